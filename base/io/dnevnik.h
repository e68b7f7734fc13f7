// Logs. RDnevnik is the abstract log (one operation: write a formatted
// message at a level); RDnevnikNT reports to the event log through an event
// source; RDnevnikDat writes tab-separated lines of UTF-16 to a data stream.
//
// Levels: 3 or less is an error, 4 a warning, 5 information, 6 and above
// success.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "base/core/element.h"
#include "base/core/sinhronizator.h"
#include "base/core/sis_element.h"
#include "platform/crt_locale.h"

class RTokPodatkov;

class RDnevnik : public virtual RElement {
 public:
  // The source name is copied to the private heap; `podatki` and `vrednost`
  // are kept for derived logs.
  RDnevnik(uint16_t kategorija, const char16_t* imeVira, const void* podatki, uint32_t vrednost);
  ~RDnevnik() override;
  RDnevnik(const RDnevnik&) = delete;
  RDnevnik& operator=(const RDnevnik&) = delete;

  virtual T_KODA Zapisi(int32_t nivo, const char16_t* oblika, const plat::CrtLocale* lokal,
                        va_list argumenti) = 0;

  uint16_t kategorija;
  char16_t* imeVira;
  const void* podatki;
  uint32_t vrednost;
};

class RDnevnikNT : public RDnevnik, public RSisElement {
 public:
  RDnevnikNT(uint16_t kategorija, const char16_t* imeVira, const void* podatki, uint32_t vrednost,
             plat::HANDLE h = plat::INVALID_HANDLE_VALUE);

  // The message as the single insertion string of event 0.
  T_KODA Zapisi(int32_t nivo, const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti) override;
  // Opens the event source (server null: this machine): 0, or the mapped
  // error (default 0x80000007).
  T_KODA Odpri(const char16_t* streznik);
  // Closes the source: 0; 1 when none was open (also when the log's server
  // is gone); else the mapped error (default 0x80000008).
  T_KODA Zapri() override;
  // One event with the insertion strings of the list (ended by a null):
  // 0, or the mapped error (default 0x80000082).
  T_KODA ZapisiDogodek(int32_t nivo, const void* podatki, uint32_t velikost, uint32_t idDogodka, va_list nizi);

  // Registers an event source under
  // HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Eventlog\<log>\<source>:
  // the result of creating the key (failures of the single values are not
  // reported).
  static T_KODA RegistrirajVir(const char16_t* dnevnik, const char16_t* vir, uint32_t vrste,
                               const char16_t* datotekaSporocil, const char16_t* datotekaParametrov,
                               const char16_t* datotekaKategorij, uint32_t steviloKategorij);
  // Removes the source's key with everything below it.
  static T_KODA OdregistrirajVir(const char16_t* dnevnik, const char16_t* vir);
};

// ZapisiDogodek with no raw data and the wide insertion strings that follow,
// ended by a null of their type: (const char16_t*)nullptr.
T_KODA ZapisiVDnevnik(RDnevnikNT* dnevnik, int32_t nivo, uint32_t idDogodka, ...);

class RDnevnikDat : public RDnevnik {
 public:
  RDnevnikDat(uint16_t kategorija, const char16_t* imeVira, const void* podatki, uint32_t vrednost);

  // "date<TAB>time<TAB>level<TAB>source: message\n" in UTF-16 (no byte-order
  // mark), written whole under the mutex: 0; the stream's status when the
  // line was not written whole (KODA_NAPAKAPISANJA when that status shows no
  // failure); KODA_NAPACENPARAMETER without a stream.
  T_KODA Zapisi(int32_t nivo, const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti) override;

  RNevarenOdsek zaklep;
  RTokPodatkov* tok;  // set by the owner
};
