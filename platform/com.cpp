/*
 * Keeps a byte array as two heap blocks, a header and its data, both zeroed. A lock count ties the
 * calls together: each successful access needs a matching unaccess before destroy will free the
 * blocks.
 */
#include "platform/com.h"

#include <cstdlib>

namespace plat {

namespace {

constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DISP_E_ARRAYISLOCKED = static_cast<HRESULT>(0x8002000Du);

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, int32_t lowerBound, uint32_t count) {
  if (type != VT_UI1 || lowerBound != 0) return nullptr;
  auto* array = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
  if (!array) return nullptr;
  array->elements = count;
  // An empty array still gets one byte, because calloc may return null for size 0 and the check
  // below would take that for exhausted memory.
  array->data = std::calloc(count ? count : 1, 1);
  if (!array->data) {
    std::free(array);
    return nullptr;
  }
  return array;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
  if (!array || !data) return E_INVALIDARG;
  ++array->locks;
  *data = array->data;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
  if (!array || array->locks == 0) return E_INVALIDARG;
  --array->locks;
  return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  if (array->locks) return DISP_E_ARRAYISLOCKED;
  std::free(array->data);
  std::free(array);
  return S_OK;
}

}  // namespace plat
