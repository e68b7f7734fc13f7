// PrZbirka2: the lexicon over one lexicon data file of a language pair
// (format_zbirke.h). Each object opens the file for itself: a buffered disk
// file, or a memory file over the pair's whole-file image. Every query seeks
// to a record and reads a few bytes; every read is checked against the file
// size, so a damaged file gives neutral answers, never a read outside it.
// Opening refuses a file whose sections lie outside it (a cut file); the
// loader also refuses one whose check record does not match.
#pragma once

#include <cstdint>

#include "engine/lexicon/deljeni_bloki.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/zbirka0.h"

class RDatoteka;
class RDeljeniBloki;
class RMedpomnilnik;
class RNevarenOdsek;
class PrUporabniskiSlovar;

class PrZbirka2 : public PrZbirka0 {
 public:
  // Opening results left in `stanje`.
  static constexpr int32_t NI_DATOTEKE = -2;
  static constexpr int32_t NAPACNA_CAROVNIJA = -3;
  static constexpr int32_t NAPACNA_RAZLICICA = -4;  // version, source or target code
  static constexpr int32_t MANJKA_ODSEK = -7;
  // A section lies outside the file, or its start is cut (a cut or
  // damaged file).
  static constexpr int32_t POSKODOVANA = -8;

  // Opens the pair's file (or attaches the image when both image and size
  // are given) and checks the header.
  PrZbirka2(T_LTXNASTAVITVE* nastavitve, int32_t izvornaKoda, int32_t ciljnaKoda,
            const char* const* pogosteBesede, uint64_t* prviIndeksi, uint64_t* stevilaBranj,
            TOznakaBesede* pogostaBranja, uint8_t* slika, uint64_t velikostSlike,
            const T_KONCNICA* koncnice);
  ~PrZbirka2() override;

  // Loads a pair's shared data: tag table, frequent-word cache and, with the
  // in-memory setting, the whole-file image. 0 when loaded (load state 2),
  // -1 otherwise. `tabelaOznak` holds VELIKOST_TABELE_OZNAK +
  // REZERVA_TABELE_OZNAK bytes. The caller holds the pair's use-count lock.
  static int32_t NaloziSkupnePodatke(T_LTXNASTAVITVE* nastavitve, int32_t izvornaKoda, int32_t ciljnaKoda,
                                     char* tabelaOznak, RNevarenOdsek* zaklepOznak,
                                     PrUporabniskiSlovar* skupniSlovar, PrUporabniskiSlovar* uporabniskiSlovar,
                                     void* rezervirano, int32_t* stanjeNalaganja,
                                     const char* const* pogosteBesede, uint64_t* prviIndeksi,
                                     uint64_t* stevilaBranj, TOznakaBesede* pogostaBranja, uint8_t** slika,
                                     uint64_t* velikostSlike, const T_KONCNICA* koncnice);

  // Word lookup and multi-word units.
  int32_t NajdiBesedo(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta, int32_t brezOpisov,
                      int32_t brezOznakZEna) override;
  int32_t NajdiVecbesedneEnote(uint32_t preostaloBesed, const TOznakaBesede* oznake, const int32_t* prveOznake,
                               const int32_t* steviloOznak, TOznakaBesede* izhod, int32_t kapaciteta,
                               int32_t indeksBesede, const PrPodatkiBesedila* podatki, const char* nizi) override;
  // Rewrites a tag into the reading the same written form has in another
  // case, number or gender, marking position 18; 1 when a rule applied.
  int32_t NadomestiOznako(char* oznaka);

  // Entries and lemmas.
  int32_t VrniBesediloGesla(int32_t idGesla, char* medpomnilnik, int32_t dolzina, const char* oblika,
                            int32_t dolzinaOblike) override;
  const char* VrniLemo(int32_t idGesla, const char* oblika, int32_t dolzinaOblike, int32_t nacin) override;
  int32_t VrniZastaviceGesla(int32_t idGesla) override;
  int32_t VrniDodatneZastaviceGesla(int32_t idGesla) override;
  int32_t VrniVrednostiGesla(int32_t idGesla, int32_t* vrednost) override;
  int32_t VrniLemoGesla(uint32_t idGesla) override;
  int32_t VrniVezaveGesla(int32_t idGesla, T_VEZAVEGESLA* vezave) override;
  int32_t VrniVezaveLeme(int32_t idLeme, T_VEZAVEGESLA* vezave) override;
  int32_t VrniPovezaneLeme(int32_t idLeme, int32_t* prvi, int32_t* drugi) override;
  // Writes at most 40 parts (the most a compound lemma has).
  int32_t VrniPareLeme(int32_t idLeme, int32_t* vrednost, void* rezervirano, int32_t* idLem,
                       int32_t* idOznak) override;
  int32_t VrniSorodneLeme(int32_t idLeme, int32_t* idLem, int32_t* kode, int32_t kapaciteta) override;
  int32_t NajdiLemo(const char* lema, char besednaVrsta) override;
  int32_t VrniDatumZbirke() override;
  // The text of a guessed reading: the form with the row's ending replaced
  // by its lemma ending, then "+", the tag's class letter and "*".
  int32_t VrniBesediloIzpeljanke(int32_t idGesla, char* medpomnilnik, int32_t dolzina, const char* oblika,
                                 int32_t dolzinaOblike);
  static int32_t VrniRazredBesedneVrste(char crka);

  // Form generation.
  const char* TvoriObliko(int32_t idLeme, const char* oznaka, int32_t* idOznake) override;
  int32_t TvoriOblikoVMedpomnilnik(int32_t idLeme, const char* vzorec, char* medpomnilnik, uint64_t dolzina,
                                   int32_t* idOznak, uint64_t kapaciteta) override;

  // Descriptions.
  const char* VrniBesediloOpisa(int32_t idOpisa) override;
  int32_t VrniLemeOpisa(int32_t idOpisa, int32_t* idLem, uint64_t kapaciteta) override;
  int32_t VrniLastnostiOpisa(int32_t idOpisa, int32_t* vrsta, uint8_t* bajt, char* razred, int32_t* zastavice,
                             int32_t* cetrta, int32_t* peta) override;
  int32_t VrniSorodneOpise(int32_t idOpisa, int32_t* kode, int32_t* idOpisov, int32_t kapaciteta) override;
  int32_t VrniPrviSeznamOpisa(int32_t idOpisa, int32_t* idji, int32_t kapaciteta) override;
  int32_t VrniDrugiSeznamOpisa(int32_t idOpisa, int32_t* drugi, int32_t* prvi, int32_t kapaciteta) override;
  int32_t NajdiOpisPoBesedilu(const char* besedilo) override;

  // Writes a data file: header, tag table and the shared dictionary
  // (mode 0: "PRxxyy1.QDX" beside the pair's file; 1: the pair's file
  // without the dictionary; 2: the dictionary appended to the pair's
  // file; other values: mode 0 without the "1"). 0; -9 the file cannot be
  // created; -10 (mode 2) it cannot be opened; -11 a write failed (the file
  // may be incomplete).
  int32_t ZapisiZbirko(int32_t nacin) override;

  // Contracted forms (krcitve.h): the rows of the source language. The
  // record array, when given, holds NAJVEC_KRCITEV records.
  int32_t RazstaviKrcitev(const char* beseda, T_KRCITEV* zapisi) override;
  const char* SestaviKrcitev(const char* prvi, const char* drugi) override;

  // Deepest nesting of lemmas generated through other lemmas (kind-3 bases,
  // compound parts); data that links lemmas in a circle stops here.
  static constexpr int NAJVECJA_GLOBINA = 8;

  // Reading the data file from disk, this object shares the pair's blocks
  // (which it sizes for the file) instead of caching blocks of its own;
  // without a disk file, or with blocks sized for another file, nothing
  // changes.
  void UporabiDeljeneBloke(RDeljeniBloki* bloki);

 private:
  // A sequential reader over the file; a read outside the file makes every
  // later read answer 0 and leaves `ok` false.
  struct Bralnik {
    PrZbirka2* z;
    uint64_t p;
    bool ok = true;
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    void Preskoci(uint64_t n) { p += n; }
  };
  Bralnik Na(uint64_t polozaj) { return Bralnik{this, polozaj}; }

  // Length of a description record's fixed part (with or without the
  // fourth value).
  uint64_t DolzinaOpisa() const;
  // Puts `b` after a description record's fixed part; false when the id is
  // out of range or nothing follows the fixed part in the file.
  bool NaDodatkuOpisa(int32_t idOpisa, Bralnik* b);
  // Puts `b` at a description's first id list (past its relations and
  // text), with the lengths of both lists; false without lists.
  bool NaSeznamihOpisa(int32_t idOpisa, Bralnik* b, uint32_t* n1, uint32_t* n2);

  // The sections' offsets and fixed-size starts against the file size:
  // false when one lies outside the file.
  bool OdsekiVDatoteki();
  // Every bucket of the description index against the file: false when an
  // id array runs past the file's end (the loader's check, once a load).
  bool IndeksOpisovVDatoteki();

  bool Beri(uint64_t polozaj, void* cilj, uint64_t n);
  // The n bytes at the position where they already lie in memory (the
  // image, or a shared block read lately), else null.
  const uint8_t* Neposredno(uint64_t polozaj, uint64_t n) const;
  // Absolute position of a record id of a section; false when the id is
  // negative or out of range.
  bool Polozaj(int odsek, int64_t id, uint64_t* polozaj) const;
  // Reads a lemma record's kind and its (descrambled) text into `besedilo`
  // (at least 256 bytes); the reader is left after the text.
  bool BeriGlavoLeme(int32_t idLeme, uint8_t* vrsta, char* besedilo, Bralnik* b);
  // Skips an entry record's fixed fields up to its text; the text length in
  // `dolzina`, the flag byte in `zastavice`.
  bool PojdiNaBesediloGesla(int32_t idGesla, Bralnik* b, uint8_t* zastavice, uint8_t* dolzina);
  void BeriVezave(Bralnik& b, T_VEZAVEGESLA* vezave);
  // Reads the description ids of a reading from the trie or a unit record
  // into a record (NajdiBesedo step 6).
  void BeriOpise(Bralnik& b, uint32_t stevilo, TOznakaBesede* o, bool brez);
  // The form of a lemma for a tag at a nesting depth (TvoriObliko).
  const char* Tvori(int32_t idLeme, const char* oznaka, int32_t* idOznake, int globina);
  int32_t TvoriVse(uint32_t idLeme, const char* vzorec, char* medpomnilnik, uint64_t dolzina, int32_t* idOznak,
                   uint64_t kapaciteta, int globina);
  int32_t TvoriSestavljene(const char* celota, int32_t steviloDelov, const int32_t* leme, const int32_t* velike,
                           char (*vzorci)[20], char* medpomnilnik, uint64_t dolzina, int32_t* idOznak,
                           uint64_t kapaciteta, int globina);

  // A read from the disk file through this object's block cache; false when
  // the read does not lie in one block (or its block cannot be read).
  bool BeriIzBloka(uint64_t polozaj, void* cilj, uint64_t n);

  RDatoteka* tok_ = nullptr;
  RMedpomnilnik* medpomnilnik_ = nullptr;  // the same stream when it is the buffered disk file
  // The disk file's most recent blocks, one place per block number modulo
  // their count (private heap, taken on the first read that misses): a word
  // look-up walks the trie's upper levels again and again, and each miss of
  // the stream's one block costs two system calls.
  static constexpr uint32_t BLOKOV_V_PREDPOMNILNIKU = 128;
  uint8_t* bloki_ = nullptr;
  uint64_t zacetkiBlokov_[BLOKOV_V_PREDPOMNILNIKU] = {};  // position + 1 of each place's block; 0 empty
  RDeljeniBloki* deljeniBloki_ = nullptr;  // the pair's blocks, used instead of the cache above
  // The shared blocks this object read lately, one place per block number
  // modulo their count: a word look-up returns to the trie's upper levels
  // for every candidate, and these reads then stay in the inline readers.
  static constexpr uint32_t ZNANIH_BLOKOV = 64;
  const uint8_t* znaniBloki_[ZNANIH_BLOKOV] = {};
  uint64_t stevilkeZnanih_[ZNANIH_BLOKOV] = {};  // block number + 1 of each place's block; 0 empty
  const uint8_t* slika_ = nullptr;  // the pair's image when reading from memory
  // The trie path of the last look-up: the node reached after each of its
  // first codes. The similar-word search looks up hundreds of keys that
  // share their beginning with the key before; the walk of the next key
  // resumes after the shared codes.
  static constexpr size_t NAJVEC_KOD = zbirka::NAJDALJSA_BESEDA * 8;  // a key's codes at most
  uint8_t kodePoti_[NAJVEC_KOD] = {};
  uint64_t vozliPoti_[NAJVEC_KOD + 1] = {};  // [0] the root (0)
  size_t dolzinaPoti_ = 0;
  uint32_t odseki_[10] = {};
  uint64_t velikost_ = 0;
  uint32_t zastavice_ = 0;
  int32_t dan_ = 0;
  char lema_[512] = {};
  char opis_[512] = {};
  char oblika_[1536] = {};
};

// The byte readers run for every step of every trie walk: they are inline,
// and only a read that does not lie in memory already calls Beri.
inline const uint8_t* PrZbirka2::Neposredno(uint64_t polozaj, uint64_t n) const {
  if (tok_ == nullptr || polozaj > velikost_ || n > velikost_ - polozaj) return nullptr;
  if (slika_ != nullptr) return slika_ + polozaj;
  const uint64_t stevilka = polozaj / RDeljeniBloki::VELIKOST_BLOKA;
  const uint32_t mesto = uint32_t(stevilka % ZNANIH_BLOKOV);
  const uint64_t odmik = polozaj % RDeljeniBloki::VELIKOST_BLOKA;
  if (stevilkeZnanih_[mesto] == stevilka + 1 && n <= RDeljeniBloki::VELIKOST_BLOKA - odmik) {
    return znaniBloki_[mesto] + odmik;
  }
  return nullptr;
}

inline uint8_t PrZbirka2::Bralnik::U8() {
  uint8_t v = 0;
  if (ok) {
    if (const uint8_t* q = z->Neposredno(p, 1)) {
      v = *q;
    } else if (!z->Beri(p, &v, 1)) {
      ok = false;
    }
  }
  p += 1;
  return ok ? v : 0;
}

inline uint16_t PrZbirka2::Bralnik::U16() {
  uint8_t v[2] = {};
  const uint8_t* q = ok ? z->Neposredno(p, 2) : nullptr;
  if (q == nullptr && ok && !z->Beri(p, v, 2)) ok = false;
  p += 2;
  return ok ? zbirka::Beri16(q != nullptr ? q : v) : 0;
}

inline uint32_t PrZbirka2::Bralnik::U32() {
  uint8_t v[4] = {};
  const uint8_t* q = ok ? z->Neposredno(p, 4) : nullptr;
  if (q == nullptr && ok && !z->Beri(p, v, 4)) ok = false;
  p += 4;
  return ok ? zbirka::Beri32(q != nullptr ? q : v) : 0;
}
