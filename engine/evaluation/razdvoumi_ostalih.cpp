// The reading rules of the Albanian, Croatian, French and German analysers:
// one clause rule that all four run, and the German two-word rule. They
// only drop readings, and a drop always keeps a word's last live reading.
#include <cstdint>

#include "engine/evaluation/analize_jezikov.h"
#include "engine/evaluation/pravila_branj.h"

namespace {

using pravila_branj::ImaZivo;
using pravila_branj::Izpusti;
using pravila_branj::VsaZiva;
using ciscenje::JeMed;
using oznaka::Crka;

// The short words that are an article before an adjective and something
// else elsewhere.
constexpr const char* kClenskeBesede[] = {"e", "i", "t&euml;", "s&euml;"};

bool Clen(const char* t) { return Crka(t, 0) == 'E'; }
bool Pridevnik(const char* t) { return Crka(t, 0) == 'P'; }
bool Glagol(const char* t) { return Crka(t, 0) == 'G'; }
bool OsebniZaimek(const char* t) { return Crka(t, 0) == 'Z' && Crka(t, 1) == 'o'; }
// A personal pronoun used as a noun, in the nominative: a subject.
bool ZaimekOsebek(const char* t) { return OsebniZaimek(t) && Crka(t, 10) == 's' && Crka(t, 5) == 'i'; }

bool ClenskaBeseda(PrAnaliza1& a, int32_t p) {
  for (const char* b : kClenskeBesede)
    if (a.JeBeseda(p, b)) return true;
  return false;
}

// The tag of the first live reading of word p ("" without one).
const char* PrvoZivo(const PrAnaliza1& a, int32_t p) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r)
    if (PrAnaliza1::Zivo(*a.Branje(p, r))) return a.Oznaka(*a.Branje(p, r));
  return "";
}

// After a subject pronoun at w the word it governs is no modifier, noun or
// non-finite verb, nor a finite verb that disagrees with the pronoun in
// person or number when the pronoun has a single reading (its '-' agrees
// with anything). The word is the one after the pronoun, or the one after
// "do t&euml;" (the future).
void PoZaimkuOsebku(PrAnaliza1& a, int32_t w) {
  const int32_t n = a.steviloBesed;
  const int32_t cilj = w + 3 < n && a.JeBeseda(w + 1, "do") && a.JeBeseda(w + 2, "t&euml;") ? w + 3 : w + 1;
  const bool ujemanje = a.SteviloZivihBranj(w) == 1;
  const char oseba = Crka(PrvoZivo(a, w), 2), stevilo = Crka(PrvoZivo(a, w), 4);
  const auto neujemanje = [&](const char* glagol) {
    return ujemanje && JeMed(Crka(glagol, 2), "pe") &&
           ((oseba != '-' && oseba != Crka(glagol, 4)) || (stevilo != '-' && stevilo != Crka(glagol, 5)));
  };
  Izpusti(
      a, cilj,
      [&](const char* t) {
        switch (Crka(t, 0)) {
          case 'P': return Crka(t, 1) != 'g';
          case 'Z': return JeMed(Crka(t, 10), "ps");
          case 'S': return true;
          case 'G': return JeMed(Crka(t, 2), "nd") || neujemanje(t);
          default: return false;
        }
      },
      true);
}

int32_t RazdvoumiStavekOstalih(PrAnaliza1& a) {
  const int32_t n = a.steviloBesed;
  // Before an adjective the short words are its article.
  for (int32_t i = 1; i + 1 < n; ++i)
    if (ClenskaBeseda(a, i) && ImaZivo(a, i + 1, Pridevnik)) Izpusti(a, i, [](const char* t) { return !Clen(t); });
  for (int32_t i = 0; i + 1 < n; ++i) {
    const int32_t w = i, x = i + 1;
    // A subject pronoun before a verb: the word is a personal pronoun.
    if (VsaZiva(a, x, Glagol) && ImaZivo(a, w, ZaimekOsebek))
      Izpusti(a, w, [](const char* t) { return !OsebniZaimek(t); }, true);
    if (VsaZiva(a, w, ZaimekOsebek)) PoZaimkuOsebku(a, w);
    // No adverb after an article.
    if (VsaZiva(a, w, Clen)) Izpusti(a, x, [](const char* t) { return Crka(t, 0) == 'R'; }, true);
  }
  return 0;
}

}  // namespace

int32_t PrAnalizaSQ::RazdvoumiStavek() { return RazdvoumiStavekOstalih(*this); }
int32_t PrAnalizaHR::RazdvoumiStavek() { return RazdvoumiStavekOstalih(*this); }
int32_t PrAnalizaFR::RazdvoumiStavek() { return RazdvoumiStavekOstalih(*this); }
int32_t PrAnalizaDE::RazdvoumiStavek() { return RazdvoumiStavekOstalih(*this); }

int32_t PrAnalizaDE::RazdvoumiPar(int32_t i) {
  if (i < 0 || i + 1 >= steviloBesed) return 0;
  // A noun in the singular accusative counts as an amount, except after
  // "&uuml;ber".
  pravila_branj::ClenekPredKolicino(*this, i, [&](const char* q, int32_t) {
    return Crka(q, 0) == 'S' && Crka(q, 3) == 'e' && Crka(q, 4) == 't' && !JeBeseda(i, "&uuml;ber");
  });
  return 0;
}
