// The dispatcher of a service program started as systemd would start it: a
// notification socket in the environment, signals for stop and
// interrogation, status datagrams read back.
#include <gtest/gtest.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/konzolni_proces.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// The service manager's end of $NOTIFY_SOCKET. Like a real service manager
// it reads the socket all the time, not only while a test waits for a text:
// the socket's queue holds only a few datagrams, and a sender whose
// datagrams nobody takes blocks in its status report.
class VticnicaObvestil {
 public:
  explicit VticnicaObvestil(const std::string& pot) : pot_(pot) {
    fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un naslov{};
    naslov.sun_family = AF_UNIX;
    std::strncpy(naslov.sun_path, pot.c_str(), sizeof naslov.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&naslov), sizeof naslov), 0);
    EXPECT_EQ(pipe2(konec_, O_CLOEXEC), 0);
    bralec_ = std::thread([this] { Beri(); });
  }
  ~VticnicaObvestil() {
    (void)!write(konec_[1], "x", 1);
    bralec_.join();
    for (int fd : {fd_, konec_[0], konec_[1]}) close(fd);
  }
  std::string Okolje() const { return "NOTIFY_SOCKET=" + pot_; }

  // Waits until the datagrams read hold `besedilo` after the last text
  // found; everything read is kept.
  bool Cakaj(const std::string& besedilo) {
    std::unique_lock<std::mutex> zaklep(zaklep_);
    const bool najdeno = spremembe_.wait_for(zaklep, std::chrono::seconds(30), [&] {
      return prejeto_.find(besedilo, pregledano_) != std::string::npos;
    });
    if (najdeno) pregledano_ = prejeto_.find(besedilo, pregledano_) + besedilo.size();
    return najdeno;
  }
  // Everything sent so far (the sender has ended).
  std::string Prejeto() {
    std::lock_guard<std::mutex> zaklep(zaklep_);
    Preberi();
    return prejeto_;
  }

 private:
  void Beri() {
    for (;;) {
      pollfd p[2] = {{fd_, POLLIN, 0}, {konec_[0], POLLIN, 0}};
      if (poll(p, 2, -1) < 0 && errno != EINTR) return;
      if (p[1].revents) return;
      std::lock_guard<std::mutex> zaklep(zaklep_);
      Preberi();
      spremembe_.notify_all();
    }
  }
  // Takes every datagram waiting; under zaklep_, so that they keep their
  // order.
  void Preberi() {
    char medpomnilnik[4096];
    ssize_t n;
    while ((n = recv(fd_, medpomnilnik, sizeof medpomnilnik, MSG_DONTWAIT)) > 0)
      prejeto_.append(medpomnilnik, static_cast<size_t>(n)).append("|");
  }

  std::string pot_;
  int fd_;
  int konec_[2] = {-1, -1};
  std::mutex zaklep_;
  std::condition_variable spremembe_;
  std::string prejeto_;  // under zaklep_
  size_t pregledano_ = 0;
  std::thread bralec_;
};

TEST(RazposiljalnikServisov, WithoutAServiceManagerTheProgramFails) {
  KonzolniProces p({TAVRIN_SERVIS_PROBA}, {"NOTIFY_SOCKET=", "INVOCATION_ID="});
  EXPECT_EQ(p.CakajKonec(), 1);
  EXPECT_EQ(p.Napake(), "");  // no service ever ran
}

TEST(RazposiljalnikServisov, StormOfSignalsStopsEveryServiceOnce) {
  ZacasnaMapa mapa;
  VticnicaObvestil obvestila(mapa.Pot("notify"));
  KonzolniProces p({TAVRIN_SERVIS_PROBA, "run"}, {obvestila.Okolje(), "PROBA_SERVISI=Alfa,Beta"});
  ASSERT_TRUE(obvestila.Cakaj("READY=1"));
  ASSERT_TRUE(p.PosljiSignal(SIGHUP));
  ASSERT_TRUE(obvestila.Cakaj("STATUS=Alfa: running"));
  for (int i = 0; i < 50; ++i) {
    p.PosljiSignal(i % 2 ? SIGTERM : SIGINT);
    p.PosljiSignal(SIGHUP);
  }
  ASSERT_TRUE(obvestila.Cakaj("STOPPING=1"));
  EXPECT_EQ(p.CakajKonec(), 0);
  const std::string vse = obvestila.Prejeto();
  EXPECT_NE(vse.find("STATUS=Alfa: stopped\n"), std::string::npos);
  EXPECT_NE(vse.find("STATUS=Beta: stopped\n"), std::string::npos);
  // Each service was asked to stop once.
  for (const char* ime : {"Alfa", "Beta"}) {
    const std::string vrstica = std::string(ime) + ": stop\n";
    const size_t prvi = p.Napake().find(vrstica);
    EXPECT_NE(prvi, std::string::npos);
    EXPECT_EQ(p.Napake().find(vrstica, prvi + 1), std::string::npos) << ime;
  }
  EXPECT_NE(vse.find("EXTEND_TIMEOUT_USEC=60000000"), std::string::npos);
}

// Every interrogation sends the status again, more datagrams than the
// socket's queue holds, and the service still stops: the manager takes them
// as they come.
TEST(RazposiljalnikServisov, EveryInterrogationSendsTheStatus) {
  ZacasnaMapa mapa;
  VticnicaObvestil obvestila(mapa.Pot("notify"));
  KonzolniProces p({TAVRIN_SERVIS_PROBA}, {obvestila.Okolje()});
  ASSERT_TRUE(obvestila.Cakaj("READY=1"));
  ASSERT_TRUE(p.CakajNaNapake("Proba: 4\n"));  // the start's report
  constexpr int kVprasanj = 40;
  for (int i = 0; i < kVprasanj; ++i) {
    // The service writes its state after each report; the next signal
    // follows it, so that none collapses into the one before.
    ASSERT_TRUE(p.PosljiSignal(SIGHUP));
    ASSERT_TRUE(p.CakajNaNapake("Proba: 4\n")) << i;
  }
  ASSERT_TRUE(p.PosljiSignal(SIGTERM));
  EXPECT_EQ(p.CakajKonec(), 0);
  const std::string vse = obvestila.Prejeto();
  const std::string porocilo = "STATUS=Proba: running\n";
  int porocil = 0;
  for (size_t i = vse.find("READY=1"); (i = vse.find(porocilo, i)) != std::string::npos; i += porocilo.size())
    ++porocil;
  EXPECT_EQ(porocil, kVprasanj);
  EXPECT_NE(vse.find("STATUS=Proba: stopped\n"), std::string::npos);
}

TEST(RazposiljalnikServisov, StopDuringStartIsDeliveredOnceTheServiceRuns) {
  ZacasnaMapa mapa;
  VticnicaObvestil obvestila(mapa.Pot("notify"));
  const std::string cev = mapa.Pot("start");
  ASSERT_EQ(mkfifo(cev.c_str(), 0600), 0);
  KonzolniProces p({TAVRIN_SERVIS_PROBA}, {obvestila.Okolje(), "PROBA_POCAKAJ=" + cev});
  // Opening the pipe waits until the service opened it inside its start.
  const int fd = open(cev.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(p.PosljiSignal(SIGTERM));
  ASSERT_EQ(write(fd, "x", 1), 1);
  close(fd);
  EXPECT_EQ(p.CakajKonec(), 0);
  EXPECT_TRUE(obvestila.Cakaj("STATUS=Proba: running"));
  EXPECT_TRUE(obvestila.Cakaj("STATUS=Proba: stopped"));
}

TEST(RazposiljalnikServisov, FailedStartIsReportedWithItsCodes) {
  ZacasnaMapa mapa;
  VticnicaObvestil obvestila(mapa.Pot("notify"));
  KonzolniProces p({TAVRIN_SERVIS_PROBA}, {obvestila.Okolje(), "PROBA_NAPAKA=Proba"});
  ASSERT_TRUE(obvestila.Cakaj("STATUS=Proba: stopped (exit code 1066, service's own code 0x80000054)\n"));
  EXPECT_EQ(p.CakajKonec(), 0);
  EXPECT_EQ(obvestila.Prejeto().find("READY=1"), std::string::npos);
}

}  // namespace
