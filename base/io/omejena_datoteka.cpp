/*
 * Maps reads, writes, seeks and locks on a window to absolute offsets in an underlying file. The
 * window keeps no position of its own: the file's position is consulted each time, so moving the
 * file directly moves the window too. After a forwarded transfer or seek the file's status is
 * copied into the window's own.
 */
#include "base/io/omejena_datoteka.h"

ROmejenaDatoteka::ROmejenaDatoteka(RDatoteka* d, uint64_t odmik, uint64_t dolzina) {
  if (d) ROmejenaDatoteka::NastaviDatoteko(d, odmik, dolzina);
}

T_KODA ROmejenaDatoteka::NastaviDatoteko(RDatoteka* d, uint64_t odmik, uint64_t dolzina) {
  datoteka = d;
  zacetek = odmik;
  // A window reaching past the 64-bit range is cut at UINT64_MAX rather than wrapping to an end
  // before its start.
  if (__builtin_add_overflow(odmik, dolzina, &konec)) konec = UINT64_MAX;
  return stanje = d ? d->stanje : 0;
}

RDatoteka* ROmejenaDatoteka::OdklopiDatoteko() {
  RDatoteka* d = datoteka;
  datoteka = nullptr;
  stanje = 0;
  return d;
}

bool ROmejenaDatoteka::Ostanek(uint64_t* ostanek) {
  const uint64_t p = datoteka->VrniPolozaj();
  // The end itself yields false, so a transfer there has nothing left, although VrniPolozaj still
  // accepts that position.
  if (p < zacetek || p >= konec) return false;
  *ostanek = konec - p;
  return true;
}

uint64_t ROmejenaDatoteka::Preberi(void* medpomnilnik, uint64_t n) {
  uint64_t ostanek;
  if (!datoteka || !Ostanek(&ostanek)) {
    stanje = KODA_KONECPODATKOV;
    return 0;
  }
  // In the window [100, 150) with the file at 140, a request for 20 bytes is cut to 10.
  const uint64_t k = datoteka->Preberi(medpomnilnik, n < ostanek ? n : ostanek);
  stanje = datoteka->stanje;
  return k;
}

uint64_t ROmejenaDatoteka::Zapisi(const void* medpomnilnik, uint64_t n) {
  uint64_t ostanek;
  if (!datoteka || !Ostanek(&ostanek)) {
    stanje = KODA_IZVENOKNA;
    return 0;
  }
  const uint64_t k = datoteka->Zapisi(medpomnilnik, n < ostanek ? n : ostanek);
  stanje = datoteka->stanje;
  return k;
}

T_KODA ROmejenaDatoteka::Zapri() {
  if (!datoteka) return stanje = KODA_NICNEDELA;
  // Detaches first, so the window no longer refers to the file once it is closed, whatever the
  // close returns.
  return OdklopiDatoteko()->Zapri();
}

T_KODA ROmejenaDatoteka::Izplakni() {
  if (!datoteka) return stanje = KODA_NIOBJEKTA;
  return stanje = datoteka->Izplakni();
}

T_KODA ROmejenaDatoteka::Preskoci(uint64_t n) {
  if (!datoteka) return stanje = KODA_NIOBJEKTA;
  return stanje = datoteka->Preskoci(n);
}

uint64_t ROmejenaDatoteka::Premakni(int64_t odmik, uint32_t izhodisce) {
  if (!datoteka) {
    stanje = KODA_NIOBJEKTA;
    return UINT64_MAX;
  }
  uint64_t cilj = 0;
  bool preliv = false;
  switch (izhodisce) {
    case IZHODISCE_ZACETEK:
    case IZHODISCE_KONEC: {
      const uint64_t osnova = izhodisce == IZHODISCE_ZACETEK ? zacetek : konec;
      // Negating after the cast to unsigned gives the right magnitude even for INT64_MIN. In the
      // window [100, 150), -10 from the end gives 140, which is returned as 40.
      preliv = odmik < 0 ? __builtin_sub_overflow(osnova, -static_cast<uint64_t>(odmik), &cilj)
                         : __builtin_add_overflow(osnova, static_cast<uint64_t>(odmik), &cilj);
      preliv = preliv || cilj > static_cast<uint64_t>(INT64_MAX);
      // Seeks from the file's start even for IZHODISCE_KONEC, because the window's end need not be
      // the file's end. The target may lie outside the window; Ostanek then refuses transfers
      // there.
      if (!preliv) datoteka->Premakni(static_cast<int64_t>(cilj), IZHODISCE_ZACETEK);
      break;
    }
    case IZHODISCE_TRENUTNI:
      datoteka->Premakni(odmik, IZHODISCE_TRENUTNI);
      break;
    default:
      stanje = KODA_NIPODPRTO;
      return UINT64_MAX;
  }
  if (preliv) {
    stanje = KODA_NAPAKAPOMIKA;
    return UINT64_MAX;
  }
  stanje = datoteka->stanje;
  if (stanje < 0) return 0;
  return datoteka->VrniPolozaj() - zacetek;
}

uint64_t ROmejenaDatoteka::VrniPolozaj() {
  if (!datoteka) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  const uint64_t p = datoteka->VrniPolozaj();
  if (p < zacetek || p > konec) {
    stanje = KODA_IZVENOKNA;
    return 0;
  }
  stanje = 0;
  return p - zacetek;
}

T_KODA ROmejenaDatoteka::Obseg(uint64_t odmik, uint64_t dolzina, bool zakleni) {
  const uint64_t velikost = VrniVelikost();
  if (!datoteka || odmik >= velikost) return stanje = KODA_IZVENOKNA;
  const uint64_t najvec = velikost - odmik;
  // A range running past the window is shortened: in a 50-byte window, 20 bytes at offset 40
  // become 10. Locking and unlocking share this cut, so equal arguments name the same range.
  const uint64_t d = dolzina < najvec ? dolzina : najvec;
  const T_KODA r = zakleni ? datoteka->Zakleni(zacetek + odmik, d) : datoteka->Odkleni(zacetek + odmik, d);
  return stanje = r;
}

T_KODA ROmejenaDatoteka::Zakleni(uint64_t odmik, uint64_t dolzina) { return Obseg(odmik, dolzina, true); }
T_KODA ROmejenaDatoteka::Odkleni(uint64_t odmik, uint64_t dolzina) { return Obseg(odmik, dolzina, false); }

uint64_t ROmejenaDatoteka::VrniVelikost() { return konec < zacetek ? 0 : konec - zacetek; }

T_KODA ROmejenaDatoteka::NastaviKonec() { return stanje = KODA_NIPODPRTO; }
