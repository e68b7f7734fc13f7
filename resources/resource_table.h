// The resources of the program's own module, as the build generates them from
// the source files in this folder (tools/rcgen). Each record is one resource:
// a string-table block (type 6) or the version record (type 16), keyed by
// type, id and language exactly as a Windows module keys its resources.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

struct ResourceRecord {
  uint16_t type;
  uint16_t id;
  uint16_t language;
  uint32_t size;     // bytes
  const void* data;  // string blocks: char16_t units; version: bytes
};

// Sorted by type, then id, then language; no two records share all three.
extern const ResourceRecord kProgramResources[];
extern const size_t kProgramResourceCount;

}  // namespace plat
