/*
 * Caches one aligned block of a file and keeps a position of its own. The block's valid bytes run
 * from zacetekBloka up to konecBloka, and stanjeBloka tells whether it is absent, clean or
 * modified. Reads and writes use the block where it covers polozaj, pass whole blocks directly to
 * podlaga and load a block for the rest. A modified block must go through ZapisiBlok before
 * NaloziBlok replaces it. The file's own position is set before each buffered transfer, so nothing
 * may rely on it in between. Block size 0 turns the cache off and calls are passed on.
 */
#include "base/io/medpomnilnik.h"

#include <cstring>

#include "base/core/kopica.h"

namespace {
// Positions stay within the signed range, because they are handed to podlaga->Premakni as int64_t.
constexpr uint64_t kNajvecjiPolozaj = static_cast<uint64_t>(INT64_MAX);
}  // namespace

RMedpomnilnik::RMedpomnilnik(RDatoteka* datoteka, uint64_t velikost) { Pripni(datoteka, velikost); }

RMedpomnilnik::~RMedpomnilnik() {
  if (podlaga) Odpni();
  SprostiPomnilnik(blok);
}

void RMedpomnilnik::IzprazniBlok() {
  stanjeBloka = BLOK_NI;
  zacetekBloka = konecBloka = 0;
}

T_KODA RMedpomnilnik::Pripni(RDatoteka* datoteka, uint64_t velikost) {
  if (velikost) {
    // The new block is allocated before the old one is freed, so running out of memory leaves the
    // earlier attachment as it was. On success a block cached for an earlier file is dropped, not
    // written: Odpni has to come first.
    void* nov = PrilagodiPomnilnik(nullptr, velikost);
    if (!nov) return stanje = KODA_NIPOMNILNIKA;
    SprostiPomnilnik(blok);
    blok = static_cast<unsigned char*>(nov);
  }
  podlaga = datoteka;
  velikostBloka = velikost;
  IzprazniBlok();
  stanje = datoteka->stanje;
  polozaj = stanje < 0 ? 0 : datoteka->VrniPolozaj();
  // A position that could not be read, such as UINT64_MAX, starts at 0.
  if (polozaj > kNajvecjiPolozaj) polozaj = 0;
  return stanje;
}

RDatoteka* RMedpomnilnik::Odpni() {
  RDatoteka* d = podlaga;
  if (!d) return nullptr;
  ZapisiBlok();
  SprostiPomnilnik(blok);
  blok = nullptr;
  // Block transfers leave the file's position elsewhere, so it is moved to the logical one before
  // the file is given back.
  d->Premakni(static_cast<int64_t>(polozaj), IZHODISCE_ZACETEK);
  podlaga = nullptr;
  velikostBloka = 0;
  IzprazniBlok();
  polozaj = 0;
  stanje = 0;
  return d;
}

bool RMedpomnilnik::PremakniPodlago(uint64_t kam) {
  podlaga->Premakni(static_cast<int64_t>(kam), IZHODISCE_ZACETEK);
  if (podlaga->stanje >= 0) return true;
  stanje = podlaga->stanje;
  return false;
}

T_KODA RMedpomnilnik::ZapisiBlok() {
  if (stanjeBloka != BLOK_SPREMENJEN) return 0;
  // The range is empty when NastaviKonec cut the file exactly at the block's start; then there is
  // nothing to write.
  if (zacetekBloka < konecBloka) {
    if (!PremakniPodlago(zacetekBloka)) return stanje;
    const uint64_t n = konecBloka - zacetekBloka;
    const uint64_t zapisano = podlaga->Zapisi(blok, n);
    stanje = podlaga->stanje;
    // A short write without an error code still counts as a failure. The block then stays
    // modified, so a later call tries again.
    if (stanje >= 0 && zapisano < n) stanje = KODA_NAPAKAPISANJA;
    if (stanje >= 0) stanjeBloka = BLOK_CIST;
    return stanje;
  }
  stanjeBloka = BLOK_CIST;
  return stanje = 0;
}

bool RMedpomnilnik::NaloziBlok() {
  // With blocks of 4096, position 5000 loads the block that starts at 4096. The old block is
  // dropped without being written, so callers run ZapisiBlok first.
  const uint64_t zacetek = polozaj - polozaj % velikostBloka;
  IzprazniBlok();
  if (!PremakniPodlago(zacetek)) return false;
  // Repeated until the block is full or the file ends, so a short read is
  // not taken for the end of the file.
  uint64_t prebrano = 0;
  while (prebrano < velikostBloka) {
    const uint64_t k = podlaga->Preberi(blok + prebrano, velikostBloka - prebrano);
    prebrano += k;
    if (podlaga->stanje < 0 || k == 0) break;
  }
  // Reaching the end of the file is no failure. A block past the end is kept as clean with
  // zacetekBloka equal to konecBloka, which lets Zapisi fill it.
  if (podlaga->stanje < 0 && podlaga->stanje != KODA_KONECPODATKOV) {
    stanje = podlaga->stanje;
    return false;
  }
  stanjeBloka = BLOK_CIST;
  zacetekBloka = zacetek;
  konecBloka = zacetek + prebrano;
  stanje = 0;
  return true;
}

uint64_t RMedpomnilnik::Preberi(void* medpomnilnik, uint64_t n) {
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  if (!podlaga) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  if (!velikostBloka) {
    const uint64_t k = podlaga->Preberi(medpomnilnik, n);
    polozaj += k;
    stanje = podlaga->stanje;
    return k;
  }
  // Keeps polozaj + n from wrapping in the block arithmetic below.
  if (n > UINT64_MAX - polozaj) n = UINT64_MAX - polozaj;
  auto* cilj = static_cast<unsigned char*>(medpomnilnik);
  stanje = 0;
  uint64_t dostavljeno = 0;
  for (;;) {
    if (stanjeBloka != BLOK_NI && zacetekBloka <= polozaj && polozaj < konecBloka) {
      const uint64_t k = konecBloka - polozaj;
      if (n <= k) {
        KopirajVrednost(cilj + dostavljeno, blok + (polozaj - zacetekBloka), n);
        polozaj += n;
        stanje = 0;
        return dostavljeno + n;
      }
      KopirajVrednost(cilj + dostavljeno, blok + (polozaj - zacetekBloka), k);
      polozaj += k;
      dostavljeno += k;
      n -= k;
    }
    // Written back before the file is read directly, so that the read sees the modified bytes, and
    // before NaloziBlok reuses the buffer.
    if (stanjeBloka != BLOK_NI && ZapisiBlok() < 0) return dostavljeno;
    // True when the request reaches a block boundary. With blocks of 4096, position 100 and n
    // 10000, the end is 10100, 1908 past the last boundary, so 8092 bytes are read directly and
    // the other 1908 come from the block loaded next.
    if (polozaj / velikostBloka < (polozaj + n) / velikostBloka) {
      const uint64_t naravnost = n - (polozaj + n) % velikostBloka;
      if (!PremakniPodlago(polozaj)) break;
      const uint64_t k = podlaga->Preberi(cilj + dostavljeno, naravnost);
      polozaj += k;
      dostavljeno += k;
      n -= k;
      if (podlaga->stanje < 0) {
        stanje = dostavljeno == 0 ? podlaga->stanje : 0;
        return dostavljeno;
      }
      if (n == 0) return dostavljeno;
    }
    if (!NaloziBlok()) break;
    // Even a freshly loaded block does not reach the position, so this is the end of the file; it
    // is reported just when nothing was delivered.
    if (polozaj >= konecBloka) {
      stanje = dostavljeno ? 0 : KODA_KONECPODATKOV;
      return dostavljeno;
    }
  }
  // The file failed: the bytes delivered so far count; the failure shows
  // once nothing could be delivered.
  if (dostavljeno) stanje = 0;
  return dostavljeno;
}

uint64_t RMedpomnilnik::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!podlaga) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  if (!velikostBloka) {
    const uint64_t k = podlaga->Zapisi(medpomnilnik, n);
    polozaj += k;
    stanje = podlaga->stanje;
    return k;
  }
  // Writing nothing changes nothing, as with a disk file.
  if (n == 0) return stanje = 0;
  if (n > UINT64_MAX - polozaj) n = UINT64_MAX - polozaj;
  const auto* izvor = static_cast<const unsigned char*>(medpomnilnik);
  stanje = 0;
  uint64_t sprejeto = 0;
  for (;;) {
    // Tested against the block size and not konecBloka, so a write can extend the valid part up to
    // the block's full length.
    if (stanjeBloka != BLOK_NI && zacetekBloka <= polozaj && polozaj - zacetekBloka < velikostBloka) {
      // A write past the valid end leaves no stale buffer bytes in between.
      if (polozaj > konecBloka) std::memset(blok + (konecBloka - zacetekBloka), 0, polozaj - konecBloka);
      const uint64_t prostor = zacetekBloka + velikostBloka - polozaj;
      const uint64_t k = n < prostor ? n : prostor;
      KopirajVrednost(blok + (polozaj - zacetekBloka), izvor + sprejeto, k);
      polozaj += k;
      sprejeto += k;
      n -= k;
      stanjeBloka = BLOK_SPREMENJEN;
      if (konecBloka < polozaj) konecBloka = polozaj;
      if (n == 0) return sprejeto;
    }
    if (stanjeBloka != BLOK_NI && ZapisiBlok() < 0) return sprejeto;
    // Position 4096 with n 5000 ends at 9096, so one block of 4096 bytes is written directly and
    // the last 904 go into a loaded block.
    if (polozaj / velikostBloka < (polozaj + n) / velikostBloka) {
      const uint64_t naravnost = n - (polozaj + n) % velikostBloka;
      if (!PremakniPodlago(polozaj)) return sprejeto;
      const uint64_t od = polozaj;
      const uint64_t k = podlaga->Zapisi(izvor + sprejeto, naravnost);
      polozaj += k;
      sprejeto += k;
      n -= k;
      stanje = podlaga->stanje;
      // The cached block must not keep what the file now holds otherwise.
      if (stanjeBloka != BLOK_NI && zacetekBloka < polozaj && od < zacetekBloka + velikostBloka)
        IzprazniBlok();
      if (n == 0 || stanje < 0) return sprejeto;
      // A short write without an error stops here, since going on would leave a gap in the
      // caller's data.
      if (k < naravnost) {
        stanje = KODA_NAPAKAPISANJA;
        return sprejeto;
      }
    }
    // The block is read before it is changed, so the bytes around the new ones survive the
    // write-back; the file therefore needs read access too.
    if (!NaloziBlok()) return sprejeto;
  }
}

T_KODA RMedpomnilnik::Zapri() {
  if (!podlaga) return stanje = KODA_NICNEDELA;
  // Odpni clears podlaga, so its return value is what can still be closed.
  RDatoteka* d = Odpni();
  return d->Zapri();
}

T_KODA RMedpomnilnik::Izplakni() {
  const T_KODA r = ZapisiBlok();
  if (r < 0) return r;
  // ZapisiBlok leaves stanje alone when the block is not modified, so a failure left by an earlier
  // call is returned here and the file is not flushed.
  if (stanje < 0) return stanje;
  if (!podlaga) return stanje = KODA_NIOBJEKTA;
  return stanje = podlaga->Izplakni();
}

uint64_t RMedpomnilnik::Premakni(int64_t odmik, uint32_t izhodisce) {
  if (!podlaga) {
    stanje = KODA_NIOBJEKTA;
    return UINT64_MAX;
  }
  if (!velikostBloka) {
    polozaj = podlaga->Premakni(odmik, izhodisce);
    stanje = podlaga->stanje;
    return polozaj;
  }
  // Just polozaj changes here; the file is moved when a transfer needs it. Positions past the end
  // are accepted.
  uint64_t osnova;
  switch (izhodisce) {
    case IZHODISCE_ZACETEK: osnova = 0; break;
    case IZHODISCE_TRENUTNI: osnova = polozaj; break;
    case IZHODISCE_KONEC: osnova = VrniVelikost(); break;
    default: stanje = 0; return UINT64_MAX;
  }
  uint64_t nov;
  // Negating after the cast gives the right size even for INT64_MIN. From position 10, an offset
  // of -11 underflows, gives KODA_NAPAKAPOMIKA and leaves polozaj unchanged.
  const bool napaka = odmik < 0 ? __builtin_sub_overflow(osnova, -static_cast<uint64_t>(odmik), &nov)
                                : __builtin_add_overflow(osnova, static_cast<uint64_t>(odmik), &nov);
  if (napaka || nov > kNajvecjiPolozaj) {
    stanje = KODA_NAPAKAPOMIKA;
    return UINT64_MAX;
  }
  polozaj = nov;
  stanje = 0;
  return polozaj;
}

uint64_t RMedpomnilnik::VrniPolozaj() {
  stanje = 0;
  return polozaj;
}

T_KODA RMedpomnilnik::Zakleni(uint64_t odmik, uint64_t dolzina) {
  if (!podlaga) return stanje = KODA_NIOBJEKTA;
  // The range goes to the file as given; locking neither writes the cached block back nor reloads
  // it.
  return stanje = podlaga->Zakleni(odmik, dolzina);
}

T_KODA RMedpomnilnik::Odkleni(uint64_t odmik, uint64_t dolzina) {
  if (!podlaga) return stanje = KODA_NIOBJEKTA;
  return stanje = podlaga->Odkleni(odmik, dolzina);
}

uint64_t RMedpomnilnik::VrniVelikost() {
  if (!podlaga) return UINT64_MAX;
  const uint64_t velikost = podlaga->VrniVelikost();
  // Only a modified block can reach past the file: a clean one was read
  // from it (an empty block loaded past the end adds nothing).
  if (stanjeBloka != BLOK_SPREMENJEN || velikost == UINT64_MAX) return velikost;
  // A file of 1000 bytes with a modified block from 0 to 1500 has the size 1500, although the file
  // has not grown yet.
  return velikost > konecBloka ? velikost : konecBloka;
}

T_KODA RMedpomnilnik::NastaviKonec() {
  if (!podlaga) return stanje = KODA_NIOBJEKTA;
  // The file is cut at its own position, so that is first brought to the logical one.
  if (velikostBloka && !PremakniPodlago(polozaj)) return stanje;
  // Cached bytes past the new end must go, or a later write-back would make the file grow again.
  // For a block from 4096 to 8192, a cut at 5000 shortens it to 5000 and a cut at 3000 drops it.
  if (polozaj < konecBloka) {
    if (polozaj < zacetekBloka)
      IzprazniBlok();
    else
      konecBloka = polozaj;
  }
  return stanje = podlaga->NastaviKonec();
}

int64_t RMedpomnilnik::VrniCasUstvarjanja() { return podlaga ? podlaga->VrniCasUstvarjanja() : CAS_NEZNAN; }
int64_t RMedpomnilnik::VrniCasDostopa() { return podlaga ? podlaga->VrniCasDostopa() : CAS_NEZNAN; }
int64_t RMedpomnilnik::VrniCasSpremembe() { return podlaga ? podlaga->VrniCasSpremembe() : CAS_NEZNAN; }

// Shared by the three setters: 0 sets the creation time, 1 the access time and other values the
// modification time. The cached block is not written back first.
T_KODA RMedpomnilnik::NastaviCas(int vrsta, int64_t cas) {
  if (!podlaga) return stanje = KODA_NIOBJEKTA;
  switch (vrsta) {
    case 0: return stanje = podlaga->NastaviCasUstvarjanja(cas);
    case 1: return stanje = podlaga->NastaviCasDostopa(cas);
    default: return stanje = podlaga->NastaviCasSpremembe(cas);
  }
}

T_KODA RMedpomnilnik::NastaviCasUstvarjanja(int64_t cas) { return NastaviCas(0, cas); }
T_KODA RMedpomnilnik::NastaviCasDostopa(int64_t cas) { return NastaviCas(1, cas); }
T_KODA RMedpomnilnik::NastaviCasSpremembe(int64_t cas) { return NastaviCas(2, cas); }
