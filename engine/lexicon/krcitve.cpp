// The built-in contraction table, in its fixed order: the Slovenian rows
// (twelve per preposition with its pronoun forms, the forms of "en" with
// "od", the non-standard joinings), then the English, German and French
// rows. A row of another language gives its form the lemma and the tag of
// its first part; the parts' tags follow the layout of docs/TAGS.md.
#include "engine/lexicon/krcitve.h"

#include <cstddef>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t SL = 0, DE = 1, EN = 2, FR = 4;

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

static_assert(std::size(kPredlogi) * 12 + 2 * std::size(kEn) + std::size(kNestandardne) == 172,
              "the Slovenian rows");

// Tags of the other languages (the layout of docs/TAGS.md, "Other
// languages"), padded to 19 letters when a row is added.

// English subjects of the pronoun and adverb contractions: text, lemma, tag
// and the person and number the verb after them takes.
struct Osebek {
  const char* besedilo;
  const char* lema;
  const char* oznaka;
  char oseba;
  char stevilo;
};
const Osebek kJaz{"I", "I", "Zop-ei----s------e-", 'p', 'e'};
const Osebek kMi{"we", "I", "Zop-mi----s------m-", 'p', 'm'};
const Osebek kTi{"you", "you", "Zod-ei----s------e-", 'd', 'e'};
const Osebek kVi{"you", "you", "Zod-mi----s------m-", 'd', 'm'};
const Osebek kOn{"he", "he", "Zotmei----s------e-", 't', 'e'};
const Osebek kOna{"she", "he", "Zotzei----s------e-", 't', 'e'};
const Osebek kOno{"it", "he", "Zotsei----s------e-", 't', 'e'};
const Osebek kOniM{"they", "he", "Zotmmi----s------m-", 't', 'm'};
const Osebek kOniZ{"they", "he", "Zotzmi----s------m-", 't', 'm'};
const Osebek kOniS{"they", "he", "Zotsmi----s------m-", 't', 'm'};
const Osebek kTam{"there", "there", "Rno", 't', 'e'};
const Osebek kTamMnozina{"there", "there", "Rno", 't', 'm'};
const Osebek kTu{"here", "here", "Rno", 't', 'e'};
const Osebek kKje{"where", "where", "Rno", 't', 'e'};
const Osebek kTo{"that", "that", "Zk-sei----s", 't', 'e'};
const Osebek kKajV{"what", "what", "Zv---i----s", 't', 'e'};
const Osebek kKajZ{"what", "what", "Zz---i----s", 't', 'e'};
const Osebek kKdoV{"who", "who", "Zv---i----s", 't', 'e'};
const Osebek kKdoZ{"who", "who", "Zz---i----s", 't', 'e'};
const Osebek kVse{"everything", "everything", "Zn-sei----s", 't', 'e'};
const Osebek kNekaj{"something", "something", "Zn-sei----s", 't', 'e'};

// The verb after the subject: "had" (past), "would", "will", "be" as a main
// verb and as an auxiliary, "have" as an auxiliary.
enum Pomozni { IMEL, BI, BO, JE, JE_POMOZNI, IMA };

// A contraction of a subject with a verb: its rows are every verb with every
// subject, the verbs outermost.
struct OsebekGlagol {
  const char* oblika;
  std::vector<const Osebek*> osebki;
  std::vector<Pomozni> glagoli;
};

// The English modal contractions with "have": the modal, its lemma and its
// tag before person and number.
struct Modalni {
  const char* oblika;
  const char* modalni;
  const char* oznaka;
};

// A German preposition and the case it governs in a row.
struct NemskiPredlog {
  const char* predlog;
  char sklon;  // 'd' dative, 't' accusative
};

struct Tabela {
  std::vector<T_VRSTICAKRCITVE> v;
  std::deque<std::string> besedila;  // generated texts; a deque keeps them in place

  const char* Shrani(std::string t) {
    besedila.push_back(std::move(t));
    return besedila.back().c_str();
  }
  const char* Oznaka(std::string t) {
    t.resize(19, '-');
    return Shrani(std::move(t));
  }
  // A row whose form takes the lemma and the tag of its first part.
  void Dodaj(int32_t jezik, const char* oblika, const char* lema, const char* prvi, const std::string& oznakaPrvega,
             const char* drugi, const std::string& oznakaDrugega) {
    const char* o1 = Oznaka(oznakaPrvega);
    v.push_back({jezik, oblika, lema, o1, 0, {prvi, drugi, nullptr}, {o1, Oznaka(oznakaDrugega), nullptr}});
  }

  Tabela() {
    DodajSlovenske();
    DodajAngleske();
    DodajNemske();
    DodajFrancoske();
    v.push_back({});  // the end
  }

  void DodajSlovenske() {
    for (const Predlog& p : kPredlogi) {
      for (int r = 0; r < 12; ++r) {
        const Zaimek& z = kZaimki[r];
        v.push_back({SL, p.oblike[z.oblika], p.oblike[r == 0 ? 0 : 1], z.oznaka, 0, {p.predlog, z.zaimek, nullptr},
                     {p.oznaka, z.oznakaZaimka, nullptr}});
      }
    }
    for (const En& e : kEn) {
      for (const char* od : {"Dperm--------------", "Dperd--------------"}) {
        v.push_back({SL, e.oblika, "en", e.oznaka, 0, {e.oblika, "od", nullptr}, {e.oznakaDela, od, nullptr}});
      }
    }
    for (const auto& r : kNestandardne) v.push_back(r);
  }

  void DodajOsebekGlagol(const OsebekGlagol& k) {
    for (Pomozni g : k.glagoli) {
      for (const Osebek* o : k.osebki) {
        const bool ednina3 = o->oseba == 't' && o->stevilo == 'e';
        const char* glagol = nullptr;
        std::string oznaka;
        switch (g) {
          case IMEL: glagol = "had", oznaka = "Gver"; break;
          case BI: glagol = "would", oznaka = "Gvg-"; break;
          case BO: glagol = "will", oznaka = "Gvpp"; break;
          case JE:
          case JE_POMOZNI:
            glagol = o->oseba == 'p' && o->stevilo == 'e' ? "am" : ednina3 ? "is" : "are";
            oznaka = g == JE ? "Gpps" : "Gvps";
            break;
          case IMA: glagol = ednina3 ? "has" : "have", oznaka = "Gvps"; break;
        }
        Dodaj(EN, k.oblika, o->lema, o->besedilo, o->oznaka, glagol, oznaka + o->oseba + o->stevilo);
      }
    }
  }

  void DodajAngleske() {
    const OsebekGlagol kOsebni[] = {
        {"I'd", {&kJaz}, {IMEL, BI}},
        {"I'll", {&kJaz}, {BO}},
        {"I'm", {&kJaz}, {JE, JE_POMOZNI}},
        {"I've", {&kJaz}, {IMA}},
        {"we'd", {&kMi}, {IMEL, BI}},
        {"we'll", {&kMi}, {BO}},
        {"we're", {&kMi}, {JE, JE_POMOZNI}},
        {"we've", {&kMi}, {IMA}},
        {"you'd", {&kTi, &kVi}, {IMEL, BI}},
        {"you'll", {&kTi, &kVi}, {BO}},
        {"you're", {&kTi, &kVi}, {JE, JE_POMOZNI}},
        {"you've", {&kTi, &kVi}, {IMA}},
        {"he'd", {&kOn}, {IMEL, BI}},
        {"he'll", {&kOn}, {BO}},
        {"he's", {&kOn}, {JE, JE_POMOZNI, IMA}},
        {"they'd", {&kOniM, &kOniZ, &kOniS}, {IMEL, BI}},
        {"they'll", {&kOniM, &kOniZ, &kOniS}, {BO}},
        {"they're", {&kOniM, &kOniZ, &kOniS}, {JE, JE_POMOZNI}},
        {"they've", {&kOniM, &kOniZ, &kOniS}, {IMA}},
        {"she'd", {&kOna}, {IMEL, BI}},
        {"she'll", {&kOna}, {BO}},
        {"she's", {&kOna}, {JE, JE_POMOZNI, IMA}},
        {"it'd", {&kOno}, {IMEL, BI}},
        {"it'll", {&kOno}, {BO}},
        {"it's", {&kOno}, {JE, JE_POMOZNI, IMA}},
    };
    for (const OsebekGlagol& k : kOsebni) DodajOsebekGlagol(k);

    // A modal with "have" as auxiliary and as main verb, for each person
    // and number.
    const Modalni kModalni[] = {
        {"should've", "should", "Gpps"}, {"would've", "would", "Gvg-"}, {"could've", "could", "Gper"},
        {"must've", "must", "Gpps"},     {"coulda", "could", "Gper"},
    };
    static const char kOsebe[6][3] = {"pe", "de", "te", "pm", "dm", "tm"};
    for (const Modalni& m : kModalni)
      for (const char* os : kOsebe)
        for (const char* imeti : {"Gvn", "Gpn"})
          Dodaj(EN, m.oblika, m.modalni, m.modalni, m.oznaka + std::string(os), "have", imeti);

    const OsebekGlagol kDrugi[] = {
        {"there's", {&kTam}, {JE}},
        {"there've", {&kTamMnozina}, {IMA}},
        {"that's", {&kTo}, {JE, JE_POMOZNI}},
        {"what's", {&kKajV, &kKajZ}, {JE, JE_POMOZNI, IMA}},
        {"who's", {&kKdoV, &kKdoZ}, {JE, JE_POMOZNI}},
        {"there'll", {&kTam}, {BO}},
        {"that'll", {&kTo}, {BO}},
        {"who'll", {&kKdoV}, {BO}},
        {"who'd", {&kKdoV, &kKdoZ}, {IMEL, BI}},
        {"where's", {&kKje}, {JE, JE_POMOZNI}},
        {"everything's", {&kVse}, {JE, JE_POMOZNI}},
        {"something's", {&kNekaj}, {JE, JE_POMOZNI}},
        {"whats", {&kKajV, &kKajZ}, {JE, JE_POMOZNI}},
        {"there'd", {&kTam}, {IMEL, BI}},
        {"here's", {&kTu}, {JE}},
    };
    for (const OsebekGlagol& k : kDrugi) DodajOsebekGlagol(k);

    Dodaj(EN, "let's", "let", "let", "Gpvsd", "us", "Zop-mt----s------m-");
    // "want" as infinitive and in the five present forms that are not the
    // third person singular; "to" and "a" after it.
    static const char* const kHoteti[] = {"Gpn", "Gppspe", "Gppsde", "Gppspm", "Gppsdm", "Gppstm"};
    for (const char* drugi : {"to", "a"})
      for (const char* o : kHoteti) Dodaj(EN, "wanna", "want", "want", o, drugi, drugi[0] == 't' ? "Lp" : "En-e");
    Dodaj(EN, "gimme", "give", "give", "Gpvsd", "me", "Zop-et----s------e-");
    Dodaj(EN, "gonna", "go", "going", "Gpi", "to", "Lp");
    Dodaj(EN, "one-hundred", "one", "one", "Kg-e-b", "hundred", "Kg---b");
  }

  void DodajNemske() {
    // A preposition with the definite article: "dem" masculine and neuter
    // after the dative ones, "der" feminine, "das" neuter after the
    // accusative ones.
    const std::pair<const char*, const char*> kDem[] = {
        {"im", "in"},     {"am", "an"},       {"zum", "zu"},    {"vom", "von"},
        {"beim", "bei"}, {"unterm", "unter"}, {"vorm", "vor"}, {"hinterm", "hinter"},
    };
    for (const auto& [oblika, predlog] : kDem)
      for (const char* clen : {"Edmed", "Edsed"}) Dodaj(DE, oblika, predlog, predlog, "Dped", "dem", clen);
    Dodaj(DE, "zur", "zu", "zu", "Dped", "der", "Edzed");
    const std::pair<const char*, const char*> kDas[] = {
        {"ins", "in"},         {"ums", "um"},         {"&uuml;bers", "&uuml;ber"}, {"f&uuml;rs", "f&uuml;r"},
        {"durchs", "durch"},   {"aufs", "auf"},       {"ans", "an"},               {"hinters", "hinter"},
        {"vors", "vor"},
    };
    for (const auto& [oblika, predlog] : kDas) Dodaj(DE, oblika, predlog, predlog, "Dpet", "das", "Edset");

    // "wo" + preposition: the preposition with "was", interrogative and
    // relative, in the case the preposition governs.
    const std::pair<const char*, std::vector<NemskiPredlog>> kWo[] = {
        {"womit", {{"mit", 'd'}}},
        {"wof&uuml;r", {{"f&uuml;r", 't'}}},
        {"wobei", {{"bei", 'd'}}},
        {"wodurch", {{"durch", 't'}}},
        {"wonach", {{"nach", 'd'}}},
        {"wovon", {{"von", 'd'}}},
        {"worum", {{"um", 't'}}},
        {"woraus", {{"aus", 'd'}}},
        {"woran", {{"an", 'd'}, {"an", 't'}}},
        {"worauf", {{"auf", 't'}}},
        {"wor&uuml;ber", {{"&uuml;ber", 't'}}},
        {"wovor", {{"vor", 'd'}}},
    };
    for (const auto& [oblika, predlogi] : kWo)
      for (const NemskiPredlog& p : predlogi)
        for (const char* vrsta : {"Zv", "Zz"})
          Dodaj(DE, oblika, p.predlog, p.predlog, std::string("Dpe") + p.sklon, "was",
                std::string(vrsta) + "-se" + p.sklon + "----s");

    // "da" + preposition: the preposition with a pronoun for a thing, in
    // this order: "das", "es", "dies", "jenes", each in every case the
    // preposition governs; a form has as many of these as its count.
    struct Da {
      const char* oblika;
      const char* predlog;
      const char* skloni;
      int vrstic;
    };
    const Da kDa[] = {
        {"damit", "mit", "d", 3},         {"dagegen", "gegen", "t", 3},         {"davor", "vor", "dt", 3},
        {"darin", "in", "dt", 3},         {"dadurch", "durch", "t", 3},         {"darunter", "unter", "dt", 3},
        {"dabei", "bei", "d", 4},         {"daneben", "neben", "dt", 8},        {"daraus", "aus", "d", 4},
        {"drin", "in", "dt", 3},          {"dar&uuml;ber", "&uuml;ber", "dt", 3}, {"davon", "von", "d", 4},
        {"daran", "an", "dt", 4},         {"dazu", "zu", "d", 3},
    };
    struct ZaimekStvari {
      const char* dajalnik;
      const char* tozilnik;
      const char* oznaka;  // before the case
    };
    static const ZaimekStvari kStvari[] = {
        {"dem", "das", "Zk-se"},
        {"ihm", "es", "Zotse"},
        {"diesem", "dies", "Zk-se"},
        {"jenem", "jenes", "Zk-se"},
    };
    for (const Da& d : kDa) {
      int n = 0;
      for (const ZaimekStvari& z : kStvari)
        for (const char* c = d.skloni; *c && n < d.vrstic; ++c, ++n) {
          const bool osebni = z.oznaka[1] == 'o';
          Dodaj(DE, d.oblika, d.predlog, d.predlog, std::string("Dpe") + *c, *c == 'd' ? z.dajalnik : z.tozilnik,
                z.oznaka + std::string(1, *c) + "----s" + (osebni ? "------e" : ""));
        }
    }

    // "hier" + preposition: the preposition with "dies".
    const NemskiPredlog kHier[] = {{"durch", 't'}, {"gegen", 't'}, {"von", 'd'}, {"mit", 'd'}, {"in", 'd'}};
    const char* const kHierOblike[] = {"hierdurch", "hiergegen", "hiervon", "hiermit", "hierin"};
    for (size_t k = 0; k < std::size(kHier); ++k) {
      const NemskiPredlog& p = kHier[k];
      Dodaj(DE, kHierOblike[k], p.predlog, p.predlog, std::string("Dpe") + p.sklon,
            p.sklon == 'd' ? "diesem" : "dies", std::string("Zk-se") + p.sklon + "----s");
    }
    Dodaj(DE, "nichtmehr", "nicht", "nicht", "Lp", "mehr", "Rnp");
  }

  void DodajFrancoske() {
    // A preposition with the definite article: "les" masculine and
    // feminine plural, "le" masculine singular.
    for (const char* clen : {"Edmm", "Edzm"}) Dodaj(FR, "aux", "&agrave;", "&agrave;", "Dpe", "les", clen);
    for (const char* clen : {"Edmm", "Edzm"}) Dodaj(FR, "des", "de", "de", "Dpe", "les", clen);
    Dodaj(FR, "au", "&agrave;", "&agrave;", "Dpe", "le", "Edme");
    Dodaj(FR, "du", "de", "de", "Dpe", "le", "Edme");
  }
};

}  // namespace

const T_VRSTICAKRCITVE* VrniTabeloKrcitev() {
  static const Tabela tabela;
  return tabela.v.data();
}
