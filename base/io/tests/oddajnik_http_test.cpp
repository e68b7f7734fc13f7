/*
 * Runs the HTTP sender against a scripted local server and checks both directions: the bytes the
 * server received, and the codes, headers and text the sender made of the answer. Izmenjaj takes
 * most cases through the order the sender needs: open, add the header, send, write the pieces,
 * finish the body. Only then can the answer be read. Answers are queued with Odgovori before the
 * exchange, because a server without one stalls. The last tests cover time-outs, refused request
 * text and TLS.
 */
#include "base/io/oddajnik_http.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "base/core/kopica.h"
#include "base/io/tests/preskusni_ca.h"
#include "base/io/tests/preskusni_streznik.h"
#include "platform/last_error.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// The length counts bytes and not characters: "hvala čšž" in UTF-8 is 6 + 3 * 2 = 12. An empty
// vrsta leaves the Content-Type line out altogether.
std::string Odgovor(const std::string& vrsta, const std::string& telo, int status = 200) {
  std::string o = "HTTP/1.1 " + std::to_string(status) + " X\r\n";
  if (!vrsta.empty()) o += "Content-Type: " + vrsta + "\r\n";
  return o + "Content-Length: " + std::to_string(telo.size()) + "\r\n\r\n" + telo;
}

// A null pointer ends the list; the one entry before it becomes the "Accept: text/plain" line.
const char16_t* const kBesedilo[] = {u"text/plain", nullptr};

// Opens, sends one body in the given pieces and receives the answer.
T_KODA Izmenjaj(ROddajnikHTTP& o, uint16_t vrata, const std::vector<std::string>& kosi, const char16_t* gostitelj = u"127.0.0.1",
                bool varno = false) {
  T_KODA r = o.Odpri(gostitelj, vrata, varno, u"/VoplerSprejem/sprejem/", u"POST", nullptr, kBesedilo);
  if (r < 0) return r;
  if ((r = o.DodajGlavo(u"Content-Type", -1, u"application/x-voplerz", -1)) < 0) return r;
  if ((r = o.Poslji()) < 0) return r;
  // The result of each write is passed over here; Zakljuci gives the outcome of the exchange.
  for (const std::string& k : kosi) o.Zapisi(k.data(), k.size());
  return o.Zakljuci();
}

TEST(ROddajnikHTTP, WritesTheRequestByteForByteAndReadsAnUtf8Answer) {
  PreskusniStreznik s;
  s.Odgovori(Odgovor("text/plain; charset=utf-8", "hvala \xc4\x8d\xc5\xa1\xc5\xbe"));
  ROddajnikHTTP o;
  const std::string dolg(255, 'x');
  // The empty piece must leave no trace, since a chunk of size 0 would end the body early. The 255
  // bytes of dolg give the size line FF.
  ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"abc", "", dolg}), 0);
  uint64_t status = 0;
  RNizU vrsta, besedilo;
  EXPECT_EQ(o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo), 0);
  EXPECT_EQ(status, 200u);
  EXPECT_EQ(std::u16string(vrsta.podatki), u"text/plain; charset=utf-8");
  EXPECT_EQ(std::u16string(besedilo.podatki), u"hvala čšž");
  EXPECT_EQ(o.Zapri(), 0);
  const std::string port = std::to_string(s.Vrata());
  ASSERT_EQ(s.Zahteve().size(), 1u);
  EXPECT_EQ(s.Zahteve()[0],
            "POST /VoplerSprejem/sprejem/ HTTP/1.1\r\nHost: 127.0.0.1:" + port +
                "\r\nUser-Agent: Sevo/10.0\r\nAccept: text/plain\r\nAccept-Language: sl\r\n"
                "Transfer-Encoding: chunked\r\nContent-Type: application/x-voplerz\r\n\r\n"
                "3\r\nabc\r\nFF\r\n" + dolg + "\r\n0\r\n\r\n");
}

TEST(ROddajnikHTTP, PicksTheCodePageFromTheCharset) {
  // In the UTF-16 row the bytes 0d 01 are U+010D, low byte first, and 61 00 is "a". The comparison
  // reads up to the zero unit that follows, so "b" does not show. In code page 1250 e8 is "č" and
  // 9a is "š".
  struct Primer {
    std::string vrsta, telo;
    std::u16string besedilo;
  } primeri[] = {
      {"text/plain; charset=utf-8", "\xc4\x8d", u"č"},
      {"text/plain;charset=UTF-16", std::string("\x0d\x01\x61\x00\x00\x00\x62\x00", 8), u"\u010da"},
      {"text/plain; charset=utf-8; format=flowed", "\xe8", u"č"},  // anything after the name: 1250
      {"text/plain", "\xe8", u"č"},
      {"TEXT/PLAIN; charset=windows-1250", "\x9a", u"š"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.vrsta);
    PreskusniStreznik s;
    s.Odgovori(Odgovor(p.vrsta, p.telo));
    ROddajnikHTTP o;
    ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"x"}), 0);
    uint64_t status;
    RNizU vrsta, besedilo;
    EXPECT_EQ(o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo), 0);
    EXPECT_EQ(std::u16string(besedilo.podatki), p.besedilo);
  }
}

TEST(ROddajnikHTTP, AnswerTextIsCutAfterOneReadOf520Bytes) {
  PreskusniStreznik s;
  s.Odgovori(Odgovor("text/plain; charset=utf-8", std::string(600, 'a')));
  ROddajnikHTTP o;
  ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"x"}), 0);
  uint64_t status;
  RNizU vrsta, besedilo;
  EXPECT_EQ(o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo), 0);
  // The call returns 0 although 80 of the 600 bytes are missing, so PreberiOdgovor suits short
  // answers only; PreberiVse is there for whole bodies.
  EXPECT_EQ(besedilo.dolzina, 520u);
}

TEST(ROddajnikHTTP, ReadsAChunkedAnswerAndLongHeaders) {
  PreskusniStreznik s;
  const std::string dolga = "text/plain; charset=utf-8; x=" + std::string(300, 'y');
  // The interim answer, the chunk extension and the trailer line must all be skipped, which leaves
  // 5 + 6 = 11 bytes of body.
  s.Odgovori("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Type: " + dolga +
             "\r\nTransfer-Encoding: chunked\r\n\r\n5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\nX-T: 1\r\n\r\n");
  ROddajnikHTTP o;
  ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"x"}), 0);
  RNizU vrsta;
  EXPECT_EQ(o.VrniGlavo(HTTP_POIZVEDBA_VRSTA_VSEBINE, vrsta), 0);
  EXPECT_EQ(vrsta.dolzina, dolga.size());
  void* telo;
  // PreberiVse allocates the memory and the caller frees it with SprostiPomnilnik. The text is
  // built from the returned length, so no end mark is relied on.
  EXPECT_EQ(o.PreberiVse(&telo, 1000), 11u);
  EXPECT_EQ(std::string(static_cast<char*>(telo), 11), "hello world");
  EXPECT_EQ(o.stanje, KODA_KONECPODATKOV);
  SprostiPomnilnik(telo);
}

TEST(ROddajnikHTTP, BodyEndsAreTakenFromTheRightHeaders) {
  // With neither chunks nor a length the body runs to the close of the connection; with a length
  // of 3, "abcdef" is cut to "abc". The two malformed heads already fail in Zakljuci.
  struct Primer {
    std::string odgovor;
    T_KODA zakljuci;
    std::string telo;
  } primeri[] = {
      // "chunked" elsewhere in the head does not make the body chunked.
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nX: chunked\r\n\r\nto zaprtja", 0, "to zaprtja"},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nx", KODA_NAPAKAPRENOSAHTTP, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", 0, "abc"},
      {"HTTP/2 200 OK\r\n\r\n", KODA_NAPAKAPRENOSAHTTP, ""},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.odgovor);
    PreskusniStreznik s;
    s.Odgovori(p.odgovor);
    ROddajnikHTTP o;
    ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"x"}), p.zakljuci);
    // After a refused answer there is no body, and telo has not been set, so it must not be freed.
    if (p.zakljuci < 0) continue;
    void* telo;
    EXPECT_EQ(o.PreberiVse(&telo, 100), p.telo.size());
    EXPECT_EQ(std::string(static_cast<char*>(telo), p.telo.size()), p.telo);
    EXPECT_EQ(o.stanje, KODA_KONECPODATKOV);
    SprostiPomnilnik(telo);
  }
}

TEST(ROddajnikHTTP, AnUnexpectedAnswerIsSavedInThePrivateFolder) {
  ZacasnaMapa mapa;
  // The "crash" folder is made under STATE_DIRECTORY, so the variable points at the temporary
  // folder for this test.
  setenv("STATE_DIRECTORY", mapa.Koren().c_str(), 1);
  PreskusniStreznik s;
  s.Odgovori(Odgovor("text/html", "<html>proxy says no</html>", 502));
  s.Odgovori(Odgovor("", "brez vrste"));
  ROddajnikHTTP o;
  ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"x"}), 0);
  uint64_t status = 0;
  RNizU vrsta, besedilo;
  // The status is filled in even though the type is wrong, so the caller can still see the 502.
  EXPECT_EQ(o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo), KODA_NAPACNAVRSTAVSEBINE);
  EXPECT_EQ(status, 502u);
  EXPECT_EQ(mapa.Preberi("crash/ODGOVOR.HTM"), "<html>proxy says no</html>");

  // Sent again over the same opened request: no Content-Type in the answer.
  ASSERT_EQ(o.Poslji(), 0);
  o.Zapisi("x", 1);
  ASSERT_EQ(o.Zakljuci(), 0);
  // A missing Content-Type fails as well, and again the status has been read by then.
  EXPECT_LT(o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo), 0);
  EXPECT_EQ(status, 200u);
  // The header was replaced, not doubled, and the request is the same.
  EXPECT_EQ(s.Zahteve()[0], s.Zahteve()[1]);
  unsetenv("STATE_DIRECTORY");
}

TEST(ROddajnikHTTP, AStalledServerIsCutOffByTheReceiveTimeOut) {
  PreskusniStreznik s;  // no answer scripted: it stalls
  ROddajnikHTTP o;
  // The limit has to be in place before the exchange begins; 200 ms keeps the test short.
  o.casi.receiveMs = 200;
  EXPECT_EQ(Izmenjaj(o, s.Vrata(), {"x"}), KODA_POTEKELCAS);
  uint64_t status;
  EXPECT_LT(o.VrniStevilcnoGlavo(HTTP_POIZVEDBA_STATUS, &status), 0);
  // UINT64_MAX stands for "no number" and cannot be mistaken for a real status.
  EXPECT_EQ(status, UINT64_MAX);
}

TEST(ROddajnikHTTP, RefusesTextThatWouldBreakTheRequest) {
  ROddajnikHTTP o;
  // A blank would end the target early in the request line, so the path is refused at opening. The
  // same object can be opened again afterwards.
  EXPECT_EQ(o.Odpri(u"127.0.0.1", 80, false, u"/a b", u"POST", nullptr, nullptr), KODA_NAPAKAZAHTEVKAHTTP);
  ASSERT_EQ(o.Odpri(u"127.0.0.1", 80, false, u"/", u"POST", nullptr, nullptr), 0);
  // A line end inside a value would start a header line of its own.
  EXPECT_EQ(o.DodajGlavo(u"X", -1, u"a\r\nInjected: 1", -1), KODA_NAPAKAGLAVHTTP);
  EXPECT_EQ(o.NastaviPoverilnice(u"u", u"p", 1), KODA_NAPAKAPOVERILNIC);  // never in clear
}

TEST(TLS, TrustsOnlyTheGivenAuthorityForTheRightHost) {
  const PreskusniCA& ca = PreskusniCA::Vrni();
  PreskusniStreznik s(ca.Potrdilo(), ca.Kljuc());
  s.Odgovori(Odgovor("text/plain", "ok"));
  ROddajnikHTTP o;
  o.datotekaCA.Dodeli(ca.Ca().c_str());
  ASSERT_EQ(Izmenjaj(o, s.Vrata(), {"zaupno"}, u"localhost", true), 0) << plat::GetLastError();
  uint64_t status;
  RNizU vrsta, besedilo;
  EXPECT_EQ(o.PreberiOdgovor(u"text/plain", &status, vrsta, besedilo), 0);
  EXPECT_EQ(std::u16string(besedilo.podatki), u"ok");
  EXPECT_EQ(s.Telesa()[0], "zaupno");

  // The same server under a name its certificate does not carry, and
  // without the test authority: refused before anything is sent.
  ROddajnikHTTP naslov;
  naslov.datotekaCA.Dodeli(ca.Ca().c_str());
  EXPECT_EQ(Izmenjaj(naslov, s.Vrata(), {"x"}, u"127.0.0.1", true), KODA_NAPAKAPOSILJANJAHTTP);
  ROddajnikHTTP sistem;
  EXPECT_EQ(Izmenjaj(sistem, s.Vrata(), {"x"}, u"localhost", true), KODA_NAPAKAPOSILJANJAHTTP);
  // Only the first exchange left a body with the server; both refusals added none.
  EXPECT_EQ(s.Telesa().size(), 1u);
}

}  // namespace
