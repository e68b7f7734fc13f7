/*
 * Keeps a file's contents in one memory block, either owned and growable or borrowed with a fixed
 * capacity. Writes and size changes first secure capacity through Rezerviraj, then let Podaljsaj
 * move the size and zero any gap. The position may lie beyond the size, but the size stays within
 * the capacity. Loading from disk reuses the stream reader, which appends at the position.
 */
#include "base/io/pom_datoteka.h"

#include <cstring>

#include "base/core/kopica.h"
#include "base/io/fiz_datoteka.h"

namespace {

constexpr uint64_t kKorak = 65536;
// No block can be larger than the address space allows; asking the heap for
// more only wastes a call.
constexpr uint64_t kNajvecjiBlok = static_cast<uint64_t>(PTRDIFF_MAX);

}  // namespace

RPomDatoteka::RPomDatoteka(uint64_t c) {
  if (c == 0) return;
  if (c <= kNajvecjiBlok) pomnilnik = static_cast<unsigned char*>(PrilagodiPomnilnik(nullptr, c));
  if (pomnilnik) kapaciteta = c;
}

RPomDatoteka::RPomDatoteka(void* blok, uint64_t v, bool lasten) { PripniPomnilnik(blok, v, lasten); }

RPomDatoteka::RPomDatoteka(const char16_t* pot, uint32_t zastavice) { NaloziDatoteko(pot, zastavice); }

RPomDatoteka::~RPomDatoteka() {
  if (pomnilnik) RPomDatoteka::Zapri();
}

void RPomDatoteka::Izprazni() {
  pomnilnik = nullptr;
  // An empty file counts as owning, because Rezerviraj refuses to grow a borrowed block.
  lastnik = 1;
  polozaj = velikost = kapaciteta = 0;
}

T_KODA RPomDatoteka::PripniPomnilnik(void* blok, uint64_t v, bool lasten) {
  pomnilnik = static_cast<unsigned char*>(blok);
  velikost = kapaciteta = v;
  polozaj = 0;
  // An owned block is later resized and freed with this program's heap functions, so it must come
  // from the same heap.
  lastnik = lasten ? 1 : 0;
  return stanje = 0;
}

void* RPomDatoteka::OdpniPomnilnik() {
  // Ownership passes to the caller: the block is forgotten here, not freed.
  void* blok = pomnilnik;
  Izprazni();
  stanje = 0;
  return blok;
}

T_KODA RPomDatoteka::PripniSafeArray(plat::SAFEARRAY* polje) {
  void* podatki = nullptr;
  if (plat::SafeArrayAccessData(polje, &podatki) != plat::S_OK) {
    Izprazni();
    return stanje = KODA_NAPACENPARAMETER;
  }
  // Attached as borrowed, since the array owns its data: Zapri will not free it and growth is
  // refused. The access taken here lasts until OdpniSafeArray.
  return PripniPomnilnik(podatki, polje->elements, false);
}

plat::HRESULT RPomDatoteka::OdpniSafeArray(plat::SAFEARRAY* polje) {
  OdpniPomnilnik();
  return plat::SafeArrayUnaccessData(polje);
}

T_KODA RPomDatoteka::Rezerviraj(uint64_t c, bool natancno) {
  // A borrowed block passes as long as its capacity suffices, so it can be written in place.
  if (c > kapaciteta || (natancno && c < kapaciteta)) {
    if (!lastnik) return stanje = KODA_NAPAKARASTIPOMNILNIKA;
    if (!natancno) {
      if (c > kNajvecjiBlok) return stanje = KODA_NIPOMNILNIKA;
      // Rounds up to whole steps: 1 gives 65536 and 65537 gives 131072. The check before it keeps
      // the addition from wrapping; the one after it catches a result rounded past the limit.
      c = (c + kKorak - 1) / kKorak * kKorak;
    }
    if (c > kNajvecjiBlok) return stanje = KODA_NIPOMNILNIKA;
    void* nov = PrilagodiPomnilnik(pomnilnik, c);
    // Null is a valid result for an exact size of zero, so it is an error just for other sizes.
    if (!nov && c != 0) return stanje = KODA_NIPOMNILNIKA;
    pomnilnik = static_cast<unsigned char*>(nov);
    kapaciteta = c;
  }
  if (velikost > kapaciteta) velikost = kapaciteta;
  return stanje = 0;
}

void RPomDatoteka::Podaljsaj(uint64_t konec) {
  if (konec <= velikost) return;
  // With size 10, position 15 and a new end of 20, bytes 10 to 14 are zeroed and the caller fills
  // the rest. Capacity up to the new end must already be reserved.
  if (polozaj > velikost) {
    const uint64_t doVrzeli = polozaj < konec ? polozaj : konec;
    std::memset(pomnilnik + velikost, 0, doVrzeli - velikost);
  }
  velikost = konec;
}

uint64_t RPomDatoteka::Preberi(void* medpomnilnik, uint64_t n) {
  // Handled first, so that a zero-length read at the end is not reported as the end of the data.
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  const uint64_t ostane = polozaj < velikost ? velikost - polozaj : 0;
  if (n > ostane) n = ostane;
  if (n == 0) {
    stanje = KODA_KONECPODATKOV;
    return 0;
  }
  KopirajVrednost(medpomnilnik, pomnilnik + polozaj, n);
  polozaj += n;
  stanje = 0;
  return n;
}

uint64_t RPomDatoteka::Zapisi(const void* medpomnilnik, uint64_t n) {
  uint64_t konec;
  if (__builtin_add_overflow(polozaj, n, &konec)) {
    stanje = KODA_NIPOMNILNIKA;
    return 0;
  }
  if (Rezerviraj(konec, false) < 0) return 0;
  // Has to run before the position moves, as the gap is measured from the old position.
  Podaljsaj(konec);
  KopirajVrednost(pomnilnik + polozaj, medpomnilnik, n);
  polozaj = konec;
  stanje = 0;
  return n;
}

T_KODA RPomDatoteka::Zapri() {
  if (lastnik) SprostiPomnilnik(pomnilnik);
  Izprazni();
  return stanje = 0;
}

T_KODA RPomDatoteka::Izplakni() { return stanje = 0; }

uint64_t RPomDatoteka::Premakni(int64_t odmik, uint32_t izhodisce) {
  uint64_t osnova;
  switch (izhodisce) {
    case IZHODISCE_ZACETEK: osnova = 0; break;
    case IZHODISCE_TRENUTNI: osnova = polozaj; break;
    case IZHODISCE_KONEC: osnova = velikost; break;
    default: stanje = 0; return UINT64_MAX;
  }
  // A negative offset may only go back as far as the start.
  uint64_t nov;
  const bool napaka = odmik < 0 ? __builtin_sub_overflow(osnova, -static_cast<uint64_t>(odmik), &nov)
                                : __builtin_add_overflow(osnova, static_cast<uint64_t>(odmik), &nov);
  if (napaka) {
    stanje = KODA_NAPAKAPOMIKA;
    return UINT64_MAX;
  }
  // A position past the size is accepted and allocates nothing; the next write fills the gap with
  // zeros.
  polozaj = nov;
  stanje = 0;
  return polozaj;
}

uint64_t RPomDatoteka::VrniPolozaj() { return polozaj; }

uint64_t RPomDatoteka::VrniVelikost() { return velikost; }

T_KODA RPomDatoteka::NastaviKonec() {
  const T_KODA r = Rezerviraj(polozaj, false);
  if (r < 0) return r;
  if (polozaj > velikost) Podaljsaj(polozaj);
  // Covers cutting as well: the size drops to the position while the capacity is kept for later
  // writes.
  velikost = polozaj;
  return 0;
}

uint64_t RPomDatoteka::PreberiIzToka(RTokPodatkov* tok, uint64_t n) {
  stanje = 0;
  uint64_t skupaj = 0;
  // UINT64_MAX asks for everything up to the stream's end, with capacity reserved step by step;
  // another count is reserved in full up front.
  const bool doKonca = n == UINT64_MAX;
  uint64_t konec;
  if (!doKonca) {
    if (__builtin_add_overflow(polozaj, n, &konec)) {
      stanje = KODA_NIPOMNILNIKA;
      return 0;
    }
    if (Rezerviraj(konec, false) < 0) return 0;
  }
  while (n > 0) {
    const uint64_t kos = doKonca ? kKorak : n;
    if (doKonca) {
      if (__builtin_add_overflow(polozaj, kos, &konec)) {
        stanje = KODA_NIPOMNILNIKA;
        break;
      }
      if (Rezerviraj(konec, false) < 0) break;
    }
    // Bytes between the size and the position are zeroed before the read
    // lands behind them.
    Podaljsaj(polozaj);
    const uint64_t k = tok->Preberi(pomnilnik + polozaj, kos);
    // The source's end of data is a normal finish here, so it becomes 0, while other statuses are
    // passed on.
    stanje = tok->stanje == KODA_KONECPODATKOV ? 0 : tok->stanje;
    if (tok->stanje < 0 || k == 0) break;
    polozaj += k;
    skupaj += k;
    if (velikost < polozaj) velikost = polozaj;
    if (!doKonca) {
      if (k == n) break;
      // A short read is continued: of 100 bytes, 60 leave 40 for the next pass.
      n -= k;
    }
  }
  if (velikost < polozaj) velikost = polozaj;
  return skupaj;
}

T_KODA RPomDatoteka::NaloziDatoteko(const char16_t* pot, uint32_t zastavice) {
  RFizDatoteka datoteka(pot, zastavice | DATOTEKA_BRANJE | DATOTEKA_ZAPOREDNO);
  stanje = datoteka.stanje;
  if (stanje < 0) return stanje;
  const uint64_t velikostDatoteke = datoteka.VrniVelikost();
  if (velikostDatoteke == UINT64_MAX) {
    stanje = KODA_NAPAKABRANJA;
  } else if (Rezerviraj(velikostDatoteke, true) >= 0) {
    velikost = polozaj = 0;
    // The file size serves as a first reservation. Reading to the end also takes in bytes added
    // since it was queried.
    PreberiIzToka(&datoteka, UINT64_MAX);
    // Rewinds so that the first read starts at the beginning of the loaded data.
    if (stanje >= 0) polozaj = 0;
  }
  datoteka.Zapri();
  return stanje;
}
