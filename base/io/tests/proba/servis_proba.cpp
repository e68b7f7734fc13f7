// A service program for the tests: a register with test services, run with
// the command line given. Environment:
//   PROBA_SERVISI      comma-separated service names (default "Proba")
//   PROBA_NAPAKA       name of a service whose start fails (code 0x80000054)
//   PROBA_BREZ_ZAGONA  set: the register's start hook fails
//   PROBA_POCAKAJ      a named pipe: each service's start opens it and
//                      waits for one byte before it reports running
// Each service writes "<name>: <state>" lines to standard error as its
// status changes, and "<name>: stop" or "<name>: shutdown" when asked to stop
// (not the console's text).
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/core/okolje.h"
#include "base/io/register_servisov.h"
#include "base/io/servis_std.h"

namespace {

class RProbniServis : public RServisStdP<RServisImpl> {
 public:
  explicit RProbniServis(const std::string& ime) : ime_(ime.begin(), ime.end()) {}
  const char16_t* VrniIme() override { return ime_.c_str(); }
  T_KODA Zazeni() override {
    const T_KODA koda = RServisStdP<RServisImpl>::Zazeni();
    const char* napaka = getenv("PROBA_NAPAKA");
    if (napaka && std::u16string(napaka, napaka + strlen(napaka)) == ime_) return KODA_NAPAKAZAGONASTORITVE;
    if (const char* cev = getenv("PROBA_POCAKAJ")) {
      const int fd = open(cev, O_RDONLY | O_CLOEXEC);
      char c;
      if (fd >= 0) (void)!read(fd, &c, 1);
      if (fd >= 0) close(fd);
    }
    return koda;
  }
  T_KODA Ustavi(uint32_t zaustavitev, plat::WPARAM w, plat::LPARAM l) override {
    Pisi(zaustavitev ? "shutdown" : "stop");
    return RServisStdP<RServisImpl>::Ustavi(zaustavitev, w, l);
  }
  void ObvestiOStanju() override { Pisi(std::to_string(VrniTrenutnoStanje())); }

 private:
  void Pisi(const std::string& kaj) {
    std::string vrstica(ime_.begin(), ime_.end());
    vrstica += ": " + kaj + "\n";
    (void)!write(2, vrstica.data(), vrstica.size());
  }

  std::u16string ime_;
};

class RProbniRegister : public RRegisterServisov {
 public:
  RProbniRegister() {
    const char* seznam = getenv("PROBA_SERVISI");
    std::string imena = seznam ? seznam : "Proba";
    size_t zacetek = 0;
    while (zacetek <= imena.size()) {
      size_t vejica = imena.find(',', zacetek);
      if (vejica == std::string::npos) vejica = imena.size();
      servisi_.push_back(new RProbniServis(imena.substr(zacetek, vejica - zacetek)));
      DodajServis(servisi_.back());
      zacetek = vejica + 1;
    }
  }
  ~RProbniRegister() override {
    for (RProbniServis* s : servisi_) delete s;
  }
  T_KODA Vzpostavi() override { return getenv("PROBA_BREZ_ZAGONA") ? KODA_NAPAKAODPIRANJA : 0; }

 private:
  std::vector<RProbniServis*> servisi_;
};

}  // namespace

int main(int argc, char** argv) {
  VzpostaviOkolje(nullptr, nullptr);
  std::u16string vrstica;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) vrstica += u' ';
    for (const char* p = argv[i]; *p; ++p) vrstica += static_cast<char16_t>(static_cast<unsigned char>(*p));
  }
  int koda;
  {
    RProbniRegister reg;
    koda = reg.Zazeni(nullptr, nullptr, vrstica.c_str(), 1);
  }
  ZakljuciOkolje();
  return koda;
}
