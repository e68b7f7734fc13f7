// Fuzzing the dictionary readers. The first input byte picks what the rest
// is: a dictionary text file of one of the seven kinds, read into a shared
// dictionary set up by a load from an empty folder, or a lexicon file's
// dictionary section;
// two more choices feed the analysis-string routines (one analysis to
// normalise, or clause analyses one per line to assemble).
// A loaded dictionary is then written as a section and read back, which must
// succeed and give the same pool, and its look-ups run at every word of a
// small text. Any read outside the data, leak or sanitizer report is a
// finding.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/io/pom_datoteka.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/lastna_imena.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "platform/event_log.h"

namespace {

// Resolves every pattern to an id made from its text, and interns nothing.
class Zbirka : public PrZbirka {
 public:
  int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) override {
    const size_t n = std::strlen(vzorec);
    *idGesla = int32_t(n % 4);
    *idOznake = n % 3 == 0 ? -1 : int32_t((n % 5) * 20);
    return *idGesla != 0 ? 0 : -1;
  }
  int32_t VrniIdOznake(const char* oznaka) override { return int32_t((std::strlen(oznaka) % 5) * 20); }
  const char* VrniOznako(uint32_t id) override {
    static const char* const kOznake[] = {"Somei---n----------", "Gp-----------------", "Dm-----------------",
                                          "S------------------", "-------------------"};
    return kOznake[(id & 0x3FFFFFFF) / 20 % 5];
  }
};

void Tiho(void*, const plat::EventLogEntry&) {}

struct Okolje {
  std::string mapa;
  std::u16string mapaU;
  T_LTXNASTAVITVE nastavitve;
  PrPodatkiBesedila podatki;
  Okolje() {
    char vzorec[] = "/tmp/fuzz_slovar-XXXXXX";
    if (mkdtemp(vzorec) == nullptr) std::abort();
    mapa = vzorec;
    mapaU.assign(mapa.begin(), mapa.end());
    mapaU += u'/';
    nastavitve.potZbirke = mapaU.c_str();
    plat::SetEventLogSink(&Tiho, nullptr);
    // "ab ab c": three words, the first two at one offset, readings of
    // entries 1 to 3.
    if (podatki.Vzpostavi() != 0) std::abort();
    const int32_t zacetki[] = {0, 0, 6}, dolzine[] = {2, 2, 1};
    for (int w = 0; w < 3; ++w) {
      podatki.zacetekBesede[w] = zacetki[w];
      podatki.dolzinaBesede[w] = dolzine[w];
      podatki.prvaOznakaBesede[w] = podatki.steviloOznak;
      podatki.steviloOznakBesede[w] = 2;
      for (int r = 0; r < 2; ++r) {
        podatki.oznake[podatki.steviloOznak].idGesla = 1 + (w + r) % 3;
        podatki.oznake[podatki.steviloOznak].idOznake = uint32_t(20 * ((w + r) % 5));
        ++podatki.steviloOznak;
      }
      if (podatki.DodajBesedo() != 0) std::abort();
    }
    podatki.prvaBesedaStavka[0] = 0;
    podatki.steviloBesedStavka[0] = 3;
    if (podatki.DodajStavek() != 0) std::abort();
  }
};

void Preveri(PrUporabniskiSlovar& s, Zbirka& z, Okolje& o) {
  char enota[4096], oznaka[20];
  const int32_t *v = nullptr, *p = nullptr, *r = nullptr;
  for (int32_t w = 0; w < 4; ++w) {
    s.NajdiVecbesedniVnos(&o.podatki, 0, w, enota, oznaka, &z);
    const int32_t n = s.NajdiVzorcniVnos("ab ab c", &o.podatki, 0, w, &v, &p, &r, &z);
    for (int32_t i = 0; i < n; ++i) (void)(v[i] + p[i] + r[i]);
  }
  s.NajdiVnosST("ab");
  s.NajdiVnosBE("ab");
  s.NajdiVnosGE(1, -1);
  s.PreslikajId(1);
  const T_VNOSSEZNAMA* an = nullptr;
  s.VrniSeznamVnosov(&an);
  // A section written from the dictionary reads back with the same pool.
  RPomDatoteka d;
  if (s.ZapisiVZbirko(&d) != 0) std::abort();
  d.Premakni(0, IZHODISCE_ZACETEK);
  PrUporabniskiSlovar kopija;
  if (kopija.PreberiIzZbirke(&d, 1) != 0 || kopija.dolzinaNizov != s.dolzinaNizov ||
      kopija.tabelaAN.stevilo != s.tabelaAN.stevilo || kopija.steviloAkcij != s.steviloAkcij ||
      (s.dolzinaNizov > 0 && std::memcmp(kopija.nizi, s.nizi, size_t(s.dolzinaNizov)) != 0)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Okolje o;
  if (size < 1 || size > 1 << 16) return 0;
  static const char* const kImena[] = {"PRSLSLST.TXT", "PRSLSLBE.TXT", "PRSLSLGE.TXT", "PRSLSLZV.TXT",
                                       "PRSLXXSI.TXT", "PRSLXXSK.TXT", "PRSLXXAN.TXT"};
  const unsigned izbira = data[0] % 10;
  if (izbira == 8) {
    const std::string analiza(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string izhod(analiza.size() * 2 + 16, '\0');
    NormalizirajAnalizo(analiza.c_str(), izhod.data(), izhod.size());
    return 0;
  }
  if (izbira == 9) {
    PrPodatkiBesedila p;
    if (p.Vzpostavi() != 0) std::abort();
    const std::string vse(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t z = 0;
    while (z <= vse.size() && p.steviloStavkov < 64) {
      size_t k = vse.find('\n', z);
      if (k == std::string::npos) k = vse.size();
      const std::string del = vse.substr(z, k - z);
      const int32_t s = p.steviloStavkov;
      p.analizaStavka[s] = del.empty() ? 0 : p.DodajNiz(del.c_str());
      p.oznakaStavka[s] = int32_t(del.size() % 2);
      if (p.DodajStavek() != 0) std::abort();
      z = k + 1;
    }
    p.prviStavekOdstavka[0] = 0;
    p.steviloStavkovOdstavka[0] = p.steviloStavkov;
    if (p.DodajOdstavek() != 0) std::abort();
    char izhod[2048];
    SestaviAnalizoPovedi(&p, 0, izhod, sizeof izhod, data[0] & 1, data[0] & 2);
    return 0;
  }
  Zbirka z;
  PrUporabniskiSlovar s;
  if (izbira == 7) {
    RPomDatoteka d;
    d.Zapisi(data + 1, size - 1);
    d.Premakni(0, IZHODISCE_ZACETEK);
    if (s.PreberiIzZbirke(&d, 1) == 0) Preveri(s, z, o);
    return 0;
  }
  // Tables set up by a load from the empty scratch folder, then the reader
  // of the chosen kind over the input in memory.
  const int32_t r = s.Nalozi(&o.nastavitve, KODA_SL, KODA_SL, &z, 1);
  if (r != 0) std::abort();
  RPomDatoteka d;
  d.Zapisi(data + 1, size - 1);
  d.Premakni(0, IZHODISCE_ZACETEK);
  const std::string pot = o.mapa + "/" + kImena[izbira];
  const std::u16string potU(pot.begin(), pot.end());
  int32_t rezultat = 0;
  switch (izbira) {
    case 0: rezultat = s.PreberiST(&d, &z, 0); break;
    case 1: rezultat = s.PreberiBE(&d, &z, 0); break;
    case 2: rezultat = s.PreberiGE(&d, &z, 0); break;
    case 3: rezultat = s.PreberiZV(&d, &z, potU.c_str()); break;
    case 4: rezultat = s.PreberiSI(&d, &z, potU.c_str()); break;
    case 5: rezultat = s.PreberiSK(&d, &z, potU.c_str()); break;
    default: rezultat = s.PreberiAN(&d, &z, potU.c_str()); break;
  }
  if (rezultat != 0) std::abort();
  Preveri(s, z, o);
  return 0;
}
