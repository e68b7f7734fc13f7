// Cookies: an attribute "$" token [LWS] "=" [LWS] value (the name without
// the "$"), and a cookie token [LWS] "=" [LWS] value followed by attributes
// introduced by ";".
#pragma once

#include "base/core/seznam.h"
#include "base/io/http_osnovni.h"

class RRegElHTTPPiskotkiParameterRFC2109 : public RRegElHTTP {
 public:
  RRegElHTTPZetonRFC2616 ime;
  RRegElHTTPVrednostRFC2109 vrednost;
  RRegElHTTPPresledekRFC2616 presledek;

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

class RRegElHTTPPiskotekRFC2109 : public RRegElHTTP {
 public:
  RRegElHTTPZetonRFC2616 ime;
  RRegElHTTPVrednostRFC2109 vrednost;
  RSeznam<RRegElHTTPPiskotkiParameterRFC2109> parametri{64};
  RRegElHTTPPresledekRFC2616 presledek;

  RRegElHTTPPiskotekRFC2109() = default;
  RRegElHTTPPiskotekRFC2109(const RRegElHTTPPiskotekRFC2109&) = default;

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};
