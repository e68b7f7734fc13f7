/*
 * Expands the compact ending data into flat arrays of T_KONCNICA rows, one row for each pairing of
 * an ending with a tag, and hands out pointers to them. The first call of VrniTabeloKoncnic builds
 * the Slovenian, the German and the empty table together; later calls only pick one. Razsiri walks
 * a list of runs, finds each run's sequence by name through NajdiZaporedje and leaves the texts
 * that the rows point to in Tabela. Nothing changes a table after that build, so callers read it
 * without a lock. Each table closes with a row whose ending is null, where SteviloKoncnic stops.
 */
#include "engine/lexicon/koncnice.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/lexicon/koncnice_podatki.h"

namespace {

// Owns one expanded table. The rows hold bare pointers into nizi, so both must live equally long,
// and the rows of a copied Tabela would still point into the strings of the source.
struct Tabela {
  // Growing a deque at its end leaves its elements where they are. A vector would move them, and
  // since a short string usually keeps its characters inside the object, pointers already stored
  // in rows would dangle.
  std::deque<std::string> nizi;  // stable addresses for the rows' texts
  std::vector<T_KONCNICA> vrstice;

  // Keeps a copy of the text and returns a pointer that holds as long as the table does, provided
  // the stored string is neither changed nor removed.
  const char* Niz(const std::string& s) {
    nizi.push_back(s);
    return nizi.back().c_str();
  }
};

// Linear search by name up to the entry with a null name. It runs once per run during the build,
// so speed hardly matters.
const koncnice::T_ZAPOREDJE* NajdiZaporedje(const char* ime) {
  for (const koncnice::T_ZAPOREDJE* z = koncnice::Zaporedja; z->ime != nullptr; ++z) {
    if (std::strcmp(z->ime, ime) == 0) return z;
  }
  return nullptr;
}

// Appends the rows of a list of runs in source order, then the end row, so it is called once per
// table. For example the run "ven" with stem "v" and sequence SL-5 starts with the piece "en:
// Pkomein Pkometn-n", which gives two rows with the ending "ven"; the next piece, "na:" with five
// tags, gives five rows with the ending "vna". All of them carry the lemma ending "ven".
void Razsiri(const koncnice::T_TEK* teki, Tabela& t) {
  for (const koncnice::T_TEK* tek = teki; tek->osnovaLeme != nullptr; ++tek) {
    // The search result is used without a null test, so each sequence name in a run must exist in
    // Zaporedja, spelled exactly alike.
    const std::string vrstice = NajdiZaporedje(tek->zaporedje)->vrstice;
    // Stored once per run; all rows of the run share this pointer.
    const char* osnovaLeme = t.Niz(tek->osnovaLeme);
    size_t zacetek = 0;
    while (zacetek < vrstice.size()) {
      // The separator is the semicolon together with the space. An entity's own semicolon is
      // followed by the colon, as in "uje&scaron;: Gppsde--n-----n", so such a suffix is not cut
      // in two.
      size_t konec = vrstice.find("; ", zacetek);
      if (konec == std::string::npos) konec = vrstice.size();
      const std::string del = vrstice.substr(zacetek, konec - zacetek);
      // After the last piece this lands two past the end of the text, which ends the loop.
      zacetek = konec + 2;
      // Each piece needs this separator, as both the suffix and the start of the tags are taken
      // from its position. Position 0 means an empty suffix: the ending is then the stem itself.
      const size_t dvopicje = del.find(": ");
      const std::string koncnica = std::string(tek->osnova) + del.substr(0, dvopicje);
      const char* k = t.Niz(koncnica);
      // Only the stem-alone rows of the "ev" run have an exception.
      const bool izjema = std::strcmp(tek->osnovaLeme, "ev") == 0 && dvopicje == 0;
      size_t p = dvopicje + 2;
      while (p < del.size()) {
        size_t q = del.find(' ', p);
        if (q == std::string::npos) q = del.size();
        std::string oznaka = del.substr(p, q - p);
        // Pads to 18 characters, so that the 'x' lands at position 18: "Pkometn-n" gets nine
        // dashes and the 'x', 19 characters in all. A source tag may have at most 18 characters,
        // since resize would silently cut a longer one.
        oznaka.resize(18, '-');
        oznaka += 'x';
        // The length counts bytes of entity text, not letters: "&scaron;ka" is 10.
        T_KONCNICA v{k, osnovaLeme, t.Niz(oznaka), {nullptr, nullptr, nullptr, nullptr, nullptr},
                     int32_t(koncnica.size())};
        // Slots 1 to 4 stay null and so end the exception list. Two rows get this exception,
        // because the stem-alone piece of SL-4 has two tags, Psomein and Psometn-n.
        if (izjema) v.izjeme[0] = t.Niz("cev");
        t.vrstice.push_back(v);
        p = q + 1;
      }
    }
  }
  // SteviloKoncnic counts up to this row, so it must come after the last run.
  t.vrstice.push_back(T_KONCNICA{nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr, nullptr, nullptr}, 0});
}

}  // namespace

// Returns a pointer into a static table, never null; the caller must not free it. It stays valid
// until static objects are destroyed at exit, because no row is added after the build and the
// vectors no longer reallocate.
const T_KONCNICA* VrniTabeloKoncnic(int jezik) {
  static Tabela sl, de, prazna;
  static std::once_flag enkrat;
  // The language only constructs the statics once; filling them needs this guard. Threads that
  // arrive during the build wait here until all three tables are complete.
  std::call_once(enkrat, [] {
    Razsiri(koncnice::TekiSL, sl);
    Razsiri(koncnice::TekiDE, de);
    prazna.vrstice.push_back(T_KONCNICA{nullptr, nullptr, nullptr, {nullptr, nullptr, nullptr, nullptr, nullptr}, 0});
  });
  // Any code other than 0 and 1, negative ones included, falls through to the table that holds
  // just the end row, so callers can loop over it without a special case.
  if (jezik == 0) return sl.vrstice.data();
  if (jezik == 1) return de.vrstice.data();
  return prazna.vrstice.data();
}

// Counts by walking the whole table on each call, so a caller that needs the number repeatedly
// should keep it. A null table counts as 0.
int32_t SteviloKoncnic(const T_KONCNICA* tabela) {
  int32_t n = 0;
  while (tabela != nullptr && tabela[n].koncnica != nullptr) ++n;
  return n;
}
