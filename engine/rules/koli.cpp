// "koli" written together with a pronoun or an adverb ("kdorkoli"): the
// separate form of the same case and number is offered ("kdor koli").
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

// Finds joined "koli" words by lexicon entry, not by spelling: PreveriKoli compares the entry id
// of a word's first reading with the rows here, then builds the replacement from the matching
// row's separate lemma. The ids start at zero and must be set before a row can match. The null row
// ends the search, so it has to stay last.
T_VRSTICAKOLI TabelaKoli[STEVILO_VRSTIC_KOLI + 1] = {
    {"kadarkoli+R*", "kadar koli+R*", 0, 0},
    {"kakorkoli+R*", "kakor koli+R*", 0, 0},
    {"kakr&scaron;enkoli+Z*", "kakr&scaron;en koli+Z*", 0, 0},
    {"karkoli+Z*", "kar koli+Z*", 0, 0},
    {"karkoli (n)+Z*", "kar koli (n)+Z*", 0, 0},
    {"katerikoli+Z*", "kateri koli+Z*", 0, 0},
    {"kdajkoli+R*", "kdaj koli+R*", 0, 0},
    {"kdorkoli+Z*", "kdor koli+Z*", 0, 0},
    {"kdorkoli (n)+Z*", "kdor koli (n)+Z*", 0, 0},
    {"kjerkoli+R*", "kjer koli+R*", 0, 0},
    {"koderkoli+R*", "koder koli+R*", 0, 0},
    {nullptr, nullptr, 0, 0}};

void PrPravopisnik1::PreveriKoli(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake) {
  if (zbirka == nullptr || zbirka->izvornaKoda != KODA_SL) return;
  const int32_t konec = prvaBesedaStavka + steviloBesedStavka;
  for (int32_t b = prvaBesedaStavka; b < konec && b < analiza->steviloBesed; ++b) {
    const TOznakaBesede* branje = besede::Branje(analiza, b, 0);
    if (branje == nullptr) continue;
    for (const T_VRSTICAKOLI* v = TabelaKoli; v->skupaj; ++v) {
      // A zero id marks a row with no entry set, which must not match a reading whose own id is
      // zero.
      if (v->idGeslaSkupaj == 0 || v->idGeslaSkupaj != branje->idGesla) continue;
      char oznaka[20] = {};
      // Copying at most 19 characters into the zeroed 20 leaves a terminator even after a longer
      // tag.
      std::strncpy(oznaka, besede::Oznaka(zbirka, branje), 19);
      int32_t idOznake = 0;
      const char* oblika = zbirka->TvoriObliko(v->idLemeNarazen, oznaka, &idOznake);
      // When no form can be built for this tag, the word goes unreported.
      if (oblika && oblika[0]) Dodaj(napake, 126, 2, b, 1, 1, oblika);
      break;
    }
  }
  (void)besedilo;
}
