// Pattern elements over entity text (8-bit text in which every character
// outside ASCII is a reference such as "&ccaron;"): each reads one whole
// character at a time, a complete reference counting as one character that
// is decoded and tested as that character. A reference and the plain
// character it stands for therefore match the same elements.
//
// Match flag REGEL_BREZVELIKOSTI makes the character, literal and set
// elements ignore letter case; REGEL_PRELOMJEPRESLEDEK lets line feed and
// form feed count as white space.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/io/reg_el_sestavljeni.h"
#include "base/io/reg_el_znak.h"
#include "base/io/sgml_znak.h"

// The bytes of entity text a character among some code units can begin
// with, worked out on the first question under the element's locale (and
// again if the locale changes).
struct RZacetniBajtiSGML {
  bool Vsebuje(char znak, const char16_t* enote, uint64_t n, plat::LCID jezik);

 private:
  bool izracunano = false;
  plat::LCID jezikTabele = 0;
  uint8_t biti[32] = {};
};

// One given character (a whole decoded character, combining marks included).
class RRegElZnakSGML : public RRegElementP<char> {
 public:
  RNizU znak;
  uint8_t negacija;

  // The first character of the text (within `dolzina`); an empty text keeps
  // the empty character, which nothing equals.
  RRegElZnakSGML(const char* besedilo, uint64_t dolzina, bool negacija = false);
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;

 private:
  mutable RZacetniBajtiSGML zacetni;
};

// A literal: the decoded text, matched code unit by code unit.
class RRegElNizSGML : public RRegElementP<char> {
 public:
  RNizU niz;

  // The text up to its first 0 within the length (VSE: to the 0).
  explicit RRegElNizSGML(const char* besedilo, uint64_t dolzina = RNizU::VSE);
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// One character of a set; `indeks` is the matched member's code-unit index.
class RRegElMaskaSGML : public RRegElMaskaOsnP<char> {
 public:
  RNizU mnozica;

  // A null text gives the empty set.
  explicit RRegElMaskaSGML(const char* besedilo, uint64_t dolzina = RNizU::VSE, bool negacija = false);
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  bool LahkoZacne(char znak) const override;

 private:
  mutable RZacetniBajtiSGML zacetni;
};

// An alternation of literals that it creates and owns (the first that matches
// wins, so longer literals go before their prefixes).
class RRegElVejitevNizovSGML : public RRegElVejitevP<char> {
 public:
  // Texts one after another, each ended by a 0; an empty text or the length
  // ends the list.
  RRegElVejitevNizovSGML(const char* medpomnilnik, uint64_t dolzina);
  // Each text in the order given, up to a null pointer.
  template <class... Ostali>
  explicit RRegElVejitevNizovSGML(const char* prvi, Ostali... ostali) : RRegElVejitevP<char>(nullptr, 0) {
    const char* nizi[] = {prvi, ostali...};
    uint64_t n = 0;
    while (n < sizeof...(ostali) + 1 && nizi[n]) ++n;
    Ustvari(nizi, nullptr, n);
  }
  ~RRegElVejitevNizovSGML() override;
  // As the alternation, but a literal whose first code unit differs from the
  // text's first character is failed without being asked.
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
  // The literals go with the alternation itself.
  void Sprosti() override { delete this; }

 private:
  // One literal per text (with its length, or to its 0 when `dolzine` is null).
  void Ustvari(const char* const* nizi, const uint64_t* dolzine, uint64_t n);
};

class RRegElPresledekSGML : public RRegElPresledekP<char> {
 public:
  explicit RRegElPresledekSGML(bool negacija = false) : RRegElPresledekP<char>(negacija) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

class RRegElLociloSGML : public RRegElLociloP<char> {
 public:
  explicit RRegElLociloSGML(bool negacija = false) : RRegElLociloP<char>(negacija) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

class RRegElPresledekAliLociloSGML : public RRegElPresledekAliLociloP<char> {
 public:
  explicit RRegElPresledekAliLociloSGML(bool negacija = false) : RRegElPresledekAliLociloP<char>(negacija) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

class RRegElDNSNaslovZnakSGML : public RRegElDNSNaslovZnakP<char> {
 public:
  explicit RRegElDNSNaslovZnakSGML(bool razsirjeno = false) : RRegElDNSNaslovZnakP<char>(razsirjeno) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// Character classes of URL parts and IPv6 zone identifiers; the entity-text
// forms below supply the test.
template <class T>
class RRegElIPv6IDObmocjaZnakP : public RRegElementP<T> {};
template <class T>
class RRegElURLUporabnikZnakP : public RRegElementP<T> {};
template <class T>
class RRegElURLGesloZnakP : public RRegElementP<T> {};
template <class T>
class RRegElURLPotZnakP : public RRegElementP<T> {};

// "-", ":", "_" or a letter or digit.
class RRegElIPv6IDObmocjaZnakSGML : public RRegElIPv6IDObmocjaZnakP<char> {
 public:
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// "-._~%!$&'*+,;=" or a letter or digit.
class RRegElURLUporabnikZnakSGML : public RRegElURLUporabnikZnakP<char> {
 public:
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// The user-name set and "(", ")", ":".
class RRegElURLGesloZnakSGML : public RRegElURLGesloZnakP<char> {
 public:
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// The password set and "/", "?", "#", "@".
class RRegElURLPotZnakSGML : public RRegElURLPotZnakP<char> {
 public:
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// Any one character: an "&" with a ";" before any 0, "&" or white space spans
// through the ";" (the name is not looked up); any other byte is one.
class RRegElPoljubenZnakSGML : public RRegElementP<char> {
 public:
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

class RRegElCrkaAliStevkaSGML : public RRegElementP<char> {
 public:
  uint8_t negacija;
  explicit RRegElCrkaAliStevkaSGML(bool n = false) : negacija(n) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// Classes of the run elements (the first bit set decides).
constexpr uint64_t ZAPOREDJE_PRESLEDKI = 1;
constexpr uint64_t ZAPOREDJE_LOCILA = 2;
constexpr uint64_t ZAPOREDJE_STEVKE = 4;
constexpr uint64_t ZAPOREDJE_LOCILA2 = 8;

// Zero-width: the start of a run of characters outside the class (before it
// nothing or a class member, at it a character outside the class).
class RRegElZacetekZaporedjaSGML : public RRegElementP<char> {
 public:
  uint64_t razred;
  uint8_t negacija;
  explicit RRegElZacetekZaporedjaSGML(uint64_t r, bool n = false) : razred(r), negacija(n) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};

// Zero-width: the end of such a run.
class RRegElKonecZaporedjaSGML : public RRegElementP<char> {
 public:
  uint64_t razred;
  uint8_t negacija;
  explicit RRegElKonecZaporedjaSGML(uint64_t r, bool n = false) : razred(r), negacija(n) {}
  bool Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override;
};
