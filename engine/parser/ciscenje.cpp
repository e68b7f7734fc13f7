// Reading pruning: the driver, the shared helpers, and the rules on single
// word forms (one-letter words, accent-marked forms, excluded and similar-
// word readings, the per-language word rules).
#include "engine/parser/ciscenje.h"

#include <cstring>

#include "engine/records/znaki_entitet.h"

int32_t PrAnaliza1::OcistiOznake() {
  if (vhod == nullptr || steviloBesed <= 0) return 0;
  ciscenje::RCiscenje(*this).Izvedi();
  return 0;
}

namespace ciscenje {

namespace {

uint32_t Moznosti(const PrAnaliza1& a) { return a.Nastavitve() ? a.Nastavitve()->zastavice : 0; }
int32_t Nacin(const PrAnaliza1& a) { return a.Nastavitve() ? a.Nastavitve()->moznostOznacevalnika : 0; }

// Words of one letter whose noun readings (letters read as nouns, "Sx", and
// abbreviations, "Sk") are dropped; the checking variant adds the case-exact
// "a" and "g".
constexpr const char* kCrkeSx[] = {"v", "o", "s", "z", "k"};
constexpr const char* kCrkeSxPreverjanje[] = {"v", "o", "s", "z", "k", "!a", "!g"};
constexpr const char* kCrkeSk[] = {"i", "d", "b", "a"};
constexpr const char* kCrkeSxEN[] = {"i", "is", "a", "as"};

// Accent-marked forms: the accent fixes the part of speech, so the readings
// of the other parts of speech go. The first matching row decides.
struct NaglasenaOblika {
  const char* beseda;
  const char* vzorci[4];
};
constexpr NaglasenaOblika kNaglaseneOblike[] = {
    {"s&aacute;mo", {"La", "V"}},
    {"sam&oacute;", {"P", "S"}},
    {"tak&oacute;", {"Zk"}},
    {"t&aacute;ko", {"L", "R", "V"}},
    {"cel&oacute;", {"P"}},
    {"c&eacute;lo", {"La"}},
    // "jé" (ate): no auxiliary, no main verb without aspect, no pronoun.
    {"j&eacute;", {"Gv", "Gp............-", "Z"}},
    {"pr&egrave;cej", {"P", "Rk", "Rm"}},
    {"m&ocirc;ra", {"G"}},
};

constexpr const char* kKoncnaLocila[] = {"!.", "!,", "!!", "!?"};
constexpr const char* kVezajAliTo[] = {"to", "!-"};
constexpr const char* kVezajAliDo[] = {"do", "!-"};
constexpr const char* kMiNi[] = {"mi", "ni"};
// Words whose verb readings are rare homographs of nouns or place names.
constexpr const char* kNeGlagoli[] = {"zastoji", "!Pivka", "!Lo&ccaron;e"};
// Words after which "kot" compares ("tak kot", "toliko kot", "enak kot")
// although they read as determiners.
constexpr const char* kPrimerjalnaDolocila[] = {"tak", "toliko", "enak", "ist", "Tak", "Toliko", "Enak", "Ist"};

}  // namespace

RCiscenje::RCiscenje(PrAnaliza1& analiza)
    : a(analiza),
      zbirka(analiza.zbirka),
      n(analiza.steviloBesed),
      moznosti(Moznosti(analiza)),
      nacin(Nacin(analiza)),
      jezik(analiza.kodaJezika) {}

void RCiscenje::Izvedi() {
  if (zbirka == nullptr) return;  // no tags to read
  EnocrkovneBesede();
  NaglaseneOblike();
  IzloceneOblike();
  BesedePoJezikih();
  PodobneBesede();
  NemskiPredponi();
  DeljeneOblike();
  GlagoliBrezVezav();
  PoPolozajih();
  ZacetniceInImena();
  ZaporedjaImen();
  PredlogiPredLocili();
  VezniskiZaBesedo();
  CleniZaLocili();
  NaslovVelikihCrk();
  EnoteZaStevili();
  VecbesedneEnote();
  OdvisniKi();
}

// --- helpers ---

bool RCiscenje::ImaZivo(int32_t p, const char* vzorec) const {
  for (int32_t r = 0, k = Branj(p); r < k; ++r)
    if (Zivo(p, r) && Ustreza(T(p, r), vzorec)) return true;
  return false;
}

void RCiscenje::Odstrani(int32_t p, const char* vzorec, int32_t tokov) {
  for (int32_t r = 0, k = Branj(p); r < k; ++r) {
    if (!Zivo(p, r) || !Ustreza(T(p, r), vzorec)) continue;
    if (tokov == 0 || B(p, r)->steviloBesed == tokov) OdstraniBranje(p, r);
  }
}

int32_t RCiscenje::ZastaviceGesla(int32_t p, int32_t r) const {
  const TOznakaBesede* b = B(p, r);
  return b ? zbirka->VrniZastaviceGesla(b->idGesla) : 0;
}

bool RCiscenje::ZVeliko(int32_t p) const { return a.DolzinaBesede(p) > 0 && JeVelikaCrka(a.BesediloBesede(p)); }
bool RCiscenje::ZMalo(int32_t p) const { return a.DolzinaBesede(p) > 0 && JeMalaCrka(a.BesediloBesede(p)); }
bool RCiscenje::VseVelike(int32_t p) const { return PrestejVseVelike(a.BesediloBesede(p), a.DolzinaBesede(p)) > 0; }
bool RCiscenje::VseMale(int32_t p) const { return PrestejVseMale(a.BesediloBesede(p), a.DolzinaBesede(p)) > 0; }
bool RCiscenje::VelikaInMale(int32_t p) const {
  return PrestejZVelikoZacetnico(a.BesediloBesede(p), a.DolzinaBesede(p)) > 0;
}

bool RCiscenje::Vsebuje(int32_t p, char c) const {
  const int32_t d = a.DolzinaBesede(p);
  return d > 0 && std::memchr(a.BesediloBesede(p), c, static_cast<size_t>(d)) != nullptr;
}

bool RCiscenje::VsebujeNiz(int32_t p, const char* niz) const {
  const int32_t d = a.DolzinaBesede(p);
  const int32_t m = static_cast<int32_t>(std::strlen(niz));
  const char* t = a.BesediloBesede(p);
  for (int32_t i = 0; i + m <= d; ++i)
    if (std::memcmp(t + i, niz, static_cast<size_t>(m)) == 0) return true;
  return false;
}

bool RCiscenje::ZacneZ(int32_t p, const char* niz) const {
  const size_t m = std::strlen(niz);
  return static_cast<size_t>(a.DolzinaBesede(p)) >= m && std::memcmp(a.BesediloBesede(p), niz, m) == 0;
}

bool RCiscenje::EnoGeslo(int32_t p) const {
  for (int32_t r = 1, k = Branj(p); r < k; ++r)
    if (B(p, r)->idGesla != B(p, 0)->idGesla) return false;
  return true;
}

int32_t RCiscenje::Zacetek(int32_t p) const {
  const int32_t i = a.Beseda(p);
  return i < 0 ? -1 : a.vhod->zacetekBesede[i];
}

bool RCiscenje::PresledekPred(int32_t p) const {
  const int32_t z = Zacetek(p);
  if (z <= 0 || a.besedilo == nullptr) return false;
  const char c = a.besedilo[z - 1];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return true;
  return c == ';' && z >= 6 && std::memcmp(a.besedilo + z - 6, "&nbsp;", 6) == 0;
}

// --- one-letter words ---

void RCiscenje::EnocrkovneBesede() {
  if (jezik == KODA_EN) {
    for (int32_t w = 0; w < n; ++w)
      if (JeEnaOd(w, kCrkeSxEN)) Odstrani(w, "Sx");
    return;
  }
  if (jezik != KODA_SL) return;
  const bool preverjanje = (moznosti & MOZNOST_PREVERJANJE) != 0;
  for (int32_t w = 0; w < n; ++w) {
    // In checking, "b" and "a" before punctuation (other than "?") may be
    // list labels or the letters themselves: they keep their readings.
    if (preverjanje && ImaNaslednjo(w) && !Beseda(w + 1) && !Je(w + 1, "!?") && (Je(w, "b") || Je(w, "a"))) continue;
    const bool crkaSx = preverjanje ? JeEnaOd(w, kCrkeSxPreverjanje) : JeEnaOd(w, kCrkeSx);
    const bool crkaSk = JeEnaOd(w, kCrkeSk);
    if (!crkaSx && !crkaSk) continue;
    for (int32_t r = 0, k = Branj(w); r < k; ++r) {
      if (!Zivo(w, r)) continue;
      if ((crkaSx && Ustreza(T(w, r), "Sx")) || (crkaSk && Ustreza(T(w, r), "Sk"))) OdstraniBranje(w, r);
    }
  }
}

// --- accent-marked forms ---

void RCiscenje::NaglaseneOblike() {
  if (jezik != KODA_SL) return;
  for (int32_t w = 0; w < n; ++w) {
    for (const NaglasenaOblika& o : kNaglaseneOblike) {
      if (!Je(w, o.beseda)) continue;
      for (int32_t r = 0, k = Branj(w); r < k; ++r) {
        if (!Zivo(w, r)) continue;
        for (const char* v : o.vzorci) {
          if (v != nullptr && Ustreza(T(w, r), v)) {
            OdstraniBranje(w, r);
            break;
          }
        }
      }
      break;
    }
  }
}

// --- readings the lexicon marks as excluded ---

void RCiscenje::IzloceneOblike() {
  // In checking an excluded reading goes even when it is the word's last.
  const int32_t prisilno = (moznosti & MOZNOST_PREVERJANJE) ? 1 : 0;
  for (int32_t w = 0; w < n; ++w)
    for (int32_t r = 0, k = Branj(w); r < k; ++r)
      if (Zivo(w, r) && Crka(w, r, oznaka::NACIN_BRANJA) == 'z') a.OdstraniOznakoBesede(w, r, prisilno);
}

// --- word rules by language ---

void RCiscenje::BesedePoJezikih() {
  for (int32_t w = 0; w < n; ++w) {
    if (jezik == KODA_EN) BesedePoJezikihEN(w);
    else if (jezik == KODA_DE) BesedePoJezikihDE(w);
    else if (jezik == KODA_SL) BesedePoJezikihSL(w);
  }
}

void RCiscenje::BesedePoJezikihEN(int32_t w) {
  if (JeEnaOd(w, kVezajAliTo)) {
    // "to" or "-" between two numbers is a range, not an infinitive marker.
    const bool medStevili = w > 0 && w + 1 < n && ImaZivo(w - 1, "K") && ImaZivo(w + 1, "K");
    if (!medStevili) Odstrani(w, "Vnek");
  } else if (!Je(w, "on") || (NaslednjaVBesedilu(w) && JeEnaOd(w + 1, kKoncnaLocila))) {
    if (Je(w, "cars")) Odstrani(w, "Sm", 1);
  } else {
    Odstrani(w, "P", 1);
  }
}

void RCiscenje::BesedePoJezikihDE(int32_t w) {
  if (Je(w, "bis") || Je(w, "jungs")) Odstrani(w, "Sm", 1);
  if (Je(w, "als")) Odstrani(w, "Si", 1);
}

void RCiscenje::BesedePoJezikihSL(int32_t w) {
  if (JeEnaOd(w, kMiNi)) Odstrani(w, "S");
  if (JeEnaOd(w, kNeGlagoli)) Odstrani(w, "G");
  if (Je(w, "pa") && w > 0 && !Je(w - 1, "!,") && ((w >= 3 && Je(w - 2, "!,")) || (w >= 4 && Je(w - 3, "!,")))) {
    Odstrani(w, "V");
  }
  if (Je(w, "pa")) {
    for (int32_t r = 0, k = Branj(w); r < k; ++r)
      if (Zivo(w, r) && B(w, r)->steviloBesed == 2 && Crka(w, r, oznaka::NACIN_BRANJA) == 'Y') OdstraniBranje(w, r);
  }
  if (JeEnaOd(w, kVezajAliDo)) {
    // "do" or "-" between two numbers is a range.
    const bool medStevili = w > 0 && w + 1 < n && ImaZivo(w - 1, "K") && ImaZivo(w + 1, "K");
    if (!medStevili) Odstrani(w, "Vnek");
  }
  if (Je(w, "za") && (!NaslednjaVBesedilu(w) || !JeEnaOd(w + 1, kKoncnaLocila))) Odstrani(w, "R", 1);
  if (Je(w, "!IN")) Odstrani(w, "S", 1);
  if (Je(w, "&ccaron;e")) {
    const bool predVejica = w > 0 && Je(w - 1, "!,");
    if ((predVejica && Je(w + 1, "!:")) || Je(w + 1, "ne") || (Je(w + 1, "&zcaron;e") && Je(w + 2, "ne")))
      Odstrani(w, "G", 1);
  }
  if (Je(w, "burja") && w > 0 && Je(w - 1, "!,") && Je(w + 1, "!,")) Odstrani(w, "G", 1);
  if (Je(w, "dan") && w > 0 && Je(w - 1, "#")) Odstrani(w, "S.s");
  if (Je(w, "kot") && !KotSamostalnik(w)) Odstrani(w, "S", 1);
}

// "kot" is far more often the comparing conjunction than the noun (angle,
// corner): the noun stays only where a word before it must govern or
// determine a noun, a preposition, a number, a determining pronoun or a
// definite adjective, and not after the words of a comparison.
bool RCiscenje::KotSamostalnik(int32_t w) const {
  const int32_t p = w - 1;
  if (w == 0 || !Beseda(p)) return false;
  if (Je(p, "#") || ImaZivo(p, "D") || ImaZivo(p, "K")) return true;
  for (const char* z : kPrimerjalnaDolocila)
    if (ZacneZ(p, z)) return false;
  // A qualifying adjective in the definite form of the masculine singular
  // ("pravi kot", "zgornji kot"), not the first half of "tako ... kot".
  const bool dolocniPridevnik = ImaZivo(p, "Pkome.d") && !(p > 0 && Je(p - 1, "tako"));
  return dolocniPridevnik || ImaZivo(p, "Zk") || ImaZivo(p, "Zs") || ImaZivo(p, "Zn") || ImaZivo(p, "Zl");
}

// --- similar-word readings ---

void RCiscenje::PodobneBesede() {
  if (nacin != 1) return;
  for (int32_t w = 0; w < n; ++w) {
    // A word is plain when none of its own (not similar-word) readings is a
    // multi-word unit.
    bool navadna = true;
    for (int32_t r = 0, k = Branj(w); r < k; ++r) {
      const char m = Crka(w, r, oznaka::NACIN_BRANJA);
      if (Zivo(w, r) && m != 'Y' && m != 'y' && B(w, r)->steviloBesed > 1) navadna = false;
    }
    for (int32_t r = 0, k = Branj(w); r < k; ++r) {
      if (!Zivo(w, r) || Crka(w, r, oznaka::NACIN_BRANJA) != 'Y') continue;
      const int32_t tokov = B(w, r)->steviloBesed;
      if (tokov == 1 || (tokov > 1 && (!navadna || Crka(w, r, 0) == 'R'))) OdstraniBranje(w, r);
    }
  }
}

}  // namespace ciscenje
