// Descriptor helpers shared by the file stand-ins: calls retried when a
// signal interrupts them.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace plat {

int OpenRetrying(const char* path, int flags, mode_t mode);

// Writes every byte unless a failure stops it (errno tells why).
bool WriteAll(int fd, const void* data, size_t size);

}  // namespace plat
