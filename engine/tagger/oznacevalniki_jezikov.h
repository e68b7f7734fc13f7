// The language classes of the tagger: each sets the number separators
// (decimal first, thousands second) and replaces the numeral operations whose
// readings are whole tag lists in its language.
#pragma once

#include <vector>

#include "engine/tagger/oznacevalnik1.h"

class PrOznacevalnikSL : public PrOznacevalnik1 {
 public:
  explicit PrOznacevalnikSL(PrZbirka* zbirka);
  int32_t OznaciGlavniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t dolzina,
                              uint64_t* r) override;
  int32_t OznaciVrstilniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t dolzina,
                                uint64_t* r, int32_t steviloBesed) override;
  int32_t OznaciStevilkoZLocili(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t dolzina,
                                uint64_t* r) override;

 private:
  // The six lists with this tagger's ids: singular, dual, plural, other
  // cardinals, numbers with separators, ordinals.
  std::vector<T_OZNAKASEZNAMA> seznami[6];
};

class PrOznacevalnikDE : public PrOznacevalnik1 {
 public:
  explicit PrOznacevalnikDE(PrZbirka* zbirka);
  int32_t OznaciVrstilniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t dolzina,
                                uint64_t* r, int32_t steviloBesed) override;

 private:
  std::vector<T_OZNAKASEZNAMA> vrstilni;
};

class PrOznacevalnikEN : public PrOznacevalnik1 {
 public:
  explicit PrOznacevalnikEN(PrZbirka* zbirka) : PrOznacevalnik1(zbirka, '.', ',') {}
};
class PrOznacevalnikSQ : public PrOznacevalnik1 {
 public:
  explicit PrOznacevalnikSQ(PrZbirka* zbirka) : PrOznacevalnik1(zbirka, ',', '.') {}
};
class PrOznacevalnikFR : public PrOznacevalnik1 {
 public:
  explicit PrOznacevalnikFR(PrZbirka* zbirka) : PrOznacevalnik1(zbirka, ',', '.') {}
};
class PrOznacevalnikHR : public PrOznacevalnik1 {
 public:
  explicit PrOznacevalnikHR(PrZbirka* zbirka) : PrOznacevalnik1(zbirka, ',', '.') {}
};

// The static texts of a numeral list (null-terminated): 0 singular, 1 dual,
// 2 plural, 3 other cardinals, 4 numbers with separators, 5 Slovenian
// ordinals, 6 German ordinals.
const char* const* BesedilaSeznama(int32_t seznam);
