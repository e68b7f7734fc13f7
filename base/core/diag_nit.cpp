/*
 * Runs a thread that receives debug texts through a shared block and two named events. ZazeniNit
 * prepares the block before the thread starts, because Izvedi maps it for each text. The loop then
 * waits for data, copies the block, passes the copy to ObIzpisu and signals that the block is free
 * again.
 */
#include "base/core/diag_nit.h"

#include <cstring>

#include "platform/file_mapping.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/threads.h"
#include "platform/wait.h"

namespace {

constexpr char16_t kMedpomnilnik[] = u"DBWIN_BUFFER";

}  // namespace

RDiagNit::RDiagNit()
    : zagnana(2), ustavi(2), pripravljen(1, u"DBWIN_BUFFER_READY"), podatki(0, u"DBWIN_DATA_READY"),
      preslikava(nullptr), kopija_{} {}

RDiagNit::~RDiagNit() { ZapriPreslikavo(); }

void RDiagNit::ZapriPreslikavo() {
  if (preslikava) plat::CloseHandle(preslikava);
  preslikava = nullptr;
}

T_KODA RDiagNit::Zapri() {
  const T_KODA koda = RNit::Zapri();
  ZapriPreslikavo();
  return koda;
}

uint32_t RDiagNit::Izvedi(uintptr_t arg) {
  T_KODA rezultat = Vzpostavi(arg);
  // Set even when the start hook failed, so that an owner waiting for it is released. Zakljuci is
  // not called in that case.
  zagnana.Sprosti();
  if (rezultat != 0) return static_cast<uint32_t>(rezultat);
  const plat::HANDLE cakam[2] = {podatki.rocaj, ustavi.rocaj};
  while (rezultat == 0) {
    // When both events are set the lower index wins, so a text already announced is handled before
    // the stop request. A failed wait ends the loop as well.
    if (plat::WaitForMultipleObjects(2, cakam, plat::FALSE, plat::INFINITE) != plat::WAIT_OBJECT_0) break;
    const void* pogled = plat::MapViewOfFile(preslikava, plat::FILE_MAP_READ, 0, 0, kVelikostMedpomnilnika);
    if (!pogled) {
      rezultat = 1;
    } else {
      memcpy(kopija_, pogled, kVelikostMedpomnilnika);
      kopija_[kVelikostMedpomnilnika] = 0;
      plat::UnmapViewOfFile(pogled);
      rezultat = ObIzpisu(kopija_);
    }
    // Signalled only after the copy has been handled, and also when mapping failed or the hook
    // ended the loop, so writers are not left waiting for this text.
    pripravljen.Sprosti();
  }
  Zakljuci(arg);
  return static_cast<uint32_t>(rezultat);
}

T_KODA RDiagNit::Vzpostavi(uintptr_t) { return 0; }
T_KODA RDiagNit::ObIzpisu(const void*) { return 0; }
void RDiagNit::Zakljuci(uintptr_t) {}

T_KODA RDiagNit::ZazeniNit(uintptr_t arg, uint32_t zastavice, size_t sklad) {
  ZapriPreslikavo();
  // Without the channel's events the thread could only end at once.
  for (RDogodek* dogodek : {&zagnana, &ustavi, &pripravljen, &podatki})
    if (!dogodek->ImaRocaj()) return KODA_NAPAKANITI;
  preslikava = plat::OpenFileMappingW(plat::FILE_MAP_READ, plat::FALSE, kMedpomnilnik);
  if (!preslikava)
    preslikava = plat::CreateFileMappingW(plat::INVALID_HANDLE_VALUE, nullptr, plat::PAGE_READWRITE, 0,
                                          kVelikostMedpomnilnika, kMedpomnilnik);
  if (!preslikava) return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKANITI);
  const T_KODA koda = RNit::ZazeniNit(arg, zastavice, sklad);
  if (JeNapaka(koda)) {
    ZapriPreslikavo();
    return koda;
  }
  plat::SetThreadPriority(rocaj, plat::THREAD_PRIORITY_TIME_CRITICAL);
  return 0;
}
