#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::RazdeliNaStavke() {
  steviloStavkov = 0;
  if (steviloBesed <= 0) return 0;
  stavki[0] = T_STAVEK_POVEDI{0, steviloBesed, 0, 0, 0, 0, 0, 0, 0, 0};
  steviloStavkov = 1;
  return 0;
}
