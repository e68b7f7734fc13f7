// The peers the service admits: IPv4 addresses 127.0.0.0/8 and the IPv6
// address ::1. An IPv4 address mapped into IPv6 (::ffff:127.0.0.1) is not
// admitted.
#pragma once

#include <cstdint>

// `naslov` holds a socket address of `dolzina` bytes in the platform's
// layout (plat::SOCKADDR_IN, plat::SOCKADDR_IN6); false for another family
// or a length too short for its family.
bool JePovratniNaslov(const void* naslov, uint64_t dolzina);
