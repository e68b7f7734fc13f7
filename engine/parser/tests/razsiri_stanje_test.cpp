// Extension of a clause candidate by a stored constituent: which roles a
// constituent takes (one continuation per role, recorded by a stand-in for
// the clause-sequence step), how each role writes and closes it, the scores
// and codes it leaves, and the candidate's appends at their limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "tests/support/testna_analiza.h"

namespace {

// Records every continuation and every call of the noun-phrase roles.
class Opazovalec : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  // The text is copied out by length, so a record stays valid after the candidate's buffer is
  // reused. The copied state still holds the caller's Niz and Okvir pointers, so tests read the
  // text from niz and only plain fields from s.
  struct Nadaljevanje {
    std::string niz;
    T_STANJE_ANALIZE s;
    int32_t stavek, polozaj;
  };
  // Takes the place of the next search step and answers 0 without searching further, so one
  // extension yields one record per role that was accepted, in the order the roles ran.
  int32_t PoveziStavke(int32_t stavek, int32_t polozaj, T_STANJE_ANALIZE* k) override {
    nadaljevanja.push_back({std::string(k->Niz, k->Dolzina), *k, stavek, polozaj});
    return 0;
  }
  // Keeps only the last argument, which tells the two groups of noun-phrase roles apart (0 or 1 in
  // the tests below). The answer is adjustable so that a test can check that a failure here
  // reaches the caller of RazsiriStanje.
  int32_t VlogeSamostalniskeZveze(int32_t, T_STANJE_ANALIZE*, int32_t, int32_t, int32_t, int32_t drugi) override {
    vlogeZveze.push_back(drugi);
    return odgovorZveze;
  }
  // An option that is not in the map reads as 0, so a test runs with its options off unless it
  // sets them. With option 13 set, for example, an object is written as PR4 instead of PRD.
  int32_t VrniParameterJezika(int32_t koda) override {
    auto it = parametri.find(koda);
    return it == parametri.end() ? 0 : it->second;
  }
  std::vector<Nadaljevanje> nadaljevanja;
  std::vector<int32_t> vlogeZveze;
  int32_t odgovorZveze = 0;
  std::map<int32_t, int32_t> parametri;
};

// The text each candidate of the fixture already holds. Roles append behind it, so a changed or
// missing prefix in a continuation shows that the existing text was damaged.
constexpr char kZacetek[] = "(0GGL:x)";

// Holds one analysis object, one candidate and its buffers. A test stores constituents with Clen,
// adjusts k, calls Razsiri and then reads what the observer recorded. Records pile up over calls
// until the test clears them, and several tests count on that.
class RazsiriStanje : public ::testing::Test {
 protected:
  // Also called by hand for each row of the role table, so it must bring the entries, the text
  // area and the candidate back to the start. It leaves the recorded calls, the options, the
  // language and the noun-phrase answer alone; a test that changes these has to reset them itself.
  void SetUp() override {
    ASSERT_TRUE(a.cleni.Zagotovi() && a.nizi.Zagotovi() && a.vozlisca.Zagotovi());
    a.nizi[0] = 0;
    // Entry 0 stays reserved as the scratch entry, so the first constituent stored gets number 1.
    a.steviloClenov = 1;
    a.uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
    std::memset(&k, 0, sizeof k);
    // The pointers have to be set after the memset, which has just cleared them.
    k.Niz = niz;
    k.Okvir1 = &okvirji[0];
    k.Okvir2 = &okvirji[1];
    k.Okvir3 = &okvirji[2];
    // Copied without its NUL: Dolzina alone marks the end of a candidate's text, here 9 - 1 = 8
    // characters.
    std::memcpy(niz, kZacetek, sizeof kZacetek - 1);
    k.Dolzina = sizeof kZacetek - 1;
  }

  // A stored constituent: by default a complete Slovenian noun group
  // (stage 0, closing flag 0x01, flag word 0x2, masculine singular nominative).
  int32_t Clen(const std::string& besedilo, const std::function<void(T_CLEN_ANALIZE&)>& nastavi = {}) {
    // Takes the next entry number and returns it for use in Razsiri. With one constituent stored,
    // steviloClenov is 2 and number 1 is the only valid stored entry.
    const int32_t n = a.steviloClenov++;
    T_CLEN_ANALIZE& c = a.cleni[n];
    std::memset(&c, 0, sizeof c);
    c.ZastaviceZakljucka = 0x01;
    c.ZastaviceBesede = 0x2;
    // Letters 0 to 2 are the agreement letters. Tests overwrite single ones, such as letter 2 with
    // 'r' for the genitive.
    std::memcpy(c.Crke1, "mei", 3);
    c.Konec = 3;
    c.OdmikNiza = a.uporabljenoNizov;
    std::memcpy(&a.nizi[a.uporabljenoNizov], besedilo.c_str(), besedilo.size() + 1);
    // The terminating NUL is counted too, so "(-SFR:x)" uses 9 bytes and the next text starts
    // right after it.
    a.uporabljenoNizov += static_cast<int32_t>(besedilo.size()) + 1;
    // Runs last so that a test can override any of the defaults above, including the flags that
    // make the group complete.
    if (nastavi) nastavi(c);
    return n;
  }

  std::vector<std::string> Nizi() const {
    std::vector<std::string> v;
    for (const auto& n : a.nadaljevanja) v.push_back(n.niz);
    return v;
  }

  // Position 3 and clause 7 are arbitrary marks. The role table checks that both arrive unchanged
  // in each continuation.
  int32_t Razsiri(int32_t clen) { return a.RazsiriStanje(3, &k, clen, -1, 7); }

  // Must be declared before the analysis object, which is built with its address. Members are
  // destroyed in reverse order, so the collection also outlives it.
  testna::Zbirka z;
  Opazovalec a{&z};
  T_STANJE_ANALIZE k;
  char niz[meje::NIZ_STANJA + 1] = {};
  T_VEZAVEGESLA okvirji[3] = {};
};

std::string Z(const std::string& s) { return std::string(kZacetek) + s; }

// One row per rule that decides: the constituent, the candidate, and the
// strings of the continuations expected (in the order the roles run).
struct Primer {
  const char* ime;
  std::string besedilo;
  std::function<void(T_CLEN_ANALIZE&)> clen;
  // Applied on top of the freshly zeroed candidate; an empty function leaves it as SetUp made it.
  // The observer is passed along so that a row can also set options.
  std::function<void(T_STANJE_ANALIZE&, Opazovalec&)> kandidat;
  // Compared as a whole and in order. An empty list means that no role accepted the constituent.
  std::vector<std::string> pricakovano;
};

// A stage-0 group with flag byte B 0x2 and predicate-object letter "k".
void Povedkovni(T_CLEN_ANALIZE& c) {
  c.ZastavicaB = 0x2;
  c.Crke1[12] = 'k';
}

// The number of closing brackets follows OdprtihOklepajev, not the brackets in the text. In the
// first row it is 1, so the object role adds two ")" after the text's own one. In the "phrase" row
// it is 2, and two are added although only one bracket of the text is open. The "object clause"
// row sets 3 and still gets a single ")", because that role ignores the field. Raising a digit
// marker turns 0 into A and 1 into B.
const Primer kPrimeri[] = {
    // Predicative object: one ")" more than the open brackets.
    {"predicative", "(-SFR:(-DSF:x)", [](T_CLEN_ANALIZE& c) { Povedkovni(c); c.OdprtihOklepajev = 1; },
     {}, {Z(",(-PRD:(-SFR:(-DSF:x)))")}},
    {"predicative with option 13", "(-SFR:x)", Povedkovni,
     [](T_STANJE_ANALIZE&, Opazovalec& a) { a.parametri[13] = 1; }, {Z(",(-PR4:(-SFR:x))")}},
    {"predicative refuses a question group", "(-SFR:(-VPRz:x))",
     Povedkovni, {}, {}},
    {"predicative refuses a second object", "(-SFR:x)", Povedkovni,
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Lastnosti = 0x20; }, {}},
    {"predicative refused where kind 6 may not follow", "(-SFR:x)",
     Povedkovni,
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.StanjeAvtomata = 7; }, {}},
    // Phrase: exactly the open brackets.
    {"phrase", "(-PDOc:(-PRS:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; c.OdprtihOklepajev = 2; }, {},
     {Z(",(-PDOc:(-PRS:x)))")}},
    {"phrase with nothing open", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 200; }, {}, {Z(",(-PDOc:x)")}},
    {"phrase refused where kind 6 may not follow", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.StanjeAvtomata = 7; }, {}},
    {"phrase refused after a blocking code", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Pricakovanje = 5; }, {}},
    {"phrase after a particle or a free adverb (Slovenian)", "(-PDOc:x)",
     [](T_CLEN_ANALIZE& c) { c.Stopnja = 203; }, [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Polozaj = 0x41; },
     {Z(",(-PDOc:x)")}},
    {"phrase refused after another position mark", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 203; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Polozaj = 0x04; }, {}},
    {"phrase 203 'l' after a particle with code 14", "(-PDOc:x)",
     [](T_CLEN_ANALIZE& c) { c.Stopnja = 203; c.Crke1[12] = 'l'; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Polozaj = 0x41; s.Pricakovanje = 14; }, {Z(",(-PDOc:x)")}},
    {"phrase 203 must agree with the predicate", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 203; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Opis1[0] = 'z'; }, {}},
    {"open stage after a clause-level LOC", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Pricakovanje = 10; }, {}},
    // Inserted clause: digit markers are raised.
    {"inserted clause", "(0GGL:(1PR4:x))", [](T_CLEN_ANALIZE& c) { c.Stopnja = 15; }, {},
     {Z(",(-PDOn:(-IGR:(AGGL:(BPR4:x))))")}},
    {"inserted clause after a particle", "(0GGL:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 15; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Polozaj = 0x41; }, {}},
    // Withdrawn entries, stages without a role, class tests.
    {"withdrawn", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = STOPNJA_CLENA_UMAKNJEN; }, {}, {}},
    {"stage without a role", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 12; }, {}, {}},
    {"class 8", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; c.Razred = 8; }, {}, {}},
    {"class 4 outside code 2", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; c.Razred = 4; }, {}, {}},
    {"class 1 after a member", "(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; c.Razred = 1; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.SteviloDelov = 1; }, {}},
    // Clauses from the part builders: one ")" or none.
    {"object clause", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 100; c.OdprtihOklepajev = 3; }, {},
     {Z(",(-PRD:(-DST:x))")}},
    {"object clause after flag 0x40", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 104; },
     [](T_STANJE_ANALIZE& s, Opazovalec& a) { s.Polozaj = 0x40; a.parametri[13] = 1; }, {Z(",(!PR4:(-DST:x))")}},
    {"object clause after the second object", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 100; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Lastnosti = 0x20; }, {}},
    {"object clause inside the automaton", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 102; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.StanjeAvtomata = 4; }, {}},
    {"inserted text", "(-STA:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 101; c.OdprtihOklepajev = 2; }, {},
     {Z(",(-STA:x)")}},
    {"inserted text after flag 0x40", "(-STA:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 101; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Polozaj = 0x40; }, {Z(",(!STA:x)")}},
    {"object clause in its own right", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 102; }, {},
     {Z(",(-DST:x)")}},
    {"subject clause", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 103; }, {}, {Z(",(-OSB:(-DST:x))")}},
    {"subject clause with a subject", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 103; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Osebek = 1; }, {}},
    {"subject clause against the predicate", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 103; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Opis1[1] = 'm'; }, {}},
    {"reported speech", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 105; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.SteviloDelov = 1; s.Osebek = 1; }, {Z(",(-GOV:(-DST:x))")}},
    {"reported speech as the first member", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 105; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Osebek = 1; }, {}},
    // Clause-like roles.
    {"stage 21 as POD, wrapped and raised", "(-DST:(0PVD:x))", [](T_CLEN_ANALIZE& c) { c.Stopnja = 21; }, {},
     {Z(",(-POD:(-PFR:(-DPF:(-IGPdb-c:(-DST:(APVD:x))))))")}},
    {"stage 23 genitive as POD and PDL", "(-DST:x)",
     [](T_CLEN_ANALIZE& c) { c.Stopnja = 23; c.Crke1[2] = 'r'; c.OdprtihOklepajev = 1; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Osebek = 1; s.Lastnosti = 0x8; },
     {Z(",(-POD:(-DST:x)))"), Z(",(-PDL:(-DST:x)))")}},
    {"stage 21 inside the automaton ends", "(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 21; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.StanjeAvtomata = 4; }, {}},
    {"PPR needs a predicative description", "(-DST:(-PRVo:{1a;2b,3c}[1]))", [](T_CLEN_ANALIZE& c) { c.Stopnja = 23; },
     [](T_STANJE_ANALIZE& s, Opazovalec&) { s.Zastavice = 0x3; }, {}},
};

TEST_F(RazsiriStanje, EachRoleTakesOrRefusesTheConstituent) {
  for (const Primer& p : kPrimeri) {
    // The framework runs SetUp once per test, not per row. Without this call the changes one row
    // makes to the candidate would decide the next row's result.
    SetUp();
    a.nadaljevanja.clear();
    // SetUp does not touch the options. Option 13 left over from the second row would turn the PRD
    // of the later "object clause" row into PR4.
    a.parametri.clear();
    const int32_t n = Clen(p.besedilo, p.clen);
    if (p.kandidat) p.kandidat(k, a);
    // A refusal also returns 0, so the return value cannot tell it from an accepted role; only the
    // recorded strings can.
    EXPECT_EQ(Razsiri(n), 0) << p.ime;
    EXPECT_EQ(Nizi(), p.pricakovano) << p.ime;
    for (const auto& nad : a.nadaljevanja) {
      EXPECT_EQ(nad.stavek, 7) << p.ime;
      EXPECT_EQ(nad.polozaj, 3) << p.ime;
    }
  }
}

TEST_F(RazsiriStanje, StopCodesGiveNothing) {
  const int32_t n = Clen("(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; });
  for (uint8_t e : {11, 16, 17, 21, 22}) {
    k.Pricakovanje = e;
    EXPECT_EQ(Razsiri(n), 0);
  }
  EXPECT_TRUE(a.nadaljevanja.empty());
  // The same constituent with the code cleared is accepted once, which shows that the codes caused
  // the refusals above and not the constituent.
  k.Pricakovanje = 0;
  Razsiri(n);
  EXPECT_EQ(a.nadaljevanja.size(), 1u);
}

TEST_F(RazsiriStanje, TheCandidateIsNotChangedAndEachRoleStartsFromIt) {
  const int32_t n = Clen("(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 23; c.Crke1[2] = 'r'; });
  k.Osebek = 1;
  k.Lastnosti = 0x8;
  // A byte copy of the whole state, pointers included. The comparison after the call cannot see
  // changes in the text behind Niz, so the text is checked separately.
  const T_STANJE_ANALIZE prej = k;
  Razsiri(n);
  EXPECT_EQ(std::memcmp(&prej, &k, sizeof k), 0);
  EXPECT_EQ(std::string(niz, k.Dolzina), kZacetek);
  ASSERT_EQ(a.nadaljevanja.size(), 2u);
  // The second role does not see the first one's marks.
  EXPECT_EQ(a.nadaljevanja[0].s.Zastavice, 0x1);
  // Had the second role started from the first one's result, the marks would be 0x1 | 0x2 = 0x3
  // and the member count 2.
  EXPECT_EQ(a.nadaljevanja[1].s.Zastavice, 0x2);
  EXPECT_EQ(a.nadaljevanja[1].s.SteviloDelov, 1);
}

TEST_F(RazsiriStanje, PredicativeScoresAndFeatures) {
  const auto Nastavi = [](T_CLEN_ANALIZE& c) {
    c.ZastavicaB = 0x2;
    c.Crke1[12] = 'k';
    // 0x05 is the default 0x01 plus 0x04. The added bit is the one expected back in Polozaj below.
    c.ZastaviceZakljucka = 0x05;
  };
  const int32_t n = Clen("(-SFR:x)", Nastavi);
  k.Lastnosti = 0x100;
  Razsiri(n);
  EXPECT_TRUE(a.nadaljevanja.empty());  // after the assembly's mark 0x100
  k.Lastnosti = 0;
  // The role uses up this code: the continuation is expected to carry 0 again.
  k.Pricakovanje = 3;
  Razsiri(n);
  ASSERT_EQ(a.nadaljevanja.size(), 1u);
  const T_STANJE_ANALIZE& s = a.nadaljevanja[0].s;
  EXPECT_EQ(s.Ocena, -550000);
  EXPECT_EQ(s.Lastnosti, 0x8u);
  EXPECT_EQ(s.PrviClen, 1);
  EXPECT_EQ(s.SteviloDelov, 1);
  EXPECT_EQ(s.Pricakovanje, 0);
  EXPECT_EQ(s.Polozaj, 0x04);  // closing flag 0x04

  // A second observer with tables of its own, as entries and texts belong to one analysis object.
  // The candidate k is shared, which works because an extension leaves it unchanged.
  Opazovalec en(&z);
  en.kodaJezika = KODA_EN;
  ASSERT_TRUE(en.cleni.Zagotovi() && en.nizi.Zagotovi());
  en.cleni[1] = a.cleni[n];
  // The copied offset refers to the other object's text area. Offset 0 points at the empty text
  // set on the next line, which is enough here because only the score and the feature bits are
  // checked.
  en.cleni[1].OdmikNiza = 0;
  en.nizi[0] = 0;
  en.steviloClenov = 2;
  k.Lastnosti = 0x8;  // a first object is there: this is the second
  en.RazsiriStanje(3, &k, 1, -1, 7);
  ASSERT_EQ(en.nadaljevanja.size(), 1u);
  EXPECT_EQ(en.nadaljevanja[0].s.Ocena, -9000);
  // 0x8 for the first object is kept and 0x20 for the second is added: 0x28.
  EXPECT_EQ(en.nadaljevanja[0].s.Lastnosti, 0x28u);
}

TEST_F(RazsiriStanje, PhraseCodesFollowStageClassAndPunctuation) {
  struct Primer {
    // The columns are stage, class, incoming code, punctuation letter and expected outgoing code.
    // Class 5 wins over an incoming 20 at stage 201 and gives 12, while the same class at stage 1
    // gives 0.
    uint8_t stopnja, razred, e, crka, pricakovano;
  };
  const Primer primeri[] = {
      {200, 0, 0, 0, 1},  {200, 5, 0, 0, 12}, {200, 0, 10, 0, 11}, {200, 0, 20, 0, 21},
      {201, 0, 0, 0, 0},  {201, 5, 20, 0, 12}, {202, 6, 0, 0, 13},  {202, 0, 10, 0, 11},
      {203, 0, 0, 'c', 2}, {203, 0, 10, 'c', 11}, {1, 5, 0, 0, 0},   {203, 0, 12, 0, 0},
  };
  for (const Primer& p : primeri) {
    a.nadaljevanja.clear();
    // Each round stores one more constituent, as SetUp is not repeated here. The candidate needs
    // only its code replaced, because the extension does not write to it.
    const int32_t n = Clen("(-PDOc:x)", [&](T_CLEN_ANALIZE& c) {
      c.Stopnja = p.stopnja;
      c.Razred = p.razred;
      c.Crke1[12] = static_cast<char>(p.crka);
    });
    k.Pricakovanje = p.e;
    Razsiri(n);
    ASSERT_EQ(a.nadaljevanja.size(), 1u) << int(p.stopnja);
    const T_STANJE_ANALIZE& s = a.nadaljevanja[0].s;
    EXPECT_EQ(s.Pricakovanje, p.pricakovano) << int(p.stopnja) << " " << int(p.e);
    EXPECT_EQ(s.SteviloDelov, 1);
    EXPECT_EQ(s.SteviloVstavkov, 1);
    // Only an incoming code 12 costs anything, and the last row shows that it is then cleared to
    // 0.
    EXPECT_EQ(s.Ocena, p.e == 12 ? -50000000 : 0);
  }
}

TEST_F(RazsiriStanje, PhraseMovesTheAutomaton) {
  const int32_t n = Clen("(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 1; });
  k.StanjeAvtomata = avtomat::ZACETNO;
  Razsiri(n);
  ASSERT_EQ(a.nadaljevanja.size(), 1u);
  EXPECT_EQ(a.nadaljevanja[0].s.StanjeAvtomata, 16);
  // State 16 is Slovenian only: English refuses the move.
  a.nadaljevanja.clear();
  a.kodaJezika = KODA_EN;
  Razsiri(n);
  EXPECT_TRUE(a.nadaljevanja.empty());
}

TEST_F(RazsiriStanje, InsertedClauseScoresAndCode) {
  const int32_t n = Clen("(0GGL:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 15; });
  Razsiri(n);
  // The first continuation is kept, so the two calls can be compared: starting from code 0 costs
  // 50000000, and starting with 9 already set costs twice that. Both leave code 9.
  k.Pricakovanje = 9;
  Razsiri(n);
  ASSERT_EQ(a.nadaljevanja.size(), 2u);
  EXPECT_EQ(a.nadaljevanja[0].s.Ocena, -50000000);
  EXPECT_EQ(a.nadaljevanja[1].s.Ocena, -100000000);
  for (const auto& nad : a.nadaljevanja) {
    EXPECT_EQ(nad.s.Pricakovanje, 9);
    EXPECT_EQ(nad.s.SteviloVstavkov, 1);
    EXPECT_EQ(nad.niz, Z(",(-PDOn:(-IGR:(AGGL:x)))"));
  }
}

TEST_F(RazsiriStanje, ParticipleAdverbialEndsTheWholeExtension) {
  // A clause-like stage-0 group: flag byte A 0x2, nominative.
  const auto Skupina = [](char list) {
    // The letter is captured by value because the returned function runs after Skupina has ended.
    return [list](T_CLEN_ANALIZE& c) {
      c.ZastavicaA = 0x2;
      c.Crke1[13] = list;
    };
  };
  const int32_t p = Clen("(-SFR:(-PDO:x)", Skupina('p'));
  EXPECT_EQ(Razsiri(p), 0);
  EXPECT_TRUE(a.nadaljevanja.empty());
  EXPECT_TRUE(a.vlogeZveze.empty());  // not even the noun-phrase roles
  // Another leaf letter enters as POD and goes on to the noun-phrase roles.
  const int32_t d = Clen("(-SFR:(-PDO:x)", Skupina('d'));
  EXPECT_EQ(Razsiri(d), 0);
  // OdprtihOklepajev is 0 here, so the role adds only its own ")" and the bracket left open in the
  // text stays open.
  EXPECT_EQ(Nizi(), std::vector<std::string>{Z(",(-POD:(-SFR:(-PDO:x))")});
  EXPECT_EQ(a.vlogeZveze, std::vector<int32_t>{0});
}

TEST_F(RazsiriStanje, NounPhraseRolesAndTheirAnswer) {
  const int32_t n = Clen("(-SFR:x)");
  EXPECT_EQ(Razsiri(n), 0);
  EXPECT_EQ(a.vlogeZveze, std::vector<int32_t>{0});
  a.odgovorZveze = -1;
  // The answer of the noun-phrase roles is passed on as the result of the whole extension.
  EXPECT_EQ(Razsiri(n), -1);
  // Without flag word 0x2 the noun-phrase roles are not asked.
  a.vlogeZveze.clear();
  const int32_t nepopolna = Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { c.ZastaviceBesede = 0; });
  EXPECT_EQ(Razsiri(nepopolna), 0);
  EXPECT_TRUE(a.vlogeZveze.empty());
  // A lexical leaf is not a member.
  const int32_t list = Clen("(-SFR:x)", [](T_CLEN_ANALIZE& c) { c.ZastaviceZakljucka = 32; });
  EXPECT_EQ(Razsiri(list), 0);
  EXPECT_TRUE(a.vlogeZveze.empty());
}

TEST_F(RazsiriStanje, PendingSecondObjectRunsTheLaterNounPhraseRoles) {
  const int32_t n = Clen("(-DST:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 106; });
  a.odgovorZveze = 0;
  Razsiri(n);
  EXPECT_EQ(a.vlogeZveze, std::vector<int32_t>{1});
  // The list of calls is not cleared after the first extension, so a size of 1 at the end proves
  // that neither the closing mark 'r' nor English let the roles run again.
  k.OznakaZaprtja = 'r';
  Razsiri(n);
  // Reset so that the next call is refused because of the language alone.
  k.OznakaZaprtja = 0;
  a.kodaJezika = KODA_EN;
  Razsiri(n);
  EXPECT_EQ(a.vlogeZveze.size(), 1u);
  EXPECT_TRUE(a.nadaljevanja.empty());
}

TEST_F(RazsiriStanje, ABadConstituentNumberIsRefused) {
  Clen("(-SFR:x)");
  EXPECT_EQ(Razsiri(0), -1);
  // One constituent is stored, so 2 is the first number past the end.
  EXPECT_EQ(Razsiri(2), -1);
  EXPECT_EQ(Razsiri(-5), -1);
  // A null candidate is answered with 0, unlike a bad number, which gives -1.
  EXPECT_EQ(a.RazsiriStanje(3, nullptr, 1, -1, 7), 0);
  EXPECT_TRUE(a.nadaljevanja.empty());
}

// The clause-sequence search hands on scratch entry 0 holding an
// alternatives reference: it is extended like the entry it names.
TEST_F(RazsiriStanje, TheScratchEntryWithAReferenceIsTaken) {
  const int32_t n = Clen("(-PDOc:x)", [](T_CLEN_ANALIZE& c) { c.Stopnja = 200; });
  ASSERT_EQ(Razsiri(n), 0);
  const size_t neposredno = a.nadaljevanja.size();
  ASSERT_GT(neposredno, 0u);
  a.nadaljevanja.clear();
  // Copying the whole entry keeps stage and flags equal to the direct case, so the only difference
  // left is that the text is a reference.
  a.cleni[0] = a.cleni[n];
  // Offset 1 lies just behind the empty text at offset 0.
  a.cleni[0].OdmikNiza = 1;
  const std::string sklic = "(-#" + std::to_string(n) + ")";
  std::memcpy(&a.nizi[1], sklic.c_str(), sklic.size() + 1);
  EXPECT_EQ(Razsiri(0), 0);
  ASSERT_EQ(a.nadaljevanja.size(), neposredno);
  // The continuation carries the reference itself, not the text it names.
  EXPECT_NE(a.nadaljevanja[0].niz.find(sklic), std::string::npos) << a.nadaljevanja[0].niz;
}

TEST_F(RazsiriStanje, ReferencesResolveToStoredTexts) {
  const int32_t n = Clen("(-SFR:x)");
  const char* t = nullptr;
  const std::string sklic = "(-#" + std::to_string(n) + ")";
  EXPECT_EQ(a.RazresiSklicClena(sklic.c_str(), &t), 0);
  EXPECT_STREQ(t, "(-SFR:x)");
  // A text that is not a reference comes back as it is, without a lookup.
  EXPECT_EQ(a.RazresiSklicClena("(-SFR:y)", &t), 0);
  EXPECT_STREQ(t, "(-SFR:y)");
  // In order: no number, the reserved entry 0, a number past the stored entries, a valid number
  // without its closing bracket, and something that is not a number.
  for (const char* slab : {"(-#)", "(-#0)", "(-#99)", "(-#1", "(-#x)"}) {
    EXPECT_EQ(a.RazresiSklicClena(slab, &t), -1) << slab;
  }
}

TEST_F(RazsiriStanje, PredicativeComplementCountsPredicativeDescriptions) {
  // Flag byte A 0x2 makes a stage-0 group clause-like; POD and PDL are
  // taken already, so only PPR may enter.
  const std::string t = "(-SFR:(-PRVo:{1a;2b,3c}[1]))";
  const int32_t n = Clen(t, [](T_CLEN_ANALIZE& c) { c.ZastavicaA = 0x2; });
  // 0x3 combines the marks that POD (0x1) and PDL (0x2) leave.
  k.Zastavice = 0x3;
  Razsiri(n);
  EXPECT_TRUE(a.nadaljevanja.empty());  // no description with the property
  // Gives the property to the description written as 3c in the text, whose numbers are read as
  // hexadecimal. One such description in the braces is enough for the role.
  z.DodajOpis(0x3c, 0x4000);
  Razsiri(n);
  ASSERT_EQ(a.nadaljevanja.size(), 1u);
  EXPECT_EQ(a.nadaljevanja[0].niz, Z(",(-PPR:" + t + ")"));
  EXPECT_EQ(a.nadaljevanja[0].s.Ocena, -700000000);
  EXPECT_EQ(a.nadaljevanja[0].s.Pricakovanje, 8);
  EXPECT_EQ(a.nadaljevanja[0].s.Lastnosti & 0x2000u, 0x2000u);
  EXPECT_EQ(a.vlogeZveze.size(), 2u);  // both calls go on to the noun-phrase roles
}

TEST_F(RazsiriStanje, AFullStringEndsTheRoleAndRaisesTheFlag) {
  const int32_t n = Clen("(-SFR:x)", Povedkovni);
  // Four characters are left, while the opening ",(-PRD:" needs seven, so the append fails before
  // anything can be handed on.
  k.Dolzina = T_STANJE_ANALIZE::NAJDALJSI_NIZ - 4;
  Razsiri(n);
  EXPECT_TRUE(a.nadaljevanja.empty());
  EXPECT_EQ(a.prekoracitev, 1);
}

TEST(StanjeAnalize, AppendsStopAtTheLimit) {
  // Filled with dots so that a byte the appends did not write can be recognised afterwards.
  std::vector<char> niz(meje::NIZ_STANJA + 1, '.');
  T_STANJE_ANALIZE s{};
  int32_t prekoracitev = 0;
  EXPECT_EQ(s.DodajZnak('a', &prekoracitev), -1);  // no buffer
  EXPECT_EQ(prekoracitev, 1);
  prekoracitev = 0;
  s.Niz = niz.data();
  // The limit is 4999, so the text starts at 4990 and the nine characters fill it exactly.
  s.Dolzina = T_STANJE_ANALIZE::NAJDALJSI_NIZ - 9;
  EXPECT_EQ(s.DodajNiz("", &prekoracitev), 0);
  EXPECT_EQ(s.DodajNiz("012345678", &prekoracitev), 0);  // exactly to the limit
  EXPECT_EQ(s.Dolzina, 4999u);
  EXPECT_EQ(prekoracitev, 0);
  EXPECT_EQ(s.DodajZnak(')', &prekoracitev), -1);
  EXPECT_EQ(prekoracitev, 1);
  // From 4997 there is room for "ab" at 4997 and 4998; "cd" is dropped and the call reports -1.
  s.Dolzina = T_STANJE_ANALIZE::NAJDALJSI_NIZ - 2;
  prekoracitev = 0;
  EXPECT_EQ(s.DodajNiz("abcd", &prekoracitev), -1);  // what fits stays
  EXPECT_EQ(s.Dolzina, 4999u);
  EXPECT_EQ(std::string(&niz[4997], 2), "ab");
  EXPECT_EQ(niz[4999], '.');  // the last byte is left for a NUL
  EXPECT_EQ(prekoracitev, 1);
}

}  // namespace
