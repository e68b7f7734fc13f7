// The guesses from a word's shape: tables of endings with the tags their
// words most often carry in Slovenian prose, one table for proper nouns and
// one for common words. The first row of a table whose ending the word
// has (after a stem of at least two characters) gives the guesses; the
// last row of each table takes every other word. Verbs get no aspect
// (position 14 stays '-'), since the ending does not tell it.
#include "engine/tagger/ugibanje_oblike.h"

#include <cstring>

#include "engine/records/znaki_entitet.h"

namespace ugibanje_oblike {

namespace {

// Endings and tags are lists separated by blanks; an empty ending list
// ends a table and matches every word. Tags are written without their
// trailing '-' and without the mark.
struct Vrstica {
  const char* koncnice;
  const char* oznake;
};

// A capitalised word inside a sentence: a name, declined as a masculine
// (the commonest unknown name in prose is a surname) or as a feminine noun
// where the ending is a feminine case ending. Endings that are no case
// ending (a foreign name, a bare stem) read as the nominative, and as the
// accusative of a place or an organisation.
constexpr Vrstica kLastnaImena[] = {
    {"om", "Smmeo---e"},
    {"em", "Smmeo---e Smmei---e"},
    {"a", "Smmer---e Smmet--de Smzei---e"},
    {"u", "Smmed---e Smmem---e Smmei---e"},
    {"i", "Smzed---e Smzem---e Smmei---e"},
    {"o", "Smzet---e Smzeo---e Smmei---e"},
    {"e", "Smzer---e Smmei---e"},
    {"", "Smmei---e Smmet--ne"},
};

// A common word: the inflectional endings of verbs, adjectives and nouns,
// longer endings first where they overlap.
constexpr Vrstica kObcaImena[] = {
    // infinitive and the present tense
    {"ati eti iti uti", "Gpn"},
    {"ajo ejo ijo", "Gppstm--n"},
    {"amo emo imo", "Gppspm--n"},
    {"ate ete ite", "Gppsdm--n"},
    {"a&scaron; e&scaron; i&scaron;", "Gppsde--n"},
    // adjective endings that no noun or verb shares
    {"ega", "Pkomer Pkomet--d Pkoser"},
    {"emu", "Pkomed Pkosed"},
    {"imi", "Pkommo Pkosmo Pkozmo"},
    {"ami", "Sozmo---m"},
    // the l-participle, and the nouns in -al, -el, -il
    {"ala ela ila ula", "Gpdr-ezt Gpdr-mst Gpdr-dmt Somer---e Sozei---e"},
    {"alo elo ilo ulo", "Gpdr-est Sosei---e Soset---e"},
    {"ali eli ili uli", "Gpdr-mmt Gpdr-dst Gpdr-dzt Sommi---m"},
    {"ale ele ile ule", "Gpdr-mzt Sozer---e Sommt---m"},
    {"krat", "Rno"},
    {"ih", "Pkommr Pkommm Pkozmr Pkozmm Pkosmr Pkosmm Sommm---m"},
    {"im", "Pkomeo Pkoseo Pkommd Pkozmd Gppspe--n"},
    {"em", "Pkomem Pkosem Someo---e Gppspe--n"},
    {"om", "Someo---e Sommd---m"},
    {"ov ev", "Sommr---m Somei---e Somet--ne"},
    {"ah", "Sozmm---m"},
    {"am", "Sozmd---m Gppspe--n"},
    {"al el il ul", "Gpdr-emt Somei---e Somet--ne"},
    {"aj ej", "Rno Somei---e Somet--ne"},
    {"a", "Sozei---e Somer---e Pkozei Gppste--n"},
    {"u", "Somed---e Somem---e"},
    {"e", "Sozer---e Sozmi---m Sozmt---m Sommt---m Pkozmi Gppste--n"},
    {"i", "Sommi---m Sozed---e Sozem---e Pkommi Pkomeid Gppste--n"},
    {"o", "Rno Pkosei Pkoset Sozet---e Sozeo---e Sosei---e"},
    {"", "Somei---e Somet--ne Pkomein"},
};

constexpr int32_t NAJKRAJSA_BESEDA = 3;  // characters
constexpr int32_t NAJKRAJSA_OSNOVA = 2;  // characters before the ending

// Letters only, with an apostrophe allowed after the first character.
bool SameCrke(const char* w) {
  for (const char* c = w; *c != 0;) {
    const bool crka = JeMalaCrka(c) != 0 || JeVelikaCrka(c) != 0;
    if (!crka && !(*c == '\'' && c != w)) return false;
    c += VrniDolzinoZnaka(c);
  }
  return true;
}

// Whether the word ends with the first `n` bytes of `koncnica` after a stem
// long enough.
bool KoncaZ(const char* w, size_t dolzina, const char* koncnica, size_t n) {
  if (n > dolzina || std::memcmp(w + dolzina - n, koncnica, n) != 0) return false;
  return PrestejZnake(w, static_cast<int32_t>(dolzina - n)) >= NAJKRAJSA_OSNOVA;
}

// The row of a table that the word's ending selects.
const Vrstica& Izberi(const Vrstica* tabela, const char* w) {
  const size_t dolzina = std::strlen(w);
  for (const Vrstica* v = tabela;; ++v) {
    if (*v->koncnice == 0) return *v;
    for (const char* k = v->koncnice; *k != 0;) {
      const size_t n = std::strcspn(k, " ");
      if (KoncaZ(w, dolzina, k, n)) return *v;
      k += n;
      while (*k == ' ') ++k;
    }
  }
}

// Appends the row's tags, padded and marked, while there is room.
int32_t Zapisi(const Vrstica& v, Ugibanje* izhod, int32_t zapisanih, int32_t najvec) {
  for (const char* t = v.oznake; *t != 0 && zapisanih < najvec;) {
    const size_t n = std::strcspn(t, " ");
    Ugibanje& u = izhod[zapisanih++];
    std::memset(u.oznaka, '-', 18);
    std::memcpy(u.oznaka, t, n < 18 ? n : 18);
    u.oznaka[18] = 'x';
    u.oznaka[19] = 0;
    t += n;
    while (*t == ' ') ++t;
  }
  return zapisanih;
}

}  // namespace

int32_t Ugibaj(const char* beseda, bool zacetekPovedi, Ugibanje* izhod, int32_t najvec) {
  if (beseda == nullptr || izhod == nullptr || najvec <= 0) return 0;
  if (PrestejZnake(beseda, -1) < NAJKRAJSA_BESEDA || !SameCrke(beseda)) return 0;
  if (PrestejVseVelike(beseda, -1) > 0) return 0;
  if (JeVelikaCrka(beseda) == 0) return Zapisi(Izberi(kObcaImena, beseda), izhod, 0, najvec);
  if (!zacetekPovedi) return Zapisi(Izberi(kLastnaImena, beseda), izhod, 0, najvec);
  // At the sentence start a capital tells nothing: the name in the
  // nominative, then the guesses of the word written small.
  constexpr Vrstica kImenovalnik{"", "Smmei---e"};
  return Zapisi(Izberi(kObcaImena, beseda), izhod, Zapisi(kImenovalnik, izhod, 0, najvec), najvec);
}

}  // namespace ugibanje_oblike
