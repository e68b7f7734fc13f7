// A media type with parameters: type [LWS] "/" [LWS] subtype, then
// parameters introduced by ";". The match ends after the last parameter (or
// the subtype): trailing white space and a ";" without a parameter are not
// part of it.
#pragma once

#include "base/core/seznam.h"
#include "base/io/http_osnovni.h"

class RRegElHTTPVrstaPodatkovRFC2616 : public RRegElHTTP {
 public:
  RRegElHTTPZetonRFC2616 vrsta;
  RRegElHTTPZetonRFC2616 podvrsta;
  RSeznam<RRegElHTTPParameterRFC2616> parametri{64};
  RRegElHTTPPresledekRFC2616 presledek;

  RRegElHTTPVrstaPodatkovRFC2616() = default;
  RRegElHTTPVrstaPodatkovRFC2616(const RRegElHTTPVrstaPodatkovRFC2616&) = default;

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};
