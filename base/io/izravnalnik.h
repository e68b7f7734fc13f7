// RIzravnalnik: a buffering converter with a read-ahead buffer and a write
// buffer, both on the private heap while a stream is attached. Reads and
// writes larger than a buffer go straight through.
#pragma once

#include "base/io/pretvornik_toka.h"

class RIzravnalnik : public RPretvornikToka {
 public:
  // Records the buffer sizes (0: that direction is not buffered); a stream
  // given here is attached with buffers, as NastaviTok does.
  RIzravnalnik(RTokPodatkov* t, uint64_t velikostBranja, uint64_t velikostPisanja);
  // Frees the buffers; pending bytes are not written out (owners detach or
  // close first).
  ~RIzravnalnik() override;

  // Allocates the buffers and attaches. Out of memory: KODA_NIPOMNILNIKA and
  // nothing attached. A stream with a negative status is attached without
  // buffers and its status returned.
  T_KODA NastaviTok(RTokPodatkov* t) override;
  // Writes pending bytes out, detaches and frees the buffers. A failed final
  // write-out stays in `stanje` (and so reaches Zapri's result).
  RTokPodatkov* OdklopiTok() override;

  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // A write of zero bytes drains the buffer and passes the empty write on.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Izplakni() override;

  // Hands the pending part of the write buffer on: 0, or the attached
  // stream's status when it took less (the rest stays pending).
  T_KODA IzpisiMedpomnilnik();

  unsigned char* bralni = nullptr;
  uint64_t velikostBralnega;
  uint64_t polnjenje = 0;
  uint64_t polozajBranja = 0;
  unsigned char* pisalni = nullptr;
  uint64_t velikostPisalnega;
  uint64_t zapolnjeno = 0;
  uint64_t oznaka = 0;

 private:
  void SprostiMedpomnilnika();
  // One write of the pending bytes; false when some are still pending.
  bool OddajCakajoce();
};
