// Named blocks of shared memory for the named objects that other processes
// of the same user share (events, file mappings); not for use outside
// platform/. A block is a POSIX shared-memory object
// "/tavrin.<effective uid>.<kind>.<escaped name>" made with mode 0600
// ($TAVRIN_OBJECT_NAMESPACE, letters and digits, adds a word after the uid
// so that tests running side by side keep apart); one
// that belongs to another user or that others may read or write is refused
// with ERROR_ACCESS_DENIED, so nobody else can see or steer what passes
// through it.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace plat::detail {

// Opens the block of that kind and name; with `create` makes it when it
// does not exist (then *created is true). A block made by us or found empty
// gets `size` bytes (zeros); an existing one keeps its size. The descriptor
// (close-on-exec), or -1 with the last error set (ERROR_FILE_NOT_FOUND when
// it does not exist and may not be made).
int OpenSharedBlock(const char* kind, const WCHAR* name, size_t size, bool create, bool* created);

}  // namespace plat::detail
