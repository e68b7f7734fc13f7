// The stage levels of an engine object, each deriving from the one before
// and adding its stage: segmenter, tagger, sentence analyser, rule checker.
// A level runs every stage up to its own on a chunk, each with its band of
// the progress range, and turns the stages' answers into the engine
// interface's codes. Only the Slovenian stages exist, for the
// Slovenian-Slovenian pair.
#pragma once

#include <cstdint>

#include "engine/interface/ltx_odstavek.h"
#include "engine/interface/ltx_zbirka.h"
#include "engine/parser/analiza.h"
#include "engine/rules/pravopisnik.h"
#include "engine/segmenter/rezalnik.h"
#include "engine/tagger/oznacevalnik.h"

class RLTXRezalnik : public RLTXZbirka {
 public:
  RLTXRezalnik() = default;
  ~RLTXRezalnik() override = default;

  // Sets up the lexicon level, then builds the segmenter: 0, the lower
  // level's failure, 0x81200003 (another pair), 0x81200001 (no memory) or
  // 0x81200022 (the segmenter is not ready). On failure everything is closed.
  T_KODA Vzpostavi(const T_LTXJEZIKOVNIPAR* par);
  T_KODA Zapri() override;

  // One chunk: the level's stages in order into the paragraph data. 0; the
  // level's failure code; 0x01200020 when stopped. `meja` above 32 bits is
  // no limit.
  virtual T_KODA Razrezi(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                         const T_DoLoCeNiRaZrEz* razrezi);
  // Many chunks: each stage's batch operation once for all of them.
  virtual T_KODA RazreziVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                            const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                            const T_DoLoCeNiRaZrEz* const* razrezi);

  RLTXPodatkiOdstavka podatkiOdstavka;
  int32_t nacinKonca = KONEC_OB_VRSTICI;
  // The single-paragraph driver ends once the results record holds this
  // many error entries, and keeps no more.
  uint64_t najvecNapak = UINT64_MAX;
  PrRezalnik* rezalnik = nullptr;  // owned
};

class RLTXOznacevalnik : public RLTXRezalnik {
 public:
  T_KODA Vzpostavi(const T_LTXJEZIKOVNIPAR* par);
  T_KODA Zapri() override;
  virtual T_KODA Oznaci(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                        const T_DoLoCeNiRaZrEz* razrezi);
  virtual T_KODA OznaciVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                           const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                           const T_DoLoCeNiRaZrEz* const* razrezi);

  PrOznacevalnik* oznacevalnik = nullptr;  // owned
};

class RLTXAnalizator : public RLTXOznacevalnik {
 public:
  T_KODA Vzpostavi(const T_LTXJEZIKOVNIPAR* par);
  T_KODA Zapri() override;
  virtual T_KODA Analiziraj(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                            const T_DoLoCeNiRaZrEz* razrezi);
  virtual T_KODA AnalizirajVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                               const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                               const T_DoLoCeNiRaZrEz* const* razrezi);

  PrAnaliza* analizator = nullptr;  // owned
};

class RLTXPravopisnik : public RLTXAnalizator {
 public:
  // Sets the option bits to 3 before the lower levels are set up.
  T_KODA Vzpostavi(const T_LTXJEZIKOVNIPAR* par);
  T_KODA Zapri() override;
  virtual T_KODA Preveri(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                         const T_DoLoCeNiRaZrEz* razrezi);
  virtual T_KODA PreveriVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                            const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                            const T_DoLoCeNiRaZrEz* const* razrezi);

  PrPravopisnik* pravopisnik = nullptr;  // owned
};

// Asks the sentence analyser to forget its context before a new paragraph
// (analyser and checker objects only); 0.
T_KODA LTXPonastaviKontekst(RLTXAnalizator* objekt);
