// Parts offered back to the chart as dependent-clause constituents: a part
// (with the later parts over the same span as its alternatives) becomes a
// constituent that refers to it by "@" and its number, so that a clause
// further left can take it as a member. Nine kinds of clause part make nine
// kinds of constituent; some also take the part that follows them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

namespace {

// Turns clause parts into chart constituents whose text only refers to the parts by number. For
// each part in the requested range, Pogoj tests the nine cases and Primer builds a constituent for
// each one that holds: it opens the reference, lists later parts over the same span that
// Alternativa accepts, and may append a following part chosen by Naslednji and scored by
// OcenaNaslednjega. The result goes to DodajClen, often in more than one variant. The Obdelan
// marks on the parts are shared between the steps and must be cleared before the loop starts.
constexpr int32_t NAJVEC_ALTERNATIV = 30;
// Used for cases 4, 7 and 8, where the list of alternatives ends only with the range of parts.
constexpr int32_t BREZ_OMEJITVE = std::numeric_limits<int32_t>::max();
// Lastnosti bit of a clause part that stands on its own.
constexpr uint32_t SAMOSTOJEN = 0x800;

bool Zacne(const char* t, const char* s) { return std::strncmp(t, s, std::strlen(s)) == 0; }
bool Vsebuje(const char* t, const char* s) { return std::strstr(t, s) != nullptr; }
char Z(const char* t, size_t i) { return notacija::ZnakNiza(t, i); }
bool Nastavljena(char c) { return c != 0 && c != '-'; }
// Two letters agree when they are equal or either is unset.
bool Skladni(char x, char y) { return !Nastavljena(x) || !Nastavljena(y) || x == y; }

// Letters 1, 2 and 4 of a dependent clause.
struct T_CRKE {
  // The three slots end up in Crke1[0], Crke1[1] and Crke1[3] of the constituent, so index 2 here
  // is letter 4 and not letter 3. Zero means unset.
  char c[3] = {0, 0, 0};
};

class ROdvisniStavki {
 public:
  // The parts are listed by their first position once per call, so that
  // the following part is looked for among the parts that start there only.
  ROdvisniStavki(PrAnaliza1& a, int32_t doD) : a_(a), do_(doD) {
    // All parts are indexed, not just those below do_, so a following part may lie outside the
    // requested range while alternatives may not. Part numbers stay in ascending order within each
    // position.
    for (int32_t d = 0; d < a.steviloDelov; ++d) {
      const int32_t z = a.deli[d].Zacetek;
      if (z >= 0 && z <= meje::POLOZAJEV) poZacetku_[z].push_back(d);
    }
  }

  void Primer(int32_t primer, int32_t d);
  bool Pogoj(int32_t primer, int32_t d) const;

 private:
  const T_DEL_POVEDI& Del(int32_t d) const { return a_.deli[d]; }
  const char* T(int32_t d) const { return a_.BesediloDela(d); }
  bool Samostojen(int32_t d) const { return (Del(d).Stanje.Lastnosti & SAMOSTOJEN) != 0; }
  bool Kretnica(int32_t d) const { return Del(d).Koda[3] == 'j'; }
  // With n = 3 the fourth code letter, the one Kretnica reads, is left out of the comparison.
  bool IstaKoda(int32_t x, int32_t y, size_t n = 4) const { return std::memcmp(Del(x).Koda, Del(y).Koda, n) == 0; }
  // "(-STAd" with "n" at 6, "b" at 8 and "t" at 12.
  bool NBT(int32_t d) const { return Z(T(d), 6) == 'n' && Z(T(d), 8) == 'b' && Z(T(d), 12) == 't'; }
  bool Vprasalni(int32_t d) const {
    return (Zacne(T(d), "(-STA") || Zacne(T(d), "(-STC")) && (Del(d).Stanje.Vprasalnica != 0 || Vsebuje(T(d), "(-VPR"));
  }
  bool Alternativa(int32_t primer, int32_t d, int32_t b, const T_CRKE& crke) const;
  bool Naslednji(int32_t primer, int32_t d, int32_t q, T_CRKE* crke) const;
  // The score change of following part q and its reference's form.
  int64_t OcenaNaslednjega(int32_t primer, int32_t d, int32_t q, char* oblika) const;
  T_CRKE CrkeOdnosnega(int32_t d) const;
  // Whether a pending text of a part points into the part text pool (it is
  // read only then).
  const char* BesediloVBazenu(const char* t) const;
  void Dodaj(const char* t, T_STANJE_ANALIZE_S* s) { s->DodajNiz(t, &a_.prekoracitev); }

  PrAnaliza1& a_;
  int32_t do_;
  std::vector<int32_t> poZacetku_[meje::POLOZAJEV + 1];
};

bool ROdvisniStavki::Pogoj(int32_t primer, int32_t d) const {
  const char* t = T(d);
  switch (primer) {
    // Only this case consults Obdelan. If part 4 has already listed part 6 as an alternative, as
    // in "(@4,6", part 6 does not open a case 1 constituent of its own; in the other cases it
    // still can.
    case 1: return Del(d).Obdelan == 0 && !Samostojen(d) && Zacne(t, "(-STAd") && Z(t, 6) == 'i';
    case 2: return Vprasalni(d);
    case 3:
      return Zacne(t, "(-STAd") && !Kretnica(d) && Z(t, 6) != 'q' && Z(t, 6) != 'y' && !NBT(d);
    case 4: return Zacne(t, "(-STAr");
    case 5: return Zacne(t, "(-STA") && Z(t, 5) == 'j';
    case 6:
      return Zacne(t, "(-STAd") && !Kretnica(d) && (Z(t, 6) == 'q' || Z(t, 6) == 'y') &&
             !(Z(t, 8) == 'b' && Z(t, 12) == 't');
    // Cases 7 and 8 share one test, so such a part yields two constituents, which differ in their
    // Stopnja and in the third letter Primer gives them.
    case 7:
    case 8: return Zacne(t, "(-STA") && Z(t, 5) == 'o';
    case 9: return Zacne(t, "(-STAg") && Z(t, 7) == 'o';
    default: return false;
  }
}

bool ROdvisniStavki::Alternativa(int32_t primer, int32_t d, int32_t b, const T_CRKE& crke) const {
  const char* t = T(b);
  switch (primer) {
    case 1: return Zacne(t, "(-STAd") && Z(t, 6) == 'i' && IstaKoda(d, b);
    case 2: return Vprasalni(b) && IstaKoda(d, b);
    case 3:
    case 6: {
      const char* o = Del(d).Stanje.Opis1;
      const char* p = Del(b).Stanje.Opis1;
      // Letters 0, 1 and 3 of Opis1 are the ones Primer copies into the constituent, so every
      // alternative has to share those of the first part.
      return Zacne(t, "(-STAd") && !NBT(b) && IstaKoda(d, b) && o[0] == p[0] && o[1] == p[1] && o[3] == p[3] &&
             Z(t, 6) == Z(T(d), 6);
    }
    case 4: {
      if (!Zacne(t, "(-STAr")) return false;
      const T_CRKE c = CrkeOdnosnega(b);
      return Skladni(c.c[0], crke.c[0]) && Skladni(c.c[1], crke.c[1]) && Skladni(c.c[2], crke.c[2]);
    }
    case 5: return Zacne(t, "(-STA") && Z(t, 5) == 'j';
    case 7:
    case 8: return Zacne(t, "(-STA") && Z(t, 5) == 'o';
    case 9: return Zacne(t, "(-STAg") && Z(t, 7) == 'o' && IstaKoda(d, b);
    default: return false;
  }
}

bool ROdvisniStavki::Naslednji(int32_t primer, int32_t d, int32_t q, T_CRKE* crke) const {
  const char* t = T(q);
  switch (primer) {
    case 1: return Zacne(t, "(-STAd") && Z(t, 6) == 'i';
    case 2: {
      if (!Zacne(t, "(-STA") && !Zacne(t, "(-STC")) return false;
      return Zacne(t, "(-STC") || Zacne(T(d), "(-STC") || IstaKoda(d, q, 3);
    }
    case 3: return Zacne(t, "(-STAd") && !NBT(q) && Z(t, 6) == Z(T(d), 6);
    case 4: {
      if (!Samostojen(q) || !Zacne(t, "(-STAr")) return false;
      const char* f = std::strstr(t, "(-PRZ");
      if (f == nullptr) return true;
      const char l1 = Z(f, 6), l2 = Z(f, 5);
      // Letters are adopted only while both are unset. After that the match is exact and, unlike
      // in Skladni, an unset letter is no wildcard: 's','-' does not accept 's','e'.
      if (!Nastavljena(crke->c[0]) && !Nastavljena(crke->c[1])) {
        crke->c[0] = l1;
        crke->c[1] = l2;
        return true;
      }
      return l1 == crke->c[0] && l2 == crke->c[1];
    }
    case 5: return Samostojen(q) && Zacne(t, "(-STA") && Z(t, 5) == 'j';
    case 9: return Zacne(t, "(-STAg") && Z(t, 7) == 'o' && IstaKoda(d, q);
    default: return false;
  }
}

const char* ROdvisniStavki::BesediloVBazenu(const char* t) const {
  if (t == nullptr || a_.besedilaDelov.p == nullptr) return nullptr;
  // The addresses are compared as integers because ordering pointers into unrelated arrays is not
  // defined in C++. The strict k > z also rejects the very start of the pool.
  const uintptr_t k = reinterpret_cast<uintptr_t>(t), z = reinterpret_cast<uintptr_t>(a_.besedilaDelov.p);
  const int64_t n = std::min<int64_t>(a_.uporabljenoBesedilDelov, a_.besedilaDelov.kapaciteta);
  return k > z && k - z < static_cast<uint64_t>(std::max<int64_t>(n, 0)) ? t : nullptr;
}

int64_t ROdvisniStavki::OcenaNaslednjega(int32_t primer, int32_t d, int32_t q, char* oblika) const {
  const T_DEL_POVEDI& Q = Del(q);
  int64_t ocena = Q.Ocena;
  switch (primer) {
    case 1:
    case 9:
      if (!Samostojen(q)) ocena = SestejOceni(ocena, -5000000);
      break;
    case 2:
      if (!Samostojen(q)) ocena = SestejOceni(ocena, -50000000);
      // Gives back the 500,000,000 that Primer takes off a case 2 part beginning with "(-STC", so
      // that deduction weighs only on the constituent without a following part.
      if (Zacne(T(d), "(-STC")) ocena = SestejOceni(ocena, 500000000);
      if (Samostojen(q) && Zacne(T(q), "(-STC") && Vsebuje(T(q), "(-GNE")) ocena = SestejOceni(ocena, 100000000);
      break;
    case 3:
      if (!Samostojen(q)) {
        const char c = Z(T(d), 6);
        ocena = SestejOceni(ocena, (c == 'n' || c == 'c') && Vsebuje(T(q), "[/]") ? -500000000 : -50000000);
      }
      break;
    // Cases 4 and 5 return before the form is chosen, and *oblika keeps the caller's value.
    case 4: return SestejOceni(ocena, 80000000);
    default: return ocena;
  }
  // The form of the reference by the following part's link to this one.
  const char* t = T(q);
  const bool locilo = Vsebuje(t, "(-LOCzv:");
  const bool vez = Vsebuje(t, "(-VEZpv-") || (primer != 9 && Vsebuje(t, "(-VEZpl-"));
  const uint8_t e = Del(d).Stanje.Pricakovanje;
  const bool pricakovan = e == 9 || e == 12;
  *oblika = notacija::LOCILO;
  if (!Samostojen(q)) return ocena;
  // A following part with both the separator and the conjunction is welcome only where
  // Pricakovanje is 9 or 12. Elsewhere it takes the plus form and a deduction: in case 1, without
  // a CakajociNiz, a score of 200,000 drops to 100,000.
  if (locilo && vez) {
    if (pricakovan) return SestejOceni(ocena, 1000);
    *oblika = notacija::LOCILO_PLUS;
    if (Q.Stanje.CakajociNiz != nullptr) return SestejOceni(ocena, -1000000000);
    if (primer != 2) return SestejOceni(ocena, -100000);
    // CakajociNiz2 is searched only after its address is found to lie in the used part of the
    // pool; otherwise the milder deduction applies.
    const char* r = BesediloVBazenu(Q.Stanje.CakajociNiz2);
    return SestejOceni(ocena, r != nullptr && Vsebuje(r, "(-VPR") ? -1000000000 : -10000000);
  }
  if (!locilo && pricakovan) {
    *oblika = notacija::LOCILO_MINUS;
    return SestejOceni(ocena, -100000);
  }
  return ocena;
}

T_CRKE ROdvisniStavki::CrkeOdnosnega(int32_t d) const {
  T_CRKE c;
  const char* t = T(d);
  if (const char* f = std::strstr(t, "(-PRZ")) {
    c.c[0] = Z(f, 6);
    c.c[1] = Z(f, 5);
    return c;
  }
  // Without a PRZ node, the character after "(-STAr" names the role to look for: '2' searches for
  // "(2", and a hit on "(2PR4" takes its letters from Opis3, one on "(2OSB" from Opis1. The first
  // hit that is not DST ends the search, even if it gives no letters.
  const char vloga = Z(t, 6);
  if (vloga == 0) return c;
  const char iskano[3] = {'(', vloga, 0};
  for (const char* f = std::strstr(t, iskano); f != nullptr; f = std::strstr(f + 1, iskano)) {
    if (Zacne(f + 2, "DST")) continue;
    const char* opis = Zacne(f + 2, "OSB") ? Del(d).Stanje.Opis1 : Zacne(f + 2, "PR") ? Del(d).Stanje.Opis3 : nullptr;
    if (opis != nullptr) {
      c.c[0] = opis[0];
      c.c[1] = opis[1];
      c.c[2] = opis[3];
    }
    break;
  }
  return c;
}

void ROdvisniStavki::Primer(int32_t primer, int32_t d) {
  RStanjeS stanje(a_.zalogaStanj);
  RStanjeS kopija(a_.zalogaStanj);
  if (!stanje || !kopija) {
    a_.prekoracitev = 1;
    return;
  }
  T_STANJE_ANALIZE_S* S = stanje.get();
  // Zeroes only the fields that precede Niz; the two texts are emptied through their first
  // character below.
  std::memset(static_cast<void*>(S), 0, offsetof(T_STANJE_ANALIZE_S, Niz));
  S->Niz[0] = 0;
  S->Rep[0] = 0;
  const T_DEL_POVEDI& A = Del(d);
  const char* t = T(d);
  static constexpr uint8_t kStopnje[10] = {0, 100, 102, 101, 20, 101, 24, 103, 104, 105};
  S->Stopnja = kStopnje[primer];
  if (primer == 8 && a_.kodaJezika == KODA_SL) {
    const char* f = std::strstr(t, "SAZe");
    if (f != nullptr && Z(f, 5) == 'm') S->Stopnja = 106;
  }
  if (A.Stanje.Polozaj & 4) S->ZastaviceZakljucka = 4;

  int64_t zacetna = A.Ocena;
  const char* odpiranje = "(-ODVp:(@%d";
  const char* zapiranje = ")";
  int32_t najvec = NAJVEC_ALTERNATIV;
  uint32_t zastavice = 6;
  switch (primer) {
    case 1:
    case 9:
      if (Kretnica(d)) zacetna = SestejOceni(zacetna, 1000);
      zastavice = primer == 1 ? 6 : 4;
      break;
    case 2:
      odpiranje = "(-GOV:(-ODVv:(@%d";
      zapiranje = "))";
      if (Kretnica(d)) zacetna = SestejOceni(zacetna, 1000);
      if (Zacne(t, "(-STC")) zacetna = SestejOceni(zacetna, -500000000);
      break;
    case 3:
      odpiranje = "(-PDOx:(-ODVd:(@%d";
      zapiranje = "))";
      if (Z(t, 6) == 'i') zacetna = SestejOceni(zacetna, -10000000);
      zastavice = 4;
      break;
    case 4:
      odpiranje = "(-ODVr:(@%d";
      zacetna = SestejOceni(zacetna, 80000000);
      najvec = BREZ_OMEJITVE;
      zastavice = 2;
      break;
    case 5:
      odpiranje = "(-PDOg:(-ODVd:(@%d";
      zapiranje = "))";
      zastavice = 4;
      break;
    case 6: {
      const bool locilo = Vsebuje(t, "(-LOCzv:");
      odpiranje = locilo ? "(-PRP:(-ODVd:(@%d" : "(-PRP:(-ODVd-(@%d";
      zapiranje = "))";
      // The three adjustments add up: from a score of 0, a part without "(-LOCzv:" and with 'b' at
      // 8 ends at 1,000,000,000 - 10,000,000 - 1,000,000,000 = -10,000,000.
      zacetna = SestejOceni(zacetna, 1000000000);
      if (!locilo) zacetna = SestejOceni(zacetna, -10000000);
      if (Z(t, 8) == 'b') zacetna = SestejOceni(zacetna, -1000000000);
      zastavice = 4;
      break;
    }
    default:  // 7 and 8
      odpiranje = "(-ODVo:(@%d";
      // Closes the whole constituent at once. In the other cases zapiranje leaves the outermost
      // bracket open for a following part, and the final ")" is added after it.
      zapiranje = "))";
      najvec = BREZ_OMEJITVE;
      break;
  }
  S->Ocena = zacetna;
  T_CRKE crke = primer == 4 ? CrkeOdnosnega(d) : T_CRKE{};

  char b[32];
  std::snprintf(b, sizeof b, odpiranje, d);
  Dodaj(b, S);
  for (int32_t x = d + 1, n = 0; x < do_ && n < najvec; ++x) {
    const T_DEL_POVEDI& X = Del(x);
    // Alternatives must cover exactly the same span, since the constituent is entered in the chart
    // with a single start and end.
    if (X.Zacetek != A.Zacetek || X.Konec != A.Konec || !Alternativa(primer, d, x, crke)) continue;
    std::snprintf(b, sizeof b, ",%d", x);
    Dodaj(b, S);
    a_.deli[x].Obdelan = 1;
    ++n;
  }
  Dodaj(zapiranje, S);

  // The part that follows, for the cases that take one.
  int32_t q = -1;
  // Remembers the length before a following part is appended, so that the shorter variant can be
  // cut back to it.
  const uint64_t rez = S->DolzinaNiza();
  if ((primer <= 5 || primer == 9) && A.Konec >= 0 && A.Konec <= meje::POLOZAJEV) {
    for (const int32_t x : poZacetku_[A.Konec]) {
      // The first acceptable part wins, which is the one with the lowest number, not the one with
      // the best score.
      if (q >= 0) break;
      if (!Samostojen(x) && !Vsebuje(T(x), "(-LOCzv:")) continue;
      // Naslednji works on a copy, so the letters change only once a part is accepted.
      T_CRKE c = crke;
      if (!Naslednji(primer, d, x, &c)) continue;
      q = x;
      crke = c;
    }
  }
  int32_t konec = A.Konec;
  if (q >= 0) {
    char oblika = notacija::LOCILO;
    S->Ocena = SestejOceni(S->Ocena, OcenaNaslednjega(primer, d, q, &oblika));
    const char crka = primer == 2 ? 'v' : primer == 3 || primer == 5 ? 'd' : primer == 4 ? 'r' : 'p';
    if (primer == 4 || primer == 5) oblika = notacija::LOCILO;
    std::snprintf(b, sizeof b, ",(-ODV%c%c(@%d", crka, oblika, q);
    Dodaj(b, S);
    Dodaj("))", S);
    konec = Del(q).Konec;
  }
  if (primer != 7 && primer != 8) Dodaj(")", S);

  // The letters of the constituent's first group.
  const char* opis = A.Stanje.Opis1;
  switch (primer) {
    case 3:
    case 6:
      S->Crke1[0] = opis[0];
      S->Crke1[1] = opis[1];
      S->Crke1[3] = opis[3];
      if (primer == 6) S->Crke1[15] = Z(t, 6);
      break;
    case 4:
      S->Crke1[0] = crke.c[0];
      S->Crke1[1] = crke.c[1];
      S->Crke1[3] = crke.c[2];
      break;
    case 7:
    case 8:
      std::memcpy(S->Crke1, opis, sizeof A.Stanje.Opis1);
      S->Crke1[2] = primer == 7 ? 'i' : 't';
      // Without a '1' at this place, the letters copied from Opis1 are replaced by the fixed 's',
      // 'e' and 't'; the third letter set just above stays.
      if (Z(t, 6) != '1') {
        S->Crke1[0] = 's';
        S->Crke1[1] = 'e';
        S->Crke1[3] = 't';
      }
      break;
    default: break;
  }

  // Taken before S is handed to DodajClen, so the further variants start from this state whatever
  // happens to S there.
  kopija.get()->Kopiraj(S);
  a_.DodajClen(A.Zacetek, konec, S, 0, d, q, -1, 0);
  if (q >= 0) {
    // Once more without the following part, ending at the part's own end.
    T_STANJE_ANALIZE_S* K = kopija.get();
    // For "(-ODVp:(@4)" rez is 11; the text is cut there and the added ")" closes it as
    // "(-ODVp:(@4))".
    K->Dolzina = std::min<uint64_t>(rez, K->DolzinaNiza());
    K->DodajZnak(')', &a_.prekoracitev);
    // Drops the following part's share of the score. In case 4 the bonus goes as well: with both
    // parts at 0 the pair enters at 160,000,000 and this variant at 0.
    K->Ocena = primer == 4 ? A.Ocena : zacetna;
    a_.DodajClen(A.Zacetek, A.Konec, K, 0, d, -1, -1, 0);
  } else if (S->Stopnja == 106) {
    for (const char c : {'d', 'r'}) {
      T_STANJE_ANALIZE_S* K = kopija.get();
      K->Crke1[2] = c;
      S->Kopiraj(K);
      a_.DodajClen(A.Zacetek, konec, S, 0, d, -1, -1, 0);
    }
  }

  // The node of the part's first unit is marked for the chart.
  if (A.PrvaReferenca >= 0 && A.PrvaReferenca < a_.steviloSklicevDelov &&
      A.PrvaReferenca < a_.vozliscaDelov.kapaciteta) {
    // PrvaReferenca indexes vozliscaDelov, whose entry is in turn an index into vozlisca, so both
    // steps are checked against count and capacity.
    const int32_t v = a_.vozliscaDelov[A.PrvaReferenca];
    if (v >= 0 && v < a_.steviloVozlisc && v < a_.vozlisca.kapaciteta) a_.vozlisca[v].Zastavice |= zastavice;
  }
}

}  // namespace

int32_t PrAnaliza1::DodajOdvisneStavke(int32_t prviDel, int32_t doDela) {
  if (PrekiniRazclenitev() || deli.p == nullptr) return 0;
  const int32_t od = std::max(prviDel, 0), doD = std::min(doDela, steviloDelov);
  // Marks left by an earlier call would otherwise keep parts out of case 1.
  for (int32_t d = od; d < doD; ++d) deli[d].Obdelan = 0;
  ROdvisniStavki o(*this, doD);
  for (int32_t d = od; d < doD; ++d) {
    for (int32_t primer = 1; primer <= 9; ++primer)
      if (o.Pogoj(primer, d)) o.Primer(primer, d);
    // Checked after all nine cases of a part, so an interruption never leaves a part with only
    // some of its cases tried.
    if (PrekiniRazclenitev()) break;
  }
  return 0;
}
