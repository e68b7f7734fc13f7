#include "engine/records/podatki_besedila.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "base/core/kopica.h"
#include "engine/records/vzporedna_polja.h"
#include "platform/virtual_memory.h"

namespace {

// The arrays of each level, in one place for allocation, growth, copies
// and release (of this record, or of a copy's source).
template <class Z>
T_POLJARAVNI<4> PoljaOdstavkov(Z& z) {
  return {Polje(z.prviStavekOdstavka), Polje(z.steviloStavkovOdstavka),
          Polje(z.besediloOdstavka), Polje(z.zastaviceOdstavka)};
}
template <class Z>
T_POLJARAVNI<5> PoljaStavkov(Z& z) {
  return {Polje(z.prvaBesedaStavka), Polje(z.steviloBesedStavka), Polje(z.analizaStavka),
          Polje(z.oznakaStavka), Polje(z.vezStavka)};
}
template <class Z>
T_POLJARAVNI<8> PoljaBesed(Z& z) {
  return {Polje(z.zacetekBesede),      Polje(z.dolzinaBesede),    Polje(z.vrstaBesede),
          Polje(z.vrstaZetona),        Polje(z.steviloOznakBesede), Polje(z.prvaOznakaBesede),
          Polje(z.rezervaBesede),      Polje(z.dodatniIdBesede)};
}

// A copy of a continuation with its closing 0, or null when none can be had.
int32_t* KopirajNadaljevanje(const int32_t* izvor) {
  if (izvor == nullptr) return nullptr;
  size_t n = 0;
  while (izvor[n] != 0) ++n;
  auto* kopija = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, (n + 1) * sizeof(int32_t)));
  if (kopija != nullptr) std::memcpy(kopija, izvor, (n + 1) * sizeof(int32_t));
  return kopija;
}

template <size_t K>
void KopirajPolja(const T_POLJARAVNI<K>& cilj, const T_POLJARAVNI<K>& izvor, int32_t n) {
  for (size_t i = 0; i < K; ++i) {
    std::memcpy(*cilj[i].polje, *izvor[i].polje, static_cast<size_t>(n) * cilj[i].velikost);
  }
}

// Below this many bytes an array is cleared and scanned as it is; above, only
// its pages in use are (see NoveOznake and SprostiNadaljevanja).
constexpr size_t kMajhnoPolje = 64 * 1024;

// A readings array of n records that all read as zeros. A large one is not
// written: its whole pages go back to the system, which gives them again as
// zero pages when a stage first writes them. So the 60,000 readings of a new
// checker's records cost only the pages its chunks use, as a reused checker's
// do, and count in no resident memory before.
TOznakaBesede* NoveOznake(int32_t n) {
  const size_t bajtov = static_cast<size_t>(n) * sizeof(TOznakaBesede);
  void* blok = PrilagodiPomnilnik(nullptr, bajtov);
  if (blok == nullptr) return nullptr;
  if (bajtov < kMajhnoPolje) {
    std::memset(blok, 0, bajtov);
  } else {
    // The partial pages at either end share their page with other blocks:
    // those bytes are written, the whole pages between discarded.
    const uintptr_t stran = plat::PageSize();
    const uintptr_t zacetek = reinterpret_cast<uintptr_t>(blok);
    const uintptr_t prva = (zacetek + stran - 1) & ~(stran - 1);
    const uintptr_t konec = (zacetek + bajtov) & ~(stran - 1);
    std::memset(blok, 0, prva - zacetek);
    std::memset(reinterpret_cast<void*>(konec), 0, zacetek + bajtov - konec);
    plat::DiscardVirtualMemory(blok, bajtov);
  }
  return static_cast<TOznakaBesede*>(blok);
}

// Frees the continuations of readings [od, do_) and clears their pointers;
// a pointer that is already null is not written, so no page is dirtied.
void SprostiObmocje(TOznakaBesede* oznake, int64_t od, int64_t do_) {
  for (int64_t i = od; i < do_; ++i) {
    if (oznake[i].nadaljevanje != nullptr) {
      SprostiPomnilnik(oznake[i].nadaljevanje);
      oznake[i].nadaljevanje = nullptr;
    }
  }
}

}  // namespace

PrPodatkiBesedila::~PrPodatkiBesedila() { SprostiVse(); }

void PrPodatkiBesedila::SprostiNadaljevanja(int32_t od, int32_t do_) {
  if (oznake == nullptr || od >= do_) return;
  const size_t velikost = sizeof(TOznakaBesede);
  if (static_cast<size_t>(do_ - od) * velikost < kMajhnoPolje) {
    SprostiObmocje(oznake, od, do_);
    return;
  }
  // A page no stage has written since the array was made still reads as
  // zeros and owns no continuation: only the readings whose pointer lies on
  // a page in use are read, so releasing touches only what was used (a
  // closing connection does not bring its checker's unused megabytes in).
  const size_t stran = plat::PageSize();
  const uintptr_t baza = reinterpret_cast<uintptr_t>(oznake);
  constexpr size_t kOdmik = offsetof(TOznakaBesede, nadaljevanje);
  const uintptr_t prvi = baza + static_cast<size_t>(od) * velikost + kOdmik;
  const uintptr_t zadnji = baza + static_cast<size_t>(do_ - 1) * velikost + kOdmik;
  const uintptr_t prvaStran = prvi & ~(stran - 1);
  uint8_t vRabi[1024];  // the default 60,000 readings take 586 pages: one query
  for (uintptr_t skupina = prvaStran; skupina <= zadnji; skupina += sizeof vRabi * stran) {
    const size_t strani = std::min<uintptr_t>(sizeof vRabi, (zadnji - skupina) / stran + 1);
    plat::QueryPagesInUse(reinterpret_cast<void*>(skupina), strani * stran, vRabi);
    for (size_t k = 0; k < strani; ++k) {
      if (vRabi[k] == 0) continue;
      // The readings whose pointer lies on this page, within [od, do_).
      const uintptr_t s = skupina + k * stran;
      const uintptr_t z = s > prvi ? s : prvi;
      const uintptr_t e = s + stran - 1 < zadnji ? s + stran - 1 : zadnji;
      const int64_t i = static_cast<int64_t>((z - baza - kOdmik + velikost - 1) / velikost);
      const int64_t j = static_cast<int64_t>((e - baza - kOdmik) / velikost) + 1;
      SprostiObmocje(oznake, i, j);
    }
  }
}

void PrPodatkiBesedila::SprostiVse() {
  // Entries past the count may still own a continuation a stage wrote.
  SprostiNadaljevanja(0, prostorOznak_);
  SprostiPomnilnik(oznake);
  oznake = nullptr;
  SprostiPomnilnik(nizi);
  nizi = nullptr;
  SprostiPolja(PoljaOdstavkov(*this));
  SprostiPolja(PoljaStavkov(*this));
  SprostiPolja(PoljaBesed(*this));
  kapacitetaNizov = dolzinaNizov = 0;
  kapacitetaOznak = steviloOznak = 0;
  kapacitetaOdstavkov = steviloOdstavkov = 0;
  kapacitetaStavkov = steviloStavkov = 0;
  kapacitetaBesed = steviloBesed = 0;
  prostorNizov_ = prostorOznak_ = prostorOdstavkov_ = prostorStavkov_ = prostorBesed_ = 0;
}

T_KODA PrPodatkiBesedila::Vzpostavi(int32_t odstavkov, int32_t stavkov, int32_t besed,
                                    int32_t oznak, int32_t bajtovNizov) {
  // Every level keeps room for the entry at index count, and the pool for
  // its empty text.
  const int32_t p = odstavkov > 1 ? odstavkov : 1;
  const int32_t s = stavkov > 1 ? stavkov : 1;
  const int32_t w = besed > 1 ? besed : 1;
  const int32_t r = oznak > 0 ? oznak : 0;
  const int32_t t = bajtovNizov > 1 ? bajtovNizov : 1;

  // Whatever happens below, the record is left empty and consistent: no
  // count refers to an entry or a text of the previous chunk.
  SprostiNadaljevanja(0, steviloOznak);
  steviloOznak = steviloOdstavkov = steviloStavkov = steviloBesed = 0;
  if (nizi != nullptr) {
    nizi[0] = 0;
    dolzinaNizov = 1;
  }

  // Arrays are replaced only when they lack room; a smaller capacity keeps
  // the larger arrays for later chunks.
  if (t > prostorNizov_ || nizi == nullptr) {
    char* novi = nullptr;
    const T_VZPOREDNOPOLJE pool[] = {Polje(novi)};
    if (!ZamenjajPolja(pool, 1, t, false)) return KODA_BESEDILONIPOMNILNIKA;
    SprostiPomnilnik(nizi);
    nizi = novi;
    prostorNizov_ = t;
  }
  kapacitetaNizov = t;
  nizi[0] = 0;
  dolzinaNizov = 1;

  if (r > prostorOznak_) {
    TOznakaBesede* nove = NoveOznake(r);
    if (nove == nullptr) return KODA_BESEDILONIPOMNILNIKA;
    SprostiNadaljevanja(0, prostorOznak_);
    SprostiPomnilnik(oznake);
    oznake = nove;
    prostorOznak_ = r;
  }
  kapacitetaOznak = r;

  const auto odstavki = PoljaOdstavkov(*this);
  if (p > prostorOdstavkov_) {
    if (!ZamenjajPolja(odstavki, p, false)) return KODA_BESEDILONIPOMNILNIKA;
    prostorOdstavkov_ = p;
  }
  kapacitetaOdstavkov = p;
  for (const auto& polje : odstavki) std::memset(*polje.polje, 0, polje.velikost * p);

  const auto stavki = PoljaStavkov(*this);
  if (s > prostorStavkov_) {
    if (!ZamenjajPolja(stavki, s, false)) return KODA_BESEDILONIPOMNILNIKA;
    prostorStavkov_ = s;
  }
  kapacitetaStavkov = s;
  for (const auto& polje : stavki) std::memset(*polje.polje, 0, polje.velikost * s);

  const auto besede = PoljaBesed(*this);
  if (w > prostorBesed_) {
    if (!ZamenjajPolja(besede, w, false)) return KODA_BESEDILONIPOMNILNIKA;
    prostorBesed_ = w;
  }
  kapacitetaBesed = w;
  // Only the two kinds are cleared; the other word values are written for
  // each word as it is added.
  std::memset(vrstaBesede, 0, sizeof(int32_t) * w);
  std::memset(vrstaZetona, 0, sizeof(int32_t) * w);
  return 0;
}

int32_t PrPodatkiBesedila::Kopiraj(const PrPodatkiBesedila& izvor, int32_t zBesedili) {
  if (&izvor == this) return 0;
  const int32_t p = NovaKapaciteta(izvor.steviloOdstavkov, 40);
  const int32_t s = NovaKapaciteta(izvor.steviloStavkov, 30);
  const int32_t w = NovaKapaciteta(izvor.steviloBesed, 10);
  const int32_t r = zBesedili ? NovaKapaciteta(izvor.steviloOznak, 30) : PRIVZETO_OZNAK;
  const int32_t t = zBesedili ? NovaKapaciteta(izvor.dolzinaNizov, 100) : PRIVZETO_NIZOV;
  if (p < 0 || s < 0 || w < 0 || r < 0 || t < 0) return -1;
  vrstaOdstavka = izvor.vrstaOdstavka;
  if (JeNapaka(Vzpostavi(p, s, w, r, t))) return -1;

  if (izvor.steviloOdstavkov > 0) {
    const auto cilj = PoljaOdstavkov(*this);
    const auto vir = PoljaOdstavkov(izvor);
    KopirajPolja(cilj, vir, izvor.steviloOdstavkov);
    steviloOdstavkov = izvor.steviloOdstavkov;
  }
  if (izvor.steviloStavkov > 0) {
    const auto cilj = PoljaStavkov(*this);
    const auto vir = PoljaStavkov(izvor);
    KopirajPolja(cilj, vir, izvor.steviloStavkov);
    steviloStavkov = izvor.steviloStavkov;
  }
  if (izvor.steviloBesed > 0) {
    const auto cilj = PoljaBesed(*this);
    const auto vir = PoljaBesed(izvor);
    KopirajPolja(cilj, vir, izvor.steviloBesed);
    steviloBesed = izvor.steviloBesed;
  }
  if (!zBesedili) return 0;

  if (izvor.nizi != nullptr && izvor.dolzinaNizov > 0) {
    std::memcpy(nizi, izvor.nizi, static_cast<size_t>(izvor.dolzinaNizov));
    dolzinaNizov = izvor.dolzinaNizov;
  }
  if (izvor.steviloOznak > 0) {
    // A reused array may hold continuations a stage left past the count.
    SprostiNadaljevanja(0, izvor.steviloOznak);
    std::memcpy(oznake, izvor.oznake, sizeof(TOznakaBesede) * izvor.steviloOznak);
    // Each copy owns its own continuation; one that cannot be copied is
    // left out rather than shared.
    for (int32_t i = 0; i < izvor.steviloOznak; ++i) {
      oznake[i].nadaljevanje = KopirajNadaljevanje(izvor.oznake[i].nadaljevanje);
    }
    steviloOznak = izvor.steviloOznak;
  }
  return 0;
}

namespace {

template <size_t K>
T_KODA DodajVRaven(int32_t& stevilo, int32_t& kapaciteta, int32_t& prostor, const T_POLJARAVNI<K>& polja) {
  if (stevilo + 1 >= kapaciteta) {
    const int32_t nova = NovaKapaciteta(kapaciteta, PrPodatkiBesedila::KORAK_RASTI);
    if (nova < 0) return KODA_BESEDILONIPOMNILNIKA;
    if (nova > prostor) {
      if (!PovecajPolja(polja, nova)) return KODA_BESEDILONIPOMNILNIKA;
      prostor = nova;
    }
    kapaciteta = nova;
  }
  ++stevilo;
  return 0;
}

}  // namespace

T_KODA PrPodatkiBesedila::DodajOdstavek() {
  const auto polja = PoljaOdstavkov(*this);
  return DodajVRaven(steviloOdstavkov, kapacitetaOdstavkov, prostorOdstavkov_, polja);
}

T_KODA PrPodatkiBesedila::DodajStavek() {
  const auto polja = PoljaStavkov(*this);
  return DodajVRaven(steviloStavkov, kapacitetaStavkov, prostorStavkov_, polja);
}

T_KODA PrPodatkiBesedila::DodajBesedo() {
  const auto polja = PoljaBesed(*this);
  return DodajVRaven(steviloBesed, kapacitetaBesed, prostorBesed_, polja);
}

T_KODA PrPodatkiBesedila::ZagotoviProstor(int32_t n) {
  if (n < 0) n = 0;
  if (nizi != nullptr && static_cast<int64_t>(dolzinaNizov) + n < kapacitetaNizov) return 0;
  int32_t nova = NovaKapaciteta(kapacitetaNizov, n);
  if (nova >= 0) nova = NovaKapaciteta(nova, 10000);
  if (nova < 0) return KODA_BESEDILONIPOMNILNIKA;
  if (nizi == nullptr || nova > prostorNizov_) {
    auto* novi = static_cast<char*>(PrilagodiPomnilnik(nizi, static_cast<size_t>(nova)));
    if (novi == nullptr) return KODA_BESEDILONIPOMNILNIKA;
    if (nizi == nullptr) {
      // A pool made here (no set-up yet) starts with its empty text.
      novi[0] = 0;
      dolzinaNizov = 1;
    }
    nizi = novi;
    prostorNizov_ = nova;
  }
  kapacitetaNizov = nova;
  return 0;
}

int32_t PrPodatkiBesedila::DodajNiz(const char* niz) {
  if (niz == nullptr) niz = "";
  const size_t dolzina = std::strlen(niz) + 1;
  if (dolzina > static_cast<size_t>(INT32_MAX)) return -1;
  const auto n = static_cast<int32_t>(dolzina);
  if (JeNapaka(ZagotoviProstor(n))) return -1;
  const int32_t odmik = dolzinaNizov;
  std::memcpy(nizi + odmik, niz, dolzina);
  dolzinaNizov += n;
  return odmik;
}

const char* PrPodatkiBesedila::VrniNiz(int32_t odmik) const {
  if (nizi == nullptr || odmik <= 0 || odmik >= dolzinaNizov) return "";
  return nizi + odmik;
}
