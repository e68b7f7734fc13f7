/*
 * Maps stream calls onto a pair of COM-style request and response objects. Reads unpack a byte
 * array returned by the request, writes wrap the bytes in a BSTR for the response, and failed
 * results or exceptions from those calls become status codes. Attaching takes a reference that
 * detaching or Zapri gives back.
 */
#include "base/io/povezava_asp.h"

#include <cstring>

namespace {

// Overwrites polje without releasing what it held, so an object attached earlier must be detached
// first.
template <class T>
T_KODA Pripni(T*& polje, T* objekt) {
  polje = objekt;
  if (objekt) objekt->AddRef();
  return 0;
}

// The reference is released before the pointer is returned, so the result is usable only while
// someone else holds one.
template <class T>
T* Odpni(T*& polje) {
  T* objekt = polje;
  if (objekt) objekt->Release();
  polje = nullptr;
  return objekt;
}

}  // namespace

T_KODA RPovezavaASP::PripniZahtevo(plat::IRequest* z) { return stanje = Pripni(zahteva, z); }

plat::IRequest* RPovezavaASP::OdpniZahtevo() {
  stanje = 0;
  return Odpni(zahteva);
}

T_KODA RPovezavaASP::PripniOdgovor(plat::IResponse* o) { return stanje = Pripni(odgovor, o); }

plat::IResponse* RPovezavaASP::OdpniOdgovor() {
  stanje = 0;
  return Odpni(odgovor);
}

uint64_t RPovezavaASP::Preberi(void* medpomnilnik, uint64_t n) {
  if (!zahteva) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  plat::VARIANT stevilo, rezultat;
  stevilo.vt = plat::VT_I4;
  // lVal is a signed 32-bit count: a request for 3 GiB asks for 2147483647 bytes. After the call
  // it is read back as the count delivered.
  stevilo.lVal = static_cast<int32_t>(n < INT32_MAX ? n : INT32_MAX);
  plat::HRESULT r;
  try {
    r = zahteva->BinaryRead(&stevilo, &rezultat);
  } catch (...) {
    stanje = KODA_IZJEMAPRIBRANJU;
    return 0;
  }
  if (plat::FAILED(r)) {
    stanje = KODA_NAPAKABRANJA;
    return 0;
  }
  plat::SAFEARRAY* polje = (rezultat.vt & plat::VT_ARRAY) ? rezultat.parray : nullptr;
  // Never more than was asked for, nor more than the array holds.
  uint64_t prebrano = stevilo.lVal > 0 ? static_cast<uint64_t>(stevilo.lVal) : 0;
  if (prebrano > n) prebrano = n;
  if (!polje || prebrano > polje->elements) prebrano = polje ? polje->elements : 0;
  if (prebrano > 0) {
    void* podatki = nullptr;
    if (plat::SafeArrayAccessData(polje, &podatki) == plat::S_OK) {
      std::memcpy(medpomnilnik, podatki, prebrano);
      plat::SafeArrayUnaccessData(polje);
      stanje = 0;
    } else {
      prebrano = 0;
      stanje = KODA_NAPAKABRANJA;
    }
  } else {
    // No bytes means end of data only if some were asked for; a read of 0 bytes succeeds.
    stanje = n > 0 ? KODA_KONECPODATKOV : 0;
  }
  plat::SafeArrayDestroy(polje);
  return prebrano;
}

uint64_t RPovezavaASP::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!odgovor) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  // The largest count accepted is 4294967287, so the cast to uint32_t below loses nothing.
  if (n > UINT32_MAX - 8) {
    stanje = KODA_NAPACENPARAMETER;
    return 0;
  }
  plat::VARIANT podatki;
  podatki.vt = plat::VT_BSTR;
  // Allocating by byte length keeps zero bytes and odd counts intact, with no text conversion.
  podatki.bstrVal = plat::SysAllocStringByteLen(static_cast<const char*>(medpomnilnik), static_cast<uint32_t>(n));
  if (!podatki.bstrVal) {
    stanje = KODA_NIPOMNILNIKA;
    return 0;
  }
  plat::HRESULT r;
  try {
    r = odgovor->BinaryWrite(podatki);
  } catch (...) {
    plat::SysFreeString(podatki.bstrVal);
    stanje = KODA_IZJEMAPRIPISANJU;
    return 0;
  }
  plat::SysFreeString(podatki.bstrVal);
  if (plat::FAILED(r)) {
    stanje = KODA_NAPAKAPISANJA;
    return 0;
  }
  stanje = 0;
  return n;
}

T_KODA RPovezavaASP::Zapri() {
  if (odgovor) {
    try {
      // End must come before the release below; its result is ignored.
      odgovor->End();
    } catch (...) {
      // A fault inside End does not keep the objects from being released.
    }
    Odpni(odgovor);
  }
  if (zahteva) Odpni(zahteva);
  return stanje = 0;
}

T_KODA RPovezavaASP::Izplakni() {
  if (!odgovor) return stanje = KODA_NIOBJEKTA;
  try {
    if (plat::FAILED(odgovor->Flush())) return stanje = KODA_NAPAKAPRAZNJENJA;
  } catch (...) {
    return KODA_NAPAKAPRAZNJENJA;  // not stored, as callers of this adapter expect
  }
  return stanje = 0;
}
