/*
 * Classifies, counts and converts text in which a character is either one byte or a reference from
 * "&" to ";". Everything that walks by character steps with VrniDolzinoZnaka, so a reference stays
 * one unit. The counting functions share one template and differ in the test for the first and the
 * later characters; token classes come from one function that works on a text with a length.
 * Conversions change the caller's buffer in place and do not make it longer.
 */
#include "engine/records/znaki_entitet.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

namespace {

// These tests cover ASCII only and do not depend on the locale.
bool JeVelika(char c) { return c >= 'A' && c <= 'Z'; }
bool JeMala(char c) { return c >= 'a' && c <= 'z'; }
bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// Whether the token t[0..n) begins with the text p.
bool ZacneZ(const char* t, size_t n, const char* p) {
  const size_t m = std::strlen(p);
  // The length is compared first so that memcmp stays inside the token, which need not end in a
  // NUL.
  return m <= n && std::memcmp(t, p, m) == 0;
}

// Whether the token t[0..n) is exactly p.
bool JeEnako(const char* t, size_t n, const char* p) {
  return std::strlen(p) == n && std::memcmp(t, p, n) == 0;
}

// White-space references (besides "&nbsp" followed by ";" or a space).
constexpr const char* kPresledki[] = {
    "&ensp;",   "&emsp;",   "&emsp13;", "&emsp14;", "&puncsp;", "&numsp;",  "&thinsp;", "&hairsp;",
    "&#x000c;", "&#x000b;", "&#x2006;", "&#x3000;", "&#x202f;", "&#x200b;",
};

// References that are symbols rather than letters. "&cir" stands for every
// reference that begins so.
constexpr const char* kSimboli[] = {
    "&#038;",   "&amp;",    "&mdash;",  "&gt;",     "&lt;",     "&quot;",   "&laquo;",  "&raquo;",
    "&rsquo;",  "&lsquo;",  "&rdquo;",  "&ldquo;",  "&bdquo;",  "&lsqb;",   "&rsqb;",   "&lsquor;",
    "&times;",  "&bull;",   "&middot;", "&para;",   "&plus;",   "&copy;",   "&reg;",    "&trade;",
    "&divide;", "&frac14;", "&brvbar;", "&plusmn;", "&sup2;",   "&not;",    "&sup3;",   "&ndash;",
    "&half;",   "&apos;",   "&circlef;", "&squarf;", "&#x274f;", "&#x2751;", "&#x274d;", "&#x2742;",
    "&#x27a3;", "&#xf02d;", "&#x25b2;", "&diamondf;", "&starf;", "&ap;",    "&cir",     "&rdquor;",
    "&ldquor;", "&sect;",   "&Dagger;", "&lcub;",   "&rcub;",   "&minus;",  "&boxh;",   "&#x0060;",
    "&#x00A1;", "&#x00B2;", "&#x00B4;", "&#x00B8;", "&#x00BA;", "&#x02BC;", "&#x02BD;", "&#x0387;",
    "&#x200B;", "&#x2011;", "&#x201A;", "&#x201B;", "&#x201E;", "&#x2022;", "&#x20AC;", "&#x2190;",
    "&#x2191;", "&#x2192;", "&#x2193;", "&#x2212;", "&#x221A;", "&#x222B;", "&#x223C;", "&#x25B6;",
    "&#x25CF;", "&#x2C23;", "&#x2C24;", "&#x2C26;", "&#x2C27;", "&#x2C28;", "&#x2C29;", "&#x2C2A;",
    "&#x2C2B;", "&hellip;",
};

// "&#x2C00;" to "&#x2C21;", upper-case digits.
bool JeGlagolica(const char* t, size_t n) {
  // The two digits sit at indexes 5 and 6 and the ";" at 7, hence at least eight bytes.
  if (n < 8 || std::memcmp(t, "&#x2C", 5) != 0 || t[7] != ';') return false;
  auto vrednost = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  const int a = vrednost(t[5]);
  const int b = vrednost(t[6]);
  // The digits "21" give 2 * 16 + 1 = 33, the last value accepted; "22" gives 34 and is left to
  // count as a letter.
  return a >= 0 && b >= 0 && a * 16 + b <= 0x21;
}

bool JeSimbol(const char* t, size_t n) {
  for (const char* s : kSimboli) {
    if (ZacneZ(t, n, s)) return true;
  }
  return JeGlagolica(t, n);
}

// The class of the token t[0..n).
int32_t VrstaZnaka(const char* t, size_t n) {
  if (n == 0) return ZNAK_DRUGO;
  const char c = t[0];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x0B || c == 0x0C) {
    return ZNAK_PRESLEDEK;
  }
  if (c == '&') {
    // Six bytes are needed because the one after "&nbsp" decides: "&nbspx" is not white space and
    // ends up as a letter.
    if (n >= 6 && std::memcmp(t, "&nbsp", 5) == 0 && (t[5] == ';' || t[5] == ' ')) {
      return ZNAK_PRESLEDEK;
    }
    for (const char* s : kPresledki) {
      if (ZacneZ(t, n, s)) return ZNAK_PRESLEDEK;
    }
    // A reference in neither table counts as a letter. A symbol goes on to the tests below, where
    // "&hellip;" becomes ZNAK_KONEC and the others fall through to ZNAK_DRUGO.
    if (!JeSimbol(t, n)) return ZNAK_CRKA;
  }
  if (JeVelika(c) || JeMala(c) || JeStevka(c)) return ZNAK_CRKA;
  // The whole token has to match here, so ".." is neither a full stop nor an end mark, whereas
  // letters and digits above are judged by their first byte alone.
  if (JeEnako(t, n, ".")) return ZNAK_PIKA;
  if (ZacneZ(t, n, "&hellip;") || JeEnako(t, n, "...") || JeEnako(t, n, "....") ||
      JeEnako(t, n, "!") || JeEnako(t, n, "?")) {
    return ZNAK_KONEC;
  }
  if (c == 0x12) return ZNAK_OZNAKA;
  return ZNAK_DRUGO;
}

// Symbol references that case changes leave alone.
constexpr const char* kIzjemeVelikih[] = {
    "&euro;",  "&dollar;", "&yen;",   "&cent;",   "&pound;",  "&curren;", "&deg;",   "&micro;",
    "&percnt;", "&ohm;",   "&permil;", "&amp;",   "&lt;",     "&gt;",     "&apos;",  "&quot;",
    "&nbsp;",  "&hellip;", "&laquo;", "&raquo;",  "&copy;",   "&ndash;",  "&mdash;", "&rsquo;",
    "&szlig;", "&bdquo;",  "&rdquo;", "&ldquo;",  "&rdquor;", "&bull;",
};

bool JeIzjemaVelikih(const char* t) {
  // The comparison is case-sensitive. The lower-casing function does not consult this table; the
  // names in it are already lower-case, so it leaves them unchanged anyway.
  for (const char* s : kIzjemeVelikih) {
    if (std::strncmp(t, s, std::strlen(s)) == 0) return true;
  }
  return false;
}

// Walks the characters of a text up to its length, testing each; the
// number of characters when all pass, else 0.
template <class Prvi, class Ostali>
int32_t Prestej(const char* t, int32_t dolzina, Prvi prvi, Ostali ostali) {
  if (t == nullptr) return 0;
  int32_t znakov = 0;
  int32_t i = 0;
  // The limit counts bytes and is compared with the start of a character, so with a limit of 1
  // "&Ccaron;E" still yields the full reference and a count of 1. The text must end in a NUL even
  // when a limit is given, since the character length looks for ";" without regard to it.
  while (t[i] != 0 && (dolzina < 0 || i < dolzina)) {
    const char* znak = t + i;
    // A count of zero marks the first character, which is how an initial capital gets its own
    // test. A failed test and an empty text both return 0.
    if (!(znakov == 0 ? prvi(znak) : ostali(znak))) return 0;
    ++znakov;
    // The step is at least 1 because the current byte is not the NUL, so the loop always advances.
    i += VrniDolzinoZnaka(znak);
  }
  return znakov;
}

bool Velika(const char* z) { return JeVelikaCrka(z) != 0; }
bool Mala(const char* z) { return JeMalaCrka(z) != 0; }
bool VelikaAliStevka(const char* z) { return Velika(z) || JeStevka(*z); }
bool VelikaStevkaAliVezaj(const char* z) { return VelikaAliStevka(z) || *z == '-'; }
bool MalaAliVezaj(const char* z) { return Mala(z) || *z == '\'' || *z == '-'; }
bool Karkoli(const char*) { return true; }

}  // namespace

int32_t VrniDolzinoZnaka(const char* t) {
  if (t == nullptr || t[0] == 0) return 0;
  if (t[0] != '&') return 1;
  int32_t i = 1;
  while (t[i] != 0 && t[i] != ';') ++i;
  // The ";" belongs to the character: "&amp;x" gives 5. Without one the rest of the text is taken,
  // so "&am" gives 3.
  return t[i] == ';' ? i + 1 : i;
}

int32_t JeVelikaCrka(const char* t) {
  if (t == nullptr) return 0;
  // For a reference the first byte of the name decides, as in "&Scaron;".
  return JeVelika(t[0]) || (t[0] == '&' && JeVelika(t[1])) ? 1 : 0;
}

int32_t JeMalaCrka(const char* t) {
  if (t == nullptr) return 0;
  if (JeMala(t[0])) return 1;
  if (t[0] != '&' || !JeMala(t[1])) return 0;
  const char* konec = t + 1;
  while (*konec != 0 && *konec != ';') ++konec;
  if (*konec != ';') return 1;  // no ";": the first name byte decides
  // The length passed on ends with the ";", so the text behind the reference has no influence.
  // This sorts out names such as "&nbsp;" and "&amp;" that begin with a small letter but are not
  // letters.
  return VrstaZnaka(t, static_cast<size_t>(konec - t) + 1) == ZNAK_CRKA ? 1 : 0;
}

int32_t PrestejVseVelike(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, Velika, Velika);
}
int32_t PrestejVseVelikeAliStevke(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, VelikaAliStevka, VelikaAliStevka);
}
int32_t PrestejVseVelikeStevkeAliVezaje(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, VelikaStevkaAliVezaj, VelikaStevkaAliVezaj);
}
int32_t PrestejVseMale(const char* t, int32_t dolzina) { return Prestej(t, dolzina, Mala, Mala); }
int32_t PrestejZVelikoZacetnico(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, Velika, Mala);
}
int32_t PrestejVseMaleZVezaji(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, MalaAliVezaj, MalaAliVezaj);
}
int32_t PrestejZVelikoZacetnicoZVezaji(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, Velika, MalaAliVezaj);
}
int32_t PrestejZnake(const char* t, int32_t dolzina) {
  return Prestej(t, dolzina, Karkoli, Karkoli);
}

int32_t VrniVrstoZnaka(const char* t) {
  if (t == nullptr) return ZNAK_DRUGO;
  return VrstaZnaka(t, std::strlen(t));
}

int32_t VrniVrstoZnakaN(const char* t, int32_t n) {
  if (t == nullptr || n <= 0) return ZNAK_DRUGO;
  // The token ends at n bytes or at the NUL, whichever comes first.
  return VrstaZnaka(t, strnlen(t, static_cast<size_t>(n)));
}

void PretvoriVMaleCrke(char* t) {
  if (t == nullptr) return;
  while (*t != 0) {
    if (*t != '&') {
      if (JeVelika(*t)) *t = static_cast<char>(*t - 'A' + 'a');
      ++t;
      continue;
    }
    // "&Idot;" is kept as it is, and the step below still passes over the whole reference.
    if (std::strncmp(t + 1, "Idot;", 5) != 0) {
      // Up to four name bytes are lowered, enough for both capitals of "&OElig;". Stopping at ";"
      // protects the text after a short name.
      for (int i = 1; i <= 4 && t[i] != 0 && t[i] != ';'; ++i) {
        if (JeVelika(t[i])) t[i] = static_cast<char>(t[i] - 'A' + 'a');
      }
    }
    t += VrniDolzinoZnaka(t);
  }
}

void PretvoriVVelike(char* t) {
  if (t == nullptr) return;
  while (*t != 0) {
    if (*t != '&') {
      if (JeMala(*t)) *t = static_cast<char>(*t - 'a' + 'A');
      ++t;
      continue;
    }
    // Only the first name byte changes, so "&scaron;" becomes "&Scaron;"; the rest of the name is
    // stepped over, not raised as ordinary text.
    if (!JeIzjemaVelikih(t) && JeMala(t[1])) t[1] = static_cast<char>(t[1] - 'a' + 'A');
    t += VrniDolzinoZnaka(t);
  }
}

void PretvoriPrvoVVeliko(char* t) {
  if (t == nullptr || JeIzjemaVelikih(t)) return;
  // Moves to the first name byte; after a lone "&" that is the NUL, which is no small letter and
  // stays.
  if (*t == '&') ++t;
  if (JeMala(*t)) *t = static_cast<char>(*t - 'a' + 'A');
}

void OdstraniNaglase(char* t) {
  if (t == nullptr) return;
  // The write position can share the buffer because it never overtakes the read position: each
  // step writes one byte and reads at least one.
  char* izhod = t;
  while (*t != 0) {
    // With t[1] present, t + 2 is at worst the NUL, so the comparisons below start within the
    // text.
    if (t[0] == '&' && t[1] != 0) {
      size_t preskoci = 0;
      for (const char* naglas : {"acute;", "grave;", "circ;"}) {
        const size_t n = std::strlen(naglas);
        // Covers the "&", the base letter and the accent name: "&eacute;" is 2 + 6 = 8 bytes and
        // leaves "e". Accents outside the list, such as in "&ccaron;", are copied unchanged.
        if (std::strncmp(t + 2, naglas, n) == 0) preskoci = 2 + n;
      }
      if (preskoci != 0) {
        *izhod++ = t[1];
        t += preskoci;
        continue;
      }
    }
    *izhod++ = *t++;
  }
  *izhod = 0;
}

int32_t PrimerjajNizaBrezVelikosti(const char* a, const char* b) {
  auto mala = [](char c) {
    // Bytes from 0x80 up sort after ASCII whether or not plain char is signed.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : static_cast<int32_t>(u);
  };
  for (;; ++a, ++b) {
    const int32_t x = mala(*a);
    const int32_t y = mala(*b);
    // Equal bytes that are both 0 mean both texts ended together, giving 0. For "ab" and "a" the
    // result is 98 - 0, so the longer text sorts later. Neither pointer may be null.
    if (x != y || x == 0) return x - y;
  }
}
