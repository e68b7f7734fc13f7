/*
 * Drives the engine's threads from outside: one that sets the engine up in the background from a
 * path in the registry, and the stage threads that take requests as thread messages. For the stage
 * threads the test thread acts as owner: it posts a request with a pointer to its data, waits on
 * its own queue for the answer, and then reads the result from the same data. A stage has to be
 * opened by a request before it can do work, and a thread is ended by a request too.
 */
#include "engine/interface/ltx_niti.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/register.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/tests/lazne_stopnje.h"
#include "platform/message_queue.h"
#include "platform/registry.h"
#include "platform/tests/registry_test_fixture.h"
#include "platform/threads.h"
#include "tests/support/najmanjsa_zbirka.h"

namespace {

class NalagalnaNit : public RegistryFixture {
 protected:
  // Stores the path where the loading thread looks for it, so it has to run before the thread is
  // started. The bytes are widened one by one, which keeps only ASCII paths intact.
  void NastaviZbirko(const std::string& pot) {
    RRegister reg;
    ASSERT_EQ(reg.Ustvari(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj", plat::KEY_ALL_ACCESS), 0);
    const std::u16string siroka(pot.begin(), pot.end());
    ASSERT_EQ(reg.ZapisiNiz(u"PotZbirke", siroka.c_str(), false), 0);
    reg.Zapri();
  }
};

TEST_F(NalagalnaNit, SetsTheEngineUpAndCopiesThePairs) {
  const std::u16string mapa = NajmanjsaZbirka::Mapa();
  NastaviZbirko(std::string(mapa.begin(), mapa.end()));
  RLTXGlobalnaNit nit;
  ASSERT_EQ(nit.Zazeni(nullptr), 0);
  EXPECT_EQ(std::u16string(nit.nastavitve.potZbirke).back(), u'/');
  ASSERT_EQ(nit.Cakaj(), 0);
  // Starts at a value the thread does not return, so the 0 below must have been written by the
  // call.
  uint32_t izhod = 99;
  EXPECT_EQ(nit.VrniIzhodnoKodo(&izhod), 0);
  EXPECT_EQ(izhod, 0u);
  EXPECT_EQ(nit.rezultat, 0);
  ASSERT_EQ(nit.pari.stevilo, 1u);
  EXPECT_TRUE(JeParSLSL(nit.pari[0].identifikator));
  EXPECT_TRUE(LTXJeVzpostavljen());
  nit.Zapri();
  EXPECT_FALSE(LTXJeVzpostavljen());
  EXPECT_EQ(nit.pari.stevilo, 0u);
  EXPECT_EQ(nit.nastavitve.potZbirke, nullptr);
  nit.Zapri();  // a second close shuts nothing down twice
  // Closing the thread object already shut the engine down, so there is nothing left to end here.
  EXPECT_EQ(LTXZakljuci(), LTX_NIBILOVZPOSTAVLJENO);
}

TEST_F(NalagalnaNit, ALexiconThatCannotLoadIsAFailureOfTheThread) {
  NastaviZbirko(folder_.Koren() + "/ni/");
  RLTXGlobalnaNit nit;
  ASSERT_EQ(nit.Zazeni(nullptr), 0);
  ASSERT_EQ(nit.Cakaj(), 0);
  uint32_t izhod = 0;
  nit.VrniIzhodnoKodo(&izhod);
  // Starting and waiting both succeed; the failure shows only in the exit code and in the stored
  // result.
  EXPECT_EQ(izhod, 1u);
  EXPECT_EQ(nit.rezultat, LTX_ZBIRKA_NI_NALOZENA);
  EXPECT_EQ(nit.pari.stevilo, 0u);
  EXPECT_TRUE(LTXJeVzpostavljen());  // set up all the same; closing shuts it down
  nit.Zapri();
  EXPECT_FALSE(LTXJeVzpostavljen());
}

// The test thread is the owner: it posts requests and reads the answers from
// its own queue.
class StopenjskaNit : public ::testing::Test {
 protected:
  // A thread gets its message queue with its first message call. The peek comes before any stage
  // thread starts, since an answer posted to a thread without a queue would be lost.
  void SetUp() override {
    plat::MSG m;
    plat::PeekMessageW(&m, nullptr, 0, 0, plat::PM_NOREMOVE);  // make the queue
    ASSERT_EQ(LTXVzpostavi(nullptr, NajmanjsaZbirka::Mapa(), nullptr, nullptr, 0), 0);
  }
  void TearDown() override { LTXZakljuci(); }

  // Posting returns at once and hands over only the address, so the request must stay alive and
  // untouched until its answer has been read.
  static void Poslji(RNit& nit, uint32_t koda, plat::WPARAM w, void* zahteva) {
    ASSERT_TRUE(plat::PostThreadMessageW(static_cast<uint32_t>(nit.id), SPOROCILO_DOGNIT + koda, w,
                                         reinterpret_cast<plat::LPARAM>(zahteva)));
  }
  // The next answer other than progress.
  static plat::MSG Odgovor() {
    plat::MSG m;
    do {
      // GetMessageW gives 0 for a quit message and -1 for an error; neither may be taken for an
      // answer.
      EXPECT_GT(plat::GetMessageW(&m, nullptr, 0, 0), 0);
    } while (m.message == ODGOVOR_OBSEG || m.message == ODGOVOR_POLOZAJ || m.message == ODGOVOR_POROCILO);
    return m;
  }
  // Request 0 ends the loop. The thread announces its end before the wait, so an answer still
  // outstanding would show up here as a wrong message.
  static void Koncaj(RNit& nit) {
    Poslji(nit, 0, 0, nullptr);
    EXPECT_EQ(Odgovor().message, ODGOVOR_KONEC_NITI);
    nit.Cakaj();
    nit.Zapri();
  }
  static uint32_t Jaz() { return plat::GetCurrentThreadId(); }
};

TEST_F(StopenjskaNit, OpensSetsOptionsAndChecks) {
  RLTXPravopisnikNit nit;
  ASSERT_EQ(nit.Zazeni(Jaz()), 0);
  EXPECT_EQ(nit.dogodek.Cakaj(), 0);  // set once the loop runs

  T_LTXODSTAVEK odstavek;
  const std::u16string besedilo = u"pet dva";
  odstavek.besedilo = besedilo.c_str();
  odstavek.konec = besedilo.size();
  T_LTXREZULTATI rezultati;
  ASSERT_EQ(rezultati.Vzpostavi(), 0);
  T_LTXZAHTEVAODSTAVKA preveri{1, &odstavek, &rezultati};
  // A request without an open stage is still answered, with the refusal in its result, so an owner
  // waiting for it does not hang. The 7 comes back in wParam and lets the owner match answer to
  // request.
  Poslji(nit, NIT_RAZREZI, 7, &preveri);  // before any opening
  plat::MSG m = Odgovor();
  EXPECT_EQ(m.message, 27396u);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_EQ(preveri.rezultat, LTX_NIVZPOSTAVLJEN);

  T_LTXZAHTEVAODPRI samoNacin;
  samoNacin.zastavice = ZAHTEVA_NACIN;
  Poslji(nit, NIT_ODPRI, 1, &samoNacin);
  EXPECT_EQ(Odgovor().message, ODGOVOR_ODPRI);
  // Options alone open nothing: without ZAHTEVA_ODPRI there is no stage for the mode to go to.
  EXPECT_EQ(samoNacin.rezultat, LTX_NIVZPOSTAVLJEN);

  T_LTXZAHTEVAODPRI odpri;
  odpri.zastavice = ZAHTEVA_ODPRI | ZAHTEVA_PRAG | ZAHTEVA_PRAVILA | ZAHTEVA_SPROSTI_BLOK;
  std::memcpy(odpri.par, JEZIKOVNIPAR_SLSL.identifikator, 16);
  odpri.prag = 2;
  odpri.pravila[7] = 1;
  odpri.blok = PrilagodiPomnilnik(nullptr, 16);
  Poslji(nit, NIT_ODPRI, 2, &odpri);
  m = Odgovor();
  EXPECT_EQ(m.message, ODGOVOR_ODPRI);
  EXPECT_EQ(reinterpret_cast<T_LTXZAHTEVAODPRI*>(m.lParam), &odpri);
  ASSERT_EQ(odpri.rezultat, 0);
  // ZAHTEVA_SPROSTI_BLOK hands the block to the thread, which clears the pointer, so the test must
  // not free it.
  EXPECT_EQ(odpri.blok, nullptr);
  auto* stopnja = static_cast<RLTXPravopisnik*>(nit.stopnja);
  ASSERT_NE(stopnja, nullptr);
  // The threshold does not arrive as sent: a request for 2 leaves 3 in the settings.
  EXPECT_EQ(stopnja->nastavitve.prag, 3);
  EXPECT_EQ(stopnja->nastavitve.izkljucenaPravila[7], 1);

  // The same pair again: only the options change, the stage stays.
  odpri.zastavice = ZAHTEVA_ODPRI | ZAHTEVA_NACIN;
  odpri.nacin = 3;
  Poslji(nit, NIT_ODPRI, 3, &odpri);
  Odgovor();
  EXPECT_EQ(nit.stopnja, stopnja);
  EXPECT_EQ(stopnja->nastavitve.moznostOznacevalnika, 1);

  // A check through test stages; a stop request ends it as stopped.
  Zamenjaj<LazniRezalnik>(stopnja->rezalnik, stopnja->zbirka);
  // Changing the stages from this thread works only between requests, once the last answer has
  // been read and the stage thread is waiting for its next message.
  Zamenjaj<LazniPravopisnik>(stopnja->pravopisnik, stopnja->zbirka);
  Poslji(nit, NIT_PREVERI, 4, &preveri);
  EXPECT_EQ(Odgovor().message, 27399u);
  EXPECT_EQ(preveri.rezultat, 0);
  EXPECT_EQ(rezultati.steviloBesed, 2u);
  EXPECT_EQ(rezultati.steviloNapak, 1u);

  struct Vprasa : PrOznacevalnik {
    using PrOznacevalnik::PrOznacevalnik;
    int32_t VrniStanje() override { return 0; }
    T_KODA Oznaci(PrPodatkiBesedila*, const char*, const T_DoLoCeNiRaZrEz*) override {
      return zbirka->nastavitve->kazalnik->AliPrekini() ? KODA_OZNACEVALNIK_USTAVLJEN : 0;
    }
  };
  Zamenjaj<Vprasa>(stopnja->oznacevalnik, stopnja->zbirka);
  // Requested before the check is posted, so the tagger's first question already meets it. The
  // thread itself goes on and still answers.
  nit.ZahtevajUstavitev(true);
  Poslji(nit, NIT_PREVERI, 5, &preveri);
  EXPECT_EQ(Odgovor().message, 27399u);
  EXPECT_EQ(preveri.rezultat, LTX_USTAVLJENO);
  EXPECT_EQ(rezultati.steviloBesed, 0u);  // cleared before the check

  Koncaj(nit);
  EXPECT_EQ(nit.stopnja, nullptr);  // closed by the end hook
  // A wait of zero only polls: the event set when the loop began is no longer set after the end.
  EXPECT_NE(nit.dogodek.Cakaj(0), 0);
  rezultati.Sprosti();
}

TEST_F(StopenjskaNit, ATranslationThreadSupportsNothing) {
  RLTXPrevajalnikNit nit;
  ASSERT_EQ(nit.Zazeni(Jaz()), 0);
  T_LTXZAHTEVAODSTAVKA prevedi;
  Poslji(nit, NIT_PREVEDI, 0, &prevedi);
  EXPECT_EQ(Odgovor().message, 27400u);
  EXPECT_EQ(prevedi.rezultat, LTX_NIPODPRTO);
  T_LTXZAHTEVAODPRI odpri;
  odpri.zastavice = ZAHTEVA_ODPRI;
  std::memcpy(odpri.par, JEZIKOVNIPAR_SLSL.identifikator, 16);
  Poslji(nit, NIT_ODPRI, 0, &odpri);
  Odgovor();
  // Even the pair that the other stage threads accept leaves this thread without a stage.
  EXPECT_EQ(odpri.rezultat, LTX_NIVZPOSTAVLJEN);
  Koncaj(nit);
}

TEST_F(StopenjskaNit, AFailedOpeningKeepsTheOpenStage) {
  RLTXRezalnikNit nit;
  ASSERT_EQ(nit.Zazeni(Jaz()), 0);
  T_LTXZAHTEVAODPRI odpri;
  odpri.zastavice = ZAHTEVA_ODPRI;
  std::memcpy(odpri.par, JEZIKOVNIPAR_SLSL.identifikator, 16);
  Poslji(nit, NIT_ODPRI, 0, &odpri);
  Odgovor();
  ASSERT_EQ(odpri.rezultat, 0);
  RLTXZbirka* stopnja = nit.stopnja;
  // One changed bit is enough to make the pair an unsupported one.
  odpri.par[3] ^= 1;
  odpri.zastavice = ZAHTEVA_ODPRI | ZAHTEVA_KONEC_ODSTAVKA;
  odpri.nacinKonca = KONEC_NIKOLI;
  Poslji(nit, NIT_ODPRI, 0, &odpri);
  Odgovor();
  EXPECT_EQ(odpri.rezultat, LTX_NIPODPRTO);
  EXPECT_EQ(nit.stopnja, stopnja);
  // The options in the refused request still reach the stage that stayed open, so a failed opening
  // does not mean that nothing changed.
  EXPECT_EQ(static_cast<RLTXRezalnik*>(stopnja)->nacinKonca, KONEC_NIKOLI);
  Koncaj(nit);
}

}  // namespace
