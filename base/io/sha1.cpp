// SHA-1 (FIPS 180).
#include "base/io/odtisnik.h"

namespace {

// Defined for n from 1 to 31, since a shift by 0 would make the other one 32, which is undefined
// for a 32-bit value; the rotations used here are 1, 5 and 30.
constexpr uint32_t Zavrti(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void ZapisiBE(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

}  // namespace

void RSHA1::Ponastavi() {
  steviloBitov[0] = steviloBitov[1] = 0;
  stanje[0] = 0x67452301;
  stanje[1] = 0xEFCDAB89;
  stanje[2] = 0x98BADCFE;
  stanje[3] = 0x10325476;
  stanje[4] = 0xC3D2E1F0;
}

void RSHA1::ObdelajBlok() {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i)
    w[i] = (static_cast<uint32_t>(blok[4 * i]) << 24) | (blok[4 * i + 1] << 16) | (blok[4 * i + 2] << 8) |
           blok[4 * i + 3];
  for (int i = 16; i < 80; ++i) w[i] = Zavrti(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = stanje[0], b = stanje[1], c = stanje[2], d = stanje[3], e = stanje[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    const uint32_t t = Zavrti(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = Zavrti(b, 30);
    b = a;
    a = t;
  }
  // The block's result is added to the state it started from, modulo 2^32, so blocks must be
  // processed in message order.
  stanje[0] += a;
  stanje[1] += b;
  stanje[2] += c;
  stanje[3] += d;
  stanje[4] += e;
}

// Writes the bit count high word first, as a 64-bit big-endian length, and passes it to the
// padding step before the state is copied out. The state is not reset here, so Ponastavi must run
// before another message.
void RSHA1::Zakljuci() {
  uint8_t dolzina[8];
  ZapisiBE(dolzina, steviloBitov[1]);
  ZapisiBE(dolzina + 4, steviloBitov[0]);
  Zapolni(dolzina);
  for (int i = 0; i < 5; ++i) ZapisiBE(odtis + 4 * i, stanje[i]);
}
