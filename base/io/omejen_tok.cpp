/*
 * Cuts each transfer to the budget left for its direction, then charges the count the attached
 * stream reports.
 */
#include "base/io/omejen_tok.h"

uint64_t ROmejenTokPodatkov::Preberi(void* medpomnilnik, uint64_t n) {
  if (n > ostanekBranja) {
    if (ostanekBranja == 0) {
      stanje = KODA_KONECPODATKOV;
      return 0;
    }
    n = ostanekBranja;
  }
  const uint64_t k = RPretvornikToka::Preberi(medpomnilnik, n);
  // Stops at zero, since an unsigned budget driven below it would wrap to a huge one.
  ostanekBranja -= k < ostanekBranja ? k : ostanekBranja;
  return k;
}

uint64_t ROmejenTokPodatkov::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (n > ostanekPisanja) {
    if (ostanekPisanja == 0) {
      stanje = KODA_NAPAKAPISANJA;
      return 0;
    }
    n = ostanekPisanja;
  }
  const uint64_t k = RPretvornikToka::Zapisi(medpomnilnik, n);
  ostanekPisanja -= k < ostanekPisanja ? k : ostanekPisanja;
  return k;
}
