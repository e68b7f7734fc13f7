/*
 * Parses the head of a request in the caller's buffer: the first line into method, URL and
 * protocol, a header line into name and value, stored as intervals rather than copies. An element
 * scans forward with q and ends in Uspeh with the range it matched, or resets itself and returns
 * Neuspeh. The prelom member serves both as a test and as a result: each attempt overwrites it, so
 * its end must be read right after a match.
 */
#include "base/io/http_zahteva.h"

#include "base/core/stevilo.h"

using http::JePresledek;
using http::Obstaja;

uint64_t PreberiSteviloGlave(const char* besedilo, uint64_t dolzina, uint32_t osnova, bool* veljavno) {
  uint8_t zastavice = 0;
  const uint64_t v = RazcleniStevilo(besedilo, dolzina, nullptr, osnova, &zastavice);
  if (veljavno) *veljavno = (zastavice & (RAZCLENI_MINUS | RAZCLENI_PRELIV)) == 0;
  if (zastavice & RAZCLENI_PRELIV) return (zastavice & RAZCLENI_MINUS) ? 0 : UINT64_MAX;
  return (zastavice & RAZCLENI_MINUS) ? ~v : v;
}

bool RRegElHTTPAgent::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  uint64_t q = p;
  while (Obstaja(b, q, konec) && b[q] != '/' && !JePresledek(b[q])) ++q;
  ime = T_INTERVAL{p, q};
  verzija = T_INTERVAL{};
  if (Obstaja(b, q, konec) && b[q] == '/') {
    const uint64_t z = ++q;
    while (Obstaja(b, q, konec) && !JePresledek(b[q])) ++q;
    verzija = T_INTERVAL{z, q};
  }
  // Only a parse that consumed no byte fails; "/1.0" matches with an empty name, because the "/"
  // has moved q.
  if (q == p) {
    Ponastavi();
    return Neuspeh(p);
  }
  return Uspeh(p, q);
}

void RRegElHTTPAgent::Ponastavi() {
  ime = T_INTERVAL{};
  verzija = T_INTERVAL{};
  RRegElHTTP::Ponastavi();
}

// One part of a version: decimal digits only, at least one, at most 255
// (leading zeros allowed), so that the pair fits major * 256 + minor.
bool RRegElHTTPProtokol::Stevilka(const char* b, const T_INTERVAL& i, uint32_t* vrednost) {
  if (i.Dolzina() == 0) return false;
  uint32_t v = 0;
  for (uint64_t p = i.zacetek; p < i.konec; ++p) {
    if (b[p] < '0' || b[p] > '9') return false;
    v = v * 10 + static_cast<uint32_t>(b[p] - '0');
    // Tested after each digit, v never exceeds 255 * 10 + 9 = 2559, so digits without end cannot
    // overflow it.
    if (v > 255) return false;
  }
  *vrednost = v;
  return true;
}

bool RRegElHTTPProtokol::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t) {
  uint64_t q = p;
  while (Obstaja(b, q, konec) && b[q] != '/' && !JePresledek(b[q])) ++q;
  if (Obstaja(b, q, konec) && b[q] == '/') {
    ime = T_INTERVAL{p, q};
    const uint64_t zg = ++q;
    while (Obstaja(b, q, konec) && b[q] != '.' && !JePresledek(b[q])) ++q;
    glavna = T_INTERVAL{zg, q};
    manjsa = T_INTERVAL{};
    if (Obstaja(b, q, konec) && b[q] == '.') {
      const uint64_t zm = ++q;
      while (Obstaja(b, q, konec) && !JePresledek(b[q])) ++q;
      manjsa = T_INTERVAL{zm, q};
    }
    if (Obstaja(b, q, konec)) {  // a white-space byte follows
      // A part that is absent counts as 0. When no "." was consumed, q still equals glavna.konec
      // and the minor part is not checked: "HTTP/1" gives 0x0100 and "HTTP/1.1" gives 1 << 8 | 1 =
      // 0x0101.
      uint32_t g = 0, m = 0;
      // The minor part is optional ("HTTP/1"), but a "." must be followed
      // by digits.
      veljavna = Stevilka(b, glavna, &g) &&
                 (q == glavna.konec || Stevilka(b, manjsa, &m));
      verzija = veljavna ? static_cast<uint16_t>(g << 8 | m) : kBrezVerzije;
      return Uspeh(p, q);
    }
  }
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPProtokol::Ponastavi() {
  ime = T_INTERVAL{};
  glavna = T_INTERVAL{};
  manjsa = T_INTERVAL{};
  verzija = kBrezVerzije;
  veljavna = false;
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPZahteva::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  // White-space bytes from q, none of them a line break; false at a line
  // break, a 0 byte or the end.
  auto preskoci = [&](uint64_t* q) {
    while (Obstaja(b, *q, konec) && JePresledek(b[*q])) {
      // A line break may begin with a byte that also counts as white space, so it is tested before
      // each skip; otherwise the scan would run into the next line.
      if (prelom.Razcleni(b, *q, konec, zastavice)) return false;
      ++*q;
    }
    return Obstaja(b, *q, konec);
  };
  uint64_t q = p;
  if (!prelom.Razcleni(b, q, konec, zastavice) && preskoci(&q)) {
    const uint64_t zacetek = q;
    while (Obstaja(b, q, konec) && !JePresledek(b[q])) ++q;
    if (Obstaja(b, q, konec) && !prelom.Razcleni(b, q, konec, zastavice)) {
      metoda = T_INTERVAL{zacetek, q};
      ++q;
      if (!prelom.Razcleni(b, q, konec, zastavice) && preskoci(&q) && url.Razcleni(b, q, konec, zastavice)) {
        // Several returns below succeed without parsing a protocol, and one left from an earlier
        // request must not show through.
        protokol.Ponastavi();
        q = url.Konec();
        if (prelom.Razcleni(b, q, konec, zastavice)) return Uspeh(p, prelom.Konec());
        while (Obstaja(b, q, konec) && JePresledek(b[q])) {
          if (prelom.Razcleni(b, q, konec, zastavice)) return Uspeh(p, prelom.Konec());
          ++q;
        }
        // At the end of the data, or at text that is not a protocol, the line still matches, but
        // the match ends at q, before that text.
        if (!Obstaja(b, q, konec) || !protokol.Razcleni(b, q, konec, zastavice)) return Uspeh(p, q);
        // The rest of the line after the protocol is passed over.
        for (q = protokol.Konec(); Obstaja(b, q, konec); ++q)
          if (prelom.Razcleni(b, q, konec, zastavice)) return Uspeh(p, prelom.Konec());
        return Uspeh(p, q);
      }
    }
  }
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPZahteva::Ponastavi() {
  metoda = T_INTERVAL{};
  url.Ponastavi();
  protokol.Ponastavi();
  prelom.Ponastavi();
  RRegElHTTP::Ponastavi();
}

bool RRegElHTTPGlava::Razcleni(const char* b, uint64_t p, uint64_t konec, uint32_t zastavice) {
  uint64_t q = p;
  if (Obstaja(b, q, konec) && !JePresledek(b[q])) {
    const uint64_t zacetek = q;
    while (Obstaja(b, q, konec) && b[q] != ':' && !JePresledek(b[q])) ++q;
    const uint64_t konecImena = q;
    while (Obstaja(b, q, konec) && JePresledek(b[q]) && !prelom.Razcleni(b, q, konec, zastavice)) ++q;
    if (Obstaja(b, q, konec) && b[q] == ':') {
      ime = T_INTERVAL{zacetek, konecImena};
      vrednost = T_INTERVAL{};
      ++q;
      for (;;) {
        if (!Obstaja(b, q, konec)) return Uspeh(p, q);
        if (prelom.Razcleni(b, q, konec, zastavice)) {
          // The end is saved because the test for a second break reuses prelom. When the value
          // does not continue, prelom is parsed again at q, so that it describes the break that
          // ends this line.
          const uint64_t r = prelom.Konec();
          // A line break followed by white space (other than a second line
          // break) continues the value.
          if (Obstaja(b, r, konec) && JePresledek(b[r]) && !prelom.Razcleni(b, r, konec, zastavice)) {
            q = r;
            continue;
          }
          prelom.Razcleni(b, q, konec, zastavice);
          return Uspeh(p, r);
        }
        if (!JePresledek(b[q])) {
          // White space never moves the interval's ends, so the value is trimmed on both sides but
          // keeps what lies inside, folded line breaks included. In "Host:  a b " the "a" sets the
          // start to 7 and the "b" the end to 10.
          if (vrednost.JePrazen()) vrednost.zacetek = q;
          vrednost.konec = q + 1;
        }
        ++q;
      }
    }
  }
  Ponastavi();
  return Neuspeh(p);
}

void RRegElHTTPGlava::Ponastavi() {
  ime = T_INTERVAL{};
  vrednost = T_INTERVAL{};
  prelom.Ponastavi();
  RRegElHTTP::Ponastavi();
}
