#include "service/glavni_program.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "base/core/okolje.h"
#include "base/core/primerjava.h"
#include "base/core/pretvorba.h"
#include "base/io/izjeme_nit.h"
#include "platform/malloc_tuning.h"
#include "platform/module.h"
#include "platform/wait.h"
#include "service/tavrin_register.h"

namespace {

// In the console, SIGTERM, SIGINT and SIGHUP (the terminal is gone) end the
// program as "exit" does: the console reads its commands from a pipe that
// one thread fills from the real standard input and into which the signal
// thread writes "exit".
struct T_VHODKONZOLE {
  int vhod = -1;     // the real standard input
  int pisalec = -1;  // the pipe's writing end
  bool odprtaVrstica = false;  // what went into the pipe ends inside a line
  std::mutex zaklep;
};
T_VHODKONZOLE vhodKonzole;

void PisiZaklenjeno(const char* bajti, size_t n) {
  if (n > 0 && vhodKonzole.pisalec >= 0) vhodKonzole.odprtaVrstica = bajti[n - 1] != '\n';
  while (n > 0 && vhodKonzole.pisalec >= 0) {
    const ssize_t k = write(vhodKonzole.pisalec, bajti, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return;
    bajti += k;
    n -= static_cast<size_t>(k);
  }
}

void Pisi(const char* bajti, size_t n) {
  std::lock_guard<std::mutex> z(vhodKonzole.zaklep);
  PisiZaklenjeno(bajti, n);
}

void* PrenasajVhod(void*) {
  char blok[4096];
  for (;;) {
    const ssize_t n = read(vhodKonzole.vhod, blok, sizeof blok);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    Pisi(blok, static_cast<size_t>(n));
  }
  // The end of the real input is the end of the console's input.
  std::lock_guard<std::mutex> z(vhodKonzole.zaklep);
  if (vhodKonzole.pisalec >= 0) close(vhodKonzole.pisalec);
  vhodKonzole.pisalec = -1;
  return nullptr;
}

void* CakajSignal(void* mnozica) {
  int signal = 0;
  while (sigwait(static_cast<sigset_t*>(mnozica), &signal) != 0) {
  }
  // A line the user has begun is ended first, so that "exit" stands on a
  // line of its own; an empty line would be an unknown command.
  std::lock_guard<std::mutex> z(vhodKonzole.zaklep);
  if (vhodKonzole.odprtaVrstica) PisiZaklenjeno("\n", 1);
  PisiZaklenjeno("exit\n", 5);
  return nullptr;
}

// Sets the console's input up before any other thread exists, so that every
// thread inherits the blocked signals. False when it cannot (the console
// then reads standard input itself and the signals keep their default).
bool PripraviKonzolo() {
  static sigset_t mnozica;
  sigemptyset(&mnozica);
  sigaddset(&mnozica, SIGTERM);
  sigaddset(&mnozica, SIGINT);
  sigaddset(&mnozica, SIGHUP);
  int kanal[2];
  if (pipe2(kanal, O_CLOEXEC) != 0) return false;
  vhodKonzole.vhod = fcntl(0, F_DUPFD_CLOEXEC, 3);
  if (vhodKonzole.vhod < 0 || dup2(kanal[0], 0) < 0) {
    close(kanal[0]);
    close(kanal[1]);
    return false;
  }
  close(kanal[0]);
  vhodKonzole.pisalec = kanal[1];
  pthread_sigmask(SIG_BLOCK, &mnozica, nullptr);
  pthread_attr_t lastnosti;
  pthread_attr_init(&lastnosti);
  pthread_attr_setdetachstate(&lastnosti, PTHREAD_CREATE_DETACHED);
  pthread_t nit;
  pthread_create(&nit, &lastnosti, PrenasajVhod, nullptr);
  pthread_create(&nit, &lastnosti, CakajSignal, &mnozica);
  pthread_attr_destroy(&lastnosti);
  return true;
}

}  // namespace

int GlavniProgram(int argc, char** argv) {
  plat::LimitMallocArenas(plat::DefaultMallocArenas());  // before any thread, see malloc_tuning.h
  // The user signals mean nothing to this program; by default they would
  // kill it in the middle of an answer.
  signal(SIGUSR1, SIG_IGN);
  signal(SIGUSR2, SIG_IGN);
  // The command line after the program's name, its words joined by blanks.
  RNizA vrstica;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) vrstica.DodajZnak(' ');
    vrstica.Dodaj(argv[i]);
  }
  const RNizU ukaz(vrstica.Besedilo(), vrstica.Dolzina(), 65001);
  if (PrimerjajBrezVelikosti(ukaz.Besedilo(), u"fg", 0) == 0) PripraviKonzolo();

  plat::HMODULE modul = plat::GetModuleHandleW(nullptr);
  NamestiPorocilaIzjem();  // crash reports: the sender thread and the handler
  VzpostaviOkolje(modul, nullptr);
  NastaviPrilogoBesedila(false);
  int32_t izhod;
  {
    RTavrinRegisterServisov reg;
    izhod = reg.Zazeni(modul, nullptr, ukaz.Besedilo(), 1);
  }
  CakajNitIzjem(plat::INFINITE);
  ZakljuciOkolje();
  return izhod;
}
