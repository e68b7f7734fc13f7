// Analysis strings in the parser's bracket notation: a sentence's analysis
// assembled from its clauses, and the normal form of an analysis.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/lastna_imena.h"

namespace {

// Null covers a missing table, an entry of zero or less, and a missing or empty string. The caller
// must keep stavek within the table.
const char* Analiza(const PrPodatkiBesedila* p, int32_t stavek) {
  if (p->analizaStavka == nullptr || p->analizaStavka[stavek] <= 0) return nullptr;
  const char* a = p->VrniNiz(p->analizaStavka[stavek]);
  return a != nullptr && a[0] != 0 ? a : nullptr;
}

// Expands the references of one clause's appended text; false on a bad
// reference.
bool Razsiri(const PrPodatkiBesedila* p, int32_t prvi, int32_t stavkov, std::string& t, size_t najvec) {
  // Every clause is expanded at most once, so that references in a circle
  // end (no limit of 1,000 clauses is needed for that).
  std::vector<bool> uporabljen(size_t(stavkov), false);
  // Each pass replaces the first reference left, inserted text included, so nested references are
  // resolved too. With clause 2 holding (A)&(B), the text (X,(@2.1)) becomes (X,(B)): 2 is the
  // clause, counted from the paragraph's first, and 1 the alternative, counted from 0.
  for (size_t at = t.find('@'); at != std::string::npos; at = t.find('@')) {
    size_t i = at + 1;
    int64_t n = 0, m = 0;
    bool stevke = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && n < 1000000) n = n * 10 + (t[i++] - '0'), stevke = true;
    if (i < t.size() && t[i] == '.') {
      ++i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9' && m < 1000000) m = m * 10 + (t[i++] - '0');
    }
    // The digit loops stop once a number reaches 1000000, which keeps it from overflowing; a digit
    // left over then fails the test for ')' or ','.
    if (!stevke || i >= t.size() || (t[i] != ')' && t[i] != ',') || n >= stavkov) return false;
    if (uporabljen[size_t(n)]) return false;
    uporabljen[size_t(n)] = true;
    const char* a = Analiza(p, prvi + int32_t(n));
    if (a == nullptr) return false;
    // The m-th alternative, without a leading '*' and the 6 characters after it.
    for (int64_t k = 0; k < m; ++k) {
      a = std::strchr(a, '&');
      if (a == nullptr) return false;
      ++a;
    }
    if (a[0] == '*') {
      size_t preskok = 1;
      while (preskok < 7 && a[preskok] != 0) ++preskok;
      a += preskok;
    }
    std::string vstavek(a, std::strcspn(a, "&"));
    // A digit right after '(' becomes a letter, 0 to A and 3 to D, so (3X turns into (DX.
    for (size_t k = 1; k < vstavek.size(); ++k) {
      if (vstavek[k - 1] == '(' && vstavek[k] >= '0' && vstavek[k] <= '9') vstavek[k] = char('A' + (vstavek[k] - '0'));
    }
    // The bracket before '@' goes because the inserted text brings its own. Its closing one comes
    // from the rest of the text, so nodes listed after the reference end up inside: (@2,(Y)) with
    // (B) gives (B,(Y)).
    std::string nov = at > 0 ? t.substr(0, at - 1) : std::string();
    nov += vstavek;
    if (!nov.empty() && nov.back() == ')') nov.pop_back();
    nov += t.substr(i);
    if (nov.size() > najvec) return false;
    t.swap(nov);
  }
  // ",(-LOCk" nodes go, from the comma to the node's first ')'.
  for (size_t z = t.find(",(-LOCk"); z != std::string::npos; z = t.find(",(-LOCk", z)) {
    const size_t k = t.find(')', z);
    // z stays in place after the erase, so an adjacent node of the same kind is found next; with
    // no ')' the rest of the text goes.
    t.erase(z, k == std::string::npos ? std::string::npos : k - z + 1);
  }
  return true;
}

}  // namespace

namespace {

// Joins the expanded analyses with '&' and copies them out only at the end, so izhod stays empty
// on an error return. Clauses without an analysis are skipped, as are marked ones when zOznacenimi
// is 0; if none remains, the result is 0 with an empty string.
int32_t Sestavi(const PrPodatkiBesedila* p, int32_t poved, char* izhod, int32_t dolzina, int32_t zOznacenimi,
                int32_t zAlternativami) {
  izhod[0] = 0;
  if (p == nullptr || poved < 0 || poved >= p->steviloOdstavkov) return -1;
  const int32_t prvi = p->prviStavekOdstavka[poved], stavkov = p->steviloStavkovOdstavka[poved];
  // The last test subtracts because prvi + stavkov could overflow int32_t.
  if (prvi < 0 || stavkov < 0 || prvi > p->steviloStavkov || stavkov > p->steviloStavkov - prvi) return -1;
  std::string vse;
  for (int32_t c = 0; c < stavkov; ++c) {
    const char* a = Analiza(p, prvi + c);
    if (a == nullptr || (p->oznakaStavka[prvi + c] != 0 && zOznacenimi == 0)) continue;
    std::string del = zAlternativami != 0 ? std::string(a) : std::string(a, std::strcspn(a, "&"));
    // Counts the separator and the terminating zero: with dolzina 10 and 4 characters joined so
    // far, del may have 4. This also keeps the unsigned subtraction for najvec from wrapping.
    if (vse.size() + (vse.empty() ? 0 : 1) + del.size() >= size_t(dolzina)) return -2;
    // References expand within the room the output has.
    const size_t najvec = size_t(dolzina) - 1 - vse.size() - (vse.empty() ? 0 : 1);
    if (!Razsiri(p, prvi, stavkov, del, najvec)) {
      const bool predolgo = del.size() > najvec;
      return predolgo ? -2 : -1;
    }
    if (!vse.empty()) vse += '&';
    vse += del;
  }
  std::memcpy(izhod, vse.c_str(), vse.size() + 1);
  return 0;
}

}  // namespace

int32_t SestaviAnalizoPovedi(const PrPodatkiBesedila* p, int32_t poved, char* izhod, int32_t dolzina,
                             int32_t zOznacenimi, int32_t zAlternativami) {
  if (izhod == nullptr || dolzina <= 0) return -2;
  izhod[0] = 0;
  try {
    return Sestavi(p, poved, izhod, dolzina, zOznacenimi, zAlternativami);
  } catch (const std::bad_alloc&) {
    izhod[0] = 0;  // out of memory: no room for the output
    return -2;
  }
}

namespace {

// Matches '(', one character of any kind, then the three letters of k, as in (1CLN. The length
// test comes first and keeps the reads inside s.
bool Kategorija(const std::string& s, size_t i, const char* k) {
  return s.size() >= i + 5 && s[i] == '(' && s.compare(i + 2, 3, k) == 0;
}

// The end of a node that starts at i (its first ')'), or npos.
size_t KonecVozlisca(const std::string& s, size_t i) { return s.find(')', i); }

}  // namespace

namespace {

// Works in three passes: the first copies s to t while dropping and reordering nodes, the second
// rewrites codes in place, the third resets the character after certain names.
int32_t Normaliziraj(const char* analiza, char* izhod, size_t dolzina) {
  const std::string s = analiza;
  std::string t;
  for (size_t i = 0; i < s.size();) {
    if (Kategorija(s, i, "CLN") || Kategorija(s, i, "DOL") || (Kategorija(s, i, "LOC") && s.size() > i + 5 &&
                                                              s[i + 5] == 'z')) {
      const size_t k = KonecVozlisca(s, i);
      i = k == std::string::npos ? s.size() : k + 1;
      continue;
    }
    if (Kategorija(s, i, "JED")) {
      const size_t k = KonecVozlisca(s, i);
      if (k != std::string::npos) {
        // PFR nodes right behind move before the JED node.
        size_t j = k + 1;
        std::string pfr;
        // Collects the run of PFR nodes, so (1JED),(2PFR),(3PFR) comes out as
        // (2PFR),(3PFR),(1JED). With none collected, the JED node is copied unchanged, character
        // by character.
        while (j + 1 < s.size() && s[j] == ',' && Kategorija(s, j + 1, "PFR")) {
          const size_t e = KonecVozlisca(s, j + 1);
          if (e == std::string::npos) break;
          if (!pfr.empty()) pfr += ',';
          pfr += s.substr(j + 1, e - j);
          j = e + 1;
        }
        if (!pfr.empty()) {
          t += pfr;
          t += ',';
          t += s.substr(i, k - i + 1);
          i = j;
          continue;
        }
      }
    }
    t += s[i++];
  }
  for (size_t i = t.find('('); i != std::string::npos; i = t.find('(', i + 1)) {
    const size_t k = KonecVozlisca(t, i);
    const size_t konec = k == std::string::npos ? t.size() : k;
    if (Kategorija(t, i, "XLE") && t.size() > i + 5 && t[i + 5] == 'a') {
      const size_t z = t.find("{a", i);
      if (z != std::string::npos && z < konec) {
        // Offsets count from the node's '(' and must lie before its ')'; a '-' found there is
        // kept.
        if (i + 10 < konec && t[i + 10] != '-') t[i + 10] = 'a';
        if (i + 14 < konec && t[i + 14] != '-') t[i + 14] = 'b';
        if (i + 17 < konec && t[i + 17] != '-' && t[i + 17] != 'a') t[i + 17] = 'a';
      }
    }
    // Three letters replace three, so positions in t stay valid.
    if (Kategorija(t, i, "NOZ")) t.replace(i + 2, 3, "OSZ");
  }
  static const char* const kImena[] = {"osebno ime (m)){0:", "osebno ime (&zcaron;)){0:", "priimek){0:"};
  int globina = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '{') ++globina;
    if (t[i] == '}') --globina;
    // Names are matched only at brace depth 1: there (priimek){0:7 turns into (priimek){0:0.
    if (globina != 1 || t[i] != '(') continue;
    for (const char* ime : kImena) {
      const size_t n = std::strlen(ime);
      if (t.compare(i + 1, n, ime) == 0 && i + 1 + n < t.size()) t[i + 1 + n] = '0';
    }
  }
  if (t.size() + 1 > dolzina) return -1;
  std::memcpy(izhod, t.c_str(), t.size() + 1);
  return 0;
}

}  // namespace

// A null analysis succeeds with an empty string; a result that does not fit gives -1 and leaves
// izhod empty.
int32_t NormalizirajAnalizo(const char* analiza, char* izhod, size_t dolzina) {
  if (izhod == nullptr || dolzina == 0) return -1;
  izhod[0] = 0;
  if (analiza == nullptr) return 0;
  try {
    return Normaliziraj(analiza, izhod, dolzina);
  } catch (const std::bad_alloc&) {
    izhod[0] = 0;
    return -1;
  }
}
