// A walk over the chosen nodes of one part, for the steps after the chart
// that read a part's words through its tables (TabeleDela): the readings a
// group keeps, and the letters of a noun inside a verbless piece.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/parser/analiza1.h"
#include "engine/parser/vozlisce_analize.h"

// Calls f(unit, node) for the chosen node of each unit of part `del`, walking
// its positions: a position without a node advances one word, a node its
// word count. Units and nodes outside the part's tables are not read.
template <class F>
void ZaVozliscaDela(PrAnaliza1& a, int32_t del, F f) {
  T_TABELE_DELA t;
  if (!a.TabeleDela(del, &t) || t.vozlisca == nullptr || t.enote == nullptr) return;
  const int64_t n = static_cast<int64_t>(t.konec) - t.zacetek + 1;
  for (int32_t p = t.zacetek; p < t.konec;) {
    const int32_t u = t.enote[p - t.zacetek];
    const T_VOZLISCE_ANALIZE* v =
        u >= t.zacetek && u - t.zacetek < n ? a.VozlisceRazclenitve(t.vozlisca[u - t.zacetek]) : nullptr;
    if (v == nullptr) {
      ++p;
      continue;
    }
    f(u, *v);
    p += std::max<int32_t>(v->SteviloBesed, 1);
  }
}
