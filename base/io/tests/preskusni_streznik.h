// A scripted HTTP server on the loopback interface for the client's tests:
// it listens on an ephemeral port (plain or TLS), takes one request per
// connection (head and chunked body), records it and answers with the next
// scripted bytes. An empty answer means stall: the connection is held
// without a word until the server is stopped.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PreskusniStreznik {
 public:
  // Plain HTTP; with a certificate and key file, TLS.
  explicit PreskusniStreznik(const std::string& potrdilo = {}, const std::string& kljuc = {}) {
    // A client that refuses the certificate closes mid-handshake; the
    // server's next write must fail, not end the test program.
    signal(SIGPIPE, SIG_IGN);
    if (!potrdilo.empty()) {
      ctx_ = SSL_CTX_new(TLS_server_method());
      SSL_CTX_use_certificate_chain_file(ctx_, potrdilo.c_str());
      SSL_CTX_use_PrivateKey_file(ctx_, kljuc.c_str(), SSL_FILETYPE_PEM);
    }
    poslusalec_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(poslusalec_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(poslusalec_, 8);
    socklen_t n = sizeof a;
    getsockname(poslusalec_, reinterpret_cast<sockaddr*>(&a), &n);
    vrata_ = ntohs(a.sin_port);
    ustavi_ = eventfd(0, EFD_CLOEXEC);
    nit_ = std::thread([this] { Tece(); });
  }
  ~PreskusniStreznik() {
    uint64_t ena = 1;
    [[maybe_unused]] ssize_t w = write(ustavi_, &ena, sizeof ena);
    nit_.join();
    close(poslusalec_);
    close(ustavi_);
    if (ctx_) SSL_CTX_free(ctx_);
  }

  uint16_t Vrata() const { return vrata_; }
  void Odgovori(std::string odgovor) {
    std::lock_guard<std::mutex> z(zaklep_);
    odgovori_.push_back(std::move(odgovor));
  }
  // The raw requests received so far (head and body as they came).
  std::vector<std::string> Zahteve() {
    std::lock_guard<std::mutex> z(zaklep_);
    return zahteve_;
  }
  // The decoded body of request i.
  std::vector<std::string> Telesa() {
    std::lock_guard<std::mutex> z(zaklep_);
    return telesa_;
  }

 private:
  // Waits for the socket or the stop: false when stopped.
  bool Cakaj(int fd) {
    pollfd p[2] = {{fd, POLLIN, 0}, {ustavi_, POLLIN, 0}};
    while (poll(p, 2, -1) < 0) {
    }
    return !(p[1].revents & POLLIN);
  }
  // One byte of the connection; false at its end or the stop.
  bool Bajt(int fd, SSL* ssl, char* z) {
    if (ssl && SSL_pending(ssl) > 0) return SSL_read(ssl, z, 1) == 1;
    if (!Cakaj(fd)) return false;
    return ssl ? SSL_read(ssl, z, 1) == 1 : read(fd, z, 1) == 1;
  }
  bool Vrstica(int fd, SSL* ssl, std::string* zapis, std::string* v) {
    v->clear();
    char z;
    while (Bajt(fd, ssl, &z)) {
      *zapis += z;
      if (z == '\n') {
        if (!v->empty() && v->back() == '\r') v->pop_back();
        return true;
      }
      *v += z;
    }
    return false;
  }
  void Povezava(int fd) {
    SSL* ssl = nullptr;
    if (ctx_) {
      ssl = SSL_new(ctx_);
      SSL_set_fd(ssl, fd);
      if (SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        close(fd);
        return;
      }
    }
    std::string zapis, v, telo;
    bool kosi = false;
    while (Vrstica(fd, ssl, &zapis, &v) && !v.empty())
      if (v.find("Transfer-Encoding: chunked") == 0) kosi = true;
    while (kosi && Vrstica(fd, ssl, &zapis, &v)) {
      const size_t n = strtoul(v.c_str(), nullptr, 16);
      if (n == 0) {
        Vrstica(fd, ssl, &zapis, &v);
        break;
      }
      char z;
      for (size_t i = 0; i < n && Bajt(fd, ssl, &z); ++i) zapis += z, telo += z;
      Vrstica(fd, ssl, &zapis, &v);
    }
    std::string odgovor;
    if (zapis.empty()) {  // the client left without a request (e.g. it refused the certificate)
      if (ssl) SSL_free(ssl);
      close(fd);
      return;
    }
    {
      std::lock_guard<std::mutex> z(zaklep_);
      zahteve_.push_back(zapis);
      telesa_.push_back(telo);
      if (!odgovori_.empty()) {
        odgovor = odgovori_.front();
        odgovori_.pop_front();
      }
    }
    if (odgovor.empty()) {
      Cakaj(ustavi_);  // stall until the server stops
    } else if (ssl) {
      SSL_write(ssl, odgovor.data(), static_cast<int>(odgovor.size()));
    } else {
      [[maybe_unused]] ssize_t w = write(fd, odgovor.data(), odgovor.size());
    }
    if (ssl) {
      SSL_shutdown(ssl);
      SSL_free(ssl);
    }
    close(fd);
  }
  void Tece() {
    while (Cakaj(poslusalec_)) {
      const int fd = accept4(poslusalec_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) Povezava(fd);
    }
  }

  SSL_CTX* ctx_ = nullptr;
  int poslusalec_ = -1;
  int ustavi_ = -1;
  uint16_t vrata_ = 0;
  std::thread nit_;
  std::mutex zaklep_;
  std::deque<std::string> odgovori_;
  std::vector<std::string> zahteve_, telesa_;
};
