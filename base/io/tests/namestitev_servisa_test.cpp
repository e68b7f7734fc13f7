// Installing and removing services: the records in the registry store, the
// exported systemd units and the command-line dispatch of the register.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/core/register.h"
#include "base/io/oskrbnik_servisov.h"
#include "base/io/register_servisov.h"
#include "base/io/servis_std.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// The fixture's readers open this one key, so a service under another name, such as "ne sme"
// further down, goes unseen by Niz and Namescen.
constexpr char16_t kZapis[] = u"SYSTEM\\CurrentControlSet\\Services\\Tavrin";

// The name, the texts and the failure action are handed out as bare pointers, some of them into
// this object, so the service must live as long as the register that uses it.
class RNamescenServis : public RServisStdP<RServisImpl> {
 public:
  explicit RNamescenServis(const char16_t* ime = u"Tavrin") : ime_(ime) {}
  const char16_t* VrniIme() override { return ime_; }
  // The base fills in its defaults first and the values here replace them. With privzeto set
  // nothing is replaced, so the record shows the defaults alone.
  void VrniNastavitveNamestitve(T_NASTAVITVESERVISA* n) override {
    RServisImpl::VrniNastavitveNamestitve(n);
    if (!privzeto) {
      n->prikaznoIme = prikaznoIme;
      n->opis = u"Omogoča preverjanje.";
      n->racun = u"NT AUTHORITY\\NetworkService";
      n->geslo = u"";
      // The period is in milliseconds: 3600000 / 1000 gives 3600 seconds, one hour.
      n->obdobjePonastavitve = 3600000;
      // The count has to match the array behind ukrepi, here the single member ukrep_.
      n->steviloUkrepov = 1;
      n->ukrepi = &ukrep_;
    }
  }
  const char16_t* prikaznoIme = u"Pravopisni strežnik";
  bool privzeto = false;

 private:
  const char16_t* ime_;
  // The delay of 10000 comes out in the unit as RestartSec=10000ms.
  T_UKREPSERVISA ukrep_{1, 10000};
};

// The registry store and the unit folder are passed through environment variables, which belong to
// the whole process, so two of these tests must not run side by side in one process.
class NamestitevServisa : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TAVRIN_REGISTRY_DIR", mapa_.Pot("machine").c_str(), 1);
    // The unit folder has to exist before an install; the last test points the variable at a
    // missing one to make the install fail.
    mkdir(mapa_.Pot("units").c_str(), 0755);
    setenv("TAVRIN_UNIT_DIR", mapa_.Pot("units").c_str(), 1);
    char pot[4096];
    // readlink writes no end mark, so the length comes from its result. On failure (-1) program_
    // stays empty.
    const ssize_t n = readlink("/proc/self/exe", pot, sizeof pot);
    program_.assign(pot, n > 0 ? static_cast<size_t>(n) : 0);
  }
  void TearDown() override {
    unsetenv("TAVRIN_UNIT_DIR");
    unsetenv("TAVRIN_REGISTRY_DIR");
  }

  // Gives the exit code of the process, 0 or 1 in these tests, and not a KODA_ value.
  int Ukaz(RRegisterServisov& reg, const char16_t* vrstica) {
    return reg.Zazeni(nullptr, nullptr, vrstica, 1);
  }
  // Reads the store and not the service object, so it shows what the install wrote. No error is
  // passed on: the comparison with the expected text has to reveal a key that cannot be opened.
  static RNizU Niz(const char16_t* ime) {
    RRegister k;
    RNizU vrednost;
    if (k.Odpri(plat::HKEY_LOCAL_MACHINE, kZapis, plat::KEY_READ) == 0) k.PreberiNiz(ime, vrednost);
    k.Zapri();
    return vrednost;
  }
  // An existing key is not enough: without a readable Type value the service counts as not
  // installed.
  static bool Namescen() {
    RRegister k;
    uint32_t vrsta = 0;
    const bool je = k.Odpri(plat::HKEY_LOCAL_MACHINE, kZapis, plat::KEY_READ) == 0 &&
                    k.PreberiDWORD(u"Type", &vrsta) == 0;
    k.Zapri();
    return je;
  }
  static std::u16string U(const RNizU& n) { return std::u16string(n.Besedilo(), n.Dolzina()); }
  std::string Enota() const { return mapa_.Preberi("units/tavrin.service"); }
  // The whole unit is compared, so the order of its lines matters too. The caller passes opis as
  // it stands in the unit, with "%" already doubled; "%S" is systemd's own specifier for the state
  // folder and stays single.
  std::string PricakovanaEnota(const std::string& opis) const {
    return "# Exported from the service record "
           "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tavrin\n"
           "# by \"reg\"; \"unreg\" removes it. Change the record, not this file.\n"
           "[Unit]\nDescription=" + opis + "\nAfter=network.target\n\n"
           "[Service]\nType=notify\nExecStart=\"" + program_ + "\"\n"
           "Restart=on-failure\nRestartSec=10000ms\nDynamicUser=yes\n"
           "AmbientCapabilities=CAP_NET_BIND_SERVICE\n"
           "StateDirectory=tavrin-service\nEnvironment=TMPDIR=%S/tavrin-service\n\n"
           "[Install]\nWantedBy=multi-user.target\n";
  }

  ZacasnaMapa mapa_;
  std::string program_;
};

TEST_F(NamestitevServisa, InstallWritesRecordAndUnitThenReinstallReconfigures) {
  RNamescenServis servis;
  RRegisterServisov reg;
  reg.DodajServis(&servis);
  ASSERT_EQ(Ukaz(reg, u"reg"), 0);
  ASSERT_TRUE(Namescen());
  const std::u16string program(program_.begin(), program_.end());
  // The quotes keep a path with spaces together as one program name.
  EXPECT_EQ(U(Niz(u"ImagePath")), u"\"" + program + u"\"");
  EXPECT_EQ(U(Niz(u"DisplayName")), u"Pravopisni strežnik");
  EXPECT_EQ(U(Niz(u"Description")), u"Omogoča preverjanje.");
  EXPECT_EQ(U(Niz(u"ObjectName")), u"NT AUTHORITY\\NetworkService");
  EXPECT_EQ(Enota(), PricakovanaEnota("Pravopisni strežnik"));

  // The record exists: "reg" again changes it in place.
  servis.prikaznoIme = u"Drugo ime 100%";
  EXPECT_EQ(Ukaz(reg, u"reg"), 0);
  EXPECT_EQ(U(Niz(u"DisplayName")), u"Drugo ime 100%");
  // systemd takes "%" as the start of a specifier, so the export doubles it: "100%" in the record
  // becomes "100%%" in the unit.
  EXPECT_EQ(Enota(), PricakovanaEnota("Drugo ime 100%%"));

  ROskrbnikServisov oskrbnik;
  ASSERT_EQ(oskrbnik.Odpri(nullptr, nullptr, plat::GENERIC_READ), 0);
  RNizU ime;
  // Lookups ignore case in both directions, from the key name to the display name and back.
  EXPECT_EQ(oskrbnik.VrniPrikaznoIme(u"TAVRIN", ime), 0);
  EXPECT_EQ(U(ime), u"Drugo ime 100%");
  EXPECT_EQ(oskrbnik.VrniImeKljuca(u"drugo IME 100%", ime), 0);
  EXPECT_EQ(U(ime), u"Tavrin");
  EXPECT_EQ(oskrbnik.VrniPrikaznoIme(u"Nobeden", ime), KODA_NISTORITVE);
  EXPECT_EQ(oskrbnik.Zapri(), 0);
  // A second close finds no open handle and reports that with a code of its own.
  EXPECT_EQ(oskrbnik.Zapri(), KODA_NICNEDELA);

  EXPECT_EQ(Ukaz(reg, u"UnReg"), 0);
  EXPECT_FALSE(Namescen());
  EXPECT_FALSE(mapa_.Obstaja("units/tavrin.service"));
  // Nothing left to remove: the one service failed, so the command fails.
  EXPECT_EQ(Ukaz(reg, u"unreg"), 1);
}

TEST_F(NamestitevServisa, CommandWordIsMatchedWholeWithoutRegardToCase) {
  struct Primer {
    const char16_t* vrstica;
    int izhod;
    bool namesti;
  };
  // Anything but the three words goes to the dispatcher, which fails
  // without a service manager.
  const Primer primeri[] = {{u"reg", 0, true},    {u"REG", 0, true},     {u"rEg", 0, true},
                            {u"reg ", 1, false},  {u"/reg", 1, false},   {u"", 1, false},
                            {u"register", 1, false}};
  // systemd sets these variables for the services it runs. Emptying them keeps a test run under
  // systemd from looking like a service start.
  setenv("NOTIFY_SOCKET", "", 1);
  setenv("INVOCATION_ID", "", 1);
  for (const Primer& p : primeri) {
    RNamescenServis servis;
    RRegisterServisov reg;
    reg.DodajServis(&servis);
    // The message gives the first character as a number, 114 for "r", 47 for "/" and 0 for the
    // empty line.
    EXPECT_EQ(Ukaz(reg, p.vrstica), p.izhod) << static_cast<int>(p.vrstica[0]);
    EXPECT_EQ(Namescen(), p.namesti);
    // Without this the record would stay, and the rows that expect no install would still find
    // one.
    if (Namescen()) Ukaz(reg, u"unreg");
  }
}

TEST_F(NamestitevServisa, DefaultsAndPartialFailure) {
  // One of two services cannot be installed (its name cannot name a unit):
  // the register reports 11 and the process still exits with 0.
  RNamescenServis dober;
  dober.privzeto = true;
  RNamescenServis slab(u"ne sme");
  RRegisterServisov reg;
  // The service that fails is added first, which shows that the register goes on to the next one
  // after a failure.
  reg.DodajServis(&slab);
  reg.DodajServis(&dober);
  EXPECT_EQ(Ukaz(reg, u"reg"), 0);
  // The exit code hides the partial failure, so the register is called directly to see its own
  // code.
  EXPECT_EQ(reg.Registriraj(), KODA_DELNANAPAKA);

  RRegister k;
  ASSERT_EQ(k.Odpri(plat::HKEY_LOCAL_MACHINE, kZapis, plat::KEY_READ), 0);
  uint32_t vrednost = 0;
  EXPECT_EQ(k.PreberiDWORD(u"Start", &vrednost), 0);
  // Among the Windows service constants 2 is automatic start, and the 16 below is a process of its
  // own.
  EXPECT_EQ(vrednost, 2u);
  EXPECT_EQ(k.PreberiDWORD(u"Type", &vrednost), 0);
  EXPECT_EQ(vrednost, 16u);
  EXPECT_EQ(U(Niz(u"ObjectName")), u"LocalSystem");
  // No failure actions: the reset period of all ones is sent in seconds,
  // cut to 32 bits; with no actions nothing of it is stored.
  uint8_t bajti[64];
  uint32_t vrsta = 0;
  uint64_t dobljeno = 0;
  EXPECT_NE(k.PreberiVrednost(u"FailureActions", bajti, sizeof bajti, &vrsta, &dobljeno), 0);
  k.Zapri();
  const std::string enota = Enota();
  EXPECT_NE(enota.find("Description=Tavrin\n"), std::string::npos);
  EXPECT_NE(enota.find("Restart=no\n"), std::string::npos);
  EXPECT_EQ(enota.find("DynamicUser"), std::string::npos);
  // "User=" is also the end of "DynamicUser=", so this search would catch either setting.
  EXPECT_EQ(enota.find("User="), std::string::npos);
}

TEST_F(NamestitevServisa, FailureActionsKeepTheResetPeriodInSeconds) {
  RNamescenServis servis;
  RRegisterServisov reg;
  reg.DodajServis(&servis);
  ASSERT_EQ(Ukaz(reg, u"reg"), 0);
  RSistemskiServis s;
  ROskrbnikServisov o;
  ASSERT_EQ(o.Odpri(nullptr, nullptr, plat::GENERIC_WRITE), 0);
  ASSERT_EQ(s.Odpri(o.rocaj, u"Tavrin", plat::SERVICE_ALL_ACCESS), 0);
  const T_UKREPSERVISA ukrep{1, 5000};
  // UINT64_MAX ms / 1000 = 18446744073709551 s, and its low 32 bits are 1271310319, the value
  // expected in bajti[0].
  EXPECT_EQ(s.NastaviUkrepeObNapaki(UINT64_MAX, nullptr, nullptr, 1, &ukrep), 0);
  RRegister k;
  ASSERT_EQ(k.Odpri(plat::HKEY_LOCAL_MACHINE, kZapis, plat::KEY_READ), 0);
  // Seven words make 28 bytes: five words of fixed part and two for the one action, its kind in
  // bajti[5] and its delay in bajti[6].
  uint32_t bajti[7] = {};
  uint32_t vrsta = 0;
  uint64_t dobljeno = 0;
  EXPECT_EQ(k.PreberiVrednost(u"FailureActions", bajti, sizeof bajti, &vrsta, &dobljeno), 0);
  EXPECT_EQ(dobljeno, 28u);
  EXPECT_EQ(bajti[0], 1271310319u);
  EXPECT_EQ(bajti[3], 1u);
  EXPECT_EQ(bajti[5], 1u);
  EXPECT_EQ(bajti[6], 5000u);
  k.Zapri();
  // Changing the record through a handle writes the unit again as well; "reg" is not needed for
  // that.
  EXPECT_NE(Enota().find("RestartSec=5000ms\n"), std::string::npos);

  // A handle without the right to start may not set a restart action.
  RSistemskiServis omejen;
  ASSERT_EQ(omejen.Odpri(o.rocaj, u"Tavrin", plat::SERVICE_CHANGE_CONFIG), 0);
  EXPECT_EQ(omejen.NastaviUkrepeObNapaki(0, nullptr, nullptr, 1, &ukrep), KODA_DOSTOPZAVRNJEN);
  // Deleting takes a right of its own, which SERVICE_CHANGE_CONFIG does not contain.
  EXPECT_EQ(omejen.Izbrisi(), KODA_DOSTOPZAVRNJEN);
  omejen.Zapri();
  s.Zapri();
  o.Zapri();
}

TEST_F(NamestitevServisa, ServiceThatRunsNowhereIsStoppedAndTakesNoControls) {
  RNamescenServis servis;
  RRegisterServisov reg;
  reg.DodajServis(&servis);
  ASSERT_EQ(Ukaz(reg, u"reg"), 0);
  ROskrbnikServisov o;
  RSistemskiServis s;
  ASSERT_EQ(o.Odpri(nullptr, nullptr, plat::GENERIC_READ), 0);
  // The execute right covers starting and stopping, so the failures below come from the absent
  // process and not from a refused access.
  ASSERT_EQ(s.Odpri(o.rocaj, u"tavrin", plat::GENERIC_READ | plat::GENERIC_EXECUTE), 0);
  plat::SERVICE_STATUS_PROCESS stanje{};
  EXPECT_EQ(s.VrniStanje(&stanje), 0);
  EXPECT_EQ(stanje.dwCurrentState, plat::SERVICE_STOPPED);
  plat::SERVICE_STATUS kratko{};
  EXPECT_EQ(s.PosljiUkaz(plat::SERVICE_CONTROL_STOP, &kratko), KODA_NAPAKAUKAZASTORITVI);
  EXPECT_EQ(s.PosljiUkaz(plat::SERVICE_CONTROL_SHUTDOWN, &kratko), KODA_NAPAKAUKAZASTORITVI);
  EXPECT_EQ(s.Zazeni(0, nullptr), KODA_NAPAKAZAGONASTORITVE);
  // A handle opened for reading may not change the service.
  EXPECT_EQ(s.NastaviOpis(u"x"), KODA_DOSTOPZAVRNJEN);
  s.Zapri();
  EXPECT_EQ(s.Odpri(o.rocaj, u"Nobeden", plat::GENERIC_READ), KODA_NISTORITVE);
  // "Nobeden" is a proper name without a record, while "../etc" is refused for its form; the two
  // cases have different codes.
  EXPECT_EQ(s.Odpri(o.rocaj, u"../etc", plat::GENERIC_READ), KODA_NEVELJAVNOIME);
  o.Zapri();
}

TEST_F(NamestitevServisa, InstallThatCannotWriteItsUnitFailsAndLeavesNoRecord) {
  setenv("TAVRIN_UNIT_DIR", mapa_.Pot("missing").c_str(), 1);
  RNamescenServis servis;
  RRegisterServisov reg;
  reg.DodajServis(&servis);
  EXPECT_EQ(Ukaz(reg, u"reg"), 1);
  // A failed export takes the record with it, so the store never lists this service without its
  // unit.
  EXPECT_FALSE(Namescen());
}

}  // namespace
