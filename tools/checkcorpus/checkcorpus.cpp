// Checks every paragraph of a UTF-8 corpus (one paragraph per line) through
// the engine's flat interface exactly as the web service checks a request
// (checker object of the Slovenian pair, mode 1, the service's default rule
// switches, the context reset before each paragraph) and prints the words
// checked, matches per 1,000 words overall and by error type, the most
// frequent matched texts and some matches in context for the most frequent
// types, and the checking speed. Unknown-word matches (21, 75) measure the
// lexicon rather than the rules, so they are counted apart.
//
// A file ending in ".conllu" gives the text of each sentence ("# text =").
// With --prose only lines that read as running prose are checked: a capital
// first letter, a final '.', '!' or '?' right after the last word, and none
// of what marks code, formulas or text with its markup taken out (a space
// before punctuation, empty brackets, '=', '<', '_', tabs ...).
//
// --sentence-ms MS gives one sentence's parse that much time (the service
// gives it 250 ms): with a time no sentence needs, the figures no longer
// depend on the machine's speed.
//
// With --ceiling / --spelling-ceiling the program fails (exit 1) when the
// rule / spelling matches per 1,000 words rise above the figure given. Exit
// 77 when the corpus folder is missing (the test is then skipped).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/interface/ltx.h"
#include "platform/codepage.h"
#include "tools/checkcorpus/preverjalnik_servisa.h"

namespace {

constexpr uint16_t JEZIK_BESEDIL = 1060;  // the names of the error types in Slovenian

std::string VUTF8(const char16_t* besedilo, size_t n) {
  if (n == 0) return {};
  std::string a(n * 3 + 1, '\0');
  const int m = plat::WideCharToMultiByte(plat::CP_UTF8, 0, besedilo, static_cast<int>(n), a.data(),
                                          static_cast<int>(a.size()), nullptr, nullptr);
  a.resize(m < 0 ? 0 : static_cast<size_t>(m));
  return a;
}

bool JeCrkopisna(int32_t vrsta) { return vrsta == 21 || vrsta == 75; }

struct Zadetek {
  size_t odstavek;
  uint64_t zacetek, konec;  // UTF-16 positions in the paragraph
  std::string predlog;
};

struct Nastavitve {
  size_t najvec = SIZE_MAX;
  size_t primerov = 5;
  size_t vrst = 15;
  int32_t samoVrsta = -1;
  bool branja = false;
  bool proza = false;
  double strop = -1, stropCrkovanja = -1;
  int32_t vrstaAnalize = -1;  // the engine's own unless given
  uint32_t casPovediMs = 0;   // the parse's time of one sentence; 0 the service's
  std::string seznam;         // every match, one a line, into this file
  std::vector<std::string> argumenti;
};

bool PreberiArgumente(int argc, char** argv, Nastavitve& n) {
  for (int i = 1; i < argc; ++i) {
    const bool imaVrednost = i + 1 < argc;
    if (std::strcmp(argv[i], "--max") == 0 && imaVrednost) n.najvec = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--examples") == 0 && imaVrednost) n.primerov = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--top") == 0 && imaVrednost) n.vrst = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--rule") == 0 && imaVrednost) n.samoVrsta = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--readings") == 0) n.branja = true;
    else if (std::strcmp(argv[i], "--prose") == 0) n.proza = true;
    else if (std::strcmp(argv[i], "--ceiling") == 0 && imaVrednost) n.strop = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--spelling-ceiling") == 0 && imaVrednost) n.stropCrkovanja = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--analysis-type") == 0 && imaVrednost) n.vrstaAnalize = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--list") == 0 && imaVrednost) n.seznam = argv[++i];
    else if (std::strcmp(argv[i], "--sentence-ms") == 0 && imaVrednost)
      n.casPovediMs = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (argv[i][0] == '-' && argv[i][1] == '-') return false;
    else n.argumenti.push_back(argv[i]);
  }
  return !n.argumenti.empty();
}

// The corpora named, else every *.txt of $TAVRIN_CORPUS (default the shared
// corpus folder); empty when that folder does not exist.
std::vector<std::string> Korpusi(const Nastavitve& n) {
  std::vector<std::string> datoteke(n.argumenti.begin() + 1, n.argumenti.end());
  if (!datoteke.empty()) return datoteke;
  const char* mapa = std::getenv("TAVRIN_CORPUS");
  const std::filesystem::path pot = mapa && *mapa ? mapa : "/work/shared/data/corpus";
  std::error_code napaka;
  for (const auto& vnos : std::filesystem::directory_iterator(pot, napaka))
    if (vnos.path().extension() == ".txt") datoteke.push_back(vnos.path().string());
  std::sort(datoteke.begin(), datoteke.end());
  return datoteke;
}

std::string ImeVrste(int32_t vrsta) {
  const char16_t* ime = nullptr;
  if (LTXVrniBesediloNapake(vrsta, BESEDILO_IME, &ime, JEZIK_BESEDIL) < 0 || !ime) return "?";
  size_t n = 0;
  while (ime[n]) ++n;
  return VUTF8(ime, n);
}

// The match in its paragraph: up to 50 characters either side, the matched
// text in brackets.
std::string Kontekst(const std::u16string& t, const Zadetek& z) {
  const uint64_t od = z.zacetek > 50 ? z.zacetek - 50 : 0;
  const uint64_t do_ = std::min<uint64_t>(t.size(), z.konec + 50);
  return VUTF8(t.data() + od, z.zacetek - od) + "[" + VUTF8(t.data() + z.zacetek, z.konec - z.zacetek) + "]" +
         VUTF8(t.data() + z.konec, do_ - z.konec);
}

// Every word of a checked paragraph with the tags and entry ids of its
// readings, and the paragraph's matches: for looking into a false alarm.
void IzpisiBranja(RLTXPravopisnik* pravopisnik, const T_LTXREZULTATI& r, const std::u16string& t) {
  std::printf("%s\n", VUTF8(t.data(), t.size()).c_str());
  for (uint64_t b = 0; b < r.steviloBesed; ++b) {
    const T_LTXREZBESEDA& w = r.besede[b];
    std::printf("  %llu %s:", static_cast<unsigned long long>(b),
                VUTF8(t.data() + w.zacetek, std::min<uint64_t>(w.konec, t.size()) - w.zacetek).c_str());
    for (uint64_t o = w.prvaOznaka; o < w.konecOznak && o < r.steviloOznak; ++o) {
      const char* oznaka = pravopisnik->zbirka->VrniOznako(static_cast<uint32_t>(r.oznake[o].idOznake));
      std::printf(" %s/%d", oznaka ? oznaka : "?", r.oznake[o].idGesla);
    }
    std::printf("\n");
  }
  for (uint64_t e = 0; e < r.steviloNapak; ++e)
    std::printf("  match %d on words %llu-%llu\n", r.napake[e].vrstaNapake,
                static_cast<unsigned long long>(r.napake[e].prvaBeseda),
                static_cast<unsigned long long>(r.napake[e].konecBesed));
}

// A line of running prose (see --prose above).
bool JeProza(const std::u16string& t) {
  static const std::u16string kVelike = u"ABCDEFGHIJKLMNOPQRSTUVWXYZČŠŽĆĐ";
  static const std::u16string kNeproza = u"=<>{}[]\\|_~^#*@$\t";
  if (t.empty() || kVelike.find(t[0]) == std::u16string::npos) return false;
  if (t.find_first_of(kNeproza) != std::u16string::npos) return false;
  for (const char16_t* vzorec : {u" ,", u" .", u" ;", u" :", u" !", u" ?", u" )", u"( ", u"()", u"  "})
    if (t.find(vzorec) != std::u16string::npos) return false;
  size_t konec = t.find_last_not_of(u"»«\"“”')");
  if (konec == std::u16string::npos || konec < 1) return false;
  return (t[konec] == u'.' || t[konec] == u'!' || t[konec] == u'?') && t[konec - 1] != u' ';
}

double NaTisoc(uint64_t x, uint64_t besed) { return besed ? 1000.0 * double(x) / double(besed) : 0.0; }

}  // namespace

int main(int argc, char** argv) {
  Nastavitve nast;
  if (!PreberiArgumente(argc, argv, nast)) {
    std::fprintf(stderr,
                 "usage: %s [--max N] [--examples K] [--top T] [--rule TYPE] [--readings] [--ceiling X] "
                 "[--spelling-ceiling X] [--analysis-type N] [--list FILE] [--prose] [--sentence-ms MS] "
                 "<folder with PRSLSL.QDX> "
                 "[corpus.txt|corpus.conllu ...]\n",
                 argv[0]);
    return 2;
  }
  const std::vector<std::string> datoteke = Korpusi(nast);
  if (datoteke.empty()) {
    std::printf("no corpus found; nothing measured\n");
    return 77;
  }
  std::vector<std::u16string> odstavki;
  for (const std::string& pot : datoteke) {
    std::ifstream f(pot);
    if (!f) {
      std::fprintf(stderr, "cannot read %s\n", pot.c_str());
      return 1;
    }
    const bool conllu = pot.size() > 7 && pot.compare(pot.size() - 7, 7, ".conllu") == 0;
    static const std::string kBesedilo = "# text = ";
    for (std::string vrstica; odstavki.size() < nast.najvec && std::getline(f, vrstica);) {
      if (conllu) {
        if (vrstica.compare(0, kBesedilo.size(), kBesedilo) != 0) continue;
        vrstica.erase(0, kBesedilo.size());
      }
      if (vrstica.empty()) continue;
      std::u16string odstavek = Utf8VU16(vrstica);
      if (!nast.proza || JeProza(odstavek)) odstavki.push_back(std::move(odstavek));
    }
  }

  RPreverjalnikServisa preverjalnik;
  if (!preverjalnik.Odpri(nast.argumenti[0], nast.casPovediMs, nast.vrstaAnalize)) return 1;
  RLTXPravopisnik* pravopisnik = preverjalnik.Pravopisnik();
  T_LTXREZULTATI& rezultati = preverjalnik.rezultati;
  std::map<int32_t, std::vector<Zadetek>> poVrstah;
  uint64_t besed = 0, neuspelih = 0;
  double sekund = 0;
  for (size_t i = 0; i < odstavki.size(); ++i) {
    const std::u16string& t = odstavki[i];
    const auto zacetek = std::chrono::steady_clock::now();
    const T_KODA koda = preverjalnik.Preveri(t);
    sekund += std::chrono::duration<double>(std::chrono::steady_clock::now() - zacetek).count();
    if (JeNapaka(koda)) {
      ++neuspelih;
      std::fprintf(stderr, "check failed (code %#010x): %s\n", static_cast<uint32_t>(koda),
                   VUTF8(t.data(), t.size()).c_str());
      continue;
    }
    besed += preverjalnik.Besed();
    if (nast.branja) IzpisiBranja(pravopisnik, rezultati, t);
    for (uint64_t e = 0; e < rezultati.steviloNapak; ++e) {
      const T_LTXREZNAPAKA& n = rezultati.napake[e];
      if (n.prvaBeseda >= n.konecBesed || n.konecBesed > rezultati.steviloBesed) continue;
      Zadetek z{i, rezultati.besede[n.prvaBeseda].zacetek, rezultati.besede[n.konecBesed - 1].konec, {}};
      z.konec = std::min<uint64_t>(std::max(z.konec, z.zacetek), t.size());
      z.zacetek = std::min<uint64_t>(z.zacetek, z.konec);
      if (n.predlog && n.predlog < rezultati.dolzinaPredlogov) {
        const char16_t* p = rezultati.predlogi + n.predlog;
        size_t m = 0;
        while (n.predlog + m < rezultati.dolzinaPredlogov && p[m]) ++m;
        z.predlog = VUTF8(p, m);
      }
      poVrstah[n.vrstaNapake].push_back(std::move(z));
    }
  }

  // The list: paragraph, type, the matched text and the paragraph, for
  // comparing the matches of two builds or settings line by line.
  if (!nast.seznam.empty()) {
    std::ofstream izhod(nast.seznam);
    for (const auto& [vrsta, seznam] : poVrstah)
      for (const Zadetek& z : seznam) {
        const std::u16string& t = odstavki[z.odstavek];
        izhod << z.odstavek << '\t' << vrsta << '\t' << z.zacetek << '\t'
              << VUTF8(t.data() + z.zacetek, z.konec - z.zacetek) << '\t' << VUTF8(t.data(), t.size()) << '\n';
      }
  }

  uint64_t pravil = 0, crkovanja = 0;
  std::vector<std::pair<size_t, int32_t>> red;
  for (const auto& [vrsta, seznam] : poVrstah) {
    (JeCrkopisna(vrsta) ? crkovanja : pravil) += seznam.size();
    red.push_back({seznam.size(), vrsta});
  }
  std::sort(red.begin(), red.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });

  std::printf("paragraphs %zu, words %llu, matches %llu\n", odstavki.size(), static_cast<unsigned long long>(besed),
              static_cast<unsigned long long>(pravil + crkovanja));
  std::printf("matches per 1,000 words: %.2f overall, %.2f rules, %.2f spelling (21, 75)\n",
              NaTisoc(pravil + crkovanja, besed), NaTisoc(pravil, besed), NaTisoc(crkovanja, besed));
  std::printf("by type:\n");
  for (const auto& [n, vrsta] : red)
    std::printf("  %3d %7zu %8.2f  %s\n", vrsta, n, NaTisoc(n, besed), ImeVrste(vrsta).c_str());

  size_t izpisanih = 0;
  for (const auto& [n, vrsta] : red) {
    if (nast.samoVrsta >= 0 ? vrsta != nast.samoVrsta : izpisanih >= nast.vrst) continue;
    if (nast.primerov == 0) break;
    ++izpisanih;
    const std::vector<Zadetek>& seznam = poVrstah[vrsta];
    std::map<std::string, size_t> besedila;
    for (const Zadetek& z : seznam) {
      const std::u16string& t = odstavki[z.odstavek];
      ++besedila[VUTF8(t.data() + z.zacetek, z.konec - z.zacetek)];
    }
    std::vector<std::pair<size_t, std::string>> pogosta;
    for (const auto& [b, m] : besedila) pogosta.push_back({m, b});
    std::sort(pogosta.begin(), pogosta.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::printf("\ntype %d (%zu): %s\n  most frequent:", vrsta, n, ImeVrste(vrsta).c_str());
    for (size_t k = 0; k < pogosta.size() && k < 12; ++k)
      std::printf(" %s (%zu)%s", pogosta[k].second.c_str(), pogosta[k].first, k + 1 < pogosta.size() ? "," : "");
    std::printf("\n");
    // Examples spread evenly over the corpus.
    const size_t k = std::min(nast.primerov, seznam.size());
    for (size_t j = 0; j < k; ++j) {
      const Zadetek& z = seznam[j * seznam.size() / k];
      std::printf("    %s%s%s\n", Kontekst(odstavki[z.odstavek], z).c_str(), z.predlog.empty() ? "" : "  -> ",
                  z.predlog.c_str());
    }
  }

  std::printf("\nchecks per second %.0f, words per second %.0f (%.2f s checking)\n",
              sekund > 0 ? double(odstavki.size() - neuspelih) / sekund : 0.0,
              sekund > 0 ? double(besed) / sekund : 0.0, sekund);

  int rc = 0;
  if (neuspelih) {
    std::printf("%llu checks failed\n", static_cast<unsigned long long>(neuspelih));
    rc = 1;
  }
  if (nast.strop >= 0 && NaTisoc(pravil, besed) > nast.strop) {
    std::printf("rule matches per 1,000 words %.2f are above the ceiling %.2f\n", NaTisoc(pravil, besed), nast.strop);
    rc = 1;
  }
  if (nast.stropCrkovanja >= 0 && NaTisoc(crkovanja, besed) > nast.stropCrkovanja) {
    std::printf("spelling matches per 1,000 words %.2f are above the ceiling %.2f\n", NaTisoc(crkovanja, besed),
                nast.stropCrkovanja);
    rc = 1;
  }
  return rc;
}
