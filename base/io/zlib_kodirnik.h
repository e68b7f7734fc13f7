// RZLibKodirnikTokaPodatkov: a converter that compresses with zlib's deflate
// (zlib format: header, deflate data, Adler-32). Bytes written leave
// compressed through the attached stream; detaching or closing finishes the
// compressed stream and readies the object for the next one. Reading draws
// raw bytes from the attached stream and delivers them compressed, without
// ever finishing the compressed stream.
//
// Every zlib result is examined: a failed set-up leaves the object unusable
// (each operation then reports the set-up failure), and a failing deflate
// call ends the operation with KODA_NAPACNOSTANJEZGOSCEVANJA.
#pragma once

#include <cstdint>

#include "base/io/pretvornik_toka.h"

struct z_stream_s;

class RZLibKodirnikTokaPodatkov : public RPretvornikToka {
 public:
  RZLibKodirnikTokaPodatkov(int32_t raven, uint32_t velikostIzhoda, RTokPodatkov* t = nullptr);
  // Ends deflate and frees the record and the buffer; a stream still
  // attached is detached without finishing.
  ~RZLibKodirnikTokaPodatkov() override;

  // Finishes the compressed stream into the attached stream, resets deflate
  // and detaches. A failure of the finish stays in `stanje`, so that Zapri
  // reports it.
  RTokPodatkov* OdklopiTok() override;
  // The number of input bytes deflate took.
  uint64_t Zapisi(const void* podatki, uint64_t n) override;
  // The number of compressed bytes placed in the buffer.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // A sync flush, so the receiver can decode everything written so far, then
  // a flush of the attached stream.
  T_KODA Izplakni() override;

  uint32_t velikostIzhoda;
  z_stream_s* stanjeZLib = nullptr;  // private heap, zeroed
  uint8_t* izhod = nullptr;          // private heap
  // 0, or the failure of the set-up.
  T_KODA napakaPriprave = 0;

 private:
  // Runs deflate with `nacin` until it leaves room in the buffer, writing
  // what it produced (also nothing, when `tudiPrazno`) to the attached
  // stream. False when deflate or the stream failed; `stanje` tells which.
  bool Iztisni(int nacin, bool tudiPrazno);
  bool Pripravljen();
};
