// Reading pruning: verb readings (German separable particles, verb forms
// split over two words, verb readings without valency).
#include "engine/parser/ciscenje.h"

namespace ciscenje {

namespace {

constexpr const char* kVezniki[] = {"und", "oder", "wie"};

}  // namespace

void RCiscenje::NemskiPredponi() {
  if (jezik != KODA_DE) return;
  // A particle reading (letter 2 'x') is protected by a verb with a
  // separable prefix ('u', or 'z' right after "zu") anywhere after it; all
  // such verbs lie at or before the last one, so one index tells.
  int32_t zadnjaZascitna = -1;
  for (int32_t j = 0; j < n; ++j) {
    for (int32_t r = 0, k = Branj(j); r < k; ++r) {
      if (!Zivo(j, r) || Crka(j, r, 0) != 'G') continue;
      const char c = Crka(j, r, 2);
      if (c == 'u' || (c == 'z' && Je(j - 1, "zu"))) zadnjaZascitna = j;
    }
  }
  for (int32_t w = 0; w + 1 < n; ++w) {
    for (int32_t r = 0, k = Branj(w); r < k; ++r) {
      if (!Zivo(w, r)) continue;
      const int64_t q = static_cast<int64_t>(w) + Pokritih(*B(w, r));
      const bool zascitena = q <= zadnjaZascitna;
      if (zascitena || !Ustreza(T(w, r), "G.x")) continue;
      const bool ostane = q < n && (JeEnaOd(static_cast<int32_t>(q), kVezniki) || !Beseda(static_cast<int32_t>(q)));
      if (!ostane) OdstraniBranje(w, r);
    }
  }
}

void RCiscenje::DeljeneOblike() {
  // A verb split over two words keeps its two readings only when both parts
  // are there: the particle part (letter 2 'x') after the stem part (letter
  // 10 'p') of the same entry.
  auto imaPar = [this](int32_t od, int32_t konec, int32_t geslo, bool delcek) {
    for (int32_t j = od; j < konec; ++j)
      for (int32_t r = 0, k = Branj(j); r < k; ++r)
        if (Zivo(j, r) && B(j, r)->idGesla == geslo && Crka(j, r, 0) == 'G' &&
            (delcek ? Crka(j, r, 2) == 'x' : Crka(j, r, 10) == 'p'))
          return true;
    return false;
  };
  for (int32_t w = 0; w < n; ++w) {
    for (int32_t r = 0, k = Branj(w); r < k; ++r) {
      if (!Zivo(w, r) || Crka(w, r, 0) != 'G') continue;
      const int32_t geslo = B(w, r)->idGesla;
      if (Crka(w, r, 2) == 'x') {
        if (!imaPar(0, w, geslo, false)) OdstraniBranje(w, r);
      } else if (Crka(w, r, 10) == 'p') {
        if (!imaPar(w + 1, n, geslo, true)) OdstraniBranje(w, r);
      }
    }
  }
}

void RCiscenje::GlagoliBrezVezav() {
  if (jezik != KODA_SL && jezik != KODA_DE && jezik != KODA_EN && jezik != KODA_SQ) return;
  // Once a word has a verb reading with a description, its other verb
  // readings without one are guesses, unless a user dictionary names them.
  for (int32_t w = 0; w < n; ++w) {
    bool zOpisom = false;
    for (int32_t r = 0, k = Branj(w); r < k; ++r) {
      if (!Zivo(w, r) || Crka(w, r, 0) != 'G') continue;
      const TOznakaBesede& b = *B(w, r);
      if (!zOpisom) {
        zOpisom = b.opisi[0] != 0;
        continue;
      }
      if (b.opisi[0] != 0 || Crka(w, r, 1) == 'v') continue;
      if (zbirka->NajdiVnosGE(b.idGesla, static_cast<int32_t>(b.idOznake & MASKA_OZNAKE)) == nullptr)
        OdstraniBranje(w, r);
    }
  }
}

}  // namespace ciscenje
