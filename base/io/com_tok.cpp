/*
 * Maps a COM sequential stream's calls to this library's counts and status codes. PripniTok takes
 * the reference that OdpniTok or Zapri gives back, and in between Preberi and Zapisi turn failed
 * results and exceptions into `stanje`.
 */
#include "base/io/com_tok.h"

namespace {

constexpr uint64_t kNajvec = UINT32_MAX;

}  // namespace

T_KODA RISequentialStream::PripniTok(plat::ISequentialStream* t) {
  vmesnik = t;
  if (t) t->AddRef();
  return stanje = 0;
}

plat::ISequentialStream* RISequentialStream::OdpniTok() {
  plat::ISequentialStream* t = vmesnik;
  // The returned pointer no longer carries the adapter's reference, so a caller who goes on using
  // it needs one of its own.
  if (t) t->Release();
  vmesnik = nullptr;
  stanje = 0;
  return t;
}

uint64_t RISequentialStream::Preberi(void* medpomnilnik, uint64_t n) {
  if (!vmesnik) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  plat::ULONG prebrano = 0;
  plat::HRESULT r;
  try {
    r = vmesnik->Read(medpomnilnik, static_cast<plat::ULONG>(n < kNajvec ? n : kNajvec), &prebrano);
  } catch (...) {
    stanje = KODA_IZJEMAPRIBRANJU;
    return 0;
  }
  if (plat::FAILED(r)) {
    stanje = KODA_NAPAKABRANJA;
    return 0;
  }
  // Only S_FALSE with no bytes for a non-empty request means the end; a short read counts as
  // success.
  stanje = (r == plat::S_FALSE && prebrano == 0 && n > 0) ? KODA_KONECPODATKOV : 0;
  return prebrano;
}

uint64_t RISequentialStream::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!vmesnik) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  const auto* p = static_cast<const uint8_t*>(medpomnilnik);
  uint64_t skupaj = 0;
  // Runs at least once, so an empty write still reaches the component. 5 GiB go as 4294967295 and
  // then 1073741825 bytes.
  do {
    const uint64_t kos = n - skupaj < kNajvec ? n - skupaj : kNajvec;
    plat::ULONG zapisano = 0;
    plat::HRESULT r;
    try {
      r = vmesnik->Write(p + skupaj, static_cast<plat::ULONG>(kos), &zapisano);
    } catch (...) {
      stanje = KODA_IZJEMAPRIPISANJU;
      return 0;
    }
    if (plat::FAILED(r)) {
      stanje = KODA_NAPAKAPISANJA;
      return 0;
    }
    skupaj += zapisano;
    if (zapisano < kos) break;
  } while (skupaj < n);
  stanje = 0;
  return skupaj;
}

T_KODA RISequentialStream::Zapri() {
  if (!vmesnik) return stanje = KODA_NICNEDELA;
  vmesnik->Release();
  vmesnik = nullptr;
  return stanje = 0;
}

T_KODA RISequentialStream::Izplakni() { return stanje = 0; }
