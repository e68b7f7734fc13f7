// Readers of a part's clause text for the ranking of verbless readings:
// whether it is one, and the words of a clause's finite verb and subject.
#include "engine/parser/glagol_dela.h"

#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

// Whether the leaf at t (a node read as `v`) carries a finite verb's tag
// (the present or future, the imperative or the conditional) that is an
// ordinary reading of the lexicon, not a guess or a similar word's.
bool OsebnaGlagolskaOblika(PrAnaliza1& a, const char* t, const notacija::T_PREBRANO_VOZLISCE& v) {
  // Both guards come before the store is used: a leaf without a tag span, or an analyser without a
  // lexicon, never counts as a finite form.
  if (!v.oznaka.Je() || a.zbirka == nullptr) return false;
  const char* id = t + v.oznaka.zacetek + 1;
  // The digits lie between the first and last character of the span: a span at offset 10 of length
  // 6 is read from 11 to 14. A result of 0 is taken as no tag and not looked up.
  const uint32_t oznaka = PreberiSestnajstisko(id, id + v.oznaka.dolzina - 2, nullptr);
  const char* o = oznaka != 0 ? a.zbirka->VrniOznako(oznaka) : nullptr;
  if (o == nullptr || notacija::ZnakNiza(o, 0) != 'G') return false;
  const char oblika = notacija::ZnakNiza(o, 2), nacin = notacija::ZnakNiza(o, 18);
  return (oblika == 'p' || oblika == 'v' || oblika == 'g') && (nacin == 0 || nacin == '-');
}

}  // namespace

// The search covers the whole text, so a PVD node nested at any depth also refuses it.
bool BrezglagolskiDel(const char* t) {
  return notacija::ZacneZ(t, notacija::kOznakaDopolnila) && std::strstr(t, notacija::kat::PVD) == nullptr &&
         std::strchr(t, notacija::SKLIC_DELA) == nullptr;
}

// Walks the nodes after the first one: each must be PDO or CLE, at least one PDO, and a single ")"
// must end the text. A lone CLE therefore gives false, a CLE followed by a PDO true.
bool VrinjeniDolociloDel(const char* t) {
  if (!notacija::ZacneZ(t, kVrinjeniDel)) return false;
  t += 6;
  // A negative length counts as 0 and one past the end stops at the terminator, so t stays inside
  // the text.
  t += std::min<size_t>(static_cast<size_t>(std::max(VrniDolzinoVozlisca(t, 0), 0)), std::strlen(t));
  bool dolocilo = false;
  // The test of t[2] keeps the category comparison, made at t + 2 after the step over the comma,
  // from starting beyond the terminator.
  while (t[0] == ',' && t[1] == '(' && t[2] != 0) {
    ++t;
    const bool pdo = std::strncmp(t + 2, "PDO", 3) == 0;
    if (!pdo && std::strncmp(t + 2, "CLE", 3) != 0) return false;
    const int32_t n = VrniDolzinoVozlisca(t, 0);
    if (n <= 0) return false;
    t += std::min<size_t>(static_cast<size_t>(n), std::strlen(t));
    dolocilo = dolocilo || pdo;
  }
  return dolocilo && t[0] == ')' && t[1] == 0;
}

// Scans the clause's direct children; the first PVD child with an accepted verb and the first
// accepted OSB child win, in either order.
T_GLAGOL_Z_OSEBKOM GlagolZOsebkom(PrAnaliza1& a, const char* t) {
  namespace nt = notacija;
  T_GLAGOL_Z_OSEBKOM g;
  nt::T_PREBRANO_VOZLISCE stavek;
  const int32_t n = static_cast<int32_t>(strnlen(t, meje::NIZ_REZULTATA));
  if (!nt::ZacneZ(t, nt::kOznakaStavka) || nt::PreberiVozlisce(t, n, &stavek) < 0) return g;
  for (int32_t i = 0; i < std::min(stavek.steviloOtrok, nt::T_PREBRANO_VOZLISCE::OTROK); ++i) {
    const char* c = t + stavek.otroci[i];
    nt::T_PREBRANO_VOZLISCE clen;
    if (nt::PreberiVozlisce(c, n - stavek.otroci[i], &clen) < 0 || clen.vrsta != nt::VOZLISCE_NAVADNO) continue;
    if (nt::JeKategorija(c, nt::kat::PVD) && clen.steviloOtrok > 0 && g.glagol < 0) {
      const char* jedro = c + clen.otroci[0];
      nt::T_PREBRANO_VOZLISCE list;
      int32_t beseda = -1;
      if (nt::PreberiVozlisce(jedro, n - static_cast<int32_t>(jedro - t), &list) > 0 &&
          OsebnaGlagolskaOblika(a, jedro, list) && ZberiIndekseBesed(jedro, &beseda, 1, 0) == 1)
        g.glagol = beseda;
    } else if (nt::JeKategorija(c, nt::kat::OSB) && nt::VlogaOznacevalca(clen.oznacevalec) != 0 && g.osebek < 0) {
      // Both inserted forms are written from the category on.
      const char* kategorija = c + nt::POLOZAJ_KATEGORIJE;
      int32_t beseda = -1;
      // A subject in either form is passed over, so unless another is found the verb is withdrawn
      // below too.
      if (!nt::ZacneZ(kategorija, nt::kVstavljenOsebek + nt::POLOZAJ_KATEGORIJE) &&
          !nt::ZacneZ(kategorija, nt::kIzpuscenOsebek + nt::POLOZAJ_KATEGORIJE) &&
          ZberiIndekseBesed(c, &beseda, 1, 0) == 1)
        g.osebek = beseda;
    }
  }
  // A verb is reported only together with a subject; a subject alone may remain.
  if (g.osebek < 0) g.glagol = -1;
  return g;
}

void RClaniBesed::Preberi(const char* t, int32_t prva) {
  namespace nt = notacija;
  prva_ = prva;
  // Cleared before parsing, so after a failed read every word maps to 0, no member.
  clen_.assign(meje::POLOZAJEV, 0);
  nt::T_PREBRANO_VOZLISCE stavek;
  const int32_t n = static_cast<int32_t>(strnlen(t, meje::NIZ_REZULTATA));
  if (nt::PreberiVozlisce(t, n, &stavek) < 0) return;
  for (int32_t i = 0; i < std::min(stavek.steviloOtrok, nt::T_PREBRANO_VOZLISCE::OTROK); ++i) {
    const char* c = t + stavek.otroci[i];
    int32_t besede[meje::POLOZAJEV];
    const int32_t k = ZberiIndekseBesed(c, besede, meje::POLOZAJEV, 0);
    // Numbering starts at 1 to keep 0 free, and the sign marks the predicate: a PVD as second
    // child gives its words -2.
    const int32_t oznaka = nt::JeKategorija(c, nt::kat::PVD) ? -(i + 1) : i + 1;
    for (int32_t w = 0; w < k; ++w) {
      const int64_t b = int64_t{besede[w]} - prva;
      // The first member to claim a word keeps it.
      if (b >= 0 && b < meje::POLOZAJEV && clen_[static_cast<size_t>(b)] == 0) clen_[static_cast<size_t>(b)] = oznaka;
    }
  }
}

int32_t RClaniBesed::Clen(int32_t beseda) const {
  const int64_t b = int64_t{beseda} - prva_;
  return b >= 0 && b < static_cast<int64_t>(clen_.size()) ? clen_[static_cast<size_t>(b)] : 0;
}

// Only a positive number passes: both words in member 3 give true, both in a PVD member (-2) or
// both unmapped (0) give false.
bool RClaniBesed::BereKotZvezo(const T_GLAGOL_Z_OSEBKOM& g) const {
  const int32_t c = Clen(g.glagol);
  return c > 0 && Clen(g.osebek) == c;
}
