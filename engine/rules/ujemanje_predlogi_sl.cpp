// Replacements for the Slovenian agreement findings, built with the
// lexicon's form generator from the word's own lemma: the participle in the
// number of the auxiliary "biti" (18), the modifier in the gender, number
// and case of its noun (14; the noun's own finding 15 of the same pair is
// then set aside, so the one error is reported once), the noun in the
// modifier's number and case (15 alone), and the word after a preposition
// in the case the preposition governs (12).
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik_sl.h"

namespace {

char Z(const char* t, int32_t i) { return besede::Znak(t, i); }

// Where a class keeps gender, number and case in its tag.
struct Mesta {
  int32_t spol, stevilo, sklon;
};
bool MestaRazreda(char razred, Mesta* m) {
  switch (razred) {
    case 'S': *m = {2, 3, 4}; return true;
    case 'P': case 'Z': *m = {3, 4, 5}; return true;
    case 'K': *m = {2, 3, 4}; return true;
    default: return false;
  }
}

// Clears the letters that repeat number and case for some classes (an
// adjective's 11 and 12, a numeral's 10 and 11, a pronoun's 14 and 15), so
// the generator matches on the main ones.
void PocistiPonovitve(char* t) {
  switch (t[0]) {
    case 'P': t[11] = t[12] = '-'; break;
    case 'K': t[10] = t[11] = '-'; break;
    case 'Z': t[14] = t[15] = '-'; break;
    default: break;
  }
}

}  // namespace

const char* PrPravopisnikSL::TvoriZaBranje(int32_t w, int32_t r, char* oznaka, PrPodatkiBesedila* analiza,
                                           PrPodatkiBesedila* zetoni, const char* besedilo, bool* kotNapisano) {
  const int32_t lema = VrniLemoBranja(analiza, zetoni, w, r);
  if (lema <= 0 || zbirka == nullptr) return nullptr;
  oznaka[18] = '-';
  int32_t id = 0;
  const char* oblika = zbirka->TvoriObliko(lema, oznaka, &id);
  if (!besede::ImaObliko(oblika) || oblika[0] == '=') return nullptr;
  // The same text as written is no replacement; nor is it with another
  // letter case ("Teh" for "teh"), which the report restores.
  const int32_t d = besede::Dolzina(analiza, w);
  if (std::strlen(oblika) != static_cast<size_t>(d)) return oblika;
  const char* napisano = besede::Besedilo(besedilo, analiza, w);
  for (int32_t k = 0; k < d; ++k)
    if (std::tolower(static_cast<unsigned char>(oblika[k])) != std::tolower(static_cast<unsigned char>(napisano[k])))
      return oblika;
  if (kotNapisano) *kotNapisano = true;
  return nullptr;
}

int32_t PrPravopisnikSL::PredlagajUjemanje(int32_t koda, int32_t w, int32_t branje, const char* besedilo,
                                           PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                           PrPodatkiBesedila* zetoni) {
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t konec = prva + steviloBesedStavka < p->steviloBesed ? prva + steviloBesedStavka : p->steviloBesed;
  // The word's readings carrying this finding, the chosen one first.
  std::vector<int32_t> branja;
  if (besede::Branje(p, w, branje)) branja.push_back(branje);
  for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r)
    if (r != branje && Oznaka(besede::IndeksBranja(p, w, r)) == koda) branja.push_back(r);
  auto oznakaBranja = [&](int32_t x, int32_t r) {
    char t[20];
    besede::KopirajOznako(t, besede::Oznaka(zbirka, besede::Branje(p, x, r)));
    return std::string(t);
  };
  std::string predlog;
  // The word as written is the form asked for: a reading the analysis set
  // aside agrees.
  bool kotNapisano = false;
  auto poskusi = [&](int32_t r, std::string t) {
    if (!predlog.empty()) return;
    const char* oblika = TvoriZaBranje(w, r, t.data(), analiza, zetoni, besedilo, &kotNapisano);
    if (oblika) predlog = oblika;
  };

  if (koda == 18) {
    // The number of the nearest strong auxiliary of the sentence.
    char stevilo = 0;
    for (int32_t razdalja = 1; stevilo == 0 && (w - razdalja >= prva || w + razdalja < konec); ++razdalja)
      for (const int32_t x : {w - razdalja, w + razdalja}) {
        if (x < prva || x >= konec || stevilo) continue;
        bool pomozni = besede::SteviloBranj(p, x) > 0, mocan = false;
        char n = 0;
        for (int32_t r = 0; r < besede::SteviloBranj(p, x); ++r) {
          if (!JeZivo(besede::IndeksBranja(p, x, r))) continue;
          const TOznakaBesede* b = besede::Branje(p, x, r);
          const char* t = besede::Oznaka(zbirka, b);
          if (t[0] != 'G' || !(t[1] == 'v' || (idLemeBiti > 0 && zbirka->VrniLemoGesla(b->idGesla) == idLemeBiti))) {
            pomozni = false;
            break;
          }
          mocan = mocan || Z(t, 2) == 'p' || Z(t, 2) == 'g';
          if (n == 0 && Z(t, 5) != '-') n = Z(t, 5);
        }
        if (pomozni && mocan && n) stevilo = n;
      }
    for (const int32_t r : branja) {
      std::string t = oznakaBranja(w, r);
      if (t[0] != 'G' || stevilo == 0) continue;
      t[5] = stevilo;
      poskusi(r, t);
    }
    Dodaj(napake, 18, 3, w, 1, predlog.empty() ? 0 : 1, predlog.empty() ? nullptr : predlog.c_str());
    return 1;
  }

  if (koda == 14 || koda == 15) {
    // The other word of the pair: the noun after the modifier, or the
    // modifier before the noun.
    const int32_t x = koda == 14 ? w + 1 : w - 1;
    if (x >= prva && x < konec) {
      for (const int32_t r : branja) {
        std::string t = oznakaBranja(w, r);
        Mesta m{}, n{};
        if (!MestaRazreda(t[0], &m)) continue;
        // Readings of the other word with the case of this one first.
        for (int32_t krog = 0; krog < 2 && predlog.empty(); ++krog)
          for (int32_t k = 0; k < besede::SteviloBranj(p, x) && predlog.empty(); ++k) {
            const int32_t j = besede::IndeksBranja(p, x, k);
            if (Oznaka(j) != 0 && Oznaka(j) != 14 && Oznaka(j) != 15) continue;
            const std::string d = oznakaBranja(x, k);
            if (besede::JePodobnica(d.c_str()) || !MestaRazreda(d[0], &n)) continue;
            if ((d[n.sklon] == t[m.sklon]) != (krog == 0)) continue;
            std::string nova = t;
            if (koda == 14) {
              // The modifier takes the noun's gender, number and case.
              nova[m.spol] = d[n.spol];
              nova[m.stevilo] = d[n.stevilo];
              nova[m.sklon] = d[n.sklon];
              if (t[0] == 'P') {
                const bool mEi = d[n.spol] == 'm' && d[n.stevilo] == 'e' && (d[n.sklon] == 'i' || d[n.sklon] == 't');
                nova[6] = mEi ? (t[6] != '-' ? t[6] : 'n') : '-';
                nova[8] = mEi && d[n.sklon] == 't' ? d[7] : '-';
              }
            } else {
              // The noun keeps its gender and takes the modifier's number
              // and case.
              if (d[n.spol] != '-' && t[m.spol] != '-' && d[n.spol] != t[m.spol]) continue;
              nova[m.stevilo] = d[n.stevilo];
              nova[m.sklon] = d[n.sklon];
            }
            PocistiPonovitve(nova.data());
            poskusi(r, nova);
          }
      }
      // One error for the pair: the other word's finding of it is set aside.
      const int32_t druga = koda == 14 ? 15 : 14;
      for (int32_t k = 0; k < besede::SteviloBranj(p, x); ++k)
        if (Oznaka(besede::IndeksBranja(p, x, k)) == druga) Oznaci(besede::IndeksBranja(p, x, k), -1);
    }
    if (predlog.empty() && kotNapisano) return 1;
    Dodaj(napake, koda, 5, w, 1, predlog.empty() ? 0 : 1, predlog.empty() ? nullptr : predlog.c_str());
    return 1;
  }

  // 12: the word after the preposition in a case the preposition governs.
  std::string skloni;
  if (w - 1 >= prva)
    for (int32_t k = 0; k < besede::SteviloBranj(p, w - 1); ++k) {
      const std::string d = oznakaBranja(w - 1, k);
      if (d[0] == 'D' && JeZivo(besede::IndeksBranja(p, w - 1, k))) skloni += d[3];
    }
  // Only nouns and adjectives: a pronoun's or numeral's case forms are not
  // reliably one lemma's in the lexicon.
  for (const int32_t r : branja) {
    std::string t = oznakaBranja(w, r);
    Mesta m{};
    if ((t[0] != 'S' && t[0] != 'P') || !MestaRazreda(t[0], &m)) continue;
    for (const char c : skloni) {
      std::string nova = t;
      nova[m.sklon] = c;
      PocistiPonovitve(nova.data());
      poskusi(r, nova);
    }
  }
  Dodaj(napake, 12, 5, w, 1, predlog.empty() ? 0 : 1, predlog.empty() ? nullptr : predlog.c_str());
  return 1;
}
