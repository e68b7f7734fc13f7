/*
 * Looks up, edits and compares the keys and values of a registry tree. Subkeys are found through a
 * map keyed by folded name, while values are scanned in order with a case-insensitive comparison.
 * The editing methods report whether they did anything, and their callers use that to decide
 * whether a change is recorded.
 */
#include "platform/reg_tree.h"

#include <algorithm>

#include "platform/reg_text.h"

namespace plat {

RegValue* RegKeyNode::FindValue(std::u16string_view valueName) {
  for (RegValue& v : values) {
    if (regtext::NamesEqual(v.name, valueName)) return &v;
  }
  return nullptr;
}

const RegValue* RegKeyNode::FindValue(std::u16string_view valueName) const {
  return const_cast<RegKeyNode*>(this)->FindValue(valueName);
}

RegKeyNode* RegKeyNode::FindChild(std::u16string_view childName) {
  auto it = children.find(regtext::Fold(childName));
  return it == children.end() ? nullptr : it->second.get();
}

const RegKeyNode* RegKeyNode::FindChild(std::u16string_view childName) const {
  return const_cast<RegKeyNode*>(this)->FindChild(childName);
}

RegKeyNode* RegKeyNode::ChildOrNew(std::u16string_view childName, bool* created) {
  auto [it, inserted] = children.try_emplace(regtext::Fold(childName));
  if (inserted) {
    it->second = std::make_unique<RegKeyNode>();
    it->second->name = std::u16string(childName);
  }
  if (created) *created = inserted;
  return it->second.get();
}

bool RegKeyNode::RemoveChild(std::u16string_view childName) {
  return children.erase(regtext::Fold(childName)) != 0;
}

bool RegKeyNode::SetValue(std::u16string_view valueName, DWORD type, const uint8_t* data,
                          size_t size) {
  RegValue* value = FindValue(valueName);
  if (value == nullptr) {
    // Appending may move the whole vector, so a pointer from an earlier FindValue does not outlive
    // this. A new value counts as a change even with type 0 and no data, as the comparison below
    // is for existing values.
    values.push_back(RegValue{std::u16string(valueName), type, {}});
    value = &values.back();
  } else if (value->type == type && value->data.size() == size &&
             std::equal(data, data + size, value->data.begin())) {
    return false;
  }
  value->type = type;
  value->data.assign(data, data + size);
  return true;
}

bool RegKeyNode::RemoveValue(std::u16string_view valueName) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (regtext::NamesEqual(it->name, valueName)) {
      values.erase(it);
      return true;
    }
  }
  return false;
}

RegKeyNode* RegKeyNode::Find(const std::vector<std::u16string>& path) {
  // An empty path yields this key itself, which is how the hive's root is addressed.
  RegKeyNode* node = this;
  for (const std::u16string& part : path) {
    node = node->FindChild(part);
    if (node == nullptr) return nullptr;
  }
  return node;
}

const RegKeyNode* RegKeyNode::Find(const std::vector<std::u16string>& path) const {
  return const_cast<RegKeyNode*>(this)->Find(path);
}

bool RegKeyNode::operator==(const RegKeyNode& other) const {
  // Equality is stricter than lookup: names must match in case, and values must stand in the same
  // order.
  if (name != other.name || values.size() != other.values.size() ||
      children.size() != other.children.size()) {
    return false;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const RegValue& a = values[i];
    const RegValue& b = other.values[i];
    if (a.name != b.name || a.type != b.type || a.data != b.data) return false;
  }
  // Both maps are sorted by folded name and have equal sizes, so walking them in step pairs the
  // same names and cannot run past the end.
  auto it = other.children.begin();
  for (const auto& [folded, child] : children) {
    if (folded != it->first || !(*child == *it->second)) return false;
    ++it;
  }
  return true;
}

}  // namespace plat
