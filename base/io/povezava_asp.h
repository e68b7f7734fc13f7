// RPovezavaASP: a data stream over a web server's request and response
// objects: reads take the request body (BinaryRead), writes go to the
// answer (BinaryWrite). One reference to each object is held while it is
// attached; the destructor releases nothing.
#pragma once

#include "base/io/tok_podatkov.h"
#include "platform/com.h"

class RPovezavaASP : public virtual RTokPodatkov {
 public:
  virtual T_KODA PripniZahtevo(plat::IRequest* z);
  virtual plat::IRequest* OdpniZahtevo();
  virtual T_KODA PripniOdgovor(plat::IResponse* o);
  virtual plat::IResponse* OdpniOdgovor();

  // One BinaryRead of at most 2 GiB - 1 bytes (a larger request reads short).
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // One BinaryWrite of the bytes as they are; more than 4 GiB - 1 bytes
  // cannot go in one call and are refused (KODA_NAPACENPARAMETER).
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  // Ends the answer (End) and releases both objects; 0.
  T_KODA Zapri() override;
  // Flush of the answer; KODA_NIOBJEKTA without a response object.
  T_KODA Izplakni() override;

  plat::IRequest* zahteva = nullptr;
  plat::IResponse* odgovor = nullptr;
};
