// The candidate feature bit of a genitive subject: a Slovenian negated
// "biti" takes its subject in the genitive ("Denarja ni", "Ljudi ni bilo",
// "A jih ni"). The noun-phrase roles enter a genitive as the subject with
// this bit; the final clause check keeps the candidate only when its
// predicate is a negated "biti" without an infinitive.
#pragma once

#include <cstdint>

constexpr uint32_t RODILNISKI_OSEBEK = 0x400000;
