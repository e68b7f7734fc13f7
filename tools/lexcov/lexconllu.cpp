// lexconllu: the lexicon measured on a CoNLL-U treebank of edited prose.
//
//   lexconllu [--typos N] [--seed S] [--top T] [--floor PERCENT]
//             [--typo-floors FLAGGED,FIRST] [--sentence-ms MS] DATA_FOLDER FILE.conllu
//
// --sentence-ms gives one sentence's parse that much time, as checkcorpus
// does (the service gives it 250 ms): a typo's suggestion follows the
// parse, so with a time no sentence needs the figures no longer depend on
// the machine's speed or load.
//
// Word tokens are the gold tokens written in letters only (punctuation,
// numbers in digits and tokens with a hyphen or digit are left out). It
// prints:
//  - tokens known, strict and lenient (as lexcov counts them; a token
//    followed by a gold "." token also counts when the lexicon knows it
//    with the period), overall and by the gold class;
//  - by class, the share of tokens one of whose readings has the gold
//    lemma, and the gold lemma with a tag that agrees with the gold tag in
//    class, case, number and gender;
//  - spelling matches (types 21 and 75) per 1,000 words when each
//    sentence is checked as the web service checks a paragraph, with the
//    most frequent matched words;
//  - a synthetic typo measure: in N known lower-case words of four letters
//    or more, one typo each (a letter dropped, doubled, swapped with its
//    neighbour, a neighbouring key, a caron dropped, a fifth each); a typo
//    that makes a word the lexicon accepts is drawn again (no spelling
//    checker can see it). The share the checker flags as misspelt, and the
//    share whose suggestion is the original word. The draw is fixed by the
//    seed and the treebank alone, so that figures of two lexicons compare:
//    the lower-case words of four letters or more are put in an order the
//    seed gives, the word at place i gets the kind i mod 5 and its typo from
//    a generator seeded by the seed and i, and each kind takes its first
//    N/5 words; a word the lexicon does not know, or without a place for
//    its kind, is passed over, and only it depends on the lexicon.
// With --top it lists the T most frequent unknown tokens and matched words.
// Exit code 1 when the file or the lexicon cannot be read, a check fails, or
// the lenient share of known tokens is under the floor, or the typos flagged
// or whose suggestion is the original are under theirs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/interface/ltx.h"
#include "platform/codepage.h"
#include "tests/support/besedilo_utf8.h"
#include "tools/checkcorpus/preverjalnik_servisa.h"
#include "tools/lexcov/drevesnica.h"
#include "tools/lexcov/pokritost.h"

namespace {

std::string VUtf8(const char16_t* s, size_t n) {
  if (n == 0) return {};
  std::string a(n * 3 + 1, '\0');
  const int m = plat::WideCharToMultiByte(plat::CP_UTF8, 0, s, static_cast<int>(n), a.data(),
                                          static_cast<int>(a.size()), nullptr, nullptr);
  a.resize(m < 0 ? 0 : static_cast<size_t>(m));
  return a;
}

double Delez(uint64_t x, uint64_t n) { return n ? 100.0 * double(x) / double(n) : 0.0; }

// A spelling match: its span in UTF-16 units and its suggestion.
struct Zadetek {
  uint64_t zacetek, konec;
  std::string predlog;
};

// The engine's checker as the web service sets it up, reduced to its
// spelling matches.
class Preverjalnik {
 public:
  bool Odpri(const std::string& mapa, uint32_t casPovediMs) { return servis_.Odpri(mapa, casPovediMs); }

  // The spelling matches of one paragraph; `besed` gains its words.
  std::vector<Zadetek> Preveri(const std::u16string& t, uint64_t* besed) {
    std::vector<Zadetek> zadetki;
    if (JeNapaka(servis_.Preveri(t))) {
      ++neuspelih;
      return zadetki;
    }
    const T_LTXREZULTATI& r = servis_.rezultati;
    *besed += servis_.Besed();
    for (uint64_t e = 0; e < r.steviloNapak; ++e) {
      const T_LTXREZNAPAKA& n = r.napake[e];
      if ((n.vrstaNapake != 21 && n.vrstaNapake != 75) || n.prvaBeseda >= n.konecBesed ||
          n.konecBesed > r.steviloBesed)
        continue;
      Zadetek z{r.besede[n.prvaBeseda].zacetek, r.besede[n.konecBesed - 1].konec, {}};
      z.konec = std::min<uint64_t>(std::max(z.konec, z.zacetek), t.size());
      if (n.predlog && n.predlog < r.dolzinaPredlogov) {
        const char16_t* p = r.predlogi + n.predlog;
        size_t m = 0;
        while (n.predlog + m < r.dolzinaPredlogov && p[m]) ++m;
        z.predlog = VUtf8(p, m);
      }
      zadetki.push_back(std::move(z));
    }
    return zadetki;
  }

  uint64_t neuspelih = 0;

 private:
  RPreverjalnikServisa servis_;
};

// A word token of the treebank: its sentence, its index there and where it
// starts in the sentence's text (bytes), npos when it was not found.
struct Beseda {
  size_t poved, zeton, odmik;
};

struct Stevci {
  uint64_t zetonov = 0, strogih = 0, blagih = 0, lem = 0, lemInOznak = 0;
};

bool SamoCrke(const std::string& oblika) {
  const std::vector<lexcov::Beseda> b = lexcov::Besede(oblika);
  return b.size() == 1 && b[0].besedilo == oblika;
}

// The lemma without its sense (" (...)") and without a numeral's value
// ("trije'3").
std::string BrezPomena(const std::string& lema) {
  std::string l = lema.substr(0, lema.find(" ("));
  const size_t v = l.find('\'');
  if (v != std::string::npos && v + 1 < l.size() && l[v + 1] >= '0' && l[v + 1] <= '9') l.resize(v);
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t tipkarskih = 500, seme = 1, najvec = 0, casPovediMs = 0;
  double prag = 0, pragOznacenih = 0, pragPopravljenih = 0;
  std::vector<std::string> argumenti;
  for (int i = 1; i < argc; ++i) {
    const bool vrednost = i + 1 < argc;
    if (std::strcmp(argv[i], "--typos") == 0 && vrednost) tipkarskih = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--seed") == 0 && vrednost) seme = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--top") == 0 && vrednost) najvec = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--sentence-ms") == 0 && vrednost)
      casPovediMs = uint32_t(std::strtoul(argv[++i], nullptr, 10));
    else if (std::strcmp(argv[i], "--floor") == 0 && vrednost) prag = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--typo-floors") == 0 && vrednost &&
             std::sscanf(argv[i + 1], "%lf,%lf", &pragOznacenih, &pragPopravljenih) == 2) ++i;
    else argumenti.push_back(argv[i]);
  }
  if (argumenti.size() != 2) {
    std::fprintf(stderr, "usage: lexconllu [--typos N] [--seed S] [--top T] [--floor PERCENT] "
                         "[--typo-floors FLAGGED,FIRST] DATA_FOLDER FILE.conllu\n");
    return 2;
  }
  std::ifstream f(argumenti[1]);
  if (!f) {
    std::fprintf(stderr, "lexconllu: cannot read %s\n", argumenti[1].c_str());
    return 1;
  }
  const std::vector<lexcov::ZlataPoved> povedi = lexcov::PreberiConllu(f);
  lexcov::Leksikon leksikon(argumenti[0]);
  Preverjalnik preverjalnik;
  if (!leksikon.ok() || !preverjalnik.Odpri(argumenti[0], casPovediMs)) {
    std::fprintf(stderr, "lexconllu: the lexicon data file in %s did not load\n", argumenti[0].c_str());
    return 1;
  }

  // Coverage and the gold readings.
  std::map<std::string, Stevci> poSkupinah;
  Stevci vse;
  std::map<std::string, uint64_t> neznane;
  std::vector<Beseda> kandidati;  // lower-case words, for the typos
  std::vector<bool> znana;        // by candidate: the lexicon knows it
  for (size_t p = 0; p < povedi.size(); ++p) {
    const lexcov::ZlataPoved& poved = povedi[p];
    bool prva = true;
    size_t odmik = 0;
    for (size_t k = 0; k < poved.zetoni.size(); ++k) {
      const lexcov::ZlatiZeton& z = poved.zetoni[k];
      const size_t najden = poved.besedilo.find(z.oblika, odmik);
      if (najden != std::string::npos) odmik = najden + z.oblika.size();
      if (z.upos == "PUNCT" || z.upos == "SYM" || !SamoCrke(z.oblika)) continue;
      const bool pika = k + 1 < poved.zetoni.size() && poved.zetoni[k + 1].oblika == ".";
      const auto sprejeta = [&](bool strogo) {
        return leksikon.Sprejeta(z.oblika, prva, strogo) || (pika && leksikon.Sprejeta(z.oblika + ".", prva, strogo));
      };
      Stevci& s = poSkupinah[lexcov::Skupina(z.xpos)];
      const bool strogo = sprejeta(true), blago = strogo || sprejeta(false);
      bool lema = false, lemaInOznaka = false;
      for (const auto& [l, oznaka] : leksikon.Branja(z.oblika)) {
        if (BrezPomena(l) != z.lema) continue;
        lema = true;
        lemaInOznaka = lemaInOznaka || lexcov::OznakaUstreza(z.xpos, oznaka);
      }
      for (Stevci* c : {&s, &vse}) {
        ++c->zetonov;
        c->strogih += strogo;
        c->blagih += blago;
        c->lem += lema;
        c->lemInOznak += lemaInOznaka;
      }
      if (!blago) ++neznane[z.oblika];
      if (najden != std::string::npos && lexcov::VrniZapis(z.oblika) == lexcov::Zapis::MALE &&
          Utf8VU16(z.oblika).size() >= 4) {
        kandidati.push_back({p, k, najden});
        znana.push_back(strogo);
      }
      prva = false;
    }
  }
  std::printf("word tokens %llu: known strict %.2f %%, lenient %.2f %%\n",
              static_cast<unsigned long long>(vse.zetonov), Delez(vse.strogih, vse.zetonov),
              Delez(vse.blagih, vse.zetonov));
  std::printf("%-12s %7s %8s %8s %8s %8s\n", "class", "tokens", "strict", "lenient", "lemma", "lem+tag");
  const auto vrstica = [](const char* ime, const Stevci& s) {
    std::printf("%-12s %7llu %7.2f%% %7.2f%% %7.2f%% %7.2f%%\n", ime, static_cast<unsigned long long>(s.zetonov),
                Delez(s.strogih, s.zetonov), Delez(s.blagih, s.zetonov), Delez(s.lem, s.zetonov),
                Delez(s.lemInOznak, s.zetonov));
  };
  for (const char* ime : {"noun", "proper noun", "adjective", "verb", "adverb", "pronoun", "numeral", "other"})
    if (poSkupinah.count(ime)) vrstica(ime, poSkupinah[ime]);
  vrstica("all", vse);
  if (najvec > 0) {
    std::vector<std::pair<uint64_t, std::string>> vrsta;
    for (const auto& [b, n] : neznane) vrsta.emplace_back(n, b);
    std::sort(vrsta.begin(), vrsta.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::printf("unknown tokens:");
    for (size_t i = 0; i < vrsta.size() && i < najvec; ++i)
      std::printf(" %s (%llu)", vrsta[i].second.c_str(), static_cast<unsigned long long>(vrsta[i].first));
    std::printf("\n");
  }

  // Spelling matches on the text as written.
  uint64_t besed = 0, zadetkov = 0;
  std::map<std::string, uint64_t> oznacene;
  for (const lexcov::ZlataPoved& poved : povedi) {
    const std::u16string t = Utf8VU16(poved.besedilo);
    for (const Zadetek& z : preverjalnik.Preveri(t, &besed)) {
      ++zadetkov;
      ++oznacene[VUtf8(t.data() + z.zacetek, z.konec - z.zacetek)];
    }
  }
  std::printf("spelling matches per 1,000 words: %.2f (%llu in %llu words)\n",
              besed ? 1000.0 * double(zadetkov) / double(besed) : 0.0, static_cast<unsigned long long>(zadetkov),
              static_cast<unsigned long long>(besed));
  if (najvec > 0) {
    std::vector<std::pair<uint64_t, std::string>> vrsta;
    for (const auto& [b, n] : oznacene) vrsta.emplace_back(n, b);
    std::sort(vrsta.begin(), vrsta.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::printf("matched words:");
    for (size_t i = 0; i < vrsta.size() && i < najvec; ++i)
      std::printf(" %s (%llu)", vrsta[i].second.c_str(), static_cast<unsigned long long>(vrsta[i].first));
    std::printf("\n");
  }

  // Synthetic typos in known words, each in its sentence, in the fixed
  // draw: the order comes from the seed alone, each word's kind from its
  // place, its typo from a generator of its own.
  std::vector<size_t> red(kandidati.size());
  for (size_t i = 0; i < red.size(); ++i) red[i] = i;
  std::mt19937 nakljucno(seme);
  for (size_t i = red.size(); i > 1; --i) std::swap(red[i - 1], red[nakljucno() % i]);
  uint64_t narejenih = 0, oznacenih = 0, popravljenih = 0;
  std::map<int, std::pair<uint64_t, uint64_t>> poVrstah;  // kind -> (made, first suggestion right)
  const auto delez = [&](int vrsta) {
    return tipkarskih / lexcov::STEVILO_TIPKARSKIH + (uint32_t(vrsta) < tipkarskih % lexcov::STEVILO_TIPKARSKIH);
  };
  for (size_t i = 0; i < red.size() && narejenih < tipkarskih; ++i) {
    const int vrsta = int(i % lexcov::STEVILO_TIPKARSKIH);
    if (!znana[red[i]] || poVrstah[vrsta].first >= delez(vrsta)) continue;
    const Beseda& b = kandidati[red[i]];
    const lexcov::ZlataPoved& poved = povedi[b.poved];
    const std::string& izvirna = poved.zetoni[b.zeton].oblika;
    std::seed_seq zrno{seme, uint32_t(i), uint32_t(uint64_t(i) >> 32)};
    std::mt19937 mesta(zrno);
    std::string tipkarska;
    for (int poskus = 0; poskus < 8 && tipkarska.empty(); ++poskus) {
      tipkarska = lexcov::NarediTipkarsko(izvirna, static_cast<lexcov::Tipkarska>(vrsta), mesta());
      if (!tipkarska.empty() && leksikon.Sprejeta(tipkarska, false, false)) tipkarska.clear();
    }
    if (tipkarska.empty()) continue;
    ++narejenih;
    const std::string besedilo =
        poved.besedilo.substr(0, b.odmik) + tipkarska + poved.besedilo.substr(b.odmik + izvirna.size());
    const uint64_t zacetek = Utf8VU16(poved.besedilo.substr(0, b.odmik)).size();
    uint64_t zanemari = 0;
    bool oznacena = false, popravljena = false;
    for (const Zadetek& z : preverjalnik.Preveri(Utf8VU16(besedilo), &zanemari)) {
      if (z.zacetek > zacetek || z.konec <= zacetek) continue;
      oznacena = true;
      popravljena = popravljena || z.predlog == izvirna;
    }
    oznacenih += oznacena;
    popravljenih += popravljena;
    ++poVrstah[vrsta].first;
    poVrstah[vrsta].second += popravljena;
  }
  std::printf("typos %llu (a fixed draw, seed %u): flagged %.2f %%, first suggestion the original %.2f %%\n",
              static_cast<unsigned long long>(narejenih), seme, Delez(oznacenih, narejenih),
              Delez(popravljenih, narejenih));
  static const char* const IMENA[] = {"dropped", "doubled", "swapped", "neighbour key", "caron dropped"};
  for (const auto& [vrsta, n] : poVrstah)
    std::printf("  %-14s %4llu, original first %.2f %%\n", IMENA[vrsta], static_cast<unsigned long long>(n.first),
                Delez(n.second, n.first));
  int rc = 0;
  if (preverjalnik.neuspelih) {
    std::printf("%llu checks failed\n", static_cast<unsigned long long>(preverjalnik.neuspelih));
    rc = 1;
  }
  if (Delez(vse.blagih, vse.zetonov) < prag) {
    std::printf("known tokens (lenient) %.2f %% are under the floor %.2f %%\n", Delez(vse.blagih, vse.zetonov), prag);
    rc = 1;
  }
  if (Delez(oznacenih, narejenih) < pragOznacenih || Delez(popravljenih, narejenih) < pragPopravljenih) {
    std::printf("typos flagged %.2f %% or with the original first %.2f %% are under the floors %.2f %%, %.2f %%\n",
                Delez(oznacenih, narejenih), Delez(popravljenih, narejenih), pragOznacenih, pragPopravljenih);
    rc = 1;
  }
  return rc;
}
