// PrOcenjevalnik: the evaluator as the sentence analyser sees it. The
// analyser creates one evaluator per call (through its language class's hook
// UstvariOcenjevalnik) and deletes it when the call ends. The scoring itself
// lives in the evaluation layer (engine/evaluation/ocenjevalnik.h), which the
// parser may not include; this interface is what the chart and the clause
// search call.
//
// PrNevtralniOcenjevalnik is the evaluator of a bare PrAnaliza1: every score
// is 0, nothing is stored, references are copied unexpanded.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/parser/meje.h"

class PrAnaliza1;
struct T_STANJE_ANALIZE;

// Score sums of the parser saturate at the ends of the 64-bit range instead
// of wrapping, so that an overflowed sum cannot rank first.
inline int64_t SestejOceni(int64_t a, int64_t b) {
  int64_t v;
  if (__builtin_add_overflow(a, b, &v)) return b < 0 ? INT64_MIN : INT64_MAX;
  return v;
}

class PrOcenjevalnik {
 public:
  explicit PrOcenjevalnik(PrAnaliza1* lastnik) : lastnik(lastnik) {}
  virtual ~PrOcenjevalnik() = default;
  PrOcenjevalnik(const PrOcenjevalnik&) = delete;
  PrOcenjevalnik& operator=(const PrOcenjevalnik&) = delete;

  // Scores an analysis string (a constituent or a partial analysis; written
  // back in place with the chosen ids, at most 4,999 characters). The
  // optional outputs get the evaluation summary (owned by the evaluator,
  // valid until its next evaluation) and its length, and the offset of the
  // first top-level id list in the text (0 none). The score, or -1 when the
  // sentence's budget is spent or the text would grow too long.
  virtual int64_t OceniNiz(char* niz, const uint8_t** povzetek, int32_t* dolzinaPovzetka, uint16_t* odmikSeznama,
                           int32_t nacinRazsiritve) = 0;
  // Evaluates a finished clause analysis (the text is copied first). With
  // `nacinOcene` set it returns the clamped score; otherwise it stores the
  // analysis as a ranked result of the owner (`poskus`: a trial that keeps
  // nothing) and returns the storing result (0 stored, 1 to 3 refused, 2 also
  // a hard subject mismatch), -1 when the budget is spent, 0 when an array is
  // missing.
  virtual int32_t OceniKandidata(const char* niz, int64_t osnova, T_STANJE_ANALIZE* kandidat, int32_t nacinOcene,
                                 int32_t poskus, int32_t zastavicaOznake) = 0;
  // Copies `izvor` into `cilj` (room for 5,000 characters) with every "#n"
  // reference expanded; 0, or -1 when the text would exceed 4,999 characters.
  virtual int32_t RazsiriSklice(char* cilj, const char* izvor) = 0;
  // Clears the state of one evaluation; 0.
  virtual int32_t Ponastavi() = 0;
  // Subject agreement of a typed clause's personal-pronoun subjects with
  // its predicate (it may lower *ocena): 0 agrees, non-zero a mismatch that
  // refuses the clause. Without the check every clause agrees.
  virtual int32_t PreveriUjemanjeOsebka(char*, const T_STANJE_ANALIZE*, const char*, int64_t*) { return 0; }

  PrAnaliza1* lastnik;  // not owned
};

class PrNevtralniOcenjevalnik final : public PrOcenjevalnik {
 public:
  using PrOcenjevalnik::PrOcenjevalnik;

  int64_t OceniNiz(char*, const uint8_t** povzetek, int32_t* dolzinaPovzetka, uint16_t* odmikSeznama,
                   int32_t) override {
    if (povzetek) *povzetek = nullptr;
    if (dolzinaPovzetka) *dolzinaPovzetka = 0;
    if (odmikSeznama) *odmikSeznama = 0;
    return 0;
  }
  int32_t OceniKandidata(const char*, int64_t, T_STANJE_ANALIZE*, int32_t, int32_t, int32_t) override { return 0; }
  int32_t RazsiriSklice(char* cilj, const char* izvor) override {
    if (cilj == nullptr) return -1;
    const size_t n = izvor ? strnlen(izvor, meje::NIZ_STANJA + 1) : 0;
    if (n > static_cast<size_t>(meje::NIZ_STANJA)) {
      cilj[0] = 0;
      return -1;
    }
    if (n) memcpy(cilj, izvor, n);
    cilj[n] = 0;
    return 0;
  }
  int32_t Ponastavi() override { return 0; }
};
