// PrAnalizaOcenjevalnik: what the sentence analyser holds of the evaluator
// that scores and ranks its analyses. The analyser creates one evaluator per
// call (through its language class's hook) and deletes it when the call
// ends; the scoring operations are the evaluator's own (engine/evaluation).
#pragma once

class PrAnaliza1;

class PrAnalizaOcenjevalnik {
 public:
  explicit PrAnalizaOcenjevalnik(PrAnaliza1* lastnik) : lastnik(lastnik) {}
  virtual ~PrAnalizaOcenjevalnik() = default;
  PrAnalizaOcenjevalnik(const PrAnalizaOcenjevalnik&) = delete;
  PrAnalizaOcenjevalnik& operator=(const PrAnalizaOcenjevalnik&) = delete;

  PrAnaliza1* lastnik;  // not owned
};
