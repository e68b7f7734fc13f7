// Test support: the fixture lexicon of tests/data compiled by lexc into a
// temporary folder, and lexicon objects over it with shared data of their
// own (a tag table, a tag lock and a frequent-word cache per object).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/core/kopica.h"
#include "base/core/sinhronizator.h"
#include "engine/lexicon/koncnice.h"
#include "engine/lexicon/pogoste_besede.h"
#include "engine/lexicon/zbirka2.h"
#include "tests/support/zacasna_mapa.h"

namespace fiksna {

inline std::string Fikstura(const std::string& ime) { return std::string(TAVRIN_FIKSTURA) + "/" + ime; }

// Runs lexc over the fixture with extra options; the exit code.
inline int Prevedi(const std::string& izhod, const std::string& moznosti) {
  const std::string ukaz = std::string("'") + TAVRIN_LEXC + "' --date 2460000 --lemmas '" + Fikstura("lemmas.tsv") +
                           "' --descriptions '" + Fikstura("descriptions.tsv") + "' --government '" +
                           Fikstura("government.tsv") + "' --units '" + Fikstura("units.tsv") + "' --special '" +
                           Fikstura("fixed_ids.tsv") + "' " + moznosti + " -o '" + izhod + "' '" +
                           Fikstura("forms.tsv") + "' 2>/dev/null";
  const int r = std::system(ukaz.c_str());
  return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

inline std::vector<uint8_t> Preberi(const std::string& pot) {
  std::ifstream f(pot, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

inline void Zapisi(const std::string& pot, const std::vector<uint8_t>& d) {
  std::ofstream(pot, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(d.data()),
                                                               std::streamsize(d.size()));
}

// One pair's shared data, owned by the test.
struct Skupni {
  std::vector<char> tabela = std::vector<char>(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK, 0);
  RNevarenOdsek zaklep{0};
  std::vector<TOznakaBesede> branja = std::vector<TOznakaBesede>(STEVILO_POGOSTIH_BRANJ);
  uint64_t prvi[STEVILO_POGOSTIH] = {};
  uint64_t stevila[STEVILO_POGOSTIH] = {};
  uint8_t* slika = nullptr;
  uint64_t velikostSlike = 0;
  int32_t stanjeNalaganja = 0;
  ~Skupni() {
    PrZbirka0::SprostiPogosteBesede(branja.data());
    SprostiPomnilnik(slika);
  }
};

// A folder holding PRSLSL.QDX compiled with the given options, settings
// pointing at it, the loaded shared data and a lexicon object over them.
class Zbirka {
 public:
  explicit Zbirka(const std::string& moznosti = "", bool vPomnilniku = false, int32_t iskanjeVariant = 0) {
    EXPECT_EQ(Prevedi(mapa.Pot("PRSLSL.QDX"), moznosti), 0);
    pot = mapa.PotU("") ;
    nastavitve.potZbirke = pot.c_str();
    nastavitve.slovarVPomnilniku = vPomnilniku ? 1 : 0;
    nastavitve.iskanjeVariant = iskanjeVariant;
    nalozeno = PrZbirka2::NaloziSkupnePodatke(&nastavitve, KODA_SL, KODA_SL, skupni.tabela.data(), &skupni.zaklep,
                                              nullptr, nullptr, nullptr, &skupni.stanjeNalaganja,
                                              VrniPogosteBesede(KODA_SL), skupni.prvi, skupni.stevila,
                                              skupni.branja.data(), &skupni.slika, &skupni.velikostSlike,
                                              VrniTabeloKoncnic(KODA_SL));
    z = Odpri();
  }

  // A further lexicon object over the same shared data.
  std::unique_ptr<PrZbirka2> Odpri() {
    auto zbirka = std::make_unique<PrZbirka2>(&nastavitve, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL), skupni.prvi,
                                              skupni.stevila, skupni.branja.data(), skupni.slika,
                                              skupni.velikostSlike, VrniTabeloKoncnic(KODA_SL));
    zbirka->tabelaOznak = skupni.tabela.data();
    zbirka->zaklepOznak = &skupni.zaklep;
    zbirka->stanjeNalaganja = skupni.stanjeNalaganja;
    zbirka->IndeksirajKoncnice();
    return zbirka;
  }

  ZacasnaMapa mapa;
  std::u16string pot;
  T_LTXNASTAVITVE nastavitve;
  Skupni skupni;
  int32_t nalozeno = -1;
  std::unique_ptr<PrZbirka2> z;
};

// Entity text of a UTF-8 text (the fixture's few non-ASCII letters).
inline std::string E(std::string s) {
  static const struct { const char* utf8; const char* entiteta; } kZamenjave[] = {
      {"\xC4\x8D", "&ccaron;"}, {"\xC4\x8C", "&Ccaron;"}, {"\xC5\xA1", "&scaron;"}, {"\xC5\xA0", "&Scaron;"},
      {"\xC5\xBE", "&zcaron;"}, {"\xC5\xBD", "&Zcaron;"}, {"\xC4\x87", "&cacute;"}, {"&", "&amp;"}};
  std::string izhod;
  for (size_t i = 0; i < s.size();) {
    bool najdeno = false;
    for (const auto& z : kZamenjave) {
      const size_t n = std::strlen(z.utf8);
      if (s.compare(i, n, z.utf8) == 0) {
        izhod += z.entiteta;
        i += n;
        najdeno = true;
        break;
      }
    }
    if (!najdeno) izhod += s[i++];
  }
  return izhod;
}

inline std::string Oznaka19(std::string s) {
  s.resize(19, '-');
  return s;
}

// The readings of a word as "entry text|tag" texts, in order.
inline std::vector<std::string> Branja(PrZbirka2& z, const std::string& beseda, uint64_t kapaciteta = 64,
                                      int32_t brezOpisov = 0, int32_t brezEna = 0) {
  std::vector<TOznakaBesede> o(kapaciteta);
  const int32_t n = z.NajdiBesedo(beseda.c_str(), o.data(), kapaciteta, brezOpisov, brezEna);
  std::vector<std::string> izhod;
  for (int32_t i = 0; i < n; ++i) {
    char besedilo[256];
    z.VrniBesediloGesla(o[i].idGesla, besedilo, sizeof besedilo, nullptr, -1);
    izhod.push_back(std::string(besedilo) + "|" + z.VrniOznako(o[i].idOznake));
    SprostiPomnilnik(o[i].nadaljevanje);
  }
  return izhod;
}

// The lines of forms.tsv: form, entry text, tag (both texts in entity text).
struct Vrstica {
  std::string oblika, geslo, oznaka;
};
inline std::vector<Vrstica> Oblike() {
  std::ifstream f(Fikstura("forms.tsv"));
  std::vector<Vrstica> izhod;
  std::string v;
  while (std::getline(f, v)) {
    if (v.empty() || v[0] == '#') continue;
    const size_t a = v.find('\t'), b = v.find('\t', a + 1), c = v.find('\t', b + 1);
    izhod.push_back({E(v.substr(0, a)), E(v.substr(a + 1, b - a - 1)), Oznaka19(v.substr(b + 1, c == std::string::npos ? c : c - b - 1))});
  }
  return izhod;
}

}  // namespace fiksna
