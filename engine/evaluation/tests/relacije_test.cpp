// Relation scoring, the summary record, the sense choice, the write-back of
// the choices and the expansion of references, over a lexicon with
// descriptions, relations, description lists and special ids.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/evaluation/tests/okolje_ocenjevalnika.h"
#include "engine/parser/povzetek_ocene.h"

namespace {

using Relacije = testna::OkoljeOcenjevalnika;

// The text stops with the outermost bracket still open, so a test appends an argument and that
// closing bracket. The head carries id a, which makes it the target of the relations stored for
// the argument's ids.
constexpr char kStavek[] = "(-STAg-npppsvt-------:(0PVD:{1;a}[0]),";

// The scored pairs and the semantic scores: "a>b@R=s ... | id=s ...".
std::string Ocene(const PrAnalizaOcenjevalnik& o) {
  // Ids print in hexadecimal and relation codes in decimal, so id 10 reads "a" and code 96 reads
  // "96". The bar is written even when both lists are empty. A case without pair scores therefore
  // begins with " |", and one without sense scores ends with it.
  std::string s;
  char b[96];
  for (int32_t i = 0; i < o.steviloOcenParov; ++i) {
    const T_OCENA_PARA& e = o.oceneParov[i];
    snprintf(b, sizeof b, "%s%x>%x@%d=%lld", i ? " " : "", e.Prvi, e.Drugi, e.Relacija, static_cast<long long>(e.Ocena));
    s += b;
  }
  s += " |";
  for (int32_t i = 0; i < o.steviloPomenskihOcen; ++i) {
    snprintf(b, sizeof b, " %x=%lld", o.pomenskeOcene[i].Id, static_cast<long long>(o.pomenskeOcene[i].Ocena));
    s += b;
  }
  return s;
}

// A score is keyed by both ids and the relation, and the last argument tells which pair of the
// graph it came from. Repeating a key from the same graph pair adds up, 10 + 5 = 15, while the 7
// offered from graph pair 3 is dropped. Relation 40 makes a new key, so its score is kept although
// it also comes from graph pair 3.
TEST_F(Relacije, DodajOcenoParaAddsOnlyForTheSamePairAndGrows) {
  EXPECT_EQ(o->DodajOcenoPara(1, 2, 32, 10, 0), 0);
  EXPECT_EQ(o->DodajOcenoPara(1, 2, 32, 5, 0), 0);  // the same pair: added
  EXPECT_EQ(o->DodajOcenoPara(1, 2, 32, 7, 3), 0);  // another pair of the graph: left
  EXPECT_EQ(o->DodajOcenoPara(1, 2, 40, 1, 3), 0);
  EXPECT_EQ(Ocene(*o), "1>2@32=15 1>2@40=1 |");
  // These 120 keys differ from each other and from the two already stored, so the count must reach
  // 122 and the array has to grow to hold them.
  for (uint32_t i = 0; i < 120; ++i) ASSERT_EQ(o->DodajOcenoPara(i, 1000, 32, 1, 0), 0);
  EXPECT_EQ(o->steviloOcenParov, 122);
  EXPECT_GE(o->kapacitetaOcenParov, 122);
}

// The preparation fills both the lexicon and the evaluator, and the expected text is compared with
// what Ocene prints.
struct T_PRIMER {
  const char* ime;
  std::function<void(testna::Zbirka&, PrAnalizaOcenjevalnik&)> priprava;
  std::string ocene;
};

// One head {a} and one argument {b} of role 1 (pair 0>1, code 96, part 0),
// or, with `relacija`, a plain pair of that code.
TEST_F(Relacije, PairAndValencyScores) {
  // Static storage lets the lambda below use these texts without capturing them. Each is a list of
  // hexadecimal ids ended by a closing brace.
  static const char kA[] = "a}", kB[] = "b}", kBC[] = "b,c}";
  // The head must be added first, because the pair refers to the constituents by their positions 0
  // and 1. The last argument counts parts from one: 1 goes with the first index 0 of valencniZnaki
  // and 2 with index 1, while the plain pairs pass 0.
  auto Par = [](PrAnalizaOcenjevalnik& o, const char* b, uint8_t relacija = 96, uint8_t del = 1) {
    o.jedroPovedka[0] = o.DodajClen(kA, 0, nullptr, nullptr, 0, nullptr);
    o.DodajClen(b, 0, nullptr, nullptr, 0, nullptr);
    o.DodajPar(0, 1, relacija, del);
  };
  const std::vector<T_PRIMER> primeri = {
      {"the relation twice in a row: 10000000 x 5 + 200000000",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // The relation is stored on the argument b and names the head a. One such record is worth
         // 10000000 in the cases further down, so a second one in a row brings far more than
         // double.
         z.DodajSorodnega(0xb, 96, 0xa);
         z.DodajSorodnega(0xb, 96, 0xa);
         Par(o, kB);
       },
       "a>b@96=250000000 |"},
      {"relation + 2 twice gives 1200000",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         z.DodajSorodnega(0xb, 98, 0xa);
         z.DodajSorodnega(0xb, 98, 0xa);
         Par(o, kB);
       },
       "a>b@96=1200000 |"},
      {"relation + 6 once gives -10000000",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // Code 102 is the pair's 96 plus 6. It counts against the pair by as much as one direct
         // relation counts for it.
         z.DodajSorodnega(0xb, 102, 0xa);
         Par(o, kB);
       },
       "a>b@96=-10000000 |"},
      {"the parent id of a is what b's relation names",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // Two relations with code 96 are stored, one to a and one to the id that a is linked to,
         // yet the result is worth one: 10000000, with no bonus for a repeat.
         z.DodajOpis(0xa, 0).povezan = 0x20;
         z.DodajSorodnega(0xb, 96, 0xa);
         z.DodajSorodnega(0xb, 96, 0x20);
         Par(o, kB);
       },
       "a>b@96=10000000 |"},
      {"two class letters c",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // The letters differ in case and still match. Relation 32 with part 0 has no role to
         // judge, so the 400 comes from the classes alone.
         z.DodajOpis(0xa, 0, 'c');
         z.DodajOpis(0xb, 0, 'C');
         Par(o, kB, 32, 0);
       },
       "a>b@32=400 |"},
      {"an attach constituent of class c to one that is not",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // Only a has a description here, so b has no class to set against c.
         z.DodajOpis(0xa, 0, 'c');
         Par(o, kB, 40, 0);
       },
       "a>b@40=-10100 |"},
      {"an id with the bits of a weak and of a rare sense",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // Both bits are set together, 4 + 8 = 12. The penalty belongs to the id and not to the
         // pair, so nothing is printed before the bar.
         z.DodajOpis(0xb, 4 | 8);
         Par(o, kB, 32, 0);
       },
       " | b=-101000"},
      {"the same among several ids of a constituent",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // The constituent now offers c as well, and the penalty on b rises from 101000 to
         // 1200000. The undescribed c gets no score.
         z.DodajOpis(0xb, 4 | 8);
         Par(o, kBC, 32, 0);
       },
       " | b=-1200000"},
      {"a person role filled by a non-person",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // Bit 32 marks b as a non-person. The role's sign sits at part 0, head 0, role 0, where
         // relation 96 with part 1 looks it up.
         z.DodajOpis(0xb, 32);
         Par(o, kB);
         o.valencniZnaki[0][0][0] = VALENCA_CLOVESKO;
       },
       "a>b@96=-600000 |"},
      {"the same when the role is filled by ids",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         z.DodajOpis(0xb, 32);
         Par(o, kB);
         o.valencniZnaki[0][0][0] = VALENCA_CLOVESKO;
         // This flag alone makes the penalty 500 times heavier: 600000 x 500 = 300000000.
         o.znakiVlog[0][0] = VLOGA_Z_IDJI;
       },
       "a>b@96=-300000000 |"},
      {"the same as the subject of the second part",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         z.DodajOpis(0xb, 32);
         Par(o, kB, 96, 2);
         // The sign is set under first index 1 to match part 2 of the pair. The same mismatch
         // costs 10000 here instead of 600000.
         o.valencniZnaki[1][0][0] = VALENCA_CLOVESKO;
       },
       "a>b@96=-10000 |"},
      {"a thing's role filled by a person, weakly",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         z.DodajOpis(0xb, 16);
         Par(o, kB);
         o.valencniZnaki[0][0][0] = VALENCA_STVARNO_3;
       },
       "a>b@96=-600 |"},
      {"an excluded role",
       [&](testna::Zbirka&, PrAnalizaOcenjevalnik& o) {
         // The lexicon holds nothing for either id, so the sign of the role is enough to exclude
         // the pair.
         Par(o, kB);
         o.valencniZnaki[0][0][0] = VALENCA_PREPOVEDANO;
       },
       "a>b@96=-2000000000 |"},
      {"a positive relation keeps the role penalty away",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // Were the penalty still applied, the sum would be 10000000 - 600000 = 9400000. The full
         // 10000000 shows that it is skipped.
         z.DodajOpis(0xb, 32);
         z.DodajSorodnega(0xb, 96, 0xa);
         Par(o, kB);
         o.valencniZnaki[0][0][0] = VALENCA_CLOVESKO;
       },
       "a>b@96=10000000 |"},
      {"a vocative is a person",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // No sign is set for the role. The relation code by itself demands a person, at the same
         // price as VALENCA_CLOVESKO.
         z.DodajOpis(0xb, 32);
         Par(o, kB, RELACIJA_ZVA);
       },
       "a>b@168=-600000 |"},
      {"a head sense that excludes a role filled without ids",
       [&](testna::Zbirka&, PrAnalizaOcenjevalnik& o) {
         // Only the head exists, so there is no pair to score and the penalty falls on the head's
         // own id. Its value does not fit in 32 bits, which is why scores are held and printed as
         // 64-bit numbers.
         o.jedroPovedka[0] = o.DodajClen(kA, 0, nullptr, nullptr, 0, nullptr);
         o.valencniZnaki[0][0][0] = VALENCA_PREPOVEDANO;
         o.znakiVlog[0][0] = VLOGA_ZAPOLNJENA;
       },
       " | a=-6000000000"},
      {"a person role filled by reported speech",
       [&](testna::Zbirka&, PrAnalizaOcenjevalnik& o) {
         o.jedroPovedka[0] = o.DodajClen(kA, 0, nullptr, nullptr, 0, nullptr);
         o.valencniZnaki[0][0][0] = VALENCA_CLOVESKO;
         o.znakiVlog[0][0] = VLOGA_ZAPOLNJENA;
         // With no constituent for the role, its content is judged from the text of the node that
         // fills it.
         o.vozliscaVlog[0][0] = "(1GOV:(-ZBR:()))";
       },
       " | a=-100000000"},
      {"a person role filled by a group of non-persons",
       [&](testna::Zbirka& z, PrAnalizaOcenjevalnik& o) {
         // The id is the 6 after the semicolon in {5;6}, so the description must be stored under 6
         // for the group to count as non-persons.
         z.DodajOpis(6, 32);
         o.jedroPovedka[0] = o.DodajClen(kA, 0, nullptr, nullptr, 0, nullptr);
         o.valencniZnaki[0][0][0] = VALENCA_CLOVESKO;
         o.znakiVlog[0][0] = VLOGA_ZAPOLNJENA;
         o.vozliscaVlog[0][0] = "(1PR4:(-SFR:(-DSF:(-JED:(-SAMe:{5;6}[1])))))";
       },
       " | a=-10000000"},
  };
  for (const T_PRIMER& p : primeri) {
    // The cases share one lexicon and one evaluator. Both are reset first, or relations left by an
    // earlier case would raise later scores and new constituents would not start at position 0.
    z.opisi.clear();
    Besedilo("", false);
    p.priprava(z, *o);
    ASSERT_EQ(o->OceniRelacije(0), 0);
    EXPECT_EQ(Ocene(*o), p.ocene) << p.ime;
  }
}

TEST_F(Relacije, ACoordinationChoosesTheIdMostMembersList) {
  static const char* const kIdji[] = {"1}", "2}", "3}", "4}"};
  const int32_t kljuci[] = {101, 102, 103, 104};
  // The key ties each id to its description list. Id 500 is in the lists of members 1 and 2, and
  // the other listed ids have one member each.
  for (int32_t i = 0; i < 4; ++i) z.DodajOpis(i + 1, 0).kljucSeznama = kljuci[i];
  z.seznami[101] = {500, 600};
  z.seznami[102] = {500};
  z.seznami[103] = {700};
  z.seznami[104] = {800};
  for (const int32_t clanov : {3, 4}) {
    Besedilo("", false);
    // The group is built by hand instead of from a text: clani holds the constituents' positions,
    // and the group covers the first SteviloClanov of them.
    for (int32_t i = 0; i < clanov; ++i) o->clani[i] = o->DodajClen(kIdji[i], 0, nullptr, nullptr, 0, nullptr);
    o->dolzinaClanov = clanov;
    o->steviloSkupin = 1;
    o->skupine[0] = T_SKUPINA_CLENOV{};
    o->skupine[0].SteviloClanov = clanov;
    o->OceniRelacije(0);
    const T_SKUPINA_CLENOV& s = o->skupine[0];
    // The group's score is 100 in both rounds, so it does not tell whether an id was chosen;
    // Izbrana does.
    EXPECT_EQ(s.Ocena, 100);
    if (clanov == 3) {
      // Two of three list 500: chosen, with each member's id whose list holds it.
      ASSERT_EQ(s.Izbrana, 1);
      EXPECT_EQ(s.IzbraniId[0], 1u);
      EXPECT_EQ(s.IzbraniId[1], 2u);
      // The third member lists only 700, so its slot stays 0 and the group supports none of its
      // ids.
      EXPECT_EQ(s.IzbraniId[2], 0u);
    } else {
      EXPECT_EQ(s.Izbrana, 0);  // two of four is not enough
    }
  }
}

TEST_F(Relacije, TheSummaryListsEachScoreValueOnce) {
  Besedilo("", false);
  o->DodajOceno(0x11, -500);
  o->DodajOceno(0x12, 400);
  // This 400 repeats the score of sense 0x12, so the five scores of the record come to four
  // distinct values, kept in the order senses, pairs, groups.
  o->DodajOcenoPara(0x11, 0x12, 96, 400, 0);
  o->DodajOcenoPara(0x12, 0x13, 32, 7, 1);
  o->clani[0] = 0;
  o->clani[1] = 1;
  o->dolzinaClanov = 2;
  o->steviloSkupin = 1;
  o->skupine[0] = T_SKUPINA_CLENOV{};
  o->skupine[0].SteviloClanov = 2;
  o->skupine[0].Ocena = 100;
  o->skupine[0].Izbrana = 1;
  o->skupine[0].IzbraniId[0] = 0x11;
  o->skupine[0].IzbraniId[1] = 0x12;
  ASSERT_EQ(o->ZapisiPovzetek(), 0);
  const uint8_t* r = o->povzetki[0];
  ASSERT_NE(r, nullptr);
  // The sum is 81 bytes: 7 fixed, 8 for each distinct value, 5 for each sense, 10 for each pair,
  // then 4 for the group and 4 for each of its members. A sense entry is too small for an 8-byte
  // score of its own, so it has to refer to the value table.
  ASSERT_EQ(o->dolzinaPovzetka, 7 + 8 * 4 + 5 * 2 + 10 * 2 + 4 + 4 * 2);
  EXPECT_EQ(povzetek::SteviloVrednosti(r), 4);
  EXPECT_EQ(povzetek::Vrednost(r, 0), -500);
  EXPECT_EQ(povzetek::Vrednost(r, 1), 400);
  EXPECT_EQ(povzetek::Vrednost(r, 2), 7);
  EXPECT_EQ(povzetek::Vrednost(r, 3), 100);
  const povzetek::RPogled pz(r, o->dolzinaPovzetka);
  ASSERT_EQ(pz.Pomenov(), 2);
  EXPECT_EQ(pz.PomenId(1), 0x12u);
  EXPECT_EQ(pz.PomenOcena(1), 400);
  ASSERT_EQ(pz.Parov(), 2);
  EXPECT_EQ(pz.ParPrvi(1), 0x12u);
  EXPECT_EQ(pz.ParDrugi(1), 0x13u);
  EXPECT_EQ(pz.ParOcena(1), 7);
  EXPECT_EQ(pz.ParRelacija(1), 32);
  ASSERT_EQ(pz.Skupin(), 1);
  EXPECT_EQ(pz.SkupinaOcena(0), 100);
  EXPECT_EQ(pz.SkupinaId(0, 1), 0x12u);
  // A record cut short reads as empty.
  EXPECT_EQ(povzetek::RPogled(r, o->dolzinaPovzetka - 1).Parov(), 0);

  // More than 50 distinct values: the entries whose value finds no room are
  // left out.
  Besedilo("", false);
  // The sense values 1 to 40 take 40 of the 50 places. Of the pair values 1000 to 1019 the first
  // ten fit, so 10 pairs remain while no sense is lost.
  for (int32_t i = 0; i < 40; ++i) o->DodajOceno(static_cast<uint32_t>(i + 1), i + 1);
  for (int32_t i = 0; i < 20; ++i) o->DodajOcenoPara(1, static_cast<uint32_t>(i), 32, 1000 + i, 0);
  ASSERT_EQ(o->ZapisiPovzetek(), 0);
  const povzetek::RPogled poln(o->povzetki[0], o->dolzinaPovzetka);
  EXPECT_EQ(povzetek::SteviloVrednosti(o->povzetki[0]), 50);
  EXPECT_EQ(poln.Pomenov(), 40);
  EXPECT_EQ(poln.Parov(), 10);
}

// The whole of one evaluation after the graph: relations, summary, choice
// and write-back.
int32_t Oceni(PrAnalizaOcenjevalnik& o, char* t, int32_t nacin) {
  // The order matters: the choice works on the scores gathered here, and the write-back on the
  // choice. Scores a test added beforehand are kept and count too. Only the result of the
  // write-back is returned, and t is changed in place.
  o.OceniRelacije(0);
  o.ZapisiPovzetek();
  o.IzberiPomene();
  return o.ZapisiPomene(t, nacin);
}

TEST_F(Relacije, TheChosenIdGoesFirstInItsList) {
  // Only c is related to the head, so it must beat b although b stands first in the list. The
  // relation is worth 10000000, which gives 20000000 when counted twice.
  z.DodajSorodnega(0xc, 96, 0xa);
  char* t = Besedilo(std::string(kStavek) + "(1OSB:(-SFR:(-DSF:(-JED:(-SAMe:{2;b,c}[1]))))))");
  ASSERT_EQ(o->ZgradiGraf(t, 0, 0), 0);
  ASSERT_EQ(Oceni(*o, t, 0), 0);
  EXPECT_EQ(o->cleni[1].IzbraniId, 0xcu);
  EXPECT_NE(strstr(t, "{2;c,b}"), nullptr) << t;
  EXPECT_EQ(o->ocena, 20000000);  // the chosen pair counts twice
}

TEST_F(Relacije, ACoordinationGroupSupportsTheSensesItsMembersShare) {
  z.DodajOpis(1, 0).kljucSeznama = 101;
  // Of the second member's ids 5 and 2, only 2 has a description, and its list shares 500 with
  // that of the first member's id 1. The group can therefore support 2 and not 5.
  z.DodajOpis(2, 0).kljucSeznama = 102;
  z.seznami[101] = {500};
  z.seznami[102] = {500};
  // The second member would take its first id 5 but for the group.
  char* t = Besedilo("(-SFR:(-DSF:(-JED:(-SAMe:{1;1,4}[0]))),(-VEZ:[1]),(-DSF:(-JED:(-SAMe:{2;5,2}[2]))))");
  ASSERT_EQ(o->ZgradiGraf(t, 0, 0), 0);
  ASSERT_EQ(Oceni(*o, t, 0), 0);
  ASSERT_EQ(o->skupine[0].Izbrana, 1);
  EXPECT_EQ(o->cleni[0].IzbraniId, 1u);
  EXPECT_EQ(o->cleni[1].IzbraniId, 2u);
  EXPECT_NE(strstr(t, "{2;2,5}"), nullptr) << t;
  EXPECT_EQ(o->ocena, 200);  // the group's score once per member
}

TEST_F(Relacije, AnAspectLetterTakesTheChosenClass) {
  // The class letter of the chosen b replaces the question mark in the role's name, so the text
  // keeps its length.
  z.DodajOpis(0xb, 0, 'v');
  char* t = Besedilo(std::string(kStavek) + "(2PDO?:(-PZV:(-PRE:{2;b}[1]))))");
  ASSERT_EQ(o->ZgradiGraf(t, 0, 0), 0);
  ASSERT_EQ(Oceni(*o, t, 0), 0);
  EXPECT_NE(strstr(t, "(2PDOv:(-PZV:"), nullptr) << t;
}

TEST_F(Relacije, TheChosenAlternativeIsExpanded) {
  ASSERT_TRUE(a->rezultati.Zagotovi());
  a->steviloRezultatov = 0;
  // Each stored string opens four brackets and closes one, hence the 3 passed with it. The scores
  // 100 and 300 enter the total later as a difference.
  const std::string e1 = "(-SFR:(-DSF:(-JED:(-SAMe:{7;9}[1])", e2 = "(-SFR:(-DSF:(-JED:(-SAMe:{8;b}[1])";
  ASSERT_EQ(ClenAnalize(e1, 3, 100, "9}", 1, 2), 1);
  ASSERT_EQ(ClenAnalize(e2, 3, 300, "b}", 1, 3), 2);
  // The relation favours b, the id of the second alternative, so node 2 wins over the first one.
  z.DodajSorodnega(0xb, 96, 0xa);
  // The mode decides only where the chosen nodes are recorded: in the first result for 1, in the
  // sentence's own record for 0. Text and score must come out the same.
  for (const int32_t nacin : {1, 0}) {
    char* t = Besedilo(std::string(kStavek) + "(1OSB:(-#1#2)))");
    ASSERT_EQ(o->ZgradiGraf(t, 0, 0), 0);
    ASSERT_EQ(Oceni(*o, t, nacin), 0);
    EXPECT_EQ(o->cleni[1].Stanje, 3);
    EXPECT_EQ(o->cleni[2].Stanje, 1);
    // Five brackets close the text: three that the stored string lacks, one for the role and one
    // for the clause. The reference's own pair is gone.
    EXPECT_EQ(std::string(t), std::string(kStavek) + "(1OSB:" + e2 + ")))))") << nacin;
    // The pair twice, and the expanded node's score against the first one's.
    EXPECT_EQ(o->ocena, 20000000 + 300 - 100) << nacin;
    if (nacin == 1) {
      EXPECT_EQ(a->rezultati[0].Vozlisca[1], 201);
      EXPECT_EQ(a->rezultati[0].Vozlisca[2], 202);
      EXPECT_EQ(a->rezultati[0].Polozaji[2], 2);
    } else {
      EXPECT_EQ(a->poved.IzbranoVozlisce[2], 202);
    }
  }
}

TEST_F(Relacije, AnExcludedFirstAlternativeMovesBehindTheChosenOne) {
  ASSERT_EQ(ClenAnalize("(-SFR:(-DSF:(-JED:(-SAMe:{7;9}[1])", 3, 100, "9}", 1, 2), 1);
  ASSERT_EQ(ClenAnalize("(-SFR:(-DSF:(-JED:(-SAMe:{8;b}[1])", 3, 300, "b}", 1, 3), 2);
  char* t = Besedilo("(-SFR:(-#1#2))");
  ASSERT_EQ(o->ZgradiGraf(t, 0, 0), 0);
  // There is no head to relate b to, so its score is given directly. It makes the second
  // alternative win, and the total becomes 1000 + 300 - 100 = 1200.
  o->DodajOceno(0xb, 1000);
  ASSERT_EQ(Oceni(*o, t, 0), 0);
  // The references are swapped and not expanded, so the chosen node comes first and the other one
  // stays available behind it.
  EXPECT_EQ(std::string(t), "(-SFR:(-#2#1))");
  EXPECT_EQ(o->ocena, 1000 + 300 - 100);
  EXPECT_EQ(a->poved.IzbranoVozlisce[1], 201);
}

TEST_F(Relacije, RazsiriSkliceExpandsEveryReference) {
  // A stored string's open-bracket count is every bracket it leaves open,
  // its outermost node's included; a reference's own ")" goes with it.
  const std::string e1 = "(-SFR:(-DSF:(-JED:(-SAMe:{7;b}[4])";
  ASSERT_EQ(ClenAnalize(e1, 3, 50), 1);
  // The two open brackets are those of the outer node and of the reference inside it. When that
  // reference is expanded its bracket goes, and only the outer one still needs closing.
  ASSERT_EQ(ClenAnalize("(-PRP:(-#1", 2, 20), 2);
  ASSERT_EQ(ClenAnalize("(-#3", 0), 3);  // refers to itself
  // This is the text of node 1 without a score, used for the marker that strips the wrapper.
  ASSERT_EQ(ClenAnalize("(-SFR:(-DSF:(-JED:(-SAMe:{7;b}[4])", 3), 4);
  // One copy fits within the limit, but two with a comma make 6001 characters, so the failure
  // comes during the second expansion.
  ASSERT_EQ(ClenAnalize(std::string(3000, 'x'), 0), 5);
  // For rows that expect -1 the last two fields are not compared.
  struct T_SKLIC {
    const char* ime;
    std::string izvor;
    int32_t rezultat;
    std::string cilj;
    int64_t ocena;
  };
  const std::vector<T_SKLIC> primeri = {
      {"a stored string with the closing brackets it lacks", "(1OSB:(-#1))", 0, "(1OSB:" + e1 + "))))", 0},
      {"the reference's marker replaces the string's", "(1OSB:(3#1))", 0, "(1OSB:(3" + e1.substr(2) + "))))", 0},
      {"a chain beginning with 0 counts against node 0", "(-#0#1)", 0, e1 + ")))", 50},
      {"marker n leaves the wrapper out", "(-CLE:(n#4),(-VEZ:[5]))", 0,
       "(-CLE:(-JED:(-SAMe:{7;b}[4])),(-VEZ:[5]))", 0},
      {"references inside stored strings are expanded too", "(-#2)", 0, "(-PRP:" + e1 + "))))", 0},
      {"a reference to node 0", "(-#0)", -1, "", 0},
      {"a reference without digits", "(-#)", -1, "", 0},
      {"a node beyond the table", "(-#9)", -1, "", 0},
      {"a node that refers to itself", "(-#3)", -1, "", 0},
      {"a text that would pass 4,999 characters", "(-#5),(-#5)", -1, "", 0},
  };
  for (const T_SKLIC& p : primeri) {
    char cilj[meje::RAZSIRJENA_ANALIZA];
    // RazsiriSklice changes the running score, so it is cleared for each row. A plain reference
    // leaves it at 0, while the chain from node 0 to node 1 adds node 1's 50.
    o->ocena = 0;
    EXPECT_EQ(o->RazsiriSklice(cilj, p.izvor.c_str()), p.rezultat) << p.ime;
    if (p.rezultat == 0) {
      EXPECT_EQ(std::string(cilj), p.cilj) << p.ime;
      EXPECT_EQ(o->ocena, p.ocena) << p.ime;
    }
  }
}

}  // namespace
