// Clause typing of the Albanian, Croatian, French and German analysers.
// Each empties the current result's analysis first. The Albanian typing is
// the common one with the fallback; the Croatian and French ones add labels
// for predicates of participle heads of kind 4 and 2; the German one labels
// by GPO head (N), participle head (D), GDB head (L) and verb kind (V)
// before the fallback. Every label gets the 0x10000 mark and goes to the
// final check with label flag 0.
#include <cstdint>
#include <initializer_list>

#include "engine/evaluation/analize_jezikov.h"

namespace {

// The low five bits of the participle head's code; bits 0x40 and 0x80 are
// flags read apart.
constexpr uint8_t MASKA_DELEZNIKA = 0x1F;
constexpr uint8_t DELEZNIK_40 = 0x40;
constexpr uint8_t DELEZNIK_80 = 0x80;
constexpr uint32_t L4 = 0x4, L8 = 0x8;  // feature bits of Lastnosti
constexpr int64_t BONUS_HR_FR = 350000;

// A feature 0x4 without 0x8 refuses the candidate outright.
bool Zavrnjen(const T_STANJE_ANALIZE& k) { return (k.Lastnosti & L4) && !(k.Lastnosti & L8); }

bool Med(uint8_t v, std::initializer_list<uint8_t> vrednosti) {
  for (const uint8_t x : vrednosti)
    if (v == x) return true;
  return false;
}

// The label with the 0x10000 mark, to the final check; its result.
int32_t Oceni(PrAnaliza1& a, T_STANJE_ANALIZE* k, const char* predloga, int64_t sprememba = 0) {
  PrAnaliza1::T_OZNAKA_STAVKA o(predloga);
  o.OznaciLastnost10000(*k);
  if (sprememba != 0) k->Ocena = SestejOceni(k->Ocena, sprememba);
  return a.OceniStavek(k, o.t, 0);
}

int32_t DolociVrstoStavkaHRFR(PrAnaliza1& a, T_STANJE_ANALIZE* k) {
  a.IzprazniTrenutniRezultat();
  if (Zavrnjen(*k)) return 0;
  const int32_t splosno = a.DolociVrstoStavkaSplosno(k);
  if (splosno != -1) return splosno;
  const uint8_t N = k->Nacin, D = k->Deleznik, L = k->Dolocilo, V = k->VrstaGlagola;
  const bool osebek = k->Osebek != 0;
  if (Med(N, {1, 3}) && D == 4 && L == 0 && Med(V, {1, 2, 3, 5}) && osebek) {
    const char* predloga = V == 5   ? "(-STAg-npppdvt-------:"
                           : V == 3 ? "(-STAg-npprdvt-------:"
                                    : "(-STAg-npppsvt-------:";
    const int32_t r = Oceni(a, k, predloga);
    // A stored clause of this kind raises the score of the current result.
    if (r != 0 && a.rezultati.p != nullptr && a.steviloRezultatov >= 0 &&
        a.steviloRezultatov < a.rezultati.kapaciteta) {
      T_REZULTAT_ANALIZE& rezultat = a.rezultati[a.steviloRezultatov];
      rezultat.Ocena = SestejOceni(rezultat.Ocena, BONUS_HR_FR);
    }
    return r;
  }
  if (N == 1 && D == 2 && L == 0 && V == 1 && osebek) return Oceni(a, k, "(-STAg-nppsstt-------:");
  if (N == 3 && D == 2 && L == 4 && V == 1 && osebek) return Oceni(a, k, "(-STAg-npppstt-------:");
  return a.DolociVrstoStavkaNadomestno(k);
}

}  // namespace

int32_t PrAnalizaSQ::DolociVrstoStavka(T_STANJE_ANALIZE* k) {
  IzprazniTrenutniRezultat();
  if (Zavrnjen(*k)) return 0;
  return PrAnaliza1::DolociVrstoStavka(k);
}

int32_t PrAnalizaHR::DolociVrstoStavka(T_STANJE_ANALIZE* k) { return DolociVrstoStavkaHRFR(*this, k); }
int32_t PrAnalizaFR::DolociVrstoStavka(T_STANJE_ANALIZE* k) { return DolociVrstoStavkaHRFR(*this, k); }

int32_t PrAnalizaDE::DolociVrstoStavka(T_STANJE_ANALIZE* k) {
  IzprazniTrenutniRezultat();
  const int32_t splosno = DolociVrstoStavkaSplosno(k);
  if (splosno != -1) return splosno;
  const uint8_t N = k->Nacin, D = k->Deleznik, L = k->Dolocilo, V = k->VrstaGlagola;
  const uint8_t D5 = D & MASKA_DELEZNIKA;
  const bool osebek = k->Osebek != 0, d40 = (D & DELEZNIK_40) != 0, d80 = (D & DELEZNIK_80) != 0;
  constexpr int64_t MILIJON = 1000000;
  // G1
  if (N == 5 && D == 5 && Med(V, {1, 6}) && L == 0 && osebek)
    return Oceni(*this, k, V == 6 ? "(-STAg-npkrsvt-------:" : "(-STAg-npprsvt-------:");
  // G2
  if (Med(N, {1, 3}) && D5 == 4 && L == 0 && Med(V, {1, 2, 6}) && osebek) {
    if ((d40 && N == 3) || (d80 && N == 1) || k->Dopolnilo1 != 0) return 0;
    return Oceni(*this, k,
                 V == 6   ? "(-STAg-npkpdvt-------:"
                 : V == 2 ? "(-STAg-nppedvt-------:"
                          : "(-STAg-npppdvt-------:");
  }
  // G3
  if (N == 3 && D == 5 && L == 0 && Med(V, {1, 2}) && osebek && k->Dopolnilo1 != 0)
    return Oceni(*this, k, V == 2 ? "(-STAg-nppedvt-------:" : "(-STAg-npppdvt-------:");
  // G4
  if (N == 5 && D5 == 4 && Med(V, {1, 2}) && L == 0 && osebek)
    return Oceni(*this, k, V == 2 ? "(-STAg-nppp-tt-------:" : "(-STAg-npps-tt-------:", MILIJON);
  // G5
  if (N == 5 && D5 == 4 && V == 1 && L == 7 && osebek) return Oceni(*this, k, "(-STAg-npprstt-------:", MILIJON);
  // G6
  if (N == 1 && D5 == 4 && V == 1 && L == 8 && osebek) return Oceni(*this, k, "(-STAg-npppstt-------:", MILIJON);
  // G7
  if (Med(N, {1, 3}) && D5 == 4 && L == 0 && V == 4 && osebek) {
    if ((d40 && N == 3) || (d80 && N == 1)) return 0;
    return Oceni(*this, k, "(-STAg-npgpsvt-------:");
  }
  // G8: the rules below are for a GPO head of code 5 only.
  if (N != 5) return DolociVrstoStavkaNadomestno(k);
  // G9
  if (D5 == 4 && V == 1 && Med(L, {5, 9}) && osebek) return Oceni(*this, k, "(-STAg-npprsvt-------:", 400000);
  // G10
  if (D == 5 && V == 4 && L == 0 && osebek) return Oceni(*this, k, "(-STAg-npgrsvt-------:");
  // G11
  if (D5 == 4 && V == 4 && Med(L, {5, 9}) && osebek) {
    if ((d40 && L == 9) || (d80 && L == 5)) return 0;
    return Oceni(*this, k, "(-STAg-npgpsvt-------:");
  }
  return DolociVrstoStavkaNadomestno(k);
}
