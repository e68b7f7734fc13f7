// The set-up of the tests of the phrase heads: a test lexicon with
// description kinds and entry values, an analyser with the Slovenian
// parameters, one sentence with hand-made nodes, and states to enter them
// into.
#pragma once

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace testna_glava {

// The test lexicon with description kinds and entry values.
class Zbirka : public testna::Zbirka {
 public:
  using testna::Zbirka::Zbirka;
  std::map<int32_t, int32_t> vrsteOpisov, vrednostiGesel;
  int32_t VrniLastnostiOpisa(int32_t id, int32_t* vrsta, uint8_t* bajt, char* razred, int32_t* zastavice,
                             int32_t* cetrta, int32_t* peta) override {
    const int32_t r = testna::Zbirka::VrniLastnostiOpisa(id, vrsta, bajt, razred, zastavice, cetrta, peta);
    auto it = vrsteOpisov.find(id);
    if (vrsta != nullptr && it != vrsteOpisov.end()) *vrsta = it->second;
    return r;
  }
  int32_t VrniVrednostiGesla(int32_t id, int32_t* v) override {
    auto it = vrednostiGesel.find(id);
    if (it == vrednostiGesel.end()) return 0;
    *v = it->second;
    return 1;
  }
};

// An analyser whose language parameters the test sets (0 when not set).
class AnalizaSParametri : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  int32_t VrniParameterJezika(int32_t k) override {
    auto it = parametri.find(k);
    return it == parametri.end() ? 0 : it->second;
  }
  std::map<int32_t, int32_t> parametri;
};

// Slovenian parameters unless a test changes them.
class Analiza : public AnalizaSParametri {
 public:
  explicit Analiza(PrZbirka* z) : AnalizaSParametri(z) {
    parametri = {{1, 1}, {4, 10}, {5, 4}, {8, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}};
  }
};

using Stanje = std::unique_ptr<T_STANJE_ANALIZE_S>;

// One sentence, its nodes and a state to enter them into.
struct Poved {
  explicit Poved(const std::vector<testna::Zeton>& zetoni, int32_t koda = KODA_SL) : zbirka(koda) {
    for (const auto& z : zetoni) besedilo += z.besedilo + " ";
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{zetoni}});
    a = std::make_unique<Analiza>(&zbirka);
    EXPECT_TRUE(vhod && a->vozlisca.Zagotovi());
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->prvaBeseda = 0;
    a->steviloBesed = vhod->steviloBesed;
  }

  // A node at word p: descriptor category + 12 agreement letters + 8
  // attributes (each padded with '-'); element e matched reading branja[e]
  // of word p + e (-1: literally).
  int32_t Vozlisce(const char* kategorija, const std::string& ujemanje, const std::string& atributi, int32_t p = 0,
                   std::vector<int32_t> branja = {0}) {
    T_VOZLISCE_ANALIZE& v = a->vozlisca[a->steviloVozlisc];
    v = T_VOZLISCE_ANALIZE{};
    std::string opis = kategorija + ujemanje;
    opis.resize(15, '-');
    opis += atributi;
    opis.resize(23, '-');
    std::memcpy(v.Opis, opis.c_str(), 24);
    v.Enota = p;
    v.SteviloElementov = static_cast<int16_t>(branja.size());
    v.SteviloBesed = static_cast<int16_t>(branja.size());
    v.Zastavice = VOZLISCE_FRAZA;
    for (size_t e = 0; e < branja.size(); ++e)
      v.Branja[e] = branja[e] < 0 ? -1 : vhod->prvaOznakaBesede[p + e] + branja[e];
    return a->steviloVozlisc++;
  }
  TOznakaBesede& Branje(int32_t p, int32_t r) { return vhod->oznake[vhod->prvaOznakaBesede[p] + r]; }
  std::string Tag(const std::string& t) {
    char b[16];
    std::snprintf(b, sizeof b, "<%x>", zbirka.Oznaka(t));
    return b;
  }

  Zbirka zbirka;
  std::string besedilo;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<Analiza> a;
};

inline Stanje NovoStanje(const std::string& niz = "", int16_t odprtih = 0) {
  Stanje s(new T_STANJE_ANALIZE_S{});
  std::memcpy(s->Niz, niz.data(), niz.size());
  s->Dolzina = niz.size();
  s->OdprtihOklepajev = odprtih;
  return s;
}

inline std::string Niz(const T_STANJE_ANALIZE_S& s) { return std::string(s.Niz, s.DolzinaNiza()); }
// n letters, an unset one as '-'.
inline std::string Crke(const char* crke, int32_t n = 6) {
  std::string c;
  for (int32_t i = 0; i < n; ++i) c += crke[i] ? crke[i] : '-';
  return c;
}
inline std::string Crke(const T_STANJE_ANALIZE_S& s, int32_t n = 6) { return Crke(s.Crke1, n); }

}  // namespace testna_glava
