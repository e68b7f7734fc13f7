#include "base/core/entitete.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/core/niz.h"
#include "base/core/stevilo.h"
#include "base/core/znaki.h"

namespace {

using Kode = std::array<char16_t, 3>;

Kode KodeVrstice(uint16_t vrstica) {
  const char16_t* k = TabelaEntitet[vrstica].kode;
  return {k[0], k[1], k[2]};
}

bool JeKombinirajocaOznaka(char16_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Output of the wide-to-entity conversion: a caller's buffer, filled as far
// as it goes and never past its size, or a string that grows.
struct IzhodVMedpomnilnik {
  char* p;
  uint64_t velikost;
  uint64_t n = 0;

  bool Polno() const { return n >= velikost; }
  void Znak(char c) {
    if (n < velikost) p[n++] = c;
  }
  void Besedilo(const char* s) {
    while (*s && n < velikost) p[n++] = *s++;
  }
};

struct IzhodVNiz {
  RNizA& niz;

  bool Polno() const { return false; }
  void Znak(char c) { niz.DodajZnak(c); }
  void Besedilo(const char* s) { niz.Dodaj(s); }
};

template <class Izhod>
void ZapisiIme(Izhod& izhod, const char* ime) {
  izhod.Znak('&');
  izhod.Besedilo(ime);
  izhod.Znak(';');
}

// One code unit by itself: "&name;", else "&#x<hex>;" from 0x80 up, else the
// plain byte.
template <class Izhod>
void ZapisiEnoto(Izhod& izhod, char16_t c) {
  if (const char* ime = NajdiEntitetoPoKodi(&c, 1)) {
    ZapisiIme(izhod, ime);
  } else if (c >= 0x80) {
    static const char kHex[] = "0123456789abcdef";
    char stevke[5];
    int k = 0;
    for (unsigned v = c; v != 0; v >>= 4) stevke[k++] = kHex[v & 0xF];
    izhod.Besedilo("&#x");
    while (k > 0) izhod.Znak(stevke[--k]);
    izhod.Znak(';');
  } else {
    izhod.Znak(static_cast<char>(c));
  }
}

template <class Izhod>
void ZapisiZEntitetami(Izhod& iz, const char16_t* vhod, uint64_t n, uint64_t zastavice) {
  uint64_t i = 0;
  while (!iz.Polno() && vhod && i < n && vhod[i] != 0) {
    const uint64_t r = DolzinaSestavljenegaZnaka(vhod + i, n - i);
    const char16_t c = vhod[i];
    const bool navaden = r == 1 && !(zastavice & ENT_VSE) && c < 0x80 && c != u'&' &&
                         !(zastavice & ZastavicaZnakaEntitete(c));
    if (navaden) {
      iz.Znak(static_cast<char>(c));
    } else if (const char* ime = NajdiEntitetoPoKodi(vhod + i, r)) {
      ZapisiIme(iz, ime);
    } else {
      for (uint64_t k = 0; k < r; ++k) ZapisiEnoto(iz, vhod[i + k]);
    }
    i += r;
  }
}

// The code units of a numeric reference's body ("#" and digits, or "#x" and
// hexadecimal digits): one unit up to U+FFFF, a surrogate pair up to
// U+10FFFF, U+FFFD for larger and overflowing numbers. 0 units when the body
// is no number: no digit right after "#" or "#x" (a sign included).
int StevilcnaEntiteta(const char* telo, uint64_t d, char16_t enote[2]) {
  const bool hex = telo[1] == 'x' || telo[1] == 'X';
  const uint64_t zacetek = hex ? 2 : 1;
  const uint32_t osnova = hex ? 16 : 10;
  if (zacetek >= d) return 0;
  const char prvi = telo[zacetek];
  const bool stevka = (prvi >= '0' && prvi <= '9') ||
                      (hex && ((prvi >= 'a' && prvi <= 'f') || (prvi >= 'A' && prvi <= 'F')));
  if (!stevka) return 0;
  uint8_t zastavice = 0;
  const uint64_t v = RazcleniStevilo(telo + zacetek, d - zacetek, nullptr, osnova, &zastavice);
  if ((zastavice & RAZCLENI_PRELIV) || v > 0x10FFFF) {
    enote[0] = 0xFFFD;
    return 1;
  }
  if (v > 0xFFFF) {
    enote[0] = static_cast<char16_t>(0xD800 + ((v - 0x10000) >> 10));
    enote[1] = static_cast<char16_t>(0xDC00 + ((v - 0x10000) & 0x3FF));
    return 2;
  }
  enote[0] = static_cast<char16_t>(v);
  return 1;
}

}  // namespace

uint64_t ZastavicaZnakaEntitete(char16_t znak) {
  switch (znak) {
    case u'"': return ENT_NAVEDNICA;
    case u'\'': return ENT_APOSTROF;
    case u'&': return ENT_AMPERSAND;
    case u'<': case u'>': return ENT_MANJVECJE;
    case u'\\': return ENT_POSEVNICA;
    case u'$': return ENT_DOLAR;
    case u'%': return ENT_ODSTOTEK;
    case u'@': return ENT_AFNA;
    case u'#': return ENT_LOJTRA;
    case u'(': case u')': return ENT_OKLEPAJI;
    case u'{': case u'}': return ENT_ZAVITI;
    case u'[': case u']': return ENT_OGLATI;
    default: return 0;
  }
}

const char16_t* NajdiEntitetoPoImenu(const char* ime, uint64_t dolzina) {
  if (!ime) return nullptr;
  // No name is longer than 11 characters, so a longer one matches no row.
  uint64_t n = 0;
  while (n < dolzina && n < 12 && ime[n] != 0) ++n;
  if (n == 0 || n > 11) return nullptr;
  // The all-zero row after the last name is not part of the search: it would
  // sort before every name and hide the last one.
  uint64_t spodaj = 0, zgoraj = STEVILO_ENTITET;
  while (spodaj < zgoraj) {
    const uint64_t sredina = (spodaj + zgoraj) / 2;
    const T_ENTITETASGML& vrstica = TabelaEntitet[sredina];
    int r = std::memcmp(ime, vrstica.ime, n);
    if (r == 0 && vrstica.ime[n] != 0) r = -1;  // the given name ends first
    if (r == 0) return vrstica.kode;
    if (r < 0)
      zgoraj = sredina;
    else
      spodaj = sredina + 1;
  }
  return nullptr;
}

const char* NajdiEntitetoPoKodi(const char16_t* kode, uint64_t n) {
  if (!kode || n == 0) return nullptr;
  Kode iskane = {kode[0], 0, 0};
  uint64_t i = 1;
  for (; i < n && i < 4 && kode[i] != 0; ++i) {
    if (i == 3) return nullptr;  // four or more units: no row has them
    iskane[i] = kode[i];
  }
  const uint16_t* konec = IndeksEntitetPoKodi + STEVILO_ENTITET;
  // The first entry with these units is the row that comes first by name.
  const uint16_t* p = std::lower_bound(
      IndeksEntitetPoKodi, konec, iskane,
      [](uint16_t vrstica, const Kode& k) { return KodeVrstice(vrstica) < k; });
  if (p == konec || KodeVrstice(*p) != iskane) return nullptr;
  return TabelaEntitet[*p].ime;
}

const char* NajdiKonecEntitete(const char* besedilo, uint64_t dolzina) {
  for (uint64_t i = 0; besedilo && i < dolzina; ++i) {
    const char c = besedilo[i];
    if (c == ';') return besedilo + i;
    if (c == 0 || c == '&' || JeZnakVrste(c, plat::C1_SPACE, 0)) return nullptr;
  }
  return nullptr;
}

uint64_t DolzinaSestavljenegaZnaka(const char16_t* besedilo, uint64_t n) {
  if (n == 0) return 0;
  uint64_t r = 1;
  while (r < n && JeKombinirajocaOznaka(besedilo[r])) ++r;
  return r;
}

uint64_t PretvoriUvAZEntitetami(char* izhod, uint64_t velikost, const char16_t* vhod,
                                uint64_t n, uint32_t zastavice) {
  if (velikost == 0) return 0;
  IzhodVMedpomnilnik iz{izhod, velikost};
  ZapisiZEntitetami(iz, vhod, n, zastavice);
  if (!iz.Polno()) izhod[iz.n] = 0;
  return iz.n;
}

void DodajEnotoZEntiteto(RNizA& cilj, char16_t enota) {
  IzhodVNiz iz{cilj};
  ZapisiEnoto(iz, enota);
}

void DodajZEntitetami(RNizA& cilj, const char16_t* vhod, uint64_t n, uint64_t zastavice) {
  IzhodVNiz iz{cilj};
  ZapisiZEntitetami(iz, vhod, n, zastavice);
}

uint64_t PretvoriAvUZEntitetami(char16_t* izhod, uint64_t velikost, const char* vhod,
                                uint64_t dolzina, uint64_t zastavice) {
  if (velikost == 0) return 0;
  const uint64_t ohrani = zastavice & 0xFFF;  // references that stay undecoded
  uint64_t n = 0, i = 0;
  while (n < velikost && vhod && i < dolzina && vhod[i] != 0) {
    const char c = vhod[i];
    char16_t enote[3] = {};
    int stevilo = 0;  // units of the reference, 0 when there is none
    const char* konec = c == '&' ? NajdiKonecEntitete(vhod + i + 1, dolzina - i - 1) : nullptr;
    if (konec) {
      const char* telo = vhod + i + 1;
      const uint64_t d = static_cast<uint64_t>(konec - telo);
      if (d >= 2 && telo[0] == '#') {
        stevilo = StevilcnaEntiteta(telo, d, enote);
      } else if (const char16_t* kode = NajdiEntitetoPoImenu(telo, d)) {
        while (stevilo < 3 && kode[stevilo] != 0) {
          enote[stevilo] = kode[stevilo];
          ++stevilo;
        }
      }
      if (stevilo > 0 && (ohrani & ZastavicaZnakaEntitete(enote[0]))) stevilo = 0;
    }
    if (stevilo > 0) {
      for (int k = 0; k < stevilo && n < velikost; ++k) izhod[n++] = enote[k];
      i = static_cast<uint64_t>(konec - vhod) + 1;
    } else {
      // A byte by itself; bytes above 127 (never written into entity text)
      // widen to the character of the same value.
      izhod[n++] = static_cast<unsigned char>(c);
      ++i;
    }
  }
  if (n < velikost) izhod[n] = 0;
  return n;
}
