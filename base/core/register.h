// RRegister: the base library's handle on one open registry key. It opens,
// creates, flushes and closes keys, reads values with fixed conversions
// between the stored type and what the caller asks for, writes values of
// every common type, deletes values and key trees and waits for changes.
// Every operation returns a T_KODA; the object keeps no status.
//
// The key is held in `rocaj`: the constructor's handle (callers pass -1), the
// open key after Odpri, Ustvari or NajdiInOdpri, 0 after Zapri or a failed
// open. The destructor does not close the key: users call Zapri first.
#pragma once

#include <cstdint>

#include "base/core/din_tabela.h"
#include "base/core/element.h"
#include "base/core/niz.h"
#include "base/core/sis_element.h"
#include "platform/registry.h"

class RTokPodatkov;

class RRegister : public RSisElement, public RIzpElement {
 public:
  explicit RRegister(plat::HANDLE h = plat::INVALID_HANDLE_VALUE) : RSisElement(h) {}
  ~RRegister() override = default;

  // RegOpenKeyExW into `rocaj` (0 on failure): 0, or the mapped error
  // (default 0x80000007).
  T_KODA Odpri(plat::HKEY koren, const char16_t* pot, uint32_t dostop);
  // RegCreateKeyExW, creating or opening: 0, or the mapped error (default
  // 0x8000001b).
  T_KODA Ustvari(plat::HKEY koren, const char16_t* pot, uint32_t dostop);
  // Opens the key under the first root (root 0: HKEY_CURRENT_USER, then
  // HKEY_LOCAL_MACHINE) and view (with both view bits in `dostop`: the own
  // view, then the 32-bit one) where it exists and, with a value name, holds
  // that value. 0 with the key open, else 0x80000078 with `rocaj` 0.
  T_KODA NajdiInOdpri(plat::HKEY koren, const char16_t* pot, uint32_t dostop,
                      const char16_t* imeVrednosti);
  // 1 when `rocaj` is 0; else RegCloseKey: 0 or the mapped error (default
  // 0x80000008). `rocaj` becomes 0 either way.
  T_KODA Zapri() override;
  // RegFlushKey: 0 or the mapped error (default 0x8000000f).
  T_KODA Izplakni() override;

  // Reading; a null or empty name is the key's default value. A missing
  // value gives 0x80000045, a failed data read 0x80000004 (mapped errors with
  // those defaults), a type with no conversion 0x80000022. Result 4 means
  // that the stored type was converted.
  T_KODA PreberiVrednost(const char16_t* ime, void* medpomnilnik, uint32_t velikost, uint32_t* tip,
                         uint64_t* dobljeno);
  // The raw bytes of any type, written to the stream in one call; the
  // stream's status after the write (defined with the streams, base/io).
  T_KODA PreberiVTok(const char16_t* ime, uint32_t* tip, RTokPodatkov* tok);
  T_KODA PreberiDWORD(const char16_t* ime, uint32_t* vrednost);
  T_KODA PreberiQWORD(const char16_t* ime, uint64_t* vrednost);
  T_KODA PreberiNiz(const char16_t* ime, RNizU& niz);
  // Each string with its zero and one more zero after the last.
  T_KODA PreberiVecNizov(const char16_t* ime, RDinTabela<char16_t>& tabela);
  // Name of the subkey at `indeks`: 0; after the last 0x8000001a (other
  // failures: mapped, default 0x80000019) with the string empty.
  T_KODA VrniPodkljuc(uint32_t indeks, RNizU& ime);

  // Writing and deleting: 0 or the mapped error (default 0x80000005 for
  // writes, 0x80000021 for deletions).
  T_KODA ZapisiDWORD(const char16_t* ime, uint32_t vrednost);
  T_KODA ZapisiQWORD(const char16_t* ime, uint64_t vrednost);
  // REG_EXPAND_SZ with `razsiri`, else REG_SZ; the zero is written too.
  T_KODA ZapisiNiz(const char16_t* ime, const char16_t* besedilo, bool razsiri);
  T_KODA ZapisiBinarno(const char16_t* ime, const void* podatki, uint32_t bajtov);
  // `seznam`: zero-terminated strings one after another, ended by an empty one.
  T_KODA ZapisiVecNizov(const char16_t* ime, const char16_t* seznam);
  T_KODA IzbrisiVrednost(const char16_t* ime);
  // Deletes the subkey with all its subkeys. A child that cannot be deleted
  // is passed over (no endless retry); the subkey's own deletion then fails.
  T_KODA IzbrisiKljuc(const char16_t* podkljuc);

  // Waits for a change of the key (bit 31 of `zastavice`: of its whole
  // subtree; bits 0-30: the REG_NOTIFY_CHANGE_ filter). 0 or the mapped error
  // (default 0x80000064).
  T_KODA CakajSpremembo(uint32_t zastavice);
  // The same without waiting: the event is signalled at the next change.
  T_KODA NaznaniSpremembo(uint32_t zastavice, plat::HANDLE dogodek);

 private:
  plat::HKEY Kljuc() const { return static_cast<plat::HKEY>(rocaj); }
  // Type and size of a value: 0 or the mapped error (default 0x80000045).
  T_KODA Poizvedi(const char16_t* ime, uint32_t* tip, uint32_t* velikost);
  // Reads a fixed-width value of `bajtov` bytes (4 or 8).
  T_KODA PreberiFiksno(const char16_t* ime, void* cilj, uint32_t bajtov);
  T_KODA Zapisi(const char16_t* ime, uint32_t tip, const void* podatki, uint32_t bajtov);
  // The number rule of text values, for 32 or 64 bits.
  template <class Stevilo>
  T_KODA PreberiStevilskoBesedilo(const char16_t* ime, Stevilo* vrednost);
};
