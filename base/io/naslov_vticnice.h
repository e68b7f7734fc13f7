// Socket addresses: one abstract interface (pointer to the address structure
// and its size) over the three address structures, so that binding,
// connecting, accepting and the address queries take any family.
#pragma once

#include <cstdint>

#include "base/core/koda.h"
#include "platform/socket.h"

class RNizU;

class T_SOCKADDR {
 public:
  virtual ~T_SOCKADDR() = default;
  virtual plat::SOCKADDR* VrniNaslov() = 0;
  virtual const plat::SOCKADDR* VrniNaslov() const = 0;
  // The size of the structure, the length argument of the socket calls.
  virtual int32_t VrniVelikost() const = 0;

  // The address as text ("127.0.0.1", "[::1]") and, when `vrata` is given,
  // the port in host order. 0x80000043 for a family other than IPv4 and
  // IPv6; the outputs are then left as they were.
  T_KODA VrniBesedilo(RNizU* besedilo, uint16_t* vrata = nullptr) const;
};

template <class S>
class T_SOCKADDR_P : public T_SOCKADDR {
 public:
  S naslov;

  T_SOCKADDR_P() : naslov{} {}
  plat::SOCKADDR* VrniNaslov() override { return reinterpret_cast<plat::SOCKADDR*>(&naslov); }
  const plat::SOCKADDR* VrniNaslov() const override {
    return reinterpret_cast<const plat::SOCKADDR*>(&naslov);
  }
  int32_t VrniVelikost() const override { return static_cast<int32_t>(sizeof(S)); }
};

// Any family (128 bytes).
class T_SOCKADDR_STORAGE : public T_SOCKADDR_P<plat::SOCKADDR_STORAGE> {
 public:
  explicit T_SOCKADDR_STORAGE(uint16_t druzina = plat::AF_UNSPEC);
  // A copy of raw address bytes (as name resolution gives them); bytes
  // beyond 128 are not copied.
  T_SOCKADDR_STORAGE(const void* bajti, uint64_t dolzina);
  // IPv4: port in host order, address in network order.
  T_SOCKADDR_STORAGE(uint16_t vrata, uint32_t naslovIPv4);
  // IPv6: port in host order, the 16 address bytes.
  T_SOCKADDR_STORAGE(uint16_t vrata, const uint8_t (&naslovIPv6)[16]);
};

class T_SOCKADDR_IN4 : public T_SOCKADDR_P<plat::SOCKADDR_IN> {
 public:
  // Port in host order; the address (network order) when given, else 0.0.0.0.
  explicit T_SOCKADDR_IN4(uint16_t vrata = 0, const uint32_t* naslovIPv4 = nullptr);
};

class T_SOCKADDR_IN6 : public T_SOCKADDR_P<plat::SOCKADDR_IN6> {
 public:
  // Port in host order; the 16 address bytes when given, else ::.
  explicit T_SOCKADDR_IN6(uint16_t vrata = 0, const uint8_t* naslovIPv6 = nullptr);
};
