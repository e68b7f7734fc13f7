// Text hot paths of a check request: building strings, formatting answers,
// UTF-8 in and out, and the engine's entity text in both directions.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <string>

#include "base/core/entitete.h"
#include "base/core/niz_format.h"
#include "base/core/pretvorba.h"
#include "platform/codepage.h"
#include "tools/bench/merila.h"
#include "tools/bench/odstavek.h"

namespace {

// A Slovenian paragraph of about 5,000 characters (the size of one chunk).
std::u16string Odstavek() { return SlovenskiOdstavek(5000); }

// The string starts empty in each pass, so the growth of its buffer and its release are timed
// along with the 5,000 appends.
void BM_DodajZnak(benchmark::State& stanje) {
  for (auto _ : stanje) {
    RNizA s;
    for (int i = 0; i < 5000; ++i) s.DodajZnak('a');
    benchmark::DoNotOptimize(s.podatki);
  }
  // Counts characters, not passes: one pass is 5,000 items.
  stanje.SetItemsProcessed(stanje.iterations() * 5000);
}
BENCHMARK(BM_DodajZnak);

// The yardstick for BM_DodajZnak. Loop length and item count have to stay equal in both, or their
// rates no longer compare.
void BM_StdStringPushBack(benchmark::State& stanje) {
  for (auto _ : stanje) {
    std::string s;
    for (int i = 0; i < 5000; ++i) s.push_back('a');
    benchmark::DoNotOptimize(s.data());
  }
  stanje.SetItemsProcessed(stanje.iterations() * 5000);
}
BENCHMARK(BM_StdStringPushBack);
// The strings repeat the names that BENCHMARK takes from the functions. The compiler does not
// check them, so renaming a function means changing them here too.
const PrijavaPara kDodajZnak("BM_DodajZnak", "BM_StdStringPushBack");

// Words of a paragraph appended with their lengths, as the answer builders do.
const char* const kBesede[] = {"V\xE8" "eraj ", "sva ", "se ", "s ", "\x9Aofer\x9E" "em ", "pogovarjala ",
                               "o ", "\xE8udnih ", "\x9Eivalih, ", "ki ", "\x9Eivijo ", "ob ", "reki. "};

void BM_DodajN(benchmark::State& stanje) {
  for (auto _ : stanje) {
    RNizA s;
    for (int i = 0; i < 500; ++i) {
      // 13 is the number of entries in kBesede; a larger divisor would read past its end. 500
      // appends make 38 full rounds and then the first 6 words again.
      const char* beseda = kBesede[i % 13];
      // The length is measured inside the loop, and BM_StdStringAppend does the same, so both
      // timings carry that cost equally.
      s.DodajN(beseda, std::char_traits<char>::length(beseda));
    }
    benchmark::DoNotOptimize(s.podatki);
  }
  stanje.SetItemsProcessed(stanje.iterations() * 500);
}
BENCHMARK(BM_DodajN);

void BM_StdStringAppend(benchmark::State& stanje) {
  for (auto _ : stanje) {
    std::string s;
    for (int i = 0; i < 500; ++i) {
      const char* beseda = kBesede[i % 13];
      s.append(beseda, std::char_traits<char>::length(beseda));
    }
    benchmark::DoNotOptimize(s.data());
  }
  stanje.SetItemsProcessed(stanje.iterations() * 500);
}
BENCHMARK(BM_StdStringAppend);
const PrijavaPara kDodajN("BM_DodajN", "BM_StdStringAppend");

void BM_FormatirajNizA(benchmark::State& stanje) {
  for (auto _ : stanje) {
    RNizA s;
    // The offset runs from 1234 to 1333. Starting from uint64_t{1234} makes the sum 64 bits wide,
    // as %I64u needs; a plain int would not match the format.
    for (int i = 0; i < 100; ++i)
      FormatirajNizA(s, "{\"offset\":%I64u,\"length\":%d,\"message\":\"%hs\"},", nullptr,
                     uint64_t{1234} + i, 7, "Neznana napaka");
    benchmark::DoNotOptimize(s.podatki);
  }
  stanje.SetItemsProcessed(stanje.iterations() * 100);
}
BENCHMARK(BM_FormatirajNizA);

// Each pass receives a new RNizA, so creating and releasing the result is timed with the
// conversion. BM_Utf8VenVMedpomnilnik writes into a buffer made beforehand instead.
void BM_Utf8Ven(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  for (auto _ : stanje) {
    RNizA utf8 = PretvoriVUTF8(besedilo.data(), besedilo.size());
    benchmark::DoNotOptimize(utf8.podatki);
  }
  // The rate is in bytes of UTF-16 input, two per unit, not in bytes of UTF-8 written: 5,000 units
  // count as 10,000 bytes.
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_Utf8Ven);

void BM_Utf8Noter(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  const RNizA utf8 = PretvoriVUTF8(besedilo.data(), besedilo.size());
  // The UTF-8 was made from besedilo, so converting it back needs no more units than besedilo has;
  // one is spare.
  std::u16string izhod(besedilo.size() + 1, u'\0');
  for (auto _ : stanje) {
    const int n = plat::MultiByteToWideChar(65001, 0, utf8.podatki, static_cast<int>(utf8.dolzina),
                                            izhod.data(), static_cast<int>(izhod.size()));
    benchmark::DoNotOptimize(n);
  }
  // Here the input is the UTF-8 text, so its length gives the byte count.
  stanje.SetBytesProcessed(stanje.iterations() * utf8.dolzina);
}
BENCHMARK(BM_Utf8Noter);

// UTF-16 to UTF-8 into a buffer large enough: the conversion alone, and a
// size query followed by the conversion.
void BM_Utf8VenVMedpomnilnik(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  // One UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair takes 4 for its two
  // units, so three times the size is enough for any text.
  std::string izhod(besedilo.size() * 3, '\0');
  for (auto _ : stanje) {
    const int n = plat::WideCharToMultiByte(65001, 0, besedilo.data(), static_cast<int>(besedilo.size()),
                                            izhod.data(), static_cast<int>(izhod.size()), nullptr, nullptr);
    benchmark::DoNotOptimize(n);
  }
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_Utf8VenVMedpomnilnik);

void BM_Utf8VenZVelikostjo(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  std::string izhod(besedilo.size() * 3, '\0');
  for (auto _ : stanje) {
    // An output size of 0 asks only for the number of bytes needed. The second call then gets
    // exactly that number as its limit, so the text is gone through twice per pass.
    const int velikost = plat::WideCharToMultiByte(65001, 0, besedilo.data(), static_cast<int>(besedilo.size()),
                                                   nullptr, 0, nullptr, nullptr);
    const int n = plat::WideCharToMultiByte(65001, 0, besedilo.data(), static_cast<int>(besedilo.size()),
                                            izhod.data(), velikost, nullptr, nullptr);
    benchmark::DoNotOptimize(n);
  }
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_Utf8VenZVelikostjo);

// glibc iconv over the same text, the descriptor opened once.
size_t Iconv(iconv_t cd, const char* vhod, size_t bajtov, char* izhod, size_t prostor) {
  // iconv moves the pointers and lowers the counts it is given, so it works on local copies and
  // the parameters passed by value. The cast is there because its signature takes a non-const
  // input pointer.
  char* in = const_cast<char*>(vhod);
  char* out = izhod;
  // A call without input puts the descriptor back into its initial state, so one descriptor can
  // serve every pass.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  iconv(cd, &in, &bajtov, &out, &prostor);
  return static_cast<size_t>(out - izhod);
}

void BM_IconvVUtf8(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  std::string izhod(besedilo.size() * 3, '\0');
  // iconv_open takes the target encoding first. Naming the byte order in UTF-16LE keeps a byte
  // order mark out of the matter and fits char16_t in memory on a little-endian machine.
  iconv_t cd = iconv_open("UTF-8", "UTF-16LE");
  for (auto _ : stanje) {
    // iconv counts in bytes, hence the units times 2.
    const size_t n = Iconv(cd, reinterpret_cast<const char*>(besedilo.data()), besedilo.size() * 2,
                           izhod.data(), izhod.size());
    benchmark::DoNotOptimize(n);
  }
  iconv_close(cd);
  stanje.SetBytesProcessed(stanje.iterations() * besedilo.size() * 2);
}
BENCHMARK(BM_IconvVUtf8);

void BM_IconvIzUtf8(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  const RNizA utf8 = PretvoriVUTF8(besedilo.data(), besedilo.size());
  std::u16string izhod(besedilo.size() + 1, u'\0');
  iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
  for (auto _ : stanje) {
    // The room is in bytes as well, while izhod is sized in char16_t units.
    const size_t n = Iconv(cd, utf8.podatki, utf8.dolzina, reinterpret_cast<char*>(izhod.data()),
                           izhod.size() * 2);
    benchmark::DoNotOptimize(n);
  }
  iconv_close(cd);
  stanje.SetBytesProcessed(stanje.iterations() * utf8.dolzina);
}
BENCHMARK(BM_IconvIzUtf8);

// iconv is set against the variant with a ready buffer, since it allocates no result either.
const PrijavaPara kUtf8Ven("BM_Utf8VenVMedpomnilnik", "BM_IconvVUtf8");
const PrijavaPara kUtf8Noter("BM_Utf8Noter", "BM_IconvIzUtf8");
// Both sides are the platform's own conversion here, so the pair shows what the extra size query
// costs.
const PrijavaPara kUtf8Velikost("BM_Utf8VenZVelikostjo", "BM_Utf8VenVMedpomnilnik");

void BM_EntitetnoBesedilo(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  for (auto _ : stanje) {
    RNizA entitete;
    DodajZEntitetami(entitete, besedilo.data(), besedilo.size(), 0);
    benchmark::DoNotOptimize(entitete.podatki);
  }
  // Items are UTF-16 units of the plain text, not bytes of the longer entity text.
  // BM_IzEntitetnegaBesedila counts the same way, so the two directions can be compared.
  stanje.SetItemsProcessed(stanje.iterations() * besedilo.size());
}
BENCHMARK(BM_EntitetnoBesedilo);

void BM_IzEntitetnegaBesedila(benchmark::State& stanje) {
  const std::u16string besedilo = Odstavek();
  // The entity text is built once before the loop, so only the way back is timed.
  RNizA entitete;
  DodajZEntitetami(entitete, besedilo.data(), besedilo.size(), 0);
  std::u16string izhod(besedilo.size() + 1, u'\0');
  for (auto _ : stanje) {
    const uint64_t n = PretvoriAvUZEntitetami(izhod.data(), izhod.size(), entitete.podatki,
                                              entitete.dolzina, 0);
    benchmark::DoNotOptimize(n);
  }
  stanje.SetItemsProcessed(stanje.iterations() * besedilo.size());
}
BENCHMARK(BM_IzEntitetnegaBesedila);

}  // namespace
