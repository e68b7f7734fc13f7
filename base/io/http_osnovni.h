// The basic pieces of HTTP header text, as pattern elements over 8-bit text:
// line break, linear white space, text character, token, quoted string,
// value (quoted string or token) and parameter (name = value).
//
// Every element looks at bytes from the position up to the end (exclusive)
// and stops at a 0 byte. White space is a byte of class C1_SPACE under the
// user default locale (space, tab, CR, LF, vertical tab, form feed, and what
// the code page adds); control bytes are 0-31 and 127. A failed match resets
// the element's own intervals and sub-elements.
#pragma once

#include "base/io/reg_element.h"

using RRegElHTTP = RRegElementP<char>;

namespace http {
bool JePresledek(char c);
inline bool JeKontrolni(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 32 || b == 127;
}
// True when the byte at p exists (before the end, not 0).
inline bool Obstaja(const char* b, uint64_t p, uint64_t konec) { return p < konec && b[p] != 0; }
// The first position from p that is not a white-space byte.
uint64_t PreskociPresledke(const char* b, uint64_t p, uint64_t konec);
}  // namespace http

// CR LF or a single LF.
class RRegElHTTPPrelomVrstice : public RRegElHTTP {
 public:
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
};

// An optional line break, then at least one white-space byte, then every
// further white-space byte.
class RRegElHTTPPresledekRFC2616 : public RRegElHTTP {
 public:
  RRegElHTTPPrelomVrstice prelom;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// Linear white space, or else one byte from 0x20 to 0x7F.
class RRegElHTTPZnakRFC2616 : public RRegElHTTP {
 public:
  RRegElHTTPPresledekRFC2616 presledek;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// At least one byte that is neither a control byte, nor white space, nor one
// of ( ) < > @ , ; : \ " / [ ] ? = { }.
class RRegElHTTPZetonRFC2616 : public RRegElHTTP {
 public:
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
};

// A double-quoted string with backslash escapes; `vsebina` is the content
// between the quotes (escapes kept as written).
class RRegElHTTPNizRFC2616 : public RRegElHTTP {
 public:
  T_INTERVAL vsebina;
  RRegElHTTPZnakRFC2616 znak;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// A quoted string (quotes included in the interval), else a token.
class RRegElHTTPVrednostRFC2109 : public RRegElHTTP {
 public:
  RRegElHTTPNizRFC2616 niz;
  RRegElHTTPZetonRFC2616 zeton;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

// token [LWS] "=" [LWS] value.
class RRegElHTTPParameterRFC2616 : public RRegElHTTP {
 public:
  RRegElHTTPZetonRFC2616 ime;
  RRegElHTTPVrednostRFC2109 vrednost;
  RRegElHTTPPresledekRFC2616 presledek;
  bool Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) override;
  void Ponastavi() override;
};

namespace http {
// From q on: white space is skipped, and ";" with any white space after it
// introduces one more item, appended to the list, as long as the text goes
// on. Stops at the first byte that is neither, and after a ";" whose item
// does not match. The end of the last item, or `konecPrej` when none.
template <class Seznam>
uint64_t RazcleniPodrejene(Seznam& seznam, RRegElHTTPPresledekRFC2616& presledek, const char* b, uint64_t q,
                           uint64_t konec, uint32_t zastavice, uint64_t konecPrej) {
  while (Obstaja(b, q, konec)) {
    if (presledek.Razcleni(b, q, konec, zastavice)) {
      q = presledek.Konec();
      continue;
    }
    if (b[q] != ';') break;
    ++q;
    if (presledek.Razcleni(b, q, konec, zastavice)) q = presledek.Konec();
    auto* n = seznam.Ustvari();
    if (!n) break;
    if (!n->vrednost.Razcleni(b, q, konec, zastavice)) {
      seznam.Sprosti(n);
      break;
    }
    q = konecPrej = n->vrednost.Konec();
    seznam.Dodaj(n);
  }
  return konecPrej;
}
}  // namespace http

namespace http {
// name [LWS] "=" [LWS] value from p: true with the end in *k; on false the
// caller resets the members.
template <class E>
bool RazcleniImeInVrednost(E& e, const char* b, uint64_t p, uint64_t konec, uint32_t zastavice, uint64_t* k) {
  if (!e.ime.Razcleni(b, p, konec, zastavice)) return false;
  uint64_t q = e.ime.Konec();
  if (e.presledek.Razcleni(b, q, konec, zastavice)) q = e.presledek.Konec();
  if (!Obstaja(b, q, konec) || b[q] != '=') return false;
  ++q;
  if (e.presledek.Razcleni(b, q, konec, zastavice)) q = e.presledek.Konec();
  if (!e.vrednost.Razcleni(b, q, konec, zastavice)) return false;
  *k = e.vrednost.Konec();
  return true;
}
}  // namespace http
