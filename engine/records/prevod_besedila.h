// PrPrevodBesedila: the output record of a translation stage: the target
// text (entity text) with the spans of its paragraphs, sentences and words
// and the links from source units to target units. PrevediBesedilo prepares
// a source text for a translator, lets it fill such a record and writes the
// target text. No translator is built into this system; the record and the
// driver serve the engine interface's translation entry points.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "engine/records/sgml.h"

class PrPodatkiBesedila;
class PrPrevodBesedila;
class PrZbirka;

// A link from a source unit to a target unit.
struct T_POVEZAVA {
  int32_t izvor;
  int32_t cilj;
};

class PrPrevodBesedila : public RSgml {
 public:
  static constexpr int32_t VELIKOST_DODATKA = 19;

  PrPrevodBesedila() = default;
  virtual ~PrPrevodBesedila();
  PrPrevodBesedila(const PrPrevodBesedila&) = delete;
  PrPrevodBesedila& operator=(const PrPrevodBesedila&) = delete;

  // (Re)allocates and empties the record: text bytes, word links, word
  // spans, sentence links, sentence spans, paragraph links, paragraph spans
  // (0: none kept). A fixed record never grows. 0 or 0x80A00001.
  T_KODA Vzpostavi(int32_t bajtov, int32_t povezavBesed, int32_t besed, int32_t povezavStavkov,
                   int32_t stavkov, int32_t povezavOdstavkov, int32_t odstavkov, uint32_t fiksno);
  // Room for n more bytes of text (growth by n + 10 unless fixed).
  T_KODA ZagotoviProstor(int32_t n);
  // Appends a target word (and a separator byte unless 0) and links the
  // source words [prva, prva + stevilo) to it. The new word's index; 0 when
  // no source is given (-1) or the record keeps no spans; -1 when the text
  // cannot take it; 0x80A00001 when a fixed list is full.
  int32_t DodajBesedo(const char* beseda, int32_t prvaIzvorna, int32_t stevilo, char locilo);
  // Links the source words [prva, prva + stevilo) to target word `cilj`:
  // 0, or -1 when a link cannot be stored.
  int32_t PoveziBesedo(int32_t cilj, int32_t prvaIzvorna, int32_t stevilo);
  // Commits the word link at index count.
  T_KODA DodajPovezavo();
  // Record a target paragraph or sentence span and link the source units
  // [prva, prva + stevilo) to it (nothing when none are kept). A link that
  // does not fit the link list is refused with 0x80A00001.
  T_KODA DodajOdstavek(int32_t zacetek, int32_t dolzina, int32_t prvaIzvorna, int32_t stevilo);
  T_KODA DodajStavek(int32_t zacetek, int32_t dolzina, int32_t prvaIzvorna, int32_t stevilo);
  // Word spans to UTF-16 positions (mode as for PretvoriBesedeIzEntitet);
  // the text length becomes the UTF-16 length. Returns 0.
  int32_t PretvoriIzEntitet(int32_t nacin);
  // Decodes the engine's own references in the text in place (each becomes
  // its 8-bit character) and moves every span with it. Returns 0.
  int32_t RazresiEntitete();
  // Clears the translator's tail field.
  void PocistiDodatek();

  uint32_t fiksno = 0;
  int32_t kapacitetaBesedila = 0;
  int32_t dolzinaBesedila = 0;  // without the closing 0
  char* besedilo = nullptr;
  int32_t kapacitetaOdstavkov = 0;
  int32_t steviloOdstavkov = 0;
  int32_t* zacetekOdstavka = nullptr;
  int32_t* dolzinaOdstavka = nullptr;
  int32_t kapacitetaStavkov = 0;
  int32_t steviloStavkov = 0;
  int32_t* zacetekStavka = nullptr;
  int32_t* dolzinaStavka = nullptr;
  int32_t kapacitetaBesed = 0;
  int32_t steviloBesed = 0;
  int32_t* zacetekBesede = nullptr;
  int32_t* dolzinaBesede = nullptr;
  int32_t kapacitetaPovezavOdstavkov = 0;
  int32_t steviloPovezavOdstavkov = 0;
  T_POVEZAVA* povezaveOdstavkov = nullptr;
  int32_t kapacitetaPovezavStavkov = 0;
  int32_t steviloPovezavStavkov = 0;
  T_POVEZAVA* povezaveStavkov = nullptr;
  int32_t kapacitetaPovezavBesed = 0;
  int32_t steviloPovezavBesed = 0;
  T_POVEZAVA* povezaveBesed = nullptr;
  uint8_t dodatek[VELIKOST_DODATKA] = {};  // the translator's own

 private:
  T_KODA DodajRazpon(int32_t& stevilo, int32_t& kapaciteta, int32_t*& zacetki,
                     int32_t*& dolzine, int32_t& steviloPovezav, int32_t kapacitetaPovezav,
                     T_POVEZAVA* povezave, int32_t zacetek, int32_t dolzina, int32_t prvaIzvorna,
                     int32_t steviloIzvornih);
};

// A translator: the stage that fills a translation record from a text data
// record holding the source sentences' analyses. Its settings come through
// its lexicon.
class PrPrevajalnik : public RSgml {
 public:
  virtual ~PrPrevajalnik() = default;
  virtual int32_t Prevedi(int32_t nacin, PrPodatkiBesedila* podatki, PrPrevodBesedila* prevod,
                          int32_t moznost) = 0;

  PrZbirka* zbirka = nullptr;
};

// Translates a source text whose n sentence analyses are NUL-separated in
// `analize`, and writes the target text to `izhod` (at most `velikost`
// bytes with the closing 0): in 8-bit text, or as entity text with
// `ohraniEntitete`. With `variante` the alternatives the translator marks
// are dropped; without, they are separated by "|". 0; -1 when a record
// cannot be made or the translator fails; -3 when an analysis holds a
// numeric character reference.
int32_t PrevediBesedilo(PrPrevajalnik* prevajalnik, const char* izvor, int32_t steviloStavkov,
                        const char* analize, char* izhod, int32_t velikost, int32_t variante,
                        int32_t ohraniEntitete);
