// Message digests behind one interface: CRC-32, MD5 and SHA-1 (the last two
// over a common 64-byte block feeder). A digest is reset, fed, finished, and
// then yields its bytes, which it can also write to or read from a stream.
#pragma once

#include <cstdint>

#include "base/core/element.h"

class RTokPodatkov;

class ROdtisnik : public virtual RElement {
 public:
  // Starts a new digest.
  virtual void Ponastavi() = 0;
  virtual void Dodaj(const void* podatki, uint64_t n) = 0;
  // Finishes; afterwards the digest bytes are valid.
  virtual void Zakljuci() = 0;
  // Writes the digest bytes with one write; a stream whose status is already
  // negative gets nothing. Returns the stream's status.
  virtual T_KODA ZapisiVTok(RTokPodatkov* tok);
  // Reads exactly the digest's size into the digest; the stream's status.
  virtual T_KODA PreberiIzToka(RTokPodatkov* tok);
  virtual uint64_t VrniVelikost() const = 0;
  virtual uint8_t* VrniOdtis() = 0;
};

// CRC-32 of ISO-HDLC / IEEE 802.3 / zlib (reflected 0xEDB88320). The
// register is the digest (four bytes, little-endian).
class RCRC32 : public ROdtisnik {
 public:
  // Continues from a finished CRC; 0 starts a fresh one.
  explicit RCRC32(uint32_t zacetek = 0) : vrednost(~zacetek) {}

  void Ponastavi() override { vrednost = 0xFFFFFFFFu; }
  void Dodaj(const void* podatki, uint64_t n) override;
  // A plain inversion: twice gives the running register back.
  void Zakljuci() override { vrednost = ~vrednost; }
  uint64_t VrniVelikost() const override { return 4; }
  uint8_t* VrniOdtis() override { return reinterpret_cast<uint8_t*>(&vrednost); }

  uint32_t vrednost;
};

// Feeds 64-byte blocks to a compression function; keeps the bit count as a
// low and a high 32-bit word.
class RBlokovniOdtisnik : public ROdtisnik {
 public:
  void Dodaj(const void* podatki, uint64_t n) override;
  // Resets, then reads the digest bytes.
  T_KODA PreberiIzToka(RTokPodatkov* tok) override;
  // Transforms the state with the 64 bytes of `blok`.
  virtual void ObdelajBlok() = 0;

  uint32_t steviloBitov[2] = {0, 0};  // low, high
  uint8_t blok[64];

 protected:
  // The padding both digests share: 0x80, zeros up to 56 modulo 64, then
  // the eight length bytes given.
  void Zapolni(const uint8_t dolzina[8]);
};

class RMD5 : public RBlokovniOdtisnik {
 public:
  RMD5() { Ponastavi(); }
  void Ponastavi() override;
  void Zakljuci() override;
  void ObdelajBlok() override;
  uint64_t VrniVelikost() const override { return 16; }
  uint8_t* VrniOdtis() override { return odtis; }

  uint32_t stanje[4];
  uint8_t odtis[16];
};

class RSHA1 : public RBlokovniOdtisnik {
 public:
  RSHA1() { Ponastavi(); }
  void Ponastavi() override;
  void Zakljuci() override;
  void ObdelajBlok() override;
  uint64_t VrniVelikost() const override { return 20; }
  uint8_t* VrniOdtis() override { return odtis; }

  uint32_t stanje[5];
  uint8_t odtis[20];
};
