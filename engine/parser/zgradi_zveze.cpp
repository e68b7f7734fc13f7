// The phrase builder: joins a stored constituent to the phrase a state holds.
// This file has the entry, the choice of rule and the steps the rules share;
// the rules are in engine/parser/zgradi_zveze_*.cpp.
#include "engine/parser/zgradi_zveze.h"

#include <algorithm>
#include <cstring>

#include "engine/parser/notacija.h"
#include "engine/parser/skupine.h"
#include "engine/records/znaki_entitet.h"

namespace zgradi_zveze {

// A 'y' merges with another 'y' and nothing else. Otherwise the state's letter wins over an equal,
// '?', '!' or 0 letter, a state '?' gives way to the other letter, and a state '!' gives way
// unless the other is 'k'. So '?' with 'c' gives 'c', while '!' with 'k' and 'c' with 'k' give -1.
// A result of 0 is possible (0 with '?') and is no refusal.
int32_t ZdruziCrkoStavka(char s, char c) {
  if ((s == 'y') != (c == 'y')) return -1;
  if ((s == '!' && c == '?') || (s == '?' && c == '!')) return '!';
  if (c == s || c == '?' || c == '!' || c == 0) return static_cast<uint8_t>(s);
  if (s == '?') return static_cast<uint8_t>(c);
  if (s == '!' && c != 'k') return static_cast<uint8_t>(c);
  return -1;
}

bool JeCrka(char c, const char* crke, bool tudiNic) {
  // strchr also finds the terminating NUL, so without this test a letter 0 would count as listed
  // in every list.
  if (c == 0) return tudiNic;
  return std::strchr(crke, c) != nullptr;
}

}  // namespace zgradi_zveze

using namespace zgradi_zveze;

void PrAnaliza1::ZgradiZveze(int32_t polozaj, T_STANJE_ANALIZE_S* stanje, int32_t clen, int32_t vozlisce,
                             int32_t prvaBesedaClena, int32_t moznost) {
  if (stanje == nullptr || cleni.p == nullptr || clen < 0 || clen >= steviloClenov || clen >= cleni.kapaciteta) return;
  const T_CLEN_ANALIZE& c = cleni[clen];
  if (c.Stopnja == STOPNJA_CLENA_UMAKNJEN || c.Stopnja == STOPNJA_ZADNJI_DEL || stanje->Vrsta == 20) return;
  RStanjeS kopija(zalogaStanj);
  if (!kopija) return;
  stanje->ZakljucenNiz();
  T_GRADNJA_ZVEZE g{*this, stanje, c, clen, polozaj, vozlisce, prvaBesedaClena, moznost, kopija.get()};
  g.Izvedi();
}

// The state's kind decides first. A kind that breaks out of this switch goes on to the
// object-group rules, chosen by the constituent's stage: kind 10 with flag 0x0002 takes a stage 0
// constituent as an apposition, but a stage 20 one reaches PredloznaZveza.
void T_GRADNJA_ZVEZE::Izvedi() {
  const uint8_t st = k.Stopnja;
  const uint16_t w = S->ZastaviceBesede;
  switch (S->Vrsta) {
    case 0:
      if (st == 0 && (S->ZastavicaA & 0x04) && !(w & 0x0004) && !(w & 0x0001)) return GlavaZaDolocilom();
      break;
    case 32: return DelImena();
    case 5: case 26: return UjemajociDolocilo();
    case 31: return NadaljevanjeZVejico();
    case 7: case 28: return NadaljnjeDolocilo();
    case 34: return DopolniloClena();
    case 35: return ClenZaClenom();
    case 8:
      if (st != 20) return;
      break;
    case 10:
      if ((k.ZastaviceBesede & 0x0002) && st == 0) return Pristavek();
      break;
    case 14: return PriredniClen();
    case 16: return SkupinaZaVeznikom();
    case 23: return ZdruzeniClenI();
    default:
      break;
  }
  if (st < 10 || st > 199 || k.Razred != 0 || st == 15 || st == 101 || st == 105) return;
  switch (st) {
    case 18: case 19: return SkupinaIGS();
    case 12: case 14: case 17: case 22: return SkupinaIGP();
    case 24: return SkupinaPRP();
    case 10: case 11: case 13: case 16: case 20: case 21: case 23: case 100: case 102: case 103: case 104:
      return PredloznaZveza();
    default:
      return;
  }
}

// --- shared steps ---

bool T_GRADNJA_ZVEZE::Vsebuje(const char* niz, const char* iskano) { return std::strstr(niz, iskano) != nullptr; }

bool T_GRADNJA_ZVEZE::ZacneZ(const char* niz, const char* predpona) { return notacija::ZacneZ(niz, predpona); }

bool T_GRADNJA_ZVEZE::JeNa(const char* niz, size_t polozaj, const char* t) {
  // The walk makes sure the string reaches the position before anything is read there: position 5
  // in a text of three characters stops at index 3 and gives false.
  for (size_t i = 0; i < polozaj; ++i)
    if (niz[i] == 0) return false;
  return ZacneZ(niz + polozaj, t);
}

const T_VOZLISCE_ANALIZE* T_GRADNJA_ZVEZE::VozliscePrveEnote() const {
  const int32_t i = k.OdmikTabele;
  if (i <= 0 || i >= a.uporabljenoKopij || i >= a.izbranaVozliscaKopij.kapaciteta) return nullptr;
  return a.VozlisceRazclenitve(a.izbranaVozliscaKopij[i]);
}

int32_t T_GRADNJA_ZVEZE::CrkaStavka() const {
  const char s = S->Crke1[CRKA_STAVKA];
  // After an open phrase (stages 1 to 9) the constituent's own letter is not consulted; the state
  // must already hold 'c'.
  if (k.Stopnja >= 1 && k.Stopnja <= 9) return s == 'c' ? 'c' : -1;
  return ZdruziCrkoStavka(s, k.Crke1[CRKA_STAVKA]);
}

bool T_GRADNJA_ZVEZE::DodajNizClena(int32_t od) {
  const char* niz = NizClena();
  const size_t n = std::strlen(niz);
  if (od < 0) od = 0;
  // An offset at or past the end appends nothing and counts as success, so a false answer means
  // that the copy's string is full.
  if (static_cast<size_t>(od) >= n) return true;
  return Dodaj(niz + od);
}

// Writes the brackets but leaves OdprtihOklepajev alone; a caller that changes the depth adjusts
// the count itself. Zero or a negative n writes nothing.
bool T_GRADNJA_ZVEZE::Zapri(int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!DodajZnak(notacija::ZAPRI)) return false;
  return true;
}

bool T_GRADNJA_ZVEZE::DodajClen() {
  return DodajZnak(notacija::LOCILO_SOROJENCEV) && DodajNizClena() && Zapri(k.OdprtihOklepajev);
}

bool T_GRADNJA_ZVEZE::VrniZaklepaje() {
  const int32_t odprtih = k.OdprtihOklepajev;
  // The string changes by the open count less two: 3 open brackets append one ")", 2 change
  // nothing, 1 takes one character back and 0 takes two.
  if (odprtih >= 2) return Zapri(odprtih - 2);
  if (odprtih >= 0) {
    const uint64_t vzemi = odprtih == 1 ? 1 : 2;
    // The length is unsigned, so a string shorter than what is taken back must stop at 0 instead
    // of wrapping.
    K->Dolzina = K->DolzinaNiza() > vzemi ? K->DolzinaNiza() - vzemi : 0;
  }
  return true;
}

bool T_GRADNJA_ZVEZE::PonovnoOdpri(int32_t odrezi) {
  const char* niz = NizClena();
  if (niz[0] != 0 && niz[1] != 0 && niz[2] == notacija::SKLIC_CLENA) {
    // The start is noted before the append, because the marker to overwrite lies at a fixed
    // distance from where the reference lands.
    const uint64_t zacetek = K->DolzinaNiza();
    if (!Dodaj(niz)) return false;
    K->Niz[zacetek + notacija::POLOZAJ_OZNACEVALCA] = notacija::VSTAVLJEN;
    return true;
  }
  return DodajNizClena(odrezi) && VrniZaklepaje();
}

void T_GRADNJA_ZVEZE::PremakniOznacevalce(uint64_t od) {
  const uint64_t n = K->DolzinaNiza();
  // The bound i + 1 < n skips a bracket that is the last character, which has no marker behind it.
  // Callers pass the length from before their append, so older markers keep their values.
  for (uint64_t i = od; i + 1 < n; ++i)
    if (K->Niz[i] == notacija::ODPRI) K->Niz[i + 1] = notacija::Premakni(K->Niz[i + 1]);
}

void T_GRADNJA_ZVEZE::RazredLOC(const char* nizClena) { K->Razred = Vsebuje(nizClena, "(-LOCvt") ? 0 : 5; }

void T_GRADNJA_ZVEZE::PopraviPDO(char m) {
  // A clause letter 0 is no character of the notation: the head keeps its own.
  if (m == 0) return;
  char* n = K->Niz;
  const uint64_t d = K->DolzinaNiza();
  // Both the letter and the character behind it stay as they are when the head already carries m.
  if (d <= 5 || n[0] != notacija::ODPRI || std::strncmp(n + 2, notacija::kat::PDO, 3) != 0 || n[5] == m) return;
  n[5] = m;
  if (m != '!' && m != '?' && d > 6) n[6] = '?';
}

char T_GRADNJA_ZVEZE::Ljudje(const char* niz) {
  char zapis[DOLZINA_LASTNOSTI];
  std::memset(zapis, '-', sizeof zapis);
  a.DolociLastnostiSkupine(niz, zapis, 0, 0, 1, 0, 0);
  return zapis[LASTNOST_CLOVESKO];
}

namespace {

// The word's text as a terminated copy (long enough for a character
// reference at its start); its length.
int32_t BesediloKopija(const PrAnaliza1& a, int32_t p, char* b, int32_t kapaciteta) {
  // One byte is kept for the NUL, so a buffer of 48 holds at most 47 bytes of the word. An empty
  // word gives an empty string.
  const int32_t n = std::min(a.DolzinaBesede(p), kapaciteta - 1);
  if (n > 0) std::memcpy(b, a.BesediloBesede(p), static_cast<size_t>(n));
  b[n > 0 ? n : 0] = 0;
  return n;
}

constexpr int32_t kZacetekBesede = 48;

}  // namespace

bool T_GRADNJA_ZVEZE::VelikaZacetnica(int32_t p) const {
  char b[kZacetekBesede];
  return BesediloKopija(a, p, b, kZacetekBesede) > 0 && JeVelikaCrka(b) != 0;
}

bool T_GRADNJA_ZVEZE::DrugaVelika(int32_t p) const {
  char b[kZacetekBesede];
  const int32_t n = BesediloKopija(a, p, b, kZacetekBesede);
  // The second character starts where the first one ends, which need not be byte 1; a word of a
  // single character fails d < n.
  const int32_t d = n > 0 ? VrniDolzinoZnaka(b) : 0;
  return d > 0 && d < n && JeVelikaCrka(b + d) != 0;
}

void T_GRADNJA_ZVEZE::Shrani(int32_t raven, bool samoNapaka) {
  const int32_t r = a.DodajClen(prvaBeseda, polozaj, K, vozlisce, -1, -1, moznost, raven);
  // The method returns nothing, so a rule learns of a failed store just through the chart's
  // overflow flag.
  if (samoNapaka ? r < 0 : r != 0) a.prekoracitev = 1;
}
