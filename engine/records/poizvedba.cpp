/*
 * Turns the words of one text chunk into a search query shaped like "word#lemma word#lemma (form
 * form)^0.8", looking lemmas and related forms up in the given PrZbirka. A first pass writes the
 * words with their lemmas; a second, made only when related forms are asked for, adds the
 * bracketed group. Both append through one Poizvedba, whose write position is also moved back to
 * drop text already written. That leaves old bytes behind it, so each pass ends by writing the
 * closing 0 again.
 */
#include <cstring>
#include <initializer_list>

#include "engine/records/klic_zbirke.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"

namespace {

// Room the query keeps for one more word.
constexpr int32_t kProstorZaBesedo = 200;
constexpr int32_t kSorodnihLem = 10;
constexpr int32_t kLemOpisa = 50;

// The query text being written: never past the buffer, always leaving room
// for its closing 0.
struct Poizvedba {
  char* b;
  int32_t velikost;
  int32_t p = 0;

  void Pisi(const char* t, size_t n) {
    // Text that does not fit is cut at a byte rather than refused whole; p stops at velikost - 1
    // at the latest, where the closing 0 goes.
    for (size_t i = 0; i < n && p + 1 < velikost; ++i) b[p++] = t[i];
  }
  void Pisi(const char* t) { Pisi(t, std::strlen(t)); }
  void Pisi(char c) { Pisi(&c, 1); }
};

// The word's readings [first, first + count) when they lie in the record.
bool Oznake(const PrPodatkiBesedila* r, int32_t w, const TOznakaBesede** prva, int32_t* stevilo) {
  if (r == nullptr || w < 0 || w >= r->steviloBesed || r->oznake == nullptr) return false;
  const int32_t f = r->prvaOznakaBesede[w];
  const int32_t n = r->steviloOznakBesede[w];
  // The sum is taken in 64 bits so that a large first index cannot wrap round and pass. A word
  // with no readings also fails here, so callers may read entry 0 after true.
  if (n <= 0 || f < 0 || static_cast<int64_t>(f) + n > r->steviloOznak) return false;
  *prva = r->oznake + f;
  *stevilo = n;
  return true;
}

bool ZacneZEnim(const char* t, std::initializer_list<const char*> predpone) {
  // A null tag matches no prefix, so its word passes both filters.
  if (t == nullptr) return false;
  for (const char* p : predpone) {
    if (std::strncmp(t, p, std::strlen(p)) == 0) return true;
  }
  return false;
}

// Lemmas of verbs too common to help a search, by source language.
bool JePogostGlagol(int32_t jezik, const char* lema) {
  auto je = [lema](std::initializer_list<const char*> leme) {
    for (const char* l : leme) {
      if (std::strcmp(lema, l) == 0) return true;
    }
    return false;
  };
  switch (jezik) {
    case KODA_SL:
      return je({"biti", "vedeti", "povedati"});
    case KODA_EN:
      return je({"be", "know", "tell"});
    case KODA_DE:
      return je({"sein", "wissen", "sagen"});
    default:
      return false;
  }
}

// Writes a lemma without the accents of acute, grave and circumflex letters
// (but c and C keep theirs), cut at a space and at ";" or "'" before a digit.
void PisiLemo(Poizvedba& q, const char* lema) {
  for (const char* t = lema; *t != 0;) {
    if (*t == ' ' || ((*t == ';' || *t == '\'') && t[1] >= '0' && t[1] <= '9')) return;
    // For "&eacute;" the text at t + 2 is "acute;", so "e" is written and 2 + 6 bytes are skipped.
    // "&scaron;" matches no ending and is copied byte by byte.
    if (*t == '&' && t[1] != 0 && t[1] != 'c' && t[1] != 'C') {
      size_t preskoci = 0;
      for (const char* naglas : {"acute;", "grave;", "circ;"}) {
        if (std::strncmp(t + 2, naglas, std::strlen(naglas)) == 0) preskoci = 2 + std::strlen(naglas);
      }
      if (preskoci != 0) {
        q.Pisi(t[1]);
        t += preskoci;
        continue;
      }
    }
    q.Pisi(*t++);
  }
}

}  // namespace

KLICE_ZBIRKO int32_t PrPodatkiBesedila::TvoriPoizvedbo(const char* besedilo, const PrPodatkiBesedila* drugi,
                                          PrZbirka* zbirka, char* izhod, int32_t velikost,
                                          int32_t filter, int32_t sorodne) {
  if (izhod == nullptr || velikost < 1) return 0;
  izhod[0] = 0;
  if (besedilo == nullptr || zbirka == nullptr) return 0;
  // With no other record, the related readings come from this record itself.
  if (drugi == nullptr) drugi = this;
  Poizvedba q{izhod, velikost};

  // A word is begun only with 200 bytes left: at size 1000 the last one starts at 800 or before,
  // and a size below 200 gives no words at all.
  for (int32_t w = 0; w < steviloBesed && q.p + kProstorZaBesedo <= velikost; ++w) {
    if (vrstaBesede[w] != BESEDA_BESEDA) continue;
    // The space goes in before the word may still be dropped, so the last byte is checked to keep
    // dropped words from leaving two in a row.
    if (q.p > 0 && izhod[q.p - 1] != ' ') q.Pisi(' ');
    const TOznakaBesede* oznake = nullptr;
    int32_t stevilo = 0;
    const bool zOznakami = Oznake(this, w, &oznake, &stevilo);
    // Only the first reading decides, and a word without readings is written whatever the filter
    // says.
    if (filter && zOznakami && oznake[0].idGesla != 0 &&
        ZacneZEnim(zbirka->VrniOznako(oznake[0].idOznake), {"Z", "Gv", "V", "L", "D"})) {
      continue;
    }
    const int32_t zacetek = q.p;
    if (zacetekBesede[w] >= 0 && dolzinaBesede[w] > 0) {
      q.Pisi(besedilo + zacetekBesede[w], strnlen(besedilo + zacetekBesede[w], dolzinaBesede[w]));
    }
    if (!zOznakami || oznake[0].idGesla == 0) continue;

    int32_t e = oznake[0].idGesla;
    T_VEZAVEGESLA vezave{};
    // Looks for a reading of the same word in the other record whose lemma is among the related
    // ones, and takes its idGesla in place of the word's own. The outer loop runs over the related
    // lemmas, so their order outranks that of the readings. Without a match e stays as it was.
    if (e >= 0 && zbirka->VrniVezaveGesla(e, &vezave) >= 0) {
      const int32_t g = zbirka->VrniLemoGesla(static_cast<uint32_t>(vezave.drugaVrednost));
      int32_t povezane[kSorodnihLem] = {};
      int32_t druge[kSorodnihLem] = {};
      const int32_t k = g != 0 ? zbirka->VrniPovezaneLeme(g, povezane, druge) : 0;
      const TOznakaBesede* drugeOznake = nullptr;
      int32_t drugih = 0;
      if (Oznake(drugi, w, &drugeOznake, &drugih)) {
        bool najdeno = false;
        for (int32_t i = 0; i < k && i < kSorodnihLem && !najdeno; ++i) {
          for (int32_t j = 0; j < drugih && !najdeno; ++j) {
            const uint32_t gesla = static_cast<uint32_t>(drugeOznake[j].idGesla);
            if (zbirka->VrniLemoGesla(gesla) == povezane[i]) {
              e = drugeOznake[j].idGesla;
              najdeno = true;
            }
          }
        }
      }
    }
    const char* lema = zbirka->VrniLemo(e, nullptr, 0, 0);
    if (lema == nullptr) continue;
    if (JePogostGlagol(zbirka->izvornaKoda, lema)) {
      // Moving back to zacetek removes the word's own text too; the separator before it stays and
      // serves the next word.
      q.p = zacetek;
      continue;
    }
    q.Pisi('#');
    PisiLemo(q, lema);
  }
  izhod[q.p] = 0;

  if (!sorodne) return 0;
  // Kept so that the opening bracket can be taken back if no form follows.
  const int32_t predOklepajem = q.p;
  q.Pisi(" (");
  bool dodano = false;
  for (int32_t a = 0; a < steviloBesed; ++a) {
    const TOznakaBesede* oznake = nullptr;
    int32_t stevilo = 0;
    if (!Oznake(drugi, a, &oznake, &stevilo)) continue;
    const TOznakaBesede& o = oznake[0];
    if (o.idGesla == 0 || o.opisi[0] == 0 ||
        ZacneZEnim(zbirka->VrniOznako(o.idOznake), {"Z", "V", "L", "D", "G"})) {
      continue;
    }
    const int32_t g = zbirka->VrniLemoGesla(static_cast<uint32_t>(o.idGesla));
    int32_t leme[kLemOpisa];
    int32_t k = zbirka->VrniLemeOpisa(o.opisi[0], leme, kLemOpisa);
    // The loop below must not run past the end of leme, whatever count was returned.
    if (k > kLemOpisa) k = kLemOpisa;
    if (k >= 2) {
      for (int32_t i = 0; i < k; ++i) {
        // The word's own lemma is already covered by the first pass.
        if (leme[i] == g) continue;
        const char* oblika = zbirka->TvoriObliko(leme[i], "*", nullptr);
        if (oblika == nullptr) continue;
        if (dodano) q.Pisi(' ');
        const bool narekovaji = std::strchr(oblika, ' ') != nullptr;
        if (narekovaji) q.Pisi('"');
        q.Pisi(oblika);
        if (narekovaji) q.Pisi('"');
        dodano = true;
      }
    }
    // Skips the other words of a multi-word reading: with 3 words at index 4, a becomes 6 and the
    // loop goes on at 7.
    if (o.steviloBesed > 1) a += o.steviloBesed - 1;
  }
  if (dodano) {
    q.Pisi(")^0.8");
  } else {
    q.p = predOklepajem;
  }
  // Needed after a move back as well, since the bracket text has overwritten the earlier closing
  // 0.
  izhod[q.p] = 0;
  return 0;
}
