// ROmejenTokPodatkov: a converter that lets at most a given number of bytes
// through in each direction (a request body of known length, for one).
#pragma once

#include "base/io/pretvornik_toka.h"

class ROmejenTokPodatkov : public RPretvornikToka {
 public:
  uint64_t ostanekBranja;
  uint64_t ostanekPisanja;

  ROmejenTokPodatkov(RTokPodatkov* t, uint64_t branje, uint64_t pisanje)
      : RPretvornikToka(t), ostanekBranja(branje), ostanekPisanja(pisanje) {}

  // A used-up read budget is the end of the data; the attached stream is
  // not touched then.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // A used-up write budget fails with KODA_NAPAKAPISANJA; the excess of a
  // larger write is not written (the count shows it).
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
};
