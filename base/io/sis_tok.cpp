/*
 * Reads, writes and flushes through a system handle, and queries or changes file attributes by
 * open handle or by path. The stream operations store their outcome in stanje, replacing that of
 * the call before, so it has to be read before the next one; the attribute queries leave it alone.
 * Both full queries, by handle and by path, end in PrepisiPodatke, which maps the failure or fills
 * the outputs that were asked for.
 */
#include "base/io/sis_tok.h"

#include "base/core/datum.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/last_error.h"

namespace {
// The system calls take 32-bit counts; larger requests go in pieces.
constexpr uint64_t kNajvecNaKlic = uint64_t{1} << 30;
}  // namespace

RSisTokPodatkov::~RSisTokPodatkov() {
  if (ImaRocaj()) RSisTokPodatkov::Odpni();
}

T_KODA RSisTokPodatkov::Pripni(plat::HANDLE h) {
  RSisElement::Pripni(h);
  return stanje = 0;
}

plat::HANDLE RSisTokPodatkov::Odpni() {
  stanje = 0;
  return RSisElement::Odpni();
}

T_KODA RSisTokPodatkov::Zapri() { return stanje = RSisElement::Zapri(); }

uint64_t RSisTokPodatkov::Preberi(void* medpomnilnik, uint64_t n) {
  // An empty request must not reach the end-of-data test below, which would take its 0 bytes for
  // the end of the stream.
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  plat::DWORD prebrano = 0;
  const auto zahtevano = static_cast<plat::DWORD>(n < kNajvecNaKlic ? n : kNajvecNaKlic);
  if (!plat::ReadFile(rocaj, medpomnilnik, zahtevano, &prebrano, nullptr)) {
    stanje = PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKABRANJA);
    return prebrano;
  }
  // ReadFile marks the end of a file by succeeding with 0 bytes. A short but nonempty read is a
  // plain success, and the end shows on the next call.
  stanje = prebrano ? 0 : KODA_KONECPODATKOV;
  return prebrano;
}

uint64_t RSisTokPodatkov::Zapisi(const void* medpomnilnik, uint64_t n) {
  const auto* izvor = static_cast<const unsigned char*>(medpomnilnik);
  uint64_t zapisano = 0;
  stanje = 0;
  // The body runs at least once, so a write of 0 bytes still reaches the system and can report a
  // failure. A request of 2.5 GiB takes pieces of 1, 1 and 0.5 GiB when each is written whole.
  do {
    const uint64_t ostane = n - zapisano;
    plat::DWORD k = 0;
    const bool uspeh = plat::WriteFile(rocaj, izvor + zapisano,
                                       static_cast<plat::DWORD>(ostane < kNajvecNaKlic ? ostane : kNajvecNaKlic),
                                       &k, nullptr);
    // Added before the result is checked, so bytes written by a call that then failed are still
    // counted.
    zapisano += k;
    if (!uspeh) {
      stanje = PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAPISANJA);
      break;
    }
    // Success without progress would otherwise repeat forever; the loop ends with a short count
    // and stanje 0.
    if (k == 0) break;
  } while (zapisano < n);
  return zapisano;
}

T_KODA RSisTokPodatkov::Izplakni() {
  if (plat::FlushFileBuffers(rocaj)) return stanje = 0;
  return stanje = PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAPRAZNJENJA);
}

namespace {

// A template because the two system structures share these field names but not a type. Call it
// straight after the query: it reads the last error itself, and another system call in between
// could replace it. On failure p is not read, so it may be uninitialised.
template <class Podatki>
T_KODA PrepisiPodatke(bool uspeh, const Podatki& p, uint32_t* atributi, int64_t* ustvarjena, int64_t* dostop,
                      int64_t* sprememba, uint64_t* velikost) {
  if (!uspeh) {
    const T_KODA r = PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAPODATKOVDATOTEKE);
    if (atributi) *atributi = 0;
    if (ustvarjena) *ustvarjena = 0;
    if (dostop) *dostop = 0;
    if (sprememba) *sprememba = 0;
    if (velikost) *velikost = 0;
    return r;
  }
  if (atributi) *atributi = p.dwFileAttributes;
  if (ustvarjena) *ustvarjena = RDatum(p.ftCreationTime).vrednost;
  if (dostop) *dostop = RDatum(p.ftLastAccessTime).vrednost;
  if (sprememba) *sprememba = RDatum(p.ftLastWriteTime).vrednost;
  if (velikost) *velikost = (uint64_t{p.nFileSizeHigh} << 32) | p.nFileSizeLow;
  return 0;
}

}  // namespace

uint32_t RSisTokPodatkov::VrniAtribute() {
  plat::BY_HANDLE_FILE_INFORMATION p;
  return plat::GetFileInformationByHandle(rocaj, &p) ? p.dwFileAttributes : 0;
}

T_KODA RSisTokPodatkov::VrniPodatke(uint32_t* atributi, int64_t* ustvarjena, int64_t* dostop, int64_t* sprememba,
                                    uint64_t* velikost) {
  plat::BY_HANDLE_FILE_INFORMATION p;
  const bool uspeh = plat::GetFileInformationByHandle(rocaj, &p);
  return PrepisiPodatke(uspeh, p, atributi, ustvarjena, dostop, sprememba, velikost);
}

uint32_t VrniAtributeDatoteke(const char16_t* pot) {
  plat::WIN32_FILE_ATTRIBUTE_DATA p;
  return plat::GetFileAttributesExW(pot, plat::GetFileExInfoStandard, &p) ? p.dwFileAttributes : 0;
}

T_KODA NastaviAtributeDatoteke(const char16_t* pot, uint32_t maska, uint32_t vrednosti) {
  // Compression, sparseness and encryption have no counterpart here; they
  // are only ever left out of the bits written.
  constexpr uint32_t kNespremenljivi = 0x4A14;
  const uint32_t izbrani = maska & ~kNespremenljivi;
  // Bits outside the mask keep their current value: with 0x21 set, mask 0x03 and values 0x02, the
  // result is 0x20 | 0x02 = 0x22. If the attributes cannot be read they count as 0, and a missing
  // file is then reported by the write.
  const uint32_t atributi = (VrniAtributeDatoteke(pot) & ~izbrani) | (izbrani & vrednosti);
  if (plat::SetFileAttributesW(pot, atributi)) return 0;
  return PretvoriNapakoWin32(plat::GetLastError(), KODA_NAPAKAATRIBUTOV);
}

T_KODA VrniPodatkeDatoteke(const char16_t* pot, uint32_t* atributi, int64_t* ustvarjena, int64_t* dostop,
                           int64_t* sprememba, uint64_t* velikost) {
  plat::WIN32_FILE_ATTRIBUTE_DATA p;
  const bool uspeh = plat::GetFileAttributesExW(pot, plat::GetFileExInfoStandard, &p);
  return PrepisiPodatke(uspeh, p, atributi, ustvarjena, dostop, sprememba, velikost);
}
