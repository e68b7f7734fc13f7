// T_STAVEK_POVEDI: one clause of the sentence being analysed, as the clause
// splitter cuts it and later steps complete it. Positions are tokens counted
// from the sentence's first token.
#pragma once

#include <cstdint>

// End kinds of a clause: 0 a firm cut or the sentence end; 1 to 10 a
// tentative cut that the word opening the next clause decided (a negative
// value: a tentative cut the parse decided to keep).
enum : int32_t {
  REZ_TRDEN = 0,
  REZ_NASLONKA = 1,      // a clitic or auxiliary, or "tega"/"to" before a negation
  REZ_VPRASALNICA = 2,   // "kar", "kak", "kam", "kadar", "kdaj", "kdo", "tako kot"
  REZ_SAJ = 3,           // "saj", "zato"
  REZ_ZANIKANJE = 4,     // a negated or modal form
  REZ_GLAGOL = 6,        // a verb right after another verb
  REZ_PO_MI = 7,         // a clitic right after "mi"
  REZ_TOREJ = 8,         // "torej", "naj", "nato", "pa naj"
  REZ_PRAVI = 9,         // "pravi", "pravim", "vodi"
  REZ_PRIMERJAVA = 10,   // "kot"/"kakor" after "več"/"manj"
};

// Readings mark of a clause.
enum : int32_t {
  BRANJA_VSA = 0,        // every word token has readings
  BRANJA_MANJKAJO = 1,   // some word token has none
  BRANJA_BREZ_BESED = 2, // the clause holds no word token
};

// Join marks.
enum : int32_t {
  ZDRUZITEV_PRVI = -1,    // first clause of a group that forms one clause
  ZDRUZITEV_NIC = 0,
  ZDRUZITEV_NEPOSREDNO = 1,  // continues the previous clause of its group directly
  ZDRUZITEV_KASNEJE = 2,     // continues its group after other clauses
};

struct T_STAVEK_POVEDI {
  int32_t Zacetek;            // first token
  int32_t Konec;              // one past the last token
  int32_t MocnoOdprt;         // 1: the cut that opened the clause had strength 2
  int32_t VrstaReza;          // end kind (above)
  int32_t OznakaBranj;        // readings mark (above)
  int32_t NadomestnaAnaliza;  // 1: the cross-clause step wrote the group's analysis
  int32_t OdstranjenaBranja;  // readings removed by the clause disambiguation
  int32_t Analiza;            // output pool offset of the analysis, 0 none
  int32_t Zdruzitev;          // join mark (above)
  int32_t Skupina;            // clause group of the cross-clause step
};
