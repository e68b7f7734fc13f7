/*
 * Runs three digest classes, and the stream wrapper that feeds them, against known results. Two
 * helpers do the common work: one resets, feeds and finishes an object, the other turns its digest
 * into hex text for comparison. The tests check published values, the same input fed whole and in
 * pieces, a CRC carried on from an earlier result, a digest sent through a stream, and bytes
 * digested while they are written or read.
 */
#include "base/io/odtisnik.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/io/odtisnik_toka.h"
#include "base/io/tests/preskusni_tok.h"

namespace {

// Bytes keep the order in which VrniOdtis gives them, high nibble first, so a byte 0x2c becomes
// "2c".
std::string Hex(ROdtisnik& o) {
  static const char kZnaki[] = "0123456789abcdef";
  std::string s;
  for (uint64_t i = 0; i < o.VrniVelikost(); ++i) {
    s += kZnaki[o.VrniOdtis()[i] >> 4];
    s += kZnaki[o.VrniOdtis()[i] & 15];
  }
  return s;
}

// The reset lets one object serve input after input, as the vector loop does. The digest is read
// only after Zakljuci.
std::string Odtis(ROdtisnik& o, const std::string& podatki) {
  o.Ponastavi();
  o.Dodaj(podatki.data(), podatki.size());
  o.Zakljuci();
  return Hex(o);
}

struct Vektor {
  std::string podatki;
  const char* md5;
  const char* sha1;
};

// RFC 1321 appendix A.5 and the FIPS 180 examples (plus the empty input).
const Vektor kVektorji[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"a", "0cc175b9c0f1b6a831c399e269772661", "86f7e437faa5a7fce15d1ddcb9eaeaea377667b8"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b",
     "32d10c7b8cf96570ca04ce37f2a19d84240d3a89"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f",
     "761c457bf73b14d27e9e9265c46f4b4dda11f940"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a", "50abf5706a150990a08b2c5ea40fa0e585554732"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21", "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
};

TEST(Odtisnik, BlockDigestsReproduceThePublishedVectors) {
  RMD5 md5;
  RSHA1 sha1;
  for (const Vektor& v : kVektorji) {
    SCOPED_TRACE(v.podatki.substr(0, 20));
    EXPECT_EQ(Odtis(md5, v.podatki), v.md5);
    EXPECT_EQ(Odtis(sha1, v.podatki), v.sha1);
  }
}

TEST(Odtisnik, PiecesAndPaddingBoundariesAgreeWithOneFeed) {
  std::string vir(200, 0);
  // 31 is odd, so the 200 values are all different modulo 256 and a lost or misplaced piece
  // changes the input.
  for (size_t i = 0; i < vir.size(); ++i) vir[i] = static_cast<char>(i * 31 + 7);
  std::unique_ptr<ROdtisnik> odtisniki[] = {std::make_unique<RMD5>(), std::make_unique<RSHA1>(),
                                            std::make_unique<RCRC32>()};
  for (auto& o : odtisniki) {
    // MD5 and SHA-1 append one marker byte and an 8-byte length, then fill 64-byte blocks. 55 + 9
    // = 64 still fits one block while 56 needs a second; 119 and 120 are the same edge one block
    // later.
    for (size_t n : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 200u}) {
      const std::string cel = Odtis(*o, vir.substr(0, n));
      o->Ponastavi();
      // 13 does not divide 64, so the fifth piece (bytes 52 to 64) crosses a block boundary.
      for (size_t i = 0; i < n; i += 13) o->Dodaj(vir.data() + i, std::min<size_t>(13, n - i));
      o->Zakljuci();
      EXPECT_EQ(Hex(*o), cel) << n;
    }
  }
  // The boundary lengths against known SHA-1 digests of 'a' runs.
  RSHA1 sha1;
  EXPECT_EQ(Odtis(sha1, std::string(55, 'a')), "c1c8bbdc22796e28c0e15163d20899b65621d65a");
  EXPECT_EQ(Odtis(sha1, std::string(56, 'a')), "c2db330f6083854c99d4b5bfb6e8f29f201be699");
  EXPECT_EQ(Odtis(sha1, std::string(64, 'a')), "0098ba824b5c16427bd7a1122a5a442a25ec644d");
}

TEST(RCRC32, CheckValueAndContinuation) {
  RCRC32 crc;
  crc.Zakljuci();
  EXPECT_EQ(crc.vrednost, 0u);
  EXPECT_EQ(Odtis(crc, "123456789"), "2639f4cb");  // 0xCBF43926, little-endian
  EXPECT_EQ(crc.vrednost, 0xCBF43926u);

  RCRC32 prvi;
  prvi.Dodaj("12345", 5);
  prvi.Zakljuci();
  // The finished CRC of "12345" seeds the new object, so adding "6789" must give the CRC of all
  // nine digits.
  RCRC32 nadaljevanje(prvi.vrednost);
  nadaljevanje.Dodaj("6789", 4);
  nadaljevanje.Zakljuci();
  EXPECT_EQ(nadaljevanje.vrednost, 0xCBF43926u);
  nadaljevanje.Zakljuci();  // twice: the running register again
  nadaljevanje.Zakljuci();
  EXPECT_EQ(nadaljevanje.vrednost, 0xCBF43926u);
}

TEST(Odtisnik, WrittenDigestReadsBackIntoAFreshObject) {
  RSHA1 a, b;
  Odtis(a, "abc");
  RPreskusniTok tok;
  EXPECT_EQ(a.ZapisiVTok(&tok), 0);
  EXPECT_EQ(tok.zapisi.size(), 1u);
  tok.vir = tok.zapisano;
  // With 3 bytes a call the 20-byte digest needs seven reads, so PreberiIzToka has to go on after
  // a short read.
  tok.najvecNaKlic = 3;
  EXPECT_EQ(b.PreberiIzToka(&tok), 0);
  EXPECT_EQ(Hex(b), Hex(a));

  RPreskusniTok pokvarjen;
  // A stream already in an error state gets no write, and its code is passed back.
  pokvarjen.stanje = KODA_NAPAKAPISANJA;
  EXPECT_EQ(a.ZapisiVTok(&pokvarjen), KODA_NAPAKAPISANJA);
  EXPECT_TRUE(pokvarjen.zapisi.empty());
  // Two bytes cannot fill a 4-byte CRC.
  RPreskusniTok kratek("12");
  RCRC32 c;
  EXPECT_EQ(c.PreberiIzToka(&kratek), KODA_KONECPODATKOV);
}

// A source that hands its last bytes over together with the end of data.
class RZadnjiZKoncem : public RPreskusniTok {
 public:
  using RPreskusniTok::RPreskusniTok;
  uint64_t Preberi(void* m, uint64_t n) override {
    const uint64_t k = RPreskusniTok::Preberi(m, n);
    // For "abc" and a request of 8 the state changes in the same call that returns 3, so a reader
    // must use the count before it acts on the state.
    if (prebrano == vir.size()) stanje = KODA_KONECPODATKOV;
    return k;
  }
};

TEST(ROdtisnikToka, DigestsExactlyTheBytesThatPassed) {
  RPreskusniTok cilj;
  RMD5 md5;
  ROdtisnikToka tok(&md5, &cilj);
  tok.Zapisi("mess", 4);
  tok.Zapisi("age digest", 10);
  // Detaching also finishes the digest: Hex reads it next with no call to Zakljuci.
  EXPECT_EQ(tok.OdklopiTok(), &cilj);
  EXPECT_EQ(Hex(md5), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(cilj.zapisano, "message digest");

  RZadnjiZKoncem izvor("abc");
  RSHA1 sha1;
  ROdtisnikToka bralni(&sha1);
  bralni.NastaviTok(&izvor);
  char b[8];
  EXPECT_EQ(bralni.Preberi(b, 8), 3u);
  EXPECT_EQ(bralni.stanje, KODA_KONECPODATKOV);
  // Closing finishes the digest too, and the end-of-data state left by the read does not make it
  // fail.
  EXPECT_EQ(bralni.Zapri(), 0);
  EXPECT_EQ(Hex(sha1), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
