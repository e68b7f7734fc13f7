// Fuzz target: segments, tags and analyses arbitrary text over a made-up
// lexicon. A word's letters choose its readings from a tag set that the
// analyser's rules test (prepositions and the cases they govern, nouns,
// adjectives and pronouns in several cases, verbs, conjunctions, numerals,
// readings marked 'z' and 'Y', multi-word readings, proper-name entries, verbs
// with bindings, descriptions with related descriptions), so that pruning,
// clause splitting and clause disambiguation all find work. Checks that the
// output's clauses, words and readings stay inside its arrays.
//
// A small phrase-pattern list (noun groups, modifiers, prepositions with
// their case, finite verbs, the auxiliary and the participle, the negation,
// a particle, a two-word group, punctuation, the sentence's final stop and
// connective nodes, a date node) lets the parse build candidate nodes and
// run the chart, the clause candidates, the part builders, the driver's
// search and fallbacks and the cross-clause step.
//
// Input: byte 0 chooses the options (option word, analysis type, mode word);
// the rest is the text (cut at its first 0).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"

namespace {

void Preveri(bool pogoj) {
  if (!pogoj) std::abort();
}

constexpr const char* kOznake[] = {
    "Dpet",    "Dpem",     "Dper-----s",  "Somei",   "Somet---e", "Sozer---e", "Sosmt---m", "Sxmei",
    "Sqmei",   "Simei",    "Smmei",       "Ppnmei",  "Pkozet",    "Zz-mei----s", "Zv-mei----s", "Zop-ei",
    "Gppste",  "Gpdr-ems",  "Gvpste",     "Vpe",     "Vde--d",    "Lp",       "Le",        "Rmn--o",
    "Kg---a",  "K----a",   "Kvzeir",      "Somei-------------z", "Somei-------------Y", "Gppste------------y",
    "Oi",      "Rso"};
constexpr int32_t kOznak = sizeof(kOznake) / sizeof(kOznake[0]);

struct Vzorec {
  const char* opis;
  std::vector<const char*> elementi;  // "!x": a punctuation token
};
const Vzorec kVzorci[] = {
    {"JED123--4--------------", {"S?123???4"}},
    {"JED1234-5------o-------", {"Zo4123???????????5"}},
    {"PRS123---------o-------", {"P??123"}},
    {"PRS123---------o-c-----", {"K?123"}},
    {"PRE--1-----------------", {"D??1"}},
    {"JED123--4--------------", {"D??3", "S?123???4"}},
    {"GOS-2-1----------------", {"Gpp?12"}},
    {"GOS-2-1----------------", {"Gvps12"}},
    {"GPO-2-1---------rb-----", {"Gvps12"}},
    {"GDE12----------l-------", {"G?dr?21"}},
    {"GNE--------------------", {"Lp"}},
    {"CLK--------------------", {"Le"}},
    {"VEZ------------zodi----", {"Vd"}},
    {"VEZ------------zpi-----", {"Vp"}},
    {"VEZ------------pv------", {"Vp"}},
    {"LOC------------zv-----v", {"!,"}},
    {"LOC------------k------t", {"!."}},
    {"DXM--------------------", {"Kg", "!.", "Kg"}},
};

class IzmisljenaZbirka : public PrZbirka {
 public:
  explicit IzmisljenaZbirka(T_LTXNASTAVITVE* n) : PrZbirka(n, KODA_SL) {
    stanje = 0;
    for (const Vzorec& v : kVzorci) {
      T_VNOSSEZNAMA z = {};
      std::strncpy(z.ime, v.opis, sizeof z.ime - 1);
      z.steviloElementov = static_cast<int32_t>(v.elementi.size());
      for (size_t i = 0; i < v.elementi.size(); ++i) {
        const bool locilo = v.elementi[i][0] == '!';
        std::strncpy(z.elementi[i], v.elementi[i] + (locilo ? 1 : 0), sizeof z.elementi[i] - 1);
        z.idOznak[i] = -1;
        z.idGesel[i] = locilo ? -1 : 0;
      }
      vzorci.push_back(z);
    }
  }
  int32_t VrniSeznamVnosov(const T_VNOSSEZNAMA** s) override {
    *s = vzorci.data();
    return static_cast<int32_t>(vzorci.size());
  }
  int32_t VrniIdOznake(const char* t) override {
    std::string polna(t, strnlen(t, 19));
    polna.resize(19, '-');
    for (size_t i = 0; i < oznake.size(); ++i)
      if (oznake[i] == polna) return int32_t(i);
    oznake.push_back(polna);
    return int32_t(oznake.size() - 1);
  }
  const char* VrniOznako(uint32_t id) override {
    id &= 0x3FFFFFFFu;
    return id < oznake.size() ? oznake[id].c_str() : oznake[0].c_str();
  }
  int32_t NajdiBesedo(const char* w, TOznakaBesede* o, uint64_t kap, int32_t, int32_t) override {
    const size_t n = std::strlen(w);
    if (n == 0 || kap == 0 || n % 7 == 6) return 0;
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i) h = (h ^ uint8_t(w[i])) * 16777619u;
    const int32_t k = 1 + int32_t(h % 4);
    int32_t i = 0;
    for (; i < k && uint64_t(i) < kap; ++i) {
      const uint32_t x = h >> (i * 5);
      o[i] = TOznakaBesede{};
      o[i].idGesla = 1 + int32_t(x % 40);
      o[i].idOznake = uint32_t(VrniIdOznake(kOznake[x % kOznak]));
      o[i].steviloBesed = (x % 13 == 0) ? 2 + int32_t(x % 3) : 1;
      if (x % 3 == 0) o[i].opisi[0] = 1 + int32_t(x % 20);
      if (x % 9 == 0) o[i].opisi[1] = 2 + int32_t(x % 30);
    }
    return i;
  }
  int32_t VrniZastaviceGesla(int32_t id) override { return id % 5 == 0 ? 1 : id % 7 == 0 ? 4 : id % 11 == 0 ? 2 : 0; }
  const char* VrniLemo(int32_t id, const char*, int32_t, int32_t) override {
    static const char* const kLeme[] = {"sko", "Koro&scaron;ka", "ena", "pes", "biti"};
    return id == 0 ? "*" : kLeme[id % 5];
  }
  int32_t VrniVezaveGesla(int32_t id, T_VEZAVEGESLA* v) override {
    if (id % 4 != 0) return -1;
    *v = T_VEZAVEGESLA{};
    v->steviloMest = id % 3 == 0 ? 12 : 2;  // also more items than the record holds
    v->vloge[0] = 1;
    v->vrste[0] = uint8_t(id % 2 ? 5 : 19);
    v->idBesede[0] = 1 + id % 40;
    v->zastaviceMest[1] = 0x1000000;
    v->vloge[1] = 2;
    return 0;
  }
  int32_t VrniLastnostiOpisa(int32_t id, int32_t* vrsta, uint8_t* bajt, char* razred, int32_t* zastavice,
                             int32_t* cetrta, int32_t* peta) override {
    if (vrsta) *vrsta = 0;
    if (bajt) *bajt = 0;
    if (razred) *razred = "xyqX-"[id % 5];
    if (zastavice) *zastavice = (id % 2 ? 0x10 : 0x20) | (id % 3 ? 0 : 4);
    if (cetrta) *cetrta = id % 7;
    if (peta) *peta = 0;
    return id > 0 ? 0 : -1;
  }
  int32_t VrniSorodneOpise(int32_t id, int32_t* kode, int32_t* idji, int32_t kapaciteta) override {
    int32_t n = 0;
    for (; n < kapaciteta && n < id % 4; ++n) {
      kode[n] = " \"@(0B*2"[(id + n) % 8];
      idji[n] = (id + n) % 7;
    }
    return n;
  }
  std::vector<std::string> oznake{std::string(19, '-')};
  std::vector<T_VNOSSEZNAMA> vzorci;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static T_LTXNASTAVITVE nastavitve;
  static IzmisljenaZbirka zbirka(&nastavitve);
  static PrRezalnikSL rezalnik(&zbirka);
  static PrOznacevalnikSL oznacevalnik(&zbirka);
  static PrAnalizaSL analizator(&zbirka);
  if (size < 1 || size > 8192) return 0;
  const uint8_t izbira = data[0];
  nastavitve.zastavice = izbira & 0x13;          // checking variants, part readings, no capitalisation rules
  nastavitve.moznostOznacevalnika = (izbira >> 2) & 1;
  const int32_t vrsta = (izbira >> 5) & 3;       // analysis types 0 to 3
  // Reused from run to run, as the engine reuses a connection's records.
  static PrPodatkiBesedila zetoni, izhod;
  if (zetoni.Vzpostavi() != 0) return 0;
  const std::string besedilo(reinterpret_cast<const char*>(data + 1),
                             strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
  if (rezalnik.Razrezi(&zetoni, besedilo.c_str(), UINT32_MAX, UINT32_MAX, 0, nullptr) != 0) return 0;
  if (oznacevalnik.Oznaci(&zetoni, besedilo.c_str(), nullptr) != 0) return 0;
  const uint32_t meja = (izbira & 0x80) ? 1 : UINT32_MAX;
  Preveri(analizator.Analiziraj(besedilo.c_str(), &zetoni, &izhod, meja, vrsta) == 0);
  analizator.Ponastavi();

  Preveri(izhod.steviloBesed == zetoni.steviloBesed);
  Preveri(izhod.steviloOznak >= 0 && izhod.steviloOznak <= izhod.kapacitetaOznak);
  for (int32_t s = 0; s < izhod.steviloStavkov; ++s) {
    Preveri(izhod.prvaBesedaStavka[s] >= 0 && izhod.steviloBesedStavka[s] >= 0);
    Preveri(izhod.prvaBesedaStavka[s] + izhod.steviloBesedStavka[s] <= izhod.steviloBesed);
    Preveri(izhod.analizaStavka[s] >= 0 && izhod.analizaStavka[s] < izhod.dolzinaNizov + 1);
  }
  for (int32_t o = 0; o < izhod.steviloOdstavkov; ++o) {
    Preveri(izhod.prviStavekOdstavka[o] >= 0 && izhod.steviloStavkovOdstavka[o] >= 0);
    Preveri(izhod.prviStavekOdstavka[o] + izhod.steviloStavkovOdstavka[o] <= izhod.steviloStavkov);
  }
  for (int32_t b = 0; b < izhod.steviloBesed; ++b) {
    if (izhod.steviloOznakBesede[b] == 0) continue;
    Preveri(izhod.prvaOznakaBesede[b] >= 0 && izhod.steviloOznakBesede[b] > 0);
    Preveri(izhod.prvaOznakaBesede[b] + izhod.steviloOznakBesede[b] <= izhod.steviloOznak);
  }
  for (int32_t r = 0; r < izhod.steviloOznak; ++r) {
    Preveri((izhod.oznake[r].idOznake & 0xC0000000u) == 0);
    Preveri(izhod.oznake[r].steviloBesed >= 1);
  }
  // The input holds every reading again once the analysis is done.
  for (int32_t r = 0; r < zetoni.steviloOznak; ++r) Preveri((zetoni.oznake[r].idOznake & 0xC0000000u) == 0);
  return 0;
}
