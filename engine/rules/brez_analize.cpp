// Rules over the tagged words of a sentence that has no parse: rejecting
// implausible readings, comma candidates before subordinating conjunctions
// and relative pronouns (5), a sentence with "je" as a pronoun that may
// lack a comma (6), unpaired two-part conjunctions (35), a bare locative or
// instrumental at the start of the text (79), and the language's agreement
// and participle hooks over word pairs and clause-like spans.
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

int32_t PrPravopisnik1::PreveriBrezAnalize(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                           int32_t stavek, PrPodatkiBesedila*, int32_t nacin) {
  if (OznakeBranj == nullptr || zbirka == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t konec = prva + steviloBesedStavka < p->steviloBesed ? prva + steviloBesedStavka : p->steviloBesed;
  const int32_t n = konec - prva;
  if (n <= 0) return 0;
  auto oznaka = [&](int32_t b, int32_t r) { return besede::Oznaka(zbirka, besede::Branje(p, b, r)); };
  auto je = [&](int32_t b, const char* t) { return besede::Je(besedilo, p, b, t); };
  // Calls f(reading index, reading, tag) for every live reading of word b.
  auto zivaBranja = [&](int32_t b, auto&& f) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, b); ++r) {
      const int32_t j = besede::IndeksBranja(p, b, r);
      if (JeZivo(j)) f(j, besede::Branje(p, b, r), oznaka(b, r));
    }
  };

  if (nacin == 1) {
    // Implausible readings.
    for (int32_t b = prva; b < konec; ++b) {
      if (b != 0 && besede::JeLocilo(p, b - 1)) continue;
      int32_t najvec = 1;
      zivaBranja(b, [&](int32_t, const TOznakaBesede* r, const char*) {
        if (r->steviloBesed > najvec) najvec = r->steviloBesed;
      });
      if (najvec > 1)
        for (int32_t w = b; w < b + najvec && w < p->steviloBesed; ++w)
          zivaBranja(w, [&](int32_t j, const TOznakaBesede* r, const char*) {
            if (r->steviloBesed == 1) Oznaci(j, -1);
          });
      zivaBranja(b, [&](int32_t j, const TOznakaBesede*, const char* t) {
        if ((t[0] == 'S' && t[1] == 'x') || besede::Znak(t, 18) == 'O') Oznaci(j, -1);
      });
    }

    // Comma candidates.
    for (int32_t b = prva; b < konec; ++b) {
      if (b == 0 || besede::JeLocilo(p, b - 1)) continue;
      if (b - 2 >= 0 && je(b - 2, "in") && je(b - 1, "sicer")) continue;
      bool ustavi = false, brezZaimka = false;
      zivaBranja(b - 1, [&](int32_t, const TOznakaBesede*, const char* t) {
        if (t[0] == 'V') ustavi = true;
        if (t[0] == 'D') brezZaimka = true;
      });
      if (ustavi || NeparniVeznik(b - 1, p)) continue;
      if (b - 1 == 0 || besede::JeLocilo(p, b - 2)) {
        if (b - prva == 0) {
          static const char* const kPred[] = {"prav", "ravno", "zato", "saj", "ker", "kajti", "da", "pa", "a"};
          bool izjema = false;
          for (const char* t : kPred) izjema = izjema || je(prva - 1, t);
          if (izjema) continue;
        }
        bool clenek = false;
        zivaBranja(b - 1, [&](int32_t, const TOznakaBesede*, const char* t) {
          if (t[0] == 'L' && t[1] == 'a') clenek = true;
        });
        if (clenek) continue;
      }
      // No comma is missing before an indefinite pronoun in "koli"
      // ("komurkoli", "kogar koli"), after a number that labels a list item
      // ("2 Ker je ..."), nor before "naj" with no verb before it in the
      // sentence ("Ob tem naj omenimo"): that "naj" is the particle.
      if (besede::JeZKoli(besedilo, p, b)) continue;
      if (b - 1 == 0 && besede::Besedilo(besedilo, p, 0)[0] >= '0' && besede::Besedilo(besedilo, p, 0)[0] <= '9')
        continue;
      if (NajBrezGlagola(b, besedilo, p)) continue;
      if (besede::DaSestavljenegaVeznika(besedilo, p, b)) continue;
      zivaBranja(b, [&](int32_t j, const TOznakaBesede*, const char* t) {
        if ((t[0] == 'V' && besede::Znak(t, 5) == 'd') ||
            (!brezZaimka && t[0] == 'Z' && t[1] == 'z' && besede::Znak(t, 10) == 's'))
          Oznaci(j, 5);
      });
    }

    // Two-part conjunctions. A word right after a preposition is none
    // ("Ob tem", "Pri tem"). The span checked here ends at a comma, and
    // the second part mostly stands after one ("ne le ..., temveč tudi
    // ..."): the parts are looked for over the whole sentence.
    auto konecPovedi = [&](int32_t w) {
      return besede::JeTocno(besedilo, p, w, ".") || besede::JeTocno(besedilo, p, w, "!") ||
             besede::JeTocno(besedilo, p, w, "?");
    };
    int32_t zacetekPovedi = prva, mejaPovedi = konec;
    while (zacetekPovedi > 0 && !konecPovedi(zacetekPovedi - 1)) --zacetekPovedi;
    while (mejaPovedi < p->steviloBesed && !konecPovedi(mejaPovedi - 1)) ++mejaPovedi;
    for (int32_t g = prva; g < konec; ++g) {
      int32_t nadaljuj = -1;
      bool poPredlogu = g > 0 && !besede::JeLocilo(p, g - 1) && besede::SteviloBranj(p, g - 1) > 0;
      for (int32_t r = 0; r < besede::SteviloBranj(p, g - 1) && poPredlogu; ++r)
        poPredlogu = oznaka(g - 1, r)[0] == 'D';
      if (poPredlogu) continue;
      // A word that opens or closes several two-part conjunctions ("ne le"
      // of "ne le ... temveč tudi" and of "ne le ... ampak tudi") is in a
      // pair when one of them finds its other part: its other readings are
      // then no finding.
      bool vParu = false;
      zivaBranja(g, [&](int32_t, const TOznakaBesede* r, const char* t) {
        if (t[0] != 'V' || (t[2] != 'v' && t[2] != 'd')) return;
        const bool prvi = t[2] == 'v';
        for (int32_t h = prvi ? g + 1 : zacetekPovedi; h < (prvi ? mejaPovedi : g) && !vParu; ++h)
          zivaBranja(h, [&](int32_t, const TOznakaBesede* r2, const char* t2) {
            if (!vParu && t2[0] == 'V' && t2[2] == (prvi ? 'd' : 'v') && r2->idGesla == r->idGesla) {
              vParu = true;
              if (prvi) nadaljuj = h;
            }
          });
      });
      if (!vParu)
        zivaBranja(g, [&](int32_t j, const TOznakaBesede*, const char* t) {
          if (t[0] == 'V' && (t[2] == 'v' || t[2] == 'd')) Oznaci(j, 35);
        });
      if (nadaljuj >= 0 && nadaljuj < konec) g = nadaljuj + 1;
    }
  }

  // "je" read as a pronoun in a sentence without "ne" or a subordinator.
  bool ne = false, podredni = false;
  // A negated verb ("ni", "nima") negates as "ne" does: the genitive
  // clitic "je" goes with it ("je ni mogoče spremeniti").
  for (int32_t b = prva; b < konec; ++b) {
    ne = ne || je(b, "ne");
    zivaBranja(b, [&](int32_t, const TOznakaBesede*, const char* t) {
      if (t[0] == 'V' && besede::Znak(t, 8) == 'd') podredni = true;
      if (t[0] == 'G' && besede::Znak(t, 8) == 'd') ne = true;
    });
  }
  // Nor where the sentence shows "je" as the auxiliary or the copula: an
  // l-participle in the singular ("se mi je zdel", "je toženec prispeval")
  // or a participle in the nominative ("je gumb omogočen"); nor where the
  // sentence has no other verb that could make a second clause.
  // With another verb ("Knjiga ki jo berem je dobra") the pronoun reading
  // still tells of a missing comma.
  // An imperative opening the sentence before "je" names the command the
  // sentence is about ("Vstavi relacijo je vzporedno z dvema ogradama."):
  // it is no other verb.
  auto ukazNaZacetku = [&](int32_t w) {
    if (!(w == 0 || besede::JeTocno(besedilo, p, w - 1, ".") || besede::JeTocno(besedilo, p, w - 1, "!") ||
          besede::JeTocno(besedilo, p, w - 1, "?")))
      return false;
    bool ukaz = false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const char* t = oznaka(w, r);
      ukaz = ukaz || (t[0] == 'G' && besede::Znak(t, 2) == 'v');
    }
    return ukaz;
  };
  auto pomozniJe = [&](int32_t b) {
    bool da = false, drugGlagol = false;
    for (int32_t w = prva; w < konec && !da; ++w) {
      if (ukazNaZacetku(w)) continue;
      zivaBranja(w, [&](int32_t, const TOznakaBesede*, const char* t) {
        const char c2 = besede::Znak(t, 2);
        const bool deleznik = t[0] == 'G' && t[1] != 'v' && c2 == 'd' && besede::Znak(t, 3) == 'r';
        if ((deleznik && besede::Znak(t, 5) == 'e') || (t[0] == 'P' && t[1] == 'd' && besede::Znak(t, 5) == 'i'))
          da = true;
        if (w != b && t[0] == 'G' && (c2 == 'p' || c2 == 'v' || c2 == 'g') && !besede::JePodobnica(t) &&
            !besede::JeNapis(besedilo, p, w))
          drugGlagol = true;
      });
    }
    // A clause with no other verb has one clause only: "je" is its verb
    // even where the tagger kept only the pronoun ("Pokaži podrobnosti je
    // na voljo ...").
    return da || !drugGlagol;
  };
  if (!ne && !podredni)
    for (int32_t b = prva; b < konec; ++b)
      if (je(b, "je") && !pomozniJe(b))
        zivaBranja(b, [&](int32_t j, const TOznakaBesede*, const char* t) {
          if (t[0] == 'Z' && besede::Znak(t, 8) == 'd') Oznaci(j, 6);
        });

  // A bare locative or instrumental opening the text.
  if (nacin == 1 && prva == 0 && !besede::JeLocilo(p, 0) && besede::SteviloBranj(p, 0) > 0)
    zivaBranja(0, [&](int32_t j, const TOznakaBesede*, const char* t) {
      const char c18 = besede::Znak(t, 18);
      const char sklon = t[0] == 'S' ? besede::Znak(t, 4) : (t[0] == 'P' || t[0] == 'Z') ? besede::Znak(t, 5) : 0;
      if ((sklon == 'm' || sklon == 'o') && (c18 == '-' || (c18 >= 'a' && c18 <= 'd'))) Oznaci(j, 79);
    });

  for (int32_t i = 0; i + 1 < n; ++i) OznaciUjemanje(i, besedilo, analiza, napake, stavek, nacin);

  // Clause-like spans between separators and conjunctions.
  auto veznik = [&](int32_t b, bool* sibek) {
    // The last live conjunction reading decides: 'k' is a weak one.
    char zadnji = 0;
    zivaBranja(b, [&](int32_t, const TOznakaBesede*, const char* t) {
      if (t[0] == 'V') zadnji = besede::Znak(t, 18) ? besede::Znak(t, 18) : '-';
    });
    if (sibek) *sibek = zadnji == 'k';
    return zadnji != 0 && zadnji != 'k';
  };
  auto samiVezniki = [&](int32_t b, bool* sibekAli5) {
    bool vsi = true, sibek = false, pet = false;
    zivaBranja(b, [&](int32_t, const TOznakaBesede*, const char* t) {
      if (t[0] != 'V') vsi = false;
      if (t[0] == 'V' && besede::Znak(t, 18) == 'k') sibek = true;
    });
    for (int32_t r = 0; r < besede::SteviloBranj(p, b); ++r)
      if (Oznaka(besede::IndeksBranja(p, b, r)) == 5) pet = true;
    *sibekAli5 = sibek || pet;
    return vsi;
  };
  int32_t b = prva;
  for (;;) {
    while (b < konec) {
      bool sibek = false, sibekAli5 = false;
      const bool vezniski = veznik(b, &sibek);
      const bool samo = samiVezniki(b, &sibekAli5) && besede::SteviloBranj(p, b) > 0 && sibek;
      if (!besede::JeLocilo(p, b) && !vezniski && !samo) break;
      ++b;
    }
    if (b >= konec) {
      OznaciDeleznike(besedilo, analiza, napake, stavek, n, n, nacin, 0);
      break;
    }
    const int32_t od = b;
    int32_t e = b + 1;
    for (; e < konec; ++e) {
      bool sibek = false, sibekAli5 = false;
      if (besede::JeLocilo(p, e) || veznik(e, &sibek)) break;
      if (samiVezniki(e, &sibekAli5) && sibekAli5) break;
    }
    OznaciDeleznike(besedilo, analiza, napake, stavek, od - prva, e - prva, nacin, od == prva ? 1 : 0);
    b = e + 1;
  }
  return 0;
}

bool PrPravopisnik1::NajBrezGlagola(int32_t b, const char* besedilo, const PrPodatkiBesedila* p) {
  if (!besede::Je(besedilo, p, b, "naj")) return false;
  for (int32_t w = b - 1; w >= 0; --w) {
    if (besede::JeTocno(besedilo, p, w, ".") || besede::JeTocno(besedilo, p, w, "!") ||
        besede::JeTocno(besedilo, p, w, "?"))
      break;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, w, r));
      const char c2 = besede::Znak(t, 2);
      if (t[0] == 'G' && (c2 == 'p' || c2 == 'v' || c2 == 'g' || c2 == 'd')) return false;
    }
  }
  return true;
}

bool PrPravopisnik1::NeparniVeznik(int32_t w, const PrPodatkiBesedila* p) {
  for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r)
    if (besede::Oznaka(zbirka, besede::Branje(p, w, r))[0] == 'V' && Oznaka(besede::IndeksBranja(p, w, r)) == 35)
      return true;
  return false;
}
