#include "service/povratni_naslov.h"

#include <cstring>

#include "platform/socket.h"

bool JePovratniNaslov(const void* naslov, uint64_t dolzina) {
  plat::ADDRESS_FAMILY druzina;
  if (!naslov || dolzina < sizeof druzina) return false;
  std::memcpy(&druzina, naslov, sizeof druzina);
  if (druzina == plat::AF_INET && dolzina >= sizeof(plat::SOCKADDR_IN)) {
    plat::SOCKADDR_IN a;
    std::memcpy(&a, naslov, sizeof a);
    uint8_t bajti[4];
    std::memcpy(bajti, &a.sin_addr, sizeof bajti);
    return bajti[0] == 127;
  }
  if (druzina == plat::AF_INET6 && dolzina >= sizeof(plat::SOCKADDR_IN6)) {
    plat::SOCKADDR_IN6 a;
    std::memcpy(&a, naslov, sizeof a);
    static const uint8_t kPovratni[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return std::memcmp(a.sin6_addr.u.Byte, kPovratni, sizeof kPovratni) == 0;
  }
  return false;
}
