/*
 * Wraps the socket calls in a stream whose handle and status are atomics, since another thread may
 * stop or close the socket during a blocking call. Each operation loads the handle, makes its
 * call, and on failure passes through Napaka, which turns the last socket error into the stored
 * status. Preberi and Zapisi loop until the full count is done, while Prejmi, Poslji and
 * PreberiNaVoljo make a single call. Taking and giving up a handle never closes it; only Zapri
 * does.
 */
#include "base/io/vticnica.h"

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace {
// recv() and send() take 32-bit counts; longer transfers go in pieces.
constexpr uint64_t kNajvecNaKlic = uint64_t{1} << 30;
}  // namespace

plat::SOCKET RVticnica::VrniVticnico() const { return __atomic_load_n(&vticnica, __ATOMIC_ACQUIRE); }

void RVticnica::NastaviVticnico(plat::SOCKET s) { __atomic_store_n(&vticnica, s, __ATOMIC_RELEASE); }

// The status may be written by the owner and by a thread that stops the
// socket; the last write wins.
void RVticnica::NastaviStanje(T_KODA koda) { __atomic_store_n(&stanje, koda, __ATOMIC_RELAXED); }

// Must run straight after the failed call, before another socket call can replace the thread's
// last error. A mapped code that is not negative gives way to privzeta, so callers pass a negative
// default to be sure that a failure looks like one.
T_KODA RVticnica::Napaka(T_KODA privzeta) {
  const T_KODA koda = PretvoriNapakoWin32(static_cast<uint32_t>(plat::WSAGetLastError()), privzeta);
  const T_KODA rezultat = koda < 0 ? koda : privzeta;
  NastaviStanje(rezultat);
  return rezultat;
}

T_KODA RVticnica::Pripni(plat::SOCKET s) {
  NastaviVticnico(s);
  NastaviStanje(0);
  return 0;
}

plat::SOCKET RVticnica::Odpni() {
  // The exchange takes the handle and leaves INVALID_SOCKET in one step, so two threads calling
  // this cannot both receive the same socket.
  const plat::SOCKET s = __atomic_exchange_n(&vticnica, plat::INVALID_SOCKET, __ATOMIC_ACQ_REL);
  NastaviStanje(0);
  return s;
}

T_KODA RVticnica::Ustvari(int32_t druzina, int32_t vrsta, int32_t protokol) {
  const plat::SOCKET s = plat::socket(druzina, vrsta, protokol);
  // Stored before the check, so a failed creation leaves the object holding INVALID_SOCKET. A
  // socket held earlier is overwritten without being closed.
  NastaviVticnico(s);
  if (s == plat::INVALID_SOCKET) return Napaka(KODA_NAPAKAODPIRANJA);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::Vezi(const T_SOCKADDR& naslov) {
  if (plat::bind(VrniVticnico(), naslov.VrniNaslov(), naslov.VrniVelikost()) != 0)
    return Napaka(KODA_NAPAKAVEZAVE);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::Povezi(const T_SOCKADDR& naslov) {
  if (plat::connect(VrniVticnico(), naslov.VrniNaslov(), naslov.VrniVelikost()) != 0)
    return Napaka(KODA_NAPAKAPOVEZAVE);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::Poslusaj(uint32_t zaloga) {
  // 0xFFFFFFFF would become -1 in the signed argument, so it is translated to SOMAXCONN
  // explicitly.
  const int32_t z = zaloga == 0xFFFFFFFFu ? plat::SOMAXCONN : static_cast<int32_t>(zaloga);
  if (plat::listen(VrniVticnico(), z) != 0) return Napaka(KODA_NAPAKAPOSLUSANJA);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::Sprejmi(RVticnica* cilj, T_SOCKADDR* sogovornik) {
  // accept reads this as the room in the address buffer and overwrites it with the length used.
  // The updated length stays local; the caller gets only the address bytes.
  int dolzina = sogovornik ? sogovornik->VrniVelikost() : 0;
  const plat::SOCKET s = plat::accept(VrniVticnico(), sogovornik ? sogovornik->VrniNaslov() : nullptr,
                                      sogovornik ? &dolzina : nullptr);
  if (s == plat::INVALID_SOCKET) return Napaka(KODA_NAPAKASPREJEMA);
  // The accepted socket goes to cilj, while this object keeps listening on its own. A socket that
  // cilj held before is replaced, not closed.
  cilj->Pripni(s);
  NastaviStanje(0);
  return 0;
}

void RVticnica::Prekini(int32_t kako) {
  if (plat::shutdown(VrniVticnico(), kako) != 0) {
    Napaka(KODA_NAPAKAZAPRTJAVTICNICE);
    return;
  }
  NastaviStanje(0);
}

uint32_t RVticnica::Prejmi(void* medpomnilnik, uint32_t velikost, int32_t zastavice) {
  // The cap of 1073741824 bytes keeps the count positive as an int; a larger request simply
  // returns fewer bytes, and the caller must ask again for the rest.
  const uint32_t v = velikost > kNajvecNaKlic ? static_cast<uint32_t>(kNajvecNaKlic) : velikost;
  const int r = plat::recv(VrniVticnico(), static_cast<char*>(medpomnilnik), static_cast<int>(v), zastavice);
  if (r < 0) {
    Napaka(KODA_NAPAKABRANJA);
    return 0;
  }
  // A result of 0 means that the peer closed only if bytes were requested; an empty request also
  // yields 0 and counts as success.
  NastaviStanje(r == 0 && v > 0 ? KODA_KONECPODATKOV : 0);
  return static_cast<uint32_t>(r);
}

uint32_t RVticnica::Poslji(const void* podatki, uint32_t dolzina, int32_t zastavice) {
  const uint32_t d = dolzina > kNajvecNaKlic ? static_cast<uint32_t>(kNajvecNaKlic) : dolzina;
  const int r = plat::send(VrniVticnico(), static_cast<const char*>(podatki), static_cast<int>(d), zastavice);
  if (r < 0) {
    Napaka(KODA_NAPAKAPISANJA);
    return 0;
  }
  NastaviStanje(0);
  return static_cast<uint32_t>(r);
}

T_KODA RVticnica::VrniLastniNaslov(T_SOCKADDR* naslov) {
  int dolzina = naslov->VrniVelikost();
  if (plat::getsockname(VrniVticnico(), naslov->VrniNaslov(), &dolzina) != 0) return Napaka(KODA_NAPAKANASLOVA);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::VrniNaslovSogovornika(T_SOCKADDR* naslov) {
  int dolzina = naslov->VrniVelikost();
  if (plat::getpeername(VrniVticnico(), naslov->VrniNaslov(), &dolzina) != 0)
    return Napaka(KODA_NAPAKANASLOVASOGOVORNIKA);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::NastaviMoznost(int32_t moznost, const void* vrednost, int32_t dolzina, int32_t raven) {
  if (plat::setsockopt(VrniVticnico(), raven, moznost, static_cast<const char*>(vrednost), dolzina) != 0)
    return Napaka(KODA_NAPAKANASTAVITVEOPCIJE);
  NastaviStanje(0);
  return 0;
}

// dolzina goes in as the size of the vrednost buffer and comes back as the size of the option
// written there.
T_KODA RVticnica::VrniMoznost(int32_t moznost, void* vrednost, int32_t* dolzina, int32_t raven) {
  if (plat::getsockopt(VrniVticnico(), raven, moznost, static_cast<char*>(vrednost), dolzina) != 0)
    return Napaka(KODA_NAPAKABRANJAOPCIJE);
  NastaviStanje(0);
  return 0;
}

// A request of 3 GiB takes at least three calls, each asking for at most 1 GiB. When the data ends
// or a call fails midway, the bytes already received are still counted, so a caller must look at
// both the total and the status.
uint64_t RVticnica::Preberi(void* medpomnilnik, uint64_t n) {
  NastaviStanje(0);
  auto* cilj = static_cast<char*>(medpomnilnik);
  uint64_t skupaj = 0;
  while (skupaj < n) {
    const uint64_t ostane = n - skupaj;
    const int r = plat::recv(VrniVticnico(), cilj + skupaj,
                             static_cast<int>(ostane < kNajvecNaKlic ? ostane : kNajvecNaKlic), 0);
    if (r == 0) {
      NastaviStanje(KODA_KONECPODATKOV);
      break;
    }
    if (r < 0) {
      Napaka(KODA_NAPAKABRANJA);
      break;
    }
    skupaj += static_cast<uint64_t>(r);
  }
  return skupaj;
}

uint64_t RVticnica::PreberiNaVoljo(void* medpomnilnik, uint64_t n) {
  NastaviStanje(0);
  // Without this return, recv would give 0 for an empty request, and that would be taken for a
  // closed connection.
  if (n == 0) return 0;
  const int r = plat::recv(VrniVticnico(), static_cast<char*>(medpomnilnik),
                           static_cast<int>(n < kNajvecNaKlic ? n : kNajvecNaKlic), 0);
  if (r == 0) {
    NastaviStanje(KODA_KONECPODATKOV);
    return 0;
  }
  if (r < 0) {
    Napaka(KODA_NAPAKABRANJA);
    return 0;
  }
  return static_cast<uint64_t>(r);
}

// send may accept only part of a piece, so the loop resumes at the first unsent byte. A total
// below n comes with a failure status.
uint64_t RVticnica::Zapisi(const void* medpomnilnik, uint64_t n) {
  NastaviStanje(0);
  const auto* izvor = static_cast<const char*>(medpomnilnik);
  uint64_t skupaj = 0;
  while (skupaj < n) {
    const uint64_t ostane = n - skupaj;
    const int r = plat::send(VrniVticnico(), izvor + skupaj,
                             static_cast<int>(ostane < kNajvecNaKlic ? ostane : kNajvecNaKlic), 0);
    if (r < 0) {
      Napaka(KODA_NAPAKAPISANJA);
      break;
    }
    skupaj += static_cast<uint64_t>(r);
  }
  return skupaj;
}

T_KODA RVticnica::Zapri() {
  const plat::SOCKET s = VrniVticnico();
  if (s == plat::INVALID_SOCKET) {
    NastaviStanje(1);
    return 1;
  }
  if (plat::closesocket(s) != 0) {
    // The handle no longer names a socket, so it is forgotten and the result is 1, as if none had
    // been held.
    if (plat::WSAGetLastError() == plat::WSAENOTSOCK) {
      NastaviVticnico(plat::INVALID_SOCKET);
      NastaviStanje(1);
      return 1;
    }
    return Napaka(KODA_NAPAKAZAPIRANJA);
  }
  // Cleared only after closesocket succeeds; after other failures the handle stays, and Zapri can
  // be called again.
  NastaviVticnico(plat::INVALID_SOCKET);
  NastaviStanje(0);
  return 0;
}

T_KODA RVticnica::Izplakni() {
  NastaviStanje(0);
  return 0;
}
