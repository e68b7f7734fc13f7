// Description queries of the data-file lexicon.
#include <cstring>

#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/zbirka2.h"

namespace {

const char kZvezdica[] = "*";
const char kBrezBesedila[] = "**";

}  // namespace

// The fixed part of a description record takes 1 + 4 + 1 + 4 + 4 = 14 bytes, or 18 when the file's
// flag adds one more 32-bit field. The variable part starts right behind it, so its readers depend
// on this length.
uint64_t PrZbirka2::DolzinaOpisa() const { return zastavice_ & zbirka::Z_OPIS_CETRTA ? 18 : 14; }

bool PrZbirka2::NaDodatkuOpisa(int32_t idOpisa, Bralnik* b) {
  const uint64_t x = DolzinaOpisa();
  uint64_t p0 = 0;
  if (!Polozaj(zbirka::ODSEK_OPISI, idOpisa, &p0) || p0 + x >= velikost_) return false;
  *b = Na(p0 + x);
  return true;
}

// Walks the variable part up to the two counts and leaves the reader on the first list. The bytes
// r and m announce m + 2r four-byte values, so r = 2 and m = 3 skip 28 bytes. A true return does
// not vouch for these reads; callers check b->ok after their own.
bool PrZbirka2::NaSeznamihOpisa(int32_t idOpisa, Bralnik* b, uint32_t* n1, uint32_t* n2) {
  if ((zastavice_ & zbirka::Z_OPIS_SEZNAMA) == 0 || !NaDodatkuOpisa(idOpisa, b)) return false;
  const uint32_t r = b->U8(), m = b->U8();
  b->Preskoci(4ull * (m + 2ull * r));
  if (zastavice_ & zbirka::Z_OPIS_BESEDILO) b->Preskoci(b->U8());
  *n1 = b->U16();
  *n2 = b->U16();
  return true;
}

// A decoded text lives in opis_ and lasts only until the next call, so a caller that needs two
// texts at once must copy the first.
const char* PrZbirka2::VrniBesediloOpisa(int32_t idOpisa) {
  if (idOpisa == 0) return kZvezdica;
  if ((zastavice_ & zbirka::Z_OPIS_BESEDILO) == 0) {
    std::memcpy(opis_, kBrezBesedila, sizeof kBrezBesedila);
    return opis_;
  }
  Bralnik b{};
  if (!NaDodatkuOpisa(idOpisa, &b)) return kZvezdica;
  const uint32_t r = b.U8(), m = b.U8();
  b.Preskoci(4ull * (m + 2ull * r));
  const uint32_t t = b.U8();
  if (!b.ok) return kZvezdica;
  uint32_t i = 0;
  // A read that fails midway ends the text at the bytes already decoded, and a text too long for
  // opis_ is cut to leave room for the NUL.
  for (; i < t && i < sizeof opis_ - 1; ++i) {
    const uint8_t c = b.U8();
    if (!b.ok) break;
    opis_[i] = char(c ^ zbirka::KLJUC_C);
  }
  opis_[i] = 0;
  return opis_;
}

int32_t PrZbirka2::VrniLemeOpisa(int32_t idOpisa, int32_t* idLem, uint64_t kapaciteta) {
  const uint64_t x = DolzinaOpisa();
  uint64_t p0 = 0;
  if (!Polozaj(zbirka::ODSEK_OPISI, idOpisa, &p0) || p0 + x + 1 >= velikost_) return 0;
  // The extra 1 steps over the byte r, which is not needed here, onto the count m of lemma ids.
  Bralnik b = Na(p0 + x + 1);
  uint64_t m = b.U8();
  if (m > kapaciteta) m = kapaciteta;
  for (uint64_t i = 0; i < m; ++i) {
    const int32_t id = int32_t(b.U32());
    if (!b.ok) return int32_t(i);
    idLem[i] = id;
  }
  return int32_t(m);
}

int32_t PrZbirka2::VrniLastnostiOpisa(int32_t idOpisa, int32_t* vrsta, uint8_t* bajt, char* razred,
                                      int32_t* zastavice, int32_t* cetrta, int32_t* peta) {
  const uint64_t x = DolzinaOpisa();
  uint64_t p0 = 0;
  uint8_t zapis[18] = {};
  // A record cut off by the end of the file counts as missing.
  if (idOpisa == 0 || !Polozaj(zbirka::ODSEK_OPISI, idOpisa, &p0) || !Beri(p0, zapis, x)) {
    if (vrsta != nullptr) *vrsta = 0;
    if (bajt != nullptr) *bajt = 0;
    if (razred != nullptr) *razred = '-';
    if (zastavice != nullptr) *zastavice = 0;
    if (cetrta != nullptr) *cetrta = 0;
    if (peta != nullptr) *peta = 0;
    return -1;
  }
  if (bajt != nullptr) *bajt = zapis[0];
  if (vrsta != nullptr) *vrsta = int32_t(zbirka::Beri32(zapis + 1));
  if (razred != nullptr) *razred = char(zapis[5]);
  if (zastavice != nullptr) *zastavice = int32_t(zbirka::Beri32(zapis + 6));
  if (cetrta != nullptr) *cetrta = int32_t(zbirka::Beri32(zapis + 10));
  // Read from the end of the fixed part: offset 14 in an 18-byte record, offset 10 in a 14-byte
  // one, where it is the same field as cetrta.
  if (peta != nullptr) *peta = int32_t(zbirka::Beri32(zapis + x - 4));
  return 0;
}

int32_t PrZbirka2::VrniSorodneOpise(int32_t idOpisa, int32_t* kode, int32_t* idOpisov, int32_t kapaciteta) {
  Bralnik b{};
  if (!NaDodatkuOpisa(idOpisa, &b)) return 0;
  const uint32_t r = b.U8(), m = b.U8();
  const int32_t n = kapaciteta < 0 ? 0 : int32_t(r) < kapaciteta ? int32_t(r) : kapaciteta;
  // The codes and the ids are two separate arrays of r values behind the m lemma ids, hence two
  // readers. With r = 2 and m = 3 the codes start 12 bytes on and the ids 20.
  const uint64_t kode0 = b.p + 4ull * m;
  Bralnik bk = Na(kode0), bi = Na(kode0 + 4ull * r);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t koda = int32_t(bk.U32()), id = int32_t(bi.U32());
    if (!b.ok || !bk.ok || !bi.ok) return i;
    kode[i] = koda;
    idOpisov[i] = id;
  }
  return n;
}

int32_t PrZbirka2::VrniPrviSeznamOpisa(int32_t idOpisa, int32_t* idji, int32_t kapaciteta) {
  Bralnik b{};
  uint32_t n1 = 0, n2 = 0;
  if (!NaSeznamihOpisa(idOpisa, &b, &n1, &n2)) return 0;
  const int32_t n = kapaciteta < 0 ? 0 : int32_t(n1) < kapaciteta ? int32_t(n1) : kapaciteta;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t id = int32_t(b.U32());
    if (!b.ok) return i;
    idji[i] = id;
  }
  return b.ok ? n : 0;
}

int32_t PrZbirka2::VrniDrugiSeznamOpisa(int32_t idOpisa, int32_t* drugi, int32_t* prvi, int32_t kapaciteta) {
  Bralnik b{};
  uint32_t n1 = 0, n2 = 0;
  if (!NaSeznamihOpisa(idOpisa, &b, &n1, &n2)) return 0;
  b.Preskoci(4ull * n1);
  const int32_t n = kapaciteta < 0 ? 0 : int32_t(n2) < kapaciteta ? int32_t(n2) : kapaciteta;
  // The second column starts after all n2 values of the first, so this offset must use n2 and not
  // the capped n; otherwise a small kapaciteta would pair the wrong values.
  Bralnik bd = Na(b.p + 4ull * n2);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t a = int32_t(b.U32()), c = int32_t(bd.U32());
    if (!b.ok || !bd.ok) return i;
    prvi[i] = a;
    drugi[i] = c;
  }
  return n;
}

// The text's signature picks a bucket holding an offset and a count of candidate ids, and
// comparing the full text settles which candidate is meant. Each comparison rewrites opis_, so
// besedilo must not point there.
int32_t PrZbirka2::NajdiOpisPoBesedilu(const char* besedilo) {
  const uint32_t indeks = odseki_[zbirka::ODSEK_INDEKS_OPISOV];
  if ((zastavice_ & zbirka::Z_INDEKS_OPISOV) == 0 || indeks == 0 || besedilo == nullptr) return 0;
  const size_t n = std::strlen(besedilo);
  const uint32_t podpis = zbirka::IzracunajPodpisBesede(besedilo, n);
  Bralnik b = Na(uint64_t(indeks) + uint64_t(zbirka::VELIKOST_VEDRA) * podpis);
  const uint32_t odmik = b.U32();
  const uint32_t stevilo = b.U16();
  if (!b.ok || odmik == 0 || stevilo == 0) return 0;
  for (uint32_t k = 0; k < stevilo; ++k) {
    Bralnik bi = Na(uint64_t(indeks) + odmik + 4ull * k);
    const int32_t id = int32_t(bi.U32());
    if (!bi.ok) return 0;
    if (std::strcmp(VrniBesediloOpisa(id), besedilo) == 0) return id;
  }
  return 0;
}
