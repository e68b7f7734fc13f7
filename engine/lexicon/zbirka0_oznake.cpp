// The common lexicon base: the pair's tag table, tag unification and the
// readings guessed from word endings.
#include <cstring>

#include "base/core/kopica.h"
#include "base/core/sinhronizator.h"
#include "engine/lexicon/zbirka0.h"

namespace {

constexpr uint32_t kVnos = 20;
const char kBrezOznake[] = "-------------------";

// Character i of a tag text, reading a text that ends early as padded with
// '-' (position 19 is the terminating NUL).
char Znak(const char* t, int i, bool* konec) {
  if (i == 19) return 0;
  if (*konec || t[i] == 0) {
    *konec = true;
    return '-';
  }
  return t[i];
}

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// The table entry of a tag: its first 19 characters padded with '-', NUL.
void Vnos(const char* oznaka, char* vnos) {
  size_t n = 0;
  while (n < 19 && oznaka[n] != 0) {
    vnos[n] = oznaka[n];
    ++n;
  }
  std::memset(vnos + n, '-', 19 - n);
  vnos[19] = 0;
}

// The id of a tag in the table (its offset), appended when it is not there;
// 0 when the table is full. The caller holds the table's lock. The index,
// when there is one, answers; else a pass over the table.
int32_t Interniraj(char* tabela, RIndeksOznak* indeks, const char* oznaka) {
  char vnos[kVnos];
  Vnos(oznaka, vnos);
  if (indeks != nullptr) {
    const int32_t id = indeks->Interniraj(tabela, VELIKOST_TABELE_OZNAK, vnos);
    if (id >= 0) return id;
  }
  uint32_t p = 0;
  for (; tabela[p] != 0 && p + kVnos <= VELIKOST_TABELE_OZNAK; p += kVnos) {
    if (tabela[p] == vnos[0] && tabela[p + 1] == vnos[1] && std::memcmp(tabela + p, vnos, kVnos) == 0) {
      return int32_t(p);
    }
  }
  if (p + 21 >= VELIKOST_TABELE_OZNAK) return 0;  // full
  tabela[p + 19] = 0;
  tabela[p + 20] = 0;  // the new end of the table
  std::memcpy(tabela + p, vnos, kVnos);
  return int32_t(p);
}

}  // namespace

int32_t PrZbirka0::VrniIdOznake(const char* oznaka) {
  if (tabelaOznak == nullptr || oznaka == nullptr) return 0;
  if (indeksOznak != nullptr) {
    char vnos[kVnos];
    Vnos(oznaka, vnos);
    const int32_t id = indeksOznak->Najdi(tabelaOznak, vnos);
    if (id >= 0) return id;
  }
  RCakalnik zaklep(zaklepOznak);
  return Interniraj(tabelaOznak, indeksOznak, oznaka);
}

const char* PrZbirka0::VrniOznako(uint32_t idOznake) {
  if (tabelaOznak == nullptr) return kBrezOznake;
  uint32_t id = idOznake & 0x3FFFFFFFu;
  if (id >= VELIKOST_TABELE_OZNAK) id = 0;
  return tabelaOznak + id;
}

int32_t PrZbirka0::ZdruziOznaki(const char* oznaka, const char* vzorec, char* v) {
  bool konecT = false, konecP = false;
  char a = '-';  // the tag's position 18
  for (int i = 0; i < 20; ++i) {
    const char t = Znak(oznaka, i, &konecT);
    const char p = Znak(vzorec, i, &konecP);
    if (i == 18) a = t;
    if (JeStevka(p)) {
      const int k = p - '0';
      if (t != '-' && v[k] != '-' && t != v[k]) return 0;
      if (t != '-') v[k] = t;
    } else if (p != '-' && t != '-' && p != t) {
      return 0;
    }
  }
  const char c = v[10];
  if (a != 0 && std::strchr("nmyYlghwo", a) != nullptr) {
    if (c == 'y' || c == 'Y') return 0;
    if ((a == 'y' || a == 'Y') && c != '-') return 0;
    v[10] = a;
  }
  return 1;
}

int32_t PrZbirka0::PripraviKoncnice(T_KONCNICA*) { return 0; }

int32_t* PrZbirka0::ZgradiIdeKoncnic(const T_KONCNICA* koncnice, char* tabelaOznak, RNevarenOdsek* zaklepOznak,
                                     RIndeksOznak* indeksOznak) {
  if (koncnice == nullptr) return nullptr;
  const int32_t vrstic = SteviloKoncnic(koncnice) + 1;
  auto* idi = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, size_t(vrstic) * sizeof(int32_t)));
  if (idi == nullptr) return nullptr;
  // Without a tag table every id is 0, as VrniIdOznake answers then.
  RCakalnik zaklep(tabelaOznak != nullptr ? zaklepOznak : nullptr);
  for (int32_t j = 0; j < vrstic; ++j) {
    const char* oznaka = koncnice[j].oznaka;
    idi[j] = oznaka != nullptr && tabelaOznak != nullptr ? Interniraj(tabelaOznak, indeksOznak, oznaka) : 0;
  }
  return idi;
}

void PrZbirka0::IndeksirajKoncnice() {
  if (koncnice == nullptr || idOznakKoncnic != nullptr) return;
  lastniIdiKoncnic_ = ZgradiIdeKoncnic(koncnice, tabelaOznak, zaklepOznak, indeksOznak);
  idOznakKoncnic = lastniIdiKoncnic_;
}

int32_t PrZbirka0::UgibajPoKoncnici(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta) {
  if (kapaciteta == 0 || koncnice == nullptr || idOznakKoncnic == nullptr || beseda == nullptr) return 0;
  const size_t dolzina = std::strlen(beseda);
  auto konecJe = [&](const char* koncnica, size_t n) {
    return dolzina > n && std::memcmp(beseda + dolzina - n, koncnica, n) == 0;
  };
  uint64_t stevilo = 0;
  for (int32_t j = 0; koncnice[j].koncnica != nullptr; ++j) {
    const T_KONCNICA& k = koncnice[j];
    if (!konecJe(k.koncnica, size_t(k.dolzina))) continue;
    bool izjema = false;
    for (const char* e : k.izjeme) {
      if (e == nullptr) break;
      if (konecJe(e, std::strlen(e))) {
        izjema = true;
        break;
      }
    }
    if (izjema) continue;
    TOznakaBesede& o = oznake[stevilo];
    o.idGesla = int32_t(ID_UGIBANEGA | uint32_t(j));
    o.idOznake = uint32_t(idOznakKoncnic[j]);
    o.steviloBesed = 1;
    o.opisi[0] = 0;
    o.nadaljevanje = nullptr;
    if (++stevilo == kapaciteta) break;
  }
  return int32_t(stevilo);
}
