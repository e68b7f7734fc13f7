// C run-time locale objects: created by name, handed to the formatter (and to
// whatever else formats, parses or classifies under a run-time locale), freed
// at the end. Each carries the Windows locale and the code page that convert
// between the two text widths under it.
//
// Known names:
// - "C": the locale-independent run time. Code page 0 here means bytes map to
//   U+0000..U+00FF one to one (and only those characters map back); its Windows
//   locale is the invariant one (0x007F).
// - ".ACP" and ".OCP": the user default locale (sl-SI, 0x0424) with the ANSI
//   code page (1250) or the OEM code page (852).
// - "<Language>[_<Country>][.<code page>]" with the English names of a known
//   Windows locale (see system_locale.h), e.g. "Slovenian_Slovenia.1250";
//   without a code page the locale's ANSI code page. The code page must be a
//   valid one other than UTF-16 and UTF-7; ".ACP" and ".OCP" may stand for it.
// An empty language stands for the user default locale (so "" and ".1252" are
// Slovenian). An unknown name gives null.
#pragma once

#include <clocale>

#include "platform/types.h"

namespace plat {

struct CrtLocale {
  char name[64];      // the canonical name, e.g. "Slovenian_Slovenia.1250"
  int category;       // the LC_* category it was created for
  LCID lcid;          // the Windows locale
  uint32_t codePage;  // 0 for "C" (bytes are U+0000..U+00FF), else a code page
};

// The category is one of LC_ALL, LC_COLLATE, LC_CTYPE, LC_MONETARY,
// LC_NUMERIC, LC_TIME (<clocale>); any other value gives null.
const CrtLocale* CreateLocale(int category, const char* name);
void FreeLocale(const CrtLocale* locale);

}  // namespace plat
