// Albanian agreement between neighbouring words, left as marks: the case a
// preposition governs (12), a noun and the article or adjective after it
// (42, 43, 44), an article and what follows it (14), an adjective and the
// noun or article before it (15, 46), a noun before an article (14), a
// personal pronoun as subject (39, 40, 41) and the verb after "do të" (48).
//
// Tag positions compared: a noun's or an article's letters 2 to 5 (gender,
// number, case, definiteness) with an adjective's letters 3 to 6; an
// adjective's letter 7 tells whether it stands without ('n') or with ('d')
// its preposed article.
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisniki_jezikov.h"

namespace {

char Z(const std::string& t, int32_t i) { return besede::Znak(t.c_str(), i); }

// Letters 2 to 5 of a (a noun or an article) equal letters od to od + 3 of b.
bool Ujema(const std::string& a, const std::string& b, int32_t od) {
  for (int32_t k = 0; k < 4; ++k)
    if (Z(a, 2 + k) != Z(b, od + k)) return false;
  return true;
}

struct Branje {
  int32_t indeks;
  std::string t;  // copied: the lexicon's buffer may be reused between calls
};

bool Vsa(const std::vector<Branje>& v, bool (*je)(const std::string&)) {
  if (v.empty()) return false;
  for (const Branje& x : v)
    if (!je(x.t)) return false;
  return true;
}

bool JeSamostalnik(const std::string& t) { return Z(t, 0) == 'S'; }
bool JePridevnik(const std::string& t) { return Z(t, 0) == 'P'; }
bool JeClen(const std::string& t) { return Z(t, 0) == 'E'; }
// A personal pronoun in the nominative used as a noun: a subject.
bool JeOsebekZaimek(const std::string& t) {
  return Z(t, 0) == 'Z' && Z(t, 1) == 'o' && Z(t, 10) == 's' && Z(t, 5) == 'i';
}

// The case a reading after a preposition is in; 0 for a reading that has
// none (a verb, a particle, a numeral in digits, a pronoun without case).
// Only nouns, adjectives, ordinal and collective numerals in Roman letters
// and nominal or adjectival pronouns take part.
char SklonZaPredlogom(const std::string& t) {
  switch (Z(t, 0)) {
    case 'S': return Z(t, 4);
    case 'P': return Z(t, 5);
    case 'K':
      // A numeral read from its form alone has no case ('-'): it fits any
      // preposition, as a pronoun without case does.
      return (Z(t, 1) == 'v' || Z(t, 1) == 'd') && Z(t, 5) == 'r' && Z(t, 4) != '-' ? Z(t, 4) : 0;
    case 'Z': return (Z(t, 10) == 'p' || Z(t, 10) == 's') && Z(t, 5) != '-' ? Z(t, 5) : 0;
    default: return 0;
  }
}

}  // namespace

int32_t PrPravopisnikSQ::OznaciUjemanje(int32_t a, const char* besedilo, PrPodatkiBesedila* analiza,
                                        PrNapakeBesedila*, int32_t, int32_t) {
  if (OznakeBranj == nullptr || zbirka == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t konec = prvaBesedaStavka + steviloBesedStavka;
  const int32_t wa = prvaBesedaStavka + a, wb = wa + 1;
  auto beseda = [&](int32_t w) {
    return w < konec && besede::Obstaja(p, w) && !besede::JeLocilo(p, w) && besede::SteviloBranj(p, w) > 0;
  };
  if (a < 0 || !beseda(wa) || !beseda(wb)) return 0;
  // The live readings of word w as they stand now: every step sees the
  // marks the steps before it set.
  auto zive = [&](int32_t w) {
    std::vector<Branje> v;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      if (JeZivo(j)) v.push_back({j, besede::Oznaka(zbirka, besede::Branje(p, w, r))});
    }
    return v;
  };

  // 1. A preposition and the case that follows. Only readings with a case
  // are judged: a verb after a preposition stays unmarked.
  {
    const std::vector<Branje> A = zive(wa), B = zive(wb);
    std::string skloni;
    bool vsiPredlogi = !A.empty();
    for (const Branje& x : A) {
      if (Z(x.t, 0) == 'D') skloni += Z(x.t, 3);
      else vsiPredlogi = false;
    }
    auto vSklonih = [&](char c) { return c != 0 && skloni.find(c) != std::string::npos; };
    bool zadnjiNeoznacen = false;
    if (!skloni.empty() && vsiPredlogi) {
      for (const Branje& x : B) {
        const char c = SklonZaPredlogom(x.t);
        bool oznaci = c != 0 && !vSklonih(c);
        if (Z(x.t, 0) == 'P') oznaci = oznaci || Z(x.t, 1) == 'g';
        if (Z(x.t, 0) == 'Z' && c != 0) oznaci = oznaci || Z(x.t, 8) == 'd';
        if (oznaci) Oznaci(x.indeks, 12);
        zadnjiNeoznacen = !oznaci;
      }
    }
    if (!skloni.empty() && (!vsiPredlogi || B.empty() || zadnjiNeoznacen)) {
      // The preposition against what follows: every live reading after it
      // must have a case, and a preposition reading governing none of them
      // is the wrong one.
      std::string naslednji;
      bool vsiSklon = true;
      const std::vector<Branje> zdaj = zive(wb);
      for (const Branje& x : zdaj) {
        const char c = Z(x.t, 0) == 'P' && Z(x.t, 1) == 'g' ? 0 : SklonZaPredlogom(x.t);
        if (c == 0) vsiSklon = false;
        else naslednji += c;
      }
      if (vsiSklon && !zdaj.empty())
        for (const Branje& x : A)
          if (Z(x.t, 0) == 'D' && naslednji.find(Z(x.t, 3)) == std::string::npos && JeZivo(x.indeks))
            Oznaci(x.indeks, 12);
    }
  }

  // 2. A noun followed by an article or an adjective. An adjective that
  // agrees with the noun but has the form with an article (7 'd'), or one
  // that has that form and does not agree, wants its article before it.
  {
    const std::vector<Branje> A = zive(wa);
    if (Vsa(A, JeSamostalnik))
      for (const Branje& g : zive(wb)) {
        if (!JeClen(g.t) && !JePridevnik(g.t)) continue;
        bool ujema = false, clen = false;
        for (const Branje& t : A) {
          if (JeClen(g.t)) {
            ujema = ujema || Ujema(t.t, g.t, 2);
          } else if (Ujema(t.t, g.t, 3)) {
            if (Z(g.t, 7) == 'n') ujema = true;
            else clen = true;
          } else if (Z(g.t, 7) == 'd') {
            clen = true;
          }
        }
        if (!ujema) Oznaci(g.indeks, JeClen(g.t) ? 42 : clen ? 44 : 43);
      }
  }

  // 3. An article followed by a noun or an adjective: a noun in the
  // genitive, or an adjective in the article's form with the article.
  {
    const std::vector<Branje> A = zive(wa);
    if (Vsa(A, JeClen))
      for (const Branje& g : zive(wb)) {
        if (!JeSamostalnik(g.t) && !JePridevnik(g.t)) continue;
        bool sprejet = JeSamostalnik(g.t) && Z(g.t, 4) == 'r';
        if (JePridevnik(g.t) && Z(g.t, 7) == 'd')
          for (const Branje& e : A) sprejet = sprejet || Ujema(e.t, g.t, 3);
        if (!sprejet) Oznaci(g.indeks, 14);
      }
  }

  // 4. An adjective after a noun or an article. An article before an
  // adjective in its form without the article is one too many.
  {
    const std::vector<Branje> B = zive(wb);
    if (Vsa(B, JePridevnik))
      for (const Branje& o : zive(wa)) {
        if (!JeClen(o.t) && !JeSamostalnik(o.t)) continue;
        bool ujema = false, odvecen = false;
        for (const Branje& c : B) {
          if (!Ujema(o.t, c.t, 3)) continue;
          if (JeSamostalnik(o.t) || Z(c.t, 7) == 'd') ujema = true;
          else odvecen = true;
        }
        if (!ujema) Oznaci(o.indeks, odvecen ? 46 : 15);
      }
  }

  // 5. A noun before an article of another gender, number, case or
  // definiteness.
  {
    const std::vector<Branje> B = zive(wb);
    if (Vsa(B, JeClen))
      for (const Branje& o : zive(wa)) {
        if (!JeSamostalnik(o.t)) continue;
        bool ujema = false;
        for (const Branje& e : B) ujema = ujema || Ujema(o.t, e.t, 2);
        if (!ujema) Oznaci(o.indeks, 14);
      }
  }

  // 6. A personal pronoun as subject: a noun or a nominal pronoun does not
  // follow it (41), a finite verb agrees with it in person and number (39),
  // an infinitive does not follow it (40).
  {
    const std::vector<Branje> A = zive(wa);
    if (Vsa(A, JeOsebekZaimek)) {
      const char p2 = Z(A.back().t, 2), p4 = Z(A.back().t, 4);
      const std::vector<Branje> B = zive(wb);
      for (auto g = B.rbegin(); g != B.rend(); ++g) {
        const std::string& t = g->t;
        const char c2 = Z(t, 2);
        const bool osebna = c2 == 'a' || c2 == 'e' || c2 == 'g' || c2 == 'k' || c2 == 'o' || c2 == 'p';
        if (JeSamostalnik(t) || (Z(t, 0) == 'Z' && Z(t, 10) == 's')) {
          Oznaci(g->indeks, 41);
        } else if (A.size() == 1 && Z(t, 0) == 'G' && osebna) {
          if ((p2 != '-' && p2 != Z(t, 4)) || (p4 != '-' && p4 != Z(t, 5))) Oznaci(g->indeks, 39);
        } else if (Z(t, 0) == 'G' && c2 == 'n') {
          Oznaci(g->indeks, 40);
        }
      }
    }
  }

  // 7. After "do të" a present-tense form (finite or imperative) is marked;
  // the report offers the subjunctive.
  const int32_t wc = wb + 1;
  if (beseda(wc) && besede::Je(besedilo, p, wa, "do") && besede::Je(besedilo, p, wb, "t&euml;"))
    for (const Branje& g : zive(wc))
      if (Z(g.t, 0) == 'G' && Z(g.t, 1) == 'p' && (Z(g.t, 2) == 'p' || Z(g.t, 2) == 'v') && Z(g.t, 3) == 's')
        Oznaci(g.indeks, 48);
  return 0;
}
