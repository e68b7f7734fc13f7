// One pass over the clause's top-level members: each member is classified
// into a member kind, clause-opening members open (or pass over) the
// dependent clause of this pass, particles meet their slots, and every other
// member goes to the slot search (okvir_clani_mesta.cpp) or to the lexical
// matches (okvir_clani_leksikalni.cpp).
//
// Positions in these files count from the member's "(": 1 is its marker,
// 2 to 4 its category, 5 on its attribute letters and separator; a member
// with a bare three-letter head ("(-PR4:") has its group at 6, a PDO with
// one attribute letter ("(-PDOy:") at 7. Every read goes through JeNa and
// Znak, which answer "no" past the member's length.
#include <cstring>
#include <initializer_list>

#include "engine/parser/analiza1.h"
#include "engine/parser/okvir_stavka.h"
#include "engine/records/vozlisca.h"

using namespace okvir;

namespace {

// What the classification decided for a member.
enum : int32_t {
  PRESKOCI = 0,   // passed over
  ISCI = 1,       // slot search with the member kind
  ODPIRA = 2,     // NPD, GND, GNL, GNP
  ODPIRA24 = 3,   // the PVD form of kind 24
  LEKSIKALNO_A = 4,
  LEKSIKALNO_B = 5,
  CLENEK_PVD = 6, // particle match
  ZAVRNI = 7,
  ISCI_PZV = 8,   // slot search for the node after a PDO's preposition
};

constexpr char kPredmetniPredlog[] = "(+PZV";

}  // namespace

int32_t ROkvirStavka::DolzinaClana(int32_t p) const {
  // p must lie inside the work text; only the bytes up to p and the member
  // itself are read, not the whole text, as the frame walk asks this of
  // every member it passes.
  constexpr int32_t kapaciteta = ocena_stavka::KAPACITETA_W;
  const char* w = o_->W;
  if (p == izmerjeniClen_ && w != nullptr) return izmerjenaDolzina_;
  if (w == nullptr || p < 0 || p >= kapaciteta || std::memchr(w, 0, static_cast<size_t>(p) + 1) != nullptr) return 0;
  izmerjenaDolzina_ = DolzinaVozliscaVBesedilu(w + p, kapaciteta - p);
  izmerjeniClen_ = p;
  return izmerjenaDolzina_;
}

void ROkvirStavka::Oznaci(int32_t p, char oznacevalec) {
  if (p >= 0 && p + 1 < DolzinaW()) o_->W[p + 1] = oznacevalec;
}

// The member at p takes the role digit of slot i, and the digit is counted.
void ROkvirStavka::Vloga(int32_t p, int32_t mesto) {
  const int32_t v = Mesto(Okvir(), mesto).vloga;
  Oznaci(p, CrkaVloge(v));
  ++prehod.vloge[IndeksVloge(v)];
}

bool ROkvirStavka::ProstoMestoVrste(int32_t v) const {
  for (int32_t i = 0; i < StMest(); ++i)
    if (VrstaMesta(Okvir(), i) == v && prehod.uporabe[i] == 0) return true;
  return false;
}

bool ROkvirStavka::Prehod() {
  PrepisanW();
  const char* privzeto = "---------";
  std::memset(prehod.uporabe, 0, sizeof prehod.uporabe);
  std::memset(prehod.vloge, 0, sizeof prehod.vloge);
  std::memset(prehod.nedolocniku, 0, sizeof prehod.nedolocniku);
  std::memcpy(prehod.clan, privzeto, DOLZINA_LASTNOSTI);
  prehod.drugiStavek = prehod.odpiranja = prehod.pdo = prehod.caka = 0;
  int32_t p = 0;
  // W's length is taken again after each member, which may rewrite W; the
  // step over the "," between members changes nothing.
  int32_t n = DolzinaW();
  for (bool prvi = true;; prvi = false) {
    if (p >= n || o_->W[p] != '(') break;
    const Izid r = Clan(&p, prvi);
    if (r == Izid::ZAVRNI) return false;
    n = DolzinaW();
    if (r == Izid::KONEC || p >= n || o_->W[p] != ',') break;
    ++p;
  }
  return true;
}

// The member at p into its member kind and flags (rows in order, the first
// that matches decides). Member records and head rewrites the rows make are
// made here.
int32_t ROkvirStavka::Razvrsti(int32_t p, int32_t* vrsta, int32_t* zastavice, int32_t* cilj, int32_t* dolzina) {
  char* m = o_->W + p;
  const int32_t d = DolzinaClana(p);
  *dolzina = d;
  auto je = [&](int32_t i, const char* s) { return JeNa(m, d, i, s); };
  auto z = [&](int32_t i) { return Znak(m, d, i); };
  const bool ls = Atribut(0) == 'l' && Atribut(1) == 's';
  const uint32_t L = k_->Lastnosti;
  *zastavice = 0;
  *cilj = p;
  // The member record from a group's features, with a default case.
  auto zapisi = [&](const char* skupina, char sklon) {
    a_->DolociLastnostiSkupineEnostavno(skupina, prehod.clan, 0, 0, 0);
    if (prehod.clan[LASTNOST_SKLON] == '-') prehod.clan[LASTNOST_SKLON] = sklon;
  };
  if (z(1) == '*' && je(2, "PR")) return PRESKOCI;
  if (je(2, "OSB")) return *vrsta = OSEBEK, ISCI;
  if (je(2, "PR1")) return *vrsta = PREDMET1, ISCI;
  if (je(2, "PR3")) return *vrsta = PREDMET3, ISCI;
  if (je(2, "PR2")) {
    if (((L & 0x10000) != 0 || ls) && Parameter(14)) {
      *zastavice = 1;
      if (ProstoMestoVrste(PREDMET2)) return *vrsta = PREDMET2, ISCI;
      zapisi(m + 6, 'r');
      return *vrsta = PREDMET4, ISCI;
    }
    return *vrsta = PREDMET2, ISCI;
  }
  if (je(2, "PR4")) {
    if (ls) return ZAVRNI;
    if ((L & 0x10000) != 0 && (L & 0x40) == 0 && !je(8, "ODV") && d > 5) {
      *dolzina = -1;
      m[5] = ';';
      *zastavice = 8;
    }
    zapisi(m + 6, 't');
    return *vrsta = PREDMET4, ISCI;
  }
  if (je(2, "PRI")) return *vrsta = PRI, ISCI;
  if (je(2, "PRD")) return *vrsta = PRD, ISCI;
  if (je(2, "GOV")) return *vrsta = GOVOR, ISCI;
  if (je(2, "VPR") && z(5) == 'p') {
    *zastavice = 2;
    const bool p13 = Parameter(13), p14 = Parameter(14);
    switch (z(6)) {
      case 't':
        if (p14) {
          if ((L & 0x10000) != 0) return ZAVRNI;
          zapisi(m, '-');
          return *vrsta = PREDMET4, ISCI;
        }
        return *vrsta = p13 ? PREDMET4 : PRD, ISCI;
      case 'd': return *vrsta = p13 ? PREDMET3 : PRI, ISCI;
      case 'r':
        if (p14 && (L & 0x10000) != 0) {
          if (ProstoMestoVrste(PREDMET2)) return *vrsta = PREDMET2, ISCI;
          zapisi(m, '-');
          return *vrsta = PREDMET4, ISCI;
        }
        if (p14 || p13) return *vrsta = PREDMET2, ISCI;
        return ZAVRNI;
      case 'i': return *vrsta = PREDMET1, ISCI;
      default: break;
    }
  }
  if (je(2, "PDO") && je(7, kPredmetniPredlog) && je(15, "PRE")) {
    const uint8_t kc = k_->KodaClena;
    const int32_t V = o_->V, M = o_->M;
    const bool dopolnilo = kc >= 1 && kc <= 3 && ((M == 1 && V == 0) || (M == 2 && V > 0));
    const bool ostalo = kc >= 4 && kc <= 6 && (k_->Dopolnilo1 == 0 || V > 0);
    if (dopolnilo || ostalo) {
      if (dopolnilo && o_->R6 == '-') return ZAVRNI;
      const char* konec = static_cast<const char*>(std::memchr(m + 14, ')', static_cast<size_t>(d > 14 ? d - 14 : 0)));
      const int32_t k = konec == nullptr ? d : static_cast<int32_t>(konec - m);
      if (!je(k + 1, ",(")) return ZAVRNI;
      *dolzina = -1;
      m[1] = '+';
      if (dopolnilo) {
        if (k + 3 < d) m[k + 3] = o_->R6;
        return PRESKOCI;
      }
      *cilj = p + k + 2;  // the node after the ",", fitted as kind 9
      *vrsta = PRI;
      return ISCI_PZV;
    }
  }
  if (je(2, "POD")) return z(1) == '0' ? PRESKOCI : (*vrsta = POD, ISCI);
  if (je(2, "NPD")) return ODPIRA;
  if (je(2, "PDL")) {
    if (a_->kodaJezika == 0) {
      char l[DOLZINA_LASTNOSTI];
      std::memset(l, '-', sizeof l);
      a_->DolociLastnostiSkupine(m + 6, l, 0, 0, 0, 0, 0);
      const char* c = prehod.clan;
      if (c[LASTNOST_SKLON] != '-' && c[LASTNOST_SKLON] != l[LASTNOST_SKLON]) return ZAVRNI;
      for (int32_t i : {LASTNOST_SPOL, LASTNOST_STEVILO, LASTNOST_CLOVESKO})
        if (c[i] != '-' && l[i] != '-' && c[i] != l[i]) return ZAVRNI;
    }
    return *vrsta = PDL, ISCI;
  }
  if (je(2, "PDO")) {
    if (z(1) == '0') return PRESKOCI;
    if (z(6) == ':' && je(7, "(-PRF:(-PRS")) return LEKSIKALNO_A;
    return LEKSIKALNO_B;
  }
  if (je(2, "VPR") && z(5) == 'd') {
    *zastavice = 2;
    return *vrsta = VrstaPoCrki(z(6)), ISCI;
  }
  if (je(2, "VEZ") && z(5) == 'o' && z(6) == 'd') return *vrsta = VrstaPoCrki(z(7)), ISCI;
  if (je(2, "PVD") && z(5) == ':') {
    if (je(5, ":(-GPT")) return CLENEK_PVD;
    if (je(8, "GND") || je(8, "GNL") || je(8, "GNP")) return ODPIRA;
    if (!je(8, "GPR") && k_->Dopolnilo1 == 'r' && z(1) == (o_->V == 0 ? '0' : '-')) return ODPIRA24;
  }
  return PRESKOCI;
}

ROkvirStavka::Izid ROkvirStavka::Clan(int32_t* p, bool prvi) {
  int32_t z = *p;
  int32_t vrsta = 0, zastavice = 0, cilj = z, dolzina = 0;
  Izid r = Izid::NAPREJ;
  const int32_t akcija = Razvrsti(z, &vrsta, &zastavice, &cilj, &dolzina);
  switch (akcija) {
    case ZAVRNI: return Izid::ZAVRNI;
    case ISCI: r = NajdiMesto(z, vrsta, zastavice, prvi, false); break;
    case ISCI_PZV: r = NajdiMesto(cilj, vrsta, 0, prvi, true); break;
    case ODPIRA: r = OdpiraStavek(p, JeNa(o_->W, DolzinaW(), z + 8, "GNP"), false); break;
    case ODPIRA24: r = OdpiraStavek(p, false, true); break;
    case CLENEK_PVD: r = Clenek(z); break;
    case LEKSIKALNO_A:
    case LEKSIKALNO_B: {
      bool ujemanje = false;
      r = akcija == LEKSIKALNO_A ? LeksikalnoA(z, z + 13, &ujemanje) : LeksikalnoB(&z, &ujemanje);
      if (r == Izid::NAPREJ && !ujemanje) {
        const char* m = o_->W + z;
        const int32_t d = DolzinaClana(z);
        const char c = Znak(m, d, 5);
        vrsta = c == 'y' ? PDO_Y : c == '?' ? PDO_VPRASAJ : c == '!' ? PDO_KLIC : VrstaPoCrki(c);
        zastavice = c == 'k' ? 6 : (JeNa(m, d, 15, "VPRr") ? 2 : 0);
        r = NajdiMesto(z, vrsta, zastavice, prvi, false);
      }
      break;
    }
    default: break;
  }
  if (r == Izid::ZAVRNI) return r;
  // The member as the handlers left it: a member passed over without a
  // rewrite keeps the length measured when it was classified. The checks
  // below only read it.
  const char* m = o_->W + z;
  const int32_t d = akcija == PRESKOCI && dolzina >= 0 ? dolzina : DolzinaClana(z);
  if (r == Izid::NAPREJ) {
    // Members left '-' that the clause cannot keep.
    const bool dovoljeno80 = (k_->Dovoljeno & 0x80) != 0;
    if (Znak(m, d, 1) == '-' && JeNa(m, d, 2, "PDO")) {
      const char c = Znak(m, d, 5);
      if ((c == 'a' && dovoljeno80) || (c == 'l' && prehod.drugiStavek == 0)) return Izid::ZAVRNI;
      ++prehod.pdo;
    }
    if (Znak(m, d, 1) == '-' && JeNa(m, d, 2, "VEZoda") && dovoljeno80) return Izid::ZAVRNI;
  }
  // The opening members set the walk's next position themselves.
  if (akcija != ODPIRA && akcija != ODPIRA24) *p = z + d;
  return r;
}

// A clause-opening member: it opens this pass's dependent clause when it is
// the (V + 1)-th; the ones before belong to clauses split off already.
ROkvirStavka::Izid ROkvirStavka::OdpiraStavek(int32_t* p, bool gnp, bool vrsta24) {
  const int32_t z = *p;
  char* m = o_->W + z;
  const int32_t d = DolzinaClana(z);
  const int32_t V = o_->V;
  const T_VEZAVEGESLA& okv = Okvir();
  const int32_t c = ++prehod.odpiranja;
  // A GNP member opens nothing: its count is taken back, while the marker
  // follows the raised count.
  if (gnp && c <= V + 1) --prehod.odpiranja;
  *p = z + d;
  auto drugiStavek = [&](int32_t i) {
    ++prehod.uporabe[i];
    prehod.drugiStavek = Mesto(okv, i).vloga;
    Oznaci(z, '-');
    return prehod.drugiStavek != 0;
  };
  if (vrsta24) {
    if (c <= V) {
      Oznaci(z, '0');
      return Izid::NAPREJ;
    }
    for (int32_t i = 0; i < StMest(); ++i) {
      if (VrstaMesta(okv, i) != ODVISNI_24) continue;
      if (!drugiStavek(i)) return Izid::ZAVRNI;
      return Parameter(2) ? Izid::KONEC : Izid::NAPREJ;
    }
    return Izid::ZAVRNI;
  }
  if (c <= V) {
    Oznaci(z, gnp ? '*' : '0');
    return Izid::NAPREJ;
  }
  if (c > V + 1) {
    Oznaci(z, '-');
    return Izid::NAPREJ;
  }
  if (gnp) {
    Oznaci(z, '-');
    return Izid::NAPREJ;
  }
  if (JeNa(m, d, 2, "NPD")) {
    for (int32_t i = 0; i < StMest(); ++i) {
      const T_MESTO s = Mesto(okv, i);
      if (s.id == 0 && Med<int32_t>(s.vrsta, 14, 15, 16, 17, 20, 24, 36)) return drugiStavek(i) ? Izid::NAPREJ : Izid::ZAVRNI;
    }
    a_->prekoracitev = 1;
    return Izid::ZAVRNI;
  }
  // GND, GNL: the wanted slot kind by the GN node's first letter.
  const char crka = Znak(m, d, 11);
  const int32_t zeljena = crka == 'a' ? ODVISNI_A : crka == 't' ? ODVISNI_T : crka == 'z' ? ODVISNI_Z
                        : crka == 'i' ? ODVISNI_I : crka == 'p' ? ODVISNI_P : ODVISNI;
  for (int32_t i = 0; i < StMest(); ++i) {
    const T_MESTO s = Mesto(okv, i);
    if (!(s.vrsta == zeljena || (zeljena == ODVISNI && s.vrsta == ODVISNI_32))) continue;
    if (s.id == 0) {
      if (!drugiStavek(i)) return Izid::ZAVRNI;
      if (s.vrsta == ODVISNI_32 && (k_->Zastavice3 & 0x4) != 0) {
        o_->popravek -= 1000;
        if (d > 12) m[12] = ';';
      }
      if (!Parameter(2)) return Izid::NAPREJ;
      // The walk goes on at the next elided subject; without one the
      // predicates after the member lose their mark and the walk ends.
      const char* q = std::strstr(o_->W + *p, "(-OSB:(-SFR:(-DSF:(-JED:(-NOZ");
      if (q != nullptr) {
        *p = static_cast<int32_t>(q - o_->W) - 1;
        return Izid::NAPREJ;
      }
      for (char* t = o_->W + *p; (t = std::strstr(t, "(0")) != nullptr; ++t) t[1] = '-';
      return Izid::KONEC;
    }
    // A slot with an id takes the clause's verb when the ids agree.
    uint32_t glagol = SestnajstiskoNa(m, d, 14);
    T_VEZAVEGESLA vezave{};
    if (a_->zbirka != nullptr && a_->zbirka->VrniVezaveGesla(static_cast<int32_t>(glagol), &vezave) == 0)
      glagol = static_cast<uint32_t>(vezave.drugaVrednost);
    int32_t indeksi[ocena_stavka::INDEKSOV_BESED];
    if (ZberiIndekseBesed(m, indeksi, ocena_stavka::INDEKSOV_BESED, 0) > 0) {
      const int32_t b = indeksi[0] - a_->prvaBeseda;
      for (int32_t r = 0; r < a_->SteviloBranj(b); ++r)
        if (static_cast<uint32_t>(a_->Branje(b, r)->idGesla) == s.id) glagol = s.id;
    }
    if (glagol != s.id) continue;
    ++prehod.uporabe[i];
    Oznaci(z, '*');
    a_->OznaciPokriteBesede(o_->W + z, 0);
    return Izid::NAPREJ;
  }
  a_->prekoracitev = 1;
  return Izid::ZAVRNI;
}

// A particle of the predicate meets the slot with its lexicon id.
ROkvirStavka::Izid ROkvirStavka::Clenek(int32_t p) {
  const int32_t d = DolzinaClana(p);
  const uint32_t id = SestnajstiskoNa(o_->W + p, d, 13);
  for (int32_t i = 0; id != 0 && i < StMest(); ++i) {
    const T_MESTO s = Mesto(Okvir(), i);
    if (!Med<int32_t>(s.vrsta, CLENEK, CLENEK_SL) || s.id != id) continue;
    ++prehod.uporabe[i];
    if (o_->V > 0) {
      Oznaci(p, '*');
      a_->OznaciPokriteBesede(o_->W + p, 0);
    }
    return Izid::NAPREJ;
  }
  if (!(prehod.pricakovanaOblika != 0 && o_->V == 0)) return Izid::ZAVRNI;
  Oznaci(p, '-');
  return Izid::NAPREJ;
}
