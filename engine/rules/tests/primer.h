// Hand-built chunks for the rule tests: a lexicon that knows only the tags,
// forms and patterns a test gives it, and a token record laid over a text
// from a list of tokens with their readings' tags.
#pragma once

#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"

// Tags are numbered as the tests name them; entry ids equal lemma ids.
class TestnaZbirka : public PrZbirka {
 public:
  explicit TestnaZbirka(int32_t izvornaKoda = KODA_SL) : PrZbirka(&nastavitve_, izvornaKoda) {}

  uint32_t Oznaka(const std::string& t) {
    std::string polna = t;
    polna.resize(19, '-');
    for (size_t i = 0; i < oznake_.size(); ++i)
      if (oznake_[i] == polna) return static_cast<uint32_t>(i);
    oznake_.push_back(polna);
    return static_cast<uint32_t>(oznake_.size() - 1);
  }
  const char* VrniOznako(uint32_t id) override { return id < oznake_.size() ? oznake_[id].c_str() : "-------------------"; }
  int32_t VrniLemoGesla(uint32_t idGesla) override { return static_cast<int32_t>(idGesla); }
  const char* TvoriObliko(int32_t lema, const char* oznaka, int32_t* idOznake) override {
    auto it = oblike_.find({lema, std::string(oznaka, 19)});
    if (it == oblike_.end()) return nullptr;
    if (idOznake) *idOznake = static_cast<int32_t>(Oznaka(oznaka));
    return it->second.c_str();
  }
  int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) override {
    auto it = vzorci_.find(vzorec);
    if (it == vzorci_.end()) return -1;
    *idGesla = it->second;
    *idOznake = 0;
    return 0;
  }
  int32_t NajdiLemo(const char* lema, char) override {
    auto it = leme_.find(lema);
    return it == leme_.end() ? 0 : it->second;
  }
  const char* VrniLemo(int32_t idGesla, const char*, int32_t, int32_t) override {
    auto it = lemeGesel_.find(idGesla);
    return it == lemeGesel_.end() ? "*" : it->second.c_str();
  }
  int32_t VrniZastaviceGesla(int32_t idGesla) override {
    auto it = zastavice_.find(idGesla);
    return it == zastavice_.end() ? 0 : it->second;
  }
  int32_t VrniVezaveGesla(int32_t, T_VEZAVEGESLA*) override { return -1; }
  int32_t VrniVezaveLeme(int32_t, T_VEZAVEGESLA*) override { return -1; }

  void Oblika(int32_t lema, const std::string& oznaka, const std::string& oblika) {
    std::string polna = oznaka;
    polna.resize(19, '-');
    oblike_[{lema, polna}] = oblika;
  }
  void Vzorec(const std::string& vzorec, int32_t id) { vzorci_[vzorec] = id; }
  void Zastavice(int32_t geslo, int32_t z) { zastavice_[geslo] = z; }
  void Lema(const std::string& lema, int32_t id) { leme_[lema] = id; }
  void LemaGesla(int32_t geslo, const std::string& lema) { lemeGesel_[geslo] = lema; }

  T_LTXNASTAVITVE nastavitve_;

 private:
  std::vector<std::string> oznake_;
  std::map<std::pair<int32_t, std::string>, std::string> oblike_;
  std::map<std::string, int32_t> vzorci_;
  std::map<int32_t, int32_t> zastavice_;
  std::map<std::string, int32_t> leme_;
  std::map<int32_t, std::string> lemeGesel_;
};

// One token: its text (found in order in the chunk text), whether it is a
// separator, and its readings as (entry id, tag).
struct TestniZeton {
  std::string besedilo;
  std::vector<std::pair<int32_t, std::string>> branja = {};
  bool locilo = false;
};

// A chunk of one paragraph; each inner list is one sentence.
inline std::unique_ptr<PrPodatkiBesedila> Zgradi(TestnaZbirka& zbirka, const std::string& besedilo,
                                                 const std::vector<std::vector<TestniZeton>>& povedi) {
  auto p = std::make_unique<PrPodatkiBesedila>();
  p->Vzpostavi();
  size_t polozaj = 0;
  for (const auto& poved : povedi) {
    const int32_t prva = p->steviloBesed;
    for (const TestniZeton& z : poved) {
      const size_t najden = besedilo.find(z.besedilo, polozaj);
      if (najden == std::string::npos) return nullptr;
      const int32_t k = p->steviloBesed;
      p->zacetekBesede[k] = static_cast<int32_t>(najden);
      p->dolzinaBesede[k] = static_cast<int32_t>(z.besedilo.size());
      p->vrstaBesede[k] = z.locilo ? BESEDA_LOCILO : BESEDA_BESEDA;
      p->vrstaZetona[k] = 0;
      p->prvaOznakaBesede[k] = p->steviloOznak;
      p->steviloOznakBesede[k] = static_cast<int32_t>(z.branja.size());
      for (const auto& [geslo, oznaka] : z.branja) {
        TOznakaBesede& b = p->oznake[p->steviloOznak++];
        b = TOznakaBesede{};
        b.idGesla = geslo;
        b.idOznake = zbirka.Oznaka(oznaka);
        b.steviloBesed = 1;
      }
      p->DodajBesedo();
      polozaj = najden + z.besedilo.size();
    }
    const int32_t s = p->steviloStavkov;
    p->prvaBesedaStavka[s] = prva;
    p->steviloBesedStavka[s] = p->steviloBesed - prva;
    p->analizaStavka[s] = 0;
    p->oznakaStavka[s] = 0;
    p->DodajStavek();
  }
  p->prviStavekOdstavka[0] = 0;
  p->steviloStavkovOdstavka[0] = p->steviloStavkov;
  p->DodajOdstavek();
  return p;
}

// Splits at blanks; a token made only of punctuation is a separator. Every
// word gets one ordinary noun reading, every separator none.
inline std::vector<TestniZeton> Zetoni(const std::string& besedilo) {
  std::vector<TestniZeton> zetoni;
  size_t i = 0;
  auto locilo = [](char c) { return std::strchr(".,:;!?()%\"", c) != nullptr && c != 0; };
  while (i < besedilo.size()) {
    if (besedilo[i] == ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    if (locilo(besedilo[i])) {
      // A run of full stops is one token ("..", "...").
      ++j;
      while (besedilo[i] == '.' && j < besedilo.size() && besedilo[j] == '.') ++j;
      zetoni.push_back({besedilo.substr(i, j - i), {}, true});
    } else {
      while (j < besedilo.size() && besedilo[j] != ' ' && !locilo(besedilo[j])) ++j;
      // An abbreviation keeps its full stop when a letter follows at once.
      if (j + 1 < besedilo.size() && besedilo[j] == '.' && std::isalpha(static_cast<unsigned char>(besedilo[j + 1])))
        ++j;
      zetoni.push_back({besedilo.substr(i, j - i), {{1, "Somei"}}, false});
    }
    i = j;
  }
  return zetoni;
}
