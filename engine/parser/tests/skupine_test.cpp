#include "engine/parser/skupine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

// Description ids of the fake lexicon: persons, non-persons, neutral.
constexpr int32_t kOseba = 0x10;    // text gives masculine
constexpr int32_t kOseba2 = 0x11;   // both bits: still persons
constexpr int32_t kStvar = 0x20;    // text gives feminine
constexpr int32_t kStvar2 = 0x21;
constexpr int32_t kNevtralen = 0x30;

void NapolniOpise(testna::Zbirka& z) {
  auto Opis = [&](int32_t id, const char* besedilo, int32_t zastavice) {
    z.opisi[id].besedilo = besedilo;
    z.opisi[id].zastavice = zastavice;
  };
  Opis(kOseba, "{oseba:1:x}", 0x10);
  Opis(kOseba2, "{clovek:2:x}", 0x30);
  Opis(kStvar, "{stvar:2:x}", 0x20);
  Opis(kStvar2, "{rec}", 0x20);
  Opis(kNevtralen, "{nekaj:3:x}", 0);
}

// The text with every "<Tag>" (a tag text begins with a capital) replaced by
// "<" + the tag's hexadecimal id + ">", as the leaf writer writes it.
std::string ZOznakami(testna::Zbirka& z, const std::string& t) {
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    r += t[i];
    if (t[i] != '<' || i + 1 >= t.size() || !std::isupper(static_cast<unsigned char>(t[i + 1]))) continue;
    const size_t k = t.find('>', i);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", z.Oznaka(t.substr(i + 1, k - i - 1)));
    r += hex;
    i = k - 1;
  }
  return r;
}

struct T_ZASTAVICE {
  int32_t stevilo = 0, vrsta = SKUPINA_CELA, soglasno = 0, brezIzvora = 0, brezSpola = 0;
};
constexpr T_ZASTAVICE kBrez{};
constexpr T_ZASTAVICE kStevilo{1};

struct T_PRIMER {
  const char* ime;
  std::string besedilo;
  T_ZASTAVICE z;
  const char* lastnosti;  // the nine letters, null: not looked at
  int32_t rezultat;
};

class Skupine : public ::testing::Test {
 protected:
  Skupine() { NapolniOpise(zbirka); }

  void Preveri(const std::vector<T_PRIMER>& primeri, testna::Zbirka& z) {
    for (const T_PRIMER& p : primeri) {
      const std::string t = ZOznakami(z, p.besedilo);
      char l[DOLZINA_LASTNOSTI + 1] = "?????????";
      const int32_t r = DolociLastnostiSkupine(t.c_str(), l, &z, p.z.stevilo, p.z.vrsta, p.z.soglasno,
                                               p.z.brezIzvora, p.z.brezSpola);
      EXPECT_EQ(r, p.rezultat) << p.ime << ": " << t;
      if (p.lastnosti) {
        EXPECT_STREQ(l, p.lastnosti) << p.ime << ": " << t;
      }
      EXPECT_EQ(l[DOLZINA_LASTNOSTI], 0) << p.ime << ": no terminator is written";
    }
  }
  void Preveri(const std::vector<T_PRIMER>& primeri) { Preveri(primeri, zbirka); }

  testna::Zbirka zbirka;
};

std::string Sfr(const std::string& dsf) { return "(-SFR:(-DSF:(-JED:" + dsf + ")))"; }

// Record positions: 0 person, 1 number, 2 gender, 5 head kind, 6 persons,
// 7 case, 8 number by count.
TEST_F(Skupine, HeadNodesOfANounGroup) {
  Preveri({
      // SAM: a common noun with a neutral description takes the persons
      // letter from its tag; the node's number stays unless the tag is read.
      {"sam common", Sfr("(-SAMe:{1;30}[0]<Somei--n>)"), kBrez, "tem--nnie", 0},
      {"sam number from tag", Sfr("(-SAMe:{1;30}[0]<Somdi--n>)"), kStevilo, "tdm--nnid", 0},
      {"sam plural tag", Sfr("(-SAMe:{1;30}[0]<Sommi>)"), kBrez, "tmm--n-ie", 0},
      {"sam description gender", Sfr("(-SAMe:{1;10}[0]<So-ei>)"), kBrez, "tem--ndie", 0},
      {"sam no description gender", Sfr("(-SAMe:{1;10}[0]<So-ei>)"), {0, 0, 0, 0, 1}, "te---ndie", 0},
      {"sam mixed list first decides", Sfr("(-SAMe:{1;10,20}[0]<Sozei--n>)"), kBrez, "tez--ndie", 0},
      // A described group keeps '-' rather than the tag's letter.
      {"sam mixed list unanimous", Sfr("(-SAMe:{1;10,20}[0]<Sozei--n>)"), {0, 0, 1}, "tez--n-ie", 0},
      {"sam all non-persons", Sfr("(-SAMe:{1;20,21}[0]<Sozei--d>)"), {0, 0, 1}, "tez--nnie", 0},
      {"sam both bits are persons", Sfr("(-SAMe:{1;11,10}[0]<Sozei>)"), {0, 0, 1}, "tez--ndie", 0},
      {"sam first name", Sfr("(-SAMe:{1;20}[0]<Simei>)"), kBrez, "tem--ndie", 0},
      {"sam acronym", Sfr("(-SAMe:{1;10}[0]<Sdmei>)"), kBrez, "tem--n-ie", 0},
      {"sam other kind", Sfr("(-SAMe:{1;10}[0]<Sxmei>)"), kBrez, "tem--nnie", 0},
      {"sam empty list", Sfr("(-SAMe:{1;}[0]<Somei--n>)"), kBrez, "tem--nnie", 0},
      {"sam pronoun tag", Sfr("(-SAMe:{1;30}[0]<Zotmei------d>)"), kBrez, "tem--sdie", 0},
      {"sam possessive adjective", Sfr("(-SAMe:{1;30}[0]<Psozmd>)"), kStevilo, "tmz--nddm", 0},
      {"sam other adjective", Sfr("(-SAMe:{1;10}[0]<Pkozei>)"), kBrez, "-em---d-e", 0},
      {"sam other tag", Sfr("(-SAMe:{1;30}[0]<Ox>)"), kBrez, "tem---n-e", 0},
      // No description group, or a numeral tag: the scan goes on.
      {"sam without ids", Sfr("(-SAMe:[0]<Somei>)"), kBrez, "-e------e", 0},
      {"sam numeral then noun", "(-SFR:(-DSF:(-JED:(-SAMe:{1;30}[0]<Kg>),(-SAMm:{2;30}[1]<Sozmi>))))", kBrez,
       "tmz--n-im", 0},
      {"quantity", Sfr("(-PRK:(-SAMm:{1;20}[1]<Sozmr>))"), kStevilo, "tes-----m", 0},
      {"quantity without tag numbers", Sfr("(-PRK:(-SAMm:{1;20}[1]<Sozmr>))"), kBrez, "tmz--nnrm", 0},
      {"numeral 101", Sfr("(-STSgamt:{101}[0]<Kg>)"), kBrez, "tem-----m", 0},
      {"numeral 2", Sfr("(-STSgamt:{2}[0]<Kg>)"), kBrez, "tdm-----d", 0},
      {"numeral 102", Sfr("(-STSgamt:{102}[0]<Kg>)"), kBrez, "tdm-----m", 0},
      // Thousands in digit groups are one number, not the 2 before the dot.
      {"numeral 2.000", Sfr("(-STSgamt:{2.000}[0]<Kg>)"), kBrez, "tmm-----m", 0},
      {"numeral 1,5", Sfr("(-STSgamt:{1,5}[0]<Kg>)"), kBrez, "tem-----e", 0},
      {"personal pronoun 1st", Sfr("(-OSZnemp:[0])"), kBrez, "pem--od-e", 0},
      {"personal pronoun neuter", Sfr("(-OSZnesp:[0])"), kBrez, "pes--on-e", 0},
      {"personal pronoun 3rd", Sfr("(-NOZnemt:[])"), kBrez, "tem--o--e", 0},
      {"saz", Sfr("(-SAZxez:[0])"), kBrez, "tez--s--e", 0},
      {"prz neuter", Sfr("(-PRZes:[0])"), kBrez, "tes--sn-e", 0},
      {"igs", Sfr("(-IGSea:{1;30}[0]<Sozei>)"), kBrez, "tez--nn-e", 0},
      {"igs without tag", Sfr("(-IGSea:[0])"), kBrez, "te---nn-e", 0},
      {"question word with list", Sfr("(-VPRse:{5;10}[0]<Zo-mei>)"), kBrez, "tem---d-e", 0},
      {"question word empty list", Sfr("(-VPRse:{5;}[0]<Zo-mei>)"), kBrez, "tem-----e", 0},
      {"question word by tag", Sfr("(-VPRsez:[0]<Zo-zei------d>)"), kBrez, "tez---d-e", 0},
      {"question word other", Sfr("(-VPRpe:(-SAMe:{1;10}[0]<Somei>))"), kBrez, "tem--ndie", 0},
      // Inside SFR, SVP and IGP nodes nothing decides.
      {"skipped groups", Sfr("(-IGPabcd:(-OSZnemp:[0])),(-SAMe:{1;20}[1]<Sozei>)"), kBrez, "tez--nnie", 0},
      {"referent", Sfr("(-OSZnesp:[0]),(-ORI:" + Sfr("(-SAMe:{1;10}[3]<Sozei>)") + ")"), kBrez, "tez--ndie", 0},
      {"referent not followed", Sfr("(-OSZnesp:[0]),(-ORI:" + Sfr("(-SAMe:{1;10}[3]<Sozei>)") + ")"),
       {0, 0, 0, 1}, "pes--on-e", 0},
  });
}

TEST_F(Skupine, LanguageOfTheLexicon) {
  testna::Zbirka anglesko(KODA_EN);
  NapolniOpise(anglesko);
  Preveri({
              {"numeral 101", Sfr("(-STSgamt:{101}[0]<Kg>)"), kBrez, "tmm-----m", 0},
              {"numeral 1", Sfr("(-STSgamt:{1}[0]<Kg>)"), kBrez, "tem-----e", 0},
              {"he", Sfr("(-OSZnemt:[0])"), kBrez, "tem--od-e", 0},
          },
          anglesko);
}

TEST_F(Skupine, AdjectiveGroups) {
  Preveri({
      {"adjective", "(-PFR:(-DPF:(-PRV:{1;30}[0]<Pkozei--d>)))", kBrez, "tez--ndie", 0},
      {"adjective kind 2", "(-PFR:(-DPF:(-PRV:{1;30}[0]<Pkozei--d>)))", {0, 2}, "tez--ndie", 0},
      {"pronoun", "(-PFR:(-DPF:(-PRV:[0]<Zk-set>)))", kBrez, "tes--pnte", 0},
      {"noun head", "(-PFR:(-DPF:(-PRV:[0]<Somei>)))", kBrez, "---------", -1},
      {"no head", "(-PFR:(-DPF:(-PRS:[0]<Pkozei>)))", kBrez, "---------", -1},
      // The head is looked for inside the group only.
      {"head of the next group", "(-PFR:(-DPF:[0])),(-PRV:[1]<Pkozei>)", kBrez, "---------", -1},
  });
}

TEST_F(Skupine, CategoriesThatGiveNothing) {
  Preveri({
      {"subordinate clause", "(-ODVp:(@3))", kBrez, "------n--", -1},
      {"particle", "(-CLEv:[0])", kBrez, "------n--", -1},
      {"other clause", "(-ODVd:(@3))", kBrez, "---------", -1},
      {"reference", "(-#5)", kBrez, "---------", -1},
      {"prv", "(-PRV:[0]<Pkozei>)", kBrez, "---------", -1},
      {"zbr", "(-ZBR:())", kBrez, "---------", -1},
      {"isp", "(-ISP:" + Sfr("(-SAMe:{1;10}[0]<Somei>)") + ")", kBrez, "---------", -1},
      {"prf", "(-PRF:(-PRS:[0]))", kBrez, "---------", -1},
      {"unknown", "(-XYZ:[0])", kBrez, "---------", -1},
      {"no bracket", "SFR:(-DSF:", kBrez, "---------", -1},
      {"empty", "", kBrez, "---------", -1},
      {"bracket only", "(", kBrez, "---------", -1},
  });
}

// Conjuncts: a masculine name, feminine and neuter non-persons, a feminine
// plural and a feminine person.
const std::string kIme = "(-DSF:(-JED:(-SAMe:{1;10}[0]<Simei>)))";       // tem--ndie
const std::string kStvarZ = "(-DSF:(-JED:(-SAMe:{2;20}[2]<Sozei--n>)))";  // tez--nnie
const std::string kStvariZ = "(-DSF:(-JED:(-SAMm:{3;20}[2]<Sozmi--n>)))"; // tmz--nnim
const std::string kStvarS = "(-DSF:(-JED:(-SAMe:{4;20}[2]<Sosei--n>)))";  // tes--nnie
const std::string kOsebaZ = "(-DSF:(-JED:(-SAMe:{5;10}[4]<Sozei>)))";     // tez--ndie
const std::string kKolicina = "(-DSF:(-JED:(-PRK:(-SAMm:{6;20}[0]<Sozmr>))))";  // tes-----m
const std::string kIn = ",(-VEZni-:[1]<Vp>),";
const std::string kAli = ",(-VEZna-:[1]<Vp>),";
const std::string kVejica = ",(-LOCvt:[1]),";

TEST_F(Skupine, Coordination) {
  Preveri({
      {"two feminine singulars", "(-SFR:" + kStvarZ + kIn + kOsebaZ + ")", kBrez, "tdz--nxid", 0},
      {"singular and plural", "(-SFR:" + kStvarZ + kIn + kStvariZ + ")", kBrez, "tmz--nnim", 0},
      {"feminine and neuter", "(-SFR:" + kStvarZ + kIn + kStvarS + ")", kBrez, "tdm--nnid", 0},
      {"two neuters", "(-SFR:" + kStvarS + kIn + kStvarS + ")", kBrez, "tds--nnid", 0},
      {"person and non-person", "(-SFR:" + kIme + kIn + kStvarZ + ")", kBrez, "tdm--nxid", 0},
      {"three by comma", "(-SFR:" + kStvarZ + kVejica + kStvarZ + kIn + kStvarZ + ")", kBrez, "tmz--nnim", 0},
      {"quantity and singular", "(-SFR:" + kKolicina + kIn + kStvarZ + ")", kStevilo, "tes-----m", 0},
      {"particle first", "(-SFR:(-CLE:[9])," + kIme + ")", kBrez, "tem--ndie", 0},
      {"apposition ends the walk", "(-SFR:" + kIme + ",(-SIP:" + kStvarZ + ")," + kStvarZ + ")", kBrez,
       "tem--ndie", 0},
      // Disjunction: the last conjunct decides number and gender; kinds 1
      // and 2 give the first and the last conjunct on their own.
      {"or, whole", "(-SFR:" + kIme + kAli + kStvariZ + ")", kBrez, "tmz--nxim", 0},
      {"or, first", "(-SFR:" + kIme + kAli + kStvariZ + ")", {0, 1}, "tem--ndie", 0},
      {"or, last", "(-SFR:" + kIme + kAli + kStvariZ + ")", {0, 2}, "tmz--nnim", 0},
      {"or of three, first", "(-SFR:" + kIme + kAli + kStvarS + kAli + kStvariZ + ")", {0, 1}, "tem--ndie", 0},
      {"or of three, last", "(-SFR:" + kIme + kAli + kStvarS + kAli + kStvariZ + ")", {0, 2}, "tmz--nnim", 0},
      // A group that opens with its conjunction ("ali A ali B"): kind 1
      // gives the first conjunct read.
      {"opening or, whole", "(-SFR:(-VEZna-:[0])," + kIme + kAli + kStvariZ + ")", kBrez, "-mz---x-m", 0},
      {"opening or, first", "(-SFR:(-VEZna-:[0])," + kIme + kAli + kStvariZ + ")", {0, 1}, "tem--ndie", 0},
      {"opening or, last", "(-SFR:(-VEZna-:[0])," + kIme + kAli + kStvariZ + ")", {0, 2}, "tmz--nnim", 0},
      {"conjunction only, first", "(-SFR:(-VEZna-:[0]))", {0, 1}, "---------", -2},
      {"and, first", "(-SFR:" + kIme + kIn + kStvarZ + ")", {0, 1}, "tdm--nxid", -2},
      {"and, last", "(-SFR:" + kIme + kIn + kStvarZ + ")", {0, 2}, "tdm--nxid", -2},
      {"single, first", "(-SFR:" + kIme + ")", {0, 1}, "tem--ndie", -2},
  });
}

TEST_F(Skupine, MalformedAndCutTexts) {
  Preveri({
      {"unknown child", "(-SFR:" + kIme + ",(-XYZ:[1]))", kBrez, nullptr, -1},
      {"not a child", "(-SFR:" + kIme + " x)", kBrez, nullptr, -1},
      {"double comma", "(-SFR:" + kIme + ",,)", kBrez, nullptr, -1},
      // A stored constituent string lacks its closing brackets: the walk
      // ends with the text.
      {"unclosed group", "(-SFR:" + kIme, kBrez, "tem--ndie", 0},
      {"cut after the conjunction", "(-SFR:" + kStvarZ + ",(-VEZni-:[1]", kBrez, "tez--nnie", 0},
      {"cut in the list", "(-SFR:(-DSF:(-JED:(-SAMe:{1;10", kBrez, "-e----d-e", 0},
      {"tag without id", Sfr("(-SAMe:{1;30}[0]<"), kBrez, "-e------e", 0},
      {"cut in the numeral", "(-SFR:(-DSF:(-JED:(-STSgam", kBrez, "-mm-----m", 0},
      {"cut after the head", "(-SFR:(-DSF:(-JED:(-OSZnesp:[0]),", kBrez, "pes--on-e", 0},
      {"wrapper only", "(-SFR:(-DSF:", kBrez, "---------", 0},
      {"empty group", "(-SFR:)", kBrez, "---------", 0},
  });
}

TEST_F(Skupine, ReferentChainsAreFollowedToABound) {
  const std::string dno = Sfr("(-SAMe:{1;10}[3]<Sozei>)");
  auto Veriga = [&](int n) {
    std::string t = dno;
    for (int i = 0; i < n; ++i) t = Sfr("(-OSZnesp:[0]),(-ORI:" + t + ")");
    return ZOznakami(zbirka, t);
  };
  char l[DOLZINA_LASTNOSTI + 1] = {};
  EXPECT_EQ(DolociLastnostiSkupine(Veriga(10).c_str(), l, &zbirka, 0, 0, 0, 0, 0), 0);
  EXPECT_STREQ(l, "tez--ndie");
  // Past the bound the pronoun itself answers; no stack is exhausted.
  EXPECT_EQ(DolociLastnostiSkupine(Veriga(300).c_str(), l, &zbirka, 0, 0, 0, 0, 0), 0);
  EXPECT_STREQ(l, "pes--on-e");
}

TEST_F(Skupine, DsfGivesItsLength) {
  const std::string dsf = ZOznakami(zbirka, kOsebaZ);
  char l[DOLZINA_LASTNOSTI + 1] = {};
  EXPECT_EQ(DolociLastnostiSkupineDSF((dsf + ",(-VEZni-:[1]))").c_str(), l, &zbirka, 1, 0, 0, 0),
            static_cast<int32_t>(dsf.size()));
  EXPECT_STREQ(l, "tez--ndie");
  const std::string odprt = "(-DSF:(-JED:(-OSZnemp:[0]";
  EXPECT_EQ(DolociLastnostiSkupineDSF(odprt.c_str(), l, &zbirka, 1, 0, 0, 0), static_cast<int32_t>(odprt.size()));
  EXPECT_STREQ(l, "pem--od-e");
  EXPECT_EQ(DolociLastnostiSkupineDSF("(-SFR:(-DSF:", l, &zbirka, 1, 0, 0, 0), -1);
  EXPECT_STREQ(l, "---------");
  EXPECT_EQ(DolociLastnostiSkupineDSF("(", l, &zbirka, 1, 0, 0, 0), -1);
}

TEST_F(Skupine, SimpleEntryGivesOnlyTheCaseOfQuestionWords) {
  char l[DOLZINA_LASTNOSTI + 1] = "?????????";
  EXPECT_EQ(DolociLastnostiSkupineEnostavno("(-VPRpt:[0])", l, &zbirka, 1, 1, 0), 1);
  EXPECT_STREQ(l, "???????t?");
  EXPECT_EQ(DolociLastnostiSkupineEnostavno("(-VPRpr:[0])", l, &zbirka, 1, 1, 0), 1);
  EXPECT_STREQ(l, "???????r?");
  EXPECT_EQ(DolociLastnostiSkupineEnostavno("(-VPRps:[0])", l, &zbirka, 1, 1, 0), -1);
  EXPECT_STREQ(l, "---------");
  // Otherwise the whole group, without the unanimous rule.
  const std::string t = ZOznakami(zbirka, Sfr("(-SAMe:{1;10,20}[0]<Sozei--n>)"));
  EXPECT_EQ(DolociLastnostiSkupineEnostavno(t.c_str(), l, &zbirka, 0, 0, 0), 0);
  EXPECT_STREQ(l, "tez--ndie");
  EXPECT_EQ(DolociLastnostiSkupineEnostavno("(-", l, &zbirka, 0, 0, 0), -1);
}

// --- the analyser's side: references into the chart ---

class SkupineSklici : public ::testing::Test {
 protected:
  SkupineSklici() : a(std::make_unique<PrAnaliza1>(&zbirka)) {
    NapolniOpise(zbirka);
    zbirka.posebniIdji[3] = 0x77;
    zbirka.posebniIdji[88] = 0x78;
    zbirka.posebniIdji[50] = 0x88;
  }
  void SetUp() override {
    ASSERT_TRUE(a->cleni.Zagotovi());
    ASSERT_TRUE(a->nizi.Zagotovi());
    a->nizi[0] = 0;
    a->steviloClenov = 1;
    a->uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
  }
  // Stores a constituent text (tags written as "<Tag>") and returns its number.
  int32_t Clen(const std::string& besedilo) {
    const std::string t = ZOznakami(zbirka, besedilo);
    const int32_t n = a->steviloClenov++;
    std::memset(&a->cleni[n], 0, sizeof(T_CLEN_ANALIZE));
    a->cleni[n].OdmikNiza = a->uporabljenoNizov;
    std::memcpy(&a->nizi[a->uporabljenoNizov], t.c_str(), t.size() + 1);
    a->uporabljenoNizov += static_cast<int32_t>(t.size()) + 1;
    ++a->izmeneClenov;  // as every write of the chart raises it
    return n;
  }
  int32_t Lema(const std::string& t) { return a->NajdiPosebnoLemo(ZOznakami(zbirka, t).c_str()); }

  testna::Zbirka zbirka;
  std::unique_ptr<PrAnaliza1> a;
};

TEST_F(SkupineSklici, ReferenceStandsForTheStoredText) {
  // Stored strings lack their final closing brackets.
  const int32_t n = Clen("(-SFR:(-DSF:(-JED:(-SAMe:{1;10}[0]<Simei>");
  const int32_t m = Clen("(-VPRpt:[3]");
  char l[DOLZINA_LASTNOSTI + 1] = "?????????";
  EXPECT_EQ(a->DolociLastnostiSkupine(("(-#" + std::to_string(n) + ")").c_str(), l, 0, 0, 0, 0, 0), 0);
  EXPECT_STREQ(l, "tem--ndie");
  std::strcpy(l, "?????????");
  EXPECT_EQ(a->DolociLastnostiSkupineEnostavno(("(n#" + std::to_string(m) + ")").c_str(), l, 1, 1, 0), 1);
  EXPECT_STREQ(l, "???????t?");
  // Alternatives: the first number names the text.
  EXPECT_EQ(a->DolociLastnostiSkupine(("(-#" + std::to_string(n) + "#" + std::to_string(m) + ")").c_str(), l, 0,
                                      0, 0, 0, 0),
            0);
  EXPECT_STREQ(l, "tem--ndie");
  // A text that is not a reference goes to the group functions as it is.
  EXPECT_EQ(a->DolociLastnostiSkupine("(-ODVp:(@1))", l, 0, 0, 0, 0, 0), -1);
  EXPECT_STREQ(l, "------n--");
}

TEST_F(SkupineSklici, BadReferencesLeaveTheRecordUntouched) {
  const int32_t n = Clen("(-SFR:(-DSF:(-JED:(-OSZnemp:[0]");
  const int32_t zunaj = Clen("(-SFR:");
  a->cleni[zunaj].OdmikNiza = static_cast<int32_t>(a->nizi.kapaciteta);
  const int32_t negativen = Clen("(-SFR:");
  a->cleni[negativen].OdmikNiza = -4;
  const std::vector<std::string> sklici = {"(-#0)",
                                           "(-#)",
                                           "(-#",
                                           "(-#x1)",
                                           "(-#" + std::to_string(a->steviloClenov) + ")",
                                           "(-#99999999999999999999)",
                                           "(-#" + std::to_string(zunaj) + ")",
                                           "(-#" + std::to_string(negativen) + ")"};
  for (const std::string& t : sklici) {
    char l[DOLZINA_LASTNOSTI + 1] = "?????????";
    EXPECT_EQ(a->DolociLastnostiSkupine(t.c_str(), l, 1, 0, 0, 0, 0), -1) << t;
    EXPECT_EQ(a->DolociLastnostiSkupineEnostavno(t.c_str(), l, 1, 0, 0), -1) << t;
    EXPECT_STREQ(l, "?????????") << t;
  }
  // Without the chart's areas no reference resolves.
  auto prazen = std::make_unique<PrAnaliza1>(&zbirka);
  char l[DOLZINA_LASTNOSTI + 1] = "?????????";
  EXPECT_EQ(prazen->DolociLastnostiSkupine(("(-#" + std::to_string(n) + ")").c_str(), l, 1, 0, 0, 0, 0), -1);
  EXPECT_STREQ(l, "?????????");
  EXPECT_EQ(prazen->NajdiPosebnoLemo("#1"), 0);
}

TEST_F(SkupineSklici, SpecialLemmas) {
  const struct {
    const char* besedilo;
    int32_t rezultat;
  } primeri[] = {
      {"(-SFR:(-DSF:(-JED:(-SAMe:{1;77}[0]<Somei>))))", 1},
      {"(-PVD:(-GGL:{1;78}[0]))", 1},
      {"(-PVD:(-GGL:{1;88}[0]))", 2},
      {"(-PVD:(-GGL:{1;5,77}[0]))", 0},  // only the first id of a list
      {"(-PVD:(-GGL:{1;}[0]))", 0},
      // Unset special ids are 0; an id 0 must not match them.
      {"(-PVD:(-GGL:{1;0}[0]))", 0},
      {"(-PVD:(-GGL:{77}[0]))", 0},  // a value group, no list
      {"(-PVD:(-CLNi:[0]))", 1},
      {"(-PVD:(-CLNp:[0]))", 0},
      {"(-PVD:(-CLN", 0},
      {"(-PVD:(-PL", 0},
      {"(-PVD:(-OR", 0},
      // Referents and the parts marked '*' or PLO do not count.
      {"(-PVD:(-GGL:[0]),(-ORI:(-SAMe:{1;77}[0])))", 0},
      {"(-PVD:(*GPO:{1;77}[0]))", 0},
      {"(-PVD:(-PLO:(-CLNi:[0])))", 0},
      {"(-PVD:(-ORI:{1;5}),(-GGL:{1;77}[0]))", 1},
      {"(-PVD:(*GPO:(-GGL:[0])),(-GGL:{1;88}[0]))", 2},
      // Cut texts end the scan.
      {"(-PVD:(*GPO:{1;77}", 0},
      {"(-PVD:(-ORI:{1;77}", 0},
      {"(-PVD:{1;77", 1},
      {"(-PVD:{1;", 0},
      {"#", 0},
      {"", 0},
  };
  for (const auto& p : primeri) EXPECT_EQ(Lema(p.besedilo), p.rezultat) << p.besedilo;
}

TEST_F(SkupineSklici, SpecialLemmaFollowsReferencesAndRemembersTheAnswer) {
  const int32_t brez = Clen("(-GGL:{1;5}[0]");
  const int32_t z = Clen("(-GGL:{1;88}[1]");
  const int32_t zgoraj = Clen("(-PVD:(-#" + std::to_string(brez) + "),(-#" + std::to_string(z) + ")");
  EXPECT_EQ(Lema("(-STA:(-#" + std::to_string(zgoraj) + "))"), 2);
  EXPECT_EQ(a->cleni[brez].PosebnaLema, 1);
  EXPECT_EQ(a->cleni[z].PosebnaLema, 3);
  EXPECT_EQ(a->cleni[zgoraj].PosebnaLema, 3);
  // The second call reads the remembered answer, not the text.
  a->nizi[a->cleni[z].OdmikNiza] = 0;
  EXPECT_EQ(Lema("(-#" + std::to_string(z) + ")"), 2);
  // A reference inside a '*' node is not followed.
  EXPECT_EQ(Lema("(*PVD:(-#" + std::to_string(z) + "))"), 0);
  // References that name no entry count as none.
  EXPECT_EQ(Lema("(-#0),(-#" + std::to_string(a->steviloClenov) + "),(-#99999999999999)"), 0);
}

TEST_F(SkupineSklici, RememberedAnswersFollowTheChart) {
  // The special lemma of a text is remembered while the chart stays; a write
  // of the chart (the count of its changes) makes the text be read again.
  const int32_t n = Clen("(-GGL:{1;55}[0]");
  const std::string t = "(-STA:(-#" + std::to_string(n) + "))";
  EXPECT_EQ(Lema(t), 0);
  std::memcpy(&a->nizi[a->cleni[n].OdmikNiza + 9], "88", 2);
  a->cleni[n].PosebnaLema = 0;
  EXPECT_EQ(Lema(t), 0);  // the chart's change count has not moved
  ++a->izmeneClenov;
  EXPECT_EQ(Lema(t), 2);

  // Group features are remembered by the node's text, the record handed in
  // and the flags: the same node under another record or flag is a question
  // of its own, and what follows the node is no part of it.
  const std::string g = ZOznakami(zbirka, Sfr("(-SAMe:{1;10,20}[0]<Sozei--n>)"));
  const struct {
    std::string besedilo;
    const char* zapis;
    int32_t soglasno;
  } primeri[] = {
      {g, "---------", 0}, {g, "------n--", 1}, {g, "---------", 1}, {g, "------d--", 1},
      {g, "---------", 0}, {g + ",(-PVD:[1])", "---------", 0}, {g + ",(-PVD:[1])", "------n--", 1},
  };
  for (const auto& p : primeri) {
    char l[DOLZINA_LASTNOSTI + 1], sam[DOLZINA_LASTNOSTI + 1];
    std::strcpy(l, p.zapis);
    std::strcpy(sam, p.zapis);
    const int32_t r = ::DolociLastnostiSkupine(p.besedilo.c_str(), sam, &zbirka, 0, 0, p.soglasno, 0, 0);
    EXPECT_EQ(a->DolociLastnostiSkupine(p.besedilo.c_str(), l, 0, 0, p.soglasno, 0, 0), r);
    EXPECT_STREQ(l, sam) << p.zapis << " " << p.soglasno;
  }
  // The records the cases above give differ, so a replayed answer of
  // another case would show.
  char l1[DOLZINA_LASTNOSTI + 1] = "---------", l2[DOLZINA_LASTNOSTI + 1] = "------n--";
  a->DolociLastnostiSkupine(g.c_str(), l1, 0, 0, 0, 0, 0);
  a->DolociLastnostiSkupine(g.c_str(), l2, 0, 0, 1, 0, 0);
  EXPECT_STRNE(l1, l2);
}

TEST_F(SkupineSklici, SpecialLemmaSurvivesSelfReferenceAndDeepChains) {
  const int32_t sam = a->steviloClenov;
  Clen("(-PVD:#" + std::to_string(sam) + ",{1;77}");
  EXPECT_EQ(Lema("#" + std::to_string(sam)), 1);
  const int32_t prvi = a->steviloClenov;
  Clen("(-A:#" + std::to_string(prvi + 1));
  Clen("(-B:#" + std::to_string(prvi) + ")");
  EXPECT_EQ(Lema("#" + std::to_string(prvi)), 0);

  // A chain of 40 references reaches its lemma; one of 5,000 ends at the
  // depth bound without exhausting the stack.
  int32_t zadnji = Clen("(-GGL:{1;77}[0]");
  for (int i = 0; i < 40; ++i) zadnji = Clen("(-X:#" + std::to_string(zadnji) + ")");
  EXPECT_EQ(Lema("#" + std::to_string(zadnji)), 1);
  zadnji = Clen("(-GGL:{1;77}[0]");
  for (int i = 0; i < 5000; ++i) zadnji = Clen("(-X:#" + std::to_string(zadnji) + ")");
  EXPECT_EQ(Lema("#" + std::to_string(zadnji)), 0);
}

}  // namespace
