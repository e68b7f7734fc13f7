// The lexicon compiler's source model: what the TSV files say, with every
// text already in entity text and every tag padded to 19 characters.
// Readers of each file report a rejected line with its file and number.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lexc {

// A 32-bit value of a source field: a number, or a reference resolved once
// the sections are laid out.
struct Vrednost {
  char vrsta = 'n';  // 'n' number, 'e' entry, 'l' lemma, 'd' description, 't' tag
  uint32_t stevilo = 0;
  std::string ime;   // entry text, lemma or description name, tag text
  std::string izvor; // "file:line" of the field, for messages
};

struct Vezave {  // a government block
  Vrednost zastavice, druga;
  struct Postavka { uint8_t a = 0, b = 0; Vrednost v[3]; };
  std::vector<Postavka> postavke;
};

struct Enota {  // a multi-word unit that starts with an entry
  std::string izvor;  // "file:line"
  std::string geslo;  // the unit's own entry
  std::string vzorec; // tag pattern
  std::vector<std::string> opisi;
  struct Beseda { std::string geslo; uint32_t pravilo = 2; std::string vzorec; };
  std::vector<Beseda> besede;
  struct Izpeljano { std::string geslo; std::vector<std::string> opisi; };
  std::vector<Izpeljano> izpeljana;
  bool imaIzpeljana = false;
};

struct Branje {  // one reading of forms.tsv
  std::string izvor;  // "file:line"
  std::string oblika, geslo, oznaka;
  std::vector<std::string> opisi;
  bool vTrie = true, vLemo = true;
};

struct Geslo {
  std::string besedilo;
  uint8_t zastavice = 0;    // bits 0-4
  bool imaVrednost = false;
  uint8_t bajtVrednosti = 0;
  Vrednost vrednost;
  std::string lema;         // a named lemma; empty: the entry's own kind-0 lemma
  std::string izvorLeme;    // "file:line" of the line that named it
  bool imaVezave = false;
  Vezave vezave;
  std::vector<Enota> enote;
  std::vector<std::pair<std::string, std::vector<std::string>>> oblike;  // form, tags (kind 0)
};

struct Lema {
  std::string ime, besedilo;
  uint8_t vrsta = 0;
  char razred = '-';        // part-of-speech letter for the lemma index, '-' none
  std::string geslo;        // kind 0: the entry whose forms it holds
  std::vector<std::pair<uint8_t, Vrednost>> sorodne;  // kind 0
  std::string celota;       // kind 1: whole tag
  struct Del { Vrednost lema; uint32_t velika = 0; std::string vzorec; };
  std::vector<Del> deli;    // kind 1
  std::vector<std::pair<Vrednost, Vrednost>> pari;  // kind 2
  Vezave vezave;            // kind 3: flags, base lemma, items
};

struct Opis {
  std::string ime;
  uint8_t bajt = 0;
  Vrednost tip, zastavice, cetrta, peta;
  char razred = '-';
  std::vector<Vrednost> leme;
  std::vector<std::pair<Vrednost, Vrednost>> sorodni;  // code, description
  std::string besedilo;
  std::vector<Vrednost> seznam1;
  std::vector<std::pair<Vrednost, Vrednost>> seznam2;  // first array, second array
};

struct Vir {
  std::vector<Branje> branja;
  std::vector<Geslo> gesla;
  std::map<std::string, size_t> indeksGesel;
  std::vector<Lema> leme;
  std::map<std::string, size_t> indeksLem;
  std::vector<Opis> opisi;
  std::map<std::string, size_t> indeksOpisov;
  std::vector<std::pair<uint32_t, Vrednost>> posebni;
  int napake = 0;

  size_t DodajGeslo(const std::string& besedilo);  // finds or adds
  void Napaka(const std::string& datoteka, int vrstica, const std::string& sporocilo);

  bool BeriOblike(const std::string& pot);
  bool BeriLeme(const std::string& pot);
  bool BeriOpise(const std::string& pot);
  bool BeriVezave(const std::string& pot);
  bool BeriEnote(const std::string& pot);
  bool BeriPosebne(const std::string& pot);
  // Adds the entries' own kind-0 lemmas and checks the cross references.
  void Dokoncaj();
};

// UTF-8 to entity text; false for malformed UTF-8.
bool VEntitete(const std::string& utf8, std::string* izhod);
// Entity text to UTF-8.
std::string VUtf8(const std::string& entitete);
// A tag padded with '-' to 19 characters; false when longer or not ASCII.
bool Oznaka19(const std::string& besedilo, std::string* izhod);
// The base form of an entry text: up to '+', cut before " (".
std::string LemaIzGesla(const std::string& besedilo);

}  // namespace lexc
