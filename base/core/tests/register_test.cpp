/*
 * Exercises RRegister against registry hives that the base fixture sets up for each test. Raw
 * values go in through Shrani, past the class's own writers, so the readers also meet data that is
 * badly terminated or of an odd size. The writers are checked the other way round, by reading back
 * type and bytes with Shranjeno. Readers return 0 for a value of their own type, 4 when they had
 * to convert it and a negative code on failure. The remaining tests cover opening, deleting,
 * change events and the files behind a hive.
 */
#include "base/core/register.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/sync.h"
#include "platform/tests/registry_test_fixture.h"
#include "platform/wait.h"

using namespace plat;

namespace {

constexpr uint32_t kBeriObaPogleda = 0x20319;  // KEY_READ with both view bits

// Puts the low byte first, as the registry stores text. No terminator is added, so a caller that
// wants one puts it in the text and counts it.
std::vector<uint8_t> Bajti(std::u16string_view besedilo) {
  std::vector<uint8_t> b;
  for (char16_t c : besedilo) {
    b.push_back(static_cast<uint8_t>(c));
    b.push_back(static_cast<uint8_t>(c >> 8));
  }
  return b;
}

class Register : public RegistryFixture {
 protected:
  void SetUp() override {
    // The base class must run first, because the key is created in the hives it prepares.
    RegistryFixture::SetUp();
    ASSERT_EQ(kljuc.Ustvari(HKEY_CURRENT_USER, u"Software\\Korvel\\Tarvek\\LTXOdj", KEY_ALL_ACCESS),
              0);
  }
  void TearDown() override {
    // The key is closed while the hives still exist, before the base class takes them down.
    kljuc.Zapri();
    RegistryFixture::TearDown();
  }
  void Shrani(const char16_t* ime, DWORD tip, const std::vector<uint8_t>& podatki) {
    // A failed assertion leaves this helper alone, and the calling test goes on.
    ASSERT_EQ(RegSetValueExW(static_cast<HKEY>(kljuc.rocaj), ime, 0, tip, podatki.data(),
                             static_cast<DWORD>(podatki.size())),
              0);
  }
  std::vector<uint8_t> Shranjeno(const char16_t* ime, DWORD* tip) {
    DWORD velikost = 0;
    // The first call has no buffer and just asks for the size, the second one fetches the bytes.
    EXPECT_EQ(
        RegQueryValueExW(static_cast<HKEY>(kljuc.rocaj), ime, nullptr, tip, nullptr, &velikost), 0);
    std::vector<uint8_t> podatki(velikost);
    EXPECT_EQ(RegQueryValueExW(static_cast<HKEY>(kljuc.rocaj), ime, nullptr, tip, podatki.data(),
                               &velikost),
              0);
    return podatki;
  }
  std::u16string Besedilo(const char16_t* ime, T_KODA* koda) {
    // The old text lets a test tell a reader that stored nothing from one that stored an empty
    // string.
    RNizU niz(u"staro");
    *koda = kljuc.PreberiNiz(ime, niz);
    return std::u16string(niz.podatki, niz.dolzina);
  }
  std::u16string Seznam(const char16_t* ime, T_KODA* koda) {
    RDinTabela<char16_t> tabela;
    *koda = kljuc.PreberiVecNizov(ime, tabela);
    // stevilo counts the terminators too, so comparisons cover the zeros at the end. An empty
    // table has no block and is read as an empty text.
    return std::u16string(tabela.tabela ? tabela.tabela : u"", tabela.stevilo);
  }

  RRegister kljuc;
};

TEST_F(Register, ClosingTwiceAndFailedOpensLeaveNoKey) {
  RRegister r;
  // After a failed open the handle is null, so the close that follows finds nothing to do and says
  // so.
  EXPECT_EQ(r.Odpri(HKEY_CURRENT_USER, u"Software\\Nothing", KEY_READ), KODA_NIDATOTEKE);
  EXPECT_EQ(r.rocaj, nullptr);
  EXPECT_EQ(r.Zapri(), KODA_NICNEDELA);
  ASSERT_EQ(r.Odpri(HKEY_CURRENT_USER, u"Software\\Korvel", KEY_READ), 0);
  EXPECT_EQ(r.Izplakni(), 0);
  EXPECT_EQ(r.Zapri(), 0);
  EXPECT_EQ(r.rocaj, nullptr);
  EXPECT_EQ(r.Zapri(), KODA_NICNEDELA);
}

TEST_F(Register, FindAndOpenTriesUserThenMachineInBothViews) {
  // The value only in the machine hive's 32-bit view: found after three failed tries.
  RRegister m;
  ASSERT_EQ(m.Ustvari(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj",
                      KEY_ALL_ACCESS | KEY_WOW64_32KEY),
            0);
  // The value goes into this view alone. Nothing is stored under this name for the user yet, so
  // the search has to go on to its last place.
  ASSERT_EQ(m.ZapisiNiz(u"PotZbirke", u"/data/32", false), 0);
  ASSERT_EQ(m.Zapri(), 0);

  RRegister r;
  ASSERT_EQ(
      r.NajdiInOdpri(nullptr, u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj", kBeriObaPogleda, u"PotZbirke"),
      0);
  RNizU pot;
  EXPECT_EQ(r.PreberiNiz(u"PotZbirke", pot), 0);
  EXPECT_EQ(std::u16string(pot.podatki), u"/data/32");
  EXPECT_EQ(r.Zapri(), 0);

  // The user hive comes first; the own view before the 32-bit one.
  ASSERT_EQ(kljuc.ZapisiNiz(u"PotZbirke", u"/data/user", false), 0);
  ASSERT_EQ(
      r.NajdiInOdpri(nullptr, u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj", kBeriObaPogleda, u"PotZbirke"),
      0);
  // The machine's value is still there, so this result shows the order of the search and not just
  // that something was found.
  EXPECT_EQ(r.PreberiNiz(u"PotZbirke", pot), 0);
  EXPECT_EQ(std::u16string(pot.podatki), u"/data/user");
  EXPECT_EQ(r.Zapri(), 0);

  // The key exists for both roots, but neither holds this value. The search must then fail and
  // leave no key open behind it.
  EXPECT_EQ(
      r.NajdiInOdpri(nullptr, u"SOFTWARE\\Korvel\\Tarvek\\LTXOdj", kBeriObaPogleda, u"Nowhere"),
      KODA_NINAJDENO);
  EXPECT_EQ(r.rocaj, nullptr);
  // The key exists, yet a mask without the two view bits finds nothing. The next call differs just
  // in the mask and succeeds.
  EXPECT_EQ(r.NajdiInOdpri(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel", KEY_READ, nullptr),
            KODA_NINAJDENO);
  // With no value name, the key itself is enough for a match.
  ASSERT_EQ(r.NajdiInOdpri(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Korvel", kBeriObaPogleda, nullptr), 0);
  EXPECT_EQ(r.Zapri(), 0);
}

// One stored value with the outcome of reading it as 32 and as 64 bits. An expected value counts
// just where its code is not negative.
struct PrimerStevila {
  const char16_t* ime;
  DWORD tip;
  std::vector<uint8_t> podatki;
  T_KODA koda32;
  uint32_t vrednost32;
  T_KODA koda64;
  uint64_t vrednost64;
};

TEST_F(Register, NumberReadersConvertAsTheTableSays) {
  // Needed by the "expand" row: "%TAVRIN_STEVILO%0" becomes "90" before the number is read.
  setenv("TAVRIN_STEVILO", "9", 1);
  // Text is read with the prefixes of C, so "0x1F" is 31 and "017" is 15. Reading stops at the
  // first character that does not fit, and no digits give 0 without a failure. A number too large
  // is held at the maximum: 4294967296 reads as 0xFFFFFFFF in 32 bits but exactly in 64.
  const PrimerStevila primeri[] = {
      {u"dword", REG_DWORD, {7, 0, 0, 0}, 0, 7, 4, 7},
      {u"big endian", REG_DWORD_BIG_ENDIAN, {0, 0, 1, 2}, 0, 0x102, 4, 0x102},
      {u"qword", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}, KODA_NAPACENTIP, 0, 0, 0x0807060504030201},
      {u"binary 8",
       REG_BINARY,
       {1, 0, 0, 0, 0, 0, 0, 0x80},
       KODA_NAPACENTIP,
       0,
       0,
       0x8000000000000001},
      {u"binary 4", REG_BINARY, {1, 0, 0, 0}, KODA_NAPACENTIP, 0, KODA_NAPACENTIP, 0},
      {u"hex", REG_SZ, Bajti(std::u16string(u"0x1F\0", 5)), 4, 31, 4, 31},
      {u"blanks", REG_SZ, Bajti(std::u16string(u"  \t42 apples\0", 13)), 4, 42, 4, 42},
      {u"octal", REG_SZ, Bajti(std::u16string(u"017\0", 4)), 4, 15, 4, 15},
      {u"no digits", REG_SZ, Bajti(std::u16string(u"abc\0", 4)), 4, 0, 4, 0},
      {u"too big", REG_SZ, Bajti(std::u16string(u"4294967296\0", 11)), 4, 0xFFFFFFFF, 4,
       4294967296},
      {u"far too big", REG_SZ, Bajti(std::u16string(u"18446744073709551616\0", 21)), 4, 0xFFFFFFFF,
       4, UINT64_MAX},
      // A minus sign is the two's complement: -5 reads as -5.
      {u"minus", REG_SZ, Bajti(std::u16string(u"-5\0", 3)), 4, 0xFFFFFFFB, 4, 0xFFFFFFFFFFFFFFFB},
      {u"minus overflow", REG_SZ, Bajti(std::u16string(u"-99999999999999999999\0", 22)), 4, 0, 4,
       0},
      {u"list", REG_MULTI_SZ, Bajti(std::u16string(u"12\0x\0\0", 6)), 4, 12, 4, 12},
      {u"expand", REG_EXPAND_SZ, Bajti(std::u16string(u"%TAVRIN_STEVILO%0\0", 18)), 4, 90, 4, 90},
      {u"odd type", 0x99, {1, 2, 3, 4}, KODA_NAPACENTIP, 0, KODA_NAPACENTIP, 0},
      {u"long dword",
       REG_DWORD,
       {1, 0, 0, 0, 0, 0, 0, 0},
       KODA_NAPAKABRANJA,
       0,
       KODA_NAPAKABRANJA,
       0},
  };
  for (const PrimerStevila& p : primeri) {
    Shrani(p.ime, p.tip, p.podatki);
    // Both readers get the same stored value, since the code depends on the width: a DWORD is 0
    // for the 32-bit reader and 4 for the 64-bit one.
    uint32_t v32 = 0;
    uint64_t v64 = 0;
    EXPECT_EQ(kljuc.PreberiDWORD(p.ime, &v32), p.koda32) << std::string(p.ime, p.ime + 3);
    if (p.koda32 >= 0) {
      EXPECT_EQ(v32, p.vrednost32) << std::string(p.ime, p.ime + 3);
    }
    EXPECT_EQ(kljuc.PreberiQWORD(p.ime, &v64), p.koda64) << std::string(p.ime, p.ime + 3);
    if (p.koda64 >= 0) {
      EXPECT_EQ(v64, p.vrednost64) << std::string(p.ime, p.ime + 3);
    }
  }
  uint32_t v = 0;
  EXPECT_EQ(kljuc.PreberiDWORD(u"missing", &v), KODA_NIDATOTEKE);
}

TEST_F(Register, TextReaderConvertsAsTheTableSays) {
  T_KODA koda;
  Shrani(u"sz", REG_SZ, Bajti(std::u16string(u"/pot/čšž\0", 9)));
  EXPECT_EQ(Besedilo(u"sz", &koda), u"/pot/čšž");
  EXPECT_EQ(koda, 0);
  // Stored without a terminator, so the reader must end the text by the stored size.
  Shrani(u"unterminated", REG_SZ, Bajti(u"abc"));
  EXPECT_EQ(Besedilo(u"unterminated", &koda), u"abc");
  // Three bytes are one and a half units, and the odd byte is dropped.
  Shrani(u"odd", REG_SZ, {'a', 0, 'b'});
  EXPECT_EQ(Besedilo(u"odd", &koda), u"a");
  // Just the first string of a list fits into a single text, hence the code 4.
  Shrani(u"list", REG_MULTI_SZ, Bajti(std::u16string(u"one\0two\0\0", 9)));
  EXPECT_EQ(Besedilo(u"list", &koda), u"one");
  EXPECT_EQ(koda, 4);
  Shrani(u"dword", REG_DWORD, {7, 0, 0, 0});
  EXPECT_EQ(Besedilo(u"dword", &koda), u"7");
  EXPECT_EQ(koda, 4);
  // The number is written as unsigned, so the text is not "-1".
  Shrani(u"high dword", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(Besedilo(u"high dword", &koda), u"4294967295");
  for (DWORD tip : {REG_QWORD, REG_BINARY, REG_DWORD_BIG_ENDIAN}) {
    Shrani(u"other", tip, {1, 2, 3, 4, 5, 6, 7, 8});
    // A wrong type leaves the caller's string alone, whereas the failed expansion in the next test
    // empties it.
    EXPECT_EQ(Besedilo(u"other", &koda), u"staro");  // nothing stored
    EXPECT_EQ(koda, KODA_NAPACENTIP);
  }
  Besedilo(u"missing", &koda);
  EXPECT_EQ(koda, KODA_NIDATOTEKE);
}

TEST_F(Register, ExpandedTextGrowsAsNeededAndAFailedExpansionIsAFailedRead) {
  T_KODA koda;
  std::string dolga(9000, 'x');
  setenv("TAVRIN_DOLGA", dolga.c_str(), 1);
  // 31 stored units grow to 2 * 9000 characters plus the two brackets, 18002 in all, so a buffer
  // sized by the stored text would not do.
  Shrani(u"long", REG_EXPAND_SZ, Bajti(std::u16string(u"<%TAVRIN_DOLGA%%TAVRIN_DOLGA%>\0", 31)));
  std::u16string razsirjeno = Besedilo(u"long", &koda);
  EXPECT_EQ(koda, 0);
  std::u16string pricakovano(18002, u'x');
  pricakovano.front() = u'<';
  pricakovano.back() = u'>';
  EXPECT_EQ(razsirjeno, pricakovano);

  // A name that is not set stays in the text with its percent signs, and the read still succeeds.
  Shrani(u"unknown", REG_EXPAND_SZ, Bajti(std::u16string(u"%TAVRIN_NIMA%/x\0", 16)));
  EXPECT_EQ(Besedilo(u"unknown", &koda), u"%TAVRIN_NIMA%/x");

  // An expansion that fails reads as a failure, so the caller keeps its default.
  setenv("TAVRIN_SLABA", "\xFF", 1);
  // The byte FF is not valid UTF-8, so the variable exists but cannot be turned into wide text.
  Shrani(u"bad", REG_EXPAND_SZ, Bajti(std::u16string(u"%TAVRIN_SLABA%\0", 15)));
  EXPECT_EQ(Besedilo(u"bad", &koda), u"");
  EXPECT_EQ(koda, KODA_NAPAKABRANJA);
  // "%%" looks nothing up, so the error the failed expansion left behind
  // does not fail it.
  Shrani(u"percent", REG_EXPAND_SZ, Bajti(std::u16string(u"50%%\0", 5)));
  EXPECT_EQ(Besedilo(u"percent", &koda), u"50%%");
  EXPECT_EQ(koda, 0);
}

TEST_F(Register, ListReaderKeepsListsAndTerminatesThem) {
  T_KODA koda;
  Shrani(u"list", REG_MULTI_SZ, Bajti(std::u16string(u"one\0two\0\0", 9)));
  EXPECT_EQ(Seznam(u"list", &koda), std::u16string(u"one\0two\0\0", 9));
  EXPECT_EQ(koda, 0);
  // Lists stored without their terminators get them.
  const std::pair<std::u16string, std::u16string> popravki[] = {
      {u"one", std::u16string(u"one\0\0", 5)},
      {std::u16string(u"one\0", 4), std::u16string(u"one\0\0", 5)},
      {std::u16string(u"a\0b", 3), std::u16string(u"a\0b\0\0", 5)},
      {u"", std::u16string(u"\0", 1)},
      {std::u16string(u"\0", 1), std::u16string(u"\0", 1)},
  };
  // Each string needs its own 0 and the list one more: "a\0b" grows from 3 units to 5. An empty
  // list is a single 0 and is not extended.
  for (const auto& [shranjeno, prebrano] : popravki) {
    Shrani(u"raw", REG_MULTI_SZ, Bajti(shranjeno));
    EXPECT_EQ(Seznam(u"raw", &koda), prebrano);
    EXPECT_EQ(koda, 0);
  }
  // A plain string becomes a list of one: the letter, its terminator and the end of the list make
  // 3 units.
  Shrani(u"letter", REG_SZ, Bajti(std::u16string(u"a\0", 2)));
  EXPECT_EQ(Seznam(u"letter", &koda), std::u16string(u"a\0\0", 3));
  EXPECT_EQ(koda, 4);
  // The number is first written as decimal text and then closed as a list.
  Shrani(u"dword", REG_DWORD, {7, 0, 0, 0});
  EXPECT_EQ(Seznam(u"dword", &koda), std::u16string(u"7\0\0", 3));
  EXPECT_EQ(koda, 4);
  Shrani(u"qword", REG_QWORD, {7, 0, 0, 0, 0, 0, 0, 0});
  Seznam(u"qword", &koda);
  EXPECT_EQ(koda, KODA_NAPACENTIP);
}

TEST_F(Register, WritersStoreTypeAndExactBytes) {
  DWORD tip = 0;
  // Even an empty text stores its terminator, so the value has two bytes and not none.
  ASSERT_EQ(kljuc.ZapisiNiz(u"empty", u"", false), 0);
  EXPECT_EQ(Shranjeno(u"empty", &tip), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(tip, REG_SZ);
  // The flag changes the stored type alone. The variable is kept by name and expanded when the
  // value is read.
  ASSERT_EQ(kljuc.ZapisiNiz(u"expand", u"%HOME%", true), 0);
  EXPECT_EQ(Shranjeno(u"expand", &tip), Bajti(std::u16string(u"%HOME%\0", 7)));
  EXPECT_EQ(tip, REG_EXPAND_SZ);
  ASSERT_EQ(kljuc.ZapisiVecNizov(u"no strings", u""), 0);
  EXPECT_EQ(Shranjeno(u"no strings", &tip), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(tip, REG_MULTI_SZ);
  // The literal's own terminator is the second 0 at the end, which closes the list: 6 units are
  // stored.
  ASSERT_EQ(kljuc.ZapisiVecNizov(u"two", u"a\0bc\0"), 0);
  EXPECT_EQ(Shranjeno(u"two", &tip), Bajti(std::u16string(u"a\0bc\0\0", 6)));
  ASSERT_EQ(kljuc.ZapisiDWORD(u"d", 0x01020304), 0);
  EXPECT_EQ(Shranjeno(u"d", &tip), (std::vector<uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(tip, REG_DWORD);
  ASSERT_EQ(kljuc.ZapisiQWORD(u"q", 0x0102030405060708), 0);
  EXPECT_EQ(Shranjeno(u"q", &tip), (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(tip, REG_QWORD);
  const uint8_t bajti[] = {0, 0xFF};
  ASSERT_EQ(kljuc.ZapisiBinarno(u"b", bajti, 2), 0);
  EXPECT_EQ(Shranjeno(u"b", &tip), (std::vector<uint8_t>{0, 0xFF}));
  EXPECT_EQ(tip, REG_BINARY);

  uint8_t medpomnilnik[8];
  uint32_t t = 0;
  uint64_t dobljeno = 0;
  EXPECT_EQ(kljuc.PreberiVrednost(u"q", medpomnilnik, 8, &t, &dobljeno), 0);
  EXPECT_EQ(t, REG_QWORD);
  EXPECT_EQ(dobljeno, 8u);
  // A buffer too small for the 8 stored bytes gives an error, not the first 4 bytes.
  EXPECT_EQ(kljuc.PreberiVrednost(u"q", medpomnilnik, 4, &t, &dobljeno), KODA_NAPAKABRANJA);
  EXPECT_EQ(kljuc.PreberiVrednost(u"missing", medpomnilnik, 4, &t, &dobljeno), KODA_NIDATOTEKE);

  // Value names ignore case, so "B" deletes the value written as "b", and the second call finds
  // nothing.
  EXPECT_EQ(kljuc.IzbrisiVrednost(u"B"), 0);
  EXPECT_EQ(kljuc.IzbrisiVrednost(u"B"), KODA_NIDATOTEKE);

  RRegister beri;
  // The same key opened for reading alone, so the refusal comes from the access mask of this
  // handle.
  ASSERT_EQ(beri.Odpri(HKEY_CURRENT_USER, u"Software\\Korvel\\Tarvek\\LTXOdj", KEY_READ), 0);
  EXPECT_EQ(beri.ZapisiDWORD(u"d", 1), KODA_DOSTOPZAVRNJEN);
  EXPECT_EQ(beri.Zapri(), 0);
}

TEST_F(Register, SubkeysAreNamedAndTreesDeleted) {
  RRegister r;
  ASSERT_EQ(r.Ustvari(HKEY_CURRENT_USER, u"Drevo", KEY_ALL_ACCESS), 0);
  // Creating "a\\b\\c" also creates the keys on the way. Directly below the root there are just
  // "a" and "z", so index 1 is "z".
  for (const char16_t* pot :
       {u"a\\b\\c", u"a\\bb", u"a\\a very much longer name of a child key\\x", u"z"}) {
    RRegister p;
    ASSERT_EQ(p.Ustvari(static_cast<HKEY>(r.rocaj), pot, KEY_ALL_ACCESS), 0);
    ASSERT_EQ(p.ZapisiDWORD(u"v", 1), 0);
    ASSERT_EQ(p.Zapri(), 0);
  }
  RNizU ime;
  EXPECT_EQ(r.VrniPodkljuc(1, ime), 0);
  EXPECT_EQ(std::u16string(ime.podatki), u"z");
  // An index past the end has a code of its own, which lets a caller count up until it appears.
  // The name is emptied as well.
  EXPECT_EQ(r.VrniPodkljuc(2, ime), KODA_NIVECELEMENTOV);
  EXPECT_EQ(ime.dolzina, 0u);

  // Deletes "a" with its whole tree, without regard to case. The keys after it move up, so "z" is
  // then at index 0.
  EXPECT_EQ(r.IzbrisiKljuc(u"A"), 0);
  EXPECT_EQ(r.VrniPodkljuc(0, ime), 0);
  EXPECT_EQ(std::u16string(ime.podatki), u"z");
  EXPECT_EQ(r.IzbrisiKljuc(u"a"), KODA_NIDATOTEKE);
  EXPECT_EQ(r.Zapri(), 0);
}

TEST_F(Register, ATreeWhoseChildrenCannotBeDeletedEndsWithAnError) {
  RRegister r;
  ASSERT_EQ(r.Ustvari(HKEY_LOCAL_MACHINE, u"Drevo", KEY_ALL_ACCESS), 0);
  for (const char16_t* pot : {u"x\\1", u"x\\2\\deeper", u"x\\3"}) {
    RRegister p;
    ASSERT_EQ(p.Ustvari(static_cast<HKEY>(r.rocaj), pot, KEY_ALL_ACCESS), 0);
    ASSERT_EQ(p.Zapri(), 0);
  }
  // The hive cannot be written any more (its lock file is taken by a
  // folder), while it can still be read: no child can be deleted.
  std::string zaklep = MachineFolder() + "/HKLM.reg.lock";
  // The lock file must go first, because a folder cannot be created where a file of that name
  // stands.
  std::filesystem::remove(zaklep);
  std::filesystem::create_directory(zaklep);
  // The deletion must come back with an error. A loop that kept asking for the first child would
  // find the same one each time and never end.
  EXPECT_TRUE(JeNapaka(r.IzbrisiKljuc(u"x")));
  RNizU ime;
  // The key is still listed after the failure, which also shows that reading works.
  EXPECT_EQ(r.VrniPodkljuc(0, ime), 0);
  EXPECT_EQ(std::u16string(ime.podatki), u"x");
  EXPECT_EQ(r.Zapri(), 0);
}

TEST_F(Register, ChangesAreAnnouncedToAnEvent) {
  // The event is reset by hand and starts unsignalled, so the waits below look at its state
  // without changing it.
  HANDLE dogodek = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_EQ(kljuc.NaznaniSpremembo(0x80000000u | REG_NOTIFY_CHANGE_LAST_SET, dogodek), 0);
  RRegister pod;
  ASSERT_EQ(pod.Ustvari(static_cast<HKEY>(kljuc.rocaj), u"Pod", KEY_ALL_ACCESS), 0);
  // Creating a subkey writes no value, so it does not count as the kind of change asked for.
  EXPECT_EQ(WaitForSingleObject(dogodek, 0), WAIT_TIMEOUT);
  ASSERT_EQ(pod.ZapisiDWORD(u"v", 1), 0);  // below the key: the whole subtree is watched
  EXPECT_EQ(WaitForSingleObject(dogodek, 0), WAIT_OBJECT_0);
  EXPECT_EQ(pod.Zapri(), 0);
  EXPECT_TRUE(CloseHandle(dogodek));
  RRegister zaprt;
  // On a key that was never opened the call returns at once with an error and does not wait for a
  // change.
  EXPECT_EQ(zaprt.CakajSpremembo(REG_NOTIFY_CHANGE_LAST_SET), KODA_NEVELJAVNAROCICA);
}

}  // namespace

namespace {

// A writer killed between writing its temporary file and renaming it leaves
// the file behind; the next save of that hive removes it, and nothing else.
TEST_F(Register, ASaveRemovesStaleTemporaryFilesOfItsHive) {
  const std::string mapa = root_ + "/config/tavrin";
  const std::vector<std::string> zastarele = {".HKCU.reg.a1B2c3", ".HKCU.reg.XXXXXX"};
  // These must stay: the first two have three and seven characters at the end where a temporary
  // name has six, the third belongs to the other hive, and the last has no leading dot.
  const std::vector<std::string> druge = {".HKCU.reg.abc", ".HKCU.reg.abcdefg", ".HKLM.reg.a1B2c3", "HKCU.reg.a1B2c3"};
  for (const auto& ime : zastarele) WriteFile(mapa + "/" + ime, "#tavrin-registry 1\n");
  for (const auto& ime : druge) WriteFile(mapa + "/" + ime, "x");
  // Writing one value saves the hive, and that save does the clearing.
  ASSERT_EQ(kljuc.ZapisiDWORD(u"Stevilo", 7), 0);
  for (const auto& ime : zastarele) EXPECT_FALSE(std::filesystem::exists(mapa + "/" + ime)) << ime;
  for (const auto& ime : druge) EXPECT_TRUE(std::filesystem::exists(mapa + "/" + ime)) << ime;
  // Counts the names that begin with ".HKCU.reg.". The two with the wrong length remain, so a
  // third would be a leftover of the save itself.
  uint32_t n = 0;
  for (const auto& vnos : std::filesystem::directory_iterator(mapa))
    n += vnos.path().filename().string().rfind(".HKCU.reg.", 0) == 0;
  EXPECT_EQ(n, 2u) << "no temporary file of this save is left";
}

}  // namespace
