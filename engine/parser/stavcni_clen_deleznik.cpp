// Non-finite verb forms and further parts of the predicate entering a clause
// candidate: participles (GDE), complement verb forms (GND, GNP, GNL), the
// verb of an inner valency (GPR), determiners of a verb (GDB), reflexive
// particles (GSE), verb particles (GPT, GDX) and negation (GNE).
#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

bool JeVelika(uint8_t c) { return c >= 'A' && c <= 'Z'; }
uint8_t Mala(uint8_t c) { return JeVelika(c) ? static_cast<uint8_t>(c + ('a' - 'A')) : c; }

int32_t SteviloMest(const T_VEZAVEGESLA& v) { return v.steviloMest < 0 ? 0 : v.steviloMest > 10 ? 10 : v.steviloMest; }

// Slot 0 of kind 1 without a required word and with marker 0.
bool PrvoMestoBrezBesede(const T_VEZAVEGESLA& v) {
  return SteviloMest(v) > 0 && v.vrste[0] == 1 && v.idBesede[0] == 0 && v.vloge[0] == 0;
}

// The English participle's frame: two object slots of kind 8, or a
// subject-like slot 0 of kind 1 with a non-optional slot of kind 9.
bool OkvirDeleznikaEN(const T_VEZAVEGESLA& o) {
  const int32_t n = SteviloMest(o);
  if (n >= 2 && o.vrste[0] == 8 && !(o.zastaviceMest[0] & 0x4) && o.vrste[1] == 8) return true;
  if (n < 1 || o.vrste[0] != 1 || (o.vloge[0] != 0 && (o.zastaviceMest[0] & 0x10000))) return false;
  for (int32_t m = 0; m < n; ++m)
    if (o.vrste[m] == 9 && !(o.zastaviceMest[m] & 0x4)) return true;
  return false;
}

// A complement slot of the second frame that the complement clause leaves
// unfilled although it is not optional.
bool ObveznoDopolnilo(const T_VEZAVEGESLA& o) {
  for (int32_t m = 0; m < SteviloMest(o); ++m) {
    switch (o.vrste[m]) {
      case 14: case 15: case 16: case 17: case 20: case 24: case 26: case 32: case 36:
        if (!(o.zastaviceMest[m] & 0x1)) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

uint16_t DovoljenoBrezVezave(const T_STANJE_ANALIZE& s) {
  return static_cast<uint16_t>(s.DovoljenoPrej != 0 ? (s.DovoljenoPrej & 0x73) : 0x73);
}

// The node's flags as the clause keeps them: 0x1 chooses the kind of the
// complement, 0x2 marks the clause.
void ZastaviceVozlisca(const T_VOZLISCE_ANALIZE& v, T_STANJE_ANALIZE* s) {
  s->Zastavice3 |= (v.Zastavice & 0x1) ? 0x08 : 0x04;
  if (v.Zastavice & 0x2) s->Lastnosti |= 0x200;
}

// An infinitive in a clause that a coordinating conjunction opens and that
// has no verb of its own ("mora slediti smernicam in omogociti regulacijo",
// "zeli ostati in delati"): the verb that governs the first infinitive
// governs it too, so it heads its clause as the predicate, as a participle
// coordinated to the one before does ("je prisel in odsel").
bool PriredniNedolocnik(const T_STANJE_ANALIZE& s, char oblika, bool gnp) {
  constexpr char kPriredniVeznik[] = "(-VEZp";
  constexpr size_t n = sizeof kPriredniVeznik - 1;
  return oblika == 'n' && !gnp && s.Glagol == 0 && s.Pomoznik == 0 && s.Deleznik == 0 && s.ImaOkvir1 == 0 &&
         s.Dopolnilo1 == 0 && s.Niz != nullptr && s.Dolzina >= n && notacija::ZacneZ(s.Niz, kPriredniVeznik);
}

}  // namespace

int32_t PrAnaliza1::StavcniGDE(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (GlagolskaZavrnitev(*s) || (s->Lastnosti & 0x200000) || avtomat::VAvtomatu(s->StanjeAvtomata) ||
      (VrniParameterJezika(2) && PodrejenostniTest(*s)) || !KorakZaporedja(s))
    return 0;
  switch (CrkaL(v, 1)) {
    case 'l': s->Deleznik = 1; break;
    case 't': s->Deleznik = 2; break;
    case 'i': s->Deleznik = 3; break;
    case 'd': s->Deleznik = 4; break;
    case 'n': s->Deleznik = 5; break;
    default: return 0;
  }
  if (kodaJezika == KODA_EN && s->Nacin == 0 && s->Deleznik == 5 && s->VrstaGlagola == 0 && s->Dolocilo == 0 &&
      s->Osebek == 2 && s->Veznik != 0)
    return 0;
  Povecaj(&s->SteviloDelov);
  if (PreveriVezavo(BranjeElementa(v, 0), s, vozlisce) != 0) return 0;

  // A masculine plural or dual subject that is coordinated takes a
  // feminine or neuter participle of the same number without agreement.
  bool brezUjemanja = false;
  const char d1 = CrkaD(v, 1), d2 = CrkaD(v, 2);
  if (kodaJezika == KODA_SL && s->Osebek == 1 && s->Opis1[0] == 'm' && (s->Opis1[1] == 'd' || s->Opis1[1] == 'm') &&
      (d1 == 'z' || d1 == 's') && d2 == s->Opis1[1] && s->Niz != nullptr) {
    const uint64_t dolzina = s->Dolzina < T_STANJE_ANALIZE::NAJDALJSI_NIZ ? s->Dolzina : T_STANJE_ANALIZE::NAJDALJSI_NIZ;
    s->Niz[dolzina] = 0;
    const char* osb = std::strstr(s->Niz, notacija::kat::OSB);
    if (osb != nullptr) {
      const int64_t o = osb - s->Niz;
      if (notacija::ZnakNiza(osb, 6) == notacija::SKLIC_CLENA) {
        // "(-OSB:(" marker "#" n ...: the referred group is coordinated.
        notacija::T_SKLIC_CLENA sklic;
        const char* ref = osb + 4;
        const int32_t meja = static_cast<int32_t>(dolzina - static_cast<uint64_t>(o + 4));
        brezUjemanja = notacija::PreberiSklicClena(ref, meja, steviloClenov, &sklic) > 0 && sklic.clen > 0 &&
                       sklic.clen < cleni.kapaciteta && cleni.p != nullptr &&
                       (cleni[sklic.clen].ZastaviceBesede & 0x20) != 0;
      } else if (o >= 2) {
        brezUjemanja = NajdiVozlisce(osb - 2, "VEZni", nullptr, nullptr, nullptr, 0) > 0;
      }
    }
  }
  if (brezUjemanja) {
    s->Ocena -= 10000000;
  } else if (!ZdruziSVozliscem(s->Opis1, v)) {
    return 0;
  }

  if (kodaJezika == KODA_EN && s->Nacin == 1 && s->Deleznik == 4 && s->Dolocilo == 0 && s->VrstaGlagola != 4 &&
      s->Osebek != 0 && (s->Lastnosti & 0x8) && (s->Okvir1 == nullptr || !OkvirDeleznikaEN(*s->Okvir1)))
    return 0;
  const char l2 = CrkaL(v, 2);
  if (l2 == 'b') s->Deleznik |= 0x40;
  if (l2 == 'i') s->Deleznik |= 0x80;
  if (!BrezosebnoUjemanje(*s) || DodajLocilo(s) != 0 ||
      !DodajBesedilo(s, brezUjemanja ? "(0PVD:(-GGL;" : "(0PVD:(-GGL:"))
    return 0;
  return KoncajStavcniClen(vozlisce, s, 1, "))");
}

// Whether a finite verb or a participle of the clause follows, from
// position `od` to the next comma, semicolon or colon: an infinitive in
// front of its own verb ("in brati moram") is that verb's complement.
bool PrAnaliza1::GlagolDoVejice(int32_t od) {
  if (vozlisca.p == nullptr) return false;
  const int32_t vseh = static_cast<int32_t>(std::min<int64_t>(steviloVozlisc, vozlisca.kapaciteta));
  const int32_t konec = std::min(poved.Konec, meje::POLOZAJEV);
  for (int32_t p = std::max(od, 0); p < konec; ++p) {
    if (JeBeseda(p, "!,") || JeBeseda(p, "!;") || JeBeseda(p, "!:")) return false;
    const int32_t zadnje = std::min(poved.PrvoVozlisce[p + 1], vseh);
    for (int32_t i = std::max(poved.PrvoVozlisce[p], 0); i < zadnje; ++i) {
      const char* k = vozlisca[i].Opis;
      if (k[0] == 'G' && ((k[1] == 'O' && k[2] == 'S') || (k[1] == 'P' && k[2] == 'O') ||
                          (k[1] == 'D' && k[2] == 'E') || (k[1] == 'V' && k[2] == 'E')))
        return true;
    }
  }
  return false;
}

int32_t PrAnaliza1::StavcniGND(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  const bool gnp = v.Opis[2] == 'P';
  const char l1 = CrkaL(v, 1);
  const bool drugo = s->Dopolnilo1 != 0;
  uint8_t& najdeno = drugo ? s->Dopolnilo2 : s->Dopolnilo1;
  uint8_t& zahteva = drugo ? s->Zahteva2 : s->Zahteva1;
  const bool param2 = VrniParameterJezika(2) != 0;
  if (kodaJezika == KODA_SL && PriredniNedolocnik(*s, l1, gnp) && !GlagolDoVejice(v.Enota + v.SteviloBesed)) {
    const int32_t izid = StavcniGDE(vozlisce, s);
    // An infinitive has no subject of its own: a noun after it that reads
    // as a nominative is its object ("in skrajsati cas").
    if (izid != 0) s->Lastnosti |= 0x400;
    return izid;
  }

  if (!JeOdprt(*s) || s->Dopolnilo2 != 0 || BlokirajocePricakovanje(s->Pricakovanje)) return 0;
  if ((s->ImaOkvir1 || s->Deleznik || s->Glagol || s->Pomoznik) && static_cast<uint8_t>(l1) != zahteva) return 0;
  if (param2 && s->Deleznik == 0 && s->Glagol == 0 && s->Pomoznik == 0 && !(s->Zastavice & 0x80)) return 0;
  if (param2 && s->Osebek == 0 && s->Glagol == 0) return 0;
  if (zahteva != 0 && zahteva != static_cast<uint8_t>(l1)) return 0;
  if (!gnp && param2 && (s->Zastavice & 0x10) && !(s->Zastavice & 0x1)) return 0;
  if (s->Polozaj == 0x41 && (l1 == 't' || (!gnp && l1 == 'z'))) return 0;
  if (!KorakZaporedja(s)) return 0;

  if (gnp) {
    // The complement found is marked as a clause form by its capital.
    najdeno = l1 >= 'a' && l1 <= 'z' ? static_cast<uint8_t>(l1 - ('a' - 'A')) : static_cast<uint8_t>(l1);
    Povecaj(&s->SteviloDelov);
    const char glava[] = {'(', '*', 'P', 'V', 'D', ':', '(', '-', 'G', 'N', 'P', l1, ':', 0};
    if (DodajLocilo(s) != 0 || !DodajBesedilo(s, glava)) return 0;
    return KoncajStavcniClen(vozlisce, s, 0, "))");
  }

  najdeno = static_cast<uint8_t>(l1);
  Povecaj(&s->SteviloDelov);
  if (!drugo && kodaJezika == KODA_DE && s->Nacin != 0 && s->Zahteva1 != 0) s->Ocena -= 100000;
  if (v.NajdenaVezava == 0) {
    if (kodaJezika == KODA_EN) {
      if (drugo) return 0;
      s->Ocena -= 10000000;
    }
    s->Dovoljeno = DovoljenoBrezVezave(*s);
  } else {
    if (kodaJezika == KODA_EN && PrvoMestoBrezBesede(v.Vezave) && s->ImaOkvir1 && s->Okvir1 != nullptr &&
        PrvoMestoBrezBesede(*s->Okvir1))
      return 0;
    // The valency check sees the slot as filled by a clause ("r").
    const uint8_t shranjeno = zahteva;
    najdeno = zahteva = 'r';
    if (PreveriVezavo(BranjeElementa(v, 0), s, vozlisce) != 0) return 0;
    najdeno = static_cast<uint8_t>(l1);
    zahteva = shranjeno;
    const T_VEZAVEGESLA* okvir = drugo ? s->Okvir3 : s->Okvir2;
    if (okvir == nullptr || (okvir->zastavice & 0x80000)) return 0;
    s->Dovoljeno &= 0x17F;
    if ((s->Lastnosti & 0x8) && !(s->Dovoljeno & 0x8)) s->Dovoljeno &= 0x7F;
    if (drugo && ObveznoDopolnilo(*s->Okvir3)) return 0;
    ZastaviceVozlisca(v, s);
    if ((s->Lastnosti & 0x2) && (s->Lastnosti & 0x8) && (s->Dovoljeno & 0x2)) return 0;
  }
  const char glava[] = {'(', '0', 'P', 'V', 'D', ':', '(', '-', 'G', 'N', 'D', l1, ':', 0};
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, glava)) return 0;
  return KoncajStavcniClen(vozlisce, s, 2, "))");
}

int32_t PrAnaliza1::StavcniGNL(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (BlokirajocePricakovanje(s->Pricakovanje) || !KorakZaporedja(s)) return 0;
  auto nt = [](uint8_t c) { return c == 'N' || c == 'T'; };
  if (!JeOdprt(*s) || !(nt(s->Dopolnilo1) || nt(s->Dopolnilo2)) || s->Dopolnilo2 == 'p' || (s->Zastavice & 0x40) ||
      (VrniParameterJezika(2) && PodrejenostniTest(*s)))
    return 0;
  if (s->Dopolnilo2 == 0) {
    s->Dopolnilo1 = Mala(s->Dopolnilo1);
  } else {
    s->Dopolnilo2 = Mala(s->Dopolnilo2);
  }
  Povecaj(&s->SteviloDelov);
  if (s->ImaOkvir2) return 0;
  if (v.NajdenaVezava == 0) {
    s->Dovoljeno = DovoljenoBrezVezave(*s);
  } else {
    if (!VrniParameterJezika(2)) {
      if (s->Okvir2 == nullptr) return 0;
      *s->Okvir2 = v.Vezave;
      s->ImaOkvir2 = 1;
    } else {
      const bool drugo = s->Dopolnilo2 != 0;
      uint8_t& najdeno = drugo ? s->Dopolnilo2 : s->Dopolnilo1;
      uint8_t& zahteva = drugo ? s->Zahteva2 : s->Zahteva1;
      najdeno = zahteva = 'r';
      if (PreveriVezavo(BranjeElementa(v, 0), s, vozlisce) != 0) return 0;
      najdeno = zahteva = static_cast<uint8_t>(CrkaL(v, 1));
      s->Dovoljeno &= 0x7F;
    }
    ZastaviceVozlisca(v, s);
  }
  if (!ZdruziSVozliscem(s->Opis1, v) || !BrezosebnoUjemanje(*s) || DodajLocilo(s) != 0 ||
      !DodajBesedilo(s, "(0PVD:(-GNL") || !DodajCrko(s, static_cast<char>(s->Dopolnilo2 ? s->Dopolnilo2 : s->Dopolnilo1)) ||
      !DodajCrko(s, notacija::LOCILO))
    return 0;
  return KoncajStavcniClen(vozlisce, s, 1, "))");
}

int32_t PrAnaliza1::StavcniGPR(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (s->Polozaj != 0 || s->Dopolnilo1 != 0 || s->Zahteva1 != 0 || BlokirajocePricakovanje(s->Pricakovanje) ||
      !ZdruziSVozliscem(s->Opis1, v) || !KorakZaporedja(s))
    return 0;
  if (s->SteviloDelov == 0 && s->Veznik == 0 && s->Osebek != 2) s->PrviClen = 1;
  s->Dopolnilo1 = s->Zahteva1 = 'r';
  Povecaj(&s->SteviloDelov);
  // The outer verb's frame moves to the second place; the inner verb's
  // valency becomes the predicate's.
  s->ImaOkvir2 = s->ImaOkvir1;
  T_VEZAVEGESLA* prvi = s->Okvir1;
  s->Okvir1 = s->Okvir2;
  s->Okvir2 = prvi;
  if (v.NajdenaVezava == 0 || s->Okvir1 == nullptr) return 0;
  *s->Okvir1 = v.Vezave;
  s->ImaOkvir1 = 1;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(0PVD:(-GPR:")) return 0;
  return KoncajStavcniClen(vozlisce, s, 1, "))");
}

int32_t PrAnaliza1::StavcniGDB(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (s->Polozaj != 0 || s->Glagol != 0 || s->Pomoznik != 0 || s->Dolocilo != 0 || (s->Zastavice & 0x40) ||
      BlokirajocePricakovanje(s->Pricakovanje) || !KorakZaporedja(s))
    return 0;
  static constexpr char kDolocila[] = "ltidngweh";
  const char l1 = CrkaL(v, 1);
  const char* d = l1 == 0 ? nullptr : std::strchr(kDolocila, l1);
  if (d == nullptr) return 0;
  s->Dolocilo = static_cast<uint8_t>(d - kDolocila + 1);
  Povecaj(&s->SteviloDelov);
  if (!ZdruziSVozliscem(s->Opis1, v) || DodajLocilo(s) != 0 || !DodajBesedilo(s, "(*PVD:(*GPO:")) return 0;
  return KoncajStavcniClen(vozlisce, s, 1, "))");
}

int32_t PrAnaliza1::StavcniGSE(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (!JeOdprt(*s) || BlokirajocePricakovanje(s->Pricakovanje) ||
      !DovoljenaVrsta(s->StanjeAvtomata, avtomat::VRSTA_GSE) || !KorakZaporedja(s))
    return 0;
  // Each reflexive particle may come twice (the first and the repeated
  // bit); "z" once.
  const char l1 = CrkaL(v, 1);
  auto dvakrat = [s](uint8_t prvi, uint8_t drugi) {
    if (s->Povratni & prvi) {
      if (s->Povratni & drugi) return false;
      s->Povratni |= drugi;
    }
    s->Povratni |= prvi;
    return true;
  };
  if (l1 == 'e') {
    if (!dvakrat(0x1, 0x4)) return 0;
  } else if (l1 == 'i') {
    if (!dvakrat(0x2, 0x8)) return 0;
  } else if (l1 == 'z') {
    if (s->Povratni & 0x80) return 0;
    s->Povratni |= 0x80;
  } else {
    return 0;
  }
  if (s->SteviloDelov == 0 && s->Veznik == 0 && s->Osebek != 2) s->PrviClen = 3;
  Povecaj(&s->SteviloDelov);
  const char glava[] = {'(', '*', 'P', 'V', 'D', ':', '(', '-', 'G', 'S', 'E', l1, ':', 0};
  if (!ZdruziSVozliscem(s->Opis1, v) || DodajLocilo(s) != 0 || !DodajBesedilo(s, glava) ||
      !DodajBesediloVozlisca(vozlisce, s, 0) || !DodajBesedilo(s, "))") ||
      !PremakniAvtomat(&s->StanjeAvtomata, avtomat::VRSTA_GSE, kodaJezika))
    return 0;
  ZakljuciClen(s);
  return 1;
}

int32_t PrAnaliza1::StavcniGPT(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  if (VozlisceRazclenitve(vozlisce) == nullptr || s == nullptr) return 0;
  if (s->Polozaj != 0 || s->VrstaGlagola == 0 || BlokirajocePricakovanje(s->Pricakovanje) ||
      (s->Zastavice & 0x40) || (s->Dovoljeno & 0x40))
    return 0;
  Povecaj(&s->SteviloDelov);
  s->Zastavice |= 0x40;
  if (!KorakZaporedja(s) || DodajLocilo(s) != 0 || !DodajBesedilo(s, "(*PVD:(-GPT:")) return 0;
  return KoncajStavcniClen(vozlisce, s, 1, "))");
}

int32_t PrAnaliza1::StavcniGDX(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  // The detached particle of the verb that is waiting for it.
  const bool odprt = s->Polozaj == 0 || (s->Polozaj == 0x41 && kodaJezika == KODA_DE);
  if (!odprt || s->VrstaGlagola == 0 || BlokirajocePricakovanje(s->Pricakovanje) || s->CakajocaLema == 0 ||
      s->CakajocaLema != GesloElementa(*n, 0))
    return 0;
  Povecaj(&s->SteviloDelov);
  if (!KorakZaporedja(s) || DodajLocilo(s) != 0 || !DodajBesedilo(s, "(*PVD:(*GPT:") ||
      KoncajStavcniClen(vozlisce, s, 1, "))") == 0)
    return 0;
  s->CakajocaLema = 0;
  return 1;
}

int32_t PrAnaliza1::StavcniGNE(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  if (VozlisceRazclenitve(vozlisce) == nullptr || s == nullptr) return 0;
  const uint8_t e = s->Pricakovanje;
  if (!JeOdprt(*s) || (s->Lastnosti & 0x10000) || e == 6 || e == 7 || e == 17) return 0;
  if (e == 4) s->Ocena -= 10000000;
  const bool param2 = VrniParameterJezika(2) != 0;
  if (param2 && (s->Deleznik != 0 || PodrejenostniTest(*s))) return 0;
  if (!KorakZaporedja(s)) return 0;
  s->Lastnosti |= 0x10000;
  Povecaj(&s->SteviloDelov);
  if (kodaJezika == KODA_SL && s->Dopolnilo1 != 0 && s->VrstaGlagola != 0) s->Ocena -= 50000000;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(*PVD:(-GNE:") || KoncajStavcniClen(vozlisce, s, 0, "))") == 0)
    return 0;
  if (e == 4 || e == 5) s->Pricakovanje = 5;
  return 1;
}
