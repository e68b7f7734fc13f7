// The input is an HTTP answer as a server would send it; the client sends a
// small request over loopback and parses whatever comes back. Any memory
// error, hang or crash is a finding.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "base/core/kopica.h"
#include "base/io/oddajnik_http.h"

namespace {

int gPoslusalec = -1;
uint16_t gVrata = 0;

void Pripravi() {
  signal(SIGPIPE, SIG_IGN);
  static char mapa[] = "/tmp/fuzz-odgovor-XXXXXX";
  if (mkdtemp(mapa)) setenv("STATE_DIRECTORY", mapa, 1);  // an unexpected answer is saved there
  gPoslusalec = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(gPoslusalec, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(gPoslusalec, 4);
  socklen_t n = sizeof a;
  getsockname(gPoslusalec, reinterpret_cast<sockaddr*>(&a), &n);
  gVrata = ntohs(a.sin_port);
}

// Reads the request up to its last chunk, answers and closes.
void Streznik(const std::string& odgovor) {
  const int fd = accept4(gPoslusalec, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  std::string zahteva;
  char b[4096];
  while (zahteva.find("\r\n0\r\n\r\n") == std::string::npos) {
    const ssize_t k = read(fd, b, sizeof b);
    if (k <= 0) break;
    zahteva.append(b, static_cast<size_t>(k));
  }
  [[maybe_unused]] ssize_t w = write(fd, odgovor.data(), odgovor.size());
  shutdown(fd, SHUT_RDWR);
  close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (gPoslusalec < 0) Pripravi();
  std::thread streznik(Streznik, std::string(reinterpret_cast<const char*>(data), size));
  ROddajnikHTTP o;
  o.casi.receiveMs = 1000;
  const char16_t* const vrste[] = {u"text/plain", nullptr};
  if (o.Odpri(u"127.0.0.1", gVrata, false, u"/", u"POST", nullptr, vrste) >= 0 && o.Poslji() >= 0) {
    o.Zapisi("x", 1);
    if (o.Zakljuci() >= 0) {
      uint64_t status;
      RNizU vrsta, besedilo;
      o.VrniStevilcnoGlavo(HTTP_POIZVEDBA_DOLZINA_VSEBINE, &status);
      o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo);
      void* telo = nullptr;
      o.PreberiVse(&telo, 1 << 20);
      SprostiPomnilnik(telo);
    }
  }
  o.Zapri();
  streznik.join();
  return 0;
}
