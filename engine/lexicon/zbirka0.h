// PrZbirka0: the part of a lexicon that does not depend on the data file:
// the pair's interned tag table, tag unification, the ending table for words
// missing from the lexicon, the frequent-word cache, derived entries, the
// special ids and the forwarding of dictionary look-ups and additions to the
// pair's user and shared dictionaries. The operations that need the data file stay with PrZbirka's
// defaults until a concrete lexicon (PrZbirka2) provides them.
#pragma once

#include <cstdint>
#include <shared_mutex>

#include "engine/lexicon/indeks_oznak.h"
#include "engine/lexicon/indeks_pogostih.h"
#include "engine/lexicon/koncnice.h"
#include "engine/lexicon/zbirka.h"

class PrUporabniskiSlovar;
class RNevarenOdsek;

// Sizes of the pair's frequent-word cache.
constexpr uint32_t STEVILO_POGOSTIH = 100;
constexpr uint32_t STEVILO_POGOSTIH_BRANJ = 8000;

// The tag table holds this many bytes; 20 more zero bytes behind it keep a
// 19-character read at any id below the size inside the array.
constexpr uint32_t VELIKOST_TABELE_OZNAK = 340000;
constexpr uint32_t REZERVA_TABELE_OZNAK = 20;

// A derived entry of one lexicon object: the whole tag and its parts.
struct T_IZPELJANOGESLO {
  int32_t idOznake = 0;
  int32_t steviloDelov = 0;
  struct Del {
    int32_t idGesla;
    int32_t velika;  // non-zero: the part's form starts with a capital
    int32_t idOznake;
  } deli[40] = {};
};

// Room for one dictionary text (the dictionaries keep texts of at most
// 4,095 bytes) and for two of them joined by "$".
constexpr uint32_t DOLZINA_VNOSA_SLOVARJA = 4096;
constexpr uint32_t DOLZINA_ZDRUZENIH_VNOSOV = 2 * DOLZINA_VNOSA_SLOVARJA;

// The id of a derived entry: its index in the store with the top bits set.
constexpr uint32_t ID_IZPELJANEGA = 0xE0000000u;
// The id of a guessed reading: bit 31 and the ending-table row.
constexpr uint32_t ID_UGIBANEGA = 0x80000000u;

class PrZbirka0 : public PrZbirka {
 public:
  PrZbirka0(T_LTXNASTAVITVE* nastavitve, int32_t izvornaKoda, int32_t ciljnaKoda,
            const char* const* pogosteBesede, uint64_t* prviIndeksi, uint64_t* stevilaBranj,
            TOznakaBesede* pogostaBranja, const T_KONCNICA* koncnice);
  ~PrZbirka0() override;

  int32_t NajdiPogostoBesedo(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta) override;
  int32_t VrniIdOznake(const char* oznaka) override;
  const char* VrniOznako(uint32_t idOznake) override;
  int32_t UgibajPoKoncnici(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta) override;
  int32_t VrniPosebniId(int32_t polozaj) override;
  // Answers of the common base where the data file is needed.
  int32_t VrniVezaveGesla(int32_t idGesla, T_VEZAVEGESLA* vezave) override;
  int32_t VrniVezaveLeme(int32_t idLeme, T_VEZAVEGESLA* vezave) override;
  int32_t VrniLastnostiOpisa(int32_t idOpisa, int32_t* vrsta, uint8_t* bajt, char* razred,
                             int32_t* zastavice, int32_t* cetrta, int32_t* peta) override;

  // Dictionary forwarding: look-ups ask the user's dictionary first, then
  // the shared one; additions go to the user's dictionary (-1 when the
  // lexicon has none). A null lexicon argument of an addition means this
  // lexicon.
  const char* NajdiVnosST(const char* beseda) override;
  int32_t DodajVnosST(const char* beseda, const char* zamenjava, PrZbirka* zbirka) override;
  const char* NajdiVnosBE(const char* kljuc) override;
  int32_t DodajVnosBE(const char* kljuc, const char* vrednost, PrZbirka* zbirka) override;
  const char* NajdiVnosGE(int32_t idGesla, int32_t idOznake) override;
  int32_t DodajVnosGE(int32_t idGesla, const char* vrednost, PrZbirka* zbirka) override;
  int32_t NajdiVecbesedniVnos(const PrPodatkiBesedila* podatki, int32_t stavek, int32_t prvaBeseda,
                              char* besediloEnote, char* oznaka) override;
  int32_t NajdiVzorcniVnos(const char* besedilo, const PrPodatkiBesedila* podatki, int32_t stavek,
                           int32_t prvaBeseda, const int32_t** vrste, const int32_t** polozaji,
                           const int32_t** vrednosti) override;
  int32_t VrniSeznamVnosov(const T_VNOSSEZNAMA** seznam) override;
  int32_t PreslikajId(int32_t id) override;

  // Analysis queries built on word lookup.
  int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) override;
  int32_t VrniGeslaBesede(const char* beseda, int32_t* idGesel, uint64_t kapaciteta, uint64_t* prviIndeksi,
                          uint64_t* stevila, int32_t* idOpisov, uint64_t kapacitetaOpisov) override;
  int32_t VrniOznakeBesede(const char* besedilo, int32_t* idGesel, uint64_t kapaciteta, uint64_t* prviIndeksi,
                           uint64_t* stevila, int32_t* idOpisov, uint64_t kapacitetaOpisov) override;
  int32_t VrniKrajevneZveze(int32_t idOpisa, uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta,
                            char* medpomnilnik, uint64_t dolzina) override;
  int32_t VrniSorodneBesede(int32_t idGesla, uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta,
                            char* medpomnilnik, uint64_t dolzina) override;
  // Writes a lexicon data file from this object's pair (mode 0: a new
  // "PRxxyy1.QDX", 1: the pair's file, 2: the dictionary appended to it).
  // The common base has no data file to write: -9.
  virtual int32_t ZapisiZbirko(int32_t nacin);

  // Fills the frequent-word cache through NajdiBesedo: 0, or -1 when a
  // lookup fails.
  virtual int32_t NapolniPogosteBesede(const char* const* besede, uint64_t* prviIndeksi,
                                       uint64_t* stevila, TOznakaBesede* branja);
  // 1 when the tag fits the pattern under the agreement variables (11
  // characters: the digits' values, then the position-18 value), which it
  // updates; else 0.
  virtual int32_t ZdruziOznaki(const char* oznaka, const char* vzorec, char* spremenljivke);
  // The ending lengths are stored when the built-in tables are expanded, so
  // this has nothing left to do; 0.
  virtual int32_t PripraviKoncnice(T_KONCNICA* koncnice);
  // Gives this object the ids of the ending table's tags: its own array,
  // built here, unless it already has one (the pair's shared array).
  virtual void IndeksirajKoncnice();
  // Interns every tag of an ending table (end row included, as 0) into a tag
  // table under one hold of its lock: the new id array (private heap), or
  // null. A pair builds it once per load and its objects share it.
  static int32_t* ZgradiIdeKoncnic(const T_KONCNICA* koncnice, char* tabelaOznak, RNevarenOdsek* zaklepOznak,
                                   RIndeksOznak* indeksOznak = nullptr);

  // Frees the description-id continuations of a cache's 8,000 readings.
  static int32_t SprostiPogosteBesede(TOznakaBesede* branja);
  // Stores a derived entry (or finds an equal one): its id, 0 on failure.
  uint32_t DodajIzpeljanoGeslo(const T_IZPELJANOGESLO& zapis);
  // The record of a derived id, or null.
  const T_IZPELJANOGESLO* VrniIzpeljanoGeslo(uint32_t id) const;

  // The pair's shared data (not owned), set by the pair constructor.
  PrUporabniskiSlovar* skupniSlovar = nullptr;
  PrUporabniskiSlovar* uporabniskiSlovar = nullptr;
  char* tabelaOznak = nullptr;  // VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK bytes
  RNevarenOdsek* zaklepOznak = nullptr;
  // The pair's index over the tag table, kept under zaklepOznak; null: tag
  // look-ups pass over the table.
  RIndeksOznak* indeksOznak = nullptr;
  // Guards the user dictionary, which additions change in place while other
  // lexicon objects of the pair read it: look-ups share it, additions hold
  // it alone. Null: no other object uses the dictionaries.
  std::shared_mutex* zaklepSlovarja = nullptr;
  int32_t stanjeNalaganja = 0;
  // The frequent-word cache (not owned).
  const char* const* pogosteBesede;
  uint64_t* prviIndeksi;
  uint64_t* stevilaBranj;
  TOznakaBesede* pogostaBranja;
  int32_t posebniId[89] = {};
  const T_KONCNICA* koncnice;
  const int32_t* idOznakKoncnic = nullptr;  // the pair's shared array, or this object's own

 private:
  RIndeksPogostih indeksPogostih_;  // over pogosteBesede
  int32_t* lastniIdiKoncnic_ = nullptr;  // built by IndeksirajKoncnice (private heap)
  T_IZPELJANOGESLO* izpeljana_ = nullptr;  // private heap
  uint32_t steviloIzpeljanih_ = 0;
  uint32_t kapacitetaIzpeljanih_ = 0;
  // The texts handed out by the dictionary look-ups: the user dictionary's
  // replacement (copied, since an addition may move the original) and the
  // joined values of NajdiVnosBE and NajdiVnosGE.
  char vnosST_[DOLZINA_VNOSA_SLOVARJA] = {};
  char vnosiBE_[DOLZINA_ZDRUZENIH_VNOSOV] = {};
  char vnosiGE_[DOLZINA_ZDRUZENIH_VNOSOV] = {};
};
