/*
 * Skips a clause's leading non-words, accepting at once on a bracket, then decides by the next
 * word's readings.
 */
#include "engine/parser/odvisni_zacetek.h"

#include "engine/parser/analiza1.h"

bool OdpiraOdvisniStavek(PrAnaliza1& a, int32_t k) {
  if (k < 0 || k >= a.steviloStavkov) return false;
  const int32_t konec = a.stavki[k].Konec;
  int32_t p = a.stavki[k].Zacetek;
  for (; p < konec && a.VrstaBesede(p) != BESEDA_BESEDA; ++p)
    if (a.JeBeseda(p, "(")) return true;
  // This step can reach konec, so the return tests the bound again.
  if (p < konec && a.ImaZivoBranje(p, "D")) ++p;
  return p < konec && (a.ImaZivoBranje(p, "Vd") || a.ImaZivoBranje(p, "Zz"));
}
