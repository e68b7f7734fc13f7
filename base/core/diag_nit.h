// Monitor of the debug-output channel: writers of the same user wait for
// "DBWIN_BUFFER_READY", put their process id (32 bits) and a 0-terminated
// 8-bit text into the 4,096-byte block "DBWIN_BUFFER" and set
// "DBWIN_DATA_READY"; the monitor thread hands each text to ObIzpisu and
// sets "DBWIN_BUFFER_READY" again. Set `ustavi` to end the thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/nit.h"
#include "base/core/sinhronizator.h"

class RDiagNit : public RNit {
 public:
  static constexpr size_t kVelikostMedpomnilnika = 4096;

  RDiagNit();
  // Closes the mapping (the owner waits for the thread first).
  ~RDiagNit() override;

  // Closes the thread handle, then the mapping.
  T_KODA Zapri() override;
  uint32_t Izvedi(uintptr_t argument) override;
  // Start hook, run in the thread before the loop; non-zero ends the thread
  // with that exit code. The base returns 0.
  virtual T_KODA Vzpostavi(uintptr_t argument);
  // One write: `izpis` holds the writer's process id (32 bits) and its text,
  // always 0-terminated within the block. Non-zero ends the loop with that
  // exit code. The base returns 0.
  virtual T_KODA ObIzpisu(const void* izpis);
  // End hook, run in the thread after the loop. The base does nothing.
  virtual void Zakljuci(uintptr_t argument);

  // Opens (or makes) the block, starts the thread and raises it to the
  // highest priority: 0, or the mapped error (default 0x8000001b);
  // 0x8000001b also when the channel's events could not be had (a block of
  // another user, or one open to others, is refused).
  T_KODA ZazeniNit(uintptr_t argument, uint32_t zastavice = 0, size_t sklad = 0);

  RDogodek zagnana;      // set once the start hook ran
  RDogodek ustavi;       // set by the owner to end the thread
  RDogodek pripravljen;  // "DBWIN_BUFFER_READY"
  RDogodek podatki;      // "DBWIN_DATA_READY"
  plat::HANDLE preslikava;

 private:
  void ZapriPreslikavo();
  // The block as the writer left it, with a 0 after its end so that a text
  // without one cannot lead ObIzpisu past the block.
  unsigned char kopija_[kVelikostMedpomnilnika + 1];
};
