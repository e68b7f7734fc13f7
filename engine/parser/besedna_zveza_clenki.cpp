// Determiners (CLN nodes) and particles (CLE nodes) inside phrases: units
// written in front of the head they belong to, which open the phrase or a
// further member of it and leave the kind for the head that follows.
#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

// Flag word.
constexpr uint16_t W_ZAKLJUCENA = 0x0002;  // a noun-like group is complete
constexpr uint16_t W_BREZ_LOCILA = 0x0008;  // the unit's "," follows it instead of preceding it
constexpr uint16_t W_ODVISNA = 0x0010;      // the head asks for a dependent
// Kind of a state that passed over its first node: kept though it holds
// nothing, and continued as kind 0.
constexpr uint8_t VRSTA_PRESKOCENO = 30;

// Closing flags 0x01 with the wrapper flag 0x10 and 0x40.
constexpr uint8_t ZAKLJUCEK_CLEN = ZAKLJUCEK_OVOJ | ZAKLJUCEK_VSTAVI_10;
constexpr uint8_t ZAKLJUCEK_ODPRT = ZAKLJUCEK_OVOJ | ZAKLJUCEK_VSTAVI_40;  // 65

bool ClenSmeVstopiti(PrAnaliza1& a, const T_STANJE_ANALIZE_S& s) {
  const uint8_t f = s.ZastaviceZakljucka, A = s.ZastavicaA, B = s.ZastavicaB;
  const uint16_t w = s.ZastaviceBesede;
  const bool p1 = a.VrniParameterJezika(1) != 0;
  const bool p11 = a.VrniParameterJezika(11) != 0;
  if (f == 0) return true;
  if (f == ZAKLJUCEK_ODPRT && ((A == 0 && B == 0 && (w == 0 || w == 1)) || s.Vrsta == 3)) return true;
  if (f == 1 && (w & W_BREZ_LOCILA) && A == 0 && B == 0) return true;
  if (p11 && (f == 1 || f == 9) && (w & W_ZAKLJUCENA)) return true;
  if (p1 && (f == 1 || f == 9 || f == 17 || f == 25) && (w & W_ODVISNA)) return true;
  if (f != 1 && f != 9) return false;
  if ((A & 0x04) || (B & 0x04)) return false;
  return !((w & 0x0004) && !(w & W_BREZ_LOCILA));
}

bool DelecSmeVstopiti(const T_STANJE_ANALIZE_S& s, char d16) {
  const uint8_t f = s.ZastaviceZakljucka, A = s.ZastavicaA, B = s.ZastavicaB;
  const uint16_t w = s.ZastaviceBesede;
  if (f == 0) return true;
  if ((w & W_ODVISNA) && d16 == 'g') return true;
  if (d16 == 'a' && (f == 1 || f == 9) && B == 0 && ((A == 0 && w == 0x2c) || ((A == 12 || A == 76) && w == 1)))
    return true;
  return (d16 == 'a' || d16 == 'e' || d16 == 'j') && (f == 9 || f == 65 || f == 73) && A == 0 && B == 0 && w == 0;
}

}  // namespace

int32_t PrAnaliza1::VstaviCLN(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];
  const char d16 = CrkaVozlisca(v, 16);
  if (!ClenSmeVstopiti(*this, *s) || (s->ZastavicaA & 0x04)) return 0;
  const bool p11 = VrniParameterJezika(11) != 0;
  if ((s->ZastaviceBesede & W_ODVISNA) && VrniParameterJezika(1) != 0) {
    // The determiner opens a member dependent on the head (a genitive).
    if (!NaloziSkupino(s)) return 0;
    s->Crke1[2] = 'r';
    s->ZastaviceZakljucka = static_cast<uint8_t>((s->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) | ZAKLJUCEK_OVOJ);
    s->ZastavicaA = s->ZastavicaB = 0;
    s->ZastaviceBesede = 0;
  }
  if (!ZdruziSVozliscem(s->Crke1, v)) return 0;
  if (s->Dolzina > 0 && !(s->ZastaviceBesede & W_BREZ_LOCILA) && !DodajCrkoVZvezo(s, ',')) return 0;
  if (s->Vrsta == 3 && d16 == 'n') {
    s->Vrsta = 0;
    s->ZastaviceBesede = static_cast<uint16_t>((s->ZastaviceBesede & ~0x0001) | 0x0200);
  }
  if (s->ZastaviceZakljucka == ZAKLJUCEK_ODPRT && s->ZastaviceBesede == 1) s->ZastaviceBesede = 0;
  if (p11) s->ZastavicaA &= static_cast<uint8_t>(~0x01);
  if (s->ZastaviceZakljucka == ZAKLJUCEK_ODPRT) {
    if (VrstaZvezeMed(*s, 3, 21)) return 0;
  } else {
    OznaciTockoVstavljanja(s);
  }
  const char glava[] = {'(', '-', 'C', 'L', 'N', d16, ':', 0};
  if (!DodajVZvezo(s, glava) || !DodajList(f, s, 0) || !DodajCrkoVZvezo(s, ')')) return 0;
  s->Crke1[15] = d16;
  s->ZastaviceZakljucka |= ZAKLJUCEK_CLEN;
  s->ZastaviceBesede &= static_cast<uint16_t>(~W_ZAKLJUCENA);
  return 1;
}

int32_t PrAnaliza1::VstaviCLE(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];
  const char d16 = CrkaVozlisca(v, 16), d17 = CrkaVozlisca(v, 17), d18 = CrkaVozlisca(v, 18);
  if (d16 == 'b' && s->Dolzina > 0 && !DelecSmeVstopiti(*s, d16)) {
    // A quotation mark inside a phrase, where no particle may stand (after
    // a preposition or a modifier: iz "zanesljivih" virov): passed over
    // without a trace, so that the quoted words parse as if unquoted.
    return 1;
  }
  if (!DelecSmeVstopiti(*s, d16)) return 0;
  if (d16 == 'b') {
    const bool oklepaj = JeBeseda(v.Enota, "!(") || JeBeseda(v.Enota, "!)");
    if (s->Dolzina == 0 && s->ZastaviceZakljucka == 0 && (!oklepaj || (v.Enota > 0 && ImaZivoBranje(v.Enota - 1, "D")))) {
      // A quotation mark before anything of the phrase, or a bracket right
      // after a preposition: passed over as if the phrase began after it,
      // so that a head may follow at once (the object of a preposition: iz
      // »Ljubljane«, iz (Ljubljane)).
      s->Vrsta = VRSTA_PRESKOCENO;
      return 1;
    }
    // A bracket marks the phrase as opened; nothing is written.
    s->ZastaviceZakljucka |= ZAKLJUCEK_ODPRT;
    s->ZastaviceBesede = 1;
    s->ZastavicaA = 1;
    return 1;
  }
  if (!ZdruziSVozliscem(s->Crke1, v)) return 0;
  if (s->Dolzina > 0 && !(s->ZastaviceBesede & W_BREZ_LOCILA) && !DodajCrkoVZvezo(s, ',')) return 0;
  if (!(s->ZastaviceZakljucka & ZAKLJUCEK_VSTAVI_40)) OznaciTockoVstavljanja(s);
  if (!DodajVZvezo(s, (s->ZastaviceBesede & W_ODVISNA) ? "(-CLE;" : "(-CLE:")) return 0;

  if (d17 == 'a') {
    const bool drugi = kodaJezika == KODA_EN || d18 == 'a';
    if (!DodajList(f, s, drugi ? 1 : 2, drugi ? 1 : -1, nullptr, 0, nullptr, &s->Zastavice2)) return 0;
  } else {
    if (!DodajList(f, s, 1, -1, nullptr, 0, nullptr, &s->Zastavice2)) return 0;
    // An adverb-like particle reading ("?ad") is unlikely unless a comma
    // stands before it.
    const TOznakaBesede* b = BranjeElementaVozlisca(v, 0);
    const char* t = b != nullptr ? Oznaka(*b) : nullptr;
    if (oznaka::Crka(t, 1) == 'a' && oznaka::Crka(t, 2) == 'd' && (v.Enota == 0 || !JeBeseda(v.Enota - 1, "!,")))
      s->Ocena -= 85000000;
  }
  if (!DodajCrkoVZvezo(s, ')')) return 0;
  if ((s->ZastaviceBesede & W_BREZ_LOCILA) && !DodajCrkoVZvezo(s, ',')) return 0;
  s->ZastaviceZakljucka |= ZAKLJUCEK_ODPRT;

  const bool poJedru = s->Vrsta == 10;
  switch (d16) {
    case 'c':
      s->ZastaviceBesede = 1;
      s->ZastavicaB = 1;
      if (poJedru) return 0;
      if (d17 == 'a' && d18 == 'a') s->Ocena += 800000000;
      return 1;
    case 'd':
      s->ZastaviceBesede = 1;
      break;
    case 'e':
      // The phrase stays open for its head.
      if (poJedru) return 0;
      if (CrkaVozlisca(v, 4) != '-') s->ZastaviceBesede = 1;
      s->ZastavicaB = 1;
      s->Vrsta = 3;
      s->Ocena += 100;
      return 1;
    case 'g':
      s->ZastaviceBesede = (s->ZastaviceBesede & W_ODVISNA) ? 17 : 1;
      s->ZastavicaA = 1;
      s->ZastavicaB = 1;
      break;
    case 'j':
      if (poJedru) return 0;
      s->ZastaviceBesede = 1;
      s->ZastavicaB = 1;
      s->Vrsta = 21;
      return 1;
    case 'r':
      s->ZastaviceBesede = 1;
      s->ZastavicaA = 1;
      break;
    default:
      s->ZastaviceBesede &= static_cast<uint16_t>(~W_ZAKLJUCENA);
      break;
  }
  // After a head the next node must be a preposition.
  s->Vrsta = poJedru ? 17 : 0;
  return 1;
}
