// Proper-name candidates at a token: a name the reading itself carries, a
// name with a following company word or noun, a first name with its
// surname (or two surnames, or two first names), and a name followed by a
// capitalised token.
#include <cstdio>
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/lastna_imena.h"
#include "engine/lexicon/zbirka.h"

namespace {

// Words that make a company name with the preceding name.
const char* const kPodjetja[] = {"Invest", "Group", "in&zcaron;eniring", "global", "grupa",
                                 "banka", "turizem", "skupina", "projekt", "holding"};
// Capitalised tokens that do not continue a name.
const char* const kNeNadaljujejo[] = {"Al ", "Alfa ", "Art ", "Elektro ", "Luka ", "Merkur ", "Sava ", "Orion "};

// Appends to a candidate's text, cutting what does not fit.
void Pripni(T_KANDIDATIMENA& x, size_t* dolzina, const char* t) {
  for (; *t != 0 && *dolzina + 1 < sizeof x.besedilo; ++t) x.besedilo[(*dolzina)++] = *t;
  x.besedilo[*dolzina] = 0;
}
void Pripni(T_KANDIDATIMENA& x, size_t* dolzina, char c) {
  const char t[2] = {c, 0};
  Pripni(x, dolzina, t);
}

class Kandidati {
 public:
  Kandidati(T_KANDIDATIMENA* k, int32_t kapaciteta) : k_(k), kapaciteta_(kapaciteta) {}
  void Dodaj(int32_t vrsta, int32_t besed, int32_t ocena, int32_t izvor, const char* a, const char* b = nullptr,
             char locilo = ' ', const char* c = nullptr, char locilo2 = ' ') {
    if (k_ == nullptr || n_ >= kapaciteta_) return;
    T_KANDIDATIMENA& x = k_[n_++];
    x.vrsta = vrsta;
    x.steviloBesed = besed;
    x.ocena = ocena;
    x.izvor = izvor;
    size_t dolzina = 0;
    Pripni(x, &dolzina, a);
    if (b != nullptr) {
      Pripni(x, &dolzina, locilo);
      Pripni(x, &dolzina, b);
    }
    if (c != nullptr) {
      Pripni(x, &dolzina, locilo2);
      Pripni(x, &dolzina, c);
    }
  }
  int32_t n() const { return n_; }

 private:
  T_KANDIDATIMENA* k_;
  int32_t kapaciteta_;
  int32_t n_ = 0;
};

struct Branje {
  const TOznakaBesede* o;
  char oznaka[20];
};

// A copy of the lemma of a reading (the lexicon's buffer is reused).
void Lema(PrZbirka* z, const TOznakaBesede& o, const char* beseda, int32_t dolzina, char* cilj, size_t n) {
  const char* l = z->VrniLemo(o.idGesla, beseda, dolzina, 0);
  std::snprintf(cilj, n, "%s", l != nullptr ? l : "");
}

// A description text cut before " (" and at '{'.
void OpisnoBesedilo(PrZbirka* z, int32_t id, char* cilj, size_t n) {
  std::snprintf(cilj, n, "%s", z->VrniBesediloOpisa(id));
  if (char* c = std::strstr(cilj, " (")) *c = 0;
  if (char* c = std::strchr(cilj, '{')) *c = 0;
}

bool JeGeslo(const TOznakaBesede& o) { return o.idGesla > 0; }

// A surname that agrees with a first name.
bool Ujema(const char* ime, const char* priimek) {
  if (ime[2] == 'm') return priimek[4] == ime[4];
  if (ime[2] == 'z') {
    return (priimek[2] == 'm' && priimek[4] == 'i') || (priimek[2] == 'z' && (priimek[4] == 'i' || priimek[4] == ime[4]));
  }
  return false;
}

bool JePriimek(const char* t) { return t[0] == 'S' && t[1] == 'm' && t[3] == 'e'; }

}  // namespace

int32_t PredlagajLastnaImena(const PrPodatkiBesedila* p, int32_t beseda, const char* besedilo, PrZbirka* zbirka,
                             T_KANDIDATIMENA* kandidati, int32_t kapaciteta) {
  if (p == nullptr || zbirka == nullptr || besedilo == nullptr || beseda < 0 || beseda >= p->steviloBesed) return 0;
  Kandidati izhod(kandidati, kapaciteta);
  // The readings of a token, with their tags.
  auto branja = [&](int32_t w, Branje* b, int32_t najvec) {
    if (w < 0 || w >= p->steviloBesed) return 0;
    int32_t n = 0;
    for (int32_t r = 0; r < p->steviloOznakBesede[w] && n < najvec; ++r) {
      const int32_t i = p->prvaOznakaBesede[w] + r;
      if (i < 0 || i >= p->steviloOznak) break;
      b[n].o = &p->oznake[i];
      std::memcpy(b[n].oznaka, zbirka->VrniOznako(p->oznake[i].idOznake), 19);
      b[n++].oznaka[19] = 0;
    }
    return n;
  };
  auto lema = [&](int32_t w, const TOznakaBesede& o, char* cilj) {
    Lema(zbirka, o, besedilo + p->zacetekBesede[w], p->dolzinaBesede[w], cilj, 256);
  };
  Branje r[64];
  const int32_t nr = branja(beseda, r, 64);
  for (int32_t i = 0; i < nr; ++i) {
    const char* g = r[i].oznaka;
    const TOznakaBesede& o = *r[i].o;
    const int32_t l = o.steviloBesed > 0 ? o.steviloBesed : 1;
    const int32_t naslednja = beseda + l;
    char lemaR[256];
    lema(beseda, o, lemaR);
    // 1. The reading's own name.
    if (g[0] == 'S' && (g[1] == 'd' || g[1] == 'z') && JeGeslo(o)) {
      char t[512];
      int32_t ocena = 0;
      if (o.opisi[0] != 0) {
        OpisnoBesedilo(zbirka, o.opisi[0], t, sizeof t);
        ocena = 1;
      } else {
        std::snprintf(t, sizeof t, "%s", lemaR);
      }
      const bool mala = JeMalaCrka(besedilo + p->zacetekBesede[beseda]) != 0;
      if (!(l == 1 && mala && std::strcmp(t, "Prevent") == 0)) izhod.Dodaj(2, l, ocena, 0, t);
    }
    Branje n[64];
    const int32_t nn = branja(naslednja, n, 64);
    // 2. With a following company word or noun.
    for (int32_t k = 0; k < nn; ++k) {
      const char* t = n[k].oznaka;
      char lemaN[256];
      lema(naslednja, *n[k].o, lemaN);
      bool podjetje = false;
      for (const char* w : kPodjetja) podjetje = podjetje || std::strcmp(lemaN, w) == 0;
      if ((t[0] == 'S' && std::strchr("aknr", t[1]) != nullptr && t[1] != 0 && t[8] == 'e' && t[4] == 'i' &&
           JeGeslo(*n[k].o)) ||
          (g[4] == 'i' && podjetje)) {
        const int32_t ln = n[k].o->steviloBesed > 0 ? n[k].o->steviloBesed : 1;
        izhod.Dodaj(1, l + ln, t[18] == 'x' ? -15 : -10, 1, lemaR, lemaN);
      }
    }
    // 3. A first name with surnames or a second first name.
    if (g[0] == 'S' && g[1] == 'i' && g[3] == 'e') {
      for (int d = 0; d < 5 && o.opisi[d] != 0; ++d) {
        int32_t vrsta = 0;
        if (zbirka->VrniLastnostiOpisa(o.opisi[d], &vrsta, nullptr, nullptr, nullptr, nullptr, nullptr) == 0 &&
            vrsta == 19) {
          char t[512];
          OpisnoBesedilo(zbirka, o.opisi[d], t, sizeof t);
          izhod.Dodaj(1, l, 5, 0, t);
        }
      }
      for (int32_t k = 0; k < nn; ++k) {
        const char* t = n[k].oznaka;
        const int32_t ln = n[k].o->steviloBesed > 0 ? n[k].o->steviloBesed : 1;
        char lemaN[256];
        lema(naslednja, *n[k].o, lemaN);
        if (JePriimek(t) && JeGeslo(*n[k].o) && Ujema(g, t)) {
          izhod.Dodaj(1, l + ln, t[18] == 'x' ? -5 : 0, 0, lemaR, lemaN);
          // A double surname: "-" and a second agreeing surname.
          const int32_t pomisljaj = naslednja + ln;
          if (pomisljaj < p->steviloBesed && p->dolzinaBesede[pomisljaj] == 1 &&
              besedilo[p->zacetekBesede[pomisljaj]] == '-') {
            Branje d[64];
            const int32_t nd = branja(pomisljaj + 1, d, 64);
            for (int32_t m = 0; m < nd; ++m) {
              if (!JePriimek(d[m].oznaka) || !JeGeslo(*d[m].o) || !Ujema(g, d[m].oznaka)) continue;
              char lemaD[256];
              lema(pomisljaj + 1, *d[m].o, lemaD);
              const int32_t ld = d[m].o->steviloBesed > 0 ? d[m].o->steviloBesed : 1;
              izhod.Dodaj(1, l + ln + 1 + ld, (t[18] == 'x' || d[m].oznaka[18] == 'x') ? -5 : 0, 0, lemaR, lemaN,
                          ' ', lemaD, '-');
            }
          }
        }
        // A second first name of the same gender, number and case, then a surname.
        if (t[0] == 'S' && t[1] == 'i' && t[2] == g[2] && t[3] == g[3] && t[4] == g[4]) {
          Branje d[64];
          const int32_t nd = branja(naslednja + ln, d, 64);
          for (int32_t m = 0; m < nd; ++m) {
            if (!JePriimek(d[m].oznaka) || !JeGeslo(*d[m].o) || !Ujema(g, d[m].oznaka)) continue;
            char lemaD[256];
            lema(naslednja + ln, *d[m].o, lemaD);
            const int32_t ld = d[m].o->steviloBesed > 0 ? d[m].o->steviloBesed : 1;
            izhod.Dodaj(1, l + ln + ld, d[m].oznaka[18] == 'x' ? -5 : 0, 0, lemaR, lemaN, ' ', lemaD, ' ');
          }
        }
      }
    }
    // 4. A capitalised ordinary token after the reading.
    if (naslednja < p->steviloBesed && (p->vrstaZetona == nullptr || p->vrstaZetona[naslednja] == 0)) {
      const char* t = besedilo + p->zacetekBesede[naslednja];
      bool izjema = false;
      for (const char* z : kNeNadaljujejo) izjema = izjema || std::strncmp(t, z, std::strlen(z)) == 0;
      if (JeVelikaCrka(t) != 0 && !izjema) {
        char zeton[256];
        const int32_t dl = p->dolzinaBesede[naslednja];
        std::snprintf(zeton, sizeof zeton, "%.*s", dl < 255 ? dl : 255, t);
        izhod.Dodaj(1, l + 1, -10, 2, lemaR, zeton);
      }
    }
  }
  return izhod.n();
}
