// Clause typing, the common rules: a finished clause candidate becomes a
// labelled clause by the clause type of its automaton state, by the marker
// state 201, or by the shape of its members (one member with a
// subject, a conjunction "d", inserted members, ...); several shapes are
// complement clauses, which go to the evaluator as "(-STC:" analyses
// instead of being labelled. The fallback labels by predicate kind are in
// vrsta_stavka_nadomestno.cpp.
#include <cstring>
#include <initializer_list>

#include "engine/lexicon/nastavitve.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/meje.h"
#include "engine/parser/notacija.h"
#include "engine/parser/odvisni_zacetek.h"
#include "engine/parser/rodilniski_osebek.h"

namespace {

using namespace notacija;

// The labels of the automaton's clause types and of the marker state 201.
constexpr char kOznakaVrste3[] = "(-STAlrnbp--tt-------:";
constexpr char kOznakaVrste1[] = "(-STAldnbp--tt-------:";  // also type 6
constexpr char kOznakaVrste2[] = "(-STAldnbp-nvt-------:";  // also type 7
constexpr char kOznakaVrste4[] = "(-STAlsnbp-nvt-------:";
constexpr char kOznakaVrste5[] = "(-STAlsnbp-dvt-------:";
constexpr char kOznakaStanja201[] = "(-STAlrnbp--vt-------:";
// The labels of the shapes with a conjunction "d".
constexpr char kOznakaVeznika[] = "(-STAg-nbp---t-------:";
constexpr char kOznakaVeznikaBrezPovedka[] = "(-STAg-n-p---t-------:";

static_assert(sizeof kOznakaVrste3 - 1 == DOLZINA_OZNAKE_STAVKA, "a clause label is 22 characters");
static_assert(sizeof(PrAnaliza1::T_OZNAKA_STAVKA::t) == DOLZINA_OZNAKE_STAVKA + 1, "a label and its NUL");

// Attributes of the label that the rules change.
enum : int32_t { ATRIBUT_1 = 1, ATRIBUT_VRSTE = 6, ATRIBUT_8 = 8 };

// Feature bits of the candidate (Lastnosti) that typing reads.
enum : uint32_t {
  L4 = 0x4,  // a dative member
  L8 = 0x8,
  L40 = 0x40,  // with it no common rule applies
  L1000 = 0x1000,
  L10000 = 0x10000,
  L80000 = 0x80000,
};

constexpr uint8_t VEZNIK_D = 100;  // 'd'
constexpr uint8_t DELEZNIK_P = 100;

// The subject text whose open letter a complement closes.
constexpr char kOsebekDopolnila[] = "(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ-";

bool Vsebuje(const char* t, const char* iskano) { return std::strstr(t, iskano) != nullptr; }
int32_t Pojavitev(const char* t, const char* iskano) {
  int32_t n = 0;
  for (const char* p = std::strstr(t, iskano); p; p = std::strstr(p + 1, iskano)) ++n;
  return n;
}

bool JeKodaEnFr(int32_t koda) { return koda == KODA_EN || koda == KODA_FR; }

// A conditional or a concessive conjunction opens a negated piece without a
// verb after a comma: "ce ne danes", "ceprav ne zlahka", "cetudi ne takoj".
bool BrezglagolskiVeznik(const char* niz) { return Vsebuje(niz, "VEZodg") || Vsebuje(niz, "VEZodp"); }

// Whether the string opens with a comma at position p ("(-LOCzv:[p])")
// and the word at p + 2, after the piece's first word, is the particle "pa".
bool PaPoPrvemClenu(PrAnaliza1& a, const char* niz) {
  constexpr char kVejica[] = "(-LOCzv:[";
  if (!ZacneZ(niz, kVejica)) return false;
  const char* z = niz + sizeof kVejica - 1;
  if (!JeStevkaOznacevalca(*z)) return false;
  int32_t p = 0;
  for (; JeStevkaOznacevalca(*z) && p < meje::POLOZAJEV; ++z) p = p * 10 + (*z - '0');
  return *z == ']' && p + 2 < meje::POLOZAJEV && a.JeBeseda(p + 2, "pa") != 0;
}

// Members(n): n members, or n + 1 with feature 0x10000 and neither a GPO
// head nor a finite verb kind.
bool Clenov(const T_STANJE_ANALIZE& k, int32_t n) {
  if (k.SteviloDelov == n) return true;
  return k.SteviloDelov == n + 1 && (k.Lastnosti & L10000) && k.Nacin == 0 && k.VrstaGlagola == 0;
}
bool OsebekMed14(const T_STANJE_ANALIZE& k) { return k.Osebek == 1 || k.Osebek == 4; }
bool Podrejen(const T_STANJE_ANALIZE& k) { return (k.Lastnosti & L40) != 0; }

// Hands the candidate on as a complement clause: "(-STC:" + its string +
// ")" with each open subject letter closed, scored from its own score by
// `prilagodi` (given the work text and the candidate's string) and stored by
// the evaluator in agreement mode. 2, whatever the evaluator answers; 0 when
// the candidate's length is not a length it can have, or when it holds a
// genitive subject, which stands only beside its negated "biti".
template <class F>
int32_t PredajDopolnilo(PrAnaliza1& a, T_STANJE_ANALIZE* k, const char* niz, F prilagodi) {
  if (k->Lastnosti & RODILNISKI_OSEBEK) return 0;
  constexpr size_t kOvoj = sizeof kOznakaDopolnila - 1;
  char delo[kOvoj + T_STANJE_ANALIZE::NAJDALJSI_NIZ + 2];
  const size_t n = std::strlen(niz);
  if (n > T_STANJE_ANALIZE::NAJDALJSI_NIZ) return 0;
  std::memcpy(delo, kOznakaDopolnila, kOvoj);
  std::memcpy(delo + kOvoj, niz, n);
  delo[kOvoj + n] = ZAPRI;
  delo[kOvoj + n + 1] = 0;
  constexpr size_t kDolzinaOsebka = sizeof kOsebekDopolnila - 1;
  for (char* p = std::strstr(delo, kOsebekDopolnila); p; p = std::strstr(p + kDolzinaOsebka, kOsebekDopolnila))
    p[kDolzinaOsebka - 1] = 'n';
  const int64_t ocena = prilagodi(static_cast<const char*>(delo), k->Ocena);
  if (a.ocenjevalnik != nullptr) a.ocenjevalnik->OceniKandidata(delo, ocena, k, 0, 0, 0);
  return 2;
}

// A score change that saturates.
void Dodaj(int64_t* s, int64_t d) { *s = SestejOceni(*s, d); }

}  // namespace

PrAnaliza1::T_OZNAKA_STAVKA::T_OZNAKA_STAVKA(const char* predloga) {
  const size_t n = strnlen(predloga, sizeof t - 1);
  std::memcpy(t, predloga, n);
  std::memset(t + n, 0, sizeof t - n);
}

void PrAnaliza1::T_OZNAKA_STAVKA::Atribut(int32_t i, char c) { NastaviAtributStavka(t, i, c); }

void PrAnaliza1::T_OZNAKA_STAVKA::PoZastavicah3(const T_STANJE_ANALIZE& k) {
  if (k.Zastavice3 == 1) Atribut(ATRIBUT_VRSTE, 'd');
  else if (k.Zastavice3 == 2) Atribut(ATRIBUT_VRSTE, 'n');
}

void PrAnaliza1::T_OZNAKA_STAVKA::OznaciLastnost10000(const T_STANJE_ANALIZE& k) {
  if (k.Lastnosti & L10000) Atribut(ATRIBUT_8, 'n');
}

const char* PrAnaliza1::NizKandidata(T_STANJE_ANALIZE* k) {
  if (k->Niz == nullptr) return "";
  const uint64_t n = k->Dolzina < T_STANJE_ANALIZE::NAJDALJSI_NIZ ? k->Dolzina : T_STANJE_ANALIZE::NAJDALJSI_NIZ;
  k->Niz[n] = 0;
  return k->Niz;
}

void PrAnaliza1::IzprazniTrenutniRezultat() {
  if (rezultati.p != nullptr && steviloRezultatov >= 0 && steviloRezultatov < rezultati.kapaciteta)
    rezultati[steviloRezultatov].Analiza[0] = 0;
}

int32_t PrAnaliza1::DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) {
  const int32_t r = DolociVrstoStavkaSplosno(kandidat);
  return r == -1 ? DolociVrstoStavkaNadomestno(kandidat) : r;
}

int32_t PrAnaliza1::DolociVrstoStavkaSplosno(T_STANJE_ANALIZE* k) {
  if (k->CakajocaLema != 0) return 0;
  if ((k->Lastnosti & L80000) && !(k->Lastnosti & L10000)) return 0;
  IzprazniTrenutniRezultat();
  const bool enFr = JeKodaEnFr(kodaJezika);

  // By the clause type of the automaton state.
  if (k->StanjeAvtomata < avtomat::OZNAKA_VEZNIKA) {
    const int32_t vrsta = VrstaStavkaStanja(k->StanjeAvtomata);
    const char* predloga = nullptr;
    switch (vrsta) {
      case 3: predloga = kOznakaVrste3; break;
      case 1: case 6: predloga = kOznakaVrste1; break;
      case 2: case 7: predloga = kOznakaVrste2; break;
      case 4: predloga = kOznakaVrste4; break;
      case 5: predloga = kOznakaVrste5; break;
      default: break;
    }
    if (predloga != nullptr) {
      T_OZNAKA_STAVKA o(predloga);
      if (vrsta == 3 || vrsta == 1 || vrsta == 6) {
        if (enFr) o.Atribut(ATRIBUT_VRSTE, 's');
        else if (ParameterJezika(12)) o.PoZastavicah3(*k);
        o.OznaciLastnost10000(*k);
      } else if (vrsta == 2 || vrsta == 7) {
        if (enFr) o.Atribut(ATRIBUT_VRSTE, 'c');
        if (k->Deleznik == DELEZNIK_P) o.Atribut(ATRIBUT_1, 'p');
        o.OznaciLastnost10000(*k);
      } else if (enFr) {
        o.Atribut(ATRIBUT_VRSTE, vrsta == 4 ? 'c' : 's');
      }
      return OceniStavek(k, o.t, 1);
    }
  }
  if (k->StanjeAvtomata == avtomat::OZNAKA_IGR) {
    T_OZNAKA_STAVKA o(kOznakaStanja201);
    if (kodaJezika == KODA_EN) o.Atribut(ATRIBUT_VRSTE, 'c');
    else if (ParameterJezika(12)) o.PoZastavicah3(*k);
    o.OznaciLastnost10000(*k);
    return OceniStavek(k, o.t, 1);
  }

  const char* niz = NizKandidata(k);
  const bool l10000 = (k->Lastnosti & L10000) != 0;
  const bool podrejen = Podrejen(*k);
  // The 0x10000 penalty of a complement without "(-VPR".
  const auto brezPovedka = [l10000](const char* delo, int64_t* s) {
    if (l10000 && !Vsebuje(delo, "(-VPR")) Dodaj(s, -100000000);
  };

  // R1: one member with a subject, no conjunction.
  if (Clenov(*k, 1) && OsebekMed14(*k) && k->Veznik == 0 && !podrejen) {
    if (k->Opis2[3] == 'P' || k->Opis2[3] == 'D' || Vsebuje(niz, "OSB:(-ODVo")) return 0;
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      brezPovedka(delo, &s);
      if (Vsebuje(delo, "(-VPRp") && !Vsebuje(delo, "LOCzv")) Dodaj(&s, -30000000);
      if (Vsebuje(delo, "(-VPRr")) Dodaj(&s, -1000000000);
      return s;
    });
  }
  // R2: the same with the conjunction "d".
  if (Clenov(*k, 1) && OsebekMed14(*k) && k->Veznik == VEZNIK_D && !podrejen) {
    T_OZNAKA_STAVKA o(kOznakaVeznika);
    if (!Vsebuje(niz, "VEZodg")) return 0;
    if (l10000 && !Vsebuje(niz, "(-VPR")) return 0;
    if (Vsebuje(niz, "(-VPRp") && !Vsebuje(niz, "LOCzv")) return 0;
    if (Vsebuje(niz, "(-VPRr")) return 0;
    o.OznaciLastnost10000(*k);
    Dodaj(&k->Ocena, k->Ocena < 0 ? -800000000 : -10000000);
    return OceniStavek(k, o.t, 0);
  }
  // R3: one member with feature 0x10000, no subject or verb, a conditional
  // or concessive conjunction "d".
  if (k->SteviloDelov == 1 && l10000 && k->Nacin == 0 && k->VrstaGlagola == 0 && k->Osebek == 0 &&
      k->Veznik == VEZNIK_D && !podrejen) {
    T_OZNAKA_STAVKA o(kOznakaVeznika);
    if (!BrezglagolskiVeznik(niz)) return 0;
    o.OznaciLastnost10000(*k);
    Dodaj(&k->Ocena, -10000000);
    return OceniStavek(k, o.t, 0);
  }
  // R4: Slovenian, a conjunction "d" before a predicative complement whose
  // form the valency asked for.
  if (kodaJezika == KODA_SL && k->SteviloDelov == 1 && k->SteviloVstavkov == 0 && !l10000 && k->Nacin == 0 &&
      k->VrstaGlagola == 0 && k->Osebek == 0 && k->Veznik == VEZNIK_D && !podrejen && k->Dopolnilo1 == 'r' &&
      k->Zahteva1 == 'r' && Vsebuje(niz, "(0PVD:(-GPR")) {
    T_OZNAKA_STAVKA o(kOznakaVeznikaBrezPovedka);
    k->Dopolnilo1 = k->Zahteva1 = 0;
    Dodaj(&k->Ocena, -10000000);
    return OceniStavek(k, o.t, 0);
  }
  // R5: one object member, nothing else.
  if (Clenov(*k, 1) && (k->Lastnosti & L8) && k->Osebek == 0 && k->Deleznik == 0 && k->Veznik == 0 &&
      !podrejen) {
    for (const char* t : {"PR4:(-ODV", "PR4;(-ODV", "PRD:(-ODV", "(-GOV", "(!GOV"})
      if (Vsebuje(niz, t)) return 0;
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      if (Vsebuje(delo, "(-LOCkk") || Vsebuje(delo, "(-LOCsv")) Dodaj(&s, 10000);
      Dodaj(&s, -1000000);
      brezPovedka(delo, &s);
      if (Vsebuje(delo, "(-VPRr")) Dodaj(&s, -1000000000);
      return s;
    });
  }
  // R5b: Slovenian, a piece without a verb with one dative member, negated
  // after a comma or a coordinating conjunction, or opened by an
  // adversative one: a contrast to the clause before ("in ne lokalnim
  // skupnostim", ", ne pa skupnostim", ", pac pa operaterjem"); or the
  // first members of a main clause that a dependent clause interrupts
  // ("Mozu, ki ga poznam, sem pomagal."), which the sequence step keeps
  // only before a relative clause whose continuation completes the clause.
  // The accusative one takes R5; a genitive there is as often a time or an
  // amount ("in ne vec vsakih sest mesecev") as an object.
  const char* poVejici = ZacneZ(niz, "(-LOCzv") ? std::strchr(niz, ZAPRI) : nullptr;
  const bool protivni = ZacneZ(niz, "(-VEZpp") || (poVejici != nullptr && ZacneZ(poVejici + 1, ",(-VEZpp"));
  const bool kontrast = (l10000 && (ZacneZ(niz, "(-LOCzv") || ZacneZ(niz, "(-VEZp"))) || protivni;
  const auto prekinjen = [&] {
    return !ZacneZ(niz, "(-LOCzv") && !ZacneZ(niz, "(-VEZ") && OdpiraOdvisniStavek(*this, trenutniStavek + 1);
  };
  if (kodaJezika == KODA_SL && Clenov(*k, 1) && (k->Lastnosti & L4) && k->Osebek == 0 && k->Deleznik == 0 &&
      k->Veznik == 0 && !podrejen && (kontrast || prekinjen())) {
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      Dodaj(&s, -1000000);
      brezPovedka(delo, &s);
      return s;
    });
  }
  // R5c: Slovenian, a piece without a verb after a comma whose first member
  // the particle "pa" follows, with one further member: the clause before
  // with its verb left out ("Ana je pevka, Eva pa plesalka.", "Marko je
  // dobil jabolko, Eva pa hruško.").
  if (kodaJezika == KODA_SL && k->SteviloDelov == 2 && k->Nacin == 0 && k->VrstaGlagola == 0 &&
      k->Deleznik == 0 && k->Veznik == 0 && !podrejen && !Vsebuje(niz, "PVD:") && !Vsebuje(niz, "(-VPR") && PaPoPrvemClenu(*this, niz)) {
    return PredajDopolnilo(*this, k, niz, [](const char*, int64_t s) { return SestejOceni(s, -1000000); });
  }
  // R6: one inserted member.
  if (k->SteviloDelov == 1 && (k->Lastnosti & L1000) && k->Veznik == 0 && !podrejen) {
    if (Vsebuje(niz, "ZVA:(-ODVo")) return 0;
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      if (Vsebuje(delo, "(-LOCkk") || Vsebuje(delo, "(-LOCsv")) Dodaj(&s, 10000);
      return s;
    });
  }
  // R7: one member that is an insertion, no subject.
  if (Clenov(*k, 1) && k->SteviloVstavkov == 1 && k->Osebek == 0 && k->Veznik == 0 && !podrejen) {
    if (ZacneZ(niz, "(-PDOy") || ZacneZ(niz, "(0PDO") || k->KodaClena != 0) return 0;
    if (Vsebuje(niz, "(-ODV") && !Vsebuje(niz, ",(-ODV") && !Vsebuje(niz, "(-ODVr")) return 0;
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      brezPovedka(delo, &s);
      if (Vsebuje(niz, "(-XLE") && Vsebuje(niz, "(-VEZn")) Dodaj(&s, 100000000);
      return s;
    });
  }
  // R8: one member at a marked position.
  if (k->SteviloDelov == 1 && (k->Polozaj & 0x80) && k->Veznik == 0 && !podrejen) {
    if (k->Osebek != 0) return 0;
    return PredajDopolnilo(*this, k, niz, [](const char*, int64_t s) { return s; });
  }
  // R9: one member of a clause whose flags are exactly 1.
  if (Clenov(*k, 1) && k->Zastavice == 1 && k->Veznik == 0 && !podrejen && k->Opis2[2] != 'r') {
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      Dodaj(&s, ZacneZ(delo, "(-STC:(-POD:(-PFR:(-DPF:(-STVga:") ? 50000000 : -1000000);
      brezPovedka(delo, &s);
      return s;
    });
  }
  // R10: the same with the conjunction "d", no subject.
  if ((k->SteviloDelov == 1 ||
       (k->SteviloDelov == 2 && l10000 && k->Nacin == 0 && k->Deleznik == 0 && k->VrstaGlagola == 0)) &&
      k->Osebek == 0 && k->Zastavice == 1 && k->Veznik == VEZNIK_D && !podrejen && k->Opis2[2] != 'r') {
    T_OZNAKA_STAVKA o(kOznakaVeznika);
    if (!Vsebuje(niz, "VEZodg") || Vsebuje(niz, "(-VPR")) return 0;
    o.OznaciLastnost10000(*k);
    Dodaj(&k->Ocena, Vsebuje(niz, "(-POD:(-PFR:(-DPF:(-STVga:") ? -5000 : -10000000);
    return OceniStavek(k, o.t, 0);
  }
  // R11: two members, one an insertion, with a subject.
  if (Clenov(*k, 2) && k->SteviloVstavkov == 1 && OsebekMed14(*k) && k->Veznik == 0 && !podrejen) {
    if (k->Opis1[3] == 'P' || k->Opis1[3] == 'D') return 0;
    if (Vsebuje(niz, "(-PDOy") || Vsebuje(niz, "(0PDO") || k->KodaClena != 0 || Vsebuje(niz, "(!PDO")) return 0;
    const T_LTXNASTAVITVE* nastavitve = Nastavitve();
    const bool moznost = nastavitve != nullptr && nastavitve->moznostRazclenjevalnika != 0;
    return PredajDopolnilo(*this, k, niz, [&](const char* delo, int64_t s) {
      if (Vsebuje(niz, "(-XLE")) {
        Dodaj(&s, -1000000);
        if (moznost) Dodaj(&s, 10000000);
      } else {
        Dodaj(&s, -18000000);
      }
      if (Vsebuje(niz, "(-IGP")) Dodaj(&s, -100000000);
      if (Vsebuje(niz, "(-PLO")) Dodaj(&s, -100000000);
      if (Vsebuje(niz, "(-IGR")) Dodaj(&s, -150000000);
      if (Vsebuje(niz, "(-ODVd")) Dodaj(&s, -300000000);
      if (l10000) Dodaj(&s, -100000000);
      if (Vsebuje(delo, "(-VPRr") && Vsebuje(delo, "(-PDOn")) Dodaj(&s, -1000000000);
      return s;
    });
  }
  // R12: two or three members that are all insertions, no subject.
  if (((Clenov(*k, 2) && k->SteviloVstavkov == 2) || (Clenov(*k, 3) && k->SteviloVstavkov == 3)) &&
      k->Osebek == 0 && k->Veznik == 0 && !podrejen) {
    if (Vsebuje(niz, "(-PDOy") || Vsebuje(niz, "(0PDO") || Vsebuje(niz, "(-GOV") || k->KodaClena != 0) return 0;
    if (Pojavitev(niz, "(-ODV") >= 2) return 0;
    return PredajDopolnilo(*this, k, niz, [&](const char*, int64_t s) {
      Dodaj(&s, kodaJezika == KODA_SL ? -5000000 : -1000000);
      if (l10000) Dodaj(&s, -100000000);
      return s;
    });
  }
  return -1;
}
