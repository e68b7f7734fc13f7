// The readings a group's alternatives use: the preferred reading and the
// chosen description of each word of the first alternative, and the kept
// mark of every reading a kept alternative uses. Clause-level
// disambiguation and the output of readings read them.
#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/parser/analiza1.h"
#include "engine/parser/vozlisca_dela.h"
#include "engine/records/vozlisca.h"

namespace {

// Element readings of a node, bounded by the node's array.
int32_t SteviloElementov(const T_VOZLISCE_ANALIZE& v) {
  return std::clamp<int32_t>(v.SteviloElementov, 0, T_VOZLISCE_ANALIZE::ELEMENTOV);
}

}  // namespace

void PrAnaliza1::ZapisiPrednostnaBranja(int32_t q) {
  if (vhod == nullptr || vhod->rezervaBesede == nullptr || vhod->dodatniIdBesede == nullptr) return;
  ZaVozliscaDela(*this, q, [this](int32_t u, const T_VOZLISCE_ANALIZE& v) {
    int64_t j = 0;
    for (int32_t e = 0; e < SteviloElementov(v); ++e) {
      const int32_t r = v.Branja[e];
      if (r < 0 || r >= vhod->steviloOznak) {
        ++j;
        continue;
      }
      const int32_t w = j <= meje::POLOZAJEV ? Beseda(u + static_cast<int32_t>(j)) : -1;
      // Only a reading of the word itself can be its preferred one.
      if (w >= 0 && vhod->dodatniIdBesede[w] == 0) {
        const int32_t prvo = vhod->prvaOznakaBesede[w];
        if (r >= prvo && r - prvo < SteviloBranj(w - prvaBeseda)) vhod->rezervaBesede[w] = r - prvo;
      }
      j += std::max<int32_t>(vhod->oznake[r].steviloBesed, 1);
    }
  });
}

void PrAnaliza1::OznaciOhranjenaBranja(int32_t q) {
  if (vhod == nullptr || vhod->oznake == nullptr) return;
  ZaVozliscaDela(*this, q, [this](int32_t, const T_VOZLISCE_ANALIZE& v) {
    for (int32_t e = 0; e < SteviloElementov(v); ++e) {
      const int32_t r = v.Branja[e];
      if (r >= 0 && r < vhod->steviloOznak) vhod->oznake[r].idOznake |= BRANJE_OHRANJENO;
    }
  });
}

void PrAnaliza1::PocistiOhranjenaBranja(int32_t q) {
  const T_DEL_POVEDI& d = deli[q];
  for (int32_t p = std::max(d.Zacetek, 0); p < d.Konec && p < meje::POLOZAJEV; ++p) {
    for (int32_t r = 0, n = SteviloBranj(p); r < n; ++r) Branje(p, r)->idOznake &= ~BRANJE_OHRANJENO;
  }
}

// Each id group "{...;d...}" with a non-zero first description id d that a
// word group follows names d for the words of that group: a word whose
// preferred reading has d among its description ids takes d as its chosen
// description, unless it has one.
int32_t PrAnaliza1::ZapisiIzbraneOpise(int32_t q) {
  if (vhod == nullptr || vhod->rezervaBesede == nullptr || vhod->dodatniIdBesede == nullptr) return 0;
  const char* t = BesediloDela(q);
  const int64_t od = static_cast<int64_t>(prvaBeseda) + deli[q].Zacetek;
  const int64_t do_ = od + steviloBesed;
  for (const char* z = std::strchr(t, '{'); z != nullptr; z = std::strchr(z + 1, '{')) {
    const char* konec = std::strchr(z, '}');
    if (konec == nullptr) break;
    const char* podpicje = static_cast<const char*>(std::memchr(z, ';', static_cast<size_t>(konec - z)));
    if (podpicje == nullptr || konec[1] != '[') continue;
    const int32_t d = static_cast<int32_t>(PreberiSestnajstisko(podpicje + 1, konec, nullptr));
    if (d == 0) continue;
    const char* b = konec + 2;
    const char* zapri = std::strchr(b, ']');
    if (zapri == nullptr) break;
    if (std::memchr(b, '/', static_cast<size_t>(zapri - b)) != nullptr) continue;
    for (const char* c = b; c < zapri;) {
      if (*c < '0' || *c > '9') break;
      int64_t w = 0;
      for (; c < zapri && *c >= '0' && *c <= '9'; ++c) w = std::min<int64_t>(w * 10 + (*c - '0'), INT32_MAX);
      if (w < od || w >= do_) return -1;
      if (c < zapri && *c == ',') ++c;
      const int32_t p = static_cast<int32_t>(w - prvaBeseda);
      const int32_t a = Beseda(p);
      const int32_t n = SteviloBranj(p);
      if (a < 0 || n == 0 || vhod->dodatniIdBesede[a] != 0) continue;
      const TOznakaBesede* r = Branje(p, vhod->rezervaBesede[a]);
      if (r == nullptr) continue;
      for (uint64_t i = 0;; ++i) {
        const int32_t id = r->VrniId(i);
        if (id == 0) break;
        if (id == d) {
          vhod->dodatniIdBesede[a] = d;
          break;
        }
      }
    }
  }
  return 0;
}
