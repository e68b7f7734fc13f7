// Punctuation and spacing over the raw chunk text around the sentence's
// tokens: spaces around punctuation, abbreviations run into the next word,
// units of measure, double spaces, "koli" written together with a pronoun,
// the order of clitics and the comma in "in sicer tako da". These run after
// the marks and word findings have been reported.
#include <cstring>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

namespace {

bool JeCrkaAliStevka(const char* t) { return t && VrniVrstoZnakaN(t, 16) == ZNAK_CRKA; }

bool JeAsciiCrka(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A letter right before offset z of the text: an ASCII letter, or one of the
// caron and acute entities of c, s and z.
bool CrkaPred(const char* besedilo, int32_t z) {
  if (z <= 0) return false;
  if (JeAsciiCrka(besedilo[z - 1])) return true;
  if (z < 8) return false;
  static const char* const kEntitete[] = {"&ccaron;", "&Ccaron;", "&scaron;", "&Scaron;",
                                          "&zcaron;", "&Zcaron;", "&cacute;", "&Cacute;"};
  for (const char* e : kEntitete)
    if (std::memcmp(besedilo + z - 8, e, 8) == 0) return true;
  return false;
}

bool Je(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t) {
  return besede::Je(besedilo, p, i, t);
}

bool ZacneSStevko(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  const char c = besede::Besedilo(besedilo, p, i)[0];
  return besede::Dolzina(p, i) > 0 && c >= '0' && c <= '9';
}

// Word i has a capital after its first letter and a small letter: a code
// name written in parts ("ScriptForge", "SFDatabases").
bool ZVelikoZnotraj(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  const char* t = besede::Besedilo(besedilo, p, i);
  const int32_t d = besede::Dolzina(p, i);
  bool velika = false, mala = false;
  for (int32_t k = 0; k < d; ++k) {
    velika = velika || (k > 0 && t[k] >= 'A' && t[k] <= 'Z');
    mala = mala || (t[k] >= 'a' && t[k] <= 'z');
  }
  return velika && mala;
}

// Token i is the character c, in contact with the tokens on both sides.
bool StikZnaka(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, char c) {
  return i > 0 && besede::Obstaja(p, i) && besede::Obstaja(p, i + 1) && besede::Dolzina(p, i) == 1 &&
         besede::Besedilo(besedilo, p, i)[0] == c && besede::Sosednji(p, i - 1, i) && besede::Sosednji(p, i, i + 1);
}

// A ':', '.' or ';' inside a reference or a code name written without
// blanks: a digit on either side ("A1:E10", "Nap:504", "7;9;11",
// "Lista2.A1"), capitals only on both sides ("HH:MM", "CEILING.MATH"), a
// code name in parts before a point ("ScriptForge.Dictionary"), a colon
// doubled or in a chain ("com::sun::star", "uu:mm:ss"), and a ';' or ':'
// right before a digit after a mark ("RIGHTB("中国";1)"). No space is
// missing there.
bool ZnotrajOznake(const char* besedilo, const PrPodatkiBesedila* p, int32_t b) {
  const char c = besede::Besedilo(besedilo, p, b)[0];
  if ((c != ':' && c != '.' && c != ';') || b == 0 || !besede::Obstaja(p, b + 1) || besede::JeLocilo(p, b + 1) ||
      !besede::Sosednji(p, b - 1, b) || !besede::Sosednji(p, b, b + 1))
    return false;
  const char prva = besede::Besedilo(besedilo, p, b + 1)[0];
  if (c == ':' && (StikZnaka(besedilo, p, b - 1, ':') || StikZnaka(besedilo, p, b + 2, ':') ||
                   (b >= 2 && StikZnaka(besedilo, p, b - 2, ':'))))
    return true;
  if (besede::JeLocilo(p, b - 1)) return c != '.' && prva >= '0' && prva <= '9';
  const char* pred = besede::Besedilo(besedilo, p, b - 1);
  const char zadnja = pred[besede::Dolzina(p, b - 1) - 1];
  if ((zadnja >= '0' && zadnja <= '9') || (prva >= '0' && prva <= '9')) return true;
  if (c == '.' && ZVelikoZnotraj(besedilo, p, b - 1)) return true;
  return besede::SameVelike(besedilo, p, b - 1) && besede::SameVelike(besedilo, p, b + 1);
}

// The bracket at token b opens the arguments of a function or a part of a
// word written without blanks, closed in contact: a digit, a quotation
// mark or a ';' inside ("LENB("中")", "CHAR(10)", "COLOR(0;0;400;0)"), or
// a '-' first ("predmeta(-ov)"). No space is missing before it.
bool OklepajBrezPresledkov(const char* besedilo, const PrPodatkiBesedila* p, int32_t b) {
  bool koda = false;
  for (int32_t k = b + 1; besede::Obstaja(p, k) && besede::Sosednji(p, k - 1, k); ++k) {
    const char* t = besede::Besedilo(besedilo, p, k);
    if (besede::JeTocno(besedilo, p, k, ")")) return koda;
    koda = koda || (t[0] >= '0' && t[0] <= '9') || besede::JeTocno(besedilo, p, k, ";") ||
           besede::JeTocno(besedilo, p, k, "&quot;") || besede::JeTocno(besedilo, p, k, "\"") ||
           (k == b + 1 && besede::JeTocno(besedilo, p, k, "-"));
  }
  return false;
}

}  // namespace

int32_t PrPravopisnik1::PreveriLocila(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                      int32_t stavek, PrPodatkiBesedila* zetoni) {
  if (besedilo == nullptr || analiza == nullptr) return 0;
  besediloPreverjanja = besedilo;
  analizaPreverjanja = analiza;
  if (SporociOznake(besedilo, analiza, napake, stavek, zetoni) < 0) return 0;
  PreveriSurovoBesedilo(besedilo, analiza, napake, stavek);
  return 0;
}

void PrPravopisnik1::PreveriSurovoBesedilo(const char* besedilo, PrPodatkiBesedila* analiza,
                                           PrNapakeBesedila* napake, int32_t) {
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t n = steviloBesedStavka;
  const int32_t vseh = p->steviloBesed;
  if (prva < 0 || n <= 0 || prva >= vseh) return;
  const int32_t zadnja = prva + n - 1 < vseh ? prva + n - 1 : vseh - 1;

  // A word with a point run into a word of two letters or more that the
  // lexicon does not know, or knows only as an acronym, small letter first:
  // the name of a file or an address ("settings.xml", "MyFile.odt",
  // "sl.wikipedia.org"), in which no space is missing.
  auto ImeBrezPresledkov = [&](int32_t b) {
    if (b + 1 >= vseh || besede::JeLocilo(p, b + 1) || !besede::Sosednji(p, b, b + 1) ||
        besede::Dolzina(p, b + 1) < 2)
      return false;
    const char* naslednja = besede::Besedilo(besedilo, p, b + 1);
    if (!(naslednja[0] >= 'a' && naslednja[0] <= 'z') || !(JeAsciiCrka(naslednja[1]) || naslednja[1] == '&'))
      return false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, b + 1); ++r) {
      if (zbirka == nullptr) return false;
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, b + 1, r));
      if (!besede::JePodobnica(t) && !(t[0] == 'S' && t[1] == 'd')) return false;
    }
    return true;
  };

  // A bracketed part of a word written without blanks ("(pod)polji",
  // "(po)nastavitvi"): the word may be read with or without it, and no
  // space is missing after the closing bracket.
  auto DelBesede = [&](int32_t b) {
    return besede::Besedilo(besedilo, p, b)[0] == ')' && b >= 2 && !besede::JeLocilo(p, b - 1) &&
           besede::JeTocno(besedilo, p, b - 2, "(") && besede::Sosednji(p, b - 2, b - 1) &&
           besede::Sosednji(p, b - 1, b);
  };

  // Punctuation and spacing, token by token.
  for (int32_t b = prva; b <= zadnja; ++b) {
    const int32_t z = p->zacetekBesede[b], d = p->dolzinaBesede[b];
    const char* w = besedilo + z;
    const char* za = besedilo + z + d;
    if (besede::JeLocilo(p, b)) {
      if (d == 1 && std::strchr("!),.:;?", w[0]) && w[0] != 0) {
        if (JeCrkaAliStevka(za) && !ZnotrajOznake(besedilo, p, b) && !DelBesede(b))
          Dodaj(napake, 7, 6, b, 1, 11, nullptr);
        if (z > 0 && besedilo[z - 1] == ' ') {
          const bool rezultat = w[0] == ':' && b > 0 && b + 1 < vseh && !besede::JeLocilo(p, b - 1) &&
                                !besede::JeLocilo(p, b + 1) && ZacneSStevko(besedilo, p, b - 1) &&
                                ZacneSStevko(besedilo, p, b + 1);
          if (!rezultat) Dodaj(napake, 8, 6, b, 1, 10, nullptr);
        }
      } else if (d == 1 && w[0] == '(') {
        if (za[0] == ' ') Dodaj(napake, 33, 6, b, 1, 12, nullptr);
        if (CrkaPred(besedilo, z) && !OklepajBrezPresledkov(besedilo, p, b)) Dodaj(napake, 34, 6, b, 1, 9, nullptr);
      } else if ((d == 3 && std::memcmp(w, "...", 3) == 0) || (d == 8 && std::memcmp(w, "&hellip;", 8) == 0)) {
        // Dots joining two capitalised words without blanks name a
        // construct of a language ("Do...Loop", "If...Then").
        auto velika = [&](int32_t i) {
          const char c = besede::Besedilo(besedilo, p, i)[0];
          return c >= 'A' && c <= 'Z';
        };
        if (b > 0 && besede::Sosednji(p, b - 1, b) && besede::Sosednji(p, b, b + 1) && !besede::JeLocilo(p, b - 1) &&
            !besede::JeLocilo(p, b + 1) && velika(b - 1) && velika(b + 1))
          continue;
        if (JeCrkaAliStevka(za)) Dodaj(napake, 7, 6, b, 1, 11, nullptr);
        if (CrkaPred(besedilo, z)) Dodaj(napake, 34, 6, b, 1, 9, nullptr);
      } else if (d == 1 && w[0] == '%') {
        const char c = z > 0 ? besedilo[z - 1] : 0;
        if (JeAsciiCrka(c) || (c >= '0' && c <= '9')) Dodaj(napake, 34, 6, b, 1, 9, nullptr);
      } else if (d == 2 && std::memcmp(w, "..", 2) == 0) {
        Dodaj(napake, 88, 6, b, 1, 1, ".");
      } else if (d == 4 && std::memcmp(w, "....", 4) == 0) {
        Dodaj(napake, 130, 6, b, 1, 1, "...");
      }
      if (d == 1 && w[0] == ',') {
        if (b < zadnja && za[0] == '.' && besede::Dolzina(p, b + 1) != 3) Dodaj(napake, 90, 5, b, 1, 2, nullptr);
        if (za[0] == ',' && b + 1 < vseh && besede::Dolzina(p, b + 1) != 3) Dodaj(napake, 121, 5, b + 1, 1, 2, nullptr);
      }
    } else if (d >= 2 && w[d - 1] == '.' && JeCrkaAliStevka(za) && !ImeBrezPresledkov(b)) {
      // An abbreviation run into the next word.
      Dodaj(napake, 7, 6, b, 1, 11, nullptr);
    }
  }

  // Units of measure after a number written in digits.
  for (int32_t b = prva + 1; b <= zadnja; ++b) {
    if (besede::JeLocilo(p, b) || besede::JeLocilo(p, b - 1)) continue;
    if (besede::SteviloBranj(p, b) == 0 && besede::SteviloBranj(p, b - 1) == 0) continue;
    const char* enota = besede::OznakaPrvega(zbirka, p, b);
    if (enota[0] != 'S' || enota[1] != 'q') continue;
    const char* stevilo = besede::OznakaPrvega(zbirka, p, b - 1);
    if (stevilo[0] != 'K' || stevilo[1] != 'g' || besede::Znak(stevilo, 5) != 'a') continue;
    const bool stopinja = Je(besedilo, p, b, "&deg;");
    if (besede::Sosednji(p, b - 1, b)) {
      if (!stopinja) Dodaj(napake, 65, 6, b, 1, 9, nullptr);
    } else if (stopinja) {
      Dodaj(napake, 66, 6, b, 1, 10, nullptr);
    } else if (besedilo[p->zacetekBesede[b] - 1] == ' ') {
      Dodaj(napake, 127, 4, b, 1, 16, nullptr);
    }
  }

  // Two spaces between tokens (three or more are taken as layout).
  for (int32_t b = prva; b <= zadnja && b + 1 < vseh; ++b) {
    const char* za = besedilo + p->zacetekBesede[b] + p->dolzinaBesede[b];
    if (za[0] == ' ' && za[1] == ' ' && za[2] != ' ') Dodaj(napake, 87, 6, b, 1, 14, nullptr);
  }

  PreveriKoli(besedilo, analiza, napake);

  // Order of clitics.
  for (int32_t b = prva; b + 1 <= zadnja; ++b) {
    if (besede::JeLocilo(p, b) || besede::JeLocilo(p, b + 1)) continue;
    if (b + 2 <= zadnja && !besede::JeLocilo(p, b + 2) && Je(besedilo, p, b, "se") && Je(besedilo, p, b + 1, "naj") &&
        Je(besedilo, p, b + 2, "bi")) {
      Dodaj(napake, 119, 8, b, 3, 1, "naj bi se");
      b += 2;
      if (b + 1 > zadnja || besede::JeLocilo(p, b) || besede::JeLocilo(p, b + 1)) continue;
    }
    static const char* const kPari[][3] = {
        {"se", "bi", "bi se"}, {"bi", "naj", "naj bi"}, {"se", "naj", "naj se"}, {"jih", "se", "se jih"}};
    for (const auto& par : kPari) {
      if (Je(besedilo, p, b, par[0]) && Je(besedilo, p, b + 1, par[1])) {
        Dodaj(napake, 119, 8, b, 2, 1, par[2]);
        ++b;
        break;
      }
    }
  }

  // "in sicer tako da" and "in to tako da" want a comma before "da".
  for (int32_t b = prva; b <= zadnja && b + 3 < vseh; ++b) {
    bool besedeSo = true;
    for (int32_t k = 0; k < 4; ++k) besedeSo = besedeSo && !besede::JeLocilo(p, b + k);
    if (besedeSo && Je(besedilo, p, b, "in") && (Je(besedilo, p, b + 1, "sicer") || Je(besedilo, p, b + 1, "to")) &&
        Je(besedilo, p, b + 2, "tako") && Je(besedilo, p, b + 3, "da"))
      Dodaj(napake, 5, 7, b + 3, 1, 5, nullptr);
  }
}
