// The whole analysis of real Slovenian sentences, as the engine runs it:
// the segmenter, the tagger and an analyser A (PrAnalizaSL or a test's
// subclass of it) over the real lexicon, with the web service's settings.
// A test suite derives from RCelotnaAnaliza<A>, loads the lexicon once
// (NaloziLeksikon / SprostiLeksikon from its suite set-up and tear-down)
// and calls Vzpostavi from SetUp; its tests skip when TAVRIN_SL_LEXICON is
// not set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/evaluation/analiza_sl.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/podatki_sl.h"
#include "tests/support/realni_leksikon.h"

namespace testna {

inline std::string PreberiDatoteko(const std::filesystem::path& pot) {
  std::ifstream f(pot, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// data/sl/phrases.txt of the source tree.
inline std::filesystem::path SeznamVzorcev() { return PodatkiSl("phrases.txt"); }

template <class A>
class RCelotnaAnaliza {
 public:
  static void NaloziLeksikon() {
    leksikon.Nalozi(NastaviKotServis);
  }
  static void SprostiLeksikon() { leksikon.Sprosti(); }

  // The objects of one test; skips the test without a lexicon.
  void Vzpostavi() {
    if (!leksikon.Nastavljen()) GTEST_SKIP() << "TAVRIN_SL_LEXICON is not set";
    ASSERT_TRUE(leksikon.Nalozen()) << "the lexicon does not load";
    ASSERT_EQ(PreberiDatoteko(leksikon.Mapa() + "PRSLXXAN.TXT"), PreberiDatoteko(SeznamVzorcev()))
        << "the lexicon folder holds another pattern list than data/sl/phrases.txt: run tools/lexdata/import.sh";
    zbirka = std::make_unique<PrZbirka2SLSL>(leksikon.Nastavitve());
    ASSERT_EQ(zbirka->stanje, 0);
    rezalnik = std::make_unique<PrRezalnikSL>(zbirka.get());
    oznacevalnik = std::make_unique<PrOznacevalnikSL>(zbirka.get());
    analizator = std::make_unique<A>(zbirka.get());
    ASSERT_EQ(analizator->VrniStanje(), 0);
    // Every sentence is parsed to its end however loaded the machine (the
    // sanitizer build is slow): the time budget has tests of its own.
    analizator->casPovediMs = 0;
  }

  // Runs one sentence (UTF-8) through the whole analysis.
  void Analiziraj(const std::string& utf8) {
    besedilo = Utf8VEntitete(utf8);
    zetoni = std::make_unique<PrPodatkiBesedila>();
    izhod = std::make_unique<PrPodatkiBesedila>();
    ASSERT_EQ(zetoni->Vzpostavi(), 0);
    ASSERT_GE(rezalnik->Razrezi(zetoni.get(), besedilo.c_str(), static_cast<uint32_t>(besedilo.size()), UINT32_MAX, 0,
                                nullptr),
              0);
    ASSERT_GE(oznacevalnik->Oznaci(zetoni.get(), besedilo.c_str(), nullptr), 0);
    ASSERT_EQ(analizator->Analiziraj(besedilo.c_str(), zetoni.get(), izhod.get(), UINT32_MAX, 0), 0);
  }

  // Word w of the output, as entity text.
  std::string Beseda(int32_t w) const {
    return besedilo.substr(size_t(izhod->zacetekBesede[w]), size_t(izhod->dolzinaBesede[w]));
  }

  static RealniLeksikon leksikon;
  std::unique_ptr<PrZbirka2SLSL> zbirka;
  std::unique_ptr<PrRezalnikSL> rezalnik;
  std::unique_ptr<PrOznacevalnikSL> oznacevalnik;
  std::unique_ptr<A> analizator;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> zetoni, izhod;
};

template <class A>
RealniLeksikon RCelotnaAnaliza<A>::leksikon;

}  // namespace testna
