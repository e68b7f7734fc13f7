// Automation strings: a 32-bit byte length in front of UTF-16 units and a
// terminating 0. A BSTR points at the first unit.
#pragma once

#include "platform/types.h"

namespace plat {

using BSTR = char16_t*;

// A new string holding `units` units of `text` (uninitialised when text is
// null); null when memory runs out or the length does not fit.
BSTR SysAllocStringLen(const char16_t* text, uint32_t units);
// A string of `bytes` bytes copied as they are (uninitialised when `data`
// is null), followed by a 0 unit; null when memory runs out.
BSTR SysAllocStringByteLen(const char* data, uint32_t bytes);
void SysFreeString(BSTR s);
uint32_t SysStringByteLen(BSTR s);
uint32_t SysStringLen(BSTR s);

}  // namespace plat
