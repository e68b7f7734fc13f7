// In-memory form of one registry hive: a tree of keys, each with its values
// (type plus raw bytes, in the order they were first written) and its subkeys
// (kept sorted by folded name, which is the enumeration order). Names compare
// case-insensitively and keep the case they were created with.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace plat {

// The limits of a key: a name of at most 255 UTF-16 units and at most 512
// levels below the hive's root. New keys beyond them are refused and a hive
// file holding one is damaged, so that the tree (whose copy, comparison,
// writing and destruction recurse per level) stays shallow.
constexpr size_t kRegMaxKeyNameLength = 255;
constexpr size_t kRegMaxKeyDepth = 512;

struct RegValue {
  std::u16string name;  // empty for the key's default value
  DWORD type = 0;
  std::vector<uint8_t> data;
};

class RegKeyNode {
 public:
  std::u16string name;
  std::vector<RegValue> values;
  // Subkeys by folded name.
  std::map<std::u16string, std::unique_ptr<RegKeyNode>> children;

  RegValue* FindValue(std::u16string_view valueName);
  const RegValue* FindValue(std::u16string_view valueName) const;
  RegKeyNode* FindChild(std::u16string_view childName);
  const RegKeyNode* FindChild(std::u16string_view childName) const;
  // The child of that name, created when missing.
  RegKeyNode* ChildOrNew(std::u16string_view childName, bool* created);
  // Removes the child of that name; false when there is none.
  bool RemoveChild(std::u16string_view childName);
  // Sets a value: replaces the data and type of an existing value (its name
  // keeps its case), else appends it. False when nothing changed.
  bool SetValue(std::u16string_view valueName, DWORD type, const uint8_t* data, size_t size);
  bool RemoveValue(std::u16string_view valueName);

  // Walks a path of names down from this key; null when a key is missing.
  RegKeyNode* Find(const std::vector<std::u16string>& path);
  const RegKeyNode* Find(const std::vector<std::u16string>& path) const;

  bool operator==(const RegKeyNode& other) const;
};

}  // namespace plat
