/*
 * Walks the table entries of one group that share a given first node, in ascending table order.
 * Each group's entries are cached sorted by first node, then entry index, and reread when the key
 * differs, so one node's entries form a contiguous range. A walk starts with Prvi, continues with
 * Naslednji and ends at n_; if the key changes midway, it scans the table directly.
 */
#include "engine/parser/zacetki_clenov.h"

#include <algorithm>

#include "engine/parser/analiza1.h"

namespace {

// Entry t of the run counts for the clause search: not withdrawn, ending
// within the sentence, with a unit table; its first node, -1 when it does
// not count.
int32_t PrvoVozlisce(const PrAnaliza1& a, int32_t t) {
  const T_CLEN_ANALIZE& c = a.cleni[t];
  if (c.Stopnja == STOPNJA_CLENA_UMAKNJEN || c.Konec > a.poved.Konec) return -1;
  if (c.OdmikTabele <= 0 || c.OdmikTabele >= a.uporabljenoKopij) return -1;
  return a.izbranaVozliscaKopij[c.OdmikTabele];
}

}  // namespace

std::pair<int32_t, int32_t> RZacetkiClenov::Skupina(const PrAnaliza1& a, int32_t g, int32_t u, const T_KLJUC& kljuc) {
  T_SKUPINE& s = skupine_[static_cast<size_t>(g)];
  if (!s.prebrana || !(s.kljuc == kljuc)) Preberi(a, g, kljuc);
  // Entries 5, 6, 7 with first nodes 9, 4, 9 are held as (4,6), (9,5), (9,7), so u = 9 gives the
  // half-open range 1 to 3.
  const auto od = std::lower_bound(s.cleni.begin(), s.cleni.end(), std::make_pair(u, INT32_MIN));
  const auto do_ = std::lower_bound(od, s.cleni.end(), std::make_pair(u, INT32_MAX));
  return {static_cast<int32_t>(od - s.cleni.begin()), static_cast<int32_t>(do_ - s.cleni.begin())};
}

void RZacetkiClenov::Preberi(const PrAnaliza1& a, int32_t g, const T_KLJUC& kljuc) {
  T_SKUPINE& s = skupine_[static_cast<size_t>(g)];
  s.kljuc = kljuc;
  s.prebrana = true;
  s.cleni.clear();
  // Relies on a group's entries being adjacent: the first entry of another group ends the read.
  for (int32_t t = kljuc.prvi; t < kljuc.n && a.cleni[t].Enota == g; ++t)
    if (const int32_t v = PrvoVozlisce(a, t); v >= 0) s.cleni.emplace_back(v, t);
  // Entries were read in table order: the sort by node keeps it within a node.
  std::sort(s.cleni.begin(), s.cleni.end());
}

RClaniVozlisca::RClaniVozlisca(PrAnaliza1& a, int32_t g, int32_t u, int32_t n) : a_(a), g_(g), u_(u), n_(n) {}

RZacetkiClenov::T_KLJUC RClaniVozlisca::Kljuc() const {
  return {a_.izmeneClenov, std::max(a_.prviClenEnote[g_], 1), n_, a_.uporabljenoKopij, a_.poved.Konec};
}

int32_t RClaniVozlisca::Prvi() {
  if (g_ < 0 || g_ >= meje::POLOZAJEV) return n_;
  kljuc_ = Kljuc();
  const auto [od, konec] = a_.zacetkiClenov.Skupina(a_, g_, u_, kljuc_);
  i_ = od;
  do_ = konec;
  skupina_ = true;
  return i_ < do_ ? a_.zacetkiClenov.Clen(g_, i_) : n_;
}

int32_t RClaniVozlisca::Naslednji(int32_t t) {
  // i_ and do_ index the shared list, which a walk under another key can rebuild.
  if (skupina_ && a_.zacetkiClenov.Velja(g_, kljuc_) && Kljuc() == kljuc_)
    return ++i_ < do_ ? a_.zacetkiClenov.Clen(g_, i_) : n_;
  // Stays off until Prvi runs again; the scan resumes after t.
  skupina_ = false;
  return Preglej(t);
}

int32_t RClaniVozlisca::Preglej(int32_t t) const {
  for (int32_t k = t + 1; k < n_ && a_.cleni[k].Enota == g_; ++k)
    if (PrvoVozlisce(a_, k) == u_) return k;
  return n_;
}
