/*
 * Splits a request URL into intervals of the caller's buffer by one scan from left to right. The
 * URL parser hands a position to the host, port and path parsers in turn, takes the end of each
 * match as the next start, and then gathers the query parameters. The intervals mean something
 * only together with the buffer they were parsed from.
 */
#include "base/io/http_url.h"

#include "base/core/primerjava.h"

using http::JeKontrolni;
using http::JePresledek;
using http::Obstaja;

bool RRegElHTTPStreznikURL::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  uint64_t q = p;
  while (Obstaja(b, q, konec) && !JeKontrolni(b[q]) && b[q] != ':' && b[q] != '/' && !JePresledek(b[q])) ++q;
  return q > p ? Uspeh(p, q) : Neuspeh(p);
}

bool RRegElHTTPVrataURL::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  vrata = 0;
  uint32_t v = 0;
  uint64_t q = p;
  while (Obstaja(b, q, konec) && b[q] >= '0' && b[q] <= '9') {
    // The limit is tested after each digit, so v is at most 65535 before the multiplication and
    // 655359 after it, and a long run of digits cannot wrap 32 bits. For "65536" the last step
    // gives 6553 * 10 + 6 = 65536, which is refused.
    v = v * 10 + static_cast<uint32_t>(b[q] - '0');
    if (v > 65535) return Neuspeh(p);
    ++q;
  }
  if (q == p) return Neuspeh(p);
  vrata = static_cast<uint16_t>(v);
  return Uspeh(p, q);
}

void RRegElHTTPVrataURL::Ponastavi() {
  vrata = 0;
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPSegmentPotiURL::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  uint64_t q = p;
  while (Obstaja(b, q, konec) && !JeKontrolni(b[q]) && b[q] != '/' && b[q] != '?' && !JePresledek(b[q])) ++q;
  return Uspeh(p, q);
}

bool RRegElHTTPPotURL::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  segmenti.Pocisti();
  if (!Obstaja(b, p, konec) || b[p] != '/') return Neuspeh(p);
  uint64_t q = p;
  while (Obstaja(b, q, konec) && b[q] == '/') {
    RRegElHTTPSegmentPotiURL segment;
    // The segment starts after the "/" and may be empty: "/a//b" yields "a", "" and "b", and "/"
    // alone one empty segment.
    segment.Razcleni(b, q + 1, konec, zastavice);
    q = segment.Konec();
    // Without room the segment is not stored, but q has already moved on, so the match still
    // covers the whole path.
    if (segmenti.Rezerviraj(segmenti.stevilo + 1, false) >= 0) {
      ::new (static_cast<void*>(&segmenti.tabela[segmenti.stevilo])) RRegElHTTPSegmentPotiURL(segment);
      ++segmenti.stevilo;
    }
  }
  segmenti.Rezerviraj(segmenti.stevilo, true);
  return Uspeh(p, q);
}

void RRegElHTTPPotURL::Ponastavi() {
  segmenti.Pocisti();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPParameterURL::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  uint64_t q = p;
  while (Obstaja(b, q, konec) && !JeKontrolni(b[q]) && b[q] != '&' && b[q] != '=' && !JePresledek(b[q])) ++q;
  if (q == p) {
    Ponastavi();
    return Neuspeh(p);
  }
  ime = T_INTERVAL{p, q};
  vrednost = T_INTERVAL{};
  if (Obstaja(b, q, konec) && b[q] == '=') {
    const uint64_t z = ++q;
    while (Obstaja(b, q, konec) && !JeKontrolni(b[q]) && b[q] != '&' && !JePresledek(b[q])) ++q;
    vrednost = T_INTERVAL{z, q};
  }
  return Uspeh(p, q);
}

void RRegElHTTPParameterURL::Ponastavi() {
  ime = T_INTERVAL{};
  vrednost = T_INTERVAL{};
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPURL::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  static const char kShema[] = "http://";
  constexpr uint64_t kDolzinaSheme = sizeof kShema - 1;
  uint64_t q = p;
  parametri.Pocisti();
  // The length test comes first, so that the seven bytes compared lie before konec.
  if (konec >= p + kDolzinaSheme && PrimerjajBrezVelikosti(b + p, kDolzinaSheme, kShema, kDolzinaSheme, 0) == 0) {
    if (!streznik.Razcleni(b, p + kDolzinaSheme, konec, zastavice)) {
      Ponastavi();
      return Neuspeh(p);
    }
    q = streznik.Konec();
    if (Obstaja(b, q, konec) && b[q] == ':') {
      ++q;
      if (vrata.Razcleni(b, q, konec, zastavice)) q = vrata.Konec();
    } else {
      vrata.Ponastavi();
      vrata.vrata = 80;
    }
  } else {
    streznik.Ponastavi();
    vrata.Ponastavi();
    vrata.vrata = 80;
  }
  if (!pot.Razcleni(b, q, konec, zastavice)) {
    Ponastavi();
    return Neuspeh(p);
  }
  q = pot.Konec();
  if (Obstaja(b, q, konec) && b[q] == '?') {
    ++q;
    for (;;) {
      while (Obstaja(b, q, konec) && b[q] == '&') ++q;
      if (!Obstaja(b, q, konec) || JeKontrolni(b[q]) || JePresledek(b[q])) break;
      auto* n = parametri.Ustvari();
      if (!n) break;
      // The new node joins the list only through Dodaj, so a node whose parse fails has to be
      // released here.
      if (!n->vrednost.Razcleni(b, q, konec, zastavice)) {
        parametri.Sprosti(n);
        break;
      }
      q = n->vrednost.Konec();
      parametri.Dodaj(n);
    }
  }
  return Uspeh(p, q);
}

void RRegElHTTPURL::Ponastavi() {
  streznik.Ponastavi();
  vrata.Ponastavi();
  pot.Ponastavi();
  parametri.Pocisti();
  RRegElHTTP::Ponastavi();
}
