/*
 * Answers character class questions for the pattern elements, using a prepared table for bytes
 * under locale 0, and instantiates the element templates for both text forms.
 */
#include "base/io/reg_element.h"

#include "base/core/znaki.h"

namespace {

struct RazrediBajtov {
  plat::WORD razred[256];
  RazrediBajtov() {
    for (int b = 0; b < 256; ++b) {
      plat::WORD r = 0;
      // Each class bit is asked separately, because a test with several bits would not tell which
      // of them holds.
      for (plat::WORD bit = 1; bit <= plat::C1_DEFINED; bit = static_cast<plat::WORD>(bit << 1))
        if (JeZnakVrste(static_cast<char>(b), bit, 0)) r |= bit;
      razred[b] = r;
    }
  }
};

}  // namespace

bool JeZnakVrsteRegEl(char znak, plat::WORD maska, plat::LCID jezik) {
  if (jezik == 0) {
    // Built by the first call that needs it, once even when threads arrive together.
    static const RazrediBajtov razredi;
    return (razredi.razred[static_cast<unsigned char>(znak)] & maska) != 0;
  }
  return JeZnakVrste(znak, maska, jezik);
}

// The locale is accepted only so that templates can call both forms alike.
bool JeZnakVrsteRegEl(char16_t znak, plat::WORD maska, plat::LCID) { return JeZnakVrste(znak, maska); }

// Both forms of every element are compiled here, so that a fault in either
// shows when the library is built.
#include "base/io/reg_el_naslov.h"
#include "base/io/reg_el_sestavljeni.h"

#define TAVRIN_REGEL_OBE(razred) \
  template class razred<char>;   \
  template class razred<char16_t>;
TAVRIN_REGEL_OBE(RRegElPresledekP)
TAVRIN_REGEL_OBE(RRegElLociloP)
TAVRIN_REGEL_OBE(RRegElPresledekAliLociloP)
TAVRIN_REGEL_OBE(RRegElDNSNaslovZnakP)
TAVRIN_REGEL_OBE(RRegElStevnikCeli10P)
TAVRIN_REGEL_OBE(RRegElPonavljanjeP)
TAVRIN_REGEL_OBE(RRegElVejitevP)
TAVRIN_REGEL_OBE(RRegElIPv4NaslovP)
TAVRIN_REGEL_OBE(RRegElIPv6NaslovP)
TAVRIN_REGEL_OBE(RRegElDNSNaslovP)
#undef TAVRIN_REGEL_OBE
