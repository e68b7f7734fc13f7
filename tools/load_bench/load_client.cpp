// The load client of tools/load_bench/side_by_side.sh: sends one prepared
// HTTP/1.1 request (its exact bytes, read from a file) to a server over
// loopback and measures the answers. Standalone (the C++ library and POSIX
// sockets only), so the script builds it with g++ wherever it runs.
//
//   load_client port PORT
//       prints a TCP port of 127.0.0.1 that is free now (PORT 0) or PORT
//   load_client rate PORT REQUEST CONNECTIONS SECONDS
//       CONNECTIONS kept-open connections, one thread each, send the request
//       again as soon as its answer is in; prints "answers/s p50-µs p99-µs
//       failures" (an answer is a final answer with status 200; interim
//       1xx answers are read past)
//   load_client connect PORT REQUEST COUNT
//       COUNT requests each on a new connection (connect, send, answer,
//       close), then COUNT on one kept-open connection; prints "new-p50-µs
//       kept-p50-µs failures"
//   load_client close PORT REQUEST COUNT PID
//       opens COUNT connections that each get one answer and stay open, then
//       closes them all and waits until the server process PID has as many
//       threads as before; prints the process's peak and current resident
//       memory (kB) before the connections, with them open and after they
//       closed: "hwm-before rss-before hwm-open rss-open hwm-after rss-after failures"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using Ura = std::chrono::steady_clock;

double Mikro(Ura::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

int Povezi(uint16_t vrata) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  sockaddr_in naslov{};
  naslov.sin_family = AF_INET;
  naslov.sin_port = htons(vrata);
  naslov.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&naslov), sizeof naslov) != 0) {
    close(s);
    return -1;
  }
  const int da = 1;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &da, sizeof da);
  return s;
}

bool PosljiVse(int s, const std::string& podatki) {
  size_t poslano = 0;
  while (poslano < podatki.size()) {
    const ssize_t n = send(s, podatki.data() + poslano, podatki.size() - poslano, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    poslano += static_cast<size_t>(n);
  }
  return true;
}

// One connection's reader: the bytes received past the last answer stay for
// the next one.
class Bralnik {
 public:
  explicit Bralnik(int s) : s_(s) {}

  // Reads one final answer; its status, or -1 when the connection failed or
  // the answer could not be read. `zapri` is set when the server will close.
  int Odgovor(bool* zapri) {
    for (;;) {
      size_t konecGlave;
      while ((konecGlave = medpomnilnik_.find("\r\n\r\n")) == std::string::npos) {
        if (medpomnilnik_.size() > 65536 || !Dopolni()) return -1;
      }
      const std::string glava = medpomnilnik_.substr(0, konecGlave + 2);
      medpomnilnik_.erase(0, konecGlave + 4);
      int status = 0;
      if (std::sscanf(glava.c_str(), "HTTP/%*d.%*d %d", &status) != 1) return -1;
      if (status >= 100 && status < 200) continue;  // interim answer
      *zapri = Polje(glava, "connection") == "close";
      if (Polje(glava, "transfer-encoding").find("chunked") != std::string::npos) {
        if (!PreberiKose()) return -1;
      } else {
        const std::string dolzina = Polje(glava, "content-length");
        if (dolzina.empty()) {
          if (!*zapri) return -1;  // the body runs to the close
          while (Dopolni()) {}
          medpomnilnik_.clear();
        } else if (!Preskoci(std::strtoull(dolzina.c_str(), nullptr, 10))) {
          return -1;
        }
      }
      return status;
    }
  }

 private:
  bool Dopolni() {
    char kos[16384];
    for (;;) {
      const ssize_t n = recv(s_, kos, sizeof kos, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      medpomnilnik_.append(kos, static_cast<size_t>(n));
      return true;
    }
  }

  bool Preskoci(uint64_t n) {
    while (medpomnilnik_.size() < n) {
      n -= medpomnilnik_.size();
      medpomnilnik_.clear();
      if (!Dopolni()) return false;
    }
    medpomnilnik_.erase(0, n);
    return true;
  }

  bool Vrstica(std::string* vrstica) {
    size_t konec;
    while ((konec = medpomnilnik_.find("\r\n")) == std::string::npos) {
      if (medpomnilnik_.size() > 4096 || !Dopolni()) return false;
    }
    *vrstica = medpomnilnik_.substr(0, konec);
    medpomnilnik_.erase(0, konec + 2);
    return true;
  }

  bool PreberiKose() {
    std::string vrstica;
    for (;;) {
      if (!Vrstica(&vrstica)) return false;
      const uint64_t n = std::strtoull(vrstica.c_str(), nullptr, 16);
      if (n == 0) {
        // Trailer lines up to the empty one.
        do {
          if (!Vrstica(&vrstica)) return false;
        } while (!vrstica.empty());
        return true;
      }
      if (!Preskoci(n + 2)) return false;
    }
  }

  // The value of a header field (name in lower case), trimmed and in lower
  // case; empty when the field is missing.
  static std::string Polje(const std::string& glava, const char* ime) {
    std::string male(glava);
    std::transform(male.begin(), male.end(), male.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string iskano = std::string("\r\n") + ime + ":";
    const size_t i = male.find(iskano);
    if (i == std::string::npos) return {};
    size_t z = i + iskano.size();
    const size_t k = male.find("\r\n", z);
    while (z < k && (male[z] == ' ' || male[z] == '\t')) ++z;
    size_t e = k;
    while (e > z && (male[e - 1] == ' ' || male[e - 1] == '\t')) --e;
    return male.substr(z, e - z);
  }

  int s_;
  std::string medpomnilnik_;
};

// One request on an open connection (reopened when the server closed it):
// true for a 200 answer.
struct Povezava {
  uint16_t vrata;
  int s = -1;
  Bralnik* bralnik = nullptr;

  explicit Povezava(uint16_t v) : vrata(v) {}
  ~Povezava() { Zapri(); }
  Povezava(const Povezava&) = delete;
  Povezava& operator=(const Povezava&) = delete;

  void Zapri() {
    delete bralnik;
    bralnik = nullptr;
    if (s >= 0) close(s);
    s = -1;
  }
  bool Zahtevaj(const std::string& zahteva) {
    if (s < 0) {
      s = Povezi(vrata);
      if (s < 0) return false;
      bralnik = new Bralnik(s);
    }
    bool zapri = false;
    const int status = PosljiVse(s, zahteva) ? bralnik->Odgovor(&zapri) : -1;
    if (status < 0 || zapri) Zapri();
    return status == 200;
  }
};

double Percentil(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

std::string PreberiDatoteko(const char* pot) {
  std::ifstream f(pot, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// kB of a field of /proc/PID/status (VmHWM, VmRSS, Threads as a count).
long PoljeProcesa(long pid, const char* ime) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string vrstica;
  const std::string iskano = std::string(ime) + ":";
  while (std::getline(f, vrstica)) {
    if (vrstica.compare(0, iskano.size(), iskano) == 0) return std::strtol(vrstica.c_str() + iskano.size(), nullptr, 10);
  }
  return -1;
}

int Vrata(int argc, char** argv) {
  const long zeljena = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in naslov{};
  naslov.sin_family = AF_INET;
  naslov.sin_port = htons(static_cast<uint16_t>(zeljena));
  naslov.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t dolzina = sizeof naslov;
  if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&naslov), sizeof naslov) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&naslov), &dolzina) != 0) {
    std::fprintf(stderr, "no free port\n");
    return 1;
  }
  std::printf("%u\n", ntohs(naslov.sin_port));
  close(s);
  return 0;
}

int Hitrost(uint16_t vrata, const std::string& zahteva, int povezav, double sekund) {
  std::atomic<bool> konec{false};
  std::vector<std::vector<double>> casi(static_cast<size_t>(povezav));
  std::vector<long> napake(static_cast<size_t>(povezav), 0);
  std::vector<std::thread> niti;
  for (int i = 0; i < povezav; ++i) {
    niti.emplace_back([&, i] {
      Povezava p(vrata);
      auto& moji = casi[static_cast<size_t>(i)];
      moji.reserve(1 << 16);
      while (!konec.load(std::memory_order_relaxed)) {
        const auto z = Ura::now();
        if (p.Zahtevaj(zahteva)) {
          moji.push_back(Mikro(Ura::now() - z));
        } else {
          ++napake[static_cast<size_t>(i)];
          if (p.s < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }
    });
  }
  const auto zacetek = Ura::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(sekund));
  konec.store(true);
  for (auto& n : niti) n.join();
  const double trajanje = std::chrono::duration<double>(Ura::now() - zacetek).count();
  std::vector<double> vsi;
  long neuspelih = 0;
  for (size_t i = 0; i < casi.size(); ++i) {
    vsi.insert(vsi.end(), casi[i].begin(), casi[i].end());
    neuspelih += napake[i];
  }
  std::printf("%.0f %.0f %.0f %ld\n", static_cast<double>(vsi.size()) / trajanje, Percentil(vsi, 0.5),
              Percentil(vsi, 0.99), neuspelih);
  return 0;
}

int NovePovezave(uint16_t vrata, const std::string& zahteva, int stevilo) {
  std::vector<double> nove, odprta;
  long napake = 0;
  for (int i = 0; i < stevilo; ++i) {
    const auto z = Ura::now();
    Povezava p(vrata);
    const bool uspeh = p.Zahtevaj(zahteva);
    p.Zapri();
    if (uspeh) nove.push_back(Mikro(Ura::now() - z)); else ++napake;
  }
  Povezava p(vrata);
  for (int i = 0; i < stevilo; ++i) {
    const auto z = Ura::now();
    if (p.Zahtevaj(zahteva)) odprta.push_back(Mikro(Ura::now() - z)); else ++napake;
  }
  std::printf("%.0f %.0f %ld\n", Percentil(nove, 0.5), Percentil(odprta, 0.5), napake);
  return 0;
}

int Zapiranje(uint16_t vrata, const std::string& zahteva, int stevilo, long pid) {
  // Enough descriptors for every connection at once.
  rlimit meja{};
  if (getrlimit(RLIMIT_NOFILE, &meja) == 0 && meja.rlim_cur < meja.rlim_max) {
    meja.rlim_cur = meja.rlim_max;
    setrlimit(RLIMIT_NOFILE, &meja);
  }
  const long nitiPrej = PoljeProcesa(pid, "Threads");
  const long vrhPrej = PoljeProcesa(pid, "VmHWM"), rssPrej = PoljeProcesa(pid, "VmRSS");
  std::vector<Povezava*> povezave;
  long napake = 0;
  for (int i = 0; i < stevilo; ++i) {
    auto* p = new Povezava(vrata);
    if (!p->Zahtevaj(zahteva)) ++napake;
    povezave.push_back(p);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long vrhOdprte = PoljeProcesa(pid, "VmHWM"), rssOdprte = PoljeProcesa(pid, "VmRSS");
  for (Povezava* p : povezave) delete p;
  // The connections' threads end once they see the close.
  const auto rok = Ura::now() + std::chrono::seconds(30);
  while (PoljeProcesa(pid, "Threads") > nitiPrej && Ura::now() < rok) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::printf("%ld %ld %ld %ld %ld %ld %ld\n", vrhPrej, rssPrej, vrhOdprte, rssOdprte, PoljeProcesa(pid, "VmHWM"),
              PoljeProcesa(pid, "VmRSS"), napake);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string nacin = argc > 1 ? argv[1] : "";
  if (nacin == "port") return Vrata(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: see the head of load_client.cpp\n");
    return 2;
  }
  const auto vrata = static_cast<uint16_t>(std::strtoul(argv[2], nullptr, 10));
  const std::string zahteva = PreberiDatoteko(argv[3]);
  if (zahteva.empty()) {
    std::fprintf(stderr, "no request in %s\n", argv[3]);
    return 2;
  }
  if (nacin == "rate" && argc >= 6) return Hitrost(vrata, zahteva, std::atoi(argv[4]), std::atof(argv[5]));
  if (nacin == "connect") return NovePovezave(vrata, zahteva, std::atoi(argv[4]));
  if (nacin == "close" && argc >= 6) return Zapiranje(vrata, zahteva, std::atoi(argv[4]), std::atol(argv[5]));
  std::fprintf(stderr, "unknown mode %s\n", nacin.c_str());
  return 2;
}
