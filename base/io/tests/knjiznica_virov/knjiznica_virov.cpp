// A satellite resource library for the tests: its language comes from the
// build (SLOVENSKA: Slovenian, else English), its string 0 describes it.
#include <cstddef>
#include <cstdint>

#include "resources/resource_table.h"

namespace {

#ifdef SLOVENSKA
constexpr uint32_t kJezik = 5;
constexpr uint16_t kLangid = 0x0424;
constexpr char16_t kOpis[] = u"Slovenski viri";
#else
constexpr uint32_t kJezik = 7;
constexpr uint16_t kLangid = 0x0409;
constexpr char16_t kOpis[] = u"English resources";
#endif

// String block 1 (ids 0 to 15): entry 0 holds the description and its
// closing 0, the 15 others are empty.
constexpr size_t kOpisEnot = sizeof kOpis / sizeof kOpis[0];
struct Blok {
  char16_t enote[1 + kOpisEnot + 15];
};

constexpr Blok NarediBlok() {
  Blok b{};
  b.enote[0] = static_cast<char16_t>(kOpisEnot);
  for (size_t i = 0; i < kOpisEnot; ++i) b.enote[1 + i] = kOpis[i];
  return b;
}

constexpr Blok kBlok = NarediBlok();
const plat::ResourceRecord kViri[] = {{6, 1, kLangid, sizeof kBlok, &kBlok}};

}  // namespace

extern "C" const plat::ResourceRecord* TavrinResourceTable(size_t* stevilo) {
  *stevilo = 1;
  return kViri;
}

extern "C" int32_t VrniJezikModula(uint32_t* jezik, uint32_t* langid) {
  *jezik = kJezik;
  *langid = kLangid;
  return 0;
}
