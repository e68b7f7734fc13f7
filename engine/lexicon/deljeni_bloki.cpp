/*
 * Keeps one in-memory copy of a file and fills it block by block on demand. Pripravi makes the
 * room and one atomic state per block, Blok loads a block through the caller's stream and
 * publishes it, and Sprosti frees both. Blok does not take the mutex, so Pripravi must have
 * finished before it is called, and it must not overlap Sprosti.
 */
#include "engine/lexicon/deljeni_bloki.h"

#include <cstring>
#include <new>

#include "base/core/kopica.h"
#include "base/io/datoteka.h"

// Loops because one Preberi call may deliver fewer bytes than asked. A count above n is refused,
// since subtracting it would wrap n.
bool PreberiVseIzToka(RDatoteka& tok, uint64_t polozaj, void* cilj, uint64_t n) {
  if (tok.Premakni(int64_t(polozaj), IZHODISCE_ZACETEK) != polozaj) return false;
  auto* p = static_cast<uint8_t*>(cilj);
  while (n > 0) {
    const uint64_t prebrano = tok.Preberi(p, n);
    if (prebrano == 0 || prebrano > n) return false;
    p += prebrano;
    n -= prebrano;
  }
  return true;
}

RDeljeniBloki::~RDeljeniBloki() { Sprosti(); }

bool RDeljeniBloki::Pripravi(uint64_t velikost) {
  std::lock_guard<std::mutex> zaklep(zaklep_);
  if (podatki_ != nullptr) return velikost == velikost_;
  if (velikost == 0 || velikost > SIZE_MAX / 2) return false;
  // Rounds up, so a short last block gets a state too: 10000 bytes make 3 blocks.
  const uint64_t blokov = (velikost + VELIKOST_BLOKA - 1) / VELIKOST_BLOKA;
  podatki_ = static_cast<uint8_t*>(DodeliPocisceno(size_t(velikost)));
  // Zero bytes are the empty state of every block.
  static_assert(sizeof(std::atomic<uint8_t>) == 1 && std::atomic<uint8_t>::is_always_lock_free);
  void* stanja = DodeliPocisceno(size_t(blokov));
  if (podatki_ == nullptr || stanja == nullptr) {
    SprostiPomnilnik(podatki_);
    SprostiPomnilnik(stanja);
    podatki_ = nullptr;
    return false;
  }
  stanja_ = static_cast<std::atomic<uint8_t>*>(stanja);
  for (uint64_t b = 0; b < blokov; ++b) new (&stanja_[b]) std::atomic<uint8_t>(PRAZEN);
  velikost_ = velikost;
  return true;
}

void RDeljeniBloki::Sprosti() {
  std::lock_guard<std::mutex> zaklep(zaklep_);
  SprostiPomnilnik(podatki_);
  SprostiPomnilnik(stanja_);
  podatki_ = nullptr;
  stanja_ = nullptr;
  velikost_ = 0;
}

const uint8_t* RDeljeniBloki::Blok(RDatoteka& tok, uint64_t polozaj) {
  if (podatki_ == nullptr || polozaj >= velikost_) return nullptr;
  const uint64_t zacetek = polozaj - polozaj % VELIKOST_BLOKA;
  std::atomic<uint8_t>& stanje = stanja_[zacetek / VELIKOST_BLOKA];
  uint8_t s = stanje.load(std::memory_order_acquire);
  if (s != PRIPRAVLJEN) {
    // The exchange lets one caller move the block from empty to loading; the others get null at
    // once instead of waiting.
    if (s != PRAZEN || !stanje.compare_exchange_strong(s, NALAGANJE, std::memory_order_acquire)) return nullptr;
    // This reader won the block: nobody else writes or reads its bytes
    // until it is ready. The last block of the file may be shorter.
    const uint64_t dolzina = velikost_ - zacetek < VELIKOST_BLOKA ? velikost_ - zacetek : VELIKOST_BLOKA;
    if (!PreberiVseIzToka(tok, zacetek, podatki_ + zacetek, dolzina)) {
      // Back to empty, so that a later call can try the read again.
      stanje.store(PRAZEN, std::memory_order_release);
      return nullptr;
    }
    // This release pairs with the acquire load above: a reader that sees the ready state also sees
    // the block's bytes.
    stanje.store(PRIPRAVLJEN, std::memory_order_release);
  }
  return podatki_ + zacetek;
}
