// Acceptor and connection threads of a network service. The service (class
// S) supplies the thread bodies and the final classes:
//
// - RServisOdjemalecP<S>: a connection thread of service S.
// - RServisOdjemalecVticP<S, B>: a connection over a socket; B is the
//   service's connection class (derived from RServisOdjemalecP<S>).
// - RServisSprejemnikP<S, C>: an acceptor thread that makes connections of
//   class C.
// - RServisSprejemnikVticP<S, CV, C, B>: an acceptor over a listening socket
//   that makes final socket connections CV; B is the service's acceptor
//   class (derived from RServisSprejemnikP<S, C>).
//
// No constructor starts a thread. The objects hold no lock: each is used by
// its own thread, and by the service's thread only for Ustavi, Zapri and
// deletion. Ustavi of an acceptor closes its listening socket, which makes a
// Sprejmi blocked in another thread return a failure; Ustavi of a connection
// only shuts its socket down for sending, so that the peer sees the end.
#pragma once

#include <new>

#include "base/core/niz.h"
#include "base/core/nit.h"
#include "base/io/naslov_vticnice.h"
#include "base/io/vticnica.h"
#include "platform/last_error.h"
#include "platform/wait.h"
#include "platform/win_error.h"

template <class S>
class RServisOdjemalecP : public RNit {
 public:
  explicit RServisOdjemalecP(S* s) : RNit(plat::INVALID_HANDLE_VALUE), servis(s) {}

  // The connection as a stream: requests are read from it, answers written.
  virtual RTokPodatkov* VrniTok() = 0;
  // The peer as "address:port"; empty when it cannot be read. Returns the
  // string given.
  virtual RNizU& VrniNaslov(RNizU& naslov) = 0;
  // Ends the connection from outside its thread.
  virtual T_KODA Ustavi() = 0;

  S* servis;  // not owned
};

template <class S, class B>
class RServisOdjemalecVticP : public B {
 public:
  explicit RServisOdjemalecVticP(S* s) : B(s), vticnica(plat::INVALID_SOCKET) {}

  // Closes the socket, then the thread handle (whose result it returns).
  T_KODA Zapri() override {
    vticnica.Zapri();
    return RNit::Zapri();
  }

  RTokPodatkov* VrniTok() override { return &vticnica; }

  RNizU& VrniNaslov(RNizU& naslov) override {
    naslov.Dodeli(u"", 0);
    T_SOCKADDR_STORAGE sogovornik;
    RNizU besedilo;
    uint16_t vrata = 0;
    if (JeNapaka(vticnica.VrniNaslovSogovornika(&sogovornik)) ||
        JeNapaka(sogovornik.VrniBesedilo(&besedilo, &vrata)))
      return naslov;
    naslov.Formatiraj(u"%s:%u", nullptr, besedilo.Besedilo(), static_cast<uint32_t>(vrata));
    return naslov;
  }

  // Shuts the socket down for sending when it is open; always 0.
  T_KODA Ustavi() override {
    if (vticnica.VrniVticnico() != plat::INVALID_SOCKET) vticnica.Prekini(plat::SD_SEND);
    return 0;
  }

  RVticnica vticnica;  // the acceptor accepts into it
};

template <class S, class C>
class RServisSprejemnikP : public RNit {
 public:
  explicit RServisSprejemnikP(S* s) : RNit(plat::INVALID_HANDLE_VALUE), servis(s) {}

  // Stops accepting, from outside the acceptor's thread.
  virtual T_KODA Ustavi() = 0;
  // The next connection (the caller owns it): 0, or a failure with null.
  virtual T_KODA Sprejmi(C** odjemalec) = 0;

  S* servis;  // not owned
};

template <class S, class CV, class C, class B>
class RServisSprejemnikVticP : public B {
 public:
  explicit RServisSprejemnikVticP(S* s) : B(s), vticnica(plat::INVALID_SOCKET), naslovSogovornika() {}

  // Closes the listening socket; always 0.
  T_KODA Ustavi() override {
    vticnica.Zapri();
    return 0;
  }

  T_KODA Sprejmi(C** odjemalec) override {
    *odjemalec = nullptr;
    CV* nov = new (std::nothrow) CV(this->servis);
    if (!nov) return KODA_NIPOMNILNIKA;
    const T_KODA koda = vticnica.Sprejmi(&nov->vticnica, &naslovSogovornika);
    if (JeNapaka(koda)) {
      const int32_t napaka = plat::WSAGetLastError();
      delete nov;
      // Out of descriptors or buffers: the next accept would fail at once
      // as well, so give the system a moment instead of spinning (alertable,
      // so the thread's timers still run).
      if (napaka == static_cast<int32_t>(plat::WSAEMFILE) || napaka == static_cast<int32_t>(plat::WSAENOBUFS))
        plat::SleepEx(kPocakajObPomanjkanju, plat::TRUE);
      return koda;
    }
    *odjemalec = nov;
    return 0;
  }

  RVticnica vticnica;                     // listening
  T_SOCKADDR_STORAGE naslovSogovornika;  // of the last accepted connection

  static constexpr uint32_t kPocakajObPomanjkanju = 100;  // ms
};
