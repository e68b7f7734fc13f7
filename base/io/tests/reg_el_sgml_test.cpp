/*
 * Checks matching over text in which a character may stand as itself or as an SGML reference such
 * as "&ccaron;". The first tests call the decoding functions directly, forwards, backwards and
 * within a set of characters; the others run pattern elements built on such text. Positions count
 * chars of the source text, so a reference of eight chars moves the end by eight though it is one
 * character. Elements are reused from one attempt to the next, and their end, index and choice
 * describe the latest attempt, so they must be read before the next one.
 */
#include "base/io/reg_el_sgml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Izid {
  bool ujemanje;
  uint64_t konec;
};

// Runs one attempt from offset p up to the terminating zero. The element comes by reference so
// that a test can still ask it for `indeks`, `izbrana` or `Konec()` afterwards.
Izid Poskusi(RRegElementP<char>& e, const char* t, uint32_t zastavice = 0, uint64_t p = 0) {
  // The attempt has to come before `Konec()`, which reports where it ended.
  const bool u = e.Razcleni(t, p, std::strlen(t), zastavice);
  return {u, e.Konec()};
}

// Returns the decoded character as a string. The string is built up to the first zero in z, so the
// decoder has to terminate what it writes.
std::u16string Znak(const char* t, uint64_t* konec) {
  char16_t z[4];
  DekodirajZnakSGML(t, 0, std::strlen(t), konec, z);
  return std::u16string(z);
}

TEST(SgmlZnak, DecodesReferencesAndFallsBackToAmpersand) {
  struct Primer {
    const char* besedilo;
    std::u16string znak;
    // Offset just past what was decoded: 8 for "&ccaron;x", where "x" stays unread. When a
    // reference is not accepted only the "&" is taken, hence 1.
    uint64_t konec;
  } primeri[] = {
      {"&ccaron;x", u"\u010D", 8},
      {"&#65;", u"A", 5},
      {"&#x41;", u"A", 6},
      {"&#X41;", u"A", 6},
      {"&#x1F600;", u"\uF600", 9},  // taken to 16 bits
      {"&amp x", u"&", 1},          // white space before the ";"
      {"&neznano;", u"&", 1},       // unknown name
      {"&a&b;", u"&", 1},           // another "&" first
      {"&ccaron", u"&", 1},         // the text ends first
      {"&#0;", u"&", 1},            // code 0 is no character
      {"&;", u"&", 1},
      {"a", u"a", 1},
  };
  for (const Primer& p : primeri) {
    uint64_t konec = 0;
    EXPECT_EQ(Znak(p.besedilo, &konec), p.znak) << p.besedilo;
    EXPECT_EQ(konec, p.konec) << p.besedilo;
  }
  // The limit bounds the scan for the ";".
  char16_t z[4];
  uint64_t konec;
  // The ";" is at offset 7, just outside the limit, so the reference counts as unfinished and only
  // "&" is consumed.
  DekodirajZnakSGML("&ccaron;", 0, 7, &konec, z);
  EXPECT_EQ(konec, 1u);
  // A high byte widens as a signed byte.
  DekodirajZnakSGML("\xE8", 0, 1, &konec, z);
  // 0xE8 as a signed byte is -24, which in 16 bits is 0xFFE8.
  EXPECT_EQ(z[0], 0xFFE8);
}

TEST(SgmlZnak, DecodesThePreviousCharacter) {
  char16_t z[4];
  uint64_t zacetek;
  const char* t = "x&ccaron;";
  // The position given is the one just after the character sought: 9 is past the ";", and the
  // reference found begins at 1, after the "x".
  DekodirajPrejsnjiZnakSGML(t, 9, &zacetek, z);
  EXPECT_EQ(z[0], 0x010D);
  EXPECT_EQ(zacetek, 1u);
  DekodirajPrejsnjiZnakSGML("a b;", 4, &zacetek, z);  // white space ends the scan
  EXPECT_EQ(z[0], u';');
  EXPECT_EQ(zacetek, 3u);
  DekodirajPrejsnjiZnakSGML("&nix;", 5, &zacetek, z);  // unknown name
  EXPECT_EQ(z[0], u';');
  DekodirajPrejsnjiZnakSGML("&#65;", 5, &zacetek, z);
  EXPECT_EQ(z[0], u'A');
  EXPECT_EQ(zacetek, 0u);
}

TEST(SgmlZnak, SetMembersKeepTheirCombiningMarks) {
  // Four units: "a", "e", the combining acute and "b". The accented letter is thus one member at
  // offset 1, and "b" is at offset 3.
  const std::u16string m = u"ae\u0301b";
  const char16_t e[] = {u'e', 0};
  const char16_t eAkut[] = {u'e', 0x0301, 0};
  const char16_t b[] = {u'B', 0};
  EXPECT_EQ(NajdiZnakVMnozici(m.data(), e, m.size()), nullptr);  // "e" is only part of a member
  EXPECT_EQ(NajdiZnakVMnozici(m.data(), eAkut, m.size()), m.data() + 1);
  EXPECT_EQ(NajdiZnakVMnozici(m.data(), b, m.size()), nullptr);
  EXPECT_EQ(NajdiZnakVMnoziciBrezVelikosti(m.data(), b, m.size(), 0), m.data() + 3);
}

TEST(RegElSgml, CharacterAndAnyCharacter) {
  RRegElZnakSGML c("&ccaron;", 8);
  RRegElPoljubenZnakSGML poljuben;
  EXPECT_TRUE(Poskusi(c, "&ccaron;x").ujemanje);
  EXPECT_EQ(c.Konec(), 8u);
  EXPECT_EQ(Poskusi(poljuben, "&ccaron;x").konec, 8u);
  EXPECT_EQ(Poskusi(poljuben, "&nix;").konec, 5u);  // the name is not looked up
  EXPECT_EQ(Poskusi(poljuben, "& x").konec, 1u);
  // The capital reference names another character, so it matches only when case is ignored.
  EXPECT_FALSE(Poskusi(c, "&Ccaron;").ujemanje);
  EXPECT_TRUE(Poskusi(c, "&Ccaron;", REGEL_BREZVELIKOSTI).ujemanje);
  EXPECT_TRUE(Poskusi(c, "\xC4\x8D").ujemanje == false);  // raw UTF-8 is not the letter
  RRegElZnakSGML ne("a", 1, true);
  EXPECT_TRUE(Poskusi(ne, "b").ujemanje);
  EXPECT_FALSE(Poskusi(ne, "a").ujemanje);
  EXPECT_FALSE(Poskusi(ne, "").ujemanje);  // a negated element never matches the end
  // A reference and its plain character match alike.
  RRegElZnakSGML a("A", 1);
  EXPECT_TRUE(Poskusi(a, "&#65;").ujemanje);
  EXPECT_EQ(a.Konec(), 5u);
}

TEST(RegElSgml, SetReportsTheMemberIndex) {
  // Three members, the last two written as references. The index counts characters, not chars:
  // "&#xff10;" begins at offset 9 but has index 2.
  RRegElMaskaSGML nic("0&#x24ea;&#xff10;");
  struct {
    const char* t;
    int64_t indeks;
  } primeri[] = {{"0", 0}, {"&#x24ea;", 1}, {"&#xff10;", 2}, {"1", -1}};
  for (const auto& p : primeri) {
    EXPECT_EQ(Poskusi(nic, p.t).ujemanje, p.indeks >= 0) << p.t;
    // The last row follows a match with index 2, so it also shows that a failed attempt sets the
    // index back to -1.
    EXPECT_EQ(nic.indeks, p.indeks) << p.t;
  }
  RRegElMaskaSGML prazna(nullptr);
  EXPECT_FALSE(Poskusi(prazna, "a").ujemanje);
  RRegElMaskaSGML ne("ab", RNizU::VSE, true);
  EXPECT_TRUE(Poskusi(ne, "c").ujemanje);
  // A negated set matches a character that is no member, so there is no index to report and -1
  // does not mean failure here.
  EXPECT_EQ(ne.indeks, -1);
}

TEST(RegElSgml, LiteralsAndAlternationsOfLiterals) {
  RRegElNizSGML mailto("mailto");
  EXPECT_TRUE(Poskusi(mailto, "mailto:").ujemanje);
  EXPECT_EQ(mailto.Konec(), 6u);
  EXPECT_FALSE(Poskusi(mailto, "MAILTO").ujemanje);
  EXPECT_TRUE(Poskusi(mailto, "MAILTO", REGEL_BREZVELIKOSTI).ujemanje);
  EXPECT_FALSE(Poskusi(mailto, "mail").ujemanje);
  RRegElNizSGML z("&#x17e;e");  // a literal with a reference matches the plain reference form
  EXPECT_TRUE(Poskusi(z, "&zcaron;e").ujemanje);
  EXPECT_EQ(z.Konec(), 9u);
  RRegElNizSGML prazen("");
  EXPECT_TRUE(Poskusi(prazen, "x").ujemanje);
  EXPECT_EQ(prazen.Konec(), 0u);

  RRegElVejitevNizovSGML sheme("https", "http", nullptr);
  // "https" fails on the ":", so the second literal is chosen and the end is 4. For "https:" below
  // both literals fit, and the one listed first is expected.
  EXPECT_TRUE(Poskusi(sheme, "http:").ujemanje);
  EXPECT_EQ(sheme.izbrana, 1);
  EXPECT_EQ(sheme.Konec(), 4u);
  EXPECT_TRUE(Poskusi(sheme, "https:").ujemanje);
  EXPECT_EQ(sheme.izbrana, 0);
  EXPECT_FALSE(Poskusi(sheme, "ftp").ujemanje);

  const char seznam[] = "H\0He\0Li\0\0Be";  // the empty text ends the list
  // The size comes from sizeof because the list has zeros inside; strlen would stop after "H".
  // "Be" lies behind the empty text and is not counted.
  RRegElVejitevNizovSGML simboli(seznam, sizeof seznam);
  EXPECT_EQ(simboli.elementi.stevilo, 3u);
  EXPECT_TRUE(Poskusi(simboli, "Li").ujemanje);
  EXPECT_EQ(simboli.izbrana, 2);
  RRegElementP<char>* naKopici = new RRegElVejitevNizovSGML("a", "b", nullptr);
  naKopici->Sprosti();  // frees the literals once (the sanitizers check it)
}

TEST(RegElSgml, ClassesOfOneCharacter) {
  RRegElPresledekSGML presledek;
  EXPECT_TRUE(Poskusi(presledek, "&nbsp;").ujemanje);
  EXPECT_EQ(presledek.Konec(), 6u);
  EXPECT_FALSE(Poskusi(presledek, "\n").ujemanje);
  EXPECT_TRUE(Poskusi(presledek, "\n", REGEL_PRELOMJEPRESLEDEK).ujemanje);
  RRegElLociloSGML locilo;
  EXPECT_TRUE(Poskusi(locilo, "&raquo;").ujemanje);
  EXPECT_FALSE(Poskusi(locilo, "a").ujemanje);
  RRegElPresledekAliLociloSGML oboje;
  EXPECT_TRUE(Poskusi(oboje, ",").ujemanje);
  EXPECT_TRUE(Poskusi(oboje, " ").ujemanje);
  EXPECT_FALSE(Poskusi(oboje, "\f").ujemanje);
  RRegElCrkaAliStevkaSGML crka;
  EXPECT_TRUE(Poskusi(crka, "&scaron;").ujemanje);
  EXPECT_FALSE(Poskusi(crka, "-").ujemanje);

  RRegElURLUporabnikZnakSGML uporabnik;
  RRegElURLGesloZnakSGML geslo;
  RRegElURLPotZnakSGML pot;
  RRegElIPv6IDObmocjaZnakSGML obmocje;
  struct {
    const char* t;
    // Expected answers of `uporabnik`, `geslo`, `pot` and `obmocje`, in that order. A ":" is
    // refused only in the first.
    bool u, g, p, o;
  } primeri[] = {
      {":", false, true, true, true}, {"@", false, false, true, false}, {"/", false, false, true, false},
      {"?", false, false, true, false}, {"#", false, false, true, false}, {"~", true, true, true, false},
      {"&scaron;", true, true, true, true}, {"_", true, true, true, true}, {" ", false, false, false, false},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Poskusi(uporabnik, p.t).ujemanje, p.u) << p.t;
    EXPECT_EQ(Poskusi(geslo, p.t).ujemanje, p.g) << p.t;
    EXPECT_EQ(Poskusi(pot, p.t).ujemanje, p.p) << p.t;
    EXPECT_EQ(Poskusi(obmocje, p.t).ujemanje, p.o) << p.t;
  }

  RRegElDNSNaslovZnakSGML ascii(false), razsirjen(true);
  EXPECT_TRUE(Poskusi(ascii, "-").ujemanje);
  // A match alone does not tell a hyphen from a letter; this field does, 0 for "-" and 1 for the
  // letter below.
  EXPECT_EQ(ascii.crkaAliStevka, 0);
  EXPECT_FALSE(Poskusi(ascii, "&scaron;").ujemanje);
  EXPECT_TRUE(Poskusi(razsirjen, "&scaron;").ujemanje);
  EXPECT_EQ(razsirjen.crkaAliStevka, 1);
}

// Spaces separate the runs here. In t the space is at 2, "&scaron;" takes 3 to 10, "c" is at 11
// and the text ends at 12. So runs start at 0 and 3 and end at 2 and 12.
TEST(RegElSgml, RunBoundaries) {
  RRegElZacetekZaporedjaSGML zacetek(ZAPOREDJE_PRESLEDKI);
  RRegElKonecZaporedjaSGML konec(ZAPOREDJE_PRESLEDKI);
  const char* t = "ab &scaron;c";
  EXPECT_TRUE(Poskusi(zacetek, t, 0, 0).ujemanje);
  EXPECT_FALSE(Poskusi(zacetek, t, 0, 1).ujemanje);
  EXPECT_TRUE(Poskusi(zacetek, t, 0, 3).ujemanje);
  // The end equals the starting offset: a boundary consumes nothing.
  EXPECT_EQ(zacetek.Konec(), 3u);
  EXPECT_TRUE(Poskusi(konec, t, 0, 2).ujemanje);
  EXPECT_FALSE(Poskusi(konec, t, 0, 11).ujemanje);  // between "&scaron;" and "c"
  EXPECT_TRUE(Poskusi(konec, t, 0, 12).ujemanje);   // the end of the text
  RRegElZacetekZaporedjaSGML brez(0);                // an empty class: every character is outside
  EXPECT_TRUE(Poskusi(brez, "a", 0, 0).ujemanje);
}

}  // namespace
