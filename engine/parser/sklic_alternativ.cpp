// Two steps that the chart expansion and the clause-sequence search share
// when they continue from a stored constituent: the alternatives reference
// that stands for a group of equivalent entries, and loading an entry's unit
// tables into the sentence (and putting them back).
#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/tabela_clenov.h"

using namespace tabela_clenov;

namespace {

// Writes `predpona` and the decimal n at r (as "%s%d" would, without the
// formatting machinery: the search writes a reference for every equivalent
// entry it meets); the caller leaves room for both. The bytes written.
int32_t ZapisiSklic(char* r, const char* predpona, int32_t n) {
  const size_t d = std::strlen(predpona);
  std::memcpy(r, predpona, d);
  char* konec = std::to_chars(r + d, r + d + 12, n).ptr;
  *konec = 0;
  return static_cast<int32_t>(konec - r);
}

// References in one alternatives reference of the clause search.
constexpr int32_t NAJVEC_SKLICEV = 30;

// What the alternatives reference of the clause search counts as equivalent
// to the entry it names.
struct T_ENAKOVREDNOST {
  int32_t konec;  // the sentence end
  bool razred1;   // class-1 entries may be taken
};

bool Enakovreden(const T_CLEN_ANALIZE& k, const T_CLEN_ANALIZE& t, const void* x) {
  const T_ENAKOVREDNOST& e = *static_cast<const T_ENAKOVREDNOST*>(x);
  // The fields that most often differ first: the alternatives scan asks
  // this of every later entry of the unit.
  return k.Konec == t.Konec && k.Razred == t.Razred && k.Stopnja != STOPNJA_CLENA_UMAKNJEN && k.Konec <= e.konec &&
         (k.Razred != 1 || e.razred1) && (k.Oznake & CLEN_ZDRUZLJIV) && IstoUjemanje(CrkeUjemanja(k), CrkeUjemanja(t));
}

}  // namespace

void PrAnaliza1::SklicAlternativIskanja(int32_t t, bool razred1) {
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(steviloClenov, cleni.kapaciteta));
  if (t < 0 || t >= n) return;
  if (skliciIskanja.size() < static_cast<size_t>(n)) skliciIskanja.resize(static_cast<size_t>(n));
  T_SKLIC_ISKANJA& z = skliciIskanja[static_cast<size_t>(t)];
  if (z.izmena == izmeneClenov && z.n == n && z.konec == poved.Konec && z.razred1 == razred1) {
    // What the build leaves besides the bytes: entry t in scratch entry 0
    // and the side index read up to n.
    cleni[0] = cleni[t];
    cleni[0].OdmikNiza = ZACETEK_SKLICA;
    cleni[0].OdprtihOklepajev = 0;
    std::memcpy(&nizi[ZACETEK_SKLICA], z.niz.data(), z.niz.size());
    kazaloClenov.Uskladi(cleni.p, n);
    return;
  }
  const T_ENAKOVREDNOST enakovrednost{poved.Konec, razred1};
  ZgradiSklicAlternativ(t, NAJVEC_SKLICEV, INT32_MAX, Enakovreden, &enakovrednost);
  const char* r = &nizi[ZACETEK_SKLICA];
  z.niz.assign(r, std::strlen(r) + 1);
  z.izmena = izmeneClenov;
  z.n = n;
  z.konec = poved.Konec;
  z.razred1 = razred1;
}

int32_t PrAnaliza1::ZgradiSklicAlternativ(int32_t t, int32_t najvecSklicev, int32_t najvecKorakov,
                                          bool (*enakovreden)(const T_CLEN_ANALIZE&, const T_CLEN_ANALIZE&,
                                                              const void*),
                                          const void* kontekst) {
  const T_CLEN_ANALIZE& ct = cleni[t];
  const int32_t u = ct.Enota;
  cleni[0] = ct;
  cleni[0].OdmikNiza = ZACETEK_SKLICA;
  cleni[0].OdprtihOklepajev = 0;
  char* r = &nizi[ZACETEK_SKLICA];
  constexpr int32_t rezerva = 16;  // room for one more reference and ")"
  int32_t dolzina = ZapisiSklic(r, notacija::kSklicAlternativ, t);
  int32_t korakov = 0, sklicev = 0;
  const int64_t n = std::min<int64_t>(steviloClenov, cleni.kapaciteta);
  const int32_t konec = ct.Konec;
  const uint8_t razred = ct.Razred;
  // Whether entry k (a later entry of t's unit with t's end) goes into the
  // reference; false when the reference is full.
  bool poln = false;
  auto ponudi = [&](int32_t k) {
    const T_CLEN_ANALIZE& ck = cleni[k];
    if (ck.Konec != konec || ck.Razred != razred || ck.Stopnja == STOPNJA_CLENA_UMAKNJEN ||
        !(ck.Oznake & CLEN_ZDRUZLJIV) || !enakovreden(ck, cleni[t], kontekst))
      return;
    if (dolzina > BAJTOV_SKLICA - rezerva) {
      poln = true;
      return;
    }
    dolzina += ZapisiSklic(r + dolzina, "#", k);
    ++korakov;
    ++sklicev;
  };
  if (najvecKorakov == INT32_MAX && kazaloClenov.Uskladi(cleni.p, static_cast<int32_t>(n))) {
    // Without a step limit only the entries with t's unit and end count,
    // those of t's run: the chain of that key gives them, newest first.
    const int32_t niz = kazaloClenov.ZacetekNiza(t);
    kandidatiSklica.clear();
    for (int32_t k = kazaloClenov.Zadnji(u, konec); k > t; k = kazaloClenov.Prejsnji(k))
      if (kazaloClenov.ZacetekNiza(k) == niz) kandidatiSklica.push_back(k);
    for (auto k = kandidatiSklica.rbegin(); k != kandidatiSklica.rend() && !poln && sklicev < najvecSklicev; ++k)
      ponudi(*k);
  } else {
    for (int32_t k = t + 1; k < n && cleni[k].Enota == u && korakov < najvecKorakov && sklicev < najvecSklicev && !poln;
         ++k) {
      ++korakov;
      ponudi(k);
    }
  }
  r[dolzina++] = notacija::ZAPRI;
  r[dolzina] = 0;
  return sklicev;
}

PrAnaliza1::T_NALOZENE_ENOTE PrAnaliza1::NaloziEnoteClena(int32_t t, int32_t p) {
  // The continuation may store entries and move the table: what is needed
  // of entry t afterwards is copied first.
  const T_CLEN_ANALIZE& c = cleni[t];
  T_NALOZENE_ENOTE n{c.Zacetek, c.Konec, std::min(c.KonecRazpona, meje::POLOZAJEV), p, 0};
  const bool celBlok =
      c.Zacetek >= 0 && n.razpon > c.Zacetek && n.razpon - c.Zacetek <= uporabljenoKopij - c.OdmikTabele;
  if (celBlok) {
    // Whole blocks: the search loads an entry's tables for every entry it
    // tries, over spans of up to the whole sentence.
    const int32_t z = c.Zacetek;
    const size_t m = static_cast<size_t>(n.razpon - z);
    const int32_t* enote = &enoteKopij[c.OdmikTabele];
    std::memcpy(&poved.IzbranoVozlisce[z], &izbranaVozliscaKopij[c.OdmikTabele], m * sizeof(int32_t));
    // Most loads find the sentence's units already there: only a load that
    // changes them keeps the old ones for ObnoviEnoteClena.
    if (std::memcmp(&poved.EnotaPolozaja[z], enote, m * sizeof(int32_t)) != 0) {
      std::memcpy(&poved.ShranjenaEnotaPolozaja[z], &poved.EnotaPolozaja[z], m * sizeof(int32_t));
      for (size_t i = 0; i < m; ++i) n.spremenjenih += poved.EnotaPolozaja[z + i] != enote[i] ? 1 : 0;
      std::memcpy(&poved.EnotaPolozaja[z], enote, m * sizeof(int32_t));
    }
  }
  const int32_t konec = poved.Konec;
  // The search loads entries many times over: after a whole-block load the
  // walk from the entry's start is the one DodajClen made on the copies.
  if (celBlok && p == c.Zacetek && c.KonecEnot > p) {
    if (p < konec) n.N = std::min(c.KonecEnot, konec);
    return n;
  }
  for (int32_t k = 0; k < c.SteviloEnot && n.N < konec; ++k) n.N = std::min(n.N + BesedEnote(n.N), konec);
  return n;
}

int32_t PrAnaliza1::KonecEnotKopije(const T_CLEN_ANALIZE& c) const {
  // BesedEnote over the copies: every position on the way and its unit must
  // be inside them, or the sentence's own tables would decide the step.
  const int32_t z = c.Zacetek, razpon = std::min(c.KonecRazpona, meje::POLOZAJEV);
  if (z < 0 || razpon <= z || c.OdmikTabele <= 0 || int64_t{c.OdmikTabele} + (razpon - z) > uporabljenoKopij)
    return 0;
  const int32_t* vozlisca = &izbranaVozliscaKopij[c.OdmikTabele];
  const int32_t* enote = &enoteKopij[c.OdmikTabele];
  int32_t q = z;
  for (int32_t k = 0; k < c.SteviloEnot; ++k) {
    if (q >= razpon) return 0;
    const int32_t u = enote[q - z];
    if (u < z || u >= razpon) return 0;
    const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisca[u - z]);
    q += v && v->SteviloBesed > 1 ? v->SteviloBesed : 1;
  }
  return q;
}

bool PrAnaliza1::T_NALOZENE_ENOTE::Predaj(const PrAnaliza1& a, int32_t p) const {
  return N >= konec && N > p && a.poved.EnotaPolozaja[N - 1] - a.poved.EnotaPolozaja[p] <= N - p - 1;
}

void PrAnaliza1::ObnoviEnoteClena(const T_NALOZENE_ENOTE& n) {
  if (n.spremenjenih == 0) return;
  const int32_t z = std::max(n.zacetek, 0);
  if (n.razpon > z)
    std::memcpy(&poved.EnotaPolozaja[z], &poved.ShranjenaEnotaPolozaja[z], static_cast<size_t>(n.razpon - z) * sizeof(int32_t));
}
