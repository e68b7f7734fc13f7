// The real Slovenian lexicon for the tests that read it: the folder that
// TAVRIN_SL_LEXICON names (ctest sets it for the tests of the fixture
// "sl_lexicon"), its shared data loaded for one test suite. A suite calls
// Nalozi from SetUpTestSuite and Sprosti from TearDownTestSuite; its tests
// skip when the variable is not set.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/lexicon/zbirke_parov.h"

namespace testna {

// The lexicon settings of the web service's checker: the similar-word
// levels of its checking mode and the option word of the checker level.
inline void NastaviKotServis(T_LTXNASTAVITVE& n) {
  n.stopnjeUgibanja[0] = 2;
  n.stopnjeUgibanja[2] = 2;
  n.zastavice = 3;
}

class RealniLeksikon {
 public:
  // Loads the shared data with settings that `prilagodi` may change first;
  // nothing when the variable is not set.
  void Nalozi(const std::function<void(T_LTXNASTAVITVE&)>& prilagodi = {}) {
    const char* mapa = std::getenv("TAVRIN_SL_LEXICON");
    if (mapa == nullptr || *mapa == 0) return;
    mapa_ = mapa;
    if (mapa_.back() != '/') mapa_ += '/';
    pot_.assign(mapa_.begin(), mapa_.end());
    nastavitve_ = std::make_unique<T_LTXNASTAVITVE>();
    nastavitve_->potZbirke = pot_.c_str();
    nastavitve_->slovarVPomnilniku = 1;
    if (prilagodi) prilagodi(*nastavitve_);
    nalozeno_ = PrZbirka2SLSL::PridobiSkupnePodatke(*nastavitve_) == 0;
  }
  void Sprosti() {
    if (nalozeno_) PrZbirka2SLSL::SprostiSkupnePodatke();
    nalozeno_ = false;
    nastavitve_.reset();
  }

  bool Nastavljen() const { return nastavitve_ != nullptr; }
  bool Nalozen() const { return nalozeno_; }
  T_LTXNASTAVITVE* Nastavitve() const { return nastavitve_.get(); }
  // The folder, with a final '/'.
  const std::string& Mapa() const { return mapa_; }

 private:
  std::string mapa_;
  std::u16string pot_;
  std::unique_ptr<T_LTXNASTAVITVE> nastavitve_;
  bool nalozeno_ = false;
};

}  // namespace testna
