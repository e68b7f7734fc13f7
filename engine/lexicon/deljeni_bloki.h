// RDeljeniBloki: the blocks of a pair's data file read from disk, kept once
// for all the pair's lexicon objects. A word look-up walks the trie over
// several megabytes of the file again and again; a cache per object either
// misses (two system calls a block) or costs megabytes per connection. Here
// each block is read once, by the first object that needs it, and then
// copied from memory by every object without a lock: a block's state goes
// from empty to loading (one reader won it) to ready, and only ready blocks
// are read. A reader that finds its block being loaded by another reads the
// bytes itself. Memory grows with the blocks read, up to the file's size
// (the room comes as untouched pages).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class RDatoteka;

// The stream's n bytes at a position, all of them: false when it has fewer.
bool PreberiVseIzToka(RDatoteka& tok, uint64_t polozaj, void* cilj, uint64_t n);

class RDeljeniBloki {
 public:
  static constexpr uint64_t VELIKOST_BLOKA = 4096;

  RDeljeniBloki() = default;
  ~RDeljeniBloki();
  RDeljeniBloki(const RDeljeniBloki&) = delete;
  RDeljeniBloki& operator=(const RDeljeniBloki&) = delete;

  // Room for a file of `velikost` bytes, made by the first call; true when
  // the room is there for that size (a later call with another size, or no
  // memory: false, and the caller reads by itself).
  bool Pripravi(uint64_t velikost);
  // Gives the room back when no object reads any more (the pair's data are
  // released).
  void Sprosti();
  // The bytes of the file's block that holds the position when the block
  // is ready or this call reads it now through the stream (they stay valid
  // and unchanged until Sprosti); null otherwise (the caller then reads
  // by itself). A ready block's bytes run to the file's end at most.
  const uint8_t* Blok(RDatoteka& tok, uint64_t polozaj);

 private:
  enum : uint8_t { PRAZEN = 0, NALAGANJE = 1, PRIPRAVLJEN = 2 };
  std::mutex zaklep_;  // Pripravi and Sprosti
  uint8_t* podatki_ = nullptr;                // the file's bytes, block by block (private heap)
  std::atomic<uint8_t>* stanja_ = nullptr;    // one state per block (private heap)
  uint64_t velikost_ = 0;
};
