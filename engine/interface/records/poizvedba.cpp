/*
 * Answers each request with an empty string and 0 without reading the inputs; a null or zero-sized
 * output is left untouched.
 */
#include "engine/interface/records/podatki_besedila.h"

int32_t PrPodatkiBesedila::TvoriPoizvedbo(const char*, const PrPodatkiBesedila*, PrZbirka*,
                                          char* izhod, int32_t velikost, int32_t, int32_t) {
  if (izhod != nullptr && velikost > 0) izhod[0] = 0;
  return 0;
}
