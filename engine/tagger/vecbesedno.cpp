// Multi-word readings, the base numeral operations and the acronym test.
#include <strings.h>

#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/tagger/delo.h"
#include "engine/tagger/oznacevalnik1.h"

using oznacevalnik::Obdrzi;
using oznacevalnik::Znak;

// Appends one reading at izhod[*r] and moves *r on. The result 1 means the array is full: either
// before the call, when nothing is written, or after this write. The tag depends on the token: a
// lone "1" gets OZN_KG_E_A, a lone "2" gets OZN_KG_D_A when the language is English, and "12" or
// "2" in other languages gets OZN_KG_M_A.
int32_t PrOznacevalnik1::OznaciGlavniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta,
                                             int32_t dolzina, uint64_t* r) {
  if (*r >= kapaciteta) return 1;
  int32_t oznaka = OZN_KG_M_A;
  if (dolzina == 1 && beseda[0] == '1') oznaka = OZN_KG_E_A;
  else if (dolzina == 1 && beseda[0] == '2' && Jezik() == KODA_EN) oznaka = OZN_KG_D_A;
  Zapisi(izhod[(*r)++], idOznak[oznaka]);
  return *r >= kapaciteta ? 1 : 0;
}

// The token's text and length play no part here; steviloBesed is handed to Zapisi with the
// reading. The full-array result works as in OznaciGlavniStevnik.
int32_t PrOznacevalnik1::OznaciVrstilniStevnik(const char*, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t,
                                               uint64_t* r, int32_t steviloBesed) {
  if (*r >= kapaciteta) return 1;
  Zapisi(izhod[(*r)++], idOznak[OZN_KV_A], steviloBesed);
  return *r >= kapaciteta ? 1 : 0;
}

int32_t PrOznacevalnik1::OznaciStevilkoZLocili(const char*, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t,
                                               uint64_t* r) {
  if (*r >= kapaciteta) return 1;
  Zapisi(izhod[(*r)++], idOznak[OZN_KG_M_A]);
  return *r >= kapaciteta ? 1 : 0;
}

// Returns the length in characters of a token made of capitals, digits and hyphens with at least
// one capital, otherwise 0. "A-4" gives 3, while "123" gives 0 for want of a capital.
int32_t PrOznacevalnik1::VrniDolzinoKratice(const char* t, int32_t meja) {
  if (t == nullptr || *t == 0) return 0;
  int32_t znakov = 0, velikih = 0;
  // i moves by whole characters, so meja is a limit in bytes although the result counts
  // characters. A negative meja reads up to the terminating 0.
  for (int32_t i = 0; t[i] != 0 && (meja < 0 || i < meja);) {
    if (JeVelikaCrka(t + i)) ++velikih;
    else if (!(t[i] >= '0' && t[i] <= '9') && t[i] != '-') return 0;
    i += VrniDolzinoZnaka(t + i);
    ++znakov;
  }
  return velikih > 0 ? znakov : 0;
}

namespace {

// "1." or "12." as one token.
bool StevilkaSPiko(const char* t, int32_t n) {
  auto d = [](char c) { return c >= '0' && c <= '9'; };
  return (n == 2 && d(t[0]) && t[1] == '.') || (n == 3 && d(t[0]) && d(t[1]) && t[2] == '.');
}

}  // namespace

// Writes its readings into the unused tail of p->oznake and returns how many there are. This body
// does not raise p->steviloOznak itself.
int32_t PrOznacevalnik1::AnalizirajVecbesedno(int32_t i, PrPodatkiBesedila* p, const char* besedilo) {
  if (p == nullptr || p->oznake == nullptr || i < 0 || i >= p->steviloBesed) return 0;
  const int32_t kapaciteta = p->kapacitetaOznak - p->steviloOznak;
  if (kapaciteta <= 0) return 0;
  TOznakaBesede* izhod = p->oznake + p->steviloOznak;
  const int32_t jezik = Jezik();
  // The two per-word arrays are shifted by i to start at the current word, while p->oznake is
  // passed from its beginning.
  int32_t n = zbirka->NajdiVecbesedneEnote(static_cast<uint32_t>(p->steviloBesed - i), p->oznake,
                                           p->prvaOznakaBesede + i, p->steviloOznakBesede + i, izhod, kapaciteta,
                                           i, p, besedilo);
  if (n < 0) n = 0;
  auto tekst = [&](int32_t k) { return besedilo + p->zacetekBesede[k]; };
  auto dolzina = [&](int32_t k) { return p->dolzinaBesede[k]; };

  // A date written as three tokens: 1. 5. 2004.
  if (n == 0 && (jezik == KODA_SL || jezik == KODA_DE) && i + 2 < p->steviloBesed &&
      StevilkaSPiko(tekst(i), dolzina(i)) && StevilkaSPiko(tekst(i + 1), dolzina(i + 1)) && dolzina(i + 2) == 4 &&
      std::strspn(tekst(i + 2), "0123456789") >= 4) {
    // Slot 0 is free because a date is tried only when the lookup found nothing. The 3 is the
    // number of tokens the reading covers.
    Zapisi(izhod[0], idOznak[OZN_OD], 3);
    n = 1;
  }

  // A negated verb written apart: "ni so" read as "niso".
  if (jezik == KODA_SL && i + 1 < p->steviloBesed && dolzina(i) == 2 &&
      (std::strncmp(tekst(i), "ni", 2) == 0 || std::strncmp(tekst(i), "Ni", 2) == 0) && n < kapaciteta) {
    static const char* const kOblike[][2] = {{"so", "niso"},   {"sta", "nista"}, {"sem", "nisem"}, {"si", "nisi"},
                                             {"sva", "nisva"}, {"smo", "nismo"}, {"ste", "niste"}};
    for (const auto& oblika : kOblike) {
      const int32_t m = static_cast<int32_t>(std::strlen(oblika[0]));
      // Tokens are not terminated at their end, so the lengths must agree first; otherwise "so"
      // would match the start of a longer word.
      if (dolzina(i + 1) != m || strncasecmp(tekst(i + 1), oblika[0], static_cast<size_t>(m)) != 0) continue;
      TOznakaBesede* zacetek = izhod + n;
      int64_t k = zbirka->NajdiBesedo(oblika[1], zacetek, static_cast<uint64_t>(kapaciteta - n), 0, 1);
      if (k <= 0) break;
      // The joined form may have other readings too. The test passes those whose tag starts with
      // 'G' and has '-' where Znak looks for 18.
      k = Obdrzi(zacetek, k, [&](const TOznakaBesede& o) {
        const char* t = zbirka->VrniOznako(o.idOznake);
        return t != nullptr && t[0] == 'G' && Znak(t, 18) == '-';
      });
      for (int64_t j = 0; j < k; ++j) {
        zacetek[j].idOznake = Oznaci18(zacetek[j].idOznake, 'n');
        // The looked-up form is one word, but in the text it covers two tokens.
        zacetek[j].steviloBesed = 2;
      }
      n += static_cast<int32_t>(k);
      break;
    }
  }
  return n;
}
