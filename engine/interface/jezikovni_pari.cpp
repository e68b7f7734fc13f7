/*
 * Answers questions about the table of language pairs, finds the name and icon of a language among
 * the resources, and scores how well a text fits stored letter patterns. The pair table and the
 * resource module are shared, so lookups in them first ask whether the engine is set up; the
 * scoring makes no such check. Names go from a resource string, or a made-up substitute, through
 * one bounded copy into the caller's buffer. The scoring entries each turn their encoding into
 * wide text, which is then lowercased, converted to UTF-8 and counted by trigrams.
 */
#include "engine/interface/jezikovni_pari.h"

#include <cstdio>
#include <cstring>

#include "base/core/din_tabela.h"
#include "base/core/entitete.h"
#include "base/core/niz.h"
#include "base/core/viri.h"
#include "base/core/znaki.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/lexicon/globalni_objekti.h"
#include "platform/codepage.h"
#include "platform/locale_info.h"
#include "platform/resources.h"

T_KODA LTXVrniJezikovnePare(const T_LTXJEZIKOVNIPAR** pari, uint64_t* stevilo) {
  if (!LTXJeVzpostavljen()) return LTX_NIVZPOSTAVLJEN;
  // Both outputs are optional. The pointer leads to the shared table itself, so the caller must
  // not free it.
  if (pari) *pari = TabelaJezikovnihParov.tabela;
  if (stevilo) *stevilo = TabelaJezikovnihParov.stevilo;
  return 0;
}

const T_LTXJEZIKOVNIPAR* LTXNajdiJezikovniPar(uint16_t izvorni, uint16_t ciljni) {
  if (!LTXJeVzpostavljen()) return nullptr;
  for (uint64_t i = 0; i < TabelaJezikovnihParov.stevilo; ++i) {
    const T_LTXJEZIKOVNIPAR& par = TabelaJezikovnihParov[i];
    // Full identifiers must match here, sublanguage included, while the name and icon lookup
    // compares primary languages. Null means either no such pair or an engine that is not set up.
    if (par.izvorniJezik == izvorni && par.ciljniJezik == ciljni) return &par;
  }
  return nullptr;
}

namespace {

struct VirJezika {
  uint16_t primarni;
  uint16_t idImena;
  uint16_t idIkone;
};

// Keyed by primary language: 0x0409 and 0x0809 both reduce to 9 and share one entry.
constexpr VirJezika kViriJezikov[] = {
    {7, 27905, 27908}, {9, 27906, 27906}, {12, 27907, 27909}, {28, 27909, 27907}, {36, 27908, 27905},
};
// Used for a language without an entry, and when the icon group of a listed one fails to load.
constexpr uint16_t kSplosnaIkona = 27904;

const VirJezika* NajdiVirJezika(uint16_t jezik) {
  for (const VirJezika& vir : kViriJezikov)
    if (vir.primarni == plat::PRIMARYLANGID(jezik)) return &vir;
  return nullptr;
}

// The fall-back name: the ISO 639 code in capitals, else the number.
void NadomestnoIme(uint16_t jezik, RNizU& ime) {
  char16_t iso[3] = {};
  // The returned count includes the ending zero, so 1 would be an empty code and 0 a failure; both
  // lead to the number instead.
  if (plat::GetLocaleInfoW(jezik, plat::LOCALE_SISO639LANGNAME, iso, 3) > 1) {
    ime.Dodeli(iso);
    // The fixed locale keeps the capitals independent of the language being named.
    VVelikeCrke(const_cast<char16_t*>(ime.Besedilo()), 0x0409);
    return;
  }
  char stevilka[16];
  std::snprintf(stevilka, sizeof stevilka, "%u", static_cast<unsigned>(jezik));
  ime.Dodeli(u"");
  for (const char* p = stevilka; *p; ++p) ime.DodajZnak(static_cast<char16_t>(*p));
}

// The name, or the fall-back and 0x01200021.
T_KODA ImeJezika(uint16_t jezik, uint16_t jezikVira, RNizU& ime) {
  const char16_t* besedilo = nullptr;
  // A negative code of whatever cause, also from an engine not set up, ends in the fall-back. The
  // buffer functions below therefore still deliver a name and return LTX_NADOMESTNOIME.
  if (LTXVrniImeJezika(jezik, &besedilo, jezikVira) >= 0) {
    ime.Dodeli(besedilo);
    return 0;
  }
  NadomestnoIme(jezik, ime);
  return LTX_NADOMESTNOIME;
}

template <class Znak>
void KopirajOmejeno(Znak* cilj, uint64_t velikost, const Znak* vir, uint64_t dolzina) {
  if (velikost == 0) return;
  // The size counts characters with the ending zero: a size of 4 keeps three of them. A cut name
  // is not reported, and size 0 leaves the buffer untouched.
  const uint64_t n = dolzina < velikost - 1 ? dolzina : velikost - 1;
  std::memcpy(cilj, vir, n * sizeof(Znak));
  cilj[n] = 0;
}

}  // namespace

T_KODA LTXVrniImeJezika(uint16_t jezik, const char16_t** ime, uint16_t jezikVira) {
  if (!LTXJeVzpostavljen()) return LTX_NIVZPOSTAVLJEN;
  const VirJezika* vir = NajdiVirJezika(jezik);
  if (vir == nullptr) return LTX_NIPODPRTO;
  return VrniNizVira(LTXVrniModulVirov(), vir->idImena, ime, jezikVira);
}

T_KODA LTXVrniImeJezikaW(uint16_t jezik, char16_t* medpomnilnik, uint64_t velikost, uint16_t jezikVira) {
  RNizU ime;
  const T_KODA koda = ImeJezika(jezik, jezikVira, ime);
  KopirajOmejeno(medpomnilnik, velikost, ime.Besedilo(), ime.Dolzina());
  return koda;
}

T_KODA LTXVrniImeJezikaA(uint16_t jezik, char* medpomnilnik, uint64_t velikost, uint16_t jezikVira) {
  RNizU ime;
  const T_KODA koda = ImeJezika(jezik, jezikVira, ime);
  RNizA ozko(ime.Besedilo(), ime.Dolzina(), 1250);
  KopirajOmejeno(medpomnilnik, velikost, ozko.Besedilo(), ozko.Dolzina());
  return koda;
}

T_KODA LTXVrniImeJezikaSgml(uint16_t jezik, char* medpomnilnik, uint64_t velikost, uint16_t jezikVira) {
  RNizU ime;
  const T_KODA koda = ImeJezika(jezik, jezikVira, ime);
  RNizA sgml;
  DodajZEntitetami(sgml, ime.Besedilo(), ime.Dolzina(), 0);
  KopirajOmejeno(medpomnilnik, velikost, sgml.Besedilo(), sgml.Dolzina());
  return koda;
}

T_KODA LTXVrniIkonoJezika(uint16_t jezik, int32_t sirina, int32_t visina, int32_t globina, uint32_t,
                          plat::HANDLE*, uint16_t jezikVira) {
  if (!LTXJeVzpostavljen()) return LTX_NIVZPOSTAVLJEN;
  const VirJezika* vir = NajdiVirJezika(jezik);
  uint16_t skupina = vir ? vir->idIkone : kSplosnaIkona;
  const void* podatki = nullptr;
  plat::DWORD velikost = 0;
  // Loading takes two steps: the group lists the available images, and the identifier chosen from
  // it for the wanted size and depth then names the image to load.
  T_KODA koda = NaloziVir(LTXVrniModulVirov(), plat::RT_GROUP_ICON, skupina, &podatki, &velikost, jezikVira);
  if (koda < 0 && skupina != kSplosnaIkona) {
    skupina = kSplosnaIkona;
    koda = NaloziVir(LTXVrniModulVirov(), plat::RT_GROUP_ICON, skupina, &podatki, &velikost, jezikVira);
  }
  if (koda < 0) return koda;
  const plat::WORD slika = IzberiSlikoIkone(podatki, sirina, visina, globina);
  if (slika == 0) return LTX_NISLIKEIKONE;
  koda = NaloziVir(LTXVrniModulVirov(), plat::RT_ICON, slika, &podatki, &velikost, jezikVira);
  if (koda < 0) return koda;
  // There is no graphics layer to make an icon from the image.
  return LTX_NAPAKAIKONE;
}

// Lays out two equal rectangles, the first at the top left margin and the second against the
// bottom right one, so they overlap. For 32 by 32 the margins are 2, the free side 28, each
// rectangle 26 by 16, and the second starts at 4, 14.
T_RAZPOREDITEVIKONE RazporediIkonoPara(int32_t sirina, int32_t visina) {
  // a / b rounded half up, for a, b >= 0.
  auto deli = [](int64_t a, int64_t b) { return static_cast<int32_t>((2 * a + b) / (2 * b)); };
  T_RAZPOREDITEVIKONE r{};
  r.robX = deli(sirina, 16);
  r.robY = deli(visina, 16);
  const int32_t prostX = sirina - 2 * r.robX, prostY = visina - 2 * r.robY;
  r.stranica = prostX < prostY ? prostX : prostY;
  if (r.stranica < 0) r.stranica = 0;
  r.sirina = deli(11 * static_cast<int64_t>(r.stranica), 12);
  r.visina = deli(7 * static_cast<int64_t>(r.stranica), 12);
  r.drugiX = sirina - r.sirina - r.robX;
  r.drugiY = visina - r.visina - r.robY;
  return r;
}

T_KODA RisiIkonoJezika(uint16_t izvorni, uint16_t ciljni, int32_t sirina, int32_t visina, int32_t globina,
                       uint32_t zastavice, plat::HANDLE* ikona, uint16_t jezikVira) {
  const T_RAZPOREDITEVIKONE r = RazporediIkonoPara(sirina, visina);
  if (!LTXJeVzpostavljen()) return LTX_NIVZPOSTAVLJEN;
  T_KODA koda = LTXVrniIkonoJezika(izvorni, r.sirina, r.visina, globina, zastavice, ikona, jezikVira);
  if (koda < 0) return koda;
  koda = LTXVrniIkonoJezika(ciljni, r.sirina, r.visina, globina, zastavice, ikona, jezikVira);
  if (koda < 0) return koda;
  return LTX_NAPAKARISANJA;  // no graphics layer to draw into
}

T_KODA LTXVrniBitnoSlikoJezika(uint16_t izvorni, uint16_t ciljni, int32_t sirina, int32_t visina,
                               int32_t globina, uint32_t zastavice, plat::HANDLE* ikona, uint16_t jezikVira) {
  return RisiIkonoJezika(izvorni, ciljni, sirina, visina, globina, zastavice, ikona, jezikVira);
}

T_KODA LTXVrniBitnoSlikoPara(const uint8_t identifikator[16], int32_t sirina, int32_t visina, int32_t globina,
                             uint32_t zastavice, plat::HANDLE* ikona, uint16_t jezikVira) {
  if (!LTXJeVzpostavljen()) return LTX_NIVZPOSTAVLJEN;
  for (uint64_t i = 0; i < TabelaJezikovnihParov.stevilo; ++i) {
    const T_LTXJEZIKOVNIPAR& par = TabelaJezikovnihParov[i];
    if (std::memcmp(par.identifikator, identifikator, 16) == 0)
      return RisiIkonoJezika(par.izvorniJezik, par.ciljniJezik, sirina, visina, globina, zastavice, ikona,
                             jezikVira);
  }
  return LTX_NIPODPRTO;
}

// Maps a byte to a class from 0 to 39, the range the trigram tables are indexed by. ASCII letters
// give 1 to 26 in either case; bytes from 0x80 share eight classes by their low three bits, so
// 0xC5 gives 37.
uint32_t VrniRazredCrke(uint8_t bajt) {
  if (bajt == '\'') return 27;
  if (bajt == '-') return 28;
  if (bajt >= '0' && bajt <= '9') return 29;
  if (bajt >= 0x80) return 32 + bajt % 8;
  if (bajt >= 'A' && bajt <= 'Z') return bajt - 'A' + 1;
  if (bajt >= 'a' && bajt <= 'z') return bajt - 'a' + 1;
  if (bajt < 0x60) return 0;
  return bajt - 0x60;
}

namespace {

bool ImaTrigram(const uint8_t* tabela, uint32_t c1, uint32_t c2, uint32_t c3) {
  // Each table is a bit cube of 40 by 40 by 40: five bytes hold the 40 bits for c3, and 200 bytes
  // hold a whole c1. Classes 1, 2, 3 read byte 210, bit 3.
  return (tabela[200 * c1 + 5 * c2 + c3 / 8] >> (c3 % 8)) & 1;
}

bool JeZnakBesede(const unsigned char* p) {
  // A single hyphen stays inside a word, but a double one ends it, as digits do.
  return *p >= 'A' || *p == '\'' || (*p == '-' && p[1] != '-');
}

}  // namespace

T_KODA OceniTrigrame(const char* besedilo, uint8_t* ocena) {
  uint64_t zadetki = 0, poskusi = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(besedilo ? besedilo : "");
  while (*p) {
    // A word starts only at a byte from 'A' up, so leading digits, hyphens and apostrophes are
    // skipped and the scan below moves at least one byte.
    if (*p < 'A') {
      ++p;
      continue;
    }
    const unsigned char* zacetek = p;
    while (*p && JeZnakBesede(p)) ++p;
    const uint64_t n = static_cast<uint64_t>(p - zacetek);
    auto razred = [&](uint64_t i) { return i < n ? VrniRazredCrke(zacetek[i]) : 0u; };
    // Length is in UTF-8 bytes, not letters. A short word is looked up whole, padded with class 0,
    // and weighs 5, as much as a three-byte word would by the n + 2 rule.
    if (n <= 3) {
      poskusi += 5;
      if (ImaTrigram(kKratkeBesede, razred(0), razred(1), razred(2))) zadetki += 5;
      continue;
    }
    uint32_t c1 = 0, c2 = 0;
    for (uint64_t i = 0; i < n; ++i) {
      const uint32_t c3 = razred(i);
      zadetki += ImaTrigram(kTrigramiDolgihBesed, c1, c2, c3);
      c1 = c2;
      c2 = c3;
    }
    // Two more trigrams cover the word's end, as the zeros in c1 and c2 covered its start. The
    // five bytes of "hiša" thus make 7 tries.
    zadetki += ImaTrigram(kTrigramiDolgihBesed, c1, c2, 0);
    zadetki += ImaTrigram(kTrigramiDolgihBesed, c2, 0, 0);
    poskusi += n + 2;
  }
  // Hits never exceed tries, so the percentage fits a byte: 5 of 7 gives 71. A text without words
  // scores 0.
  if (ocena) *ocena = static_cast<uint8_t>(zadetki * 100 / (poskusi ? poskusi : 1));
  return 0;
}

namespace {

T_KODA OceniSiroko(RNizU& siroko, uint8_t* ocena, plat::LCID lokal) {
  // The class function folds case for ASCII only. In UTF-8, "Š" ends in 0xA0 and "š" in 0xA1,
  // which fall into classes 32 and 33, so lowercasing has to come before the conversion.
  VMaleCrke(const_cast<char16_t*>(siroko.Besedilo()), lokal);
  const RNizA utf8 = siroko.PretvoriVUTF8();
  return OceniTrigrame(utf8.Besedilo() ? utf8.Besedilo() : "", ocena);
}

// Stops at the first zero or at the given length, so the length may be just an upper limit.
uint64_t DolzinaDoNicle(const char16_t* besedilo, uint64_t dolzina) {
  uint64_t n = 0;
  while (n < dolzina && besedilo[n]) ++n;
  return n;
}

uint64_t DolzinaDoNicle(const char* besedilo, uint64_t dolzina) {
  uint64_t n = 0;
  while (n < dolzina && besedilo[n]) ++n;
  return n;
}

}  // namespace

T_KODA LTXOceniJezik(const char16_t* besedilo, uint64_t dolzina, uint8_t* ocena, plat::LCID lokal) {
  RNizU siroko(besedilo, besedilo ? DolzinaDoNicle(besedilo, dolzina) : 0);
  return OceniSiroko(siroko, ocena, lokal);
}

T_KODA LTXOceniJezik1250(const char* besedilo, uint64_t dolzina, uint8_t* ocena, plat::LCID lokal) {
  RNizU siroko(besedilo, besedilo ? DolzinaDoNicle(besedilo, dolzina) : 0, 1250);
  return OceniSiroko(siroko, ocena, lokal);
}

T_KODA LTXOceniJezikSgml(const char* besedilo, uint64_t dolzina, uint8_t* ocena, plat::LCID lokal) {
  const uint64_t n = besedilo ? DolzinaDoNicle(besedilo, dolzina) : 0;
  RDinTabela<char16_t> siroko(n + 1);
  uint64_t zapisano = 0;
  if (siroko.tabela) zapisano = PretvoriAvUZEntitetami(siroko.tabela, n + 1, besedilo ? besedilo : "", n, 0);
  // Without a table the text counts as empty and scores 0.
  RNizU niz(siroko.tabela ? siroko.tabela : u"", zapisano);
  return OceniSiroko(niz, ocena, lokal);
}
