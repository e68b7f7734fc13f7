// regtool: sets, reads, deletes and lists registry values, so that set-up
// scripts can seed the service's settings.
//
//   regtool [-32] set    ROOT KEY NAME TYPE DATA...
//   regtool [-32] get    ROOT KEY NAME
//   regtool [-32] delete ROOT KEY NAME
//   regtool [-32] list   ROOT KEY
//
// ROOT is HKLM or HKCU (or their long names); KEY uses backslashes; an empty
// NAME is the key's default value. TYPE and DATA: sz TEXT, expand_sz TEXT,
// multi_sz TEXT..., dword N, dword_be N, qword N (decimal or 0x hex),
// binary HEX (bytes such as 01,02,ff or 0102ff). -32 selects the 32-bit view.
// Exit status: 0 done, 1 usage, 2 key or value missing, 3 other failure.
#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/reg_format.h"
#include "platform/reg_text.h"
#include "platform/registry.h"
#include "platform/win_error.h"

using namespace plat;

namespace {

// Returns status 1 so that a caller in main can end with "return Usage()". The text goes to
// stderr, which keeps stdout free for the output of get and list.
int Usage() {
  std::fputs(
      "usage: regtool [-32] set ROOT KEY NAME TYPE DATA...\n"
      "       regtool [-32] get ROOT KEY NAME\n"
      "       regtool [-32] delete ROOT KEY NAME\n"
      "       regtool [-32] list ROOT KEY\n"
      "ROOT: HKLM or HKCU; TYPE: sz, expand_sz, multi_sz, dword, dword_be, qword, binary\n",
      stderr);
  return 1;
}

// Maps an error to both a message and the exit status, so callers return its result directly. A
// missing key or value gives 2, which lets a script tell "not there" from any other failure, which
// gives 3.
int Failed(const char* what, LSTATUS err) {
  const char* reason = err == ERROR_FILE_NOT_FOUND     ? "not found"
                       : err == ERROR_ACCESS_DENIED    ? "access denied"
                       : err == ERROR_REGISTRY_CORRUPT ? "the hive file is damaged"
                                                       : "failed";
  std::fprintf(stderr, "regtool: %s: %s (Windows error %d)\n", what, reason, static_cast<int>(err));
  return err == ERROR_FILE_NOT_FOUND ? 2 : 3;
}

// Reports the bad argument itself, so callers only need to stop. Inside Encode the false result
// also makes main print the usage text.
bool Wide(const char* text, std::u16string* out) {
  if (regtext::Utf8ToUtf16(text, out)) return true;
  std::fprintf(stderr, "regtool: not UTF-8: %s\n", text);
  return false;
}

// Names match in any letter case, and nullptr stands for an unknown root, which main answers with
// the usage text.
HKEY Root(const char* name) {
  if (!strcasecmp(name, "HKLM") || !strcasecmp(name, "HKEY_LOCAL_MACHINE"))
    return HKEY_LOCAL_MACHINE;
  if (!strcasecmp(name, "HKCU") || !strcasecmp(name, "HKEY_CURRENT_USER")) return HKEY_CURRENT_USER;
  return nullptr;
}

bool Number(const char* text, uint64_t max, uint64_t* value) {
  // strtoull reports overflow only through errno and does not clear it on success, so a stale
  // value would reject a good number.
  errno = 0;
  char* end = nullptr;
  // Base 0 picks the base from the prefix: 0x10 is 16, 10 is 10, and a leading zero means octal,
  // so 010 is 8.
  unsigned long long n = std::strtoull(text, &end, 0);
  // An unmoved end means no digits were found, and a character left at end means trailing text
  // such as "12x". A leading minus is refused because strtoull would wrap it into a large positive
  // number.
  if (errno || end == text || *end || *text == '-' || n > max) {
    std::fprintf(stderr, "regtool: not a number in range: %s\n", text);
    return false;
  }
  *value = n;
  return true;
}

// Appends the text as UTF-16 with the low byte first, followed by a two-byte terminator. "A"
// becomes 41 00 00 00.
void PushText(std::vector<BYTE>* data, const std::u16string& text) {
  for (char16_t c : text) {
    data->push_back(static_cast<BYTE>(c));
    data->push_back(static_cast<BYTE>(c >> 8));
  }
  data->push_back(0);
  data->push_back(0);
}

// Builds the bytes of a value from its type word and arguments.
bool Encode(const char* type, char** args, int count, DWORD* regType, std::vector<BYTE>* data) {
  std::string t = type;
  uint64_t n = 0;
  if (t == "sz" || t == "expand_sz") {
    std::u16string text;
    if (count != 1 || !Wide(args[0], &text)) return false;
    *regType = t == "sz" ? REG_SZ : REG_EXPAND_SZ;
    PushText(data, text);
  } else if (t == "multi_sz") {
    *regType = REG_MULTI_SZ;
    // Each item brings its own terminator and one more zero unit closes the list: "a" and "b"
    // become 61 00 00 00 62 00 00 00 00 00.
    for (int i = 0; i < count; ++i) {
      std::u16string text;
      if (!Wide(args[i], &text)) return false;
      // An empty item would be just a terminator, which readers take for the end of the list, so
      // the items after it would be lost.
      if (text.empty()) {
        std::fputs("regtool: a multi_sz item may not be empty\n", stderr);
        return false;
      }
      PushText(data, text);
    }
    data->push_back(0);
    data->push_back(0);
  } else if (t == "dword" || t == "dword_be") {
    if (count != 1 || !Number(args[0], 0xFFFFFFFFu, &n)) return false;
    *regType = t == "dword" ? REG_DWORD : REG_DWORD_BIG_ENDIAN;
    // Both types store the same four bytes in opposite order. For 0x12345678 the shifts 0, 8, 16,
    // 24 give 78 56 34 12, and the shifts 24, 16, 8, 0 give 12 34 56 78.
    for (int i = 0; i < 4; ++i)
      data->push_back(static_cast<BYTE>(n >> (t == "dword" ? 8 * i : 24 - 8 * i)));
  } else if (t == "qword") {
    if (count != 1 || !Number(args[0], ~uint64_t{0}, &n)) return false;
    *regType = REG_QWORD;
    for (int i = 0; i < 8; ++i) data->push_back(static_cast<BYTE>(n >> (8 * i)));
  } else if (t == "binary") {
    if (count != 1) return false;
    *regType = REG_BINARY;
    std::string digits;
    // Separators are dropped before the digits are paired, so 01,02,ff and 0102ff give the same
    // three bytes. An empty argument gives a value with no data.
    for (const char* p = args[0]; *p; ++p) {
      if (*p == ',' || *p == ' ') continue;
      if (!std::isxdigit(static_cast<unsigned char>(*p))) return false;
      digits.push_back(*p);
    }
    // Every byte needs two digits; an odd count would leave half a byte at the end.
    if (digits.size() % 2) return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
      data->push_back(static_cast<BYTE>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
  } else {
    return false;
  }
  return true;
}

// Prints a value's data for scripts: text as it is (each string of a list
// on its own line), numbers in decimal, anything else as its hive line.
void PrintData(const RegValue& value) {
  const std::vector<uint8_t>& d = value.data;
  std::u16string units;
  for (size_t i = 0; i + 1 < d.size(); i += 2)
    units.push_back(static_cast<char16_t>(d[i] | (d[i + 1] << 8)));
  std::string utf8;
  // Text is printed as such only with an even byte count and a closing zero unit. Other string
  // data falls through to the hive line, which shows its bytes instead of guessing where the text
  // ends.
  bool terminated = d.size() % 2 == 0 && !units.empty() && units.back() == 0;
  if ((value.type == REG_SZ || value.type == REG_EXPAND_SZ) && terminated &&
      regtext::Utf16ToUtf8(std::u16string_view(units).substr(0, units.find(u'\0')), &utf8)) {
    std::printf("%s\n", utf8.c_str());
  } else if (value.type == REG_MULTI_SZ && terminated) {
    size_t start = 0;
    // The last unit is known to be zero here, so find always succeeds and end + 1 stays within
    // reach of the loop test. An empty unit at start is the list's end mark.
    while (start < units.size() && units[start] != 0) {
      size_t end = units.find(u'\0', start);
      regtext::Utf16ToUtf8(std::u16string_view(units).substr(start, end - start), &utf8);
      std::printf("%s\n", utf8.c_str());
      start = end + 1;
    }
  } else if ((value.type == REG_DWORD || value.type == REG_DWORD_BIG_ENDIAN) && d.size() == 4) {
    // The top byte is widened to uint32_t before the shift, because a byte promoted to int would
    // reach the sign bit when shifted by 24.
    uint32_t n = value.type == REG_DWORD ? (d[0] | d[1] << 8 | d[2] << 16 | uint32_t{d[3]} << 24)
                                         : (uint32_t{d[0]} << 24 | d[1] << 16 | d[2] << 8 | d[3]);
    std::printf("%u\n", n);
  } else if (value.type == REG_QWORD && d.size() == 8) {
    uint64_t n = 0;
    for (int i = 7; i >= 0; --i) n = (n << 8) | d[i];
    std::printf("%llu\n", static_cast<unsigned long long>(n));
  } else {
    std::string line = FormatValueLine(value);
    std::printf("%s\n", line.substr(line.find('=') + 1).c_str());
  }
}

// Reads the value at `index` (or named `name` when index is -1).
LSTATUS ReadValue(HKEY key, int64_t index, const std::u16string& name, RegValue* value) {
  // Asks for the size first, then fetches the data into a buffer of that size. Another process may
  // change the value between the two calls, so the pair is repeated when the buffer proves too
  // small.
  for (;;) {
    DWORD size = 0;
    LSTATUS err;
    // A value name has at most 16383 characters, so this holds the longest one and its terminator.
    std::u16string found(16384, u'\0');
    DWORD length = static_cast<DWORD>(found.size());
    if (index < 0) {
      err = RegQueryValueExW(key, name.c_str(), nullptr, &value->type, nullptr, &size);
    } else {
      err = RegEnumValueW(key, static_cast<DWORD>(index), found.data(), &length, nullptr,
                          &value->type, nullptr, &size);
    }
    // For an index past the last value this passes ERROR_NO_MORE_ITEMS on, which is how the list
    // command knows it is done.
    if (err) return err;
    value->data.resize(size);
    // The first enumeration call overwrote length with the name's length, so the full capacity has
    // to be set again.
    length = static_cast<DWORD>(found.size());
    if (index < 0) {
      value->name = name;
      err = RegQueryValueExW(key, name.c_str(), nullptr, &value->type, value->data.data(), &size);
    } else {
      err = RegEnumValueW(key, static_cast<DWORD>(index), found.data(), &length, nullptr,
                          &value->type, value->data.data(), &size);
      value->name = found.substr(0, length);
    }
    if (err == ERROR_MORE_DATA) continue;  // it grew meanwhile
    // The value may also have shrunk between the calls, so the buffer is cut to the size really
    // read.
    value->data.resize(size);
    return err;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  REGSAM view = 0;
  if (arg < argc && !std::strcmp(argv[arg], "-32")) {
    view = KEY_WOW64_32KEY;
    ++arg;
  }
  // The shortest command, list, needs three words: the command, ROOT and KEY. This also makes the
  // argv reads below stay in range.
  if (argc - arg < 3) return Usage();
  std::string command = argv[arg];
  HKEY root = Root(argv[arg + 1]);
  std::u16string path, name;
  if (root == nullptr) return Usage();
  if (!Wide(argv[arg + 2], &path)) return 1;
  if (argc - arg >= 4 && !Wide(argv[arg + 3], &name)) return 1;

  HKEY key = nullptr;
  LSTATUS err;
  if (command == "set") {
    DWORD type = 0;
    std::vector<BYTE> data;
    // Six words are the command, ROOT, KEY, NAME, TYPE and at least one piece of data. Encoding
    // comes before the key is created, so bad data leaves the registry untouched.
    if (argc - arg < 6 || !Encode(argv[arg + 4], argv + arg + 5, argc - arg - 5, &type, &data))
      return Usage();
    // Opens the key if it exists and creates it otherwise, so scripts need not create it first.
    err = RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_SET_VALUE | view, nullptr, &key, nullptr);
    if (err) return Failed("create key", err);
    err = RegSetValueExW(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return err ? Failed("set value", err) : 0;
  }
  if (command == "get" || command == "delete") {
    if (argc - arg != 4) return Usage();
    err = RegOpenKeyExW(root, path.c_str(), 0,
                        (command == "get" ? KEY_QUERY_VALUE : KEY_SET_VALUE) | view, &key);
    if (err) return Failed("open key", err);
    RegValue value;
    err = command == "get" ? ReadValue(key, -1, name, &value) : RegDeleteValueW(key, name.c_str());
    // Closed before the result is checked, so success and failure both release the key.
    RegCloseKey(key);
    if (err) return Failed(command == "get" ? "get value" : "delete value", err);
    if (command == "get") PrintData(value);
    return 0;
  }
  if (command == "list") {
    if (argc - arg != 3) return Usage();
    err = RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | view, &key);
    if (err) return Failed("open key", err);
    for (DWORD i = 0;; ++i) {
      RegValue value;
      err = ReadValue(key, i, u"", &value);
      if (err) break;
      std::printf("%s\n", FormatValueLine(value).c_str());
    }
    // Subkeys follow the values, and only if the value loop ended normally. err keeps
    // ERROR_NO_MORE_ITEMS as the sign of success; any other code skips this loop or ends it and is
    // reported below.
    for (DWORD i = 0; err == ERROR_NO_MORE_ITEMS; ++i) {
      // A key name has at most 255 characters, which leaves room for the terminator. length is set
      // anew on each pass because the call replaces it with the name's length.
      char16_t sub[256];
      DWORD length = 256;
      LSTATUS e = RegEnumKeyExW(key, i, sub, &length, nullptr, nullptr, nullptr, nullptr);
      if (e == ERROR_NO_MORE_ITEMS) break;
      if (e) {
        err = e;
        break;
      }
      std::string utf8;
      regtext::Utf16ToUtf8(std::u16string_view(sub, length), &utf8);
      // The trailing backslash tells subkeys apart from value lines in the output.
      std::printf("%s\\\n", utf8.c_str());
    }
    RegCloseKey(key);
    return err == ERROR_NO_MORE_ITEMS ? 0 : Failed("list", err);
  }
  return Usage();
}
