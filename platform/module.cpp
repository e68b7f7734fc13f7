#include "platform/module.h"

#include "platform/last_error.h"
#include "platform/win_error.h"

// Start of the executable image, provided by the linker.
extern "C" char __executable_start;

namespace plat {

HMODULE GetModuleHandleW(const WCHAR* name) {
  if (name) {
    Fail(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return &__executable_start;
}

bool IsProgramModule(HMODULE module) {
  return module == nullptr || module == &__executable_start;
}

}  // namespace plat
