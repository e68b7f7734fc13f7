/*
 * Supplies the data a segmenter run reads: character sets for numbers, dates, smileys, phone
 * numbers and formulas, one settings row per language, and the lists of abbreviations, units and
 * element symbols. A row fills four fields and leaves the rest null. PoljeZPrivzetim reads a field
 * by its number and puts the entry of PRIVZETO with that number in place of a null, so the table
 * and the struct must keep the same order. Everything here is constant data with no call order to
 * respect.
 */
#include "engine/segmenter/nastavitve_rezalnika.h"

#include <cstddef>
#include <cstring>

#include "engine/segmenter/reg_el_stevila.h"

namespace {

// Defaults by field number; null where a field has none.
const char* const PRIVZETO[48] = {
    "+",                   // 0
    "-&minus;",            // 1
    "&plusmn;&mnplus;",    // 2
    "/&divide;&#x2215;",   // 3
    nullptr,               // 4
    nullptr,               // 5
    "eE",                  // 6
    "+",                   // 7
    "-&minus;",            // 8
    nullptr,               // 9
    "0&#x24ea;&#xff10;",
    "1&#x2460;&#x2474;&#x2776;&#x2780;&#x278a;&#xff11;",
    "2&#x2461;&#x2475;&#x2777;&#x2781;&#x278b;&#xff12;",
    "3&#x2462;&#x2476;&#x2778;&#x2782;&#x278c;&#xff13;",
    "4&#x2463;&#x2477;&#x2779;&#x2783;&#x278d;&#xff14;",
    "5&#x2464;&#x2478;&#x277a;&#x2784;&#x278e;&#xff15;",
    "6&#x2465;&#x2479;&#x277b;&#x2785;&#x278f;&#xff16;",
    "7&#x2466;&#x247a;&#x277c;&#x2786;&#x2790;&#xff17;",
    "8&#x2467;&#x247b;&#x277d;&#x2787;&#x2791;&#xff18;",
    "9&#x2468;&#x247c;&#x277e;&#x2788;&#x2792;&#xff19;",  // 19
    "Ii&#x2160;&#x2170;",                                  // 20
    "Vv&#x2164;&#x2174;",
    "Xx&#x2169;&#x2179;",
    "Ll&#x216c;&#x217c;",
    "Cc&#x216d;&#x217d;",
    "Dd&#x216e;&#x217e;",
    "Mm&#x216f;&#x217f;&#x2180;",
    "&#x2181;",
    "&#x2182;",                  // 28
    "O0",                        // 29 smiley prefix
    ":&semi;=>|8P",              // 30 eyes
    "-'oxOX",                    // 31 nose
    "[(\\|/)]pdPD",              // 32 mouth
    "&#x2639;&#x263a;&#x263b;",  // 33 one-character smileys
    nullptr,                     // 34 date formats (not a set)
    nullptr,                     // 35
    ":",                         // 36
    nullptr,
    nullptr,
    nullptr,                         // 39
    "0123456789*#",                  // 40
    "+",                             // 41
    "(",                             // 42
    ")",                             // 43
    "-&shy;&dash;&ndash;&mdash;/",   // 44
    SeznamKemijskihElementov,        // 45
    "0123456789",                    // 46
    "+-&minus;",                     // 47
};

constexpr T_NASTAVITVEREZALNIKA Vrstica(const char* skupine, const char* decimalna, intptr_t datumi,
                                        const char* locilaDatuma) {
  // The empty braces null every field, and null is what makes PoljeZPrivzetim fall back to
  // PRIVZETO.
  T_NASTAVITVEREZALNIKA n{};
  n.locilaSkupin = skupine;
  n.decimalnaLocila = decimalna;
  n.oblikeDatuma = datumi;
  n.locilaDatuma = locilaDatuma;
  return n;
}

}  // namespace

const char* PoljeZPrivzetim(const T_NASTAVITVEREZALNIKA& n, int polje) {
  // Field 34 holds date bits as an integer, so handing it out as a text pointer would give a
  // meaningless address.
  if (polje < 0 || polje >= 48 || polje == 34) return nullptr;
  // Breaks the build if a field is added or removed before the last one, since the offsets below
  // assume 48 equal slots. Two swapped fields of the same type would still pass.
  static_assert(offsetof(T_NASTAVITVEREZALNIKA, naboji) == 47 * sizeof(void*));
  const char* v;
  // Array members count slot by slot: polje 13 reads stevke[3], because stevke starts at slot 10.
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(&n) + polje * sizeof(void*), sizeof v);
  // The result is still null where neither the row nor the table has a value, as for field 9, so
  // callers must accept null. A non-null row value replaces the default entirely and is not merged
  // with it.
  return v ? v : PRIVZETO[polje];
}

// The blank at the end of the group set is a member of it, so trimming the text would change which
// numbers are joined. With this row "1.234,5" has a group point and a decimal comma. The extern
// declarations in the header give these constants external linkage.
const T_NASTAVITVEREZALNIKA NastavitveRezalnikaSL = Vrstica(".&#x066c; ", ",&#x066b;", DATUM_DMY, ".-/");
// Point and comma trade places against the other rows, and the slash is the sole date separator,
// so "1.2" cannot be split as a date by this set.
const T_NASTAVITVEREZALNIKA NastavitveRezalnikaEN = Vrstica(",&#x066b; &nbsp;", ".&#x066c;", DATUM_MDY, "/");
// This row and the French one have no blank among the group separators, unlike the other four.
const T_NASTAVITVEREZALNIKA NastavitveRezalnikaSQ = Vrstica(".&#x066c;", ",&#x066b;", DATUM_DMY, ".-/");
const T_NASTAVITVEREZALNIKA NastavitveRezalnikaFR = Vrstica(".&#x066c;", ",&#x066b;", DATUM_DMY, ".-/");
const T_NASTAVITVEREZALNIKA NastavitveRezalnikaDE = Vrstica(".&#x066c; &nbsp;", ",&#x066b;", DATUM_DMY, ".-/");
const T_NASTAVITVEREZALNIKA NastavitveRezalnikaHR = Vrstica(".&#x066c; ", ",&#x066b;", DATUM_DMY, ".-/");

// Entries are entity text without their closing point, while inner points stay, as in "d.o.o". A
// mark "!" or "#" comes before "=", and the null pointer must remain last because it is the list's
// only end.
const char* const SeznamKraticSL[] = {
    "dipl", "doc", "dr", "g", "gd&ccaron;", "in&zcaron;", "ing", "!mag", "npr", "prof", "sv", "tov", "tj",
    "ca", "d", "t", "i", "l", "op", "oz", "str", "tel", "t&ccaron;", "&scaron;t", "&scaron;tev", "&ccaron;l",
    "amer", "naniz", "nadalj", "!dok", "angl", "odst", "ponov", "poljudnoznan", "=kal", "pon", "st", "zg",
    "=sp", "prim", "d.o.o", "&ccaron;l", "obs", "obd", "opr", "o&scaron;k", "obt", "j&zcaron;sl", "univ",
    "pribl", "d.n.o", "msgr", "!ul", "l.r", "#ust", "=mio", "podpolk", "spec", "mdr", "=al", "ddr", "prev",
    "sl", "p", "=Mt", "gl", "=Mr", "=Sp", "akad", "=Inc", "nan", nullptr};
// As this is not a first list, "#" has no special meaning in its entries.
const char* const SeznamKoncnihKraticSL[] = {"idr", "ipd", "itd", "itn", nullptr};
// The "#" on "no" keeps the ordinary word at a sentence end from counting as an abbreviation,
// while "no. 5" still does.
const char* const SeznamKraticEN[] = {"dr",   "mr",   "mrs",  "tsp",   "tbsp",  "prof",   "ms",   "st",
                                      "#no",  "maj",  "gen",  "sen",   "est",   "=Oct",   "=Nov", "=Brig",
                                      "=Lt",  "=Pfc", "=Capt", "=Sgt", "approx", "gov", "=Inc", nullptr};
const char* const SeznamKoncnihKraticEN[] = {"etc", nullptr};
const char* const SeznamKraticDE[] = {"bzw",  "evtl", "=Nr",   "ca",    "=St",   "=Dr",     "=Hr",  "=z",
                                      "=Mio", "=Mrd.", "=Mrd", "inkl",  "=Prof", "zzgl",    "zuzgl", "einschl",
                                      "bspw", "geb",  nullptr};
const char* const SeznamKoncnihKraticDE[] = {"usw", nullptr};
// Holds just the terminator, so a walk over it stops at once.
const char* const SeznamKraticPrazen[] = {nullptr};

// Since the order is the order of trial, "m" comes before "mm" and "m2", and "&deg;C" before the
// bare "&deg;"; keep this in mind when inserting a unit.
const char* const SeznamEnot[] = {
    "m",      "cm",      "mm",      "km",     "&euro;",   "&curren;", "&dollar;", "&pound;", "&yen;",
    "&cent;", "&percnt;", "&permil;", "ms",   "s",        "&deg;C",   "&deg;F",   "&deg;K",  "&deg;",
    "&micro;s", "&ohm;", "&micro;m", "dag",   "ccm",      "Hz",       "kHz",      "MHz",     "GHz",
    "g",      "kg",      "W",       "lb",     "lbs",      "hPa",      "nm",       "mg",      "k&ohm;",
    "M&ohm;", "V",       "A",       "pc",     "oz",       "ml",       "min",      "mph",     "t",
    "ft",     "in",      "m2",      "km2",    "cm2",      "m3",       "km3",      "cm3",     "Ah",
    "mAh",    "EUR",     "USD",     "DEM",    "SIT",      nullptr};

// The NUL that closes the whole literal follows the one after "T" and so forms the empty text that
// ends the list. Field 45 must be walked text by text, from "H" at byte 0 to "He" at 2 and "Li" at
// 5; a plain string function would stop after "H".
const char SeznamKemijskihElementov[] =
    "H\0" "He\0" "Li\0" "Be\0" "B\0" "C\0" "N\0" "O\0" "F\0" "Ne\0" "Na\0" "Mg\0" "Al\0" "Si\0"
    "P\0" "S\0" "Cl\0" "Ar\0" "K\0" "Ca\0" "Sc\0" "Ti\0" "V\0" "Cr\0" "Mn\0" "Fe\0" "Co\0" "Ni\0"
    "Cu\0" "Zn\0" "Ga\0" "Ge\0" "As\0" "Se\0" "Br\0" "Kr\0" "Rb\0" "Sr\0" "Y\0" "Zr\0" "Nb\0" "Mo\0"
    "Tc\0" "Ru\0" "Rh\0" "Pd\0" "Ag\0" "Cd\0" "In\0" "Sn\0" "Sb\0" "Te\0" "I\0" "Xe\0" "Cs\0" "Ba\0"
    "La\0" "Ce\0" "Pr\0" "Nd\0" "Pm\0" "Sm\0" "Eu\0" "Gd\0" "Tb\0" "Dy\0" "Ho\0" "Er\0" "Tm\0"
    "Yb\0" "Lu\0" "Hf\0" "Ta\0" "W\0" "Re\0" "Os\0" "Ir\0" "Pt\0" "Au\0" "Hg\0" "Tl\0" "Pb\0" "Bi\0"
    "Po\0" "At\0" "Rn\0" "Fr\0" "Ra\0" "Ac\0" "Th\0" "Pa\0" "U\0" "Np\0" "Pu\0" "Am\0" "Cm\0" "Bk\0"
    "Cf\0" "Es\0" "Fm\0" "Md\0" "No\0" "Lr\0" "Rf\0" "Db\0" "Sg\0" "Bh\0" "Hs\0" "Mt\0" "Ds\0"
    "Rg\0" "Uub\0" "Uut\0" "Uuq\0" "Uup\0" "Uuh\0" "Uus\0" "Uuo\0" "D\0" "J\0" "T\0"    "";
