// The chart's expansion: from a constituent state that reaches word p, try
// each candidate node of p's unit, either entering it through the node
// grammar (the phrase step) or continuing the state with the constituents
// already stored for that unit (the chart step, which hands them to the
// phrase builder, equivalent ones grouped under one alternatives reference).
// Start positions are expanded right to left, so the chart already holds
// every constituent that begins after p.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

namespace {

using namespace tabela_clenov;

bool JeV(int32_t v, std::initializer_list<int32_t> vrednosti) {
  return std::find(vrednosti.begin(), vrednosti.end(), v) != vrednosti.end();
}

bool Kategorija(const T_VOZLISCE_ANALIZE& v, const char* kategorija) {
  return std::strncmp(v.Opis, kategorija, notacija::DOLZINA_KATEGORIJE) == 0;
}

// Kinds that never take a node through the phrase step.
bool BrezFraze(int32_t vrsta) { return JeV(vrsta, {5, 7, 9, 14, 16, 26, 28, 31, 32, 34, 35, 36}); }

// The state's agreement case: flag byte A bit 2 without flag word bits 2 and 0.
bool OdprtaPredloznaZveza(const T_STANJE_ANALIZE_S& s) {
  return (s.ZastavicaA & 0x4) && !(s.ZastaviceBesede & 0x4) && !(s.ZastaviceBesede & 0x1);
}

bool DrugaVrata(const T_STANJE_ANALIZE_S& s) {
  return (s.ZastavicaB & 0x4) && (s.ZastavicaB & 0x2) && s.ZastaviceBesede <= 1 && s.ZastavicaA == 0;
}

// A letter of the state that takes part in a comparison.
bool Doloceno(char c) { return c != 0 && c != '-'; }

// Whether entry t may continue a state of this kind (node flag bit 1 in
// `zapora`).
bool Sprejmi(const T_STANJE_ANALIZE_S& s, const T_CLEN_ANALIZE& t, bool zapora) {
  const uint16_t w = s.ZastaviceBesede;
  if (t.Stopnja == 24)
    return ((s.ZastavicaA & 0x4) && (s.ZastavicaA & 0x2) && w == 0) || ((w & 0x4) && (w & 0x2)) || DrugaVrata(s);
  const char* crke = CrkeUjemanja(t);
  const uint16_t tw = t.ZastaviceBesede;
  switch (s.Vrsta) {
    case 36:
      return false;
    case 10: case 11: case 18: case 29: case 33:
      return true;
    case 23: case 31: case 35:
      return (t.Stopnja >= 1 && t.Stopnja <= 9) || t.Stopnja >= 200;
    case 16:
      return t.Stopnja >= 200 || (tw & 0x2);
    case 5: case 7: case 14: case 26: case 28: case 34:
      if (!(tw & 0x2)) return false;
      return s.Vrsta != 14 || !((tw & 0x60) && crke[1] == 'e');
    case 32:
      return (tw & 0x2) && !(tw & 0x60) && (crke[2] == 0 || crke[2] == '-' || crke[2] == 'i');
    case 9: case 12: case 15:
      return t.Stopnja == 20;
    case 8:
      if (!zapora) return t.Stopnja == 20;
      break;
    default:
      break;
  }
  if (!zapora && OdprtaPredloznaZveza(s))
    return t.Stopnja == 0 && (tw & 0x2) && (tw & 0x20) && !(tw & 0x1000) && JeV(t.Razred, {0, 1, 5, 7, 8}) &&
           !(t.ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8);
  return t.Stopnja >= 10;
}

// Whether the earlier entry j stands for entry t in an alternatives group
// (same unit, end, mark, class and agreement).
bool Enakovreden(const T_STANJE_ANALIZE_S& s, const T_CLEN_ANALIZE& j, const T_CLEN_ANALIZE& t, int32_t konec) {
  if (j.Enota != t.Enota || j.Stopnja == STOPNJA_CLENA_UMAKNJEN || j.Konec > konec || j.Konec != t.Konec ||
      !(j.Oznake & CLEN_ZDRUZLJIV) || j.Razred != t.Razred)
    return false;
  const bool vrsta14 = s.Vrsta == 14;
  if (vrsta14 && j.Raven != t.Raven) return false;
  const char* a = CrkeUjemanja(j);
  const char* b = CrkeUjemanja(t);
  if (vrsta14 && (j.ZastaviceBesede & 0x60) && a[1] == 'e') return false;
  if (vrsta14 && s.ShranjeneCrke[1] == 'e' && a[1] != b[1]) return false;
  if (a[2] != b[2] || a[3] != b[3]) return false;
  return !(vrsta14 && (a[2] == 'i' || a[2] == 0) && a[1] != b[1]);
}

// The phrase step: node f (of unit h, whose first node is f0) enters a copy
// of the state through the node grammar; the copy is continued after the
// node and, when complete, stored.
void KorakFraze(PrAnaliza1& a, int32_t s, int32_t p, const T_STANJE_ANALIZE_S* S, int32_t m, int32_t c, int32_t f,
                int32_t h, int32_t f0) {
  const T_VOZLISCE_ANALIZE& v = a.vozlisca[f];
  if (BrezFraze(S->Vrsta) || c >= 0) return;
  const uint16_t w = S->ZastaviceBesede;
  if (((S->ZastavicaA & 0x1) && Kategorija(v, notacija::kat::PRV)) || ((w & 0x1) && !PrAnaliza1::SkupinaDolocilOdprta(*S) && Kategorija(v, notacija::kat::JED)) ||
      ((S->ZastavicaB & 0x1) && Kategorija(v, notacija::kat::PRS)))
    return;
  if (!(w & 0x10) && (S->ZastavicaA & 0x4) && Kategorija(v, notacija::kat::JED)) {
    const char spol = S->Crke1[0];
    const char stevilo = Doloceno(S->Crke1[6]) ? S->Crke1[6] : S->Crke1[1];
    const char sklon = Doloceno(S->Crke1[7]) ? S->Crke1[7] : S->Crke1[2];
    const char stanje[3] = {spol, stevilo, sklon};
    for (int32_t i = 0; i < 3; ++i)
      if (Doloceno(stanje[i]) && v.Opis[3 + i] != '-' && v.Opis[3 + i] != stanje[i]) return;
  }
  if (!(v.Zastavice & VOZLISCE_FRAZA)) return;
  RStanjeS t(a.zalogaStanj);
  if (!t) return;
  t->Kopiraj(S);
  if (a.VstaviBesednoZvezo(f, t.get()) == 0) return;
  const bool prvaBeseda = p == 0 || a.poved.EnotaPolozaja[p - 1] != a.poved.EnotaPolozaja[p];
  if ((t->Vrsta == 7 || t->Vrsta == 28) && !prvaBeseda) t->Vrsta = 0;
  if (t->ZastaviceZakljucka == 0 && t->Stopnja == 0 && t->Blokada == 0 && !JeV(t->Vrsta, {30, 34, 35})) return;
  if (t->Vrsta == 30) t->Vrsta = 0;

  // A "PRS" variant marked 'y' gives its place to an unmarked "PRS" node of
  // the same length.
  int32_t izbrano = f;
  constexpr int32_t crkaRazlicice = 17;  // descriptor letter 18
  if (Kategorija(v, notacija::kat::PRS) && v.Opis[crkaRazlicice] == 'y') {
    for (int32_t g = f0; g < a.steviloVozlisc && a.vozlisca[g].Enota == h; ++g) {
      const T_VOZLISCE_ANALIZE& d = a.vozlisca[g];
      if (g != f && Kategorija(d, notacija::kat::PRS) && d.Opis[crkaRazlicice] != 'y' &&
          d.SteviloBesed == v.SteviloBesed) {
        izbrano = g;
        break;
      }
    }
  }
  a.poved.IzbranoVozlisce[h] = izbrano;
  const int32_t konec = p + std::max<int32_t>(v.SteviloBesed, 1);
  a.NadaljujClen(s, konec, t.get(), m, -1);

  if (t->Blokada != 0 || JeV(t->Vrsta, {5, 7, 26, 27, 36})) return;
  if ((t->Stopnja == 0 || t->Stopnja == 5 || t->Stopnja == 6) && t->ZastaviceZakljucka != ZAKLJUCEK_LIST &&
      !(t->ZastaviceBesede & 0x2)) {
    const char sklon = t->Crke1[2];
    const bool zakljucen = ((t->ZastavicaA & 0x2) && (sklon == 'i' || sklon == 'r' || sklon == 't' || sklon == '-' ||
                                                      sklon == 0)) ||
                           (t->ZastavicaB & 0x2);
    if (!zakljucen) return;
  }
  if (m == 0 || (p != s && (t->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) && (t->ZastaviceBesede & 0x2) &&
                 t->Oznaka == '*'))
    a.DodajClen(s, konec, t.get(), f, -1, -1, m, 0);
}

}  // namespace

int32_t PrAnaliza1::NadaljujClen(int32_t s, int32_t p, T_STANJE_ANALIZE_S* S, int32_t m, int32_t c) {
  if (S == nullptr || prekoracitev || prekinjeno || p > poved.Konec || dodanihClenov >= DODANIH_NA_ZACETEK) return 0;
  if (p < 0 || p >= meje::POLOZAJEV || s < 0 || s > p || globinaRazsiritve >= GLOBINA_RAZSIRITVE) return 0;
  if (klicevRazsiritve < INT32_MAX) ++klicevRazsiritve;
  najvecKlicevRazsiritve = std::max(najvecKlicevRazsiritve, klicevRazsiritve);
  if (klicevRazsiritve % KLICEV_MED_VPRASANJI == 0 && ZahtevaPrekinitev()) {
    klicevRazsiritve = PREKINJENO;
    prekinjeno = 1;
    return 0;
  }
  if (klicevRazsiritve > KLICEV_RAZSIRITVE || p == poved.Konec) return 0;

  const int32_t f0 = poved.PrvoVozlisce[p];
  const T_VOZLISCE_ANALIZE* prvo = VozlisceRazclenitve(f0);
  // A word without a node of its own has no node to try.
  if (prvo == nullptr || (p + 1 < poved.Konec && poved.PrvoVozlisce[p + 1] == f0)) return 0;
  const int32_t h = prvo->Enota;
  if (h < 0 || h >= meje::POLOZAJEV) return 0;
  const bool prvaBeseda = p == 0 || poved.EnotaPolozaja[p - 1] != poved.EnotaPolozaja[p];

  ++globinaRazsiritve;
  const int64_t o = S->Ocena;
  for (int32_t f = f0; f < steviloVozlisc && vozlisca[f].Enota == h; ++f) {
    const T_VOZLISCE_ANALIZE& v = vozlisca[f];
    if (m != 0 && p == s && !Kategorija(v, notacija::kat::PRE)) continue;
    if (p == s) dodanihClenov = 0;
    poved.IzbranoVozlisce[h] = f;
    const bool zapora = (v.Zastavice & VOZLISCE_ZAPORA) != 0;
    bool tabela = false;
    if (zapora || OdprtaPredloznaZveza(*S) || DrugaVrata(*S) ||
        JeV(S->Vrsta, {5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 23, 26, 28, 31, 32, 33, 34, 35, 36}))
      tabela = !JeV(S->Vrsta, {13, 19, 20, 22, 24, 25, 27, 29});
    bool fraza = true;
    if (tabela) {
      // The chart step: the stored constituents of p's unit that begin
      // with node f.
      const int32_t u = poved.EnotaPolozaja[p];
      const int32_t konec = poved.Konec;
      bool nehaj = false;
      for (int32_t t = u >= 0 && u < meje::POLOZAJEV ? std::max(prviClenEnote[u], 1) : steviloClenov;
           t < steviloClenov && t < cleni.kapaciteta && cleni[t].Enota == u && !nehaj; ++t) {
        const T_CLEN_ANALIZE& ct = cleni[t];
        if ((c >= 0 && t < c) || ct.Stopnja == STOPNJA_CLENA_UMAKNJEN || ct.Konec > konec) continue;
        if (ct.OdmikTabele <= 0 || ct.OdmikTabele >= uporabljenoKopij || izbranaVozliscaKopij[ct.OdmikTabele] != f)
          continue;
        if (!Sprejmi(*S, ct, zapora)) continue;
        if (!prvaBeseda) {
          nehaj = true;
          break;
        }
        int32_t podano = t;
        if (!(ct.Oznake & CLEN_ZDRUZLJIV) || S->Vrsta == 16 || (S->Vrsta == 7 && S->Crke1[5] != 0) ||
            (S->Vrsta == 0 && OdprtaPredloznaZveza(*S))) {
          S->Ocena = o + ct.OcenaPredOceno;
        } else {
          bool zdruzen = false;
          for (int32_t j = kazaloClenov.Uskladi(cleni.p, static_cast<int32_t>(std::min<int64_t>(steviloClenov, cleni.kapaciteta)))
                               ? kazaloClenov.Zadnji(u, ct.Konec)
                               : 0;
               j >= prviClenEnote[u] && j > 0 && !zdruzen; j = kazaloClenov.Prejsnji(j))
            zdruzen = j < t && Enakovreden(*S, cleni[j], ct, konec);
          if (zdruzen) continue;
          // The alternatives reference "(-#t#k...)" in scratch entry 0.
          struct T_KONTEKST {
            const T_STANJE_ANALIZE_S* S;
            int32_t konec;
          } kontekst{S, konec};
          ZgradiSklicAlternativ(
              t, INT32_MAX, KORAKOV_ALTERNATIV,
              [](const T_CLEN_ANALIZE& k, const T_CLEN_ANALIZE& t0, const void* x) {
                const T_KONTEKST& c = *static_cast<const T_KONTEKST*>(x);
                return k.Stopnja != STOPNJA_CLENA_UMAKNJEN && k.Konec <= c.konec && Enakovreden(*c.S, k, t0, c.konec);
              },
              &kontekst);
          S->Ocena = o + ct.Ocena;
          podano = 0;
        }
        // Load the entry's unit tables into the sentence.
        // The phrase builder may store entries and move the table: what is
        // needed of entry t afterwards is copied first.
        const T_NALOZENE_ENOTE n = NaloziEnoteClena(t, p);
        if (n.Predaj(*this, p)) ZgradiZveze(n.N, S, podano, f, s, m);
        // The sentence's units go back even when the entry was not handed on.
        ObnoviEnoteClena(n);
      }
      S->Ocena = o;
      if (nehaj) break;
      fraza = !(BrezFraze(S->Vrsta) || !(v.Zastavice & VOZLISCE_FRAZA));
    }
    if (fraza) KorakFraze(*this, s, p, S, m, c, f, h, f0);
  }
  S->Ocena = o;
  --globinaRazsiritve;
  return 0;
}
