/*
 * Runs the sender of crash reports against a local TLS server. The fixture stores two reports in a
 * temporary folder and points the sender at the server; each test then calls Izvedi directly and
 * looks at the requests received and the files left. The last test takes the whole route: the
 * parent writes the server settings to the registry, a child process installs the handler and
 * crashes, and the parent reads the upload.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "base/core/okolje.h"
#include "base/core/register.h"
#include "base/io/izjeme_nit.h"
#include "base/io/tests/preskusni_ca.h"
#include "base/io/tests/preskusni_streznik.h"
#include "platform/handles.h"
#include "platform/registry.h"
#include "platform/sync.h"
#include "platform/wait.h"
#include "base/io/tests/razpakiraj.h"
#include "tests/support/zacasna_mapa.h"

namespace {

std::string Odgovor(int status, const std::string& telo) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
         std::to_string(telo.size()) + "\r\n\r\n" + telo;
}

// Answers the same for any address, so the stored reports do not depend on the modules really
// loaded.
bool LazniModul(uint64_t, T_MODULIZJEME* m) {
  m->dolzina = 1;
  m->ime[0] = u'm';
  m->baza = 0;
  return true;
}

class ShranjenaPorocila : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the reports are saved, because they go to the crash folder below it.
    setenv("STATE_DIRECTORY", mapa.Koren().c_str(), 1);
    // The senders' lock is machine-wide: keep other test processes' out.
    setenv("TAVRIN_RUNTIME_DIR", mapa.Koren().c_str(), 1);
    RRokovalnikIzjem r;
    r.poisciModul = LazniModul;
    r.polnoDovoljeno = true;
    r.kontekst.Rip = 0x10;
    // Two saves give the pairs 0.vpo, 0.vpr and 1.vpo, 1.vpr.
    ASSERT_EQ(r.ShraniPorocilo(false), 0);
    ASSERT_EQ(r.ShraniPorocilo(false), 0);
    nit.rokovalnik.streznik.Dodeli(u"localhost");
    nit.rokovalnik.vrata = streznik.Vrata();
    nit.rokovalnik.polnoDovoljeno = true;
    // The server's certificate comes from the test CA, so the sender needs that CA file to accept
    // it.
    nit.rokovalnik.oddajnik.datotekaCA.Dodeli(PreskusniCA::Vrni().Ca().c_str());
  }
  // Runs before the members are destroyed, so the variables are gone before the folder they name.
  void TearDown() override {
    unsetenv("STATE_DIRECTORY");
    unsetenv("TAVRIN_RUNTIME_DIR");
  }

  ZacasnaMapa mapa;
  PreskusniStreznik streznik{PreskusniCA::Vrni().Potrdilo(), PreskusniCA::Vrni().Kljuc()};
  RIzjemeGlobalnaNit nit;
};

TEST_F(ShranjenaPorocila, AreSentAtTheNextStartAndDeletedOnceTaken) {
  // The answers are used in order. 449 to the first .vpo asks for its .vpr, 200 accepts that, and
  // the last 200 accepts the second .vpo, whose .vpr is then deleted unsent.
  streznik.Odgovori(Odgovor(449, "poslji vse"));
  streznik.Odgovori(Odgovor(200, "hvala"));
  streznik.Odgovori(Odgovor(200, "hvala"));
  EXPECT_EQ(nit.Izvedi(0), 0u);
  const auto telesa = streznik.Telesa();
  ASSERT_EQ(telesa.size(), 3u);
  EXPECT_EQ(RazpakirajCelo(telesa[0]).substr(0, 4), "VPO1");
  EXPECT_EQ(RazpakirajCelo(telesa[1]).substr(0, 4), "VPR1");  // asked for with 449
  EXPECT_EQ(RazpakirajCelo(telesa[2]).substr(0, 4), "VPO1");
  EXPECT_TRUE(std::filesystem::is_empty(mapa.Pot("crash")));  // the second .vpr went unsent
  EXPECT_NE(streznik.Zahteve()[0].find("User-Agent: Vopler/10.0\r\n"), std::string::npos);
}

TEST_F(ShranjenaPorocila, AnErrorAnswerKeepsThemForLater) {
  // One answer is enough: after the 500 the second report is not tried, and all four files stay.
  // Izvedi returns 0 here too, so only requests and files show the outcome.
  streznik.Odgovori(Odgovor(500, "napaka"));
  EXPECT_EQ(nit.Izvedi(0), 0u);
  EXPECT_EQ(streznik.Telesa().size(), 1u);  // the run ends at the first failure
  for (const char* ime : {"0.vpo", "0.vpr", "1.vpo", "1.vpr"}) EXPECT_TRUE(mapa.Obstaja(std::string("crash/") + ime)) << ime;
}

TEST_F(ShranjenaPorocila, NothingIsSentWithoutAServerSetting) {
  nit.rokovalnik.streznik.Dodeli(u"");
  EXPECT_EQ(nit.Izvedi(0), 0u);
  EXPECT_TRUE(streznik.Zahteve().empty());
  EXPECT_TRUE(mapa.Obstaja("crash/0.vpo"));
}

TEST_F(ShranjenaPorocila, ALinkInTheFolderIsNeverSent) {
  // With both real .vpo files gone the link is the only candidate, so any request would have to
  // come from it.
  std::filesystem::remove(mapa.Pot("crash/0.vpo"));
  std::filesystem::remove(mapa.Pot("crash/1.vpo"));
  mapa.Zapisi("skrivnost", "secret");
  std::filesystem::create_symlink(mapa.Pot("skrivnost"), mapa.Pot("crash/5.vpo"));
  EXPECT_EQ(nit.Izvedi(0), 0u);
  EXPECT_TRUE(streznik.Zahteve().empty());
}

TEST_F(ShranjenaPorocila, ASecondSenderLeavesThemToTheFirst) {
  // Another sender holds the lock: this one gives up after its wait.
  const plat::HANDLE zaklep = plat::CreateMutexW(nullptr, plat::FALSE, u"SevoPosiljanjeIzjem");
  ASSERT_NE(zaklep, nullptr);
  ASSERT_EQ(plat::WaitForSingleObject(zaklep, 0), plat::WAIT_OBJECT_0);
  // Starts at 1 so that the 0 checked below must come from the thread.
  uint32_t izhod = 1;
  // A mutex can be taken again by the thread that owns it, so the sender must run on another
  // thread to find it held.
  std::thread drugi([&] { izhod = nit.Izvedi(0); });
  drugi.join();
  EXPECT_EQ(izhod, 0u);
  EXPECT_TRUE(streznik.Zahteve().empty());
  EXPECT_TRUE(mapa.Obstaja("crash/0.vpo"));
  plat::ReleaseMutex(zaklep);
  plat::CloseHandle(zaklep);
}

// The page is mapped without access, so the write is sure to fault; volatile keeps the compiler
// from dropping it.
void Segv() {
  void* stran = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(stran) = 1;
}

// A crash in a child process goes straight to the server of the parent.
TEST(PosiljanjeSesutja, TheChildsCrashIsUploadedAndNotStored) {
  // In this style the child starts the test program again and runs this test from the top, so the
  // code before EXPECT_EXIT runs in both processes.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::unique_ptr<ZacasnaMapa> mapa;
  std::unique_ptr<PreskusniStreznik> streznik;
  const bool otrok = getenv("TAVRIN_PRESKUS_STARS") != nullptr;
  if (!otrok) {
    mapa = std::make_unique<ZacasnaMapa>();
    streznik = std::make_unique<PreskusniStreznik>(PreskusniCA::Vrni().Potrdilo(), PreskusniCA::Vrni().Kljuc());
    streznik->Odgovori(Odgovor(200, "hvala"));
    // Set before the child starts, so that it inherits the mark and skips this setup. The folder
    // variables lead it to the parent's settings.
    setenv("TAVRIN_PRESKUS_STARS", "1", 1);
    setenv("STATE_DIRECTORY", mapa->Koren().c_str(), 1);
    setenv("TAVRIN_REGISTRY_DIR", mapa->Koren().c_str(), 1);
    RRegister kljuc;
    ASSERT_EQ(kljuc.Ustvari(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel\\Tarvek\\PorocilaIzjem", plat::KEY_ALL_ACCESS), 0);
    kljuc.ZapisiNiz(u"Streznik", u"localhost", false);
    kljuc.ZapisiDWORD(u"Vrata", streznik->Vrata());
    const std::string ca = PreskusniCA::Vrni().Ca();
    kljuc.ZapisiNiz(u"DatotekaCA", std::u16string(ca.begin(), ca.end()).c_str(), false);
    kljuc.Zapri();
  }
  // The child must still die of SIGSEGV after its report is sent; a normal exit would fail here.
  EXPECT_EXIT(
      {
        NamestiPorocilaIzjem();
        VzpostaviOkolje(nullptr, nullptr);
        NastaviBesediloOperacije(u"odstavek", 8);
        Segv();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // Cleared before the assertions, since a failing ASSERT leaves the function at once.
  unsetenv("TAVRIN_PRESKUS_STARS");
  unsetenv("STATE_DIRECTORY");
  unsetenv("TAVRIN_REGISTRY_DIR");
  const auto telesa = streznik->Telesa();
  ASSERT_EQ(telesa.size(), 1u);
  const std::string porocilo = RazpakirajCelo(telesa[0]);
  EXPECT_EQ(porocilo.substr(0, 4), "VPO1");
  const std::u16string besedilo = u"odstavek";
  // Eight UTF-16 units are 16 bytes, and the text is searched for as raw bytes in the unpacked
  // report.
  EXPECT_NE(porocilo.find(std::string(reinterpret_cast<const char*>(besedilo.data()), 16)), std::string::npos);
  EXPECT_FALSE(mapa->Obstaja("crash/0.vpo"));
}

}  // namespace
