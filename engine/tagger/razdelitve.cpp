// Token splits of the tagging loop: a run-together word cut after an adverb
// or preposition prefix, and a contracted form cut into its parts.
#include <algorithm>
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/tagger/delo.h"
#include "engine/tagger/oznacevalnik1.h"

using oznacevalnik::Obdrzi;
using oznacevalnik::ZacneZ;

// Tries cuts from the shortest prefix upwards and takes the first one where both halves get
// suitable readings. Token i then becomes the prefix, a new token i + 1 the rest, and 1 is
// returned; otherwise 0. Token i must come in without readings, because its range is overwritten
// and old readings would belong to no token.
int32_t PrOznacevalnik1::RazdeliPredpono(Delo& d, PrPodatkiBesedila* p, const char* besedilo, int32_t i) {
  if (zbirka->RazstaviKrcitev(d.beseda, nullptr) > 0 || std::strchr(d.beseda, '.') != nullptr) return 0;
  for (const char* izjema : {"krajse", "nakako", "sredje"})
    if (std::strcmp(d.beseda, izjema) == 0) return 0;
  const int32_t zacetek = p->zacetekBesede[i];
  const int32_t dolzina = p->dolzinaBesede[i];
  const char* t = besedilo + zacetek;
  // Candidate readings are written past the counted end of the array and join it when steviloOznak
  // grows, so a rejected cut changes no token.
  TOznakaBesede* izhod = p->oznake + p->steviloOznak;
  const int64_t prostor = int64_t(p->kapacitetaOznak) - p->steviloOznak;

  // At least two bytes must remain for the rest: "takoimenovani" has 13 bytes, so the prefix could
  // grow to 11, though "tako" already matches at 4.
  for (int32_t meja = VrniDolzinoZnaka(t); meja > 0 && dolzina - meja >= 2; meja += VrniDolzinoZnaka(t + meja)) {
    std::memcpy(d.varianta, t, static_cast<size_t>(meja));
    d.varianta[meja] = 0;
    int64_t kp = AnalizirajObliko(d.varianta, izhod, static_cast<uint64_t>(prostor), 1, 0);
    kp = Obdrzi(izhod, kp, [&](const TOznakaBesede& o) {
      const char* oz = zbirka->VrniOznako(o.idOznake);
      return ZacneZ(oz, "Rm") || ZacneZ(oz, "D");
    });
    if (kp == 0) continue;
    for (int64_t k = 0; k < kp; ++k) izhod[k].idOznake = Oznaci18(izhod[k].idOznake, 'Q');
    // The last kept prefix reading decides what the rest may be: after an "R" tag it needs "R" or
    // "P", after a "D" tag it needs "Z".
    const char vrstaPredpone = zbirka->VrniOznako(izhod[kp - 1].idOznake)[0];

    std::memcpy(d.varianta, t + meja, static_cast<size_t>(dolzina - meja));
    d.varianta[dolzina - meja] = 0;
    int64_t kr = AnalizirajObliko(d.varianta, izhod + kp, static_cast<uint64_t>(prostor - kp), 1, 0);
    kr = Obdrzi(izhod + kp, kr, [&](const TOznakaBesede& o) {
      const char* oz = zbirka->VrniOznako(o.idOznake);
      return vrstaPredpone == 'R' ? (ZacneZ(oz, "R") || ZacneZ(oz, "P")) : ZacneZ(oz, "Z");
    });
    // A token that cannot be added leaves the word whole.
    if (kr == 0 || !VstaviBesede(p, i, 1)) {
      Sprosti(izhod, 0, kp + kr);
      continue;
    }
    p->dolzinaBesede[i] = meja;
    p->zacetekBesede[i + 1] = zacetek + meja;
    p->dolzinaBesede[i + 1] = dolzina - meja;
    // Both ranges are derived from the old steviloOznak, so it may grow only after they are set.
    // With 10 readings, kp = 1 and kr = 2, token i starts at 10, token i + 1 at 11, and the count
    // ends at 13.
    p->prvaOznakaBesede[i] = p->steviloOznak;
    p->steviloOznakBesede[i] = static_cast<int32_t>(kp);
    p->prvaOznakaBesede[i + 1] = p->steviloOznak + static_cast<int32_t>(kp);
    p->steviloOznakBesede[i + 1] = static_cast<int32_t>(kr);
    p->steviloOznak += static_cast<int32_t>(kp + kr);
    return 1;
  }
  return 0;
}

// A trial run for RazdeliKrcitev: one of the first g records must yield a reading of part del with
// its expected tag, where 0 accepts any tag. The readings are released again and steviloOznak
// stays as it was, but d.varianta is overwritten.
bool PrOznacevalnik1::DelImaBranja(Delo& d, PrPodatkiBesedila* p, int32_t g, int32_t del) {
  for (int32_t k = 0; k < g; ++k) {
    const T_KRCITEV& z = d.krcitve[k];
    const int64_t prostor = int64_t(p->kapacitetaOznak) - p->steviloOznak;
    if (prostor <= 0) return true;  // no room to look: the split decides as before
    if (del >= z.steviloDelov) continue;
    const size_t n0 = strnlen(z.deli[del], sizeof z.deli[del] - 1);
    std::memcpy(d.varianta, z.deli[del], n0);
    d.varianta[n0] = 0;
    TOznakaBesede* izhod = p->oznake + p->steviloOznak;
    const int64_t n = AnalizirajObliko(d.varianta, izhod, static_cast<uint64_t>(prostor), 1, 0);
    const uint32_t pricakovana = static_cast<uint32_t>(z.idOznakDelov[del]);
    bool ima = false;
    for (int64_t q = 0; q < n && !ima; ++q) ima = pricakovana == 0 || izhod[q].idOznake == pricakovana;
    Sprosti(izhod, 0, n);
    if (ima) return true;
  }
  return false;
}

// Token i's own readings, if it has some, must be the last in the array, since part readings are
// appended at the array's end and counted into the same range. Returns the number of inserted
// tokens; 0 can also mean that a one-part record added readings to token i itself.
int32_t PrOznacevalnik1::RazdeliKrcitev(Delo& d, PrPodatkiBesedila* p, int32_t i) {
  const int32_t g = std::min<int32_t>(zbirka->RazstaviKrcitev(d.beseda, d.krcitve), NAJVEC_KRCITEV);
  if (g <= 0) return 0;
  int32_t delov = 0;
  for (int32_t k = 0; k < g; ++k) delov = std::max(delov, std::min(d.krcitve[k].steviloDelov, 3));
  int32_t vstavljenih = 0;
  if (delov >= 2) {
    // A later part that no record gives a reading would leave a token
    // without readings after the form, as if an unknown word followed a
    // known one: the form then stays one token.
    for (int32_t del = 1; del < delov; ++del)
      if (!DelImaBranja(d, p, g, del)) return 0;
    // Without room for the parts' tokens the form stays one token.
    if (!VstaviBesede(p, i, delov - 1)) return 0;
    vstavljenih = delov - 1;
    // The form's own readings describe all of it, so they are widened over the new tokens: for
    // "zame" from 1 token to 2.
    for (int32_t k = 0; k < p->steviloOznakBesede[i]; ++k) p->oznake[p->prvaOznakaBesede[i] + k].steviloBesed += vstavljenih;
  }
  // Parts are the outer loop and records the inner one, so that the readings of one token lie side
  // by side, as its single start and count require.
  for (int32_t del = 0; del < delov; ++del) {
    const int32_t t = i + del;
    if (p->steviloOznakBesede[t] == 0) p->prvaOznakaBesede[t] = p->steviloOznak;
    for (int32_t k = 0; k < g; ++k) {
      const T_KRCITEV& z = d.krcitve[k];
      const int64_t prostor = int64_t(p->kapacitetaOznak) - p->steviloOznak;
      if (del >= z.steviloDelov || prostor <= 0) continue;
      const size_t n0 = strnlen(z.deli[del], sizeof z.deli[del] - 1);
      std::memcpy(d.varianta, z.deli[del], n0);
      d.varianta[n0] = 0;
      TOznakaBesede* izhod = p->oznake + p->steviloOznak;
      int64_t n = AnalizirajObliko(d.varianta, izhod, static_cast<uint64_t>(prostor), 1, 0);
      const uint32_t pricakovana = static_cast<uint32_t>(z.idOznakDelov[del]);
      if (n > 0 && pricakovana != 0) {
        const TOznakaBesede* lastne = p->oznake + p->prvaOznakaBesede[t];
        const int32_t lastnih = p->steviloOznakBesede[t];
        // An expected tag drops the part's other readings and those the token already holds, for
        // example from an earlier record. With 0 expected, nothing is filtered, not even repeats.
        n = Obdrzi(izhod, n, [&](const TOznakaBesede& o) {
          if (o.idOznake != pricakovana) return false;
          for (int32_t q = 0; q < lastnih; ++q)
            if (lastne[q].idGesla == o.idGesla && lastne[q].idOznake == o.idOznake &&
                lastne[q].steviloBesed == o.steviloBesed)
              return false;
          return true;
        });
        if (z.nestandardna != 0 && del == 0)
          for (int64_t q = 0; q < n; ++q) izhod[q].idOznake = Oznaci18(izhod[q].idOznake, 'Q');
      }
      p->steviloOznakBesede[t] += static_cast<int32_t>(n);
      p->steviloOznak += static_cast<int32_t>(n);
    }
  }
  return vstavljenih;
}
