/*
 * Builds the numeral tag lists once per process and gives the Slovenian and German taggers their
 * own resolved copies. The first request for a list creates all the static texts; a tagger's
 * constructor then copies the text pointers and has the ids filled from its lexicon. The numeral
 * operations only choose one of these ready lists and hand it to DodajSeznamOznak, so tagging a
 * number builds no strings.
 */
#include "engine/tagger/oznacevalniki_jezikov.h"

#include <array>
#include <string>

namespace {

constexpr const char* kSpoli = "zms";
constexpr const char* kSkloni = "irdtmo";

// The seven lists, built once from their rules.
struct Seznami {
  std::vector<std::string> besedila[7];
  std::vector<const char*> kazalci[7];

  Seznami() {
    // Lists 0 to 2 differ only in this letter and hold 3 x 6 = 18 tags each; list 0 starts with
    // "Kgzeia".
    const char stevila[3] = {'e', 'd', 'm'};
    for (int s = 0; s < 3; ++s)
      for (const char* g = kSpoli; *g; ++g)
        for (const char* c = kSkloni; *c; ++c) besedila[s].push_back(std::string("Kg") + *g + stevila[s] + *c + "a");
    for (const char* g = kSpoli; *g; ++g)
      for (const char* c = kSkloni; *c; ++c) {
        // The cases 'i' and 't' take the letter 'e', the others 'm': for 'z', list 3 gets
        // "Kgzeia----mr" but "Kgzmra".
        const bool it = *c == 'i' || *c == 't';
        besedila[3].push_back(it ? std::string("Kg") + *g + 'e' + *c + "a----mr" : std::string("Kg") + *g + 'm' + *c + "a");
        besedila[4].push_back(std::string("Kg") + *g + (it ? 'e' : 'm') + *c + "a----er");
      }
    for (const char* t : {"Kvmeiad", "Kvmera", "Kvmeda", "Kvmeta---n", "Kvmeta---d", "Kvmeta", "Kvmema", "Kvmeoa"})
      besedila[5].push_back(t);
    // The pair 'm', 'e' is absent because the eight texts above already cover it.
    const char pari[8][2] = {{'z', 'e'}, {'s', 'e'}, {'m', 'm'}, {'z', 'm'},
                             {'s', 'm'}, {'m', 'd'}, {'z', 'd'}, {'s', 'd'}};
    for (const auto& par : pari)
      for (const char* c = kSkloni; *c; ++c) besedila[5].push_back(std::string("Kv") + par[0] + par[1] + *c + "a");
    besedila[5].push_back("Ov");
    for (const char* zacetek : {"Kvme", "Kvze", "Kvse", "Kv-m"})
      for (const char* konec : {"ab", "ad"})
        for (const char* c = "irdt"; *c; ++c) besedila[6].push_back(std::string(zacetek) + *c + konec);
    // Pointers are taken only when the lists are complete: a later push_back could move the
    // strings and leave earlier c_str results dangling.
    for (int i = 0; i < 7; ++i) {
      for (const auto& b : besedila[i]) kazalci[i].push_back(b.c_str());
      kazalci[i].push_back(nullptr);
    }
  }
};

const Seznami& VrniSezname() {
  static const Seznami seznami;
  return seznami;
}

std::vector<T_OZNAKASEZNAMA> Razresi(PrOznacevalnik1& o, int32_t seznam) {
  std::vector<T_OZNAKASEZNAMA> izhod;
  for (const char* const* t = BesedilaSeznama(seznam); *t; ++t) izhod.push_back({*t, 0});
  // The null entry must be in place before the ids are resolved, because RazresiSeznamOznak gets
  // no length.
  izhod.push_back({nullptr, 0});
  o.RazresiSeznamOznak(izhod.data());
  return izhod;
}

}  // namespace

const char* const* BesedilaSeznama(int32_t seznam) { return VrniSezname().kazalci[seznam].data(); }

PrOznacevalnikSL::PrOznacevalnikSL(PrZbirka* zbirka) : PrOznacevalnik1(zbirka, ',', '.') {
  // The base part is fully constructed here, so its lexicon lookup can be used; list 6 is left to
  // the German class.
  for (int32_t i = 0; i < 6; ++i) seznami[i] = Razresi(*this, i);
}

int32_t PrOznacevalnikSL::OznaciGlavniStevnik(const char* beseda, TOznakaBesede* izhod, uint64_t kapaciteta,
                                              int32_t dolzina, uint64_t* r) {
  // The grammatical number follows the last digit when the number is that
  // digit alone or ends in "0" + digit after at least one more digit.
  int32_t seznam = 3;
  if (dolzina >= 1) {
    const char zadnja = beseda[dolzina - 1];
    // "1" and "101" select list 0, while "21" and "01" stay with list 3: the "0" rule needs at
    // least three characters.
    const bool velja = dolzina == 1 || (dolzina > 2 && beseda[dolzina - 2] == '0');
    if (velja && zadnja == '1') seznam = 0;
    else if (velja && zadnja == '2') seznam = 1;
    else if (velja && (zadnja == '3' || zadnja == '4')) seznam = 2;
  }
  return DodajSeznamOznak(seznami[seznam].data(), izhod, kapaciteta, r, 1);
}

int32_t PrOznacevalnikSL::OznaciVrstilniStevnik(const char*, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t,
                                                uint64_t* r, int32_t steviloBesed) {
  // The digits are not consulted: an ordinal gets the whole list, with the caller's token count in
  // each reading.
  return DodajSeznamOznak(seznami[5].data(), izhod, kapaciteta, r, steviloBesed);
}

int32_t PrOznacevalnikSL::OznaciStevilkoZLocili(const char*, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t,
                                                uint64_t* r) {
  return DodajSeznamOznak(seznami[4].data(), izhod, kapaciteta, r, 1);
}

PrOznacevalnikDE::PrOznacevalnikDE(PrZbirka* zbirka) : PrOznacevalnik1(zbirka, ',', '.') {
  vrstilni = Razresi(*this, 6);
}

int32_t PrOznacevalnikDE::OznaciVrstilniStevnik(const char*, TOznakaBesede* izhod, uint64_t kapaciteta, int32_t,
                                                uint64_t* r, int32_t steviloBesed) {
  return DodajSeznamOznak(vrstilni.data(), izhod, kapaciteta, r, steviloBesed);
}
