// The slot search of a member: the free slots of its kind (or that accept
// it) are tried in order, each is scored by the member's ODV letter and
// question word, and the first that fits takes the member and writes its
// role digit. Fits differ for lexicalised members, for POD/PDL members, and
// for slots with and without a lexicon id.
#include <cstring>
#include <string>

#include "engine/parser/analiza1.h"
#include "engine/parser/okvir_stavka.h"
#include "engine/records/vozlisca.h"

using namespace okvir;

namespace {

constexpr char kSkupinaSAZ[] = "(-SFR:(-DSF:(-JED:(-SAZ";
constexpr char kSkupinaOSZ[] = "(-SFR:(-DSF:(-JED:(-OSZ";
constexpr char kSkupinaPRZ[] = "(-SFR:(-DSF:(-JED:(-PRZ";
constexpr char kVgnezdenaSVP[] = ":(-SFR:(-DSF:(-PFR:(-DPF:(-SVPo:(-SFR:";
constexpr int32_t OZNACEVALEC_SVP = 31, OZNACEVALEC_SFR = 38;

bool LeksikaliziranaVrsta(int32_t v) { return Med(v, LEKS, LEKS_A, LEKS_J, LEKS_C, LEKS_N, LEKS_K, PDO_Y, PDO_VPRASAJ, PDO_KLIC); }

// Member heads OSB, PRD, GOV, PR0 to PR9 (the last two without GOV).
bool JeClenskaGlava(const char* m, int32_t d, bool zGOV) {
  if (JeNa(m, d, 2, "OSB") || JeNa(m, d, 2, "PRD") || (zGOV && JeNa(m, d, 2, "GOV"))) return true;
  const char c = Znak(m, d, 4);
  return JeNa(m, d, 2, "PR") && c >= '0' && c <= '9';
}

}  // namespace

ROkvirStavka::Izid ROkvirStavka::NajdiMesto(int32_t p, int32_t vrsta, int32_t zastavice, bool prvi, bool prekoPZV) {
  const T_VEZAVEGESLA& okv = Okvir();
  const int32_t n = StMest();
  const int32_t nedolocnik = MestoNedolocnika(vrsta, zastavice);
  bool pusceno = false;
  for (int32_t i = 0; i < n; ++i) {
    if (prehod.uporabe[i] != 0) continue;
    const T_MESTO s = Mesto(okv, i);
    const int32_t naslednja = VrstaMesta(okv, i + 1);
    if (s.vrsta != vrsta && !SprejmeVrsto(s.vrsta, s.zastavice, naslednja, vrsta, zastavice)) continue;
    if (nedolocnik >= 0 && s.id == 0 && (s.zastavice & (MESTO_NEOBVEZNO | MESTO_NEOBVEZNO2)) != 0) {
      pusceno = true;
      continue;
    }
    int32_t j = i;
    const char* m = o_->W + p;
    const int32_t d = DolzinaClana(p);
    if (vrsta == PREDMET4 && s.vrsta == PREDMET4 && naslednja == 39 && JeNa(m, d, 6, kSkupinaSAZ) && Znak(m, d, 31) == 's')
      j = i + 1;
    if (Oceni(p, j, vrsta, zastavice, prvi) == Izid::ZAVRNI) return Izid::ZAVRNI;
    const int32_t u = Ustreza(p, j, vrsta, prekoPZV);
    if (u < 0) return Izid::ZAVRNI;
    if (u > 0) return Izid::NAPREJ;
  }
  if (Med(vrsta, LEKS, LEKS_A, LEKS_J, LEKS_C, LEKS_N, LEKS_K, PDO_VPRASAJ, PDO_KLIC)) return Izid::NAPREJ;
  if (pusceno) {
    // Unmarked, the member stays in W for the infinitive's pass.
    ++prehod.nedolocniku[nedolocnik];
    return Izid::NAPREJ;
  }
  if (prehod.pricakovanaOblika != 0 && o_->V <= 1) {
    prehod.caka = 1;
    return Izid::NAPREJ;
  }
  return ProstiDajalnik(p, vrsta) ? Izid::NAPREJ : Izid::ZAVRNI;
}

// In the first pass of a clause with an infinitive complement, the slot of
// the infinitive's frame that the member would fill when the main verb's
// slot for it is optional: an obligatory plain object slot of the next
// frame, past its subject, that accepts the member and that no member left
// earlier in this pass holds ("hoče označiti besedilo": hoteti's "DA?"
// leaves "besedilo" to the obligatory "PR4" of označiti, in either order);
// -1 none.
int32_t ROkvirStavka::MestoNedolocnika(int32_t vrsta, int32_t zastavice) const {
  if (o_->V != 0 || k_->Dopolnilo1 == 0 || k_->ImaOkvir2 == 0 || k_->Okvir2 == nullptr || k_->Okvir2 == k_->Okvir1 ||
      !Med(vrsta, PREDMET2, PREDMET3, PREDMET4, PRD, PRI))
    return -1;
  const T_VEZAVEGESLA& f = *k_->Okvir2;
  for (int32_t i = 1; i < SteviloMest(f); ++i) {
    const T_MESTO s = Mesto(f, i);
    if (s.id != 0 || (s.zastavice & (MESTO_NEOBVEZNO | MESTO_NEOBVEZNO2 | MESTO_IZKLJUCENO)) != 0) continue;
    if (prehod.nedolocniku[i] != 0) continue;
    if (s.vrsta == vrsta || SprejmeVrsto(s.vrsta, s.zastavice, VrstaMesta(f, i + 1), vrsta, zastavice)) return i;
  }
  return -1;
}

// A personal pronoun in the dative that no slot took, in a clause whose
// frame has no dative slot, is the free dative of the person concerned
// ("umrl mi je oče", "najdimo ji lonček", "mu je opisal poskus"): it takes
// the dative's role digit, once a clause. A noun in the dative stays
// refused, being far more often a misread form than such a member.
bool ROkvirStavka::ProstiDajalnik(int32_t p, int32_t vrsta) {
  constexpr int32_t VLOGA_DAJALNIKA = 3;
  if (vrsta != PREDMET3 || ImaVrsto(Okvir(), PREDMET3) || prehod.vloge[VLOGA_DAJALNIKA] != 0) return false;
  if (!JeNa(o_->W + p, DolzinaClana(p), 6, kSkupinaOSZ)) return false;
  Oznaci(p, CrkaVloge(VLOGA_DAJALNIKA));
  ++prehod.vloge[VLOGA_DAJALNIKA];
  return true;
}

// The question word of an ODV member: 1 for "kaj", "kakšno", "kdaj", 2 for
// "ali" at the first word of the part its ODV node refers to; 0 otherwise.
int32_t ROkvirStavka::VprasalnaBeseda(const char* odv, int32_t n) const {
  if (a_->kodaJezika != 0 || Znak(odv, n, 6) != ':' || !JeNa(odv, n, 7, "(@")) return 0;
  int64_t del = 0;
  int32_t i = 9;
  for (; i < n && odv[i] >= '0' && odv[i] <= '9' && del < INT32_MAX; ++i) del = del * 10 + (odv[i] - '0');
  if (i == 9 || del >= a_->steviloDelov || del >= a_->deli.kapaciteta || a_->vhod == nullptr) return 0;
  const int32_t pol = a_->deli[del].Zacetek;
  const int32_t b = a_->Beseda(pol);
  if (b < 0 || a_->vhod->rezervaBesede == nullptr || a_->vhod->rezervaBesede[b] != 0) return 0;
  if (a_->JeBeseda(pol, "kaj") || a_->JeBeseda(pol, "kak&scaron;no") || a_->JeBeseda(pol, "kdaj")) return 1;
  return a_->JeBeseda(pol, "ali") ? 2 : 0;
}

// The score of trying slot j, made before its fit and kept when it does not fit.
ROkvirStavka::Izid ROkvirStavka::Oceni(int32_t p, int32_t j, int32_t vrsta, int32_t zastavice, bool prvi) {
  char* m = o_->W + p;
  const int32_t d = DolzinaClana(p);
  int32_t g = 6;
  while (JeNa(m, d, g, "(-CLE")) {
    g += DolzinaVozlisca(m + g, d - g);
    if (Znak(m, d, g) != ',') break;
    ++g;
  }
  const bool odv = JeNa(m, d, g + 2, "ODV");
  const char b = odv ? Znak(m, d, g + 5) : 0;
  const int32_t q = odv && !prvi ? VprasalnaBeseda(m + g, d - g) : 0;
  const int32_t sk = VrstaMesta(Okvir(), j);
  if (b == 'p' && sk == GOVOR && Med(vrsta, PREDMET4, PRD) && d > 4) std::memcpy(m + 2, "GOV", 3);
  int64_t& pop = o_->popravek;
  if (Med(sk, 34, 35)) {
    if (odv) return Izid::ZAVRNI;
  } else if (sk == 31) {
    if (!odv || !Med(b, 'p', 'v')) return Izid::ZAVRNI;
    if (b == 'p') pop += 200000000;
    if (q == 1) pop -= 40000000;
  } else if (sk == 39) {
    if (b == 'p') return Izid::ZAVRNI;
    if (b == 'v') pop += 400000000;
    if (!odv && !JeNa(m, d, 6, "(-SFR:(-DSF:(-JED:(-SAZk") && !JeNa(m, d, 6, "(-SFR:(-DSF:(-JED:(-VPRs") &&
        !JeNa(m, d, 6, "(-SFR:(-DSF:(-JED:(-SAZzes") && !JeNa(m, d, 0, "(-GOV:(-ZBR:"))
      return Izid::ZAVRNI;
    if (q == 1) pop -= 440000000;
  } else if (Med(sk, 28, 29)) {
    pop += b == 'p' ? 210000000 : b == 'v' ? 200000000 : 0;
    pop -= q == 1 ? 240000000 : q == 2 ? 181700000 : 0;
  } else if (sk == 30) {
    pop += b == 'p' ? 200000000 : b == 'v' ? 100000000 : 0;
    if (q == 1) pop -= 140000000;
  } else if (sk == PREDMET4 && vrsta == GOVOR) {
    if (b != 'v') return Izid::ZAVRNI;
    pop -= q != 0 ? 240000000 : 100000000;
  } else if (Med(sk, PREDMET4, PRD)) {
    pop -= b == 'p' ? 50000000 : b == 'd' ? 10000000 : 0;
  }
  if (Med(sk, 34, 35) && JeNa(m, d, 2, "PR4") && zastavice == 8 && d > 5) m[5] = ':';
  if (sk == 35 && vrsta == PREDMET4 && JeNa(m, d, 6, kSkupinaSAZ)) return Izid::ZAVRNI;
  // A group embedded in a prepositional SVP member takes an earlier slot of
  // the same kind that is closed to whole members.
  if (j > 0) {
    const T_MESTO prej = Mesto(Okvir(), j - 1);
    if (prej.vrsta == sk && (prej.zastavice & MESTO_IZKLJUCENO) != 0 && prej.vloga != 0 && JeNa(m, d, 5, kVgnezdenaSVP)) {
      m[OZNACEVALEC_SVP] = '+';
      m[OZNACEVALEC_SFR] = CrkaVloge(prej.vloga);
      ++prehod.uporabe[j - 1];
      ++prehod.vloge[IndeksVloge(prej.vloga)];
    }
  }
  return Izid::NAPREJ;
}

int32_t ROkvirStavka::Ustreza(int32_t p, int32_t j, int32_t vrsta, bool prekoPZV) {
  if (LeksikaliziranaVrsta(vrsta)) return UstrezaLeksikalno(p, j, vrsta);
  if (Med(vrsta, POD, PDL)) return UstrezaPOD(p, j);
  return Mesto(Okvir(), j).id == 0 ? UstrezaBrezId(p, j, vrsta, prekoPZV) : UstrezaZId(p, j);
}

int32_t ROkvirStavka::UstrezaLeksikalno(int32_t p, int32_t j, int32_t vrsta) {
  const T_MESTO s = Mesto(Okvir(), j);
  if (s.id != 0) return 0;
  const bool y = (s.zastavice & MESTO_LEKS_Y) != 0;
  if ((vrsta == LEKS_A && (k_->Dovoljeno & 0x80) != 0) || (y && vrsta != PDO_Y) || (!y && vrsta == PDO_Y)) return -1;
  char* m = o_->W + p;
  const int32_t d = DolzinaClana(p);
  if (vrsta == PDO_Y && JeNa(m, d, 8, "CLE")) return -1;
  Vloga(p, j);
  ++prehod.uporabe[j];
  if (s.vrsta == vrsta && Med(vrsta, LEKS_A, LEKS_J, LEKS_C, LEKS_N, LEKS_K)) o_->popravek += 100000;
  if (Med(vrsta, PDO_VPRASAJ, PDO_KLIC) && d > 6) {
    const char crka = s.vrsta == LEKS_J ? 'j' : s.vrsta == LEKS_C ? 'c' : s.vrsta == LEKS_N ? 'n' : s.vrsta == LEKS_K ? 'k' : m[5];
    m[5] = crka;
    if ((s.zastavice & MESTO_NEOBVEZNO) != 0) {
      m[6] = '?';
    } else {
      m[6] = ';';
      o_->popravek += 100000;
    }
  }
  if (vrsta == PDO_Y && !PrepisiY(p)) return -1;
  return 1;
}

// POD and PDL members: a slot without id by its flag 0x20; a slot with an id
// by the lexicon id of the prepositional head.
int32_t ROkvirStavka::UstrezaPOD(int32_t p, int32_t j) {
  const T_MESTO s = Mesto(Okvir(), j);
  const char* m = o_->W + p;
  const int32_t d = DolzinaClana(p);
  if (s.id == 0) {
    if ((s.zastavice & 0x20) != 0) return 0;
    Vloga(p, j);
    ++prehod.uporabe[j];
    return 1;
  }
  if (!JeNa(m, d, 8, "PFR") || !JeNa(m, d, 14, "DPF")) return 0;
  int32_t v = 18;
  if (JeNa(m, d, v + 2, "DOL")) {
    v += DolzinaVozlisca(m + v, d - v);
    if (Znak(m, d, v) != ',') return 0;
    ++v;
  }
  uint32_t id = 0;
  if (JeNa(m, d, v + 2, "PZA") && Znak(m, d, v + 6) == 'o')
    id = SestnajstiskoNa(m, d, v + 9);
  else if (JeNa(m, d, v + 2, "PRV") && Znak(m, d, v + 5) == 'o' && !Vsebuje(m, d, "VEZ"))
    id = SestnajstiskoNa(m, d, v + 8);
  if (id == 0 || id != s.id) return 0;
  Oznaci(p, '*');
  a_->OznaciPokriteBesede(m, 0);
  ++prehod.uporabe[j];
  return 1;
}

// Whether a top-level member of the clause is a lone adjective phrase, the
// predicative of a copula ("je podoben očetu", "je znan ljudem"): next to
// it a noun in the dative is the adjective's complement or the one who
// feels it ("otrokom je dolgčas"), so the dative slot that takes only a
// personal pronoun takes a noun too.
bool ROkvirStavka::PovedkovniPridevnik() const {
  ocena_stavka::RClani clani(o_->W, DolzinaW());
  for (ocena_stavka::RClen c; clani.Naslednji(&c);)
    if (c.Kategorija("PDO") && c.Na(7, "(-PRF:")) return true;
  return false;
}

// A slot without id: the member's head features against the slot's flags.
int32_t ROkvirStavka::UstrezaBrezId(int32_t p, int32_t j, int32_t vrsta, bool prekoPZV) {
  const T_MESTO s = Mesto(Okvir(), j);
  char* m = o_->W + p;
  const int32_t d = DolzinaClana(p);
  char f[DOLZINA_LASTNOSTI];
  std::memset(f, '-', sizeof f);
  if (!JeNa(m, d, 2, "VPR")) a_->DolociLastnostiSkupine(prekoPZV ? m : m + 6, f, 0, 0, 0, 0, 1);
  const char jedro = f[LASTNOST_JEDRO], stevilo = f[LASTNOST_STEVILO_PO_STETJU], oseba = f[LASTNOST_OSEBA],
             spol = f[LASTNOST_SPOL];
  const uint32_t z = s.zastavice;
  int64_t dodatek = 0;
  if ((z & MESTO_IZKLJUCENO) != 0) return 0;
  if ((z & 0x20) != 0) {
    const int32_t osz = NajdiVozlisce(m, "OSZ", nullptr, nullptr, nullptr, 0);
    if (jedro != 'o' || osz == 0 || osz + 3 >= d || m[osz + 3] != 'p') return 0;
    if (a_->kodaJezika == 2) dodatek += 2000000;
  }
  if ((z & 0x10000) != 0) return 0;
  if (((z & 0x2) != 0 && jedro != 'o' && !PovedkovniPridevnik()) || ((z & 0x10) != 0 && jedro == 'n') ||
      ((z & 0x400000) != 0 && jedro != 'n'))
    return 0;
  if (((z & 0x40) != 0 && stevilo == 'e') || ((z & 0x80) != 0 && stevilo == 'd') || ((z & 0x100) != 0 && stevilo == 'm'))
    return 0;
  if ((z & 0x100) != 0 && (z & 0x40) != 0) dodatek += 1000;
  if (((z & 0x200) != 0 && Med(oseba, 'p', 'd')) || ((z & 0x4000) != 0 && oseba == 't') ||
      ((z & 0x2000) != 0 && Med(spol, 'm', 'z')) || ((z & 0x8000) != 0 && spol == 's') ||
      ((z & 0x80000) != 0 && Med(oseba, 'p', 't')))
    return 0;
  if ((z & 0x800000) != 0) {
    if (!JeNa(m, d, 20, "CLNi")) return 0;
    m[19] = '*';
    a_->OznaciPokriteBesede(m + 18, 0);
  }
  o_->popravek += dodatek;
  if (k_->Dopolnilo1 != 0 && (o_->V == 0 || (o_->V == 1 && k_->Dopolnilo2 != 0))) {
    if (s.vloga != 0 && vrsta != OSEBEK) Vloga(p, j);
  } else if (s.vloga != 0) {
    Vloga(p, j);
    char& r1 = o_->AtributR(1);
    const bool r = k_->Veznik == 'r', osebek3 = k_->Osebek == 3;
    const bool vzame = (vrsta == OSEBEK && r && osebek3) ||
                       (vrsta >= PREDMET1 && vrsta <= PREDMET4 && r && !osebek3 && JeNa(m, d, 6, kSkupinaOSZ)) ||
                       (vrsta == PRD && r && !osebek3) ||
                       (vrsta >= OSEBEK && vrsta <= PREDMET4 && k_->Veznik == 'l' && JeNa(m, d, 6, kSkupinaPRZ));
    if (r1 == '-' && vzame) r1 = CrkaVloge(s.vloga);
  } else {
    if ((z & 0x2) != 0 && JeNa(m, d, 1, "-OSB:(-SFR:(-DSF:(-JED:(-NOZ")) return -1;
    Oznaci(p, '*');
    a_->OznaciPokriteBesede(m, 0);
  }
  ++prehod.uporabe[j];
  return 1;
}

// A slot with an id: the member's head (or each alternative of a reference)
// against the slot by the head pattern test.
int32_t ROkvirStavka::UstrezaZId(int32_t p, int32_t j) {
  char* m = o_->W + p;
  const int32_t d = DolzinaClana(p);
  const bool odvCle = JeNa(m, d, 8, "ODV") || JeNa(m, d, 8, "CLE");
  if (JeNa(m, d, 2, "VPR") || JeNa(m, d, 2, "SFR") || (JeClenskaGlava(m, d, true) && odvCle) ||
      (JeClenskaGlava(m, d, false) && JeNa(m, d, 8, "ZBR")) || (JeNa(m, d, 2, "OSB") && JeNa(m, d, 8, "VPR")))
    return -1;
  const T_VEZAVEGESLA* okv = &Okvir();
  if (Znak(m, d, 6) == '(' && Znak(m, d, 8) == '#') {
    bool ustreza = false;
    for (int32_t i = 8; i < d && m[i] == '#';) {
      const int32_t zacetek = ++i;
      int64_t n = 0;
      for (; i < d && m[i] >= '0' && m[i] <= '9'; ++i)
        if (n <= INT32_MAX) n = n * 10 + (m[i] - '0');
      if (i == zacetek || n <= 0 || n >= a_->steviloClenov || n >= a_->cleni.kapaciteta) continue;
      const char* clen = a_->NizClena(a_->cleni[n]);
      std::string besedilo(m, 6);
      besedilo += clen;
      if (a_->PreveriVzorecJedra(besedilo.c_str(), okv, j) == 1) {
        ustreza = true;
        Oznaci(p, '*');
        a_->OznaciPokriteBesede(clen, 1);
      } else {
        std::memset(m + zacetek, '0', static_cast<size_t>(i - zacetek));
      }
    }
    if (!ustreza) return -1;
    ++prehod.uporabe[j];
    o_->popravek += 61000;
    return 1;
  }
  const int32_t r = a_->PreveriVzorecJedra(m, okv, j);
  if (r == 2) return 0;
  if (r != 1) return -1;
  Oznaci(p, '*');
  a_->OznaciPokriteBesede(m, 0);
  ++prehod.uporabe[j];
  o_->popravek += 61000;
  return 1;
}
