/*
 * Answers questions about file versions and the running process. Both version readers get a zeroed
 * block from PreberiZapis, query it with VerQueryValueW and free it themselves; the char overloads
 * widen the name and forward. The remaining functions return fixed answers or ask the operating
 * system directly.
 */
#include "base/core/sistem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "base/core/imena.h"
#include "base/core/niz.h"
#include "platform/codepage.h"
#include "platform/last_error.h"
#include "platform/version_info.h"

namespace {

// The file's version record in a zeroed block, or null (last error set, or
// out of memory when `velikost` is not 0).
uint8_t* PreberiZapis(const char16_t* datoteka, plat::DWORD* velikost) {
  *velikost = plat::GetFileVersionInfoSizeW(datoteka, nullptr);
  if (*velikost == 0) return nullptr;
  uint8_t* zapis = new (std::nothrow) uint8_t[*velikost]();
  if (zapis && !plat::GetFileVersionInfoW(datoteka, 0, *velikost, zapis)) {
    // Size 0 tells the caller that the system call failed; a null block with a size left means
    // that the allocation did.
    delete[] zapis;
    *velikost = 0;
    return nullptr;
  }
  return zapis;
}

}  // namespace

T_KODA VrniRazlicicoKnjiznice(uint32_t* zapakirana, uint32_t* glavna, uint32_t* podrazlicica,
                              uint32_t* izdaja, uint32_t* gradnja, const char16_t** besedilo) {
  if (zapakirana) *zapakirana = 0x0A000000;
  if (glavna) *glavna = 10;
  if (podrazlicica) *podrazlicica = 0;
  if (izdaja) *izdaja = 0;
  if (gradnja) *gradnja = 15691;
  if (besedilo) *besedilo = u"10.0";
  return 0;
}

T_KODA VrniRazlicicoDatoteke(const char16_t* datoteka, uint64_t* glavna, uint64_t* podrazlicica,
                             uint64_t* tretja, uint64_t* cetrta) {
  auto napaka = [] { return PretvoriZadnjoNapako(KODA_NAPAKARAZLICICEDATOTEKE); };
  plat::DWORD velikost = 0;
  uint8_t* zapis = PreberiZapis(datoteka, &velikost);
  if (!zapis) return velikost ? KODA_NIPOMNILNIKA : napaka();
  void* vrednost = nullptr;
  uint32_t dolzina = 0;
  T_KODA koda = 0;
  if (plat::VerQueryValueW(zapis, u"\\", &vrednost, &dolzina) && dolzina != 0) {
    plat::VS_FIXEDFILEINFO podatki;
    // Copying avoids relying on the alignment of a pointer into a byte block.
    std::memcpy(&podatki, vrednost, sizeof podatki);
    // The high word comes first, then the low word: 0x000A0002 gives 10 and 2.
    if (glavna) *glavna = podatki.dwFileVersionMS >> 16;
    if (podrazlicica) *podrazlicica = podatki.dwFileVersionMS & 0xFFFF;
    if (tretja) *tretja = podatki.dwFileVersionLS >> 16;
    if (cetrta) *cetrta = podatki.dwFileVersionLS & 0xFFFF;
  } else {
    // The error is read before the block is freed, since freeing could change it.
    koda = napaka();
  }
  delete[] zapis;
  return koda;
}

T_KODA VrniRazlicicoDatoteke(const char* datoteka, uint64_t* glavna, uint64_t* podrazlicica,
                             uint64_t* tretja, uint64_t* cetrta) {
  return VrniRazlicicoDatoteke(SirokoIme(datoteka).Besedilo(), glavna, podrazlicica, tretja, cetrta);
}

T_KODA PreberiJezikeDatoteke(const char16_t* datoteka, RJezikiVirov& jeziki) {
  jeziki.Pocisti();
  plat::DWORD velikost = 0;
  uint8_t* zapis = PreberiZapis(datoteka, &velikost);
  if (!zapis) return 0;
  void* vrednost = nullptr;
  uint32_t dolzina = 0;
  if (plat::VerQueryValueW(zapis, u"\\VarFileInfo\\Translation", &vrednost, &dolzina)) {
    const uint8_t* par = static_cast<const uint8_t*>(vrednost);
    // A pair takes 4 bytes and a shorter tail is ignored: length 10 yields two pairs.
    for (uint32_t i = 0; i + 4 <= dolzina; i += 4, par += 4) {
      RJezikiVirov::Vozlisce* n = jeziki.Ustvari();
      if (!n) break;
      // Low byte first: 09 04 B0 04 becomes 0x0409 and 0x04B0.
      n->vrednost = RJezikVirov(par[0] | (par[1] << 8), par[2] | (par[3] << 8));
      // Another node coming back means that this one was not linked, so it has to be returned to
      // the list's heap here.
      if (jeziki.DodajEnolicno(n) != n) jeziki.Sprosti(n);
    }
  }
  delete[] zapis;
  return 0;
}

T_KODA PreberiJezikeDatoteke(const char* datoteka, RJezikiVirov& jeziki) {
  return PreberiJezikeDatoteke(SirokoIme(datoteka).Besedilo(), jeziki);
}

bool JeNizkaRavenCelovitosti(plat::HANDLE) { return false; }

bool JeClanSkrbnikov() { return geteuid() == 0; }

bool JeInteraktivnaPostaja() {
  // /dev/tty opens only when there is a controlling terminal; O_NOCTTY keeps the open from
  // acquiring one.
  const int terminal = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return false;
  close(terminal);
  return true;
}

bool JeBralnikZaslona() { return false; }
