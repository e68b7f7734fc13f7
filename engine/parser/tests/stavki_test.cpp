// The clause splitter over hand-built sentences: each row gives a chunk text,
// its tokens with the first letters of their readings, and the clause records
// expected for the sentence.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

// Tokens of one or more sentences, written as "text/TAG/TAG ... | ...":
// a word without "/" has one noun reading, "text/" none; "TAG*k" covers k
// tokens; "~." is a sentence-internal full stop; a token without letters or
// digits, or a punctuation entity, is punctuation.
std::vector<testna::Poved> Povedi(const std::string& zapis) {
  // One sentence exists before any token is read, so an empty string yields a single sentence
  // without tokens; that is how the "empty sentence" row reaches the splitter.
  std::vector<testna::Poved> povedi(1);
  std::istringstream vhod(zapis);
  for (std::string z; vhod >> z;) {
    if (z == "|") {
      povedi.emplace_back();
      continue;
    }
    testna::Zeton zeton;
    // The size test lets a lone "~" go on as ordinary punctuation. For "~." the tilde is dropped
    // and the text "." is stored with the full-stop kind instead of the punctuation kind.
    if (z.size() > 1 && z[0] == '~') {
      zeton = {z.substr(1), {}, BESEDA_PIKA};
    } else {
      // The search starts at 1, so a token that begins with a slash keeps it as text. Without a
      // slash poz is npos, and substr then takes the whole token.
      const size_t poz = z.find('/', 1);
      zeton.besedilo = z.substr(0, poz);
      bool imaCrke = false;
      // The cast matters because isalnum is undefined for negative char values, which bytes above
      // 127 can have where char is signed.
      for (char c : zeton.besedilo) imaCrke = imaCrke || std::isalnum(static_cast<unsigned char>(c));
      // These entities contain letters, so the loop above would take them for words; an entity
      // inside a word, as in "pa&ccaron;", must still count as a word.
      const bool entitetaLocila = zeton.besedilo == "&ndash;" || zeton.besedilo == "&mdash;" ||
                                  zeton.besedilo == "&quot;" || zeton.besedilo == "&rdquo;";
      // Punctuation is decided before the readings are looked at, so tags written after such a
      // token are ignored.
      if (!imaCrke || entitetaLocila) {
        zeton.vrsta = BESEDA_LOCILO;
      } else if (poz == std::string::npos) {
        zeton.branja.push_back({1, "Somei"});
      } else {
        std::istringstream oznake(z.substr(poz + 1));
        // "x/" leaves an empty stream, so the loop never runs and the word stays without readings.
        // "Delam/Gppspe/Somei" gives two readings in the order written.
        for (std::string o; std::getline(oznake, o, '/');) {
          if (o.empty()) continue;
          const size_t zvezdica = o.find('*');
          // "Somei*3" becomes the tag "Somei" over three tokens; without a star the count is 1.
          // stoi throws above the int range, so 2147483647 is the largest count a row can give.
          const int32_t besed = zvezdica == std::string::npos ? 1 : std::stoi(o.substr(zvezdica + 1));
          zeton.branja.push_back({1, o.substr(0, zvezdica), besed});
        }
      }
    }
    povedi.back().zetoni.push_back(zeton);
  }
  return povedi;
}

// The records as "first-end", "+" for a strong opening, ":k" for end kind k.
std::string Zapis(const PrAnaliza1& a) {
  // Ends are exclusive: "0-1:1 1-2+ 2-6" means token 0 closed with end kind 1, token 1 opened
  // strongly, then tokens 2 to 5. When a record has both marks, "+" comes first, as in "1-2+:1".
  std::string s;
  for (int32_t k = 0; k < a.steviloStavkov; ++k) {
    const T_STAVEK_POVEDI& r = a.stavki[k];
    if (!s.empty()) s += ' ';
    s += std::to_string(r.Zacetek) + "-" + std::to_string(r.Konec);
    if (r.MocnoOdprt) s += '+';
    if (r.VrstaReza) s += ":" + std::to_string(r.VrstaReza);
  }
  return s;
}

// Holds everything a split needs. analiza keeps raw pointers into besedilo and vhod and to zbirka,
// so it is declared last and destroyed first; keep that order when adding fields.
struct Okolje {
  explicit Okolje(int32_t jezik = KODA_SL) : zbirka(jezik) {}

  // Builds the chunk and splits sentence `poved` (the last one by default);
  // false when a token is not found in the text.
  bool Razdeli(const std::string& t, const std::string& zetoni, int32_t poved = -1) {
    // The text is copied into the member before anything else because analiza->besedilo points
    // into it after this call returns.
    besedilo = t;
    vhod = testna::Zgradi(zbirka, besedilo, Povedi(zetoni));
    if (!vhod) return false;
    // In vhod, steviloStavkov counts sentences, while the field of the same name in analiza counts
    // clauses. For "Dela . | Janez je doma" the default picks sentence 1.
    if (poved < 0) poved = vhod->steviloStavkov - 1;
    analiza = std::make_unique<PrAnaliza1>(&zbirka);
    analiza->besedilo = besedilo.c_str();
    analiza->vhod = vhod.get();
    analiza->prvaBeseda = vhod->prvaBesedaStavka[poved];
    analiza->steviloBesed = vhod->steviloBesedStavka[poved];
    // The stale value shows that the splitter sets the count itself: the empty sentence must come
    // out with 0 records, not 77.
    analiza->steviloStavkov = 77;  // a previous sentence's count
    // EXPECT is used here because ASSERT returns without a value and would not compile in a bool
    // function. A fatal failure in PreveriInvariante leaves just that helper, so Razdeli still
    // returns true.
    EXPECT_EQ(analiza->RazdeliNaStavke(), 0);
    PreveriInvariante();
    return true;
  }

  // Records tile the sentence in order, none is empty, and every field this
  // step does not decide is 0.
  void PreveriInvariante() const {
    const PrAnaliza1& a = *analiza;
    const int32_t n = a.steviloBesed;
    // There are no records exactly when the sentence has no tokens; one token already needs one
    // record.
    ASSERT_EQ(a.steviloStavkov == 0, n == 0);
    // This has to be fatal, since the loop below indexes stavki up to the count.
    ASSERT_LE(a.steviloStavkov, meje::STAVKOV);
    int32_t konec = 0;
    for (int32_t k = 0; k < a.steviloStavkov; ++k) {
      const T_STAVEK_POVEDI& r = a.stavki[k];
      // Comparing each start with the previous end catches gaps and overlaps alike; the first
      // record must therefore start at 0.
      EXPECT_EQ(r.Zacetek, konec) << k;
      EXPECT_LT(r.Zacetek, r.Konec) << k;
      // The check treats the marks as one numeric range, so a new mark must lie between these two
      // constants or the bounds must be changed.
      EXPECT_TRUE(r.OznakaBranj >= BRANJA_VSA && r.OznakaBranj <= BRANJA_BREZ_BESED) << k;
      // The OR is 0 only if all five fields are 0, so one comparison covers them, though a failure
      // does not tell which one was set.
      EXPECT_EQ(r.NadomestnaAnaliza | r.OdstranjenaBranja | r.Analiza | r.Zdruzitev | r.Skupina, 0) << k;
      EXPECT_GE(r.VrstaReza, 0);
      EXPECT_LE(r.VrstaReza, REZ_PRIMERJAVA);
      EXPECT_NE(r.VrstaReza, 5);
      konec = r.Konec;
    }
    if (n > 0) {
      EXPECT_EQ(konec, n);
      // The first clause is never opened strongly, even if the sentence starts with a word that
      // cuts strongly elsewhere, such as "je" in "Je doma".
      EXPECT_EQ(a.stavki[0].MocnoOdprt, 0);
    }
  }

  testna::Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<PrAnaliza1> analiza;
};

// besedilo carries the real spacing and zetoni just the division into tokens. "dela - dela" and
// "dela -dela" have the same tokens but expect "0-1 1-3" and "0-3", so the spacing must be kept
// exact.
struct Primer {
  const char* opis;
  const char* besedilo;
  const char* zetoni;
  const char* stavki;
};

void PreveriPrimere(int32_t jezik, const std::vector<Primer>& primeri) {
  // A fresh Okolje per row keeps state from leaking between rows. A row whose tokens are not found
  // in its text ends the whole table, while a wrong split is reported and the next row still runs.
  for (const Primer& p : primeri) {
    Okolje o(jezik);
    ASSERT_TRUE(o.Razdeli(p.besedilo, p.zetoni)) << p.opis;
    EXPECT_EQ(Zapis(*o.analiza), p.stavki) << p.opis << ": " << p.besedilo;
  }
}

TEST(RazdeliNaStavke, SentenceShapes) {
  // In the last row the inner full stop is token 3 and stays with the clause it ends, so the next
  // clause starts at 4. In the row before it, the second sentence gives the same numbers as "Janez
  // je doma" would alone.
  PreveriPrimere(KODA_SL, {
      {"one token", "Dela", "Dela", "0-1"},
      {"empty sentence", "", "", ""},
      // "je" after a word opens a tentative clause; the comma cuts before
      // itself, and "da" right after the comma cuts no more.
      {"the six-token example", "Delal je, da dela.", "Delal/Ggdr je/Gvpste , da/Vd dela/Gppste .",
       "0-1:1 1-2+ 2-6"},
      {"positions count from the sentence", "Dela. Janez je doma", "Dela . | Janez je doma", "0-1:1 1-3+"},
      {"a sentence-internal full stop ends a clause", "Bil je 5. maja", "Bil/Ggdr je/Gv 5 ~. maja",
       "0-1:1 1-4+ 4-5"},
  });
}

TEST(RazdeliNaStavke, Punctuation) {
  // Commas, opening brackets and semicolons belong to the clause they open, a colon to the one it
  // ends. A closing bracket goes either way: before "Ana" it opens 3-5, before ";" it stays in
  // 1-4. Punctuation cuts even inside a multi-token reading, unlike the word rules in the Cover
  // test.
  PreveriPrimere(KODA_SL, {
      {"comma", "Janez, Marko", "Janez , Marko", "0-1 1-3"},
      {"comma inside a multi-token reading", "Janez, Marko", "Janez/Somei*3 , Marko", "0-1 1-3"},
      {"brackets and semicolon", "Janez (Marko); Ana", "Janez ( Marko ) ; Ana", "0-1 1-4 4-6"},
      {"a closing bracket before a word cuts", "Janez (Marko) Ana", "Janez ( Marko ) Ana", "0-1 1-3 3-5"},
      {"a closing bracket before punctuation or the end closes its clause", "Janez (Marko).",
       "Janez ( Marko ) .", "0-1 1-5"},
      {"hyphen before a space", "dela - dela", "dela - dela", "0-1 1-3"},
      {"hyphen joined to the next token", "dela -dela", "dela - dela", "0-3"},
      {"en dash always cuts", "dela &ndash;dela", "dela &ndash; dela", "0-1 1-3"},
      {"hyphen ending the text counts as spaced", "Dela -", "Dela -", "0-1 1-2"},
      {"full stop does not cut", "Dr. Janez", "Dr . Janez", "0-3"},
      {"a word after a colon", "Opomba: dela", "Opomba : dela", "0-2 2-3"},
      {"a colon cuts inside a cover", "Opomba: dela", "Opomba/Somei*3 : dela", "0-2 2-3"},
      {"a two-character colon token does not", "Opomba:: dela", "Opomba :: dela", "0-3"},
  });
}

TEST(RazdeliNaStavke, ConnectivesAndPronouns) {
  // A connective that cuts by itself opens its clause strongly. After a comma the cut has already
  // been made, so the clause 1-4 in "Janez, in Marko" has no "+". A preposition moves the cut
  // before itself, so "o katerem" stays together in 1-4.
  PreveriPrimere(KODA_SL, {
      {"connective", "Janez in Marko", "Janez in Marko", "0-1 1-3+"},
      {"connective after a comma", "Janez, in Marko", "Janez , in Marko", "0-1 1-4"},
      {"connective after a closing quote and a space", "\"Dela\" ker dela", "\" Dela \" ker dela",
       "0-3 3-5+"},
      {"connective right after a closing quote", "\"Dela\"ker dela", "\" Dela \" ker dela", "0-5"},
      {"connective after a closing bracket", "(Dela) ker dela", "( Dela ) ker dela", "0-2 2-3 3-5+"},
      {"kot after a word", "Dela kot Janez", "Dela kot Janez", "0-1 1-3+"},
      {"kljub temu, da", "Dela kljub temu, da dela", "Dela kljub temu , da dela", "0-1 1-3+ 3-6"},
      {"kljub alone", "Dela kljub temu", "Dela kljub temu", "0-3"},
      {"medtem, ko", "Dela medtem, ko dela", "Dela medtem , ko dela", "0-1 1-2+ 2-5"},
      {"pa&ccaron; pa", "Ne dela pa&ccaron; pa", "Ne dela pa&ccaron; pa", "0-2 2-4+"},
      {"prosim before a full stop cuts plainly", "Pridi prosim.", "Pridi prosim .", "0-1 1-3"},
      {"prosim elsewhere", "Pridi prosim domov", "Pridi prosim domov", "0-3"},
      {"relative pronoun as the second token", "Janez kateri dela", "Janez kateri/Zz dela", "0-1 1-3"},
      {"relative pronoun before a full stop", "Janez kateri.", "Janez kateri/Zz .", "0-3"},
      {"relative pronoun first in its clause", "Kateri dela", "Kateri/Zz dela", "0-2"},
      {"preposition before a relative pronoun", "Janez o katerem dela", "Janez o/Dm katerem/Zz dela",
       "0-1 1-4"},
      {"the same after a comma", "Janez, o katerem dela", "Janez , o/Dm katerem/Zz dela", "0-1 1-5"},
      {"koliko with a pronoun reading cuts strongly", "Vem koliko dela", "Vem koliko/Zv dela", "0-1 1-3+"},
  });
}

// The Slovenian word rules, one row (or a pair) per rule.
TEST(RazdeliNaStavke, SlovenianWordRules) {
  // The end kind is stored in the clause before the cut and "+" in the one after it, so "0-1:4
  // 1-3+" describes a single cut. "Janez in mi je dal" is cut before "mi" with kind 1, while after
  // the comma in "Janez, mi je dal" the cut moves behind "mi" and has kind 7.
  PreveriPrimere(KODA_SL, {
      {"D1 and D10", "No ja dela", "No ja dela", "0-1 1-2 2-3"},
      {"D1 and D10 are case-exact", "no ja dela", "no ja dela", "0-3"},
      {"D2", "Janez je doma", "Janez je doma", "0-1:1 1-3+"},
      {"D2 first in the sentence", "Je doma", "Je doma", "0-2"},
      {"D2 after a comma", "Janez, je doma", "Janez , je doma", "0-1 1-4"},
      {"D2 after a quote and a space", "\"Pridem\" je rekel", "\" Pridem \" je rekel", "0-3:1 3-5+"},
      {"D2 exception 1", "Sem se zmotil", "Sem se zmotil", "0-3"},
      {"D2 exception 2 through mi after in", "Janez in mi je dal", "Janez in mi je dal", "0-1 1-2+:1 2-5+"},
      {"D2-final after mi", "Janez, mi je dal", "Janez , mi je dal", "0-1 1-3:7 3-5+"},
      {"D2 exception 6", "Janez tega ne", "Janez tega ne", "0-1:1 1-3+"},
      {"D2 exception 9", "Janez pa je", "Janez pa je", "0-3"},
      {"D2-final negation", "Janez ni doma", "Janez ni doma", "0-1:4 1-3+"},
      {"D2-final negation after ne", "Janez ne ni", "Janez ne ni", "0-1:1 1-2+ 2-3"},
      {"D2-final vi cuts plainly", "Janez vi", "Janez vi", "0-1:1 1-2"},
      {"D2-final vi after kot", "Ve&ccaron;ji kot vi", "Ve&ccaron;ji kot vi", "0-1 1-2+:1 2-3+"},
      {"D3", "Janez mora delati", "Janez mora delati", "0-1:4 1-3+"},
      {"D3 after se", "Janez se mora", "Janez se mora", "0-1:1 1-3+"},
      {"D3 nikoli after ni", "Janez ni nikoli", "Janez ni nikoli", "0-1:4 1-3+"},
      {"D4", "Janez pravi", "Janez pravi", "0-1:9 1-2+"},
      {"D4 after saj", "Saj pravi", "Saj pravi", "0-2"},
      {"D5", "Vem kdo dela", "Vem kdo dela", "0-1:2 1-3+"},
      {"D5 kar after je", "To je kar", "To je kar", "0-1:1 1-3+"},
      {"D5 tako kot", "Dela tako kot", "Dela tako kot", "0-1:2 1-2+ 2-3+"},
      {"D6", "Ve&ccaron; kot", "Ve&ccaron; kot", "0-1:10 1-2+"},
      {"D7", "Janez saj dela", "Janez saj dela", "0-1:3 1-3+"},
      {"D7 after da", "Janez da saj", "Janez da saj", "0-1 1-3+"},
      {"D8", "Janez torej dela", "Janez torej dela", "0-1:8 1-3+"},
      {"D8 nato is case-exact", "Janez Nato dela", "Janez Nato dela", "0-3"},
      {"D9", "Janez pa naj dela", "Janez pa naj dela", "0-1:8 1-4+"},
      {"D11", "Janez to verjetno ne", "Janez to verjetno ne", "0-1:1 1-3+:1 3-4+"},
      {"D12", "Delam pi&scaron;em", "Delam/Gppspe pi&scaron;em/Gppspe", "0-1:6 1-2"},
      {"D12 not for a similar word",
       "Delam pi&scaron;em", "Delam/Gppspe pi&scaron;em/Gppspe------------y", "0-2"},
      {"D12 not with another reading", "Delam pi&scaron;em", "Delam/Gppspe pi&scaron;em/Gppspe/Somei", "0-2"},
  });
}

TEST(RazdeliNaStavke, Cover) {
  // A reading over two tokens takes in "je", so the rule that would cut before it is skipped and
  // one clause remains. The other two rows show readings whose count is ignored for this purpose.
  PreveriPrimere(KODA_SL, {
      {"a two-token reading covers the next word", "Janez je doma", "Janez/Somei*2 je doma", "0-3"},
      {"an Le reading does not cover", "Janez je doma", "Janez/Le*2 je doma", "0-1:1 1-3+"},
      {"nor a non-standard verb reading", "Janez je doma", "Janez/Gp----------------n*2 je doma",
       "0-1:1 1-3+"},
  });

  // A token that starts where the next one starts covers it as well.
  Okolje o;
  ASSERT_TRUE(o.Razdeli("Janez je doma", "Janez je doma"));
  EXPECT_EQ(Zapis(*o.analiza), "0-1:1 1-3+");
  o.vhod->zacetekBesede[0] = o.vhod->zacetekBesede[1];
  // The same analiza is split a second time without a rebuild, so the two records of the first run
  // must give way to one.
  o.analiza->RazdeliNaStavke();
  EXPECT_EQ(Zapis(*o.analiza), "0-3");
}

TEST(RazdeliNaStavke, OtherLanguages) {
  // "he" cuts in "So then he went" with two tokens before it but not as the second token, unless
  // it has the Si reading. The "or" row cuts through its Vp reading.
  PreveriPrimere(KODA_EN, {
      {"connective", "John said that Mary", "John said that Mary", "0-2 2-4+"},
      {"he as the second token", "Then he went", "Then he went", "0-3"},
      {"he after two tokens", "So then he went", "So then he went", "0-2 2-4"},
      {"a noun reading Si makes a pronoun", "Then he went", "Then he/Si went", "0-1 1-3"},
      {"a conjunction reading", "Cats or dogs", "Cats or/Vp dogs", "0-1 1-3+"},
      {"there is", "Come there is", "Come there is", "0-1 1-3+"},
      {"no Slovenian rules", "John je doma", "John je doma", "0-3"},
  });
  PreveriPrimere(KODA_DE, {{"connective", "Hans und Maria", "Hans und Maria", "0-1 1-3+"}});
  PreveriPrimere(KODA_FR, {{"connective", "Jean et Marie", "Jean et Marie", "0-1 1-3+"}});
  // "und" cuts in the German row above and not here, which shows that the connectives depend on
  // the language.
  PreveriPrimere(KODA_SL, {{"a German connective in Slovenian", "Hans und Maria", "Hans und Maria", "0-3"}});
}

// The splitter reads the neighbours of the sentence in the text, never its
// tokens: rules that look ahead stop at the sentence end.
TEST(RazdeliNaStavke, LooksAheadOnlyInsideTheSentence) {
  Okolje o;
  // Splits the first sentence although "kot" follows in the text. Inside one sentence "tako kot"
  // cuts before both words, so a look past the end would show up as "0-1".
  ASSERT_TRUE(o.Razdeli("Dela tako kot", "Dela tako | kot", 0));
  EXPECT_EQ(Zapis(*o.analiza), "0-2");
  // "Kot" comes first here, so there is nothing before it to cut off and one clause remains.
  ASSERT_TRUE(o.Razdeli("Kot dela", "Kot dela", 0));
  EXPECT_EQ(Zapis(*o.analiza), "0-2");
}

TEST(RazdeliNaStavke, ReadingsMark) {
  Okolje o;
  ASSERT_TRUE(o.Razdeli("Dela,, x", "Dela , , x/"));
  // The three records are indexed below, so a different split must stop the test here.
  ASSERT_EQ(Zapis(*o.analiza), "0-1 1-2 2-4");
  EXPECT_EQ(o.analiza->stavki[0].OznakaBranj, BRANJA_VSA);
  EXPECT_EQ(o.analiza->stavki[1].OznakaBranj, BRANJA_BREZ_BESED);
  // Clause 2 is the second comma and "x", a word written without readings; clause 1 is a comma
  // alone and so has no words at all.
  EXPECT_EQ(o.analiza->stavki[2].OznakaBranj, BRANJA_MANJKAJO);
}

TEST(RazdeliNaStavke, TwoHundredClausesAtMost) {
  std::string besedilo, zetoni;
  // Gives 500 tokens with commas at the odd positions, which would make more than two hundred
  // clauses.
  for (int k = 0; k < 250; ++k) {
    besedilo += "x, ";
    zetoni += "x , ";
  }
  Okolje o;
  ASSERT_TRUE(o.Razdeli(besedilo, zetoni));
  const PrAnaliza1& a = *o.analiza;
  ASSERT_EQ(a.steviloStavkov, meje::STAVKOV);
  EXPECT_EQ(a.stavki[0].Konec, 1);
  EXPECT_EQ(a.stavki[198].Konec, 2 * 199 - 1);
  EXPECT_EQ(a.stavki[199].Zacetek, 2 * 199 - 1);
  // Clause k starts at 2k-1 for k from 1, so the last record starts at 397. It takes all remaining
  // tokens up to 500, because the records must still cover the sentence.
  EXPECT_EQ(a.stavki[199].Konec, 500);

  // Exactly two hundred clauses need no cap.
  besedilo.clear();
  zetoni.clear();
  // Here 199 commas and a closing "x" make 399 tokens and exactly 200 clauses, the last one from
  // 397 to 399.
  for (int k = 0; k < 199; ++k) {
    besedilo += "x, ";
    zetoni += "x , ";
  }
  ASSERT_TRUE(o.Razdeli(besedilo + "x", zetoni + "x"));
  ASSERT_EQ(o.analiza->steviloStavkov, meje::STAVKOV);
  EXPECT_EQ(o.analiza->stavki[199].Zacetek, 2 * 199 - 1);
}

// A token count that names more words than the input holds, or a token
// that claims to cover more words than exist, never takes the splitter
// outside the input.
TEST(RazdeliNaStavke, WildCounts) {
  Okolje o;
  // The count is the largest int32_t, so adding any position above 0 to it would overflow. The
  // reading simply covers the rest of the sentence.
  ASSERT_TRUE(o.Razdeli("Janez je doma", "Janez/Somei*2147483647 je doma"));
  EXPECT_EQ(Zapis(*o.analiza), "0-3");

  ASSERT_TRUE(o.Razdeli("Janez je doma", "Janez je doma"));
  // The result must equal that of the plain three-word sentence. RazdeliNaStavke is called
  // directly, because PreveriInvariante would compare the last end with 1000000 and fail.
  o.analiza->steviloBesed = 1000000;
  o.analiza->RazdeliNaStavke();
  EXPECT_EQ(Zapis(*o.analiza), "0-1:1 1-3+");
}

}  // namespace
