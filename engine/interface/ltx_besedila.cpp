/*
 * Turns an error type and a kind of text into a string id, has the resource layer look it up or
 * copy it, and sets the options that steer an engine object. The text operations check the type
 * first, and the two that copy straight into the caller's buffer clear it before and terminate it
 * after the copy. The setters write plain fields and do no work themselves, so a new value counts
 * from the next time the engine reads it.
 */
#include "engine/interface/ltx_besedila.h"

#include <algorithm>

#include "base/core/entitete.h"
#include "base/core/viri.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/stopnje.h"

namespace {

// The two blocks touch: the name of type 133 is 27910 + 133 = 28043, one before the first
// explanation. Adding a type therefore means moving the second block.
constexpr uint32_t kPrvoIme = 27910;
constexpr uint32_t kPrvaRazlaga = 28044;

// Negative types are refused here because the sum in IdBesedila is unsigned: -1 would wrap to
// 27909, the entry before the names.
bool Veljavna(int32_t vrsta) { return vrsta >= 0 && vrsta < static_cast<int32_t>(STEVILO_VRST_NAPAK); }

uint32_t IdBesedila(int32_t vrsta, uint8_t kind) {
  // A kind other than BESEDILO_IME counts as an explanation: type 5 gives 27915 for kind 0 and
  // 28049 for kind 1.
  return (kind == BESEDILO_IME ? kPrvoIme : kPrvaRazlaga) + static_cast<uint32_t>(vrsta);
}

template <class Znak>
void Zakljuci(Znak* medpomnilnik, uint64_t velikost) {
  // A text that fills the whole buffer leaves no room for the 0 and loses its last character here.
  // Size 0 must be skipped, as velikost - 1 would wrap to the largest index.
  if (medpomnilnik && velikost) medpomnilnik[velikost - 1] = 0;
}

// The resource copies write the text without a terminator: the buffer is
// cleared first, so a text shorter than the buffer ends with a 0 after it
// instead of whatever the caller's buffer held.
template <class Znak>
void Pocisti(Znak* medpomnilnik, uint64_t velikost) {
  if (medpomnilnik) std::fill(medpomnilnik, medpomnilnik + velikost, Znak{0});
}

}  // namespace

T_KODA LTXVrniBesediloNapake(int32_t vrsta, uint8_t kind, const char16_t** besedilo, uint16_t jezik) {
  if (!Veljavna(vrsta)) return LTX_NIPODPRTO;
  return VrniNizVira(LTXVrniModulVirov(), IdBesedila(vrsta, kind), besedilo, jezik);
}

T_KODA LTXVrniBesediloNapakeA(int32_t vrsta, uint8_t kind, char* medpomnilnik, uint64_t velikost, uint16_t jezik) {
  if (!Veljavna(vrsta)) return LTX_NIPODPRTO;
  Pocisti(medpomnilnik, velikost);
  const T_KODA koda =
      KopirajNizViraOzki(LTXVrniModulVirov(), IdBesedila(vrsta, kind), medpomnilnik, velikost, jezik, 1250);
  // Runs before the code is looked at, so the buffer is terminated after a failed copy too.
  Zakljuci(medpomnilnik, velikost);
  return koda;
}

T_KODA LTXVrniBesediloNapakeW(int32_t vrsta, uint8_t kind, char16_t* medpomnilnik, uint64_t velikost,
                              uint16_t jezik) {
  if (!Veljavna(vrsta)) return LTX_NIPODPRTO;
  Pocisti(medpomnilnik, velikost);
  const T_KODA koda = KopirajNizVira(LTXVrniModulVirov(), IdBesedila(vrsta, kind), medpomnilnik, velikost, jezik);
  Zakljuci(medpomnilnik, velikost);
  return koda;
}

T_KODA LTXVrniBesediloNapakeSgml(int32_t vrsta, uint8_t kind, char* medpomnilnik, uint64_t velikost,
                                 uint16_t jezik) {
  if (!Veljavna(vrsta)) return LTX_NIPODPRTO;
  RNizU besedilo;
  // The entity conversion needs the wide text and its length, so the text is first read into a
  // string of its own.
  const T_KODA koda = PreberiNizVira(LTXVrniModulVirov(), IdBesedila(vrsta, kind), besedilo, jezik);
  if (koda < 0) return koda;
  if (medpomnilnik && velikost) {
    PretvoriUvAZEntitetami(medpomnilnik, velikost, besedilo.Besedilo(), besedilo.Dolzina(), 0);
    Zakljuci(medpomnilnik, velikost);
  }
  return 0;
}

T_KODA LTXVrniKatalogPravil(uint16_t jezik, const int32_t** katalog) {
  // The low ten bits are the primary language and the bits above them the sublanguage: 0x0424 &
  // 0x3FF = 36, Slovenian.
  if ((jezik & 0x3FF) == 36) {
    *katalog = SkupinePravilSL;
    return 0;
  }
  *katalog = nullptr;
  return LTX_NIPODPRTO;
}

T_KODA LTXVrniKatalogPravilModula(RLTXPravopisnik* objekt, const int32_t** katalog) {
  *katalog = objekt && objekt->pravopisnik ? objekt->pravopisnik->VrniSkupinePravil() : nullptr;
  // Null stands for three cases: no object, an object without a checker, and a checker without
  // rule groups.
  return *katalog ? 0 : LTX_NIPODPRTO;
}

T_KODA LTXNastaviNacin(RLTXNastavitve* objekt, int32_t nacin) {
  static constexpr int32_t kPrednastavitve[4][9] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},  // any other mode
      {2, 0, 2, 0, 0, 0, 0, 0, 0},  // 1
      {2, 0, 2, 0, 2, 0, 0, 0, 0},  // 2
      {2, 2, 2, 2, 2, 2, 0, 0, 1},  // 3 and 4
  };
  // Modes 3 and 4 share a row, and an unknown or negative mode takes the row of zeros. The whole
  // row is written, so nothing of an earlier mode remains: mode 2 gives the levels 2, 0, 2, 0, 2,
  // 0, 0, 0 and the tagger option 0.
  const int32_t vrstica = nacin == 1 ? 1 : nacin == 2 ? 2 : (nacin == 3 || nacin == 4) ? 3 : 0;
  for (int i = 0; i < 8; ++i) objekt->nastavitve.stopnjeUgibanja[i] = kPrednastavitve[vrstica][i];
  objekt->nastavitve.moznostOznacevalnika = kPrednastavitve[vrstica][8];
  return 0;
}

T_KODA LTXNastaviPrag(RLTXNastavitve* objekt, int32_t prag) {
  objekt->nastavitve.prag = prag;
  return 0;
}

T_KODA LTXNastaviIzkljucenaPravila(RLTXNastavitve* objekt, const uint8_t* pravila, uint64_t dolzina) {
  // Runs over all types, not just the given bytes, so flags from an earlier call are cleared. A
  // null list switches every rule on; the bytes {0, 5} switch off type 1 alone.
  for (uint64_t i = 0; i < STEVILO_VRST_NAPAK; ++i)
    objekt->nastavitve.izkljucenaPravila[i] = (pravila && i < dolzina && pravila[i] != 0) ? 1 : 0;
  return 0;
}

T_KODA LTXNastaviVariante(RLTXNastavitve* objekt, int32_t vrednost) {
  objekt->nastavitve.iskanjeVariant = vrednost;
  return 0;
}

T_KODA LTXVkljuciVariante(RLTXNastavitve* objekt, int32_t vrednost) {
  // Writes the same field as LTXNastaviVariante, so the later call wins. A value of 2 is kept as 2
  // there but becomes 0 here.
  objekt->nastavitve.iskanjeVariant = vrednost == 1 ? 1 : 0;
  return 0;
}

T_KODA LTXNastaviZastavico(RLTXNastavitve* objekt, int32_t vrednost) {
  // Touches bit 0x10 alone and keeps the other flags; a value other than 1 clears it.
  if (vrednost == 1) {
    objekt->nastavitve.zastavice |= 0x10u;
  } else {
    objekt->nastavitve.zastavice &= ~0x10u;
  }
  return 0;
}

T_KODA LTXNastaviMoznost(RLTXNastavitve* objekt, int32_t vrednost) {
  objekt->nastavitve.moznostAnalize = vrednost;
  return 0;
}

T_KODA LTXNastaviVrstoAnalize(RLTXNastavitve* objekt, int32_t vrednost) {
  objekt->vrstaAnalize = vrednost;
  return 0;
}

T_KODA LTXNastaviKonecOdstavka(RLTXRezalnik* objekt, int32_t nacin) {
  // The paragraph drivers hand this mode to the search for a chunk's end, so it decides where
  // paragraphs are cut.
  objekt->nacinKonca = nacin;
  return 0;
}

T_KODA LTXNastaviPovratniKlic(RLTXNastavitve* objekt, T_LTXPOVRATNIKLIC povratniKlic, void* uporabniskaVrednost) {
  objekt->kazalnik.povratniKlic = povratniKlic;
  objekt->kazalnik.korak.uporabniskaVrednost = uporabniskaVrednost;
  return 0;
}

uint32_t LTXVrniIdPodrocja(RLTXNastavitve* objekt) {
  return objekt->nastavitve.lokal ? objekt->nastavitve.lokal->lcid : 0;
}

uint32_t LTXVrniIdPodrocja2(RLTXNastavitve* objekt) {
  return objekt->nastavitve.lokal2 ? objekt->nastavitve.lokal2->lcid : 0;
}
