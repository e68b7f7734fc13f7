/*
 * Compresses into a test stream and unpacks the result with a helper that also tells whether the
 * compressed stream was complete. The main rule checked is when the stream gets finished:
 * detaching or closing does it, while flushing or reading through the encoder does not. Other
 * tests limit the target, to show that lost compressed bytes end up in the status.
 */
#include "base/io/zlib_kodirnik.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "base/io/tests/preskusni_tok.h"
#include "base/io/tests/razpakiraj.h"

namespace {

// About one byte in seven is pseudo-random and the rest cycle through "abcde", so the data shrinks
// but still fills small output buffers many times. The fixed seed makes each run the same.
std::string Vzorec(size_t n) {
  std::string s(n, 0);
  uint32_t x = 12345;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245 + 12345;
    s[i] = static_cast<char>((x >> 16) % 7 == 0 ? x >> 8 : 'a' + i % 5);
  }
  return s;
}

TEST(RZLibKodirnik, EmptyInputStillMakesACompleteStream) {
  RPreskusniTok cilj;
  RZLibKodirnikTokaPodatkov z(9, 4096, &cilj);
  EXPECT_EQ(z.Zapisi("x", 0), 0u);
  EXPECT_EQ(z.OdklopiTok(), &cilj);
  EXPECT_EQ(z.stanje, 0);
  bool koncano = false;
  EXPECT_EQ(Razpakiraj(cilj.zapisano, &koncano), "");
  EXPECT_TRUE(koncano);
  EXPECT_EQ(cilj.zapisano.substr(cilj.zapisano.size() - 4), std::string("\0\0\0\1", 4));  // Adler-32 of nothing
}

TEST(RZLibKodirnik, LargeWritesRoundTripInBufferSizedPieces) {
  const std::string vir = Vzorec(300000);
  RPreskusniTok cilj;
  RZLibKodirnikTokaPodatkov z(9, 512, &cilj);
  EXPECT_EQ(z.Zapisi(vir.data(), 100000), 100000u);
  EXPECT_EQ(z.Zapisi(vir.data() + 100000, 200000), 200000u);
  EXPECT_EQ(z.Zapri(), 0);
  EXPECT_EQ(cilj.zaprt, 1);
  EXPECT_GT(cilj.zapisi.size(), 2u);
  // No piece handed to the target may exceed the 512-byte buffer, however large the caller's write
  // was.
  for (uint64_t k : cilj.zapisi) EXPECT_LE(k, 512u);
  bool koncano = false;
  EXPECT_EQ(Razpakiraj(cilj.zapisano, &koncano), vir);
  EXPECT_TRUE(koncano);
}

TEST(RZLibKodirnik, FlushMakesEverythingSoFarDecodable) {
  RPreskusniTok cilj;
  RZLibKodirnikTokaPodatkov z(6, 4096, &cilj);
  z.Zapisi("hello, ", 7);
  EXPECT_EQ(z.Izplakni(), 0);
  EXPECT_EQ(cilj.izplaknjen, 1);
  // Set to the opposite of the expected result, so the check below shows that the helper really
  // stored it.
  bool koncano = true;
  EXPECT_EQ(Razpakiraj(cilj.zapisano, &koncano), "hello, ");
  EXPECT_FALSE(koncano);
  z.Zapisi("world", 5);
  z.OdklopiTok();
  EXPECT_EQ(Razpakiraj(cilj.zapisano, &koncano), "hello, world");
  EXPECT_TRUE(koncano);
}

TEST(RZLibKodirnik, AfterDetachingTheNextStreamIsIndependent) {
  RPreskusniTok prvi, drugi;
  // One encoder serves two targets in turn. Each detach finishes a stream, and the second must
  // unpack without any data from the first.
  RZLibKodirnikTokaPodatkov z(9, 4096);
  z.NastaviTok(&prvi);
  z.Zapisi("first", 5);
  z.OdklopiTok();
  z.NastaviTok(&drugi);
  z.Zapisi("second", 6);
  z.OdklopiTok();
  EXPECT_EQ(Razpakiraj(prvi.zapisano), "first");
  EXPECT_EQ(Razpakiraj(drugi.zapisano), "second");
}

TEST(RZLibKodirnik, FailuresShowInTheStatus) {
  const std::string vir = Vzorec(100000);
  RPreskusniTok cilj;
  cilj.pisanjeNapakaPri = 1000;
  RZLibKodirnikTokaPodatkov z(9, 256, &cilj);
  EXPECT_LT(z.Zapisi(vir.data(), vir.size()), vir.size());
  EXPECT_EQ(z.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(z.Zapri(), KODA_NAPAKAPISANJA);  // the finish fails as well, the stream is closed
  EXPECT_EQ(cilj.zaprt, 1);

  RPreskusniTok kratek;
  kratek.sprejmeNaKlic = 10;  // takes part of each piece: compressed bytes would get lost
  RZLibKodirnikTokaPodatkov delni(9, 256, &kratek);
  delni.Zapisi(vir.data(), vir.size());
  EXPECT_EQ(delni.stanje, KODA_NAPAKAPISANJA);

  RZLibKodirnikTokaPodatkov neveljaven(42, 4096, &cilj);  // no such level
  EXPECT_EQ(neveljaven.stanje, KODA_NAPACENPARAMETER);
  EXPECT_EQ(neveljaven.Zapisi("x", 1), 0u);
  EXPECT_EQ(neveljaven.stanje, KODA_NAPACENPARAMETER);

  RZLibKodirnikTokaPodatkov brez(9, 4096);
  EXPECT_EQ(brez.Zapisi("x", 1), 0u);
  EXPECT_EQ(brez.stanje, KODA_NIOBJEKTA);
  EXPECT_EQ(brez.Zapri(), KODA_NICNEDELA);
}

TEST(RZLibKodirnik, ReadingCompressesTheSourceWithoutFinishing) {
  const std::string vir = Vzorec(400000);
  RPreskusniTok izvor(vir);
  RZLibKodirnikTokaPodatkov z(1, 4096, &izvor);
  std::string stisnjeno;
  char blok[1000];
  for (;;) {
    const uint64_t k = z.Preberi(blok, sizeof blok);
    stisnjeno.append(blok, k);
    // A short read means the source has ended, since full blocks come back until then.
    if (k < sizeof blok) break;
  }
  ASSERT_FALSE(stisnjeno.empty());
  bool koncano = true;
  const std::string razpakirano = Razpakiraj(stisnjeno, &koncano);
  EXPECT_FALSE(koncano);
  EXPECT_GT(razpakirano.size(), 0u);
  // Only a prefix can be compared: the stream is not finished, so the compressor may still hold
  // back the last part of the input.
  EXPECT_EQ(razpakirano, vir.substr(0, razpakirano.size()));
  EXPECT_EQ(z.Preberi(blok, sizeof blok), 0u);
  EXPECT_EQ(z.stanje, KODA_KONECPODATKOV);
}

}  // namespace
