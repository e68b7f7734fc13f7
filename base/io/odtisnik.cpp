/*
 * Feeds input of any length into digests and moves digest bytes to and from streams. The CRC runs
 * byte by byte through a table built at compile time. Block digests gather input in a 64-byte
 * buffer and compress it when full; their bit count doubles as the fill level, so data may be
 * split between calls at any point.
 */
#include "base/io/odtisnik.h"

#include <array>
#include <cstring>

#include "base/io/tok_podatkov.h"

namespace {

constexpr std::array<uint32_t, 256> NarediTabeloCRC() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

constexpr std::array<uint32_t, 256> kTabelaCRC = NarediTabeloCRC();

}  // namespace

T_KODA ROdtisnik::ZapisiVTok(RTokPodatkov* tok) {
  if (tok->stanje < 0) return tok->stanje;
  tok->Zapisi(VrniOdtis(), VrniVelikost());
  return tok->stanje;
}

T_KODA ROdtisnik::PreberiIzToka(RTokPodatkov* tok) {
  PreberiElemente(tok, VrniOdtis(), VrniVelikost(), 1);
  return tok->stanje;
}

void RCRC32::Dodaj(const void* podatki, uint64_t n) {
  const auto* p = static_cast<const uint8_t*>(podatki);
  uint32_t c = vrednost;
  for (uint64_t i = 0; i < n; ++i) c = (c >> 8) ^ kTabelaCRC[(c ^ p[i]) & 0xFF];
  vrednost = c;
}

void RBlokovniOdtisnik::Dodaj(const void* podatki, uint64_t n) {
  const auto* p = static_cast<const uint8_t*>(podatki);
  uint64_t indeks = (steviloBitov[0] >> 3) & 63;
  const uint32_t bitov = static_cast<uint32_t>(n << 3);
  steviloBitov[0] += bitov;
  // A wrapped sum is smaller than its addend, which signals the carry; n >> 29 then supplies the
  // bits that n << 3 lost.
  if (steviloBitov[0] < bitov) ++steviloBitov[1];
  steviloBitov[1] += static_cast<uint32_t>(n >> 29);
  uint64_t i = 0;
  if (n >= 64 - indeks) {
    i = 64 - indeks;
    std::memcpy(blok + indeks, p, i);
    ObdelajBlok();
    for (; i + 64 <= n; i += 64) {
      std::memcpy(blok, p + i, 64);
      ObdelajBlok();
    }
    indeks = 0;
  }
  if (n > i) std::memcpy(blok + indeks, p + i, n - i);
}

T_KODA RBlokovniOdtisnik::PreberiIzToka(RTokPodatkov* tok) {
  Ponastavi();
  return ROdtisnik::PreberiIzToka(tok);
}

void RBlokovniOdtisnik::Zapolni(const uint8_t dolzina[8]) {
  static const uint8_t kZapolnilo[64] = {0x80};
  const uint64_t indeks = (steviloBitov[0] >> 3) & 63;
  // With 3 bytes buffered this adds 53, with 60 it adds 60, ending at offset 56 either way.
  // Callers must encode the length beforehand, because Dodaj counts padding too.
  Dodaj(kZapolnilo, indeks < 56 ? 56 - indeks : 120 - indeks);
  Dodaj(dolzina, 8);
}
