// The hand-off of a finished clause analysis to the evaluator, and the
// special-lemma scan that relabels a result before it.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/records/vozlisca.h"

namespace ocena_stavka {

// Joins the prepared result text and the clause text, closes the open brackets and hands the whole
// to the evaluator, with the candidate's score plus its correction as a base that saturates
// instead of wrapping. A separate scan searches the clause text for either of two special lemmas
// and, on a hit under a role digit, rewrites the first two attributes of the result text. That
// scan has to run before the hand-off, which copies the result text over the clause text.
int64_t OcenaPredaje(int64_t ocena, int64_t popravek) {
  int64_t v;
  if (!__builtin_add_overflow(ocena, popravek, &v)) return v;
  // Two non-positive values whose sum would come out positive.
  return popravek < 0 ? NAJNIZJA_PREDAJA : INT64_MAX;
}

int32_t Predaj(PrAnaliza1& a, T_OCENA_STAVKA& o, int32_t zaklepajev, int32_t zastavica) {
  if (a.ocenjevalnik == nullptr) return NI_PREDANO;
  if (!o.DodajR(o.W)) return NI_PREDANO;
  for (int32_t i = 0; i < zaklepajev; ++i)
    if (!o.DodajR(")")) return NI_PREDANO;
  memcpy(o.W, o.R, static_cast<size_t>(Dolzina(o.R, KAPACITETA_R)) + 1);
  return a.ocenjevalnik->OceniKandidata(o.W, OcenaPredaje(o.kandidat->Ocena, o.popravek), o.kandidat, 0, o.poskus,
                                        zastavica);
}

void PosebnaLema(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  PrZbirka* z = a.zbirka;
  if (z == nullptr) return;
  const int32_t lema25 = z->VrniPosebniId(25);
  const int32_t lema26 = z->VrniPosebniId(26);
  const char* W = o.W;
  char vloga = 0;
  for (int32_t i = 0; W[i] != 0;) {
    if (W[i] == '(') {
      const char marker = W[i + 1];
      if (marker == '*') {
        const int32_t d = VrniDolzinoVozlisca(W + i, 0);
        i += d > 0 ? d : 1;
        continue;
      }
      // Other markers, such as '-', keep the last digit: in "(1OSB:(-JED{5;1A}" the id 1A (26) is
      // credited to role 1.
      if (marker >= '1' && marker <= '9') vloga = marker;
      ++i;
      continue;
    }
    if (W[i] != '{') {
      ++i;
      continue;
    }
    // A description group "{entry;id,...}": its first description id.
    const char* konec = strchr(W + i, '}');
    const char* podpicje = strchr(W + i, ';');
    i = konec ? static_cast<int32_t>(konec - W) : i + 1;
    // A ';' beyond the '}' belongs to a later group, so this one has no id to test.
    if (podpicje == nullptr || (konec != nullptr && podpicje > konec)) continue;
    const uint32_t id = PreberiSestnajstisko(podpicje + 1, konec, nullptr);
    if (id == 0 || id > static_cast<uint32_t>(INT32_MAX)) continue;
    int32_t povezan = 0;
    if (z->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, nullptr, nullptr, &povezan, nullptr) < 0)
      povezan = 0;
    const int32_t primerjaj = povezan != 0 ? povezan : static_cast<int32_t>(id);
    if ((lema25 != 0 && primerjaj == lema25) || (lema26 != 0 && primerjaj == lema26)) {
      if (vloga != 0) {
        o.AtributR(0) = 'o';
        o.AtributR(1) = vloga;
      }
      return;
    }
  }
}

}  // namespace ocena_stavka
