// The subject of "to je X": in a clause of "biti" with a demonstrative
// pronoun and a noun phrase in the nominative, the pronoun is the subject and
// the noun the predicative ("To je moj brat", "To so bili časi"). The copula
// agrees with the predicative noun, so the agreement of the search makes the
// noun the subject and the pronoun the predicative; this step swaps the two
// roles back in the work text.
#include <cstring>
#include <string_view>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/parser/oznaka.h"

namespace ocena_stavka {

namespace {

// The word positions "[p]" of a text, in order; false when one is malformed.
template <typename F>
bool ZaBesede(std::string_view t, F&& f) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '[') continue;
    int32_t v = 0;
    size_t j = i + 1;
    for (; j < t.size() && t[j] >= '0' && t[j] <= '9' && v < 100000; ++j) v = v * 10 + (t[j] - '0');
    if (j == i + 1 || j >= t.size() || t[j] != ']') return false;
    if (!f(v)) return false;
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

}  // namespace ocena_stavka
