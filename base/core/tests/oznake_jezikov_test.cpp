/*
 * Looks up language tags and charset names in two tables and checks the language number or code
 * page that comes back. Each lookup takes 8-bit or 16-bit text with a length, and UINT64_MAX means
 * up to the 0. Walks over both tables then feed each row back through the lookups, so a new row
 * that breaks the order or hides another one is noticed.
 */
#include "base/core/oznake_jezikov.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(NajdiJezikOznake, TagsInBothWidths) {
  // An unknown country falls back to the language, so "sl-xx" gives the 0x0024 of "sl". Letters
  // after a known two-letter language are passed over too ("slk", "english"). With no language
  // found the result is 127.
  const struct { const char* oznaka; int32_t jezik; } primeri[] = {
      {"sl", 0x0024},       {"sl-si", 0x0424},    {"SL-SI", 0x0424},   {"sl_si", 0x0424},
      {"sl-xx", 0x0024},    {"en-gb", 0x0809},    {"EN-GB", 0x0809},   {"en_gb", 0x0809},
      {"en", 0x0009},       {"en-xx", 0x0009},    {"english", 0x0009}, {"en-ca", 0x1009},
      {"en-cb", 0x2409},    {"es-co", 0x240a},    {"es-cl", 0x340a},   {"zh-tw", 0x0404},
      {"ko-johab", 0x0812}, {"no-nynorsk", 0x0814}, {"sr-latin", 0x081a},
      {"cs", 0x0405},       {"cs-cz", 0x0405},    {"af", 0x0436},      {"zu", 0x0435},
      {"ar-ye", 0x2401},    {"de-at", 0x0c07},    {"fr-ch", 0x100c},   {"slk", 0x0024},
      {"xx", 127},          {"", 127},            {"e", 127},          {"-", 127},
      {"\xE8s", 127},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(NajdiJezikOznake(p.oznaka, std::strlen(p.oznaka)), p.jezik) << p.oznaka;
    EXPECT_EQ(NajdiJezikOznake(p.oznaka, UINT64_MAX), p.jezik) << p.oznaka;
    const std::u16string siroka(p.oznaka, p.oznaka + std::strlen(p.oznaka));
    EXPECT_EQ(NajdiJezikOznake(siroka.c_str(), siroka.size()), p.jezik) << p.oznaka;
  }
}

TEST(NajdiJezikOznake, LengthAndZeroEndTheTag) {
  // The counts cut the tag to "sl", "sl-" and "sl-s". None of these names a country, so the
  // language alone is found.
  EXPECT_EQ(NajdiJezikOznake("sl-si", 2), 0x0024);
  EXPECT_EQ(NajdiJezikOznake("sl-si", 3), 0x0024);
  EXPECT_EQ(NajdiJezikOznake("sl-si", 4), 0x0024);
  EXPECT_EQ(NajdiJezikOznake("sl\0si", 5), 0x0024);
  EXPECT_EQ(NajdiJezikOznake("s", 5), 127);
  EXPECT_EQ(NajdiJezikOznake(u"sl-\u010D", UINT64_MAX), 0x0024);
  EXPECT_EQ(NajdiJezikOznake(static_cast<const char*>(nullptr), 2), 127);
}

TEST(TabelaJezikov, SortedAtEveryLevel) {
  for (uint64_t i = 0; i < STEVILO_JEZIKOV; ++i) {
    const T_OZNAKAJEZIKA& v = TabelaJezikov[i];
    if (i > 0) {
      // Strictly less also rules out two rows with the same tag.
      EXPECT_LT(std::strcmp(TabelaJezikov[i - 1].oznaka, v.oznaka), 0);
    }
    // Starting at 1 leaves languages with no country or a single one without a comparison.
    for (uint64_t k = 1; k < v.steviloDrzav; ++k)
      EXPECT_LT(std::strcmp(v.drzave[k - 1].oznaka, v.drzave[k].oznaka), 0) << v.oznaka;
    // Every row and country is found by its own tag.
    EXPECT_EQ(NajdiJezikOznake(v.oznaka, UINT64_MAX), static_cast<int32_t>(v.jezik));
    for (uint64_t k = 0; k < v.steviloDrzav; ++k) {
      const std::string oznaka = std::string(v.oznaka) + "-" + v.drzave[k].oznaka;
      EXPECT_EQ(NajdiJezikOznake(oznaka.c_str(), oznaka.size()),
                static_cast<int32_t>(v.drzave[k].jezik)) << oznaka;
    }
  }
}

TEST(NajdiKodnoTabelo, NamesInBothWidths) {
  // Unlike language tags, charset names must match as a whole, apart from case: "utf-8x" and
  // "utf-" are both unknown.
  const struct { const char* ime; uint32_t kp; } primeri[] = {
      {"UTF-8", 65001},       {"utf-8", 65001},      {"utf8", KODNA_TABELA_NEZNANA},
      {"iso-8859-9", 28599},  {"ISO-8859-8", 28598}, {"iso-8859-1", 28591},
      {"iso-8859-15", 28605}, {"windows-1250", 1250}, {"Windows-874", 874},
      {"Shift_JIS", 932},     {"us-ascii", 437},     {"utf-16", 1200},
      {"utf-8x", KODNA_TABELA_NEZNANA}, {"utf-", KODNA_TABELA_NEZNANA},
      {"", KODNA_TABELA_NEZNANA},
  };
  for (const auto& p : primeri) {
    EXPECT_EQ(NajdiKodnoTabelo(p.ime, std::strlen(p.ime)), p.kp) << p.ime;
    const std::u16string sirok(p.ime, p.ime + std::strlen(p.ime));
    EXPECT_EQ(NajdiKodnoTabelo(sirok.c_str(), UINT64_MAX), p.kp) << p.ime;
  }
  // The count of 5 cuts out "utf-8", so a name can be looked up inside a longer text.
  EXPECT_EQ(NajdiKodnoTabelo("utf-8; x", 5), 65001u);
  EXPECT_EQ(NajdiKodnoTabelo("utf-8\0x", 7), 65001u);
  EXPECT_EQ(NajdiKodnoTabelo(static_cast<const char*>(nullptr), 5), KODNA_TABELA_NEZNANA);
}

TEST(NajdiImeNabora, FirstRowOfTheCodePage) {
  EXPECT_STREQ(NajdiImeNabora(28599), "iso-8859-9");
  EXPECT_STREQ(NajdiImeNabora(1200), "utf-16");
  EXPECT_STREQ(NajdiImeNabora(1250), "windows-1250");
  EXPECT_EQ(NajdiImeNabora(20127), nullptr);
  // Every name leads back to its code page.
  for (const T_NABORZNAKOV& v : TabelaNaborov) {
    EXPECT_EQ(NajdiKodnoTabelo(v.ime, UINT64_MAX), v.kodnaTabela);
    // The reverse lookup gives the first row of a code page, so a second name for the same page
    // would fail here.
    EXPECT_STREQ(NajdiImeNabora(v.kodnaTabela), v.ime);
  }
}

}  // namespace
