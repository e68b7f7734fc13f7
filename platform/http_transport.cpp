/*
 * Opens a connection through libcurl and then moves raw bytes over it. Connect must succeed before
 * Send or Receive, and stores the handle and time-outs they share only at that point. Both try the
 * transfer first and call Wait only when libcurl answers CURLE_AGAIN, then try again.
 */
#include "platform/http_transport.h"

#include <curl/curl.h>
#include <poll.h>

#include <cerrno>
#include <chrono>
#include <mutex>

#include "platform/last_error.h"

namespace plat {

namespace {

// call_once makes concurrent first connections wait for one initialisation. Its result is kept, so
// a failure is not retried.
bool InitialiseOnce() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ok;
}

DWORD ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return ERROR_WINHTTP_TIMEOUT;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return ERROR_WINHTTP_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT: return ERROR_WINHTTP_CANNOT_CONNECT;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE: return ERROR_WINHTTP_SECURE_FAILURE;
    case CURLE_OUT_OF_MEMORY: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_WINHTTP_CONNECTION_ERROR;
  }
}

}  // namespace

bool HttpConnection::Connect(const std::string& host, uint16_t port, bool secure, const HttpTimeouts& timeouts,
                             const std::string& caFile) {
  Close();
  if (!InitialiseOnce()) return Fail(ERROR_WINHTTP_INTERNAL_ERROR);
  // A host that could smuggle another URL part in is refused.
  if (host.empty() || host.find_first_of("/?#@ \r\n\t") != std::string::npos) return Fail(ERROR_INVALID_PARAMETER);
  CURL* c = curl_easy_init();
  if (!c) return Fail(ERROR_NOT_ENOUGH_MEMORY);
  const bool ipv6 = host.find(':') != std::string::npos;
  const std::string url = std::string(secure ? "https://" : "http://") + (ipv6 ? "[" : "") + host +
                          (ipv6 ? "]" : "") + ":" + std::to_string(port) + "/";
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // curl_easy_perform stops once the connection is ready and sends no request, leaving it open for
  // curl_easy_send and curl_easy_recv.
  curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
  // Keeps libcurl from using signals for time-outs, which would disturb a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMs));
  curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
  const CURLcode r = curl_easy_perform(c);
  if (r != CURLE_OK) {
    curl_easy_cleanup(c);
    return Fail(ErrorOf(r));
  }
  handle_ = c;
  timeouts_ = timeouts;
  return true;
}

bool HttpConnection::Wait(bool forWriting, uint32_t timeoutMs) {
  curl_socket_t s = CURL_SOCKET_BAD;
  if (curl_easy_getinfo(static_cast<CURL*>(handle_), CURLINFO_ACTIVESOCKET, &s) != CURLE_OK || s == CURL_SOCKET_BAD)
    return Fail(ERROR_WINHTTP_CONNECTION_ERROR);
  pollfd p{s, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
  // The deadline is fixed once, so interruptions do not extend the wait: after a signal at 12000
  // of 30000 ms, the next poll gets about 18000.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return Fail(ERROR_WINHTTP_TIMEOUT);
    const int n = poll(&p, 1, static_cast<int>(left));
    // An error or hang-up on the socket also counts as ready; the caller's next libcurl call then
    // reports it.
    if (n > 0) return true;
    if (n == 0) return Fail(ERROR_WINHTTP_TIMEOUT);
    if (errno != EINTR) return Fail(ERROR_WINHTTP_CONNECTION_ERROR);
  }
}

// The time-out applies to each wait, not to the whole transfer. After a failure, part of the data
// may already have gone out.
bool HttpConnection::Send(const void* data, size_t size) {
  if (!handle_) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    size_t sent = 0;
    // libcurl may accept fewer bytes than offered, so the loop moves on by the count in sent.
    const CURLcode r = curl_easy_send(static_cast<CURL*>(handle_), p, size, &sent);
    if (r == CURLE_AGAIN) {
      if (!Wait(true, timeouts_.sendMs)) return false;
      continue;
    }
    if (r != CURLE_OK) return Fail(ErrorOf(r));
    p += sent;
    size -= sent;
  }
  return true;
}

int64_t HttpConnection::Receive(void* buffer, size_t size) {
  if (!handle_) return Fail(ERROR_WINHTTP_INCORRECT_HANDLE_STATE), -1;
  for (;;) {
    size_t got = 0;
    // Tried before any wait, because decrypted TLS data may already lie in libcurl's buffers,
    // where poll would not see it.
    const CURLcode r = curl_easy_recv(static_cast<CURL*>(handle_), buffer, size, &got);
    if (r == CURLE_AGAIN) {
      if (!Wait(false, timeouts_.receiveMs)) return -1;
      continue;
    }
    if (r != CURLE_OK) return Fail(ErrorOf(r)), -1;
    return static_cast<int64_t>(got);
  }
}

void HttpConnection::Close() {
  if (handle_) curl_easy_cleanup(static_cast<CURL*>(handle_));
  // Cleared so that a second Close, or the destructor after it, does not release the handle twice.
  handle_ = nullptr;
}

}  // namespace plat
