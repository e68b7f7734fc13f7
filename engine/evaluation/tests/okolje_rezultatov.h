// The fixture of the result and label tests: a hand-built lexicon, an analyser over one
// sentence, and the evaluator over it; clause labels written compactly.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace testna {

inline std::vector<Zeton> PrivzetiZetoni() {
  return {B("Ana"), B("je"), B("rekla"), L(","), B("da"), B("pride"), L(".")};
}

// A clause label: marker and kind ("-STA", "=STC", ...), attribute letters
// from position 5 (padded with '-' to 16) and the children after ':'.
inline std::string Oznaka(const std::string& vrsta, std::string crke, const std::string& otroci = "") {
  crke.resize(16, '-');
  return "(" + vrsta + crke + ":" + otroci + ")";
}

// An analyser over one sentence, by default "Ana je rekla , da pride ."
// (positions 0 to 6), as one clause, and its evaluator.
struct Okolje {
  explicit Okolje(int32_t jezik = KODA_SL, const std::vector<testna::Zeton>& zetoni = PrivzetiZetoni())
      : z(jezik), a(&z) {
    for (const testna::Zeton& t : zetoni) besedilo += (besedilo.empty() ? "" : " ") + t.besedilo;
    vhod = testna::Zgradi(z, besedilo, {{zetoni}});
    const int32_t n = static_cast<int32_t>(zetoni.size());
    a.besedilo = besedilo.c_str();
    a.vhod = vhod.get();
    a.prvaBeseda = 0;
    a.steviloBesed = n;
    a.stavki[0] = T_STAVEK_POVEDI{0, n, 0, 0, 0, 0, 0, 0, 0, 0};
    a.steviloStavkov = 1;
    a.poved.Zacetek = 0;
    a.poved.Konec = n;
    EXPECT_TRUE(a.rezultati.Zagotovi());
    EXPECT_TRUE(a.vozlisca.Zagotovi());
    o = std::make_unique<PrAnalizaOcenjevalnik>(&a);
  }

  // The scratch entry, cleared, over words [zacetek, konec).
  T_REZULTAT_ANALIZE& Pripravi(int32_t zacetek = 0, int32_t konec = 7) {
    T_REZULTAT_ANALIZE& e = a.rezultati[a.steviloRezultatov];
    memset(&e, 0, sizeof e);
    e.Zacetek = zacetek;
    e.Konec = konec;
    for (int32_t i = 0; i < meje::POLOZAJEV; ++i) e.Vozlisca[i] = e.Polozaji[i] = -1;
    return e;
  }
  // Stores `niz` with the label flag set: the label adds only -1000 for a
  // "=" marker and nothing for its letters, so the score shows the rest.
  int32_t Shrani(const std::string& niz, int64_t ocena, const T_STANJE_ANALIZE* k = nullptr, int32_t zacetek = 0,
                 int32_t konec = 7) {
    Pripravi(zacetek, konec);
    return o->ShraniRezultat(niz.c_str(), ocena, k, 1);
  }

  testna::Zbirka z;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrAnaliza1 a;
  std::unique_ptr<PrAnalizaOcenjevalnik> o;
};

}  // namespace testna
