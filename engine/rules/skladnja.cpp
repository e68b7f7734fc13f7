// The walk over a parsed sentence's analysis and the dispatch of its nodes
// to the rules, in the order that decides which rule handles a node.
#include "engine/rules/skladnja.h"

#include <cstring>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

// Checks one sentence by walking its bracketed analysis text. Preveri fixes the text's bounds in
// a_ and konec_, which the lookups and the walk rely on, then runs the whole-text rules around
// Sprehod. Sprehod stops at opening brackets and passes the node to ObdelajVozlisce, which picks
// one rule and returns where to go on. State carries over from node to node: the PLO counter, the
// subject's features and the word buffer that Zberi refills. Preveri does not reset the counter,
// so an object serves one sentence.
RSkladnja::RSkladnja(PrPravopisnik1& pravopisnik, const char* besedilo, PrPodatkiBesedila* analiza,
                     PrNapakeBesedila* napake, int32_t stavek)
    : p_(pravopisnik), besedilo_(besedilo), analiza_(analiza), napake_(napake), stavek_(stavek) {}

int32_t RSkladnja::Preveri() {
  if (analiza_ == nullptr || besedilo_ == nullptr) return -2;
  a_ = besede::AnalizaStavka(analiza_, stavek_);
  if (a_[0] != '*') return -2;
  const char* amp = std::strchr(a_, '&');
  konec_ = amp ? amp : a_ + std::strlen(a_);
  VejicaPoVezniku();
  PrihodnjikDeleznik();
  Sprehod();
  OdvecniSvojilni();
  PredDatumom();
  return 0;
}

void RSkladnja::Sprehod() {
  const char* v = a_ + 1;
  while (v < konec_) {
    if (*v != '(') {
      ++v;
      continue;
    }
    // A PLO node starts the counter at its length; every node opening
    // (that one included) counts it down.
    if (plo_ == 0 && Kategorija(v, "PLO")) plo_ = Dolzina(v);
    // The counter starts as a length in characters but falls by one per opening, so it outlasts
    // the node's own bracket. A PLO node of 40 characters leaves 39 here, and the 39th opening
    // after it is the first to count as outside again. A PLO opened meanwhile does not restart it.
    if (plo_ > 0) --plo_;
    if (Kategorija(v, "ORI")) {
      // An ORI node is skipped whole, so nothing inside it reaches a rule or the PLO counter. A
      // length of 0 still moves one character on, or the loop would never end.
      const int32_t n = Dolzina(v);
      v += n > 0 ? n : 1;
      continue;
    }
    const char* naprej = ObdelajVozlisce(v);
    // A result that does not lie beyond v is replaced by v + 1, which guarantees that the walk
    // ends.
    v = naprej > v ? naprej : v + 1;
  }
}

const char* RSkladnja::ObdelajVozlisce(const char* v) {
  const char* naprej = v + 1;
  // 1. Clause labels: the subject's features, then the clause rules.
  if (Kategorija(v, "STA")) {
    if (Znak(v, 21) == ';') LastnostiOsebka(v);
    else PravilaStavka(v);
    return naprej;
  }
  // 2. The passive with an object, once the subject's features are known.
  const bool zunajPLO = plo_ == 0;
  // This depends on the walk order: the features come from a clause label met earlier. Until one
  // has set them, PVD, PR4 and PR2 nodes fall through to the later tests.
  if (vrstaOsebka_ != 0 && zunajPLO) {
    if (Kategorija(v, "PVD")) {
      TrpnikPovedek(v);
      return naprej;
    }
    if (Kategorija(v, "PR4") || Kategorija(v, "PR2")) {
      TrpnikPredmet(v);
      return naprej;
    }
  }
  // A bracket, dash or quotation mark where the parse could also have put a
  // comma closes or opens a parenthetical: no comma rule judges it. The
  // closing dots (100) are judged by the comma next to them.
  if (Kategorija(v, "LOC") && !(Znak(v, 6) == 't' && Znak(v, 7) == ';') && !VejicaVozlisca(v)) return naprej;
  // 3. to 5. Vocatives, appositions, attributive clauses.
  if (Kategorija(v, "ZVA") || Kategorija(v, "PVP")) {
    Ogovor(v);
    return naprej;
  }
  if (Kategorija(v, "LOC") && Atributi(v, "wv")) {
    PoPristavku(v);
    return naprej;
  }
  // The offsets reach into the first child: in "(-PLO;(-STAr" its category stands at 8 to 10 and
  // its first attribute letter at 11.
  if (Kategorija(v, "PLO") && Znak(v, 8) == 'S' && Znak(v, 9) == 'T' && Znak(v, 10) == 'A' && Znak(v, 11) == 'r') {
    PoPrilastkovem(v);
    return naprej;
  }
  // 6. and 7. Negation with the accusative; possessives and pronouns.
  if (Kategorija(v, "PR4") && Znak(v, 5) == ';') {
    // Reached only while the subject's features are unknown or the PLO counter is running;
    // otherwise TrpnikPredmet has already taken the PR4 node.
    ZanikanjeTozilnik(v);
    return naprej;
  }
  {
    bool obdelano = false;
    const char* p = Povratni(v, &obdelano);
    // The flag, not the position, tells whether a rule applied. A possessive returns v + 25, so
    // the walk jumps to its inner head and skips the openings between.
    if (obdelano) return p > v ? p : naprej;
  }
  // 8. Commas before a comparison and after an initial phrase.
  if (Kategorija(v, "LOC") && Znak(v, 5) == 't') {
    PredPrimerjavo(v);
    return naprej;
  }
  if (Kategorija(v, "LOC") && Znak(v, 5) == 'y') {
    PoUvodu(v);
    return naprej;
  }
  // 9. and 10. Company names; "kot" after a comma.
  if (Kategorija(v, "PRV") && Znak(v, 6) == ';') {
    Podjetje(v);
    return naprej;
  }
  // Must precede the two VEZ tests below: "(-VEZodn;" also has ';' at character 8 and would
  // otherwise go to VNastevanju.
  if (Kategorija(v, "VEZ") && Atributi(v, "odn")) {
    PredKot(v);
    return naprej;
  }
  // 11. Everything else, except the comma node of a clause border.
  const bool locQV = Kategorija(v, "LOC") && Atributi(v, "qv");
  if (!locQV) {
    if (Kategorija(v, "VEZ") && Znak(v, 8) == ';') {
      VNastevanju(v);
      return naprej;
    }
    if (Kategorija(v, "VEZ") && Znak(v, 8) == '!') {
      PredVeznikom(v);
      return naprej;
    }
    if (Kategorija(v, "GND")) {
      FazniGlagol(v);
      return naprej;
    }
    if (Kategorija(v, "PFR")) {
      DolocnaOblika(v);
      return naprej;
    }
    if (Kategorija(v, "DSF")) {
      SkupinaDSF(v);
      return naprej;
    }
    if (Kategorija(v, "IGP") && Znak(v, 8) == 'a') {
      Nedolocnik(v);
      return naprej;
    }
    if (Kategorija(v, "LOC") && Znak(v, 6) == 't' && Znak(v, 7) == ';') {
      Tropicje(v);
      return naprej;
    }
    if (Kategorija(v, "LOC") && Atributi(v, "zv") && Znak(v, 7) == ';') {
      PoPriredjem(v);
      return naprej;
    }
    if (Kategorija(v, "XLE") && Znak(v, 5) == 'a') {
      Datum(v);
      return naprej;
    }
    if (Kategorija(v, "PRV") && Znak(v, 5) == 'q') {
      DvojniPrimernik(v);
      return naprej;
    }
    if (Kategorija(v, "XLE") && Znak(v, 5) == 'c') {
      Ura(v);
      return naprej;
    }
    if (Kategorija(v, "SAM") && Znak(v, 6) == ';') {
      ImeInPriimek(v);
      return naprej;
    }
    if (Kategorija(v, "GGL") && Znak(v, 5) == ';') {
      SpolOsebka(v);
      return naprej;
    }
    if (Kategorija(v, "ODV") && (Znak(v, 5) == 'd' || Znak(v, 5) == 'p' || Znak(v, 5) == 'v') &&
        Znak(v, 7) == '(' && Znak(v, 8) == '@') {
      ZSklicem(v);
      return naprej;
    }
    Kateri(v);
    return naprej;
  }
  // 12. The comma node of a clause border.
  VejicaKot(v);
  return naprej;
}

char RSkladnja::Znak(const char* v, int32_t i) { return besede::Znak(v, i); }

bool RSkladnja::Zacne(const char* v, int32_t i, const char* niz) {
  for (int32_t k = 0; niz[k]; ++k)
    if (Znak(v, i + k) != niz[k]) return false;
  return true;
}

// Character 1 may be anything but the end of the text, so "(0PVD" and "(-PVD" both match "PVD".
// The chain stops at the first mismatch, and k must have three letters.
bool RSkladnja::Kategorija(const char* v, const char* k) {
  return Znak(v, 0) == '(' && Znak(v, 1) != 0 && Znak(v, 2) == k[0] && Znak(v, 3) == k[1] && Znak(v, 4) == k[2];
}

// A prefix test: "qv" also accepts a node whose letters go on after the 'v'.
bool RSkladnja::Atributi(const char* v, const char* a) {
  for (int32_t i = 0; a[i]; ++i)
    if (Znak(v, 5 + i) != a[i]) return false;
  return true;
}

// Letter 1 is character 12 of the analysis, so CrkaOznake(5) reads character 16.
char RSkladnja::CrkaOznake(int32_t k) const { return k >= 1 ? Znak(a_, 11 + k) : 0; }

int32_t RSkladnja::Dolzina(const char* v) { return v ? VrniDolzinoVozlisca(v, 0) : 0; }

const char* RSkladnja::Najdi(const char* od, const char* niz) const {
  if (od == nullptr || od < a_ || od >= konec_) return nullptr;
  // The search itself can run past the first '&'; a match counts only if it also ends by konec_.
  const char* z = std::strstr(od, niz);
  return z && z + std::strlen(niz) <= konec_ ? z : nullptr;
}

const char* RSkladnja::VVozliscu(const char* v, const char* niz) {
  const int32_t n = Dolzina(v);
  const size_t m = std::strlen(niz);
  for (int32_t i = 0; m > 0 && i + static_cast<int32_t>(m) <= n; ++i)
    if (std::memcmp(v + i, niz, m) == 0) return v + i;
  return nullptr;
}

// The tenth digit is refused before it is added, so the largest result is 999999999 and int32_t
// cannot overflow. The pointer has moved even when the result is -1.
int32_t RSkladnja::BeriStevilo(const char** t) {
  int32_t n = 0, cifer = 0;
  for (; **t >= '0' && **t <= '9'; ++*t, ++cifer) {
    if (cifer == 9) return -1;
    n = n * 10 + (**t - '0');
  }
  return cifer > 0 ? n : -1;
}

const char* RSkladnja::DelSklica(const char* t, const char** konecDela) const {
  const int32_t stavek = BeriStevilo(&t);
  if (stavek < 0 || *t != '.') return nullptr;
  ++t;
  const int32_t del = BeriStevilo(&t);
  if (del < 0 || (*t != ')' && *t != ',')) return nullptr;
  const char* d = besede::AnalizaStavka(analiza_, stavek);
  if (d[0] != '*') return nullptr;
  // Part 0 is the text from its '*'. For "3.2" the loop steps past two '&' signs in sentence 3,
  // and fewer signs give null.
  for (int32_t i = 0; i < del; ++i) {
    d = std::strchr(d, '&');
    if (d == nullptr) return nullptr;
    ++d;
  }
  const char* konec = std::strchr(d, '&');
  *konecDela = konec ? konec : d + std::strlen(d);
  return d;
}

// Each call overwrites the previous list, so Prva, Zadnja and besede_ describe the latest node
// only; copy an index that must survive another call. A null node or a negative count becomes an
// empty list.
int32_t RSkladnja::Zberi(const char* v, int32_t nacin) {
  const int32_t n = v ? ZberiIndekseBesed(v, besede_, NAJVEC_BESED, nacin) : 0;
  stBesed_ = n > 0 ? n : 0;
  return stBesed_;
}

bool RSkladnja::BesedaKosa(int32_t w) const { return besede::Obstaja(analiza_, w); }

// With a first word of 10 and a count of 5, words 10 to 14 belong to the sentence.
bool RSkladnja::BesedaPovedi(int32_t w) const {
  return BesedaKosa(w) && w >= p_.prvaBesedaStavka && w < p_.prvaBesedaStavka + p_.steviloBesedStavka;
}

bool RSkladnja::Locilo(int32_t w) const { return besede::JeLocilo(analiza_, w); }

// Words are numbered within the chunk, but the comparison takes a position in the sentence: word
// 12 of a sentence starting at 10 is position 2.
bool RSkladnja::Je(int32_t w, const char* t) const {
  return BesedaKosa(w) && p_.JeBesedaNaMestu(w - p_.prvaBesedaStavka, t, besedilo_, analiza_) != 0;
}

bool RSkladnja::JeEna(int32_t w, const char* const* seznam) const {
  for (; *seznam; ++seznam)
    if (Je(w, *seznam)) return true;
  return false;
}

bool RSkladnja::OdpiraVrivek(int32_t w) const {
  // Marks can be written as HTML entities, so both spellings are listed. &raquo; is an opening
  // mark in Slovenian typography.
  static const char* const kOdpira[] = {"!-", "!&ndash;", "!&mdash;", "!(",       "![",
                                        "!&quot;", "!\"",      "!&raquo;", "!&bdquo;", nullptr};
  return Locilo(w) && JeEna(w, kOdpira);
}

bool RSkladnja::VejicaVozlisca(const char* v) { return Zberi(v) > 0 && Vejica(Prva()); }

const char* RSkladnja::Oznaka(int32_t w) const { return besede::OznakaPrvega(p_.zbirka, analiza_, w); }

void RSkladnja::Napaka(int32_t koda, int32_t raven, int32_t prva, int32_t stevilo, int32_t vrsta,
                       const char* predlog) {
  // An empty node gives Prva() as -1, which ends here, so a rule that found no words records
  // nothing.
  if (!BesedaKosa(prva) || stevilo < 1) return;
  p_.Dodaj(napake_, koda, raven, prva, stevilo, vrsta, predlog);
}
