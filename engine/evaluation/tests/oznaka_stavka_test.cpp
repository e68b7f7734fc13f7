// Clause-label and structure scores and the subject-pronoun agreement: one
// row per rule, each a small analysis with the score it must get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/evaluation/tests/okolje_rezultatov.h"

namespace {

using testna::B;
using testna::L;
using testna::Okolje;
using testna::Oznaka;

// A sentence of the default words that ends with `konec`.
std::vector<testna::Zeton> StavekS(const std::string& konec) {
  // Keeps the seven-word shape of the default sentence, so positions 0 to 5 stay the same from row
  // to row and only position 6, the closing mark that several rules look at, differs.
  return {B("Ana"), B("je"), B("rekla"), L(","), B("da"), B("pride"), L(konec)};
}

// One row of the label tests. Rows are filled by position and may stop early, so a row that sets
// the flag must also spell out the language and the last word before it.
struct T_OZNAKA {
  const char* ime;
  // The label text as Oznaka builds it: letter i of the attribute string lands at position 5 + i,
  // so "x---v" puts the v at 9 and "-------t" puts the t at 12.
  std::string niz;
  // Needs 64 bits: the row with LOCzo first expects 10000000 - 10000000000, which is below the
  // range of a 32-bit integer.
  int64_t ocena;
  int32_t jezik = KODA_SL;
  const char* konec = ".";  // the sentence's last word
  // With 1 the letters and the 10000000 of a "-" marker drop out, while the nodes after the ':'
  // are still scored.
  int32_t zastavica = 0;    // the label flag
};

// Checks what the label letters contribute. A "-STA" label starts at 10000000 and the expected
// values are written as sums, one term per effect, so a failing row shows which term moved. Some
// terms come from the child nodes and recur in TheNodeWalk: in "9: bp with LOCyv" the -400000
// belongs to the LOCy node, which leaves -1000000 for the letters, 8600000 in total.
TEST(OceniOznakoStavka, LabelRules) {
  // Many rows form contrasts in which one thing changes. With "x---v" a full stop gives 0, an
  // exclamation mark 20000000 and English 3500000; "d--b" gives 0 in Slovenian and 10000000 in
  // German. Keep such neighbours together when a rule changes, since one alone does not show what
  // triggers it.
  const T_OZNAKA primeri[] = {
      {"a plain label", Oznaka("-STA", "x"), 10000000},
      {"other marker", Oznaka("+STA", "x"), 0},
      {"1: dy", Oznaka("-STA", "dy"), 10000000 - 1010000000},
      {"1: dq", Oznaka("-STA", "dq"), 10000000 - 1010000000},
      {"2: LOC zo first", Oznaka("-STA", "d", "(-LOCzo:[1])"), 10000000 - 10000000000},
      {"2: LOC zx first", Oznaka("-STA", "d", "(-LOCzx:[1])"), 10000000},
      {"3, 7: r without PRZ", Oznaka("-STA", "r"), 10000000 - 100000000 + 1},
      {"3, 7: r with PRZ", Oznaka("-STA", "r", "(-PRZ:[1])"), 10000000 - 1000 + 1},
      {"4: v after a full stop", Oznaka("-STA", "x---v"), 0},
      {"4: v after an exclamation", Oznaka("-STA", "x---v"), 20000000, KODA_SL, "!"},
      {"4: v in English", Oznaka("-STA", "x---v"), 10000000 - 6500000, KODA_EN},
      {"4: v with d", Oznaka("-STA", "d---v"), -1000000000},
      {"4: v with o at 7", Oznaka("-STA", "x-o-v"), -1000000000},
      {"5: unmarked statement at the start", Oznaka("-STA", "v-n"), 0},
      {"5: a question", Oznaka("-STA", "v-n"), 20000000, KODA_SL, "?"},
      {"5: a question with VPRs", Oznaka("-STA", "v-n", "(-VPRs:[1])"), 30000000, KODA_SL, "?"},
      {"5: a question with VPRp", Oznaka("-STA", "x-n", "(-VPRp:[1])"), 20100000, KODA_SL, "?"},
      {"5: a question with OSB first", Oznaka("-STA", "v-n", "(-OSB:[1])"), 30000000, KODA_SL, "?"},
      {"8: bppstt", Oznaka("-STA", "---bppstt"), 10000000 - 10},
      {"9: bp with LOCyv", Oznaka("-STA", "---bp", "(-XYZ:[1]),(*LOCyv)"),
       10000000 - 1000000 - 400000},
      {"10: bppdtt with PDOn ODVd", Oznaka("-STA", "---bppdtt", "(-PDOn:(-ODVd:[1]))"), 10000000 - 10000000},
      {"11: t at 12 with PVD GSE", Oznaka("-STA", "-------t", "(*PVD:(-GSE))"), 10000000 - 500000 + 510000},
      {"12: n at 20", Oznaka("-STA", "---------------n"), 10000000 - 100000},
      {"13: l", Oznaka("-STA", "l"), 10000000 - 25000000},
      {"16: b with OSB first and LOCyv", Oznaka("-STA", "---b", "(-OSB:[1]),(*LOCyv:[2])"),
       10000000 - 2000000000 - 400000 + 10000000},
      {"17: d with b", Oznaka("-STA", "d--b"), 0},
      {"17: dn with b", Oznaka("-STA", "dn-b"), 10000000},
      {"17: not in German", Oznaka("-STA", "d--b"), 10000000, KODA_DE},
      {"= marker in English", Oznaka("=STA", "x---v"), -1100000 - 6500000, KODA_EN},
      {"= marker, t at 12", Oznaka("=STA", "-------t"), -600000},
      {"= marker with PVD GSE", Oznaka("=STA", "x", "(*PVD:(-GSE))"), -800000 + 510000},
      {"flag: = marker, no label rule", Oznaka("=STA", "dy"), -1000, KODA_SL, ".", 1},
      {"flag: - marker, no label rule", Oznaka("-STA", "dy"), 0, KODA_SL, ".", 1},
      {"flag: the walk still runs", Oznaka("=STA", "dy", "(0PVD:[1])"), -1000 + 10000000, KODA_SL, ".", 1},
      {"English predicative complement", Oznaka("-STA", "---------p", "(-PDOp:(-PRF:(-PRS:{x;16}[1])))"),
       10000000 + 100000 + 300000, KODA_EN},
      {"English predicative complement, not p", Oznaka("-STA", "x", "(-PDOp:(-PRF:(-PRS:{x;16}[1])))"),
       10000000 - 10000000 + 300000, KODA_EN},
  };
  // A new fixture for each row keeps lexicon settings and analyser state from leaking into the
  // next one.
  for (const T_OZNAKA& p : primeri) {
    Okolje ok(p.jezik, StavekS(p.konec));
    // Puts the id 0x16 in slot 22 of the lexicon, matching the 16 listed after the ';' in the
    // "{x;16}" of the two English predicative complement rows.
    ok.z.posebniIdji[22] = 0x16;
    // The evaluator takes a writable buffer and may change letters in it, so it gets a copy, and
    // the message below still prints the label as the row gave it.
    std::string niz = p.niz;
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, p.zastavica), p.ocena) << p.ime << ": " << p.niz;
  }
}

// The label "v-n" stays the same throughout and only its surroundings change. The three possible
// results are 10000000 untouched, 20000000 when the clause does not count as an unmarked
// statement, and 0 when it does.
TEST(OceniOznakoStavka, UnmarkedStatementsDependOnTheOptionAndTheClause) {
  {  // with the option word set only a full stop or "!" marks a statement
    Okolje ok(KODA_SL, StavekS(","));
    // The sentence ends with a comma, which is neither of the two marks that count while the
    // option is set, so the label gains 10000000 instead of losing it.
    ok.z.nastavitve_.moznostAnalize = 1;
    std::string niz = Oznaka("-STA", "v-n");
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 20000000);
    // With the option off the same comma no longer rescues the clause, and it scores 0 just as the
    // full stop does in LabelRules.
    ok.z.nastavitve_.moznostAnalize = 0;
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 0);
  }
  {  // a statement that does not start the sentence gets no penalty
    Okolje ok;
    // Moves the clause start to word 1 while the sentence still starts at word 0. The default full
    // stop would otherwise bring the score down to 0.
    ok.a.stavki[0].Zacetek = 1;
    std::string niz = Oznaka("-STA", "v-n");
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 10000000);
  }
  {  // a sentence closing a quotation ends one word earlier
    // Four words, so the clause covers positions 0 to 3, with the question mark at 2 and the
    // closing quotation mark at 3.
    Okolje ok(KODA_SL, {B("Ana"), B("pride"), L("?"), L("\"")});
    // With this flag the mark that decides is the "?" at position 2, which gives the score of a
    // question.
    ok.a.zastaviceStavka = ODSTAVEK_ZAPRE_NAREKOVAJ;
    std::string niz = Oznaka("-STA", "v-n");
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 20000000);
    // Without the flag the quotation mark at position 3 is itself the end of the sentence, so the
    // clause counts as an unmarked statement.
    ok.a.zastaviceStavka = 0;
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 0);
  }
}

// Checks "-STC" labels, where the place of the clause in the sentence matters as well. In the
// table the clause is the last one and earns 13000000 on top of 10000000; the blocks after it
// replace that 13000000 with other values. Worked row: OSB with IGP gives 23000000 - 250000 -
// 2000000 = 20750000, the last term being the IGP node's own, as in TheNodeWalk.
TEST(OceniOznakoStavka, ComplementRules) {
  const T_OZNAKA primeri[] = {
      {"last clause", Oznaka("-STC", "d"), 10000000 + 13000000},
      {"VPR with a question mark", Oznaka("-STC", "d", "(-VPR:[1])"), 10000000 + 10000000 + 13000000, KODA_SL,
       "?"},
      {"VPR with a full stop", Oznaka("-STC", "d", "(-VPR:[1])"), 10000000 - 10000 + 13000000},
      {"MED", Oznaka("-STC", "---MED"), 10000000 + 13000000 + 10000000},
      {"MED after an exclamation", Oznaka("-STC", "---MED"), 10000000 + 13000000 + 30000000, KODA_SL, "!"},
      {"LOC with MED", Oznaka("-STC", "---LOC", "(-MED:[1])"), 10000000 + 13000000 + 10000000},
      {"LOC without MED", Oznaka("-STC", "---LOC"), 10000000 + 13000000},
      {"OSB with PLO", Oznaka("-STC", "---OSB", "(-PLO:[1])"), 10000000 + 13000000 - 50000},
      {"OSB with IGP", Oznaka("-STC", "---OSB", "(-IGP:[1])"), 10000000 + 13000000 - 250000 - 2000000},
      {"ZVA with PLO", Oznaka("-STC", "---ZVA", "(-PLO:[1])"), 10000000 + 13000000 - 100000000},
  };
  for (const T_OZNAKA& p : primeri) {
    Okolje ok(p.jezik, StavekS(p.konec));
    std::string niz = p.niz;
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, p.zastavica), p.ocena) << p.ime << ": " << p.niz;
  }
  {  // a sentence of one word
    // A clause of a single word gets 20000000 where a longer last clause gets 13000000.
    Okolje ok(KODA_SL, {B("Ana")});
    std::string niz = Oznaka("-STC", "d");
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 10000000 + 20000000);
  }
  {  // a word with a per-word value, or a clause that is not the last
    Okolje ok;
    // Position 6 is the last word of the default sentence. A non-zero value there turns the
    // 13000000 for the last clause into 100000.
    ok.vhod->rezervaBesede[6] = 1;
    std::string niz = Oznaka("-STC", "d");
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 10000000 + 100000);
  }
  {
    Okolje ok(KODA_SL, {B("Ana"), B("je"), B("rekla"), L(","), B("kaj"), B("dela"), L("?")});
    // The fixture made one clause of the seven words. Here they are split into [0, 4), ending with
    // the comma at 3, and [4, 7), ending with the question mark at 6.
    ok.a.stavki[0] = T_STAVEK_POVEDI{0, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    ok.a.stavki[1] = T_STAVEK_POVEDI{4, 7, 0, 0, 0, 0, 0, 0, 0, 0};
    // The count decides which clause is the last one, so it has to grow along with the table.
    ok.a.steviloStavkov = 2;
    // Both calls use this same text, so only the clause number can explain the difference between
    // 10110000 and 33000000.
    std::string niz = Oznaka("-STC", "d", "(-VPR:[1])");
    // Not the last, ends with ",", the next clause asks: +10000; "," +100000.
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, 0), 10000000 + 10000 + 100000);
    // The second clause is the last and ends with "?".
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 1, 0), 10000000 + 10000000 + 13000000);
  }
}

// Checks what the nodes after the ':' contribute. Most labels have no letters, which leaves the
// plain 10000000 as a base. Where a run of indexes is rewarded, each index brings 110000, and
// 400000 more in Slovenian: [1,2,3] under 0PVD gives 330000 + 1200000, and in German only the
// 330000. The 30000000 in that row is 10000000 per index.
TEST(OceniOznakoStavka, TheNodeWalk) {
  // The order of nodes matters as well as their presence: the same PR4 object costs 1 when no
  // subject comes before it and nothing after an OSB, and PVD with GSE earns 600000 instead of
  // 510000 when a DST follows.
  const T_OZNAKA primeri[] = {
      // Three indexes in the predicate zone, outside any SFR zone.
      {"predicate zone", Oznaka("-STA", "", "(0PVD:[1,2,3])"), 10000000 + 30000000 + 330000 + 1200000},
      {"predicate zone, German", Oznaka("-STA", "", "(0PVD:[1,2,3])"), 10000000 + 30000000 + 330000, KODA_DE},
      {"inside an SFR zone", Oznaka("-STA", "", "(0SFR:[1,2,3])"), 10000000 + 30000000},
      // The first argument: n counts its words; +50000 x n when it closes.
      {"argument zone", Oznaka("-STA", "", "(1OSB:[1,2])"), 10000000 + 20000 + 220000 + 800000 + 150000},
      {"a second role-1 node", Oznaka("-STA", "", "(1OSB),(1PR4)"), 10000000 + 100000},
      {"DST", Oznaka("-STA", "", "(1DST)"), 10000000 - 100000},
      {"POD", Oznaka("-STA", "", "(2POD:)"), 10000000 + 300000},
      {"GOV in German", Oznaka("-STA", "", "(2GOV:)"), 10000000 + 20000000, KODA_DE},
      {"XLE zone of two", Oznaka("-STA", "", "(1XLE:[1,2])"), 10000000 + 1200000 + 15000000 + 220000 + 800000},
      {"XLE zone of four", Oznaka("-STA", "", "(1XLE:[1,2,3,4])"),
       10000000 + 2400000 + 800000000 + 440000 + 1600000},
      {"a + node is a + zone, not an XLE zone", Oznaka("-STA", "", "(+XLE:[1,2])"), 10000000 + 200 + 220000 + 800000},
      {"XLE b in Slovenian is no zone", Oznaka("-STA", "", "(-XLEb:[1])"), 10000000},
      {"ORI is passed over", Oznaka("-STA", "", "(0ORI:[1,2,3])"), 10000000},
      {"STS", Oznaka("-STA", "", "(-STS:)"), 10000000 - 20000000},
      {"PR4;", Oznaka("-STA", "", "(-PR4;)"), 10000000 - 10000000},
      {"PR3", Oznaka("-STA", "", "(-PR3:)"), 10000000 - 1},
      {"object before the subject", Oznaka("-STA", "", "(-PR4:(-SFR:(-DSF:(-JED:(-SAZ)))))"), 10000000 - 1},
      {"object after the subject", Oznaka("-STA", "", "(-OSB),(-PR4:(-SFR:(-DSF:(-JED:(-SAZ)))))"), 10000000},
      {"predicate after the subject", Oznaka("-STA", "", "(-OSB),(0PVD:)"), 10000000 + 200000},
      {"LOCy", Oznaka("-STA", "", "(*LOCy)"), 10000000 - 400000},
      {"PVD GSE without DST", Oznaka("-STA", "", "(*PVD:(-GSE))"), 10000000 + 510000},
      {"PVD GSE before a DST", Oznaka("-STA", "", "(*PVD:(-GSE)),(1DST)"), 10000000 + 600000 - 100000},
      {"PVD GPT", Oznaka("-STA", "", "(*PVD:(-GPT:))"), 10000000 + 350000},
      {"PDL", Oznaka("-STA", "", "(*PDL)"), 10000000 + 500000},
      {"SVP in German", Oznaka("-STA", "", "(+SVP)"), 10000000 + 2000000, KODA_DE},
      {"PDO with PZV, PRE and SAMd", Oznaka("-STA", "", "(-PDOn:(-PZV:(-PRE:(-JED:(-SAMd)))))"),
       10000000 - 10000000},
      {"PDOc SFR", Oznaka("-STA", "", "(-PDOc:(-SFR:))"), 10000000 + 1100000},
      {"PDOc PRF", Oznaka("-STA", "", "(-PDOc:(-PRF:[1,2,3]))"), 10000000 + 300000 + 1400000 + 330000 + 1200000},
      {"PDOa", Oznaka("-STA", "", "(-PDOa:),(-PDOa:)"), 10000000 + 400100},
      {"PDOa role", Oznaka("-STA", "", "(2PDOa:)"), 10000000 + 500000},
      {"PDOw", Oznaka("-STA", "", "(-PDOw:)"), 10000000 + 300000},
      {"PDO-", Oznaka("-STA", "", "(-PDO-:)"), 10000000 - 30000},
      {"CLE", Oznaka("-STA", "", "(-CLE:)"), 10000000 + 50000},
      {"NOZ d", Oznaka("-STA", "", "(-NOZxd)"), 10000000 - 1500000},
      {"VEZnp", Oznaka("-STA", "", "(-VEZnp)"), 10000000 + 9000000},
      {"OSZ and NOZ of two kinds", Oznaka("-STA", "", "(-NOZpeev:[1]),(-OSZpeed:[2])"), 10000000 - 500000 - 1},
      {"OSZ and NOZ of one kind", Oznaka("-STA", "", "(-NOZpeed:[1]),(-OSZpeed:[2])"), 10000000 - 500000},
      {"NOZ p in a g clause", Oznaka("-STA", "x---g", "(-NOZpeep)"), 10000000 - 500000 + 1000},
      {"NOZ d in a vg clause", Oznaka("-STA", "v---g", "(-NOZpeed)"), 10000000 - 500000 + 1000},
      {"NOZ d in a g clause", Oznaka("-STA", "x---g", "(-NOZpeed)"), 10000000 - 500000},
      {"IGP in a complement clause", Oznaka("-STC", "x", "(-IGP)"), 10000000 + 13000000 - 2000000},
  };
  for (const T_OZNAKA& p : primeri) {
    Okolje ok(p.jezik, StavekS(p.konec));
    std::string niz = p.niz;
    EXPECT_EQ(ok.o->OceniOznakoStavka(niz.data(), 0, p.zastavica), p.ocena) << p.ime << ": " << p.niz;
  }
  // "-PDOw" is rewritten to "-PDOp".
  Okolje ok;
  std::string niz = Oznaka("-STA", "", "(-PDOw:)");
  // The score is ignored here because the PDOw row above already checks it; this call is made for
  // its effect on the buffer.
  ok.o->OceniOznakoStavka(niz.data(), 0, 0);
  // Comparing the whole string also proves that nothing but that one letter changed.
  EXPECT_EQ(niz, Oznaka("-STA", "", "(-PDOp:)"));
}

// Scores bare node text without a clause label, so there is no base amount and unrewarded text
// gives 0. A run of indexes counts from two upwards: [1,2,3] in Slovenian gives 495000 + 1200000 +
// 250000 = 1945000, in German only the 495000. A node in the middle breaks the run, so
// [1,2,(-DOL)3] scores like [1,2], 1130000.
TEST(OceniZgradbo, StructureRules) {
  const struct {
    // A constant string is enough here, because this function only reads its text, unlike the
    // label scorer.
    const char* niz;
    int32_t jezik;
    int64_t ocena;
  } primeri[] = {
      {"(-SAM:[1,2,3])", KODA_SL, 3 * 165000 + 3 * 400000 + 250000},
      {"(-SAM:[1,2,3])", KODA_DE, 3 * 165000},
      {"(-SAM:[1,2])", KODA_SL, 2 * 165000 + 2 * 400000},
      {"(-SAM:[1])", KODA_SL, 0},
      {"(-XYZ:(-SFR:[1,2,3]))", KODA_SL, 0},           // SFR inside a node
      {"(-SFR:[1,2])", KODA_SL, 2 * 165000 + 2 * 400000},  // SFR at the top
      {"(-ORI:[1,2]),(-SAM:[3,4])", KODA_DE, 2 * 165000},
      {"(-STS:)", KODA_SL, -20000000},
      {"(-CLE:)", KODA_SL, 50000},
      {"(-PRK)", KODA_SL, 100000},
      {"(-CLNi)", KODA_SL, 105000},
      {"(-CLNx)", KODA_FR, 105000},
      {"(-CLNx)", KODA_SL, 0},
      {"(-OSZpedx;)", KODA_SL, -300000},
      {"(-OSZpedt;)", KODA_SL, 0},
      {"(-SAMd:)", KODA_SL, -500000},
      {"(-SAZd:)", KODA_SL, -500000},
      {"(-PZAk)", KODA_SL, 300000},
      {"(-PZAk)", KODA_EN, 100000},
      {"(-PZAc)", KODA_SL, 50000},
      {"(-IMP)", KODA_DE, 2500000},
      {"(-IMP)", KODA_SL, 10000},
      {"(-VEZnp)", KODA_SL, 9000000},
      {"(-DPF:(-VPR))", KODA_SL, 100000},
      {"(-SVPo:(-SFR:(-DSF:(-JED:(-OSZpeet;)))))", KODA_SL, 50 - 1},
      {"(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ-eet)))))", KODA_SL, 10},
      {"(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ=eet)))))", KODA_SL, 20},
      {"(-SVPo:(-SFR:(-DSF:(-JED:(-OSZnest)))))", KODA_SL, -10},
      {"(-SAM:[1,2,(-DOL)3])", KODA_SL, 2 * 165000 + 2 * 400000},
  };
  for (const auto& p : primeri) {
    Okolje ok(p.jezik);
    // The language is part of the message because some texts appear twice with different languages
    // and scores.
    EXPECT_EQ(ok.o->OceniZgradbo(p.niz), p.ocena) << p.niz << " " << p.jezik;
  }
}

// One row of the agreement test: the predicate's letters and a text go in; a changed text, a
// result and a score come out.
struct T_UJEMANJE {
  const char* ime;
  int32_t jezik;
  // A plain pointer rather than a std::string, because "\0et" starts with a zero for "no gender"
  // and a std::string built from it would be empty. The test reads three characters, so shorter
  // literals need explicit zeros.
  const char* crke;  // the predicate's gender, number, person (0 for none)
  std::string niz;
  std::string po;    // the analysis afterwards ("" unchanged)
  // 0 when the analysis may stand, -1 when a pronoun contradicts the predicate; the rows with -1
  // expect both text and score unchanged.
  int32_t izid;
  int64_t ocena;
};

// Compares pronoun nodes with the predicate and rewrites them in place. The letters stand in
// different orders: the predicate has gender, number, person, the node number, gender, person, so
// "zet" fills "p---" as "pezt". The polite "zmv" becomes "pezv", with the number changed to e. In
// the German and English rows an open '-' turns into '=' on agreement and 'n' on disagreement.
TEST(PreveriUjemanjeOsebka, PronounNodesAgainstThePredicate) {
  // Wraps the nodes in a statement label with g at position 5; the question test further down has
  // its g at position 9 instead.
  auto S = [](const std::string& otroci) { return Oznaka("-STA", "g", otroci); };
  // One row skips the wrapper on purpose: "(-OSZnezt" ends right after the person letter, so there
  // is no character left to turn into ';' and the text must stay as it is.
  const T_UJEMANJE primeri[] = {
      {"sl p: letters copied", KODA_SL, "zet", S("(-OSZp---:[1])"), S("(-OSZpezt:[1])"), 0, 0},
      {"sl p: polite person", KODA_SL, "zmv", S("(-OSZp---:[1])"), S("(-OSZpezv:[1])"), 0, 0},
      {"sl p: no letters", KODA_SL, "\0\0\0", S("(-OSZp---:[1])"), "", 0, 0},
      {"sl n: becomes the elided subject", KODA_SL, "zet", S("(-OSZnezt-:[1])"), S("(-OSZnezt;:[1])"), 0, 0},
      {"sl n: first person plural", KODA_SL, "mmp", S("(-OSZnm-p-:[1])"), S("(-OSZnm-p;:[1])"), 0, -200000},
      {"sl n: second person singular", KODA_SL, "med", S("(-OSZnemd-:[1])"), S("(-OSZnemd;:[1])"), 0, -10},
      {"sl n: disagrees", KODA_SL, "zmt", S("(-OSZnezt-:[1])"), "", 0, 0},
      {"sl n: inside the subject", KODA_SL, "zet", S("(1OSB:(-SFR:(-DSF:(-JED:(-OSZnezt-:[1])))))"), "", 0, 0},
      {"sl n: inside PLO", KODA_SL, "zet", S("(-PLO:(-OSZnezt-:[1]))"), "", 0, 0},
      {"sl n: a blocked subject", KODA_SL, "zet",
       S("(1OSB:(-SFR:(-DSF:(-JED:(-SAZk:[3]))))),(-OSZnezt-:[1])"), "", 0, 0},
      {"sl n: at the end of the text", KODA_SL, "zet", "(-OSZnezt", "", 0, 0},
      {"de p: contradicts", KODA_DE, "-e-", S("(-OSZpmm3:[1])"), "", -1, 0},
      {"de p: no letter to contradict", KODA_DE, "\0\0\0", S("(-OSZpmm3:[1])"), "", 0, 0},
      {"de n: elided subject", KODA_DE, "zet", S("(-OSZnezt-:[1])"), S("(-OSZnezt;:[1])"), 0, -10000},
      {"de -: first person", KODA_DE, "zep", S("(-OSZ-ezp-:[1])"), S("(-OSZpezp-:[1])"), 0, 0},
      {"de -: agreeing third person", KODA_DE, "zet", S("(-OSZ-ezt-:[1])"), S("(-OSZ=ezt-:[1])"), 0, 0},
      {"de -: disagrees", KODA_DE, "zmt", S("(-OSZ-ezt-:[1])"), S("(-OSZnezt-:[1])"), 0, 0},
      {"de -: inside POD", KODA_DE, "zet", S("(2POD:(-OSZ-ezt-:[1]))"), S("(2POD:(-OSZnezt-:[1]))"), 0, 0},
      {"en -: plural, no gender", KODA_EN, "\0et", S("(-OSZ-emt-:[1])"), S("(-OSZ=emt-:[1])"), 0, -1000},
      {"en -: disagrees with d", KODA_EN, "\0et", S("(-OSZ-dmt-:[1])"), S("(-OSZndmt-:[1])"), 0, -1000},
      {"en -: like the subject's pronoun", KODA_EN, "\0et",
       S("(1OSB:(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ-e-t)))))),(-OSZ-e-t-:[1])"),
       S("(1OSB:(-SVPo:(-SFR:(-DSF:(-JED:(-OSZne-t)))))),(-OSZ-e-t-:[1])"), 0, 0},
      {"fr p: contradicts", KODA_FR, "zet", S("(-OSZpdmt-:[1])"), "", -1, 0},
      {"fr p: agrees", KODA_FR, "zet", S("(-OSZpe-t-:[1])"), "", 0, 0},
      {"other language", KODA_HR, "zet", S("(-OSZpdmt-:[1])"), "", 0, 0},
  };
  for (const T_UJEMANJE& p : primeri) {
    Okolje ok(p.jezik);
    // Gives lexicon entry 3 the value 0x20. Among the rows, only the one with the blocked subject
    // uses the index 3.
    ok.z.DodajOpis(3, 0x20);
    T_STANJE_ANALIZE k = {};
    k.Opis1[0] = p.crke[0];
    k.Opis1[1] = p.crke[1];
    // The person goes into slot 3, not 2; slot 2 stays zero from the initialiser.
    k.Opis1[3] = p.crke[2];
    std::string niz = p.niz;
    int64_t ocena = 0;
    // Both text arguments point into the same buffer, so the function reads the very text it
    // rewrites. Replacements keep the length, which is why the string can still be compared as a
    // whole afterwards.
    EXPECT_EQ(ok.o->PreveriUjemanjeOsebka(niz.data(), &k, niz.c_str(), &ocena), p.izid) << p.ime;
    // An empty expectation means unchanged, so the result is compared with the row's own text,
    // which the call never touched.
    EXPECT_EQ(niz, p.po.empty() ? p.niz : p.po) << p.ime;
    EXPECT_EQ(ocena, p.ocena) << p.ime;
  }
}

// The pronoun "nezt" agrees with the predicate "zet" and would normally get its ';' as the elided
// subject. Here the g at position 9 and the noun node NOZ inside the subject keep it as it was.
TEST(PreveriUjemanjeOsebka, ANounSubjectInAQuestionKeepsThePronoun) {
  Okolje ok;
  T_STANJE_ANALIZE k = {};
  k.Opis1[0] = 'z';
  k.Opis1[1] = 'e';
  k.Opis1[3] = 't';
  std::string niz = Oznaka("-STA", "----g", "(1OSB:(-SFR:(-DSF:(-JED:(-NOZ:[2]))))),(-OSZnezt-:[1])");
  const std::string prej = niz;
  // The score pointer is null in this call, so only the result and the text are checked.
  EXPECT_EQ(ok.o->PreveriUjemanjeOsebka(niz.data(), &k, niz.c_str(), nullptr), 0);
  EXPECT_EQ(niz, prej);
  // Without a candidate nothing agrees and nothing breaks.
  EXPECT_EQ(ok.o->PreveriUjemanjeOsebka(niz.data(), nullptr, nullptr, nullptr), 0);
}

}  // namespace
