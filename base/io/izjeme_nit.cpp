/*
 * Connects the crash handler to start-up through three hook functions and, in the thread's own
 * run, works off the stored reports. Izvedi takes a named mutex, lists the .vpo files, opens one
 * upload connection and sends them in turn, each with its .vpr partner on request. Its settings
 * come from rokovalnik, so they must be in place before the thread runs; with an empty server name
 * the run ends at once.
 */
#include "base/io/izjeme_nit.h"

#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "base/core/okolje.h"
#include "platform/crash_store.h"
#include "platform/handles.h"
#include "platform/sync.h"
#include "platform/wait.h"

namespace {

// Only one process sends stored reports at a time.
constexpr char16_t kImeZaklepa[] = u"SevoPosiljanjeIzjem";
constexpr uint32_t kCakanjeNaZaklep = 1000;

RNit* UstvariNit() { return new (std::nothrow) RIzjemeGlobalnaNit; }

void ObdelajIzjemo(RNit* nit, const plat::CrashInfo& izjema) {
  // The cast holds because UstvariNit, installed in the same set of hooks, makes this type of
  // thread.
  static_cast<RIzjemeGlobalnaNit*>(nit)->rokovalnik.ObdelajIzjemo(izjema);
}

void NastaviPrilogo(RNit* nit, bool dovoli) {
  static_cast<RIzjemeGlobalnaNit*>(nit)->rokovalnik.prilogaBrezVprasanja = dovoli;
}

}  // namespace

void NamestiPorocilaIzjem() { NastaviKljukeIzjem({UstvariNit, ObdelajIzjemo, NastaviPrilogo}); }

uint32_t RIzjemeGlobalnaNit::Izvedi(uintptr_t) {
  RRokovalnikIzjem& r = rokovalnik;
  if (r.streznik.dolzina == 0) return 0;  // store only: the reports wait
  const plat::HANDLE zaklep = plat::CreateMutexW(nullptr, plat::FALSE, kImeZaklepa);
  if (!zaklep) return 0;
  // Another process sends (or a sender died while sending): leave it.
  if (plat::WaitForSingleObject(zaklep, kCakanjeNaZaklep) != plat::WAIT_OBJECT_0) {
    plat::CloseHandle(zaklep);
    return 0;
  }
  const int mapa = plat::OpenCrashFolder();
  if (mapa >= 0) {
    const std::vector<std::string> imena = plat::ListCrashFiles(mapa, ".vpo");
    ROddajnikIzjem oddajnik;
    // A sender local to this run leaves r.oddajnik to the crash handler; just the CA file setting
    // is copied.
    oddajnik.datotekaCA = r.oddajnik.datotekaCA;
    if (!imena.empty() && oddajnik.OdpriNalaganje(r.streznik.podatki, r.vrata) >= 0) {
      for (const std::string& ime : imena) {
        uint64_t status = 0;
        const std::string polno = ime.substr(0, ime.size() - 4) + ".vpr";
        // A failed exchange ends this run: the rest waits for the next start.
        if (oddajnik.PosljiDatoteko(mapa, ime.c_str(), &status) < 0) break;
        // Status 449 asks for the full report, so "a.vpo" is followed by "a.vpr". With another
        // status, or when full reports are not allowed, the full file is deleted unsent.
        if (status == 449 && r.polnoDovoljeno) {
          if (oddajnik.PosljiDatoteko(mapa, polno.c_str(), &status) < 0) break;
        } else {
          plat::DeleteCrashFile(mapa, polno.c_str());
        }
      }
      oddajnik.Zapri();
    }
    close(mapa);
  }
  plat::ReleaseMutex(zaklep);
  plat::CloseHandle(zaklep);
  return 0;
}
