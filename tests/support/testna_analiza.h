// Hand-built lexicon and chunks for the tests of the sentence analyser and
// the language analysers: a lexicon that knows only the tags, entries,
// descriptions, bindings and patterns a test gives it, and a token record
// laid over a text from a list of sentences of tokens with their readings.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka.h"
#include "engine/records/podatki_besedila.h"

namespace testna {

class Zbirka : public PrZbirka {
 public:
  explicit Zbirka(int32_t izvornaKoda = KODA_SL) : PrZbirka(&nastavitve_, izvornaKoda) {
    oznake_.push_back(std::string(19, '-'));  // id 0: the all-dash tag
    stanje = 0;
  }

  // The id of a tag text (padded with '-' to 19 letters), added when new.
  uint32_t Oznaka(const std::string& t) {
    std::string polna = t.substr(0, 19);
    polna.resize(19, '-');
    for (size_t i = 0; i < oznake_.size(); ++i)
      if (oznake_[i] == polna) return static_cast<uint32_t>(i);
    oznake_.push_back(polna);
    return static_cast<uint32_t>(oznake_.size() - 1);
  }
  int32_t VrniIdOznake(const char* t) override { return static_cast<int32_t>(Oznaka(t)); }
  const char* VrniOznako(uint32_t id) override {
    id &= 0x3FFFFFFFu;
    return id < oznake_.size() ? oznake_[id].c_str() : oznake_[0].c_str();
  }

  struct Geslo {
    std::string lema;
    int32_t zastavice = 0;
    bool imaVezave = false;
    T_VEZAVEGESLA vezave = {};
  };
  std::map<int32_t, Geslo> gesla;
  const char* VrniLemo(int32_t id, const char*, int32_t, int32_t) override {
    auto it = gesla.find(id);
    return it == gesla.end() ? "*" : it->second.lema.c_str();
  }
  int32_t VrniZastaviceGesla(int32_t id) override {
    auto it = gesla.find(id);
    return it == gesla.end() ? 0 : it->second.zastavice;
  }
  int32_t VrniVezaveGesla(int32_t id, T_VEZAVEGESLA* v) override {
    auto it = gesla.find(id);
    if (it == gesla.end() || !it->second.imaVezave) return -1;
    *v = it->second.vezave;
    return 0;
  }

  // Patterns "lemma+tag prefix*" that resolve to an entry.
  std::map<std::string, int32_t> vzorci;
  int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) override {
    *idGesla = 0;
    *idOznake = -1;
    auto it = vzorci.find(vzorec);
    if (it == vzorci.end()) return -1;
    *idGesla = it->second;
    return 0;
  }

  // The phrase-pattern list; the analyser reads it when it is constructed.
  std::vector<T_VNOSSEZNAMA> seznam;
  int32_t VrniSeznamVnosov(const T_VNOSSEZNAMA** s) override {
    *s = seznam.empty() ? nullptr : seznam.data();
    return static_cast<int32_t>(seznam.size());
  }

  struct Opis {
    std::string besedilo;
    int32_t zastavice = 0;   // property word
    char razred = '-';       // class letter
    int32_t povezan = 0;     // associated id
    std::vector<std::pair<int32_t, int32_t>> sorodni;  // (relation code, related id)
    int32_t kljucSeznama = 0;  // key of its description list
  };
  std::map<int32_t, Opis> opisi;
  // Shorthand: a description with its property bits and class letter; a
  // related description of id with its relation code.
  Opis& DodajOpis(int32_t id, int32_t zastavice, char razred = '-') {
    Opis& o = opisi[id];
    o.zastavice = zastavice;
    o.razred = razred;
    return o;
  }
  void DodajSorodnega(int32_t id, int32_t koda, int32_t sorodni) { opisi[id].sorodni.emplace_back(koda, sorodni); }
  const char* VrniBesediloOpisa(int32_t id) override {
    auto it = opisi.find(id);
    return it == opisi.end() ? nullptr : it->second.besedilo.c_str();
  }
  int32_t VrniLastnostiOpisa(int32_t id, int32_t* vrsta, uint8_t* bajt, char* razred, int32_t* zastavice,
                             int32_t* cetrta, int32_t* peta) override {
    auto it = opisi.find(id);
    const bool ima = it != opisi.end();
    if (vrsta) *vrsta = 0;
    if (bajt) *bajt = 0;
    if (razred) *razred = ima ? it->second.razred : '-';
    if (zastavice) *zastavice = ima ? it->second.zastavice : 0;
    if (cetrta) *cetrta = ima ? it->second.povezan : 0;
    if (peta) *peta = ima ? it->second.kljucSeznama : 0;
    return ima ? 0 : -1;
  }
  // Description lists by key.
  std::map<int32_t, std::vector<int32_t>> seznami;
  int32_t VrniPrviSeznamOpisa(int32_t kljuc, int32_t* idji, int32_t kapaciteta) override {
    auto it = seznami.find(kljuc);
    if (it == seznami.end()) return 0;
    int32_t n = 0;
    for (const int32_t id : it->second)
      if (n < kapaciteta) idji[n++] = id;
    return n;
  }
  int32_t VrniSorodneOpise(int32_t id, int32_t* kode, int32_t* idOpisov, int32_t kapaciteta) override {
    auto it = opisi.find(id);
    if (it == opisi.end()) return 0;
    int32_t n = 0;
    for (const auto& [koda, sorodni] : it->second.sorodni) {
      if (n >= kapaciteta) break;
      kode[n] = koda;
      idOpisov[n] = sorodni;
      ++n;
    }
    return n;
  }

  std::map<int32_t, int32_t> posebniIdji;
  int32_t VrniPosebniId(int32_t k) override {
    auto it = posebniIdji.find(k);
    return it == posebniIdji.end() ? 0 : it->second;
  }

  // User-dictionary texts by (entry, tag).
  std::map<std::pair<int32_t, int32_t>, std::string> vnosiGE;
  const char* NajdiVnosGE(int32_t idGesla, int32_t idOznake) override {
    auto it = vnosiGE.find({idGesla, idOznake});
    return it == vnosiGE.end() ? nullptr : it->second.c_str();
  }

  // Shared-dictionary reading patterns: actions at an absolute word index.
  struct Dejanja {
    std::vector<int32_t> vrste, odmiki, vrednosti;
  };
  std::map<int32_t, Dejanja> vzorcniVnosi;
  int32_t NajdiVzorcniVnos(const char*, const PrPodatkiBesedila*, int32_t, int32_t prvaBeseda, const int32_t** vrste,
                           const int32_t** polozaji, const int32_t** vrednosti) override {
    auto it = vzorcniVnosi.find(prvaBeseda);
    if (it == vzorcniVnosi.end()) return 0;
    *vrste = it->second.vrste.data();
    *polozaji = it->second.odmiki.data();
    *vrednosti = it->second.vrednosti.data();
    return static_cast<int32_t>(it->second.vrste.size());
  }

  T_LTXNASTAVITVE nastavitve_;

 private:
  std::vector<std::string> oznake_;
};

// One reading: entry id, tag text, tokens covered, description ids.
struct Branje {
  int32_t geslo = 0;
  std::string oznaka;
  int32_t besed = 1;
  std::vector<int32_t> opisi = {};
};

// One token: its text (found in order in the chunk text), its class
// (BESEDA_BESEDA, BESEDA_LOCILO, BESEDA_PIKA) and its readings.
struct Zeton {
  std::string besedilo;
  std::vector<Branje> branja = {};
  int32_t vrsta = BESEDA_BESEDA;
};

// A sentence: its tokens and its quotation flags (ODSTAVEK_*).
struct Poved {
  std::vector<Zeton> zetoni;
  uint8_t zastavice = 0;
};

// A token record of the sentences laid over the text: one sentence entry and
// one paragraph entry (with the quotation flags) per sentence. Null when a
// token's text is not found in order, or a reading has more than five ids.
inline std::unique_ptr<PrPodatkiBesedila> Zgradi(Zbirka& zbirka, const std::string& besedilo,
                                                 const std::vector<Poved>& povedi) {
  auto p = std::make_unique<PrPodatkiBesedila>();
  if (p->Vzpostavi() < 0) return nullptr;
  size_t polozaj = 0;
  for (const Poved& poved : povedi) {
    const int32_t prva = p->steviloBesed;
    for (const Zeton& z : poved.zetoni) {
      const size_t najden = besedilo.find(z.besedilo, polozaj);
      if (najden == std::string::npos) return nullptr;
      const int32_t k = p->steviloBesed;
      p->zacetekBesede[k] = static_cast<int32_t>(najden);
      p->dolzinaBesede[k] = static_cast<int32_t>(z.besedilo.size());
      p->vrstaBesede[k] = z.vrsta;
      p->vrstaZetona[k] = 0;
      p->rezervaBesede[k] = 0;
      p->dodatniIdBesede[k] = 0;
      p->prvaOznakaBesede[k] = p->steviloOznak;
      p->steviloOznakBesede[k] = static_cast<int32_t>(z.branja.size());
      for (const Branje& br : z.branja) {
        if (br.opisi.size() > 5) return nullptr;
        TOznakaBesede& b = p->oznake[p->steviloOznak++];
        b = TOznakaBesede{};
        b.idGesla = br.geslo;
        b.idOznake = zbirka.Oznaka(br.oznaka);
        b.steviloBesed = br.besed;
        for (size_t i = 0; i < br.opisi.size(); ++i) b.opisi[i] = br.opisi[i];
      }
      if (p->DodajBesedo() < 0) return nullptr;
      polozaj = najden + z.besedilo.size();
    }
    const int32_t s = p->steviloStavkov;
    p->prvaBesedaStavka[s] = prva;
    p->steviloBesedStavka[s] = p->steviloBesed - prva;
    p->analizaStavka[s] = 0;
    p->oznakaStavka[s] = 0;
    p->vezStavka[s] = 0;
    if (p->DodajStavek() < 0) return nullptr;
    const int32_t o = p->steviloOdstavkov;
    p->prviStavekOdstavka[o] = s;
    p->steviloStavkovOdstavka[o] = 1;
    p->besediloOdstavka[o] = 0;
    p->zastaviceOdstavka[o] = poved.zastavice;
    if (p->DodajOdstavek() < 0) return nullptr;
  }
  return p;
}

// The readings of an analyser's current sentence or clause after a rule:
// per word '1' for a live reading, '0' for a removed one, '-' for a word
// without readings; words separated by blanks.
template <class Analiza>
std::string ZivaBranja(const Analiza& a) {
  std::string s;
  for (int32_t p = 0; p < a.steviloBesed; ++p) {
    if (p > 0) s += ' ';
    const int32_t k = a.SteviloBranj(p);
    if (k == 0) s += '-';
    for (int32_t r = 0; r < k; ++r) s += (a.Branje(p, r)->idOznake & 0x80000000u) ? '0' : '1';
  }
  return s;
}

// One sentence of tokens over a fake lexicon (its own, of the language
// `koda`, or the caller's), with an analyser of class `Analiza` on it.
template <class Analiza>
struct Stavek {
  explicit Stavek(const std::vector<Zeton>& zetoni, Zbirka* lastna = nullptr, int32_t koda = KODA_SL)
      : privzeta(koda), z(lastna ? lastna : &privzeta) {
    for (const Zeton& t : zetoni) besedilo += (besedilo.empty() ? "" : " ") + t.besedilo;
    vhod = Zgradi(*z, besedilo, {{zetoni}});
    a = std::make_unique<Analiza>(z);
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->steviloBesed = vhod ? vhod->steviloBesed : 0;
  }
  std::string Ziva() const { return ZivaBranja(*a); }

  Zbirka privzeta;
  Zbirka* z;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<Analiza> a;
};

// Shorthand: a word with readings, a punctuation token.
inline Zeton B(const std::string& t, std::vector<Branje> branja = {}) { return {t, std::move(branja), BESEDA_BESEDA}; }
inline Zeton L(const std::string& t) { return {t, {}, BESEDA_LOCILO}; }

}  // namespace testna
