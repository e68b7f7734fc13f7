// The phrase builder's rules for clause-like groups: a continuation after a
// comma, a phrase or clause group after a conjunction, and joined clause
// constituents.
#include <cstring>

#include "engine/parser/notacija.h"
#include "engine/parser/zgradi_zveze.h"

using namespace zgradi_zveze;

namespace {

// Characters of a clause-like constituent's head "(-PDOx:" or "(-XLE" ...
// that are cut when its body joins another group.
constexpr int32_t kGlavaPDO = 7;
constexpr int32_t kGlavaSFR = 6;  // "(-SFR:"
// The prefix has 13 characters, so positions 15 and 21 lie beyond what a prefix match proves and
// need their own length check.
constexpr char kPredikatnaPovezava[] = "(-PDOc:(-XLEa";
// Positions in two such strings: the letter compared and the three letters
// taken over.
constexpr size_t kPrimerjanaCrka = 15;
constexpr size_t kPrevzeteCrke = 21;

}  // namespace

// Joins a clause-like member to the clause before it when a comma stands at the member's end
// index, or when CLEN_ZASTAVICA_4 is set instead. The index is checked against the word count
// before the word is looked up.
void T_GRADNJA_ZVEZE::NadaljevanjeZVejico() {
  if (!StavcnaStopnja(k.Stopnja) || !JeV(k.Razred, {0, 1, 5, 7, 8}) || !StavcnaStopnja(S->Stopnja)) return;
  const int32_t konec = k.Konec;
  if (konec < 0 || konec >= a.steviloBesed || a.Beseda(konec) < 0) return;
  if (!a.JeBeseda(konec, "!,") && !ImaOznako(CLEN_ZASTAVICA_4)) return;
  const int32_t m = CrkaStavka();
  if (m < 0 || ((S->Lastnosti | k.Lastnosti) & 0x02)) return;
  Kopiraj();
  K->Crke1[CRKA_STAVKA] = static_cast<char>(m);
  PopraviPDO(static_cast<char>(m));
  // The member's own 7-character head is cut, so its body falls directly into the copy's group.
  // The head's opening bracket goes with it.
  if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !DodajNizClena(kGlavaPDO) || !Zapri(k.OdprtihOklepajev)) return;
  K->OdprtihOklepajev = 0;
  // The 0x02 mark keeps this rule from joining the result again, on either side.
  K->Lastnosti |= k.Lastnosti | 0x02;
  if (ImaOznako(CLEN_ZASTAVICA_4)) K->Ocena += 550000000;
  RazredLOC(NizClena());
  K->Vrsta = 0;
  Shrani(k.Raven + 1);
}

// Works only on a blocked state, which most phrase rules refuse. Stage 0 takes the phrase path
// (kind 22) and stages from 200 the clause path (kind 24); a stage between them, such as 24, is
// refused. The result is continued, not stored.
void T_GRADNJA_ZVEZE::SkupinaZaVeznikom() {
  if (!JeV(k.Razred, {0, 1, 5}) || (S->ZastaviceZakljucka & ZAKLJUCEK_VSTAVI_10) || S->Blokada == 0) return;
  const char* niz = NizClena();
  const bool vstavi = (S->ZastaviceZakljucka & ZAKLJUCEK_VSTAVI_40) != 0;
  const uint16_t kw = k.ZastaviceBesede;
  auto dodajCelega = [&]() {
    return (K->Dolzina == 0 || DodajZnak(notacija::LOCILO_SOROJENCEV)) && DodajNizClena();
  };
  if (k.Stopnja == 0) {
    if (!(kw & 0x0002) || (k.ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) || (S->ZastaviceBesede & 0x0001)) return;
    Kopiraj();
    // The new "(-SFR:" replaces the member's own head, whose six characters are skipped; the
    // member's text must therefore be at least that long.
    if (!vstavi ? !dodajCelega()
                : (!Vstavi("(-SFR:") || !DodajZnak(notacija::LOCILO_SOROJENCEV) || !DodajNizClena(kGlavaSFR)))
      return;
    K->Oznaka = k.Oznaka;
    K->ZastaviceBesede |= kw | 0x0002;
    std::memcpy(K->Crke1, Crke(), CRK_UJEMANJA);
    K->SteviloClanov = 0;
    K->ZastaviceZakljucka |= ZAKLJUCEK_OVOJ;
    K->ZastaviceBesede |= 0x0004;
    K->Vrsta = 22;
  } else if (k.Stopnja >= 200) {
    Kopiraj();
    if (!vstavi) {
      if (!dodajCelega()) return;
    } else {
      // The clause letter names the wrapper; a letter 0 would end the
      // string, so it is written as '-'.
      char ovoj[] = "(-PDOx:";
      ovoj[5] = k.Crke1[CRKA_STAVKA] != 0 ? k.Crke1[CRKA_STAVKA] : '-';
      if (!Vstavi(ovoj) || !DodajZnak(notacija::LOCILO_SOROJENCEV) ||
          !DodajNizClena(ZacneZ(niz, "(-PDO") ? kGlavaPDO : kGlavaSFR))
        return;
    }
    K->Oznaka = k.Oznaka;
    K->ZastaviceZakljucka = 0;
    // Bit 0x0001 makes NadaljnjeDolocilo, DopolniloClena and the phrase path above refuse this
    // state, so no plain phrase is added to it by them.
    K->ZastaviceBesede = 0x0001;
    K->ZastavicaA = K->ZastavicaB = 1;
    K->Stopnja = k.Stopnja;
    std::memcpy(K->Crke1, k.Crke1, sizeof K->Crke1);
    K->SteviloClanov = 0;
    K->Vrsta = 24;
  } else {
    return;
  }
  if (!VrniZaklepaje()) return;
  K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + 2);
  RazredClenPrvi();
  K->Lastnosti |= k.Lastnosti;
  Nadaljuj();
}

// Joins two clause constituents into one group under a common clause letter. CrkaStavka returns a
// negative value when there is none, and the join is then refused.
void T_GRADNJA_ZVEZE::ZdruzeniClenI() {
  if (!StavcnaStopnja(k.Stopnja) || !JeV(k.Razred, {0, 1, 5, 7, 8}) || S->Blokada != 0 ||
      !StavcnaStopnja(S->Stopnja))
    return;
  const int32_t m = CrkaStavka();
  if (m < 0) return;
  Kopiraj();
  K->Crke1[CRKA_STAVKA] = static_cast<char>(m);
  PopraviPDO(static_cast<char>(m));

  // Mark w: the copy's last group is a "LOC" placeholder that the joined
  // constituent fills; its letter becomes 'w'.
  bool w = false;
  if ((k.Stopnja == 200 || k.Stopnja <= 9) && S->Stopnja != 200 && (S->ZastavicaB & 0x20)) {
    char* t = NizKopije();
    char* z = std::strrchr(t, notacija::ODPRI);
    // The last opening bracket marks the last group. The test for a nonzero z[5] keeps the 'w'
    // from overwriting the string's terminator.
    if (z != nullptr && JeNa(z, notacija::POLOZAJ_KATEGORIJE, notacija::kat::LOC) && z[5] != 0) {
      z[5] = 'w';
      w = true;
    }
  }
  const char* niz = NizClena();
  if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !DodajNizClena(kGlavaPDO) || !Zapri(k.OdprtihOklepajev)) return;
  K->OdprtihOklepajev = 0;
  if (!w) {
    const bool sA = (S->ZastavicaB & 0x20) != 0, cB = (k.ZastavicaB & 0x10) != 0, cD = (k.ZastavicaB & 0x20) != 0;
    // A member with 0x20 but not 0x10 gains 60000000, and one with neither loses 80000000. A
    // member with 0x10 skips both and can still earn the bonus for two stages of 202.
    if (sA && !cB && cD) K->Ocena += 60000000;
    else if (sA && !cB) K->Ocena -= 80000000;
    else if (k.Stopnja == 202 && S->Stopnja == 202) K->Ocena += 40000000;
  }
  const char* s = NizStanja();
  if (k.Stopnja == 200 && S->Stopnja == 200 && ZacneZ(s, kPredikatnaPovezava) && ZacneZ(niz, kPredikatnaPovezava)) {
    K->Ocena += 100000000;
    // Letters 21 to 23 are read and overwritten, so all three strings need at least 24 characters.
    const size_t konec = kPrevzeteCrke + 3;
    if (std::strlen(s) >= konec && std::strlen(niz) >= konec && K->DolzinaNiza() >= konec &&
        s[kPrimerjanaCrka] == niz[kPrimerjanaCrka] && s[kPrevzeteCrke] == '-' && niz[kPrevzeteCrke] != '-') {
      std::memcpy(K->Niz + kPrevzeteCrke, niz + kPrevzeteCrke, 3);
      // The first letter taken over is raised to a capital, 'm' to 'M' for instance, while the
      // other two stay as they are. With the bonus above, the score rises by 300000000 in all.
      char& c = K->Niz[kPrevzeteCrke];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      K->Ocena += 200000000;
    }
  }
  RazredClena8();
  // Set after RazredClena8 so that class 5 stands for a filled placeholder.
  if (w) K->Razred = 5;
  if (k.ZastavicaB & 0x40) K->Ocena -= 80000000;
  K->Vrsta = 20;
  K->Lastnosti |= k.Lastnosti;
  Shrani(0);
}
