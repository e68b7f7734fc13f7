// The phrase builder over a small hand-built chart: each test plants one
// stored constituent and hands it to ZgradiZveze with a state, then reads
// what was stored in the chart (the new entries) and what the expansion was
// given (the states a stand-in node grammar sees at the next word).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/zgradi_zveze.h"
#include "tests/support/testna_analiza.h"

namespace {

using Stanje = std::unique_ptr<T_STANJE_ANALIZE_S>;

// Value-initialisation zeroes the whole state, so a test sets just the fields it cares about. The
// text is copied without a terminator and relies on that zeroed buffer for one. No bounds check is
// made, so niz must be shorter than Niz.
Stanje NovoStanje(uint8_t vrsta, const std::string& niz = "") {
  Stanje s(new T_STANJE_ANALIZE_S{});
  std::memcpy(s->Niz, niz.data(), niz.size());
  s->Dolzina = niz.size();
  s->Vrsta = vrsta;
  return s;
}

// Writes exactly crke.size() bytes and no terminator, so letters beyond the given ones keep their
// value, 0 in a fresh state or constituent. An empty string changes nothing, and the caller must
// stay within the letter array.
void Crke(char* cilj, const std::string& crke) { std::memcpy(cilj, crke.data(), crke.size()); }

// What a store or an expansion received.
struct T_IZID {
  std::string niz;
  // vrsta has two meanings: for an expansion it is the state's kind, for a stored entry it is the
  // constituent's level, since a stored entry is read back without a kind.
  uint8_t vrsta = 0, stopnja = 0, razred = 0, lastnosti = 0, a = 0, b = 0, zakljucek = 0;
  uint16_t besede = 0;
  int16_t odprtih = 0;
  int64_t ocena = 0;
  std::string crke;  // first-group letters 1-20 with 0 shown as '.'
  // Filled from a state alone. For a stored entry globina stays 0, so it says nothing about
  // nesting there.
  uint8_t globina = 0, clanov = 0;
  uint16_t maska = 0;
};

// Makes a fixed-size letter array comparable with a short literal. Zeros inside become dots and
// the trailing dots are cut: 'm','d','i','-',0,'m',0,0 gives "mdi-.m", and an array of zeros gives
// "". A stored '-' is a real letter and survives at the end, unlike an unset one.
std::string PrikaziCrke(const char* c, size_t n) {
  std::string s(c, n);
  for (char& z : s)
    if (z == 0) z = '.';
  while (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Word texts of the test sentence: position 0 to 5.
const std::vector<testna::Zeton> kBesede = {testna::B("Janez"), testna::B("Novak"), testna::B("dela"),
                                            testna::L(","),     testna::B("doma"),  testna::B("danes")};

// An analyser with its tables filled by hand and its two outward paths observable. Stores go
// through the inherited code into cleni and are read back by Shranjeni, while expansions end in
// the override of VstaviBesednoZvezo and collect in razsiritve. A test constructs it, plants a
// constituent with Clen, calls Zgradi and then reads both.
class Gradnja : public PrAnaliza1 {
 public:
  // The parse areas are requested before anything is written to poved or vozlisca. A custom word
  // list changes the sentence length and with it the number of nodes, but words 0 and 1 get no
  // node whatever the list.
  explicit Gradnja(testna::Zbirka* z, std::vector<testna::Zeton> besede = kBesede) : PrAnaliza1(z) {
    EXPECT_TRUE(ZagotoviObmocjaRazclenitve());
    for (const auto& b : besede) besedilo_ += b.besedilo + " ";
    podatki_ = testna::Zgradi(*z, besedilo_, {{besede}});
    // The base class is handed raw pointers into podatki_ and besedilo_, so both members must live
    // as long as the object, and besedilo_ must not grow after c_str() is taken.
    EXPECT_NE(podatki_, nullptr);
    vhod = podatki_.get();
    besedilo = besedilo_.c_str();
    prvaBeseda = 0;
    steviloBesed = static_cast<int32_t>(besede.size());
    poved.Zacetek = 0;
    poved.Konec = steviloBesed;
    for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
      // One word per unit keeps positions, units and word indexes equal, which is why the tests
      // can use a single number for the three. The chosen node is -1 because 0 is a valid node
      // index.
      poved.EnotaPolozaja[p] = p;
      poved.IzbranoVozlisce[p] = -1;
    }
    // A node at every word from 2 on, so that an expansion reaches the
    // stand-in node grammar.
    for (int32_t p = 2; p < steviloBesed; ++p) {
      T_VOZLISCE_ANALIZE& v = vozlisca[steviloVozlisc++];
      v = T_VOZLISCE_ANALIZE{};
      v.Enota = p;
      v.SteviloBesed = 1;
      v.SteviloElementov = 1;
      v.Zastavice = VOZLISCE_FRAZA;
      v.Branja[0] = -1;
      std::snprintf(v.Opis, sizeof v.Opis, "XXX--------------------");
    }
    // Builds the index from position to first node at or after it, which works because the nodes
    // were added in rising order. For six words, positions 0 to 2 give 0, then 3, 4 and 5 give 1,
    // 2 and 3, and later ones give 4. The loop includes POLOZAJEV so that the last position also
    // has an end bound.
    int32_t f = 0;
    for (int32_t p = 0; p <= meje::POLOZAJEV; ++p) {
      while (f < steviloVozlisc && vozlisca[f].Enota < p) ++f;
      poved.PrvoVozlisce[p] = f;
    }
    prviClenEnote[0] = 1;
  }

  // Fixed answers in place of a language's own settings, so the expected scores below depend on
  // these numbers. A parameter not listed reads as 0; changing a value here can turn rules on or
  // off in many tests at once.
  int32_t VrniParameterJezika(int32_t n) override {
    switch (n) {
      case 1: case 8: case 12: case 13: case 14: case 15: case 16: return 1;
      case 4: return 10;
      case 5: return 4;
      default: return 0;
    }
  }
  // Ends the recursion: instead of matching further words it takes a snapshot and returns 0. The
  // snapshot is a copy, so it keeps what the state held at the moment of the call even if the
  // builder goes on to change or reuse that state.
  int32_t VstaviBesednoZvezo(int32_t, T_STANJE_ANALIZE_S* s) override {
    razsiritve.push_back(Izid(*s, s->Niz, s->DolzinaNiza()));
    return 0;
  }

  // Plants a stored constituent over [zacetek, konec) whose first unit's
  // node is `vozlisce`; its index.
  int32_t Clen(int32_t zacetek, int32_t konec, const std::string& niz, uint8_t stopnja, uint16_t besede = 0x0002,
               int32_t vozlisce = -1) {
    // Appends behind whatever the chart already holds and fills in what the builder needs to find
    // the text and the node. konec is exclusive, so a constituent over [2, 3) covers word 2 and
    // ends where word 3 begins.
    const int32_t i = steviloClenov++;
    T_CLEN_ANALIZE& c = cleni[i];
    c = T_CLEN_ANALIZE{};
    c.Zacetek = c.Enota = zacetek;
    c.Konec = c.KonecRazpona = konec;
    c.Stopnja = stopnja;
    c.ZastaviceBesede = besede;
    c.OdmikNiza = uporabljenoNizov;
    // The terminator is copied too, hence the size + 1 here and in the advance below. Without it,
    // texts in the shared pool would run into each other.
    std::memcpy(&nizi[uporabljenoNizov], niz.c_str(), niz.size() + 1);
    uporabljenoNizov += static_cast<int32_t>(niz.size()) + 1;
    // The constituent's table has one cell, at the same index in two parallel arrays. The counter
    // may advance only in the second write, otherwise the node and its unit would land in
    // different cells.
    c.OdmikTabele = uporabljenoKopij;
    izbranaVozliscaKopij[uporabljenoKopij] = vozlisce;
    enoteKopij[uporabljenoKopij++] = zacetek;
    // Moves the start of the "new entries" past the planted one. Everything stored after this call
    // counts as the builder's output, so a test plants before it calls Zgradi, and a second Clen
    // would hide earlier results.
    prvi_ = steviloClenov;
    return i;
  }
  // Calls the builder with the state at the constituent's end.
  void Zgradi(T_STANJE_ANALIZE_S* s, int32_t clen, int32_t moznost = 0) {
    // Passes 0 for the first word. Tests that need another first word call ZgradiZveze directly.
    ZgradiZveze(cleni[clen].Konec, s, clen, 0, 0, moznost);
  }
  // The entries the builder stored.
  std::vector<T_IZID> Shranjeni() const {
    // Reads the chart itself rather than intercepting the store, so the results include whatever
    // the store did to the entry. The order is that of storing, which lets a test tell a first
    // reading from a second one.
    std::vector<T_IZID> r;
    for (int32_t i = prvi_; i < steviloClenov; ++i) {
      const T_CLEN_ANALIZE& c = cleni[i];
      T_IZID z;
      z.niz = NizClena(c);
      z.stopnja = c.Stopnja;
      z.razred = c.Razred;
      z.lastnosti = c.Lastnosti;
      z.a = c.ZastavicaA;
      z.b = c.ZastavicaB;
      z.zakljucek = c.ZastaviceZakljucka;
      z.besede = c.ZastaviceBesede;
      z.odprtih = c.OdprtihOklepajev;
      z.ocena = c.Ocena;
      z.crke = PrikaziCrke(c.Crke1, sizeof c.Crke1);
      z.vrsta = c.Raven;  // the level the rule gave
      z.clanov = c.SteviloClanov;
      z.maska = c.MaskaClanov;
      r.push_back(z);
    }
    return r;
  }
  // Takes the text with an explicit length because a state's text is counted rather than ended by
  // a terminator.
  static T_IZID Izid(const T_STANJE_ANALIZE_S& s, const char* niz, uint64_t n) {
    T_IZID z;
    z.niz.assign(niz, n);
    z.vrsta = s.Vrsta;
    z.stopnja = s.Stopnja;
    z.razred = s.Razred;
    z.lastnosti = s.Lastnosti;
    z.a = s.ZastavicaA;
    z.b = s.ZastavicaB;
    z.zakljucek = s.ZastaviceZakljucka;
    z.besede = s.ZastaviceBesede;
    z.odprtih = s.OdprtihOklepajev;
    z.ocena = s.Ocena;
    z.crke = PrikaziCrke(s.Crke1, sizeof s.Crke1);
    z.globina = s.Globina;
    z.clanov = s.SteviloClanov;
    z.maska = s.MaskaClanov;
    return z;
  }
  // Covers both outlets, since several rules only expand and an empty chart alone would not prove
  // a refusal. It says nothing about prekoracitev, which the overflow tests check separately.
  bool NicNarejeno() const { return Shranjeni().empty() && razsiritve.empty(); }

  std::vector<T_IZID> razsiritve;

 private:
  std::string besedilo_;
  std::unique_ptr<PrPodatkiBesedila> podatki_;
  int32_t prvi_ = 1;
};

// --- entry and shared steps ---

TEST(ZgradiZveze, WithdrawnOrFinalConstituentsAndKind20StatesGiveNothing) {
  // The first two rows pair a refused degree with state kind 7, which other tests show is accepted
  // at degree 0. The third pairs the ordinary degree 0 with kind 20, so there the state's kind is
  // what refuses.
  struct {
    uint8_t stopnja, vrsta;
  } primeri[] = {{255, 7}, {106, 7}, {0, 20}};
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-SAM:[2])", p.stopnja);
    Stanje s = NovoStanje(p.vrsta, "(-JED:[1])");
    a.Zgradi(s.get(), c);
    EXPECT_TRUE(a.NicNarejeno()) << int(p.stopnja);
  }
  // A constituent index outside the table is ignored.
  testna::Zbirka z;
  // Nothing is planted in this analyser, so index 7 lies beyond the filled part of the table and
  // -1 before it. Both must be rejected before the entry is read.
  Gradnja a(&z);
  Stanje s = NovoStanje(7);
  a.ZgradiZveze(3, s.get(), 7, 0, 0, 0);
  a.ZgradiZveze(3, s.get(), -1, 0, 0, 0);
  EXPECT_TRUE(a.NicNarejeno());
}

// The result is a letter, or -1 for a conflict, so it needs a type wider than char. Equal letters
// stay, and 0 yields to the other side. '!' wins over '?', 'k' wins over '?' but clashes with '!',
// 'c' wins over '!' but clashes with 'k' and 'y'.
TEST(ZgradiZveze, ClauseLetterMerge) {
  struct {
    char s, c;
    int32_t izid;
  } primeri[] = {
      {'y', 'c', -1}, {'c', 'y', -1}, {'y', 'y', 'y'}, {'!', '?', '!'}, {'?', '!', '!'}, {'c', 'c', 'c'},
      {'c', 0, 'c'},  {'k', '?', 'k'}, {'?', 'k', 'k'}, {'!', 'k', -1}, {'!', 'c', 'c'}, {'c', 'k', -1},
  };
  for (const auto& p : primeri)
    EXPECT_EQ(zgradi_zveze::ZdruziCrkoStavka(p.s, p.c), p.izid) << p.s << " " << p.c;
}

// Shorthand for a state with letters and flags.
struct T_S {
  // Filled by position in the tests, so the field order is part of every call: kind, text,
  // letters, closing flags, A, B, word flags, open brackets, degree. Inserting or swapping a field
  // would silently shift the numbers in the existing lists.
  uint8_t vrsta;
  std::string niz;
  std::string crke = "";
  uint8_t zakljucek = 0, a = 0, b = 0;
  uint16_t besede = 0;
  int16_t odprtih = 0;
  uint8_t stopnja = 0;
};
// Covers the fields most rules read. The insertion point, nesting depth, second and saved letters,
// second flags and Blokada stay 0 unless the test sets them afterwards.
Stanje Nova(const T_S& p) {
  Stanje s = NovoStanje(p.vrsta, p.niz);
  Crke(s->Crke1, p.crke);
  s->ZastaviceZakljucka = p.zakljucek;
  s->ZastavicaA = p.a;
  s->ZastavicaB = p.b;
  s->ZastaviceBesede = p.besede;
  s->OdprtihOklepajev = p.odprtih;
  s->Stopnja = p.stopnja;
  return s;
}

// --- rule 1: head after an open determiner part ---

TEST(ZgradiZveze, HeadAfterDeterminerWrapsThePhraseAtItsInsertionPoint) {
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(2, 3, "(-SAM:[2])", 0);
  Crke(a.cleni[c].Crke1, "mei");
  a.cleni[c].Raven = 2;
  a.cleni[c].Lastnosti = 0x08;
  Stanje s = Nova({0, "(-VEZ:[0]),(-PRS:[1]", "m", ZAKLJUCEK_OVOJ, 0x04, 0x01, 0, 1});
  // "(-VEZ:[0])," is 11 characters long, so the wrapper goes in right before "(-PRS:". With 0 it
  // would enclose the conjunction as well.
  s->TockaVstavljanja = 11;
  a.Zgradi(s.get(), c);
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].niz, "(-VEZ:[0]),(-SFR:(-DSF:(-PRS:[1]),(-JED:(-SAM:[2]))");
  // The input has one open bracket, that of "(-PRS:". The rule closes it, opens "(-SFR:" and
  // "(-DSF:", and leaves the "(-JED:" group balanced, so two remain open.
  EXPECT_EQ(r[0].odprtih, 2);
  EXPECT_EQ(r[0].crke, "mei");
  // The constituent brings 0x0002 and the state nothing, so the 0x0004 comes from the rule.
  EXPECT_EQ(r[0].besede, 0x0006);
  EXPECT_EQ(r[0].a, 0);
  EXPECT_EQ(r[0].b, 0);
  EXPECT_EQ(r[0].ocena, -500000);
  EXPECT_EQ(r[0].lastnosti, 0x08);
  EXPECT_EQ(r[0].vrsta, 2);  // the constituent's level
  // The input state is unchanged.
  EXPECT_EQ(std::string(s->Niz, s->Dolzina), "(-VEZ:[0]),(-PRS:[1]");
  // Together with the text check this shows that the builder works on a copy. The caller can
  // therefore offer the same state to the next constituent.
  EXPECT_EQ(s->Crke1[1], 0);
}

// The rows start from a state like the accepted one above and spoil one condition each, so a
// failing name points to one check. The insertion row needs both the flag and a non-zero point.
TEST(ZgradiZveze, HeadAfterDeterminerRefusals) {
  struct {
    const char* ime;
    std::string crkeStanja;
    uint8_t zakljucek, oznake;
    uint64_t tocka;
    char crka14;
  } primeri[] = {
      {"gender conflict", "z", ZAKLJUCEK_OVOJ, 0, 0, 0},
      {"no wrapper open", "m", 0, 0, 0, 0},
      {"groupable constituent", "m", ZAKLJUCEK_OVOJ, CLEN_ZDRUZLJIV, 0, 0},
      {"letter 14 s", "m", ZAKLJUCEK_OVOJ, 0, 0, 's'},
      {"insertion after 0x40", "m", ZAKLJUCEK_OVOJ | ZAKLJUCEK_VSTAVI_40, 0, 3, 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-SAM:[2])", 0);
    Crke(a.cleni[c].Crke1, "mei");
    a.cleni[c].Oznake = p.oznake;
    Stanje s = Nova({0, "(-PRS:[1]", p.crkeStanja, p.zakljucek, 0x04});
    s->TockaVstavljanja = p.tocka;
    // Letters are counted from 1 in names and comments but from 0 in the array, so letter 14 is
    // index 13.
    s->Crke1[13] = p.crka14;
    a.Zgradi(s.get(), c);
    EXPECT_TRUE(a.NicNarejeno()) << p.ime;
  }
}

TEST(ZgradiZveze, AWrapperThatDoesNotFitIsRefusedWithTheOverflowFlag) {
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(2, 3, "(-SAM:[2])", 0);
  // Five bytes are left, while "(-SFR:(-DSF:" alone takes twelve. The refusal has to come before
  // any part is written, which is why the length of the input state is checked too.
  const std::string dolg(T_STANJE_ANALIZE_S::NIZ - 5, 'x');
  Stanje s = Nova({0, dolg, "m", ZAKLJUCEK_OVOJ, 0x04});
  a.Zgradi(s.get(), c);
  EXPECT_TRUE(a.NicNarejeno());
  EXPECT_EQ(a.prekoracitev, 1);
  EXPECT_EQ(s->Dolzina, dolg.size());
}

// --- rule 2: capitalised name part ---

TEST(ZgradiZveze, NamePartReopensTheNounPhrase) {
  testna::Zbirka z;
  Gradnja a(&z);
  // Both parts arrive as full noun phrases. The builder drops the twelve characters "(-SFR:(-DSF:"
  // and the two brackets that would close them, leaving "(-JED:(-SAM:[1])" to be added inside the
  // phrase the state still holds open. Letter 3, which the constituent leaves as '-', comes out as
  // 'i'.
  const int32_t c = a.Clen(1, 2, "(-SFR:(-DSF:(-JED:(-SAM:[1])))", 0);
  Crke(a.cleni[c].Crke1, "me-");
  Stanje s = Nova({32, "(-SFR:(-DSF:(-JED:(-SAM:[0]),", "me"});
  a.Zgradi(s.get(), c);
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].niz, "(-SFR:(-DSF:(-JED:(-SAM:[0]),(-JED:(-SAM:[1])");
  EXPECT_EQ(r[0].crke, "mei");
  EXPECT_EQ(r[0].lastnosti, 0x04);
  EXPECT_EQ(r[0].vrsta, 1);  // the constituent's level + 1
}

// Two separate capitals are tested: that of the part itself, where word 2 is "dela", and that of
// the sentence word given as first. An empty expected text means refusal. A reference has no inner
// text to cut, so "(-#1)" is added whole with its '-' turned into 'n'.
TEST(ZgradiZveze, NamePartNeedsCapitalsAndKeepsAReferenceWhole) {
  struct {
    const char* ime;
    int32_t zacetek, prvaBeseda;
    std::string niz, izid;
  } primeri[] = {
      {"lower-case part", 2, 0, "(-SFR:(-DSF:(-JED:(-SAM:[2])))", ""},
      {"lower-case first word", 1, 2, "(-SFR:(-DSF:(-JED:(-SAM:[1])))", ""},
      {"coordination", 1, 0, "(-SFR:(-CLE:(-SAM:[1]))", ""},
      {"reference", 1, 0, "(-#1)", "(-SFR:(-DSF:(-JED:(-SAM:[0]),(n#1)"},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(p.zacetek, p.zacetek + 1, p.niz, 0);
    Stanje s = Nova({32, "(-SFR:(-DSF:(-JED:(-SAM:[0]),"});
    a.ZgradiZveze(p.zacetek + 1, s.get(), c, 0, p.prvaBeseda, 0);
    const auto r = a.Shranjeni();
    if (p.izid.empty()) {
      EXPECT_TRUE(r.empty()) << p.ime;
    } else {
      ASSERT_EQ(r.size(), 1u) << p.ime;
      EXPECT_EQ(r[0].niz, p.izid) << p.ime;
    }
  }
}

// --- rule 3: agreeing modifier or member ---

TEST(ZgradiZveze, AgreeingModifierCases) {
  // The first three letters act as gender, number and case. Full agreement is free; a plural state
  // with a singular modifier passes at a cost of 5000000 when the case fits, but the reverse is
  // refused. The subject rows have no letters to compare and need the "(-LOCwv" placeholder
  // instead, which is rewritten to "(-LOCav" once used.
  struct {
    const char* ime;
    uint8_t vrsta;
    std::string stanje, crkeStanja, crkeClena, izid;
    int64_t ocena;
  } primeri[] = {
      {"agreement", 5, "(-SAM:[0])", "mei", "mei", "(-SAM:[0]),(-PRS:[2])", 0},
      {"case only", 5, "(-SAM:[0])", "mmi", "mei", "(-SAM:[0]),(-PRS:[2])", -5000000},
      {"singular state", 5, "(-SAM:[0])", "mei", "mmi", "", 0},
      {"case differs", 5, "(-SAM:[0])", "mei", "mer", "", 0},
      {"subject modifier", 5, "(-OSZn:[0]),(-LOCwv:[])", "---d", "meit",
       "(-OSZn:[0]),(-LOCav:[]),(-PRS:[2])", -10000},
      {"subject without placeholder", 5, "(-OSZn:[0])", "---d", "meit", "", 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-PRS:[2])", 0);
    Crke(a.cleni[c].Crke1, p.crkeClena);
    Stanje s = Nova({p.vrsta, p.stanje, p.crkeStanja});
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    if (p.izid.empty()) {
      EXPECT_TRUE(a.NicNarejeno()) << p.ime;
      continue;
    }
    ASSERT_EQ(r.size(), 1u) << p.ime;
    EXPECT_EQ(r[0].niz, p.izid) << p.ime;
    EXPECT_EQ(r[0].ocena, p.ocena) << p.ime;
    EXPECT_EQ(r[0].razred, 5) << p.ime;  // no "(-LOCvt" in the constituent
    EXPECT_EQ(r[0].lastnosti, 0x02) << p.ime;
  }
}

TEST(ZgradiZveze, AgreeingMemberIsExpandedNotStored) {
  testna::Zbirka z;
  Gradnja a(&z);
  // The cases differ here, 'r' against 'i', which kind 5 refuses. Kind 26 accepts it and passes
  // the state on as kind 27, so the member has to be looked for in razsiritve.
  const int32_t c = a.Clen(2, 3, "(-PRS:[2])", 0);
  Crke(a.cleni[c].Crke1, "mei");
  Stanje s = Nova({26, "(-SAM:[0])", "mer"});
  a.Zgradi(s.get(), c);
  EXPECT_TRUE(a.Shranjeni().empty());
  ASSERT_EQ(a.razsiritve.size(), 1u);
  EXPECT_EQ(a.razsiritve[0].vrsta, 27);
  EXPECT_EQ(a.razsiritve[0].niz, "(-SAM:[0]),(-PRS:[2])");
}

// --- rule 4: clause-like continuation after a comma ---

TEST(ZgradiZveze, ContinuationNeedsACommaAfterTheConstituent) {
  // The comma is word 3. A constituent over [2, 3) ends right before it, while one over [1, 2) is
  // followed by "dela" and needs the mark to pass, at a different score. In the last row the head
  // "?:" becomes "k?", two characters for two, so the text after it does not move.
  struct {
    const char* ime;
    int32_t zacetek;
    char crkaStanja, crkaClena;
    uint8_t oznake;
    std::string izid;
    int64_t ocena;
  } primeri[] = {
      {"comma follows", 2, 'c', 'c', 0, "(-PDOc:(-XLEa:[0]),(-XLEa:[2]))", 0},
      {"no comma", 1, 'c', 'c', 0, "", 0},
      {"no comma, mark 0x02", 1, 'c', 'c', CLEN_ZASTAVICA_4, "(-PDOc:(-XLEa:[0]),(-XLEa:[2]))", 550000000},
      {"! with k", 2, '!', 'k', 0, "", 0},
      {"? with k fixes the head", 2, '?', 'k', 0, "(-PDOk?(-XLEa:[0]),(-XLEa:[2]))", 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    // Its own "(-PDOc:" is dropped and both closing brackets are kept: the first closes "(-XLEa:",
    // the second closes the clause that the state opened.
    const int32_t c = a.Clen(p.zacetek, p.zacetek + 1, "(-PDOc:(-XLEa:[2]))", 200, 0);
    // Letter 13 carries the clause letter. The text says 'c' in every row, so the 'k' rows show
    // that the builder goes by the letter and not by the text.
    a.cleni[c].Crke1[12] = p.crkaClena;
    a.cleni[c].Oznake = p.oznake;
    Stanje s = Nova({31, std::string("(-PDO") + p.crkaStanja + ":(-XLEa:[0])", "", 0, 0, 0, 0, 0, 200});
    s->Crke1[12] = p.crkaStanja;
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    if (p.izid.empty()) {
      EXPECT_TRUE(r.empty()) << p.ime;
      continue;
    }
    ASSERT_EQ(r.size(), 1u) << p.ime;
    EXPECT_EQ(r[0].niz, p.izid) << p.ime;
    EXPECT_EQ(r[0].ocena, p.ocena) << p.ime;
  }
}

// --- rule 5: further modifier ---

TEST(ZgradiZveze, FurtherModifierTakesOverMembersAndClosesTheLastOne) {
  // One call gives two results. The stored entry keeps the phrase open for more members; the
  // expansion closes the last member, so it has one bracket and one member fewer and takes its
  // letters from the state's second group, "zmi".
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(2, 3, "(-SFR:(-DSF:(-JED:(-SAM:[2]))))", 0);
  a.cleni[c].SteviloClanov = 2;
  a.cleni[c].MaskaClanov = 0x3;
  Crke(a.cleni[c].CrkeClana, "me-");
  Stanje s = Nova({7, "(-SFR:(-DSF:(-JED:(-SAM:[0])", "me", 0, 0, 0, 0, 3});
  s->SteviloClanov = 1;
  s->MaskaClanov = 0x1;
  Crke(s->Crke2, "zmi");
  a.Zgradi(s.get(), c);
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  const std::string niz = "(-SFR:(-DSF:(-JED:(-SAM:[0]),(-SFR:(-DSF:(-JED:(-SAM:[2]))))";
  EXPECT_EQ(r[0].niz, niz);
  EXPECT_EQ(r[0].clanov, 3);
  // The constituent's mask is shifted past the members the state already has: 0x1 | (0x3 << 1) =
  // 0x7, in step with the count 1 + 2 = 3.
  EXPECT_EQ(r[0].maska, 0x7);
  EXPECT_EQ(r[0].vrsta, 0);
  ASSERT_EQ(a.razsiritve.size(), 1u);
  EXPECT_EQ(a.razsiritve[0].vrsta, 18);
  EXPECT_EQ(a.razsiritve[0].niz, niz + ")");
  EXPECT_EQ(a.razsiritve[0].odprtih, 2);
  EXPECT_EQ(a.razsiritve[0].clanov, 2);
  EXPECT_EQ(a.razsiritve[0].crke, "zmi");
}

// 250 + 200 would wrap in an eight-bit count, so it stops at 255. The constituent's mask would
// have to move by 250 places, far beyond its 16 bits, and must come out as 0; shifting a 32-bit
// value that far is undefined in C++.
TEST(ZgradiZveze, ManyMembersStayWithinTheMaskAndTheCount) {
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(2, 3, "(-SAM:[2])", 0);
  a.cleni[c].SteviloClanov = 200;
  a.cleni[c].MaskaClanov = 0xFFFF;
  Stanje s = Nova({7, "(-SAM:[0])"});
  s->SteviloClanov = 250;
  a.Zgradi(s.get(), c);
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].clanov, 255);
  EXPECT_EQ(r[0].maska, 0);
}

// --- rules 6 and 7: completing a clause constituent ---

TEST(ZgradiZveze, CompletingAClauseConstituent) {
  // Kind 34 compares letters: '-' on the state's side accepts anything, while a different letter 3
  // or letter 6 refuses. Kind 35 goes by the degree instead, taking 5 and refusing 0. Accepted
  // results get degree 24 whichever kind led there.
  struct {
    uint8_t vrsta, stopnja;
    std::string crkeStanja, crkeClena;
    bool sprejet;
    int64_t ocena;
  } primeri[] = {
      {34, 0, "--", "--i", true, 2001000},
      {34, 0, "--r", "--i", false, 0},
      {34, 0, "-----e", "-----m", false, 0},
      {35, 5, "", "", true, 2000000},
      {35, 0, "", "", false, 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-SAM:[2])", p.stopnja);
    Crke(a.cleni[c].Crke1, p.crkeClena);
    Stanje s = Nova({p.vrsta, "(-GLA:[0])", p.crkeStanja});
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    ASSERT_EQ(r.size(), p.sprejet ? 1u : 0u) << int(p.vrsta);
    if (!p.sprejet) continue;
    EXPECT_EQ(r[0].niz, "(-GLA:[0]),(-SAM:[2])");
    EXPECT_EQ(r[0].stopnja, 24);
    EXPECT_EQ(r[0].ocena, p.ocena);
  }
}

// --- rule 8: apposition ---

TEST(ZgradiZveze, AppositionInTheNominativeIsWrappedInSIP) {
  // Word 1, "Novak", is capitalised, which the rule asks for. One bracket is added behind the
  // constituent so that it is balanced, and "(-SIP:" itself stays open for the expansion with kind
  // 11.
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(1, 2, "(-SFR:(-DSF:(-JED:(-SAM:[1])))", 0);
  Crke(a.cleni[c].Crke1, "mei");
  Stanje s = Nova({10, "(-SFR:(-DSF:(-JED:(-SAM:[0])))", "mei"});
  a.Zgradi(s.get(), c);
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].niz, "(-SFR:(-DSF:(-JED:(-SAM:[0]))),(-SIP:(-SFR:(-DSF:(-JED:(-SAM:[1]))))");
  EXPECT_EQ(r[0].ocena, 50000 - 100000);
  ASSERT_EQ(a.razsiritve.size(), 1u);
  EXPECT_EQ(a.razsiritve[0].vrsta, 11);
}

// A capital first letter is required, a word wholly in capitals is refused, and bit 0x100 of the
// second flags lifts the requirement. Sort 'k' is allowed but adds 10000000 to the usual cost of
// 50000.
TEST(ZgradiZveze, AppositionRefusalsAndPenalties) {
  struct {
    const char* ime;
    std::vector<testna::Zeton> besede;
    int32_t zacetek;
    char vrstaJedra;
    uint16_t zastavice2;
    bool sprejet;
    int64_t ocena;
  } primeri[] = {
      {"lower case", kBesede, 2, '-', 0, false, 0},
      {"lower case allowed by 0x100", kBesede, 2, '-', 0x100, true, -50000},
      {"all capitals", {testna::B("Janez"), testna::B("NOVAK"), testna::B("dela")}, 1, '-', 0, false, 0},
      {"head sort r", kBesede, 1, 'r', 0, false, 0},
      {"head sort k", kBesede, 1, 'k', 0, true, -50000 - 10000000},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z, p.besede);
    a.vozlisca[0].Opis[15] = p.vrstaJedra;  // the node at word 2
    // The last argument links the constituent to node 0, so the sort written into its description
    // above is the one the rule reads. With the default of -1 there would be no node to take it
    // from.
    const int32_t c = a.Clen(p.zacetek, p.zacetek + 1, "(-SAM:[1])", 0, 0x0002, 0);
    Crke(a.cleni[c].Crke1, "mei");
    Stanje s = Nova({10, "(-SAM:[0])", "mei"});
    s->Zastavice2 = p.zastavice2;
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    ASSERT_EQ(r.size(), p.sprejet ? 1u : 0u) << p.ime;
    if (p.sprejet) {
      EXPECT_EQ(r[0].ocena, p.ocena) << p.ime;
    }
  }
}

// --- rule 9: after a conjunction ---

TEST(ZgradiZveze, GroupAfterAConjunctionTakesBackTheClosingBrackets) {
  struct {
    const char* ime;
    uint8_t stopnja, zakljucek;
    int32_t blokada;
    std::string niz, izid;
    uint8_t vrsta;
  } primeri[] = {
      {"phrase", 0, 0, 5, "(-SFR:(-DSF:(-JED:(-SAM:[1])))", "(-VEZ:[0]),(-SFR:(-DSF:(-JED:(-SAM:[1])", 22},
      {"phrase inserted", 0, ZAKLJUCEK_VSTAVI_40, 5, "(-SFR:(-DSF:(-JED:(-SAM:[1])))",
       "(-SFR:(-VEZ:[0]),(-DSF:(-JED:(-SAM:[1])", 22},
      {"clause inserted", 200, ZAKLJUCEK_VSTAVI_40, 5, "(-PDOc:(-XLEa:[1]))", "(-PDOc:(-VEZ:[0]),(-XLEa:[1]", 24},
      {"no pending conjunction", 0, 0, 0, "(-SFR:(-DSF:(-JED:(-SAM:[1])))", "", 0},
      {"open constituent", 5, 0, 5, "(-SAM:[1])", "", 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, p.niz, p.stopnja);
    a.cleni[c].Crke1[12] = 'c';
    Stanje s = Nova({16, "(-VEZ:[0])", "", p.zakljucek});
    s->Blokada = p.blokada;
    a.Zgradi(s.get(), c);
    EXPECT_TRUE(a.Shranjeni().empty()) << p.ime;
    if (p.izid.empty()) {
      EXPECT_TRUE(a.razsiritve.empty()) << p.ime;
      continue;
    }
    ASSERT_EQ(a.razsiritve.size(), 1u) << p.ime;
    EXPECT_EQ(a.razsiritve[0].niz, p.izid) << p.ime;
    EXPECT_EQ(a.razsiritve[0].vrsta, p.vrsta) << p.ime;
    EXPECT_EQ(a.razsiritve[0].odprtih, 2) << p.ime;
  }
}

// --- rule 10: joined clause constituents ---

TEST(ZgradiZveze, JoinedClauseConstituents) {
  struct {
    const char* ime;
    uint8_t stopnjaStanja, stopnjaClena, bStanja;
    std::string stanje, izid;
    int64_t ocena;
    uint8_t razred;
  } primeri[] = {
      {"both 202", 202, 202, 0, "(-PDOc:(-XLEa:[0])", "(-PDOc:(-XLEa:[0]),(-XLEa:[2]))", 40000000, 0},
      {"placeholder filled", 5, 200, 0x20, "(-PDOc:(-XLEa:[0]),(-LOCvv:[]",
       "(-PDOc:(-XLEa:[0]),(-LOCwv:[],(-XLEa:[2]))", 0, 5},
      {"B 0x20 without placeholder", 202, 202, 0x20, "(-PDOc:(-XLEa:[0])", "(-PDOc:(-XLEa:[0]),(-XLEa:[2]))",
       -80000000, 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-PDOc:(-XLEa:[2]))", p.stopnjaClena, 0);
    Stanje s = Nova({23, p.stanje, "", 0, 0, p.bStanja, 0, 0, p.stopnjaStanja});
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    ASSERT_EQ(r.size(), 1u) << p.ime;
    EXPECT_EQ(r[0].niz, p.izid) << p.ime;
    EXPECT_EQ(r[0].ocena, p.ocena) << p.ime;
    EXPECT_EQ(r[0].razred, p.razred) << p.ime;
  }
}

// --- rule 11: "(-IGS" head ---

TEST(ZgradiZveze, IGSGroupBecomesANounHeadAndShiftsOnlyItsOwnMarkers) {
  // Both texts hold a '0' marker. The one in the constituent becomes 'A' as it moves inside the
  // new group, but "(0PRV" in the state must stay: a replacement over the joined text would change
  // both. The new head opens "(-SFR:(-DSF:" and leaves those two open.
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(2, 3, "(-PDOc:(0GLA:[2]))", 18, 0);
  Crke(a.cleni[c].Crke1, "me");
  Stanje s = Nova({0, "(0PRV:[0]),"});
  a.ZgradiZveze(3, s.get(), c, 0, 0, 0);
  const std::string niz = "(0PRV:[0]),(-SFR:(-DSF:(-JED:(-IGSea:(-PDOc:(AGLA:[2]))))";
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].niz, niz);
  EXPECT_EQ(r[0].ocena, 5000000);
  EXPECT_EQ(r[0].besede, 0x0007);
  EXPECT_EQ(r[0].odprtih, 2);
  EXPECT_EQ(r[0].crke, "me........n.....o");
  ASSERT_EQ(a.razsiritve.size(), 1u);
  EXPECT_EQ(a.razsiritve[0].vrsta, 11);
  // A side effect outside the chart entries: the node at the constituent's word is marked as well.
  // Later code that reads the node sees this flag even though the node was not passed to Clen.
  EXPECT_TRUE(a.vozlisca[0].Zastavice & zgradi_zveze::VOZLISCE_IGS);
}

// --- rule 12: "(-IGP" group, second series ---

TEST(ZgradiZveze, IGPGroupNestsDPFUpToTheLanguageDepth) {
  // Depth 3 rises to 4 and is accepted, while a state already at 4 is refused before anything is
  // expanded. The added "(-DPF:" group is balanced, so the open count stays at 2 although the
  // nesting depth has grown.
  for (uint8_t globina : {3, 4}) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-PDOc:(0GLA:[2]))", 12, 0);
    Stanje s = Nova({0, "(-PFR:(-DPF:(-PRE:[0])", "", ZAKLJUCEK_OVOJ, 0x04, 0, 0, 2});
    s->Globina = globina;
    a.Zgradi(s.get(), c);
    if (globina == 4) {
      EXPECT_TRUE(a.NicNarejeno());
      continue;
    }
    ASSERT_EQ(a.razsiritve.size(), 1u);
    EXPECT_EQ(a.razsiritve[0].niz, "(-PFR:(-DPF:(-PRE:[0]),(-DPF:(-IGPab2b:(-PDOc:(AGLA:[2]))))");
    EXPECT_EQ(a.razsiritve[0].globina, 4);
    EXPECT_EQ(a.razsiritve[0].odprtih, 2);
    EXPECT_EQ(a.razsiritve[0].ocena, 285000);
    EXPECT_TRUE(a.Shranjeni().empty());
  }
}

// --- rule 13: "PRP" group ---

TEST(ZgradiZveze, PRPGroupNeedsTheMatchingModifierInTheState) {
  // Letter 16 of the constituent chooses the partner: '-' goes with "PRSp", 'y' with "PRSo" or
  // "PZAno". Having "PRSp" beside "PRSo" spoils the 'y' case, and a state that already has a
  // "(-PRP" takes no second one.
  struct {
    const char* ime;
    std::string stanje;
    char crka16;
    uint8_t a;
    bool sprejet;
  } primeri[] = {
      {"PRSp", "(-PRSp:[0])", '-', 0, true},
      {"PRSo without y", "(-PRSo:[0])", '-', 0, false},
      {"PRSo with y", "(-PRSo:[0])", 'y', 0, true},
      {"PRSo and PRSp with y", "(-PRSo:[0]),(-PRSp:[1])", 'y', 0, false},
      {"PZAno after A 0x02", "(-PZAno:[0])", 'y', 0x02, true},
      {"already a PRP", "(-PRSp:[0]),(-PRP:[1])", '-', 0, false},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-PRP:[2])", 24, 0);
    a.cleni[c].Crke1[15] = p.crka16;
    Stanje s = Nova({0, p.stanje, "", 0, p.a});
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    ASSERT_EQ(r.size(), p.sprejet ? 1u : 0u) << p.ime;
    if (p.sprejet && p.a == 0) {
      // The state's last bracket is taken back so that the group lands inside the modifier:
      // "(-PRSp:[0])" becomes "(-PRSp:[0],(-PRP:[2])", with one bracket open.
      EXPECT_EQ(r[0].niz, p.stanje.substr(0, p.stanje.size() - 1) + ",(-PRP:[2])") << p.ime;
      EXPECT_EQ(r[0].odprtih, 1) << p.ime;
      EXPECT_EQ(r[0].ocena, 500000) << p.ime;
    }
    if (p.sprejet && p.a != 0) {
      EXPECT_EQ(r[0].ocena, 8500000) << p.ime;
    }
  }
}

// --- rule 14: prepositional phrase with an object group ---

TEST(ZgradiZveze, ObjectGroupOfAPrepositionalPhrase) {
  // The state's own "(0SFR" marker must stay while the object's '0' becomes 'A'. Letter 3 comes
  // from the object, since the state has just "me", and the word flags join as 0x0004 | 0x0002.
  // One more bracket is left open than before, 3 instead of 2.
  testna::Zbirka z;
  Gradnja a(&z);
  const int32_t c = a.Clen(2, 3, "(-PDOc:(0GLA:[2]))", 10, 0);
  Crke(a.cleni[c].Crke1, "mer");
  Stanje s = Nova({0, "(0SFR:(-DSF:(-JED:(-SAZk:[0])", "me", ZAKLJUCEK_OVOJ, 0, 0, 0x0004, 2});
  a.Zgradi(s.get(), c);
  const auto r = a.Shranjeni();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].niz, "(0SFR:(-DSF:(-JED:(-SAZk:[0]),(-PFR:(-DPF:(-IGPab2a:(-PDOc:(AGLA:[2]))))");
  // "SAZk" before an "(-IGP" object, and no "(-LOCzv" in the object.
  EXPECT_EQ(r[0].ocena, -20000000000 - 100000000);
  EXPECT_EQ(r[0].odprtih, 3);
  EXPECT_EQ(r[0].crke, "mer..........n...-");
  EXPECT_EQ(r[0].besede, 0x0006);
  EXPECT_EQ(r[0].a, 0x11);
  EXPECT_EQ(r[0].b, 0x01);
  ASSERT_EQ(a.razsiritve.size(), 1u);
  EXPECT_EQ(a.razsiritve[0].vrsta, 4);
}

TEST(ZgradiZveze, ObjectMismatchTable) {
  // The letter after "(-IGP" decides whether a mismatch may pass at all: 'r' admits the listed
  // pairs at their own cost, 'x' refuses the same pair. An admitted gender or number mismatch is
  // recorded as ';' in the new head, while a difference in person alone costs 10000 and keeps ':'.
  // The marker 1 is free because no expected cost is positive.
  struct {
    const char* ime;
    std::string crkeStanja, crkeObjekta, objekt;
    int64_t ocena;  // 1: refused
    char locilo;
  } primeri[] = {
      {"agreement", "me", "mer", "(-IGPr:[2])", 0, ':'},
      {"masculine object, neuter phrase", "se", "mer", "(-IGPr:[2])", -1701000, ';'},
      {"feminine object, masculine phrase", "me", "zer", "(-IGPr:[2])", -160501000, ';'},
      {"plural masculine object, feminine plural phrase", "zm", "mmr", "(-IGPr:[2])", -10501000, ';'},
      {"only the person differs", "me-t", "merp", "(-IGPr:[2])", -10000, ':'},
      {"mismatch without 'r'", "se", "mer", "(-IGPx:[2])", 1, 0},
      {"unlisted mismatch", "se", "zdr", "(-IGPr:[2])", 1, 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, p.objekt, 13, 0);
    Crke(a.cleni[c].Crke1, p.crkeObjekta);
    Stanje s = Nova({0, "(-SAM:[0]", p.crkeStanja, ZAKLJUCEK_OVOJ, 0, 0, 0x0004, 2});
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    if (p.ocena == 1) {
      EXPECT_TRUE(a.NicNarejeno()) << p.ime;
      continue;
    }
    ASSERT_EQ(r.size(), 1u) << p.ime;
    // Kind 13 costs 100000000 under Slovenian without "(-LOCzv".
    EXPECT_EQ(r[0].ocena, p.ocena - 100000000) << p.ime;
    EXPECT_NE(r[0].niz.find(std::string("(-IGPbb1a") + p.locilo), std::string::npos) << p.ime << " " << r[0].niz;
  }
}

TEST(ZgradiZveze, ObjectPhraseOfKind33IsPrefixedOnlyWhenItFits) {
  for (const bool dolg : {false, true}) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-SAM:[2])", 20, 0);
    // The prefix "(-SFR:(-DSF:(-JED:" has 18 characters and 14 bytes are left, so the long case
    // fails at the prefix. The text must then be left as it was, not shifted or half prefixed.
    const std::string niz = dolg ? std::string(T_STANJE_ANALIZE_S::NIZ - 14, 'x') : "(-SAM:[0])";
    Stanje s = Nova({33, niz, "", ZAKLJUCEK_OVOJ, 0, 0, 0x0004});
    a.Zgradi(s.get(), c);
    if (dolg) {
      EXPECT_TRUE(a.NicNarejeno());
      EXPECT_EQ(a.prekoracitev, 1);
      EXPECT_EQ(s->Dolzina, niz.size());
      continue;
    }
    const auto r = a.Shranjeni();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].niz, "(-SFR:(-DSF:(-JED:(-SAM:[0]))),(-PFR:(-DPF:(-PLO:(-SAM:[2])))");
    ASSERT_EQ(a.razsiritve.size(), 1u);
    EXPECT_EQ(a.razsiritve[0].vrsta, 20);
  }
}

// --- rule 15: coordinated member ---

TEST(ZgradiZveze, CoordinatedMembersUnderSlovenian) {
  // Two singular members make a dual, so 'e' and 'e' give 'd', and mixed genders 'm' and 'z' give
  // 'm'. In letter 4, 'p' wins over '-' and 'd' over 't'. When both are singular and of one
  // gender, a second reading in the singular is stored after the first, at a cost of 4000000.
  struct {
    const char* ime;
    std::string shranjene, clen, crke;
    bool ednina;
  } primeri[] = {
      {"two singular, genders differ", "mei-", "zei-", "mdi-.m", false},
      {"two singular, same gender", "mei-", "mei-", "mdi-.m", true},
      {"first person member", "mei-", "mmip", "mmip.m", false},
      {"second person and third", "mmit", "mmid", "mmid.m", false},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, "(-SFR:(-DSF:(-JED:(-SAM:[2])))", 0);
    Crke(a.cleni[c].Crke1, p.clen);
    Stanje s = Nova({14, "(-SFR:(-CLE:(-JED:(-SAM:[0])),(-VEZni:[1]),"});
    // The earlier members' letters are kept in the saved group, not in Crke1, which is still empty
    // here. The rule compares the new member with these.
    Crke(s->ShranjeneCrke, p.shranjene);
    a.Zgradi(s.get(), c);
    const auto r = a.Shranjeni();
    ASSERT_EQ(r.size(), p.ednina ? 2u : 1u) << p.ime;
    EXPECT_EQ(r[0].niz, "(-SFR:(-CLE:(-JED:(-SAM:[0])),(-VEZni:[1]),(-JED:(-SAM:[2])") << p.ime;
    EXPECT_EQ(r[0].crke, p.crke) << p.ime;
    EXPECT_EQ(r[0].vrsta, 1) << p.ime;
    ASSERT_EQ(a.razsiritve.size(), p.ednina ? 2u : 1u) << p.ime;
    EXPECT_EQ(a.razsiritve[0].vrsta, 33) << p.ime;
    if (!p.ednina) continue;
    // The singular reading of "in"-less pairs: letter 2 'e' and "(-VEZne".
    EXPECT_EQ(r[1].niz, "(-SFR:(-CLE:(-JED:(-SAM:[0])),(-VEZne:[1]),(-JED:(-SAM:[2])") << p.ime;
    EXPECT_EQ(r[1].crke, "mei-.m") << p.ime;
    EXPECT_EQ(r[1].ocena, -4000000) << p.ime;
    EXPECT_EQ(a.razsiritve[1].vrsta, 20) << p.ime;
  }
}

// The rows use members that would otherwise join: equal letters, or a difference in just the named
// point. The marked row sets Oznaka on the constituent while the state has none, so the two sides
// no longer match.
TEST(ZgradiZveze, CoordinatedMemberRefusals) {
  struct {
    const char* ime;
    std::string shranjene, clen, niz;
    uint8_t oznaka;
  } primeri[] = {
      {"case differs", "mei", "mer", "(-SFR:(-DSF:(-JED:(-SAM:[2])))", 0},
      {"one side a polite plural", "meiP", "mei-", "(-SFR:(-DSF:(-JED:(-SAM:[2])))", 0},
      {"only one side marked", "mei", "mei", "(-SFR:(-DSF:(-JED:(-SAM:[2])))", '*'},
      {"coordination constituent", "mei", "mei", "(-SFR:(-CLE:(-JED:(-SAM:[2])))", 0},
      {"PRZ", "mei", "mei", "(-SFR:(-DSF:(-JED:(-PRZ:[2])))", 0},
  };
  for (const auto& p : primeri) {
    testna::Zbirka z;
    Gradnja a(&z);
    const int32_t c = a.Clen(2, 3, p.niz, 0);
    Crke(a.cleni[c].Crke1, p.clen);
    a.cleni[c].Oznaka = p.oznaka;
    Stanje s = Nova({14, "(-SFR:(-CLE:(-JED:(-SAM:[0])),(-VEZin:[1]),"});
    Crke(s->ShranjeneCrke, p.shranjene);
    a.Zgradi(s.get(), c);
    EXPECT_TRUE(a.NicNarejeno()) << p.ime;
  }
}

// --- the store's refusals ---

TEST(ZgradiZveze, AStoreRefusedAtTheSpanCapStopsTheSentenceButNotForAnApposition) {
  // The fillers occupy the span [0, 2), the same one the joined result would get, so its store is
  // refused. The builder treats that as reaching a limit for kind 34 and sets prekoracitev, but an
  // apposition of kind 10 is simply dropped and the analysis can go on.
  for (const uint8_t vrsta : {34, 10}) {
    testna::Zbirka z;
    Gradnja a(&z);
    Stanje polnilo = NovoStanje(0, "(-X:)");
    // Each filler has to be accepted, otherwise the span would not be full and the test would pass
    // or fail for another reason. The assertion stops at the first refusal.
    for (int32_t i = 0; i < 280; ++i) ASSERT_EQ(a.DodajClen(0, 2, polnilo.get(), 0, -1, -1, 0, 0), 0);
    const int32_t c = a.Clen(1, 2, "(-SAM:[1])", 0);
    Crke(a.cleni[c].Crke1, "mei");
    Stanje s = Nova({vrsta, "(-SAM:[0])", "mei"});
    a.Zgradi(s.get(), c);
    EXPECT_EQ(a.prekoracitev, vrsta == 34 ? 1 : 0) << int(vrsta);
  }
}

}  // namespace
