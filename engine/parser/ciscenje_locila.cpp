// Reading pruning next to punctuation: prepositions before a stop or comma,
// and conjunction and particle readings that only fit after a comma.
#include "engine/parser/ciscenje.h"

namespace ciscenje {

namespace {

constexpr const char* kLocilaZaPredlogom[] = {".", ",", "!!"};
// After these the next word continues the sentence.
constexpr const char* kTropicjaInZaklepaj[] = {"!...", "!&hellip;", "!)"};
// Closing quotation marks.
constexpr const char* kNarekovaji[] = {"!&quot;", "!\"", "!&rdquo;"};
// Quotation marks that also open ("&bdquo;", and "&laquo;" of the
// French order): closing only where a blank follows them.
constexpr const char* kOdpiraliInZapirali[] = {"!&bdquo;", "!&laquo;"};
// Words before which a conjunction reading stays: "in sicer", "in to",
// "še posebej", "še posebno" move the look one word back.
constexpr const char* kVeznaPred[] = {"pa", "in", "tako", "kajti"};
constexpr const char* kSicerTo[] = {"sicer", "to"};
constexpr const char* kPosebej[] = {"posebej", "posebno"};

}  // namespace

void RCiscenje::PredlogiPredLocili() {
  if (jezik == KODA_EN) return;
  // A preposition needs a word to govern: before a stop, comma or "!" its
  // preposition readings go, when the word can be something else.
  for (int32_t w = 0; w + 1 < n; ++w) {
    if (!Beseda(w) || Beseda(w + 1) || !JeEnaOd(w + 1, kLocilaZaPredlogom)) continue;
    bool drugo = false;
    for (int32_t r = 0, k = Branj(w); r < k && !drugo; ++r) drugo = Zivo(w, r) && Crka(w, r, 0) != 'D';
    if (!drugo) continue;
    for (int32_t r = 0, k = Branj(w); r < k; ++r)
      if (Zivo(w, r) && Crka(w, r, 0) == 'D' && Crka(w, r, 1) != 'z') OdstraniBranje(w, r);
  }
}

// The punctuation before c lets the clause go on: an ellipsis or a closing
// bracket, or a quotation mark that no comma precedes. Only for a word in
// lower case.
bool RCiscenje::NadaljujeZaLocilom(int32_t c) const {
  const int32_t p = c - 1;
  if (!ZMalo(c)) return false;
  if (JeEnaOd(p, kTropicjaInZaklepaj)) return true;
  return !Je(c - 2, "!,") && ((JeEnaOd(p, kOdpiraliInZapirali) && PresledekPred(c)) || JeEnaOd(p, kNarekovaji));
}

bool RCiscenje::KoncaSPiko(int32_t p) const {
  const int32_t d = a.DolzinaBesede(p);
  return d > 0 && a.BesediloBesede(p)[d - 1] == '.';
}

void RCiscenje::VezniskiZaBesedo() {
  if (jezik != KODA_SL && jezik != KODA_DE) return;
  // The rule looks back across the sentence start on purpose: the tokens
  // before c are read from the whole text.
  for (int32_t c = 0; c < n; ++c)
    if (Beseda(c) && a.Beseda(c) > 0 && !KoncaSPiko(c - 1)) VeznikZaBesedo(c);
}

void RCiscenje::VeznikZaBesedo(int32_t c) {
  const int32_t p = c - 1;
  int32_t x = c - 2;
  if (!Beseda(p) && !NadaljujeZaLocilom(c)) return;
  if (a.Beseda(p) == 1 && Je(p, "!)")) return;
  // A word that a live multi-word reading of p covers ("da" of "tako da")
  // is part of that unit, not a conjunction after a word.
  for (int32_t r = 0, k = Branj(p); r < k; ++r)
    if (Zivo(p, r) && B(p, r)->steviloBesed > 1) return;
  bool preveriX = true;
  if ((Je(x, "in") && JeEnaOd(p, kSicerTo)) || (Je(x, "&scaron;e") && JeEnaOd(p, kPosebej))) {
    x = c - 3;
  } else {
    // The readings of p decide: a coordinating conjunction that needs no
    // comma lets c keep its readings; a subordinating one, an adverb of
    // kind 'c' or a particle make x decide; anything else leaves it to c.
    preveriX = false;
    for (int32_t r = 0, k = Branj(p); r < k && !preveriX; ++r) {
      if (!Zivo(p, r)) continue;
      const char* t = T(p, r);
      const char c5 = oznaka::Crka(t, 5), c18 = oznaka::Crka(t, oznaka::NACIN_BRANJA);
      if (Ustreza(t, "Vp") && c5 != 'd' && c18 != 'k') return;
      preveriX = Ustreza(t, "Vp") || Ustreza(t, "Vd") || Ustreza(t, "R.c") ||
                 (Ustreza(t, "L") && oznaka::Crka(t, 1) != 'p');
    }
  }
  if (preveriX && (a.Beseda(x) < 0 || !Beseda(x) || JeEnaOd(x, kVeznaPred))) return;
  // A subordinating conjunction (or "kot") right after a word, without a
  // comma, is read as something else.
  // Except "da": written without its comma it is mostly the conjunction
  // that lacks one, which the checker should see ("Vem da pride"); "se da"
  // before an infinitive is the verb ("se da narediti"), and a "Da" with a
  // capital inside a sentence is a label.
  if (Je(c, "da") && ZMalo(c) && !(Je(p, "se") && ImaZivo(c + 1, "G.n"))) return;
  for (int32_t r = Branj(c) - 1; r >= 0; --r) {
    if (!Zivo(c, r) || Crka(c, r, 0) != 'V') continue;
    const char c5 = Crka(c, r, 5);
    if (c5 != 'd' && c5 != 'o') continue;
    const TOznakaBesede& b = *B(c, r);
    if (b.steviloBesed == 1 || (Crka(c, r, 2) != 'd' && b.opisi[0] != 0)) OdstraniBranje(c, r);
  }
}

void RCiscenje::CleniZaLocili() {
  if (jezik != KODA_SL && jezik != KODA_DE) return;
  // A conjunction reading marked 'k' (a weak comma candidate) fits only
  // after a word: after punctuation it goes, unless the clause goes on or
  // a bracket opens an aside that the reading begins ("(kot z injekcijo)").
  for (int32_t c = 0; c < n; ++c) {
    if (!Beseda(c) || a.Beseda(c - 1) <= 0 || Beseda(c - 1) || NadaljujeZaLocilom(c) || Je(c - 1, "!(")) continue;
    for (int32_t r = 0, k = Branj(c); r < k; ++r)
      if (Zivo(c, r) && Crka(c, r, 0) == 'V' && Crka(c, r, oznaka::NACIN_BRANJA) == 'k') OdstraniBranje(c, r);
  }
}

}  // namespace ciscenje
