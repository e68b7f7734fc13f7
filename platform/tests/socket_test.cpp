/*
 * Checks name resolution and socket numbers of the Winsock-style layer. Razresi turns the linked
 * list from GetAddrInfoW into plain values, checks the structure of the entries on the way and
 * frees the list, so the tests compare only families, ports and address bytes. The socket test
 * then shows that a closed number stays dead even when a new socket is opened.
 */
#include "platform/socket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

// The port is kept in host order and the address in network order. An IPv4 address fills the first
// 4 bytes and leaves the others zero.
struct Vnos {
  int druzina;
  uint16_t vrata;
  uint8_t bajti[16];
};

// Expects the lookup to succeed, so failing lookups must call GetAddrInfoW directly. The socket
// type in an entry must equal the one asked for, even when that is 0.
std::vector<Vnos> Razresi(const char16_t* ime, const char16_t* storitev, int druzina, int vrsta) {
  ADDRINFOW namig{};
  namig.ai_family = druzina;
  namig.ai_socktype = vrsta;
  ADDRINFOW* seznam = nullptr;
  std::vector<Vnos> izid;
  EXPECT_EQ(GetAddrInfoW(ime, storitev, &namig, &seznam), 0);
  for (ADDRINFOW* i = seznam; i; i = i->ai_next) {
    Vnos v{i->ai_family, 0, {}};
    EXPECT_EQ(i->ai_addr->sa_family, i->ai_family);
    EXPECT_EQ(i->ai_socktype, vrsta);
    if (i->ai_family == AF_INET) {
      EXPECT_EQ(i->ai_addrlen, sizeof(SOCKADDR_IN));
      const auto* a = reinterpret_cast<const SOCKADDR_IN*>(i->ai_addr);
      v.vrata = ntohs(a->sin_port);
      std::memcpy(v.bajti, &a->sin_addr, 4);
    } else {
      EXPECT_EQ(i->ai_addrlen, sizeof(SOCKADDR_IN6));
      const auto* a = reinterpret_cast<const SOCKADDR_IN6*>(i->ai_addr);
      v.vrata = ntohs(a->sin6_port);
      std::memcpy(v.bajti, &a->sin6_addr, 16);
    }
    izid.push_back(v);
  }
  // The values were copied out above, so nothing in the result points into the freed list.
  FreeAddrInfoW(seznam);
  return izid;
}

TEST(GetAddrInfoW, LocalhostGivesOneEntryPerLoopbackAddress) {
  for (const char16_t* ime : {u"localhost", u"LocalHost"}) {
    auto v = Razresi(ime, u"225", AF_UNSPEC, SOCK_STREAM);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].druzina, AF_INET6);
    EXPECT_EQ(v[0].vrata, 225);
    // The IPv6 loopback address ::1 is fifteen zero bytes and a final 1.
    EXPECT_EQ(v[0].bajti[15], 1);
    EXPECT_EQ(v[1].druzina, AF_INET);
    EXPECT_EQ(v[1].vrata, 225);
    EXPECT_EQ(std::memcmp(v[1].bajti, "\x7f\0\0\x01", 4), 0);
  }
  auto samo4 = Razresi(u"localhost", u"80", AF_INET, SOCK_STREAM);
  ASSERT_EQ(samo4.size(), 1u);
  EXPECT_EQ(samo4[0].druzina, AF_INET);
  EXPECT_EQ(Razresi(u"localhost", u"80", AF_INET6, SOCK_STREAM).size(), 1u);

  // Without a socket type the system lists each address for several types;
  // the entries still come once per address.
  auto stevilski = Razresi(u"127.0.0.1", u"8080", AF_UNSPEC, 0);
  ASSERT_EQ(stevilski.size(), 1u);
  EXPECT_EQ(stevilski[0].vrata, 8080);

  ADDRINFOW namig{};
  namig.ai_family = 17;
  // Starts as a non-null value that must not be followed, so the null afterwards proves that the
  // failing call wrote it.
  ADDRINFOW* seznam = reinterpret_cast<ADDRINFOW*>(1);
  EXPECT_EQ(GetAddrInfoW(u"localhost", u"1", &namig, &seznam), static_cast<int>(WSAEAFNOSUPPORT));
  EXPECT_EQ(seznam, nullptr);
}

TEST(Socket, NumbersAreNeverReused) {
  const SOCKET a = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_NE(a, INVALID_SOCKET);
  // The system may hand the same descriptor to the next socket, so the SOCKET number has to be a
  // separate value. Otherwise a late call on a closed socket would reach a stranger's connection.
  const int fd = SocketDescriptor(a);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(closesocket(a), 0);
  const SOCKET b = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_NE(b, INVALID_SOCKET);
  EXPECT_NE(a, b);
  EXPECT_EQ(SocketDescriptor(a), -1);
  char m[1];
  EXPECT_EQ(recv(a, m, 1, 0), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), static_cast<int32_t>(WSAENOTSOCK));
  EXPECT_EQ(closesocket(a), SOCKET_ERROR);
  EXPECT_EQ(closesocket(b), 0);
}

}  // namespace
}  // namespace plat
