// The Slovenian families: s/z and k/h, "S tem, ko", agreement marks, place
// prepositions and numerals.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

class OznacevalniPravopisnik : public PrPravopisnikSL {
 public:
  using PrPravopisnikSL::PrPravopisnikSL;
  int32_t PreveriDatume(const char*, PrPodatkiBesedila*, PrNapakeBesedila*, int32_t, PrPodatkiBesedila*) override {
    for (const auto& [branje, oznaka] : oznake) Oznaci(branje, oznaka);
    return 0;
  }
  std::map<int32_t, int32_t> oznake;
};

// "code@word:suggestion" of each error but the analysis failure.
std::string Preveri(TestnaZbirka& zbirka, const std::string& besedilo, const std::vector<TestniZeton>& zetoni,
                    const std::map<int32_t, int32_t>& oznake = {}) {
  auto analiza = Zgradi(zbirka, besedilo, {zetoni});
  if (!analiza) return "no tokens";
  OznacevalniPravopisnik pravopisnik(&zbirka);
  pravopisnik.oznake = oznake;
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    if (napake.kodaNapake[i] == 20) continue;
    s += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]);
    const std::string predlog = napake.VrniPredlog(napake.predlogNapake[i]);
    if (!predlog.empty()) s += ":" + predlog;
    s += " ";
  }
  return s;
}

TestniZeton B(const char* t, const char* oznaka = "Somei", int32_t geslo = 1) { return {t, {{geslo, oznaka}}}; }

TEST(PredlogSZ, SpokenFirstLetterDecides) {
  TestnaZbirka zbirka;
  const TestniZeton z = B("z", "D--i-z", 2), s = B("s", "D--i-s", 3), k = B("k", "D--i-k", 4), h = B("h", "D--i-h", 5);
  const TestniZeton Z = B("Z", "D--i-z", 2);
  struct Primer {
    std::string besedilo;
    std::vector<TestniZeton> zetoni;
    const char* napake;
  };
  const Primer primeri[] = {
      {"Pridem z &scaron;olo", {B("Pridem", "Gg"), z, B("&scaron;olo")}, "1@1:s "},
      {"Pridem z tabo", {B("Pridem", "Gg"), z, B("tabo")}, "1@1:s "},
      {"Z tem je dovolj", {Z, B("tem"), B("je", "Gvp"), B("dovolj", "R")}, "1@0:S "},
      {"Pridem s Ano", {B("Pridem", "Gg"), s, B("Ano")}, "1@1:z "},
      {"Pridem s 5 prijatelji", {B("Pridem", "Gg"), s, B("5", "Kg---a"), B("prijatelji")}, ""},
      {"Pridem s 2 prijateljema", {B("Pridem", "Gg"), s, B("2", "Kg---a"), B("prijateljema")}, "1@1:z "},
      {"Pridem s 11 prijatelji", {B("Pridem", "Gg"), s, B("11", "Kg---a"), B("prijatelji")}, "1@1:z "},
      {"Pridem s IV. razredom", {B("Pridem", "Gg"), s, B("IV.", "Kv--ir"), B("razredom")}, ""},
      {"Pridem s II. razredom", {B("Pridem", "Gg"), s, B("II.", "Kv--ir"), B("razredom")}, "1@1:z "},
      {"Grem k gori", {B("Grem", "Gg"), k, B("gori")}, "1@1:h "},
      {"Grem h Ani", {B("Grem", "Gg"), h, B("Ani")}, "1@1:k "},
      {"Grem h kolegu", {B("Grem", "Gg"), h, B("kolegu")}, ""},
      {"Pridem z (&scaron;olsko) torbo", {B("Pridem", "Gg"), z, {"(", {}, true}, B("&scaron;olsko")}, "1@1:s "},
      // An opening quotation mark is passed over as a bracket is.
      {"Govoril z &raquo;Petrom&laquo;", {B("Govoril", "Gg"), z, {"&raquo;", {}, true}, B("Petrom")}, "1@1:s "},
      {"Govoril s &bdquo;Ano&ldquo;", {B("Govoril", "Gg"), s, {"&bdquo;", {}, true}, B("Ano")}, "1@1:z "},
      {"Govoril z &quot;Petrom&quot;", {B("Govoril", "Gg"), z, {"&quot;", {}, true}, B("Petrom")}, "1@1:s "},
      {"Govoril z &raquo;Ano&laquo;", {B("Govoril", "Gg"), z, {"&raquo;", {}, true}, B("Ano")}, ""},
      // The unit readings of s and h count after a number only.
      {"Pridem s Ano", {B("Pridem", "Gg"), {"s", {{3, "D--i-s"}, {6, "Sq"}}}, B("Ano")}, "1@1:z "},
      {"Grem h Ani", {B("Grem", "Gg"), {"h", {{5, "D--i-h"}, {7, "Sq"}}}, B("Ani")}, "1@1:k "},
      {"Ob 10 h zjutraj", {B("Ob", "D--m"), B("10", "Kg---a"), {"h", {{5, "D--i-h"}, {7, "Sq"}}}, B("zjutraj")}, ""},
      // Nor does a letter's reading as the letter itself.
      {"Grem k gori", {B("Grem", "Gg"), {"k", {{4, "D--i-k"}, {8, "O"}}}, B("gori")}, "1@1:h "},
      {"Z tem je dovolj", {{"Z", {{2, "D--i-z"}, {8, "O"}}}, B("tem"), B("je", "Gvp"), B("dovolj", "R")}, "1@0:S "},
      // A capital letter inside the sentence is the letter ("os Z").
      {"Prikaže os Z kot črto", {B("Prikaže", "Gg"), B("os"), {"Z", {{2, "D--i-z"}, {8, "O"}}}, B("kot", "V")}, ""},
      // An acronym or a letter with a number, spoken by the letters' names,
      // may begin with F, S, Š or X ("ef", "es", "eš", "iks"): s and z both
      // stand before it; a word that only begins with a capital does not.
      {"Zaženete z SQL-izjavo", {B("Zaženete", "Gg"), z, B("SQL-izjavo")}, ""},
      {"Zaženete s SQL-izjavo", {B("Zaženete", "Gg"), s, B("SQL-izjavo")}, ""},
      {"Kot z F8", {B("Kot", "V"), z, B("F8")}, ""},
      {"Pridem z &Scaron;D", {B("Pridem", "Gg"), z, B("&Scaron;D")}, ""},
      {"Pridem z Sonjo", {B("Pridem", "Gg"), z, B("Sonjo")}, "1@1:s "},
      {"Pridem z PDF", {B("Pridem", "Gg"), z, B("PDF")}, "1@1:s "},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(zbirka, p.besedilo, p.zetoni), p.napake) << p.besedilo;
}

TEST(PredlogSZ, CommaInsideSTemKo) {
  TestnaZbirka zbirka;
  auto z = [](std::vector<const char*> v) {
    std::vector<TestniZeton> r;
    for (const char* t : v) r.push_back(t[0] == ',' ? TestniZeton{t, {}, true} : B(t, "R"));
    return r;
  };
  EXPECT_EQ(Preveri(zbirka, "S tem, ko je prišel", z({"S", "tem", ",", "ko", "je", "prišel"})), "114@2 ");
  EXPECT_EQ(Preveri(zbirka, "s tem, ko je prišel", z({"s", "tem", ",", "ko", "je", "prišel"})), "");
}

TEST(Ujemanje, PairsOfWords) {
  TestnaZbirka zbirka;
  struct Primer {
    std::string besedilo;
    std::vector<TestniZeton> zetoni;
    const char* napake;
  };
  const Primer primeri[] = {
      // Preposition and case.
      {"Šel sem k prijatelja", {B("Šel", "Gdd"), B("sem", "Gvp"), B("k", "D--d-k"), B("prijatelja", "Somer")},
       "12@3 "},
      {"Šel sem k prijatelju", {B("Šel", "Gdd"), B("sem", "Gvp"), B("k", "D--d-k"), B("prijatelju", "Somed")}, ""},
      {"Grem v teči", {B("Grem", "Gg"), B("v", "D--t"), B("teči", "Ggn")}, "12@2 "},
      // A Roman ordinal without a case fits any preposition.
      {"Grem v IV. razred", {B("Grem", "Gg"), B("v", "D--t"), B("IV.", "Kv---r"), B("razred", "Somet")}, ""},
      // Modifier and noun.
      {"Kupil sem nov hišo", {B("Kupil", "Gdd"), B("sem", "Gvp"), B("nov", "Ppnmeit-n"), B("hišo", "Sozet---n")},
       "14@2 "},
      // A unit of measure has nothing to agree in (127: the space before
      // a unit, not agreement).
      {"Ima 5 MB", {B("Ima", "Gg"), B("5", "Kgzeia"), B("MB", "Sq")}, "127@2 "},
      {"Ima nov MB", {B("Ima", "Gg"), B("nov", "Ppnmeit-n"), B("MB", "Sq")}, ""},

      // A number opening the paragraph before a capital labels a list item;
      // before a small letter it counts the noun.
      {"53 Datoteke ni", {B("53", "Kgzeia----mr"), B("Datoteke", "Sozer---e"), B("ni", "Gvpste")}, ""},
      {"53 datoteke ni", {B("53", "Kgzeia----mr"), B("datoteke", "Sozer---e"), B("ni", "Gvpste")}, "14@0 "},
      // Surname before first name; first name and surname in different cases.
      {"Včeraj Novak Janez", {B("Včeraj", "R"), B("Novak", "Smmei"), B("Janez", "Simei")}, "16@1 "},
      {"Z Janezom Novak", {B("Z", "D--o-z"), B("Janezom", "Simeo"), B("Novak", "Smmei")}, "17@1 17@2 "},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(zbirka, p.besedilo, p.zetoni), p.napake) << p.besedilo;
}

TEST(Ujemanje, ParticipleAndAuxiliary) {
  TestnaZbirka zbirka;
  EXPECT_EQ(Preveri(zbirka, "To so spremenil danes",
                    {B("To", "Zk-sei"), B("so", "Gvp--m"), B("spremenil", "Ggd--e"), B("danes", "R")}),
            "18@2 ");
  EXPECT_EQ(Preveri(zbirka, "To so spremenili danes",
                    {B("To", "Zk-sei"), B("so", "Gvp--m"), B("spremenili", "Ggd--m"), B("danes", "R")}),
            "");
}

TEST(Ujemanje, BitiAlsoReadAsAMainVerbIsTheAuxiliary) {
  // The lexicon reads "so" and "sem" both as the auxiliary and as a main
  // verb of "biti"; either way the participle is judged against it and is
  // not a second verb of the clause.
  TestnaZbirka zbirka;
  zbirka.Lema("biti", 61);
  const TestniZeton so = {"so", {{61, "Gvp--m"}, {61, "Gpp--m"}}};
  const TestniZeton sem = {"sem", {{61, "Gvp--e"}, {61, "Gpp--e"}}};
  EXPECT_EQ(Preveri(zbirka, "To so spremenil danes", {B("To", "Zk-sei"), so, B("spremenil", "Ggd--e"), B("danes", "R")}),
            "18@2 ");
  EXPECT_EQ(Preveri(zbirka, "Šel sem domov", {B("Šel", "Ggd--e"), sem, B("domov", "R")}), "");
  // A participle with a reading that agrees is not reported; two
  // auxiliaries in one span (a clause border not seen) are not judged for
  // agreement, only the second verb is.
  EXPECT_EQ(Preveri(zbirka, "Ste ustvarili kopijo",
                    {{"Ste", {{61, "Gvp--m"}, {61, "Gpp--m"}}},
                     {"ustvarili", {{2, "Ggd--d"}, {2, "Ggd--m"}}},
                     B("kopijo", "Sozet")}),
            "");
  EXPECT_EQ(Preveri(zbirka, "Bo videl datoteke so tam",
                    {{"Bo", {{61, "Gvp--e"}, {61, "Gpp--e"}}}, B("videl", "Ggd--e"), B("datoteke", "Sozmi"), so,
                     B("tam", "R")}),
            "6@3 ");
  // Another main verb beside it is still a second verb (a missing comma
  // between two finite verbs).
  EXPECT_EQ(Preveri(zbirka, "Šel sem pojem", {B("Šel", "Ggd--e"), sem, B("pojem", "Ggp--e")}), "110@2 ");
}

// "biti" is read both as the auxiliary and as a main verb: with either
// reading left, the participle beside it belongs to the same verb form.
TEST(Delezniki, TwoVerbsInOneSpan) {
  TestnaZbirka zbirka;
  const TestniZeton sem{"sem", {{7, "Gvpspe--n"}, {7, "Gppspe--n"}}};
  const TestniZeton bo{"bo", {{7, "Gpppte--n"}, {7, "Gvppte--n"}}};
  struct Primer {
    std::string besedilo;
    std::vector<TestniZeton> zetoni;
    const char* napake;
  };
  const Primer primeri[] = {
      {"Včeraj sem šel v trgovino",
       {B("Včeraj", "R"), sem, B("šel", "Gpdr-em"), B("v", "Dpet"), B("trgovino", "Sozet")}, ""},
      {"Kalibracija ne bo delovala", {B("Kalibracija", "Sozei"), B("ne", "L"), bo, B("delovala", "Gpdr-ez")}, ""},
      // Two main verbs, or a main verb and a participle, still may lack a comma.
      {"Vidim pride jutri", {B("Vidim", "Gppspe--n"), B("pride", "Gppste--n"), B("jutri", "R")}, "110@1 "},
      {"Pravi prišel danes", {B("Pravi", "Gppste--n"), B("prišel", "Gpdr-em"), B("danes", "R")}, "6@1 "},
      // "recimo" inside a clause is a particle, no second verb; opening it,
      // it is the imperative.
      {"Sam recimo poskusil", {B("Sam", "Pkomein"), B("recimo", "Gpvspm"), B("poskusil", "Gpdr-em")}, ""},
      {"Recimo poskusil danes", {B("Recimo", "Gpvspm"), B("poskusil", "Gpdr-em"), B("danes", "R")}, "6@1 "},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(zbirka, p.besedilo, p.zetoni), p.napake) << p.besedilo;
}

// Correct prose that must stay silent: each row is a pair the agreement
// rules once judged, next to the error they must still find.
TEST(Ujemanje, CorrectProseStaysSilent) {
  TestnaZbirka zbirka;
  zbirka.Lema("biti", 61);
  const TestniZeton so{"so", {{61, "Gvpstm--n"}, {61, "Gppstm--n"}}};
  const TestniZeton je{"je", {{61, "Gvpste--n"}, {61, "Gppste--n"}}};
  struct Primer {
    std::string besedilo;
    std::vector<TestniZeton> zetoni;
    const char* napake;
  };
  const Primer primeri[] = {
      // A predicative adjective or participle after "biti" with its
      // complement in an oblique case; in the nominative or accusative the
      // noun is its head and must agree.
      {"Gumbi so namenjeni urejanju",
       {B("Gumbi", "Sommi"),
        so,
        {"namenjeni", {{3, "Pdommi"}, {3, "Pdozed"}}},
        {"urejanju", {{4, "Sosed"}, {4, "Sosem"}}}},
       ""},
      {"Pes je podoben volku",
       {B("Pes", "Somei"), je, {"podoben", {{3, "Pkomein"}}}, {"volku", {{4, "Somed"}, {4, "Somem"}}}},
       ""},
      {"Ni identična vsebini",
       {B("Ni", "Gvpste--d"), B("identična", "Pkozei"), {"vsebini", {{4, "Sozed"}, {4, "Sozem"}, {4, "Sozdi"}}}},
       ""},
      {"Kupil sem nov hišo",
       {B("Kupil", "Gpdr-em"),
        B("sem", "Gvpspe"),
        {"nov", {{3, "Pkomein"}, {3, "Pkometn"}}},
        {"hišo", {{4, "Sozet"}, {4, "Sozeo"}}}},
       "14@2 "},
      {"Vidim lepa hiši", {B("Vidim", "Gppspe"), B("lepa", "Pkozei"), {"hiši", {{4, "Sozed"}, {4, "Sozem"}}}}, "14@1 "},
      // A complement whose dative singular is also a dual or plural
      // nominative of its own gender: the modifier's dual or plural
      // readings of another gender make no head of it. A plural that is
      // no singular oblique form is still a head that disagrees.
      {"Ta je enaka velikosti",
       {B("Ta", "Zk-zei"),
        je,
        {"enaka", {{3, "Pkozei"}, {3, "Pkosmi"}, {3, "Pkomdi"}}},
        {"velikosti", {{4, "Sozed"}, {4, "Sozer"}, {4, "Sozmi"}, {4, "Sozdi"}}}},
       ""},
      {"Ta je podobna barvi",
       {B("Ta", "Zk-zei"),
        je,
        {"podobna", {{3, "Pkozei"}, {3, "Pkosmi"}, {3, "Pkomdi"}}},
        {"barvi", {{4, "Sozed"}, {4, "Sozdi"}}}},
       ""},
      {"Ta je nova računalniki",
       {B("Ta", "Zk-zei"),
        je,
        {"nova", {{3, "Pkozei"}, {3, "Pkosmi"}, {3, "Pkomdi"}}},
        {"računalniki", {{4, "Sommi"}, {4, "Sommo"}}}},
       "14@2 "},
      {"Sta enaki barvi",
       {B("Sta", "Gvpsdt--n"), {"enaki", {{3, "Pkozdi"}, {3, "Pkozed"}}}, {"barvi", {{4, "Sozed"}, {4, "Sozdi"}}}},
       ""},
      // A pronoun without gender or in the neuter singular may stand alone
      // before a noun in another case; one in another gender and number
      // modifies it.
      {"Poročajo to vladi",
       {B("Poročajo", "Gppstm--n"),
        {"to", {{3, "Zk-sei----p"}, {3, "Zk-set----p"}, {3, "Zk-zet----p"}}},
        {"vladi", {{4, "Sozed"}, {4, "Sozem"}, {4, "Sozdi"}}}},
       ""},
      {"Vprašal komu hiša", {B("Vprašal", "Gpdr-em"), B("komu", "Zv---d----p"), B("hiša", "Sozei")}, ""},
      {"Ta možnosti je",
       {{"Ta", {{3, "Zk-zei----p"}, {3, "Zk-mei----p"}}},
        {"možnosti", {{4, "Sozer"}, {4, "Sozed"}, {4, "Sozem"}, {4, "Sozmi"}, {4, "Sozmt"}}},
        je},
       "14@0 "},
      // An uninflected noun between a modifier and its noun.
      {"Vrsta kratkih video intervjujev",
       {B("Vrsta", "Sozei"), B("kratkih", "Pkommr"), B("video", "Somei"), B("intervjujev", "Sommr")},
       ""},
      {"Vrsta kratkih video intervju",
       {B("Vrsta", "Sozei"), B("kratkih", "Pkommr"), B("video", "Somei"), B("intervju", "Somei")},
       "14@1 "},
      {"Dobite v savnah in tuš kabinah",
       {B("Dobite", "Gppsdm"), B("v", "Dpem"), B("savnah", "Sozmm"), B("in", "Vp"), B("tuš", "Somei"),
        B("kabinah", "Sozmm")},
       ""},
      // A soft-stem adjective's neuter singular in -e, read by the lexicon
      // only as a plural; another adjective in -e is still judged.
      {"Na prejšnje polje",
       {B("Na", "Dpet"), {"prejšnje", {{3, "Pkommt"}, {3, "Pkozmt"}}}, {"polje", {{4, "Soset"}, {4, "Sosei"}}}},
       ""},
      {"Na lepe polje",
       {B("Na", "Dpet"), {"lepe", {{3, "Pkommt"}, {3, "Pkozmt"}}}, {"polje", {{4, "Soset"}, {4, "Sosei"}}}},
       "14@1 "},
      // An acronym in capitals is not judged with its modifier; a word with
      // one capital is.
      {"Sproščeno DLL se", {B("Sproščeno", "Pdoset"), B("DLL", "Sdzei"), B("se", "Zp---t")}, ""},
      {"Sproščeno Dll se", {B("Sproščeno", "Pdoset"), B("Dll", "Sdzei"), B("se", "Zp---t")}, "14@0 "},
      // A preposition ending the name of a field before the instruction.
      {"V polje Za vnesite presledek",
       {B("V", "Dpet"), B("polje", "Soset"), B("Za", "Dpet"), B("vnesite", "Gpvsdm"), B("presledek", "Somet")},
       ""},
      {"Polje za vnesite", {B("Polje", "Sosei"), B("za", "Dpet"), B("vnesite", "Gpvsdm")}, "12@2 "},
      // A participle with its object in the dative.
      {"Indeksi dodeljeni naborom",
       {B("Indeksi", "Sommi"), B("dodeljeni", "Pdommi"), {"naborom", {{4, "Sommd"}, {4, "Someo"}}}},
       ""},
      // An adjective with its dative complement of another gender; a noun
      // of the adjective's gender in the dative is a wrong ending.
      {"Podoben volni", {B("Podoben", "Pkomein"), {"volni", {{4, "Sozed"}, {4, "Sozem"}}}}, ""},
      {"Lepa volni", {B("Lepa", "Pkozei"), {"volni", {{4, "Sozed"}, {4, "Sozem"}}}}, "14@0 "},
      {"Podoben volno", {B("Podoben", "Pkomein"), {"volno", {{4, "Sozet"}, {4, "Sozeo"}}}}, "14@0 "},
      // Guesses of the similar-word search take no part (the word itself
      // is a spelling finding).
      {"Ta sindrom", {B("Ta", "Zk-mei----p"), B("sindrom", "Sosmd---m---------y")}, "75@1 "},
      // A number with a decimal comma, the dual's genitive in the plural's
      // form.
      {"Za 2,9 odstotka", {B("Za", "Dpet"), B("2,9", "Kgzeia----er"), B("odstotka", "Somdi")}, ""},
      {"Dveh oken", {B("Dveh", "Kgsdrb"), B("oken", "Sosmr")}, ""},
      {"Dvema oken", {B("Dvema", "Kgsddb"), B("oken", "Sosmr")}, "14@0 "},
      // An adverb in -o between a preposition and its adjective.
      {"Pri uporabniško določeni funkciji",
       {B("Pri", "Dpem"),
        {"uporabniško", {{3, "Pvoset"}, {3, "Pvozet"}}},
        B("določeni", "Pkozem"),
        B("funkciji", "Sozem")},
       ""},
      {"Pri lepo hišo", {B("Pri", "Dpem"), {"lepo", {{3, "Pkoset"}, {3, "Pkozet"}}}, B("hišo", "Sozet")}, "12@1 "},
      // An acronym is no preposition; nor is one the tagger cut from an
      // unknown word (the cut is reported as such).
      {"Datoteke PO so prevodi",
       {B("Datoteke", "Sozmi"), {"PO", {{5, "Dpem"}, {5, "Dpet"}}}, so, B("prevodi", "Sommi")},
       ""},
      {"GRE PO MIZA", {B("GRE", "Gppste"), {"PO", {{5, "Dpem"}, {5, "Dpet"}}}, B("MIZA", "Sozei")}, "12@2 "},
      {"K one je", {B("K", "Dped-k------------Q"), B("one", "Zotzmi"), je}, "108@0 "},
      // A command's label after a preposition is no verb; an l-participle
      // used as an adjective before its noun neither.
      {"Zapustite s Prekliči", {B("Zapustite", "Gpvsdm"), B("s", "Dpeo-s"), B("Prekliči", "Gpvsde")}, ""},
      {"Po uspeli režiji", {B("Po", "Dpem"), B("uspeli", "Gpdr-dst------d"), B("režiji", "Sozem")}, ""},
      {"Grem v teči", {B("Grem", "Gg"), B("v", "D--t"), B("teči", "Ggn")}, "12@2 "},
      // A locative after an unknown word, after a comparing "kot" or after
      // a number in digits; a phrase's bare locative once, at its start.
      {"Pomagal lastnostnih oknih",
       {B("Pomagal", "Gpdr-em"), B("lastnostnih", "Sozmr---m---------y"), B("oknih", "Sosmm")},
       "75@1 "},
      {"Nič kot historično vrednostjo",
       {B("Nič", "Zn--ei----p"), B("kot", "Vde--n------------k"), B("historično", "Pkozeo"), B("vrednostjo", "Sozeo")},
       ""},
      {"Skok na 20 odstotnem klancu",
       {B("Skok", "Somei"), B("na", "Dpem"), B("20", "Kgmmma"), B("odstotnem", "Pkomem"), B("klancu", "Somem")},
       ""},
      {"Gre lepih hišah", {B("Gre", "Gppste"), B("lepih", "Pkozmm"), B("hišah", "Sozmm")}, "79@1 "},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(zbirka, p.besedilo, p.zetoni), p.napake) << p.besedilo;
}

// The forms that mend an agreement finding, from the word's own lemma; a
// modifier and its noun are one error.
TEST(Ujemanje, SuggestionsFromTheLexicon) {
  TestnaZbirka zbirka;
  zbirka.Lema("biti", 61);
  zbirka.Oblika(5, "Gpdr-mm", "spremenili");
  zbirka.Oblika(6, "Pkomein", "nov");
  zbirka.Oblika(8, "Sozem", "babici");
  const TestniZeton so{"so", {{61, "Gvpstm--n"}, {61, "Gppstm--n"}}};
  EXPECT_EQ(Preveri(zbirka, "To so spremenil danes",
                    {B("To", "Zk-sei----p"), so, B("spremenil", "Gpdr-em", 5), B("danes", "R")}),
            "18@2:spremenili ");
  EXPECT_EQ(Preveri(zbirka, "Kupil sem nova računalnik",
                    {B("Kupil", "Gpdr-em"),
                     B("sem", "Gvpspe"),
                     {"nova", {{6, "Pkozei"}, {6, "Pkosmi"}}},
                     B("računalnik", "Somei")}),
            "14@2:nov ");
  EXPECT_EQ(
      Preveri(zbirka, "Bil sem pri babico",
              {B("Bil", "Gvdr-em"), B("sem", "Gvpspe"), B("pri", "Dpem"), {"babico", {{8, "Sozet"}, {8, "Sozeo"}}}}),
      "12@3:babici ");
  // Without a form in the lexicon the error stands alone, still once.
  EXPECT_EQ(Preveri(zbirka, "Vidim lepa hiši", {B("Vidim", "Gppspe"), B("lepa", "Pkozei"), B("hiši", "Sozdi")}),
            "14@1 ");
}

TEST(Vejice, FocusParticleBeforeTheConjunction) {
  TestnaZbirka zbirka;
  auto zetoni = [](bool vejica) {
    std::vector<TestniZeton> z = {B("Zažene", "Gppste"), B("se", "Zp---t--d-s")};
    if (vejica) z.push_back({",", {}, true});
    for (const TestniZeton& t : {B("tudi", "La"), B("če", "Vdedgd"), B("ga", "Zotset--d-s"), B("odprete", "Gppsdm")})
      z.push_back(t);
    return z;
  };
  EXPECT_EQ(Preveri(zbirka, "Zažene se tudi če ga odprete", zetoni(false)), "5@2 ");
  EXPECT_EQ(Preveri(zbirka, "Zažene se, tudi če ga odprete", zetoni(true)), "");
  EXPECT_EQ(Preveri(zbirka, "Zažene se ker ga odprete",
                    {B("Zažene", "Gppste"), B("se", "Zp---t--d-s"), B("ker", "Vde--d"), B("ga", "Zotset--d-s"),
                     B("odprete", "Gppsdm")}),
            "5@2 ");
}

// "je" left with its pronoun reading only: a missing comma when the
// sentence has another verb, none when "je" is plainly the copula or goes
// with a negated verb.
TEST(Vejice, JeReadAsAPronoun) {
  TestnaZbirka zbirka;
  const TestniZeton je{"je", {{30, "Zotzer--d-s------e"}}};
  EXPECT_EQ(Preveri(zbirka, "Knjiga jo berem je dobra",
                    {B("Knjiga", "Sozei"), B("jo", "Zotzet--d"), B("berem", "Gppspe"), je, B("dobra", "Pkozei")}),
            "6@3 ");
  EXPECT_EQ(Preveri(zbirka, "Druga možnost je uporaba", {B("Druga", "Kvzei"), B("možnost", "Sozei"), je, B("uporaba", "Sozei")}),
            "");
  // With no other verb in the clause "je" is its verb, whatever reading
  // the tagger kept; a command's name opening the sentence is no other
  // verb, another verb after it is.
  EXPECT_EQ(Preveri(zbirka, "Okno je na voljo", {B("Okno", "Sosei"), je, B("na", "Dpet"), B("voljo", "Sozet")}), "");
  EXPECT_EQ(Preveri(zbirka, "Pokaži podrobnosti je na voljo",
                    {B("Pokaži", "Gpvsde"), B("podrobnosti", "Sozmi"), je, B("na", "Dpet"), B("voljo", "Sozet")}),
            "");
  EXPECT_EQ(Preveri(zbirka, "Pokaži kar berem je na voljo",
                    {B("Pokaži", "Gpvsde"), B("kar", "Zz---t----s"), B("berem", "Gppspe"), je, B("na", "Dpet"),
                     B("voljo", "Sozet")}),
            "5@1 6@3 ");
  EXPECT_EQ(Preveri(zbirka, "Potem je ni mogoče odpreti",
                    {B("Potem", "Rno"), je, B("ni", "Gvpste--d"), B("mogoče", "Rno"), B("odpreti", "Gpn")}),
            "");
  // An indefinite pronoun in "koli" opens no clause.
  EXPECT_EQ(Preveri(zbirka, "Spremeni karkoli", {B("Spremeni", "Gpvsde"), B("karkoli", "Zz---t----s")}), "");
  EXPECT_EQ(Preveri(zbirka, "Spremeni kar koli", {B("Spremeni", "Gpvsde"), B("kar", "Zz---t----s"), B("koli", "L")}), "");
  EXPECT_EQ(Preveri(zbirka, "Spremeni kar hočeš", {B("Spremeni", "Gpvsde"), B("kar", "Zz---t----s"), B("hočeš", "R")}),
            "5@1 ");
}

TEST(PredlogKraja, MarkedPrepositionGetsTheRightOne) {
  TestnaZbirka zbirka;
  zbirka.Vzorec("v (m)+D*", 50);
  zbirka.Vzorec("iz (r)+D*", 51);
  EXPECT_EQ(Preveri(zbirka, "Živim v Bledu", {B("Živim", "Gg"), B("v", "D--m", 50), B("Bledu", "Slmem")}, {{1, 13}}),
            "13@1:na ");
  EXPECT_EQ(Preveri(zbirka, "Sem iz Celja", {B("Sem", "Gvp"), B("iz", "D--r", 51), B("Celja", "Slser")}, {{1, 13}}),
            "13@1:s ");
  EXPECT_EQ(Preveri(zbirka, "Sem iz Ljubljane", {B("Sem", "Gvp"), B("iz", "D--r", 51), B("Ljubljane", "Slzer")},
                    {{1, 81}}),
            "81@1:z ");
  EXPECT_EQ(Preveri(zbirka, "Sem pri Bledu", {B("Sem", "Gvp"), B("pri", "D--m", 52), B("Bledu", "Slmem")}, {{1, 81}}),
            "81@1 ");
}

TEST(Stevila, SpokenFirstLetter) {
  const std::map<uint32_t, char> primeri = {{0, 'n'},   {1, 'e'},   {2, 'd'},    {11, 'e'},   {14, 's'},
                                            {17, 's'},  {18, 'o'},  {20, 'd'},   {21, 'e'},   {100, 's'},
                                            {199, 's'}, {200, 'd'}, {300, 't'},  {1000, 't'}, {2000, 'd'},
                                            {1000000, 'm'}, {4294967295u, 's'}};
  for (const auto& [n, c] : primeri) EXPECT_EQ(PrPravopisnikSL::VrniZacetnicoStevnika(n), c) << n;
}

TEST(Stevila, RomanNumerals) {
  const std::map<std::string, int32_t> primeri = {{"XIV", 14}, {"mcmxciv", 1994}, {"XCV", 95}, {"IIII", 0},
                                                  {"VV", 0},   {"IC", 0},          {"XCX", 0},  {"XII.", 12},
                                                  {"", 0},     {"XCIX", 99},       {"MMM", 3000}, {"X1", 0}};
  for (const auto& [t, v] : primeri) EXPECT_EQ(PrPravopisnikSL::VrniRimskoStevilo(t.c_str()), v) << t;
}

}  // namespace
