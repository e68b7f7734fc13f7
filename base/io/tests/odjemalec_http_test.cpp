/*
 * Feeds whole connections to the HTTP server loop, first from scripted streams and at the end over
 * real socket pairs, and checks the returned code, the bytes written and the requests seen. Strezi
 * calls PreveriZahtevo once a request line is read and ObdelajZahtevo once the head is complete,
 * then goes on to the next request until the connection has to close or a read fails. The test
 * handler opens a record in the first hook and fills it in the second. The chunk reader, the chunk
 * writer and the time formatter are also tested on their own.
 */
#include "base/io/odjemalec_http.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/core/datum.h"
#include "base/io/bralnik_http.h"
#include "base/io/http_cas.h"
#include "base/io/tests/par_vticnic.h"
#include "base/io/tests/preskusni_tok.h"
#include "base/io/zapisovalnik_http.h"

namespace {

// A handler that records what it saw and answers 200 with the body it read.
class Preskusni : public ROdjemalecHTTP {
 public:
  // The texts are copies, because the parsed values are only offsets into medpomnilnik and lose
  // their meaning when its contents change.
  struct Zahteva {
    std::string metoda, pot, telo;
    std::vector<std::string> glave;
    uint16_t verzija;
  };
  // One entry for each call of PreveriZahtevo, so a request that is refused later, or whose head
  // never ends, is counted too.
  std::vector<Zahteva> zahteve;
  // The code the check returns; a negative one ends the connection and comes back from Strezi.
  T_KODA preveri = 0;
  // How the body is read: by the base, through RBralnikHTTP, or not at all.
  enum { kOsnova, kKosi, kNic, kDelno } telo = kOsnova;

  std::string Del(const T_INTERVAL& i) const {
    return i.JePrazen() ? "" : std::string(reinterpret_cast<const char*>(medpomnilnik.pomnilnik) + i.zacetek,
                                           i.Dolzina());
  }

  // Only the request line is known at this point, so the headers stay empty until ObdelajZahtevo.
  // The entry is added before the code is returned, and a refused request therefore counts as
  // well.
  T_KODA PreveriZahtevo() override {
    zahteve.push_back({Del(zahteva.metoda), Del(zahteva.url.pot.interval), "", {}, zahteva.protokol.verzija});
    return preveri;
  }

  T_KODA ObdelajZahtevo() override {
    // Relies on PreveriZahtevo having just added the entry for this same request.
    Zahteva& z = zahteve.back();
    for (auto* n = glave.prvi; n; n = n->naslednji)
      z.glave.push_back(Del(n->vrednost.ime) + "=" + Del(n->vrednost.vrednost));
    if (telo == kOsnova) {
      const T_KODA r = ROdjemalecHTTP::ObdelajZahtevo();
      if (r < 0) return r;
    } else if (telo == kKosi) {
      RBralnikHTTP bralnik(tok);
      char m[4096];
      // The loop watches stanje and not the count, because a read may give 0 bytes while stanje is
      // still 0. KODA_KONECPODATKOV is the expected end; any other negative code goes up to
      // Strezi.
      while (bralnik.stanje >= 0) {
        const uint64_t k = bralnik.Preberi(m, sizeof m);
        z.telo.append(m, k);
      }
      if (bralnik.stanje != KODA_KONECPODATKOV) return bralnik.stanje;
    } else if (telo == kDelno && z.pot == "/a") {
      // Takes at most 3 bytes, so a longer body is left for the base to discard. Only "/a" is read
      // this way, and the request after it is handled plainly.
      char m[3];
      z.telo.append(m, tok->Preberi(m, sizeof m));
    }
    // UINT64_MAX as the length means that the header text runs to its end mark; a real length cuts
    // it, as a later test shows.
    return ZapisiGlavoOdgovora(200, "Content-Length: 0\r\n", UINT64_MAX);
  }
};

// The response text with the two time values replaced by "*".
// Each value must have the header form ("Tue, 15 Dec 2026 10:24:34 GMT").
std::string BrezCasa(std::string s) {
  for (const char* ime : {"Date: ", "Last-Modified: "}) {
    for (size_t p = s.find(ime); p != std::string::npos; p = s.find(ime, p + 1)) {
      const size_t z = p + std::strlen(ime), k = s.find("\r\n", z);
      const std::string v = s.substr(z, k - z);
      // A proper value has exactly 29 characters. Anything else is left in place, so the
      // comparison with "*" fails and shows the bad value.
      if (v.size() == 29 && v[3] == ',' && v.substr(25) == " GMT") s.replace(z, k - z, "*");
    }
  }
  return s;
}

// The handler's complete answer with its times masked. Two of them in a row mean that two requests
// were answered.
const std::string kOdgovor11 = "HTTP/1.1 200 OK\r\nDate: *\r\nLast-Modified: *\r\nContent-Length: 0\r\n\r\n";
const std::string kOdgovor10 = "HTTP/1.0 200 OK\r\nDate: *\r\nLast-Modified: *\r\nContent-Length: 0\r\n\r\n";
const std::string kNadaljuj = "HTTP/1.1 100 Continue\r\n\r\n";

// The number of requests comes from the check and not from the answers: a head that never ends
// gives 1 request and an empty answer.
struct Izid {
  T_KODA koda;
  std::string odgovor;
  size_t zahtev;
};

Izid Strezi(Preskusni& o, const std::string& vhod) {
  RPreskusniTok tok(vhod);
  // The first limit is for the head. Both are long enough not to matter on a scripted stream.
  const T_KODA k = o.Strezi(&tok, -60000, -60000);
  // Strezi only borrows the stream and has to let go of it, since tok is gone when this function
  // returns.
  EXPECT_EQ(o.tok, nullptr);
  return {k, BrezCasa(tok.zapisano), o.zahteve.size()};
}

// The code shows who ended the connection. With 0 the loop closed it by itself, and a further
// request in the input stays unanswered. With KODA_NAPAKABRANJAHTTP the connection was kept and
// the input ran out while the loop waited for more of a head.
TEST(OdjemalecHTTP, KeepAliveAndCloseRules) {
  struct {
    const char* ime;
    std::string vhod;
    T_KODA koda;
    std::string odgovor;
    size_t zahtev;
  } primeri[] = {
      {"1.1 stays open", "GET /a HTTP/1.1\r\nHost: x\r\n\r\n", KODA_NAPAKABRANJAHTTP, kOdgovor11, 1},
      {"1.0 ends after one", "GET /a HTTP/1.0\r\nConnection: keep-alive\r\n\r\nGET /b HTTP/1.0\r\n\r\n", 0,
       kOdgovor10, 1},
      {"close in any case", "GET / HTTP/1.1\r\nconnection: CLOSE\r\n\r\nGET / HTTP/1.1\r\n\r\n", 0,
       kOdgovor11, 1},
      {"a list is not close", "GET / HTTP/1.1\r\nConnection: keep-alive, close\r\n\r\n", KODA_NAPAKABRANJAHTTP,
       kOdgovor11, 1},
      {"the first Connection counts",
       "GET / HTTP/1.1\r\nConnection: keep-alive\r\nConnection: close\r\n\r\nGET /2 HTTP/1.1\r\n\r\n",
       KODA_NAPAKABRANJAHTTP, kOdgovor11 + kOdgovor11, 2},
      {"LF-only head", "GET / HTTP/1.1\nConnection: close\n\n", 0, kOdgovor11, 1},
      {"LF CR LF does not end a head", "GET / HTTP/1.1\nA: b\n\r\n", KODA_NAPAKABRANJAHTTP, "", 1},
      {"2.0 is served as 1.1", "GET / HTTP/2.0\r\nConnection: close\r\n\r\n", 0, kOdgovor11, 1},
      {"0.9 has no headers", "GET / HTTP/0.9\r\nA: b\r\n\r\n", 0, "200 OK\r\n", 1},
      {"lower-case protocol", "GET / http/1.1\r\n\r\n", KODA_HTTPBREZHTTP, "", 0},
      {"HTTPS protocol", "GET / HTTPS/1.1\r\n\r\n", KODA_HTTPBREZHTTP, "", 0},
      {"no protocol", "GET /\r\n\r\n", KODA_HTTPBREZHTTP, "", 0},
      {"empty line first", "\r\nGET / HTTP/1.1\r\n\r\n", KODA_HTTPBREZHTTP, "", 0},
      {"nothing at all", "", KODA_NAPAKABRANJAHTTP, "", 0},
  };
  for (const auto& p : primeri) {
    Preskusni o;
    const Izid i = Strezi(o, p.vhod);
    EXPECT_EQ(i.koda, p.koda) << p.ime;
    EXPECT_EQ(i.odgovor, p.odgovor) << p.ime;
    EXPECT_EQ(i.zahtev, p.zahtev) << p.ime;
  }
}

TEST(OdjemalecHTTP, RequestLineAndHeadersAsParsed) {
  Preskusni o;
  const Izid i = Strezi(o,
                        "POST /api/v2/check?x=1 HTTP/1.1\r\n"
                        "Content-Type: text/plain\r\n"
                        "NoColon\r\n"
                        "Folded: a\r\n b\r\n"
                        "Content-Length: 0\r\n\r\n");
  ASSERT_EQ(i.zahtev, 1u);
  const auto& z = o.zahteve[0];
  EXPECT_EQ(z.metoda, "POST");
  // The query after "?" is not part of pot.
  EXPECT_EQ(z.pot, "/api/v2/check");
  // The major number is in the high byte and the minor in the low one, so 1.1 is 0x0101.
  EXPECT_EQ(z.verzija, 0x0101);
  // The line without a colon is dropped, while the folded line stays in the value together with
  // its line end and blank.
  EXPECT_EQ(z.glave, (std::vector<std::string>{"Content-Type=text/plain", "Folded=a\r\n b", "Content-Length=0"}));

  // A refused request ends the loop with the check's code.
  Preskusni zavrnjen;
  zavrnjen.preveri = KODA_HTTPMETODANIDOVOLJENA;
  EXPECT_EQ(Strezi(zavrnjen, "PUT / HTTP/1.1\r\n\r\n").koda, KODA_HTTPMETODANIDOVOLJENA);
}

// The end of every refusal. It announces the close, which the handler's own answers do not,
// because the loop ends with it.
const std::string kZavrnitev = "Date: *\r\nLast-Modified: *\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

TEST(OdjemalecHTTP, HeadLimit) {
  for (size_t velikost : {size_t{65535}, size_t{65536}}) {
    std::string glava = "GET / HTTP/1.0\r\nX: ";
    // The start takes 19 bytes and the final line ends 4, so the smaller head gets 65535 - 19 - 4
    // = 65512 letters.
    glava += std::string(velikost - glava.size() - 4, 'a') + "\r\n\r\n";
    ASSERT_EQ(glava.size(), velikost);
    Preskusni o;
    const Izid i = Strezi(o, glava);
    EXPECT_EQ(i.koda, velikost == 65535 ? 0 : KODA_HTTPGLAVAPREDOLGA) << velikost;
    // One byte decides: 65535 passes and 65536 is refused. The status tells which part was too
    // long, 431 for the headers and 414 for the request line.
    EXPECT_EQ(i.odgovor,
              velikost == 65535 ? kOdgovor10 : "HTTP/1.0 431 Request Header Fields Too Large\r\n" + kZavrnitev);
    if (velikost == 65535) {
      EXPECT_EQ(o.medpomnilnik.kapaciteta, 65535u) << "shrunk to the head";
    }
  }
  // A request line that never ends: refused as HTTP/1.1 before any check.
  Preskusni o;
  const Izid i = Strezi(o, "GET /" + std::string(70000, 'a'));
  EXPECT_EQ(i.koda, KODA_HTTPGLAVAPREDOLGA);
  EXPECT_EQ(i.zahtev, 0u);
  EXPECT_EQ(i.odgovor, "HTTP/1.1 414 Request-URI Too Long\r\n" + kZavrnitev);
}

// Versions are two decimal parts of at most 255 each; anything else under
// the name "HTTP" is refused with 400 before the request is checked.
TEST(OdjemalecHTTP, MalformedVersionsAreRefused) {
  // The range must be checked before the parts are stored in one byte each: cut to 8 bits, 265
  // would become 9 and "HTTP/0.265" would pass for 0.9.
  for (const char* protokol : {"HTTP/256.0", "HTTP/0.265", "HTTP/1.1x", "HTTP/1.", "HTTP/", "HTTP/.1", "HTTP/-1.1",
                               "HTTP/1.1.1", "HTTP/99999999999999999999.1"}) {
    Preskusni o;
    const Izid i = Strezi(o, std::string("GET / ") + protokol + "\r\n\r\n");
    EXPECT_EQ(i.koda, KODA_HTTPBREZHTTP) << protokol;
    EXPECT_EQ(i.zahtev, 0u) << protokol;
    EXPECT_EQ(i.odgovor, "HTTP/1.1 400 Bad Request\r\n" + kZavrnitev) << protokol;
  }
  // Leading zeros are accepted and a missing minor part counts as 0, so "HTTP/1" is 0x0100.
  struct {
    const char* protokol;
    uint16_t verzija;
  } dobre[] = {{"HTTP/01.01", 0x0101}, {"HTTP/1", 0x0100}, {"HTTP/255.255", 0xFFFF}, {"HTTP/0.9", 0x0009}};
  for (const auto& d : dobre) {
    Preskusni o;
    // The header makes the versions from 1.1 up end with 0 as well; the lower ones close after one
    // request anyway.
    const Izid i = Strezi(o, std::string("GET / ") + d.protokol + "\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(i.zahtev, 1u) << d.protokol;
    EXPECT_EQ(o.zahteve[0].verzija, d.verzija) << d.protokol;
    EXPECT_EQ(i.koda, 0) << d.protokol;
  }
}

// "100 Continue" goes only to an HTTP/1.1 request that asks for it and has
// a body, after its head and before its body; never as a reply to a
// refused body.
TEST(OdjemalecHTTP, InterimAnswerOnlyWhenExpected) {
  // The cap is 0x400000 bytes, 4194304, so this is the text "4194305".
  const std::string preko = std::to_string(NAJVECJE_TELO_HTTP + 1);
  // The bodies have no Content-Type, so the base does not read them for the handler, yet the
  // interim answer goes out all the same.
  struct {
    const char* ime;
    std::string vhod;
    std::string odgovor;
  } primeri[] = {
      {"declared body", "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nab",
       kNadaljuj + kOdgovor11},
      {"any case", "POST /a HTTP/1.1\r\nexpect: 100-Continue\r\nContent-Length: 2\r\n\r\nab",
       kNadaljuj + kOdgovor11},
      {"chunked body",
       "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
       kNadaljuj + kOdgovor11},
      {"no Expect", "POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nab", kOdgovor11},
      {"no body", "GET /a HTTP/1.1\r\nExpect: 100-continue\r\n\r\n", kOdgovor11},
      {"empty body", "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 0\r\n\r\n", kOdgovor11},
      {"another expectation", "POST /a HTTP/1.1\r\nExpect: x\r\nContent-Length: 2\r\n\r\nab", kOdgovor11},
      {"HTTP/1.0", "POST /a HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nab", kOdgovor10},
      {"refused body", "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: " + preko + "\r\n\r\n",
       "HTTP/1.1 413 Request Entity Too Large\r\n" + kZavrnitev},
  };
  for (const auto& p : primeri) {
    Preskusni o;
    EXPECT_EQ(Strezi(o, p.vhod).odgovor, p.odgovor) << p.ime;
  }
}

// A stop while a request is handled lets its answer out whole and ends the
// connection after it, though the peer wanted to keep it.
TEST(OdjemalecHTTP, StopWhileHandlingEndsAfterTheAnswer) {
  struct Ustavljen : Preskusni {
    T_KODA ObdelajZahtevo() override {
      // Comes before the answer is written, so a stop that broke the connection at once would lose
      // that answer. The request for "/b" already in the input is no longer taken.
      Zaustavi();
      return Preskusni::ObdelajZahtevo();
    }
  } o;
  const Izid i = Strezi(o, "GET /a HTTP/1.1\r\n\r\nGET /b HTTP/1.1\r\n\r\n");
  EXPECT_EQ(i.koda, 0);
  EXPECT_EQ(i.zahtev, 1u);
  EXPECT_EQ(i.odgovor, kOdgovor11);
}

// The connection is read through a buffer: a head costs a few reads rather
// than one per byte, and the bytes after a request (its body, the next
// request) are kept for what comes next, however the peer's data arrives.
TEST(OdjemalecHTTP, BufferedReadingKeepsTheNextRequest) {
  std::string glava = "POST /a HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n";
  // Pads the head so that it takes several reads in all but the last round.
  for (int i = 0; glava.size() < 530; ++i) glava += "X-Glava-" + std::to_string(i) + ": vrednost\r\n";
  glava += "\r\n";
  const std::string vhod = glava + "hello" + "POST /b HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n" +
                           "GET /c HTTP/1.1\r\nConnection: close\r\n\r\n";
  // The most that one read of the stream gives: single bytes, pieces that split lines anywhere,
  // and the whole input at once.
  for (uint64_t kos : {uint64_t{1}, uint64_t{7}, uint64_t{100}, UINT64_MAX}) {
    RPreskusniTok tok(vhod);
    tok.najvecNaKlic = kos;
    // The body of "/a" has a declared length and is read straight from tok. The buffer has room
    // for 16 bytes but only the 5 of "hello" may come, since "POST /b" follows at once.
    struct Telesa : Preskusni {
      T_KODA ObdelajZahtevo() override {
        if (zahteve.back().pot == "/a") {
          char m[16];
          zahteve.back().telo.append(m, tok->Preberi(m, sizeof m));
          return ZapisiGlavoOdgovora(200, "Content-Length: 0\r\n", UINT64_MAX);
        }
        return Preskusni::ObdelajZahtevo();
      }
    } t;
    t.telo = Preskusni::kKosi;
    EXPECT_EQ(t.Strezi(&tok, -60000, -60000), 0) << kos;
    ASSERT_EQ(t.zahteve.size(), 3u) << kos;
    EXPECT_EQ(t.zahteve[0].telo, "hello") << kos;
    EXPECT_EQ(t.zahteve[1].telo, "abc") << kos;
    EXPECT_EQ(t.zahteve[2].pot, "/c") << kos;
    EXPECT_EQ(BrezCasa(tok.zapisano), kOdgovor11 + kOdgovor11 + kOdgovor11) << kos;
    if (kos == UINT64_MAX) {
      EXPECT_LE(tok.klicevBranja, 3) << "the whole input in one read";
    }
  }
}

TEST(OdjemalecHTTP, ZeroByteInAHeaderLineEndsTheScanAndTheConnection) {
  Preskusni o;
  // The length is given because the zero byte would otherwise end the text at "B". The 62 bytes
  // reach into the second request line.
  const std::string vhod("GET / HTTP/1.1\r\nA: 1\r\nB\0x\r\nContent-Length: 3\r\n\r\nabcGET / HTTP/1.1\r\n\r\n", 62);
  const Izid i = Strezi(o, vhod);
  // The Content-Length after the zero byte is not seen, so the loop cannot tell where the next
  // request starts. It answers and closes, and "abc" is never taken for a request line.
  EXPECT_EQ(i.koda, 0);
  ASSERT_EQ(i.zahtev, 1u);
  EXPECT_EQ(o.zahteve[0].glave, (std::vector<std::string>{"A=1"}));
  EXPECT_EQ(i.odgovor, kOdgovor11);
}

TEST(OdjemalecHTTP, ChunkedBodyThenTheNextRequest) {
  Preskusni o;
  o.telo = Preskusni::kKosi;
  // The size 1a is 26, the letters of the alphabet, and what follows the ";" is ignored. The
  // trailer has to be consumed too, or it would be read as the next request line.
  const Izid i = Strezi(o,
                        "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                        "5\r\nhello\r\n1a;name=value\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\nTrailer: x\r\n\r\n"
                        "POST /b HTTP/1.1\r\nTransfer-Encoding: Chunked\r\nConnection: close\r\n\r\n"
                        "0\r\n\r\n");
  EXPECT_EQ(i.koda, 0);
  ASSERT_EQ(i.zahtev, 2u);
  EXPECT_EQ(o.zahteve[0].telo, "helloabcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(o.zahteve[1].pot, "/b");
  EXPECT_EQ(o.zahteve[1].telo, "");
}

// The reader itself over a scripted stream: 4,096-byte reads give the data,
// then 0 with the end of data; short reads of the connection are no matter.
TEST(BralnikHTTP, ReadsChunksAndStopsAtTheLastOne) {
  RPreskusniTok tok("5\r\nhello\r\n3;x=y\r\nabc\r\n0\r\n\r\nNEXT");
  // Two bytes for each read split the size lines, the data and the line ends, and the reader must
  // put them together.
  tok.najvecNaKlic = 2;
  RBralnikHTTP b(&tok);
  char m[4096];
  std::string prebrano;
  for (int i = 0; i < 10 && b.stanje >= 0; ++i) prebrano.append(m, b.Preberi(m, sizeof m));
  EXPECT_EQ(prebrano, "helloabc");
  EXPECT_EQ(b.Preberi(m, sizeof m), 0u);
  EXPECT_EQ(b.stanje, KODA_KONECPODATKOV);
  EXPECT_EQ(tok.vir.substr(tok.prebrano), "NEXT") << "nothing after the body is consumed";

  // A body cut short ends the reader with KODA_KONECPODATKOV, the same code as a complete one.
  // Strezi tells the two apart and returns KODA_NAPAKAKOSAHTTP for it.
  struct {
    std::string vhod;
    T_KODA stanje;
  } napake[] = {
      {"-5\r\nhello", KODA_HTTPNAPACNOTELO},
      {"FFFFFFFFFFFFFFFFF\r\n", KODA_HTTPNAPACNOTELO},
      {std::string(4096, '1'), KODA_HTTPVRSTICAKOSAPREDOLGA},
      {"5\r\nhel", KODA_KONECPODATKOV},
  };
  for (const auto& n : napake) {
    RPreskusniTok t(n.vhod);
    RBralnikHTTP r(&t);
    while (r.stanje >= 0) r.Preberi(m, sizeof m);
    EXPECT_EQ(r.stanje, n.stanje) << n.vhod.substr(0, 20);
  }
  // A line of 4,095 bytes with its line end is still taken.
  RPreskusniTok dolga("0" + std::string(4092, ' ') + "\r\n\r\n");
  // 1 + 4092 + 2 = 4095 bytes, one below the 4096 refused above. The blanks after the size do no
  // harm.
  RBralnikHTTP r(&dolga);
  EXPECT_EQ(r.Preberi(m, sizeof m), 0u);
  EXPECT_EQ(r.stanje, 0) << "the call that meets the last chunk reports the stream's status";
  // The end shows only on the call after the one that met the last chunk, so a single result of 0
  // bytes does not settle it.
  EXPECT_EQ(r.Preberi(m, sizeof m), 0u);
  EXPECT_EQ(r.stanje, KODA_KONECPODATKOV);
}

TEST(OdjemalecHTTP, BodiesNeverBecomeTheNextRequest) {
  struct {
    const char* ime;
    int telo;
    std::string vhod;
    size_t zahtev;
  } primeri[] = {
      // The base reads no body without a Content-Type; it is discarded anyway.
      {"declared body, no Content-Type", Preskusni::kOsnova,
       "POST /a HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789POST /b HTTP/1.1\r\n\r\n", 2},
      {"declared body read in part", Preskusni::kDelno,
       "POST /a HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789POST /b HTTP/1.1\r\n\r\n", 2},
      {"base discards a chunked body", Preskusni::kOsnova,
       "POST /a HTTP/1.1\r\nContent-Type: a/b\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"
       "POST /b HTTP/1.1\r\n\r\n",
       2},
      {"chunked body left unread", Preskusni::kNic,
       "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\nPOST /b HTTP/1.1\r\n\r\n", 2},
      // An HTTP/1.1 request without a length or chunks has no body: the
      // handler reads nothing, and the bytes after the head are the next
      // request.
      {"1.1 without a length: no body", Preskusni::kDelno, "POST /a HTTP/1.1\r\n\r\nPOST /b HTTP/1.1\r\n\r\n",
       2},
      {"declared body read past its end", Preskusni::kDelno,
       "POST /a HTTP/1.1\r\nContent-Length: 2\r\n\r\nxyPOST /b HTTP/1.1\r\n\r\n", 2},
      // Below HTTP/1.1 such a body runs to the end of the connection; a
      // handler that takes part of it leaves the connection unable to go on.
      {"1.0 handler reads past the head", Preskusni::kDelno,
       "POST /a HTTP/1.0\r\n\r\nxyzPOST /b HTTP/1.1\r\n\r\n", 1},
  };
  for (const auto& p : primeri) {
    Preskusni o;
    // The enum has no name, so the table holds an int and the cast takes the type from the field
    // itself.
    o.telo = static_cast<decltype(o.telo)>(p.telo);
    const Izid i = Strezi(o, p.vhod);
    ASSERT_EQ(i.zahtev, p.zahtev) << p.ime;
    EXPECT_EQ(o.zahteve[0].pot, "/a") << p.ime;
    if (p.zahtev == 2) {
      EXPECT_EQ(o.zahteve[1].pot, "/b") << p.ime;
      // "/b" was answered too and the loop was waiting for a third head when the input ended.
      EXPECT_EQ(i.koda, KODA_NAPAKABRANJAHTTP) << p.ime;
    } else {
      // The loop closed by itself: with part of an open-ended body taken, no place is left where a
      // next request could begin.
      EXPECT_EQ(i.koda, 0) << p.ime;
    }
  }
}

// The room is reserved at once because the results run to more than 4 MB.
std::string Ponovi(const std::string& s, size_t n) {
  std::string r;
  r.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) r += s;
  return r;
}

TEST(OdjemalecHTTP, BodiesOverTheCapOrWithoutASaneLength) {
  const std::string zavrnitev = "Date: *\r\nLast-Modified: *\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  const std::string preko = std::to_string(NAJVECJE_TELO_HTTP + 1);
  // Framing is limited as well as data: 1100 trailer lines of 4005 bytes make 4405500 bytes, above
  // 4194304, though they carry no data at all. In the row with three chunks, 200000 twice is
  // exactly 400000 in hex, and the last byte goes over.
  struct {
    const char* ime;
    std::string vhod;
    T_KODA koda;
    int status;
  } primeri[] = {
      {"declared over the cap", "POST / HTTP/1.1\r\nContent-Length: " + preko + "\r\n\r\n", KODA_HTTPTELOPREVELIKO,
       413},
      {"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", KODA_HTTPNAPACNOTELO, 400},
      {"overflowing length", "POST / HTTP/1.0\r\nContent-Length: 99999999999999999999\r\n\r\n",
       KODA_HTTPNAPACNOTELO, 400},
      {"one chunk over the cap", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n400001\r\n",
       KODA_HTTPTELOPREVELIKO, 413},
      {"chunks adding up over the cap",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n200000\r\n" + std::string(0x200000, 'a') +
           "\r\n200000\r\n" + std::string(0x200000, 'b') + "\r\n1\r\n",
       KODA_HTTPTELOPREVELIKO, 413},
      {"negative chunk", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n-1\r\n", KODA_HTTPNAPACNOTELO, 400},
      {"endless size line", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(5000, '0'),
       KODA_HTTPVRSTICAKOSAPREDOLGA, 400},
      {"endless trailer", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" + std::string(5000, 'x'),
       KODA_HTTPVRSTICAKOSAPREDOLGA, 400},
      {"body cut short", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab", KODA_NAPAKAKOSAHTTP, 0},
      {"bytes between data and its line end",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabXY\r\n0\r\n\r\n", KODA_HTTPNAPACNOTELO, 400},
      {"a coding other than chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
       KODA_HTTPNAPACNOTELO, 400},
      {"two lengths that differ", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
       KODA_HTTPNAPACNOTELO, 400},
      // Framing without data: endless trailers, long chunk extensions.
      {"endless trailer lines",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n" + Ponovi("X: " + std::string(4000, 'y') + "\r\n", 1100),
       KODA_HTTPTELOPREVELIKO, 413},
      {"one-byte chunks with long extensions",
       "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + Ponovi("1;" + std::string(4000, 'e') + "\r\na\r\n", 1100),
       KODA_HTTPTELOPREVELIKO, 413},
  };
  for (const auto& p : primeri) {
    Preskusni o;
    const Izid i = Strezi(o, p.vhod);
    EXPECT_EQ(i.koda, p.koda) << p.ime;
    EXPECT_EQ(o.zahteve.size(), 1u);
    std::string odgovor;
    // Status 0 adds nothing to the expected text: a peer that breaks off in the middle of its body
    // gets no answer.
    if (p.status == 413) odgovor += "HTTP/1.1 413 Request Entity Too Large\r\n" + zavrnitev;
    // A refusal uses the version of the request, so the row with HTTP/1.0 gets an HTTP/1.0 answer.
    if (p.status == 400)
      odgovor += (o.zahteve[0].verzija == 0x0101 ? "HTTP/1.1" : "HTTP/1.0") + std::string(" 400 Bad Request\r\n") +
                 zavrnitev;
    EXPECT_EQ(i.odgovor, odgovor) << p.ime;
  }
  // Exactly at the cap is taken.
  Preskusni o;
  // The handler reads the whole body here. The size line and the last chunk come on top of the
  // full 4194304 bytes and do not count against the cap for data.
  o.telo = Preskusni::kKosi;
  const Izid i = Strezi(o, "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n400000\r\n" +
                               std::string(NAJVECJE_TELO_HTTP, 'z') + "\r\n0\r\n\r\n");
  EXPECT_EQ(i.koda, 0);
  EXPECT_EQ(o.zahteve[0].telo.size(), NAJVECJE_TELO_HTTP);
}

TEST(OdjemalecHTTP, ResponseHeadAndReasonTexts) {
  Preskusni o;
  RPreskusniTok tok;
  // The head is written without Strezi, so the stream and the answer's version have to be set by
  // hand.
  o.tok = &tok;
  o.verzijaOdgovora = 0x0100;
  const char glave[] = {'X', ':', ' ', 'y', '\r', '\n', 'Z'};  // no 0 byte; the length cuts it
  EXPECT_EQ(o.ZapisiGlavoOdgovora(404, glave, 6), 0);
  EXPECT_EQ(BrezCasa(tok.zapisano), "HTTP/1.0 404 Not Found\r\nDate: *\r\nLast-Modified: *\r\nX: y\r\n\r\n");
  const size_t d = tok.zapisano.find("Date: "), l = tok.zapisano.find("Last-Modified: ");
  // The values start 6 and 15 characters after their names. They must be equal, since a head
  // written without a time of its own uses one time for both lines.
  EXPECT_EQ(tok.zapisano.substr(d + 6, 29), tok.zapisano.substr(l + 15, 29));

  tok.zapisano.clear();
  EXPECT_EQ(o.ZapisiGlave("", 0, RDatum(15, 12, 2026, 10, 24, 34).vrednost), 0);
  EXPECT_NE(tok.zapisano.find("Last-Modified: Tue, 15 Dec 2026 10:24:34 GMT\r\n"), std::string::npos);

  tok.zapisano.clear();
  tok.stanje = KODA_NAPAKAPISANJA;
  EXPECT_EQ(o.ZapisiGlavoOdgovora(200, "", 0), KODA_NAPAKAPISANJA);
  EXPECT_EQ(tok.zapisano, "") << "nothing is written once the stream failed";
  // o was declared before tok and is destroyed after it, so it must not keep the pointer to a
  // stream that is already gone.
  o.tok = nullptr;

  struct {
    uint32_t status;
    const char* opis;
  } opisi[] = {{100, "Continue"}, {200, "OK"},        {306, "(Unused)"},
               {403, "Forbidden"}, {413, "Request Entity Too Large"}, {418, "(Unknown)"},
               {505, "HTTP Version Not Supported"}, {99, "(Unknown)"}, {600, "(Unknown)"}};
  for (const auto& p : opisi) {
    // The text starts out filled, so a call that left it unchanged would be noticed.
    RNizA opis("prej");
    o.VrniOpisStatusa(p.status, &opis);
    EXPECT_STREQ(opis.Besedilo(), p.opis) << p.status;
  }
}

TEST(FormatirajCas, HeaderForm) {
  RNizA s;
  EXPECT_EQ(FormatirajCas(RDatum(15, 12, 2026, 10, 24, 34).vrednost, &s, OBLIKA_CASA_HTTP, nullptr), 29u);
  EXPECT_STREQ(s.Besedilo(), "Tue, 15 Dec 2026 10:24:34 GMT");
  // Long output grows the buffer; empty output ends the growth.
  const std::string dolga(300, 'x');
  // A form without any format signs is copied as it stands, so 300 characters in give 300 out.
  EXPECT_EQ(FormatirajCas(0, &s, dolga.c_str(), nullptr), 300u);
  EXPECT_EQ(FormatirajCas(0, &s, "", nullptr), 0u);
  EXPECT_STREQ(s.Besedilo(), "");
}

TEST(ZapisovalnikHTTP, ChunksFrom11AndPlainBytesBefore) {
  const std::string podatki(300, 'd');
  RPreskusniTok t11, t10;
  RZapisovalnikHTTP z11(0x0101), z10(0x0100);
  z11.NastaviTok(&t11);
  z10.NastaviTok(&t10);
  EXPECT_EQ(z11.Zapisi(podatki.data(), 300), 300u);
  // A chunk of size 0 marks the end of the body, so a write of no bytes must not send one.
  EXPECT_EQ(z11.Zapisi(podatki.data(), 0), 0u);
  EXPECT_EQ(z10.Zapisi(podatki.data(), 300), 300u);
  z11.OdklopiTok();
  z10.OdklopiTok();
  // 300 is 12C in hex. Both texts start inside the head: the writer adds the blank line itself,
  // and for 1.1 the Transfer-Encoding line before it, so its user must leave the head open.
  EXPECT_EQ(t11.zapisano, "Transfer-Encoding: chunked\r\n\r\n12C\r\n" + podatki + "\r\n0\r\n\r\n");
  EXPECT_EQ(t10.zapisano, "\r\n" + podatki);
}

TEST(OdjemalecHTTP, Cookies) {
  Preskusni o;
  Strezi(o, "GET / HTTP/1.0\r\nCookie: $Version=1; a=\"x\"; $Path=\"/\", b=2\r\nCookie: c=3\r\n\r\n");
  // The lists are cleared at the start of each request; parse now.
  RPreskusniTok tok("GET / HTTP/1.0\r\nCookie: $Version=1; a=\"x\"; $Path=\"/\", b=2\r\nCookie: c=3\r\n\r\n");
  // The cookies are parsed in the hook, while the request is current. HTTP/1.0 ends the loop after
  // this one request, so the lists and the buffer can still be read afterwards.
  struct Razclenjevalnik : Preskusni {
    T_KODA ObdelajZahtevo() override { return RazcleniPiskotke(); }
  } r;
  r.Strezi(&tok, -60000, -60000);
  std::vector<std::string> imena;
  for (auto* n = r.piskotki.prvi; n; n = n->naslednji) imena.push_back(r.Del(n->vrednost.ime.interval));
  EXPECT_EQ(imena, (std::vector<std::string>{"a", "b", "c"}));
  // Names with "$" are not cookies. "$Version" comes before any cookie and belongs to the whole
  // list, while "$Path" follows "a" and belongs to it. A comma separates as well as a semicolon,
  // and the second Cookie line continues the list.
  ASSERT_EQ(r.piskotkiParametri.stevilo, 1u);
  EXPECT_EQ(r.Del(r.piskotkiParametri.prvi->vrednost.ime.interval), "Version");
  ASSERT_EQ(r.piskotki.prvi->vrednost.parametri.stevilo, 1u);
}

// Over real sockets: keep-alive round trips on both families, and the head
// time-out cutting off a silent client while the server is blocked.
class OdjemalecHTTPVticnice : public testing::TestWithParam<int> {};

TEST_P(OdjemalecHTTPVticnice, KeepAliveRoundTrips) {
  ParVticnic par(GetParam());
  ASSERT_TRUE(par.Odprt());
  Preskusni o;
  // Starts as 1, which neither success nor an error gives, so a thread that never stored its
  // result would fail the check.
  T_KODA koda = 1;
  std::thread streznik([&] {
    koda = o.Strezi(&par.streznik, -60000, -60000);
    par.streznik.Prekini(plat::SD_SEND);  // as the connection's owner does
  });
  const std::string zahteva = "GET /x HTTP/1.1\r\nContent-Length: 2\r\n\r\nab";
  std::string prejeto;
  // All three requests are written before anything is read, so the later ones wait on the server's
  // side. The two bodies "ab" have to be discarded between them.
  for (int i = 0; i < 3; ++i) {
    const std::string z = i < 2 ? zahteva : "GET /zadnja HTTP/1.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(par.odjemalec.Zapisi(z.data(), z.size()), z.size());
  }
  char m[1024];
  while (par.odjemalec.stanje >= 0) prejeto.append(m, par.odjemalec.Prejmi(m, sizeof m));
  // koda and the handler's records are written by the other thread, so they may be read only after
  // it has ended.
  streznik.join();
  EXPECT_EQ(koda, 0);
  EXPECT_EQ(BrezCasa(prejeto), kOdgovor11 + kOdgovor11 + kOdgovor11);
  ASSERT_EQ(o.zahteve.size(), 3u);
  EXPECT_EQ(o.zahteve[2].pot, "/zadnja");
}

// A stop that comes while the connection waits for its next request ends
// it at once; the answer before it went out whole.
TEST_P(OdjemalecHTTPVticnice, StopEndsAnIdleConnectionAtOnce) {
  ParVticnic par(GetParam());
  ASSERT_TRUE(par.Odprt());
  // The handler arms a timer in the connection's thread; it fires while
  // the loop is blocked waiting for the next head.
  struct Zaustavljiv : Preskusni {
    // The timer is a member and not a local of ObdelajZahtevo, because it has to outlive that call
    // and fire later.
    struct Zaustavitev : RCasomer {
      ROdjemalecHTTP* o;
      explicit Zaustavitev(ROdjemalecHTTP* h) : o(h) {}
      void ObPoteku(uint64_t) override { o->Zaustavi(); }
    } zaustavitev{this};
    T_KODA ObdelajZahtevo() override {
      // Armed before the answer is written; the delay leaves time for the answer to go out and for
      // the loop to block on the next head.
      zaustavitev.Nastavi(-100, 0);
      return Preskusni::ObdelajZahtevo();
    }
  } o;
  T_KODA koda = 1;
  // The thread does not shut the socket down here. The stop closes it, and that also ends the
  // client's reading loop below.
  std::thread streznik([&] { koda = o.Strezi(&par.streznik, -60000, -60000); });
  const std::string zahteva = "GET /x HTTP/1.1\r\n\r\n";
  ASSERT_EQ(par.odjemalec.Zapisi(zahteva.data(), zahteva.size()), zahteva.size());
  std::string prejeto;
  char m[1024];
  while (par.odjemalec.stanje >= 0) prejeto.append(m, par.odjemalec.Prejmi(m, sizeof m));
  streznik.join();
  EXPECT_EQ(koda, KODA_NAPAKABRANJAHTTP) << "the stop closed the connection";
  EXPECT_EQ(BrezCasa(prejeto), kOdgovor11);
  EXPECT_EQ(o.zahteve.size(), 1u);
}

// A client that holds its body back until it sees "100 Continue", as
// curl and fetch-based clients may.
TEST_P(OdjemalecHTTPVticnice, BodyAfterTheInterimAnswer) {
  ParVticnic par(GetParam());
  ASSERT_TRUE(par.Odprt());
  Preskusni o;
  T_KODA koda = 1;
  std::thread streznik([&] {
    koda = o.Strezi(&par.streznik, -60000, -60000);
    par.streznik.Prekini(plat::SD_SEND);
  });
  const std::string glava =
      "POST /x HTTP/1.1\r\nContent-Type: text/plain\r\nExpect: 100-continue\r\nContent-Length: 4\r\n"
      "Connection: close\r\n\r\n";
  ASSERT_EQ(par.odjemalec.Zapisi(glava.data(), glava.size()), glava.size());
  // The client reads exactly the length of the interim answer and sends its body only after that.
  // A server that waited for the body first would leave both sides waiting.
  std::string prejeto(kNadaljuj.size(), '\0');
  ASSERT_EQ(par.odjemalec.Preberi(prejeto.data(), prejeto.size()), prejeto.size());
  EXPECT_EQ(prejeto, kNadaljuj);
  ASSERT_EQ(par.odjemalec.Zapisi("telo", 4), 4u);
  char m[1024];
  prejeto.clear();
  while (par.odjemalec.stanje >= 0) prejeto.append(m, par.odjemalec.Prejmi(m, sizeof m));
  streznik.join();
  EXPECT_EQ(koda, 0);
  EXPECT_EQ(BrezCasa(prejeto), kOdgovor11);
}

TEST_P(OdjemalecHTTPVticnice, HeadTimeOutEndsASilentConnection) {
  ParVticnic par(GetParam());
  ASSERT_TRUE(par.Odprt());
  // The head breaks off inside the protocol name, so only the limit of -50 for the head can end
  // the call below.
  ASSERT_EQ(par.odjemalec.Zapisi("GET / HT", 8), 8u);  // then nothing more
  Preskusni o;
  EXPECT_EQ(o.Strezi(&par.streznik, -50, -60000), KODA_NAPAKABRANJAHTTP);
  EXPECT_EQ(par.streznik.vticnica, plat::INVALID_SOCKET) << "the timer closed the socket";
  char m[16];
  EXPECT_EQ(par.odjemalec.Preberi(m, sizeof m), 0u);
  EXPECT_EQ(par.odjemalec.stanje, KODA_KONECPODATKOV) << "the peer got nothing";
}

INSTANTIATE_TEST_SUITE_P(Druzine, OdjemalecHTTPVticnice, testing::Values(plat::AF_INET, plat::AF_INET6),
                         [](const testing::TestParamInfo<int>& i) {
                           // gtest allows only letters, digits and underscores in these names, and
                           // each family needs a name of its own.
                           return std::string(i.param == plat::AF_INET ? "IPv4" : "IPv6");
                         });

}  // namespace
