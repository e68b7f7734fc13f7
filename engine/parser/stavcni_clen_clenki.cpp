// Particles (CLK) and vocative-like members (PVP) of a clause. A particle
// does not close the member before it: it leaves the position open (0x41)
// and an expectation code that narrows what may follow it.
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::StavcniCLK(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  if (!JeOdprt(*s) || BlokirajocePricakovanje(s->Pricakovanje)) return 0;

  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2), l3 = CrkaL(v, 3);
  // A clitic particle: its own reading (or the second word's, for "a") has
  // tag letter 6 "k".
  const bool klitika = (l2 == '-' && CrkaOznakeElementa(v, 0, 6) == 'k') ||
                       (l2 == 'a' && CrkaOznakeElementa(v, 1, 6) == 'k');
  // A particle that only raises the candidate's score.
  if (l1 == 'b') {
    s->Ocena += 10000000;
    return 1;
  }
  const bool dveBesedi = v.SteviloBesed == 2;
  const int32_t zaVozliscem = v.Enota + v.SteviloBesed;
  if (dveBesedi && JeBeseda(v.Enota, "sploh") && zaVozliscem < steviloBesed && JeBeseda(zaVozliscem, "ne"))
    return 0;

  if (!KorakZaporedja(s) || DodajLocilo(s) != 0 || !DodajBesedilo(s, "(-CLE:") ||
      !DodajBesediloVozlisca(f, s, 1, l2 == 'a' ? 1 : -1) || !DodajCrko(s, ')'))
    return 0;

  // A free adverb ('p', a Slovenian use of the letter) bears on nothing
  // after it: it closes its position like any member, so that a clause
  // may end with it at a comma ("Ko sem prišel domov, je ...").
  if (klitika)
    s->Ocena += l2 == 'a' ? 1000000 : 10000;
  else if (l1 == 'a' && s->SteviloDelov == 1 && s->Glagol != 0)
    s->Ocena -= 10000;
  else if (l1 != 'p')
    s->Polozaj |= 0x41;

  s->Pricakovanje = 0;
  if (klitika) {
    s->Pricakovanje = 11;
  } else if (l1 == 'c') {
    if (l2 == 'a' && l3 == 'a') s->Ocena += 800000000;
    s->Pricakovanje = 14;
  } else if (l1 == 'e') {
    return 0;
  } else if (l1 == 'r') {
    s->Pricakovanje = 18;
  }

  // "in" before a clause: only a conjunction may follow, and only first.
  if (kodaJezika == KODA_SL && dveBesedi && JeBeseda(v.Enota, "in")) {
    if (s->SteviloDelov > 0) return 0;
    s->Pricakovanje = 19;
  }
  return 1;
}

int32_t PrAnaliza1::StavcniPVP(int32_t f, T_STANJE_ANALIZE* s) {
  if (VozlisceRazclenitve(f) == nullptr || s == nullptr) return 0;
  const uint8_t e = s->Pricakovanje;
  if (s->Polozaj != 0 || e == 4 || e == 5 || e == 7) return 0;
  if (s->SteviloDelov != 0 && e != 6 && e != 17) s->Ocena -= 100000;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(-PVP:") || !DodajBesediloVozlisca(f, s, 1) || !DodajCrko(s, ')'))
    return 0;
  // Not counted as a member: the next one must still come.
  s->Lastnosti |= 0x4000;
  s->Pricakovanje = s->SteviloDelov != 0 ? 7 : 4;
  return 1;
}
