// The analysis of one text: what reaches the output per analysis type, the
// limit, output sentences cut at sentence-internal full stops, the context's
// ageing and the direct-speech links.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

using testna::B;
using testna::L;

// Gives clauses the analyses a test names (as the parse would) and, at the
// first clause of a sentence, the sentence-level string of the parse.
class SPodanimiAnalizami : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  int32_t RazdvoumiStavek() override {
    if (!povedi.empty() && izhod->besediloOdstavka[izhodniStavek] == 0)
      izhod->besediloOdstavka[izhodniStavek] = izhod->DodajNiz(povedi.c_str());
    return 0;
  }
  int32_t OznaciSestavljeneOblike(int32_t c) override {
    if (static_cast<size_t>(vhodniStavek) < analize.size()) stavki[c].Analiza = izhod->DodajNiz(analize[vhodniStavek].c_str());
    return 0;
  }
  std::vector<std::string> analize;  // per input sentence
  std::string povedi;
};

struct Besedilo {
  testna::Zbirka z;
  std::string t;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrPodatkiBesedila izhod;
  Besedilo(std::string besedilo, const std::vector<testna::Poved>& povedi) : t(std::move(besedilo)) {
    vhod = testna::Zgradi(z, t, povedi);
  }
};

TEST(AnalizaBesedila, AnEmptyTextGivesAnEmptyOutputAndQuartersTheContext) {
  Besedilo b("", {});
  ASSERT_TRUE(b.vhod);
  PrAnaliza1 a(&b.z);
  const int32_t kljuc = 1;
  ASSERT_EQ(a.kontekst1.DodajOpis(&kljuc, "(-PDOp:[1])"), 0);
  a.kontekst1.UveljaviUtezi();
  ASSERT_EQ(a.kontekst1.utezi[0], 100);
  EXPECT_EQ(a.Analiziraj(b.t.c_str(), b.vhod.get(), &b.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(b.izhod.steviloOdstavkov, 0);
  EXPECT_EQ(b.izhod.steviloStavkov, 0);
  EXPECT_EQ(a.kontekst1.utezi[0], 25);
}

TEST(AnalizaBesedila, TheLimitNeverCutsAQuotation) {
  const std::string t = "Ena. Dve. Tri. Stiri.";
  const std::vector<testna::Poved> povedi = {
      {{B("Ena", {{1, "Somei"}}), L(".")}, ODSTAVEK_V_NAREKOVAJU | ODSTAVEK_ODPRE_NAREKOVAJ},
      {{B("Dve", {{1, "Somei"}}), L(".")}, ODSTAVEK_V_NAREKOVAJU | ODSTAVEK_ZAPRE_NAREKOVAJ},
      {{B("Tri", {{1, "Somei"}}), L(".")}, 0},
      {{B("Stiri", {{1, "Somei"}}), L(".")}, 0},
  };
  Besedilo b(t, povedi);
  ASSERT_TRUE(b.vhod);
  PrAnaliza1 a(&b.z);
  // Limit 0 would stop before the first sentence, but it is quoted, and so is
  // the second; the third follows a quoted one: the analysis stops before the
  // fourth.
  EXPECT_EQ(a.Analiziraj(t.c_str(), b.vhod.get(), &b.izhod, 0, 0), 0);
  EXPECT_EQ(b.izhod.steviloOdstavkov, 3);
  // Unquoted sentences stop at the limit at once.
  Besedilo c(t, {{{B("Ena", {{1, "Somei"}}), L(".")}}, {{B("Dve", {{1, "Somei"}}), L(".")}}});
  ASSERT_TRUE(c.vhod);
  EXPECT_EQ(a.Analiziraj(t.c_str(), c.vhod.get(), &c.izhod, 0, 0), 0);
  EXPECT_EQ(c.izhod.steviloOdstavkov, 0);
}

TEST(AnalizaBesedila, TypeOneWritesTheTaggersReadingsWithoutAnAnalysis) {
  const std::string t = "Pes laja.";
  Besedilo b(t, {{{B("Pes", {{1, "Somei"}, {2, "Sozei---------------z"}}), B("laja", {{3, "Gppste"}}), L(".")}}});
  ASSERT_TRUE(b.vhod);
  SPodanimiAnalizami a(&b.z);
  a.analize = {"(-STA:)"};
  ASSERT_EQ(a.Analiziraj(t.c_str(), b.vhod.get(), &b.izhod, UINT32_MAX, ANALIZA_BREZ_CISCENJA), 0);
  ASSERT_EQ(b.izhod.steviloOdstavkov, 1);
  ASSERT_GE(b.izhod.steviloStavkov, 1);
  EXPECT_EQ(b.izhod.analizaStavka[0], 0);  // no compound forms, no analysis
  // Readings the pruning would drop (letter 18 'z') are still there.
  EXPECT_EQ(b.izhod.steviloOznakBesede[0], 2);
  EXPECT_EQ(b.izhod.steviloOznakBesede[1], 1);
  for (int32_t r = 0; r < b.izhod.steviloOznak; ++r)
    EXPECT_EQ(b.izhod.oznake[r].idOznake & (BRANJE_ODSTRANJENO | BRANJE_OHRANJENO), 0u);
}

TEST(AnalizaBesedila, FullStopsInsideASentenceStartOutputSentencesWithTheirPieces) {
  // One input sentence with two full stops that the segmenter left inside
  // it: three output sentences, each with its piece of the parse's string.
  const std::string t = "Ena. Dve. Tri.";
  testna::Zeton pika1{".", {}, BESEDA_PIKA}, pika2{".", {}, BESEDA_PIKA};
  Besedilo b(t, {{{B("Ena", {{1, "Somei"}}), pika1, B("Dve", {{1, "Somei"}}), pika2, B("Tri", {{1, "Somei"}}),
                   L(".")}}});
  ASSERT_TRUE(b.vhod);
  SPodanimiAnalizami a(&b.z);
  a.povedi = "(1)/(2)/(3)";
  ASSERT_EQ(a.Analiziraj(t.c_str(), b.vhod.get(), &b.izhod, UINT32_MAX, 0), 0);
  ASSERT_EQ(b.izhod.steviloOdstavkov, 3);
  const char* kosi[3] = {"(1)", "(2)", "(3)"};
  for (int32_t o = 0; o < 3; ++o) {
    EXPECT_STREQ(b.izhod.VrniNiz(b.izhod.besediloOdstavka[o]), kosi[o]) << o;
    EXPECT_EQ(b.izhod.steviloStavkovOdstavka[o], 1) << o;
    EXPECT_EQ(b.izhod.prviStavekOdstavka[o], o) << o;
  }
}

TEST(AnalizaBesedila, DirectSpeechLinksPronounsToTheSpeaker) {
  // »Jaz pridem.« Rekel je Janez. The verb of saying names its speaker in
  // role 1; the quoted first-person pronoun gets a copy of that role's group
  // as its referent, with the words left to the other sentence.
  const std::string t = "Jaz pridem. Rekel je Janez.";
  Besedilo b(t, {{{B("Jaz", {{1, "Zop-ei"}}), B("pridem", {{2, "Gppsp"}}), L(".")},
                  ODSTAVEK_V_NAREKOVAJU | ODSTAVEK_ODPRE_NAREKOVAJ | ODSTAVEK_ZAPRE_NAREKOVAJ},
                 {{B("Rekel", {{31, "Gpdr"}}), B("je", {{4, "Gvpst"}}), B("Janez", {{5, "Sime"}}), L(".")}}});
  ASSERT_TRUE(b.vhod);
  testna::Zbirka::Geslo reci;
  reci.imaVezave = true;
  reci.vezave.steviloMest = 1;
  reci.vezave.vloge[0] = 1;
  reci.vezave.zastaviceMest[0] = 0x1000000;
  b.z.gesla[0x1f] = reci;
  SPodanimiAnalizami a(&b.z);
  const std::string govorec = "(-SFR:(-DSF:(-JED:(-SAZeem:[5]))))";
  a.analize = {"(-STAg:(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[0]))))),(0PVD:{2;}[1]))",
               "(-STAg:(-GOV:(-ZBR:())),(0PVD:{1f;}[3]),(1OSB:" + govorec + "))"};
  ASSERT_EQ(a.Analiziraj(t.c_str(), b.vhod.get(), &b.izhod, UINT32_MAX, 0), 0);
  ASSERT_EQ(b.izhod.steviloOdstavkov, 2);
  EXPECT_STREQ(b.izhod.VrniNiz(b.izhod.analizaStavka[b.izhod.prviStavekOdstavka[0]]),
               "(-STAg:(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[0]),(-ORI:(-SFR:(-DSF:(-JED:(-SAZeem:[/]))))))))),"
               "(0PVD:{2;}[1]))");
  // The speaking sentence is not changed.
  EXPECT_EQ(std::string(b.izhod.VrniNiz(b.izhod.analizaStavka[b.izhod.prviStavekOdstavka[1]])),
            a.analize[1]);
}

TEST(AnalizaBesedila, DirectSpeechNeedsTheQuotationToCloseBeforeTheSpeaker) {
  const std::string t = "Jaz pridem. Rekel je Janez.";
  Besedilo b(t, {{{B("Jaz", {{1, "Zop-ei"}}), B("pridem", {{2, "Gppsp"}}), L(".")}, ODSTAVEK_V_NAREKOVAJU},
                 {{B("Rekel", {{31, "Gpdr"}}), B("je", {{4, "Gvpst"}}), B("Janez", {{5, "Sime"}}), L(".")}}});
  ASSERT_TRUE(b.vhod);
  testna::Zbirka::Geslo reci;
  reci.imaVezave = true;
  reci.vezave.steviloMest = 1;
  reci.vezave.vloge[0] = 1;
  reci.vezave.zastaviceMest[0] = 0x1000000;
  b.z.gesla[0x1f] = reci;
  SPodanimiAnalizami a(&b.z);
  a.analize = {"(-STAg:(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[0]))))))",
               "(-STAg:(-GOV:(-ZBR:())),(0PVD:{1f;}[3]),(1OSB:(-SFR:(-DSF:(-JED:(-SAZeem:[5]))))))"};
  ASSERT_EQ(a.Analiziraj(t.c_str(), b.vhod.get(), &b.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(std::string(b.izhod.VrniNiz(b.izhod.analizaStavka[0])), a.analize[0]);
}

TEST(AnalizaBesedila, DirectSpeechReadsARoleNodeOnlyAsFarAsItGoes) {
  // The number of the role's head is read at a fixed place of its group; a
  // group that ends before it links nothing (and reads nothing past it).
  const std::string t = "Jaz pridem. Rekel je Janez.";
  Besedilo b(t, {{{B("Jaz", {{1, "Zop-ei"}}), B("pridem", {{2, "Gppsp"}}), L(".")},
                  ODSTAVEK_V_NAREKOVAJU | ODSTAVEK_ODPRE_NAREKOVAJ | ODSTAVEK_ZAPRE_NAREKOVAJ},
                 {{B("Rekel", {{31, "Gpdr"}}), B("je", {{4, "Gvpst"}}), B("Janez", {{5, "Sime"}}), L(".")}}});
  ASSERT_TRUE(b.vhod);
  testna::Zbirka::Geslo reci;
  reci.imaVezave = true;
  reci.vezave.steviloMest = 1;
  reci.vezave.vloge[0] = 1;
  reci.vezave.zastaviceMest[0] = 0x1000000;
  b.z.gesla[0x1f] = reci;
  SPodanimiAnalizami a(&b.z);
  a.analize = {"(-STAg:(-OSB:(-SFR:(-DSF:(-JED:(-OSZnemp:[0]))))))", "(-STAg:(-GOV:(-ZBR:())),(0PVD:{1f;}[3]),(1OSB:(-SFR:"};
  ASSERT_EQ(a.Analiziraj(t.c_str(), b.vhod.get(), &b.izhod, UINT32_MAX, 0), 0);
  EXPECT_EQ(std::string(b.izhod.VrniNiz(b.izhod.analizaStavka[0])), a.analize[0]);
}

}  // namespace
