// How many missing commas before subordinate and relative clauses the
// checker finds, measured on a treebank of correct prose:
//
//   commarecall [--sentences N] [--sentence-ms MS] [--misses K] <data folder> <treebank.conllu>
//
// In each of the first N sentences (default 300) that have a comma before a
// subordinate or relative clause, that comma is deleted: a comma whose next
// word is a subordinator (gold relation "mark") or opens the subtree of an
// adverbial, clausal-complement or adnominal clause ("advcl", "ccomp",
// "acl"). The sentence is checked without it, and the comma counts as found
// when a match of the comma rules puts it back in its place: a comma in
// front of the next word (replacement kind 5 or 15 starting there) or after
// the previous word (kind 13 ending there). The unchanged sentences are
// checked too, and their matches of the comma and grammar rules per 1,000
// words are the false alarms that the recall costs. --misses K prints the
// first K sentences whose comma was not found, and the unchanged sentences'
// matches.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/rules/skupine_pravil.h"
#include "tests/support/conllu.h"
#include "tools/checkcorpus/preverjalnik_servisa.h"

namespace {

struct Beseda {
  std::string oblika, relacija;
  int32_t glava = 0;
  size_t zacetek = 0;  // byte offset in the sentence text
};

struct Poved {
  std::string besedilo;
  std::vector<Beseda> besede;  // by id - 1 (syntactic words)
};

// The error types of the first two rule groups: commas, and grammar and
// agreement.
std::set<int32_t> VejiceInSlovnica() {
  std::set<int32_t> vrste;
  int32_t skupina = 0;
  for (const int32_t* v = SkupinePravilSL; *v != KONEC_SKUPIN_PRAVIL && skupina < 2; ++v) {
    if (*v == KONEC_SKUPINE_PRAVIL) ++skupina;
    else vrste.insert(*v);
  }
  return vrste;
}

std::string Osnova(const std::string& relacija) { return relacija.substr(0, relacija.find(':')); }

// The sentences of the file with their words placed in the text; a sentence
// whose words cannot be found in its text is left out.
std::vector<Poved> Beri(const char* pot) {
  std::vector<Poved> povedi;
  std::ifstream f(pot);
  Poved p;
  size_t polozaj = 0, preskoci = 0;
  bool dobra = true;
  for (std::string vrstica; std::getline(f, vrstica);) {
    if (vrstica.rfind("# text = ", 0) == 0) {
      p = Poved{vrstica.substr(9), {}};
      polozaj = 0;
      preskoci = 0;
      dobra = true;
      continue;
    }
    if (vrstica.empty()) {
      if (dobra && !p.besede.empty()) povedi.push_back(p);
      p = Poved{};
      continue;
    }
    if (vrstica[0] == '#') continue;
    const std::vector<std::string> s = conllu::Stolpci(vrstica);
    if (s.size() < 8) continue;
    const size_t crtica = s[0].find('-');
    if (s[0].find('.') != std::string::npos) continue;
    if (crtica != std::string::npos) {
      // A multi-word token: its form is in the text, its words are not.
      const size_t najden = p.besedilo.find(s[1], polozaj);
      if (najden == std::string::npos) dobra = false;
      else polozaj = najden + s[1].size();
      const int32_t od = std::atoi(s[0].c_str()), do_ = std::atoi(s[0].c_str() + crtica + 1);
      preskoci = do_ >= od && do_ - od < 100 ? static_cast<size_t>(do_ - od + 1) : 0;
      continue;
    }
    Beseda b{s[1], s[7], std::atoi(s[6].c_str()), polozaj};
    if (preskoci > 0) {
      --preskoci;
      b.zacetek = std::string::npos;  // inside a multi-word token
    } else {
      const size_t najden = p.besedilo.find(s[1], polozaj);
      if (najden == std::string::npos) dobra = false;
      else {
        b.zacetek = najden;
        polozaj = najden + s[1].size();
      }
    }
    p.besede.push_back(b);
  }
  if (dobra && !p.besede.empty()) povedi.push_back(p);
  return povedi;
}

// The index of the first comma before a subordinate or relative clause, or -1.
int32_t VejicaPredOdvisnikom(const Poved& p) {
  const int32_t n = static_cast<int32_t>(p.besede.size());
  // The first word of each word's subtree.
  std::vector<int32_t> prva(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) prva[static_cast<size_t>(i)] = i;
  for (int32_t i = 0; i < n; ++i) {
    int32_t g = p.besede[static_cast<size_t>(i)].glava, korakov = 0;
    while (g > 0 && g <= n && korakov++ < n) {
      int32_t& q = prva[static_cast<size_t>(g - 1)];
      q = std::min(q, i);
      g = p.besede[static_cast<size_t>(g - 1)].glava;
    }
  }
  for (int32_t c = 0; c + 1 < n; ++c) {
    const Beseda& v = p.besede[static_cast<size_t>(c)];
    if (v.oblika != "," || v.zacetek == std::string::npos) continue;
    const int32_t naslednja = c + 1;
    if (p.besede[static_cast<size_t>(naslednja)].zacetek == std::string::npos) continue;
    bool odvisnik = Osnova(p.besede[static_cast<size_t>(naslednja)].relacija) == "mark";
    for (int32_t h = 0; h < n && !odvisnik; ++h) {
      const std::string r = Osnova(p.besede[static_cast<size_t>(h)].relacija);
      if ((r == "advcl" || r == "ccomp" || r == "acl") && prva[static_cast<size_t>(h)] == naslednja) odvisnik = true;
    }
    if (odvisnik) return c;
  }
  return -1;
}

// The result word that starts at UTF-16 position `polozaj`, or -1.
int64_t BesedaNa(const T_LTXREZULTATI& r, uint64_t polozaj) {
  for (uint64_t b = 0; b < r.steviloBesed; ++b)
    if (r.besede[b].zacetek == polozaj) return static_cast<int64_t>(b);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  size_t najvec = 300, zgresenih = 0;
  uint32_t casPovediMs = 0;
  std::vector<std::string> argumenti;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sentences") == 0 && i + 1 < argc) najvec = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--sentence-ms") == 0 && i + 1 < argc)
      casPovediMs = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--misses") == 0 && i + 1 < argc) zgresenih = std::strtoull(argv[++i], nullptr, 10);
    else argumenti.push_back(argv[i]);
  }
  if (argumenti.size() != 2) {
    std::fprintf(stderr, "usage: %s [--sentences N] [--sentence-ms MS] [--misses K] <data folder> <treebank.conllu>\n",
                 argv[0]);
    return 2;
  }
  const std::vector<Poved> povedi = Beri(argumenti[1].c_str());
  if (povedi.empty()) {
    std::printf("no sentences in %s; nothing measured\n", argumenti[1].c_str());
    return 77;
  }
  RPreverjalnikServisa preverjalnik;
  if (!preverjalnik.Odpri(argumenti[0], casPovediMs)) return 1;
  const std::set<int32_t> vrste = VejiceInSlovnica();
  const T_LTXREZULTATI& r = preverjalnik.rezultati;

  size_t vzetih = 0, najdenih = 0, drugje = 0;
  uint64_t besed = 0, lazni = 0;
  std::map<int32_t, size_t> lazniPoVrstah, najdeniPoVrstah;
  for (const Poved& p : povedi) {
    if (vzetih >= najvec) break;
    const int32_t c = VejicaPredOdvisnikom(p);
    if (c < 0) continue;
    ++vzetih;
    // The unchanged sentence: its comma and grammar matches are false alarms
    // (or slips of the source).
    if (JeNapaka(preverjalnik.Preveri(Utf8VU16(p.besedilo)))) continue;
    besed += preverjalnik.Besed();
    for (uint64_t e = 0; e < r.steviloNapak; ++e)
      if (vrste.count(r.napake[e].vrstaNapake)) {
        ++lazni;
        ++lazniPoVrstah[r.napake[e].vrstaNapake];
        if (zgresenih > 0) std::printf("alarm %d (level %d) at word %llu: %s\n", r.napake[e].vrstaNapake, r.napake[e].raven,
                                       static_cast<unsigned long long>(r.napake[e].prvaBeseda), p.besedilo.c_str());
      }
    // Without the comma.
    const size_t odmik = p.besede[static_cast<size_t>(c)].zacetek;
    const std::string brez = p.besedilo.substr(0, odmik) + p.besedilo.substr(odmik + 1);
    const std::u16string t = Utf8VU16(brez);
    if (JeNapaka(preverjalnik.Preveri(t))) continue;
    const uint64_t naslednja = Utf8VU16(brez.substr(0, p.besede[static_cast<size_t>(c) + 1].zacetek - 1)).size();
    const int64_t b = BesedaNa(r, naslednja);
    bool najden = false, kjerkoli = false;
    for (uint64_t e = 0; e < r.steviloNapak && !najden; ++e) {
      const T_LTXREZNAPAKA& n = r.napake[e];
      if (!vrste.count(n.vrstaNapake)) continue;
      kjerkoli = true;
      if (b < 0) continue;
      const uint64_t w = static_cast<uint64_t>(b);
      najden = ((n.vrstaZamenjave == 5 || n.vrstaZamenjave == 15) && n.prvaBeseda == w) ||
               (n.vrstaZamenjave == 13 && w > 0 && n.konecBesed == w);
      if (najden) ++najdeniPoVrstah[n.vrstaNapake];
    }
    if (najden) ++najdenih;
    else if (kjerkoli) ++drugje;
    if (!najden && zgresenih > 0) {
      --zgresenih;
      std::printf("missed: %s\n", brez.c_str());
    }
  }
  const double odstotek = vzetih ? 100.0 * double(najdenih) / double(vzetih) : 0.0;
  std::printf("sentences with a comma before a subordinate or relative clause: %zu (of %zu read)\n", vzetih,
              povedi.size());
  std::printf("  comma deleted, found with the right replacement %zu (%.1f %%); another comma or grammar match "
              "only %zu\n",
              najdenih, odstotek, drugje);
  for (const auto& [vrsta, n] : najdeniPoVrstah) std::printf("    type %d: %zu\n", vrsta, n);
  std::printf("  unchanged sentences: %llu words, comma and grammar matches %llu (%.2f per 1,000 words)\n",
              static_cast<unsigned long long>(besed), static_cast<unsigned long long>(lazni),
              besed ? 1000.0 * double(lazni) / double(besed) : 0.0);
  for (const auto& [vrsta, n] : lazniPoVrstah) std::printf("    type %d: %zu\n", vrsta, n);
  return 0;
}
