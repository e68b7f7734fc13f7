#include "engine/lexicon/crc32c.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace zbirka {

namespace {

constexpr uint32_t kPolinom = 0x82F63B78;

constexpr std::array<uint32_t, 256> Tabela() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? (c >> 1) ^ kPolinom : c >> 1;
    t[i] = c;
  }
  return t;
}

constexpr std::array<uint32_t, 256> kTabela = Tabela();

// Both take and give the running register (the CRC inverted).
uint32_t RegisterPoBajtih(uint32_t c, const uint8_t* p, size_t n) {
  for (; n > 0; --n, ++p) c = (c >> 8) ^ kTabela[(c ^ *p) & 0xFF];
  return c;
}

#if defined(__x86_64__)
// The instruction waits for its previous result, so one stream runs at a
// third of its rate: long inputs go as three streams over three adjacent
// pieces, joined by moving the first registers over the pieces after them.
// The register is linear in its start (the data aside), so moving it over
// kKos zero bytes is one fixed 32x32 bit matrix, kept as four byte tables.
constexpr size_t kKos = 4096;

struct Premik {
  uint32_t tabele[4][256];
};

const Premik& PremikCezKos() {
  static const Premik premik = [] {
    static const uint8_t nicle[kKos] = {};
    uint32_t stolpci[32];
    for (int i = 0; i < 32; ++i) stolpci[i] = RegisterPoBajtih(uint32_t(1) << i, nicle, kKos);
    Premik m{};
    for (int k = 0; k < 4; ++k) {
      for (uint32_t b = 0; b < 256; ++b) {
        uint32_t v = 0;
        for (int j = 0; j < 8; ++j) {
          if ((b >> j) & 1) v ^= stolpci[8 * k + j];
        }
        m.tabele[k][b] = v;
      }
    }
    return m;
  }();
  return premik;
}

uint32_t Premakni(const Premik& m, uint32_t c) {
  return m.tabele[0][c & 0xFF] ^ m.tabele[1][(c >> 8) & 0xFF] ^ m.tabele[2][(c >> 16) & 0xFF] ^
         m.tabele[3][c >> 24];
}

__attribute__((target("sse4.2"))) uint32_t RegisterStrojno(uint32_t c, const uint8_t* p, size_t n) {
  if (n >= 3 * kKos) {
    const Premik& m = PremikCezKos();
    for (; n >= 3 * kKos; n -= 3 * kKos, p += 3 * kKos) {
      uint64_t a = c, b = 0, d = 0;
      for (size_t i = 0; i < kKos; i += 8) {
        uint64_t x, y, z;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, p + kKos + i, 8);
        std::memcpy(&z, p + 2 * kKos + i, 8);
        a = _mm_crc32_u64(a, x);
        b = _mm_crc32_u64(b, y);
        d = _mm_crc32_u64(d, z);
      }
      c = Premakni(m, Premakni(m, uint32_t(a)) ^ uint32_t(b)) ^ uint32_t(d);
    }
  }
  uint64_t c64 = c;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t beseda;
    std::memcpy(&beseda, p, 8);
    c64 = _mm_crc32_u64(c64, beseda);
  }
  c = uint32_t(c64);
  for (; n > 0; --n, ++p) c = _mm_crc32_u8(c, *p);
  return c;
}

bool ImaSSE42() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sse4.2");
}
#endif

}  // namespace

uint32_t Crc32c(uint32_t vsota, const uint8_t* p, size_t n) {
#if defined(__x86_64__)
  static const bool strojno = ImaSSE42();
  if (strojno) return ~RegisterStrojno(~vsota, p, n);
#endif
  return ~RegisterPoBajtih(~vsota, p, n);
}

uint32_t Crc32cPoBajtih(uint32_t vsota, const uint8_t* p, size_t n) { return ~RegisterPoBajtih(~vsota, p, n); }

}  // namespace zbirka
