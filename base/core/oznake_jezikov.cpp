/*
 * Maps language tags such as "de-at" to Windows language identifiers, and character-set names to
 * code page numbers and back. A tag lookup is a binary search over a language table, followed by a
 * second one over that language's country table when punctuation and more text follow; an unknown
 * country falls back to the language. Character sets are found by a linear scan in either
 * direction. The tables are constant, so lookups keep no state between calls.
 */
#include "base/core/oznake_jezikov.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/core/primerjava.h"
#include "base/core/znaki.h"

namespace {

// Rows stand in the order of their tags, not of their identifiers, because Najdi halves the range
// by tag; a misplaced row could make tags unfindable. The low ten bits of an identifier are the
// language, the bits above them the variant: 0x0c01 is language 0x01, variant 3.
const T_OZNAKAJEZIKA kArabscina[] = {
    {0x3801, "ae", 0, nullptr}, {0x3c01, "bh", 0, nullptr}, {0x1401, "dz", 0, nullptr},
    {0x0c01, "eg", 0, nullptr}, {0x0801, "iq", 0, nullptr}, {0x2c01, "jo", 0, nullptr},
    {0x3401, "kw", 0, nullptr}, {0x3001, "lb", 0, nullptr}, {0x1001, "ly", 0, nullptr},
    {0x1801, "ma", 0, nullptr}, {0x2001, "om", 0, nullptr}, {0x4001, "qa", 0, nullptr},
    {0x0401, "sa", 0, nullptr}, {0x2801, "sy", 0, nullptr}, {0x1c01, "tn", 0, nullptr},
    {0x2401, "ye", 0, nullptr},
};
const T_OZNAKAJEZIKA kNemscina[] = {
    {0x0c07, "at", 0, nullptr}, {0x0807, "ch", 0, nullptr}, {0x0407, "de", 0, nullptr},
    {0x1407, "li", 0, nullptr}, {0x1007, "lu", 0, nullptr},
};
// English (Caribbean) gets the country tag "cb", which no country uses.
const T_OZNAKAJEZIKA kAnglescina[] = {
    {0x0c09, "au", 0, nullptr}, {0x2809, "bz", 0, nullptr}, {0x1009, "ca", 0, nullptr},
    {0x2409, "cb", 0, nullptr}, {0x0809, "gb", 0, nullptr}, {0x1809, "ie", 0, nullptr},
    {0x2009, "jm", 0, nullptr}, {0x1409, "nz", 0, nullptr}, {0x2c09, "tt", 0, nullptr},
    {0x0409, "us", 0, nullptr}, {0x1c09, "za", 0, nullptr},
};
const T_OZNAKAJEZIKA kSpanscina[] = {
    {0x2c0a, "ar", 0, nullptr}, {0x400a, "bo", 0, nullptr}, {0x340a, "cl", 0, nullptr},
    {0x240a, "co", 0, nullptr}, {0x140a, "cr", 0, nullptr}, {0x1c0a, "do", 0, nullptr},
    {0x300a, "ec", 0, nullptr}, {0x040a, "es", 0, nullptr}, {0x100a, "gt", 0, nullptr},
    {0x480a, "hn", 0, nullptr}, {0x080a, "mx", 0, nullptr}, {0x4c0a, "ni", 0, nullptr},
    {0x180a, "pa", 0, nullptr}, {0x280a, "pe", 0, nullptr}, {0x500a, "pr", 0, nullptr},
    {0x3c0a, "py", 0, nullptr}, {0x440a, "sv", 0, nullptr}, {0x380a, "uy", 0, nullptr},
    {0x200a, "ve", 0, nullptr},
};
const T_OZNAKAJEZIKA kFrancoscina[] = {
    {0x080c, "be", 0, nullptr}, {0x0c0c, "ca", 0, nullptr}, {0x100c, "ch", 0, nullptr},
    {0x040c, "fr", 0, nullptr}, {0x140c, "lu", 0, nullptr},
};
const T_OZNAKAJEZIKA kItalijanscina[] = {{0x0810, "ch", 0, nullptr}, {0x0410, "it", 0, nullptr}};
// The second part of a tag need not be a country: "ko-johab" gives 0x0812 by the same search.
const T_OZNAKAJEZIKA kKorejscina[] = {{0x0812, "johab", 0, nullptr}, {0x0412, "kr", 0, nullptr}};
const T_OZNAKAJEZIKA kNizozemscina[] = {{0x0813, "be", 0, nullptr}, {0x0413, "nl", 0, nullptr}};
const T_OZNAKAJEZIKA kNorvescina[] = {{0x0414, "bokmaal", 0, nullptr},
                                      {0x0814, "nynorsk", 0, nullptr}};
const T_OZNAKAJEZIKA kPortugalscina[] = {{0x0416, "br", 0, nullptr}, {0x0816, "pt", 0, nullptr}};
const T_OZNAKAJEZIKA kRomunscina[] = {{0x0818, "mo", 0, nullptr}, {0x0418, "ro", 0, nullptr}};
const T_OZNAKAJEZIKA kRuscina[] = {{0x0819, "mo", 0, nullptr}, {0x0419, "ru", 0, nullptr}};
const T_OZNAKAJEZIKA kSlovenscina[] = {{0x0424, "si", 0, nullptr}};
// Language number 0x1a is shared with the main table's "hr" row (0x041a), so the low ten bits
// alone do not tell the two apart.
const T_OZNAKAJEZIKA kSrbscina[] = {{0x0c1a, "cyrillic", 0, nullptr}, {0x081a, "latin", 0, nullptr}};
const T_OZNAKAJEZIKA kSvedscina[] = {{0x081d, "fi", 0, nullptr}, {0x041d, "se", 0, nullptr}};
const T_OZNAKAJEZIKA kKitajscina[] = {
    {0x0804, "cn", 0, nullptr}, {0x0c04, "hk", 0, nullptr}, {0x1004, "sg", 0, nullptr},
    {0x0404, "tw", 0, nullptr},
};

// The two overloads let Najdi use one name for either character width. Any punctuation separates
// the parts, so "en-us" and "en_us" give the same result.
bool JeLocilo(char znak) { return JeZnakVrste(znak, plat::C1_PUNCT, 0); }
bool JeLocilo(char16_t znak) { return JeZnakVrste(znak, plat::C1_PUNCT); }

// Binary search in a table sorted by tag. A row matches when the text begins with its tag, so no
// tag in a table may be the beginning of another, or the result would depend on which row is
// probed first. A null table or text gives JEZIK_NEZNAN, as does an empty table.
template <class T>
int32_t Najdi(const T_OZNAKAJEZIKA* tabela, uint64_t n, const T* oznaka, uint64_t dolzina) {
  if (!tabela || !oznaka) return JEZIK_NEZNAN;
  uint64_t spodaj = 0, zgoraj = n;
  while (spodaj < zgoraj) {
    const uint64_t sredina = (spodaj + zgoraj) / 2;
    const T_OZNAKAJEZIKA& vrstica = tabela[sredina];
    const uint64_t k = std::strlen(vrstica.oznaka);
    // The text is cut to the row's length, so "de-at" meets the row "de" as "de"; a text shorter
    // than k keeps its own length.
    const int64_t r =
        PrimerjajBrezVelikosti(vrstica.oznaka, k, oznaka, std::min(dolzina, k), 0);
    if (r < 0) {
      spodaj = sredina + 1;
    } else if (r > 0) {
      zgoraj = sredina;
    } else {
      // The tag begins with the row's tag.
      if (vrstica.drzave && k < dolzina && oznaka[k] != 0 && JeLocilo(oznaka[k])) {
        // UINT64_MAX marks a text that ends at its NUL and is passed on unchanged. A real length
        // loses the tag and the separator: "de-at" has 5, which leaves 5 - 2 - 1 = 2 for "at". The
        // test k < dolzina keeps this from wrapping.
        const uint64_t ostanek = dolzina == UINT64_MAX ? dolzina : dolzina - k - 1;
        const int32_t jezik = Najdi(vrstica.drzave, vrstica.steviloDrzav, oznaka + k + 1, ostanek);
        if (jezik != JEZIK_NEZNAN) return jezik;
      }
      // Reached without a second part and also when that part is not found: "de" and "de-xx" both
      // give 0x0007.
      return static_cast<int32_t>(vrstica.jezik);
    }
  }
  return JEZIK_NEZNAN;
}

// Unlike Najdi, this does not cut the text to the row's length, so a matching beginning is not
// enough. The rows are not sorted by name, hence the scan.
template <class T>
uint32_t NajdiKodno(const T* ime, uint64_t dolzina) {
  if (!ime) return KODNA_TABELA_NEZNANA;
  for (const T_NABORZNAKOV& vrstica : TabelaNaborov)
    if (PrimerjajBrezVelikosti(vrstica.ime, UINT64_MAX, ime, dolzina, 0) == 0)
      return vrstica.kodnaTabela;
  return KODNA_TABELA_NEZNANA;
}

}  // namespace

// Must stay sorted by tag and fill all STEVILO_JEZIKOV rows: a shortfall would leave zeroed rows
// at the end and break the order. Rows with a country table carry variant 0, as in 0x0007; the
// others hold a full identifier, as in 0x0436.
const T_OZNAKAJEZIKA TabelaJezikov[STEVILO_JEZIKOV] = {
    {0x0436, "af", 0, nullptr},
    {0x0001, "ar", std::size(kArabscina), kArabscina},
    {0x0423, "be", 0, nullptr},
    {0x0402, "bg", 0, nullptr},
    {0x0403, "ca", 0, nullptr},
    {0x0405, "cs", 0, nullptr},
    {0x0406, "da", 0, nullptr},
    {0x0007, "de", std::size(kNemscina), kNemscina},
    {0x0408, "el", 0, nullptr},
    {0x0009, "en", std::size(kAnglescina), kAnglescina},
    {0x000a, "es", std::size(kSpanscina), kSpanscina},
    {0x0425, "et", 0, nullptr},
    {0x042d, "eu", 0, nullptr},
    {0x0429, "fa", 0, nullptr},
    {0x040b, "fi", 0, nullptr},
    {0x0438, "fo", 0, nullptr},
    {0x000c, "fr", std::size(kFrancoscina), kFrancoscina},
    {0x043c, "gd", 0, nullptr},
    {0x040d, "he", 0, nullptr},
    {0x0439, "hi", 0, nullptr},
    {0x041a, "hr", 0, nullptr},
    {0x040e, "hu", 0, nullptr},
    {0x0421, "in", 0, nullptr},
    {0x040f, "is", 0, nullptr},
    {0x0010, "it", std::size(kItalijanscina), kItalijanscina},
    {0x0411, "ja", 0, nullptr},
    {0x043d, "ji", 0, nullptr},
    {0x0012, "ko", std::size(kKorejscina), kKorejscina},
    {0x0427, "lt", 0, nullptr},
    {0x0426, "lv", 0, nullptr},
    {0x042f, "mk", 0, nullptr},
    {0x043e, "ms", 0, nullptr},
    {0x043a, "mt", 0, nullptr},
    {0x0013, "nl", std::size(kNizozemscina), kNizozemscina},
    {0x0014, "no", std::size(kNorvescina), kNorvescina},
    {0x0415, "pl", 0, nullptr},
    {0x0016, "pt", std::size(kPortugalscina), kPortugalscina},
    {0x0417, "rm", 0, nullptr},
    {0x0018, "ro", std::size(kRomunscina), kRomunscina},
    {0x0019, "ru", std::size(kRuscina), kRuscina},
    {0x042e, "sb", 0, nullptr},
    {0x041b, "sk", 0, nullptr},
    {0x0024, "sl", std::size(kSlovenscina), kSlovenscina},
    {0x041c, "sq", 0, nullptr},
    {0x001a, "sr", std::size(kSrbscina), kSrbscina},
    {0x001d, "sv", std::size(kSvedscina), kSvedscina},
    {0x0430, "sx", 0, nullptr},
    {0x043b, "sz", 0, nullptr},
    {0x041e, "th", 0, nullptr},
    {0x0432, "tn", 0, nullptr},
    {0x041f, "tr", 0, nullptr},
    {0x0431, "ts", 0, nullptr},
    {0x0422, "uk", 0, nullptr},
    {0x0420, "ur", 0, nullptr},
    {0x0433, "ve", 0, nullptr},
    {0x042a, "vi", 0, nullptr},
    {0x0434, "xh", 0, nullptr},
    {0x0004, "zh", std::size(kKitajscina), kKitajscina},
    {0x0435, "zu", 0, nullptr},
};

// No code page or name occurs twice, so the two directions undo each other: "utf-8" gives 65001,
// and 65001 gives "utf-8".
const T_NABORZNAKOV TabelaNaborov[STEVILO_NABOROV] = {
    {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"},
    {1256, "windows-1256"}, {1257, "windows-1257"}, {1258, "windows-1258"},
    {874, "windows-874"},   {949, "euc-kr"},        {932, "shift_jis"},
    {936, "gb2312"},        {950, "big5"},          {437, "us-ascii"},
    {852, "cp852"},         {28591, "iso-8859-1"},  {28592, "iso-8859-2"},
    {28593, "iso-8859-3"},  {28594, "iso-8859-4"},  {28595, "iso-8859-5"},
    {28596, "iso-8859-6"},  {28598, "iso-8859-8"},  {28599, "iso-8859-9"},
    {28605, "iso-8859-15"}, {65000, "utf-7"},       {65001, "utf-8"},
    {1200, "utf-16"},
};

// The caller's table must keep the tag order that Najdi relies on.
int32_t NajdiJezikVTabeli(const T_OZNAKAJEZIKA* tabela, uint64_t n, const char* oznaka,
                          uint64_t dolzina) {
  return Najdi(tabela, n, oznaka, dolzina);
}

int32_t NajdiJezikVTabeli(const T_OZNAKAJEZIKA* tabela, uint64_t n, const char16_t* oznaka,
                          uint64_t dolzina) {
  return Najdi(tabela, n, oznaka, dolzina);
}

int32_t NajdiJezikOznake(const char* oznaka, uint64_t dolzina) {
  return Najdi(TabelaJezikov, STEVILO_JEZIKOV, oznaka, dolzina);
}

int32_t NajdiJezikOznake(const char16_t* oznaka, uint64_t dolzina) {
  return Najdi(TabelaJezikov, STEVILO_JEZIKOV, oznaka, dolzina);
}

uint32_t NajdiKodnoTabelo(const char* ime, uint64_t dolzina) { return NajdiKodno(ime, dolzina); }

uint32_t NajdiKodnoTabelo(const char16_t* ime, uint64_t dolzina) {
  return NajdiKodno(ime, dolzina);
}

// The result points into the constant table, so the caller must not free it; a code page without a
// row gives null.
const char* NajdiImeNabora(uint32_t kodnaTabela) {
  for (const T_NABORZNAKOV& vrstica : TabelaNaborov)
    if (vrstica.kodnaTabela == kodnaTabela) return vrstica.ime;
  return nullptr;
}
