/*
 * Turns a CoNLL-U stream into sentences of gold tokens, compares a gold tag with one of our
 * positional tags, and makes a single typo in a word. Tag comparison maps the class letter first,
 * then walks a per-class table of positions and parallel letter strings. Typos are made on UTF-16
 * text, so that a letter such as č is one unit, and the result goes back to UTF-8. The functions
 * keep no state between calls; the tables are constant.
 */
#include "tools/lexcov/drevesnica.h"

#include <cstring>
#include <map>

#include "platform/codepage.h"
#include "tests/support/besedilo_utf8.h"
#include "tests/support/conllu.h"

namespace lexcov {
namespace {

using conllu::Stolpci;

// The buffer is large enough because a UTF-16 unit needs at most three UTF-8 bytes, and a
// surrogate pair takes four for its two units. A negative count gives an empty string.
std::string VUtf8(const std::u16string& s) {
  if (s.empty()) return {};
  std::string a(s.size() * 3 + 1, '\0');
  const int n = plat::WideCharToMultiByte(plat::CP_UTF8, 0, s.data(), static_cast<int>(s.size()), a.data(),
                                          static_cast<int>(a.size()), nullptr, nullptr);
  a.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return a;
}

// Gold class letter (English) -> ours.
char NasRazred(char zlati) {
  static const std::map<char, char> razredi = {{'N', 'S'}, {'V', 'G'}, {'A', 'P'}, {'R', 'R'}, {'P', 'Z'},
                                              {'M', 'K'}, {'S', 'D'}, {'C', 'V'}, {'Q', 'L'}, {'I', 'M'},
                                              {'Y', 'O'}, {'X', 'N'}};
  const auto i = razredi.find(zlati);
  return i == razredi.end() ? '\0' : i->second;
}

// One feature of a class: where it stands in the gold tag and in ours, and
// its gold letters with our letters at the same index.
struct Lastnost {
  size_t zlato, nase;
  const char* zlate;
  const char* nase_;
};

// Each pair below is matched by index, so both strings must keep the same length and order: gold
// 'g' at index 1 becomes our 'r'.
constexpr const char* SKLONI = "ngdali";
constexpr const char* NASI_SKLONI = "irdtmo";
constexpr const char* STEVILA = "sdp";
constexpr const char* NASA_STEVILA = "edm";
constexpr const char* SPOLI = "mfn";
constexpr const char* NASI_SPOLI = "mzs";

// Positions count from 0, the class letter. They differ between the two tags for 'M' and 'S', and
// a class without a row is compared by its class letter alone.
std::vector<Lastnost> Lastnosti(char razred) {
  switch (razred) {
    case 'N': return {{4, 4, SKLONI, NASI_SKLONI}, {3, 3, STEVILA, NASA_STEVILA}, {2, 2, SPOLI, NASI_SPOLI}};
    case 'A':
    case 'P': return {{5, 5, SKLONI, NASI_SKLONI}, {4, 4, STEVILA, NASA_STEVILA}, {3, 3, SPOLI, NASI_SPOLI}};
    case 'M': return {{5, 4, SKLONI, NASI_SKLONI}, {4, 3, STEVILA, NASA_STEVILA}, {3, 2, SPOLI, NASI_SPOLI}};
    case 'V': return {{5, 5, STEVILA, NASA_STEVILA}, {6, 6, SPOLI, NASI_SPOLI}};
    case 'S': return {{1, 3, SKLONI, NASI_SKLONI}};
    default: return {};
  }
}

// The Slovenian keyboard's letter rows.
const std::u16string VRSTE_TIPK[] = {u"qwertzuiopšđ", u"asdfghjklčćž", u"yxcvbnm"};

// The key to the right, or to the left at a row's end: 'p' gives 'š', 'm' gives 'n'. 0 means the
// character is in no row.
char16_t SosednjaTipka(char16_t z) {
  for (const std::u16string& vrsta : VRSTE_TIPK) {
    const size_t i = vrsta.find(z);
    if (i != std::u16string::npos) return i + 1 < vrsta.size() ? vrsta[i + 1] : vrsta[i - 1];
  }
  return 0;
}

char16_t BrezStresice(char16_t z) {
  switch (z) {
    case u'č': return u'c';
    case u'š': return u's';
    case u'ž': return u'z';
    default: return 0;
  }
}

}  // namespace

std::vector<ZlataPoved> PreberiConllu(std::istream& vhod) {
  std::vector<ZlataPoved> povedi;
  ZlataPoved p;
  // Also drops a block without tokens, together with its text, so repeated blank lines add no
  // sentences. The reset gives the moved-from p a known state again.
  const auto zakljuci = [&] {
    if (!p.zetoni.empty()) povedi.push_back(std::move(p));
    p = ZlataPoved();
  };
  for (std::string v; std::getline(vhod, v);) {
    if (v.empty()) {
      zakljuci();
      continue;
    }
    if (v.rfind("# text = ", 0) == 0) {
      p.besedilo = v.substr(9);
      continue;
    }
    if (v[0] == '#') continue;
    const std::vector<std::string> s = Stolpci(v);
    // A range such as "3-4" or an empty node such as "5.1" fails the digits-only test on the ID.
    if (s.size() != 10 || s[0].empty() || s[0].find_first_not_of("0123456789") != std::string::npos) continue;
    p.zetoni.push_back({s[1], s[2], s[3], s[4]});
  }
  // The last sentence may end at the end of the input without a blank line.
  zakljuci();
  return povedi;
}

std::string Skupina(const std::string& xpos) {
  switch (xpos.empty() ? '\0' : xpos[0]) {
    case 'N': return xpos.size() > 1 && xpos[1] == 'p' ? "proper noun" : "noun";
    case 'A': return "adjective";
    case 'V': return "verb";
    case 'R': return "adverb";
    case 'P': return "pronoun";
    case 'M': return "numeral";
    default: return "other";
  }
}

bool OznakaUstreza(const std::string& xpos, const std::string& nasa) {
  if (xpos.empty() || nasa.empty() || NasRazred(xpos[0]) != nasa[0]) return false;
  for (const Lastnost& l : Lastnosti(xpos[0])) {
    // A feature the gold tag leaves out or marks '-' sets no condition.
    if (l.zlato >= xpos.size() || xpos[l.zlato] == '-') continue;
    const char* najdena = std::strchr(l.zlate, xpos[l.zlato]);
    if (najdena == nullptr) continue;
    const char nas = l.nase_[najdena - l.zlate];
    // Gold "Ncmsn" asks for 'i' at 4, 'e' at 3 and 'm' at 2; a '-' in our tag there is a mismatch.
    if (l.nase >= nasa.size() || nasa[l.nase] != nas) return false;
  }
  return true;
}

std::string NarediTipkarsko(const std::string& beseda, Tipkarska vrsta, uint32_t mesto) {
  const std::u16string s = Utf8VU16(beseda);
  std::vector<size_t> mesta;
  for (size_t i = 0; i < s.size(); ++i) {
    switch (vrsta) {
      // Dropping the only letter would leave an empty string, which callers read as no typo.
      case Tipkarska::IZPUSCENA: if (s.size() > 1) mesta.push_back(i); break;
      case Tipkarska::PODVOJENA: mesta.push_back(i); break;
      // Swapping equal letters would change nothing, and the bound keeps t[i + 1] valid in the
      // swap below.
      case Tipkarska::ZAMENJANA: if (i + 1 < s.size() && s[i] != s[i + 1]) mesta.push_back(i); break;
      case Tipkarska::SOSEDNJA: if (SosednjaTipka(s[i])) mesta.push_back(i); break;
      case Tipkarska::BREZ_STRESICE: if (BrezStresice(s[i])) mesta.push_back(i); break;
    }
  }
  if (mesta.empty()) return {};
  // The early return above keeps the divisor from being zero. For a swap in "miza" the places are
  // 0, 1, 2, so mesto 5 picks 2 and gives "miaz".
  const size_t i = mesta[mesto % mesta.size()];
  std::u16string t = s;
  switch (vrsta) {
    case Tipkarska::IZPUSCENA: t.erase(i, 1); break;
    case Tipkarska::PODVOJENA: t.insert(i, 1, s[i]); break;
    case Tipkarska::ZAMENJANA: std::swap(t[i], t[i + 1]); break;
    case Tipkarska::SOSEDNJA: t[i] = SosednjaTipka(s[i]); break;
    case Tipkarska::BREZ_STRESICE: t[i] = BrezStresice(s[i]); break;
  }
  return VUtf8(t);
}

}  // namespace lexcov
