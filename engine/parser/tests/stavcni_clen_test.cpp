// Clause-level nodes entering a clause candidate: the expectation filter,
// the dispatch by category, and the rules of the verbal heads (PRV, PRS,
// GOS, GVE, GPO), the particles (CLK, PVP) and the non-finite heads of the
// automaton (IGP, IGR, IGS): what each accepts, what it writes, the fields
// and scores it leaves, and the string's limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/leme.h"
#include "engine/parser/tests/testna_glava.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;

// The test lexicon, with the second output ("G" for a verbal description)
// that the IGP rule asks of a description.
class Zbirka : public testna::Zbirka {
 public:
  using testna::Zbirka::Zbirka;
  // Maps a description id to the byte that replaces the lexicon's second output. Preveri does not
  // clear this map between rows, so an entry set by one row's setup still applies to the later
  // rows of the same table.
  std::map<int32_t, uint8_t> bajti;
  // The base class fills every output first, and only then is the byte overwritten, so an id
  // without an entry keeps the base lexicon's answer. The return value is the base's in both
  // cases.
  int32_t VrniLastnostiOpisa(int32_t id, int32_t* vrsta, uint8_t* bajt, char* razred, int32_t* zastavice,
                             int32_t* cetrta, int32_t* peta) override {
    const int32_t r = testna::Zbirka::VrniLastnostiOpisa(id, vrsta, bajt, razred, zastavice, cetrta, peta);
    // find is used instead of operator[], because a lookup by operator[] would insert a zero byte
    // for an unknown id and so turn a mere query into an override.
    auto it = bajti.find(id);
    if (bajt != nullptr && it != bajti.end()) *bajt = it->second;
    return r;
  }
};

using Analiza = testna_glava::AnalizaSParametri;

// Entry ids of the sentence's words, and the description id every reading
// has.
enum : int32_t { G_SEM = 20, G_DAL, G_PA, G_SPLOH, G_NE, G_IN, G_TUDI, G_BITI = 90 };
// Since every reading has this one description, setting bajti[7] changes the answer for all words
// at once. The IGP rows with 'G' rely on this.
constexpr int32_t OPIS = 7;

// Words of the sentence: 0 "sem", 1 "dal" (tag letter 10 "p"), 2 "pa" (tag
// letter 6 "k"), 3 "sploh", 4 "tudi", 5 "ne", 6 "sploh", 7 "in", 8 "tudi",
// 9 ".".
const std::vector<testna::Zeton>& Besede() {
  // Tag letters are counted from zero: in "L-----k" the k is letter 6, which makes "pa" a clitic
  // for CLK, and in "Ggdd-em---p" the p is letter 10, which makes "dal" set CakajocaLema for GOS
  // and GVE. The other tags have neither letter. Rows point into this list by index, so inserting
  // or moving a word changes the meaning of every row that gives a word number.
  static const std::vector<testna::Zeton> b = {
      B("sem", {{G_SEM, "Gp-ste-n", 1, {OPIS}}}), B("dal", {{G_DAL, "Ggdd-em---p", 1, {OPIS}}}),
      B("pa", {{G_PA, "L-----k", 1, {OPIS}}}),    B("sploh", {{G_SPLOH, "L", 1, {OPIS}}}),
      B("tudi", {{G_TUDI, "L", 1, {OPIS}}}),      B("ne", {{G_NE, "L", 1, {OPIS}}}),
      B("sploh", {{G_SPLOH, "L", 1, {OPIS}}}),    B("in", {{G_IN, "Vp", 1, {OPIS}}}),
      B("tudi", {{G_TUDI, "L", 1, {OPIS}}}),      testna::L("."),
  };
  return b;
}

// A node as the tests give it: category, agreement letters D1-D12 and label
// letters L1-L8 (padded with '-'), its first word and the reading each
// element matched (-1 literal).
struct Vozel {
  // Must be exactly three letters, because Vozlisce simply puts the agreement letters after it. A
  // shorter or longer category would shift D1 away from index 3.
  const char* kategorija;
  std::string ujemanje = "";
  std::string atributi = "";
  int32_t p = 0;
  // The size of this list sets both the element count and the word count of the node. A value from
  // 0 up is an offset from the word's first reading, so with one reading per word only 0 and -1
  // make sense here.
  std::vector<int32_t> branja = {0};
};

// Holds one analysed sentence and an analysis object over it. A test adds nodes with Vozlisce,
// makes a candidate with Kandidat and calls VstaviStavcniClen; rule tables go through Preveri,
// which does these steps for each row. The candidates share one string buffer and one set of
// frames, so only the latest candidate made by Kandidat has a valid string.
class StavcniClen : public ::testing::Test {
 public:
  // The language code goes to the lexicon only; the sentence is the same for both languages.
  // StavcniClenEN uses this to run the same words under KODA_EN.
  explicit StavcniClen(int32_t koda = KODA_SL) : zbirka(koda) {}
  // The order matters: the text must be complete before the input is built from it and before its
  // c_str() is handed over. The analysis keeps that raw pointer, so besedilo must not change
  // afterwards.
  void SetUp() override {
    // Each token is followed by a space, the full stop included, so the text ends in ". " with a
    // blank at the end.
    for (const auto& z : Besede()) besedilo += z.besedilo + " ";
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{Besede()}});
    ASSERT_TRUE(vhod != nullptr);
    a = std::make_unique<Analiza>(&zbirka);
    // Has to succeed before the first call of Vozlisce, which writes straight into the node table
    // by index.
    ASSERT_TRUE(a->vozlisca.Zagotovi());
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->prvaBeseda = 0;
    a->steviloBesed = vhod->steviloBesed;
    // The id of the auxiliary is not the id of any word in the sentence. A node counts as this
    // verb only when its valency record names G_BITI, as in the GOS row "biti after conjunction
    // k".
    a->idPomoznika = G_BITI;
  }

  // Appends a node at the end of the table and returns its index. The count is raised only in the
  // return statement, so the reference taken at the start and the returned index mean the same
  // slot.
  int32_t Vozlisce(const Vozel& z) {
    T_VOZLISCE_ANALIZE& v = a->vozlisca[a->steviloVozlisc];
    // Slots are reused, because Preveri sets the node count back to zero for each row. Without
    // this reset a valency record given by Vezava in one row would still be found in the next.
    v = T_VOZLISCE_ANALIZE{};
    std::string opis = z.kategorija + z.ujemanje;
    // Three category letters and twelve agreement letters make 15, so label letter L1 always lands
    // at index 15. For {"GVE", "z"} the result is "GVEz" followed by eleven dashes, and the labels
    // start after them.
    opis.resize(15, '-');
    opis += z.atributi;
    // Pads the labels to the full length, so a label that a row leaves out reads as '-'. The copy
    // below takes one character more, the closing zero.
    opis.resize(T_VOZLISCE_ANALIZE::DOLZINA_OPISA, '-');
    std::memcpy(v.Opis, opis.c_str(), opis.size() + 1);
    v.Enota = z.p;
    // Elements and words are given the same count, so each element of a test node stands for
    // exactly one word.
    v.SteviloElementov = static_cast<int16_t>(z.branja.size());
    v.SteviloBesed = static_cast<int16_t>(z.branja.size());
    v.Zastavice = VOZLISCE_FRAZA;
    // Turns offsets into absolute reading numbers. A node at word 1 with readings {0, 0} gets the
    // first reading of "dal" for element 0 and the first reading of "pa" for element 1; a negative
    // entry is stored as -1 whatever the word.
    for (size_t e = 0; e < z.branja.size(); ++e)
      v.Branja[e] = z.branja[e] < 0 ? -1 : vhod->prvaOznakaBesede[z.p + static_cast<int32_t>(e)] + z.branja[e];
    return a->steviloVozlisc++;
  }
  // Gives node f a valency record with the slot kinds listed.
  void Vezava(int32_t f, std::vector<uint8_t> vrste, int32_t geslo = 0) {
    // A node that never passes through here has NajdenaVezava 0 and counts as having no record,
    // which several rules refuse or charge for. The optional geslo is the entry id of the record's
    // head and is compared with ids such as G_BITI.
    T_VOZLISCE_ANALIZE& v = a->vozlisca[f];
    v.NajdenaVezava = 1;
    v.Vezave.drugaVrednost = geslo;
    v.Vezave.steviloMest = static_cast<int32_t>(vrste.size());
    for (size_t i = 0; i < vrste.size(); ++i) v.Vezave.vrste[i] = vrste[i];
  }

  // A fresh candidate over the fixture's buffer and frames, holding `niz`.
  T_STANJE_ANALIZE Kandidat(const std::string& niz = "") {
    // Every field starts at zero, which in the rows means no expectation, no members, no frame and
    // a state outside the automaton. A setup that calls Kandidat again to get a starting string
    // must do so before it sets other fields, since the assignment replaces the whole candidate.
    T_STANJE_ANALIZE s;
    // Clears the bytes of the whole struct rather than single fields, which CLKbOnlyRaisesTheScore
    // needs for its memcmp.
    std::memset(&s, 0, sizeof s);
    s.Niz = buffer;
    s.Okvir1 = &okvirji[0];
    s.Okvir2 = &okvirji[1];
    s.Okvir3 = &okvirji[2];
    // No closing zero is copied; Dolzina alone says where the string ends, and older characters
    // may remain behind it. The text must fit the buffer.
    std::memcpy(buffer, niz.data(), niz.size());
    s.Dolzina = niz.size();
    return s;
  }
  // Reads by length, since the buffer can hold leftovers of a longer earlier string after the
  // valid part.
  static std::string Niz(const T_STANJE_ANALIZE& s) { return std::string(s.Niz, s.Dolzina); }
  // The node's own text in detail mode m (word e only when e >= 0).
  std::string List(int32_t f, int32_t m, int32_t e = -1) {
    // Writes into a local buffer, so the string of the candidate under test is not overwritten.
    // Preveri needs this, as it builds the expected text while the result still lies in the
    // fixture's buffer.
    char b[meje::NIZ_STANJA + 1];
    T_STANJE_ANALIZE s = Kandidat();
    // Replaces the shared buffer that Kandidat has just set. Kandidat with an empty string copies
    // no characters, so the shared buffer is still untouched at this point.
    s.Niz = b;
    EXPECT_TRUE(a->DodajBesediloVozlisca(f, &s, m, e));
    // Writing the node's text must not change the score. Only then does the score in a row measure
    // the clause rule alone.
    EXPECT_EQ(s.Ocena, 0);
    return Niz(s);
  }
  // `vzorec` with "@m" (or "@m/e") replaced by node f's text.
  std::string Pricakovano(int32_t f, const std::string& vzorec) {
    // Expected strings are built with the node writer itself, so the tables check the brackets
    // around a node's text and the detail mode, not the text. "(0PVD:(-GGL:@1))" becomes the head,
    // List(f, 1, -1) and the two closing brackets.
    std::string r;
    for (size_t i = 0; i < vzorec.size(); ++i) {
      if (vzorec[i] != '@') {
        r += vzorec[i];
        continue;
      }
      // The mode is a single digit directly after '@', and this step moves i onto it.
      const int32_t m = vzorec[++i] - '0';
      int32_t e = -1;
      // Both the slash and the digit after it must exist, hence the test on i + 2. In
      // "(-CLE:@1/1)" i is 7 at the mode digit, the slash is at 8 and the word digit at 9; i moves
      // to 9 and the loop goes on with the bracket at 10.
      if (i + 2 < vzorec.size() && vzorec[i + 1] == '/') {
        e = vzorec[i + 2] - '0';
        i += 2;
      }
      r += List(f, m, e);
    }
    return r;
  }

  // One row of a rule table: the node, the candidate's changes, and either
  // a refusal or the string, the score and further fields expected.
  struct Primer {
    // Shown by SCOPED_TRACE when a check fails, so it should be unique within its table.
    const char* ime;
    Vozel vozel;
    // Runs after the node exists and before the call, so it may change the candidate, the
    // parameters, the frames, the lexicon bytes or node 0 itself through Vezava(0, ...). It may be
    // empty.
    std::function<void(T_STANJE_ANALIZE&, StavcniClen&)> priprava;
    // When false, only the return value 0 is checked, and niz, ocena and preveri are not used.
    bool sprejet;
    std::string niz = "";
    // The change of the score caused by the call, not the score itself. Negative values are
    // prices, positive ones rewards.
    int64_t ocena = 0;
    std::function<void(const T_STANJE_ANALIZE&)> preveri = {};
  };
  // Runs each row on a clean node table, parameter set, overflow mark and set of frames, then
  // compares the result, the string, the score change and the extra fields. The lexicon bytes and
  // the sentence data in a->poved are not reset, so a table that changes them depends on the order
  // of its rows.
  void Preveri(const std::vector<Primer>& primeri) {
    for (const Primer& p : primeri) {
      SCOPED_TRACE(p.ime);
      // Makes the row's node number 0 again, which is why the setups can name it as the literal 0
      // in Vezava.
      a->steviloVozlisc = 0;
      a->parametri.clear();
      a->prekoracitev = 0;
      // The frames belong to the fixture and not to the candidate. A row that sets zastavice to
      // 0x1000 would otherwise make later rows with a first frame fail for the wrong reason.
      std::memset(okvirji, 0, sizeof okvirji);
      const int32_t f = Vozlisce(p.vozel);
      T_STANJE_ANALIZE s = Kandidat();
      if (p.priprava) p.priprava(s, *this);
      // Taken after the setup, so a score that the setup puts in does not count as the rule's.
      const int64_t prej = s.Ocena;
      const int32_t r = a->VstaviStavcniClen(f, &s);
      EXPECT_EQ(r, p.sprejet ? 1 : 0);
      // After a wrong result the string and the score say nothing useful, so the row ends with the
      // one failure already reported.
      if (!p.sprejet || r != 1) continue;
      EXPECT_EQ(Niz(s), Pricakovano(f, p.niz));
      EXPECT_EQ(s.Ocena - prej, p.ocena);
      if (p.preveri) p.preveri(s);
    }
  }

  // Declared before the input and the analysis, which use it. Members are destroyed in reverse
  // order, so the analysis goes first and never outlives the lexicon, the text or the input that
  // it points to.
  Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<Analiza> a;
  // Shared by all candidates from Kandidat, with one character more than the limit. List is the
  // exception and brings its own.
  char buffer[meje::NIZ_STANJA + 1] = {};
  T_VEZAVEGESLA okvirji[3] = {};
};

class StavcniClenEN : public StavcniClen {
 public:
  StavcniClenEN() : StavcniClen(KODA_EN) {}
};

using S = T_STANJE_ANALIZE;
using F = StavcniClen;

// The predicate's frame is filled and an "r" complement is open, so that a
// valency check of the node uses the second frame.
void ImaOkvir1(S& s) {
  // Sets only the candidate's marks. The frame's contents stay zero until the row writes to
  // Okvir1, for instance the flag 0x1000 or the head id in drugaVrednost.
  s.ImaOkvir1 = 1;
  s.Zahteva1 = s.Dopolnilo1 = 'r';
}

// --- the expectation filter and the dispatch ---

TEST_F(StavcniClen, ExpectationFilter) {
  // One case: the expectation code, the node's category and labels, and whether the filter lets
  // the node pass.
  struct Filter {
    uint8_t e;
    const char* kategorija;
    const char* atributi;
    bool dopusca;
  };
  // Codes 11, 21 and 22 differ in which LOC nodes they take: 11 takes both k and vq, 21 only vq
  // and 22 only k. The letter after v matters too, as 11 refuses "vy". The codes 9 and 14 let a
  // GOS through, as do 0 and 4 a GVE.
  const Filter primeri[] = {
      {0, "GVE", "", true},        {4, "GVE", "", true},  // blocking codes are the rules' own test
      {10, "LOC", "k", false},     {20, "LOC", "vq", false}, {10, "CLK", "b", false},
      {11, "LOC", "k", true},      {11, "LOC", "vq", true},  {11, "LOC", "vy", false},
      {11, "LOC", "s", false},     {11, "CLK", "k", false},  {21, "LOC", "vq", true},
      {21, "LOC", "k", false},     {22, "LOC", "k", true},   {22, "LOC", "vq", false},
      {16, "LOC", "s", true},      {16, "VEZ", "", false},   {17, "PVP", "", true},
      {17, "GVE", "", false},      {18, "VEZ", "od", true},  {18, "CLK", "", false},
      {19, "VEZ", "p", true},      {19, "LOC", "k", false},  {14, "GOS", "", true},
      {9, "GOS", "", true},
  };
  for (const Filter& p : primeri) {
    a->steviloVozlisc = 0;
    const int32_t f = Vozlisce({p.kategorija, "", p.atributi});
    // The filter is asked directly, without a candidate, so no rule of a category can hide its
    // answer. The code is printed as int because a uint8_t would come out as a character.
    EXPECT_EQ(PrAnaliza1::PricakovanjeDopusca(p.e, a->vozlisca[f]), p.dopusca)
        << int(p.e) << " " << p.kategorija << p.atributi;
  }
}

TEST_F(StavcniClen, DispatchChecksTheNodeAndItsCategory) {
  // An accepted CLK with label b raises the score and changes nothing else, so the same candidate
  // can serve the calls below without being rebuilt.
  const int32_t clk = Vozlisce({"CLK", "", "b"});
  const int32_t neznan = Vozlisce({"XYZ", "", "b"});
  T_STANJE_ANALIZE s = Kandidat();
  EXPECT_EQ(a->VstaviStavcniClen(clk, &s), 1);
  EXPECT_EQ(a->VstaviStavcniClen(neznan, &s), 0);
  EXPECT_EQ(a->VstaviStavcniClen(-1, &s), 0);
  // The count itself is the first index past the last node, so this and -1 test both ends of the
  // valid range.
  EXPECT_EQ(a->VstaviStavcniClen(a->steviloVozlisc, &s), 0);
  EXPECT_EQ(a->VstaviStavcniClen(clk, nullptr), 0);
  // After a closing "q"/"v" mark nothing enters; after code 17 only PVP.
  s.Pricakovanje = 10;
  EXPECT_EQ(a->VstaviStavcniClen(clk, &s), 0);
  s.Pricakovanje = 20;
  EXPECT_EQ(a->VstaviStavcniClen(clk, &s), 0);
  const int32_t pvp = Vozlisce({"PVP"});
  // A fresh candidate removes code 20 and leaves 17 as the only condition. The two calls then
  // differ in the category alone.
  s = Kandidat();
  s.Pricakovanje = 17;
  EXPECT_EQ(a->VstaviStavcniClen(clk, &s), 0);
  EXPECT_EQ(a->VstaviStavcniClen(pvp, &s), 1);
  // A descriptor cut short reads '-' past its end: no category.
  const int32_t kratek = Vozlisce({"CLK"});
  // Leaves "CL", which is read as "CL-" and matches no category, though the letters behind the cut
  // are still in memory.
  a->vozlisca[kratek].Opis[2] = 0;
  s = Kandidat();
  EXPECT_EQ(a->VstaviStavcniClen(kratek, &s), 0);
}

// --- particles ---

TEST_F(StavcniClen, CLK) {
  // The rows on "sploh" depend on the word behind the node. A two-word node at word 3 covers
  // "sploh tudi" and is followed by "ne" at word 5, so it is refused; at word 6 it covers "sploh
  // in", is followed by "tudi" at word 8 and enters. "in" with a following word at 7 enters only
  // as the first member and then leaves code 19, which in ExpectationFilter passes a VEZ node with
  // p.
  const std::vector<Primer> primeri = {
      {"plain particle leaves the position open", {"CLK", "", "a", 4}, {}, true, "(-CLE:@1)", 0,
       [](const S& s) {
         // Position 0x41 still admits a further particle, as the row "after a particle" shows,
         // while 0x80 refuses one.
         EXPECT_EQ(s.Polozaj, 0x41);
         EXPECT_EQ(s.Pricakovanje, 0);
       }},
      {"separator after a member", {"CLK", "", "a", 4}, [](S& s, F& f) { s = f.Kandidat("(x)"); }, true,
       "(x),(-CLE:@1)"},
      {"clitic (tag letter 6 of R1)", {"CLK", "", "a", 2}, {}, true, "(-CLE:@1)", 10000,
       [](const S& s) {
         // Unlike a plain particle, a clitic leaves the position at 0 and sets code 11, which by
         // ExpectationFilter refuses another CLK and admits LOC nodes with k or vq.
         EXPECT_EQ(s.Polozaj, 0);
         EXPECT_EQ(s.Pricakovanje, 11);
       }},
      {"clitic as second word: its word only", {"CLK", "", "aa", 1, {0, 0}}, {}, true, "(-CLE:@1/1)", 1000000,
       [](const S& s) { EXPECT_EQ(s.Pricakovanje, 11); }},
      {"after a verb as the one member", {"CLK", "", "a", 4},
       [](S& s, F&) { s.SteviloDelov = 1; s.Glagol = 1; }, true, "(-CLE:@1)", -10000,
       [](const S& s) { EXPECT_EQ(s.Polozaj, 0); }},
      {"c with a, a", {"CLK", "", "caa", 4, {0, 0}}, {}, true, "(-CLE:@1/1)", 800000000,
       [](const S& s) { EXPECT_EQ(s.Pricakovanje, 14); }},
      {"c alone", {"CLK", "", "c", 4}, {}, true, "(-CLE:@1)", 0, [](const S& s) { EXPECT_EQ(s.Pricakovanje, 14); }},
      {"r", {"CLK", "", "r", 4}, {}, true, "(-CLE:@1)", 0, [](const S& s) { EXPECT_EQ(s.Pricakovanje, 18); }},
      {"e refused", {"CLK", "", "e", 4}, {}, false},
      {"after a particle (0x41) still open", {"CLK", "", "a", 4}, [](S& s, F&) { s.Polozaj = 0x41; }, true,
       "(-CLE:@1)"},
      {"position closed", {"CLK", "", "a", 4}, [](S& s, F&) { s.Polozaj = 0x80; }, false},
      {"blocking code", {"CLK", "", "a", 4}, [](S& s, F&) { s.Pricakovanje = 6; }, false},
      {"order closed", {"CLK", "", "a", 4},
       [](S& s, F& f) { s.Zaporedje = 2; f.a->parametri[6] = 1; }, false},
      {"sploh + X before ne", {"CLK", "", "a", 3, {0, 0}}, {}, false},
      {"sploh + X before another word", {"CLK", "", "a", 6, {0, 0}}, {}, true, "(-CLE:@1)"},
      {"in + X as first member", {"CLK", "", "a", 7, {0, 0}}, {}, true, "(-CLE:@1)", 0,
       [](const S& s) { EXPECT_EQ(s.Pricakovanje, 19); }},
      {"in + X after a member", {"CLK", "", "a", 7, {0, 0}}, [](S& s, F&) { s.SteviloDelov = 1; }, false},
  };
  Preveri(primeri);
}

// With label b the node leaves no text, no code and no member count behind. The starting values
// are all different from zero, so a rule that reset one of them would show up in the comparison.
TEST_F(StavcniClen, CLKbOnlyRaisesTheScore) {
  const int32_t f = Vozlisce({"CLK", "", "b", 2});
  T_STANJE_ANALIZE s = Kandidat("(x)");
  s.Pricakovanje = 14;
  s.Polozaj = 0x41;
  s.SteviloDelov = 2;
  // Copied before the call and then corrected by the one expected difference, the ten million
  // added to the score. Comparing whole structs also catches a change in a field that nobody
  // thought of listing.
  T_STANJE_ANALIZE prej = s;
  ASSERT_EQ(a->VstaviStavcniClen(f, &s), 1);
  prej.Ocena += 10000000;
  EXPECT_EQ(std::memcmp(&s, &prej, sizeof s), 0);
}

TEST_F(StavcniClen, PVP) {
  // Whether a member came before decides the code and the price: none gives code 4 for free, one
  // gives code 7 and costs 100000. The price is dropped when the candidate was already waiting
  // with code 17 or 6.
  const std::vector<Primer> primeri = {
      {"first: code 4, not counted", {"PVP"}, {}, true, "(-PVP:@1)", 0,
       [](const S& s) {
         // Code 4 is not neutral for what follows: the GVE table shows that a finite verb entered
         // after it pays at least ten million.
         EXPECT_EQ(s.Pricakovanje, 4);
         // The particle is not counted, so the next node still meets a candidate without members.
         EXPECT_EQ(s.SteviloDelov, 0);
         EXPECT_EQ(s.Lastnosti, 0x4000u);
       }},
      {"after a member: code 7", {"PVP"}, [](S& s, F&) { s.SteviloDelov = 1; }, true, "(-PVP:@1)", -100000,
       [](const S& s) { EXPECT_EQ(s.Pricakovanje, 7); }},
      {"after code 17 no penalty", {"PVP"}, [](S& s, F&) { s.SteviloDelov = 1; s.Pricakovanje = 17; }, true,
       "(-PVP:@1)", 0},
      {"after code 6 no penalty", {"PVP"}, [](S& s, F&) { s.SteviloDelov = 1; s.Pricakovanje = 6; }, true,
       "(-PVP:@1)", 0},
      {"code 5", {"PVP"}, [](S& s, F&) { s.Pricakovanje = 5; }, false},
      {"position 0x41", {"PVP"}, [](S& s, F&) { s.Polozaj = 0x41; }, false},
  };
  Preveri(primeri);
}

// --- predicative heads ---

TEST_F(StavcniClen, PRVandPRS) {
  // The wrapper shows the role: 0POD for a predicate of its own, 0NPD when the node fills a
  // complement of the first frame. An open complement is written in upper case and turned to lower
  // case when filled, so 'N' becomes 'n' and a second filler is refused; 'r' stays 'r'. As a
  // predicate PRV costs 40000 unless a verb kind is already set.
  const std::vector<Primer> primeri = {
      {"PRV as the predicate", {"PRV", "", "o-p"}, {}, true, "(0POD:(-PFR:(-DPF:(-PRVo:@2))))", -40000,
       [](const S& s) {
         EXPECT_EQ(s.SteviloDelov, 1);
         // Two bits: 0x80, which PRS sets as well and which keeps a later GOS out, and 0x01, which
         // only PRV leaves and which keeps a later PRS out.
         EXPECT_EQ(s.Zastavice, 0x81);
         EXPECT_EQ(s.Polozaj, 0);
       }},
      {"PRV after a verb kind", {"PRV", "", "o-p"}, [](S& s, F&) { s.VrstaGlagola = 1; }, true,
       "(0POD:(-PFR:(-DPF:(-PRVo:@2))))", 0},
      {"PRV filling an 'n' complement", {"PRV", "", "o-p"},
       [](S& s, F&) { s.ImaOkvir1 = 1; s.Zahteva1 = 'n'; s.Dopolnilo1 = 'N'; s.VrstaGlagola = 1; }, true,
       "(0NPD:(-PFR:(-DPF:(-PRVo:@2))))", 0, [](const S& s) { EXPECT_EQ(s.Dopolnilo1, 'n'); }},
      {"PRV filling an 'r' complement", {"PRV", "", "o-p"},
       [](S& s, F&) { s.ImaOkvir1 = 1; s.Zahteva1 = 'r'; s.Dopolnilo1 = 'r'; s.VrstaGlagola = 1; }, true,
       "(0NPD:(-PFR:(-DPF:(-PRVo:@2))))", 0, [](const S& s) { EXPECT_EQ(s.Dopolnilo1, 'r'); }},
      {"PRV frame without an open complement", {"PRV", "", "o-p"},
       [](S& s, F&) { s.ImaOkvir1 = 1; s.Zahteva1 = 'n'; s.Dopolnilo1 = 'n'; }, false},
      {"PRV with a second frame", {"PRV", "", "o-p"},
       [](S& s, F&) { s.ImaOkvir1 = s.ImaOkvir2 = 1; s.Zahteva1 = s.Dopolnilo1 = 'r'; }, false},
      {"PRV after an auxiliary without a frame", {"PRV", "", "o-p"}, [](S& s, F&) { s.Pomoznik = 1; }, false},
      {"PRV L3 not p", {"PRV", "", "o-q"}, {}, false},
      {"PRV L6 r", {"PRV", "", "o-p--r"}, {}, false},
      {"PRV L1 not o", {"PRV", "", "m-p"}, {}, false},
      {"PRV L2 p", {"PRV", "", "opp"}, {}, false},
      {"PRV D3 other than i", {"PRV", "--r", "o-p"}, {}, false},
      {"PRV D3 i", {"PRV", "--i", "o-p"}, {}, true, "(0POD:(-PFR:(-DPF:(-PRVo:@2))))", -40000},
      {"PRV position 0x04", {"PRV", "", "o-p"}, [](S& s, F&) { s.Polozaj = 0x04; }, false},
      {"PRV position 0x10", {"PRV", "", "o-p"}, [](S& s, F&) { s.Polozaj = 0x10; }, false},
      {"PRV blocking code", {"PRV", "", "o-p"}, [](S& s, F&) { s.Pricakovanje = 7; }, false},
      {"PRV agreement", {"PRV", "z", "o-p"}, [](S& s, F&) { s.Opis1[0] = 'm'; }, false},
      {"PRV param 2 without subject or verb", {"PRV", "", "o-p"}, [](S&, F& f) { f.a->parametri[2] = 1; }, false},
      {"PRV param 2 with subject, mood and verb 2", {"PRV", "", "o-p"},
       [](S& s, F& f) { f.a->parametri[2] = 1; s.Osebek = 1; s.Glagol = 2; }, true,
       "(0POD:(-PFR:(-DPF:(-PRVo:@2))))", -40000},
      {"PRS", {"PRS", "", "o-q"}, {}, true, "(0PDOo:(-PRF:(-PRSo:@2)))", 0,
       [](const S& s) {
         EXPECT_EQ(s.SteviloDelov, 1);
         // PRS counts both as a member and as an insertion, and the insertion count is what later
         // prices of GPO in its table depend on.
         EXPECT_EQ(s.SteviloVstavkov, 1);
         EXPECT_EQ(s.Zastavice, 0x80);
       }},
      {"PRS L3 not q", {"PRS", "", "o-p"}, {}, false},
      {"PRS with a frame", {"PRS", "", "o-q"}, [](S& s, F&) { s.ImaOkvir1 = 1; }, false},
      {"PRS after PRV (Zastavice 0x1)", {"PRS", "", "o-q"}, [](S& s, F&) { s.Zastavice = 0x81; }, false},
      {"PRS position 0x10", {"PRS", "", "o-q"}, [](S& s, F&) { s.Polozaj = 0x10; }, false},
  };
  Preveri(primeri);
}

// --- the auxiliary and finite verbs ---

TEST_F(StavcniClen, GOS) {
  // L2 selects the verb kind: none gives 1, r gives 2, p gives 3, g gives 4, k gives 6 and o gives
  // 7. Most refusals come from a single field that an earlier member has set, so each row changes
  // as little as possible from the accepted first row. PrviClen depends on what stands before: it
  // survives a question word or an 'r' complement but not an ordinary member or a subordinate
  // clause.
  const std::vector<Primer> primeri = {
      {"auxiliary first", {"GOS"}, {}, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) {
         EXPECT_EQ(s.Pomoznik, 1);
         EXPECT_EQ(s.VrstaGlagola, 1);
         EXPECT_EQ(s.PrviClen, 1);
         EXPECT_EQ(s.SteviloDelov, 1);
         // "sem" has no tag letter 10, so nothing is awaited. The row with word 1 has the letter p
         // there and stores the entry id of "dal" instead.
         EXPECT_EQ(s.CakajocaLema, 0);
       }},
      {"L2 p", {"GOS", "", "-p"}, {}, true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.VrstaGlagola, 3); }},
      {"L2 r", {"GOS", "", "-r"}, {}, true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.VrstaGlagola, 2); }},
      {"L2 g", {"GOS", "", "-g"}, {}, true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.VrstaGlagola, 4); }},
      {"L2 k", {"GOS", "", "-k"}, {}, true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.VrstaGlagola, 6); }},
      {"L2 o", {"GOS", "", "-o"}, {}, true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.VrstaGlagola, 7); }},
      {"detached particle awaited", {"GOS", "", "", 1}, {}, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) { EXPECT_EQ(s.CakajocaLema, G_DAL); }},
      {"L1 d sets 0x10000", {"GOS", "", "d"}, {}, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) { EXPECT_EQ(s.Lastnosti, 0x10000u); }},
      {"L1 d twice", {"GOS", "", "d"}, [](S& s, F&) { s.Lastnosti = 0x10000; }, false},
      {"after a particle with 0x10000 and param 8", {"GOS"},
       [](S& s, F& f) { s.Polozaj = 0x41; s.Lastnosti = 0x10000; f.a->parametri[8] = 1; }, false},
      {"biti after conjunction k", {"GOS"},
       [](S& s, F& f) { s.Veznik = 'k'; s.SteviloDelov = 1; f.Vezava(0, {1}, G_BITI); }, true, "(0PVD:(-GGL:@1))",
       -80000000, [](const S& s) { EXPECT_EQ(s.PrviClen, 0); }},
      {"first member after a question word", {"GOS"}, [](S& s, F&) { s.SteviloDelov = 1; s.Vprasalnica = 'o'; },
       true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.PrviClen, 1); }},
      {"verb first kept by an r complement", {"GOS"},
       [](S& s, F&) { s.SteviloDelov = 1; s.PrviClen = 1; s.Zahteva1 = s.Dopolnilo1 = 'r'; }, true,
       "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.PrviClen, 1); }},
      {"verb first lost", {"GOS"}, [](S& s, F&) { s.SteviloDelov = 1; s.PrviClen = 1; }, true,
       "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.PrviClen, 0); }},
      {"subordinate clause: not first", {"GOS"}, [](S& s, F&) { s.Lastnosti = 0x2; }, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) { EXPECT_EQ(s.PrviClen, 0); }},
      {"found complement differs", {"GOS"}, [](S& s, F&) { s.Dopolnilo1 = 'n'; }, false},
      {"second complement differs", {"GOS"}, [](S& s, F&) { s.Dopolnilo2 = 'n'; s.Zahteva2 = 'a'; }, false},
      {"frame flag 0x1000", {"GOS"}, [](S& s, F&) { ImaOkvir1(s); s.Okvir1->zastavice = 0x1000; }, false},
      {"second auxiliary", {"GOS"}, [](S& s, F&) { s.Pomoznik = 1; }, false},
      {"verb kind set", {"GOS"}, [](S& s, F&) { s.VrstaGlagola = 1; }, false},
      {"Zastavice 0x80", {"GOS"}, [](S& s, F&) { s.Zastavice = 0x80; }, false},
      {"Zastavice 0x40", {"GOS"}, [](S& s, F&) { s.Zastavice = 0x40; }, false},
      {"Lastnosti 0x1000", {"GOS"}, [](S& s, F&) { s.Lastnosti = 0x1000; }, false},
      {"param 2, subordinate, no question word", {"GOS"},
       [](S& s, F& f) { f.a->parametri[2] = 1; s.Lastnosti = 0x1; }, false},
      {"impersonal predicate", {"GOS", "-d"}, [](S& s, F&) { s.Lastnosti = 0x400; }, false},
      {"agreement", {"GOS", "z"}, [](S& s, F&) { s.Opis1[0] = 'm'; }, false},
      // A verb without a record does not follow a subject-like member.
      {"valency refuses", {"GOS"}, [](S& s, F&) { s.Zastavice = 0x2; }, false},
  };
  Preveri(primeri);
}

TEST_F(StavcniClenEN, GOSModalAuxiliaries) {
  // The table of lemmas is global, so its entry is saved here and put back at the end; other tests
  // would otherwise see "sem" as this verb.
  const int32_t shranjeno = TabelaLemOstalih[LEMA_EN_MAY];
  // The sentence has no English words, so the entry is pointed at "sem". A GOS at word 0 then
  // counts as "may" and one at word 1 as another verb.
  TabelaLemOstalih[LEMA_EN_MAY] = G_SEM;
  // The verb is recognised either by the node's own reading or by the head id in the first frame.
  // The second row shows the latter: its node is at word 1, yet the frame names G_SEM, so Pomoznik
  // becomes 2 and not 1.
  const std::vector<Primer> primeri = {
      {"may", {"GOS"}, {}, true, "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.Pomoznik, 2); }},
      {"may from the frame", {"GOS", "", "", 1},
       [](S& s, F&) { ImaOkvir1(s); s.Okvir1->drugaVrednost = G_SEM; }, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) { EXPECT_EQ(s.Pomoznik, 2); }},
      {"may with 0x40000", {"GOS"}, [](S& s, F&) { s.Lastnosti = 0x40000; }, false},
      {"other verb, param 3 without subject", {"GOS", "", "", 1}, [](S&, F& f) { f.a->parametri[3] = 1; }, false},
      {"other verb, param 3 with subject", {"GOS", "", "", 1},
       [](S& s, F& f) { f.a->parametri[3] = 1; s.Osebek = 1; }, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) { EXPECT_EQ(s.Pomoznik, 1); }},
  };
  Preveri(primeri);
  // Reached even when rows fail, because Preveri only uses EXPECT checks, which report and go on.
  TabelaLemOstalih[LEMA_EN_MAY] = shranjeno;
}

TEST_F(StavcniClen, GVE) {
  // Glagol is 1 for a plain verb, 2 for L1 b, 4 for L1 c and 17, that is 16 + 1, for a negated
  // one. Compound forms get the wrapper *PVD with GPO and skip the valency and frame checks that
  // stop a plain verb. Prices are not simply added: missing agreement costs 10 million and code 4
  // costs 10 million, but both together cost 310 million.
  const std::vector<Primer> primeri = {
      {"finite verb", {"GVE"}, {}, true, "(0PVD:(-GGL:@1))", 0,
       [](const S& s) {
         // A verb already entered blocks another one: the row "second verb" starts with Glagol 2
         // and is refused.
         EXPECT_EQ(s.Glagol, 1);
         EXPECT_EQ(s.VrstaGlagola, 1);
         EXPECT_EQ(s.SteviloDelov, 1);
       }},
      {"L1 b: a compound form", {"GVE", "", "b"}, {}, true, "(*PVD:(-GPO:@0))", 0,
       [](const S& s) { EXPECT_EQ(s.Glagol, 2); }},
      {"L1 c", {"GVE", "", "c"}, {}, true, "(*PVD:(-GPO:@0))", 0, [](const S& s) { EXPECT_EQ(s.Glagol, 4); }},
      {"L2 n: negated", {"GVE", "", "-n"}, {}, true, "(0PVD:(-GGL:@2))", 0,
       [](const S& s) { EXPECT_EQ(s.Glagol, 17); }},
      {"L2 n with 0x1000", {"GVE", "", "-n"}, [](S& s, F&) { s.Lastnosti = 0x1000; }, false},
      {"L3 b: second word's reading", {"GVE", "", "--b", 0, {0, 0}}, {}, true, "(0PVD:(-GGL:@2))", 0,
       [](const S& s) { EXPECT_EQ(s.CakajocaLema, G_DAL); }},
      {"agreement fails: entered at a price", {"GVE", "z"}, [](S& s, F&) { s.Opis1[0] = 'm'; }, true,
       "(0PVD:(-GGL:@1))", -10000000},
      {"after PVP (code 4), agreeing", {"GVE"}, [](S& s, F&) { s.Pricakovanje = 4; }, true, "(0PVD:(-GGL:@1))",
       -10000000},
      {"after PVP (code 4), not agreeing", {"GVE", "z"},
       [](S& s, F&) { s.Pricakovanje = 4; s.Opis1[0] = 'm'; }, true, "(0PVD:(-GGL:@1))", -310000000},
      {"after a conjunction and a member", {"GVE"},
       [](S& s, F& f) { s = f.Kandidat("(x)"); s.Veznik = 'd'; s.SteviloDelov = 1; s.Lastnosti = 0x2000; }, true,
       "(x),(0PVD:(-GGL:@1))", -590000},
      {"after a GPO of mood 2", {"GVE"}, [](S& s, F&) { s.VrstaGlagola = 1; s.Nacin = 2; s.PrviClen = 1; }, true,
       "(0PVD:(-GGL:@1))", 0, [](const S& s) { EXPECT_EQ(s.PrviClen, 0); }},
      {"mood 2 with subject 4 first", {"GVE"},
       [](S& s, F&) { s.VrstaGlagola = 1; s.Nacin = 2; s.PrviClen = 1; s.Osebek = 4; }, false},
      {"verb kind set otherwise", {"GVE"}, [](S& s, F&) { s.VrstaGlagola = 1; s.Nacin = 1; }, false},
      {"second verb", {"GVE"}, [](S& s, F&) { s.Glagol = 2; }, false},
      {"subject 1", {"GVE"}, [](S& s, F&) { s.Osebek = 1; }, false},
      {"participle head", {"GVE"}, [](S& s, F&) { s.Deleznik = 1; }, false},
      {"third person subject, verb not negated", {"GVE"},
       [](S& s, F&) { s.Osebek = 4; s.Opis1[3] = 't'; }, false},
      {"third person subject, negated verb", {"GVE", "", "-n"},
       [](S& s, F&) { s.Osebek = 4; s.Opis1[3] = 't'; }, true, "(0PVD:(-GGL:@2))", 0},
      {"first person subject, same person", {"GVE", "---p"}, [](S& s, F&) { s.Osebek = 4; s.Opis1[3] = 'p'; },
       true, "(0PVD:(-GGL:@1))", 0},
      {"first person dual", {"GVE"}, [](S& s, F&) { s.Osebek = 4; s.Opis1[3] = 'p'; s.Opis1[1] = 'e'; }, false},
      {"person differs", {"GVE", "---d"}, [](S& s, F&) { s.Osebek = 4; s.Opis1[3] = 'p'; }, false},
      {"valency refuses a plain verb", {"GVE"}, [](S& s, F&) { s.Zastavice = 0x2; }, false},
      {"a compound form has no valency check", {"GVE", "", "b"}, [](S& s, F&) { s.Zastavice = 0x2; }, true,
       "(*PVD:(-GPO:@0))"},
      {"frame 0x1000 for a plain verb", {"GVE"}, [](S& s, F&) { ImaOkvir1(s); s.Okvir1->zastavice = 0x1000; },
       false},
      {"frame 0x1000 for a compound form", {"GVE", "", "b"},
       [](S& s, F&) { ImaOkvir1(s); s.Okvir1->zastavice = 0x1000; }, true, "(*PVD:(-GPO:@0))", 0},
  };
  Preveri(primeri);
}

TEST_F(StavcniClenEN, GVEAfterAnInsertedClause) {
  // Both rows have the same insertion count and differ only in the string, so the price of four
  // million depends on the rule finding "ODV" in the text written so far.
  const std::vector<Primer> primeri = {
      {"ODV in the string", {"GVE"},
       [](S& s, F& f) { s = f.Kandidat("(-ODV:x)"); s.SteviloVstavkov = 1; }, true, "(-ODV:x),(0PVD:(-GGL:@1))",
       -4000000},
      {"no ODV", {"GVE"}, [](S& s, F& f) { s = f.Kandidat("(-DOV:x)"); s.SteviloVstavkov = 1; }, true,
       "(-DOV:x),(0PVD:(-GGL:@1))", 0},
  };
  Preveri(primeri);
}

TEST_F(StavcniClen, GPO) {
  // L3 gives the mood and L2 the verb kind, as for GOS. With an insertion before it the price is 5
  // million, 5.1 million when the subject is absent and 0x100000 is set, and 205 million with
  // participle code 2 after three members; L1 d lifts it. A complement found too early is accepted
  // only if it is 'r' or if a participle has been entered; GPOLooksForALaterHostOfTheComplement
  // covers the third way.
  const std::vector<Primer> primeri = {
      {"conditional", {"GPO", "", "--b"}, {}, true, "(*PVD:(-GPO:@0))", 0,
       [](const S& s) {
         // The mood can be set only once, so a second GPO is refused. Mood 2 is the one after
         // which the GVE table still admits a finite verb.
         EXPECT_EQ(s.Nacin, 1);
         EXPECT_EQ(s.VrstaGlagola, 1);
         EXPECT_EQ(s.PrviClen, 1);
       }},
      {"L3 l, L2 i", {"GPO", "", "-il"}, {}, true, "(*PVD:(-GPO:@0))", 0,
       [](const S& s) {
         EXPECT_EQ(s.Nacin, 7);
         EXPECT_EQ(s.VrstaGlagola, 5);
       }},
      {"unknown mood", {"GPO", "", "--x"}, {}, false},
      {"mood set", {"GPO", "", "--b"}, [](S& s, F&) { s.Nacin = 1; }, false},
      {"0x40000 and not g", {"GPO", "", "--b"}, [](S& s, F&) { s.Lastnosti = 0x40000; }, false},
      {"0x40000 and g", {"GPO", "", "--g"}, [](S& s, F&) { s.Lastnosti = 0x40000; }, true, "(*PVD:(-GPO:@0))"},
      {"L1 d twice", {"GPO", "", "d-b"}, [](S& s, F&) { s.Lastnosti = 0x10000; }, false},
      {"inserted member, subject", {"GPO", "", "--b"},
       [](S& s, F&) { s.SteviloDelov = 2; s.SteviloVstavkov = 1; s.Osebek = 1; }, true, "(*PVD:(-GPO:@0))",
       -5000000, [](const S& s) { EXPECT_EQ(s.PrviClen, 0); }},
      {"inserted member, 0x100000", {"GPO", "", "--b"},
       [](S& s, F&) { s.SteviloDelov = 2; s.SteviloVstavkov = 1; s.Lastnosti = 0x100000; }, true,
       "(*PVD:(-GPO:@0))", -5100000},
      {"inserted member, L1 d", {"GPO", "", "d-b"},
       [](S& s, F&) { s.SteviloDelov = 2; s.SteviloVstavkov = 1; s.Osebek = 1; }, true, "(*PVD:(-GPO:@0))"},
      {"participle 2 after three members", {"GPO", "", "--b"},
       [](S& s, F&) { s.SteviloDelov = 3; s.SteviloVstavkov = 1; s.Osebek = 1; s.Deleznik = 2; }, true,
       "(*PVD:(-GPO:@0))", -205000000},
      {"param 2 without subject, not first", {"GPO", "", "--b"},
       [](S& s, F& f) { f.a->parametri[2] = 1; s.Veznik = 'd'; }, false},
      {"second complement found", {"GPO", "", "--b"}, [](S& s, F&) { s.Dopolnilo2 = 'n'; }, false},
      {"r complement found", {"GPO", "", "--b"}, [](S& s, F&) { s.Dopolnilo1 = s.Dopolnilo2 = 'r'; }, true,
       "(*PVD:(-GPO:@0))"},
      {"complement without a later host", {"GPO", "", "--b"}, [](S& s, F&) { s.Dopolnilo1 = 'a'; }, false},
      {"complement before a participle", {"GPO", "", "--b"},
       [](S& s, F&) { s.Dopolnilo1 = 'a'; s.Deleznik = 1; }, true, "(*PVD:(-GPO:@0))"},
  };
  Preveri(primeri);
}

TEST_F(StavcniClen, GPOLooksForALaterHostOfTheComplement) {
  // Nodes: 0 the GPO at word 0; later nodes at words 1 and 2.
  const int32_t f = Vozlisce({"GPO", "", "--b"});
  // The only node here that can be a host. Of its two slots, kind 15 is the one that suits the
  // complement letter 'a'.
  const int32_t prs = Vozlisce({"PRS", "", "o-q", 1});
  const int32_t gve = Vozlisce({"GVE", "", "", 2});
  Vezava(prs, {3, 15});
  Vezava(gve, {14});
  // Each entry gives the first node of a word position, so the end of one position is the start of
  // the next. Filling all entries with the node count, here 3, makes every position empty; setting
  // the first three then gives positions 0, 1 and 2 one node each. The loop includes the index
  // POLOZAJEV because the last position needs an end as well.
  for (int32_t p = 0; p <= meje::POLOZAJEV; ++p) a->poved.PrvoVozlisce[p] = a->steviloVozlisc;
  a->poved.PrvoVozlisce[0] = f;
  a->poved.PrvoVozlisce[1] = prs;
  a->poved.PrvoVozlisce[2] = gve;
  a->poved.Konec = 8;
  // A complement letter already found, the end of the clause and whether the GPO may still enter.
  struct Gost {
    uint8_t crka;
    int32_t konec;
    bool sprejet;
  };
  // The end is exclusive: with end 1 the PRS at word 1 is already outside, so the letter 'a' that
  // passes with end 8 is refused.
  const Gost primeri[] = {
      {'a', 8, true},    // PRS slot of kind 15
      {'a', 1, false},   // the clause ends before the host
      {'n', 8, false},   // GVE is no host
      {'t', 8, false},
      {'N', 8, false},   // a letter without slot kinds
  };
  for (const Gost& g : primeri) {
    a->poved.Konec = g.konec;
    // A new candidate per case, since an accepted GPO leaves its mood behind and would be refused
    // the next time.
    T_STANJE_ANALIZE s = Kandidat();
    s.Dopolnilo1 = g.crka;
    EXPECT_EQ(a->VstaviStavcniClen(f, &s), g.sprejet ? 1 : 0) << g.crka << " " << g.konec;
  }
  // The host must have a head reading.
  a->poved.Konec = 8;
  // Everything else equals the accepted first case, the letter 'a' and end 8, so the refusal can
  // only come from the literal in place of the head's reading.
  a->vozlisca[prs].Branja[0] = -1;
  T_STANJE_ANALIZE s = Kandidat();
  s.Dopolnilo1 = 'a';
  EXPECT_EQ(a->VstaviStavcniClen(f, &s), 0);
}

// --- non-finite heads in the automaton ---

TEST_F(StavcniClen, IGPandIGS) {
  // State 1 is the usual starting point; state 0, which Kandidat leaves, counts as outside the
  // automaton and refuses these heads.
  auto stanje1 = [](S& s, F&) { s.StanjeAvtomata = 1; };
  // The label letter selects the next state and the participle code: from state 1, IGP t leads to
  // 3 and n to 48, while IGS n leads to 68. A head without a valency record pays 10000 and one
  // with a record pays nothing, but IGP p is refused without a record. For p the description's
  // byte decides: 'G' makes it verbal and asks for two slots, otherwise it is written as IPP.
  const std::vector<Primer> primeri = {
      {"IGP t", {"IGP", "", "t"}, stanje1, true, "(0PVD:(-IGG:@1))", -10000,
       [](const S& s) {
         // State 3 does not take another IGP t, as the row "where kind 1 may not follow" starts
         // from it and is refused.
         EXPECT_EQ(s.StanjeAvtomata, 3);
         EXPECT_EQ(s.Deleznik, 2);
         EXPECT_EQ(s.SteviloDelov, 1);
       }},
      {"IGP n", {"IGP", "", "n"}, stanje1, true, "(0PVD:(-IGG:@1))", -10000,
       [](const S& s) {
         EXPECT_EQ(s.StanjeAvtomata, 48);
         EXPECT_EQ(s.Deleznik, 3);
       }},
      {"IGP outside the automaton", {"IGP", "", "t"}, {}, false},
      {"IGP after the relative marker", {"IGP", "", "t"}, [](S& s, F&) { s.StanjeAvtomata = 200; }, false},
      {"IGP t where kind 1 may not follow", {"IGP", "", "t"}, [](S& s, F&) { s.StanjeAvtomata = 3; }, false},
      {"IGP other letter", {"IGP", "", "x"}, stanje1, false},
      {"IGP p without a record", {"IGP", "", "p"}, stanje1, false},
      {"IGP p, adjective-like", {"IGP", "", "p"}, [](S& s, F& f) { s.StanjeAvtomata = 1; f.Vezava(0, {1}); }, true,
       "(0PVD:(-IPP:@1))", 0,
       [](const S& s) {
         // The code 100 sets the adjective-like reading apart from the verbal p, which gets 1,
         // although the node itself has the same letters.
         EXPECT_EQ(s.Deleznik, 100);
         EXPECT_EQ(s.StanjeAvtomata, 48);
       }},
      {"IGP p, adjective-like skips the impersonal check", {"IGP", "-d", "p"},
       [](S& s, F& f) { s.StanjeAvtomata = 1; s.Lastnosti = 0x400; f.Vezava(0, {1}); }, true, "(0PVD:(-IPP:@1))"},
      {"IGP t, impersonal check", {"IGP", "-d", "t"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Lastnosti = 0x400; },
       false},
      {"IGP p, verbal with one slot", {"IGP", "", "p"},
       [](S& s, F& f) { s.StanjeAvtomata = 1; f.Vezava(0, {1}); f.zbirka.bajti[7] = 'G'; }, false},
      {"IGP p, verbal with two slots", {"IGP", "", "p"},
       [](S& s, F& f) { s.StanjeAvtomata = 1; f.Vezava(0, {1, 2}); f.zbirka.bajti[7] = 'G'; }, true,
       "(0PVD:(-IGG:@1))", 0, [](const S& s) { EXPECT_EQ(s.Deleznik, 1); }},
      {"IGP with a required complement", {"IGP", "", "t"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Zahteva1 = 'n'; },
       false},
      {"IGP agreement", {"IGP", "z", "t"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Opis1[0] = 'm'; }, false},
      {"IGP after an auxiliary", {"IGP", "", "t"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Pomoznik = 1; }, false},
      {"IGS n", {"IGS", "", "n"}, stanje1, true, "(0PVD:(-IGG:@1))", -10000,
       [](const S& s) {
         EXPECT_EQ(s.StanjeAvtomata, 68);
         EXPECT_EQ(s.Deleznik, 3);
       }},
      {"IGS d where kind 5 may not follow", {"IGS", "", "d"}, stanje1, false},
      {"IGS n outside the automaton", {"IGS", "", "n"}, {}, false},
      {"IGS other letter", {"IGS", "", "t"}, stanje1, false},
      {"IGS valency refuses", {"IGS", "", "n"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Zastavice = 0x2; }, false},
      {"IGS with a record", {"IGS", "", "n"}, [](S& s, F& f) { s.StanjeAvtomata = 1; f.Vezava(0, {1}); }, true,
       "(0PVD:(-IGG:@1))", 0},
  };
  // The setups above run only inside Preveri, so this does not undo them. Once a row has set the
  // byte to 'G' it stays, which is why the adjective-like rows must come before the verbal ones.
  zbirka.bajti.clear();
  Preveri(primeri);
}

// Enters the first head through the rule itself instead of setting state 68 by hand, so the test
// also follows the automaton from one head to the next.
TEST_F(StavcniClen, IGSnTwiceInOneClause) {
  const int32_t f = Vozlisce({"IGS", "", "n"});
  const int32_t g = Vozlisce({"IGS", "", "n", 1});
  T_STANJE_ANALIZE s = Kandidat();
  s.StanjeAvtomata = 1;
  ASSERT_EQ(a->VstaviStavcniClen(f, &s), 1);
  EXPECT_EQ(s.StanjeAvtomata, 68);
  // Even without the participle code of the first, state 68 takes no kind 4.
  s.Deleznik = 0;
  EXPECT_EQ(a->VstaviStavcniClen(g, &s), 0);
}

TEST_F(StavcniClen, IGR) {
  // The rule writes two members at once, an empty subject and the predicate, joined by a comma.
  // After an existing "(x)" another comma comes first. Hence it needs a candidate without a
  // subject.
  const std::vector<Primer> primeri = {
      {"elided subject", {"IGR"}, [](S& s, F&) { s.StanjeAvtomata = 1; }, true,
       "(-OSB:(-ZBR:())),(0PVD:(-IGG:@1))", -10000,
       [](const S& s) {
         EXPECT_EQ(s.StanjeAvtomata, 201);
         // The empty subject gets code 2. As the row "subject present" shows, a candidate that
         // already has a subject is refused.
         EXPECT_EQ(s.Osebek, 2);
         // The auxiliary and the verb kind are both filled with 99, so neither reads as empty any
         // more, although no auxiliary was entered.
         EXPECT_EQ(s.Pomoznik, 99);
         EXPECT_EQ(s.VrstaGlagola, 99);
         EXPECT_EQ(s.Deleznik, 3);
         // Only one member is counted, though two brackets were written.
         EXPECT_EQ(s.SteviloDelov, 1);
         EXPECT_EQ(s.Polozaj, 0);
       }},
      {"L2 n: second word's text", {"IGR", "", "-n", 0, {0, 0}},
       [](S& s, F& f) { s.StanjeAvtomata = 1; f.Vezava(0, {1}); }, true, "(-OSB:(-ZBR:())),(0PVD:(-IGG:@2))", 0,
       [](const S& s) { EXPECT_EQ(s.Lastnosti, 0x10000u); }},
      {"after a member", {"IGR"}, [](S& s, F& f) { s = f.Kandidat("(x)"); s.StanjeAvtomata = 1; }, true,
       "(x),(-OSB:(-ZBR:())),(0PVD:(-IGG:@1))", -10000},
      {"outside the automaton", {"IGR"}, {}, false},
      {"kind 3 not allowed", {"IGR"}, [](S& s, F&) { s.StanjeAvtomata = 4; }, false},
      {"subject present", {"IGR"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Osebek = 1; }, false},
      {"required complement", {"IGR"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Zahteva1 = 'n'; }, false},
      {"agreement", {"IGR", "z"}, [](S& s, F&) { s.StanjeAvtomata = 1; s.Opis1[0] = 'm'; }, false},
  };
  Preveri(primeri);
}

// --- the string's limit ---

TEST_F(StavcniClen, AppendsStopAtTheStringsLimit) {
  const int32_t f = Vozlisce({"GOS"});
  // Begins with the separator, because the candidates here are never empty. Its 13 characters
  // enter the length sums below.
  const std::string glava = ",(0PVD:(-GGL:";
  // Measured with the node writer instead of written as a number, so the cases keep their distance
  // from the limit if the node's text changes.
  const std::string list = List(f, 1);
  const uint64_t meja = T_STANJE_ANALIZE::NAJDALJSI_NIZ;
  // The length of the string before the call, and whether the node should still fit.
  struct Meja {
    uint64_t dolzina;
    bool sprejet;
  };
  // (The node writer keeps a margin for its numbers, so a node text does
  // not end right at the limit.)
  const Meja primeri[] = {
      {meja - glava.size() - list.size() - 20, true},
      {meja - glava.size() - list.size() - 1, false},  // one character too many
      {meja - glava.size() - 1, false},                // the node text does not fit
      {meja - 3, false},                               // the head text does not fit
      {meja, false},                                   // not even the separator
  };
  for (const Meja& m : primeri) {
    SCOPED_TRACE(m.dolzina);
    // The mark is set by a refused append and is not cleared by the next call's success here, so
    // each case starts it from zero.
    a->prekoracitev = 0;
    T_STANJE_ANALIZE s = Kandidat(std::string(m.dolzina, 'x'));
    EXPECT_EQ(a->VstaviStavcniClen(f, &s), m.sprejet ? 1 : 0);
    // Tells a refusal for lack of room from a refusal by a rule, since the return value is 0 in
    // both.
    EXPECT_EQ(a->prekoracitev, m.sprejet ? 0 : 1);
    // Checked for refused cases too: an append that fails must not leave a length beyond the
    // limit.
    EXPECT_LE(s.Dolzina, meja);
    if (m.sprejet) {
      // The start was 20 short of the limit after head and text, and the two closing brackets
      // bring it to 18.
      EXPECT_EQ(s.Dolzina, meja - 18);
      // Cuts off the run of 'x' and so compares only what the call has appended.
      EXPECT_EQ(Niz(s).substr(m.dolzina), glava + list + "))");
    }
  }
}

}  // namespace
