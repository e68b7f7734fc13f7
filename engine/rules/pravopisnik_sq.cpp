// The reports the Albanian checker makes itself: a wrong article form (42),
// with the other article of the pair as suggestion, and a verb after
// "do të" (48), with its subjunctive.
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisniki_jezikov.h"

namespace {

// The article forms that are mistaken for each other, each with a blank
// after it as it stands before the next word.
struct ParClenov {
  const char* napisano;
  const char* predlog;
};
constexpr ParClenov kClenov[] = {
    {"t&euml; ", "s&euml;"},
    {"s&euml; ", "t&euml;"},
    {"i ", "e"},
    {"e ", "i"},
};

}  // namespace

int32_t PrPravopisnikSQ::PrijaviJezikovnoNapako(int32_t koda, int32_t i, int32_t r, const char* besedilo,
                                                PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t,
                                                PrPodatkiBesedila* zetoni) {
  if (koda != 42 && koda != 48) return 0;
  const int32_t w = prvaBesedaStavka + i;
  if (!besede::Obstaja(analiza, w)) return 1;
  const TOznakaBesede* b = besede::Branje(analiza, w, r);
  int32_t pokritih = b && b->steviloBesed > 1 ? b->steviloBesed : 1;
  if (w + pokritih > analiza->steviloBesed) pokritih = analiza->steviloBesed - w;

  if (koda == 42) {
    // The chunk text is terminated, so the comparison stops at its end.
    const char* zacetek = besede::Besedilo(besedilo, analiza, w);
    const char* predlog = nullptr;
    for (const ParClenov& c : kClenov)
      if (predlog == nullptr && std::strncmp(zacetek, c.napisano, std::strlen(c.napisano)) == 0) predlog = c.predlog;
    if (predlog)
      Dodaj(napake, 42, 6, w, pokritih, 1, predlog);
    else
      Dodaj(napake, 42, 4, w, pokritih, 0, nullptr);
    return 1;
  }

  // 48: the same verb in the subjunctive ('k' at 2), not negated ('n' at 8).
  const char* oblika = nullptr;
  const int32_t lema = b ? VrniLemoBranja(analiza, zetoni, w, r) : 0;
  if (lema > 0 && zbirka) {
    char oznaka[20];
    besede::KopirajOznako(oznaka, besede::Oznaka(zbirka, b));
    oznaka[2] = 'k';
    oznaka[8] = 'n';
    oblika = zbirka->TvoriObliko(lema, oznaka, nullptr);
  }
  if (besede::ImaObliko(oblika))
    Dodaj(napake, 48, 9, w, pokritih, 1, oblika);
  else
    Dodaj(napake, 48, 6, w, 1, 0, nullptr);
  return 1;
}
