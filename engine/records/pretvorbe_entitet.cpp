/*
 * Converts text between code page 1250 or UTF-16 and entity text, where special characters stand
 * as "&name;" or as numeric references. One table drives all four conversions: writing looks a row
 * up by its byte or code unit, reading by its name. Each conversion walks its input once and
 * passes whole characters to an Izhod, which stops for good at the first one that does not fit;
 * the loop then ends and Zakljuci closes the text. A negative input length means "up to the
 * closing 0".
 */
#include "engine/records/pretvorbe_entitet.h"

#include <cstring>

#include "platform/codepage.h"

// The order of rows matters. Modes 1 and 2 of PretvoriVEntitete start at row 4 or 6 and so leave
// the signs of the rows before untouched, and of rows sharing a byte the first wins: byte 0x01 is
// written as "&ohm;", not "&yen;".
const T_ZNAKENTITETE TabelaZnakovEntitet[STEVILO_ZNAKOV_ENTITET] = {
    {"amp", 0x26, 0x0026},    {"lt", 0x3C, 0x003C},     {"gt", 0x3E, 0x003E},
    {"apos", 0x27, 0x0027},   {"percnt", 0x25, 0x0025}, {"dollar", 0x24, 0x0024},
    {"ccaron", 0xE8, 0x010D}, {"Ccaron", 0xC8, 0x010C}, {"scaron", 0x9A, 0x0161},
    {"Scaron", 0x8A, 0x0160}, {"zcaron", 0x9E, 0x017E}, {"Zcaron", 0x8E, 0x017D},
    {"cacute", 0xE6, 0x0107}, {"Cacute", 0xC6, 0x0106}, {"dstrok", 0xF0, 0x0111},
    {"Dstrok", 0xD0, 0x0110}, {"auml", 0xE4, 0x00E4},   {"Auml", 0xC4, 0x00C4},
    {"ouml", 0xF6, 0x00F6},   {"Ouml", 0xD6, 0x00D6},   {"uuml", 0xFC, 0x00FC},
    {"Uuml", 0xDC, 0x00DC},   {"aacute", 0xE1, 0x00E1}, {"Aacute", 0xC1, 0x00C1},
    {"eacute", 0xE9, 0x00E9}, {"Eacute", 0xC9, 0x00C9}, {"iacute", 0xED, 0x00ED},
    {"Iacute", 0xCD, 0x00CD}, {"oacute", 0xF3, 0x00F3}, {"Oacute", 0xD3, 0x00D3},
    {"uacute", 0xFA, 0x00FA}, {"Uacute", 0xDA, 0x00DA}, {"acirc", 0xE2, 0x00E2},
    {"Acirc", 0xC2, 0x00C2},  {"icirc", 0xEE, 0x00EE},  {"Icirc", 0xCE, 0x00CE},
    {"ocirc", 0xF4, 0x00F4},  {"Ocirc", 0xD4, 0x00D4},  {"euml", 0xEB, 0x00EB},
    {"Euml", 0xCB, 0x00CB},   {"ccedil", 0xE7, 0x00E7}, {"Ccedil", 0xC7, 0x00C7},
    {"deg", 0xB0, 0x00B0},    {"quot", 0x22, 0x0022},   {"nbsp", 0xA0, 0x00A0},
    {"hellip", 0x85, 0x2026}, {"laquo", 0xAB, 0x00AB},  {"raquo", 0xBB, 0x00BB},
    {"copy", 0xA9, 0x00A9},   {"ndash", 0x96, 0x2013},  {"mdash", 0x97, 0x2014},
    {"rsquo", 0x92, 0x2019},  {"euro", 0x80, 0x20AC},   {"icirc", 0xEE, 0x00EE},
    {"Icirc", 0xCE, 0x00CE},  {"szlig", 0xDF, 0x00DF},  {"bdquo", 0x84, 0x201E},
    {"rdquo", 0x94, 0x201D},  {"ldquo", 0x93, 0x201C},  {"bull", 0x95, 0x2022},
    {"micro", 0xB5, 0x00B5},  {"ohm", 0x01, 0x2126},    {"yen", 0x01, 0x00A5},
    {"permil", 0x89, 0x2030}, {"lsquo", 0x91, 0x2018},  {"hellip", 0x85, 0x2026},
    {"zacute", 0x9F, 0x017A}, {"Zacute", 0x8F, 0x0179}, {"nacute", 0xF1, 0x0144},
    {"Nacute", 0xD1, 0x0143}, {"sacute", 0x9C, 0x015B}, {"Sacute", 0x8C, 0x015A},
    {"lstrok", 0xB3, 0x0142}, {"Lstrok", 0xA3, 0x0141},
};

namespace {

// An output buffer that takes whole characters while they fit together
// with the closing 0.
template <class Z>
struct Izhod {
  Z* buf;
  int32_t velikost;
  int32_t n = 0;
  // Stays set once a character was refused, so that a shorter one after it cannot slip in and
  // leave a gap in the text.
  bool poln = false;

  bool Pisi(const Z* znaki, int32_t k) {
    // The 1 is for the closing 0. With size 8 and n = 4, "&amp;" needs 4 + 5 + 1 = 10 and is
    // refused whole. A null buffer counts as full, which ends the caller's loop at once.
    if (poln || buf == nullptr || static_cast<int64_t>(n) + k + 1 > velikost) {
      poln = true;
      return false;
    }
    std::memcpy(buf + n, znaki, sizeof(Z) * k);
    n += k;
    return true;
  }
  bool Pisi(Z znak) { return Pisi(&znak, 1); }
  int32_t Zakljuci() {
    // Pisi keeps n below the size, so this index lies inside the buffer.
    if (buf != nullptr && velikost > 0) buf[n] = 0;
    return n;
  }
};

// No table row has one of these bytes, so skipping the search for them changes nothing; a new row
// for such a byte would have to be excepted here.
bool JeCrkaStevkaPresledek(unsigned char c) {
  return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Writes "&name;" for a table row.
template <class Z>
bool PisiReferenco(Izhod<Z>& izhod, const char* ime) {
  // The longest names have 6 letters, which makes 8 units with "&" and ";". No closing 0 is added,
  // as the length is passed along.
  Z ref[16];
  int32_t k = 0;
  ref[k++] = '&';
  while (*ime != 0) ref[k++] = static_cast<unsigned char>(*ime++);
  ref[k++] = ';';
  return izhod.Pisi(ref, k);
}

// The first table row of a code unit, or -1.
int32_t VrsticaEnote(char16_t u) {
  // ASCII letters, digits and most signs have no row: skip the search.
  if (u < 128 && u != '&' && u != '<' && u != '>' && u != '\'' && u != '%' && u != '$' &&
      u != '"') {
    // The seven signs excepted above are exactly the table's code units below 128; a further ASCII
    // row would not be found without being added there.
    return -1;
  }
  for (int32_t j = 0; j < STEVILO_ZNAKOV_ENTITET; ++j) {
    if (TabelaZnakovEntitet[j].koda == u) return j;
  }
  return -1;
}

// The first table row whose name, followed by ";", begins the text just
// after an "&" within `ostane` bytes; -1 when none.
int32_t NajdiVrstico(const char* t, int64_t ostane) {
  for (int32_t j = 0; j < STEVILO_ZNAKOV_ENTITET; ++j) {
    const int32_t d = VrniDolzinoEntitete(t, j);
    // The ";" must lie within the given length too: "amp;" needs 4 bytes left.
    if (d > 0 && d + 1 <= ostane) return j;
  }
  return -1;
}

bool Konec(const char* t, int64_t i, int32_t dolzina) {
  return t[i] == 0 || (dolzina >= 0 && i >= dolzina);
}

// Without a length limit the result is so large that every name fits.
int64_t Ostane(int64_t i, int32_t dolzina) { return dolzina < 0 ? INT64_MAX : dolzina - i; }

}  // namespace

int32_t VrniDolzinoEntitete(const char* t, int32_t vrstica) {
  if (t == nullptr || vrstica < 0 || vrstica >= STEVILO_ZNAKOV_ENTITET) return 0;
  const char* ime = TabelaZnakovEntitet[vrstica].ime;
  const size_t n = std::strlen(ime);
  // The byte at t[n] is read only after all n letters have matched, so the test does not run past
  // the text's closing 0. Case counts: "ccaron" and "Ccaron" are different rows.
  return std::strncmp(t, ime, n) == 0 && t[n] == ';' ? static_cast<int32_t>(n) : 0;
}

int32_t PretvoriVEntitete(const char* vhod, char* izhod, int32_t velikost, int32_t dolzina,
                          int32_t nacin) {
  Izhod<char> iz{izhod, velikost};
  if (vhod == nullptr) return iz.Zakljuci();
  // "%" is row 4, so mode 1 still turns it into "&percnt;" while mode 2 copies it. The quotation
  // mark has a later row and is converted in every mode.
  const int32_t prva = nacin == 1 ? 4 : nacin == 2 ? 6 : 0;
  for (int64_t i = 0; !Konec(vhod, i, dolzina) && !iz.poln; ++i) {
    // Taken as unsigned because the table's bytes go above 127, where a signed char would be
    // negative and match no row.
    const auto c = static_cast<unsigned char>(vhod[i]);
    int32_t vrstica = -1;
    if (!JeCrkaStevkaPresledek(c)) {
      for (int32_t j = prva; j < STEVILO_ZNAKOV_ENTITET && vrstica < 0; ++j) {
        if (TabelaZnakovEntitet[j].znak == c) vrstica = j;
      }
    }
    if (vrstica >= 0) {
      PisiReferenco(iz, TabelaZnakovEntitet[vrstica].ime);
    } else {
      iz.Pisi(vhod[i]);
    }
  }
  return iz.Zakljuci();
}

int32_t PretvoriIzEntitet(const char* vhod, char* izhod, int32_t velikost, int32_t dolzina) {
  Izhod<char> iz{izhod, velikost};
  if (vhod == nullptr) return iz.Zakljuci();
  // The output is never longer than the input, so the text may be converted
  // in place.
  for (int64_t i = 0; !Konec(vhod, i, dolzina) && !iz.poln;) {
    if (vhod[i] == '&') {
      const int32_t j = NajdiVrstico(vhod + i + 1, Ostane(i + 1, dolzina));
      if (j >= 0) {
        iz.Pisi(static_cast<char>(TabelaZnakovEntitet[j].znak));
        // Steps over the name, "&" and ";", so the result is not read again: "&amp;lt;" becomes
        // "&lt;" and stays that way.
        i += static_cast<int64_t>(std::strlen(TabelaZnakovEntitet[j].ime)) + 2;
        continue;
      }
    }
    // An "&" that begins no table reference is copied like any other byte, so numeric references
    // pass through as text.
    iz.Pisi(vhod[i]);
    ++i;
  }
  return iz.Zakljuci();
}

int32_t PretvoriUVEntitete(const char16_t* vhod, char* izhod, int32_t velikost, int32_t stevilo) {
  Izhod<char> iz{izhod, velikost};
  if (vhod == nullptr) return iz.Zakljuci();
  for (int64_t i = 0; vhod[i] != 0 && (stevilo < 0 || i < stevilo) && !iz.poln; ++i) {
    const char16_t u = vhod[i];
    const int32_t vrstica = VrsticaEnote(u);
    if (vrstica >= 0) {
      PisiReferenco(iz, TabelaZnakovEntitet[vrstica].ime);
    } else if (u >= 128) {
      static constexpr char kHex[] = "0123456789abcdef";
      // Each unit is written on its own, so U+1F600 becomes "&#xd83d;&#xde00;"; PretvoriIzEntitetU
      // turns the two back into the same pair of units.
      const char ref[8] = {'&', '#', 'x', kHex[u >> 12], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                           kHex[u & 15], ';'};
      iz.Pisi(ref, 8);
    } else {
      iz.Pisi(static_cast<char>(u));
    }
  }
  return iz.Zakljuci();
}

int32_t PretvoriIzEntitetU(const char* vhod, char16_t* izhod, int32_t velikost,
                           int32_t dolzina) {
  Izhod<char16_t> iz{izhod, velikost};
  if (vhod == nullptr) return iz.Zakljuci();
  for (int64_t i = 0; !Konec(vhod, i, dolzina) && !iz.poln;) {
    const auto c = static_cast<unsigned char>(vhod[i]);
    if (c != '&') {
      char16_t u = c;
      if (c >= 128) {
        // Entity text holds no such bytes; read them as code page 1250,
        // the page of the engine's 8-bit text.
        const char b = static_cast<char>(c);
        // If the byte has no single-unit conversion, its own value is used as the code unit.
        if (plat::MultiByteToWideChar(1250, 0, &b, 1, &u, 1) != 1) u = c;
      }
      iz.Pisi(u);
      ++i;
      continue;
    }
    const int32_t j = NajdiVrstico(vhod + i + 1, Ostane(i + 1, dolzina));
    if (j >= 0) {
      iz.Pisi(TabelaZnakovEntitet[j].koda);
      i += static_cast<int64_t>(std::strlen(TabelaZnakovEntitet[j].ime)) + 2;
      continue;
    }
    // Neither a table name nor a number follows, so only the "&" is written and the text after it
    // is read as usual.
    if (Konec(vhod, i + 1, dolzina) || vhod[i + 1] != '#') {
      iz.Pisi(u'&');
      ++i;
      continue;
    }
    // A numeric reference: decimal, or hexadecimal after "x" or "X", read
    // as far as its digits go; the byte after the digits (normally ";") is
    // passed over.
    int64_t k = i + 2;
    int osnova = 10;
    if (!Konec(vhod, k, dolzina) && (vhod[k] == 'x' || vhod[k] == 'X')) {
      osnova = 16;
      ++k;
    }
    uint32_t vrednost = 0;
    for (; !Konec(vhod, k, dolzina); ++k) {
      const char d = vhod[k];
      int v = -1;
      if (d >= '0' && d <= '9') v = d - '0';
      if (osnova == 16 && d >= 'a' && d <= 'f') v = d - 'a' + 10;
      if (osnova == 16 && d >= 'A' && d <= 'F') v = d - 'A' + 10;
      if (v < 0) break;
      // The value before this step is at most 0x110000, so even 16 times that plus 15 is 0x110000F
      // and fits in 32 bits.
      vrednost = vrednost * osnova + v;
      if (vrednost > 0x10FFFF) vrednost = 0x110000;  // no overflow, still too large
    }
    // Also reached when there are no digits, as in "&#;". A 0 unit in the output would end the
    // text early for its reader.
    if (vrednost == 0) {
      iz.Pisi(u'\u00A4');
    } else if (vrednost <= 0xFFFF) {
      iz.Pisi(static_cast<char16_t>(vrednost));
    } else if (vrednost <= 0x10FFFF) {
      // For U+1F600 v is 0xF600: the upper bits give 0x3D and so 0xD83D, the lower ten 0x200 and
      // so 0xDE00. Both go out in one call, so a full buffer cannot split the pair.
      const uint32_t v = vrednost - 0x10000;
      const char16_t par[2] = {static_cast<char16_t>(0xD800 + (v >> 10)),
                               static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
      iz.Pisi(par, 2);
    } else {
      iz.Pisi(u'\uFFFD');
    }
    // At the end of the input there is no byte to pass over, and one more step would carry i
    // beyond the closing 0.
    i = Konec(vhod, k, dolzina) ? k : k + 1;
  }
  return iz.Zakljuci();
}
