#include "platform/version_info.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/codepage.h"
#include "platform/last_error.h"
#include "platform/resources.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// The file's canonical UTF-8 path; empty with the last error set when the
// name does not convert or the file cannot be reached.
std::string CanonicalPath(const WCHAR* file) {
  if (!file || !*file) {
    Fail(ERROR_INVALID_PARAMETER);
    return {};
  }
  const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, file, -1, nullptr, 0,
                                        nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string utf8(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, file, -1, utf8.data(), bytes, nullptr, nullptr);
  char resolved[PATH_MAX];
  if (!realpath(utf8.c_str(), resolved)) {
    FailFromErrno();
    return {};
  }
  return resolved;
}

// The version record of the file; null with the last error set when it has
// none.
HRSRC VersionResourceOf(const WCHAR* file) {
  const std::string path = CanonicalPath(file);
  if (path.empty()) return nullptr;
  char self[PATH_MAX];
  if (!realpath("/proc/self/exe", self) || path != self) {
    Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  return FindResourceExW(nullptr, RT_VERSION, 1, LANG_NEUTRAL);
}

// One node of a version record: total length, value length, type (0 binary,
// 1 text), the key with its 0, the value and the children, each part on a
// 32-bit boundary of the record.
struct Node {
  const uint8_t* start;
  uint16_t length, valueLength, type;
  const uint8_t* key;
  const uint8_t* value;
  const uint8_t* children;
};

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

const uint8_t* Align4(const uint8_t* base, const uint8_t* p) {
  return base + ((p - base + 3) & ~ptrdiff_t{3});
}

// Parses the node at `p`, which must lie within [base, end).
bool ParseNode(const uint8_t* base, const uint8_t* p, const uint8_t* end, Node* node) {
  if (end - p < 6) return false;
  node->start = p;
  node->length = Read16(p);
  node->valueLength = Read16(p + 2);
  node->type = Read16(p + 4);
  if (node->length < 6 || node->length > end - p) return false;
  const uint8_t* nodeEnd = p + node->length;
  node->key = p + 6;
  const uint8_t* q = p + 6;
  while (q + 2 <= nodeEnd && Read16(q) != 0) q += 2;
  if (q + 2 > nodeEnd) return false;
  node->value = Align4(base, q + 2);
  const size_t valueBytes = node->type == 1 ? size_t{node->valueLength} * 2 : node->valueLength;
  if (node->value > nodeEnd || valueBytes > static_cast<size_t>(nodeEnd - node->value)) return false;
  node->children = Align4(base, node->value + valueBytes);
  return true;
}

bool KeyEquals(const uint8_t* key, const WCHAR* name, size_t length) {
  auto lower = [](uint32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  for (size_t i = 0; i < length; ++i)
    if (lower(Read16(key + 2 * i)) != lower(name[i])) return false;
  return Read16(key + 2 * length) == 0;
}

}  // namespace

DWORD GetFileVersionInfoSizeW(const WCHAR* file, DWORD* handle) {
  if (handle) *handle = 0;
  HRSRC resource = VersionResourceOf(file);
  return resource ? SizeofResource(nullptr, resource) : 0;
}

BOOL GetFileVersionInfoW(const WCHAR* file, DWORD, DWORD size, void* data) {
  HRSRC resource = VersionResourceOf(file);
  if (!resource) return FALSE;
  const DWORD bytes = SizeofResource(nullptr, resource);
  if (!data || size < bytes) {
    Fail(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(data, LockResource(LoadResource(nullptr, resource)), bytes);
  return TRUE;
}

BOOL VerQueryValueW(const void* block, const WCHAR* subBlock, void** buffer, uint32_t* length) {
  const uint8_t* base = static_cast<const uint8_t*>(block);
  Node node;
  if (!base || !subBlock || !ParseNode(base, base, base + Read16(base), &node)) {
    Fail(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const WCHAR* p = subBlock;
  while (true) {
    while (*p == u'\\') ++p;
    if (!*p) break;
    size_t n = 0;
    while (p[n] && p[n] != u'\\') ++n;
    // Find the child with this key.
    const uint8_t* end = node.start + node.length;
    const uint8_t* c = node.children;
    Node child;
    bool found = false;
    while (c < end && ParseNode(base, c, end, &child)) {
      if (KeyEquals(child.key, p, n)) {
        found = true;
        break;
      }
      c = Align4(base, c + child.length);
    }
    if (!found) {
      Fail(ERROR_RESOURCE_TYPE_NOT_FOUND);
      return FALSE;
    }
    node = child;
    p += n;
  }
  if (buffer) *buffer = const_cast<uint8_t*>(node.value);
  if (length) *length = node.valueLength;
  return TRUE;
}

}  // namespace plat
