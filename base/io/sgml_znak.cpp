#include "base/io/sgml_znak.h"

#include <cstring>

#include "base/core/entitete.h"
#include "base/core/stevilo.h"
#include "base/core/znaki.h"
#include "base/io/reg_element.h"

namespace {

bool JeBelBajt(char c) { return JeZnakVrsteRegEl(c, plat::C1_SPACE, 0); }

// The value of a numeric reference body ("#65", "#x41") taken to 16 bits; a
// sign, an overflow and the reading rules are those of the number parser.
char16_t StevilcnaVrednost(const char* telo, uint64_t n) {
  uint32_t osnova = 10;
  uint64_t zacetek = 1;
  if (n >= 2 && (telo[1] == 'x' || telo[1] == 'X')) {
    osnova = 16;
    zacetek = 2;
  }
  uint8_t zastavice = 0;
  uint64_t v = RazcleniStevilo(telo + zacetek, n - zacetek, nullptr, osnova, &zastavice);
  if (zastavice & RAZCLENI_PRELIV)
    v = (zastavice & RAZCLENI_MINUS) ? 0 : ~uint64_t{0};
  else if (zastavice & RAZCLENI_MINUS)
    v = ~v;
  return static_cast<char16_t>(v & 0xFFFF);
}

// Decodes the reference body between "&" and ";" into `izhod`; false when it
// names no character (unknown name, or a numeric reference to code 0, which
// would be no character at all).
bool DekodirajTelo(const char* telo, uint64_t n, char16_t (&izhod)[4]) {
  if (n >= 2 && telo[0] == '#') {
    const char16_t v = StevilcnaVrednost(telo, n);
    if (v == 0) return false;
    izhod[0] = v;
    izhod[1] = 0;
    return true;
  }
  const char16_t* kode = NajdiEntitetoPoImenu(telo, n);
  if (!kode || kode[0] == 0) return false;
  int i = 0;
  for (; i < 3 && kode[i] != 0; ++i) izhod[i] = kode[i];
  izhod[i] = 0;
  return true;
}

void EnBajt(char c, char16_t (&izhod)[4]) {
  izhod[0] = static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(c)));
  izhod[1] = 0;
}

uint64_t DolzinaZnaka(const char16_t* znak) {
  uint64_t n = 0;
  while (n < 3 && znak[n] != 0) ++n;
  return n;
}

char16_t Mala(char16_t c, plat::LCID jezik) {
  if (c == 0x01D1) c = 0x01D2;
  return VMaloCrko(c, jezik);
}

template <bool BrezVelikosti>
const char16_t* Najdi(const char16_t* mnozica, const char16_t* znak, uint64_t dolzina, plat::LCID jezik) {
  if (!mnozica || !znak) return nullptr;
  const uint64_t k = DolzinaZnaka(znak);
  if (k == 0) return nullptr;
  char16_t iskani[3] = {};
  for (uint64_t j = 0; j < k; ++j) iskani[j] = BrezVelikosti ? Mala(znak[j], jezik) : znak[j];
  // One unit that is no combining mark can only equal a member start: scan
  // for it and check only there that no mark follows.
  if (!BrezVelikosti && k == 1 && DolzinaSestavljenegaZnaka(iskani, 2) == 1) {
    const char16_t oznaka[2] = {u'a', iskani[0]};
    if (DolzinaSestavljenegaZnaka(oznaka, 2) == 1) {
      for (uint64_t i = 0; i < dolzina; ++i)
        if (mnozica[i] == iskani[0] && (i + 1 == dolzina || DolzinaSestavljenegaZnaka(mnozica + i, 2) == 1))
          return mnozica + i;
      return nullptr;
    }
  }
  for (uint64_t i = 0; i < dolzina;) {
    const uint64_t m = DolzinaSestavljenegaZnaka(mnozica + i, dolzina - i);
    if (m == k) {
      uint64_t j = 0;
      for (; j < k; ++j) {
        const char16_t c = BrezVelikosti ? Mala(mnozica[i + j], jezik) : mnozica[i + j];
        if (c != iskani[j]) break;
      }
      if (j == k) return mnozica + i;
    }
    i += m;
  }
  return nullptr;
}

}  // namespace

namespace {

// The last reference decoded in this thread, with the bytes its answer
// depended on: the pattern elements of one position ask for the same
// reference many times over, and a byte comparison is cheaper than the name
// look-up.
struct ZadnjaReferenca {
  static constexpr uint64_t NAJVEC = 24;
  char bajti[NAJVEC];
  uint64_t prebranih = 0;  // 0: nothing remembered
  uint64_t dolzina = 0;    // bytes of the character (1: the "&" alone)
  char16_t znak[4] = {};
};
thread_local ZadnjaReferenca zadnja;

}  // namespace

const char16_t* DekodirajZnakSGML(const char* besedilo, uint64_t p, uint64_t meja, uint64_t* konec,
                                  char16_t (&izhod)[4]) {
  *konec = p + 1;
  EnBajt(besedilo[p], izhod);
  if (besedilo[p] != '&') return izhod;
  // The answer depends on the bytes up to the one that ended the scan; when
  // they are those of the last reference, so is the answer.
  const uint64_t n = zadnja.prebranih;
  if (n != 0 && meja - p >= n && std::memcmp(besedilo + p, zadnja.bajti, n) == 0) {
    for (int j = 0; j < 4; ++j) izhod[j] = zadnja.znak[j];
    *konec = p + zadnja.dolzina;
    return izhod;
  }
  uint64_t s = p + 1;
  for (; s < meja; ++s) {
    const char c = besedilo[s];
    if (c == ';') {
      if (DekodirajTelo(besedilo + p + 1, s - p - 1, izhod)) *konec = s + 1;
      break;
    }
    if (c == 0 || c == '&' || JeBelBajt(c)) break;
  }
  // Remember it when the scan ended on a byte inside the text and short enough.
  if (s < meja && s - p + 1 <= ZadnjaReferenca::NAJVEC) {
    zadnja.prebranih = s - p + 1;
    std::memcpy(zadnja.bajti, besedilo + p, zadnja.prebranih);
    zadnja.dolzina = *konec - p;
    for (int j = 0; j < 4; ++j) zadnja.znak[j] = izhod[j];
  }
  return izhod;
}

const char16_t* DekodirajPrejsnjiZnakSGML(const char* besedilo, uint64_t p, uint64_t* zacetek,
                                          char16_t (&izhod)[4]) {
  *zacetek = p - 1;
  EnBajt(besedilo[p - 1], izhod);
  if (besedilo[p - 1] != ';' || p < 2) return izhod;
  for (uint64_t i = p - 1; i-- > 0;) {
    const char c = besedilo[i];
    if (c == '&') {
      char16_t kode[4];
      if (DekodirajTelo(besedilo + i + 1, p - 2 - i, kode)) {
        for (int j = 0; j < 4; ++j) izhod[j] = kode[j];
        *zacetek = i;
      }
      return izhod;
    }
    if (c == ';' || c == 0 || JeBelBajt(c)) break;
  }
  return izhod;
}

const char16_t* NajdiZnakVMnozici(const char16_t* mnozica, const char16_t* znak, uint64_t dolzina) {
  return Najdi<false>(mnozica, znak, dolzina, 0);
}

const char16_t* NajdiZnakVMnoziciBrezVelikosti(const char16_t* mnozica, const char16_t* znak,
                                               uint64_t dolzina, plat::LCID jezik) {
  return Najdi<true>(mnozica, znak, dolzina, jezik);
}
