// Placeholders of the clause-node rules not yet written: each refuses.
#include "engine/parser/analiza1.h"

// Each rule here answers 0 without looking at the node or the candidate, and VstaviStavcniClen
// passes that 0 on as its own result, just as it does for a category that kPravila lacks; the
// candidate's score, counters and string stay as they were.
int32_t PrAnaliza1::StavcniGDE(int32_t, T_STANJE_ANALIZE*) { return 0; }
// kPravila sends both GND and GNP nodes to this rule, so its answer covers both.
int32_t PrAnaliza1::StavcniGND(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGNL(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGPR(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGDB(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGSE(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGPT(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGDX(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniGNE(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniPDX(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniVEZ(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniVPR(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniMED(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniNOS(int32_t, T_STANJE_ANALIZE*) { return 0; }
int32_t PrAnaliza1::StavcniLOC(int32_t, T_STANJE_ANALIZE*) { return 0; }
