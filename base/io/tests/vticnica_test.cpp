/*
 * Checks the socket address types and the socket stream over real loopback connections.
 * `ParVticnic` supplies a connected client and server, and the parameterised tests run once for
 * IPv4 and once for IPv6. The later tests cover failure codes, options, time-outs and closing a
 * socket while a call on it is blocked, from another thread or from a timer in the same thread.
 * Where a Windows error code is expected, the tests build the value with the conversion function
 * instead of writing it out.
 */
#include "base/io/vticnica.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "base/core/casomer.h"
#include "base/core/niz.h"
#include "base/io/tests/par_vticnic.h"
#include "platform/last_error.h"
#include "platform/threads.h"
#include "platform/win_error.h"

namespace {

// Fails the running test if the address cannot be written as text, so it suits supported families
// only.
std::u16string Besedilo(const T_SOCKADDR& a, uint16_t* vrata = nullptr) {
  RNizU b;
  EXPECT_EQ(a.VrniBesedilo(&b, vrata), 0);
  return std::u16string(b.Besedilo(), b.Dolzina());
}

TEST(NaslovVticnice, LayoutsAndPortByteOrder) {
  EXPECT_EQ(T_SOCKADDR_STORAGE().VrniVelikost(), 128);
  EXPECT_EQ(T_SOCKADDR_IN4().VrniVelikost(), 16);
  EXPECT_EQ(T_SOCKADDR_IN6().VrniVelikost(), 28);

  T_SOCKADDR_IN4 a(80);
  // The family is stored in the machine's little-endian order and the port in network order: 80 is
  // 0x0050, so the bytes are 00 50.
  const auto* b = reinterpret_cast<const uint8_t*>(a.VrniNaslov());
  EXPECT_EQ(b[0] | b[1] << 8, plat::AF_INET);
  EXPECT_EQ(b[2], 0x00);
  EXPECT_EQ(b[3], 0x50);
  // 23 is the Windows value of AF_INET6. Other systems use other numbers, so the host's own
  // constant must not slip in here.
  EXPECT_EQ(T_SOCKADDR_IN6().VrniNaslov()->sa_family, 23);

  // A copy of raw bytes keeps them; more than 128 are cut.
  uint8_t surovo[200];
  // Starting at 1 keeps the compared bytes non-zero, so a part that was not copied cannot pass for
  // one that was.
  for (int i = 0; i < 200; ++i) surovo[i] = static_cast<uint8_t>(i + 1);
  T_SOCKADDR_STORAGE s(surovo, sizeof surovo);
  EXPECT_EQ(std::memcmp(s.VrniNaslov(), surovo, 128), 0);
}

TEST(NaslovVticnice, Text) {
  uint16_t vrata = 0;
  const uint32_t lokalni = plat::htonl(0x7F000001);
  // The address is given in network order, while the port is given and returned in host order.
  EXPECT_EQ(Besedilo(T_SOCKADDR_STORAGE(225, lokalni), &vrata), u"127.0.0.1");
  EXPECT_EQ(vrata, 225);
  EXPECT_EQ(Besedilo(T_SOCKADDR_IN4(0, &lokalni)), u"127.0.0.1");
  const uint32_t najvecji = 0xFFFFFFFF;
  EXPECT_EQ(Besedilo(T_SOCKADDR_IN4(0, &najvecji)), u"255.255.255.255");

  // The first run of zero groups becomes "::", even if it is a single group and a longer run
  // follows. In the last case group 0 is shortened and the six later zeros are written out. Digits
  // are lower case without leading zeros.
  struct Primer {
    uint16_t skupine[8];
    const char16_t* besedilo;
  } primeri[] = {
      {{0, 0, 0, 0, 0, 0, 0, 1}, u"[::1]"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, u"[::]"},
      {{0xfe80, 0, 0, 0, 0, 0, 0, 1}, u"[fe80::1]"},
      {{0x2001, 0xdb8, 0, 0, 1, 0, 0, 1}, u"[2001:db8::1:0:0:1]"},
      {{0x2001, 0xdb8, 0, 1, 1, 1, 1, 1}, u"[2001:db8::1:1:1:1:1]"},
      {{1, 0, 0, 0, 0, 0, 0, 0}, u"[1::]"},
      {{1, 2, 3, 4, 5, 6, 7, 0}, u"[1:2:3:4:5:6:7::]"},
      {{0xABCD, 0x0F00, 0x00F0, 0x000F, 0xFFFF, 0x1000, 0x0100, 0x0010},
       u"[abcd:f00:f0:f:ffff:1000:100:10]"},
      {{0, 0xffff, 0, 0, 0, 0, 0, 0}, u"[::ffff:0:0:0:0:0:0]"},
  };
  for (const Primer& p : primeri) {
    uint8_t bajti[16];
    // Each group goes in high byte first, as IPv6 addresses are stored: 0xfe80 becomes fe 80.
    for (int i = 0; i < 8; ++i) {
      bajti[2 * i] = static_cast<uint8_t>(p.skupine[i] >> 8);
      bajti[2 * i + 1] = static_cast<uint8_t>(p.skupine[i]);
    }
    vrata = 0;
    EXPECT_EQ(Besedilo(T_SOCKADDR_STORAGE(443, bajti), &vrata), p.besedilo);
    EXPECT_EQ(vrata, 443);
    T_SOCKADDR_IN6 a6(0, bajti);
    a6.naslov.sin6_scope_id = 7;  // neither the zone nor the flow is written
    EXPECT_EQ(Besedilo(a6), p.besedilo);
  }

  // For a family that has no text form, the string and the port must both keep their old values.
  RNizU b(u"ostane");
  vrata = 9;
  EXPECT_EQ(T_SOCKADDR_STORAGE(17).VrniBesedilo(&b, &vrata), KODA_NIPODPRTO);
  EXPECT_EQ(std::u16string(b.Besedilo()), u"ostane");
  EXPECT_EQ(vrata, 9);
}

// The parameter is the address family of the connected pair.
class Vticnica : public testing::TestWithParam<int> {};

TEST_P(Vticnica, ReadsUntilTheCountOrTheEndOfTheData) {
  ParVticnic par(GetParam());
  ASSERT_TRUE(par.Odprt());
  char m[16];
  // Asking for nothing returns at once although no data has been sent, and it does not count as
  // the end of the data.
  EXPECT_EQ(par.streznik.Preberi(m, 0), 0u);
  EXPECT_EQ(par.streznik.stanje, 0);

  // Sent in two pieces, read in one call.
  EXPECT_EQ(par.odjemalec.Zapisi("ab", 2), 2u);
  EXPECT_EQ(par.odjemalec.Zapisi("cdef", 4), 4u);
  EXPECT_EQ(par.streznik.Preberi(m, 6), 6u);
  EXPECT_EQ(std::string(m, 6), "abcdef");

  EXPECT_EQ(par.odjemalec.Zapisi("wxyz", 4), 4u);
  // Ending the sending side is what lets the next read of 10 return with 4 bytes. With the
  // connection still open it would go on waiting for the other 6.
  par.odjemalec.Prekini(plat::SD_SEND);
  EXPECT_EQ(par.odjemalec.stanje, 0);
  EXPECT_EQ(par.streznik.Preberi(m, 10), 4u);
  // The end is stored together with the last 4 bytes, so a caller must use the count before acting
  // on the status.
  EXPECT_EQ(par.streznik.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(par.streznik.Preberi(m, 10), 0u);
  EXPECT_EQ(par.streznik.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(par.streznik.Prejmi(m, sizeof m), 0u);
  EXPECT_EQ(par.streznik.stanje, KODA_KONECPODATKOV);

  // The answer still goes the other way.
  EXPECT_EQ(par.streznik.Poslji("ok", 2), 2u);
  EXPECT_EQ(par.odjemalec.Prejmi(m, sizeof m), 2u);
}

TEST_P(Vticnica, AddressesOfBothEnds) {
  ParVticnic par(GetParam());
  ASSERT_TRUE(par.Odprt());
  T_SOCKADDR_STORAGE lastni, sogovornik;
  // The client's own address and the peer address seen by the server describe the same end, so
  // text and port must agree. The port is chosen by the system, hence only the check that it is
  // not 0.
  ASSERT_EQ(par.odjemalec.VrniLastniNaslov(&lastni), 0);
  ASSERT_EQ(par.streznik.VrniNaslovSogovornika(&sogovornik), 0);
  uint16_t v1 = 0, v2 = 0;
  const std::u16string t = Besedilo(sogovornik, &v2);
  EXPECT_EQ(Besedilo(lastni, &v1), t);
  EXPECT_EQ(v1, v2);
  EXPECT_NE(v1, 0);
  EXPECT_EQ(t, GetParam() == plat::AF_INET ? u"127.0.0.1" : u"[::1]");
  EXPECT_EQ(par.sprejetiNaslov.VrniNaslov()->sa_family, GetParam());
  EXPECT_EQ(Besedilo(par.sprejetiNaslov), t);
}

INSTANTIATE_TEST_SUITE_P(Druzine, Vticnica, testing::Values(plat::AF_INET, plat::AF_INET6),
                         [](const testing::TestParamInfo<int>& i) {
                           return std::string(i.param == plat::AF_INET ? "IPv4" : "IPv6");
                         });

TEST(Vticnica, CloseTwiceAndCallsWithoutASocket) {
  RVticnica v;
  ASSERT_EQ(v.Ustvari(plat::AF_INET, plat::SOCK_STREAM), 0);
  EXPECT_NE(v.vticnica, plat::INVALID_SOCKET);
  // `Zapri` resets the member, so the handle is kept here to attach the closed socket again below.
  const plat::SOCKET s = v.vticnica;
  EXPECT_EQ(v.Zapri(), 0);
  EXPECT_EQ(v.vticnica, plat::INVALID_SOCKET);
  EXPECT_EQ(v.Zapri(), 1);
  EXPECT_EQ(v.stanje, 1);

  // A socket closed elsewhere counts as closed.
  v.Pripni(s);
  EXPECT_EQ(v.Zapri(), 1);
  EXPECT_EQ(v.vticnica, plat::INVALID_SOCKET);

  // Each operation on a dead socket fails with its own default code.
  v.Pripni(s);
  char m[4];
  EXPECT_EQ(v.Prejmi(m, 4), 0u);
  EXPECT_EQ(v.stanje, KODA_NAPAKABRANJA);
  EXPECT_EQ(v.Zapisi("x", 1), 0u);
  EXPECT_EQ(v.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(v.Poslusaj(5), KODA_NAPAKAPOSLUSANJA);
  T_SOCKADDR_IN4 a;
  EXPECT_EQ(v.Vezi(a), KODA_NAPAKAVEZAVE);
  EXPECT_EQ(v.VrniNaslovSogovornika(&a), KODA_NAPAKANASLOVASOGOVORNIKA);
  v.Prekini(plat::SD_BOTH);
  EXPECT_EQ(v.stanje, KODA_NAPAKAZAPRTJAVTICNICE);
  // `Odpni` hands back the dead handle, which leaves the object free for the next `Ustvari`.
  EXPECT_EQ(v.Odpni(), s);

  // A failed creation must leave the invalid handle, so that a later close has nothing to act on.
  EXPECT_EQ(v.Ustvari(17, plat::SOCK_STREAM), KODA_NAPAKAODPIRANJA);
  EXPECT_EQ(v.vticnica, plat::INVALID_SOCKET);
}

TEST(Vticnica, RefusedConnectionAndBusyAddress) {
  RVticnica poslusalec;
  // The listener has to stay open for the busy-address check and be closed before the connection
  // attempt, which needs an address where nobody listens.
  ASSERT_EQ(ParVticnic::Poslusaj(&poslusalec, plat::AF_INET, 0xFFFFFFFFu), 0);
  T_SOCKADDR_STORAGE naslov;
  ASSERT_EQ(poslusalec.VrniLastniNaslov(&naslov), 0);

  RVticnica drugi;
  ASSERT_EQ(drugi.Ustvari(plat::AF_INET, plat::SOCK_STREAM), 0);
  EXPECT_EQ(drugi.Vezi(naslov), PretvoriNapakoWin32(plat::WSAEADDRINUSE, KODA_NAPAKAVEZAVE));
  drugi.Zapri();

  poslusalec.Zapri();
  RVticnica odjemalec;
  ASSERT_EQ(odjemalec.Ustvari(plat::AF_INET, plat::SOCK_STREAM), 0);
  EXPECT_EQ(odjemalec.Povezi(naslov), KODA_POVEZAVAZAVRNJENA);
  odjemalec.Zapri();
}

TEST(Vticnica, OptionsKeepTheirWindowsForm) {
  RVticnica v;
  ASSERT_EQ(v.Ustvari(plat::AF_INET6, plat::SOCK_STREAM), 0);
  int32_t vrednost = 0, dolzina = sizeof vrednost;
  ASSERT_EQ(v.VrniMoznost(plat::IPV6_V6ONLY, &vrednost, &dolzina, plat::IPPROTO_IPV6), 0);
  EXPECT_EQ(vrednost, 1) << "IPv6 sockets take IPv6 peers only";
  ASSERT_EQ(v.VrniMoznost(plat::SO_TYPE, &vrednost, &dolzina), 0);
  EXPECT_EQ(vrednost, plat::SOCK_STREAM);
  const plat::LINGER l{1, 3};
  ASSERT_EQ(v.NastaviMoznost(plat::SO_LINGER, &l, sizeof l), 0);
  plat::LINGER prebrano{};
  // The length goes in as the buffer's size and comes back as the size written, so it is set anew
  // for each type of value.
  dolzina = sizeof prebrano;
  ASSERT_EQ(v.VrniMoznost(plat::SO_LINGER, &prebrano, &dolzina), 0);
  EXPECT_EQ(prebrano.l_onoff, 1);
  EXPECT_EQ(prebrano.l_linger, 3);
  EXPECT_EQ(v.NastaviMoznost(0x7777, &vrednost, sizeof vrednost),
            PretvoriNapakoWin32(plat::WSAENOPROTOOPT, KODA_NAPAKANASTAVITVEOPCIJE));
  v.Zapri();
}

// A receive time-out ends a blocked read with a failure.
TEST(Vticnica, ReceiveTimeOut) {
  ParVticnic par(plat::AF_INET);
  ASSERT_TRUE(par.Odprt());
  // The time-out is a 32-bit number of milliseconds, the Windows form, and not a `timeval`.
  const uint32_t ms = 20;
  ASSERT_EQ(par.streznik.NastaviMoznost(plat::SO_RCVTIMEO, &ms, sizeof ms), 0);
  char m[4];
  EXPECT_EQ(par.streznik.Preberi(m, 4), 0u);
  EXPECT_EQ(par.streznik.stanje, PretvoriNapakoWin32(plat::WSAETIMEDOUT, KODA_NAPAKABRANJA));
}

// Writing to a peer that has gone fails; it does not end the process.
TEST(Vticnica, WritingToAClosedPeerFailsWithoutASignal) {
  ParVticnic par(plat::AF_INET);
  ASSERT_TRUE(par.Odprt());
  par.odjemalec.Zapri();
  const std::string blok(65536, 'x');
  // The first writes may succeed because the system only queues them; the failure comes once the
  // peer's reset is noticed. The loop allows up to 1,000 blocks of 64 KiB and stops at the first
  // failure.
  for (int i = 0; i < 1000 && par.streznik.stanje >= 0; ++i) par.streznik.Zapisi(blok.data(), blok.size());
  EXPECT_LT(par.streznik.stanje, 0);
}

// Another thread's close wakes a blocked accept and a blocked read.
TEST(Vticnica, CloseFromAnotherThreadWakesTheBlockedCall) {
  RVticnica poslusalec;
  ASSERT_EQ(ParVticnic::Poslusaj(&poslusalec, plat::AF_INET6, 5), 0);
  T_KODA rezultat = 0;
  std::thread sprejemnik([&] {
    RVticnica nova;
    rezultat = poslusalec.Sprejmi(&nova);
  });
  // The close may come before or during the accept, and `Sprejmi` must fail in both cases. The
  // result is read only after the join, when the thread no longer writes it.
  EXPECT_EQ(poslusalec.Zapri(), 0);
  sprejemnik.join();
  EXPECT_LT(rezultat, 0);

  ParVticnic par(plat::AF_INET);
  ASSERT_TRUE(par.Odprt());
  // Starts at 1 so that the 0 expected below can only come from the finished read.
  uint64_t prebrano = 1;
  std::thread bralec([&] {
    char m[8];
    prebrano = par.streznik.Preberi(m, sizeof m);
  });
  // A second object closes the same handle, so the member of the object being read is not changed
  // under the reading thread.
  RVticnica kopija(par.streznik.vticnica);
  EXPECT_EQ(kopija.Zapri(), 0);
  bralec.join();
  EXPECT_EQ(prebrano, 0u);
  EXPECT_LT(par.streznik.stanje, 0);
}

// A timer armed by the reading thread fires while it is blocked, in that
// thread, and its close ends the read.
class ZapiralniCasomer : public RCasomer {
 public:
  // Not owned. The socket has to outlive the timer, which the test gets by declaring the timer
  // after the pair.
  RVticnica* vticnica;
  // Stays 0 until the timer fires, then holds the thread that ran the callback.
  uint32_t nit = 0;
  explicit ZapiralniCasomer(RVticnica* v) : vticnica(v) {}
  void ObPoteku(uint64_t) override {
    nit = plat::GetCurrentThreadId();
    vticnica->Zapri();
  }
};

TEST(Vticnica, TimerClosesTheSocketDuringABlockedRead) {
  ParVticnic par(plat::AF_INET);
  ASSERT_TRUE(par.Odprt());
  ZapiralniCasomer casomer(&par.streznik);
  // Must be armed before the read, because the thread is then blocked and nothing else is sent to
  // wake it.
  ASSERT_EQ(casomer.Nastavi(-20, 0), 0);
  char m[8];
  EXPECT_EQ(par.streznik.Preberi(m, sizeof m), 0u);
  EXPECT_LT(par.streznik.stanje, 0);
  EXPECT_EQ(casomer.nit, plat::GetCurrentThreadId());
  // The callback closes through the same object, so its member is reset as well, unlike with the
  // second object in the test above.
  EXPECT_EQ(par.streznik.vticnica, plat::INVALID_SOCKET);
}

}  // namespace
