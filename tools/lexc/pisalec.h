// Lays out and writes a lexicon data file from the compiler's source model.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/lexc/vir.h"

namespace lexc {

struct Moznosti {
  bool trie12 = false;         // 12-byte trie entries
  bool stevilo16 = false;      // every trie group counts its entries in 2 bytes
  bool indeksOpisov = false;   // description hash index
  bool cetrta = true;          // description records carry the fourth value
  bool besedilo = true;        // description records carry a text
  bool seznama = true;         // description records carry the two extra lists
  bool lemaGesla = true;       // entry records carry a lemma id
  bool posebni = true;         // write the special-id list
  bool preveritev = true;      // write the check record (length and CRC-32)
  uint32_t rezerva = 0;        // the never-read header offset
  int list = 8;                // most keys under one trie leaf (1-127)
  uint32_t dan = 0;            // day number of the header
  uint32_t izvor = 0, cilj = 0;
};

class Pisalec {
 public:
  Pisalec(const Vir& vir, const Moznosti& moznosti) : vir_(vir), m_(moznosti) {}
  // The whole file; false (with messages on standard error) when a
  // reference does not resolve or a limit of the format is passed.
  bool Sestavi(std::vector<uint8_t>* datoteka);

 private:
  uint32_t Oznaka(const std::string& oznaka);
  uint32_t Razresi(const Vrednost& v);
  // References; `izvor` ("file:line") names the line in a message.
  uint32_t Lema(const std::string& ime, const std::string& izvor);
  uint32_t Opis(const std::string& ime, const std::string& izvor);
  uint32_t GesloId(const std::string& besedilo, const std::string& izvor);
  void Napaka(const std::string& sporocilo);

  std::vector<uint8_t> Gesla();
  std::vector<uint8_t> Leme();
  std::vector<uint8_t> Opisi();
  std::vector<uint8_t> Trie();
  std::vector<uint8_t> IndeksLem();
  std::vector<uint8_t> Posebni();
  std::vector<uint8_t> IndeksOpisov();
  std::vector<uint8_t> TabelaOznak();

  const Vir& vir_;
  Moznosti m_;
  bool koncno_ = false;  // second pass: every reference must resolve
  int napake_ = 0;
  std::vector<std::string> oznake_;
  std::map<std::string, uint32_t> idOznak_;
  std::vector<uint32_t> odmikGesel_, odmikLem_, odmikOpisov_;
};

}  // namespace lexc
