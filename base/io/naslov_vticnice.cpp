/*
 * Converts socket addresses to text and a host-order port, and fills address structures from ports
 * and address bytes. The T_SOCKADDR_P constructor zeroes each structure first, so the constructors
 * here set just the fields they are given. VrniBesedilo reaches the structure through VrniNaslov
 * and picks its layout by sa_family. Numeric ports are swapped on the way in and on the way out,
 * while addresses stay in network order.
 */
#include "base/io/naslov_vticnice.h"

#include <cstring>

#include "base/core/niz.h"

namespace {

// Lower-case hexadecimal without leading zeros.
char16_t* ZapisiSkupino(char16_t* p, uint16_t vrednost) {
  static const char16_t kStevke[] = u"0123456789abcdef";
  // Stops at the last digit, so 0x00a1 gives "a1" and 0 still gives "0".
  int premik = 12;
  while (premik > 0 && ((vrednost >> premik) & 0xF) == 0) premik -= 4;
  for (; premik >= 0; premik -= 4) *p++ = kStevke[(vrednost >> premik) & 0xF];
  return p;
}

// "[...]": the groups in order, the first run of zero groups (even a single
// one) written as "::", any later zero groups as 0.
uint64_t BesediloIPv6(const uint8_t* bajti, char16_t* izhod) {
  uint16_t skupine[8];
  for (int i = 0; i < 8; ++i) skupine[i] = static_cast<uint16_t>(bajti[2 * i] << 8 | bajti[2 * i + 1]);
  char16_t* p = izhod;
  *p++ = u'[';
  int i = 0;
  for (; i < 8 && skupine[i] != 0; ++i) {
    if (i > 0) *p++ = u':';
    p = ZapisiSkupino(p, skupine[i]);
  }
  // The zero run gives one colon here; the second comes from the loop below, or from the i == 8
  // case when the zeros reach the end. So ::1 gives "[::1]" and all zeros "[::]".
  if (i < 8) {
    *p++ = u':';
    while (i < 8 && skupine[i] == 0) ++i;
    if (i == 8) *p++ = u':';
    for (; i < 8; ++i) {
      *p++ = u':';
      p = ZapisiSkupino(p, skupine[i]);
    }
  }
  *p++ = u']';
  *p = 0;
  return static_cast<uint64_t>(p - izhod);
}

}  // namespace

T_KODA T_SOCKADDR::VrniBesedilo(RNizU* besedilo, uint16_t* vrata) const {
  const plat::SOCKADDR* a = VrniNaslov();
  if (a->sa_family == plat::AF_INET) {
    plat::SOCKADDR_IN n;
    // Copied rather than cast, so the fields are read from an aligned object of the right type.
    std::memcpy(&n, a, sizeof n);
    uint8_t b[4];
    std::memcpy(b, &n.sin_addr.s_addr, 4);
    if (besedilo) besedilo->Formatiraj(u"%u.%u.%u.%u", nullptr, b[0], b[1], b[2], b[3]);
    if (vrata) *vrata = plat::ntohs(n.sin_port);
    return 0;
  }
  if (a->sa_family == plat::AF_INET6) {
    plat::SOCKADDR_IN6 n;
    std::memcpy(&n, a, sizeof n);
    if (besedilo) {
      // The longest text has 41 characters (32 digits, 7 colons, 2 brackets) plus the NUL.
      char16_t tekst[48];
      const uint64_t dolzina = BesediloIPv6(n.sin6_addr.u.Byte, tekst);
      besedilo->Dodeli(tekst, dolzina);
    }
    if (vrata) *vrata = plat::ntohs(n.sin6_port);
    return 0;
  }
  return KODA_NIPODPRTO;
}

T_SOCKADDR_STORAGE::T_SOCKADDR_STORAGE(uint16_t druzina) { naslov.ss_family = druzina; }

T_SOCKADDR_STORAGE::T_SOCKADDR_STORAGE(const void* bajti, uint64_t dolzina) {
  // Short input leaves the remaining bytes zero.
  if (bajti) std::memcpy(&naslov, bajti, dolzina < sizeof naslov ? dolzina : sizeof naslov);
}

T_SOCKADDR_STORAGE::T_SOCKADDR_STORAGE(uint16_t vrata, uint32_t naslovIPv4) {
  plat::SOCKADDR_IN n{};
  n.sin_family = plat::AF_INET;
  n.sin_port = plat::htons(vrata);
  n.sin_addr.s_addr = naslovIPv4;
  std::memcpy(&naslov, &n, sizeof n);
}

T_SOCKADDR_STORAGE::T_SOCKADDR_STORAGE(uint16_t vrata, const uint8_t (&naslovIPv6)[16]) {
  plat::SOCKADDR_IN6 n{};
  n.sin6_family = plat::AF_INET6;
  n.sin6_port = plat::htons(vrata);
  std::memcpy(n.sin6_addr.u.Byte, naslovIPv6, 16);
  std::memcpy(&naslov, &n, sizeof n);
}

T_SOCKADDR_IN4::T_SOCKADDR_IN4(uint16_t vrata, const uint32_t* naslovIPv4) {
  naslov.sin_family = plat::AF_INET;
  naslov.sin_port = plat::htons(vrata);
  if (naslovIPv4) naslov.sin_addr.s_addr = *naslovIPv4;
}

T_SOCKADDR_IN6::T_SOCKADDR_IN6(uint16_t vrata, const uint8_t* naslovIPv6) {
  naslov.sin6_family = plat::AF_INET6;
  naslov.sin6_port = plat::htons(vrata);
  if (naslovIPv6) std::memcpy(naslov.sin6_addr.u.Byte, naslovIPv6, 16);
}
