// Lexical matches of PDO members: a predicative group whose head (or whose
// preposition) is a slot's lexicon id belongs to the frame as a fixed
// expression. Also the joins and rewrites those matches make: the particle
// moved in front of a matched member, two coordinated prepositional
// complements joined under one preposition, and the predicate-complement
// form of a kind-1000 member.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/okvir_stavka.h"

using namespace okvir;

namespace {

// Whether the node at t + i is a node of category `kat` (any marker).
bool JeVozlisce(const char* t, int32_t n, int32_t i, const char* kat) { return Znak(t, n, i) == '(' && JeNa(t, n, i + 2, kat); }

// The start of the next sibling after the node at i (i + its length + ','),
// -1 when none follows.
int32_t Naslednje(const char* t, int32_t n, int32_t i) {
  const int32_t k = i + DolzinaVozlisca(t + i, n - i);
  return Znak(t, n, k) == ',' && Znak(t, n, k + 1) == '(' ? k + 1 : -1;
}

// One edit of a rewrite: replace n characters at `od` by `s`.
struct T_POPRAVEK {
  int32_t od, n;
  std::string s;
};

// Applies edits to the text of member length d at m (positions relative to
// it); the new member text.
std::string Uredi(const char* m, int32_t d, std::vector<T_POPRAVEK> popravki) {
  std::sort(popravki.begin(), popravki.end(), [](const T_POPRAVEK& a, const T_POPRAVEK& b) { return a.od > b.od; });
  std::string t(m, static_cast<size_t>(d));
  for (const auto& p : popravki)
    if (p.od >= 0 && p.n >= 0 && static_cast<size_t>(p.od) + static_cast<size_t>(p.n) <= t.size())
      t.replace(static_cast<size_t>(p.od), static_cast<size_t>(p.n), p.s);
  return t;
}

}  // namespace

// Match A: the PRS head at `prs` names a slot's lexicon id (and tag id).
ROkvirStavka::Izid ROkvirStavka::LeksikalnoA(int32_t z, int32_t prs, bool* ujemanje) {
  const char* w = o_->W;
  const int32_t konec = z + DolzinaClana(z);
  const uint32_t id = SestnajstiskoNa(w, konec, prs + 8);
  uint32_t oznaka = 0;
  for (int32_t i = prs + 8; i < konec && w[i] != ')'; ++i)
    if (w[i] == '<') {
      oznaka = SestnajstiskoNa(w, konec, i + 1);
      break;
    }
  for (int32_t i = 0; id != 0 && i < StMest(); ++i) {
    const T_MESTO s = Mesto(Okvir(), i);
    const bool vrsta = Med<int32_t>(s.vrsta, LEKS, LEKS_A, LEKS_J, LEKS_C, LEKS_N, LEKS_K) ||
                       (s.vrsta == CLENEK_SL && a_->kodaJezika == 0);
    if (!vrsta || s.id != id || (s.idOznake != 0 && s.idOznake != oznaka)) continue;
    Oznaci(z, '*');
    a_->OznaciPokriteBesede(o_->W + z, 0);
    ++prehod.uporabe[i];
    *ujemanje = true;
    break;
  }
  return Izid::NAPREJ;
}

// Match B: a particle first and a PRS head after it is match A with the
// particle moved out in front of the member; otherwise the preposition of a
// PZV group names a slot of kind 13.
ROkvirStavka::Izid ROkvirStavka::LeksikalnoB(int32_t* p, bool* ujemanje) {
  const int32_t z = *p;
  char* m = o_->W + z;
  int32_t d = DolzinaClana(z);
  int32_t k = 0;
  if (JeNa(m, d, 13, "(-CLE:")) {
    const int32_t clenek = DolzinaVozlisca(m + 13, d - 13);
    k = clenek + 1;
    const int32_t prs = Naslednje(m, d, 13);
    if (prs > 0 && JeVozlisce(m, d, prs, "PRS")) {
      const Izid r = LeksikalnoA(z, z + prs, ujemanje);
      if (r != Izid::NAPREJ || !*ujemanje) return r;
      // The text becomes: the particle, ",", the member's and its group's
      // heads, the rest of the group.
      std::string t(m + 13, static_cast<size_t>(clenek));
      t += ',';
      t.append(m, 13);
      t.append(m + prs, static_cast<size_t>(d - prs));
      std::memcpy(m, t.data(), t.size());
      *p = z + clenek + 1;
      return Izid::NAPREJ;
    }
  }
  if (JeNa(m, d, 9, "ODV")) return Izid::NAPREJ;
  const uint32_t id = SestnajstiskoNa(m, d, 20 + k);
  for (int32_t i = 0; id != 0 && i < StMest(); ++i) {
    const T_MESTO s = Mesto(Okvir(), i);
    if (s.vrsta != PREDLOZNA || s.id != id) continue;
    const int32_t skupina = 7;
    const int32_t vez = Naslednje(m, d, skupina);
    if (vez < 0) {
      if (skupina + DolzinaVozlisca(m + skupina, d - skupina) != d - 1) continue;
    } else {
      const int32_t drugi = Naslednje(m, d, vez);
      if (!JeVozlisce(m, d, vez, "VEZ") || drugi < 0 || !JeNa(m, d, drugi, "(-PZV:(-PRE:{") ||
          SestnajstiskoNa(m, d, drugi + 13) != id || drugi + DolzinaVozlisca(m + drugi, d - drugi) != d - 1)
        continue;
      if (!ZdruziPredlozni(z, skupina, vez, drugi)) continue;
      m = o_->W + z;
      d = DolzinaClana(z);
    }
    const int32_t predlog = 13 + k;
    const int32_t dopolnilo = Naslednje(m, d, predlog);
    m[1] = '+';
    m[8] = '+';
    m[predlog + 1] = '*';
    a_->OznaciPokriteBesede(m + predlog, 0);
    if (dopolnilo < 0 || m[dopolnilo + 1] != '-') return Izid::ZAVRNI;
    Vloga(z + dopolnilo, i);
    ++prehod.uporabe[i];
    *ujemanje = true;
    return Izid::NAPREJ;
  }
  return Izid::NAPREJ;
}

// Two coordinated PZV groups with one preposition become one: the first PZV
// keeps its preposition and holds one SFR group of the first complement, the
// conjunction and the second complement. Both complements must be
// constituent references; false (nothing changed) otherwise or when the
// text would not fit.
bool ROkvirStavka::ZdruziPredlozni(int32_t z, int32_t skupina, int32_t vez, int32_t drugi) {
  const char* m = o_->W + z;
  const int32_t d = DolzinaClana(z);
  int32_t predlog1 = skupina + 6;
  if (JeNa(m, d, predlog1, "(-CLE:")) predlog1 = Naslednje(m, d, predlog1);
  const int32_t c1 = predlog1 < 0 ? -1 : Naslednje(m, d, predlog1);
  const int32_t c2 = Naslednje(m, d, drugi + 6);
  if (c1 < 0 || c2 < 0 || Znak(m, d, c1 + 2) != '#' || Znak(m, d, c2 + 2) != '#') return false;
  const int32_t d1 = DolzinaVozlisca(m + c1, d - c1), d2 = DolzinaVozlisca(m + c2, d - c2);
  const int32_t dv = DolzinaVozlisca(m + vez, d - vez);
  std::string t(m, static_cast<size_t>(c1));
  t += "(-SFR:(-DSF:";
  t += '(';
  t += notacija::VSTAVLJEN;
  t.append(m + c1 + 2, static_cast<size_t>(d1 - 2));
  t += "),";
  t.append(m + vez, static_cast<size_t>(dv));
  t += ",(-DSF:(";
  t += notacija::VSTAVLJEN;
  t.append(m + c2 + 2, static_cast<size_t>(d2 - 2));
  t += "))))";  // the DSF, the SFR, the PZV, the member
  PrepisanW();
  return Zamenjaj(o_->W, ocena_stavka::KAPACITETA_W, z, d, t.data(), static_cast<int32_t>(t.size()));
}

// The predicate-complement form of a kind-1000 member: the head becomes a
// POD with a prepositional phrase, the last PRS, VPR or CLE node read its
// PRV head and the ones before it a PRF group; coordinated conjuncts after a
// conjunction or punctuation follow by the same rules. False when the text
// would not fit.
bool ROkvirStavka::PrepisiY(int32_t z) {
  const char* m = o_->W + z;
  const int32_t d = DolzinaClana(z);
  auto jedro = [&](int32_t i) {
    return Znak(m, d, i) == '(' && (JeNa(m, d, i + 2, "PRS") || JeNa(m, d, i + 2, "VPR") || JeNa(m, d, i + 2, "CLE"));
  };
  auto locilo = [&](int32_t i) {
    return Znak(m, d, i) == ',' && Znak(m, d, i + 1) == '(' && (JeNa(m, d, i + 3, "VEZ") || JeNa(m, d, i + 3, "LOC"));
  };
  std::vector<int32_t> zabelezeni;
  int32_t i = 13;  // past the member's and its group's heads
  for (; i < d && !JeNa(m, d, i, ")))") && !locilo(i); ++i)
    if (jedro(i)) zabelezeni.push_back(i);
  if (zabelezeni.empty()) return true;
  // The member's head is "(-PDOy:" (seven characters); its group follows.
  constexpr int32_t SKUPINA = 7;
  const int32_t konecSkupine = SKUPINA + DolzinaVozlisca(m + SKUPINA, d - SKUPINA);
  std::vector<T_POPRAVEK> e;
  e.push_back({2, 11, "POD:(-PFR:(-DPF:"});
  const int32_t zadnji = zabelezeni.back();
  if (zabelezeni.size() > 1) {
    const int32_t predzadnji = zabelezeni[zabelezeni.size() - 2];
    e.push_back({zabelezeni.front(), 0, "(-PRF:"});
    e.push_back({predzadnji + DolzinaVozlisca(m + predzadnji, d - predzadnji), 0, ")"});
  }
  e.push_back({zadnji, 5, "(-PRV"});
  e.push_back({konecSkupine, 0, ")"});
  // Conjuncts after the first, while they hold exactly one head.
  bool naprej = zabelezeni.size() == 1;
  const int32_t zaprtje = konecSkupine - 1;  // the group's ")"
  while (naprej && locilo(i)) {
    const int32_t sep = i + 1;
    if ((JeNa(m, d, sep + 2, "VEZ") && (Znak(m, d, sep + 5) == 'u' || Znak(m, d, sep + 6) == 'u')) ||
        (JeNa(m, d, sep + 2, "LOC") && Znak(m, d, sep + 6) == 't'))
      break;
    const int32_t zacetek = Naslednje(m, d, sep);
    if (zacetek < 0) break;
    int32_t konec = zacetek;
    while (konec < zaprtje && !locilo(konec)) ++konec;
    std::vector<int32_t> glave, prf;
    for (int32_t j = zacetek; j < konec; ++j) {
      if (jedro(j)) glave.push_back(j);
      if (Znak(m, d, j) == '(' && JeNa(m, d, j + 2, "PRF")) prf.push_back(j);
    }
    if (!prf.empty()) {
      for (int32_t j : prf) e.push_back({j + 2, 3, "DPF"});
      if (!glave.empty() && JeNa(m, d, glave.back() + 2, "PRS")) e.push_back({glave.back() + 2, 3, "PRV"});
      break;
    }
    if (glave.size() != 1) break;
    e.push_back({glave[0] + 2, 3, "DPF:(-PRV"});
    e.push_back({konec, 0, ")"});
    i = konec;
  }
  const std::string t = Uredi(m, d, std::move(e));
  PrepisanW();
  return Zamenjaj(o_->W, ocena_stavka::KAPACITETA_W, z, d, t.data(), static_cast<int32_t>(t.size()));
}
