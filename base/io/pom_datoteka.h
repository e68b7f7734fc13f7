// RPomDatoteka: a file in one block of memory that grows (in 64 KiB steps)
// as it is written. The block is owned (private heap) or a caller's (fixed
// capacity, never freed here). The fields are public: the HTTP server
// appends to the block directly, with Rezerviraj when it needs room.
//
// Bytes between the old size and a position written past it read as zeros.
#pragma once

#include <cstdint>

#include "base/io/datoteka.h"
#include "platform/com.h"

class RPomDatoteka : public RDatoteka {
 public:
  unsigned char* pomnilnik = nullptr;
  uint8_t lastnik = 1;
  uint64_t polozaj = 0;
  uint64_t velikost = 0;
  uint64_t kapaciteta = 0;

  RPomDatoteka() = default;
  // An owned block of that capacity (none when it cannot be allocated).
  explicit RPomDatoteka(uint64_t kapaciteta);
  // A given block with size and capacity `velikost`.
  RPomDatoteka(void* blok, uint64_t velikost, bool lasten);
  // Loads a whole disk file; the outcome is in `stanje`.
  RPomDatoteka(const char16_t* pot, uint32_t zastavice);
  RPomDatoteka(const RPomDatoteka&) = delete;
  RPomDatoteka& operator=(const RPomDatoteka&) = delete;
  ~RPomDatoteka() override;

  // Uses a given block (size and capacity `velikost`, position 0). A block
  // held before is neither freed nor returned. Returns 0.
  T_KODA PripniPomnilnik(void* blok, uint64_t velikost, bool lasten);
  // Hands the block to the caller and leaves the file empty and owning.
  void* OdpniPomnilnik();
  // Uses the data of a one-dimensional byte array as a caller's block
  // (locked until OdpniSafeArray): size and capacity are its element count,
  // position 0. When the data cannot be had the file holds no block and the
  // result is 0x80000003.
  T_KODA PripniSafeArray(plat::SAFEARRAY* polje);
  // Leaves the file empty and owning and unlocks the array's data.
  plat::HRESULT OdpniSafeArray(plat::SAFEARRAY* polje);
  // Room for `c` bytes: grows (in 64 KiB steps unless exact) or, exact,
  // shrinks; the size follows a smaller capacity. A caller's block cannot be
  // resized (0x8000000e); out of memory is 0x80000006. Nothing changes on
  // failure.
  T_KODA Rezerviraj(uint64_t c, bool natancno);
  // Loads a whole disk file (flag word plus read access and sequential scan)
  // into the block; position 0 afterwards. The open failure is returned.
  T_KODA NaloziDatoteko(const char16_t* pot, uint32_t zastavice);
  // Reads from a stream into the block at the position, `n` bytes or (all
  // ones) to the end of the stream; the count appended.
  uint64_t PreberiIzToka(RTokPodatkov* tok, uint64_t n);

  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Writing past a caller's block's capacity writes nothing (0x8000000e); a
  // position and count whose end overflows writes nothing (0x80000006).
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  // Frees an owned block; the file is empty and owning afterwards.
  T_KODA Zapri() override;
  T_KODA Izplakni() override;
  // A position below 0 or beyond 2^64 - 1 is refused (0x80000009, all-ones,
  // position unchanged).
  uint64_t Premakni(int64_t odmik, uint32_t izhodisce) override;
  uint64_t VrniPolozaj() override;
  uint64_t VrniVelikost() override;
  T_KODA NastaviKonec() override;

 private:
  void Izprazni();
  // Makes the size reach `konec`, zero-filling the bytes between the old
  // size and the current position.
  void Podaljsaj(uint64_t konec);
};
