// lexc: the lexicon compiler. Reads the TSV sources of a lexicon (UTF-8)
// and writes the binary lexicon data file; with --dump prints a data file
// back as TSV. See README.md in this folder for the source grammar.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/lexc/izpis.h"
#include "tools/lexc/pisalec.h"
#include "tools/lexc/vir.h"

namespace {

constexpr uint32_t kJulijanskiDan1970 = 2440588;  // day number of 1970-01-01

// Returns 2 so that main can pass it on as the exit status; failures after the options were
// accepted exit with 1.
int Uporaba() {
  std::cerr <<
      "usage: lexc [options] -o OUT.QDX FORMS.tsv\n"
      "       lexc --dump FILE.QDX\n"
      "sources:  --lemmas F --descriptions F --government F --units F --special F\n"
      "header:   --source N --target N --date DAY (else SOURCE_DATE_EPOCH, else today)\n"
      "format:   --trie12 --count16 --hash --no-fourth --no-text --no-lists\n"
      "          --no-lemma-ids --no-special --no-checksum --reserved N --leaf N (1-127)\n";
  return 2;
}

// Base 0 accepts decimal, 0x hexadecimal and octal with a leading 0, so "010" is 8. Empty text and
// trailing characters are refused, and *v is written only on success.
bool Stevilo(const char* s, uint32_t* v) {
  char* konec = nullptr;
  const unsigned long long n = std::strtoull(s, &konec, 0);
  // On overflow strtoull gives its largest value, and "-1" wraps to the same one, so the range
  // test refuses both.
  if (*s == 0 || *konec != 0 || n > UINT32_MAX) return false;
  *v = uint32_t(n);
  return true;
}

}  // namespace

// Reads the options, then either dumps a file or compiles one. All sources are gathered in one
// Vir, which Pisalec lays out in memory, and the output path is touched only at the very end.
int main(int argc, char** argv) {
  lexc::Moznosti m;
  std::string izhod, oblike, leme, opisi, vezave, enote, posebni, izpis;
  bool imaDan = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances the loop's own i, so the value is not looked at again as an option. With no
    // argument left it gives null, which the callers turn into a usage error.
    auto naslednji = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    auto niz = [&](std::string* cilj) {
      const char* v = naslednji();
      if (v == nullptr) return false;
      *cilj = v;
      return true;
    };
    auto stevilo = [&](uint32_t* cilj) {
      const char* v = naslednji();
      return v != nullptr && Stevilo(v, cilj);
    };
    bool ok = true;
    if (a == "-o") ok = niz(&izhod);
    else if (a == "--dump") ok = niz(&izpis);
    else if (a == "--lemmas") ok = niz(&leme);
    else if (a == "--descriptions") ok = niz(&opisi);
    else if (a == "--government") ok = niz(&vezave);
    else if (a == "--units") ok = niz(&enote);
    else if (a == "--special") ok = niz(&posebni);
    else if (a == "--source") ok = stevilo(&m.izvor);
    else if (a == "--target") ok = stevilo(&m.cilj);
    else if (a == "--date") ok = imaDan = stevilo(&m.dan);
    else if (a == "--reserved") ok = stevilo(&m.rezerva);
    else if (a == "--leaf") {
      uint32_t n = 0;
      // The range test runs only if a number was parsed. m.list is assigned even for a refused
      // value, but then main returns before using it.
      ok = stevilo(&n) && n >= 1 && n <= 127;
      m.list = int(n);
    }
    else if (a == "--trie12") m.trie12 = true;
    else if (a == "--count16") m.stevilo16 = true;
    else if (a == "--hash") m.indeksOpisov = true;
    else if (a == "--no-fourth") m.cetrta = false;
    else if (a == "--no-text") m.besedilo = false;
    else if (a == "--no-lists") m.seznama = false;
    else if (a == "--no-lemma-ids") m.lemaGesla = false;
    else if (a == "--no-special") m.posebni = false;
    else if (a == "--no-checksum") m.preveritev = false;
    else if (!a.empty() && a[0] != '-' && oblike.empty()) oblike = a;
    else ok = false;
    // Reached with ok false for an unknown option, a missing or bad value, or a second forms file.
    if (!ok) return Uporaba();
  }

  // Checked before the output and forms names are required, because a dump needs neither; the
  // compile options are ignored here.
  if (!izpis.empty()) {
    std::ifstream f(izpis, std::ios::binary);
    if (!f) {
      std::cerr << "lexc: cannot open " << izpis << "\n";
      return 1;
    }
    const std::vector<uint8_t> podatki((std::istreambuf_iterator<char>(f)), {});
    return lexc::Izpisi(podatki, stdout) ? 0 : 1;
  }
  if (izhod.empty() || oblike.empty()) return Uporaba();
  if (!imaDan) {
    // Reproducible builds fix the date through SOURCE_DATE_EPOCH.
    const char* epoha = std::getenv("SOURCE_DATE_EPOCH");
    uint32_t sekunde = 0;
    // An unset variable, or one that Stevilo refuses, falls back to the clock.
    const uint64_t zdaj = epoha != nullptr && Stevilo(epoha, &sekunde) ? sekunde : uint64_t(std::time(nullptr));
    // Whole days since 1970 plus the day number of that date: 86400 seconds give 1 + 2440588 =
    // 2440589.
    m.dan = uint32_t(zdaj / 86400 + kJulijanskiDan1970);
  }

  lexc::Vir vir;
  vir.BeriOblike(oblike);
  if (!leme.empty()) vir.BeriLeme(leme);
  if (!opisi.empty()) vir.BeriOpise(opisi);
  if (!vezave.empty()) vir.BeriVezave(vezave);
  if (!enote.empty()) vir.BeriEnote(enote);
  if (!posebni.empty()) vir.BeriPosebne(posebni);
  vir.Dokoncaj();
  // The layout runs even after rejected lines, so that unresolved
  // references are reported in the same run.
  std::vector<uint8_t> datoteka;
  const bool sestavljena = lexc::Pisalec(vir, m).Sestavi(&datoteka);
  // A rejected line blocks the output even if the layout succeeded. The count is read after
  // Sestavi has run, and it is left out of the message when only the layout failed.
  if (vir.napake > 0 || !sestavljena) {
    std::cerr << "lexc: " << (vir.napake > 0 ? std::to_string(vir.napake) + " rejected line(s); " : "")
              << "nothing written\n";
    return 1;
  }
  // The data goes to a neighbouring file first, OUT.QDX.tmp for OUT.QDX, so an earlier output
  // stays as it was when the write is seen to fail.
  const std::string zacasna = izhod + ".tmp";
  {
    // The block ends the stream's life, which flushes and closes the file before it is renamed.
    std::ofstream f(zacasna, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(datoteka.data()), std::streamsize(datoteka.size()));
    if (!f) {
      std::cerr << "lexc: cannot write " << zacasna << "\n";
      std::remove(zacasna.c_str());
      return 1;
    }
  }
  // If the rename fails, the temporary file is removed so that no stray copy is left beside the
  // output.
  if (std::rename(zacasna.c_str(), izhod.c_str()) != 0) {
    std::cerr << "lexc: cannot write " << izhod << "\n";
    std::remove(zacasna.c_str());
    return 1;
  }
  return 0;
}
