// Readings of two- and three-word proper names: every combination of one
// reading per word is matched against the name patterns (a first name and a
// surname, an adjective and a noun, ...), and each match becomes a derived
// entry of this lexicon object whose tags link the words by agreement
// variables.
#include <cstdio>
#include <cstring>

#include "base/core/kopica.h"
#include "engine/lexicon/zbirka0.h"

namespace {

// Sizes the per-word arrays; a text with more words than this gets no derived entry.
constexpr int kNajvecBesed = 3;
// The terminating NUL is included, so a word may have at most 249 bytes.
constexpr size_t kDolzinaBesede = 250;
// One array shared by the words of the text: a later word gets only the room that the kept
// readings of the earlier ones leave.
constexpr uint64_t kBranj = 800;
// Words with very many readings give a product of combinations that is
// walked no further than this.
constexpr uint64_t kNajvecKombinacij = 200000;

// A tag under construction: 19 characters that start as '-' and a NUL that Na must leave in place.
// Oznaka().Na(0, "Sim01---2") gives "Sim01---2" followed by ten more '-'. Digits are agreement
// variables: ZdruziOznaki lets a digit stand for a value that must be the same wherever that digit
// recurs.
struct Oznaka {
  char t[20];
  Oznaka() {
    std::memset(t, '-', 19);
    t[19] = 0;
  }
  Oznaka& Na(int i, const char* s) {
    for (; *s != 0 && i < 19; ++s, ++i) t[i] = *s;
    return *this;
  }
  // Unlike the text form, this one does not clip, so i must stay within 0 to 18.
  Oznaka& Na(int i, char c) {
    t[i] = c;
    return *this;
  }
};

bool Zacne(const char* t, const char* z) { return std::strncmp(t, z, std::strlen(z)) == 0; }
// Enako(t2, 2, t1, 3, 3) compares t2[2..4] with t1[3..5], because a 'P' tag holds these three
// characters one position later than an "So" tag.
bool Enako(const char* a, int i, const char* b, int j, int n) { return std::strncmp(a + i, b + j, size_t(n)) == 0; }

// T1[0] = 'R' with T1[1] = 'n', or 'm' when T2[2] = T1[5].
bool JePrislov(const char* t1, const char* t2) {
  return t1[0] == 'R' && (t1[1] == 'n' || (t1[1] == 'm' && t2[2] == t1[5]));
}

// "P", its [1], its [2], the noun's [2], "01", '3' at 8.
Oznaka Pridevnik(const char* p, const char* s) {
  // The variables line up with the noun's one position earlier: "Ppn..." with "Soz..." gives
  // "Ppnz01--3", whose noun part is "Soz01--32", so 0, 1 and 3 are shared.
  return Oznaka().Na(0, 'P').Na(1, p[1]).Na(2, p[2]).Na(3, s[2]).Na(4, "01").Na(8, '3');
}

// T[0..4] with T[8] at 8.
Oznaka Rodilnik(const char* t) {
  // Copies actual characters instead of variables, so this part stays fixed while the head word
  // varies.
  Oznaka o;
  std::memcpy(o.t, t, 5);
  o.t[8] = t[8];
  return o;
}

}  // namespace

int32_t PrZbirka0::VrniOznakeBesede(const char* besedilo, int32_t* idGesel, uint64_t kapaciteta,
                                    uint64_t* prviIndeksi, uint64_t* stevila, int32_t* idOpisov,
                                    uint64_t kapacitetaOpisov) {
  if (besedilo == nullptr || idGesel == nullptr || kapaciteta == 0) return 0;
  // Derived entries are tried only when the text as a whole yields no entry.
  const int32_t celota =
      VrniGeslaBesede(besedilo, idGesel, kapaciteta, prviIndeksi, stevila, idOpisov, kapacitetaOpisov);
  if (celota != 0) return celota;

  // Two or three words separated by single spaces.
  char besede[kNajvecBesed][kDolzinaBesede];
  int stevilo = 0;
  for (const char* z = besedilo;;) {
    const char* k = std::strchr(z, ' ');
    const size_t n = k != nullptr ? size_t(k - z) : std::strlen(z);
    // An empty piece means a leading, trailing or doubled space. The tests precede the copy, which
    // keeps it inside besede, and the array of readings does not exist yet, so nothing has to be
    // freed.
    if (n == 0 || n >= kDolzinaBesede || stevilo == kNajvecBesed) return 0;
    std::memcpy(besede[stevilo], z, n);
    besede[stevilo++][n] = 0;
    if (k == nullptr) break;
    z = k + 1;
  }
  if (stevilo < 2) return 0;

  auto* branja = static_cast<TOznakaBesede*>(PrilagodiPomnilnik(nullptr, kBranj * sizeof(TOznakaBesede)));
  if (branja == nullptr) return 0;
  std::memset(static_cast<void*>(branja), 0, kBranj * sizeof(TOznakaBesede));
  uint64_t zacetek[kNajvecBesed] = {}, koliko[kNajvecBesed] = {};
  uint64_t vseh = 0;
  bool brez = false;
  for (int w = 0; w < stevilo && !brez; ++w) {
    // A failed lookup returns no positive count, so the loop below is skipped and the word counts
    // as having no readings.
    const int32_t n = NajdiBesedo(besede[w], branja + vseh, kBranj - vseh, 1, 0);
    zacetek[w] = vseh;
    // Readings of entries with a government record are not name parts.
    for (int32_t i = 0; i < n; ++i) {
      TOznakaBesede& o = branja[vseh + uint64_t(i)];
      // Continuations are freed and cleared before the reading may be copied down, so no two slots
      // own the same block and the final release of the array is enough.
      SprostiPomnilnik(o.nadaljevanje);
      o.nadaljevanje = nullptr;
      if (VrniVezaveGesla(o.idGesla, nullptr) >= 0) continue;
      // Compacts in place: koliko[w] never exceeds i, so no unread reading is overwritten. The
      // next word then starts right behind the kept ones.
      branja[vseh + koliko[w]++] = o;
    }
    vseh += koliko[w];
    brez = koliko[w] == 0;
  }
  int32_t izhodov = 0;
  // Interns the tags, stores the record and reports its id once. Combinations that differ only in
  // characters the patterns replace by variables produce equal records, for which
  // DodajIzpeljanoGeslo returns the same id.
  auto dodaj = [&](const Oznaka& celotna, const Oznaka* deli, const TOznakaBesede* const* izbrana) {
    T_IZPELJANOGESLO zapis;
    zapis.idOznake = VrniIdOznake(celotna.t);
    zapis.steviloDelov = stevilo;
    for (int w = 0; w < stevilo; ++w) {
      zapis.deli[w].idGesla = izbrana[w]->idGesla;
      zapis.deli[w].velika = 0;
      zapis.deli[w].idOznake = VrniIdOznake(deli[w].t);
    }
    const int32_t id = int32_t(DodajIzpeljanoGeslo(zapis));
    // Only 0 means failure; derived ids have their top bits set and are therefore negative as
    // int32_t.
    if (id == 0) return;
    for (int32_t i = 0; i < izhodov; ++i) {
      if (idGesel[i] == id) return;
    }
    idGesel[izhodov] = id;
    // Derived entries report an empty range of description ids; idOpisov is not written for them.
    if (prviIndeksi != nullptr) prviIndeksi[izhodov] = 0;
    if (stevila != nullptr) stevila[izhodov] = 0;
    ++izhodov;
  };

  uint64_t indeks[kNajvecBesed] = {};
  // Checking the capacity once per combination is enough: the patterns exclude one another by the
  // first letters of their words, so a combination adds at most one id.
  for (uint64_t kombinacija = 0; !brez && kombinacija < kNajvecKombinacij && uint64_t(izhodov) < kapaciteta;
       ++kombinacija) {
    const TOznakaBesede* izbrana[kNajvecBesed] = {};
    char t[kNajvecBesed][20] = {};
    for (int w = 0; w < stevilo; ++w) {
      izbrana[w] = &branja[zacetek[w] + indeks[w]];
      // The array is zeroed and only 19 characters are copied, so the text stays terminated.
      std::memcpy(t[w], VrniOznako(izbrana[w]->idOznake), 19);
    }
    const char *t1 = t[0], *t2 = t[1], *t3 = t[2];
    Oznaka deli[kNajvecBesed];
    if (stevilo == 2) {
      if (Zacne(t1, "Sim") && Zacne(t2, "Smm") && t2[3] == t1[3] && t2[4] == t1[4]) {
        Oznaka enota = Oznaka().Na(0, "Sim01---2");
        char l1[512], l2[512];
        const char* a = VrniLemo(izbrana[0]->idGesla, nullptr, -1, 1);
        // Copying the first lemma keeps it independent of what the second VrniLemo call does with
        // its text.
        std::snprintf(l1, sizeof l1, "%s", a != nullptr ? a : "");
        const char* b = VrniLemo(izbrana[1]->idGesla, nullptr, -1, 1);
        std::snprintf(l2, sizeof l2, "%s", b != nullptr ? b : "");
        const size_t n1 = std::strlen(l1), n2 = std::strlen(l2);
        // The length tests guard the index of the last character; position 18 is marked only when
        // both lemmas end in 'a'.
        if (n1 > 0 && n2 > 0 && l1[n1 - 1] == 'a' && l2[n2 - 1] == 'a') enota.Na(18, 'a');
        deli[0] = Oznaka().Na(0, "Sim01---2");
        deli[1] = Oznaka().Na(0, "Smm01---2");
        dodaj(enota, deli, izbrana);
      }
      if (Zacne(t1, "Siz") && Zacne(t2, "Smmei")) {
        deli[0] = Oznaka().Na(0, "Siz01---2");
        // This part has no variables, so the second word keeps one form while the first varies; in
        // the "Smzei" case below both parts share 0 and 1.
        deli[1] = Oznaka().Na(0, "Smmei---e");
        dodaj(Oznaka().Na(0, "Siz01---2"), deli, izbrana);
      }
      if (Zacne(t1, "Siz") && Zacne(t2, "Smzei")) {
        deli[0] = Oznaka().Na(0, "Siz01---2");
        deli[1] = Oznaka().Na(0, "Smz01---2");
        dodaj(Oznaka().Na(0, "Siz01---2"), deli, izbrana);
      }
      if (t1[0] == 'P' && Zacne(t2, "So") && Enako(t2, 2, t1, 3, 3)) {
        // Na(7, "32") writes '3' at 7 and '2' at 8; the 3 matches position 8 of the adjective
        // part.
        const Oznaka enota = Oznaka().Na(0, 'S').Na(1, t2[1]).Na(2, t2[2]).Na(3, "01").Na(7, "32");
        deli[0] = Pridevnik(t1, t2);
        deli[1] = enota;
        dodaj(enota, deli, izbrana);
      }
      if (JePrislov(t1, t2) && t2[0] == 'P') {
        const Oznaka enota = Oznaka().Na(0, 'P').Na(1, t2[1]).Na(2, t2[2]).Na(3, "0123").Na(8, '4');
        // The first word keeps its full tag, and only the second carries the variables, as in
        // "Ppn0123-4".
        std::memcpy(deli[0].t, t1, 19);
        deli[1] = enota;
        dodaj(enota, deli, izbrana);
      }
      // The first word is the head and gives the whole tag; the second must have 'r' at 4 and
      // stays fixed through Rodilnik.
      if (Zacne(t1, "So") && Zacne(t2, "So") && t2[4] == 'r' && t2[8] != 'd') {
        const Oznaka enota = Oznaka().Na(0, 'S').Na(1, t1[1]).Na(2, t1[2]).Na(3, "01").Na(8, '2');
        deli[0] = enota;
        deli[1] = Rodilnik(t2);
        dodaj(enota, deli, izbrana);
      }
    } else {
      // Each adjective is checked against the noun separately, and both then share its variables.
      if (t1[0] == 'P' && t2[0] == 'P' && Zacne(t3, "So") && Enako(t3, 2, t1, 3, 3) && Enako(t3, 2, t2, 3, 3)) {
        const Oznaka enota = Oznaka().Na(0, 'S').Na(1, t3[1]).Na(2, t3[2]).Na(3, "01").Na(7, "32");
        deli[0] = Pridevnik(t1, t3);
        deli[1] = Pridevnik(t2, t3);
        deli[2] = enota;
        dodaj(enota, deli, izbrana);
      }
      if (t1[0] == 'P' && Zacne(t2, "So") && Enako(t2, 2, t1, 3, 3) && Zacne(t3, "So") && t3[4] == 'r' &&
          t3[8] != 'd') {
        // The middle word is the head here: the adjective agrees with it, and the third word stays
        // fixed.
        const Oznaka enota = Oznaka().Na(0, 'S').Na(1, t2[1]).Na(2, t2[2]).Na(3, "01").Na(7, "32");
        deli[0] = Pridevnik(t1, t2);
        deli[1] = enota;
        deli[2] = Rodilnik(t3);
        dodaj(enota, deli, izbrana);
      }
      if (JePrislov(t1, t2) && t2[0] == 'P' && Zacne(t3, "So") && Enako(t3, 2, t2, 3, 3)) {
        const Oznaka enota = Oznaka().Na(0, 'S').Na(1, t3[1]).Na(2, t3[2]).Na(3, "01").Na(7, "32");
        std::memcpy(deli[0].t, t1, 19);
        deli[1] = Pridevnik(t2, t3);
        deli[2] = enota;
        dodaj(enota, deli, izbrana);
      }
    }
    // The next combination: the first word's reading varies fastest.
    int w = 0;
    // Counts like an odometer: with 2 and 3 readings the order is (0,0), (1,0), (0,1), (1,1),
    // (0,2), (1,2). A carry out of the last word leaves w equal to stevilo, which ends the walk.
    for (; w < stevilo; ++w) {
      if (++indeks[w] < koliko[w]) break;
      indeks[w] = 0;
    }
    if (w == stevilo) break;
  }
  SprostiPomnilnik(branja);
  return izhodov;
}
