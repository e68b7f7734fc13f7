// Modifier heads (PRS) and preposition-like heads (PRV) entered into a
// phrase state: opening, continuing and nesting the groups, the dependent
// phrase, the head groups by d21, the agreement at the end, the node letter
// changed for the time of the call, and the string's limit.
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

const char kPlpmei[] = "Ppnmei";  // a masculine singular nominative adjective

// Replaces every "<t>" in an expected string with the tag group of the tag.
std::string ZTagom(Poved& poved, std::string niz, const char* tag) {
  // The search starts again at the front after each replacement, so a tag group that itself held
  // "<t>" would keep the loop running forever.
  for (size_t t = niz.find("<t>"); t != std::string::npos; t = niz.find("<t>")) niz.replace(t, 3, poved.Tag(tag));
  return niz;
}

// --- PRS ---

TEST(PRS, ModifierOpensAndContinuesItsGroup) {
  Poved poved({B("lep", {{3, kPlpmei}}), B("velik", {{4, kPlpmei}}), B("hrast", {{5, "Somei"}})});
  // The last string gives the node's letters d16 to d23 in order: here d16 is 'o', d22 is 'o' and
  // the rest are blank. The middle string gives the agreement letters from d4 on.
  const int32_t prvi = poved.Vozlisce("PRS", "mei", "o-----o-");
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviPRS(prvi, s.get()), 1);
  // The inner PRS group is closed but the PRF group around it stays open, so the next modifier can
  // join it. In "{3;}[0]" the 3 is the entry number given to the word above and the 0 is the
  // word's position.
  EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PRF:(-PRSo:{3;}[0]<t>)", kPlpmei));
  EXPECT_EQ(s->OdprtihOklepajev, 1);
  EXPECT_EQ(s->ZastavicaB, 0x06);
  EXPECT_EQ(s->ZastaviceBesede, 0x0001);
  EXPECT_EQ(s->ZastaviceZakljucka, 0x01);
  // Index 12 keeps the node's d18 and index 14 its d16. Later modifiers are compared with these
  // two letters, as the 'm' row in Refusals and the costly d18 in HeadsAndMarks show.
  EXPECT_EQ(s->Crke1[12], '-');
  EXPECT_EQ(s->Crke1[14], 'o');
  EXPECT_EQ(Crke(*s), "mei---");

  const int32_t drugi = poved.Vozlisce("PRS", "mei", "o-----o-", 1);
  ASSERT_EQ(poved.a->VstaviPRS(drugi, s.get()), 1);
  // The second modifier is joined by a comma inside the same PRF group. It opens and closes only
  // its own bracket, so the count of open brackets stays at 1.
  EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PRF:(-PRSo:{3;}[0]<t>),(-PRSo:{4;}[1]<t>)", kPlpmei));
  EXPECT_EQ(s->OdprtihOklepajev, 1);

  // The node is accepted only when its agreement letters fit the group's.
  const int32_t zenski = poved.Vozlisce("PRS", "zei", "o-----o-", 1);
  // A fresh state gets the first modifier again, so the group's letters are "mei" when the node
  // with "zei" is tried. The clash is in the first letter, 'm' against 'z'.
  Stanje t = NovoStanje();
  ASSERT_EQ(poved.a->VstaviPRS(prvi, t.get()), 1);
  EXPECT_EQ(poved.a->VstaviPRS(zenski, t.get()), 0);
}

TEST(PRS, Refusals) {
  struct Primer {
    const char* opis;
    const char* beseda;
    const char* atributi;
    // A plain function pointer accepts only lambdas without captures, so a row can change nothing
    // but the state passed to it.
    void (*nastavi)(T_STANJE_ANALIZE_S*);
  };
  const std::vector<Primer> primeri = {
      {"closing flag 0x04", "lep", "o-------", [](T_STANJE_ANALIZE_S* s) { s->ZastaviceZakljucka = 0x04; }},
      {"B 0x01: no modifier may follow", "lep", "o-------", [](T_STANJE_ANALIZE_S* s) { s->ZastavicaB = 0x01; }},
      {"d18 'l' before a word with 'L'", "Lep", "o-l-----", [](T_STANJE_ANALIZE_S*) {}},
      {"kind 10 takes only d18 'm'", "lep", "o-------", [](T_STANJE_ANALIZE_S* s) { s->Vrsta = 10; }},
      {"d17 'n' inside an open group", "lep", "on------",
       [](T_STANJE_ANALIZE_S* s) { s->ZastavicaB = 0x04; s->ZastaviceZakljucka = 0x01; }},
      {"group 'm' wants d16 = its letter 15", "lep", "p-------",
       [](T_STANJE_ANALIZE_S* s) { s->ZastavicaB = 0x04; s->Crke1[12] = 'm'; s->Crke1[14] = 'o'; }},
      {"d20 'n' after a head that may end", "lep", "o---n---",
       [](T_STANJE_ANALIZE_S* s) { s->ZastaviceBesede = 0x0002; s->ZastaviceZakljucka = 0x01; }},
      {"a dependent 'v' modifier", "lep", "v-------", [](T_STANJE_ANALIZE_S* s) { s->ZastaviceBesede = 0x0010; }},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    // The sentence and the state are built anew for each row, so flags set by one row cannot cause
    // the refusal expected in the next.
    Poved poved({B(p.beseda, {{3, kPlpmei}})});
    const int32_t f = poved.Vozlisce("PRS", "mei", p.atributi);
    Stanje s = NovoStanje();
    p.nastavi(s.get());
    EXPECT_EQ(poved.a->VstaviPRS(f, s.get()), 0);
  }
}

TEST(PRS, HeadsAndMarks) {
  {
    Poved poved({B("kateri", {{3, kPlpmei}})});
    // With d16 'v' the word is written as a VPR head instead of a PRS modifier, though still
    // inside an open PRF group. It also sets the mark '*' and class 1.
    const int32_t f = poved.Vozlisce("PRS", "mei", "v-------");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRS(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PRF:(-VPRro:{3;}[0]<t>)", kPlpmei));
    EXPECT_EQ(s->Oznaka, '*');
    EXPECT_EQ(s->Razred, 1);
  }
  {
    Poved poved({B("zelo", {{3, "Rsn---n"}})});
    const int32_t f = poved.Vozlisce("PRS", "", "o-c-----");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRS(f, s.get()), 1);
    // Only bit 0x10 is tested, so other bits may be set without failing the case.
    EXPECT_EQ(s->Lastnosti & 0x10, 0x10);
  }
  {
    // After another modifier of the group, a different d18 costs much.
    Poved poved({B("lep", {{3, kPlpmei}})});
    const int32_t f = poved.Vozlisce("PRS", "mei", "o-a---o-");
    // The state is made by hand as if one modifier were already written: two brackets opened, one
    // closed, hence the count of 1. The string, the count and the flags must be set to agree,
    // since no earlier call has filled them.
    Stanje s = NovoStanje("(-PRF:(-PRSo:[0])", 1);
    s->ZastavicaB = 0x14;
    s->Crke1[12] = 'm';
    s->Crke1[14] = 'o';
    ASSERT_EQ(poved.a->VstaviPRS(f, s.get()), 1);
    // The different d18, 'a' after 'm', is not refused but lowers the score by 500,000,000. The
    // new letter then replaces the stored one, so a following modifier would be compared with 'a'.
    EXPECT_EQ(s->Ocena, -500000000);
    EXPECT_EQ(s->Crke1[12], 'a');
  }
}

TEST(PRS, ModifierStartsADependentPhrase) {
  Poved poved({B("hisa", {{5, "Sozei"}}), B("lepega", {{3, "Ppnmer"}})});
  const int32_t f = poved.Vozlisce("PRS", "mer", "o-------", 1);
  // This is a noun phrase whose head is complete: four brackets opened and two closed leave SFR
  // and DSF open. The flags, kind 11 and the letters "zei" below complete the picture of a noun
  // ready to take a dependent phrase.
  Stanje s = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0]))", 2);
  s->ZastaviceZakljucka = 0x09;
  s->ZastaviceBesede = 0x0016;
  s->Vrsta = 11;
  std::memcpy(s->Crke1, "zei", 3);
  ASSERT_EQ(poved.a->VstaviPRS(f, s.get()), 1);
  EXPECT_EQ(Niz(*s), ZTagom(poved, "(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-PFR:(-DPF:(-PRF:(-PRSo:{3;}[1]<t>)", "Ppnmer"));
  // The two brackets open before are joined by PFR, DPF and PRF, which makes 5. The PRS group
  // closes itself.
  EXPECT_EQ(s->OdprtihOklepajev, 5);
  // The string was 30 characters long and the comma takes index 30, so the dependent phrase begins
  // at 31.
  EXPECT_EQ(s->TockaVstavljanja, 31u);
  EXPECT_EQ(s->SteviloClanov, 1);
  // The letters of the outer noun move to Crke2 and the modifier's own letters take their place in
  // Crke1. Agreement inside the dependent phrase is thus kept apart from that of the noun.
  EXPECT_EQ(Crke(s->Crke2), "zei---");
  EXPECT_EQ(Crke(*s), "mer---");
  EXPECT_EQ(s->Globina, 1);
  EXPECT_EQ(s->ZastaviceZakljucka, 0x09);
  EXPECT_EQ(s->ZastavicaA, 4);
  EXPECT_EQ(s->ZastavicaB, 4);
  EXPECT_EQ(s->ZastaviceBesede, 1);
}

// --- PRV ---

const char kDm[] = "Dm";  // a preposition with the locative

TEST(PRV, PrepositionOpensAPhrase) {
  Poved poved({B("v", {{2, kDm}}), B("hisi", {{5, "Sozem"}})});
  const int32_t f = poved.Vozlisce("PRV", "--m", "m-l-----");
  Stanje s = NovoStanje();
  ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
  // The DPF level is closed together with the preposition and only PFR stays open. The phrase that
  // follows is therefore written beside DPF, not inside it.
  EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PFR:(-DPF:(-PRVm:{2;}[0]<t>))", kDm));
  EXPECT_EQ(s->OdprtihOklepajev, 1);
  EXPECT_EQ(s->Globina, 1);
  EXPECT_EQ(s->ZastavicaA, 0x06);
  EXPECT_EQ(s->ZastaviceZakljucka, 0x01);
  EXPECT_EQ(s->Crke1[13], 'l');  // the phrase's sort from d18
  EXPECT_EQ(s->Crke1[17], '-');
  // The phrase starts an empty string, so its insertion point is 0.
  EXPECT_EQ(s->TockaVstavljanja, 0u);
  EXPECT_EQ(Crke(*s), "--m---");
}

TEST(PRV, SlovenianDolPrefixSeesNoD12AndTheNodeGetsItBack) {
  Poved poved({B("ne", {{2, kDm}})});
  const int32_t f = poved.Vozlisce("PRV", "--m-----n", "m-l-----");
  Stanje s = NovoStanje();
  // Index 8 of the state's letters is compared with d12, the ninth letter of the node's agreement
  // string.
  s->Crke1[8] = 'x';  // would clash with d12 'n'
  ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
  EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PFR:(-DPF:(-DOLn:[0]),(-PRVm:{2;}[0]<t>))", kDm));
  // Opis counts from zero, so index 11 is d12. The node outlives the call and is used again below,
  // so a letter left blank would change the result of later calls.
  EXPECT_EQ(poved.a->vozlisca[f].Opis[11], 'n');
  // A refused call gives it back as well.
  Stanje t = NovoStanje(std::string(T_STANJE_ANALIZE_S::NIZ - 30, 'x'));
  // Only 30 characters are free, while the comma, the opened groups, the DOL prefix and the head
  // need 41 even without the tag group. The call therefore fails at the limit, and d12 must come
  // back on that path too.
  EXPECT_EQ(poved.a->VstaviPRV(f, t.get()), 0);
  EXPECT_EQ(poved.a->vozlisca[f].Opis[11], 'n');
  // Under another language nothing is written before the head, and the
  // letter clashes.
  Poved nemska({B("ne", {{2, kDm}})}, KODA_DE);
  const int32_t g = nemska.Vozlisce("PRV", "--m-----n", "m-l-----");
  Stanje u = NovoStanje();
  u->Crke1[8] = 'x';
  EXPECT_EQ(nemska.a->VstaviPRV(g, u.get()), 0);
}

TEST(PRV, NestedLevelsStopAtTheLanguageDepth) {
  // Depths 1 and 3 may still go one level deeper, and 4 is the first that may not.
  for (const uint8_t globina : {uint8_t{1}, uint8_t{3}, uint8_t{4}}) {
    SCOPED_TRACE(globina);
    Poved poved({B("do", {{2, "Dr"}})});
    const int32_t f = poved.Vozlisce("PRV", "--r", "r-g-----");
    Stanje s = NovoStanje("(-PFR:(-DPF:(-PRVr:[0]),(-SFR:(-DSF:(-JED:(-SAMe:[0]", 4);
    s->ZastavicaA = 0x04;
    s->ZastaviceZakljucka = 0x01;
    s->Globina = globina;
    s->Crke1[13] = 'd';
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), globina < 4 ? 1 : 0);
    if (globina == 4) continue;
    EXPECT_EQ(s->Globina, globina + 1);
    EXPECT_EQ(s->Ocena, 5);
    // The state's string was 52 characters long, so this looks only at what the call added. A
    // nested level gets its own DPF but no new PFR, and both added brackets are closed, which
    // keeps the count at 4.
    EXPECT_EQ(Niz(*s).substr(52), ZTagom(poved, ",(-DPF:(-PRVr:{2;}[0]<t>))", "Dr"));
    EXPECT_EQ(s->OdprtihOklepajev, 4);
  }
}

TEST(PRV, NestingAfterAPhraseOfAnotherSortNeedsAFittingPair) {
  struct Primer {
    char sorta;  // letter 14 of the open phrase
    char d21;
    uint8_t globina;
    int32_t sprejet;
    int64_t ocena;
  };
  // The pair is judged by letter 14 and d21 together with the depth: 'g' with 's' is accepted at
  // depth 1 but refused at depth 0, where 'g' with 'g' passes. Swapping the pair to 's' with 'g'
  // is refused even at depth 1. Some pairs are accepted at a cost.
  const std::vector<Primer> primeri = {
      {'g', 's', 1, 1, 0}, {'s', 'g', 1, 0, 0}, {'d', 'g', 1, 1, -30000000}, {'-', 'g', 1, 1, -100000},
      {'c', 'x', 1, 1, 0}, {'g', 'g', 0, 1, 0}, {'g', 's', 0, 0, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(std::string(1, p.sorta) + p.d21 + std::to_string(p.globina));
    Poved poved({B("do", {{2, "Dr"}})});
    // The row's letter lands in d21, while d18 and d20 are 'd' in each row.
    const std::string atributi = std::string("r-d-d") + p.d21 + "--";
    const int32_t f = poved.Vozlisce("PRV", "--r", atributi);
    Stanje s = NovoStanje("(-PFR:(-DPF:(-PRVr:[0])", 2);
    s->ZastavicaA = 0x04;
    s->ZastaviceZakljucka = 0x01;
    s->Globina = p.globina;
    s->Crke1[13] = p.sorta;
    EXPECT_EQ(poved.a->VstaviPRV(f, s.get()), p.sprejet);
    if (p.sprejet) {
      EXPECT_EQ(s->Ocena, p.ocena);
    }
  }
}

TEST(PRV, NumberHeads) {
  struct Primer {
    const char* opis;
    const char* beseda;
    int32_t geslo;
    const char* lema;
    uint8_t vrsta;  // the state's kind
    int32_t sprejet;
    const char* vrednost;  // what the value group holds
    int64_t ocena;
  };
  // The letter before the braces tells where the value came from: 'b' from the lemma, after its
  // apostrophe, and 'a' from the word's own text when it has no entry. Kind 21 takes round values
  // only, so 100 and 1.000 pass while 2, 12 and 1,5 do not. Both accepted rows earn 800,000,000,
  // and the lemma row 8,500,000 more.
  const std::vector<Primer> primeri = {
      {"round lemma value under kind 21", "sto", 8, "sto'100", 21, 1, "b:{100}", 800000000 + 8500000},
      {"other lemma value under kind 21", "dva", 8, "dva'2", 21, 0, "", 0},
      {"lemma without a value under kind 21", "par", 8, "par", 21, 0, "", 0},
      {"lemma without a value", "par", 8, "par", 0, 1, "b:{0}", 0},
      {"round word under kind 21", "1.000", 0, "", 21, 1, "a:{1.000}", 800000000},
      {"word with a decimal comma under kind 21", "1,5", 0, "", 21, 0, "", 0},
      {"word not round under kind 21", "12", 0, "", 21, 0, "", 0},
      {"a fraction entity", "&frac12;", 0, "", 0, 1, "a:{1/2}", 0},
      {"a short text beginning like one", "&frac", 0, "", 0, 1, "a:{&frac}", 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    Poved poved({B(p.beseda, {{p.geslo, "Kbs"}})});
    // Entry 0 means the word has no dictionary entry, so no lemma is stored for it.
    if (p.geslo) poved.zbirka.gesla[p.geslo].lema = p.lema;
    const int32_t f = poved.Vozlisce("PRV", "", "-----g--");
    Stanje s = NovoStanje();
    s->Vrsta = p.vrsta;
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), p.sprejet);
    if (!p.sprejet) continue;
    EXPECT_EQ(Niz(*s), std::string("(-PFR:(-DPF:(-STVg") + p.vrednost + "[0]))");
    EXPECT_EQ(s->Ocena, p.ocena);
    // An accepted number uses up the state's kind: 21 goes in and 0 comes out.
    EXPECT_EQ(s->Vrsta, 0);
    EXPECT_EQ(s->ZastaviceBesede & 0x0200, 0x0200);
    EXPECT_EQ(s->Lastnosti & 0x01, 0x01);
  }
}

TEST(PRV, NumberWordCopyChecksTheLimit) {
  const std::string dolga(400, '5');
  Poved poved({B(dolga, {{0, "Kbs"}})});
  const int32_t f = poved.Vozlisce("PRV", "", "-----g--");
  for (const size_t zaseden : {size_t{3000}, size_t{3580}, size_t{3990}}) {
    SCOPED_TRACE(zaseden);
    Stanje s = NovoStanje(std::string(zaseden, 'x'));
    // The overflow mark belongs to the analysis object, which all three rounds share, so it has to
    // be cleared before each call.
    poved.a->prekoracitev = 0;
    // "," + "(-PFR:(-DPF:" + "(-STVga:{" before the word.
    const bool stane = zaseden + 22 + 400 <= T_STANJE_ANALIZE_S::NIZ;
    EXPECT_EQ(poved.a->VstaviPRV(f, s.get()), stane ? 1 : 0);
    EXPECT_LE(s->Dolzina, static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ));
    EXPECT_EQ(poved.a->prekoracitev, stane ? 0 : 1);
  }
}

TEST(PRV, HeadsWithRelatedDescriptions) {
  {
    Poved poved({B("zaradi", {{2, "Dr", 1, {0x50}}})});
    poved.zbirka.DodajOpis(0x50, 0);
    poved.zbirka.DodajSorodnega(0x50, 251, 0x51);
    poved.zbirka.DodajOpis(0x51, 0);
    const int32_t f = poved.Vozlisce("PRV", "--r", "r----j--");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
    // The number after the semicolon is the related description in hexadecimal: 0x50 leads through
    // code 251 to 0x51.
    EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PFR:(-DPF:(-PRVr:{2;51}[0]<t>))", "Dr"));
    // The related description goes into the string only; the reading must still hold 0x50 after
    // the call, as other nodes may use the same reading.
    EXPECT_EQ(poved.Branje(0, 0).opisi[0], 0x50);
  }
  {
    // A noun used as a preposition: ';' and a penalty in Slovenian, code 250.
    Poved poved({B("kraj", {{2, "Somer", 1, {0x50}}})});
    poved.zbirka.DodajOpis(0x50, 0);
    poved.zbirka.DodajSorodnega(0x50, 250, 0x52);
    poved.zbirka.DodajOpis(0x52, 0);
    const int32_t f = poved.Vozlisce("PRV", "--r", "r-------");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PFR:(-DPF:(-PRVr;{2;52}[0]<t>))", "Somer"));
    EXPECT_EQ(s->Ocena, -780000);
    EXPECT_EQ(s->ZastavicaA & 0x20, 0x20);
    EXPECT_EQ(poved.Branje(0, 0).opisi[0], 0x50);
  }
}

TEST(PRV, PronounAndPossessiveGroups) {
  {
    Poved poved({B("name", {{2, "Zopdmeten"}})});
    const int32_t f = poved.Vozlisce("PRV", "--t", "o-o--s--");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
    // A pronoun that already contains its preposition is written as a whole noun phrase inside an
    // SVP group, with neither an entry group nor a tag group.
    EXPECT_EQ(Niz(*s), "(-PFR:(-DPF:(-SVPo:(-SFR:(-DSF:(-JED:(-OSZptep:[0]))))))");
  }
  {
    Poved poved({B("ta", {{2, "Zzzem"}})});
    const int32_t f = poved.Vozlisce("PRV", "--m", "p-------");
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PFR:(-DPF:(-PZAzp:{2;}[0]<t>))", "Zzzem"));
    EXPECT_EQ(s->Razred, 1);
  }
  {
    // "(-SVP...(-PRZ" once per phrase.
    Poved poved({B("po", {{2, "Dm"}}), B("mojem", {{3, "Zsdmem"}})});
    // The last argument names one reading for each word covered, so this node spans both words,
    // written as "[0,1]". The entry number 3 and the tag come from the second word, the
    // possessive.
    const int32_t f = poved.Vozlisce("PRV", "--m", "m-----r-", 0, {0, 0});
    Stanje s = NovoStanje();
    ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
    EXPECT_EQ(Niz(*s), ZTagom(poved, "(-PFR:(-DPF:(-SVPm:(-SFR:(-DSF:(-JED:(-PRZem:{3;}[0,1]<t>))))))", "Zsdmem"));
    EXPECT_EQ(s->OznakaL, 'l');
    EXPECT_EQ(s->Ocena, 3000000);
    Stanje t = NovoStanje();
    // The accepted call above left 'l' in OznakaL. Setting it beforehand stands for a phrase that
    // already has such a group, and the same node is then refused.
    t->OznakaL = 'l';
    EXPECT_EQ(poved.a->VstaviPRV(f, t.get()), 0);
  }
}

TEST(PRV, RefusalsAndTheDependentPhrase) {
  struct Primer {
    const char* opis;
    const char* atributi;
    void (*nastavi)(T_STANJE_ANALIZE_S*);
  };
  const std::vector<Primer> primeri = {
      {"closing flag 0x04", "m-l-----", [](T_STANJE_ANALIZE_S* s) { s->ZastaviceZakljucka = 0x04; }},
      {"A 0x01", "m-l-----", [](T_STANJE_ANALIZE_S* s) { s->ZastavicaA = 0x01; }},
      {"'r' inside a prepositional phrase", "m----r--", [](T_STANJE_ANALIZE_S* s) { s->ZastavicaA = 0x04; }},
      {"dependent with d18 's'", "m-s-----", [](T_STANJE_ANALIZE_S* s) { s->ZastaviceBesede = 0x0016; s->Vrsta = 11; }},
      {"after a modifier group of another sort", "m-l-----",
       [](T_STANJE_ANALIZE_S* s) { s->ZastavicaB = 0x04; s->Crke1[14] = 'o'; }},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    Poved poved({B("v", {{2, kDm}})});
    const int32_t f = poved.Vozlisce("PRV", "--m", p.atributi);
    Stanje s = NovoStanje();
    p.nastavi(s.get());
    EXPECT_EQ(poved.a->VstaviPRV(f, s.get()), 0);
  }

  Poved poved({B("hisa", {{5, "Sozei"}}), B("v", {{2, kDm}})});
  // The node has no agreement letters of its own, so the 'r' expected in the third place
  // afterwards is set by the call and not copied from the node.
  const int32_t f = poved.Vozlisce("PRV", "", "m-l-----", 1);
  Stanje s = NovoStanje("(-SFR:(-DSF:(-JED:(-SAMe:[0]))", 2);
  s->ZastaviceBesede = 0x0016;
  s->Vrsta = 11;
  std::memcpy(s->Crke1, "zei", 3);
  ASSERT_EQ(poved.a->VstaviPRV(f, s.get()), 1);
  EXPECT_EQ(Niz(*s), ZTagom(poved, "(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-PFR:(-DPF:(-PRVm:{2;}[1]<t>))", kDm));
  // Only PFR is added to the two open brackets, because a preposition closes its DPF level at
  // once. The modifier in the matching PRS test leaves DPF and PRF open as well and reaches 5.
  EXPECT_EQ(s->OdprtihOklepajev, 3);
  EXPECT_EQ(s->SteviloClanov, 1);
  EXPECT_EQ(Crke(*s), "--r---");
  EXPECT_EQ(Crke(s->Crke2), "zei---");
}

}  // namespace
