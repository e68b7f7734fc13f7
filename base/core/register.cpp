/*
 * Opens registry keys and moves typed values between them and the program's strings, numbers and
 * tables. Odpri, Ustvari or NajdiInOdpri puts the key into rocaj, the one state the other methods
 * share, and Zapri gives it back. The typed readers first ask Poizvedi for type and size, then
 * read by type; a value stored as another type is converted where possible and reported with
 * KODA_PRETVORJENO. The typed writers end in Zapisi. Windows errors become T_KODA through
 * Pretvori, each operation with its own default.
 */
#include "base/core/register.h"

#include "base/core/kopica.h"
#include "base/core/stevilo.h"
#include "platform/env_expand.h"
#include "platform/win_error.h"

using namespace plat;

namespace {

// Both view bits set together are a request to NajdiInOdpri to search two views; Windows itself
// does not accept the pair.
constexpr uint32_t kVsiPogledi = KEY_WOW64_64KEY | KEY_WOW64_32KEY;
// This bit in the caller's flags asks for the whole subtree. It is taken out before the flags
// reach Windows.
constexpr uint32_t kCeloDrevo = 0x80000000u;
constexpr uint32_t kDolzinaImenaPodkljuca = 4096;
constexpr DWORD kDolzinaImenaBrisanja = 261;
// Extra units for the first attempt, so that common expansions need no second one.
constexpr DWORD kRezervaRazsiritve = 4096;

T_KODA Pretvori(LSTATUS napaka, T_KODA privzeta) {
  return PretvoriNapakoWin32(static_cast<uint32_t>(napaka), privzeta);
}

// The number of a text value: parsed with base 0 ("0x" hexadecimal, a leading
// zero octal, else decimal). Overflow gives all bits set (0 with a minus
// sign); a minus sign gives the two's complement, so "-5" reads as -5.
template <class Stevilo>
Stevilo StevilkaBesedila(const RNizU& besedilo) {
  // The parser reports sign and overflow through the flags, apart from the value. "5000000000"
  // read as 32 bits overflows and gives 0xFFFFFFFF, while as 64 bits it fits.
  uint8_t zastavice = 0;
  Stevilo vrednost;
  if constexpr (sizeof(Stevilo) == 4) {
    vrednost = RazcleniStevilo32(besedilo.podatki, besedilo.dolzina, nullptr, 0, &zastavice);
  } else {
    vrednost = RazcleniStevilo(besedilo.podatki, besedilo.dolzina, nullptr, 0, &zastavice);
  }
  const bool minus = zastavice & RAZCLENI_MINUS;
  if (zastavice & RAZCLENI_PRELIV) return minus ? 0 : ~Stevilo{0};
  return minus ? static_cast<Stevilo>(Stevilo{0} - vrednost) : vrednost;
}

// Reverses the four bytes: 0x12345678 becomes 0x78563412.
uint32_t ObrniBajte(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

}  // namespace

// Close a key that is already open with Zapri first, because rocaj is replaced whatever the
// outcome.
T_KODA RRegister::Odpri(HKEY koren, const char16_t* pot, uint32_t dostop) {
  HKEY kljuc = nullptr;
  LSTATUS napaka = RegOpenKeyExW(koren, pot, 0, dostop, &kljuc);
  rocaj = kljuc;
  return Pretvori(napaka, KODA_NAPAKAODPIRANJA);
}

// Opens the key when it exists and creates it otherwise; a new key is kept across restarts.
T_KODA RRegister::Ustvari(HKEY koren, const char16_t* pot, uint32_t dostop) {
  HKEY kljuc = nullptr;
  LSTATUS napaka = RegCreateKeyExW(koren, pot, 0, nullptr, REG_OPTION_NON_VOLATILE, dostop, nullptr,
                                   &kljuc, nullptr);
  rocaj = kljuc;
  return Pretvori(napaka, KODA_NAPAKANITI);
}

// Tries the roots in order and, within each root, the views in order; the first key that opens and
// holds the named value wins. With no root and both view bits the order is current user, current
// user 32-bit, local machine, local machine 32-bit. A null value name accepts the first key that
// opens.
T_KODA RRegister::NajdiInOdpri(HKEY koren, const char16_t* pot, uint32_t dostop,
                               const char16_t* imeVrednosti) {
  HKEY koreni[2] = {koren, nullptr};
  if (koren == nullptr) {
    koreni[0] = HKEY_CURRENT_USER;
    koreni[1] = HKEY_LOCAL_MACHINE;
  }
  uint32_t pogledi[2] = {0, 0};
  int steviloPogledov = 1;
  // The first pass then runs with neither bit, in the process's default view, and the second with
  // the 32-bit one. A single view bit stays in dostop and gives one pass.
  if ((dostop & kVsiPogledi) == kVsiPogledi) {
    dostop &= ~kVsiPogledi;
    pogledi[1] = KEY_WOW64_32KEY;
    steviloPogledov = 2;
  }
  for (HKEY k : koreni) {
    if (k == nullptr) continue;
    for (int p = 0; p < steviloPogledov; ++p) {
      HKEY kljuc = nullptr;
      if (RegOpenKeyExW(k, pot, 0, dostop | pogledi[p], &kljuc) != 0) continue;
      // Only the presence of the value is asked for, with no data buffer, so its type and size do
      // not matter. The access must include the right to query values.
      DWORD tip = 0, velikost = 0;
      if (imeVrednosti == nullptr ||
          RegQueryValueExW(kljuc, imeVrednosti, nullptr, &tip, nullptr, &velikost) == 0) {
        rocaj = kljuc;
        return 0;
      }
      // The key opened but lacks the value; it is closed here so that only the key found stays
      // open.
      RegCloseKey(kljuc);
    }
  }
  rocaj = nullptr;
  return KODA_NINAJDENO;
}

// Closing twice does no harm: the second call finds null and returns KODA_NICNEDELA. The handle is
// forgotten even when closing fails.
T_KODA RRegister::Zapri() {
  if (rocaj == nullptr) return KODA_NICNEDELA;
  LSTATUS napaka = RegCloseKey(Kljuc());
  rocaj = nullptr;
  return Pretvori(napaka, KODA_NAPAKAZAPIRANJA);
}

T_KODA RRegister::Izplakni() { return Pretvori(RegFlushKey(Kljuc()), KODA_NAPAKAPRAZNJENJA); }

// Gives type and size without the data. The size is in bytes, also for text.
T_KODA RRegister::Poizvedi(const char16_t* ime, uint32_t* tip, uint32_t* velikost) {
  *velikost = 0;
  return Pretvori(RegQueryValueExW(Kljuc(), ime, nullptr, tip, nullptr, velikost), KODA_NIDATOTEKE);
}

// tip and dobljeno may be null and are written only on success. A value larger than the buffer is
// an error.
T_KODA RRegister::PreberiVrednost(const char16_t* ime, void* medpomnilnik, uint32_t velikost,
                                  uint32_t* tip, uint64_t* dobljeno) {
  DWORD t = 0;
  DWORD bajtov = velikost;
  LSTATUS napaka =
      RegQueryValueExW(Kljuc(), ime, nullptr, &t, static_cast<BYTE*>(medpomnilnik), &bajtov);
  if (napaka != 0) return Pretvori(napaka, KODA_NAPAKABRANJA);
  if (tip) *tip = t;
  if (dobljeno) *dobljeno = bajtov;
  return 0;
}

// A longer stored value fails. A shorter one fills only the first bytes of the target, which is
// why the callers set their variable to 0 first.
T_KODA RRegister::PreberiFiksno(const char16_t* ime, void* cilj, uint32_t bajtov) {
  DWORD velikost = bajtov;
  return Pretvori(
      RegQueryValueExW(Kljuc(), ime, nullptr, nullptr, static_cast<BYTE*>(cilj), &velikost),
      KODA_NAPAKABRANJA);
}

// On failure the caller's number is left untouched, so it can hold a default beforehand.
template <class Stevilo>
T_KODA RRegister::PreberiStevilskoBesedilo(const char16_t* ime, Stevilo* vrednost) {
  RNizU besedilo;
  T_KODA koda = PreberiNiz(ime, besedilo);
  if (JeNapaka(koda)) return koda;
  *vrednost = StevilkaBesedila<Stevilo>(besedilo);
  return KODA_PRETVORJENO;
}

T_KODA RRegister::PreberiDWORD(const char16_t* ime, uint32_t* vrednost) {
  uint32_t tip = 0, velikost = 0;
  T_KODA koda = Poizvedi(ime, &tip, &velikost);
  if (JeNapaka(koda)) return koda;
  uint32_t v = 0;
  switch (tip) {
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN:
      // Both kinds are read as raw bytes. Big-endian 5 is stored as 00 00 00 05, loads as
      // 0x05000000 and is turned back to 5.
      koda = PreberiFiksno(ime, &v, sizeof v);
      if (JeNapaka(koda)) return koda;
      *vrednost = tip == REG_DWORD ? v : ObrniBajte(v);
      return 0;
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ:
      return PreberiStevilskoBesedilo(ime, vrednost);
    default:
      return KODA_NAPACENTIP;
  }
}

T_KODA RRegister::PreberiQWORD(const char16_t* ime, uint64_t* vrednost) {
  uint32_t tip = 0, velikost = 0;
  T_KODA koda = Poizvedi(ime, &tip, &velikost);
  if (JeNapaka(koda)) return koda;
  switch (tip) {
    case REG_QWORD:
    case REG_BINARY: {
      // Binary data counts as a number only at exactly 8 bytes.
      if (tip == REG_BINARY && velikost != 8) return KODA_NAPACENTIP;
      uint64_t v = 0;
      koda = PreberiFiksno(ime, &v, sizeof v);
      if (JeNapaka(koda)) return koda;
      *vrednost = v;
      return 0;
    }
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {
      // Widened without sign: a stored 0xFFFFFFFF reads as 4,294,967,295, whereas the text "-1"
      // gives all 64 bits set.
      uint32_t v = 0;
      koda = PreberiFiksno(ime, &v, sizeof v);
      if (JeNapaka(koda)) return koda;
      *vrednost = tip == REG_DWORD ? v : ObrniBajte(v);
      return KODA_PRETVORJENO;
    }
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_MULTI_SZ:
      return PreberiStevilskoBesedilo(ime, vrednost);
    default:
      return KODA_NAPACENTIP;
  }
}

// Plain text is read straight into the string's own block, expandable text through a raw copy that
// is then expanded, and a REG_DWORD becomes decimal text. A read that fails after the type was
// found to be text leaves length 0.
T_KODA RRegister::PreberiNiz(const char16_t* ime, RNizU& niz) {
  uint32_t tip = 0, velikost = 0;
  T_KODA koda = Poizvedi(ime, &tip, &velikost);
  if (JeNapaka(koda)) return koda;
  const uint64_t znakov = velikost / 2;
  switch (tip) {
    case REG_SZ:
    case REG_MULTI_SZ: {
      // Room for every stored byte (an odd count too) and the zero.
      if (JeNapaka(niz.Rezerviraj((uint64_t{velikost} + 1) / 2, false))) return KODA_NIPOMNILNIKA;
      // The size from the first query is the limit, so a value that has grown since then fails
      // instead of being cut.
      DWORD bajtov = velikost;
      LSTATUS napaka = RegQueryValueExW(Kljuc(), ime, nullptr, nullptr,
                                        reinterpret_cast<BYTE*>(niz.podatki), &bajtov);
      if (napaka != 0) {
        niz.Prevzemi(niz.podatki, 0, false);
        return Pretvori(napaka, KODA_NAPAKABRANJA);
      }
      // An odd last byte is dropped: 7 bytes reserve 4 units but count as 3.
      niz.Prevzemi(niz.podatki, bajtov / 2, false);
      return tip == REG_SZ ? 0 : KODA_PRETVORJENO;
    }
    case REG_EXPAND_SZ: {
      // One unit more than stored, because registry text need not end in a 0, which the expansion
      // requires.
      auto* surovo = static_cast<char16_t*>(PrilagodiPomnilnik(nullptr, (znakov + 1) * 2));
      if (surovo == nullptr) return KODA_NIPOMNILNIKA;
      DWORD bajtov = velikost;
      LSTATUS napaka = RegQueryValueExW(Kljuc(), ime, nullptr, nullptr,
                                        reinterpret_cast<BYTE*>(surovo), &bajtov);
      if (napaka != 0) {
        SprostiPomnilnik(surovo);
        niz.Prevzemi(niz.podatki, 0, false);
        return Pretvori(napaka, KODA_NAPAKABRANJA);
      }
      surovo[bajtov / 2] = 0;
      // Expand into a block that grows to what the expansion asks for.
      uint64_t prostor = znakov + kRezervaRazsiritve;
      char16_t* razsirjeno = nullptr;
      // The expansion answers the units it needs, with the 0. A raw text of 20 units starts with
      // room for 4,116; if the answer is 5,000, the loop runs again with 5,000.
      DWORD potrebno = 0;
      for (;;) {
        // The call takes its room as 32 bits; beyond that the loop gives up, and the checks below
        // turn this into an error.
        if (prostor > 0xFFFFFFFFu) break;
        if (razsirjeno == nullptr || VelikostBloka(razsirjeno) < prostor * 2) {
          razsirjeno = static_cast<char16_t*>(ZagotoviBlok(razsirjeno, prostor * 2, true));
          if (razsirjeno == nullptr) break;
        }
        potrebno = ExpandEnvironmentStringsW(surovo, razsirjeno, static_cast<DWORD>(prostor));
        if (potrebno == 0 || potrebno <= prostor) break;
        prostor = potrebno;
      }
      SprostiPomnilnik(surovo);
      // A failed expansion is a failed read, so that callers keep their default.
      koda = 0;
      if (razsirjeno == nullptr) {
        koda = KODA_NIPOMNILNIKA;
      } else if (potrebno == 0 || potrebno > prostor) {
        koda = KODA_NAPAKABRANJA;
      } else {
        // The text has to be the string's own copy, since the block is freed below.
        niz.Dodeli(razsirjeno);
      }
      if (koda != 0) niz.Prevzemi(niz.podatki, 0, false);
      SprostiPomnilnik(razsirjeno);
      return koda;
    }
    case REG_DWORD: {
      uint32_t v = 0;
      koda = PreberiDWORD(ime, &v);
      if (JeNapaka(koda)) return koda;
      // Printed unsigned, so 0xFFFFFFFF gives "4294967295".
      niz.Formatiraj(u"%I32u", nullptr, v);
      return KODA_PRETVORJENO;
    }
    default:
      return KODA_NAPACENTIP;
  }
}

// Fills the table with strings that each end in a 0, and one more 0 after the last. The count
// includes these zeros. A value of another readable type becomes a list of one string.
T_KODA RRegister::PreberiVecNizov(const char16_t* ime, RDinTabela<char16_t>& tabela) {
  uint32_t tip = 0, velikost = 0;
  T_KODA koda = Poizvedi(ime, &tip, &velikost);
  if (JeNapaka(koda)) return koda;
  if (tip == REG_MULTI_SZ) {
    // Room for the stored bytes and the two zeros a list may lack.
    if (JeNapaka(tabela.Rezerviraj((uint64_t{velikost} + 1) / 2 + 2, true)))
      return KODA_NIPOMNILNIKA;
    DWORD bajtov = velikost;
    LSTATUS napaka = RegQueryValueExW(Kljuc(), ime, nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(tabela.tabela), &bajtov);
    if (napaka != 0) {
      tabela.stevilo = 0;
      return Pretvori(napaka, KODA_NAPAKABRANJA);
    }
    tabela.stevilo = bajtov / 2;
    // A list without its terminators gets them: a zero after the last string
    // and one more after that (a lone zero is the empty list).
    if (tabela.stevilo == 0 || tabela[tabela.stevilo - 1] != 0) tabela[tabela.stevilo++] = 0;
    // A stored "a" without zeros grows to a, 0 and then a, 0, 0. An empty value stops at the
    // single 0, because its count is 1.
    if (tabela.stevilo >= 2 && tabela[tabela.stevilo - 2] != 0) tabela[tabela.stevilo++] = 0;
    return 0;
  }
  RNizU niz;
  koda = PreberiNiz(ime, niz);
  if (JeNapaka(koda)) return koda;
  if (JeNapaka(tabela.Rezerviraj(niz.dolzina + 2, false))) return KODA_NIPOMNILNIKA;
  // Copies the string with its own 0; the next line adds the 0 that ends the list, so "ab" gives
  // four units.
  tabela.Kopiraj(niz.podatki, niz.dolzina + 1);
  tabela[tabela.stevilo++] = 0;
  return KODA_PRETVORJENO;
}

// Callers count the index up from 0 until the call fails. Deleting or adding subkeys in between
// shifts the indexes.
T_KODA RRegister::VrniPodkljuc(uint32_t indeks, RNizU& ime) {
  if (JeNapaka(ime.Pripravi(kDolzinaImenaPodkljuca, false))) return KODA_NIPOMNILNIKA;
  // Windows counts the room in 32 bits, so a larger capacity is clamped, not truncated.
  DWORD dolzina = static_cast<DWORD>(ime.kapaciteta < 0xFFFFFFFFu ? ime.kapaciteta : 0xFFFFFFFFu);
  LSTATUS napaka =
      RegEnumKeyExW(Kljuc(), indeks, ime.podatki, &dolzina, nullptr, nullptr, nullptr, nullptr);
  if (napaka != 0) {
    ime.Prevzemi(ime.podatki, 0, false);
    return Pretvori(napaka, KODA_NAPAKAISKANJA);
  }
  ime.Prevzemi(ime.podatki, dolzina, false);
  return 0;
}

// The size is in bytes, and for text it must include the terminating 0.
T_KODA RRegister::Zapisi(const char16_t* ime, uint32_t tip, const void* podatki, uint32_t bajtov) {
  return Pretvori(RegSetValueExW(Kljuc(), ime, 0, tip, static_cast<const BYTE*>(podatki), bajtov),
                  KODA_NAPAKAPISANJA);
}

T_KODA RRegister::ZapisiDWORD(const char16_t* ime, uint32_t vrednost) {
  return Zapisi(ime, REG_DWORD, &vrednost, sizeof vrednost);
}

T_KODA RRegister::ZapisiQWORD(const char16_t* ime, uint64_t vrednost) {
  return Zapisi(ime, REG_QWORD, &vrednost, sizeof vrednost);
}

T_KODA RRegister::ZapisiNiz(const char16_t* ime, const char16_t* besedilo, bool razsiri) {
  if (besedilo == nullptr) besedilo = u"";
  // "abc" gives 2 * (3 + 1) = 8 bytes. The sum is 64-bit so that the limit can be checked before
  // it is narrowed.
  uint64_t bajtov = 2 * (DolzinaDo(besedilo, UINT64_MAX) + 1);
  if (bajtov > 0xFFFFFFFFu) return KODA_NAPACENPARAMETER;
  return Zapisi(ime, razsiri ? REG_EXPAND_SZ : REG_SZ, besedilo, static_cast<uint32_t>(bajtov));
}

T_KODA RRegister::ZapisiBinarno(const char16_t* ime, const void* podatki, uint32_t bajtov) {
  return Zapisi(ime, REG_BINARY, podatki, bajtov);
}

T_KODA RRegister::ZapisiVecNizov(const char16_t* ime, const char16_t* seznam) {
  uint64_t znakov = 0;
  if (seznam != nullptr) {
    while (seznam[znakov] != 0) znakov += DolzinaDo(seznam + znakov, UINT64_MAX) + 1;
  }
  // The walk above jumps from string to string and stops at an empty one. For "a", "bc" it goes 0,
  // 2, 5, and the closing 0 makes 6 units, 12 bytes.
  uint64_t bajtov = 2 * (znakov + 1);
  if (bajtov > 0xFFFFFFFFu) return KODA_NAPACENPARAMETER;
  // A null list is written as a lone 0.
  const char16_t prazen = 0;
  return Zapisi(ime, REG_MULTI_SZ, seznam ? seznam : &prazen, static_cast<uint32_t>(bajtov));
}

T_KODA RRegister::IzbrisiVrednost(const char16_t* ime) {
  return Pretvori(RegDeleteValueW(Kljuc(), ime), KODA_NAPAKABRISANJA);
}

// RegDeleteKeyW refuses a key that still has subkeys, so the children go first, each by a
// recursive call on the opened key.
T_KODA RRegister::IzbrisiKljuc(const char16_t* podkljuc) {
  RRegister pod;
  T_KODA koda = pod.Odpri(Kljuc(), podkljuc, KEY_ENUMERATE_SUB_KEYS | KEY_SET_VALUE);
  if (JeNapaka(koda)) return koda;
  // Each level of the recursion has its own name block on the heap, so deep trees take little
  // stack and a child's call cannot overwrite its parent's name.
  auto* ime =
      static_cast<char16_t*>(PrilagodiPomnilnik(nullptr, kDolzinaImenaBrisanja * sizeof(char16_t)));
  if (ime == nullptr) {
    pod.Zapri();
    return KODA_NIPOMNILNIKA;
  }
  // With children A, B and C, where B cannot be deleted, index 0 removes A and then fails on B;
  // index 1 removes C and then finds no more.
  for (DWORD indeks = 0;;) {
    DWORD dolzina = kDolzinaImenaBrisanja;
    LSTATUS napaka =
        RegEnumKeyExW(pod.Kljuc(), indeks, ime, &dolzina, nullptr, nullptr, nullptr, nullptr);
    if (napaka == ERROR_NO_MORE_ITEMS) break;
    // A deleted child frees its index for the next one; a child that stays
    // (or cannot be named) is passed over.
    if (napaka != 0 || JeNapaka(pod.IzbrisiKljuc(ime))) ++indeks;
  }
  SprostiPomnilnik(ime);
  pod.Zapri();
  // If a child stayed, this call fails and its error is the result; the children already deleted
  // do not come back.
  return Pretvori(RegDeleteKeyW(Kljuc(), podkljuc), KODA_NAPAKABRISANJA);
}

// Blocks the calling thread until a change of the chosen kinds happens.
T_KODA RRegister::CakajSpremembo(uint32_t zastavice) {
  return Pretvori(RegNotifyChangeKeyValue(Kljuc(), (zastavice & kCeloDrevo) ? TRUE : FALSE,
                                          zastavice & ~kCeloDrevo, nullptr, FALSE),
                  KODA_NAPAKAOBVESTILAREGISTRA);
}

// Returns at once; Windows signals the event at the change. One call reports one change, so it
// must be repeated for the next, and the key must stay open while waiting.
T_KODA RRegister::NaznaniSpremembo(uint32_t zastavice, HANDLE dogodek) {
  return Pretvori(RegNotifyChangeKeyValue(Kljuc(), (zastavice & kCeloDrevo) ? TRUE : FALSE,
                                          zastavice & ~kCeloDrevo, dogodek, TRUE),
                  KODA_NAPAKAOBVESTILAREGISTRA);
}
