// The packed summary of one evaluation (engine/parser/povzetek_ocene.h):
// the semantic scores, the scored id pairs and the chosen coordination
// groups, with their score values listed once.
#include <memory>
#include <new>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/povzetek_ocene.h"

using namespace ocenjevalnik;

namespace {

// Distinct score values of one record: a score index is one byte, and the
// record format keeps at most this many values. An entry whose value finds
// no room is left out of the record, as a score that does not fit a full
// table is lost elsewhere in the evaluator.
constexpr int32_t kVrednosti = 50;
constexpr int32_t kNajvec16 = 65535;

struct T_VREDNOSTI {
  int64_t v[kVrednosti];
  int32_t n = 0;
  // The index of the value, added when new; -1 when the list is full.
  int32_t Indeks(int64_t x) {
    for (int32_t i = 0; i < n; ++i)
      if (v[i] == x) return i;
    if (n >= kVrednosti) return -1;
    v[n] = x;
    return n++;
  }
};

}  // namespace

int32_t PrAnalizaOcenjevalnik::ZapisiPovzetek() {
  if (povzetki.tabela == nullptr || povzetki.stevilo == 0) return 0;
  delete[] povzetki[0];
  povzetki[0] = nullptr;
  dolzinaPovzetka = 0;

  // Score index of each entry, -1 for an entry left out.
  T_VREDNOSTI vrednosti;
  int8_t pomeni[POMENSKIH_OCEN];
  int32_t steviloPomenov = 0, steviloParovZapisa = 0, steviloSkupinZapisa = 0, clanov = 0;
  for (int32_t i = 0; i < steviloPomenskihOcen; ++i) {
    pomeni[i] = static_cast<int8_t>(vrednosti.Indeks(pomenskeOcene[i].Ocena));
    steviloPomenov += pomeni[i] >= 0;
  }
  const int32_t parov = steviloOcenParov < kNajvec16 ? steviloOcenParov : kNajvec16;
  std::unique_ptr<int8_t[]> indeksiParov(new (std::nothrow) int8_t[parov > 0 ? parov : 1]);
  if (!indeksiParov) return 0;
  for (int32_t i = 0; i < parov; ++i) {
    indeksiParov[i] = static_cast<int8_t>(vrednosti.Indeks(oceneParov[i].Ocena));
    steviloParovZapisa += indeksiParov[i] >= 0;
  }
  int8_t skupin[SKUPIN];
  for (int32_t g = 0; g < steviloSkupin; ++g) {
    skupin[g] = -1;
    if (!skupine[g].Izbrana) continue;
    skupin[g] = static_cast<int8_t>(vrednosti.Indeks(skupine[g].Ocena));
    if (skupin[g] < 0) continue;
    ++steviloSkupinZapisa;
    clanov += skupine[g].SteviloClanov < T_SKUPINA_CLENOV::IZBRANIH ? skupine[g].SteviloClanov
                                                                    : T_SKUPINA_CLENOV::IZBRANIH;
  }

  using namespace povzetek;
  const int32_t dolzina = GLAVA + VREDNOST * vrednosti.n + POMEN * steviloPomenov + PAR * steviloParovZapisa +
                          GLAVA_SKUPINE * steviloSkupinZapisa + ID_SKUPINE * clanov;
  uint8_t* r = new (std::nothrow) uint8_t[dolzina];
  if (r == nullptr) return 0;
  r[ODMIK_VREDNOSTI] = static_cast<uint8_t>(vrednosti.n);
  Pisi16(r + ODMIK_POMENOV, static_cast<uint16_t>(steviloPomenov));
  Pisi16(r + ODMIK_PAROV, static_cast<uint16_t>(steviloParovZapisa));
  Pisi16(r + ODMIK_SKUPIN, static_cast<uint16_t>(steviloSkupinZapisa));
  uint8_t* q = r + GLAVA;
  for (int32_t i = 0; i < vrednosti.n; ++i, q += VREDNOST) Pisi64(q, vrednosti.v[i]);
  for (int32_t i = 0; i < steviloPomenskihOcen; ++i) {
    if (pomeni[i] < 0) continue;
    Pisi32(q, pomenskeOcene[i].Id);
    q[4] = static_cast<uint8_t>(pomeni[i]);
    q += POMEN;
  }
  for (int32_t i = 0; i < parov; ++i) {
    if (indeksiParov[i] < 0) continue;
    Pisi32(q, oceneParov[i].Prvi);
    Pisi32(q + 4, oceneParov[i].Drugi);
    q[8] = static_cast<uint8_t>(indeksiParov[i]);
    q[9] = oceneParov[i].Relacija;
    q += PAR;
  }
  for (int32_t g = 0; g < steviloSkupin; ++g) {
    if (skupin[g] < 0) continue;
    const T_SKUPINA_CLENOV& s = skupine[g];
    const int32_t n = s.SteviloClanov < T_SKUPINA_CLENOV::IZBRANIH ? s.SteviloClanov : T_SKUPINA_CLENOV::IZBRANIH;
    q[0] = static_cast<uint8_t>(skupin[g]);
    q[1] = static_cast<uint8_t>(n);
    Pisi16(q + 2, static_cast<uint16_t>(s.PrviClan));
    q += GLAVA_SKUPINE;
    for (int32_t j = 0; j < n; ++j, q += ID_SKUPINE) Pisi32(q, s.IzbraniId[j]);
  }
  povzetki[0] = r;
  dolzinaPovzetka = dolzina;
  return 0;
}
