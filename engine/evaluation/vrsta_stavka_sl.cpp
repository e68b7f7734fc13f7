// Clause typing for Slovenian. Before the common rules the subject's
// agreement letters are unified with the predicate's, and the conjunction
// 'k' needs a verb form. After them, predicates built of participle heads
// (Deleznik 1 or 2) with or without a GPO head, and GVE heads of kinds 2 and
// 18, get their own labels; what fits none of them goes to the fallback. A
// candidate with a reflexive mark (Povratni 0x80) never reaches the common
// rules: it is labelled by the reflexive labels or not at all.
#include <cstring>

#include "engine/evaluation/analiza_sl.h"
#include "engine/parser/oznake_stavka.h"

using namespace oznake_stavka;

namespace {

// Labels of the participle predicates; the "tt" ones for participle heads of kind 2.
constexpr char kStaNppeVt[] = "(-STAg-nppe-vt-------:";
constexpr char kStaNpgsVt[] = "(-STAg-npgs-vt-------:";
constexpr char kStaNbppVt[] = "(-STAg-nbpp-vt-------:";
constexpr char kStaNpppTt[] = "(-STAg-nppp-tt-------:";
constexpr char kStaNpprTt[] = "(-STAg-nppr-tt-------:";
constexpr char kStaNppsTt[] = "(-STAg-npps-tt-------:";
constexpr char kStaNpgsTt[] = "(-STAg-npgs-tt-------:";
constexpr char kStaNpgpTt[] = "(-STAg-npgp-tt-------:";
constexpr char kStaNbppTt[] = "(-STAg-nbpp-tt-------:";
constexpr char kStaNpvTt[] = "(-STAg-npv--tt-------:";
constexpr char kStaLNnppTt[] = "(-STAlnnpp--tt-------:";
constexpr char kStaLNnppVt[] = "(-STAlnnpp--vt-------:";
// Labels of a candidate with Povratni 0x80.
constexpr char kStaNZrVt[] = "(-STAg-n-zr-vt-------:";
constexpr char kStaNZsVt[] = "(-STAg-n-zs-vt-------:";
constexpr char kStaNpzrTt[] = "(-STAg-npzr-tt-------:";
constexpr char kStaNpzsTt[] = "(-STAg-npzs-tt-------:";

enum : int32_t { ATRIBUT_3 = 3, ATRIBUT_5 = 5, ATRIBUT_VRSTE = 6 };

constexpr uint8_t VEZNIK_K = 'k';
constexpr uint8_t ZASTAVICA_OSEBKA = 0x01;
constexpr uint8_t ZASTAVICA_POVEDKA = 0x80;
constexpr uint8_t POVRATNI_01 = 0x01;
constexpr uint8_t POVRATNA_POT = 0x80;
constexpr uint32_t L8 = 0x8;  // feature bit of Lastnosti
constexpr uint8_t VRSTA_GLAGOLA_3 = 3;
// The predicate head of a coordinated infinitive (the participle kind "n",
// which no Slovenian participle pattern has).
constexpr uint8_t DELEZNIK_NEDOLOCNIK = 5;

bool OsebekMed04(const T_STANJE_ANALIZE& k) { return k.Osebek == 0 || k.Osebek == 4; }
bool OsebekMed14(const T_STANJE_ANALIZE& k) { return k.Osebek == 1 || k.Osebek == 4; }
// Feature 0x8 while no first complement letter is set.
bool L8BrezDopolnila(const T_STANJE_ANALIZE& k) { return (k.Lastnosti & L8) && k.Dopolnilo1 == 0; }
bool ShranjenNacin1Vrsta3(const T_STANJE_ANALIZE& k) { return k.ShranjenNacin == 1 && k.ShranjenaVrstaGlagola == VRSTA_GLAGOLA_3; }

}  // namespace

int32_t PrAnalizaSL::DolociVrstoStavka(T_STANJE_ANALIZE* k) {
  // Subject agreement, except for one "(-STVga" member with a feminine
  // nominative subject while expectation 8 is open.
  if ((k->Zastavice & ZASTAVICA_OSEBKA) && k->Osebek == 0) {
    const bool izjema = k->Pricakovanje == 8 && k->SteviloDelov == 1 &&
                        std::strstr(NizKandidata(k), "(-STVga") != nullptr && k->Opis2[0] == 'z' &&
                        k->Opis2[2] == 'i';
    if (!izjema && ZdruziLastnosti(k->Opis1, k->Opis2, 12) == 0) return 0;
  }
  if (k->Veznik == VEZNIK_K) {
    if (k->VrstaGlagola == 0 && k->Deleznik == 0) return 0;
    k->Ocena = SestejOceni(k->Ocena, 600000);
  }
  const bool povratni01 = (k->Povratni & POVRATNI_01) != 0;
  // The labelled end of every rule below: attribute 6 by Zastavice3 unless
  // `poJeziku` (then as the language asks), the 0x10000 mark, the final check.
  const auto oceni = [&](const char* predloga, int64_t sprememba = 0, bool poJeziku = false) {
    T_OZNAKA_STAVKA o(predloga);
    if (!poJeziku) o.PoZastavicah3(*k);
    else if (kodaJezika == KODA_EN) o.Atribut(ATRIBUT_VRSTE, 's');
    else if (ParameterJezika(12)) o.PoZastavicah3(*k);
    o.OznaciLastnost10000(*k);
    if (sprememba != 0) k->Ocena = SestejOceni(k->Ocena, sprememba);
    return OceniStavek(k, o.t, 0);
  };

  if (k->Povratni & POVRATNA_POT) {
    if (k->Pomoznik != 0 && k->Dolocilo == 0 && k->Glagol == 0 &&
        (k->VrstaGlagola == VRSTA_GLAGOLA_3 || k->VrstaGlagola == 1) && k->Deleznik == 0 &&
        (k->Osebek != 0 || !ParameterJezika(3)))
      return oceni(k->VrstaGlagola == VRSTA_GLAGOLA_3 ? kStaNZrVt : kStaNZsVt, 0, true);
    if (k->Nacin == 0 || k->Deleznik != 2 || k->VrstaGlagola == 4 || k->Dolocilo != 0 || povratni01 ||
        L8BrezDopolnila(*k))
      return 0;
    return oceni(k->VrstaGlagola == VRSTA_GLAGOLA_3 ? kStaNpzrTt : kStaNpzsTt);
  }

  const int32_t splosno = DolociVrstoStavkaSplosno(k);
  if (splosno != -1) return splosno;

  // A: a GPO head with a participle head of kind 1.
  if (k->Nacin != 0 && k->Deleznik == 1 && k->VrstaGlagola != 4) {
    if (k->Dolocilo != 0) {
      if (k->VrstaGlagola == VRSTA_GLAGOLA_3) return 0;
      return oceni(kStaNppeVt, -100000000);
    }
    return oceni(k->VrstaGlagola == VRSTA_GLAGOLA_3 ? kStaNpprVt : kStaNpppVt);
  }
  // B: the same with a verbal noun.
  if (k->Nacin == 1 && k->Deleznik == 1 && k->VrstaGlagola == 4)
    return oceni(k->Dolocilo == 0 ? kStaNpgsVt : kStaNpgpVt);
  // C: a participle head of kind 1 without a verb form.
  if (k->Deleznik == 1 && k->VrstaGlagola == 0 && k->Dolocilo == 0) {
    if (k->Vprasalnica != 0) return 0;
    if (k->Veznik != 0 && k->Veznik != VEZNIK_K) k->Ocena = SestejOceni(k->Ocena, -10000);
    T_OZNAKA_STAVKA o(kStaNbppVt);
    if (ShranjenNacin1Vrsta3(*k)) {
      o.Atribut(ATRIBUT_5, 'r');
      if (OsebekMed14(*k)) o.Atribut(ATRIBUT_3, '-');
    }
    o.PoZastavicah3(*k);
    o.OznaciLastnost10000(*k);
    return OceniStavek(k, o.t, 0);
  }
  // An infinitive after a coordinating conjunction without a verb of its
  // own: the verb that governs the infinitive before it governs this one
  // too ("mora slediti smernicam in omogociti regulacijo"), so the clause
  // is the coordinated predicate, as a participle alone is (C).
  if (k->Deleznik == DELEZNIK_NEDOLOCNIK && k->Nacin == 0 && k->VrstaGlagola == 0 && k->Dolocilo == 0 &&
      k->Glagol == 0 && k->Vprasalnica == 0) {
    T_OZNAKA_STAVKA o(kStaNbppVt);
    o.PoZastavicah3(*k);
    o.OznaciLastnost10000(*k);
    return OceniStavek(k, o.t, 0);
  }
  // D: a GPO head with a participle head of kind 2.
  if (k->Nacin != 0 && k->Deleznik == 2 && k->VrstaGlagola != 4) {
    if (povratni01 || (k->Dolocilo != 0 && k->VrstaGlagola == VRSTA_GLAGOLA_3) || L8BrezDopolnila(*k)) return 0;
    if (k->Dolocilo != 0) return oceni(kStaNpppTt);
    return oceni(k->VrstaGlagola == VRSTA_GLAGOLA_3 ? kStaNpprTt : kStaNppsTt);
  }
  // E: the same with a verbal noun.
  if (k->Nacin != 0 && k->Deleznik == 2 && k->VrstaGlagola == 4) {
    if (povratni01 || L8BrezDopolnila(*k)) return 0;
    return oceni(k->Dolocilo == 0 ? kStaNpgsTt : kStaNpgpTt);
  }
  // G: a participle head of kind 2 alone, with a subject.
  if (k->Nacin == 0 && k->Deleznik == 2 && k->VrstaGlagola == 0 && k->Dolocilo == 0 && k->Osebek != 0) {
    if (povratni01 || (k->Lastnosti & L8)) return 0;
    T_OZNAKA_STAVKA o(kStaNbppTt);
    if (ShranjenNacin1Vrsta3(*k)) o.Atribut(ATRIBUT_5, 'r');
    o.PoZastavicah3(*k);
    o.OznaciLastnost10000(*k);
    return OceniStavek(k, o.t, 0);
  }
  // J: a participle head of kind 2 without a GPO head.
  if (k->Nacin == 0 && k->Deleznik == 2 && k->Dolocilo == 0 && k->VrstaGlagola != 4 && k->Glagol == 0) {
    if (povratni01 || L8BrezDopolnila(*k)) return 0;
    return oceni(kStaNbppTt, -100000000);
  }
  // H: a GVE head of kind 2 with a participle head of kind 2 or a predicate.
  if (k->Glagol == 2 && OsebekMed04(*k) && k->Dolocilo == 0 &&
      (k->Deleznik == 2 || (k->Zastavice & ZASTAVICA_POVEDKA))) {
    if (povratni01 || (k->Lastnosti & L8)) return 0;
    return oceni(k->Deleznik == 2 ? kStaNpvTt : kStaNpvVt);
  }
  // I: a GVE head of kind 18 likewise.
  if (k->Glagol == 18 && OsebekMed04(*k) && k->Dolocilo == 0 &&
      (k->Deleznik == 2 || (k->Zastavice & ZASTAVICA_POVEDKA))) {
    if (povratni01 || (k->Lastnosti & L8) || k->Vprasalnica != 0) return 0;
    return oceni(k->Deleznik == 2 ? kStaLNnppTt : kStaLNnppVt);
  }
  return DolociVrstoStavkaNadomestno(k);
}
