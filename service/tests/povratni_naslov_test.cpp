#include "service/povratni_naslov.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <cstring>

namespace {

TEST(PovratniNaslov, AdmitsLoopbackPeersOnly) {
  struct Primer {
    const char* naslov;
    bool sprejet;
  } primeri[] = {
      {"127.0.0.1", true},  {"127.0.0.2", true},       {"127.255.255.254", true},
      {"10.0.0.1", false},  {"128.0.0.1", false},      {"0.0.0.0", false},
      {"::1", true},        {"::ffff:127.0.0.1", false}, {"::", false},
      {"fe80::1", false},   {"::2", false},
  };
  for (const auto& p : primeri) {
    sockaddr_storage s{};
    socklen_t n;
    if (std::strchr(p.naslov, ':')) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&s);
      a->sin6_family = AF_INET6;
      ASSERT_EQ(inet_pton(AF_INET6, p.naslov, &a->sin6_addr), 1);
      n = sizeof *a;
    } else {
      auto* a = reinterpret_cast<sockaddr_in*>(&s);
      a->sin_family = AF_INET;
      ASSERT_EQ(inet_pton(AF_INET, p.naslov, &a->sin_addr), 1);
      n = sizeof *a;
    }
    EXPECT_EQ(JePovratniNaslov(&s, n), p.sprejet) << p.naslov;
    EXPECT_FALSE(JePovratniNaslov(&s, n - 1)) << p.naslov;
  }
  sockaddr_un u{};
  u.sun_family = AF_UNIX;
  EXPECT_FALSE(JePovratniNaslov(&u, sizeof u));
  EXPECT_FALSE(JePovratniNaslov(nullptr, 0));
}

}  // namespace
