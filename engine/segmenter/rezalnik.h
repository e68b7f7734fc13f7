// PrRezalnik: the segmenter interface. It cuts a chunk of internal text into
// paragraphs, sentences and tokens of a text-data record.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/dolocen_razrez.h"

class PrPodatkiBesedila;

// Stop code of the segmenter: the progress observer asked to stop.
constexpr T_KODA KODA_REZALNIK_USTAVLJEN = Koda(0x00C00001);

class PrRezalnik {
 public:
  explicit PrRezalnik(PrZbirka* zbirka) : zbirka(zbirka) {}
  virtual ~PrRezalnik();
  PrRezalnik(const PrRezalnik&) = delete;
  PrRezalnik& operator=(const PrRezalnik&) = delete;

  // 0 when ready; anything else means the segmenter must not be used.
  virtual int32_t VrniStanje() = 0;
  // `meja` all ones: no limit. `razrezi` ends with an all-zero record, or null.
  virtual T_KODA Razrezi(PrPodatkiBesedila* podatki, const char* besedilo, uint32_t dolzina, uint32_t meja,
                         uint32_t vrsta, const T_DoLoCeNiRaZrEz* razrezi) = 0;
  // Razrezi for each chunk in turn (ObdelajPaket); null arrays give all ones
  // (lengths, limits), 0 (kinds) or no cut table.
  virtual T_KODA RazreziVec(uint32_t n, PrPodatkiBesedila* const* podatki, const char* const* besedila,
                            const uint32_t* dolzine, const uint32_t* meje, const uint32_t* vrste,
                            const T_DoLoCeNiRaZrEz* const* razrezi);

  PrZbirka* zbirka;  // not owned
};
