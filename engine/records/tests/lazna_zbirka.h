// A lexicon for the records' tests: special id k is 0x1000 + k, tags and
// lemmas come from small tables the test fills.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/lexicon/zbirka.h"

// Answers each query from a public map that the test fills directly. A missing key gives that
// query's own empty answer: null, 0, -1 or a tag of dashes. Returned texts point into the maps, so
// they last only until their entry is changed or removed.
class LaznaZbirka : public PrZbirka {
 public:
  int32_t VrniPosebniId(int32_t polozaj) override { return 0x1000 + polozaj; }
  const char* VrniOznako(uint32_t idOznake) override {
    // The top two bits are ignored, so 0x40000005 finds key 5; keys in the table must leave them
    // clear.
    auto it = oznake.find(idOznake & 0x3FFFFFFF);
    return it == oznake.end() ? "-------------------" : it->second.c_str();
  }
  const char* VrniLemo(int32_t idGesla, const char*, int32_t, int32_t) override {
    auto it = leme.find(idGesla);
    return it == leme.end() ? nullptr : it->second.c_str();
  }
  int32_t VrniLemoGesla(uint32_t idGesla) override {
    auto it = lemeGesel.find(static_cast<int32_t>(idGesla));
    return it == lemeGesel.end() ? 0 : it->second;
  }
  int32_t VrniLemeOpisa(int32_t idOpisa, int32_t* idLem, uint64_t kapaciteta) override {
    auto it = lemeOpisov.find(idOpisa);
    if (it == lemeOpisov.end()) return 0;
    uint64_t n = 0;
    for (int32_t id : it->second) {
      // Three lemmas with a capacity of 2 give the first two and return 2.
      if (n == kapaciteta) break;
      idLem[n++] = id;
    }
    return static_cast<int32_t>(n);
  }
  const char* TvoriObliko(int32_t idLeme, const char* oznaka, int32_t*) override {
    // Any pattern but "*" gives null, even when the lemma has a form in the table.
    if (std::string(oznaka) != "*") return nullptr;
    auto it = oblike.find(idLeme);
    return it == oblike.end() ? nullptr : it->second.c_str();
  }

  int32_t VrniVezaveGesla(int32_t idGesla, T_VEZAVEGESLA* vezave) override {
    auto it = vezaveGesel.find(idGesla);
    if (it == vezaveGesel.end()) return -1;
    *vezave = {};
    vezave->drugaVrednost = it->second;
    return 0;
  }
  // Takes no capacity: `prvi` must have room for the lemma's whole list. The second output is left
  // unwritten.
  int32_t VrniPovezaneLeme(int32_t idLeme, int32_t* prvi, int32_t*) override {
    auto it = povezaneLeme.find(idLeme);
    if (it == povezaneLeme.end()) return 0;
    int32_t n = 0;
    for (int32_t id : it->second) prvi[n++] = id;
    return n;
  }

  std::map<uint32_t, std::string> oznake;
  std::map<int32_t, int32_t> vezaveGesel;     // entry id -> its second value
  std::map<int32_t, std::vector<int32_t>> povezaneLeme;
  std::map<int32_t, std::string> leme;        // entry id -> lemma text
  std::map<int32_t, int32_t> lemeGesel;       // entry id -> lemma id
  std::map<int32_t, std::vector<int32_t>> lemeOpisov;
  std::map<int32_t, std::string> oblike;      // lemma id -> base form
};
