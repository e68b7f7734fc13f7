// Reporting: for every word of a sentence the single finding to report is
// chosen from the marks the rule families left on its readings and from the
// word findings the lexicon carries in letter 18 of the readings' tags; the
// language hook may take it, otherwise it becomes an error record with its
// level, span, replacement kind and, where one can be built, a suggestion.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/core/entitete.h"
#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"
#include "platform/char_type.h"

namespace {

// The error type of a tag's letter 18 and whether it belongs to the first
// group (chosen even for a marked reading); 0 for no finding.
int32_t KodaCrke(char c, bool* prva) {
  *prva = true;
  switch (c) {
    case 'm': return 26;
    case 'y': case 'Y': return 75;
    case 'p': return 36;
    case 'q': return 37;
    case 'r': return 38;
    case 't': return 63;
    case 'u': return 64;
    case 'Q': return 108;
    default: break;
  }
  *prva = false;
  switch (c) {
    case 'n': case 'O': case 'o': return 19;
    case 'g': return 22;
    case 'h': return 23;
    case 'w': return 109;
    case 'i': return 24;
    case 'j': return 25;
    case 'l': return 52;
    case 's': return 53;
    case 'k': case 'v': return 5;
    default: return 0;
  }
}

bool JeKodaPrveSkupine(int32_t k) {
  return k == 26 || k == 75 || k == 36 || k == 37 || k == 38 || k == 63 || k == 64 || k == 108;
}

// Word w has a conjunction reading.
bool ImaVeznik(PrZbirka* zbirka, const PrPodatkiBesedila* p, int32_t w) {
  for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r)
    if (besede::Oznaka(zbirka, besede::Branje(p, w, r))[0] == 'V') return true;
  return false;
}

bool EnaOd(int32_t k, std::initializer_list<int32_t> seznam) {
  for (int32_t x : seznam)
    if (x == k) return true;
  return false;
}

bool JeNarekovaj(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  for (const char* q : {"\"", "&quot;", "&rdquo;", "&bdquo;", "&ldquo;"})
    if (besede::JeTocno(besedilo, p, i, q)) return true;
  return false;
}

// Whether the character reference "&name;" (d bytes) is a letter or a
// digit; a name the table does not know counts as one.
bool JeCrkaAliStevkaReference(const char* t, int32_t d) {
  char16_t znak = 0;
  if (d > 3 && t[1] == '#') {
    const bool hex = t[2] == 'x' || t[2] == 'X';
    const long v = std::strtol(t + (hex ? 3 : 2), nullptr, hex ? 16 : 10);
    if (v <= 0 || v > 0xFFFF) return true;
    znak = static_cast<char16_t>(v);
  } else {
    const char16_t* kode = d > 2 ? NajdiEntitetoPoImenu(t + 1, static_cast<uint64_t>(d - 2)) : nullptr;
    if (kode == nullptr) return true;
    znak = kode[0];
  }
  plat::WORD vrsta = 0;
  if (!plat::GetStringTypeW(plat::CT_CTYPE1, &znak, 1, &vrsta)) return true;
  return (vrsta & (plat::C1_ALPHA | plat::C1_DIGIT)) != 0;
}

// Whether some character of the token is a letter or a digit (bytes above
// 127 and unknown references count as letters).
bool ImaCrkoAliStevko(const char* t, int32_t n) {
  for (int32_t k = 0; k < n && t[k] != 0;) {
    const unsigned char c = static_cast<unsigned char>(t[k]);
    if (c != '&') {
      if (std::isalnum(c) || c >= 128) return true;
      ++k;
      continue;
    }
    int32_t d = VrniDolzinoZnaka(t + k);
    if (d > n - k) d = n - k;
    if (d <= 1 || t[k + d - 1] != ';' || JeCrkaAliStevkaReference(t + k, d)) return true;
    k += d;
  }
  return false;
}

}  // namespace

int32_t PrPravopisnik1::SporociOznake(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                      int32_t stavek, PrPodatkiBesedila* zetoni) {
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t konec = prva + steviloBesedStavka < p->steviloBesed ? prva + steviloBesedStavka : p->steviloBesed;
  auto je = [&](int32_t i, const char* t) { return besede::Je(besedilo, p, i, t); };
  const bool razclenjen = besede::AnalizaStavka(p, stavek)[0] == '*';

  for (int32_t b = prva; b < konec;) {
    const int32_t n = besede::SteviloBranj(p, b);
    if (n == 0) {
      // A token of symbols only ("%", "$") is no word the lexicon
      // could know: it is not reported as unknown.
      if (!besede::JeLocilo(p, b) && ImaCrkoAliStevko(besede::Besedilo(besedilo, p, b), besede::Dolzina(p, b))) {
        bool neznana = true;
        for (int32_t k = 0; k < besede::SteviloBranj(zetoni, b); ++k)
          if (besede::Znak(besede::Oznaka(zbirka, besede::Branje(zetoni, b, k)), 18) != 'x') neznana = false;
        if (neznana) Dodaj(napake, 21, 2, b, 1, 0, nullptr);
      }
      ++b;
      continue;
    }

    int32_t izbira = 0, branje = -1;
    bool navadno = false, prviVeznik = false;
    for (int32_t k = 0; k < n && !navadno; ++k) {
      // A reading marked only by a rule the caller switched off is an
      // ordinary reading: that rule reports nothing, so its mark must not
      // let another reading's mark speak for the word.
      int32_t oznaka = Oznaka(besede::IndeksBranja(p, b, k));
      if (oznaka > 0 && oznaka < static_cast<int32_t>(STEVILO_VRST_NAPAK) && zbirka && zbirka->nastavitve &&
          zbirka->nastavitve->izkljucenaPravila[oznaka] != 0)
        oznaka = 0;
      const char* tag = besede::Oznaka(zbirka, besede::Branje(p, b, k));
      const char c18 = besede::Znak(tag, 18);
      bool prvaSkupina = false;
      int32_t koda = KodaCrke(c18, &prvaSkupina);
      // A non-standard form of a common noun written small, guessed for a
      // word with a capital initial inside the sentence, is a name the
      // lexicon lacks ("Šalja 8"), not a form to advise against ("Vsak
      // Slovenc" still is).
      if (c18 == 'n' && tag[0] == 'S' && tag[1] == 'o' && !besede::SameVelike(besedilo, p, b) &&
          (besede::JeNapis(besedilo, p, b) ||
           (b > prva && besede::JeTocno(besedilo, p, b - 1, ",") &&
            JeVelikaCrka(besede::Besedilo(besedilo, p, b)) != 0))) {
        const char* lema = zbirka ? zbirka->VrniLemo(besede::Branje(p, b, k)->idGesla, besede::Besedilo(besedilo, p, b),
                                                     besede::Dolzina(p, b), 0)
                                  : nullptr;
        if (lema && JeMalaCrka(lema)) koda = 0;
      }
      // A comparing "kot" or "kakor" (letter 5 'o', or 'n' right after a
      // word) wants a comma only before a clause; that comma is found from
      // the clause's verb (the comma inside the sentence looks back to it).
      // Its own hint is an ordinary reading: after a modifier its noun
      // readings disagree, and "podana kot niz" must not get a comma.
      if (c18 == 'k' && tag[0] == 'V' && (besede::Znak(tag, 5) == 'o' || besede::Znak(tag, 5) == 'n')) koda = 0;
      bool pravkar = false;
      auto vzemiOznako = [&]() {
        if (oznaka != 0 && oznaka != -1 && !(oznaka == 35 && k > 0)) {
          izbira = oznaka;
          branje = k;
          pravkar = true;
        }
      };
      if (koda && prvaSkupina && izbira == 0) {
        izbira = koda;
        branje = k;
      }
      if (oznaka != 0 && izbira == 0) vzemiOznako();
      if (oznaka == 0 && koda && !prvaSkupina) {
        if (c18 == 'k') {
          const bool izjema =
              (b - 2 >= prva && ((je(b - 2, "in") && (je(b - 1, "sicer") || je(b - 1, "to") || je(b - 1, "tudi"))) ||
                                 (je(b - 2, "ali") && je(b - 1, "pa")) ||
                                 (besede::JeTocno(besedilo, p, b - 2, ",") && je(b - 1, "tudi")))) ||
              (b - 2 >= prva && besede::JeTocno(besedilo, p, b - 2, "S") && je(b - 1, "tem") && je(b, "ko")) ||
              (b - 3 >= prva && besede::JeTocno(besedilo, p, b - 3, "&Zcaron;e") && je(b - 2, "s") &&
               je(b - 1, "tem") && je(b, "ko")) ||
              (b - 1 >= prva && (je(b - 1, "saj") || je(b - 1, "ker") || je(b - 1, "kajti") || je(b - 1, "da") ||
                                 je(b - 1, "a") || je(b - 1, "ampak"))) ||
              (b - 1 >= prva && JeNarekovaj(besedilo, p, b - 1) && besede::Sosednji(p, b - 1, b)) ||
              // Conjunctions in contact take no comma between them ("ki
              // naj bi", "in če bo"): where one is due, it
              // goes before the first. The analysed sentence may begin at
              // the second (the analyser cuts clauses): the word before is
              // looked at in the chunk.
              (b >= 1 && !besede::JeLocilo(p, b - 1) && ImaVeznik(zbirka, p, b - 1));
          const bool vezniskaPred = b - 1 >= prva && (je(b - 1, "saj") || je(b - 1, "ker") || je(b - 1, "kajti") ||
                                                      je(b - 1, "da") || je(b - 1, "a"));
          if (izbira == 0) {
            if (izjema)
              vzemiOznako();
            else {
              izbira = 5;
              branje = k;
            }
          } else if (izbira == 5 && vezniskaPred) {
            izbira = 0;
            branje = -1;
            vzemiOznako();
          }
        } else if (c18 == 'v') {
          if (izbira == 0) {
            const char c4 = besede::Znak(tag, 4);
            bool glagol = false;
            if (!(tag[0] == 'V' && (c4 == 'y' || c4 == 'q'))) {
              for (int32_t w = prva; w < konec && !glagol; ++w)
                for (int32_t r = 0; r < besede::SteviloBranj(zetoni, w) && !glagol; ++r) {
                  const char* t = besede::Oznaka(zbirka, besede::Branje(zetoni, w, r));
                  const char c2 = besede::Znak(t, 2);
                  glagol = t[0] == 'G' && (c2 == 'g' || c2 == 'p' || c2 == 'v') && besede::Znak(t, 18) == '-';
                }
            }
            if (glagol) {
              izbira = 5;
              branje = k;
            } else {
              vzemiOznako();
            }
          }
        } else if (izbira == 0) {
          izbira = koda;
          branje = k;
        }
      }
      // An ordinary live reading lets the word stand as written; but in a
      // parsed clause the first reading is the parse's own, and what it
      // marks is not undone by another reading of the word: a missing comma
      // before the conjunction it read ("da" also a verb and a particle),
      // a replaceable word it read ("tekom" the preposition, also a form of
      // the noun "tek").
      if (k == 0) prviVeznik = tag[0] == 'V';
      const bool prvoVelja = razclenjen && branje == 0 &&
                             ((izbira == 5 && prviVeznik) || EnaOd(izbira, {2, 27, 28, 29, 30, 60}));
      if (oznaka == 0 && koda == 0) navadno = !prvoVelja;
      if (navadno || pravkar || izbira == 0) continue;
      if (JeKodaPrveSkupine(izbira)) {
        if (EnaOd(oznaka, {4, 62, 91})) izbira = oznaka, branje = k;
      } else if (!EnaOd(izbira, {3, 26, 31, 32, 36, 37, 38, 59, 63, 64, 75, 95}) && EnaOd(oznaka, {3, 31, 32, 59})) {
        izbira = oznaka, branje = k;
      }
    }

    const TOznakaBesede* prvo = besede::Branje(p, b, 0);
    int32_t korak = prvo && prvo->steviloBesed > 1 ? prvo->steviloBesed : 1;
    if (navadno || izbira == 0 ||
        PrijaviJezikovnoNapako(izbira, b - prva, branje, besedilo, analiza, napake, stavek, zetoni) != 0) {
      b += korak;
      continue;
    }
    const int32_t r = Sporoci(izbira, b, branje, besedilo, analiza, napake, stavek, zetoni);
    if (r < 0) return -1;  // the suggestion grew past its limit
    b += r > 0 ? r : 1;
    (void)je;
  }
  return 0;
}

int32_t PrPravopisnik1::Sporoci(int32_t koda, int32_t b, int32_t branje, const char* besedilo,
                                PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                                PrPodatkiBesedila* zetoni) {
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t konec = prva + steviloBesedStavka;
  auto je = [&](int32_t i, const char* t) { return besede::Je(besedilo, p, i, t); };
  switch (koda) {
    case 2: case 28: case 29: case 30: case 60:
      return PredlagajZamenjavo(koda, b, branje, besedilo, analiza, napake, stavek, zetoni);
    case 3: Dodaj(napake, 3, 1, b, 1, 0, nullptr); return 1;
    case 4: case 62: case 91: return 1;
    case 5:
      if (TujOdstavek == 0) {
        // An indefinite pronoun in "koli" ("karkoli", "kar koli") opens no
        // clause, nor does the particle "naj" with no verb before it.
        if (besede::JeZKoli(besedilo, p, b) || NajBrezGlagola(b, besedilo, p)) return 1;
        // A focus particle or adverb that joins the conjunction ("tudi če",
        // "še preden", "kot če", "takoj ko", "vse dokler") takes the comma
        // before itself: none is missing after a comma or at the sentence's
        // start, and elsewhere the comma goes before that word. The analysed
        // sentence may begin at the conjunction (the analyser cuts clauses),
        // so the word before is looked at in the chunk.
        if (b >= 1 && !besede::JeLocilo(p, b - 1) && PoudarjaVeznik(b - 1, besedilo, analiza, zetoni)) {
          // Nor after a conjunction ("vendar le če"): the comma goes before it.
          const bool veznikPred = b >= 2 && ImaVeznik(zbirka, p, b - 2);
          // "še posebej če", "tudi samo če": the comma goes before the first
          // of the words that join the conjunction.
          const bool dalje = b >= 2 && (je(b - 2, "&scaron;e") || je(b - 2, "tudi"));
          if (b >= 2 && !besede::JeLocilo(p, b - 2) && !veznikPred && !dalje) Dodaj(napake, 5, 7, b - 1, 1, 5, nullptr);
          return 1;
        }
        const bool sestavljen = (je(b, "tako") && (je(b + 1, "da") || je(b + 1, "kot") || je(b + 1, "kakor"))) ||
                                (je(b, "tudi") && je(b + 1, "&ccaron;e"));
        Dodaj(napake, sestavljen ? 6 : 5, 7, b, 1, 5, nullptr);
      }
      return 1;
    case 6: VejicaVStavku(b, besedilo, analiza, napake); return 1;
    case 9: case 103: Dodaj(napake, koda, 7, b, 1, 7, nullptr); return 1;
    case 10: Dodaj(napake, 10, 7, b, 1, 8, nullptr); return 1;
    case 11: Dodaj(napake, 11, 5, b, 1, 6, nullptr); return 1;
    case 18: Dodaj(napake, 18, 3, b, 1, 0, nullptr); return 1;
    case 19: case 22: case 23: case 24: case 25: case 26: case 36: case 37: case 38: case 52: case 53: case 63:
    case 64: case 75: case 109:
      return PredlagajObliko(koda, b, branje, besedilo, analiza, napake, zetoni);
    case 31: Dodaj(napake, 31, 4, b, 1, 0, nullptr); return 1;
    case 32: Dodaj(napake, 32, 8, b, 1, 0, nullptr); return 1;
    case 54: case 55: {
      RPredlog predlog;
      const char* w = besede::Besedilo(besedilo, p, b);
      const int32_t d = besede::Dolzina(p, b);
      for (int32_t k = 0; k < d; ++k) {
        predlog.Dodaj(w + k, 1);
        if (w[k] == '.' && k + 1 < d && w[k + 1] != ' ') predlog.Dodaj(" ", 1);
      }
      Dodaj(napake, koda, 2, b, 1, 1, predlog.Besedilo());
      return 1;
    }
    case 61: Dodaj(napake, 61, 6, b, 1, 5, nullptr); return 1;
    case 95: Dodaj(napake, 95, 1, b, 1, 1, "ne bi"); return 1;
    case 97: {
      if (!besede::Obstaja(p, b + 1) || zbirka == nullptr) return 1;
      char predlog[64] = {}, naslednja[64] = {};
      const int32_t d1 = besede::Dolzina(p, b), d2 = besede::Dolzina(p, b + 1);
      if (d1 >= 64 || d2 >= 64) return 1;
      std::memcpy(predlog, besede::Besedilo(besedilo, p, b), static_cast<size_t>(d1));
      if (je(b + 1, "njih"))
        std::strcpy(naslednja, "nje");
      else
        std::memcpy(naslednja, besede::Besedilo(besedilo, p, b + 1), static_cast<size_t>(d2));
      const char* oblika = zbirka->SestaviKrcitev(predlog, naslednja);
      if (oblika && oblika[0]) Dodaj(napake, 97, 2, b, 2, 1, oblika);
      return 1;
    }
    case 104: Dodaj(napake, 104, 5, b, 1, 7, nullptr); return 1;
    case 108: Dodaj(napake, 108, 5, b, 1, 11, nullptr); return 1;
    case 118:
      if (b > prva && !besede::JeLocilo(p, b - 1)) Dodaj(napake, 118, 4, b, 1, 5, nullptr);
      if (b + 1 < konec && besede::Obstaja(p, b + 1) && !besede::JeLocilo(p, b + 1))
        Dodaj(napake, 118, 4, b + 1, 1, 5, nullptr);
      return 1;
    case 128: {
      const TOznakaBesede* r = besede::Branje(p, b, branje);
      int32_t pokritih = r && r->steviloBesed > 1 ? r->steviloBesed : 1;
      if (b + pokritih > p->steviloBesed) pokritih = p->steviloBesed - b;
      const int32_t od = p->zacetekBesede[b];
      const int32_t doKonca = p->zacetekBesede[b + pokritih - 1] + p->dolzinaBesede[b + pokritih - 1];
      RPredlog predlog;
      for (int32_t k = od; k < doKonca; ++k) {
        if (besedilo[k] == ' ')
          predlog.Dodaj("&nbsp;");
        else
          predlog.Dodaj(besedilo + k, 1);
      }
      if (!predlog.Prepoln()) Dodaj(napake, 128, 3, b, pokritih, 1, predlog.Besedilo());
      Dodaj(napake, 57, 2, b, pokritih, 0, nullptr);
      return 1;
    }
    default: Dodaj(napake, koda, 5, b, 1, 0, nullptr); return 1;
  }
}

bool PrPravopisnik1::PoudarjaVeznik(int32_t w, const char* besedilo, const PrPodatkiBesedila* analiza,
                                    const PrPodatkiBesedila* zetoni) {
  auto je = [&](int32_t i, const char* t) { return besede::Je(besedilo, analiza, i, t); };
  bool veznik = false;
  for (int32_t k = 0; k < besede::SteviloBranj(analiza, w + 1); ++k)
    veznik = veznik || besede::Oznaka(zbirka, besede::Branje(analiza, w + 1, k))[0] == 'V';
  if (!veznik) return false;
  if ((je(w, "kot") || je(w, "kakor")) && (je(w + 1, "&ccaron;e") || je(w + 1, "da"))) return true;
  if (je(w, "vse") && je(w + 1, "dokler")) return true;
  for (const char* t : {"takoj", "&scaron;ele", "&zcaron;e", "zlasti", "posebej", "predvsem", "prav", "ravno", "samo",
                        "le", "razen"})
    if (je(w, t)) return true;
  // A focus particle by any of its readings: the parse keeps only the
  // readings it used, and may have read "še" or "tudi" as an adverb there.
  const PrPodatkiBesedila* branja = zetoni != nullptr ? zetoni : analiza;
  for (int32_t k = 0; k < besede::SteviloBranj(branja, w); ++k) {
    const char* t = besede::Oznaka(zbirka, besede::Branje(branja, w, k));
    if (t[0] == 'L' && t[1] == 'a') return true;
  }
  return false;
}

void PrPravopisnik1::VejicaVStavku(int32_t b, const char* besedilo, PrPodatkiBesedila* analiza,
                                   PrNapakeBesedila* napake) {
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  auto je = [&](int32_t i, const char* t) { return besede::Je(besedilo, p, i, t); };
  // A conjunction that may open a clause shortly before the word is where
  // the comma belongs.
  auto vsaSSest = [&](int32_t w) {
    for (int32_t k = 0; k < besede::SteviloBranj(p, w); ++k)
      if (Oznaka(besede::IndeksBranja(p, w, k)) != 6) return false;
    return besede::SteviloBranj(p, w) > 0;
  };
  auto veznik = [&](int32_t w) {
    for (int32_t k = 0; k < besede::SteviloBranj(p, w); ++k) {
      if (Oznaka(besede::IndeksBranja(p, w, k)) == 6) continue;
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, w, k));
      if (t[0] == 'V' && besede::Znak(t, 18) == 'k') return true;
    }
    return false;
  };
  if (b - prva > 1) {
    int32_t naj = -1, pregledanih = 0;
    for (int32_t w = b - 1; w >= prva + 1 && pregledanih < 2 + (naj >= 0 ? 1 : 0); --w) {
      if (je(w, "namre&ccaron;") || je(w, "pa") || je(w, "vendarle")) continue;
      ++pregledanih;
      if (vsaSSest(w)) break;
      if (naj >= 0) {
        Dodaj(napake, 5, 6, veznik(w) ? w : naj, 1, 5, nullptr);
        return;
      }
      if (veznik(w)) {
        if (!je(w, "naj")) {
          Dodaj(napake, 5, 6, w, 1, 5, nullptr);
          return;
        }
        naj = w;
      }
    }
    if (naj >= 0 && naj - 1 >= prva) {
      Dodaj(napake, 5, 6, naj - 1, 1, 5, nullptr);
      return;
    }
  }
  auto samoGlagoli = [&](int32_t w) {
    int32_t glagolov = 0;
    for (int32_t k = 0; k < besede::SteviloBranj(p, w); ++k) {
      const TOznakaBesede* r = besede::Branje(p, w, k);
      if (static_cast<int32_t>(r->idOznake) < 0) continue;
      const char* t = besede::Oznaka(zbirka, r);
      const char c2 = besede::Znak(t, 2);
      if (t[0] != 'G' || (c2 != 'p' && c2 != 'v')) return false;
      ++glagolov;
    }
    return glagolov > 0;
  };
  if (b > 0 && samoGlagoli(b) && samoGlagoli(b - 1)) {
    Dodaj(napake, 110, 5, b, 1, 5, nullptr);
    return;
  }
  // The clause-border rules, which run first, may already have put the
  // comma before this word (with the comma to insert); a second finding of
  // the same comma would only repeat it. The findings of earlier clauses
  // name earlier words, so the look back ends at the first of those.
  for (int32_t i = napake ? napake->steviloNapak - 1 : -1; i >= 0 && napake->prvaBesedaNapake[i] >= prva - 1; --i)
    if (napake->prvaBesedaNapake[i] == b && (napake->kodaNapake[i] == 6 || napake->kodaNapake[i] == 110) &&
        napake->vrstaZamenjave[i] == 5)
      return;
  Dodaj(napake, 6, 5, b, 1, 0, nullptr);
}
