// Codecs and digests over a megabyte: CRC-32, MD5, SHA-1, Base64 encoding
// and deflate at the crash uploader's level 9.
#include <benchmark/benchmark.h>

#include <string>

#include "base/io/base64.h"
#include "base/io/odtisnik.h"
#include "base/io/zlib_kodirnik.h"

namespace {

// Half text, half noise: roughly what a report's stack slices look like.
const std::string& Podatki() {
  static const std::string p = [] {
    std::string s(1 << 20, 0);
    uint32_t x = 1;
    for (size_t i = 0; i < s.size(); ++i) {
      x = x * 1103515245 + 12345;
      s[i] = (i / 4096) % 2 ? static_cast<char>(x >> 16) : static_cast<char>('a' + i % 23);
    }
    return s;
  }();
  return p;
}

template <class O>
void BM_Odtis(benchmark::State& stanje) {
  O o;
  for (auto _ : stanje) {
    o.Ponastavi();
    o.Dodaj(Podatki().data(), Podatki().size());
    o.Zakljuci();
    benchmark::DoNotOptimize(o.VrniOdtis());
  }
  stanje.SetBytesProcessed(stanje.iterations() * Podatki().size());
}
BENCHMARK(BM_Odtis<RCRC32>)->Name("BM_CRC32");
BENCHMARK(BM_Odtis<RMD5>)->Name("BM_MD5");
BENCHMARK(BM_Odtis<RSHA1>)->Name("BM_SHA1");

void BM_Base64Kodiraj(benchmark::State& stanje) {
  std::string izhod(Podatki().size() / 3 * 4 + 16, 0);
  for (auto _ : stanje) {
    RBase64 b;
    benchmark::DoNotOptimize(b.Kodiraj(Podatki().data(), Podatki().size(), izhod.data(), true));
  }
  stanje.SetBytesProcessed(stanje.iterations() * Podatki().size());
}
BENCHMARK(BM_Base64Kodiraj);

// Counts what comes out, as the upload's chunk writer would take it.
class RPonor : public RTokPodatkov {
 public:
  uint64_t Preberi(void*, uint64_t) override { return 0; }
  uint64_t Zapisi(const void*, uint64_t n) override {
    bajtov += n;
    return n;
  }
  T_KODA Zapri() override { return 0; }
  T_KODA Izplakni() override { return 0; }
  uint64_t bajtov = 0;
};

void BM_Deflate9(benchmark::State& stanje) {
  RPonor ponor;
  RZLibKodirnikTokaPodatkov z(9, 4096);
  for (auto _ : stanje) {
    z.NastaviTok(&ponor);
    z.Zapisi(Podatki().data(), Podatki().size());
    z.OdklopiTok();
  }
  stanje.SetBytesProcessed(stanje.iterations() * Podatki().size());
  stanje.counters["ratio"] = static_cast<double>(ponor.bajtov) / (stanje.iterations() * Podatki().size());
}
BENCHMARK(BM_Deflate9);

}  // namespace
