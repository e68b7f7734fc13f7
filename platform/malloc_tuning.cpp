/*
 * Adjusts glibc's malloc through mallopt and malloc_trim, giving way to arena settings found in
 * the environment.
 */
#include "platform/malloc_tuning.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

// Whether the environment already says how many arenas malloc may make.
bool ArenasSetByOperator() {
  if (std::getenv("MALLOC_ARENA_MAX")) return true;
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return tunables && std::strstr(tunables, "glibc.malloc.arena_max");
}

}  // namespace

bool LimitMallocArenas(int32_t najvec) {
  if (ArenasSetByOperator()) return false;
  return mallopt(M_ARENA_MAX, std::max(najvec, int32_t{1})) == 1;
}

int32_t DefaultMallocArenas() {
  const int64_t procesorjev = sysconf(_SC_NPROCESSORS_ONLN);
  // One processor gives 2, three give 6 and sixteen give 8; a sysconf failure of -1 becomes -2 and
  // is raised to 2.
  return static_cast<int32_t>(std::clamp<int64_t>(procesorjev * 2, 2, 8));
}

void TrimMalloc() { malloc_trim(0); }

}  // namespace plat
