// The Slovenian checker over a data folder, set up as the web service sets
// up a request's checker (mode 1, the service's default rule switches), for
// the corpus tools: checkcorpus and commarecall.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/interface/ltx.h"
#include "service/izbira_preverjanja.h"
#include "tests/support/besedilo_utf8.h"

class RPreverjalnikServisa {
 public:
  RPreverjalnikServisa() { rezultati.Vzpostavi(); }
  ~RPreverjalnikServisa() {
    rezultati.Sprosti();
    if (pravopisnik_) LTXSprostiModul(pravopisnik_);
    if (vzpostavljen_) LTXZakljuci();
  }
  RPreverjalnikServisa(const RPreverjalnikServisa&) = delete;
  RPreverjalnikServisa& operator=(const RPreverjalnikServisa&) = delete;

  // Opens the engine and the checker; false with a message on stderr.
  // casPovediMs: one sentence's parse time (0: the service's own);
  // vrstaAnalize: the analysis type (negative: the engine's own).
  bool Odpri(std::string mapa, uint32_t casPovediMs = 0, int32_t vrstaAnalize = -1) {
    // The folder is a prefix of the file name: it ends with a slash.
    if (mapa.empty() || mapa.back() != '/') mapa += '/';
    const std::u16string m = Utf8VU16(mapa);
    if (LTXVzpostavi(nullptr, m.c_str(), nullptr, nullptr, 1) < 0) {
      std::fprintf(stderr, "cannot set up the engine\n");
      return false;
    }
    vzpostavljen_ = true;
    if (LTXOdpriPravopisnik(&pravopisnik_, &JEZIKOVNIPAR_SLSL) < 0 || !pravopisnik_) {
      std::fprintf(stderr, "cannot open a checker over the lexicon in %s\n", mapa.c_str());
      pravopisnik_ = nullptr;
      return false;
    }
    LTXNastaviNacin(pravopisnik_, 1);
    // A time of one sentence's parse far above what any sentence takes makes
    // the figures those of the grammar alone, the same on a slow machine as
    // on a fast one (the parse's own step bounds still hold).
    if (casPovediMs != 0) LTXNastaviMejeObjekta(pravopisnik_, 20000, 0, 0, casPovediMs);
    if (vrstaAnalize >= 0) LTXNastaviVrstoAnalize(pravopisnik_, vrstaAnalize);
    uint8_t stikala[STEVILO_VRST_NAPAK];
    NastaviStikala(stikala, false, nullptr, 0, nullptr, 0);
    LTXNastaviIzkljucenaPravila(pravopisnik_, stikala, STEVILO_VRST_NAPAK);
    return true;
  }

  // Checks one paragraph into `rezultati`, the context reset first as for a
  // new request.
  T_KODA Preveri(const std::u16string& t) {
    T_LTXODSTAVEK odstavek;
    odstavek.besedilo = t.c_str();
    odstavek.konec = t.size();
    rezultati.Pocisti();
    LTXPonastaviKontekst(pravopisnik_);
    return LTXPreveriOdstavek(pravopisnik_, &rezultati, &odstavek);
  }

  // The words of the last check (punctuation and signs not counted).
  uint64_t Besed() const {
    uint64_t n = 0;
    for (uint64_t b = 0; b < rezultati.steviloBesed; ++b)
      if (!(rezultati.besede[b].zastavice & BESEDA_ZNAK)) ++n;
    return n;
  }

  RLTXPravopisnik* Pravopisnik() const { return pravopisnik_; }

  T_LTXREZULTATI rezultati;

 private:
  RLTXPravopisnik* pravopisnik_ = nullptr;
  bool vzpostavljen_ = false;
};
