// The valency-frame check of a clause candidate: frames built directly as
// records, a work text of top-level members, and what the check leaves: the
// role digits written, the elided objects added, the dependent clause split
// into the result string, or the candidate refused.
#include "engine/parser/okvir_stavka.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/tests/testna_glava.h"
#include "tests/support/testna_analiza.h"

namespace {

using Analiza = testna_glava::AnalizaSParametri;

// One slot of a frame. Zero flags, the default, make a slot obligatory, so {1, 1} reads as an
// obligatory slot of role 1 and kind 1, while {1, 1, NEOBV} may stay empty.
struct Mesto {
  int32_t vloga, vrsta;
  uint32_t zastavice = 0, id = 0, oznaka = 0;
};

// Spreads the slots over the record's parallel arrays, where index i describes one slot
// throughout. Roles and kinds are narrowed to a byte, so values must fit in eight bits.
T_VEZAVEGESLA Okvir(std::vector<Mesto> mesta, uint32_t zastavice = 0) {
  T_VEZAVEGESLA f{};
  f.zastavice = static_cast<int32_t>(zastavice);
  f.steviloMest = static_cast<int32_t>(mesta.size());
  // The loop fills at most ten entries, but steviloMest above takes the full list size, so callers
  // pass no more than ten slots.
  for (size_t i = 0; i < mesta.size() && i < 10; ++i) {
    f.vloge[i] = static_cast<uint8_t>(mesta[i].vloga);
    f.vrste[i] = static_cast<uint8_t>(mesta[i].vrsta);
    f.zastaviceMest[i] = static_cast<int32_t>(mesta[i].zastavice);
    f.idBesede[i] = static_cast<int32_t>(mesta[i].id);
    f.idOznake[i] = static_cast<int32_t>(mesta[i].oznaka);
  }
  return f;
}

// The label node stays open after the colon because fitted members are appended behind it.
// Attribute n stands at index 5 + n, after the five characters "(-STA", which is why the tests
// write oznaka[5 + 4] for attribute 4.
constexpr char kOznaka[] = "(-STA----------------:";
constexpr uint32_t NEOBV = okvir::MESTO_NEOBVEZNO;

// Holds one candidate with its frames, texts and parser. The cases that build an ROkvirStavka
// directly run a single stage of the check, mostly Prehod, while Preveri runs the preparation, the
// pass and what follows it.
class OkvirStavka : public ::testing::Test {
 protected:
  OkvirStavka() : a(&zbirka) {}
  // Called again by hand inside the row loops, since a check changes the texts, the scores and the
  // candidate. It does not clear W, so a case calls Besedilo after SetUp and not before it.
  void SetUp() override {
    o = T_OCENA_STAVKA{};
    a.parametri.clear();
    a.prekoracitev = 0;
    delovni = T_VEZAVEGESLA{};
    for (auto& f : okvirji) f = T_VEZAVEGESLA{};
    std::memset(&k, 0, sizeof k);
    // Only the first frame counts as present. A case that relies on the second one sets ImaOkvir2
    // itself, as the memset above leaves it zero.
    k.ImaOkvir1 = 1;
    k.Okvir1 = &okvirji[0];
    k.Okvir2 = &okvirji[1];
    k.Okvir3 = &okvirji[2];
    std::memcpy(oznaka, kOznaka, sizeof kOznaka);
    // R begins as a copy of the label, terminator included, so that a split has an open node to
    // append to.
    std::memcpy(R, kOznaka, sizeof kOznaka);
    o.kandidat = &k;
    o.oznaka = oznaka;
    o.W = W;
    o.R = R;
    // Rearranged frames are built in this working record, which lets the cases inspect it while
    // the frames in okvirji stay as they were set.
    o.okvir = &delovni;
    a.kodaJezika = 0;
  }
  // Copies the terminator too, but checks no bound: the text must be shorter than KAPACITETA_W.
  void Besedilo(const std::string& t) { std::memcpy(W, t.c_str(), t.size() + 1); }
  // Only a return value of exactly 1 counts as acceptance.
  bool Preveri() { return a.PreveriOkvirStavka(&o) == 1; }

  // Must stay declared before the parser, which is constructed with its address; members are built
  // in the order of declaration and destroyed in reverse.
  testna::Zbirka zbirka;
  Analiza a;
  T_STANJE_ANALIZE k;
  T_VEZAVEGESLA okvirji[3] = {};
  T_VEZAVEGESLA delovni{};
  char oznaka[sizeof kOznaka];
  char W[ocena_stavka::KAPACITETA_W] = {};
  char R[ocena_stavka::KAPACITETA_R] = {};
  T_OCENA_STAVKA o;
};

// --- member classification: one member, one slot of the expected kind ---

TEST_F(OkvirStavka, MembersTakeTheSlotOfTheirKind) {
  // vrsta is the kind of the single slot offered. Some members change kind with a parser
  // parameter: VPRpt goes to kind 5 when parameter 13 is set and to kind 8 when it is not.
  struct Primer {
    const char* clan;
    int32_t vrsta;
    std::map<int32_t, int32_t> parametri;
  } const primeri[] = {
      {"(-OSB:(-ZBR:()))", 1, {}},
      {"(-PR1:(-ZBR:()))", 2, {}},
      {"(-PR2:(-ZBR:()))", 3, {}},
      {"(-PR3:(-ZBR:()))", 4, {}},
      {"(-PR4:(-ZBR:()))", 5, {}},
      {"(-PRD:(-ZBR:()))", 8, {}},
      {"(-PRI:(-ZBR:()))", 9, {}},
      {"(-GOV:(-ZBR:()))", 28, {}},
      {"(-POD:(-ZBR:()))", 19, {}},
      {"(-VPRpt:[2])", 5, {{13, 1}}},
      {"(-VPRpt:[2])", 8, {}},
      {"(-VPRpd:[2])", 4, {{13, 1}}},
      {"(-VPRpd:[2])", 9, {}},
      {"(-VPRpr:[2])", 3, {{14, 1}}},
      {"(-VPRpi:[2])", 2, {}},
      {"(-VPRdj:[2])", 22, {}},
      {"(-VEZodc:[2])", 25, {}},
      {"(-PDOn:(-ZBR:()))", 27, {}},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(std::string(p.clan) + " kind " + std::to_string(p.vrsta));
    SetUp();
    a.parametri = p.parametri;
    // With role 7 the '-' at index 1 of the text turns into '7'. The two counters below differ in
    // their index: uporabe counts by slot position, here 0, and vloge by role, here 7.
    okvirji[0] = Okvir({{7, p.vrsta, NEOBV}});
    Besedilo(p.clan);
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
    EXPECT_EQ(W[1], '7');
    EXPECT_EQ(r.prehod.uporabe[0], 1);
    EXPECT_EQ(r.prehod.vloge[7], 1);
  }
}

TEST_F(OkvirStavka, MembersPassedOverOrRefused) {
  // po is the text expected after the pass and is compared for accepted rows alone, so the empty
  // strings of refused rows are never looked at.
  struct Primer {
    const char* clan;
    bool sprejet;
    const char* po;
  } const primeri[] = {
      {"(*PR3:(-ZBR:()))", true, "(*PR3:(-ZBR:()))"},      // fitted by an earlier pass
      {"(0POD:(-ZBR:()))", true, "(0POD:(-ZBR:()))"},
      {"(-LOCx:[3])", true, "(-LOCx:[3])"},
      {"(-VPRpr:[2])", false, ""},                         // no parameter 13 or 14
      {"(-PR3:(-ZBR:()))", false, ""},                     // no slot of kind 4
      {"(-PDOx:(-ZBR:()))", true, "(-PDOx:(-ZBR:()))"},    // lexicalised: stays unfitted
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.clan);
    SetUp();
    // The one slot has kind 1, which suits none of these members. An accepted row was therefore
    // passed over, not fitted, and its text must come back unchanged.
    okvirji[0] = Okvir({{1, 1, NEOBV}});
    Besedilo(p.clan);
    ROkvirStavka r(&a, &o);
    EXPECT_EQ(r.Prehod(), p.sprejet);
    if (p.sprejet) {
      EXPECT_STREQ(W, p.po);
    }
  }
}

TEST_F(OkvirStavka, Pr4RefusedInReflexiveLabelAndMarkedUnderFeatureBit) {
  okvirji[0] = Okvir({{2, 5, NEOBV}});
  Besedilo("(-PR4:(-ZBR:()))");
  // Attributes 0 and 1 of the label read "ls". The slot of kind 5 would otherwise suit a PR4, as
  // the second half of the test shows.
  oznaka[5] = 'l';
  oznaka[6] = 's';
  EXPECT_FALSE(ROkvirStavka(&a, &o).Prehod());
  SetUp();
  okvirji[0] = Okvir({{2, 5, NEOBV}});
  Besedilo("(-PR4:(-ZBR:()))");
  // With this bit set the fitted member is also marked: the colon after PR4 becomes a semicolon,
  // next to the usual role digit.
  k.Lastnosti = 0x10000;
  ROkvirStavka r(&a, &o);
  ASSERT_TRUE(r.Prehod());
  EXPECT_STREQ(W, "(2PR4;(-ZBR:()))");
}

// --- the acceptance table of the slot search ---

TEST(SprejmeVrsto, Table) {
  using okvir::SprejmeVrsto;
  // Rows pair a slot kind with a member kind and vary one condition at a time. Slot 11 takes
  // member 18 without flags, but under 0x200000 it refuses 18 and takes 1000. Slot 5 takes member
  // 28 when naslednja is 0 and refuses it when naslednja is 29.
  struct Primer {
    int32_t mesto;
    uint32_t zastaviceMesta;
    int32_t naslednja, clan, zastaviceClana;
    bool sprejme;
  } const primeri[] = {
      {11, 0, 0, 18, 0, true},         {11, 0x200000, 0, 18, 0, false}, {11, 0x200000, 0, 1000, 0, true},
      {22, 0, 0, 1000, 0, false},      {40, 0, 0, 1001, 0, true},       {40, 0x200000, 0, 1001, 0, false},
      {27, 0, 0, 1002, 0, true},       {40, 0, 0, 1002, 0, false},      {28, 0, 0, 5, 0, true},
      {39, 0, 0, 8, 0, true},          {29, 0, 0, 5, 0, false},         {33, 0, 0, 2, 0, true},
      {33, 0, 0, 2, 1, false},         {33, 0, 0, 27, 2, true},         {33, 0, 0, 27, 0, false},
      {34, 0, 0, 5, 0, true},          {35, 0, 0, 8, 2, false},         {34, 0, 0, 40, 6, true},
      {5, 0, 0, 28, 0, true},          {5, 0, 29, 28, 0, false},        {29, 0, 0, 28, 0, true},
      {31, 0, 0, 1, 0, true},          {8, 0, 0, 5, 0, false},          {3, 0, 0, 5, 0, false},
  };
  for (const auto& p : primeri)
    EXPECT_EQ(SprejmeVrsto(p.mesto, p.zastaviceMesta, p.naslednja, p.clan, p.zastaviceClana), p.sprejme)
        << "slot " << p.mesto << " member " << p.clan << " flags " << p.zastaviceClana;
}

// --- node lengths ---

// Within a bound a node runs to its closing bracket or to the bound; in a
// terminated text an unclosed node ends at the NUL, whatever the bound.
TEST(DolzinaVozlisca, ClosedUnclosedAndNotANode) {
  // "(-JED:(x),(y))rest" closes at its fourteenth character, so both functions give 14. The six
  // characters of "(a(b)c" never close: the bounded length is the full 50, the text length 6. In
  // "(ab)" with bound 3 the bracket lies outside, and both give 3. Text not starting with a
  // bracket gives 0.
  struct Primer {
    const char* t;
    int32_t n, vMeji, vBesedilu;
  } const primeri[] = {
      {"(-JED:(x),(y))rest", 50, 14, 14}, {"(a(b)c)", 7, 7, 7},   {"(a(b)c", 50, 50, 6},
      {"(a(b", 3, 3, 3},                   {"x(a)", 50, 0, 0},    {"", 50, 0, 0},
      {"(a)", 0, 0, 0},                    {"(ab)", 3, 3, 3},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(okvir::DolzinaVozlisca(p.t, p.n), p.vMeji) << p.t << " within " << p.n;
    EXPECT_EQ(okvir::DolzinaVozliscaVBesedilu(p.t, p.n), p.vBesedilu) << p.t << " within " << p.n;
  }
}

// --- the pass ---

TEST_F(OkvirStavka, SubjectAndObjectGetTheirRoles) {
  // Both slots are obligatory, so acceptance shows that each was filled and not merely that the
  // members were tolerated.
  okvirji[0] = Okvir({{1, 1}, {3, 4}});
  Besedilo("(0PVD:(-GGL:[1])),(-OSB:(-ZBR:())),(-PR3:(-ZBR:()))");
  ASSERT_TRUE(Preveri());
  EXPECT_STREQ(W, "(0PVD:(-GGL:[1])),(1OSB:(-ZBR:())),(3PR3:(-ZBR:()))");
  // V stays 0 because no dependent clause was split off; the split cases further down expect 1.
  EXPECT_EQ(o.V, 0);
  EXPECT_EQ(k.Okvir1, &okvirji[0]);
}

TEST_F(OkvirStavka, SecondGenitiveFindsItsSlotUsed) {
  // The kind 3 slot can serve one PR2. The second PR2 finds it used, and the optional kind 1 slot
  // does not suit it.
  okvirji[0] = Okvir({{1, 1, NEOBV}, {2, 3}});
  Besedilo("(-PR2:(-ZBR:())),(-PR2:(-ZBR:()))");
  EXPECT_FALSE(Preveri());
  // With a form expected the member is left pending instead.
  SetUp();
  okvirji[0] = Okvir({{1, 1, NEOBV}, {2, 3}});
  Besedilo("(-PR2:(-ZBR:())),(-PR2:(-ZBR:()))");
  k.Zahteva1 = 'r';
  ASSERT_TRUE(Preveri());
  // A pending member keeps its '-' and is counted here, so that a later step can still place it.
  EXPECT_EQ(o.cakajoce, 1);
  EXPECT_STREQ(W, "(2PR2:(-ZBR:())),(-PR2:(-ZBR:()))");
}

TEST_F(OkvirStavka, SlotFlagsAgainstHeadFeatures) {
  // "(-OSZnemp" reads person p, number e, head kind o, number by count e.
  const std::string clan = "(-PR4:(-SFR:(-DSF:(-JED:(-OSZnemp:[0])))))";
  // The first slot has the flags under test and the second has none. A flag that rejects the
  // member sends it on to the second slot instead of refusing the candidate, so the digit written
  // tells which slot won.
  struct Primer {
    uint32_t zastavice;
    bool prvo;  // the first slot takes it (else the second, flagless one)
  } const primeri[] = {
      {0, true}, {0x40, false}, {0x80, true}, {0x2, true}, {0x400000, false}, {0x200, false},
      {0x4000, true}, {0x4, false}, {0x10000, false},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.zastavice);
    SetUp();
    okvirji[0] = Okvir({{3, 5, NEOBV | p.zastavice}, {4, 5, NEOBV}});
    Besedilo(clan);
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
    EXPECT_EQ(W[1], p.prvo ? '3' : '4');
  }
}

TEST_F(OkvirStavka, OdvLetterScoresAndQuestionWord) {
  // A PR4 member whose group is an ODV 'p' node at a slot of kind 28
  // becomes a GOV member and gains 210000000.
  okvirji[0] = Okvir({{2, 28, NEOBV}});
  Besedilo("(-PR4:(-ODVp:(@0)))");
  {
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
  }
  EXPECT_STREQ(W, "(2GOV:(-ODVp:(@0)))");
  EXPECT_EQ(o.popravek, 210000000);

  // Not the first member, and the part it refers to begins with "kaj".
  SetUp();
  // Builds real input behind the reference "@0": it leads to part 0, whose Zacetek of 0 puts it at
  // the first word, "kaj".
  auto vhod = testna::Zgradi(zbirka, "kaj je ", {testna::Poved{{{"kaj"}, {"je"}}}});
  ASSERT_TRUE(vhod && a.deli.Zagotovi());
  // The parser keeps a plain pointer while vhod owns the input, so vhod has to outlive the pass.
  a.vhod = vhod.get();
  a.besedilo = "kaj je ";
  a.prvaBeseda = 0;
  a.steviloDelov = 1;
  a.deli[0].Zacetek = 0;
  // The extra kind 1 slot takes the OSB member in front, which makes the PR4 the second member and
  // changes the score from the 210000000 above to -30000000.
  okvirji[0] = Okvir({{1, 1, NEOBV}, {2, 28, NEOBV}});
  Besedilo("(-OSB:(-ZBR:())),(-PR4:(-ODVp:(@0)))");
  ROkvirStavka r(&a, &o);
  ASSERT_TRUE(r.Prehod());
  EXPECT_EQ(o.popravek, -30000000);
}

TEST_F(OkvirStavka, ParticleMatchesSlotById) {
  // Ids in the text are hexadecimal: "{1a}" matches a slot id of 0x1a, that is 26. The second half
  // changes just the slot's id to 0x1b, and the same member is refused.
  okvirji[0] = Okvir({{0, 10, NEOBV, 0x1a}});
  Besedilo("(-PVD:(-GPT:{1a}[2]))");
  ROkvirStavka r(&a, &o);
  ASSERT_TRUE(r.Prehod());
  EXPECT_EQ(r.prehod.uporabe[0], 1);
  SetUp();
  okvirji[0] = Okvir({{0, 10, NEOBV, 0x1b}});
  Besedilo("(-PVD:(-GPT:{1a}[2]))");
  EXPECT_FALSE(ROkvirStavka(&a, &o).Prehod());
}

TEST_F(OkvirStavka, LexicalMatchAByLanguage) {
  // In language 0 the id match uses up the slot and marks the member '*'. In language 2 the same
  // member stays '-', leaves the slot free and is counted in pdo instead.
  for (int32_t koda : {0, 2}) {
    SCOPED_TRACE(koda);
    SetUp();
    a.kodaJezika = koda;
    okvirji[0] = Okvir({{0, 12, NEOBV, 0x1a}});
    Besedilo("(-PDOx:(-PRF:(-PRSo:{1a}[2])))");
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
    EXPECT_EQ(W[1], koda == 0 ? '*' : '-');
    EXPECT_EQ(r.prehod.uporabe[0], koda == 0 ? 1 : 0);
    EXPECT_EQ(r.prehod.pdo, koda == 0 ? 0 : 1);
  }
}

TEST_F(OkvirStavka, LexicalMatchMovesTheParticleOut) {
  okvirji[0] = Okvir({{0, 11, NEOBV, 0x1a}, {2, 5, NEOBV}});
  Besedilo("(-PDOx:(-PRF:(-CLE:[1]),(-PRSo:{1a}[2]))),(-PR4:(-ZBR:()))");
  ROkvirStavka r(&a, &o);
  ASSERT_TRUE(r.Prehod());
  // The CLE node moves out to stand before its former member, and the matched member gets '*'. The
  // PR4 behind them still receives role 2, so the walk has to resume correctly after nodes have
  // moved.
  EXPECT_STREQ(W, "(-CLE:[1]),(*PDOx:(-PRF:(-PRSo:{1a}[2]))),(2PR4:(-ZBR:()))");
}

TEST_F(OkvirStavka, CoordinatedPrepositionalComplementsJoin) {
  okvirji[0] = Okvir({{4, 13, NEOBV, 0x1f}});
  Besedilo("(-PDOa:(-PZV:(-PRE:{1f}[3]),(-#12)),(-VEZo:[6]),(-PZV:(-PRE:{1f}[7]),(-#13)))");
  ROkvirStavka r(&a, &o);
  ASSERT_TRUE(r.Prehod());
  // Both conjuncts carry preposition 1f, so they merge under the first one: the second PRE node
  // disappears, #12 and #13 become two DSF nodes joined by the conjunction, and the shared SFR
  // carries role 4. The role is counted once for the pair.
  EXPECT_STREQ(W, "(+PDOa:(+PZV:(*PRE:{1f}[3]),(4SFR:(-DSF:(n#12)),(-VEZo:[6]),(-DSF:(n#13)))))");
  EXPECT_EQ(r.prehod.vloge[4], 1);
}

TEST_F(OkvirStavka, PredicateComplementRewrite) {
  // The PDO member becomes a POD with the slot's role 5, and the PRSo head becomes a PRVo inside a
  // DPF. A CLE node in front of the head is kept in a PRF of its own, while word data such as
  // "1a<2>[4]" is carried over unchanged.
  struct Primer {
    const char* clan;
    const char* po;
  } const primeri[] = {
      {"(-PDOy:(-PRF:(-CLE:[3]),(-PRSo:1a<2>[4])))", "(5POD:(-PFR:(-DPF:(-PRF:(-CLE:[3])),(-PRVo:1a<2>[4]))))"},
      {"(-PDOy:(-PRF:(-PRSo:1a[4])))", "(5POD:(-PFR:(-DPF:(-PRVo:1a[4]))))"},
      // A conjunct with one head after a conjunction is rewritten too.
      {"(-PDOy:(-PRF:(-PRSo:1a[4]),(-VEZo:[5]),(-PRSo:1b[6])))",
       "(5POD:(-PFR:(-DPF:(-PRVo:1a[4]),(-VEZo:[5]),(-DPF:(-PRVo:1b[6])))))"},
      // ... but not after a conjunction with 'u'.
      {"(-PDOy:(-PRF:(-PRSo:1a[4]),(-VEZu:[5]),(-PRSo:1b[6])))",
       "(5POD:(-PFR:(-DPF:(-PRVo:1a[4]),(-VEZu:[5]),(-PRSo:1b[6]))))"},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.clan);
    SetUp();
    // The slot names no word id; the MESTO_LEKS_Y flag on kind 11 goes with the 'y' of the PDOy
    // members in the table.
    okvirji[0] = Okvir({{5, 11, NEOBV | okvir::MESTO_LEKS_Y}});
    Besedilo(p.clan);
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
    EXPECT_STREQ(W, p.po);
  }
}

// The walk goes on after a member that a row rewrote (longer than it was
// measured): the member after it still takes its slot.
TEST_F(OkvirStavka, MemberAfterARewrittenMemberTakesItsSlot) {
  struct Primer {
    const char* besedilo;
    Mesto prvo;
    const char* po;
  } const primeri[] = {
      {"(-PDOa:(-PZV:(-PRE:{1f}[3]),(-#12)),(-VEZo:[6]),(-PZV:(-PRE:{1f}[7]),(-#13))),(-OSB:(-ZBR:()))",
       {4, 13, NEOBV, 0x1f},
       "(+PDOa:(+PZV:(*PRE:{1f}[3]),(4SFR:(-DSF:(n#12)),(-VEZo:[6]),(-DSF:(n#13))))),(1OSB:(-ZBR:()))"},
      {"(-PDOy:(-PRF:(-PRSo:1a[4]))),(-OSB:(-ZBR:()))",
       {5, 11, NEOBV | okvir::MESTO_LEKS_Y},
       "(5POD:(-PFR:(-DPF:(-PRVo:1a[4])))),(1OSB:(-ZBR:()))"},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.besedilo);
    SetUp();
    // In the second row the first member grows from 28 to 34 characters. A walk that stepped on by
    // the old length would land six characters short, inside the rewritten node, and miss the OSB
    // that this second slot waits for.
    okvirji[0] = Okvir({p.prvo, {1, 1, NEOBV}});
    Besedilo(p.besedilo);
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
    EXPECT_STREQ(W, p.po);
    EXPECT_EQ(r.prehod.vloge[1], 1);
  }
}

TEST_F(OkvirStavka, GnpAtTheOpeningPositionOpensNothing) {
  okvirji[0] = Okvir({{2, 14, NEOBV}});
  Besedilo("(-PVD:(-GNPx:[1])),(-PVD:(-GNDx:{1}[3]))");
  ROkvirStavka r(&a, &o);
  ASSERT_TRUE(r.Prehod());
  EXPECT_STREQ(W, "(-PVD:(-GNPx:[1])),(-PVD:(-GNDx:{1}[3]))");
  // drugiStavek holds the role of the slot that opened the clause, here 2, and odpiranja shows
  // that just one of the two PVD members opened one. The text is left as it was, since marking the
  // clause belongs to the split.
  EXPECT_EQ(r.prehod.drugiStavek, 2);
  EXPECT_EQ(r.prehod.odpiranja, 1);
}

TEST_F(OkvirStavka, DependentClauseWithoutSlotOverflows) {
  okvirji[0] = Okvir({{1, 1, NEOBV}});
  Besedilo("(-NPD:(-ZBR:()))");
  EXPECT_FALSE(ROkvirStavka(&a, &o).Prehod());
  // A dependent clause that finds no slot also sets prekoracitev, which SetUp had cleared, in
  // addition to refusing the candidate.
  EXPECT_EQ(a.prekoracitev, 1);
}

TEST_F(OkvirStavka, PrepositionalPrefixOfComplementClauses) {
  const char* clan = "(-PDOx:(+PZV:(-PRE:{1}[1]),(-SFR:(-ZBR:()))))";
  // A complement clause of code 4: the node after the preposition is fitted
  // as kind 9.
  okvirji[0] = Okvir({{3, 9, NEOBV}});
  k.KodaClena = 4;
  Besedilo(clan);
  {
    ROkvirStavka r(&a, &o);
    ASSERT_TRUE(r.Prehod());
  }
  EXPECT_STREQ(W, "(+PDOx:(+PZV:(-PRE:{1}[1]),(3SFR:(-ZBR:()))))");
  // Codes 1 to 3 with M 1 in pass 0: the node takes the second-clause
  // letter, and without one the candidate is refused.
  for (char r6 : {'2', '-'}) {
    SetUp();
    // The frame offers no slot of kind 9 here, so the digit 2 in the result can come only from R6.
    okvirji[0] = Okvir({{1, 1, NEOBV}});
    k.KodaClena = 1;
    o.M = 1;
    o.R6 = r6;
    Besedilo(clan);
    ROkvirStavka r(&a, &o);
    EXPECT_EQ(r.Prehod(), r6 != '-');
    if (r6 != '-') {
      EXPECT_STREQ(W, "(+PDOx:(+PZV:(-PRE:{1}[1]),(2SFR:(-ZBR:()))))");
    }
  }
}

TEST_F(OkvirStavka, ClauseOpeningBySlotKindAndVerbId) {
  // An opening clause keeps its '-' and leaves the slot's role in drugiStavek. A GND whose id
  // equals the slot's id is matched as a word instead: it gets '*' and opens nothing, so
  // drugiStavek stays 0.
  struct Primer {
    const char* clan;
    Mesto mesto;
    bool sprejet;
    char oznacevalec;
    int32_t drugiStavek;
  } const primeri[] = {
      {"(-PVD:(-GNDa:{33}[3]))", {2, 15, NEOBV}, true, '-', 2},
      {"(-PVD:(-GNDz:{33}[3]))", {2, 15, NEOBV}, false, '-', 0},  // wants kind 36
      {"(-PVD:(-GNLx:{33}[3]))", {2, 32, NEOBV}, true, '-', 2},
      {"(-PVD:(-GNDx:{33}[3]))", {2, 14, NEOBV, 0x33}, true, '*', 0},
      {"(-PVD:(-GNDx:{34}[3]))", {2, 14, NEOBV, 0x33}, false, '-', 0},
      {"(-NPD:(-ZBR:()))", {4, 20, NEOBV}, true, '-', 4},
      {"(-NPD:(-ZBR:()))", {0, 20, NEOBV}, false, '-', 0},  // a role is needed
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.clan);
    SetUp();
    okvirji[0] = Okvir({p.mesto});
    Besedilo(p.clan);
    ROkvirStavka r(&a, &o);
    ASSERT_EQ(r.Prehod(), p.sprejet);
    // The remaining columns have no meaning for a refused row.
    if (!p.sprejet) continue;
    EXPECT_EQ(W[1], p.oznacevalec);
    EXPECT_EQ(r.prehod.drugiStavek, p.drugiStavek);
  }
}

TEST_F(OkvirStavka, SecondFrameModeMatchesTheFirstFrame) {
  // M 2: the second frame is rearranged in the working record, the first
  // frame is matched in pass 0, and the rearranged one after the split.
  okvirji[0] = Okvir({{1, 1}, {2, 14}});
  // Rearranging drops the kind 1 slot and turns the first object slot, role 4, into the new
  // subject slot. Two slots remain, and the PR4 after the split takes the other one, role 3.
  okvirji[1] = Okvir({{1, 1, NEOBV}, {4, 5, NEOBV}, {3, 5, NEOBV}});
  k.ImaOkvir2 = 1;
  // The first frame has no slot for the PR4. A non-zero Zahteva1 keeps that member pending through
  // pass 0 so that the second frame can take it; without it the pass would refuse.
  k.Zahteva1 = 'x';
  o.M = 2;
  Besedilo("(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3])),(-PR4:(-ZBR:()))");
  ASSERT_TRUE(Preveri());
  EXPECT_STREQ(W, "(0PVD:(-GNDx:{1}[3])),(3PR4:(-ZBR:()))");
  EXPECT_STREQ(R, "(-STA-------v--------:(1OSB:(-ZBR:())),(2DST-tt--:");
  EXPECT_EQ(delovni.steviloMest, 2);
  EXPECT_EQ(delovni.vloge[0], 4);
  EXPECT_EQ(k.Okvir1, &okvirji[0]);
  EXPECT_EQ(k.Okvir2, &okvirji[1]);
}

TEST_F(OkvirStavka, SplitThatDoesNotFitTheResultRefuses) {
  okvirji[0] = Okvir({{1, 1}, {2, 14}});
  k.Zahteva1 = 'x';
  // Overwrites the label's terminator and fills R almost to its capacity. The few characters left
  // cannot hold even the fitted OSB member, which needs sixteen, so the split has to fail rather
  // than write on.
  std::memset(R + sizeof kOznaka - 1, '-', ocena_stavka::KAPACITETA_R - sizeof kOznaka - 5);
  R[ocena_stavka::KAPACITETA_R - 5] = 0;
  Besedilo("(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3]))");
  EXPECT_FALSE(Preveri());
}

TEST_F(OkvirStavka, CutOrStrayMembersAreReadWithinTheirLength) {
  // Every member kind cut short, with ids and references that point
  // nowhere: refused or passed, never read past the text.
  const char* const primeri[] = {
      "(-PDOx:(-PRF:(-PRS",
      "(-PDOx:(-PRF:(-CLE:[1]),(-PRSo:{1a",
      "(-PDOa:(-PZV:(-PRE:{1f}[3]),(-#99999999999)),(-VEZo:[6]),(-PZV:(-PRE:{1f}",
      "(-PDOy:(-PRF:(-CLE:[3]),(-PRSo:1a<2>[4]",
      "(-PDOx:(+PZV:(-PRE:{1}[1]",
      "(-PVD:(-GNDx:{",
      "(-PVD:(-GPT:{",
      "(-PR4:(-ODVp:(@77777777777",
      "(-PR4:(-SFR:(-DSF:(-PFR:(-DPF:(-SVPo:(-SFR:",
      "(-PR4:(-#5#6#7)",
      "(-POD:(-PFR:(-DPF:(-DOL:[1]),(-PZAxo:{",
      "(-OSB:(-SFR:(-DSF:(-JED:(-OSZ",
      "(-VEZod",
      "(-",
      "(",
  };
  for (const char* t : primeri) {
    SCOPED_TRACE(t);
    SetUp();
    // Ten slots, the full size of a record, with mixed kinds, ids and flags, so that the damaged
    // members meet many different branches of the slot search.
    okvirji[0] = Okvir({{1, 1, NEOBV}, {2, 28, NEOBV, 0x1a}, {3, 13, NEOBV, 0x1f}, {4, 11, NEOBV | okvir::MESTO_LEKS_Y},
                        {5, 14, NEOBV, 0x1}, {6, 10, NEOBV, 0x1}, {7, 35, NEOBV}, {8, 5, NEOBV | 0x4}, {9, 19, NEOBV, 0x2},
                        {9, 5, NEOBV, 0x3}});
    k.KodaClena = 4;
    k.Zahteva1 = 'x';
    Besedilo(t);
    ROkvirStavka r(&a, &o);
    // The verdict is ignored on purpose: either outcome is acceptable, and what counts is that W
    // is still terminated within its capacity.
    r.Prehod();
    EXPECT_LT(std::strlen(W), static_cast<size_t>(ocena_stavka::KAPACITETA_W));
  }
}

// --- after the pass ---

TEST_F(OkvirStavka, EmptyObligatorySlotBecomesElidedObject) {
  // The kind 8 slot is filled with a PRD node by default and with a PR4 node when parameter 13 is
  // set. The role digit is that of the empty slot, 2.
  struct Primer {
    bool parameter13;
    const char* po;
  } const primeri[] = {
      {false, "(1OSB:(-ZBR:())),(2PRD:(-ZBR:()))"},
      {true, "(1OSB:(-ZBR:())),(2PR4:(-ZBR:()))"},
  };
  for (const auto& p : primeri) {
    SetUp();
    if (p.parameter13) a.parametri[13] = 1;
    okvirji[0] = Okvir({{1, 1}, {2, 8}});
    oznaka[5 + 4] = 'v';
    Besedilo("(-OSB:(-ZBR:()))");
    ASSERT_TRUE(Preveri());
    EXPECT_STREQ(W, p.po);
    // Supplying the elided object is accepted but lowers the candidate's score by one million.
    EXPECT_EQ(o.popravek, -1000000);
  }
  // Without 'v' and without a PDOk/PDO? member the empty slot refuses.
  SetUp();
  okvirji[0] = Okvir({{1, 1}, {2, 8}});
  Besedilo("(-OSB:(-ZBR:()))");
  EXPECT_FALSE(Preveri());
}

// An obligatory prepositional object (kind 9) and the optional slot of its
// preposition (kind 13, the same role): a member with that preposition
// takes the preposition's slot and so fills the object; a member with
// another preposition leaves the object empty and the candidate refused.
TEST_F(OkvirStavka, PrepositionOfTheObjectFillsTheObligatoryObject) {
  struct Primer {
    const char* predlog;
    bool sprejet;
  } const primeri[] = {{"1f", true}, {"2e", false}};
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.predlog);
    SetUp();
    okvirji[0] = Okvir({{1, 1, NEOBV}, {4, 9}, {4, 13, NEOBV, 0x1f}});
    // The preposition id is the only thing that varies: 1f equals the id of the kind 13 slot, 2e
    // does not.
    Besedilo(std::string("(-PDO-:(-PZV:(-PRE:{") + p.predlog + "}[3]),(-#12)))");
    EXPECT_EQ(Preveri(), p.sprejet);
  }
}

TEST_F(OkvirStavka, ElidedObjectThatDoesNotFitRefuses) {
  okvirji[0] = Okvir({{2, 8}});
  oznaka[5 + 4] = 'v';
  std::string t = "(-LOCx:[";
  // Leaves room for ten more characters and the terminator. The elided object ",(2PRD:(-ZBR:()))"
  // needs seventeen.
  t += std::string(ocena_stavka::KAPACITETA_W - 1 - 10 - 10, '1');
  t += "])";
  ASSERT_EQ(t.size(), static_cast<size_t>(ocena_stavka::KAPACITETA_W - 1 - 10));
  Besedilo(t);
  EXPECT_FALSE(Preveri());
  // The unchanged length shows that the refusal leaves no half-written member behind.
  EXPECT_EQ(std::strlen(W), t.size());
}

TEST_F(OkvirStavka, RepeatedRoleOnlyForAgreeingPronounSubjects) {
  // Compares the letters after OSZ or NOZ. "nemp" against "nezp" differs in the third letter and
  // is refused, yet the same difference passes when the other pronoun starts with '=' or 'p'. A
  // SAM node in place of the first pronoun is refused.
  struct Primer {
    const char* prvi;
    const char* drugi;
    bool sprejet;
  } const primeri[] = {
      {"(-OSZnemp:[1])", "(-OSZnemp:[2])", true},
      {"(-OSZnemp:[1])", "(-NOZnemp:[])", true},
      {"(-OSZnemp:[1])", "(-OSZnezp:[2])", false},
      {"(-OSZnemp:[1])", "(-OSZ=ezp:[2])", true},
      {"(-OSZnemp:[1])", "(-OSZpezt:[2])", true},
      {"(-SAMe:[1])", "(-OSZnemp:[2])", false},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(std::string(p.prvi) + " " + p.drugi);
    SetUp();
    // Both slots share role 1, so filling them repeats that role, which is what the check after
    // the pass has to judge.
    okvirji[0] = Okvir({{1, 1}, {1, 1}});
    Besedilo(std::string("(-OSB:(-SFR:(-DSF:(-JED:") + p.prvi + ")))),(-OSB:(-SFR:(-DSF:(-JED:" + p.drugi + "))))");
    EXPECT_EQ(Preveri(), p.sprejet);
  }
}

// --- the split of a dependent clause ---

TEST_F(OkvirStavka, DependentClauseSplitsAndMatchesTheDefaultFrame) {
  a.parametri[13] = 1;
  okvirji[0] = Okvir({{1, 1}, {2, 14}});
  // Keeps the PR3 pending in the first pass, where the frame has no slot of kind 4 for it.
  k.Zahteva1 = 'x';
  Besedilo("(0PVD:(-GGL:[1])),(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3])),(-PR3:(-ZBR:()))");
  ASSERT_TRUE(Preveri());
  EXPECT_EQ(o.V, 1);
  // The members fitted so far move behind the label, and a DST node with role 2, from the slot
  // that opened the clause, is left open at the end. The dependent clause itself stays in W, where
  // its '-' becomes '0'.
  EXPECT_STREQ(R, "(-STA----------------:(0PVD:(-GGL:[1])),(1OSB:(-ZBR:())),(2DST-tv--:");
  EXPECT_STREQ(W, "(0PVD:(-GNDx:{1}[3])),(3PR3:(-ZBR:()))");
  // The pending PR3 has been placed with role 3 by the default frame, which applies because
  // ImaOkvir2 is 0.
  EXPECT_EQ(o.cakajoce, 0);
  EXPECT_EQ(o.zastaviceOkvirja, 0x40);
  EXPECT_EQ(k.Dovoljeno & 0x80, 0x80);
  EXPECT_EQ(k.Okvir1, &okvirji[0]);
}

TEST_F(OkvirStavka, SplitRoutesMembersBetweenTheClauses) {
  // Fitted members and the '-' members that belong around the dependent
  // clause (LOC z, LOC x before the first PVD, an ODV PDO, a VEZ with
  // letters) move into the result; the dependent clause, a GSE particle
  // group and the LOC r after it stay.
  okvirji[0] = Okvir({{1, 1}, {2, 14}});
  k.Zahteva1 = 'x';
  Besedilo("(-LOCx:[4]),(-OSB:(-ZBR:())),(-LOCz:[5]),(-PVD:(-GNDx:{1}[3])),(*PVD:(-GSE:[8])),(*LOCr:[9]),"
           "(-VEZod:[7]),(-PDOx:(-ODVp:(@1))),(-LOCx:[10])");
  ASSERT_TRUE(Preveri());
  // Moved members keep their original order and are joined by single commas. The mark alone does
  // not decide: the second PVD and the LOCr both carry '*' and still stay in W.
  EXPECT_STREQ(R, "(-STA----------------:(-LOCx:[4]),(1OSB:(-ZBR:())),(-LOCz:[5]),(-VEZod:[7]),"
                  "(-PDOx:(-ODVp:(@1))),(2DST-tv--:");
  EXPECT_STREQ(W, "(0PVD:(-GNDx:{1}[3])),(*PVD:(-GSE:[8])),(*LOCr:[9]),(-LOCx:[10])");
}

TEST_F(OkvirStavka, DefaultFrameRefusesComplementClauseCodes) {
  for (uint8_t koda : {4, 5, 6}) {
    SCOPED_TRACE(koda);
    SetUp();
    // The frame carries all three flags in each run, so the code alone decides: 4 is accepted, 5
    // and 6 are refused.
    okvirji[0] = Okvir({{1, 1}, {2, 14}}, 0x40 | 0x80 | 0x100);
    k.KodaClena = koda;
    k.Zahteva1 = 'x';
    Besedilo("(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3]))");
    EXPECT_EQ(Preveri(), koda == 4);
  }
}

TEST_F(OkvirStavka, SecondFrameAfterTheSplit) {
  okvirji[0] = Okvir({{1, 1}, {2, 14}});
  // The obligatory kind 9 slot exists only in the second frame, so the PRI must stay pending
  // through the split and be fitted afterwards as role 4.
  okvirji[1] = Okvir({{1, 1, NEOBV}, {4, 9}});
  k.ImaOkvir2 = 1;
  Besedilo("(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3])),(-PRI:(-ZBR:()))");
  k.Zahteva1 = 'x';
  ASSERT_TRUE(Preveri());
  EXPECT_STREQ(W, "(0PVD:(-GNDx:{1}[3])),(4PRI:(-ZBR:()))");
  EXPECT_EQ(delovni.vrste[1], 9);
  // The second frame's flag 0x400 wants a DST attribute the split never writes.
  SetUp();
  okvirji[0] = Okvir({{1, 1}, {2, 14}});
  okvirji[1] = Okvir({{1, 1, NEOBV}, {4, 9}}, 0x400);
  k.ImaOkvir2 = 1;
  k.Zahteva1 = 'x';
  Besedilo("(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3])),(-PRI:(-ZBR:()))");
  EXPECT_FALSE(Preveri());
}

TEST_F(OkvirStavka, InfinitivesObligatoryObjectPassesTheOptionalSlotBy) {
  // The infinitive's obligatory object slot takes one member of its kind
  // however the members stand; the governing verb's optional slot keeps a
  // second one, and takes the one member when the infinitive's slot is
  // optional too.
  struct Primer {
    // nedolocnikov holds the flags of the infinitive's object slot. A null vR or vW means that the
    // row makes no claim about that text.
    const char* besedilo;
    uint32_t nedolocnikov;
    const char* vR;
    const char* vW;
  };
  const Primer primeri[] = {
      {"(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3])),(-PR4:(-ZBR:[4]))", 0, nullptr, "(2PR4:(-ZBR:[4]))"},
      {"(-OSB:(-ZBR:())),(-PR4:(-ZBR:[2])),(-PVD:(-GNDx:{1}[3]))", 0, nullptr, "(2PR4:(-ZBR:[2]))"},
      {"(-OSB:(-ZBR:())),(-PR4:(-ZBR:[2])),(-PVD:(-GNDx:{1}[3])),(-PR4:(-ZBR:[4]))", 0, "(7PR4:(-ZBR:[4]))",
       "(2PR4:(-ZBR:[2]))"},
      {"(-OSB:(-ZBR:())),(-PVD:(-GNDx:{1}[3])),(-PR4:(-ZBR:[4]))", NEOBV, "(7PR4:(-ZBR:[4]))", nullptr},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.besedilo);
    SetUp();
    // Role 7 is the governing verb's optional object and role 2 the infinitive's. With one PR4 the
    // obligatory slot wins; with two, the first goes to the infinitive and the second to the
    // governing verb.
    okvirji[0] = Okvir({{1, 1}, {6, 14}, {7, 5, NEOBV}});
    okvirji[1] = Okvir({{1, 1, NEOBV}, {2, 5, p.nedolocnikov}});
    k.ImaOkvir2 = 1;
    k.Zahteva1 = 'x';
    k.Dopolnilo1 = 'x';
    Besedilo(p.besedilo);
    ASSERT_TRUE(Preveri());
    EXPECT_EQ(o.V, 1);
    if (p.vR != nullptr) {
      EXPECT_NE(std::strstr(R, p.vR), nullptr) << R;
    }
    if (p.vW != nullptr) {
      EXPECT_NE(std::strstr(W, p.vW), nullptr) << W;
    }
    // After the split W holds the infinitive's clause, so an object of the governing verb must not
    // be left there.
    EXPECT_EQ(std::strstr(W, "7PR4"), nullptr) << W;
  }
}

// --- frame preparation ---

TEST_F(OkvirStavka, FrameAgainstLabelRefusals) {
  // Each row pairs a frame flag with a label letter that conflicts with it; atribut counts from
  // index 5 of the label.
  struct Primer {
    const char* ime;
    uint32_t zastavice;
    int32_t atribut;
    char crka;
  } const primeri[] = {
      {"adverb-free frame with attribute 8 n", 0x4, 8, 'n'},
      {"special lemma needed", 0x2000000, 8, 't'},
      {"question frame", 0x40000, 4, 'v'},
      {"non-question frame", 0x80000, 4, '-'},
      {"attribute 5 s", 0x800000, 5, 's'},
      {"attribute 6 must be c", 0x400, 6, '-'},
      {"attribute 0 v", 0x200000, 0, 'v'},
      {"attribute 4 g", 0x1000000, 4, 'g'},
      {"attribute 4 p or v wanted", 0x8000000, 4, 'k'},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    okvirji[0] = Okvir({{1, 1, NEOBV}}, p.zastavice);
    oznaka[5 + p.atribut] = p.crka;
    Besedilo("(-OSB:(-ZBR:()))");
    EXPECT_FALSE(Preveri());
    // The control run keeps the letter and drops the flag. Its acceptance shows that the flag
    // caused the refusal above and not the letter by itself.
    SetUp();
    okvirji[0] = Okvir({{1, 1, NEOBV}});
    oznaka[5 + p.atribut] = p.crka;
    Besedilo("(-OSB:(-ZBR:()))");
    EXPECT_TRUE(Preveri());
  }
}

TEST_F(OkvirStavka, ReflexiveParticles) {
  // Povratni is a set of bits. With a complement expected, an unclaimed bit 1 moves to 4 and bit 2
  // moves to 8. When 4 is already set, as in 1 | 4, there is nowhere to move, so the candidate is
  // refused and the value stays 5.
  struct Primer {
    uint32_t zastavice;
    uint8_t povratni, dopolnilo;
    bool sprejet;
    uint8_t po;
  } const primeri[] = {
      {0x8, 1, 0, true, 1},    {0x8, 0, 0, false, 0},   {0, 1, 0, false, 1},
      {0, 1, 'r', true, 4},    {0, 1 | 4, 'r', false, 5}, {0x10, 2, 0, true, 2},
      {0, 2, 'r', true, 8},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(testing::Message() << p.zastavice << " " << int(p.povratni) << " " << int(p.dopolnilo));
    SetUp();
    okvirji[0] = Okvir({{1, 1, NEOBV}}, p.zastavice);
    k.Povratni = p.povratni;
    k.Dopolnilo1 = p.dopolnilo;
    k.Zahteva1 = p.dopolnilo;
    ROkvirStavka r(&a, &o);
    // Runs just the preparation step, so neither the text nor the slot search plays a part in the
    // result.
    EXPECT_EQ(r.PreveriPredKopijo(), p.sprejet);
    EXPECT_EQ(k.Povratni, p.po);
  }
}

TEST_F(OkvirStavka, SlovenianSubjectSlotTakesTheObjectSlot) {
  // With M 1 the object slot of role 2 becomes the kind 1 slot at index 0, keeping its word id and
  // label id. The old subject slot goes, so four slots shrink to three, and the rest follow in
  // order.
  okvirji[0] = Okvir({{1, 1}, {3, 9, NEOBV}, {2, 5, NEOBV, 0x55, 7}, {5, 21, NEOBV}});
  o.M = 1;
  Besedilo("");
  ASSERT_TRUE(Preveri());
  EXPECT_EQ(o.R6, '1');
  ASSERT_EQ(delovni.steviloMest, 3);
  EXPECT_EQ(delovni.vrste[0], 1);
  EXPECT_EQ(delovni.vloge[0], 2);
  EXPECT_EQ(delovni.idBesede[0], 0x55);
  EXPECT_EQ(delovni.idOznake[0], 7);
  EXPECT_EQ(delovni.vrste[1], 9);
  EXPECT_EQ(delovni.vrste[2], 19);  // a kind 21 becomes 19 as it moves
  EXPECT_EQ(k.Okvir1, &okvirji[0]);  // put back after the check
  // Without an object slot to take over the candidate is refused.
  SetUp();
  okvirji[0] = Okvir({{1, 1}, {3, 9, NEOBV}});
  o.M = 1;
  // The text is still empty from the first half, because SetUp leaves W alone. The refusal
  // therefore comes from the frame and not from a member.
  EXPECT_FALSE(Preveri());
}

TEST_F(OkvirStavka, EnglishFrameOfTenSlotsStaysWithinTen) {
  a.kodaJezika = 2;
  std::vector<Mesto> mesta = {{2, 8, NEOBV, 0x10}};
  // Roles run from 1 to 8 and then wrap, since 9 % 9 is 0. The last slot's role of 0 lets the
  // checks below recognise it at index 9.
  for (int32_t i = 1; i < 10; ++i) mesta.push_back({static_cast<int32_t>(i % 9), 11, NEOBV});
  okvirji[0] = Okvir(mesta);
  o.M = 1;
  Besedilo("");
  ASSERT_TRUE(Preveri());
  // The frame has no kind 1 slot, so the object slot is converted in place with its role and id.
  // An extra slot would make eleven and run past the record.
  ASSERT_EQ(delovni.steviloMest, 10);
  EXPECT_EQ(delovni.vrste[0], 1);
  EXPECT_EQ(delovni.vloge[0], 2);
  EXPECT_EQ(delovni.idBesede[0], 0x10);
  EXPECT_EQ(delovni.vrste[9], 11);
  EXPECT_EQ(delovni.vloge[9], 0);
}

TEST_F(OkvirStavka, SlotCountsOutsideTheRecordAreClamped) {
  for (int32_t n : {50, -3}) {
    SCOPED_TRACE(n);
    SetUp();
    std::vector<Mesto> mesta;
    // Role 12 is deliberately too large for a single digit, and all ten slots carry it so that
    // whichever is taken gives the same mark.
    for (int32_t i = 0; i < 10; ++i) mesta.push_back({12, 11, NEOBV});
    okvirji[0] = Okvir(mesta);
    // Overrides the count that Okvir derived. 50 must be read as no more than the ten slots
    // present, and -3 as none, in which case the member is passed over and keeps its '-'.
    okvirji[0].steviloMest = n;
    Besedilo("(-VPRdj:[2])");
    EXPECT_TRUE(Preveri());
    // A role above 9 is written as the last digit.
    EXPECT_EQ(W[1], n > 0 ? '9' : '-');
  }
}

}  // namespace
