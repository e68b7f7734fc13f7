// PrUporabniskiSlovar: one dictionary of a language pair, the shared
// (read-only) or the user's (writable) one. Every pair's shared data hold two,
// built empty when the process starts and destroyed when it ends. This is the
// object's empty state and its release; the tables, loaders and look-ups
// belong with the dictionary files.
#pragma once

#include <cstdint>

class PrUporabniskiSlovar {
 public:
  static constexpr int32_t PRAZEN = -99;  // nothing loaded, or cleared

  // Empty: status PRAZEN, no pool, every count 0. Allocates nothing.
  PrUporabniskiSlovar() = default;
  // Clears the dictionary (Pocisti).
  virtual ~PrUporabniskiSlovar();
  PrUporabniskiSlovar(const PrUporabniskiSlovar&) = delete;
  PrUporabniskiSlovar& operator=(const PrUporabniskiSlovar&) = delete;

  // Frees the string pool to the private heap and makes the dictionary empty
  // again (status PRAZEN, mode 0, counts 0). Safe on an empty dictionary.
  void Pocisti();

  int32_t stanje = PRAZEN;  // PRAZEN; -1 loading or failed part-way; 0 loaded
  int32_t nacin = 0;        // 0 none, 1 shared dictionary, 2 user dictionary
  // String pool: every text of every table, each ended by a 0 (private heap).
  char* nizi = nullptr;
  int32_t dolzinaNizov = 0;
  int32_t kapacitetaNizov = 0;
};
