// Test helpers: segment a text with the Slovenian segmenter and render the
// result as text ("token" with its kind and class when not ordinary,
// sentences as "[...]" with their segment flags).
#pragma once

#include <cstdint>
#include <string>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/zbirka.h"
#include "base/core/entitete.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "platform/codepage.h"
#include "tests/support/besedilo_utf8.h"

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

  // UTF-8 text to entity text and back.
  static std::string VUtf8(const std::string& entitete) {
    std::u16string w(entitete.size() + 1, u'\0');
    w.resize(PretvoriAvUZEntitetami(w.data(), w.size(), entitete.data(), entitete.size(), 0));
    std::string u(w.size() * 3 + 1, '\0');
    u.resize(static_cast<size_t>(plat::WideCharToMultiByte(plat::CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                                                           u.data(), static_cast<int>(u.size()), nullptr, nullptr)));
    return u;
  }

  // The sentences of a UTF-8 paragraph, one line each, tokens in UTF-8
  // separated by " | ".
  std::string StavkiUtf8(const std::string& utf8) {
    Razrezi(Utf8VEntitete(utf8));
    std::string r;
    for (int32_t s = 0; s < pb.steviloStavkov; ++s) {
      for (int32_t i = 0; i < pb.steviloBesedStavka[s]; ++i) {
        const int32_t b = pb.prvaBesedaStavka[s] + i;
        r += (i ? " | " : "") + VUtf8(besedilo.substr(static_cast<size_t>(pb.zacetekBesede[b]),
                                                       static_cast<size_t>(pb.dolzinaBesede[b])));
      }
      r += "\n";
    }
    return r;
  }

  std::string besedilo;
};
