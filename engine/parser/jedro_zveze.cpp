// Noun-phrase heads (JED nodes): a head either opens a noun phrase
// ("(-SFR:(-DSF:" and a head group) or, when the state asks for a dependent
// noun (flag word 0x0010), adds a genitive-like dependent phrase to the one
// already built. Afterwards the tail sets the agreement letters, merges
// them with a pending coordinated member's and sets the kind that tells the
// phrase automaton what may follow.
//
// The head groups themselves (by d16) are in jedro_zveze_glave.cpp.
#include <cctype>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/oznaka.h"

namespace {

bool Med(char c, const char* crke) { return PrAnaliza1::CrkaMed(c, crke); }
// Flag word 0x0004 (a head group is written) without 0x0008 (a
// coordination waits for its next member): the phrase has its head.
bool ImaJedro(uint16_t w) { return (w & 0x0004) && !(w & 0x0008); }

// Offset after the ")" that closes the group opening at `od`, -1 when the
// used string ends first.
int64_t KonecSkupine(const char* t, int64_t od, int64_t n) {
  int64_t globina = 0;
  for (int64_t i = od; i < n; ++i) {
    if (t[i] == notacija::ODPRI) ++globina;
    else if (t[i] == notacija::ZAPRI && --globina == 0) return i + 1;
  }
  return -1;
}

// A "PFR" group at i whose tenth character is not 'o'.
bool JeNavadenPFR(const char* t, int64_t i, int64_t n) {
  return i + 9 < n && notacija::JeKategorija(t + i, notacija::kat::PFR) && t[i + 9] != 'o';
}

}  // namespace

// --- rule G: a dependent noun after a head that asks for one ---

namespace {

// Languages with parameter 17: the dependent goes into the phrase's last
// DSF group (or a new one after its determiner and modifiers), and the
// phrase closes after it.
int32_t OdvisniZVgnezdenjem(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = a.vozlisca[f];
  auto d = [&](int32_t n) { return PrAnaliza1::CrkaVozlisca(v, n); };
  if (Med(d(16), "lqrekoz") || !PrAnaliza1::DopuscaOdvisno(s->Crke1[16])) return 0;
  const int32_t odprtih = (s->ZastaviceZakljucka & 0x08) ? 3 : 2;
  if (d(19) != 'o' || (s->ZastaviceBesede & 0x0008) || s->OdprtihOklepajev != odprtih || s->SteviloClanov != 0)
    return 0;
  std::memcpy(s->Crke2, s->Crke1, 12);
  s->SteviloClanov = 129;
  std::memset(s->Crke1, 0, sizeof s->Crke1);
  if (!PrAnaliza1::ZdruziSVozliscem(s->Crke1, v)) return 0;
  for (int32_t i = 0; i < 2 && i < s->OdprtihOklepajev; ++i)
    if (!a.DodajCrkoVZvezo(s, ')')) return 0;
  s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev - 2);
  if (s->Dolzina + 20 > static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ)) return 0;

  // The last "DSF" head (from six characters before the end) that is not
  // the noun phrase of an "SVP" group.
  const char* t = s->ZakljucenNiz();
  const int64_t n = static_cast<int64_t>(s->DolzinaNiza());
  int64_t p = n - 6;
  for (; p >= 0; --p)
    if (notacija::JeKategorija(t + p, notacija::kat::DSF) &&
        !(p >= 13 && notacija::JeKategorija(t + p - 13, notacija::kat::SVP)))
      break;
  if (p < 0) return 0;
  notacija::T_PREBRANO_VOZLISCE glava;
  const int32_t x = notacija::PreberiGlavo(t + p, static_cast<int32_t>(n - p), &glava);
  if (x < 0) return 0;
  const int64_t skupina = p + x;
  int64_t mesto = -1;
  if (notacija::JeKategorija(t + skupina, notacija::kat::CLN)) {
    mesto = KonecSkupine(t, skupina, n);
    if (mesto < 0) return 0;
    const int64_t naslednja = mesto < n && t[mesto] == notacija::LOCILO_SOROJENCEV ? mesto + 1 : mesto;
    if (JeNavadenPFR(t, naslednja, n)) mesto = KonecSkupine(t, naslednja, n);
    if (mesto < 0) return 0;
  } else if (JeNavadenPFR(t, skupina, n)) {
    mesto = KonecSkupine(t, skupina, n);
    if (mesto < 0) return 0;
  }
  const bool vstavljen = mesto >= 0 ? a.VstaviNaTocko(s, static_cast<uint64_t>(mesto), "(-SFR:(-DSF:")
                                    : a.VstaviNaTocko(s, static_cast<uint64_t>(p), "(-DSF:(-SFR:");
  const char sam[] = {d(9), ':', 0};
  if (!vstavljen || !a.DodajVZvezo(s, ",(-JED:(-SAM") || !a.DodajVZvezo(s, sam) || !a.DodajList(f, s, 1) ||
      !a.DodajVZvezo(s, "))"))
    return 0;
  s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
  s->Ocena -= 9000000;
  s->Vrsta = 11;
  return 1;
}

// Slovenian: the dependent noun opens a phrase of its own in the genitive
// slot of the current group, which is stacked.
int32_t OdvisniSamostalnik(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = a.vozlisca[f];
  auto d = [&](int32_t n) { return PrAnaliza1::CrkaVozlisca(v, n); };
  const char l17 = s->Crke1[16];
  if (Med(d(16), "lqr") || !(PrAnaliza1::DopuscaOdvisno(l17) || l17 == 'q')) return 0;
  if (d(16) == 'o' && (oznaka::Crka(a.OznakaElementaVozlisca(v, 0), 8) == 'd' || a.kodaJezika == KODA_DE)) return 0;
  if (l17 == 'q') s->Ocena -= 10000000;
  if (!a.NaloziSkupino(s)) return 0;
  s->Crke1[2] = 'r';
  if (!PrAnaliza1::ZdruziSVozliscem(s->Crke1, v)) return 0;
  const bool zaimek = a.kodaJezika == KODA_SL && Med(d(16), "ekz");
  const char sam[] = {d(9), ':', 0};
  if (!a.DodajVZvezo(s, zaimek ? ",(-SFR:(-DSF:(-JED:(-SAZ" : ",(-SFR:(-DSF:(-JED:(-SAM") || !a.DodajVZvezo(s, sam) ||
      !a.DodajList(f, s, 1) || !a.DodajVZvezo(s, "))"))
    return 0;
  s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
  if (d(16) == 'k') s->Ocena -= 10000000;
  return 1;
}

// --- rule H: the phrase opening ---

// Whether word p begins with "ob" in either case.
bool ZacneZOb(PrAnaliza1& a, int32_t p) {
  if (a.DolzinaBesede(p) < 2) return false;
  const char* t = a.BesediloBesede(p);
  return std::tolower(static_cast<unsigned char>(t[0])) == 'o' && std::tolower(static_cast<unsigned char>(t[1])) == 'b';
}

// Occurrences of "(-DPF" in the string from its second character.
int32_t SteviloDPF(const T_STANJE_ANALIZE_S& s) {
  const int64_t n = static_cast<int64_t>(s.DolzinaNiza());
  int32_t k = 0;
  for (int64_t i = 1; i + 5 <= n; ++i)
    if (std::memcmp(s.Niz + i, "(-DPF", 5) == 0) ++k;
  return k;
}

bool OdpriSamostalniskoZvezo(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = a.vozlisca[f];
  auto d = [&](int32_t n) { return PrAnaliza1::CrkaVozlisca(v, n); };
  const char d16 = d(16);
  const uint16_t w = s->ZastaviceBesede;
  const uint8_t za = s->ZastavicaA, zb = s->ZastavicaB, zak = s->ZastaviceZakljucka;
  const bool odprtPredlog = (za & 0x04) || (zb & 0x04);

  if (Med(d16, "elmoz") && (ImaJedro(w) || odprtPredlog)) return false;
  if (d16 == 'k' && (ImaJedro(w) || (zb & 0x04) || ((za & 0x04) && s->Crke1[17] != 'c' && s->Crke1[13] != 'k')))
    return false;
  if (d16 == 'e') {
    s->Razred = 1;
    s->Lastnosti |= 0x08;
  }
  if ((w & 0x0008) && Med(d16, "ekz")) return false;
  if ((za & 0x20) && d16 == 's' && Med(d(19), "im")) return false;
  if (!Med(d(17), "-sv")) return false;
  s->Crke1[16] = d(19);

  // Several openings give +1000 to a nominative head after a closing
  // wrapper of class 8.
  auto imenovalnik = [&] {
    if ((zak & 0x08) && d(6) == 'i') s->Ocena += 1000;
  };
  if (!(zak & 0x01)) {
    if (!a.DodajVZvezo(s, notacija::kOvojSamostalniski)) return false;
    s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
  } else if (w & 0x0004) {
    if (!(w & 0x0008)) return false;
    if (odprtPredlog) {
      if (!a.DodajCrkoVZvezo(s, ')')) return false;
      s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev - 1);
    }
    if ((odprtPredlog || (zak & 0x10)) && !a.DodajCrkoVZvezo(s, ',')) return false;
  } else if (odprtPredlog) {
    imenovalnik();
    if (s->Crke1[13] == 's' || ((zak & 0x40) && s->TockaVstavljanja != 0)) return false;
    if ((za & 0x04) && a.kodaJezika == KODA_SL) {
      s->Ocena += 800000;
      if (PrAnaliza1::NizZvezeVsebuje(*s, "(-PZAco") && s->Crke1[1] == 'd' &&
          !PrAnaliza1::NizZvezeVsebuje(*s, "(-PRV") && v.Enota > 0 && ZacneZOb(a, v.Enota - 1))
        s->Ocena += 100000000;
    }
    if (!a.VstaviNaTocko(s, s->TockaVstavljanja, notacija::kOvojSamostalniski) || !a.DodajCrkoVZvezo(s, ')'))
      return false;
    s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 1);
    if (!a.DodajCrkoVZvezo(s, ',')) return false;
    // A plural head inside a prepositional phrase after a conjunction: the
    // number variant the leaf writer is to give.
    if ((za & 0x04) && d(5) == 'e' && (za & 0x40) && Med(d(6), "i-"))
      s->Zastavice2 |= SteviloDPF(*s) == 2 ? 0x0008 : 0x0010;
  } else if (zak & (0x10 | 0x40)) {
    imenovalnik();
    if (d16 == 'o' && (zak & 0x10)) return false;
    if (!a.VstaviNaTocko(s, s->TockaVstavljanja, notacija::kOvojSamostalniski)) return false;
    s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
    if (!a.DodajCrkoVZvezo(s, ',')) return false;
  } else {
    imenovalnik();
    if (!a.DodajCrkoVZvezo(s, ',') || !a.DodajVZvezo(s, notacija::kOvojSamostalniski)) return false;
    s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
  }
  return true;
}

// --- rule T: the tail ---

// Number and gender of a coordination: the saved letters hold the members
// before this one. False refuses (a Slovenian numeral member of another
// gender after a disjunctive conjunction).
bool ZdruziPriredje(PrAnaliza1& a, const T_VOZLISCE_ANALIZE& v, T_STANJE_ANALIZE_S* s) {
  char* l = s->Crke1;
  char* shranjene = s->ShranjeneCrke;
  s->ZastaviceBesede &= ~0x0008;
  const char s12 = shranjene[11];
  shranjene[11] = 0;
  char clan[12];
  std::memcpy(clan, l, 12);
  const int32_t jezik = a.kodaJezika;
  const bool priredno = s12 != 'a';
  auto oseba_in_stevilo2 = [&] {
    if (shranjene[3] == 'p') l[3] = 'p';
    else if (shranjene[3] == 'd' && l[3] != 'p') l[3] = 'd';
    l[5] = l[5] == 'e' && shranjene[5] == 'e' ? 'd' : 'm';
  };
  if (jezik == KODA_SL || (jezik == KODA_DE && priredno)) {
    if (jezik == KODA_SL && PrAnaliza1::CrkaVozlisca(v, 16) == 'g' && !priredno && l[0] != shranjene[0]) return false;
    l[1] = jezik == KODA_SL && l[1] == 'e' && shranjene[1] == 'e' ? 'd' : 'm';
    if (l[0] != shranjene[0]) l[0] = 'm';
    oseba_in_stevilo2();
  } else if ((jezik == KODA_EN || jezik == KODA_FR || jezik == KODA_SQ) && priredno) {
    l[1] = 'm';
    oseba_in_stevilo2();
  }
  std::memcpy(shranjene, clan, 12);
  return true;
}

// The word after the head makes the phrase wait for more: the head asks
// for a complement (flag word 0x0040 without 0x0020) and a word follows
// that is not an ellipsis, nor a comma before one.
bool CakaNaDopolnilo(PrAnaliza1& a, const T_VOZLISCE_ANALIZE& v, uint16_t w) {
  if (!(w & 0x0040) || (w & 0x0020)) return false;
  const int32_t p = v.Enota + 1;
  if (!a.BesedaNiTropicje(p)) return false;
  return !(a.JeBeseda(p, "!,") && p + 1 < a.steviloBesed && !a.BesedaNiTropicje(p + 1));
}

bool Rep(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = a.vozlisca[f];
  auto d = [&](int32_t n) { return PrAnaliza1::CrkaVozlisca(v, n); };
  const char d16 = d(16);
  const char tag2 = oznaka::Crka(a.OznakaElementaVozlisca(v, 0), 1);
  const char tag4 = oznaka::Crka(a.OznakaElementaVozlisca(v, 0), 3);

  if (!PrAnaliza1::ZdruziSVozliscem(s->Crke1, v)) return false;
  if (a.kodaJezika == KODA_EN && d16 == 'k' && (s->ZastaviceBesede & 0x0200) && s->Crke1[2] == 't') s->Crke1[2] = '-';

  if (!(s->ZastaviceBesede & 0x0008)) std::memset(s->ShranjeneCrke, 0, sizeof s->ShranjeneCrke);
  else if (!ZdruziPriredje(a, v, s)) return false;

  if (s->Vrsta == 6) s->Vrsta = 0;
  s->ZastaviceBesede |= 0x0004;
  if (!CakaNaDopolnilo(a, v, s->ZastaviceBesede)) {
    s->ZastaviceBesede |= 0x0002;
  } else if (a.kodaJezika == KODA_SL) {
    s->Vrsta = 6;
  } else {
    s->ZastaviceBesede &= ~0x0002;
  }

  if (d16 == 'z' && tag2 == 'c') {
    s->ZastaviceBesede |= 0x0010;
    if (tag4 != 's') s->ZastaviceBesede |= 0x2000;
  } else if (!Med(d16, "lmorv") && (s->ZastaviceBesede & 0x0002)) {
    s->ZastaviceBesede |= 0x0010;
  }
  if (d16 == 'o' || (d16 == 'k' && tag2 != 'z')) s->ZastaviceBesede |= 0x2000;

  s->ZastaviceZakljucka |= 0x01;
  if (d(20) == 'z' && tag2 != 'c') s->ZastavicaA |= 0x10;
  else s->ZastavicaA = 0;
  s->ZastavicaB = 0;

  if (d16 == 's') {
    s->ZastaviceBesede &= ~0x0001;
  } else if (!((s->ZastaviceBesede & 0x0040) && d16 == 'g')) {
    s->ZastaviceBesede |= 0x0001;
    if (d(20) == 'z' && tag2 == 'c') {
      s->ZastavicaA |= 0x01;
      s->ZastavicaB |= 0x01;
    } else if (d(20) != 'z') {
      s->ZastavicaA |= 0x01;
      s->ZastavicaB = 1;
    }
  }

  // d21: a second element that is a dependent of its own ("(-IMP" + d21).
  if (d(21) != '-') {
    if (d(21) == 'm' && d(19) == 'i') {
      if (d(6) == 'i') return false;
      s->Ocena -= 100000;
    }
    if (a.kodaJezika == KODA_DE) s->Ocena += static_cast<int64_t>(v.SteviloElementov) * v.SteviloElementov * 300000;
    if (PrAnaliza1::NizZvezeVsebuje(*s, "(-DOLn")) s->Ocena -= 1;
    const char imp[] = {d(21), ':', 0};
    const char sam[] = {d(9), ':', 0};
    if ((s->Dolzina > 0 && !a.DodajCrkoVZvezo(s, ',')) || !a.DodajVZvezo(s, "(-IMP") || !a.DodajVZvezo(s, imp) ||
        !a.DodajVZvezo(s, "(-SAM") || !a.DodajVZvezo(s, sam) || !a.DodajList(f, s, 1, 1) ||
        !a.DodajVZvezo(s, "))))"))
      return false;
    s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev - 2);
    s->ZastavicaB = 1;
    s->ZastaviceBesede = 0x803;
    s->ZastavicaA = 1;
  }

  if (d(19) == 'x') {
    s->ZastavicaB = 1;
    s->ZastaviceBesede = 3;
    s->ZastavicaA = 1;
    s->Vrsta = 29;
  } else if (s->ZastaviceBesede & 0x0002) {
    if (!(s->ZastaviceBesede & 0x0010)) s->Vrsta = 11;
    else if (Med(d16, "mno")) s->Vrsta = 12;
    else s->Vrsta = d16 == 'g' ? 11 : 10;
  }
  return true;
}

}  // namespace

int32_t PrAnaliza1::VstaviJED(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(f);
  if (s == nullptr || v == nullptr) return 0;
  auto d = [&](int32_t n) { return CrkaVozlisca(*v, n); };
  const uint16_t w = s->ZastaviceBesede;
  const bool odprtPredlog = (s->ZastavicaA & 0x04) || (s->ZastavicaB & 0x04);

  if ((s->ZastaviceZakljucka & 0x04) || ((w & 0x0001) && !SkupinaDolocilOdprta(*s)) || s->Blokada != 0) return 0;
  if (s->Vrsta == 3 && !Med(d(16), "sg")) return 0;
  if (d(19) == 'w' || (d(19) == 'x' && (ImaJedro(w) || odprtPredlog))) return 0;
  if (Med(d(16), "rql")) s->Razred = 1;

  if (w & 0x0010) {
    if (VrniParameterJezika(17) != 0) return OdvisniZVgnezdenjem(*this, f, s);
    if (s->Vrsta != 10 && VrniParameterJezika(1) != 0) return OdvisniSamostalnik(*this, f, s);
    return 0;
  }
  return OdpriSamostalniskoZvezo(*this, f, s) && GlavaJED(f, s) && Rep(*this, f, s) ? 1 : 0;
}
