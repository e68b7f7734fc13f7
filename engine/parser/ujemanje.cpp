// Case and agreement filters of the Slovenian clause rules: keep the readings
// of a word that fit the cases a preposition governs, and drop the readings
// of two neighbouring words that cannot agree (modifier and noun, noun and
// the case of the word after it).
//
// The agreement filters drop readings only where some reading of the word
// stays (one that agrees, or one they do not judge, such as an adverb): when
// every reading is a modifier or noun that disagrees, the two words are no
// modifier and noun (a predicative adjective before its complement, "je
// podoben vaši številki"), and keeping the one reading that the removal of
// the others happens to leave would only hide the right one.
#include "engine/parser/analiza1.h"
#include "engine/parser/ciscenje.h"

namespace {

using ciscenje::JeMed;
using ciscenje::PridevnikPrilastek;
using ciscenje::StevnikBesedni;
using ciscenje::ZaimekPS;
using oznaka::Crka;

// Gender, number and case of one reading.
struct Trojica {
  char spol, stevilo, sklon;
};

// Letter k, or letter n when k is '-' (the override letters of a tag name
// the agreement number and case when they differ from the form's own).
char CrkaAli(const char* t, int32_t k, int32_t n) {
  const char c = Crka(t, k);
  return c == '-' ? Crka(t, n) : c;
}

// Two letters of gender, number or case agree when they are equal or one is
// not given ('-'): a word that does not decline for a feature ("kg", "MB")
// agrees in it with anything.
bool CrkiUjemata(char a, char b) { return a == '-' || b == '-' || a == b; }

// Ordinal, collective or cardinal numeral as agreement sees it.
bool StevnikGlavni(const char* t) {
  return Crka(t, 0) == 'K' && Crka(t, 1) == 'g' && JeMed(Crka(t, 5), "ba");
}

// Triples of the live readings of a word, at most TROJIC_UJEMANJA (readings
// past that are passed over). False when a live reading gives none.
template <class Tvori>
bool ZberiTrojice(const PrAnaliza1& a, int32_t p, Trojica* trojice, int32_t* stevilo, Tvori tvori) {
  *stevilo = 0;
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k && *stevilo < meje::TROJIC_UJEMANJA; ++r) {
    const TOznakaBesede& b = *a.Branje(p, r);
    if (!PrAnaliza1::Zivo(b)) continue;
    if (!tvori(a.Oznaka(b), &trojice[*stevilo])) return false;
    ++*stevilo;
  }
  return true;
}

// Some live reading of word p would stay: the test answers 1 (it agrees)
// or -1 (the test does not judge it) for it.
template <class Test>
bool NekaZivaOstane(const PrAnaliza1& a, int32_t p, Test test) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r)
    if (PrAnaliza1::Zivo(*a.Branje(p, r)) && test(*a.Branje(p, r)) != 0) return true;
  return false;
}

}  // namespace

int32_t PrAnaliza1::ObdrziSklone(int32_t p, const char* skloni) {
  if (skloni == nullptr || p < 0 || p >= steviloBesed) return 0;
  auto vSklonih = [skloni](char c) { return JeMed(c, skloni); };
  // A reading that fits: an adverb, or a declined word in one of the cases.
  auto ustreza = [&](const char* t) {
    switch (Crka(t, 0)) {
      case 'R': return true;
      case 'S': return vSklonih(Crka(t, 4));
      case 'Z': return Crka(t, 10) != 'r' && vSklonih(Crka(t, 5));
      case 'K': return StevnikBesedni(t) && vSklonih(Crka(t, 4));
      case 'P': return Crka(t, 1) != 'g' && vSklonih(Crka(t, 5));
      default: return false;
    }
  };
  bool kateroUstreza = false;
  for (int32_t r = 0, k = SteviloBranj(p); r < k && !kateroUstreza; ++r)
    kateroUstreza = Zivo(*Branje(p, r)) && ustreza(Oznaka(*Branje(p, r)));
  if (!kateroUstreza) return 0;
  for (int32_t r = 0, k = SteviloBranj(p); r < k; ++r) {
    if (!Zivo(*Branje(p, r))) continue;
    const char* t = Oznaka(*Branje(p, r));
    bool odstrani = false;
    switch (Crka(t, 0)) {
      case 'S': odstrani = !vSklonih(Crka(t, 4)); break;
      case 'Z': odstrani = Crka(t, 10) != 'r' && !vSklonih(Crka(t, 5)); break;
      case 'K': odstrani = StevnikBesedni(t) && !vSklonih(Crka(t, 4)); break;
      case 'P': odstrani = Crka(t, 1) == 'g' || !vSklonih(Crka(t, 5)); break;
      case 'G': odstrani = true; break;
      default: break;
    }
    if (odstrani) OdstraniOznakoBesede(p, r, 0);
  }
  return 0;
}

int32_t PrAnaliza1::OdstraniNeujemanje(int32_t w) {
  if (w < 0 || w + 1 >= steviloBesed) return 0;
  const int32_t x = w + 1;
  Trojica trojice[meje::TROJIC_UJEMANJA];
  int32_t stevilo = 0;

  // The modifier's gender, number and case decide the noun after it.
  auto trojicaPrilastka = [](const char* t, Trojica* o) {
    if (PridevnikPrilastek(t)) *o = {Crka(t, 3), CrkaAli(t, 11, 4), CrkaAli(t, 12, 5)};
    else if (Crka(t, 0) == 'Z' && Crka(t, 10) == 'p' && Crka(t, 1) != 'z')
      *o = {Crka(t, 3), CrkaAli(t, 14, 4), CrkaAli(t, 15, 5)};
    else if (StevnikBesedni(t)) *o = {Crka(t, 2), Crka(t, 3), Crka(t, 4)};
    else if (StevnikGlavni(t)) *o = {Crka(t, 2), CrkaAli(t, 10, 3), CrkaAli(t, 11, 4)};
    else return false;
    return true;
  };
  const bool prilastki = SteviloBranj(w) > 0 && ZberiTrojice(*this, w, trojice, &stevilo, trojicaPrilastka);
  // Whether a reading of the word after agrees with a modifier triple: 1
  // agrees, 0 does not, -1 the reading is no noun-like word.
  auto ujemaZPrilastkom = [&](const char* t) {
    if (Crka(t, 0) == 'S' || StevnikBesedni(t)) {
      for (int32_t i = 0; i < stevilo; ++i)
        if (CrkiUjemata(trojice[i].stevilo, Crka(t, 3)) && CrkiUjemata(trojice[i].sklon, Crka(t, 4)) &&
            CrkiUjemata(trojice[i].spol, Crka(t, 2)))
          return 1;
      return 0;
    }
    if (PridevnikPrilastek(t) || ZaimekPS(t)) {
      for (int32_t i = 0; i < stevilo; ++i)
        if (trojice[i].spol == Crka(t, 3) && trojice[i].stevilo == Crka(t, 4) && trojice[i].sklon == Crka(t, 5))
          return 1;
      return 0;
    }
    return -1;
  };
  if (prilastki && stevilo > 0 &&
      NekaZivaOstane(*this, x, [&](const TOznakaBesede& b) { return ujemaZPrilastkom(Oznaka(b)); })) {
    for (int32_t r = SteviloBranj(x) - 1; r >= 0; --r) {
      if (Zivo(*Branje(x, r)) && ujemaZPrilastkom(Oznaka(*Branje(x, r))) == 0) OdstraniOznakoBesede(x, r, 0);
    }
  }

  // The noun's gender, number and case decide the modifier before it.
  auto trojicaJedra = [](const char* t, Trojica* o) {
    if (Crka(t, 0) == 'S') *o = {Crka(t, 2), Crka(t, 3), Crka(t, 4)};
    else if (PridevnikPrilastek(t) || ZaimekPS(t)) *o = {Crka(t, 3), Crka(t, 4), Crka(t, 5)};
    else return false;
    return true;
  };
  const bool samostalniki = SteviloBranj(x) > 0 && ZberiTrojice(*this, x, trojice, &stevilo, trojicaJedra);
  if (samostalniki && stevilo > 0) {
    bool vsiRodilnik = true, vsiMestnikOrodnik = true, imaM = false, imaO = false;
    for (int32_t i = 0; i < stevilo; ++i) {
      const char s = trojice[i].sklon;
      vsiRodilnik = vsiRodilnik && s == 'r';
      vsiMestnikOrodnik = vsiMestnikOrodnik && (s == 'm' || s == 'o');
      imaM = imaM || s == 'm';
      imaO = imaO || s == 'o';
    }
    // "od" before a genitive is the preposition, not the noun "oda".
    if (vsiRodilnik && JeBeseda(w, "od")) OdstraniLemo(w, LEMA_ODA);
    auto ujema = [&](char spol, char stevilo_, char sklon) {
      for (int32_t i = 0; i < stevilo; ++i)
        if (CrkiUjemata(trojice[i].spol, spol) && trojice[i].stevilo == stevilo_ && trojice[i].sklon == sklon)
          return true;
      return false;
    };
    // When the next word can only be locative or instrumental, a noun or
    // nominal pronoun before it must have one of those cases too.
    auto sklonUjema = [&](char c) { return c == '-' || (c == 'm' && imaM) || (c == 'o' && imaO); };
    // Whether a reading of the word before stays: 1 it agrees, 0 it goes, -1
    // the rule does not judge it.
    auto ostaneProtiJedru = [&](const TOznakaBesede& b) {
      if (b.steviloBesed > 1) return -1;
      const char* t = Oznaka(b);
      if (PridevnikPrilastek(t)) return ujema(Crka(t, 3), CrkaAli(t, 11, 4), CrkaAli(t, 12, 5)) ? 1 : 0;
      if (Crka(t, 0) == 'Z' && Crka(t, 1) != 'z' && Crka(t, 10) == 'p')
        return ujema(Crka(t, 3), CrkaAli(t, 14, 4), CrkaAli(t, 15, 5)) ? 1 : 0;
      if (Crka(t, 0) == 'Z' && Crka(t, 1) == 'z') return -1;
      if (StevnikBesedni(t) || StevnikGlavni(t)) return ujema(Crka(t, 2), CrkaAli(t, 10, 3), CrkaAli(t, 11, 4)) ? 1 : 0;
      if (vsiMestnikOrodnik) {
        if (Crka(t, 0) == 'S') return sklonUjema(Crka(t, 4)) ? 1 : 0;
        if (Crka(t, 0) == 'Z' && Crka(t, 10) == 's') return sklonUjema(Crka(t, 5)) ? 1 : 0;
        if (Crka(t, 0) == 'K' && Crka(t, 1) == '-') return Crka(t, 5) != 'r' ? 1 : 0;
      }
      return -1;
    };
    const bool kateraOstane = NekaZivaOstane(*this, w, ostaneProtiJedru);
    for (int32_t r = SteviloBranj(w) - 1; r >= 0 && kateraOstane; --r) {
      const TOznakaBesede& b = *Branje(w, r);
      if (Zivo(b) && ostaneProtiJedru(b) == 0) OdstraniOznakoBesede(w, r, 0);
    }
  }

  // After a noun, a locative or instrumental word needs the noun to be
  // in that case too (both cases at once leave it open).
  if (SteviloBranj(w) > 0) {
    bool zivo = false, samoSamostalniki = true, samM = false, samO = false;
    for (int32_t r = 0, k = SteviloBranj(w); r < k; ++r) {
      if (!Zivo(*Branje(w, r))) continue;
      zivo = true;
      const char* t = Oznaka(*Branje(w, r));
      if (Crka(t, 0) == 'G') continue;
      if (Crka(t, 0) != 'S') {
        samoSamostalniki = false;
        break;
      }
      samM = samM || Crka(t, 4) == 'm';
      samO = samO || Crka(t, 4) == 'o';
    }
    if (zivo && samoSamostalniki && !(samM && samO)) {
      for (int32_t r = SteviloBranj(x) - 1; r >= 0; --r) {
        if (!Zivo(*Branje(x, r))) continue;
        const char* t = Oznaka(*Branje(x, r));
        char sklon = 0;
        if (Crka(t, 0) == 'S' || StevnikBesedni(t)) sklon = Crka(t, 4);
        else if (PridevnikPrilastek(t) || ZaimekPS(t)) sklon = Crka(t, 5);
        if ((sklon == 'm' && !samM) || (sklon == 'o' && !samO)) OdstraniOznakoBesede(x, r, 0);
      }
    }
  }
  return 0;
}
