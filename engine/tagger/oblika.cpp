// The analysis of one word form: lexicon readings first, then readings built
// from the form itself (numbers, dates, times, initials, Roman ordinals) and
// the rules for non-standard forms.
#include <cstring>

#include "engine/records/znaki_entitet.h"
#include "engine/tagger/delo.h"
#include "engine/tagger/oznacevalnik1.h"

using oznacevalnik::Obdrzi;
using oznacevalnik::Znak;

namespace {

// Characters are tested from left to right and the terminator is no digit, so D2 and D3 do not
// read past the end of a short string.
bool D(char c) { return c >= '0' && c <= '9'; }
bool D2(const char* s) { return D(s[0]) && D(s[1]); }
bool D3(const char* s) { return D2(s) && D(s[2]); }
// An empty string gives false, so "5," with nothing after the separator is not read as a decimal
// number.
bool SameStevke(const char* s) {
  if (*s == 0) return false;
  for (; *s; ++s)
    if (!D(*s)) return false;
  return true;
}

// "&Ccaron;." and the other entity capitals with a period.
bool JeEntitetaSPiko(const char* w) {
  for (const char* t : {"&Ccaron;.", "&Scaron;.", "&Zcaron;.", "&Cacute;.", "&Dstrok;."})
    if (std::strcmp(w, t) == 0) return true;
  return false;
}

bool JeVelikaSPiko(const char* w) { return w[0] >= 'A' && w[0] <= 'Z' && w[1] == '.' && w[2] == 0; }

// Digit groups separated by single periods, possibly ending with a period.
bool SkupineStevk(const char* s) {
  // A period must stand between two digits or at the very end: "2.10." passes, "2..1" and ".5" do
  // not.
  if (!D(*s)) return false;
  while (*s) {
    if (D(*s)) {
      ++s;
    } else if (*s == '.' && (D(s[1]) || s[1] == 0)) {
      ++s;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// Writes the readings of w into izhod from index 0 and returns their count. A nonzero zastavica
// stops after the lexicon, which is how PodobneBesede and NemskeZlozenke keep numbers and
// non-standard forms out of their candidates. naslednji is the character after the form in the
// text, and it can add an ordinal reading to a bare number.
int32_t PrOznacevalnik1::AnalizirajObliko(char* w, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t zastavica,
                                          char naslednji) {
  if (kapaciteta == 0 || w == nullptr || zbirka == nullptr) return 0;
  const int32_t jezik = Jezik();
  const T_LTXNASTAVITVE* nast = zbirka->nastavitve;
  uint64_t r = 0;
  // Writes a last reading without advancing r, so it belongs only in a return statement. The
  // capacity check after the lexicon lookup has left a free slot for it.
  auto vrni = [&](int32_t oznaka) {
    Zapisi(izhod[r], idOznak[oznaka]);
    return static_cast<int32_t>(r + 1);
  };

  // Hashtags and mentions are taken as names when the option is on.
  if (nast != nullptr && nast->posebneBesede == 1 && (w[0] == '#' || w[0] == '@') && w[1] != 0 &&
      jezik == KODA_SL) {
    // Entries 31 to 36 of StalneOznake are the six tags that begin with Sdme and end in x, so
    // moving entries in that table changes this result.
    for (int32_t k = 31; k <= 36 && r < kapaciteta; ++k) Zapisi(izhod[r++], idOznak[k]);
    return static_cast<int32_t>(r);
  }

  // A single Roman letter with a period, such as "V.", gets both initial readings before the
  // lexicon is asked. The test for zero is needed because strchr also finds the terminator.
  const bool rimska = w[0] != 0 && std::strchr("IVXLCDM", w[0]) != nullptr && w[1] == '.' && w[2] == 0;
  if (rimska) {
    Zapisi(izhod[r++], idOznak[OZN_OI]);
    if (r == kapaciteta) return 1;
    Zapisi(izhod[r++], idOznak[OZN_OM]);
    if (r == kapaciteta) return 2;
  }

  // A hit among the frequent words ends the analysis without the full lexicon or the rules below.
  int32_t n = zbirka->NajdiPogostoBesedo(w, izhod + r, kapaciteta - r);
  if (n > 0) return static_cast<int32_t>(r + static_cast<uint64_t>(n));
  const size_t dolzina = std::strlen(w);
  if (dolzina >= static_cast<size_t>(NAJDALJSA_OBLIKA)) return 0;

  n = zbirka->NajdiBesedo(w, izhod + r, kapaciteta - r, 0, 1);
  if (n > 0) r += static_cast<uint64_t>(n);
  if (r >= kapaciteta) return static_cast<int32_t>(kapaciteta);
  if (zastavica != 0) return static_cast<int32_t>(r);

  // Initials.
  if (!rimska && ((JeVelikaSPiko(w) && !(jezik == KODA_EN && w[0] == 'I' && naslednji == 0)) || JeEntitetaSPiko(w))) {
    Zapisi(izhod[r++], idOznak[OZN_OI]);
    if (r >= kapaciteta) return static_cast<int32_t>(r);
    Zapisi(izhod[r++], idOznak[OZN_OM]);
    if (r >= kapaciteta) return static_cast<int32_t>(r);
  }
  // A form known to the lexicon gets no number or pattern reading. An unknown "B." goes on and
  // ends with three readings: Oi, Om and Ox.
  if (rimska || n > 0) return static_cast<int32_t>(r);

  // Negative numbers: -5, -12,50, -1,250.
  if (w[0] == '-' && D(w[1])) {
    const char* s = w + 1;
    while (D(*s)) ++s;
    if (*s == 0) return vrni(OZN_KG_A);
    if (*s == decimalno || *s == ',') {
      const char* t = s + 1;
      while (D(*t)) ++t;
      // Two or three digits must follow the separator: "-12,50" and "-1,250" match, while "-1,5"
      // goes on to the later rules.
      if (*t == 0 && (t - s - 1 == 2 || t - s - 1 == 3)) return vrni(OZN_KG_A);
    }
  }

  const int32_t d = static_cast<int32_t>(std::strspn(w, "0123456789"));
  const int32_t L = static_cast<int32_t>(dolzina);
  if (d > 0 && w[d] != 0) {
    const int32_t stanjePrej = static_cast<int32_t>(r);
    if (AnalizirajStevilo(w, izhod, kapaciteta, r, naslednji) != 0 || static_cast<int32_t>(r) != stanjePrej)
      return static_cast<int32_t>(r);
  } else if (d > 0) {
    OznaciGlavniStevnik(w, izhod, kapaciteta, d, &r);
    // A number before a period may be an ordinal in Slovenian and German, so both kinds of reading
    // are tried for it.
    if (r < kapaciteta && naslednji == '.' && (jezik == KODA_SL || jezik == KODA_DE))
      OznaciVrstilniStevnik(w, izhod, kapaciteta, d, &r, 1);
    return static_cast<int32_t>(r);
  }

  if (d == 1 || d == 2) {
    const char* s = w + d;
    const bool datumi = jezik == KODA_SL || jezik == KODA_DE || jezik == KODA_SQ;
    if (s[0] == ':' && D2(s + 1) && s[3] == 0) return vrni(OZN_OR);
    // Reached only when no number pattern matched: with a decimal comma "7.30" is a time here,
    // with a decimal point it was already read as a number.
    if (jezik == KODA_SL && s[0] == '.' && D2(s + 1) && s[3] == 0) return vrni(OZN_OR);
    if (s[0] == 'h' && s[1] == 0) return vrni(OZN_OQ);
    if (datumi && (s[0] == '-' || s[0] == '.' || s[0] == '/')) {
      const char l = s[0];
      // One or two digits of the month, then the same separator and a year.
      for (int32_t m = 1; m <= 2; ++m) {
        bool mesec = true;
        for (int32_t k = 1; k <= m; ++k) mesec = mesec && D(s[k]);
        if (!mesec || s[m + 1] != l) continue;
        const char* leto = s + m + 2;
        if ((D2(leto) && leto[2] == 0) || (D3(leto) && D(leto[3]) && leto[4] == 0)) return vrni(OZN_OD);
      }
      if (l == '.' && D(s[1]) && s[2] == '.' && s[3] == 0) return vrni(OZN_OD);
      if (l == '.' && D2(s + 1) && s[3] == '.' && s[4] == 0) return vrni(OZN_OD);
    }
  }
  if (d > 0) {
    const char* s = w + d;
    if (s[0] == 'x' && s[1] == 0) return vrni(OZN_RRO);
    // Takes the digit groups that are neither a time nor a date, such as "1.2.3".
    if (s[0] == '.' && D(s[1]) && SkupineStevk(s + 1)) return vrni(OZN_KO_A);
  }

  // Roman ordinal: XIV.
  const char* pika = std::strchr(w, '.');
  // The letters are checked, not their order. Single letters have already returned through rimska,
  // so at least two stand here: "XIV." has three before the period.
  if (pika != nullptr && pika != w && pika[1] == 0 && std::strspn(w, "CDILMVX") == static_cast<size_t>(pika - w)) {
    Zapisi(izhod[r++], idOznak[OZN_KV_R]);
    if (r >= kapaciteta) return static_cast<int32_t>(r);
  }
  if (JeVelikaSPiko(w) || JeEntitetaSPiko(w)) {
    Zapisi(izhod[r++], idOznak[OZN_OX]);
    if (r >= kapaciteta) return static_cast<int32_t>(r);
  }
  if (r == 0 && (jezik == KODA_SL || jezik == KODA_DE) && L < NAJDALJSA_OBLIKA)
    return NestandardneOblike(w, izhod, kapaciteta, r, naslednji);
  return static_cast<int32_t>(r);
}

// Numbers followed by more characters (step of AnalizirajObliko): returns 1
// and advances r when a pattern matched, 0 to go on with times and dates.
int32_t PrOznacevalnik1::AnalizirajStevilo(char* w, TOznakaBesede* izhod, uint64_t kapaciteta, uint64_t& r,
                                          char) {
  const int32_t jezik = Jezik();
  const int32_t d = static_cast<int32_t>(std::strspn(w, "0123456789"));
  const int32_t L = static_cast<int32_t>(std::strlen(w));
  const char c = w[d];
  const char* s = w + d + 1;
  const bool tisoc = c == tisocice || c == ' ';
  auto jeTisoc = [&](char z) { return z == tisocice || z == ' '; };
  // The grouped forms are tried before the plain decimal one, since with a comma as thousands
  // separator "1,234" would otherwise be taken as a decimal number.
  if (tisoc && D3(s) && s[3] == 0) return OznaciGlavniStevnik(w, izhod, kapaciteta, L, &r), 1;
  if (tisoc && D3(s) && jeTisoc(s[3]) && D3(s + 4) && s[7] == 0)
    return OznaciGlavniStevnik(w, izhod, kapaciteta, L, &r), 1;
  if (c == decimalno && D3(s) && s[3] == tisocice && D3(s + 4) && s[7] == 0)
    return OznaciGlavniStevnik(w, izhod, kapaciteta, L, &r), 1;
  if ((c == decimalno || c == tisocice) && D3(s) && s[3] == tisocice && D3(s + 4) && s[7] == decimalno &&
      D2(s + 8) && s[10] == 0)
    return OznaciStevilkoZLocili(w, izhod, kapaciteta, L, &r), 1;
  if ((c == decimalno || c == ',') && SameStevke(s)) return OznaciStevilkoZLocili(w, izhod, kapaciteta, L, &r), 1;
  if (tisoc && D3(s) && s[3] == decimalno && D2(s + 4) && s[6] == 0)
    return OznaciStevilkoZLocili(w, izhod, kapaciteta, L, &r), 1;
  if (c == '/' && SameStevke(s)) {
    Zapisi(izhod[r++], idOznak[OZN_KG_A]);
    return 1;
  }
  bool vrstilni = false;
  if (c == '.' && s[0] == 0 && (jezik == KODA_SL || jezik == KODA_DE)) vrstilni = true;
  // In Slovenian a lower-case letter may belong to the ordinal: "5.a" matches here and "5a." in
  // the next test.
  if (jezik == KODA_SL && c == '.' && JeMalaCrka(s) && s[VrniDolzinoZnaka(s)] == 0) vrstilni = true;
  if (jezik == KODA_SL && JeMalaCrka(w + d)) {
    const int32_t n = VrniDolzinoZnaka(w + d);
    if (w[d + n] == '.' && w[d + n + 1] == 0) vrstilni = true;
  }
  if (jezik == KODA_EN && s[0] != 0 && s[1] == 0) {
    for (const char* k : {"th", "st", "nd", "rd"})
      if (c == k[0] && s[0] == k[1]) vrstilni = true;
  }
  if (jezik == KODA_FR && ((c == 'e' && s[0] == 'r' && s[1] == 0) || (c == 'e' && s[0] == 0))) vrstilni = true;
  if (vrstilni) return OznaciVrstilniStevnik(w, izhod, kapaciteta, d, &r, 1), 1;
  return 0;
}
