// Base64 (RFC 4648 alphabet, "=" padding), incremental in both directions:
// an unfinished group waits in the object between calls, so data can be fed
// in pieces. RBase64Tok is a converter over it: writes leave encoded in
// lines of a chosen number of four-character groups, reads arrive decoded.
#pragma once

#include <cstdint>

#include "base/core/element.h"
#include "base/io/pretvornik_toka.h"

class RNizA;

class RBase64 : public virtual RElement {
 public:
  uint8_t skupina[3];
  uint64_t dolzinaSkupine = 0;  // bytes waiting to be encoded (0 to 3)
  uint8_t vrednosti[4];
  uint64_t steviloVrednosti = 0;  // alphabet values waiting to be decoded (0 to 4)

  // Each encoder takes `n` bytes and returns the characters produced (four
  // per group). Without `zakljuci` one or two trailing bytes stay waiting;
  // with it they leave as a padded final group.
  //
  // Into a buffer, ending with a NUL that is not counted: room for four
  // characters per three bytes (waiting ones included), one for the NUL and
  // four for a final partial group.
  uint64_t Kodiraj(const void* podatki, uint64_t n, char* besedilo, bool zakljuci);
  // Appended to a string.
  uint64_t KodirajVNiz(const void* podatki, uint64_t n, RNizA* niz, bool zakljuci);
  // Written to a stream one character at a time, each only while the
  // stream's status is not negative (the characters are still counted).
  uint64_t KodirajVTok(const void* podatki, uint64_t n, RTokPodatkov* tok, bool zakljuci);

  // Decoders take a NUL-terminated text and return the bytes produced. Bytes
  // outside the alphabet (line breaks, blanks, ...) are skipped. `konec` is
  // set when a padded group was decoded; the call then stops behind it.
  uint64_t Dekodiraj(const char* besedilo, void* podatki, bool* konec);
  // Each byte only while the stream's status is not negative.
  uint64_t DekodirajVTok(const char* besedilo, RTokPodatkov* tok, bool* konec);

  // The value of a text byte: 0 to 63, 64 for the pad character, -1 for a
  // byte to skip.
  static int8_t Vrednost(uint8_t znak);

 protected:
  // Turns the four held values into one to three bytes; the value count
  // becomes 0.
  uint64_t PretvoriVrednosti(uint8_t* izhod);

 private:
  template <typename Izpis>
  uint64_t KodirajZ(const void* podatki, uint64_t n, bool zakljuci, Izpis izpisi);
  template <typename Izpis>
  uint64_t DekodirajZ(const char* besedilo, bool* konec, Izpis izpisi);
};

class RBase64Tok : public RPretvornikToka, public RBase64 {
 public:
  uint8_t dekodirano[3];
  uint64_t naslednji = 0;           // next waiting decoded byte
  uint64_t steviloDekodiranih = 0;  // decoded bytes still waiting
  uint64_t skupinNaVrstico;         // groups per output line
  uint64_t skupinVVrstici = 0;      // groups on the current line

  explicit RBase64Tok(uint64_t skupinNaVrstico, RTokPodatkov* t = nullptr);

  // Clears the line and read state (the codec's waiting groups are kept)
  // and attaches.
  T_KODA NastaviTok(RTokPodatkov* t) override;
  // Writes the padded final group of bytes still waiting (not counted
  // against the line), then detaches.
  RTokPodatkov* OdklopiTok() override;

  // Encodes into the attached stream, breaking lines with a single line
  // feed; returns `n`. The status is the attached stream's.
  uint64_t Zapisi(const void* podatki, uint64_t n) override;
  // Decodes from the attached stream. Stops at the attached stream's end or
  // failure (its status is kept) and after a padded group.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;

 private:
  bool ZapisiVTok(const void* podatki, uint64_t n);
};
