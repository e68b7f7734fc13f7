// RBralnikHTTP: a converter that reads a body sent with "Transfer-Encoding:
// chunked" from the stream it is attached to and delivers the data bytes of
// the chunks in order; after the last chunk (and its trailer lines) it
// reports the end of the data. Chunk extensions after the size are ignored.
//
// Every line it reads is bounded (see http_vrstica.h): a longer one fails
// with 0x80000075. A chunk size with a minus sign or one that overflows
// fails with 0x80000077 instead of becoming a huge budget. Deleting the
// reader leaves the attached stream open.
#pragma once

#include "base/core/niz.h"
#include "base/io/pretvornik_toka.h"

class RBralnikHTTP : public RPretvornikToka {
 public:
  uint64_t preostanek = 0;  // bytes of the current chunk not yet delivered
  bool konec = false;       // the last chunk has been read
  RNizA vrstica;            // the current size line

  explicit RBralnikHTTP(RTokPodatkov* t = nullptr);

  T_KODA NastaviTok(RTokPodatkov* t) override;
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;

 private:
  // Reads the next line into `vrstica`; false with `stanje` set on failure.
  bool PreberiVrstico();
};
