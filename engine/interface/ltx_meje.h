// Bounds on the work of one check, so that no request, whatever its text,
// can hold a connection's thread or the process's memory without end: the
// characters of one paragraph, the error entries of one results record, the
// time of one check; and the process-wide stop request that ends every
// check in flight at its next poll.
#pragma once

#include <cstdint>

// Defaults far above any real paragraph; the registry values under the
// engine's key replace them (0 or a missing value keeps the default).
struct T_LTXMEJE {
  uint64_t najvecZnakov = 1000000;  // "NajvecZnakovPreverjanja": UTF-16 units of one text
  uint64_t najvecNapak = 20000;     // "NajvecNapakPreverjanja": error entries of one check
  uint32_t najvecCasaMs = 50000;    // "NajvecCasaPreverjanja": ms of one check
  uint32_t casPovediMs = 250;       // "NajvecCasaPovedi": ms of one sentence's parse
  uint32_t casRazclenitveMs = 5000; // "NajvecCasaRazclenitve": ms of all parsing in one check
};

// The process's limits: the defaults until the loader sets those read from
// the registry. Any thread may read them.
void LTXNastaviMeje(const T_LTXMEJE& meje);
T_LTXMEJE LTXVrniMeje();

// The stop request of the whole process: once set, every engine object's
// stop question answers yes, so the checks in flight end with 0x01200020 at
// their next poll (between chunks and inside the stages). Any thread may set
// or clear it.
void LTXZahtevajUstavitev(bool ustavi);
bool LTXJeUstavitevZahtevana();
