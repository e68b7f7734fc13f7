// Analysis queries of the common lexicon base, built on word lookup: the
// entries of a word, the entry and tag of a lemma pattern, two- and
// three-word names as derived entries, the phrases of a place name and the
// related words of an entry. Work arrays come from the private heap and
// every continuation a lookup delivers is freed on every path.
#include <cstring>

#include "base/core/kopica.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/zbirka0.h"

namespace {

constexpr int32_t kNajdaljsiVzorec = 4096;

// A zeroed work array of readings on the private heap, freed with its
// continuations.
class DelovnaBranja {
 public:
  explicit DelovnaBranja(uint64_t n) : n_(n) {
    o_ = static_cast<TOznakaBesede*>(PrilagodiPomnilnik(nullptr, size_t(n) * sizeof(TOznakaBesede)));
    if (o_ != nullptr) std::memset(static_cast<void*>(o_), 0, size_t(n) * sizeof(TOznakaBesede));
  }
  ~DelovnaBranja() {
    if (o_ == nullptr) return;
    for (uint64_t i = 0; i < n_; ++i) SprostiPomnilnik(o_[i].nadaljevanje);
    SprostiPomnilnik(o_);
  }
  DelovnaBranja(const DelovnaBranja&) = delete;
  DelovnaBranja& operator=(const DelovnaBranja&) = delete;
  TOznakaBesede* o() { return o_; }
  uint64_t n() const { return n_; }

 private:
  TOznakaBesede* o_;
  uint64_t n_;
};

// Cuts the search word of a lemma pattern (in place).
void OdreziIskano(char* w) {
  if (char* p = std::strchr(w, '/')) *p = 0;
  if (char* p = std::strchr(w, '+')) {
    if (p > w && p[-1] == '@' && p[1] == 'V') {
      char* presledek = std::strchr(w, ' ');
      *(presledek != nullptr && presledek < p ? presledek : p) = 0;
    } else {
      *p = 0;
    }
  }
  for (char* p = std::strchr(w, ' '); p != nullptr; p = std::strchr(p + 1, ' ')) {
    const char c = p[1];
    if (c == '(' || c == '{' || ((c == 'd' || c == 'm') && p[2] == ' ') ||
        (c == 'P' && ((p[2] == 'O' && p[3] == 'C') || p[2] == 'R'))) {
      *p = 0;
      break;
    }
  }
  for (char* p = std::strchr(w, '\''); p != nullptr; p = std::strchr(p + 1, '\'')) {
    if (p[1] >= '0' && p[1] <= '9') {
      *p = 0;
      break;
    }
  }
}

// The reading's tag G against the tag pattern Q (NajdiGesloPoVzorcu step 6).
bool VzamemOznako(const char* q, const char* g) {
  if (std::strcmp(q, g) == 0 || q[0] == '*') return true;
  if (q[0] != g[0]) return false;
  for (int i = 1; i < 4; ++i) {
    if (q[i] == '*') return true;
    if (q[i] != g[i]) return false;
  }
  return q[4] == '*';
}

}  // namespace

int32_t PrZbirka0::NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) {
  if (vzorec == nullptr || idGesla == nullptr || idOznake == nullptr) return -1;
  const size_t dolzina = strnlen(vzorec, kNajdaljsiVzorec);
  if (dolzina >= size_t(kNajdaljsiVzorec)) return -1;
  *idGesla = 0;
  *idOznake = -1;
  char w[kNajdaljsiVzorec], f[kNajdaljsiVzorec];
  std::memcpy(w, vzorec, dolzina + 1);
  std::memcpy(f, vzorec, dolzina + 1);
  OdreziIskano(w);
  if (izvornaKoda == KODA_SL) OdstraniNaglase(w);
  char* plus = std::strchr(f, '+');
  if (plus == nullptr) return -1;
  DelovnaBranja branja(800);
  if (branja.o() == nullptr) return -1;
  const int32_t n = NajdiBesedo(w, branja.o(), branja.n(), 1, 0);
  if (n <= 0) return -1;
  *plus = 0;
  const char* lema = f;
  for (char* c = f; *c != 0; ++c) {
    if (*c == '/') *c = ';';
  }
  char q[20];
  size_t k = 0;
  for (const char* c = plus + 1; *c != 0 && k < 19; ++c) q[k++] = *c;
  std::memset(q + k, '-', 19 - k);
  q[19] = 0;
  const bool zvezdica = std::strchr(q, '*') != nullptr;
  const TOznakaBesede* nadomestno = nullptr;
  for (int32_t i = 0; i < n; ++i) {
    const TOznakaBesede& o = branja.o()[i];
    if (o.idGesla < 0) continue;
    const char* l = VrniLemo(o.idGesla, nullptr, -1, 0);
    if (l == nullptr || std::strcmp(l, lema) != 0) continue;
    const char* g = VrniOznako(o.idOznake);
    if (VzamemOznako(q, g)) {
      *idGesla = o.idGesla;
      if (!zvezdica) *idOznake = int32_t(o.idOznake & 0x3FFFFFFFu);
      return 0;
    }
    if (!zvezdica && q[0] == g[0] && q[1] == g[1]) nadomestno = &o;
  }
  if (nadomestno == nullptr) return -1;
  *idGesla = nadomestno->idGesla;
  *idOznake = VrniIdOznake(q);
  return 0;
}

int32_t PrZbirka0::VrniGeslaBesede(const char* beseda, int32_t* idGesel, uint64_t kapaciteta, uint64_t* prviIndeksi,
                                   uint64_t* stevila, int32_t* idOpisov, uint64_t kapacitetaOpisov) {
  if (beseda == nullptr || idGesel == nullptr || kapaciteta == 0) return 0;
  const bool zOpisi = prviIndeksi != nullptr && stevila != nullptr && idOpisov != nullptr;
  DelovnaBranja branja(400);
  if (branja.o() == nullptr) return 0;
  const int32_t n = NajdiBesedo(beseda, branja.o(), branja.n(), zOpisi ? 0 : 1, 0);
  int32_t gesel = 0;
  uint64_t opisov = 0;
  for (int32_t i = 0; i < n && uint64_t(gesel) < kapaciteta; ++i) {
    const TOznakaBesede& o = branja.o()[i];
    bool znano = false;
    for (int32_t k = 0; k < gesel && !znano; ++k) znano = idGesel[k] == o.idGesla;
    if (znano) continue;
    if (zOpisi) {
      const uint64_t zacetek = opisov;
      bool poln = false;
      for (uint64_t d = 0; !poln; ++d) {
        const int32_t id = o.VrniId(d);
        if (id == 0) break;
        if (opisov == kapacitetaOpisov) {
          poln = true;
        } else {
          idOpisov[opisov++] = id;
        }
      }
      if (poln) return gesel;
      prviIndeksi[gesel] = zacetek;
      stevila[gesel] = opisov - zacetek;
    }
    idGesel[gesel++] = o.idGesla;
  }
  return gesel;
}
