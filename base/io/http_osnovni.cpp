/*
 * Matches the basic pieces of HTTP header text, with larger elements built from smaller ones. Each
 * match starts at a given position and records its interval on success, and the end of one piece
 * is where the caller starts the next. When a composite fails, it resets its parts so that no
 * interval of a partial match is left behind.
 */
#include "base/io/http_osnovni.h"

#include <cstring>

namespace http {

bool JePresledek(char c) { return JeZnakVrsteRegEl(c, plat::C1_SPACE, 0); }

uint64_t PreskociPresledke(const char* b, uint64_t p, uint64_t konec) {
  while (Obstaja(b, p, konec) && JePresledek(b[p])) ++p;
  return p;
}

}  // namespace http

using http::Obstaja;

bool RRegElHTTPPrelomVrstice::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  if (Obstaja(b, p, konec)) {
    if (b[p] == '\n') return Uspeh(p, p + 1);
    // A CR without an LF after it is no line break.
    if (b[p] == '\r' && Obstaja(b, p + 1, konec) && b[p + 1] == '\n') return Uspeh(p, p + 2);
  }
  return Neuspeh(p);
}

bool RRegElHTTPPresledekRFC2616::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  // A line break counts only when white space follows: "\r\n x" matches up to 3, "\r\nx" does not
  // match.
  uint64_t q = prelom.Razcleni(b, p, konec, zastavice) ? prelom.Konec() : p;
  if (!Obstaja(b, q, konec) || !http::JePresledek(b[q])) {
    // The line break may have matched before the white space was found missing, so its interval is
    // cleared.
    prelom.Ponastavi();
    return Neuspeh(p);
  }
  return Uspeh(p, http::PreskociPresledke(b, q, konec));
}

void RRegElHTTPPresledekRFC2616::Ponastavi() {
  prelom.Ponastavi();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPZnakRFC2616::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  // Tried first so that a folded line, whose CR and LF lie below 0x20, is accepted.
  if (presledek.Razcleni(b, p, konec, zastavice)) return Uspeh(p, presledek.Konec());
  if (Obstaja(b, p, konec)) {
    const auto c = static_cast<unsigned char>(b[p]);
    if (c >= 0x20 && c <= 0x7F) return Uspeh(p, p + 1);
  }
  return Neuspeh(p);
}

void RRegElHTTPZnakRFC2616::Ponastavi() {
  presledek.Ponastavi();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPZetonRFC2616::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  uint64_t q = p;
  while (Obstaja(b, q, konec)) {
    const char c = b[q];
    // strchr would also find the terminating 0 of its list, but Obstaja has already ended the loop
    // at a 0 byte.
    if (http::JeKontrolni(c) || http::JePresledek(c) || std::strchr("()<>@,;:\\\"/[]?={}", c)) break;
    ++q;
  }
  return q > p ? Uspeh(p, q) : Neuspeh(p);
}

bool RRegElHTTPNizRFC2616::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  if (Obstaja(b, p, konec) && b[p] == '"') {
    uint64_t q = p + 1;
    while (Obstaja(b, q, konec)) {
      if (b[q] == '"') {
        vsebina = T_INTERVAL{p + 1, q};
        return Uspeh(p, q + 1);
      }
      if (b[q] == '\\') {
        if (!Obstaja(b, q + 1, konec)) break;
        // Both bytes of an escape are passed over, so an escaped quote does not close the string:
        // "a\"b" with its quotes has content 1-5 and ends at 6.
        q += 2;
        continue;
      }
      if (!znak.Razcleni(b, q, konec, zastavice)) break;
      // Advances one byte even when znak matched a longer run of white space; the following bytes
      // are tested in their turn.
      ++q;
    }
  }
  vsebina = T_INTERVAL{};
  znak.Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPNizRFC2616::Ponastavi() {
  vsebina = T_INTERVAL{};
  znak.Ponastavi();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPVrednostRFC2109::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  if (niz.Razcleni(b, p, konec, zastavice)) {
    // Clears a token left from an earlier match, so that only one of the two alternatives holds an
    // interval.
    zeton.Ponastavi();
    return Uspeh(p, niz.Konec());
  }
  niz.Ponastavi();
  if (zeton.Razcleni(b, p, konec, zastavice)) return Uspeh(p, zeton.Konec());
  zeton.Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPVrednostRFC2109::Ponastavi() {
  niz.Ponastavi();
  zeton.Ponastavi();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPParameterRFC2616::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  uint64_t k;
  if (http::RazcleniImeInVrednost(*this, b, p, konec, zastavice, &k)) return Uspeh(p, k);
  // The name may have matched before "=" or the value failed.
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPParameterRFC2616::Ponastavi() {
  ime.Ponastavi();
  vrednost.Ponastavi();
  presledek.Ponastavi();
  RRegElHTTP::Ponastavi();
}
