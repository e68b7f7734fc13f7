/*
 * Hands checkers from one user to the next through a fixed array guarded by one lock. A checker
 * given back goes into the array while there is room, and a later request for the same pair takes
 * it out again, so ownership moves with the pointer. Opening and releasing a checker run outside
 * the lock, so other threads do not wait for that work.
 */
#include "engine/interface/ltx_zaloga.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/interface/ltx_gonilniki.h"

namespace {

constexpr int32_t kNajvecMest = 32;

struct T_ODLOZEN {
  RLTXPravopisnik* objekt;
  uint8_t par[16];
};

// Plain slots and a lock with nothing to destroy, so a connection that ends
// while the process exits still finds them.
std::mutex zaklep;
T_ODLOZEN odlozeni[kNajvecMest];
int32_t stevilo = 0;

int32_t Najvec() {
  // Worked out once. hardware_concurrency may answer 0, which the clamp raises to 4; 8 processors
  // give 16, and 16 or more give 32, the size of the array.
  static const int32_t najvec =
      std::clamp(2 * static_cast<int32_t>(std::thread::hardware_concurrency()), int32_t{4}, kNajvecMest);
  return najvec;
}

}  // namespace

T_KODA LTXVzemiPravopisnik(RLTXPravopisnik** objekt, const T_LTXJEZIKOVNIPAR* par) {
  if (objekt == nullptr) return KODA_NAPACENPARAMETER;
  if (par != nullptr) {
    std::lock_guard<std::mutex> z(zaklep);
    // The newest first: its memory is the likeliest to be in the caches.
    for (int32_t i = stevilo - 1; i >= 0; --i) {
      if (std::memcmp(odlozeni[i].par, par->identifikator, 16) != 0) continue;
      *objekt = odlozeni[i].objekt;
      // The last entry fills the gap, so slots 0 to stevilo - 1 stay in use without holes: taking
      // slot 0 of 3 moves slot 2 there.
      odlozeni[i] = odlozeni[--stevilo];
      return 1;
    }
  }
  return LTXOdpriPravopisnik(objekt, par);
}

void LTXOdloziPravopisnik(RLTXPravopisnik* objekt, const uint8_t par[16]) {
  if (objekt == nullptr) return;
  if (par != nullptr) {
    std::lock_guard<std::mutex> z(zaklep);
    if (stevilo < Najvec()) {
      odlozeni[stevilo].objekt = objekt;
      std::memcpy(odlozeni[stevilo].par, par, 16);
      ++stevilo;
      return;
    }
  }
  LTXSprostiModul(objekt);
}

void LTXSprostiOdlozenePravopisnike() {
  RLTXPravopisnik* sprosti[kNajvecMest];
  int32_t n = 0;
  {
    std::lock_guard<std::mutex> z(zaklep);
    // Only the pointers are copied under the lock; once stevilo is 0 no other thread can take
    // them.
    for (; n < stevilo; ++n) sprosti[n] = odlozeni[n].objekt;
    stevilo = 0;
  }
  for (int32_t i = 0; i < n; ++i) LTXSprostiModul(sprosti[i]);
}

int32_t LTXSteviloOdlozenihPravopisnikov() {
  std::lock_guard<std::mutex> z(zaklep);
  return stevilo;
}

int32_t LTXNajvecOdlozenihPravopisnikov() { return Najvec(); }
