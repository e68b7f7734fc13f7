// Fuzz target: segments and tags arbitrary text over a made-up lexicon (a
// word's first letter chooses its readings, so prefix splits, negated verbs,
// similar words and the form rules all find something) and checks that every
// token's readings lie inside the reading array, no two tokens share a
// reading, and every reading covers at least one token.
//
// Input: byte 0 chooses the options (similar-word level, '#' words, reading
// capacity); the rest is the text (cut at its first 0).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"

namespace {

void Preveri(bool pogoj) {
  if (!pogoj) std::abort();
}

class IzmisljenaZbirka : public PrZbirka {
 public:
  explicit IzmisljenaZbirka(T_LTXNASTAVITVE* n) : PrZbirka(n, KODA_SL) { stanje = 0; }
  int32_t VrniIdOznake(const char* t) override {
    for (size_t i = 0; i < oznake.size(); ++i)
      if (oznake[i] == t) return int32_t(i);
    oznake.emplace_back(t, strnlen(t, 19));
    return int32_t(oznake.size() - 1);
  }
  const char* VrniOznako(uint32_t id) override { return id < oznake.size() ? oznake[id].c_str() : ""; }
  int32_t NajdiBesedo(const char* w, TOznakaBesede* o, uint64_t kap, int32_t, int32_t) override {
    static const char* const kOznake[] = {"Rmn", "Dpet", "Gvpstm", "Ppnmein", "Sozei", "Zop-er",
                                          "Somei-------------k"};
    const size_t n = std::strlen(w);
    if (n == 0 || kap == 0 || (w[0] < 'a' || w[0] > 'h') || n % 3 == 0) return 0;
    const int32_t k = 1 + int32_t(n % 2);
    int32_t i = 0;
    for (; i < k && uint64_t(i) < kap; ++i) {
      o[i] = TOznakaBesede{};
      o[i].idGesla = int32_t(n) + i;
      o[i].idOznake = uint32_t(VrniIdOznake(kOznake[(w[0] - 'a' + i) % 7]));
      o[i].steviloBesed = 1;
    }
    return i;
  }
  std::vector<std::string> oznake{""};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static T_LTXNASTAVITVE nastavitve;
  static IzmisljenaZbirka zbirka(&nastavitve);
  static PrRezalnikSL rezalnik(&zbirka);
  static PrOznacevalnikSL oznacevalnik(&zbirka);
  if (size < 1 || size > 4096) return 0;
  const uint8_t izbira = data[0];
  nastavitve.stopnjeUgibanja[0] = (izbira & 3);
  nastavitve.stopnjeUgibanja[1] = (izbira >> 2) & 1;
  nastavitve.posebneBesede = (izbira >> 3) & 1;
  nastavitve.moznostOznacevalnika = (izbira >> 4) & 1;  // similar-word mode 1 or 0
  PrPodatkiBesedila pb;
  const int32_t oznak = (izbira & 0x80) ? 30 : PrPodatkiBesedila::PRIVZETO_OZNAK;
  if (pb.Vzpostavi(10, 10, 100, oznak, 1000) != 0) return 0;
  const std::string besedilo(reinterpret_cast<const char*>(data + 1), strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
  if (rezalnik.Razrezi(&pb, besedilo.c_str(), UINT32_MAX, UINT32_MAX, 0, nullptr) != 0) return 0;
  Preveri(oznacevalnik.Oznaci(&pb, besedilo.c_str(), nullptr) == 0);

  Preveri(pb.steviloOznak >= 0 && pb.steviloOznak <= pb.kapacitetaOznak);
  std::vector<uint8_t> uporabljeno(size_t(pb.steviloOznak), 0);
  for (int32_t b = 0; b < pb.steviloBesed; ++b) {
    Preveri(pb.zacetekBesede[b] >= 0 && int64_t(pb.zacetekBesede[b]) + pb.dolzinaBesede[b] <= int64_t(besedilo.size()));
    Preveri(pb.prvaOznakaBesede[b] >= 0 && pb.steviloOznakBesede[b] >= 0);
    Preveri(pb.prvaOznakaBesede[b] + pb.steviloOznakBesede[b] <= pb.steviloOznak);
    for (int32_t k = 0; k < pb.steviloOznakBesede[b]; ++k) {
      Preveri(uporabljeno[size_t(pb.prvaOznakaBesede[b] + k)]++ == 0);
      Preveri(pb.oznake[pb.prvaOznakaBesede[b] + k].steviloBesed >= 1);
    }
  }
  return 0;
}
