/*
 * Creates, locks, measures and frees one-dimensional arrays whose descriptor and data are two
 * separate heap blocks. Access and unaccess calls must pair up, because the lock count they share
 * keeps SafeArrayDestroy from freeing the data.
 */
#include "platform/safearray.h"

#include <cstdlib>

namespace plat {

namespace {

// Returns the element size in bytes; 0 marks an unsupported type, which makes creation fail.
ULONG ElementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
      return 2;
    case VT_I4:
    case VT_UI4:
      return 4;
    case VT_R8:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG count) {
  const ULONG size = ElementSize(vt);
  uint32_t bytes;
  if (size == 0 || __builtin_mul_overflow(count, size, &bytes)) return nullptr;
  // The upper bound must be a LONG as well.
  if (count > 0 && int64_t{lowerBound} + count - 1 > INT32_MAX) return nullptr;
  auto* array = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
  if (!array) return nullptr;
  // At least one byte is requested, so an empty array still gets a data pointer and null can only
  // mean that memory ran out.
  array->pvData = std::calloc(bytes ? bytes : 1, 1);
  if (!array->pvData) {
    std::free(array);
    return nullptr;
  }
  array->cDims = 1;
  array->cbElements = size;
  array->rgsabound[0] = {count, lowerBound};
  return array;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (array->cLocks) return DISP_E_ARRAYISLOCKED;
  std::free(array->pvData);
  std::free(array);
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  // A count at its maximum is refused, since one more lock would wrap it to 0 and make the array
  // look unlocked.
  if (!array || !data || array->cLocks == UINT32_MAX) return E_INVALIDARG;
  ++array->cLocks;
  *data = array->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array) return E_INVALIDARG;
  if (array->cLocks == 0) return E_UNEXPECTED;
  --array->cLocks;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, uint32_t dim, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  if (dim != 1 || array->cDims != 1) return DISP_E_BADINDEX;
  *bound = array->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, uint32_t dim, LONG* bound) {
  if (!array || !bound) return E_INVALIDARG;
  // The bound computed next is inclusive: lower bound 5 with 3 elements gives 7, and an empty
  // array from 0 gives -1.
  if (dim != 1 || array->cDims != 1) return DISP_E_BADINDEX;
  *bound = static_cast<LONG>(int64_t{array->rgsabound[0].lLbound} + array->rgsabound[0].cElements - 1);
  return S_OK;
}

}  // namespace plat
