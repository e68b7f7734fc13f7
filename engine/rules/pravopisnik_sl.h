// PrPravopisnikSL: the Slovenian rule checker. Over the shared frame it
// adds the Slovenian catalogue and the Slovenian hooks, and fills the "koli"
// table's ids from its lexicon.
#pragma once

#include "engine/rules/pravopisnik1.h"
#include "engine/rules/skupine_pravil.h"

class PrPravopisnikSL : public PrPravopisnik1 {
 public:
  explicit PrPravopisnikSL(PrZbirka* zbirka);
  const int32_t* VrniSkupinePravil() override;
};
