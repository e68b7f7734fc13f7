// Token coverage of text against a lexicon: the word tokens of a line and
// whether a token, as written, is a word the lexicon accepts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PrZbirka2;

namespace lexcov {

// A word token of a line: a run of letters (hyphens, apostrophes, digits
// and other characters split words), and whether a period follows it (an
// abbreviation is looked up with its period).
struct Beseda {
  std::string besedilo;
  bool pika = false;
};
std::vector<Beseda> Besede(const std::string& vrstica);

// How a token is written.
enum class Zapis { MALE, VELIKA_ZACETNICA, VSE_VELIKE, MESANO };
Zapis VrniZapis(const std::string& beseda);

// A lexicon data file loaded in memory, with word acceptance checks.
class Leksikon {
 public:
  // Loads PRSLSL.QDX from `mapa`; `ok()` tells whether it loaded.
  explicit Leksikon(const std::string& mapa);
  ~Leksikon();
  bool ok() const { return ok_; }
  double SekundeNalaganja() const { return sekunde_; }

  // The case flags (0 lower case, 1 capitalised, 2 all capitals, 4 mixed)
  // of the entries of the token's readings; empty when it has none.
  std::vector<int32_t> Zastavice(const std::string& beseda);

  // Strict: the token is accepted as written: a lower-case token needs an
  // entry written in lower case, a capitalised one a proper name or
  // (first in its sentence) any entry, an all-capitals one an entry written
  // so. Lenient: a capitalised, all-capitals or mixed token is accepted
  // whatever the entry's case, as a spelling checker does.
  bool Sprejeta(const std::string& beseda, bool prvaVPovedi, bool strogo);

  // Checks a known word: a reading of `oblika` has the lemma `lema` (with
  // its sense, as the lexicon gives it) and a tag that `vzorec` matches
  // ('-' matches any letter, a shorter pattern any rest); with `tvori` the
  // lexicon also generates `oblika` for that lemma and tag. Empty when it
  // holds, else what failed.
  std::string Preveri(const std::string& oblika, const std::string& lema, const std::string& vzorec, bool tvori);

  // Every reading of a token as (lemma with its sense, tag), UTF-8; empty
  // when it has none.
  std::vector<std::pair<std::string, std::string>> Branja(const std::string& beseda);

  // True when a lemma pattern ("v (m)+D*", "biti+G*", "kdor koli+Z*")
  // names a reading: its lemma with sense and the start of its tag.
  bool RazresiVzorec(const std::string& vzorec);

 private:
  struct Podatki;
  std::unique_ptr<Podatki> p_;
  bool ok_ = false;
  double sekunde_ = 0;
};

}  // namespace lexcov
