// Runs the sentences of a CoNLL-U file through the segmenter, the tagger and
// the sentence analyser, and writes the file back with what the analyser
// kept for each token in its MISC column:
//   Reading=TAG   the tag of the first reading the analyser kept ("_" when
//                 our tokens do not line up with the file's, or none is kept)
//   Lemma=L       that reading's lemma
//   Readings=K    how many readings the analyser kept
//   Clause=N      the clause (output sentence entry) the token falls in
//   Role=R        the category of the innermost clause member that holds the
//                 token in the analyses the analyser chose (OSB, PR4, PVD,
//                 ...; engine/parser/vloge_besed.h), "_" when none holds it
//   Member=M      that member's number within the sentence (absent with
//                 Role=_), so that a member's tokens can be told apart from a
//                 neighbouring member's with the same role
//   All=T/N,...   with --all: every reading kept, as tag/tokens covered
// A token that a multi-word reading of an earlier token covers shows that
// reading. The settings are the web service's (option word 3, the checking
// levels of similar words, analysis type 0).
//
//   parsecorpus --data DIR [--type N] [--all] [--trees] [--budget MS] IN.conllu > OUT.conllu
//
// --trees adds comment lines before each sentence's tokens: the analysis in
// the bracket notation (the sentence's sequence of parts and the clauses'
// analyses), whether it is complete (a sequence of parts covers the
// sentence), a fallback (clauses covered by their largest constituents) or
// none, the best sequence's score, the chart's size and the time taken:
//   # parse = complete|fallback|none
//   # tree = SEQUENCE || CLAUSE 1 || CLAUSE 2 ...
//   # score = N            (only for a complete parse)
//   # chart = C constituents, V nodes, P parts
//   # parse_ms = T         (the analyser's time for the sentence)
// and, for a sentence without a complete parse, "Reach=Yes" in the MISC
// column of the token where the search for a sequence of parts got stuck:
// the furthest token that a chain of the sentence's parts reaches from its
// start (tools/parsecorpus/gaps.py counts these places by cause).
//
// At the end the process's peak resident size goes to stderr as
// "peak_rss_kb = N".
//
// --type 1 keeps the tagger's readings (no pruning or disambiguation), 3
// prunes and disambiguates without the parse; the default runs everything.
// --budget MS sets the time budget of one sentence's parse (the service's
// 250 ms by default; 0 none): with a budget far above any sentence's time
// the figures no longer depend on the machine's load, only the parser's own
// step budgets bound the work.
// tools/parsecorpus/measure.py turns the output into figures.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <limits>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/evaluation/analiza_sl.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/conllu.h"
#include "tests/support/realni_leksikon.h"
#include "engine/parser/vloge_besed.h"

namespace {

using conllu::JeZeton;
using conllu::Stolpci;

struct Poved {
  std::vector<std::string> vrstice;  // every line of the sentence, comments included
  std::string besedilo;              // "# text = "
};

// The analysis of one sentence as MISC additions per token line.
class Razclenjevalnik {
 public:
  Razclenjevalnik(PrZbirka* zbirka, int32_t vrsta, bool vsa, uint32_t casPovediMs)
      : zbirka_(zbirka), rezalnik_(zbirka), oznacevalnik_(zbirka), analizator_(zbirka), vrsta_(vrsta), vsa_(vsa) {
    analizator_.casPovediMs = casPovediMs;
  }

  // The comment lines of --trees for the sentence just analysed.
  std::vector<std::string> Drevesa() const {
    std::string sekvenca, stavki;
    bool nadomestna = false;
    for (int32_t o = 0; o < analiza_.steviloOdstavkov; ++o) {
      if (analiza_.besediloOdstavka[o] > 0) sekvenca += (sekvenca.empty() ? "" : " ") +
                                                        std::string(analiza_.VrniNiz(analiza_.besediloOdstavka[o]));
    }
    for (int32_t s = 0; s < analiza_.steviloStavkov; ++s) {
      const std::string a = analiza_.analizaStavka[s] > 0 ? analiza_.VrniNiz(analiza_.analizaStavka[s]) : "-";
      nadomestna = nadomestna || a.rfind("/(-STC:", 0) == 0;
      stavki += " || " + a;
    }
    const bool popolna = !sekvenca.empty() && sekvenca != "?";
    std::vector<std::string> v;
    v.push_back(std::string("# parse = ") + (popolna ? "complete" : nadomestna ? "fallback" : "none"));
    v.push_back("# tree = " + (sekvenca.empty() ? std::string("-") : sekvenca) + stavki);
    if (popolna && analizator_.ocenaZaporedja != std::numeric_limits<int64_t>::min())
      v.push_back("# score = " + std::to_string(analizator_.ocenaZaporedja));
    v.push_back("# chart = " + std::to_string(analizator_.clenovPovedi) + " constituents, " +
                std::to_string(analizator_.steviloVozlisc) + " nodes, " + std::to_string(analizator_.steviloDelov) +
                " parts");
    char cas[32];
    std::snprintf(cas, sizeof cas, "%.3f", casMs_);
    v.push_back(std::string("# parse_ms = ") + cas);
    return v;
  }

  bool Pripravljen() { return analizator_.VrniStanje() == 0 && zetoni_.Vzpostavi() == 0; }

  // One addition per token of the sentence (CoNLL-U order).
  std::vector<std::string> Razcleni(const Poved& p) {
    std::vector<std::vector<std::string>> zetoni;
    for (const std::string& v : p.vrstice) {
      if (v.empty() || v[0] == '#') continue;
      std::vector<std::string> s = Stolpci(v);
      if (JeZeton(s)) zetoni.push_back(std::move(s));
    }
    std::vector<std::string> dodatki(zetoni.size(), "Reading=_|Readings=0|Clause=_|Role=_");
    const std::string besedilo = Utf8VEntitete(p.besedilo);
    if (rezalnik_.Razrezi(&zetoni_, besedilo.c_str(), static_cast<uint32_t>(besedilo.size()), UINT32_MAX, 0,
                          nullptr) < 0 ||
        oznacevalnik_.Oznaci(&zetoni_, besedilo.c_str(), nullptr) < 0 ||
        !Analiziraj(besedilo))
      return dodatki;
    dosezena_ = analizator_.dosezenaBeseda;
    analizator_.Ponastavi();
    std::vector<std::string> analize;
    for (int32_t s = 0; s < analiza_.steviloStavkov; ++s)
      analize.emplace_back(analiza_.analizaStavka[s] > 0 ? analiza_.VrniNiz(analiza_.analizaStavka[s]) : "");
    vloge_ = vloge::VlogeBesed(analize, analiza_.steviloBesed);
    // Where each gold token starts in the entity text.
    size_t polozaj = 0;
    for (size_t k = 0; k < zetoni.size(); ++k) {
      const std::string oblika = Utf8VEntitete(zetoni[k][1]);
      const size_t najden = besedilo.find(oblika, polozaj);
      if (najden == std::string::npos) continue;
      polozaj = najden + oblika.size();
      const int32_t w = NasZeton(static_cast<int32_t>(najden), static_cast<int32_t>(oblika.size()));
      if (w >= 0) dodatki[k] = Dodatek(w);
    }
    return dodatki;
  }

 private:
  bool Analiziraj(const std::string& besedilo) {
    const auto zacetek = std::chrono::steady_clock::now();
    const bool ok = analizator_.Analiziraj(besedilo.c_str(), &zetoni_, &analiza_, UINT32_MAX, vrsta_) == 0;
    casMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - zacetek).count();
    return ok;
  }

  // Our word with exactly this span, or -1.
  int32_t NasZeton(int32_t zacetek, int32_t dolzina) const {
    for (int32_t w = 0; w < analiza_.steviloBesed; ++w)
      if (analiza_.zacetekBesede[w] == zacetek && analiza_.dolzinaBesede[w] == dolzina) return w;
    return -1;
  }

  std::string Dodatek(int32_t w) const {
    int32_t stavek = -1;
    for (int32_t s = 0; s < analiza_.steviloStavkov; ++s)
      if (w >= analiza_.prvaBesedaStavka[s] && w < analiza_.prvaBesedaStavka[s] + analiza_.steviloBesedStavka[s])
        stavek = s;
    // A word without readings of its own may lie under an earlier word's
    // multi-word reading.
    int32_t vir = w;
    if (analiza_.steviloOznakBesede[w] == 0) {
      for (int32_t v = w - 1; v >= 0 && w - v < 8; --v) {
        if (analiza_.steviloOznakBesede[v] == 0) continue;
        if (analiza_.oznake[analiza_.prvaOznakaBesede[v]].steviloBesed > w - v) vir = v;
        break;
      }
    }
    const int32_t n = analiza_.steviloOznakBesede[vir];
    std::string d;
    if (n > 0) {
      const TOznakaBesede& b = analiza_.oznake[analiza_.prvaOznakaBesede[vir]];
      std::string oznaka = zbirka_->VrniOznako(b.idOznake & 0x3FFFFFFFu);
      while (!oznaka.empty() && oznaka.back() == '-') oznaka.pop_back();
      const char* lema = b.idGesla > 0 ? zbirka_->VrniLemo(b.idGesla, nullptr, 0, 0) : nullptr;
      d = "Reading=" + (oznaka.empty() ? std::string("-") : oznaka);
      if (lema && *lema) {
        // A numeral's value after "'" ("trije'3") is not part of the lemma.
        std::string l(lema);
        const size_t v = l.find('\'');
        if (v != std::string::npos && v + 1 < l.size() && l[v + 1] >= '0' && l[v + 1] <= '9') l.resize(v);
        d += "|Lemma=" + l;
      }
      d += "|Readings=" + std::to_string(vir == w ? n : 1);
    } else {
      d = "Reading=_|Readings=0";
    }
    d += "|Clause=" + (stavek < 0 ? std::string("_") : std::to_string(stavek));
    const vloge::T_VLOGA_BESEDE& vloga = vloge_[static_cast<size_t>(w)];
    d += vloga.vloga.empty() ? std::string("|Role=_")
                             : "|Role=" + vloga.vloga + "|Member=" + std::to_string(vloga.clen);
    if (w == dosezena_) d += "|Reach=Yes";
    if (vsa_ && analiza_.steviloOznakBesede[w] > 0) {
      d += "|All=";
      for (int32_t r = 0; r < analiza_.steviloOznakBesede[w]; ++r) {
        const TOznakaBesede& b = analiza_.oznake[analiza_.prvaOznakaBesede[w] + r];
        std::string oznaka = zbirka_->VrniOznako(b.idOznake & 0x3FFFFFFFu);
        while (!oznaka.empty() && oznaka.back() == '-') oznaka.pop_back();
        d += (r ? "," : "") + oznaka + "/" + std::to_string(b.steviloBesed);
      }
    }
    return d;
  }

  PrZbirka* zbirka_;
  PrRezalnikSL rezalnik_;
  PrOznacevalnikSL oznacevalnik_;
  PrAnalizaSL analizator_;
  int32_t vrsta_;
  bool vsa_;
  double casMs_ = 0;
  int32_t dosezena_ = -1;  // our word where the search for a sequence got stuck
  PrPodatkiBesedila zetoni_, analiza_;
  std::vector<vloge::T_VLOGA_BESEDE> vloge_;  // per our word of the sentence
};

void Izpisi(const Poved& p, const std::vector<std::string>& dodatki, const std::vector<std::string>& drevesa) {
  size_t k = 0;
  bool komentarji = true;
  for (const std::string& v : p.vrstice) {
    if (komentarji && (v.empty() || v[0] != '#')) {
      komentarji = false;
      for (const std::string& d : drevesa) std::cout << d << '\n';
    }
    std::vector<std::string> s = Stolpci(v);
    if (v.empty() || v[0] == '#' || !JeZeton(s) || k >= dodatki.size()) {
      std::cout << v << '\n';
      continue;
    }
    std::string& misc = s[9];
    misc = misc == "_" ? dodatki[k] : misc + "|" + dodatki[k];
    ++k;
    for (size_t i = 0; i < s.size(); ++i) std::cout << (i ? "\t" : "") << s[i];
    std::cout << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string mapa, vhod;
  int32_t vrsta = 0;
  bool vsa = false;
  bool drevesa = false;
  uint32_t casPovediMs = meje::CAS_POVEDI_MS;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) mapa = argv[++i];
    else if (std::strcmp(argv[i], "--type") == 0 && i + 1 < argc) vrsta = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--all") == 0) vsa = true;
    else if (std::strcmp(argv[i], "--trees") == 0) drevesa = true;
    else if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc)
      casPovediMs = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else vhod = argv[i];
  }
  if (mapa.empty() || vhod.empty()) {
    std::fprintf(stderr, "usage: %s --data DIR [--type N] [--all] [--trees] [--budget MS] IN.conllu > OUT.conllu\n", argv[0]);
    return 2;
  }
  std::ifstream f(vhod);
  if (!f) {
    std::fprintf(stderr, "cannot read %s\n", vhod.c_str());
    return 1;
  }
  if (mapa.back() != '/') mapa += '/';
  const std::u16string mapaU(mapa.begin(), mapa.end());
  T_LTXNASTAVITVE nastavitve;
  nastavitve.potZbirke = mapaU.c_str();
  nastavitve.slovarVPomnilniku = 1;
  testna::NastaviKotServis(nastavitve);
  if (PrZbirka2SLSL::PridobiSkupnePodatke(nastavitve) != 0) {
    std::fprintf(stderr, "cannot load the lexicon in %s\n", mapa.c_str());
    return 1;
  }
  int rc = 0;
  {
    PrZbirka2SLSL zbirka(&nastavitve);
    Razclenjevalnik r(&zbirka, vrsta, vsa, casPovediMs);
    if (zbirka.stanje != 0 || !r.Pripravljen()) {
      std::fprintf(stderr, "cannot set up the lexicon or the analyser\n");
      rc = 1;
    } else {
      Poved p;
      auto zakljuci = [&] {
        if (p.vrstice.empty()) return;
        const std::vector<std::string> dodatki = r.Razcleni(p);
        Izpisi(p, dodatki, drevesa ? r.Drevesa() : std::vector<std::string>{});
        p = Poved{};
      };
      for (std::string v; std::getline(f, v);) {
        if (v.empty()) {
          zakljuci();
          std::cout << '\n';
          continue;
        }
        if (v.rfind("# text = ", 0) == 0) p.besedilo = v.substr(9);
        p.vrstice.push_back(v);
      }
      zakljuci();
    }
  }
  PrZbirka2SLSL::SprostiSkupnePodatke();
  rusage poraba{};
  if (getrusage(RUSAGE_SELF, &poraba) == 0) std::fprintf(stderr, "peak_rss_kb = %ld\n", poraba.ru_maxrss);
  return rc;
}
