// The constituent chart's budgets and its side index.
//
// The chart (PrAnaliza1::cleni and the areas beside it) grows while a
// sentence is parsed; the caps below bound each growable area, and passing
// one is the chart overflow: the overflow flag is raised, the entry is not
// stored, and the sentence keeps what was found so far.
//
// RKazaloClenov answers the questions that storing an entry asks about the
// entries already stored with the same unit and end (how many there are,
// which they are) without scanning the whole table: it keeps, per (unit,
// end) key, the count and a chain of the entries from the newest back to the
// oldest. The answers are those of a scan of entries 1 to count - 1, on the
// condition that an entry's unit and end do not change once it is stored
// (other fields, such as its stage, may; callers read them from the entry).
// The index follows the table's count: entries dropped by lowering the count
// leave the index at the next Uskladi, entries written by other code join
// it then. It also knows the runs of consecutive entries with the same unit,
// so that a walk over "the later entries of this unit" can follow the chain
// of one key instead of reading every entry of the run.
#pragma once

#include <cstdint>

#include "engine/parser/clen_analize.h"
#include "engine/parser/delovno_polje.h"
#include "engine/parser/meje.h"
#include "engine/parser/zaloga_stanj_s.h"

namespace tabela_clenov {

// Entries added since the current constituent start, at most.
constexpr int32_t DODANIH_NA_ZACETEK = 340;
// Expansion calls of one sentence, at most; the stop request is polled every
// KLICEV_MED_VPRASANJI calls, and a stop leaves the counter at PREKINJENO.
constexpr int32_t KLICEV_RAZSIRITVE = 50000;
constexpr int32_t KLICEV_MED_VPRASANJI = 16;
constexpr int32_t PREKINJENO = 0x70000001;
// Nesting of the expansion. Each level advances at least one word or closes
// a wrapper at the same word, so a sentence of POLOZAJEV words needs about
// twice that; the guard only stops a grammar that would loop.
constexpr int32_t GLOBINA_RAZSIRITVE = 4 * meje::POLOZAJEV;
// Entries with the same unit and end: the entry that would pass the cap is
// refused with 1 (English allows more).
constexpr int32_t ISTIH_KLJUCEV = 280;
constexpr int32_t ISTIH_KLJUCEV_EN = 580;
// Clause-label rivals ("(-STAr", "(-STAl") with the same keys: the best
// RIVALOV + 1 by score are kept.
constexpr int32_t RIVALOV = 20;
// Scan steps of an alternatives reference.
constexpr int32_t KORAKOV_ALTERNATIV = 150;
// Scratch reference of entry 0: pool bytes 1 to 1,000.
constexpr int32_t ZACETEK_SKLICA = 1;
constexpr int32_t BAJTOV_SKLICA = meje::ZACETEK_BAJTOV_CLENOV - ZACETEK_SKLICA;
// Room the evaluator may use after a string in the pool (4,999 characters
// and a NUL, plus one byte).
constexpr int32_t PROSTOR_OCENE = 5001;
// Growth steps.
constexpr int32_t RAST_CLENOV = meje::CLENOV;
constexpr int32_t RAST_KOPIJ = meje::KOPIJ_ENOT;
constexpr int32_t RAST_POVZETKOV = 1000;
// Caps of the areas that grew without a limit before: about 28 MB of
// entries, 16 MB for each unit-table array, 16 MB of summaries. The pool's
// ceiling is meje::NAJVEC_BAJTOV_CLENOV.
constexpr int32_t NAJVEC_CLENOV = 200000;
constexpr int32_t NAJVEC_KOPIJ = 4000000;
constexpr int32_t NAJVEC_BAJTOV_POVZETKOV = 16000000;
// Score changes of the variants and wrappers.
constexpr int64_t KAZEN_STEVILA = 10000;             // dual or plural variant
constexpr int64_t BONUS_RODILNIKA = 200000;          // genitive wrapper
constexpr int64_t KAZEN_VRSTE_6 = 10000000;          // kind 6
constexpr int64_t KAZEN_LISTA = 100000000;           // lexical leaf without a third letter
constexpr int64_t BONUS_PDO_SL = 800000;             // predicate-object wrapper, Slovenian
constexpr int64_t BONUS_RAZREDA_C_400 = 100000;      // class 'C' without 0x80, with 0x400
constexpr int64_t BONUS_RAZREDA_C_80 = 25000000;     // class 'C' with 0x80 and 0x200 or 0x100
constexpr int64_t BONUS_RAZREDA_400 = 1000000;       // class 'C' with 0x80 and 0x400; class 'c' with 0x80
// Ids read from one id list by the per-class wrapper.
constexpr int32_t IDJEV_OVOJA = 150;
// Capacity of the leaf writer's buffer in the lexical-leaf wrapper.
constexpr int32_t ZAPIS_LISTA = 5000;

// The agreement letters of an entry: its member letters when it has
// coordinated members, else its first letter block (gender, number, case,
// fourth ... eighth letter).
inline const char* CrkeUjemanja(const T_CLEN_ANALIZE& c) { return c.SteviloClanov ? c.CrkeClana : c.Crke1; }

// Whether two entries of the same kind agree as the first-of-its-kind mark
// and the alternatives references require: equal case and fourth letters;
// with the nominative also gender, number, seventh and eighth letters; with
// no case also number.
inline bool IstoUjemanje(const char* a, const char* b) {
  if (a[2] != b[2] || a[3] != b[3]) return false;
  if (a[2] == 'i') return a[0] == b[0] && a[1] == b[1] && a[6] == b[6] && a[7] == b[7];
  if (a[2] == '-' || a[2] == 0) return a[1] == b[1];
  return true;
}

// Walks units from position `od` until the position reaches `doPolozaja`
// over unit tables that hold positions `osnova` to `osnova` + n - 1: the
// unit of the position, then the chosen node of that unit; a unit without a
// node, or a position or unit outside the tables, advances one word, a node
// advances `besed(node)` words (at least one). The number of steps; *konec
// (when given) gets the position where the walk stopped.
template <class F>
int32_t PrehodiEnote(const int32_t* vozlisca, const int32_t* enote, int32_t osnova, int32_t n, int32_t od,
                     int32_t doPolozaja, F besed, int32_t* konec) {
  int32_t korakov = 0, q = od;
  while (q < doPolozaja) {
    int32_t korak = 1;
    if (q >= osnova && q - osnova < n) {
      const int32_t u = enote[q - osnova];
      if (u >= osnova && u - osnova < n) {
        const int32_t b = besed(vozlisca[u - osnova]);
        if (b > 1) korak = b;
      }
    }
    q = korak > doPolozaja - q ? doPolozaja : q + korak;
    ++korakov;
  }
  if (konec) *konec = q;
  return korakov;
}

}  // namespace tabela_clenov

// The unit tables of a sentence part as the part builders keep them: one
// value per position from `zacetek` to `konec` - 1, the chosen node (by unit
// number, like the sentence's table) and the unit of the position.
struct T_TABELE_DELA {
  int32_t zacetek = 0;
  int32_t konec = 0;
  const int32_t* vozlisca = nullptr;
  const int32_t* enote = nullptr;
};

class RKazaloClenov {
 public:
  RKazaloClenov() = default;
  RKazaloClenov(const RKazaloClenov&) = delete;
  RKazaloClenov& operator=(const RKazaloClenov&) = delete;

  // Brings the index to entries 1 to stevilo - 1 of the table; false when
  // memory runs out (the index then holds fewer entries and says so through
  // the next call).
  bool Uskladi(const T_CLEN_ANALIZE* cleni, int32_t stevilo);
  // Adds entry `clen` (the next index after the indexed ones) with its key.
  bool Dodaj(int32_t clen, int32_t enota, int32_t konec);
  // Entries with the key; the newest of them (0 none); the next older entry
  // with the key of an indexed entry (0 none).
  int32_t Stevilo(int32_t enota, int32_t konec) const;
  int32_t Zadnji(int32_t enota, int32_t konec) const;
  int32_t Prejsnji(int32_t clen) const;
  // The first entry of the run of consecutive entries with the unit of
  // indexed entry `clen` that holds it: two indexed entries lie in one run
  // exactly when every entry between them has their unit. 0 for an entry
  // outside the index.
  int32_t ZacetekNiza(int32_t clen) const;
  // Drops every entry and gives back grown memory.
  void Pocisti();
  int32_t Indeksirano() const { return indeksirano_; }

  static bool VeljavenKljuc(int32_t enota, int32_t konec) {
    return enota >= 0 && enota < meje::POLOZAJEV && konec >= 0 && konec <= meje::POLOZAJEV;
  }

 private:
  struct T_GLAVA {
    int32_t zadnji;
    int32_t stevilo;
  };
  static constexpr int32_t KLJUCEV = meje::POLOZAJEV * (meje::POLOZAJEV + 1);
  static int32_t Kljuc(int32_t enota, int32_t konec) { return enota * (meje::POLOZAJEV + 1) + konec; }
  bool Pripravi();
  void Odstrani();

  RDelovnoPolje<T_GLAVA> glave_{KLJUCEV};
  RDelovnoPolje<int32_t> kljuci_{meje::CLENOV};    // per entry: its key, -1 none
  RDelovnoPolje<int32_t> prejsnji_{meje::CLENOV};  // per entry: the previous entry with its key
  RDelovnoPolje<int32_t> enote_{meje::CLENOV};     // per entry: its unit
  RDelovnoPolje<int32_t> nizi_{meje::CLENOV};      // per entry: the first entry of its run
  int32_t indeksirano_ = 1;                        // entries 1 to indeksirano_ - 1 are indexed
};
