#include "platform/virtual_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/sysinfo.h>

#include <cstdint>
#include <vector>

namespace {

bool ImaIzmenjavo() {
  struct sysinfo s {};
  return sysinfo(&s) != 0 || s.totalswap != 0;
}

TEST(VirtualMemory, PagesInUseAreTheWrittenOnesUntilDiscarded) {
  const size_t stran = plat::PageSize();
  constexpr size_t kStrani = 8;
  void* v = mmap(nullptr, kStrani * stran, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(v, MAP_FAILED);
  auto* p = static_cast<char*>(v);
  p[2 * stran + 5] = 1;
  p[7 * stran] = 1;

  std::vector<uint8_t> vRabi(kStrani, 9);
  plat::QueryPagesInUse(p, kStrani * stran, vRabi.data());
  if (ImaIzmenjavo()) {
    // A written page may be in swap: every page counts as in use.
    for (uint8_t z : vRabi) EXPECT_EQ(z, 1);
  } else {
    EXPECT_EQ(vRabi, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0, 1}));
    // A discarded page is untouched again (and reads as zeros).
    plat::DiscardVirtualMemory(p + 2 * stran, stran);
    plat::QueryPagesInUse(p, kStrani * stran, vRabi.data());
    EXPECT_EQ(vRabi, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(p[2 * stran + 5], 0);
  }

  // A range that starts and ends inside pages covers every page it touches.
  EXPECT_EQ(plat::PageCount(p + stran - 1, 2), 2u);
  EXPECT_EQ(plat::PageCount(p + 3, stran), 2u);
  EXPECT_EQ(plat::PageCount(p, stran), 1u);
  EXPECT_EQ(plat::PageCount(p, 0), 0u);
  std::vector<uint8_t> dve(2, 9);
  plat::QueryPagesInUse(p + 7 * stran - 1, 2, dve.data());
  EXPECT_EQ(dve[1], 1);
  munmap(v, kStrani * stran);
}

}  // namespace
