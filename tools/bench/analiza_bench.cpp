// The sentence analyser's worst cases over the real Slovenian lexicon: how
// long one sentence's analysis takes with the web service's parse budgets
// (250 ms a sentence, 5 s for all parsing of one check) and without them,
// and whether the budgets hold.
//
// Inputs, one benchmark per class and budget:
//   ssj        the 20 longest sentences of the SSJ dev treebank (the file
//              TAVRIN_UD_DEV names, by default the shared copy beside the
//              source tree);
//   vejice     60 short clauses joined by commas, and 40 clauses each
//              depending on the one before ("..., da je rekla, da ...");
//   priredje   50 and 80 coordinated nouns;
//   dvoumne    words with many readings each: 169 function words (je, se,
//              da, ko, pa, ...) and 140 agreeing determiners and adjectives;
//   gnezdenje  quotes and brackets nested 32 and 80 deep;
//   stevila    numbers, decimals, dates and times (164 tokens), and 130
//              numerals;
//   datoteka   the sentences of the file TAVRIN_POVEDI names, one a line
//              (only when it is set).
// Every sentence is segmented and tagged outside the timing; the time is
// one Analiziraj call on it (the pruning, the clause cut, the parse, the
// fallbacks and the output), as the checker makes it.
//
// Counters per benchmark (the times in ms, over every sentence and
// iteration): med_ms and max_ms (wall clock, which is what the budget
// reads), max_cpu_ms (the thread's processor time, which a busy machine
// does not inflate), and of the sentence with the most clause-sequence
// calls: tokens, seq_calls, chart_calls (chart expansion calls, -1 when the
// budget stopped the chart), constituents, nodes, parts. over_budget counts
// the sentences the budget cut short. With the service's budgets,
// overshoot_ms is the largest time past a sentence's budget and budget_held
// is 1 when that stays within kPrekoracenjeMs.
//
// BM_RokZahteve parses all hostile sentences as one request whose parse
// deadline is short (no per-sentence budget); BM_ZahtevaSluzbe repeats them
// until the service's 5 s deadline passes. deadline_held is 1 when the
// request ends within its deadline and kPrekoracenjeMs (the sentences past
// the deadline still go through the stages around the parse).
//
//   TAVRIN_SL_LEXICON=build/lexdata build/tools/bench/tavrin_bench_analiza
// Every benchmark is skipped when TAVRIN_SL_LEXICON is not set.
// TAVRIN_IZPIS_ANALIZE=1 writes a line per request to standard error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/core/kazalnik_napredka.h"
#include "engine/evaluation/analiza_sl.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/parser/meje.h"
#include "engine/parser/tabela_clenov.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "platform/clock.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/conllu.h"
#include "tests/support/realni_leksikon.h"

namespace {

using conllu::Stolpci;

// What a sentence may take past its budget: the poll interval of the
// search, the fallback analyses over the chart that the budget leaves, and
// the output.
constexpr double kPrekoracenjeMs = 50;
// The web service's limits (the engine's defaults).
constexpr uint32_t kCasPovediMs = meje::CAS_POVEDI_MS;
constexpr uint32_t kCasRazclenitveMs = meje::CAS_RAZCLENITVE_MS;

struct Razred {
  const char* ime;
  std::vector<std::string> povedi;  // UTF-8
};

// --- the inputs ---

// The `n` sentences of a CoNLL-U file with the most tokens (ranges of
// multi-word tokens and empty nodes not counted), longest first.
std::vector<std::string> NajdaljsePovedi(const std::string& pot, size_t n) {
  struct Poved {
    std::string besedilo;
    size_t zetonov = 0;
  };
  std::vector<Poved> vse;
  std::ifstream f(pot);
  Poved p;
  auto zakljuci = [&] {
    if (!p.besedilo.empty() && p.zetonov > 0) vse.push_back(p);
    p = Poved{};
  };
  for (std::string v; std::getline(f, v);) {
    if (v.empty()) {
      zakljuci();
    } else if (v.rfind("# text = ", 0) == 0) {
      p.besedilo = v.substr(9);
    } else if (v[0] != '#') {
      const std::string id = Stolpci(v)[0];
      if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos) ++p.zetonov;
    }
  }
  zakljuci();
  std::stable_sort(vse.begin(), vse.end(), [](const Poved& a, const Poved& b) { return a.zetonov > b.zetonov; });
  std::vector<std::string> izbrane;
  for (size_t i = 0; i < vse.size() && i < n; ++i) izbrane.push_back(vse[i].besedilo);
  return izbrane;
}

std::string Veriga(const std::vector<std::string>& deli, const char* locilo) {
  std::string s;
  for (size_t i = 0; i < deli.size(); ++i) s += (i ? locilo : "") + deli[i];
  return s;
}

// 60 short clauses joined by commas, every third one a bare verb: 160 tokens.
std::string VerigaVejic() {
  const char* const dvobesedni[] = {"pes laja",  "sonce sije", "otroci skačejo", "mama kuha",
                                    "oče bere",  "veter piha", "dež pada",       "ptice pojejo",
                                    "reka teče", "Janez spi",  "mačka prede",    "avto stoji"};
  const char* const enobesedni[] = {"pišem", "beremo", "pojdi", "molči", "čakajo", "sedi", "teče"};
  std::vector<std::string> stavki;
  for (size_t i = 0; i < 60; ++i) stavki.emplace_back(i % 3 == 2 ? enobesedni[i % 7] : dvobesedni[i % 12]);
  std::string s = Veriga(stavki, ", ") + ".";
  s[0] = 'P';
  return s;
}

// 40 clauses, each a "da" clause of the one before ("Rekel je, da je rekla,
// da so rekli, ..."): 159 tokens, the most clause-sequence calls found.
std::string VerigaOdvisnikov() {
  const char* const stavki[] = {"je rekel", "je rekla", "so rekli", "smo rekli", "ste rekli", "sta rekla"};
  std::string s = "Rekel je";
  for (size_t i = 1; i < 40; ++i) s += std::string(", da ") + stavki[i % 6];
  return s + ".";
}

// 50 nouns coordinated ("..., in slive"), and 80 (165 tokens).
std::vector<std::string> Priredje() {
  // Words the lexicon knows: an unknown word's guesses count against the parse.
  const char* const samostalniki[] = {
      "jabolka", "hruške",     "češnje",   "marelice", "breskve", "jagode",  "maline",   "borovnice", "fige",
      "limone",  "pomaranče",  "banane",   "orehe",    "lešnike", "mandlje", "kostanje", "korenje",   "krompir",
      "solato",  "paradižnik", "kumare",   "bučke",    "čebulo",  "česen",   "fižol",    "grah",      "lečo",
      "ananase", "artičoke",   "kolerabo", "melone",   "bučo",    "mleko",   "kruh",     "sir",       "maslo",
      "jajca",   "moko",       "sladkor",  "sol",      "olje",    "kis",     "med",      "čaj",       "kavo",
      "vino",    "pivo",       "sok",      "vodo"};
  std::vector<std::string> deli(std::begin(samostalniki), std::end(samostalniki));
  const std::string petdeset = "Na tržnici smo kupili " + Veriga(deli, ", ") + ", in slive.";
  for (size_t i = 0; i < 30; ++i) deli.push_back(samostalniki[i]);
  return {petdeset, "Na tržnici smo kupili " + Veriga(deli, ", ") + ", in slive."};
}

// Words with many readings each: 169 function words (a cut into clauses
// at almost every word), the five of them alone, and 140 determiners and
// adjectives that agree in many ways with each other (157 tokens), the
// costliest sentence found.
std::vector<std::string> Dvoumne() {
  const char* const besede[] = {"je",   "se",  "da", "ko",  "pa",  "to",   "so",  "bi", "ga",  "mu",
                                "tudi", "kot", "še", "vse", "več", "jo",   "na",  "po", "kar", "dela",
                                "jih",  "bo",  "ni", "ne",  "tem", "prav", "sta", "le", "nas", "vas"};
  const char* const pet[] = {"je", "se", "da", "ko", "pa"};
  const char* const dolocila[] = {"vse", "te", "ene", "moje", "tvoje", "naše", "stare", "velike", "take"};
  std::string raznolike, petere, ujemanje;
  for (size_t i = 0; i < 169; ++i) {
    raznolike += std::string(i ? " " : "") + besede[i % 30];
    petere += std::string(i ? " " : "") + pet[i % 5];
    if (i < 140) ujemanje += std::string(i ? " " : "") + dolocila[i % 9];
  }
  raznolike[0] = 'J';
  petere[0] = 'J';
  ujemanje[0] = 'V';
  return {raznolike + ".", petere + ".", ujemanje + "."};
}

// Quotes and brackets nested 32 deep ("Rekel je »rekel je (rekel je [...")
// and bare brackets nested 80 deep.
std::vector<std::string> Gnezdenje() {
  const char* const odprti[] = {"»", "(", "[", "\""};
  const char* const zaprti[] = {"«", ")", "]", "\""};
  std::string s, o, z;
  for (int i = 0; i < 32; ++i) {
    s += std::string(i ? " " : "") + (i ? "rekel je " : "Rekel je ") + odprti[i % 4];
    z = zaprti[i % 4] + z;
  }
  s += "nič" + z + ".";
  for (int i = 0; i < 80; ++i) o += "(";
  o += "nič";
  for (int i = 0; i < 80; ++i) o += ")";
  return {s, o + "."};
}

// Numbers, decimals, dates and times (164 tokens), and 130 numerals
// ("pet tri dve ene ...", 163 tokens), which fill the chart to its cap.
std::vector<std::string> Stevila() {
  const char* const kosi[] = {"12",         "3,5",  "1. 5. 2020", "17.30",  "12.000",       "7. marca 1999",
                              "2024",       "0,25", "ob 8.15",    "15. 6.", "1.250.000,50", "31. 12. 1999",
                              "od 9 do 17", "100",  "4,7",        "3. 4."};
  const char* const stevniki[] = {"pet", "tri", "dve", "ene"};
  std::string s = "Številke", b;
  for (size_t i = 0; i < 96; ++i) s += std::string(" ") + kosi[i % 16];
  for (size_t i = 0; i < 130; ++i) b += std::string(i ? " " : "") + stevniki[i % 4];
  b[0] = 'P';
  return {s + ".", b + "."};
}

// --- the analyser over the real lexicon ---

// The host's limits as the service hands them to the engine: through the
// progress indicator of the settings, which every poll of the parse asks.
class KazalnikSluzbe : public RCasKazalnikNapredka {
 public:
  KazalnikSluzbe() : RCasKazalnikNapredka(500) {}
  uint64_t RokRazclenitve() override { return rok; }
  uint32_t CasPovediMs() override { return casPovediMs; }
  uint64_t rok = 0;
  uint32_t casPovediMs = 0;
};

struct Meritev {
  double ms = 0, cpuMs = 0;
  int32_t zetonov = 0, povedi = 0, cezProracun = 0;
  int32_t klicevZaporedij = 0, klicevRazsiritve = 0, clenov = 0, vozlisc = 0, delov = 0;
};

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class Okolje {
 public:
  Okolje() {
    const char* mapa = std::getenv("TAVRIN_SL_LEXICON");
    if (mapa == nullptr || *mapa == 0) return;
    std::string pot(mapa);
    if (pot.back() != '/') pot += '/';
    potU_.assign(pot.begin(), pot.end());
    nastavitve_.potZbirke = potU_.c_str();
    nastavitve_.slovarVPomnilniku = 1;
    testna::NastaviKotServis(nastavitve_);
    if (PrZbirka2SLSL::PridobiSkupnePodatke(nastavitve_) != 0) return;
    zbirka_ = std::make_unique<PrZbirka2SLSL>(&nastavitve_);
    if (zbirka_->stanje != 0) return;
    rezalnik_ = std::make_unique<PrRezalnikSL>(zbirka_.get());
    oznacevalnik_ = std::make_unique<PrOznacevalnikSL>(zbirka_.get());
    analizator_ = std::make_unique<PrAnalizaSL>(zbirka_.get());
    if (analizator_->VrniStanje() != 0 || zetoni_.Vzpostavi() != 0) return;

    const char* ud = std::getenv("TAVRIN_UD_DEV");
    razredi_.push_back({"ssj", NajdaljsePovedi(ud && *ud ? ud : TAVRIN_UD_DEV, 20)});
    razredi_.push_back({"vejice", {VerigaVejic(), VerigaOdvisnikov()}});
    razredi_.push_back({"priredje", Priredje()});
    razredi_.push_back({"dvoumne", Dvoumne()});
    razredi_.push_back({"gnezdenje", Gnezdenje()});
    razredi_.push_back({"stevila", Stevila()});
    // TAVRIN_POVEDI: a file of further sentences, one a line (class 6).
    const char* dodatne = std::getenv("TAVRIN_POVEDI");
    razredi_.push_back({"datoteka", {}});
    std::ifstream f(dodatne && *dodatne ? dodatne : "");
    for (std::string v; std::getline(f, v);)
      if (!v.empty()) razredi_.back().povedi.push_back(v);
    pripravljeno_ = !razredi_[0].povedi.empty();
    const char* izpis = std::getenv("TAVRIN_IZPIS_ANALIZE");
    izpis_ = izpis != nullptr && *izpis == '1';
  }

  bool Pripravljeno() const { return pripravljeno_; }
  const std::vector<Razred>& Razredi() const { return razredi_; }

  // One request: the text (UTF-8, any number of sentences) segmented and
  // tagged, then analysed with a budget per sentence (ms, 0 none) and a
  // deadline for all its parsing (ms from the call, 0 none). Limits go
  // through the progress indicator, as the service sets them (a budget of 0
  // there means the analyser's own, which is 0 here); without any limit the
  // indicator is left out.
  Meritev Analiziraj(const std::string& utf8, uint32_t casPovediMs, uint32_t rokMs) {
    Meritev m;
    const std::string besedilo = Utf8VEntitete(utf8);
    if (rezalnik_->Razrezi(&zetoni_, besedilo.c_str(), static_cast<uint32_t>(besedilo.size()), UINT32_MAX, 0,
                           nullptr) < 0 ||
        oznacevalnik_->Oznaci(&zetoni_, besedilo.c_str(), nullptr) < 0)
      return m;
    PrAnalizaSL& a = *analizator_;
    a.casPovediMs = 0;
    a.rokRazclenitve = 0;
    // A sentence that is not parsed leaves the counters of the one before.
    a.klicevRazsiritve = a.steviloVozlisc = a.steviloDelov = 0;
    const int32_t cezPrej = a.povediCezProracun;
    const bool omejeno = casPovediMs != 0 || rokMs != 0;
    kazalnik_.casPovediMs = casPovediMs;
    if (omejeno) nastavitve_.kazalnik = &kazalnik_;
    const double cpu = CpuMs();
    const auto zacetek = std::chrono::steady_clock::now();
    // As the service does: the deadline counts from the request's start.
    kazalnik_.rok = rokMs != 0 ? plat::GetTickCount64() + rokMs : 0;
    benchmark::DoNotOptimize(a.Analiziraj(besedilo.c_str(), &zetoni_, &izhod_, UINT32_MAX, 0));
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacetek).count();
    m.cpuMs = CpuMs() - cpu;
    nastavitve_.kazalnik = nullptr;
    a.Ponastavi();
    m.zetonov = zetoni_.steviloBesed;
    m.povedi = zetoni_.steviloOdstavkov;
    m.cezProracun = a.povediCezProracun - cezPrej;
    // The last sentence's work (the only one for a single sentence).
    m.klicevZaporedij = a.stevecZaporedij2;
    // A stop inside the chart leaves its stop mark in the counter: -1 then.
    m.klicevRazsiritve = a.klicevRazsiritve == tabela_clenov::PREKINJENO ? -1 : a.klicevRazsiritve;
    m.clenov = a.clenovPovedi;
    m.vozlisc = a.steviloVozlisc;
    m.delov = a.steviloDelov;
    if (izpis_) Izpisi(m);
    return m;
  }

 private:
  std::u16string potU_;
  T_LTXNASTAVITVE nastavitve_;
  KazalnikSluzbe kazalnik_;
  bool pripravljeno_ = false;
  std::unique_ptr<PrZbirka2SLSL> zbirka_;
  std::unique_ptr<PrRezalnikSL> rezalnik_;
  std::unique_ptr<PrOznacevalnikSL> oznacevalnik_;
  std::unique_ptr<PrAnalizaSL> analizator_;
  PrPodatkiBesedila zetoni_, izhod_;
  std::vector<Razred> razredi_;
  bool izpis_ = false;

  // TAVRIN_IZPIS_ANALIZE=1: one line per request on standard error, with the
  // analysis of its first sentence ("?" refused, "" none).
  void Izpisi(const Meritev& m) const {
    const char* analiza =
        izhod_.steviloOdstavkov > 0 && izhod_.besediloOdstavka[0] > 0 ? izhod_.VrniNiz(izhod_.besediloOdstavka[0]) : "";
    std::fprintf(stderr,
                 "%8.2f ms %3d tokens %2d sentences %d over  seq %d chart %d constituents %d nodes %d parts %d"
                 "  %.100s\n",
                 m.ms, m.zetonov, m.povedi, m.cezProracun, m.klicevZaporedij, m.klicevRazsiritve, m.clenov, m.vozlisc,
                 m.delov, analiza);
  }
};

// Made once and kept to the process's end: the platform's thread records,
// which releasing the shared data needs, are gone when static objects go.
Okolje* VrniOkolje(benchmark::State& stanje) {
  static Okolje& okolje = *new Okolje;
  if (!okolje.Pripravljeno()) {
    stanje.SkipWithError("TAVRIN_SL_LEXICON names no folder with a Slovenian lexicon (or the treebank is missing)");
    return nullptr;
  }
  return &okolje;
}

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The sentences of class arg 0, each its own request; arg 1: 1 the
// service's budgets, 0 none.
void BM_AnalizaRazreda(benchmark::State& stanje) {
  Okolje* o = VrniOkolje(stanje);
  if (o == nullptr) return;
  const Razred& razred = o->Razredi()[size_t(stanje.range(0))];
  const bool sluzba = stanje.range(1) != 0;
  stanje.SetLabel(std::string(razred.ime) + (sluzba ? "/service budget" : "/no budget"));
  std::vector<double> casi;
  Meritev najvec;  // of the sentence with the most sequence calls
  double najvecMs = 0, najvecCpu = 0, prekoracenje = -1e9;
  int32_t cezProracun = 0;
  for (auto _ : stanje) {
    double skupaj = 0;
    for (const std::string& p : razred.povedi) {
      const Meritev m = o->Analiziraj(p, sluzba ? kCasPovediMs : 0, sluzba ? kCasRazclenitveMs : 0);
      casi.push_back(m.ms);
      skupaj += m.ms;
      najvecMs = std::max(najvecMs, m.ms);
      najvecCpu = std::max(najvecCpu, m.cpuMs);
      cezProracun += m.cezProracun;
      // Each sentence of the request has its own budget.
      prekoracenje = std::max(prekoracenje, m.ms - double(kCasPovediMs) * std::max(m.povedi, 1));
      if (m.klicevZaporedij >= najvec.klicevZaporedij) najvec = m;
    }
    stanje.SetIterationTime(skupaj / 1e3);
  }
  stanje.counters["med_ms"] = Mediana(casi);
  stanje.counters["max_ms"] = najvecMs;
  stanje.counters["max_cpu_ms"] = najvecCpu;
  stanje.counters["over_budget"] = cezProracun;
  stanje.counters["tokens"] = najvec.zetonov;
  stanje.counters["seq_calls"] = najvec.klicevZaporedij;
  stanje.counters["chart_calls"] = najvec.klicevRazsiritve;
  stanje.counters["constituents"] = najvec.clenov;
  stanje.counters["nodes"] = najvec.vozlisc;
  stanje.counters["parts"] = najvec.delov;
  if (sluzba) {
    stanje.counters["overshoot_ms"] = prekoracenje;
    stanje.counters["budget_held"] = prekoracenje <= kPrekoracenjeMs ? 1 : 0;
  }
}

// Every hostile sentence in one request.
std::string SovraznaZahteva(const Okolje& o, int ponovitev) {
  std::string s;
  for (int k = 0; k < ponovitev; ++k)
    for (const Razred& r : o.Razredi())
      if (std::string(r.ime) != "ssj" && std::string(r.ime) != "datoteka")
        for (const std::string& p : r.povedi) s += (s.empty() ? "" : " ") + p;
  return s;
}

// Times one request of the hostile sentences (repeated `krat` times) with
// the given budgets, and whether it ended within its deadline.
void ZahtevaZRokom(benchmark::State& stanje, int krat, uint32_t casPovediMs, uint32_t rok) {
  Okolje* o = VrniOkolje(stanje);
  if (o == nullptr) return;
  const std::string zahteva = SovraznaZahteva(*o, krat);
  double najvec = 0;
  Meritev m;
  for (auto _ : stanje) {
    m = o->Analiziraj(zahteva, casPovediMs, rok);
    najvec = std::max(najvec, m.ms);
    stanje.SetIterationTime(m.ms / 1e3);
  }
  stanje.counters["max_ms"] = najvec;
  stanje.counters["sentences"] = m.povedi;
  stanje.counters["over_budget"] = m.cezProracun;
  stanje.counters["deadline_held"] = najvec <= rok + kPrekoracenjeMs ? 1 : 0;
}

// The deadline of a request's parsing stops it: the hostile sentences as
// one request, no per-sentence budget, deadline arg 0 ms (repeated arg 1
// times).
void BM_RokZahteve(benchmark::State& stanje) {
  ZahtevaZRokom(stanje, int(stanje.range(1)), 0, uint32_t(stanje.range(0)));
}

// A request as the service makes it: the hostile sentences repeated arg 0
// times, 250 ms a sentence and 5 s for all parsing.
void BM_ZahtevaSluzbe(benchmark::State& stanje) {
  ZahtevaZRokom(stanje, int(stanje.range(0)), kCasPovediMs, kCasRazclenitveMs);
}

void Razredi(benchmark::internal::Benchmark* b) {
  for (int64_t r = 0; r < 6; ++r) b->Args({r, 1})->Args({r, 0});
  if (const char* dodatne = std::getenv("TAVRIN_POVEDI"); dodatne && *dodatne) b->Args({6, 1})->Args({6, 0});
}

BENCHMARK(BM_AnalizaRazreda)->Apply(Razredi)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RokZahteve)->Args({300, 1})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZahtevaSluzbe)->Arg(8)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
