// The HTTP front of every check request: parsing a typical request head
// (request line and header lines), the whole request loop over a stream in
// memory, and one keep-alive request/response round trip over loopback.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <thread>

#include "base/io/http_zahteva.h"
#include "base/io/odjemalec_http.h"
#include "base/io/vticnica.h"

namespace {

const std::string kGlava =
    "POST /api/v2/check HTTP/1.1\r\n"
    "Host: localhost:225\r\n"
    "User-Agent: Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0\r\n"
    "Accept: */*\r\n"
    "Accept-Language: sl-SI,sl;q=0.9,en-US;q=0.8,en;q=0.7\r\n"
    "Accept-Encoding: gzip, deflate, br\r\n"
    "Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n"
    "Origin: moz-extension://0a1b2c3d-4e5f-6789-abcd-ef0123456789\r\n"
    "Connection: keep-alive\r\n"
    "Content-Length: 0\r\n"
    "\r\n";

// The grammar alone: request line, then every header line.
void BM_RazclenitevGlave(benchmark::State& stanje) {
  RRegElHTTPZahteva zahteva;
  RRegElHTTPGlava glava;
  RRegElHTTPPrelomVrstice prelom;
  const char* b = kGlava.data();
  const uint64_t n = kGlava.size();
  for (auto _ : stanje) {
    if (!zahteva.Razcleni(b, 0, n, 0)) stanje.SkipWithError("request line");
    uint64_t p = zahteva.Konec();
    int glav = 0;
    while (!prelom.Razcleni(b, p, n, 0) && glava.Razcleni(b, p, n, 0)) {
      p = glava.Konec();
      ++glav;
    }
    benchmark::DoNotOptimize(glav);
  }
  stanje.SetBytesProcessed(stanje.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_RazclenitevGlave);

// A stream over a fixed text, read again from the start after a rewind.
class TokIzBesedila : public RTokPodatkov {
 public:
  std::string besedilo;
  size_t polozaj = 0;
  uint64_t Preberi(void* m, uint64_t n) override {
    const size_t k = std::min<size_t>(n, besedilo.size() - polozaj);
    std::memcpy(m, besedilo.data() + polozaj, k);
    polozaj += k;
    stanje = k ? 0 : KODA_KONECPODATKOV;
    return k;
  }
  uint64_t Zapisi(const void*, uint64_t n) override { return stanje = 0, n; }
  T_KODA Zapri() override { return stanje = 0; }
  T_KODA Izplakni() override { return stanje = 0; }
};

class Odgovarjalec : public ROdjemalecHTTP {
 public:
  T_KODA PreveriZahtevo() override { return 0; }
  T_KODA ObdelajZahtevo() override {
    static const char kTelo[] = "{\"matches\":[]}";
    const T_KODA r = ZapisiGlavoOdgovora(200, "Content-Type: application/json\r\nContent-Length: 14\r\n", UINT64_MAX);
    if (r < 0) return r;
    tok->Zapisi(kTelo, sizeof kTelo - 1);
    return tok->stanje < 0 ? tok->stanje : 0;
  }
};

// The request loop over memory: the head read byte by byte, parsed, the
// handler's answer written; one request per iteration.
void BM_ZankaZahteveVPomnilniku(benchmark::State& stanje) {
  TokIzBesedila tok;
  tok.besedilo = kGlava;
  tok.besedilo.replace(tok.besedilo.find("keep-alive"), 10, "close");
  Odgovarjalec o;
  for (auto _ : stanje) {
    tok.polozaj = 0;
    if (o.Strezi(&tok, -60000, -60000) != 0) stanje.SkipWithError("request loop");
  }
  stanje.SetBytesProcessed(stanje.iterations() * static_cast<int64_t>(tok.besedilo.size()));
}
BENCHMARK(BM_ZankaZahteveVPomnilniku);

// Request and answer over one loopback connection that stays open: the
// client writes the request and reads the answer.
void BM_KrogKeepAlive(benchmark::State& stanje) {
  RVticnica poslusalec, streznik, odjemalec;
  const uint32_t lokalni = plat::htonl(0x7F000001);
  T_SOCKADDR_STORAGE naslov;
  if (poslusalec.Ustvari(plat::AF_INET, plat::SOCK_STREAM) < 0 || poslusalec.Vezi(T_SOCKADDR_IN4(0, &lokalni)) < 0 ||
      poslusalec.Poslusaj(1) < 0 || poslusalec.VrniLastniNaslov(&naslov) < 0 ||
      odjemalec.Ustvari(plat::AF_INET, plat::SOCK_STREAM) < 0 || odjemalec.Povezi(naslov) < 0 ||
      poslusalec.Sprejmi(&streznik) < 0) {
    stanje.SkipWithError("loopback connection");
    return;
  }
  poslusalec.Zapri();
  const int ena = 1;
  streznik.NastaviMoznost(plat::TCP_NODELAY, &ena, sizeof ena, plat::IPPROTO_TCP);
  odjemalec.NastaviMoznost(plat::TCP_NODELAY, &ena, sizeof ena, plat::IPPROTO_TCP);
  Odgovarjalec o;
  std::thread nit([&] {
    o.Strezi(&streznik, -60000, -60000);
    streznik.Prekini(plat::SD_SEND);
  });
  // Head with two time headers of fixed length, body.
  const std::string vzorec = "HTTP/1.1 200 OK\r\nDate: Tue, 15 Dec 2026 10:24:34 GMT\r\n"
                             "Last-Modified: Tue, 15 Dec 2026 10:24:34 GMT\r\nContent-Type: application/json\r\n"
                             "Content-Length: 14\r\n\r\n{\"matches\":[]}";
  std::string odgovor(vzorec.size(), '\0');
  for (auto _ : stanje) {
    odjemalec.Zapisi(kGlava.data(), kGlava.size());
    if (odjemalec.Preberi(odgovor.data(), odgovor.size()) != odgovor.size()) {
      stanje.SkipWithError("answer");
      break;
    }
  }
  odjemalec.Prekini(plat::SD_SEND);
  nit.join();
  streznik.Zapri();
  odjemalec.Zapri();
}
BENCHMARK(BM_KrogKeepAlive)->UseRealTime();

}  // namespace
