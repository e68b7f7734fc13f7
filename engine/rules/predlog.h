// RPredlog: the buffer in which a rule builds a suggestion (8-bit entity
// text). It holds at most NAJVEC bytes; an append that does not fit is cut
// off and marks the buffer as overflowed, so that the caller can give the
// suggestion up instead of offering a truncated one.
#pragma once

#include <cstdint>
#include <cstring>

class RPredlog {
 public:
  static constexpr int32_t NAJVEC = 7100;

  void Pocisti() {
    dolzina = 0;
    prepoln = false;
    besedilo[0] = 0;
  }
  void Dodaj(const char* t, int32_t n) {
    if (t == nullptr || n <= 0) return;
    if (n > NAJVEC - dolzina) {
      n = NAJVEC - dolzina;
      prepoln = true;
    }
    std::memcpy(besedilo + dolzina, t, static_cast<size_t>(n));
    dolzina += n;
    besedilo[dolzina] = 0;
  }
  void Dodaj(const char* t) {
    if (t) Dodaj(t, static_cast<int32_t>(std::strlen(t)));
  }
  const char* Besedilo() const { return besedilo; }
  int32_t Dolzina() const { return dolzina; }
  bool Prepoln() const { return prepoln; }
  bool Prazen() const { return dolzina == 0; }

 private:
  char besedilo[NAJVEC + 1] = {};
  int32_t dolzina = 0;
  bool prepoln = false;
};
