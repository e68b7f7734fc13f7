/*
 * Keeps a weighted pool of node texts in parallel arrays, with the texts packed end to end in one
 * buffer and named by offset. DodajOpis and NajdiOpis touch only the pending amounts in spremembe;
 * UveljaviUtezi moves these into utezi, and NajdiOpis ranks by utezi alone. So a new text cannot
 * be found before the next UveljaviUtezi, and lookups do not disturb the ranking between two such
 * calls. The decay calls shrink the weights and end in Stisni, which closes the gaps in the buffer
 * and leaves free slots for DodajOpis to fill.
 */
#include "engine/records/kontekst.h"

#include <cstring>

#include "base/core/kopica.h"
#include "engine/records/vozlisca.h"
#include "engine/records/vzporedna_polja.h"

namespace {

T_POLJARAVNI<8> PoljaKonteksta(PrKontekst& k) {
  return {Polje(k.kljuci), Polje(k.crka1),  Polje(k.crka2), Polje(k.crka3),
          Polje(k.crka4),  Polje(k.odmiki), Polje(k.utezi), Polje(k.spremembe)};
}
constexpr int32_t kNajdaljsiVzorec = 290;
constexpr int32_t kNajboljsih = 5;

// Whether the stored text equals the node of n bytes at t, the node's
// markers (the character after each "(") taken as "-" as in stored copies.
bool EnakOpis(const char* shranjen, const char* t, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    char c = t[i];
    if (i > 0 && t[i - 1] == '(' && c != 0 && c != ')') c = '-';
    if (shranjen[i] != c) return false;
  }
  // The stored text must end here too, or a longer one with the same beginning would count as
  // equal.
  return shranjen[n] == 0;
}

bool ZacneZ(const char* t, const char* p) { return std::strncmp(t, p, std::strlen(p)) == 0; }

}  // namespace

PrKontekst::~PrKontekst() {
  SprostiPolja(PoljaKonteksta(*this));
  SprostiPomnilnik(nizi);
}

T_KODA PrKontekst::Vzpostavi(PrZbirka* z) {
  zbirka = z;
  stevilo = 0;
  if (kljuci == nullptr) {
    if (!ZamenjajPolja(PoljaKonteksta(*this), KAPACITETA, true)) return KODA_BESEDILONIPOMNILNIKA;
    kapaciteta = KAPACITETA;
  }
  if (nizi == nullptr) {
    nizi = static_cast<char*>(PrilagodiPomnilnik(nullptr, BAJTOV));
    if (nizi == nullptr) return KODA_BESEDILONIPOMNILNIKA;
    kapacitetaNizov = BAJTOV;
  }
  nizi[0] = 0;
  // Offset 0 holds the empty text, so real texts start at 1 and 0 can mark a free slot.
  dolzinaNizov = 1;
  return 0;
}

void PrKontekst::Pocisti() {
  stevilo = 0;
  if (nizi != nullptr) {
    nizi[0] = 0;
    dolzinaNizov = 1;
  }
}

int32_t PrKontekst::DodajOpis(const int32_t* kljuc, const char* t) {
  if (kljuci == nullptr || nizi == nullptr) return -2;
  if (t == nullptr) t = "";
  const int32_t kljucVrednost = kljuc != nullptr ? *kljuc : 0;
  const int32_t dolzina = VrniDolzinoVozlisca(t, 0);

  char lastnosti[10] = "---------";
  // The length test keeps t[5] inside the node. "(-PDOa..." gives the letters 'P' and 'j',
  // "(-PDOb..." gives 'P' and 'b'; the other two stay '-'.
  if (dolzina > 5 && std::strncmp(t + 2, "PDO", 3) == 0) {
    lastnosti[0] = 'P';
    lastnosti[2] = t[5] == 'a' ? 'j' : t[5];
  } else if (dolociLastnosti != nullptr) {
    dolociLastnosti(t, lastnosti, zbirka, 1, 0, 0, 0, 0);
    lastnosti[9] = 0;
  }

  // A renewed entry keeps its letters, text and present weight.
  for (int32_t i = 0; i < stevilo; ++i) {
    if (odmiki[i] != 0 && EnakOpis(nizi + odmiki[i], t, dolzina)) {
      kljuci[i] = kljucVrednost;
      spremembe[i] += 100;
      return 1;
    }
  }

  int32_t mesto = 0;
  while (mesto < stevilo && odmiki[mesto] != 0) ++mesto;
  // Tested before a slot is taken, so a refusal changes nothing. The sum is 64-bit and one byte
  // stays spare: a fresh pool of 50000 takes a node of 49997 bytes but not 49998.
  if (static_cast<int64_t>(dolzina) + dolzinaNizov + 1 >= kapacitetaNizov) return -3;
  if (mesto == stevilo) {
    if (stevilo >= kapaciteta) return -2;
    ++stevilo;
  }

  kljuci[mesto] = kljucVrednost;
  crka1[mesto] = lastnosti[0];
  // The second letter comes from feature 2 and the third from feature 1; a, b and d of NajdiOpis
  // are compared in this same order.
  crka2[mesto] = lastnosti[2];
  crka3[mesto] = lastnosti[1];
  crka4[mesto] = lastnosti[6];
  odmiki[mesto] = dolzinaNizov;
  utezi[mesto] = 0;
  // With weight 0 the entry is still hidden from NajdiOpis, but the pending 100 keeps Stisni from
  // dropping it.
  spremembe[mesto] = 100;
  char* kopija = nizi + dolzinaNizov;
  std::memcpy(kopija, t, static_cast<size_t>(dolzina));
  kopija[dolzina] = 0;
  dolzinaNizov += dolzina + 1;
  for (int32_t i = 1; i < dolzina; ++i) {
    if (kopija[i - 1] == '(' && kopija[i] != ')') kopija[i] = '-';
  }
  return 0;
}

const char* PrKontekst::NajdiOpis(int32_t n, const int32_t* kljuc, char x, char a, char b,
                                  char d, const char* t) {
  if (n < 0 || n >= kNajboljsih || kljuci == nullptr) return nullptr;
  if (t == nullptr) t = "";
  const int32_t kljucVrednost = kljuc != nullptr ? *kljuc : 0;

  char vzorec[8 + kNajdaljsiVzorec + 1] = "(-IMPm:";
  if (x == 'M') {
    const int32_t dolzina = VrniDolzinoVozlisca(t, 0);
    // The limit applies to the whole node, even if the cut below would make it short enough for
    // the buffer.
    if (dolzina > kNajdaljsiVzorec) return nullptr;
    int32_t k = 0;
    while (k < dolzina && t[k] != 0 && t[k] != '[') ++k;
    if (k < dolzina && t[k] == '[') ++k;  // cut after the first "["
    std::memcpy(vzorec + 7, t, static_cast<size_t>(k));
    vzorec[7 + k] = 0;
  }
  // A '-' on either side fits any letter.
  auto ustreza = [](char e, char k) { return e == k || e == '-' || k == '-'; };

  int32_t najboljsi[kNajboljsih];
  int32_t vrednosti[kNajboljsih];
  int32_t najdenih = 0;
  for (int32_t i = 0; i < stevilo; ++i) {
    if (odmiki[i] == 0 || utezi[i] <= 0) continue;
    if (x == 'M') {
      if (crka1[i] == 'P' || std::strstr(nizi + odmiki[i], vzorec) == nullptr) continue;
    } else {
      const char e = crka1[i];
      // A query '-' takes every entry but 'P' ones, and an entry '-' answers every query but 'd',
      // 'p' and 'v'.
      const bool vrsta = e == x || (x == '-' && e != 'P') ||
                         (e == '-' && x != 'd' && x != 'p' && x != 'v');
      if (!vrsta || !ustreza(crka2[i], a) || !ustreza(crka3[i], b) || !ustreza(crka4[i], d)) {
        continue;
      }
    }
    const int32_t vrednost = utezi[i] + (kljuci[i] == kljucVrednost ? 100 : 0);
    // A value equal to a kept one goes before it: the later entry ranks first.
    int32_t mesto = 0;
    while (mesto < najdenih && vrednosti[mesto] > vrednost) ++mesto;
    if (mesto >= kNajboljsih) continue;
    // Once five are kept, the last one falls out: inserting at 2 moves 4 - 2 = 2 values, from
    // places 2 and 3 to 3 and 4.
    const int32_t premakni = (najdenih < kNajboljsih ? najdenih : kNajboljsih - 1) - mesto;
    std::memmove(najboljsi + mesto + 1, najboljsi + mesto, sizeof(int32_t) * premakni);
    std::memmove(vrednosti + mesto + 1, vrednosti + mesto, sizeof(int32_t) * premakni);
    najboljsi[mesto] = i;
    vrednosti[mesto] = vrednost;
    if (najdenih < kNajboljsih) ++najdenih;
  }

  // Asking for the next candidate takes back the 50 that the previous one got. Calls with n = 0,
  // 1, 2 and the same arguments thus leave +50 on the third alone, and a call just past the end
  // leaves none.
  if (n > 0 && n - 1 < najdenih) spremembe[najboljsi[n - 1]] -= 50;
  if (n >= najdenih) return nullptr;
  spremembe[najboljsi[n]] += 50;
  // This points into the pool, so it holds only until Stisni, Pocisti or Vzpostavi changes the
  // texts.
  const char* besedilo = nizi + odmiki[najboljsi[n]];
  // The +50 stands even though the text is withheld, and null here does not mean that n + 1 has
  // nothing.
  if (ZacneZ(besedilo, "(-SFR:(-DSF:(-JED:(-OSZ") || ZacneZ(besedilo, "(-SFR:(-DSF:(-JED:(-NOZ")) {
    return nullptr;
  }
  return besedilo;
}

void PrKontekst::UveljaviUtezi() {
  for (int32_t i = 0; i < stevilo; ++i) {
    utezi[i] += spremembe[i];
    spremembe[i] = 0;
  }
}

void PrKontekst::Razdeli(int32_t delitelj) {
  // Integer division brings small weights to 0: 100 halves to 50, 25, 12, 6, 3, 1, 0. Pending
  // amounts are not divided.
  for (int32_t i = 0; i < stevilo; ++i) utezi[i] /= delitelj;
  Stisni();
}

void PrKontekst::PrepoloviUtezi() { Razdeli(2); }
void PrKontekst::RazcetrtiUtezi() { Razdeli(4); }

void PrKontekst::Stisni() {
  for (int32_t i = 0; i < stevilo; ++i) {
    if (odmiki[i] == 0 || utezi[i] != 0 || spremembe[i] != 0) continue;
    const int32_t odmik = odmiki[i];
    const auto s = static_cast<int32_t>(std::strlen(nizi + odmik)) + 1;
    // Reused slots break the link between index and offset order, so every entry is checked, not
    // just those after i. Dropping 8 bytes at offset 10 moves the text at 18 to 10.
    for (int32_t j = 0; j < stevilo; ++j) {
      if (odmiki[j] > odmik) odmiki[j] -= s;
    }
    std::memmove(nizi + odmik, nizi + odmik + s, static_cast<size_t>(dolzinaNizov - odmik - s));
    dolzinaNizov -= s;
    // stevilo stays as it is, so the other entries keep their indexes.
    odmiki[i] = 0;
  }
}
