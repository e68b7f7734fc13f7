// rcgen: turns the program's resource sources into a C++ file of constant
// tables, so that the resource look-ups read string-table blocks and the
// version record exactly as a Windows module lays them out.
//
//   rcgen OUTPUT.cpp VERSION.txt (STRINGS|MESSAGES).<langid>.txt...
//
// A strings file holds lines "id<TAB>text" (UTF-8, escapes \r \n \t \\) in
// "#! given" or "#! ours" sections. Ids are grouped into blocks of 16: id n is
// entry n & 15 of block (n >> 4) + 1; each entry is a 16-bit length followed
// by that many UTF-16 units, stored with a closing 0 that the length counts;
// an absent entry has length 0.
//
// A messages file ("messages.<langid>.txt", same line syntax, ids decimal or
// 0x-hexadecimal up to 32 bits) becomes the message table (RT_MESSAGETABLE,
// id 1): a count of blocks, blocks of consecutive ids (low id, high id,
// offset of the first entry), then per message a 16-bit entry length (a
// multiple of 4), the flags 1 (UTF-16) and the text with its closing 0.
//
// The version file holds FILEVERSION, PRODUCTVERSION (a.b.c.d), TRANSLATION
// lines (LANGID code page) and LANGUAGE (LANGID of the record itself). The
// record is a VS_VERSIONINFO tree with the fixed file information and a
// VarFileInfo\Translation list.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr uint16_t kRtString = 6;
constexpr uint16_t kRtMessageTable = 11;
constexpr uint16_t kRtVersion = 16;
constexpr uint16_t kVersionId = 1;  // VS_VERSION_INFO

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "rcgen: %s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Strict UTF-8 to UTF-16: overlong forms, surrogates and values above
// U+10FFFF are refused, so a damaged source file cannot slip through.
std::optional<std::u16string> DecodeUtf8(const std::string& text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint32_t c = byte(i);
    size_t extra;
    uint32_t min;
    if (c < 0x80) {
      extra = 0, min = 0;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, c &= 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, c &= 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, c &= 0x07;
    } else {
      return std::nullopt;
    }
    if (i + extra >= text.size()) return std::nullopt;
    for (size_t k = 1; k <= extra; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
    i += extra + 1;
  }
  return out;
}

std::optional<std::string> Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case 'r': out.push_back('\r'); break;
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case '\\': out.push_back('\\'); break;
      default: return std::nullopt;
    }
  }
  return out;
}

bool ParseNumber(const std::string& text, uint32_t max, uint32_t* value) {
  if (text.empty() || text.size() > 10) return false;
  uint64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + static_cast<uint64_t>(ch - '0');
  }
  if (v > max) return false;
  *value = static_cast<uint32_t>(v);
  return true;
}

// The kind ("strings" or "messages") and LANGID of a file named
// ".../<kind>.<langid>.txt".
std::pair<std::string, uint16_t> KindOfFile(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::string suffix = ".txt";
  for (const std::string kind : {"strings", "messages"}) {
    const std::string prefix = kind + ".";
    uint32_t language = 0;
    if (name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        ParseNumber(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()), 0xFFFF,
                    &language))
      return {kind, static_cast<uint16_t>(language)};
  }
  Fail(path, "file name must be strings.<LANGID>.txt or messages.<LANGID>.txt");
}

bool ParseId(const std::string& text, uint32_t max, uint32_t* value) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (text.size() > 10) return false;
    uint64_t v = 0;
    for (size_t i = 2; i < text.size(); ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
      v = v * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    if (v > max) return false;
    *value = static_cast<uint32_t>(v);
    return true;
  }
  return ParseNumber(text, max, value);
}

using StringTable = std::map<uint32_t, std::u16string>;

StringTable ReadStrings(const std::string& path, uint32_t maxId) {
  StringTable table;
  bool inSection = false;
  std::vector<std::string> lines = ReadLines(path);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    const std::string where = path + ":" + std::to_string(n + 1);
    if (line.rfind("#!", 0) == 0) {
      if (line != "#! given" && line != "#! ours") Fail(where, "unknown section \"" + line + "\"");
      inSection = true;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    if (!inSection) Fail(where, "entry before the first \"#! given\" or \"#! ours\" section");
    size_t tab = line.find('\t');
    uint32_t id = 0;
    if (tab == std::string::npos || !ParseId(line.substr(0, tab), maxId, &id))
      Fail(where, "expected an id (0 to " + std::to_string(maxId) + "), a tab and the text");
    std::optional<std::string> raw = Unescape(line.substr(tab + 1));
    if (!raw) Fail(where, "unknown escape (only \\r \\n \\t \\\\)");
    std::optional<std::u16string> text = DecodeUtf8(*raw);
    if (!text) Fail(where, "text is not valid UTF-8");
    if (text->empty()) Fail(where, "empty text (leave the id out to make it absent)");
    if (text->size() > 0xFFFE) Fail(where, "text too long for a string-table entry");
    if (!table.emplace(id, *text).second)
      Fail(where, "string id " + std::to_string(id) + " listed twice");
  }
  return table;
}

struct Resource {
  uint16_t type, id, language;
  std::vector<char16_t> units;  // string blocks
  std::vector<uint8_t> bytes;   // version record
};

// One RT_STRING resource per block that holds at least one entry.
void AddStringBlocks(const StringTable& table, uint16_t language, std::vector<Resource>* out) {
  std::map<uint16_t, std::array<const std::u16string*, 16>> blocks;
  for (const auto& [id, text] : table) {
    auto [it, fresh] = blocks.try_emplace(static_cast<uint16_t>((id >> 4) + 1));
    if (fresh) it->second.fill(nullptr);
    it->second[id & 15] = &text;
  }
  for (const auto& [block, entries] : blocks) {
    Resource r{kRtString, block, language, {}, {}};
    for (const std::u16string* text : entries) {
      if (!text) {
        r.units.push_back(0);
        continue;
      }
      r.units.push_back(static_cast<char16_t>(text->size() + 1));
      r.units.insert(r.units.end(), text->begin(), text->end());
      r.units.push_back(0);
    }
    out->push_back(std::move(r));
  }
}

// The message table: one block per run of consecutive ids.
Resource MessageTable(const StringTable& table, uint16_t language) {
  std::vector<std::vector<std::pair<uint32_t, const std::u16string*>>> blocks;
  for (const auto& [id, text] : table) {
    if (blocks.empty() || blocks.back().back().first + 1 != id || blocks.back().back().first == 0xFFFFFFFF)
      blocks.emplace_back();
    blocks.back().emplace_back(id, &text);
  }
  std::vector<uint8_t> out;
  auto put16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  put32(static_cast<uint32_t>(blocks.size()));
  uint32_t offset = static_cast<uint32_t>(4 + blocks.size() * 12);
  for (const auto& block : blocks) {
    put32(block.front().first);
    put32(block.back().first);
    put32(offset);
    for (const auto& entry : block) offset += static_cast<uint32_t>(4 + ((entry.second->size() + 1) * 2 + 3) / 4 * 4);
  }
  for (const auto& block : blocks) {
    for (const auto& entry : block) {
      const size_t textBytes = ((entry.second->size() + 1) * 2 + 3) / 4 * 4;
      if (4 + textBytes > 0xFFFF) Fail("messages", "message too long");
      put16(static_cast<uint32_t>(4 + textBytes));
      put16(1);
      const size_t start = out.size();
      for (char16_t u : *entry.second) put16(u);
      while (out.size() - start < textBytes) out.push_back(0);
    }
  }
  return Resource{kRtMessageTable, 1, language, {}, std::move(out)};
}

struct Version {
  std::array<uint16_t, 4> file{}, product{};
  std::vector<std::pair<uint16_t, uint16_t>> translations;
  uint16_t language = 0;
};

bool ParseQuad(const std::string& text, std::array<uint16_t, 4>* quad) {
  std::stringstream in(text);
  std::string part;
  size_t k = 0;
  while (std::getline(in, part, '.')) {
    uint32_t v = 0;
    if (k == 4 || !ParseNumber(part, 0xFFFF, &v)) return false;
    (*quad)[k++] = static_cast<uint16_t>(v);
  }
  return k == 4;
}

Version ReadVersion(const std::string& path) {
  Version v;
  bool haveFile = false, haveProduct = false, haveLanguage = false;
  std::vector<std::string> lines = ReadLines(path);
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string where = path + ":" + std::to_string(n + 1);
    if (lines[n].empty() || lines[n][0] == '#') continue;
    std::stringstream in(lines[n]);
    std::string key, a, b, rest;
    in >> key >> a >> b >> rest;
    uint32_t x = 0, y = 0;
    if (key == "FILEVERSION" && b.empty() && ParseQuad(a, &v.file)) {
      haveFile = true;
    } else if (key == "PRODUCTVERSION" && b.empty() && ParseQuad(a, &v.product)) {
      haveProduct = true;
    } else if (key == "TRANSLATION" && rest.empty() && ParseNumber(a, 0xFFFF, &x) &&
               ParseNumber(b, 0xFFFF, &y)) {
      v.translations.emplace_back(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    } else if (key == "LANGUAGE" && b.empty() && ParseNumber(a, 0xFFFF, &x)) {
      v.language = static_cast<uint16_t>(x);
      haveLanguage = true;
    } else {
      Fail(where, "expected FILEVERSION a.b.c.d, PRODUCTVERSION a.b.c.d, TRANSLATION langid codepage"
                  " or LANGUAGE langid");
    }
  }
  if (!haveFile || !haveProduct || !haveLanguage || v.translations.empty())
    Fail(path, "needs FILEVERSION, PRODUCTVERSION, LANGUAGE and at least one TRANSLATION");
  return v;
}

// One node of a version record: a 16-bit total length, a 16-bit value length,
// a 16-bit type (0 binary, 1 text), the key with its closing 0, the value and
// the children, each part starting on a 32-bit boundary.
struct VersionNode {
  std::u16string key;
  uint16_t type = 0;
  uint16_t valueLength = 0;
  std::vector<uint8_t> value;
  std::vector<VersionNode> children;
};

void Put16(std::vector<uint8_t>* out, uint32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void Align4(std::vector<uint8_t>* out) {
  while (out->size() % 4) out->push_back(0);
}

std::vector<uint8_t> Serialise(const VersionNode& node) {
  std::vector<uint8_t> out;
  Put16(&out, 0);  // total length, patched below
  Put16(&out, node.valueLength);
  Put16(&out, node.type);
  for (char16_t u : node.key) Put16(&out, u);
  Put16(&out, 0);
  Align4(&out);
  out.insert(out.end(), node.value.begin(), node.value.end());
  for (const VersionNode& child : node.children) {
    Align4(&out);
    std::vector<uint8_t> bytes = Serialise(child);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  if (out.size() > 0xFFFF) Fail("version", "record too large");
  out[0] = static_cast<uint8_t>(out.size());
  out[1] = static_cast<uint8_t>(out.size() >> 8);
  return out;
}

Resource VersionResource(const Version& v) {
  auto ms = [](const std::array<uint16_t, 4>& q) { return uint32_t{q[0]} << 16 | q[1]; };
  auto ls = [](const std::array<uint16_t, 4>& q) { return uint32_t{q[2]} << 16 | q[3]; };
  VersionNode root{u"VS_VERSION_INFO", 0, 52, {}, {}};
  Put32(&root.value, 0xFEEF04BD);  // signature
  Put32(&root.value, 0x00010000);  // structure version
  Put32(&root.value, ms(v.file));
  Put32(&root.value, ls(v.file));
  Put32(&root.value, ms(v.product));
  Put32(&root.value, ls(v.product));
  Put32(&root.value, 0x3F);     // flags mask
  Put32(&root.value, 0);        // flags
  Put32(&root.value, 0x40004);  // VOS_NT_WINDOWS32
  Put32(&root.value, 1);        // VFT_APP
  Put32(&root.value, 0);        // subtype
  Put32(&root.value, 0);        // date, high
  Put32(&root.value, 0);        // date, low
  VersionNode translation{u"Translation", 0, 0, {}, {}};
  for (const auto& [language, codePage] : v.translations) {
    Put16(&translation.value, language);
    Put16(&translation.value, codePage);
  }
  translation.valueLength = static_cast<uint16_t>(translation.value.size());
  root.children.push_back(VersionNode{u"VarFileInfo", 1, 0, {}, {translation}});
  return Resource{kRtVersion, kVersionId, v.language, {}, Serialise(root)};
}

template <typename T>
void EmitArray(std::ostream& out, const char* type, const std::string& name,
               const std::vector<T>& values, int perLine) {
  out << "alignas(4) const " << type << " " << name << "[] = {";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % static_cast<size_t>(perLine) == 0) out << "\n   ";
    char buf[16];
    std::snprintf(buf, sizeof buf, " 0x%0*x,", static_cast<int>(sizeof(T) * 2),
                  static_cast<unsigned>(values[i]));
    out << buf;
  }
  out << "\n};\n";
}

void Emit(const std::string& path, std::vector<Resource> resources) {
  std::sort(resources.begin(), resources.end(), [](const Resource& a, const Resource& b) {
    return std::tie(a.type, a.id, a.language) < std::tie(b.type, b.id, b.language);
  });
  std::ostringstream out;
  out << "// Generated by rcgen from the files in resources/. Do not edit.\n"
         "#include \"resources/resource_table.h\"\n\n"
         "namespace plat {\nnamespace {\n\n";
  std::vector<std::string> names;
  for (const Resource& r : resources) {
    std::string name = "kData_" + std::to_string(r.type) + "_" + std::to_string(r.id) + "_" +
                       std::to_string(r.language);
    if (r.type == kRtString) {
      EmitArray(out, "char16_t", name, r.units, 8);
    } else {
      EmitArray(out, "unsigned char", name, r.bytes, 12);
    }
    names.push_back(name);
  }
  out << "\n}  // namespace\n\nconst ResourceRecord kProgramResources[] = {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const Resource& r = resources[i];
    out << "    {" << r.type << ", " << r.id << ", " << r.language << ", sizeof " << names[i] << ", "
        << names[i] << "},\n";
  }
  out << "};\n\nconst size_t kProgramResourceCount = " << resources.size()
      << ";\n\n}  // namespace plat\n";
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.str();
  if (!file.flush()) Fail(path, "cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rcgen OUTPUT.cpp VERSION.txt (STRINGS|MESSAGES).<langid>.txt...\n");
    return 2;
  }
  std::vector<Resource> resources;
  resources.push_back(VersionResource(ReadVersion(argv[2])));
  std::map<std::pair<std::string, uint16_t>, std::string> seen;
  for (int i = 3; i < argc; ++i) {
    const auto kind = KindOfFile(argv[i]);
    if (!seen.emplace(kind, argv[i]).second)
      Fail(argv[i], "second " + kind.first + " file for language " + std::to_string(kind.second));
    if (kind.first == "strings")
      AddStringBlocks(ReadStrings(argv[i], 0xFFFF), kind.second, &resources);
    else
      resources.push_back(MessageTable(ReadStrings(argv[i], 0xFFFFFFFF), kind.second));
  }
  Emit(argv[1], std::move(resources));
  return 0;
}
