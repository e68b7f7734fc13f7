// Weekdays before dates, date spacing and commas, "nebi", "prosim" and the
// style rules of legal texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/datum.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

int64_t Leto2023() { return RDatum(15, 6, 2023).vrednost; }

std::string Preveri(TestnaZbirka& zbirka, const std::string& besedilo, const std::vector<TestniZeton>& zetoni,
                    int32_t trije = 0) {
  auto analiza = Zgradi(zbirka, besedilo, {zetoni});
  if (!analiza) return "no tokens";
  if (trije > 0) analiza->oznake[analiza->prvaOznakaBesede[trije]].steviloBesed = 3;
  PrPravopisnikSL pravopisnik(&zbirka);
  pravopisnik.ura = &Leto2023;
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    if (napake.kodaNapake[i] == 20) continue;
    s += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + "L" +
         std::to_string(napake.ravenNapake[i]);
    const std::string predlog = napake.VrniPredlog(napake.predlogNapake[i]);
    if (!predlog.empty()) s += ":" + predlog;
    s += " ";
  }
  return s;
}

TestniZeton B(const char* t, const char* oznaka = "R", int32_t geslo = 1) { return {t, {{geslo, oznaka}}}; }
TestniZeton L(const char* t) { return {t, {}, true}; }

TEST(Datumi, WeekdayBeforeADate) {
  TestnaZbirka zbirka;
  auto datum = [](const char* dan, std::vector<TestniZeton> konec) {
    std::vector<TestniZeton> z = {B("Pridem"), B("v"), B(dan), L(","), B("4.", "Kv"), B("decembra", "Sometr")};
    z.insert(z.end(), konec.begin(), konec.end());
    return z;
  };
  const std::vector<TestniZeton> zLetom = {B("2017", "Kg---a"), L(","), B("zjutraj")};
  EXPECT_EQ(Preveri(zbirka, "Pridem v ponedeljek, 4. decembra 2017, zjutraj", datum("ponedeljek", zLetom)), "");
  EXPECT_EQ(Preveri(zbirka, "Pridem v torek, 4. decembra 2017, zjutraj", datum("torek", zLetom)),
            "77@2L8:ponedeljek ");
  // Without a year: this year, from the checker's clock (2023: a Monday).
  EXPECT_EQ(Preveri(zbirka, "Pridem v torek, 4. decembra, zjutraj", datum("torek", {L(","), B("zjutraj")})),
            "78@2L4:ponedeljek ");
  EXPECT_EQ(Preveri(zbirka, "Pridem v ponedeljek, 4. decembra, zjutraj", datum("ponedeljek", {L(","), B("zjutraj")})),
            "");
  // In the past tense a date without its year may be of any year gone by;
  // a written year is still checked.
  auto preteklost = [](std::vector<TestniZeton> konec) {
    std::vector<TestniZeton> z = {B("Pri&scaron;el", "Gpdr-em"), B("je", "Gvpste"), B("v"), B("torek"), L(","),
                                  B("4.", "Kv"), B("decembra", "Sometr")};
    z.insert(z.end(), konec.begin(), konec.end());
    return z;
  };
  EXPECT_EQ(Preveri(zbirka, "Pri&scaron;el je v torek, 4. decembra, zjutraj", preteklost({L(","), B("zjutraj")})), "");
  EXPECT_EQ(Preveri(zbirka, "Pri&scaron;el je v torek, 4. decembra 2017, zjutraj", preteklost(zLetom)),
            "77@3L8:ponedeljek ");
  // A nominative month name ends the check.
  EXPECT_EQ(Preveri(zbirka, "Pridem v torek, 4. december 2017, zjutraj",
                    {B("Pridem"), B("v"), B("torek"), L(","), B("4.", "Kv"), B("december"), B("2017", "Kg---a"),
                     L(","), B("zjutraj")}),
            "");
}

TEST(Datumi, MissingCommasAroundTheDate) {
  TestnaZbirka zbirka;
  EXPECT_EQ(Preveri(zbirka, "V ponedeljek 4. decembra 2017 pridem",
                    {B("V"), B("ponedeljek"), B("4.", "Kv"), B("decembra", "Sometr"), B("2017", "Kg---a"),
                     B("pridem")}),
            "61@2L6 61@5L6 ");
}

TEST(Datumi, OneTokenDate) {
  TestnaZbirka zbirka;
  // The weekday is compared; the token also wants spaces.
  EXPECT_EQ(Preveri(zbirka, "Pridem v torek, 4.12.2017.",
                    {B("Pridem"), B("v"), B("torek"), L(","), B("4.12.2017", "Od"), L(".")}),
            "77@2L8:ponedeljek 54@4L2:4. 12. 2017 ");
  // Spread over three tokens with ordinary spaces: non-breaking ones wanted.
  const std::string dan = Preveri(zbirka, "Rojen 4. 12. 2017.",
                                  {B("Rojen"), B("4.", "Od"), B("12."), B("2017"), L(".")}, 1);
  EXPECT_NE(dan.find("128@1L3:4.&nbsp;12.&nbsp;2017"), std::string::npos) << dan;
}

TEST(Datumi, WordMarks) {
  TestnaZbirka zbirka;
  zbirka.Vzorec("nebo+Sos*", 60);
  zbirka.Vzorec("oziroma+V*", 61);
  // "nebi" read as the noun.
  EXPECT_EQ(Preveri(zbirka, "Tega nebi storil", {B("Tega", "Zk"), B("nebi", "Sosdm", 60), B("storil", "Gdd")}),
            "95@1L1:ne bi ");
  // After a modifier in another case: "ne bi" all the same, no agreement
  // finding on either word.
  EXPECT_EQ(Preveri(zbirka, "Tega nebi naredil",
                    {B("Tega", "Zk-ser----p"), {"nebi", {{60, "Sosmo---m"}, {60, "Sosdt---d"}}}, B("naredil", "Gpdr-emt")}),
            "95@1L1:ne bi ");
  // "prosim" between two words.
  EXPECT_EQ(Preveri(zbirka, "Daj mi prosim kruh", {B("Daj", "Gg"), B("mi", "Zo"), B("prosim", "Lc---v"), B("kruh")}),
            "118@2L4 118@3L4 ");
  // Legal style: the future tense and "oziroma".
  EXPECT_EQ(Preveri(zbirka, "Minister bo izdal oziroma potrdil",
                    {B("Minister", "Somei"), B("bo", "Gvpp"), B("izdal", "Ggd"), B("oziroma", "V", 61),
                     B("potrdil", "Ggd")}),
            "56@1L5 58@3L5 ");
  TestnaZbirka angleska(KODA_EN);
  EXPECT_EQ(Preveri(angleska, "Minister bo izdal", {B("Minister", "Somei"), B("bo", "Gvpp"), B("izdal", "Ggd")}), "");
}

}  // namespace
