// Writing a clause into the output text data: one sentence entry, and per
// word the readings that survived, as copies the output owns.
#include <cstring>
#include <utility>

#include "base/core/kopica.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

// A copy of a continuation of description ids (ended by 0) on the private
// heap; null when there is none or memory runs out.
int32_t* KopirajNadaljevanje(const int32_t* izvor) {
  if (izvor == nullptr) return nullptr;
  size_t n = 0;
  while (izvor[n] != 0) ++n;
  auto* kopija = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, (n + 1) * sizeof(int32_t)));
  if (kopija) std::memcpy(kopija, izvor, (n + 1) * sizeof(int32_t));
  return kopija;
}

// The description id at index i of a reading, and writing it back.
int32_t& IdBranja(TOznakaBesede& b, int32_t i) { return i < 5 ? b.opisi[i] : b.nadaljevanje[i - 5]; }

int32_t SteviloIdjev(const TOznakaBesede& b) {
  int32_t n = 0;
  while (b.VrniId(static_cast<uint64_t>(n)) != 0) ++n;
  return n;
}

}  // namespace

int32_t PrAnaliza1::ZapisiOznakeStavka(int32_t c) {
  if (c < 0 || c >= steviloStavkov) return -1;
  const T_STAVEK_POVEDI& s = stavki[c];
  const int32_t k = izhod->steviloStavkov;
  izhod->prvaBesedaStavka[k] = prvaBeseda;
  izhod->steviloBesedStavka[k] = steviloBesed;
  izhod->analizaStavka[k] = s.Analiza;
  izhod->oznakaStavka[k] = s.Zdruzitev == ZDRUZITEV_KASNEJE ? 1 : 0;
  izhod->vezStavka[k] = 0;
  if (izhod->DodajStavek() < 0) return -1;

  // Appends a copy of the reading to the output word; false when the output's
  // readings are full or the reading is one the tagger rejected.
  auto zapisi = [&](int32_t a, const TOznakaBesede& b) {
    if (izhod->steviloOznak >= izhod->kapacitetaOznak) return false;
    if (oznaka::Crka(Oznaka(b), oznaka::NACIN_BRANJA) == 'x') return false;
    TOznakaBesede& kopija = izhod->oznake[izhod->steviloOznak];
    kopija = b;
    kopija.idOznake &= ~(BRANJE_ODSTRANJENO | BRANJE_OHRANJENO);
    kopija.nadaljevanje = KopirajNadaljevanje(b.nadaljevanje);
    ++izhod->steviloOznak;
    ++izhod->steviloOznakBesede[a];
    return true;
  };

  // The words after output word a that its first reading covers, when it
  // covers more than a.
  auto pokritoPrvim = [&](int32_t a, int32_t* brezBranj) {
    if (izhod->steviloOznakBesede[a] > 0 && izhod->oznake[izhod->prvaOznakaBesede[a]].steviloBesed > 1)
      *brezBranj = izhod->oznake[izhod->prvaOznakaBesede[a]].steviloBesed - 1;
  };
  int32_t brezBranj = 0;  // words still covered by the previous word's first reading
  const T_LTXNASTAVITVE* nastavitve = Nastavitve();
  const bool vsaBranja = nastavitve != nullptr && (nastavitve->zastavice & MOZNOST_VSA_BRANJA_DELOV) != 0;
  for (int32_t p = 0; p < steviloBesed; ++p) {
    const int32_t a = Beseda(p);
    if (a < 0 || a >= izhod->steviloBesed) break;
    izhod->steviloOznakBesede[a] = 0;
    izhod->prvaOznakaBesede[a] = izhod->steviloOznak;
    const int32_t n = SteviloBranj(p);
    const int32_t izbran = vhod->dodatniIdBesede[a];
    // The similar-word search's guesses at a misspelt word keep its order
    // (likeliest spelling first): an analysis that fits one guess as well as
    // another is no reason to offer it first.
    const char nacin = n > 0 ? oznaka::Crka(Oznaka(*Branje(p, 0)), oznaka::NACIN_BRANJA) : 0;
    const bool ugibanje = nacin == 'y' || nacin == 'Y';
    if (s.NadomestnaAnaliza && !ugibanje) {
      // The cross-clause step marked the readings it kept; its preferred one
      // goes first. With the option to keep every reading of a part, the
      // other live readings follow the kept ones: the checker's word-level
      // rules then judge the words as the tagger read them, and an error is
      // not hidden by an analysis that reads round it.
      // A word that an earlier word's first reading covers gets no live
      // readings of its own.
      const bool pokrita = brezBranj > 0;
      if (pokrita) --brezBranj;
      const int32_t prednostno = vhod->rezervaBesede[a];
      for (int32_t i = -1; i < 2 * n; ++i) {
        const int32_t r = i < 0 ? prednostno : i % n;
        if ((i >= 0 && r == prednostno) || r < 0 || r >= n) continue;
        const TOznakaBesede& b = *Branje(p, r);
        const bool ohranjeno = (b.idOznake & BRANJE_OHRANJENO) != 0;
        const bool pise = i < n ? ohranjeno : !ohranjeno && vsaBranja && !pokrita && Zivo(b);
        if (!pise || !zapisi(a, b)) continue;
        TOznakaBesede& prvo = izhod->oznake[izhod->prvaOznakaBesede[a]];
        const int32_t m = SteviloIdjev(prvo);
        if (izhod->steviloOznakBesede[a] == 1 && izbran != 0 && m > 0) {
          int32_t j = 0;
          while (j < m && IdBranja(prvo, j) != izbran) ++j;
          // Not held: the list keeps its length and its last id drops off.
          if (j == m) j = m > 0 ? m - 1 : 0;
          for (; j > 0; --j) IdBranja(prvo, j) = IdBranja(prvo, j - 1);
          IdBranja(prvo, 0) = izbran;
        }
      }
      pokritoPrvim(a, &brezBranj);
    } else if (brezBranj > 0) {
      --brezBranj;
    } else {
      for (int32_t r = 0; r < n; ++r) {
        const TOznakaBesede& b = *Branje(p, r);
        if (Zivo(b)) zapisi(a, b);
      }
      const int32_t zapisanih = izhod->steviloOznakBesede[a];
      if (izbran != 0 && zapisanih > 0) {
        TOznakaBesede* prvo = &izhod->oznake[izhod->prvaOznakaBesede[a]];
        for (int32_t r = 0; r < zapisanih; ++r) {
          TOznakaBesede& b = prvo[r];
          const int32_t m = SteviloIdjev(b);
          int32_t j = 0;
          while (j < m && IdBranja(b, j) != izbran) ++j;
          if (j == m) continue;
          if (r != 0) std::swap(b, *prvo);
          std::swap(IdBranja(*prvo, j), IdBranja(*prvo, 0));
          break;
        }
      }
      pokritoPrvim(a, &brezBranj);
    }
    for (int32_t r = 0; r < n; ++r) Branje(p, r)->idOznake &= ~(BRANJE_ODSTRANJENO | BRANJE_OHRANJENO);
  }
  return 0;
}
