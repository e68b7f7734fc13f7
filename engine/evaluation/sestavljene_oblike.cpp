// Compound verb forms of a clause the parse left without an analysis: when
// the first two or three words are a participle and an auxiliary (either
// order), possibly after a personal pronoun or a noun, or a finite form
// that stands alone, the clause gets a short descriptor of the form
// "(GP" + six form letters + ";" + the positions of the words it was built
// from. The words are read in the output text data, each by its first
// reading there.
#include <cstring>

#include "engine/evaluation/analiza_sl.h"
#include "engine/parser/notacija.h"

namespace {

// Descriptor templates; characters 3 to 8 are the form letters.
constexpr char kDeleznikPomoznik[] = "(GPSDT---;PP[0;1];OZ[])";
constexpr char kPomoznikDeleznik[] = "(GPSDN---;PP[1;0];OZ[])";
constexpr char kZaimekPomoznikDeleznik[] = "(GPSDT---;PP[2;1];OZ[0])";
constexpr char kSamostalnikOblika[] = "(GPSDT---;PS[1];OS[0])";
constexpr char kOblika[] = "(GPSDT---;PP[0];OZ[])";
constexpr char kZaimekOblika[] = "(GPSDT---;PP[1];OZ[0])";

constexpr size_t NAJDALJSI_OPIS = sizeof kZaimekPomoznikDeleznik;

// Form letters of the descriptor.
enum : int32_t { ZNAK_3 = 3, ZANIKANJE = 4, ZNAK_5 = 5, ZNAK_6 = 6, ZNAK_7 = 7, ZNAK_8 = 8 };

// The tag of a participle marked negated at positions 7 to 14.
constexpr char kZanikan[] = "t------n";
constexpr size_t POLOZAJ_ZANIKANJA = 7;

// One clause word in the output: its first reading's tag and entry, when it
// has readings there.
struct T_BESEDA {
  bool ima = false;
  const char* oznaka = "";
  int32_t geslo = 0;

  bool Zacne(const char* t) const { return ima && std::strncmp(oznaka, t, std::strlen(t)) == 0; }
  // Letter i of the tag, 0 past its end.
  char Crka(size_t i) const { return notacija::ZnakNiza(oznaka, i); }
  // Letter i as a descriptor letter: '-' where the tag has none, so that a
  // short tag never ends the descriptor early.
  char Znak(size_t i) const {
    const char c = Crka(i);
    return c ? c : '-';
  }
  // A participle marked negated.
  bool Zanikan() const {
    constexpr size_t n = sizeof kZanikan - 1;
    return strnlen(oznaka, POLOZAJ_ZANIKANJA + n) == POLOZAJ_ZANIKANJA + n &&
           std::strncmp(oznaka + POLOZAJ_ZANIKANJA, kZanikan, n) == 0;
  }
};

struct T_OPIS {
  explicit T_OPIS(const char* predloga) { std::memcpy(t, predloga, std::strlen(predloga) + 1); }
  char t[NAJDALJSI_OPIS] = {};
};

}  // namespace

int32_t PrAnalizaSL::OznaciSestavljeneOblike(int32_t stavek) {
  if (stavek < 0 || stavek >= steviloStavkov || stavek >= meje::STAVKOV || izhod == nullptr) return 0;
  if (steviloBesed < 2) return 0;

  const auto beseda = [this](int32_t j) {
    T_BESEDA b;
    const int64_t a = static_cast<int64_t>(prvaBeseda) + j;
    if (j < 0 || j >= steviloBesed || a < 0 || a >= izhod->steviloBesed) return b;
    const int32_t prvo = izhod->prvaOznakaBesede[a], n = izhod->steviloOznakBesede[a];
    if (n <= 0 || prvo < 0 || prvo >= izhod->steviloOznak || izhod->oznake == nullptr) return b;
    b.ima = true;
    b.oznaka = Oznaka(izhod->oznake[prvo]);
    b.geslo = izhod->oznake[prvo].idGesla;
    return b;
  };
  const int32_t imeti = TabelaLemSL[LEMA_IMETI];
  // Negation by word b: 'N' unless the word is a form of "imeti".
  const auto zanikaj = [imeti](T_OPIS* o, const T_BESEDA& b) {
    if (imeti == 0 || b.geslo != imeti) o->t[ZANIKANJE] = 'N';
  };
  // Characters 5 and 6 from word b.
  const auto vidInOseba = [](T_OPIS* o, const T_BESEDA& b) {
    if (b.Crka(8) == 'd') o->t[ZNAK_5] = 'N';
    o->t[ZNAK_6] = b.Znak(4);
  };
  // Character 3 from the auxiliary's letter 3: false when it is neither 's' nor 'p'.
  const auto cas = [](T_OPIS* o, const T_BESEDA& pomoznik) {
    const char c = pomoznik.Crka(3);
    if (c != 's' && c != 'p') return false;
    o->t[ZNAK_3] = c == 's' ? 'P' : 'R';
    return true;
  };
  // The clause ends in a full stop that is a token of its own.
  const auto koncaSPiko = [this]() {
    const int64_t a = static_cast<int64_t>(prvaBeseda) + steviloBesed - 1;
    if (besedilo == nullptr || a < 0 || a >= izhod->steviloBesed) return false;
    return izhod->vrstaBesede[a] != 0 && izhod->dolzinaBesede[a] == 1 && izhod->zacetekBesede[a] >= 0 &&
           besedilo[izhod->zacetekBesede[a]] == '.';
  };
  const T_BESEDA b0 = beseda(0), b1 = beseda(1);

  T_OPIS o("");
  bool najden = true;
  if (b0.Zacne("Gpdr") && b1.Zacne("Gvp")) {
    o = T_OPIS(kDeleznikPomoznik);
    if (!cas(&o, b1)) return 0;
    if (b0.Zanikan()) zanikaj(&o, b0);
    vidInOseba(&o, b1);
    o.t[ZNAK_7] = b0.Znak(5);
    o.t[ZNAK_8] = b0.Znak(6);
  } else if (b1.Zacne("Gpdr") && b0.Zacne("Gvp") && b0.Crka(8) == 'd') {
    o = T_OPIS(kPomoznikDeleznik);
    if (!cas(&o, b0)) return 0;
    if (b1.Zanikan()) zanikaj(&o, b1);
    vidInOseba(&o, b0);
    o.t[ZNAK_7] = b1.Znak(5);
    o.t[ZNAK_8] = b1.Znak(6);
  } else if (steviloBesed > 2 && b0.Zacne("Zo") && b1.Zacne("Gvp") && beseda(2).Zacne("Gpdr")) {
    const T_BESEDA b2 = beseda(2);
    o = T_OPIS(kZaimekPomoznikDeleznik);
    if (!cas(&o, b1)) return 0;
    if (b2.Zanikan()) zanikaj(&o, b2);
    vidInOseba(&o, b1);
    o.t[ZNAK_7] = b2.Znak(5);
    o.t[ZNAK_8] = b2.Znak(6);
  } else if ((b0.Zacne("Simei") || b0.Zacne("Sizei")) && b1.Zacne("Gpps")) {
    o = T_OPIS(kSamostalnikOblika);
    if (b1.Crka(14) == 'n') zanikaj(&o, b1);
    vidInOseba(&o, b1);
    o.t[ZNAK_7] = b1.Znak(5);
    o.t[ZNAK_8] = b0.Znak(2);
  } else if (b0.Zacne("Gpps")) {
    o = T_OPIS(kOblika);
    if (b0.Crka(14) == 'n') zanikaj(&o, b0);
    vidInOseba(&o, b0);
    o.t[ZNAK_7] = b0.Znak(5);
    o.t[ZNAK_8] = b0.Znak(6);
  } else if (b0.Zacne("Zo") && b1.Zacne("Gpps")) {
    o = T_OPIS(kZaimekOblika);
    if (b1.Crka(14) == 'n') zanikaj(&o, b1);
    vidInOseba(&o, b1);
    o.t[ZNAK_7] = b1.Znak(5);
    o.t[ZNAK_8] = b0.Znak(3);
  } else if ((b0.Zacne("Gvpspe--n") || b0.Zacne("Gvpspm--n")) && koncaSPiko()) {
    o = T_OPIS(kOblika);
    o.t[ZNAK_6] = b0.Znak(4);
    o.t[ZNAK_7] = b0.Znak(5);
  } else {
    najden = false;
  }
  if (!najden) return 0;
  const int32_t odmik = izhod->DodajNiz(o.t);
  stavki[stavek].Analiza = odmik;
  return odmik < 0 ? -1 : 0;
}
