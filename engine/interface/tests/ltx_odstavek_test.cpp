#include "engine/interface/ltx_odstavek.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

uint64_t Konec(const std::u16string& besedilo, int32_t nacin, uint64_t od = 0, const T_LTXRAZPON* razponi = nullptr,
               uint64_t steviloRazponov = 0) {
  T_LTXODSTAVEK o;
  o.besedilo = besedilo.c_str();
  o.konec = besedilo.size();
  o.razponi = razponi;
  o.steviloRazponov = steviloRazponov;
  return o.NajdiKonecKosa(od, nacin);
}

std::u16string Ponovi(const std::u16string& kos, size_t n) {
  std::u16string s;
  for (size_t i = 0; i < n; ++i) s += kos;
  return s;
}

TEST(NajdiKonecKosa, LineFeedsEndParagraphsByMode) {
  const std::u16string ena = u"Prvi stavek.\nDrugi stavek.";
  EXPECT_EQ(Konec(ena, KONEC_OB_VRSTICI), 13u);  // ends with the line feed
  EXPECT_EQ(Konec(ena, KONEC_OB_PRAZNI), ena.size());
  EXPECT_EQ(Konec(ena, KONEC_NIKOLI), ena.size());
  const std::u16string prazna = u"Prvi stavek.\n \r\n  Drugi.";
  EXPECT_EQ(Konec(prazna, KONEC_OB_PRAZNI), 18u);  // after both line feeds and the blanks
  EXPECT_EQ(Konec(prazna, KONEC_OB_VRSTICI), 18u);  // white space after the line feed goes with it
  EXPECT_EQ(Konec(u"a\0b", KONEC_NIKOLI), 1u);
}

TEST(NajdiKonecKosa, LimitsCutBackToABlankOrASentenceEndOrHard) {
  // 12,000 characters of words and blanks: cut after the first blank behind
  // the last complete word before the 1,000th word.
  const std::u16string besede = Ponovi(u"abcdefghijk ", 1000);
  EXPECT_EQ(Konec(besede, KONEC_OB_VRSTICI), 12u * 416);  // 5,000 characters reached first
  const std::u16string kratke = Ponovi(u"a ", 3000);
  EXPECT_EQ(Konec(kratke, KONEC_OB_VRSTICI), 2u * 1000);  // after the blank that counted the 1,000th word
  const std::u16string brez = std::u16string(12000, u'x');
  EXPECT_EQ(Konec(brez, KONEC_OB_VRSTICI), 5000u);
  EXPECT_EQ(Konec(brez, KONEC_OB_VRSTICI, 10000), 12000u);
  // 50 sentence ends: the cut falls right after the first full stop of the
  // 50th run.
  const std::u16string stavki = Ponovi(u"Da. ", 49) + u"Ne... Se.";
  EXPECT_EQ(Konec(stavki, KONEC_OB_VRSTICI), 49u * 4 + 3);
}

TEST(NajdiKonecKosa, NeverEndsWhereItBegins) {
  // Mode 1: a chunk that begins with its only line feed and reaches the
  // limit before the next one must not end at its start.
  const std::u16string s = u"\n" + std::u16string(6000, u'x');
  const uint64_t k = Konec(s, KONEC_OB_PRAZNI);
  EXPECT_GT(k, 0u);
  EXPECT_EQ(k, 5000u);
}

TEST(NajdiKonecKosa, SpansAndControlStretchesAreNeverCut) {
  std::u16string s = std::u16string(4990, u'x') + u"\u0012" + std::u16string(30, u' ') + u"\u0013 abc def";
  EXPECT_EQ(Konec(s, KONEC_OB_VRSTICI), 4990u + 32);  // the stretch counts and holds no blank
  std::u16string t = std::u16string(4995, u'x') + u" " + std::u16string(20, u'y') + u" z";
  T_LTXRAZPON razpon{4990, 5010, "URL"};
  EXPECT_EQ(Konec(t, KONEC_OB_VRSTICI, 0, &razpon, 1), 5010u);  // the blank inside the span is no cut
}

TEST(PretvoriKos, WritesEntitiesAndMovesCutsByTheirGrowth) {
  RNizA izhod;
  RDinTabela<T_DoLoCeNiRaZrEz> razrezi;
  const std::u16string s = u"\u010D <\"$%&> abc";
  T_LTXRAZPON razpon{9, 12, "IME_KI_JE_PREDOLGO_2"};
  ASSERT_EQ(PretvoriKos(izhod, razrezi, s.c_str(), 0, s.size(), &razpon, 1),
            static_cast<int64_t>(std::strlen("&ccaron; <&quot;&dollar;&percnt;&amp;> abc")));
  EXPECT_STREQ(izhod.Besedilo(), "&ccaron; <&quot;&dollar;&percnt;&amp;> abc");
  ASSERT_EQ(razrezi.stevilo, 2u);
  EXPECT_EQ(razrezi[0].odmik, 9 + 7 + 5 + 7 + 7 + 4);  // the growth of every entity before it
  EXPECT_EQ(razrezi[0].dolzina, 3);
  EXPECT_STREQ(razrezi[0].ime, "IME_KI_JE_PREDOLGO_");
  EXPECT_EQ(razrezi[1].dolzina, 0);  // the closing record

  // A span that began before the chunk keeps its negative offset; growth
  // inside the chunk lengthens it.
  T_LTXRAZPON prej{0, 5, "X"};
  const std::u16string t = u"ab\u010Dde";
  ASSERT_GT(PretvoriKos(izhod, razrezi, t.c_str(), 1, 5, &prej, 1), 0);
  EXPECT_STREQ(izhod.Besedilo(), "b&ccaron;de");
  EXPECT_EQ(razrezi[0].odmik, -1);
  EXPECT_EQ(razrezi[0].dolzina, 5 + 7);

  // Astral characters become two numeric references; spans outside the
  // chunk are left out.
  T_LTXRAZPON zunaj{20, 30, "Y"};
  const std::u16string u = u"\U0001F600";
  ASSERT_GT(PretvoriKos(izhod, razrezi, u.c_str(), 0, 2, &zunaj, 1), 0);
  EXPECT_STREQ(izhod.Besedilo(), "&#xd83d;&#xde00;");
  EXPECT_EQ(razrezi.stevilo, 1u);
}

}  // namespace
