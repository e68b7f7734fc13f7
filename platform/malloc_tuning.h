// The C library allocator's settings for a long-running server. glibc gives
// busy threads arenas of their own, up to eight per processor, and keeps what
// is freed in each of them for later use; after many threads have served
// large requests the process holds that memory for good. A bounded number of
// arenas and a trim after large work give it back.
#pragma once

#include <cstdint>

namespace plat {

// Caps malloc's arenas at `najvec` (at least 1); called once at start,
// before the threads that serve requests exist. An operator's own choice
// (MALLOC_ARENA_MAX or GLIBC_TUNABLES in the environment) is left in force.
// True when the cap was set.
bool LimitMallocArenas(int32_t najvec);

// The cap the service uses: two arenas per processor, 2 to 8.
int32_t DefaultMallocArenas();

// Returns the free memory of every arena to the system: the free top of each
// heap and the whole free pages inside them. It takes each arena's lock in
// turn, so it is meant for after large work, not for every request.
void TrimMalloc();

}  // namespace plat
