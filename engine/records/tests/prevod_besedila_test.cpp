/*
 * Checks the record that holds a translation and the PrevediBesedilo call that runs a translator
 * and returns plain text. The first tests set up a PrPrevodBesedila, add words, sentences and
 * paragraphs by hand, and follow the spans and the source links through growth, refusal and
 * decoding. The later ones pass a LazniPrevajalnik to PrevediBesedilo: it notes the source record
 * it receives, writes its fixed words into the result record, and the test reads the output
 * buffer. Vzpostavi has to succeed before anything is added to a record.
 */
#include "engine/records/prevod_besedila.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"

namespace {

// A translator that writes a fixed target text, word by word, and notes
// what it was given.
class LazniPrevajalnik : public PrPrevajalnik {
 public:
  int32_t Prevedi(int32_t, PrPodatkiBesedila* podatki, PrPrevodBesedila* prevod,
                  int32_t moznost) override {
    EXPECT_EQ(moznost, 1);
    steviloStavkov = podatki->steviloStavkov;
    for (int32_t i = 0; i < podatki->steviloStavkov; ++i) {
      // Appended and not cleared between calls, so a test can compare the list only after the
      // first call.
      analize.push_back(podatki->VrniNiz(podatki->analizaStavka[i]));
    }
    izvor = podatki->VrniNiz(podatki->besediloOdstavka[0]);
    // Noted during the call, because PrevediBesedilo hands back text and not the record.
    kapacitetaBesed = prevod->kapacitetaBesed;
    for (const std::string& beseda : besede) {
      // The separator is 0, so the words join directly and a test that wants a blank puts it into
      // the word.
      if (prevod->DodajBesedo(beseda.c_str(), 0, 1, 0) < 0) return -1;
    }
    return rezultat;
  }

  std::vector<std::string> besede;
  int32_t rezultat = 0;
  int32_t steviloStavkov = -1;
  int32_t kapacitetaBesed = -1;
  std::vector<std::string> analize;
  std::string izvor;
};

std::string Prevedi(LazniPrevajalnik& p, bool variante, bool entitete = false) {
  char izhod[256];
  EXPECT_EQ(PrevediBesedilo(&p, "vir", 1, "*(-POV:)", izhod, sizeof izhod, variante, entitete), 0);
  return izhod;
}

}  // namespace

TEST(PrevodBesedila, WordsKeepSpansAndLinks) {
  PrPrevodBesedila r;
  ASSERT_EQ(r.Vzpostavi(100, 10, 10, 5, 5, 5, 5, 0), 0);
  EXPECT_EQ(r.DodajBesedo("ena", 0, 1, ' '), 0);
  EXPECT_EQ(r.DodajBesedo("dve", 1, 2, ' '), 1);
  EXPECT_EQ(r.DodajBesedo("!", -1, 0, 0), 0);  // no source: text only
  EXPECT_STREQ(r.besedilo, "ena dve !");
  EXPECT_EQ(r.dolzinaBesedila, 9);
  ASSERT_EQ(r.steviloBesed, 2);
  EXPECT_EQ(r.zacetekBesede[1], 4);
  // 4 and not 3: the blank after "dve" belongs to its span.
  EXPECT_EQ(r.dolzinaBesede[1], 4);
  // One link for "ena" and two for "dve", which covers source words 1 and 2.
  ASSERT_EQ(r.steviloPovezavBesed, 3);
  EXPECT_EQ(r.povezaveBesed[2].izvor, 2);
  EXPECT_EQ(r.povezaveBesed[2].cilj, 1);
  EXPECT_EQ(r.DodajStavek(0, 9, 0, 2), 0);
  EXPECT_EQ(r.steviloPovezavStavkov, 2);
  EXPECT_EQ(r.povezaveStavkov[1].cilj, 0);
}

TEST(PrevodBesedila, WithoutOffsetsOnlyTextIsKept) {
  PrPrevodBesedila r;
  // The last argument 1 makes a record of fixed size. With no room for entries it still accepts
  // words and paragraphs and returns 0, but keeps the text alone.
  ASSERT_EQ(r.Vzpostavi(500, 0, 0, 0, 0, 0, 0, 1), 0);
  EXPECT_EQ(r.DodajBesedo("beseda", 3, 1, ' '), 0);
  EXPECT_STREQ(r.besedilo, "beseda ");
  EXPECT_EQ(r.steviloPovezavBesed, 0);
  EXPECT_EQ(r.DodajOdstavek(0, 7, 0, 1), 0);
  EXPECT_EQ(r.steviloOdstavkov, 0);
}

TEST(PrevodBesedila, FixedRecordsRefuseWhatDoesNotFit) {
  PrPrevodBesedila r;
  ASSERT_EQ(r.Vzpostavi(500, 1000, 1000, 2, 2, 2, 2, 1), 0);
  const std::string dolga(497, 'x');
  EXPECT_EQ(r.DodajBesedo(dolga.c_str(), 0, 1, 0), 0);
  EXPECT_EQ(r.DodajBesedo("ab", 1, 1, 0), -1);  // 497 + 3 is not below 500
  // 497 + 2 is 499 and fits; the text is then 498 long, so even one more letter makes 500 and is
  // refused.
  EXPECT_EQ(r.DodajBesedo("a", 1, 1, 0), 1);
  EXPECT_EQ(r.DodajBesedo("b", 1, 1, 0), -1);
  // Sentence links stay within their list: the third is refused, not written.
  EXPECT_EQ(r.DodajStavek(0, 1, 0, 3), KODA_BESEDILONIPOMNILNIKA);
  // The call fails as a whole, yet the two links that fitted stay counted.
  EXPECT_EQ(r.steviloPovezavStavkov, 2);
  EXPECT_EQ(r.DodajOdstavek(0, 1, 0, 1), 0);
  EXPECT_EQ(r.DodajOdstavek(0, 1, 1, 1), KODA_BESEDILONIPOMNILNIKA);  // no room after it
  // A growing record makes room instead.
  PrPrevodBesedila g;
  ASSERT_EQ(g.Vzpostavi(4, 1, 1, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(g.DodajBesedo("dolga beseda", 0, 2, ' '), 0);
  EXPECT_EQ(g.DodajBesedo("x", 0, 1, 0), 1);
  // One growth step of 1000 on top of the initial 1.
  EXPECT_EQ(g.kapacitetaBesed, 1001);
  EXPECT_EQ(g.steviloPovezavBesed, 3);
  EXPECT_STREQ(g.besedilo, "dolga beseda x");
}

TEST(PrevodBesedila, SpansFollowTheTextWhenItIsDecodedOrMapped) {
  PrPrevodBesedila r;
  ASSERT_EQ(r.Vzpostavi(100, 10, 10, 0, 0, 5, 5, 0), 0);
  r.DodajBesedo("&Scaron;ola", 0, 1, ' ');
  r.DodajBesedo("&Rgrave;x", 1, 1, 0);
  ASSERT_EQ(r.DodajOdstavek(0, r.dolzinaBesedila, 0, 1), 0);
  // A second record with the same words, since each conversion changes its record in place.
  PrPrevodBesedila m;
  ASSERT_EQ(m.Vzpostavi(100, 10, 10, 0, 0, 5, 5, 0), 0);
  m.DodajBesedo("&Scaron;ola", 0, 1, ' ');
  m.DodajBesedo("&Rgrave;x", 1, 1, 0);

  EXPECT_EQ(m.PretvoriIzEntitet(1), 0);
  // In UTF-16 units "&Scaron;ola " takes 5. "&Rgrave;x" takes 3, as the name stands for a letter
  // and a combining mark, which gives 8 in all.
  EXPECT_EQ(m.zacetekBesede[1], 5);
  EXPECT_EQ(m.dolzinaBesede[1], 3);
  EXPECT_EQ(m.dolzinaBesedila, 8);

  EXPECT_EQ(r.RazresiEntitete(), 0);
  EXPECT_STREQ(r.besedilo, "\x8Aola &Rgrave;x");  // only the engine's own table
  // Down from 21 bytes: the first word shrinks from 12 to 5, while "&Rgrave;x" keeps its 9. The
  // paragraph span has to shrink with the text.
  EXPECT_EQ(r.dolzinaBesedila, 14);
  EXPECT_EQ(r.zacetekBesede[1], 5);
  EXPECT_EQ(r.dolzinaBesede[0], 5);
  EXPECT_EQ(r.dolzinaOdstavka[0], 14);
}

TEST(PrevediBesedilo, PassesTheSourceAndResolvesControlBytes) {
  LazniPrevajalnik p;
  p.besede = {"prvo ", "\x03", "drugo"};
  // The byte 0x03 turns into "|", and the blank before it is removed.
  EXPECT_EQ(Prevedi(p, false), "prvo|drugo");
  EXPECT_EQ(p.steviloStavkov, 1);
  EXPECT_EQ(p.analize, (std::vector<std::string>{"*(-POV:)"}));
  EXPECT_EQ(p.izvor, "vir");
  EXPECT_EQ(p.kapacitetaBesed, 1000);

  struct Primer {
    const char* cilj;
    bool variante;
    const char* rezultat;
  };
  // With variante set, the text from 0x01 to 0x02 or from 0x03 to 0x04 is dropped along with its
  // marks, and a 0x02 inside the latter does not end it. Without it, 0x01 becomes "|" and 0x02
  // vanishes. 0x12 and 0x13 become quotation marks, 0x1F a blank, and 0x14 and 0x1C to 0x1E leave
  // nothing.
  const Primer primeri[] = {
      {"a\x01" "b\x02" "c", true, "ac"},
      {"a\x03" "b\x02" "c\x04" "d", true, "ad"},
      {"a\x01" "b\x02" "c", false, "a|bc"},
      {"\x12" "x\x13\x14\x1c\x1d\x1e" "y\x1f" "z", false, "\xABx\xBBy z"},
      {"&ccaron;rka", false, "\xE8rka"},
  };
  for (const Primer& pr : primeri) {
    p.besede = {pr.cilj};
    EXPECT_EQ(Prevedi(p, pr.variante), pr.rezultat) << pr.cilj;
  }
  p.besede = {"&ccaron;rka"};
  EXPECT_EQ(Prevedi(p, false, true), "&ccaron;rka");
}

TEST(PrevediBesedilo, FailuresAndTheTranslationOption) {
  LazniPrevajalnik p;
  char izhod[16];
  // The two analyses lie one after the other with a 0 byte between them, so the count has to say
  // how many there are.
  EXPECT_EQ(PrevediBesedilo(&p, "vir", 2, "(-A:x)\0(-B:&#x0161;)", izhod, sizeof izhod, 0, 0), -3);
  // The translator's own code is not passed on: -5 comes out as -1, the same as for a null
  // translator.
  p.rezultat = -5;
  EXPECT_EQ(PrevediBesedilo(&p, "vir", 1, "x", izhod, sizeof izhod, 0, 0), -1);
  EXPECT_EQ(PrevediBesedilo(nullptr, "vir", 1, "x", izhod, sizeof izhod, 0, 0), -1);
  p.rezultat = 0;

  T_LTXNASTAVITVE nastavitve;
  // With this option at 0 the result record gets no room for word entries, where the call without
  // a zbirka saw 1000; the text still comes through.
  nastavitve.moznostPrevoda = 0;
  PrZbirka zbirka(&nastavitve);
  p.zbirka = &zbirka;
  p.besede = {"zelo dolgo besedilo"};
  // A cut is not a failure: 15 bytes and the terminator fill the 16, and the call returns 0.
  EXPECT_EQ(PrevediBesedilo(&p, "vir", 1, "x", izhod, sizeof izhod, 0, 0), 0);
  EXPECT_EQ(p.kapacitetaBesed, 0);
  EXPECT_STREQ(izhod, "zelo dolgo bese");  // cut to the buffer
}
