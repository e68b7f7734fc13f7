/*
 * Compares a data file with the length and CRC stored in a record inside the file, or writes that
 * record anew. Both routines read the record first and report success at once when its mark is
 * absent. The record holds three 32-bit values: the mark at byte 0, the length at 4 and the sum at
 * 8. Both use the same piecewise sum over the stream.
 */
#include "engine/lexicon/preveritev_zbirke.h"

#include "base/core/kopica.h"
#include "base/io/datoteka.h"
#include "engine/lexicon/deljeni_bloki.h"
#include "engine/lexicon/format_zbirke.h"

namespace {

// The check record's bytes; false when they cannot be read.
bool BeriZapis(RDatoteka& tok, uint8_t (&zapis)[zbirka::DOLZINA_PREVERITVE]) {
  return PreberiVseIzToka(tok, zbirka::ODMIK_PREVERITVE, zapis, sizeof zapis);
}

// The CRC of the stream's first `velikost` bytes, read in pieces of 1 MiB.
bool VsotaToka(RDatoteka& tok, uint64_t velikost, uint32_t* vsota) {
  constexpr uint64_t kKos = uint64_t(1) << 20;
  auto* kos = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, kKos));
  if (kos == nullptr) return false;
  bool ok = true;
  *vsota = 0;
  // A file of 2.5 MiB is read as 1, 1 and 0.5 MiB; an empty one leaves the sum at 0.
  for (uint64_t p = 0; p < velikost && ok; p += kKos) {
    const uint64_t n = velikost - p < kKos ? velikost - p : kKos;
    ok = PreberiVseIzToka(tok, p, kos, n);
    if (ok) *vsota = zbirka::DodajVsoti(*vsota, p, kos, size_t(n));
  }
  SprostiPomnilnik(kos);
  return ok;
}

}  // namespace

bool PreveriVsotoZbirke(RDatoteka& tok, const uint8_t* slika, uint64_t velikostSlike) {
  uint8_t zapis[zbirka::DOLZINA_PREVERITVE];
  if (!BeriZapis(tok, zapis)) return false;
  if (zbirka::Beri32(zapis) != zbirka::OZNAKA_PREVERITVE) return true;
  const uint64_t velikost = slika != nullptr ? velikostSlike : tok.VrniVelikost();
  // Comparing lengths first refuses a shortened file without reading it through.
  if (velikost != zbirka::Beri32(zapis + 4)) return false;
  uint32_t vsota = 0;
  if (slika != nullptr) {
    vsota = zbirka::DodajVsoti(0, 0, slika, size_t(velikost));
  } else if (!VsotaToka(tok, velikost, &vsota)) {
    return false;
  }
  return vsota == zbirka::Beri32(zapis + 8);
}

bool ObnoviVsotoZbirke(RDatoteka& tok) {
  uint8_t zapis[zbirka::DOLZINA_PREVERITVE];
  if (!BeriZapis(tok, zapis)) return false;
  if (zbirka::Beri32(zapis) != zbirka::OZNAKA_PREVERITVE) return true;
  const uint64_t velikost = tok.Premakni(0, IZHODISCE_KONEC);
  uint32_t vsota = 0;
  // The length must fit the record's 32-bit field, and nothing is written until the whole sum is
  // known.
  if (velikost == UINT64_MAX || velikost > UINT32_MAX || !VsotaToka(tok, velikost, &vsota)) return false;
  zbirka::Pisi32(zapis + 4, uint32_t(velikost));
  zbirka::Pisi32(zapis + 8, vsota);
  return tok.Premakni(zbirka::ODMIK_PREVERITVE, IZHODISCE_ZACETEK) == zbirka::ODMIK_PREVERITVE &&
         tok.Zapisi(zapis, sizeof zapis) == sizeof zapis;
}
