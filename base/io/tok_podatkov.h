// RTokPodatkov: the data stream every byte of the base library goes through,
// and helpers over any stream.
//
// Status convention: an operation that talks to the device or to an attached
// stream stores its outcome in `stanje` (0 success, negative failure; a read
// at the end of the data delivers nothing and stores KODA_KONECPODATKOV).
// Reads and writes may move fewer bytes than asked. A stream does not refuse
// work because `stanje` is already negative: each operation starts afresh.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/core/element.h"

class RNizA;
namespace plat {
struct CrtLocale;
}

class RTokPodatkov : public virtual RIzpElement {
 public:
  T_KODA stanje = 0;

  // At most `n` bytes into the buffer; the count delivered.
  virtual uint64_t Preberi(void* medpomnilnik, uint64_t n) = 0;
  // At least one byte (unless the stream ends or fails) and at most `n`,
  // without waiting for more than the first: what a buffered reader asks
  // for when it must not hold on to bytes the peer has not sent yet. The
  // default reads one byte; a device that can tell what has arrived (a
  // socket) delivers all of that.
  virtual uint64_t PreberiNaVoljo(void* medpomnilnik, uint64_t n) { return Preberi(medpomnilnik, n ? 1 : 0); }
  // Hands at most `n` bytes on; the count accepted.
  virtual uint64_t Zapisi(const void* medpomnilnik, uint64_t n) = 0;
  // Reads up to `najvec` bytes into a new block of the private heap, stored
  // in *izhod (null when nothing was asked for or memory ran out); the caller
  // frees it. Returns the count read.
  virtual uint64_t PreberiVse(void** izhod, uint64_t najvec);
  // Closes the device or detaches and closes the attached stream; 1 when
  // nothing was open.
  virtual T_KODA Zapri() = 0;
  // Moves `n` bytes forward; returns `stanje`.
  virtual T_KODA Preskoci(uint64_t n);

  // Formatted 8-bit text (the string formatter's printf dialect under the
  // locale; null: the thread's) written with one Zapisi; the bytes written.
  uint64_t Izpisi(const char* oblika, const plat::CrtLocale* lokal, ...);
  uint64_t IzpisiV(const char* oblika, const plat::CrtLocale* lokal, va_list argumenti);
  // The same as UTF-16 code units (no byte-order mark); the characters written.
  uint64_t IzpisiW(const char16_t* oblika, const plat::CrtLocale* lokal, ...);
  uint64_t IzpisiVW(const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti);
};

// Reads `velikost` * `stevilo` bytes, repeating after short reads until all
// are there or the stream fails; the number of whole items read.
uint64_t PreberiElemente(RTokPodatkov* tok, void* medpomnilnik, uint64_t velikost, uint64_t stevilo);

// Copies up to `n` bytes from `izvor` to `cilj` (all-ones: to the end of the
// source); the bytes the target accepted. The target's `stanje` tells the
// outcome: the end of the source is a normal end (0), a read failure of the
// source is copied there.
uint64_t PrepisiTok(RTokPodatkov* cilj, RTokPodatkov* izvor, uint64_t n);

// Reads one line (up to a line feed, which is dropped with a carriage return
// just before it) and appends it to `vrstica`; the string's new length. The
// end of the data shows in the stream's `stanje`.
uint64_t PreberiVrstico(RTokPodatkov* tok, RNizA* vrstica);

// Copies between buffers: 1, 2, 4 or 8 bytes in one move, others with a
// plain memory copy. Returns the target.
void* KopirajVrednost(void* cilj, const void* izvor, uint64_t velikost);
