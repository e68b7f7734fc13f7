/*
 * Keeps the process-wide limits and the stop flag in separate atomics, so threads can read and
 * write them without a mutex. Relaxed order is enough for each value alone but gives no common
 * snapshot: a reader running alongside LTXNastaviMeje may get some old and some new limits.
 */
#include "engine/interface/ltx_meje.h"

#include <atomic>

namespace {

// The atomics start from the struct's own initialisers, so the defaults are written in one place.
std::atomic<uint64_t> najvecZnakov{T_LTXMEJE{}.najvecZnakov};
std::atomic<uint64_t> najvecNapak{T_LTXMEJE{}.najvecNapak};
std::atomic<uint32_t> najvecCasaMs{T_LTXMEJE{}.najvecCasaMs};
std::atomic<uint32_t> casPovediMs{T_LTXMEJE{}.casPovediMs};
std::atomic<uint32_t> casRazclenitveMs{T_LTXMEJE{}.casRazclenitveMs};
std::atomic<bool> ustavitev{false};

}  // namespace

void LTXNastaviMeje(const T_LTXMEJE& meje) {
  najvecZnakov.store(meje.najvecZnakov, std::memory_order_relaxed);
  najvecNapak.store(meje.najvecNapak, std::memory_order_relaxed);
  najvecCasaMs.store(meje.najvecCasaMs, std::memory_order_relaxed);
  casPovediMs.store(meje.casPovediMs, std::memory_order_relaxed);
  casRazclenitveMs.store(meje.casRazclenitveMs, std::memory_order_relaxed);
}

T_LTXMEJE LTXVrniMeje() {
  T_LTXMEJE meje;
  meje.najvecZnakov = najvecZnakov.load(std::memory_order_relaxed);
  meje.najvecNapak = najvecNapak.load(std::memory_order_relaxed);
  meje.najvecCasaMs = najvecCasaMs.load(std::memory_order_relaxed);
  meje.casPovediMs = casPovediMs.load(std::memory_order_relaxed);
  meje.casRazclenitveMs = casRazclenitveMs.load(std::memory_order_relaxed);
  return meje;
}

void LTXZahtevajUstavitev(bool ustavi) { ustavitev.store(ustavi, std::memory_order_relaxed); }

bool LTXJeUstavitevZahtevana() { return ustavitev.load(std::memory_order_relaxed); }
