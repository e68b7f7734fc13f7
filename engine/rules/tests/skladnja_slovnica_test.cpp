// The rules of grammar and word forms over a parse: hand-written analyses
// of small sentences over a lexicon that knows only the forms the cases
// need, each with the findings it must give (or none).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/rules/pravopisnik1.h"
#include "engine/rules/tests/primer.h"

namespace {

class Pravopisnik : public PrPravopisnik1 {
 public:
  using PrPravopisnik1::PrPravopisnik1;
  const int32_t* VrniSkupinePravil() override { return nullptr; }
};

// The test lexicon with government records, linked lemmas, description
// lemmas and contractions.
class Zbirka : public TestnaZbirka {
 public:
  int32_t VrniVezaveGesla(int32_t id, T_VEZAVEGESLA* v) override {
    auto it = vezave.find(id);
    if (it == vezave.end()) return -1;
    if (v) {
      *v = T_VEZAVEGESLA{};
      v->drugaVrednost = it->second;
    }
    return 0;
  }
  int32_t VrniPovezaneLeme(int32_t lema, int32_t* prvi, int32_t* drugi) override {
    auto it = povezane.find(lema);
    if (it == povezane.end()) return 0;
    int32_t n = 0;
    for (const auto& [l, koda] : it->second) prvi[n] = l, drugi[n] = koda, ++n;
    return n;
  }
  int32_t VrniLemeOpisa(int32_t opis, int32_t* leme, uint64_t kapaciteta) override {
    auto it = lemeOpisa.find(opis);
    if (it == lemeOpisa.end()) return 0;
    int32_t n = 0;
    for (int32_t l : it->second)
      if (static_cast<uint64_t>(n) < kapaciteta) leme[n++] = l;
    return n;
  }
  const char* SestaviKrcitev(const char* a, const char* b) override {
    auto it = krcitve.find({a, b});
    return it == krcitve.end() ? nullptr : it->second.c_str();
  }

  std::map<int32_t, int32_t> vezave;
  std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> povezane;
  std::map<int32_t, std::vector<int32_t>> lemeOpisa;
  std::map<std::pair<std::string, std::string>, std::string> krcitve;
};

// Lemma (and entry) ids of the lexicon.
enum : int32_t {
  kKnjiga = 5, kJaz = 6, kImeti = 7, kDelati = 8, kVideti = 9, kBil = 10, kPriti = 11, kPrebrati = 12,
  kBrati = 13, kNov = 15, kMlad = 16, kPrisel = 17, kMoj = 18, kMene = 19, kBiti = 20, kKot = 21, kSvoj = 22,
  kSe = 23, kZa = 24, kKateri = 30, kMercator = 40,
};

void Napolni(Zbirka& z) {
  z.Vzorec("biti+G*", kBiti);
  z.Vzorec("kot+V*", kKot);
  z.Vzorec("svoj+Z*", kSvoj);
  z.Vzorec("se+Z*", kSe);
  z.vezave[kBil] = kBiti;
  z.vezave[kPrebrati] = kPrebrati;
  z.povezane[kPrebrati] = {{kBrati, 2}, {kBrati, 1}};
  z.lemeOpisa[0x1f] = {kMercator};
  z.krcitve[{"za", "sebe"}] = "zase";
  const std::vector<std::tuple<int32_t, const char*, const char*>> oblike = {
      {kKnjiga, "Sozer", "knjige"},          {kKnjiga, "Sozei", "knjiga"},
      {kJaz, "Zopmei", "jaz"},               {kImeti, "Ggvste--d", "nima"},
      {kDelati, "Ggvste", "dela"},           {kVideti, "Ggvspe", "vidim"},
      {kPriti, "Gppdde", "prides"},   {kBrati, "Ggn-----------n", "brati"},
      {kMercator, "P--zei", "Mercatorjeva"}, {kNov, "Ppnmein", "nov"},
      {kNov, "P-nmeid", "novi"},             {kMlad, "P-nmeid", "mladi"},
      {kPrisel, "G-drtmm", "pri&scaron;li"}, {kSvoj, "Zp-zet----p", "svojo"},
      {kSe, "Zp-met----s", "sebe"},          {kZa, "D", "za"},
      {kKateri, "Zv-met-----------e", "katerega"}, {kKateri, "Zv-zet-----------e", "katero"},
      {kKateri, "Zv-zet", "katero"},             {kKateri, "Zv-zer", "katere"},
  };
  for (const auto& [lema, oznaka, oblika] : oblike) z.Oblika(lema, oznaka, oblika);
}

// A word of a case: its index, entry id and tag.
struct Branje {
  int32_t beseda;
  int32_t geslo;
  const char* oznaka;
};

struct Primer {
  std::vector<std::string> povedi;    // the sentences' texts
  std::vector<std::string> analize;   // their analyses ("" none)
  const char* napake;                 // "code@word+count/kind=suggestion" of the findings
  std::vector<Branje> branja = {};    // words with another reading than a noun's
  int32_t skrceno = -1;               // a word written together with the one before ("zame")
};

const std::set<int32_t> kKode = {4,  16, 17, 49, 50, 51,  62,  73,  76,  84,  86,  91,  92,
                                 93, 94, 96, 98, 99, 101, 102, 105, 106, 120, 122, 125, 133};

std::string Preveri(const Primer& p) {
  Zbirka zbirka;
  Napolni(zbirka);
  std::string besedilo;
  std::vector<std::vector<TestniZeton>> povedi;
  for (const std::string& t : p.povedi) {
    besedilo += (besedilo.empty() ? "" : " ") + t;
    povedi.push_back(Zetoni(t));
  }
  // Readings by chunk word index.
  int32_t w = 0;
  for (auto& poved : povedi)
    for (TestniZeton& z : poved) {
      bool lastna = false;  // the word has its own readings (in the order given)
      for (const Branje& b : p.branja) {
        if (b.beseda != w) continue;
        if (!lastna) z.branja.clear();
        lastna = true;
        z.branja.push_back({b.geslo, b.oznaka});
      }
      ++w;
    }
  auto analiza = Zgradi(zbirka, besedilo, povedi);
  if (!analiza) return "no tokens";
  if (p.skrceno > 0) analiza->zacetekBesede[p.skrceno] = analiza->zacetekBesede[p.skrceno - 1];
  for (size_t s = 0; s < p.analize.size(); ++s)
    analiza->analizaStavka[s] = p.analize[s].empty() ? 0 : analiza->DodajNiz(p.analize[s].c_str());
  Pravopisnik pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), analiza.get(), &napake, analiza.get()), 0);
  std::string r;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    if (kKode.count(napake.kodaNapake[i]) == 0) continue;
    r += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + "+" +
         std::to_string(napake.steviloBesedNapake[i]) + "/" + std::to_string(napake.vrstaZamenjave[i]);
    const char* predlog = napake.VrniPredlog(napake.predlogNapake[i]);
    if (predlog[0]) r += std::string("=") + predlog;
    r += " ";
  }
  return r;
}

// The analysis of a sentence whose clause label has the 16 attribute
// letters (padded with '-') and the children.
std::string Stavek(const std::string& oznaka, const std::string& otroci) {
  std::string o = oznaka;
  o.resize(16, '-');
  return "*(-POV:(-STA" + o + ":" + otroci + "))";
}
// A nested clause label node (marker '-') with the separator after its attributes.
std::string Oznaka(const std::string& oznaka, char locilo, const std::string& otroci) {
  std::string o = oznaka;
  o.resize(16, '-');
  return "(-STA" + o + locilo + otroci + ")";
}

void PreveriVse(const std::vector<Primer>& primeri) {
  for (const Primer& p : primeri) EXPECT_EQ(Preveri(p), p.napake) << p.povedi[0] << " | " << p.analize[0];
}

TEST(SkladnjaSlovnica, ClauseRules) {
  PreveriVse({
      // 84: a subordinate clause with an l-participle and no auxiliary; an
      // elided auxiliary ("[/]") or "kot" opening it says nothing.
      {{"Ker prisel domov ."}, {Stavek("d--b", "(-VEZ:[0]),(0PVD:(-GGL:[1])),(-PDO:[2])")}, "84@1+1/0 "},
      {{"Ker prisel domov ."}, {Stavek("d--b", "(-VEZ:[0]),(0PVD:(-GGL:[/],[1])),(-PDO:[2])")}, ""},
      {{"Kot prisel domov ."}, {Stavek("d--b", "(-VEZodn:<15>[0]),(0PVD:(-GGL:[1])),(-PDO:[2])")}, ""},
      {{"Ker je prisel ."}, {Stavek("d--n", "(-VEZ:[0]),(0PVD:(-GGL:[1],[2]))")}, ""},
      // 86: an imperative in a subordinate clause, with the indicative when
      // the lexicon has it.
      {{"Ker pridi ."}, {Stavek("d---v", "(-VEZ:[0]),(0PVD:(-GGL:[1]))")}, "86@1+1/1=prides ", {{1, kPriti, "Gpvdde"}}},
      {{"Ker pojdi ."}, {Stavek("d---v", "(-VEZ:[0]),(0PVD:(-GGL:[1]))")}, "86@1+1/0 ", {{1, 0, "Gpvdde"}}},
      // Nor in a clause of comparison ("..., kot tudi pridi").
      {{"Kot pridi ."}, {Stavek("dn--v", "(-VEZodn:[0]),(0PVD:(-GGL:[1]))")}, "", {{1, kPriti, "Gpvdde"}}},
      // The word's own first reading is no imperative: nothing to judge.
      {{"Ko dodate ."}, {Stavek("d---v", "(-VEZ:[0]),(0PVD:(-GGL:[1]))")}, "", {{1, kPriti, "Gppdde"}}},
      {{"Ker prides ."}, {Stavek("d---v", "(-VEZ:[0]),(0PVD:(-GGL:[1]))")}, "", {{1, kPriti, "Gpvdde"}}},
      // 73: the label asks for a negation: the negated form, else "ne"
      // before the verb; an unknown lemma still gets the finding.
      {{"Tega ima ."}, {Stavek("-----s---------n", "(-PR2:[0]),(0PVD:(-GGL:[1]))")}, "73@1+1/1=nima ",
       {{1, kImeti, "Ggvste--n"}}},
      {{"Tega dela ."}, {Stavek("-----s---------n", "(-PR2:[0]),(0PVD:(-GGL:[1]))")}, "73@1+1/1=ne dela ",
       {{1, kDelati, "Ggvste--n"}}},
      {{"Tega trola ."}, {Stavek("-----s---------n", "(-PR2:[0]),(0PVD:(-GGL:[1]))")}, "73@1+1/0 ",
       {{1, 0, "Ggvste--n"}}},
      {{"Tega nikoli ."}, {Stavek("-----s---------n", "(-PR2:[0]),(-PDO:[1])")}, "73@0+3/0 "},
      {{"Tega ima ."}, {Stavek("---------------n", "(-PR2:[0]),(0PVD:(-GGL:[1]))")}, "", {{1, kImeti, "Ggvste--n"}}},
      // 106: a subject in an infinitive clause, not when it is a pronoun.
      {{"Janez brati ."}, {Stavek("ln", "(-OSB:(-SFR:[0])),(0PVD:(-GGL:[1]))")}, "106@1+1/0 "},
      {{"Sam brati ."}, {Stavek("ln", "(-OSB:(-SFR:(-NOZ:[0]))),(0PVD:(-GGL:[1]))")}, ""},
      // 133: "bo" with a participle of "biti" the future does not need.
      {{"Jutri bo bil doma ."}, {Stavek("---p-r", "(-PDO:[0]),(0PVD:(-GGL:<a>[2]))")}, "133@2+1/2 ",
       {{2, kBil, "Gpdrem"}}},
      {{"Jutri bo bil doma ."}, {Stavek("---p", "(-PDO:[0]),(0PVD:(-GGL:<a>[2]))")}, "", {{2, kBil, "Gpdrem"}}},
      {{"Jutri bo bral doma ."}, {Stavek("---p-r", "(-PDO:[0]),(0PVD:(-GGL:<b>[2]))")}, "", {{2, 11, "Gpdrem"}}},
  });
}

TEST(SkladnjaSlovnica, SubjectAndObject) {
  const std::string osebek = Oznaka("", ';', "");
  PreveriVse({
      // 62/91: the object stands for the subject of a passive; a personal
      // pronoun gives persons (91) and the predicate its person.
      {{"Knjigo se bere ."}, {Stavek("", osebek + ",(-PR4:(-SFR:[0])),(0PVD:(-GGL:[2]))")}, "62@0+1/1=Knjiga ",
       {{0, kKnjiga, "Sozet"}}},
      {{"Mene se vidi ."},
       {Stavek("", osebek + ",(-PR4:(-SFR:(-DSF:(-JED:(-OSZnemp:[0]))))),(0PVD:(-GGL:[2]))")},
       "91@0+1/2 91@2+1/1=vidim ",
       {{0, kJaz, "Zopmet"}, {2, kVideti, "Ggvste"}}},
      // Inside an attributive clause (PLO) the passive is not looked at.
      {{"Knjigo se bere ."},
       {Stavek("", osebek + ",(-PLO:(-STAr---------------:(-PR4:(-SFR:[0])),(0PVD:(-GGL:[2]))))")}, "",
       {{0, kKnjiga, "Sozet"}}},
      // 4: a negated verb with the accusative; the genitive is silent.
      {{"Nimam knjigo ."}, {Stavek("", "(0PVD:(-GGL:[0])),(-PR4;(-SFR:[1]))")}, "4@1+1/1=knjige ",
       {{0, kImeti, "Ggvspe--d"}, {1, kKnjiga, "Sozet"}}},
      {{"Ne berem knjigo ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4;(-SFR:[2]))")}, "4@2+1/1=knjige ",
       {{1, kVideti, "Ggvspe"}, {2, kKnjiga, "Sozet"}}},
      // A parse that marks the object negated with no negated verb in
      // the sentence ("ne" before a word that is no verb).
      {{"Vnesete ne negativno knjigo ."}, {Stavek("", "(0PVD:(-GGL:[0])),(-PR4;(-SFR:[2],[3]))")}, "",
       {{0, kVideti, "Ggvspm"}, {2, 1, "Ppnzet"}, {3, kKnjiga, "Sozet"}}},
      {{"Nimam knjige ."}, {Stavek("", "(0PVD:(-GGL:[0])),(-PR4;(-SFR:[1]))")}, "", {{1, kKnjiga, "Sozer"}}},
      // An infinitive in the object group: a clause the parse took for the object.
      {{"Nisem marala zajeziti knjigo ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4;(-SFR:[2],[3]))")}, "",
       {{0, 1, "Ggvspe--d"}, {2, 1, "Ggnn"}, {3, kKnjiga, "Sozet"}}},
      // 120: a compound subject takes the masculine.
      {{"Mama in hci sta prisle ."}, {Stavek("", "(-OSB:[0],[1],[2]),(0PVD:(-GPO:[3]),(-GGL;[4]))")},
       "120@4+1/1=pri&scaron;li ", {{4, kPrisel, "Ggdrtmz"}}},
  });
}

TEST(SkladnjaSlovnica, PossessivesAndPronouns) {
  const std::string svp = "(-SVPo:(-SFR:(-DSF:(-JED:(-OSZnem";
  PreveriVse({
      // 50/51: the possessive that refers to the subject is "svoj".
      {{"Prinesel bom mojo torbo ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4:" + svp + "p;[2]))))),(-SFR:[3]))")},
       "50@2+1/1=svojo ", {{2, kMoj, "Zspzet----p"}}},
      {{"Prinesel bom mojo torbo ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4:" + svp + "t;[2]))))),(-SFR:[3]))")},
       "51@2+1/1=svojo ", {{2, kMoj, "Zspzet----p"}}},
      {{"Prinesel bom svojo torbo ."},
       {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4:" + svp + "p;[2]))))),(-SFR:[3]))")}, "",
       {{2, kSvoj, "Zspzet----p"}}},
      {{"Moja torba je tu ."}, {Stavek("", "(-OSB:" + svp + "p;[0]))))),(-SFR:[1])),(0PVD:(-GGL:[2]))")}, "",
       {{0, kMoj, "Zspzei----p"}}},
      // With a personal pronoun "se", contracted with its preposition.
      {{"Vzel je mene ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4:(-SFR:(-DSF:(-JED:(-OSZnemp;[2])))))")},
       "50@2+1/1=sebe ", {{2, kMene, "Zopmet----s"}}},
      {{"Vzel je za me ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-PR4:(-SFR:(-DSF:(-JED:(-OSZnemp;[3])))))")},
       "50@3+1/1=zase ", {{2, kZa, "D"}, {3, kMene, "Zopmet----s"}}, 3},
      // 49: politeness in the plural with a neuter form.
      {{"Vi ste bilo tam ."}, {Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:(-OSZnmsd:[0]))))),(0PVD:(-GGL:[1],[2]))")},
       "49@0+1/0 "},
      // With an omitted subject only a verb form in the neuter shows it.
      {{"Ste bilo tam ."}, {Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:(-NOZnmsd:[1]))))),(0PVD:(-GGL:[0],[1]))")}, "49@1+1/0 ",
       {{1, 1, "Ggdrdes"}}},
      {{"Dobite porocila ."}, {Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:(-NOZnmsd:[0]))))),(0PVD:(-GGL:[0])),(-PR4:[1])")},
       "", {{0, 1, "Ggvsdm"}}},
      // 96: a possessive that repeats the dative's person.
      {{"Zlomil mu je njegovo roko ."},
       {Stavek("", "(0PVD:(-GGL:[0],[2])),(2PR3:(-SFR:(-DSF:(-JED:(-OSZnemt:[1]))))),"
                   "(-PR4:(-SVPo:(-SFR:(-DSF:(-JED:(-OSZnemt:[3]))))),(-SFR:[4]))")},
       "96@3+1/2 "},
      {{"Zlomil mu je njeno roko ."},
       {Stavek("", "(0PVD:(-GGL:[0],[2])),(2PR3:(-SFR:(-DSF:(-JED:(-OSZnemt:[1]))))),"
                   "(-PR4:(-SVPo:(-SFR:(-DSF:(-JED:(-OSZnezt:[3]))))),(-SFR:[4]))")},
       ""},
      // 105: "kateri" for "ki"; in the accusative "ki" takes the auxiliary
      // and the pronoun clitic after it.
      {{"katerega sem videl ."},
       {"*(-POV:(-STAr1--------------:(1PR4:(-SFR:(-DSF:(-JED:(-PRZem:[0]))))),(0PVD:(-GPO:[1]),(-GGL:[2]))))"},
       "105@0+2/1=ki sem ga "},
      {{"kateri je prisel ."},
       {"*(-POV:(-STAr1--------------:(1OSB:(-SFR:(-DSF:(-JED:(-PRZem:[0]))))),(0PVD:(-GGL:[1],[2]))))"},
       "105@0+1/1=ki "},
      {{"kateri jima je dal ."},
       {"*(-POV:(-STAr1--------------:(1PR3:(-SFR:(-DSF:(-JED:(-PRZdz:[0]))))),(0PVD:(-GGL:[2],[3]))))"},
       "105@0+1/1=ki jima "},
      // The pronoun's gender is its antecedent's when the word has a
      // reading of it: "celica, katero" kept as a neuter is a feminine.
      {{"Celica", ", katero ste kliknili ."},
       {"", "*(-POV:(-STAr1--------------:(-LOCzv:[1]),(1PR4:(-SFR:(-DSF:(-JED:(-PRZes:[2]))))),"
            "(0PVD:(-GPO:[3]),(-GGL:[4]))))"},
       "105@2+2/1=ki ste jo ",
       {{0, kKnjiga, "Sozei"}, {2, kKateri, "Zz-set----p"}, {2, kKateri, "Zz-zet----p"}}},
      // "katere od teh" picks out of a set: a question word.
      {{"katere od teh uporabljajo ."},
       {"*(-POV:(-STAr1--------------:(1OSB:(-SFR:(-DSF:(-JED:(-PRZmz:[0]))))),(-PDO-:(-PZV:[1],[2])),"
        "(0PVD:(-GGL:[3]))))"},
       ""},
  });
}

TEST(SkladnjaSlovnica, WordForms) {
  PreveriVse({
      // 76: a company name as an attribute: its possessive adjective.
      {{"Mercator trgovina je odprta ."}, {Stavek("", "(-OSB:(-PRVo;1f}[0]),(-SFR:[1])),(0PVD:(-GGL:[2],[3]))")},
       "76@0+1/1=Mercatorjeva ", {{1, kKnjiga, "Sozei"}}},
      // 98: a phase verb with a perfective: its imperfective (relation 1).
      {{"Zacel je prebrati ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-GNDx;[2])")}, "98@2+1/1=brati ",
       {{2, kPrebrati, "Ggn-----------d"}}},
      {{"Zacel je brati ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-GNDx;[2])")}, "",
       {{2, kBrati, "Ggn-----------n"}}},
      {{"Moral je prebrati ."}, {Stavek("", "(0PVD:(-GGL:[0],[1])),(-GNDx:[2])")}, "",
       {{2, kPrebrati, "Ggn-----------d"}}},
      // 92, 94, 99: the definite form after a determiner.
      {{"Ta nov avto ."}, {Stavek("", "(-OSB:(-PFR:(-DPF:(-PZAk:[0])),(-DPF:(-DOLn:[1])),(-JED:[2])))")},
       "92@1+1/1=novi ", {{1, kNov, "Ppnmein"}}},
      {{"Moj nov avto ."}, {Stavek("", "(-OSB:(-PFR:(-DPF:(-SVPo:[0])),(-DPF:(-DOLn:[1])),(-JED:[2])))")},
       "94@1+1/1=novi ", {{1, kNov, "Ppnmein"}}},
      {{"Ta novi avto ."}, {Stavek("", "(-OSB:(-PFR:(-DPF:(-PZAk:[0])),(-DPF:(-DOLn:[1])),(-JED:[2])))")}, "",
       {{1, kNov, "Ppnmein"}}},
      {{"Vsak nov avto ."}, {Stavek("", "(-OSB:(-PFR:(-DPF:(-PZAc:[0])),(-DPF:(-DOLn:[1])),(-JED:[2])))")}, "",
       {{1, kNov, "Ppnmein"}}},
      {{"En nov avto ."}, {Stavek("", "(-OSB:(-PFR:(-DPF:(-DOLn:[1])),(-JED:[2])))")}, "", {{1, kNov, "Ppnmein"}}},
      // 93 and 16: a name with an indefinite adjective; surname first.
      {{"Mlad Janez je tu ."}, {Stavek("", "(-OSB:(-SFR:(-DSF:(-DPF:(-DOLn:[0])),(-IMP:[1])))),(0PVD:(-GGL:[2]))")},
       "93@0+1/1=Mladi ", {{0, kMlad, "Ppnmein"}, {1, 1, "Simei"}}},
      {{"Novak Janez je tu ."}, {Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:[0],[1])))),(0PVD:(-GGL:[2]))")}, "16@0+2/0 ",
       {{0, 1, "Smmei"}, {1, 1, "Simei"}}},
      {{"Janez Novak je tu ."}, {Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:[0],[1])))),(0PVD:(-GGL:[2]))")}, "",
       {{0, 1, "Simei"}, {1, 1, "Smmei"}}},
      // 17, 102.
      {{"Janez Novakova ."}, {Stavek("", "(-OSB:(-SAMe;[0],[1]))")}, "17@0+2/0 "},
      {{"Bolj lepsi ."}, {Stavek("", "(-PDO:(-PRVq:[0],[1]))")}, "102@0+1/2 "},
  });
}

TEST(SkladnjaSlovnica, RelativeClauseAgreement) {
  const std::string glavni =
      Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[0])),(-PFR:(-DPF:(-PLO;(-ODVr-(@1.0)))))))),(0PVD:(-GGL:[1]))");
  PreveriVse({
      {{"On spi .", "katero vidim ."},
       {glavni, "*(-POV:(-STAp---------------:(-PR4:(-SFR:(-DSF:(-JED:(-PRZ:[3]))))),(0PVD:(-GGL:[4]))))"},
       "125@3+1/1=katerega ", {{3, kKateri, "Zv-zet"}}},
      {{"On spi .", "katerega vidim ."},
       {glavni, "*(-POV:(-STAp---------------:(-PR4:(-SFR:(-DSF:(-JED:(-PRZ:[3]))))),(0PVD:(-GGL:[4]))))"}, "",
       {{3, kKateri, "Zv-met-----------e"}}},
      // The clause may belong to the group's last noun: agreeing with it is
      // no finding.
      {{"Primer za grafiko .", "katero vidim ."},
       {Stavek("", "(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[0])),(-PDO:(-SFR:[1],[2])),"
                   "(-PFR:(-DPF:(-PLO;(-ODVr-(@1.0)))))))),(0PVD:(-GGL:[3]))"),
        "*(-POV:(-STAp---------------:(-PR4:(-SFR:(-DSF:(-JED:(-PRZ:[4]))))),(0PVD:(-GGL:[5]))))"},
       "", {{2, kKnjiga, "Sozet"}, {4, kKateri, "Zv-zet"}}},
      // The lexicon does not give the word back for its own reading.
      {{"On spi .", "katere vidim ."},
       {glavni, "*(-POV:(-STAp---------------:(-PR4:(-SFR:(-DSF:(-JED:(-PRZ:[3]))))),(0PVD:(-GGL:[4]))))"}, "",
       {{3, kKateri, "Zv-zet"}}},
      // A reference to a sentence or an analysis that does not exist.
      {{"On spi .", "katero vidim ."}, {glavni, ""}, "", {{3, kKateri, "Zv-zet"}}},
      {{"On spi ."}, {glavni}, ""},
  });
}

// A date or time node: its attribute, the text of its description from
// character 8 and its words.
std::string Xle(char atribut, const std::string& opis, const std::string& besede) {
  return Stavek("", std::string("(-PDO:(-XLE") + atribut + ":{" + opis + "}" + besede + "))");
}

TEST(SkladnjaSlovnica, DatesAndTimes) {
  const char* datum = "Dan je .";
  PreveriVse({
      // 101: February 29 exists in leap years of the Gregorian calendar and
      // in every year before 1500; April has no 31st; an unknown month or
      // year never makes a date impossible.
      {{datum}, {Xle('a', "a,d29,mb,l:1900", "[0]")}, "101@0+1/0 "},
      {{datum}, {Xle('a', "a,d29,mb,l:2000", "[0]")}, ""},
      {{datum}, {Xle('a', "a,d29,mb,l:1400", "[0]")}, ""},
      {{datum}, {Xle('a', "a,d29,mb,-:----", "[0]")}, ""},
      {{datum}, {Xle('a', "a,d30,mb,-:----", "[0]")}, "101@0+1/0 "},
      {{datum}, {Xle('a', "a,d31,md,l:2020", "[0]")}, "101@0+1/0 "},
      {{datum}, {Xle('a', "a,d30,md,l:2020", "[0]")}, ""},
      {{datum}, {Xle('a', "a,d35,--,l:2020", "[0]")}, ""},
      {{datum}, {Xle('a', "a,d00,ma,l:2020", "[0]")}, "101@0+1/0 "},
      {{datum}, {Xle('a', "a,---,mm,l:2020", "[0]")}, "101@0+1/0 "},
      {{datum}, {Xle('a', "a,d29,mb,l:99999999999", "[0]")}, ""},
      // 122: an hour with a leading zero or without its period.
      {{"Ob 08 uri ."}, {Xle('c', "c,A", "[0],[1],[2]")}, "122@1+1/1=8. "},
      {{"Ob 8 uri ."}, {Xle('c', "c,A", "[0],[1],[2]")}, "122@1+1/1=8. "},
      {{"Ob 8. uri ."}, {Xle('c', "c,A", "[0],[1],[3]")}, ""},
      {{"Od 8. do 09 ure ."}, {Xle('c', "c,A,----------;--A", "[0],[1],[3],[4],[5]")}, "122@4+1/1=9. "},
      {{"Od 8. do 9. ure ."}, {Xle('c', "c,B,----------;--A", "[0],[1],[3],[4],[6]")}, ""},
      {{"Ob osmih uri ."}, {Xle('c', "c,E", "[0],[1],[2]")}, "122@2+1/2 "},
  });
}

// Every analysis cut short anywhere is read without reading past it.
TEST(SkladnjaSlovnica, CutAnalysesStayInBounds) {
  const std::vector<std::pair<std::string, std::string>> analize = {
      {"Prinesel bom mojo torbo .",
       Stavek("d-rb-r-v--------", Oznaka("", ';', "(-PR4:(-SFR:(-DSF:(-JED:(-OSZnemp:[0]))))") +
                                      ",(-SVPo:(-SFR:(-DSF:(-JED:(-OSZnemp;[2])))),(0PVD:(-GGL:<a>[1])),"
                                      "(-GNDx;[1]),(-PRVo;1f}[0]),(-XLEa:{a,d29,mb,l:1900}[0]),(-XLEc:{c,A}[0],[1],[2])")},
      {"katerega sem videl .",
       "*(-POV:(-STAr1--------------:(1PR4:(-SFR:(-DSF:(-JED:(-PRZem:[0]))))),(0PVD:(-GPO:[1]),(-GGL:[2]))),"
       "(-DSF:(-JED:(-OSZnemp:[0]),(-PFR:(-DPF:(-PLO;(-ODVr-(@0.0))))))"},
  };
  for (const auto& [besedilo, analiza] : analize)
    for (size_t n = 1; n <= analiza.size(); ++n) Preveri({{besedilo}, {analiza.substr(0, n)}, ""});
}

}  // namespace
