/*
 * Turns platform error numbers into the program's T_KODA result codes by searching one constant
 * table. The caller passes a default code for the operation that failed; a table hit replaces it
 * and a miss returns it. Several numbers share one result code, so the original number cannot be
 * recovered from the result. PretvoriZadnjoNapako fetches the number itself and guards against a
 * missing one. Nothing here is modified at run time, so threads may translate at the same time.
 */
#include "base/core/koda.h"

#include "platform/last_error.h"

namespace {

struct PrevodNapake {
  // Unsigned, because the crypto numbers such as 0x8009000E do not fit a signed 32-bit field and
  // the braced rows would then not compile.
  uint32_t napaka;
  T_KODA koda;
};

// The Windows numbers of four families (system, sockets, HTTP client,
// crypto HRESULTs) in one table; their ranges do not overlap.
constexpr PrevodNapake kPrevodi[] = {
    {1, KODA_NIPODPRTO},                       // ERROR_INVALID_FUNCTION
    {2, KODA_NIDATOTEKE},                      // ERROR_FILE_NOT_FOUND
    {3, KODA_NIPOTI},                          // ERROR_PATH_NOT_FOUND
    {4, KODA_PREVECODPRTIH},                   // ERROR_TOO_MANY_OPEN_FILES
    {5, KODA_DOSTOPZAVRNJEN},                  // ERROR_ACCESS_DENIED
    {6, KODA_NEVELJAVNAROCICA},                // ERROR_INVALID_HANDLE
    {8, KODA_NIPOMNILNIKA},                    // ERROR_NOT_ENOUGH_MEMORY
    {19, KODA_ZASCITAPISANJA},                 // ERROR_WRITE_PROTECT
    {21, KODA_NIPRIPRAVLJENO},                 // ERROR_NOT_READY
    {22, KODA_NIPODPRTO},                      // ERROR_BAD_COMMAND
    {23, KODA_NAPAKAPODATKOV},                 // ERROR_CRC
    {27, KODA_NISEKTORJA},                     // ERROR_SECTOR_NOT_FOUND
    {29, KODA_NAPAKAPISANJA},                  // ERROR_WRITE_FAULT
    {30, KODA_NAPAKABRANJA},                   // ERROR_READ_FAULT
    {32, KODA_KRSITEVSKUPNERABE},              // ERROR_SHARING_VIOLATION
    {33, KODA_ZAKLENJENO},                     // ERROR_LOCK_VIOLATION
    {39, KODA_DISKPOLN},                       // ERROR_HANDLE_DISK_FULL
    {50, KODA_NIPODPRTO},                      // ERROR_NOT_SUPPORTED
    {52, KODA_ZEOBSTAJA},                      // ERROR_DUP_NAME
    {87, KODA_NAPACENPARAMETER},               // ERROR_INVALID_PARAMETER
    {123, KODA_NEVELJAVNOIME},                 // ERROR_INVALID_NAME
    {183, KODA_ZEOBSTAJA},                     // ERROR_ALREADY_EXISTS
    {259, KODA_NIVECELEMENTOV},                // ERROR_NO_MORE_ITEMS
    {1055, KODA_ZAKLENJENO},                   // ERROR_SERVICE_DATABASE_LOCKED
    {1056, KODA_STORITEVZETECE},               // ERROR_SERVICE_ALREADY_RUNNING
    {1057, KODA_NEVELJAVENRACUN},              // ERROR_INVALID_SERVICE_ACCOUNT
    {1059, KODA_KROZNAODVISNOST},              // ERROR_CIRCULAR_DEPENDENCY
    {1060, KODA_NISTORITVE},                   // ERROR_SERVICE_DOES_NOT_EXIST
    {1065, KODA_NIBAZE},                       // ERROR_DATABASE_DOES_NOT_EXIST
    {1069, KODA_NAPAKAPRIJAVESTORITVE},        // ERROR_SERVICE_LOGON_FAILED
    {1072, KODA_STORITEVZABRISANJE},           // ERROR_SERVICE_MARKED_FOR_DELETE
    {1073, KODA_ZEOBSTAJA},                    // ERROR_SERVICE_EXISTS
    {1444, KODA_NEVELJAVNANIT},                // ERROR_INVALID_THREAD_ID
    {1814, KODA_NIVIRA},                       // ERROR_RESOURCE_NAME_NOT_FOUND
    {10061, KODA_POVEZAVAZAVRNJENA},           // WSAECONNREFUSED
    {12002, KODA_POTEKELCAS},                  // ERROR_WINHTTP_TIMEOUT
    {12005, KODA_NEVELJAVENURL},               // ERROR_WINHTTP_INVALID_URL
    {12006, KODA_NEZNANASHEMA},                // ERROR_WINHTTP_UNRECOGNIZED_SCHEME
    {12017, KODA_PREKLICANO},                  // ERROR_WINHTTP_OPERATION_CANCELLED
    {12018, KODA_NEVELJAVNAROCICA},            // ERROR_WINHTTP_INCORRECT_HANDLE_TYPE
    {0x8009000C, KODA_NAPACNOSTANJEZGOSCEVANJA},  // NTE_BAD_HASH_STATE
    {0x8009000E, KODA_NIPOMNILNIKA},           // NTE_NO_MEMORY
    {0x8009000F, KODA_ZEOBSTAJA},              // NTE_EXISTS
    {0x80090016, KODA_NAPACNIKLJUCI},          // NTE_BAD_KEYSET
    {0x80090019, KODA_NIKLJUCEV},              // NTE_KEYSET_NOT_DEF
    {0x8009001A, KODA_NAPACNIKLJUCI},          // NTE_KEYSET_ENTRY_BAD
};

}  // namespace

// Example: 5 gives KODA_DOSTOPZAVRNJEN whatever the default is, while 1460 has no row and gives
// privzeta.
T_KODA PretvoriNapakoWin32(uint32_t napaka, T_KODA privzeta) {
  // This answer ignores privzeta, which is why PretvoriZadnjoNapako has to check for 0 afterwards.
  if (napaka == 0) return 0;
  // The first match wins, so a number entered twice would keep its upper row. The rows need no
  // particular order for the search.
  for (const PrevodNapake& p : kPrevodi)
    if (p.napaka == napaka) return p.koda;
  return privzeta;
}

T_KODA PretvoriZadnjoNapako(T_KODA privzeta) {
  // Call this directly after the failed call: another platform call in between may replace the
  // thread's error number.
  const T_KODA koda = PretvoriNapakoWin32(plat::GetLastError(), privzeta);
  // No row holds code 0, so 0 here means that the error number was 0. The default must itself be
  // non-zero for the failure to show.
  return koda == 0 ? privzeta : koda;
}
