/*
 * Compresses data with zlib in either direction of a stream. Writes feed the caller's bytes to
 * deflate, and Iztisni passes the output through izhod to the attached stream. Reads use izhod the
 * other way round, as the holder of raw input, while deflate writes straight into the caller's
 * buffer. One deflate state serves both, and OdklopiTok finishes and resets it so that another
 * stream can follow.
 */
#include "base/io/zlib_kodirnik.h"

#include <zlib.h>

#include <cstring>

#include "base/core/kopica.h"

namespace {

// deflate's results that leave the stream usable: Z_BUF_ERROR only means
// that a call had nothing to do.
bool DeflateUspel(int r) { return r == Z_OK || r == Z_STREAM_END || r == Z_BUF_ERROR; }

T_KODA KodaPriprave(int r) {
  switch (r) {
    case Z_OK: return 0;
    case Z_MEM_ERROR: return KODA_NIPOMNILNIKA;
    case Z_STREAM_ERROR: return KODA_NAPACENPARAMETER;  // a level out of range
    default: return KODA_NAPACNOSTANJEZGOSCEVANJA;      // e.g. a mismatched library version
  }
}

}  // namespace

RZLibKodirnikTokaPodatkov::RZLibKodirnikTokaPodatkov(int32_t raven, uint32_t velikost, RTokPodatkov* t)
    : RPretvornikToka(t), velikostIzhoda(velikost) {
  if (velikost == 0) {
    napakaPriprave = KODA_NAPACENPARAMETER;
  } else {
    izhod = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, velikost));
    stanjeZLib = static_cast<z_stream_s*>(PrilagodiPomnilnik(nullptr, sizeof(z_stream)));
    if (!izhod || !stanjeZLib) {
      napakaPriprave = KODA_NIPOMNILNIKA;
    } else {
      std::memset(stanjeZLib, 0, sizeof(z_stream));  // zlib's own allocator
      stanjeZLib->next_out = izhod;
      stanjeZLib->avail_out = velikost;
      napakaPriprave = KodaPriprave(deflateInit_(stanjeZLib, raven, ZLIB_VERSION, sizeof(z_stream)));
    }
  }
  // A null stanjeZLib marks the failed set-up, so the destructor skips deflateEnd. The output
  // buffer, if it was allocated, stays until then.
  if (napakaPriprave < 0) {
    SprostiPomnilnik(stanjeZLib);
    stanjeZLib = nullptr;
    stanje = napakaPriprave;
  }
}

RZLibKodirnikTokaPodatkov::~RZLibKodirnikTokaPodatkov() {
  // deflateEnd releases the state zlib allocated behind the record, so it must come before the
  // record itself is freed.
  if (stanjeZLib) deflateEnd(stanjeZLib);
  SprostiPomnilnik(stanjeZLib);
  SprostiPomnilnik(izhod);
}

// A failed set-up is reported ahead of a missing stream. Callers must check this before using
// stanjeZLib, which is null after such a failure.
bool RZLibKodirnikTokaPodatkov::Pripravljen() {
  if (napakaPriprave < 0) {
    stanje = napakaPriprave;
    return false;
  }
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return false;
  }
  return true;
}

// A completely filled buffer means deflate may hold more output, so the loop runs again. With a
// buffer of 1000 and 2500 bytes to deliver, it writes 1000, 1000 and 500, then stops because room
// is left. If the output ends exactly at a full buffer, the extra call may return Z_BUF_ERROR,
// which DeflateUspel accepts.
bool RZLibKodirnikTokaPodatkov::Iztisni(int nacin, bool tudiPrazno) {
  do {
    stanjeZLib->next_out = izhod;
    stanjeZLib->avail_out = velikostIzhoda;
    const int r = deflate(stanjeZLib, nacin);
    if (!DeflateUspel(r)) {
      stanje = KODA_NAPACNOSTANJEZGOSCEVANJA;
      return false;
    }
    const uint32_t k = velikostIzhoda - stanjeZLib->avail_out;
    if (k > 0 || tudiPrazno) {
      const uint64_t w = tok->Zapisi(izhod, k);
      stanje = tok->stanje;
      if (stanje >= 0 && w < k) stanje = KODA_NAPAKAPISANJA;  // compressed bytes must not get lost
      if (stanje < 0) return false;
    }
  } while (stanjeZLib->avail_out == 0);
  return true;
}

uint64_t RZLibKodirnikTokaPodatkov::Zapisi(const void* podatki, uint64_t n) {
  // An empty write succeeds even without an attached stream, but not after a failed set-up.
  if (n == 0 && napakaPriprave >= 0) {
    stanje = 0;
    return 0;
  }
  if (!Pripravljen()) return 0;
  stanje = 0;
  uint64_t vzeto = 0;
  // avail_in is 32 bits: a larger write goes in pieces.
  while (vzeto < n) {
    // A write of 5 GiB goes in as 4294967295 bytes and then 1073741825.
    const uint32_t kos = static_cast<uint32_t>(n - vzeto < UINT32_MAX ? n - vzeto : UINT32_MAX);
    stanjeZLib->next_in = const_cast<Bytef*>(static_cast<const Bytef*>(podatki) + vzeto);
    stanjeZLib->avail_in = kos;
    const bool uspel = Iztisni(Z_NO_FLUSH, false);
    // Counted before the failure check, so input that deflate consumed ahead of a failed write is
    // included in the result.
    vzeto += kos - stanjeZLib->avail_in;
    if (!uspel) break;
  }
  // Never keep a pointer into the caller's buffer.
  stanjeZLib->next_in = nullptr;
  stanjeZLib->avail_in = 0;
  return vzeto;
}

uint64_t RZLibKodirnikTokaPodatkov::Preberi(void* medpomnilnik, uint64_t n) {
  if (n == 0 && napakaPriprave >= 0) {
    stanje = 0;
    return 0;
  }
  if (!Pripravljen()) return 0;
  stanje = 0;
  const uint32_t zahtevano = static_cast<uint32_t>(n < UINT32_MAX ? n : UINT32_MAX);
  stanjeZLib->next_out = static_cast<Bytef*>(medpomnilnik);
  stanjeZLib->avail_out = zahtevano;
  do {
    // Input left in izhod when the previous read filled the caller's buffer is compressed before
    // more is drawn from the stream.
    if (stanjeZLib->avail_in == 0) {
      const uint64_t k = tok->Preberi(izhod, velikostIzhoda);
      stanje = tok->stanje;
      if (stanje < 0) {
        if (stanjeZLib->avail_out == zahtevano) return 0;
        stanje = 0;
        break;
      }
      // No bytes and no failure ends the call with what has been produced so far, possibly
      // nothing, as deflate may still be holding input back.
      if (k == 0) break;
      stanjeZLib->next_in = izhod;
      stanjeZLib->avail_in = static_cast<uInt>(k);
    }
    if (!DeflateUspel(deflate(stanjeZLib, Z_NO_FLUSH))) {
      stanje = KODA_NAPACNOSTANJEZGOSCEVANJA;
      break;
    }
  } while (stanjeZLib->avail_out > 0);
  const uint64_t dano = zahtevano - stanjeZLib->avail_out;
  // The caller's buffer is not ours to keep pointing at.
  stanjeZLib->next_out = izhod;
  stanjeZLib->avail_out = velikostIzhoda;
  return dano;
}

T_KODA RZLibKodirnikTokaPodatkov::Izplakni() {
  if (!Pripravljen()) return stanje;
  // With no input, deflate only pushes out what it already holds.
  stanjeZLib->next_in = nullptr;
  stanjeZLib->avail_in = 0;
  if (!Iztisni(Z_SYNC_FLUSH, true)) return stanje;
  return stanje = tok->Izplakni();
}

RTokPodatkov* RZLibKodirnikTokaPodatkov::OdklopiTok() {
  T_KODA koncano = 0;
  if (napakaPriprave < 0) {
    koncano = napakaPriprave;
  } else {
    if (tok) {
      stanjeZLib->next_in = nullptr;
      stanjeZLib->avail_in = 0;
      // Kept in koncano because the reset and the detach still have to run after a failed finish;
      // it goes back into stanje at the end.
      if (!Iztisni(Z_FINISH, true)) koncano = stanje;
    }
    stanjeZLib->next_out = izhod;
    stanjeZLib->avail_out = velikostIzhoda;
    // A reset failure is recorded only if the finish succeeded, so the earlier cause is the one
    // reported.
    if (deflateReset(stanjeZLib) != Z_OK && koncano >= 0) koncano = KODA_NAPACNOSTANJEZGOSCEVANJA;
  }
  RTokPodatkov* t = RPretvornikToka::OdklopiTok();
  stanje = koncano;
  return t;
}
