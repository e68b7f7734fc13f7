// Suggestions for word findings: the standard form of a non-standard or
// misspelt word (through the lexicon's form generator), and a replacement
// word for a replaceable one (from the lemmas its description names).
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

namespace {

using besede::ImaObliko;
using besede::KopirajOznako;
using besede::VozlisceZaBesedo;
using besede::ZahtevaS;

// The subject places (kind 1) of the two records match each other both ways:
// the same digit, tag and word (the word of o's place by its lemma).
bool EnakiOsebki(PrZbirka* zbirka, const T_VEZAVEGESLA& o, const T_VEZAVEGESLA& l) {
  // Checks one direction: each kind 1 place of a needs a partner in b. Places of other kinds are
  // passed over, so two records without such places match. The flag says which side is o, because
  // only o's word goes through its lemma.
  auto vsebuje = [&](const T_VEZAVEGESLA& a, const T_VEZAVEGESLA& b, bool aJeO) {
    for (int32_t i = 0; i < a.steviloMest && i < 10; ++i) {
      if (a.vrste[i] != 1) continue;
      bool najdeno = false;
      for (int32_t j = 0; j < b.steviloMest && j < 10 && !najdeno; ++j) {
        if (b.vrste[j] != 1 || a.vloge[i] != b.vloge[j] || a.idOznake[i] != b.idOznake[j]) continue;
        const int32_t beseda = aJeO ? a.idBesede[i] : b.idBesede[j], druga = aJeO ? b.idBesede[j] : a.idBesede[i];
        // A place without a word (0) matches only another one without a word.
        najdeno = beseda == 0 ? druga == 0 : zbirka->VrniLemoGesla(static_cast<uint32_t>(beseda)) == druga;
      }
      if (!najdeno) return false;
    }
    return true;
  };
  return vsebuje(o, l, true) && vsebuje(l, o, false);
}

}  // namespace

// Finds the lemma from which forms of a reading are generated, 0 without a reading or lexicon. An
// entry without a valency record gives its own lemma. Otherwise the record's second value leads to
// a lemma, and a reading of the same word in zetoni whose lemma is linked to that one is
// preferred.
int32_t PrPravopisnik1::VrniLemoBranja(const PrPodatkiBesedila* analiza, const PrPodatkiBesedila* zetoni,
                                       int32_t beseda, int32_t branje) {
  const TOznakaBesede* r = besede::Branje(analiza, beseda, branje);
  if (r == nullptr || zbirka == nullptr) return 0;
  T_VEZAVEGESLA vezave = {};
  if (zbirka->VrniVezaveGesla(r->idGesla, &vezave) < 0) return zbirka->VrniLemoGesla(static_cast<uint32_t>(r->idGesla));
  int32_t d = vezave.drugaVrednost;
  int32_t prvi[16] = {}, drugi[16] = {};
  const int32_t parov = zbirka->VrniPovezaneLeme(zbirka->VrniLemoGesla(static_cast<uint32_t>(d)), prvi, drugi);
  // The first reading with a linked lemma wins; if there is none, or no pairs exist, d keeps the
  // record's second value.
  for (int32_t k = 0; k < besede::SteviloBranj(zetoni, beseda) && parov > 0; ++k) {
    const TOznakaBesede* z = besede::Branje(zetoni, beseda, k);
    const int32_t lema = zbirka->VrniLemoGesla(static_cast<uint32_t>(z->idGesla));
    bool najdena = false;
    for (int32_t x = 0; x < parov && x < 10; ++x) najdena = najdena || prvi[x] == lema;
    if (najdena) {
      d = z->idGesla;
      break;
    }
  }
  return zbirka->VrniLemoGesla(static_cast<uint32_t>(d));
}

// Reports a word with its generated form as the suggestion, or without one when the lexicon yields
// none. Nothing is reported if the form equals the written text or the reading is missing. The
// return value is the number of words the reading covers, whether or not a finding was added.
int32_t PrPravopisnik1::PredlagajObliko(int32_t koda, int32_t b, int32_t branje, const char* besedilo,
                                        PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                        PrPodatkiBesedila* zetoni) {
  const TOznakaBesede* r = besede::Branje(analiza, b, branje);
  if (r == nullptr || zbirka == nullptr) return 1;
  int32_t pokritih = r->steviloBesed > 1 ? r->steviloBesed : 1;
  // Keeps the reading inside the text: at word 7 of 9, a reading over 4 words is cut to 2.
  if (b + pokritih > analiza->steviloBesed) pokritih = analiza->steviloBesed - b;
  char oznaka[20];
  KopirajOznako(oznaka, besede::Oznaka(zbirka, r));
  oznaka[18] = '-';

  // The lemma: the entry's own, or the one its valency record points to.
  int32_t lema = 0;
  T_VEZAVEGESLA vezave = {};
  if (zbirka->VrniVezaveGesla(r->idGesla, &vezave) < 0) {
    lema = zbirka->VrniLemoGesla(static_cast<uint32_t>(r->idGesla));
  } else {
    int32_t geslo = vezave.drugaVrednost;
    const char v = oznaka[0], c1 = oznaka[1];
    // For these tags the letter at position 1 is replaced and a reading in zetoni with exactly
    // that tag supplies the entry. The new letter also stays in the tag for the form request
    // below, even if no reading matched.
    if (((v == 'P' || v == 'S') && (c1 == 'w' || c1 == 'y')) || (v == 'R' && c1 == 'w')) {
      oznaka[1] = v == 'S' ? 'o' : v == 'P' ? 'd' : 'n';
      for (int32_t k = 0; k < besede::SteviloBranj(zetoni, b); ++k) {
        const TOznakaBesede* z = besede::Branje(zetoni, b, k);
        if (std::strncmp(besede::Oznaka(zbirka, z), oznaka, 19) == 0) {
          geslo = z->idGesla;
          break;
        }
      }
    } else {
      // The same choice through linked lemmas as in VrniLemoBranja.
      int32_t prvi[16] = {}, drugi[16] = {};
      const int32_t parov = zbirka->VrniPovezaneLeme(zbirka->VrniLemoGesla(static_cast<uint32_t>(geslo)), prvi, drugi);
      for (int32_t k = 0; k < besede::SteviloBranj(zetoni, b) && parov > 0; ++k) {
        const TOznakaBesede* z = besede::Branje(zetoni, b, k);
        const int32_t l = zbirka->VrniLemoGesla(static_cast<uint32_t>(z->idGesla));
        bool najdena = false;
        for (int32_t x = 0; x < parov && x < 10; ++x) najdena = najdena || prvi[x] == l;
        if (najdena) {
          geslo = z->idGesla;
          break;
        }
      }
    }
    lema = zbirka->VrniLemoGesla(static_cast<uint32_t>(geslo));
  }

  RPredlog predlog;
  int32_t idOznake = 0;
  const char* oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
  if (!ImaObliko(oblika)) {
    // A verb with 'd' at position 8 and no form of its own is asked for again with 'n', and "ne "
    // goes in front only if that succeeds.
    if (oznaka[0] == 'G' && oznaka[8] == 'd') {
      oznaka[8] = 'n';
      oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
      if (ImaObliko(oblika)) predlog.Dodaj("ne ");
    } else if (oznaka[0] == 'P' || oznaka[0] == 'R') {
      // Position 1 is opened first; only if that fails does the narrower step from accusative to
      // nominative follow.
      oznaka[1] = '-';
      oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
      // The masculine singular accusative of an inanimate noun's modifier is
      // its nominative ("Lukov avto" in either case); a lexicon may give
      // that form for the nominative only.
      if (!ImaObliko(oblika) && oznaka[0] == 'P' && oznaka[3] == 'm' && oznaka[4] == 'e' && oznaka[5] == 't' &&
          oznaka[8] == 'n') {
        oznaka[5] = 'i';
        oznaka[8] = '-';
        oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
      }
    }
  }
  if (!ImaObliko(oblika)) {
    // Without a suggestion the finding covers one word and its level is 3 lower than with one: 3
    // against 6 for code 75, 6 against 9 for the rest.
    Dodaj(napake, koda, koda == 75 ? 3 : 6, b, 1, 0, nullptr);
    return pokritih;
  }
  predlog.Dodaj(oblika);
  const int32_t od = analiza->zacetekBesede[b];
  // The length runs from the start of the first covered word to the end of the last, gaps
  // included. Words at 10 (3 long) and 14 (5 long) give 14 + 5 - 10 = 9.
  const int32_t dolzina = analiza->zacetekBesede[b + pokritih - 1] + analiza->dolzinaBesede[b + pokritih - 1] - od;
  if (dolzina == predlog.Dolzina() && std::memcmp(besedilo + od, predlog.Besedilo(), static_cast<size_t>(dolzina)) == 0)
    return pokritih;
  Dodaj(napake, koda, koda == 75 ? 6 : 9, b, pokritih, 1, predlog.Besedilo());
  return pokritih;
}

// Replaces a word by a lemma its description offers. The lemma is chosen first, then either the
// clause is rebuilt through PredlagajVezavo or a form is generated in the word's place, with the
// governed phrase re-inflected when a new preposition needs another case. Returns the number of
// words dealt with, or -1 when the suggestion overflowed its buffer.
int32_t PrPravopisnik1::PredlagajZamenjavo(int32_t koda, int32_t b, int32_t branje, const char* besedilo,
                                           PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                                           PrPodatkiBesedila* zetoni) {
  const TOznakaBesede* r = besede::Branje(analiza, b, branje);
  int32_t pokritih = r && r->steviloBesed > 1 ? r->steviloBesed : 1;
  if (b + pokritih > analiza->steviloBesed) pokritih = analiza->steviloBesed - b;
  // The common way out when no suggestion can be made: the finding is still reported, on the word
  // alone, and 1 is returned even for a reading over several words.
  auto brez = [&]() {
    const int32_t raven = koda == 2 ? 5 : koda == 30 ? 2 : koda == 60 ? 1 : 4;
    Dodaj(napake, koda, raven, b, 1, 0, nullptr);
    return 1;
  };
  if (r == nullptr || zbirka == nullptr) return brez();

  // The description and the lemmas it offers in the word's place.
  int32_t opis = r->opisi[0];
  int32_t vrsta = 0, zastavice = 0, cetrta = 0, peta = 0;
  uint8_t bajt = 0;
  char razred = 0;
  zbirka->VrniLastnostiOpisa(opis, &vrsta, &bajt, &razred, &zastavice, &cetrta, &peta);
  // A nonzero fifth value names another description, which takes the place of the first before the
  // lemmas are read.
  if (peta != 0) opis = peta;
  if ((opis & 0xFFFFFF) == 0 || (zastavice & 0x2) != 0) return brez();
  int32_t leme[30] = {};
  int32_t stLem = zbirka->VrniLemeOpisa(opis, leme, 30);
  if (stLem <= 0) return brez();
  if (stLem > 30) stLem = 30;

  const char* analizaStavka = besede::AnalizaStavka(analiza, stavek);
  // A single lemma, or a word without a valency record, is accepted without a look at the clause.
  // With two or more lemmas and a record, one must pass the tests below or no suggestion is made.
  int32_t lema = leme[0];
  T_VEZAVEGESLA o = {};
  if (stLem >= 2 && zbirka->VrniVezaveGesla(r->idGesla, &o) >= 0) {
    // The first lemma whose valency frame fits the word's and the clause.
    lema = 0;
    const char* amp = std::strchr(analizaStavka, '&');
    const size_t doAmp = amp ? static_cast<size_t>(amp - analizaStavka) : std::strlen(analizaStavka);
    const char c20 = besede::Znak(analizaStavka, 20);
    for (int32_t k = 0; k < stLem && lema == 0; ++k) {
      T_VEZAVEGESLA l = {};
      if (zbirka->VrniVezaveLeme(leme[k], &l) < 0) continue;
      // The flags 0x4 and 0x2000000 exclude each other between the word and its replacement. The
      // character at 20 of the clause's analysis rules out one of them in the same way.
      if (((o.zastavice & 0x4) && (l.zastavice & 0x2000000)) || ((o.zastavice & 0x2000000) && (l.zastavice & 0x4)))
        continue;
      if ((c20 == 't' && (l.zastavice & 0x2000000)) || (c20 == 'n' && (l.zastavice & 0x4))) continue;
      bool ustreza = true;
      for (int32_t m = 0; m < l.steviloMest && m < 10 && ustreza; ++m) {
        // Places without a digit or with flag 0x1 aren't required of the clause. For the others a
        // node with the digit must open before the first '&': digit 3 looks for "(3".
        if (l.vloge[m] == 0 || (l.zastaviceMest[m] & 0x1)) continue;
        const char vozel[3] = {'(', static_cast<char>('0' + l.vloge[m] % 10), 0};
        const char* najden = std::strstr(analizaStavka, vozel);
        ustreza = najden && static_cast<size_t>(najden - analizaStavka) < doAmp;
      }
      if (ustreza) lema = leme[k];
    }
    if (lema == 0) return brez();
  }
  // A sense whose frame is advised against, and the correct frame as a
  // derived lemma: the same verb rebuilds the clause; another verb takes
  // the word's place.
  T_VEZAVEGESLA l = {};
  // The record is read again here because o was filled above only when there were several lemmas.
  if (analizaStavka[0] != 0 && analizaStavka[0] != '/' && zbirka->VrniVezaveGesla(r->idGesla, &o) >= 0 &&
      zbirka->VrniVezaveLeme(lema, &l) >= 0 && l.drugaVrednost != 0 && l.steviloMest > 0 &&
      ((l.zastavice & 0x1000) == 0 || besede::Znak(analizaStavka, 19) == 't')) {
    // The kind 1 places must agree and both records must lead to the same lemma. PredlagajVezavo
    // then reports by itself; its 0 means nothing could be rebuilt and falls back to the plain
    // finding, while -1 is passed on.
    if (EnakiOsebki(zbirka, o, l) && zbirka->VrniLemoGesla(static_cast<uint32_t>(o.drugaVrednost)) == l.drugaVrednost) {
      const int32_t n = PredlagajVezavo(koda, b, o, l, besedilo, analiza, napake, stavek, zetoni);
      return n != 0 ? n : brez();
    }
    lema = l.drugaVrednost;
  }
  // Offering the word's own lemma would be no replacement.
  if (lema == zbirka->VrniLemoGesla(static_cast<uint32_t>(r->idGesla))) return brez();

  // The replacement's form in the word's place.
  char oznaka[20];
  KopirajOznako(oznaka, besede::Oznaka(zbirka, r));
  oznaka[18] = '-';
  // These positions describe the old word rather than its role in the sentence, so they are opened
  // before the new lemma is asked for a form.
  switch (oznaka[0]) {
    case 'S': oznaka[1] = oznaka[2] = '-'; break;
    case 'P': case 'R': case 'L': oznaka[1] = '-'; break;
    case 'G': oznaka[1] = oznaka[14] = '-'; break;
    default: break;
  }
  int32_t idOznake = 0;
  const char* oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
  // A preposition in place of one that governs another case: the phrase it
  // governs is re-inflected from the parse ("tekom tedna" -> "med tednom").
  RPredlog zveza;
  int32_t zvezaBesed = 0;
  char novPredlog[64];
  // Reached when the new preposition has no form for the old case. The case is opened, and the tag
  // that comes back says which one it governs. In "tekom tedna" the phrase after the preposition
  // is then turned into "tednom" to fit "med".
  if (!ImaObliko(oblika) && oznaka[0] == 'D' && analizaStavka[0] != '/') {
    const char izSklona = oznaka[3];
    oznaka[3] = '-';
    oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
    if (!ImaObliko(oblika)) return brez();
    const char vSklon = besede::Znak(zbirka->VrniOznako(static_cast<uint32_t>(idOznake)), 3);
    const char* vozlisce = VozlisceZaBesedo(analizaStavka, b);
    if (vozlisce == nullptr || vSklon == 0) return brez();
    // The generator's buffer is reused by the re-inflection below.
    if (std::strlen(oblika) >= sizeof novPredlog) return brez();
    std::strcpy(novPredlog, oblika);
    oblika = novPredlog;
    // A referent (ORI) stands for a phrase written elsewhere: nothing to
    // re-inflect here, so no suggestion.
    if (std::strncmp(vozlisce, "(-ORI", 5) == 0) return brez();
    zvezaBesed = PredlagajSklon(zveza, vozlisce, izSklona, vSklon, besedilo, analiza, zetoni);
    if (zvezaBesed <= 0 || zveza.Prazen()) return brez();
  } else if (!ImaObliko(oblika)) {
    // Other classes get a single retry with one position opened; those not listed have none. A
    // preposition in a clause whose analysis starts with '/' also ends here and gets no
    // suggestion, as there is no parse to re-inflect from.
    const int32_t mesto = oznaka[0] == 'P' ? 6 : oznaka[0] == 'S' ? 3 : oznaka[0] == 'V' ? 5 : -1;
    if (mesto < 0) return brez();
    oznaka[mesto] = '-';
    oblika = zbirka->TvoriObliko(lema, oznaka, &idOznake);
    if (!ImaObliko(oblika)) return brez();
  }
  RPredlog predlog;
  // The choice between "z" and "s" depends on the word after the covered ones, so that word must
  // exist.
  if (zbirka->izvornaKoda == KODA_SL && std::strcmp(oblika, "z") == 0 && besede::Obstaja(analiza, b + pokritih) &&
      ZahtevaS(besede::Besedilo(besedilo, analiza, b + pokritih)))
    predlog.Dodaj("s");
  else
    predlog.Dodaj(oblika);
  if (!zveza.Prazen()) {
    predlog.Dodaj(" ");
    predlog.Dodaj(zveza.Besedilo());
    // The finding grows over the re-inflected phrase: "tekom" is 1 word and "tedna" 1 more, so 2
    // words are replaced by "med tednom".
    pokritih += zvezaBesed;
    if (b + pokritih > analiza->steviloBesed) pokritih = analiza->steviloBesed - b;
  }
  // Unlike the other failures this one adds no finding; a cut-off text must not be offered.
  if (predlog.Prepoln()) return -1;
  if (pokritih == 1 && predlog.Dolzina() == analiza->dolzinaBesede[b] &&
      std::memcmp(besedilo + analiza->zacetekBesede[b], predlog.Besedilo(), static_cast<size_t>(predlog.Dolzina())) == 0)
    return brez();

  // A conjunction in place of a compound one: the comma inside it is the
  // finding, not the word choice.
  const char* nova = zbirka->VrniOznako(static_cast<uint32_t>(idOznake));
  // The word choice itself is not reported on this path: each comma among the covered words gives
  // a finding 114, and without a comma there is none.
  if (koda == 2 && nova && nova[0] == 'V' && besede::Znak(nova, 5) == 'd') {
    for (int32_t w = b; w < b + pokritih; ++w) {
      if (!besede::JeTocno(besedilo, analiza, w, ",")) continue;
      const int32_t pred = b - 1;
      const char* t = besede::OznakaPrvega(zbirka, analiza, pred);
      // Decides how much the comma finding covers. After an ordinary word the stretch from b
      // through the comma is marked, so b = 4 with the comma at 6 gives 3 words. After
      // punctuation, "in", "ali", "ki" or a 'V' or 'L' word, or when the comma is word b itself,
      // only the comma is marked.
      const bool celota = w != b && pred >= 0 && !besede::JeLocilo(analiza, pred) &&
                          !besede::Je(besedilo, analiza, pred, "in") && !besede::Je(besedilo, analiza, pred, "ali") &&
                          !besede::Je(besedilo, analiza, pred, "ki") && t[0] != 'V' && t[0] != 'L';
      if (celota)
        Dodaj(napake, 114, 8, b, w - b + 1, 15, nullptr);
      else
        Dodaj(napake, 114, 8, w, 1, 2, nullptr);
    }
    return pokritih;
  }
  // Each level is 3 above the one used by brez for the same code.
  const int32_t raven = koda == 2 ? 8 : koda == 30 ? 5 : koda == 60 ? 4 : 7;
  Dodaj(napake, koda, raven, b, pokritih, 1, predlog.Besedilo());
  return pokritih;
}
