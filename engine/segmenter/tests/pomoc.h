// Test helpers: segment a text with the Slovenian segmenter and render the
// result as text ("token" with its kind and class when not ordinary,
// sentences as "[...]" with their segment flags).
#pragma once

#include <cstdint>
#include <string>

#include "engine/interface/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/rezalniki_jezikov.h"

struct Rezanje {
  T_LTXNASTAVITVE nastavitve;
  PrZbirka zbirka{&nastavitve, KODA_SL};
  PrRezalnikSL rezalnik{&zbirka};
  PrPodatkiBesedila pb;

  T_KODA Razrezi(const std::string& t, uint32_t najvecStavkov = UINT32_MAX, const T_DoLoCeNiRaZrEz* r = nullptr) {
    besedilo = t;
    return rezalnik.Razrezi(&pb, besedilo.c_str(), UINT32_MAX, najvecStavkov, 0, r);
  }

  std::string Zeton(int32_t i) const {
    std::string z = besedilo.substr(static_cast<size_t>(pb.zacetekBesede[i]), static_cast<size_t>(pb.dolzinaBesede[i]));
    if (pb.vrstaZetona[i] != 0) z += "#" + std::to_string(pb.vrstaZetona[i]);
    if (pb.vrstaBesede[i] == BESEDA_PIKA) z += "~";  // a point that ends no sentence
    return z;
  }

  // Tokens separated by "|".
  std::string Zetoni() const {
    std::string r;
    for (int32_t i = 0; i < pb.steviloBesed; ++i) r += (i ? "|" : "") + Zeton(i);
    return r;
  }

  // Sentences: "[tok|tok]flags" one after another.
  std::string Stavki() const {
    std::string r;
    for (int32_t s = 0; s < pb.steviloStavkov; ++s) {
      r += "[";
      for (int32_t i = 0; i < pb.steviloBesedStavka[s]; ++i)
        r += (i ? "|" : "") + Zeton(pb.prvaBesedaStavka[s] + i);
      r += "]";
      for (int32_t o = 0; o < pb.steviloOdstavkov; ++o)
        if (pb.prviStavekOdstavka[o] == s && pb.zastaviceOdstavka[o] != 0) r += std::to_string(pb.zastaviceOdstavka[o]);
    }
    return r;
  }

  std::string besedilo;
};
