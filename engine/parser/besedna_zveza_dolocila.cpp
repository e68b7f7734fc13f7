// Dependent phrases after a noun-phrase head (DPR nodes): one to five
// elements, each written as "(-IMP" + its letter + ":(-SAM" + number group
// inside the head's phrase, which the node then closes for a further
// dependent (kind 12).
#include "engine/parser/analiza1.h"

namespace {

// Flag word.
constexpr uint16_t W_BREZ_LOCILA = 0x0008;
constexpr uint16_t W_ODVISNA = 0x0010;  // the head asks for a dependent
constexpr uint16_t W_PO_DEPENDENTU = 0x803;
// Second flag word: a feature of the head's description.
constexpr uint16_t Z2_ZAHTEVA = 0x0040;

constexpr uint8_t VRSTA_KLICA = 18;
constexpr uint8_t VRSTA_PO_JEDRU = 10;

bool Nastavljena(char c) { return c != 0 && c != '-'; }

int64_t Kvadrat(int64_t n) { return n * n; }

}  // namespace

int32_t PrAnaliza1::VstaviDPR(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];
  auto d = [&v](int32_t n) { return CrkaVozlisca(v, n); };
  const char d16 = d(16), d17 = d(17), d22 = d(22), d23 = d(23);
  const uint16_t w = s->ZastaviceBesede;
  // Letter 17: what may attach after the head ('i', 'm', 'o', 'd', 'x').
  const char pripet = s->Crke1[16];

  if (!VrstaZvezeMed(*s, VRSTA_KLICA, VRSTA_PO_JEDRU, 11)) return 0;
  if (s->Vrsta == VRSTA_KLICA && (s->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8)) return 0;
  if (!(w & W_ODVISNA) || (w & W_BREZ_LOCILA) || (s->ZastavicaA & 0x0C) ||
      NizZvezeVsebuje(*s, "(-SFR:(-DSF:(-JED:(-SAZ") || d23 == 'x' || (d16 == 'v' && pripet != 'i'))
    return 0;

  if (d16 == 'm' && pripet == 'm') s->Ocena -= 10;
  if (d16 == 'x' && pripet != 'o') s->Ocena -= 100000;
  if (d16 == 'i' && d17 == 'm') s->Ocena += 10;
  if (d22 != '-' && d22 != pripet) return 0;
  if (d16 == 'm' && d(7) == 'P') s->Ocena -= 1000000;
  if (d16 == 'm' && pripet == 'i') {
    const char* l = s->Crke1;
    if (d(5) == 'd' || l[1] == 'd') s->Ocena -= 100000000;
    else if (l[0] == 'z' && l[1] == 'm' && l[2] == 'r') s->Ocena -= 1000000000;
    else if (d(5) == 'm' || l[1] == 'm') s->Ocena -= 1000000;
  }
  if (s->Zastavice2 & Z2_ZAHTEVA) {
    if (kodaJezika == KODA_EN) {
      if (d16 == 'i') s->Ocena += d17 == 'm' ? 30000100 : 30000000;
      if (d16 == 'm') s->Ocena += 30000100;
    } else {
      if (d16 == 'i') s->Ocena += d17 == 'm' ? 100 : 50;
      if (d16 == 'm') s->Ocena += 200;
    }
  }

  // The letters the dependent agrees with: the head's, or those kept while
  // a coordination is open. A gender mismatch of an 'x' dependent is
  // overridden by the node's gender at a cost.
  char* cilj = s->Crke1;
  auto spolX = [&](int64_t kazen) {
    if (d16 == 'x' && Nastavljena(s->Crke1[0]) && Nastavljena(d(4)) && s->Crke1[0] != d(4)) {
      s->Crke1[0] = d(4);
      s->Ocena -= kazen;
    }
  };
  if (w & 0x0060) spolX(50000);
  else if (s->ShranjeneCrke[0] == 0 || s->SteviloClanov != 0) spolX(10000);
  else cilj = s->ShranjeneCrke;
  if (!ZdruziSVozliscem(cilj, v) || pripet == 'd') return 0;

  UravnovesiNa(s, (s->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) ? 3 : 2);
  const int32_t elementov = v.SteviloElementov;
  if (elementov < 1 || elementov > T_VOZLISCE_ANALIZE::ELEMENTOV) return 0;
  if (kodaJezika == KODA_DE) s->Ocena += Kvadrat(elementov) * 300000;
  if (kodaJezika == KODA_SL) s->Ocena += Kvadrat(elementov) * 50000;
  if (d16 == 'm' && d17 == 'i') s->Ocena -= 1000;
  if (s->Vrsta == VRSTA_KLICA) s->Ocena -= 2500000;
  if (NizZvezeVsebuje(*s, "(-DOLn")) s->Ocena -= 1;

  const char stevilo = d22 == 'o' && d23 == 'c' ? 'e' : d(9);
  for (int32_t i = 0; i < elementov; ++i) {
    const char crka = d(16 + i);
    if (crka == '-') continue;
    if (crka == 'y') s->Ocena -= 500000;
    if (crka == 'n') s->Ocena += 2500000;
    const char glava[] = {'(', '-', 'I', 'M', 'P', crka, ':', '(', '-', 'S', 'A', 'M', stevilo, ':', 0};
    if ((s->Dolzina > 0 && !DodajCrkoVZvezo(s, ',')) || !DodajVZvezo(s, glava) || !DodajList(f, s, 1, i) ||
        !DodajVZvezo(s, "))"))
      return 0;
  }
  if (!DodajVZvezo(s, "))")) return 0;
  s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev - 2);

  if (d23 == 'a') s->Ocena -= 100000;
  if (d23 == 'b') {
    if (pripet == 'i' || pripet == 'm') return 0;
    s->Ocena -= 1000000;
  }
  if (d23 == 'c') s->Ocena -= 10000000;
  s->ZastavicaB = 1;
  s->ZastaviceBesede = W_PO_DEPENDENTU;
  s->ZastavicaA = 1;
  s->Vrsta = 12;
  return 1;
}
