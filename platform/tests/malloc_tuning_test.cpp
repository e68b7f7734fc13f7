/*
 * Checks the limits put on the C library's allocator: the default arena count, the respect for
 * settings already in the environment, and the return of free memory by TrimMalloc.
 */
#include "platform/malloc_tuning.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(MallocTuning, TheDefaultCapIsTwoArenasPerProcessorFromTwoToEight) {
  const int32_t n = plat::DefaultMallocArenas();
  EXPECT_GE(n, 2);
  EXPECT_LE(n, 8);
}

TEST(MallocTuning, AnOperatorsChoiceInTheEnvironmentStays) {
  struct Primer {
    const char* ime;
    const char* vrednost;
  } primeri[] = {
      {"MALLOC_ARENA_MAX", "3"},
      {"GLIBC_TUNABLES", "glibc.malloc.tcache_count=0:glibc.malloc.arena_max=2"},
  };
  for (const Primer& p : primeri) {
    const char* prej = std::getenv(p.ime);
    // Copied before setenv runs, because the pointer from getenv may no longer be valid once the
    // variable is changed.
    const std::string shranjeno = prej ? prej : "";
    setenv(p.ime, p.vrednost, 1);
    // False means that no limit was applied, since the variable already chooses one.
    EXPECT_FALSE(plat::LimitMallocArenas(1)) << p.ime;
    if (prej) {
      setenv(p.ime, shranjeno.c_str(), 1);
    } else {
      unsetenv(p.ime);
    }
  }
}

TEST(MallocTuning, TrimmingAfterLargeWorkOfManyThreadsIsSafe) {
  // Threads allocate and free large and small blocks, then the trim gives
  // the free pages back; nothing allocated may be touched by it.
  std::vector<std::thread> niti;
  for (int i = 0; i < 4; ++i)
    niti.emplace_back([] {
      std::vector<void*> bloki;
      // Every seventh block is large, 29 of the 200, so that both sizes are mixed in each thread.
      for (int k = 0; k < 200; ++k) bloki.push_back(std::malloc(static_cast<size_t>(k % 7 == 0 ? 200000 : 300)));
      for (void* b : bloki) std::free(b);
    });
  for (auto& n : niti) n.join();
  // A live megabyte allocated before the trim; its content must survive it.
  std::vector<char> ostane(1 << 20, 'x');
  plat::TrimMalloc();
  EXPECT_EQ(ostane[12345], 'x');
}

}  // namespace
