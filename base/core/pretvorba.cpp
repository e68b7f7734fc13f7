#include "base/core/pretvorba.h"

#include <climits>

#include "base/core/entitete.h"
#include "platform/codepage.h"
#include "platform/system_locale.h"

namespace {

plat::DWORD ZastaviceVSiroko(uint32_t kodnaTabela) {
  return kodnaTabela < plat::CP_UTF7 && kodnaTabela != plat::CP_UTF16LE ? plat::MB_PRECOMPOSED : 0;
}

// The platform counts in int: a count of VSE stands for -1 (up to and with
// the text's 0); any other count above INT_MAX cannot be converted.
bool Stevec(uint64_t n, int& stevec) {
  if (n == RNizA::VSE) {
    stevec = -1;
    return true;
  }
  if (n > INT_MAX) return false;
  stevec = static_cast<int>(n);
  return true;
}

int Velikost(uint64_t velikost) { return velikost > INT_MAX ? INT_MAX : static_cast<int>(velikost); }

// One byte or double-byte pair as one UTF-16 character; 0 when it does not
// convert to exactly one.
char16_t ZnakIzBajtov(const char* bajti, uint64_t n, uint32_t kodnaTabela) {
  char16_t znak = 0;
  return PretvoriZnake(bajti, n, &znak, 1, kodnaTabela) == 1 ? znak : 0;
}

// A character escaped by itself: its name, else a numeric reference (also
// for a character that did not convert, 0).
void ZakodirajZnak(RNizA& cilj, char16_t znak) {
  if (znak == 0)
    cilj.Dodaj("&#x0;");
  else
    DodajEnotoZEntiteto(cilj, znak);
}

// A byte of a double-byte pair escaped by itself: its name, the byte below
// 0x80, or a numeric reference to its conversion.
void ZakodirajBajt(RNizA& cilj, char bajt, uint32_t kodnaTabela) {
  const char16_t znak = ZnakIzBajtov(&bajt, 1, kodnaTabela);
  if (static_cast<unsigned char>(bajt) < 0x80 && !(znak && NajdiEntitetoPoKodi(&znak, 1)))
    cilj.DodajZnak(bajt);
  else
    ZakodirajZnak(cilj, znak);
}

}  // namespace

int VrednostSestnajstiske(char znak) {
  if (znak >= '0' && znak <= '9') return znak - '0';
  if (znak >= 'a' && znak <= 'f') return znak - 'a' + 10;
  if (znak >= 'A' && znak <= 'F') return znak - 'A' + 10;
  return -1;
}

uint64_t PretvoriZnake(const char* vir, uint64_t n, char16_t* cilj, uint64_t velikost,
                       uint32_t kodnaTabela) {
  int stevec;
  if (!Stevec(n, stevec) || stevec == 0) return 0;
  const int r = plat::MultiByteToWideChar(kodnaTabela, ZastaviceVSiroko(kodnaTabela), vir, stevec,
                                          cilj, cilj ? Velikost(velikost) : 0);
  return r > 0 ? static_cast<uint64_t>(r) : 0;
}

uint64_t PretvoriZnake(const char16_t* vir, uint64_t n, char* cilj, uint64_t velikost,
                       uint32_t kodnaTabela) {
  int stevec;
  if (!Stevec(n, stevec) || stevec == 0) return 0;
  const int r = plat::WideCharToMultiByte(kodnaTabela, 0, vir, stevec, cilj,
                                          cilj ? Velikost(velikost) : 0, nullptr, nullptr);
  return r > 0 ? static_cast<uint64_t>(r) : 0;
}

uint64_t DolzinaVira(const char* vir, uint64_t n, uint32_t kodnaTabela) {
  if (kodnaTabela != plat::CP_UTF16LE) return DolzinaDo(vir, n);
  uint64_t i = 0;
  if (!vir) return 0;
  while (i < n && (i + 1 >= n || vir[i] != 0 || vir[i + 1] != 0)) i += i + 1 < n ? 2 : 1;
  return i;
}

template <class A, class B>
uint64_t PretvoriVMedpomnilnik(B* izhod, uint64_t velikost, const A* vhod, uint64_t n,
                               uint32_t kodnaTabela) {
  if (!vhod || !izhod || n == 0 || velikost == 0) return 0;
  const uint64_t k = PretvoriZnake(vhod, n, izhod, velikost, kodnaTabela);
  return DolzinaDo(izhod, k);
}

uint64_t PretvoriAvU(char16_t* izhod, uint64_t velikost, const char* vhod, uint64_t n,
                     uint32_t kodnaTabela) {
  return PretvoriVMedpomnilnik(izhod, velikost, vhod, n, kodnaTabela);
}

uint64_t PretvoriUvA(char* izhod, uint64_t velikost, const char16_t* vhod, uint64_t n,
                     uint32_t kodnaTabela) {
  return PretvoriVMedpomnilnik(izhod, velikost, vhod, n, kodnaTabela);
}

RNizA PretvoriVUTF8(const char16_t* vhod, uint64_t n) { return RNizA(vhod, n, plat::CP_UTF8); }

RNizA PretvoriAvUTF8(const char* vhod, uint64_t n, uint32_t kodnaTabela) {
  return RNizU(vhod, n, kodnaTabela).PretvoriVUTF8();
}

uint64_t DekodirajURL(RNizU& cilj, const char* vhod, uint64_t dolzina, uint32_t kodnaTabela) {
  RNizA bajti;
  if (!vhod || bajti.Pripravi(dolzina, true) != 0) return cilj.dolzina;
  uint64_t k = 0;
  for (uint64_t i = 0; i < dolzina;) {
    const char c = vhod[i++];
    if (c == '+') {
      bajti.podatki[k++] = ' ';
    } else if (c != '%') {
      bajti.podatki[k++] = c;
    } else if (i < dolzina) {
      const int h1 = VrednostSestnajstiske(vhod[i]);
      if (h1 < 0) {
        bajti.podatki[k++] = '%';
        continue;
      }
      ++i;
      const int h2 = i < dolzina ? VrednostSestnajstiske(vhod[i]) : -1;
      if (h2 >= 0) ++i;
      bajti.podatki[k++] = static_cast<char>(h2 >= 0 ? h1 * 16 + h2 : h1);
    }
    // A percent sign as the last byte gives nothing.
  }
  bajti.dolzina = k;
  bajti.podatki[k] = 0;
  return cilj.DodajA(bajti, RNizA::VSE, kodnaTabela);
}

RNizA ZakodirajVEntitete(const char16_t* vhod, uint64_t n, uint64_t zastavice) {
  RNizA izhod;
  DodajZEntitetami(izhod, vhod, n, zastavice);
  return izhod;
}

RNizA ZakodirajVEntitete(const char* vhod, uint64_t dolzina, uint64_t zastavice,
                         uint32_t kodnaTabela) {
  // Encodings whose characters span several bytes without lead bytes (UTF-8,
  // UTF-7, UTF-16) cannot be read byte by byte: they go through UTF-16.
  if (kodnaTabela == plat::CP_UTF8 || kodnaTabela == plat::CP_UTF7 ||
      kodnaTabela == plat::CP_UTF16LE) {
    const RNizU siroko(vhod, dolzina, kodnaTabela);
    return ZakodirajVEntitete(siroko.podatki, siroko.dolzina, zastavice);
  }
  RNizA izhod;
  const uint64_t m = DolzinaDo(vhod, dolzina);
  for (uint64_t i = 0; i < m;) {
    const unsigned char b = static_cast<unsigned char>(vhod[i]);
    if (b < 0x80 && b != '&' && !(zastavice & ENT_VSE) && !(zastavice & ZastavicaZnakaEntitete(b))) {
      izhod.DodajZnak(static_cast<char>(b));
      ++i;
      continue;
    }
    const uint64_t r = plat::IsDBCSLeadByteEx(kodnaTabela, b) && i + 1 < m ? 2 : 1;
    const char16_t znak = ZnakIzBajtov(vhod + i, r, kodnaTabela);
    if (r == 2 && (znak == 0 || znak == 0xFFFD)) {
      // A pair that is no character of the code page: each byte by itself.
      ZakodirajBajt(izhod, vhod[i], kodnaTabela);
      ZakodirajBajt(izhod, vhod[i + 1], kodnaTabela);
    } else if (b < 0x80 && !(znak && NajdiEntitetoPoKodi(&znak, 1))) {
      izhod.DodajZnak(static_cast<char>(b));
    } else {
      ZakodirajZnak(izhod, znak);
    }
    i += r;
  }
  return izhod;
}

RNizA PretvoriVHex(const void* bajti, uint64_t n) {
  static const char kHex[] = "0123456789abcdef";
  RNizA izhod;
  if (!bajti || n == 0 || n > (RNizA::VSE - 1) / 2) return izhod;
  if (izhod.Pripravi(2 * n, true) != 0) return izhod;
  const auto* b = static_cast<const unsigned char*>(bajti);
  for (uint64_t i = 0; i < n; ++i) {
    izhod.podatki[2 * i] = kHex[b[i] >> 4];
    izhod.podatki[2 * i + 1] = kHex[b[i] & 0xF];
  }
  izhod.dolzina = 2 * n;
  izhod.podatki[2 * n] = 0;
  return izhod;
}
