// RIskalnikDatotek: lists the files that match a pattern (a folder path
// followed by a name with `*` and `?`), one entry per call.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/core/sis_element.h"
#include "platform/find_file.h"

struct T_NAJDENADATOTEKA {
  uint32_t atributi;
  uint64_t velikost;
  int64_t ustvarjena;  // RDatum milliseconds
  int64_t dostop;
  int64_t sprememba;
  char16_t kratkoIme[14];
  char16_t pot[260];  // the folder of the pattern, then the name; cut to fit
  char16_t* ime;      // where the name begins in `pot`
};

class RIskalnikDatotek : public RSisElement {
 public:
  RNizU imenik;  // the pattern's folder part with its last separator, `/` written
  plat::WIN32_FIND_DATAW podatki;
  bool konec = true;

  RIskalnikDatotek() = default;
  RIskalnikDatotek(const RIskalnikDatotek&) = delete;
  RIskalnikDatotek& operator=(const RIskalnikDatotek&) = delete;
  // Ends a search still open.
  ~RIskalnikDatotek() override;

  // Starts a search (a search still open is ended first). Nothing matching:
  // 0x80000045; a missing folder: 0x80000046; other failures mapped with
  // default 0x80000019.
  T_KODA Odpri(const char16_t* vzorec);
  // 0 with the next entry, or 0x8000001a when none is left.
  T_KODA PreberiNaslednjo(T_NAJDENADATOTEKA* zapis);
  // 0, or 1 when no search was open.
  T_KODA Zapri() override;
};
