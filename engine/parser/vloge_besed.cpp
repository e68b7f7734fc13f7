#include "engine/parser/vloge_besed.h"

#include <cstring>
#include <utility>

#include "engine/parser/notacija.h"

namespace vloge {
namespace {

namespace nt = notacija;

// Nodes followed below one root, counted through part references too, so
// that the recursion's depth stays small whatever the texts hold.
constexpr int32_t kNajvecGnezdenja = 256;
// Word indexes beyond this are not words of any sentence we read.
constexpr int32_t kNajvecjiIndeks = 1 << 24;

struct T_RAZPON_VOZLISCA {
  int32_t zacetek;  // its "("
  int32_t konec;    // one past its ")"
};

// One past the ")" that closes the node whose "(" is at t[p], looking no
// further than `meja`; -1 when it does not close there.
int32_t KonecVozlisca(const std::string& t, int32_t p, int32_t meja) {
  int32_t globina = 0;
  for (int32_t i = p; i < meja; ++i) {
    if (t[static_cast<size_t>(i)] == nt::ODPRI) {
      ++globina;
    } else if (t[static_cast<size_t>(i)] == nt::ZAPRI && --globina == 0) {
      return i + 1;
    }
  }
  return -1;
}

// A decimal number at t[*p] (before `meja`), capped so it cannot overflow;
// false when there is no digit.
bool PreberiStevilo(const std::string& t, int32_t* p, int32_t meja, int32_t* stevilo) {
  const int32_t z = *p;
  int64_t v = 0;
  for (; *p < meja && t[static_cast<size_t>(*p)] >= '0' && t[static_cast<size_t>(*p)] <= '9'; ++*p)
    if (v <= kNajvecjiIndeks) v = v * 10 + (t[static_cast<size_t>(*p)] - '0');
  *stevilo = static_cast<int32_t>(v > kNajvecjiIndeks ? kNajvecjiIndeks + 1 : v);
  return *p > z;
}

// The top-level nodes of each alternative of an entry's text.
std::vector<std::vector<T_RAZPON_VOZLISCA>> Alternative(const std::string& t) {
  std::vector<std::vector<T_RAZPON_VOZLISCA>> a;
  const int32_t n = static_cast<int32_t>(t.size());
  int32_t p = 0;
  while (p + 1 < n) {
    const char c = t[static_cast<size_t>(p)];
    const bool nadomestna = c == nt::kNadomestnaAnaliza[0];
    if ((c != nt::PRVA_ALTERNATIVA && c != nt::NADALJNJA_ALTERNATIVA && !nadomestna) ||
        t[static_cast<size_t>(p) + 1] != nt::ODPRI)
      break;
    const int32_t konec = KonecVozlisca(t, p + 1, n);
    if (konec < 0) break;
    // The items of a fallback analysis are pieces of one analysis.
    if (!nadomestna || a.empty()) a.emplace_back();
    a.back().push_back({p + 1, konec});
    p = konec;
  }
  return a;
}

bool JeKategorija(const nt::T_PREBRANO_VOZLISCE& v, const char* kategorija) {
  return std::strncmp(v.kategorija, kategorija, nt::DOLZINA_KATEGORIJE) == 0;
}

class PrBralecVlog {
 public:
  PrBralecVlog(const std::vector<std::string>& analize, int32_t steviloBesed)
      : analize_(analize), vloge_(static_cast<size_t>(steviloBesed > 0 ? steviloBesed : 0)) {
    alternative_.reserve(analize.size());
    for (const std::string& a : analize) {
      alternative_.push_back(Alternative(a));
      razsirjene_.emplace_back(alternative_.back().size(), false);
    }
  }

  std::vector<T_VLOGA_BESEDE> Beri() && {
    // Every entry's chosen alternative is read from the top; where another
    // entry's member names it, the reading through that member is the
    // deeper one and wins.
    for (size_t c = 0; c < alternative_.size(); ++c)
      if (!alternative_[c].empty()) Alternativa(static_cast<int32_t>(c), 0, T_CLAN{}, 0);
    return std::move(vloge_);
  }

 private:
  // The innermost member met on the way down.
  struct T_CLAN {
    char vloga[nt::DOLZINA_KATEGORIJE + 1] = {};
    int32_t stevilka = -1;
    int32_t globina = 0;
  };

  void Alternativa(int32_t c, int32_t i, const T_CLAN& clan, int32_t gnezdenje) {
    const std::string& t = analize_[static_cast<size_t>(c)];
    for (const T_RAZPON_VOZLISCA& r : alternative_[static_cast<size_t>(c)][static_cast<size_t>(i)])
      Vozlisce(t, r.zacetek, r.konec, clan, false, gnezdenje);
  }

  // The node t[p, konec); jeClan when its parent is a clause node.
  void Vozlisce(const std::string& t, int32_t p, int32_t konec, T_CLAN clan, bool jeClan, int32_t gnezdenje) {
    if (gnezdenje >= kNajvecGnezdenja || konec - p < 2) return;
    if (t[static_cast<size_t>(p) + 1] == nt::SKLIC_DELA) {
      SklicDela(t, p + 2, konec, clan, gnezdenje);
      return;
    }
    nt::T_PREBRANO_VOZLISCE v;
    if (nt::PreberiVozlisce(t.data() + p, konec - p, &v) < 0 || v.vrsta != nt::VOZLISCE_NAVADNO) return;
    if (jeClan) {
      std::memcpy(clan.vloga, v.kategorija, sizeof clan.vloga);
      clan.stevilka = steviloClenov_++;
      ++clan.globina;
    }
    if (JeKategorija(v, nt::kat::ORI) || JeKategorija(v, nt::kat::NOZ)) return;
    if (v.besede.Je()) Besede(t, p + v.besede.zacetek + 1, p + v.besede.zacetek + v.besede.dolzina - 1, clan);
    if (v.steviloOtrok == 0) return;
    const bool stavek =
        JeKategorija(v, nt::kat::STA) || JeKategorija(v, nt::kat::STC) || JeKategorija(v, nt::kat::DST);
    // Siblings are walked here rather than from the reader's first children,
    // so that a node with many members loses none.
    const int32_t meja = konec - 1;
    for (int32_t q = p + v.otroci[0]; q < meja && t[static_cast<size_t>(q)] == nt::ODPRI;) {
      const int32_t k = KonecVozlisca(t, q, meja);
      if (k < 0) return;
      Vozlisce(t, q, k, clan, stavek, gnezdenje + 1);
      q = k;
      if (q >= meja || t[static_cast<size_t>(q)] != nt::LOCILO_SOROJENCEV) return;
      ++q;
    }
  }

  // The indexes of a word group t[p, konec) ("[3,4]"; "[]" and "[/]" hold none).
  void Besede(const std::string& t, int32_t p, int32_t konec, const T_CLAN& clan) {
    if (clan.stevilka < 0) return;
    while (p < konec) {
      int32_t w = 0;
      if (!PreberiStevilo(t, &p, konec, &w)) return;
      if (w < static_cast<int32_t>(vloge_.size())) {
        T_VLOGA_BESEDE& b = vloge_[static_cast<size_t>(w)];
        if (b.clen < 0 || clan.globina > b.globina) b = {clan.vloga, clan.stevilka, clan.globina};
      }
      if (p >= konec || t[static_cast<size_t>(p)] != nt::LOCILO_SOROJENCEV) return;
      ++p;
    }
  }

  // A part reference after its "(@": the first of its alternatives, "c.i"
  // (output clause entry c, its alternative i) or a bare c (alternative 0).
  void SklicDela(const std::string& t, int32_t p, int32_t konec, const T_CLAN& clan, int32_t gnezdenje) {
    int32_t c = 0, i = 0;
    if (!PreberiStevilo(t, &p, konec, &c)) return;
    if (p < konec && t[static_cast<size_t>(p)] == nt::LOCILO_DELA_IZHODA) {
      ++p;
      if (!PreberiStevilo(t, &p, konec, &i)) return;
    }
    if (c >= static_cast<int32_t>(alternative_.size())) return;
    std::vector<bool>& razsirjene = razsirjene_[static_cast<size_t>(c)];
    if (i >= static_cast<int32_t>(razsirjene.size()) || razsirjene[static_cast<size_t>(i)]) return;
    razsirjene[static_cast<size_t>(i)] = true;
    Alternativa(c, i, clan, gnezdenje + 1);
  }

  const std::vector<std::string>& analize_;
  std::vector<std::vector<std::vector<T_RAZPON_VOZLISCA>>> alternative_;
  std::vector<std::vector<bool>> razsirjene_;  // per entry and alternative: expanded through a reference
  std::vector<T_VLOGA_BESEDE> vloge_;
  int32_t steviloClenov_ = 0;
};

}  // namespace

std::vector<T_VLOGA_BESEDE> VlogeBesed(const std::vector<std::string>& analize, int32_t steviloBesed) {
  return PrBralecVlog(analize, steviloBesed).Beri();
}

}  // namespace vloge
