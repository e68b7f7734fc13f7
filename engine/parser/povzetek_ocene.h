// T_POVZETEK_OCENE: the packed summary of one evaluation, a little-endian
// byte record the evaluator writes and the chart stores beside a
// constituent (and reads back when it compares constituents):
//
//   0  1 byte   S  distinct score values
//   1  2 bytes  E  semantic-score entries
//   3  2 bytes  P  pair-score entries
//   5  2 bytes  G  chosen groups
//   7  8 x S       the distinct score values (signed 64-bit)
//      5 x E       per semantic score: id (4), score index (1)
//      10 x P      per pair score: first id (4), second id (4), score index (1), relation (1)
//      per group   score index (1), member count (1), first member (2), chosen id per member (4 each)
//
// A score index is a position in the list of distinct values. The helpers
// read from a record known to be long enough; callers check the length with
// DolzinaGlavePovzetka first.
#pragma once

#include <cstdint>
#include <cstring>

namespace povzetek {

constexpr int32_t ODMIK_VREDNOSTI = 0;  // S
constexpr int32_t ODMIK_POMENOV = 1;    // E
constexpr int32_t ODMIK_PAROV = 3;      // P
constexpr int32_t ODMIK_SKUPIN = 5;     // G
constexpr int32_t GLAVA = 7;
constexpr int32_t VREDNOST = 8;         // bytes per distinct value
constexpr int32_t POMEN = 5;            // bytes per semantic score
constexpr int32_t PAR = 10;             // bytes per pair score
constexpr int32_t GLAVA_SKUPINE = 4;    // bytes of a group before its ids
constexpr int32_t ID_SKUPINE = 4;       // bytes per member id

inline uint16_t Beri16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Beri32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
inline int64_t Beri64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  int64_t s;
  memcpy(&s, &v, sizeof s);
  return s;
}
inline void Pisi16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Pisi32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void Pisi64(uint8_t* p, int64_t s) {
  uint64_t v;
  memcpy(&v, &s, sizeof v);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline int32_t SteviloVrednosti(const uint8_t* r) { return r[ODMIK_VREDNOSTI]; }
inline int32_t SteviloPomenov(const uint8_t* r) { return Beri16(r + ODMIK_POMENOV); }
inline int32_t SteviloParov(const uint8_t* r) { return Beri16(r + ODMIK_PAROV); }
inline int32_t SteviloSkupin(const uint8_t* r) { return Beri16(r + ODMIK_SKUPIN); }
// Offsets of the sections after the header.
inline int32_t ZacetekPomenov(const uint8_t* r) { return GLAVA + VREDNOST * SteviloVrednosti(r); }
inline int32_t ZacetekParov(const uint8_t* r) { return ZacetekPomenov(r) + POMEN * SteviloPomenov(r); }
inline int32_t ZacetekSkupin(const uint8_t* r) { return ZacetekParov(r) + PAR * SteviloParov(r); }
// Distinct value i.
inline int64_t Vrednost(const uint8_t* r, int32_t i) { return Beri64(r + GLAVA + VREDNOST * i); }
// Bytes up to the groups section, 0 when `dolzina` cannot hold the header.
inline int32_t DolzinaGlavePovzetka(const uint8_t* r, int32_t dolzina) {
  if (r == nullptr || dolzina < GLAVA) return 0;
  const int32_t n = ZacetekSkupin(r);
  return n <= dolzina ? n : 0;
}

// A checked view of one record: the constructor checks that the record's
// counts fit its length (a record that does not fit reads as empty), after
// which every entry can be read without further checks.
class RPogled {
 public:
  RPogled(const uint8_t* r, int32_t dolzina) {
    if (DolzinaGlavePovzetka(r, dolzina) == 0) return;
    int32_t odmik = ZacetekSkupin(r);
    const int32_t g = SteviloSkupin(r);
    if (g > SKUPIN) return;
    for (int32_t i = 0; i < g; ++i) {
      if (odmik + GLAVA_SKUPINE > dolzina) return;
      const int32_t clanov = r[odmik + 1];
      if (r[odmik] >= SteviloVrednosti(r) || odmik + GLAVA_SKUPINE + ID_SKUPINE * clanov > dolzina) return;
      skupine_[i] = odmik;
      odmik += GLAVA_SKUPINE + ID_SKUPINE * clanov;
    }
    for (int32_t i = 0; i < SteviloPomenov(r); ++i)
      if (r[ZacetekPomenov(r) + POMEN * i + 4] >= SteviloVrednosti(r)) return;
    for (int32_t i = 0; i < SteviloParov(r); ++i)
      if (r[ZacetekParov(r) + PAR * i + 8] >= SteviloVrednosti(r)) return;
    r_ = r;
    skupin_ = g;
  }

  int32_t Pomenov() const { return r_ ? SteviloPomenov(r_) : 0; }
  uint32_t PomenId(int32_t i) const { return Beri32(r_ + ZacetekPomenov(r_) + POMEN * i); }
  int64_t PomenOcena(int32_t i) const { return Vrednost(r_, r_[ZacetekPomenov(r_) + POMEN * i + 4]); }

  int32_t Parov() const { return r_ ? SteviloParov(r_) : 0; }
  uint32_t ParPrvi(int32_t i) const { return Beri32(r_ + ZacetekParov(r_) + PAR * i); }
  uint32_t ParDrugi(int32_t i) const { return Beri32(r_ + ZacetekParov(r_) + PAR * i + 4); }
  int64_t ParOcena(int32_t i) const { return Vrednost(r_, r_[ZacetekParov(r_) + PAR * i + 8]); }
  uint8_t ParRelacija(int32_t i) const { return r_[ZacetekParov(r_) + PAR * i + 9]; }

  int32_t Skupin() const { return skupin_; }
  int64_t SkupinaOcena(int32_t g) const { return Vrednost(r_, r_[skupine_[g]]); }
  int32_t SkupinaClanov(int32_t g) const { return r_[skupine_[g] + 1]; }
  int32_t SkupinaPrvi(int32_t g) const { return Beri16(r_ + skupine_[g] + 2); }
  uint32_t SkupinaId(int32_t g, int32_t j) const { return Beri32(r_ + skupine_[g] + GLAVA_SKUPINE + ID_SKUPINE * j); }

  // Groups a record can hold (the evaluator makes at most 10).
  static constexpr int32_t SKUPIN = 10;

 private:
  const uint8_t* r_ = nullptr;
  int32_t skupin_ = 0;
  int32_t skupine_[SKUPIN] = {};
};

}  // namespace povzetek
