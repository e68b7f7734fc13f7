// The rules over a parse: hand-written analyses of small sentences, each
// with the comma findings it must give (or none), and the walk's own
// behaviour (only the first analysis is walked, ORI nodes are passed over).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/rules/pravopisnik1.h"
#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

// The shared checker with no rule groups of a language.
class Pravopisnik : public PrPravopisnik1 {
 public:
  using PrPravopisnik1::PrPravopisnik1;
  const int32_t* VrniSkupinePravil() override { return nullptr; }
};

struct Primer {
  const char* besedilo;
  const char* analiza;  // the sentence's analysis; word indexes as Zetoni splits the text
  const char* napake;   // "code@word/kind" of the walk's findings
  std::vector<std::pair<int32_t, const char*>> oznake = {};  // words with another tag than a noun's
  std::vector<int32_t> locila = {};  // further separators: the dash ("-"), which Zetoni takes for a word
  std::vector<std::pair<int32_t, const char*>> dodatna = {};  // a further reading after the word's first
};

// The findings of the walk's rules; the word-level families that run after
// it are left out.
std::string Preveri(const Primer& p) {
  static const std::set<int32_t> kKode = {5, 6, 74, 80, 82, 83, 89, 100, 107, 111, 112, 113, 115, 116, 117, 123,
                                          124, 129, 131, 132};
  TestnaZbirka zbirka;
  std::vector<TestniZeton> zetoni = Zetoni(p.besedilo);
  for (const auto& [w, oznaka] : p.oznake) zetoni[static_cast<size_t>(w)].branja = {{1, oznaka}};
  for (int32_t w : p.locila) zetoni[static_cast<size_t>(w)] = {zetoni[static_cast<size_t>(w)].besedilo, {}, true};
  for (const auto& [w, oznaka] : p.dodatna) zetoni[static_cast<size_t>(w)].branja.push_back({1, oznaka});
  auto analiza = Zgradi(zbirka, p.besedilo, {zetoni});
  if (!analiza) return "no tokens";
  analiza->analizaStavka[0] = analiza->DodajNiz(p.analiza);
  Pravopisnik pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(p.besedilo, analiza.get(), &napake, analiza.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    if (kKode.count(napake.kodaNapake[i]) == 0) continue;
    s += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + "/" +
         std::to_string(napake.vrstaZamenjave[i]) + " ";
  }
  return s;
}

constexpr char kGlagol[] = "Gppste";  // a finite verb

TEST(Skladnja, CommaRules) {
  const std::vector<Primer> primeri = {
      // 80: a vocative that opens the clause wants a comma after it, one
      // inside it a comma before it.
      {"Janez pridi sem .", "*(-POV:(-STAg---------------:(-ZVA:(-SFR:[0])),(0PVD:(-GGL:[1])),(-LOCkt:[3])))",
       "80@0/13 "},
      {"Pridi sem Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-ZVA:(-SFR:[2])),(-LOCkt:[3])))",
       "80@2/5 "},
      {"Pridi sem , Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-ZVA:(-SFR:[3])),(-LOCkt:[4])))",
       ""},
      {"Pridi glej Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-ZVA:(-SFR:[2])),(-LOCkt:[3])))",
       ""},
      // 82: no comma before a comparison, unless an example follows.
      {"Je večji , kot je Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-LOCt:[2]),(-VEZ:[3])))",
       "82@2/2 "},
      {"Je večji , kot na primer Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-LOCt:[2])))", ""},
      {"Večji , kot je .", "*(-POV:(-STAg---------------:(-PDO:[0]),(-LOCqv:[1]),(-VEZ:[2])))", "82@1/2 "},
      // At a clause border: "kot" with a finite verb after it opens a clause
      // and keeps its comma, even when the verb is not the word's first
      // reading; a "kot" phrase that a second comma closes is an insertion;
      // a phrase up to the sentence's end is not.
      {"Večji , kot je .", "*(-POV:(-STAg---------------:(-PDO:[0]),(-LOCqv:[1]),(-VEZ:[2])))", "", {{3, kGlagol}}},
      {"Prikazan , kot sledi .", "*(-POV:(-STAg---------------:(-PDO:[0]),(-LOCqv:[1]),(-VEZ:[2]),(-PDO:[3])))", "",
       {},
       {},
       {{3, kGlagol}}},
      {"Prikazan , kot bi rekli .", "*(-POV:(-STAg---------------:(-PDO:[0]),(-LOCqv:[1]),(-VEZ:[2])))", "",
       {{3, "Gvg"}}},
      {"Tvori množico , kot ničelno polje .",
       "*(-POV:(-STAg---------------:(0PVD:[0]),(2PR4:[1]),(-LOCqv:[2]),(-PDO:[3],[4],[5])))", "82@2/2 ",
       {{0, kGlagol}}},
      {"Umetniki , kot Milko , je prišel .",
       "*(-POV:(-STAg---------------:(-OSB:[0]),(-LOCqv:[1]),(-PDO:[2],[3]),(0PVD:[5],[6])))", "",
       {{5, kGlagol}}},
      {"Umetniki kot Milko , Tone , kot oni .",
       "*(-POV:(-STAg---------------:(-OSB:[0],[1],[2],[3],[4]),(-LOCqv:[5]),(-PDO:[6],[7])))", "82@5/2 "},
      // A comma that closes a subordinate clause (a conjunction or a
      // relative pronoun after the comma before it, after a preposition too)
      // stays before "kot".
      {"Ime , ki ga beremo , kot niz .",
       "*(-POV:(-STAg---------------:(-OSB:[0]),(-LOCqv:[5]),(-PDO:[6],[7])))", "",
       {{2, "Vde"}, {4, kGlagol}}},
      {"Ime , iz katerega beremo , kot niz .",
       "*(-POV:(-STAg---------------:(-OSB:[0]),(-LOCqv:[5]),(-PDO:[6],[7])))", "",
       {{2, "Dper"}, {3, "Zz-mer"}, {4, kGlagol}}},
      // 83: no comma before the conjunction of an enumeration ("pa tudi"
      // excepted).
      {"Jabolka , hruške , in slive .", "*(-POV:(-STAg---------------:(-SFR:[0]),(-VEZpvi;[3],[4]),(-SFR:[5])))",
       "83@3/2 "},
      {"Jabolka , hruške , pa tudi slive .",
       "*(-POV:(-STAg---------------:(-SFR:[0]),(-VEZpvi;[3],[4]),(-SFR:[6])))", ""},
      // 107: a comma before a conjunction.
      {"Prišel je ampak odšel .", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-VEZpv-![2]),(0PVD:[3])))",
       "107@2/5 "},
      // 117: the comma that closes an attributive clause, not before a
      // comma that is there.
      {"Knjiga , ki jo berem je dobra .",
       "*(-POV:(-STAg---------------:(1OSB:(-SFR:[0])),(-PLO:(-STAr---------------:(-VEZ:[2]),(2PR4:[3]),"
       "(0PVD:[4]))),(0PVD:[5])))",
       "117@5/5 "},
      {"Knjiga , ki jo berem , je dobra .",
       "*(-POV:(-STAg---------------:(1OSB:(-SFR:[0])),(-PLO:(-STAr---------------:(-VEZ:[2]),(2PR4:[3]),"
       "(0PVD:[4]))),(0PVD:[6])))",
       ""},
      // 115: the comma that closes an apposition, not at the sentence's end.
      {"Janez , naš sosed je prišel .",
       "*(-POV:(-STAg---------------:(1OSB:(-SFR:[0]),(-LOCwv:[1]),(-SFR:[2],[3])),(0PVD:[4],[5]),(-LOCkt:[6])))",
       "115@4/5 "},
      {"Prišel je Janez , naš sosed .",
       "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(1OSB:(-SFR:[2]),(-LOCwv:[3]),(-SFR:[4],[5])),(-LOCkt:[6])))",
       ""},
      // 5: a comma before an infinitive clause.
      {"Prišel je brati knjigo .", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-IGP---a:(-NED:[2]),(-PR4:[3]))))",
       "5@2/5 "},
      // 100: a comma before closing dots.
      {"Rekel je , ...", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-LOC-t;[3])))", "100@2/2 "},
      // 113: a comma after a coordinating conjunction before an inserted
      // clause.
      {"Prišel je in , ko je videl", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-VEZpv-:[2]),(-PDOx:(-ODVd:(@0.1)))))",
       "113@3/2 "},
      // 74: no comma after an initial phrase; a clause before the comma
      // keeps it.
      {"V tem primeru , računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1],[2])),(-LOCyv:[3]),(0PVD:[4]),(2PR4:[5]),(-LOCkt:[6])))",
       "74@3/2 ",
       {{0, "Dpem"}}},
      {"Ko pride , računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1])),(-LOCyv:[2]),(0PVD:[3]),(2PR4:[4]),(-LOCkt:[5])))",
       "",
       {{1, kGlagol}}},
      // The verb need not be the reading the parse chose ("Kot pravi Janez":
      // "pravi" also an adjective).
      {"Kot pravi Janez , računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1],[2])),(-LOCyv:[3]),(0PVD:[4]),(2PR4:[5]),(-LOCkt:[6])))",
       "",
       {{0, "Vde--n"}, {1, "Pkomei"}},
       {},
       {{1, kGlagol}}},
      {"Draga Mojca , nehajte .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1])),(-LOCyv:[2]),(0PVD:[3]),(-LOCkt:[4])))",
       "",
       {{0, "Pkozei"}, {1, "Sozei"}}},
      // An adversative conjunction after the comma: the comma is required.
      {"V tem primeru , pa tudi v drugem , računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1],[2])),(-LOCyv:[3]),(-CLE:[4]),(-CLE:[5]),(-PDO:(-PZV:[6],[7])),"
       "(-LOCyv:[8]),(0PVD:[9]),(2PR4:[10]),(-LOCkt:[11])))",
       "",
       {{0, "Dpem"}, {4, "Vpe"}}},
      {"Na primer , računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1])),(-LOCyv:[2]),(0PVD:[3]),(2PR4:[4]),(-LOCkt:[5])))", ""},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(p), p.napake) << p.besedilo;
}

// A bracket, dash, quotation mark, colon or semicolon may stand in the parse
// where a comma would (the same node letters): it sets a parenthetical off
// by itself, and no comma rule takes it for a missing or a superfluous
// comma. Each mark beside the comma that the rule judges.
TEST(Skladnja, OtherPunctuationIsNoComma) {
  const std::vector<Primer> primeri = {
      // 74: the mark after an initial phrase.
      {"V tem primeru - računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1],[2])),(*LOCym:[3]),(0PVD:[4]),(2PR4:[5]),(-LOCkt:[6])))",
       "",
       {{0, "Dpem"}},
       {3}},
      {"V tem primeru ) računamo povprečje .",
       "*(-POV:(-STAg---------------:(-PDOv:(-PZV:[0],[1],[2])),(*LOCyo:[3]),(0PVD:[4]),(2PR4:[5]),(-LOCkt:[6])))",
       "",
       {{0, "Dpem"}}},
      // 82: before a comparison.
      {"Je večji ( kot je Janez ) .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-LOCto:[2]),(-VEZ:[3])))", ""},
      {"Je večji ; kot je Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-LOCt:[2]),(-VEZ:[3])))", ""},
      {"Večji : kot je .", "*(-POV:(-STAg---------------:(-PDO:[0]),(-LOCqv:[1]),(-VEZ:[2])))", ""},
      // 83: the mark before the conjunction of an enumeration.
      {"Jabolka , hruške - in slive .", "*(-POV:(-STAg---------------:(-SFR:[0]),(-VEZpvi;[3],[4]),(-SFR:[5])))", "",
       {},
       {3}},
      // 113: a dash or bracket after a coordinating conjunction opens the
      // inserted clause.
      {"Prišel je in - ko je videl", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-VEZpv-:[2]),(-PDOx:(-ODVd:(@0.1)))))",
       "",
       {},
       {3}},
      {"Prišel je in ( ko je videl", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-VEZpv-:[2]),(-PDOx:(-ODVd:(@0.1)))))",
       ""},
      // 5: an infinitive clause in brackets or after a dash.
      {"Prišel je ( brati knjigo ) .",
       "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-LOCzo:[2]),(-IGP---a:(-NED:[3]),(-PR4:[4])),(-LOCko:[5])))", ""},
      {"Prišel je - brati knjigo .",
       "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-IGP---a:(-NED:[3]),(-PR4:[4])),(-LOCkt:[5])))",
       "",
       {},
       {2}},
      // 132: a dash that opens the clause after a conjunction is no comma.
      {"Rekel je , da pride .", "*(-POV:(-STAg--------------o:(0PVD:[0],[1]),(-LOCzv:[2]),(-VEZodi:[3])))",
       "132@2/2 "},
      {"Rekel je - da pride .", "*(-POV:(-STAg--------------o:(0PVD:[0],[1]),(-LOCzm:[2]),(-VEZodi:[3])))", "", {}, {2}},
      {"Rekel je ; da pride .", "*(-POV:(-STAg--------------o:(0PVD:[0],[1]),(-LOCzp:[2]),(-VEZodi:[3])))", ""},
      // 80: a vocative after a dash or a quotation mark.
      {"Pridi sem - Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-ZVA:(-SFR:[3])),(-LOCkt:[4])))", "",
       {},
       {2}},
      {"Pridi sem \" Janez .", "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-ZVA:(-SFR:[3])),(-LOCkt:[4])))",
       ""},
      // One that opens the clause still wants its comma after it.
      {"\" Janez pridi sem .", "*(-POV:(-STAg---------------:(-ZVA:(-SFR:[1])),(0PVD:(-GGL:[2])),(-LOCkt:[4])))",
       "80@1/13 "},
      // 107: a conjunction after a dash; after a closing bracket the comma
      // is still missing.
      {"Prišel je - ampak odšel .", "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-VEZpv-![3]),(0PVD:[4])))", "",
       {},
       {2}},
      {"Prišel je ( včeraj ) ampak odšel .",
       "*(-POV:(-STAg---------------:(0PVD:[0],[1]),(-LOCzo:[2]),(-CLE:[3]),(-LOCzo:[4]),(-VEZpv-![5]),(0PVD:[6])))",
       "107@5/5 "},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(p), p.napake) << p.besedilo;
}

TEST(Skladnja, TheWalk) {
  const std::vector<Primer> primeri = {
      // Only the first analysis is walked.
      {"Pridi sem Janez .",
       "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-SFR:[2]),(-LOCkt:[3])))&(-POV:(-STAg---------------:"
       "(0PVD:(-GGL:[0])),(-ZVA:(-SFR:[2])),(-LOCkt:[3])))",
       ""},
      // A referent (ORI) is passed over whole.
      {"Pridi sem Janez .",
       "*(-POV:(-STAg---------------:(0PVD:(-GGL:[0])),(-ORI:(-ZVA:(-SFR:[2]))),(-LOCkt:[3])))", ""},
      // A text that is not a parse is not walked; broken or cut analyses
      // and references to sentences that do not exist give nothing.
      {"Pridi sem Janez .", "(-POV:(-STAg---------------:(-ZVA:[2])))", ""},
      {"Pridi sem Janez .", "*(-POV:(-STAg---------------:(-ZVA:(-SFR:[2", "80@2/13 "},
      {"Pridi sem Janez .", "*(-POV:(-STAg---:(-ODVd-(@7.3)),(-ODVd+(@0.99)),(-ODVd-(@x.1)),(-IGP---a", ""},
  };
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(p), p.napake) << p.analiza;
}

// The readings of "tag|tag|...", each over one token.
std::vector<std::pair<int32_t, std::string>> Branja(const std::string& oznake) {
  std::vector<std::pair<int32_t, std::string>> b;
  for (size_t od = 0;;) {
    const size_t d = oznake.find('|', od);
    b.push_back({1, oznake.substr(od, d == std::string::npos ? std::string::npos : d - od)});
    if (d == std::string::npos) return b;
    od = d + 1;
  }
}

// The Slovenian checker over a sentence parsed into clauses: each clause
// has its tokens ("text/tag", "text/tag|tag" with more readings, a token
// without a tag is a separator) and its
// analysis. The findings that put a comma in ("code@word/kind" of kind 5)
// it gives; the word-level marks of the hand-made tags are left out.
struct Stavek {
  std::vector<const char*> zetoni;
  const char* analiza;
};

std::string VejiceMedStavki(const char* besedilo, const std::vector<Stavek>& stavki) {
  TestnaZbirka zbirka;
  std::vector<std::vector<TestniZeton>> povedi;
  for (const Stavek& s : stavki) {
    std::vector<TestniZeton> z;
    for (const char* t : s.zetoni) {
      const std::string zeton(t);
      const size_t poz = zeton.find('/');
      if (poz == std::string::npos) z.push_back({zeton, {}, true});
      else z.push_back({zeton.substr(0, poz), Branja(zeton.substr(poz + 1))});
    }
    povedi.push_back(z);
  }
  auto analiza = Zgradi(zbirka, besedilo, povedi);
  if (!analiza) return "no tokens";
  for (size_t i = 0; i < stavki.size(); ++i)
    analiza->analizaStavka[i] = analiza->DodajNiz(stavki[i].analiza);
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo, analiza.get(), &napake, analiza.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    const int32_t k = napake.kodaNapake[i];
    if ((k != 5 && k != 6 && k != 85 && k != 110) || napake.vrstaZamenjave[i] != 5) continue;
    s += std::to_string(k) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + "/" +
         std::to_string(napake.vrstaZamenjave[i]) + " ";
  }
  return s;
}

// A relative clause opened by a preposition and "kateri" after its
// antecedent: the comma before the preposition (at the clause border), and
// the comma before the outer clause's predicate when the relative clause
// took it in (an auxiliary after the relative clause's own verb).
TEST(Skladnja, RelativeClauseAfterItsAntecedent) {
  constexpr char kAntecedent[] = "*(-POV:(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0])))))))";
  const Stavek prijatelj{{"Prijatelj/Somei"}, kAntecedent};
  const std::vector<const char*> odnosni = {"s/Dpeo-s", "katerim/Zz-meo----p", "sem/Gvpspe--n", "se/Zp---t--d-s",
                                            "srečal/Gpdr-emt"};
  auto z = [&](std::vector<const char*> pred, std::vector<const char*> po) {
    pred.insert(pred.end(), odnosni.begin(), odnosni.end());
    pred.insert(pred.end(), po.begin(), po.end());
    return pred;
  };
  // Neither comma: the relative clause read with the outer predicate in it.
  EXPECT_EQ(VejiceMedStavki("Prijatelj s katerim sem se srečal je odšel .",
                            {prijatelj,
                             {z({}, {"je/Gvpste--n", "odšel/Gpdr-emt", "."}),
                              "*(-POV:(=STAr1nppp-vt-------:(-VEZoq-:[1,2]),(-CLE:[3]),(*PVD:(-GSEe:[4])),"
                              "(0PVD:(-GGL:[5])),(*PVD:(-GPO:[6])),(-CLE:[7]),(-LOCkt:[8])))"}}),
            "85@1/5 6@6/5 ");
  // The first comma is there; the second is still missing.
  EXPECT_EQ(VejiceMedStavki("Prijatelj , s katerim sem se srečal je odšel .",
                            {prijatelj,
                             {z({","}, {"je/Gvpste--n", "odšel/Gpdr-emt", "."}),
                              "*(-POV:(=STAr1nppp-vt-------:(-LOCzv:[1]),(-VEZoq-:[2,3]),(-CLE:[4]),"
                              "(*PVD:(-GSEe:[5])),(0PVD:(-GGL:[6])),(*PVD:(-GPO:[7])),(-CLE:[8]),(-LOCkt:[9])))"}}),
            "6@7/5 ");
  // Both commas: silent.
  EXPECT_EQ(VejiceMedStavki("Prijatelj , s katerim sem se srečal , je odšel .",
                            {prijatelj,
                             {z({","}, {}),
                              "*(-POV:(=STAr1nppp-vt-------:(-LOCzv:[1]),(-VEZoq-:[2,3]),(*PVD:(-GPO:[4])),"
                              "(*PVD:(-GSEe:[5])),(0PVD:(-GGL:[6]))))"},
                             {{",", "je/Gvpste--n", "odšel/Gpdr-emt", "."},
                              "*(-POV:(-STAg-npppdvt-------:(-LOCzv:[7]),(*PVD:(-GPO:[8])),(0PVD:(-GGL:[9])),"
                              "(-LOCkt:[10])))"}}),
            "");
  // The auxiliary before the verb is the relative clause's own; one after
  // a conjunction opens a clause of its own; before a clause that is more
  // than a subject the relative clause is not the inserted one.
  EXPECT_EQ(VejiceMedStavki("Prijatelj , s katerim sem se srečal in je odšel .",
                            {prijatelj,
                             {z({","}, {"in/Vp", "je/Gvpste--n", "odšel/Gpdr-emt", "."}),
                              "*(-POV:(=STAr1nppp-vt-------:(-LOCzv:[1]),(-VEZoq-:[2,3]),(*PVD:(-GPO:[4])),"
                              "(*PVD:(-GSEe:[5])),(0PVD:(-GGL:[6])),(-VEZpi-:[7]),(*PVD:(-GPO:[8])),(-CLE:[9]),"
                              "(-LOCkt:[10])))"}}),
            "");
  // The parse read the outer auxiliary into the relative clause as a noun
  // phrase ("Janez govoril je"): the words still show the auxiliary after
  // the relative clause's verb.
  const Stavek clovek{{"Človek/Somei"}, kAntecedent};
  EXPECT_EQ(VejiceMedStavki("Človek s katerim je Janez govoril je odšel .",
                            {clovek,
                             {{"s/Dpeo-s", "katerim/Zz-meo----p", "je/Gvpste--n|Zotzer--d-s------e", "Janez/Simei",
                               "govoril/Sosmr---m|Gpdr-emt", "je/Zotzer--d-s------e|Gvpste--n", "odšel/Gpdr-emt",
                               "."},
                              "*(-POV:(-STAranpppdvt-------:(aPDO-:(-PZV:(-PRE:[1]),(-SFR:(-DSF:(-JED:(-PRZes:[2]))"
                              "))),(*PVD:(-GPO:[3])),(1OSB:(-SFR:(-DSF:(-JED:(-SAMe:[4])),(-SFR:(-DSF:(-JED:(-SAMm:[5]"
                              ")),(-SFR:(-DSF:(-JED:(-OSZnezt:[6]))))))))),(0PVD:(-GGL:[7])),(-LOCkt:[8])))"}}),
            "85@1/5 6@6/5 ");
  // No parse of the relative clause: its words alone. The auxiliary
  // before the clause's verb is its own, and one after a conjunction opens
  // a clause of its own; "sem" that may be the adverb is no sure
  // auxiliary; a participle of "biti" is the clause's verb.
  const Stavek hisa{{"Hiša/Sozei"}, "*(-POV:(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0])))))))"};
  EXPECT_EQ(VejiceMedStavki("Hiša v kateri živimo je stara .",
                            {hisa,
                             {{"v/Dpem", "kateri/Zz-zem----p", "živimo/Gppspm", "je/Zotzer--d-s------e|Gvpste--n",
                               "stara/Pkozei", "."},
                              ""}}),
            "85@1/5 6@4/5 ");
  EXPECT_EQ(VejiceMedStavki("Hiša , v kateri živimo , je stara .",
                            {hisa, {{",", "v/Dpem", "kateri/Zz-zem----p", "živimo/Gppspm"}, ""},
                             {{",", "je/Gvpste--n", "stara/Pkozei", "."}, ""}}),
            "");
  EXPECT_EQ(VejiceMedStavki("Hiša v kateri je Janez živel je stara .",
                            {hisa,
                             {{"v/Dpem", "kateri/Zz-zem----p", "je/Gvpste--n", "Janez/Simei", "živel/Gpdr-emt",
                               "je/Gvpste--n", "stara/Pkozei", "."},
                              ""}}),
            "85@1/5 6@6/5 ");
  EXPECT_EQ(VejiceMedStavki("Hiša v kateri živimo in je stara .",
                            {hisa,
                             {{"v/Dpem", "kateri/Zz-zem----p", "živimo/Gppspm", "in/Vp", "je/Gvpste--n",
                               "stara/Pkozei", "."},
                              ""}}),
            "");
  EXPECT_EQ(VejiceMedStavki("Hiša v kateri smo bili so stara .",
                            {hisa,
                             {{"v/Dpem", "kateri/Zz-zem----p", "smo/Gvpspm--n", "bili/Gvdr-mmt|Gpdr-mmt",
                               "so/Gvpstm--n", "stara/Pkozei", "."},
                              ""}}),
            "85@1/5 6@5/5 ");
  EXPECT_EQ(VejiceMedStavki("Hiša v kateri sem prišel sem je stara .",
                            {hisa,
                             {{"v/Dpem", "kateri/Zz-zem----p", "sem/Gvpspe--n", "prišel/Gpdr-emt",
                               "sem/Gvpspe--n|Rsn", "je/Gvpste--n", "stara/Pkozei", "."},
                              ""}}),
            "85@1/5 6@6/5 ");
  EXPECT_EQ(VejiceMedStavki("Vidim prijatelja , s katerim sem se srečal je odšel .",
                            {{{"Vidim/Gppspe", "prijatelja/Somet"},
                              "*(-POV:(-STAg-npppdvt-------:(0PVD:(-GGL:[0])),(2PR4:(-SFR:[1]))))"},
                             {z({","}, {"je/Gvpste--n", "odšel/Gpdr-emt", "."}),
                              "*(-POV:(=STAr1nppp-vt-------:(-LOCzv:[2]),(-VEZoq-:[3,4]),(-CLE:[5]),"
                              "(*PVD:(-GSEe:[6])),(0PVD:(-GGL:[7])),(*PVD:(-GPO:[8])),(-CLE:[9]),(-LOCkt:[10])))"}}),
            "");
}

}  // namespace
