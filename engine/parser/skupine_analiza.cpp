// The analyser's side of the group features: a constituent reference "(-#n"
// stands for the stored text of chart entry n, which the analyser resolves
// before the text-only functions of engine/parser/skupine.h see it; and the
// special-lemma test, which follows every "#n" of a text into the chart and
// remembers each entry's answer in the entry.
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <iterator>

#include "engine/parser/analiza1.h"
#include "engine/parser/skupine.h"
#include "engine/records/vozlisca.h"

namespace {

// Nesting of references followed by the special-lemma test. Parser output
// nests a few levels (the expansion of references gives up past 19); the
// bound keeps a self-referring or corrupt chart from exhausting the stack.
// A reference past it counts as holding no special lemma.
constexpr int32_t kNajvecGlobineSklicev = 64;

// Special-id numbers of the lexicon file's list that mark the lemmas the
// valency check treats apart: the answer is 1 for these, in this order, ...
constexpr int32_t kPosebneLeme[] = {0, 1, 3, 61, 4, 5, 6, 7, 8, 9, 40, 54, 69, 79, 88, 2};
// ... and 2 for this one.
constexpr int32_t kPosebnaLemaDruga = 50;

// Cache byte of an entry whose text is being scanned, so that a text that
// refers back to it adds nothing and does not recurse. Answers are stored as
// 1 + the answer (1 to 3); 0 means not yet known.
constexpr uint8_t kVTeku = 0xFF;
constexpr uint8_t kNajvecjiOdgovor = 3;

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// The decimal number at t (0 when none; numbers past int32 stay above every
// entry count) and the position after its digits.
int64_t CitajStevilo(const char* t, const char** naprej) {
  int64_t n = 0;
  for (; JeStevka(*t); ++t)
    if (n <= INT32_MAX) n = n * 10 + (*t - '0');
  *naprej = t;
  return n;
}

// The hexadecimal id at t, 0 when there is none.
uint32_t CitajId(const char* t) {
  uint64_t v = 0;
  for (;; ++t) {
    int32_t d;
    if (JeStevka(*t)) d = *t - '0';
    else if (*t >= 'a' && *t <= 'f') d = *t - 'a' + 10;
    else if (*t >= 'A' && *t <= 'F') d = *t - 'A' + 10;
    else break;
    v = v * 16 + static_cast<uint32_t>(d);
    if (v > UINT32_MAX) v = UINT32_MAX;
  }
  return static_cast<uint32_t>(v);
}

// The stored text of chart entry n; null when n names no entry (0 is the
// scratch entry), the table or the pool is not there, or the entry's offset
// does not lead to a terminated text inside the pool.
const char* BesediloClena(const PrAnaliza1& a, int64_t n) {
  if (a.cleni.p == nullptr || a.nizi.p == nullptr) return nullptr;
  if (n <= 0 || n >= a.steviloClenov || n >= a.cleni.kapaciteta) return nullptr;
  const int64_t odmik = a.cleni[n].OdmikNiza;
  if (odmik < 0 || odmik >= a.nizi.kapaciteta) return nullptr;
  const char* t = a.nizi.p + odmik;
  if (std::memchr(t, 0, static_cast<size_t>(a.nizi.kapaciteta - odmik)) == nullptr) return nullptr;
  return t;
}

// A reference node "(" marker "#" digits: the text it stands for, null when
// it names no entry. Any other text stands for itself.
const char* RazresiSklic(const PrAnaliza1& a, const char* t, bool* napaka) {
  *napaka = false;
  if (t == nullptr || t[0] != '(' || t[1] == 0 || t[2] != '#') return t;
  const char* za;
  const char* besedilo = BesediloClena(a, CitajStevilo(t + 3, &za));
  *napaka = besedilo == nullptr;
  return besedilo;
}

// The lexicon's special ids the test compares with, read once per test (at
// the first id it asks about): the scan asks about the first id of every
// group it passes.
class RPosebneLeme {
 public:
  explicit RPosebneLeme(PrZbirka* zbirka) : zbirka_(zbirka) {}
  // The answer of a lexicon id (1, 2 or 0). An unset special id is 0 and
  // must match nothing.
  int32_t Odgovor(uint32_t id) {
    if (zbirka_ == nullptr || id == 0) return 0;
    if (!prebrano_) {
      for (size_t i = 0; i < std::size(kPosebneLeme); ++i) ena_[i] = zbirka_->VrniPosebniId(kPosebneLeme[i]);
      druga_ = zbirka_->VrniPosebniId(kPosebnaLemaDruga);
      prebrano_ = true;
    }
    auto enak = [&](int32_t posebni) { return posebni != 0 && static_cast<uint32_t>(posebni) == id; };
    for (const int32_t posebni : ena_)
      if (enak(posebni)) return 1;
    return enak(druga_) ? 2 : 0;
  }

 private:
  PrZbirka* zbirka_;
  bool prebrano_ = false;
  int32_t ena_[std::size(kPosebneLeme)] = {};
  int32_t druga_ = 0;
};

int32_t PosebnaLemaBesedila(PrAnaliza1& a, RPosebneLeme& leme, const char* t, int32_t globina);

int32_t PosebnaLemaClena(PrAnaliza1& a, RPosebneLeme& leme, int64_t n, int32_t globina) {
  const char* besedilo = BesediloClena(a, n);
  if (besedilo == nullptr) return 0;
  const uint8_t znano = a.cleni[n].PosebnaLema;
  if (znano == kVTeku) return 0;
  if (znano != 0 && znano <= kNajvecjiOdgovor + 1) return znano - 1;
  if (globina >= kNajvecGlobineSklicev) return 0;
  a.cleni[n].PosebnaLema = kVTeku;
  const int32_t r = PosebnaLemaBesedila(a, leme, besedilo, globina + 1);
  a.cleni[n].PosebnaLema = static_cast<uint8_t>(r + 1);
  return r;
}

// Whether t is a node of the category of d letters k (any marker): letter by
// letter, as the scan asks it of every node of the work text.
bool JeKategorija(const char* t, const char* k, int32_t d) {
  if (t[0] != '(' || t[1] == 0) return false;
  for (int32_t i = 0; i < d; ++i)
    if (t[2 + i] != k[i]) return false;
  return true;
}

// Referents (ORI) and the parts marked '*' or PLO belong to other clauses
// or are further predicate parts; a special lemma in them does not count.
int32_t PosebnaLemaBesedila(PrAnaliza1& a, RPosebneLeme& leme, const char* t, int32_t globina) {
  for (int32_t p = 0; t[p] != 0;) {
    const char* v = t + p;
    // Only a reference, a node or an id list can decide: the letters
    // between them are passed in one step.
    if (v[0] != '#' && v[0] != '(' && v[0] != '{') {
      p += static_cast<int32_t>(std::strcspn(v, "#({"));
      continue;
    }
    if (v[0] == '#' && JeStevka(v[1])) {
      const char* za;
      const int32_t r = PosebnaLemaClena(a, leme, CitajStevilo(v + 1, &za), globina);
      if (r != 0) return r;
      p += static_cast<int32_t>(za - v);
      continue;
    }
    if (JeKategorija(v, "ORI", 3)) {
      p += VrniDolzinoVozlisca(v, 0);
      if (t[p] != 0) ++p;  // and the separator after it
      continue;
    }
    if (v[0] == '(' && (v[1] == '*' || JeKategorija(v, "PLO", 3))) {
      p += VrniDolzinoVozlisca(v, 0);  // an unclosed one runs to the end: 0
      continue;
    }
    if (JeKategorija(v, "CLNi", 4)) return 1;
    if (v[0] == '{') {
      // Only the first id of the group's list counts.
      const char* s = v + 1;
      while (*s != 0 && *s != ';' && *s != '}') ++s;
      if (*s == ';' && s[1] != '}') {
        const int32_t r = leme.Odgovor(CitajId(s + 1));
        if (r != 0) return r;
      }
    }
    ++p;
  }
  return 0;
}

// The memo key of a group-feature question: the node's text through its
// matching ")" (the functions read no further), the record as handed in and
// the flags.
void KljucLastnosti(std::string& kljuc, const char* t, const char* lastnosti,
                    std::initializer_list<int32_t> zastavice) {
  kljuc.assign(t, static_cast<size_t>(VrniDolzinoVozlisca(t, 0)));
  kljuc.append(lastnosti, DOLZINA_LASTNOSTI);
  for (const int32_t z : zastavice) kljuc.append(reinterpret_cast<const char*>(&z), sizeof z);
}

// The memo's answer to the key just built, or the function's, remembered.
template <typename F>
int32_t LastnostiSSpominom(PrAnaliza1& a, char* lastnosti, F&& doloci) {
  if (const PrAnaliza1::T_LASTNOSTI_SKUPINE* v = a.spominLastnosti.Najdi(a.kljucSpomina)) {
    std::memcpy(lastnosti, v->lastnosti, DOLZINA_LASTNOSTI);
    return v->odgovor;
  }
  PrAnaliza1::T_LASTNOSTI_SKUPINE v;
  v.odgovor = doloci();
  std::memcpy(v.lastnosti, lastnosti, DOLZINA_LASTNOSTI);
  a.spominLastnosti.Shrani(a.kljucSpomina, v);
  return v.odgovor;
}

}  // namespace

int32_t PrAnaliza1::DolociLastnostiSkupine(const char* vozlisce, char* lastnosti, int32_t steviloIzOznake,
                                           int32_t vrsta, int32_t soglasno, int32_t brezIzvora,
                                           int32_t brezSpolaOpisa) {
  bool napaka;
  const char* t = RazresiSklic(*this, vozlisce, &napaka);
  if (napaka) return -1;  // the record stays as the caller left it
  if (t == nullptr || t[0] != '(')
    return ::DolociLastnostiSkupine(t, lastnosti, zbirka, steviloIzOznake, vrsta, soglasno, brezIzvora,
                                    brezSpolaOpisa);
  KljucLastnosti(kljucSpomina, t, lastnosti, {0, steviloIzOznake, vrsta, soglasno, brezIzvora, brezSpolaOpisa});
  return LastnostiSSpominom(*this, lastnosti, [&] {
    return ::DolociLastnostiSkupine(t, lastnosti, zbirka, steviloIzOznake, vrsta, soglasno, brezIzvora,
                                    brezSpolaOpisa);
  });
}

int32_t PrAnaliza1::DolociLastnostiSkupineEnostavno(const char* vozlisce, char* lastnosti, int32_t steviloIzOznake,
                                                    int32_t brezIzvora, int32_t brezSpolaOpisa) {
  bool napaka;
  const char* t = RazresiSklic(*this, vozlisce, &napaka);
  if (napaka) return -1;
  if (t == nullptr || t[0] != '(')
    return ::DolociLastnostiSkupineEnostavno(t, lastnosti, zbirka, steviloIzOznake, brezIzvora, brezSpolaOpisa);
  KljucLastnosti(kljucSpomina, t, lastnosti, {1, steviloIzOznake, brezIzvora, brezSpolaOpisa});
  return LastnostiSSpominom(*this, lastnosti, [&] {
    return ::DolociLastnostiSkupineEnostavno(t, lastnosti, zbirka, steviloIzOznake, brezIzvora, brezSpolaOpisa);
  });
}

int32_t PrAnaliza1::NajdiPosebnoLemo(const char* besedilo) {
  if (besedilo == nullptr) return 0;
  spominPosebnihLem.Zig(izmeneClenov);
  const std::string_view kljuc(besedilo);
  if (const int32_t* v = spominPosebnihLem.Najdi(kljuc)) return *v;
  RPosebneLeme leme(zbirka);
  const int32_t r = PosebnaLemaBesedila(*this, leme, besedilo, 0);
  spominPosebnihLem.Shrani(kljuc, r);
  return r;
}
