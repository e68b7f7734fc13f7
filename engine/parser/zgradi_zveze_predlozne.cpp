// The phrase builder's rules for object groups of clause-like constituents:
// an "(-IGS" group as a noun-phrase head, an "(-IGP" group of the second
// series, a "PRP" group, and the prepositional phrase with an object group
// ("(-IGP", "(-PLO" or a bare object) with its table of tolerated mismatches.
#include <cstring>

#include "engine/parser/notacija.h"
#include "engine/parser/zgradi_zveze.h"

using namespace zgradi_zveze;

namespace {

// Opens two brackets, which the "))" after the constituent's string closes again, so the open
// count does not change for them.
constexpr char kJedroIGS[] = "(-JED:(-IGS";
constexpr char kIGP[] = "(-IGP";
constexpr char kPLO[] = "(-PLO";
// The three brackets opened here are closed by the ")))" that PredloznaZveza appends after the old
// phrase.
constexpr char kPredponaObjekta[] = "(-SFR:(-DSF:(-JED:";  // written in front for state kind 33
constexpr int32_t kGlavaSFR = 6;                           // "(-SFR:" cut from kind 102
constexpr int32_t kPrimerjanaCrka = 5;                     // 'r' allows a mismatch

// The state texts a "PRP" group needs (any of `mora`, none of `neSme`),
// by the state's flag word 0x0002, flag byte A 0x02 (-1 either) and the
// constituent's variant letter 'y'.
struct T_POGOJ_PRP {
  bool besede2;
  int8_t a2;
  bool y;
  // The first text must be present in each row, as it is searched without a null test; the second
  // may be null.
  const char* mora[2];
  const char* neSme;
};
// The keys cover each combination of the two flags and the variant letter exactly once, so one row
// decides and the order of rows does not matter. With flag 0x0002 set, byte A is ignored.
constexpr T_POGOJ_PRP kPogojiPRP[] = {
    {false, 0, true, {"PRSo", nullptr}, "PRSp"},
    {false, 0, false, {"PRSp", nullptr}, nullptr},
    {false, 1, true, {"PRVo", "PZAno"}, "PRSp"},
    {false, 1, false, {"PRVp", "PRSp"}, nullptr},
    {true, -1, true, {"(-PFR:(-DPF:(-PRKo", nullptr}, "PRSp"},
    {true, -1, false, {"(-PFR:(-DPF:(-PRKp", "(-PFR:(-DPF:(-PRVp"}, nullptr},
};

// Tolerated mismatches between the prepositional phrase's letters (G gender,
// N number) and the object template's (g, n). A letter '*' matches any; the
// flags add conditions.
enum : uint8_t {
  NEUJ_N_JE_N = 0x01,     // n = N
  NEUJ_N_NI_D = 0x02,     // n is not 'd'
  NEUJ_G_JE_G = 0x04,     // g = G
  NEUJ_VRSTA_33 = 0x08,   // the state's kind is 33
  NEUJ_BREZ_40 = 0x10,    // the copy's flag word lacks 0x0040
  NEUJ_ISTA_OSEBA = 0x20, // the template's person letter is the copy's
};
// Small g and n are compared with the object's letters, capital G and N with the phrase's. A 0 is
// no wildcard: it fits just a letter 0. The score is added to the copy's, so a negative one is a
// penalty.
struct T_NEUJEMANJE {
  char g, n, G, N;
  uint8_t pogoji;
  int64_t ocena;
};
// The first fitting row is taken, but no two rows fit the same letters, so their order is free as
// long as a new row keeps that. Object 'z','m' against phrase 'm','m' costs 160501000; object
// 'z','d' against 'm','d' passes for state kind 33 alone and costs 1.
constexpr T_NEUJEMANJE kNeujemanja[] = {
    {'m', '*', 's', '*', NEUJ_N_JE_N, -1701000},
    {'z', 'd', 'm', 'd', NEUJ_VRSTA_33, -1},
    {'s', '*', 'z', '*', NEUJ_N_JE_N | NEUJ_N_NI_D, -20501000},
    {'*', 'm', '*', 'd', NEUJ_G_JE_G | NEUJ_BREZ_40, -20501000},
    {0, 'm', 'm', 'e', NEUJ_ISTA_OSEBA, -20501000},
    {'z', '*', 'm', '*', NEUJ_N_JE_N | NEUJ_N_NI_D, -160501000},
    {'m', 'm', 'z', 'm', 0, -10501000},
};
// The last resort: gender and number agree and only the person differs
// (the phrase is third person, the object first or second).
constexpr int64_t kKazenOsebe = -10000;

bool Crka(char vzorec, char c) { return vzorec == '*' || vzorec == c; }

// The score of the first row that fits; false when none does.
bool Neujemanje(char g, char n, char G, char N, bool vrsta33, bool brez40, bool istaOseba, int64_t* ocena) {
  for (const T_NEUJEMANJE& r : kNeujemanja) {
    if (!Crka(r.g, g) || !Crka(r.n, n) || !Crka(r.G, G) || !Crka(r.N, N)) continue;
    const uint8_t p = r.pogoji;
    // Each condition bit that is set must hold; one that fails moves the search to the next row
    // instead of ending it.
    if (((p & NEUJ_N_JE_N) && n != N) || ((p & NEUJ_N_NI_D) && n == 'd') || ((p & NEUJ_G_JE_G) && g != G) ||
        ((p & NEUJ_VRSTA_33) && !vrsta33) || ((p & NEUJ_BREZ_40) && !brez40) || ((p & NEUJ_ISTA_OSEBA) && !istaOseba))
      continue;
    *ocena = r.ocena;
    return true;
  }
  return false;
}

}  // namespace

// Puts the group into a noun wrapper as its head, then both extends and stores the copy. Any
// return before Nadaljuj drops the half-written scratch copy, so no undo is needed.
void T_GRADNJA_ZVEZE::SkupinaIGS() {
  const uint16_t w = S->ZastaviceBesede;
  if ((S->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_4) || (w & 0x0001) || S->Blokada != 0 || (w & 0x0010)) return;
  Kopiraj();
  K->Crke1[CRKA_IZLOCENA] = 'o';
  const uint8_t z = K->ZastaviceZakljucka;
  const bool predlog = ((K->ZastavicaA | K->ZastavicaB) & 0x04) != 0;
  // The branches differ in where the wrapper goes: at the end when there is none yet, at the end
  // behind a separator or at the insertion point when one exists, or around an open prepositional
  // phrase.
  if (!(z & ZAKLJUCEK_OVOJ)) {
    if (!Dodaj(notacija::kOvojSamostalniski)) return;
    K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + 2);
  } else if (!(w & 0x0004) && !predlog) {
    if (!(z & ZAKLJUCEK_VSTAVI_10) && !(z & ZAKLJUCEK_VSTAVI_40)) {
      if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !Dodaj(notacija::kOvojSamostalniski)) return;
    } else if (!Vstavi(notacija::kOvojSamostalniski) || !DodajZnak(notacija::LOCILO_SOROJENCEV)) {
      return;
    }
    K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + 2);
  } else if (!(w & 0x0004)) {
    if (K->Crke1[CRKA_VRSTA] == 's' || ((z & ZAKLJUCEK_VSTAVI_40) && K->TockaVstavljanja != 0)) return;
    if ((K->ZastavicaA & 0x04) && a.kodaJezika == KODA_SL) K->Ocena += 800000;
    if (!Vstavi(notacija::kOvojSamostalniski) || !DodajZnak(notacija::ZAPRI)) return;
    // The wrapper opens two brackets and the ")" just written closes one, so the count rises by
    // one here and by two in the branches above.
    ++K->OdprtihOklepajev;
    if (!DodajZnak(notacija::LOCILO_SOROJENCEV)) return;
  } else {
    if (!(w & 0x0008)) return;
    if (predlog) {
      if (!DodajZnak(notacija::ZAPRI)) return;
      --K->OdprtihOklepajev;
    }
    if ((predlog || (z & ZAKLJUCEK_VSTAVI_10)) && !DodajZnak(notacija::LOCILO_SOROJENCEV)) return;
  }
  // The label carries the group's number letter (a letter 0 is written '-').
  const char stevilo = k.Crke1[CRKA_STEVILO];
  // The 0 must be replaced because it would end the label early and lose the rest. Number 'e' at
  // stage 18 gives "ea" and the separator, written straight after "(-JED:(-IGS".
  const char oznaka[] = {stevilo != 0 ? stevilo : '-', k.Stopnja == 18 ? 'a' : 'b', notacija::LOCILO, 0};
  if (!Dodaj(kJedroIGS) || !Dodaj(oznaka)) return;
  // Taken before the append so that just the constituent's markers are shifted.
  const uint64_t od = K->DolzinaNiza();
  if (!DodajNizClena()) return;
  PremakniOznacevalce(od);
  if (!Dodaj("))")) return;
  if (!PrAnaliza1::ZdruziLastnosti(K->Crke1, k.Crke1, CRK_UJEMANJA)) return;
  // This must follow the merge, since index 10 is among the twelve letters that the merge works
  // on.
  K->Crke1[CRKA_LJUDJE] = 'n';
  if (K->ZastaviceBesede & (0x0008 | 0x0040 | 0x0020)) return;
  std::memset(K->ShranjeneCrke, 0, sizeof K->ShranjeneCrke);
  K->ZastaviceBesede |= 0x0004 | 0x0002 | 0x0001;
  K->ZastaviceZakljucka |= ZAKLJUCEK_OVOJ;
  K->ZastavicaA = K->ZastavicaB = 0;
  K->Vrsta = 11;
  K->Ocena += 5000000;
  // The constituent's text has been fully used by now, which matters because storing may move the
  // pool it lies in.
  Nadaljuj();
  Shrani(0);
  if (vozlisce >= 0 && vozlisce < a.steviloVozlisc && vozlisce < a.vozlisca.kapaciteta)
    a.vozlisca[vozlisce].Zastavice |= VOZLISCE_IGS;
}

// Adds the group to a prepositional phrase, opening one or going a level deeper, and passes the
// copy to Nadaljuj without storing it here.
void T_GRADNJA_ZVEZE::SkupinaIGP() {
  if ((S->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_4) || (S->ZastavicaA & 0x01) || S->Stopnja != 0) return;
  Kopiraj();
  // Flag 0x0010 blocks the rule unless language parameter 11 is non-zero or byte A has 0x10.
  if ((S->ZastaviceBesede & 0x0010) && a.VrniParameterJezika(11) == 0 && !(S->ZastavicaA & 0x10)) return;
  if (!(K->ZastavicaA & 0x04)) {
    // No prepositional phrase is open: one is opened.
    if (K->ZastavicaB & 0x04) return;
    const uint8_t z = K->ZastaviceZakljucka;
    const uint16_t w = K->ZastaviceBesede;
    if (!(z & ZAKLJUCEK_VSTAVI_40) || (w & 0x0008) || (w & 0x0004)) {
      // A separator is needed just between siblings, so an empty copy gets none; with flag 0x0008
      // it is written only if ZAKLJUCEK_VSTAVI_10 is set.
      if (K->Dolzina > 0 && (!(w & 0x0008) || (z & ZAKLJUCEK_VSTAVI_10)) && !DodajZnak(notacija::LOCILO_SOROJENCEV))
        return;
      // The point is marked while the string still ends in front of the new wrapper; after the
      // append its end would lie inside it.
      if (!(z & ZAKLJUCEK_VSTAVI_10)) PrAnaliza1::OznaciTockoVstavljanja(K);
      if (!Dodaj(notacija::kOvojPredloga)) return;
    } else {
      if (K->Vrsta == 3 || K->Vrsta == 21) K->Vrsta = 0;
      if (!Vstavi(notacija::kOvojPredloga) || !DodajZnak(notacija::LOCILO_SOROJENCEV)) return;
      K->ZastaviceBesede &= static_cast<uint16_t>(~0x0001);
    }
    // Both ways of writing the wrapper open two brackets, and the closing step below takes one
    // off: 3 open brackets become 5 and then 4. A deeper level adds one and loses it again.
    K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + 2);
    K->Globina = 1;
    K->ZastavicaA |= 0x04;
    K->ZastaviceZakljucka |= ZAKLJUCEK_OVOJ;
    if (K->SteviloClanov == 0) K->ZastavicaA |= 0x02;
    K->Crke1[CRKA_VRSTA] = 'f';
  } else {
    // One more "(-DPF:" level, as deep as the language allows (the depth
    // count is a signed byte).
    constexpr int32_t najvecGlobine = INT8_MAX;
    // The depth is tested before it is raised: with parameter 5 at 2, a phrase of depth 1 may go
    // one deeper and one of depth 2 is refused.
    if (a.VrniParameterJezika(5) <= K->Globina || K->Globina >= najvecGlobine || (K->ZastavicaB & 0x04)) return;
    if (!(K->ZastaviceZakljucka & ZAKLJUCEK_VSTAVI_40)) {
      if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !Dodaj(notacija::kClenPredloga)) return;
    } else if (K->ZastavicaA & 0x08) {
      if (!Vstavi(notacija::kClenPredloga) || !DodajZnak(notacija::LOCILO_SOROJENCEV)) return;
      // The insertion point is used up, so both its flag and its position are cleared; a later
      // step would otherwise insert at a stale place.
      K->ZastaviceZakljucka &= static_cast<uint8_t>(~ZAKLJUCEK_VSTAVI_40);
      K->TockaVstavljanja = 0;
    } else {
      return;
    }
    ++K->OdprtihOklepajev;
    ++K->Globina;
    if (K->Globina < 2) {
      if (K->SteviloClanov == 0) K->ZastavicaA |= 0x02;
      else K->ZastavicaA &= static_cast<uint8_t>(~0x02);
    } else {
      K->Crke1[CRKA_VRSTA] = 'f';
      K->ZastavicaA &= static_cast<uint8_t>(~0x02);
    }
    K->ZastaviceBesede &= static_cast<uint16_t>(~0x0001);
    K->ZastavicaB &= static_cast<uint8_t>(~0x01);
    K->ZastavicaA &= static_cast<uint8_t>(~0x08);
  }
  K->Crke1[CRKA_PREDLOGA] = '-';
  if (!PrAnaliza1::ZdruziLastnosti(K->Crke1, k.Crke1, CRK_UJEMANJA)) return;
  // Izvedi sends stages 12, 14, 17 and 22 here, so the last label stands for 22.
  const char* oznaka = k.Stopnja == 12 ? "ab2b:" : k.Stopnja == 14 ? "bb1b:" : k.Stopnja == 17 ? "cb1b:" : "db1b:";
  if (!Dodaj(kIGP) || !Dodaj(oznaka)) return;
  const char* niz = NizClena();
  const uint64_t od = K->DolzinaNiza();
  if (!DodajNizClena()) return;
  PremakniOznacevalce(od);
  // The prefix test guarantees five characters, so index 5 is at worst the NUL, which JeCrka
  // refuses.
  if (ZacneZ(niz, "(-PDO") && JeCrka(niz[5], "cn")) K->Ocena += 285000;
  if (!Dodaj("))")) return;
  // Of the two brackets just written, the first closes the "(-IGP" group, which was never counted,
  // and the second closes a counted level.
  --K->OdprtihOklepajev;
  K->Lastnosti |= k.Lastnosti;
  Nadaljuj();
}

// Appends the group behind the state's string if that string holds the texts the table asks for.
// The copy is stored but not extended from here.
void T_GRADNJA_ZVEZE::SkupinaPRP() {
  const char* s = NizStanja();
  if ((S->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_4) || S->SteviloClanov >= 128 || S->Globina > 1 ||
      Vsebuje(s, notacija::kat::PRP))
    return;
  const bool besede2 = (S->ZastaviceBesede & 0x0002) != 0, a2 = (S->ZastavicaA & 0x02) != 0;
  const bool y = k.Crke1[CRKA_RAZLICICA] == 'y';
  for (const T_POGOJ_PRP& p : kPogojiPRP) {
    if (p.besede2 != besede2 || (p.a2 >= 0 && (p.a2 != 0) != a2) || p.y != y) continue;
    const bool ima = Vsebuje(s, p.mora[0]) || (p.mora[1] != nullptr && Vsebuje(s, p.mora[1]));
    // The row with the right key has the last word: a failed text test ends the rule, and no other
    // row is tried.
    if (!ima || (p.neSme != nullptr && Vsebuje(s, p.neSme))) return;
    break;
  }
  if (S->Vrsta == 36 && Vsebuje(NizClena(), "ODVd")) return;
  Kopiraj();
  if (S->Vrsta == 12 && (S->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8)) PrAnaliza1::UravnovesiNa(K, 3);
  // The depth is settled before DodajClen writes, because the constituent lands at whatever level
  // is open then.
  PrAnaliza1::UravnovesiNa(K, besede2 || a2 ? 2 : 1);
  if (!DodajClen()) return;
  RazredClenPrvi();
  // Just bit 0x08 is taken over, unlike the "(-IGP" and prepositional rules, which take all the
  // constituent's property bits.
  K->Lastnosti |= k.Lastnosti & 0x08;
  K->Oznaka = k.Oznaka;
  if (besede2) {
    K->ZastavicaA |= 0x01;
    K->ZastaviceBesede |= 0x0001;
  } else if (a2) {
    K->Crke1[CRKA_VRSTA] = 's';
    K->ZastavicaA |= 0x01;
    K->ZastaviceBesede |= 0x0001;
  } else {
    K->ZastavicaA |= 0x01;
  }
  K->ZastavicaB |= 0x01;
  K->Ocena += 500000;
  // The test reads the input state's string, not the copy. Together with the bonus above, such a
  // group gains 8500000.
  if (a2 && Vsebuje(s, "PZAno")) K->Ocena += 8000000;
  K->Vrsta = 0;
  Shrani(0);
}

// Works in four steps: the stage's conditions are checked on the input state, a prepositional
// wrapper is opened in the copy, the object's letters are merged or their mismatch is priced, and
// the object is labelled, appended and closed. The extra score e is collected early but added near
// the end.
void T_GRADNJA_ZVEZE::PredloznaZveza() {
  const uint8_t st = k.Stopnja, z = S->ZastaviceZakljucka, sa = S->ZastavicaA, sb = S->ZastavicaB;
  const uint16_t w = S->ZastaviceBesede;
  const int32_t koda = a.kodaJezika;
  const char* s = NizStanja();
  if (S->Vrsta == 4 || S->Vrsta == 19 || z == 0 || (st == 100 && koda == KODA_EN) ||
      (S->Vrsta == 33 && (st != 20 || (z & ZAKLJUCEK_RAZRED_8))))
    return;
  int64_t e = 0;
  bool f = false;  // the object does not agree: a variant with its own score
  // Either word flag exempts a stage 20 object from the stricter conditions of the last branch,
  // which among other things demands flag 0x0004.
  const bool posebna20 = st == 20 && (w & (0x0800 | 0x2000));
  if (st == 100) {
    if (S->Vrsta == 13 || S->Razred == 7) return;
    // Another 10000 is taken off near the end, so the net effect is 90000 or -1010000.
    e = (S->Zastavice2 & 0x0001) ? 100000 : -1000000;
  } else if (st == 102 || st == 103 || st == 104) {
    if (z & ZAKLJUCEK_RAZRED_4) return;
    if (JeV(S->Vrsta, {10, 11, 18, 29})) {
      if (!(w & 0x0002)) return;
    } else if (!(sa == 1 && sb == 1 && (w == 0x17 || w == 0x2017))) {
      return;
    }
    constexpr char saz[] = "(-JED:(-SAZ";
    const char* j = std::strstr(s, saz);
    if (j == nullptr) {
      if (st != 102 || !(S->Zastavice2 & 0x0002)) return;
      e += 100000;
      // Without a "SAZ" head, stage 102 goes on with f set, which leaves the template's gender and
      // number blank below.
      f = true;
    } else {
      // The array size counts the NUL, so this index is the character right behind the eleven
      // matched ones. If the string ends there, the letter is 0 and is refused next.
      const char L = j[sizeof saz - 1];
      if ((L != 'k' && L != 'z') || (st == 102 && L != 'k')) return;
      if (st == 103 && L == 'k' && koda == KODA_SL) e += 500000000;
      if (st == 103 && L == 'z' && koda == KODA_EN) return;
    }
  } else if (posebna20) {
    if ((w & 0x0008) || (sa & 0x08)) return;
  } else if ((z & ZAKLJUCEK_RAZRED_4) || ((sa & 0x01) && !(koda == KODA_SL && Vsebuje(s, "SAZkes"))) ||
             (sa & 0x04) || (sb & 0x04) || !(w & 0x0004) || (w & 0x0008) || (sa & 0x08)) {
    return;
  }

  Kopiraj();
  if (st == 20 && (w & 0x0800)) K->ZastaviceBesede &= static_cast<uint16_t>(~0x0800);
  if (K->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) return;
  PrAnaliza1::UravnovesiNa(K, 2);
  if (!a.ZapriNa(K, 2)) return;
  if (S->Vrsta == 33) {
    // The object phrase becomes the head of a noun phrase: written in front
    // only when it fits, else the chart overflows.
    if (!a.Predpni(K, kPredponaObjekta) || !Dodaj(")))") || !DodajZnak(notacija::LOCILO_SOROJENCEV)) return;
  } else if (K->Dolzina > 0 && (!(w & 0x0008) || (z & ZAKLJUCEK_VSTAVI_10)) &&
             !DodajZnak(notacija::LOCILO_SOROJENCEV)) {
    return;
  }
  if (!(z & ZAKLJUCEK_VSTAVI_10)) PrAnaliza1::OznaciTockoVstavljanja(K);
  if (!Dodaj(notacija::kOvojPredloga)) return;
  K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + 2);
  K->Globina = 1;
  K->ZastavicaA |= 0x04;
  K->ZastaviceZakljucka |= ZAKLJUCEK_OVOJ;

  // The object's template.
  char T[CRK_UJEMANJA];
  // The changes below go into a local template, so the constituent's own letters stay intact.
  std::memcpy(T, k.Crke1, sizeof T);
  char* c = K->Crke1;
  if (st == 103) {
    T[CRKA_SKLON] = T[CRKA_STEVILO2] = 0;
  } else if (st == 102) {
    T[CRKA_SPOL] = f ? 0 : 's';
    T[CRKA_STEVILO] = f ? 0 : 'e';
    T[CRKA_SKLON] = 0;
    T[CRKA_OSEBA] = 't';
    T[CRKA_STEVILO2] = 0;
  } else if (st == 20) {
    // A person 'v' object is recast as third person singular to suit such a phrase, for 10000
    // points; the next branch does the same for first person plural against third person plural.
    if (T[CRKA_OSEBA] == 'v' && c[CRKA_OSEBA] == 't' && c[CRKA_STEVILO] == 'e') {
      T[CRKA_OSEBA] = 't';
      T[CRKA_STEVILO] = 'e';
      K->Ocena -= 10000;
    } else if (T[CRKA_OSEBA] == 'p' && T[CRKA_STEVILO] == 'm' && c[CRKA_OSEBA] == 't' && c[CRKA_STEVILO] == 'm') {
      T[CRKA_OSEBA] = 't';
      T[CRKA_STEVILO] = 'm';
      T[CRKA_SPOL] = c[CRKA_SPOL];
      K->Ocena -= 10000;
    }
  }
  char prej[sizeof K->Crke1];
  // Kept so that the first group can be put back before the member letters are tried; a failed
  // merge then leaves no trace in it.
  std::memcpy(prej, c, sizeof prej);
  if (PrAnaliza1::ZdruziLastnosti(c, T, CRK_UJEMANJA)) {
    // From here on f has a new meaning: whether a mismatch from the table was tolerated. The value
    // set for stage 102 served just to shape the template.
    f = false;
  } else {
    bool clan = false;
    if (K->SteviloClanov != 0) {
      std::memcpy(c, prej, sizeof prej);
      clan = PrAnaliza1::ZdruziLastnosti(K->Crke2, T, CRK_UJEMANJA) != 0;
    }
    if (clan) {
      f = false;
    } else {
      // A mismatch is considered at all only if the character at index 5 of the constituent's
      // string is 'r'.
      if (!JeNa(NizClena(), kPrimerjanaCrka, "r")) return;
      f = true;
      const char g = T[CRKA_SPOL], n = T[CRKA_STEVILO], G = c[CRKA_SPOL], N = c[CRKA_STEVILO];
      int64_t ocena = 0;
      if (Neujemanje(g, n, G, N, S->Vrsta == 33, !(K->ZastaviceBesede & 0x0040), T[CRKA_OSEBA] == c[CRKA_OSEBA],
                     &ocena)) {
        // Here f stays set, so the label below gets the variant separator. Object 'm','e' against
        // phrase 's','e' lands here with -1701000.
        K->Ocena += ocena;
      } else if (g == G && n == N && c[CRKA_OSEBA] == 't' && (T[CRKA_OSEBA] == 'd' || T[CRKA_OSEBA] == 'p')) {
        K->Ocena += kKazenOsebe;
        // A difference in person alone is priced but not marked as a variant, so the normal
        // separator is used.
        f = false;
      } else {
        return;
      }
    }
  }
  c[CRKA_VRSTA] = 'n';
  c[CRKA_PREDLOGA] = '-';

  const char* niz = NizClena();
  const char locilo = f ? notacija::LOCILO_RAZLICICE : notacija::LOCILO;
  switch (st) {
    case 10: case 11: case 13: case 16: case 21: {
      if (S->Vrsta == 11 || S->Vrsta == 18) K->Ocena -= 20000000;
      // This amount does not fit in 32 bits, so the score has to stay a 64-bit value.
      if (Vsebuje(s, "SAZk")) K->Ocena -= 20000000000;
      const char* oznaka = st == 10 ? "ab2a" : st == 11 ? "az2a" : st == 13 ? "bb1a" : st == 16 ? "cb1a" : "db-a";
      if (st == 21) K->Ocena += 5000000;
      if (!Dodaj(kIGP) || !Dodaj(oznaka) || !DodajZnak(locilo)) return;
      K->Vrsta = 4;
      // For stage 21 the bonus above is included in the balance: 5000000 - 14000000 leaves
      // -9000000.
      if (koda == KODA_SL && !Vsebuje(niz, "(-LOCzv")) K->Ocena -= st == 21 ? 14000000 : 100000000;
      break;
    }
    case 20: case 100:
      if (!Dodaj(kPLO) || !DodajZnak(locilo)) return;
      if (koda == KODA_DE) K->Ocena += 100000000;
      if (S->Vrsta == 18) K->Ocena -= 400000;
      // ZgradiZveze turns away a state of kind 20 at once, so a phrase built from kind 33 takes no
      // further constituent through this builder.
      K->Vrsta = S->Vrsta == 33 ? 20 : 13;
      K->ZastavicaA = 0;
      break;
    case 102: case 103: case 104:
      K->Vrsta = 4;
      break;
    default:  // 23: no label
      break;
  }
  const uint64_t od = K->DolzinaNiza();
  // Cutting "(-SFR:" removes an opening bracket but leaves its partner at the end of the string.
  // That spare ")" closes the wrapper level, which is why stage 102 gets no bracket of its own
  // below.
  if (!DodajNizClena(st == 102 ? kGlavaSFR : 0)) return;
  PremakniOznacevalce(od);
  bool zaprto = true;
  if (st == 103 || st == 104) {
    zaprto = DodajZnak(notacija::ZAPRI);
  } else if (st == 23) {
    // A stage 23 string may still have open brackets; they are added to the count because one ")"
    // cannot close them all.
    K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + k.OdprtihOklepajev);
    zaprto = DodajZnak(notacija::ZAPRI);
  } else if (st != 102) {
    zaprto = Dodaj("))");
  }
  if (!zaprto) return;
  // Whatever the stage, one counted level has been closed: the wrapper opened two, so one stays
  // open.
  --K->OdprtihOklepajev;

  if (K->ZastaviceBesede & 0x0004) {
    K->ZastaviceBesede |= 0x0002;
    K->ZastavicaA &= static_cast<uint8_t>(~0x02);
  }
  K->ZastavicaB = static_cast<uint8_t>((K->ZastavicaB | 0x01) & ~0x04);
  // Clearing 0x04 in both bytes marks the prepositional phrase as no longer open, so SkupinaIGP
  // would start a new one instead of deepening this one.
  K->ZastavicaA = static_cast<uint8_t>((K->ZastavicaA | 0x10 | 0x01) & ~0x04);
  K->ZastaviceBesede &= static_cast<uint16_t>(~0x0010);
  K->Lastnosti |= k.Lastnosti;
  K->Ocena += e;
  if (st == 100) K->Ocena -= 10000;
  if (st == 103 || st == 104) K->Ocena += 1000;
  // Stages other than 23 have set the kind to 4, 13 or 20 by now, so this test can matter just for
  // stage 23, which keeps the state's kind.
  if (K->Vrsta != 8 && K->Vrsta != 9) Nadaljuj();
  const bool zakljucen = K->Stopnja != 0 || K->ZastaviceZakljucka == ZAKLJUCEK_LIST || (K->ZastaviceBesede & 0x0002) ||
                         ((K->ZastavicaA & 0x02) && JeCrka(c[CRKA_SKLON], "irt-", true)) || (K->ZastavicaB & 0x02);
  const bool moznostDovoli = moznost == 0 || ((K->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) &&
                                              (K->ZastaviceBesede & 0x0002) && K->Oznaka == '*');
  // The copy is stored apart from being extended: a blocked or unfinished phrase may still have
  // been handed to Nadaljuj above.
  if (K->Blokada == 0 && zakljucen && moznostDovoli) Shrani(0);
}
