// ROdtisnikToka: a pass-through converter that feeds every byte read or
// written through it to a digest (not owned). Attaching resets the digest,
// detaching finishes it.
#pragma once

#include "base/io/odtisnik.h"
#include "base/io/pretvornik_toka.h"

class ROdtisnikToka : public RPretvornikToka {
 public:
  explicit ROdtisnikToka(ROdtisnik* odtisnik, RTokPodatkov* t = nullptr);

  T_KODA NastaviTok(RTokPodatkov* t) override;
  RTokPodatkov* OdklopiTok() override;
  // Feeds every byte the attached stream delivered, also those that came
  // with its end or failure.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Feeds the data, then writes it on.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;

  ROdtisnik* odtisnik;
};
