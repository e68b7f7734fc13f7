/*
 * Recognises dates, times, fractions, signed, grouped and decimal numbers and Roman numerals by
 * running shared child elements in text order. Each Razcleni keeps its own cursor, checks the
 * values the children hold after matching, and reports the end through Uspeh or Neuspeh. Optional
 * parts are tried on a second cursor that is adopted only when the whole part fits. The children
 * keep the state of their latest match, so a separator's indeks must be saved before that element
 * runs again.
 */
#include "engine/segmenter/reg_el_stevila.h"

#include <initializer_list>

#include "engine/segmenter/reg_el_pomoc.h"

namespace {

// Whether an element that may be null (a null one never matches) can begin
// with the byte.
bool Zacne(const RRegElementP<char>* e, char znak) { return e != nullptr && e->LahkoZacne(znak); }

}  // namespace

// ---- date ----

namespace {

enum Vloga { D, M, Y };

struct OblikaDatuma {
  int32_t bit;
  Vloga deli[3];
  int stevilo;         // parts (2 or 3)
  bool koncnoLocilo;   // an optional separator may close the date
};

// The row order is the priority. With both three-part formats enabled, 3/4/2001 is day 3 of month
// 4, while 3/25/2001 fails there because of month 25 and is then read as month 3, day 25. Two-part
// rows fill the third slot with a repeated part that stevilo keeps from being read.
constexpr OblikaDatuma OBLIKE[] = {
    {DATUM_DMY, {D, M, Y}, 3, false}, {DATUM_MDY, {M, D, Y}, 3, false}, {DATUM_YMD, {Y, M, D}, 3, false},
    {DATUM_YM, {Y, M, Y}, 2, false},  {DATUM_MY, {M, Y, Y}, 2, false},  {DATUM_DM, {D, M, D}, 2, true},
    {DATUM_MD, {M, D, M}, 2, true},
};

// The month must already be known to be 1 to 12, because any other value would fall through to the
// 31-day case.
bool DanVMesecu(uint64_t dan, uint64_t mesec) {
  if (dan == 0) return false;
  if (mesec == 2) return dan <= 29;
  if (mesec == 4 || mesec == 6 || mesec == 9 || mesec == 11) return dan <= 30;
  return dan <= 31;
}

}  // namespace

// Tries one format at p and writes konec only on success. The bit must be one of those in OBLIKE,
// otherwise o stays null. A failed try leaves the children as they are; Razcleni resets them once
// every enabled format has failed.
bool RRegElDatumP::Oblika(int32_t bit, const char* t, uint64_t p, uint64_t meja, uint32_t z, uint64_t* konec) {
  const OblikaDatuma* o = nullptr;
  for (const OblikaDatuma& x : OBLIKE)
    if (x.bit == bit) o = &x;
  RRegElStevnik* vloge[3] = {dan, mesec, leto};
  const uint32_t zp = z & ~REGEL_PRELOMJEPRESLEDEK;
  uint64_t k = p;
  // Stays -1 until the first separator is taken; from then on each further one must have the same
  // indeks, so 1.2/2003 is refused.
  int64_t indeks = -1;
  for (int i = 0; i < o->stevilo; ++i) {
    if (i > 0) {
      Presledki(presledek, t, k, meja, zp);
      if (!Ujemi(locilo, t, k, meja, z) || (indeks >= 0 && locilo->indeks != indeks)) return false;
      indeks = locilo->indeks;
      Presledki(presledek, t, k, meja, zp);
    }
    if (!Ujemi(vloge[o->deli[i]], t, k, meja, z)) return false;
  }
  // Formats without a day never run dan in this try, so its value may come from an earlier one and
  // must not be checked.
  bool imaDan = false;
  for (int i = 0; i < o->stevilo; ++i) imaDan |= o->deli[i] == D;
  if (mesec->vrednost < 1 || mesec->vrednost > 12) return false;
  if (imaDan && !DanVMesecu(dan->vrednost, mesec->vrednost)) return false;
  if (o->koncnoLocilo) {
    // The white space is skipped on a copy, so when no closing separator follows, the date ends
    // right after its last part and not after the spaces.
    uint64_t j = k;
    Presledki(presledek, t, j, meja, zp);
    if (locilo->Razcleni(t, j, meja, z) && locilo->indeks == indeks) k = locilo->Konec();
  }
  *konec = k;
  return true;
}

bool RRegElDatumP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  for (const OblikaDatuma& o : OBLIKE) {
    uint64_t konec;
    if ((oblike & o.bit) && Oblika(o.bit, t, p, meja, z, &konec)) return Uspeh(p, konec);
  }
  dan->Ponastavi();
  mesec->Ponastavi();
  leto->Ponastavi();
  return Neuspeh(p);
}

void RRegElDatumP::Ponastavi() {
  dan->Ponastavi();
  mesec->Ponastavi();
  leto->Ponastavi();
  RRegElementP<char>::Ponastavi();
}

void RRegElDatumP::Sprosti() {
  SprostiVse(dan, mesec, leto, locilo, presledek);
  delete this;
}

// ---- time ----

bool RRegElCasP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  uint64_t k = p;
  if (Ujemi(ure, t, k, meja, z) && Ujemi(locilo, t, k, meja, z) && Ujemi(minute, t, k, meja, z) &&
      minute->vrednost < 60) {
    // Saved now because matching the second separator overwrites locilo->indeks.
    const int64_t indeks = locilo->indeks;
    // Seconds are tried on j, so a bad tail costs only the tail: 12:30:75 ends after 12:30 and
    // sekunde is reset, which tells the caller that there were no seconds.
    uint64_t j = k;
    if (Ujemi(locilo, t, j, meja, z) && locilo->indeks == indeks && Ujemi(sekunde, t, j, meja, z) &&
        sekunde->vrednost < 60) {
      // The end after the seconds is fixed before the fraction is tried; a fraction that is
      // missing or 1000 and above falls back to it.
      k = j;
      if (decimalnoLocilo && Ujemi(decimalnoLocilo, t, j, meja, z) && Ujemi(delSekunde, t, j, meja, z) &&
          delSekunde->vrednost < 1000)
        return Uspeh(p, j);
      delSekunde->Ponastavi();
      return Uspeh(p, k);
    }
    sekunde->Ponastavi();
    delSekunde->Ponastavi();
    return Uspeh(p, k);
  }
  Ponastavi();
  return Neuspeh(p);
}

void RRegElCasP::Ponastavi() {
  ure->Ponastavi();
  minute->Ponastavi();
  sekunde->Ponastavi();
  delSekunde->Ponastavi();
  RRegElementP<char>::Ponastavi();
}

void RRegElCasP::Sprosti() {
  SprostiVse(ure, minute, sekunde, delSekunde, locilo, decimalnoLocilo);
  delete this;
}

// ---- fraction ----

bool RRegElUlomekP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  uint64_t k = p;
  if (Ujemi(stevec, t, k, meja, z) && Ujemi(crta, t, k, meja, z) && Ujemi(imenovalec, t, k, meja, z))
    return Uspeh(p, k);
  Ponastavi();
  return Neuspeh(p);
}

void RRegElUlomekP::Ponastavi() {
  stevec->Ponastavi();
  crta->Ponastavi();
  imenovalec->Ponastavi();
  RRegElementP<char>::Ponastavi();
}

void RRegElUlomekP::Sprosti() {
  SprostiVse(stevec, crta, imenovalec);
  delete this;
}

// ---- rational number ----

bool RRegElSteviloRacionalnoP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  uint64_t k = p;
  Predznak(plus, minus, plusMinus, t, k, meja, z);
  const uint64_t poPredznaku = k;
  const uint32_t zp = z & ~REGEL_PRELOMJEPRESLEDEK;
  if (Ujemi(celo, t, k, meja, z)) {
    // Remembers the end of the integer, so "12 3/4" matches as a whole while "12 apples" ends
    // after 12, without the space.
    const uint64_t poCelem = k;
    if (presledek->Razcleni(t, k, meja, zp)) {
      Presledki(presledek, t, k, meja, zp);
      if (Ujemi(ulomek, t, k, meja, z)) return Uspeh(p, k);
      return Uspeh(p, poCelem);
    }
  }
  // In "3/4" the integer has already taken the 3 and no white space follows, so the cursor goes
  // back to just after the sign. The fraction is tried before the plain integer, which would
  // otherwise stop at 3.
  k = poPredznaku;
  if (Ujemi(ulomek, t, k, meja, z)) return Uspeh(p, k);
  if (Ujemi(celo, t, k, meja, z)) return Uspeh(p, k);
  Ponastavi();
  return Neuspeh(p);
}

void RRegElSteviloRacionalnoP::Ponastavi() {
  PonastaviVse(plus, minus, plusMinus, celo, ulomek);
  RRegElementP<char>::Ponastavi();
}

void RRegElSteviloRacionalnoP::Sprosti() {
  SprostiVse(plus, minus, plusMinus, celo, presledek, ulomek);
  delete this;
}

// ---- grouped integer ----

bool RRegElStevnikCeli10LTP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  locenaSkupina = false;
  vrednost = 0;
  if (!celo->Razcleni(t, p, meja, z)) return Neuspeh(p);
  uint64_t k = celo->Konec();
  vrednost = celo->vrednost;
  // A first group longer than three bytes cannot be followed by groups, so 1234.567 gives 1234 and
  // leaves the rest.
  if (k - p > 3 || !locilo->Razcleni(t, k, meja, z)) return Uspeh(p, k);
  const int64_t indeks = locilo->indeks;
  for (;;) {
    // k moves only after a full group, so a separator without three digit bytes behind it stays
    // outside. 12.345.678 grows from 12 to 12345 to 12345678, whereas 1.000.00 ends after 1.000.
    const uint64_t poLocilu = locilo->Konec();
    if (!celo->Razcleni(t, poLocilu, meja, z) || celo->Konec() - poLocilu != 3) break;
    k = celo->Konec();
    vrednost = vrednost * 1000 + celo->vrednost;
    locenaSkupina = true;
    if (!locilo->Razcleni(t, k, meja, z) || locilo->indeks != indeks) break;
  }
  return Uspeh(p, k);
}

void RRegElStevnikCeli10LTP::Ponastavi() {
  locenaSkupina = false;
  RRegElStevnik::Ponastavi();
}

void RRegElStevnikCeli10LTP::Sprosti() {
  SprostiVse(celo, locilo);
  delete this;
}

// ---- decimal number ----

bool RRegElSteviloDecimalnoP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  // These two parts may not be tried at all below, and the caller reads whether they matched, so
  // the state of an earlier match must go first.
  decimalke->Ponastavi();
  stevkeEksponenta->Ponastavi();
  uint64_t k = p;
  Predznak(plus, minus, plusMinus, t, k, meja, z);
  const bool imaCelo = Ujemi(celo, t, k, meja, z);
  bool imaDecimalke = false;
  // The separator is taken only together with digits after it: "5." ends after the 5, while ".5"
  // matches without an integer part.
  uint64_t j = k;
  if (decimalnoLocilo && Ujemi(decimalnoLocilo, t, j, meja, z)) {
    imaDecimalke = Ujemi(decimalke, t, j, meja, z);
    if (imaDecimalke) k = j;
  }
  if (!imaCelo && !imaDecimalke) {
    Ponastavi();
    return Neuspeh(p);
  }
  j = k;
  if (Ujemi(eksponent, t, j, meja, z)) {
    // The exponent needs a sign and digits. With e as the mark, 1e+5 matches whole but 1e5 only as
    // 1, because k still stands before the mark.
    for (RRegElMaska* predznak : {eksponentPlus, eksponentMinus}) {
      uint64_t e = j;
      if (Ujemi(predznak, t, e, meja, z) && Ujemi(stevkeEksponenta, t, e, meja, z)) {
        k = e;
        break;
      }
    }
  }
  return Uspeh(p, k);
}

void RRegElSteviloDecimalnoP::Ponastavi() {
  PonastaviVse(plus, minus, plusMinus, celo, decimalnoLocilo, decimalke, eksponent, eksponentPlus, eksponentMinus,
               stevkeEksponenta);
  RRegElementP<char>::Ponastavi();
}

void RRegElSteviloDecimalnoP::Sprosti() {
  SprostiVse(plus, minus, plusMinus, celo, decimalnoLocilo, decimalke, eksponent, eksponentPlus, eksponentMinus,
             stevkeEksponenta);
  delete this;
}

// ---- Roman numeral ----

namespace {
// The position in this table is the position in simboli, so both must keep the same order.
constexpr uint64_t VREDNOSTI_RIMSKIH[9] = {1, 5, 10, 50, 100, 500, 1000, 5000, 10000};

bool DovoljenPar(uint64_t manjsi, uint64_t vecji) {
  return (manjsi == 1 && (vecji == 5 || vecji == 10)) || (manjsi == 10 && (vecji == 50 || vecji == 100)) ||
         (manjsi == 100 && (vecji == 500 || vecji == 1000)) || (manjsi == 1000 && (vecji == 5000 || vecji == 10000));
}
}  // namespace

bool RRegElStevnikRimskiP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  uint64_t v = 0;
  uint64_t prej = 0, predPrej = 0, predPredPrej = 0, prvi = 0;  // 0: none
  uint64_t k = p;
  while (k < meja && t[k] != 0) {
    uint64_t h = 0;
    uint64_t konec = k;
    for (int i = 0; i < 9 && h == 0; ++i)
      if (simboli[i] && simboli[i]->Razcleni(t, k, meja, z)) {
        h = VREDNOSTI_RIMSKIH[i];
        konec = simboli[i]->Konec();
      }
    if (h == 0) break;
    // Stops a fourth equal symbol unless the numeral began with it: XIIII ends after XIII with 13,
    // while IIII gives 4.
    if (predPredPrej == h && predPrej == h && prej == h && h != prvi) break;
    if (prej != 0 && prej < h) {
      // The symbol before the pair must not be smaller than the larger one of the pair, so VIX
      // stops at VI with the value 6.
      if (!DovoljenPar(prej, h) || !(predPrej == 0 || predPrej >= h)) break;
      // The smaller symbol was already added, so it is taken back and the difference added: MCM
      // goes 1000, 1100, 1900. Keeping the difference as prej also prevents a second subtraction,
      // since 9 or 900 is never the smaller half of an allowed pair.
      v = v - prej + (h - prej);
      prej = h - prej;
    } else {
      v += h;
      predPredPrej = predPrej;
      predPrej = prej;
      prej = h;
    }
    if (prvi == 0) prvi = h;
    k = konec;
  }
  vrednost = v;
  return v != 0 ? Uspeh(p, k) : Neuspeh(p);
}

void RRegElStevnikRimskiP::Sprosti() {
  for (RRegElMaska* s : simboli)
    if (s) s->Sprosti();
  delete this;
}

// ---- first characters ----
// Each pattern begins with its first part; an optional sign may come
// before a number.

bool RRegElDatumP::LahkoZacne(char z) const { return Zacne(dan, z) || Zacne(mesec, z) || Zacne(leto, z); }

bool RRegElCasP::LahkoZacne(char z) const { return Zacne(ure, z); }

bool RRegElUlomekP::LahkoZacne(char z) const { return Zacne(stevec, z); }

bool RRegElSteviloRacionalnoP::LahkoZacne(char z) const {
  return Zacne(plus, z) || Zacne(minus, z) || Zacne(plusMinus, z) || Zacne(celo, z) || Zacne(ulomek, z);
}

bool RRegElStevnikCeli10LTP::LahkoZacne(char z) const { return Zacne(celo, z); }

// The decimal separator counts as a possible start because the integer part may be absent.
bool RRegElSteviloDecimalnoP::LahkoZacne(char z) const {
  return Zacne(plus, z) || Zacne(minus, z) || Zacne(plusMinus, z) || Zacne(celo, z) || Zacne(decimalnoLocilo, z);
}

bool RRegElStevnikRimskiP::LahkoZacne(char z) const {
  for (const RRegElMaska* s : simboli)
    if (Zacne(s, z)) return true;
  return false;
}
