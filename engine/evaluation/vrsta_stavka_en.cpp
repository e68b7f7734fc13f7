// Clause typing for English. A subordinate candidate (feature 0x4 without
// 0x8) is not typed; then the common rules; then labels by the heads of the
// predicate (N the GPO head, D the participle head, L the GDB head, V the
// finite verb's kind, O the subject kind, G the GVE head). Several of them
// are refused when the predicate's valency frame has bit 0x8000 or 0x4000
// (the frame wants the head elsewhere), and some weigh the frame's 0x8000
// (the frame bonus). A candidate with a GPO head that fits no label, and one
// that fits nothing at all, goes to the fallback.
#include "engine/evaluation/analiza_en.h"

namespace {

// Labels by the GPO head and the participle head; each pair is the label of
// verb kind 2 and of the other kinds.
constexpr char kStaNpppcvt[] = "(-STAg-npppcvt-------:";
constexpr char kStaNppscvt[] = "(-STAg-nppscvt-------:";
constexpr char kStaNpprcvt[] = "(-STAg-npprcvt-------:";
constexpr char kStaNppecvtp[] = "(-STAg-nppecvtp------:";
constexpr char kStaNpppcvtp[] = "(-STAg-npppcvtp------:";
constexpr char kStaNpppstt[] = "(-STAg-npppstt-------:";
constexpr char kStaNppsstt[] = "(-STAg-nppsstt-------:";
constexpr char kStaNpppctt[] = "(-STAg-npppctt-------:";
constexpr char kStaNppsctt[] = "(-STAg-nppsctt-------:";
constexpr char kStaNpppsvt[] = "(-STAg-npppsvt-------:";
constexpr char kStaNppssvt[] = "(-STAg-nppssvt-------:";
constexpr char kStaNppjsvt[] = "(-STAg-nppjsvt-------:";
constexpr char kStaNpprsvt[] = "(-STAg-npprsvt-------:";
constexpr char kStaNpgssvt[] = "(-STAg-npgssvt-------:";
constexpr char kStaNppesvtp[] = "(-STAg-nppesvtp------:";
constexpr char kStaNpppsvtp[] = "(-STAg-npppsvtp------:";
constexpr char kStaNppesttp[] = "(-STAg-nppesttp------:";
constexpr char kStaNpppsttp[] = "(-STAg-npppsttp------:";
constexpr char kStaNpprstt[] = "(-STAg-npprstt-------:";
// Labels by the GVE head.
constexpr char kStaNpvtt[] = "(-STAg-npv--tt-------:";
constexpr char kStaNpvstt[] = "(-STAg-npv-stt-------:";
// Labels of a participle head without a finite verb.
constexpr char kStaNbppvt[] = "(-STAg-nbpp-vt-------:";
constexpr char kStaNbppstt[] = "(-STAg-nbppstt-------:";

enum : int32_t { ATRIBUT_5 = 5 };

// Feature bits of the candidate (Lastnosti), position flags (Polozaj) and
// bits of the first word of the predicate's frame.
constexpr uint32_t L4 = 0x4, L8 = 0x8;
constexpr uint8_t POLOZAJ_04 = 0x04;
constexpr uint32_t OKVIR_4000 = 0x4000, OKVIR_8000 = 0x8000;

constexpr int64_t BONUS_OKVIRJA = 1000;
constexpr int64_t KAZEN_NEZADNJEGA = -1000000;

// The frame test: the candidate has a frame and its first word has the bit.
bool Okvir(const T_STANJE_ANALIZE& k, uint32_t bit) {
  return k.ImaOkvir1 != 0 && k.Okvir1 != nullptr && (static_cast<uint32_t>(k.Okvir1->zastavice) & bit) != 0;
}
bool OsebekMed04(const T_STANJE_ANALIZE& k) { return k.Osebek == 0 || k.Osebek == 4; }
bool OsebekMed14(const T_STANJE_ANALIZE& k) { return k.Osebek == 1 || k.Osebek == 4; }
const char* PoVrsti2(const T_STANJE_ANALIZE& k, const char* vrsta2, const char* sicer) {
  return k.VrstaGlagola == 2 ? vrsta2 : sicer;
}

}  // namespace

int32_t PrAnalizaEN::DolociVrstoStavka(T_STANJE_ANALIZE* kandidat) {
  T_STANJE_ANALIZE* const k = kandidat;
  IzprazniTrenutniRezultat();
  if ((k->Lastnosti & L4) && !(k->Lastnosti & L8)) return 0;
  const int32_t splosno = DolociVrstoStavkaSplosno(k);
  if (splosno != -1) return splosno;

  const auto dodaj = [k](int64_t d) { k->Ocena = SestejOceni(k->Ocena, d); };
  // The frame bonus. It weighs the frame the candidate points at whether or
  // not the frame was filled for this candidate; without one it counts as a
  // frame without the bit.
  const auto bonusOkvirja = [&] {
    const bool ima = k->Okvir1 != nullptr && (static_cast<uint32_t>(k->Okvir1->zastavice) & OKVIR_8000) != 0;
    dodaj(ima ? BONUS_OKVIRJA : -BONUS_OKVIRJA);
  };
  const auto oceni = [&](T_OZNAKA_STAVKA* o) {
    o->OznaciLastnost10000(*k);
    return OceniStavek(k, o->t, 0);
  };
  const auto oznaci = [&](const char* predloga) {
    T_OZNAKA_STAVKA o(predloga);
    return oceni(&o);
  };
  const uint8_t N = k->Nacin, D = k->Deleznik, L = k->Dolocilo, V = k->VrstaGlagola, G = k->Glagol;
  const bool O = k->Osebek != 0;

  // R1 to R3: a non-finite head of kind 3.
  if (N == 1 && D == 3 && L == 0 && V != 4 && O) return oznaci(PoVrsti2(*k, kStaNpppcvt, kStaNppscvt));
  if (N == 5 && D == 3 && L == 5 && V != 4 && O) return oznaci(kStaNpprcvt);
  if (N == 3 && D == 3 && L == 4 && V != 4 && O) return oznaci(PoVrsti2(*k, kStaNppecvtp, kStaNpppcvtp));
  if (N == 1 && D == 4 && L == 0 && V != 4 && O) {  // R4
    if (Okvir(*k, OKVIR_8000)) return 0;
    return oznaci(PoVrsti2(*k, kStaNpppstt, kStaNppsstt));
  }
  if (G == 2 && OsebekMed04(*k) && L == 0 && D == 4 && V != 4) {  // R5
    if (Okvir(*k, OKVIR_8000)) return 0;
    return oznaci(kStaNpvtt);
  }
  if (N == 6 && D == 4 && L == 0 && V != 4 && O) {  // R6
    if (Okvir(*k, OKVIR_4000)) return 0;
    bonusOkvirja();
    return oznaci(PoVrsti2(*k, kStaNpppstt, kStaNppsstt));
  }
  if (G == 4 && OsebekMed04(*k) && L == 0 && D == 4 && V != 4) {  // R7
    if (Okvir(*k, OKVIR_4000)) return 0;
    bonusOkvirja();
    return oznaci(kStaNpvtt);
  }
  // R8, R9: the same GVE heads with a verbal noun (V 4).
  if (G == 2 && OsebekMed04(*k) && L == 0 && D == 4) {  // R8
    if (Okvir(*k, OKVIR_8000) || (k->Lastnosti & L8)) return 0;
    return oznaci(kStaNpvstt);
  }
  if (G == 4 && OsebekMed04(*k) && L == 0 && D == 4) {  // R9
    if (Okvir(*k, OKVIR_4000)) return 0;
    if (Okvir(*k, OKVIR_8000)) dodaj(BONUS_OKVIRJA);
    if (k->Lastnosti & L8) return 0;
    return oznaci(kStaNpvstt);
  }
  if (N == 1 && D == 4 && L == 3 && V != 4 && O) {  // R10
    if (Okvir(*k, OKVIR_8000)) return 0;
    return oznaci(PoVrsti2(*k, kStaNpppctt, kStaNppsctt));
  }
  // R11 to R14: no frame test.
  if (N == 2 && D == 5 && L == 0 && V != 4 && O && G == 0) return oznaci(PoVrsti2(*k, kStaNpppsvt, kStaNppssvt));
  if (N == 5 && D == 5 && (V == 1 || V == 2) && L == 0 && O) return oznaci(PoVrsti2(*k, kStaNppjsvt, kStaNpprsvt));
  if (N == 5 && D == 5 && V == 4 && L == 0 && O) return oznaci(kStaNpgssvt);
  if (N == 3 && D == 4 && (V == 1 || V == 2) && L == 0 && O) return oznaci(PoVrsti2(*k, kStaNppesvtp, kStaNpppsvtp));
  if (N == 3 && D == 4 && (V == 1 || V == 2) && L == 4 && O) {  // R15
    if (Okvir(*k, OKVIR_8000)) return 0;
    return oznaci(PoVrsti2(*k, kStaNppesttp, kStaNpppsttp));
  }
  if (N == 5 && D == 4 && V == 1 && L == 5 && O) {  // R16
    if (Okvir(*k, OKVIR_8000)) return 0;
    return oznaci(kStaNpprstt);
  }
  if (N == 5 && D == 4 && V == 1 && L == 6 && O) {  // R17
    if (Okvir(*k, OKVIR_4000)) return 0;
    bonusOkvirja();
    return oznaci(kStaNpprstt);
  }
  if (N != 0) return DolociVrstoStavkaNadomestno(k);   // R18
  if (D == 5 && V == 0 && L == 0 && k->Osebek == 2) {  // R19
    if (k->Vprasalnica != 0 || k->Veznik != 0) return 0;
    if (k->ShranjenNacin != 5) return 0;
    T_OZNAKA_STAVKA o(kStaNbppvt);
    o.Atribut(ATRIBUT_5, 'r');
    return oceni(&o);
  }
  if (D == 4 && V == 0 && L == 0) {  // R20
    if (k->Vprasalnica != 0 || k->Veznik != 0) return 0;
    T_OZNAKA_STAVKA o(kStaNbppstt);
    if (OsebekMed14(*k)) {
      o.Atribut(ATRIBUT_5, 's');
      // Weighed down at position flag 0x04 and when a clause of the
      // sentence follows this one.
      const bool niZadnji = static_cast<int64_t>(trenutniStavek) + 1 < steviloStavkov;
      if ((k->Polozaj & POLOZAJ_04) || niZadnji) dodaj(KAZEN_NEZADNJEGA);
    } else {
      if (k->ShranjenNacin != 5) return 0;
      o.Atribut(ATRIBUT_5, 'r');
    }
    return oceni(&o);
  }
  return DolociVrstoStavkaNadomestno(k);
}
