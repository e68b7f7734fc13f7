/*
 * Filters progress positions by time and maps a step's positions into its parent's range.
 * RCasKazalnikNapredka checks the clock and the last position before it calls its display hook.
 * RGlobalniKazalnikNapredka keeps its own range, scales positions with MnoziDeli and forwards them
 * to the parent, if there is one; until NastaviObseg gives it a range, positions are ignored.
 */
#include "base/core/kazalnik_napredka.h"

#include "platform/clock.h"

namespace {

uint32_t SistemskaUra() { return plat::GetTickCount(); }

}  // namespace

RCasKazalnikNapredka::RCasKazalnikNapredka(uint64_t intervalMs, uint32_t (*ura)())
    : interval(intervalMs),
      zadnjeSporocilo(0),
      zacetek(0),
      konec(0),
      zadnjiPolozaj(-1),
      ura_(ura ? ura : SistemskaUra) {}

void RCasKazalnikNapredka::NastaviObseg(int64_t z, int64_t k) {
  zacetek = z;
  konec = k;
  PrikaziObseg();
}

void RCasKazalnikNapredka::NastaviPolozaj(int64_t polozaj) {
  const uint64_t zdaj = ura_();
  if (polozaj == zacetek || polozaj == konec) {
    zadnjeSporocilo = zdaj;
  } else {
    // A dropped position changes no state, so it can still be reported later. With interval 200
    // and a report at 1000, a new position is dropped at 1150 and shown at 1200.
    if (polozaj == zadnjiPolozaj) return;
    // A tick count that wrapped gives a huge difference: reported.
    if (zdaj - zadnjeSporocilo < interval) return;
    zadnjeSporocilo = zdaj;
  }
  zadnjiPolozaj = polozaj;
  PrikaziPolozaj();
}

RGlobalniKazalnikNapredka::RGlobalniKazalnikNapredka(RKazalnikNapredka* s)
    : stars(s),
      zacetek(1),
      konec(0),
      zacetekStarsa(1),
      konecStarsa(0),
      zacetekOkna(1),
      konecOkna(0) {}

void RGlobalniKazalnikNapredka::Sporoci(void* sporocilo) {
  if (stars) stars->Sporoci(sporocilo);
}

void RGlobalniKazalnikNapredka::Najavi(void* sporocilo) {
  if (stars) stars->Najavi(sporocilo);
}

void RGlobalniKazalnikNapredka::NastaviObseg(int64_t z, int64_t k) {
  zacetek = z;
  konec = k;
}

void RGlobalniKazalnikNapredka::NastaviPolozaj(int64_t polozaj) {
  if (konec <= zacetek) return;
  // An empty window maps each position to its start. With range 0 to 50 and window 200 to 300,
  // position 25 gives 25 * 100 / 50 + 200 = 250.
  const int64_t sirina = konecOkna < zacetekOkna ? 0 : konecOkna - zacetekOkna;
  const int64_t preslikan = MnoziDeli(polozaj - zacetek, sirina, konec - zacetek) + zacetekOkna;
  if (stars) stars->NastaviPolozaj(preslikan);
}

void RGlobalniKazalnikNapredka::NastaviZastavico(uint8_t zastavica) {
  if (stars) stars->NastaviZastavico(zastavica);
}

bool RGlobalniKazalnikNapredka::AliPrekini() { return stars ? stars->AliPrekini() : false; }

int64_t MnoziDeli(int64_t a, int64_t b, int64_t c) {
  const __int128 produkt = static_cast<__int128>(a) * b;
  uint64_t visoko = static_cast<uint64_t>(static_cast<unsigned __int128>(produkt) >> 64);
  uint64_t nizko = static_cast<uint64_t>(static_cast<unsigned __int128>(produkt));
  const uint64_t delitelj = static_cast<uint64_t>(c);
  // The remainder builds up in visoko while quotient bits enter nizko from below: 3 * 10 / 4 ends
  // with 7 in nizko and 2 in visoko.
  for (int i = 0; i < 64; ++i) {
    // This is the remainder's 65th bit, lost by the shift; when it is set, the subtraction wraps
    // to the right value.
    const bool vrh = (visoko >> 63) != 0;
    visoko = (visoko << 1) | (nizko >> 63);
    nizko <<= 1;
    // Unsigned comparison: the remainder may pass 2^63 after the shift when
    // the divisor is above 2^62, where a signed comparison would misread it.
    if (vrh || visoko >= delitelj) {
      visoko -= delitelj;
      nizko |= 1;
    }
  }
  return static_cast<int64_t>(nizko);
}
