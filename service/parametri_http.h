// Parameters of a web request: name and value pairs read from a form body
// ("name=value&name=value", form-encoded), kept in a list sorted by name
// without regard to case. Of several parameters with one name the first one
// in the body is found.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/core/urejen_seznam.h"
#include "base/io/http_parameter.h"

class RTokPodatkov;

class RUrejenSeznamParametrovHTTP : public RUrejenSeznam<T_HTTPPARAMETER> {
 public:
  RUrejenSeznamParametrovHTTP() : RUrejenSeznam(64) {}

  // Orders by the whole name without regard to case.
  int64_t Primerjaj(const T_HTTPPARAMETER* a, const T_HTTPPARAMETER* b) override;

  // The first parameter with the name (without regard to case), or null.
  const T_HTTPPARAMETER* NajdiParameter(const char16_t* ime);

  // Adds a parameter from its raw (still form-encoded) name and value bytes:
  // each is form-decoded, cut at its first 0 byte and converted to UTF-16
  // from the code page. KODA_NIPOMNILNIKA when no node can be had.
  T_KODA DodajKodiran(const char* ime, uint64_t dolzinaImena, const char* vrednost,
                      uint64_t dolzinaVrednosti, uint32_t kodnaTabela);
};

// Upper bounds of one request's parameters: the bytes of the body and the
// number of parameters (the sorted list costs a walk per insertion). A body
// that runs over either is refused rather than held in memory.
constexpr uint64_t NAJVEC_BAJTOV_PARAMETROV = 4u << 20;
constexpr uint64_t NAJVEC_PARAMETROV = 1000;

// Splits a body into parameters as its bytes arrive: "&" ends a parameter,
// the first "=" separates name and value. Only the bytes of the current name
// and value are held.
class RRazcepParametrov {
 public:
  RRazcepParametrov(RUrejenSeznamParametrovHTTP* seznam, uint32_t kodnaTabela)
      : seznam_(seznam), kodnaTabela_(kodnaTabela) {}

  // Feeds the next bytes of the body. KODA_NIPOMNILNIKA when memory runs
  // out, KODA_PREVECPARAMETROV past NAJVEC_PARAMETROV parameters.
  T_KODA Dodaj(const char* bajti, uint64_t n);
  // Ends the body: a pending name or value becomes the last parameter.
  T_KODA Koncaj();

 private:
  T_KODA DodajParameter();

  RUrejenSeznamParametrovHTTP* seznam_;
  uint32_t kodnaTabela_;
  RNizA ime_;
  RNizA vrednost_;
  bool vVrednosti_ = false;
};

// The code page of a body's charset: the charset table's, and besides it
// "utf-16le" (1200) and "utf-16be" (1201), which the table does not name;
// KODNA_TABELA_NEZNANA for any other name.
uint32_t KodnaTabelaNabora(const char* ime, uint64_t dolzina);
constexpr uint32_t KODNA_TABELA_UTF16BE = 1201;

// Turns UTF-16 bytes into UTF-8 as they arrive (a unit or a surrogate pair
// may be split between calls), little-endian unless told otherwise: a
// leading byte-order mark is dropped, and one in the other byte order
// (U+FFFE, never a character) turns the order round; a lone surrogate or a
// final odd byte becomes U+FFFD.
class RUTF16vUTF8 {
 public:
  explicit RUTF16vUTF8(bool velikiKonec = false) : velikiKonec_(velikiKonec) {}
  void Dodaj(const char* bajti, uint64_t n, RNizA& izhod);
  void Koncaj(RNizA& izhod);

 private:
  bool velikiKonec_;
  uint8_t bajt_ = 0;
  bool imaBajt_ = false;
  bool zacetek_ = true;
  char16_t visji_ = 0;
};

// Reads a body stream in blocks of 4,096 bytes until its status turns
// negative (the end of the data or a failure; what was read stays in the
// list) and splits it into parameters (code pages 1200 and 1201: UTF-16,
// split in its own units). Returns 0, KODA_NIPOMNILNIKA, or
// KODA_PREVELIKOTELO when the body runs over `najvec` bytes (the parameters
// read so far stay).
T_KODA PreberiParametreToka(RTokPodatkov* telo, uint32_t kodnaTabela,
                            RUrejenSeznamParametrovHTTP* seznam, uint64_t najvec);

// A body larger than the service accepts; more parameters than it accepts.
constexpr T_KODA KODA_PREVELIKOTELO = Koda(0x82600026);
constexpr T_KODA KODA_PREVECPARAMETROV = Koda(0x82600027);

// The number value of a decimal text: the digits' value; an overflowing
// number gives the largest 64-bit value (0 after a minus sign); a minus sign
// gives the bitwise complement of the digits' value.
uint64_t VrednostStevila(const char16_t* besedilo, uint64_t dolzina);
uint64_t VrednostStevila(const char* besedilo, uint64_t dolzina);
