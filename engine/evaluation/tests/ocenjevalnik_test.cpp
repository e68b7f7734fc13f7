// The evaluator's entry points and ranked results: score, trial and
// agreement modes, the sentence budget, predicate heads and valency flags,
// the subject carried over a DST group, and what ShraniRezultat refuses,
// penalises, rewrites and keeps.
#include "engine/evaluation/ocenjevalnik.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "engine/parser/analiza1.h"
#include "engine/evaluation/tests/okolje_rezultatov.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;
using testna::Okolje;
using testna::Oznaka;

TEST(Ocenjevalnik, ScoreModeReturnsTheBaseScoreClamped) {
  Okolje ok;
  const std::string niz = Oznaka("-STA", "d", "(-OSB:(-SFR:(-DSF:(-JED:(-SAMm:[0])))),(0PVD:(-GLA:[1,2]))");
  struct Primer {
    int64_t osnova, pricakovana;
  } primeri[] = {{12345, 12345}, {1500000000, 1000000000}, {-1500000000, -1000000000}, {1000000000, 1000000000}};
  for (const Primer& p : primeri)
    EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), p.osnova, nullptr, 1, 0, 0), p.pricakovana) << p.osnova;
  EXPECT_EQ(ok.a.steviloRezultatov, 0);  // nothing stored
}

TEST(Ocenjevalnik, TheSentenceBudgetStopsScoringWithoutWrappingTheCounters) {
  Okolje ok;
  const char* niz = "(-STAd---------------:)";
  ok.a.stevecKandidatov = 200000;
  ok.a.stevecOcen = 7;
  EXPECT_EQ(ok.o->OceniKandidata(niz, 5, nullptr, 1, 0, 0), -1);
  EXPECT_EQ(ok.a.stevecOcen, 7);  // the 200,001st call does not count as an evaluation
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ok.o->OceniKandidata(niz, 5, nullptr, 1, 0, 0), -1);
  EXPECT_EQ(ok.a.stevecKandidatov, 200001);

  ok.a.stevecKandidatov = 150000;
  EXPECT_EQ(ok.o->OceniKandidata(niz, 5, nullptr, 1, 0, 0), -1);
  EXPECT_EQ(ok.a.stevecOcen, 8);

  ok.a.stevecKandidatov = 99999;  // the 100,000th call still scores
  EXPECT_EQ(ok.o->OceniKandidata(niz, 5, nullptr, 1, 0, 0), 5);

  char kopija[64];
  strcpy(kopija, "(-SAM:[1,2])");
  const uint8_t* povzetek = reinterpret_cast<const uint8_t*>(kopija);
  int32_t dolzina = 99;
  ok.a.stevecKandidatov = 100001;
  EXPECT_EQ(ok.o->OceniNiz(kopija, &povzetek, &dolzina, nullptr, 0), -1);
  EXPECT_EQ(povzetek, nullptr);
  EXPECT_EQ(dolzina, 0);
}

TEST(Ocenjevalnik, WithoutItsArraysBothEntryPointsReturnZero) {
  Okolje ok;
  delete[] ok.o->idji;
  ok.o->idji = nullptr;
  char niz[] = "(-SAM:[1,2,3])";
  EXPECT_EQ(ok.o->OceniNiz(niz, nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(ok.o->OceniKandidata(niz, 77, nullptr, 1, 0, 0), 0);
  EXPECT_EQ(ok.a.stevecKandidatov, 0);
}

TEST(Ocenjevalnik, OceniNizAddsTheStructureScoreAndHandsOutTheSummary) {
  Okolje ok;
  char niz[] = "(-SAM:[1,2,3])";
  const uint8_t* povzetek = nullptr;
  int32_t dolzina = -1;
  uint16_t odmik = 99;
  // Three word indexes: 3 x 165000 + 3 x 400000 + 250000.
  EXPECT_EQ(ok.o->OceniNiz(niz, &povzetek, &dolzina, &odmik, 0), 1945000);
  EXPECT_EQ(ok.a.stevecOcen, 1);
  EXPECT_EQ(odmik, 0);  // no top-level id list
  EXPECT_EQ(povzetek, ok.o->povzetki[0]);
  EXPECT_EQ(dolzina, ok.o->dolzinaPovzetka);
}

TEST(Ocenjevalnik, PredicateHeadsAndValencyFlagsComeFromRelatedDescriptions) {
  Okolje ok;
  ok.z.posebniIdji[10] = 0x50;
  ok.z.posebniIdji[11] = 0x51;
  ok.z.posebniIdji[58] = 0x52;
  ok.z.DodajOpis(0x1a, 0);
  ok.z.DodajSorodnega(0x1a, 97, 0x50);   // role 1: persons
  ok.z.DodajSorodnega(0x1a, 99, 0x50);   // role 1: persons (second form)
  ok.z.DodajSorodnega(0x1a, 97, 0x52);   // role 1: ruled out without a filler
  ok.z.DodajSorodnega(0x1a, 105, 0x51);  // role 2: things
  ok.z.DodajSorodnega(0x1a, 96, 0x50);   // no valency code
  ok.z.DodajSorodnega(0x1a, 176, 0x50);  // past the last role: ignored
  ok.z.DodajSorodnega(0x1a, 255, 0x51);
  ok.z.DodajSorodnega(0x1a, 97, 0);      // id 0 never matches an absent special id
  ok.z.DodajOpis(0x1b, 4 | 8);           // both penalty bits
  const std::string niz = Oznaka("-STA", "d", "(0PVD:(-GLA:{x;1a,1b}[1])),(-PR4:(-SFR:[2]))");
  ok.Pripravi();
  EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 0, nullptr, 0, 1, 1), 0);
  ASSERT_GE(ok.o->jedroPovedka[0], 0);
  EXPECT_EQ(ok.o->jedroPovedka[1], -1);
  EXPECT_EQ(ok.o->cleni[ok.o->jedroPovedka[0]].SteviloId, 2);
  EXPECT_EQ(ok.o->valencniZnaki[0][0][0], VALENCA_CLOVESKO | VALENCA_CLOVESKO_3 | VALENCA_PREPOVEDANO);
  EXPECT_EQ(ok.o->valencniZnaki[0][0][1], VALENCA_STVARNO);
  for (int32_t r = 2; r < ocenjevalnik::VLOG; ++r) EXPECT_EQ(ok.o->valencniZnaki[0][0][r], 0) << r;
  for (int32_t r = 0; r < ocenjevalnik::VLOG; ++r) EXPECT_EQ(ok.o->valencniZnaki[0][1][r], 0) << r;
  // Outside score mode the penalty bits of an id are recorded for it.
  bool kazen = false;
  for (int32_t i = 0; i < ok.o->steviloPomenskihOcen; ++i)
    if (ok.o->pomenskeOcene[i].Id == 0x1b && ok.o->pomenskeOcene[i].Ocena == -10000000) kazen = true;
  EXPECT_TRUE(kazen);

  EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 0, nullptr, 1, 0, 0), 0);
  for (int32_t i = 0; i < ok.o->steviloPomenskihOcen; ++i) EXPECT_NE(ok.o->pomenskeOcene[i].Ocena, -10000000);
}

TEST(Ocenjevalnik, APredicateNeedsANonEmptyIdList) {
  Okolje ok;
  for (const std::string& otroci : {std::string("(0PVD:(-GLA:{x;}[1]))"), std::string("(-PVD:(-GLA:{x;1a}[1]))"),
                                    std::string("(0PVD:(-GLA:[1]),(-SAM:{x;1a}[2]))")}) {
    const std::string niz = Oznaka("-STA", "d", otroci);
    EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 3, nullptr, 1, 0, 0), 3) << otroci;
    EXPECT_EQ(ok.o->jedroPovedka[0], -1) << otroci;
    EXPECT_EQ(ok.o->jedroPovedka[1], -1) << otroci;
  }
}

// A candidate whose predicate frame opens with a subject slot.
T_STANJE_ANALIZE KandidatZOkvirjem(T_VEZAVEGESLA* okvir) {
  T_STANJE_ANALIZE k = {};
  *okvir = {};
  okvir->steviloMest = 1;
  okvir->vrste[0] = 1;
  okvir->vloge[0] = 1;
  k.ImaOkvir1 = 1;
  k.Okvir1 = okvir;
  k.StanjeAvtomata = 5;
  return k;
}

TEST(Ocenjevalnik, TheSubjectOfTheDependentClauseIsCarriedToThePredicate) {
  Okolje ok;
  T_VEZAVEGESLA okvir;
  T_STANJE_ANALIZE k = KandidatZOkvirjem(&okvir);
  const std::string odvisni = Oznaka("-STA", "d", "(0PVD:(-GLA:{x;1c}[5])),(1OSB:(-SFR:(-DSF:(-JED:(-SAMm:{x;1d}[4])))))");
  const std::string niz = Oznaka("-STA", "d", "(0PVD:(-GLA:{x;1a}[2])),(1DST-tv--:" + odvisni + ")");
  ok.Pripravi();
  ASSERT_EQ(ok.o->OceniKandidata(niz.c_str(), 0, &k, 0, 1, 1), 0);
  ASSERT_GE(ok.o->jedroPovedka[0], 0);
  ASSERT_GE(ok.o->jedroPovedka[1], 0);
  ASSERT_NE(ok.o->znakiVlog[1][0], 0);
  EXPECT_EQ(ok.o->znakiVlog[0][0], ok.o->znakiVlog[1][0]);
  EXPECT_EQ(ok.o->vozliscaVlog[0][0], ok.o->vozliscaVlog[1][0]);
  bool prenesen = false;
  for (int32_t i = 0; i < ok.o->steviloParov; ++i)
    if (ok.o->pari[i].Prvi == ok.o->jedroPovedka[0] && ok.o->pari[i].Relacija == 96 && ok.o->pari[i].Del == 1)
      prenesen = true;
  EXPECT_TRUE(prenesen);
}

TEST(Ocenjevalnik, ASubjectWithAHighRoleDigitLeavesAnImpliedSubject) {
  // The subject "(3OSB" lies in a third part, which is not walked, so part
  // 1 has no role 3: part 0's subject becomes implied (flag 2, no node).
  // For d = 3 the flag tested lies past the role flags of both parts; the
  // evaluator reads part 1's role-d flag instead.
  for (const char d : {'1', '2', '3', '9', '0'}) {
    Okolje ok;
    T_VEZAVEGESLA okvir;
    T_STANJE_ANALIZE k = KandidatZOkvirjem(&okvir);
    const std::string tretji = Oznaka("-STA", "d", std::string("(") + d + "OSB:(-SFR:(-DSF:(-JED:(-SAMm:{x;1d}[6])))))");
    const std::string drugi = Oznaka("-STA", "d", "(0PVD:(-GLA:{x;1c}[5])),(2DST-tv--:" + tretji + ")");
    const std::string niz = Oznaka("-STA", "d", "(0PVD:(-GLA:{x;1a}[2])),(1DST-tv--:" + drugi + ")");
    ok.Pripravi();
    ASSERT_EQ(ok.o->OceniKandidata(niz.c_str(), 0, &k, 0, 1, 1), 0) << d;
    ASSERT_GE(ok.o->jedroPovedka[1], 0) << d;
    EXPECT_EQ(ok.o->znakiVlog[0][0], VLOGA_ZAPOLNJENA) << d;
    EXPECT_EQ(ok.o->vozliscaVlog[0][0], nullptr) << d;
  }
}

TEST(Ocenjevalnik, TrialModeKeepsNothingEvenWhenTheGroupIsFull) {
  Okolje ok;
  const std::string niz = Oznaka("=STA", "d");
  EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 500, nullptr, 0, 1, 1), 0);
  EXPECT_EQ(ok.a.steviloRezultatov, 0);
  EXPECT_STREQ(ok.a.rezultati[0].Analiza, niz.c_str());  // left in the scratch slot
  EXPECT_EQ(ok.a.rezultati[0].Ocena, 500 - 1000);
  EXPECT_EQ(ok.a.shranjenihOcen, 1);

  for (int32_t i = 0; i < 10; ++i) ASSERT_EQ(ok.Shrani(niz, 1000 + i), 0);
  ASSERT_EQ(ok.a.steviloRezultatov, 10);
  // A weaker trial meets the full group: nothing is kept, and the count
  // must not fall below the ten kept results.
  ok.Pripravi();
  EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 5, nullptr, 0, 1, 1), 0);
  EXPECT_EQ(ok.a.steviloRezultatov, 10);
  EXPECT_EQ(ok.a.rezultati[9].Ocena, 1009 - 1000);
}

TEST(Ocenjevalnik, AgreementModeRefusesAHardSubjectMismatch) {
  Okolje ok(KODA_DE);
  T_STANJE_ANALIZE k = {};
  k.Opis1[1] = 'e';
  const std::string niz = Oznaka("-STA", "d", "(-OSZpmm3:[1]),(0PVD:(-GLA:[2]))");
  ok.Pripravi();
  EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 0, &k, 0, 0, 1), 2);
  EXPECT_EQ(ok.a.steviloRezultatov, 0);
  k.Opis1[1] = 'm';
  ok.Pripravi();
  EXPECT_EQ(ok.o->OceniKandidata(niz.c_str(), 0, &k, 0, 0, 1), 0);
  EXPECT_EQ(ok.a.steviloRezultatov, 1);
}

TEST(ShraniRezultat, RefusesWhatTheListOrTheSentenceCannotTake) {
  const std::string preprosta = Oznaka("=STA", "d");
  const std::string predolga = Oznaka("=STA", "d", "(-SAM:[" + std::string(5000, '1') + "])");
  struct Primer {
    const char* ime;
    std::string niz;
    int32_t rezultatov, shranjenih;
    int32_t pricakovano;
  } primeri[] = {
      {"list full", preprosta, 1499, 0, 1},
      {"one below the list's end", preprosta, 1498, 0, 0},
      {"stored evaluations spent", preprosta, 0, 3999, 1},
      {"too long", predolga, 0, 0, 1},
      {"complement with a reported-speech LOC and a subject",
       Oznaka("=STC", "d", "(-LOCwv:[1]),(-OSB:(-SFR:[0]))"), 0, 0, 1},
      {"complement with a reported-speech LOC alone", Oznaka("=STC", "d", "(-LOCwv:[1])"), 0, 0, 0},
  };
  for (const Primer& p : primeri) {
    Okolje ok;
    ok.a.steviloRezultatov = p.rezultatov;
    ok.a.shranjenihOcen = p.shranjenih;
    EXPECT_EQ(ok.Shrani(p.niz, 0), p.pricakovano) << p.ime;
    EXPECT_EQ(ok.a.steviloRezultatov, p.rezultatov + (p.pricakovano == 0 ? 1 : 0)) << p.ime;
  }
}

TEST(ShraniRezultat, SentenceKindsRefuseOrPenaliseALabel) {
  struct Primer {
    const char* vrsta;  // "=STA" or "=STC"
    const char* crke;   // letters from 5
    int32_t k1, k0, stanje;
    int32_t pricakovano;
    int64_t kazen;
  } primeri[] = {
      {"=STC", "d", 1, 0, 0, 1, 0},                // a complement clause in a marked sentence
      {"=STC", "d", 10, 0, 0, 0, -10000000},       // kind 10 alone is not marked
      {"=STC", "d", 1, 0, 5, 0, 0},                // the automaton ran: no constraint, no penalty
      {"=STA", "x--b", 0, 10, 0, 1, 0},            // 'b' passes with K0 10, letter 5 'x' does not
      {"=STA", "d--b", 0, 10, 0, 0, -10000000},
      {"=STA", "d--b", 0, 2, 0, 1, 0},             // 'b' needs K0 10
      {"=STA", "d", 1, 0, 0, 0, -600000000},
      {"=STA", "x", 1, 0, 0, 1, 0},
      {"=STA", "g", 5, 0, 0, 0, -600000000},
      {"=STA", "g", 4, 0, 0, 1, 0},
      {"=STA", "o", 9, 0, 0, 0, -1500000000},
      {"=STA", "v", 7, 0, 0, 0, -1500000000},
      {"=STA", "v", 0, 7, 5, 0, -1500000000},      // K0 7 counts whatever the state
      {"=STA", "r", 2, 0, 0, 0, -500000000},
      {"=STA", "g", 0, 3, 0, 0, -1000},
      {"=STA", "d", 0, 3, 0, 1, 0},
      {"=STA", "d", 0, 8, 0, 1, 0},
      {"=STA", "g", 0, 8, 0, 0, -300000000},
      {"=STA", "x", 6, 0, 0, 0, 0},
  };
  for (const Primer& p : primeri) {
    Okolje ok;
    ok.a.poved.VrstaRezaStavka[7] = static_cast<uint8_t>(p.k1);
    ok.a.poved.VrstaRezaStavka[0] = static_cast<uint8_t>(p.k0);
    T_STANJE_ANALIZE k = {};
    k.StanjeAvtomata = static_cast<uint8_t>(p.stanje);
    const std::string opis = std::string(p.vrsta) + " " + p.crke + " K1=" + std::to_string(p.k1) +
                             " K0=" + std::to_string(p.k0) + " state " + std::to_string(p.stanje);
    ASSERT_EQ(ok.Shrani(Oznaka(p.vrsta, p.crke), 0, &k), p.pricakovano) << opis;
    if (p.pricakovano == 0) {
      EXPECT_EQ(ok.a.rezultati[0].Ocena, p.kazen - 1000) << opis;
    }
  }
}

TEST(ShraniRezultat, AResultBelowTheFloorIsNotKept) {
  Okolje ok;
  const std::string niz = Oznaka("=STA", "d");
  EXPECT_EQ(ok.Shrani(niz, -2000000000 + 999), 3);
  EXPECT_EQ(ok.a.steviloRezultatov, 0);
  EXPECT_EQ(ok.a.shranjenihOcen, 0);
  EXPECT_EQ(ok.Shrani(niz, -2000000000 + 1000), 0);  // exactly at the floor
  EXPECT_EQ(ok.a.steviloRezultatov, 1);
  // A saturated score stays at the bottom instead of wrapping to the top.
  EXPECT_EQ(ok.Shrani(niz, INT64_MIN + 1), 3);
}

TEST(ShraniRezultat, AtMostTenResultsOfAGroupAreKept) {
  Okolje ok;
  const std::string a = Oznaka("=STA", "d");
  for (int32_t i = 0; i < 10; ++i) ASSERT_EQ(ok.Shrani(a, 100 * (i + 1)), 0);
  // Another span and another label class are other groups.
  EXPECT_EQ(ok.Shrani(a, 1, nullptr, 0, 6), 0);
  EXPECT_EQ(ok.Shrani(Oznaka("=STA", "r", "(-PRZ:[1])"), 1), 0);
  ASSERT_EQ(ok.a.steviloRezultatov, 12);

  // Weaker than every kept one: dropped, the list unchanged, still 0.
  EXPECT_EQ(ok.Shrani(a, 50), 0);
  EXPECT_EQ(ok.a.steviloRezultatov, 12);
  EXPECT_EQ(ok.a.rezultati[0].Ocena, 100 - 1000);
  EXPECT_EQ(ok.a.shranjenihOcen, 13);

  // Stronger than the weakest: takes its place.
  EXPECT_EQ(ok.Shrani(a, 5000), 0);
  EXPECT_EQ(ok.a.steviloRezultatov, 12);
  EXPECT_EQ(ok.a.rezultati[0].Ocena, 5000 - 1000);

  // Equal to an entry after the weakest: that entry moves to the weakest's
  // place and the new one takes its own. Scores now 4000, 200, ... 1000.
  const std::string b = Oznaka("=STA", "d", "(-SAM:[2])");
  EXPECT_EQ(ok.Shrani(b, 700), 0);
  EXPECT_EQ(ok.a.rezultati[1].Ocena, 700 - 1000);  // the old 700 entry over the weakest (200)
  EXPECT_STREQ(ok.a.rezultati[1].Analiza, a.c_str());
  EXPECT_EQ(ok.a.rezultati[6].Ocena, 700 - 1000);  // and the new one in its place
  EXPECT_STREQ(ok.a.rezultati[6].Analiza, b.c_str());
}

TEST(ShraniRezultat, AMultiWordReadingMustNotBeSplit) {
  struct Primer {
    const char* oznaka;
    int32_t opis0, opis1;
    const char* skupina;
    int32_t pricakovano;
  } primeri[] = {
      {"Somei", 5, 0, "(-SAM:[1,2])", 2},   // the node's first word with another word
      {"Somei", 5, 0, "(-SAM:[1])", 0},
      {"Somei", 0, 0, "(-SAM:[1,2])", 0},   // no description: not tested
      {"Somei", 5, 6, "(-SAM:[1,2])", 0},   // more than one description
      {"Gvp", 5, 0, "(-SAM:[1,2])", 0},     // excluded tag classes
      {"Rsl", 5, 0, "(-SAM:[1,2])", 0},
      {"Vdnz", 5, 0, "(-SAM:[1,2])", 0},
  };
  for (const Primer& p : primeri) {
    Okolje ok;
    ok.besedilo = "Ana je rekla";
    ok.vhod = testna::Zgradi(ok.z, ok.besedilo, {{{B("Ana"), B("je", {{7, p.oznaka, 2, {p.opis0, p.opis1}}}),
                                                   B("rekla")}}});
    ok.a.vhod = ok.vhod.get();
    ok.a.besedilo = ok.besedilo.c_str();
    ok.a.vozlisca[0] = T_VOZLISCE_ANALIZE{};
    ok.a.vozlisca[0].Enota = 1;
    ok.a.vozlisca[0].SteviloElementov = 1;
    ok.a.vozlisca[0].SteviloBesed = 2;
    for (int32_t& r : ok.a.vozlisca[0].Branja) r = -1;
    ok.a.vozlisca[0].Branja[0] = 0;
    ok.a.steviloVozlisc = 1;
    T_REZULTAT_ANALIZE& e = ok.Pripravi(0, 3);
    e.Polozaji[1] = 4;
    e.Vozlisca[4] = 0;
    EXPECT_EQ(ok.o->ShraniRezultat(Oznaka("=STA", "d", p.skupina).c_str(), 0, nullptr, 1), p.pricakovano)
        << p.oznaka << " " << p.skupina;
  }
}

TEST(ShraniRezultat, ACommaAfterAComplementClauseWeighsIn) {
  Okolje ok;
  T_REZULTAT_ANALIZE& e = ok.Pripravi(0, 3);  // the word after the clause is ","
  e.Kandidat.Pricakovanje = 12;
  EXPECT_EQ(ok.o->ShraniRezultat(Oznaka("=STA", "d").c_str(), 0, nullptr, 1), 0);
  EXPECT_EQ(ok.a.rezultati[0].Ocena, 500000000 - 1000);
  T_REZULTAT_ANALIZE& f = ok.Pripravi(0, 4);  // the word after is "da"
  f.Kandidat.Pricakovanje = 12;
  EXPECT_EQ(ok.o->ShraniRezultat(Oznaka("=STA", "d").c_str(), 0, nullptr, 1), 0);
  EXPECT_EQ(ok.a.rezultati[1].Ocena, -1000);
}

TEST(ShraniRezultat, AspectLettersAndLabelClasses) {
  struct Primer {
    std::string niz;
    std::string analiza;  // the stored analysis ("" the same)
    uint8_t razred[4];
  } primeri[] = {
      {Oznaka("=STA", "dn--ab", "(-PDOn:(-PZV:(-PRE:{x;1f}[1])))"),
       Oznaka("=STA", "dn--ab", "(-PDOv:(-PZV:(-PRE:{x;1f}[1])))"), {'d', 'n', 'a', 'b'}},
      {Oznaka("=STA", "d", "(-PDOn:(-PZV:(-PRE:{x;2a}[1])))"), "", {'d', '-', '-', '-'}},  // class 'x'
      {Oznaka("=STA", "d", "(-PDOn:(-PZV:(-PRE:{x;0}[1])))"), "", {'d', '-', '-', '-'}},   // id 0
      {Oznaka("=STA", "d", "(-PDOn:(-PZV:(-PRE:{x;1f,2a}[1])),(-PDOn:(-PZV:(-PRE:{x;3b}[2])))"),
       Oznaka("=STA", "d", "(-PDOv:(-PZV:(-PRE:{x;1f,2a}[1])),(-PDOg:(-PZV:(-PRE:{x;3b}[2])))"),
       {'d', '-', '-', '-'}},
      {Oznaka("=STC", "dn--ab"), "", {'c', 0, 0, 0}},
      {Oznaka("=STA", "r", "(-PRZ-z:[1])"), "", {'r', '-', '-' | 128, '-'}},  // six places after "(-PRZ"
      {Oznaka("=STA", "r", "(-PRZ-s:[1])"), "", {'r', '-', '-', '-' | 128}},
      {Oznaka("=STA", "r", "(-PRZz-:[1])"), "", {'r', '-', '-', '-'}},
      {Oznaka("=STA", "g", "(-VPRs:[1])"), "", {'v', '-', '-', '-'}},
      {Oznaka("=STA", "g"), "", {'g', '-', '-', '-'}},
  };
  for (const Primer& p : primeri) {
    Okolje ok;
    ok.z.DodajOpis(0x1f, 0, 'v');
    ok.z.DodajOpis(0x2a, 0, 'x');
    ok.z.DodajOpis(0x3b, 0, 'g');
    ASSERT_EQ(ok.Shrani(p.niz, 0), 0) << p.niz;
    const T_REZULTAT_ANALIZE& e = ok.a.rezultati[0];
    EXPECT_STREQ(e.Analiza, (p.analiza.empty() ? p.niz : p.analiza).c_str());
    EXPECT_EQ(memcmp(e.RazredOznake, p.razred, 4), 0) << p.niz;
  }
}

TEST(ShraniRezultat, CopyingAResultCopiesEveryField) {
  Okolje ok;
  ASSERT_EQ(ok.Shrani(Oznaka("=STA", "d", "(-SAM:[1])"), 42), 0);
  T_REZULTAT_ANALIZE& izvor = ok.a.rezultati[0];
  izvor.Vozlisca[299] = 17;
  izvor.Kandidat.Opis1[11] = 'q';
  T_REZULTAT_ANALIZE& cilj = ok.a.rezultati[5];
  memset(&cilj, 0x5a, sizeof cilj);
  KopirajRezultatAnalize(&izvor, &cilj);
  EXPECT_EQ(memcmp(&izvor, &cilj, sizeof cilj), 0);
  KopirajRezultatAnalize(&izvor, &izvor);  // onto itself: unchanged
  EXPECT_EQ(memcmp(&izvor, &cilj, sizeof cilj), 0);
}

TEST(Ocenjevalnik, TheSlovenianAnalyserCreatesTheRealEvaluatorAndABareOneANeutralOne) {
  testna::Zbirka z;
  PrAnaliza1 gola(&z);
  std::unique_ptr<PrOcenjevalnik> nevtralni(gola.UstvariOcenjevalnik());
  ASSERT_NE(nevtralni, nullptr);
  EXPECT_EQ(dynamic_cast<PrAnalizaOcenjevalnik*>(nevtralni.get()), nullptr);
  char niz[] = "(-SAM:[1,2,3])";
  EXPECT_EQ(nevtralni->OceniNiz(niz, nullptr, nullptr, nullptr, 0), 0);
  char cilj[meje::NIZ_REZULTATA];
  EXPECT_EQ(nevtralni->RazsiriSklice(cilj, niz), 0);
  EXPECT_STREQ(cilj, niz);
  PrAnalizaSL sl(&z);
  std::unique_ptr<PrOcenjevalnik> pravi(sl.UstvariOcenjevalnik());
  EXPECT_NE(dynamic_cast<PrAnalizaOcenjevalnik*>(pravi.get()), nullptr);
}

}  // namespace
