/*
 * Tests the building of the JSON answers: the matches of a check, with their offsets, replacements
 * and context, and the list of languages. A Preverjanje holds a text, its words, the error entries
 * and a pool of suggestions, and Vhod lends them to the builder; RPreskusnaBesedila supplies
 * predictable names and explanations. Dodelitve makes chosen allocations fail, to show that an
 * answer is either complete or a failure with an empty text.
 */
#include "service/odgovor_json.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

#include "base/core/kopica.h"

namespace {

std::u16string U(const RNizU& n) { return std::u16string(n.Besedilo(), n.Dolzina()); }

std::u16string Odgovor(const T_PREVERJANJEODGOVORA& p, RBesedilaOdgovora& b) {
  RNizU json;
  EXPECT_EQ(ZgradiOdgovorPreverjanja(p, b, &json), 0);
  return U(json);
}

std::u16string Jeziki(const uint16_t* jeziki, uint64_t n, uint16_t jezikOdgovora, RBesedilaOdgovora& b) {
  RNizU json;
  EXPECT_EQ(ZgradiSeznamJezikov(jeziki, n, jezikOdgovora, b, &json), 0);
  return U(json);
}

// Texts as a table would give them: names and explanations of types below
// 100, the name of Slovenian only.
class RPreskusnaBesedila : public RBesedilaOdgovora {
 public:
  std::u16string zadnje;
  // The low ten bits are the primary language, so 36 and 0x0424 get the same name, while 0x0421
  // leaves 33 and gets none.
  const char16_t* ImeJezika(uint16_t jezik, uint16_t) override {
    return (jezik & 0x3FF) == 36 ? u"sloven\u0161\u010dina" : nullptr;
  }
  const char16_t* BesediloNapake(uint32_t vrsta, int vrstaBesedila, uint16_t) override {
    if (vrsta >= 100) return nullptr;
    // Static, since the caller receives a bare pointer. Each type has a separate slot for name and
    // explanation, so fetching one does not overwrite the other.
    static std::u16string besedila[2][100];
    std::u16string& b = besedila[vrstaBesedila][vrsta];
    std::string a = (vrstaBesedila ? "razlaga " : "ime ") + std::to_string(vrsta);
    b.assign(a.begin(), a.end());
    return b.c_str();
  }
};

struct Preverjanje {
  std::u16string besedilo;
  std::vector<T_LTXREZBESEDA> besede;
  std::vector<T_LTXREZNAPAKA> napake;
  // Starts with one null character, so that offset 0 can mean "no suggestion" and real ones begin
  // at 1: after "dve" the pool holds 5 characters and the next suggestion gets offset 5.
  std::u16string predlogi{1, u'\0'};

  Preverjanje(std::u16string t, std::vector<std::pair<uint64_t, uint64_t>> b) : besedilo(std::move(t)) {
    for (auto [z, k] : b) besede.push_back(T_LTXREZBESEDA{z, k, 0, 0, 0});
  }
  // An error entry; a suggestion goes into the pool (null: none).
  T_LTXREZNAPAKA Napaka(int32_t vrsta, uint64_t a, uint64_t b, int32_t zamenjava, const char16_t* predlog) {
    uint64_t odmik = 0;
    if (predlog) {
      odmik = predlogi.size();
      predlogi += predlog;
      predlogi.push_back(0);
    }
    return T_LTXREZNAPAKA{vrsta, a, b, 3, zamenjava, odmik};
  }
  void Dodaj(int32_t vrsta, uint64_t a, uint64_t b, int32_t zamenjava, const char16_t* predlog) {
    napake.push_back(Napaka(vrsta, a, b, zamenjava, predlog));
  }

  // The result points into this object's text, vectors and pool. Take it anew after adding entries
  // or suggestions, which may move them.
  T_PREVERJANJEODGOVORA Vhod(uint16_t jezik = 36) const {
    return {besedilo.c_str(), besedilo.size(), besede.data(),   besede.size(), napake.data(),
            napake.size(),    predlogi.data(), predlogi.size(), jezik,         2048};
  }
};

// "Ena dva tri štiri  ": four words, two blanks after the last one.
Preverjanje Stiri() {
  return Preverjanje(u"Ena dva tri \u0161tiri  ", {{0, 3}, {4, 7}, {8, 11}, {12, 17}});
}

TEST(OdgovorJSON, OffsetsAndReplacementOfEveryKind) {
  // `a` and `b` are a half-open range of word indexes, `o` and `n` the expected offset and length.
  // Words 1 to 3 are "dva tri", 4 to 11. Some kinds widen this: kind 5 starts at the end of the
  // word before, 3, or at the word itself if it is the first; kind 12 runs to the start of the
  // word after, 12, or to the text's end, 19.
  struct Primer {
    uint32_t vrsta;
    uint64_t a, b;
    const char16_t* predlog;
    uint64_t o, n;
    // An empty text is a real replacement, one that deletes the match, and differs from null. The
    // expected text is already escaped for JSON, as the first kind 1 case shows.
    const char16_t* zamenjava;  // null: no replacement
  } primeri[] = {
      {0, 1, 3, u"X", 4, 7, nullptr},
      {1, 1, 3, u"X\"\\\t", 4, 7, u"X\\\"\\\\\\t"},
      {1, 1, 2, u"", 4, 3, u""},
      {2, 1, 3, u"X", 4, 7, nullptr},
      {3, 1, 3, u"X", 4, 3, u"X dva"},
      {4, 1, 3, u"", 4, 3, u"dva "},
      {5, 1, 3, nullptr, 3, 8, u", dva tri"},
      {5, 0, 1, nullptr, 0, 3, u",Ena"},
      {6, 1, 3, nullptr, 4, 7, u"DVA TRI"},
      {7, 1, 3, nullptr, 4, 7, u"Dva tri"},
      {8, 0, 2, nullptr, 0, 7, u"ena dva"},
      {9, 1, 3, nullptr, 4, 7, u" dva tri"},
      {10, 1, 3, nullptr, 3, 8, u"dva tri"},
      {11, 1, 3, nullptr, 4, 7, u"dva tri "},
      {12, 1, 3, nullptr, 4, 8, u"dva tri"},
      {12, 3, 4, nullptr, 12, 7, u"\u0161tiri"},  // no word after: E is the text's end
      {13, 1, 3, nullptr, 4, 7, u"dva tri,"},
      {14, 1, 3, nullptr, 4, 8, u"dva tri "},
      {15, 1, 3, nullptr, 3, 8, u", dva"},
      {15, 1, 2, nullptr, 3, 4, u","},
      {16, 1, 3, nullptr, 3, 8, u"\u00a0dva tri"},
      {17, 1, 3, nullptr, 4, 7, nullptr},
  };
  // Kinds 3 and 4 cover the first word alone and put the suggestion before or after it. Kind 15
  // drops the last word of the range and sets a comma after what precedes it: " dva tri" becomes
  // ", dva", and " dva" becomes ",".
  for (const auto& p : primeri) {
    Preverjanje c = Stiri();
    // Made before Vhod is called, because adding the suggestion may move the pool.
    const T_LTXREZNAPAKA n = c.Napaka(5, p.a, p.b, static_cast<int32_t>(p.vrsta), p.predlog);
    uint64_t o = 0, e = 0;
    // Must succeed for the case to go on: DodajZamenjavo works on the range computed here.
    ASSERT_TRUE(ObsegNapake(c.Vhod(), n, &o, &e)) << p.vrsta;
    EXPECT_EQ(o, p.o) << "kind " << p.vrsta;
    EXPECT_EQ(e - o, p.n) << "kind " << p.vrsta;
    RNizU z;
    EXPECT_EQ(DodajZamenjavo(z, c.Vhod(), n, o, e), p.zamenjava ? 0 : BREZ_ZAMENJAVE) << p.vrsta;
    if (p.zamenjava) {
      EXPECT_EQ(U(z), p.zamenjava) << "kind " << p.vrsta;
    }
  }
}

TEST(OdgovorJSON, EntriesOutsideTheWordsGetNoMatch) {
  Preverjanje c = Stiri();
  uint64_t o, e;
  // The four ranges are empty, reversed, ending past the four words, and wholly past them. The
  // null suggestion leaves the pool alone, so it does not matter which argument of the call is
  // evaluated first.
  for (auto [a, b] : {std::pair<uint64_t, uint64_t>{2, 2}, {3, 1}, {3, 5}, {7, 9}})
    EXPECT_FALSE(ObsegNapake(c.Vhod(), c.Napaka(1, a, b, 1, nullptr), &o, &e));
  c.Dodaj(1, 2, 2, 1, nullptr);
  c.Dodaj(1, 0, 1, 2, nullptr);
  RPreskusnaBesedila b;
  // The rejected entry comes first; the match after it must still open the array without a leading
  // comma.
  const std::u16string json = Odgovor(c.Vhod(), b);
  EXPECT_NE(json.find(u"\"matches\":[{\"offset\":0,\"length\":3,"), std::u16string::npos) << std::string(json.begin(), json.end());
}

// Type 5 has texts: the explanation becomes the message, the name the short message and the
// description. Type 120 has none, so both messages are left out and the description is empty. Its
// kind 2 offers no replacement, which gives an empty array.
TEST(OdgovorJSON, WholeDocumentByteForByte) {
  Preverjanje c = Stiri();
  c.Dodaj(5, 1, 2, 1, u"dve");
  c.Dodaj(120, 3, 4, 2, nullptr);
  RPreskusnaBesedila b;
  EXPECT_EQ(Odgovor(c.Vhod(), b),
            u"{\"software\":{\"name\":\"Korvel Tarvek\",\"version\":\"4.16\",\"buildDate\":"
            u"\"2017-12-04 10:52\",\"apiVersion\":1},\"language\":{\"name\":\"sloven\u0161\u010dina\","
            u"\"code\":\"sl\"},\"matches\":[{\"offset\":4,\"length\":3,\"message\":\"razlaga 5\","
            u"\"shortMessage\":\"ime 5\",\"replacements\":[{\"value\":\"dve\"}],\"context\":{\"text\":"
            u"\"Ena dva tri \u0161tiri  \",\"offset\":4,\"length\":3},\"rule\":{\"id\":\"5\","
            u"\"description\":\"ime 5\",\"category\":{}}},{\"offset\":12,\"length\":5,"
            u"\"replacements\":[],\"context\":{\"text\":\"Ena dva tri \u0161tiri  \",\"offset\":12,"
            u"\"length\":5},\"rule\":{\"id\":\"120\",\"description\":\"\",\"category\":{}}}]}");
  // No entries, a language with a country, and one without name or code.
  c.napake.clear();
  EXPECT_EQ(Odgovor(c.Vhod(0x0424), b),
            u"{\"software\":{\"name\":\"Korvel Tarvek\",\"version\":\"4.16\",\"buildDate\":"
            u"\"2017-12-04 10:52\",\"apiVersion\":1},\"language\":{\"name\":\"sloven\u0161\u010dina\","
            u"\"code\":\"sl-SI\"},\"matches\":[]}");
  const std::u16string brez = Odgovor(c.Vhod(0x0421), b);
  EXPECT_NE(brez.find(u"\"language\":{},"), std::u16string::npos);
}

TEST(OdgovorJSON, ContextWindow) {
  // The window reaches 40 characters to each side of the match. With 41 on a side, one is cut and
  // "..." takes its place, so the match moves to offset 3 + 40 = 43 in the context.
  struct Primer {
    uint64_t pred, po;  // characters before and after a one-character match
    std::u16string kontekst;
    uint64_t odmik;
  } primeri[] = {
      {40, 40, std::u16string(40, u'a') + u"X" + std::u16string(40, u'b'), 40},
      {41, 41, u"..." + std::u16string(40, u'a') + u"X" + std::u16string(40, u'b') + u"...", 43},
      {0, 0, u"X", 0},
  };
  RPreskusnaBesedila b;
  for (const auto& p : primeri) {
    Preverjanje c(std::u16string(p.pred, u'a') + u"X" + std::u16string(p.po, u'b'), {{p.pred, p.pred + 1}});
    c.Dodaj(1, 0, 1, 2, nullptr);
    const std::u16string json = Odgovor(c.Vhod(), b);
    // Writes the offset as decimal digits, for values up to 99: below 10, substr(1) removes the
    // leading zero, so 0 gives "0" and 43 gives "43".
    const std::u16string pricakovano = u"\"context\":{\"text\":\"" + p.kontekst + u"\",\"offset\":" +
                                       std::u16string(1, u'0' + p.odmik / 10).substr(p.odmik < 10) +
                                       std::u16string(1, u'0' + p.odmik % 10) + u",\"length\":1}";
    EXPECT_NE(json.find(pricakovano), std::u16string::npos) << p.pred;
  }
}

TEST(OdgovorJSON, ContextNeverSplitsASurrogatePair) {
  // U+1F600 as a pair sits where each 40-unit window would cut it in half.
  const std::u16string par = u"\U0001F600";
  // X is at 42, and the pairs are at 1 and 82. A window from 42 - 40 = 2 would begin with the
  // second half of the first pair, and one up to 43 + 40 = 83 would end with the first half of the
  // other. Both edges move inwards, to 3 and 82, leaving 39 characters on each side and the match
  // at 3 + 39 = 42.
  Preverjanje c(u"a" + par + std::u16string(39, u'a') + u"X" + std::u16string(39, u'b') + par + u"b",
                {{42, 43}});
  c.Dodaj(1, 0, 1, 2, nullptr);
  RPreskusnaBesedila b;
  const std::u16string json = Odgovor(c.Vhod(), b);
  const std::u16string pricakovano = u"\"text\":\"..." + std::u16string(39, u'a') + u"X" +
                                     std::u16string(39, u'b') + u"...\",\"offset\":42";
  EXPECT_NE(json.find(pricakovano), std::u16string::npos);
}

TEST(OdgovorJSON, Escaping) {
  RNizU n;
  DodajNizJSON(n, u"a\"b\\c\td\ne\rf\x01g\x1fh\u00e8\u0161/", RNizU::VSE);
  EXPECT_EQ(U(n), u"a\\\"b\\\\c\\td\\ne\\rf\\u0001g\\u001fh\u00e8\u0161/");
  RNizU k;
  // The text ends at its null character even though the count is 10; in the next call the count of
  // 2 ends it first. Both calls append to what is there.
  DodajNizJSON(k, u"abc\0def", 10);
  DodajNizJSON(k, u"xyz", 2);
  EXPECT_EQ(U(k), u"abcxy");
}

// The private heap under test: refuses the n-th allocation from now on (0:
// none) or every allocation above a size, and counts the questions.
struct Dodelitve {
  static inline int vprasanj = 0;
  static inline int odpovejPri = 0;
  static inline size_t najvecBajtov = SIZE_MAX;
  static inline int odpovedi = 0;
  static inline int poPrviOdpovedi = 0;
  static bool Preskus(size_t bajtov) {
    ++vprasanj;
    // Tested before this call's own refusal is counted, so the refused call is not included: with
    // the third refused, only a fourth would raise this to 1.
    if (odpovedi) ++poPrviOdpovedi;
    const bool zavrni = vprasanj == odpovejPri || bajtov > najvecBajtov;
    if (zavrni) ++odpovedi;
    return !zavrni;
  }
  explicit Dodelitve(int pri = 0, size_t najvec = SIZE_MAX) {
    vprasanj = odpovedi = poPrviOdpovedi = 0;
    odpovejPri = pri;
    najvecBajtov = najvec;
    NastaviPreskusDodelitve(&Preskus);
  }
  ~Dodelitve() { NastaviPreskusDodelitve(nullptr); }
};

// A check with matches of every replacement kind, long enough for the
// context windows to be cut.
Preverjanje VseVrste() {
  std::u16string t;
  std::vector<std::pair<uint64_t, uint64_t>> besede;
  // Each round adds 9 characters, so word i starts at 9 * i and the text has 360. The tab, and the
  // quotes in the suggestions, bring escaping into the allocations under test.
  for (int i = 0; i < 40; ++i) {
    besede.push_back({t.size(), t.size() + 6});
    t += u"beseda\t\u010d ";
  }
  Preverjanje c(t, besede);
  for (int vrsta = 0; vrsta <= 17; ++vrsta) c.Dodaj(vrsta + 3, 2 * vrsta, 2 * vrsta + 2, vrsta, u"predlog \"x\"");
  return c;
}

TEST(OdgovorJSON, EveryRefusedAllocationFailsTheWholeAnswer) {
  const Preverjanje c = VseVrste();
  RPreskusnaBesedila b;
  RNizU cel;
  int dodelitev;
  {
    // Refuses nothing and just counts, which gives the range of the loop below. The block ends the
    // counting before that loop.
    Dodelitve d;
    ASSERT_EQ(ZgradiOdgovorPreverjanja(c.Vhod(), b, &cel), 0);
    dodelitev = Dodelitve::vprasanj;
  }
  ASSERT_GT(dodelitev, 20);
  // Whichever allocation is refused, the answer is a failure and empty,
  // never a shorter document; and the building stops at that point.
  for (int k = 1; k <= dodelitev; ++k) {
    Dodelitve d(k);
    // Old content shows that a failure empties the text. It has to be short enough to need no heap
    // block, or for k = 1 the refusal would hit this line and not the building.
    RNizU json(u"staro");
    EXPECT_EQ(ZgradiOdgovorPreverjanja(c.Vhod(), b, &json), KODA_NIPOMNILNIKA) << k;
    EXPECT_EQ(json.Dolzina(), 0u) << k;
    EXPECT_EQ(Dodelitve::poPrviOdpovedi, 0) << k;
  }
  // With the allocations granted again, the same document.
  RNizU znova;
  ASSERT_EQ(ZgradiOdgovorPreverjanja(c.Vhod(), b, &znova), 0);
  EXPECT_EQ(U(znova), U(cel));
}

TEST(OdgovorJSON, UnderAMemoryLimitTheAnswerFailsWithoutRetryingPerCharacter) {
  Preverjanje c = VseVrste();
  // Makes 3018 entries, whose answer cannot fit in a block of 64 KB, so a growing text must meet
  // the limit.
  for (int i = 0; i < 3000; ++i) c.Dodaj(1, 1, 2, 1, nullptr);
  RPreskusnaBesedila b;
  Dodelitve d(0, 64 * 1024);
  RNizU json;
  EXPECT_EQ(ZgradiOdgovorPreverjanja(c.Vhod(), b, &json), KODA_NIPOMNILNIKA);
  EXPECT_EQ(json.Dolzina(), 0u);
  // One refusal, and no allocation asked for after it.
  EXPECT_EQ(Dodelitve::odpovedi, 1);
  EXPECT_EQ(Dodelitve::poPrviOdpovedi, 0);

  // The languages' answer and the escaping report the same way.
  Dodelitve d2(1);
  const uint16_t jeziki[] = {36, 0x0424};
  RNizU seznam(u"staro");
  EXPECT_EQ(ZgradiSeznamJezikov(jeziki, 2, 2048, b, &seznam), KODA_NIPOMNILNIKA);
  EXPECT_EQ(seznam.Dolzina(), 0u);
  // The counters are shared, so this starts them again: the next allocation is once more the
  // first, and is refused. It also replaces the settings of the guards above.
  Dodelitve d3(1);
  RNizU n;
  EXPECT_EQ(DodajNizJSON(n, u"dovolj dolgo besedilo za blok kopice", RNizU::VSE), KODA_NIPOMNILNIKA);
}

TEST(OdgovorJSON, Languages) {
  RPreskusnaBesedila b;
  // The code is the primary language in both Slovenian entries, and the country shows in the long
  // code alone. A language without name or code keeps its place as an empty object.
  const uint16_t jeziki[] = {36, 0x0424, 0x0421};
  EXPECT_EQ(Jeziki(jeziki, 3, 2048, b),
            u"[{\"name\":\"sloven\u0161\u010dina\",\"code\":\"sl\",\"longCode\":\"sl\"},"
            u"{\"name\":\"sloven\u0161\u010dina\",\"code\":\"sl\",\"longCode\":\"sl-SI\"},{}]");
  EXPECT_EQ(Jeziki(nullptr, 0, 2048, b), u"[]");
}

}  // namespace
