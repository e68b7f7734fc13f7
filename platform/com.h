// The few component-object interfaces the stream adapters talk to, declared
// with just the members they call: a sequential byte stream, and the web
// server's request and response objects with their automation values.
// Nothing on this system implements them; callers and tests bring their own
// objects. An exception that leaves one of their methods plays the part of
// a fault raised inside a foreign component.
#pragma once

#include <cstdint>

#include "platform/bstr.h"
#include "platform/types.h"

namespace plat {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline bool FAILED(HRESULT h) { return h < 0; }

struct IUnknown {
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

struct ISequentialStream : IUnknown {
  virtual HRESULT Read(void* data, ULONG count, ULONG* read) = 0;
  virtual HRESULT Write(const void* data, ULONG count, ULONG* written) = 0;

 protected:
  ~ISequentialStream() = default;
};

// A one-dimensional array of bytes.
struct SAFEARRAY {
  uint32_t elements;
  uint32_t locks;
  void* data;
};

using VARTYPE = uint16_t;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_UI1 = 17;
constexpr VARTYPE VT_ARRAY = 0x2000;

struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    int32_t lVal;
    BSTR bstrVal;
    SAFEARRAY* parray;
  };
  VARIANT() : parray(nullptr) {}
};

// A byte array of `count` zeroed elements; null when memory runs out.
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, int32_t lowerBound, uint32_t count);
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
// Fails while the data is accessed.
HRESULT SafeArrayDestroy(SAFEARRAY* array);

struct IRequest : IUnknown {
  // Reads up to *count bytes into a new byte array in *result; *count
  // becomes the number read.
  virtual HRESULT BinaryRead(VARIANT* count, VARIANT* result) = 0;

 protected:
  ~IRequest() = default;
};

struct IResponse : IUnknown {
  virtual HRESULT BinaryWrite(VARIANT data) = 0;
  virtual HRESULT End() = 0;
  virtual HRESULT Flush() = 0;

 protected:
  ~IResponse() = default;
};

}  // namespace plat
