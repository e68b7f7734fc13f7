// Clause-level disambiguation: once a sentence is parsed, the readings of
// each clause's words are narrowed by fixed word rules, the bindings of verb
// entries to the word after them, tag-mark rules and the language's own
// clause rules, and the neighbouring words get the word senses that relate
// best. A rule never removes a word's last live reading.
#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

using Seznam = std::span<const char* const>;

// Slovenian forms whose noun or adjective readings are homographs the
// clause never needs.
constexpr const char* kBrezSamostalnika[] = {"&ccaron;aka", "&ccaron;akam", "imam", "izgine", "izgini"};
constexpr const char* kBrezPridevnika[] = {"obti&ccaron;al", "obti&ccaron;ala", "obti&ccaron;ale", "obti&ccaron;ali",
                                           "obti&ccaron;alo", "nastal",         "nastala",         "nastale",
                                           "nastali",        "nastalo"};
constexpr const char* kPikaVejicaKlicaj[] = {".", ",", "!!"};

// Binding kinds that ask for a reading of the next word.
constexpr uint8_t kVrsteNaslednjeBesede[] = {5, 8, 10, 11, 12, 13, 14, 32};
constexpr uint8_t VRSTA_KONEC_VEZAV = 19;  // ends the scan of an entry's bindings
constexpr int32_t VEZAVE_PRESKOCI = 0x2000000;  // frame flag: the clause rules skip the entry
constexpr int32_t MESTO_NEOBVEZNO = 0x1;         // binding flag: nothing is required
constexpr int32_t NAJVEC_MEST = 10;

// The neighbour-sense passes: the tag letters of the previous word and of
// the word, and the relation codes that link their senses with their value.
// Only a positive value can choose a pair.
struct T_PREHOD_POMENOV {
  char prejsnja, trenutna;
  int32_t kode[4];
  int32_t vrednosti[4];
};
constexpr T_PREHOD_POMENOV kPrehodiPomenov[] = {
    {'P', 'S', {' ', '"', '$', '&'}, {10000000, 600000, -600000, -10000000}},
    {'S', 'D', {'@', 'B', 'D', 'F'}, {10000000, 600000, -600000, -10000000}},
    {'D', 'S', {'(', '*', ',', '.'}, {10000000, 600000, -600000, -10000000}},
    {'S', 'S', {'0', '2', '4', '6'}, {10000000, 600000, -600000, -10000000}},
};

bool JeEna(PrAnaliza1& a, int32_t p, Seznam s) {
  for (const char* l : s)
    if (a.JeBeseda(p, l)) return true;
  return false;
}

// Removes, in reading order, every live reading of word p that the test
// accepts; the word's last live reading stays.
template <class Pogoj>
void OdstraniBranja(PrAnaliza1& a, int32_t p, Pogoj pogoj) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
    const TOznakaBesede& b = *a.Branje(p, r);
    if (PrAnaliza1::Zivo(b) && pogoj(b, a.Oznaka(b))) a.OdstraniOznakoBesede(p, r, 0);
  }
}

// Calls f with each description id of a reading in order: the five in the
// record, then the continuation, up to the first 0.
template <class F>
void ZaVsakOpis(const TOznakaBesede& b, F f) {
  for (int32_t k = 0; k < 5; ++k) {
    if (b.opisi[k] == 0) return;
    if (!f(b.opisi[k])) return;
  }
  for (const int32_t* id = b.nadaljevanje; id != nullptr && *id != 0; ++id)
    if (!f(*id)) return;
}

// The distinct description ids of word p's live readings of one word class,
// in reading order, at most meje::OPISOV_SOSEDOV of them.
int32_t ZberiOpise(const PrAnaliza1& a, int32_t p, char razred, int32_t* idji) {
  int32_t n = 0;
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k && n < meje::OPISOV_SOSEDOV; ++r) {
    const TOznakaBesede& b = *a.Branje(p, r);
    if (!PrAnaliza1::Zivo(b) || oznaka::Crka(a.Oznaka(b), 0) != razred) continue;
    ZaVsakOpis(b, [&](int32_t id) {
      if (std::find(idji, idji + n, id) == idji + n) idji[n++] = id;
      return n < meje::OPISOV_SOSEDOV;
    });
  }
  return n;
}

// The live reading of word p with the entry, null when there is none.
const TOznakaBesede* ZivoBranjeGesla(const PrAnaliza1& a, int32_t p, int32_t idGesla) {
  for (int32_t r = 0, k = a.SteviloBranj(p); r < k; ++r) {
    const TOznakaBesede& b = *a.Branje(p, r);
    if (PrAnaliza1::Zivo(b) && b.idGesla == idGesla) return &b;
  }
  return nullptr;
}

// Word i's readings of one verb entry against the entry's bindings. A
// binding to a word needs a one-word-or-longer reading of that entry on the
// next word of the clause; when every binding is met, the verb readings
// grow over the bound word, otherwise they go. A kind-19 binding ends the
// scan as unmet.
void PreveriVezaveGlagola(PrAnaliza1& a, int32_t i, int32_t j, int32_t n) {
  const int32_t idGesla = a.Branje(i, j)->idGesla;
  T_VEZAVEGESLA v{};
  if (a.zbirka->VrniVezaveGesla(idGesla, &v) < 0 || (v.zastavice & VEZAVE_PRESKOCI)) return;
  const int32_t mest = std::clamp(v.steviloMest, 0, NAJVEC_MEST);
  int32_t g = 0;  // tokens of the last bound reading
  bool izpolnjeno = true;
  for (int32_t k = 0; k < mest && izpolnjeno; ++k) {
    if (v.vrste[k] == VRSTA_KONEC_VEZAV) {
      izpolnjeno = false;
    } else if (v.idBesede[k] != 0 && !(v.zastaviceMest[k] & MESTO_NEOBVEZNO)) {
      const bool naslednja = std::find(std::begin(kVrsteNaslednjeBesede), std::end(kVrsteNaslednjeBesede),
                                       v.vrste[k]) != std::end(kVrsteNaslednjeBesede);
      const TOznakaBesede* vezano = naslednja && i + 1 < n ? ZivoBranjeGesla(a, i + 1, v.idBesede[k]) : nullptr;
      if (vezano == nullptr || vezano->steviloBesed < 1) izpolnjeno = false;
      else g = vezano->steviloBesed;
    }
  }
  const int32_t k = a.SteviloBranj(i);
  if (!izpolnjeno) {
    // From the last reading down, so that the first of them stays when they
    // are all the word has. Readings already removed are not counted again.
    for (int32_t r = k - 1; r >= j; --r) {
      const TOznakaBesede& b = *a.Branje(i, r);
      if (b.idGesla == idGesla && PrAnaliza1::Zivo(b)) a.OdstraniOznakoBesede(i, r, 0);
    }
  } else if (g != 0) {
    for (int32_t r = j; r < k; ++r) {
      TOznakaBesede& b = *a.Branje(i, r);
      // Saturates: a wild count in the data never overflows.
      if (b.idGesla == idGesla) b.steviloBesed = b.steviloBesed > INT32_MAX - g ? INT32_MAX : b.steviloBesed + g;
    }
  }
}

void VezaveGlagolov(PrAnaliza1& a, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < a.SteviloBranj(i); ++j) {
      TOznakaBesede& b = *a.Branje(i, j);
      // The kept marks of the pruning end here.
      b.idOznake &= ~BRANJE_OHRANJENO;
      if (!PrAnaliza1::Zivo(b) || oznaka::Crka(a.Oznaka(b), 0) != 'G' || b.opisi[0] == 0) continue;
      bool prvoGeslo = true;
      for (int32_t r = 0; r < j && prvoGeslo; ++r) prvoGeslo = a.Branje(i, r)->idGesla != b.idGesla;
      if (prvoGeslo) PreveriVezaveGlagola(a, i, j, n);
    }
  }
}

// "ne" before a word with a live verb reading ("ne bi", "ne gre").
bool NikalnicaPredGlagolom(PrAnaliza1& a, int32_t p) {
  if (p + 1 >= a.steviloBesed || a.VrstaBesede(p) != BESEDA_BESEDA || !a.JeBeseda(p, "ne")) return false;
  for (int32_t r = 0, k = a.SteviloBranj(p + 1); r < k; ++r) {
    const TOznakaBesede& b = *a.Branje(p + 1, r);
    if (PrAnaliza1::Zivo(b) && oznaka::Crka(a.Oznaka(b), 0) == 'G') return true;
  }
  return false;
}

// A clause that opened strongly begins with a conjunction or a relative
// pronoun; the readings of its first word that are neither go.
void MocnoOdprtStavek(PrAnaliza1& a) {
  if (a.steviloBesed <= 0 || a.JeBeseda(0, "kar")) return;
  OdstraniBranja(a, 0, [](const TOznakaBesede&, const char* t) {
    return oznaka::Crka(t, 0) != 'V' && !(oznaka::Zacne(t, "Zz") && oznaka::Crka(t, 10) == 's');
  });
}

// The first word of a clause is no instrumental or locative form: those
// need a preposition before them.
void PrviBesediBrezPredloga(PrAnaliza1& a) {
  if (a.VrstaBesede(0) != BESEDA_BESEDA || a.steviloBesed <= 1 || a.SteviloBranj(0) == 0) return;
  OdstraniBranja(a, 0, [](const TOznakaBesede&, const char* t) {
    auto mo = [&](int32_t k) { return oznaka::Crka(t, k) == 'm' || oznaka::Crka(t, k) == 'o'; };
    switch (oznaka::Crka(t, 0)) {
      case 'S':
        return mo(4);
      case 'P':
        return mo(5);
      case 'K':
        return (oznaka::Crka(t, 1) == 'v' || oznaka::Crka(t, 1) == 'd') && oznaka::Crka(t, 5) == 'r' && mo(4);
      case 'Z':
        return (oznaka::Crka(t, 10) == 'p' || oznaka::Crka(t, 10) == 's') && mo(5);
      default:
        return false;
    }
  });
}

// English: a word before closing punctuation is no preposition, unless the
// word can be nothing else.
void AngleskiPredlogiPredLocili(PrAnaliza1& a) {
  for (int32_t p = 0; p < a.steviloBesed; ++p) {
    // The punctuation may open the next clause: it is read from the text.
    if (a.VrstaBesede(p) != BESEDA_BESEDA || a.Beseda(p + 1) < 0 || a.VrstaBesede(p + 1) == BESEDA_BESEDA ||
        !JeEna(a, p + 1, kPikaVejicaKlicaj))
      continue;
    bool drugo = false;
    for (int32_t r = 0, k = a.SteviloBranj(p); r < k && !drugo; ++r) {
      const TOznakaBesede& b = *a.Branje(p, r);
      drugo = PrAnaliza1::Zivo(b) && oznaka::Crka(a.Oznaka(b), 0) != 'D';
    }
    if (!drugo) continue;
    OdstraniBranja(a, p, [](const TOznakaBesede&, const char* t) {
      return oznaka::Crka(t, 0) == 'D' && oznaka::Crka(t, 1) != 'z';
    });
  }
}

}  // namespace

int32_t PrAnaliza1::RazdvoumiOznakeStavka(int32_t c) {
  if (c < 0 || c >= steviloStavkov || vhod == nullptr || zbirka == nullptr) return 0;
  const int32_t n = steviloBesed;

  if (kodaJezika == KODA_SL) {
    // Readings a rule has kept are left alone.
    auto neoznaceno = [](const TOznakaBesede& b) { return (b.idOznake & BRANJE_OHRANJENO) == 0; };
    for (int32_t p = 0; p < n; ++p) {
      if (JeEna(*this, p, kBrezSamostalnika)) {
        OdstraniBranja(*this, p, [&](const TOznakaBesede& b, const char* t) {
          return neoznaceno(b) && oznaka::Crka(t, 0) == 'S';
        });
      } else if (JeEna(*this, p, kBrezPridevnika)) {
        OdstraniBranja(*this, p, [&](const TOznakaBesede& b, const char* t) {
          return neoznaceno(b) && oznaka::Crka(t, 0) == 'P';
        });
      }
    }
  }

  VezaveGlagolov(*this, n);
  if (stavki[c].MocnoOdprt) MocnoOdprtStavek(*this);

  // Particles of this kind, and readings the lexicon marks as rare ('w') or
  // as the pruning's retagged forms ('Z'), never stand in a clause. The
  // negation "ne" before a verb is the particle that does: the parse reads
  // it with the verb's predicate.
  for (int32_t p = 0; p < n; ++p) {
    if (kodaJezika == KODA_SL && NikalnicaPredGlagolom(*this, p)) continue;
    OdstraniBranja(*this, p, [](const TOznakaBesede&, const char* t) { return oznaka::Zacne(t, "Lp"); });
  }
  for (const char znak : {'w', 'Z'}) {
    for (int32_t p = 0; p < n; ++p) {
      OdstraniBranja(*this, p, [znak](const TOznakaBesede&, const char* t) {
        return oznaka::Crka(t, oznaka::NACIN_BRANJA) == znak;
      });
    }
  }
  PrviBesediBrezPredloga(*this);
  if (kodaJezika == KODA_EN) AngleskiPredlogiPredLocili(*this);

  // The language's rules, again while they remove something.
  for (int32_t klic = 0; klic < meje::KLICEV_PRAVIL_STAVKA; ++klic) {
    const int32_t prej = odstranjenaBranja;
    RazdvoumiStavek();
    if (odstranjenaBranja == prej) break;
  }
  stavki[c].OdstranjenaBranja += odstranjenaBranja;
  IzberiPomeneSosedov();
  return 0;
}

int32_t PrAnaliza1::IzberiPomeneSosedov() {
  if (vhod == nullptr || zbirka == nullptr) return 0;
  int32_t prejsnji[meje::OPISOV_SOSEDOV];
  int32_t trenutni[meje::OPISOV_SOSEDOV];
  int32_t povezani[meje::OPISOV_SOSEDOV];  // the associated id of each of prejsnji
  int32_t kode[meje::SORODNIH_OPISOV];
  int32_t sorodni[meje::SORODNIH_OPISOV];

  for (int32_t m = 1; m < steviloBesed; ++m) {
    const int32_t p = m - 1;
    for (const T_PREHOD_POMENOV& prehod : kPrehodiPomenov) {
      const int32_t nA = ZberiOpise(*this, p, prehod.prejsnja, prejsnji);
      const int32_t nB = ZberiOpise(*this, m, prehod.trenutna, trenutni);
      if (nA == 0 || nB == 0) continue;
      for (int32_t k = 0; k < nA; ++k) {
        povezani[k] = 0;
        zbirka->VrniLastnostiOpisa(prejsnji[k], nullptr, nullptr, nullptr, nullptr, &povezani[k], nullptr);
      }
      int32_t najboljse = 0, izbranA = 0, izbranB = 0;
      for (int32_t kb = 0; kb < nB; ++kb) {
        const int32_t nS =
            std::clamp(zbirka->VrniSorodneOpise(trenutni[kb], kode, sorodni, meje::SORODNIH_OPISOV), 0,
                       meje::SORODNIH_OPISOV);
        for (int32_t ka = 0; ka < nA; ++ka) {
          // A description without an associated id relates to nothing.
          if (povezani[ka] == 0) continue;
          for (int32_t s = 0; s < nS; ++s) {
            if (sorodni[s] != povezani[ka]) continue;
            for (int32_t q = 0; q < 4; ++q) {
              if (kode[s] == prehod.kode[q] && prehod.vrednosti[q] > najboljse) {
                najboljse = prehod.vrednosti[q];
                izbranA = prejsnji[ka];
                izbranB = trenutni[kb];
              }
            }
          }
        }
      }
      if (najboljse > 0) {
        vhod->dodatniIdBesede[Beseda(p)] = izbranA;
        vhod->dodatniIdBesede[Beseda(m)] = izbranB;
      }
    }
  }
  return 0;
}
