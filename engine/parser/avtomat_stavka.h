// The clause automaton: a constant table of states that says which kinds of
// member may follow in a clause candidate, which clause type may end in a
// state, and for which source languages a state may be entered.
//
// A candidate keeps its state in StanjeAvtomata. State 0 means "not under
// the automaton": every test passes and nothing moves. The values 200 and
// 201 are markers outside the table (a relative conjunction, an elided
// subject); the tests treat them like state 0. Reads outside the table
// answer as an empty state, so a corrupt state number refuses what follows
// instead of reading past the table.
#pragma once

#include <cstdint>

// One state: the languages that may enter it (bit n: language code n; -1
// every language), the clause type that may end here (0 none, 1 to 7), and
// the next state for each member kind (0: the kind is not allowed here).
struct T_STANJE_AVTOMATA {
  int32_t Jeziki;
  uint8_t VrstaStavka;
  uint8_t Naslednje[15];
};

namespace avtomat {

constexpr int32_t STANJ = 84;
constexpr int32_t VRST = 15;
// Kinds 0 to 11 are real members; 12 to 14 are 0 in every state.
constexpr int32_t VRST_CLENOV = 12;

// Member kinds (columns of the table).
enum : int32_t {
  VRSTA_VEZ = 0,           // VEZ node; LOC "z","v"
  VRSTA_IGP_T = 1,         // IGP "t"
  VRSTA_IGP_NP = 2,        // IGP "n" or "p"
  VRSTA_IGR = 3,
  VRSTA_IGS_N = 4,
  VRSTA_IGS_D = 5,
  VRSTA_ZVEZA = 6,         // a stored phrase, or a predicative object "k"
  VRSTA_PREDMET4 = 7,      // "(-PR4:" / "(-PRD:"
  VRSTA_PREDMET2 = 8,      // "(-PR2:"
  VRSTA_PREDMET3 = 9,      // "(-PR3:"
  VRSTA_GSE = 10,
  VRSTA_POVEDKOVNIK = 11,  // "(-PR1:"
};

// The state every clause candidate starts in, and the two markers.
constexpr uint8_t ZACETNO = 1;
constexpr uint8_t OZNAKA_VEZNIKA = 200;
constexpr uint8_t OZNAKA_IGR = 201;

// Whether the state is one of the table's (1 to 199); 0 and 200 or more are
// outside the automaton.
constexpr bool VAvtomatu(uint8_t stanje) { return stanje >= 1 && stanje <= 199; }

}  // namespace avtomat

extern const T_STANJE_AVTOMATA AvtomatStavka[avtomat::STANJ];

// The record of a state, or the empty state 0 for a number past the table.
const T_STANJE_AVTOMATA& StanjeAvtomata(uint8_t stanje);
// Next state for member kind k (0 for a kind outside 0 to 14).
uint8_t NaslednjeStanje(uint8_t stanje, int32_t vrsta);
// Kind test: false only when the state is in the automaton and kind k may
// not follow.
bool DovoljenaVrsta(uint8_t stanje, int32_t vrsta);
// Stricter form for the rules that require kind k: the state must be in the
// automaton and allow it.
bool ZahtevanaVrsta(uint8_t stanje, int32_t vrsta);
// Move by kind k: inside the automaton the state becomes the next one for
// k; false (refused) when the new state may not be entered in the language.
// Outside the automaton nothing moves and the answer is true.
bool PremakniAvtomat(uint8_t* stanje, int32_t vrsta, int32_t kodaJezika);
// A state in the automaton from which no real member kind (0 to 11) leads on.
bool JeSlepaUlica(uint8_t stanje);
// Clause type that may end in the state (0 outside the automaton).
int32_t VrstaStavkaStanja(uint8_t stanje);
