// ShraniRezultat: a finished clause analysis becomes a ranked result of the
// sentence, unless the sentence's kind, a split multi-word reading or its
// score rules it out. At most ten results with the same span and label class
// are kept; a stronger one replaces the weakest.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

constexpr int32_t NAJVEC_REZULTATOV = 1500;     // result count + 1 must stay below
constexpr int32_t NAJVEC_SHRANJENIH = 4000;     // stored evaluations per sentence

// Character i of a text of length n, 0 past its end.
char Znak(const char* t, size_t n, size_t i) { return i < n ? t[i] : 0; }

bool Med(char c, const char* nabor) { return c != 0 && strchr(nabor, c) != nullptr; }

// The clause kind recorded at a sentence position (0 outside).
int32_t VrstaStavka(const PrAnaliza1& a, int32_t p) {
  return p >= 0 && p < meje::POLOZAJEV ? a.poved.VrstaRezaStavka[p] : 0;
}

// Kinds of a sentence: 7 and 9 rule a clause out, the others weigh less.
int64_t KaznVrste(int32_t k1, int32_t k0) {
  auto je = [&](int32_t v) { return k1 == v || k0 == v; };
  if (je(9)) return -1500000000;
  if (je(1) || je(4) || je(5)) return -600000000;
  if (je(2)) return -500000000;
  if (je(3)) return -1000;
  if (je(8)) return -300000000;
  if (je(10)) return -10000000;
  return 0;
}

// A multi-word reading of these tags may be split by the analysis.
bool IzvzetaOznaka(const char* o) {
  const size_t n = strnlen(o, 4);
  const char c0 = Znak(o, n, 0), c1 = Znak(o, n, 1), c2 = Znak(o, n, 2), c3 = Znak(o, n, 3);
  return (c0 == 'L' && c2 == 'k') || (c0 == 'R' && c2 == 'l') || (c0 == 'G' && c1 == 'v') ||
         (c0 == 'V' && c1 == 'd' && c3 == 'z') || (c0 == 'V' && c2 == 'd');
}

}  // namespace

int32_t PrAnalizaOcenjevalnik::ShraniRezultat(const char* niz, int64_t ocenaRezultata,
                                              const T_STANJE_ANALIZE* kandidat, int32_t zastavicaOznake) {
  if (lastnik == nullptr || niz == nullptr) return 1;
  PrAnaliza1& a = *lastnik;
  if (!a.rezultati.Zagotovi()) return 1;
  if (a.steviloRezultatov < 0 || a.steviloRezultatov + 1 >= NAJVEC_REZULTATOV ||
      a.shranjenihOcen + 1 >= NAJVEC_SHRANJENIH)
    return 1;
  const size_t n = strnlen(niz, meje::NIZ_REZULTATA);
  if (n >= static_cast<size_t>(meje::NIZ_REZULTATA)) return 1;  // longer than a result holds
  T_REZULTAT_ANALIZE& e = a.rezultati[a.steviloRezultatov];

  if (Znak(niz, n, 4) == 'C' && strstr(niz, "(-LOCwv")) {
    for (const char* clen : {"(-OSB", "(-PR4", "(-PR3", "(-PR2", "(-PR1", "(-PRD", "(-ZVA"})
      if (strstr(niz, clen)) return 1;
  }
  static const T_STANJE_ANALIZE kPrazen = {};
  const T_STANJE_ANALIZE& k = kandidat ? *kandidat : kPrazen;
  const int32_t k1 = VrstaStavka(a, e.Konec);
  const int32_t k0 = VrstaStavka(a, a.poved.Zacetek);
  if (PreveriVrstoStavka(niz, n, k.StanjeAvtomata, k1, k0)) return 1;

  memcpy(e.Analiza, niz, n);
  e.Analiza[n] = 0;
  e.Ocena = ocenaRezultata;
  e.Rezerva = 0;
  memset(e.RezervaBajti, 0, sizeof e.RezervaBajti);

  if (k0 == 7 || (k.StanjeAvtomata == 0 && k1 == 7))
    e.Ocena = Pristej(e.Ocena, -1500000000);
  else if (k.StanjeAvtomata == 0)
    e.Ocena = Pristej(e.Ocena, KaznVrste(k1, k0));

  if (PreveriRazcepBranj(e)) return 2;

  // A complement clause that a comma closes.
  const int32_t zadnjaBesedaBesedila = a.vhod ? a.vhod->steviloBesed - 1 - a.prvaBeseda : -1;
  if (e.Kandidat.Pricakovanje == 12 && e.Konec < a.poved.Konec && e.Konec < zadnjaBesedaBesedila &&
      a.JeBeseda(e.Konec, "!,"))
    e.Ocena = Pristej(e.Ocena, 500000000);

  OznaciVid(e.Analiza);
  DolociRazred(e);
  const int32_t stavek = e.Zacetek >= 0 && e.Zacetek < meje::POLOZAJEV ? a.poved.StevilkaStavka[e.Zacetek] - 1 : -1;
  e.Ocena = Pristej(e.Ocena, OceniOznakoStavka(e.Analiza, stavek, zastavicaOznake));
  if (e.Ocena < NAJNIZJA_OCENA) return 3;

  UvrstiVSkupino(a.rezultati.p, a.steviloRezultatov);
  ++a.shranjenihOcen;
  return 0;
}

// 1 when the sentence's clause kinds rule the label out (only for a
// candidate whose automaton has not run in a sentence of a marked kind):
// the rules are tried in order and the first one that refuses decides.
int32_t PrAnalizaOcenjevalnik::PreveriVrstoStavka(const char* niz, size_t n, int32_t stanje, int32_t k1,
                                                  int32_t k0) const {
  if (stanje != 0 || ((k1 == 0 || k1 == 10) && k0 == 0)) return 0;
  const char c5 = Znak(niz, n, 5);
  if (Znak(niz, n, 4) == 'C') return 1;
  if (Znak(niz, n, 8) == 'b' && k0 != 10) return 1;
  if ((k1 == 1 || k1 == 4 || k1 == 7 || k1 == 9) && !Med(c5, "drjvo")) return 1;
  if (k1 == 5 && !Med(c5, "drjvog")) return 1;
  if ((k0 == 2 || k0 == 10) && !Med(c5, "drjvo")) return 1;
  if ((k0 == 3 || k0 == 8) && c5 != 'g') return 1;
  return 0;
}

// 1 when the analysis cuts a multi-word reading that must stay whole: the
// node's first word appears in a word-index group with another word.
int32_t PrAnalizaOcenjevalnik::PreveriRazcepBranj(const T_REZULTAT_ANALIZE& e) const {
  PrAnaliza1& a = *lastnik;
  if (a.vozlisca.p == nullptr) return 0;
  const int32_t konec = e.Konec < meje::POLOZAJEV ? e.Konec : meje::POLOZAJEV;
  for (int32_t w = a.poved.Zacetek < 0 ? 0 : a.poved.Zacetek; w < konec;) {
    const int32_t i = e.Polozaji[w];
    const int32_t v = i >= 0 && i < meje::POLOZAJEV ? e.Vozlisca[i] : -1;
    if (v < 0 || v >= a.steviloVozlisc || v >= a.vozlisca.kapaciteta) {
      ++w;
      continue;
    }
    const T_VOZLISCE_ANALIZE& vozlisce = a.vozlisca[v];
    const int32_t elementov = vozlisce.SteviloElementov < T_VOZLISCE_ANALIZE::ELEMENTOV
                                  ? vozlisce.SteviloElementov
                                  : T_VOZLISCE_ANALIZE::ELEMENTOV;
    for (int32_t el = 0; el < elementov; ++el) {
      const int32_t r = vozlisce.Branja[el];
      if (r == -1) continue;
      const TOznakaBesede* b = a.Branje(vozlisce.Enota, r);
      if (b == nullptr || b->steviloBesed <= 1 || b->opisi[0] == 0 || b->opisi[1] != 0 || b->opisi[2] != 0) continue;
      if (IzvzetaOznaka(a.Oznaka(*b))) continue;
      char skupina[16];
      snprintf(skupina, sizeof skupina, "[%d,", vozlisce.Enota);
      if (strstr(e.Analiza, skupina)) return 1;
    }
    w += vozlisce.SteviloBesed > 0 ? vozlisce.SteviloBesed : 1;
  }
  return 0;
}

// The aspect letter of a predicative preposition group: the 'n' of
// "(-PDOn" becomes the class letter of the preposition's description when
// that is one of i, v, g, u.
void PrAnalizaOcenjevalnik::OznaciVid(char* analiza) const {
  static constexpr char kVzorec[] = "(-PDOn:(-PZV:(-PRE:";
  PrZbirka* z = lastnik->zbirka;
  for (char* p = strstr(analiza, kVzorec); p; p = strstr(p, kVzorec)) {
    char* podpicje = strchr(p, ';');
    if (podpicje == nullptr) return;
    const char* konec = podpicje + 1;
    while (*konec && *konec != ',' && *konec != '}') ++konec;
    const uint32_t id = PreberiSestnajstisko(podpicje + 1, konec, nullptr);
    if (id != 0 && z) {
      char razred = 0;
      z->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, &razred, nullptr, nullptr, nullptr);
      if (Med(razred, "ivgu")) p[5] = razred;
    }
    p = const_cast<char*>(konec);
  }
}

// The label class: 'c' for a complement clause, else label letters 5, 6, 9
// and 10, with the relative and question marks folded in.
void PrAnalizaOcenjevalnik::DolociRazred(T_REZULTAT_ANALIZE& e) const {
  const char* t = e.Analiza;
  const size_t n = strnlen(t, meje::NIZ_REZULTATA);
  uint8_t* r = e.RazredOznake;
  if (Znak(t, n, 4) == 'C') {
    r[0] = 'c';
    r[1] = r[2] = r[3] = 0;
    return;
  }
  r[0] = static_cast<uint8_t>(Znak(t, n, 5));
  r[1] = static_cast<uint8_t>(Znak(t, n, 6));
  r[2] = static_cast<uint8_t>(Znak(t, n, 9));
  r[3] = static_cast<uint8_t>(Znak(t, n, 10));
  if (r[0] == 'r') {
    if (const char* prz = strstr(t, "(-PRZ")) {
      const char c = Znak(prz, strnlen(prz, 7), 6);
      if (c == 'z') r[2] |= 128;
      if (c == 's') r[3] |= 128;
    }
  } else if (r[0] == 'g' && strstr(t, "(-VPR")) {
    r[0] = 'v';
  }
}

// Keeps the scratch entry (index `stevilo`) among the results: a group of
// equal span and label class holds at most ten.
void PrAnalizaOcenjevalnik::UvrstiVSkupino(T_REZULTAT_ANALIZE* rezultati, int32_t& stevilo) const {
  T_REZULTAT_ANALIZE& e = rezultati[stevilo];
  int32_t vSkupini = 0, enaka = -1, najsibkejsa = -1;
  int64_t najnizja = e.Ocena;
  for (int32_t i = 0; i < stevilo; ++i) {
    const T_REZULTAT_ANALIZE& r = rezultati[i];
    if (r.Zacetek != e.Zacetek || r.Konec != e.Konec || memcmp(r.RazredOznake, e.RazredOznake, 4) != 0) continue;
    ++vSkupini;
    if (enaka < 0 && r.Ocena == e.Ocena) enaka = i;
    if (r.Ocena < najnizja) {
      najnizja = r.Ocena;
      najsibkejsa = i;
    }
  }
  if (vSkupini < V_SKUPINI) {
    ++stevilo;
  } else if (najsibkejsa < 0) {
    // the new entry is the weakest: dropped
  } else if (enaka > najsibkejsa) {
    KopirajRezultatAnalize(&rezultati[enaka], &rezultati[najsibkejsa]);
    KopirajRezultatAnalize(&e, &rezultati[enaka]);
  } else {
    KopirajRezultatAnalize(&e, &rezultati[najsibkejsa]);
  }
}
