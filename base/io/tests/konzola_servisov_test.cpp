// The simulation console ("fg") of a small service program, driven through
// its standard input as a person would type.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/konzolni_proces.h"

namespace {

const std::string kPoziv = "Vnesite ukaz ali poskusite 'help'.\n";

TEST(KonzolaServisov, SessionTextsAndCommandMatching) {
  KonzolniProces p({TAVRIN_SERVIS_PROBA, "fg"}, {"PROBA_SERVISI=Alfa,Beta"});
  ASSERT_TRUE(p.Zagnan());
  ASSERT_TRUE(p.CakajNaIzhod(kPoziv));
  const std::string zacetek =
      "Korvel Sevo v10.0 Konzola za simulacijo servisov\n"
      "Zaganjam Alfa...\nZaganjam Beta...\n" + kPoziv;
  EXPECT_EQ(p.Izhod().substr(0, zacetek.size()), zacetek);
  // Both services run before "list" can see them. They start at once and
  // report running in either order, each once.
  ASSERT_TRUE(p.CakajNaNapake(": 4\n"));
  ASSERT_TRUE(p.CakajNaNapake(": 4\n"));
  ASSERT_NE(p.Napake().find("Alfa: 4\n"), std::string::npos);
  ASSERT_NE(p.Napake().find("Beta: 4\n"), std::string::npos);

  p.Vpisi("LiSt");
  ASSERT_TRUE(p.CakajNaIzhod("> "));
  ASSERT_TRUE(p.CakajNaIzhod(
      "Servis       Stanje\n------       ------\n"
      "Alfa         Zagnan      \nBeta         Zagnan      \n> "));
  p.Vpisi("help");
  ASSERT_TRUE(p.CakajNaIzhod(
      "Ukaz                      Opis\n----                      ----\n"
      "exit                      Ustavi vse servise in konča\n"
      "help                      Izpiše ta navodila\n"
      "list                      Izpiše vse servise v modulu in njihovo stanje\n"
      "stop <servis>             Pošlje servisu ukaz za zaustavitev\n"
      "pause <servis>            Pošlje servisu ukaz za prekinitev\n"
      "continue <servis>         Pošlje servisu ukaz za nadaljevanje\n"
      "shutdown <servis>         Pošlje servisu ukaz za zaustavitev\n"
      "                          (simulira zaustavitev sistema)\n> "));
  // A word with a blank after it, a command without its name, an unknown
  // word: the same answer.
  for (const char* vrstica : {"list ", "stop", "frobnicate", "exit now"}) {
    p.Vpisi(vrstica);
    ASSERT_TRUE(p.CakajNaIzhod("Neznan ukaz. Poskusite 'help'.\n> ")) << vrstica;
  }
  p.Vpisi("stop ");
  ASSERT_TRUE(p.CakajNaIzhod("> "));
  ASSERT_TRUE(p.CakajNaNapake("Neznan servis .\n"));
  p.Vpisi("pause gama");
  ASSERT_TRUE(p.CakajNaIzhod("> "));
  ASSERT_TRUE(p.CakajNaNapake("Neznan servis gama.\n"));

  // Names are found without regard to case; lines may end in CR LF. The
  // console's answer and the service's own line come in either order, so
  // each request waits for the next prompt (the answer is written before it)
  // and then for the service's state.
  struct Zahteva {
    const char* vrstica;
    const char* odgovor;
    const char* stanje;
  };
  const Zahteva zahteve[] = {
      {"pause alfa\r", "Ukaz pause uspešno poslan servisu Alfa.\n", "Alfa: 7\n"},
      {"CONTINUE ALFA", "Ukaz continue uspešno poslan servisu Alfa.\n", "Alfa: 4\n"},
      {"shutdown beta", "Ukaz shutdown uspešno poslan servisu Beta.\n", "Beta: 1\n"},
  };
  for (const Zahteva& z : zahteve) {
    p.Vpisi(z.vrstica);
    ASSERT_TRUE(p.CakajNaIzhod("> "));
    EXPECT_NE(p.Napake().find(z.odgovor), std::string::npos) << z.vrstica;
    ASSERT_TRUE(p.CakajNaNapake(z.stanje)) << z.vrstica;
  }
  p.Vpisi("list");
  ASSERT_TRUE(p.CakajNaIzhod("Alfa         Zagnan      \nBeta         Ustavljen   \n> "));

  // End of input ends the console like "exit": only the running service is
  // asked to stop, both are waited for.
  EXPECT_EQ(p.CakajKonec(), 0);
  EXPECT_NE(p.Izhod().find("Ustavljam Alfa...\n"), std::string::npos);
  EXPECT_EQ(p.Izhod().find("Ustavljam Beta"), std::string::npos);
  EXPECT_NE(p.Napake().find("Alfa: 1\n"), std::string::npos);
}

TEST(KonzolaServisov, LongLineIsReadInPiecesOfTheBuffer) {
  KonzolniProces p({TAVRIN_SERVIS_PROBA, "fg"});
  ASSERT_TRUE(p.CakajNaIzhod(kPoziv));
  // 255 units per piece: 600 letters are three unknown commands; a piece
  // that happens to be a command word is one.
  p.Vpisi(std::string(600, 'x'));
  p.Vpisi(std::string(255, 'y') + "list");
  p.Vpisi("exit");
  EXPECT_EQ(p.CakajKonec(), 0);
  std::string izhod = p.Izhod();
  size_t neznanih = 0;
  for (size_t i = 0; (i = izhod.find("Neznan ukaz", i)) != std::string::npos; ++i) ++neznanih;
  EXPECT_EQ(neznanih, 4u);
  EXPECT_NE(izhod.find("Servis       Stanje\n"), std::string::npos);
  EXPECT_NE(izhod.find("Ustavljam Proba...\n"), std::string::npos);
}

TEST(KonzolaServisov, FailedStartHookSkipsServicesAndExitsWithOne) {
  KonzolniProces p({TAVRIN_SERVIS_PROBA, "FG"}, {"PROBA_BREZ_ZAGONA=1"});
  EXPECT_EQ(p.CakajKonec(), 1);
  EXPECT_EQ(p.Izhod(), "Korvel Sevo v10.0 Konzola za simulacijo servisov\n");
}

TEST(KonzolaServisov, RequestToAServiceThatHasEndedFailsAndSetsTheExitCode) {
  KonzolniProces p({TAVRIN_SERVIS_PROBA, "fg"}, {"PROBA_NAPAKA=Proba"});
  ASSERT_TRUE(p.CakajNaIzhod(kPoziv));
  ASSERT_TRUE(p.CakajNaNapake("Proba: 1\n"));
  // The service's thread is ending; once it has, no message reaches it.
  ASSERT_TRUE(p.CakajNaIzhod("> "));
  bool neuspeh = false;
  for (int i = 0; i < 1000 && !neuspeh; ++i) {
    p.Vpisi("stop Proba");
    ASSERT_TRUE(p.CakajNaIzhod("> "));
    neuspeh = p.Napake().find("je prišlo do napake") != std::string::npos;
  }
  ASSERT_TRUE(neuspeh);
  EXPECT_NE(p.Napake().find("Pri pošiljanju ukaza stop servisu Proba je prišlo do napake (koda 0x80000059).\n"),
            std::string::npos);
  p.Vpisi("list");
  ASSERT_TRUE(p.CakajNaIzhod("Proba        Ustavljen   \n"));
  EXPECT_EQ(p.CakajKonec(), 1);
  EXPECT_EQ(p.Izhod().find("Ustavljam"), std::string::npos);
}

}  // namespace
