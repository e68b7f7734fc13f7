// The lexicon: opening and loading a data file, and word lookups over the
// tokens of a real Slovenian text, against the test fixture and a
// full-sized file (synthetic entries for every word of the text: about
// 130,000 forms with four readings each, the size of a full lexicon). The same lookups in a std::unordered_map of the
// same forms are the yardstick; the run ends with the ratio and the
// resident memory after loading.
//
// Run: build/tools/bench/tavrin_lexicon_bench [corpus.txt]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/entitete.h"
#include "base/core/kopica.h"
#include "base/core/sinhronizator.h"
#include "engine/lexicon/koncnice.h"
#include "engine/lexicon/pogoste_besede.h"
#include "engine/lexicon/zbirka2.h"

namespace {

// Builds two compiled lexicon files in temporary folders, then times lookups of every corpus token
// through PrZbirka2 and through a hash map filled from the same lexicon. Zetoni turns the corpus
// into tokens, VrniDatoteko compiles both files on its first call, and Nalozena holds one loaded
// lexicon together with the buffers it works on. Tokens, files and maps are kept for the whole
// run, so the corpus path below must be final before the first of these calls. main sets it first
// and removes the folders last.
std::string gKorpus = "/work/shared/data/corpus/dev-libreoffice-help-sl.txt";

// UTF-8 to entity text (the text is valid UTF-8; anything else is dropped).
std::string VEntitete(const std::string& utf8) {
  std::u16string s;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = utf8[i];
    // The lead byte gives the sequence length and the mask for its payload bits. For č, bytes C4
    // 8D, n is 2, z starts as 0x04, and the loop below makes (0x04 << 6) | 0x0D = 0x10D. The bound
    // on i + k keeps a sequence cut off by the end of the text from reading past it.
    const size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    uint32_t z = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k) z = (z << 6) | (utf8[i + k] & 0x3F);
    if (z < 0x10000) s.push_back(char16_t(z));
    i += n;
  }
  // One UTF-16 unit can grow into a whole entity, so twelve bytes are set aside for each, plus
  // one. The conversion's return value then trims the string to its real length.
  std::string izhod(s.size() * 12 + 1, '\0');
  izhod.resize(PretvoriUvAZEntitetami(izhod.data(), izhod.size(), s.data(), s.size(), 0));
  return izhod;
}

// Word tokens of the corpus: runs of letters, digits, entities and
// apostrophes or hyphens inside a word.
std::vector<std::string> Zetoni() {
  std::ifstream f(gKorpus);
  std::stringstream vsebina;
  vsebina << f.rdbuf();
  const std::string besedilo = VEntitete(vsebina.str());
  std::vector<std::string> zetoni;
  std::string trenutni;
  for (size_t i = 0; i < besedilo.size(); ++i) {
    const char c = besedilo[i];
    // Ampersand and semicolon count as word characters so that an entity such as &ccaron; stays
    // inside its word. An apostrophe or hyphen can continue a token but not start one. The cast
    // matters because isalnum is undefined for negative char values.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '&' || c == ';' ||
        ((c == '\'' || c == '-') && !trenutni.empty())) {
      trenutni += c;
    } else if (!trenutni.empty()) {
      zetoni.push_back(trenutni);
      trenutni.clear();
    }
  }
  // A text that ends inside a token has no separator after it to trigger the push in the loop.
  if (!trenutni.empty()) zetoni.push_back(trenutni);
  return zetoni;
}

// Only A to Z change, yet accented letters follow as well, because their case sits in the entity
// name: &Ccaron; becomes &ccaron;.
std::string Male(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  return s;
}

// Goes the opposite way to VEntitete, for writing the source file in UTF-8. Each 16-bit unit is
// encoded by itself in one to three bytes, so 0x10D gives C4 8D.
std::string Utf8(const std::string& entitete) {
  std::u16string s(entitete.size() + 1, u'\0');
  s.resize(PretvoriAvUZEntitetami(s.data(), s.size(), entitete.data(), entitete.size(), 0));
  std::string izhod;
  for (char16_t z : s) {
    if (z < 0x80) {
      izhod += char(z);
    } else if (z < 0x800) {
      izhod += char(0xC0 | (z >> 6));
      izhod += char(0x80 | (z & 0x3F));
    } else {
      izhod += char(0xE0 | (z >> 12));
      izhod += char(0x80 | ((z >> 6) & 0x3F));
      izhod += char(0x80 | (z & 0x3F));
    }
  }
  return izhod;
}

// One compiled lexicon and its temporary folder. mapa has no trailing slash, while mapaU is the
// same path in UTF-16 with one, as passed to the loader. velikost is the size of PRSLSL.QDX in
// bytes.
struct Datoteka {
  std::string mapa;
  std::u16string mapaU;
  size_t velikost = 0;
  // form (lower case) -> readings (entry, tag) for the yardstick
  std::unordered_map<std::string, std::vector<TOznakaBesede>> slovar;
};

// A full-sized source: every distinct corpus word makes ten forms of four
// readings each, from two lemmas.
void NapisiPolnVir(const std::vector<std::string>& zetoni, const std::string& pot) {
  static const char* const kKoncnice[] = {"", "a", "u", "om", "i", "ih", "ama", "e", "em", "ov"};
  static const char* const kOznake[] = {"Somei---e", "Somer---e", "Somed---e", "Someo---e", "Sommi---m",
                                        "Sommm---m", "Somdd---d", "Sozer---e", "Sozmo---m", "Sommr---m"};
  // The set drops repeated words after lower-casing. The limit of 90 applies to the entity text,
  // before an ending is added.
  std::set<std::string> besede;
  for (const auto& z : zetoni) {
    const std::string m = Male(z);
    bool dobra = m.size() <= 90;
    for (char c : m) dobra = dobra && c != '\'' && c != '-';
    if (dobra) besede.insert(m);
  }
  std::ofstream f(pot);
  for (const auto& b : besede) {
    const std::string u = Utf8(b);
    for (int i = 0; i < 10; ++i) {
      // The tag offsets 0, 5, 3 and 7 differ modulo 10, so the four lines of a form carry four
      // different tags; for i = 4 they are tags 4, 9, 7 and 1. Two words can still meet in one
      // form, as "rek" + "a" and "reka" + "" do, and that form then gathers the readings of both.
      f << u << kKoncnice[i] << '\t' << u << "+S\t" << kOznake[i] << '\n';
      f << u << kKoncnice[i] << '\t' << u << "+S\t" << kOznake[(i + 5) % 10] << '\n';
      f << u << kKoncnice[i] << '\t' << u << " (v)+S\t" << kOznake[(i + 3) % 10] << '\n';
      f << u << kKoncnice[i] << '\t' << u << " (v)+S\t" << kOznake[(i + 7) % 10] << '\n';
    }
  }
}

// Only the output path is quoted here; the caller quotes the paths inside argumenti. The result is
// true only if the shell ran the compiler and it exited with 0.
bool Prevedi(const std::string& izhod, const std::string& argumenti) {
  const std::string ukaz = std::string("'") + TAVRIN_LEXC + "' --date 2460000 " + argumenti + " -o '" + izhod + "'";
  return std::system(ukaz.c_str()) == 0;
}

// The fixture (0) and the full-sized file (1), compiled once.
Datoteka& VrniDatoteko(int katera) {
  static Datoteka datoteke[2];
  static bool pripravljeno = false;
  // The first call builds both files, whichever one is asked for, and a failed step aborts the
  // run. Callers that measure something therefore call this before their timing starts.
  if (!pripravljeno) {
    pripravljeno = true;
    const std::vector<std::string> zetoni = Zetoni();
    for (int i = 0; i < 2; ++i) {
      char vzorec[] = "/tmp/tavrin-lexbench-XXXXXX";
      // mkdtemp replaces the X's in vzorec itself, so the array holds the real folder name
      // afterwards. The name is plain ASCII, which is why widening it char by char gives correct
      // UTF-16.
      if (mkdtemp(vzorec) == nullptr) std::abort();
      datoteke[i].mapa = vzorec;
      datoteke[i].mapaU = std::u16string(datoteke[i].mapa.begin(), datoteke[i].mapa.end()) + u"/";
    }
    const std::string d = TAVRIN_FIKSTURA;
    if (!Prevedi(datoteke[0].mapa + "/PRSLSL.QDX", "--lemmas '" + d + "/lemmas.tsv' --descriptions '" + d +
                                                       "/descriptions.tsv' --government '" + d +
                                                       "/government.tsv' --units '" + d + "/units.tsv' '" + d +
                                                       "/forms.tsv'")) {
      std::abort();
    }
    NapisiPolnVir(zetoni, datoteke[1].mapa + "/full.tsv");
    if (!Prevedi(datoteke[1].mapa + "/PRSLSL.QDX", "'" + datoteke[1].mapa + "/full.tsv'")) std::abort();
    for (Datoteka& dat : datoteke) {
      // Opening at the end makes tellg return the file size.
      std::ifstream f(dat.mapa + "/PRSLSL.QDX", std::ios::binary | std::ios::ate);
      dat.velikost = size_t(f.tellg());
    }
  }
  return datoteke[katera];
}

// Owns everything a loaded PrZbirka2 needs: the tag table, its lock, the readings of the frequent
// words and the image. NaloziSkupnePodatke has to run first, since the object is constructed from
// the arrays and the image that call receives for output.
struct Nalozena {
  std::vector<char> tabela = std::vector<char>(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK);
  RNevarenOdsek zaklep{0};
  std::vector<TOznakaBesede> branja = std::vector<TOznakaBesede>(STEVILO_POGOSTIH_BRANJ);
  uint64_t prvi[STEVILO_POGOSTIH] = {}, stevila[STEVILO_POGOSTIH] = {};
  uint8_t* slika = nullptr;
  uint64_t velikostSlike = 0;
  int32_t stanje = 0;
  T_LTXNASTAVITVE nastavitve;
  std::unique_ptr<PrZbirka2> z;

  Nalozena(Datoteka& d, bool vPomnilniku) {
    nastavitve.potZbirke = d.mapaU.c_str();
    nastavitve.slovarVPomnilniku = vPomnilniku ? 1 : 0;
    PrZbirka2::NaloziSkupnePodatke(&nastavitve, KODA_SL, KODA_SL, tabela.data(), &zaklep, nullptr, nullptr,
                                   nullptr, &stanje, VrniPogosteBesede(KODA_SL), prvi, stevila, branja.data(), &slika,
                                   &velikostSlike, VrniTabeloKoncnic(KODA_SL));
    z = std::make_unique<PrZbirka2>(&nastavitve, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL), prvi, stevila,
                                    branja.data(), slika, velikostSlike, VrniTabeloKoncnic(KODA_SL));
    z->tabelaOznak = tabela.data();
    z->zaklepOznak = &zaklep;
    z->IndeksirajKoncnice();
  }
  ~Nalozena() {
    // The lexicon object goes first because it still points at the tag table and lock held here.
    // Only then are the frequent words' readings and the image released.
    z.reset();
    PrZbirka0::SprostiPogosteBesede(branja.data());
    SprostiPomnilnik(slika);
  }
};

const std::vector<std::string>& VrniZetone() {
  static const std::vector<std::string> zetoni = Zetoni();
  return zetoni;
}

// The yardstick map: the same forms with the same readings, read back
// from the data file.
std::unordered_map<std::string, std::vector<TOznakaBesede>>& Slovar(int katera) {
  Datoteka& d = VrniDatoteko(katera);
  if (d.slovar.empty()) {
    Nalozena n(d, true);
    for (const std::string& z : VrniZetone()) {
      const std::string m = Male(z);
      // A word without readings is stored too, with an empty vector, so its repeats are skipped
      // here and later count as hits worth 0.
      if (d.slovar.count(m) != 0) continue;
      TOznakaBesede o[64];
      const int32_t k = n.z->NajdiBesedo(m.c_str(), o, 64, 1, 0);
      d.slovar[m] = std::vector<TOznakaBesede>(o, o + k);
    }
  }
  return d.slovar;
}

int64_t Poisci(PrZbirka2& z) {
  int64_t najdenih = 0;
  TOznakaBesede o[64];
  for (const std::string& beseda : VrniZetone()) najdenih += z.NajdiBesedo(beseda.c_str(), o, 64, 1, 0);
  return najdenih;
}

// Does the work of a lexicon lookup by hand: lower-cases the token, finds it and copies its
// readings out. Reusing m avoids a new string for most tokens. The buffer of 64 matches the limit
// used when Slovar filled the map.
int64_t PoisciVSlovarju(const std::unordered_map<std::string, std::vector<TOznakaBesede>>& slovar) {
  int64_t najdenih = 0;
  TOznakaBesede o[64];
  std::string m;
  for (const std::string& beseda : VrniZetone()) {
    m = beseda;
    for (char& c : m) {
      if (c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    auto it = slovar.find(m);
    if (it == slovar.end()) continue;
    std::memcpy(static_cast<void*>(o), it->second.data(), it->second.size() * sizeof(TOznakaBesede));
    najdenih += int64_t(it->second.size());
  }
  return najdenih;
}

void BM_OdpriInNalozi(benchmark::State& stanje) {
  Datoteka& d = VrniDatoteko(int(stanje.range(0)));
  for (auto _ : stanje) {
    // The object is created and destroyed inside the loop, so each iteration also pays for the
    // release.
    Nalozena n(d, stanje.range(1) != 0);
    benchmark::DoNotOptimize(n.z->stanje);
  }
  stanje.counters["file_bytes"] = double(d.velikost);
  stanje.SetLabel(std::string(stanje.range(0) ? "full" : "fixture") + (stanje.range(1) ? ", in memory" : ", disk"));
}
BENCHMARK(BM_OdpriInNalozi)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

void BM_NajdiBesedo(benchmark::State& stanje) {
  Nalozena n(VrniDatoteko(int(stanje.range(0))), stanje.range(1) != 0);
  int64_t najdenih = 0;
  // One iteration is a pass over all tokens, hence items are iterations times the token count.
  // Loading happens before the loop and is not timed.
  for (auto _ : stanje) najdenih = Poisci(*n.z);
  stanje.SetItemsProcessed(stanje.iterations() * int64_t(VrniZetone().size()));
  stanje.counters["readings"] = double(najdenih);
  stanje.SetLabel(std::string(stanje.range(0) ? "full" : "fixture") + (stanje.range(1) ? ", in memory" : ", disk"));
}
BENCHMARK(BM_NajdiBesedo)->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

void BM_UnorderedMap(benchmark::State& stanje) {
  const auto& slovar = Slovar(int(stanje.range(0)));
  int64_t najdenih = 0;
  for (auto _ : stanje) najdenih = PoisciVSlovarju(slovar);
  stanje.SetItemsProcessed(stanje.iterations() * int64_t(VrniZetone().size()));
  stanje.counters["readings"] = double(najdenih);
  stanje.SetLabel(stanje.range(0) ? "full" : "fixture");
}
BENCHMARK(BM_UnorderedMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// atoll skips the blanks after the six characters of "VmRSS:" and stops at the unit. Without such
// a line the result is -1.
int64_t RezidentniKB() {
  std::ifstream f("/proc/self/status");
  std::string vrstica;
  while (std::getline(f, vrstica)) {
    if (vrstica.rfind("VmRSS:", 0) == 0) return std::atoll(vrstica.c_str() + 6);
  }
  return -1;
}

template <class F>
double Sekunde(F f) {
  // The fastest of three runs is kept, which damps noise from other processes.
  double najmanj = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto zacetek = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(f());
    najmanj = std::min(najmanj, std::chrono::duration<double>(std::chrono::steady_clock::now() - zacetek).count());
  }
  return najmanj;
}

}  // namespace

int main(int argc, char** argv) {
  // A last argument without a leading dash is the corpus path. It is cut from argc before
  // Initialize sees the rest, so options must come before it.
  if (argc > 1 && argv[argc - 1][0] != '-') gKorpus = argv[--argc];
  benchmark::Initialize(&argc, argv);
  // Resident memory of a full-sized load, in each mode.
  VrniDatoteko(1);
  for (int vPomnilniku = 0; vPomnilniku < 2; ++vPomnilniku) {
    // Both files are already compiled at this point, so that work stays out of the difference. The
    // second reading is taken while n is still alive.
    const int64_t pred = RezidentniKB();
    {
      Nalozena n(VrniDatoteko(1), vPomnilniku != 0);
      std::printf("full-sized file (%zu bytes), %s: resident memory +%lld KiB after load\n", VrniDatoteko(1).velikost,
                  vPomnilniku ? "in memory" : "disk", static_cast<long long>(RezidentniKB() - pred));
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  for (int katera = 0; katera < 2; ++katera) {
    Nalozena n(VrniDatoteko(katera), true);
    const auto& slovar = Slovar(katera);
    const double leksikon = Sekunde([&] { return Poisci(*n.z); });
    const double mapa = Sekunde([&] { return PoisciVSlovarju(slovar); });
    const double zetonov = double(VrniZetone().size());
    // The ratio divides times, not speeds: 0.50 s for the lexicon against 0.25 s for the map
    // prints 2.00, meaning the lexicon is slower.
    std::printf("%s: %zu tokens, lexicon %.0f lookups/s, unordered_map %.0f lookups/s, ratio %.2f\n",
                katera ? "full" : "fixture", VrniZetone().size(), zetonov / leksikon, zetonov / mapa, leksikon / mapa);
  }
  for (int katera = 0; katera < 2; ++katera) {
    std::error_code napaka;
    // With the error_code argument, a folder that cannot be removed does not throw.
    std::filesystem::remove_all(VrniDatoteko(katera).mapa, napaka);
  }
  return 0;
}
