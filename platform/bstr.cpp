/*
 * Keeps each string in one malloc block: a 4-byte length, the text and a terminator. Callers get a
 * pointer to the text, and the reading and freeing functions step back 4 bytes from it. They
 * therefore accept null or a pointer that came from the allocators here.
 */
#include "platform/bstr.h"

#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

// The prefix, `bytes` bytes (copied from `data` when given) and a 0 unit
// behind them (one more byte keeps an odd length terminated too).
BSTR Allocate(const void* data, uint32_t bytes) {
  if (bytes > UINT32_MAX - sizeof(uint32_t) - 2 * sizeof(char16_t)) return nullptr;
  // Three zero bytes follow the text. With 5 bytes of text they fill offsets 5 to 7, so the whole
  // unit at offset 6 is 0 despite the odd length.
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint32_t) + bytes + 2 * sizeof(char16_t) - 1));
  if (!block) return nullptr;
  std::memcpy(block, &bytes, sizeof bytes);
  unsigned char* text = block + sizeof(uint32_t);
  if (data) std::memcpy(text, data, bytes);
  std::memset(text + bytes, 0, 2 * sizeof(char16_t) - 1);
  return reinterpret_cast<BSTR>(text);
}

}  // namespace

BSTR SysAllocStringByteLen(const char* data, uint32_t bytes) { return Allocate(data, bytes); }

uint32_t SysStringByteLen(BSTR s) {
  if (!s) return 0;
  uint32_t bytes;
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(s) - sizeof(uint32_t), sizeof bytes);
  return bytes;
}

BSTR SysAllocStringLen(const char16_t* text, uint32_t units) {
  // The byte length must fit the 32-bit prefix.
  if (units > (UINT32_MAX - sizeof(uint32_t) - sizeof(char16_t)) / sizeof(char16_t)) return nullptr;
  const size_t bytes = size_t{units} * sizeof(char16_t);
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(char16_t)));
  if (!block) return nullptr;
  const uint32_t prefix = static_cast<uint32_t>(bytes);
  std::memcpy(block, &prefix, sizeof prefix);
  auto* s = reinterpret_cast<char16_t*>(block + sizeof(uint32_t));
  if (text) std::memcpy(s, text, bytes);
  s[units] = 0;
  return s;
}

void SysFreeString(BSTR s) {
  // malloc returned the address of the prefix, so that address must go to free.
  if (s) std::free(reinterpret_cast<unsigned char*>(s) - sizeof(uint32_t));
}

uint32_t SysStringLen(BSTR s) {
  if (!s) return 0;
  uint32_t bytes;
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(s) - sizeof(uint32_t), sizeof bytes);
  // An odd byte length rounds down: 5 bytes count as 2 units.
  return bytes / sizeof(char16_t);
}

}  // namespace plat
