#include "platform/wildcard.h"

#include "platform/char_type.h"

namespace plat {
namespace {

bool Same(WCHAR a, WCHAR b) { return a == b || ToUpperSimple(a) == ToUpperSimple(b); }

// Iterative matcher with one backtrack point (the last `*`): linear in
// practice, never exponential.
bool Match(const WCHAR* p, const WCHAR* n) {
  const WCHAR* star = nullptr;
  const WCHAR* resume = nullptr;
  while (*n) {
    if (*p == u'*') {
      star = p++;
      resume = n;
    } else if (*p && (*p == u'?' || Same(*p, *n))) {
      ++p;
      ++n;
    } else if (star) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == u'*') ++p;
  return *p == 0;
}

}  // namespace

bool MatchesWildcard(const WCHAR* pattern, const WCHAR* name) {
  if (Match(pattern, name)) return true;
  // "name.*" also stands for "name" (and "*.*" for everything).
  const WCHAR* end = pattern;
  while (*end) ++end;
  if (end - pattern < 2 || end[-1] != u'*' || end[-2] != u'.') return false;
  for (const WCHAR* c = name; *c; ++c)
    if (*c == u'.') return false;
  WCHAR stem[261];
  const auto length = static_cast<size_t>(end - 2 - pattern);
  if (length >= sizeof(stem) / sizeof(stem[0])) return false;
  for (size_t i = 0; i < length; ++i) stem[i] = pattern[i];
  stem[length] = 0;
  return Match(stem, name);
}

}  // namespace plat
