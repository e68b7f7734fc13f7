// Writing a lexicon data file from a lexicon object: the header, the pair's
// current tag table (scrambled) and the pair's shared dictionary as the
// embedded-dictionary section. The word trie and the record sections are
// not written; the data tools complete such a file.
#include <cstring>
#include <iterator>

#include "base/core/datum.h"
#include "base/core/kopica.h"
#include "base/io/med_fiz_datoteka.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/preveritev_zbirke.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka2.h"

namespace {

constexpr uint64_t kBlok = 4096;
constexpr int32_t kNiMogoceUstvariti = -9;
constexpr int32_t kNiMogoceOdpreti = -10;
constexpr int32_t kPisanjeNiUspelo = -11;

bool Pisi32Na(RDatoteka& d, uint64_t polozaj, uint32_t vrednost) {
  uint8_t b[4];
  zbirka::Pisi32(b, vrednost);
  return d.Premakni(int64_t(polozaj), IZHODISCE_ZACETEK) == polozaj && d.Zapisi(b, 4) == 4;
}

// Appends the shared dictionary as a section and stores its offset in the
// header (0 when there is no loaded shared dictionary).
// False when a write failed.
bool ZapisiSlovar(RDatoteka& d, PrUporabniskiSlovar* slovar) {
  uint32_t odmik = 0;
  if (slovar != nullptr && slovar->nacin == 1 && slovar->stanje == 0) {
    const uint64_t konec = d.Premakni(0, IZHODISCE_KONEC);
    if (konec == UINT64_MAX || konec > UINT32_MAX) return false;
    d.stanje = 0;
    if (slovar->ZapisiVZbirko(&d) != 0 || JeNapaka(d.stanje)) return false;
    odmik = uint32_t(konec);
  }
  return Pisi32Na(d, zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_SLOVAR, odmik);
}

}  // namespace

int32_t PrZbirka0::ZapisiZbirko(int32_t) { return kNiMogoceUstvariti; }

int32_t PrZbirka2::ZapisiZbirko(int32_t nacin) {
  char ime[24];
  if (!zbirka::ImeZbirke(izvornaKoda, ciljnaKoda, ime, sizeof ime)) return nacin == 2 ? kNiMogoceOdpreti : kNiMogoceUstvariti;
  if (nacin == 0) {
    // "PRxxyy.QDX" becomes "PRxxyy1.QDX".
    char* pika = std::strrchr(ime, '.');
    std::memmove(pika + 1, pika, std::strlen(pika) + 1);
    *pika = '1';
  }
  char16_t pot[1024];
  size_t n = 0;
  const char16_t* mapa = nastavitve != nullptr ? nastavitve->potZbirke : nullptr;
  for (; mapa != nullptr && mapa[n] != 0; ++n) {
    if (n + 32 >= std::size(pot)) return nacin == 2 ? kNiMogoceOdpreti : kNiMogoceUstvariti;
    pot[n] = mapa[n];
  }
  for (const char* c = ime; *c != 0; ++c) pot[n++] = char16_t(static_cast<unsigned char>(*c));
  pot[n] = 0;

  if (nacin == 2) {
    RMedFizDatoteka d(pot,
                      DATOTEKA_BRANJE | DATOTEKA_PISANJE | DATOTEKA_DELJENOBRANJE | DATOTEKA_DELJENOPISANJE |
                          DATOTEKA_DELJENOBRISANJE,
                      kBlok);
    if (JeNapaka(d.stanje)) return kNiMogoceOdpreti;
    // A file that carries a check record gets it anew for its new length:
    // the loader would refuse it otherwise.
    const bool ok = ZapisiSlovar(d, skupniSlovar) && ObnoviVsotoZbirke(d);
    return JeNapaka(d.Zapri()) || !ok ? kPisanjeNiUspelo : 0;
  }

  RMedFizDatoteka d(pot, DATOTEKA_BRANJE | DATOTEKA_PISANJE | DATOTEKA_USTVARI, kBlok);
  if (JeNapaka(d.stanje)) return kNiMogoceUstvariti;
  uint8_t glava[zbirka::VELIKOST_GLAVE] = {};
  zbirka::Pisi32(glava + zbirka::ODMIK_DNEVA, uint32_t(VrniTrenutniDan(nullptr)));
  zbirka::Pisi32(glava + zbirka::ODMIK_CAROVNIJE, zbirka::CAROVNIJA);
  zbirka::Pisi32(glava + zbirka::ODMIK_RAZLICICE, zbirka::RAZLICICA);
  zbirka::Pisi32(glava + zbirka::ODMIK_IZVORA, uint32_t(izvornaKoda));
  zbirka::Pisi32(glava + zbirka::ODMIK_CILJA, uint32_t(ciljnaKoda));
  bool ok = d.Zapisi(glava, sizeof glava) == sizeof glava;

  // The tag table: its 20-byte entries up to the empty one, and that
  // entry's 0; scrambled on a copy, so the shared table never changes.
  uint32_t dolzina = 1;
  if (tabelaOznak != nullptr) {
    while (dolzina - 1 + zbirka::VELIKOST_VNOSA_OZNAKE <= VELIKOST_TABELE_OZNAK && tabelaOznak[dolzina - 1] != 0) {
      dolzina += zbirka::VELIKOST_VNOSA_OZNAKE;
    }
  }
  auto* kopija = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, dolzina));
  if (kopija != nullptr) {
    if (tabelaOznak != nullptr) {
      std::memcpy(kopija, tabelaOznak, dolzina);
    } else {
      kopija[0] = 0;
    }
    kopija[dolzina - 1] = 0;
    zbirka::PremesajOznake(kopija, dolzina);
    uint8_t b[4];
    zbirka::Pisi32(b, dolzina);
    ok = ok && d.Zapisi(b, 4) == 4 && d.Zapisi(kopija, dolzina) == dolzina;
    SprostiPomnilnik(kopija);
    ok = ok && Pisi32Na(d, zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_OZNAKE, zbirka::VELIKOST_GLAVE);
  } else {
    ok = false;
  }
  if (ok && nacin != 1) ok = ZapisiSlovar(d, skupniSlovar);
  // A write that failed is reported, not hidden behind a file that may be
  // incomplete.
  return JeNapaka(d.Zapri()) || !ok ? kPisanjeNiUspelo : 0;
}
