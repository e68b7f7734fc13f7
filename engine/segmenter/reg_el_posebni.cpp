/*
 * Matches smileys, chemical formulas and telephone numbers by running child elements over the text
 * with a cursor that Ujemi moves only on a match. Optional tails are tried on a copy of the
 * cursor, or the last good end is remembered, so a half-matched tail stays outside the result.
 */
#include "engine/segmenter/reg_el_posebni.h"

#include "engine/segmenter/reg_el_pomoc.h"

// ---- smiley ----

bool RRegElSmeskoP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  uint64_t k = p;
  if (Ujemi(enoznakovni, t, k, meja, z)) return Uspeh(p, k);
  Ujemi(predpona, t, k, meja, z);
  if (Ujemi(oci, t, k, meja, z)) {
    uint64_t j = k;
    const bool sNosom = Ujemi(nos, t, j, meja, z) && Ujemi(usta, t, j, meja, z);
    // A nose counts only with a mouth behind it, so j goes back before the nose and the mouth is
    // tried directly after the eyes.
    if (!sNosom) j = k;
    if (sNosom || Ujemi(usta, t, j, meja, z)) {
      // The next match overwrites usta->indeks, so the first mouth's value is kept for comparison.
      // In ":-)))" j grows from 3 to 5; in ":)(" it stays at 2.
      const int64_t indeks = usta->indeks;
      uint64_t i = j;
      while (Ujemi(usta, t, i, meja, z) && usta->indeks == indeks) j = i;
      return Uspeh(p, j);
    }
  }
  Ponastavi();
  return Neuspeh(p);
}

void RRegElSmeskoP::Ponastavi() {
  PonastaviVse(enoznakovni, predpona, oci, nos, usta);
  RRegElementP<char>::Ponastavi();
}

void RRegElSmeskoP::Sprosti() {
  SprostiVse(enoznakovni, predpona, oci, nos, usta);
  delete this;
}

// ---- chemical formula ----

bool RRegElKemijskaSpojinaP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  imaStevke = imaNaboj = false;
  uint64_t k = p;
  while (Ujemi(simboli, t, k, meja, z & ~REGEL_BREZVELIKOSTI)) {
    while (Ujemi(stevke, t, k, meja, z)) imaStevke = true;
  }
  if (k == p) return Neuspeh(p);
  if (Ujemi(naboji, t, k, meja, z)) imaNaboj = true;
  return Uspeh(p, k);
}

void RRegElKemijskaSpojinaP::Ponastavi() {
  imaStevke = imaNaboj = false;
  RRegElementP<char>::Ponastavi();
}

void RRegElKemijskaSpojinaP::Sprosti() {
  SprostiVse(simboli, stevke, naboji);
  delete this;
}

// ---- telephone number ----

bool RRegElTelefonskaStevilkaP::Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t z) {
  stevke.Dodeli("", 0);
  levi->Ponastavi();
  desni->Ponastavi();
  uint64_t k = p;
  auto dodaj = [&](uint64_t od, uint64_t do_) { stevke.DodajN(t + od, do_ - od); };
  if (Ujemi(plus, t, k, meja, z)) dodaj(p, k);
  bool poStevki = false, poZaklepaju = false, vOklepaju = false, najdena = false, oklepaj = false;
  // The good end and the length of stevke at that end move together. Digits inside an open
  // parenthesis are collected but do not move them, so "12 (34" matches "12" and drops the rest.
  uint64_t dobroKonec = k;
  uint64_t dobraDolzina = stevke.Dolzina();
  const uint32_t zp = z & ~REGEL_PRELOMJEPRESLEDEK;
  while (k < meja && t[k] != 0) {
    const uint64_t prej = k;
    if (Ujemi(stevka, t, k, meja, z)) {
      dodaj(prej, k);
      poStevki = true;
      poZaklepaju = false;
      if (!vOklepaju) {
        dobroKonec = k;
        dobraDolzina = stevke.Dolzina();
        najdena = true;
      }
    } else if (!oklepaj && Ujemi(levi, t, k, meja, z)) {
      dodaj(prej, k);
      oklepaj = vOklepaju = true;
      poStevki = poZaklepaju = false;
    } else if (vOklepaju && desni->Razcleni(t, k, meja, z) && desni->indeks == levi->indeks) {
      // The closing sign must report the same indeks as the opening one, so both sets have to list
      // their pairs in the same order.
      k = desni->Konec();
      dodaj(prej, k);
      dobroKonec = k;
      dobraDolzina = stevke.Dolzina();
      poZaklepaju = true;
      poStevki = vOklepaju = false;
    } else if (poStevki && !vOklepaju && !poZaklepaju && Ujemi(locilo, t, k, meja, z)) {
      poStevki = poZaklepaju = false;
    } else if (!poStevki && !poZaklepaju) {
      // After a separator, white space or an opening parenthesis only a digit or a parenthesis may
      // follow, so two separators in a row end the number.
      break;
    } else if (Ujemi(presledek, t, k, meja, zp)) {
      poStevki = poZaklepaju = false;
    } else {
      break;
    }
  }
  if (najdena) {
    RNizA kratek(stevke.Besedilo(), dobraDolzina);
    stevke = static_cast<RNizA&&>(kratek);
    return Uspeh(p, dobroKonec);
  }
  stevke.Dodeli("", 0);
  return Neuspeh(p);
}

void RRegElTelefonskaStevilkaP::Ponastavi() {
  stevke.Dodeli("", 0);
  RRegElementP<char>::Ponastavi();
}

// Releases the children and the element (a heap-built tree must not leak it).
void RRegElTelefonskaStevilkaP::Sprosti() {
  SprostiVse(stevka, plus, levi, desni, locilo, presledek);
  delete this;
}
