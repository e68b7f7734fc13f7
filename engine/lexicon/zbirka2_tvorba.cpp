// Word-form generation from the data file's lemma records.
#include <cstring>

#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/zbirka2.h"

namespace {

constexpr size_t kDelovnoBesedilo = 1024;
// All parts of one compound share this area and the id array below, so the limits apply to the sum
// of their forms, not to each part.
constexpr size_t kDelovnoObmocje = 8192;
constexpr uint32_t kDelovnihIdjev = 1024;
// Compound generation tries every combination of its parts' forms; past
// this many it stops, so that a record with many parts cannot run for ever.
constexpr uint64_t kNajvecKombinacij = 1000000;

// As a pattern, hyphens alone accept any tag, so a part listed with it yields all its forms.
const char kVsiPomisljaji[] = "-------------------";

// A digit in a tag is a variable: wherever the same digit stands in a compound's tags, the same
// value has to appear.
bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// A requested tag as 19 characters and a NUL, a short text padded with '-'.
void Normaliziraj(const char* oznaka, char* izhod) {
  size_t n = 0;
  for (; n < 19 && oznaka[n] != 0; ++n) izhod[n] = oznaka[n];
  std::memset(izhod + n, '-', 19 - n);
  izhod[19] = 0;
}

// The candidate tag fits the pattern at all 20 positions.
bool Ustreza(const char* kandidat, const char* vzorec) {
  // Hyphens are wildcards on both sides, and a digit in the pattern accepts anything because it is
  // not bound yet. A digit in the candidate gets no such treatment.
  for (int i = 0; i < 20; ++i) {
    const char p = vzorec[i], c = kandidat[i];
    if (!(p == '-' || JeStevka(p) || c == '-' || p == c)) return false;
  }
  return true;
}

// The punctuation lemmas read back as their characters.
void PreslikajLocilo(char* besedilo) {
  // Each character is shorter than the name it replaces, so copying in place always fits.
  if (std::strcmp(besedilo, "$vezaj") == 0) std::strcpy(besedilo, "-");
  else if (std::strcmp(besedilo, "$vejica") == 0) std::strcpy(besedilo, ",");
  else if (std::strcmp(besedilo, "$posevnica") == 0) std::strcpy(besedilo, "/");
}

// Puts a part's form in front of the text joined so far (compound lemmas are
// generated from their last part to their first); false when the result
// would not fit the work text.
bool Zdruzi(const char* del, char* besedilo) {
  if (del[0] == '=') ++del;
  const size_t n = std::strlen(del), m = std::strlen(besedilo);
  // No space goes next to a hyphen or slash, nor before a comma, but one does follow a comma.
  // Joining "b", then ",", then "a" gives ", b" and then "a, b".
  const bool presledek = m > 0 && std::strcmp(del, "-") != 0 && std::strcmp(del, "/") != 0 &&
                         besedilo[0] != '-' && besedilo[0] != ',' && besedilo[0] != '/';
  const size_t skupaj = n + (presledek ? 1 : 0) + m;
  if (skupaj + 1 > kDelovnoBesedilo) return false;
  // The old text moves first, with its NUL, to free the front; the ranges can overlap, which
  // memcpy would not allow.
  std::memmove(besedilo + skupaj - m, besedilo, m + 1);
  std::memcpy(besedilo, del, n);
  if (presledek) besedilo[n] = ' ';
  return true;
}

}  // namespace

const char* PrZbirka2::TvoriObliko(int32_t idLeme, const char* oznaka, int32_t* idOznake) {
  return Tvori(idLeme, oznaka, idOznake, 0);
}

// The result is built in the shared oblika_, and each nested call overwrites it, so callers must
// use or copy a form before asking for the next. The depth limit stops lemma records that refer to
// each other in a circle. A null return means no form; idOznake stays 0 where a text is returned
// without a matching tag.
const char* PrZbirka2::Tvori(int32_t idLeme, const char* oznaka, int32_t* idOznake, int globina) {
  if (globina > NAJVECJA_GLOBINA) return nullptr;
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_LEME, idLeme, &p)) return nullptr;
  if (idOznake != nullptr) *idOznake = 0;
  uint8_t vrsta = 0;
  Bralnik b{this, 0};
  if (!BeriGlavoLeme(idLeme, &vrsta, oblika_, &b)) return nullptr;
  PreslikajLocilo(oblika_);
  if (oznaka == nullptr) return oblika_;
  char zahteva[20];
  Normaliziraj(oznaka, zahteva);

  if (vrsta == zbirka::LEMA_PREGIBNA) {
    if (zahteva[0] == '*') return oblika_;
    if (zahteva[0] == 'I') {
      // Punctuation is answered from the second tag letter alone, without reading the record's
      // form groups.
      const char c = zahteva[1] == 'e' ? '-' : zahteva[1] == 'v' ? ',' : zahteva[1] == 's' ? '/' : '*';
      oblika_[0] = c;
      oblika_[1] = 0;
      return oblika_;
    }
    // Each group holds a tag count, a prefix length, an ending and the tag ids; a count of 0
    // closes the list. The prefix is taken from the form the previous group left in oblika_, so
    // groups must be decoded in order, even those whose tags do not fit. For example, "miza" with
    // prefix length 3 and ending "e" becomes "mize".
    for (;;) {
      const uint8_t f = b.U8();
      if (f == 0 || !b.ok) return nullptr;
      size_t k = b.U8();
      // The ending overwrites the buffer from the prefix length on.
      for (;;) {
        const uint8_t c = b.U8() ^ zbirka::KLJUC_B;
        if (!b.ok || k + 1 >= sizeof oblika_) return nullptr;
        // A byte whose low seven bits are zero adds no character, which lets an ending be empty
        // and still carry its end mark.
        if ((c & 0x7F) != 0) oblika_[k++] = char(c & 0x7F);
        if (c & zbirka::KONEC_KONCNICE) break;
      }
      oblika_[k] = 0;
      for (uint8_t i = 0; i < f; ++i) {
        const uint32_t id = b.U32();
        if (!b.ok) return nullptr;
        const char* kandidat = VrniOznako(id);
        // Position 18 is stricter than Ustreza: a candidate marked there is taken only when the
        // request has the same mark. A request with '-' at 18 thus gets only unmarked forms.
        if (Ustreza(kandidat, zahteva) && (kandidat[18] == '-' || kandidat[18] == zahteva[18])) {
          if (idOznake != nullptr) *idOznake = int32_t(id);
          return oblika_;
        }
      }
    }
  }
  if (vrsta == zbirka::LEMA_IZPELJANA && zahteva[0] != '*') {
    const uint32_t zastavice = b.U32();
    const int32_t osnova0 = int32_t(b.U32());
    if (!b.ok) return oblika_;
    uint64_t q = 0;
    if (!Polozaj(zbirka::ODSEK_LEME, osnova0, &q)) return oblika_;
    const uint8_t vrstaOsnove = Na(q).U8();
    if (vrstaOsnove != zbirka::LEMA_PREGIBNA && vrstaOsnove != zbirka::LEMA_POVEZANA) return oblika_;
    char lastno[512];
    // Saved because the nested call for the base lemma overwrites oblika_, while the lemma's own
    // text is still needed as the fallback and for its tail.
    std::strcpy(lastno, oblika_);
    if (zahteva[0] == 'P' || (zastavice & zbirka::LEMA_SAMO_BESEDILO) != 0) return oblika_;
    int32_t osnova = osnova0;
    if (vrstaOsnove == zbirka::LEMA_POVEZANA) {
      int32_t prvi[zbirka::NAJVEC_PAROV], drugi[zbirka::NAJVEC_PAROV];
      if (VrniPovezaneLeme(osnova0, prvi, drugi) <= 0) {
        std::strcpy(oblika_, lastno);
        return oblika_;
      }
      osnova = prvi[0];
    }
    const char* oblika = Tvori(osnova, zahteva, idOznake, globina + 1);
    if (oblika == nullptr) {
      // With 'd' at position 8 a missing base form is reported as a failure; other requests fall
      // back to the lemma's own text.
      if (zahteva[8] == 'd') return nullptr;
      std::strcpy(oblika_, lastno);
      return oblika_;
    }
    const char* presledek = std::strchr(lastno, ' ');
    // Words after the first space of the lemma are put back behind the generated form: own text
    // "look up" and base form "looked" give "looked up". If the form already equals that tail,
    // nothing is added.
    if (presledek != nullptr && std::strcmp(oblika_, presledek + 1) != 0) {
      const size_t n = std::strlen(oblika_), m = std::strlen(presledek);
      if (n + m + 1 > sizeof oblika_) return nullptr;
      std::memcpy(oblika_ + n, presledek, m + 1);
    }
    return oblika_;
  }
  // Other kinds keep their own text, as does a derived lemma asked for with '*'.
  if (vrsta != zbirka::LEMA_SESTAVLJENA) return oblika_;

  const uint32_t delov = b.U8();
  if (delov == 0 || !b.ok) return oblika_;
  if (delov > zbirka::NAJVEC_DELOV) return nullptr;
  char celota[20];
  // The tags are copied because binding the digits rewrites them, and the tag table must stay as
  // it is.
  std::memcpy(celota, VrniOznako(b.U32()), 20);
  int32_t leme[zbirka::NAJVEC_DELOV], velike[zbirka::NAJVEC_DELOV];
  char vzorci[zbirka::NAJVEC_DELOV][20];
  for (uint32_t i = 0; i < delov; ++i) {
    leme[i] = int32_t(b.U32());
    velike[i] = int32_t(b.U32());
    std::memcpy(vzorci[i], VrniOznako(b.U32()), 20);
  }
  if (!b.ok) return nullptr;
  char besedilo[kDelovnoBesedilo] = {};
  if (zahteva[0] == '*') {
    // Runs from last to first because Zdruzi puts each part in front. A null tag asks each part
    // for its plain lemma text.
    for (uint32_t i = delov; i-- > 0;) {
      const char* del = Tvori(leme[i], nullptr, nullptr, globina + 1);
      if (del == nullptr || !Zdruzi(del, besedilo)) return nullptr;
    }
    std::strcpy(oblika_, besedilo);
    if (idOznake != nullptr) *idOznake = VrniIdOznake(celota);
    return oblika_;
  }
  // Bind the requested tag to the whole pattern's agreement digits.
  for (int i = 0; i < 20; ++i) {
    const char c = zahteva[i];
    if (c == 0 || c == '-') continue;
    const char w = celota[i];
    if (w == c || w == '-') continue;
    // A fixed letter that differs from the request rules the compound out, while a digit takes the
    // requested value everywhere. If the whole tag has '1' where the request has 's', every '1' in
    // it and in the part patterns becomes 's'.
    if (!JeStevka(w)) return nullptr;
    for (uint32_t d = 0; d < delov; ++d) {
      for (char& x : vzorci[d]) {
        if (x == w) x = c;
      }
    }
    for (char& x : celota) {
      if (x == w) x = c;
    }
  }
  // The last part is generated first, and the tag found for it fills in digits still open in the
  // other patterns and the whole tag. Parts further left are then requested with those values,
  // which is how they come to agree. A '-' in the found tag leaves the digit open.
  for (uint32_t i = delov; i-- > 0;) {
    int32_t najdena = 0;
    const char* del = Tvori(leme[i], vzorci[i], &najdena, globina + 1);
    if (del == nullptr) return nullptr;
    char oblika[kDelovnoBesedilo];
    std::strncpy(oblika, del, sizeof oblika - 1);
    oblika[sizeof oblika - 1] = 0;
    const char* najdenaOznaka = VrniOznako(uint32_t(najdena));
    for (int j = 0; j < 20; ++j) {
      const char d = vzorci[i][j];
      if (!JeStevka(d) || najdenaOznaka[j] == '-') continue;
      for (uint32_t k = 0; k < delov; ++k) {
        if (k == i) continue;
        for (char& x : vzorci[k]) {
          if (x == d) x = najdenaOznaka[j];
        }
      }
      for (char& x : celota) {
        if (x == d) x = najdenaOznaka[j];
      }
    }
    if (!Zdruzi(oblika, besedilo)) return nullptr;
    // The part was just put in front, so the first letter of the joined text is its own.
    if (velike[i] == 1) PretvoriPrvoVVeliko(besedilo);
  }
  std::strcpy(oblika_, besedilo);
  if (idOznake != nullptr) *idOznake = VrniIdOznake(celota);
  return oblika_;
}

int32_t PrZbirka2::TvoriOblikoVMedpomnilnik(int32_t idLeme, const char* vzorec, char* medpomnilnik,
                                            uint64_t dolzina, int32_t* idOznak, uint64_t kapaciteta) {
  return TvoriVse(uint32_t(idLeme), vzorec, medpomnilnik, dolzina, idOznak, kapaciteta, 0);
}

// Writes the forms one after another, each closed by a NUL, with an empty text after the last, and
// one tag id per form in the same order. Returns 0 when at least one form was written, -1 for bad
// arguments or no fitting form, -2 when the text buffer is full and -5 when the id array is. An
// unsuitable id or record gives -4, -6 or -7. After a failure the buffer may hold a partial list.
int32_t PrZbirka2::TvoriVse(uint32_t idLeme, const char* vzorec, char* medpomnilnik, uint64_t dolzina,
                            int32_t* idOznak, uint64_t kapaciteta, int globina) {
  if (globina > NAJVECJA_GLOBINA || medpomnilnik == nullptr || vzorec == nullptr) return -1;
  char celota[20];
  int32_t leme[zbirka::NAJVEC_DELOV], velike[zbirka::NAJVEC_DELOV];
  char vzorci[zbirka::NAJVEC_DELOV][20];
  int32_t delov = 0;
  if ((idLeme & ID_IZPELJANEGA) == ID_IZPELJANEGA) {
    const T_IZPELJANOGESLO* zapis = VrniIzpeljanoGeslo(idLeme);
    if (zapis == nullptr || zapis->steviloDelov <= 0) return -6;
    delov = zapis->steviloDelov > int32_t(zbirka::NAJVEC_DELOV) ? int32_t(zbirka::NAJVEC_DELOV) : zapis->steviloDelov;
    std::memcpy(celota, VrniOznako(uint32_t(zapis->idOznake)), 20);
    for (int32_t i = 0; i < delov; ++i) {
      leme[i] = VrniLemoGesla(uint32_t(zapis->deli[i].idGesla));
      velike[i] = zapis->deli[i].velika;
      std::memcpy(vzorci[i], VrniOznako(uint32_t(zapis->deli[i].idOznake)), 20);
    }
    return TvoriSestavljene(celota, delov, leme, velike, vzorci, medpomnilnik, dolzina, idOznak, kapaciteta,
                            globina);
  }
  // Must come before the cast to int32_t below, which would turn such an id negative.
  if (idLeme & 0x80000000u) return -6;
  uint64_t p = 0;
  if (!Polozaj(zbirka::ODSEK_LEME, int32_t(idLeme), &p)) return -7;
  uint8_t vrsta = 0;
  Bralnik b{this, 0};
  if (!BeriGlavoLeme(int32_t(idLeme), &vrsta, oblika_, &b)) return -7;
  char zahteva[20];
  Normaliziraj(vzorec, zahteva);
  if (vrsta == zbirka::LEMA_SESTAVLJENA) {
    delov = b.U8();
    if (delov == 0 || delov > int32_t(zbirka::NAJVEC_DELOV)) return -6;
    std::memcpy(celota, VrniOznako(b.U32()), 20);
    for (int32_t i = 0; i < delov; ++i) {
      leme[i] = int32_t(b.U32());
      velike[i] = int32_t(b.U32());
      std::memcpy(vzorci[i], VrniOznako(b.U32()), 20);
    }
    if (!b.ok) return -6;
    return TvoriSestavljene(celota, delov, leme, velike, vzorci, medpomnilnik, dolzina, idOznak, kapaciteta,
                            globina);
  }
  // A compound passes this code on, so a single part of another kind makes the whole compound
  // fail.
  if (vrsta != zbirka::LEMA_PREGIBNA) return -4;

  uint64_t polozaj = 0, zapisanih = 0;
  for (;;) {
    const uint8_t f = b.U8();
    if (f == 0 || !b.ok) break;
    size_t k = b.U8();
    for (;;) {
      const uint8_t c = b.U8() ^ zbirka::KLJUC_B;
      if (!b.ok || k + 1 >= sizeof oblika_) return -1;
      if ((c & 0x7F) != 0) oblika_[k++] = char(c & 0x7F);
      if (c & zbirka::KONEC_KONCNICE) break;
    }
    oblika_[k] = 0;
    char oblika[sizeof oblika_];
    // The punctuation replacement works on a copy, since the next group takes its prefix from
    // oblika_.
    std::strcpy(oblika, oblika_);
    PreslikajLocilo(oblika);
    const uint64_t n = std::strlen(oblika);
    // A form is written once per fitting tag, so two tags give the same text twice and the texts
    // stay in step with the ids.
    for (uint8_t i = 0; i < f; ++i) {
      const uint32_t id = b.U32();
      if (!b.ok) break;
      if (!Ustreza(VrniOznako(id), zahteva)) continue;
      // The 2 covers this form's NUL and the empty text that will close the list.
      if (n + polozaj + 2 >= dolzina) return -2;
      if (zapisanih >= kapaciteta) return -5;
      std::memcpy(medpomnilnik + polozaj, oblika, n + 1);
      polozaj += n + 1;
      idOznak[zapisanih++] = int32_t(id);
    }
  }
  if (polozaj >= dolzina) return -2;
  medpomnilnik[polozaj] = 0;
  return zapisanih > 0 ? 0 : -1;
}

// Lists every form of each part first, then tries the combinations and keeps those whose tags
// agree. The two work arrays take 12288 bytes of stack at each nesting level, which matters when
// the depth limit or their sizes are raised.
int32_t PrZbirka2::TvoriSestavljene(const char* celota, int32_t delov, const int32_t* leme, const int32_t* velike,
                                    char (*vzorci)[20], char* medpomnilnik, uint64_t dolzina, int32_t* idOznak,
                                    uint64_t kapaciteta, int globina) {
  char obmocje[kDelovnoObmocje];
  int32_t idji[kDelovnihIdjev];
  uint64_t zacetekOblik[zbirka::NAJVEC_DELOV], prviId[zbirka::NAJVEC_DELOV], steviloOblik[zbirka::NAJVEC_DELOV];
  uint64_t polozaj = 0, steviloIdjev = 0;
  for (int32_t i = 0; i < delov; ++i) {
    const int32_t r = TvoriVse(uint32_t(leme[i]), kVsiPomisljaji, obmocje + polozaj, kDelovnoObmocje - polozaj,
                               idji + steviloIdjev, kDelovnihIdjev - steviloIdjev, globina + 1);
    // A zero result also means that the part has at least one form, so the odometer can start at
    // index 0 for each part.
    if (r != 0) return r;
    zacetekOblik[i] = polozaj;
    prviId[i] = steviloIdjev;
    uint64_t n = 0;
    while (obmocje[polozaj] != 0) {
      polozaj += std::strlen(obmocje + polozaj) + 1;
      ++n;
    }
    ++polozaj;  // the empty text that ends the part's forms
    steviloOblik[i] = n;
    steviloIdjev += n;
  }

  // Odometer over the parts' forms, the first part changing fastest; the
  // text offset of each part's current form is kept alongside.
  uint64_t trenutna[zbirka::NAJVEC_DELOV] = {}, odmik[zbirka::NAJVEC_DELOV];
  for (int32_t i = 0; i < delov; ++i) odmik[i] = zacetekOblik[i];
  uint64_t pisi = 0, zapisanih = 0, kombinacij = 0;
  for (;;) {
    if (++kombinacij > kNajvecKombinacij) break;
    char spremenljivke[10];
    // Holds the value of each digit 0 to 9 for this combination, with 0 for not yet set. The first
    // part to use a digit sets it and later ones must match: 'm' then 'm' is accepted, 'm' then
    // 'f' rejected.
    std::memset(spremenljivke, 0, sizeof spremenljivke);
    char oznaka18 = '-';
    bool sprejeta = true;
    for (int32_t i = 0; i < delov && sprejeta; ++i) {
      const char* oznaka = VrniOznako(uint32_t(idji[prviId[i] + trenutna[i]]));
      for (int j = 0; j < 18 && sprejeta; ++j) {
        const char p = vzorci[i][j], t = oznaka[j];
        if (JeStevka(p)) {
          char& v = spremenljivke[p - '0'];
          if (v == 0) v = t;
          else sprejeta = v == t;
        } else {
          sprejeta = p == t || p == '-' || t == '-';
        }
      }
      // Position 18 is gathered separately: the last mark that is not '-' wins, except that 'n'
      // stays once seen. Marks 'a', 'n', 'b' give 'n'; 'a', 'b' give 'b'.
      if (sprejeta && oznaka[18] != '-' && oznaka18 != 'n') oznaka18 = oznaka[18];
    }
    if (sprejeta) {
      char nova[20];
      std::memcpy(nova, celota, 20);
      for (int j = 0; j < 18; ++j) {
        if (JeStevka(nova[j])) nova[j] = spremenljivke[nova[j] - '0'] != 0 ? spremenljivke[nova[j] - '0'] : '-';
      }
      // With 'a' in the whole tag, the first two parts are compared. Marks 'a' and '-' differ and
      // only 'a' was gathered, so the result is 'b'; 'n' and 'a' also differ but give 'n'.
      if (celota[18] == 'a') {
        const char a = VrniOznako(uint32_t(idji[prviId[0] + trenutna[0]]))[18];
        const char b = delov > 1 ? VrniOznako(uint32_t(idji[prviId[1] + trenutna[1]]))[18] : a;
        if (a == b) nova[18] = oznaka18;
        else nova[18] = oznaka18 != '-' && oznaka18 != 'a' ? oznaka18 : 'b';
      } else if (oznaka18 != '-') {
        nova[18] = oznaka18;
      }
      nova[19] = 0;
      if (zapisanih >= kapaciteta) return -5;
      idOznak[zapisanih++] = VrniIdOznake(nova);
      for (int32_t i = 0; i < delov; ++i) {
        const char* oblika = obmocje + odmik[i];
        const bool presledek = i > 0 && pisi > 0 && medpomnilnik[pisi - 1] != '-' && oblika[0] != ',' &&
                               oblika[0] != '-';
        if (presledek) {
          if (pisi + 1 >= dolzina) return -2;
          medpomnilnik[pisi++] = ' ';
        }
        const uint64_t n = std::strlen(oblika);
        if (pisi + n + 1 >= dolzina) return -2;
        std::memcpy(medpomnilnik + pisi, oblika, n + 1);
        if (velike[i] != 0) PretvoriPrvoVVeliko(medpomnilnik + pisi);
        // Stops on the NUL just written, so the next part overwrites it and only the last one
        // remains as the end of the text.
        pisi += n;
      }
      medpomnilnik[pisi++] = 0;
    }
    int32_t i = 0;
    // Advances the first part that still has a form left and resets those before it. With 2 and 3
    // forms the order is (0,0), (1,0), (0,1) and so on through 6 combinations; when all have
    // wrapped, i reaches delov and the loop ends.
    for (; i < delov; ++i) {
      if (++trenutna[i] < steviloOblik[i]) {
        odmik[i] += std::strlen(obmocje + odmik[i]) + 1;
        break;
      }
      trenutna[i] = 0;
      odmik[i] = zacetekOblik[i];
    }
    if (i == delov) break;
  }
  if (pisi >= dolzina) return -2;
  medpomnilnik[pisi] = 0;
  return zapisanih > 0 ? 0 : -1;
}
