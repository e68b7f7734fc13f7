// The English reading rules: the two-word and three-word rules that the
// reading pruning runs at every position of a sentence, and the clause rules
// that the clause-level disambiguation runs on each clause. They only drop
// readings, and a word's last live reading always stays.
//
// Below w, x, y and z are the words at i, i+1, i+2 and i+3. The letters
// are read at the positions of the common tag layout (docs/TAGS.md):
// position 0 the class ('S' noun, 'P' adjective, 'Z' pronoun, 'K' numeral,
// 'G' verb, 'R' adverb, 'D' preposition, 'V' conjunction); a noun's 1 its
// type and 4 its case; an adjective's 1 its type ('g' not a modifier) and 2
// its degree; a pronoun's 1 its kind ('o' personal, 's' possessive), 2 its
// person, 4 its number, 5 its case, 10 'p' adjectival or 's' nominal; a
// verb's 1 'p' main or 'v' auxiliary, 2 its form, 4 the person and 5 the
// number it agrees with; a numeral's 1 and 5 (a word ordinal or collective).
#include <cstdint>

#include "engine/evaluation/analiza_en.h"
#include "engine/evaluation/pravila_branj.h"
#include "engine/parser/ciscenje.h"

namespace {

using ciscenje::JeMed;
using ciscenje::Pokritih;
using ciscenje::PridevnikPrilastek;
using ciscenje::StevnikBesedni;
using ciscenje::ZaimekPS;
using oznaka::Crka;
using pravila_branj::ImaZivo;
using pravila_branj::Izpusti;
using pravila_branj::JeEnaOd;
using pravila_branj::VsaZiva;

constexpr const char* kClenki[] = {"the", "a", "an"};
constexpr const char* kClenkiInOf[] = {"the", "a", "an", "of"};
constexpr const char* kNagovori[] = {"!Mr", "!Mrs", "!Ms"};
constexpr const char* kToBy[] = {"to", "by"};
constexpr const char* kByOf[] = {"by", "of"};
constexpr const char* kToOf[] = {"to", "of"};
constexpr const char* kAndOr[] = {"and", "or"};
constexpr const char* kEvenJust[] = {"even", "just"};
constexpr const char* kVejicaPika[] = {",", "."};
// Clause ends: "!!" is the exact "!".
constexpr const char* kKonciVprasanje[] = {".", "?", "!!"};
constexpr const char* kKonciPodpicje[] = {".", "!!", "?", ";"};
constexpr const char* kHaveHad[] = {"have", "had"};
constexpr const char* kHave[] = {"have", "has", "I've"};
// Verbs before "to" and an infinitive.
constexpr const char* kPredTo[] = {"have", "has", "I've", "had", "want", "wants", "wanted", "wish", "wishes", "wished"};
// After an article, before these the word is a noun or adjective, not an adverb.
constexpr const char* kPoSamostalniku[] = {"for", "of", "to", ".", "!!"};
// Common verbs in their base form and as past participles: after "and"
// inside a longer clause they continue a verb phrase.
constexpr const char* kOsnovniGlagoli[] = {"gather", "make",  "take",  "print", "publish", "select", "ask",  "call",
                                           "assign", "bring", "buy",   "cut",   "say",     "get",    "go",   "know",
                                           "see",    "come",  "think", "look",  "want",    "use",    "find", "tell",
                                           "work",   "seem",  "feel",  "try",   "leave",   "eat",    "give", "help"};
constexpr const char* kDelezniki[] = {
    "gathered", "made", "taken",  "printed", "published", "selected", "asked", "called",  "assigned", "brought",
    "bought",   "cut",  "said",   "got",     "gone",      "seen",     "come",  "thought", "looked",   "wanted",
    "found",    "told", "worked", "seemed",  "felt",      "tried",    "eaten", "given",   "helped"};

bool Je(const char* t, char vrsta) { return Crka(t, 0) == vrsta; }
bool Samostalnik(const char* t) { return Je(t, 'S'); }
bool Pridevnik(const char* t) { return Je(t, 'P'); }
bool Glagol(const char* t) { return Je(t, 'G'); }
bool Predlog(const char* t) { return Je(t, 'D'); }
bool ZaimekP(const char* t) { return Je(t, 'Z') && Crka(t, 10) == 'p'; }
bool ZaimekS(const char* t) { return Je(t, 'Z') && Crka(t, 10) == 's'; }
// A pronoun used as a noun in the nominative ("he", "who").
bool ZaimekImenovalnik(const char* t) { return ZaimekS(t) && Crka(t, 5) == 'i'; }
// A personal one ("I", "they").
bool OsebniImenovalnik(const char* t) { return ZaimekImenovalnik(t) && Crka(t, 1) == 'o'; }
// A modifier: an adjective that stands before a noun, or a pronoun used as an adjective.
bool Prilastek(const char* t) { return PridevnikPrilastek(t) || ZaimekP(t); }
bool SamostalnikO(const char* t) { return Samostalnik(t) && Crka(t, 1) == 'o'; }
bool EnaBeseda(const TOznakaBesede& b) { return Pokritih(b) == 1; }

// The tag of the word's first live reading, null without one.
const char* PrvaZiva(const PrAnaliza1& a, int32_t p) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r)
    if (PrAnaliza1::Zivo(*a.Branje(p, r))) return a.Oznaka(*a.Branje(p, r));
  return nullptr;
}

// A live verb reading of kind 'v' of the lemma (an entry of TabelaLemOstalih;
// a lemma the lexicon does not know matches nothing).
bool PomozniGlagolLeme(const PrAnaliza1& a, int32_t p, int32_t indeksLeme) {
  const int32_t lema = LemaOstalih(indeksLeme);
  return lema != 0 && ImaZivo(a, p, [&](const TOznakaBesede& b, const char* t) {
           return b.idGesla == lema && Glagol(t) && Crka(t, 1) == 'v';
         });
}

// E1: after a personal pronoun in the nominative the next word is no noun,
// modifier, participle or bare infinitive, and a finite verb agrees with it.
void OsebniZaimekPredGlagolom(PrAnaliza1& a, int32_t w, int32_t x) {
  if (!VsaZiva(a, w, OsebniImenovalnik)) return;
  // The pronoun whose person and number a finite verb must agree with:
  // only when it is the word's one reading.
  const char* zaimek = a.SteviloZivihBranj(w) == 1 ? PrvaZiva(a, w) : nullptr;
  const auto neujemanje = [&](const char* t) {
    if (zaimek == nullptr || !Glagol(t) || !JeMed(Crka(t, 2), "pe")) return false;
    return (Crka(zaimek, 2) != '-' && Crka(zaimek, 2) != Crka(t, 4)) ||
           (Crka(zaimek, 4) != '-' && Crka(zaimek, 4) != Crka(t, 5));
  };
  Izpusti(
      a, x,
      [&](const char* t) {
        return PridevnikPrilastek(t) || ZaimekPS(t) || Samostalnik(t) || (Glagol(t) && JeMed(Crka(t, 2), "nd")) ||
               neujemanje(t);
      },
      true);
}

// E9, E10: "be" before a verb of kind 'p' in form 'i', "have" before a
// participle: the auxiliary and the verb form.
void PomozniInOblika(PrAnaliza1& a, int32_t w, int32_t x, int32_t indeksLeme, char oblika, bool glavni) {
  if (!PomozniGlagolLeme(a, w, indeksLeme)) return;
  if (!ImaZivo(a, x,
               [&](const char* t) { return Glagol(t) && Crka(t, 2) == oblika && (!glavni || Crka(t, 1) == 'p'); }))
    return;
  Izpusti(a, w, [](const char* t) { return !(Glagol(t) && Crka(t, 1) == 'v'); });
  Izpusti(a, x, [&](const char* t) { return !(Glagol(t) && Crka(t, 2) == oblika); });
}

// The clause rules at one position of a clause of n words.
void PravilaStavka(PrAnaliza1& a, int32_t i, int32_t n) {
  const int32_t w = i, x = i + 1, y = i + 2, z = i + 3;
  const bool imaY = y < n;
  const auto samiPredlogi = [&](int32_t p) { return VsaZiva(a, p, Predlog); };

  // E1
  OsebniZaimekPredGlagolom(a, w, x);
  // E2: "in" before a proper name of a place is the preposition.
  const bool inPredKrajem =
      a.JeBeseda(w, "in") && VsaZiva(a, x, [](const char* t) { return Samostalnik(t) && JeMed(Crka(t, 1), "nk"); });
  if (inPredKrajem) Izpusti(a, w, [](const char* t) { return !Predlog(t); });
  // E3: before a preposition or adverb no modifier.
  if (VsaZiva(a, x, [](const char* t) { return Predlog(t) || Je(t, 'R'); }) || JeEnaOd(a, x, kByOf))
    Izpusti(a, w, Prilastek);
  // E4: before a comma or full stop no adjectival pronoun.
  if (JeEnaOd(a, x, kVejicaPika)) Izpusti(a, w, ZaimekP);
  // E5: after a preposition no nominative pronoun and no conjunction.
  if (samiPredlogi(w) || JeEnaOd(a, w, kToBy))
    Izpusti(a, x, [](const char* t) { return ZaimekImenovalnik(t) || Je(t, 'V'); });
  // E6: after "Mr", "Mrs", "Ms" a proper name.
  const auto ime = [](const char* t) { return Samostalnik(t) && JeMed(Crka(t, 1), "im"); };
  if (JeEnaOd(a, w, kNagovori) && ImaZivo(a, x, ime)) Izpusti(a, x, [&](const char* t) { return !ime(t); });
  // E7: after a possessive pronoun used as an adjective no adverb of these kinds.
  if (VsaZiva(a, w, [](const char* t) { return ZaimekP(t) && Crka(t, 1) == 's'; }))
    Izpusti(a, x, [](const char* t) { return Je(t, 'R') && JeMed(Crka(t, 1), "acej"); });
  // E8: "have", "had" after anything but a personal pronoun is not the
  // finite auxiliary of a person other than the third.
  if (JeEnaOd(a, x, kHaveHad) && !ImaZivo(a, w, [](const char* t) { return Je(t, 'Z') && Crka(t, 1) == 'o'; })) {
    Izpusti(a, x, [](const char* t) {
      return Glagol(t) && Crka(t, 1) == 'v' && JeMed(Crka(t, 2), "pe") && Crka(t, 4) != 't';
    });
  }
  // E9, E10
  PomozniInOblika(a, w, x, LEMA_EN_BE_V, 'i', true);
  PomozniInOblika(a, w, x, LEMA_EN_HAVE_V, 'd', false);
  // E11: "to" before a bare infinitive of a main verb.
  const auto nedolocnik = [](const char* t) { return Glagol(t) && Crka(t, 1) == 'p' && Crka(t, 2) == 'n'; };
  if (a.JeBeseda(w, "to") && ImaZivo(a, x, nedolocnik)) Izpusti(a, x, [&](const char* t) { return !nedolocnik(t); });
  // E12: "even", "just" before an article are adverbs.
  if (JeEnaOd(a, w, kEvenJust) && JeEnaOd(a, x, kClenki)) Izpusti(a, w, Pridevnik);
  // E13: after an article or "of", before a word that can only be a
  // preposition, adverb or conjunction, the word is no modifier.
  if (imaY && JeEnaOd(a, w, kClenkiInOf) && !JeEnaOd(a, y, kAndOr) &&
      ImaZivo(a, y, [](const char* t) { return JeMed(Crka(t, 0), "DRV"); }) &&
      !ImaZivo(a, y, [](const char* t) { return JeMed(Crka(t, 0), "KPSZ"); })) {
    Izpusti(a, x, [](const char* t) { return Pridevnik(t) || ZaimekP(t) || StevnikBesedni(t); });
  }
  // E14: two modifiers in a row before the clause's closing full stop: the second is none.
  if (z == n && a.JeBeseda(y, ".") && VsaZiva(a, w, Prilastek)) Izpusti(a, x, Prilastek);
  // E15: without a personal pronoun used as a noun on either side, no
  // verb of person 'p' or 'd'.
  const auto osebniS = [](const char* t) { return ZaimekS(t) && Crka(t, 1) == 'o'; };
  if (imaY && !ImaZivo(a, w, osebniS) && !ImaZivo(a, y, osebniS))
    Izpusti(a, x, [](const char* t) { return Glagol(t) && JeMed(Crka(t, 4), "pd"); });
  // E16: a possessive (or personal) pronoun before the clause's last word
  // and its end: that word is the possessed noun.
  const auto posesivni = [](const char* t) { return Je(t, 'Z') && Crka(t, 1) == 's' && Crka(t, 10) == 'p'; };
  if (z == n && JeEnaOd(a, y, kKonciVprasanje) &&
      VsaZiva(a, w, [&](const char* t) { return (Je(t, 'Z') && Crka(t, 1) == 'o') || posesivni(t); }) &&
      ImaZivo(a, w, posesivni)) {
    Izpusti(a, x, [](const char* t) { return Pridevnik(t) || ZaimekP(t) || Glagol(t); });
  }
  // E17: a preposition, "to" or "of" before the clause's last word: that
  // word is no modifier (and, but after "to", no verb).
  if (imaY && JeEnaOd(a, y, kKonciPodpicje) && (samiPredlogi(w) || JeEnaOd(a, w, kToOf))) {
    const bool to = a.JeBeseda(w, "to");
    Izpusti(a, x, [&](const char* t) { return Pridevnik(t) || ZaimekP(t) || (!to && Glagol(t)); });
  }
  // E18: no three common nouns in a row.
  if (imaY && VsaZiva(a, y, SamostalnikO)) {
    const char* prvo = PrvaZiva(a, w);
    if (prvo != nullptr && SamostalnikO(prvo)) Izpusti(a, x, SamostalnikO);
  }
  // E19: an article, a modifier, a comma: what follows the comma is
  // another modifier, and the word after it no verb.
  if (i + 4 < n && JeEnaOd(a, w, kClenkiInOf) && a.JeBeseda(y, ",") &&
      VsaZiva(a, x, [](const char* t) { return Pridevnik(t) || ZaimekP(t); })) {
    Izpusti(a, z, [](const char* t) { return !(Pridevnik(t) || ZaimekP(t) || StevnikBesedni(t)); });
    Izpusti(a, i + 4, Glagol);
  }
  // E20: a preposition, two modifiers and a noun closing the clause.
  if (i + 5 == n && a.JeBeseda(i + 4, ".") && (samiPredlogi(w) || JeEnaOd(a, w, kToBy)) &&
      VsaZiva(a, z, [](const char* t) { return Samostalnik(t) || Pridevnik(t) || ZaimekPS(t); }) &&
      ImaZivo(a, z, [](const char* t) { return Samostalnik(t) || ZaimekS(t); }) &&
      ImaZivo(a, x, [](const char* t) { return Pridevnik(t) || ZaimekP(t); }) &&
      ImaZivo(a, y, [](const char* t) { return Pridevnik(t) || ZaimekP(t); })) {
    Izpusti(a, x, Glagol);
    Izpusti(a, y, [](const char* t) { return Glagol(t) || Samostalnik(t) || ZaimekS(t); });
    Izpusti(a, z, [](const char* t) { return Pridevnik(t) || ZaimekP(t); });
  }
}

}  // namespace

int32_t PrAnalizaEN::RazdvoumiStavek() {
  const int32_t n = steviloBesed;
  // A clause does not open with an accusative noun or noun-like pronoun.
  if (n > 1) {
    Izpusti(*this, 0,
            [](const char* t) { return (Samostalnik(t) && Crka(t, 4) == 't') || (ZaimekS(t) && Crka(t, 5) == 't'); });
  }
  for (int32_t i = 0; i + 1 < n; ++i) PravilaStavka(*this, i, n);
  return 0;
}

int32_t PrAnalizaEN::RazdvoumiPar(int32_t i) {
  const int32_t n = steviloBesed;
  if (i < 0 || i >= n - 1) return 0;
  const int32_t w = i, x = i + 1;
  // P1: no verb after an article or "of".
  if (JeEnaOd(*this, w, kClenkiInOf)) Izpusti(*this, x, Glagol);
  // P2: after "be", a word with an infinitive reading is no one-word noun.
  const int32_t be = LemaOstalih(LEMA_EN_BE_V);
  if (be != 0 && ImaZivo(*this, w, [&](const TOznakaBesede& b, const char*) { return b.idGesla == be; }) &&
      ImaZivo(*this, x, [](const char* t) { return Glagol(t) && Crka(t, 2) == 'i'; })) {
    Izpusti(*this, x, [](const TOznakaBesede& b, const char* t) { return Samostalnik(t) && EnaBeseda(b); });
  }
  // P3: before a possessive pronoun no modifier.
  if (VsaZiva(*this, x, [](const char* t) { return Je(t, 'Z') && Crka(t, 1) == 's'; })) {
    Izpusti(*this, w, [](const char* t) {
      return (Pridevnik(t) && !JeMed(Crka(t, 1), "yw")) || (ZaimekP(t) && Crka(t, 1) != 'c') || StevnikBesedni(t);
    });
  }
  // P4: "in" before a proper name of a place is neither adjective nor noun.
  if (JeBeseda(w, "in") && VsaZiva(*this, x, [](const char* t) { return Samostalnik(t) && JeMed(Crka(t, 1), "nk"); }))
    Izpusti(*this, w, [](const char* t) { return Pridevnik(t) || Samostalnik(t); });
  // P5, P6: "and" inside a longer clause, not after a comma, before a
  // common verb: its base form is no noun, its participle no adjective.
  if (JeBeseda(w, "and") && i > 2 && !JeBeseda(w - 1, "!,")) {
    if (JeEnaOd(*this, x, kOsnovniGlagoli)) Izpusti(*this, x, Samostalnik);
    if (JeEnaOd(*this, x, kDelezniki)) Izpusti(*this, x, Pridevnik);
  }
  return 0;
}

int32_t PrAnalizaEN::RazdvoumiTrojico(int32_t i) {
  if (i < 0 || i >= steviloBesed - 2) return 0;
  const int32_t w = i, x = i + 1, y = i + 2;
  // T1: before "of" a one-word modifier adjective is none.
  if (JeBeseda(x, "of"))
    Izpusti(*this, w, [](const TOznakaBesede& b, const char* t) { return PridevnikPrilastek(t) && EnaBeseda(b); });
  // T2: an article, a word that can be a noun, then "for", "of", "to" or
  // the end: the word is no one-word adverb or positive adjective.
  if (JeEnaOd(*this, w, kClenki) && ImaZivo(*this, x, Samostalnik) && JeEnaOd(*this, y, kPoSamostalniku)) {
    Izpusti(*this, x, [](const TOznakaBesede& b, const char* t) {
      return EnaBeseda(b) && (Je(t, 'R') || (Pridevnik(t) && Crka(t, 2) != 's'));
    });
  }
  // T3: "have" and a participle before an article.
  const auto delezje = [](const char* t) { return Glagol(t) && Crka(t, 2) == 'd'; };
  if (JeEnaOd(*this, w, kHave) && JeEnaOd(*this, y, kClenki) && ImaZivo(*this, x, delezje))
    Izpusti(*this, x, [&](const char* t) { return !delezje(t); });
  // T4: "want to", "have to" ... before a bare infinitive.
  const auto nedolocnik = [](const char* t) { return Glagol(t) && Crka(t, 2) == 'n'; };
  if (JeBeseda(x, "to") && JeEnaOd(*this, w, kPredTo) && ImaZivo(*this, y, nedolocnik))
    Izpusti(*this, y, [&](const char* t) { return !nedolocnik(t); });
  return 0;
}
