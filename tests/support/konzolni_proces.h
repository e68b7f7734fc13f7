// A program run as a child process with its standard streams on pipes, for
// end-to-end tests: start it (say in "fg"), wait for a text on its output,
// type lines into its console, send it signals, and read its exit code.
//
//   KonzolniProces p({program, "fg"}, {"TAVRIN_REGISTRY_DIR=" + mapa});
//   ASSERT_TRUE(p.CakajNaIzhod("Vnesite ukaz ali poskusite 'help'.\n"));
//   p.Vpisi("exit");
//   EXPECT_EQ(p.CakajKonec(), 0);
//
// Waits end when the text arrives, the stream ends or the child ends; the
// deadline (seconds) only guards against a hang and fails the wait. The
// destructor kills a child that still runs.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

class KonzolniProces {
 public:
  // argv[0] is the program's path; `okolje` adds or replaces "NAME=value"
  // entries of this process's environment.
  explicit KonzolniProces(std::vector<std::string> argv, const std::vector<std::string>& okolje = {}) {
    // A child that has ended must not kill the test through a write.
    signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool zamenjan = false;
      for (const std::string& o : okolje)
        if (Ime(o) == Ime(entry)) zamenjan = true;
      if (!zamenjan) env.push_back(entry);
    }
    env.insert(env.end(), okolje.begin(), okolje.end());

    int vhod[2], izhod[2], napake[2];
    if (pipe2(vhod, O_CLOEXEC) || pipe2(izhod, O_CLOEXEC) || pipe2(napake, O_CLOEXEC)) return;
    posix_spawn_file_actions_t akcije;
    posix_spawn_file_actions_init(&akcije);
    posix_spawn_file_actions_adddup2(&akcije, vhod[0], 0);
    posix_spawn_file_actions_adddup2(&akcije, izhod[1], 1);
    posix_spawn_file_actions_adddup2(&akcije, napake[1], 2);
    std::vector<char*> a, e;
    for (std::string& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    for (std::string& s : env) e.push_back(s.data());
    e.push_back(nullptr);
    if (posix_spawn(&pid_, a[0], &akcije, nullptr, a.data(), e.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&akcije);
    close(vhod[0]);
    close(izhod[1]);
    close(napake[1]);
    vhod_ = vhod[1];
    izhod_ = izhod[0];
    napake_ = napake[0];
  }

  ~KonzolniProces() {
    if (pid_ > 0 && !koncan_) {
      kill(pid_, SIGKILL);
      int status;
      waitpid(pid_, &status, 0);
    }
    for (int fd : {vhod_, izhod_, napake_})
      if (fd >= 0) close(fd);
  }

  KonzolniProces(const KonzolniProces&) = delete;
  KonzolniProces& operator=(const KonzolniProces&) = delete;

  bool Zagnan() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // Writes the line and a line feed to the child's standard input.
  bool Vpisi(const std::string& vrstica) { return Pisi(vrstica + "\n"); }
  // Writes bytes as they are.
  bool Pisi(const std::string& bajti) {
    size_t narejeno = 0;
    while (vhod_ >= 0 && narejeno < bajti.size()) {
      const ssize_t n = write(vhod_, bajti.data() + narejeno, bajti.size() - narejeno);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      narejeno += static_cast<size_t>(n);
    }
    return vhod_ >= 0;
  }
  // Ends the child's input (the console sees the end of input).
  void ZapriVhod() {
    if (vhod_ >= 0) close(vhod_);
    vhod_ = -1;
  }
  bool PosljiSignal(int signal) { return pid_ > 0 && !koncan_ && kill(pid_, signal) == 0; }

  // Waits until standard output (or error) holds `besedilo` after what an
  // earlier wait on that stream consumed; consumes up to its end.
  bool CakajNaIzhod(const std::string& besedilo, int sekund = 30) { return Cakaj(izhodBesedilo_, izhodPrebrano_, besedilo, sekund); }
  bool CakajNaNapake(const std::string& besedilo, int sekund = 30) { return Cakaj(napakeBesedilo_, napakePrebrano_, besedilo, sekund); }

  // Closes the input, reads both streams to their end and reaps the child:
  // its exit code, 128 + the signal that ended it, or -1 after the deadline.
  int CakajKonec(int sekund = 30) {
    ZapriVhod();
    const timespec rok = Rok(sekund);
    while (izhod_ >= 0 || napake_ >= 0)
      if (!Beri(rok)) return -1;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0)
      if (errno != EINTR) return -1;
    koncan_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // Everything read so far.
  const std::string& Izhod() const { return izhodBesedilo_; }
  const std::string& Napake() const { return napakeBesedilo_; }

 private:
  static std::string Ime(const std::string& vnos) { return vnos.substr(0, vnos.find('=')); }

  static timespec Rok(int sekund) {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    t.tv_sec += sekund;
    return t;
  }

  bool Cakaj(const std::string& besedilo, size_t& prebrano, const std::string& iskano, int sekund) {
    const timespec rok = Rok(sekund);
    for (;;) {
      const size_t najdeno = besedilo.find(iskano, prebrano);
      if (najdeno != std::string::npos) {
        prebrano = najdeno + iskano.size();
        return true;
      }
      if ((izhod_ < 0 && napake_ < 0) || !Beri(rok)) return false;
    }
  }

  // One round of reading whatever either stream has; false after the
  // deadline.
  bool Beri(const timespec& rok) {
    timespec zdaj;
    clock_gettime(CLOCK_MONOTONIC, &zdaj);
    const long ms = (rok.tv_sec - zdaj.tv_sec) * 1000 + (rok.tv_nsec - zdaj.tv_nsec) / 1000000;
    if (ms <= 0) return false;
    pollfd p[2] = {{izhod_, POLLIN, 0}, {napake_, POLLIN, 0}};
    const int n = poll(p, 2, static_cast<int>(ms));
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) return false;
    PreberiTok(p[0], izhod_, izhodBesedilo_);
    PreberiTok(p[1], napake_, napakeBesedilo_);
    return true;
  }

  static void PreberiTok(const pollfd& p, int& fd, std::string& v) {
    if (fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return;
    char medpomnilnik[4096];
    const ssize_t n = read(fd, medpomnilnik, sizeof medpomnilnik);
    if (n > 0) {
      v.append(medpomnilnik, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      close(fd);
      fd = -1;
    }
  }

  pid_t pid_ = -1;
  bool koncan_ = false;
  int vhod_ = -1, izhod_ = -1, napake_ = -1;
  std::string izhodBesedilo_, napakeBesedilo_;
  size_t izhodPrebrano_ = 0, napakePrebrano_ = 0;
};
