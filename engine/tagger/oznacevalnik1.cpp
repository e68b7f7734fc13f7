/*
 * Gives the tokens of a text record their readings, working from the last token to the first.
 * Oznaci handles predefined cuts and punctuation itself and sends words to BesedniKoraki, which
 * analyses the normalised form and falls back on spelling variants, similar words, compounds and
 * guesses. The readings share one array, p->oznake, where each token owns a slice given by
 * prvaOznakaBesede and steviloOznakBesede. New readings are staged behind steviloOznak and count
 * only once that total is raised. The Delo record lends its beseda and varianta buffers to the
 * steps in turn, so a step may overwrite what an earlier one left there.
 */
#include "engine/tagger/oznacevalnik1.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "base/core/kazalnik_napredka.h"
#include "base/core/kopica.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/krcitve.h"
#include "engine/tagger/delo.h"
#include "engine/tagger/ugibanje_oblike.h"

// The position of a tag is its index in idOznak, and AnalizirajObliko also walks a range of
// positions by number, so the order must not change.
const char* const StalneOznake[STEVILO_STALNIH_OZNAK] = {
    "Kg---a", "Kg-e-a", "Kg-d-a", "Kg-m-a", "Kv---a", "Kv---r", "Rro", "Ox", "Oi", "Om", "Od", "Or", "Oq",
    "Someo---e", "Sommd---m", "Someo---e---------l", "Sommd---m---------l", "Someo---e---------s",
    "Sommd---m---------s", "Sommr---m", "Somdr---d", "Sommr---m---------l", "Somdr---d---------l",
    "Sommr---m---------s", "Somdr---d---------s", "Somdd---d", "Somdo---d", "Somdd---d---------l",
    "Somdo---d---------l", "Somdd---d---------s", "Somdo---d---------s", "Sdmei---e---------x",
    "Sdmet--ne---------x", "Sdmer---e---------x", "Sdmed---e---------x", "Sdmem---e---------x",
    "Sdmeo---e---------x", "Sozdd---d", "Sozdo---d", "Sozdd---d---------n", "Sozdo---d---------n", "Somei---e",
    "Somei---e---------n", "Sozmr---m", "Sozmr---m---------n", "Sozdr---d", "Sozdr---d---------n", "Sozeo---e",
    "Sozeo---e---------n", "Sozmo---m", "Sozmo---m---------n", "Ko---a"};

// Appends the tags of a list that ends at a null oznaka. Returns 1 as soon as izhod is full, even
// if the last tag just fitted, and 0 while there is room for more.
int32_t DodajSeznamOznak(const T_OZNAKASEZNAMA* seznam, TOznakaBesede* izhod, uint64_t kapaciteta, uint64_t* r,
                         int32_t steviloBesed) {
  for (; seznam->oznaka != nullptr; ++seznam) {
    if (*r >= kapaciteta) return 1;
    TOznakaBesede& o = izhod[(*r)++];
    o = TOznakaBesede{};
    o.idOznake = seznam->id;
    o.steviloBesed = steviloBesed;
    if (*r >= kapaciteta) return 1;
  }
  return 0;
}

PrOznacevalnik1::PrOznacevalnik1(PrZbirka* zbirka, char decimalno, char tisocice)
    : PrOznacevalnik(zbirka), decimalno(decimalno), tisocice(tisocice) {
  for (int32_t i = 0; i < STEVILO_STALNIH_OZNAK; ++i)
    idOznak[i] = zbirka ? static_cast<uint32_t>(zbirka->VrniIdOznake(StalneOznake[i])) : 0;
}

PrOznacevalnik1::~PrOznacevalnik1() = default;

// Looks up the ids in place. This has to happen before DodajSeznamOznak uses the list, because
// that function copies the stored id and does not look at the text.
void PrOznacevalnik1::RazresiSeznamOznak(T_OZNAKASEZNAMA* seznam) {
  for (; seznam->oznaka != nullptr; ++seznam)
    seznam->id = zbirka ? static_cast<uint32_t>(zbirka->VrniIdOznake(seznam->oznaka)) : 0;
}

int32_t PrOznacevalnik1::Jezik() const { return zbirka ? zbirka->izvornaKoda : KODA_SL; }

// The whole record is reset, nadaljevanje included, and nothing is freed, so a slot that still
// owns a continuation must go through Sprosti first.
void PrOznacevalnik1::Zapisi(TOznakaBesede& o, uint32_t idOznake, int32_t steviloBesed) {
  o = TOznakaBesede{};
  o.idOznake = idOznake;
  o.steviloBesed = steviloBesed;
}

// Frees the continuations of the records from od up to, but not including, do_. Clearing the
// pointer keeps a second pass from freeing it again.
void PrOznacevalnik1::Sprosti(TOznakaBesede* oznake, int64_t od, int64_t do_) {
  for (int64_t i = od; i < do_; ++i) {
    SprostiPomnilnik(oznake[i].nadaljevanje);
    oznake[i].nadaljevanje = nullptr;
  }
}

// Returns the id of the same tag with znak at index 18. Shorter tags are padded with '-' to 19
// characters: "Somei---e" with 'n' becomes "Somei---e---------n". Any mark already at that index
// is replaced.
uint32_t PrOznacevalnik1::Oznaci18(uint32_t idOznake, char znak) {
  char oznaka[20];
  const char* izvor = zbirka->VrniOznako(idOznake);
  std::memset(oznaka, '-', 19);
  oznaka[19] = 0;
  if (izvor != nullptr)
    for (int32_t i = 0; i < 19 && izvor[i] != 0; ++i) oznaka[i] = izvor[i];
  oznaka[18] = znak;
  return static_cast<uint32_t>(zbirka->VrniIdOznake(oznaka));
}

// Replaces all earlier readings of the record. Null arguments or a missing lexicon return 0 and
// leave the record untouched; a stop request returns the stop code and leaves the tokens not yet
// reached without new readings.
T_KODA PrOznacevalnik1::Oznaci(PrPodatkiBesedila* p, const char* besedilo, const T_DoLoCeNiRaZrEz* razrezi) {
  if (p == nullptr || besedilo == nullptr || zbirka == nullptr) return 0;
  Delo d;
  RKazalnikNapredka* kazalnik = zbirka->nastavitve ? zbirka->nastavitve->kazalnik : nullptr;
  if (kazalnik != nullptr) {
    if (kazalnik->AliPrekini()) return KODA_OZNACEVALNIK_USTAVLJEN;
    kazalnik->NastaviObseg(0, p->steviloBesed);
    kazalnik->NastaviPolozaj(0);
  }
  if (p->oznake != nullptr) Sprosti(p->oznake, 0, p->steviloOznak);
  p->steviloOznak = 0;
  d.dolzinaBesedila = static_cast<int64_t>(std::strlen(besedilo));

  for (int32_t a = 0; a < p->steviloBesed; ++a) {
    // Counted from the current number of tokens, which may grow during the loop. With 5 tokens a =
    // 0 gives i = 4; if that step inserts 2, the count is 7 and a moves on to 3, so the next i is
    // 3.
    const int32_t i = p->steviloBesed - 1 - a;
    if (kazalnik != nullptr) {
      if (kazalnik->AliPrekini()) return KODA_OZNACEVALNIK_USTAVLJEN;
      kazalnik->NastaviPolozaj(a);
    }
    bool jeZacetek = false;
    for (int32_t s = 0; s < p->steviloStavkov; ++s) {
      if (p->prvaBesedaStavka[s] == i) jeZacetek = true;
      // The early exit relies on the sentences being in ascending order of their first token.
      if (p->prvaBesedaStavka[s] > i) break;
    }
    // Set before any continue below, so that a skipped token has a valid, empty slice.
    p->steviloOznakBesede[i] = 0;
    p->prvaOznakaBesede[i] = p->steviloOznak;
    p->rezervaBesede[i] = 0;
    p->dodatniIdBesede[i] = 0;
    if (p->oznake == nullptr || p->steviloOznak >= p->kapacitetaOznak) continue;

    TOznakaBesede* izhod = p->oznake + p->steviloOznak;
    const uint64_t prostor = static_cast<uint64_t>(p->kapacitetaOznak - p->steviloOznak);
    int32_t dodanih = 0;
    const int32_t vrsta = p->vrstaZetona[i];
    const int64_t zacetek = p->zacetekBesede[i];
    const int64_t dolzina = p->dolzinaBesede[i];
    // A token outside the chunk text (not made by the segmenter) is skipped.
    const bool veljaven = zacetek >= 0 && dolzina >= 0 && zacetek + dolzina <= d.dolzinaBesedila;

    if (vrsta < 0) {
      // Predefined cut: its name is the tag. The table ends at an all-zero
      // record; an index beyond it gives no reading.
      const int32_t st = ~vrsta;
      const T_DoLoCeNiRaZrEz* razrez = nullptr;
      // The index is ~vrsta, so -1 selects record 0 and -3 selects record 2. The table has no
      // length, hence the walk from its start.
      for (int32_t k = 0; razrezi != nullptr; ++k) {
        const T_DoLoCeNiRaZrEz& r = razrezi[k];
        if (r.odmik == 0 && r.dolzina == 0 && r.ime[0] == 0) break;
        if (k == st) {
          razrez = &r;
          break;
        }
      }
      if (razrez != nullptr) {
        char ime[20];
        std::memcpy(ime, razrez->ime, 19);
        ime[19] = 0;
        Zapisi(izhod[0], static_cast<uint32_t>(zbirka->VrniIdOznake(ime)));
        dodanih = 1;
      }
    } else if (!veljaven) {
      continue;
    } else if (p->vrstaBesede[i] == BESEDA_LOCILO || p->vrstaBesede[i] == BESEDA_PIKA) {
      const char* t = besedilo + zacetek;
      const char* kot = nullptr;
      // Just these four marks are looked up, under their own lexicon names; other punctuation, the
      // period included, keeps an empty slice.
      if (dolzina == 1 && *t == ',') kot = "$vejica";
      else if (dolzina == 1 && *t == '-') kot = "$vezaj";
      else if (dolzina == 1 && *t == '/') kot = "$posevnica";
      else if (dolzina == 5 && std::memcmp(t, "&amp;", 5) == 0) kot = "&amp;";
      if (kot != nullptr) {
        std::strcpy(d.beseda, kot);
        dodanih = AnalizirajObliko(d.beseda, izhod, prostor, 0, besedilo[zacetek + dolzina]);
      }
    } else if (dolzina < NAJDALJSI_ZETON) {
      // BesedniKoraki stores the slice itself, so the code after the branches is skipped. Its
      // result is the number of inserted tokens, which the loop counter has to pass over.
      a += BesedniKoraki(d, p, besedilo, i, jeZacetek);
      continue;
    }
    p->prvaOznakaBesede[i] = p->steviloOznak;
    p->steviloOznakBesede[i] = dodanih;
    p->steviloOznak += dodanih;
  }
  return 0;
}

namespace {

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// Replaces every occurrence of `iz` in the NUL-terminated text by `v` (not
// longer than `iz`), in place.
void Zamenjaj(char* t, const char* iz, const char* v) {
  const size_t n = std::strlen(iz), m = std::strlen(v);
  // Writing in place works because v is not longer than iz, so pisi never overtakes beri.
  char* pisi = t;
  for (const char* beri = t; *beri;) {
    if (std::strncmp(beri, iz, n) == 0) {
      std::memcpy(pisi, v, m);
      pisi += m;
      beri += n;
    } else {
      *pisi++ = *beri++;
    }
  }
  *pisi = 0;
}

// The token text with its code-page and entity spellings normalised.
void Normaliziraj(char* t, bool francoscina) {
  // Byte 146 and "&rsquo;" both become a plain apostrophe, so that either spelling leads to the
  // same lookup.
  for (char* c = t; *c; ++c)
    if (static_cast<unsigned char>(*c) == 146) *c = '\'';
  Zamenjaj(t, "&rsquo;", "'");
  Zamenjaj(t, "&shy;", "");
  Zamenjaj(t, "&filig;", "fi");
  if (!francoscina) Zamenjaj(t, "&oelig;", "oe");
  // Turns "&frac12;" into "1/2", a form that AnalizirajStevilo can read as digits, slash, digits.
  if (std::strlen(t) == 8 && std::strncmp(t, "&frac", 5) == 0 && JeStevka(t[5]) && JeStevka(t[6]) && t[7] == ';') {
    t[0] = t[5];
    t[1] = '/';
    t[2] = t[6];
    t[3] = 0;
  }
}

// The word without "&x;acute;"-style accents (except on c), into `izhod`.
void BrezNaglasov(const char* t, char* izhod) {
  while (*t) {
    // "caf&eacute;" becomes "cafe". Entities with another ending, such as "&scaron;", are copied
    // unchanged, since there the mark makes a different letter.
    if (t[0] == '&' && ((t[1] >= 'a' && t[1] <= 'z') || (t[1] >= 'A' && t[1] <= 'Z')) && t[1] != 'c' &&
        t[1] != 'C') {
      size_t n = 0;
      if (std::strncmp(t + 2, "acute;", 6) == 0) n = 8;
      else if (std::strncmp(t + 2, "grave;", 6) == 0) n = 8;
      else if (std::strncmp(t + 2, "circ;", 5) == 0) n = 7;
      if (n != 0) {
        *izhod++ = t[1];
        t += n;
        continue;
      }
    }
    *izhod++ = *t++;
  }
  *izhod = 0;
}

bool SameStevke(const char* t, int64_t n) {
  if (n <= 0) return false;
  for (int64_t i = 0; i < n; ++i)
    if (!JeStevka(t[i])) return false;
  return true;
}

}  // namespace

namespace {

// The letter at k of a tag text, '-' past its end.
char CrkaOznake(const char* t, size_t k) { return k < std::strlen(t) ? t[k] : '-'; }

// Whether reading b should go before reading a of the same entry: a
// pronoun's masculine (or unmarked) gender before its neuter where the two
// tags differ in nothing else ("ga", "mu", "katerem"): a pronoun whose
// antecedent the analysis does not reach refers to a masculine noun more
// often. Case is left in the lexicon's order: the parse's fallback reads a
// clause member's role from it.
bool PrejKot(const char* b, const char* a) {
  if (a[0] != 'Z' || b[0] != 'Z' || CrkaOznake(a, 3) != 's' || (CrkaOznake(b, 3) != 'm' && CrkaOznake(b, 3) != '-'))
    return false;
  // The comparison runs to the end of the longer tag and a missing letter counts as '-', so
  // trailing dashes alone do not make two tags differ.
  for (size_t i = 0, n = std::max(std::strlen(a), std::strlen(b)); i < n; ++i)
    if (i != 3 && CrkaOznake(a, i) != CrkaOznake(b, i)) return false;
  return true;
}

}  // namespace

void PrOznacevalnik1::UrediBranja(TOznakaBesede* oznake, int64_t n) {
  // At most a few dozen readings of one form: each one that should go
  // before an earlier reading of its entry moves right in front of it.
  char a[20], b[20];
  auto oznaka = [&](const TOznakaBesede& o, char* v) {
    const char* t = zbirka->VrniOznako(o.idOznake & 0x3FFFFFFFu);
    std::strncpy(v, t != nullptr ? t : "", 19);
    v[19] = 0;
  };
  for (int64_t k = 1; k < n; ++k) {
    oznaka(oznake[k], b);
    for (int64_t j = 0; j < k; ++j) {
      // Readings are compared only within one entry and one span of tokens.
      if (oznake[j].idGesla != oznake[k].idGesla || oznake[j].steviloBesed != oznake[k].steviloBesed) continue;
      oznaka(oznake[j], a);
      if (!PrejKot(b, a)) continue;
      // Moves reading k to position j and shifts those between them by one, keeping their order.
      std::rotate(oznake + j, oznake + k, oznake + k + 1);
      break;
    }
  }
}

// Tags word token i and returns how many tokens were inserted after it. The x readings found so
// far lie behind steviloOznak, from izhod(0) on, and the later steps depend on whether x is still
// 0.
int32_t PrOznacevalnik1::BesedniKoraki(Delo& d, PrPodatkiBesedila* p, const char* besedilo, int32_t i,
                                       bool jeZacetek) {
  const int32_t jezik = Jezik();
  const int64_t zacetek = p->zacetekBesede[i];
  const int64_t dolzina = p->dolzinaBesede[i];
  std::memcpy(d.beseda, besedilo + zacetek, static_cast<size_t>(dolzina));
  d.beseda[dolzina] = 0;
  Normaliziraj(d.beseda, jezik == KODA_FR);

  TOznakaBesede* oznake = p->oznake;
  const int64_t zac = p->steviloOznak;
  const int64_t kap = p->kapacitetaOznak;
  auto izhod = [&](int64_t x) { return oznake + zac + x; };
  // Never below zero, so a full array makes AnalizirajObliko return 0 at once.
  auto prostor = [&](int64_t x) { return static_cast<uint64_t>(std::max<int64_t>(0, kap - zac - x)); };

  char naslednji = besedilo[zacetek + dolzina];
  int64_t x = AnalizirajObliko(d.beseda, izhod(0), prostor(0), 0, naslednji);
  if (jezik == KODA_SL) UrediBranja(izhod(0), x);

  // A period the segmenter kept inside the sentence may belong to the word.
  if (i + 1 < p->steviloBesed && p->vrstaBesede[i + 1] == BESEDA_PIKA) {
    const int64_t konecPike = int64_t(p->zacetekBesede[i + 1]) + p->dolzinaBesede[i + 1];
    const char poPiki = konecPike >= 0 && konecPike <= d.dolzinaBesedila ? besedilo[konecPike] : 0;
    const size_t n = std::strlen(d.beseda);
    d.beseda[n] = '.';
    d.beseda[n + 1] = 0;
    // The form with its period is analysed as a second word, behind the readings of the bare one.
    // Its readings then cover one more token.
    const int32_t k = AnalizirajObliko(d.beseda, izhod(x), prostor(x), 0, poPiki);
    for (int32_t j = 0; j < k; ++j) izhod(x)[j].steviloBesed += 1;
    // The word alone was already read with the period in view (an ordinal
    // number, an abbreviation over both tokens): a reading of the word that
    // the word with its period gives again is dropped, so that it is kept
    // once, over both tokens.
    int64_t ostane = 0;
    // For a Slovenian "5" before a period both calls try the ordinal, so the same reading can come
    // twice. The surviving ones close up towards the front.
    for (int64_t j = 0; j < x; ++j) {
      bool dvojno = false;
      for (int32_t m = 0; m < k && !dvojno; ++m)
        dvojno = izhod(x)[m].idGesla == izhod(0)[j].idGesla && izhod(x)[m].idOznake == izhod(0)[j].idOznake;
      if (dvojno) {
        Sprosti(izhod(0), j, j + 1);
        continue;
      }
      if (ostane != j) izhod(0)[ostane] = izhod(0)[j];
      ++ostane;
    }
    if (ostane != x) {
      std::memmove(izhod(ostane), izhod(x), sizeof(TOznakaBesede) * static_cast<size_t>(k));
      // The records have moved down together with their continuation pointers. The old slots must
      // give them up, or a later Sprosti could free them twice: with x = 3, one dropped and k = 2,
      // slot 4 is cleared.
      for (int64_t j = ostane + k; j < x + k; ++j) izhod(0)[j].nadaljevanje = nullptr;  // moved away
    }
    x = ostane + k;
    // The later steps work on the word without its period, but see the character after that period
    // as the next one.
    d.beseda[n] = 0;
    naslednji = poPiki;
  }

  bool brezVezaja = true;
  if (x == 0 && jezik == KODA_SL) {
    BrezNaglasov(d.beseda, d.varianta);
    if (std::strcmp(d.varianta, d.beseda) != 0) {
      x = AnalizirajObliko(d.varianta, izhod(0), prostor(0), 0, naslednji);
      if (x > 0) brezVezaja = false;
    }
  }
  if (x == 0 && brezVezaja) {
    int32_t vezajev = 0;
    bool stevka = false;
    char* v = d.varianta;
    for (const char* c = d.beseda; *c; ++c) {
      if (JeStevka(*c)) {
        stevka = true;
        break;
      }
      if (*c == '-') ++vezajev;
      else *v++ = *c;
    }
    *v = 0;
    // A word with exactly one hyphen and no digit is tried again without the hyphen. Readings
    // found this way get 'n' at index 18, which tells them from those of the form as written.
    if (!stevka && vezajev == 1) {
      x = AnalizirajObliko(d.varianta, izhod(0), prostor(0), 0, naslednji);
      for (int64_t j = 0; j < x; ++j) izhod(0)[j].idOznake = Oznaci18(izhod(0)[j].idOznake, 'n');
    }
  }

  // A reading from the token's kind.
  const int32_t vrsta = p->vrstaZetona[i];
  if (x + zac < kap) {
    const char* oznaka = nullptr;
    switch (vrsta) {
      case VB_URL: oznaka = "Onu"; break;
      case VB_IP: oznaka = "Oni"; break;
      case VB_EPOSTA: oznaka = "One"; break;
      case 4: oznaka = "Ons"; break;
      case VB_SMESKO: oznaka = "Os"; break;
      case VB_CAS: oznaka = "Or"; break;
      case VB_TELEFON: oznaka = "Ot"; break;
      case VB_FORMULA:
        // A formula of one or two bytes that already has a reading keeps just that.
        if (x == 0 || dolzina >= 3) oznaka = "Of";
        break;
      default: break;
    }
    if (oznaka != nullptr) Zapisi(*izhod(x++), static_cast<uint32_t>(zbirka->VrniIdOznake(oznaka)));
  }

  // A number sequence such as 12-3-2004 cut into digits and separators.
  if (SameStevke(besedilo + zacetek, dolzina)) {
    int32_t locil = 0, k = i;
    bool napaka = false;
    // Separators and digit tokens must touch. For 12-3-2004 the loop finds 2 separators and the
    // reading spans 2 * 2 + 1 = 5 tokens. A separator followed by something other than digits
    // rejects the whole sequence.
    for (;;) {
      const int32_t s = k + 1;
      if (s + 1 >= p->steviloBesed || p->dolzinaBesede[s] != 1) break;
      const char c = besedilo[p->zacetekBesede[s]];
      if ((c != '-' && c != '/') || p->zacetekBesede[s] != p->zacetekBesede[k] + p->dolzinaBesede[k] ||
          p->zacetekBesede[s + 1] != p->zacetekBesede[s] + 1)
        break;
      if (!SameStevke(besedilo + p->zacetekBesede[s + 1], p->dolzinaBesede[s + 1])) {
        napaka = true;
        break;
      }
      ++locil;
      k = s + 1;
    }
    if (locil > 0 && !napaka && x + zac < kap)
      Zapisi(*izhod(x++), static_cast<uint32_t>(zbirka->VrniIdOznake("Onx")), 2 * locil + 1);
  }

  int32_t vstavljenih = 0;
  bool razdeljena = false;
  if (x == 0 && jezik == KODA_SL) {
    // If the word is split here, the whole block below is skipped, including the storing of its
    // slice.
    vstavljenih = RazdeliPredpono(d, p, besedilo, i);
    razdeljena = vstavljenih > 0;
  }
  if (!razdeljena) {
    x = PodobneBesede(d, izhod(0), x, prostor(0), jeZacetek);
    if (x == 0 && jezik == KODA_DE && JeVelikaCrka(d.beseda)) x = NemskeZlozenke(d, besedilo + zacetek, dolzina, izhod(0), prostor(0));
    if (x == 0) {
      // A word that can be taken apart as a contraction is not guessed at. It stays without
      // readings until RazdeliKrcitev has had its turn.
      const bool krcitev = zbirka->RazstaviKrcitev(d.beseda, nullptr) > 0;
      if (!krcitev) x = zbirka->UgibajPoKoncnici(d.beseda, izhod(0), prostor(0));
      if (x == 0 && !krcitev && jezik == KODA_SL) x = UgibajPoObliki(d.beseda, jeZacetek, izhod(0), prostor(0));
      if (x == 0 && !krcitev && jezik == KODA_EN) {
        const size_t n = std::strlen(d.beseda);
        const char* privzete[3] = {"P-o---------------x", "Sd-e----e---------x",
                                   n > 0 && d.beseda[n - 1] == 's' ? "Sd-m----m---------x" : nullptr};
        for (const char* oznaka : privzete)
          if (oznaka != nullptr && x + zac < kap)
            Zapisi(*izhod(x++), static_cast<uint32_t>(zbirka->VrniIdOznake(oznaka)));
      }
    }
    // The slice is stored before RazdeliKrcitev runs, as that step gets only the record and the
    // token index, not x.
    p->prvaOznakaBesede[i] = p->steviloOznak;
    p->steviloOznakBesede[i] = static_cast<int32_t>(x);
    p->steviloOznak += static_cast<int32_t>(x);
    vstavljenih = RazdeliKrcitev(d, p, i);
  }
  // Runs last because it moves records inside p->oznake, which needs the slice of token i to be in
  // place.
  DodajEnote(p, besedilo, i);
  return vstavljenih;
}

// Inserts n copies of token i right after it, with empty slices. If the record cannot grow, the
// old token count is restored and false returned. The field pointers are collected after the
// growth, so they hold even if it moves the arrays.
bool PrOznacevalnik1::VstaviBesede(PrPodatkiBesedila* p, int32_t i, int32_t n) {
  const int32_t prej = p->steviloBesed;
  for (int32_t k = 0; k < n; ++k) {
    if (p->DodajBesedo() != 0) {
      p->steviloBesed = prej;
      return false;
    }
  }
  int32_t* polja[] = {p->zacetekBesede,     p->dolzinaBesede,    p->vrstaBesede,   p->vrstaZetona,
                      p->steviloOznakBesede, p->prvaOznakaBesede, p->rezervaBesede, p->dodatniIdBesede};
  for (int32_t* polje : polja) {
    std::memmove(polje + i + 1 + n, polje + i + 1, sizeof(int32_t) * static_cast<size_t>(prej - i - 1));
    for (int32_t k = 1; k <= n; ++k) polje[i + k] = polje[i];
  }
  for (int32_t k = 1; k <= n; ++k) {
    p->steviloOznakBesede[i + k] = 0;
    p->prvaOznakaBesede[i + k] = p->steviloOznak;
    p->rezervaBesede[i + k] = 0;
    p->dodatniIdBesede[i + k] = 0;
  }
  for (int32_t s = 0; s < p->steviloStavkov; ++s) {
    // Later sentences move and the one holding token i grows. Sentences of 3 and 2 tokens with i =
    // 1 and n = 2 become 5 tokens from 0 and 2 tokens from 5.
    if (p->prvaBesedaStavka[s] > i) p->prvaBesedaStavka[s] += n;
    else if (i < p->prvaBesedaStavka[s] + p->steviloBesedStavka[s]) p->steviloBesedStavka[s] += n;
  }
  return true;
}

int32_t PrOznacevalnik1::DodajEnote(PrPodatkiBesedila* p, const char* besedilo, int32_t i) {
  const int32_t n = AnalizirajVecbesedno(i, p, besedilo);
  if (n <= 0) return 0;
  const int32_t prva = p->prvaOznakaBesede[i];
  // The n new readings lie behind steviloOznak and are brought to the front of the token's slice.
  // With prva = 10, a total of 14 and n = 2, records 14 and 15 move to 10 and 11 and the old 10 to
  // 13 move to 12 to 15.
  std::rotate(p->oznake + prva, p->oznake + p->steviloOznak, p->oznake + p->steviloOznak + n);
  p->steviloOznakBesede[i] += n;
  p->steviloOznak += n;
  // Tokens tagged earlier have their slices before prva. Those inserted while token i was handled
  // may start at or behind it and have to follow their records.
  for (int32_t t = i + 1; t < p->steviloBesed; ++t)
    if (p->prvaOznakaBesede[t] >= prva) p->prvaOznakaBesede[t] += n;
  return n;
}

// Adds readings borrowed from similarly spelt words behind the x existing ones and returns the new
// total. Without settings, room or a search level the readings stay as they are.
int64_t PrOznacevalnik1::PodobneBesede(Delo& d, TOznakaBesede* oznake, int64_t x, uint64_t kapaciteta,
                                       bool jeZacetek) {
  const T_LTXNASTAVITVE* nast = zbirka->nastavitve;
  if (nast == nullptr || static_cast<uint64_t>(x) >= kapaciteta) return x;
  const char* w = d.beseda;
  int32_t par = -1;
  if (PrestejVseVelike(w, -1) > 0) par = 3;
  else if (PrestejZVelikoZacetnico(w, -1) > 0) par = jeZacetek ? 1 : 2;
  else if (PrestejVseMale(w, -1) > 0) par = 0;
  int32_t stopnja = 0;
  if (par >= 0) {
    // Each letter-case class has two levels, the first for words without readings and the second
    // for words with them. A capitalised word inside a sentence has par = 2 and so uses entries 4
    // and 5.
    const int32_t brez = nast->stopnjeUgibanja[2 * par], z = nast->stopnjeUgibanja[2 * par + 1];
    if (brez != 0 && x == 0 && zbirka->RazstaviKrcitev(w, nullptr) == 0) {
      stopnja = brez;
    } else if (z != 0 && x != 0) {
      // Words of up to three bytes are searched one level lower, though not below 1.
      stopnja = z >= 2 && std::strlen(w) <= 3 ? z - 1 : z;
    }
  } else if (Jezik() == KODA_SL && std::strchr(w, '\'') != nullptr) {
    stopnja = 101;
  }
  if (stopnja == 0) return x;
  PrSeznamPodobnihBesed* podobne = d.podobne.Seznam();
  // Level 0 means no search, so the list itself counts from stopnja - 1.
  if (podobne == nullptr || podobne->Ustvari(w, Jezik(), stopnja - 1) != 0) return x;

  // Readings of every candidate, then the ones worth keeping. A Slovenian
  // word written without its carons ("Sel" for "Šel") is the likeliest slip
  // of all, so candidates that differ from the word only there are read
  // first; the others follow in the list's order.
  int64_t konec = x;
  const bool kvacicePrej = Jezik() == KODA_SL && stopnja != 101;
  // Differing only in carons takes a caron entity in one of the two: a
  // candidate without an "&" next to a word without one is never such.
  const bool wEntiteta = std::strchr(w, '&') != nullptr;
  for (int32_t krog = kvacicePrej ? 0 : 1; krog < 2; ++krog) {
    for (const char* k = podobne->podobneBesede; *k && static_cast<uint64_t>(konec) < kapaciteta;
         k += std::strlen(k) + 1) {
      // Round 0 takes the candidates that differ only in carons and round 1 the others. Where this
      // order is not wanted, the loop starts at round 1 and takes them all.
      if (kvacicePrej && ((wEntiteta || std::strchr(k, '&') != nullptr) && oznacevalnik::SamoKvacice(w, k)) !=
                             (krog == 0))
        continue;
      const size_t n = std::min(std::strlen(k), sizeof d.varianta - 1);
      std::memcpy(d.varianta, k, n);
      d.varianta[n] = 0;
      // The flag 1 limits a candidate to its lexicon readings. The order of the rounds matters
      // when space runs out, as later candidates are then left out.
      konec += AnalizirajObliko(d.varianta, oznake + konec, kapaciteta - static_cast<uint64_t>(konec), 1, 0);
    }
  }
  const bool mala = JeMalaCrka(w) != 0;
  // Mode 1 judges a similar word by its entry and tells words without own
  // readings ('y') from words with them ('Y'); any other mode by its tag.
  const bool poGeslu = nast->moznostOznacevalnika == 1;
  const bool krcitev = poGeslu && zbirka->RazstaviKrcitev(w, nullptr) > 0;
  const int64_t obdrzanih = oznacevalnik::Obdrzi(oznake + x, konec - x, [&](const TOznakaBesede& o) {
    const char z18 = oznacevalnik::Znak(zbirka->VrniOznako(o.idOznake), 18);
    if (std::strchr("-abcg", z18) == nullptr) return false;
    if (mala && zbirka->VrniZastaviceGesla(o.idGesla) != 0) return false;
    if (krcitev) return false;
    // A reading the word already has is dropped, since it would add nothing.
    for (int64_t q = 0; q < x; ++q)
      if (poGeslu ? oznake[q].idGesla == o.idGesla : oznake[q].idOznake == o.idOznake) return false;
    return true;
  });
  const char znak = poGeslu && x > 0 ? 'Y' : 'y';
  for (int64_t q = x; q < x + obdrzanih; ++q) {
    if (stopnja == 101) oznake[q].idOznake = Oznaci18(oznake[q].idOznake, 'I');
    oznake[q].idOznake = Oznaci18(oznake[q].idOznake, znak);
  }
  return x + obdrzanih;
}

namespace oznacevalnik {

namespace {

char Mala(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// 'c', 's' or 'z' when the text begins with that letter's caron entity
// (either case), else 0.
char Kvacica(const char* t) {
  if (t[0] != '&' || t[1] == 0 || strncasecmp(t + 2, "caron;", 6) != 0) return 0;
  const char c = Mala(t[1]);
  return c == 'c' || c == 's' || c == 'z' ? c : 0;
}

}  // namespace

// Compares two words without regard to case and returns true only if at least one caron differs
// and nothing else does. For "Sel" and "&Scaron;el" the first step moves 1 byte in one and 8 in
// the other, and the rest matches. Equal words give false.
bool SamoKvacice(const char* w, const char* k) {
  constexpr int32_t kEntiteta = 8;  // "&scaron;"
  bool razlika = false;
  while (*w != 0 || *k != 0) {
    const char kw = Kvacica(w), kk = Kvacica(k);
    if (kw != 0 && kk != 0) {
      if (kw != kk) return false;
      w += kEntiteta;
      k += kEntiteta;
    } else if (kw != 0 || kk != 0) {
      if ((kw != 0 ? kw : kk) != Mala(kw != 0 ? *k : *w)) return false;
      w += kw != 0 ? kEntiteta : 1;
      k += kk != 0 ? kEntiteta : 1;
      razlika = true;
    } else {
      if (Mala(*w) != Mala(*k)) return false;  // also a word that ends first
      ++w;
      ++k;
    }
  }
  return razlika;
}

}  // namespace oznacevalnik

// Writes the guesses in the order Ugibaj gives them, up to the capacity. They all carry the same
// constant idGesla.
int64_t PrOznacevalnik1::UgibajPoObliki(const char* beseda, bool jeZacetek, TOznakaBesede* izhod,
                                        uint64_t kapaciteta) {
  ugibanje_oblike::Ugibanje ugibanja[ugibanje_oblike::NAJVEC_UGIBANJ];
  const int32_t n = ugibanje_oblike::Ugibaj(beseda, jeZacetek, ugibanja, ugibanje_oblike::NAJVEC_UGIBANJ);
  int64_t x = 0;
  for (int32_t k = 0; k < n && static_cast<uint64_t>(x) < kapaciteta; ++k) {
    Zapisi(izhod[x], static_cast<uint32_t>(zbirka->VrniIdOznake(ugibanja[k].oznaka)));
    izhod[x++].idGesla = static_cast<int32_t>(ugibanje_oblike::ID_GESLA);
  }
  return x;
}

int64_t PrOznacevalnik1::NemskeZlozenke(Delo& d, const char* t, int64_t dolzina, TOznakaBesede* izhod,
                                        uint64_t kapaciteta) {
  // The last part of a compound noun: suffixes from the fourth character on,
  // at least three bytes long; the first one with noun readings decides.
  int64_t x = 0;
  int64_t zacetek = 0;
  for (int32_t k = 0; k < 3 && zacetek < dolzina; ++k) zacetek += VrniDolzinoZnaka(t + zacetek);
  // For "Bahnhof" the tries are "nhof" and "hof"; "of" is too short. Steps are whole characters,
  // so that no entity is cut in the middle.
  for (; zacetek > 0 && dolzina - zacetek >= 3; zacetek += VrniDolzinoZnaka(t + zacetek)) {
    std::memcpy(d.varianta, t + zacetek, size_t(dolzina - zacetek));
    d.varianta[dolzina - zacetek] = 0;
    int64_t n = AnalizirajObliko(d.varianta, izhod, kapaciteta, 1, 0);
    // Only readings whose tag begins with "So" count. If none is left, the next suffix writes over
    // the same slots.
    n = oznacevalnik::Obdrzi(izhod, n, [&](const TOznakaBesede& o) {
      return oznacevalnik::ZacneZ(zbirka->VrniOznako(o.idOznake), "So");
    });
    if (n > 0) {
      for (int64_t q = 0; q < n; ++q) izhod[q].idOznake = Oznaci18(izhod[q].idOznake, 'x');
      x = n;
      break;
    }
  }
  // The guesses that follow see the token as written.
  std::memcpy(d.beseda, t, size_t(dolzina));
  d.beseda[dolzina] = 0;
  return x;
}
