// Extension of a clause candidate by one stored constituent: the dispatch by
// the constituent's stage and class, and the steps the roles are written in.
//
// A constituent may fit the clause in several roles at once; every role
// that fits starts its own continuation of the clause search. The roles
// share one heap copy of the candidate, taken afresh from the candidate for
// each role, so the recursion of the search costs no stack per role. A
// candidate's string lives in a buffer shared by the whole search: a copy
// writes only behind the candidate's length, and nothing here writes into
// the candidate itself.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "base/core/kazalec.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// Flag word bits: a complete noun-like group; a group that may come first.
constexpr uint16_t BESEDA_CELOTNA = 0x2;
constexpr uint16_t BESEDA_PRVA = 0x1000;

// Expectation codes that stop every extension, and those after which only a
// clause-level LOC may follow.
bool UstaviVse(uint8_t e) { return e == 11 || e == 16 || e == 17 || e == 21 || e == 22; }
bool SamoLocilo(uint8_t e) { return e == 10 || e == 20; }

// The class tests: a constituent of the class may enter the candidate at all.
bool RazredDovoljen(const T_CLEN_ANALIZE& c, const T_STANJE_ANALIZE& s) {
  switch (c.Razred) {
    case 1: return s.SteviloDelov == 0 && s.Vprasalnica == 0;
    case 2: return s.KodaClena == 0;
    case 3: return s.KodaClena == 0 && !(s.Pomoznik != 0 && s.Zahteva1 == 0);
    case 4: return s.Pricakovanje == 2;
    case 8: return false;
    default: return true;
  }
}

bool JeNastavljena(char c) { return c != 0 && c != '-'; }

}  // namespace

// --- the analyser's side ---

const char* PrAnaliza1::BesediloStanjaClena(int64_t n) const {
  if (cleni.p == nullptr || nizi.p == nullptr) return nullptr;
  if (n <= 0 || n >= steviloClenov || n >= cleni.kapaciteta) return nullptr;
  const int64_t odmik = cleni[n].OdmikNiza;
  if (odmik < 0 || odmik >= nizi.kapaciteta) return nullptr;
  const char* t = nizi.p + odmik;
  if (std::memchr(t, 0, static_cast<size_t>(nizi.kapaciteta - odmik)) == nullptr) return nullptr;
  return t;
}

int32_t PrAnaliza1::RazresiSklicClena(const char* besedilo, const char** izhod) const {
  *izhod = besedilo;
  if (besedilo == nullptr || besedilo[0] != notacija::ODPRI || besedilo[1] == 0 ||
      besedilo[2] != notacija::SKLIC_CLENA)
    return 0;
  notacija::T_SKLIC_CLENA sklic;
  const size_t dolzina = std::strlen(besedilo);
  const int32_t meja = static_cast<int32_t>(std::min<size_t>(dolzina, INT32_MAX));
  if (notacija::PreberiSklicClena(besedilo, meja, steviloClenov, &sklic) < 0) return -1;
  const char* t = BesediloStanjaClena(sklic.clen);
  if (t == nullptr) return -1;
  *izhod = t;
  return 0;
}

bool PrAnaliza1::KorakZaporedja(T_STANJE_ANALIZE* s) {
  if (VrniParameterJezika(6) == 0) return true;
  if (s->Zaporedje == 2) return false;
  if (s->Zaporedje == 0) s->Zaporedje = 1;
  return true;
}

int32_t PrAnaliza1::DodajLocilo(T_STANJE_ANALIZE* s) {
  return s->Dolzina != 0 ? s->DodajZnak(notacija::LOCILO_SOROJENCEV, &prekoracitev) : 0;
}

bool PrAnaliza1::BrezosebniOpis(const char* opis) {
  return (!JeNastavljena(opis[0]) || opis[0] == 's') && (!JeNastavljena(opis[1]) || opis[1] == 'e') &&
         (!JeNastavljena(opis[3]) || opis[3] == 't');
}

// --- the steps of one extension ---

bool R::BesediloVsebuje(const char* iskano) const { return std::strstr(besedilo, iskano) != nullptr; }

void R::OsebekZaPovedek(const T_STANJE_ANALIZE& s, char* d) const {
  std::memcpy(d, Opis(), 12);
  if (s.Lastnosti & 0x100) {
    d[1] = 'e';
    d[2] = 'i';
  }
  if (JeNastavljena(d[6]) || JeNastavljena(d[7])) {
    d[6] = d[7] = '-';
    d[0] = 's';
    // A Slovenian quantity group ("pet ljudi", "veliko otrok") takes a
    // predicate in the singular, whatever number its noun has.
    if (a->kodaJezika == KODA_SL) d[1] = 'e';
  }
}

void R::OsebekSPrepisom(char* d) const {
  std::memcpy(d, Opis(), 12);
  if (JeNastavljena(d[6]) || JeNastavljena(d[7])) {
    d[1] = d[6];
    d[2] = d[7];
    d[6] = d[7] = '-';
  }
}

bool R::NizVsebuje(const T_STANJE_ANALIZE& s, const char* iskano) {
  if (s.Niz == nullptr) return false;
  const uint64_t n = std::min<uint64_t>(s.Dolzina, T_STANJE_ANALIZE::NAJDALJSI_NIZ);
  const char* zacetek = s.Niz;
  const char* konec = zacetek + n;
  const size_t m = std::strlen(iskano);
  return m == 0 || std::search(zacetek, konec, iskano, iskano + m) != konec;
}

bool R::Zapri(int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!DodajZnak(notacija::ZAPRI)) return false;
  return true;
}

bool R::Zapisi(const char* glava) {
  return a->DodajLocilo(kopija) == 0 && Dodaj(glava) && Dodaj(besedilo) &&
         Zapri(std::max<int32_t>(c->OdprtihOklepajev, 0) + 1);
}

void R::DvigniOznacevalce(uint64_t od) {
  char* niz = kopija->Niz;
  if (niz == nullptr) return;
  for (uint64_t i = od; i + 1 < kopija->Dolzina; ++i)
    if (niz[i] == notacija::ODPRI) niz[i + 1] = notacija::Premakni(niz[i + 1]);
}

void R::KorakCrk() {
  if (c->Lastnosti & 0x08) kopija->Lastnosti |= 0x20000;
}

void R::KorakPredmeta() {
  if ((c->ZastaviceBesede & BESEDA_PRVA) == 0) kopija->Lastnosti |= 0x100000;
}

void R::KorakRazreda() {
  switch (c->Razred) {
    case 5: kopija->Pricakovanje = 12; break;
    case 6: kopija->Pricakovanje = 13; break;
    case 7: kopija->Pricakovanje = 9; break;
    default: break;
  }
}

void R::StejOsebek(int64_t kazen) {
  T_STANJE_ANALIZE& s = *kopija;
  if (s.SteviloDelov == 1 && s.Osebek == 1 && s.Veznik != 'x' && !NizVsebuje(s, "VPR")) s.Ocena -= kazen;
  ++s.SteviloDelov;
}

bool R::SkupinaPRZ() const { return c->Razred == 1 && BesediloVsebuje("(-PRZ"); }

bool R::PredmetniTest(const T_STANJE_ANALIZE& s) {
  const uint32_t l = s.Lastnosti;
  return (l & 0x48) == 0 || ((l & 0x48) == 0x48 && (l & 0x20) == 0);
}

bool R::OdprtoDopolnilo(const T_STANJE_ANALIZE& s) {
  return (s.Zahteva1 != 0 && s.Dopolnilo1 == 0) || (s.Zahteva2 != 0 && s.Dopolnilo2 == 0);
}

void R::Nadaljuj() {
  if (c->ZastaviceZakljucka & 0x04) kopija->Polozaj |= 0x04;
  a->PoveziStavke(stavek, polozaj, kopija);
}

// --- the dispatch ---

int32_t PrAnaliza1::RazsiriStanje(int32_t polozaj, T_STANJE_ANALIZE* kandidat, int32_t clen, int32_t vozlisce,
                                  int32_t stavek) {
  if (kandidat == nullptr) return 0;
  const uint8_t e = kandidat->Pricakovanje;
  if (UstaviVse(e)) return 0;
  const char* besedilo = BesediloPodanegaClena(clen);
  if (besedilo == nullptr) return -1;
  const T_CLEN_ANALIZE& c = cleni[clen];
  const uint8_t stopnja = c.Stopnja;
  if (stopnja == STOPNJA_CLENA_UMAKNJEN || !RazredDovoljen(c, *kandidat)) return 0;

  // Which branch the constituent takes, decided before the copy is made.
  const bool zveza = (stopnja >= 1 && stopnja <= STOPNJA_ZADNJA_ODPRTA) || stopnja >= STOPNJA_OVITA;
  const bool stavcne = stopnja == STOPNJA_STAVEK_21 || stopnja == STOPNJA_STAVEK_23;
  const bool del = stopnja >= STOPNJA_PRVI_DEL && stopnja <= STOPNJA_ZADNJI_DEL;
  if (stopnja != 0 && !zveza && !stavcne && !del && stopnja != STOPNJA_VRINJEN_STAVEK) return 0;
  if (stopnja >= 1 && stopnja < STOPNJA_OVITA && SamoLocilo(e)) return 0;
  bool povedkovi = false;
  const bool imaVozlisce = vozlisca.p != nullptr && vozlisce >= 0 && vozlisce < steviloVozlisc &&
                           vozlisce < vozlisca.kapaciteta;
  const int32_t prvaBeseda = imaVozlisce ? vozlisca[vozlisce].Enota : -1;
  if (stopnja == 0) {
    const uint16_t w = c.ZastaviceBesede;
    if (kandidat->Polozaj != 0) {
      const bool celotna = (w & BESEDA_CELOTNA) != 0;
      // Slovenian: a whole noun phrase may follow a clause particle, as a
      // phrase may (R::Zveza): "ima pa knjigo", "bere seveda knjigo", "je
      // predvsem posledica". Not after a particle that before a noun phrase
      // is another word: one that also reads as a conjunction ("da", "ali":
      // the comma rules look for their clause or coordination, "prav je da
      // ljudje ...", "zamegli ali razostri sliko"), "naj", and "ne" or "ne
      // pa", the negation of a contrast piece (", ne pa avta"). "pa" after
      // a member is the clause particle, not a conjunction: "pa" never joins
      // two bare noun groups ("Janez pa knjigo bere"); so is the "pa" of "ali
      // pa" opening a clause ("ali pa vino dobro premesamo").
      const auto je = [this, prvaBeseda](int32_t nazaj, const char* beseda) {
        return prvaBeseda >= nazaj && JeBeseda(prvaBeseda - nazaj, beseda) != 0;
      };
      bool drugaBeseda = je(1, "pa") && je(2, "ne");
      for (const char* b : {"da", "ali", "naj", "ne"}) drugaBeseda = drugaBeseda || je(1, b);
      const bool poClenku = kodaJezika == KODA_SL && kandidat->Polozaj == 0x41 && !drugaBeseda && c.Zacetek > 0 &&
                            (!ImaZivoBranje(c.Zacetek - 1, "V") ||
                             (je(1, "pa") && (kandidat->SteviloDelov > 0 || je(2, "ali"))));
      const bool naprej = (e == 0 && celotna && ((w & BESEDA_PRVA) || poClenku)) ||
                          (e == 14 && celotna && ((w & BESEDA_PRVA) || std::strstr(besedilo, "(-SAZkes")));
      if (!naprej) return 0;
    }
    const uint8_t z = c.ZastaviceZakljucka;
    if (z == ZAKLJUCEK_LIST || (z & ZAKLJUCEK_OVOJ) == 0 || (z & ZAKLJUCEK_RAZRED_8) != 0) return 0;
    povedkovi = (c.ZastavicaB & 0x2) != 0 && c.Crke1[12] == 'k';
    if (!povedkovi && SamoLocilo(e)) return 0;
  }

  RKandidat kopija(zalogaKandidatov);
  if (kopija.get() == nullptr) return 0;
  T_RAZSIRITEV_STANJA r{this, kandidat, kopija.get(), &c, besedilo, polozaj, clen, vozlisce, stavek, prvaBeseda};

  int32_t izid = R::NAPREJ;
  if (stopnja == 0) {
    if (povedkovi) return r.PovedkoviPredmet() == R::NAPAKA ? -1 : 0;
    // Any other predicate-object group enters only as the subject, and only
    // when it is a lone pronoun written as a modifier phrase.
    if (c.ZastavicaB & 0x2) {
      if (!r.ZaimenskiOsebek()) return 0;
      return r.VlogaOsebka() == R::NAPAKA ? -1 : 0;
    }
    izid = r.StavcneVloge();
    if (izid != R::NAPREJ) return izid == R::NAPAKA ? -1 : 0;
    // The noun-phrase roles take complete noun-like groups only.
    if ((c.ZastaviceBesede & BESEDA_CELOTNA) == 0) return 0;
    return VlogeSamostalniskeZveze(polozaj, kandidat, clen, vozlisce, stavek, 0) < 0 ? -1 : 0;
  }
  if (zveza) izid = r.Zveza();
  else if (stopnja == STOPNJA_VRINJEN_STAVEK) izid = r.VrinjeniStavek();
  else if (stavcne) izid = r.StavcneVloge();
  else izid = r.DelStavka();
  return izid == R::NAPAKA ? -1 : 0;
}
