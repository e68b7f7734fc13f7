/*
 * Checks the search query that TvoriPoizvedbo writes from a word record: each word, "#" and its
 * lemma, with blanks between words and any related forms in a weighted group. A test describes its
 * words as Beseda values, Kos turns them into a joined text and a matching record, and the
 * fixture's fake lexicon z answers the lookups. The tests then compare the whole query string, so
 * the order of words and the blanks count too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/records/tests/lazna_zbirka.h"

namespace {

// A chunk of blank-separated words, each with the readings given (entry
// id, tag id, first description id).
struct Beseda {
  std::string besedilo;
  std::vector<TOznakaBesede> oznake;
  int32_t vrsta = BESEDA_BESEDA;
};

struct Kos {
  std::string besedilo;
  PrPodatkiBesedila p;

  explicit Kos(const std::vector<Beseda>& besede) {
    EXPECT_EQ(p.Vzpostavi(), 0);
    for (const Beseda& b : besede) {
      // The blank goes in before the start is taken, so the span begins at the word itself: after
      // the 11 bytes of "hi&scaron;e" the next word starts at 12.
      if (!besedilo.empty()) besedilo += ' ';
      const int32_t w = p.steviloBesed;
      p.zacetekBesede[w] = static_cast<int32_t>(besedilo.size());
      p.dolzinaBesede[w] = static_cast<int32_t>(b.besedilo.size());
      p.vrstaBesede[w] = b.vrsta;
      // Must be read before the loop below moves steviloOznak, or the word would point past its
      // own readings.
      p.prvaOznakaBesede[w] = p.steviloOznak;
      p.steviloOznakBesede[w] = static_cast<int32_t>(b.oznake.size());
      for (const TOznakaBesede& o : b.oznake) p.oznake[p.steviloOznak++] = o;
      EXPECT_EQ(p.DodajBesedo(), 0);
      besedilo += b.besedilo;
    }
  }

  std::string Poizvedba(PrZbirka* z, int32_t filter, int32_t sorodne, int32_t velikost = 1000) {
    // Filled with a nonzero byte, so the terminator can only come from TvoriPoizvedbo.
    std::vector<char> b(velikost, 'Z');
    // The record is also passed as the second record, so a word's own readings can choose among
    // linked lemmas.
    EXPECT_EQ(p.TvoriPoizvedbo(besedilo.c_str(), &p, z, b.data(), velikost, filter, sorodne), 0);
    return b.data();
  }
};

TOznakaBesede Oznaka(int32_t gesla, uint32_t oznake, int32_t opis = 0) {
  TOznakaBesede o;
  o.idGesla = gesla;
  o.idOznake = oznake;
  o.steviloBesed = 1;
  o.opisi[0] = opis;
  return o;
}

class Poizvedba : public ::testing::Test {
 protected:
  void SetUp() override {
    z.oznake[20] = "Sometn-------------";
    z.oznake[40] = "Gvpste-------------";
    z.oznake[60] = "Ppnmeid------------";
    z.leme[1] = "hi&scaron;a";
    z.leme[2] = "biti";
    z.leme[3] = "l&eacute;p&ccaron;&Cacute;x";
    z.leme[4] = "klop;2";
    z.leme[5] = "re&ccirc;";
  }
  LaznaZbirka z;
};

}  // namespace

TEST_F(Poizvedba, WordsWithTheirLemmas) {
  Kos kos({{"hi&scaron;e", {Oznaka(1, 20)}},
           {",", {}, BESEDA_LOCILO},
           {"je", {Oznaka(2, 40)}},
           {"lepo", {Oznaka(3, 60)}},
           {"klopi", {Oznaka(4, 20)}},
           {"rec", {Oznaka(5, 20)}},
           {"neznano", {}}});
  // The comma and "je" drop out. Lemma 3 loses its acute on "e" but keeps "&ccaron;" and
  // "&Cacute;", and "klop;2" is cut at the ";", while a ";" that closes an entity stays. A word
  // without readings stands alone, with no "#".
  EXPECT_EQ(kos.Poizvedba(&z, 0, 0),
            "hi&scaron;e#hi&scaron;a lepo#lep&ccaron;&Cacute;x klopi#klop rec#re&ccirc; neznano");
  // The filter leaves out words whose tag is of the listed kinds.
  EXPECT_EQ(kos.Poizvedba(&z, 1, 0).find("je"), std::string::npos);
}

TEST_F(Poizvedba, TheOnlyWordIsACommonVerb) {
  Kos kos({{"je", {Oznaka(2, 20)}}});
  EXPECT_EQ(kos.Poizvedba(&z, 0, 1), "");
  z.izvornaKoda = KODA_EN;  // "biti" is common only in Slovenian
  EXPECT_EQ(kos.Poizvedba(&z, 0, 0), "je#biti");
}

TEST_F(Poizvedba, TheOtherRecordChoosesALinkedLemma) {
  // Entry 1 is linked to 70, whose lemma 700 leads to 800 and 900. Entry 9, the word's second
  // reading, has lemma 900, so its text replaces "hi&scaron;a".
  z.vezaveGesel[1] = 70;
  z.lemeGesel[70] = 700;
  z.povezaneLeme[700] = {800, 900};
  z.lemeGesel[9] = 900;
  z.leme[9] = "hi&scaron;ka";
  Kos kos({{"hi&scaron;e", {Oznaka(1, 20), Oznaka(9, 20)}}});
  EXPECT_EQ(kos.Poizvedba(&z, 0, 0), "hi&scaron;e#hi&scaron;ka");
}

TEST_F(Poizvedba, RelatedForms) {
  z.lemeGesel[1] = 100;
  // Lemma 100 is the entry's own and 103 has no form, so just 101 and 102 reach the group; the
  // form with blanks gets quotes.
  z.lemeOpisov[77] = {100, 101, 102, 103};
  z.oblike[101] = "stavba";
  z.oblike[102] = "dom za starejse";
  Kos kos({{"hi&scaron;e", {Oznaka(1, 20, 77)}}});
  EXPECT_EQ(kos.Poizvedba(&z, 0, 1), "hi&scaron;e#hi&scaron;a (stavba \"dom za starejse\")^0.8");
  // With no forms left, the brackets and the weight go as well.
  z.oblike.clear();
  EXPECT_EQ(kos.Poizvedba(&z, 0, 1), "hi&scaron;e#hi&scaron;a");
}

TEST_F(Poizvedba, StaysInsideTheBuffer) {
  const std::string dolga(300, 'x');
  Kos kos({{dolga, {}}, {"druga", {}}});
  const std::string q = kos.Poizvedba(&z, 0, 0, 250);
  EXPECT_EQ(q, std::string(249, 'x'));  // cut, terminated, and no room for the next word
}
