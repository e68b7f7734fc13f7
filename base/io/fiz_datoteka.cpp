/*
 * Implements a disk file on top of the Win32 file calls. Opening translates the flag word into
 * CreateFileW arguments and stores the handle that the other methods work on. Moving and asking
 * for the position share one seek routine. Opening, seeking, locking and setting the end record
 * their outcome in the shared status, while size and time calls leave it alone. Times pass through
 * two helpers that convert between RDatum milliseconds and FILETIME.
 */
#include "base/io/fiz_datoteka.h"

#include "base/core/datum.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/last_error.h"

namespace {

struct ZahtevaOdpiranja {
  plat::DWORD dostop = 0;
  plat::DWORD deljenje = 0;
  plat::DWORD nacin = plat::OPEN_EXISTING;
  plat::DWORD zastavice = plat::FILE_ATTRIBUTE_NORMAL;
  plat::SECURITY_ATTRIBUTES varnost;
};

ZahtevaOdpiranja Prevedi(uint32_t z) {
  ZahtevaOdpiranja o;
  if (z & DATOTEKA_BRANJE) o.dostop |= plat::GENERIC_READ;
  if (z & DATOTEKA_PISANJE) o.dostop |= plat::GENERIC_WRITE;
  if (z & DATOTEKA_PISANJEATRIBUTOV) o.dostop |= plat::FILE_WRITE_ATTRIBUTES;
  if (z & DATOTEKA_DELJENOBRANJE) o.deljenje |= plat::FILE_SHARE_READ;
  if (z & DATOTEKA_DELJENOPISANJE) o.deljenje |= plat::FILE_SHARE_WRITE;
  if (z & DATOTEKA_DELJENOBRISANJE) o.deljenje |= plat::FILE_SHARE_DELETE;
  // Inheritance is the default; the flag switches it off.
  o.varnost.bInheritHandle = (z & DATOTEKA_NEDEDNA) ? plat::FALSE : plat::TRUE;
  // 0x0043 (read, write, create) gives CREATE_ALWAYS, which empties an existing file; 0x00C3 gives
  // OPEN_ALWAYS, which keeps its content. Without DATOTEKA_USTVARI the file must exist, and
  // DATOTEKA_OBSTOJECA alone changes nothing.
  if (z & DATOTEKA_USTVARI) o.nacin = (z & DATOTEKA_OBSTOJECA) ? plat::OPEN_ALWAYS : plat::CREATE_ALWAYS;
  if (z & DATOTEKA_TAKOJZAPISI) o.zastavice |= plat::FILE_FLAG_WRITE_THROUGH;
  if (z & DATOTEKA_BREZMEDPOMNILNIKA) o.zastavice |= plat::FILE_FLAG_NO_BUFFERING;
  if (z & DATOTEKA_NAKLJUCNO) o.zastavice |= plat::FILE_FLAG_RANDOM_ACCESS;
  if (z & DATOTEKA_ZAPOREDNO) o.zastavice |= plat::FILE_FLAG_SEQUENTIAL_SCAN;
  if (z & DATOTEKA_VARNOSTNO) o.zastavice |= plat::FILE_FLAG_BACKUP_SEMANTICS;
  return o;
}

// LockFile and UnlockFile take 64-bit values in two halves: 0x100000002 is passed as low 2 and
// high 1.
plat::DWORD Nizji(uint64_t v) { return static_cast<plat::DWORD>(v); }
plat::DWORD Visji(uint64_t v) { return static_cast<plat::DWORD>(v >> 32); }

}  // namespace

RFizDatoteka::RFizDatoteka(const char16_t* pot, uint32_t zastavice) { Odpri(pot, zastavice); }

// RSisElement is a virtual base, so this constructor has to initialize it itself; an initializer
// for it in RSisTokPodatkov does not run when this class is built.
RFizDatoteka::RFizDatoteka(plat::HANDLE h) : RSisElement(h), RSisTokPodatkov(h) {}

RFizDatoteka::~RFizDatoteka() {
  if (ImaRocaj()) RSisTokPodatkov::Zapri();
}

T_KODA RFizDatoteka::Odpri(const char16_t* pot, uint32_t zastavice) {
  const ZahtevaOdpiranja o = Prevedi(zastavice);
  rocaj = plat::CreateFileW(pot, o.dostop, o.deljenje, &o.varnost, o.nacin, o.zastavice, nullptr);
  if (!ImaRocaj()) {
    rocaj = plat::INVALID_HANDLE_VALUE;
    return stanje = PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAODPIRANJA);
  }
  if (zastavice & DATOTEKA_NAKONEC) {
    // Sets only the starting position; later seeks can still move back over existing data. The
    // outcome is read from stanje, where Premakni leaves it.
    Premakni(0, IZHODISCE_KONEC);
    if (stanje < 0) return stanje;
  }
  return stanje = 0;
}

uint64_t RFizDatoteka::Premakni(int64_t odmik, uint32_t izhodisce) {
  if (!ImaRocaj()) {
    stanje = KODA_NEVELJAVNAROCICA;
    return 0;
  }
  int64_t polozaj = 0;
  if (!plat::SetFilePointerEx(rocaj, odmik, &polozaj, izhodisce)) {
    stanje = KODA_NAPAKAPOMIKA;
    return UINT64_MAX;
  }
  // Cleared on success, so that a returned 0 meaning the start of the file differs from the 0
  // returned without a handle.
  stanje = 0;
  return static_cast<uint64_t>(polozaj);
}

// A move by 0 from the current position reports it without changing it, but it does overwrite
// stanje.
uint64_t RFizDatoteka::VrniPolozaj() { return Premakni(0, IZHODISCE_TRENUTNI); }

T_KODA RFizDatoteka::Zakleni(uint64_t odmik, uint64_t dolzina) {
  // LockFile does not wait: a conflicting lock makes it fail at once.
  const bool uspeh = plat::LockFile(rocaj, Nizji(odmik), Visji(odmik), Nizji(dolzina), Visji(dolzina));
  return stanje = uspeh ? 0 : KODA_NAPAKAZAKLEPANJA;
}

T_KODA RFizDatoteka::Odkleni(uint64_t odmik, uint64_t dolzina) {
  // The range must be exactly one that was locked; part of it, or two neighbouring ranges
  // together, cannot be released in one call.
  const bool uspeh = plat::UnlockFile(rocaj, Nizji(odmik), Visji(odmik), Nizji(dolzina), Visji(dolzina));
  return stanje = uspeh ? 0 : KODA_NAPAKASPROSCANJA;
}

uint64_t RFizDatoteka::VrniVelikost() {
  int64_t velikost = 0;
  if (!plat::GetFileSizeEx(rocaj, &velikost)) return UINT64_MAX;
  return static_cast<uint64_t>(velikost);
}

T_KODA RFizDatoteka::NastaviKonec() {
  // With the position at 100, a 300-byte file shrinks to 100 bytes and a 50-byte file grows to
  // 100.
  return stanje = plat::SetEndOfFile(rocaj) ? 0 : KODA_NAPAKAKONCADATOTEKE;
}

int64_t RFizDatoteka::VrniCas(int katerega) {
  plat::FILETIME cas;
  // katerega selects creation (0), last access (1) or last write (2); a null pointer tells the
  // system to skip that time. NastaviCas uses the same numbering.
  const bool uspeh = plat::GetFileTime(rocaj, katerega == 0 ? &cas : nullptr, katerega == 1 ? &cas : nullptr,
                                       katerega == 2 ? &cas : nullptr);
  return uspeh ? RDatum(cas).vrednost : CAS_NEZNAN;
}

T_KODA RFizDatoteka::NastaviCas(int katerega, int64_t cas) {
  // FILETIME counts from 1601; an earlier time, or one beyond its range,
  // cannot be written.
  int64_t enote;
  // One millisecond is 10000 units of 100 ns, so a time one second after the start of 1601 becomes
  // 1000 * 10000 = 10000000. CAS_NEZNAN is refused by the first test and so is never written as a
  // time.
  if (cas < DATUM_FILETIME_IZHODISCE ||
      __builtin_mul_overflow(cas - DATUM_FILETIME_IZHODISCE, int64_t{10000}, &enote))
    return KODA_NAPAKACASADATOTEKE;
  const plat::FILETIME ft = plat::U64ToFileTime(static_cast<uint64_t>(enote));
  const bool uspeh = plat::SetFileTime(rocaj, katerega == 0 ? &ft : nullptr, katerega == 1 ? &ft : nullptr,
                                       katerega == 2 ? &ft : nullptr);
  return uspeh ? 0 : PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKACASADATOTEKE);
}

int64_t RFizDatoteka::VrniCasUstvarjanja() { return VrniCas(0); }
int64_t RFizDatoteka::VrniCasDostopa() { return VrniCas(1); }
int64_t RFizDatoteka::VrniCasSpremembe() { return VrniCas(2); }
T_KODA RFizDatoteka::NastaviCasUstvarjanja(int64_t cas) { return NastaviCas(0, cas); }
T_KODA RFizDatoteka::NastaviCasDostopa(int64_t cas) { return NastaviCas(1, cas); }
T_KODA RFizDatoteka::NastaviCasSpremembe(int64_t cas) { return NastaviCas(2, cas); }
