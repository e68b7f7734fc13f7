#include "service/tavrin_odjemalec_http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/io/tests/preskusni_tok.h"
#include "engine/interface/ltx_meje.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/ltx_zaloga.h"
#include "platform/event_log.h"
#include "service/tavrin_register.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

// The status lines of everything the handler wrote, in order, and whether a
// body followed the last head.
std::string Statusi(const std::string& zapisano) {
  std::string s;
  for (size_t p = 0; (p = zapisano.find("HTTP/1.", p)) != std::string::npos; p += 7) {
    if (p != 0 && zapisano[p - 1] != '\n') continue;
    s += zapisano.substr(p + 9, 3) + " ";
  }
  return s;
}

std::string Strezi(const std::string& zahteve) {
  RPreskusniTok tok(zahteve);
  RTavrinOdjemalecHTTP http(nullptr);
  http.Strezi(&tok, -60000, -60000);
  return tok.zapisano;
}

// Requests on one connection without an engine (no loader, no language
// pairs): routing, methods, and when the connection ends.
TEST(TavrinOdjemalecHTTP, RoutingMethodsAndTheConnectionsEnd) {
  struct Primer {
    std::string zahteve;
    std::string statusi;  // the final statuses, "100" left out
  } primeri[] = {
      // 404 keeps the connection; the path is compared without case and
      // without its query.
      {"GET /x HTTP/1.1\r\n\r\nGET /API/V2/LANGUAGES?q=1 HTTP/1.1\r\n\r\n", "404 200 "},
      {"GET /api/v2/languages/ HTTP/1.1\r\n\r\nGET /api/v2/check2 HTTP/1.1\r\n\r\n", "404 404 "},
      // Another method: 405 and the end of the connection.
      {"PUT /api/v2/languages HTTP/1.1\r\nHost: x\r\n\r\nGET /api/v2/languages HTTP/1.1\r\n\r\n", "405 "},
      // The check endpoint takes POST only, and ends the connection.
      {"GET /api/v2/check?x=1 HTTP/1.1\r\n\r\nGET /x HTTP/1.1\r\n\r\n", "405 "},
      {"HEAD /api/v2/check HTTP/1.1\r\n\r\n", "405 "},
      // A check without "text", or without "language": 400, the end.
      {"POST /api/v2/check HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: 11\r\n\r\nlanguage=sl"
       "GET /x HTTP/1.1\r\n\r\n",
       "400 "},
      {"POST /api/v2/check HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 6\r\n\r\ntext=a",
       "400 "},
      // An HTTP/1.1 body needs a length or chunks: without them it is empty
      // (the bytes after the head are no body), so there is no text.
      {"POST /api/v2/check HTTP/1.1\r\nContent-Type: text/plain\r\n\r\ntext=a&language=sl", "400 "},
      // Below HTTP/1.1 the body runs to the end of the connection, and the
      // answer still goes out after it.
      {"POST /api/v2/check HTTP/1.0\r\nContent-Type: text/plain\r\n\r\nlanguage=sl", "400 "},
      // Without any language pair the engine is not there: a server error.
      {"POST /api/v2/check HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 18\r\n\r\ntext=a&language=sl",
       "500 "},
  };
  for (const auto& p : primeri) {
    std::string statusi = Statusi(Strezi(p.zahteve));
    for (size_t i; (i = statusi.find("100 ")) != std::string::npos;) statusi.erase(i, 4);
    EXPECT_EQ(statusi, p.statusi) << p.zahteve;
  }
}

TEST(TavrinOdjemalecHTTP, HeadersOfEveryAnswer) {
  const std::string odgovor = Strezi("GET /x HTTP/1.1\r\n\r\nPUT / HTTP/1.0\r\n\r\n");
  // Both answers carry the server and the CORS header, after the dates.
  size_t n = 0;
  for (size_t p = 0; (p = odgovor.find("Last-Modified: ", p)) != std::string::npos; ++p, ++n) {
    const size_t konec = odgovor.find("\r\n", p);
    const std::string nasi = "Server: Tavrin/4.16\r\nAccess-Control-Allow-Origin: *\r\n";
    EXPECT_EQ(odgovor.compare(konec + 2, nasi.size(), nasi), 0);
  }
  EXPECT_EQ(n, 2u);
  EXPECT_NE(odgovor.find("404 Not Found\r\n"), std::string::npos);
  EXPECT_NE(odgovor.find("Content-Type: text/plain\r\nContent-Length: 0\r\n\r\n"), std::string::npos);
  EXPECT_NE(odgovor.find("Allow: GET, HEAD, POST\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n\r\n"),
            std::string::npos);
}

TEST(TavrinOdjemalecHTTP, LanguagesWithoutPairsAndHead) {
  const std::string get = Strezi("GET /api/v2/languages HTTP/1.0\r\n\r\n");
  EXPECT_NE(get.find("Content-Type: application/json\r\nContent-Length: 2\r\n\r\n[]"), std::string::npos) << get;
  // HEAD: the same head, no body.
  const std::string head = Strezi("HEAD /api/v2/languages HTTP/1.0\r\n\r\n");
  EXPECT_EQ(head.substr(head.size() - 4), "\r\n\r\n");
  EXPECT_NE(head.find("Content-Length: 2\r\n"), std::string::npos);
  // HEAD in an HTTP/0.9 request is not a method there.
  EXPECT_EQ(Strezi("HEAD /api/v2/languages HTTP/0.9\r\n"), "405 Method Not Allowed\r\n");
  // An HTTP/0.9 answer is the body alone: no status line, no header lines.
  EXPECT_EQ(Strezi("GET /api/v2/languages HTTP/0.9\r\n"), "[]");
}

TEST(TavrinOdjemalecHTTP, AServerFailureIsLoggedAndNotShown) {
  RTavrinRegisterServisov reg;
  ASSERT_EQ(reg.dnevnik.Odpri(nullptr), 0);
  std::vector<plat::EventLogEntry> dogodki;
  plat::SetEventLogSink([](void* c, const plat::EventLogEntry& e) {
    static_cast<std::vector<plat::EventLogEntry>*>(c)->push_back(e);
  }, &dogodki);
  const std::string odgovor = Strezi(
      "POST /api/v2/check HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Accept-Language: sl\r\nContent-Length: 18\r\n\r\ntext=a&language=sl");
  plat::SetEventLogSink(nullptr, nullptr);
  reg.dnevnik.Zapri();
  // The answer is the bare status; the reason is in the log.
  EXPECT_EQ(odgovor.substr(odgovor.size() - 4), "\r\n\r\n");
  EXPECT_EQ(odgovor.find("Content-Length"), std::string::npos);
  ASSERT_EQ(dogodki.size(), 1u);
  EXPECT_EQ(dogodki[0].type, plat::EVENTLOG_ERROR_TYPE);
  EXPECT_NE(dogodki[0].text.find("jezikovnega para"), std::string::npos) << dogodki[0].text;
}

// A connection that ends after good checks leaves its checker to the next
// connection, which answers as before; one whose check was stopped (503)
// releases its checker instead.
TEST(TavrinOdjemalecHTTP, AClosedConnectionsCheckerServesTheNextOne) {
  ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  const std::string zahteva =
      "POST /api/v2/check HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 29\r\n\r\ntext=To+je+stavek&language=sl";
  const auto odgovorov200 = [](const std::string& s) {
    size_t n = 0;
    for (size_t p = 0; (p = s.find("HTTP/1.1 200 OK\r\n", p)) != std::string::npos; ++p) ++n;
    return n;
  };
  const std::string prvi = Strezi(zahteva + zahteva);
  EXPECT_EQ(odgovorov200(prvi), 2u) << prvi;
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 1);
  const std::string drugi = Strezi(zahteva + zahteva);
  EXPECT_EQ(drugi, prvi);
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 1);

  LTXZahtevajUstavitev(true);
  const std::string ustavljen = Strezi(zahteva);
  LTXZahtevajUstavitev(false);
  EXPECT_EQ(Statusi(ustavljen), "503 ");
  EXPECT_EQ(LTXSteviloOdlozenihPravopisnikov(), 0);
  EXPECT_EQ(LTXZakljuci(), 0);
}

TEST(PogonStreznika, WithoutALoaderAndTheErrorTextHook) {
  // No loader: the wait returns at once, and there are no pairs.
  EXPECT_EQ(PocakajNaPogon(0), 0);
  EXPECT_FALSE(ImaPogonPare());
  EXPECT_EQ(NajdiParPogona(36), nullptr);

  // The program's hook hands the codes it does not know on.
  static int klicev = 0;
  T_KLJUKABESEDILANAPAKE prejsnja = [](RNizU* b, plat::HMODULE, uint16_t, uint64_t, T_KODA koda, va_list) {
    ++klicev;
    b->Dodeli(u"prej");
    return koda == 7;
  };
  KljukaBesedilaNapake = prejsnja;
  ASSERT_EQ(ZazeniPogon(nullptr), 0);
  EXPECT_EQ(KljukaBesedilaNapake, VrniBesediloNapakeStreznika);
  auto klic = [](T_KODA koda, RNizU* b, ...) {
    va_list a;
    va_start(a, b);
    const bool r = KljukaBesedilaNapake(b, nullptr, 1060, 0, koda, a);
    va_end(a);
    return r;
  };
  RNizU besedilo;
  EXPECT_TRUE(klic(Koda(0x82100021), &besedilo));
  EXPECT_GT(besedilo.Dolzina(), 0u);
  EXPECT_EQ(klicev, 0);
  EXPECT_TRUE(klic(7, &besedilo));
  EXPECT_FALSE(klic(8, &besedilo));
  EXPECT_EQ(klicev, 2);
  PocakajNaPogon(plat::INFINITE);
  UstaviPogon();
  EXPECT_EQ(KljukaBesedilaNapake, prejsnja);
  KljukaBesedilaNapake = nullptr;
}

}  // namespace
