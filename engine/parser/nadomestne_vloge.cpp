#include "engine/parser/nadomestne_vloge.h"

#include <cstddef>

namespace nadomestne_vloge {

namespace {

bool Znana(char c) { return c != 0 && c != '-'; }
// Two letters agree unless both are known and differ.
bool Skladni(char a, char b) { return !Znana(a) || !Znana(b) || a == b; }
// Personal-pronoun groups write their person in capitals.
char Oseba(char c) {
  const char m = c == 'P' ? 'p' : c == 'D' ? 'd' : c;
  return m == 'p' || m == 'd' ? m : 't';
}

// The demonstrative pronoun that a copula takes as its subject beside a
// further nominative: the neuter singular whatever the verb's agreement,
// another gender only where it agrees; -1 when there is none.
int64_t KazalniOsebek(const std::vector<T_ZVEZA>& zveze, const T_POVEDEK& povedek) {
  if (!povedek.vez) return -1;
  const auto imenovalnik = [&](std::size_t i) { return zveze[i].imenovalnik && !zveze[i].primerjava; };
  for (std::size_t i = 0; i < zveze.size(); ++i) {
    if (!zveze[i].kazalni || !imenovalnik(i)) continue;
    const bool srednji = zveze[i].spol == 's' && zveze[i].stevilo == 'e';
    if (!srednji && !Ujema(zveze[i], povedek)) continue;
    for (std::size_t j = 0; j < zveze.size(); ++j)
      if (j != i && !zveze[j].kazalni && imenovalnik(j)) return static_cast<int64_t>(i);
  }
  return -1;
}

}  // namespace

bool Ujema(const T_ZVEZA& z, const T_POVEDEK& p) {
  if (Znana(p.oseba) && Oseba(z.oseba) != p.oseba) return false;
  if (!Skladni(z.stevilo, p.stevilo) || !Skladni(z.stevilo, p.steviloDeleznika)) return false;
  // A coordinated or plural subject of mixed genders takes the masculine
  // participle: only the singular and dual ask for the same gender.
  return z.stevilo == 'm' || Skladni(z.spol, p.spolDeleznika);
}

std::vector<Vloga> Razporedi(const std::vector<T_ZVEZA>& zveze, const T_POVEDEK& povedek) {
  std::vector<Vloga> vloge(zveze.size(), Vloga::PO_SKLONU);
  if (povedek.polozaj < 0) return std::vector<Vloga>(zveze.size(), Vloga::BREZ);
  const auto dvoumna = [&](std::size_t i) {
    return zveze[i].imenovalnik && zveze[i].tozilnik && !zveze[i].primerjava;
  };
  const bool poGlagolu = povedek.vez || povedek.se;
  // A demonstrative beside a noun phrase of a copula is the subject;
  // otherwise a phrase that can only be the nominative and agrees, of a
  // copula's two nominatives the first.
  int64_t osebek = KazalniOsebek(zveze, povedek);
  for (std::size_t i = 0; i < zveze.size() && osebek < 0; ++i)
    if (zveze[i].imenovalnik && !zveze[i].primerjava && (!zveze[i].tozilnik || povedek.vez) && Ujema(zveze[i], povedek))
      osebek = static_cast<int64_t>(i);
  if (osebek >= 0) vloge[static_cast<std::size_t>(osebek)] = Vloga::OSEBEK;
  // Otherwise the first agreeing phrase of both cases before the verb, or
  // after it where the verb has no accusative of its own.
  if (osebek < 0) {
    for (std::size_t i = 0; i < zveze.size() && osebek < 0; ++i)
      if (dvoumna(i) && zveze[i].polozaj < povedek.polozaj && Ujema(zveze[i], povedek))
        osebek = static_cast<int64_t>(i);
    for (std::size_t i = 0; i < zveze.size() && osebek < 0 && poGlagolu; ++i)
      if (dvoumna(i) && zveze[i].polozaj > povedek.polozaj && Ujema(zveze[i], povedek))
        osebek = static_cast<int64_t>(i);
    if (osebek >= 0) vloge[static_cast<std::size_t>(osebek)] = Vloga::OSEBEK;
  }
  for (std::size_t i = 0; i < zveze.size(); ++i) {
    if (zveze[i].primerjava) {
      // "kot uvozniki", "kot krščanska družina": the comparison is no
      // member of the clause; an accusative after "kot" keeps its case.
      if (zveze[i].imenovalnik) vloge[i] = Vloga::BREZ;
      continue;
    }
    if (static_cast<int64_t>(i) == osebek || !zveze[i].imenovalnik) continue;
    if (povedek.vez) {
      // Beside the subject of a copula a nominative is the predicative.
      if (osebek >= 0) vloge[i] = Vloga::POVEDKOVNIK;
    } else if (dvoumna(i)) {
      vloge[i] = Vloga::PREDMET;
    } else if (osebek >= 0) {
      vloge[i] = Vloga::BREZ;
    }
  }
  return vloge;
}

}  // namespace nadomestne_vloge
