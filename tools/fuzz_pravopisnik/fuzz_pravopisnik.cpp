// The rule checker over arbitrary text: the input is the chunk text; tokens
// are cut at blanks and punctuation, sentences end at '.', '!' and '?', and
// every word gets readings from a fixed tag set picked by its bytes, so the
// families meet prepositions, numerals, dates, units, names and marked
// forms in any order and at every edge of the chunk.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

const char* const kOznake[] = {"Somei",  "Sozer",   "Simei",  "Smmei",   "Sq",     "Kg---a", "Kv--ir", "Kv---a",
                               "Od",     "D--m-z",  "D--r-s", "D--d-k",  "D--t-h", "Vd---d", "V-v",    "V-d",
                               "Zz--------s", "Gvp--m", "Ggd--e", "Gg",  "Ppnmeit-n", "Lc---v", "R",   "Zo---t--n-s",
                               "Somei-------------n", "Ggvd--------------x", "Gg----------------k",
                               "Vd----------------v", "Somei-------------y", "Somei-------------Q"};
constexpr size_t kStOznak = sizeof(kOznake) / sizeof(kOznake[0]);

bool Locilo(char c) { return c != 0 && std::strchr(".,:;!?()%\"", c) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4000) return 0;
  std::string besedilo(reinterpret_cast<const char*>(data), size);
  besedilo = besedilo.c_str();  // the chunk text ends at its first NUL
  TestnaZbirka zbirka;
  for (int32_t g = 1; g < 40; ++g) zbirka.Vzorec(std::string(PosebniVzorci[g % STEVILO_POSEBNIH_VZORCEV]), g);
  zbirka.Oblika(3, "Somei", "beseda");

  std::vector<std::vector<TestniZeton>> povedi(1);
  for (size_t i = 0; i < besedilo.size();) {
    if (besedilo[i] == ' ' || besedilo[i] == '\n') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    if (!Locilo(besedilo[i]))
      while (j < besedilo.size() && besedilo[j] != ' ' && besedilo[j] != '\n' && !Locilo(besedilo[j])) ++j;
    TestniZeton z{besedilo.substr(i, j - i), {}, Locilo(besedilo[i])};
    if (!z.locilo) {
      const uint8_t h = static_cast<uint8_t>(besedilo[i]) ^ static_cast<uint8_t>(j - i);
      for (int32_t k = 0; k <= h % 3; ++k) z.branja.push_back({(h + k) % 40, kOznake[(h * 7 + k) % kStOznak]});
    }
    povedi.back().push_back(z);
    if (std::strchr(".!?", besedilo[i])) povedi.emplace_back();
    i = j;
  }
  if (povedi.back().empty()) povedi.pop_back();
  if (povedi.empty() || povedi.size() >= 90) return 0;
  auto analiza = Zgradi(zbirka, besedilo, povedi);
  if (!analiza) return 0;
  // Some readings cover more tokens than follow them.
  for (int32_t r = 0; r < analiza->steviloOznak; ++r)
    if (analiza->oznake[r].idGesla % 5 == 0) analiza->oznake[r].steviloBesed = 1 + analiza->oznake[r].idGesla % 4;
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get());
  return 0;
}
