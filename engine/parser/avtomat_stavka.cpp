// The clause automaton's table and its operations. Rows are states 0 to 83;
// each row lists the languages, the clause type and the next state for
// member kinds 0 to 14.
#include "engine/parser/avtomat_stavka.h"

namespace {

// Language masks of the table (bit n: language code n).
constexpr int32_t JEZ_VSI = -1;
// Only code 0 passes this mask. The value is 1, so every other shift in PremakniAvtomat leaves bit
// 0 clear.
constexpr int32_t JEZ_SL = 1 << 0;
// Value 3: codes 0 and 1 may enter, code 2 may not.
constexpr int32_t JEZ_SL_DE = (1 << 0) | (1 << 1);
// Value 4, used by rows 76 and 77 alone: the branch that leaves state 68 by kind 7 is open to code
// 2 only.
constexpr int32_t JEZ_EN = 1 << 2;

}  // namespace

// clang-format off
const T_STANJE_AVTOMATA AvtomatStavka[avtomat::STANJ] = {
    // languages, clause type, {next state for kinds 0 to 14}  // state
    {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 0
    {JEZ_VSI, 0, {2, 3, 48, 28, 68, 0, 16, 46, 20, 18, 0, 0, 0, 0, 0}},  // 1
    {JEZ_VSI, 0, {0, 3, 48, 28, 0, 0, 78, 0, 0, 0, 0, 0, 0, 0, 0}},  // 2
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 4, 0, 12, 9, 0, 79, 0, 0, 0}},  // 3
    {JEZ_VSI, 1, {0, 0, 0, 0, 0, 0, 5, 0, 0, 6, 0, 0, 0, 0, 0}},  // 4
    {JEZ_VSI, 1, {0, 0, 0, 0, 0, 0, 15, 0, 0, 8, 0, 0, 0, 0, 0}},  // 5
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},  // 6
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 7
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 8
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0}},  // 9
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0}},  // 10
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 11
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0}},  // 12
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0}},  // 13
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 14
    {JEZ_VSI, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 15
    {JEZ_SL, 0, {0, 22, 40, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0}},  // 16
    {JEZ_SL, 0, {0, 23, 41, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 17
    {JEZ_SL, 0, {0, 24, 42, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0}},  // 18
    {JEZ_SL, 0, {0, 25, 43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 19
    {JEZ_SL, 0, {0, 26, 44, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0}},  // 20
    {JEZ_SL, 0, {0, 27, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 21
    {JEZ_SL, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 22
    {JEZ_SL, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 23
    {JEZ_SL, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 24
    {JEZ_SL, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 25
    {JEZ_SL, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 26
    {JEZ_SL, 6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 27
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 29, 32, 0, 37, 0, 0, 0, 0, 0}},  // 28
    {JEZ_VSI, 3, {0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0}},  // 29
    {JEZ_VSI, 3, {0, 0, 0, 0, 0, 0, 31, 0, 0, 0, 0, 0, 0, 0, 0}},  // 30
    {JEZ_VSI, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 31
    {JEZ_VSI, 3, {0, 0, 0, 0, 0, 0, 33, 0, 0, 35, 0, 0, 0, 0, 0}},  // 32
    {JEZ_VSI, 3, {0, 0, 0, 0, 0, 0, 34, 0, 0, 0, 0, 0, 0, 0, 0}},  // 33
    {JEZ_VSI, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 34
    {JEZ_SL_DE, 3, {0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0, 0, 0}},  // 35
    {JEZ_SL_DE, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 36
    {JEZ_SL_DE, 3, {0, 0, 0, 0, 0, 0, 38, 0, 0, 0, 0, 0, 0, 0, 0}},  // 37
    {JEZ_SL_DE, 3, {0, 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 0, 0, 0, 0}},  // 38
    {JEZ_SL_DE, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 39
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 40
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 41
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65, 0, 0, 0, 0}},  // 42
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 43
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64, 0, 0, 0, 0}},  // 44
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 45
    {JEZ_SL, 0, {0, 0, 47, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 46
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 47
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 49, 56, 61, 51, 63, 0, 0, 0, 0}},  // 48
    {JEZ_VSI, 2, {0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0}},  // 49
    {JEZ_VSI, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 50
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 52, 54, 0, 0, 0, 0, 0, 0, 0}},  // 51
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 53, 0, 0, 0, 0, 0, 0, 0, 0}},  // 52
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 53
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 55, 0, 0, 0, 0, 0, 0, 0, 0}},  // 54
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 55
    {JEZ_VSI, 2, {0, 0, 0, 0, 0, 0, 57, 0, 0, 59, 0, 0, 0, 0, 0}},  // 56
    {JEZ_VSI, 2, {0, 0, 0, 0, 0, 0, 58, 0, 0, 0, 0, 0, 0, 0, 0}},  // 57
    {JEZ_VSI, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 58
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0}},  // 59
    {JEZ_SL_DE, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 60
    {JEZ_SL, 2, {0, 0, 0, 0, 0, 0, 62, 0, 0, 0, 0, 0, 0, 0, 0}},  // 61
    {JEZ_SL, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 62
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 66, 0, 0, 0, 0, 0, 0, 0, 0}},  // 63
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 64
    {JEZ_SL, 7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 65
    {JEZ_VSI, 2, {0, 0, 0, 0, 0, 0, 67, 0, 0, 0, 0, 0, 0, 0, 0}},  // 66
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 67
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 69, 76, 72, 70, 0, 0, 0, 0, 0}},  // 68
    {JEZ_VSI, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 69
    {JEZ_SL, 4, {0, 0, 0, 0, 0, 0, 71, 0, 0, 0, 0, 0, 0, 0, 0}},  // 70
    {JEZ_SL, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 71
    {JEZ_SL, 4, {0, 0, 0, 0, 0, 0, 73, 0, 0, 74, 0, 0, 0, 0, 0}},  // 72
    {JEZ_SL, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 73
    {JEZ_SL, 4, {0, 0, 0, 0, 0, 0, 75, 0, 0, 0, 0, 0, 0, 0, 0}},  // 74
    {JEZ_SL, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 75
    {JEZ_EN, 4, {0, 0, 0, 0, 0, 0, 77, 0, 0, 0, 0, 0, 0, 0, 0}},  // 76
    {JEZ_EN, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 77
    {JEZ_SL_DE, 0, {0, 3, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 78
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0}},  // 79
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 81, 0, 0, 0, 0, 0, 0, 0, 0}},  // 80
    {JEZ_SL_DE, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 81
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 82
    {JEZ_VSI, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // 83
};
// clang-format on

const T_STANJE_AVTOMATA& StanjeAvtomata(uint8_t stanje) {
  // The index is unsigned, so one upper bound is enough. Numbers 84 to 199 count as inside the
  // automaton for VAvtomatu but have no row. They read row 0, whose language mask and next states
  // are all 0, so no kind may follow and no language may enter.
  return stanje < avtomat::STANJ ? AvtomatStavka[stanje] : AvtomatStavka[0];
}

// A single 0 answers for a kind the row does not allow, a kind out of range and a state without a
// row. From state 1, kind 2 gives 48 and kind 5 gives 0.
uint8_t NaslednjeStanje(uint8_t stanje, int32_t vrsta) {
  // The kind is signed and comes from the caller, so both ends are tested before it indexes the 15
  // columns.
  if (vrsta < 0 || vrsta >= avtomat::VRST) return 0;
  return StanjeAvtomata(stanje).Naslednje[vrsta];
}

// The permissive test: states 0, 200 and 201 accept whatever kind is asked, even one out of range,
// because the row is not looked at. In state 4, kind 9 leads to 6 and is allowed, while kind 7 has
// a 0 and is not.
bool DovoljenaVrsta(uint8_t stanje, int32_t vrsta) {
  return !avtomat::VAvtomatu(stanje) || NaslednjeStanje(stanje, vrsta) != 0;
}

// Differs from DovoljenaVrsta only outside the automaton, where it answers false. For state 0 and
// kind 6 the permissive test says true and this one false; for state 3 and kind 6 both say true,
// since the row leads to 4.
bool ZahtevanaVrsta(uint8_t stanje, int32_t vrsta) {
  return avtomat::VAvtomatu(stanje) && NaslednjeStanje(stanje, vrsta) != 0;
}

// The state is written before the language is tested, so a refusal does not restore it. From state
// 68, kind 7 stores 76 and then refuses code 0. A kind the row does not allow stores 0, and row 0
// has no language bit, so that is refused too. Callers must act on the false at once: a state of 0
// passes all later tests as outside the automaton, and a caller that wants to try another kind
// needs its own copy of the old state.
bool PremakniAvtomat(uint8_t* stanje, int32_t vrsta, int32_t kodaJezika) {
  // Markers and state 0 leave before the language code is looked at, so an odd code is not refused
  // here.
  if (!avtomat::VAvtomatu(*stanje)) return true;
  *stanje = NaslednjeStanje(*stanje, vrsta);
  // A code past the mask's width names no language of the table.
  if (kodaJezika < 0 || kodaJezika >= 32) return false;
  // The mask is made unsigned so that -1 becomes 32 set bits and the shift brings in zeros, not
  // copies of the sign.
  const uint32_t jeziki = static_cast<uint32_t>(StanjeAvtomata(*stanje).Jeziki);
  // The range test above keeps the shift below 32, the limit for this type. With mask 3, code 1
  // leaves 1 and is accepted, and code 2 leaves 0 and is refused.
  return ((jeziki >> kodaJezika) & 1u) != 0;
}

// State 15 has no next state and is a dead end; state 66 still leads to 67 by kind 6 and is not. A
// dead end may or may not end a clause: 15 has clause type 1, 67 has type 0, so VrstaStavkaStanja
// must be asked separately.
bool JeSlepaUlica(uint8_t stanje) {
  // Row 0 is all zeros as well, so without this test a candidate outside the automaton would look
  // like a dead end.
  if (!avtomat::VAvtomatu(stanje)) return false;
  for (int32_t k = 0; k < avtomat::VRST_CLENOV; ++k)
    if (NaslednjeStanje(stanje, k) != 0) return false;
  return true;
}

// From state 1, kind 3 leads to 28, which gives 0 because no clause may end there yet; kind 6 then
// leads to 29, which gives 3. A 0 therefore does not tell an unfinished clause from a state
// outside the automaton.
int32_t VrstaStavkaStanja(uint8_t stanje) {
  return avtomat::VAvtomatu(stanje) ? StanjeAvtomata(stanje).VrstaStavka : 0;
}
