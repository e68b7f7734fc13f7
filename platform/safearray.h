// Automation arrays, one-dimensional only: a descriptor with the element
// size, a lock count, the data and one bound (element count, lower bound).
// The data of a locked array (SafeArrayAccessData without its matching
// SafeArrayUnaccessData) stays where it is and cannot be destroyed.
#pragma once

#include "platform/types.h"

namespace plat {

using VARTYPE = uint16_t;
using USHORT = uint16_t;
constexpr VARTYPE VT_I2 = 2, VT_I4 = 3, VT_R8 = 5, VT_I1 = 16, VT_UI1 = 17, VT_UI2 = 18, VT_UI4 = 19;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
constexpr HRESULT DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000Du);

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

struct SAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];
};

// A zeroed array of `count` elements of type `vt` from index `lowerBound`;
// null for an unknown type, a size that does not fit 32 bits or no memory.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count);
// DISP_E_ARRAYISLOCKED while locked; a null array is S_OK.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
// Locks the array and gives its data; E_INVALIDARG for a null array.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
// Undoes one lock; E_UNEXPECTED when it is not locked.
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
// Bounds of dimension `dim` (only 1 exists; else DISP_E_BADINDEX).
HRESULT SafeArrayGetLBound(SAFEARRAY* array, uint32_t dim, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, uint32_t dim, LONG* bound);

}  // namespace plat
