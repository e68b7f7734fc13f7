// Word and reading helpers of the analyser: the operations every rule of the
// parser and of the language classes is written in.
#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

// Folds ASCII letters only and ignores the locale; bytes of accented letters pass unchanged, so
// those must match exactly.
char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A feature position counts as unset when it holds either a dash or a zero byte.
bool Nastavljena(char c) { return c != 0 && c != '-'; }

}  // namespace

bool PrAnaliza1::ImaZivoBranje(int32_t p, const char* zacetek) const {
  for (int32_t r = 0, n = SteviloBranj(p); r < n; ++r) {
    const TOznakaBesede& b = *Branje(p, r);
    if (Zivo(b) && oznaka::Zacne(Oznaka(b), zacetek)) return true;
  }
  return false;
}

// The first character of the literal picks the test: '#' asks for a word that starts with a digit,
// '!' asks for the same letter case, and anything else ignores ASCII case. So "!Na" matches "Na"
// but not "na", while "na" matches both.
int32_t PrAnaliza1::JeBeseda(int32_t p, const char* literal) {
  if (literal == nullptr || Beseda(p) < 0) return 0;
  const char* beseda = BesediloBesede(p);
  const int32_t n = DolzinaBesede(p);
  if (literal[0] == '#') return n > 0 && beseda[0] >= '0' && beseda[0] <= '9' ? 1 : 0;
  const bool tocno = literal[0] == '!';
  if (tocno) ++literal;
  // The rules test long lists of literals: most differ in the first letter.
  if (n == 0 || (tocno ? beseda[0] != literal[0] : Mala(beseda[0]) != Mala(literal[0]))) return n == 0 && *literal == 0;
  // Equal lengths keep the loop inside both strings and stop a prefix from matching a longer word.
  if (static_cast<int32_t>(std::strlen(literal)) != n) return 0;
  for (int32_t i = 0; i < n; ++i) {
    if (tocno ? beseda[i] != literal[i] : Mala(beseda[i]) != Mala(literal[i])) return 0;
  }
  return 1;
}

int32_t PrAnaliza1::ImaOznako(int32_t p, int32_t idOznake) {
  for (int32_t r = 0, n = SteviloBranj(p); r < n; ++r) {
    const TOznakaBesede& b = *Branje(p, r);
    if (Zivo(b) && b.idOznake == static_cast<uint32_t>(idOznake)) return 1;
  }
  return 0;
}

// With vse at 0 one living reading with the lemma is enough; otherwise every living reading must
// have it. Living readings with lemmas 7 and 9, asked for 7, give 1 and then 0.
int32_t PrAnaliza1::ImaLemo(int32_t p, int32_t indeksLeme, int32_t vse) {
  const int32_t lema = LemaSL(indeksLeme);
  if (lema == 0) return 0;  // a lemma the lexicon does not know matches nothing
  int32_t zivih = 0;
  for (int32_t r = 0, n = SteviloBranj(p); r < n; ++r) {
    const TOznakaBesede& b = *Branje(p, r);
    if (!Zivo(b)) continue;
    ++zivih;
    const bool ima = b.idGesla == lema;
    if (!vse && ima) return 1;
    if (vse && !ima) return 0;
  }
  // The count makes a word with no living reading fail the "all" form instead of passing it for
  // lack of a counterexample.
  return vse && zivih > 0 ? 1 : 0;
}

// Removal only sets a bit in the tag id, so the reading keeps its index. The result is 0 either
// way; odstranjenaBranja is what shows that something changed.
int32_t PrAnaliza1::OdstraniLemo(int32_t p, int32_t indeksLeme) {
  const int32_t lema = LemaSL(indeksLeme);
  if (lema == 0) return 0;
  for (int32_t r = 0, n = SteviloBranj(p); r < n; ++r) {
    TOznakaBesede& b = *Branje(p, r);
    if (Zivo(b) && b.idGesla == lema) {
      b.idOznake |= BRANJE_ODSTRANJENO;
      ++odstranjenaBranja;
    }
  }
  return 0;
}

int32_t PrAnaliza1::OdstraniOznako(int32_t p, const char* oznaka) {
  if (SteviloBranj(p) == 0 || zbirka == nullptr) return 0;
  // Id 0 answers a full tag table as well as the all-dash tag: it never
  // names a tag a rule removes.
  const int32_t id = zbirka->VrniIdOznake(oznaka);
  if (id <= 0) return 0;
  for (int32_t r = 0, n = SteviloBranj(p); r < n; ++r) {
    TOznakaBesede& b = *Branje(p, r);
    if (b.idOznake == static_cast<uint32_t>(id)) {
      b.idOznake |= BRANJE_ODSTRANJENO;
      ++odstranjenaBranja;
    }
  }
  return 0;
}

int32_t PrAnaliza1::OdstraniOznakoBesede(int32_t p, int32_t branje, int32_t prisilno) {
  TOznakaBesede* b = Branje(p, branje);
  if (b == nullptr) return 0;
  // Unless forced, the last living reading of a word stays.
  if (!prisilno && SteviloZivihBranj(p) < 2) return 0;
  ++odstranjenaBranja;
  b->idOznake |= BRANJE_ODSTRANJENO;
  return 0;
}

// Merges the features of s into t and gives 0 on a conflict. Positions before the conflict may
// already be written, so t is usable only after a 1.
int32_t PrAnaliza1::ZdruziLastnosti(char* t, const char* s, int32_t n) {
  bool preskoci[12] = {};
  if (n >= 8) {
    // A set t[6] is checked against s[1], and t[7] against s[2]. The positions involved are then
    // skipped below, so t keeps its own values there. Shorter strings have no such positions.
    if (Nastavljena(t[6])) {
      if (Nastavljena(s[1]) && s[1] != t[6]) return 0;
      preskoci[1] = preskoci[6] = true;
    }
    if (Nastavljena(t[7])) {
      if (Nastavljena(s[2]) && s[2] != t[7]) return 0;
      preskoci[2] = preskoci[7] = true;
    }
  }
  for (int32_t i = 0; i < n; ++i) {
    if (i < 12 && preskoci[i]) continue;
    const bool tn = Nastavljena(t[i]), sn = Nastavljena(s[i]);
    if (tn && sn && t[i] != s[i]) {
      const bool osebaZdruzljiva = i == 3 && ((t[i] == 'D' && s[i] == 'd') || (t[i] == 'd' && s[i] == 'D') ||
                                              (t[i] == 'P' && s[i] == 'p') || (t[i] == 'p' && s[i] == 'P'));
      if (!osebaZdruzljiva) return 0;
    }
    if (sn && s[i] != 'D' && s[i] != 'P') {
      t[i] = s[i];
    } else if (sn) {
      // An unset position takes the capital, and a second capital lowers it: unset with D gives D,
      // D with D gives d, and d with D at position 3 stays d.
      if (!tn) t[i] = s[i];
      else if (t[i] == 'D') t[i] = 'd';
      else if (t[i] == 'P') t[i] = 'p';
    }
  }
  return 1;
}

// Searches a sorted list of indices, leaving idLeme in its order. The list is rebuilt only when
// the count changes.
int32_t T_UTEZENE_LEME::Najdi(int32_t id) {
  const int32_t n = std::clamp<int32_t>(stevilo, 0, meje::UTEZENIH_LEM);
  if (urejenih_ != n) {
    for (int32_t i = 0; i < n; ++i) urejeno_[i] = i;
    // Stability puts equal ids in index order, so the search finds the lowest index. Ids 9, 5, 9
    // sort to indices 1, 0, 2, and 9 answers 0.
    std::stable_sort(urejeno_, urejeno_ + n, [&](int32_t a, int32_t b) { return idLeme[a] < idLeme[b]; });
    urejenih_ = n;
  }
  const int32_t* k = std::lower_bound(urejeno_, urejeno_ + n, id, [&](int32_t i, int32_t v) { return idLeme[i] < v; });
  return k != urejeno_ + n && idLeme[*k] == id ? *k : -1;
}

int32_t PrAnaliza1::VrniUtezLeme(int32_t id) {
  if (id == 0) return 0;
  const int32_t n = utezeneLeme.stevilo;
  const int32_t i = utezeneLeme.Najdi(id);
  if (i < 0) return 0;
  const int32_t w = utezeneLeme.utez[i];
  // Repeats must stand side by side after the first hit. Weight 2 gives 80 once, 8000 twice and
  // 800000 three times; three is tested first because it also satisfies the test for two.
  if (i + 2 < n && utezeneLeme.idLeme[i + 1] == id && utezeneLeme.idLeme[i + 2] == id) return w * 400000;
  if (i + 1 < n && utezeneLeme.idLeme[i + 1] == id) return w * 4000;
  // A single -1 is returned as a small fixed value, not scaled to -40.
  if (w == -1) return kodaJezika == KODA_EN ? -1 : -2;
  return w * 40;
}
