// Input: one byte that picks the body's code page, one byte for the size of
// the reads, then the body. The body is split into parameters; the value of
// "text" (or the first parameter) then becomes a paragraph whose words are
// its blank-separated runs, with one error entry per later input byte pair
// (any words, any replacement kind), and the check answer is built for it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/io/tests/preskusni_tok.h"
#include "service/odgovor_json.h"
#include "service/parametri_http.h"

namespace {

class RBesedila : public RBesedilaOdgovora {
 public:
  const char16_t* ImeJezika(uint16_t, uint16_t) override { return u"jezik \"\\"; }
  const char16_t* BesediloNapake(uint32_t vrsta, int, uint16_t) override { return vrsta % 2 ? u"ime\t" : nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* podatki, size_t velikost) {
  if (velikost < 2) return 0;
  static const uint32_t kTabele[] = {65001, 1250, 1200, 932, 28591};
  const uint32_t kodnaTabela = kTabele[podatki[0] % 5];
  RPreskusniTok tok(std::string(reinterpret_cast<const char*>(podatki + 2), velikost - 2));
  tok.najvecNaKlic = podatki[1] % 16 + 1;
  RUrejenSeznamParametrovHTTP seznam;
  PreberiParametreToka(&tok, kodnaTabela, &seznam, 1 << 16);

  const T_HTTPPARAMETER* p = seznam.NajdiParameter(u"text");
  if (!p && seznam.prvi) p = &seznam.prvi->vrednost;
  if (!p) return 0;
  const RNizU& t = p->vrednost;
  std::vector<T_LTXREZBESEDA> besede;
  for (uint64_t i = 0; i < t.Dolzina();) {
    while (i < t.Dolzina() && t.Besedilo()[i] == u' ') ++i;
    const uint64_t z = i;
    while (i < t.Dolzina() && t.Besedilo()[i] != u' ') ++i;
    if (i > z) besede.push_back(T_LTXREZBESEDA{z, i, 0, 0, 0});
  }
  const std::u16string predlogi(u"\0x\"\0", 4);
  std::vector<T_LTXREZNAPAKA> napake;
  for (size_t i = 2; i + 1 < velikost && napake.size() < 64; i += 2) {
    const uint64_t a = podatki[i] % (besede.size() + 2);
    napake.push_back(T_LTXREZNAPAKA{podatki[i + 1] % 140, a, a + podatki[i + 1] % 4, 3, podatki[i] % 19,
                                    static_cast<uint64_t>(podatki[i + 1] % 5)});
  }
  const T_PREVERJANJEODGOVORA vhod{t.Besedilo(),    t.Dolzina(),      besede.data(), besede.size(),
                                   napake.data(),   napake.size(),    predlogi.data(), predlogi.size(),
                                   static_cast<uint16_t>(podatki[0]), 1060};
  RBesedila besedila;
  RNizU json;
  if (ZgradiOdgovorPreverjanja(vhod, besedila, &json) == 0) (void)json.PretvoriVUTF8();
  return 0;
}
