// RIndeksOznak: a hash index over a pair's interned tag table, so that
// finding a tag's id costs a hash and a compare instead of a pass over the
// table. The table stays the one truth: it only ever grows at its end, and
// the index catches up with entries appended past what it has seen (by
// objects without the index) before it answers. Among equal entries the
// first keeps its id, as a pass over the table finds it. Finding an entry
// the index holds needs no table lock (the index has a lock of its own,
// shared by readers), so that lexicon objects opened at once do not queue
// for the table's lock with every tag they resolve; appending is done under
// the table's lock.
#pragma once

#include <cstdint>
#include <shared_mutex>

class RIndeksOznak {
 public:
  RIndeksOznak() = default;
  ~RIndeksOznak();
  RIndeksOznak(const RIndeksOznak&) = delete;
  RIndeksOznak& operator=(const RIndeksOznak&) = delete;

  // Forgets the table (it is loaded anew); the slots are kept.
  void Pocisti();
  // The id of a 20-byte entry the index already holds for this table, or
  // -1 (not indexed yet, or another table): then Interniraj under the
  // table's lock.
  int32_t Najdi(const char* tabela, const char* vnos) const;
  // Under the table's lock: the id of a 20-byte entry (19 characters and
  // their NUL) in a table of `velikost` bytes, appended when missing: its offset, 0 when the table
  // is full, -1 when the index has no memory (the caller then passes over
  // the table itself).
  int32_t Interniraj(char* tabela, uint32_t velikost, const char* vnos);

 private:
  static constexpr uint32_t kVnos = 20;
  static constexpr uint32_t kMest = 32768;  // a power of two, twice a full table's entries
  void Vstavi(const char* tabela, uint32_t odmik);
  int32_t Isci(const char* tabela, const char* vnos) const;
  mutable std::shared_mutex zaklep_;  // the slots and the fields below
  uint32_t* mesta_ = nullptr;  // offset + 1 of each slot's entry; 0 empty (private heap)
  const char* tabela_ = nullptr;
  uint32_t konec_ = 0;  // the table bytes indexed so far
};
