// The system's socket headers define macros with the Windows names that
// platform/socket.h declares (AF_INET, SOL_SOCKET, htons, ...). Their native
// values are taken here first; then the macros go, and the stand-in's header
// follows.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nat {
// These constants are fixed here, while the system's macros are still visible. After the #undef
// lines below, the same plain names mean the values from platform/socket.h, so code that talks to
// the kernel has to use the k names. An option added later needs its native value captured here
// too.
constexpr int kSolSocket = SOL_SOCKET;
constexpr int kSoReuseAddr = SO_REUSEADDR;
constexpr int kSoKeepAlive = SO_KEEPALIVE;
constexpr int kSoLinger = SO_LINGER;
constexpr int kSoSndBuf = SO_SNDBUF;
constexpr int kSoRcvBuf = SO_RCVBUF;
constexpr int kSoError = SO_ERROR;
constexpr int kSoType = SO_TYPE;
constexpr int kIpProtoTcp = IPPROTO_TCP;
constexpr int kIpProtoIpv6 = IPPROTO_IPV6;
constexpr int kTcpNoDelay = TCP_NODELAY;
constexpr int kIpv6V6Only = IPV6_V6ONLY;
constexpr int kAiPassive = AI_PASSIVE;
constexpr int kAiNumericHost = AI_NUMERICHOST;
// The byte-order macros are wrapped before they are undefined, so that the functions of the same
// names in plat can still reach them.
inline uint16_t Htons(uint16_t v) { return htons(v); }
inline uint16_t Ntohs(uint16_t v) { return ntohs(v); }
inline uint32_t Htonl(uint32_t v) { return htonl(v); }
inline uint32_t Ntohl(uint32_t v) { return ntohl(v); }
}  // namespace nat

#undef AF_UNSPEC
#undef AF_INET
#undef AF_INET6
#undef SOCK_STREAM
#undef SOCK_DGRAM
#undef IPPROTO_IP
#undef IPPROTO_TCP
#undef IPPROTO_UDP
#undef IPPROTO_IPV6
#undef SOMAXCONN
#undef SOL_SOCKET
#undef SO_REUSEADDR
#undef SO_KEEPALIVE
#undef SO_LINGER
#undef SO_SNDBUF
#undef SO_RCVBUF
#undef SO_SNDTIMEO
#undef SO_RCVTIMEO
#undef SO_ERROR
#undef SO_TYPE
#undef TCP_NODELAY
#undef IPV6_V6ONLY
#undef AI_PASSIVE
#undef AI_CANONNAME
#undef AI_NUMERICHOST
#undef htons
#undef ntohs
#undef htonl
#undef ntohl

#include "platform/socket.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>

#include "platform/last_error.h"
#include "platform/reg_text.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace plat {

uint16_t htons(uint16_t v) { return nat::Htons(v); }
uint16_t ntohs(uint16_t v) { return nat::Ntohs(v); }
uint32_t htonl(uint32_t v) { return nat::Htonl(v); }
uint32_t ntohl(uint32_t v) { return nat::Ntohl(v); }

namespace {

// One open socket. The descriptor is closed when the last reference goes:
// the table holds one until closesocket, every call in progress one more.
struct Entry {
  int fd;
  int family;  // native
  // Set once by closesocket and read without the table lock by calls still in progress. It lets
  // them tell a close by the program from an ordinary error or end of stream.
  std::atomic<bool> closed{false};
  // The time-outs are atomic because setsockopt may change them while another thread is about to
  // wait. A wait already running keeps the value it was given.
  std::atomic<DWORD> recvTimeoutMs{0};  // 0: wait for ever
  // Bounds the wait in connect as well as the one in send.
  std::atomic<DWORD> sendTimeoutMs{0};

  Entry(int d, int f) : fd(d), family(f) {}
  ~Entry() {
    // close() may report EINTR, but the descriptor is gone either way.
    ::close(fd);
  }
};

using EntryRef = std::shared_ptr<Entry>;

// Maps the handles callers hold to open sockets. The lock guards both the map and the counter, and
// is held only for the lookup or change, not while a socket call runs or waits.
struct Table {
  std::mutex lock;
  std::unordered_map<SOCKET, EntryRef> entries;
  SOCKET next = 0x100;
};

Table& TheTable() {
  static Table* table = new Table;  // outlives every static destructor
  return *table;
}

// Returns a counted reference taken under the lock. While the caller keeps it, closesocket on
// another thread cannot close the descriptor, so the kernel cannot reuse its number for something
// else in the middle of a call. Null means the handle is unknown or already closed.
EntryRef Find(SOCKET s) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.entries.find(s);
  if (it == t.entries.end()) return nullptr;
  return it->second;
}

// Takes over the descriptor: on success the entry owns it, and when the entry cannot be allocated
// it is closed here, so callers must not close it again.
SOCKET Register(int fd, int family) {
  EntryRef entry(new (std::nothrow) Entry(fd, family));
  if (!entry) {
    ::close(fd);
    Fail(WSAENOBUFS);
    return INVALID_SOCKET;
  }
  Table& t = TheTable();
  std::lock_guard<std::mutex> guard(t.lock);
  const SOCKET s = t.next;
  // Handles run 256, 260, 264 and so on, and are independent of descriptor numbers. A closed
  // handle is not given out again while the counter does not wrap, so a stale one is not found
  // instead of reaching a newer socket.
  t.next += 4;
  t.entries.emplace(s, std::move(entry));
  return s;
}

int FailSock(DWORD error) {
  SetLastError(error);
  return SOCKET_ERROR;
}

// Must run directly after the failing call, before anything else can change errno.
int FailErrno() { return FailSock(WsaFromErrno(errno)); }

// Turns a caller's family number into the kernel's. The PF_ names are still the system's own,
// since only the AF_ names were undefined. IPv4 is 2 on both sides, but IPv6 is 23 on Windows and
// 10 on Linux, which is why a caller's 10 is refused with -1 rather than passed on as IPv6. Other
// numbers go through unchanged.
int NativeFamily(int af) {
  switch (af) {
    case AF_UNSPEC: return 0;
    case AF_INET: return PF_INET;
    case AF_INET6: return PF_INET6;
    case PF_INET6: return -1;  // the native number means another family here
    default: return af;
  }
}

int WindowsFamily(int af) { return af == PF_INET6 ? AF_INET6 : af; }

// A caller's address in the kernel's form.
bool ToNative(const SOCKADDR* name, int namelen, sockaddr_storage* out, socklen_t* outlen) {
  // The lower bound makes sa_family readable, the upper one keeps the copy inside *out.
  if (!name || namelen < static_cast<int>(sizeof(ADDRESS_FAMILY)) ||
      namelen > static_cast<int>(sizeof(sockaddr_storage))) {
    SetLastError(WSAEFAULT);
    return false;
  }
  std::memset(out, 0, sizeof *out);
  std::memcpy(out, name, static_cast<size_t>(namelen));
  const int family = NativeFamily(name->sa_family);
  if (family < 0) {
    SetLastError(WSAEAFNOSUPPORT);
    return false;
  }
  // Comes after the copy, which brought the caller's family number along.
  out->ss_family = static_cast<sa_family_t>(family);
  // The full length can be checked only once the family is known: 16 bytes are enough for an IPv4
  // address, but the same length marked as IPv6, which needs 28, is refused.
  if ((family == PF_INET && namelen < static_cast<int>(sizeof(SOCKADDR_IN))) ||
      (family == PF_INET6 && namelen < static_cast<int>(sizeof(SOCKADDR_IN6)))) {
    SetLastError(WSAEFAULT);
    return false;
  }
  *outlen = static_cast<socklen_t>(namelen);
  return true;
}

// A kernel address into a caller's buffer: WSAEFAULT when it does not fit.
bool FromNative(const sockaddr_storage& in, socklen_t inlen, SOCKADDR* name, int* namelen) {
  // Nothing is truncated: a 16-byte buffer offered for a 28-byte IPv6 address fails and stays
  // untouched. The test for a negative length has to come before the cast to the unsigned
  // socklen_t, where it would look huge.
  if (!name || !namelen || *namelen < 0 || static_cast<socklen_t>(*namelen) < inlen) {
    SetLastError(WSAEFAULT);
    return false;
  }
  std::memcpy(name, &in, inlen);
  name->sa_family = static_cast<ADDRESS_FAMILY>(WindowsFamily(in.ss_family));
  *namelen = static_cast<int>(inlen);
  return true;
}

// Waits for the descriptor to become ready. False with the last error set
// when the socket was closed meanwhile (WSAEINTR), the time-out ran out
// (WSAETIMEDOUT) or the thread was stopped.
bool WaitReady(const Entry& e, short events, DWORD timeoutMs) {
  // The start is taken once, so interruptions do not lengthen the total wait. With a time-out of
  // 5000 ms and a routine that runs after 1200 ms, the next wait gets 3800 ms.
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (e.closed.load()) return Fail(WSAEINTR);
    DWORD left = INFINITE;
    if (timeoutMs) {
      const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
      // Expiry is decided by the clock here, not by the result of the wait. A WAIT_TIMEOUT simply
      // leads back to this test.
      if (spent >= timeoutMs) return Fail(WSAETIMEDOUT);
      left = timeoutMs - static_cast<DWORD>(spent);
    }
    const DWORD r = AlertableWaitFd(e.fd, events, left);
    if (r == WAIT_FAILED) return false;
    // Tested before the ready result, because the shutdown in closesocket itself makes the
    // descriptor ready. Without this order a closed socket would be reported as usable.
    if (e.closed.load()) return Fail(WSAEINTR);
    if (r == WAIT_OBJECT_0) return true;
    // WAIT_IO_COMPLETION (routines ran) or WAIT_TIMEOUT: look again.
  }
}

bool WouldBlock(int err) { return err == EAGAIN || err == EWOULDBLOCK; }

}  // namespace

// Every descriptor is non-blocking in the kernel. The blocking behaviour callers see comes from
// WaitReady, which can also end on closesocket or let alertable routines run, something a call
// blocked in the kernel would not do.
SOCKET socket(int af, int type, int protocol) {
  const int family = NativeFamily(af);
  if (family < 0) {
    SetLastError(WSAEAFNOSUPPORT);
    return INVALID_SOCKET;
  }
  const int fd = ::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
  if (fd < 0) {
    FailErrno();
    return INVALID_SOCKET;
  }
  // Windows makes IPv6 sockets IPv6-only by default, while Linux normally lets them take IPv4 as
  // well. Callers can still switch this off through setsockopt with IPV6_V6ONLY.
  if (family == PF_INET6) {
    const int on = 1;
    ::setsockopt(fd, nat::kIpProtoIpv6, nat::kIpv6V6Only, &on, sizeof on);
  }
  return Register(fd, family);
}

int bind(SOCKET s, const SOCKADDR* name, int namelen) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  sockaddr_storage a;
  socklen_t len;
  if (!ToNative(name, namelen, &a, &len)) return SOCKET_ERROR;
  if (::bind(e->fd, reinterpret_cast<sockaddr*>(&a), len) != 0) return FailErrno();
  return 0;
}

int connect(SOCKET s, const SOCKADDR* name, int namelen) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  sockaddr_storage a;
  socklen_t len;
  if (!ToNative(name, namelen, &a, &len)) return SOCKET_ERROR;
  int r;
  do r = ::connect(e->fd, reinterpret_cast<sockaddr*>(&a), len);
  while (r != 0 && errno == EINTR);
  if (r == 0) return 0;
  // EINPROGRESS is the normal answer of a non-blocking connect: the handshake goes on and its end
  // is awaited below.
  if (errno != EINPROGRESS) return FailErrno();
  if (!WaitReady(*e, POLLOUT, e->sendTimeoutMs.load())) return SOCKET_ERROR;
  // POLLOUT only says that the attempt has ended, not how. SO_ERROR holds the outcome, with 0
  // meaning connected, so leaving out this query would report refused connections as successes.
  int err = 0;
  socklen_t errlen = sizeof err;
  if (::getsockopt(e->fd, nat::kSolSocket, nat::kSoError, &err, &errlen) != 0) return FailErrno();
  if (err != 0) return FailSock(WsaFromErrno(err));
  return 0;
}

// A negative backlog is replaced by SOMAXCONN, which at this point is the constant from
// platform/socket.h.
int listen(SOCKET s, int backlog) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  // The kernel caps the backlog at its own maximum.
  if (::listen(e->fd, backlog < 0 ? SOMAXCONN : backlog) != 0) return FailErrno();
  return 0;
}

SOCKET accept(SOCKET s, SOCKADDR* addr, int* addrlen) {
  EntryRef e = Find(s);
  if (!e) {
    SetLastError(WSAENOTSOCK);
    return INVALID_SOCKET;
  }
  for (;;) {
    sockaddr_storage a;
    socklen_t len = sizeof a;
    // Tries first and waits only when the queue is empty. The flags must be given again, because
    // on Linux an accepted socket does not inherit O_NONBLOCK from the listener, and recv and send
    // expect the same kind of descriptor as socket() makes.
    const int fd = ::accept4(e->fd, reinterpret_cast<sockaddr*>(&a), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) {
      if (e->closed.load()) {  // closed while we were accepting
        ::close(fd);
        SetLastError(WSAEINTR);
        return INVALID_SOCKET;
      }
      // A null addr means the caller does not want the address, and addrlen is then not looked at.
      // If the address does not fit, the new connection is closed, since no handle to it could be
      // returned.
      if (addr && !FromNative(a, len, addr, addrlen)) {
        ::close(fd);
        return INVALID_SOCKET;
      }
      return Register(fd, a.ss_family);
    }
    const int err = errno;
    if (err == EINTR) continue;
    // A connection that was reset while it waited in the queue: wait for
    // the next one, as a blocking accept would.
    if (err == ECONNABORTED) continue;
    if (!WouldBlock(err)) {
      // Once closesocket has shut the listener down, accept4 fails with an error of its own. The
      // flag turns that into WSAEINTR, the code for a socket closed during the call.
      if (e->closed.load()) SetLastError(WSAEINTR);
      else FailErrno();
      return INVALID_SOCKET;
    }
    // The 0 means no limit: the receive time-out does not apply to accept. After the wait the loop
    // accepts again, as another thread may have taken the connection first.
    if (!WaitReady(*e, POLLIN, 0)) return INVALID_SOCKET;
  }
}

int shutdown(SOCKET s, int how) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  // The accepted values 0 to 2 have the same meaning in the kernel, so how is passed on as it is.
  if (how < SD_RECEIVE || how > SD_BOTH) return FailSock(WSAEINVAL);
  if (::shutdown(e->fd, how) != 0) return FailErrno();
  return 0;
}

int recv(SOCKET s, char* buf, int len, int flags) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  // A negative length would become an enormous size_t in the cast below.
  if (len < 0) return FailSock(WSAEFAULT);
  for (;;) {
    // Reading is tried before waiting, so data already there costs no wait. Being ready is only a
    // hint, as another thread may empty the buffer first; the loop then waits again with a fresh
    // time-out.
    const ssize_t r = ::recv(e->fd, buf, static_cast<size_t>(len), flags | MSG_DONTWAIT);
    if (r >= 0) {
      // A socket closed under the call reads as a failure, not as data.
      if (r == 0 && len > 0 && e->closed.load()) return FailSock(WSAEINTR);
      return static_cast<int>(r);
    }
    if (errno == EINTR) continue;
    if (!WouldBlock(errno)) return FailErrno();
    if (!WaitReady(*e, POLLIN, e->recvTimeoutMs.load())) return SOCKET_ERROR;
  }
}

int send(SOCKET s, const char* buf, int len, int flags) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  if (len < 0) return FailSock(WSAEFAULT);
  for (;;) {
    // MSG_NOSIGNAL makes a send on a broken connection fail with an error. Otherwise SIGPIPE would
    // by default end the whole process.
    const ssize_t r = ::send(e->fd, buf, static_cast<size_t>(len), flags | MSG_DONTWAIT | MSG_NOSIGNAL);
    // The count may be less than len, because a non-blocking send takes only what fits in the
    // socket buffer.
    if (r >= 0) return static_cast<int>(r);
    if (errno == EINTR) continue;
    if (!WouldBlock(errno)) {
      if (e->closed.load()) return FailSock(WSAEINTR);
      return FailErrno();
    }
    if (!WaitReady(*e, POLLOUT, e->sendTimeoutMs.load())) return SOCKET_ERROR;
  }
}

namespace {
// Shared body of getsockname and getpeername; peer chooses the remote address instead of the local
// one.
int QueryAddress(SOCKET s, SOCKADDR* name, int* namelen, bool peer) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  sockaddr_storage a;
  socklen_t len = sizeof a;
  const int r = peer ? ::getpeername(e->fd, reinterpret_cast<sockaddr*>(&a), &len)
                     : ::getsockname(e->fd, reinterpret_cast<sockaddr*>(&a), &len);
  if (r != 0) return FailErrno();
  if (!FromNative(a, len, name, namelen)) return SOCKET_ERROR;
  return 0;
}

// The native level and name of an option; false for one the stand-in does
// not know.
bool NativeOption(int level, int optname, int* nativeLevel, int* nativeName) {
  // Here SOL_SOCKET and the case labels are the caller-side constants, and the nat values are what
  // the kernel gets. SO_RCVTIMEO and SO_SNDTIMEO are absent because setsockopt and getsockopt deal
  // with them before calling this.
  if (level == SOL_SOCKET) {
    *nativeLevel = nat::kSolSocket;
    switch (optname) {
      case SO_REUSEADDR: *nativeName = nat::kSoReuseAddr; return true;
      case SO_KEEPALIVE: *nativeName = nat::kSoKeepAlive; return true;
      case SO_LINGER: *nativeName = nat::kSoLinger; return true;
      case SO_SNDBUF: *nativeName = nat::kSoSndBuf; return true;
      case SO_RCVBUF: *nativeName = nat::kSoRcvBuf; return true;
      case SO_ERROR: *nativeName = nat::kSoError; return true;
      case SO_TYPE: *nativeName = nat::kSoType; return true;
      default: return false;
    }
  }
  if (level == IPPROTO_TCP && optname == TCP_NODELAY) {
    *nativeLevel = nat::kIpProtoTcp;
    *nativeName = nat::kTcpNoDelay;
    return true;
  }
  if (level == IPPROTO_IPV6 && optname == IPV6_V6ONLY) {
    *nativeLevel = nat::kIpProtoIpv6;
    *nativeName = nat::kIpv6V6Only;
    return true;
  }
  return false;
}
}  // namespace

int getsockname(SOCKET s, SOCKADDR* name, int* namelen) { return QueryAddress(s, name, namelen, false); }
int getpeername(SOCKET s, SOCKADDR* name, int* namelen) { return QueryAddress(s, name, namelen, true); }

int setsockopt(SOCKET s, int level, int optname, const char* optval, int optlen) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  if (!optval || optlen < 0) return FailSock(WSAEFAULT);
  // The time-outs stay in the entry and do not reach the kernel, whose own limits have no effect
  // on non-blocking descriptors. WaitReady applies them, and 0 means no limit.
  if (level == SOL_SOCKET && (optname == SO_RCVTIMEO || optname == SO_SNDTIMEO)) {
    if (optlen < static_cast<int>(sizeof(DWORD))) return FailSock(WSAEFAULT);
    DWORD ms;
    // Copied rather than read through a cast pointer, since the caller's buffer need not be
    // aligned for a DWORD.
    std::memcpy(&ms, optval, sizeof ms);
    (optname == SO_RCVTIMEO ? e->recvTimeoutMs : e->sendTimeoutMs).store(ms);
    return 0;
  }
  int nativeLevel, nativeName;
  if (!NativeOption(level, optname, &nativeLevel, &nativeName)) return FailSock(WSAENOPROTOOPT);
  // Option numbers are unique only within a level, so the level is compared too.
  if (nativeName == nat::kSoLinger && nativeLevel == nat::kSolSocket) {
    if (optlen < static_cast<int>(sizeof(LINGER))) return FailSock(WSAEFAULT);
    LINGER l;
    std::memcpy(&l, optval, sizeof l);
    // The caller's structure has 16-bit fields and the kernel's has ints, so the bytes cannot be
    // handed over directly.
    const linger native{l.l_onoff, l.l_linger};
    if (::setsockopt(e->fd, nativeLevel, nativeName, &native, sizeof native) != 0) return FailErrno();
    return 0;
  }
  // Windows takes a BOOL or DWORD; a single byte counts as a boolean.
  int value = 0;
  // Four bytes or more are read as an int. With one to three bytes only the first counts, so a
  // single byte 1 becomes the int 1 the kernel expects.
  if (optlen >= static_cast<int>(sizeof(int))) std::memcpy(&value, optval, sizeof value);
  else if (optlen >= 1) value = static_cast<unsigned char>(optval[0]);
  else return FailSock(WSAEFAULT);
  if (::setsockopt(e->fd, nativeLevel, nativeName, &value, sizeof value) != 0) return FailErrno();
  return 0;
}

int getsockopt(SOCKET s, int level, int optname, char* optval, int* optlen) {
  EntryRef e = Find(s);
  if (!e) return FailSock(WSAENOTSOCK);
  if (!optval || !optlen) return FailSock(WSAEFAULT);
  if (level == SOL_SOCKET && (optname == SO_RCVTIMEO || optname == SO_SNDTIMEO)) {
    if (*optlen < static_cast<int>(sizeof(DWORD))) return FailSock(WSAEFAULT);
    const DWORD ms = (optname == SO_RCVTIMEO ? e->recvTimeoutMs : e->sendTimeoutMs).load();
    std::memcpy(optval, &ms, sizeof ms);
    *optlen = sizeof ms;
    return 0;
  }
  int nativeLevel, nativeName;
  if (!NativeOption(level, optname, &nativeLevel, &nativeName)) return FailSock(WSAENOPROTOOPT);
  if (nativeName == nat::kSoLinger && nativeLevel == nat::kSolSocket) {
    if (*optlen < static_cast<int>(sizeof(LINGER))) return FailSock(WSAEFAULT);
    linger native{};
    socklen_t len = sizeof native;
    if (::getsockopt(e->fd, nativeLevel, nativeName, &native, &len) != 0) return FailErrno();
    // The kernel's int fields are narrowed to the 16-bit fields of the caller's structure.
    const LINGER l{static_cast<uint16_t>(native.l_onoff), static_cast<uint16_t>(native.l_linger)};
    std::memcpy(optval, &l, sizeof l);
    *optlen = sizeof l;
    return 0;
  }
  // Stricter than setsockopt: the result is always a whole int, so a one-byte buffer is refused.
  if (*optlen < static_cast<int>(sizeof(int))) return FailSock(WSAEFAULT);
  int value = 0;
  socklen_t len = sizeof value;
  if (::getsockopt(e->fd, nativeLevel, nativeName, &value, &len) != 0) return FailErrno();
  // The kernel reports a pending errno here, but callers compare against WSA codes. Reading the
  // option also clears the pending error.
  if (nativeName == nat::kSoError && nativeLevel == nat::kSolSocket) value = static_cast<int>(WsaFromErrno(value));
  // Keeps the two creation flags that socket() adds out of the type, so the caller sees only the
  // type itself.
  if (nativeName == nat::kSoType && nativeLevel == nat::kSolSocket) value &= ~(SOCK_NONBLOCK | SOCK_CLOEXEC);
  std::memcpy(optval, &value, sizeof value);
  *optlen = sizeof value;
  return 0;
}

// The steps depend on their order. The entry first leaves the table, so no new call can find it;
// then the flag is set; and only then are waiting calls woken, so that they see the flag. A second
// close of the same handle gets WSAENOTSOCK.
int closesocket(SOCKET s) {
  EntryRef e;
  {
    Table& t = TheTable();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.entries.find(s);
    if (it == t.entries.end()) return FailSock(WSAENOTSOCK);
    // Moving the reference out keeps the entry alive past the erase, so the descriptor is not
    // closed while the table lock is held.
    e = std::move(it->second);
    t.entries.erase(it);
  }
  e->closed.store(true);
  // Calls in progress hold references of their own: shutting the
  // connection down wakes them (a listening socket stops listening), and
  // the last of them closes the descriptor.
  if (e.use_count() > 1) ::shutdown(e->fd, SHUT_RDWR);
  return 0;
}

// The descriptor is only lent: the entry still owns it, so the caller must not close it, and no
// reference is kept that would hold it open after closesocket. An unknown handle gives -1 and sets
// no error.
int SocketDescriptor(SOCKET s) {
  EntryRef e = Find(s);
  return e ? e->fd : -1;
}

// Name resolution.

namespace {

// Compares address and family but not the port. For IPv6 the scope counts too, because the same
// link-local address on two interfaces names two different hosts.
bool SameAddress(const sockaddr* a, const sockaddr* b) {
  if (a->sa_family != b->sa_family) return false;
  if (a->sa_family == PF_INET)
    return std::memcmp(&reinterpret_cast<const sockaddr_in*>(a)->sin_addr,
                       &reinterpret_cast<const sockaddr_in*>(b)->sin_addr, sizeof(in_addr)) == 0;
  if (a->sa_family == PF_INET6)
    return std::memcmp(&reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr,
                       &reinterpret_cast<const sockaddr_in6*>(b)->sin6_addr, sizeof(in6_addr)) == 0 &&
           reinterpret_cast<const sockaddr_in6*>(a)->sin6_scope_id ==
               reinterpret_cast<const sockaddr_in6*>(b)->sin6_scope_id;
  return false;
}

// One entry in one block: the record, then the address.
ADDRINFOW* NewEntry(const ADDRINFOW& model, const void* addr, size_t addrlen) {
  // Because the address lies directly behind the record, FreeAddrInfoW can release both with a
  // single delete.
  void* block = ::operator new(sizeof(ADDRINFOW) + addrlen, std::nothrow);
  if (!block) return nullptr;
  auto* info = static_cast<ADDRINFOW*>(block);
  *info = model;
  info->ai_addrlen = addrlen;
  info->ai_canonname = nullptr;
  info->ai_addr = reinterpret_cast<SOCKADDR*>(info + 1);
  info->ai_next = nullptr;
  std::memcpy(info->ai_addr, addr, addrlen);
  // The copied address still carries the kernel's family number. Once it is translated, the
  // record's own family is taken from it, so a request for AF_UNSPEC still yields entries with a
  // definite family.
  info->ai_addr->sa_family = static_cast<ADDRESS_FAMILY>(WindowsFamily(info->ai_addr->sa_family));
  info->ai_family = info->ai_addr->sa_family;
  return info;
}

// Folds only ASCII letters, independent of the locale. "LocalHost" matches, while "localhost."
// with a final dot has another length and does not.
bool IsLocalhost(const std::string& name) {
  static const char kName[] = "localhost";
  if (name.size() != sizeof kName - 1) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kName[i]) return false;
  }
  return true;
}

// Gives the error both ways, as the return value and as the last error.
int FailResolve(int error) {
  SetLastError(static_cast<DWORD>(error));
  return error;
}

}  // namespace

int GetAddrInfoW(const char16_t* nodeName, const char16_t* serviceName, const ADDRINFOW* hints,
                 ADDRINFOW** result) {
  if (!result) return FailResolve(WSAEINVAL);
  *result = nullptr;
  if (!nodeName && !serviceName) return FailResolve(WSAHOST_NOT_FOUND);
  std::string node, service;
  if (nodeName && !regtext::Utf16ToUtf8(nodeName, &node)) return FailResolve(WSAHOST_NOT_FOUND);
  if (serviceName && !regtext::Utf16ToUtf8(serviceName, &service)) return FailResolve(WSATYPE_NOT_FOUND);

  ADDRINFOW model{};
  // Only these four fields of the hints are used. They also become the model copied into each
  // result.
  if (hints) {
    model.ai_flags = hints->ai_flags;
    model.ai_family = hints->ai_family;
    model.ai_socktype = hints->ai_socktype;
    model.ai_protocol = hints->ai_protocol;
  }
  const int family = NativeFamily(model.ai_family);
  // NativeFamily lets unknown numbers through, so everything except unspecified, IPv4 and IPv6 is
  // refused here.
  if (family < 0 || (family != 0 && family != PF_INET && family != PF_INET6))
    return FailResolve(WSAEAFNOSUPPORT);

  addrinfo nativeHints{};
  nativeHints.ai_family = family;
  nativeHints.ai_socktype = model.ai_socktype;
  nativeHints.ai_protocol = model.ai_protocol;
  // Only these two flags are translated for the resolver.
  nativeHints.ai_flags = (model.ai_flags & AI_PASSIVE ? nat::kAiPassive : 0) |
                         (model.ai_flags & AI_NUMERICHOST ? nat::kAiNumericHost : 0);

  ADDRINFOW* first = nullptr;
  ADDRINFOW** tail = &first;
  // Adds an address unless the list already has it. A duplicate counts as success, and false means
  // only that memory ran out. The system resolver, asked without a socket type, may list one
  // address three times, for stream, datagram and raw sockets; here it becomes one entry.
  auto append = [&](const sockaddr* a, size_t len) -> bool {
    for (ADDRINFOW* i = first; i; i = i->ai_next) {
      sockaddr_storage seen;
      std::memcpy(&seen, i->ai_addr, i->ai_addrlen);
      // Stored entries have the caller's family number, so the copy is set back to the kernel's
      // before comparing. Otherwise IPv6 duplicates would not be recognised.
      seen.ss_family = static_cast<sa_family_t>(NativeFamily(i->ai_addr->sa_family));
      if (SameAddress(reinterpret_cast<sockaddr*>(&seen), a)) return true;
    }
    ADDRINFOW* info = NewEntry(model, a, len);
    if (!info) return false;
    *tail = info;
    tail = &info->ai_next;
    return true;
  };

  // Localhost is answered with the loopback addresses directly, so the result does not depend on
  // the hosts file or a name server.
  if (nodeName && IsLocalhost(node)) {
    // The port alone, through the system's service table.
    addrinfo* ports = nullptr;
    addrinfo portHints = nativeHints;
    // The numeric IPv4 address needs no lookup, which leaves the service as the only thing to
    // resolve. The family is fixed to IPv4 even for IPv6 requests, because just the port is taken
    // from the answer.
    portHints.ai_family = PF_INET;
    portHints.ai_flags = nat::kAiNumericHost;
    const int r = ::getaddrinfo("127.0.0.1", serviceName ? service.c_str() : nullptr, &portHints, &ports);
    if (r != 0) return FailResolve(static_cast<int>(WsaFromGaiError(r, errno)));
    // Already in network byte order, so it goes into both addresses unconverted. Without a service
    // it is 0.
    const uint16_t port = reinterpret_cast<sockaddr_in*>(ports->ai_addr)->sin_port;
    ::freeaddrinfo(ports);
    bool ok = true;
    if (family == 0 || family == PF_INET6) {
      sockaddr_in6 a6{};
      a6.sin6_family = PF_INET6;
      a6.sin6_port = port;
      a6.sin6_addr = in6addr_loopback;
      ok = append(reinterpret_cast<sockaddr*>(&a6), sizeof a6);
    }
    if (ok && (family == 0 || family == PF_INET)) {
      sockaddr_in a4{};
      a4.sin_family = PF_INET;
      a4.sin_port = port;
      // INADDR_LOOPBACK is in host order, unlike in6addr_loopback above, and has to be converted.
      a4.sin_addr.s_addr = nat::Htonl(INADDR_LOOPBACK);
      ok = append(reinterpret_cast<sockaddr*>(&a4), sizeof a4);
    }
    if (!ok) {
      // Releases the entries already made; *result is still null from the start of the call.
      FreeAddrInfoW(first);
      return FailResolve(WSAENOBUFS);
    }
    *result = first;
    return 0;
  }

  addrinfo* list = nullptr;
  const int r = ::getaddrinfo(nodeName ? node.c_str() : nullptr, serviceName ? service.c_str() : nullptr,
                              &nativeHints, &list);
  // errno goes along because the resolver reports some failures only as EAI_SYSTEM, with the cause
  // in errno.
  if (r != 0) return FailResolve(static_cast<int>(WsaFromGaiError(r, errno)));
  for (addrinfo* i = list; i; i = i->ai_next) {
    if (i->ai_family != PF_INET && i->ai_family != PF_INET6) continue;
    if (!append(i->ai_addr, i->ai_addrlen)) {
      ::freeaddrinfo(list);
      FreeAddrInfoW(first);
      return FailResolve(WSAENOBUFS);
    }
  }
  ::freeaddrinfo(list);
  // Reached when the lookup succeeded but returned no IPv4 or IPv6 address.
  if (!first) return FailResolve(WSANO_DATA);
  *result = first;
  return 0;
}

// Accepts null and frees the whole list. The next pointer is read before the delete, since it lies
// inside the freed block.
void FreeAddrInfoW(ADDRINFOW* info) {
  while (info) {
    ADDRINFOW* next = info->ai_next;
    ::operator delete(info);
    info = next;
  }
}

}  // namespace plat
