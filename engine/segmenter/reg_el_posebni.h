// Pattern elements of the segmenter for smileys, chemical formulas and
// telephone numbers, over entity text.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/io/reg_el_sestavljeni.h"
#include "base/io/reg_el_znak.h"

// A one-character smiley, or [prefix] eyes [nose] mouth with the mouth
// character repeated any number of times (":-)))").
class RRegElSmeskoP : public RRegElementP<char> {
 public:
  RRegElMaskaOsnP<char>* enoznakovni;
  RRegElMaskaOsnP<char>* predpona;
  RRegElMaskaOsnP<char>* oci;
  RRegElMaskaOsnP<char>* nos;
  RRegElMaskaOsnP<char>* usta;

  RRegElSmeskoP(RRegElMaskaOsnP<char>* enoznakovni, RRegElMaskaOsnP<char>* predpona, RRegElMaskaOsnP<char>* oci,
                RRegElMaskaOsnP<char>* nos, RRegElMaskaOsnP<char>* usta)
      : enoznakovni(enoznakovni), predpona(predpona), oci(oci), nos(nos), usta(usta) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  void Ponastavi() override;
  void Sprosti() override;
};

// Element symbols, each optionally followed by digits, then at most one
// charge sign. Symbols compare with case; the first symbol of the list that
// matches is taken, so a one-letter symbol hides a longer one it begins.
class RRegElKemijskaSpojinaP : public RRegElementP<char> {
 public:
  RRegElVejitevP<char>* simboli;
  RRegElementP<char>* stevke;
  RRegElementP<char>* naboji;
  bool imaStevke = false;
  bool imaNaboj = false;

  RRegElKemijskaSpojinaP(RRegElVejitevP<char>* simboli, RRegElementP<char>* stevke, RRegElementP<char>* naboji)
      : simboli(simboli), stevke(stevke), naboji(naboji) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  void Ponastavi() override;
  void Sprosti() override;
};

// A telephone number: [plus] digits with separators, single white-space
// characters and one pair of parentheses. `stevke` collects the plus, the
// digits and the parentheses as written (entities included), without
// separators and white space; it is empty after a failed match.
class RRegElTelefonskaStevilkaP : public RRegElementP<char> {
 public:
  RRegElementP<char>* stevka;
  RRegElementP<char>* plus;
  RRegElMaskaOsnP<char>* levi;
  RRegElMaskaOsnP<char>* desni;
  RRegElementP<char>* locilo;
  RRegElementP<char>* presledek;
  RNizA stevke;

  RRegElTelefonskaStevilkaP(RRegElementP<char>* stevka, RRegElementP<char>* plus, RRegElMaskaOsnP<char>* levi,
                            RRegElMaskaOsnP<char>* desni, RRegElementP<char>* locilo, RRegElementP<char>* presledek)
      : stevka(stevka), plus(plus), levi(levi), desni(desni), locilo(locilo), presledek(presledek) {}
  bool Razcleni(const char* t, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  void Ponastavi() override;
  void Sprosti() override;
};
