// Roles of a finished clause that the part builders store as a constituent
// (stages 100 to 106): an object clause with or without a "!" marker, an
// inserted text, an object clause in its own right, a subject clause,
// reported speech, and a pending second object that goes through the
// noun-phrase roles.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

enum : uint8_t {
  STOPNJA_PREDMET = 100,
  STOPNJA_VSTAVEK = 101,
  STOPNJA_PREDMETNI_STAVEK = 102,
  STOPNJA_OSEBKOV_STAVEK = 103,
  STOPNJA_PREDMET_KLICAJ = 104,
  STOPNJA_GOVOR = 105,
  STOPNJA_DRUGI_PREDMET = 106,
};

// Position flag after which the clause's marker is written "!".
constexpr uint8_t POLOZAJ_KLICAJ = 0x40;

// An object clause may not enter: after a vocative or a clause-level mark
// (E 4 to 7, 9), inside the automaton, or where a Slovenian genitive object
// is still due.
bool PredmetZaprt(const T_STANJE_ANALIZE& k, int32_t jezik) {
  const uint8_t e = k.Pricakovanje;
  return (e >= 4 && e <= 7) || e == 9 || avtomat::VAvtomatu(k.StanjeAvtomata) ||
         (jezik == KODA_SL && (k.Lastnosti & 0x2) && (k.Dovoljeno & 0x2) && k.Dopolnilo1 == 0);
}

// The object's agreement (unless an object is entered already) and its
// feature bit: the first object 0x8, the second 0x20. False: no room.
bool ZapisiPredmet(R& r) {
  T_STANJE_ANALIZE& s = *r.kopija;
  if (!(s.Lastnosti & 0xA) && !PrAnaliza1::ZdruziLastnosti(s.Opis3, r.c->Crke1, 12)) return false;
  ++s.SteviloDelov;
  if (s.Lastnosti & 0x8) {
    if (s.Dovoljeno & 0x100) return false;
    s.Lastnosti |= 0x20;
  } else {
    s.Lastnosti |= 0x8;
  }
  return true;
}

// After a position flag 0x40 the clause's own marker becomes "!".
void OznaciKlicaj(R& r, uint64_t zacetek) {
  T_STANJE_ANALIZE& s = *r.kopija;
  if ((r.kandidat->Polozaj & POLOZAJ_KLICAJ) == 0) return;
  s.Polozaj = 0;
  for (uint64_t i = zacetek; i + 1 < s.Dolzina; ++i) {
    if (s.Niz[i] == notacija::ODPRI) {
      s.Niz[i + 1] = notacija::PO_ZASTAVICI;
      return;
    }
  }
}

int32_t Predmet(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  if ((k.Lastnosti & 0x20) || (k.Dovoljeno & 0x8) || PredmetZaprt(k, r.a->kodaJezika)) return R::NAPREJ;
  T_STANJE_ANALIZE& s = *r.Kopiraj();
  r.KorakCrk();
  if (!ZapisiPredmet(r)) return R::NAPREJ;
  const bool klicaj = (s.Polozaj & POLOZAJ_KLICAJ) != 0;
  if (klicaj) s.Polozaj = 0;
  const char* glava = r.Param(13) ? (klicaj ? "(!PR4:" : "(-PR4:") : (klicaj ? "(!PRD:" : "(-PRD:");
  if (r.a->DodajLocilo(&s) != 0 || !r.Dodaj(glava) || !r.Dodaj(r.besedilo) || !r.Zapri(1)) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  if (s.SteviloDelov > 1) {
    if (r.a->zastaviceStavka & ODSTAVEK_ZAPRE_NAREKOVAJ) {
      s.Pricakovanje = 16;
    } else {
      s.Polozaj |= 0x04;
      s.Pricakovanje = 22;
    }
  }
  r.Nadaljuj();
  return R::NAPREJ;
}

int32_t Vstavek(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  if (R::Blokira(k.Pricakovanje)) return R::NAPREJ;
  T_STANJE_ANALIZE& s = *r.Kopiraj();
  r.KorakCrk();
  if (r.Param(6) && s.Zaporedje == 0) s.Zaporedje = 1;
  if (s.Pricakovanje == 9) s.Ocena -= 100000000;
  ++s.SteviloDelov;
  ++s.SteviloVstavkov;
  if (r.a->DodajLocilo(&s) != 0) return R::KONEC;
  const uint64_t zacetek = s.Dolzina;
  if (!r.Dodaj(r.besedilo)) return R::KONEC;
  OznaciKlicaj(r, zacetek);
  PrAnaliza1::ZakljuciClen(&s);
  s.Pricakovanje = s.SteviloDelov > 1 && r.a->kodaJezika == KODA_EN ? 11 : 9;
  const char* d = r.c->Crke1;
  if (d[0] == s.Opis1[0] && d[1] == s.Opis1[1] && d[3] == s.Opis1[3]) s.Ocena += 1100;
  r.Nadaljuj();
  return R::NAPREJ;
}

int32_t PredmetniStavek(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  if ((k.Lastnosti & 0x20) || (k.Dovoljeno & 0x8) || PredmetZaprt(k, r.a->kodaJezika)) return R::NAPREJ;
  T_STANJE_ANALIZE& s = *r.Kopiraj();
  if (!r.a->KorakZaporedja(&s)) return R::NAPREJ;
  r.KorakCrk();
  s.Ocena += 100000;
  if (!ZapisiPredmet(r)) return R::NAPREJ;
  if (r.a->DodajLocilo(&s) != 0) return R::KONEC;
  const uint64_t zacetek = s.Dolzina;
  if (!r.Dodaj(r.besedilo)) return R::KONEC;
  OznaciKlicaj(r, zacetek);
  // Reported speech as the first member is rarely an object.
  if (std::strncmp(r.besedilo, "(-GOV", 5) == 0 && k.SteviloDelov == 0) s.Ocena -= 200000000;
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  if ((r.c->ZastaviceZakljucka & 0x04) == 0) s.Pricakovanje = 9;
  r.Nadaljuj();
  return R::NAPREJ;
}

int32_t OsebkovStavek(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  if (k.Polozaj != 0) return R::NAPREJ;
  const char sklon = r.Sklon();
  const uint8_t e = k.Pricakovanje;
  const bool imenovalnik = sklon == 'i' && !(k.Lastnosti & 0x100);
  const bool rodilnik = sklon == 'r' && (k.Lastnosti & 0x100) && e != 9;
  if (!imenovalnik && !rodilnik) return R::NAPREJ;
  const uint8_t st = k.StanjeAvtomata;
  if (k.Osebek != 0 || (k.Lastnosti & 0x400) || R::Blokira(e) || avtomat::VAvtomatu(st)) return R::NAPREJ;

  T_STANJE_ANALIZE& s = *r.Kopiraj();
  if (!r.a->KorakZaporedja(&s)) return R::NAPREJ;
  r.KorakCrk();
  if (s.Lastnosti & 0x1) s.Ocena -= 10;
  if (r.c->Oznaka == '*') s.Vprasalnica = 0;
  ++s.SteviloDelov;
  s.Osebek = 1;
  // The predicate agrees with the subject's plain letters; an override
  // number or case makes the subject neuter for the predicate ...
  char d[12];
  r.OsebekZaPovedek(s, d);
  if (!PrAnaliza1::UjemanjePovedka(&s, d) || s.Glagol != 0) return R::NAPREJ;
  // ... and the subject's own letters take the override.
  r.OsebekSPrepisom(d);
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis2, d, 12)) return R::NAPREJ;
  if (!r.Zapisi("(-OSB:")) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  if (e == 8) s.Ocena -= 10000000;
  r.Nadaljuj();
  return R::NAPREJ;
}

int32_t Govor(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  const int32_t jezik = r.a->kodaJezika;
  if (k.Polozaj != 0 || (k.Lastnosti & 0x20) || (k.Dovoljeno & 0x8) || k.SteviloDelov == 0) return R::NAPREJ;
  const bool povedek = (k.Osebek != 0 && k.Osebek != 3) || (jezik == KODA_SL && k.VrstaGlagola != 0);
  if (!povedek || PredmetZaprt(k, jezik)) return R::NAPREJ;
  T_STANJE_ANALIZE& s = *r.Kopiraj();
  if (!r.a->KorakZaporedja(&s)) return R::NAPREJ;
  r.KorakCrk();
  if (!ZapisiPredmet(r)) return R::NAPREJ;
  if (r.a->DodajLocilo(&s) != 0 || !r.Dodaj("(-GOV:") || !r.Dodaj(r.besedilo) || !r.Zapri(1)) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  s.Pricakovanje = 22;
  s.Ocena -= 200000000;
  r.Nadaljuj();
  return R::NAPREJ;
}

}  // namespace

int32_t R::DelStavka() {
  switch (c->Stopnja) {
    case STOPNJA_PREDMET:
    case STOPNJA_PREDMET_KLICAJ: return Predmet(*this);
    case STOPNJA_VSTAVEK: return Vstavek(*this);
    case STOPNJA_PREDMETNI_STAVEK: return PredmetniStavek(*this);
    case STOPNJA_OSEBKOV_STAVEK: return OsebkovStavek(*this);
    case STOPNJA_GOVOR: return Govor(*this);
    case STOPNJA_DRUGI_PREDMET:
      if (a->kodaJezika != KODA_SL || kandidat->Polozaj != 0 || kandidat->OznakaZaprtja != 0) return NAPREJ;
      return a->VlogeSamostalniskeZveze(polozaj, kandidat, clen, vozlisce, stavek, 1) < 0 ? NAPAKA : NAPREJ;
    default: return NAPREJ;
  }
}
