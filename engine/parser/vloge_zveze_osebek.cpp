// The subject role of a noun phrase (Slovenian and Croatian list), with the
// agreement of the predicate with a disjunctive coordination ("A ali B"):
// the plain subject, and variants whose letters come from the first or the
// last conjunct, each marked in NacinUjemanja with how the predicate agrees.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"
#include "engine/parser/oznaka.h"
#include "engine/parser/rodilniski_osebek.h"
#include "engine/parser/skupine.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

bool Zaimek(char oseba) { return oseba == 'P' || oseba == 'D'; }
// A letter for the string: never a NUL inside it.
char Crka(char c) { return c != 0 ? c : '-'; }

// The text begins with t, or is a reference to a stored constituent.
using notacija::ZacneZ;
bool JeSklic(const char* besedilo) {
  return besedilo[0] == notacija::ODPRI && besedilo[1] != 0 && besedilo[2] == notacija::SKLIC_CLENA;
}

// Features of the first (F1) and the last (F2) conjunct.
struct T_PRIREDJE {
  char f1[DOLZINA_LASTNOSTI];
  char f2[DOLZINA_LASTNOSTI];
  bool Enaka() const {
    return f1[LASTNOST_OSEBA] == f2[LASTNOST_OSEBA] && f1[LASTNOST_STEVILO] == f2[LASTNOST_STEVILO] &&
           f1[LASTNOST_SPOL] == f2[LASTNOST_SPOL];
  }
  // Both conjuncts in the dual, feminine or neuter.
  bool Dvojina() const {
    const auto zs = [](char s) { return s == 'z' || s == 's'; };
    return f1[LASTNOST_OSEBA] == f2[LASTNOST_OSEBA] && f1[LASTNOST_STEVILO] == 'd' && f2[LASTNOST_STEVILO] == 'd' &&
           zs(f1[LASTNOST_SPOL]) && zs(f2[LASTNOST_SPOL]);
  }
};

// The subject's descriptor from a conjunct's features.
void OpisIzLastnosti(const char* f, char* d) {
  std::memset(d, '-', 12);
  d[0] = f[LASTNOST_SPOL];
  d[1] = f[LASTNOST_STEVILO];
  d[2] = f[LASTNOST_SKLON];
  d[3] = f[LASTNOST_OSEBA];
  d[4] = f[LASTNOST_CLOVESKO];
}

// The end shared by the subject and its variants: the predicate role's
// string is written, and the copy goes on.
void KoncajOsebek(R& r) {
  T_STANJE_ANALIZE& s = *r.kopija;
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  if (r.kandidat->Pricakovanje == 8) s.Ocena -= 10000000;
  r.KorakRazreda();
  r.Nadaljuj();
}

// A coordination variant: the subject's letters from one conjunct.
int32_t Varianta(R& r, const char* f, char nacin, int64_t ocena) {
  T_STANJE_ANALIZE& s = *r.Kopiraj();
  r.KorakCrk();
  ++s.SteviloDelov;
  s.Osebek = r.VrstaOsebka();
  s.NacinUjemanja = static_cast<uint8_t>(nacin);
  s.Ocena += ocena;
  char d[12];
  OpisIzLastnosti(f, d);
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis1, d, 12) || !PrAnaliza1::ZdruziLastnosti(s.Opis2, d, 12)) return R::NAPREJ;
  if (s.Glagol != 0 && s.Osebek != 4) return R::NAPREJ;
  if (!r.Zapisi("(-OSB:")) return R::KONEC;
  KoncajOsebek(r);
  return R::NAPREJ;
}

int32_t Variante(R& r, const T_PRIREDJE& p) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  if (p.Enaka()) return Varianta(r, p.f1, k.VrstaGlagola != 0 ? 'g' : 'f', 0);
  char prvi = 'b';
  int64_t ocenaPrvega = -10000;
  if (k.VrstaGlagola != 0) {
    ocenaPrvega = 0;
    if (p.f1[LASTNOST_OSEBA] != p.f2[LASTNOST_OSEBA]) prvi = 'e';
    else if (p.Dvojina()) prvi = 'g';
    else if (p.f1[LASTNOST_SPOL] == 'm' && p.f1[LASTNOST_STEVILO] == 'm') prvi = 'i';
    else if (p.f1[LASTNOST_STEVILO] == p.f2[LASTNOST_STEVILO]) prvi = 'x';
    else prvi = 'e';
  }
  const int32_t izid = Varianta(r, p.f1, prvi, ocenaPrvega);
  if (izid != R::NAPREJ) return izid;
  char zadnji = 'd';
  int64_t ocenaZadnjega = 0;
  if (k.VrstaGlagola != 0 && (k.Nacin == 0 || k.Deleznik != 0) && ((k.Dovoljeno & 0x10) || (k.Zastavice & 0x1))) {
    zadnji = 'c';
    ocenaZadnjega = -10000;
  } else if (p.Dvojina()) {
    zadnji = 'f';
  } else if (p.f2[LASTNOST_SPOL] == 'm' && p.f2[LASTNOST_STEVILO] == 'm') {
    zadnji = 'h';
  } else if (p.f1[LASTNOST_STEVILO] == p.f2[LASTNOST_STEVILO]) {
    zadnji = 'y';
  }
  return Varianta(r, p.f2, zadnji, ocenaZadnjega);
}

// Whether the text is a disjunctive coordination of the subject's own
// level: its first "(-VEZna" does not lie behind its first ",(-SFR".
bool Priredje(const char* besedilo) {
  const char* vez = std::strstr(besedilo, "(-VEZna");
  const char* skupina = std::strstr(besedilo, ",(-SFR");
  return vez != nullptr && (skupina == nullptr || vez <= skupina);
}

// Pronouns that stand for a noun on their own in the nominative:
// interrogative ("kdo", "kaj"), indefinite and negative ("nekaj", "nihce",
// "nic") and the quantifying "ves" ("vsi", "vse").
bool SamostalniskiZaimek(const char* t) {
  const char vrsta = oznaka::Crka(t, 1);
  if (oznaka::Crka(t, 0) != 'Z' || oznaka::Crka(t, 5) != 'i') return false;
  // "ves" in every gender; the others only without one ("kdo", "nic"):
  // a pronoun of a gender ("kateri", "kak", "noben") modifies a noun.
  return vrsta == 'c' || ((vrsta == 'v' || vrsta == 'n') && oznaka::Crka(t, 3) == '-');
}

// The answer of R::ZaimenskiOsebek, worked out from the constituent.
bool ZaimekZaSamostalnik(const PrAnaliza1& a, const T_CLEN_ANALIZE& c, const char* besedilo) {
  if (a.kodaJezika != KODA_SL || c.SteviloClanov != 0 || !ZacneZ(besedilo, "(-PRF:(-PRSo:")) return false;
  // One word group: the search for a second one stops at it.
  const char* skupina = std::strchr(besedilo, notacija::ODPRI_BESEDE);
  if (skupina == nullptr || std::strchr(skupina + 1, notacija::ODPRI_BESEDE) != nullptr) return false;
  for (int32_t b = 0, n = a.SteviloBranj(c.Enota); b < n; ++b) {
    const TOznakaBesede* branje = a.Branje(c.Enota, b);
    if (PrAnaliza1::Zivo(*branje) && SamostalniskiZaimek(a.Oznaka(*branje))) return true;
  }
  return false;
}

// A genitive subject ("Denarja ni", "Ljudi ni bilo"): the predicate stays
// in the third person singular neuter, whatever the noun is.
int32_t RodilniskiOsebek(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  if (r.a->kodaJezika != KODA_SL || avtomat::VAvtomatu(k.StanjeAvtomata) || Zaimek(r.Opis()[3])) return R::NAPREJ;
  T_STANJE_ANALIZE& s = *r.Kopiraj();
  r.KorakCrk();
  if (!r.a->KorakZaporedja(&s)) return R::KONEC;
  if (r.c->Oznaka == '*') s.Vprasalnica = 0;
  ++s.SteviloDelov;
  s.Osebek = r.VrstaOsebka();
  s.Lastnosti |= RODILNISKI_OSEBEK;
  char d[12];
  std::memcpy(d, r.Opis(), sizeof d);
  d[0] = 's';
  d[1] = 'e';
  d[2] = 'i';
  d[3] = 't';
  d[6] = d[7] = '-';
  if (!PrAnaliza1::UjemanjePovedka(&s, d) || (s.Glagol != 0 && s.Osebek != 4) ||
      !PrAnaliza1::ZdruziLastnosti(s.Opis2, d, 12))
    return R::NAPREJ;
  if (!r.Zapisi("(-OSB:")) return R::KONEC;
  KoncajOsebek(r);
  return R::NAPREJ;
}

}  // namespace

bool R::ZaimenskiOsebek() const {
  if (zaimenski < 0) zaimenski = ZaimekZaSamostalnik(*a, *c, besedilo) ? 1 : 0;
  return zaimenski != 0;
}

int32_t R::VlogaOsebka() {
  const T_STANJE_ANALIZE& k = *kandidat;
  if (k.Osebek != 0 || (k.Lastnosti & 0x400) || Blokira(k.Pricakovanje)) return NAPREJ;
  const bool rodilnik = SklonZveze() == 'r' && !(k.Lastnosti & 0x100);
  if (rodilnik) return RodilniskiOsebek(*this);
  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  const char sklon = SklonZveze();
  if (sklon == '-' || sklon == 0) s.Ocena -= 10000000;
  if (SkupinaPRZ()) {
    if (s.StanjeAvtomata != 0) return KONEC;
    s.Veznik = 'x';
    if (a->kodaJezika == KODA_DE) s.Ocena -= 100000000;
  } else if (avtomat::VAvtomatu(s.StanjeAvtomata)) {
    return NAPREJ;
  }
  if (!a->KorakZaporedja(&s)) return KONEC;
  if (s.Lastnosti & 0x1) s.Ocena -= 10;
  if (c->Oznaka == '*') s.Vprasalnica = 0;

  // A personal-pronoun group (person letter "P" or "D") must denote persons.
  char d[12];
  std::memcpy(d, Opis(), sizeof d);
  if (Zaimek(d[3])) {
    s.Ocena -= 20000000;
    if ((ZacneZ(besedilo, "(-SFR") || JeSklic(besedilo)) && NeCloveska(besedilo)) return KONEC;
  }
  ++s.SteviloDelov;
  s.Osebek = VrstaOsebka();
  // The predicate agrees with the plain letters; an override number or case
  // makes the subject neuter for it.
  OsebekZaPovedek(s, d);
  // A pronoun standing for a noun is of the third person ("kaj vidis" has
  // no subject "kaj").
  const bool tretjaOseba = (d[3] == '-' || d[3] == 0) && ZaimenskiOsebek();
  if (tretjaOseba) d[3] = 't';

  // A disjunctive coordination: the predicate may agree with either
  // conjunct.
  T_PRIREDJE p;
  bool variante = false;
  if (a->kodaJezika == KODA_SL && Priredje(besedilo)) {
    std::memset(p.f1, '-', sizeof p.f1);
    std::memset(p.f2, '-', sizeof p.f2);
    if (a->DolociLastnostiSkupine(besedilo, p.f1, 1, SKUPINA_PRVI_CLEN, 0, 0, 0) == 0) {
      a->DolociLastnostiSkupine(besedilo, p.f2, 1, SKUPINA_ZADNJI_CLEN, 0, 0, 0);
      s.NacinUjemanja = 'a';
      variante = true;
      const char* f = s.VrstaGlagola != 0 ? p.f1 : p.f2;
      if (f[LASTNOST_OSEBA] == d[3] && f[LASTNOST_STEVILO] == d[1] && f[LASTNOST_SPOL] == d[0]) {
        s.NacinUjemanja = s.VrstaGlagola != 0 ? 'i' : 'h';
        variante = false;
      }
      if (s.NacinUjemanja == 'a') s.Ocena -= 10000;
    }
  }

  // The plain subject.
  bool ujema = PrAnaliza1::UjemanjePovedka(&s, d) && (s.Glagol == 0 || s.Osebek == 4);
  if (ujema) {
    // The subject's own letters take the override.
    OsebekSPrepisom(d);
    if (tretjaOseba) d[3] = 't';
    ujema = PrAnaliza1::ZdruziLastnosti(s.Opis2, d, 12);
  }
  if (ujema) {
    if (Zaimek(d[3])) {
      // A pronoun subject is written as the head of a noun phrase of its
      // own, followed by the group it stands for.
      if (ZacneZ(besedilo, "(-SFR") && NeCloveska(besedilo)) return KONEC;
      char glava[64];
      std::snprintf(glava, sizeof glava, "(-OSB:(-SFR:(-DSF:(-JED:(-OSZn%c%c%c:[])),(-LOCwv:[]),", Crka(d[1]),
                    Crka(d[0]), static_cast<char>(std::tolower(static_cast<unsigned char>(d[3]))));
      if (a->DodajLocilo(&s) != 0 || !Dodaj(glava) || !Dodaj(besedilo) ||
          !Zapri(std::max<int32_t>(c->OdprtihOklepajev, 0) + 1) || !Dodaj("))"))
        return KONEC;
    } else if (!Zapisi("(-OSB:")) {
      return KONEC;
    }
    KoncajOsebek(*this);
  }
  return variante ? Variante(*this, p) : NAPREJ;
}
