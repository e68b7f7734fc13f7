// Clause typing, the fallback: when no common rule applies, the candidate is
// labelled by the kind of its predicate. With a predicate mark (flag 0x80)
// the label follows the GPO, GDB or GVE head; without one it follows the
// finite verb's kind or the GVE head of kind 1 or 17. A candidate that fits
// none of them is not typed.
#include "engine/parser/analiza1.h"
#include "engine/parser/oznake_stavka.h"

using namespace oznake_stavka;

namespace {

// With a predicate: a GPO head by verb kind, or with a GDB head.
constexpr char kStaNppsVt[] = "(-STAg-npps-vt-------:";
// With a predicate: other heads.
constexpr char kStaNbpsVt[] = "(-STAg-nbps-vt-------:";
constexpr char kStaNpprsvt[] = "(-STAg-npprsvt-------:";
// Without a predicate mark: by the finite verb's kind.
constexpr char kStaNPrVt[] = "(-STAg-n-pr-vt-------:";
constexpr char kStaNPpVt[] = "(-STAg-n-pp-vt-------:";
constexpr char kStaNGsVt[] = "(-STAg-n-gs-vt-------:";
constexpr char kStaNKsVt[] = "(-STAg-n-ks-vt-------:";
constexpr char kStaNKpVt[] = "(-STAg-n-kp-vt-------:";
constexpr char kStaNPsVt[] = "(-STAg-n-ps-vt-------:";
// Without a predicate mark: GVE heads of kind 1 and 17.
constexpr char kStaNVVt[] = "(-STAg-n-v--vt-------:";
constexpr char kStaANnPVt[] = "(-STAann-p--vt-------:";
constexpr char kStaLNnPVt[] = "(-STAlnn-p--vt-------:";

enum : int32_t { ATRIBUT_3 = 3, ATRIBUT_VRSTE = 6 };
constexpr uint8_t ZASTAVICA_POVEDKA = 0x80;
constexpr uint32_t OKVIR_BREZ_GVE = 0x8000;  // bit of the first frame word that rules label A5 out

bool OsebekMed04(const T_STANJE_ANALIZE& k) { return k.Osebek == 0 || k.Osebek == 4; }

}  // namespace

int32_t PrAnaliza1::DolociVrstoStavkaNadomestno(T_STANJE_ANALIZE* k) {
  IzprazniTrenutniRezultat();
  const bool sl = kodaJezika == KODA_SL;
  const bool osebekAliBrez3 = k->Osebek != 0 || !ParameterJezika(3);
  // Attribute 6: 's' in English (also French where `tudiFr`), otherwise by
  // Zastavice3 when parameter 12 is set.
  const auto vrstaPoJeziku = [&](T_OZNAKA_STAVKA* o, bool tudiFr) {
    if (kodaJezika == KODA_EN || (tudiFr && kodaJezika == KODA_FR)) o->Atribut(ATRIBUT_VRSTE, 's');
    else if (ParameterJezika(12)) o->PoZastavicah3(*k);
  };
  const auto oceni = [&](T_OZNAKA_STAVKA* o) {
    o->OznaciLastnost10000(*k);
    return OceniStavek(k, o->t, 0);
  };

  if (k->Zastavice & ZASTAVICA_POVEDKA) {
    // A1: a GPO head of kind 1.
    if (k->Nacin == 1 && k->Deleznik == 0 && (k->VrstaGlagola != 4 || (k->Dolocilo != 0 && sl)) && osebekAliBrez3) {
      const char* predloga;
      if (k->Dolocilo != 0 && sl) predloga = k->VrstaGlagola == 4 ? kStaNpgpVt : kStaNpppVt;
      else if (k->VrstaGlagola == 3) predloga = kStaNpprVt;
      else if (k->VrstaGlagola == 2) predloga = kStaNpppVt;
      else predloga = kStaNppsVt;
      T_OZNAKA_STAVKA o(predloga);
      vrstaPoJeziku(&o, false);
      return oceni(&o);
    }
    // A2, A3: Slovenian, no head at all, without or with a first-kind subject.
    if (k->Nacin == 0 && k->Deleznik == 0 && k->VrstaGlagola != 4 && (k->Osebek == 0 || k->Osebek == 1) &&
        k->Glagol == 0 && sl) {
      T_OZNAKA_STAVKA o(kStaNbpsVt);
      o.PoZastavicah3(*k);
      if (k->Osebek == 1) k->Ocena = SestejOceni(k->Ocena, -10000);
      return oceni(&o);
    }
    // A4: a GPO head of kind 5 with a GDB head of kind 5.
    if (k->Nacin == 5 && k->Deleznik == 0 && k->Dolocilo == 5 && k->VrstaGlagola != 4 && osebekAliBrez3) {
      T_OZNAKA_STAVKA o(kStaNpprsvt);
      return oceni(&o);
    }
    // A5: a GVE head of kind 2 whose frame does not rule it out.
    if (k->Glagol == 2 && OsebekMed04(*k) && k->Dolocilo == 0 && k->Deleznik == 0 && k->VrstaGlagola != 4 &&
        (k->ImaOkvir1 == 0 || k->Okvir1 == nullptr ||
         (static_cast<uint32_t>(k->Okvir1->zastavice) & OKVIR_BREZ_GVE) == 0)) {
      T_OZNAKA_STAVKA o(kStaNpvVt);
      return oceni(&o);
    }
    return 0;
  }

  // B1: an auxiliary, by the finite verb's kind.
  if (k->Pomoznik != 0 && k->Dolocilo == 0 && k->Glagol == 0 && osebekAliBrez3) {
    if (k->Vprasalnica != 0 && k->Pomoznik != 2 && k->PrviClen != 2 && kodaJezika == KODA_EN) return 0;
    const char* predloga;
    switch (k->VrstaGlagola) {
      case 3: predloga = kStaNPrVt; break;
      case 2: predloga = kStaNPpVt; break;
      case 4: predloga = kStaNGsVt; break;
      case 6: predloga = kStaNKsVt; break;
      case 7: predloga = kStaNKpVt; break;
      default: predloga = kStaNPsVt; break;
    }
    T_OZNAKA_STAVKA o(predloga);
    if (k->Osebek == 2 && kodaJezika == KODA_EN) o.Atribut(ATRIBUT_3, 'b');
    vrstaPoJeziku(&o, true);
    return oceni(&o);
  }
  // B2: a GVE head of kind 1.
  if (k->Glagol == 1 && OsebekMed04(*k) && k->Dolocilo == 0) {
    if (k->Vprasalnica != 0) return 0;
    T_OZNAKA_STAVKA o(kStaNVVt);
    if (ParameterJezika(12)) o.PoZastavicah3(*k);
    return oceni(&o);
  }
  // B3: a GVE head of kind 17, a question when a question word opens it.
  if (k->Glagol == 17 && OsebekMed04(*k) && k->Dolocilo == 0) {
    if (k->Vprasalnica == 'v' || k->Vprasalnica == 'a') return 0;
    T_OZNAKA_STAVKA o(k->Vprasalnica != 0 ? kStaANnPVt : kStaLNnPVt);
    if (ParameterJezika(12)) o.PoZastavicah3(*k);
    return oceni(&o);
  }
  return 0;
}
