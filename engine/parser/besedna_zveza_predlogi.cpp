// Prepositions (PRE nodes) and the predicative groups that begin like them
// (PRD, PRP).
//
// A preposition opens a prepositional group "(-PZV:(-PRE:" whose object the
// following nodes give (rule P1); after a head that asks for a dependent it
// opens the group as a further member (rule P2); a preposition with d17 'z'
// is put in front of everything built so far (rule P3).
#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"

namespace {

// Flag word.
constexpr uint16_t W_ZAKLJUCENA = 0x0002;     // a noun-like group is complete
constexpr uint16_t W_ODVISNA = 0x0010;        // the head asks for a dependent
constexpr uint16_t W_OPIS_X = 0x0400;         // the object reading has an 'X' description
// Kinds.
constexpr uint8_t VRSTA_PREDLOG = 7;
constexpr uint8_t VRSTA_ODVISNA_ZVEZA = 12;

// Description ids of the reading of the node's last element and how many of
// them have a class letter that `stej` accepts. A literal element has no
// reading and so no ids.
struct T_IDJI_RAZREDA {
  int32_t vseh = 0;
  int32_t steto = 0;
};
template <class F>
T_IDJI_RAZREDA PrestejIdje(const PrAnaliza1& a, const T_VOZLISCE_ANALIZE& v, F stej) {
  T_IDJI_RAZREDA r;
  const TOznakaBesede* b = a.BranjeElementaVozlisca(v, v.SteviloElementov - 1);
  if (b == nullptr) return r;
  for (uint64_t i = 0;; ++i) {
    const int32_t id = b->VrniId(i);
    if (id == 0) break;
    ++r.vseh;
    char razred = '-';
    if (a.zbirka != nullptr) a.zbirka->VrniLastnostiOpisa(id, nullptr, nullptr, &razred, nullptr, nullptr, nullptr);
    if (stej(razred)) ++r.steto;
  }
  return r;
}

}  // namespace

int32_t PrAnaliza1::VstaviPRD(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];
  const char d16 = CrkaVozlisca(v, 16);
  if (s->ZastaviceZakljucka != 0 || !ZdruziSVozliscem(s->Crke1, v)) return 0;
  if (PrestejIdje(*this, v, [d16](char r) { return r == d16; }).steto == 0) return 0;
  if (!DodajVZvezo(s, "(-PRP:(-PZV:(-PRE:") || !DodajList(f, s, 1, -1, nullptr, d16 == 'q' ? 3 : 2) ||
      !DodajCrkoVZvezo(s, ')'))
    return 0;
  s->Crke1[15] = d16;
  s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
  s->Vrsta = 34;
  return 1;
}

int32_t PrAnaliza1::VstaviPRP(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];
  const char d16 = CrkaVozlisca(v, 16);
  if (s->ZastaviceZakljucka != 0 || !ZdruziSVozliscem(s->Crke1, v)) return 0;
  const char glava[] = {'(', '-', 'P', 'R', 'P', ':', '(', '-', 'V', 'E', 'Z', 'r', d16, '-', ':', 0};
  if (!DodajVZvezo(s, glava) || !DodajList(f, s, 1) || !DodajCrkoVZvezo(s, ')')) return 0;
  s->Crke1[15] = d16;
  ++s->OdprtihOklepajev;
  s->Vrsta = 35;
  return 1;
}

int32_t PrAnaliza1::VstaviPRE(int32_t f, T_STANJE_ANALIZE_S* s) {
  T_VOZLISCE_ANALIZE& v = vozlisca[f];
  const char d16 = CrkaVozlisca(v, 16);
  const bool predVsem = CrkaVozlisca(v, 17) == 'z';
  const uint16_t w = s->ZastaviceBesede;
  const uint8_t zakljucek = s->ZastaviceZakljucka;

  if (predVsem) {
    // Rule P3: "(-PZV:(-PRE:" + leaf + ")," in front of the whole string.
    if (!VrstaZvezeMed(*s, 10, 11, 12, 33) || d16 != '-' || !(w & W_ZAKLJUCENA) ||
        (zakljucek & ZAKLJUCEK_RAZRED_8) || !ZdruziSVozliscem(s->Crke1, v))
      return 0;
    const uint64_t staro = s->Dolzina;
    if (!DodajVZvezo(s, "(-PZV:(-PRE:") || !DodajList(f, s, 1) || !DodajVZvezo(s, "),")) return 0;
    // The group is written at the end, then rotated to the front. Its leaf
    // counts twice: once as written after the old text and once more as the
    // leaf at the front of the string (the writer sees only the text before
    // it there).
    char spredaj[T_STANJE_ANALIZE_S::NIZ + 1];
    constexpr char kGlava[] = "(-PZV:(-PRE:";
    std::memcpy(spredaj, kGlava, sizeof kGlava);
    char* polozaj = spredaj + sizeof kGlava - 1;
    int64_t ocena = s->Ocena;
    if (ZapisiOznakoBesede(&v, spredaj, sizeof spredaj, &polozaj, &ocena, 1, -1, nullptr, 0, nullptr, nullptr) != 0)
      return 0;
    s->Ocena = ocena;
    std::rotate(s->Niz, s->Niz + staro, s->Niz + s->Dolzina);
    ++s->OdprtihOklepajev;
    if (w & 0x0200) s->Ocena += 100000;
    s->ZastaviceZakljucka |= 9;
    s->ZastavicaB |= 1;
    s->ZastaviceBesede |= 3;
    s->ZastavicaA |= 1;
    s->Vrsta = 25;
    return 1;
  }

  if (!(w & W_ODVISNA) && s->Vrsta != VRSTA_ODVISNA_ZVEZA) {
    // Rule P1: the preposition opens the phrase.
    const uint8_t a = s->ZastavicaA, b = s->ZastavicaB;
    if (zakljucek != 0 &&
        !(zakljucek == 65 && d16 == '-' && ((a == 0 && b == 0 && w == 0) || (a == 1 && b <= 1 && w == 1))))
      return 0;
    if (d16 == '-') {
      if ((zakljucek & ZAKLJUCEK_VSTAVI_40) && s->Dolzina > 0) {
        // The wrapper that was due goes round everything built so far.
        if (VrstaZvezeMed(*s, 3, 21) || !Predpni(s, "(-PZV:") || !DodajVZvezo(s, ",(-PRE:")) return 0;
        s->ZastavicaA = s->ZastavicaB = 0;
        s->ZastaviceBesede = 0;
      } else if (!DodajVZvezo(s, "(-PZV:(-PRE:")) {
        return 0;
      }
    } else {
      // A preposition that opens a marked group: its code 1 to 6.
      s->Razred = 2;
      if (d16 < 'a' || d16 > 'f') return 0;
      s->KodaClena = static_cast<uint8_t>(d16 - 'a' + 1);
      if (d16 <= 'c') s->Razred = 3;
      if (!DodajVZvezo(s, "(+PZV:(*PRE:")) return 0;
    }
    if (s->ZastaviceBesede == 1) s->ZastaviceBesede = 0;
    if (s->ZastavicaA == 1) s->ZastavicaA = 0;
    s->ZastaviceZakljucka = static_cast<uint8_t>((s->ZastaviceZakljucka & ~ZAKLJUCEK_VSTAVI_40) | 9);
    // The case of the preposition's own reading does not bind its object:
    // the node keeps '-' for every later hypothesis.
    if (CrkaVozlisca(v, 6) == 'i') v.Opis[5] = '-';
    if (!ZdruziSVozliscem(s->Crke1, v) || !DodajList(f, s, 1) || !DodajCrkoVZvezo(s, ')')) return 0;
    s->OdprtihOklepajev = 1;
    s->Vrsta = VRSTA_PREDLOG;
    return 1;
  }

  // Rule P2: the preposition opens a dependent group after the head.
  if (!VrstaZvezeMed(*s, 10, 11, 12, 17) || (zakljucek & ZAKLJUCEK_RAZRED_4) || (d16 != '-' && d16 != 'z')) return 0;
  const char crka17 = s->Crke1[16];
  if (crka17 != 0 && crka17 != '-' && crka17 != 'o') s->Ocena -= 10000000;
  if (s->Vrsta == VRSTA_ODVISNA_ZVEZA) s->Ocena -= 10000000;
  if (s->SteviloClanov >= 128) return 0;
  // The mask has a bit for each of the first 16 members only.
  if (d16 != 'z' && s->SteviloClanov < 16) s->MaskaClanov |= static_cast<uint16_t>(1u << s->SteviloClanov);
  if (!NaloziSkupino(s)) return 0;
  s->ZastaviceZakljucka = static_cast<uint8_t>((zakljucek & ZAKLJUCEK_RAZRED_8) | ZAKLJUCEK_OVOJ);
  s->ZastaviceBesede &= 0x780;
  s->ZastavicaA = s->ZastavicaB = 0;
  if (!ZdruziSVozliscem(s->Crke1, v)) return 0;

  if (d16 == 'z') {
    if (VrstaZvezeMed(*s, 11, 12) || NizZvezeVsebuje(*s, "(-SAZ") || !DodajCrkoVZvezo(s, ',')) return 0;
    OznaciTockoVstavljanja(s);
    if (!DodajVZvezo(s, "(-ZBR:") || !DodajList(f, s, 0) || !DodajCrkoVZvezo(s, ')')) return 0;
    if (kodaJezika == KODA_DE || kodaJezika == KODA_EN || kodaJezika == KODA_FR) s->Ocena += 1500000;
    s->Vrsta = 28;
    return 1;
  }

  // The object's descriptions of class 'x' or 'X' are written with the
  // preposition; an 'X' one marks the group. A Slovenian dual group
  // without a number in it does not take an 'X' description.
  const bool brezX = kodaJezika == KODA_SL && s->Crke2[1] == 'd' && !NizZvezeVsebuje(*s, "STV");
  bool opisX = false;
  const T_IDJI_RAZREDA idji = PrestejIdje(*this, v, [&](char r) {
    if (r == 'x') return true;
    if (r != 'X' || brezX) return false;
    opisX = true;
    return true;
  });
  if (opisX) s->ZastaviceBesede |= W_OPIS_X;
  if (idji.vseh > 0 && idji.steto == 0) s->Ocena -= 1000000;
  if (s->Vrsta == VRSTA_ODVISNA_ZVEZA && (s->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8)) UravnovesiNa(s, 3);
  UravnovesiNa(s, 2);
  if (!DodajVZvezo(s, ",(-PZV:(-PRE:") || !DodajList(f, s, 1, -1, nullptr, idji.steto > 0 ? 1 : 0) ||
      !DodajCrkoVZvezo(s, ')'))
    return 0;
  ++s->OdprtihOklepajev;
  s->Vrsta = VRSTA_PREDLOG;
  return 1;
}
