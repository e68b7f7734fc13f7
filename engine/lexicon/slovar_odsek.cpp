// The shared dictionary as a section of the lexicon data file: the string
// pool (scrambled with a running key), then each table as a count followed
// by its arrays, all numbers 32-bit little-endian. The reader checks every
// count against the bytes left in the file and every reference against its
// table or the pool before the dictionary is used.
#include <algorithm>
#include <cstring>
#include <limits>

#include "base/core/kopica.h"
#include "base/io/datoteka.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/slovar_dnevnik.h"
#include "engine/lexicon/uporabniski_slovar.h"

namespace {

// Writer and reader share these three values, so changing one makes the pools of existing files
// unreadable. The key starts at 0xA7; the next is (167 * 29 + 149) mod 256 = 0x80, then 0x15.
constexpr uint8_t kKljucZacetek = 0xA7;
constexpr uint8_t kKljucKrat = 0x1D;
constexpr uint8_t kKljucPlus = 0x95;

// XOR with a key that depends only on the byte's position, so a second call over the same bytes
// restores them. The key restarts with each call, so the pool has to go through in one piece from
// its first byte.
void Premesaj(char* p, int32_t n) {
  uint8_t k = kKljucZacetek;
  for (int32_t i = 0; i < n; ++i) {
    p[i] = char(uint8_t(p[i]) ^ k);
    k = uint8_t(k * kKljucKrat + kKljucPlus);
  }
}

// Writes 32-bit values through a small buffer.
class Pisalec {
 public:
  explicit Pisalec(RDatoteka* d) : d_(d) {}
  // Sends what is still buffered, so the stream must outlive this object.
  ~Pisalec() { Izprazni(); }
  void U32(int32_t v) {
    // The buffer holds exactly 1024 values; the next one empties it first, so the write below
    // stays inside it.
    if (n_ + 4 > sizeof b_) Izprazni();
    zbirka::Pisi32(b_ + n_, uint32_t(v));
    n_ += 4;
  }
  void Bajti(const void* p, size_t n) {
    // Numbers still buffered belong before these bytes in the file, so they go out first.
    Izprazni();
    if (n > 0) d_->Zapisi(p, n);
  }
  void Izprazni() {
    if (n_ > 0) d_->Zapisi(b_, n_);
    n_ = 0;
  }

 private:
  RDatoteka* d_;
  uint8_t b_[4096];
  size_t n_ = 0;
};

// Reads the section; `ok` turns false at the first short read or a count
// that the rest of the file cannot hold.
class Bralec {
 public:
  explicit Bralec(RDatoteka* d) : d_(d) {
    // The budget runs from the current position to the end of the file, so the section need not
    // start at offset 0. An unusable size or position leaves a budget of 0, and every read of at
    // least one byte then fails.
    const uint64_t velikost = d->VrniVelikost(), polozaj = d->VrniPolozaj();
    ostane_ = velikost != UINT64_MAX && polozaj != UINT64_MAX && polozaj <= velikost ? velikost - polozaj : 0;
  }
  bool Bajti(void* p, uint64_t n) {
    // A failure is sticky: once `ok` is false, all later reads fail as well, even those that would
    // fit.
    if (!ok || n > ostane_) return ok = false;
    auto* c = static_cast<uint8_t*>(p);
    uint64_t ostalo = n;
    while (ostalo > 0) {
      // One call may deliver fewer bytes than asked for, so the loop goes on until all have come;
      // 0 or more than asked counts as failure.
      const uint64_t r = d_->Preberi(c, ostalo);
      if (r == 0 || r > ostalo) return ok = false;
      c += r;
      ostalo -= r;
    }
    ostane_ -= n;
    return true;
  }
  int32_t U32() {
    uint8_t b[4] = {};
    // A failed read yields 0, which is also a valid value; only `ok` tells the two apart.
    return Bajti(b, 4) ? int32_t(zbirka::Beri32(b)) : 0;
  }
  // A count of records of `velikost` bytes each that the file can hold.
  int32_t Stevilo(uint64_t velikost) {
    const int32_t n = U32();
    // The product is taken in 64 bits and cannot wrap. With 100 bytes left after the count and
    // records of 8, a count of 12 passes (96) and 13 is refused (104). The upper limit lets
    // callers add 1 without overflow.
    if (n < 0 || uint64_t(n) * velikost > ostane_ || n >= std::numeric_limits<int32_t>::max() - 1) ok = false;
    return ok ? n : 0;
  }
  bool ok = true;

 private:
  RDatoteka* d_;
  uint64_t ostane_;
};

// An offset of -1 means "no text" and passes only where `lahkoBrez` allows it; otherwise the range
// is 0 to dolzina - 1, so an empty pool accepts no real offset.
bool VBesedilu(int32_t odmik, int32_t dolzina, bool lahkoBrez) {
  return (lahkoBrez && odmik == -1) || (odmik >= 0 && odmik < dolzina);
}

bool ImaNul(const char* p, size_t n) { return std::memchr(p, 0, n) != nullptr; }

}  // namespace

// Works only in mode 1 and returns -1 otherwise. The order of the arrays below is the file format:
// PreberiIzZbirke reads them in the same order, so a change here needs the same change there.
int32_t PrUporabniskiSlovar::ZapisiVZbirko(RDatoteka* d) {
  if (nacin != 1 || d == nullptr) return -1;
  Pisalec p(d);
  p.U32(dolzinaNizov);
  p.Izprazni();
  if (dolzinaNizov > 0) {
    // The pool is scrambled in place, written and scrambled again to restore it. Between the two
    // calls its texts are unreadable, so nothing else may use the pool meanwhile.
    Premesaj(nizi, dolzinaNizov);
    p.Bajti(nizi, size_t(dolzinaNizov));
    Premesaj(nizi, dolzinaNizov);
  }
  for (const TTabelaSlovarja<T_PAR>* t : {&tabelaST, &tabelaBE}) {
    p.U32(t->stevilo);
    // Tables go out field by field, not record by record: the pairs (10, 20) and (30, 40) become
    // 2, 10, 30, 20, 40.
    for (int32_t i = 0; i < t->stevilo; ++i) p.U32(t->v[i].kljuc);
    for (int32_t i = 0; i < t->stevilo; ++i) p.U32(t->v[i].vrednost);
  }
  p.U32(tabelaGE.stevilo);
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) p.U32(tabelaGE.v[i].idGesla);
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) p.U32(tabelaGE.v[i].idOznake);
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) p.U32(tabelaGE.v[i].kljuc);
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) p.U32(tabelaGE.v[i].vrednost);
  p.U32(tabelaZV.stevilo);
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) p.U32(tabelaZV.v[i].steviloBesed);
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) {
    // The five pairs of a record stay together, and all five are written whatever `steviloBesed`
    // says, which keeps the record size fixed.
    for (int k = 0; k < 5; ++k) {
      p.U32(tabelaZV.v[i].pari[k][0]);
      p.U32(tabelaZV.v[i].pari[k][1]);
    }
  }
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) p.U32(tabelaZV.v[i].besedilo);
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) p.U32(tabelaZV.v[i].oznaka);
  p.U32(tabelaSI.stevilo);
  p.Izprazni();
  // This field takes a single byte in the file, so it bypasses U32, which would write four.
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) p.Bajti(&tabelaSI.v[i].koda, 1);
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) p.U32(tabelaSI.v[i].izvor);
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) p.U32(tabelaSI.v[i].cilj);
  p.U32(tabelaSK.stevilo);
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) p.U32(tabelaSK.v[i].prviElement);
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) p.U32(tabelaSK.v[i].steviloElementov);
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) p.U32(tabelaSK.v[i].prvaAkcija);
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) p.U32(tabelaSK.v[i].steviloAkcij);
  p.U32(elementiSK.stevilo);
  for (int32_t i = 0; i < elementiSK.stevilo; ++i) p.U32(elementiSK.v[i].natancno);
  for (int32_t i = 0; i < elementiSK.stevilo; ++i) p.U32(elementiSK.v[i].besedilo);
  p.U32(steviloAkcij);
  for (int32_t i = 0; i < steviloAkcij; ++i) p.U32(vrsteAkcij[i]);
  for (int32_t i = 0; i < steviloAkcij; ++i) p.U32(polozajiAkcij[i]);
  for (int32_t i = 0; i < steviloAkcij; ++i) p.U32(vrednostiAkcij[i]);
  p.U32(tabelaAN.stevilo);
  p.Izprazni();
  // These records are copied as they lie in memory, so the layout and size of T_VNOSSEZNAMA are
  // part of the file format.
  if (tabelaAN.stevilo > 0) p.Bajti(tabelaAN.v, size_t(tabelaAN.stevilo) * sizeof(T_VNOSSEZNAMA));
  return 0;
}

// Returns 0 on success, -1 for a wrong mode or no stream, -2 when HraniTabele() is true, -3 when
// memory runs out and -4 when the section is cut or damaged.
int32_t PrUporabniskiSlovar::PreberiIzZbirke(RDatoteka* d, int32_t nacin_) {
  if (nacin_ != 1 || d == nullptr) return -1;
  nacin = 1;
  if (HraniTabele()) return -2;
  stanje = -1;
  Bralec b(d);
  bool pomnilnik = true;
  // Every refusal after this point leaves through here, so a half-read dictionary is cleared
  // before the report. `pomnilnik` is captured by reference and must be set to false before the
  // call for the result to be -3.
  auto zavrni = [&](const char* razlog) {
    Pocisti();
    ZabeleziSlovar(nullptr, 0, razlog);
    return pomnilnik ? -4 : -3;
  };
  const int32_t l = b.Stevilo(1);
  // The second test keeps l + 1000, the capacity set below, within 32 bits.
  if (!b.ok || l > std::numeric_limits<int32_t>::max() - 1000) {
    return zavrni("the lexicon file's dictionary section is cut");
  }
  nizi = static_cast<char*>(PrilagodiPomnilnik(nullptr, size_t(l) + 1000));
  if (nizi == nullptr) {
    pomnilnik = false;
    return zavrni("out of memory for the lexicon file's dictionary");
  }
  kapacitetaNizov = l + 1000;
  if (!b.Bajti(nizi, uint64_t(l))) return zavrni("the lexicon file's dictionary section is cut");
  Premesaj(nizi, l);
  dolzinaNizov = l;

  // Each table: its count, then room for count + 1 records.
  auto pripravi = [&](auto& t, uint64_t velikost) {
    // `velikost` is the record's size in the file, not in memory. The arrays are then filled
    // without testing each read: a short one leaves zeros, and the next count or the final test of
    // `b.ok` catches it.
    const int32_t n = b.Stevilo(velikost);
    if (!b.ok) return false;
    if (!t.Povecaj(n + 1)) {
      pomnilnik = false;
      return false;
    }
    t.stevilo = n;
    return true;
  };
  for (TTabelaSlovarja<T_PAR>* t : {&tabelaST, &tabelaBE}) {
    if (!pripravi(*t, 8)) return zavrni("the lexicon file's dictionary section is damaged");
    for (int32_t i = 0; i < t->stevilo; ++i) t->v[i].kljuc = b.U32();
    for (int32_t i = 0; i < t->stevilo; ++i) t->v[i].vrednost = b.U32();
  }
  if (!pripravi(tabelaGE, 16)) return zavrni("the lexicon file's dictionary section is damaged");
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) tabelaGE.v[i].idGesla = b.U32();
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) tabelaGE.v[i].idOznake = b.U32();
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) tabelaGE.v[i].kljuc = b.U32();
  for (int32_t i = 0; i < tabelaGE.stevilo; ++i) tabelaGE.v[i].vrednost = b.U32();
  // 52 bytes are 13 numbers: the word count, five pairs and two text offsets.
  if (!pripravi(tabelaZV, 52)) return zavrni("the lexicon file's dictionary section is damaged");
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) tabelaZV.v[i].steviloBesed = b.U32();
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) {
    for (int k = 0; k < 5; ++k) {
      tabelaZV.v[i].pari[k][0] = b.U32();
      tabelaZV.v[i].pari[k][1] = b.U32();
    }
  }
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) tabelaZV.v[i].besedilo = b.U32();
  for (int32_t i = 0; i < tabelaZV.stevilo; ++i) tabelaZV.v[i].oznaka = b.U32();
  // 9 bytes: one for `koda` and four each for `izvor` and `cilj`.
  if (!pripravi(tabelaSI, 9)) return zavrni("the lexicon file's dictionary section is damaged");
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) b.Bajti(&tabelaSI.v[i].koda, 1);
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) tabelaSI.v[i].izvor = b.U32();
  for (int32_t i = 0; i < tabelaSI.stevilo; ++i) tabelaSI.v[i].cilj = b.U32();
  if (!pripravi(tabelaSK, 16)) return zavrni("the lexicon file's dictionary section is damaged");
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) tabelaSK.v[i].prviElement = b.U32();
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) tabelaSK.v[i].steviloElementov = b.U32();
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) tabelaSK.v[i].prvaAkcija = b.U32();
  for (int32_t i = 0; i < tabelaSK.stevilo; ++i) tabelaSK.v[i].steviloAkcij = b.U32();
  if (!pripravi(elementiSK, 8)) return zavrni("the lexicon file's dictionary section is damaged");
  for (int32_t i = 0; i < elementiSK.stevilo; ++i) elementiSK.v[i].natancno = b.U32();
  for (int32_t i = 0; i < elementiSK.stevilo; ++i) elementiSK.v[i].besedilo = b.U32();
  // The actions are three parallel arrays under one count, hence 12 bytes each and a growth call
  // of their own instead of `pripravi`.
  const int32_t akcij = b.Stevilo(12);
  if (!b.ok) return zavrni("the lexicon file's dictionary section is damaged");
  if (!PovecajAkcije(akcij + 1)) {
    pomnilnik = false;
    return zavrni("out of memory for the lexicon file's dictionary");
  }
  steviloAkcij = akcij;
  for (int32_t i = 0; i < akcij; ++i) vrsteAkcij[i] = b.U32();
  for (int32_t i = 0; i < akcij; ++i) polozajiAkcij[i] = b.U32();
  for (int32_t i = 0; i < akcij; ++i) vrednostiAkcij[i] = b.U32();
  if (!pripravi(tabelaAN, sizeof(T_VNOSSEZNAMA))) return zavrni("the lexicon file's dictionary section is damaged");
  if (tabelaAN.stevilo > 0) b.Bajti(tabelaAN.v, uint64_t(tabelaAN.stevilo) * sizeof(T_VNOSSEZNAMA));
  // Since failures are sticky, this one test covers all the array reads above; it has to come
  // before the checks below, which would otherwise judge zeros put in for missing data.
  if (!b.ok) return zavrni("the lexicon file's dictionary section is cut");

  // Every reference must lie in its table or the pool, every text must end
  // inside the pool and every record's counts must fit its arrays.
  const int32_t n = dolzinaNizov;
  // With a zero as the pool's last byte, a text starting at any valid offset ends inside the pool.
  // The strlen below relies on this.
  bool ok = n == 0 || nizi[n - 1] == 0;
  for (const TTabelaSlovarja<T_PAR>* t : {&tabelaST, &tabelaBE}) {
    for (int32_t i = 0; ok && i < t->stevilo; ++i) {
      // A key is required, but the value may be -1: an entry can consist of a key alone.
      ok = VBesedilu(t->v[i].kljuc, n, false) && VBesedilu(t->v[i].vrednost, n, true);
    }
  }
  for (int32_t i = 0; ok && i < tabelaGE.stevilo; ++i) {
    ok = VBesedilu(tabelaGE.v[i].kljuc, n, true) && VBesedilu(tabelaGE.v[i].vrednost, n, true);
  }
  for (int32_t i = 0; ok && i < tabelaZV.stevilo; ++i) {
    const T_ZV& z = tabelaZV.v[i];
    // The limit of 5 matches the five pair slots. The length is measured last, once the offset is
    // known to be valid; 19 characters and the terminator fill 20 bytes.
    ok = z.steviloBesed >= 1 && z.steviloBesed <= 5 && VBesedilu(z.besedilo, n, false) &&
         VBesedilu(z.oznaka, n, false) && std::strlen(nizi + z.oznaka) <= 19;
  }
  for (int32_t i = 0; ok && i < tabelaSK.stevilo; ++i) {
    const T_SK& s = tabelaSK.v[i];
    // The count is compared with what remains after the start, because start + count could
    // overflow. Of 10 elements, start 8 allows a count of 2 but not 3, and start 10 allows only 0.
    ok = s.prviElement >= 0 && s.steviloElementov >= 0 && s.prviElement <= elementiSK.stevilo &&
         s.steviloElementov <= elementiSK.stevilo - s.prviElement && s.prvaAkcija >= 0 && s.steviloAkcij >= 0 &&
         s.prvaAkcija <= steviloAkcij && s.steviloAkcij <= steviloAkcij - s.prvaAkcija;
  }
  for (int32_t i = 0; ok && i < elementiSK.stevilo; ++i) ok = VBesedilu(elementiSK.v[i].besedilo, n, false);
  for (int32_t i = 0; ok && i < tabelaAN.stevilo; ++i) {
    const T_VNOSSEZNAMA& z = tabelaAN.v[i];
    ok = z.steviloElementov >= 1 && z.steviloElementov <= 5 && ImaNul(z.ime, sizeof z.ime);
    // All five element texts need a terminator within their arrays, even those beyond
    // `steviloElementov`.
    for (int k = 0; ok && k < 5; ++k) ok = ImaNul(z.elementi[k], sizeof z.elementi[k]);
  }
  if (!ok) return zavrni("the lexicon file's dictionary section holds references out of range");
  // Reached only when every check has passed; until here the state was -1, set before the first
  // read.
  stanje = 0;
  return 0;
}
