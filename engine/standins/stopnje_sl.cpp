#include "engine/standins/stopnje_sl.h"

#include "engine/interface/records/podatki_besedila.h"

T_KODA PrAnalizaSL::Analiziraj(const char*, PrPodatkiBesedila* zetoni, PrPodatkiBesedila* analiza, uint32_t,
                               int32_t) {
  if (zetoni == nullptr || analiza == nullptr || zetoni == analiza) return 0;
  return analiza->Kopiraj(*zetoni, 1) < 0 ? Koda(0x80A00001) : 0;
}
