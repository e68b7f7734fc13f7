// RPodvojevalnikToka: a tee that hands every write (and close and flush) to
// several target streams at once, each through a thread of its own, and
// returns when the slowest target has finished. Targets are not owned and
// never closed by the tee except through its own Zapri.
#pragma once

#include <cstdint>

#include "base/core/din_tabela.h"
#include "base/core/nit.h"
#include "base/core/sinhronizator.h"
#include "base/io/tok_podatkov.h"

class RPodvojevalnikToka : public virtual RTokPodatkov {
 public:
  class RCiljnaNit : public RNit {
   public:
    enum : int32_t { KONEC = 0, PISI = 1, ZAPRI = 2, IZPLAKNI = 3 };

    explicit RCiljnaNit(RTokPodatkov* cilj) : cilj(cilj) {}
    uint32_t Izvedi(uintptr_t argument) override;

    RTokPodatkov* cilj;
    int32_t ukaz = KONEC;
    const void* podatki = nullptr;
    uint64_t stevilo = 0;
    uint64_t zapisano = 0;
    RDogodek delo{0};     // auto reset, not set
    RDogodek koncano{3};  // manual reset, set
  };

  RPodvojevalnikToka() = default;
  RPodvojevalnikToka(const RPodvojevalnikToka&) = delete;
  RPodvojevalnikToka& operator=(const RPodvojevalnikToka&) = delete;
  // Ends every target thread; the targets are not closed.
  ~RPodvojevalnikToka() override;

  // Adds a target with its thread: the start result, or KODA_NIPOMNILNIKA.
  T_KODA DodajCilj(RTokPodatkov* t);
  // Ends the target's thread and forgets it (the stream is not closed):
  // 0, or KODA_NINAJDENO.
  T_KODA OdstraniCilj(RTokPodatkov* t);

  // Not supported: KODA_NIPODPRTO.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // The smallest count the targets accepted; KODA_NAPAKAPISANJA when that
  // is short, 0 and the code of the first failed target.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  // Closes, or flushes, every target: the first failure in target order.
  T_KODA Zapri() override;
  T_KODA Izplakni() override;

  RDinTabela<RCiljnaNit*> niti;
  RDinTabela<plat::HANDLE> dogodki;  // each thread's done event, same order

 private:
  void Izvedi(int32_t ukaz, const void* podatki, uint64_t n);
  T_KODA PrvaNapaka();
  void Odstrani(uint64_t i);
};
