/*
 * Generates misspelling candidates for a word and lends the list that holds them to tagging calls.
 * Ustvari lowercases the word, converts it to 8-bit text at the start of the working list, lets
 * TvoriKandidate append edited copies through Dodaj, and finally converts the candidates to entity
 * text in podobneBesede. A hash table over the working list drops repeats without changing the
 * order, so the order of the edit rules is the order of the result. Each thread keeps one list,
 * which PrPosojeniSeznamPodobnih marks as lent while in use; lists of ended threads wait in a
 * locked pool.
 */
#include "engine/tagger/podobne_besede.h"

#include <cstring>
#include <initializer_list>
#include <mutex>
#include <new>

#include "base/core/kopica.h"
#include "engine/records/pretvorbe_entitet.h"
#include "engine/records/znaki_entitet.h"

namespace {

// Code page 1250 letters.
#define C_CH "\xE8"
#define C_CJ "\xE6"
#define C_DJ "\xF0"
#define C_SH "\x9A"
#define C_ZH "\x9E"

// A hex escape swallows every hex digit after it, so a literal is closed after an escape wherever
// a letter such as "b" or "d" could follow.
const char* const kAbeceda[3] = {
    "abc" C_CH C_CJ "d" C_DJ "efghijklmnopqrs" C_SH "tuvwxyz" C_ZH,
    "a\xE4" "bcdefghijklmno\xF6" "pqrs\xDF" "tu\xFC" "vwxyz",
    "abcdefghijklmnopqrstuvwxyz",
};
// The same letters with the vowels and some frequent consonants first; insertions follow this
// order, so likelier letters give earlier candidates.
const char* const kPogostost[3] = {
    "aeiourslbc" C_CH C_CJ "d" C_DJ "fghjkmnpq" C_SH "tvwxyz" C_ZH,
    "aeiourslbcdfghj\xE4\xF6\xFC" "kmnpq\xDF" "tvwxyz",
    "aeiourslbcdfghjkmnpqtvwxyz",
};

// Neighbouring keys of the Slovenian keyboard, by letter.
struct Sosedje {
  // Indexed by the unsigned byte, since code page letters above 127 can be negative as char.
  // Characters without a row stay null, which VrniSosede turns into an empty row.
  const char* vrstice[256] = {};
  Sosedje() {
    const char* const tabela[][2] = {
        {"a", "sqwyx"},   {"b", "vngfh"},   {"c", "vxdf" C_CH}, {"d", "sfecrx"},  {"e", "ardwsf"},
        {"f", "dgrvtc"},  {"g", "hfbtvz"},  {"h", "jgznub"},    {"i", "oukjl"},   {"j", "khumniz"},
        {"k", "ljimog"},  {"l", "k" C_CH "opiv"}, {"m", "nkjl"}, {"n", "mbjh"},   {"o", "iplk" C_CH},
        {"p", "o" C_SH C_CH "l"}, {"q", "was"}, {"r", "etfdg"}, {"s", "adewxy" C_SH}, {"t", "rzgfh"},
        {"u", "izjhkvl"}, {"v", "bcgfl"},   {"w", "eqsad"},     {"x", "cyds"},    {"y", "xasz"},
        {"z", "uthgj" C_ZH}, {C_SH, "p" C_DJ C_CH C_CJ C_ZH}, {C_ZH, C_CJ C_DJ},
        {C_CJ, C_CH C_ZH C_SH C_DJ "p"}, {C_CH, "l" C_CJ "po" C_SH}, {C_DJ, C_SH C_ZH C_CJ},
    };
    for (const auto& v : tabela) vrstice[static_cast<unsigned char>(v[0][0])] = v[1];
  }
};

const char* VrniSosede(char c) {
  static const Sosedje sosedje;
  const char* v = sosedje.vrstice[static_cast<unsigned char>(c)];
  return v ? v : "";
}

// Looks for c in the row of `od`. The table is not symmetric, so the argument order matters: "e"
// lists "a", but "a" does not list "e".
bool JeSosed(char c, char od) {
  const char* v = VrniSosede(od);
  for (int k = 0; k < 10 && v[k]; ++k)
    if (v[k] == c) return true;
  return false;
}

// The zero test is needed because strchr also finds the terminating NUL and would count it as a
// vowel.
bool Samoglasnik(char c) { return c != 0 && std::strchr("aeiou", c) != nullptr; }
bool RLN(char c) { return c == 'r' || c == 'l' || c == 'n'; }

// One edited copy of the word.
class Urejanje {
 public:
  // Every edit starts again from the unchanged word and writes into the one buffer b, so a
  // returned pointer holds its text only until the next edit. TvoriKandidate limits n to 253, so
  // even an insertion with its NUL fits.
  Urejanje(const char* w, int32_t n) : w(w), n(n) {}
  const char* Brez(int32_t i) {
    std::memcpy(b, w, size_t(i));
    // The count n - i covers the letters after position i and the NUL.
    std::memcpy(b + i, w + i + 1, size_t(n - i));
    return b;
  }
  const char* Vstavi(int32_t i, char c) {
    std::memcpy(b, w, size_t(i));
    b[i] = c;
    std::memcpy(b + i + 1, w + i, size_t(n - i + 1));
    return b;
  }
  const char* Zamenjaj(int32_t i, char c) {
    std::memcpy(b, w, size_t(n + 1));
    b[i] = c;
    return b;
  }
  // Swaps two positions, while the overload above writes a letter. The type of the second argument
  // alone decides, so a letter must be passed as char, not as an int expression.
  const char* Zamenjaj(int32_t i, int32_t j) {
    std::memcpy(b, w, size_t(n + 1));
    b[i] = w[j];
    b[j] = w[i];
    return b;
  }
  // Rotates three letters from position i: "abc" becomes "bca" to the left and "cab" to the right.
  // The caller must keep i at most n - 3.
  const char* Zavrti(int32_t i, bool levo) {
    std::memcpy(b, w, size_t(n + 1));
    if (levo) {
      b[i] = w[i + 1], b[i + 1] = w[i + 2], b[i + 2] = w[i];
    } else {
      b[i] = w[i + 2], b[i + 1] = w[i], b[i + 2] = w[i + 1];
    }
    return b;
  }
  // Shortens the run of equal letters that starts at i to one letter. In "baaad", i = 1 gives
  // "bad" and i = 2 gives "baad".
  const char* BrezTeka(int32_t i) {
    int32_t j = i + 1;
    while (j < n && w[j] == w[i]) ++j;
    std::memcpy(b, w, size_t(i + 1));
    std::memcpy(b + i + 1, w + j, size_t(n - j + 1));
    return b;
  }

 private:
  const char* w;
  int32_t n;
  char b[260];
};

}  // namespace

PrSeznamPodobnihBesed::PrSeznamPodobnihBesed() {
  podobneBesede = static_cast<char*>(PrilagodiPomnilnik(nullptr, VELIKOST_PODOBNIH));
  if (podobneBesede != nullptr) {
    kapacitetaPodobnih = VELIKOST_PODOBNIH;
    podobneBesede[0] = 0;
  }
  kandidati = static_cast<char*>(PrilagodiPomnilnik(nullptr, VELIKOST_KANDIDATOV));
  if (kandidati != nullptr) {
    kapacitetaKandidatov = VELIKOST_KANDIDATOV;
    kandidati[0] = 0;
  }
  razprsitev = static_cast<uint16_t*>(DodeliPocisceno(VELIKOST_RAZPRSITVE * sizeof(uint16_t)));
  // Every string of the list takes at least one byte of it.
  zasedena = static_cast<uint16_t*>(PrilagodiPomnilnik(nullptr, VELIKOST_KANDIDATOV * sizeof(uint16_t)));
  // Clearing depends on the record of used slots, so without it the hash table is given up as well
  // and Dodaj walks the list instead.
  if (zasedena == nullptr) {
    SprostiPomnilnik(razprsitev);
    razprsitev = nullptr;
  }
}

// Must run before the next word is entered, because the old slots hold offsets of strings that the
// new word overwrites.
void PrSeznamPodobnihBesed::Pocisti() {
  konec = 0;
  if (razprsitev == nullptr) return;
  for (int32_t i = 0; i < steviloZasedenih; ++i) razprsitev[zasedena[i]] = 0;
  steviloZasedenih = 0;
}

namespace {

// 32-bit FNV-1a; the unsigned multiplication wraps by definition.
uint32_t Razprsi(const char* t) {
  uint32_t h = 2166136261u;
  for (; *t; ++t) h = (h ^ static_cast<unsigned char>(*t)) * 16777619u;
  return h;
}

}  // namespace

// Looks the text up; when it is new and `odmik` is not negative, records it
// at that offset. True when the text was there already.
bool PrSeznamPodobnihBesed::Vpisi(const char* t, int64_t odmik) {
  // Linear probing that wraps at the table's end through the mask, which requires a power-of-two
  // size. The search ends because a list of 50,000 bytes cannot fill 65,536 slots.
  for (uint32_t h = Razprsi(t) & (VELIKOST_RAZPRSITVE - 1);; h = (h + 1) & (VELIKOST_RAZPRSITVE - 1)) {
    if (razprsitev[h] == 0) {
      if (odmik >= 0) {
        // Stored as offset + 1, since 0 marks a free slot and the word itself stands at offset 0.
        razprsitev[h] = static_cast<uint16_t>(odmik + 1);
        zasedena[steviloZasedenih++] = static_cast<uint16_t>(h);
      }
      return false;
    }
    if (std::strcmp(kandidati + razprsitev[h] - 1, t) == 0) return true;
  }
}

PrSeznamPodobnihBesed::~PrSeznamPodobnihBesed() {
  SprostiPomnilnik(podobneBesede);
  SprostiPomnilnik(kandidati);
  SprostiPomnilnik(razprsitev);
  SprostiPomnilnik(zasedena);
}

int32_t PrSeznamPodobnihBesed::Dodaj(const char* t) {
  if (kandidati == nullptr) return -1;
  int64_t p = konec;
  if (razprsitev != nullptr) {
    // Only a lookup: the text is recorded after it has been copied, so a text that does not fit
    // leaves no slot behind. A repeat counts as success.
    if (Vpisi(t, -1)) return 0;
  } else {
    // The walk stops at the closing empty string, which is where the new text goes.
    for (p = 0; kandidati[p] != 0; p += int64_t(std::strlen(kandidati + p)) + 1)
      if (std::strcmp(kandidati + p, t) == 0) return 0;
  }
  const int64_t n = int64_t(std::strlen(t));
  // The text, its NUL and the closing empty string need n + 2 bytes from p.
  if (p + n + 2 >= kapacitetaKandidatov) return -1;
  std::memcpy(kandidati + p, t, size_t(n + 1));
  kandidati[p + n + 1] = 0;
  konec = p + n + 1;
  if (razprsitev != nullptr) Vpisi(kandidati + p, p);
  return 0;
}

// The word may itself lie in the working list, as in the second pass of Ustvari: Dodaj writes only
// behind the last string and the block never moves. Rules run from specific to general, and a full
// list ends the run at once, so what is lost are the later candidates.
int32_t PrSeznamPodobnihBesed::TvoriKandidate(const char* w, int32_t jezik, int32_t polno) {
  const int32_t n = int32_t(strnlen(w, 256));
  if (n + 2 >= 256) return -1;
  const int32_t j = jezik == 0 ? 0 : jezik == 1 ? 1 : 2;
  const bool sl = jezik == 0;
  Urejanje u(w, n);
#define DODAJ(x) \
  do {                                  \
    if (Dodaj(x) < 0) return -1;        \
  } while (0)

  if (sl) {
    if (n >= 3)
      for (int32_t i = 0; i <= n - 2; ++i)
        if ((w[i] == 'n' || w[i] == 'l') && w[i + 1] == 'j') DODAJ(u.Brez(i + 1));
    // Runs to the last letter, where w[i + 1] is the NUL, so a final "n" or "l" also gets its "j":
    // "kon" gives "konj".
    if (n >= 2)
      for (int32_t i = 0; i <= n - 1; ++i)
        if ((w[i] == 'n' || w[i] == 'l') && w[i + 1] != 'j') DODAJ(u.Vstavi(i + 1, 'j'));
    if (n >= 3) {
      for (int32_t i = 0; i <= n - 3; ++i)
        if (w[i] == 'i' && w[i + 1] == 'j' && Samoglasnik(w[i + 2])) DODAJ(u.Brez(i + 1));
      for (int32_t i = 0; i <= n - 2; ++i)
        if (w[i] == 'i' && Samoglasnik(w[i + 1])) DODAJ(u.Vstavi(i + 1, 'j'));
      for (int32_t i = 0; i <= n - 2; ++i)
        if (w[i] == 'e' && RLN(w[i + 1])) DODAJ(u.Brez(i));
      // The counterpart of the rule before it: "vetr" gives "veter", and there "veter" gives
      // "vetr".
      for (int32_t i = 0; i <= n - 2; ++i)
        if (!Samoglasnik(w[i]) && RLN(w[i + 1])) DODAJ(u.Vstavi(i + 1, 'e'));
      for (int32_t i = 0; i <= n - 1; ++i)
        if (w[i] == 'd' && w[i + 1] != 'd') DODAJ(u.Vstavi(i + 1, 'd'));
    }
    if (n >= 2) {
      if (w[n - 1] == C_CJ[0]) DODAJ(u.Zamenjaj(n - 1, C_CH[0]));
      else if (w[n - 1] == C_CH[0]) DODAJ(u.Zamenjaj(n - 1, C_CJ[0]));
    }
  }
  if (n >= 3)
    for (int32_t i = 0; i <= n - 2; ++i)
      if (w[i] == w[i + 1]) DODAJ(u.BrezTeka(i));
  // Swapping two equal letters yields the word itself, which Dodaj drops because Ustvari has
  // already recorded it.
  if (n >= 2)
    for (int32_t i = 0; i <= n - 2; ++i) DODAJ(u.Zamenjaj(i, i + 1));
  if (sl && n >= 1) {
    if (w[0] == 'v') DODAJ(u.Zamenjaj(0, 'u'));
    else if (w[0] == 'u') DODAJ(u.Zamenjaj(0, 'v'));
    // Drops a letter when the one before it is in its row of neighbours, as when one stroke hits
    // two keys.
    for (int32_t i = 1; i <= n - 1; ++i)
      if (JeSosed(w[i - 1], w[i])) DODAJ(u.Brez(i));
    for (int32_t i = 1; i <= n - 1; ++i) {
      const char* v = VrniSosede(w[i]);
      for (int k = 0; k < 10 && v[k]; ++k) DODAJ(u.Zamenjaj(i, v[k]));
    }
    // Edits of the first letter come after those of the other letters, and so stand lower in the
    // result.
    const char* v = VrniSosede(w[0]);
    for (int k = 0; k < 10 && v[k]; ++k) DODAJ(u.Zamenjaj(0, v[k]));
    if (n >= 4 && JeSosed(w[1], w[0])) DODAJ(u.Brez(0));
  }
  if (n >= 3) {
    for (int32_t i = 0; i <= n - 3; ++i) DODAJ(u.Zamenjaj(i, i + 2));
    for (int32_t i = 0; i <= n - 3; ++i) {
      DODAJ(u.Zavrti(i, true));
      DODAJ(u.Zavrti(i, false));
    }
  }
  // The general edits dominate the amount of work: a ten-letter word with the plain 26-letter
  // alphabet gives 260 + 9 + 225 + 26 + 1 + 25 = 546 texts here, before repeats are dropped.
  if (polno != 0 && n >= 1) {
    for (const char* c = kPogostost[j]; *c; ++c)
      for (int32_t i = 0; i <= n - 1; ++i) DODAJ(u.Vstavi(i + 1, *c));
    for (int32_t i = 1; i <= n - 1; ++i) DODAJ(u.Brez(i));
    for (int32_t i = 1; i <= n - 1; ++i)
      for (const char* c = kAbeceda[j]; *c; ++c)
        if (*c != w[i]) DODAJ(u.Zamenjaj(i, *c));
    for (const char* c = kPogostost[j]; *c; ++c) DODAJ(u.Vstavi(0, *c));
    if (n >= 4) DODAJ(u.Brez(0));
    for (const char* c = kAbeceda[j]; *c; ++c)
      if (*c != w[0]) DODAJ(u.Zamenjaj(0, *c));
  }
#undef DODAJ
  return 0;
}

int32_t PrSeznamPodobnihBesed::Ustvari(const char* beseda, int32_t jezik, int32_t nacin) {
  if (podobneBesede == nullptr || kandidati == nullptr || beseda == nullptr) {
    if (podobneBesede != nullptr) podobneBesede[0] = 0;
    return -1;
  }
  podobneBesede[0] = 0;
  const size_t dolzina = std::strlen(beseda);
  // A longer word is no error: it returns 0 with an empty result. The limit also keeps the copy
  // with its NUL inside mala.
  if (dolzina > 128) return 0;
  char mala[130];
  std::memcpy(mala, beseda, dolzina + 1);
  PretvoriVMaleCrke(mala);
  Pocisti();
  const int32_t n = PretvoriIzEntitet(mala, kandidati, 130, -1);
  kandidati[n + 1] = 0;
  // Candidates start after the word's NUL: for a word of four letters, at offset 5.
  konec = n + 1;
  if (razprsitev != nullptr) Vpisi(kandidati, 0);

  // Replaces one apostrophe at a time by each of five vowels and then restores it, so "d'n" gives
  // "dan", "den", "din", "don" and "dun".
  if (nacin == 100) {
    char b[132];
    std::memcpy(b, kandidati, size_t(n + 1));
    for (int32_t i = 0; i < n; ++i) {
      if (kandidati[i] != '\'') continue;
      for (const char c : {'a', 'e', 'i', 'o', 'u'}) {
        b[i] = c;
        if (Dodaj(b) < 0) return -1;
      }
      b[i] = '\'';
    }
  } else if (n <= 2) {
    // Words of up to two letters get no general candidates; only these three have a result,
    // written directly in entity text.
    const char* const pari[3][2] = {{"ce", "&ccaron;e"}, {"se", "&scaron;e"}, {"ze", "&zcaron;e"}};
    for (const auto& par : pari)
      if (std::strcmp(kandidati, par[0]) == 0) {
        const size_t m = std::strlen(par[1]);
        std::memcpy(podobneBesede, par[1], m + 1);
        podobneBesede[m + 1] = 0;
      }
    return 0;
  } else {
    // Mode 0 makes the targeted edits, mode 1 adds the general ones, mode 2 makes the targeted
    // edits twice and modes from 3 make the full set twice; the second pass needs more than five
    // letters. The return value is ignored on purpose of the result: what was collected before the
    // list filled up is still delivered.
    TvoriKandidate(kandidati, jezik, nacin == 0 || nacin == 2 ? 0 : 1);
    if ((nacin == 2 || nacin >= 3) && n > 5) {
      // Expand each first-pass candidate once; what this adds is not expanded.
      const int64_t prvi = konec;
      for (int64_t p = n + 1; p < prvi; p += int64_t(std::strlen(kandidati + p)) + 1)
        TvoriKandidate(kandidati + p, jezik, nacin == 2 ? 0 : 1);
    }
  }

  // The candidates after the word, in entity text, while room is left.
  int64_t izhod = 0;
  for (int64_t p = n + 1; kandidati[p] != 0; p += int64_t(std::strlen(kandidati + p)) + 1) {
    // One byte is kept back for the empty word that closes the result.
    const int64_t prostor = kapacitetaPodobnih - izhod - 1;
    // Leaves eight bytes for each letter, the length of "&ccaron;", and one for the NUL.
    char entitete[260 * 8 + 1];
    const int32_t m = PretvoriVEntitete(kandidati + p, entitete, int32_t(sizeof entitete), -1, 0);
    if (m + 1 > prostor) break;
    std::memcpy(podobneBesede + izhod, entitete, size_t(m) + 1);
    izhod += m + 1;
    if (kapacitetaPodobnih - izhod <= 200) break;
  }
  podobneBesede[izhod] = 0;
  return 0;
}

namespace {

// Lists of ended threads, kept for threads that start later: a server that
// serves each connection on a thread of its own would otherwise allocate and
// clear the lists' blocks for every new connection. A list whole and ready
// (both blocks) is kept while there is room; the slots are plain pointers,
// so a thread that ends while the process exits still finds them.
class RRezervniSeznami {
 public:
  static constexpr int32_t NAJVEC = 16;

  PrSeznamPodobnihBesed* Vzemi() {
    // The lock covers only the slot array; a list taken out belongs to the calling thread alone.
    std::lock_guard<std::mutex> z(zaklep_);
    return stevilo_ > 0 ? seznami_[--stevilo_] : nullptr;
  }
  // Keeps the list or frees it when every slot is taken.
  void Vrni(PrSeznamPodobnihBesed* seznam) {
    if (seznam == nullptr) return;
    {
      std::lock_guard<std::mutex> z(zaklep_);
      if (stevilo_ < NAJVEC) {
        seznami_[stevilo_++] = seznam;
        return;
      }
    }
    // Reached only when the pool is full, and after the lock is released, so other threads do not
    // wait while the blocks are freed.
    delete seznam;
  }

 private:
  std::mutex zaklep_;
  PrSeznamPodobnihBesed* seznami_[NAJVEC] = {};
  int32_t stevilo_ = 0;
};

RRezervniSeznami& Rezerve() {
  // Never destroyed: threads may end after the process's static objects.
  static RRezervniSeznami* const rezerve = new RRezervniSeznami;
  return *rezerve;
}

// The hash table is not required, since Dodaj also works without it.
bool JeCel(const PrSeznamPodobnihBesed* s) { return s->podobneBesede != nullptr && s->kandidati != nullptr; }

// The thread's list and whether it is lent; when the thread ends the list
// goes to the spares.
struct SeznamNiti {
  PrSeznamPodobnihBesed* seznam = nullptr;
  bool posojen = false;
  ~SeznamNiti() {
    if (seznam != nullptr && JeCel(seznam)) {
      Rezerve().Vrni(seznam);
    } else {
      delete seznam;
    }
  }
};
thread_local SeznamNiti seznamNiti;

}  // namespace

PrSeznamPodobnihBesed* PrPosojeniSeznamPodobnih::Seznam() {
  // Repeated calls on one loan return the same list.
  if (seznam_ != nullptr) return seznam_;
  SeznamNiti& n = seznamNiti;
  if (!n.posojen) {
    // A list whose blocks could not be had once is made again.
    if (n.seznam != nullptr && !JeCel(n.seznam)) {
      delete n.seznam;
      n.seznam = nullptr;
    }
    if (n.seznam == nullptr) n.seznam = Rezerve().Vzemi();
    if (n.seznam == nullptr) n.seznam = new (std::nothrow) PrSeznamPodobnihBesed;
    if (n.seznam == nullptr) return nullptr;
    // Set only once a list exists, so a failed allocation does not leave the thread's list marked
    // as lent.
    n.posojen = nitni_ = true;
    seznam_ = n.seznam;
  } else {
    // An inner call needs a list of its own, because Ustvari would overwrite the words the outer
    // call may still be reading.
    seznam_ = new (std::nothrow) PrSeznamPodobnihBesed;
  }
  return seznam_;
}

// Must run on the thread that called Seznam, since it clears the lent mark of the current thread.
// The thread's list is kept; a private one is deleted, and without any call to Seznam the pointer
// is null and nothing happens.
PrPosojeniSeznamPodobnih::~PrPosojeniSeznamPodobnih() {
  if (nitni_) {
    seznamNiti.posojen = false;
  } else {
    delete seznam_;
  }
}
