#include "engine/parser/notacija.h"

#include <cstring>

namespace notacija {

namespace {

// The text's length within the bound: up to its NUL or the bound.
int32_t DolzinaBesedila(const char* t, int32_t dolzina) {
  return t == nullptr || dolzina <= 0 ? 0 : static_cast<int32_t>(strnlen(t, static_cast<size_t>(dolzina)));
}

bool JeVelika(char c) { return c >= 'A' && c <= 'Z'; }
bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// A category is three capitals, or "PR" and a digit.
bool JeKategorijaZnakov(const char* k) {
  return JeVelika(k[0]) && JeVelika(k[1]) && (JeVelika(k[2]) || (k[0] == 'P' && k[1] == 'R' && JeStevka(k[2])));
}

// Characters that give the notation its structure: never an attribute letter
// and never inside a group.
bool JeStrukturni(char c) { return c != 0 && std::strchr("(),{}[]<>#@", c) != nullptr; }
// Brackets of nodes and groups: never inside a group, whose content may
// hold ',' ';' '/' and, in a value group, a word's '#' or '@'.
bool JeOklepaj(char c) { return c != 0 && std::strchr("(){}[]<>", c) != nullptr; }
bool JeIzpisljiv(char c) { return c > ' ' && c <= '~'; }

bool JeLociloGlave(const char* t, int32_t i, int32_t n) {
  const char c = t[i];
  if (c == LOCILO || c == LOCILO_RAZLICICE || c == LOCILO_PIKE || c == LOCILO_PLUS) return true;
  // '!' and '-' end the head only right before a body; before ':' they are
  // attribute letters (the class mark '!' of a predicate-object node).
  return (c == LOCILO_KAZNI || c == LOCILO_MINUS) && i + 1 < n &&
         (t[i + 1] == ODPRI || t[i + 1] == ODPRI_IDJE || t[i + 1] == ODPRI_BESEDE);
}

// A decimal number at t[p] within n: its value (at most 2^31 - 1) and the
// position after its digits; false with no digits or a larger number.
bool PreberiStevilo(const char* t, int32_t n, int32_t* p, int32_t* vrednost) {
  int64_t v = 0;
  const int32_t zacetek = *p;
  for (; *p < n && JeStevka(t[*p]); ++*p) {
    v = v * 10 + (t[*p] - '0');
    if (v > INT32_MAX) return false;
  }
  if (*p == zacetek) return false;
  *vrednost = static_cast<int32_t>(v);
  return true;
}

// The end (one past the ")") of the node at t[p] by bracket depth; -1 when
// it is not closed within n.
int32_t KonecVozlisca(const char* t, int32_t p, int32_t n) {
  int32_t globina = 0;
  for (int32_t q = p; q < n; ++q) {
    if (t[q] == ODPRI) ++globina;
    if (t[q] == ZAPRI && --globina == 0) return q + 1;
  }
  return -1;
}

// The group that opens at t[p] with its closing character: its span, or
// false when it is not closed or holds another bracket.
bool PreberiSkupino(const char* t, int32_t p, int32_t n, char zapri, T_RAZPON* r) {
  for (int32_t q = p + 1; q < n; ++q) {
    if (t[q] == zapri) {
      r->zacetek = p;
      r->dolzina = q - p + 1;
      return true;
    }
    if (JeOklepaj(t[q])) return false;
  }
  return false;
}

// The leaf's groups from t[p]: value or id groups, a word group, a tag
// group, each at most once and in that order. The position after them, or
// -1 for a group that does not close.
int32_t PreberiSkupine(const char* t, int32_t p, int32_t n, T_PREBRANO_VOZLISCE* v) {
  T_RAZPON zavite[2];
  int32_t steviloZavitih = 0;
  while (p < n) {
    T_RAZPON r;
    if (t[p] == ODPRI_IDJE && steviloZavitih < 2 && !v->besede.Je() && !v->oznaka.Je()) {
      if (!PreberiSkupino(t, p, n, ZAPRI_IDJE, &r)) return -1;
      zavite[steviloZavitih++] = r;
    } else if (t[p] == ODPRI_BESEDE && !v->besede.Je() && !v->oznaka.Je()) {
      if (!PreberiSkupino(t, p, n, ZAPRI_BESEDE, &r)) return -1;
      v->besede = r;
    } else if (t[p] == ODPRI_OZNAKO && !v->oznaka.Je()) {
      if (!PreberiSkupino(t, p, n, ZAPRI_OZNAKO, &r)) return -1;
      v->oznaka = r;
    } else {
      break;
    }
    p += r.dolzina;
  }
  // Two brace groups are a value and an id group; a single one is a value
  // only in the categories that carry values.
  if (steviloZavitih == 2) {
    v->vrednost = zavite[0];
    v->idji = zavite[1];
  } else if (steviloZavitih == 1) {
    (ImaVrednost(v->kategorija) ? v->vrednost : v->idji) = zavite[0];
  }
  return p;
}

// Child nodes from t[p] separated by ","; the position after the last, or -1.
int32_t PreberiOtroke(const char* t, int32_t p, int32_t n, T_PREBRANO_VOZLISCE* v) {
  for (;;) {
    if (p >= n || t[p] != ODPRI) return -1;
    const int32_t konec = KonecVozlisca(t, p, n);
    if (konec < 0) return -1;
    if (v->steviloOtrok < T_PREBRANO_VOZLISCE::OTROK) v->otroci[v->steviloOtrok] = p;
    ++v->steviloOtrok;
    p = konec;
    if (p >= n || t[p] != LOCILO_SOROJENCEV) return p;
    ++p;
  }
}

}  // namespace

bool JeOznacevalec(char c) {
  return c == NAVADNO || JeStevkaOznacevalca(c) || JePremaknjenOznacevalec(c) || c == NADALJNJI_DEL ||
         c == RAZLICICA || c == PO_ZASTAVICI || c == KANDIDAT || c == PRZ_VEZNIKA || c == PDO_VEZNIKA ||
         c == VSTAVLJEN;
}

bool JeKategorija(const char* t, const char* kategorija) {
  if (t == nullptr || kategorija == nullptr || t[0] != ODPRI || t[1] == 0) return false;
  // As strncmp over the category's letters, without the library call: the
  // evaluator asks it of every node of every candidate it scores.
  for (int32_t i = 0; i < DOLZINA_KATEGORIJE; ++i) {
    const char c = t[POLOZAJ_KATEGORIJE + i];
    if (c != kategorija[i]) return false;
    if (c == 0) return true;
  }
  return true;
}

bool ImaVrednost(const char* kategorija) {
  static constexpr const char* kZVrednostjo[] = {kat::STS, kat::STV, kat::XLE};
  for (const char* k : kZVrednostjo)
    if (std::strncmp(kategorija, k, DOLZINA_KATEGORIJE) == 0) return true;
  return false;
}

bool JeOznakaStavka(const char* t) {
  if (!JeKategorija(t, kat::STA)) return false;
  for (int32_t i = POLOZAJ_LASTNOSTI; i < POLOZAJ_LOCILA_STAVKA; ++i)
    if (!JeIzpisljiv(t[i]) || JeStrukturni(t[i])) return false;
  return t[POLOZAJ_LOCILA_STAVKA] == LOCILO;
}

char AtributStavka(const char* t, int32_t i) {
  if (t == nullptr || i < 0 || i >= ATRIBUTOV_STAVKA) return 0;
  for (int32_t k = 0; k < PolozajAtributa(i); ++k)
    if (t[k] == 0) return 0;
  return t[PolozajAtributa(i)];
}

bool NastaviAtributStavka(char* t, int32_t i, char c) {
  if (AtributStavka(t, i) == 0) return false;
  t[PolozajAtributa(i)] = c;
  return true;
}

int32_t PreberiGlavo(const char* t, int32_t dolzina, T_PREBRANO_VOZLISCE* v) {
  if (v == nullptr) return -1;
  *v = T_PREBRANO_VOZLISCE{};
  const int32_t n = DolzinaBesedila(t, dolzina);
  if (n <= POLOZAJ_LASTNOSTI || t[0] != ODPRI || !JeOznacevalec(t[POLOZAJ_OZNACEVALCA]) ||
      !JeKategorijaZnakov(t + POLOZAJ_KATEGORIJE))
    return -1;
  int32_t i = POLOZAJ_LASTNOSTI;
  for (; i < n && !JeLociloGlave(t, i, n); ++i)
    if (!JeIzpisljiv(t[i]) || JeStrukturni(t[i])) return -1;
  if (i >= n) return -1;
  v->oznacevalec = t[POLOZAJ_OZNACEVALCA];
  std::memcpy(v->kategorija, t + POLOZAJ_KATEGORIJE, DOLZINA_KATEGORIJE);
  v->steviloLastnosti = i - POLOZAJ_LASTNOSTI;
  v->locilo = t[i];
  v->polozajLocila = i;
  return i + 1;
}

int32_t PreberiVozlisce(const char* t, int32_t dolzina, T_PREBRANO_VOZLISCE* v) {
  if (v == nullptr) return -1;
  *v = T_PREBRANO_VOZLISCE{};
  const int32_t n = DolzinaBesedila(t, dolzina);
  if (n < 2 || t[0] != ODPRI) return -1;
  if (t[1] == ZAPRI) {
    v->vrsta = VOZLISCE_PRAZNO;
    return v->dolzina = 2;
  }
  if (t[1] == SKLIC_DELA) {
    T_SKLIC_DELA s;
    const int32_t d = PreberiSklicDela(t, n, INT32_MAX, &s);
    if (d < 0) return -1;
    v->vrsta = VOZLISCE_SKLIC_DELA;
    return v->dolzina = d;
  }
  if (n > 2 && t[2] == SKLIC_CLENA) {
    T_SKLIC_CLENA s;
    const int32_t d = PreberiSklicClena(t, n, INT32_MAX, &s);
    if (d < 0) return -1;
    v->vrsta = VOZLISCE_SKLIC_CLENA;
    v->oznacevalec = s.oznacevalec;
    return v->dolzina = d;
  }
  int32_t p = PreberiGlavo(t, n, v);
  if (p < 0) return -1;
  const int32_t poSkupinah = PreberiSkupine(t, p, n, v);
  if (poSkupinah < 0) return -1;
  if (poSkupinah == p && p < n && t[p] == ODPRI) {
    p = PreberiOtroke(t, p, n, v);
    if (p < 0) return -1;
  } else {
    p = poSkupinah;
  }
  if (p >= n || t[p] != ZAPRI) return -1;
  return v->dolzina = p + 1;
}

int32_t PreberiSklicClena(const char* t, int32_t dolzina, int32_t steviloClenov, T_SKLIC_CLENA* s) {
  if (s == nullptr) return -1;
  *s = T_SKLIC_CLENA{};
  const int32_t n = DolzinaBesedila(t, dolzina);
  if (n < 4 || t[0] != ODPRI || !JeOznacevalec(t[1]) || t[2] != SKLIC_CLENA) return -1;
  int32_t p = 2;
  while (p < n && t[p] == SKLIC_CLENA) {
    ++p;
    int32_t stevilo = 0;
    if (!PreberiStevilo(t, n, &p, &stevilo)) return -1;
    if (stevilo == 0) continue;  // a placeholder
    if (stevilo >= steviloClenov) return -1;
    if (s->clen == 0) {
      s->clen = stevilo;
    } else {
      if (s->steviloAlternativ < T_SKLIC_CLENA::ALTERNATIV) s->alternative[s->steviloAlternativ] = stevilo;
      ++s->steviloAlternativ;
    }
  }
  if (p >= n || t[p] != ZAPRI || s->clen == 0) return -1;
  s->oznacevalec = t[1];
  return p + 1;
}

int32_t PreberiSklicDela(const char* t, int32_t dolzina, int32_t steviloDelov, T_SKLIC_DELA* s) {
  if (s == nullptr) return -1;
  *s = T_SKLIC_DELA{};
  const int32_t n = DolzinaBesedila(t, dolzina);
  if (n < 4 || t[0] != ODPRI || t[1] != SKLIC_DELA) return -1;
  int32_t p = 2;
  for (;;) {
    int32_t stevilo = 0;
    if (!PreberiStevilo(t, n, &p, &stevilo) || stevilo >= steviloDelov) return -1;
    if (s->stevilo < T_SKLIC_DELA::DELOV) s->deli[s->stevilo] = stevilo;
    ++s->stevilo;
    if (p >= n || t[p] != LOCILO_SOROJENCEV) break;
    ++p;
  }
  if (p >= n || t[p] != ZAPRI) return -1;
  return p + 1;
}

std::string KopijaTujegaVozlisca(const char* t, size_t n) {
  std::string z;
  z.reserve(n);
  for (size_t i = 0; i < n && t[i] != 0;) {
    if (t[i] == '[') {
      size_t j = i + 1;
      while (j < n && t[j] != 0 && t[j] != ']') ++j;
      z += j > i + 1 ? kTujeBesede : kPrazneBesede;
      i = j < n && t[j] == ']' ? j + 1 : j;
      continue;
    }
    z += i == 1 ? NAVADNO : t[i];
    ++i;
  }
  return z;
}

}  // namespace notacija
