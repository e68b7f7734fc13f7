// Windows file-name patterns: `*` matches any run of characters (also none),
// `?` exactly one; letters compare without regard to case. As in Windows, a
// pattern ending in ".*" also matches a name without that dot, so "*.*"
// matches every name.
#pragma once

#include "platform/types.h"

namespace plat {

bool MatchesWildcard(const WCHAR* pattern, const WCHAR* name);

}  // namespace plat
