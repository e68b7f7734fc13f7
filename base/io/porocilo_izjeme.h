// The crash report in its binary form (all numbers little-endian, no
// padding): "VPO1" (short) or "VPR1" (full), the machine 0x8664, the
// exception record(s), in the full form the record count first and the
// thread context after them, an optional "DOOP" part with the operation
// text, then one entry per stack frame ("MOD1" module records where the
// module changes, "FUN1" with the offset into the module, and in the full
// form a slice of the frame's stack memory).
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "platform/crash_context.h"

class RTokPodatkov;

// A frame of the walk: instruction, frame and stack address, and whether
// the walk step that found it succeeded.
struct T_OKVIRIZJEME {
  uint64_t naslov;
  uint64_t okvir;
  uint64_t sklad;
  bool uspel;
};

// The module that holds an address: its file name without folder (UTF-16)
// and its load address. False when the address is in no module's code.
struct T_MODULIZJEME {
  char16_t ime[260];
  uint32_t dolzina;
  uint64_t baza;
};
using T_POISCIMODUL = bool (*)(uint64_t naslov, T_MODULIZJEME* modul);
// The loaded object whose executable segments hold the address.
bool PoisciModulIzjeme(uint64_t naslov, T_MODULIZJEME* modul);

// Everything one report is written from.
struct T_PODATKIIZJEME {
  const plat::EXCEPTION_POINTERS* izjema;
  const char16_t* besedilo;  // the operation text, or null
  uint64_t dolzinaBesedila;
  const T_OKVIRIZJEME* okvirji;  // the stack walk; when it found nothing,
  uint64_t steviloOkvirjev;      // one entry from the context's Rip
  T_POISCIMODUL poisciModul;
};

// Writes one report. Stops as soon as the stream's status is negative and
// returns it; else 0. A stack slice that cannot be read (or is larger than
// 1 MiB) is written as an empty slice.
T_KODA ZapisiPorociloIzjeme(RTokPodatkov* tok, const T_PODATKIIZJEME& podatki, bool polno, bool priloga);
