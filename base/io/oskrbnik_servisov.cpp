/*
 * Wraps the Windows service control calls for the manager and for single services. A manager
 * handle from Odpri is what the service class needs to open or create a service; the resulting
 * service handle then serves the control, configuration and status calls. Failures are turned into
 * codes from the thread's last error, so that error has to be read before another system call can
 * replace it.
 */
#include "base/io/oskrbnik_servisov.h"

#include "base/core/kopica.h"
#include "platform/last_error.h"
#include "platform/win_error.h"
#include "platform/heap.h"

namespace {

// Reads the last error inside, so the system call has to be the last thing done before this one,
// as it is when passed directly as the argument.
T_KODA Izid(bool uspeh, T_KODA privzeta) { return uspeh ? 0 : PretvoriZadnjoNapako(privzeta); }

T_KODA ZapriRocaj(plat::HANDLE& rocaj) {
  // Both values count as no handle: the service API reports failure with null, while a new or
  // closed object holds INVALID_HANDLE_VALUE.
  if (rocaj == nullptr || rocaj == plat::INVALID_HANDLE_VALUE) return KODA_NICNEDELA;
  // A failed close keeps the handle, so the caller can still try again.
  if (!plat::CloseServiceHandle(rocaj)) return PretvoriZadnjoNapako(KODA_NAPAKAZAPIRANJA);
  rocaj = plat::INVALID_HANDLE_VALUE;
  return 0;
}

// A name the manager answers in a buffer sized by a first call.
template <class Klic>
T_KODA PreberiIme(Klic klic, RNizU& ime) {
  // Emptied first, so a failure of the size query does not leave an earlier name behind.
  ime.Dodeli(u"", 0);
  plat::DWORD velikost = 0;
  if (klic(nullptr, &velikost)) return 0;
  // This error is the expected answer to the size query, as no buffer was given; other errors are
  // real failures.
  if (plat::GetLastError() != plat::ERROR_INSUFFICIENT_BUFFER) return PretvoriZadnjoNapako(KODA_NAPAKAIMENASTORITVE);
  // The reported size leaves out the terminator. A name of 7 characters needs room for 8, and
  // widening before the addition keeps the sum from wrapping.
  if (JeNapaka(ime.Pripravi(uint64_t{velikost} + 1, true))) return KODA_NIPOMNILNIKA;
  plat::DWORD prostor = velikost + 1;
  if (!klic(ime.podatki, &prostor)) return PretvoriZadnjoNapako(KODA_NAPAKAIMENASTORITVE);
  ime.dolzina = prostor;
  ime.podatki[prostor] = 0;
  return 0;
}

}  // namespace

T_KODA ROskrbnikServisov::Zapri() { return ZapriRocaj(rocaj); }

T_KODA ROskrbnikServisov::Odpri(const char16_t* racunalnik, const char16_t* baza, uint32_t dostop) {
  plat::SC_HANDLE h = plat::OpenSCManagerW(racunalnik, baza, dostop);
  if (!h) return PretvoriZadnjoNapako(KODA_NAPAKAUPRAVITELJASTORITEV);
  // Stored after the check, so a failed open leaves the present handle untouched.
  rocaj = h;
  return 0;
}

T_KODA ROskrbnikServisov::VrniPrikaznoIme(const char16_t* imeKljuca, RNizU& ime) {
  return PreberiIme([&](char16_t* b, plat::DWORD* v) { return plat::GetServiceDisplayNameW(rocaj, imeKljuca, b, v); },
                    ime);
}

T_KODA ROskrbnikServisov::VrniImeKljuca(const char16_t* prikaznoIme, RNizU& ime) {
  return PreberiIme([&](char16_t* b, plat::DWORD* v) { return plat::GetServiceKeyNameW(rocaj, prikaznoIme, b, v); },
                    ime);
}

T_KODA RSistemskiServis::Zapri() { return ZapriRocaj(rocaj); }

T_KODA RSistemskiServis::Odpri(plat::SC_HANDLE oskrbnik, const char16_t* ime, uint32_t dostop) {
  plat::SC_HANDLE h = plat::OpenServiceW(oskrbnik, ime, dostop);
  if (!h) return PretvoriZadnjoNapako(KODA_NAPAKAODPIRANJASTORITVE);
  rocaj = h;
  return 0;
}

T_KODA RSistemskiServis::Ustvari(plat::SC_HANDLE oskrbnik, const char16_t* ime, const char16_t* prikaznoIme,
                                 const char16_t* ukaznaVrstica, uint32_t dostop, uint64_t vrsta,
                                 uint32_t vrstaZagona, uint32_t nadzorNapak, const char16_t* skupina,
                                 uint32_t* oznaka, const char16_t* odvisnosti, const char16_t* racun,
                                 const char16_t* geslo) {
  // The system call takes the command line after the error control, unlike this method's own
  // order; keep the two lists apart when changing either.
  plat::SC_HANDLE h = plat::CreateServiceW(oskrbnik, ime, prikaznoIme, dostop, static_cast<uint32_t>(vrsta),
                                           vrstaZagona, nadzorNapak, ukaznaVrstica, skupina, oznaka,
                                           odvisnosti, racun, geslo);
  if (!h) return PretvoriZadnjoNapako(KODA_NAPAKAUSTVARJANJASTORITVE);
  rocaj = h;
  return 0;
}

// Windows marks the service for deletion and removes it once it has stopped and its open handles
// are closed, so this handle still needs Zapri.
T_KODA RSistemskiServis::Izbrisi() { return Izid(plat::DeleteService(rocaj), KODA_NAPAKABRISANJASTORITVE); }

T_KODA RSistemskiServis::Zazeni(uint32_t steviloArg, const char16_t** arg) {
  // Success means the start was accepted, not that the service is already running; VrniStanje
  // shows its progress.
  return Izid(plat::StartServiceW(rocaj, steviloArg, arg), KODA_NAPAKAZAGONASTORITVE);
}

T_KODA RSistemskiServis::PosljiUkaz(uint32_t ukaz, plat::SERVICE_STATUS* stanje) {
  return Izid(plat::ControlService(rocaj, ukaz, stanje), KODA_NAPAKAUKAZASTORITVI);
}

T_KODA RSistemskiServis::SpremeniNastavitve(const char16_t* prikaznoIme, const char16_t* ukaznaVrstica,
                                            uint64_t vrsta, uint32_t vrstaZagona, uint32_t nadzorNapak,
                                            const char16_t* skupina, uint32_t* oznaka,
                                            const char16_t* odvisnosti, const char16_t* racun,
                                            const char16_t* geslo) {
  // Here the display name goes last, whereas CreateServiceW takes it right after the service name.
  return Izid(plat::ChangeServiceConfigW(rocaj, static_cast<uint32_t>(vrsta), vrstaZagona, nadzorNapak,
                                         ukaznaVrstica, skupina, oznaka, odvisnosti, racun, geslo,
                                         prikaznoIme),
              KODA_NAPAKANASTAVITVE);
}

T_KODA RSistemskiServis::VrniStanje(plat::SERVICE_STATUS_PROCESS* stanje) {
  plat::DWORD potrebno = 0;
  // The buffer size given is 36 bytes, so `stanje` must point to at least that much writable
  // memory.
  return Izid(plat::QueryServiceStatusEx(rocaj, plat::SC_STATUS_PROCESS_INFO, reinterpret_cast<plat::BYTE*>(stanje),
                                         36, &potrebno),
              KODA_NAPAKASTANJASTORITVE);
}

T_KODA RSistemskiServis::NastaviOpis(const char16_t* opis) {
  // A null description would make Windows keep the present one, while an empty text removes it.
  char16_t prazno[1] = {0};
  plat::SERVICE_DESCRIPTIONW zapis{opis ? const_cast<char16_t*>(opis) : prazno};
  return Izid(plat::ChangeServiceConfig2W(rocaj, plat::SERVICE_CONFIG_DESCRIPTION, &zapis), KODA_NAPAKANASTAVITVE);
}

T_KODA RSistemskiServis::NastaviUkrepeObNapaki(uint64_t obdobjeMs, const char16_t* sporocilo, const char16_t* ukaz,
                                               uint64_t stevilo, const T_UKREPSERVISA* ukrepi) {
  // The count must fit the structure's 32-bit field. A null table is accepted with a count of
  // zero, and then nothing is allocated.
  if (stevilo > UINT32_MAX || (stevilo && !ukrepi)) return KODA_NAPACENPARAMETER;
  plat::SC_ACTION* tabela = nullptr;
  if (stevilo) {
    tabela = static_cast<plat::SC_ACTION*>(
        plat::HeapAlloc(VrniKopico(), 0, static_cast<size_t>(stevilo) * sizeof(plat::SC_ACTION)));
    if (!tabela) return KODA_NIPOMNILNIKA;
    // Kinds and delays are narrowed to 32 bits, the width of the system's fields.
    for (uint64_t i = 0; i < stevilo; ++i)
      tabela[i] = plat::SC_ACTION{static_cast<uint32_t>(ukrepi[i].vrsta), static_cast<uint32_t>(ukrepi[i].zakasnitev)};
  }
  char16_t prazno1[1] = {0}, prazno2[1] = {0};
  // The division drops the remainder: 90500 ms becomes 90 s, and anything under 1000 ms becomes 0.
  plat::SERVICE_FAILURE_ACTIONSW zapis{static_cast<uint32_t>(obdobjeMs / 1000),
                                       sporocilo ? const_cast<char16_t*>(sporocilo) : prazno1,
                                       ukaz ? const_cast<char16_t*>(ukaz) : prazno2,
                                       static_cast<uint32_t>(stevilo), tabela};
  // The result is fixed before the table is freed, since HeapFree could change the last error that
  // Izid reads.
  const T_KODA koda =
      Izid(plat::ChangeServiceConfig2W(rocaj, plat::SERVICE_CONFIG_FAILURE_ACTIONS, &zapis), KODA_NAPAKANASTAVITVE);
  if (tabela) plat::HeapFree(VrniKopico(), 0, tabela);
  return koda;
}
