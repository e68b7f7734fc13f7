// The clause splitter: cuts the current sentence into clause candidates by
// ordered tests on tokens, word forms, neighbouring words and the first
// letters of the readings' tags. Punctuation and connectives make firm cuts;
// the Slovenian word rules also make tentative ones, whose end kind names the
// word that opened the next clause, so that the text loop can join the two
// clauses again when the parse did not keep them apart.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

using Seznam = std::span<const char* const>;

// --- connectives: a word of these lists opens a clause of its own ---

constexpr const char* kVeznikiSL[] = {
    "in",   "ter",   "da",      "ko",     "ali",    "a",      "kajti",          "zakaj",
    "oz.",  "oziroma", "kako",  "kjer",   "ki",     "kdor",   "preden",         "ampak",
    "vendar", "kje", "&ccaron;eprav", "dokler", "temve&ccaron;", "koliko", "ker", "&ccaron;e"};
constexpr const char* kVeznikiDE[] = {"und", "oder", "dass", "da&szlig;", "aber", "als", "was", "wie", "denn"};
constexpr const char* kVeznikiFR[] = {"et", "mais", "que", "avant", "si", "quand", "quoi", "qui"};
constexpr const char* kVeznikiEN[] = {
    "and",     "that",     "that's",  "this",    "since",   "if",          "when",        "which",
    "i",       "they",     "she",     "we",      "he",      "it",          "you",         "they're",
    "she's",   "i'm",      "we're",   "he's",    "it's",    "you're",      "they&rsquo;re", "she&rsquo;s",
    "we&rsquo;re", "he&rsquo;s", "it&rsquo;s", "you&rsquo;re", "how", "where", "because", "who",
    "what",    "whether",  "to",      "after",   "reading", "but",         "while",       "so",
    "than",    "her",      "who'd",   "who&rsquo;d", "that&rsquo;s", "you'd", "your", "anyone",
    "my",      "before",   "as"};
// "there" opens a clause before a form of "be" or "have".
constexpr const char* kPoThereEN[] = {"is", "are", "was", "were", "has", "have"};
// English subject pronouns: they open a clause only after two words, and not
// before closing punctuation. Tested in every language.
constexpr const char* kZaimkiEN[] = {
    "i",     "they",  "she",   "we",    "he",   "they're", "she's", "we're", "he's", "it's",
    "you're", "you'd", "they&rsquo;re", "she&rsquo;s", "we&rsquo;re", "he&rsquo;s", "it&rsquo;s",
    "you&rsquo;re", "it", "you"};
constexpr const char* kKoncnaLocila[] = {",", ".", "!!", "?"};
constexpr const char* kVecManj[] = {"ve&ccaron;", "manj"};
constexpr const char* kKotKakor[] = {"kot", "kakor"};
// A non-word token after which a space still lets a connective cut.
constexpr const char* kZapiralaPredVeznikom[] = {"&quot;", "&rdquo;", "\"", ")"};
constexpr const char* kNarekovaji[] = {"&quot;", "&rdquo;", "\""};

// --- the Slovenian word rules ---

constexpr const char* kZacetkiNo[] = {"!Aha", "!Joj", "!No"};
// Clitics and auxiliaries (rule D2): a tentative clause opens before them.
constexpr const char* kNaslonke[] = {
    "je",  "se",   "ne",   "si",    "so",    "sem",    "bomo",  "bo",           "boste", "bodo",  "bom",
    "bova", "me",  "ga",   "jo",    "jih",   "ju",     "mi",    "ji",           "mu",    "jim",   "ni",
    "nima", "nisem", "nismo", "niso", "no&ccaron;em", "smo", "lahko", "nam",     "nama",  "jima",  "vama",
    "ti",  "bo&scaron;", "vi", "naju", "nas",  "gotovo", "sva",   "ste",          "bi",    "sta"};
constexpr const char* kZanikaneOblike[] = {"ni", "nima", "nisem", "nismo", "niso", "no&ccaron;em"};
constexpr const char* kPoMi[] = {"je", "si", "jih", "jo", "me", "ga", "nam", "nama",
                                 "ju", "ji", "ti", "jima", "vama", "nas", "naju"};
constexpr const char* kPrimerjalni[] = {"kot", "kakor", "kako"};
// Modal forms (rule D3).
constexpr const char* kModalne[] = {
    "mora",  "moram", "more",  "moramo", "morem",   "nemorem",  "morajo",           "morejo",
    "nemore", "nemore&scaron;", "imam", "imamo", "ima", "ima&scaron;", "ho&ccaron;e", "ho&ccaron;emo",
    "nikoli", "obi&ccaron;ajno", "&ccaron;aka", "do&ccaron;aka", "mora&scaron;", "more&scaron;"};
constexpr const char* kPredModalnoNe[] = {"se", "si", "ne", "ga", "jo", "pa"};
constexpr const char* kZanikaniBiti[] = {"ni", "nisem", "nisi", "nista", "nisva", "nismo", "niste", "niso"};
constexpr const char* kPravi[] = {"pravi", "pravim", "vodi"};
constexpr const char* kPredPravi[] = {"se", "si", "saj", "ne", "ga", "jo", "pa"};
constexpr const char* kVprasalnice[] = {"kar", "kak", "kam", "kadar", "kdaj", "kdo"};
constexpr const char* kSajZato[] = {"saj", "zato"};
constexpr const char* kDaSaj[] = {"da", "saj"};
constexpr const char* kTorej[] = {"torej", "naj", "!nato"};
constexpr const char* kPredTorej[] = {"da", "saj", "jo", "pa"};
constexpr const char* kPredPaNaj[] = {"da", "saj", "jo"};
constexpr const char* kTegaTo[] = {"tega", "to"};
constexpr const char* kNikalni[] = {"ne", "nebi"};
constexpr const char* kMorda[] = {"verjetno", "najbr&zcaron;", "mogo&ccaron;e", "morda"};

// Exceptions of rule D2: a clitic after one of these words stays in the
// clause of the word before it. An empty word list matches any word; the
// word `poIn` also counts as a word before when the token before it is "in".
struct T_IZJEMA_NASLONKE {
  Seznam pred;
  Seznam besede;
  const char* poIn;
};
constexpr const char* kI1Pred[] = {"sem", "si", "ste", "so", "smo", "sva", "sta", "vi", "saj"};
constexpr const char* kI1[] = {"se", "si", "jih", "jo", "me", "ga", "lahko", "ti", "vi", "mu", "mi", "ju", "gotovo"};
constexpr const char* kI2Pred[] = {"se", "si", "mu", "jo", "jim"};
constexpr const char* kI2[] = {"je", "si", "jih", "jo", "me", "ga", "nam", "nama",
                               "ji", "ti", "vi", "ju", "jima", "vama", "naju", "nas"};
constexpr const char* kI3Pred[] = {"da", "saj"};
constexpr const char* kI3[] = {"je", "si", "jih", "jo", "me", "ga", "ji", "ti", "vi"};
constexpr const char* kI4Pred[] = {"to",    "bo",   "bom",   "bodo", "bo&scaron;", "bova",
                                   "bosta", "bomo", "boste", "je",   "se"};
constexpr const char* kI4[] = {"lahko", "gotovo"};
constexpr const char* kI5Pred[] = {"mu", "jo", "ga", "ju", "da", "ti", "vi", "ki", "je", "to", "tega", "si"};
constexpr const char* kI5[] = {"ni",   "nima", "lahko", "bo",    "bodo",  "bo&scaron;",   "bomo", "boste",
                               "bom",  "bova", "nisem", "nismo", "niso", "no&ccaron;em", "gotovo"};
constexpr const char* kI6Pred[] = {"niti", "ga", "jo", "je", "tega", "to", "gotovo"};
constexpr const char* kI6[] = {"ne"};
constexpr const char* kI7Pred[] = {"ne"};
constexpr const char* kI7[] = {"bo", "bom", "bomo", "boste", "bodo", "bi", "bo&scaron;"};
constexpr const char* kI8Pred[] = {"nikoli"};
constexpr const char* kI8[] = {"ne", "ni", "nima", "nisem", "nismo", "niso", "no&ccaron;em"};
constexpr const char* kI9Pred[] = {"pa"};
const T_IZJEMA_NASLONKE kIzjemeNaslonk[] = {
    {kI1Pred, kI1, nullptr}, {kI2Pred, kI2, "mi"}, {kI3Pred, kI3, nullptr},
    {kI4Pred, kI4, nullptr}, {kI5Pred, kI5, nullptr}, {kI6Pred, kI6, nullptr},
    {kI7Pred, kI7, nullptr}, {kI8Pred, kI8, nullptr}, {kI9Pred, {}, nullptr},
};

// Cut strengths: none, a plain cut, a cut whose next clause opens strongly.
constexpr int32_t REZ_NI = 0, REZ_NAVADEN = 1, REZ_MOCAN = 2;

// One pass of the splitter over the current sentence of the analyser.
class RRezalnik {
 public:
  explicit RRezalnik(PrAnaliza1& analiza) : a(analiza), jezik(analiza.kodaJezika), n(SteviloPolozajev(analiza)) {}

  void Izvedi() {
    for (i = 0; i <= n; ++i) {
      t = REZ_NI;
      o = REZ_TRDEN;
      u = g = 0;
      DolociRez();
      if (t != REZ_NI && i > d && !DodajStavek()) break;
      if (g == 2) ++b;
      if (b > 0) --b;
    }
    for (int32_t s = 0; s < a.steviloStavkov; ++s) OznaciBranja(a.stavki[s]);
  }

 private:
  // The sentence's token count, limited to the words the input holds: the
  // loop never runs over positions that have no token.
  static int32_t SteviloPolozajev(const PrAnaliza1& a) {
    if (a.vhod == nullptr || a.steviloBesed <= 0 || a.Beseda(0) < 0) return 0;
    return std::min(a.steviloBesed, a.vhod->steviloBesed - a.Beseda(0));
  }

  bool Je(int32_t p, const char* literal) { return a.JeBeseda(p, literal) != 0; }
  bool JeEna(int32_t p, Seznam s) {
    for (const char* l : s)
      if (a.JeBeseda(p, l)) return true;
    return false;
  }
  bool JeBesedniZeton(int32_t p) const { return a.VrstaBesede(p) == BESEDA_BESEDA; }
  // The token before position p in the text exists (at position 0 it is the
  // previous sentence's last token).
  bool ImaPrejsnjega(int32_t p) const { return a.Beseda(p - 1) >= 0; }

  // A reading of word p whose tag begins with the letters; with `vsa` the
  // removed readings count as well.
  bool ImaBranje(int32_t p, const char* zacetek, bool vsa = false) const {
    for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
      const TOznakaBesede& br = *a.Branje(p, r);
      if ((vsa || PrAnaliza1::Zivo(br)) && oznaka::Zacne(a.Oznaka(br), zacetek)) return true;
    }
    return false;
  }

  // Start of the token after position p in the text, -1 when p is the
  // text's last token.
  int64_t ZacetekNaslednjega(int32_t p) const {
    const int32_t s = a.Beseda(p + 1);
    return s < 0 ? -1 : a.vhod->zacetekBesede[s];
  }
  int64_t Zacetek(int32_t p) const {
    const int32_t s = a.Beseda(p);
    return s < 0 ? 0 : a.vhod->zacetekBesede[s];
  }

  // The character k places before w in the chunk text; NUL before the text's
  // start.
  char ZnakPred(int32_t k) const {
    const int64_t z = Zacetek(i) - k;
    return a.besedilo == nullptr || z < 0 ? 0 : a.besedilo[z];
  }
  // A space right before w that does not follow a comma.
  bool PresledekPredBesedo() const { return ZnakPred(1) == ' ' && ZnakPred(2) != ','; }
  // The condition most word rules share: w follows a word, or a closing
  // quotation mark and a space.
  bool BesedaAliNarekovajPred() {
    if (i < 1) return false;
    return JeBesedniZeton(i - 1) || (PresledekPredBesedo() && JeEna(i - 1, kNarekovaji));
  }

  void DolociRez() {
    if (i == n || (i >= 1 && a.VrstaBesede(i - 1) == BESEDA_PIKA)) {
      t = REZ_NAVADEN;
      return;
    }
    if (!JeBesedniZeton(i)) {
      t = MocLocila();
      return;
    }
    if (b == 0) {
      u = JezikovnaBranjaU();
      g = JezikovnaBranjaG();
      if (u != 0 || g != 0 || JeVeznik()) RezPredVeznikom();
      if (u == 0 && g == 0 && jezik == KODA_SL) PravilaSL();
    }
    Pokritje();
  }

  // Punctuation cuts before itself when it separates clauses: commas,
  // brackets, semicolons, and dashes that stand apart from the next token.
  int32_t MocLocila() const {
    const int32_t dolzina = std::clamp(a.DolzinaBesede(i), 0, meje::BESEDILO_LOCILA);
    const std::string_view besedilo(a.BesediloBesede(i), static_cast<size_t>(dolzina));
    // A closing bracket right before more punctuation (or at the text's end)
    // closes the bracketed clause instead: cut there, it would leave a part
    // of punctuation alone, which no clause can be.
    if (besedilo == ")" && (i + 1 >= n || !JeBesedniZeton(i + 1))) return REZ_NI;
    if (besedilo.find_first_of(",()") != std::string_view::npos || besedilo == ";") return REZ_NAVADEN;
    // The text's last token has nothing after it: the end counts as a space.
    const int64_t naslednji = ZacetekNaslednjega(i);
    const bool locen = naslednji < 0 || naslednji > Zacetek(i) + 1;
    if (locen && (besedilo.find('-') != std::string_view::npos || besedilo == "&ndash;" || besedilo == "&mdash;"))
      return REZ_NAVADEN;
    return REZ_NI;
  }

  // u: English verb, adjective and participle readings that open a clause.
  int32_t JezikovnaBranjaU() const {
    if (jezik != KODA_EN) return 0;
    if (ImaBranje(i, "Vp") || ImaBranje(i, "Vv") || ImaBranje(i, "Vd")) return 2;
    if (ImaBranje(i, "Pd") && i >= 1 && ImaSamostalnik(i - 1)) return 1;
    return 0;
  }
  bool ImaSamostalnik(int32_t p) const {
    for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
      const char* oz = a.Oznaka(*a.Branje(p, r));
      if (oznaka::Crka(oz, 0) == 'S' && oznaka::Crka(oz, 1) != 'x') return true;
    }
    return false;
  }

  // g: relative and interrogative pronouns (1), and a preposition right
  // before one (2), which keeps the pronoun in the preposition's clause.
  int32_t JezikovnaBranjaG() const {
    if (jezik == KODA_SL) {
      if (ImaBranje(i, "Zv") || ImaBranje(i, "Zz")) return 1;
      if (ImaBranje(i, "D") && i + 1 < n && (ImaBranje(i + 1, "Zv") || ImaBranje(i + 1, "Zz"))) return 2;
      return 0;
    }
    if (jezik == KODA_EN) return ImaBranje(i, "Si") ? 1 : 0;
    return 0;
  }

  bool JeVeznik() {
    switch (jezik) {
      case KODA_SL:
        if (JeEna(i, kVeznikiSL)) return true;
        if (JeEna(i, kKotKakor)) return ImaPrejsnjega(i) && !JeEna(i - 1, kVecManj);
        if (Je(i, "kljub"))
          return i + 3 < n && Je(i + 1, "temu") && Je(i + 2, "!,") && Je(i + 3, "da");
        if (Je(i, "medtem")) return i + 2 < n && Je(i + 1, "!,") && Je(i + 2, "ko");
        if (Je(i, "pa&ccaron;")) return i + 1 < n && Je(i + 1, "pa");
        if (Je(i, "prosim")) return i + 1 < n && (Je(i + 1, "!.") || Je(i + 1, "!!"));
        return false;
      case KODA_DE:
        return JeEna(i, kVeznikiDE);
      case KODA_FR:
        return JeEna(i, kVeznikiFR);
      case KODA_EN:
        if (JeEna(i, kVeznikiEN)) return true;
        return Je(i, "there") && i + 1 < n && JeEna(i + 1, kPoThereEN);
      default:
        return false;
    }
  }

  // The cut before a connective or a pronoun.
  void RezPredVeznikom() {
    // After punctuation the punctuation has already cut, unless it closed a
    // quotation or a bracket that a space separates from w.
    if (i >= 1 && !JeBesedniZeton(i - 1) && !(PresledekPredBesedo() && JeEna(i - 1, kZapiralaPredVeznikom))) return;
    if (jezik == KODA_SL && Je(i, "koliko")) g = 0;
    if (Je(i, "prosim")) {
      t = REZ_NAVADEN;
    } else if (u == 1 || g != 0 || JeEna(i, kZaimkiEN)) {
      // A pronoun needs a clause of its own before it: two tokens, or one
      // before a relative pronoun.
      const bool dovoljPred = i > d + 1 || (i == d + 1 && g != 0);
      if (dovoljPred && (i + 1 == n || !JeEna(i + 1, kKoncnaLocila))) t = REZ_NAVADEN;
    } else {
      t = REZ_MOCAN;
    }
  }

  // Slovenian rules D1 to D12; the first rule whose word matches decides.
  void PravilaSL() {
    if (i == 2 && Je(1, "!ja") && Je(0, "!No")) {
      t = REZ_NAVADEN;
    } else if (JeEna(i, kNaslonke)) {
      if (i == 0 || (BesedaAliNarekovajPred() && !IzjemaNaslonke())) NaslonkaRez();
    } else if (JeEna(i, kModalne)) {
      if (i == 0) {
        Nastavi(REZ_MOCAN, REZ_ZANIKANJE);
      } else if (BesedaAliNarekovajPred() && !JeEna(i - 1, kPredModalnoNe) &&
                 !(Je(i, "nikoli") && JeEna(i - 1, kZanikaniBiti))) {
        Nastavi(REZ_MOCAN, REZ_ZANIKANJE);
      }
    } else if (JeEna(i, kPravi)) {
      if (i == 0 || (BesedaAliNarekovajPred() && !JeEna(i - 1, kPredPravi))) Nastavi(REZ_MOCAN, REZ_PRAVI);
    } else if (JeEna(i, kVprasalnice) || (Je(i, "tako") && i + 1 < n && JeEna(i + 1, kKotKakor))) {
      const bool karPoJe = Je(i, "kar") && ImaPrejsnjega(i) && Je(i - 1, "je");
      if ((i == 0 || BesedaAliNarekovajPred()) && !karPoJe) Nastavi(REZ_MOCAN, REZ_VPRASALNICA);
    } else if (JeEna(i, kKotKakor) && ImaPrejsnjega(i) && JeEna(i - 1, kVecManj)) {
      if (i == 0 || BesedaAliNarekovajPred()) Nastavi(REZ_MOCAN, REZ_PRIMERJAVA);
    } else if (JeEna(i, kSajZato)) {
      if (i == 0 || (BesedaAliNarekovajPred() && !JeEna(i - 1, kDaSaj))) Nastavi(REZ_MOCAN, REZ_SAJ);
    } else if (JeEna(i, kTorej)) {
      if (i == 0 || (BesedaAliNarekovajPred() && !JeEna(i - 1, kPredTorej))) Nastavi(REZ_MOCAN, REZ_TOREJ);
    } else if (Je(i, "pa") && i + 1 < n && Je(i + 1, "naj")) {
      if (i == 0 || (BesedaAliNarekovajPred() && !JeEna(i - 1, kPredPaNaj))) Nastavi(REZ_MOCAN, REZ_TOREJ);
    } else if (i == 1 && JeEna(0, kZacetkiNo)) {
      t = REZ_NAVADEN;
    } else if (JeEna(i, kTegaTo) && ((i + 1 < n && JeEna(i + 1, kNikalni)) ||
                                     (i + 2 < n && JeEna(i + 1, kMorda) && JeEna(i + 2, kNikalni)))) {
      Nastavi(REZ_MOCAN, REZ_NASLONKA);
    } else if (ImaPrejsnjega(i) && SamiOsebniGlagoli(i) && SamiOsebniGlagoli(i - 1)) {
      Nastavi(REZ_NAVADEN, REZ_GLAGOL);
    }
  }

  void Nastavi(int32_t moc, int32_t vrsta) {
    t = moc;
    o = vrsta;
  }

  bool IzjemaNaslonke() {
    for (const T_IZJEMA_NASLONKE& izjema : kIzjemeNaslonk) {
      const bool pred = JeEna(i - 1, izjema.pred) ||
                        (izjema.poIn != nullptr && Je(i - 1, izjema.poIn) && i > 1 && Je(i - 2, "in"));
      if (pred && (izjema.besede.empty() || JeEna(i, izjema.besede))) return true;
    }
    return false;
  }

  // The cut before a clitic that no exception kept in the clause before.
  void NaslonkaRez() {
    if (i >= 1 && Je(i - 1, "mi") && JeEna(i, kPoMi)) {
      Nastavi(REZ_MOCAN, REZ_PO_MI);
    } else if (JeEna(i, kZanikaneOblike)) {
      if (i >= 1 && Je(i - 1, "ne")) t = REZ_NAVADEN;
      else Nastavi(REZ_MOCAN, REZ_ZANIKANJE);
    } else {
      o = REZ_NASLONKA;
      t = i >= 1 && !JeEna(i - 1, kPrimerjalni) && Je(i, "vi") ? REZ_NAVADEN : REZ_MOCAN;
    }
  }

  // Word p has live readings, and every one is a finite main-verb form that
  // is not a similar-word guess.
  bool SamiOsebniGlagoli(int32_t p) const {
    int32_t zivih = 0;
    for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
      const TOznakaBesede& br = *a.Branje(p, r);
      if (!PrAnaliza1::Zivo(br)) continue;
      const char* oz = a.Oznaka(br);
      if (!(oznaka::Zacne(oz, "Gpp") || oznaka::Zacne(oz, "Gpv")) || oznaka::Crka(oz, oznaka::NACIN_BRANJA) == 'y')
        return false;
      ++zivih;
    }
    return zivih > 0;
  }

  // A multi-token reading covers the words after it: no word inside it
  // opens a clause. A word that shares its start with the next token covers
  // that token too. A colon still cuts.
  void Pokritje() {
    const int64_t naslednji = ZacetekNaslednjega(i);
    const bool zdruzen = naslednji >= 0 && naslednji == Zacetek(i);
    for (int32_t r = 0, k = a.SteviloBranj(i); r < k; ++r) {
      const TOznakaBesede& br = *a.Branje(i, r);
      if (!PrAnaliza1::Zivo(br)) continue;
      const char* oz = a.Oznaka(br);
      if (oznaka::Zacne(oz, "Le") || (oznaka::Crka(oz, 0) == 'G' && oznaka::Crka(oz, oznaka::NACIN_BRANJA) == 'n'))
        continue;
      // Cover past the sentence end changes nothing; the bound keeps the
      // count from overflowing on a wild token count.
      const int32_t pokrito = std::min(br.steviloBesed, n) + (zdruzen && br.steviloBesed < 2 ? 1 : 0);
      b = std::max(b, pokrito);
    }
    if (i >= 1 && Je(i - 1, "!:")) t = REZ_NAVADEN;
  }

  // Closes the current clause before i; false when the record was the last
  // one the analyser holds (it then runs to the sentence end).
  bool DodajStavek() {
    T_STAVEK_POVEDI& s = a.stavki[a.steviloStavkov++];
    s = T_STAVEK_POVEDI{d, i, mocnoOdprt, o, 0, 0, 0, 0, 0, 0};
    mocnoOdprt = t == REZ_MOCAN ? 1 : 0;
    d = i;
    if (a.steviloStavkov < meje::STAVKOV) return true;
    s.Konec = n;
    return false;
  }

  void OznaciBranja(T_STAVEK_POVEDI& s) const {
    int32_t stanje = BRANJA_BREZ_BESED;
    for (int32_t p = s.Zacetek; p < s.Konec; ++p) {
      if (!JeBesedniZeton(p)) continue;
      if (a.SteviloBranj(p) == 0) stanje = BRANJA_MANJKAJO;
      else if (stanje == BRANJA_BREZ_BESED) stanje = BRANJA_VSA;
    }
    s.OznakaBranj = stanje;
  }

  PrAnaliza1& a;
  const int32_t jezik;
  const int32_t n;
  int32_t i = 0;           // the position being decided
  int32_t d = 0;           // first token of the clause being built
  int32_t mocnoOdprt = 0;  // the current clause opened with a strong cut
  int32_t b = 0;           // positions still covered by a multi-token reading
  int32_t t = REZ_NI;      // cut strength before i
  int32_t o = REZ_TRDEN;   // end kind of the clause the cut closes
  int32_t u = 0, g = 0;    // language readings of w (see JezikovnaBranjaU/G)
};

}  // namespace

int32_t PrAnaliza1::RazdeliNaStavke() {
  steviloStavkov = 0;
  RRezalnik(*this).Izvedi();
  return 0;
}
