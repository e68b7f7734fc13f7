/*
 * Implements the parts of a stream that need nothing but its basic read and write, and the helpers
 * that work on any stream. Most reading goes through one loop that repeats short reads, so callers
 * get either the full count or a reason in `stanje`. Larger transfers move in steps of 64 KiB
 * through a heap block.
 */
#include "base/io/tok_podatkov.h"

#include <cstring>

#include "base/core/kopica.h"
#include "base/core/niz.h"

namespace {

constexpr uint64_t kKorak = 65536;

uint64_t Manjse(uint64_t a, uint64_t b) { return a < b ? a : b; }

// Reads until `n` bytes are there, the stream fails, or a read brings
// nothing (a stream that answers 0 without a failure would otherwise spin).
uint64_t PreberiDo(RTokPodatkov* tok, unsigned char* medpomnilnik, uint64_t n) {
  uint64_t prebrano = 0;
  while (prebrano < n) {
    const uint64_t k = tok->Preberi(medpomnilnik + prebrano, n - prebrano);
    // Bytes are added before the status is checked, since a read may deliver some and report the
    // end or a failure at the same time.
    prebrano += k;
    if (tok->stanje < 0 || k == 0) break;
  }
  return prebrano;
}

}  // namespace

uint64_t RTokPodatkov::PreberiVse(void** izhod, uint64_t najvec) {
  *izhod = nullptr;
  if (najvec == 0) return 0;
  unsigned char* blok = nullptr;
  uint64_t skupaj = 0;
  for (uint64_t s = kKorak;; s += kKorak) {
    // The last step is cut to the maximum, so a limit of 10 allocates 10 bytes and not 65,536.
    s = Manjse(s, najvec);
    void* vecji = PrilagodiPomnilnik(blok, s);
    if (!vecji) {
      SprostiPomnilnik(blok);
      stanje = KODA_NIPOMNILNIKA;
      return 0;
    }
    blok = static_cast<unsigned char*>(vecji);
    *izhod = blok;
    const uint64_t k = PreberiDo(this, blok + skupaj, s - skupaj);
    skupaj += k;
    // Returns when the stream ends or fails, the maximum is reached, or a whole step brought
    // nothing. A source of 100,000 bytes gives 65,536, then 34,464 and the end.
    if (stanje < 0 || skupaj >= najvec || k == 0) return skupaj;
  }
}

T_KODA RTokPodatkov::Preskoci(uint64_t n) {
  if (n == 0) return stanje;
  // Short distances do without a heap block and read into a single byte.
  if (n < 16) {
    unsigned char bajt;
    for (; n > 0; --n)
      if (PreberiDo(this, &bajt, 1) == 0) break;
    return stanje;
  }
  const uint64_t velikost = Manjse(n, kKorak);
  auto* blok = static_cast<unsigned char*>(PrilagodiPomnilnik(nullptr, velikost));
  if (!blok) return stanje = KODA_NIPOMNILNIKA;
  while (n > 0) {
    const uint64_t kos = Manjse(velikost, n);
    const uint64_t k = PreberiDo(this, blok, kos);
    n -= k;
    // The inner loop already repeats short reads, so a piece that is still incomplete means there
    // is no more to skip.
    if (k < kos) break;
  }
  SprostiPomnilnik(blok);
  return stanje;
}

uint64_t RTokPodatkov::IzpisiV(const char* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  RNizA besedilo(kKorak);
  besedilo.FormatirajV(oblika, lokal, argumenti);
  return Zapisi(besedilo.podatki, besedilo.dolzina);
}

uint64_t RTokPodatkov::Izpisi(const char* oblika, const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  // `va_start` needs the last named parameter, which is why the locale comes before the values and
  // has to be passed even when it is null.
  va_start(argumenti, lokal);
  const uint64_t n = IzpisiV(oblika, lokal, argumenti);
  va_end(argumenti);
  return n;
}

uint64_t RTokPodatkov::IzpisiVW(const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  RNizU besedilo(kKorak);
  besedilo.FormatirajV(oblika, lokal, argumenti);
  // The stream counts bytes and the caller gets characters. A half-written unit is not counted: 5
  // bytes accepted make 2.
  return Zapisi(besedilo.podatki, besedilo.dolzina * sizeof(char16_t)) / sizeof(char16_t);
}

uint64_t RTokPodatkov::IzpisiW(const char16_t* oblika, const plat::CrtLocale* lokal, ...) {
  va_list argumenti;
  va_start(argumenti, lokal);
  const uint64_t n = IzpisiVW(oblika, lokal, argumenti);
  va_end(argumenti);
  return n;
}

uint64_t PreberiElemente(RTokPodatkov* tok, void* medpomnilnik, uint64_t velikost, uint64_t stevilo) {
  uint64_t bajtov;
  // A size of 0 is refused here because the result is divided by it below. Overflow is caught
  // before any read, as a wrapped product would read far too little.
  if (velikost == 0 || __builtin_mul_overflow(velikost, stevilo, &bajtov)) {
    tok->stanje = KODA_NAPACENPARAMETER;
    return 0;
  }
  return PreberiDo(tok, static_cast<unsigned char*>(medpomnilnik), bajtov) / velikost;
}

uint64_t PrepisiTok(RTokPodatkov* cilj, RTokPodatkov* izvor, uint64_t n) {
  // Clears what an earlier operation left, so the status afterwards speaks for this copy alone.
  cilj->stanje = 0;
  if (n == 0) return 0;
  const uint64_t velikost = Manjse(n, kKorak);
  auto* blok = static_cast<unsigned char*>(PrilagodiPomnilnik(nullptr, velikost));
  if (!blok) {
    cilj->stanje = KODA_NIPOMNILNIKA;
    return 0;
  }
  uint64_t zapisano = 0;
  while (n > 0) {
    const uint64_t k = izvor->Preberi(blok, Manjse(n, velikost));
    cilj->stanje = izvor->stanje == KODA_KONECPODATKOV ? 0 : izvor->stanje;
    if (izvor->stanje < 0 || k == 0) break;
    const uint64_t w = cilj->Zapisi(blok, k);
    zapisano += w;
    if (cilj->stanje < 0 || w == n) break;
    n -= w;
  }
  SprostiPomnilnik(blok);
  return zapisano;
}

// Reads one byte at a time, so nothing after the line feed is taken from the stream. An empty line
// and the end of the data can return the same length; only `stanje` tells them apart.
uint64_t PreberiVrstico(RTokPodatkov* tok, RNizA* vrstica) {
  bool cr = false;  // a carriage return waits to see whether a line feed follows
  for (;;) {
    char znak;
    if (PreberiDo(tok, reinterpret_cast<unsigned char*>(&znak), 1) == 0) break;
    if (znak == '\n') return vrstica->dolzina;
    // The waiting carriage return was not the one before the line feed, so it belongs to the text.
    // With "x\r\r\n" the second one releases the first and is then dropped itself.
    if (cr) vrstica->DodajZnak('\r');
    cr = znak == '\r';
    if (!cr) vrstica->DodajZnak(znak);
  }
  if (cr) vrstica->DodajZnak('\r');
  return vrstica->dolzina;
}

void* KopirajVrednost(void* cilj, const void* izvor, uint64_t velikost) {
  // memcpy of a constant 1, 2, 4 or 8 bytes compiles to one move.
  switch (velikost) {
    case 1: std::memcpy(cilj, izvor, 1); break;
    case 2: std::memcpy(cilj, izvor, 2); break;
    case 4: std::memcpy(cilj, izvor, 4); break;
    case 8: std::memcpy(cilj, izvor, 8); break;
    // Zero bytes skip the call, because `memcpy` does not allow null pointers even for an empty
    // copy. The buffers must not overlap.
    default: if (velikost) std::memcpy(cilj, izvor, velikost); break;
  }
  return cilj;
}
