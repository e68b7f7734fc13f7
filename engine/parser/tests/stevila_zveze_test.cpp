// Number, date, interval and time nodes entered into phrase states: the
// strings they write, the stages and letters they leave, and the bounds on
// word, element and chosen-node indexes taken from the descriptor.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;

// Entries whose lemma carries a value after "'".
enum : int32_t { G_DVA = 0x21, G_LETO = 0x22, G_BREZ = 0x23 };

// An analyser that owns the text and input its base fields besedilo and vhod point at, so a test
// has to keep just this object alive. zbirka stays with the caller and must outlive it.
class Analiza : public PrAnaliza1 {
 public:
  Analiza(testna::Zbirka* z, const std::vector<testna::Zeton>& zetoni, int32_t jezik = KODA_SL) : PrAnaliza1(z) {
    // A space follows every token, so a node over several words also spans the spaces between them
    // in the text.
    for (const auto& t : zetoni) tekst_ += t.besedilo + " ";
    podatki_ = testna::Zgradi(*z, tekst_, {testna::Poved{zetoni}});
    // EXPECT is used because ASSERT does not compile in a constructor. Zagotovi has to succeed
    // before Vozlisce may write into vozlisca.
    EXPECT_TRUE(podatki_ != nullptr && vozlisca.Zagotovi());
    besedilo = tekst_.c_str();
    vhod = podatki_.get();
    prvaBeseda = 0;
    steviloBesed = vhod->steviloBesed;
    // The language is set on the analyser itself, so one fixture with one zbirka can serve rows in
    // several languages.
    kodaJezika = jezik;
    poved.Konec = steviloBesed;
    // Start with no node chosen at any position and each position as its own unit; the interval
    // test fills in a chosen node by hand.
    for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
      poved.IzbranoVozlisce[p] = -1;
      poved.EnotaPolozaja[p] = p;
    }
    steviloVozlisc = 0;
  }

  // A node over `besed` words from p, one element per word (reading 0, -1
  // for a word without readings); the descriptor padded with '-'.
  int32_t Vozlisce(int32_t p, std::string opis, int16_t besed = 1) {
    // Nodes are appended and the returned value is the node's index, so it stays valid while later
    // nodes are added.
    T_VOZLISCE_ANALIZE& v = vozlisca[steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    v.Enota = p;
    v.SteviloBesed = besed;
    v.SteviloElementov = besed;
    v.Zastavice = VOZLISCE_FRAZA;
    // resize pads short descriptors and cuts long ones to 23 characters; the copy of 24 bytes then
    // takes the terminating zero as well.
    opis.resize(23, '-');
    std::memcpy(v.Opis, opis.c_str(), 24);
    // Each element stores the index of its word's first reading in the input's list of readings,
    // not a number counted within the word.
    for (int32_t e = 0; e < besed; ++e)
      v.Branja[e] = SteviloBranj(p + e) > 0 ? vhod->prvaOznakaBesede[p + e] : -1;
    return steviloVozlisc++;
  }

 private:
  std::string tekst_;
  std::unique_ptr<PrPodatkiBesedila> podatki_;
};

using Stanje = std::unique_ptr<T_STANJE_ANALIZE_S>;
// Starts from a value-initialised state, optionally with text already in it. The length is not
// checked, so niz must not be longer than T_STANJE_ANALIZE_S::NIZ.
Stanje NovoStanje(const std::string& niz = "") {
  Stanje s(new T_STANJE_ANALIZE_S{});
  std::memcpy(s->Niz, niz.data(), niz.size());
  s->Dolzina = niz.size();
  return s;
}
std::string Niz(const T_STANJE_ANALIZE_S& s) { return std::string(s.Niz, s.DolzinaNiza()); }

// Descriptor: category, 12 unset agreement letters, then d16 on.
std::string Opis(const char* kategorija, const std::string& crke) {
  // Descriptor letters count from 1: three for the category and twelve dashes put the first letter
  // of crke at d16. Opis("PCP", "-g") thus has '-' at d16 and 'g' at d17.
  return std::string(kategorija) + std::string(12, '-') + crke;
}

class SteviloTest : public ::testing::Test {
 protected:
  SteviloTest() {
    // The part after the apostrophe is the value: "dva'2" stands for 2 and "leto'1999" for 1999.
    // "brez" has none, so the tests can tell a missing value from a missing reading.
    zbirka.gesla[G_DVA].lema = "dva'2";
    zbirka.gesla[G_LETO].lema = "leto'1999";
    zbirka.gesla[G_BREZ].lema = "brez";
    // The order of these two calls matters, since the tag numbers appear in the expected strings:
    // "<1>" is Kbz and "<2>" is Somer.
    zbirka.Oznaka("Kbz");    // tag 1
    zbirka.Oznaka("Somer");  // tag 2
  }
  // An analyser over words without readings but those given.
  std::unique_ptr<Analiza> Poved(const std::vector<std::string>& besede, int32_t jezik = KODA_SL,
                                 std::vector<testna::Zeton> zetoni = {}) {
    // Words with readings come first and the plain ones are appended, so in Poved({"12.", "2021"},
    // KODA_SL, {drugi}) the word "drugi" is word 0.
    for (const auto& b : besede) zetoni.push_back(B(b));
    return std::make_unique<Analiza>(&zbirka, zetoni, jezik);
  }
  testna::Zbirka zbirka;
};

// --- number groups ---

TEST_F(SteviloTest, NumberGroupsWriteTheFrameAndTheNumber) {
  struct Primer {
    const char* opis;
    int32_t jezik;
    testna::Zeton beseda;
    std::string crke;
    const char* stevilka;  // what follows the frame
    int64_t ocena;
  } primeri[] = {
      {"cardinal as written", KODA_SL, B("25"), "-g", "(-STVga:{25}[0])))", 0},
      {"English separators swapped", KODA_EN, B("1,000.5"), "-g", "(-STVga:{1.000,5}[0])))", 0},
      {"fraction entity", KODA_SL, B("&frac12;"), "-g", "(-STVga:{1/2}[0])))", 0},
      {"cardinal from the lexicon", KODA_SL, B("dve", {{G_DVA, "Kbz"}}), "-g", "(-STVgb:{2}[0])))", 0},
      {"lexicon without a value", KODA_SL, B("x", {{G_BREZ, "Kbz"}}), "-g", "(-STVgb:{0}[0])))", 0},
      {"German cardinal bonus", KODA_DE, B("7"), "-g", "(-STVga:{7}[0])))", 2000000},
      {"Slovenian ordinal", KODA_SL, B("5."), "-v", "(-STVva:{5}[0])))", -2000000},
      {"other d17: PRV group", KODA_SL, B("x", {{G_BREZ, "Kbz"}}), "p------a", "(-PRVp:{23;}[0]<1>)))", -100000},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    auto a = Poved({}, p.jezik, {p.beseda});
    const int32_t f = a->Vozlisce(0, Opis("PCP", p.crke));
    Stanje s = NovoStanje();
    ASSERT_EQ(a->VstaviStevilo(f, s.get()), 1);
    // The frame opens five brackets and the leaf a sixth, but just three are closed. The other
    // three stay open for a noun, which the next test adds.
    EXPECT_EQ(Niz(*s), std::string("(-PDOc:(-SFR:(-DSF:(-PFR:(-DPF:") + p.stevilka);
    EXPECT_EQ(s->Ocena, p.ocena);
    EXPECT_EQ(s->Crke1[12], 'a');
    // The flag value 32 goes with a group still waiting for its noun; once the noun is in, the
    // next test expects 0.
    EXPECT_EQ(s->ZastaviceZakljucka, 32);
  }
}

TEST_F(SteviloTest, NounCompletesANumberGroupOnce) {
  auto a = Poved({}, KODA_SL, {B("25"), B("evrov", {{0x30, "Somer"}})});
  const int32_t stevilka = a->Vozlisce(0, Opis("PCP", "-g"));
  const int32_t samostalnik = a->Vozlisce(1, "SCP-----r");
  Stanje s = NovoStanje();
  // The same noun node is refused here and accepted below, so the outcome depends on the state and
  // not on the node.
  EXPECT_EQ(a->VstaviStevilo(samostalnik, s.get()), 0) << "no number before it";
  ASSERT_EQ(a->VstaviStevilo(stevilka, s.get()), 1);
  EXPECT_EQ(a->VstaviStevilo(stevilka, s.get()), 0) << "a second number cannot open";
  ASSERT_EQ(a->VstaviStevilo(samostalnik, s.get()), 1);
  // The noun closes what the number left open: eight brackets are opened in all, and the last five
  // close the noun leaf, JED, DSF, SFR and PDO.
  EXPECT_EQ(Niz(*s), "(-PDOc:(-SFR:(-DSF:(-PFR:(-DPF:(-STVga:{25}[0]))),(-JED:(-SAMr:{30;}[1]<2>)))))");
  EXPECT_EQ(s->Ocena, 800000);
  EXPECT_EQ(s->Stopnja, 1);
  EXPECT_EQ(s->ZastaviceZakljucka, 0);
}

// A number that does not fit refuses the node; nothing passes the limit.
TEST_F(SteviloTest, NumberTextIsBoundedByTheStringLimit) {
  auto a = Poved({std::string(200, '9')});
  const int32_t f = a->Vozlisce(0, Opis("PCP", "-g"));
  // The 60 free characters hold the frame and the start of the leaf, 40 characters together, but
  // not 200 digits, so the limit is hit while the number itself is being written.
  Stanje s = NovoStanje(std::string(T_STANJE_ANALIZE_S::NIZ - 60, 'x'));
  EXPECT_EQ(a->VstaviStevilo(f, s.get()), 0);
  // A refusal need not restore the old text; the test asks that the length stays within the limit
  // and that the overflow is flagged.
  EXPECT_LE(s->Dolzina, static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ));
  EXPECT_EQ(a->prekoracitev, 1);
}

TEST_F(SteviloTest, UnknownCategoriesAreRefused) {
  auto a = Poved({"1"});
  Stanje s = NovoStanje();
  EXPECT_EQ(a->VstaviStevilo(a->Vozlisce(0, "DXQ"), s.get()), 0);
  EXPECT_EQ(a->VstaviStevilo(a->Vozlisce(0, "JED"), s.get()), 0);
  // Refused categories must leave the string untouched, without even the opening of a frame.
  EXPECT_EQ(Niz(*s), "");
}

// --- dates ---

// A Slovenian date of day, month name and year: opened by the day,
// completed by the year; the leaf runs from the day to the year.
TEST_F(SteviloTest, SlovenianDateOfDayMonthNameAndYear) {
  auto a = Poved({"5.", "maja", "2021"});
  const int32_t dan = a->Vozlisce(0, Opis("DXD", "-"));
  const int32_t mesec = a->Vozlisce(1, Opis("DXM", "ae"));
  const int32_t leto = a->Vozlisce(2, Opis("DXL", "x--a"));
  Stanje s = NovoStanje();
  ASSERT_EQ(a->VstaviStevilo(dan, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-PDOc:");
  // The day waits in Rep, padded to two digits, because the date leaf can be written only once the
  // year arrives; until then Niz holds just the opening.
  EXPECT_EQ(std::string(s->Rep, s->DolzinaRepa), "05");
  EXPECT_EQ(s->Crke1[2], 'r');
  ASSERT_EQ(a->VstaviStevilo(mesec, s.get()), 1);
  EXPECT_EQ(a->VstaviStevilo(dan, s.get()), 0) << "no day after the month in Slovenian";
  ASSERT_EQ(a->VstaviStevilo(leto, s.get()), 1);
  // Day 05 comes from "5.", the month is the letter 'e', the fifth for May, and "x" is the d16
  // letter of the year node. The word list runs from the day to the year.
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEa:{a,a05,be,x-2021}[0,1,2]))");
  EXPECT_EQ(s->Ocena, 10000000);
  EXPECT_EQ(s->Stopnja, 1);
}

TEST_F(SteviloTest, EnglishDayComesAfterTheMonth) {
  auto a = Poved({"May", "5", "2021"}, KODA_EN);
  const int32_t uvod = a->Vozlisce(0, Opis("DXP", "a"));
  const int32_t mesec = a->Vozlisce(0, Opis("DXM", "ae"));
  const int32_t dan = a->Vozlisce(1, Opis("DXD", "-"));
  Stanje s = NovoStanje();
  // The introducing node opens the date, so the day below is tried against an open date that has
  // no month yet. The order is the reverse of the Slovenian one, where the day opens.
  ASSERT_EQ(a->VstaviStevilo(uvod, s.get()), 1);
  EXPECT_EQ(a->VstaviStevilo(dan, s.get()), 0) << "day before the month";
  ASSERT_EQ(a->VstaviStevilo(mesec, s.get()), 1);
  EXPECT_EQ(a->VstaviStevilo(dan, s.get()), 1);
  EXPECT_EQ(s->Crke1[14], 'a');
}

TEST_F(SteviloTest, DayAndMonthRanges) {
  struct Primer {
    const char* kategorija;
    const char* beseda;
    std::string crke;
    bool sprejet;
    const char* rep;
    char mesec;
  } primeri[] = {
      {"DXD", "7", "-", true, "07", '-'},
      {"DXD", "32.", "-", true, "32", '-'},
      {"DXD", "33", "-", false, "", 0},
      {"DXD", "0", "-", false, "", 0},
      {"DXD", "123", "-", false, "", 0},
      {"DXD", "5.5", "-", false, "", 0},
      {"DXD", "x", "-", false, "", 0},
      {"DXM", "12.", "b", true, "", 'L'},
      {"DXM", "1", "b", true, "", 'A'},
      {"DXM", "13", "b", false, "", 0},
      {"DXM", "012", "b", false, "", 0},
      {"DXM", "maj", "c", false, "", 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(std::string(p.kategorija) + " " + p.beseda);
    auto a = Poved({p.beseda});
    const int32_t uvod = a->Vozlisce(0, Opis("DXP", "a"));
    const int32_t f = a->Vozlisce(0, Opis(p.kategorija, p.crke));
    Stanje s = NovoStanje();
    // The date is opened by an introducing word so that a month can be tried without a day before
    // it.
    ASSERT_EQ(a->VstaviStevilo(uvod, s.get()), 1);
    ASSERT_EQ(a->VstaviStevilo(f, s.get()), p.sprejet ? 1 : 0);
    if (!p.sprejet) continue;
    EXPECT_EQ(std::string(s->Rep, s->DolzinaRepa), p.rep);
    // After a day alone the month letter is still '-', and after a month alone Rep is empty.
    EXPECT_EQ(s->Crke1[15], p.mesec);
  }
}

// The day from a lexicon value ("dva'2") and the month in figures end up in
// the written date.
TEST_F(SteviloTest, DayFromTheLexiconAndMonthInFigures) {
  auto a = Poved({"12.", "2021"}, KODA_SL, {B("drugi", {{G_DVA, "Kbz"}})});
  // d16 is 'z' for a day taken from the lexicon and '-' in the tests where it stands in figures.
  // The value 2 is padded and ends up as "a02".
  const int32_t dan = a->Vozlisce(0, Opis("DXD", "z"));
  const int32_t mesec = a->Vozlisce(1, Opis("DXM", "b"));
  const int32_t leto = a->Vozlisce(2, Opis("DXL", "x--a"));
  Stanje s = NovoStanje();
  ASSERT_EQ(a->VstaviStevilo(dan, s.get()), 1);
  ASSERT_EQ(a->VstaviStevilo(mesec, s.get()), 1);
  ASSERT_EQ(a->VstaviStevilo(leto, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEa:{a,a02,bl,x-2021}[0,1,2]))");
}

TEST_F(SteviloTest, YearRules) {
  struct Primer {
    const char* opis;
    const char* beseda;
    std::string crke;  // d16 ...
    int uvod;          // before the year: 0 nothing, 1 a month, 2 an introducing word
    bool sprejet;
    int64_t ocena;
    const char* leto;  // the year field written
  } primeri[] = {
      {"two-character year after a month", "21", "x--a", 1, true, -10000000 - 10000000 - 10010000, ",x-21}"},
      {"two-character year in a date without a month", "21", "x--a", 2, false, 0, ""},
      {"year opens a date (d18 'c', second word)", "2021", "x-cb", 0, true, 1000000, "{a,---,--,x-2021}"},
      {"year word with a comma", "20,21", "x--a", 1, false, 0, ""},
      {"word without its last character", "2021.", "x--aa", 1, true, 0, ",x-2021}"},
      {"year of six characters", "202122", "x--a", 1, false, 0, ""},
      {"year 3021 is unlikely", "3021", "x--a", 1, true, -10000000, ",x-3021}"},
      {"d19 names a word the node lacks", "2021", "x--c", 1, false, 0, ""},
      {"year from the lexicon", "leto", "x--ab", 1, true, 0, ",x-1999}"},
      {"lexicon lemma without a value", "brez", "x--ab", 1, false, 0, ""},
      {"d20 'b' names an element the node lacks", "leto", "x--db", 1, false, 0, ""},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    // "maja" is always word 0 and the year word 1. Two words stand for lexicon entries: "leto"
    // gets a lemma with a value and "brez" one without.
    std::vector<testna::Zeton> z = {B("maja")};
    const std::string b = p.beseda;
    z.push_back(b == "leto" ? B(b, {{G_LETO, "Kbz"}}) : b == "brez" ? B(b, {{G_BREZ, "Kbz"}}) : B(b));
    auto a = Poved({}, KODA_SL, z);
    const int32_t mesec = a->Vozlisce(0, Opis("DXM", "ae"));
    // crke[3] is d19. When it is 'b' the node must cover both words, so it starts at word 0 and
    // its second word is the year; otherwise it lies over word 1 alone.
    const int32_t leto = a->Vozlisce(p.crke[3] == 'b' ? 0 : 1, Opis("DXL", p.crke), p.crke[3] == 'b' ? 2 : 1);
    const int32_t uvod = a->Vozlisce(0, Opis("DXP", "a"));
    Stanje s = NovoStanje();
    if (p.uvod != 0) {
      ASSERT_EQ(a->VstaviStevilo(p.uvod == 1 ? mesec : uvod, s.get()), 1);
    }
    ASSERT_EQ(a->VstaviStevilo(leto, s.get()), p.sprejet ? 1 : 0);
    if (!p.sprejet) continue;
    EXPECT_EQ(s->Ocena, p.ocena);
    // Just the year field is searched for, since the fields before it differ between a date with a
    // month and one that the year itself opens.
    EXPECT_NE(Niz(*s).find(p.leto), std::string::npos) << Niz(*s);
    EXPECT_EQ(s->Stopnja, 1);
  }
}

TEST_F(SteviloTest, DateInFiguresAsOneWord) {
  struct Primer {
    const char* beseda;
    bool sprejet;
    const char* datum;
  } primeri[] = {
      {"3.3.2021", true, "{a,a03,ac,a-2021}"},
      {"12.12.21", true, "{a,a12,al,a-21}"},
      {"1-2-", true, "{a,a01,ab,--}"},
      {"12.13.2020", false, ""},
      {"12.5", false, ""},  // the month has one digit and no separator
      {"3", false, ""},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.beseda);
    auto a = Poved({p.beseda});
    const int32_t f = a->Vozlisce(0, "DXT");
    Stanje s = NovoStanje();
    ASSERT_EQ(a->VstaviStevilo(f, s.get()), p.sprejet ? 1 : 0);
    if (p.sprejet) {
      EXPECT_EQ(Niz(*s), std::string("(-PDOc:(-XLEa:") + p.datum + "[0]))");
    }
  }
}

// The tagger reads "31. 12. 2026" as one unit over three words: the date is
// read from the text of all of them.
TEST_F(SteviloTest, DateInFiguresOverTheWordsOfOneUnit) {
  auto a = Poved({"31.", "12.", "2026"});
  // The node spans the text "31. 12. 2026" with its spaces, so the reading has to cope with blanks
  // after the separators.
  const int32_t f = a->Vozlisce(0, "DXT", 3);
  Stanje s = NovoStanje();
  ASSERT_EQ(a->VstaviStevilo(f, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEa:{a,a31,al,a-2026}[0,1,2]))");
  // A unit that would reach past the sentence's words has no text.
  const int32_t dlje = a->Vozlisce(1, "DXT", 3);
  Stanje t = NovoStanje();
  EXPECT_EQ(a->VstaviStevilo(dlje, t.get()), 0);
}

// --- intervals ---

TEST_F(SteviloTest, IntervalFromAStartAndAnEnd) {
  auto a = Poved({"od", "maja", "do", "junija"});
  // d16 gives the role: 'a' opens an interval, 'b' ends one, 'c' holds both in one node, and 'd'
  // is refused. The letters after it are the values written, with '-' for an end not yet known.
  const int32_t zacetek = a->Vozlisce(0, Opis("DXE", "ax"), 2);
  const int32_t konec = a->Vozlisce(2, Opis("DXE", "by"), 2);
  Stanje nic = NovoStanje();
  EXPECT_EQ(a->VstaviStevilo(konec, nic.get()), 0) << "no start";
  Stanje s = NovoStanje();
  ASSERT_EQ(a->VstaviStevilo(zacetek, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEb:{ax-}[0,1]))");
  EXPECT_EQ(s->Stopnja, 2);
  // Nothing chosen before the end: the leaf has no first word.
  Stanje brez = NovoStanje();
  // The attempt that must fail runs on a copy, so the open interval in s is still untouched for
  // the accepted end.
  brez->Kopiraj(s.get());
  EXPECT_EQ(a->VstaviStevilo(konec, brez.get()), 0);
  // The end starts at word 2, and position 1 is the last word of the start node. Through this
  // entry the leaf finds its first word, which gives the list [0,1,2,3].
  a->poved.IzbranoVozlisce[1] = zacetek;
  ASSERT_EQ(a->VstaviStevilo(konec, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEb:{axy}[0,1,2,3]))");
  EXPECT_EQ(s->Stopnja, 1);

  const int32_t oboje = a->Vozlisce(0, Opis("DXE", "cxy"), 4);
  Stanje t = NovoStanje();
  ASSERT_EQ(a->VstaviStevilo(oboje, t.get()), 1);
  EXPECT_EQ(Niz(*t), "(-PDOc:(-XLEb:{axy}[0,1,2,3]))");
  EXPECT_EQ(a->VstaviStevilo(a->Vozlisce(0, Opis("DXE", "d")), NovoStanje().get()), 0);
}

// --- times of day ---

TEST_F(SteviloTest, TimeComponents) {
  struct Primer {
    const char* opis;
    std::vector<std::string> besede;
    std::string crke;
    bool sprejet;
    const char* cas;
    int64_t ocena;
    uint8_t stopnja;
  } primeri[] = {
      {"hours and minutes", {"7.30"}, "uaa-", true, "u,e-07,e30,---", 0, 3},
      {"hours only", {"8"}, "uba-", true, "u,d-08,---,---", 0, 3},
      {"leading zero", {"08"}, "uca-", true, "u,A-08,---,---", 10000000, 3},
      {"half before an hour (lexicon)", {"dve"}, "udaa", true, "u,b-01,d30,---", 0, 3},
      {"hour from the lexicon", {"dve"}, "uea-", true, "u,c-02,---,---", 0, 3},
      {"open for a continuation", {"8"}, "hba-", true, "h,d-08,---,---", 0, 5},
      {"two components", {"8", "15"}, "hba-mbb-", true, "h,d-08,---,---;m,d-15,---,---", 0, 7},
      {"word letter outside the node", {"8"}, "ubc-", false, "", 0, 0},
      {"element outside the node", {"dve"}, "udc-", false, "", 0, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    std::vector<testna::Zeton> z;
    for (const auto& b : p.besede) z.push_back(b == "dve" ? B(b, {{G_DVA, "Kbz"}}) : B(b));
    auto a = Poved({}, KODA_SL, z);
    const int32_t f = a->Vozlisce(0, Opis("DXC", p.crke), static_cast<int16_t>(p.besede.size()));
    Stanje s = NovoStanje();
    ASSERT_EQ(a->VstaviStevilo(f, s.get()), p.sprejet ? 1 : 0);
    if (!p.sprejet) continue;
    const std::string besede = p.besede.size() == 2 ? "[0,1]" : "[0]";
    EXPECT_EQ(Niz(*s), std::string("(-PDOc:(-XLEc:{") + p.cas + "}" + besede + "))");
    EXPECT_EQ(s->Ocena, p.ocena);
    // The stages tell what may follow: 3 after a single 'u' component, 5 after an 'h' component
    // open for a continuation, and 7 once two components are in.
    EXPECT_EQ(s->Stopnja, p.stopnja);
  }
}

TEST_F(SteviloTest, TimeContinuationAndQualifier) {
  auto a = Poved({"ob", "8", "30", "zjutraj"});
  const int32_t ura = a->Vozlisce(1, Opis("DXC", "hba-"));
  const int32_t minute = a->Vozlisce(2, Opis("DXC", "iba-"));
  const int32_t kvalifikator = a->Vozlisce(3, Opis("DXN", "z"));
  Stanje s = NovoStanje();
  EXPECT_EQ(a->VstaviStevilo(minute, s.get()), 0) << "nothing to continue";
  ASSERT_EQ(a->VstaviStevilo(ura, s.get()), 1);
  ASSERT_EQ(a->VstaviStevilo(minute, s.get()), 1);
  // The continuation reopens the finished leaf: its component is added after ';' and the word list
  // grows from [1] to [1,2]. Word 0, "ob", belongs to no node and stays out.
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEc:{h,d-08,---,---;i,d-30,---,---}[1,2]))");
  EXPECT_EQ(s->Stopnja, 7);
  ASSERT_EQ(a->VstaviStevilo(kvalifikator, s.get()), 1);
  // The qualifier's 'z' replaces the '-' between the form letter and the digits, so "d-30" becomes
  // "dz30" while the first component stays as it was.
  EXPECT_EQ(Niz(*s), "(-PDOc:(-XLEc:{h,d-08,---,---;i,dz30,---,---}[1,2,3]))") << "second component at stage 7";
  EXPECT_EQ(s->Stopnja, 4);
  EXPECT_EQ(a->VstaviStevilo(kvalifikator, s.get()), 0) << "stage 4 is closed";

  Stanje t = NovoStanje();
  const int32_t sama = a->Vozlisce(1, Opis("DXC", "uba-"));
  ASSERT_EQ(a->VstaviStevilo(sama, t.get()), 1);
  ASSERT_EQ(a->VstaviStevilo(kvalifikator, t.get()), 1);
  // The word list is a run from the first word to the last, so it includes word 2 although no node
  // over it was entered into this state.
  EXPECT_EQ(Niz(*t), "(-PDOc:(-XLEc:{u,dz08,---,---}[1,2,3]))") << "first component of a one-part time";
  EXPECT_EQ(t->Stopnja, 4);
}

}  // namespace
