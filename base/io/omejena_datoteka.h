// ROmejenaDatoteka: a window that shows the bytes [zacetek, konec) of
// another file (not owned) as a file of its own. Positions and lock offsets
// are relative to the window's start; a window never grows.
#pragma once

#include "base/io/datoteka.h"

class ROmejenaDatoteka : public RDatoteka {
 public:
  RDatoteka* datoteka = nullptr;
  uint64_t zacetek = 1;  // 1 and 0: an empty window
  uint64_t konec = 0;

  explicit ROmejenaDatoteka(RDatoteka* d = nullptr, uint64_t odmik = 0, uint64_t dolzina = 0);
  ROmejenaDatoteka(const ROmejenaDatoteka&) = delete;
  ROmejenaDatoteka& operator=(const ROmejenaDatoteka&) = delete;
  // Detaches without closing the file.
  ~ROmejenaDatoteka() override = default;

  // Attaches a file with the window [odmik, odmik + dolzina); returns and
  // stores the file's status. One attached before is left as it is.
  virtual T_KODA NastaviDatoteko(RDatoteka* d, uint64_t odmik, uint64_t dolzina);
  virtual RDatoteka* OdklopiDatoteko();

  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Zapri() override;
  T_KODA Izplakni() override;
  T_KODA Preskoci(uint64_t n) override;
  uint64_t Premakni(int64_t odmik, uint32_t izhodisce) override;
  // The position in the window; its end counts as inside.
  uint64_t VrniPolozaj() override;
  T_KODA Zakleni(uint64_t odmik, uint64_t dolzina) override;
  T_KODA Odkleni(uint64_t odmik, uint64_t dolzina) override;
  uint64_t VrniVelikost() override;
  T_KODA NastaviKonec() override;

 private:
  // Bytes from the file's position to the window's end; false when the
  // position lies outside the window.
  bool Ostanek(uint64_t* ostanek);
  T_KODA Obseg(uint64_t odmik, uint64_t dolzina, bool zakleni);
};
