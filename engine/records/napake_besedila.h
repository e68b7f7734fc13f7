// PrNapakeBesedila: the error list of one chunk of text. The rule checker
// sets it up before each chunk and adds every error it finds through
// DodajNapako, which applies the user's settings (the error threshold and the
// error types switched off), drops known duplicates and adapts the capitals
// of a suggestion to the words it replaces. Per clause a summary records the
// range of errors found in it. The result conversion copies the list into
// the check results.
//
// Errors and summaries are parallel arrays on the private heap; suggestions
// are NUL-terminated entity texts in a pool named by offset (0: none). The
// pool never grows: a suggestion that does not fit is refused.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/records/sgml.h"

struct T_LTXNASTAVITVE;
class PrPodatkiBesedila;

class PrNapakeBesedila : public RSgml {
 public:
  static constexpr int32_t KORAK_RASTI = 100;  // error arrays grow by this

  PrNapakeBesedila() = default;
  virtual ~PrNapakeBesedila();
  PrNapakeBesedila(const PrNapakeBesedila&) = delete;
  PrNapakeBesedila& operator=(const PrNapakeBesedila&) = delete;

  // (Re)allocates and empties the list for the given capacities. 0, or
  // 0x80A00001 when memory runs out (the list then keeps its old arrays,
  // emptied).
  T_KODA Vzpostavi(int32_t povzetkov, int32_t bajtovPredlogov, int32_t napak);

  // Records one error of type `koda` at `raven`, covering `steviloBesed`
  // word entries from `prvaBeseda` (word entries of `podatki`, the analysis
  // view), with a replacement kind and an optional suggestion (one leading
  // "=" is dropped). Returns 0 when the error was recorded or filtered out
  // (below the threshold, type switched off, duplicate); -1 when the
  // suggestion does not fit; 0x80A00001 when the arrays cannot grow;
  // 0x80000003 for a type outside 0..133 or a span that is empty, negative or
  // (when `podatki` is given) beyond the chunk's words. Only an error that
  // is recorded changes the list.
  int32_t DodajNapako(int32_t koda, int32_t raven, int32_t prvaBeseda, int32_t steviloBesed,
                      int32_t vrstaZamenjave, const char* predlog,
                      const T_LTXNASTAVITVE* nastavitve, const char* besedilo,
                      const PrPodatkiBesedila* podatki);

  // Appends a clause summary: 0, or -1 when the summaries are full (they
  // never grow).
  int32_t DodajPovzetekStavka(int32_t prvaNapaka, int32_t steviloNapak);

  // The suggestion at an offset ("" for 0 or an offset outside the pool).
  const char* VrniPredlog(int32_t odmik) const;

  // Suggestion texts.
  int32_t kapacitetaPredlogov = 0;
  int32_t dolzinaPredlogov = 0;
  char* predlogi = nullptr;

  // Clause summaries.
  int32_t kapacitetaPovzetkov = 0;
  int32_t steviloPovzetkov = 0;
  int32_t* prvaNapakaPovzetka = nullptr;
  int32_t* steviloNapakPovzetka = nullptr;

  // Errors.
  int32_t kapacitetaNapak = 0;
  int32_t steviloNapak = 0;
  int32_t* kodaNapake = nullptr;       // VrstaNapake, 0 to 133
  int32_t* ravenNapake = nullptr;      // 1 to 8
  int32_t* prvaBesedaNapake = nullptr;
  int32_t* steviloBesedNapake = nullptr;
  int32_t* vrstaZamenjave = nullptr;   // 0 none; 1 also follows the capitals
  int32_t* predlogNapake = nullptr;    // offset in the suggestion texts, 0 none
};
