// The process-wide engine state. The engine lock and the pair table are
// global objects (engine/lexicon/globalni_objekti.h); the rest lives here.
#include "engine/interface/ltx_pogon.h"

#include <atomic>
#include <cstring>

#include "base/core/kopica.h"
#include "base/core/niz.h"
#include "base/core/proces.h"
#include "base/core/register.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_zaloga.h"
#include "engine/lexicon/globalni_objekti.h"
#include "engine/interface/stopnje.h"
#include "platform/registry.h"
#include "platform/sync.h"
#include "platform/wait.h"

const T_LTXJEZIKOVNIPAR JEZIKOVNIPAR_SLSL = {
    {0x22, 0x28, 0x5C, 0x09, 0xCD, 0x57, 0x2D, 0x40, 0xA6, 0x06, 0xB4, 0xE8, 0x30, 0x62, 0xAA, 0x7E}, 0x0024, 0x0024};

bool JeParSLSL(const uint8_t identifikator[16]) {
  return std::memcmp(identifikator, JEZIKOVNIPAR_SLSL.identifikator, 16) == 0;
}

namespace {

struct StanjePogona {
  // Changed under the engine lock only; atomic because the queries below
  // read it without the lock.
  std::atomic<uint64_t> steviloUporab{0};
  plat::HMODULE modulVirov = nullptr;
  char16_t* potZbirke = nullptr;
  char16_t* potSlovarja = nullptr;
  char16_t* potUporabniskegaSlovarja = nullptr;
};

StanjePogona g_pogon;

// Holds the engine lock for a scope.
class ZaklepPogonaVObsegu {
 public:
  ZaklepPogonaVObsegu() { plat::WaitForSingleObject(ZaklepPogona, plat::INFINITE); }
  ~ZaklepPogonaVObsegu() { plat::ReleaseMutex(ZaklepPogona); }
  ZaklepPogonaVObsegu(const ZaklepPogonaVObsegu&) = delete;
  ZaklepPogonaVObsegu& operator=(const ZaklepPogonaVObsegu&) = delete;
};

// A private-heap copy of the text with its 0, or null when memory runs out.
char16_t* KopijaNaKopici(const RNizU& niz) {
  const uint64_t n = niz.Dolzina();
  auto* kopija = static_cast<char16_t*>(ZagotoviBlok(nullptr, (n + 1) * sizeof(char16_t), false));
  if (kopija == nullptr) return nullptr;
  if (n) std::memcpy(kopija, niz.Besedilo(), n * sizeof(char16_t));
  kopija[n] = 0;
  return kopija;
}

void SprostiPot(char16_t*& pot) {
  SprostiPomnilnik(pot);
  pot = nullptr;
}

// The folder of the module's file: its path up to and with the last
// separator (a path without one is kept whole). False when the path cannot
// be read.
bool ImenikModula(plat::HMODULE modul, RNizU& imenik) {
  if (VrniPotModula(modul, imenik) < 0) return false;
  const char16_t* besedilo = imenik.Besedilo();
  uint64_t konec = imenik.Dolzina();
  while (konec > 0 && besedilo[konec - 1] != u'\\' && besedilo[konec - 1] != u'/') --konec;
  if (konec > 0) {
    RNizU izrez(besedilo, konec);
    imenik = izrez;
  }
  return true;
}

}  // namespace

T_KODA LTXVzpostavi(plat::HMODULE modulVirov, const char16_t* potZbirke, const char16_t* potSlovarja,
                    const char16_t* potUporabniskegaSlovarja, uint8_t slovarVPomnilniku) {
  ZaklepPogonaVObsegu zaklep;
  if (g_pogon.steviloUporab != 0) {
    ++g_pogon.steviloUporab;
    return 0;
  }

  RNizU zbirka, slovar, uporabniski;
  if (potZbirke) {
    zbirka.Dodeli(potZbirke);
  } else {
    ImenikModula(nullptr, zbirka);
  }
  if (potSlovarja) {
    slovar.Dodeli(potSlovarja);
  } else {
    slovar = zbirka;
    slovar.Dodaj(u"Podatki/");
  }
  if (potUporabniskegaSlovarja) {
    uporabniski.Dodeli(potUporabniskegaSlovarja);
  } else {
    uporabniski = slovar;
  }
  char16_t* kopije[3] = {KopijaNaKopici(zbirka), KopijaNaKopici(slovar), KopijaNaKopici(uporabniski)};
  if (!kopije[0] || !kopije[1] || !kopije[2]) {
    for (char16_t*& kopija : kopije) SprostiPot(kopija);
    return LTX_NIPOMNILNIKA;
  }

  g_pogon.steviloUporab = 1;
  g_pogon.modulVirov = modulVirov;
  g_pogon.potZbirke = kopije[0];
  g_pogon.potSlovarja = kopije[1];
  g_pogon.potUporabniskegaSlovarja = kopije[2];

  T_LTXNASTAVITVE nastavitve{};
  nastavitve.potZbirke = g_pogon.potZbirke;
  nastavitve.potSlovarja = g_pogon.potSlovarja;
  nastavitve.potUporabniskegaSlovarja = g_pogon.potUporabniskegaSlovarja;
  nastavitve.slovarVPomnilniku = slovarVPomnilniku ? 1 : 0;
  if (PrZbirka2SLSL::PridobiSkupnePodatke(nastavitve) == 0 &&
      TabelaJezikovnihParov.Rezerviraj(TabelaJezikovnihParov.stevilo + 1, true) >= 0) {
    TabelaJezikovnihParov[TabelaJezikovnihParov.stevilo++] = JEZIKOVNIPAR_SLSL;
  }
  return 0;
}

T_KODA LTXZakljuci() {
  ZaklepPogonaVObsegu zaklep;
  if (g_pogon.steviloUporab == 0) return LTX_NIBILOVZPOSTAVLJENO;
  if (--g_pogon.steviloUporab != 0) return 0;
  // Kept checkers hold the lexicon's shared data: they go first.
  LTXSprostiOdlozenePravopisnike();
  // The first set-up became a holder of the shared data whether or not they
  // loaded, so the holder is given back in both cases; otherwise a failed
  // load would keep the pair's count raised for good and the data of a later
  // successful load could never be released.
  PrZbirka2SLSL::SprostiSkupnePodatke();
  SprostiPot(g_pogon.potZbirke);
  SprostiPot(g_pogon.potSlovarja);
  SprostiPot(g_pogon.potUporabniskegaSlovarja);
  g_pogon.modulVirov = nullptr;
  TabelaJezikovnihParov.Pocisti();
  TabelaJezikovnihParov.Rezerviraj(0, true);
  return 0;
}

namespace {

constexpr uint32_t kDostopBranja = 0x20319;  // KEY_READ with both registry views

// The value as text into a private-heap copy, or null.
char16_t* PreberiNizRegistra(plat::HKEY koren, const char16_t* kljuc, const char16_t* ime) {
  RRegister reg;
  if (reg.NajdiInOdpri(koren, kljuc, kDostopBranja, ime) < 0) return nullptr;
  RNizU niz;
  char16_t* rezultat = nullptr;
  if (reg.PreberiNiz(ime, niz) >= 0) rezultat = KopijaNaKopici(niz);
  reg.Zapri();
  return rezultat;
}

bool PreberiDWORDRegistra(plat::HKEY koren, const char16_t* kljuc, const char16_t* ime, uint32_t* vrednost) {
  RRegister reg;
  if (reg.NajdiInOdpri(koren, kljuc, kDostopBranja, ime) < 0) return false;
  const bool prebrano = reg.PreberiDWORD(ime, vrednost) >= 0;
  reg.Zapri();
  return prebrano;
}

}  // namespace

T_KODA LTXPreberiNastavitve(const char16_t* kljuc, plat::HMODULE modul, T_LTXREGNASTAVITVE* nastavitve) {
  *nastavitve = T_LTXREGNASTAVITVE{};
  nastavitve->potZbirke = PreberiNizRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"PotZbirke");
  if (nastavitve->potZbirke == nullptr) {
    RNizU imenik;
    if (ImenikModula(modul, imenik)) nastavitve->potZbirke = KopijaNaKopici(imenik);
  }
  nastavitve->potSlovarja = PreberiNizRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"PotSkupnegaSlovarja");
  nastavitve->potUporabniskegaSlovarja =
      PreberiNizRegistra(plat::HKEY_CURRENT_USER, kljuc, u"PotUporabnikovegaSlovarja");
  uint32_t vrednost = 0;
  if (PreberiDWORDRegistra(plat::HKEY_CURRENT_USER, kljuc, u"SlovarVPomnilniku", &vrednost) ||
      PreberiDWORDRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"SlovarVPomnilniku", &vrednost)) {
    nastavitve->slovarVPomnilniku = vrednost != 0 ? 1 : 0;
  }
  if (PreberiDWORDRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"NajvecZnakovPreverjanja", &vrednost) && vrednost)
    nastavitve->meje.najvecZnakov = vrednost;
  if (PreberiDWORDRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"NajvecNapakPreverjanja", &vrednost) && vrednost)
    nastavitve->meje.najvecNapak = vrednost;
  if (PreberiDWORDRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"NajvecCasaPreverjanja", &vrednost) && vrednost)
    nastavitve->meje.najvecCasaMs = vrednost;
  if (PreberiDWORDRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"NajvecCasaPovedi", &vrednost) && vrednost)
    nastavitve->meje.casPovediMs = vrednost;
  if (PreberiDWORDRegistra(plat::HKEY_LOCAL_MACHINE, kljuc, u"NajvecCasaRazclenitve", &vrednost) && vrednost)
    nastavitve->meje.casRazclenitveMs = vrednost;
  return 0;
}

T_KODA LTXSprostiNastavitve(T_LTXREGNASTAVITVE* nastavitve) {
  SprostiPot(nastavitve->potZbirke);
  SprostiPot(nastavitve->potSlovarja);
  SprostiPot(nastavitve->potUporabniskegaSlovarja);
  return 0;
}

namespace {

template <class Znak>
T_KODA VrniRazlicicoT(uint64_t* paket, uint64_t* glavna, uint64_t* podrazlicica, uint64_t* revizija,
                      uint64_t* gradnja, const Znak** besedilo, const Znak* razlicica) {
  if (paket) *paket = 0x08180000;
  if (glavna) *glavna = 8;
  if (podrazlicica) *podrazlicica = 24;
  if (revizija) *revizija = 0;
  if (gradnja) *gradnja = 15691;
  if (besedilo) *besedilo = razlicica;
  return 0;
}

}  // namespace

T_KODA LTXVrniRazlicico(uint64_t* paket, uint64_t* glavna, uint64_t* podrazlicica, uint64_t* revizija,
                        uint64_t* gradnja, const char** besedilo) {
  return VrniRazlicicoT(paket, glavna, podrazlicica, revizija, gradnja, besedilo, "8.24");
}

T_KODA LTXVrniRazlicicoW(uint64_t* paket, uint64_t* glavna, uint64_t* podrazlicica, uint64_t* revizija,
                         uint64_t* gradnja, const char16_t** besedilo) {
  return VrniRazlicicoT(paket, glavna, podrazlicica, revizija, gradnja, besedilo, u"8.24");
}

plat::HMODULE LTXVrniModulVirov() { return g_pogon.modulVirov; }
bool LTXJeVzpostavljen() { return g_pogon.steviloUporab != 0; }
const char16_t* LTXPotZbirke() { return g_pogon.potZbirke; }
const char16_t* LTXPotSlovarja() { return g_pogon.potSlovarja; }
const char16_t* LTXPotUporabniskegaSlovarja() { return g_pogon.potUporabniskegaSlovarja; }
