// Line reading for the dictionary text files: one line at a time from a
// file, read in blocks, with its number for reports. A line longer than the
// buffer is read to its end and marked as too long; a line holding a 0 byte
// or a byte from 128 up is marked as not entity text (the files hold the
// engine's 8-bit entity text, so such a line was written in another
// encoding). Reasons for refusing a line are reported with its file and
// number, at most a fixed number per file.
#pragma once

#include <cstdint>

class RDatoteka;

class RBralnikVrstic {
 public:
  static constexpr uint32_t NAJVEC_VRSTICE = 16384;
  static constexpr uint32_t NAJVEC_POROCIL = 20;

  RBralnikVrstic(RDatoteka* datoteka, const char16_t* pot) : datoteka_(datoteka), pot_(pot) {}

  // The next line without its line feed: false at the end of the data.
  // After true: `vrstica` (0-terminated), `dolzina`, `stevilka`, and the
  // line's faults.
  bool Naslednja();
  // Reports a refused line (the current one) or, with `celota`, the file.
  void Zavrni(const char* razlog);
  void Opomni(const char* razlog, bool opozorilo = true);
  // True when the file begins with a UTF-16 byte-order mark.
  bool JeUtf16();

  char vrstica[NAJVEC_VRSTICE + 1];
  uint32_t dolzina = 0;
  uint32_t stevilka = 0;
  bool predolga = false;
  bool tujKod = false;      // a 0 byte or a byte from 128 up
  bool brezKonca = false;   // the data ended inside the line

 private:
  int Bajt();
  RDatoteka* datoteka_;
  const char16_t* pot_;
  uint8_t blok_[4096];
  uint32_t v_ = 0, n_ = 0;
  bool konec_ = false;
  bool zacetek_ = true;
  uint32_t porocil_ = 0;
};
