/*
 * Checks crash reports at three levels. The report writer is given hand-made records, frames and a
 * fake module lookup, and Bralec reads its bytes back in the order they were written. The handler
 * then asks through a replaced dialog and stores packed reports below the folder named by
 * STATE_DIRECTORY. Last, child processes really crash, and the parent unpacks what they left. The
 * environment belongs to the whole process, so tests that set a variable unset it at the end.
 */
#include "base/io/rokovalnik_izjem.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "base/core/okolje.h"
#include "base/core/register.h"
#include "platform/registry.h"
#include "base/io/izjeme_nit.h"
#include "base/io/tests/preskusni_tok.h"
#include "base/io/tests/razpakiraj.h"
#include "tests/support/zacasna_mapa.h"

namespace {

// Reads the fields of an uncompressed report in order.
class Bralec {
 public:
  // Keeps a reference, so the string must outlive the reader; a temporary would be gone before the
  // first read.
  explicit Bralec(const std::string& s) : s_(s) {}
  template <class T>
  T Stevilo() {
    T v{};
    // Copied with memcpy because the fields are packed: after a four-byte mark and a uint16_t, the
    // next number starts at offset 6. A read past the end gives 0 but still advances, so Konec
    // turns true.
    if (i_ + sizeof v <= s_.size()) std::memcpy(&v, s_.data() + i_, sizeof v);
    i_ += sizeof v;
    return v;
  }
  std::string Bajti(size_t n) {
    std::string r = i_ <= s_.size() ? s_.substr(i_, n) : "";
    i_ += n;
    return r;
  }
  std::u16string Besedilo(size_t n) {
    std::u16string r(n, 0);
    const std::string b = Bajti(2 * n);
    std::memcpy(r.data(), b.data(), b.size());
    return r;
  }
  // Also true after reading too far; comparing Polozaj with the size tells an exact end from that.
  bool Konec() const { return i_ >= s_.size(); }
  size_t Polozaj() const { return i_; }

 private:
  const std::string& s_;
  size_t i_ = 0;
};

// Two modules at made-up bases, so that frames can be placed in them.
bool LazniModuli(uint64_t naslov, T_MODULIZJEME* modul) {
  // 0x1000 to 0x1FFF belongs to the first module and 0x2000 to 0x2FFF to the second; 0 and the
  // rest belong to none.
  if (naslov < 0x1000 || naslov >= 0x3000) return false;
  const char16_t* ime = naslov < 0x2000 ? u"prvi.so" : u"drugi";
  modul->dolzina = static_cast<uint32_t>(std::char_traits<char16_t>::length(ime));
  std::memcpy(modul->ime, ime, modul->dolzina * 2);
  modul->baza = naslov < 0x2000 ? 0x1000 : 0x2000;
  return true;
}

// Common input for the writer: a fault at 0x1234, which LazniModuli places 0x234 into the first
// module. Registers left unset stay zero, and each byte of sklad equals its index, so a slice from
// the wrong place would show.
class ZapisPorocila : public ::testing::Test {
 protected:
  void SetUp() override {
    zapis.ExceptionCode = 0xC0000005;
    zapis.ExceptionAddress = 0x1234;
    zapis.NumberParameters = 2;
    zapis.ExceptionInformation[0] = 1;
    zapis.ExceptionInformation[1] = 0xdead;
    kontekst.ContextFlags = 0x10000F;
    kontekst.Rip = 0x1234;
    kontekst.Rax = 0x1111;
    kontekst.R15 = 0xffff;
    for (size_t i = 0; i < sizeof sklad; ++i) sklad[i] = static_cast<char>(i);
  }
  plat::EXCEPTION_RECORD zapis{};
  plat::CONTEXT kontekst{};
  plat::EXCEPTION_POINTERS kazalci{&zapis, &kontekst};
  char sklad[32];
};

TEST_F(ZapisPorocila, ShortFormByteForByte) {
  const T_OKVIRIZJEME okvirji[] = {{0x1234, 0, 0, true}, {0x1300, 0, 0, true}, {0x2010, 0, 0, true}, {0, 0, 0, true}};
  RPreskusniTok tok;
  const char16_t besedilo[] = u"odstavek";
  T_PODATKIIZJEME p{&kazalci, besedilo, 8, okvirji, 4, LazniModuli};
  // The third argument asks for the full form and the fourth for the attached text.
  EXPECT_EQ(ZapisiPorociloIzjeme(&tok, p, false, true), 0);
  Bralec b(tok.zapisano);
  EXPECT_EQ(b.Bajti(4), "VPO1");
  EXPECT_EQ(b.Stevilo<uint16_t>(), 0x8664);
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0xC0000005u);
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x1234u);
  EXPECT_EQ(b.Stevilo<uint32_t>(), 2u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 1u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0xdeadu);
  EXPECT_EQ(b.Bajti(4), "DOOP");
  EXPECT_EQ(b.Stevilo<uint32_t>(), 8u);
  EXPECT_EQ(b.Besedilo(8), u"odstavek");
  // Two frames in one module share its record; the third changes module;
  // the walk ends at address 0.
  EXPECT_EQ(b.Bajti(4), "MOD1");
  EXPECT_EQ(b.Stevilo<uint32_t>(), 7u);
  EXPECT_EQ(b.Besedilo(7), u"prvi.so");
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0u);  // time stamp, no checksum in the short form
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x1000u);
  EXPECT_EQ(b.Bajti(4), "FUN1");
  // Frames are stored as offsets from the module's base: 0x1234 - 0x1000 here, then 0x1300 -
  // 0x1000 = 0x300 and 0x2010 - 0x2000 = 0x10.
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x234u);
  EXPECT_EQ(b.Bajti(4), "FUN1");
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x300u);
  EXPECT_EQ(b.Bajti(4), "MOD1");
  EXPECT_EQ(b.Stevilo<uint32_t>(), 5u);
  EXPECT_EQ(b.Besedilo(5), u"drugi");
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x2000u);
  EXPECT_EQ(b.Bajti(4), "FUN1");
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x10u);
  EXPECT_TRUE(b.Konec());
  EXPECT_EQ(b.Polozaj(), tok.zapisano.size());
}

TEST_F(ZapisPorocila, FullFormWithContextAndStackSlices) {
  const auto naslov = reinterpret_cast<uint64_t>(sklad);
  // The second and third fields are the end and the start of a frame's stack slice. The first
  // frame spans all 32 bytes; the second ends 8 bytes below its start and so has nothing to store.
  const T_OKVIRIZJEME okvirji[] = {{0x1234, naslov + 32, naslov, true}, {0x1240, naslov, naslov + 8, true}};
  RPreskusniTok tok;
  T_PODATKIIZJEME p{&kazalci, u"x", 1, okvirji, 2, LazniModuli};
  EXPECT_EQ(ZapisiPorociloIzjeme(&tok, p, true, false), 0);  // no attachment: no DOOP
  Bralec b(tok.zapisano);
  EXPECT_EQ(b.Bajti(4), "VPR1");
  EXPECT_EQ(b.Stevilo<uint16_t>(), 0x8664);
  EXPECT_EQ(b.Stevilo<uint32_t>(), 1u);  // record count
  b.Bajti(4 + 4 + 8 + 4 + 16);
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0x10000Fu);
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0u);  // MxCsr
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x1111u);  // Rax first
  b.Bajti(13 * 8);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0xffffu);  // R15 last
  b.Bajti(2 + 8 + 2);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x1234u);  // Rip in the control group
  // These 423 bytes must cover exactly the fields between Rip and the debug registers; one byte
  // off and the MOD1 mark below would not be found.
  b.Bajti(4 + 8 + 2 + 2 + 1 + 2 + 4 + 2 + 4 + 2 + 4 + 4 + 128 + 256);
  // Every group shares the bit 0x100000 with ContextFlags: the debug
  // registers are there too (as zeros).
  EXPECT_EQ(b.Bajti(48), std::string(48, '\0'));
  EXPECT_EQ(b.Bajti(4), "MOD1");
  b.Stevilo<uint32_t>();
  b.Besedilo(7);
  b.Stevilo<uint32_t>();
  EXPECT_EQ(b.Stevilo<uint32_t>(), 0u);  // checksum
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x1000u);
  EXPECT_EQ(b.Bajti(4), "FUN1");
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x234u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 32u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), naslov);
  EXPECT_EQ(b.Bajti(32), std::string(sklad, 32));
  EXPECT_EQ(b.Bajti(4), "FUN1");
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0x240u);
  EXPECT_EQ(b.Stevilo<uint64_t>(), 0u);  // stack above the frame: no slice
  EXPECT_TRUE(b.Konec());
}

TEST_F(ZapisPorocila, WithoutAWalkTheContextGivesOneFrameAndAFailedStreamStops) {
  RPreskusniTok tok;
  T_PODATKIIZJEME p{&kazalci, nullptr, 0, nullptr, 0, LazniModuli};
  EXPECT_EQ(ZapisiPorociloIzjeme(&tok, p, false, true), 0);
  // The last record is a mark of four bytes and an offset of eight, so a frame came from the
  // context alone.
  EXPECT_EQ(tok.zapisano.substr(tok.zapisano.size() - 12, 4), "FUN1");

  RPreskusniTok kratek;
  kratek.pisanjeNapakaPri = 10;
  EXPECT_EQ(ZapisiPorociloIzjeme(&kratek, p, true, true), KODA_NAPAKAPISANJA);
  EXPECT_EQ(kratek.zapisano.size(), 10u);
}

// The texts a user would be shown, and the answer given.
std::u16string gPrikazano;
int32_t LazniPogovor(const char16_t* besedilo, uint32_t slog) {
  // Collects the texts of every call, so a test has to clear it first; only style 0x14 is treated
  // as a question and answered with ODGOVOR_DA.
  gPrikazano += besedilo;
  gPrikazano += slog == 0x14 ? u"|vprasanje|" : u"|konec|";
  return slog == 0x14 ? ODGOVOR_DA : 1;
}

TEST(RRokovalnikIzjem, AsksWithAtMostAHundredCharactersOfTheText) {
  ZacasnaMapa mapa;
  setenv("STATE_DIRECTORY", mapa.Koren().c_str(), 1);
  for (size_t n : {100u, 101u}) {
    RRokovalnikIzjem r;
    r.pogovor = LazniPogovor;
    r.poisciModul = LazniModuli;
    r.besedilo.Dodeli(std::u16string(n, u'a').c_str());
    gPrikazano.clear();
    r.PripraviPorocilo();
    SCOPED_TRACE(n);
    const size_t vprasanje = gPrikazano.find(u"|vprasanje|");
    ASSERT_NE(vprasanje, std::u16string::npos);
    const std::u16string prikazano = u"\u00bb" + std::u16string(100, u'a') + (n > 100 ? u"[...]" : u"") + u"\u00ab";
    // rfind searches backwards from the question's mark, so the quoted text has to be part of the
    // question and not of a later message.
    EXPECT_NE(gPrikazano.rfind(prikazano, vprasanje), std::u16string::npos);
    EXPECT_NE(gPrikazano.find(u"napake."), std::u16string::npos);
    // Nothing could be sent (no server): stored, and the user is told so.
    EXPECT_NE(gPrikazano.find(u"uspešno shranil"), std::u16string::npos);
    EXPECT_NE(gPrikazano.find(u"opravičujemo. Program se bo zdaj zaprl.|konec|"), std::u16string::npos);
  }
  // Each round has a new handler but the same folder, so the second finds 0 taken and uses 1.
  EXPECT_TRUE(mapa.Obstaja("crash/0.vpo"));
  EXPECT_TRUE(mapa.Obstaja("crash/1.vpo"));
  EXPECT_FALSE(mapa.Obstaja("crash/0.vpr"));  // full reports are not allowed by default
  unsetenv("STATE_DIRECTORY");
}

TEST(RRokovalnikIzjem, StoresUnderTheSmallestFreeNumberInAPrivateFolder) {
  ZacasnaMapa mapa;
  setenv("STATE_DIRECTORY", mapa.Koren().c_str(), 1);
  std::filesystem::create_directory(mapa.Pot("crash"));
  std::filesystem::permissions(mapa.Pot("crash"), std::filesystem::perms::owner_all);
  // Only the .vpo files count when a number is chosen: 0 and 1 are taken, 2 is free although 2.vpr
  // exists.
  mapa.Zapisi("crash/0.vpo", "");
  mapa.Zapisi("crash/1.vpo", "");
  mapa.Zapisi("crash/2.vpr", "old");
  RRokovalnikIzjem r;
  r.poisciModul = LazniModuli;
  r.polnoDovoljeno = true;
  r.besedilo.Dodeli(u"besedilo");
  r.prilogaBrezVprasanja = false;  // a service: nobody asked, nothing attached
  EXPECT_EQ(r.ShraniPorocilo(false), 0);
  const std::string kratko = RazpakirajCelo(mapa.Preberi("crash/2.vpo"));
  EXPECT_EQ(kratko.substr(0, 4), "VPO1");
  EXPECT_EQ(kratko.find("DOOP"), std::string::npos);
  EXPECT_EQ(RazpakirajCelo(mapa.Preberi("crash/2.vpr")).substr(0, 4), "VPR1");  // the old one replaced
  EXPECT_EQ(std::filesystem::status(mapa.Pot("crash/2.vpo")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A folder that others may enter is refused.
  std::filesystem::permissions(mapa.Pot("crash"), std::filesystem::perms::all);
  EXPECT_LT(r.ShraniPorocilo(false), 0);
  unsetenv("STATE_DIRECTORY");
}

}  // namespace

namespace {

void Segv() {
  void* stran = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(stran) = 1;
}

// Recurses until the stack is full (the depth never turns negative first).
__attribute__((noinline)) int Rekurzija(int globina) {
  // Volatile, so the block stays in each frame: 512 bytes a call use up 8 MiB within 16384 calls,
  // far from overflowing globina. Adding blok[0] after the call keeps the recursion from being
  // turned into a loop.
  volatile char blok[512];
  blok[0] = static_cast<char>(globina);
  if (globina < 0) return 0;
  return Rekurzija(globina + 1) + blok[0];
}

void Prekoracitev() { Rekurzija(0); }
void Prekinitev() { abort(); }

struct PrimerSesutja {
  const char* ime;
  void (*sesuj)();
  int signal;
  uint32_t koda;
};

class SesutjeVOtroku : public ::testing::TestWithParam<PrimerSesutja> {
 protected:
  // The child runs the fixture again: it finds the parent's folder in the
  // environment and uses that one.
  void SetUp() override {
    // In this style the child starts the test program anew and runs SetUp before it reaches the
    // crash, with the parent's environment inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (const char* d = getenv("STATE_DIRECTORY")) {
      koren = d;
      return;
    }
    std::string vzorec = std::filesystem::temp_directory_path() / "tavrin-XXXXXX";
    // mkdtemp writes the final name into vzorec itself, so koren can be taken from it only
    // afterwards.
    ASSERT_NE(mkdtemp(vzorec.data()), nullptr);
    koren = vzorec;
    lastnik = true;
    setenv("STATE_DIRECTORY", koren.c_str(), 1);
    setenv("TAVRIN_REGISTRY_DIR", koren.c_str(), 1);
    RRegister kljuc;
    ASSERT_EQ(kljuc.Ustvari(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel\\Tarvek\\PorocilaIzjem", plat::KEY_ALL_ACCESS), 0);
    ASSERT_EQ(kljuc.ZapisiDWORD(u"PolnoPorocilo", 1), 0);
    kljuc.Zapri();
  }
  void TearDown() override {
    // Only the process that made the folder may remove it; the parent reads the reports after the
    // child has ended.
    if (!lastnik) return;
    unsetenv("STATE_DIRECTORY");
    unsetenv("TAVRIN_REGISTRY_DIR");
    std::error_code napaka;
    std::filesystem::remove_all(koren, napaka);
  }
  std::string Preberi(const std::string& ime) {
    std::ifstream f(koren + "/crash/" + ime, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::string koren;
  bool lastnik = false;
};

TEST_P(SesutjeVOtroku, LeavesAReportWhoseFieldsReadBack) {
  const PrimerSesutja& primer = GetParam();
  // The handler and the text must be in place before the crash. KilledBySignal also demands that
  // the child still dies by the signal itself after its report is written.
  EXPECT_EXIT(
      {
        NamestiPorocilaIzjem();
        VzpostaviOkolje(nullptr, nullptr);
        NastaviBesediloOperacije(u"preverjam odstavek", 18);
        primer.sesuj();
      },
      ::testing::KilledBySignal(primer.signal), "");

  const std::string kratko = RazpakirajCelo(Preberi("0.vpo"));
  Bralec b(kratko);
  EXPECT_EQ(b.Bajti(4), "VPO1");
  EXPECT_EQ(b.Stevilo<uint16_t>(), 0x8664);
  EXPECT_EQ(b.Stevilo<uint32_t>(), primer.koda);
  b.Stevilo<uint32_t>();
  const uint64_t naslov = b.Stevilo<uint64_t>();
  EXPECT_NE(naslov, 0u);
  // The count of parameters may differ with the kind of crash, so it is read and that many
  // eight-byte values are skipped.
  b.Bajti(b.Stevilo<uint32_t>() * 8);
  EXPECT_EQ(b.Bajti(4), "DOOP");
  EXPECT_EQ(b.Besedilo(b.Stevilo<uint32_t>()), u"preverjam odstavek");
  // The stack names the test program, which holds the crashing code.
  EXPECT_NE(kratko.find("MOD1"), std::string::npos);
  const std::u16string program = u"tavrin_io_tests";
  // Names in the report are UTF-16, so the search is for two bytes a character.
  const std::string ime(reinterpret_cast<const char*>(program.data()), program.size() * 2);
  EXPECT_NE(kratko.find(ime), std::string::npos);
  EXPECT_NE(kratko.find("FUN1"), std::string::npos);

  const std::string polno = RazpakirajCelo(Preberi("0.vpr"));
  Bralec c(polno);
  EXPECT_EQ(c.Bajti(4), "VPR1");
  c.Stevilo<uint16_t>();
  EXPECT_EQ(c.Stevilo<uint32_t>(), 1u);
  EXPECT_EQ(c.Stevilo<uint32_t>(), primer.koda);
  EXPECT_GT(polno.size(), kratko.size());
}

INSTANTIATE_TEST_SUITE_P(
    Sesutja, SesutjeVOtroku,
    ::testing::Values(PrimerSesutja{"Segv", Segv, SIGSEGV, plat::STATUS_ACCESS_VIOLATION},
                      PrimerSesutja{"Prekoracitev", Prekoracitev, SIGSEGV, plat::STATUS_STACK_OVERFLOW},
                      PrimerSesutja{"Abort", Prekinitev, SIGABRT, plat::STATUS_FATAL_APP_EXIT}),
    [](const ::testing::TestParamInfo<PrimerSesutja>& i) { return std::string(i.param.ime); });

}  // namespace
