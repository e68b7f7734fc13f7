/*
 * Hands the files that match a pattern to NaloziKnjiznicoVirov one after another and settles which
 * library the caller gets. The first load in the wanted language wins; failing that,
 * IzberiPoJeziku ranks the entries of the list by the user's default language and the winner is
 * loaded. Folder and pattern are checked before the search starts, so a refused request leaves the
 * list untouched.
 */
#include "base/io/knjiznice_virov.h"

#include <cstdio>

#include "base/core/niz.h"
#include "base/core/stevilo.h"
#include "base/io/iskalnik_datotek.h"
#include "platform/locale_info.h"
#include "platform/resources.h"
#include "platform/system_locale.h"

namespace {

// Stands for "no language wanted"; it takes the place of jezik after the first match, so a later
// success cannot replace izhod.
constexpr uint32_t kBrezJezika = 0xFFFFFFFF;

// The user's default language as LOCALE_ILANGUAGE gives it (hexadecimal).
uint32_t PrivzetiJezik() {
  char16_t besedilo[16];
  const int n = plat::GetLocaleInfoW(plat::LOCALE_USER_DEFAULT, plat::LOCALE_ILANGUAGE, besedilo, 16);
  // The count includes the closing zero, so 1 means an empty text. "0424" becomes 0x424; reading
  // stops at the first character that is not a hexadecimal digit.
  if (n <= 1) return 0;
  uint32_t jezik = 0;
  for (int i = 0; i < n - 1; ++i) {
    const char16_t c = besedilo[i];
    const uint32_t cifra = c >= u'0' && c <= u'9'   ? c - u'0'
                           : c >= u'a' && c <= u'f' ? c - u'a' + 10
                           : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                    : 16;
    if (cifra == 16) break;
    jezik = jezik * 16 + cifra;
  }
  return jezik;
}

// The list must not be empty, since the last resort is its first entry. With a default of 0x0424,
// an entry 0x0824 loses to an exact match but beats English, as both have primary language 0x24. A
// default of 0, as after a failed query, skips the primary-language step.
T_KNJIZNICAVIROV* IzberiPoJeziku(RBazaVirov* seznam) {
  const uint32_t privzeti = PrivzetiJezik();
  auto najdi = [&](auto pogoj) -> T_KNJIZNICAVIROV* {
    for (RBazaVirov::Vozlisce* n = seznam->prvi; n; n = n->naslednji)
      if (pogoj(n->vrednost)) return &n->vrednost;
    return nullptr;
  };
  T_KNJIZNICAVIROV* izbrana = najdi([&](const T_KNJIZNICAVIROV& z) { return z.langid == privzeti; });
  if (!izbrana && plat::SUBLANGID(static_cast<plat::LANGID>(privzeti)) != 0)
    izbrana = najdi([&](const T_KNJIZNICAVIROV& z) {
      return plat::PRIMARYLANGID(static_cast<plat::LANGID>(z.langid)) ==
             plat::PRIMARYLANGID(static_cast<plat::LANGID>(privzeti));
    });
  if (!izbrana)
    izbrana = najdi([](const T_KNJIZNICAVIROV& z) { return plat::PRIMARYLANGID(static_cast<plat::LANGID>(z.langid)) == 9; });
  return izbrana ? izbrana : &seznam->prvi->vrednost;
}

}  // namespace

T_KODA NaloziKnjizniceVirov(RBazaVirov* seznam, const char16_t* mapa, const char16_t* vzorec, uint32_t jezik,
                            T_KNJIZNICAVIROV** izhod) {
  *izhod = nullptr;
  const uint64_t dolzinaMape = DolzinaDo(mapa, UINT32_MAX);
  bool drugaMapa = !JeMapaPrograma(mapa, dolzinaMape);
  for (const char16_t* c = vzorec; *c && !drugaMapa; ++c)
    if (*c == u'/' || *c == u'\\') drugaMapa = true;
  if (drugaMapa) {
    fprintf(stderr, "resource libraries: only the program's own folder is searched\n");
    return KODA_NIVIRAZAJEZIK;
  }
  RNizU pot;
  pot.DodajN(mapa, dolzinaMape);
  if (dolzinaMape == 0 || (mapa[dolzinaMape - 1] != u'\\' && mapa[dolzinaMape - 1] != u'/')) pot.DodajN(u"/", 1);
  pot.DodajN(vzorec, DolzinaDo(vzorec, UINT32_MAX));

  RIskalnikDatotek iskalnik;
  T_NAJDENADATOTEKA zapis;
  if (iskalnik.Odpri(pot.podatki) == 0) {
    for (;;) {
      // A path that would be cut to fit names another file: passed over.
      const bool predolga = iskalnik.imenik.dolzina + DolzinaDo(iskalnik.podatki.cFileName, plat::MAX_PATH) >=
                            sizeof zapis.pot / sizeof zapis.pot[0];
      if (iskalnik.PreberiNaslednjo(&zapis) != 0) break;
      if (predolga) {
        fprintf(stderr, "resource libraries: a name too long was skipped\n");
        continue;
      }
      T_KNJIZNICAVIROV* z = nullptr;
      if (NaloziKnjiznicoVirov(seznam, zapis.pot, jezik, &z) == 0 && jezik != kBrezJezika) {
        *izhod = z;
        jezik = kBrezJezika;  // every later library is unloaded again
      }
    }
  }
  // The test is on the whole list: entries added before this call count too and may be chosen
  // below.
  if (!seznam->prvi) return KODA_NIVIRAZAJEZIK;
  if (*izhod) return 0;
  T_KNJIZNICAVIROV* izbrana = IzberiPoJeziku(seznam);
  // The search kept no library loaded in this case, so the chosen one has to be loaded before it
  // is handed out.
  const T_KODA koda = seznam->NaloziKnjiznico(izbrana, true);
  if (JeNapaka(koda)) return koda;
  *izhod = izbrana;
  return KODA_DRUGJEZIKVIRA;
}
