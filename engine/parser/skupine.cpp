#include "engine/parser/skupine.h"

int32_t DolociLastnostiSkupine(const char*, char*, PrZbirka*, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return -1;
}

int32_t DolociLastnostiSkupineEnostavno(const char*, char*, PrZbirka*, int32_t, int32_t, int32_t) { return -1; }

int32_t DolociLastnostiSkupineDSF(const char*, char*, PrZbirka*, int32_t, int32_t, int32_t, int32_t) { return -1; }
