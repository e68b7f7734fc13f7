/*
 * Passes reads and writes on to the attached stream while updating a digest, whose life runs from
 * attaching to detaching.
 */
#include "base/io/odtisnik_toka.h"

ROdtisnikToka::ROdtisnikToka(ROdtisnik* o, RTokPodatkov* t) : odtisnik(o) {
  if (t) ROdtisnikToka::NastaviTok(t);
}

T_KODA ROdtisnikToka::NastaviTok(RTokPodatkov* t) {
  odtisnik->Ponastavi();
  return RPretvornikToka::NastaviTok(t);
}

RTokPodatkov* ROdtisnikToka::OdklopiTok() {
  odtisnik->Zakljuci();
  return RPretvornikToka::OdklopiTok();
}

uint64_t ROdtisnikToka::Preberi(void* medpomnilnik, uint64_t n) {
  const uint64_t k = RPretvornikToka::Preberi(medpomnilnik, n);
  // Counts k, not n: after a short read the rest of the buffer is not stream data.
  odtisnik->Dodaj(medpomnilnik, k);
  return k;
}

uint64_t ROdtisnikToka::Zapisi(const void* medpomnilnik, uint64_t n) {
  odtisnik->Dodaj(medpomnilnik, n);
  return RPretvornikToka::Zapisi(medpomnilnik, n);
}
