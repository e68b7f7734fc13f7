#include "platform/account.h"

#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/last_error.h"
#include "platform/reg_text.h"
#include "platform/win_error.h"

namespace plat {

BOOL GetUserNameExW(EXTENDED_NAME_FORMAT format, WCHAR* buffer, ULONG* size) {
  if (format != NameSamCompatible) return Fail(ERROR_NOT_SUPPORTED);
  if (size == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  char host[256] = {};
  // One byte is held back from the zeroed array, so a cut host name still ends in 0.
  if (gethostname(host, sizeof host - 1) != 0) return FailFromErrno();
  std::string name(host, strcspn(host, "."));
  std::vector<char> scratch(16384);
  passwd entry;
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found) != 0 || found == nullptr)
    return Fail(ERROR_NONE_MAPPED);
  name += '\\';
  name += found->pw_name;
  std::u16string wide;
  if (!regtext::Utf8ToUtf16(name, &wide)) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  // Equality is too small as well: a name of 8 units needs room for 9.
  if (buffer == nullptr || *size <= wide.size()) {
    *size = static_cast<ULONG>(wide.size() + 1);
    return Fail(ERROR_MORE_DATA);
  }
  std::memcpy(buffer, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
  *size = static_cast<ULONG>(wide.size());
  return TRUE;
}

}  // namespace plat
