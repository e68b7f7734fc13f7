// The finishing steps of a clause candidate that passed its valency-frame
// check: the relative pronoun's role as label attribute 1, the special-lemma
// scan and the hand-off with one closing bracket per clause.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/records/vozlisca.h"

namespace {

// Scans t for the node that gives a relative clause its attribute 1: a
// member with a role digit (not the DST group), a PDO group with a PRZ
// child marked '-' (it and the attribute become 'a') or, with `plus`, one
// marked '+' (the digit before its SFR group). True when the scan ended.
bool IsciVlogoOziralnega(char* t, char& a1, bool plus) {
  for (int32_t i = 0; t[i] != 0; ++i) {
    if (t[i] != '(' || t[i + 1] == 0) continue;
    const char m = t[i + 1];
    if (m >= '1' && m <= '9' && strncmp(t + i + 2, "DST", 3) != 0) {
      a1 = m;
      return true;
    }
    if (strncmp(t + i + 2, "PDO", 3) != 0 || NajdiVozlisce(t + i, "(-PRZ", nullptr, nullptr, nullptr, 0) <= 0)
      continue;
    if (m == '-') {
      t[i + 1] = 'a';
      a1 = 'a';
      return true;
    }
    if (m == '+' && plus) {
      const char* sfr = strstr(t + i, "SFR");
      if (sfr != nullptr && sfr > t + i && sfr[-1] >= '0' && sfr[-1] <= '9') a1 = sfr[-1];
      return true;
    }
  }
  return false;
}

}  // namespace

int32_t PrAnaliza1::KoncajOcenoZOkvirjem(T_OCENA_STAVKA* po) {
  using namespace ocena_stavka;
  T_OCENA_STAVKA& o = *po;
  const T_STANJE_ANALIZE& k = *o.kandidat;
  if (o.cakajoce != 0 || (o.steviloPDO != 0 && (o.zastaviceOkvirja & 0x1))) return 0;
  char& a1 = o.AtributR(1);
  const bool r = k.Veznik == 'r', l = k.Veznik == 'l';
  if (l && a1 == '-') {
    char* t = o.V != 0 ? o.R : o.W;
    const int32_t p = Najdi(t, "(-PRZ");
    if (p >= 0) {
      t[p + 1] = 'q';
      a1 = 'q';
    }
  }
  if (kodaJezika == 0 && (r || l) && k.Osebek != 3 && a1 == '-') return 0;
  if (k.Veznik == 'x' || l) {
    a1 = '1';
    const bool vRezultatu = o.V != 0 && !o.WIma("PRZ");
    IsciVlogoOziralnega(vRezultatu ? o.R : o.W, a1, true);
    if (vRezultatu) IsciVlogoOziralnega(o.W, a1, false);
  }
  if (o.AtributR(0) == 'g') PosebnaLema(*this, o);
  if (o.AtributR(0) == 'v' && o.AtributR(2) == 'o' && o.AtributR(3) == 'b' && o.AtributR(7) == 't') return 0;
  // One closing bracket per clause, at most three.
  const int32_t zaklepajev = o.V <= 0 ? 1 : o.V >= 2 ? 3 : 2;
  return Predaj(*this, o, zaklepajev, 1) == NI_PREDANO ? 0 : 2;
}
