// Folder watcher: signalled once something changes in a folder (flag bit
// 16: also in every folder below it, folders made later included). Flag
// bits 17 to 21 choose file names, folder names, attributes, size and last
// write; bit 22 security. Waiting does not re-arm it: Sprosti does.
#pragma once

#include <cstdint>

#include "base/core/sinhronizator.h"

class RNadzornikImenika : public RSinhronizator {
 public:
  // A watch that cannot be set up leaves no handle; later calls fail with
  // the mapped error.
  RNadzornikImenika(const char16_t* pot, int32_t zastavice);
  explicit RNadzornikImenika(plat::HANDLE h) : RSinhronizator(h) {}
  ~RNadzornikImenika() override;

  // Ends the watch: 1 when there is none, 0, or the mapped error (default
  // 0x80000008) with the handle kept.
  T_KODA Zapri() override;
  // Re-arms the watch: 0, default 0x8000000b.
  T_KODA Sprosti() override;
};
