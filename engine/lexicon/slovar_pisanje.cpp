// The user dictionary's writers: add or replace one entry and rewrite the
// whole file.
//
// Writers of several processes take an exclusive flock on "<file>.lock"
// (up to 10 attempts with pauses of 0 to 90 ms), re-read the file when it
// changed since this object last parsed it, change the table, write the
// whole table to "<file>.tmp", flush it and rename it over the file. A
// failed write leaves the old file as it was; readers never see a cut file.
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/io/med_fiz_datoteka.h"
#include "engine/lexicon/slovar_dnevnik.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "platform/file_name.h"
#include "platform/wait.h"

namespace {

constexpr uint64_t kBlok = 4096;

// An exclusive lock on the lock file beside a dictionary file.
class ZaklepDatoteke {
 public:
  explicit ZaklepDatoteke(const char16_t* pot) {
    std::string ime;
    if (pot == nullptr || !plat::NativeFileName(pot, &ime)) return;
    ime += ".lock";
    fd_ = ::open(ime.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    for (int poskus = 0; poskus < 10; ++poskus) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        zaklenjeno_ = true;
        return;
      }
      plat::Sleep(plat::DWORD(std::rand() % 10) * 10);
    }
  }
  ~ZaklepDatoteke() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  }
  ZaklepDatoteke(const ZaklepDatoteke&) = delete;
  ZaklepDatoteke& operator=(const ZaklepDatoteke&) = delete;
  bool Zaklenjeno() const { return zaklenjeno_; }

 private:
  int fd_ = -1;
  bool zaklenjeno_ = false;
};

// A text that a line of the file can hold: no control bytes (a line feed
// would split the entry), not longer than the readers take.
bool JePisljivo(const char* t) {
  size_t n = 0;
  for (; t[n] != 0; ++n) {
    if (static_cast<unsigned char>(t[n]) < 32 || static_cast<unsigned char>(t[n]) >= 0x80) return false;
  }
  return n <= size_t(PrUporabniskiSlovar::NAJDALJSE_BESEDILO);
}

// A key must also not hold the separator, must not be empty and must not
// begin with "$", which would end the file.
bool JePisljivKljuc(const char* t, char locilo) {
  return t[0] != 0 && t[0] != '$' && std::strchr(t, locilo) == nullptr && JePisljivo(t);
}

}  // namespace

RDatoteka* PrUporabniskiSlovar::UstvariZacasno(const char16_t* pot) {
  return new RMedFizDatoteka(pot, DATOTEKA_PISANJE | DATOTEKA_USTVARI, kBlok);
}

int32_t PrUporabniskiSlovar::DodajST(const char* beseda, const char* zamenjava, PrZbirka* zbirka) {
  return Dodaj(ST, beseda, zamenjava, 0, zbirka);
}
int32_t PrUporabniskiSlovar::DodajBE(const char* kljuc, const char* vrednost, PrZbirka* zbirka) {
  return Dodaj(BE, kljuc, vrednost, 0, zbirka);
}
int32_t PrUporabniskiSlovar::DodajGE(int32_t idGesla, const char* vrednost, PrZbirka* zbirka) {
  return Dodaj(GE, nullptr, vrednost, idGesla, zbirka);
}

int32_t PrUporabniskiSlovar::Dodaj(Vrsta vrsta, const char* kljuc, const char* vrednost, int32_t idGesla,
                                   PrZbirka* zbirka) {
  if (nacin != 2) return -1;
  const char locilo = vrsta == ST ? '#' : ':';
  if (vrsta != GE && (kljuc == nullptr || !JePisljivKljuc(kljuc, locilo))) return -2;
  if (vrednost == nullptr || !JePisljivo(vrednost)) return -3;
  // Entry id 0 names no entry; taken further it would overwrite the value of
  // a line whose key the lexicon does not know (those are held with id 0).
  if (vrsta == GE && idGesla == 0) return -4;
  const char16_t* pot = vrsta == ST ? potST : vrsta == BE ? potBE : potGE;

  // Without a file name (the loader could not build one) nothing is locked
  // or written: the entry lives in memory only.
  ZaklepDatoteke zaklep(pot[0] != 0 ? pot : nullptr);
  if (zaklep.Zaklenjeno()) {
    // Another process may have added entries since this object last read
    // the file: take them first.
    RMedFizDatoteka datoteka(plat::INVALID_HANDLE_VALUE, kBlok);
    if (OdpriDatoteko(&datoteka, pot, 0) == 0) {
      const int32_t r = PreberiPare(&datoteka, zbirka, 1, vrsta);
      datoteka.Zapri();
      if (r < 0) return r;
    }
  }

  if (vrsta == GE) {
    int32_t i = 0;
    for (; i < tabelaGE.stevilo; ++i) {
      if (tabelaGE.v[i].idGesla == idGesla && tabelaGE.v[i].idOznake == -1) break;
    }
    if (i < tabelaGE.stevilo) {
      const int32_t v = DodajNiz(vrednost);
      if (v < 0) return -3;
      tabelaGE.v[i].vrednost = v;
    } else {
      char besedilo[4096];
      if (zbirka == nullptr || idGesla == 0 ||
          zbirka->VrniBesediloGesla(idGesla, besedilo, sizeof besedilo, nullptr, -1) != 0) {
        return -4;
      }
      // The key is read back as a lemma pattern: the entry's text "lemma+C"
      // alone would ask for the tag "C" exactly and find no entry, so a "*"
      // after the class letter makes it name the entry again.
      const size_t n = std::strlen(besedilo);
      if (std::strchr(besedilo, '*') == nullptr && n + 1 < sizeof besedilo) {
        besedilo[n] = '*';
        besedilo[n + 1] = 0;
      }
      if (!JePisljivKljuc(besedilo, ':')) return -4;
      if (tabelaGE.stevilo == tabelaGE.kapaciteta && !tabelaGE.Povecaj(tabelaGE.kapaciteta + 500)) return -1;
      const int32_t k = DodajNiz(besedilo);
      if (k < 0) return -2;
      const int32_t v = DodajNiz(vrednost);
      if (v < 0) return -3;
      tabelaGE.v[tabelaGE.stevilo++] = {idGesla, -1, k, v};
    }
  } else {
    TTabelaSlovarja<T_PAR>& t = vrsta == ST ? tabelaST : tabelaBE;
    int32_t i = 0;
    for (; i < t.stevilo; ++i) {
      const char* k = Niz(t.v[i].kljuc);
      if (k != nullptr && std::strcmp(k, kljuc) == 0) break;
    }
    if (i < t.stevilo) {
      const int32_t v = DodajNiz(vrednost);
      if (v < 0) return -3;
      t.v[i].vrednost = v;
    } else {
      if (t.stevilo == t.kapaciteta && !t.Povecaj(t.kapaciteta + 500)) return -1;
      const int32_t k = DodajNiz(kljuc);
      if (k < 0) return -2;
      const int32_t v = DodajNiz(vrednost);
      if (v < 0) return -3;
      t.v[t.stevilo++] = {k, v};
    }
  }
  if (!zaklep.Zaklenjeno()) {
    ZabeleziSlovar(pot, 0, "the file is locked by another writer: the entry is kept in memory only");
    return 1;
  }

  // The new contents into "<file>.tmp", then one rename over the file.
  std::u16string zacasna = pot;
  zacasna += u".tmp";
  std::string imeZacasne, ime;
  if (!plat::NativeFileName(zacasna.c_str(), &imeZacasne) || !plat::NativeFileName(pot, &ime)) return 1;
  RDatoteka* tok = UstvariZacasno(zacasna.c_str());
  bool ok = tok != nullptr && !JeNapaka(tok->stanje);
  const int32_t stevilo = vrsta == GE ? tabelaGE.stevilo : (vrsta == ST ? tabelaST : tabelaBE).stevilo;
  for (int32_t i = 0; ok && i < stevilo; ++i) {
    const char* k = nullptr;
    const char* v = nullptr;
    if (vrsta == GE) {
      k = Niz(tabelaGE.v[i].kljuc);
      v = Niz(tabelaGE.v[i].vrednost);
    } else {
      const T_PAR& p = (vrsta == ST ? tabelaST : tabelaBE).v[i];
      k = Niz(p.kljuc);
      v = Niz(p.vrednost);
    }
    if (k == nullptr) continue;
    // An entry read from a line without separator is written back as it was.
    const size_t dolzina = std::strlen(k) + (v != nullptr ? std::strlen(v) + 1 : 0) + 2;
    const uint64_t zapisano = v != nullptr ? tok->Izpisi(vrsta == ST ? "%s#%s\r\n" : "%s:%s\r\n", nullptr, k, v)
                                           : tok->Izpisi("%s\r\n", nullptr, k);
    ok = zapisano == dolzina && !JeNapaka(tok->stanje);
  }
  if (ok) ok = tok->Izpisi("$\r\n", nullptr) == 3 && !JeNapaka(tok->stanje);
  if (ok) ok = !JeNapaka(tok->Izplakni());
  if (tok != nullptr && JeNapaka(tok->Zapri())) ok = false;
  delete tok;
  if (ok && ::rename(imeZacasne.c_str(), ime.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(imeZacasne.c_str());
    ZabeleziSlovar(pot, 0, "the file could not be rewritten (it is unchanged): the entry is kept in memory only");
    return 1;
  }
  return 0;
}
