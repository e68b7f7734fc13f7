// RLTXKazalnikNapredka: the progress indicator of an engine object. Every
// step (announcement, report, range, position, flag, stop question) is
// handed to a callback as a step record; without a callback nothing happens.
// The stop question answers yes without asking the callback once the
// process's stop is requested (ltx_meje.h) or the object's deadline has
// passed. Positions are throttled to one per 500 ms (the range's ends always
// pass).
#pragma once

#include <cstdint>

#include "base/core/kazalnik_napredka.h"

struct T_LTXKORAKNAPREDKA {
  int32_t vrsta = 0;  // 1 announcement, 2 report, 3 range, 4 position, 5 flag, 6 stop question
  uint64_t vrednost = 0;       // kind 6: the callback's answer in the low byte (non-zero: stop)
  uint64_t drugaVrednost = 0;  // kind 3: the range's end
  void* uporabniskaVrednost = nullptr;  // given with the callback
  uint64_t vrednostOdstavka = 0;        // the paragraph's or batch's own value
};

enum : int32_t {
  KORAK_NAJAVA = 1,
  KORAK_POROCILO = 2,
  KORAK_OBSEG = 3,
  KORAK_POLOZAJ = 4,
  KORAK_ZASTAVICA = 5,
  KORAK_ALIPREKINI = 6,
};

using T_LTXPOVRATNIKLIC = void (*)(T_LTXKORAKNAPREDKA* korak);

class RLTXKazalnikNapredka : public RCasKazalnikNapredka {
 public:
  explicit RLTXKazalnikNapredka(uint32_t (*ura)() = nullptr) : RCasKazalnikNapredka(500, ura) {}

  void Sporoci(void* sporocilo) override;
  void Najavi(void* sporocilo) override;
  void NastaviZastavico(uint8_t zastavica) override;
  bool AliPrekini() override;
  // The part of the stop question that asks no callback: the process's stop
  // request or the deadline passed.
  bool JeKonecDela() const;
  void PrikaziObseg() override;
  void PrikaziPolozaj() override;

  T_LTXPOVRATNIKLIC povratniKlic = nullptr;
  T_LTXKORAKNAPREDKA korak;
  // The deadline of the work under way on the monotonic clock
  // (plat::GetTickCount64, ms); 0: none.
  uint64_t rok = 0;
  // The parse's limits (see RKazalnikNapredka): a deadline on the same clock
  // and a budget per sentence; 0 none or the default.
  uint64_t rokRazclenitve = 0;
  uint32_t casPovediMs = 0;
  uint64_t RokRazclenitve() override { return rokRazclenitve; }
  uint32_t CasPovediMs() override { return casPovediMs; }

 private:
  void Poklici(int32_t vrsta, uint64_t vrednost);
};
