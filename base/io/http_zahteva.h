// The lines of a request head: product token, protocol ("HTTP/1.1"), request
// line (method, URL, optional protocol, line break) and header line (name,
// value with folded continuation lines).
#pragma once

#include "base/io/http_osnovni.h"
#include "base/io/http_url.h"

// name ["/" version]; at least one byte.
class RRegElHTTPAgent : public RRegElHTTP {
 public:
  T_INTERVAL ime;
  T_INTERVAL verzija;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// name "/" major ["." minor], followed by a white-space byte (not part of the
// match). `verzija` is major * 256 + minor; 0x0009 when none. Any bytes up
// to white space make a match, but only a version whose parts are decimal
// digits of at most 255 each is `veljavna` ("HTTP/1.1x", "HTTP/256.0",
// "HTTP/1." are not): such a version is never wrapped into 16 bits, it
// stays 0x0009 and the request line is refused.
class RRegElHTTPProtokol : public RRegElHTTP {
 public:
  static constexpr uint16_t kBrezVerzije = 0x0009;
  T_INTERVAL ime;
  T_INTERVAL glavna;
  T_INTERVAL manjsa;
  uint16_t verzija = kBrezVerzije;
  bool veljavna = false;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;

 private:
  static bool Stevilka(const char* b, const T_INTERVAL& i, uint32_t* vrednost);
};

// [WS] method WS [WS] URL [[WS] protocol [anything]] line break. The method
// is any run of bytes up to white space. Without a protocol the protocol
// element is reset (empty name, version 0x0009).
class RRegElHTTPZahteva : public RRegElHTTP {
 public:
  T_INTERVAL metoda;
  RRegElHTTPURL url;
  RRegElHTTPProtokol protokol;
  RRegElHTTPPrelomVrstice prelom;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// name [WS] ":" [WS] value, the line ending with a line break; a line break
// followed by white space continues the value. The line starts with a byte
// that is not white space; the name may be empty.
class RRegElHTTPGlava : public RRegElHTTP {
 public:
  T_INTERVAL ime;
  T_INTERVAL vrednost;
  RRegElHTTPPrelomVrstice prelom;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// A number of the head (decimal "Content-Length", hexadecimal chunk size):
// white space skipped, "0x" accepted in base 16, reading stops at the first
// byte that is not a digit. An overflow gives all 64 bits set (0 with a minus
// sign), a minus sign the complement of the digits' value, no digits 0.
// `veljavno` (may be null) becomes false for a minus sign or an overflow:
// callers that size a body from the number refuse such a value.
uint64_t PreberiSteviloGlave(const char* besedilo, uint64_t dolzina, uint32_t osnova, bool* veljavno = nullptr);
