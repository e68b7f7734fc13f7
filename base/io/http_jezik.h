// A language tag: subtags of letters (any length) separated by "-". A "-"
// that no letter follows, and digits, end the tag.
#pragma once

#include "base/core/din_tabela.h"
#include "base/io/http_osnovni.h"

class RRegElHTTPJezikRFC1766 : public RRegElHTTP {
 public:
  RDinTabela<T_INTERVAL> podoznake;

  RRegElHTTPJezikRFC1766() = default;
  RRegElHTTPJezikRFC1766(const RRegElHTTPJezikRFC1766&) = default;

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};
