// Acceptor and connection threads over loopback sockets on ephemeral ports.
#include "base/io/servis_niti.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "base/io/tests/par_vticnic.h"

namespace {

struct TestniServis {
  int steviloKoncanih = 0;
};

// The service's connection class: its thread echoes four bytes.
class ROdjemalec : public RServisOdjemalecP<TestniServis> {
 public:
  explicit ROdjemalec(TestniServis* s) : RServisOdjemalecP(s) {}
  uint32_t Izvedi(uintptr_t) override {
    char podatki[4];
    // What was read is echoed and its size becomes the thread's exit code, 4 for "ping".
    const uint64_t n = VrniTok()->Preberi(podatki, 4);
    VrniTok()->Zapisi(podatki, n);
    return static_cast<uint32_t>(n);
  }
};

class ROdjemalecVtic : public RServisOdjemalecVticP<TestniServis, ROdjemalec> {
 public:
  explicit ROdjemalecVtic(TestniServis* s) : RServisOdjemalecVticP(s) {}
};

class RSprejemnik : public RServisSprejemnikP<TestniServis, ROdjemalec> {
 public:
  explicit RSprejemnik(TestniServis* s) : RServisSprejemnikP(s) {}
  // Returns at once: the tests call Sprejmi themselves instead of leaving it to the acceptor's
  // thread.
  uint32_t Izvedi(uintptr_t) override { return 0; }
};

using RSprejemnikVtic = RServisSprejemnikVticP<TestniServis, ROdjemalecVtic, ROdjemalec, RSprejemnik>;

class NitiServisa : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ParVticnic::Poslusaj(&sprejemnik_.vticnica, plat::AF_INET, 5), 0);
    // The port is chosen when the socket is set up for listening, so the address is asked for only
    // after that.
    ASSERT_EQ(sprejemnik_.vticnica.VrniLastniNaslov(&naslov_), 0);
  }
  // Runs also after a test that stopped the acceptor itself, which the second Ustavi there shows
  // to be allowed.
  void TearDown() override { sprejemnik_.Ustavi(); }
  // A client connected to the acceptor's port.
  void Povezi(RVticnica* odjemalec) {
    ASSERT_EQ(odjemalec->Ustvari(plat::AF_INET, plat::SOCK_STREAM), 0);
    // Succeeds before Sprejmi is called, because a listening socket queues connections.
    ASSERT_EQ(odjemalec->Povezi(naslov_), 0);
  }

  TestniServis servis_;
  RSprejemnikVtic sprejemnik_{&servis_};
  T_SOCKADDR_STORAGE naslov_;
};

TEST_F(NitiServisa, AcceptedConnectionRunsItsThreadOverTheSocket) {
  RVticnica odjemalec;
  Povezi(&odjemalec);
  ROdjemalec* povezava = nullptr;
  ASSERT_EQ(sprejemnik_.Sprejmi(&povezava), 0);
  ASSERT_NE(povezava, nullptr);
  EXPECT_EQ(povezava->servis, &servis_);

  // The client's own address and port are what the accepted connection must report as its peer.
  T_SOCKADDR_STORAGE lastni;
  ASSERT_EQ(odjemalec.VrniLastniNaslov(&lastni), 0);
  uint16_t vrata = 0;
  RNizU besedilo;
  ASSERT_EQ(lastni.VrniBesedilo(&besedilo, &vrata), 0);
  RNizU naslov;
  EXPECT_EQ(std::u16string(povezava->VrniNaslov(naslov).Besedilo()), u"127.0.0.1:" + [&] {
    std::string s = std::to_string(vrata);
    return std::u16string(s.begin(), s.end());
  }());
  EXPECT_EQ(&povezava->VrniNaslov(naslov), &naslov);

  ASSERT_EQ(povezava->ZazeniNit(0), 0);
  ASSERT_EQ(odjemalec.Zapisi("ping", 4), 4u);
  char odgovor[4] = {};
  EXPECT_EQ(odjemalec.Preberi(odgovor, 4), 4u);
  EXPECT_EQ(std::string(odgovor, 4), "ping");
  // The thread must have ended before its exit code is read.
  EXPECT_EQ(povezava->Cakaj(), 0);
  uint32_t izhod = 0;
  EXPECT_EQ(povezava->VrniIzhodnoKodo(&izhod), 0);
  EXPECT_EQ(izhod, 4u);

  // Stopping shuts the socket down for sending: the peer sees the end.
  EXPECT_EQ(povezava->Ustavi(), 0);
  EXPECT_EQ(odjemalec.Preberi(odgovor, 1), 0u);
  EXPECT_EQ(odjemalec.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(povezava->Zapri(), 0);  // socket and thread handle
  EXPECT_FALSE(povezava->ImaRocaj());
  // Sprejmi hands the connection over to its caller, who deletes it.
  delete povezava;
}

TEST_F(NitiServisa, ConnectionWithoutSocketHasNoAddressAndStopsQuietly) {
  ROdjemalecVtic povezava(&servis_);
  // Filled beforehand, so the length 0 shows that VrniNaslov empties the string it is given.
  RNizU naslov(u"star");
  EXPECT_EQ(povezava.VrniNaslov(naslov).Dolzina(), 0u);
  EXPECT_EQ(povezava.Ustavi(), 0);
  EXPECT_EQ(povezava.Zapri(), KODA_NICNEDELA);
}

TEST_F(NitiServisa, StoppingTheAcceptorEndsAnAcceptInAnotherThread) {
  // Whether the stop comes before or during the accept, the accept fails
  // and leaves no connection.
  T_KODA koda = 0;
  // A value that is not null and is never followed, so the null found later can only come from the
  // failed Sprejmi.
  ROdjemalec* povezava = reinterpret_cast<ROdjemalec*>(&koda);
  std::thread nit([&] { koda = sprejemnik_.Sprejmi(&povezava); });
  EXPECT_EQ(sprejemnik_.Ustavi(), 0);
  // The thread writes koda and povezava without a lock; joining it first makes them readable here.
  nit.join();
  EXPECT_TRUE(JeNapaka(koda));
  EXPECT_EQ(povezava, nullptr);
  EXPECT_EQ(sprejemnik_.Ustavi(), 0);  // twice is harmless
}

}  // namespace
