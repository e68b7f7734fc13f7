// Rules on pronouns and lone words as clause members.
//
// The subject of "to je X": in a clause of "biti" with a demonstrative
// pronoun and a noun phrase in the nominative, the pronoun is the subject and
// the noun the predicative ("To je moj brat", "To so bili časi"). The copula
// agrees with the predicative noun, so the agreement of the search makes the
// noun the subject and the pronoun the predicative; this step swaps the two
// roles back in the work text.
//
// A word cut from the phrase it belongs to pays, so that the candidate with
// the whole phrase wins (OsamljenaBeseda):
//  - a lone adjectival pronoun as a member right before a noun phrase that
//    agrees with it in gender, number and case is nearly always that
//    phrase's determiner ("Te preiskovalne metode uporabljajo", "so ti
//    tokovi prekinjeni", "ohranja takšen delež");
//  - a word that reads as a conjunction, taken as a noun standing alone as
//    the subject, is nearly always the conjunction ("kot" read as "angle" in
//    "Kot je dejal").
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/parser/oznaka.h"

namespace ocena_stavka {

int32_t BesedaNa(std::string_view t, size_t i) {
  int32_t v = 0;
  size_t j = i + 1;
  for (; j < t.size() && t[j] >= '0' && t[j] <= '9' && v < 100000; ++j) v = v * 10 + (t[j] - '0');
  return j == i + 1 || j >= t.size() || t[j] != ']' ? -1 : v;
}

namespace {

// The word positions "[p]" of a text, in order; false when one is malformed.
template <typename F>
bool ZaBesede(std::string_view t, F&& f) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '[') continue;
    const int32_t v = BesedaNa(t, i);
    if (v < 0 || !f(v)) return false;
  }
  return true;
}

// The member's content after its head "(-OSB:", a stored constituent's
// text in place of a reference to it; empty when the reference is broken.
std::string_view Vsebina(const PrAnaliza1& a, const RClen& m) {
  if (m.n < 8) return {};
  const char* t = nullptr;
  if (a.RazresiSklicClena(m.t + 6, &t) < 0 || t == nullptr) return {};
  if (t == m.t + 6) return std::string_view(t, static_cast<size_t>(m.n - 7));
  return std::string_view(t);
}

// Every word of the predicate member reads as a form of "biti" (an
// auxiliary verb).
bool SamoBiti(const PrAnaliza1& a, std::string_view t) {
  int32_t besed = 0;
  const bool v = ZaBesede(t, [&](int32_t q) {
    for (int32_t r = 0, n = a.SteviloBranj(q); r < n; ++r) {
      const TOznakaBesede* b = a.Branje(q, r);
      if (b == nullptr || !PrAnaliza1::Zivo(*b)) continue;
      const char* o = a.Oznaka(*b);
      if (oznaka::Crka(o, 0) == 'G' && oznaka::Crka(o, 1) == 'v') {
        ++besed;
        return true;
      }
    }
    return false;
  });
  return v && besed > 0;
}

// The predicative is the demonstrative alone: the neuter "to", "tisto",
// "ono" in the singular, or "ta" where its gender and number are the
// predicate's.
bool KazalniPovedkovnik(PrAnaliza1& a, std::string_view t, const char* opis) {
  constexpr char kGlava[] = "(-SFR:(-DSF:(-JED:(-SAZk";
  if (!t.starts_with(kGlava)) return false;
  int32_t p = -1, besed = 0;
  if (!ZaBesede(t, [&](int32_t q) { return p = q, ++besed == 1; }) || besed != 1) return false;
  const size_t i = sizeof kGlava - 1;
  if (t.size() < i + 2) return false;
  const char stevilo = t[i], spol = t[i + 1];
  if (stevilo == 'e' && spol == 's') return a.JeBeseda(p, "to") || a.JeBeseda(p, "tisto") || a.JeBeseda(p, "ono");
  return a.JeBeseda(p, "ta") && opis[0] == spol && opis[1] == stevilo;
}

// The word positions of a text, skipping the copies' "[/]".
std::vector<int32_t> VseBesede(std::string_view t) {
  std::vector<int32_t> v;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == '[')
      if (const int32_t q = BesedaNa(t, i); q >= 0) v.push_back(q);
  return v;
}

// Gender, number and case of a tag of class `vrsta` (docs/TAGS.md), or
// nothing when the tag is of another class: S from position 2, P and Z from 3.
bool SpolSteviloSklon(const char* t, char* gss) {
  const char v = oznaka::Crka(t, oznaka::VRSTA);
  const int32_t od = v == 'S' ? 2 : (v == 'P' || v == 'Z') ? 3 : -1;
  if (od < 0) return false;
  for (int32_t i = 0; i < 3; ++i) gss[i] = oznaka::Crka(t, od + i);
  return gss[0] != '-' && gss[1] != '-' && gss[2] != '-';
}

// Word p has a live reading of class `vrsta` ('S', or 'P' for an adjective
// or an adjectival pronoun) with gender, number and case `gss`.
bool UjemaBranje(const PrAnaliza1& a, int32_t p, char vrsta, const char* gss) {
  for (int32_t r = 0, n = a.SteviloBranj(p); r < n; ++r) {
    const TOznakaBesede* b = a.Branje(p, r);
    if (b == nullptr || !PrAnaliza1::Zivo(*b)) continue;
    const char* t = a.Oznaka(*b);
    const char v = oznaka::Crka(t, oznaka::VRSTA);
    const bool pridevnik = v == 'P' || (v == 'Z' && oznaka::Crka(t, 10) == 'p');
    char x[3];
    if ((vrsta == 'S' ? v == 'S' : pridevnik) && SpolSteviloSklon(t, x) && std::memcmp(x, gss, 3) == 0) return true;
  }
  return false;
}

// The words from p on are adjectives ending in a noun that agree with the
// pronoun's reading `gss`: the noun's position, -1 when they are not.
int32_t UjemajocaZveza(const PrAnaliza1& a, int32_t p, const char* gss) {
  for (int32_t q = p; q < p + 6; ++q) {
    if (UjemaBranje(a, q, 'S', gss)) return q;
    if (!UjemaBranje(a, q, 'P', gss)) return -1;
  }
  return -1;
}

// The length of the node at the start of t when it holds at most one word
// of its own ("[p]"), 0 when it holds more or is not closed: most members
// are long, and the walk stops at their second word.
int32_t DolzinaZBesedo(std::string_view t) {
  int32_t globina = 0, besed = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(') {
      ++globina;
    } else if (c == ')') {
      if (--globina == 0) return static_cast<int32_t>(i + 1);
    } else if (c == '[' && i + 1 < t.size() && t[i + 1] >= '0' && t[i + 1] <= '9' && ++besed > 1) {
      return 0;
    }
  }
  return 0;
}

// The members a lone pronoun may stand in: the subject, the objects, and a
// member whose role the frame check gives later.
bool JeImenskaVloga(std::string_view v) {
  return v == "OSB" || v == "PR1" || v == "PR2" || v == "PR3" || v == "PR4" || v == "PDO";
}

// The lone word p is an adjectival pronoun whose reading agrees with the
// noun phrase that follows it: the noun's position, -1 when it is not. The
// dual is left out: its forms are those of other cases far more often
// ("ta septembra": "this one" and "in September").
int32_t DolociloPredZvezo(const PrAnaliza1& a, int32_t p) {
  for (int32_t r = 0, n = a.SteviloBranj(p); r < n; ++r) {
    const TOznakaBesede* b = a.Branje(p, r);
    if (b == nullptr || !PrAnaliza1::Zivo(*b)) continue;
    const char* t = a.Oznaka(*b);
    char gss[3];
    if (oznaka::Crka(t, oznaka::VRSTA) != 'Z' || oznaka::Crka(t, 10) != 'p' || !SpolSteviloSklon(t, gss) ||
        gss[1] == 'd')
      continue;
    const int32_t k = UjemajocaZveza(a, p + 1, gss);
    if (k >= 0) return k;
  }
  return -1;
}

// The words of the clause: the work text's own and those of the stored
// constituents its members refer to; whether every predicate member is a
// form of "biti", and the position of the first predicate word (-1 none).
std::vector<int32_t> BesedeStavka(PrAnaliza1& a, std::string_view w, bool* samoBiti, int32_t* glagol) {
  std::vector<int32_t> besede = VseBesede(w);
  *samoBiti = true;
  *glagol = -1;
  RClani clani(w.data(), static_cast<int32_t>(w.size()));
  for (RClen m; clani.Naslednji(&m);) {
    const std::string_view v = Vsebina(a, m);
    const std::vector<int32_t> b = VseBesede(v);
    besede.insert(besede.end(), b.begin(), b.end());
    if (!m.Kategorija("PVD")) continue;
    if (!SamoBiti(a, v)) *samoBiti = false;
    for (const int32_t q : b)
      if (*glagol < 0 || q < *glagol) *glagol = q;
  }
  return besede;
}

}  // namespace

void KazalniOsebek(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  if (a.kodaJezika != KODA_SL) return;
  RClen osebek, povedkovnik;
  int32_t osebkov = 0, povedkovnikov = 0;
  bool glagol = false;
  RClani clani(o.W, Dolzina(o.W, KAPACITETA_W));
  for (RClen m; clani.Naslednji(&m);) {
    if (m.Kategorija("OSB")) {
      osebek = m;
      ++osebkov;
    } else if (m.Kategorija("PR1")) {
      povedkovnik = m;
      ++povedkovnikov;
    } else if (m.Kategorija("PVD")) {
      if (!SamoBiti(a, Vsebina(a, m))) return;
      glagol = true;
    }
  }
  // The pronoun before the noun ("To je moj brat", "Je to moj brat?", "bi
  // bila to boljša pot"); "Moj brat je to" keeps the noun as its subject.
  if (!glagol || osebkov != 1 || povedkovnikov != 1 || povedkovnik.od > osebek.od) return;
  // The subject a noun phrase of its own: no elided or inserted subject, no
  // pronoun.
  const std::string_view s = Vsebina(a, osebek);
  if (!s.starts_with("(-SFR:(-DSF:") || s.starts_with("(-SFR:(-DSF:(-JED:(-NOZ") ||
      s.starts_with("(-SFR:(-DSF:(-JED:(-SAZ") || s.starts_with("(-SFR:(-DSF:(-JED:(-OSZ"))
    return;
  if (!KazalniPovedkovnik(a, Vsebina(a, povedkovnik), o.kandidat->Opis1)) return;
  // The role letters travel with their marker.
  char zacasno[4];
  char* x = o.W + osebek.od + 1;
  char* y = o.W + povedkovnik.od + 1;
  std::memcpy(zacasno, x, 4);
  std::memcpy(x, y, 4);
  std::memcpy(y, zacasno, 4);
}

void OsamljenaBeseda(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  if (a.kodaJezika != KODA_SL) return;
  constexpr int64_t kKazen = -50000000;
  const int32_t n = Dolzina(o.W, KAPACITETA_W);
  const std::string_view w(o.W, static_cast<size_t>(n));
  // The clause's words, gathered at the first member that needs them.
  std::vector<int32_t> besede;
  bool samoBiti = true, zbrane = false;
  int32_t glagol = -1;
  // Every node "(xOSB:(", "(xPR4:(", ... at any depth: a member.
  size_t i = w.find(":(");
  for (; i != std::string_view::npos; i = w.find(":(", i + 1)) {
    if (i < 5 || w[i - 5] != '(' || !JeImenskaVloga(w.substr(i - 3, 3))) continue;
    RClen m;
    m.t = o.W + i - 5;
    m.od = static_cast<int32_t>(i - 5);
    m.n = DolzinaZBesedo(w.substr(i - 5));
    if (m.n <= 0) continue;
    const std::string_view vsebina = Vsebina(a, m);
    int32_t p = -1, stevilo = 0;
    if (!ZaBesede(vsebina, [&](int32_t q) { return p = q, ++stevilo == 1; }) || stevilo != 1) continue;
    const bool osebek = w.substr(i - 3, 3) == "OSB";
    // A noun that also reads as a conjunction, alone as the subject.
    const bool samostalnik = vsebina.starts_with("(-SFR:(-DSF:(-JED:(-SAM");
    if (samostalnik) {
      if (osebek && a.ImaZivoBranje(p, "V")) break;
      continue;
    }
    const int32_t k = DolociloPredZvezo(a, p);
    if (k < 0) continue;
    if (!zbrane) {
      besede = BesedeStavka(a, w, &samoBiti, &glagol);
      zbrane = true;
    }
    // The phrase's words must be the clause's own.
    bool vse = true;
    for (int32_t q = p + 1; q <= k && vse; ++q) vse = std::find(besede.begin(), besede.end(), q) != besede.end();
    if (!vse) continue;
    // "Je to pravo mesto?": the neuter demonstrative after a copula is a
    // subject of its own ("to je X" above); before it, it is the
    // determiner ("To mesto je lepo").
    if (samoBiti && p > glagol && (a.JeBeseda(p, "to") || a.JeBeseda(p, "tisto") || a.JeBeseda(p, "ono")))
      continue;
    break;
  }
  if (i != std::string_view::npos) o.popravek = SestejOceni(o.popravek, kKazen);
}

}  // namespace ocena_stavka
