// The dictionary object: its string pool, its tables and the look-ups.
#include "engine/lexicon/uporabniski_slovar.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/core/kopica.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"

namespace {

// Masks off the top two bits before a reading's tag id is compared with the id stored in a unit.
constexpr uint32_t kBrezOznak = 0x3FFFFFFFu;  // the id part of a tag id

// Folds A to Z only and ignores the locale, so other bytes of a word have to match exactly even in
// a comparison that ignores case.
char MalaAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// A tag text against an element's tag pattern: position by position, a '*'
// leaves the rest free; a pattern that ends early matches a tag whose rest
// is padding ('-').
bool UstrezaVzorcu(const char* oznaka, const char* vzorec) {
  // For example, "So*" fits "Somei--------------" and so does "Somei", but "Som" does not, because
  // the 'e' after it is not padding. A tag shorter than the pattern fails at its terminating 0.
  int i = 0;
  for (; i < 19 && vzorec[i] != 0; ++i) {
    if (vzorec[i] == '*') return true;
    if (oznaka[i] != vzorec[i]) return false;
  }
  // The loop returns on an earlier star, so this one can only follow 19 matched positions.
  if (vzorec[i] == '*') return true;
  for (; i < 19 && oznaka[i] != 0; ++i) {
    if (oznaka[i] != '-') return false;
  }
  return true;
}

}  // namespace

// Grows the table to at least the given capacity and leaves the element count alone. The new tail
// is zeroed, so unused elements start as all zero bytes. Elements are moved as raw memory, so T
// must tolerate that. Pointers into the table may be stale after a successful call; on failure the
// fields keep their old values.
template <typename T>
bool TTabelaSlovarja<T>::Povecaj(int32_t nova) {
  if (nova <= kapaciteta) return true;
  if (size_t(nova) > std::numeric_limits<size_t>::max() / sizeof(T)) return false;
  auto* blok = static_cast<T*>(PrilagodiPomnilnik(v, size_t(nova) * sizeof(T)));
  if (blok == nullptr) return false;
  std::memset(static_cast<void*>(blok + kapaciteta), 0, size_t(nova - kapaciteta) * sizeof(T));
  v = blok;
  kapaciteta = nova;
  return true;
}

template <typename T>
void TTabelaSlovarja<T>::Sprosti() {
  SprostiPomnilnik(v);
  v = nullptr;
  stevilo = 0;
  kapaciteta = 0;
}

// The member bodies live in this source file, so each element type used elsewhere needs its
// instantiation here or the program will not link.
template struct TTabelaSlovarja<PrUporabniskiSlovar::T_PAR>;
template struct TTabelaSlovarja<PrUporabniskiSlovar::T_GE>;
template struct TTabelaSlovarja<PrUporabniskiSlovar::T_ZV>;
template struct TTabelaSlovarja<PrUporabniskiSlovar::T_SI>;
template struct TTabelaSlovarja<PrUporabniskiSlovar::T_SK>;
template struct TTabelaSlovarja<PrUporabniskiSlovar::T_ELEMENT>;
template struct TTabelaSlovarja<T_VNOSSEZNAMA>;

PrUporabniskiSlovar::~PrUporabniskiSlovar() { Pocisti(); }

// Returns the object to its empty state, ready to be filled again. It also runs from the
// destructor and on an object that holds nothing, so it has to work with null pointers. Texts,
// action arrays and lists handed out earlier are dead afterwards.
void PrUporabniskiSlovar::Pocisti() {
  SprostiPomnilnik(nizi);
  nizi = nullptr;
  dolzinaNizov = 0;
  kapacitetaNizov = 0;
  tabelaST.Sprosti();
  tabelaBE.Sprosti();
  tabelaGE.Sprosti();
  tabelaZV.Sprosti();
  tabelaSI.Sprosti();
  tabelaSK.Sprosti();
  elementiSK.Sprosti();
  tabelaAN.Sprosti();
  for (int32_t** p : {&vrsteAkcij, &polozajiAkcij, &vrednostiAkcij}) {
    SprostiPomnilnik(*p);
    *p = nullptr;
  }
  steviloAkcij = 0;
  kapacitetaAkcij = 0;
  stanje = PRAZEN;
  nacin = 0;
}

// Looks at capacities and not at counts, so a table that has been allocated but holds no entries
// still counts as held.
bool PrUporabniskiSlovar::HraniTabele() const {
  return kapacitetaNizov != 0 || tabelaST.kapaciteta != 0 || tabelaBE.kapaciteta != 0 ||
         tabelaGE.kapaciteta != 0 || tabelaZV.kapaciteta != 0 || tabelaSI.kapaciteta != 0 ||
         tabelaSK.kapaciteta != 0 || elementiSK.kapaciteta != 0 || kapacitetaAkcij != 0 ||
         tabelaAN.kapaciteta != 0;
}

// Grows the three parallel action arrays together, since one index addresses all of them and they
// share one capacity. New blocks are allocated and filled before any old one is released, so a
// failure at the second or third leaves the old arrays intact and frees only the new ones.
bool PrUporabniskiSlovar::PovecajAkcije(int32_t nova) {
  if (nova <= kapacitetaAkcij) return true;
  const size_t bajtov = size_t(nova) * sizeof(int32_t);
  int32_t* nove[3] = {};
  int32_t* stare[3] = {vrsteAkcij, polozajiAkcij, vrednostiAkcij};
  for (int i = 0; i < 3; ++i) {
    nove[i] = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, bajtov));
    if (nove[i] == nullptr) {
      for (int k = 0; k < i; ++k) SprostiPomnilnik(nove[k]);
      return false;
    }
    std::memset(nove[i], 0, bajtov);
    if (stare[i] != nullptr) std::memcpy(nove[i], stare[i], size_t(steviloAkcij) * sizeof(int32_t));
  }
  for (int i = 0; i < 3; ++i) SprostiPomnilnik(stare[i]);
  vrsteAkcij = nove[0];
  polozajiAkcij = nove[1];
  vrednostiAkcij = nove[2];
  kapacitetaAkcij = nova;
  return true;
}

int32_t PrUporabniskiSlovar::DodajNiz(const char* besedilo) {
  return besedilo == nullptr ? -1 : DodajNiz(besedilo, int32_t(std::min<size_t>(std::strlen(besedilo), INT32_MAX / 2)));
}

// Appends n bytes and a final 0 to the pool and returns the offset where they start, or -1 on
// failure. A 3-byte text put into an empty pool allocates 30003 bytes, lands at offset 0 and
// leaves the length at 4, where the next text begins. Growing may move the pool, which is why the
// tables store offsets instead of pointers.
int32_t PrUporabniskiSlovar::DodajNiz(const char* besedilo, int32_t n) {
  if (besedilo == nullptr || n < 0) return -1;
  const int64_t potrebno = int64_t(dolzinaNizov) + n + 1;
  if (potrebno >= kapacitetaNizov) {
    const int64_t nova = nizi == nullptr ? int64_t(n) + 30000 : int64_t(kapacitetaNizov) + n + 10000;
    // The sum is 64-bit, so a pool that would outgrow the int32_t offsets is refused here before
    // the cast below.
    if (nova > INT32_MAX || nova <= potrebno - 1) return -1;
    auto* blok = static_cast<char*>(PrilagodiPomnilnik(nizi, size_t(nova)));
    if (blok == nullptr) return -1;
    nizi = blok;
    kapacitetaNizov = int32_t(nova);
  }
  const int32_t odmik = dolzinaNizov;
  std::memcpy(nizi + odmik, besedilo, size_t(n));
  nizi[odmik + n] = 0;
  dolzinaNizov += n + 1;
  return odmik;
}

// Turns a stored offset into a text. The -1 that a failed DodajNiz returns gives null here, so a
// missing text needs no separate flag. The pointer holds only until the pool next grows or is
// cleared.
const char* PrUporabniskiSlovar::Niz(int32_t odmik) const {
  if (odmik < 0 || odmik >= dolzinaNizov || nizi == nullptr) return nullptr;
  return nizi + odmik;
}

// Scans in table order with an exact, case-sensitive comparison, so the first of two equal keys
// wins.
const char* PrUporabniskiSlovar::NajdiVnosST(const char* beseda) const {
  if (beseda == nullptr) return nullptr;
  for (int32_t i = 0; i < tabelaST.stevilo; ++i) {
    const char* k = Niz(tabelaST.v[i].kljuc);
    if (k != nullptr && std::strcmp(k, beseda) == 0) return Niz(tabelaST.v[i].vrednost);
  }
  return nullptr;
}

const char* PrUporabniskiSlovar::NajdiVnosBE(const char* kljuc) const {
  if (kljuc == nullptr) return nullptr;
  for (int32_t i = 0; i < tabelaBE.stevilo; ++i) {
    const char* k = Niz(tabelaBE.v[i].kljuc);
    if (k != nullptr && std::strcmp(k, kljuc) == 0) return Niz(tabelaBE.v[i].vrednost);
  }
  return nullptr;
}

const char* PrUporabniskiSlovar::NajdiVnosGE(int32_t idGesla, int32_t idOznake) const {
  if (idGesla == 0) return nullptr;
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) {
    const T_GE& g = tabelaGE.v[i];
    // An entry stored with tag -1 serves every tag of its lemma entry. The first fit wins, so such
    // an entry hides a more specific one placed after it.
    if (g.idGesla == idGesla && (g.idOznake == -1 || g.idOznake == idOznake)) return Niz(g.vrednost);
  }
  return nullptr;
}

// Finds the first unit in table order whose words fit the sentence from the given word on, and
// returns its word count, or 0. The caller provides 20 bytes for the tag and NAJDALJSE_BESEDILO +
// 1 for the text. The tag is reset to dashes even when nothing fits; the text is written only on a
// match.
int32_t PrUporabniskiSlovar::NajdiVecbesedniVnos(const PrPodatkiBesedila* podatki, int32_t stavek, int32_t prvaBeseda,
                                                 char* besediloEnote, char* oznaka, PrZbirka* zbirka) const {
  if (oznaka != nullptr) {
    std::memset(oznaka, '-', 19);
    oznaka[19] = 0;
  }
  if (podatki == nullptr || oznaka == nullptr || besediloEnote == nullptr || zbirka == nullptr || stavek < 0 ||
      stavek >= podatki->steviloStavkov || prvaBeseda < 0) {
    return 0;
  }
  const int32_t zacetek = podatki->prvaBesedaStavka[stavek];
  const int32_t besed = podatki->steviloBesedStavka[stavek];
  for (int32_t e = 0; e < tabelaZV.stevilo; ++e) {
    const T_ZV& enota = tabelaZV.v[e];
    const int32_t k = enota.steviloBesed;
    // A unit without words would fit everywhere and hide every later one.
    if (k <= 0 || k > 5 || int64_t(prvaBeseda) + k > besed) continue;
    char c = '-';
    bool ustreza = true;
    for (int32_t j = 0; j < k && ustreza; ++j) {
      const int32_t w = zacetek + prvaBeseda + j;
      if (w < 0 || w >= podatki->steviloBesed) {
        ustreza = false;
        break;
      }
      const int32_t e_ = enota.pari[j][0], t = enota.pari[j][1];
      const int32_t prva = podatki->prvaOznakaBesede[w], n = podatki->steviloOznakBesede[w];
      const TOznakaBesede* najdena = nullptr;
      for (int32_t r = 0; r < n && e_ != 0; ++r) {
        if (prva + r < 0 || prva + r >= podatki->steviloOznak) break;
        const TOznakaBesede& o = podatki->oznake[prva + r];
        // Tag -1 in the unit accepts any reading of the entry. The first fitting reading is kept,
        // and its tag decides the position 8 taken below.
        if (o.idGesla == e_ && (t == -1 || int32_t(o.idOznake & kBrezOznak) == t)) {
          najdena = &o;
          break;
        }
      }
      if (najdena == nullptr) {
        ustreza = false;
        break;
      }
      const char* besedilo = zbirka->VrniOznako(najdena->idOznake);
      // Position 8 comes from the first word if that is a noun reading, otherwise from the last.
      // With an adjective first and a noun last, the noun supplies it; words in between are not
      // consulted.
      if (besedilo != nullptr && besedilo[0] == 'S' && (j == 0 || (j == k - 1 && c == '-'))) c = besedilo[8];
    }
    if (!ustreza) continue;
    const char* besedilo = Niz(enota.besedilo);
    const size_t n = besedilo != nullptr ? std::min<size_t>(std::strlen(besedilo), NAJDALJSE_BESEDILO) : 0;
    if (n > 0) std::memcpy(besediloEnote, besedilo, n);
    besediloEnote[n] = 0;
    const char* tag = Niz(enota.oznaka);
    // Only the characters the unit's tag has are overwritten; the rest stay dashes. A stored
    // "Sozei" with 'e' collected above becomes "Sozei---e----------".
    for (int i = 0; tag != nullptr && i < 19 && tag[i] != 0; ++i) oznaka[i] = tag[i];
    if (oznaka[0] == 'S') oznaka[8] = c;
    return k;
  }
  return 0;
}

// Finds the first pattern that fits from the given word on and returns its number of actions. The
// three outputs point into the parallel action arrays at the pattern's first action; they are set
// only on a match, belong to the dictionary and last until the arrays grow or are cleared.
int32_t PrUporabniskiSlovar::NajdiVzorcniVnos(const char* besedilo, const PrPodatkiBesedila* podatki, int32_t stavek,
                                              int32_t prvaBeseda, const int32_t** vrste, const int32_t** polozaji,
                                              const int32_t** vrednosti, PrZbirka* zbirka) const {
  if (besedilo == nullptr || podatki == nullptr || zbirka == nullptr || stavek < 0 ||
      stavek >= podatki->steviloStavkov || prvaBeseda < 0) {
    return 0;
  }
  const int32_t zacetek = podatki->prvaBesedaStavka[stavek];
  const int32_t besed = podatki->steviloBesedStavka[stavek];
  const int32_t konec = std::min(zacetek + besed, podatki->steviloBesed);  // just after the sentence
  const int32_t f = zacetek + prvaBeseda;
  for (int32_t p = 0; p < tabelaSK.stevilo; ++p) {
    const T_SK& vzorec = tabelaSK.v[p];
    if (int64_t(prvaBeseda) + vzorec.steviloElementov > besed) continue;
    int32_t s = 0;
    bool ustreza = true;
    for (int32_t j = 0; j < vzorec.steviloElementov && ustreza; ++j) {
      const T_ELEMENT& el = elementiSK.v[vzorec.prviElement + j];
      const char* x = Niz(el.besedilo);
      if (x == nullptr) x = "";
      // A leading '+' ties the pattern to the start of the sentence and is then skipped, so "+*G*"
      // asks for a first word with a tag beginning in G.
      if (j == 0 && x[0] == '+') {
        if (prvaBeseda != 0) {
          ustreza = false;
          break;
        }
        ++x;
      }
      if (x[0] == '*') {
        const int32_t w = f + j;
        if (w >= konec) {
          ustreza = false;
          break;
        }
        if (x[1] == 0) continue;  // any word
        // "*S*" needs one reading whose tag begins with S, while "*!S*" needs that none does. A
        // word without readings fails both forms.
        const bool ne = x[1] == '!';
        const char* vz = x + (ne ? 2 : 1);
        const int32_t prva = podatki->prvaOznakaBesede[w], n = podatki->steviloOznakBesede[w];
        if (n <= 0) {
          ustreza = false;
          break;
        }
        bool katera = false;
        for (int32_t r = 0; r < n && !katera; ++r) {
          if (prva + r < 0 || prva + r >= podatki->steviloOznak) break;
          const TOznakaBesede& o = podatki->oznake[prva + r];
          if (int32_t(o.idOznake) < 0) continue;
          katera = UstrezaVzorcu(zbirka->VrniOznako(o.idOznake), vz);
        }
        ustreza = ne ? !katera : katera;
        continue;
      }
      // Two words at one text offset (a split token) count as one.
      if (j > 0 && f + j < konec && podatki->zacetekBesede[f + j] == podatki->zacetekBesede[f + j - 1]) ++s;
      const int32_t w = f + j + s;
      if (w >= konec) {
        ustreza = false;
        break;
      }
      // Lengths are compared first, so the byte loop stays within the word and a mere prefix does
      // not match.
      const size_t n = std::strlen(x);
      if (podatki->dolzinaBesede[w] < 0 || size_t(podatki->dolzinaBesede[w]) != n) {
        ustreza = false;
        break;
      }
      const char* beseda = besedilo + podatki->zacetekBesede[w];
      for (size_t i = 0; i < n && ustreza; ++i) {
        ustreza = el.natancno ? beseda[i] == x[i] : MalaAscii(beseda[i]) == MalaAscii(x[i]);
      }
    }
    if (!ustreza) continue;
    if (vrste != nullptr) *vrste = vrsteAkcij + vzorec.prvaAkcija;
    if (polozaji != nullptr) *polozaji = polozajiAkcij + vzorec.prvaAkcija;
    if (vrednosti != nullptr) *vrednosti = vrednostiAkcij + vzorec.prvaAkcija;
    return vzorec.steviloAkcij;
  }
  return 0;
}

// Lends the table without copying it; an empty one gives a null list and count 0.
int32_t PrUporabniskiSlovar::VrniSeznamVnosov(const T_VNOSSEZNAMA** seznam) const {
  if (seznam != nullptr) *seznam = tabelaAN.stevilo > 0 ? tabelaAN.v : nullptr;
  return tabelaAN.stevilo;
}

// Returns the target of the first matching source id. 0 means that no mapping exists, so callers
// have to test for it before using the result as an id.
int32_t PrUporabniskiSlovar::PreslikajId(int32_t idGesla) const {
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) {
    if (tabelaSI.v[i].izvor == idGesla) return tabelaSI.v[i].cilj;
  }
  return 0;
}
