#include "base/core/podvoji.h"

#include <cstring>

#include "base/core/kopica.h"
#include "base/core/niz.h"

char16_t* PodvojiU(const char16_t* besedilo) {
  if (!besedilo) return nullptr;
  return PodvojiU(besedilo, DolzinaDo(besedilo, UINT64_MAX) + 1);
}

char16_t* PodvojiU(const char16_t* besedilo, uint64_t n) {
  if (n > SIZE_MAX / sizeof(char16_t)) return nullptr;
  // A block of at least one unit, so that a copy of nothing is still a block.
  auto* kopija = static_cast<char16_t*>(PrilagodiPomnilnik(nullptr, (n ? n : 1) * sizeof(char16_t)));
  if (kopija && n) std::memcpy(kopija, besedilo, n * sizeof(char16_t));
  return kopija;
}
