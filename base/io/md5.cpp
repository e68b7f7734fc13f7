// MD5 (RFC 1321).
#include "base/io/odtisnik.h"

namespace {

constexpr uint32_t kK[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// The row is the round and the column the step modulo 4: step 17 is in round 1, column 1, and
// rotates by 9.
constexpr int kPomik[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// n must be 1 to 31, as a shift by 32 is undefined; kPomik holds 4 to 23.
constexpr uint32_t Zavrti(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void ZapisiLE(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

void RMD5::Ponastavi() {
  steviloBitov[0] = steviloBitov[1] = 0;
  stanje[0] = 0x67452301;
  stanje[1] = 0xEFCDAB89;
  stanje[2] = 0x98BADCFE;
  stanje[3] = 0x10325476;
}

// Mixes the 64 bytes of blok into stanje, so the block must be full before the call. The sums are
// meant to wrap modulo 2^32.
void RMD5::ObdelajBlok() {
  uint32_t x[16];
  // Words are little-endian: bytes 01 02 03 04 give 0x04030201. The top byte is made unsigned
  // first, as shifting it as an int could reach the sign bit.
  for (int i = 0; i < 16; ++i)
    x[i] = blok[4 * i] | (blok[4 * i + 1] << 8) | (blok[4 * i + 2] << 16) |
           (static_cast<uint32_t>(blok[4 * i + 3]) << 24);
  uint32_t a = stanje[0], b = stanje[1], c = stanje[2], d = stanje[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    switch (i >> 4) {
      case 0: f = (b & c) | (~b & d); g = i; break;
      // Step 17, for example, reads word (5 * 17 + 1) & 15 = 6.
      case 1: f = (d & b) | (~d & c); g = (5 * i + 1) & 15; break;
      case 2: f = b ^ c ^ d; g = (3 * i + 5) & 15; break;
      default: f = c ^ (b | ~d); g = (7 * i) & 15; break;
    }
    // Kept because d is overwritten before a takes over its old value.
    const uint32_t t = d;
    d = c;
    c = b;
    b = b + Zavrti(a + f + kK[i] + x[g], kPomik[i >> 4][i & 3]);
    a = t;
  }
  // Adding to the old state, not replacing it, chains this block to the ones before.
  stanje[0] += a;
  stanje[1] += b;
  stanje[2] += c;
  stanje[3] += d;
}

void RMD5::Zakljuci() {
  uint8_t dolzina[8];
  // The length is fixed as bytes, low word first, before the padding is added, because it must
  // count the message alone.
  ZapisiLE(dolzina, steviloBitov[0]);
  ZapisiLE(dolzina + 4, steviloBitov[1]);
  Zapolni(dolzina);
  // Read after Zapolni, so that the digest covers the padding and the length.
  for (int i = 0; i < 4; ++i) ZapisiLE(odtis + 4 * i, stanje[i]);
}
