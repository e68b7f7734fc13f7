#include "service/povratni_naslov.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

bool JePovratniNaslov(const void* naslov, uint64_t dolzina) {
  if (!naslov || dolzina < sizeof(sa_family_t)) return false;
  sa_family_t druzina;
  std::memcpy(&druzina, naslov, sizeof druzina);
  if (druzina == AF_INET && dolzina >= sizeof(sockaddr_in)) {
    sockaddr_in a;
    std::memcpy(&a, naslov, sizeof a);
    return reinterpret_cast<const uint8_t*>(&a.sin_addr)[0] == 127;
  }
  if (druzina == AF_INET6 && dolzina >= sizeof(sockaddr_in6)) {
    sockaddr_in6 a;
    std::memcpy(&a, naslov, sizeof a);
    return std::memcmp(&a.sin6_addr, &in6addr_loopback, sizeof a.sin6_addr) == 0;
  }
  return false;
}
