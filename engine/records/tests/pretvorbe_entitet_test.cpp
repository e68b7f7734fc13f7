#include "engine/records/pretvorbe_entitet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/core/entitete.h"
#include "engine/records/premik_besed.h"
#include "engine/records/razdalja_besed.h"

namespace {

std::string VEntitete(const char* t, int32_t nacin) {
  char izhod[256];
  const int32_t n = PretvoriVEntitete(t, izhod, sizeof izhod, -1, nacin);
  EXPECT_EQ(n, static_cast<int32_t>(std::strlen(izhod)));
  return izhod;
}

std::string IzEntitet(const char* t) {
  char izhod[256];
  PretvoriIzEntitet(t, izhod, sizeof izhod, -1);
  return izhod;
}

std::string UVEntitete(const std::u16string& t) {
  char izhod[256];
  PretvoriUVEntitete(t.c_str(), izhod, sizeof izhod, -1);
  return izhod;
}

std::u16string IzEntitetU(const char* t, int32_t dolzina = -1) {
  char16_t izhod[256];
  const int32_t n = PretvoriIzEntitetU(t, izhod, 256, dolzina);
  return std::u16string(izhod, n);
}

}  // namespace

TEST(PretvorbeEntitet, TheTableKeepsItsRowsAndLengths) {
  EXPECT_STREQ(TabelaZnakovEntitet[6].ime, "ccaron");
  EXPECT_EQ(TabelaZnakovEntitet[6].znak, 0xE8);
  EXPECT_EQ(TabelaZnakovEntitet[73].koda, 0x0141);
  EXPECT_EQ(VrniDolzinoEntitete("ccaron;x", 6), 6);
  EXPECT_EQ(VrniDolzinoEntitete("ccaronx", 6), 0);
  EXPECT_EQ(VrniDolzinoEntitete("ccaron;", 99), 0);
  // Word spans are mapped back through the base entity table, so every
  // name the engine writes must mean the same single unit there.
  for (const T_ZNAKENTITETE& z : TabelaZnakovEntitet) {
    const char16_t* kode = NajdiEntitetoPoImenu(z.ime, std::strlen(z.ime));
    ASSERT_NE(kode, nullptr) << z.ime;
    EXPECT_EQ(kode[0], z.koda) << z.ime;
    EXPECT_EQ(kode[1], 0) << z.ime;
  }
}

TEST(PretvorbeEntitet, EightBitTextToEntitiesByMode) {
  EXPECT_EQ(VEntitete("a&b", 0), "a&amp;b");
  EXPECT_EQ(VEntitete("a&b", 1), "a&b");
  EXPECT_EQ(VEntitete("a&b", 2), "a&b");
  EXPECT_EQ(VEntitete("5%$", 1), "5&percnt;&dollar;");
  EXPECT_EQ(VEntitete("5%$", 2), "5%$");
  EXPECT_EQ(VEntitete("\xE8rka, \x8A" "ola!", 2), "&ccaron;rka, &Scaron;ola!");
  EXPECT_EQ(VEntitete("\xA7", 0), "\xA7");  // no row: copied
  // The length bounds the input; a 0 byte ends it anyway.
  char izhod[32];
  EXPECT_EQ(PretvoriVEntitete("\xE8\xE8", izhod, sizeof izhod, 1, 0), 8);
  EXPECT_STREQ(izhod, "&ccaron;");
}

TEST(PretvorbeEntitet, RoundTrips) {
  const char* osembitno = "\x8Aola \xE8" "e\xF0 \x84" "x\x93 5 \x80 & <a>";
  const std::string entitete = VEntitete(osembitno, 0);
  EXPECT_EQ(IzEntitet(entitete.c_str()), osembitno);

  const std::u16string siroko = u"\u0160ola \u010de\u0111 \u201ex\u201c \u20ac & <a> \u03a9 \U0001F600";
  const std::string e = UVEntitete(siroko);
  EXPECT_EQ(e, "&Scaron;ola &ccaron;e&dstrok; &bdquo;x&ldquo; &euro; &amp; &lt;a&gt; &#x03a9; "
               "&#xd83d;&#xde00;");
  EXPECT_EQ(IzEntitetU(e.c_str()), siroko);
}

TEST(PretvorbeEntitet, EntitiesToWideText) {
  EXPECT_EQ(IzEntitetU("&#65;&#x42;&#X43;"), u"ABC");
  EXPECT_EQ(IzEntitetU("&#x1F600;"), u"\U0001F600");           // a pair, not a cut unit
  EXPECT_EQ(IzEntitetU("&#x110000;&#99999999999;"), u"\uFFFD\uFFFD");
  EXPECT_EQ(IzEntitetU("&#0;"), u"\u00A4");
  EXPECT_EQ(IzEntitetU("&#65"), u"A");                         // digits up to the end
  EXPECT_EQ(IzEntitetU("&x &unknown;"), u"&x &unknown;");
  EXPECT_EQ(IzEntitetU("\xE8"), u"\u010D");                     // read as code page 1250
  EXPECT_EQ(IzEntitetU("&ccaron;x", 7), u"&ccaron");            // a reference cut by the length
}

TEST(PretvorbeEntitet, OutputNeverPassesItsSize) {
  char male[10];
  std::memset(male, 'Z', sizeof male);
  // "&ccaron;" needs 8 bytes and the 0: the second one does not fit.
  EXPECT_EQ(PretvoriVEntitete("\xE8\xE8", male, 9, -1, 0), 8);
  EXPECT_STREQ(male, "&ccaron;");
  EXPECT_EQ(male[9], 'Z');
  EXPECT_EQ(PretvoriUVEntitete(u"ab\u0100", male, 4, -1), 2);
  EXPECT_STREQ(male, "ab");
  char16_t siroko[2];
  EXPECT_EQ(PretvoriIzEntitetU("&#x1F600;", siroko, 2, -1), 0);  // never half a pair
  EXPECT_EQ(siroko[0], 0);
  EXPECT_EQ(PretvoriIzEntitet("abc", nullptr, 0, -1), 0);
  // In place: the 8-bit form is never longer than the entity text.
  char t[] = "&Scaron;ola &amp; x";
  EXPECT_EQ(PretvoriIzEntitet(t, t, sizeof t, -1), 8);
  EXPECT_STREQ(t, "\x8Aola & x");
}

TEST(PremikBesed, WordSpansBecomeUtf16Positions) {
  struct Primer {
    const char* besedilo;
    int32_t nacin;
    std::vector<int32_t> vhod;  // start, length pairs in bytes
    std::vector<int32_t> izhod;  // the same in UTF-16 units
    int32_t enot;
  };
  const Primer primeri[] = {
      {"&scaron;ola in", 1, {0, 11, 12, 2}, {0, 4, 5, 2}, 7},
      // A name with two code units (R and a combining grave).
      {"&Rgrave;x y", 1, {0, 9, 10, 1}, {0, 3, 4, 1}, 5},
      // An astral character as one reference and as two.
      {"&#x1f600; a", 1, {0, 9, 10, 1}, {0, 2, 3, 1}, 4},
      {"&#xd83d;&#xde00; a", 1, {0, 16, 17, 1}, {0, 2, 3, 1}, 4},
      // A span that would split the pair takes the whole character.
      {"&#xd83d;&#xde00; a", 1, {8, 8, 0, 8}, {0, 2, 0, 2}, 4},
      // "&" before a blank, unknown names and a missing ";" are plain bytes.
      {"a & b", 1, {0, 1, 2, 1, 4, 1}, {0, 1, 2, 1, 4, 1}, 5},
      {"&foo; x", 1, {6, 1}, {6, 1}, 7},
      {"x &amp", 1, {2, 4}, {2, 4}, 6},
      // Mode 0 knows only the engine's own table.
      {"&Rgrave; &ccaron;a", 0, {9, 9}, {9, 2}, 11},
      // Words out of order, and past the end of the text.
      {"&amp;a b", 1, {5, 1, 0, 5, 20, 3}, {1, 1, 0, 1, 4, 0}, 4},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.besedilo);
    std::vector<int32_t> zacetki, dolzine;
    for (size_t i = 0; i < p.vhod.size(); i += 2) {
      zacetki.push_back(p.vhod[i]);
      dolzine.push_back(p.vhod[i + 1]);
    }
    const auto n = static_cast<int32_t>(zacetki.size());
    EXPECT_EQ(PretvoriBesedeIzEntitet(p.besedilo, p.nacin, zacetki.data(), dolzine.data(), n),
              p.enot);
    std::vector<int32_t> dobljeno;
    for (int32_t i = 0; i < n; ++i) {
      dobljeno.push_back(zacetki[i]);
      dobljeno.push_back(dolzine[i]);
    }
    EXPECT_EQ(dobljeno, p.izhod);
  }
}

TEST(RazdaljaBesed, WeighsEditsBetweenCharacters) {
  struct Primer {
    const char* a;
    const char* b;
    int32_t nacin;
    int32_t razdalja;
  };
  const Primer primeri[] = {
      {"beseda", "BESEDA", 0, 0},
      {"beseda", "besede", 0, 9},
      {"beseda", "besedami", 0, 20},          // two insertions, at 10 each
      {"beseda", "besedam", 0, 10},
      {"besedami", "beseda", 0, 18},          // two deletions, at 9 each
      {"beseda", "bes", 0, 100},              // more than two characters apart
      {"&ccaron;rka", "crka", 0, 1 + 1},      // caron against the bare letter (+1 under 5)
      {"&ccaron;rka", "crka", 1, 9 + 1},
      {"&ccaron;", "c", 0, 1 + 5},            // letters weigh even alone
      {"a", "A", 0, 0},
      {"ab", "ac", 0, 9 + 5},                 // short words weigh more
      {"abc", "abd", 0, 9 + 3},
      {",", ".", 0, 100},                    // one sign: exact comparison only
      {",", ",", 0, 0},
  };
  for (const Primer& p : primeri) {
    EXPECT_EQ(RazdaljaBesed(p.a, p.b, p.nacin, -1, -1), p.razdalja) << p.a << " / " << p.b;
  }
  // Lengths cut the words.
  EXPECT_EQ(RazdaljaBesed("besedax", "besedilo", 0, 6, 6), 9);
}
