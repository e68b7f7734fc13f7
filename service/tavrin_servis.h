// RTavrinServis: the one service of the program, a message-driven thread.
// Its start opens one listening socket with an acceptor thread for every
// address of "localhost" on TCP port 225; it starts a thread for every
// accepted connection, keeps the lists of acceptors and connections (only
// its own thread touches them), reports its life to the event log, and ends
// its loop once it has been told to stop and no acceptor and no connection
// is left. A stop closes the listening sockets and asks every connection
// to end: an idle one ends at once, one that handles a request sends its
// answer first.
//
// Codes of its own (thread message SPOROCILO_DOGNIT + code, the object or
// list node in lParam): 128 connection accepted, 129 connection ended, 130
// acceptor added (called directly at start), 131 acceptor ended.
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/core/seznam.h"
#include "base/io/servis.h"
#include "base/io/servis_std.h"

class RTavrinOdjemalec;
class RTavrinSprejemnik;

enum : uint32_t {
  SERVIS_ODJEMALEC_SPREJET = 128,
  SERVIS_ODJEMALEC_KONCAN = 129,
  SERVIS_SPREJEMNIK_DODAN = 130,
  SERVIS_SPREJEMNIK_KONCAN = 131,
};

class RTavrinServis : public RServisStdP<RServisImpl> {
 public:
  RTavrinServis();
  ~RTavrinServis() override;

  T_KODA ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) override;
  // Stop and shutdown only; no pause and continue.
  void NastaviSprejeteUkaze() override;
  T_KODA Zazeni() override;
  T_KODA Koncaj(uint64_t zagon) override;
  T_KODA Ustavi(uint32_t zaustavitev, plat::WPARAM w, plat::LPARAM l) override;
  void VrniNastavitveNamestitve(T_NASTAVITVESERVISA* nastavitve) override;
  const char16_t* VrniIme() override;

  T_KODA DodajOdjemalca(RTavrinOdjemalec* odjemalec);
  T_KODA OdstraniOdjemalca(RSeznam<RTavrinOdjemalec*>::Vozlisce* vozlisce);
  T_KODA DodajSprejemnik(RTavrinSprejemnik* sprejemnik);
  T_KODA OdstraniSprejemnik(RSeznam<RTavrinSprejemnik*>::Vozlisce* vozlisce);
  // True when the service may end: stopping, and both lists empty.
  bool PreveriKonec();

  // Posts code `koda` with `objekt` to the service thread: 0 or the failure.
  T_KODA Poslji(uint32_t koda, const void* objekt);

  RNizU prikaznoIme;
  RNizU opis;
  RSeznam<RTavrinOdjemalec*> odjemalci;
  RSeznam<RTavrinSprejemnik*> sprejemniki;

 private:
  // One step of a long operation reported to the service manager.
  void NaslednjiKorak();
  // Writes an event through the register's log (insertion strings end with
  // a null).
  void Dogodek(int32_t nivo, uint32_t id, ...);
};
