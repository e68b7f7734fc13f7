// The common lexicon base: construction, the frequent-word cache, derived
// entries and special ids.
#include "engine/lexicon/zbirka0.h"

#include <cstring>

#include "base/core/kopica.h"

namespace {

constexpr uint32_t kZacetnaIzpeljana = 5;
// Growth is by a fixed step, so a store that starts with 5 records goes to 105 and then 205.
constexpr uint32_t kRastIzpeljanih = 100;

// A copy of a continuation (ids up to and including its 0), or null.
int32_t* KopirajNadaljevanje(const int32_t* izvor) {
  // The source must be non-null and end with a 0. For 7, 9, 0 the loop stops at n = 2 and three
  // ids are copied; the caller owns the block.
  size_t n = 0;
  while (izvor[n] != 0) ++n;
  auto* kopija = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, (n + 1) * sizeof(int32_t)));
  if (kopija != nullptr) std::memcpy(kopija, izvor, (n + 1) * sizeof(int32_t));
  return kopija;
}

}  // namespace

// The frequent-word tables and endings are kept as pointers, not copied, and the destructor does
// not free them, so they must outlive the object.
PrZbirka0::PrZbirka0(T_LTXNASTAVITVE* nastavitve, int32_t izvornaKoda, int32_t ciljnaKoda,
                     const char* const* pogosteBesede, uint64_t* prviIndeksi, uint64_t* stevilaBranj,
                     TOznakaBesede* pogostaBranja, const T_KONCNICA* koncnice)
    : PrZbirka(nastavitve, izvornaKoda, ciljnaKoda),
      pogosteBesede(pogosteBesede),
      prviIndeksi(prviIndeksi),
      stevilaBranj(stevilaBranj),
      pogostaBranja(pogostaBranja),
      koncnice(koncnice) {
  stanje = V_IZDELAVI;
  // A store that cannot be allocated starts empty and grows on first use.
  izpeljana_ = static_cast<T_IZPELJANOGESLO*>(
      PrilagodiPomnilnik(nullptr, kZacetnaIzpeljana * sizeof(T_IZPELJANOGESLO)));
  kapacitetaIzpeljanih_ = izpeljana_ != nullptr ? kZacetnaIzpeljana : 0;
  if (pogosteBesede != nullptr) indeksPogostih_.Zgradi(pogosteBesede, STEVILO_POGOSTIH);
  // The body of a derived constructor therefore starts with the status already 0.
  stanje = 0;
}

PrZbirka0::~PrZbirka0() {
  SprostiPomnilnik(lastniIdiKoncnic_);
  SprostiPomnilnik(izpeljana_);
}

// Finds the word's position through the index, then copies its block of readings out of the shared
// table. A return of 0 covers missing tables, an unknown word and a block that does not fit.
int32_t PrZbirka0::NajdiPogostoBesedo(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta) {
  if (pogosteBesede == nullptr || prviIndeksi == nullptr || stevilaBranj == nullptr ||
      pogostaBranja == nullptr || beseda == nullptr) {
    return 0;
  }
  // The list is a public field: an index over another list is rebuilt.
  if (indeksPogostih_.Seznam() != pogosteBesede) indeksPogostih_.Zgradi(pogosteBesede, STEVILO_POGOSTIH);
  const int32_t najdena = indeksPogostih_.Najdi(beseda);
  if (najdena < 0) return 0;
  const uint32_t i = uint32_t(najdena);
  const uint64_t stevilo = stevilaBranj[i];
  // Readings are delivered whole or not at all: four readings with a capacity of 3 give 0, not 3.
  // The second test keeps the copy inside the table.
  if (stevilo > kapaciteta || prviIndeksi[i] + stevilo > STEVILO_POGOSTIH_BRANJ) return 0;
  std::memcpy(static_cast<void*>(oznake), pogostaBranja + prviIndeksi[i], stevilo * sizeof(TOznakaBesede));
  for (uint64_t k = 0; k < stevilo; ++k) {
    // The byte copy above still points at the table's own continuations. Each gets its own block
    // here, so releasing one side leaves the other intact; if memory runs out, the reading is
    // returned with a null continuation.
    if (oznake[k].nadaljevanje != nullptr) oznake[k].nadaljevanje = KopirajNadaljevanje(oznake[k].nadaljevanje);
  }
  return int32_t(stevilo);
}

int32_t PrZbirka0::NapolniPogosteBesede(const char* const* besede, uint64_t* prvi, uint64_t* stevila,
                                        TOznakaBesede* branja) {
  uint64_t skupaj = 0;
  for (uint32_t i = 0; i < STEVILO_POGOSTIH; ++i) {
    // Readings are packed back to back: counts 2, 0, 3 give first indexes 0, 2, 2 and a total of
    // 5. NajdiBesedo must not return more than the remaining capacity, or the unsigned subtraction
    // would wrap for the next word.
    const int32_t n = NajdiBesedo(besede[i], branja + skupaj, STEVILO_POGOSTIH_BRANJ - skupaj, 0, 0);
    if (n < 0) return -1;
    prvi[i] = skupaj;
    stevila[i] = uint64_t(n);
    skupaj += uint64_t(n);
  }
  return 0;
}

int32_t PrZbirka0::SprostiPogosteBesede(TOznakaBesede* branja) {
  // Every slot is visited, filled or not, so the table must have been zeroed before filling.
  // Nulling each pointer keeps a second call from releasing the same block again.
  for (uint32_t i = 0; i < STEVILO_POGOSTIH_BRANJ; ++i) {
    SprostiPomnilnik(branja[i].nadaljevanje);
    branja[i].nadaljevanje = nullptr;
  }
  return 0;
}

uint32_t PrZbirka0::DodajIzpeljanoGeslo(const T_IZPELJANOGESLO& zapis) {
  for (uint32_t i = 0; i < steviloIzpeljanih_; ++i) {
    // Equal records share one id. The comparison covers all bytes, including any padding, so
    // callers should zero a record before filling it.
    if (std::memcmp(&izpeljana_[i], &zapis, sizeof zapis) == 0) return ID_IZPELJANEGA | i;
  }
  if (steviloIzpeljanih_ == kapacitetaIzpeljanih_) {
    const uint32_t nova = kapacitetaIzpeljanih_ + kRastIzpeljanih;
    // The block may move, which invalidates pointers obtained earlier from VrniIzpeljanoGeslo; ids
    // stay good because they hold an index. On failure the fields are unchanged and 0 is returned
    // as no id.
    auto* blok = static_cast<T_IZPELJANOGESLO*>(PrilagodiPomnilnik(izpeljana_, nova * sizeof(T_IZPELJANOGESLO)));
    if (blok == nullptr) return 0;
    izpeljana_ = blok;
    kapacitetaIzpeljanih_ = nova;
  }
  izpeljana_[steviloIzpeljanih_] = zapis;
  return ID_IZPELJANEGA | steviloIzpeljanih_++;
}

const T_IZPELJANOGESLO* PrZbirka0::VrniIzpeljanoGeslo(uint32_t id) const {
  // All marker bits must be set before the rest is taken as an index. Index 3 is accepted once at
  // least four records are stored.
  if ((id & ID_IZPELJANEGA) != ID_IZPELJANEGA) return nullptr;
  const uint32_t indeks = id & ~ID_IZPELJANEGA;
  return indeks < steviloIzpeljanih_ ? &izpeljana_[indeks] : nullptr;
}

int32_t PrZbirka0::VrniPosebniId(int32_t polozaj) {
  // Positions 0 to 88 are valid; others give 0.
  return polozaj >= 0 && polozaj < 89 ? posebniId[polozaj] : 0;
}

// This class answers the valency and description queries with -1 where PrZbirka gives 0, and
// leaves the output arguments unwritten.
int32_t PrZbirka0::VrniVezaveGesla(int32_t, T_VEZAVEGESLA*) { return -1; }
int32_t PrZbirka0::VrniVezaveLeme(int32_t, T_VEZAVEGESLA*) { return -1; }
int32_t PrZbirka0::VrniLastnostiOpisa(int32_t, int32_t*, uint8_t*, char*, int32_t*, int32_t*, int32_t*) {
  return -1;
}
