// The Slovenian clause hooks: the compound verb forms written for a clause
// without an analysis (a sentence of hand-made readings per rule), and the
// Slovenian clause typing (a table of candidates and the label each is
// scored with; the final check is stood in for by a recorder).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "engine/parser/avtomat_stavka.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::Zeton;

// SetUp plants IMETI in the lemma table, so readings with this number count as the verb whose
// negated forms keep D in the descriptor; DELATI is what Z gives a reading when the row names no
// lemma.
constexpr int32_t IMETI = 77, DELATI = 78;

// One recorded call. The score is copied at the moment of the call, so a change made to the
// candidate later does not show here.
struct Klic {
  std::string oznaka;
  int32_t zastavica;
  int64_t ocena;
};

// The Slovenian analyser with the final check recorded; answers 1.
class Opazovalec : public PrAnalizaSL {
 public:
  using PrAnalizaSL::PrAnalizaSL;
  // Takes the place of the base class's check, so a rule that reaches it ends with 1 and leaves
  // one entry, while a refused candidate leaves none.
  int32_t OceniStavek(T_STANJE_ANALIZE* k, const char* oznaka, int32_t zastavica) override {
    klici.push_back({oznaka, zastavica, k->Ocena});
    return 1;
  }
  // Grows with each call; a test that types several candidates with one analyser must clear it in
  // between.
  std::vector<Klic> klici;
};

// The process-wide lemma table points "imeti" at the tests' entry and is put
// back afterwards; the first Slovenian analyser fills it, so one is built
// first.
class SestavljeneOblike : public ::testing::Test {
 protected:
  void SetUp() override {
    testna::Zbirka prazna;
    PrAnalizaSL prvi(&prazna);
    // Copied after the build and before the write below: taken earlier, it could hold an unfilled
    // table, and taken later it would hold the tests' own entry, which TearDown would then leave
    // behind for other tests.
    std::memcpy(shranjena, TabelaLemSL, sizeof shranjena);
    TabelaLemSL[LEMA_IMETI] = IMETI;
  }
  void TearDown() override { std::memcpy(TabelaLemSL, shranjena, sizeof shranjena); }

  // The descriptor written for the clause of these tokens ("" for none);
  // the clause is the whole sentence.
  std::string Opis(const std::vector<Zeton>& zetoni, int32_t* rezultat) {
    // The analyser below keeps plain pointers to the lexicon, the text and the output, so these
    // are declared first and outlive it.
    testna::Zbirka z;
    std::string besedilo;
    // The first token gets no blank because the text is still empty: "sem" and "delala" give "sem
    // delala".
    for (const Zeton& t : zetoni) besedilo += (besedilo.empty() ? "" : " ") + t.besedilo;
    auto izhod = testna::Zgradi(z, besedilo, {{zetoni}});
    EXPECT_TRUE(izhod);
    // No row expects "?", so a failed build cannot pass for "no descriptor". An ASSERT is not
    // possible here, since it returns without a value.
    if (!izhod) return "?";
    Opazovalec a(&z);
    a.besedilo = besedilo.c_str();
    a.izhod = izhod.get();
    a.prvaBeseda = 0;
    a.steviloBesed = izhod->steviloBesed;
    a.steviloStavkov = 1;
    // A fresh record, so an offset read back below does not come from an earlier clause.
    a.stavki[0] = T_STAVEK_POVEDI{};
    *rezultat = a.OznaciSestavljeneOblike(0);
    const int32_t odmik = a.stavki[0].Analiza;
    // Zero (nothing written) and a negative offset (failed write) both come back as ""; the caller
    // tells them apart by the result. The text is copied into the returned string before the
    // output that holds it is destroyed.
    return odmik > 0 ? izhod->VrniNiz(odmik) : "";
  }

  int32_t shranjena[STEVILO_LEM_SL] = {};
};

// A word with exactly one reading, so the rule under test has no other reading to choose.
Zeton Z(const char* besedilo, const char* oznaka, int32_t geslo = DELATI) {
  return {besedilo, {{geslo, oznaka}}};
}
// No readings, and the token type marks it as punctuation; Z(".", "Y") makes a word with the same
// text.
Zeton Locilo(const char* besedilo) { return {besedilo, {}, BESEDA_LOCILO}; }

// Counting letters from 0, "delal" Gpdremet with "sem" Gvpsted-d gives "tme": t is letter 4 of the
// auxiliary, m and e are letters 5 and 6 of the participle. The auxiliary's letter 3 picks GPP (s)
// or GPR (p), and any other value, as the f of "bo", gives no descriptor. An n at letter 14 turns
// the first D into N except for imeti, and a d at letter 8 turns T into N.
TEST_F(SestavljeneOblike, RulesF1ToF7) {
  struct {
    const char* ime;
    std::vector<Zeton> zetoni;
    // The brackets hold token positions from 0, the participle before its auxiliary whatever the
    // word order: "delal sem" gives PP[0;1], "sem delala" PP[1;0], "jaz sem delal" PP[2;1] with
    // the pronoun in OZ[0]. A noun subject goes to OS and the verb to PS, as for "mama dela".
    const char* opis;
  } primeri[] = {
      {"F1 negated participle, present auxiliary",
       {Z("delal", "Gpdremet------n"), Z("sem", "Gvpsted-d")}, "(GPPNNtme;PP[0;1];OZ[])"},
      {"F1 negated participle of imeti keeps D",
       {Z("imel", "Gpdremet------n", IMETI), Z("sem", "Gvpsted-d")}, "(GPPDNtme;PP[0;1];OZ[])"},
      {"F1 past auxiliary", {Z("delal", "Gpdremd"), Z("bil", "Gvppprd")}, "(GPRDTpmd;PP[0;1];OZ[])"},
      {"F1 auxiliary neither present nor past", {Z("delal", "Gpdremd"), Z("bo", "Gvpftrd")}, ""},
      {"F2", {Z("sem", "Gvppted-d"), Z("delala", "Gpdrzdi")}, "(GPRDNtdi;PP[1;0];OZ[])"},
      {"F2 needs letter 8 'd' of the auxiliary", {Z("sem", "Gvppted"), Z("delala", "Gpdrzdi")}, ""},
      {"F3", {Z("jaz", "Zop"), Z("sem", "Gvpsprv"), Z("delal", "Gpdremd")}, "(GPPDTpmd;PP[2;1];OZ[0])"},
      {"F3 auxiliary neither present nor past", {Z("jaz", "Zop"), Z("bom", "Gvpfprv"), Z("delal", "Gpdremd")}, ""},
      {"F4 negated", {Z("mama", "Simei"), Z("dela", "Gppsted-d-----n")}, "(GPSNNtem;PS[1];OS[0])"},
      {"F5", {Z("delam", "Gppsprd"), Z("doma", "Rs")}, "(GPSDTprd;PP[0];OZ[])"},
      {"F5 negated imeti keeps D", {Z("nimam", "Gppsprd-------n", IMETI), Z("doma", "Rs")}, "(GPSDTprd;PP[0];OZ[])"},
      {"F6", {Z("on", "Zotm"), Z("dela", "Gppsted")}, "(GPSDTtem;PP[1];OZ[0])"},
      {"F7 before a full stop", {Z("je", "Gvpspe--n"), Locilo(".")}, "(GPSDTpe-;PP[0];OZ[])"},
      {"F7 not before a question mark", {Z("je", "Gvpspe--n"), Locilo("?")}, ""},
      {"F7 not before a full stop that is a word", {Z("je", "Gvpspm--n"), Z(".", "Y")}, ""},
      {"a first word without readings", {{"x", {}}, Z("dela", "Gppsted")}, ""},
      {"one word", {Z("delam", "Gppsprd")}, ""},
  };
  for (const auto& p : primeri) {
    // A value no row expects, so the check below also fails if the call was never reached. The
    // result is 0 with or without a descriptor; only the text differs.
    int32_t rezultat = 99;
    EXPECT_EQ(Opis(p.zetoni, &rezultat), p.opis) << p.ime;
    EXPECT_EQ(rezultat, 0) << p.ime;
  }
}

TEST_F(SestavljeneOblike, ShortTagsGiveDashesNotAnEarlyEnd) {
  testna::Zbirka z;
  const std::vector<Zeton> zetoni = {Z("delam", "Gpps"), Z("x", "Rs")};
  auto izhod = testna::Zgradi(z, "delam x", {{zetoni}});
  ASSERT_TRUE(izhod);
  // A lexicon whose tag texts are exactly their prefix.
  struct Kratka : testna::Zbirka {
    // The tag number is ignored, so "x" too reads as Gpps here and not as the Rs it was built
    // with.
    const char* VrniOznako(uint32_t) override { return "Gpps"; }
  } kratka;
  // The output was built with z but is analysed with the short lexicon; only the tag texts are
  // meant to differ.
  Opazovalec a(&kratka);
  a.besedilo = "delam x";
  a.izhod = izhod.get();
  a.steviloBesed = 2;
  a.steviloStavkov = 1;
  EXPECT_EQ(a.OznaciSestavljeneOblike(0), 0);
  // Gpps ends at letter 3, so letters 4 to 6, which give "prd" for Gppsprd, each become a dash.
  EXPECT_STREQ(izhod->VrniNiz(a.stavki[0].Analiza), "(GPSDT---;PP[0];OZ[])");
}

// A pool that cannot grow: -1, and the clause record holds the negative
// offset.
TEST_F(SestavljeneOblike, FullPoolGivesMinusOne) {
  testna::Zbirka z;
  auto izhod = testna::Zgradi(z, "delam x", {{{Z("delam", "Gppsprd"), Z("x", "Rs")}}});
  ASSERT_TRUE(izhod);
  Opazovalec a(&z);
  a.besedilo = "delam x";
  a.izhod = izhod.get();
  a.steviloBesed = 2;
  a.steviloStavkov = 1;
  // Kept because the numbers set next do not match the memory the pool really has.
  const int32_t kapaciteta = izhod->kapacitetaNizov, dolzina = izhod->dolzinaNizov;
  izhod->kapacitetaNizov = INT32_MAX - 5;
  // Five bytes are left, while "(GPSDTprd;PP[0];OZ[])" needs 21 and a terminator; growing would
  // carry the length past INT32_MAX, so the write has to be refused before memory is touched.
  izhod->dolzinaNizov = INT32_MAX - 10;
  EXPECT_EQ(a.OznaciSestavljeneOblike(0), -1);
  EXPECT_LT(a.stavki[0].Analiza, 0);
  // Put back before the output is destroyed. The checks above are EXPECT, not ASSERT, so these
  // lines run even when one fails.
  izhod->kapacitetaNizov = kapaciteta;
  izhod->dolzinaNizov = dolzina;
}

TEST_F(SestavljeneOblike, ClauseIndexOutsideTheRecordsIsIgnored) {
  testna::Zbirka z;
  Opazovalec a(&z);
  a.steviloStavkov = 1;
  a.steviloBesed = 2;
  // With one clause the valid index is 0; -1 and 1 are its two neighbours.
  EXPECT_EQ(a.OznaciSestavljeneOblike(-1), 0);
  EXPECT_EQ(a.OznaciSestavljeneOblike(1), 0);
  EXPECT_EQ(a.OznaciSestavljeneOblike(0), 0);  // no output text data
}

// --- clause typing ---

class VrstaStavkaSL : public ::testing::Test {
 protected:
  // The zeroed candidate lets a row set just the fields its rule reads. The memset also wipes the
  // text pointer, so it is set again before the text is written. Tests call this by hand between
  // candidates; it does not touch the recorded calls.
  void SetUp() override {
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    Niz("(-XXX:x)");
  }
  // Writes no terminator and clears nothing: when the 8 letters of "(-XXX:x)" follow a text of 17,
  // nine old ones stay behind, and Dolzina alone marks the end. The text must fit in NIZ_STANJA,
  // which is not checked.
  void Niz(const std::string& s) {
    std::memcpy(niz, s.data(), s.size());
    k.Dolzina = s.size();
  }

  testna::Zbirka z;
  Opazovalec a{&z};
  T_STANJE_ANALIZE k;
  char niz[meje::NIZ_STANJA + 1] = {};
};

// One row per rule that decides: the candidate (score 0), the result, the
// label passed to the final check ("" none) and the score it saw.
TEST_F(VrstaStavkaSL, RulesAToJAndTheReflexiveRoad) {
  struct {
    const char* ime;
    std::function<void(T_STANJE_ANALIZE&)> nastavi;
    int32_t rezultat;
    const char* oznaka;
    // The candidate starts at 0, so this is the sum of the weights added before the final check;
    // rows without one leave it out.
    int64_t ocena = 0;
  } primeri[] = {
      {"A by verb kind 2", [](auto& k) { k.Nacin = 1; k.Deleznik = 1; k.VrstaGlagola = 2; }, 1,
       "(-STAg-nppp-vt-------:"},
      {"A by verb kind 3", [](auto& k) { k.Nacin = 2; k.Deleznik = 1; k.VrstaGlagola = 3; }, 1,
       "(-STAg-nppr-vt-------:"},
      {"A with a GDB head", [](auto& k) { k.Nacin = 1; k.Deleznik = 1; k.VrstaGlagola = 2; k.Dolocilo = 1; }, 1,
       "(-STAg-nppe-vt-------:", -100000000},
      {"A with a GDB head refuses verb kind 3",
       [](auto& k) { k.Nacin = 1; k.Deleznik = 1; k.VrstaGlagola = 3; k.Dolocilo = 1; }, 0, ""},
      {"A with the 0x10000 mark and Zastavice3",
       [](auto& k) { k.Nacin = 1; k.Deleznik = 1; k.VrstaGlagola = 2; k.Lastnosti = 0x10000; k.Zastavice3 = 1; }, 1,
       "(-STAg-npppdvn-------:"},
      {"B", [](auto& k) { k.Nacin = 1; k.Deleznik = 1; k.VrstaGlagola = 4; }, 1, "(-STAg-npgs-vt-------:"},
      {"B with a GDB head", [](auto& k) { k.Nacin = 1; k.Deleznik = 1; k.VrstaGlagola = 4; k.Dolocilo = 2; }, 1,
       "(-STAg-npgp-vt-------:"},
      {"C", [](auto& k) { k.Deleznik = 1; }, 1, "(-STAg-nbpp-vt-------:"},
      {"C with a conjunction", [](auto& k) { k.Deleznik = 1; k.Veznik = 'd'; }, 1, "(-STAg-nbpp-vt-------:", -10000},
      {"C with a saved conditional and a subject",
       [](auto& k) { k.Deleznik = 1; k.ShranjenNacin = 1; k.ShranjenaVrstaGlagola = 3; k.Osebek = 4; }, 1,
       "(-STAg-n-pr-vt-------:"},
      {"C refuses a question word", [](auto& k) { k.Deleznik = 1; k.Vprasalnica = 'k'; }, 0, ""},
      {"D", [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.VrstaGlagola = 1; }, 1, "(-STAg-npps-tt-------:"},
      {"D by verb kind 3", [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.VrstaGlagola = 3; }, 1,
       "(-STAg-nppr-tt-------:"},
      {"D with a GDB head", [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.Dolocilo = 1; }, 1,
       "(-STAg-nppp-tt-------:"},
      {"D refuses Povratni 0x01", [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.Povratni = 1; }, 0, ""},
      {"D refuses 0x8 without a complement letter", [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.Lastnosti = 0x8; }, 0,
       ""},
      {"D takes 0x8 with a complement letter",
       [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.Lastnosti = 0x8; k.Dopolnilo1 = 'r'; }, 1,
       "(-STAg-npps-tt-------:"},
      {"E", [](auto& k) { k.Nacin = 1; k.Deleznik = 2; k.VrstaGlagola = 4; }, 1, "(-STAg-npgs-tt-------:"},
      {"E with a GDB head", [](auto& k) { k.Nacin = 3; k.Deleznik = 2; k.VrstaGlagola = 4; k.Dolocilo = 1; }, 1,
       "(-STAg-npgp-tt-------:"},
      {"G", [](auto& k) { k.Deleznik = 2; k.Osebek = 1; k.Zastavice3 = 2; }, 1, "(-STAg-nbppntt-------:"},
      {"G with a saved conditional",
       [](auto& k) { k.Deleznik = 2; k.Osebek = 1; k.ShranjenNacin = 1; k.ShranjenaVrstaGlagola = 3; }, 1,
       "(-STAg-nbpr-tt-------:"},
      {"G refuses 0x8", [](auto& k) { k.Deleznik = 2; k.Osebek = 1; k.Lastnosti = 0x8; k.Dopolnilo1 = 'r'; }, 0,
       ""},
      {"J", [](auto& k) { k.Deleznik = 2; }, 1, "(-STAg-nbpp-tt-------:", -100000000},
      {"H with a participle head", [](auto& k) { k.Glagol = 2; k.Deleznik = 2; }, 1, "(-STAg-npv--tt-------:"},
      {"H with a predicate", [](auto& k) { k.Glagol = 2; k.Zastavice = 0x80; k.Osebek = 4; }, 1,
       "(-STAg-npv--vt-------:"},
      {"I with a participle head", [](auto& k) { k.Glagol = 18; k.Deleznik = 2; }, 1, "(-STAlnnpp--tt-------:"},
      {"I with a predicate", [](auto& k) { k.Glagol = 18; k.Zastavice = 0x80; }, 1, "(-STAlnnpp--vt-------:"},
      {"I refuses a question word", [](auto& k) { k.Glagol = 18; k.Deleznik = 2; k.Vprasalnica = 'k'; }, 0, ""},
      {"none: the fallback", [](auto& k) { k.Glagol = 1; }, 1, "(-STAg-n-v--vt-------:"},
      {"none: the fallback finds nothing", [](auto&) {}, 0, ""},
      // The conjunction 'k'.
      {"'k' without a verb kind", [](auto& k) { k.Veznik = 'k'; k.Glagol = 1; }, 0, ""},
      {"'k' with a participle head", [](auto& k) { k.Veznik = 'k'; k.Deleznik = 1; }, 1, "(-STAg-nbpp-vt-------:",
       600000},
      // The reflexive road.
      {"reflexive, auxiliary, verb kind 3",
       [](auto& k) { k.Povratni = 0x80; k.Pomoznik = 1; k.VrstaGlagola = 3; k.Zastavice3 = 2; }, 1,
       "(-STAg-n-zrnvt-------:"},
      {"reflexive, auxiliary, verb kind 1, the 0x10000 mark",
       [](auto& k) { k.Povratni = 0x80; k.Pomoznik = 1; k.VrstaGlagola = 1; k.Lastnosti = 0x10000; }, 1,
       "(-STAg-n-zs-vn-------:"},
      {"reflexive, GPO head and participle head of kind 2",
       [](auto& k) { k.Povratni = 0x80; k.Nacin = 1; k.Deleznik = 2; k.VrstaGlagola = 3; }, 1,
       "(-STAg-npzr-tt-------:"},
      {"reflexive, other verb kind", [](auto& k) { k.Povratni = 0x80; k.Nacin = 1; k.Deleznik = 2; }, 1,
       "(-STAg-npzs-tt-------:"},
      {"reflexive with Povratni 0x01 is refused", [](auto& k) { k.Povratni = 0x81; k.Nacin = 1; k.Deleznik = 2; }, 0, ""},
      {"reflexive never reaches the fallback", [](auto& k) { k.Povratni = 0x80; k.Glagol = 1; }, 0, ""},
      {"reflexive never reaches the common rules",
       [](auto& k) { k.Povratni = 0x80; k.StanjeAvtomata = 1; k.SteviloDelov = 1; k.Osebek = 1; }, 0, ""},
  };
  for (const auto& p : primeri) {
    // The framework runs SetUp once per test, not per row, so without this the fields of one row
    // would leak into the next.
    SetUp();
    a.klici.clear();
    p.nastavi(k);
    EXPECT_EQ(a.DolociVrstoStavka(&k), p.rezultat) << p.ime;
    if (*p.oznaka) {
      // An ASSERT, because the lines below index the first entry; a failure here ends the whole
      // table.
      ASSERT_EQ(a.klici.size(), 1u) << p.ime;
      EXPECT_EQ(a.klici[0].oznaka, p.oznaka) << p.ime;
      EXPECT_EQ(a.klici[0].zastavica, 0) << p.ime;
      EXPECT_EQ(a.klici[0].ocena, p.ocena) << p.ime;
    } else {
      // A refusal must come before the final check, not from it.
      EXPECT_TRUE(a.klici.empty()) << p.ime;
    }
  }
}

TEST_F(VrstaStavkaSL, CommonRulesComeFirst) {
  k.StanjeAvtomata = 0;
  // No break, so the last state of type 3 is used; 0 stays as the sign that none was found. STANJ
  // must not exceed 255, or the uint8_t counter would wrap and the loop never end.
  for (uint8_t s = 1; s < avtomat::STANJ; ++s)
    if (VrstaStavkaStanja(s) == 3) k.StanjeAvtomata = s;
  ASSERT_NE(k.StanjeAvtomata, 0);
  k.Deleznik = 2;  // rule J would take it
  EXPECT_EQ(a.DolociVrstoStavka(&k), 1);
  ASSERT_EQ(a.klici.size(), 1u);
  // Rule J would have given "(-STAg-nbpp-tt" with flag 0; the other label and flag 1 show that the
  // common rules decided.
  EXPECT_EQ(a.klici[0].oznaka, "(-STAlrnbp--tt-------:");
  EXPECT_EQ(a.klici[0].zastavica, 1);
}

TEST_F(VrstaStavkaSL, SubjectAgreement) {
  // Letters left open are filled from the subject.
  k.Zastavice = 0x01;
  // Twelve letters without a terminator, a dash being an open one. Against "-e" in Opis2 neither
  // position conflicts, so Opis1 becomes "me"; with m against z at position 0 there is nothing to
  // unify.
  std::memcpy(k.Opis1, "m-----------", 12);
  std::memcpy(k.Opis2, "-e----------", 12);
  k.Deleznik = 1;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 1);
  EXPECT_EQ(std::string(k.Opis1, 2), "me");

  // A conflict refuses the candidate before anything else.
  SetUp();
  a.klici.clear();
  k.Zastavice = 0x01;
  std::memcpy(k.Opis1, "m-----------", 12);
  std::memcpy(k.Opis2, "z-----------", 12);
  k.Deleznik = 1;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 0);
  EXPECT_TRUE(a.klici.empty());

  // With a subject already counted nothing is unified.
  k.Osebek = 1;
  // The candidate is not reset, so the conflicting descriptions set above are still those in play;
  // the subject count alone lets it through to the typing rules.
  k.Deleznik = 2;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 1);
}

// One "(-STVga" member with a feminine nominative subject while
// expectation 8 is open skips the agreement (then a common rule takes it as
// a complement); without the expectation the conflict refuses it.
TEST_F(VrstaStavkaSL, SubjectAgreementExemption) {
  for (const uint8_t pricakovanje : {uint8_t{8}, uint8_t{0}}) {
    SetUp();
    // Must follow SetUp, which writes its own text and length.
    Niz("(-POD:(-STVga:x))");
    k.Zastavice = 0x01;
    k.SteviloDelov = 1;
    k.Pricakovanje = pricakovanje;
    std::memcpy(k.Opis1, "m-----------", 12);
    // The z at position 0 conflicts with the m of Opis1 in both passes, so the expectation alone
    // decides between 2 and 0.
    std::memcpy(k.Opis2, "z-i---------", 12);
    // Converted to int because a uint8_t would be printed as a character.
    EXPECT_EQ(a.DolociVrstoStavka(&k), pricakovanje == 8 ? 2 : 0) << int{pricakovanje};
  }
}

}  // namespace
