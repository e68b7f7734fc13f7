/*
 * Holds parallel arrays of object pointers, handles and acquired flags, filled by either
 * constructor. The array constructor can wait for all objects and then sets the flags, which
 * Sprosti uses to choose what to release. The objects are borrowed: they must outlive this holder,
 * because the destructor releases through them before freeing the arrays.
 */
#include "base/core/multi_cakalnik.h"

#include <cstdarg>
#include <cstring>

#include "base/core/kopica.h"
#include "platform/wait.h"

void RMultiCakalnik::Rezerviraj(uint64_t n) {
  objekti = static_cast<RSinhronizator**>(PrilagodiPomnilnik(nullptr, n * sizeof *objekti));
  rocaji = static_cast<plat::HANDLE*>(PrilagodiPomnilnik(nullptr, n * sizeof *rocaji));
  pridobljeni = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, n));
  // All or nothing: one refused block frees the others and leaves a count of 0, so the loops do
  // nothing.
  if (!objekti || !rocaji || !pridobljeni) {
    SprostiPomnilnik(objekti);
    SprostiPomnilnik(rocaji);
    SprostiPomnilnik(pridobljeni);
    objekti = nullptr;
    rocaji = nullptr;
    pridobljeni = nullptr;
    n = 0;
  }
  stevilo = n;
  if (n) memset(pridobljeni, 0, n);
}

RMultiCakalnik::RMultiCakalnik(RSinhronizator* const* o, uint64_t n, bool cakaj)
    : objekti(nullptr), rocaji(nullptr), pridobljeni(nullptr), stevilo(0) {
  // The system waits for at most 64 handles; a larger request leaves the holder empty.
  if (!o || n == 0 || n > plat::MAXIMUM_WAIT_OBJECTS) return;
  Rezerviraj(n);
  for (uint64_t i = 0; i < stevilo; ++i) {
    objekti[i] = o[i];
    rocaji[i] = o[i]->rocaj;
  }
  if (!cakaj || stevilo == 0) return;
  const plat::DWORD rezultat = plat::WaitForMultipleObjects(
      static_cast<plat::DWORD>(stevilo), rocaji, plat::TRUE, plat::INFINITE);
  // With three objects, 0 to 2 and 128 to 130 count as success; an abandoned mutex is still
  // acquired.
  const bool uspeh = rezultat < plat::WAIT_OBJECT_0 + stevilo ||
                     (rezultat >= plat::WAIT_ABANDONED_0 && rezultat < plat::WAIT_ABANDONED_0 + stevilo);
  if (uspeh) memset(pridobljeni, 1, stevilo);
}

RMultiCakalnik::RMultiCakalnik(RSinhronizator* prvi, ...)
    : objekti(nullptr), rocaji(nullptr), pridobljeni(nullptr), stevilo(0) {
  if (!prvi) return;
  uint64_t n = 1;
  va_list seznam;
  va_start(seznam, prvi);
  while (va_arg(seznam, RSinhronizator*)) ++n;
  va_end(seznam);
  Rezerviraj(n);
  if (stevilo == 0) return;
  objekti[0] = prvi;
  va_start(seznam, prvi);
  for (uint64_t i = 1; i < stevilo; ++i) objekti[i] = va_arg(seznam, RSinhronizator*);
  va_end(seznam);
  for (uint64_t i = 0; i < stevilo; ++i) rocaji[i] = objekti[i]->rocaj;
}

RMultiCakalnik::~RMultiCakalnik() {
  Sprosti();
  SprostiPomnilnik(objekti);
  SprostiPomnilnik(rocaji);
  SprostiPomnilnik(pridobljeni);
}

T_KODA RMultiCakalnik::Sprosti() {
  T_KODA rezultat = 0;
  for (uint64_t i = 0; i < stevilo; ++i) {
    if (!pridobljeni[i]) continue;
    if (JeNapaka(objekti[i]->Sprosti())) rezultat = KODA_DELNANAPAKA;
    // Cleared even after a failed release, so the destructor does not try again.
    pridobljeni[i] = 0;
  }
  return rezultat;
}
