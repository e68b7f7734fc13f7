// Roles of a stored constituent that enters the clause as one whole member:
// a predicative object (a stage-0 group with predicate-object letter "k"),
// a phrase (stages 1 to 9 and the wrapped copies from 200), and an inserted
// clause (stage 15).
#include <initializer_list>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// The clause has as many inserted members as members, and more than one.
bool SamiVstavki(const T_STANJE_ANALIZE& s) { return s.SteviloVstavkov > 1 && s.SteviloVstavkov == s.SteviloDelov; }

// After a clause-level LOC "v","q" (E 10 or 20) a phrase closes the clause
// part: 11 and 21 admit only the punctuation that may follow.
uint8_t PoLocilu(uint8_t e) { return e == 10 ? 11 : e == 20 ? 21 : 0; }

// A stage-202 constituent that marks a complement clause (code 1 to 3) in
// English: the predicate so far must be one that takes such a clause.
bool SprejmeDopolnilniStavek(const R& r) {
  const T_STANJE_ANALIZE& s = *r.kopija;
  const bool os = s.Osebek != 0;
  // The three forms tried with this all need Osebek set, Deleznik 4 and a VrstaGlagola other than
  // 4; only Nacin and Dolocilo vary.
  const auto Oblika = [&](uint8_t nacin, uint8_t dolocilo) {
    return os && s.Nacin == nacin && s.Deleznik == 4 && s.Dolocilo == dolocilo && s.VrstaGlagola != 4;
  };
  if (Oblika(1, 0) || Oblika(6, 0) || Oblika(1, 3)) return true;
  if (os && s.Nacin == 3 && s.Deleznik == 4 && s.Dolocilo == 4 && (s.VrstaGlagola == 1 || s.VrstaGlagola == 2))
    return true;
  if (os && s.Nacin == 5 && s.Deleznik == 4 && s.VrstaGlagola == 1 && (s.Dolocilo == 5 || s.Dolocilo == 6))
    return true;
  // Unlike the forms above, this one does not ask for Osebek: Deleznik 4 with the other three
  // fields zero is enough.
  if (s.Nacin == 0 && s.VrstaGlagola == 0 && s.Dolocilo == 0 && s.Deleznik == 4) return true;
  // Zveza calls this after its automaton step, so the state read here already counts the phrase
  // being added.
  const uint8_t st = s.StanjeAvtomata;
  if ((avtomat::VAvtomatu(st) && VrstaStavkaStanja(st) == 1) ||
      st == NaslednjeStanje(avtomat::ZACETNO, avtomat::VRSTA_IGP_T))
    return true;
  // The test against 0 matters: without it an empty complement would equal an empty demand and
  // pass.
  return s.Dopolnilo1 != 0 && s.Dopolnilo1 == s.Zahteva1 && R::NizVsebuje(s, "(*PVD:(-GNP");
}

}  // namespace

// Refusals that the candidate alone can settle come before Kopiraj. Later ones return before
// Nadaljuj, so a half-changed copy is not continued.
int32_t R::PovedkoviPredmet() {
  const T_STANJE_ANALIZE& k = *kandidat;
  const uint8_t e = k.Pricakovanje;
  if (Blokira(e) || !DovoljenaVrsta(k.StanjeAvtomata, avtomat::VRSTA_ZVEZA)) return NAPREJ;
  if (Param(2) && (k.Lastnosti & 0x4) && !(k.Lastnosti & 0x8)) return NAPREJ;
  if (a->kodaJezika == KODA_EN && SamiVstavki(k)) return NAPREJ;
  // Bit 0x20 marks a second predicative object, set below, so a third one is refused here.
  if ((k.Lastnosti & 0x120) || (k.Dovoljeno & 0x8) || ((k.Lastnosti & 0x1) && !(k.Lastnosti & 0x8000))) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  if ((s.Dovoljeno & 0x400) || !a->KorakZaporedja(&s)) return NAPREJ;
  KorakCrk();
  if (BesediloVsebuje("(-VPR")) return NAPREJ;
  // This must run before the count is raised, since it recognises the first member by a count of
  // 0.
  if (s.SteviloDelov == 0 && s.Veznik == 0 && s.Osebek != 2) s.PrviClen = 1;
  ++s.SteviloDelov;
  // Bit 0x8 records the first object and 0x20 the second: Lastnosti goes from 0 to 0x8, then to
  // 0x28. The second has conditions of its own.
  if (s.Lastnosti & 0x8) {
    if ((s.Dovoljeno & 0x100) || (s.Lastnosti & 0x4)) return NAPREJ;
    s.Lastnosti |= 0x20;
  } else {
    s.Lastnosti |= 0x8;
  }
  if (!Zapisi(Param(13) ? "(-PR4:" : "(-PRD:")) return KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  // A candidate that came with 0x100 was refused at the top, so this only drops a bit set during
  // the steps of this role.
  s.Lastnosti &= ~0x100u;
  s.Ocena += a->kodaJezika == KODA_EN ? -9000 : -550000;
  Nadaljuj();
  return NAPREJ;
}

int32_t R::Zveza() {
  const T_STANJE_ANALIZE& k = *kandidat;
  const uint8_t e = k.Pricakovanje;
  const uint8_t stopnja = c->Stopnja;
  const char povedkova = PovedkovaCrka();
  const int32_t jezik = a->kodaJezika;
  // Slovenian: a phrase may follow a particle or a free adverb ("dvakrat
  // na dan", "tudi v mestu").
  const bool poClenku = jezik == KODA_SL && k.Polozaj == 0x41 && stopnja >= STOPNJA_OVITA;
  if (k.Polozaj != 0 && !poClenku && !(e == 14 && stopnja == STOPNJA_OVITA_203 && povedkova == 'l')) return NAPREJ;
  if (Blokira(e) || !DovoljenaVrsta(k.StanjeAvtomata, avtomat::VRSTA_ZVEZA)) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  // Both counts include this phrase from here on, so the checks on s below see one more than those
  // on k.
  ++s.SteviloDelov;
  ++s.SteviloVstavkov;
  // Expectation 12 is what a class-5 phrase leaves behind, so a phrase straight after one is
  // heavily penalised but still possible.
  if (e == 12) s.Ocena -= 50000000;

  const bool oznacen = c->Oznaka == '*';
  if (stopnja == STOPNJA_OVITA) {
    if (jezik == KODA_EN && NizVsebuje(s, "(-ODVp")) return NAPREJ;
    if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_ZVEZA, jezik)) return NAPREJ;
  } else if (stopnja == STOPNJA_OVITA_202) {
    if (Param(2)) {
      if ((s.Zastavice & 0x10) && !(s.Zastavice & 0x1)) return NAPREJ;
      const bool brezGlagola = s.Deleznik == 0 && s.Dolocilo == 0 && s.Glagol == 0 && s.ImaOkvir1 == 0;
      if (s.Nacin != 0 && brezGlagola) return NAPREJ;
      if (s.Veznik == 'g' && s.Osebek == 1 && s.Pomoznik == 0 && brezGlagola) return NAPREJ;
      if ((s.Lastnosti & 0x4) && !(s.Lastnosti & 0x8)) return NAPREJ;
    }
    if (Param(6) && s.SteviloDelov == 0 && !oznacen &&
        ((s.Lastnosti & 0x800) || NizVsebuje(k, "(-LOCzv")))
      return NAPREJ;
    // A state with bit 0x80 needs a marked constituent with or without Param(7). The parameter
    // only decides the opposite case: a marked constituent without the bit costs 100000000 under
    // it and nothing otherwise.
    if (Param(7)) {
      if (s.Zastavice2 & 0x80) {
        if (!oznacen) return NAPREJ;
      } else if (oznacen) {
        s.Ocena -= 100000000;
      }
    } else if ((s.Zastavice2 & 0x80) && !oznacen) {
      return NAPREJ;
    }
    if (Blokira(s.Pricakovanje)) return KONEC;
    // The phrase is already counted, so one inserted member out of one becomes two of two and is
    // refused, while two of three passes.
    if (jezik == KODA_EN && SamiVstavki(s)) return NAPREJ;
    if (Param(2)) {
      // Each required complement must already be present under the same bit: required 0x5 with
      // only 0x1 present fails at 0x4.
      for (const uint32_t bit : {0x1u, 0x2u, 0x4u})
        if ((s.ObveznaDopolnila & bit) && !(s.Lastnosti & bit)) return NAPREJ;
    }
    if (!DovoljenaVrsta(s.StanjeAvtomata, avtomat::VRSTA_ZVEZA)) return NAPREJ;
    // Such a group is taken only in automaton state 0 and leaves that state unmoved; the
    // conjunction letter 'x' records it instead.
    if (SkupinaPRZ()) {
      if (s.StanjeAvtomata != 0 || jezik == KODA_DE) return NAPREJ;
      s.Veznik = 'x';
    } else if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_ZVEZA, jezik)) {
      return NAPREJ;
    }
    if (oznacen) s.Vprasalnica = 100;
    const uint8_t koda = c->KodaClena;
    if (koda != 0) {
      if (jezik == KODA_EN && koda >= 1 && koda <= 3 && !SprejmeDopolnilniStavek(*this)) return NAPREJ;
      // Codes 4, 5 and 6 need frame flags 0x40, 0x80 and 0x100 while the first complement is still
      // open. Without a frame nothing is checked and the code is simply stored.
      if (s.Dopolnilo1 == 0 && s.ImaOkvir1 && s.Okvir1 != nullptr) {
        const int32_t z = s.Okvir1->zastavice;
        if ((koda == 4 && !(z & 0x40)) || (koda == 5 && !(z & 0x80)) || (koda == 6 && !(z & 0x100))) return NAPREJ;
      }
      s.KodaClena = koda;
    }
    if (povedkova == 'a') {
      if (s.Dovoljeno & 0x80) return NAPREJ;
      s.Lastnosti |= 0x80;
    }
    // The value 1 comes from VrinjeniStavek under the same parameter; a following stage-202 phrase
    // moves it to 2 unless its letter is 'p'.
    if (Param(6) && s.Zaporedje == 1 && povedkova != 'p') s.Zaporedje = 2;
  } else if (stopnja == STOPNJA_OVITA_203) {
    if (Param(2) && (s.Lastnosti & 0x4) && !(s.Lastnosti & 0x8)) return NAPREJ;
    if (jezik == KODA_EN && s.SteviloVstavkov >= 2 && s.SteviloVstavkov == s.SteviloDelov) return NAPREJ;
    if (jezik == KODA_SL && s.SteviloDelov > 0 && povedkova == 'a' && s.Deleznik == 0 && s.VrstaGlagola == 0 &&
        s.Nacin == 0 && s.Glagol == 0 && PrvaBesedaJe("sem"))
      s.Lastnosti |= 0x200000;
    if (povedkova == 'a') {
      if (s.Dovoljeno & 0x80) return NAPREJ;
      s.Lastnosti |= 0x80;
    }
    if (oznacen) s.Vprasalnica = 100;
    // Letter 'p' is accepted once per clause, as 0x40000 records it, and only while the listed
    // predicate fields are still empty.
    if (povedkova == 'p') {
      if ((s.Lastnosti & 0x40000) || s.Pomoznik == 1 || s.Glagol || s.Deleznik || s.Dolocilo || s.Nacin == 6)
        return NAPREJ;
      s.Lastnosti |= 0x40000;
    }
    if (c->Lastnosti & 0x10) s.Lastnosti |= 0x80000;
    if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_ZVEZA, jezik)) return NAPREJ;
    if (!PrAnaliza1::UjemanjePovedka(&s, c->Crke1)) return NAPREJ;
  } else if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_ZVEZA, jezik)) {
    return NAPREJ;
  }
  if ((s.Dovoljeno & 0x1000) && BesediloVsebuje("PDOy")) return NAPREJ;

  // A phrase closes exactly the brackets its stored string lacks.
  if (a->DodajLocilo(&s) != 0 || !Dodaj(besedilo) || !Zapri(c->OdprtihOklepajev)) return KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  // This uses the expectation the candidate came with, because the copy's own is overwritten
  // below.
  const uint8_t poLocilu = PoLocilu(e);
  const bool razred5 = c->Razred == 5;
  // Class 5 takes precedence over the closing value, except in stage 202, which ignores the class.
  // A stage-200 phrase met with expectation 10 thus leaves 12 in class 5 and 11 otherwise; met
  // with 0 it leaves 1. Stages below 200 match no branch and keep what the copy holds.
  if (stopnja == STOPNJA_OVITA) {
    s.Pricakovanje = razred5 ? 12 : poLocilu ? poLocilu : 1;
  } else if (stopnja == STOPNJA_OVITA_201) {
    s.Pricakovanje = razred5 ? 12 : poLocilu;
  } else if (stopnja == STOPNJA_OVITA_202) {
    s.Pricakovanje = poLocilu;
    KorakRazreda();
  } else if (stopnja == STOPNJA_OVITA_203) {
    s.Pricakovanje = razred5 ? 12 : poLocilu ? poLocilu : (povedkova == 'c' || povedkova == 'C') ? 2 : 0;
  }
  Nadaljuj();
  return NAPREJ;
}

int32_t R::VrinjeniStavek() {
  const T_STANJE_ANALIZE& k = *kandidat;
  if (k.Polozaj != 0 || Blokira(k.Pricakovanje)) return NAPREJ;
  if (a->kodaJezika == KODA_EN && SamiVstavki(k)) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  if (Param(6)) {
    // Only an untouched order is started here, so a value of 2 set by an earlier phrase survives.
    if (s.Zaporedje == 0) s.Zaporedje = 1;
    if (s.SteviloDelov == 0 && s.Osebek == 2) return NAPREJ;
  }
  // Expectation 9 is left by an earlier inserted clause, so a second one directly after it costs
  // double: 50000000 and then 100000000. The test has to precede the new expectation set below.
  s.Ocena -= s.Pricakovanje == 9 ? 100000000 : 50000000;
  ++s.SteviloDelov;
  ++s.SteviloVstavkov;
  // Only a text that does not fit ends the role: a head or closing that did
  // not fit has raised the overflow flag, which stops the search above.
  a->DodajLocilo(&s);
  Dodaj(notacija::kVrinjenStavek);
  // Taken after the head is written, so that the raising of markers starts at the inserted text
  // itself.
  const uint64_t zacetek = s.Dolzina;
  if (!Dodaj(besedilo)) return KONEC;
  DvigniOznacevalce(zacetek);
  Zapri(2);
  PrAnaliza1::ZakljuciClen(&s);
  // The count already includes this clause: a first member leaves 9 in every language, a later one
  // leaves 11 in English.
  s.Pricakovanje = s.SteviloDelov < 2 ? 9 : a->kodaJezika == KODA_EN ? 11 : 9;
  Nadaljuj();
  return NAPREJ;
}
