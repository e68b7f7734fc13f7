// RIndeksPogostih: a hash index over a frequent-word list, so that a look-up
// in the frequent-word cache costs one hash of the word and a compare or two
// instead of a pass over the whole list. The match rule is the cache's: the
// word equals a list entry with ASCII letters compared without case, and each
// of its first two characters is the entry's own character or that
// character's capital (entity names such as "&Scaron;" fold with the rest).
// Among several entries that match, the first in the list wins.
#pragma once

#include <cstdint>

class RIndeksPogostih {
 public:
  // Indexes a list of at most 255 words (null: an empty index).
  void Zgradi(const char* const* seznam, uint32_t stevilo);
  // The list the index was built over (null before the first build).
  const char* const* Seznam() const { return seznam_; }
  // The position of the first list entry the word matches, or -1.
  int32_t Najdi(const char* beseda) const;

  // The match rule itself, for one entry.
  static bool Ustreza(const char* beseda, const char* kandidat);

 private:
  static constexpr uint32_t kMest = 512;  // a power of two above twice the longest list
  const char* const* seznam_ = nullptr;
  uint32_t najdaljsa_ = 0;   // the longest entry's length
  uint8_t mesta_[kMest] = {};  // list position + 1 of each slot; 0 empty
};
