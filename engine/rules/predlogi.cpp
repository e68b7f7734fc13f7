// Suggestions built from the words of an analysis node: a phrase in another
// case, a predicate with other person, number or gender, the node's words as
// they stand, and the personal pronoun of a person, number and case.
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/lexicon/zbirka.h"
#include "engine/parser/skupine.h"
#include "engine/rules/besede.h"
#include "engine/rules/osebni_zaimek.h"
#include "engine/rules/pravopisnik1.h"

namespace {

using besede::ImaObliko;
using besede::KopirajOznako;

void DodajBesedo(RPredlog& predlog, const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  predlog.Dodaj(besede::Besedilo(besedilo, p, i), besede::Dolzina(p, i));
}

// The gap between word i and word j (the text from the end of one to the
// start of the other).
void DodajRazmik(RPredlog& predlog, const char* besedilo, const PrPodatkiBesedila* p, int32_t i, int32_t j) {
  // An empty gap, where word j starts right at the end of word i, gives length 0, which Dodaj
  // ignores.
  const int32_t od = besede::Zacetek(p, i) + besede::Dolzina(p, i);
  predlog.Dodaj(besedilo + od, besede::Zacetek(p, j) - od);
}

// False at the end of the list as well as at a hole in the indices, so callers can test it before
// they read entry k + 1 and stop on either.
bool Sosednji(const int32_t* seznam, int32_t n, int32_t k) { return k + 1 < n && seznam[k + 1] == seznam[k] + 1; }

}  // namespace

// Appends the node's words with their original gaps up to the first hole in the word indices and
// returns how many were copied. For indices 4, 5, 7 it copies word 4, the gap and word 5, then
// returns 2. The buffer isn't cleared first, so text already in it stays in front.
int32_t PrPravopisnik1::KopirajBesede(RPredlog& predlog, const char* vozlisce, const char* besedilo,
                                      PrPodatkiBesedila* analiza) {
  int32_t seznam[2000];
  const int32_t n = ZberiIndekseBesed(vozlisce, seznam, 2000, 2);
  for (int32_t k = 0; k < n; ++k) {
    if (!besede::Obstaja(analiza, seznam[k])) return k;
    DodajBesedo(predlog, besedilo, analiza, seznam[k]);
    if (!Sosednji(seznam, n, k)) return k + 1;
    DodajRazmik(predlog, besedilo, analiza, seznam[k], seznam[k + 1]);
  }
  // Reached only with an empty list: the last word has no neighbour and leaves the loop through
  // the return above.
  return n > 0 ? n : 0;
}

// Turns the kind of a place in a valency frame into the case letter its member should take.
// PredlagajVezavo uses the result as the target case unless the new frame brings a preposition,
// whose own tag then decides.
char PrPravopisnik1::VrniSklonNapake(int32_t vrstaMesta, char c, const char* zastavice, char t) {
  switch (vrstaMesta) {
    case 1: case 2: return 'i';
    case 3: return 'r';
    case 4: return 'd';
    case 5: case 30: case 31:
      if (t == 't') return 'i';
      // The 'r' result needs the Slovenian lexicon, a nonzero c and the flags. A caller that
      // passes null flags, as PredlagajVezavo does, gets 't' here.
      if (zbirka && zbirka->izvornaKoda == KODA_SL && c != 0 && zastavice) {
        const bool bit = (static_cast<uint8_t>(zastavice[0]) & 2) != 0;
        if ((c == 'n' && !bit) || (c == 'd' && bit)) return 'r';
      }
      return 't';
    default: return 't';
  }
}

// Rewrites a phrase from case izSklona into vSklon and returns the number of source words covered,
// 0 if it can't. Words in another case, and those the lexicon has no form for, are copied as
// written. The count can be smaller than the node's word list, because the work ends at the first
// hole in the indices; callers extend the finding by this count.
int32_t PrPravopisnik1::PredlagajSklon(RPredlog& predlog, const char* vozlisce, char izSklona, char vSklon,
                                       const char* besedilo, PrPodatkiBesedila* analiza, PrPodatkiBesedila* zetoni) {
  if (vozlisce == nullptr || zbirka == nullptr) return 0;
  const char* otrok = std::strlen(vozlisce) > 6 ? vozlisce + 6 : "";
  if (std::strncmp(otrok, "(-ODV", 5) == 0) return 0;

  // A personal pronoun phrase: one pronoun in the target case.
  if (std::strncmp(otrok, "(-SFR:(-DSF:(-JED:(-NOZ", 23) == 0) {
    // These four offsets follow directly on the matched prefix: 6 characters of the node's head
    // plus the 23 compared give 29.
    const char povratni = besede::Znak(vozlisce, 29), stevilo = besede::Znak(vozlisce, 30);
    const char spol = besede::Znak(vozlisce, 31), oseba = besede::Znak(vozlisce, 32);
    predlog.Pocisti();
    // With 's' a form of the listed "ta" entry is tried first; if the lexicon has none, the
    // personal pronoun below is used instead.
    if (spol == 's') {
      char oznaka[20];
      KopirajOznako(oznaka, "Zk-");
      oznaka[3] = 's';
      oznaka[4] = stevilo;
      oznaka[5] = vSklon;
      const char* oblika =
          zbirka->TvoriObliko(zbirka->VrniLemoGesla(static_cast<uint32_t>(IdPosebnegaVzorca("ta (s)+Zk*"))), oznaka,
                              nullptr);
      if (ImaObliko(oblika)) {
        predlog.Dodaj(oblika);
        return 1;
      }
    }
    char opis[16];
    std::memset(opis, '-', 15);
    opis[15] = 0;
    opis[0] = oseba;
    opis[1] = spol;
    opis[2] = stevilo;
    opis[4] = vSklon;
    if (povratni == 'p' && vSklon != 'i') opis[10] = 's';
    DodajOsebniZaimek(predlog, opis);
    // The count is 1 even if no pronoun was appended, so callers must also test the buffer with
    // Prazen.
    return 1;
  }

  int32_t seznam[2000];
  const int32_t n = ZberiIndekseBesed(vozlisce, seznam, 2000, 2);
  if (n <= 0) return 0;
  char dolocnost = '-';
  // Definiteness is worked out only for a change into 't' from one of these cases. Otherwise it
  // stays '-' and the tags of the modifiers keep what they had.
  if (vSklon == 't' && (izSklona == 'd' || izSklona == 'i' || izSklona == 'm' || izSklona == 'o' || izSklona == 'r')) {
    char lastnosti[10] = "---------";
    const bool sfr = std::strncmp(vozlisce + 2, "SFR", 3) == 0 || std::strncmp(vozlisce + 1, "SFR", 3) == 0;
    DolociLastnostiSkupineEnostavno(sfr ? vozlisce : (otrok[0] ? otrok : vozlisce), lastnosti, zbirka, 0, 0, 0);
    dolocnost = lastnosti[6];
  }

  // The state of the walk: 0 lets a word in the source case be re-inflected, 1 follows a 'D' word
  // and copies everything after it, 2 follows a noun and copies the rest except nouns with 'm' or
  // 'i' in second place. A 'V' word turns 2 back to 0, so in noun, 'V', noun both nouns change,
  // while in noun, 'D', noun the last one stays as written.
  int32_t s = 0;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t w = seznam[k];
    if (!besede::Obstaja(analiza, w)) return k;
    const TOznakaBesede* r = besede::Branje(analiza, w, 0);
    const char* tag = besede::Oznaka(zbirka, r);
    int32_t preskoci = 0;
    // The case letter sits at position 4 in the tags of S, K and E and at 5 in the others; the new
    // case is written by the same split below.
    const char pozicija = (tag[0] == 'S' || tag[0] == 'K' || tag[0] == 'E') ? besede::Znak(tag, 4) : besede::Znak(tag, 5);
    if (tag[0] == 'D') {
      DodajBesedo(predlog, besedilo, analiza, w);
      s = 1;
    } else if (s == 2 && tag[0] == 'V') {
      DodajBesedo(predlog, besedilo, analiza, w);
      s = 0;
    } else if ((s == 0 || (s == 2 && tag[0] == 'S' && (tag[1] == 'm' || tag[1] == 'i'))) && r && r->idGesla != 0 &&
               pozicija == izSklona) {
      char oznaka[20];
      KopirajOznako(oznaka, tag);
      int32_t lema = 0;
      T_VEZAVEGESLA vezave = {};
      if (zbirka->VrniVezaveGesla(r->idGesla, &vezave) < 0) {
        lema = zbirka->VrniLemoGesla(static_cast<uint32_t>(r->idGesla));
      } else {
        int32_t geslo = vezave.drugaVrednost;
        const char c18 = oznaka[18];
        char nova = 0;
        if (oznaka[0] == 'P' && (c18 == 'w' || c18 == 'y')) nova = 'd';
        if (oznaka[0] == 'S' && (c18 == 'w' || c18 == 'y')) nova = 'o';
        if (oznaka[0] == 'R' && c18 == 'w') nova = 'n';
        // The comparison over 19 characters includes position 18, so the swapped letter must match
        // too. Without such a reading the entry named by the valency record stays. The position is
        // then blanked for the form request.
        if (nova) {
          oznaka[18] = nova;
          for (int32_t z = 0; z < besede::SteviloBranj(zetoni, w); ++z) {
            const TOznakaBesede* zr = besede::Branje(zetoni, w, z);
            if (std::strncmp(besede::Oznaka(zbirka, zr), oznaka, 19) == 0) {
              geslo = zr->idGesla;
              break;
            }
          }
          oznaka[18] = '-';
        }
        lema = zbirka->VrniLemoGesla(static_cast<uint32_t>(geslo));
      }
      const bool samostalniska = oznaka[0] == 'S' || oznaka[0] == 'K' || oznaka[0] == 'E';
      oznaka[samostalniska ? 4 : 5] = vSklon;
      if (dolocnost == 'n' || dolocnost == 'd') {
        if (oznaka[0] == 'P') oznaka[8] = dolocnost;
        if (oznaka[0] == 'K') oznaka[9] = dolocnost;
      }
      const char* oblika = zbirka->TvoriObliko(lema, oznaka, nullptr);
      // One looser request per class: a 'Z' tag gives up its 'd' at 8, a 'K' tag its positions 3,
      // 10 and 11.
      if (!ImaObliko(oblika) && oznaka[0] == 'Z' && oznaka[8] == 'd') {
        oznaka[8] = '-';
        oblika = zbirka->TvoriObliko(lema, oznaka, nullptr);
      } else if (!ImaObliko(oblika) && oznaka[0] == 'K') {
        oznaka[3] = oznaka[10] = oznaka[11] = '-';
        oblika = zbirka->TvoriObliko(lema, oznaka, nullptr);
      }
      if (ImaObliko(oblika)) {
        predlog.Dodaj(oblika[0] == '=' && oblika[1] ? oblika + 1 : oblika);
        // A reading over 3 words skips the next 2, since the new form replaces all of them. When
        // no form was found nothing is skipped and each word is handled by itself.
        if (r->steviloBesed > 1) preskoci = r->steviloBesed - 1;
      } else {
        DodajBesedo(predlog, besedilo, analiza, w);
      }
      // Set even if the noun had no form and was copied, so the words after it are treated alike
      // in both cases.
      if (oznaka[0] == 'S') s = 2;
    } else {
      DodajBesedo(predlog, besedilo, analiza, w);
    }
    // Words covered by a multi-token reading are already in the form.
    while (preskoci > 0 && Sosednji(seznam, n, k)) {
      ++k;
      --preskoci;
    }
    // k already includes the skipped words, so k + 1 counts source words and not the words of the
    // new text.
    if (!Sosednji(seznam, n, k)) return k + 1;
    DodajRazmik(predlog, besedilo, analiza, seznam[k], seznam[k + 1]);
  }
  return n;
}

// Rebuilds a predicate with new letters at tag positions 4, 5 and 6. The result is the size of the
// node's word list if at least one verb form was generated, otherwise 0; the buffer may hold
// copied words even then, so the return value decides whether it can be used.
int32_t PrPravopisnik1::PredlagajGlagol(RPredlog& predlog, const char* vozlisce, char c4, char c5, char c6,
                                        const char* besedilo, PrPodatkiBesedila* analiza, PrPodatkiBesedila* zetoni) {
  if (vozlisce == nullptr || zbirka == nullptr) return 0;
  const char g = besede::Znak(vozlisce, 8), a = besede::Znak(vozlisce, 9), b = besede::Znak(vozlisce, 10);
  if (g != 'G' || !((a == 'G' && b == 'L') || (a == 'N' && b == 'E') || (a == 'P' && b == 'O'))) return 0;
  int32_t seznam[2000];
  const int32_t n = ZberiIndekseBesed(vozlisce, seznam, 2000, 0);
  if (n <= 0) return 0;
  bool zgrajen = false;
  const char nove[3] = {c4, c5, c6};
  for (int32_t k = 0; k < n; ++k) {
    const int32_t w = seznam[k];
    if (!besede::Obstaja(analiza, w)) break;
    const TOznakaBesede* r = besede::Branje(analiza, w, 0);
    const char* tag = besede::Oznaka(zbirka, r);
    int32_t preskoci = 0;
    if (r && r->idGesla != 0 && tag[0] == 'G') {
      char oznaka[20];
      KopirajOznako(oznaka, tag);
      // A zero argument keeps the old letter, and a '-' in the tag is never filled in. With '3',
      // 0, 0 only position 4 changes, and only if it held a letter.
      for (int32_t m = 0; m < 3; ++m)
        if (nove[m] != 0 && oznaka[4 + m] != '-') oznaka[4 + m] = nove[m];
      const int32_t lema = VrniLemoBranja(analiza, zetoni, w, 0);
      const char* oblika = zbirka->TvoriObliko(lema, oznaka, nullptr);
      if (!ImaObliko(oblika) && oznaka[14] != '-') {
        oznaka[14] = '-';
        oblika = zbirka->TvoriObliko(lema, oznaka, nullptr);
      }
      if (ImaObliko(oblika)) {
        predlog.Dodaj(oblika);
        zgrajen = true;
        if (r->steviloBesed > 1) preskoci = r->steviloBesed - 1;
      } else {
        DodajBesedo(predlog, besedilo, analiza, w);
      }
    } else {
      DodajBesedo(predlog, besedilo, analiza, w);
    }
    while (preskoci > 0 && Sosednji(seznam, n, k)) {
      ++k;
      --preskoci;
    }
    if (Sosednji(seznam, n, k)) DodajRazmik(predlog, besedilo, analiza, seznam[k], seznam[k + 1]);
  }
  return zgrajen ? n : 0;
}
