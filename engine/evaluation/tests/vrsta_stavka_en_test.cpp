// English clause typing: a table of candidates, the result, the label each
// is scored with and the score it had then (the final check is stood in for
// by a recorder).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_en.h"
#include "engine/parser/avtomat_stavka.h"
#include "tests/support/testna_analiza.h"

namespace {

// Feeds hand-built candidates to the English analyser's DolociVrstoStavka and checks which label,
// flag and score reach OceniStavek. The fixture holds one candidate, one frame and one analyser
// whose OceniStavek is replaced by a recorder, so a test fills the candidate, runs the typing once
// and reads the recorded call. Tests that go through several rows share these objects and must
// call SetUp before each row. Besides the rule table, separate tests cover the clause's position
// in the sentence, a score change that survives a refusal, and the precedence of the common rules.
struct Klic {
  std::string oznaka;
  int32_t zastavica;
  int64_t ocena;
};

// The English analyser with the final check recorded; answers 1.
class Opazovalec : public PrAnalizaEN {
 public:
  using PrAnalizaEN::PrAnalizaEN;
  int32_t OceniStavek(T_STANJE_ANALIZE* k, const char* oznaka, int32_t zastavica) override {
    // The score is copied at the moment of the call, so a bonus shows here only if the rule
    // applied it before asking for the check.
    klici.push_back({oznaka, zastavica, k->Ocena});
    return 1;
  }
  std::vector<Klic> klici;
};

class VrstaStavkaEN : public ::testing::Test {
 protected:
  // Must reset whatever a row can change, because the table loops call it by hand between rows as
  // well as gtest before each test.
  void SetUp() override {
    // Zeroing leaves Okvir1 null and Ocena 0, so a row starts without a frame and its final score
    // equals the bonus. It also wipes Niz, which is why the pointer is set afterwards.
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    // Copies the eight characters without a terminator; the zero initialiser of niz provides it.
    std::memcpy(niz, "(-XXX:x)", 8);
    k.Dolzina = 8;
    okvir = T_VEZAVEGESLA{};
    a.klici.clear();
    // This index gets no penalty for standing before the last clause, as the third row of
    // R20WeighsAClauseBeforeTheLast shows, so the rule table sees only each rule's own bonus.
    a.trenutniStavek = meje::STAVKOV;
    a.steviloStavkov = 0;
  }
  // The predicate's frame with these bits in its first word; `napolnjen`
  // says whether the candidate has filled it.
  void Okvir(int32_t biti, bool napolnjen) {
    // The pointer and the filled mark are set apart because rules differ in what they read: with
    // 0x8000 in an unfilled frame R4 still labels, while R6 already takes its bonus of 1000.
    okvir.zastavice = biti;
    k.Okvir1 = &okvir;
    k.ImaOkvir1 = napolnjen ? 1 : 0;
  }

  // Declared before the analyser, which takes its address during construction.
  testna::Zbirka z{KODA_EN};
  Opazovalec a{&z};
  T_STANJE_ANALIZE k;
  T_VEZAVEGESLA okvir;
  char niz[meje::NIZ_STANJA + 1] = {};
};

struct Primer {
  const char* ime;
  std::function<void(T_STANJE_ANALIZE&)> nastavi;
  int32_t rezultat;
  const char* oznaka;  // "" none
  // Compared only when a label is expected; a refused row leaves no recorded call to read it from.
  int64_t ocena = 0;
};

// In the table 0x4000 refuses R6, R7, R9 and R17, while 0x8000 refuses R4, R5, R8, R10, R15 and
// R16 but raises the score by 1000 in R6, R7 and R9.
constexpr int32_t F4 = 0x4000, F8 = 0x8000;

// One row per rule: the candidate (score 0), what it gives; frames are set
// by the row's second function.
TEST_F(VrstaStavkaEN, RulesR1ToR20) {
  struct Vrstica {
    Primer p;
    int32_t okvir = 0;       // bits of the frame's first word
    bool napolnjen = false;  // the candidate filled the frame
    // True by default, so a row that wants a frame has to spell out all three trailing values:
    // "F8, true, false" is a filled frame with 0x8000.
    bool brezOkvirja = true;
  };
  // Captures by value, since the returned function runs after kand has ended. For example, kand(0,
  // 4, 0, 1, 4, 2) gives Deleznik 4, VrstaGlagola 1, Osebek 4 and Glagol 2; other fields keep
  // their zeros from SetUp.
  const auto kand = [](uint8_t N, uint8_t D, uint8_t L, uint8_t V, uint8_t O, uint8_t G = 0) {
    return [=](T_STANJE_ANALIZE& k) {
      k.Nacin = N;
      k.Deleznik = D;
      k.Dolocilo = L;
      k.VrstaGlagola = V;
      k.Osebek = O;
      k.Glagol = G;
    };
  };
  const Vrstica vrstice[] = {
      {{"R1 verb kind 2", kand(1, 3, 0, 2, 1), 1, "(-STAg-npppcvt-------:"}},
      {{"R1 other kinds", kand(1, 3, 0, 1, 1), 1, "(-STAg-nppscvt-------:"}},
      {{"R1 without a subject goes to the fallback, which finds nothing", kand(1, 3, 0, 1, 0), 0, ""}},
      {{"R2", kand(5, 3, 5, 1, 1), 1, "(-STAg-npprcvt-------:"}},
      {{"R3 verb kind 2", kand(3, 3, 4, 2, 1), 1, "(-STAg-nppecvtp------:"}},
      {{"R3 other kinds", kand(3, 3, 4, 0, 1), 1, "(-STAg-npppcvtp------:"}},
      {{"R4", kand(1, 4, 0, 2, 1), 1, "(-STAg-npppstt-------:"}},
      {{"R4 refused by a filled frame with 0x8000", kand(1, 4, 0, 1, 1), 0, ""}, F8, true, false},
      {{"R4 a frame not filled does not count", kand(1, 4, 0, 1, 1), 1, "(-STAg-nppsstt-------:"}, F8, false, false},
      {{"R5", kand(0, 4, 0, 1, 4, 2), 1, "(-STAg-npv--tt-------:"}},
      {{"R5 refused by 0x8000", kand(0, 4, 0, 1, 0, 2), 0, ""}, F8, true, false},
      {{"R6 without a frame: the bonus is negative", kand(6, 4, 0, 2, 1), 1, "(-STAg-npppstt-------:", -1000}},
      {{"R6 the bonus reads a frame not filled", kand(6, 4, 0, 1, 1), 1, "(-STAg-nppsstt-------:", 1000},
       F8,
       false,
       false},
      {{"R6 refused by 0x4000", kand(6, 4, 0, 1, 1), 0, ""}, F4 | F8, true, false},
      {{"R7", kand(0, 4, 0, 0, 0, 4), 1, "(-STAg-npv--tt-------:", 1000}, F8, true, false},
      {{"R7 refused by 0x4000", kand(0, 4, 0, 0, 0, 4), 0, ""}, F4, true, false},
      {{"R8 a verbal noun", kand(0, 4, 0, 4, 0, 2), 1, "(-STAg-npv-stt-------:"}},
      {{"R8 refused by 0x8000", kand(0, 4, 0, 4, 0, 2), 0, ""}, F8, true, false},
      {{"R9 with 0x8000 the score rises", kand(0, 4, 0, 4, 4, 4), 1, "(-STAg-npv-stt-------:", 1000}, F8, true, false},
      {{"R9 refused by 0x4000", kand(0, 4, 0, 4, 4, 4), 0, ""}, F4, true, false},
      {{"R10 verb kind 2", kand(1, 4, 3, 2, 1), 1, "(-STAg-npppctt-------:"}},
      {{"R10 other kinds", kand(1, 4, 3, 3, 1), 1, "(-STAg-nppsctt-------:"}},
      {{"R10 refused by 0x8000", kand(1, 4, 3, 3, 1), 0, ""}, F8, true, false},
      {{"R11 verb kind 2", kand(2, 5, 0, 2, 1), 1, "(-STAg-npppsvt-------:"}},
      {{"R11 other kinds", kand(2, 5, 0, 0, 1), 1, "(-STAg-nppssvt-------:"}},
      {{"R12 verb kind 2", kand(5, 5, 0, 2, 1), 1, "(-STAg-nppjsvt-------:"}},
      {{"R12 verb kind 1", kand(5, 5, 0, 1, 1), 1, "(-STAg-npprsvt-------:"}},
      {{"R13", kand(5, 5, 0, 4, 1), 1, "(-STAg-npgssvt-------:"}},
      {{"R14 verb kind 2", kand(3, 4, 0, 2, 1), 1, "(-STAg-nppesvtp------:"}},
      {{"R14 verb kind 1", kand(3, 4, 0, 1, 1), 1, "(-STAg-npppsvtp------:"}},
      {{"R15 verb kind 2", kand(3, 4, 4, 2, 1), 1, "(-STAg-nppesttp------:"}},
      {{"R15 verb kind 1", kand(3, 4, 4, 1, 1), 1, "(-STAg-npppsttp------:"}},
      {{"R15 refused by 0x8000", kand(3, 4, 4, 1, 1), 0, ""}, F8, true, false},
      {{"R16", kand(5, 4, 5, 1, 1), 1, "(-STAg-npprstt-------:"}},
      {{"R16 refused by 0x8000", kand(5, 4, 5, 1, 1), 0, ""}, F8, true, false},
      {{"R17", kand(5, 4, 6, 1, 1), 1, "(-STAg-npprstt-------:", -1000}},
      {{"R17 refused by 0x4000", kand(5, 4, 6, 1, 1), 0, ""}, F4, true, false},
      {{"R18 a GPO head that fits no label: the fallback",
        [&](T_STANJE_ANALIZE& k) {
          kand(1, 0, 0, 2, 1)(k);
          k.Zastavice = 0x80;
        },
        1, "(-STAg-npppsvt-------:"}},
      {{"R19",
        [&](T_STANJE_ANALIZE& k) {
          kand(0, 5, 0, 0, 2)(k);
          // The next row has the same candidate without this value and gets 0, so the pair
          // isolates the condition.
          k.ShranjenNacin = 5;
        },
        1, "(-STAg-nbpr-vt-------:"}},
      {{"R19 needs ShranjenNacin 5", kand(0, 5, 0, 0, 2), 0, ""}},
      {{"R19 refuses a conjunction",
        [&](T_STANJE_ANALIZE& k) {
          kand(0, 5, 0, 0, 2)(k);
          k.ShranjenNacin = 5;
          // Everything else matches the accepted R19 row, so the refusal comes from this field
          // alone.
          k.Veznik = 'd';
        },
        0, ""}},
      {{"R20 a subject of kind 1 needs no ShranjenNacin", kand(0, 4, 0, 0, 1), 1, "(-STAg-nbpsstt-------:"}},
      {{"R20 at position flag 0x04",
        [&](T_STANJE_ANALIZE& k) {
          kand(0, 4, 0, 0, 4)(k);
          k.Polozaj = 0x04;
        },
        1, "(-STAg-nbpsstt-------:", -1000000}},
      {{"R20 other subjects with ShranjenNacin 5",
        [&](T_STANJE_ANALIZE& k) {
          kand(0, 4, 0, 0, 2)(k);
          k.ShranjenNacin = 5;
        },
        1, "(-STAg-nbprstt-------:"}},
      {{"R20 other subjects without it", kand(0, 4, 0, 0, 0), 0, ""}},
      {{"R20 refuses a question word",
        [&](T_STANJE_ANALIZE& k) {
          kand(0, 4, 0, 0, 1)(k);
          k.Vprasalnica = 'k';
        },
        0, ""}},
      {{"the 0x10000 mark",
        [&](T_STANJE_ANALIZE& k) {
          kand(1, 3, 0, 2, 1)(k);
          // Same candidate as the first R1 row; only the last letter before the dashes changes,
          // from "cvt" to "cvn".
          k.Lastnosti = 0x10000;
        },
        1, "(-STAg-npppcvn-------:"}},
      {{"a subordinate candidate (0x4 without 0x8) is not typed",
        [&](T_STANJE_ANALIZE& k) {
          kand(1, 3, 0, 2, 1)(k);
          k.Lastnosti = 0x4;
        },
        0, ""}},
      {{"0x4 with 0x8 is typed",
        [&](T_STANJE_ANALIZE& k) {
          kand(1, 3, 0, 2, 1)(k);
          k.Lastnosti = 0xC;
        },
        1, "(-STAg-npppcvt-------:"}},
      {{"nothing fits: the fallback", [](T_STANJE_ANALIZE&) {}, 0, ""}},
  };
  for (const Vrstica& v : vrstice) {
    // Also empties the recorder, so the size check below counts this row's calls only.
    SetUp();
    v.p.nastavi(k);
    if (!v.brezOkvirja) Okvir(v.okvir, v.napolnjen);
    EXPECT_EQ(a.DolociVrstoStavka(&k), v.p.rezultat) << v.p.ime;
    if (*v.p.oznaka) {
      // Fatal, because klici[0] must not be read from an empty vector; a failure here ends the
      // test and skips the remaining rows.
      ASSERT_EQ(a.klici.size(), 1u) << v.p.ime;
      EXPECT_EQ(a.klici[0].oznaka, v.p.oznaka) << v.p.ime;
      // The class's own rules and the fallback pass 0, whereas the common rules pass 1.
      EXPECT_EQ(a.klici[0].zastavica, 0) << v.p.ime;
      EXPECT_EQ(a.klici[0].ocena, v.p.ocena) << v.p.ime;
    } else {
      EXPECT_TRUE(a.klici.empty()) << v.p.ime;
    }
  }
}

// R20 with a subject weighs a clause that is not the sentence's last one
// down; the analyser's clause index says which clause is typed.
TEST_F(VrstaStavkaEN, R20WeighsAClauseBeforeTheLast) {
  const struct {
    int32_t trenutni, stevilo;
    // Of two clauses, index 0 stands before the last and loses 1000000, index 1 is the last and
    // loses nothing; the index STAVKOV is not penalised even with three clauses.
    int64_t ocena;
  } primeri[] = {{0, 2, -1000000}, {1, 2, 0}, {meje::STAVKOV, 3, 0}};
  for (const auto& p : primeri) {
    SetUp();
    k.Deleznik = 4;
    k.Osebek = 1;
    // Set after SetUp, which would overwrite both clause values.
    a.trenutniStavek = p.trenutni;
    a.steviloStavkov = p.stevilo;
    EXPECT_EQ(a.DolociVrstoStavka(&k), 1);
    ASSERT_EQ(a.klici.size(), 1u);
    EXPECT_EQ(a.klici[0].ocena, p.ocena) << p.trenutni << " of " << p.stevilo;
  }
}

// R9 raises the score for 0x8000 before it looks at feature 0x8, so a
// candidate it refuses keeps the raise.
TEST_F(VrstaStavkaEN, R9RaisesTheScoreBeforeItRefuses) {
  k.Glagol = 4;
  k.Deleznik = 4;
  k.VrstaGlagola = 4;
  k.Lastnosti = 0x8;
  Okvir(F8, true);
  EXPECT_EQ(a.DolociVrstoStavka(&k), 0);
  // Read from the candidate itself, since a refusal records no call: 0 plus the 1000 for 0x8000.
  EXPECT_EQ(k.Ocena, 1000);
  EXPECT_TRUE(a.klici.empty());
}

TEST_F(VrstaStavkaEN, CommonRulesComeFirst) {
  // Any state of clause type 3 will do, and the last one found is kept. Zero means none was found,
  // hence the fatal check that follows; without it R1 would take the candidate.
  for (uint8_t s = 1; s < avtomat::STANJ; ++s)
    if (VrstaStavkaStanja(s) == 3) k.StanjeAvtomata = s;
  ASSERT_NE(k.StanjeAvtomata, 0);
  k.Nacin = 1;
  k.Deleznik = 3;
  k.Osebek = 1;  // R1 would take it
  EXPECT_EQ(a.DolociVrstoStavka(&k), 1);
  ASSERT_EQ(a.klici.size(), 1u);
  // R1 would have given a label starting "(-STAg-" with flag 0, so label and flag together show
  // which rules answered.
  EXPECT_EQ(a.klici[0].oznaka, "(-STAlrnbp-stt-------:");
  EXPECT_EQ(a.klici[0].zastavica, 1);
}

}  // namespace
