// Tags a UTF-8 corpus (one paragraph per line) with the Slovenian lexicon of
// a data folder and prints how the word tokens were read: from the lexicon,
// built from the form (numbers, dates, abbreviations), guessed (ending
// guesses, similar words, non-standard forms) or not at all; the most
// frequent words without a reading and with guessed readings only; readings
// per token; tokens per second.
// Similar words use the levels the web service sets.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "tests/support/besedilo_utf8.h"

namespace {

// Widens each char to one unit without decoding UTF-8, so only a plain ASCII path comes through
// unchanged.
std::u16string VU16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The order matters: main takes the smallest kind among a word's readings, so a better source must
// come before a weaker one. STEVILO_VRST is not a kind but the size of the counter array.
enum Vrsta { LEKSIKON, OBLIKA, UGIBANO, NIC, STEVILO_VRST };

}  // namespace

int main(int argc, char** argv) {
  // Options: --no-similar leaves the similar-word search out; --max N tags
  // only the first N paragraphs.
  bool podobne = true;
  size_t najvec = SIZE_MAX;
  std::vector<std::string> argumenti;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-similar") == 0) podobne = false;
    else if (std::strcmp(argv[i], "--max") == 0 && i + 1 < argc) najvec = std::strtoull(argv[++i], nullptr, 10);
    else argumenti.push_back(argv[i]);
  }
  if (argumenti.empty()) {
    std::fprintf(stderr, "usage: %s [--no-similar] [--max N] <folder with PRSLSL.QDX> [corpus.txt ...]\n", argv[0]);
    return 2;
  }
  // The first plain argument is the lexicon folder and the rest are corpus files.
  std::vector<std::string> datoteke(argumenti.begin() + 1, argumenti.end());
  if (datoteke.empty())
    datoteke = {"/work/shared/data/corpus/dev-libreoffice-help-sl.txt",
                "/work/shared/data/corpus/dev-gnome-help-sl.txt"};
  std::vector<std::string> odstavki;
  // Every file is opened even after the paragraph limit is reached, so an unreadable one still
  // ends the run.
  for (const std::string& pot : datoteke) {
    std::ifstream f(pot);
    if (!f) {
      std::fprintf(stderr, "cannot read %s\n", pot.c_str());
      return 1;
    }
    // The limit counts non-empty lines over all files together, and it is tested before getline so
    // that no extra line is read. The text is stored converted, so later offsets count bytes of
    // the converted text and not of the file.
    for (std::string vrstica; odstavki.size() < najvec && std::getline(f, vrstica);)
      if (!vrstica.empty()) odstavki.push_back(Utf8VEntitete(vrstica));
  }

  // The folder is a prefix of the file name: it ends with a slash.
  std::string imeMape = argumenti[0];
  if (imeMape.empty() || imeMape.back() != '/') imeMape += '/';
  const std::u16string mapa = VU16(imeMape);
  T_LTXNASTAVITVE nastavitve;
  // Only a pointer is stored, so mapa has to outlive the use of nastavitve.
  nastavitve.potZbirke = mapa.c_str();
  nastavitve.slovarVPomnilniku = 1;  // the whole file in memory, as the service runs
  nastavitve.stopnjeUgibanja[0] = podobne ? 2 : 0;  // the web service's checking levels
  nastavitve.stopnjeUgibanja[2] = podobne ? 2 : 0;
  // The shared data must be loaded before any PrZbirka2SLSL object is built on it below.
  if (PrZbirka2SLSL::PridobiSkupnePodatke(nastavitve) != 0) {
    std::fprintf(stderr, "cannot load the lexicon in %s\n", imeMape.c_str());
    return 1;
  }
  int rc = 0;
  {
    // These objects live in an inner block so that they are destroyed before the shared data is
    // released at the end of main.
    PrZbirka2SLSL zbirka(&nastavitve);
    PrRezalnikSL rezalnik(&zbirka);
    PrOznacevalnikSL oznacevalnik(&zbirka);
    PrPodatkiBesedila pb;
    if (zbirka.stanje != 0 || pb.Vzpostavi() != 0) {
      std::fprintf(stderr, "cannot set up the lexicon or the text data\n");
      // Sets the status instead of returning, so the release of the shared data still runs.
      rc = 1;
    } else {
      uint64_t vrste[STEVILO_VRST] = {}, besed = 0, zetonov = 0, branj = 0;
      std::map<std::string, uint64_t> neznane;
      std::map<std::string, std::pair<uint64_t, std::string>> ugibane;  // count, first reading
      double sekund = 0;
      for (const std::string& t : odstavki) {
        // The clock covers segmenting and tagging only; reading the files and the counting below
        // stay out of the speed figure.
        const auto zacetek = std::chrono::steady_clock::now();
        // A paragraph that cannot be segmented adds no tokens and no time, though it still counts
        // in the printed number of paragraphs.
        if (rezalnik.Razrezi(&pb, t.c_str(), static_cast<uint32_t>(t.size()), UINT32_MAX, 0, nullptr) < 0) continue;
        oznacevalnik.Oznaci(&pb, t.c_str(), nullptr);
        sekund += std::chrono::duration<double>(std::chrono::steady_clock::now() - zacetek).count();
        zetonov += static_cast<uint64_t>(pb.steviloBesed);
        for (int32_t i = 0; i < pb.steviloBesed; ++i) {
          // Tokens that are not words count towards the speed but not towards the percentages or
          // the readings per word.
          if (pb.vrstaBesede[i] != BESEDA_BESEDA) continue;
          ++besed;
          const int32_t n = pb.steviloOznakBesede[i];
          branj += static_cast<uint64_t>(n);
          // Starts at the weakest kind, so a word with no readings stays NIC. With a guessed and a
          // lexicon reading, v goes from 3 to 2 and then to 0, and the word counts as LEKSIKON.
          Vrsta v = NIC;
          for (int32_t k = 0; k < n; ++k) {
            const TOznakaBesede& o = pb.oznake[pb.prvaOznakaBesede[i] + k];
            const char* oznaka = zbirka.VrniOznako(o.idOznake);
            // The length test keeps the index inside the tag. It also keeps a terminating zero
            // away from strchr below, which would find it in any string and mark the reading as
            // guessed.
            const char z18 = std::strlen(oznaka) >= 19 ? oznaka[18] : '-';
            const bool ugibano = o.idGesla < 0 || std::strchr("yYInlsux", z18) != nullptr;
            // With guesses already set apart, a positive idGesla means a lexicon entry and zero
            // means a reading built from the form.
            const Vrsta w = ugibano ? UGIBANO : o.idGesla > 0 ? LEKSIKON : OBLIKA;
            v = std::min(v, w);
          }
          ++vrste[v];
          const std::string beseda(t, size_t(pb.zacetekBesede[i]), size_t(pb.dolzinaBesede[i]));
          if (v == NIC) ++neznane[beseda];
          // Reached only when no reading of the word is better than a guess, so there is at least
          // one reading to show.
          if (v == UGIBANO) {
            auto& u = ugibane[beseda];
            // The old count is tested, so the sample reading is stored once, at the word's first
            // occurrence, while every occurrence is counted.
            if (u.first++ == 0) {
              const TOznakaBesede& o = pb.oznake[pb.prvaOznakaBesede[i]];
              const char* lema = o.idGesla > 0 ? zbirka.VrniLemo(o.idGesla, nullptr, 0, 0) : "";
              u.second = std::string(lema ? lema : "") + "/" + zbirka.VrniOznako(o.idOznake);
            }
          }
        }
      }
      // Gives 0 rather than dividing by zero when the corpus has no word tokens.
      const auto delez = [&](uint64_t x) { return besed ? 100.0 * double(x) / double(besed) : 0.0; };
      std::printf("paragraphs %zu, tokens %llu, word tokens %llu\n", odstavki.size(),
                  static_cast<unsigned long long>(zetonov), static_cast<unsigned long long>(besed));
      std::printf("lexicon reading   %6.2f %%\n", delez(vrste[LEKSIKON]));
      std::printf("built from form   %6.2f %%\n", delez(vrste[OBLIKA]));
      std::printf("guessed reading   %6.2f %%\n", delez(vrste[UGIBANO]));
      std::printf("no reading        %6.2f %%\n", delez(vrste[NIC]));
      std::printf("readings per word token %.2f\n", besed ? double(branj) / double(besed) : 0.0);
      std::printf("tokens per second %.0f (segmenting and tagging)\n", sekund > 0 ? double(zetonov) / sekund : 0.0);
      std::vector<std::pair<uint64_t, std::string>> red;
      for (const auto& [beseda, n] : neznane) red.push_back({n, beseda});
      // Highest count first, equal counts by the word itself, so repeated runs print the same
      // order: 5 b, 5 a and 7 c come out as c, a, b.
      std::sort(red.begin(), red.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
      });
      std::printf("most frequent words without a reading:\n");
      for (size_t k = 0; k < red.size() && k < 30; ++k)
        std::printf("  %6llu %s\n", static_cast<unsigned long long>(red[k].first), red[k].second.c_str());
      std::vector<std::pair<uint64_t, std::string>> redU;
      for (const auto& [beseda, u] : ugibane) redU.push_back({u.first, beseda});
      std::sort(redU.begin(), redU.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
      });
      std::printf("most frequent words with guessed readings only (first reading):\n");
      // Each word in redU came from ugibane, so the lookup with [] finds an existing entry and
      // adds none.
      for (size_t k = 0; k < redU.size() && k < 30; ++k)
        std::printf("  %6llu %s  %s\n", static_cast<unsigned long long>(redU[k].first), redU[k].second.c_str(),
                    ugibane[redU[k].second].second.c_str());
    }
  }
  // Reached after both a good run and a failed set-up, once the objects of the block above are
  // gone.
  PrZbirka2SLSL::SprostiSkupnePodatke();
  return rc;
}
