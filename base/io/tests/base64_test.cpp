/*
 * Checks Base64 encoding and decoding, first through the coder object on memory, a string and a
 * stream, then through the stream wrapper that codes what passes through it. The two local helpers
 * make one buffer call each and cut the result to the returned count. Coder objects keep an
 * unfinished group between calls, so a test that needs a clean start makes a new object, and the
 * order of calls on a shared one is part of what is checked.
 */
#include "base/io/base64.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/niz.h"
#include "base/io/tests/preskusni_tok.h"

namespace {

struct Vektor {
  const char* podatki;
  const char* besedilo;
};

// RFC 4648, section 10, and the letters of its own example.
constexpr Vektor kVektorji[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"Man", "TWFu"},
    {"Ma", "TWE="},   {"M", "TQ=="},
};

std::string Kodiraj(const std::string& podatki) {
  RBase64 b;
  // Room for the full groups plus nine bytes, enough for one padded group and the closing zero.
  // For 20 bytes this is 6 * 4 + 9 = 33, of which 28 characters and the zero are needed.
  std::string izhod(podatki.size() / 3 * 4 + 9, '?');
  const uint64_t n = b.Kodiraj(podatki.data(), podatki.size(), izhod.data(), true);
  EXPECT_EQ(izhod[n], 0);
  return izhod.substr(0, n);
}

// Takes the decoder from the caller so that values waiting in it carry over to the next call. The
// decoder gets no buffer size, so a text used here must not decode to more than 64 bytes.
std::string Dekodiraj(RBase64& b, const char* besedilo, bool* konec) {
  std::string izhod(64, '?');
  return izhod.substr(0, b.Dekodiraj(besedilo, izhod.data(), konec));
}

TEST(RBase64, EncodesAndDecodesThePublishedVectors) {
  for (const Vektor& v : kVektorji) {
    SCOPED_TRACE(v.podatki);
    EXPECT_EQ(Kodiraj(v.podatki), v.besedilo);
    RNizA niz;
    RBase64 b;
    EXPECT_EQ(b.KodirajVNiz(v.podatki, strlen(v.podatki), &niz, true), strlen(v.besedilo));
    EXPECT_STREQ(niz.podatki, v.besedilo);
    RPreskusniTok tok;
    EXPECT_EQ(b.KodirajVTok(v.podatki, strlen(v.podatki), &tok, true), strlen(v.besedilo));
    EXPECT_EQ(tok.zapisano, v.besedilo);

    RBase64 d;
    // Starts as true so that a vector without padding, the empty one included, has to clear it.
    bool konec = true;
    EXPECT_EQ(Dekodiraj(d, v.besedilo, &konec), v.podatki);
    EXPECT_EQ(konec, strchr(v.besedilo, '=') != nullptr);
    RPreskusniTok izhod;
    RBase64 d2;
    d2.DekodirajVTok(v.besedilo, &izhod, &konec);
    EXPECT_EQ(izhod.zapisano, v.podatki);
  }
}

TEST(RBase64, WithoutTheFinalFlagShortGroupsWait) {
  RBase64 b;
  char izhod[16];
  EXPECT_EQ(b.Kodiraj("Ma", 2, izhod, false), 0u);
  EXPECT_STREQ(izhod, "");
  EXPECT_EQ(b.dolzinaSkupine, 2u);
  // Byte by byte gives the same text as all at once.
  std::string po;
  const std::string vir = "any carnal pleasure.";
  RBase64 c;
  for (char z : vir) {
    c.Kodiraj(&z, 1, izhod, false);
    po += izhod;
  }
  // With no new input the final flag turns what is left into a padded group: 20 bytes are six
  // groups and two bytes, which end as "ZS4=".
  c.Kodiraj(nullptr, 0, izhod, true);
  po += izhod;
  EXPECT_EQ(po, Kodiraj(vir));
  EXPECT_EQ(po, "YW55IGNhcm5hbCBwbGVhc3VyZS4=");
}

TEST(RBase64, DecodingSkipsForeignBytesAndStopsAfterAPaddedGroup) {
  RBase64 b;
  bool konec = false;
  EXPECT_EQ(Dekodiraj(b, "Zm9v\r\nYm F\tyX y\x80", &konec), "foobar");
  EXPECT_FALSE(konec);
  EXPECT_EQ(b.steviloVrednosti, 2u);  // "Xy" waits for the next call
  RBase64 naenkrat;
  // The waiting "Xy" and the new "Zg" form one group, so the result must equal "XyZg" decoded in
  // one call by a new object.
  EXPECT_EQ(Dekodiraj(b, "Zg", &konec), Dekodiraj(naenkrat, "XyZg", &konec));

  RBase64 c;
  EXPECT_EQ(Dekodiraj(c, "TWE=TWFu", &konec), "Ma");
  EXPECT_TRUE(konec);
  EXPECT_EQ(Dekodiraj(c, "TWFu", &konec), "Man");
  EXPECT_FALSE(konec);
}

TEST(RBase64, WritingToAFailedStreamStops) {
  RPreskusniTok tok;
  tok.pisanjeNapakaPri = 5;
  RBase64 b;
  // The result counts the encoded characters, 8 here, and not the 5 that reached the stream, so
  // the failure has to be read from the stream.
  EXPECT_EQ(b.KodirajVTok("foobar", 6, &tok, true), 8u);
  EXPECT_EQ(tok.zapisano, "Zm9vY");
  EXPECT_EQ(tok.zapisi.size(), 6u);  // the failed write is the last one
  tok.zapisi.clear();
  EXPECT_EQ(b.KodirajVTok("Ma", 2, &tok, true), 4u);  // still failed: nothing more
  EXPECT_TRUE(tok.zapisi.empty());
}

TEST(RBase64Tok, BreaksLinesAfterTheGivenGroups) {
  const std::string vir(57 * 3 + 2, 'x');  // 57 groups and two bytes
  RPreskusniTok cilj;
  RBase64Tok tok(19, &cilj);
  EXPECT_EQ(tok.Zapisi(vir.data(), 100), 100u);
  // The first call ends inside a group, after 33 groups and one byte, so this one has to complete
  // that group first.
  EXPECT_EQ(tok.Zapisi(vir.data() + 100, vir.size() - 100), vir.size() - 100);
  EXPECT_EQ(tok.OdklopiTok(), &cilj);
  EXPECT_EQ(tok.stanje, 0);
  const std::string& t = cilj.zapisano;
  ASSERT_EQ(t.size(), 3 * 76 + 2 + 4u);
  EXPECT_EQ(t[76], '\n');
  EXPECT_EQ(t[153], '\n');
  EXPECT_EQ(t.find('\n', 154), std::string::npos);  // last line: 19 groups and the final one
  EXPECT_EQ(t.substr(t.size() - 4), "eHg=");

  RBase64 d;
  bool konec;
  std::string z(vir.size(), 0);
  EXPECT_EQ(d.Dekodiraj(t.c_str(), z.data(), &konec), vir.size());
  EXPECT_EQ(z, vir);
}

TEST(RBase64Tok, ReadsDecodedBytesUpToThePaddedGroupOrTheEnd) {
  RPreskusniTok izvor("Zm9v\nYmFy\nTWE=TWFu");
  izvor.najvecNaKlic = 1;
  RBase64Tok tok(19, &izvor);
  char b[16];
  EXPECT_EQ(tok.Preberi(b, 4), 4u);
  EXPECT_EQ(std::string(b, 4), "foob");
  EXPECT_EQ(tok.Preberi(b, 16), 4u);  // "ar" and the padded "Ma", then it stops
  EXPECT_EQ(std::string(b, 4), "arMa");
  EXPECT_EQ(tok.stanje, 0);
  EXPECT_EQ(tok.Preberi(b, 16), 3u);
  EXPECT_EQ(std::string(b, 3), "Man");
  EXPECT_EQ(tok.stanje, KODA_KONECPODATKOV);
}

TEST(RBase64Tok, AFailingTargetShowsInTheStatus) {
  RPreskusniTok cilj;
  cilj.pisanjeNapakaPri = 4;
  RBase64Tok tok(1, &cilj);
  // All six bytes count as taken although only the first group left; the failure shows in stanje
  // alone.
  EXPECT_EQ(tok.Zapisi("foobar", 6), 6u);
  EXPECT_EQ(tok.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(cilj.zapisano, "Zm9v");
  EXPECT_EQ(tok.dolzinaSkupine, 3u);  // the group that did not leave still waits
  EXPECT_EQ(tok.Zapri(), KODA_NAPAKAPISANJA);  // its final write fails too
  EXPECT_EQ(cilj.zaprt, 1);                    // and the stream is closed all the same
}

}  // namespace
