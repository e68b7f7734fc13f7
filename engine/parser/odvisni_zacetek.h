// Whether a clause of the splitter opens as a dependent clause or an aside:
// read by the sentence-level join of verbless pieces and by the clause
// typing of a verbless piece that such a clause interrupts.
#pragma once

#include <cstdint>

class PrAnaliza1;

// Clause k opens as a dependent clause or an aside: after its cut's
// punctuation, a bracket, or a first word (or the word after a preposition:
// "pod katerimi") that reads as a subordinating conjunction or a relative
// pronoun. False for a clause number out of range.
bool OdpiraOdvisniStavek(PrAnaliza1& a, int32_t k);
