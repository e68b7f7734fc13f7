/*
 * Runs one command at a time on all targets in parallel. The caller fills each thread's command
 * fields, signals its work event and waits for all done events; only then are counts and statuses
 * read. Each thread has a single command slot, so calls on the tee, including adding and removing
 * targets, must not overlap. Data is passed by pointer, which holds because the caller waits until
 * the targets are done with it.
 */
#include "base/io/podvojevalnik_toka.h"

#include <new>

#include "platform/wait.h"

uint32_t RPodvojevalnikToka::RCiljnaNit::Izvedi(uintptr_t) {
  for (;;) {
    if (delo.Cakaj() != 0) return 1;
    switch (ukaz) {
      case KONEC: return 0;
      case PISI: zapisano = cilj->Zapisi(podatki, stevilo); break;
      case ZAPRI: cilj->Zapri(); break;
      case IZPLAKNI: cilj->Izplakni(); break;
      default: break;
    }
    koncano.Sprosti();
  }
}

RPodvojevalnikToka::~RPodvojevalnikToka() {
  while (niti.stevilo > 0) Odstrani(niti.stevilo - 1);
}

T_KODA RPodvojevalnikToka::DodajCilj(RTokPodatkov* t) {
  auto* nit = new (std::nothrow) RCiljnaNit(t);
  // Events and room in both tables are secured before the thread starts, so nothing after a
  // successful start can fail and leave a running thread unlisted.
  if (!nit || !nit->delo.ImaRocaj() || !nit->koncano.ImaRocaj() ||
      niti.Rezerviraj(niti.stevilo + 1, false) < 0 || dogodki.Rezerviraj(dogodki.stevilo + 1, false) < 0) {
    delete nit;
    return KODA_NIPOMNILNIKA;
  }
  const T_KODA r = nit->ZazeniNit(0);
  if (r < 0) {
    delete nit;
    return r;
  }
  niti.tabela[niti.stevilo++] = nit;
  dogodki.tabela[dogodki.stevilo++] = nit->koncano.rocaj;
  return r;
}

void RPodvojevalnikToka::Odstrani(uint64_t i) {
  RCiljnaNit* nit = niti[i];
  nit->ukaz = RCiljnaNit::KONEC;
  nit->delo.Sprosti();
  // The thread still uses its object and events until it returns, so deletion has to wait for its
  // end.
  nit->Cakaj();
  nit->Zapri();
  delete nit;
  // Both tables shift together, since dogodki[i] must remain the done event of niti[i].
  for (uint64_t j = i + 1; j < niti.stevilo; ++j) {
    niti[j - 1] = niti[j];
    dogodki[j - 1] = dogodki[j];
  }
  --niti.stevilo;
  --dogodki.stevilo;
}

T_KODA RPodvojevalnikToka::OdstraniCilj(RTokPodatkov* t) {
  for (uint64_t i = 0; i < niti.stevilo; ++i) {
    if (niti[i]->cilj == t) {
      Odstrani(i);
      return 0;
    }
  }
  return KODA_NINAJDENO;
}

void RPodvojevalnikToka::Izvedi(int32_t ukaz, const void* podatki, uint64_t n) {
  for (uint64_t i = 0; i < niti.stevilo; ++i) {
    RCiljnaNit* nit = niti[i];
    nit->ukaz = ukaz;
    nit->podatki = podatki;
    nit->stevilo = n;
    // Reset before the work event is set: the other way round, a quick target's completion could
    // be erased and the wait below would not end.
    nit->koncano.Ponastavi();
    nit->delo.Sprosti();
  }
  // One wait takes at most MAXIMUM_WAIT_OBJECTS handles; the done events
  // stay set until the next command, so waiting group by group is the same
  // as waiting for all at once.
  for (uint64_t i = 0; i < dogodki.stevilo; i += plat::MAXIMUM_WAIT_OBJECTS) {
    const uint64_t k = dogodki.stevilo - i < plat::MAXIMUM_WAIT_OBJECTS ? dogodki.stevilo - i
                                                                        : plat::MAXIMUM_WAIT_OBJECTS;
    plat::WaitForMultipleObjects(static_cast<plat::DWORD>(k), dogodki.tabela + i, true, plat::INFINITE);
  }
}

T_KODA RPodvojevalnikToka::PrvaNapaka() {
  for (uint64_t i = 0; i < niti.stevilo; ++i)
    if (niti[i]->cilj->stanje < 0) return niti[i]->cilj->stanje;
  return 0;
}

uint64_t RPodvojevalnikToka::Preberi(void*, uint64_t) {
  stanje = KODA_NIPODPRTO;
  return 0;
}

uint64_t RPodvojevalnikToka::Zapisi(const void* medpomnilnik, uint64_t n) {
  Izvedi(RCiljnaNit::PISI, medpomnilnik, n);
  if ((stanje = PrvaNapaka()) < 0) return 0;
  uint64_t najmanj = n;
  // Of 100 bytes, targets taking 100 and 60 give a result of 60, though the first already holds
  // all 100. Without targets the full count is returned.
  for (uint64_t i = 0; i < niti.stevilo; ++i)
    if (niti[i]->zapisano < najmanj) najmanj = niti[i]->zapisano;
  stanje = najmanj == n ? 0 : KODA_NAPAKAPISANJA;
  return najmanj;
}

T_KODA RPodvojevalnikToka::Zapri() {
  Izvedi(RCiljnaNit::ZAPRI, nullptr, 0);
  return stanje = PrvaNapaka();
}

T_KODA RPodvojevalnikToka::Izplakni() {
  Izvedi(RCiljnaNit::IZPLAKNI, nullptr, 0);
  return stanje = PrvaNapaka();
}
