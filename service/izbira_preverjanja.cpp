/*
 * Turns the text of a check request's parameters and headers into the values a check needs: a
 * language identifier, an array of rule switches, an answer language and an HTTP status. The
 * functions keep no state between calls. Both comma-separated lists go through one splitter, and
 * language tags from parameters and headers alike are resolved by NajdiJezikOznake. NastaviStikala
 * fills the whole switch array before it applies the request's lists, so UporabiSeznamPravil
 * changes only the switches they name.
 */
#include "service/izbira_preverjanja.h"

#include <cstring>

#include "base/core/jeziki_virov.h"
#include "base/core/oznake_jezikov.h"
#include "base/core/primerjava.h"
#include "base/core/znaki.h"
#include "base/io/http_jezik.h"
#include "base/io/http_utezi.h"
#include "engine/interface/ltx_kode.h"
#include "service/parametri_http.h"

namespace {

bool JePresledek(char16_t z) { return JeZnakVrste(z, plat::C1_SPACE); }

// Calls f(start, end) for every item between commas.
template <class F>
void ZaVsakoPostavko(const char16_t* seznam, uint64_t dolzina, F f) {
  uint64_t i = 0;
  // Empty items are reported too, with start equal to end: "1,,2" gives (0,1), (2,2) and (3,4), so
  // the callbacks must cope with them.
  while (i < dolzina && seznam[i]) {
    uint64_t j = i;
    while (j < dolzina && seznam[j] && seznam[j] != u',') ++j;
    f(i, j);
    i = j + 1;
  }
}

}  // namespace

int32_t IzberiJezik(const char16_t* jezik, uint64_t dolzina, const char16_t* variante,
                    uint64_t dolzinaVariant) {
  if (PrimerjajBrezVelikosti(jezik, dolzina, u"auto", 4, 0) != 0)
    return NajdiJezikOznake(jezik, dolzina);
  int32_t izbran = JEZIK_SLOVENSCINA;
  if (!variante) return izbran;
  bool najden = false;
  ZaVsakoPostavko(variante, dolzinaVariant, [&](uint64_t od, uint64_t do_) {
    // ZaVsakoPostavko cannot be stopped early, so this flag makes the first Slovenian tag win over
    // later ones.
    if (najden) return;
    while (od < do_ && JePresledek(variante[od])) ++od;
    uint64_t konec = od;
    while (konec < do_ && !JePresledek(variante[konec])) ++konec;
    const int32_t l = NajdiJezikOznake(variante + od, konec - od);
    // The low ten bits hold the primary language, so an identifier with a region matches as well:
    // 0x0424 & 0x3FF is 36. The full identifier is kept.
    if ((l & 0x3FF) == JEZIK_SLOVENSCINA) {
      izbran = l;
      najden = true;
    }
  });
  return izbran;
}

bool VeljaSamoIzbrana(const char16_t* vrednost, uint64_t dolzina) {
  if (!vrednost) return false;
  return PrimerjajBrezVelikosti(vrednost, dolzina, u"true", 4, 0) == 0 ||
         VrednostStevila(vrednost, dolzina) != 0;
}

void UporabiSeznamPravil(uint8_t stikala[STEVILO_VRST_NAPAK], const char16_t* seznam,
                         uint64_t dolzina, uint8_t vrednost) {
  if (!seznam) return;
  ZaVsakoPostavko(seznam, dolzina, [&](uint64_t od, uint64_t do_) {
    while (od < do_ && JePresledek(seznam[od])) ++od;
    // Switch 0 exists, so a converted value of 0 could not mark a bad item; one without a leading
    // digit is dropped here instead.
    if (od == do_ || !JeZnakVrste(seznam[od], plat::C1_DIGIT)) return;
    const uint64_t n = VrednostStevila(seznam + od, do_ - od);
    if (n < STEVILO_VRST_NAPAK) stikala[n] = vrednost;
  });
}

void NastaviStikala(uint8_t stikala[STEVILO_VRST_NAPAK], bool samoIzbrana,
                    const char16_t* vklopljena, uint64_t dolzinaVklopljenih,
                    const char16_t* izklopljena, uint64_t dolzinaIzklopljenih) {
  // Types off unless a request asks for them: the generic error, parse
  // failures, and the tentative and style-guide checks.
  static constexpr uint8_t kPrivzetoIzklopljene[] = {0,  20, 51,  56,  57,  58, 59,
                                                     60, 72, 126, 127, 128, 131};
  std::memset(stikala, samoIzbrana ? 1 : 0, STEVILO_VRST_NAPAK);
  if (!samoIzbrana)
    for (uint8_t v : kPrivzetoIzklopljene) stikala[v] = 1;
  // The order decides conflicts: a type named in both lists ends switched off, because the
  // disabled list is applied last.
  if (vklopljena && dolzinaVklopljenih) UporabiSeznamPravil(stikala, vklopljena, dolzinaVklopljenih, 0);
  if (!samoIzbrana && izklopljena && dolzinaIzklopljenih)
    UporabiSeznamPravil(stikala, izklopljena, dolzinaIzklopljenih, 1);
}

uint16_t NajdiJezikVirov(const RJezikiVirov& jeziki, int32_t jezik) {
  const uint32_t l = static_cast<uint32_t>(jezik);
  // Stopping at the first larger identifier is right only while the list is in ascending order.
  for (auto* v = jeziki.prvi; v && v->vrednost.jezik <= l; v = v->naslednji)
    if (v->vrednost.jezik == l) return static_cast<uint16_t>(l);
  // A request for 0x0809 can be met by 0x0409 here, since both have the primary language 9.
  for (auto* v = jeziki.prvi; v; v = v->naslednji)
    if ((v->vrednost.jezik & 0x3FF) == (l & 0x3FF)) return static_cast<uint16_t>(v->vrednost.jezik);
  return 0;
}

uint16_t IzberiJezikOdgovora(const char* besedilo, const RSeznam<RRegElHTTPGlava>& glave,
                             const RJezikiVirov& jeziki) {
  RSeznamUtezenihZapisovHTTP<RRegElHTTPUtezenZapis<RRegElHTTPJezikRFC1766>> seznam;
  for (auto* g = glave.prvi; g; g = g->naslednji) {
    const T_INTERVAL& ime = g->vrednost.ime;
    const T_INTERVAL& vrednost = g->vrednost.vrednost;
    if (PrimerjajBrezVelikosti(besedilo + ime.zacetek, ime.Dolzina(), "Accept-Language", 15, 0) == 0 &&
        !vrednost.JePrazen())
      seznam.Razcleni(besedilo, vrednost.zacetek, vrednost.konec);
  }
  for (auto* v = seznam.prvi; v; v = v->naslednji) {
    const RRegElHTTPJezikRFC1766& oznaka = v->vrednost.element;
    if (!oznaka.ImaUjemanje()) continue;  // "*"
    const int32_t jezik =
        NajdiJezikOznake(besedilo + oznaka.Zacetek(), oznaka.Konec() - oznaka.Zacetek());
    // The order of the tags outranks exactness: an earlier tag matched only by primary language
    // beats a later one with its own resources.
    if (const uint16_t najden = NajdiJezikVirov(jeziki, jezik)) return najden;
  }
  return JEZIK_ODGOVORA_PRIVZETI;
}

uint32_t StatusPreverjanja(T_KODA preverjanje, T_KODA odgovor) {
  // Failures are tested first, so a stopped check whose answer could not be built gives 500, not
  // 503.
  if (JeNapaka(preverjanje) || JeNapaka(odgovor)) return 500;
  if (preverjanje == LTX_USTAVLJENO) return 503;
  return 200;
}

bool JeVelikoPreverjanje(uint64_t znakovBesedila, uint64_t znakovOdgovora) {
  constexpr uint64_t kVeliko = uint64_t{1} << 19;  // UTF-16 units: a megabyte
  return znakovBesedila >= kVeliko || znakovOdgovora >= kVeliko;
}
