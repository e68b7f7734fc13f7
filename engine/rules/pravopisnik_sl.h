// PrPravopisnikSL: the Slovenian rule checker. Over the shared frame it
// adds the Slovenian catalogue and the Slovenian hooks, and fills the "koli"
// table's ids from its lexicon.
#pragma once

#include <string>

#include "engine/rules/pravopisnik1.h"
#include "engine/rules/skupine_pravil.h"

class PrPravopisnikSL : public PrPravopisnik1 {
 public:
  explicit PrPravopisnikSL(PrZbirka* zbirka);
  const int32_t* VrniSkupinePravil() override;
  int32_t PrijaviJezikovnoNapako(int32_t koda, int32_t beseda, int32_t branje, const char* besedilo,
                                 PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                                 PrPodatkiBesedila* zetoni) override;
  int32_t PreveriVejiceMedStavki(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                 int32_t stavek, PrPodatkiBesedila* zetoni) override;
  int32_t OznaciUjemanje(int32_t a, const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                         int32_t stavek, int32_t nacin) override;
  void OznaciDeleznike(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                       int32_t od, int32_t do_, int32_t nacin, int32_t odZacetka) override;

  // The first letter of the number's spoken Slovenian form ("s" or "z",
  // "k" or "h" before a number depend on it).
  static char VrniZacetnicoStevnika(uint32_t n);
  // The value of a Roman numeral (ending at '.', ' ' or the text's end); 0
  // when it is not a well-formed one.
  static int32_t VrniRimskoStevilo(const char* t);

 private:
  // No comma is missing before the pronoun or adverb at word w (counted in
  // the chunk) that the clause split reads as opening a clause ending
  // before word konec: it is used inside the clause before, or a
  // preposition governs it.
  bool BrezVejicePred(const char* besedilo, const PrPodatkiBesedila* p, int32_t w, int32_t konec);
  // Records an agreement finding (12, 14, 15, 18) of word w (counted in the
  // chunk) with the form that mends it where the lexicon can build one.
  int32_t PredlagajUjemanje(int32_t koda, int32_t w, int32_t branje, const char* besedilo, PrPodatkiBesedila* analiza,
                            PrNapakeBesedila* napake, PrPodatkiBesedila* zetoni);
  // The form of the lemma of word w's reading r with the tag given (letter
  // 18 is cleared); null when there is none or it is the written text (then
  // *kotNapisano, when given, is set: letter case aside).
  const char* TvoriZaBranje(int32_t w, int32_t r, char* oznaka, PrPodatkiBesedila* analiza,
                            PrPodatkiBesedila* zetoni, const char* besedilo, bool* kotNapisano = nullptr);
};
