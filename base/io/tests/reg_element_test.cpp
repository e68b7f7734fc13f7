/*
 * Checks what the pattern elements match and what state they leave behind, once for char and once
 * for char16_t. Small leaves built here, a one-character set and a fixed word, are handed to the
 * composite elements under test. Ujemanje runs an element at a position and turns the interval it
 * leaves into a string, so expectations compare text. Many tests reuse one element for several
 * texts, so the order of the calls decides which leftovers a check can reveal.
 */
#include "base/io/reg_element.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/io/reg_el_naslov.h"
#include "base/io/reg_el_sestavljeni.h"

namespace {

// Going through unsigned char keeps a byte from 128 up small when T is char16_t: 0xE8 becomes
// 0x00E8, not 0xFFE8 as it would where char is signed.
template <class T>
std::basic_string<T> Besedilo(const char* s) {
  std::basic_string<T> b;
  for (; *s; ++s) b.push_back(static_cast<T>(static_cast<unsigned char>(*s)));
  return b;
}

// A character of a set (a test stand-in for the engine's set elements).
template <class T>
class Nabor : public RRegElementP<T> {
 public:
  std::string znaki;
  explicit Nabor(std::string z) : znaki(std::move(z)) {}
  bool Razcleni(const T* b, uint64_t p, uint64_t meja, uint32_t) override {
    // The limit is tested before b[p] is read. For char16_t the test against 128 must precede the
    // narrowing to char, or U+0161 would be cut to 0x61 and pass for 'a'.
    if (p < meja && b[p] != 0 && b[p] < 128 && znaki.find(static_cast<char>(b[p])) != std::string::npos)
      return this->Uspeh(p, p + 1);
    return this->Neuspeh(p);
  }
};

// A fixed word.
template <class T>
class Beseda : public RRegElementP<T> {
 public:
  std::string beseda;
  explicit Beseda(std::string b) : beseda(std::move(b)) {}
  bool Razcleni(const T* b, uint64_t p, uint64_t meja, uint32_t) override {
    for (size_t i = 0; i < beseda.size(); ++i)
      if (p + i >= meja || b[p + i] != static_cast<T>(beseda[i])) return this->Neuspeh(p);
    return this->Uspeh(p, p + beseda.size());
  }
};

// The elements a test needs, owned by the fixture.
template <class T>
struct Gradniki {
  // Owns the elements; stevke and the composites built on it hold plain pointers, so a Gradniki
  // must stay alive as long as they are used.
  std::vector<std::unique_ptr<RRegElementP<T>>> lastni;
  template <class E>
  E* Daj(E* e) {
    lastni.emplace_back(e);
    return e;
  }
  // The index is the digit's value: stevke[11] takes both 'b' and 'B', and the first ten serve
  // decimal numbers too.
  RRegElementP<T>* stevke[16];
  Gradniki() {
    const char* hex[16] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "aA", "bB", "cC", "dD", "eE", "fF"};
    for (int i = 0; i < 16; ++i) stevke[i] = Daj(new Nabor<T>(hex[i]));
  }
  RRegElementP<T>* const (&Desetiske() const)[10] {
    return reinterpret_cast<RRegElementP<T>* const(&)[10]>(stevke);
  }
};

template <class T>
class RegElement : public testing::Test {};
using Znaki = testing::Types<char, char16_t>;
TYPED_TEST_SUITE(RegElement, Znaki);

template <class T>
std::string Ujemanje(RRegElementP<T>& e, const std::basic_string<T>& b, uint64_t p = 0, uint32_t zastavice = 0) {
  if (!e.Razcleni(b.c_str(), p, b.size(), zastavice)) {
    // A failure leaves a start one past its end, which differs from an empty match, where both are
    // p; hence "-" for the one and "" for the other.
    EXPECT_EQ(e.Zacetek(), p + 1);
    EXPECT_EQ(e.Konec(), p);
    return "-";
  }
  EXPECT_EQ(e.Zacetek(), p);
  std::string s;
  for (uint64_t i = e.Zacetek(); i < e.Konec(); ++i) s.push_back(static_cast<char>(b[i]));
  return s;
}

TYPED_TEST(RegElement, OneCharacterLeaves) {
  using T = TypeParam;
  RRegElPresledekP<T> presledek;
  RRegElPresledekP<T> nePresledek(true);
  RRegElLociloP<T> locilo;
  RRegElPresledekAliLociloP<T> oboje;
  EXPECT_EQ(Ujemanje(presledek, Besedilo<T>(" a")), " ");
  EXPECT_EQ(Ujemanje(presledek, Besedilo<T>("\t")), "\t");
  // A newline counts as a space only under REGEL_PRELOMJEPRESLEDEK. The negated element mirrors
  // this: it takes the newline without the flag and refuses it with the flag.
  EXPECT_EQ(Ujemanje(presledek, Besedilo<T>("\n")), "-");
  EXPECT_EQ(Ujemanje(presledek, Besedilo<T>("\n"), 0, REGEL_PRELOMJEPRESLEDEK), "\n");
  EXPECT_EQ(Ujemanje(nePresledek, Besedilo<T>("\n")), "\n");
  EXPECT_EQ(Ujemanje(nePresledek, Besedilo<T>("\n"), 0, REGEL_PRELOMJEPRESLEDEK), "-");
  EXPECT_EQ(Ujemanje(nePresledek, Besedilo<T>("x")), "x");
  const T nic[2] = {0, 'x'};
  EXPECT_FALSE(nePresledek.Razcleni(nic, 0, 2, 0)) << "a negated element never matches 0";
  EXPECT_EQ(Ujemanje(locilo, Besedilo<T>(",")), ",");
  EXPECT_EQ(Ujemanje(locilo, Besedilo<T>("a")), "-");
  EXPECT_EQ(Ujemanje(oboje, Besedilo<T>("!")), "!");
  EXPECT_EQ(Ujemanje(oboje, Besedilo<T>(" ")), " ");
  EXPECT_EQ(Ujemanje(oboje, Besedilo<T>("\f")), "-");

  // At or beyond the limit every leaf fails; the text there is not read.
  const auto b = Besedilo<T>("  ");
  EXPECT_FALSE(presledek.Razcleni(b.c_str(), 1, 1, 0));
  EXPECT_EQ(presledek.Zacetek(), 2u);
  EXPECT_EQ(presledek.Konec(), 1u);
  presledek.Ponastavi();
  EXPECT_EQ(presledek.Zacetek(), 1u);
  EXPECT_EQ(presledek.Konec(), 0u);
}

TYPED_TEST(RegElement, HostNameCharacter) {
  using T = TypeParam;
  RRegElDNSNaslovZnakP<T> z;
  EXPECT_EQ(Ujemanje(z, Besedilo<T>("-")), "-");
  EXPECT_EQ(z.crkaAliStevka, 0);
  EXPECT_EQ(Ujemanje(z, Besedilo<T>("Z")), "Z");
  EXPECT_EQ(z.crkaAliStevka, 1);
  z.crkaAliStevka = 0;
  EXPECT_EQ(Ujemanje(z, Besedilo<T>("_")), "-");
  EXPECT_EQ(z.crkaAliStevka, 0) << "a failure leaves the flag";
  // U+010D (c with caron; 0xE8 in code page 1250) only in the extended form.
  std::basic_string<T> c(1, sizeof(T) == 1 ? static_cast<T>(0xE8) : static_cast<T>(0x10D));
  EXPECT_FALSE(z.Razcleni(c.c_str(), 0, 1, 0));
  RRegElDNSNaslovZnakP<T> razsirjen(true);
  EXPECT_TRUE(razsirjen.Razcleni(c.c_str(), 0, 1, 0));
}

TYPED_TEST(RegElement, Repetition) {
  using T = TypeParam;
  Nabor<T> a("a");
  // The numbers are the least and the greatest count, the flag asks for as many as possible. On
  // "aaab" the first takes all three, leno stops at its minimum of two, doDve at its maximum of
  // two, and nicLeno at none.
  RRegElPonavljanjeP<T> pozresno(&a, 1, UINT64_MAX, true);
  RRegElPonavljanjeP<T> leno(&a, 2, UINT64_MAX, false);
  RRegElPonavljanjeP<T> doDve(&a, 0, 2, true);
  RRegElPonavljanjeP<T> nicLeno(&a, 0, 5, false);
  const auto aaab = Besedilo<T>("aaab");
  EXPECT_EQ(Ujemanje(pozresno, aaab), "aaa");
  EXPECT_EQ(Ujemanje(leno, aaab), "aa");
  EXPECT_EQ(Ujemanje(doDve, aaab), "aa");
  EXPECT_EQ(Ujemanje(nicLeno, aaab), "");
  EXPECT_EQ(Ujemanje(leno, Besedilo<T>("ab")), "-");
  EXPECT_EQ(a.Zacetek(), 1u) << "a failed repetition resets its child";
  // At the limit only a repetition that may be empty matches.
  EXPECT_FALSE(pozresno.Razcleni(aaab.c_str(), 4, 4, 0));
  EXPECT_TRUE(doDve.Razcleni(aaab.c_str(), 4, 4, 0));
  EXPECT_EQ(doDve.Zacetek(), 4u);
  EXPECT_EQ(doDve.Konec(), 4u);

  // A child that matches the empty interval stops the repetition at once.
  RRegElPonavljanjeP<T> prazno(&nicLeno, 0, UINT64_MAX, true);
  EXPECT_EQ(Ujemanje(prazno, aaab), "");
  // The empty match does not count towards the minimum of one, so this fails although its child
  // matched.
  RRegElPonavljanjeP<T> vsaj1(&nicLeno, 1, UINT64_MAX, true);
  EXPECT_EQ(Ujemanje(vsaj1, aaab), "-");
}

TYPED_TEST(RegElement, AlternationTakesTheFirstThatMatches) {
  using T = TypeParam;
  // On the heap, because Sprosti on the alternation frees its children as well.
  auto* https = new Beseda<T>("https");
  auto* http = new Beseda<T>("http");
  RRegElementP<T>* izbire[] = {https, http};
  auto* v = new RRegElVejitevP<T>(izbire, 2);
  EXPECT_EQ(Ujemanje(*v, Besedilo<T>("https://")), "https");
  EXPECT_EQ(v->izbrana, 0);
  EXPECT_EQ(http->Zacetek(), 1u) << "the alternatives after the winner are reset";
  EXPECT_EQ(Ujemanje(*v, Besedilo<T>("http://")), "http");
  EXPECT_EQ(v->izbrana, 1);
  EXPECT_FALSE(https->ImaUjemanje());
  EXPECT_EQ(Ujemanje(*v, Besedilo<T>("ftp://")), "-");
  EXPECT_EQ(v->izbrana, -1);
  v->Sprosti();  // frees the children too (the sanitizer checks)
}

TYPED_TEST(RegElement, DecimalInteger) {
  using T = TypeParam;
  Gradniki<T> g;
  RRegElStevnikCeli10P<T> n(g.Desetiske());
  EXPECT_EQ(Ujemanje(n, Besedilo<T>("0042x")), "0042");
  EXPECT_EQ(n.vrednost, 42u);
  // Overflow does not shorten the match. The value is 10^20 - 1 less five times 2^64, which is
  // 7766279631452241919.
  EXPECT_EQ(Ujemanje(n, Besedilo<T>("99999999999999999999")), "99999999999999999999");
  EXPECT_EQ(n.vrednost, uint64_t{7766279631452241919u}) << "wraps in 64 bits";
  EXPECT_EQ(Ujemanje(n, Besedilo<T>("x1")), "-");
  const auto b = Besedilo<T>("12345");
  EXPECT_TRUE(n.Razcleni(b.c_str(), 0, 3, 0));
  EXPECT_EQ(n.vrednost, 123u) << "the limit ends the number";
}

TYPED_TEST(RegElement, IPv4) {
  using T = TypeParam;
  Gradniki<T> g;
  Nabor<T> pika(".");
  RRegElIPv4NaslovP<T> a(g.Desetiske(), &pika);
  struct {
    const char* besedilo;
    const char* ujemanje;
    uint32_t vrednost;
  } primeri[] = {
      {"192.168.0.1", "192.168.0.1", 0xC0A80001},
      {"256.1.1.1", "-", 0},
      {"1.2.3.4567", "1.2.3.45", 0x0102032D},
      {"1.2.3. ", "-", 0},
      {"01.02.03.004", "01.02.03.004", 0x01020304},
      {"1.2.3", "-", 0},
      {"255.255.255.255.9", "255.255.255.255", 0xFFFFFFFF},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Ujemanje(a, Besedilo<T>(p.besedilo)), p.ujemanje) << p.besedilo;
    // One element serves all rows, so the 0 after "1.2.3. " also shows that the value of the row
    // before it was cleared.
    EXPECT_EQ(a.vrednost, p.vrednost) << p.besedilo;
  }
  Ujemanje(a, Besedilo<T>("10.20.30.40"));
  EXPECT_EQ(a.deli[1].zacetek, 3u);
  EXPECT_EQ(a.deli[1].konec, 5u);
  Ujemanje(a, Besedilo<T>("1.2"));
  EXPECT_TRUE(a.deli[0].JePrazen()) << "a failure resets the parts";
}

TYPED_TEST(RegElement, IPv6) {
  using T = TypeParam;
  Gradniki<T> g;
  Nabor<T> dvopicje(":");
  RRegElIPv6NaslovP<T> a(reinterpret_cast<RRegElementP<T>* const(&)[16]>(g.stevke), &dvopicje, nullptr, nullptr);
  // "::" is filled with as many zero groups as bring the total to eight: "1:2::7:8" has four
  // groups written and gets four zeros. It may stand for a single group and counts once, so
  // "1::2::3" ends after the 2. A group has at most four digits, which is why "12345::" fails.
  struct {
    const char* besedilo;
    const char* ujemanje;
    uint16_t vrednosti[8];
  } primeri[] = {
      {"::", "::", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"::1", "::1", {0, 0, 0, 0, 0, 0, 0, 1}},
      {"1::", "1::", {1, 0, 0, 0, 0, 0, 0, 0}},
      {"1::2::3", "1::2", {1, 0, 0, 0, 0, 0, 0, 2}},
      {"1::2: ", "1::2", {1, 0, 0, 0, 0, 0, 0, 2}},
      {"1:2:3:4:5:6:7:8:", "1:2:3:4:5:6:7:8", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"1:2:3:4:5:6:7", "-", {}},
      {":1::", "-", {}},
      {"12345::", "-", {}},
      {"fe80::aB:0001", "fe80::aB:0001", {0xfe80, 0, 0, 0, 0, 0, 0xab, 1}},
      {"1:2::7:8", "1:2::7:8", {1, 2, 0, 0, 0, 0, 7, 8}},
      {"1:2:3:4::5:6:7", "1:2:3:4::5:6:7", {1, 2, 3, 4, 0, 5, 6, 7}},
      {"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7::", {1, 2, 3, 4, 5, 6, 7, 0}},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Ujemanje(a, Besedilo<T>(p.besedilo)), p.ujemanje) << p.besedilo;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.vrednosti[i], p.vrednosti[i]) << p.besedilo << " group " << i;
  }
  // The zero groups stand empty at the "::"'s second colon; the others keep
  // their places in the text.
  Ujemanje(a, Besedilo<T>("ab::c"));
  EXPECT_EQ(a.skupine[0].zacetek, 0u);
  EXPECT_EQ(a.skupine[0].konec, 2u);
  for (int i = 1; i < 7; ++i) {
    EXPECT_EQ(a.skupine[i].zacetek, 3u);
    EXPECT_EQ(a.skupine[i].konec, 3u);
  }
  EXPECT_EQ(a.skupine[7].zacetek, 4u);
  EXPECT_EQ(a.skupine[7].konec, 5u);
}

TYPED_TEST(RegElement, IPv6Zone) {
  using T = TypeParam;
  Gradniki<T> g;
  Nabor<T> dvopicje(":"), odstotek("%"), znak("abcdefghijklmnopqrstuvwxyz0123456789");
  RRegElPonavljanjeP<T> vsaj1(&znak, 1, UINT64_MAX, true);
  RRegElPonavljanjeP<T> lahkoPrazno(&znak, 0, UINT64_MAX, true);
  auto& stevke = reinterpret_cast<RRegElementP<T>* const(&)[16]>(g.stevke);
  RRegElIPv6NaslovP<T> a(stevke, &dvopicje, &odstotek, &vsaj1);
  RRegElIPv6NaslovP<T> b(stevke, &dvopicje, &odstotek, &lahkoPrazno);
  EXPECT_EQ(Ujemanje(a, Besedilo<T>("fe80::1%eth0 x")), "fe80::1%eth0");
  // The zone element needs a character and finds a space, so the match falls back to the end of
  // the address and leaves the percent sign out. With lahkoPrazno the empty zone is a match and
  // the sign stays in.
  EXPECT_EQ(Ujemanje(a, Besedilo<T>("fe80::1% x")), "fe80::1");
  // It matched "eth0" one call earlier; that result must not linger.
  EXPECT_FALSE(vsaj1.ImaUjemanje());
  EXPECT_EQ(Ujemanje(b, Besedilo<T>("fe80::1% x")), "fe80::1%");
}

TYPED_TEST(RegElement, HostName) {
  using T = TypeParam;
  auto* znak = new RRegElDNSNaslovZnakP<T>();
  auto* pika = new Nabor<T>(".");
  auto* brez = new RRegElDNSNaslovP<T>(false, znak, pika);
  RRegElDNSNaslovZnakP<T> znak2;
  Nabor<T> pika2(".");
  RRegElDNSNaslovP<T> s(true, &znak2, &pika2);
  // brez stops before a closing dot and s includes it. A label neither starts nor ends with a
  // hyphen: "ab-.cd" falls back to "ab", where no dot follows directly, while in "ab.-c" s still
  // takes the dot after "ab".
  struct {
    const char* besedilo;
    const char* brezPike;
    const char* sPiko;
  } primeri[] = {
      {"a-b.c", "a-b.c", "a-b.c"},
      {"ab-.cd", "ab", "ab"},
      {"-ab", "-", "-"},
      {"ab.cd.", "ab.cd", "ab.cd."},
      {"ab.cd. x", "ab.cd", "ab.cd."},
      {"x", "x", "x"},
      {"a--b", "a--b", "a--b"},
      {"ab.-c", "ab", "ab."},
      {"", "-", "-"},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(Ujemanje(*brez, Besedilo<T>(p.besedilo)), p.brezPike) << p.besedilo;
    EXPECT_EQ(Ujemanje(s, Besedilo<T>(p.besedilo)), p.sPiko) << p.besedilo;
  }
  // At most 127 labels are read.
  std::string dolgo;
  for (int i = 0; i < 130; ++i) dolgo += "a.";
  // 127 letters and the 126 dots between them: 253 characters.
  EXPECT_EQ(Ujemanje(*brez, Besedilo<T>(dolgo.c_str())).size(), 127u * 2 - 1);
  brez->Sprosti();
}

}  // namespace
