/*
 * Tests the choices made around a check: the language to check in, the rules switched off, the
 * language of the answer, the HTTP status, and whether the check counts as large. Most tests run a
 * table of inputs and expected results through one loop. Izklopljene and Vklopljene turn the array
 * of rule switches into lists of rule numbers, so that whole settings can be compared at once.
 */
#include "service/izbira_preverjanja.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/jeziki_virov.h"
#include "engine/interface/ltx_kode.h"

namespace {

// Results are Windows language identifiers: "sl" is the primary language alone, 36, and "sl-SI"
// adds the country, 0x0424, whose low ten bits are again 36. An unknown tag gives 127. "auto"
// walks the variants: en-US and de are passed over, then "sl-SI x" counts up to its blank and
// gives 0x0424. If no variant fits, the result is 36.
TEST(IzbiraPreverjanja, LanguageOfTheRequest) {
  struct Primer {
    const char16_t* jezik;
    const char16_t* variante;
    int32_t pricakovano;
  } primeri[] = {
      {u"sl", nullptr, 36},
      {u"sl-SI", nullptr, 0x0424},
      {u"de", nullptr, 7},
      {u"xx", nullptr, 127},
      {u"AUTO", nullptr, 36},
      {u"auto", u"", 36},
      {u"auto", u"en-US, de ,  sl-SI x,sl", 0x0424},
      {u"auto", u"en,de", 36},
      {u"autox", nullptr, 127},
  };
  for (const auto& p : primeri) {
    const std::u16string j(p.jezik), v(p.variante ? p.variante : u"");
    EXPECT_EQ(IzberiJezik(j.data(), j.size(), p.variante ? v.data() : nullptr, v.size()),
              p.pricakovano)
        << std::string(j.begin(), j.end());
  }
}

// Any number but zero counts as yes, so "-1" does; an empty text and a missing one (null, length
// 0) both mean no.
TEST(IzbiraPreverjanja, EnabledOnly) {
  struct Primer {
    const char16_t* vrednost;
    bool velja;
  } primeri[] = {{u"true", true}, {u"TRUE", true}, {u"1", true},   {u"-1", true},
                 {u"0", false},   {u"false", false}, {u"", false}, {nullptr, false}};
  for (const auto& p : primeri) {
    const std::u16string v(p.vrednost ? p.vrednost : u"");
    EXPECT_EQ(VeljaSamoIzbrana(p.vrednost ? v.data() : nullptr, v.size()), p.velja);
  }
}

std::vector<int> Izklopljene(const uint8_t* s) {
  std::vector<int> v;
  for (uint32_t i = 0; i < STEVILO_VRST_NAPAK; ++i)
    if (s[i]) v.push_back(static_cast<int>(i));
  return v;
}

std::vector<int> Vklopljene(const uint8_t* s) {
  std::vector<int> v;
  for (uint32_t i = 0; i < STEVILO_VRST_NAPAK; ++i)
    if (!s[i]) v.push_back(static_cast<int>(i));
  return v;
}

TEST(IzbiraPreverjanja, RuleSwitches) {
  // Not initialised here: the first call has to write every entry, because Izklopljene reads them
  // all.
  uint8_t s[STEVILO_VRST_NAPAK];
  NastaviStikala(s, false, nullptr, 0, nullptr, 0);
  EXPECT_EQ(Izklopljene(s), (std::vector<int>{0, 20, 51, 56, 57, 58, 59, 60, 72, 126, 127, 128, 131}));

  // Only the enabled ones; the disabled list is not read then.
  const std::u16string pet = u"5, 7", dvajset = u"20";
  NastaviStikala(s, true, pet.data(), pet.size(), dvajset.data(), dvajset.size());
  EXPECT_EQ(Vklopljene(s), (std::vector<int>{5, 7}));
  NastaviStikala(s, true, nullptr, 0, nullptr, 0);
  EXPECT_EQ(Vklopljene(s), std::vector<int>{});

  // Switching off comes last.
  NastaviStikala(s, false, dvajset.data(), dvajset.size(), dvajset.data(), dvajset.size());
  EXPECT_EQ(s[20], 1);
  const std::u16string sto = u"131,0";
  // Rules 0 and 131 are off by default, as the first list shows; naming them as enabled turns them
  // on.
  NastaviStikala(s, false, sto.data(), sto.size(), nullptr, 0);
  EXPECT_EQ(s[131], 0);
  EXPECT_EQ(s[0], 0);
}

TEST(IzbiraPreverjanja, RuleListItems) {
  // The number ends at the first character that is not a digit, so "12 34" gives just 12. Empty
  // items, a sign, a leading letter and the numbers 134 and 200 change nothing, and a number too
  // big for 64 bits must not wrap round to a valid index.
  struct Primer {
    const char16_t* seznam;
    std::vector<int> izklopljene;
  } primeri[] = {
      {u"   12", {12}},
      {u"12abc", {12}},
      {u"12 34", {12}},
      {u"-5,x5,200,134,", {}},
      {u"133,0,,1", {0, 1, 133}},
      {u"\t3 ,\u00a04", {3, 4}},
      {u"99999999999999999999999", {}},
  };
  for (const auto& p : primeri) {
    uint8_t s[STEVILO_VRST_NAPAK] = {};
    const std::u16string l(p.seznam);
    UporabiSeznamPravil(s, l.data(), l.size(), 1);
    EXPECT_EQ(Izklopljene(s), p.izklopljene) << std::string(l.begin(), l.end());
  }
}

// Matching goes by primary language: the low ten bits of 1060 are 36, so a request for 36 finds
// 1060. 0 means that no resource language fits.
TEST(IzbiraPreverjanja, ResourceLanguage) {
  RJezikiVirov jeziki;
  EXPECT_EQ(NajdiJezikVirov(jeziki, 0x0424), 0);
  jeziki.Dodaj(jeziki.UstvariKopijo(RJezikVirov(1060, 1250)));
  EXPECT_EQ(NajdiJezikVirov(jeziki, 1060), 1060);
  EXPECT_EQ(NajdiJezikVirov(jeziki, 36), 1060);     // "sl"
  EXPECT_EQ(NajdiJezikVirov(jeziki, 0x0409), 0);   // English
  EXPECT_EQ(NajdiJezikVirov(jeziki, 127), 0);      // unknown tag
}

TEST(IzbiraPreverjanja, AnswerLanguageFromAcceptLanguage) {
  RJezikiVirov jeziki;
  jeziki.Dodaj(jeziki.UstvariKopijo(RJezikVirov(1060, 1250)));
  struct Primer {
    std::vector<std::string> vrednosti;
    uint16_t jezik;
  } primeri[] = {
      {{}, 2048},
      {{"sl"}, 1060},
      {{"sl-SI"}, 1060},
      {{"en;q=1.0, sl;q=0.5"}, 1060},
      {{"sl;q=0"}, 1060},
      {{"en-US, de"}, 2048},
      {{"*, en"}, 2048},
      {{"en", "sl"}, 1060},              // several header lines add to one list
      {{"en;q=0.9, !!, sl"}, 2048},       // the parse stops at the bad item
      {{"xx-yy, sl-at"}, 1060},
  };
  for (const auto& p : primeri) {
    // A head with the values as "Accept-Language" lines between others.
    std::string besedilo;
    RSeznam<RRegElHTTPGlava> glave;
    // Records name and value as half-open offsets into `besedilo`, not as pointers, so they stay
    // valid when the text grows and moves.
    auto glava = [&](const std::string& ime, const std::string& vrednost) {
      auto* n = glave.Ustvari();
      n->vrednost.ime = T_INTERVAL{besedilo.size(), besedilo.size() + ime.size()};
      besedilo += ime + ": ";
      n->vrednost.vrednost = T_INTERVAL{besedilo.size(), besedilo.size() + vrednost.size()};
      besedilo += vrednost + "\r\n";
      glave.Dodaj(n);
    };
    glava("Host", "sl");
    for (const std::string& v : p.vrednosti) glava("accept-language", v);
    EXPECT_EQ(IzberiJezikOdgovora(besedilo.c_str(), glave, jeziki), p.jezik)
        << (p.vrednosti.empty() ? "" : p.vrednosti[0]);
  }
  RJezikiVirov prazen;
  RSeznam<RRegElHTTPGlava> glave;
  auto* n = glave.Ustvari();
  // "Accept-Language" fills 0 to 15, the colon and blank follow, and "sl" fills 17 to 19. The tag
  // is a known one, yet without resource languages the default 2048 remains.
  n->vrednost.ime = T_INTERVAL{0, 15};
  n->vrednost.vrednost = T_INTERVAL{17, 19};
  glave.Dodaj(n);
  EXPECT_EQ(IzberiJezikOdgovora("Accept-Language: sl", glave, prazen), 2048);
}

// A failed answer outranks a stopped check: both together give 500, not 503.
TEST(IzbiraPreverjanja, StatusOfACheckFromTheEngineAndTheAnswer) {
  struct Primer {
    T_KODA preverjanje, odgovor;
    uint32_t status;
  } primeri[] = {
      {0, 0, 200},
      {Koda(0x01200021), 0, 200},             // a remark is success
      {LTX_USTAVLJENO, 0, 503},               // stopped or out of time: no partial list as a whole one
      {Koda(0x81200032), 0, 500},             // the checker failed
      {Koda(0x81200001), 0, 500},             // the engine ran out of memory
      {0, KODA_NIPOMNILNIKA, 500},            // the answer could not be built
      {LTX_USTAVLJENO, KODA_NIPOMNILNIKA, 500},
  };
  for (const Primer& p : primeri)
    EXPECT_EQ(StatusPreverjanja(p.preverjanje, p.odgovor), p.status)
        << std::hex << p.preverjanje << " " << p.odgovor;
}

// Either argument is enough by itself: 524288 as the first with 0 as the second, or 1048576 as the
// second with 10 as the first.
TEST(IzbiraPreverjanja, LargeChecksGiveTheirMemoryBack) {
  EXPECT_FALSE(JeVelikoPreverjanje(1000, 200000));
  EXPECT_TRUE(JeVelikoPreverjanje(uint64_t{1} << 19, 0));
  EXPECT_TRUE(JeVelikoPreverjanje(10, uint64_t{1} << 20));
}

}  // namespace
