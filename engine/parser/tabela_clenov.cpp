// The chart's read accessors over the sentence's nodes, unit tables and
// string pool.
#include "engine/parser/analiza1.h"

const T_VOZLISCE_ANALIZE* PrAnaliza1::VozlisceRazclenitve(int32_t f) const {
  if (f < 0 || f >= steviloVozlisc || f >= vozlisca.kapaciteta || vozlisca.p == nullptr) return nullptr;
  return &vozlisca[f];
}

int32_t PrAnaliza1::BesedEnote(int32_t p) const {
  if (p < 0 || p >= meje::POLOZAJEV) return 1;
  const int32_t u = poved.EnotaPolozaja[p];
  if (u < 0 || u >= meje::POLOZAJEV) return 1;
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(poved.IzbranoVozlisce[u]);
  return v && v->SteviloBesed > 1 ? v->SteviloBesed : 1;
}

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

