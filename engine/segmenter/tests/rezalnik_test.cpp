// Segmentation of whole texts: special tokens, word rules, sentence ends,
// quoted speech, predefined cuts, limits and bad input.
#include <gtest/gtest.h>

#include <string>

#include "base/core/kazalnik_napredka.h"
#include "engine/segmenter/tests/pomoc.h"

namespace {

struct Primer {
  const char* besedilo;
  const char* stavki;  // "[tok|tok]flags" per sentence; "#k" kind, "~" a point that ends nothing
};

void PreveriTabelo(const Primer* primeri, size_t n) {
  Rezanje r;
  for (size_t i = 0; i < n; ++i) {
    ASSERT_EQ(r.Razrezi(primeri[i].besedilo), 0) << primeri[i].besedilo;
    EXPECT_EQ(r.Stavki(), primeri[i].stavki) << primeri[i].besedilo;
  }
}

TEST(Rezalnik, SpecialTokens) {
  const Primer primeri[] = {
      {"", ""},
      {"Poglej stran.si, prosim.", "[Poglej|stran.si#1|,|prosim|.]"},
      {"Glej http://www.stran.org/a?b=1.", "[Glej|http://www.stran.org/a?b=1#1|.]"},
      {"stran.org", "[stran.org]"},  // no listed ending, no scheme: an ordinary protected word
      {"www", "[www#1]"},
      {"Pi&scaron;i na ime@domena.si!", "[Pi&scaron;i|na|ime@domena.si#3|!]"},
      // A bare IPv4 address is a URL host, so the URL (tried first) takes it.
      {"Stre&zcaron;nik 192.168.0.1 in ::1", "[Stre&zcaron;nik|192.168.0.1#1|in|::1#2]"},
      {"Super :-)) res", "[Super|:-))#9|res]"},
      {"Klic +386 1 234 56 78 danes", "[Klic|+386 1 234 56 78#41|danes]"},
      {"234 56 78", "[234|56|78]"},               // the digit string begins with "2"
      {"Vzemi 1 1/2 skodelice.", "[Vzemi|1 1/2#10|skodelice|.]"},
      {"1/2x", "[1/2x]"},                         // no boundary after the fraction
      {"pi je 3,14 pribli&zcaron;no", "[pi|je|3,14#11|pribli&zcaron;no]"},
      {"1.000 in 5 000", "[1.000#11|in|5 000#11]"},
      {"Ob 12:30 pridem.", "[Ob|12:30#30|pridem|.]"},
      {"12:30h", "[12:30h]"},
      {"Voda H2O in CO.", "[Voda|H2O#42|in|CO|.]"},
      {"Fe2O3 NaCl", "[Fe2O3|NaCl]"},             // "F" and "N" hide "Fe" and "Na": no formula
      {"XII", "[XII]"},
      {"12. 3. 2017", "[12.|3.|2017]"},
      {"12.3.2017", "[12.3.2017]"},
  };
  PreveriTabelo(primeri, std::size(primeri));
}

TEST(Rezalnik, WordRules) {
  const Primer primeri[] = {
      {"NLB-ja EU-ju 5-ih", "[NLB-ja|EU-ju|5-ih]"},
      {"AB-X MB-X", "[AB-X|MB|-|X]"},
      {"pol-ure", "[pol|-|ure]"},
      {"5km in 20&percnt;", "[5|km|in|20|&percnt;]"},
      {"ime.priimek.sl", "[ime.priimek.sl]"},
      {"Ra&ccaron;un.exe", "[Ra&ccaron;un.|exe]"},  // a small letter follows: the point joins the word
      {"datoteka.EXE", "[datoteka.EXE]"},
      {"od 5-10 let", "[od|5|-|10|let]"},
      {"temperatura -5 stopinj", "[temperatura|-5|stopinj]"},
      {"a -- b", "[a|--|b]"},
      {"a--b", "[a-|-|b]"},  // "a-" is a one-letter word with a hyphen
      {"rock'n'roll", "[rock'n'roll]"},
      {"Janez' hi&scaron;a", "[Janez|'|hi&scaron;a]"},
      {"To je 1,5 kg.", "[To|je|1,5#11|kg|.]"},
      {"&ccaron;rka &Scaron;", "[&ccaron;rka|&Scaron;]"},
      {"Stop...Naprej", "[Stop|...][Naprej]"},
  };
  PreveriTabelo(primeri, std::size(primeri));
}

TEST(Rezalnik, SentenceEnds) {
  const Primer primeri[] = {
      {"dr. Novak", "[dr.|Novak]"},
      {"To je dr. Vse.", "[To|je|dr.|Vse|.]"},
      {"To je Dr. Vse.", "[To|je|Dr.|Vse|.]"},          // compared without case
      {"itd. Naprej", "[itd.][Naprej]"},
      {"Rojen je 5. maja.", "[Rojen|je|5.|maja|.]"},
      {"Bilo jih je 5. Potem so odpotovali.", "[Bilo|jih|je|5|.~|Potem|so|odpotovali|.]"},
      {"leta 1991. Potem", "[leta|1991|.][Potem]"},
      {"III. poglavje", "[III.|poglavje]"},
      {"Poglavje III. Naslednje", "[Poglavje|III|.~|Naslednje]"},
      {"A. Novak", "[A.|Novak]"},
      {"mag.", "[mag|.]"},                              // "!mag": not at the end of the text
      {"mag. Novak", "[mag.|Novak]"},
      {"ust. 5", "[ust.|5]"},                           // "#ust": before a space and a digit
      {"ust. Novak", "[ust|.][Novak]"},
      {"Kal. Ena", "[Kal|.][Ena]"},  // "=kal": a case-sensitive entry
      {"kal. Ena", "[kal.|Ena]"},
      {"Ena. Dve! Tri? &Scaron;tiri&hellip; Pet",
       "[Ena|.][Dve|!][Tri|?][&Scaron;tiri|&hellip;][Pet]"},
      {"To je g. Ne.", "[To|je|g.|Ne|.]"},
      {"5.&nbsp;maja", "[5.|maja]"},
      {". Zacetek", "[.][Zacetek]"},
  };
  PreveriTabelo(primeri, std::size(primeri));
}

TEST(Rezalnik, QuotedSpeech) {
  const Primer primeri[] = {
      {"Rekel je: &raquo;Pridi!&laquo;", "[Rekel|je|:][&raquo;|Pridi|!|&laquo;]7"},
      {"&raquo;Pridi!&laquo; je rekel.", "[&raquo;|Pridi|!|&laquo;]7[je|rekel|.]"},
      {"&raquo;Ena. Dve.&laquo; Tri.", "[&raquo;|Ena|.]3[Dve|.|&laquo;]5[Tri|.]"},
      {"&raquo;Pridi,&laquo; je rekel.", "[&raquo;|Pridi|,|&laquo;]7[je|rekel|.]"},
      {"&bdquo;Ena. Dve", "[&bdquo;|Ena|.]3[Dve]1"},  // unpaired: the quote never closes
      {"&laquo;Ena.", "[&laquo;|Ena|.]"},             // a closing mark opens nothing
  };
  PreveriTabelo(primeri, std::size(primeri));
}

TEST(Rezalnik, PredefinedCuts) {
  Rezanje r;
  const T_DoLoCeNiRaZrEz razrezi[] = {{5, 4, "ime"}, {0, 0, ""}};
  ASSERT_EQ(r.Razrezi("abcdefghijkl mn", UINT32_MAX, razrezi), 0);
  EXPECT_EQ(r.Zetoni(), "abcde|fghi#-1|jkl|mn");

  // A cut that runs past the text is clipped; one beyond it or negative is skipped.
  const T_DoLoCeNiRaZrEz cez[] = {{-3, 2, "a"}, {40, 2, "b"}, {3, 100, "c"}, {0, 0, ""}};
  ASSERT_EQ(r.Razrezi("abc defg", UINT32_MAX, cez), 0);
  EXPECT_EQ(r.Zetoni(), "abc| defg#-3");
  EXPECT_EQ(r.pb.steviloStavkov, 1);
}

TEST(Rezalnik, LimitsAndRecord) {
  Rezanje r;
  ASSERT_EQ(r.Razrezi("Ena. Dve. Tri.", 1), 0);
  EXPECT_EQ(r.Stavki(), "[Ena|.]");

  // The byte limit ends the text.
  r.besedilo = "Ena dve";
  ASSERT_EQ(r.rezalnik.Razrezi(&r.pb, r.besedilo.c_str(), 3, UINT32_MAX, 7, nullptr), 0);
  EXPECT_EQ(r.Stavki(), "[Ena]");
  EXPECT_EQ(r.pb.vrstaOdstavka, 7u);
  ASSERT_EQ(r.pb.steviloOdstavkov, 1);
  EXPECT_EQ(r.pb.prviStavekOdstavka[0], 0);
  EXPECT_EQ(r.pb.steviloStavkovOdstavka[0], 1);

  // A second call starts afresh.
  ASSERT_EQ(r.Razrezi("x"), 0);
  EXPECT_EQ(r.Stavki(), "[x]");
}

TEST(Rezalnik, SpecialWordsOption) {
  Rezanje r;
  ASSERT_EQ(r.Razrezi("# a"), 0);
  EXPECT_EQ(r.Zetoni(), "#|a");
  EXPECT_EQ(r.pb.vrstaBesede[0], BESEDA_LOCILO);
  r.nastavitve.posebneBesede = 1;
  ASSERT_EQ(r.Razrezi("#oznaka a"), 0);
  EXPECT_EQ(r.Zetoni(), "#oznaka|a");
  EXPECT_EQ(r.pb.vrstaBesede[0], BESEDA_BESEDA);
}

class Ustavi : public RKazalnikNapredka {
 public:
  int dovoljeno = 0;
  void Sporoci(void*) override {}
  void Najavi(void*) override {}
  void NastaviObseg(int64_t, int64_t) override {}
  void NastaviPolozaj(int64_t) override {}
  void NastaviZastavico(uint8_t) override {}
  bool AliPrekini() override { return dovoljeno-- <= 0; }
};

TEST(Rezalnik, StopRequest) {
  Rezanje r;
  Ustavi ustavi;
  r.nastavitve.kazalnik = &ustavi;
  EXPECT_EQ(r.Razrezi("Ena. Dve."), KODA_REZALNIK_USTAVLJEN);  // asked before anything is done
  ustavi.dovoljeno = 2;  // the call and the first point pass; the second point stops
  EXPECT_EQ(r.Razrezi("Ena. Dve. Tri."), KODA_REZALNIK_USTAVLJEN);
  EXPECT_EQ(r.Stavki(), "[Ena|.]");
  r.nastavitve.kazalnik = nullptr;
}

TEST(Rezalnik, BatchUsesEachChunk) {
  Rezanje r;
  PrPodatkiBesedila drugi;
  PrPodatkiBesedila* podatki[] = {&r.pb, &drugi};
  const char* besedila[] = {"Ena.", "Dve tri."};
  ASSERT_EQ(r.rezalnik.RazreziVec(2, podatki, besedila, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(r.pb.steviloBesed, 2);
  EXPECT_EQ(drugi.steviloBesed, 3);
  EXPECT_EQ(r.nastavitve.kazalnik, nullptr);  // the batch's own indicator is gone again
}

TEST(Rezalnik, BadInputEndsCleanly) {
  Rezanje r;
  const std::string beseda(100000, 'a');
  ASSERT_EQ(r.Razrezi(beseda), 0);
  EXPECT_EQ(r.pb.steviloBesed, 1);
  EXPECT_EQ(r.pb.dolzinaBesede[0], 100000);

  std::string locila;
  for (int i = 0; i < 2000; ++i) locila += "!?.,-&raquo;";
  ASSERT_EQ(r.Razrezi(locila), 0);
  EXPECT_GT(r.pb.steviloStavkov, 0);

  // Broken entities, markers without their end, a lone "&" at the end.
  const std::string pokvarjeno = "&ccaron &#; &#xZZ; &neznano; \x12 abc &#99999999999999999999; a&";
  ASSERT_EQ(r.Razrezi(pokvarjeno), 0);
  int64_t skupaj = 0;
  for (int32_t i = 0; i < r.pb.steviloBesed; ++i) {
    EXPECT_GE(r.pb.zacetekBesede[i], skupaj);
    skupaj = r.pb.zacetekBesede[i] + r.pb.dolzinaBesede[i];
  }
  EXPECT_LE(skupaj, static_cast<int64_t>(pokvarjeno.size()));

  // A run that the word rules cut into many words (each tried for special tokens).
  std::string niz;
  for (int i = 0; i < 5000; ++i) niz += "aa-";
  ASSERT_EQ(r.Razrezi(niz), 0);
  EXPECT_EQ(r.pb.steviloBesed, 10000);
}

}  // namespace

namespace {

// The other languages' segmenters with their lexicon's source language.
template <class R>
std::string Razrezi(int32_t jezik, const std::string& t) {
  T_LTXNASTAVITVE nastavitve;
  PrZbirka zbirka(&nastavitve, jezik);
  R rezalnik(&zbirka);
  PrPodatkiBesedila pb;
  EXPECT_EQ(rezalnik.VrniStanje(), 0);
  EXPECT_EQ(rezalnik.Razrezi(&pb, t.c_str(), UINT32_MAX, UINT32_MAX, 0, nullptr), 0);
  std::string r;
  for (int32_t s = 0; s < pb.steviloStavkov; ++s) {
    r += "[";
    for (int32_t i = 0; i < pb.steviloBesedStavka[s]; ++i) {
      const int32_t b = pb.prvaBesedaStavka[s] + i;
      r += (i ? "|" : "") + t.substr(static_cast<size_t>(pb.zacetekBesede[b]), static_cast<size_t>(pb.dolzinaBesede[b]));
      if (pb.vrstaZetona[b] != 0) r += "#" + std::to_string(pb.vrstaZetona[b]);
    }
    r += "]";
  }
  return r;
}

TEST(RezalnikJezikov, LanguageRulesAndSettings) {
  EXPECT_EQ(Razrezi<PrRezalnikEN>(KODA_EN, "Mr. Smith paid 1,000.50 etc. Then he left."),
            "[Mr.|Smith|paid|1,000.50#11|etc.][Then|he|left|.]");
  EXPECT_EQ(Razrezi<PrRezalnikEN>(KODA_EN, "It's the cats' toy."), "[It's|the|cats'|toy|.]");  // a plural possessive keeps its apostrophe
  EXPECT_EQ(Razrezi<PrRezalnikEN>(KODA_EN, "on 12/31/2020 ok"), "[on|12/31/2020|ok]");  // a date: ordinary rules
  EXPECT_EQ(Razrezi<PrRezalnikDE>(KODA_DE, "Am 3. Oktober bzw. danach."), "[Am|3.|Oktober|bzw.|danach|.]");
  EXPECT_EQ(Razrezi<PrRezalnikFR>(KODA_FR, "l'homme est-il"), "[l'|homme|est-il]");
  EXPECT_EQ(Razrezi<PrRezalnikSQ>(KODA_SQ, "Tirana-n sot"), "[Tirana-n|sot]");
  EXPECT_EQ(Razrezi<PrRezalnikHR>(KODA_HR, "Ovo je 5 000 kn."), "[Ovo|je|5 000#11|kn|.]");
}

}  // namespace
