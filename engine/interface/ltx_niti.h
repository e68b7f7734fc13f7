// The engine's threads. RLTXGlobalnaNit sets the engine up in the background
// when the service starts (registry settings, LTXVzpostavi, a copy of the
// pair table) and shuts it down when it is closed. RLTXNit and its
// subclasses are message-driven worker threads that own one engine object of
// a level and run requests for an owner: open a stage and set its options,
// segment, tag, analyse or check a paragraph, and report progress and
// answers back. There are no windows here: the owner is a thread, named by
// its id, and the answers arrive in its message queue.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/core/din_tabela.h"
#include "base/core/nit.h"
#include "base/core/sinhronizator.h"
#include "engine/interface/ltx_gonilniki.h"
#include "engine/interface/ltx_kazalnik.h"
#include "engine/interface/ltx_pogon.h"

// Loader result when the engine is set up but no language pair came with it
// (the lexicon's data could not be loaded).
constexpr T_KODA LTX_ZBIRKA_NI_NALOZENA = Koda(0x82100021);

class RLTXGlobalnaNit : public RNit {
 public:
  RLTXGlobalnaNit() = default;
  ~RLTXGlobalnaNit() override = default;

  // Keeps the module, reads the settings from
  // "SOFTWARE\Korvel\Tarvek\LTXOdj" (and makes their bounds of a check the
  // process's), empties the pair copy and starts the thread; the start's
  // result (also kept in `rezultat`).
  T_KODA Zazeni(plat::HMODULE modul, uint32_t zastavice = 0, size_t sklad = 0);
  // Sets the engine up and copies the pair table: exit code 0; 1 when the
  // set-up failed or gave no pair (`rezultat` then says why:
  // LTX_ZBIRKA_NI_NALOZENA when the lexicon could not be loaded).
  uint32_t Izvedi(uintptr_t argument) override;
  // Closes the thread handle, shuts the engine down (once, and only when the
  // body set it up), releases the copy and the settings; the close's result.
  T_KODA Zapri() override;

  T_LTXREGNASTAVITVE nastavitve;
  plat::HMODULE modul = nullptr;
  T_KODA rezultat = 0;
  RDinTabela<T_LTXJEZIKOVNIPAR> pari;

 private:
  std::atomic<bool> vzpostavljen_{false};
};

// Request of message 1.
enum : uint32_t {
  ZAHTEVA_ODPRI = 0x01,
  ZAHTEVA_KONEC_ODSTAVKA = 0x02,
  ZAHTEVA_NACIN = 0x04,
  ZAHTEVA_VRSTA_ANALIZE = 0x08,
  ZAHTEVA_PRAG = 0x10,
  ZAHTEVA_PRAVILA = 0x20,
  ZAHTEVA_SPROSTI_BLOK = 0x200,
};

struct T_LTXZAHTEVAODPRI {
  T_KODA rezultat = 0;
  uint32_t zastavice = 0;
  uint8_t par[16] = {};
  int32_t nacinKonca = 0;
  int32_t nacin = 0;
  int32_t vrstaAnalize = 0;
  uint64_t prag = 0;  // the threshold minus one
  uint8_t pravila[STEVILO_VRST_NAPAK] = {};
  void* blok = nullptr;  // private heap; freed with ZAHTEVA_SPROSTI_BLOK
};

// Request of messages 3 to 7.
struct T_LTXZAHTEVAODSTAVKA {
  T_KODA rezultat = 0;
  const T_LTXODSTAVEK* odstavek = nullptr;
  T_LTXREZULTATI* rezultati = nullptr;
};

// Messages to a stage thread (codes of SPOROCILO_DOGNIT + code) and to its
// owner.
enum : uint32_t {
  NIT_ODPRI = 1,
  NIT_SPROSTI_MEDPOMNILNIKE = 2,
  NIT_RAZREZI = 3,
  NIT_OZNACI = 4,
  NIT_ANALIZIRAJ = 5,
  NIT_PREVERI = 6,
  NIT_PREVEDI = 7,
};
enum : uint32_t {
  ODGOVOR_OBSEG = 27392,
  ODGOVOR_POLOZAJ = 27393,
  ODGOVOR_KONEC_NITI = 27394,
  ODGOVOR_ODPRI = 27395,      // 27396..27400: messages 3..7 done
  ODGOVOR_POROCILO = 27402,
};

class RLTXNit : public RDogNit {
 public:
  RLTXNit();
  // Closes the event; an open stage is closed by the end hook, not here.
  ~RLTXNit() override = default;

  // Keeps the owner (a thread id) and starts the message thread.
  T_KODA Zazeni(uint32_t lastnik, uint64_t argument = 0, uint32_t zastavice = 0, size_t sklad = 0);

  T_KODA Vzpostavi(uint64_t argument) override;
  void Zakljuci(uint64_t argument) override;
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;

  virtual T_KODA OdpriModul(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) = 0;
  virtual T_KODA ZapriModul(RLTXZbirka* objekt) = 0;

  // Asks the stage to stop at its next question (any thread may set it).
  void ZahtevajUstavitev(bool ustavi) { zahtevaUstavitve.store(ustavi ? 1 : 0); }

  RDogodek dogodek;  // set while the loop runs
  uint32_t lastnik = 0;
  RLTXZbirka* stopnja = nullptr;  // owned
  uint8_t par[16] = {};
  std::atomic<uint8_t> zahtevaUstavitve{0};

 protected:
  void Odgovori(uint32_t sporocilo, plat::WPARAM w, plat::LPARAM l);
  T_KODA OdpriInNastavi(plat::WPARAM w, T_LTXZAHTEVAODPRI* zahteva);
  // Runs a paragraph request on the open stage and posts the answer.
  template <class Objekt>
  void ObdelajOdstavek(uint32_t koda, plat::WPARAM w, T_LTXZAHTEVAODSTAVKA* zahteva,
                       T_KODA (*obdelaj)(Objekt*, T_LTXREZULTATI*, const T_LTXODSTAVEK*));
};

class RLTXRezalnikNit : public RLTXNit {
 public:
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  T_KODA OdpriModul(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) override;
  T_KODA ZapriModul(RLTXZbirka* objekt) override;
};

class RLTXOznacevalnikNit : public RLTXRezalnikNit {
 public:
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  T_KODA OdpriModul(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) override;
  T_KODA ZapriModul(RLTXZbirka* objekt) override;
};

class RLTXAnalizatorNit : public RLTXOznacevalnikNit {
 public:
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  T_KODA OdpriModul(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) override;
  T_KODA ZapriModul(RLTXZbirka* objekt) override;
};

class RLTXPravopisnikNit : public RLTXAnalizatorNit {
 public:
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  T_KODA OdpriModul(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) override;
  T_KODA ZapriModul(RLTXZbirka* objekt) override;
};

// A translation thread: the engine has no translator, so every translation
// request and every opening answers 0x81200003.
class RLTXPrevajalnikNit : public RLTXAnalizatorNit {
 public:
  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  T_KODA OdpriModul(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par) override;
  T_KODA ZapriModul(RLTXZbirka* objekt) override;
};

// The progress callback of a stage thread's engine object (its user value is
// the thread): reports, ranges and positions go to the owner; the stop
// question is answered with the thread's stop request.
void PovratniKlicNapredkaNiti(T_LTXKORAKNAPREDKA* korak);
