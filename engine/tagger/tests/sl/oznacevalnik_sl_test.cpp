// The tagger over the real Slovenian lexicon: real sentences run through the
// segmenter and the tagger as the engine runs them (entity text, the web
// service's similar-word levels), and the readings checked word by word.
// The lexicon folder comes from TAVRIN_SL_LEXICON; without it the tests skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/core/entitete.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "engine/tagger/podobne_besede.h"
#include "platform/codepage.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/realni_leksikon.h"

namespace {

std::string VUtf8(const char* entitete) {
  if (entitete == nullptr) return "";
  const size_t dolzina = std::strlen(entitete);
  std::u16string w(dolzina + 1, u'\0');
  w.resize(PretvoriAvUZEntitetami(w.data(), w.size(), entitete, dolzina, 0));
  std::string a(w.size() * 4 + 1, '\0');
  const int n = plat::WideCharToMultiByte(plat::CP_UTF8, 0, w.data(), static_cast<int>(w.size()), a.data(),
                                          static_cast<int>(a.size()), nullptr, nullptr);
  a.resize(static_cast<size_t>(n < 0 ? 0 : n));
  return a;
}

// One token as the tagger left it: its text and its readings as
// "lemma/tag" (the lemma of a tagger-made reading is empty), in order.
struct Zeton {
  std::string besedilo;
  std::vector<std::string> branja;
};

class RealniLeksikon : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { leksikon.Nalozi(); }
  static void TearDownTestSuite() { leksikon.Sprosti(); }

  void SetUp() override {
    if (!leksikon.Nastavljen()) GTEST_SKIP() << "TAVRIN_SL_LEXICON is not set";
    ASSERT_TRUE(leksikon.Nalozen()) << "the lexicon does not load";
    T_LTXNASTAVITVE* nast = leksikon.Nastavitve();
    // The levels the web service's checking mode sets: similar words for
    // lower-case words and for capitalised words at a sentence start that
    // have no readings; mode 0.
    for (int32_t& s : nast->stopnjeUgibanja) s = 0;
    nast->stopnjeUgibanja[0] = 2;
    nast->stopnjeUgibanja[2] = 2;
    nast->moznostOznacevalnika = 0;
    zbirka = std::make_unique<PrZbirka2SLSL>(nast);
    ASSERT_EQ(zbirka->stanje, 0);
  }

  // Segments and tags a UTF-8 paragraph.
  std::vector<Zeton> Oznaci(const std::string& utf8) {
    std::vector<Zeton> izid;
    const std::string t = Utf8VEntitete(utf8);
    PrRezalnikSL rezalnik(zbirka.get());
    PrOznacevalnikSL oznacevalnik(zbirka.get());
    PrPodatkiBesedila p;
    EXPECT_EQ(p.Vzpostavi(), 0);
    EXPECT_GE(rezalnik.Razrezi(&p, t.c_str(), static_cast<uint32_t>(t.size()), UINT32_MAX, 0, nullptr), 0);
    EXPECT_EQ(oznacevalnik.Oznaci(&p, t.c_str(), nullptr), 0);
    for (int32_t i = 0; i < p.steviloBesed; ++i) {
      Zeton z;
      z.besedilo = VUtf8(t.substr(size_t(p.zacetekBesede[i]), size_t(p.dolzinaBesede[i])).c_str());
      for (int32_t k = 0; k < p.steviloOznakBesede[i]; ++k) {
        const TOznakaBesede& o = p.oznake[p.prvaOznakaBesede[i] + k];
        std::string b = o.idGesla > 0 ? VUtf8(zbirka->VrniLemo(o.idGesla, nullptr, 0, 0)) : "";
        std::string oznaka = zbirka->VrniOznako(o.idOznake);
        while (!oznaka.empty() && oznaka.back() == '-') oznaka.pop_back();
        b += "/" + oznaka;
        if (o.steviloBesed != 1) b += "*" + std::to_string(o.steviloBesed);
        z.branja.push_back(b);
      }
      izid.push_back(z);
    }
    return izid;
  }

  // The readings of the first token with the text in the tagged paragraph.
  std::vector<std::string> Branja(const std::string& stavek, const std::string& beseda) {
    for (const Zeton& z : Oznaci(stavek))
      if (z.besedilo == beseda) return z.branja;
    ADD_FAILURE() << "no token \"" << beseda << "\" in \"" << stavek << "\"";
    return {};
  }

  static testna::RealniLeksikon leksikon;
  std::unique_ptr<PrZbirka2SLSL> zbirka;
};

testna::RealniLeksikon RealniLeksikon::leksikon;

std::string Zdruzi(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : "  ") + x;
  return s;
}

// True when the expected readings all occur in the readings, in this order
// (other readings may lie between them).
bool VRedu(const std::vector<std::string>& branja, const std::vector<std::string>& pricakovana) {
  size_t k = 0;
  for (const std::string& b : branja)
    if (k < pricakovana.size() && b == pricakovana[k]) ++k;
  return k == pricakovana.size();
}

// Readings of words in real sentences: the expected ones, in their order,
// and the first reading. Tags are written without their trailing '-'; "*n"
// is a reading that covers n tokens; a lemma-less reading is the tagger's
// own.
TEST_F(RealniLeksikon, ReadingsOfRealSentences) {
  const struct {
    const char* stavek;
    const char* beseda;
    std::vector<std::string> branja;
  } primeri[] = {
      // The auxiliary first, then the main verb, then the feminine clitic
      // in the genitive.
      {"Janez je doma.", "je", {"biti/Gvpste--n", "biti/Gppste--n", "on/Zotzer--d-s------e"}},
      // Future of biti: the main verb and the auxiliary.
      {"To bo dobro.", "bo", {"biti/Gpppte--n", "biti/Gvppte--n"}},
      // The clitic: masculine before neuter, accusative before genitive.
      {"Vidim ga danes.", "ga", {"on/Zot-et--d-s------e", "on/Zotset--d-s------e", "on/Zot-er--d-s------e"}},
      // "name" is "na mene": the whole form over both tokens and the
      // preposition on the first, the full pronoun on the second.
      {"Vsi so čakali name.", "name", {"name/Zop-et--z-r*2", "na (t)/Dpet"}},
      {"Kupil je 25 jabolk.", "25", {"/Kgzeia----mr", "/Kgzmra", "/Kgsmoa"}},
      {"Kupil je 25 jabolk.", "jabolk", {"jabolko/Sosmr---m"}},
      {"Cena je 3,5 odstotka.", "3,5", {"/Kgzeia----er", "/Kgsmoa----er"}},
      {"Cena je 3,5 odstotka.", "odstotka", {"odstotek/Somer---e", "odstotek/Somdt---d"}},
      {"Stane 1.000 evrov.", "1.000", {"/Kgzeia----mr", "/Kgsmoa"}},
      // A date in three tokens: one reading over all three, then the
      // ordinal readings of its first token.
      {"Rok je 16. 12. 2026.", "16.", {"/Od*3", "/Kvmeiad", "/Kvmera", "/Ov"}},
      {"Rok je 16. decembra 2026.", "16.", {"/Kvmeiad", "/Kvmera"}},
      {"Rok je 16. decembra 2026.", "decembra", {"decembra/Rno", "december/Somer---e"}},
      {"Rok je 16. decembra 2026.", "2026", {"/Kgzeia----mr"}},
      {"Pridem ob 10.30 zjutraj.", "ob", {"ob (m)/Dpem", "ob (t)/Dpet"}},
      {"Pridem ob 10.30 zjutraj.", "10.30", {"/Or"}},
      // "t. i.": each letter with its period an abbreviation.
      {"To je t. i. učinek.", "t.", {"t./O"}},
      {"To je t. i. učinek.", "i.", {"i./O"}},
      // jesti in the present without d; a possessive adjective in -in.
      {"Rad jem jabolka.", "jem", {"jesti/Gppspe--n-----n"}},
      {"To je mamin avto.", "mamin", {"mamin/Psomein", "mamin/Psometn-n"}},
      {"Kako ga že je!", "je", {"biti/Gvpste--n", "jesti/Gppste--n-----n", "on/Zotzer--d-s------e"}},
  };
  for (const auto& p : primeri) {
    const std::vector<std::string> b = Branja(p.stavek, p.beseda);
    EXPECT_TRUE(VRedu(b, p.branja)) << p.stavek << " / " << p.beseda << ": " << Zdruzi(b);
    EXPECT_TRUE(!b.empty() && b[0] == p.branja[0]) << p.stavek << " / " << p.beseda << ": " << Zdruzi(b);
  }
  // "name" second token: the pronoun alone.
  const std::vector<Zeton> z = Oznaci("Vsi so čakali name.");
  ASSERT_GE(z.size(), 5u);
  EXPECT_EQ(z[3].besedilo, "name");
  EXPECT_EQ(z[4].besedilo, "name");
  EXPECT_EQ(z[4].branja, (std::vector<std::string>{"jaz/Zop-et--n-s------e"})) << Zdruzi(z[4].branja);
}

// Splits of one written word into two tokens: a contracted form into its
// parts (each part's reading must have the tag the contraction names), and a
// run-together word after an adverb that is read as its first part.
TEST_F(RealniLeksikon, SplitWords) {
  const struct {
    const char* stavek;
    size_t zetonov;
    size_t prvi;  // the first token of the word
    std::vector<std::string> branja[2];
  } primeri[] = {
      // "eno" is also "en" + "od": its own readings cover both tokens, the
      // parts follow.
      {"Izberite eno možnost.", 5, 1,
       {{"en/Zn-set----p*2", "en'1/Kgsetb*2", "en'1/Kgzetb*2", "en'1/Kgzetb"}, {"od m (r)/Dperm", "od d (r)/Dperd"}}},
      // "daso" for "da so": the first part marked as a non-standard joining.
      {"Pravi, daso doma.", 6, 2,
       {{"da/Vdedid------------Q"}, {"biti/Gppstm--n", "biti/Gvpstm--n"}}},
      {"Rekel je, česo doma.", 7, 3,
       {{"če/Vdedgd------------Q", "če (va)/Vvea-d------------Q"}, {"biti/Gppstm--n", "biti/Gvpstm--n"}}},
      {"To je takoimenovani učinek.", 6, 2, {{"tako (m)/Rm----------------Q"}, {"imenovan/Pkomeid"}}},
  };
  for (const auto& p : primeri) {
    const std::vector<Zeton> z = Oznaci(p.stavek);
    ASSERT_EQ(z.size(), p.zetonov) << p.stavek;
    for (size_t k = 0; k < 2; ++k) {
      const std::vector<std::string>& b = z[p.prvi + k].branja;
      EXPECT_TRUE(VRedu(b, p.branja[k])) << p.stavek << " / " << k << ": " << Zdruzi(b);
    }
  }
}

// Misspelt words get the readings of their similar words, marked 'y'; the
// first one is what the spelling suggestion is made from.
TEST_F(RealniLeksikon, SimilarWordsOfMisspeltWords) {
  const struct {
    const char* stavek;
    const char* beseda;
    const char* prvo;
  } primeri[] = {
      {"Sel sem domov z avtom.", "Sel", "iti/Gpdr-emt------d---y"},  // šel, not the rare "sle"
      {"Prisel je pozno.", "Prisel", "priti/Gpdr-emt------d---y"},
      {"Vidim hiso.", "hiso", "hiša/Sozet---e---------y"},
      {"Nimam casa.", "casa", "čas/Somer---e---------y"},
      {"To je moje zivljenje.", "zivljenje", "življenje/Soset---e---------y"},
      {"Jurti gremo v drzavo.", "Jurti", "jutri/Rno---------------y"},
      {"Jurti gremo v drzavo.", "drzavo", "država/Sozet---e---------y"},
      {"Na mzii je knjiga.", "mzii", "miza/Sozed---e---------y"},
      {"Ko pride, bo knjgia tu.", "knjgia", "knjiga/Sozei---e---------y"},
  };
  for (const auto& p : primeri) {
    const std::vector<std::string> b = Branja(p.stavek, p.beseda);
    ASSERT_FALSE(b.empty()) << p.stavek;
    EXPECT_EQ(b[0], p.prvo) << p.stavek << ": " << Zdruzi(b);
    for (const std::string& x : b) EXPECT_EQ(x.back(), 'y') << p.stavek << ": " << x;
  }
  // A capitalised unknown word inside a sentence gets none under the
  // service's levels: only the guesses from its shape, a proper noun.
  const std::vector<std::string> sel = Branja("Kje je Sel?", "Sel");
  ASSERT_FALSE(sel.empty());
  for (const std::string& x : sel) EXPECT_NE(x.find("/Sm"), std::string::npos) << Zdruzi(sel);
  for (const std::string& x : sel) EXPECT_EQ(x.back(), 'x') << Zdruzi(sel);
}

// Checking modes 3 and 4: similar words also for words with readings, and
// similar-word mode 1, which marks them 'Y' and drops the word's own entries.
TEST_F(RealniLeksikon, SimilarWordModeOne) {
  const int32_t stopnje[8] = {2, 2, 2, 2, 2, 2, 0, 0};
  for (int32_t i = 0; i < 8; ++i) leksikon.Nastavitve()->stopnjeUgibanja[i] = stopnje[i];
  leksikon.Nastavitve()->moznostOznacevalnika = 1;
  std::vector<std::string> b = Branja("Vidim hiso.", "hiso");
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0], "hiša/Sozet---e---------y") << Zdruzi(b);

  b = Branja("Vidim hišo.", "hišo");
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[0], "hiša/Sozet---e") << Zdruzi(b);
  EXPECT_EQ(b[1], "hiša/Sozeo---e") << Zdruzi(b);
  for (size_t k = 2; k < b.size(); ++k) {
    EXPECT_EQ(b[k].back(), 'Y') << Zdruzi(b);
    EXPECT_NE(b[k].substr(0, 5), "hiša/") << Zdruzi(b);
  }
}

// A multi-word unit reads as one reading over its tokens, found through
// the unit records of its first word's entry: the inflected head gives the
// unit its number and case, fixed words must be there, and an agreeing
// modifier must agree. The joined text stays a form of the unit's lemma.
TEST_F(RealniLeksikon, MultiWordUnits) {
  const struct {
    const char* stavek;
    const char* beseda;
    std::vector<std::string> branja;
  } primeri[] = {
      {"Plačal je davka na dohodek.", "davka", {"davek na dohodek/Somer---e*3"}},
      {"Pri davku na dohodek ni izjem.", "davku", {"davek na dohodek/Somed---e*3", "davek na dohodek/Somem---e*3"}},
      {"Govori angleški jezik.", "angleški", {"angleški jezik/Somet--ne*2"}},
      {"Delal je, tako da je utrujen.", "tako", {"tako da/Vde--d*2"}},
  };
  for (const auto& p : primeri) {
    const std::vector<std::string> b = Branja(p.stavek, p.beseda);
    EXPECT_TRUE(VRedu(b, p.branja)) << p.stavek << " / " << p.beseda << ": " << Zdruzi(b);
  }
  // Words that do not make the unit: another preposition, a modifier that
  // does not agree.
  for (const auto& [stavek, beseda] : {std::pair<const char*, const char*>{"Plačal je davka za dohodek.", "davka"},
                                       {"Govori angleška jezika.", "angleška"}}) {
    for (const std::string& b : Branja(stavek, beseda)) EXPECT_EQ(b.find('*'), std::string::npos) << stavek << ": " << b;
  }
  TOznakaBesede o[8] = {};
  EXPECT_GT(zbirka->NajdiBesedo(Utf8VEntitete("davka na dohodek").c_str(), o, 8, 1, 0), 0);
}

}  // namespace

// A number before the sentence's last period gets its ordinal readings
// once, over both tokens; a word in capitals is an acronym, not an
// abbreviation written without its period ("DR" is not "dr.").
TEST_F(RealniLeksikon, OrdinalsAndCapitalsBeforePeriods) {
  const std::vector<Zeton> st = Oznaci("Poglavje 4.");
  ASSERT_EQ(st.size(), 3u);
  size_t vrstilnih = 0;
  for (const std::string& b : st[1].branja)
    if (b.compare(0, 3, "/Kv") == 0 || b.compare(0, 3, "/Ov") == 0) {
      ++vrstilnih;
      EXPECT_EQ(b.substr(b.size() - 2), "*2") << b;
    }
  EXPECT_EQ(vrstilnih, 57u) << Zdruzi(st[1].branja);
  EXPECT_EQ(Branja("DR je kratica.", "DR").front(), "/Sdmei---e---------x");
  EXPECT_EQ(Branja("Dr Novak je tu.", "Dr"), (std::vector<std::string>{"dr./O-----------------n"}));
}
