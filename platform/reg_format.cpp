/*
 * Turns a registry tree into its text form and parses that form into a tree. WriteHiveText walks
 * the tree depth first and hands each value to AppendValue, which tries the readable form and
 * falls back to raw bytes under hex(N). ReadHiveText goes line by line, keeping the key of the
 * last [path] line as the target of the value lines after it; LineParser is the cursor that reads
 * a value's name and data. Parse failures travel up as false plus a reason, and ReadHiveText adds
 * the line number.
 */
#include "platform/reg_format.h"

#include <cstdio>

#include "platform/reg_text.h"
#include "platform/registry.h"

namespace plat {
namespace {

constexpr std::string_view kHeader = "#tavrin-registry 1";
constexpr std::string_view kTrailer = "#end";

// ---- writing ----

void AppendHex(std::string* out, uint64_t value, int digits) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%0*llx", digits, static_cast<unsigned long long>(value));
  out->append(buf);
}

void AppendUnitEscape(std::string* out, char16_t unit) {
  out->append("\\u");
  AppendHex(out, unit, 4);
}

// Quoted text with the escapes of the format; surrogate pairs are written as
// their UTF-8 character.
void AppendQuoted(std::string* out, std::u16string_view text) {
  out->push_back('"');
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\\' || c == u'"') {
      out->push_back('\\');
      out->push_back(static_cast<char>(c));
    } else if (c < 0x20 || c == 0x7F) {
      AppendUnitEscape(out, c);
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      std::string utf8;
      regtext::Utf16ToUtf8(text.substr(i, 2), &utf8);
      out->append(utf8);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate without its partner has no UTF-8 form; the escape keeps the unit as it is.
      AppendUnitEscape(out, c);
    } else {
      std::string utf8;
      regtext::Utf16ToUtf8(text.substr(i, 1), &utf8);
      out->append(utf8);
    }
  }
  out->push_back('"');
}

// Reads the bytes as little-endian units. An odd last byte would be dropped, so callers check for
// an even size first.
std::u16string Units(const std::vector<uint8_t>& data) {
  std::u16string units(data.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return units;
}

// Starts from the last byte: 78 56 34 12 gives 0x12345678. More than eight bytes would push the
// top ones out.
uint64_t LittleEndian(const std::vector<uint8_t>& data) {
  uint64_t v = 0;
  for (size_t i = data.size(); i-- > 0;) v = (v << 8) | data[i];
  return v;
}

void AppendBytes(std::string* out, const std::vector<uint8_t>& data) {
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) out->push_back(',');
    AppendHex(out, data[i], 2);
  }
}

// The readable form of a value, or false when its bytes have none.
bool AppendReadable(std::string* out, const RegValue& v) {
  // The checks of a type stand before its first append, so on false nothing has been written and
  // AppendValue can add the hex form to the same line.
  const std::vector<uint8_t>& d = v.data;
  switch (v.type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
      if (d.size() < 2 || d.size() % 2 != 0) return false;
      std::u16string units = Units(d);
      if (units.back() != 0) return false;
      units.pop_back();
      out->append(v.type == REG_SZ ? "sz:" : "expand_sz:");
      AppendQuoted(out, units);
      return true;
    }
    case REG_MULTI_SZ: {
      if (d.size() < 2 || d.size() % 2 != 0) return false;
      std::u16string units = Units(d);
      // Canonical: a lone zero (empty list), or non-empty strings each with
      // its zero followed by one more zero.
      if (units.size() > 1) {
        if (units[0] == 0 || units[units.size() - 1] != 0 || units[units.size() - 2] != 0) {
          return false;
        }
        for (size_t i = 1; i + 2 < units.size(); ++i) {
          if (units[i] == 0 && units[i - 1] == 0) return false;
        }
      } else if (units[0] != 0) {
        return false;
      }
      out->append("multi_sz:");
      size_t start = 0;
      bool first = true;
      while (start + 1 < units.size()) {
        size_t end = units.find(u'\0', start);
        if (!first) out->push_back(',');
        AppendQuoted(out, std::u16string_view(units).substr(start, end - start));
        first = false;
        start = end + 1;
      }
      return true;
    }
    case REG_DWORD:
      if (d.size() != 4) return false;
      out->append("dword:");
      AppendHex(out, LittleEndian(d), 8);
      return true;
    case REG_DWORD_BIG_ENDIAN:
      if (d.size() != 4) return false;
      out->append("dword_be:");
      // Bytes 12 34 56 78 give dword_be:12345678, while the same bytes as REG_DWORD give
      // dword:78563412.
      AppendHex(out, (uint32_t{d[0]} << 24) | (uint32_t{d[1]} << 16) | (uint32_t{d[2]} << 8) | d[3],
                8);
      return true;
    case REG_QWORD:
      if (d.size() != 8) return false;
      out->append("qword:");
      AppendHex(out, LittleEndian(d), 16);
      return true;
    case REG_BINARY:
      out->append("binary:");
      AppendBytes(out, d);
      return true;
    default:
      return false;
  }
}

// An empty name is the key's default value, written as @. Three bytes 01 02 03 typed REG_DWORD
// have no readable form and come out as hex(4):01,02,03.
void AppendValue(std::string* out, const RegValue& v) {
  if (v.name.empty()) {
    out->push_back('@');
  } else {
    AppendQuoted(out, v.name);
  }
  out->push_back('=');
  if (!AppendReadable(out, v)) {
    out->append("hex(");
    char buf[12];
    std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(v.type));
    out->append(buf);
    out->append("):");
    AppendBytes(out, v.data);
  }
  out->push_back('\n');
}

// Writes the key line even for a key without values, then its values before any child: a value
// belongs to the last key line above it, so values written after a child would move to that child.
void AppendKey(std::string* out, const RegKeyNode& key, const std::string& path) {
  out->push_back('[');
  out->append(path);
  out->append("]\n");
  for (const RegValue& v : key.values) AppendValue(out, v);
  for (const auto& [folded, child] : key.children) {
    std::string name;
    regtext::Utf16ToUtf8(child->name, &name);
    AppendKey(out, *child, path.empty() ? name : path + "\\" + name);
  }
}

// ---- reading ----

class LineParser {
 public:
  explicit LineParser(std::string_view line) : s_(line) {}

  bool AtEnd() const { return pos_ == s_.size(); }
  bool Peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
  bool Take(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Takes the word whole or leaves the position alone, so callers can try one word after another.
  bool TakeWord(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Hex digits up to `maxDigits` (at least one).
  bool Hex(int maxDigits, uint64_t* value) {
    int n = 0;
    *value = 0;
    // Stops after maxDigits without complaint; surplus digits are left for the caller's next
    // check, such as the one for text after the value in ParseData.
    while (pos_ < s_.size() && n < maxDigits) {
      int digit = HexDigit(s_[pos_]);
      if (digit < 0) break;
      *value = (*value << 4) | static_cast<uint64_t>(digit);
      ++pos_;
      ++n;
    }
    return n > 0;
  }

  bool Quoted(std::u16string* out, std::string* reason) {
    out->clear();
    if (!Take('"')) return Fail(reason, "a quoted text was expected");
    std::string raw;
    auto flush = [&]() {
      std::u16string part;
      if (!regtext::Utf8ToUtf16(raw, &part)) return false;
      out->append(part);
      raw.clear();
      return true;
    };
    while (pos_ < s_.size()) {
      char c = s_[pos_++];
      if (c == '"') {
        if (!flush()) return Fail(reason, "the text is not valid UTF-8");
        return true;
      }
      if (c != '\\') {
        raw.push_back(c);
        continue;
      }
      if (pos_ >= s_.size()) break;
      char e = s_[pos_++];
      if (e == '\\' || e == '"') {
        raw.push_back(e);
      } else if (e == 'u') {
        uint64_t unit;
        size_t start = pos_;
        if (!Hex(4, &unit) || pos_ - start != 4) return Fail(reason, "\\u needs four hex digits");
        // The bytes before the escape must go out first to keep the order. The unit then bypasses
        // the UTF-8 conversion, so a lone surrogate survives.
        if (!flush()) return Fail(reason, "the text is not valid UTF-8");
        out->push_back(static_cast<char16_t>(unit));
      } else {
        return Fail(reason, "unknown escape in quoted text");
      }
    }
    return Fail(reason, "the quoted text is not closed");
  }

  // An empty rest of the line is a value of no bytes. A trailing comma fails, because two more
  // digits are required after each comma.
  bool Bytes(std::vector<uint8_t>* out, std::string* reason) {
    out->clear();
    if (AtEnd()) return true;
    do {
      uint64_t b;
      size_t start = pos_;
      if (!Hex(2, &b) || pos_ - start != 2) return Fail(reason, "bytes are two hex digits each");
      out->push_back(static_cast<uint8_t>(b));
    } while (Take(','));
    return true;
  }

  static bool Fail(std::string* reason, const char* text) {
    *reason = text;
    return false;
  }

 private:
  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

// Low byte first, the reverse of Units: 0x20AC gives AC 20.
void PushUnits(std::vector<uint8_t>* out, std::u16string_view units) {
  for (char16_t u : units) {
    out->push_back(static_cast<uint8_t>(u & 0xFF));
    out->push_back(static_cast<uint8_t>(u >> 8));
  }
}

void PushLittleEndian(std::vector<uint8_t>* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Appends to v->data, so v must come in with no bytes. Each branch reads its data and stops where
// the text no longer fits; the check at the end turns anything left over into an error.
bool ParseData(LineParser& p, RegValue* v, std::string* reason) {
  std::vector<uint8_t>& d = v->data;
  uint64_t n;
  // The condition below accepts either word without telling which, so the type is settled from the
  // first letter beforehand; the other branches overwrite it.
  v->type = p.Peek('e') ? REG_EXPAND_SZ : REG_SZ;  // for sz: and expand_sz:
  if (p.TakeWord("sz:") || p.TakeWord("expand_sz:")) {
    std::u16string text;
    if (!p.Quoted(&text, reason)) return false;
    PushUnits(&d, text);
    PushUnits(&d, std::u16string(1, u'\0'));
  } else if (p.TakeWord("multi_sz:")) {
    v->type = REG_MULTI_SZ;
    // "multi_sz:" alone is the empty list and yields just the closing zero, 00 00.
    if (!p.AtEnd()) {
      do {
        std::u16string text;
        if (!p.Quoted(&text, reason)) return false;
        // An empty item would be a bare zero, which inside the data marks the end of the list.
        if (text.empty()) return LineParser::Fail(reason, "a multi_sz item is empty");
        PushUnits(&d, text);
        PushUnits(&d, std::u16string(1, u'\0'));
      } while (p.Take(','));
    }
    PushUnits(&d, std::u16string(1, u'\0'));
  } else if (p.TakeWord("dword:")) {
    v->type = REG_DWORD;
    // Leading zeros may be left out: dword:1 gives 01 00 00 00.
    if (!p.Hex(8, &n)) return LineParser::Fail(reason, "dword needs up to 8 hex digits");
    PushLittleEndian(&d, n, 4);
  } else if (p.TakeWord("dword_be:")) {
    v->type = REG_DWORD_BIG_ENDIAN;
    if (!p.Hex(8, &n)) return LineParser::Fail(reason, "dword_be needs up to 8 hex digits");
    for (int i = 3; i >= 0; --i) d.push_back(static_cast<uint8_t>(n >> (8 * i)));
  } else if (p.TakeWord("qword:")) {
    v->type = REG_QWORD;
    if (!p.Hex(16, &n)) return LineParser::Fail(reason, "qword needs up to 16 hex digits");
    PushLittleEndian(&d, n, 8);
  } else if (p.TakeWord("binary:")) {
    v->type = REG_BINARY;
    if (!p.Bytes(&d, reason)) return false;
  } else if (p.TakeWord("hex(")) {
    if (!p.Hex(8, &n) || !p.Take(')') || !p.Take(':')) {
      return LineParser::Fail(reason, "hex(N): needs a hex type number");
    }
    v->type = static_cast<DWORD>(n);
    if (!p.Bytes(&d, reason)) return false;
  } else {
    return LineParser::Fail(reason, "unknown value type");
  }
  if (!p.AtEnd()) return LineParser::Fail(reason, "unexpected text after the value");
  return true;
}

bool ParseValueLine(std::string_view line, RegKeyNode* key, std::string* reason) {
  LineParser p(line);
  RegValue v;
  // After '@' the name stays empty, just as it does for a quoted "".
  if (!p.Take('@') && !p.Quoted(&v.name, reason)) return false;
  if (!p.Take('=')) return LineParser::Fail(reason, "'=' expected after the value name");
  if (!ParseData(p, &v, reason)) return false;
  if (key->FindValue(v.name) != nullptr)
    return LineParser::Fail(reason, "the value is listed twice");
  key->values.push_back(std::move(v));
  return true;
}

// Resolves a "[path]" line to its key, creating the keys on the way.
bool ParseKeyLine(std::string_view line, RegKeyNode* root, RegKeyNode** current,
                  std::string* reason) {
  if (line.size() < 2 || line.back() != ']')
    return LineParser::Fail(reason, "a key line ends with ']'");
  std::string_view path = line.substr(1, line.size() - 2);
  // "[]" leaves the path empty, skips the loop and selects the root.
  RegKeyNode* key = root;
  for (size_t depth = 1; !path.empty(); ++depth) {
    if (depth > kRegMaxKeyDepth)
      return LineParser::Fail(reason, "a key path is deeper than 512 levels");
    size_t cut = path.find('\\');
    std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    std::u16string name;
    // The second test catches "[A\]": the cut leaves an empty rest, which would otherwise end the
    // loop as if the path were complete.
    if (part.empty() || (cut != std::string_view::npos && path.empty())) {
      return LineParser::Fail(reason, "a key path has an empty name");
    }
    if (!regtext::Utf8ToUtf16(part, &name))
      return LineParser::Fail(reason, "the key name is not valid UTF-8");
    if (name.size() > kRegMaxKeyNameLength)
      return LineParser::Fail(reason, "a key name is longer than 255 characters");
    for (char16_t c : name) {
      if (c < 0x20) return LineParser::Fail(reason, "a key name holds a control character");
    }
    // Keys made before a later part is refused stay in the tree; *current is left alone on
    // failure.
    key = key->ChildOrNew(name, nullptr);
  }
  *current = key;
  return true;
}

}  // namespace

std::string FormatValueLine(const RegValue& value) {
  std::string line;
  AppendValue(&line, value);
  line.pop_back();
  return line;
}

std::string WriteHiveText(const RegKeyNode& root) {
  std::string out(kHeader);
  out.push_back('\n');
  // Root values need the "[]" line, as the reader refuses a value before the first key line, and
  // they must precede the child keys.
  if (!root.values.empty()) {
    out.append("[]\n");
    for (const RegValue& v : root.values) AppendValue(&out, v);
  }
  for (const auto& [folded, child] : root.children) {
    std::string name;
    regtext::Utf16ToUtf8(child->name, &name);
    AppendKey(&out, *child, name);
  }
  out.append(kTrailer);
  out.push_back('\n');
  return out;
}

// Parses straight into *root, which may hold part of the file after a failure. A caller that must
// keep an old tree parses into a fresh one, as RegHive::Load does.
bool ReadHiveText(std::string_view text, RegKeyNode* root, RegFormatError* error) {
  auto fail = [error](size_t line, std::string reason) {
    error->line = line;
    error->reason = std::move(reason);
    return false;
  };
  if (text.empty()) return fail(0, "the file is empty (truncated)");
  RegKeyNode* current = nullptr;
  bool ended = false;
  size_t lineNo = 0;
  size_t pos = 0;
  std::string reason;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    ++lineNo;
    // Even "#end" counts only with its line feed, so a file cut by one byte is refused.
    if (nl == std::string_view::npos)
      return fail(lineNo, "the last line has no line end (truncated)");
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      if (line != kHeader)
        return fail(1, "not a registry hive: the first line must be \"#tavrin-registry 1\"");
      continue;
    }
    // Blank lines and ';' comments may stand anywhere after the header, even after #end, but
    // WriteHiveText does not write them back.
    if (line.empty() || line[0] == ';') continue;
    if (ended) return fail(lineNo, "text after the #end line");
    if (line == kTrailer) {
      ended = true;
    } else if (line[0] == '[') {
      if (!ParseKeyLine(line, root, &current, &reason)) return fail(lineNo, reason);
    } else if (line[0] == '"' || line[0] == '@') {
      if (current == nullptr) return fail(lineNo, "a value before the first [key] line");
      if (!ParseValueLine(line, current, &reason)) return fail(lineNo, reason);
    } else {
      return fail(lineNo, "neither a [key] nor a value line");
    }
  }
  if (!ended) return fail(0, "no #end line (truncated)");
  return true;
}

}  // namespace plat
