#include "engine/lexicon/indeks_oznak.h"

#include <cstring>
#include <mutex>

#include "base/core/kopica.h"

namespace {

uint32_t Zgostitev(const char* vnos, uint32_t n) {
  uint32_t h = 2166136261u;
  for (uint32_t i = 0; i < n; ++i) h = (h ^ uint8_t(vnos[i])) * 16777619u;
  return h;
}

}  // namespace

RIndeksOznak::~RIndeksOznak() { SprostiPomnilnik(mesta_); }

void RIndeksOznak::Pocisti() {
  std::unique_lock<std::shared_mutex> zaklep(zaklep_);
  if (mesta_ != nullptr) std::memset(mesta_, 0, kMest * sizeof(uint32_t));
  tabela_ = nullptr;
  konec_ = 0;
}

void RIndeksOznak::Vstavi(const char* tabela, uint32_t odmik) {
  uint32_t m = Zgostitev(tabela + odmik, kVnos) & (kMest - 1);
  for (; mesta_[m] != 0; m = (m + 1) & (kMest - 1)) {
    if (std::memcmp(tabela + mesta_[m] - 1, tabela + odmik, kVnos) == 0) return;  // the first one stays
  }
  mesta_[m] = odmik + 1;
}

int32_t RIndeksOznak::Isci(const char* tabela, const char* vnos) const {
  for (uint32_t m = Zgostitev(vnos, kVnos) & (kMest - 1); mesta_[m] != 0; m = (m + 1) & (kMest - 1)) {
    if (std::memcmp(tabela + mesta_[m] - 1, vnos, kVnos) == 0) return int32_t(mesta_[m] - 1);
  }
  return -1;
}

int32_t RIndeksOznak::Najdi(const char* tabela, const char* vnos) const {
  std::shared_lock<std::shared_mutex> zaklep(zaklep_);
  // Entries past what the index holds may repeat none of those it holds
  // (each is appended only when missing), so a hit here is the first.
  if (mesta_ == nullptr || tabela != tabela_) return -1;
  return Isci(tabela, vnos);
}

int32_t RIndeksOznak::Interniraj(char* tabela, uint32_t velikost, const char* vnos) {
  std::unique_lock<std::shared_mutex> zaklep(zaklep_);
  if (mesta_ == nullptr) {
    mesta_ = static_cast<uint32_t*>(PrilagodiPomnilnik(nullptr, kMest * sizeof(uint32_t)));
    if (mesta_ == nullptr) return -1;
    std::memset(mesta_, 0, kMest * sizeof(uint32_t));
  }
  // Another table: start over.
  if (tabela != tabela_) {
    std::memset(mesta_, 0, kMest * sizeof(uint32_t));
    tabela_ = tabela;
    konec_ = 0;
  }
  // The entries appended since the last call.
  uint32_t p = konec_;
  for (; tabela[p] != 0 && p + kVnos <= velikost; p += kVnos) Vstavi(tabela, p);
  konec_ = p;
  const int32_t id = Isci(tabela, vnos);
  if (id >= 0) return id;
  if (p + 21 >= velikost) return 0;  // full
  tabela[p + 19] = 0;
  tabela[p + 20] = 0;  // the new end of the table
  std::memcpy(tabela + p, vnos, kVnos);
  Vstavi(tabela, p);
  konec_ = p + kVnos;
  return int32_t(p);
}
