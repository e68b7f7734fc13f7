// The chart's read accessors over the sentence's nodes, unit tables and
// string pool.
#include "engine/parser/analiza1.h"

int32_t PrAnaliza1::PrestejEnote(int32_t od, int32_t doPolozaja) const {
  return tabela_clenov::PrehodiEnote(
      poved.IzbranoVozlisce, poved.EnotaPolozaja, 0, meje::POLOZAJEV, od, doPolozaja,
      [this](int32_t f) {
        const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(f);
        return v ? v->SteviloBesed : 1;
      },
      nullptr);
}

const char* PrAnaliza1::NizClena(const T_CLEN_ANALIZE& c) const {
  if (nizi.p == nullptr || c.OdmikNiza <= 0 || c.OdmikNiza >= uporabljenoNizov || c.OdmikNiza >= nizi.kapaciteta)
    return "";
  return &nizi[c.OdmikNiza];
}

