#include "service/povratni_naslov.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/socket.h"

namespace {

TEST(PovratniNaslov, AdmitsLoopbackPeersOnly) {
  struct Primer {
    const char* naslov;
    int druzina;
    uint8_t bajti[16];  // IPv4: the first four
    bool sprejet;
  } primeri[] = {
      {"127.0.0.1", 4, {127, 0, 0, 1}, true},
      {"127.0.0.2", 4, {127, 0, 0, 2}, true},
      {"127.255.255.254", 4, {127, 255, 255, 254}, true},
      {"10.0.0.1", 4, {10, 0, 0, 1}, false},
      {"128.0.0.1", 4, {128, 0, 0, 1}, false},
      {"0.0.0.0", 4, {0, 0, 0, 0}, false},
      {"::1", 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, true},
      {"::ffff:127.0.0.1", 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 127, 0, 0, 1}, false},
      {"::", 6, {}, false},
      {"fe80::1", 6, {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
      {"::1 as IPv4 bytes", 4, {0, 0, 0, 0}, false},
  };
  for (const auto& p : primeri) {
    plat::SOCKADDR_STORAGE s{};
    uint64_t n;
    if (p.druzina == 6) {
      auto* a = reinterpret_cast<plat::SOCKADDR_IN6*>(&s);
      a->sin6_family = plat::AF_INET6;
      std::memcpy(a->sin6_addr.u.Byte, p.bajti, 16);
      n = sizeof *a;
    } else {
      auto* a = reinterpret_cast<plat::SOCKADDR_IN*>(&s);
      a->sin_family = plat::AF_INET;
      // The table lists the bytes in network order, as the field stores them, so no swap is
      // needed.
      std::memcpy(&a->sin_addr, p.bajti, 4);
      n = sizeof *a;
    }
    EXPECT_EQ(JePovratniNaslov(&s, n), p.sprejet) << p.naslov;
    EXPECT_EQ(JePovratniNaslov(&s, sizeof s), p.sprejet) << p.naslov;
    // One byte short of the family's structure is refused even for a loopback address; the larger
    // storage size above is accepted.
    EXPECT_FALSE(JePovratniNaslov(&s, n - 1)) << p.naslov;
  }
  plat::SOCKADDR_STORAGE drugo{};
  // The length is ample here, so the family alone must cause the refusal.
  drugo.ss_family = 1;  // a local socket
  EXPECT_FALSE(JePovratniNaslov(&drugo, sizeof drugo));
  EXPECT_FALSE(JePovratniNaslov(nullptr, 0));
}

}  // namespace
