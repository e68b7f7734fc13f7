/*
 * Feeds the bytes of a file, read in 4096-byte blocks, into one line buffer at a time and notes
 * what is wrong with the line on the way. The encoding check must come before the first line,
 * since it moves the position back to the start of the block.
 */
#include "engine/lexicon/slovar_vrstice.h"

#include "base/io/datoteka.h"
#include "engine/lexicon/slovar_dnevnik.h"

int RBralnikVrstic::Bajt() {
  if (v_ == n_) {
    if (konec_) return -1;
    const uint64_t prebrano = datoteka_->Preberi(blok_, sizeof blok_);
    // A count above the block size cannot be a real read, so it ends the data as 0 does.
    if (prebrano == 0 || prebrano > sizeof blok_) {
      konec_ = true;
      return -1;
    }
    v_ = 0;
    n_ = uint32_t(prebrano);
  }
  return blok_[v_++];
}

bool RBralnikVrstic::JeUtf16() {
  if (!zacetek_) return false;
  const int a = Bajt();
  const int b = a < 0 ? -1 : Bajt();
  // Put the two bytes back: they are still in the block.
  v_ = 0;
  if (a < 0) return false;
  if (b < 0) {
    n_ = 1;
    return false;
  }
  return (a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF);
}

bool RBralnikVrstic::Naslednja() {
  zacetek_ = false;
  dolzina = 0;
  predolga = tujKod = brezKonca = false;
  int c = Bajt();
  if (c < 0) return false;
  ++stevilka;
  for (; c >= 0 && c != '\n'; c = Bajt()) {
    if (c == 0 || c >= 0x80) tujKod = true;
    if (dolzina < NAJVEC_VRSTICE) {
      vrstica[dolzina++] = char(c);
    } else {
      predolga = true;
    }
  }
  brezKonca = c < 0;
  vrstica[dolzina] = 0;
  return true;
}

// Refusals 1 to 20 are reported, the 21st gives the closing notice, later ones are only counted.
void RBralnikVrstic::Zavrni(const char* razlog) {
  if (porocil_ < NAJVEC_POROCIL) {
    ZabeleziSlovar(pot_, stevilka, razlog);
  } else if (porocil_ == NAJVEC_POROCIL) {
    ZabeleziSlovar(pot_, stevilka, "further refused lines of this file are not reported");
  }
  ++porocil_;
}

void RBralnikVrstic::Opomni(const char* razlog, bool opozorilo) { ZabeleziSlovar(pot_, 0, razlog, opozorilo); }
