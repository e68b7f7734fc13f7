#include "base/io/http_vhod.h"

#include <gtest/gtest.h>

#include <string>

#include "base/io/tests/preskusni_tok.h"

// Reads fill their count from the block and refill it with what has
// arrived; what was received beyond a read stays for the next one; a read
// of a block or more bypasses the empty block; closing drops the block.
TEST(VhodHTTP, ServesFromTheBlockAndKeepsTheRest) {
  const std::string vir = "0123456789" + std::string(RVhodHTTP::VELIKOST_BLOKA * 2, 'x');
  RPreskusniTok tok(vir);
  tok.najvecNaKlic = 4;
  RVhodHTTP v;
  v.Pripni(&tok);
  char m[8];
  EXPECT_EQ(v.Preberi(m, 6), 6u) << "short arrivals are joined";
  EXPECT_EQ(std::string(m, 6), "012345");
  EXPECT_EQ(v.stanje, 0);
  EXPECT_EQ(tok.prebrano, 8u) << "two arrivals of four bytes";
  EXPECT_EQ(v.VBloku(), 2u);
  EXPECT_EQ(v.PreberiNaVoljo(m, 8), 2u) << "what is buffered, without another read";
  EXPECT_EQ(tok.prebrano, 8u);

  tok.najvecNaKlic = UINT64_MAX;
  std::string velik(RVhodHTTP::VELIKOST_BLOKA + 1, '\0');
  EXPECT_EQ(v.Preberi(velik.data(), velik.size()), velik.size());
  EXPECT_EQ(velik.substr(0, 2), "89");
  EXPECT_EQ(v.VBloku(), 0u) << "a large read goes past the block";

  EXPECT_EQ(v.Preberi(m, 1), 1u);
  EXPECT_GT(v.VBloku(), 0u);
  EXPECT_EQ(v.Zapri(), 0);
  EXPECT_EQ(tok.zaprt, 1);
  EXPECT_EQ(v.VBloku(), 0u) << "nothing is read after a close";

  // The end of the data shows in the status of a short read.
  RPreskusniTok kratek("abc");
  v.Pripni(&kratek);
  EXPECT_EQ(v.Preberi(m, 8), 3u);
  EXPECT_EQ(v.stanje, KODA_KONECPODATKOV);
  v.Pripni(nullptr);
  EXPECT_EQ(v.Preberi(m, 1), 0u);
  EXPECT_EQ(v.stanje, KODA_NIOBJEKTA);
}
