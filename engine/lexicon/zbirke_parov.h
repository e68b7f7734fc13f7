// The lexicons of the eighteen language pairs. Each pair has one shared-data
// block (SkupniPodatkiZbirk, globalni_objekti.h) that the engine acquires
// once (the first acquire loads it) and releases at shutdown; every lexicon
// object of the pair is built over that block.
#pragma once

#include <cstdint>

#include "engine/lexicon/skupni_podatki.h"
#include "engine/lexicon/zbirka2.h"

// The shared-data operations common to every pair.
// Acquire: 0 when the data is there (loaded now or before), -1 when loading
// failed; a failed load takes back the use and what it allocated, so the
// next acquire tries again. The settings give the lexicon folder and the
// in-memory setting.
int32_t PridobiSkupnePodatkeZbirke(T_SKUPNIPODATKIZBIRKE& blok, const T_LTXNASTAVITVE& nastavitve,
                                   int32_t izvornaKoda, int32_t ciljnaKoda);
// Release: 0, or -1 when the data was not acquired; the last user's release
// clears the block.
int32_t SprostiSkupnePodatkeZbirke(T_SKUPNIPODATKIZBIRKE& blok);

template <T_JEZIKOVNIPAR Par, int32_t Izvor, int32_t Cilj>
class PrZbirka2Par : public PrZbirka2 {
 public:
  static constexpr int32_t IZVOR = Izvor;
  static constexpr int32_t CILJ = Cilj;

  explicit PrZbirka2Par(T_LTXNASTAVITVE* nastavitve);

  static int32_t PridobiSkupnePodatke(const T_LTXNASTAVITVE& nastavitve) {
    return PridobiSkupnePodatkeZbirke(Blok(), nastavitve, Izvor, Cilj);
  }
  static int32_t SprostiSkupnePodatke() { return SprostiSkupnePodatkeZbirke(Blok()); }
  static T_SKUPNIPODATKIZBIRKE& Blok();
};

using PrZbirka2SLSL = PrZbirka2Par<PAR_SLSL, KODA_SL, KODA_SL>;
using PrZbirka2SLEN = PrZbirka2Par<PAR_SLEN, KODA_SL, KODA_EN>;
using PrZbirka2SLSQ = PrZbirka2Par<PAR_SLSQ, KODA_SL, KODA_SQ>;
using PrZbirka2SLDE = PrZbirka2Par<PAR_SLDE, KODA_SL, KODA_DE>;
using PrZbirka2ENSL = PrZbirka2Par<PAR_ENSL, KODA_EN, KODA_SL>;
using PrZbirka2ENEN = PrZbirka2Par<PAR_ENEN, KODA_EN, KODA_EN>;
using PrZbirka2ENSQ = PrZbirka2Par<PAR_ENSQ, KODA_EN, KODA_SQ>;
using PrZbirka2SQSL = PrZbirka2Par<PAR_SQSL, KODA_SQ, KODA_SL>;
using PrZbirka2SQEN = PrZbirka2Par<PAR_SQEN, KODA_SQ, KODA_EN>;
using PrZbirka2SQSQ = PrZbirka2Par<PAR_SQSQ, KODA_SQ, KODA_SQ>;
using PrZbirka2FRSL = PrZbirka2Par<PAR_FRSL, KODA_FR, KODA_SL>;
using PrZbirka2FREN = PrZbirka2Par<PAR_FREN, KODA_FR, KODA_EN>;
using PrZbirka2FRFR = PrZbirka2Par<PAR_FRFR, KODA_FR, KODA_FR>;
using PrZbirka2DESL = PrZbirka2Par<PAR_DESL, KODA_DE, KODA_SL>;
using PrZbirka2DEEN = PrZbirka2Par<PAR_DEEN, KODA_DE, KODA_EN>;
using PrZbirka2DEDE = PrZbirka2Par<PAR_DEDE, KODA_DE, KODA_DE>;
using PrZbirka2HRSL = PrZbirka2Par<PAR_HRSL, KODA_HR, KODA_SL>;
using PrZbirka2HRHR = PrZbirka2Par<PAR_HRHR, KODA_HR, KODA_HR>;
