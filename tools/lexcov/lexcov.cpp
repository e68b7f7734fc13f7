// lexcov: token coverage of Slovenian text against a lexicon data file.
//
//   lexcov [--top N] [--misspellings FILE] [--words FILE] [--patterns FILE]
//          [--floor PERCENT] DATA_FOLDER CORPUS...
//
// For each corpus (one sentence a line, UTF-8) it prints the share of word
// tokens (runs of letters; one followed by a period also counts when the
// lexicon knows it with the period, as abbreviations) the lexicon accepts, strict and lenient (see
// pokritost.h), and the N most frequent unknown words (lenient). With a
// misspellings list (one word a line, '#' comments) it prints every one
// the lexicon accepts. With a words table (form, lemma, tag pattern, "gen"
// or "-", tab-separated; see Leksikon::Preveri) it checks each row's
// reading and, with "gen", its generated form; with a patterns list (one
// lemma pattern a line) it prints every pattern no entry answers. Exit code 1 when the file does not load, a corpus
// or list cannot be read, a corpus's lenient coverage is under the floor,
// a misspelling is accepted, a row of the words table fails or a pattern is
// not resolved.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/lexcov/pokritost.h"

namespace {

int Uporaba() {
  std::fprintf(stderr, "usage: lexcov [--top N] [--misspellings FILE] [--words FILE] [--patterns FILE] [--floor PERCENT] "
                       "DATA_FOLDER CORPUS...\n");
  return 2;
}

// Coverage of one corpus; false when the floor is not reached.
bool Korpus(lexcov::Leksikon& leksikon, const std::string& pot, int najvec, double prag, bool* napaka) {
  std::ifstream f(pot);
  if (!f) {
    std::fprintf(stderr, "lexcov: cannot read %s\n", pot.c_str());
    *napaka = true;
    return false;
  }
  uint64_t vseh = 0, strogih = 0, blagih = 0;
  std::map<std::string, uint64_t> neznane;
  std::string vrstica;
  while (std::getline(f, vrstica)) {
    const std::vector<lexcov::Beseda> besede = lexcov::Besede(vrstica);
    for (size_t i = 0; i < besede.size(); ++i) {
      ++vseh;
      const bool prva = i == 0;
      const std::string& b = besede[i].besedilo;
      const auto sprejeta = [&](bool strogo) {
        return leksikon.Sprejeta(b, prva, strogo) || (besede[i].pika && leksikon.Sprejeta(b + ".", prva, strogo));
      };
      if (sprejeta(true)) {
        ++strogih;
        ++blagih;
      } else if (sprejeta(false)) {
        ++blagih;
      } else {
        ++neznane[b];
      }
    }
  }
  const double strogo = vseh ? 100.0 * double(strogih) / double(vseh) : 0;
  const double blago = vseh ? 100.0 * double(blagih) / double(vseh) : 0;
  std::printf("%s: tokens %llu strict %.2f%% lenient %.2f%% unknown types %zu\n", pot.c_str(),
              static_cast<unsigned long long>(vseh), strogo, blago, neznane.size());
  std::vector<std::pair<uint64_t, std::string>> vrsta;
  for (const auto& [beseda, n] : neznane) vrsta.emplace_back(n, beseda);
  std::sort(vrsta.begin(), vrsta.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (size_t i = 0; i < vrsta.size() && int(i) < najvec; ++i)
    std::printf("  %llu %s\n", static_cast<unsigned long long>(vrsta[i].first), vrsta[i].second.c_str());
  if (blago < prag) {
    std::printf("%s: lenient coverage %.2f%% is under the floor %.2f%%\n", pot.c_str(), blago, prag);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int najvec = 30;
  double prag = 0;
  std::string napacne, besede, vzorci;
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    if (i + 1 >= argc) return Uporaba();
    if (std::strcmp(argv[i], "--top") == 0) najvec = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--misspellings") == 0) napacne = argv[++i];
    else if (std::strcmp(argv[i], "--words") == 0) besede = argv[++i];
    else if (std::strcmp(argv[i], "--patterns") == 0) vzorci = argv[++i];
    else if (std::strcmp(argv[i], "--floor") == 0) prag = std::atof(argv[++i]);
    else return Uporaba();
  }
  if (i >= argc) return Uporaba();
  lexcov::Leksikon leksikon(argv[i++]);
  if (!leksikon.ok()) {
    std::fprintf(stderr, "lexcov: the lexicon data file did not load\n");
    return 1;
  }
  std::printf("load: %.3f s\n", leksikon.SekundeNalaganja());
  bool ok = true, napaka = false;
  for (; i < argc; ++i) ok = Korpus(leksikon, argv[i], najvec, prag, &napaka) && ok;
  if (!napacne.empty()) {
    std::ifstream f(napacne);
    if (!f) {
      std::fprintf(stderr, "lexcov: cannot read %s\n", napacne.c_str());
      return 1;
    }
    uint64_t vseh = 0, sprejetih = 0;
    std::string vrstica;
    while (std::getline(f, vrstica)) {
      if (vrstica.empty() || vrstica[0] == '#') continue;
      ++vseh;
      if (leksikon.Sprejeta(vrstica, false, true)) {
        ++sprejetih;
        std::printf("  accepted misspelling: %s\n", vrstica.c_str());
      }
    }
    std::printf("misspellings: %llu, false accepts %llu\n", static_cast<unsigned long long>(vseh),
                static_cast<unsigned long long>(sprejetih));
    ok = ok && sprejetih == 0;
  }
  if (!besede.empty()) {
    std::ifstream f(besede);
    if (!f) {
      std::fprintf(stderr, "lexcov: cannot read %s\n", besede.c_str());
      return 1;
    }
    uint64_t vseh = 0, napak = 0;
    std::string vrstica;
    while (std::getline(f, vrstica)) {
      if (vrstica.empty() || vrstica[0] == '#') continue;
      std::vector<std::string> polja;
      for (size_t z = 0;;) {
        const size_t t = vrstica.find('\t', z);
        polja.push_back(vrstica.substr(z, t == std::string::npos ? t : t - z));
        if (t == std::string::npos) break;
        z = t + 1;
      }
      ++vseh;
      const std::string izid =
          polja.size() == 4 ? leksikon.Preveri(polja[0], polja[1], polja[2], polja[3] == "gen") : "malformed row";
      if (!izid.empty()) {
        ++napak;
        std::printf("  word %s: %s\n", polja[0].c_str(), izid.c_str());
      }
    }
    std::printf("words: %llu, failed %llu\n", static_cast<unsigned long long>(vseh),
                static_cast<unsigned long long>(napak));
    ok = ok && napak == 0;
  }
  if (!vzorci.empty()) {
    std::ifstream f(vzorci);
    if (!f) {
      std::fprintf(stderr, "lexcov: cannot read %s\n", vzorci.c_str());
      return 1;
    }
    uint64_t vseh = 0, nerazresenih = 0;
    std::string vrstica;
    while (std::getline(f, vrstica)) {
      if (vrstica.empty() || vrstica[0] == '#') continue;
      ++vseh;
      if (!leksikon.RazresiVzorec(vrstica)) {
        ++nerazresenih;
        std::printf("  unresolved pattern: %s\n", vrstica.c_str());
      }
    }
    std::printf("patterns: %llu, unresolved %llu\n", static_cast<unsigned long long>(vseh),
                static_cast<unsigned long long>(nerazresenih));
    ok = ok && nerazresenih == 0;
  }
  return napaka || !ok ? 1 : 0;
}
