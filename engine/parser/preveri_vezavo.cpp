// The valency check of a verbal node entering a clause candidate.
//
// A verbal node (predicate verb, non-finite head, complement verb form,
// clause-level modifier) carries the valency record of its head reading.
// The check copies that record into the candidate's frame for the slot the
// node fills (the predicate's, or that of the first or second verbal
// complement), derives from its slots the complement classes the clause may
// no longer take (`Dovoljeno`: a set bit excludes the class), the obligatory
// classes and the complement forms the verb expects, and refuses the node
// when what the candidate already holds, or what the rest of the clause
// offers, does not fit. A node without a record gets a default mask
// (preveri_vezavo_privzeto.cpp).
//
// The frames are shared by every candidate of a clause. A frame written here
// stays written when a later step refuses; the caller drops the refusing
// candidate together with its frame flag, so the next candidate writes the
// frame again.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engine/parser/analiza1.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// Slot flags of a valency record.
constexpr int32_t MESTO_NEOBVEZNO = 0x1;
constexpr int32_t MESTO_ZAHTEVANO = 0x2;
constexpr int32_t MESTO_RAHLO = 0x4;
constexpr int32_t MESTO_DRUGI_PREDMET = 0x20;
constexpr int32_t MESTO_ODVISNO = 0x10000;
constexpr int32_t MESTO_BREZ_PDO = 0x200000;

// Frame flags.
constexpr int32_t OKVIR_POVRATNI_SE = 0x8;
constexpr int32_t OKVIR_POVRATNI_SI = 0x10;
constexpr int32_t OKVIR_BREZ_VEZNIKA = 0x20;
constexpr int32_t OKVIR_OSEBNI = 0x1000;
constexpr int32_t OKVIR_POSEBNA_LEMA = 0x2000000;

// Slot kinds the check treats alike.
constexpr uint8_t VRSTA_OSEBEK = 1;
constexpr uint8_t VRSTA_GLAGOLSKO_DOPOLNILO = 24;

bool VrstaMed(uint8_t k, std::initializer_list<uint8_t> vrste) {
  return std::find(vrste.begin(), vrste.end(), k) != vrste.end();
}

// The complement form a slot kind expects ("n", "a", "t", "z", "i", "p"),
// 0 for a kind that expects none.
char OblikaVrste(uint8_t k) {
  switch (k) {
    case 14:
    case 32: return 'n';
    case 15: return 'a';
    case 20: return 't';
    case 36: return 'z';
    case 16: return 'i';
    case 17: return 'p';
    default: return 0;
  }
}

// What the slot scan leaves besides the candidate's fields.
struct T_PREGLED_MEST {
  uint32_t maska = 0;         // classes the valency excludes
  char oblika = 0;            // the last complement form expected (x)
  bool obveznaOblika = false; // a slot expecting a form is obligatory
  bool glagolsko = false;     // a verbal-complement slot was seen
};

int32_t SteviloMest(const T_VEZAVEGESLA& v) { return std::clamp(v.steviloMest, 0, 10); }

// The slot scan: rewrites kinds of the frame's copy, fills the candidate's
// obligatory classes and expected forms; false refuses the node. With
// `predlozni` (Slovenian) an obligatory prepositional object is a class of
// its own, which a prepositional-phrase member meets, not a dative.
bool PreglejMesta(T_VEZAVEGESLA* okvir, T_STANJE_ANALIZE* s, bool param13, bool predlozni, T_PREGLED_MEST* p) {
  uint32_t m = 0xD37F;
  // Slovenian admits a free dative of the person concerned with any verb
  // ("umrl mi je oče"); the frame check takes it from a personal pronoun only.
  if (predlozni) m &= ~0x4u;
  if ((okvir->zastavice & OKVIR_BREZ_VEZNIKA) == 0) m |= 0x80;
  const int32_t n = SteviloMest(*okvir);
  for (int32_t i = 0; i < n; ++i) {
    uint8_t& k = okvir->vrste[i];
    int32_t& f = okvir->zastaviceMest[i];
    if (k == 8 && f == MESTO_ODVISNO && okvir->vloge[i] != 0) {
      k = 16;
      f = 0;
    }
    // Slovenian and Croatian take the direct-object kind 5, the others 8.
    if (k == 8 && param13) k = 5;
    else if (k == 5 && !param13) k = 8;
    const bool obvezno = (f & MESTO_NEOBVEZNO) == 0;

    if (k == VRSTA_OSEBEK && ((f & MESTO_ZAHTEVANO) || okvir->idBesede[i] != 0) && s->Osebek == 3) return false;
    if (k == 2 || k == 33) {
      m &= ~0x1u;
      if (k == 2 && obvezno) s->ObveznaDopolnila |= 0x1;
      if (k == 33) m |= 0x2000;
    }
    if (k == 3) {
      m &= ~0x2u;
      if (obvezno) s->ObveznaDopolnila |= 0x2;
    }
    if (k == 4 || k == 9) {
      m &= ~0x4u;
      if (obvezno) s->ObveznaDopolnila |= k == 9 && predlozni ? DOPOLNILO_PREDLOZNI : DOPOLNILO_DAJALNIK;
    }
    if (VrstaMed(k, {5, 8, 28, 29, 30, 31, 34, 35, 39})) {
      if (f & MESTO_RAHLO) {
        if (obvezno) m |= 0x800;
      } else {
        m &= (m & 0x8) ? ~0x8u : ~0x100u;
        if (obvezno) s->ObveznaDopolnila |= 0x8;
      }
      if (k != 31) m &= ~0x200u;
      if (f & MESTO_ZAHTEVANO) m |= 0x400;
      if ((f & MESTO_DRUGI_PREDMET) && (s->Lastnosti & 0x40)) return false;
    }
    if (k == 19) {
      m &= ~0x10u;
      if (obvezno) s->Zastavice |= 0x10;
    }
    if (k == 21) m &= ~0x30u;
    if (k == 12 || k == 10) m &= ~0x40u;
    if (k == 18) {
      m &= ~0x80u;
      okvir->zastavice |= OKVIR_BREZ_VEZNIKA;
    }
    if (const char x = OblikaVrste(k)) {
      if (s->Zahteva1 == 0) s->Zahteva1 = static_cast<uint8_t>(x);
      else s->Zahteva2 = static_cast<uint8_t>(x);
      p->oblika = x;
      if (obvezno) p->obveznaOblika = true;
    }
    if (k == 11 && (f & MESTO_BREZ_PDO)) m &= ~0x1000u;
    if (k == VRSTA_GLAGOLSKO_DOPOLNILO) p->glagolsko = true;
  }
  p->maska = m;
  return true;
}

bool OdprtaZahteva(uint8_t z) { return z == 0 || z == 'r'; }

bool JeKategorija(const T_VOZLISCE_ANALIZE& v, const char* k) {
  return strnlen(v.Opis, sizeof v.Opis) >= 3 && std::memcmp(v.Opis, k, 3) == 0;
}

// Whether a chart node whose unit begins at a position from `od` to before
// `do_` passes the test.
template <class F>
bool VozlisceVStavku(const PrAnaliza1& a, int32_t od, int32_t do_, F&& pogoj) {
  if (a.vozlisca.p == nullptr) return false;
  od = std::max(od, 0);
  do_ = std::min(do_, meje::POLOZAJEV);
  const int32_t vseh = static_cast<int32_t>(std::min<int64_t>(a.steviloVozlisc, a.vozlisca.kapaciteta));
  for (int32_t p = od; p < do_; ++p) {
    const int32_t zadnje = std::min(a.poved.PrvoVozlisce[p + 1], vseh);
    for (int32_t i = std::max(a.poved.PrvoVozlisce[p], 0); i < zadnje; ++i)
      if (pogoj(a.vozlisca[i])) return true;
  }
  return false;
}

// The checks after the slot scan, in order; each false refuses the node.
// N is the node being entered; the chart is searched within the clause.
struct T_PREVERJANJE {
  PrAnaliza1& a;
  T_STANJE_ANALIZE& s;
  const T_VOZLISCE_ANALIZE& v;
  const T_VEZAVEGESLA& okvir;
  const T_PREGLED_MEST& p;

  int32_t KonecN() const { return v.Enota + v.SteviloBesed; }
  int32_t KonecStavka() const { return a.poved.Konec; }
  template <class F>
  bool Naprej(F&& pogoj) const { return VozlisceVStavku(a, KonecN(), KonecStavka(), pogoj); }

  // Classes the valency excludes but the candidate already holds, beyond
  // those of IzkljucenoDopolnilo.
  bool Razredi() const {
    const uint16_t d = s.Dovoljeno;
    if ((d & 0x2) && (s.Lastnosti & 0x2)) {
      // A genitive member is still fine in a negated clause (a negated
      // verb form ahead, or a negation seen already), unless the verb
      // takes no object at all.
      const auto zanikanje = [this](const T_VOZLISCE_ANALIZE& n) {
        if (a.BranjeElementaVozlisca(n, 0) == nullptr) return false;
        return (JeKategorija(n, "GOS") && PrAnaliza1::CrkaVozlisca(n, 16) == 'd') || JeKategorija(n, "GNE");
      };
      if (a.kodaJezika != KODA_SL || (d & 0x8) || (!(s.Lastnosti & 0x10000) && !Naprej(zanikanje))) return false;
    }
    if ((d & 0x100) && (s.Lastnosti & 0x20)) return false;
    if ((d & 0x80) && ((s.Lastnosti & 0x80) || R::NizVsebuje(s, "(-VEZoda"))) return false;
    return !((d & 0x1000) && R::NizVsebuje(s, "(-PDOy"));
  }

  // A frame without a subject slot is impersonal: no subject, and an
  // impersonal predicate (unless a participle heads the clause).
  bool Brezosebno() const {
    const int32_t n = SteviloMest(okvir);
    bool osebek = false;
    for (int32_t i = 0; i < n; ++i) osebek = osebek || okvir.vrste[i] == VRSTA_OSEBEK;
    const uint8_t prva = n > 0 ? okvir.vrste[0] : 0;
    if (osebek || prva == VRSTA_GLAGOLSKO_DOPOLNILO || (okvir.zastavice & OKVIR_OSEBNI)) return true;
    if (s.Osebek != 0) return false;
    if (s.Deleznik != 100) {
      const char opisN[4] = {PrAnaliza1::CrkaVozlisca(v, 4), PrAnaliza1::CrkaVozlisca(v, 5), '-',
                             PrAnaliza1::CrkaVozlisca(v, 7)};
      if (!PrAnaliza1::BrezosebniOpis(s.Opis1) || !PrAnaliza1::BrezosebniOpis(opisN)) return false;
    }
    s.Lastnosti |= 0x400;
    return true;
  }

  // Reflexive particles the frame asks for, unless one came already.
  bool Povratni() const {
    const auto ima = [this](char crka) {
      return Naprej([crka](const T_VOZLISCE_ANALIZE& g) {
        return JeKategorija(g, "GSE") && PrAnaliza1::CrkaVozlisca(g, 16) == crka;
      });
    };
    const bool stanje68 = s.StanjeAvtomata == 68;
    if ((okvir.zastavice & OKVIR_POVRATNI_SE) && !(s.Povratni & 0x1) && !stanje68 && !ima('e')) return false;
    return !((okvir.zastavice & OKVIR_POVRATNI_SI) && !(s.Povratni & 0x2) && !stanje68 && !ima('i'));
  }

  // Required words of obligatory slots: a node of the clause before or
  // after N carries the entry (through its head reading or its record).
  bool ZahtevaneBesede() const {
    for (int32_t i = 0, n = SteviloMest(okvir); i < n; ++i) {
      const int32_t w = okvir.idBesede[i];
      if (w == 0 || (okvir.zastaviceMest[i] & MESTO_NEOBVEZNO)) continue;
      const auto nosi = [this, w](const T_VOZLISCE_ANALIZE& g) {
        const TOznakaBesede* glava = a.BranjeElementaVozlisca(g, 0);
        if (glava == nullptr) return false;
        return (g.NajdenaVezava != 0 && g.Vezave.drugaVrednost == w) || glava->idGesla == w;
      };
      if (!VozlisceVStavku(a, a.poved.Zacetek, std::min(v.Enota, KonecStavka()), nosi) && !Naprej(nosi))
        return false;
    }
    return true;
  }

  // The complement form expected last must be one of those found, or (when
  // obligatory, in a form the language marks) a GND or GNP node of it must
  // follow.
  bool Oblike() const {
    const char x = p.oblika;
    const uint8_t d1 = s.Dopolnilo1, d2 = s.Dopolnilo2;
    if (x == 0 || x == d1 || x == d2) return true;
    if (d1 != 0 && d2 != 0 && d1 != 'r' && d2 != 'r') return false;
    if (!p.obveznaOblika) return true;
    const int32_t koda = a.kodaJezika;
    const bool jezikova =
        (koda == KODA_SL && (x == 'n' || x == 'a')) || (koda == KODA_EN && x == 't') || (koda == KODA_DE && x == 'z');
    return !jezikova || Naprej([x](const T_VOZLISCE_ANALIZE& g) {
      return (JeKategorija(g, "GND") || JeKategorija(g, "GNP")) && PrAnaliza1::CrkaVozlisca(g, 16) == x;
    });
  }

  // English: a frame that names a special lemma needs one in the clause's
  // string (terminated at its length for the search).
  bool PosebnaLema() const {
    if (a.kodaJezika != KODA_EN || !(okvir.zastavice & OKVIR_POSEBNA_LEMA) || (s.Lastnosti & 0x10000) ||
        p.oblika != 0)
      return true;
    if (s.Niz == nullptr || s.Dolzina > T_STANJE_ANALIZE::NAJDALJSI_NIZ) return false;
    s.Niz[s.Dolzina] = 0;
    return a.NajdiPosebnoLemo(s.Niz) != 0;
  }
};

}  // namespace

bool PrAnaliza1::IzkljucenoDopolnilo(const T_STANJE_ANALIZE& s) {
  const uint16_t d = s.Dovoljeno;
  const uint32_t l = s.Lastnosti;
  const uint8_t z = s.Zastavice;
  return ((d & 0x1) && (l & 0x1)) || ((d & 0x4) && (l & 0x4)) || ((d & 0x8) && (l & 0x8)) ||
         ((d & 0x10) && (z & 0x1) && !(z & 0x80)) || ((d & 0x20) && (z & 0x2)) || ((d & 0x40) && (z & 0x40));
}

int32_t PrAnaliza1::PreveriVezavo(int32_t branje, T_STANJE_ANALIZE* kandidat, int32_t vozlisce) {
  if (branje < 0) return 0;
  if (kandidat == nullptr) return -1;
  T_STANJE_ANALIZE& s = *kandidat;

  // The frame of the slot being filled: a complement verb form marks its
  // slot "r" before the call.
  uint8_t* ima = &s.ImaOkvir1;
  T_VEZAVEGESLA* okvir = s.Okvir1;
  if (s.Dopolnilo2 == 'r') {
    ima = &s.ImaOkvir3;
    okvir = s.Okvir3;
  } else if (s.Dopolnilo1 == 'r') {
    ima = &s.ImaOkvir2;
    okvir = s.Okvir2;
  }
  if (*ima != 0) return -1;

  // A reading or node the sentence does not have cannot be checked.
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || vhod == nullptr || branje >= vhod->steviloOznak) return -1;
  const TOznakaBesede& b = vhod->oznake[branje];
  if (v->NajdenaVezava == 0) return PrivzetaVezava(b, &s);

  if (okvir == nullptr) return -1;
  *ima = 1;
  *okvir = v->Vezave;
  if (b.VrniId(0) == 0) return -1;
  s.Zastavice3 = static_cast<uint8_t>((s.Zastavice3 & ~0x3) | ((v->Zastavice & VOZLISCE_FRAZA) ? 2 : 1));
  if (v->Zastavice & VOZLISCE_ZAPORA) s.Lastnosti |= 0x200;

  T_PREGLED_MEST p;
  if (!PreglejMesta(okvir, &s, VrniParameterJezika(13) != 0, kodaJezika == KODA_SL, &p)) return 1;
  const uint16_t m = static_cast<uint16_t>(p.maska);
  if (OdprtaZahteva(s.Zahteva1) && OdprtaZahteva(s.Zahteva2) && !p.glagolsko) {
    s.Dovoljeno = s.DovoljenoPrej != 0 ? static_cast<uint16_t>(s.DovoljenoPrej & m) : m;
  } else {
    // A verb that takes a verbal complement keeps its mask for the
    // complement's own valency, and the clause takes (almost) nothing more.
    s.DovoljenoPrej = m;
    s.Dovoljeno = m;
    if (VrniParameterJezika(2) == 0) {
      s.Dovoljeno = 0;
    } else {
      const uint16_t ostane = (s.Lastnosti & 0x8) ? 0x187 : (s.Lastnosti & 0x4) ? 0x18B : 0x18F;
      s.Dovoljeno = static_cast<uint16_t>(s.Dovoljeno & ostane & ~0x80u);
    }
  }

  const T_PREVERJANJE pr{*this, s, *v, *okvir, p};
  const bool ustreza = !IzkljucenoDopolnilo(s) && pr.Razredi() && pr.Brezosebno() && pr.Povratni() &&
                       pr.ZahtevaneBesede() && pr.Oblike() && pr.PosebnaLema();
  return ustreza ? 0 : 1;
}
