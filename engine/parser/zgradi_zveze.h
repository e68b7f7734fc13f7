// The phrase builder's work on one call of PrAnaliza1::ZgradiZveze.
//
// The chart's expansion holds a phrase state that reaches a word and hands
// the builder one stored constituent that begins there. A fixed list of
// rules, chosen by the state's kind and the constituent's stage, decides
// whether the constituent joins the phrase and how: each rule that accepts
// copies the state into one scratch state from the chart's pool, splices the
// constituent's bracket string in, merges the letters, adjusts the score and
// hands the copy to DodajClen (store) and/or NadaljujClen (extend further).
// The input state is never changed apart from a NUL behind its string.
//
// T_GRADNJA_ZVEZE holds one call: a copy of the constituent's entry (the
// table may move while the copy is stored, so nothing keeps a pointer into
// it), the scratch copy and the steps the rules share. Every write to the
// copy's string is bounded by the state's limit: a text that does not fit
// raises the chart's overflow flag and the rule stops there. The rules live
// in engine/parser/zgradi_zveze_*.cpp by family.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/parser/analiza1.h"

namespace zgradi_zveze {

// Agreement letters of a state or an entry, by index (letter n is n - 1).
enum : int32_t {
  CRKA_SPOL = 0,      // 'm' 'z' 's'
  CRKA_STEVILO = 1,   // 'e' 'd' 'm'
  CRKA_SKLON = 2,     // 'i' 'r' 'd' 't' 'm' 'o'
  CRKA_OSEBA = 3,     // 'p' 'd' 't' 'v'; 'P' and 'D' as markers
  CRKA_STEVILO2 = 5,  // a second number letter
  CRKA_LJUDJE = 10,   // 'n' no persons, 'x' persons and non-persons coordinated
  CRKA_STAVKA = 12,   // clause-type letter ('y' '!' '?' 'c' 'k' ...)
  CRKA_VRSTA = 13,    // 's' 'f' 'n'
  CRKA_RAZLICICA = 15,  // 'y' marks a variant
  CRKA_IZLOCENA = 16,   // 'x' excluded, 'o' 'q' 'z' '-'
  CRKA_PREDLOGA = 17,
  CRK_UJEMANJA = 12,    // letters that unification compares
};

// The letter-13 merge of the state's letter s and the constituent's c: the
// merged letter, or -1 when the two do not combine.
int32_t ZdruziCrkoStavka(char s, char c);

// A stage of a clause-like constituent: an open phrase (1-9) or a wrapped copy.
inline bool StavcnaStopnja(uint8_t stopnja) { return (stopnja >= 1 && stopnja <= 9) || stopnja >= 200; }

// Whether a letter is one of the listed ones (0 may be listed).
bool JeCrka(char c, const char* crke, bool tudiNic = false);

inline bool JeV(int32_t v, std::initializer_list<int32_t> vrednosti) {
  return std::find(vrednosti.begin(), vrednosti.end(), v) != vrednosti.end();
}

// Chart-node flag: an "(-IGS" group was built on the node.
constexpr uint32_t VOZLISCE_IGS = 0x04;

}  // namespace zgradi_zveze

struct T_GRADNJA_ZVEZE {
  PrAnaliza1& a;
  T_STANJE_ANALIZE_S* S;  // the input state: read only
  T_CLEN_ANALIZE k;       // the constituent's entry as it was when the call began
  int32_t clen, polozaj, vozlisce, prvaBeseda, moznost;
  T_STANJE_ANALIZE_S* K = nullptr;  // the scratch copy

  // The state's and the constituent's strings (NUL-terminated). The
  // constituent's lives in the chart's pool and is only read before the
  // first store, which may move the pool.
  const char* NizStanja() const { return S->Niz; }
  const char* NizClena() const { return a.NizClena(k); }
  char* NizKopije() {
    K->ZakljucenNiz();
    return K->Niz;
  }
  static bool Vsebuje(const char* niz, const char* iskano);
  static bool ZacneZ(const char* niz, const char* predpona);
  // Whether the text holds t at position `polozaj` (false when it ends first).
  static bool JeNa(const char* niz, size_t polozaj, const char* t);

  // The constituent's agreement letters: its member letters when it has
  // members, else its first group.
  const char* Crke() const { return k.SteviloClanov ? k.CrkeClana : k.Crke1; }
  // Letter 17 of the constituent is 'x'. The record keeps that letter only
  // in the first group, also for a coordination (its latest member's).
  bool IzlocenClen() const { return k.Crke1[zgradi_zveze::CRKA_IZLOCENA] == 'x'; }
  // The chart node of the constituent's first unit, null when its unit
  // tables name none.
  const T_VOZLISCE_ANALIZE* VozliscePrveEnote() const;
  // The clause letter the copy gets (rules 4 and 10): 'c' after an open
  // constituent, else the letter-13 merge; -1 refused.
  int32_t CrkaStavka() const;
  bool ImaOznako(uint8_t b) const { return (k.Oznake & b) != 0; }
  // The state's agreement letters that the stage writes into (first group
  // without members, else the member group).
  char* CrkeKopije() { return K->SteviloClanov ? K->Crke2 : K->Crke1; }

  // --- the steps the rules share; false when the copy's string is full ---
  void Kopiraj() { K->Kopiraj(S); }
  bool Dodaj(const char* t) { return K->DodajNiz(t, &a.prekoracitev) == 0; }
  bool DodajZnak(char z) { return K->DodajZnak(z, &a.prekoracitev) == 0; }
  // The constituent's string from character `od` on (nothing past its end).
  bool DodajNizClena(int32_t od = 0);
  // "," + the string + one ")" per open bracket of the constituent.
  bool DodajClen();
  bool Zapri(int32_t n);
  // Writes a wrapper at the copy's insertion point.
  bool Vstavi(const char* t) { return a.VstaviNaTocko(K, K->TockaVstavljanja, t); }
  // Takes back the constituent's last closing brackets after its string was
  // appended (the two of a stripped wrapper).
  bool VrniZaklepaje();
  // A reference is appended whole with marker 'n'; any other string without
  // its first k characters and its brackets taken back.
  bool PonovnoOdpri(int32_t k);
  // Digit markers after "(" from string position `od` on become 'A'-'J'.
  void PremakniOznacevalce(uint64_t od);
  void RazredClenPrvi() {
    if (k.Razred != 0) K->Razred = k.Razred;
  }
  void RazredStanjePrvi() {
    if (K->Razred == 0) K->Razred = k.Razred;
  }
  // The constituent's class, class 8 taken as 0 with +100000; a class 0
  // then takes the state's.
  void RazredClena8() {
    if (k.Razred == 8) {
      K->Razred = 0;
      K->Ocena += 100000;
    } else {
      K->Razred = k.Razred;
    }
    if (K->Razred == 0) K->Razred = S->Razred;
  }
  void RazredLOC(const char* nizClena);
  // The "PDO" head of the copy takes the merged clause letter.
  void PopraviPDO(char m);
  // Letter 7 of the group record of a string ('d' persons, 'n' none).
  char Ljudje(const char* niz);
  // Whether the word at position p begins with a capital; whether its
  // second character is a capital too.
  bool VelikaZacetnica(int32_t p) const;
  bool DrugaVelika(int32_t p) const;
  // Stores the copy (level as the rule gives); a non-zero answer raises the
  // overflow flag unless `samoNapaka`, when only -1 does.
  void Shrani(int32_t raven, bool samoNapaka = false);
  void Nadaljuj() { a.NadaljujClen(prvaBeseda, polozaj, K, moznost, -1); }

  void Izvedi();
  // The rules.
  void GlavaZaDolocilom();      // 1: head after an open determiner part
  void DelImena();              // 2: capitalised name part
  void UjemajociDolocilo();     // 3: agreeing modifier or member
  void NadaljevanjeZVejico();   // 4: clause-like continuation after a comma
  void NadaljnjeDolocilo();     // 5: further modifier of a noun-like phrase
  void DopolniloClena();        // 6: phrase completing a clause constituent
  void ClenZaClenom();          // 7: clause constituent completing one
  void Pristavek();             // 8: apposition
  void SkupinaZaVeznikom();     // 9: phrase or clause group after a conjunction
  void ZdruzeniClenI();         // 10: joined clause constituents
  void SkupinaIGS();            // 11: "(-IGS" group as a noun-phrase head
  void SkupinaIGP();            // 12: "(-IGP" group, second series
  void SkupinaPRP();            // 13: "PRP" group
  void PredloznaZveza();        // 14: prepositional phrase with an object group
  void PriredniClen();          // 15: coordinated member
};
