// The bracket notation's readers: a node's head, groups and children, the
// constituent and part references, the clause label, the markers. Every row
// is also read from a buffer that ends exactly at the text (no NUL), so a
// reader that looks one character too far fails under the sanitizer.
#include "engine/parser/notacija.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace notacija;

// The text in a heap block of exactly its length, without a NUL.
std::vector<char> BrezNicle(const std::string& s) { return std::vector<char>(s.begin(), s.end()); }

// An absent group (Je() false) becomes an empty string, so a table row can write "" for it. A
// group that is present but empty keeps its brackets, because zacetek and dolzina cover them: the
// words group of "(-SAMe:[])" compares as "[]", not as "".
std::string Skupina(const std::string& t, const T_RAZPON& r) {
  return r.Je() ? t.substr(static_cast<size_t>(r.zacetek), static_cast<size_t>(r.dolzina)) : std::string();
}

// Reads the text both NUL-terminated and from an exact-length block; both
// must agree.
int32_t Preberi(const std::string& t, T_PREBRANO_VOZLISCE* v, int32_t meja = -1) {
  // A negative meja stands for the whole text. Otherwise the text is cut there: 10 on the eleven
  // characters of "(-SAMe:[1])" takes away the closing bracket.
  const int32_t n = meja < 0 ? static_cast<int32_t>(t.size()) : meja;
  // For n = 0 the vector is empty and data() may be null, so the row with the empty text can also
  // hand the reader a null pointer with length zero.
  std::vector<char> blok = BrezNicle(t.substr(0, static_cast<size_t>(n)));
  T_PREBRANO_VOZLISCE iz;
  const int32_t d = PreberiVozlisce(blok.data(), n, &iz);
  // With a cut row the characters go on after n in this buffer, so the reader has to stop at the
  // length as well as at a NUL. The caller's v is filled here, and its offsets count from the
  // start of t.
  const int32_t dNul = PreberiVozlisce(t.c_str(), n, v);
  EXPECT_EQ(d, dNul) << t;
  return dNul;
}

TEST(Notacija, ReadsNodes) {
  const struct {
    const char* besedilo;
    int32_t vrsta;
    // Zero for the forms that carry no marker, "()" and "(@3,14)". A constituent reference such as
    // "(n#3)" does have one.
    char oznacevalec;
    const char* kategorija;
    // Counts the characters between the category and the separator, dashes included: "(ADST-tv--:"
    // has marker 'A', category DST and the five attributes "-tv--".
    int32_t lastnosti;
    // The separator is the last character before the body, so '-' or '!' can be an attribute or a
    // separator by its place. In "(-VEZna-![3])" the dash is the third attribute and '!'
    // separates, while in "(-PDO!:" the '!' is an attribute and ':' separates.
    char locilo;
    // Two brace groups fill vrednost and then idji, as "{5}{1;}" does. A single one goes to idji
    // in the SAM row but to vrednost in the STV and XLE rows.
    const char* vrednost;
    const char* idji;
    const char* besede;
    const char* oznaka;
    int32_t otrok;
  } primeri[] = {
      {"(-SAMe:{1a;2b,3c}[4,5]<6f>)", VOZLISCE_NAVADNO, '-', "SAM", 1, ':', "", "{1a;2b,3c}", "[4,5]", "<6f>", 0},
      {"(-SAMe:[])", VOZLISCE_NAVADNO, '-', "SAM", 1, ':', "", "", "[]", "", 0},
      {"(-SAMe:[/])", VOZLISCE_NAVADNO, '-', "SAM", 1, ':', "", "", "[/]", "", 0},
      {"(-STVga:{12}[3])", VOZLISCE_NAVADNO, '-', "STV", 2, ':', "{12}", "", "[3]", "", 0},
      {"(-STSgaem:{5}{1;}[3]<2>)", VOZLISCE_NAVADNO, '-', "STS", 4, ':', "{5}", "{1;}", "[3]", "<2>", 0},
      {"(-XLEa:{d12,m--,--}[7])", VOZLISCE_NAVADNO, '-', "XLE", 1, ':', "{d12,m--,--}", "", "[7]", "", 0},
      {"(-PDO!:(-SAMe:[1]))", VOZLISCE_NAVADNO, '-', "PDO", 1, ':', "", "", "", "", 1},
      {"(-PDO?:[1])", VOZLISCE_NAVADNO, '-', "PDO", 1, ':', "", "", "[1]", "", 0},
      {"(-ODVp-(@3))", VOZLISCE_NAVADNO, '-', "ODV", 1, '-', "", "", "", "", 1},
      {"(-ODVp+(@3))", VOZLISCE_NAVADNO, '-', "ODV", 1, '+', "", "", "", "", 1},
      {"(-VEZna-![3])", VOZLISCE_NAVADNO, '-', "VEZ", 3, '!', "", "", "[3]", "", 0},
      {"(-LOCwv.[4])", VOZLISCE_NAVADNO, '-', "LOC", 2, '.', "", "", "[4]", "", 0},
      {"(-OSZn-em;[2])", VOZLISCE_NAVADNO, '-', "OSZ", 4, ';', "", "", "[2]", "", 0},
      {"(ADST-tv--:(-SAMe:[1]))", VOZLISCE_NAVADNO, 'A', "DST", 5, ':', "", "", "", "", 1},
      {"(-PR4:(-ZBR:()))", VOZLISCE_NAVADNO, '-', "PR4", 0, ':', "", "", "", "", 1},
      {"(-STAldnbp-nvt-------:(0PVD:(-GGL:[2])),(1OSB:[1]))", VOZLISCE_NAVADNO, '-', "STA", 16, ':', "", "", "",
       "", 2},
      {"(-ZBR:)", VOZLISCE_NAVADNO, '-', "ZBR", 0, ':', "", "", "", "", 0},
      {"()", VOZLISCE_PRAZNO, 0, "", 0, 0, "", "", "", "", 0},
      {"(-#12#0#7)", VOZLISCE_SKLIC_CLENA, '-', "", 0, 0, "", "", "", "", 0},
      {"(n#3)", VOZLISCE_SKLIC_CLENA, 'n', "", 0, 0, "", "", "", "", 0},
      {"(@3,14)", VOZLISCE_SKLIC_DELA, 0, "", 0, 0, "", "", "", "", 0},
  };
  for (const auto& p : primeri) {
    const std::string t = p.besedilo;
    T_PREBRANO_VOZLISCE v;
    // A fatal check, because the offsets in v are used below to index t and mean nothing after a
    // failed read.
    ASSERT_EQ(Preberi(t, &v), static_cast<int32_t>(t.size())) << t;
    EXPECT_EQ(v.dolzina, static_cast<int32_t>(t.size())) << t;
    EXPECT_EQ(v.vrsta, p.vrsta) << t;
    EXPECT_EQ(v.oznacevalec, p.oznacevalec) << t;
    EXPECT_STREQ(v.kategorija, p.kategorija) << t;
    EXPECT_EQ(v.steviloLastnosti, p.lastnosti) << t;
    EXPECT_EQ(v.locilo, p.locilo) << t;
    // The forms without a separator report 0, and polozajLocila is then not looked at.
    if (p.locilo != 0) {
      EXPECT_EQ(t[static_cast<size_t>(v.polozajLocila)], p.locilo) << t;
    }
    EXPECT_EQ(Skupina(t, v.vrednost), p.vrednost) << t;
    EXPECT_EQ(Skupina(t, v.idji), p.idji) << t;
    EXPECT_EQ(Skupina(t, v.besede), p.besede) << t;
    EXPECT_EQ(Skupina(t, v.oznaka), p.oznaka) << t;
    EXPECT_EQ(v.steviloOtrok, p.otrok) << t;
  }
}

// The return value is the length of the first node, which lets a caller step along a list: 11 is
// where the comma after "(-SAMe:[1])" stands. Text after the closing bracket is no error, whereas
// text before the opening one is.
TEST(Notacija, ReadsOnlyTheFirstNodeOfASequence) {
  T_PREBRANO_VOZLISCE v;
  EXPECT_EQ(Preberi("(-SAMe:[1]),(-SAMe:[2])", &v), 11);
  EXPECT_EQ(Preberi("()x", &v), 2);
}

// Child offsets count from the start of the parent's text. The head "(-SFR:" takes 6 characters,
// the first child 25 and the second 13, each followed by a comma, so the children start at 6, 32
// and 46.
TEST(Notacija, ChildOffsetsLeadToTheChildren) {
  const std::string t = "(-SFR:(-DSF:(-JED:(-SAMe:[3]))),(-VEZna-:[4]),(-DSF:(-JED:[5])))";
  T_PREBRANO_VOZLISCE v;
  ASSERT_EQ(Preberi(t, &v), static_cast<int32_t>(t.size()));
  ASSERT_EQ(v.steviloOtrok, 3);
  const char* kategorije[] = {"DSF", "VEZ", "DSF"};
  for (int32_t i = 0; i < 3; ++i) {
    T_PREBRANO_VOZLISCE otrok;
    // The remainder also holds the later siblings and the parent's closing bracket. That does no
    // harm, since a read ends with the first node.
    const std::string ostanek = t.substr(static_cast<size_t>(v.otroci[i]));
    EXPECT_GT(Preberi(ostanek, &otrok), 0) << i;
    EXPECT_STREQ(otrok.kategorija, kategorije[i]);
  }
}

// The offset array holds OTROK entries, but the count runs on past it, so code that walks otroci
// must stop at the smaller of steviloOtrok and OTROK.
TEST(Notacija, CountsEveryChildButStoresTheFirstOnes) {
  std::string t = "(-STC:";
  for (int32_t i = 0; i < 100; ++i) t += (i ? ",()" : "()");
  t += ")";
  T_PREBRANO_VOZLISCE v;
  ASSERT_EQ(Preberi(t, &v), static_cast<int32_t>(t.size()));
  EXPECT_EQ(v.steviloOtrok, 100);
  // The head "(-STC:" is 6 characters long and each "()," takes 3, so child k starts at 6 + 3k.
  // This looks at the last slot of the array.
  EXPECT_EQ(v.otroci[T_PREBRANO_VOZLISCE::OTROK - 1], 6 + 3 * (T_PREBRANO_VOZLISCE::OTROK - 1));
}

TEST(Notacija, RejectsMalformedNodes) {
  const struct {
    const char* besedilo;
    int32_t meja;  // -1: the whole text
  } primeri[] = {
      {"", -1},
      {"(", -1},
      {"(-", -1},
      {"(-SF", -1},
      {"(-SFR", -1},
      {"(-SFR:", -1},             // no closing bracket
      {"(-SFR)", -1},             // no separator
      {"(-sfr:)", -1},            // category in lower case
      {"(-P1R:)", -1},
      {"(xSFR:)", -1},            // not a marker
      {"(-SAM e:[1])", -1},       // a blank among the attributes
      {"(-SFR:[1", -1},           // group left open
      {"(-SFR:{1;2", -1},
      {"(-SFR:[1(2])", -1},       // a bracket inside a group
      {"(-SFR:[1]x)", -1},        // a stray character after the groups
      {"(-SFR:[1]{2})", -1},      // groups out of order
      {"(-SFR:<1>[2])", -1},
      {"(-SFR:[1][2])", -1},
      {"(-SFR:{1}{2}{3}[4])", -1},
      {"(-SFR:[1](-DSF:))", -1},  // groups and children mixed
      {"(-SFR:(-DSF:),)", -1},    // a comma with no child after it
      {"(-SFR:(-DSF:)(-JED:))", -1},
      {"(-SFR:(-DSF:)", -1},
      {"(-SFR:(-DSF:)))", 10},    // cut by the length bound
      {"(-SAMe:[1])", 10},
      {"(-#0)", -1},
      {"(-#)", -1},
      {"(@)", -1},
      {"x(-SFR:)", -1},
  };
  for (const auto& p : primeri) {
    T_PREBRANO_VOZLISCE v;
    // Preberi turns the bound into a real cut for its exact-length block, while the second read
    // still has the uncut text behind the bound. Both have to give -1.
    EXPECT_EQ(Preberi(p.besedilo, &v, p.meja), -1) << p.besedilo;
  }
  T_PREBRANO_VOZLISCE v;
  // These go straight to the reader because Preberi cannot express them: it needs a string and an
  // output, and it takes a negative length for the whole text.
  EXPECT_EQ(PreberiVozlisce(nullptr, 10, &v), -1);
  EXPECT_EQ(PreberiVozlisce("(-SFR:)", 7, nullptr), -1);
  EXPECT_EQ(PreberiVozlisce("(-SFR:)", -5, &v), -1);
}

TEST(Notacija, HeadWithoutBody) {
  // Stored chart strings lack their final brackets: the head is still read.
  T_PREBRANO_VOZLISCE v;
  const char* t = "(-SFR:(-DSF:(-JED:(-SAMe:[3]";
  // The bound of 100 is larger than the text. For a NUL-terminated string that is allowed, as the
  // reader stops at the NUL; here it finds the brackets still open and gives -1.
  EXPECT_EQ(PreberiVozlisce(t, 100, &v), -1);
  // The result is the length of the head with its separator, which is also the offset of the body.
  // Three heads of 6 characters put the SAM node at 18, and its own head "(-SAMe:" takes 7.
  EXPECT_EQ(PreberiGlavo(t, 100, &v), 6);
  EXPECT_STREQ(v.kategorija, "SFR");
  EXPECT_EQ(PreberiGlavo(t + 18, 100, &v), 7);
  EXPECT_STREQ(v.kategorija, "SAM");
  EXPECT_EQ(v.steviloLastnosti, 1);
  // References and the empty node have no category, so there is no head to read even though both
  // are valid nodes.
  EXPECT_EQ(PreberiGlavo("(-#12)", 6, &v), -1);
  EXPECT_EQ(PreberiGlavo("()", 2, &v), -1);
}

TEST(Notacija, ReadsConstituentReferences) {
  const struct {
    const char* besedilo;
    // Size of the constituent table. Numbers must lie below it, so 12 is refused with a table of
    // 12, as main constituent and as alternative alike.
    int32_t clenov;
    bool uspe;
    char oznacevalec;
    int32_t clen;
    // Zeros are skipped wherever they stand. The first number that is not zero becomes clen and
    // the later ones the alternatives: "#3#0#5#7" gives 3 with {5, 7}, and "#0#7" gives 7 with
    // none.
    std::vector<int32_t> alternative;
  } primeri[] = {
      {"(-#12)", 100, true, '-', 12, {}},
      {"(n#3#0#5#7)", 100, true, 'n', 3, {5, 7}},
      {"(-#0#7)", 100, true, '-', 7, {}},  // 0 is a placeholder
      {"(*#2147483646)", INT32_MAX, true, '*', 2147483646, {}},
      {"(-#0)", 100, false, 0, 0, {}},     // no constituent at all
      {"(-#0#0)", 100, false, 0, 0, {}},
      {"(-#)", 100, false, 0, 0, {}},
      {"(-#12##3)", 100, false, 0, 0, {}},
      {"(-#12", 100, false, 0, 0, {}},
      {"(-#12a)", 100, false, 0, 0, {}},
      {"(-#2147483648)", INT32_MAX, false, 0, 0, {}},
      {"(-#99999999999999999999)", INT32_MAX, false, 0, 0, {}},
      {"(-#12)", 12, false, 0, 0, {}},     // past the table
      {"(-#5#12)", 12, false, 0, 0, {}},
      {"(-#5)", 0, false, 0, 0, {}},
      {"(-12)", 100, false, 0, 0, {}},
      {"(x#12)", 100, false, 0, 0, {}},
      {"(@12)", 100, false, 0, 0, {}},
  };
  for (const auto& p : primeri) {
    const std::string t = p.besedilo;
    std::vector<char> blok = BrezNicle(t);
    T_SKLIC_CLENA s;
    const int32_t d = PreberiSklicClena(blok.data(), static_cast<int32_t>(blok.size()), p.clenov, &s);
    EXPECT_EQ(d, p.uspe ? static_cast<int32_t>(t.size()) : -1) << t;
    if (!p.uspe) continue;
    EXPECT_EQ(s.oznacevalec, p.oznacevalec) << t;
    EXPECT_EQ(s.clen, p.clen) << t;
    // Building the range from steviloAlternativ is valid because these rows have at most two
    // alternatives. The count may exceed what the array stores.
    EXPECT_EQ(std::vector<int32_t>(s.alternative, s.alternative + s.steviloAlternativ), p.alternative) << t;
  }
}

TEST(Notacija, LongAlternativeChainsAreCountedWhole) {
  std::string t = "(-";
  for (int32_t i = 1; i <= 200; ++i) t += "#" + std::to_string(i);
  t += ")";
  T_SKLIC_CLENA s;
  ASSERT_EQ(PreberiSklicClena(t.c_str(), static_cast<int32_t>(t.size()), 1000, &s), static_cast<int32_t>(t.size()));
  EXPECT_EQ(s.clen, 1);
  EXPECT_EQ(s.steviloAlternativ, 199);
  // The number 1 becomes clen, so alternative slot i holds i + 2, and the last slot, ALTERNATIV -
  // 1, holds ALTERNATIV + 1. The other numbers are counted without being stored.
  EXPECT_EQ(s.alternative[T_SKLIC_CLENA::ALTERNATIV - 1], T_SKLIC_CLENA::ALTERNATIV + 1);
}

TEST(Notacija, ReadsPartReferences) {
  const struct {
    const char* besedilo;
    // Number of parts, with the same exclusive limit as for constituents: 3 is refused when there
    // are 3. Unlike a constituent number, part 0 is a real part and is accepted.
    int32_t delov;
    std::vector<int32_t> deli;  // empty: rejected
  } primeri[] = {
      {"(@3)", 100, {3}},
      {"(@3,14)", 100, {3, 14}},
      {"(@0)", 100, {0}},
      {"(@)", 100, {}},
      {"(@3,)", 100, {}},
      {"(@,3)", 100, {}},
      {"(@3", 100, {}},
      {"(@3.0,3.1)", 100, {}},  // the output form is not a parser reference
      {"(@3)", 3, {}},
      {"(@99999999999)", INT32_MAX, {}},
      {"(-@3)", 100, {}},
  };
  for (const auto& p : primeri) {
    const std::string t = p.besedilo;
    std::vector<char> blok = BrezNicle(t);
    T_SKLIC_DELA s;
    const int32_t d = PreberiSklicDela(blok.data(), static_cast<int32_t>(blok.size()), p.delov, &s);
    EXPECT_EQ(d, p.deli.empty() ? -1 : static_cast<int32_t>(t.size())) << t;
    if (!p.deli.empty()) {
      EXPECT_EQ(std::vector<int32_t>(s.deli, s.deli + s.stevilo), p.deli) << t;
    }
  }
}

TEST(Notacija, ClauseLabelAttributes) {
  char oznaka[] = "(-STAldnbp-nvt-------:(0PVD:[2]))";
  EXPECT_TRUE(JeOznakaStavka(oznaka));
  // The label is "(-STA", sixteen attributes and the separator. Attribute i therefore stands at
  // index 5 + i: attribute 0 at 5, attribute 15 at 20 and the separator at 21.
  EXPECT_EQ(oznaka[DOLZINA_OZNAKE_STAVKA - 1], LOCILO);
  EXPECT_EQ(AtributStavka(oznaka, 0), 'l');
  EXPECT_EQ(AtributStavka(oznaka, 7), 'v');
  EXPECT_EQ(AtributStavka(oznaka, 8), 't');
  EXPECT_EQ(AtributStavka(oznaka, 15), '-');
  EXPECT_EQ(AtributStavka(oznaka, 16), 0);
  EXPECT_EQ(AtributStavka(oznaka, -1), 0);
  EXPECT_TRUE(NastaviAtributStavka(oznaka, 15, 'm'));
  EXPECT_EQ(oznaka[20], 'm');
  // Attribute 16 would be the separator. Writing there has to fail, or the label could no longer
  // be told from its body.
  EXPECT_FALSE(NastaviAtributStavka(oznaka, 16, 'm'));
  EXPECT_EQ(oznaka[21], ':');

  char kratka[] = "(-STAl";
  EXPECT_FALSE(JeOznakaStavka(kratka));
  EXPECT_EQ(AtributStavka(kratka, 0), 'l');
  EXPECT_EQ(AtributStavka(kratka, 1), 0);
  // Attribute 1 of the cut label falls on the terminating NUL. Reading it gives 0, and a write is
  // refused so that the string stays terminated.
  EXPECT_FALSE(NastaviAtributStavka(kratka, 1, 'x'));
  EXPECT_STREQ(kratka, "(-STAl");

  EXPECT_TRUE(JeOznakaStavka("(=STAg-npppsvt-------:"));
  EXPECT_FALSE(JeOznakaStavka("(-STAg-npppsvt------:"));  // fifteen attributes
  EXPECT_FALSE(JeOznakaStavka(kOznakaDopolnila));
  EXPECT_FALSE(JeOznakaStavka(nullptr));
}

TEST(Notacija, MarkersShiftInsideGroups) {
  // A digit moves to the letter at the same distance from 'A', so '0' to '9' become 'A' to 'J'.
  // Other characters pass through both directions unchanged, and 'K' is the first letter outside
  // the range.
  EXPECT_EQ(Premakni('0'), 'A');
  EXPECT_EQ(Premakni('9'), 'J');
  EXPECT_EQ(Premakni('-'), '-');
  EXPECT_EQ(Odmakni('A'), '0');
  EXPECT_EQ(Odmakni('J'), '9');
  EXPECT_EQ(Odmakni('K'), 'K');
  EXPECT_EQ(VlogaOznacevalca('3'), 3);
  // The role is read through the shift: 'C' is a shifted '2'. Zero means no role, whether the
  // marker is '0', its shifted form 'A' or a letter such as 'q'.
  EXPECT_EQ(VlogaOznacevalca('C'), 2);
  EXPECT_EQ(VlogaOznacevalca('0'), 0);
  EXPECT_EQ(VlogaOznacevalca('A'), 0);
  EXPECT_EQ(VlogaOznacevalca('q'), 0);
  for (const char c : std::string("-0123456789ABCDEFGHIJ*+!=qan")) EXPECT_TRUE(JeOznacevalec(c)) << c;
  for (const char c : std::string("K#@(x ")) EXPECT_FALSE(JeOznacevalec(c)) << c;
}

TEST(Notacija, FixedFormsHaveTheShapeReadersExpect) {
  // The last two constants have one character in front of the node, so the reader starts at their
  // second character.
  for (const char* cela : {kGovorZunaj, kIzpuscenOsebek, kPrazenClen, kPovezovalniDelI, kPovezovalniDelN,
                           kIzpuscenPredmet4 + 1, kIzpuscenPredmetD + 1}) {
    T_PREBRANO_VOZLISCE v;
    EXPECT_EQ(PreberiVozlisce(cela, 100, &v), static_cast<int32_t>(std::strlen(cela))) << cela;
  }
  EXPECT_TRUE(JeOznakaStavka(kPovezovalniDelI));
  EXPECT_TRUE(JeKategorija(kOvojSamostalniski, kat::SFR));
  // Six characters are the length of an outer head without attributes, such as "(-SFR:", so this
  // looks at the first node inside the wrapper.
  EXPECT_TRUE(JeKategorija(kOvojSamostalniski + 6, kat::DSF));
  EXPECT_TRUE(JeKategorija(kOvojPredloga + 6, kat::DPF));
  EXPECT_EQ(std::strlen(kOvojPredloga), static_cast<size_t>(DOLZINA_OVOJA));
  // Each wrapper opens nodes that a reader can take apart head by head.
  for (const char* ovoj : {kOvojSamostalniski, kPredponaPriredja, kOvojPredloga, kVstavljenOsebek + 0,
                           kVrinjenStavek, kOvojStopnje21, kPovedkovoDolociloPredloga}) {
    T_PREBRANO_VOZLISCE v;
    // PreberiGlavo returns the length of the head, and adding it puts p on the next opening
    // bracket. The wrappers are left open on purpose, which is why whole nodes cannot be read
    // here.
    for (int32_t p = 0; ovoj[p] != 0;) {
      const int32_t d = PreberiGlavo(ovoj + p, 100, &v);
      if (d < 0) {
        // Only the last node may end before its separator.
        EXPECT_EQ(std::strchr(ovoj + p + 1, '('), nullptr) << ovoj;
        break;
      }
      p += d;
    }
  }
}

}  // namespace
