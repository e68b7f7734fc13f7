// The program's service register: the one web service, the event log
// ("Tavrin" in "Application") and the languages of the program's own
// resources, which the router chooses the answer language from. Before the
// service runs it starts the engine loader thread; after the service has
// ended it waits for the loader and stops it, which shuts the engine down.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/core/jeziki_virov.h"
#include "base/io/register_dnevnik.h"
#include "base/io/register_servisov.h"
#include "engine/lexicon/jezikovni_par.h"
#include "service/tavrin_servis.h"

class RTavrinRegisterServisov : public RRegisterServisovDnevnikP<RRegisterServisov> {
 public:
  RTavrinRegisterServisov();
  ~RTavrinRegisterServisov() override;

  // The log's start hook, then the engine loader, then the resource
  // languages; the first failure is returned (and then no service runs).
  T_KODA Vzpostavi() override;
  // Waits for the loader and stops it, then the log's end hook.
  T_KODA Zakljuci() override;

  // The register of the process, or null.
  static RTavrinRegisterServisov* Procesni();

  RTavrinServis servis;
  RJezikiVirov jezikiVirov;
};

// The engine loader thread of the process.
T_KODA ZazeniPogon(plat::HMODULE modul);
// Waits until the loader has finished (ms, UINT32_MAX: no limit); at once
// without a loader.
T_KODA PocakajNaPogon(uint32_t casMs);
void UstaviPogon();

// After the loader has finished: the first pair of its copy of the pair
// table with the language's primary language (null: none), and whether the
// copy holds any pair at all. The source languages of the copy go into
// `jeziki` (at most `najvec`); their count is returned.
const T_LTXJEZIKOVNIPAR* NajdiParPogona(uint16_t jezik);
bool ImaPogonPare();
uint64_t JezikiPogona(uint16_t* jeziki, uint64_t najvec);

// Writes an error event with a formatted text: the service logs why a
// request failed on its side.
void ZapisiNapakoPogona(const char16_t* oblika, ...);

// Turns a result code into text: (out text, module, language, a value, the
// code, arguments) -> true when it produced one. Empty at start; whoever
// installs a hook keeps the previous one and hands it the codes it does not
// know.
using T_KLJUKABESEDILANAPAKE = bool (*)(RNizU* besedilo, plat::HMODULE modul, uint16_t jezik, uint64_t vrednost,
                                       T_KODA koda, va_list argumenti);
extern T_KLJUKABESEDILANAPAKE KljukaBesedilaNapake;
// This program's hook: the texts of the loader's two failures.
bool VrniBesediloNapakeStreznika(RNizU* besedilo, plat::HMODULE modul, uint16_t jezik, uint64_t vrednost,
                                 T_KODA koda, va_list argumenti);
