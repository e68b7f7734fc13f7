/*
 * Takes writes into a locked queue and lets a thread pass them to the target. Zapisi waits for
 * `prostor`, queues a copy and sets `delo`; Izvedi writes the first block, removes it and sets
 * `mirovanje` when nothing is left, which is what Izplakni waits for. Each wait of a caller also
 * includes the thread's handle, because a thread that failed would leave it waiting for good. The
 * failure is kept in `napaka`.
 */
#include "base/io/asinh_zapisovalnik.h"

#include <cstring>

#include "platform/wait.h"

T_KODA RAsinhZapisovalnik::RZapisovalnikNit::Zazeni(RTokPodatkov* cilj) {
  delo.Ponastavi();
  // Nothing is queued yet, so idle and room both start set: an Izplakni before the first write
  // need not wait for the thread.
  mirovanje.Sprosti();
  prostor.Sprosti();
  vVrsti = 0;
  ustavi = 0;
  napaka = 0;
  return ZazeniNit(reinterpret_cast<uintptr_t>(cilj));
}

T_KODA RAsinhZapisovalnik::RZapisovalnikNit::Zapri() {
  const T_KODA r = RNit::Zapri();
  vrsta.SprostiVse();
  vVrsti = 0;
  return r;
}

uint32_t RAsinhZapisovalnik::RZapisovalnikNit::Izvedi(uintptr_t argument) {
  auto* cilj = reinterpret_cast<RTokPodatkov*>(argument);
  for (;;) {
    zaklep.Cakaj();
    if (T_BINBLOK* blok = vrsta.prvi ? &vrsta.prvi->vrednost : nullptr) {
      // The block stays first in the queue while it is written outside the lock. Writers only
      // append behind it, its bytes still count towards the limit, and after a failure Zapri frees
      // it.
      const T_BINBLOK b = *blok;
      zaklep.Sprosti();
      // A target that takes part of a block gets the rest until it has all
      // of it, fails, or takes nothing.
      for (uint64_t zapisano = 0; zapisano < b.dolzina;) {
        const uint64_t k = cilj->Zapisi(b.podatki + zapisano, b.dolzina - zapisano);
        if (cilj->stanje < 0 || k == 0) {
          napaka = cilj->stanje < 0 ? cilj->stanje : KODA_NAPAKAPISANJA;
          prostor.Sprosti();  // writers waiting for room see the end
          return 1;
        }
        zapisano += k;
      }
      RCakalnik c(&zaklep);
      vVrsti -= b.dolzina;
      vrsta.OdstraniPrvi();
      if (vVrsti < meja) prostor.Sprosti();
      continue;
    }
    // Looked at only when the queue is empty, so blocks queued before the stop are still written.
    if (ustavi) {
      zaklep.Sprosti();
      return 0;
    }
    mirovanje.Sprosti();  // under the lock: a writer queuing now resets it after
    zaklep.Sprosti();
    // A signal given between the unlock and this wait is kept by the event, so a block queued just
    // then is not overlooked.
    delo.Cakaj();
  }
}

RAsinhZapisovalnik::RAsinhZapisovalnik(RTokPodatkov* t, uint64_t meja) : nit(meja) {
  if (t) RAsinhZapisovalnik::NastaviTok(t);
}

RAsinhZapisovalnik::~RAsinhZapisovalnik() {
  if (tok) RAsinhZapisovalnik::OdklopiTok();
}

T_KODA RAsinhZapisovalnik::NastaviTok(RTokPodatkov* t) {
  const T_KODA r = RPretvornikToka::NastaviTok(t);
  if (r < 0 || !t) return r;
  const T_KODA z = nit.Zazeni(t);
  if (z < 0) {
    RPretvornikToka::OdklopiTok();
    return stanje = z;
  }
  return stanje = z;
}

T_KODA RAsinhZapisovalnik::NapakaNiti() {
  return nit.napaka < 0 ? nit.napaka : (tok && tok->stanje < 0 ? tok->stanje : KODA_NAPAKAPISANJA);
}

RTokPodatkov* RAsinhZapisovalnik::OdklopiTok() {
  T_KODA koncano = 0;
  if (nit.ImaRocaj()) {
    {
      RCakalnik c(&nit.zaklep);
      nit.ustavi = 1;
    }
    nit.delo.Sprosti();
    nit.Cakaj();
    if (nit.napaka < 0) koncano = nit.napaka;
    nit.Zapri();
  }
  RTokPodatkov* t = RPretvornikToka::OdklopiTok();
  stanje = koncano;
  return t;
}

uint64_t RAsinhZapisovalnik::Preberi(void*, uint64_t) {
  stanje = KODA_NIPODPRTO;
  return 0;
}

uint64_t RAsinhZapisovalnik::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!tok || !nit.ImaRocaj()) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  if (nit.Cakaj(0) == 0) {
    stanje = NapakaNiti();
    return 0;
  }
  const plat::HANDLE cakaj[2] = {nit.prostor.rocaj, nit.rocaj};
  plat::WaitForMultipleObjects(2, cakaj, false, plat::INFINITE);
  // Room and the thread's end both finish the wait, so the thread is checked again before anything
  // is queued.
  if (nit.Cakaj(0) == 0) {
    stanje = NapakaNiti();
    return 0;
  }
  if (n == 0) return 0;
  auto* kopija = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, n));
  if (!kopija) {
    stanje = KODA_NIPOMNILNIKA;
    return 0;
  }
  std::memcpy(kopija, medpomnilnik, n);
  {
    RCakalnik c(&nit.zaklep);
    if (!nit.vrsta.DodajBlokPodatkov(n, kopija)) {
      SprostiPomnilnik(kopija);
      stanje = KODA_NIPOMNILNIKA;
      return 0;
    }
    nit.vVrsti += n;
    // A write is accepted whole: with a limit of 65536 and 60000 bytes queued, 100000 more still
    // go in, and the next writer waits until the count falls below the limit.
    if (nit.vVrsti >= nit.meja) nit.prostor.Ponastavi();
    nit.mirovanje.Ponastavi();
  }
  nit.delo.Sprosti();
  return n;
}

T_KODA RAsinhZapisovalnik::Izplakni() {
  if (!tok || !nit.ImaRocaj()) return stanje = KODA_NIOBJEKTA;
  nit.delo.Sprosti();
  const plat::HANDLE cakaj[2] = {nit.mirovanje.rocaj, nit.rocaj};
  plat::WaitForMultipleObjects(2, cakaj, false, plat::INFINITE);
  if (nit.Cakaj(0) == 0 && nit.napaka < 0) return stanje = nit.napaka;
  return stanje = RPretvornikToka::Izplakni();
}
