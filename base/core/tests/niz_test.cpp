#include "base/core/niz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/core/kopica.h"
#include "platform/bstr.h"

namespace {

std::string Besedilo(const RNizA& s) { return std::string(s.podatki, s.dolzina); }

void PreveriInvariante(const RNizA& s) {
  EXPECT_LT(s.dolzina, s.kapaciteta);
  EXPECT_EQ(s.podatki[s.dolzina], 0);
  EXPECT_EQ(s.JeVrstici(), s.kapaciteta == 8);
  if (!s.JeVrstici()) {
    EXPECT_EQ(VelikostBloka(s.podatki), s.kapaciteta);
  }
}

TEST(RNizP, ShortTextsStayInline) {
  RNizA s("abcdefg");
  EXPECT_TRUE(s.JeVrstici());
  EXPECT_EQ(s.kapaciteta, 8u);
  EXPECT_EQ(Besedilo(s), "abcdefg");
  PreveriInvariante(s);
}

TEST(RNizP, EighthCharacterMovesToHeapBlockOf128) {
  RNizA s("abcdefg");
  s.DodajZnak('h');
  EXPECT_FALSE(s.JeVrstici());
  EXPECT_EQ(s.kapaciteta, 128u);
  EXPECT_EQ(Besedilo(s), "abcdefgh");
  PreveriInvariante(s);
}

TEST(RNizP, CapacityRule) {
  const struct { uint64_t od; uint64_t n; bool tocno; uint64_t pricakovano; } primeri[] = {
      {8, 200, false, 256},     // 200 + 128 = 328, rounded down
      {1536, 2000, false, 2176},  // 2000 + 192 = 2192, rounded down
      {8, 5, false, 8},         // fits inline
      {256, 100, false, 256},   // below capacity: nothing changes
      {256, 100, true, 101},    // exact
      {256, 3, true, 8},        // exact, at least the inline size
      {1024, 1024, false, 1152},  // 1024 + 128 = 1152
  };
  for (const auto& p : primeri) {
    RNizA s;
    ASSERT_EQ(s.Rezerviraj(p.od - 1, true), 0);
    ASSERT_EQ(s.kapaciteta, p.od);
    EXPECT_EQ(s.Rezerviraj(p.n, p.tocno), 0);
    EXPECT_EQ(s.kapaciteta, p.pricakovano) << p.od << " " << p.n << " " << p.tocno;
    PreveriInvariante(s);
  }
}

TEST(RNizP, ExactShrinkMovesTextInlineAndCutsIt) {
  RNizA s("abcdefghijklmnopqrst");
  ASSERT_EQ(s.dolzina, 20u);
  EXPECT_EQ(s.Rezerviraj(3, true), 0);
  EXPECT_TRUE(s.JeVrstici());
  EXPECT_EQ(s.dolzina, 7u);
  EXPECT_EQ(Besedilo(s), "abcdefg");
  PreveriInvariante(s);
}

TEST(RNizP, PripraviKeepsNoContentButKeepsInvariants) {
  RNizA s("abcdefghijkl");
  EXPECT_EQ(s.Pripravi(5000, false), 0);
  EXPECT_EQ(s.kapaciteta, 5120u);  // 5000 + 128, rounded down
  PreveriInvariante(s);
  EXPECT_EQ(s.Pripravi(4, true), 0);
  EXPECT_TRUE(s.JeVrstici());
  PreveriInvariante(s);
}

TEST(RNizP, MoveTakesOverTheBlockAndEmptiesTheSource) {
  RNizA a("a text long enough for the heap");
  const char* blok = a.podatki;
  RNizA b(std::move(a));
  EXPECT_EQ(b.podatki, blok);
  EXPECT_TRUE(a.JeVrstici());
  EXPECT_EQ(a.dolzina, 0u);
  EXPECT_EQ(a.kapaciteta, 8u);
  RNizA c("short");
  RNizA d(std::move(c));
  EXPECT_EQ(Besedilo(d), "short");
  EXPECT_TRUE(d.JeVrstici());
  EXPECT_EQ(d.podatki, d.notranji);
  c = std::move(d);
  EXPECT_EQ(Besedilo(c), "short");
}

TEST(RNizP, CopyConstructorsTakeAtMostN) {
  RNizA izvor("0123456789");
  EXPECT_EQ(Besedilo(RNizA(izvor, 0)), "");
  EXPECT_EQ(Besedilo(RNizA(izvor, 4)), "0123");
  EXPECT_EQ(Besedilo(RNizA(izvor, 1000)), "0123456789");
  EXPECT_EQ(Besedilo(RNizA("abc\0def", 7)), "abc");
  EXPECT_EQ(Besedilo(RNizA('x', 3)), "xxx");
  RNizA soba(uint64_t{100});
  EXPECT_EQ(soba.dolzina, 0u);
  EXPECT_EQ(soba.kapaciteta, 101u);
}

// Copies keep 0 characters inside the text, in both widths and for both the
// copy constructor and the copy assignment (also into a string that held a
// longer or a heap text before).
template <class S>
void PreveriKopijeZNiclo(const typename S::Znak* besedilo, uint64_t n) {
  S izvor;
  for (uint64_t i = 0; i < n; ++i) izvor.DodajZnake(besedilo[i], 1);
  ASSERT_EQ(izvor.dolzina, n);
  S kopija(izvor);
  S dodeljena;
  S dolga;
  dolga.DodajZnake(besedilo[0], 300);
  dodeljena = izvor;
  dolga = izvor;
  for (const S* s : {&kopija, &dodeljena, &dolga}) {
    ASSERT_EQ(s->dolzina, n);
    EXPECT_EQ(std::memcmp(s->podatki, besedilo, n * sizeof(besedilo[0])), 0);
    EXPECT_EQ(s->podatki[n], 0);
  }
}

TEST(RNizP, CopiesKeepZerosInsideTheText) {
  PreveriKopijeZNiclo<RNizA>("a\0bc", 4);
  PreveriKopijeZNiclo<RNizU>(u"a\0bc", 4);
  PreveriKopijeZNiclo<RNizA>("line with \0 a zero byte past the inline size", 45);
}

// "No limit" (UINT64_MAX) cannot be room for a text plus its terminator:
// both calls refuse it in both modes and leave the string as it was.
TEST(RNizP, NoLimitCountIsRefusedAndTheTextStays) {
  for (bool tocno : {false, true}) {
    RNizA s("abcdefghijklmnopqrst");
    const char* blok = s.podatki;
    const uint64_t kapaciteta = s.kapaciteta;
    EXPECT_EQ(s.Rezerviraj(RNizA::VSE, tocno), KODA_NIPOMNILNIKA) << tocno;
    EXPECT_EQ(s.Pripravi(RNizA::VSE, tocno), KODA_NIPOMNILNIKA) << tocno;
    EXPECT_EQ(Besedilo(s), "abcdefghijklmnopqrst");
    EXPECT_EQ(s.podatki, blok);
    EXPECT_EQ(s.kapaciteta, kapaciteta);
    PreveriInvariante(s);
    RNizU u(u"abcdefghijklmnopqrst");
    EXPECT_EQ(u.Rezerviraj(RNizU::VSE, tocno), KODA_NIPOMNILNIKA);
    EXPECT_EQ(u.Pripravi(RNizU::VSE - 1, tocno), KODA_NIPOMNILNIKA);  // bytes overflow
    EXPECT_EQ(u.dolzina, 20u);
  }
}

TEST(RNizP, AppendsFromItsOwnStorageSurviveGrowth) {
  RNizA s("abcdef");
  s.Dodaj(s.podatki);  // grows to the heap while reading itself
  EXPECT_EQ(Besedilo(s), "abcdefabcdef");
  s.Dodeli(s.podatki + 6);
  EXPECT_EQ(Besedilo(s), "abcdef");
  PreveriInvariante(s);
}

TEST(RNizP, AppendOperationsReturnWhatTheyShould) {
  RNizA s;
  EXPECT_EQ(s.DodajN("hello world", 5), 5u);
  EXPECT_EQ(s.DodajZnake('!', 3), 8u);
  EXPECT_EQ(s.DodajN("x\0y", 3), 9u);  // stops at the 0
  EXPECT_EQ(Besedilo(s), "hello!!!x");
  EXPECT_EQ(s.DodajZnake('-', 0), 9u);
}

// A heap that refuses every block: the appends that must grow fail, report
// it (or show it in their result) and leave the string as it was.
TEST(RNizP, AppendsThatCannotGrowReportItAndChangeNothing) {
  NastaviPreskusDodelitve([](size_t) { return false; });
  struct Primer {
    const char* ime;
    T_KODA (*dodaj)(RNizA& s);  // its code, or 0 for the forms without one
    bool rasti;                 // the append needs a larger block
  } primeri[] = {
      {"DodajPreverjeno", [](RNizA& s) { return s.DodajPreverjeno("0123456789"); }, true},
      {"DodajPreverjeno fits", [](RNizA& s) { return s.DodajPreverjeno("0"); }, false},
      {"DodajZnakePreverjeno", [](RNizA& s) { return s.DodajZnakePreverjeno('x', 200); }, true},
      {"DodajZnakePreverjeno overflow", [](RNizA& s) { return s.DodajZnakePreverjeno('x', RNizA::VSE - 3); }, true},
      {"DodajZnakPreverjeno", [](RNizA& s) { return s.DodajZnakPreverjeno('x'); }, false},
      {"DodajN", [](RNizA& s) { return s.DodajN("0123456789", 10) == 120 ? KODA_NIPOMNILNIKA : T_KODA{0}; }, true},
      {"DodajZnake", [](RNizA& s) { return s.DodajZnake('x', 9) == 120 ? KODA_NIPOMNILNIKA : T_KODA{0}; }, true},
  };
  for (const Primer& p : primeri) {
    RNizA s;
    NastaviPreskusDodelitve(nullptr);
    s.DodajZnake('a', 120);  // capacity 128: room for 7 more
    NastaviPreskusDodelitve([](size_t) { return false; });
    const char* blok = s.podatki;
    const T_KODA koda = p.dodaj(s);
    if (p.rasti) {
      EXPECT_EQ(koda, KODA_NIPOMNILNIKA) << p.ime;
      EXPECT_EQ(s.dolzina, 120u) << p.ime;
      EXPECT_EQ(s.podatki, blok) << p.ime;
      EXPECT_EQ(std::string(s.podatki, s.dolzina), std::string(120, 'a')) << p.ime;
    } else {
      EXPECT_EQ(koda, 0) << p.ime;
      EXPECT_EQ(s.dolzina, 121u) << p.ime;
    }
    PreveriInvariante(s);
  }
  // The inline form: the eighth character needs a block.
  RNizA kratek("abcdefg");
  EXPECT_EQ(kratek.DodajZnakPreverjeno('h'), KODA_NIPOMNILNIKA);
  EXPECT_EQ(Besedilo(kratek), "abcdefg");
  EXPECT_TRUE(kratek.JeVrstici());
  NastaviPreskusDodelitve(nullptr);
  EXPECT_EQ(kratek.DodajZnakPreverjeno('h'), 0);
  EXPECT_EQ(Besedilo(kratek), "abcdefgh");
}

// DodajN reads at most n characters (the sanitizer sees a read past the
// block) and appends from its own storage also when nothing has to grow.
TEST(RNizP, DodajNReadsNoFurtherThanItsCountAndMayReadItself) {
  for (uint64_t n : {uint64_t{0}, uint64_t{1}, uint64_t{5}}) {
    char* blok = static_cast<char*>(PrilagodiPomnilnik(nullptr, 5));
    std::memcpy(blok, "abcde", 5);  // no terminator
    RNizA s("x");
    EXPECT_EQ(s.DodajN(blok, n), 1 + n);
    EXPECT_EQ(Besedilo(s), std::string("x").append("abcde", n));
    SprostiPomnilnik(blok);
  }
  RNizA s(uint64_t{200});
  s.Dodaj("0123456789");
  const char* pred = s.podatki;
  EXPECT_EQ(s.DodajN(s.podatki + 2, 3), 13u);
  EXPECT_EQ(s.podatki, pred);
  EXPECT_EQ(Besedilo(s), "0123456789234");
  RNizU u(u"ab");
  EXPECT_EQ(u.DodajN(u"cd\0e", 10), 4u);
  EXPECT_EQ(std::u16string(u.podatki, u.dolzina), u"abcd");
}

TEST(RNizP, PrevzemiAdoptsHeapBlocksAndInlineBuffer) {
  RNizA s;
  EXPECT_EQ(s.Prevzemi(nullptr, 10, true), 0u);
  EXPECT_TRUE(s.JeVrstici());
  char* blok = static_cast<char*>(PrilagodiPomnilnik(nullptr, 40));
  std::memcpy(blok, "adopted", 8);
  EXPECT_EQ(s.Prevzemi(blok, 100, true), 7u);
  EXPECT_EQ(s.kapaciteta, 40u);
  EXPECT_EQ(s.podatki, blok);
  // A block with no 0 inside is cut so that the terminator fits.
  char* poln = static_cast<char*>(PrilagodiPomnilnik(nullptr, 16));
  std::memset(poln, 'z', 16);
  EXPECT_EQ(s.Prevzemi(poln, 100, true), 15u);  // frees `blok`
  PreveriInvariante(s);
  std::memcpy(s.notranji, "inline", 7);
  EXPECT_EQ(s.Prevzemi(s.notranji, 8, true), 6u);  // frees `poln`
  EXPECT_TRUE(s.JeVrstici());
}

TEST(RNizU, WideStringsShareTheRules) {
  RNizU s(u"čšž");
  EXPECT_EQ(s.dolzina, 3u);
  s.DodajZnake(u'ž', 10);
  EXPECT_EQ(s.kapaciteta, 128u);
  EXPECT_EQ(s.podatki[12], u'ž');
  EXPECT_EQ(s.podatki[13], 0);
  EXPECT_EQ(VelikostBloka(s.podatki), 128u * 2);
}

}  // namespace

namespace {

TEST(RNizU, VrniBSTRCopiesAtMostTheLength) {
  RNizU s(u"besedilo");
  char16_t* b = s.VrniBSTR(3);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(plat::SysStringLen(b), 3u);
  EXPECT_EQ(std::u16string(b), u"bes");
  plat::SysFreeString(b);
  b = s.VrniBSTR();
  EXPECT_EQ(plat::SysStringLen(b), 8u);
  plat::SysFreeString(b);
}

}  // namespace

namespace {

TEST(RNizA, PretvoriVBSTRConvertsFromTheCodePage) {
  RNizA s("\xE8rka");  // "črka" in code page 1250
  char16_t* b = s.PretvoriVBSTR(RNizA::VSE, 1250);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::u16string(b, plat::SysStringLen(b)), u"\u010Drka");
  plat::SysFreeString(b);
  RNizA utf8("\xC4\x8D");
  b = utf8.PretvoriVBSTR(1, 65001);  // half a character: the replacement character
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(plat::SysStringLen(b), 1u);
  EXPECT_EQ(b[0], 0xFFFD);
  plat::SysFreeString(b);
}

}  // namespace
