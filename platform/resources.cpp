/*
 * Looks up resource records by type, id and language in sorted tables: the program's own, or a
 * loaded library's. Records finds the run of entries for one type and id, PickResourceLanguage
 * chooses among their languages, and FindResourceExW returns the record. That record pointer is
 * the handle, so loading and locking only pass on its data pointer, with no copy made.
 */
#include "platform/resources.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "platform/last_error.h"
#include "platform/library.h"
#include "platform/system_locale.h"
#include "platform/win_error.h"
#include "resources/resource_table.h"

namespace plat {
namespace {

struct Key {
  WORD type, id;
};

// Orders by type, then id, as the table must be sorted for the searches in Records. Language is
// left out, so all languages of a resource compare equal.
auto KeyOf(const ResourceRecord& r) { return std::tie(r.type, r.id); }

// The records of (type, id), all languages, ascending by language; an empty
// range with the last error set when there are none.
std::pair<const ResourceRecord*, const ResourceRecord*> Records(HMODULE module, WORD type,
                                                                WORD id) {
  const ResourceRecord* begin = kProgramResources;
  const ResourceRecord* end = kProgramResources + kProgramResourceCount;
  if (!IsProgramModule(module)) {
    // A loaded library's own table.
    size_t count = 0;
    if (!LibraryResources(module, &begin, &count) || count == 0) {
      Fail(ERROR_RESOURCE_DATA_NOT_FOUND);
      return {end, end};
    }
    end = begin + count;
  }
  auto less = [](const ResourceRecord& r, const Key& k) { return KeyOf(r) < std::tie(k.type, k.id); };
  auto greater = [](const Key& k, const ResourceRecord& r) { return std::tie(k.type, k.id) < KeyOf(r); };
  const ResourceRecord* first = std::lower_bound(begin, end, Key{type, id}, less);
  const ResourceRecord* last = std::upper_bound(first, end, Key{type, id}, greater);
  if (first == last) {
    // The whole table is scanned only after a failed search, to tell an unknown type from an
    // unknown id.
    bool typeExists = std::any_of(begin, end, [type](const ResourceRecord& r) { return r.type == type; });
    Fail(typeExists ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
  }
  return {first, last};
}

}  // namespace

size_t PickResourceLanguage(const LANGID* available, size_t count, LANGID wanted) {
  // A neutral request is replaced first; otherwise the searches below would look for primary
  // language 0.
  if (PRIMARYLANGID(wanted) == LANG_NEUTRAL) wanted = GetUserDefaultLangID();
  const LANGID* end = available + count;
  const LANGID* hit = std::find(available, end, wanted);
  // With 0x0407 and 0x0409 available and 0x0809 wanted, no entry is equal, but 0x0809 & 0x3FF is
  // 9, as for 0x0409, so index 1 is returned.
  if (hit == end)
    hit = std::find_if(available, end,
                       [wanted](LANGID l) { return PRIMARYLANGID(l) == PRIMARYLANGID(wanted); });
  if (hit == end)
    hit = std::find_if(available, end, [](LANGID l) { return PRIMARYLANGID(l) == LANG_NEUTRAL; });
  return hit == end ? 0 : static_cast<size_t>(hit - available);
}

bool SelectResourceLanguage(HMODULE module, WORD type, WORD id, LANGID wanted, LANGID* chosen) {
  auto [first, last] = Records(module, type, id);
  if (first == last) return false;
  LANGID languages[64];
  size_t count = 0;
  for (const ResourceRecord* r = first; r != last && count < std::size(languages); ++r)
    languages[count++] = r->language;
  *chosen = languages[PickResourceLanguage(languages, count, wanted)];
  return true;
}

HRSRC FindResourceExW(HMODULE module, WORD type, WORD id, LANGID language) {
  // After this step the language is one the resource has, so the exact comparison below also
  // serves neutral requests.
  if (PRIMARYLANGID(language) == LANG_NEUTRAL &&
      !SelectResourceLanguage(module, type, id, language, &language))
    return nullptr;
  auto [first, last] = Records(module, type, id);
  if (first == last) return nullptr;
  for (const ResourceRecord* r = first; r != last; ++r)
    if (r->language == language) return r;
  Fail(ERROR_RESOURCE_LANG_NOT_FOUND);
  return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (!resource) {
    Fail(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return resource->data;
}

const void* LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  if (!resource) {
    Fail(ERROR_INVALID_HANDLE);
    return 0;
  }
  return resource->size;
}

}  // namespace plat
