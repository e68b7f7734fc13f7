// The node grammar of phrase-level nodes: the entry tests and the kind gate,
// and the rules of POU, LOC, PRD, PRP, CLN, CLE, PRE and DPR over a small
// sentence, as tables of (state, node) -> accepted, the string after, the
// kind and the score change; then the string limit and literal elements.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

// The sentence, positions from 0:
//   0 v  1 hi&scaron;i  2 ,  3 saj  4 ,  5 Vas  6 tudi  7 ki  8 ,  9 tudi  10 na
// "v" has descriptions of the classes 'x', 'X' and '-', "ki" of 'y', 'q'
// and 'y'; the reading of "na" carries the usage mark 'Y' (-100000 in a
// leaf with its tag).
const char kBesedilo[] = "v hi&scaron;i , saj , Vas tudi ki , tudi na";
// "Dm" and sixteen dashes take indices 0 to 17, so 'Y' lands at index 18, the nineteenth character
// of the tag. Expected strings write this tag as <Na>, which Oznake maps back to the full
// constant.
const std::string kNaOznaka = "Dm" + std::string(16, '-') + "Y";

// Overrides the parameter hook so that a test can change a language parameter between two calls on
// the same analyser.
class Analiza : public PrAnaliza1 {
 public:
  // The parse areas have to exist before Vozlisce writes into vozlisca. EXPECT_TRUE is used
  // because the ASSERT macros return from the function and cannot stand in a constructor.
  explicit Analiza(PrZbirka* z) : PrAnaliza1(z) { EXPECT_TRUE(ZagotoviObmocjaRazclenitve()); }
  // The Slovenian values, with parameters 11 and 17 settable.
  int32_t VrniParameterJezika(int32_t n) override {
    // find rather than operator[] keeps a query from adding an entry; a number that is not in the
    // map answers 0.
    auto it = parametri.find(n);
    return it == parametri.end() ? 0 : it->second;
  }
  // Numbers 11 and 17 are left out and so start as 0; StageAndKindGate sets them for its rows.
  std::map<int32_t, int32_t> parametri = {{1, 1}, {4, 10}, {5, 4}, {8, 1}, {12, 1},
                                          {13, 1}, {14, 1}, {15, 1}, {16, 1}};
};

// A descriptor: the category, then "NNc" items setting letter NN to c;
// every other letter is '-'.
std::string Opis(const char* kategorija, const char* crke = "") {
  // Starts from a full-length descriptor of dashes, so a letter that a test does not name is
  // present as '-' and not missing. ShortDescriptorsSayNothingPastTheirEnd covers the other case.
  std::string o(T_VOZLISCE_ANALIZE::DOLZINA_OPISA, '-');
  // The category must have exactly three characters: replace would otherwise change the length and
  // shift the letters behind it.
  o.replace(0, 3, kategorija);
  for (const char* p = crke; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    // An item is two digits and a letter, with no check for a cut one, so "06i" needs its leading
    // zero. Letters count from 1: "16v17r" sets o[15] to 'v' and o[16] to 'r'.
    const int n = (p[0] - '0') * 10 + (p[1] - '0');
    o[n - 1] = p[2];
    p += 3;
  }
  return o;
}

// The state a row starts from.
struct T_ZACETEK {
  // Rows fill this with designated initialisers, which C++ accepts only in the order of
  // declaration. Moving a field breaks the rows that name it together with its neighbours.
  std::string niz = "";
  uint8_t vrsta = 0;
  uint16_t w = 0;
  // Stanje copies a to ZastavicaA, b to ZastavicaB and f to ZastaviceZakljucka.
  uint8_t a = 0, b = 0, f = 0;
  int16_t odprtih = 0;
  // For example "..r" leaves the first two letters 0 and sets the third, the case letter, to 'r'.
  std::string crke = "";  // letters 1.. of the first group ('.' leaves 0)
  uint8_t stopnja = 0;
  uint8_t oznaka = 0;
  // The LOC rows use 7 and 1 here, and both values turn away a comma that is otherwise accepted.
  int32_t blokada = 0;
};

// What one insertion did. The score is the difference made by the call, not the total, so a row
// need not know what the state had before.
struct T_IZID {
  int32_t r;
  std::string niz = "";
  int32_t vrsta;
  int64_t ocena;
};

// Each test gets its own fixture, so a changed parameter, language code or node does not reach the
// next test. A case builds a node with Vozlisce and a state with Stanje, applies one to the other
// with Vstavi, and then compares the result or looks into the state, which keeps the changes.
class BesednaZveza : public ::testing::Test {
 protected:
  void SetUp() override {
    // Descriptions are told apart by id in the expected leaves. "ki" prints 201,202,203 when a
    // rule keeps all of them, 201,203 when it wants class 'y' and 202 when it wants 'q'.
    z.DodajOpis(0x101, 0, 'x');
    z.DodajOpis(0x102, 0, 'X');
    z.DodajOpis(0x103, 0, '-');
    z.DodajOpis(0x201, 0, 'y');
    z.DodajOpis(0x202, 0, 'q');
    z.DodajOpis(0x203, 0, 'y');
    // The entry numbers are the hex numbers that open a leaf: "v" gives {20;...} and "ki"
    // {25;...}. Both "tudi" share entry 0x24, so their leaves differ only in the position in
    // brackets.
    vhod = testna::Zgradi(z, kBesedilo,
                          {{{B("v", {{0x20, "Dm", 1, {0x101, 0x102, 0x103}}}), B("hi&scaron;i", {{0x21, "Sozem"}}),
                             L(","), B("saj", {{0x22, "Vp"}}), L(","), B("Vas", {{0x23, "Zop"}}),
                             B("tudi", {{0x24, "Lad"}}), B("ki", {{0x25, "Zv", 1, {0x201, 0x202, 0x203}}}), L(","),
                             B("tudi", {{0x24, "Lad"}}), B("na", {{0x27, kNaOznaka}})}}});
    // A fatal failure in SetUp makes the framework skip the test body, which would otherwise use a
    // null chunk.
    ASSERT_NE(vhod, nullptr);
    a = std::make_unique<Analiza>(&z);
    // The tests call the node rules directly, so the chunk the analyser works on is set by hand.
    // The text and the chunk are held as pointers and must outlive it.
    a->besedilo = kBesedilo;
    a->vhod = vhod.get();
    a->prvaBeseda = 0;
    // Positions 0 to 10 of the sentence; this has to change together with kBesedilo and the tokens
    // above.
    a->steviloBesed = 11;
  }

  // A node over `elementov` words from p; the elements whose bit is set in
  // `literali` are literal (reading -1), the others take their word's reading.
  int32_t Vozlisce(const std::string& opis, int32_t p, int32_t elementov = 1, uint32_t literali = 0) {
    // Takes the next free slot. Slots are not given back within a test, so an index returned
    // earlier stays valid while more nodes are added.
    T_VOZLISCE_ANALIZE& v = a->vozlisca[a->steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    v.Enota = p;
    // One word per element, so the element e stands at position p + e.
    v.SteviloElementov = static_cast<int16_t>(elementov);
    v.SteviloBesed = static_cast<int16_t>(elementov);
    v.Zastavice = VOZLISCE_FRAZA;
    std::snprintf(v.Opis, sizeof v.Opis, "%s", opis.c_str());
    // Fills all the element slots, the unused ones with -1 too. With p = 7, two elements and
    // literali = 2, element 0 takes the first reading of "ki" and element 1, whose bit is set,
    // gets -1.
    for (int32_t e = 0; e < T_VOZLISCE_ANALIZE::ELEMENTOV; ++e)
      v.Branja[e] = e < elementov && !(literali & (1u << e)) ? vhod->prvaOznakaBesede[p + e] : -1;
    return a->steviloVozlisc++;
  }

  // A state holds a string of about four thousand characters, so it is created on the heap and
  // handed over to the caller.
  static std::unique_ptr<T_STANJE_ANALIZE_S> Stanje(const T_ZACETEK& z) {
    auto s = std::make_unique<T_STANJE_ANALIZE_S>();
    // Clears the whole state, the score included, so that what a row does not name is zero. Fields
    // without a place in T_ZACETEK, such as Globina or SteviloClanov, are set by the test
    // afterwards.
    std::memset(s.get(), 0, sizeof *s);
    std::memcpy(s->Niz, z.niz.data(), z.niz.size());
    // The string is copied without a terminator; its end is given by this length.
    s->Dolzina = z.niz.size();
    s->Vrsta = z.vrsta;
    s->ZastaviceBesede = z.w;
    s->ZastavicaA = z.a;
    s->ZastavicaB = z.b;
    s->ZastaviceZakljucka = z.f;
    s->OdprtihOklepajev = z.odprtih;
    // Letters past the size of Crke1 are dropped, and '.' becomes a zero byte, which differs from
    // the letter '-'.
    for (size_t i = 0; i < z.crke.size() && i < sizeof s->Crke1; ++i) s->Crke1[i] = z.crke[i] == '.' ? 0 : z.crke[i];
    s->Stopnja = z.stopnja;
    s->Oznaka = z.oznaka;
    s->Blokada = z.blokada;
    return s;
  }

  T_IZID Vstavi(int32_t f, T_STANJE_ANALIZE_S* s) {
    // Read before the call, because the rule changes the score in place.
    const int64_t pred = s->Ocena;
    const int32_t r = a->VstaviBesednoZvezo(f, s);
    // The string is cut by its length. After a refusal these values are still filled in, but
    // Preveri does not compare them.
    return {r, std::string(s->Niz, s->DolzinaNiza()), s->Vrsta, s->Ocena - pred};
  }

  // "<Tag>" in an expected string stands for that tag's id in hex.
  std::string Oznake(const std::string& t) {
    // Tag ids are given out by the test lexicon, so the expected strings name the tag and the
    // number is looked up when the test runs.
    std::string izhod;
    std::smatch m;
    std::string ostanek = t;
    static const std::regex kOznaka("<([A-Za-z-]+)>");
    while (std::regex_search(ostanek, m, kOznaka)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "<%x>", z.Oznaka(m[1].str() == "Na" ? kNaOznaka : m[1].str()));
      // The match points into ostanek, so the prefix has to be taken before the next statement
      // replaces that string.
      izhod += m.prefix().str() + hex;
      ostanek = m.suffix().str();
    }
    return izhod + ostanek;
  }

  // One row of a rule table. A refused row still has to fill the last three fields, usually with
  // "", 0, 0, and they are not looked at.
  struct T_PRIMER {
    const char* ime;
    std::string opis;
    int32_t p;
    int32_t elementov;
    uint32_t literali;
    T_ZACETEK zacetek;
    int32_t r;
    std::string niz;  // after, when accepted
    int32_t vrsta;    // after, when accepted
    int64_t ocena;    // change, when accepted
  };
  void Preveri(const std::vector<T_PRIMER>& primeri) {
    for (const T_PRIMER& p : primeri) {
      SCOPED_TRACE(p.ime);
      // A new node for each row, because a rule may rewrite the node it enters:
      // PreNominativeBecomesCaselessForGood shows a letter changed that way.
      const int32_t f = Vozlisce(p.opis, p.p, p.elementov, p.literali);
      auto s = Stanje(p.zacetek);
      const T_IZID izid = Vstavi(f, s.get());
      EXPECT_EQ(izid.r, p.r);
      // A refusal promises nothing about the string, the kind or the score, so the row ends here.
      if (p.r == 0) continue;
      EXPECT_EQ(izid.niz, Oznake(p.niz));
      EXPECT_EQ(izid.vrsta, p.vrsta);
      EXPECT_EQ(izid.ocena, p.ocena);
    }
  }

  // Members are destroyed in reverse order, so the analyser goes first, then the chunk and the
  // lexicon it points to. Keep this order.
  testna::Zbirka z;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<Analiza> a;
};

// --- entry tests and the kind gate ---

TEST_F(BesednaZveza, StageAndKindGate) {
  // Two tests in a row: the stage first, then the kind. JED at kind 0 passes at stages 0 and 200
  // and fails at 4, 9 and 199. Kind 25 passes stage 9, yet JED is still refused there by the gate
  // of that kind.
  const struct {
    std::string opis;
    uint8_t stopnja, vrsta, a;
    // Language parameters 11 and 17 can open a gate: at kind 10, PRS passes with parameter 11 set
    // and JED with parameter 17 set, and both are refused when these are 0.
    int32_t p11, p17;
    bool dopusti;
  } primeri[] = {
      {Opis("LOC", "16v17r"), 4, 4, 0, 0, 0, false},
      {Opis("JED"), 4, 0, 0, 0, 0, false},
      {Opis("DXN"), 5, 0, 0, 0, 0, true},
      {Opis("DXC"), 5, 0, 0, 0, 0, true},
      {Opis("DXE"), 5, 0, 0, 0, 0, false},
      {Opis("DXE"), 2, 0, 0, 0, 0, true},
      {Opis("DXC"), 3, 0, 0, 0, 0, false},
      {Opis("DXC"), 6, 0, 0, 0, 0, true},
      {Opis("DXN"), 7, 0, 0, 0, 0, true},
      {Opis("JED"), 9, 0, 0, 0, 0, false},
      {Opis("VEZ", "16v"), 9, 25, 0, 0, 0, true},   // kind 25 passes the stage test
      {Opis("JED"), 9, 25, 0, 0, 0, false},         // but its gate admits VEZ only
      {Opis("JED"), 199, 0, 0, 0, 0, false},
      {Opis("JED"), 200, 0, 0, 0, 0, true},
      {Opis("JED"), 0, 0, 0, 0, 0, true},
      {Opis("JED"), 0, 3, 0, 0, 0, true},
      {Opis("JED"), 0, 5, 0, 0, 0, false},
      {Opis("LOC", "16v17w"), 0, 36, 0, 0, 0, false},
      {Opis("DPR"), 0, 8, 0, 0, 0, true},
      {Opis("JED"), 0, 8, 0, 0, 0, false},
      {Opis("LOC", "16v17w"), 0, 10, 0, 0, 0, true},
      {Opis("LOC", "16v17d"), 0, 10, 0, 0, 0, true},
      {Opis("LOC", "16v17t"), 0, 10, 0, 0, 0, false},
      {Opis("CLE"), 0, 10, 0, 0, 0, true},
      {Opis("JED"), 0, 10, 0, 0, 0, false},
      {Opis("JED"), 0, 10, 0, 0, 1, true},
      {Opis("PRS"), 0, 10, 0, 0, 0, false},
      {Opis("PRS", "23d"), 0, 10, 0, 0, 0, true},
      {Opis("PRV"), 0, 10, 0x10, 0, 0, true},
      {Opis("PRS"), 0, 10, 0, 1, 0, true},
      {Opis("CLE"), 0, 11, 0, 0, 0, true},
      {Opis("CLE"), 0, 12, 0, 0, 0, false},
      {Opis("PRE"), 0, 12, 0, 0, 0, true},
      {Opis("LOC", "16v17r"), 0, 13, 0, 0, 0, true},
      {Opis("LOC", "16v17d"), 0, 13, 0, 0, 0, false},
      {Opis("DPR"), 0, 15, 0, 0, 0, true},
      {Opis("PRE"), 0, 15, 0, 0, 0, false},
      {Opis("PRE"), 0, 17, 0, 0, 0, true},
      {Opis("PRE"), 0, 33, 0, 0, 0, true},
      {Opis("LOC", "16v17d"), 0, 18, 0, 0, 0, true},
      {Opis("VEZ", "16v"), 0, 22, 0, 0, 0, true},
      {Opis("LOC", "16v17w"), 0, 19, 0, 0, 0, false},
      {Opis("LOC", "16v17t"), 0, 27, 0, 0, 0, true},
      {Opis("LOC", "16v17r"), 0, 29, 0, 0, 0, false},
      {Opis("VEZ", "16v"), 0, 29, 0, 0, 0, true},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.opis + " stage " + std::to_string(p.stopnja) + " kind " + std::to_string(p.vrsta));
    // Both are written for every row, zeros included, so that a 1 from one row does not open the
    // gate of the next.
    a->parametri[11] = p.p11;
    a->parametri[17] = p.p17;
    const int32_t f = Vozlisce(p.opis, 2);
    auto s = Stanje({.vrsta = p.vrsta, .a = p.a, .stopnja = p.stopnja});
    // Asks the gate alone; nothing is inserted, so the text under the node plays no part in the
    // expectations.
    EXPECT_EQ(a->DopustiBesednoZvezo(a->vozlisca[f], *s), p.dopusti);
  }
}

TEST_F(BesednaZveza, PouIsAlwaysEntered) {
  // All rows start at kind 5. An empty string takes kind 30, a started one stays at 5. Letter 23
  // sets the price: 'l' and 'z' cost 100000000, '-' a tenth of that.
  const struct {
    const char* niz;
    char d23;
    uint8_t stopnja;
    int32_t vrsta;
    int64_t ocena;
  } primeri[] = {
      {"", 'l', 4, 30, -100000000},
      {"", 'z', 0, 30, -100000000},
      {"", '-', 0, 30, -10000000},
      {"(-JED:[1])", 'l', 0, 5, -100000000},  // a started phrase keeps its kind
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.niz);
    // A literal element, so no reading takes part in the score. One row runs at stage 4, where the
    // gate turns JED away, and the node still enters.
    const int32_t f = Vozlisce(Opis("POU", (std::string("23") + p.d23).c_str()), 2, 1, 1);
    auto s = Stanje({.niz = p.niz, .vrsta = 5, .stopnja = p.stopnja});
    const T_IZID izid = Vstavi(f, s.get());
    EXPECT_EQ(izid.r, 1);
    EXPECT_EQ(izid.niz, p.niz);
    EXPECT_EQ(izid.vrsta, p.vrsta);
    EXPECT_EQ(izid.ocena, p.ocena);
  }
}

// --- punctuation ---

TEST_F(BesednaZveza, Loc) {
  // The two letters after LOC in the output come from letters 17 and 23: 'w' with 'l' prints
  // LOCwl.
  const std::string r = Opis("LOC", "16v17r23v"), t = Opis("LOC", "16v17t23v"), w = Opis("LOC", "16v17w23v"),
                    wl = Opis("LOC", "16v17w23l"), v = Opis("LOC", "16v17v23v"), d = Opis("LOC", "16v17d23v");
  // Before the comma is written, trailing closers are dropped or added until the wanted number of
  // groups is open. "X))" with 0 open becomes "X" for two and "X)" for one; "X" with 3 open gains
  // a closer for two. At kind 13 the word after the comma matters: 'w' passes at 8, before "tudi",
  // and fails at 2 and 4, before "saj" and "Vas". The costs of 'w' and of 'v' at 27 nearly cancel:
  // -510100000 + 510000000 = -100000.
  Preveri({
      {"r after a clause opening", r, 2, 1, 1, {.niz = "X", .vrsta = 4}, 1, "X,(-LOCrv:[2])", 0, 80000000},
      {"r at kind 13", r, 2, 1, 1, {.niz = "X", .vrsta = 13}, 1, "X,(-LOCrv:[2])", 19, 80000000},
      {"r with flag 0x4", r, 2, 1, 1, {.niz = "X", .vrsta = 4, .w = 0x4}, 1, "X,(-LOCrv:[2])", 19, 80000000},
      {"r elsewhere", r, 2, 1, 1, {.niz = "X", .vrsta = 0}, 0, "", 0, 0},
      {"t balances to 2", t, 2, 1, 1, {.niz = "X))", .vrsta = 0, .w = 0x6}, 1, "X,(-LOCtv:[2])", 36, -2000},
      {"t balances to 1", t, 2, 1, 1, {.niz = "X))", .b = 0x6}, 1, "X),(-LOCtv:[2])", 36, -2000},
      {"t after a marked group", t, 2, 1, 1, {.niz = "X", .w = 0x6, .oznaka = '*'}, 0, "", 0, 0},
      {"t without a closable group", t, 2, 1, 1, {.niz = "X", .w = 0x2}, 0, "", 0, 0},
      {"w reopens the closing", w, 2, 1, 1, {.niz = "X))", .w = 0x802}, 1, "X,(-LOCwv:[2])", 5, -510100000},
      {"w with d23 l", wl, 2, 1, 1, {.niz = "X", .w = 0x2}, 1, "X,(-LOCwl:[2])", 26, -510100000},
      {"w waiting for a head", w, 2, 1, 1, {.niz = "X", .w = 0x42}, 0, "", 0, 0},
      {"w blocked", w, 2, 1, 1, {.niz = "X", .w = 0x2, .blokada = 7}, 0, "", 0, 0},
      {"w at 13 after PLO", w, 8, 1, 1, {.niz = "(-PLO:", .vrsta = 13, .w = 0x802}, 1, "(-PLO:,(-LOCwv:[8])", 5,
       -1010100000},
      {"w at 13 before saj", w, 2, 1, 1, {.niz = "(-PLO:", .vrsta = 13, .w = 0x2}, 0, "", 0, 0},
      {"w at 13 before Vas", w, 4, 1, 1, {.niz = "(-PLO:", .vrsta = 13, .w = 0x2}, 0, "", 0, 0},
      {"w at 13 without PLO", w, 8, 1, 1, {.niz = "X", .vrsta = 13, .w = 0x2}, 0, "", 0, 0},
      {"w at 13 with PZV", w, 8, 1, 1, {.niz = "(-PLO:(-PZV:", .vrsta = 13, .w = 0x2}, 0, "", 0, 0},
      {"w at 13 with closing 8", w, 8, 1, 1, {.niz = "(-PLO:", .vrsta = 13, .w = 0x2, .f = 8}, 0, "", 0, 0},
      {"v at 27 closes to 2", v, 2, 1, 1, {.niz = "X", .vrsta = 27, .w = 0x2, .odprtih = 3}, 1, "X),(-LOCvv:[2])",
       10, 510000000},
      {"w at 27", w, 2, 1, 1, {.niz = "X", .vrsta = 27, .w = 0x2}, 0, "", 0, 0},
      {"d after a dependent", d, 2, 1, 1, {.niz = "X)))", .w = 0x803}, 1, "X)),(-LOCdv:[2]),(-DSF:", 32, 10000},
      {"d after a genitive", d, 2, 1, 1, {.niz = "X", .w = 0x2, .crke = "..r"}, 0, "", 0, 0},
      {"d blocked", d, 2, 1, 1, {.niz = "X", .w = 0x2, .blokada = 1}, 0, "", 0, 0},
      {"other sort", Opis("LOC", "16v17k23v"), 2, 1, 1, {.niz = "X", .w = 0x2}, 0, "", 0, 0},
  });
}

TEST_F(BesednaZveza, LocInsideAnOpenWrapper) {
  // Letter 17 is 'p' here, but the comma is written as LOCvv, the same as for 'v'.
  const int32_t f = Vozlisce(Opis("LOC", "16v17p23v"), 2, 1, 1);
  // A further member of the noun phrase: the letters are saved, the case
  // kept.
  auto s = Stanje({.niz = "X", .vrsta = 6, .w = 0x4, .f = 1, .odprtih = 1, .crke = "mei"});
  EXPECT_EQ(Vstavi(f, s.get()).niz, "X),(-LOCvv:[2]),(-DSF:");
  // One group is closed in front of the comma and the new DSF is opened after it, so the count
  // ends where it began.
  EXPECT_EQ(s->OdprtihOklepajev, 1);
  // The letters "mei" are kept aside for the whole coordination, while the new member starts with
  // an empty first letter and the old case 'i'. DprAgreesWithTheKeptLettersOrOverridesGender
  // relies on this copy.
  EXPECT_EQ(std::string(s->ShranjeneCrke, 3), "mei");
  EXPECT_EQ(s->Crke1[0], 0);
  EXPECT_EQ(s->Crke1[2], 'i');
  // 0x4 stays and 0x8 and 0x40 are added.
  EXPECT_EQ(s->ZastaviceBesede, 0x4c);
  EXPECT_EQ(s->Vrsta, 6);
  // Inside a prepositional group.
  s = Stanje({.niz = "X", .w = 0x3, .a = 0x6, .b = 0x2, .f = 0x41});
  // T_ZACETEK has no field for the depth, so it is set here; 2 makes the reset to 0 below visible.
  s->Globina = 2;
  EXPECT_EQ(Vstavi(f, s.get()).niz, "X,(-LOCvv:[2])");
  // Bit 0x2 is gone from the word flags, and below also from ZastavicaA, where 0x6 becomes 0xc:
  // 0x4 stays and 0x8 is new.
  EXPECT_EQ(s->ZastaviceBesede, 0x1);
  EXPECT_EQ(s->ZastavicaA, 0xc);
  EXPECT_EQ(s->ZastavicaB, 0);
  EXPECT_EQ(s->ZastaviceZakljucka, 0x1);
  EXPECT_EQ(s->Globina, 0);
  // Once, not twice.
  EXPECT_EQ(Vstavi(f, s.get()).r, 0);
}

TEST_F(BesednaZveza, LocBeforeSajOnlyInSlovenian) {
  // Just the language code changes. The row is the one Loc expects to be refused, so the
  // acceptance comes from the code and not from the parameters, which stay as they were.
  a->kodaJezika = KODA_DE;
  Preveri({{"w at 13 before saj", Opis("LOC", "16v17w23v"), 2, 1, 1, {.niz = "(-PLO:", .vrsta = 13, .w = 0x2}, 1,
            "(-PLO:,(-LOCwv:[2])", 5, -1010100000}});
}

// --- predicative groups, determiners, particles ---

TEST_F(BesednaZveza, PredicativeGroupsDeterminersAndParticles) {
  // PRD keeps the descriptions whose class equals letter 16 and is refused when none is left; PRP
  // keeps all. A CLE pays 85000000 unless a comma stands before it: position 6 follows "Vas",
  // position 9 the comma at 8. For 'c', letter 18 'a' narrows the leaf from [9,10] to [10] and
  // adds 800000000, and the mark of "na" takes 100000 either way. A 'g' writes "CLE;" with a
  // semicolon in place of the colon.
  Preveri({
      {"PRD y ids", Opis("PRD", "16y"), 7, 1, 0, {}, 1, "(-PRP:(-PZV:(-PRE:{25;201,203}[7]<Zv>)", 34, 0},
      {"PRD q ids", Opis("PRD", "16q"), 7, 1, 0, {}, 1, "(-PRP:(-PZV:(-PRE:{25;202}[7]<Zv>)", 34, 0},
      {"PRD without an id of its class", Opis("PRD", "16x"), 7, 1, 0, {}, 0, "", 0, 0},
      {"PRD in an open wrapper", Opis("PRD", "16y"), 7, 1, 0, {.f = 1}, 0, "", 0, 0},
      {"PRP", Opis("PRP", "16a"), 7, 1, 0, {}, 1, "(-PRP:(-VEZra-:{25;201,202,203}[7]<Zv>)", 35, 0},
      {"PRP disagrees", Opis("PRP", "04m16a"), 7, 1, 0, {.crke = "z"}, 0, "", 0, 0},
      {"CLN opens", Opis("CLN", "16d"), 6, 1, 0, {}, 1, "(-CLNd:[6])", 0, 0},
      {"CLN after a unit", Opis("CLN", "16d"), 6, 1, 0, {.niz = "X"}, 1, "X,(-CLNd:[6])", 0, 0},
      {"CLN as a dependent", Opis("CLN", "16d"), 6, 1, 0, {.niz = "X", .vrsta = 6, .w = 0x10, .f = 1}, 1,
       "X,(-CLNd:[6])", 6, 0},
      {"CLN n reopens after a particle", Opis("CLN", "16n"), 6, 1, 0, {.niz = "X", .vrsta = 3, .f = 65}, 1,
       "X,(-CLNn:[6])", 0, 0},
      {"CLN after a particle", Opis("CLN", "16d"), 6, 1, 0, {.niz = "X", .vrsta = 3, .f = 65}, 0, "", 0, 0},
      {"CLN in a prepositional group", Opis("CLN", "16d"), 6, 1, 0, {.niz = "X", .a = 4, .f = 9}, 0, "", 0, 0},
      {"CLE not after a comma", Opis("CLE", "16d"), 6, 1, 0, {}, 1, "(-CLE:{24;}[6]<Lad>)", 0, -85000000},
      {"CLE after a comma", Opis("CLE", "16d"), 9, 1, 0, {}, 1, "(-CLE:{24;}[9]<Lad>)", 0, 0},
      {"CLE d after a head", Opis("CLE", "16d"), 9, 1, 0, {.niz = "X", .vrsta = 10}, 1, "X,(-CLE:{24;}[9]<Lad>)",
       17, 0},
      {"CLE e", Opis("CLE", "16e"), 9, 1, 0, {}, 1, "(-CLE:{24;}[9]<Lad>)", 3, 100},
      {"CLE e after a head", Opis("CLE", "16e"), 9, 1, 0, {.vrsta = 10}, 0, "", 0, 0},
      {"CLE c keeps the kind", Opis("CLE", "16c17a18a"), 9, 2, 0, {.vrsta = 11}, 1, "(-CLE:{27;}[10]<Na>)", 11,
       800000000 - 100000},
      {"CLE c whole node", Opis("CLE", "16c17a"), 9, 2, 0, {.vrsta = 11}, 1, "(-CLE:{27;}[9,10]<Na>)", 11,
       -100000},
      {"CLE j", Opis("CLE", "16j"), 9, 1, 0, {.f = 9}, 1, "(-CLE:{24;}[9]<Lad>)", 21, 0},
      {"CLE a, its comma after it", Opis("CLE", "16a"), 9, 1, 0, {.w = 0x2c, .f = 1}, 1, "(-CLE:{24;}[9]<Lad>),", 0,
       0},
      {"CLE d in a wrapper", Opis("CLE", "16d"), 9, 1, 0, {.f = 1}, 0, "", 0, 0},
      {"CLE g as a dependent", Opis("CLE", "16g"), 9, 1, 0, {.niz = "X", .w = 0x10, .f = 1}, 1,
       "X,(-CLE;{24;}[9]<Lad>)", 0, 0},
  });
}

TEST_F(BesednaZveza, ParticleFlags) {
  // 'b' is entered without writing anything.
  auto s = Stanje({.niz = "X"});
  // The string is unchanged, but the flags below do change; within a prepositional phrase even
  // those stay as they were, as the next test shows.
  EXPECT_EQ(Vstavi(Vozlisce(Opis("CLE", "16b"), 9), s.get()).niz, "X");
  EXPECT_EQ(s->ZastaviceZakljucka, 0x41);
  EXPECT_EQ(s->ZastaviceBesede, 1);
  EXPECT_EQ(s->ZastavicaA, 1);
  // 'g' after a head asking for a dependent.
  s = Stanje({.niz = "X", .w = 0x10, .f = 1});
  EXPECT_EQ(Vstavi(Vozlisce(Opis("CLE", "16g"), 9), s.get()).r, 1);
  // 17 is 0x10 with 0x1 added: the head still asks for its dependent after the particle.
  EXPECT_EQ(s->ZastaviceBesede, 17);
  EXPECT_EQ(s->ZastaviceZakljucka, 0x41);
  // The offset at which the new group starts: "X" is at 0, the comma at 1, "(-CLE;" at 2.
  EXPECT_EQ(s->TockaVstavljanja, 2u);
  // A determiner as a dependent stacks the head's letters and asks for a
  // genitive.
  s = Stanje({.niz = "X", .vrsta = 6, .w = 0x10, .f = 1, .crke = "mei"});
  EXPECT_EQ(Vstavi(Vozlisce(Opis("CLN", "16d"), 6), s.get()).r, 1);
  // The head's letters move to Crke2, and Crke1 then describes the dependent: its third letter is
  // the genitive 'r', its sixteenth the 'd' of the determiner.
  EXPECT_EQ(s->SteviloClanov, 1);
  EXPECT_EQ(std::string(s->Crke2, 3), "mei");
  EXPECT_EQ(s->Crke1[2], 'r');
  EXPECT_EQ(s->Crke1[15], 'd');
  EXPECT_EQ(s->ZastaviceZakljucka, 0x11);
}

TEST_F(BesednaZveza, AQuotationMarkInsideAPhraseIsPassedOver) {
  // After a preposition (iz "virov") the mark leaves the state as it
  // found it, where a particle of another sort is refused.
  const T_ZACETEK poPredlogu{.niz = "(-PZV:(-PRE:X)", .vrsta = 7, .f = 9, .odprtih = 1};
  // These are the values a PRE leaves behind in the tests below: kind 7, closing flags 9 and one
  // open group.
  auto s = Stanje(poPredlogu);
  EXPECT_EQ(Vstavi(Vozlisce(Opis("CLE", "16b"), 9), s.get()).r, 1);
  EXPECT_EQ(std::string(s->Niz, s->DolzinaNiza()), "(-PZV:(-PRE:X)");
  EXPECT_EQ(s->Vrsta, 7);
  EXPECT_EQ(s->ZastaviceZakljucka, 9);
  EXPECT_EQ(s->ZastaviceBesede, 0);
  EXPECT_EQ(s->ZastavicaA, 0);
  // A new copy, so that the refusal of 'd' cannot be due to the particle entered before it.
  s = Stanje(poPredlogu);
  EXPECT_EQ(Vstavi(Vozlisce(Opis("CLE", "16d"), 9), s.get()).r, 0);
}

// --- prepositions ---

TEST_F(BesednaZveza, Pre) {
  // Letter 16 is '-' already by default; it is written out to set this plain sort apart from the
  // 'c', 'g' and 'z' rows.
  const std::string pre = Opis("PRE", "16-");
  const std::string v = "{20;101,102,103}[0]<Dm>";
  // P1 rows start a phrase and keep all descriptions. P2 rows attach to a head and keep classes
  // 'x' and 'X', so "v" loses 103; "ki" has neither, keeps all three and pays 1000000. P3 rows,
  // with letter 17 'z', put the group in front of the string, and the leaf's cost counts twice:
  // -200000 + 100000 = -100000. When the wrapper is due (flags 65), it opens in front of the text
  // already there: "X" becomes "(-PZV:X,(-PRE:...".
  Preveri({
      {"P1 plain", pre, 0, 1, 0, {}, 1, "(-PZV:(-PRE:" + v + ")", 7, 0},
      {"P1 c", Opis("PRE", "16c"), 0, 1, 0, {}, 1, "(+PZV:(*PRE:" + v + ")", 7, 0},
      {"P1 g", Opis("PRE", "16g"), 0, 1, 0, {}, 0, "", 0, 0},
      {"P1 z", Opis("PRE", "16z"), 0, 1, 0, {}, 0, "", 0, 0},
      {"P1 wrapper due", pre, 0, 1, 0, {.niz = "X", .f = 65}, 1, "(-PZV:X,(-PRE:" + v + ")", 7, 0},
      {"P1 wrapper due after a particle", pre, 0, 1, 0, {.niz = "X", .vrsta = 3, .f = 65}, 0, "", 0, 0},
      {"P1 after a particle group", pre, 0, 1, 0, {.niz = "X", .w = 1, .a = 1, .b = 1, .f = 65}, 1,
       "(-PZV:X,(-PRE:" + v + ")", 7, 0},
      {"P1 in an open wrapper", pre, 0, 1, 0, {.niz = "X", .f = 1}, 0, "", 0, 0},
      {"P2 x and X ids", pre, 0, 1, 0, {.niz = "X)", .vrsta = 10, .w = 0x12, .crke = "me"}, 1,
       "X,(-PZV:(-PRE:{20;101,102}[0]<Dm>)", 7, 0},
      {"P2 after a closed dependent", pre, 0, 1, 0, {.niz = "X))))", .vrsta = 12, .f = 8, .crke = "me"}, 1,
       "X),(-PZV:(-PRE:{20;101,102}[0]<Dm>)", 7, -10000000},
      {"P2 after a head ending the phrase", pre, 0, 1, 0,
       {.niz = "X", .vrsta = 10, .w = 0x10, .crke = std::string(16, '.') + "x"}, 1, "X,(-PZV:(-PRE:{20;101,102}[0]<Dm>)", 7, -10000000},
      {"P2 without x ids", pre, 7, 1, 0, {.niz = "X", .vrsta = 10, .w = 0x10}, 1,
       "X,(-PZV:(-PRE:{25;201,202,203}[7]<Zv>)", 7, -1000000},
      {"P2 of a literal", pre, 8, 1, 1, {.niz = "X", .vrsta = 10, .w = 0x10}, 1, "X,(-PZV:(-PRE:[8])", 7, 0},
      {"P2 z", Opis("PRE", "16z"), 0, 1, 0, {.niz = "X", .vrsta = 10, .w = 0x10}, 1, "X,(-ZBR:[0])", 28, 0},
      {"P2 z after SAZ", Opis("PRE", "16z"), 0, 1, 0, {.niz = "(-SAZ", .vrsta = 10, .w = 0x10}, 0, "", 0, 0},
      {"P2 z at 11", Opis("PRE", "16z"), 0, 1, 0, {.niz = "X", .vrsta = 11, .w = 0x10}, 0, "", 0, 0},
      {"P2 at 0", pre, 0, 1, 0, {.niz = "X", .vrsta = 0, .w = 0x10}, 0, "", 0, 0},
      {"P3 to the front, leaf twice", Opis("PRE", "16-17z"), 10, 1, 0, {.niz = "X", .vrsta = 10, .w = 0x202}, 1,
       "(-PZV:(-PRE:{27;}[10]<Na>),X", 25, -200000 + 100000},
      {"P3 without a complete group", Opis("PRE", "16-17z"), 10, 1, 0, {.niz = "X", .vrsta = 10, .w = 0x200}, 0, "",
       0, 0},
      {"P3 c", Opis("PRE", "16c17z"), 10, 1, 0, {.niz = "X", .vrsta = 10, .w = 0x2}, 0, "", 0, 0},
  });
}

TEST_F(BesednaZveza, PreClassAndCode) {
  // In these rows the code is the letter's place in the alphabet, 'a' 1 to 'f' 6, while the class
  // is 3 for 'a' and 'c' and 2 for 'd', 'e' and 'f'.
  const struct {
    char d16;
    uint8_t razred, koda;
  } primeri[] = {{'a', 3, 1}, {'c', 3, 3}, {'d', 2, 4}, {'e', 2, 5}, {'f', 2, 6}};
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.d16);
    auto s = Stanje({});
    EXPECT_EQ(Vstavi(Vozlisce(Opis("PRE", (std::string("16") + p.d16).c_str()), 0), s.get()).r, 1);
    EXPECT_EQ(s->Razred, p.razred);
    EXPECT_EQ(s->KodaClena, p.koda);
    EXPECT_EQ(s->ZastaviceZakljucka, 9);
    // The leaf closes its own PRE group; the PZV around it stays open for the noun phrase that
    // follows.
    EXPECT_EQ(s->OdprtihOklepajev, 1);
  }
}

TEST_F(BesednaZveza, PreNominativeBecomesCaselessForGood) {
  // The same node serves both insertions below. A second node would hide that the rule writes to
  // the node itself.
  const int32_t f = Vozlisce(Opis("PRE", "06i16-"), 0);
  auto s = Stanje({.crke = "..r"});
  EXPECT_EQ(Vstavi(f, s.get()).r, 1);
  // Index 5 is letter 6, the case, which was 'i'. With it blank the node no longer clashes with
  // the 'r' of the state, which is kept.
  EXPECT_EQ(a->vozlisca[f].Opis[5], '-');
  EXPECT_EQ(s->Crke1[2], 'r');
  // A later hypothesis sees the changed node.
  auto t = Stanje({.crke = "..d"});
  EXPECT_EQ(Vstavi(f, t.get()).r, 1);
  EXPECT_EQ(t->Crke1[2], 'd');
}

TEST_F(BesednaZveza, PreAsADependentStacksTheHead) {
  // The flags are chosen so that the clearing shows: 0x412 drops 0x10 and 0x2, 0x41 drops 0x40,
  // and ZastavicaA goes from 3 to 0.
  auto s = Stanje({.niz = "X", .vrsta = 10, .w = 0x412, .a = 3, .f = 0x41, .crke = "mei"});
  EXPECT_EQ(Vstavi(Vozlisce(Opis("PRE", "16-"), 0), s.get()).r, 1);
  EXPECT_EQ(s->SteviloClanov, 1);
  EXPECT_EQ(std::string(s->Crke2, 3), "mei");
  EXPECT_EQ(s->MaskaClanov, 1);
  EXPECT_EQ(s->ZastaviceBesede, 0x400);
  EXPECT_EQ(s->ZastaviceZakljucka, 1);
  EXPECT_EQ(s->ZastavicaA, 0);
  // A Slovenian dual group without a number takes no 'X' description.
  s = Stanje({.niz = "X", .vrsta = 10, .w = 0x12, .crke = "md"});
  EXPECT_EQ(Vstavi(Vozlisce(Opis("PRE", "16-"), 0), s.get()).r, 1);
  // Compare with the state below: the letters "md" and the flags 0x12 are the same, and the string
  // starting with "(-STVg" is what brings in 0x400.
  EXPECT_EQ(s->ZastaviceBesede, 0);
  s = Stanje({.niz = "(-STVg", .vrsta = 10, .w = 0x12, .crke = "md"});
  EXPECT_EQ(Vstavi(Vozlisce(Opis("PRE", "16-"), 0), s.get()).r, 1);
  EXPECT_EQ(s->ZastaviceBesede, 0x400);
  // The members' letters are full: the language allows ten.
  s = Stanje({.niz = "X", .vrsta = 10, .w = 0x10});
  // Ten sets of letters are already stacked, so this head would be the eleventh. The rule refuses
  // and does not drop one.
  s->SteviloClanov = 10;
  EXPECT_EQ(Vstavi(Vozlisce(Opis("PRE", "16-"), 0), s.get()).r, 0);
}

// --- dependent phrases ---

TEST_F(BesednaZveza, Dpr) {
  // Three elements from "Vas": 'i', 'm' and 'y' groups.
  const std::string tri = Opis("DPR", "09e16i17m18y");
  // One IMP group per element, its letter taken from 16, 17 and 18 in turn. The last element has
  // four closers: two of its own and two for the groups open around the head.
  const std::string skupine = ",(-IMPi:(-SAMe:{23;}[5]<Zop>)),(-IMPm:(-SAMe:{24;}[6]<Lad>)),"
                              "(-IMPy:(-SAMe:{25;201,202,203}[7]<Zv>))))";
  // Puts 'o' at index 16, the head's seventeenth letter. A dependent with letter 22 'o' is
  // accepted against it, one with 'i' is refused.
  const std::string crka17o = std::string(16, '.') + "o";
  // Totals of the sums: -49990 for three elements, 2500000 less after a call, and -7450000 for the
  // single 'n'. In the first row "X))" loses its two closers before the groups are added, which is
  // why the result starts with "X,".
  Preveri({
      {"three elements", tri, 5, 3, 0, {.niz = "X))", .vrsta = 10, .w = 0x10, .crke = crka17o}, 1, "X" + skupine,
       12, 10 + 450000 - 500000},
      {"after a call", tri, 5, 3, 0, {.niz = "X", .vrsta = 18, .w = 0x10, .odprtih = 2, .crke = crka17o}, 1,
       "X" + skupine, 12, 10 + 450000 - 500000 - 2500000},
      {"one element n", Opis("DPR", "09m16n22o23c"), 6, 1, 0, {.vrsta = 11, .w = 0x10, .odprtih = 2, .crke = crka17o},
       1, "(-IMPn:(-SAMe:{24;}[6]<Lad>))))", 12, 50000 + 2500000 - 10000000},
      {"kind 8", tri, 5, 3, 0, {.vrsta = 8, .w = 0x10}, 0, "", 0, 0},
      {"comma after the head", tri, 5, 3, 0, {.vrsta = 10, .w = 0x18}, 0, "", 0, 0},
      {"in a prepositional group", tri, 5, 3, 0, {.vrsta = 10, .w = 0x10, .a = 0x4}, 0, "", 0, 0},
      {"after a name head", tri, 5, 3, 0, {.niz = "(-SFR:(-DSF:(-JED:(-SAZ", .vrsta = 10, .w = 0x10}, 0, "", 0, 0},
      {"x forbidden", Opis("DPR", "16i23x"), 6, 1, 0, {.vrsta = 10, .w = 0x10}, 0, "", 0, 0},
      {"v needs i", Opis("DPR", "16v"), 6, 1, 0, {.vrsta = 10, .w = 0x10, .crke = crka17o}, 0, "", 0, 0},
      {"d22 differs", Opis("DPR", "16i22i"), 6, 1, 0, {.vrsta = 10, .w = 0x10, .crke = crka17o}, 0, "", 0, 0},
      {"head forbids", Opis("DPR", "16i"), 6, 1, 0, {.vrsta = 10, .w = 0x10, .crke = std::string(16, '.') + "d"},
       0, "", 0, 0},
      {"disagrees", Opis("DPR", "04z16i"), 6, 1, 0, {.vrsta = 10, .w = 0x10, .crke = "m"}, 0, "", 0, 0},
      {"b after i", Opis("DPR", "16i23b"), 6, 1, 0, {.vrsta = 10, .w = 0x10, .crke = std::string(16, '.') + "i"},
       0, "", 0, 0},
  });
}

TEST_F(BesednaZveza, DprAgreesWithTheKeptLettersOrOverridesGender) {
  // With a coordination open the saved letters are the target.
  auto s = Stanje({.vrsta = 10, .w = 0x10, .crke = "z"});
  // The head's own letter is 'z' and the node asks for 'm', a clash that Dpr expects to be
  // refused. The saved "mei" begins with 'm', so acceptance shows that the saved letters are the
  // ones compared.
  std::memcpy(s->ShranjeneCrke, "mei", 3);
  EXPECT_EQ(Vstavi(Vozlisce(Opis("DPR", "04m16i"), 6), s.get()).r, 1);
  EXPECT_EQ(s->ZastaviceBesede, 0x803);
  EXPECT_EQ(s->ZastavicaA, 1);
  EXPECT_EQ(s->ZastavicaB, 1);
  // An 'x' dependent overrides the gender at a cost.
  s = Stanje({.vrsta = 10, .w = 0x30, .crke = std::string("z") + std::string(15, '.') + "o"});
  // No saved letters this time: the head has 'z' and the node 'm'. Sort 'x' replaces the head's
  // letter, and the 50000 earned is used up by the 50000 it costs.
  const T_IZID izid = Vstavi(Vozlisce(Opis("DPR", "04m16x"), 6), s.get());
  EXPECT_EQ(izid.r, 1);
  EXPECT_EQ(s->Crke1[0], 'm');
  EXPECT_EQ(izid.ocena, 50000 - 50000);
}

// --- the string's limit and literal elements ---

TEST_F(BesednaZveza, TheStringLimitRefusesWithoutWritingPastIt) {
  // Strings are filled almost to the limit, so that different writing steps run out of room: the
  // comma of 13 characters needs 4008 in the first row.
  const struct {
    const char* ime;
    std::string opis;
    int32_t p;
    uint32_t literali;
    size_t dolzina;
    T_ZACETEK zacetek;
    // A refusal for lack of room does not always raise this mark: a preposition going to the front
    // leaves it 0 from a length of 3985 and sets it from 3990.
    int32_t prekoracitev;
  } primeri[] = {
      {"LOC append", Opis("LOC", "16v17r23v"), 2, 1, 3995, {.vrsta = 4}, 1},
      {"PRE wrapper in front", Opis("PRE", "16-"), 0, 0, 3995, {.f = 65}, 1},
      {"PRE leaf past the capacity", Opis("PRE", "16-"), 0, 0, 3980, {}, 0},
      {"PRE to the front", Opis("PRE", "16-17z"), 10, 0, 3985, {.vrsta = 10, .w = 0x2}, 0},
      {"PRE to the front, full", Opis("PRE", "16-17z"), 10, 0, 3990, {.vrsta = 10, .w = 0x2}, 1},
      {"DPR groups", Opis("DPR", "16i"), 6, 0, 3990, {.vrsta = 10, .w = 0x10}, 1},
  };
  for (const auto& p : primeri) {
    SCOPED_TRACE(p.ime);
    // Cleared for each row; a 1 left by the row before would otherwise pass for this one's.
    a->prekoracitev = 0;
    T_ZACETEK z = p.zacetek;
    z.niz = std::string(p.dolzina, 'x');
    auto s = Stanje(z);
    EXPECT_EQ(Vstavi(Vozlisce(p.opis, p.p, 1, p.literali), s.get()).r, 0);
    // Holds after a refusal too: a step that finds no room must not leave a length greater than
    // the buffer.
    EXPECT_LE(s->Dolzina, static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ));
    EXPECT_EQ(a->prekoracitev, p.prekoracitev);
  }
}

TEST_F(BesednaZveza, LiteralElementsHaveNoReading) {
  // A predicative group whose last element is a literal has no description
  // to test and is refused; a particle over a literal gets no penalty.
  auto s = Stanje({});
  // The second element, the comma at 8, is the literal one and has reading -1. With "ki" alone the
  // same descriptor is accepted.
  EXPECT_EQ(Vstavi(Vozlisce(Opis("PRD", "16y"), 7, 2, 2), s.get()).r, 0);
  s = Stanje({});
  // No comma stands before position 2, which costs a particle with a reading 85000000. The literal
  // pays nothing, and its leaf holds just the position, without entry or tag.
  const T_IZID izid = Vstavi(Vozlisce(Opis("CLE", "16d"), 2, 1, 1), s.get());
  EXPECT_EQ(izid.r, 1);
  EXPECT_EQ(izid.niz, "(-CLE:[2])");
  EXPECT_EQ(izid.ocena, 0);
}

TEST_F(BesednaZveza, ShortDescriptorsSayNothingPastTheirEnd) {
  // Bytes after the NUL of a short descriptor are not read as letters.
  const int32_t f = Vozlisce("PRP", 7);
  // The NUL at index 3 and the last byte are left alone. If the 'z' bytes were read as letters,
  // they would clash with the 'm' of the state and the node would be refused.
  std::memset(a->vozlisca[f].Opis + 4, 'z', sizeof a->vozlisca[f].Opis - 5);
  auto s = Stanje({.crke = "m"});
  // Letters past the end print as '-': "VEZr--", where the full descriptor with 16 'a' prints
  // "VEZra-".
  EXPECT_EQ(Vstavi(f, s.get()).niz, Oznake("(-PRP:(-VEZr--:{25;201,202,203}[7]<Zv>)"));
  EXPECT_EQ(s->Crke1[0], 'm');
  EXPECT_EQ(a->VstaviBesednoZvezo(-1, s.get()), 0);
  // Nodes are numbered from 0, so the count is the first index without a node. It is refused in
  // the same way as -1.
  EXPECT_EQ(a->VstaviBesednoZvezo(a->steviloVozlisc, s.get()), 0);
}

}  // namespace
