/*
 * Moves reading of a source onto a thread and hands the bytes over through a locked queue.
 * NastaviTok starts the thread, whose Izvedi fills blocks while `prostor` is set, and Preberi
 * copies them out, lowers `vVrsti` and sets `prostor` again below the limit. `podatki` wakes a
 * waiting Preberi. The thread leaves its reason for ending in the source's status, which Preberi
 * passes on once the queue is empty.
 */
#include "base/io/asinh_bralnik.h"

#include <cstring>

#include "platform/wait.h"

namespace {

constexpr uint64_t kVelikostBloka = 65536;

}  // namespace

T_KODA RAsinhBralnik::RBralnikNit::Zazeni(RTokPodatkov* izvor) {
  podatki.Ponastavi();
  prostor.Sprosti();
  odmik = 0;
  vVrsti = 0;
  ustavi = 0;
  return ZazeniNit(reinterpret_cast<uintptr_t>(izvor));
}

T_KODA RAsinhBralnik::RBralnikNit::Zapri() {
  const T_KODA r = RNit::Zapri();
  vrsta.SprostiVse();
  odmik = 0;
  vVrsti = 0;
  return r;
}

uint32_t RAsinhBralnik::RBralnikNit::Izvedi(uintptr_t argument) {
  auto* izvor = reinterpret_cast<RTokPodatkov*>(argument);
  for (;;) {
    prostor.Cakaj();
    {
      RCakalnik c(&zaklep);
      if (ustavi) return 0;
    }
    auto* blok = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, kVelikostBloka));
    if (!blok) {
      izvor->stanje = KODA_NIPOMNILNIKA;
      return 1;
    }
    const uint64_t n = izvor->Preberi(blok, kVelikostBloka);
    const T_KODA s = izvor->stanje;
    // Bytes that came together with the end or a failure are still data:
    // they are queued before the thread ends. A read that brings nothing
    // ends the data even without a failure, so that no stream can spin here.
    if (n == 0) {
      SprostiPomnilnik(blok);
      return 1;
    }
    {
      RCakalnik c(&zaklep);
      if (!vrsta.DodajBlokPodatkov(n, blok)) {
        SprostiPomnilnik(blok);
        izvor->stanje = KODA_NIPOMNILNIKA;
        return 1;
      }
      vVrsti += n;
      // The limit is tested after a block is queued, so it can be passed by almost one block: with
      // a limit of 65536 and 65535 bytes queued, another full block still comes in.
      if (vVrsti >= meja) prostor.Ponastavi();
    }
    podatki.Sprosti();
    if (s < 0) return 1;
  }
}

RAsinhBralnik::RAsinhBralnik(RTokPodatkov* t, uint64_t meja) : nit(meja) {
  if (t) RAsinhBralnik::NastaviTok(t);
}

RAsinhBralnik::~RAsinhBralnik() {
  if (tok) RAsinhBralnik::OdklopiTok();
}

T_KODA RAsinhBralnik::NastaviTok(RTokPodatkov* t) {
  const T_KODA r = RPretvornikToka::NastaviTok(t);
  if (r < 0 || !t) return r;
  return stanje = nit.Zazeni(t);
}

RTokPodatkov* RAsinhBralnik::OdklopiTok() {
  if (nit.ImaRocaj()) {
    {
      RCakalnik c(&nit.zaklep);
      nit.ustavi = 1;
    }
    nit.prostor.Sprosti();
    // Zapri empties the queue without taking the lock, so the thread must have ended first.
    nit.Cakaj();
    nit.Zapri();
  }
  return RPretvornikToka::OdklopiTok();
}

uint64_t RAsinhBralnik::Preberi(void* medpomnilnik, uint64_t n) {
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  if (!tok || !nit.ImaRocaj()) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  auto* izhod = static_cast<uint8_t*>(medpomnilnik);
  uint64_t dano = 0;
  while (dano < n) {
    // Sampled before the queue is looked at: the thread queues its last block before it ends, so
    // an empty queue seen after this is final. In the other order that block could be missed.
    const bool koncana = nit.Cakaj(0) == 0;
    nit.zaklep.Cakaj();
    auto* prvi = nit.vrsta.prvi;
    if (!prvi) {
      nit.zaklep.Sprosti();
      if (koncana) {
        stanje = dano == 0 ? tok->stanje : 0;
        return dano;
      }
      const plat::HANDLE cakaj[2] = {nit.podatki.rocaj, nit.rocaj};
      plat::WaitForMultipleObjects(2, cakaj, false, plat::INFINITE);
      continue;
    }
    const uint64_t k = prvi->vrednost.dolzina - nit.odmik;
    // With 536 bytes left in the first block and 1000 wanted, 536 are copied, the block is
    // removed, and the next round takes 464 from the following one.
    const uint64_t kos = n - dano < k ? n - dano : k;
    std::memcpy(izhod + dano, prvi->vrednost.podatki + nit.odmik, kos);
    dano += kos;
    if (kos < k) {
      nit.odmik += kos;
    } else {
      nit.odmik = 0;
      nit.vrsta.OdstraniPrvi();
    }
    nit.vVrsti -= kos;
    if (nit.vVrsti < nit.meja) nit.prostor.Sprosti();
    nit.zaklep.Sprosti();
  }
  stanje = 0;
  return dano;
}

uint64_t RAsinhBralnik::Zapisi(const void*, uint64_t) {
  stanje = KODA_NIPODPRTO;
  return 0;
}
