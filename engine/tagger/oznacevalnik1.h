// PrOznacevalnik1: the tagger shared by all languages. Oznaci gives every
// token of a segmented chunk its readings (lexicon readings of the word form
// and its variants, readings built from numbers, dates and times, multi-word
// units, token splits and the fallbacks for unknown words); the language
// classes only set the number separators and replace the numeral operations.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/lexicon/oznaka_besede.h"
#include "engine/tagger/oznacevalnik.h"

struct T_KRCITEV;

// One entry of a tag list: the tag text (static) and its id in this
// tagger's lexicon. A null text ends a list.
struct T_OZNAKASEZNAMA {
  const char* oznaka;
  uint32_t id;
};

// Appends one reading per list entry at *r with the given token count; 1 when
// it stopped because *r reached the capacity, else 0.
int32_t DodajSeznamOznak(const T_OZNAKASEZNAMA* seznam, TOznakaBesede* izhod, uint64_t kapaciteta, uint64_t* r,
                         int32_t steviloBesed);

// Indexes of the tagger's fixed tags (table order).
enum : int32_t {
  OZN_KG_A, OZN_KG_E_A, OZN_KG_D_A, OZN_KG_M_A, OZN_KV_A, OZN_KV_R, OZN_RRO, OZN_OX, OZN_OI, OZN_OM, OZN_OD,
  OZN_OR, OZN_OQ, OZN_KO_A = 51, STEVILO_STALNIH_OZNAK = 52
};
// The fixed tag texts in field order.
extern const char* const StalneOznake[STEVILO_STALNIH_OZNAK];

class PrOznacevalnik1 : public PrOznacevalnik {
 public:
  // Longest token the word steps take (bytes), and the room of the work
  // buffers: the token, an appended period and the two bytes the
  // non-standard form rules may add, with the NUL.
  static constexpr int32_t NAJDALJSI_ZETON = 1024;
  static constexpr int32_t VELIKOST_MEDPOMNILNIKA = NAJDALJSI_ZETON + 8;
  // Words this long or longer are not looked up.
  static constexpr int32_t NAJDALJSA_OBLIKA = 100;

  PrOznacevalnik1(PrZbirka* zbirka, char decimalno, char tisocice);
  ~PrOznacevalnik1() override;

  int32_t VrniStanje() override { return stanje; }
  T_KODA Oznaci(PrPodatkiBesedila* podatki, const char* besedilo, const T_DoLoCeNiRaZrEz* razrezi) override;

  // Readings of one word form (writable, NUL-terminated; with flag 0 and a
  // word under 100 bytes it needs two bytes of room after its NUL). A
  // non-zero flag limits the analysis to the lexicon. Returns the number of
  // readings written, at most the capacity.
  virtual int32_t AnalizirajObliko(char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t zastavica,
                                   char naslednji);
  // The number of characters when the text (up to the limit, -1 = NUL) is
  // capitals, digits and hyphens with at least one capital; else 0.
  virtual int32_t VrniDolzinoKratice(const char* besedilo, int32_t meja);
  // Multi-word readings starting at the token, appended at the end of the
  // reading array; returns their number.
  virtual int32_t AnalizirajVecbesedno(int32_t indeks, PrPodatkiBesedila* podatki, const char* besedilo);
  // Numeral readings written at *r (advanced); 1 when stopped at the capacity.
  virtual int32_t OznaciGlavniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta,
                                      int32_t dolzina, uint64_t* r);
  virtual int32_t OznaciVrstilniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta,
                                        int32_t dolzina, uint64_t* r, int32_t steviloBesed);
  virtual int32_t OznaciStevilkoZLocili(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta,
                                        int32_t dolzina, uint64_t* r);

  // Fills the ids of a list with this tagger's lexicon.
  void RazresiSeznamOznak(T_OZNAKASEZNAMA* seznam);

  uint32_t VrniIdStalneOznake(int32_t i) const { return idOznak[i]; }

 protected:
  int32_t stanje = 0;
  uint32_t idOznak[STEVILO_STALNIH_OZNAK] = {};
  char decimalno;
  char tisocice;

  // Writes a tagger-made reading (entry 0, no description ids).
  static void Zapisi(TOznakaBesede& o, uint32_t idOznake, int32_t steviloBesed = 1);
  // Frees the description-id continuation of readings [od, do_).
  static void Sprosti(TOznakaBesede* oznake, int64_t od, int64_t do_);
  // The reading's tag with `znak` at position 18, as an id.
  uint32_t Oznaci18(uint32_t idOznake, char znak);
  int32_t Jezik() const;

 private:
  struct Delo;  // the work buffers of one Oznaci call
  int32_t BesedniKoraki(Delo& d, PrPodatkiBesedila* p, const char* besedilo, int32_t indeks, bool jeZacetek);
  // Orders a Slovenian form's own readings: of two pronoun readings of one
  // entry that differ in gender only, the masculine goes before the neuter.
  void UrediBranja(TOznakaBesede* oznake, int64_t n);
  int64_t PodobneBesede(Delo& d, TOznakaBesede* oznake, int64_t x, uint64_t kapaciteta, bool jeZacetek);
  int32_t AnalizirajStevilo(char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, uint64_t& r, char naslednji);
  int32_t NestandardneOblike(char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, uint64_t r, char naslednji);
  int32_t RazdeliPredpono(Delo& d, PrPodatkiBesedila* p, const char* besedilo, int32_t indeks);
  int32_t RazdeliKrcitev(Delo& d, PrPodatkiBesedila* p, int32_t indeks);
  // True when some contraction record gives part `del` a reading.
  bool DelImaBranja(Delo& d, PrPodatkiBesedila* p, int32_t steviloZapisov, int32_t del);
  int64_t NemskeZlozenke(Delo& d, const char* t, int64_t dolzina, TOznakaBesede* izhod, uint64_t kapaciteta);
  // Slovenian readings guessed from the word's shape (ugibanje_oblike.h).
  int64_t UgibajPoObliki(const char* beseda, bool jeZacetek, TOznakaBesede* izhod, uint64_t kapaciteta);
  bool VstaviBesede(PrPodatkiBesedila* p, int32_t indeks, int32_t n);
  int32_t DodajEnote(PrPodatkiBesedila* p, const char* besedilo, int32_t indeks);
};
