// Fuzz target: segments arbitrary text and checks that every token lies
// inside the segmented bytes, tokens come in text order without overlap, and
// every sentence and segment entry names stored tokens and sentences.
//
// Input: byte 0 chooses the byte limit and the sentence limit, byte 1 the
// number of predefined cuts, then four bytes per cut (offset, length); the
// rest is the text (cut at its first 0).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/rezalniki_jezikov.h"

namespace {

void Preveri(bool pogoj) {
  if (!pogoj) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static T_LTXNASTAVITVE nastavitve;
  static PrZbirka zbirka(&nastavitve, KODA_SL);
  static PrRezalnikSL rezalnik(&zbirka);
  static PrPodatkiBesedila pb;
  if (size < 2) return 0;
  const uint8_t izbira = data[0];
  const size_t rezov = data[1] % 4;
  size_t i = 2;
  std::vector<T_DoLoCeNiRaZrEz> razrezi;
  for (size_t k = 0; k < rezov && i + 4 <= size; ++k, i += 4) {
    T_DoLoCeNiRaZrEz r{};
    r.odmik = static_cast<int16_t>(data[i] | (data[i + 1] << 8));
    r.dolzina = static_cast<int16_t>(data[i + 2] | (data[i + 3] << 8));
    if (r.dolzina == 0) r.dolzina = 1;
    razrezi.push_back(r);
  }
  razrezi.push_back(T_DoLoCeNiRaZrEz{});
  const std::string besedilo(reinterpret_cast<const char*>(data + i), strnlen(reinterpret_cast<const char*>(data + i), size - i));
  const uint32_t dolzina = (izbira & 1) ? static_cast<uint32_t>(besedilo.size() / 2) : UINT32_MAX;
  const uint32_t stavkov = (izbira & 2) ? (izbira >> 4) : UINT32_MAX;
  nastavitve.posebneBesede = (izbira & 4) ? 1 : 0;
  const T_KODA koda =
      rezalnik.Razrezi(&pb, besedilo.c_str(), dolzina, stavkov, 0, (izbira & 8) ? razrezi.data() : nullptr);
  Preveri(koda == 0);

  const int64_t konec = dolzina == UINT32_MAX ? static_cast<int64_t>(besedilo.size())
                                               : static_cast<int64_t>(std::min<size_t>(dolzina, besedilo.size()));
  int64_t prej = 0;
  for (int32_t b = 0; b < pb.steviloBesed; ++b) {
    Preveri(pb.dolzinaBesede[b] > 0);
    Preveri(pb.zacetekBesede[b] >= prej);
    prej = static_cast<int64_t>(pb.zacetekBesede[b]) + pb.dolzinaBesede[b];
    Preveri(prej <= konec);
  }
  for (int32_t s = 0; s < pb.steviloStavkov; ++s) {
    Preveri(pb.steviloBesedStavka[s] > 0);
    Preveri(pb.prvaBesedaStavka[s] >= 0 && pb.prvaBesedaStavka[s] + pb.steviloBesedStavka[s] <= pb.steviloBesed);
  }
  for (int32_t o = 0; o < pb.steviloOdstavkov; ++o)
    Preveri(pb.prviStavekOdstavka[o] >= 0 && pb.prviStavekOdstavka[o] < pb.steviloStavkov);
  if (stavkov != UINT32_MAX) Preveri(pb.steviloStavkov <= static_cast<int32_t>(stavkov));
  return 0;
}
