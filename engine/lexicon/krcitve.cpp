// The built-in contraction table. The Slovenian rows are generated from the
// prepositions and their pronoun forms in a fixed order: twelve rows per
// preposition, then the forms of "en" with "od", then the non-standard
// joinings. Of the other languages the table holds the rows whose parts are
// known; their tags are not, so they carry the all-dash tag.
#include "engine/lexicon/krcitve.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr int32_t SL = 0, DE = 1, EN = 2, FR = 4;
const char kBrez[] = "-------------------";

// A preposition and its forms with sebe, mene, njega/ono, nje, njo, njiju
// and tebe.
struct Predlog {
  const char* predlog;
  const char* oznaka;
  const char* oblike[7];
};
const Predlog kPredlogi[] = {
    {"&ccaron;ez", "Dpet---------------",
     {"&ccaron;ezse", "&ccaron;ezme", "&ccaron;ezenj", "&ccaron;eznje", "&ccaron;eznjo", "&ccaron;eznju",
      "&ccaron;ezte"}},
    {"med", "Dpetm--------------", {"medse", "medme", "medenj", "mednje", "mednjo", "mednju", "medte"}},
    {"nad", "Dpet---------------", {"nadse", "nadme", "nadenj", "nadnje", "nadnjo", "nadnju", "nadte"}},
    {"na", "Dpet---------------", {"nase", "name", "nanj", "nanje", "nanjo", "nanju", "nate"}},
    {"ob", "Dpet---------------", {"obse", "obme", "obenj", "obnje", "obnjo", "obnju", "obte"}},
    {"pod", "Dpet---------------", {"podse", "podme", "podenj", "podnje", "podnjo", "podnju", "podte"}},
    {"po", "Dpet---------------", {"pose", "pome", "ponj", "ponje", "ponjo", "ponju", "pote"}},
    {"pred", "Dpet---------------", {"predse", "predme", "predenj", "prednje", "prednjo", "prednju", "predte"}},
    {"skozi", "Dpet---------------", {"skozse", "skozme", "skozenj", "skoznje", "skoznjo", "skoznju", "skozte"}},
    {"v", "Dpet---------------", {"vase", "vame", "vanj", "vanje", "vanjo", "vanju", "vate"}},
    {"za", "Dpet---------------", {"zase", "zame", "zanj", "zanje", "zanjo", "zanju", "zate"}},
};

// The twelve rows of a preposition: which of its forms, the form's tag, the
// pronoun and its tag.
struct Zaimek {
  int oblika;
  const char* oznaka;
  const char* zaimek;
  const char* oznakaZaimka;
};
const Zaimek kZaimki[12] = {
    {0, "Zp---t--zor--------", "sebe", "Zp---t--nos--------"},
    {1, "Zop-et--z-r--------", "mene", "Zop-et--n-s------e-"},
    {2, "Zotmet--z-r--------", "njega", "Zotmet--n-s------e-"},
    {2, "Zotset--z-r--------", "ono", "Zotset--n-s------e-"},
    {3, "Zotmmt--z-r--------", "nje", "Zotmmt--n-s------m-"},
    {3, "Zotzmt--z-r--------", "nje", "Zotzmt--n-s------m-"},
    {3, "Zotsmt--z-r--------", "nje", "Zotsmt--n-s------m-"},
    {4, "Zotzet--z-r--------", "njo", "Zotzet--n-s------e-"},
    {5, "Zotmdt--z-r--------", "njiju", "Zotmdt--n-s------d-"},
    {5, "Zotzdt--z-r--------", "njiju", "Zotzdt--n-s------d-"},
    {5, "Zotsdt--z-r--------", "njiju", "Zotsdt--n-s------d-"},
    {6, "Zod-et--z-r--------", "tebe", "Zod-et--n-s------e-"},
};

// The forms of "en" with "od": form, its tag, the tag of the first part.
struct En {
  const char* oblika;
  const char* oznaka;
  const char* oznakaDela;
};
const En kEn[17] = {
    {"ena", "Kzzeib-------------", "Kgzeib-------------"},
    {"eno", "Kzzetb-------------", "Kgzetb-------------"},
    {"eno", "Kzsetb-------------", "Kgsetb-------------"},
    {"enem", "Kzmemb-------------", "Kgmemb-------------"},
    {"enem", "Kzsemb-------------", "Kgsemb-------------"},
    {"eden", "Kzmeib-------------", "Kgmeib--s----------"},
    {"enega", "Kzmerb-------------", "Kgmerb-------------"},
    {"enega", "Kzmetb-------------", "Kgmetb---d---------"},
    {"enega", "Kzserb-------------", "Kgserb-------------"},
    {"ene", "Kgmmtb-e-----------", "Kgmmtb-e-----------"},
    {"ene", "Kgzerb-------------", "Kgzerb-------------"},
    {"ene", "Kgzmib-e-----------", "Kgzmib-e-----------"},
    {"ene", "Kgzmtb-e-----------", "Kgzmtb-e-----------"},
    {"eni", "Kgzemb-------------", "Kgzemb-------------"},
    {"ene", "Zn-zmi----p--------", "Zn-zmi----p--------"},
    {"eni", "Zn-zem----p--------", "Zn-zem----p--------"},
    {"eni", "Zn-zed----p--------", "Zn-zed----p--------"},
};

const T_VRSTICAKRCITVE kNestandardne[] = {
    {SL, "daso", "da", "Vdedid-------------", 1, {"da", "so", nullptr},
     {"Vdedid-------------", "Gppstm--n----------", nullptr}},
    {SL, "daso", "da", "Vdedid-------------", 1, {"da", "so", nullptr},
     {"Vdedid-------------", "Gvpstm--n----------", nullptr}},
    {SL, "&ccaron;eso", "&ccaron;e", "Vdedgd-------------", 1, {"&ccaron;e", "so", nullptr},
     {"Vdedgd-------------", "Gppstm--n----------", nullptr}},
    {SL, "&ccaron;eso", "&ccaron;e", "Vdedgd-------------", 1, {"&ccaron;e", "so", nullptr},
     {"Vdedgd-------------", "Gvpstm--n----------", nullptr}},
    {SL, "&ccaron;eso", "&ccaron;e", "Vvea-d-------------", 1, {"&ccaron;e", "so", nullptr},
     {"Vvea-d-------------", "Gppstm--n----------", nullptr}},
    {SL, "&ccaron;eso", "&ccaron;e", "Vvea-d-------------", 1, {"&ccaron;e", "so", nullptr},
     {"Vvea-d-------------", "Gvpstm--n----------", nullptr}},
};

// Rows of the other languages whose parts are known.
#define DRUGA(j, oblika, lema, prvi, drugi) \
  {j, oblika, lema, kBrez, 0, {prvi, drugi, nullptr}, {kBrez, kBrez, nullptr}}
const T_VRSTICAKRCITVE kDrugi[] = {
    DRUGA(EN, "I'd", "I", "I", "had"),
    DRUGA(EN, "I'd", "I", "I", "would"),
    DRUGA(EN, "wanna", "want", "want", "to"),
    DRUGA(EN, "wanna", "want", "want", "a"),
    DRUGA(EN, "one-hundred", "one", "one", "hundred"),
    DRUGA(DE, "zum", "zu", "zu", "dem"),
    DRUGA(DE, "womit", "mit", "mit", "was"),
    DRUGA(DE, "nichtmehr", "nicht", "nicht", "mehr"),
    DRUGA(FR, "aux", "&agrave;", "&agrave;", "les"),
    DRUGA(FR, "du", "de", "de", "le"),
};
#undef DRUGA

constexpr size_t kSlovenskih = std::size(kPredlogi) * 12 + 2 * std::size(kEn) + std::size(kNestandardne);
constexpr size_t kVrstic = kSlovenskih + std::size(kDrugi) + 1;
static_assert(kSlovenskih == 172, "the Slovenian rows");

struct Tabela {
  T_VRSTICAKRCITVE v[kVrstic] = {};
  Tabela() {
    size_t n = 0;
    for (const Predlog& p : kPredlogi) {
      for (int r = 0; r < 12; ++r) {
        const Zaimek& z = kZaimki[r];
        v[n++] = {SL, p.oblike[z.oblika], p.oblike[r == 0 ? 0 : 1], z.oznaka, 0, {p.predlog, z.zaimek, nullptr},
                  {p.oznaka, z.oznakaZaimka, nullptr}};
      }
    }
    for (const En& e : kEn) {
      for (const char* od : {"Dperm--------------", "Dperd--------------"}) {
        v[n++] = {SL, e.oblika, "en", e.oznaka, 0, {e.oblika, "od", nullptr}, {e.oznakaDela, od, nullptr}};
      }
    }
    for (const auto& r : kNestandardne) v[n++] = r;
    for (const auto& r : kDrugi) v[n++] = r;
    v[n] = {};  // the end
  }
};

}  // namespace

const T_VRSTICAKRCITVE* VrniTabeloKrcitev() {
  static const Tabela tabela;
  return tabela.v;
}
