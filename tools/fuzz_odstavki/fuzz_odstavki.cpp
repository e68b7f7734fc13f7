// Input: one byte of paragraph-end mode, one byte of span count (each span
// two bytes of start and length), then the paragraph as UTF-16 units.
// Every chunk must advance and stay within the paragraph, the conversion
// must succeed, and the mapped word spans must stay within the chunk.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_odstavek.h"
#include "engine/records/premik_besed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* podatki, size_t velikost) {
  if (velikost < 2) return 0;
  const int32_t nacin = podatki[0] % 4;
  size_t i = 2;
  std::vector<T_LTXRAZPON> razponi;
  uint64_t zacetek = 0;
  for (int k = 0; k < podatki[1] % 8 && i + 2 <= velikost; ++k, i += 2) {
    T_LTXRAZPON r{};
    r.zacetek = zacetek + podatki[i];
    r.konec = r.zacetek + podatki[i + 1];
    std::strcpy(r.ime, "R");
    razponi.push_back(r);
    zacetek = r.konec;
  }
  std::vector<char16_t> besedilo((velikost - i) / 2 + 1, 0);
  if (velikost > i) std::memcpy(besedilo.data(), podatki + i, (velikost - i) / 2 * 2);

  T_LTXODSTAVEK o;
  o.besedilo = besedilo.data();
  o.konec = besedilo.size() - 1;
  while (o.konec > 0 && besedilo[o.konec - 1] == 0) --o.konec;
  for (uint64_t k = 0; k < o.konec; ++k)
    if (besedilo[k] == 0) o.konec = k;
  o.razponi = razponi.data();
  o.steviloRazponov = razponi.size();

  RNizA kos;
  RDinTabela<T_DoLoCeNiRaZrEz> razrezi;
  for (uint64_t p = 0; p < o.konec;) {
    const uint64_t q = o.NajdiKonecKosa(p, nacin);
    if (q <= p || q > o.konec) std::abort();
    const int64_t n = PretvoriKos(kos, razrezi, o.besedilo, p, q, o.razponi, o.steviloRazponov);
    if (n < 0 || static_cast<uint64_t>(n) != kos.Dolzina()) std::abort();
    int32_t zacetki[1] = {0}, dolzine[1] = {static_cast<int32_t>(n)};
    const int32_t enot = PretvoriBesedeIzEntitet(kos.Besedilo(), 1, zacetki, dolzine, 1);
    if (zacetki[0] < 0 || zacetki[0] + dolzine[0] > enot || static_cast<uint64_t>(enot) > q - p) std::abort();
    p = q;
  }

  std::vector<char> bajti(podatki, podatki + velikost);
  bajti.push_back(0);
  uint8_t ocena = 0;
  OceniTrigrame(bajti.data(), &ocena);
  if (ocena > 100) std::abort();
  return 0;
}
