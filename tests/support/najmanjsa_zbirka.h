// A folder holding the smallest valid lexicon data file of the Slovenian
// pair: the header, a tag table with only the all-dash tag, a trie without
// words and empty record sections. Engine tests set the engine up over it;
// every word is unknown there. Made once per test program in the temporary
// folder and removed when the program ends.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lexicon/format_zbirke.h"

class NajmanjsaZbirka {
 public:
  // The folder (UTF-16, ending with '/'), as the engine's settings take it.
  static const char16_t* Mapa() {
    static NajmanjsaZbirka zbirka;
    return zbirka.mapaU_.c_str();
  }

  ~NajmanjsaZbirka() {
    std::error_code napaka;
    std::filesystem::remove_all(mapa_, napaka);
  }

 private:
  NajmanjsaZbirka() {
    std::string vzorec = (std::filesystem::temp_directory_path() / "tavrin-zbirka-XXXXXX").string();
    if (mkdtemp(vzorec.data()) == nullptr) return;
    mapa_ = vzorec;
    mapaU_.assign(mapa_.begin(), mapa_.end());
    mapaU_ += u'/';
    std::vector<uint8_t> d(zbirka::VELIKOST_GLAVE, 0);
    auto dodaj32 = [&](uint32_t v) {
      d.resize(d.size() + 4);
      zbirka::Pisi32(d.data() + d.size() - 4, v);
    };
    uint32_t odseki[zbirka::STEVILO_ODSEKOV] = {};
    // Tag table: the all-dash tag and the empty text that ends the table.
    odseki[zbirka::ODSEK_OZNAKE] = uint32_t(d.size());
    std::vector<uint8_t> oznake(zbirka::DOLZINA_OZNAKE, '-');
    oznake.push_back(0);
    oznake.push_back(0);
    zbirka::PremesajOznake(oznake.data(), oznake.size());
    dodaj32(uint32_t(oznake.size()));
    d.insert(d.end(), oznake.begin(), oznake.end());
    // The trie: an inner root without children.
    odseki[zbirka::ODSEK_TRIE] = uint32_t(d.size());
    d.push_back(zbirka::TRIE_NOTRANJE);
    d.resize(d.size() + 4 * 32, 0);
    // Record sections hold only the byte that keeps id 0 free.
    for (int odsek : {zbirka::ODSEK_LEME, zbirka::ODSEK_GESLA, zbirka::ODSEK_OPISI}) {
      odseki[odsek] = uint32_t(d.size());
      d.push_back(0);
    }
    // The lemma index: a root without candidates.
    odseki[zbirka::ODSEK_INDEKS_LEM] = uint32_t(d.size());
    d.push_back(0);
    zbirka::Pisi32(d.data() + zbirka::ODMIK_CAROVNIJE, zbirka::CAROVNIJA);
    zbirka::Pisi32(d.data() + zbirka::ODMIK_RAZLICICE, zbirka::RAZLICICA);
    for (int i = 0; i < zbirka::STEVILO_ODSEKOV; ++i) zbirka::Pisi32(d.data() + zbirka::ODMIK_ODSEKOV + 4 * i, odseki[i]);
    std::ofstream(mapa_ + "/PRSLSL.QDX", std::ios::binary)
        .write(reinterpret_cast<const char*>(d.data()), std::streamsize(d.size()));
  }

  std::string mapa_;
  std::u16string mapaU_;
};
