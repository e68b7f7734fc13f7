// RRokovalnikIzjem: turns a crash into a report. It runs in the crash
// thread that the platform's signal path started in advance (the crashing
// thread waits for it): it asks an interactive user, when one can be asked,
// whether the operation text may go along, sends the short report at once
// (and the full one when the server asks for it and the machine's settings
// allow it), or else stores the reports for the next start, and tells the
// user the outcome.
//
// Settings (machine registry, key SOFTWARE\Korvel\Tarvek\PorocilaIzjem,
// read once at construction, so nothing is read from the registry during a
// crash): "Streznik", the report server's host (empty or missing: reports
// are only stored); "Vrata" (DWORD, default 443); "DatotekaCA", a file of
// certificates to trust for that server in place of the system's;
// "PolnoPorocilo" (DWORD, default 0): whether the full report, which
// carries raw stack memory and may hold the user's text, is written and
// sent at all.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/io/porocilo_izjeme.h"
#include "base/io/oddajnik_izjem.h"
#include "platform/crash_context.h"

// The answer codes of a question box.
constexpr int32_t ODGOVOR_DA = 6;

class RRokovalnikIzjem : public RElement {
 public:
  RRokovalnikIzjem();
  RRokovalnikIzjem(const RRokovalnikIzjem&) = delete;
  RRokovalnikIzjem& operator=(const RRokovalnikIzjem&) = delete;

  // Takes a crash over (in the crash thread) and handles it. Always 0.
  T_KODA ObdelajIzjemo(const plat::CrashInfo& izjema);
  // Handles the crash taken over last.
  void PripraviPorocilo();
  // Writes one report into the deflate stream's target.
  T_KODA ZapisiPorocilo(bool polno, bool priloga);
  // Stores the short report as n.vpo (n the smallest free number) and,
  // when full reports are allowed, the full one as n.vpr: 0 or the first
  // failure.
  T_KODA ShraniPorocilo(bool priloga);
  // Sends one report form; the answer's status code into *status.
  T_KODA PosljiPorocilo(bool polno, bool priloga, uint64_t* status);

  T_KODA rezultat = 0;
  plat::EXCEPTION_RECORD zapis{};
  plat::CONTEXT kontekst{};
  plat::EXCEPTION_POINTERS kazalci{&zapis, &kontekst};
  T_OKVIRIZJEME okvirji[plat::kMaxCrashFrames]{};
  uint64_t steviloOkvirjev = 0;
  RNizU besedilo;
  bool prilogaBrezVprasanja = true;
  RNizU sporocilo;
  RNizU imePrograma;

  // Settings.
  RNizU streznik;
  uint16_t vrata = 443;
  bool polnoDovoljeno = false;

  // Shows a text to an interactive user and returns the answer (ODGOVOR_DA
  // for yes); null when nobody can be asked, as for a service.
  int32_t (*pogovor)(const char16_t* besedilo, uint32_t slog) = nullptr;

  // Sends reports; its deflate stream compresses every report on its way
  // to a file or the server.
  ROddajnikIzjem oddajnik;
  // Module look-up of the stack walk (tests may replace it).
  T_POISCIMODUL poisciModul = PoisciModulIzjeme;

 private:
  void DodajBesedilo(uint32_t id, ...);
};
