// Paragraphs as callers hand them to the engine, the paragraph data of one
// chunk as the stages fill it, and the cutting of a paragraph into chunks of
// internal text with their predefined cuts.
#pragma once

#include <cstdint>

#include "base/core/din_tabela.h"
#include "base/core/koda.h"
#include "base/core/niz.h"
#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/dolocen_razrez.h"

using T_LTXVRSTAODSTAVKA = uint32_t;

// A markup span: a stretch the segmenter takes as one unit.
struct T_LTXRAZPON {
  uint64_t zacetek;  // positions in the paragraph text, end exclusive
  uint64_t konec;
  char ime[24];      // the first 19 characters are used
};

// Paragraph-end modes.
enum : int32_t {
  KONEC_OB_VRSTICI = 0,     // every line feed ends a paragraph
  KONEC_OB_PRAZNI = 1,      // an empty line ends it
  KONEC_NIKOLI = 2,         // line feeds are white space
};

// Chunk limits.
constexpr uint64_t NAJVEC_ZNAKOV_KOSA = 5000;
constexpr uint64_t NAJVEC_BESED_KOSA = 1000;
constexpr uint64_t NAJVEC_KONCEV_STAVKOV_KOSA = 50;

struct T_LTXODSTAVEK {
  const char16_t* besedilo = nullptr;  // zero-terminated at or after `konec`
  uint64_t zacetek = 0;
  uint64_t konec = 0;                  // the paragraph also ends at its first 0
  const T_LTXRAZPON* razponi = nullptr;  // sorted by start, not overlapping
  uint64_t steviloRazponov = 0;
  T_LTXVRSTAODSTAVKA vrsta = 0;
  uint64_t meja = UINT64_MAX;          // all ones: no limit
  uint64_t uporabniskaVrednost = 0;

  // The end of the chunk that begins at `polozaj`: a chunk closes once it
  // holds 5,000 characters, 1,000 words or 50 sentence ends and is cut back
  // to a line break, a sentence end or a blank where possible. Spans and
  // U+0012..U+0013 stretches are never cut. The result is always beyond
  // `polozaj` while text remains.
  uint64_t NajdiKonecKosa(uint64_t polozaj, int32_t nacinKonca) const;
};

// The paragraph data of one chunk.
class RLTXPodatkiOdstavka {
 public:
  RLTXPodatkiOdstavka() = default;
  RLTXPodatkiOdstavka(const RLTXPodatkiOdstavka&) = delete;
  RLTXPodatkiOdstavka& operator=(const RLTXPodatkiOdstavka&) = delete;

  // Both text-data records to 100 paragraphs, 100 sentences, 2,000 words,
  // 60,000 readings and 50,000 text bytes, the error list to 100 summaries,
  // 10,000 suggestion bytes and 100 errors, chunk length 0. 0, or the first
  // failure (0x80A00001).
  T_KODA Pocisti();
  // Rewrites the analysis record's word spans from bytes of the chunk's
  // internal text to UTF-16 positions of the chunk (mode 1: every entity).
  void PretvoriIzEntitet(const char* besedilo, int32_t nacin);

  PrPodatkiBesedila analiza;  // what the last stage of a level writes
  PrPodatkiBesedila zetoni;   // segmenter and tagger output when a later stage follows
  PrNapakeBesedila napake;
  uint64_t dolzinaKosa = 0;
};

// Fills `razrezi` with the spans that overlap [zacetek, konec) as cuts
// relative to the chunk start, then one all-zero record; the number of cuts,
// or -1 when the table cannot grow (it is then left empty).
int64_t PretvoriRazponeVRazreze(RDinTabela<T_DoLoCeNiRaZrEz>& razrezi, const T_LTXRAZPON* razponi,
                                uint64_t steviloRazponov, uint64_t zacetek, uint64_t konec);

// Converts the chunk [zacetek, konec) of the text into internal entity text
// in `izhod` and its spans into `razrezi`, with the cuts re-expressed in
// bytes. The text's length in bytes, or -1 when memory runs out.
int64_t PretvoriKos(RNizA& izhod, RDinTabela<T_DoLoCeNiRaZrEz>& razrezi, const char16_t* besedilo,
                    uint64_t zacetek, uint64_t konec, const T_LTXRAZPON* razponi, uint64_t steviloRazponov);

// One chunk of a batch: its paragraph data, internal text and cuts, its
// paragraph's index and its start in that paragraph's text.
struct T_LTXODSTAVEK_INT {
  RLTXPodatkiOdstavka podatki;
  RNizA besedilo;
  RDinTabela<T_DoLoCeNiRaZrEz> razrezi;
  uint64_t indeksOdstavka = 0;
  uint64_t zacetek = 0;

  // PretvoriKos into the record's own text and cuts.
  int64_t Nastavi(const char16_t* besedilo, uint64_t zacetek, uint64_t konec, const T_LTXRAZPON* razponi,
                  uint64_t steviloRazponov);
};
