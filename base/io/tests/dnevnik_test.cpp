// The event log through its capture sink, the source registration in the
// registry store, and the line log on a stream.
#include "base/io/dnevnik.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "base/core/register.h"
#include "base/io/register_dnevnik.h"
#include "base/io/register_servisov.h"
#include "base/io/tests/preskusni_tok.h"
#include "platform/event_log.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// Collects the event log entries reported during its lifetime by installing itself as the sink.
// The sink keeps the object's address, so the object must stay where it is. The destructor clears
// the sink and does not put an earlier one back, so two captures should not overlap.
class Zajem {
 public:
  Zajem() { plat::SetEventLogSink(&Zajem::Sprejmi, this); }
  ~Zajem() { plat::SetEventLogSink(nullptr, nullptr); }
  std::vector<plat::EventLogEntry> vnosi;

 private:
  // Static because the sink is a plain function with a context pointer; the pointer passed on
  // registering comes back here as z.
  static void Sprejmi(void* z, const plat::EventLogEntry& e) { static_cast<Zajem*>(z)->vnosi.push_back(e); }
};

// Gives each test an open source and a capture of what it reports. If opening fails, the ASSERT in
// SetUp keeps the test body from running.
class Dnevnik : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(dnevnik_.Odpri(nullptr), 0); }
  // The result is ignored because a test may already have closed the source, and a second close
  // only answers KODA_NICNEDELA.
  void TearDown() override { dnevnik_.Zapri(); }
  // Turns a variable argument list into the va_list that the log takes. No event id is given on
  // this way, which is why the entries carry id 0 and the prefix "[0]".
  T_KODA Zapisi(int32_t nivo, const char16_t* oblika, ...) {
    va_list a;
    va_start(a, oblika);
    const T_KODA k = dnevnik_.Zapisi(nivo, oblika, nullptr, a);
    va_end(a);
    return k;
  }

  // Declared before the log, so it is destroyed after it and the sink outlives the source.
  Zajem zajem_;
  RDnevnikNT dnevnik_{0, u"Tavrin", nullptr, 1024};
};

TEST_F(Dnevnik, LevelsMapToEventTypesAndPriorities) {
  struct Primer {
    int32_t nivo;
    plat::WORD vrsta;
    int prioriteta;
  };
  // Each row is level, event type, priority. Levels below 3 count as 3, so 0 and -7 give type 1
  // and priority 3; levels above 6 count as 6, so 9 gives type 0 and priority 5.
  const Primer primeri[] = {{3, 1, 3}, {4, 2, 4}, {5, 4, 6}, {6, 0, 5}, {9, 0, 5}, {0, 1, 3}, {-7, 1, 3}};
  for (const Primer& p : primeri) {
    ASSERT_EQ(Zapisi(p.nivo, u"nivo %i", p.nivo), 0);
    const plat::EventLogEntry& e = zajem_.vnosi.back();
    EXPECT_EQ(e.type, p.vrsta) << p.nivo;
    EXPECT_EQ(e.priority, p.prioriteta) << p.nivo;
    EXPECT_EQ(e.eventId, 0u);
    EXPECT_EQ(e.source, "Tavrin");
    EXPECT_EQ(e.text, "[0] nivo " + std::to_string(p.nivo));
  }
}

TEST_F(Dnevnik, MessagesAreExpandedFromTheProgramsMessageTable) {
  // The strings after the id fill the placeholders of the message in order, and a null pointer
  // ends them. The cast gives that null the same type as the strings before it.
  EXPECT_EQ(ZapisiVDnevnik(&dnevnik_, 5, 3, u"Strežnik", u"[::1]:225, 127.0.0.1:225",
                           static_cast<const char16_t*>(nullptr)),
            0);
  EXPECT_EQ(ZapisiVDnevnik(&dnevnik_, 3, 0xC0000001, u"Strežnik", u"0x82600020",
                           static_cast<const char16_t*>(nullptr)),
            0);
  // No insertion strings at all; an id without a message; a line break.
  EXPECT_EQ(ZapisiVDnevnik(&dnevnik_, 5, 0, static_cast<const char16_t*>(nullptr)), 0);
  // Without a message for the id the strings themselves are joined by a space. The carriage return
  // and the line feed become one space each, hence the two between b and c.
  EXPECT_EQ(ZapisiVDnevnik(&dnevnik_, 5, 77, u"a", u"b\r\nc", static_cast<const char16_t*>(nullptr)), 0);
  ASSERT_EQ(zajem_.vnosi.size(), 4u);
  EXPECT_EQ(zajem_.vnosi[0].text,
            "[3] Servis Strežnik je pripravljen za sprejem odjemalcev na vmesnikih [::1]:225, 127.0.0.1:225.");
  EXPECT_EQ(zajem_.vnosi[1].text, "[1] Pri zagonu servisa Strežnik je prišlo do neznane napake (koda 0x82600020).");
  // The entry keeps the whole id, while the prefix in the text shows only its low part, 1.
  EXPECT_EQ(zajem_.vnosi[1].eventId, 0xC0000001u);
  // With no string to put in, the placeholder stays in the text as it is.
  EXPECT_EQ(zajem_.vnosi[2].text, "[0] %1");
  EXPECT_EQ(zajem_.vnosi[3].text, "[77] a b  c");
}

TEST_F(Dnevnik, ClosedSourceRefusesReports) {
  EXPECT_EQ(dnevnik_.Zapri(), 0);
  EXPECT_EQ(dnevnik_.Zapri(), KODA_NICNEDELA);
  EXPECT_EQ(Zapisi(5, u"x"), KODA_NEVELJAVNAROCICA);
  EXPECT_TRUE(zajem_.vnosi.empty());
}

// Points the registry store and the unit folder at a temporary folder, so that registering a
// source does not touch the machine's own settings. The variables are removed afterwards, or later
// tests would inherit paths into a folder that belongs to this one.
class ViriDnevnika : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TAVRIN_REGISTRY_DIR", mapa_.Pot("machine").c_str(), 1);
    mkdir(mapa_.Pot("units").c_str(), 0755);
    setenv("TAVRIN_UNIT_DIR", mapa_.Pot("units").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TAVRIN_UNIT_DIR");
    unsetenv("TAVRIN_REGISTRY_DIR");
  }
  // Value names of the source's key; empty when it does not exist.
  static std::vector<std::u16string> Vrednosti(const char16_t* vir) {
    std::vector<std::u16string> imena;
    plat::HKEY k;
    std::u16string pot = std::u16string(u"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\") + vir;
    // A missing key and a key without values both give an empty list, so an empty result alone
    // does not tell which it was.
    if (plat::RegOpenKeyExW(plat::HKEY_LOCAL_MACHINE, pot.c_str(), 0, plat::KEY_READ, &k) != 0) return imena;
    for (plat::DWORD i = 0;; ++i) {
      char16_t ime[64];
      // The call overwrites the length with that of the name it found, so it has to be set back to
      // the buffer size in each round.
      plat::DWORD dolzina = 64;
      if (plat::RegEnumValueW(k, i, ime, &dolzina, nullptr, nullptr, nullptr, nullptr) != 0) break;
      imena.emplace_back(ime, dolzina);
    }
    plat::RegCloseKey(k);
    return imena;
  }
  ZacasnaMapa mapa_;
};

TEST_F(ViriDnevnika, RegistrationWithAMessageFileOnlyWritesTwoValues) {
  EXPECT_EQ(RDnevnikNT::RegistrirajVir(u"Application", u"Vir", 7, u"/opt/x", nullptr, nullptr, 0), 0);
  EXPECT_EQ(Vrednosti(u"Vir"), (std::vector<std::u16string>{u"EventMessageFile", u"TypesSupported"}));
  EXPECT_EQ(RDnevnikNT::OdregistrirajVir(u"Application", u"Vir"), 0);
  EXPECT_TRUE(Vrednosti(u"Vir").empty());
}

class RPrazenServis : public RServisImpl {
 public:
  const char16_t* VrniIme() override { return u"Tavrin"; }
};

TEST_F(ViriDnevnika, RegisterWithLogRegistersItsSourceAndOpensItAroundTheServices) {
  RPrazenServis servis;
  // Declared after the service it is given, so it is destroyed first and does not outlive it.
  RRegisterServisovDnevnikP<RRegisterServisov> reg;
  reg.DodajServis(&servis);
  ASSERT_EQ(reg.Zazeni(nullptr, nullptr, u"reg", 1), 0);
  EXPECT_EQ(Vrednosti(u"Tavrin"), (std::vector<std::u16string>{u"EventMessageFile", u"TypesSupported"}));
  RRegister k;
  ASSERT_EQ(k.Odpri(plat::HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\Tavrin",
                    plat::KEY_READ),
            0);
  RNizU datoteka;
  uint32_t vrste = 0;
  EXPECT_EQ(k.PreberiNiz(u"EventMessageFile", datoteka), 0);
  EXPECT_EQ(k.PreberiDWORD(u"TypesSupported", &vrste), 0);
  k.Zapri();
  EXPECT_EQ(std::u16string(datoteka.Besedilo()), std::u16string(reg.potModula.Besedilo()));
  // 7 is 1 + 2 + 4, the event types that levels 3, 4 and 5 are reported with.
  EXPECT_EQ(vrste, 7u);
  EXPECT_FALSE(reg.dnevnik.ImaRocaj());  // installing never opens the source

  EXPECT_EQ(reg.Vzpostavi(), 0);
  EXPECT_TRUE(reg.dnevnik.ImaRocaj());
  {
    // The inner block ends the capture before the register closes the source.
    Zajem zajem;
    EXPECT_EQ(ZapisiVDnevnik(&reg.dnevnik, 5, 2, u"Tavrin", static_cast<const char16_t*>(nullptr)), 0);
    ASSERT_EQ(zajem.vnosi.size(), 1u);
    EXPECT_EQ(zajem.vnosi[0].text, "[2] Servis Tavrin uspešno zaključen.");
  }
  EXPECT_EQ(reg.Zakljuci(), 0);
  EXPECT_FALSE(reg.dnevnik.ImaRocaj());

  ASSERT_EQ(reg.Zazeni(nullptr, nullptr, u"unreg", 1), 0);
  EXPECT_TRUE(Vrednosti(u"Tavrin").empty());
}

TEST(DnevnikDat, WritesOneUtf16LinePerMessage) {
  RDnevnikDat dnevnik(0, u"Vir", nullptr, 0);
  // Holds the log by reference, so a stream put into dnevnik.tok later is used by the next call.
  auto zapisi = [&](const char16_t* oblika, ...) {
    va_list a;
    va_start(a, oblika);
    const T_KODA k = dnevnik.Zapisi(5, oblika, nullptr, a);
    va_end(a);
    return k;
  };
  EXPECT_EQ(zapisi(u"brez toka"), KODA_NAPACENPARAMETER);
  RPreskusniTok tok;
  dnevnik.tok = &tok;
  ASSERT_EQ(zapisi(u"sporočilo %i", 42), 0);
  EXPECT_EQ(tok.izplaknjen, 1);
  ASSERT_EQ(tok.zapisano.size() % 2, 0u);
  std::u16string vrstica(tok.zapisano.size() / 2, u'\0');
  // Copied rather than cast, because the bytes of a std::string need not be aligned for 16-bit
  // characters.
  memcpy(vrstica.data(), tok.zapisano.data(), tok.zapisano.size());
  // "YYYY-MM-DD\tHH:MM:SS\t5\tVir: sporočilo 42\n", no byte-order mark.
  ASSERT_EQ(vrstica.size(), 40u);
  // Date, tab and time take 10 + 1 + 8 = 19 characters and the rest 21, which makes 40. The digits
  // change with the clock, so only separators are checked up to there.
  EXPECT_EQ(vrstica[4], u'-');
  EXPECT_EQ(vrstica[10], u'\t');
  EXPECT_EQ(vrstica[13], u':');
  EXPECT_EQ(vrstica.substr(19), u"\t5\tVir: sporočilo 42\n");

  // A line the stream takes only in part: the stream's own status, and a
  // failure even when the stream reports none.
  tok.pisanjeNapakaPri = tok.zapisano.size();
  // The limit equals what is already stored, so the stream refuses the new line from its first
  // byte.
  EXPECT_EQ(zapisi(u"x"), KODA_NAPAKAPISANJA);
  RPreskusniTok delni;
  delni.sprejmeNaKlic = 3;
  dnevnik.tok = &delni;
  EXPECT_EQ(zapisi(u"x"), KODA_NAPAKAPISANJA);
  EXPECT_EQ(delni.izplaknjen, 0);
}

}  // namespace

namespace {

// While the copy to standard error is on (the console, or no system log),
// every report is also one line there; off, nothing is written.
TEST_F(Dnevnik, ReportsAlsoGoToStandardErrorWhenAsked) {
  testing::internal::CaptureStderr();
  plat::SetEventLogEcho(true);
  EXPECT_EQ(Zapisi(3, u"prva\nvrstica \u010d"), 0);
  // The switch is not tied to the fixture; left on, it would make later tests print to standard
  // error too.
  plat::SetEventLogEcho(false);
  EXPECT_EQ(Zapisi(3, u"tiho"), 0);
  // The line feed inside the text becomes a space so that a report stays one line, and the last
  // letter is written as two UTF-8 bytes.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tavrin: [0] prva vrstica \xc4\x8d\n");
  EXPECT_EQ(zajem_.vnosi.size(), 2u) << "the system log still gets both";
}

}  // namespace
