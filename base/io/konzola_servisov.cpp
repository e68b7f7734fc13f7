#include "base/io/konzola_servisov.h"

#include <errno.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>

#include "base/core/izpis.h"
#include "base/core/kopica.h"
#include "base/core/primerjava.h"
#include "base/core/sistem.h"
#include "base/io/register_servisov.h"
#include "platform/codepage.h"
#include "platform/event_log.h"
#include "platform/handles.h"
#include "platform/heap.h"
#include "platform/message_queue.h"
#include "platform/system_locale.h"
#include "platform/threads.h"

namespace {

constexpr int kPrioritetaNajvisja = 2;  // THREAD_PRIORITY_HIGHEST
constexpr size_t kVrstica = 256;        // the input buffer, in UTF-16 units

void Izpis(int32_t tok, const char16_t* oblika, ...) {
  va_list argumenti;
  va_start(argumenti, oblika);
  IzpisiOblikovano(tok, oblika, nullptr, argumenti);
  va_end(argumenti);
}

// Lines of UTF-8 from standard input as UTF-16, at most kVrstica - 1 units
// each (a longer line arrives in pieces, as a wide-character line read
// gives it); each maximal ill-formed sequence becomes U+FFFD.
class RVhodKonzole {
 public:
  // False at the end of input with nothing read.
  bool Preberi(char16_t* vrstica, size_t* dolzina) {
    size_t n = 0;
    while (n < kVrstica - 1) {
      const int prvi = Bajt(0);
      if (prvi < 0) break;
      size_t dolzinaZaporedja = 1;
      if ((prvi & 0xE0) == 0xC0) dolzinaZaporedja = 2;
      else if ((prvi & 0xF0) == 0xE0) dolzinaZaporedja = 3;
      else if ((prvi & 0xF8) == 0xF0) dolzinaZaporedja = 4;
      size_t bajtov = 1;
      while (bajtov < dolzinaZaporedja) {
        const int b = Bajt(bajtov);
        if (b < 0 || (b & 0xC0) != 0x80) break;
        ++bajtov;
      }
      char16_t enote[2];
      const int m = plat::MultiByteToWideChar(plat::CP_UTF8, 0, reinterpret_cast<const char*>(medpomnilnik_ + zacetek_),
                                              static_cast<int>(bajtov), enote, 2);
      if (m <= 0 || n + static_cast<size_t>(m) > kVrstica - 1) break;
      zacetek_ += bajtov;
      for (int i = 0; i < m; ++i) vrstica[n++] = enote[i];
      if (prvi == '\n') break;
    }
    vrstica[n] = 0;
    *dolzina = n;
    return n > 0;
  }

 private:
  // The byte at offset i from the read position, or -1 at the end of input.
  int Bajt(size_t i) {
    while (zacetek_ + i >= konec_) {
      if (koncanVhod_) return -1;
      if (zacetek_ > 0) {
        std::memmove(medpomnilnik_, medpomnilnik_ + zacetek_, konec_ - zacetek_);
        konec_ -= zacetek_;
        zacetek_ = 0;
      }
      const ssize_t n = read(0, medpomnilnik_ + konec_, sizeof medpomnilnik_ - konec_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        koncanVhod_ = true;
        return -1;
      }
      konec_ += static_cast<size_t>(n);
    }
    return medpomnilnik_[zacetek_ + i];
  }

  unsigned char medpomnilnik_[4096];
  size_t zacetek_ = 0;
  size_t konec_ = 0;
  bool koncanVhod_ = false;
};

const char16_t* BesediloStanja(uint32_t stanje) {
  switch (stanje) {
    case 1: return u"Ustavljen";
    case 2: return u"Zaganja";
    case 3: return u"Zaustavlja";
    case 4: return u"Zagnan";
    case 5: return u"Nadaljuje";
    case 6: return u"Prekinja";
    case 7: return u"Prekinjen";
    default: return u"Neznan";
  }
}

struct T_UKAZKONZOLE {
  const char16_t* predpona;  // with its blank
  const char16_t* beseda;
  uint32_t koda;
};

constexpr T_UKAZKONZOLE kZahteve[] = {
    {u"stop ", u"stop", 1},
    {u"pause ", u"pause", 2},
    {u"continue ", u"continue", 3},
    {u"shutdown ", u"shutdown", 5},
};

constexpr char16_t kPomoc[] =
    u"Ukaz                      Opis\n"
    u"----                      ----\n"
    u"exit                      Ustavi vse servise in konča\n"
    u"help                      Izpiše ta navodila\n"
    u"list                      Izpiše vse servise v modulu in njihovo stanje\n"
    u"stop <servis>             Pošlje servisu ukaz za zaustavitev\n"
    u"pause <servis>            Pošlje servisu ukaz za prekinitev\n"
    u"continue <servis>         Pošlje servisu ukaz za nadaljevanje\n"
    u"shutdown <servis>         Pošlje servisu ukaz za zaustavitev\n"
    u"                          (simulira zaustavitev sistema)\n";

// A request to a service; the result of the post.
T_KODA PosljiZahtevo(RRegisterServisov& reg, const T_UKAZKONZOLE& ukaz, const char16_t* ime, T_KODA prejsnja) {
  auto* vozlisce = reg.NajdiServis(ime);
  if (!vozlisce) {
    Izpis(2, u"Neznan servis %s.\n", ime);
    return prejsnja;
  }
  RServisImpl* servis = vozlisce->vrednost;
  const T_KODA koda = plat::PostThreadMessageW(static_cast<uint32_t>(servis->id), SPOROCILO_DOGNIT + ukaz.koda, 0, 0)
                          ? 0
                          : PretvoriZadnjoNapako(KODA_NEVELJAVNANIT);
  if (JeNapaka(koda))
    Izpis(2, u"Pri pošiljanju ukaza %s servisu %s je prišlo do napake (koda %#010x).\n", ukaz.beseda,
          servis->VrniIme(), static_cast<uint32_t>(koda));
  else
    Izpis(2, u"Ukaz %s uspešno poslan servisu %s.\n", ukaz.beseda, servis->VrniIme());
  return koda;
}

void IzpisiSeznam(RRegisterServisov& reg) {
  Izpis(1, u"Servis       Stanje\n------       ------\n");
  for (auto* v = reg.servisi.prvi; v; v = v->naslednji)
    Izpis(1, u"%-12s %-12s\n", v->vrednost->VrniIme(), BesediloStanja(v->vrednost->VrniTrenutnoStanje()));
}

// The command loop; the result of the last post.
T_KODA BeriUkaze(RRegisterServisov& reg) {
  RVhodKonzole vhod;
  char16_t vrstica[kVrstica];
  size_t dolzina = 0;
  T_KODA zadnja = 0;
  for (;;) {
    Izpis(1, u"> ");
    if (!vhod.Preberi(vrstica, &dolzina)) break;
    // A line feed ends the line; a carriage return before it as well, as a
    // console in text mode would have dropped it.
    if (dolzina && vrstica[dolzina - 1] == u'\n') vrstica[--dolzina] = 0;
    if (dolzina && vrstica[dolzina - 1] == u'\r') vrstica[--dolzina] = 0;

    if (PrimerjajBrezVelikosti(vrstica, u"list", 0) == 0) {
      IzpisiSeznam(reg);
      continue;
    }
    if (PrimerjajBrezVelikosti(vrstica, u"exit", 0) == 0) break;
    const T_UKAZKONZOLE* zahteva = nullptr;
    for (const T_UKAZKONZOLE& u : kZahteve) {
      const uint64_t n = std::char_traits<char16_t>::length(u.predpona);
      if (PrimerjajBrezVelikosti(vrstica, u.predpona, n, 0) == 0) zahteva = &u;
    }
    if (zahteva) {
      zadnja = PosljiZahtevo(reg, *zahteva, vrstica + std::char_traits<char16_t>::length(zahteva->predpona), zadnja);
    } else if (PrimerjajBrezVelikosti(vrstica, u"help", 0) == 0) {
      Izpis(1, u"%s", kPomoc);
    } else {
      Izpis(1, u"Neznan ukaz. Poskusite 'help'.\n");
    }
  }
  return zadnja;
}

}  // namespace

int32_t ZazeniKonzoloServisov(RRegisterServisov& reg) {
  // The standard streams are the console: nothing to allocate or bind, and
  // they carry UTF-8 both ways.
  plat::SetThreadPriority(plat::GetCurrentThread(), kPrioritetaNajvisja);
  const char16_t* razlicica = u"";
  VrniRazlicicoKnjiznice(nullptr, nullptr, nullptr, nullptr, nullptr, &razlicica);
  const RNizA razlicicaA(razlicica, RNizA::VSE, 1250);
  Izpis(1, u"Korvel Sevo v%hs Konzola za simulacijo servisov\n", razlicicaA.Besedilo());
  // Whoever runs the console watches it, not the system log: every event
  // (start, readiness, failures) is shown on standard error as well.
  plat::SetEventLogEcho(true);

  const T_KODA vzpostavitev = reg.Vzpostavi();
  T_KODA zadnja = 0;
  if (!JeNapaka(vzpostavitev)) {
    // Each service keeps its argument vector: one name each, alive until the
    // console ends.
    const size_t stevilo = static_cast<size_t>(reg.servisi.stevilo);
    auto* imena = static_cast<char16_t**>(plat::HeapAlloc(VrniKopico(), 0, (stevilo + 1) * sizeof(char16_t*)));
    size_t i = 0;
    for (auto* v = reg.servisi.prvi; v; v = v->naslednji, ++i) {
      RServisImpl* servis = v->vrednost;
      Izpis(1, u"Zaganjam %s...\n", servis->VrniIme());
      if (!imena) continue;
      imena[i] = const_cast<char16_t*>(servis->VrniIme());
      servis->ZazeniVNiti(1, &imena[i]);
    }
    Izpis(1, u"Vnesite ukaz ali poskusite 'help'.\n");
    zadnja = BeriUkaze(reg);

    for (auto* v = reg.servisi.prvi; v; v = v->naslednji) {
      RServisImpl* servis = v->vrednost;
      const uint32_t stanje = servis->VrniTrenutnoStanje();
      if (stanje != plat::SERVICE_STOPPED && stanje != plat::SERVICE_STOP_PENDING) {
        Izpis(1, u"Ustavljam %s...\n", servis->VrniIme());
        plat::PostThreadMessageW(static_cast<uint32_t>(servis->id), SPOROCILO_DOGNIT + 1, 0, 0);
      }
      servis->Cakaj(plat::INFINITE);
      servis->Zapri();
    }
    if (imena) plat::HeapFree(VrniKopico(), 0, imena);
  }
  reg.Zakljuci();
  plat::SetEventLogEcho(false);
  plat::SetThreadPriority(plat::GetCurrentThread(), plat::THREAD_PRIORITY_NORMAL);
  return JeNapaka(vzpostavitev) || JeNapaka(zadnja) ? 1 : 0;
}
