#include "engine/parser/analiza1.h"
#include "engine/parser/skupine.h"

int32_t PrAnaliza1::DolociLastnostiSkupine(const char* v, char* l, int32_t a, int32_t b, int32_t c, int32_t d,
                                           int32_t e) {
  return ::DolociLastnostiSkupine(v, l, zbirka, a, b, c, d, e);
}
int32_t PrAnaliza1::DolociLastnostiSkupineEnostavno(const char* v, char* l, int32_t a, int32_t b, int32_t c) {
  return ::DolociLastnostiSkupineEnostavno(v, l, zbirka, a, b, c);
}
int32_t PrAnaliza1::NajdiPosebnoLemo(const char*) { return 0; }
