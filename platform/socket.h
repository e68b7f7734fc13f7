// Windows Sockets calls over POSIX sockets.
//
// A SOCKET is a number of our own that names an entry of a process-wide
// table; the entry holds the descriptor. Numbers are never reused, so a stale
// SOCKET value never reaches a descriptor that was opened later under the
// same number.
//
// Addresses have the Windows layouts and family values (AF_INET6 is 23); the
// stand-in rewrites the family when an address crosses to the kernel and
// back. IPv6 sockets are IPv6-only (IPV6_V6ONLY set at creation), as on
// Windows.
//
// Every call is blocking from the caller's view, but the descriptor is
// non-blocking underneath: a call that would block waits in AlertableWaitFd,
// so the thread's timers fire (their routines run) while it is blocked in a
// read, write, accept or connect. Sends never raise SIGPIPE.
//
// closesocket from another thread (or from a timer routine of the blocked
// thread itself) while a call is in progress on the socket shuts the
// connection down, which wakes that call; the call then fails with WSAEINTR.
// The descriptor is closed when the last call using it has returned, so no
// call ever touches a descriptor number after it was closed.
//
// The names are the Windows ones, several of which the system's socket
// headers define as macros: a file includes this header or those, not both.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

namespace plat {

using SOCKET = uintptr_t;
constexpr SOCKET INVALID_SOCKET = ~SOCKET{0};
constexpr int SOCKET_ERROR = -1;

using ADDRESS_FAMILY = uint16_t;
constexpr int AF_UNSPEC = 0;
constexpr int AF_INET = 2;
constexpr int AF_INET6 = 23;

constexpr int SOCK_STREAM = 1;
constexpr int SOCK_DGRAM = 2;
constexpr int IPPROTO_IP = 0;
constexpr int IPPROTO_TCP = 6;
constexpr int IPPROTO_UDP = 17;
constexpr int IPPROTO_IPV6 = 41;

constexpr int SOMAXCONN = 0x7FFFFFFF;
constexpr int SD_RECEIVE = 0;
constexpr int SD_SEND = 1;
constexpr int SD_BOTH = 2;

// Socket options (level, name) that the stand-in knows.
constexpr int SOL_SOCKET = 0xFFFF;
constexpr int SO_REUSEADDR = 0x0004;
constexpr int SO_KEEPALIVE = 0x0008;
constexpr int SO_LINGER = 0x0080;
constexpr int SO_SNDBUF = 0x1001;
constexpr int SO_RCVBUF = 0x1002;
constexpr int SO_SNDTIMEO = 0x1005;  // DWORD milliseconds, 0 = none
constexpr int SO_RCVTIMEO = 0x1006;
constexpr int SO_ERROR = 0x1007;
constexpr int SO_TYPE = 0x1008;
constexpr int TCP_NODELAY = 0x0001;
constexpr int IPV6_V6ONLY = 27;

struct LINGER {
  uint16_t l_onoff;
  uint16_t l_linger;
};

struct IN_ADDR {
  uint32_t s_addr;  // network byte order
};

struct IN6_ADDR {
  union {
    uint8_t Byte[16];
    uint16_t Word[8];
  } u;
};

struct SOCKADDR {
  ADDRESS_FAMILY sa_family;
  char sa_data[14];
};

struct SOCKADDR_IN {
  ADDRESS_FAMILY sin_family;
  uint16_t sin_port;  // network byte order
  IN_ADDR sin_addr;
  char sin_zero[8];
};

struct SOCKADDR_IN6 {
  ADDRESS_FAMILY sin6_family;
  uint16_t sin6_port;
  uint32_t sin6_flowinfo;
  IN6_ADDR sin6_addr;
  uint32_t sin6_scope_id;
};

struct SOCKADDR_STORAGE {
  ADDRESS_FAMILY ss_family;
  char ss_pad1[6];
  int64_t ss_align;
  char ss_pad2[112];
};

static_assert(sizeof(SOCKADDR_IN) == 16);
static_assert(sizeof(SOCKADDR_IN6) == 28);
static_assert(sizeof(SOCKADDR_STORAGE) == 128);

uint16_t htons(uint16_t v);
uint16_t ntohs(uint16_t v);
uint32_t htonl(uint32_t v);
uint32_t ntohl(uint32_t v);

// The calls. Failures return INVALID_SOCKET or SOCKET_ERROR and leave the
// Windows Sockets error in the last-error slot (WSAGetLastError); an unknown
// SOCKET value is WSAENOTSOCK.
SOCKET socket(int af, int type, int protocol);
int bind(SOCKET s, const SOCKADDR* name, int namelen);
int connect(SOCKET s, const SOCKADDR* name, int namelen);
int listen(SOCKET s, int backlog);
// `addr` may be null (then `addrlen` is ignored); a buffer too small for the
// peer's address fails with WSAEFAULT and the connection is dropped.
SOCKET accept(SOCKET s, SOCKADDR* addr, int* addrlen);
int shutdown(SOCKET s, int how);
// Bytes received, 0 when the peer closed its side, or SOCKET_ERROR.
int recv(SOCKET s, char* buf, int len, int flags);
int send(SOCKET s, const char* buf, int len, int flags);
int getsockname(SOCKET s, SOCKADDR* name, int* namelen);
int getpeername(SOCKET s, SOCKADDR* name, int* namelen);
int setsockopt(SOCKET s, int level, int optname, const char* optval, int optlen);
int getsockopt(SOCKET s, int level, int optname, char* optval, int* optlen);
int closesocket(SOCKET s);

// The descriptor behind a socket, -1 for an unknown one (tests and
// diagnostics; the descriptor stays owned by the table).
int SocketDescriptor(SOCKET s);

// Name resolution.
constexpr int AI_PASSIVE = 0x01;
constexpr int AI_CANONNAME = 0x02;
constexpr int AI_NUMERICHOST = 0x04;

struct ADDRINFOW {
  int ai_flags;
  int ai_family;
  int ai_socktype;
  int ai_protocol;
  size_t ai_addrlen;
  char16_t* ai_canonname;
  SOCKADDR* ai_addr;
  ADDRINFOW* ai_next;
};

// 0 or a Windows Sockets error (also set as the last error). Each address
// appears once, whatever socket types the system lists it for; the socket
// type and protocol of every entry are those of the hints. "localhost"
// (without regard to case) gives ::1 and 127.0.0.1 (in that order, each only
// when the hints' family admits it) without asking the system's host table,
// as Windows does.
int GetAddrInfoW(const char16_t* nodeName, const char16_t* serviceName, const ADDRINFOW* hints,
                 ADDRINFOW** result);
void FreeAddrInfoW(ADDRINFOW* info);

}  // namespace plat
