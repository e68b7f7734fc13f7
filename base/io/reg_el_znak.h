// One-character pattern elements: white space, punctuation, either, a set
// (the derived class supplies it), and a host-name character. Each matches
// one character that is not 0 and lies before the limit; a negated element
// matches where the test fails, but never at 0 or at the end of the text.
#pragma once

#include "base/io/reg_element.h"
#include "platform/char_type.h"

template <class T>
class RRegElZnakP : public RRegElementP<T> {
 public:
  uint8_t negacija;

  explicit RRegElZnakP(bool n) : negacija(n) {}

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    if (p < meja && besedilo[p] != 0 && Preizkusi(besedilo[p], zastavice) != (negacija != 0))
      return this->Uspeh(p, p + 1);
    return this->Neuspeh(p);
  }

 protected:
  virtual bool Preizkusi(T znak, uint32_t zastavice) = 0;

  // Line feed and form feed count as white space only under the flag.
  bool JePresledek(T znak, uint32_t zastavice) const {
    if (znak == 10 || znak == 12) return (zastavice & REGEL_PRELOMJEPRESLEDEK) != 0;
    return JeZnakVrsteRegEl(znak, plat::C1_SPACE, this->jezik);
  }
};

template <class T>
class RRegElPresledekP : public RRegElZnakP<T> {
 public:
  explicit RRegElPresledekP(bool negacija = false) : RRegElZnakP<T>(negacija) {}

 protected:
  bool Preizkusi(T znak, uint32_t zastavice) override { return this->JePresledek(znak, zastavice); }
};

template <class T>
class RRegElLociloP : public RRegElZnakP<T> {
 public:
  explicit RRegElLociloP(bool negacija = false) : RRegElZnakP<T>(negacija) {}

 protected:
  bool Preizkusi(T znak, uint32_t) override { return JeZnakVrsteRegEl(znak, plat::C1_PUNCT, this->jezik); }
};

template <class T>
class RRegElPresledekAliLociloP : public RRegElZnakP<T> {
 public:
  explicit RRegElPresledekAliLociloP(bool negacija = false) : RRegElZnakP<T>(negacija) {}

 protected:
  bool Preizkusi(T znak, uint32_t zastavice) override {
    if (znak == 10 || znak == 12) return (zastavice & REGEL_PRELOMJEPRESLEDEK) != 0;
    return JeZnakVrsteRegEl(znak, plat::C1_SPACE | plat::C1_PUNCT, this->jezik);
  }
};

// A character of a set; `indeks` tells which member matched (-1: none).
template <class T>
class RRegElMaskaOsnP : public RRegElementP<T> {
 public:
  int64_t indeks = -1;
  uint8_t negacija;

  explicit RRegElMaskaOsnP(bool n = false) : negacija(n) {}
  void Ponastavi() override {
    indeks = -1;
    RRegElementP<T>::Ponastavi();
  }
};

// A host-name character: a hyphen, an ASCII letter or digit, or (extended)
// any letter or digit of the element's locale. `crkaAliStevka` tells whether
// the last character matched was a letter or digit.
template <class T>
class RRegElDNSNaslovZnakP : public RRegElementP<T> {
 public:
  uint8_t crkaAliStevka = 1;
  uint8_t razsirjeno;

  explicit RRegElDNSNaslovZnakP(bool r = false) : razsirjeno(r) {}

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t) override {
    if (p >= meja || besedilo[p] == 0) return this->Neuspeh(p);
    const T c = besedilo[p];
    if (c == '-') {
      crkaAliStevka = 0;
      return this->Uspeh(p, p + 1);
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        (razsirjeno && JeZnakVrsteRegEl(c, plat::C1_ALPHA | plat::C1_UPPER | plat::C1_LOWER | plat::C1_DIGIT,
                                        this->jezik))) {
      crkaAliStevka = 1;
      return this->Uspeh(p, p + 1);
    }
    return this->Neuspeh(p);
  }
};
