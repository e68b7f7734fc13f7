/*
 * Checks the character helpers on plain bytes and on "&name;" references: letter case, counting,
 * lengths, token classes, conversion in place and comparison. Functions with a common signature
 * are driven from tables of function pointer, input and expected value, and a failing row prints
 * its input.
 */
#include "engine/records/znaki_entitet.h"

#include <gtest/gtest.h>

#include <string>

TEST(ZnakiEntitet, CapitalAndSmallLetters) {
  EXPECT_EQ(JeVelikaCrka("&Scaron;ola"), 1);
  EXPECT_EQ(JeVelikaCrka("Sola"), 1);
  EXPECT_EQ(JeVelikaCrka("&scaron;ola"), 0);
  // The byte after "&" is "#", not a letter, so a numeric reference does not count as a capital
  // here.
  EXPECT_EQ(JeVelikaCrka("&#x0160;"), 0);
  EXPECT_EQ(JeMalaCrka("&scaron;ola"), 1);
  EXPECT_EQ(JeMalaCrka("a"), 1);
  EXPECT_EQ(JeMalaCrka("&nbsp;x"), 0);   // white space, not a letter
  EXPECT_EQ(JeMalaCrka("&amp;x"), 0);    // a symbol
  EXPECT_EQ(JeMalaCrka("&ccaron"), 1);   // no ";": the first name byte decides
  EXPECT_EQ(JeMalaCrka("1"), 0);
}

TEST(ZnakiEntitet, CountsTreatAReferenceAsOneCharacter) {
  struct Primer {
    int32_t (*f)(const char*, int32_t);
    const char* t;
    int32_t dolzina;
    int32_t pricakovano;
  };
  // A dolzina of -1 means no bound. The result is a count of characters, not bytes: "&Scaron;ola"
  // has eleven bytes but gives 4, and a single character that fails the test turns the whole count
  // into 0.
  const Primer primeri[] = {
      {PrestejZVelikoZacetnico, "&Scaron;ola", -1, 4},
      {PrestejZVelikoZacetnico, "", -1, 0},
      {PrestejZVelikoZacetnico, "&Scaron;oLa", -1, 0},
      {PrestejVseVelike, "EU", -1, 2},
      {PrestejVseVelike, "Eu", -1, 0},
      {PrestejVseVelike, "", -1, 0},
      {PrestejVseVelike, "EUro", 2, 2},          // the length ends the walk
      {PrestejVseVelike, "&Ccaron;E", 1, 1},     // a reference starting inside is whole
      {PrestejVseVelikeAliStevke, "A4", -1, 2},
      {PrestejVseVelikeAliStevke, "A-4", -1, 0},
      {PrestejVseVelikeStevkeAliVezaje, "A-4", -1, 3},
      {PrestejVseMale, "&scaron;ola", -1, 4},
      {PrestejVseMale, "&scaron;Ola", -1, 0},
      {PrestejVseMaleZVezaji, "rock-'n", -1, 7},
      {PrestejZVelikoZacetnicoZVezaji, "&Zcaron;iri-ja", -1, 7},
      {PrestejZnake, "&am", -1, 1},
      {PrestejZnake, "a&amp;b", -1, 3},
  };
  for (const Primer& p : primeri) {
    EXPECT_EQ(p.f(p.t, p.dolzina), p.pricakovano) << p.t << " / " << p.dolzina;
  }
}

TEST(ZnakiEntitet, CharacterLengths) {
  EXPECT_EQ(VrniDolzinoZnaka("&amp;x"), 5);
  // With no ";" the reference runs to the end of the text, so all three bytes belong to it.
  EXPECT_EQ(VrniDolzinoZnaka("&am"), 3);
  EXPECT_EQ(VrniDolzinoZnaka("x&"), 1);
  EXPECT_EQ(VrniDolzinoZnaka(""), 0);
}

TEST(ZnakiEntitet, TokenClasses) {
  struct Primer {
    const char* t;
    int32_t vrsta;
  };
  // The literal "\x12" "1" is split because a hexadecimal escape takes every hexadecimal digit
  // that follows, so "\x121" would be read as one larger number. The rows around "&#x2C21;" and
  // "&#x2C22;" pin the last symbol of that range and the first letter after it.
  const Primer primeri[] = {
      {".", ZNAK_PIKA},          {"..", ZNAK_DRUGO},        {"...", ZNAK_KONEC},
      {"....", ZNAK_KONEC},      {"!", ZNAK_KONEC},         {"?", ZNAK_KONEC},
      {"&hellip;", ZNAK_KONEC},  {"&amp;", ZNAK_DRUGO},     {"&scaron;", ZNAK_CRKA},
      {"&nbsp;", ZNAK_PRESLEDEK}, {"&nbsp x", ZNAK_PRESLEDEK}, {"&nbspx", ZNAK_CRKA},
      {"&thinsp;", ZNAK_PRESLEDEK}, {"&circ;", ZNAK_DRUGO},  {"&circledast;", ZNAK_DRUGO},
      {"A", ZNAK_CRKA},          {"7", ZNAK_CRKA},          {" ", ZNAK_PRESLEDEK},
      {"\t", ZNAK_PRESLEDEK},    {"\x0c", ZNAK_PRESLEDEK},  {"\x12" "1", ZNAK_OZNAKA},
      {"", ZNAK_DRUGO},          {",", ZNAK_DRUGO},         {"&#x2C00;", ZNAK_DRUGO},
      {"&#x2C21;", ZNAK_DRUGO},  {"&#x2C22;", ZNAK_CRKA},   {"&#x2c00;", ZNAK_CRKA},
      {"&#x20AC;", ZNAK_DRUGO},
  };
  for (const Primer& p : primeri) EXPECT_EQ(VrniVrstoZnaka(p.t), p.vrsta) << p.t;
  // Only the first byte is passed on, so the token is a lone "." and not ".x".
  EXPECT_EQ(VrniVrstoZnakaN(".x", 1), ZNAK_PIKA);
}

TEST(ZnakiEntitet, CaseChangesInPlace) {
  struct Primer {
    void (*f)(char*);
    const char* vhod;
    const char* izhod;
  };
  const Primer primeri[] = {
      {PretvoriVMaleCrke, "&Scaron;OLA", "&scaron;ola"},
      {PretvoriVMaleCrke, "&Idot;X", "&Idot;x"},
      {PretvoriVMaleCrke, "&OElig;", "&oelig;"},
      {PretvoriVMaleCrke, "&NotEqualTilde;", "&notequalTilde;"},  // four name bytes only
      {PretvoriVVelike, "&scaron;ola &euro;", "&Scaron;OLA &euro;"},
      {PretvoriVVelike, "&szlig;x", "&szlig;X"},
      {PretvoriPrvoVVeliko, "&euro;x", "&euro;x"},
      {PretvoriPrvoVVeliko, "&ccaron;rka", "&Ccaron;rka"},
      {PretvoriPrvoVVeliko, "beseda", "Beseda"},
      {PretvoriPrvoVVeliko, "", ""},
      {OdstraniNaglase, "&eacute;&Ocirc;n", "eOn"},
      {OdstraniNaglase, "&ccaron;&agrave;", "&ccaron;a"},
      {OdstraniNaglase, "x&", "x&"},
  };
  for (const Primer& p : primeri) {
    // The functions write into their argument, so each row works on a writable copy; a string
    // literal must not be modified. The C string is compared because an accent removal shortens
    // the text without changing the string's size.
    std::string t = p.vhod;
    p.f(t.data());
    EXPECT_STREQ(t.c_str(), p.izhod) << p.vhod;
  }
}

TEST(ZnakiEntitet, CaseInsensitiveComparison) {
  EXPECT_EQ(PrimerjajNizaBrezVelikosti("Beseda", "bESEDA"), 0);
  // Both bytes are folded first: "a" is 97 and "B" becomes 98. Unfolded, "B" would be 66 and the
  // order would turn round.
  EXPECT_LT(PrimerjajNizaBrezVelikosti("a", "B"), 0);
  EXPECT_GT(PrimerjajNizaBrezVelikosti("ab", "a"), 0);
}
