// The final check of a typed clause candidate (PrAnaliza1::OceniStavek) and
// the data it shares with the valency-frame check (PrAnaliza1::PreveriOkvirStavka).
//
// T_PoDaTkIpReDlOgE is the working copy of a valency frame. It is the
// lexicon's frame record itself (T_VEZAVEGESLA), so that a frame is copied
// into it with one assignment and a candidate's frame pointer (Okvir1..3) can
// designate it. Its fields, in order:
//   zastavice      frame flags (bits 0x2 .. 0x10000000 are tested)
//   drugaVrednost  the frame's lemma id
//   steviloMest    slots in use, at most OKVIR_MEST
//   vloge[k]       role number of slot k (written into a member's marker as a digit)
//   vrste[k]       kind code of slot k (1 subject, 2 to 5 objects, 8, 9, 11, ...)
//   zastaviceMest[k]  per-slot conditions
//   idBesede[k]    lexicon id the slot's head must have, 0 for any
//   idOznake[k]    tag id the slot's head must have, 0 for any
// The flags are held in int32_t; every bit the rules test lies below bit 31.
//
// T_OCENA_STAVKA is the state of one OceniStavek call: the candidate, a copy
// of the caller's label that the rules edit, the work text W, the result string R
// (the analysis text of the analyser's scratch result entry), the score
// adjustment and the modes the rules derived. The frame check reads and
// writes it and reports back through its last four fields. The texts have
// fixed capacities; every append goes through Dodaj, which refuses what does
// not fit, and a refused append refuses the candidate.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/meje.h"
#include "engine/parser/stanje_analize.h"

class PrAnaliza1;

using T_PoDaTkIpReDlOgE = T_VEZAVEGESLA;

namespace ocena_stavka {

constexpr int32_t OKVIR_MEST = 10;           // slots of a frame
constexpr int32_t DOLZINA_OZNAKE = 22;       // "(-STA" + 16 attribute letters + ':'
constexpr int32_t ATRIBUTOV = 16;
constexpr int32_t PRVI_ATRIBUT = 5;          // attribute i is character 5 + i
constexpr int32_t KAPACITETA_W = 5000;       // work text: 4,999 characters and the NUL
constexpr int32_t KAPACITETA_R = meje::NIZ_REZULTATA;  // result string: 4,999 and the NUL
constexpr int32_t INDEKSOV_BESED = 2000;     // word indexes collected from one node
// Score passed on when a sum of two non-positive values came out positive.
constexpr int64_t NAJNIZJA_PREDAJA = -9223372036854775807LL;

// Length of a NUL-terminated text of capacity `kapaciteta`, never reading past it.
inline int32_t Dolzina(const char* t, int32_t kapaciteta) {
  return t ? static_cast<int32_t>(strnlen(t, static_cast<size_t>(kapaciteta))) : 0;
}

// Appends `n` bytes of `t` to the text `cilj` of capacity `kapaciteta`
// (bytes with the NUL); false, and nothing written, when it would not fit.
inline bool Dodaj(char* cilj, int32_t kapaciteta, const char* t, int32_t n) {
  const int32_t d = Dolzina(cilj, kapaciteta);
  if (n < 0 || d >= kapaciteta || n > kapaciteta - 1 - d) return false;
  if (n) memcpy(cilj + d, t, static_cast<size_t>(n));
  cilj[d + n] = 0;
  return true;
}
inline bool Dodaj(char* cilj, int32_t kapaciteta, const char* t) {
  return Dodaj(cilj, kapaciteta, t, static_cast<int32_t>(strlen(t)));
}

// The word position of a "[p]" group at t[i] ('['), -1 when there is none
// there (a copy's "[/]", a malformed group).
int32_t BesedaNa(std::string_view t, size_t i);

// One node of a bracketed text, read only inside its own extent: characters
// outside [0, n) read as 0, so rules can test fixed offsets of short nodes.
struct RClen {
  const char* t = nullptr;
  int32_t n = 0;      // length from "(" through its ")"
  int32_t od = 0;     // offset of the node in the text walked
  bool zVejico = false;  // the node is followed by ","

  char Zn(int32_t i) const { return i >= 0 && i < n ? t[i] : 0; }
  // The node's text from character i begins with `lit`.
  bool Na(int32_t i, const char* lit) const {
    const size_t d = strlen(lit);
    return i >= 0 && i <= n && static_cast<size_t>(n - i) >= d && memcmp(t + i, lit, d) == 0;
  }
  bool Kategorija(const char* k) const { return Na(2, k); }
};

// Walks the top-level members of a text: nodes separated by ",". Stops at
// the text's end or at anything that is not a node.
class RClani {
 public:
  RClani(const char* t, int32_t n) : t_(t), n_(n) {}
  bool Naslednji(RClen* c);

 private:
  const char* t_;
  int32_t n_;
  int32_t p_ = 0;
};

}  // namespace ocena_stavka

struct T_OCENA_STAVKA {
  T_STANJE_ANALIZE* kandidat = nullptr;
  char* oznaka = nullptr;          // the label the rules edit, DOLZINA_OZNAKE characters
  int32_t zastavicaOznake = 0;     // the caller's label flag
  char* W = nullptr;               // work text, KAPACITETA_W bytes
  char* R = nullptr;               // result string, KAPACITETA_R bytes
  int64_t popravek = 0;            // the score adjustment
  int32_t M = 0;                   // mode from label attribute 7: 0, 1 ('t') or 2 ('T')
  int32_t S = 0;                   // 1 when step 3 moved a reflexive particle; the frame check may make it 2
  char R6 = '-';                   // role letter of the second clause (frame check)
  int32_t poskus = 0;              // trial flag, the evaluator's trial mode
  T_PoDaTkIpReDlOgE* okvir = nullptr;  // the working frame record

  // Reported by the frame check for the finishing step:
  int32_t V = 0;                   // number of the last pass (0 without a second clause)
  int32_t cakajoce = 0;            // the last pass set its pending flag
  int32_t steviloPDO = 0;          // '-'-marked PDO members the last pass counted
  int32_t zastaviceOkvirja = 0;    // flags of the frame the last pass used

  // Label attribute i (0..15) and result attribute i, as characters.
  char& Atribut(int32_t i) { return oznaka[ocena_stavka::PRVI_ATRIBUT + i]; }
  char& AtributR(int32_t i) { return R[ocena_stavka::PRVI_ATRIBUT + i]; }
  // Bounded appends; false when the text would not fit.
  bool DodajW(const char* t) { return ocena_stavka::Dodaj(W, ocena_stavka::KAPACITETA_W, t); }
  bool DodajR(const char* t) { return ocena_stavka::Dodaj(R, ocena_stavka::KAPACITETA_R, t); }
  bool WIma(const char* t) const { return strstr(W, t) != nullptr; }
};

// The steps of the final check (engine/parser/oceni_stavek*.cpp). A step
// that returns false refuses the candidate.
namespace ocena_stavka {

bool VstopnaPravila(PrAnaliza1& a, T_OCENA_STAVKA& o);       // entry rules E1 to E8
bool DolociNacin(PrAnaliza1& a, T_OCENA_STAVKA& o);          // label attribute 7, M and S
bool PreveriSkladnost(T_OCENA_STAVKA& o);                     // complements against the label
bool PreveriVrstniRed(PrAnaliza1& a, T_OCENA_STAVKA& o);     // member order around verbal groups
void PremakniClenke(char* W);                                 // particles into '!'-marked nodes
bool DodajOsebek(PrAnaliza1& a, T_OCENA_STAVKA& o);          // the elided subject and subject letters
void KaznujVrstniRed(PrAnaliza1& a, T_OCENA_STAVKA& o);      // order penalties
void KazalniOsebek(PrAnaliza1& a, T_OCENA_STAVKA& o);        // "to je X": the demonstrative the subject
void OsamljenaBeseda(PrAnaliza1& a, T_OCENA_STAVKA& o);      // a word cut from its phrase pays
bool OznaciRezultat(PrAnaliza1& a, T_OCENA_STAVKA& o);       // the result label
bool ZavrniBrezOkvirja(PrAnaliza1& a, T_OCENA_STAVKA& o);    // refusals of the road without a frame
bool VlogeBrezOkvirja(PrAnaliza1& a, T_OCENA_STAVKA& o);     // role digits without a frame
// The special-lemma scan of a result labelled 'g': a member marked with a
// role digit whose description is special lemma 25 or 26 relabels the result.
void PosebnaLema(PrAnaliza1& a, T_OCENA_STAVKA& o);
// Appends W and `zaklepajev` closing brackets to R, copies R into W and hands
// it to the evaluator with the label flag; the evaluator's answer, or
// NI_PREDANO when the analysis does not fit or there is no evaluator.
constexpr int32_t NI_PREDANO = INT32_MIN;
int32_t Predaj(PrAnaliza1& a, T_OCENA_STAVKA& o, int32_t zaklepajev, int32_t zastavica);
// Ocena + adjustment as handed on: a sum of two non-positive values that
// would come out positive gives NAJNIZJA_PREDAJA; sums saturate.
int64_t OcenaPredaje(int64_t ocena, int64_t popravek);
// Offset of the first occurrence of `lit` in the NUL-terminated t from `od`
// (at most t's length), -1 none.
inline int32_t Najdi(const char* t, const char* lit, int32_t od = 0) {
  const char* z = strstr(t + od, lit);
  return z ? static_cast<int32_t>(z - t) : -1;
}

}  // namespace ocena_stavka
