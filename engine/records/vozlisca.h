// Scanning of analyses in bracket notation: a node is "(" + a marker
// character + a three-letter category (+ more letters, ":" and the
// children) + ")", nodes nest; "[...]" holds the decimal indexes of the words
// a node covers ("," between them, "/" for an alternative); "{...;id}" a
// description with its hexadecimal id; "<" + hexadecimal digits a tag id.
//
// Every function takes the text at a node's "(" (position 0) unless said
// otherwise; positions are offsets from it. Unbalanced text is measured or
// searched up to its end; nothing is reported.
#pragma once

#include <cstdint>

class PrZbirka;

// Length from the "(" through its matching ")" (to the end when not closed);
// 0 for an empty text. With `skupineKotEna` the content of every "[...]"
// group counts as one character (an empty group as none).
int32_t VrniDolzinoVozlisca(const char* t, int32_t skupineKotEna);
// Length of the node that ends at the ")" at `polozaj`, back to its "(";
// 0 when the position is below 1 or on the text's end.
int32_t VrniDolzinoVozliscaNazaj(const char* t, int32_t polozaj);
// Position of the n-th (0-based) place inside the node where the text
// begins with `kategorija`, passing over sub-nodes of the up to three skip
// categories (three letters, or null); 0 when there is none.
int32_t NajdiVozlisce(const char* t, const char* kategorija, const char* preskoci1,
                      const char* preskoci2, const char* preskoci3, int32_t n);
// The first such place, searching on past the node's end to the end of its
// parent; 0 when there is none.
int32_t NajdiPrvoVozlisce(const char* t, const char* kategorija, const char* preskoci1,
                          const char* preskoci2, const char* preskoci3);
// Collects the distinct word indexes of the node's groups into `indeksi`
// (ascending, at most `kapaciteta`; null only counts). Mode 1 stops at a
// nested SFR node, mode 2 at a nested PLO node. The count, or -1 when none
// was collected but an alternative was seen.
int32_t ZberiIndekseBesed(const char* t, int32_t* indeksi, int32_t kapaciteta, int32_t nacin);
// 1 when the bracket depth after the text (1 at its first character) equals
// `globina`, else 0.
int32_t PreveriGlobinoVozlisca(const char* t, int32_t globina);
// 1 when a top-level child begins "(-PDOp:(-PRF:(-PRS" and its first
// description id is the lexicon's special id 22; else 0.
int32_t PreveriPovedkovoDolocilo(const char* t, PrZbirka* zbirka);
// 1 when some "<" is followed by a non-zero tag id whose tag begins with "R"
// and has "n" at index 6; else 0.
int32_t ImaPrislovnoOznako(const char* t, PrZbirka* zbirka);
// A hexadecimal number at t, read as far as its digits go and, with a bound
// `konec` (null: none), not past it; 0 when there are none, and a number too
// large for 32 bits stays at the largest value. `naprej` (may be null) gets
// the position after the digits.
uint32_t PreberiSestnajstisko(const char* t, const char* konec, const char** naprej);
// 1 for a CLN "i" node or a description of one of a set of special ids, 2
// for a description of special id 50, else 0; ORI, PLO and "*" nodes are
// passed over.
int32_t VrniVrstoPosebnegaOpisa(const char* t, PrZbirka* zbirka);
