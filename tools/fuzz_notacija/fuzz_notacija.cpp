// The bracket notation over arbitrary text: the node and reference readers
// read from a block that ends exactly at the text (no NUL, so one character
// too far is caught), at the start and at every "(" up to a bound, and
// what they report is checked against the text; the scanners of the text
// records and the group-feature functions (every kind and flag) read the
// NUL-terminated text, the features into a record of exactly nine bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/parser/notacija.h"
#include "engine/parser/skupine.h"
#include "engine/records/vozlisca.h"
#include "tests/support/testna_analiza.h"

namespace {

using namespace notacija;

constexpr size_t kNajvecBajtov = 4096;
// Nodes read per input, and the "(" positions where the scans and the
// group features start: each of these reads up to the whole text, so they
// stay at the first few.
constexpr int32_t kNajvecVozlisc = 256;
constexpr int32_t kNajvecPolozajevPregleda = 16;
constexpr int32_t kNajvecPolozajevSkupin = 4;
constexpr int32_t kGlobinaOtrok = 6;

// Prefixes and skip categories the scans look for.
constexpr const char* kPredpone[] = {"(-SFR", "(-DSF:(-JED", "(-JED", "(-ORI", "(-STA", "(0PVD:", "(-PDOp:(-PRF:(-PRS",
                                     "(-VEZ", "(-LOC", "(-CLN", "(*", "(-"};
constexpr const char* kPreskoki[] = {"ORI", "PLO", "SFR", nullptr};

void Preveri(bool pogoj) {
  if (!pogoj) __builtin_trap();
}

// A lexicon with a few tags and descriptions, ids 1 to 8 of each, so that
// the hexadecimal ids of arbitrary text often name something.
testna::Zbirka& Zbirka() {
  static testna::Zbirka* z = [] {
    auto* n = new testna::Zbirka();
    for (const char* t : {"Somei", "Zop-et--n", "Ppnmei", "Kg---a", "Rsn---n", "Gp-s3e", "Dpet", "Sometn"})
      n->Oznaka(t);
    const char razredi[] = "xyqXcCai";
    for (int32_t id = 1; id <= 8; ++id) {
      testna::Zbirka::Opis o;
      o.besedilo = id % 2 ? "beseda:1:" : "'5:2:";
      o.zastavice = (id % 3 == 0 ? 0x10 : 0x20) | (id % 4 == 0 ? 0x8000 : 0);
      o.razred = razredi[id - 1];
      o.povezan = (id + 3) % 9;
      o.sorodni = {{250, id % 8 + 1}, {252, (id + 2) % 8 + 1}};
      n->opisi[id] = o;
      n->gesla[id] = {id % 2 ? "hi&scaron;a" : "dva'2", id % 3, false, {}};
    }
    for (int32_t k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 40, 50, 54, 61, 69, 79, 88}) n->posebniIdji[k] = k % 8 + 1;
    return n;
  }();
  return *z;
}

// Reads the node at t within n and checks what the reader reports; its
// children are read in turn, down to a few levels.
void PreberiInPreveri(const char* t, int32_t n, int32_t globina, int32_t* prebranih) {
  if (++*prebranih > kNajvecVozlisc) return;
  T_PREBRANO_VOZLISCE v;
  const int32_t d = PreberiVozlisce(t, n, &v);
  T_PREBRANO_VOZLISCE glava;
  const int32_t g = PreberiGlavo(t, n, &glava);
  Preveri(g < 0 || (g > POLOZAJ_LASTNOSTI && g <= n && t[g - 1] == glava.locilo));
  if (d < 0) return;
  Preveri(d == v.dolzina && d >= 2 && d <= n && t[0] == ODPRI && t[d - 1] == ZAPRI);
  for (const T_RAZPON* r : {&v.vrednost, &v.idji, &v.besede, &v.oznaka})
    Preveri(!r->Je() || (r->zacetek > 0 && r->dolzina >= 2 && r->zacetek + r->dolzina < d));
  Preveri(v.steviloOtrok >= 0);
  if (v.vrsta == VOZLISCE_NAVADNO) {
    Preveri(g > 0 && g <= d && std::strcmp(v.kategorija, glava.kategorija) == 0);
    Preveri(v.polozajLocila == POLOZAJ_LASTNOSTI + v.steviloLastnosti);
  }
  if (globina >= kGlobinaOtrok) return;
  const int32_t shranjenih = v.steviloOtrok < T_PREBRANO_VOZLISCE::OTROK ? v.steviloOtrok : T_PREBRANO_VOZLISCE::OTROK;
  for (int32_t i = 0; i < shranjenih; ++i) {
    const int32_t o = v.otroci[i];
    Preveri(o > 0 && o < d && t[o] == ODPRI);
    PreberiInPreveri(t + o, d - o, globina + 1, prebranih);
  }
}

void PreberiSklice(const char* t, int32_t n, int32_t meja) {
  T_SKLIC_CLENA c;
  const int32_t dc = PreberiSklicClena(t, n, meja, &c);
  Preveri(dc < 0 || (dc <= n && c.clen > 0 && c.clen < meja && c.steviloAlternativ >= 0));
  for (int32_t i = 0; dc >= 0 && i < c.steviloAlternativ && i < T_SKLIC_CLENA::ALTERNATIV; ++i)
    Preveri(c.alternative[i] > 0 && c.alternative[i] < meja);
  T_SKLIC_DELA s;
  const int32_t ds = PreberiSklicDela(t, n, meja, &s);
  Preveri(ds < 0 || (ds <= n && s.stevilo > 0));
  for (int32_t i = 0; ds >= 0 && i < s.stevilo && i < T_SKLIC_DELA::DELOV; ++i)
    Preveri(s.deli[i] >= 0 && s.deli[i] < meja);
}

// The scans of the text records from t. Each may read to the end of the
// text, so only the first position (`vse`) tries every prefix; the others
// try one, chosen by the position.
void Preglej(const char* t, int32_t dolzina, bool vse) {
  VrniDolzinoVozlisca(t, 0);
  VrniDolzinoVozlisca(t, 1);
  for (int32_t p : {0, 1, dolzina / 2, dolzina - 1, dolzina})
    if (p >= 0 && p <= dolzina) VrniDolzinoVozliscaNazaj(t, p);
  constexpr int32_t kPredpon = static_cast<int32_t>(std::size(kPredpone));
  for (int32_t k = vse ? 0 : dolzina % kPredpon; k < (vse ? kPredpon : dolzina % kPredpon + 1); ++k) {
    const int32_t n = k % 3;
    NajdiVozlisce(t, kPredpone[k], kPreskoki[n], kPreskoki[(n + 1) % 4], nullptr, n);
    NajdiPrvoVozlisce(t, kPredpone[k], kPreskoki[(n + 1) % 4], kPreskoki[n], "DSF");
  }
  int32_t indeksi[8];
  for (int32_t nacin = 0; nacin < 3; ++nacin) {
    ZberiIndekseBesed(t, indeksi, 8, nacin);
    ZberiIndekseBesed(t, nullptr, 0, nacin);
  }
  JeOznakaStavka(t);
  for (int32_t i = -1; i <= ATRIBUTOV_STAVKA; ++i) AtributStavka(t, i);
  PreveriGlobinoVozlisca(t, 1);
  PreveriPovedkovoDolocilo(t, &Zbirka());
  ImaPrislovnoOznako(t, &Zbirka());
  VrniVrstoPosebnegaOpisa(t, &Zbirka());
}

// Every kind and flag combination of the group features; the record is
// exactly nine bytes, so a write past it is caught.
void Skupine(const char* t) {
  std::vector<char> zapis(DOLZINA_LASTNOSTI, '-');
  const int32_t dolzina = static_cast<int32_t>(std::strlen(t));
  for (int32_t f = 0; f < 16; ++f) {
    const int32_t izOznake = f & 1, soglasno = (f >> 1) & 1, brezIzvora = (f >> 2) & 1, brezSpola = (f >> 3) & 1;
    for (const int32_t vrsta : {SKUPINA_CELA, SKUPINA_PRVI_CLEN, SKUPINA_ZADNJI_CLEN})
      DolociLastnostiSkupine(t, zapis.data(), &Zbirka(), izOznake, vrsta, soglasno, brezIzvora, brezSpola);
    const int32_t d = DolociLastnostiSkupineDSF(t, zapis.data(), &Zbirka(), izOznake, soglasno, brezIzvora, brezSpola);
    Preveri(d <= dolzina);
    if (soglasno == 0) DolociLastnostiSkupineEnostavno(t, zapis.data(), &Zbirka(), izOznake, brezIzvora, brezSpola);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kNajvecBajtov) return 0;
  // The first byte bounds the reference numbers (the table's count).
  const int32_t meja = 1 + data[0] * 64;
  std::vector<char> blok(reinterpret_cast<const char*>(data) + 1, reinterpret_cast<const char*>(data) + size);
  const int32_t n = static_cast<int32_t>(blok.size());
  const std::string besedilo(blok.data(), blok.size());
  const char* t = besedilo.c_str();  // the scanners read up to its first NUL
  const int32_t dolzina = static_cast<int32_t>(std::strlen(t));

  int32_t prebranih = 0;
  int32_t polozajev = 0;
  for (int32_t i = 0; i < n && prebranih < kNajvecVozlisc; ++i) {
    if (i > 0 && blok[i] != ODPRI) continue;
    PreberiInPreveri(blok.data() + i, n - i, 0, &prebranih);
    PreberiSklice(blok.data() + i, n - i, meja);
    if (i <= dolzina && polozajev < kNajvecPolozajevPregleda) {
      Preglej(t + i, dolzina - i, polozajev == 0);
      if (polozajev < kNajvecPolozajevSkupin) Skupine(t + i);
      ++polozajev;
    }
  }
  // A clause label's attributes are written only inside the text.
  std::string kopija = besedilo;
  for (int32_t i = -1; i <= ATRIBUTOV_STAVKA; ++i) NastaviAtributStavka(kopija.data(), i, 'x');
  return 0;
}
