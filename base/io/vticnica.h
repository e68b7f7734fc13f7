// RVticnica: one blocking socket as a data stream, so that everything written
// for streams (the HTTP connection, formatted output, converters) works over
// a TCP connection. Besides the stream operations it offers the socket calls
// one by one. Every call stores its outcome in `stanje`: 0, or the socket
// error mapped with the operation's default code.
//
// Blocking calls wait alertably (see platform/socket.h): a timer armed by the
// owning thread fires while the thread is blocked here. Prekini and Zapri may
// be called from another thread while the owner is blocked in Preberi or
// Sprejmi; the blocked call then fails or sees the end of the data.
//
// Destroying the object does not close its socket: the owner closes it with
// Zapri first or takes it away with Odpni.
#pragma once

#include <cstdint>

#include "base/io/naslov_vticnice.h"
#include "base/io/tok_podatkov.h"
#include "platform/socket.h"

class RVticnica : public RTokPodatkov {
 public:
  // INVALID_SOCKET when the object holds none. Read and written atomically:
  // another thread may close the socket while the owner uses it.
  plat::SOCKET vticnica;

  explicit RVticnica(plat::SOCKET s = plat::INVALID_SOCKET) : vticnica(s) {}
  RVticnica(const RVticnica&) = delete;
  RVticnica& operator=(const RVticnica&) = delete;

  // Takes a socket (one held before is not closed); 0.
  T_KODA Pripni(plat::SOCKET s);
  // Gives the socket up without closing it.
  plat::SOCKET Odpni();
  plat::SOCKET VrniVticnico() const;

  // socket(): the new socket is stored (INVALID_SOCKET on failure).
  T_KODA Ustvari(int32_t druzina, int32_t vrsta, int32_t protokol = 0);
  T_KODA Vezi(const T_SOCKADDR& naslov);
  T_KODA Povezi(const T_SOCKADDR& naslov);
  // The backlog 0xFFFFFFFF asks for the largest the system allows.
  T_KODA Poslusaj(uint32_t zaloga);
  // Waits for a connection and attaches it to `cilj`; the peer's address goes
  // into `sogovornik` when one is given (else it is not asked for).
  T_KODA Sprejmi(RVticnica* cilj, T_SOCKADDR* sogovornik = nullptr);
  // shutdown(): SD_RECEIVE, SD_SEND or SD_BOTH; the outcome only in `stanje`.
  void Prekini(int32_t kako);
  // One recv(): the bytes received; 0 with 0x8000005f when the peer closed,
  // 0 with the mapped error on failure.
  uint32_t Prejmi(void* medpomnilnik, uint32_t velikost, int32_t zastavice = 0);
  // One send(): the bytes sent; 0 on failure.
  uint32_t Poslji(const void* podatki, uint32_t dolzina, int32_t zastavice = 0);
  T_KODA VrniLastniNaslov(T_SOCKADDR* naslov);
  T_KODA VrniNaslovSogovornika(T_SOCKADDR* naslov);
  T_KODA NastaviMoznost(int32_t moznost, const void* vrednost, int32_t dolzina,
                        int32_t raven = plat::SOL_SOCKET);
  T_KODA VrniMoznost(int32_t moznost, void* vrednost, int32_t* dolzina, int32_t raven = plat::SOL_SOCKET);

  // Receives until `n` bytes are there, the peer closes (0x8000005f) or a
  // call fails; the total received.
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // One receive: what has arrived, at least one byte and at most `n` (0 with
  // 0x8000005f when the peer closed, 0 with the failure otherwise).
  uint64_t PreberiNaVoljo(void* medpomnilnik, uint64_t n) override;
  // Sends until everything is sent or a call fails; the total sent.
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  // Closes the socket: 0; 1 when there was none or it was closed already;
  // another failure keeps the socket and is returned.
  T_KODA Zapri() override;
  // Nothing to flush: 0.
  T_KODA Izplakni() override;

 private:
  void NastaviVticnico(plat::SOCKET s);
  void NastaviStanje(T_KODA koda);
  T_KODA Napaka(T_KODA privzeta);
};
