// Capacities, budgets and text limits of the sentence analyser, in one place.
// Each figure is the one the analyser's design fixes; where ours differs, the
// comment says why.
#pragma once

#include <cstdint>

namespace meje {

// Clause records of one sentence; the last one runs to the sentence end.
constexpr int32_t STAVKOV = 200;
// Token positions of the sentence work record; longer sentences are not parsed.
constexpr int32_t POLOZAJEV = 300;
// Sentences longer than this many tokens are not parsed.
constexpr int32_t NAJDALJSA_POVED = 170;
// Candidate nodes of one sentence.
constexpr int32_t VOZLISC = 7000;
// Constituent table: first size and growth step (entries).
constexpr int32_t CLENOV = 10000;
// Constituent text pool: first size, growth step and ceiling (bytes).
constexpr int32_t BAJTOV_CLENOV = 1000000;
constexpr int32_t RAST_BAJTOV_CLENOV = 2000000;
constexpr int32_t NAJVEC_BAJTOV_CLENOV = 50000000;
// Start of the used part of the constituent pool: offset 0 is the empty
// string, bytes 1 to 1,000 the scratch reference of entry 0.
constexpr int32_t ZACETEK_BAJTOV_CLENOV = 1001;
// Unit-table copies (entries of each of the two arrays).
constexpr int32_t KOPIJ_ENOT = 50000;
// Summary store (bytes).
constexpr int32_t BAJTOV_POVZETKOV = 5000;
// Ranked results kept per sentence (1,499 filled at most).
constexpr int32_t REZULTATOV = 1501;
// Sentence parts, their reading arrays and their text pool.
constexpr int32_t DELOV = 20000;
constexpr int32_t SKLICEV_DELOV = 3000000;
constexpr int32_t BAJTOV_DELOV = 20000000;
// First sizes of the part reading arrays and text pool; the part builders
// grow them up to the caps above only when a sentence needs it.
constexpr int32_t PRVI_SKLICI_DELOV = 100000;
constexpr int32_t PRVI_BAJTI_DELOV = 1000000;
// The driver's work tables: a mark per part (also the work text of the
// cross-clause step), the search's steps and levels, the alternatives.
constexpr int32_t OZNAK_DELOV = 120000;
constexpr int32_t KORAKOV_ISKANJA = 250000;
constexpr int32_t NIVOJEV_ISKANJA = 100;
constexpr int32_t ALTERNATIV = 10;
// Time budget of one sentence's parse (ms) and of all parsing in one request
// (ms), the defaults of the engine's settings.
constexpr uint32_t CAS_POVEDI_MS = 250;
constexpr uint32_t CAS_RAZCLENITVE_MS = 5000;
// The driver's int table (per position, the first sorted part there).
constexpr int32_t CELIC_TABELE = 2000;
// Weighted lemmas of a language class.
constexpr int32_t UTEZENIH_LEM = 950;
// Text of the language's node pattern (English only).
constexpr int32_t VZOREC_JEZIKA = 104;

// Text limits of the bracket notation.
constexpr int32_t NIZ_STANJA_S = 3999;      // constituent state string
constexpr int32_t NIZ_STANJA = 4999;        // clause candidate string
constexpr int32_t ZAPIS_LISTA = 4000;       // leaf writer calls of the node grammar
constexpr int32_t RAZSIRJENA_ANALIZA = 5000;
constexpr int32_t NIZ_REZULTATA = 5000;
constexpr int32_t BESEDILO_STAVKA = 10240;  // fallback clause text
constexpr int32_t KOS_STAVKA = 8192;        // fallback piece
constexpr int32_t DELOVNI_NIZ_SKLICEV = 120000;
constexpr int32_t NIZ_PREMEGA_GOVORA = 50000;  // direct-speech rewrite buffer

// Clause-level language rule calls per clause.
constexpr int32_t KLICEV_PRAVIL_STAVKA = 3;
// Description ids per list in the neighbour-sense choice, and related ids
// read per description.
constexpr int32_t OPISOV_SOSEDOV = 750;
constexpr int32_t SORODNIH_OPISOV = 100;
// Letter sets and triples of the Slovenian clause rules.
constexpr int32_t CRK_SKLONOV = 299;
constexpr int32_t TROJIC_UJEMANJA = 300;
// A token's text is read up to this many characters by the clause splitter.
constexpr int32_t BESEDILO_LOCILA = 511;

}  // namespace meje
