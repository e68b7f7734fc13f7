// The Slovenian phrase patterns (data/sl/phrases.txt) over the real lexicon:
// real sentences run through the segmenter, the tagger and PrAnalizaSL as
// the engine runs them, and checked at two levels:
//   - the candidate nodes the list gives the words (what the tagger's real
//     readings make of each pattern);
//   - the phrases the phrase grammar builds from them, by their span and
//     the start of their bracket string.
// The lexicon folder comes from TAVRIN_SL_LEXICON; without it the tests skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/evaluation/analiza_sl.h"
#include "engine/evaluation/tests/sl/celotna_analiza.h"
#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirke_parov.h"
#include "engine/records/podatki_besedila.h"
#include "engine/segmenter/rezalniki_jezikov.h"
#include "engine/tagger/oznacevalniki_jezikov.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/realni_leksikon.h"

namespace {

// A descriptor without its trailing '-', and "*N" when the node covers N > 1
// words.
std::string Kratko(const T_VOZLISCE_ANALIZE& v) {
  std::string o = v.Opis;
  o.erase(o.find_last_not_of('-') + 1);
  if (v.SteviloBesed > 1) o += "*" + std::to_string(v.SteviloBesed);
  return o;
}

// True when `niz` starts with the pieces of `vzorec` in order, "..." standing
// for any text between them.
bool Ustreza(const std::string& niz, const std::string& vzorec) {
  size_t p = 0, z = 0;
  bool prvi = true;
  while (true) {
    const size_t t = vzorec.find("...", z);
    const std::string kos = vzorec.substr(z, t == std::string::npos ? std::string::npos : t - z);
    if (prvi) {
      if (niz.compare(0, kos.size(), kos) != 0) return false;
      p = kos.size();
      prvi = false;
    } else if (!kos.empty()) {
      const size_t n = niz.find(kos, p);
      if (n == std::string::npos) return false;
      p = n + kos.size();
    }
    if (t == std::string::npos) return true;
    z = t + 3;
  }
}

std::string Zdruzi(const std::vector<std::string>& v, const char* med) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : med) + x;
  return s;
}

// Every bracket group "(...)" of a bracket string, outermost first.
std::vector<std::string> Skupine(const std::string& a) {
  std::vector<std::string> v;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != '(') continue;
    int globina = 0;
    for (size_t k = i; k < a.size(); ++k) {
      if (a[k] == '{' || a[k] == '<') {  // leaf contents hold no bracket of the notation
        const size_t t = a.find(a[k] == '{' ? '}' : '>', k);
        if (t == std::string::npos) break;
        k = t;
        continue;
      }
      globina += a[k] == '(' ? 1 : a[k] == ')' ? -1 : 0;
      if (globina == 0) {
        v.push_back(a.substr(i, k - i + 1));
        break;
      }
    }
  }
  return v;
}

// The word positions that the leaves of a bracket string name ("[3,4]"),
// in order, comma-separated.
std::string Besede(const std::string& g) {
  std::string v;
  for (size_t i = g.find('['); i != std::string::npos; i = g.find('[', i + 1)) {
    const size_t t = g.find(']', i);
    if (t == std::string::npos) break;
    v += (v.empty() ? "" : ",") + g.substr(i + 1, t - i - 1);
  }
  return v;
}

std::string Zaporedje(int32_t zacetek, int32_t konec) {
  std::string v;
  for (int32_t w = zacetek; w < konec; ++w) v += (v.empty() ? "" : ",") + std::to_string(w);
  return v;
}

// A phrase of a sentence: the words it must span and the start of its
// bracket string ("..." skips any text); a structure beginning with "!"
// must not be built over the words. `caka` empty: checked; otherwise why the
// case is not on yet (it runs under the DISABLED_ test below).
struct Zveza {
  const char* stavek;
  const char* besede;
  const char* zgradba;
  const char* caka;
};

// The Slovenian analyser, keeping the chart's constituents of the last
// sentence (the chart itself is emptied when the sentence is done): the
// cross-clause stage is the last one that sees the chart.
class SPosnetkomTabele : public PrAnalizaSL {
 public:
  using PrAnalizaSL::PrAnalizaSL;
  struct Clen {
    int32_t zacetek, konec;
    std::string niz;
  };
  int32_t PoveziSklice(int32_t nacin, char* niz, int64_t ocena, int32_t dolzina, const int32_t* deli,
                       T_ALTERNATIVA_DELA* alternative) override {
    if (nacin == 0) {
      cleniPovedi.clear();
      for (int32_t c = 1; c < steviloClenov; ++c)
        // Complete constituents and the wrapped copies (a prepositional
        // coordination is stored wrapped as a predicate-object group).
        if (const uint8_t st = cleni[c].Stopnja;
            st == STOPNJA_CLENA_KONCAN || (st >= STOPNJA_OVITA && st <= STOPNJA_OVITA_203))
          cleniPovedi.push_back({cleni[c].Zacetek, cleni[c].Konec, NizClena(cleni[c])});
    }
    return PrAnalizaSL::PoveziSklice(nacin, niz, ocena, dolzina, deli, alternative);
  }
  std::vector<Clen> cleniPovedi;
};

class FrazeSL : public ::testing::Test, public testna::RCelotnaAnaliza<SPosnetkomTabele> {
 protected:
  static void SetUpTestSuite() { NaloziLeksikon(); }
  static void TearDownTestSuite() { SprostiLeksikon(); }
  void SetUp() override { Vzpostavi(); }

  // The first word, from `od` on, whose text is `beseda` (entity text); -1.
  int32_t Polozaj(const std::string& beseda, int32_t od = 0) const {
    for (int32_t w = od; w < izhod->steviloBesed; ++w)
      if (Beseda(w) == beseda) return w;
    return -1;
  }

  // The span [zacetek, konec) of the first run of words that spells `besede`
  // (UTF-8, blanks between words ignored).
  bool Razpon(const std::string& besede, int32_t* zacetek, int32_t* konec) const {
    std::string cilj;
    for (char c : Utf8VEntitete(besede))
      if (c != ' ') cilj += c;
    for (int32_t z = 0; z < izhod->steviloBesed; ++z) {
      std::string s;
      for (int32_t k = z; k < izhod->steviloBesed && s.size() < cilj.size(); ++k) {
        s += Beseda(k);
        if (s == cilj) {
          *zacetek = z;
          *konec = k + 1;
          return true;
        }
      }
    }
    return false;
  }

  // The descriptors of the candidate nodes at word w.
  std::vector<std::string> Vozlisca(int32_t w) const {
    std::vector<std::string> v;
    for (int32_t i = 0; i < analizator->steviloVozlisc; ++i)
      if (analizator->vozlisca[i].Enota == w) v.push_back(Kratko(analizator->vozlisca[i]));
    return v;
  }

  // The analysis must hold a constituent over the case's words whose string
  // fits the case's structure: a complete constituent of the chart over
  // exactly those words, or a group of a clause analysis whose leaves name
  // exactly those words.
  void Preveri(const Zveza& z) {
    SCOPED_TRACE(std::string(z.stavek) + " / " + z.besede + (*z.caka ? std::string(" (") + z.caka + ")" : ""));
    Analiziraj(z.stavek);
    int32_t zacetek = 0, konec = 0;
    ASSERT_TRUE(Razpon(z.besede, &zacetek, &konec)) << "no such words";
    std::vector<std::string> c;
    std::string stavki;
    for (int32_t s = 0; s < izhod->steviloStavkov; ++s) {
      if (izhod->analizaStavka[s] <= 0) continue;
      const std::string a = izhod->VrniNiz(izhod->analizaStavka[s]);
      stavki += "\n  " + a;
      for (const std::string& g : Skupine(a))
        if (Besede(g) == Zaporedje(zacetek, konec)) c.push_back(g);
    }
    for (const SPosnetkomTabele::Clen& k : analizator->cleniPovedi)
      if (k.zacetek == zacetek && k.konec == konec) c.push_back(k.niz);
    const bool ne = z.zgradba[0] == '!';
    const std::string zgradba = z.zgradba + (ne ? 1 : 0);
    bool najden = false;
    for (const std::string& s : c) najden = najden || Ustreza(s, zgradba);
    EXPECT_NE(najden, ne) << (ne ? "do not want " : "want ") << zgradba
                          << "\nover the words:" << (c.empty() ? " none" : "\n  " + Zdruzi(c, "\n  "))
                          << "\nthe clauses:" << (stavki.empty() ? " none" : stavki);
  }

};

// Every lemma element of the list names an entry of the real lexicon: a
// misspelt lemma or a missing sense ("ob" for "ob (m)") would leave the
// element matching by its tag text alone.
TEST_F(FrazeSL, EveryLemmaElementNamesAnEntry) {
  Analiziraj("Mama kuha.");
  ASSERT_GT(analizator->steviloVzorcev, 0);
  // The element lines of the list in order, as written.
  std::vector<std::string> vrstice;
  std::string tekst = testna::PreberiDatoteko(testna::SeznamVzorcev());
  for (size_t z = 0, t; z < tekst.size(); z = t + 1) {
    t = tekst.find('\n', z);
    if (t == std::string::npos) t = tekst.size();
    const std::string v = tekst.substr(z, t - z);
    if (v == "$") break;
    if (!v.empty() && v[0] != '/' && v[0] != '#') vrstice.push_back(v);
  }
  size_t k = 0;
  for (int32_t i = 0; i < analizator->steviloVzorcev; ++i) {
    const T_VNOSSEZNAMA& p = analizator->vzorci[i];
    for (int32_t e = 0; e < p.steviloElementov; ++e, ++k) {
      ASSERT_LT(k, vrstice.size());
      if (vrstice[k][0] == '*') {
        EXPECT_GT(p.idGesel[e], 0) << p.ime << ": " << vrstice[k];
      }
    }
  }
  EXPECT_EQ(k, vrstice.size());
}

// A number in figures has a reading for every gender, number and case; the
// patterns that do not copy those letters must still give such a word one
// node each, not one per reading.
TEST_F(FrazeSL, GiveANumberInFiguresOneNodePerPattern) {
  for (const char* stavek :
       {"Odprto je od 8. do 16. ure.", "Rok je 31. 12. 2026.", "Tam je 5 parkov.", "Pridem ob 9. uri ali ob treh."}) {
    SCOPED_TRACE(stavek);
    Analiziraj(stavek);
    for (int32_t w = 0; w < izhod->steviloBesed; ++w) {
      std::vector<std::string> v = Vozlisca(w);
      std::sort(v.begin(), v.end());
      for (size_t i = 1; i < v.size(); ++i) {
        const std::string k = v[i].substr(0, 3);
        if (k.compare(0, 2, "DX") == 0 || k == "PCP" || k == "PRV") {
          EXPECT_NE(v[i], v[i - 1]) << "word " << Beseda(w);
        }
      }
    }
  }
}

// The candidate nodes of the list at words of real sentences: the node must
// be among those of the word ("*N" a node over N words).
TEST_F(FrazeSL, GiveTheirNodesToRealWords) {
  struct Primer {
    const char* stavek;
    const char* beseda;  // its first occurrence, or the one after `po`
    const char* po;      // "" or a word before it
    const char* vozlisce;
  };
  const std::vector<Primer> primeri = {
      // punctuation
      {"Jabolka, hruške in slive.", ",", "", "LOC------------zv-----v"},
      {"Jabolka, hruške in slive.", ",", "", "LOC------------vd-----v"},
      {"Jabolka, hruške in slive.", ",", "", "LOC------------vp-----v"},
      {"Rekel je: pridem.", ":", "", "LOC------------k------d"},
      {"Prišel je; ostal ni.", ";", "", "LOC------------k-----vp"},
      // conjunctions
      {"Jabolka, hruške in slive.", "in", "", "VEZ------------vpi-a"},
      {"Kava ali čaj.", "ali", "", "VEZ------------vpa-a"},
      {"Sonce pa dež.", "pa", "", "VEZ------------vpp-a"},
      {"Ne jabolka, temveč hruške.", "temveč", "", "VEZ------------vpp-a"},
      {"Rekel je, da pride.", "da", "", "VEZ------------zodi"},
      // two-part conjunctions: the first part and the second
      {"Ni prišel niti Janez niti Metka.", "niti", "", "VEZ------------vpi--vn"},
      {"Ni prišel niti Janez niti Metka.", "niti", "Janez", "VEZ------------vpi-adn"},
      {"Pride bodisi Janez bodisi Metka.", "bodisi", "", "VEZ------------vpa--v"},
      {"Pride bodisi Janez bodisi Metka.", "bodisi", "Janez", "VEZ------------vpa-ad"},
      {"Prišel je ne le Janez, ampak tudi Metka.", "ne", "", "VEZ------------vpi--v*2"},
      {"Prišel je ne le Janez, ampak tudi Metka.", "ampak", "", "VEZ------------vpi-ad*2"},
      {"Tako Janez kot Metka sta prišla.", "Tako", "", "VEZ------------vpi--v"},
      {"Tako Janez kot Metka sta prišla.", "kot", "", "VEZ------------vpi-ad"},
      // adverbs
      {"To je zelo lep park.", "zelo", "", "PRV------------o"},
      {"Danes je toplo.", "toplo", "", "PRV------------o-p"},
      {"Tam je veliko ljudi.", "veliko", "", "PRV-------r----o----k"},
      // numerals with nouns
      {"Tam je pet parkov.", "pet", "", "PRVm-----mr----o----g"},
      {"Tam je 5 parkov.", "5", "", "PRVm-----------o----g"},
      {"Tam je 5 parkov.", "5", "", "PCP------------og"},
      {"Tam je pet parkov.", "parkov", "", "SCPmmr--m"},
      {"Kupil je 5 kg moke.", "5", "", "PCP------------og*2"},
      // dates
      {"Prišel je 15. 3. zvečer.", "15.", "", "DXD------------d"},
      {"Prišel je 15. 3. zvečer.", "3.", "", "DXM------------b"},
      {"Rojen je bil 15. marca 2025 v Mariboru.", "15.", "", "DXD------------d"},
      // the tagger reads a whole date in figures as one reading over its words
      {"Rok je 31. 12. 2026.", "31.", "", "DXT*3"},
      {"Rojen je bil 15. marca 2025 v Mariboru.", "marca", "", "DXM------------ac"},
      {"Rojen je bil 15. marca 2025 v Mariboru.", "2025", "", "DXL------------a--a"},
      {"Pogodba velja od 3.5.2021 naprej.", "3.5.2021", "", "DXT"},
      {"Podpisali smo jo dne 15. marca 2025.", "dne", "", "DXP------------a"},
      // intervals and times
      {"Odprto je od 8. do 16. ure.", "od", "", "DXE------------ccc*5"},
      {"Odprto je od 8. do 16. ure.", "od", "", "DXE------------ccc*4"},
      {"Pridem ob 9. uri.", "ob", "", "DXC------------abb*3"},
      {"Pridem ob 8.30.", "ob", "", "DXC------------aab*2"},
      {"Pridem ob pol treh.", "ob", "", "DXC------------adca*3"},
      {"Pridem ob 9. uri zvečer.", "zvečer", "", "DXN------------p"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(std::string(p.stavek) + " / " + p.beseda);
    Analiziraj(p.stavek);
    const int32_t po = *p.po ? Polozaj(Utf8VEntitete(p.po)) : 0;
    ASSERT_GE(po, 0);
    const int32_t w = Polozaj(Utf8VEntitete(p.beseda), po);
    ASSERT_GE(w, 0) << "no such word";
    const std::vector<std::string> v = Vozlisca(w);
    EXPECT_NE(std::find(v.begin(), v.end(), p.vozlisce), v.end()) << "nodes: " << Zdruzi(v, " ");
  }
}

const std::vector<Zveza>& Zveze() {
  static const std::vector<Zveza> z = {
      // noun phrases: modifier and head
      {"To je lep park.", "lep park", "(-SFR:(-DSF:...(-JED:", ""},
      {"Vidim zelo lep park.", "zelo lep park", "(-SFR:(-DSF:...(-PRV...(-JED:", ""},
      {"Moja stara mama kuha.", "Moja stara mama", "(-SFR:(-DSF:...(-JED:", ""},
      // prepositional phrases, one a case
      {"Pridem brez brata.", "brez brata", "(-PZV:(-PRE:...(-JED:", ""},
      {"Grem k bratu.", "k bratu", "(-PZV:(-PRE:...(-JED:", ""},
      {"Gledam skozi okno.", "skozi okno", "(-PZV:(-PRE:...(-JED:", ""},
      {"Živim v lepem mestu.", "v lepem mestu", "(-PZV:(-PRE:...(-JED:", ""},
      {"Grem z bratom.", "z bratom", "(-PZV:(-PRE:...(-JED:", ""},
      {"Grem z njim.", "z njim", "(-PZV:(-PRE:...(-JED:(-OSZ", ""},
      {"Knjiga je na mizi.", "na mizi", "(-PZV:(-PRE:...(-JED:", ""},
      // the case the preposition governs decides
      {"Grem brez brat.", "brez brat", "!(-PZV:", ""},
      {"Grem k brata.", "k brata", "!(-PZV:", ""},
      {"Grem v mesto.", "v mesto", "(-PZV:(-PRE:...(-JED:", ""},
      {"Stojim pred hišo.", "pred hišo", "(-PZV:(-PRE:...(-JED:", ""},
      {"Živim pri mojem bratu.", "pri mojem bratu", "(-PZV:(-PRE:...(-PRS...(-JED:", ""},
      // coordination
      {"Jabolka in hruške so zrele.", "Jabolka in hruške", "(-SFR:(-DSF:...(-VEZni-...(-DSF:", ""},
      {"Kava ali čaj?", "Kava ali čaj", "(-SFR:(-DSF:...(-VEZna-...(-DSF:", ""},
      {"Jabolka ter hruške so zrele.", "Jabolka ter hruške", "(-SFR:(-DSF:...(-VEZni-...(-DSF:", ""},
      // an adversative conjunction does not join two noun groups
      {"Janez pa Metka.", "Janez pa Metka", "!(-SFR:(-DSF:...(-VEZnp-", ""},
      {"Živim v mestu in na vasi.", "v mestu in na vasi", "...(-PDO-:(-PZV:(-PRE:...(-VEZni-...(-PZV:(-PRE:", ""},
      {"To je lep in velik park.", "lep in velik park", "(-SFR:(-DSF:...(-VEZni-...(-JED:", ""},
      // a comma between list members joins them as "in" does; the members
      // after it are one coordination, named by reference
      {"Jabolka, hruške in slive so zrele.", "Jabolka, hruške in slive", "(-SFR:(-DSF:...(-VEZni-:[1]),(-DSF:(n#", ""},
      {"Jabolka, hruške in slive so zrele.", "hruške in slive", "(-SFR:(-DSF:...(-VEZni-:{", ""},
      {"Ni prišel niti Janez niti Metka.", "niti Janez niti Metka", "(-SFR:(-DSF:...(-VEZni-",
       "the pair record of the first \"niti\" is in the data, yet no constituent spans the two parts with "
       "their members"},
      // numerals with nouns
      {"Vidim dva parka.", "dva parka", "(-SFR:(-DSF:...(-JED:", ""},
      {"Tam je pet parkov.", "pet parkov", "...(-STVg...(-JED:", ""},
      {"Čakali smo 3 dni.", "3 dni", "...(-STVga:{3}...(-JED:(-SAM", ""},
      {"Tam je 5 parkov.", "5 parkov", "...(-STVga:{5}...(-JED:(-SAM", ""},
      {"Vidim 3 parke in 2 hiši.", "3 parke", "...(-STVga:{3}...(-JED:(-SAM", ""},
      {"Vidim 3 parke in 2 hiši.", "2 hiši", "...(-STVga:{2}...(-JED:(-SAM", ""},
      // dates
      {"Rok je 31. 12. 2026.", "31. 12. 2026", "(-PDOc:(-XLEa:{a,a31,al,a-2026}", ""},
      {"Rojen je bil 15. marca 2025.", "15. marca 2025", "(-PDOc:(-XLEa:{a,a15,bc,a-2025}", ""},
      {"Pogodba velja od 3.5.2021 naprej.", "3.5.2021", "(-PDOc:(-XLEa:{a,a03,ae,a-2021}", ""},
      {"Podpisali smo jo dne 15. marca 2025.", "dne 15. marca 2025", "(-PDOc:(-XLEa:{a,a15,bc,a-2025}", ""},
      // intervals and times
      {"Odprto je od 8. do 16. ure.", "od 8. do 16. ure", "(-PDOc:(-XLEb:{acc}", ""},
      {"Odprto je od 8. do 16.", "od 8. do 16.", "(-PDOc:(-XLEb:{acc}", ""},
      {"Pridem ob 9. uri.", "ob 9. uri", "(-PDOc:(-XLEc:{a,d-09,---,---}", ""},
      {"Pridem ob 8.30.", "ob 8.30", "(-PDOc:(-XLEc:{a,e-08,e30,---}", ""},
      {"Pridem ob 9. uri zvečer.", "ob 9. uri zvečer", "(-PDOc:(-XLEc:{a,dp09,---,---}", ""},
      {"Pridem ob pol treh.", "ob pol treh", "(-PDOc:(-XLEc:{a,b-02,d30,---}", ""},
  };
  return z;
}

// Checked cases: the phrases the grammar builds now.
TEST_F(FrazeSL, BuildTheirPhrases) {
  for (const Zveza& z : Zveze())
    if (*z.caka == 0) Preveri(z);
}

// Cases still waiting (run with --gtest_also_run_disabled_tests to see what
// the analysis gives them now).
TEST_F(FrazeSL, DISABLED_PendingPhrases) {
  for (const Zveza& z : Zveze())
    if (*z.caka != 0) Preveri(z);
}

}  // namespace
