// Noun-phrase heads (JED nodes) entered into a phrase state: the refusals,
// the phrase opening, the head groups by d16, the tail (agreement,
// coordination, kinds), the dependent noun, and the string's limit.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/tests/testna_glava.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

using namespace testna_glava;

const char kSomei[] = "Somei";  // a masculine singular nominative noun

// --- the head groups by d16, on an empty state ---

struct T_GLAVA {
  const char* opis;
  const char* ujemanje;
  const char* atributi;  // d16-d23
  std::vector<testna::Zeton> zetoni;
  // Return value expected of VstaviJED. For 0 the loop goes straight on to the next row, so the
  // fields below are filler in the refused rows and are not compared.
  int32_t sprejet;
  const char* niz;  // the tag group is "<t>": the first reading's tag id
  // Score the head leaves in a fresh state. Costs add up: the 'v' row expects -675000 and
  // -10000000 together, while a plain head costs nothing.
  int64_t ocena;
  int32_t vrsta;
  uint16_t zastavice;  // flag word W
};

// Each row enters one single-word node into a fresh state, so all that differs is the word, its
// reading, its agreement letters and d16-d23. The letter in d16 picks the name of the leaf: '-'
// gives SAM, 'e' gives SAZ, 'l' gives PRZ, 'q' gives VPR, 'u' gives PRV and 'o' gives OSZ. The
// agreement letters then fill the end of that name, as in "-SAZeem" for number 'e', number 'e'
// again and gender 'm'.
TEST(JED, HeadGroupsOpenANounPhrase) {
  const std::vector<T_GLAVA> primeri = {
      {"plain head", "mei--e", "--------", {B("hrast", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-SAMe:{5;}[0]<t>))", 0, 10, 0x17},
      {"pronoun-like 'e'", "mei--e", "e-------", {B("ta", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-SAZeem:{5;}[0]<t>))", 0, 10, 0x17},
      {"relative 'l' gives way to a modifier", "mei--e", "l-------", {B("kateri", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-PRZem:{5;}[0]<t>))", -1000000, 11, 0x07},
      {"relative 'q' costs more in the nominative", "mei--e", "q-------", {B("kdo", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-VPRpe:{5;}[0]<t>))", -15000000, 10, 0x17},
      {"name 'u' with a capital", "mei--e", "u-------", {B("Novak", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-PRVo:{5;}[0]<t>))", -10000000, 10, 0x17},
      {"name 'u' without a capital", "mei--e", "u-------", {B("novak", {{5, kSomei}})}, 0, "", 0, 0, 0},
      {"personal pronoun 'o'", "mei--e", "o-------", {B("on", {{5, "Zop-ei"}})}, 1,
       "(-SFR:(-DSF:(-JED:(-OSZnem-:[0]))", 0, 11, 0x2007},
      {"'v' head in Slovenian", "mei--d", "v-------", {B("kaj", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-SAMd:{5;}[0]<t>))", -675000 - 10000000, 11, 0x07},
      {"d17 outside '-', 's', 'v'", "mei--e", "-x------", {B("hrast", {{5, kSomei}})}, 0, "", 0, 0, 0},
      {"d19 'w' is never a head", "mei--e", "---w----", {B("hrast", {{5, kSomei}})}, 0, "", 0, 0, 0},
      {"d19 'x' closes the phrase", "mei--e", "---x----", {B("hrast", {{5, kSomei}})}, 1,
       "(-SFR:(-DSF:(-JED:(-SAMe:{5;}[0]<t>))", 0, 29, 0x03},
  };
  for (const T_GLAVA& p : primeri) {
    SCOPED_TRACE(p.opis);
    Poved poved(p.zetoni);
    const int32_t f = poved.Vozlisce("JED", p.ujemanje, p.atributi);
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), p.sprejet);
    if (!p.sprejet) continue;
    std::string niz = p.niz;
    const size_t t = niz.find("<t>");
    // The tag group depends on the test's own tag table, so it can only be filled in once the
    // sentence exists. The personal pronoun writes no such group, hence the test for npos; 3 is
    // the length of "<t>".
    if (t != std::string::npos) niz.replace(t, 3, poved.Tag(poved.zbirka.VrniOznako(poved.Branje(0, 0).idOznake)));
    EXPECT_EQ(Niz(*s), niz);
    EXPECT_EQ(s->Ocena, p.ocena);
    EXPECT_EQ(s->Vrsta, p.vrsta);
    EXPECT_EQ(s->ZastaviceBesede, p.zastavice);
    // The head closes its own JED node and leaf but leaves SFR and DSF open, so that modifiers,
    // conjuncts or dependents can still follow. Four brackets opened and two closed give 2.
    EXPECT_EQ(s->OdprtihOklepajev, 2);
    EXPECT_EQ(s->ZastaviceZakljucka & 0x01, 1);
    // An opening head hands its six agreement letters to the state unchanged; they are merged with
    // earlier ones only in a coordination.
    EXPECT_EQ(Crke(*s, 6), std::string(p.ujemanje).substr(0, 6));
  }
}

// The same node is offered to two states, so the different results come from the state alone: an
// empty one takes the head, one with flag 0x0004 does not.
TEST(JED, PronounLikeHeadSetsClassAndPropertyBeforeWriting) {
  Poved poved({B("ta", {{5, kSomei}})});
  const int32_t f = poved.Vozlisce("JED", "mei--e", "e-------");
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  EXPECT_EQ(s->Razred, 1);
  EXPECT_EQ(s->Lastnosti & 0x08, 0x08);
  EXPECT_EQ(s->Zastavice2 & 0x0001, 0x0001);
  // After a head, a pronoun-like head is refused.
  Stanje z = NovoStanje();
  z->ZastaviceBesede = 0x0004;
  EXPECT_EQ(poved.a->VstaviJED(f, z.get()), 0);
}

// Each state is fresh except for what the row's function sets, and the first three rows use the
// plain noun that the head table accepts on an empty state. Their refusals therefore come from the
// one field set here. The later rows combine a letter in d16 or d19 with a state that does not
// admit it.
TEST(JED, RefusalsBeforeAnythingIsWritten) {
  struct Primer {
    const char* opis;
    const char* atributi;
    // Lambdas without captures convert to this plain function pointer, so a row can change several
    // fields of its state without the table needing a column for each field.
    void (*nastavi)(T_STANJE_ANALIZE_S*);
  };
  const std::vector<Primer> primeri = {
      {"closing flag 0x04", "--------", [](T_STANJE_ANALIZE_S* s) { s->ZastaviceZakljucka = 0x04; }},
      {"a head already written", "--------", [](T_STANJE_ANALIZE_S* s) { s->ZastaviceBesede = 0x0001; }},
      {"an open two-part conjunction", "--------", [](T_STANJE_ANALIZE_S* s) { s->Blokada = 7; }},
      {"kind 3 takes only 's' and 'g'", "--------", [](T_STANJE_ANALIZE_S* s) { s->Vrsta = 3; }},
      {"'x' inside a prepositional phrase", "---x----", [](T_STANJE_ANALIZE_S* s) { s->ZastavicaA = 0x04; }},
      {"'q' inside a prepositional phrase", "q-------",
       [](T_STANJE_ANALIZE_S* s) { s->ZastavicaA = 0x04; s->ZastaviceZakljucka = 0x01; }},
      {"second conjunct may not be 'e'", "e-------",
       [](T_STANJE_ANALIZE_S* s) { s->ZastaviceBesede = 0x000C; s->ZastaviceZakljucka = 0x01; }},
      {"after a head, W 0x0004 without a coordination", "s-------",
       [](T_STANJE_ANALIZE_S* s) { s->ZastaviceBesede = 0x0004; s->ZastaviceZakljucka = 0x01; }},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    Poved poved({B("hrast", {{5, kSomei}})});
    const int32_t f = poved.Vozlisce("JED", "mei--e", p.atributi);
    Stanje s = NovoStanje();
    p.nastavi(s.get());
    EXPECT_EQ(poved.a->VstaviJED(f, s.get()), 0);
  }
}

// --- numerals ---

TEST(JED, NumeralWritesItsWordOrItsLemmaValue) {
  {
    Poved poved({B("dva", {{9, "Kbmi"}})});
    // The value of a numeral is read from its lemma, after the apostrophe: "dva'2" is written as
    // {2}. A lemma without an apostrophe, like "dvanajst" below, is written as {0}.
    poved.zbirka.gesla[9].lema = "dva'2";
    const int32_t f = poved.Vozlisce("JED", "mei---", "g-------");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-STSgbm-:{2}[0]))");
    EXPECT_EQ(s->Lastnosti & 0x01, 0x01);
    EXPECT_EQ(s->Vrsta, 11);
  }
  {
    Poved poved({B("dvanajst", {{9, "Kbmi"}})});  // an entry without a value
    poved.zbirka.gesla[9].lema = "dvanajst";
    const int32_t f = poved.Vozlisce("JED", "mei---", "g-------");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-STSgbm-:{0}[0]))");
  }
  // Without an entry: the word, with ',' and '.' exchanged only in English.
  for (const int32_t koda : {KODA_SL, KODA_EN}) {
    Poved poved({B("1,5", {{0, "Kag"}})}, koda);
    const int32_t f = poved.Vozlisce("JED", "mei---", "g-------");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), koda == KODA_EN ? "(-SFR:(-DSF:(-JED:(-STSgam-:{1.5}[0]))" : "(-SFR:(-DSF:(-JED:(-STSgam-:{1,5}[0]))");
  }
}

TEST(JED, NumeralWordCopyStopsAtTheStringLimit) {
  // ",(-SFR:(-DSF:" + "(-JED:(-STSgam-:{" + 300 digits + "}" + "[0]" + "))": 336 characters;
  // the leaf writer wants room for a ten-digit number besides.
  const std::string dolga(300, '7');
  // One sentence and one node serve all rows; only the amount of text already in the state
  // changes, which moves the same 336 characters towards the end of the string.
  Poved poved({B(dolga, {{0, "Kag"}})});
  const int32_t f = poved.Vozlisce("JED", "mei---", "g-------");
  constexpr size_t NIZ = T_STANJE_ANALIZE_S::NIZ;
  struct Primer {
    // Number of characters already taken. With 346 left the head just fits, being 336 long plus 10
    // in reserve. With 336 left the text alone would fit but the reserve does not, so the head is
    // refused without the overflow mark. With 200 left the 300 digits do not fit, and with 12 left
    // not even the 13 characters of the opening do; both of these set the mark.
    size_t zaseden;
    int32_t sprejet;
    int32_t prekoracitev;
  };
  for (const Primer& p : std::vector<Primer>{
           {100, 1, 0}, {NIZ - 346, 1, 0}, {NIZ - 336, 0, 0}, {NIZ - 200, 0, 1}, {NIZ - 12, 0, 1}}) {
    SCOPED_TRACE(p.zaseden);
    Stanje s = NovoStanje(std::string(p.zaseden, 'x'));
    s->ZastaviceZakljucka = 0x01;
    // The mark belongs to the analyser, which all rows share. Without the reset, a 1 from the row
    // with 200 characters left could pass for the result of the next one.
    poved.a->prekoracitev = 0;
    EXPECT_EQ(poved.a->VstaviJED(f, s.get()), p.sprejet);
    // Holds for refused heads as well: a refusal may not leave a length beyond the string's end.
    EXPECT_LE(s->Dolzina, NIZ);
    EXPECT_EQ(poved.a->prekoracitev, p.prekoracitev);
  }
}

// --- heads with a related entry ---

TEST(JED, RelatedHeadWritesRelatedIdsAndPutsTheReadingBack) {
  Poved poved({B("Ljubljana", {{5, kSomei, 1, {0x30}}})});
  poved.zbirka.vrsteOpisov[0x30] = 2;
  poved.zbirka.DodajOpis(0x30, 0);
  // Links description 0x30, which the reading holds, to 0x31, which should appear in the text. The
  // head is written with the related description, not with its own.
  poved.zbirka.DodajSorodnega(0x30, 252, 0x31);
  poved.zbirka.DodajOpis(0x31, 0);
  poved.zbirka.vrednostiGesel[5] = 0x77;
  const int32_t f = poved.Vozlisce("JED", "mei--e", "m-------");
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  // Both ids are written in hexadecimal. The 77 is the value stored for entry 5 and takes the
  // place of the entry's own number; the 31 is the related description in place of 30.
  EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-SAMe:{77;31}[0]" + poved.Tag(kSomei) + "))");
  EXPECT_EQ(s->Ocena, -300000);
  // The text shows 77 and 31, yet the reading must hold its own description and entry again. It
  // belongs to the input, and the same node is offered to further states below.
  EXPECT_EQ(poved.Branje(0, 0).opisi[0], 0x30);
  EXPECT_EQ(poved.Branje(0, 0).idGesla, 5);

  // Refused when the string is full: the reading is put back as well.
  Stanje polno = NovoStanje(std::string(T_STANJE_ANALIZE_S::NIZ - 30, 'x'));
  polno->ZastaviceZakljucka = 0x01;
  EXPECT_EQ(poved.a->VstaviJED(f, polno.get()), 0);
  EXPECT_EQ(poved.Branje(0, 0).opisi[0], 0x30);
  EXPECT_EQ(poved.Branje(0, 0).idGesla, 5);

  // A description of another kind, or none, refuses the head.
  poved.zbirka.vrsteOpisov[0x30] = 1;
  Stanje t = NovoStanje();
  EXPECT_EQ(poved.a->VstaviJED(f, t.get()), 0);
}

TEST(JED, TwoElementRelatedHeadAndLiteralLastElement) {
  Poved poved({B("Novo", {{4, "Ppnsei"}}), B("mesto", {{5, "Sosei", 1, {0x30}}}), L(",")});
  poved.zbirka.DodajOpis(0x30, 0);
  poved.zbirka.vrsteOpisov[0x30] = 2;
  // The list at the end names the reading chosen for each element, so {0, 0} spans two words and
  // takes the first reading of both. An element matched as literal text has no reading and is
  // given as -1.
  const int32_t n = poved.Vozlisce("JED", "sei--e", "n-------", 0, {0, 0});
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviJED(n, s.get()), 1);
  // The first word becomes the head and the second follows in an IMPd node of its own. "Novo" has
  // no descriptions, so nothing stands after its semicolon; "mesto" shows its description as 30.
  EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-SAMe:{4;}[0]" + poved.Tag("Ppnsei") + ")),(-IMPd:(-SAMe:{5;30}[1]" +
                         poved.Tag("Sosei") + "))");
  // A last element matched literally has no reading: refused.
  const int32_t m = poved.Vozlisce("JED", "sei--e", "m-------", 1, {0, -1});
  Stanje t = NovoStanje();
  EXPECT_EQ(poved.a->VstaviJED(m, t.get()), 0);
}

// --- the plain head's descriptions and kind 3 ---

TEST(JED, PlainHeadAfterAParticleNeedsAClassCAccusative) {
  struct Primer {
    char razred;
    const char* ujemanje;
    int32_t sprejet;
  };
  // The rows vary one condition at a time. Classes 'c' and 'C' both pass with "zet"; class '-'
  // fails with the same letters, and 'c' fails as soon as the third letter, the case, is 'i'
  // instead of 't'.
  for (const Primer& p : std::vector<Primer>{{'c', "zet", 1}, {'C', "zet", 1}, {'-', "zet", 0}, {'c', "zei", 0}}) {
    SCOPED_TRACE(std::string(1, p.razred) + p.ujemanje);
    Poved poved({B("vode", {{5, "Sozet", 1, {0x40}}})});
    poved.zbirka.DodajOpis(0x40, 0, p.razred);
    const int32_t f = poved.Vozlisce("JED", p.ujemanje, "s-------");
    // The second argument is the number of brackets the text leaves open. Here two are opened and
    // one is closed, so it is 1; it must match the text, because later closings are counted from
    // it.
    Stanje s = NovoStanje("(-SFR:(-CLE:[0])", 1);
    s->Vrsta = 3;
    s->ZastaviceZakljucka = 0x01;
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), p.sprejet);
    if (p.sprejet) {
      EXPECT_EQ(s->ZastaviceBesede & 0x0180, 0x0180);
      EXPECT_EQ(s->Vrsta, 10);
    }
  }
}

TEST(JED, PlainHeadDescriptionsSetComplementFlags) {
  // The reading has three descriptions with one flag each, and the state must end up with all
  // three bits of 0x00E0. Looking at the first description alone would not be enough.
  Poved poved({B("zelja", {{5, "Sozei", 1, {0x41, 0x42, 0x43}}})});
  poved.zbirka.DodajOpis(0x41, 0x40);
  poved.zbirka.DodajOpis(0x42, 0x2000);
  poved.zbirka.DodajOpis(0x43, 0x100000);
  const int32_t f = poved.Vozlisce("JED", "zei--e", "--------");
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  EXPECT_EQ(s->Zastavice2 & 0x00E0, 0x00E0);
}

// --- the tail ---

TEST(JED, CoordinationMergesNumberAndGender) {
  struct Primer {
    const char* opis;
    const char* shranjene;  // the first member's letters 1-6
    const char* ujemanje;   // the second member's
    const char* crke;       // letters 1-6 after the merge
  };
  // Letter 1 is the gender, 2 the number, 3 the case and 4 the person; letter 6 repeats the
  // number, so both change together. Two singulars 'e' give the dual 'd', but a plural 'm' on
  // either side of the third row's pair stays plural. Unlike genders give 'm' even when neither
  // member has it, as "zei--e" with "sei--e" shows.
  const std::vector<Primer> primeri = {
      {"two singular members make a dual", "mei--e", "mei--e", "mdi--d"},
      {"masculine and feminine make masculine", "zei--e", "sei--e", "mdi--d"},
      {"a plural member makes a plural", "mmi--m", "mei--e", "mmi--m"},
      {"a first person stays first", "meip-e", "mei--e", "mdip-d"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    Poved poved({B("in", {}), B("hisa", {{5, "Sozei"}})});
    const int32_t f = poved.Vozlisce("JED", p.ujemanje, "--------", 1);
    Stanje s = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-VEZ:[1]),", 2);
    s->ZastaviceZakljucka = 0x01;
    // 0x0004 says that a head has been written and 0x0008 that a coordination is open. The second
    // conjunct uses up the latter, which is why it must be clear afterwards.
    s->ZastaviceBesede = 0x000C;
    std::memcpy(s->ShranjeneCrke, p.shranjene, 6);
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
    EXPECT_EQ(Crke(*s, 6), p.crke);
    // The state's own letters hold the merged result, while the saved ones now hold the new
    // member's letters as they came.
    EXPECT_EQ(Crke(s->ShranjeneCrke), p.ujemanje);
    EXPECT_EQ(s->ZastaviceBesede & 0x0008, 0);
    EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-VEZ:[1]),(-JED:(-SAMe:{5;}[1]" + poved.Tag("Sozei") + "))");
  }
}

TEST(JED, HeadAskingForAComplementWaitsUnlessAnEllipsisFollows) {
  struct Primer {
    std::vector<testna::Zeton> zetoni;
    int32_t vrsta;
    uint16_t zakljucena;  // W 0x0002
  };
  // Kind 6 with W 0x0002 clear means the phrase still waits for its complement; kind 10 with the
  // bit set means it is complete. A following word keeps it waiting, also behind a comma. An
  // ellipsis in either spelling ends the wait, directly or behind a comma, and so does the end of
  // the sentence.
  const std::vector<Primer> primeri = {
      {{B("zelja", {{5, "Sozei"}}), B("po", {})}, 6, 0},
      {{B("zelja", {{5, "Sozei"}}), L("...")}, 10, 2},
      {{B("zelja", {{5, "Sozei"}}), L("&hellip;")}, 10, 2},
      {{B("zelja", {{5, "Sozei"}}), L(","), L("...")}, 10, 2},
      {{B("zelja", {{5, "Sozei"}}), L(","), B("da", {})}, 6, 0},
      {{B("zelja", {{5, "Sozei"}})}, 10, 2},
  };
  for (size_t i = 0; i < primeri.size(); ++i) {
    SCOPED_TRACE(i);
    Poved poved(primeri[i].zetoni);
    const int32_t f = poved.Vozlisce("JED", "zei--e", "--------");
    Stanje s = NovoStanje();
    // This bit makes the head ask for a complement. A plain head without it gets kind 10 at once,
    // as in the first row of the head table.
    s->ZastaviceBesede = 0x0040;
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
    EXPECT_EQ(s->Vrsta, primeri[i].vrsta);
    EXPECT_EQ(s->ZastaviceBesede & 0x0002, primeri[i].zakljucena);
  }
}

TEST(JED, SecondElementAsItsOwnDependent) {
  Poved poved({B("vrsta", {{5, "Sozei"}}), B("Lipa", {{6, "Slzei"}})});
  const int32_t f = poved.Vozlisce("JED", "zei--e", "-----n--", 0, {0, 0});
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  // The last four brackets close the leaf, IMPn, DSF and SFR. The phrase is finished here, so no
  // bracket stays open, unlike after a head that leaves room for more.
  EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-SAMe:{5;}[0]" + poved.Tag("Sozei") + ")),(-IMPn:(-SAMe:{6;}[1]" +
                         poved.Tag("Slzei") + "))))");
  EXPECT_EQ(s->OdprtihOklepajev, 0);
  EXPECT_EQ(s->ZastaviceBesede, 0x803);
  EXPECT_EQ(s->ZastavicaA, 1);
  EXPECT_EQ(s->ZastavicaB, 1);
  // 'm' after a nominative head element that is itself nominative: refused.
  const int32_t g = poved.Vozlisce("JED", "zei--e", "---i-m--", 0, {0, 0});
  Stanje t = NovoStanje();
  EXPECT_EQ(poved.a->VstaviJED(g, t.get()), 0);
}

// --- the opening inside a prepositional phrase ---

TEST(JED, HeadInsideAPrepositionalPhraseInsertsItsWrapper) {
  Poved poved({B("ob", {{1, "Dm"}}), B("reki", {{5, "Sozem"}})});
  const int32_t f = poved.Vozlisce("JED", "zem--e", "--------", 1);
  Stanje s = NovoStanje("(-PFR:(-DPF:(-PRVm:[0]))", 1);
  // Offset at which the wrapper is inserted. At 0, "(-SFR:(-DSF:" goes in front of the whole
  // prepositional phrase, whose one open bracket is closed before the head is added; this leaves
  // the two new brackets open.
  s->TockaVstavljanja = 0;
  s->ZastavicaA = 0x04 | 0x02;
  s->ZastaviceZakljucka = 0x01;
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-PFR:(-DPF:(-PRVm:[0]))),(-JED:(-SAMe:{5;}[1]" + poved.Tag("Sozem") + "))");
  EXPECT_EQ(s->OdprtihOklepajev, 2);
  EXPECT_EQ(s->Ocena, 800000);
  // A phrase of sort 's' takes no noun head there.
  Stanje t = NovoStanje("(-PFR:(-DPF:(-PRVm:[0]))", 1);
  t->ZastavicaA = 0x04;
  t->ZastaviceZakljucka = 0x01;
  t->Crke1[13] = 's';
  EXPECT_EQ(poved.a->VstaviJED(f, t.get()), 0);
}

TEST(JED, HeadAfterAnOpenModifierGroupClosesIt) {
  // "lep park": the modifier left the head bit of the flag word set and its
  // group open (B 0x04); the head is admitted and wraps the group.
  Poved poved({B("lep", {{4, "Ppnmei"}}), B("park", {{5, kSomei}})});
  const int32_t f = poved.Vozlisce("JED", "mei--e", "--------", 1);
  Stanje s = NovoStanje("(-PRF:(-PRSo:[0])", 1);
  s->TockaVstavljanja = 0;
  s->ZastaviceBesede = 0x0001;
  s->ZastavicaB = 0x04 | 0x02;
  s->ZastaviceZakljucka = 0x01;
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // checks the wrapper, the closed modifier group and the start of the head, and prints the whole
  // string on failure.
  EXPECT_EQ(Niz(*s).rfind("(-SFR:(-DSF:(-PRF:(-PRSo:[0])),(-JED:", 0), 0u) << Niz(*s);
  // Without an open group the head bit still refuses a second head.
  Stanje t = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0]))", 2);
  t->ZastaviceBesede = 0x0001;
  t->ZastaviceZakljucka = 0x01;
  EXPECT_EQ(poved.a->VstaviJED(f, t.get()), 0);
}

// --- a dependent noun ---

TEST(JED, DependentNounStacksTheGroupInSlovenian) {
  Poved poved({B("hisa", {{5, "Sozei"}}), B("oceta", {{6, "Somer"}})});
  const int32_t f = poved.Vozlisce("JED", "mer--e", "--------", 1);
  Stanje s = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0]))", 2);
  s->ZastaviceZakljucka = 0x01;
  s->ZastaviceBesede = 0x0016;  // after an 's' head, which leaves room for a dependent
  s->Vrsta = 11;
  std::memcpy(s->Crke1, "zei--e", 6);
  ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
  EXPECT_EQ(Niz(*s), "(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-SFR:(-DSF:(-JED:(-SAMe:{6;}[1]" + poved.Tag("Somer") + "))");
  EXPECT_EQ(s->OdprtihOklepajev, 4);
  EXPECT_EQ(s->SteviloClanov, 1);
  // The governing noun's letters "zei--e" move to the second set, and the dependent's "mer--e"
  // become the current ones. The dependent opens a group of its own, which raises the open
  // brackets from 2 to 4.
  EXPECT_EQ(Crke(s->Crke2), "zei--e");
  EXPECT_EQ(Crke(*s, 6), "mer--e");
  EXPECT_EQ(s->Vrsta, 11);

  // Not at kind 10, nor for a possessive, nor for a clitic pronoun.
  Stanje t = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0]))", 2);
  t->ZastaviceBesede = 0x0016;
  t->Vrsta = 10;
  EXPECT_EQ(poved.a->VstaviJED(f, t.get()), 0);
  const int32_t l = poved.Vozlisce("JED", "mer--e", "l-------", 1);
  Stanje u = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0]))", 2);
  u->ZastaviceBesede = 0x0016;
  // Kind 11 rules out the kind 10 refusal tested just above.
  u->Vrsta = 11;
  EXPECT_EQ(poved.a->VstaviJED(l, u.get()), 0);
}

TEST(JED, DependentNounWithParameter17NestsIntoTheLastGroup) {
  struct Primer {
    const char* niz;
    const char* izid;
  };
  // In the first row a second "(-SFR:(-DSF:" is inserted before the existing head, which is then
  // closed with "))". The dependent follows as another JED inside that inner group instead of
  // opening a group after the head, as it does in the Slovenian test.
  const std::vector<Primer> primeri = {
      {"(-SFR:(-DSF:(-JED:(-SAMe:[0]", "(-SFR:(-DSF:(-SFR:(-DSF:(-JED:(-SAMe:[0]))"},
      {"(-SFR:(-DSF:(-CLNd:[0]),(-JED:(-SAMe:[0]", "(-SFR:(-DSF:(-CLNd:[0])(-SFR:(-DSF:,(-JED:(-SAMe:[0]))"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.niz);
    Poved poved({B("Haus", {{5, "Sonei"}}), B("Vaters", {{6, "Somer"}})}, KODA_DE);
    poved.a->parametri[17] = 1;
    const int32_t f = poved.Vozlisce("JED", "mer--e", "---o----", 1);
    Stanje s = NovoStanje(p.niz, 2);
    s->ZastaviceZakljucka = 0x01;
    s->ZastaviceBesede = 0x0016;
    ASSERT_EQ(poved.a->VstaviJED(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), std::string(p.izid) + ",(-JED:(-SAMe:{6;}[1]" + poved.Tag("Somer") + "))");
    EXPECT_EQ(s->Vrsta, 11);
    EXPECT_EQ(s->SteviloClanov, 129);
    EXPECT_EQ(s->Ocena, -9000000);
  }
}

}  // namespace
