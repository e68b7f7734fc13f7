// Fuzzing of the text records over arbitrary input:
// - the input as entity text goes through every letter test, count, class,
//   case change, conversion (with small output buffers), the word distance
//   and the bracket-notation scanners, and into the analysis context;
// - the input as UTF-16 must survive the trip to entity text and back, and
//   word spans cut at arbitrary unit positions must map back from the
//   entity text to the same positions, widened only where a cut would split
//   a surrogate pair;
// - errors with arbitrary spans go into an error list over a small chunk.
// Any difference or memory error is a finding.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/kontekst.h"
#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/premik_besed.h"
#include "engine/records/pretvorbe_entitet.h"
#include "engine/records/razdalja_besed.h"
#include "engine/records/vozlisca.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/nastavitve.h"

namespace {

void Preveri(bool pogoj) {
  if (!pogoj) std::abort();
}

void KotEntitete(const std::string& t, uint8_t izbira) {
  const char* s = t.c_str();
  const auto n = static_cast<int32_t>(t.size());
  const int32_t meja = izbira % 2 ? -1 : n / 2;
  JeVelikaCrka(s);
  JeMalaCrka(s);
  PrestejVseVelike(s, meja);
  PrestejVseVelikeAliStevke(s, meja);
  PrestejVseVelikeStevkeAliVezaje(s, meja);
  PrestejVseMale(s, meja);
  PrestejZVelikoZacetnico(s, meja);
  PrestejVseMaleZVezaji(s, meja);
  PrestejZVelikoZacetnicoZVezaji(s, meja);
  Preveri(PrestejZnake(s, -1) <= n);
  Preveri(VrniDolzinoZnaka(s) <= n);
  VrniVrstoZnaka(s);
  for (auto f : {PretvoriVMaleCrke, PretvoriVVelike, PretvoriPrvoVVeliko, OdstraniNaglase}) {
    std::string kopija = t;
    f(kopija.data());
    Preveri(std::strlen(kopija.c_str()) <= t.size());
  }

  const int32_t velikost = 1 + izbira % 23;
  std::vector<char> izhod(velikost);
  std::vector<char16_t> siroko(velikost);
  Preveri(PretvoriVEntitete(s, izhod.data(), velikost, meja, izbira % 3) < velikost);
  Preveri(PretvoriIzEntitet(s, izhod.data(), velikost, meja) < velikost);
  Preveri(PretvoriIzEntitetU(s, siroko.data(), velikost, meja) < velikost);
  const int32_t polovica = n / 2;
  RazdaljaBesed(s, s + polovica, izbira % 2, polovica, -1);

  VrniDolzinoVozlisca(s, izbira % 2);
  VrniDolzinoVozliscaNazaj(s, n > 0 ? izbira % n : 0);
  NajdiVozlisce(s, "(-SFR", "OSZ", nullptr, "PLO", izbira % 3);
  NajdiPrvoVozlisce(s, "[", nullptr, "DSF", nullptr);
  int32_t indeksi[8];
  ZberiIndekseBesed(s, indeksi, izbira % 9, izbira % 3);
  ZberiIndekseBesed(s, nullptr, 0, 0);
  PreveriGlobinoVozlisca(s, 1);

  PrKontekst kontekst;
  if (kontekst.Vzpostavi(nullptr) == 0) {
    const int32_t kljuc = izbira;
    for (int32_t i = 0; i < n; i += 1 + izbira % 7) kontekst.DodajOpis(&kljuc, s + i);
    kontekst.UveljaviUtezi();
    for (int32_t k = 0; k < 6; ++k) {
      const char* opis = kontekst.NajdiOpis(k, &kljuc, "M-SPd"[k % 5], '-', 'm', '-', s);
      if (opis != nullptr) Preveri(opis >= kontekst.nizi && opis < kontekst.nizi + kontekst.dolzinaNizov);
    }
    kontekst.PrepoloviUtezi();
    kontekst.RazcetrtiUtezi();
  }
}

// The UTF-16 text, each unit converted alone so that the entity text's byte
// offset of every unit is known.
void KotUtf16(const uint8_t* data, size_t size) {
  std::u16string u;
  for (size_t i = 0; i + 1 < size; i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (c != 0) u.push_back(c);
  }
  std::vector<char> e(u.size() * 8 + 1);
  const int32_t bajtov = PretvoriUVEntitete(u.c_str(), e.data(), static_cast<int32_t>(e.size()), -1);
  std::vector<char16_t> nazaj(u.size() + 1);
  const int32_t enot = PretvoriIzEntitetU(e.data(), nazaj.data(), static_cast<int32_t>(nazaj.size()), -1);
  Preveri(std::u16string(nazaj.data(), enot) == u);

  std::vector<int32_t> odmiki;  // byte offset of each unit, then the end
  char eno[16];
  int32_t b = 0;
  for (char16_t c : u) {
    odmiki.push_back(b);
    const char16_t z[2] = {c, 0};
    b += PretvoriUVEntitete(z, eno, sizeof eno, 1);
  }
  odmiki.push_back(b);
  Preveri(b == bajtov);

  // Words between cut points chosen by the input.
  std::vector<int32_t> zacetki, dolzine, pricakovano;
  size_t zadnji = 0;
  for (size_t i = 0; i < size && zadnji < u.size(); ++i) {
    const size_t konec = std::min(u.size(), zadnji + data[i] % 5);
    zacetki.push_back(odmiki[zadnji]);
    dolzine.push_back(odmiki[konec] - odmiki[zadnji]);
    size_t z = zadnji, k = konec;
    auto sredi = [&](size_t p) {
      return p > 0 && p < u.size() && u[p - 1] >= 0xD800 && u[p - 1] <= 0xDBFF && u[p] >= 0xDC00 &&
             u[p] <= 0xDFFF;
    };
    if (sredi(z)) --z;
    if (konec > zadnji && sredi(k)) ++k;
    if (konec == zadnji) k = z;  // an empty word stays empty
    pricakovano.push_back(static_cast<int32_t>(z));
    pricakovano.push_back(static_cast<int32_t>(k - z));
    zadnji = konec == zadnji ? konec + 1 : konec;
  }
  const int32_t skupaj = PretvoriBesedeIzEntitet(e.data(), 1, zacetki.data(), dolzine.data(),
                                                 static_cast<int32_t>(zacetki.size()));
  Preveri(skupaj == static_cast<int32_t>(u.size()));
  for (size_t w = 0; w < zacetki.size(); ++w) {
    Preveri(zacetki[w] == pricakovano[2 * w] && dolzine[w] == pricakovano[2 * w + 1]);
  }
}

void Napake(const uint8_t* data, size_t size) {
  PrPodatkiBesedila podatki;
  PrNapakeBesedila napake;
  if (podatki.Vzpostavi(1, 1, 4, 0, 64) != 0 || napake.Vzpostavi(2, 64, 1) != 0) return;
  const char* besedilo = "ABC d&Ccaron;e fg";
  const int32_t meje[][2] = {{0, 3}, {4, 9}, {14, 2}};
  for (const auto& m : meje) {
    podatki.zacetekBesede[podatki.steviloBesed] = m[0];
    podatki.dolzinaBesede[podatki.steviloBesed] = m[1];
    podatki.DodajBesedo();
  }
  T_LTXNASTAVITVE nastavitve;
  for (size_t i = 0; i + 4 <= size; i += 4) {
    const int32_t koda = static_cast<int8_t>(data[i]) % 140;
    const int32_t prva = static_cast<int8_t>(data[i + 1]) % 5;
    const int32_t stevilo = static_cast<int8_t>(data[i + 2]) % 5;
    const char* predlog = data[i + 3] % 3 == 0 ? nullptr : data[i + 3] % 3 == 1 ? "=ab&ccaron;" : "x";
    const int32_t r = napake.DodajNapako(koda, data[i + 3] % 9, prva, stevilo, data[i + 3] % 2,
                                         predlog, &nastavitve, besedilo, &podatki);
    if (r == 0 && napake.steviloNapak > 0) {
      const int32_t z = napake.steviloNapak - 1;
      Preveri(napake.prvaBesedaNapake[z] >= 0);
      Preveri(napake.prvaBesedaNapake[z] + napake.steviloBesedNapake[z] <= podatki.steviloBesed);
    }
    napake.DodajPovzetekStavka(0, napake.steviloNapak);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string t(reinterpret_cast<const char*>(data) + 1, size - 1);
  KotEntitete(t.c_str(), data[0]);  // up to its first 0 byte
  KotUtf16(data, size);
  Napake(data, size);
  return 0;
}
