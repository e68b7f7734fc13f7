// The Slovenian reading rules: the two-word and three-word rules that the
// reading pruning runs at every position of a sentence, and the clause rules
// that the clause-level disambiguation runs on each clause. They only remove
// readings: "drop" a reading keeps a word's last live reading; "drop tag" and
// "drop lemma" (OdstraniOznako, OdstraniLemo) may remove it too.
#include <cstdint>

#include "engine/evaluation/analiza_sl.h"
#include "engine/evaluation/pravila_branj.h"
#include "engine/parser/ciscenje.h"

namespace {

using ciscenje::JeMed;
using ciscenje::Pokritih;
using ciscenje::Ustreza;
using oznaka::Crka;
using pravila_branj::ImaZivo;
using pravila_branj::Izpusti;
using pravila_branj::JeEnaOd;
using pravila_branj::VsaZiva;

// Months in the genitive after an ordinal in digits ("5. maja"): not nouns
// of the other meanings.
constexpr const char* kMeseci[] = {"!januarja",  "!februarja", "!marca",    "!aprila",   "!maja",     "!junija",
                                   "!julija",    "!avgusta",   "!septembra", "!oktobra", "!novembra", "!decembra"};

// After "več" before "kot" and a number, "več" is the comparative adverb
// and "kot" the conjunction.
constexpr const char* kNeVec[] = {"Rkp",           "Rco---n",       "Pop-ei-----mr", "Pop-et-----mr", "Pop-ei------r",
                                  "Pop-et------r", "Pop-er",        "Pop-ed------r", "Pop-em------r", "Pop-eo------r",
                                  "Pop-mr",        "Pop-md",        "Pop-mm",        "Pop-mo",        "Lj"};
constexpr const char* kNeKot[] = {"Dpei",      "Vdedno",    "Vdednn------------v", "Vndi-n",    "Sozmr---m",
                                  "Sozdr---d", "Snmei---e", "Snmet--ne",           "Lr"};
constexpr const char* kNeRekla[] = {"Soser---e", "Sosmi---m", "Sosmt---m", "Sosdi---d---------g",
                                    "Sosdt---d---------g"};

// Words before ", ki" that keep their verb readings.
constexpr const char* kPredKi[] = {"takih", "takim", "tak", "taki", "taka", "takem", "je"};
constexpr const char* kKarDoPod[] = {"kar", "do", "pod"};
constexpr const char* kPolovica[] = {"polovico", "polovica"};
constexpr const char* kJeSem[] = {"sem", "je"};

// Letter sets of the clause rules hold at most this many letters.
constexpr int32_t CRK = meje::CRK_SKLONOV;

template <size_t N>
void OdstraniOznake(PrAnaliza1& a, int32_t p, const char* const (&oznake)[N]) {
  for (const char* t : oznake) a.OdstraniOznako(p, t);
}

// Appends a letter to a set of at most CRK letters, NUL-terminated.
void Dodaj(char* nabor, int32_t* n, char c, bool razlicne) {
  if (*n >= CRK || (razlicne && JeMed(c, nabor))) return;
  nabor[(*n)++] = c;
  nabor[*n] = 0;
}

// The word has a live reading that is one of the analyser's numeral tags.
// Our tagger gives a number in digits its class letters (a cardinal "Kg",
// an ordinal "Kv") and, where the word decides them, gender, number and case
// (docs/TAGS.md), so the tags are matched as patterns in which '.' is any
// letter: "K----a", a number in digits, is every digit cardinal; "Kv---a"
// every digit ordinal. The Roman tags keep all their letters. A tag the
// lexicon could not give (id 0) fits nothing.
bool ImaStevnik(PrAnaliza1& a, int32_t p, int32_t katera) {
  static constexpr const char* kVzorci[5] = {"Kg...a", "Kv...a", "Kgmmir", "Kvzeir", "Kvzetr"};
  if (katera < 0 || katera >= 5 || a.oznakeStevnikov[katera] <= 0) return false;
  return ImaZivo(a, p, [&](const char* t) { return Ustreza(t, kVzorci[katera]); });
}

// A question opened by an interrogative pronoun.
void VprasalnaBeseda(PrAnaliza1& a) {
  auto vprasalni = [](const char* t) { return Ustreza(t, "Zv"); };
  if (a.JeBeseda(a.steviloBesed - 1, "?") && ImaZivo(a, 0, vprasalni))
    Izpusti(a, 0, [&](const char* t) { return !vprasalni(t); });
}

// "ne" before a verb is the negation, not a conjunction.
void NePredGlagolom(PrAnaliza1& a) {
  for (int32_t w = 0; w + 1 < a.steviloBesed; ++w) {
    if (!a.JeBeseda(w, "ne") || !VsaZiva(a, w + 1, [](const char* t) { return Crka(t, 0) == 'G'; })) continue;
    Izpusti(a, w, [](const char* t) { return Crka(t, 0) == 'V'; }, true);
  }
}

// "rekel", "rekla" before "sem" or "je" are the verb.
void RekelRekla(PrAnaliza1& a) {
  for (int32_t w = 0; w + 1 < a.steviloBesed; ++w) {
    if (!JeEnaOd(a, w + 1, kJeSem)) continue;
    if (a.JeBeseda(w, "rekel")) {
      a.OdstraniOznako(w, "Sosdr---d");
      a.OdstraniOznako(w, "Sosmr---m");
    }
    if (a.JeBeseda(w, "rekla")) OdstraniOznake(a, w, kNeRekla);
  }
}

// The preposition readings of w keep only the cases the next word can be
// in, when every live reading of the next word tells its case.
void PredlogPoSklonih(PrAnaliza1& a, int32_t w) {
  char skloni[CRK + 1] = {};
  int32_t crk = 0;
  for (int32_t r = 0, k = a.SteviloBranj(w + 1); r < k; ++r) {
    const TOznakaBesede& b = *a.Branje(w + 1, r);
    if (!PrAnaliza1::Zivo(b)) continue;
    const char* t = a.Oznaka(b);
    char sklon;
    if (Crka(t, 0) == 'S') sklon = Crka(t, 4);
    else if (Crka(t, 0) == 'P') sklon = Crka(t, 5);
    else if (Crka(t, 0) == 'K' && JeMed(Crka(t, 1), "vd") && Crka(t, 5) == 'r') sklon = Crka(t, 4);
    else if (ciscenje::ZaimekPS(t) && Crka(t, 5) != '-') sklon = Crka(t, 5);
    else return;
    Dodaj(skloni, &crk, sklon, true);
  }
  if (crk == 0) return;
  Izpusti(a, w, [&](const char* t) { return Crka(t, 0) == 'D' && !JeMed(Crka(t, 3), skloni); });
}

// Prepositions with the case they govern, agreement of neighbours, and
// multi-word readings stepped over whole.
// Adverbs of quantity (indefinite numerals), which take a noun after them.
bool JeKolicinskiPrislov(PrAnaliza1& a, int32_t p) {
  static constexpr const char* kBesede[] = {"nekaj", "veliko", "malo", "toliko", "koliko", "mnogo", "dosti",
                                            "precej", "nekoliko", "ve&ccaron;", "manj", "preve&ccaron;", "premalo"};
  for (const char* b : kBesede)
    if (a.JeBeseda(p, b)) return true;
  return false;
}

void PredlogiInUjemanje(PrAnaliza1& a) {
  const int32_t n = a.steviloBesed;
  auto besedaZBranji = [&](int32_t p) { return a.VrstaBesede(p) == BESEDA_BESEDA && a.SteviloBranj(p) > 0; };
  for (int32_t w = 0; w + 1 < n;) {
    if (!besedaZBranji(w) || !besedaZBranji(w + 1)) {
      ++w;
      continue;
    }
    // The cases that w's preposition readings govern (repeats kept).
    char skloni[CRK + 1] = {};
    int32_t crk = 0;
    const bool odDo = a.JeBeseda(w, "od") || a.JeBeseda(w, "do");
    bool samoPredlog = true;
    for (int32_t r = 0, k = a.SteviloBranj(w); r < k; ++r) {
      const TOznakaBesede& b = *a.Branje(w, r);
      if (!PrAnaliza1::Zivo(b)) continue;
      const char* t = a.Oznaka(b);
      if (Crka(t, 0) == 'D') Dodaj(skloni, &crk, Crka(t, 3), false);
      else if (!(odDo && Crka(t, 0) == 'V')) samoPredlog = false;
    }
    if (crk > 0 && samoPredlog) {
      a.ObdrziSklone(w + 1, skloni);
      // Preposition, word, noun not in the genitive: the middle word is a
      // modifier, not an adverb. An adverb of quantity ("po nekaj sekundah",
      // "v veliko primerih") is the one adverb that stands there: it heads
      // the group and leaves the noun the preposition's case.
      if (w + 2 < n && besedaZBranji(w + 2) && !JeKolicinskiPrislov(a, w + 1) && VsaZiva(a, w + 2, [](const char* t) {
            return (Crka(t, 0) == 'S' && Crka(t, 4) != 'r') ||
                   (Crka(t, 0) == 'Z' && Crka(t, 10) == 's' && Crka(t, 5) != 'r');
          })) {
        Izpusti(a, w + 1, [](const char* t) { return Crka(t, 0) == 'R'; });
      }
    }
    if (crk > 0) PredlogPoSklonih(a, w);
    a.OdstraniNeujemanje(w);
    // The walk steps over the longest live reading of w; its length comes
    // from the lexicon, so the step stops at the clause end.
    int32_t najvecTokov = 1;
    for (int32_t r = 0, k = a.SteviloBranj(w); r < k; ++r) {
      const TOznakaBesede& b = *a.Branje(w, r);
      if (PrAnaliza1::Zivo(b) && b.steviloBesed > najvecTokov) najvecTokov = b.steviloBesed;
    }
    const int64_t naslednja = static_cast<int64_t>(w) + najvecTokov;
    w = naslednja < n ? static_cast<int32_t>(naslednja) : n;
  }
}

// Before a noun it agrees with, a word with adjective and adverb readings
// ("novo hi&scaron;o", "letno poro&ccaron;ilo") is the adjective: an adverb
// does not modify a noun. The next word must be only a noun and agree with
// one of the adjective readings in gender, number and case, so that an
// adverb before a verb or before a noun in another case ("dolgo &ccaron;asa")
// stays; an adverb of quantity heads the noun after it ("veliko ljudi") and
// is left alone, as is the modal "lahko", which stands before the object of
// the verb it goes with ("bi lahko re&scaron;itev na&scaron;li"). The
// pruning runs it, so that the parse builds on the adjective, and the clause
// rules again after their own removals.
void PridevnikPredSamostalnikom(PrAnaliza1& a, int32_t w) {
  const int32_t x = w + 1;
  if (w < 0 || x >= a.steviloBesed || a.VrstaBesede(w) != BESEDA_BESEDA || a.VrstaBesede(x) != BESEDA_BESEDA ||
      JeKolicinskiPrislov(a, w) || a.JeBeseda(w, "lahko"))
    return;
  if (!ImaZivo(a, w, [](const char* t) { return Crka(t, 0) == 'R'; }) ||
      !VsaZiva(a, x, [](const char* t) { return Crka(t, 0) == 'S'; }))
    return;
  const bool ujema = ImaZivo(a, w, [&](const char* p) {
    return ciscenje::PridevnikPrilastek(p) && ImaZivo(a, x, [&](const char* s) {
             return Crka(p, 3) == Crka(s, 2) && Crka(p, 4) == Crka(s, 3) && Crka(p, 5) == Crka(s, 4);
           });
  });
  if (ujema)
    Izpusti(a, w, [](const TOznakaBesede& b, const char* t) { return b.steviloBesed <= 1 && Crka(t, 0) == 'R'; });
}

// After a preposition, a word with a declinable reading in a case the
// preposition governs is that word, not a conjunction ("pri tem moram", "s
// tem, da"). Before a noun or adjective the conjunction stays: whether the
// pronoun goes with the noun ("pri tem delu") or stands alone ("pri tem
// pozornost posve&ccaron;a") is the parse's to tell. The pruning runs it, so
// that the parse reads the group.
void PoPredloguNiVeznika(PrAnaliza1& a, int32_t w) {
  const int32_t x = w + 1;
  if (w < 0 || x >= a.steviloBesed || a.VrstaBesede(w) != BESEDA_BESEDA || a.VrstaBesede(x) != BESEDA_BESEDA ||
      !VsaZiva(a, w, [](const char* t) { return Crka(t, 0) == 'D'; }))
    return;
  if (x + 1 < a.steviloBesed && a.VrstaBesede(x + 1) == BESEDA_BESEDA &&
      ImaZivo(a, x + 1, [](const char* t) { return JeMed(Crka(t, 0), "SP"); }))
    return;
  char skloni[CRK + 1] = {};
  int32_t crk = 0;
  for (int32_t r = 0, k = a.SteviloBranj(w); r < k; ++r)
    if (PrAnaliza1::Zivo(*a.Branje(w, r))) Dodaj(skloni, &crk, Crka(a.Oznaka(*a.Branje(w, r)), 3), true);
  const bool vSklonu = ImaZivo(a, x, [&](const char* t) {
    switch (Crka(t, 0)) {
      case 'S': return JeMed(Crka(t, 4), skloni);
      case 'P':
      case 'Z': return JeMed(Crka(t, 5), skloni);
      default: return false;
    }
  });
  if (vSklonu) Izpusti(a, x, [](const char* t) { return Crka(t, 0) == 'V'; });
}

// "ki" opens a relative clause as its connective: the reading the parse and
// the phrase patterns take. Its pronoun reading goes while the conjunction
// reading stays, so that a clause the parse leaves does not read it otherwise.
void KiVeznik(PrAnaliza1& a) {
  for (int32_t p = 0; p < a.steviloBesed; ++p) {
    if (a.VrstaBesede(p) != BESEDA_BESEDA || !a.JeBeseda(p, "ki") ||
        !ImaZivo(a, p, [](const char* t) { return Ustreza(t, "Vd"); }))
      continue;
    Izpusti(a, p, [](const char* t) { return Crka(t, 0) == 'Z'; });
  }
}

// One finite verb (or one participle) per stretch between conjunctions
// and punctuation: the other words lose their finite (participle) readings,
// and participles keep only the numbers the auxiliary allows.
bool Koncna(PrAnaliza1& a, int32_t p) {
  auto koncna = [](const char* t) { return Crka(t, 0) == 'G' && JeMed(Crka(t, 2), "gpv"); };
  return !a.JeBeseda(p, "de") && VsaZiva(a, p, koncna);
}

bool Delezniska(PrAnaliza1& a, int32_t p) {
  return VsaZiva(a, p, [](const char* t) { return Crka(t, 0) == 'G' && Crka(t, 2) == 'd'; });
}

void GlagolskaSkupina(PrAnaliza1& a, int32_t s, int32_t e) {
  // The only finite word and the only participle word of the stretch, -1
  // when there is none or more than one.
  int32_t f = -1, d = -1, koncnih = 0, delezniskih = 0;
  for (int32_t p = s; p <= e; ++p) {
    if (Koncna(a, p)) {
      f = p;
      ++koncnih;
    }
    if (Delezniska(a, p)) {
      d = p;
      ++delezniskih;
    }
  }
  if (koncnih != 1) f = -1;
  if (delezniskih != 1) d = -1;
  if (f < 0 && d < 0) return;
  // The numbers of an auxiliary in the present ("sva", "so"): a participle
  // must take one of them.
  char stevila[CRK + 1] = {};
  int32_t crk = 0;
  if (f >= 0 && VsaZiva(a, f, [](const char* t) { return Ustreza(t, "Gvp") && Crka(t, 5) != '-'; })) {
    for (int32_t r = 0, k = a.SteviloBranj(f); r < k; ++r)
      if (PrAnaliza1::Zivo(*a.Branje(f, r))) Dodaj(stevila, &crk, Crka(a.Oznaka(*a.Branje(f, r)), 5), false);
  }
  for (int32_t p = s; p <= e; ++p) {
    for (int32_t r = a.SteviloBranj(p) - 1; r >= 0; --r) {
      // Each check sees the reading only while it is live: a reading
      // dropped by one check is not counted again by the next.
      auto ziva = [&] { return PrAnaliza1::Zivo(*a.Branje(p, r)); };
      if (!ziva()) continue;
      const char* t = a.Oznaka(*a.Branje(p, r));
      if (Crka(t, 0) != 'G') continue;
      if (f >= 0 && p != f && JeMed(Crka(t, 2), "gpv")) a.OdstraniOznakoBesede(p, r, 0);
      if (ziva() && d >= 0 && p != d && Crka(t, 1) == 'p' && JeMed(Crka(t, 2), "dgpv")) a.OdstraniOznakoBesede(p, r, 0);
      if (ziva() && crk > 0 && Crka(t, 2) == 'd' && Crka(t, 5) != '-' && !JeMed(Crka(t, 5), stevila))
        a.OdstraniOznakoBesede(p, r, 0);
    }
  }
}

void GlagolskeSkupine(PrAnaliza1& a) {
  const int32_t n = a.steviloBesed;
  auto meja = [&](int32_t p) {
    return a.VrstaBesede(p) != BESEDA_BESEDA || ImaZivo(a, p, [](const char* t) { return Crka(t, 0) == 'V'; });
  };
  // A stretch runs from s to the next punctuation or conjunction e (the last
  // word is never tested), and the next stretch starts at e itself.
  for (int32_t s = 0; s + 1 < n;) {
    int32_t e = n - 1;
    for (int32_t p = s + 1; p <= n - 2; ++p) {
      if (meja(p)) {
        e = p;
        break;
      }
    }
    if (e >= s + 2) GlagolskaSkupina(a, s, e);
    s = e;
  }
}

}  // namespace

int32_t PrAnalizaSL::RazdvoumiPar(int32_t i) {
  const int32_t n = steviloBesed;
  if (i < 0 || i + 1 >= n) return 0;
  const int32_t w = i, x = i + 1;

  // A number before "let" (years): not the noun "let" (flight).
  if ((ImaStevnik(*this, w, OZNAKA_K_A) || ImaStevnik(*this, w, OZNAKA_KGMMIR)) && JeBeseda(x, "let")) {
    OdstraniLemo(x, LEMA_LET);
    OdstraniOznako(x, "Sosdr---d");
  }
  // An ordinal date before a month.
  if (ImaStevnik(*this, w, OZNAKA_KV_A) && JeEnaOd(*this, x, kMeseci)) {
    OdstraniOznako(x, "Somdi---d");
    OdstraniOznako(x, "Somdt---d");
  }
  // "od" before a number is the preposition.
  if (ImaStevnik(*this, x, OZNAKA_K_A) && JeBeseda(w, "od")) OdstraniLemo(w, LEMA_ODA);
  // "leta" before a year.
  if (ImaStevnik(*this, x, OZNAKA_K_A) && DolzinaBesede(x) == 4 && JeBeseda(w, "leta")) {
    OdstraniLemo(w, LEMA_LET);
    OdstraniLemo(w, LEMA_LETATI);
    OdstraniOznako(w, "Sosmi---m");
    OdstraniOznako(w, "Sosmt---m");
  }
  // A Roman ordinal before "stran" (page).
  if (ImaStevnik(*this, w, OZNAKA_KVZEIR) && JeBeseda(x, "stran")) {
    OdstraniOznako(x, "Rso");
    OdstraniOznako(x, "Sozet---e");
  }
  if (ImaStevnik(*this, w, OZNAKA_KVZETR) && JeBeseda(x, "stran")) {
    OdstraniOznako(x, "Rso");
    OdstraniOznako(x, "Sozei---e");
  }
  // No imperative right after "ki".
  if (JeBeseda(w, "ki")) Izpusti(*this, x, [](const char* t) { return Ustreza(t, "Gpv"); });
  // After "2" (or "102") a noun or adjective is dual.
  if (JeBeseda(w, "2") || JeBeseda(w, "102")) {
    Izpusti(*this, x, [](const char* t) {
      return (Crka(t, 0) == 'S' && Crka(t, 3) != 'd') || (Crka(t, 0) == 'P' && Crka(t, 4) != 'd');
    });
  }
  // "za" before a noun or adjective is not an adverb.
  if (JeBeseda(w, "za") && VsaZiva(*this, x, [](const char* t) { return JeMed(Crka(t, 0), "SP"); })) {
    for (int32_t r = 0, k = SteviloBranj(w); r < k; ++r) {
      const TOznakaBesede& b = *Branje(w, r);
      if (Zivo(b) && b.steviloBesed == 1 && Ustreza(Oznaka(b), "Rso")) OdstraniOznakoBesede(w, r, 0);
    }
  }
  // After a number from 5 on (in digits) a noun or adjective is plural,
  // and not nominative or accusative; 1 to 4 and numbers ending in 01 to 04
  // take other forms, and a year after "leta" is not a count at all.
  if (ImaStevnik(*this, w, OZNAKA_K_A)) {
    const char* t = BesediloBesede(w);
    const int32_t d = DolzinaBesede(w);
    const bool enaDoStiri = d == 1 && t[0] >= '1' && t[0] <= '4';
    const bool letnica = w > 0 && VrstaBesede(w - 1) == BESEDA_BESEDA && JeBeseda(w - 1, "leta");
    const bool naNicEnaDoStiri = d >= 3 && t[d - 2] == '0' && t[d - 1] >= '1' && t[d - 1] <= '4';
    if (!enaDoStiri && !letnica && !naNicEnaDoStiri) {
      Izpusti(*this, x, [](const char* o) {
        return (Crka(o, 0) == 'S' && (JeMed(Crka(o, 3), "ed") || JeMed(Crka(o, 4), "it"))) ||
               (Crka(o, 0) == 'P' && (JeMed(Crka(o, 4), "ed") || JeMed(Crka(o, 5), "it")));
      });
    }
  }
  // A particle of kind 'e' needs a number or amount after it.
  pravila_branj::ClenekPredKolicino(*this, w, [&](const char* q, int32_t y) {
    return (Crka(q, 0) == 'S' && Crka(q, 3) == 'e' && JeEnaOd(*this, y, kPolovica)) ||
           (Crka(q, 0) == 'S' && Crka(q, 3) == 'e' && Crka(q, 4) == 't' && !JeEnaOd(*this, w, kKarDoPod));
  });
  // Before "ki" no verb, adjective or adjectival pronoun.
  if (JeBeseda(x, "ki")) {
    Izpusti(*this, w, [](const char* t) {
      return JeMed(Crka(t, 0), "GP") || (Crka(t, 0) == 'Z' && Crka(t, 10) == 'p');
    });
  }
  PridevnikPredSamostalnikom(*this, w);
  PoPredloguNiVeznika(*this, w);
  // The first part of a run-together word needs a fitting second part.
  for (int32_t r = 0, k = SteviloBranj(w); r < k; ++r) {
    const TOznakaBesede& b = *Branje(w, r);
    if (!Zivo(b) || !Ustreza(Oznaka(b), "Rm")) continue;
    const int32_t tokov = Pokritih(b);
    const int64_t y = static_cast<int64_t>(i) + tokov;
    const char vrsta = Crka(Oznaka(b), 5);
    const bool ustrezen = y < n && ImaZivo(*this, static_cast<int32_t>(y), [&](const char* q) {
      return (JeMed(Crka(q, 0), "PR") && Crka(q, 2) == vrsta) || Ustreza(q, "Rso") ||
             (Crka(q, 0) == 'G' && vrsta == 'o' && (tokov > 1 || !JeBeseda(w, "kar")));
    });
    if (!ustrezen) OdstraniOznakoBesede(w, r, 0);
  }
  return 0;
}

int32_t PrAnalizaSL::RazdvoumiTrojico(int32_t i) {
  if (i < 0 || i + 2 >= steviloBesed) return 0;
  const int32_t w = i, x = i + 1, y = i + 2;
  // "pred 5 leti" (five years ago).
  if (JeBeseda(w, "pred") && ImaStevnik(*this, x, OZNAKA_K_A) && JeBeseda(y, "leti")) {
    OdstraniOznako(w, "Dpet");
    OdstraniLemo(y, LEMA_LET);
    OdstraniLemo(y, LEMA_LETETI);
    OdstraniOznako(y, "Sosdi---d");
    OdstraniOznako(y, "Sosdt---d");
  }
  // "več kot 5" (more than five).
  if (JeBeseda(w, "ve&ccaron;") && ImaStevnik(*this, y, OZNAKA_K_A) && JeBeseda(x, "kot")) {
    OdstraniLemo(x, LEMA_KOTA);
    OdstraniOznako(x, "Somei---e");
    OdstraniOznako(x, "Somet--ne");
    OdstraniOznake(*this, w, kNeVec);
    OdstraniOznake(*this, x, kNeKot);
  }
  // Before ", ki" a word is a noun, not a verb. The first reading is not
  // examined: only readings 2 on are dropped.
  if (JeBeseda(x, "!,") && JeBeseda(y, "ki") && !JeEnaOd(*this, w, kPredKi)) {
    for (int32_t r = SteviloBranj(w) - 1; r >= 1; --r) {
      const TOznakaBesede& b = *Branje(w, r);
      if (Zivo(b) && Crka(Oznaka(b), 0) == 'G') OdstraniOznakoBesede(w, r, 0);
    }
  }
  return 0;
}

int32_t PrAnalizaSL::RazdvoumiStavek() {
  const int32_t n = steviloBesed;
  if (n <= 0) return 0;
  VprasalnaBeseda(*this);
  NePredGlagolom(*this);
  RekelRekla(*this);
  PredlogiInUjemanje(*this);
  GlagolskeSkupine(*this);
  for (int32_t w = 0; w + 1 < n; ++w) PridevnikPredSamostalnikom(*this, w);
  KiVeznik(*this);
  // A multi-word reading that names neither a lexicon entry nor a
  // description is unresolved: it goes. Our lexicon's multi-word units and
  // the whole-word readings of split contractions ("eno", "daso") name their
  // entry but carry no description, and they are the readings to keep.
  for (int32_t p = 0; p < n; ++p) {
    for (int32_t r = 0, k = SteviloBranj(p); r < k; ++r) {
      const TOznakaBesede& b = *Branje(p, r);
      if (Zivo(b) && b.steviloBesed > 1 && b.opisi[0] == 0 && b.idGesla <= 0) OdstraniOznakoBesede(p, r, 0);
    }
  }
  return 0;
}
