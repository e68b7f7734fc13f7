// PrOznacevalnik: the tagger interface. It gives every token of a text-data
// record filled by the segmenter its readings.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/dolocen_razrez.h"

class PrPodatkiBesedila;

// Stop code of the tagger.
constexpr T_KODA KODA_OZNACEVALNIK_USTAVLJEN = Koda(0x00B00001);

class PrOznacevalnik {
 public:
  explicit PrOznacevalnik(PrZbirka* zbirka) : zbirka(zbirka) {}
  virtual ~PrOznacevalnik();
  PrOznacevalnik(const PrOznacevalnik&) = delete;
  PrOznacevalnik& operator=(const PrOznacevalnik&) = delete;

  virtual int32_t VrniStanje() = 0;
  virtual T_KODA Oznaci(PrPodatkiBesedila* podatki, const char* besedilo, const T_DoLoCeNiRaZrEz* razrezi) = 0;
  // Oznaci for each text in turn (ObdelajPaket).
  virtual T_KODA OznaciVec(uint32_t n, PrPodatkiBesedila* const* podatki, const char* const* besedila,
                           const T_DoLoCeNiRaZrEz* const* razrezi);

  PrZbirka* zbirka;  // not owned
};
