// The evaluator over arbitrary analysis strings. The first byte picks the
// language, the label flag, the candidate's frame and letters and how full
// the result list is; the rest is the analysis. Each input is scored as a
// constituent (OceniNiz, both expansion modes) and as a clause in the three
// modes of OceniKandidata, so the graph, the relation scoring, the write-back,
// the label rules, the agreement check and ShraniRezultat all run on it.
// Afterwards every kept result must be terminated and within the list.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace {

constexpr size_t kNajvecBajtov = 8192;

void Preveri(bool pogoj) {
  if (!pogoj) __builtin_trap();
}

// Descriptions 1 to 0x20 with classes, property bits and relations to each
// other and to the special ids, so that ids in the text name something.
testna::Zbirka& Zbirka(int32_t jezik) {
  static testna::Zbirka* zbirke[5] = {};
  const int32_t k = jezik == KODA_SL ? 0 : jezik == KODA_DE ? 1 : jezik == KODA_EN ? 2 : jezik == KODA_FR ? 3 : 4;
  if (zbirke[k]) return *zbirke[k];
  auto* z = new testna::Zbirka(jezik);
  const char razredi[] = "ivgucCxn";
  for (int32_t id = 1; id <= 0x20; ++id) {
    testna::Zbirka::Opis& o = z->DodajOpis(id, (id % 3 == 0 ? 4 : 0) | (id % 5 == 0 ? 8 : 0) | 0x10, razredi[id % 8]);
    o.besedilo = "beseda:1:";
    for (int32_t r = 0; r < 4; ++r) o.sorodni.push_back({96 + 8 * ((id + r) % 12) + (r % 4), (id * 7 + r) % 0x22});
    o.sorodni.push_back({40 + id % 30, id % 0x20 + 1});
  }
  for (int32_t s = 0; s < 100; ++s) z->posebniIdji[s] = s % 0x20 + 1;
  z->seznami[1] = {1, 2, 3};
  zbirke[k] = z;
  return *z;
}

struct Analizator {
  explicit Analizator(int32_t jezik) : a(&Zbirka(jezik)) {
    besedilo = "Ana je rekla , da pride .";
    vhod = testna::Zgradi(Zbirka(jezik), besedilo,
                          {{{testna::B("Ana", {{1, "Somei", 2, {3}}}), testna::B("je"), testna::B("rekla"),
                             testna::L(","), testna::B("da"), testna::B("pride"), testna::L(".")}}});
    a.besedilo = besedilo.c_str();
    a.vhod = vhod.get();
    a.steviloBesed = 7;
    a.stavki[0] = T_STAVEK_POVEDI{0, 7, 0, 0, 0, 0, 0, 0, 0, 0};
    a.stavki[1] = T_STAVEK_POVEDI{4, 7, 0, 0, 0, 0, 0, 0, 0, 0};
    a.steviloStavkov = 2;
    a.poved.Konec = 7;
    Preveri(a.rezultati.Zagotovi() && a.vozlisca.Zagotovi());
    a.vozlisca[0] = T_VOZLISCE_ANALIZE{};
    a.vozlisca[0].SteviloElementov = 1;
    a.vozlisca[0].SteviloBesed = 2;
    for (int32_t& r : a.vozlisca[0].Branja) r = -1;
    a.vozlisca[0].Branja[0] = 0;
    a.steviloVozlisc = 1;
  }
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  PrAnaliza1 a;
};

void PripraviRezultat(PrAnaliza1& a) {
  T_REZULTAT_ANALIZE& e = a.rezultati[a.steviloRezultatov];
  memset(&e, 0, sizeof e);
  e.Konec = 7;
  for (int32_t i = 0; i < meje::POLOZAJEV; ++i) e.Vozlisca[i] = e.Polozaji[i] = -1;
  e.Polozaji[0] = 0;
  e.Vozlisca[0] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > kNajvecBajtov) return 0;
  const uint8_t izbira = data[0];
  static constexpr int32_t kJeziki[] = {KODA_SL, KODA_SL, KODA_DE, KODA_EN, KODA_FR, KODA_SL, KODA_HR, KODA_SL};
  static Analizator* analizatorji[8] = {};
  const int32_t j = izbira & 7;
  if (analizatorji[j] == nullptr) analizatorji[j] = new Analizator(kJeziki[j]);
  PrAnaliza1& a = analizatorji[j]->a;
  a.stevecKandidatov = 0;
  a.stevecOcen = 0;
  a.shranjenihOcen = 0;
  // Now and then the list is nearly full, or a group of ten is reached.
  a.steviloRezultatov = (izbira & 0x40) ? 1497 : 0;
  for (int32_t i = 0; i < meje::POLOZAJEV; ++i) a.poved.VrstaRezaStavka[i] = static_cast<uint8_t>((i + izbira) % 11);
  a.poved.Zacetek = izbira & 0x80 ? 0 : 4;
  a.zastaviceStavka = izbira & 0x20 ? ODSTAVEK_ZAPRE_NAREKOVAJ : 0;

  const std::string besedilo(reinterpret_cast<const char*>(data) + 1, size - 1);
  PrAnalizaOcenjevalnik o(&a);

  // As a constituent: the text is written back in place (room for 5,000).
  for (int32_t nacin : {0, 1}) {
    std::vector<char> niz(meje::NIZ_REZULTATA + 1, 0);
    memcpy(niz.data(), besedilo.c_str(), strnlen(besedilo.c_str(), meje::NIZ_STANJA));
    const uint8_t* povzetek = nullptr;
    int32_t dolzina = 0;
    uint16_t odmik = 0;
    o.OceniNiz(niz.data(), &povzetek, &dolzina, &odmik, nacin);
    Preveri(strnlen(niz.data(), niz.size()) <= static_cast<size_t>(meje::NIZ_STANJA));
    Preveri(dolzina == 0 || povzetek != nullptr);
    if (povzetek) {
      volatile uint8_t vsota = 0;
      for (int32_t i = 0; i < dolzina; ++i) vsota = vsota + povzetek[i];
    }
  }

  T_VEZAVEGESLA okvir = {};
  okvir.steviloMest = 1;
  okvir.vrste[0] = 1;
  okvir.vloge[0] = static_cast<uint8_t>(1 + (izbira & 1));
  T_STANJE_ANALIZE k = {};
  k.ImaOkvir1 = (izbira & 0x10) != 0;
  k.Okvir1 = &okvir;
  k.StanjeAvtomata = static_cast<uint8_t>(izbira & 0x08 ? 0 : 5);
  memcpy(k.Opis1, izbira & 2 ? "zet" : "m-p", 3);
  for (int32_t poskus = 0; poskus < 3; ++poskus) {
    PripraviRezultat(a);
    const int32_t prej = a.steviloRezultatov;
    const int32_t r = poskus == 0 ? o.OceniKandidata(besedilo.c_str(), 1000, nullptr, 1, 0, izbira & 4)
                                  : o.OceniKandidata(besedilo.c_str(), 1000, &k, 0, poskus == 1, izbira & 4);
    if (poskus == 0) Preveri(r >= -1000000000 && r <= 1000000000);
    if (poskus == 1) Preveri(a.steviloRezultatov == prej);  // a trial keeps nothing
    Preveri(a.steviloRezultatov >= 0 && a.steviloRezultatov < meje::REZULTATOV - 1);
  }
  for (int32_t i = 0; i < a.steviloRezultatov; ++i)
    Preveri(strnlen(a.rezultati[i].Analiza, meje::NIZ_REZULTATA) < static_cast<size_t>(meje::NIZ_REZULTATA));
  return 0;
}
