// The transport under the HTTP client: a TCP connection, with TLS for a
// secure one, reached through a proxy when the environment names one
// (http_proxy, https_proxy, no_proxy; always tunnelled with CONNECT). The
// connection is made by libcurl in its connect-only mode; what travels over
// it is the caller's own bytes.
//
// Certificates and host names are always checked; there is no way to turn
// that off. Every wait has an explicit time-out. Failures set the last
// error to the HTTP client's error numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/types.h"
#include "platform/win_error.h"

namespace plat {

// Besides the numbers of win_error.h.
constexpr DWORD ERROR_WINHTTP_INTERNAL_ERROR = 12004;
constexpr DWORD ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_STATE = 12019;
constexpr DWORD ERROR_WINHTTP_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_WINHTTP_CONNECTION_ERROR = 12030;
constexpr DWORD ERROR_WINHTTP_HEADER_NOT_FOUND = 12150;
constexpr DWORD ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
constexpr DWORD ERROR_WINHTTP_SECURE_FAILURE = 12175;

struct HttpTimeouts {
  uint32_t connectMs = 60000;
  uint32_t sendMs = 30000;
  uint32_t receiveMs = 30000;
};

class HttpConnection {
 public:
  HttpConnection() = default;
  ~HttpConnection() { Close(); }
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  // Connects (and shakes hands for TLS). `caFile`: a file of trusted
  // certificates in place of the system's, or empty.
  bool Connect(const std::string& host, uint16_t port, bool secure, const HttpTimeouts& timeouts,
               const std::string& caFile);
  // Sends every byte or fails.
  bool Send(const void* data, size_t size);
  // Receives at least one byte: the count; 0 when the peer closed; -1 on a
  // failure or a time-out.
  int64_t Receive(void* buffer, size_t size);
  void Close();
  bool Connected() const { return handle_ != nullptr; }

 private:
  // Waits for the socket: false on a time-out or failure (last error set).
  bool Wait(bool forWriting, uint32_t timeoutMs);

  void* handle_ = nullptr;  // the libcurl easy handle
  HttpTimeouts timeouts_;
};

}  // namespace plat
