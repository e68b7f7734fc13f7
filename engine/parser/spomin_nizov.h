// RSpominNizov: answers of a text-keyed step of the analyser, remembered by
// the exact bytes of the text (and of whatever else the caller puts in the
// key). The clause search hands the same clause and group texts to the same
// steps many times over under different candidate states; a step whose
// answer depends on nothing but the key gives it once and replays it after.
//
// The memo may hold answers that depend on a state outside the key as well,
// under a stamp: the caller passes the state's change count with every use
// (Zig), and a different count empties the memo. It holds at most
// `najvecBajtov` of keys and answers (an estimate with the table's own
// cost); the answer that would pass that empties it first, so the memory
// stays bounded whatever the input. Nothing is shared: one memo per
// analyser, used by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

template <class V>
class RSpominNizov {
 public:
  explicit RSpominNizov(size_t najvecBajtov) : najvecBajtov_(najvecBajtov) {}

  // The remembered answer of the key, null when there is none.
  const V* Najdi(std::string_view kljuc) const {
    const auto i = odgovori_.find(kljuc);
    return i == odgovori_.end() ? nullptr : &i->second;
  }
  void Shrani(std::string_view kljuc, const V& v) {
    const size_t cena = kljuc.size() + sizeof(V) + kCenaVnosa;
    if (bajtov_ + cena > najvecBajtov_) Izprazni();
    if (cena > najvecBajtov_) return;
    if (odgovori_.emplace(std::string(kljuc), v).second) bajtov_ += cena;
  }
  // The state the answers depend on besides the key: a change empties the memo.
  void Zig(uint64_t zig) {
    if (zig == zig_) return;
    Izprazni();
    zig_ = zig;
  }
  void Izprazni() {
    odgovori_.clear();
    bajtov_ = 0;
  }
  size_t Velikost() const { return odgovori_.size(); }

 private:
  // What an entry costs beyond its key and answer: the node, its hash and
  // the string's own record.
  static constexpr size_t kCenaVnosa = 64;

  struct Razprsi {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, V, Razprsi, std::equal_to<>> odgovori_;
  size_t najvecBajtov_;
  size_t bajtov_ = 0;
  uint64_t zig_ = 0;
};
