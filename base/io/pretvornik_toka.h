// RPretvornikToka: a converter, a stream that reads from and writes to
// another stream (not owned). After every forwarded call it copies the
// attached stream's status.
#pragma once

#include "base/io/tok_podatkov.h"

class RPretvornikToka : public virtual RTokPodatkov {
 public:
  RTokPodatkov* tok = nullptr;

  // Attaches with this class's own NastaviTok: during construction the
  // overrides of a derived converter are not yet in force.
  explicit RPretvornikToka(RTokPodatkov* t = nullptr);
  RPretvornikToka(const RPretvornikToka&) = delete;
  RPretvornikToka& operator=(const RPretvornikToka&) = delete;
  // Detaches without closing the stream.
  ~RPretvornikToka() override;

  // Attaches a stream (one attached before is left as it is); returns and
  // stores that stream's status.
  virtual T_KODA NastaviTok(RTokPodatkov* t);
  // Detaches and returns the stream; `stanje` 0.
  virtual RTokPodatkov* OdklopiTok();

  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  // Detaches through the virtual OdklopiTok (a derived converter finishes its
  // own work there) and closes the stream. When finishing failed, the stream
  // is still closed and that failure is the result; otherwise the stream's
  // close result. Nothing attached: 1.
  T_KODA Zapri() override;
  T_KODA Izplakni() override;
};
