// The languages in which the program's resources exist, each with a C
// run-time locale named after it ("Slovenian_Slovenia.1250"), and the
// creation of such a locale from a wide name.
#pragma once

#include <cstdint>

#include "base/core/urejen_seznam.h"
#include "platform/crt_locale.h"

// One language of the resources. Owns its locale: a copy gets a locale of its
// own with the same name, so every locale is freed exactly once.
class RJezikVirov {
 public:
  uint32_t jezik;                 // LANGID; 127 by default
  int32_t kodnaStran;             // -1 by default
  const plat::CrtLocale* lokal;   // null when none could be created

  RJezikVirov() noexcept : jezik(127), kodnaStran(-1), lokal(nullptr) {}
  // Keeps both and creates the locale "<English language>_<English
  // country>.<code page>" for all categories; it stays null when the run time
  // does not know that name.
  RJezikVirov(uint32_t jezik, int32_t kodnaStran);
  RJezikVirov(const RJezikVirov& drugi);
  RJezikVirov(RJezikVirov&& drugi) noexcept;
  RJezikVirov& operator=(const RJezikVirov& drugi);
  RJezikVirov& operator=(RJezikVirov&& drugi) noexcept;
  virtual ~RJezikVirov();
};

// Sorted by LANGID; entries with the same LANGID compare equal.
class RJezikiVirov : public RUrejenSeznam<RJezikVirov> {
 public:
  RJezikiVirov() : RUrejenSeznam(64) {}
  int64_t Primerjaj(const RJezikVirov* a, const RJezikVirov* b) override;
};

// A run-time locale of the category with the given name (at most 1,250
// characters are read; converted to code page 1250), or null when the run
// time does not know the name or memory runs out.
const plat::CrtLocale* UstvariPodrocneNastavitve(int kategorija, const char16_t* ime);
