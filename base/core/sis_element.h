// RSisElement: owner of one system handle. -1 means no handle (0 is treated
// so by Zapri as well). The destructor leaves the handle open: classes that
// own their handle close it in their own destructors.
#pragma once

#include "base/core/element.h"
#include "platform/types.h"

// Duplicates a handle within this process with the same access: 0, or the
// mapped error (default 0x8000004f) with -1 in `izhod`.
T_KODA PodvojiRocaj(plat::HANDLE rocaj, bool deduj, plat::HANDLE* izhod);

class RSisElement : public virtual RElement {
 public:
  plat::HANDLE rocaj;

  explicit RSisElement(plat::HANDLE h = plat::INVALID_HANDLE_VALUE) : rocaj(h) {}
  // Duplicates the other object's handle; -1 when that fails.
  RSisElement(const RSisElement& drugi);
  RSisElement& operator=(const RSisElement&) = delete;
  ~RSisElement() override = default;

  // Takes a handle over; the handle held before is not closed. Returns 0.
  virtual T_KODA Pripni(plat::HANDLE h);
  // Gives the handle up without closing it.
  virtual plat::HANDLE Odpni();
  // Closes the handle: 1 when there was none (or the system calls it
  // invalid), 0 when closed, else the mapped error (default 0x80000008).
  virtual T_KODA Zapri();
  // Duplicates the handle into `izhod`.
  virtual T_KODA Podvoji(bool deduj, plat::HANDLE* izhod) const;

  bool ImaRocaj() const { return rocaj != nullptr && rocaj != plat::INVALID_HANDLE_VALUE; }

 protected:
  // Zapri with the system call that closes this kind of handle.
  T_KODA ZapriZ(plat::BOOL (*zapiralnik)(plat::HANDLE));
};
