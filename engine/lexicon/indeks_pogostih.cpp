#include "engine/lexicon/indeks_pogostih.h"

#include <cstring>

namespace {

char MalaAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// FNV-1a over the case-folded bytes; the length through the pointer. Words
// that match fold to the same bytes, so they hash alike.
uint32_t Zgostitev(const char* beseda, uint32_t najvec, uint32_t* dolzina) {
  uint32_t h = 2166136261u;
  uint32_t n = 0;
  for (; beseda[n] != 0; ++n) {
    if (n == najvec) break;
    h = (h ^ uint8_t(MalaAscii(beseda[n]))) * 16777619u;
  }
  *dolzina = n;
  return h;
}

}  // namespace

bool RIndeksPogostih::Ustreza(const char* beseda, const char* kandidat) {
  // The first two characters: the list is lower case, so a capital of the
  // given word passes too.
  for (int k = 0; k < 2; ++k) {
    if (beseda[k] != kandidat[k] && beseda[k] != char(kandidat[k] - 32)) return false;
    if (kandidat[k] == 0) break;
  }
  for (; *beseda != 0 && *kandidat != 0; ++beseda, ++kandidat) {
    if (MalaAscii(*beseda) != MalaAscii(*kandidat)) return false;
  }
  return *beseda == *kandidat;
}

void RIndeksPogostih::Zgradi(const char* const* seznam, uint32_t stevilo) {
  seznam_ = seznam;
  najdaljsa_ = 0;
  std::memset(mesta_, 0, sizeof mesta_);
  if (seznam == nullptr) return;
  if (stevilo > 255) stevilo = 255;
  for (uint32_t i = 0; i < stevilo; ++i) {
    if (seznam[i] == nullptr) continue;
    uint32_t n = 0;
    uint32_t m = Zgostitev(seznam[i], UINT32_MAX, &n) & (kMest - 1);
    if (n > najdaljsa_) najdaljsa_ = n;
    // Positions go in in list order, so along a probe sequence the earlier
    // of two equal entries always comes first.
    while (mesta_[m] != 0) m = (m + 1) & (kMest - 1);
    mesta_[m] = uint8_t(i + 1);
  }
}

int32_t RIndeksPogostih::Najdi(const char* beseda) const {
  if (seznam_ == nullptr || beseda == nullptr) return -1;
  uint32_t n = 0;
  // A word longer than every entry matches none; hashing stops there.
  uint32_t m = Zgostitev(beseda, najdaljsa_ + 1, &n) & (kMest - 1);
  if (n > najdaljsa_) return -1;
  for (; mesta_[m] != 0; m = (m + 1) & (kMest - 1)) {
    const uint32_t i = mesta_[m] - 1u;
    if (Ustreza(beseda, seznam_[i])) return int32_t(i);
  }
  return -1;
}
