/*
 * Holds the byte-level rules of the lexicon data file: its checksum and check record, the masking
 * of its marks, the codes for letters and word classes, word signatures and file names. The
 * functions share constants but no changing state, so they can be called in any order.
 * KodirajBesedo builds on the two character coders, and ZapisiPreveritev on DodajVsoti.
 */
#include "engine/lexicon/format_zbirke.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/lexicon/crc32c.h"

namespace zbirka {

// The position is the language number that ImeZbirke takes, so reordering the list would change
// the file names.
const char* const KodeJezikov[STEVILO_JEZIKOV] = {"SL", "DE", "EN", "IT", "FR", "LA",
                                                  "HR", "ES", "PT", "CS", "SQ"};

// The key depends only on the position in the block, so a second run over the same block restores
// it. Both runs must start at the block's first byte.
void PremesajOznake(uint8_t* blok, size_t n) {
  uint8_t kljuc = KLJUC_OZNAK_ZACETEK;
  for (size_t i = 0; i < n; ++i) {
    blok[i] ^= kljuc;
    kljuc = uint8_t(kljuc * KLJUC_OZNAK_KRAT + KLJUC_OZNAK_PLUS);
  }
}

// Continues the checksum over a piece that lies at polozaj in the file, leaving out the check
// record's own bytes. Pieces must come in file order, though a piece may start or end inside the
// record.
uint32_t DodajVsoti(uint32_t vsota, uint64_t polozaj, const uint8_t* p, size_t n) {
  constexpr uint64_t kZacetek = ODMIK_PREVERITVE, kKonec = ODMIK_PREVERITVE + DOLZINA_PREVERITVE;
  uint32_t crc = vsota;
  // The part before the record, then the part after it.
  if (polozaj < kZacetek && n > 0) {
    const size_t k = size_t(std::min<uint64_t>(n, kZacetek - polozaj));
    crc = Crc32c(crc, p, k);
    p += k;
    n -= k;
    polozaj += k;
  }
  if (polozaj < kKonec && n > 0) {
    const size_t k = size_t(std::min<uint64_t>(n, kKonec - polozaj));
    p += k;
    n -= k;
  }
  if (n > 0) crc = Crc32c(crc, p, n);
  return crc;
}

// The sum can be stored in the buffer it covers because DodajVsoti skips the record. The buffer
// must already reach past the record.
void ZapisiPreveritev(uint8_t* datoteka, size_t n) {
  Pisi32(datoteka + ODMIK_PREVERITVE, OZNAKA_PREVERITVE);
  Pisi32(datoteka + ODMIK_PREVERITVE + 4, uint32_t(n));
  Pisi32(datoteka + ODMIK_PREVERITVE + 8, DodajVsoti(0, 0, datoteka, n));
}

// Case is lost: 'a' and 'A' both give 2, 'z' gives 27; digits run from 33 to 42.
int KodaZnaka(unsigned char znak) {
  if (znak >= 'a' && znak <= 'z') return 2 + (znak - 'a');
  if (znak >= 'A' && znak <= 'Z') return 2 + (znak - 'A');
  if (znak >= '0' && znak <= '9') return 33 + (znak - '0');
  switch (znak) {
    case '\'': return 29;
    case '-': return 30;
    case ' ': case '&': case ';': case '.': case ',': case '(': case ')': case '$': case '/':
      return KODA_PRESLEDEK;
    default: return -1;
  }
}

int KodaKaronske(const char* p, size_t ostane) {
  static const struct { const char* ime; int koda; } kTabela[] = {
      {"&ccaron;", 31}, {"&Ccaron;", 31}, {"&scaron;", 28},
      {"&Scaron;", 28}, {"&zcaron;", 1},  {"&Zcaron;", 1}};
  if (ostane < 8) return -1;
  for (const auto& v : kTabela) {
    if (std::memcmp(p, v.ime, 8) == 0) return v.koda;
  }
  return -1;
}

// A caron entity is tried first and gives one code for 8 characters: &zcaron;a becomes 1, 2. Any
// other '&' is coded as a single character. An unknown character or a full buffer gives -1.
int KodirajBesedo(const char* beseda, size_t n, uint8_t* kode, size_t kapaciteta) {
  size_t stevilo = 0;
  for (size_t i = 0; i < n;) {
    int koda = -1;
    size_t dolzina = 1;
    if (beseda[i] == '&') koda = KodaKaronske(beseda + i, n - i);
    if (koda >= 0) {
      dolzina = 8;
    } else {
      koda = KodaZnaka(static_cast<unsigned char>(beseda[i]));
    }
    if (koda < 0 || stevilo >= kapaciteta) return -1;
    kode[stevilo++] = uint8_t(koda);
    i += dolzina;
  }
  return int(stevilo);
}

int RazredBesedneVrste(char crka) {
  static const char kCrke[] = "SGPRZDVLMKOE";
  for (int i = 0; kCrke[i] != 0; ++i) {
    if (kCrke[i] == crka) return i + 1;
  }
  return -1;
}

// Packs the length modulo 16 above two 5-bit XOR sums, of the odd and the even positions: abc
// gives 3, 2 and 2, so 3072 + 64 + 2 = 3138.
uint32_t IzracunajPodpisBesede(const char* besedilo, size_t n) {
  uint32_t sodi = 0, lihi = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = static_cast<uint8_t>(besedilo[i]);
    if (i % 2 == 0) sodi ^= b; else lihi ^= b;
  }
  return ((uint32_t(n) % 16) << 10) | ((lihi & 0x1F) << 5) | (sodi & 0x1F);
}

bool ImeZbirke(int izvor, int cilj, char* ime, size_t kapaciteta) {
  if (izvor < 0 || izvor >= STEVILO_JEZIKOV || cilj < 0 || cilj >= STEVILO_JEZIKOV) return false;
  const int n = std::snprintf(ime, kapaciteta, "PR%s%s.QDX", KodeJezikov[izvor], KodeJezikov[cilj]);
  // snprintf returns the full length even when it cuts the name, so this test catches a short
  // buffer: PRSLDE.QDX needs 11 bytes.
  return n > 0 && size_t(n) < kapaciteta;
}

}  // namespace zbirka
