// Stand-in for the Slovenian-Slovenian lexicon: usable at once (status 0),
// answering every query with the interface's defaults. Acquiring the pair's
// shared data counts its holders as the real lexicon does and "loads" when
// the collection folder exists (an empty folder is the current one).
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"

class PrZbirka2SLSL : public PrZbirka {
 public:
  explicit PrZbirka2SLSL(T_LTXNASTAVITVE* nastavitve);

  // Under the pair's lock: one more holder; loads when not loaded yet.
  // 0 loaded (now or before), -1 loading failed (the count stays raised).
  static int32_t PridobiSkupnePodatke(const T_LTXNASTAVITVE& nastavitve);
  // Under the pair's lock: one holder less; the last one unloads.
  // -1 when there was no holder, else 0.
  static int32_t SprostiSkupnePodatke();
};
