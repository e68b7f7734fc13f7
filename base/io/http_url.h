// The request URL and its parts: host, port, path segment, path, query
// parameter, and the URL itself ("http://host:port" optional, then the path
// and an optional query). Bytes are kept as they are (no percent decoding).
#pragma once

#include "base/core/din_tabela.h"
#include "base/core/seznam.h"
#include "base/io/http_osnovni.h"

// At least one byte that is neither a control byte, ":", "/" nor white space.
class RRegElHTTPStreznikURL : public RRegElHTTP {
 public:
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
};

// Decimal digits with a value of at most 65535 (else no match, port 0).
class RRegElHTTPVrataURL : public RRegElHTTP {
 public:
  uint16_t vrata = 0;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// Always matches: the bytes up to a control byte, "/", "?", white space or
// the end (possibly none).
class RRegElHTTPSegmentPotiURL : public RRegElHTTP {
 public:
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
};

// "/" segment, repeated while a "/" follows; each segment is kept.
class RRegElHTTPPotURL : public RRegElHTTP {
 public:
  RDinTabela<RRegElHTTPSegmentPotiURL> segmenti;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// name ["=" value]: the name is at least one byte that is neither a control
// byte, "&", "=" nor white space; the value (possibly empty) may hold "=".
class RRegElHTTPParameterURL : public RRegElHTTP {
 public:
  T_INTERVAL ime;
  T_INTERVAL vrednost;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

class RRegElHTTPURL : public RRegElHTTP {
 public:
  RRegElHTTPStreznikURL streznik;
  RRegElHTTPVrataURL vrata;
  RRegElHTTPPotURL pot;
  RSeznam<RRegElHTTPParameterURL> parametri{64};

  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};
