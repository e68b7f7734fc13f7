// The chart entries of a unit grouped by the node they begin with.
//
// The clause search (PrAnaliza1::ClaniPolozaja) asks, for every node of a
// word and for every search state that reaches the word, which stored
// constituents of the word's unit begin with that node; the chart does not
// change while it searches, so the answer is the same many times over.
// RZacetkiClenov keeps, per unit, the entries of the unit's run grouped by
// their first node (the first chosen node of their unit tables), in table
// order, together with what the grouping was read from: the chart's change
// count (PrAnaliza1::izmeneClenov, raised by every write of a stored entry,
// the withdrawal of entries and the resets of the chart), the run's first
// entry, the entry count, the count of unit-table copies and the sentence
// end. When any of them differs, the grouping is read again.
//
// RClaniVozlisca walks one group for a loop whose body may store entries:
// after each entry it checks that the grouping still holds and, once it
// does not, reads the run itself as the plain scan would, so the entries
// visited are always those of the scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/parser/meje.h"

class PrAnaliza1;

class RZacetkiClenov {
 public:
  // What a grouping was read from.
  struct T_KLJUC {
    uint64_t izmena = 0;  // the chart's change count
    int32_t prvi = 0;     // the run's first entry
    int32_t n = 0;        // entries below this index count
    int32_t kopij = 0;    // unit-table copies in use
    int32_t konec = 0;    // the sentence end
    bool operator==(const T_KLJUC&) const = default;
  };

  // The group of node u in unit g's run as indices [od, do) of Clen(g, i),
  // read first when the grouping of g is not that of `kljuc`.
  std::pair<int32_t, int32_t> Skupina(const PrAnaliza1& a, int32_t g, int32_t u, const T_KLJUC& kljuc);
  int32_t Clen(int32_t g, int32_t i) const { return skupine_[static_cast<size_t>(g)].cleni[static_cast<size_t>(i)].second; }
  // Whether unit g's grouping is still the one read from `kljuc`.
  bool Velja(int32_t g, const T_KLJUC& kljuc) const { return skupine_[static_cast<size_t>(g)].kljuc == kljuc; }

 private:
  struct T_SKUPINE {
    T_KLJUC kljuc;
    bool prebrana = false;
    std::vector<std::pair<int32_t, int32_t>> cleni;  // (first node, entry), by node and then entry
  };
  void Preberi(const PrAnaliza1& a, int32_t g, const T_KLJUC& kljuc);
  std::vector<T_SKUPINE> skupine_ = std::vector<T_SKUPINE>(meje::POLOZAJEV);
};

// The entries of unit g's run (from the unit's first entry, below n) that
// begin with node u, are not withdrawn, end within the sentence and have a
// unit table: Prvi(), then Naslednji(t) after entry t; n when there are no
// more. The loop's body may change the chart.
class RClaniVozlisca {
 public:
  RClaniVozlisca(PrAnaliza1& a, int32_t g, int32_t u, int32_t n);
  int32_t Prvi();
  int32_t Naslednji(int32_t t);

 private:
  RZacetkiClenov::T_KLJUC Kljuc() const;
  // The plain scan of the run after entry t.
  int32_t Preglej(int32_t t) const;
  PrAnaliza1& a_;
  const int32_t g_, u_, n_;
  RZacetkiClenov::T_KLJUC kljuc_;
  int32_t i_ = 0, do_ = 0;
  bool skupina_ = false;  // walking the group (else the run is scanned)
};
