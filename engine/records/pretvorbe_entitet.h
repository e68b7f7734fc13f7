// The 74 entities the engine itself writes for 8-bit text, and conversions
// between entity text and 8-bit text (code page 1250) or UTF-16.
//
// Every conversion takes the size of its output buffer and never writes past
// it: the output stops before a character (a whole reference) that would not
// fit together with the closing 0, which is always written when the size is
// at least 1 and is not counted in the result. A buffer of eight bytes per
// input byte or unit, plus one, always takes the whole text.
#pragma once

#include <cstdint>

struct T_ZNAKENTITETE {
  const char* ime;  // the name, without "&" and ";"
  uint8_t znak;     // the byte in code page 1250; 0x01 where the page lacks it
  char16_t koda;    // the UTF-16 code unit
};

constexpr int32_t STEVILO_ZNAKOV_ENTITET = 74;
// Rows in a fixed order; three rows repeat earlier ones, and every search
// takes the first match.
extern const T_ZNAKENTITETE TabelaZnakovEntitet[STEVILO_ZNAKOV_ENTITET];

// The length of row j's name when the text (just after an "&") begins with
// it followed by ";", else 0.
int32_t VrniDolzinoEntitete(const char* t, int32_t vrstica);

// 8-bit text (code page 1250) to entity text. Letters, digits and spaces
// are copied; another byte found in the table's byte column (searched from
// row 0, 4 or 6 for mode 0, 1 or 2) becomes its reference; the rest is
// copied. Returns the bytes written.
int32_t PretvoriVEntitete(const char* vhod, char* izhod, int32_t velikost, int32_t dolzina,
                          int32_t nacin);
// Entity text to 8-bit text: references of the table become their bytes;
// everything else is copied.
int32_t PretvoriIzEntitet(const char* vhod, char* izhod, int32_t velikost, int32_t dolzina);
// UTF-16 to entity text: units of the table become their reference, other
// units from 128 up "&#x" and four lower-case hex digits and ";", the rest one
// byte.
int32_t PretvoriUVEntitete(const char16_t* vhod, char* izhod, int32_t velikost, int32_t stevilo);
// Entity text to UTF-16: a table reference becomes its unit, a numeric
// reference its character (a surrogate pair above U+FFFF, U+FFFD beyond
// U+10FFFF, U+00A4 for 0), a byte above 127 its character in code page 1250.
// Returns the units written.
int32_t PretvoriIzEntitetU(const char* vhod, char16_t* izhod, int32_t velikost,
                           int32_t dolzina);
