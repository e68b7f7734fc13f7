// Capitals and the rules over unparsed sentences, through the reports they
// lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

// Codes and first words of the errors of a one-paragraph chunk, without the
// analysis failure that every unparsed sentence without findings gets.
std::string Preveri(TestnaZbirka& zbirka, const std::string& besedilo,
                    const std::vector<std::vector<TestniZeton>>& povedi, uint32_t vrstaOdstavka = 0) {
  auto analiza = Zgradi(zbirka, besedilo, povedi);
  if (!analiza) return "no tokens";
  analiza->vrstaOdstavka = vrstaOdstavka;
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i)
    if (napake.kodaNapake[i] != 20)
      s += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + " ";
  return s;
}

TestniZeton B(const char* t, int32_t geslo = 1, const char* oznaka = "Somei") { return {t, {{geslo, oznaka}}}; }
TestniZeton L(const char* t) { return {t, {}, true}; }

TEST(Zacetnice, StartOfSentenceAndParagraph) {
  TestnaZbirka zbirka;
  EXPECT_EQ(Preveri(zbirka, "Prišel je? potem je odšel.",
                    {{B("Prišel"), B("je"), L("?")}, {B("potem"), B("je", 1, "Gvpste"), B("odšel"), L(".")}}),
            "103@3 ");
  // After "?" or "!" the sentence may go on in small letters: a relative
  // "ki", or words without a verb up to the first comma.
  EXPECT_EQ(Preveri(zbirka, "Kaj pa rodovi? ki pridejo.",
                    {{B("Kaj"), B("pa"), B("rodovi"), L("?")}, {B("ki"), B("pridejo", 1, "Gppstm"), L(".")}}),
            "");
  EXPECT_EQ(Preveri(zbirka, "Naši mrtvi! v organizaciji koalicije, je prišlo dosti ljudi.",
                    {{B("Naši"), B("mrtvi"), L("!")},
                     {B("v"), B("organizaciji"), B("koalicije"), L(","), B("je", 1, "Gvpste"), B("prišlo"),
                      B("dosti"), B("ljudi"), L(".")}}),
            "");
  // After a period the small letter still wants the capital.
  EXPECT_EQ(Preveri(zbirka, "Naši mrtvi. v organizaciji koalicije.",
                    {{B("Naši"), B("mrtvi"), L(".")}, {B("v"), B("organizaciji"), B("koalicije"), L(".")}}),
            "103@3 ");
  EXPECT_EQ(Preveri(zbirka, "danes je lepo.", {{B("danes"), B("je"), B("lepo"), L(".")}}), "104@0 ");
  // Paragraph kinds 2 and 3 do not ask for it.
  EXPECT_EQ(Preveri(zbirka, "danes je lepo.", {{B("danes"), B("je"), B("lepo"), L(".")}}, 2), "");
  // A heading (no closing punctuation) gets neither.
  EXPECT_EQ(Preveri(zbirka, "danes je lepo", {{B("danes"), B("je"), B("lepo")}}), "");
}

TEST(Zacetnice, NamesAndAcronyms) {
  TestnaZbirka zbirka;
  zbirka.Zastavice(5, 1);  // a name
  zbirka.Zastavice(6, 2);  // written in capitals
  EXPECT_EQ(Preveri(zbirka, "Živim v ljubljani", {{B("Živim"), B("v"), B("ljubljani", 5)}}), "9@2 ");
  EXPECT_EQ(Preveri(zbirka, "Delam pri Nlb", {{B("Delam"), B("pri"), B("Nlb", 6)}}), "11@2 ");
  EXPECT_EQ(Preveri(zbirka, "Delam pri NLB", {{B("Delam"), B("pri"), B("NLB", 6)}}), "");
  // Only the part before the first hyphen is judged.
  EXPECT_EQ(Preveri(zbirka, "Delam pri NLB-ju", {{B("Delam"), B("pri"), B("NLB-ju", 6)}}), "");
  EXPECT_EQ(Preveri(zbirka, "Delam pri Nlb-ju", {{B("Delam"), B("pri"), B("Nlb-ju", 6)}}), "11@2 ");
  // A word quoted alone, and a code or identifier in small letters joined
  // to a part in capitals or digits or to "::", are written as they are.
  EXPECT_EQ(Preveri(zbirka, "Vnesite \"nlb\" ali ljubljani",
                    {{B("Vnesite"), L("\""), B("nlb", 6), L("\""), B("ali"), B("ljubljani", 5)}}),
            "9@5 ");
  EXPECT_EQ(Preveri(zbirka, "Nastavitev nlb-SI in nlb-8859 ter nlb::x",
                    {{B("Nastavitev"), B("nlb", 6), L("-"), B("SI"), B("in"), B("nlb", 6), B("-8859"), B("ter"),
                      B("nlb", 6), L(":"), L(":"), B("x")}}),
            "");
  EXPECT_EQ(Preveri(zbirka, "Nastavitev nlb-ju", {{B("Nastavitev"), B("nlb", 6), L("-"), B("ju")}}), "11@1 ");
  // An acronym read as a word and declined as one ("Nata" of NATO) keeps a
  // capital initial only; its own form still wants capitals, and so does a
  // form whose lemma the lexicon does not give.
  zbirka.Zastavice(7, 2);
  zbirka.LemaGesla(7, "NATO");
  EXPECT_EQ(Preveri(zbirka, "Vstopili so v Nato", {{B("Vstopili"), B("so"), B("v"), B("Nato", 7)}}), "11@3 ");
  EXPECT_EQ(Preveri(zbirka, "Članica Nata", {{B("Članica"), B("Nata", 7)}}), "");
  EXPECT_EQ(Preveri(zbirka, "Članica NATA", {{B("Članica"), B("NATA", 7)}}), "");
  // A small initial with capitals after it is written so on purpose.
  EXPECT_EQ(Preveri(zbirka, "Merim pH", {{B("Merim"), B("pH", 6)}}), "");
  EXPECT_EQ(Preveri(zbirka, "Merim ph", {{B("Merim"), B("ph", 6)}}), "11@1 ");
}

TEST(Zacetnice, WeekdayWrittenWithACapital) {
  TestnaZbirka zbirka;
  zbirka.Vzorec("ponedeljek+Som*", 30);
  EXPECT_EQ(Preveri(zbirka, "Pridem v Ponedeljek", {{B("Pridem"), B("v"), B("Ponedeljek", 30)}}), "10@2 ");
  // After a separator, or at the start of a sentence, it may be capital.
  EXPECT_EQ(Preveri(zbirka, "Pridem \"Ponedeljek\"", {{B("Pridem"), L("\""), B("Ponedeljek", 30), L("\"")}}), "");
  EXPECT_EQ(Preveri(zbirka, "Ponedeljek je", {{B("Ponedeljek", 30), B("je")}}), "");
}

TEST(BrezAnalize, CommaCandidatesAndConjunctionPairs) {
  TestnaZbirka zbirka;
  const TestniZeton ki = {"ki", {{9, "Zz--------s"}}};
  const TestniZeton ce = {"če", {{10, "Vp---d"}}};
  EXPECT_EQ(Preveri(zbirka, "Program pove kje manjka",
                    {{B("Program"), B("pove", 2, "Ggnste"), {"kje", {{12, "Vp---d"}}},
                      B("manjka", 3, "Ggnste")}}),
            "5@2 ");
  EXPECT_EQ(Preveri(zbirka, "Človek ki pride", {{B("Človek"), ki, B("pride", 2, "Ggnste")}}), "5@1 ");
  // After a separator the comma is there already.
  EXPECT_EQ(Preveri(zbirka, "Človek, ki pride", {{B("Človek"), L(","), ki, B("pride", 2, "Ggnste")}}), "");
  // Not after a conjunction.
  EXPECT_EQ(Preveri(zbirka, "In če pride", {{{"In", {{13, "Vp"}}}, ce, B("pride", 2, "Ggnste")}}), "");
  // A two-part conjunction: the pair is fine, a lonely second part is not.
  const TestniZeton bodisi1 = {"bodisi", {{20, "V-v"}}};
  const TestniZeton bodisi2 = {"bodisi", {{20, "V-d"}}};
  EXPECT_EQ(Preveri(zbirka, "Pride bodisi danes bodisi jutri",
                    {{B("Pride", 2, "Ggnste"), bodisi1, B("danes", 4, "R"), bodisi2, B("jutri", 4, "R")}}),
            "");
  EXPECT_EQ(Preveri(zbirka, "Pride bodisi jutri", {{B("Pride", 2, "Ggnste"), bodisi2, B("jutri", 4, "R")}}),
            "35@1 ");
  // A first part of two conjunctions is in a pair when one of them finds
  // its second part, also in the next clause after a comma; a second part
  // of another pair finds none.
  const TestniZeton neLe = {"Ne", {{21, "V-v"}, {22, "V-v"}}};
  const TestniZeton temvec = {"temveč", {{22, "V-d"}}};
  const TestniZeton ampak = {"ampak", {{23, "V-d"}}};
  EXPECT_EQ(Preveri(zbirka, "Ne danes, temveč jutri.",
                    {{neLe, B("danes", 4, "R"), L(",")}, {temvec, B("jutri", 4, "R"), L(".")}}),
            "");
  EXPECT_EQ(Preveri(zbirka, "Ne danes, ampak jutri.",
                    {{neLe, B("danes", 4, "R"), L(",")}, {ampak, B("jutri", 4, "R"), L(".")}}),
            "35@0 35@3 ");
  // The pair is looked for in its own sentence only.
  EXPECT_EQ(Preveri(zbirka, "Ne danes. Temveč jutri.",
                    {{neLe, B("danes", 4, "R"), L(".")}, {{"Temveč", {{22, "V-d"}}}, B("jutri", 4, "R"), L(".")}}),
            "35@0 35@3 ");
}

}  // namespace
