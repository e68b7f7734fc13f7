// RISequentialStream: a data stream over a component's sequential byte
// stream. While attached the adapter holds one reference; its destructor
// does not release it (owners call Zapri or OdpniTok first).
#pragma once

#include "base/io/tok_podatkov.h"
#include "platform/com.h"

class RISequentialStream : public virtual RTokPodatkov {
 public:
  // Takes a reference; a stream attached before is not released. 0.
  virtual T_KODA PripniTok(plat::ISequentialStream* t);
  // Releases the adapter's reference and returns the stream.
  virtual plat::ISequentialStream* OdpniTok();

  // One Read of at most 4 GiB - 1 bytes (a larger request reads short).
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Writes in pieces of at most 4 GiB - 1 bytes until all is written or one
  // fails.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  // Releases the stream: 0; 1 when there was none.
  T_KODA Zapri() override;
  T_KODA Izplakni() override;

  plat::ISequentialStream* vmesnik = nullptr;
};
