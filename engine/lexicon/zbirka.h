// PrZbirka: the lexicon interface through which every engine stage reads the
// lexicon of a language pair. Each operation has a harmless default answer
// here (an all-dash tag, "*", an empty text, 0 or null); a concrete lexicon
// overrides what its data can answer. Texts handed out belong to the lexicon
// and stay valid until the next call that uses the same buffer; every text is
// 8-bit internal text with character entities.
#pragma once

#include <cstdint>

#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/oznaka_besede.h"

class PrPodatkiBesedila;
struct T_VNOSSEZNAMA;
struct T_KRCITEV;

// Government (valency) record of an entry or a lemma: at most 10 items.
struct T_VEZAVEGESLA {
  int32_t zastavice;     // frame flags
  int32_t drugaVrednost; // the entry's second value (a lemma or entry id)
  int32_t steviloMest;   // item count, at most 10
  uint8_t vloge[10];     // first byte of each item (role or marker)
  uint8_t vrste[10];     // second byte of each item (kind)
  int32_t zastaviceMest[10];
  int32_t idBesede[10];  // required word entry id, 0 none
  int32_t idOznake[10];
};

// Source- and target-language codes of a lexicon.
enum : int32_t { KODA_SL = 0, KODA_DE = 1, KODA_EN = 2, KODA_FR = 4, KODA_HR = 6, KODA_SQ = 10 };

class PrZbirka {
 public:
  // Status while the constructors run; 0 once the lexicon is usable.
  static constexpr int32_t V_IZDELAVI = 99;

  explicit PrZbirka(T_LTXNASTAVITVE* nastavitve = nullptr, int32_t izvornaKoda = KODA_SL,
                    int32_t ciljnaKoda = KODA_SL)
      : nastavitve(nastavitve), izvornaKoda(izvornaKoda), ciljnaKoda(ciljnaKoda) {}
  // The identity of the data the object reads: equal for two objects over the
  // same loaded data (a pair's objects over one load), different otherwise
  // (every other object has its own). Caches of ids resolved from a lexicon
  // are keyed by it: an object at a reused address is not the same data.
  uint64_t IdentitetaPodatkov() const { return identitetaPodatkov; }
  // A value no object or load has had before.
  static uint64_t NovaIdentiteta();
  // Destroys the lexicon object; never touches the pair's shared data.
  virtual ~PrZbirka();
  PrZbirka(const PrZbirka&) = delete;
  PrZbirka& operator=(const PrZbirka&) = delete;

  virtual int32_t NajdiPogostoBesedo(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta);
  virtual int32_t NajdiBesedo(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta,
                              int32_t brezOpisov, int32_t brezOznakZEna);
  // Readings of the multi-word units that start at a token. The three token
  // arrays are positioned at the current token.
  virtual int32_t NajdiVecbesedneEnote(uint32_t preostaloBesed, const TOznakaBesede* oznake,
                                       const int32_t* prveOznake, const int32_t* steviloOznak,
                                       TOznakaBesede* izhod, int32_t kapaciteta, int32_t indeksBesede,
                                       const PrPodatkiBesedila* podatki, const char* nizi);
  virtual int32_t VrniIdOznake(const char* oznaka);
  virtual int32_t UgibajPoKoncnici(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta);
  virtual const char* VrniOznako(uint32_t idOznake);
  virtual const char* VrniLemo(int32_t idGesla, const char* oblika, int32_t dolzinaOblike, int32_t nacin);
  virtual const char* VrniBesediloOpisa(int32_t idOpisa);
  virtual const char* TvoriObliko(int32_t idLeme, const char* oznaka, int32_t* idOznake);
  virtual int32_t TvoriOblikoVMedpomnilnik(int32_t idLeme, const char* vzorec, char* medpomnilnik,
                                           uint64_t dolzina, int32_t* idOznak, uint64_t kapaciteta);
  virtual int32_t VrniPovezaneLeme(int32_t idLeme, int32_t* prvi, int32_t* drugi);
  virtual int32_t VrniZastaviceGesla(int32_t idGesla);
  virtual int32_t VrniDodatneZastaviceGesla(int32_t idGesla);
  virtual int32_t NajdiLemo(const char* lema, char besednaVrsta);
  virtual int32_t VrniLemeOpisa(int32_t idOpisa, int32_t* idLem, uint64_t kapaciteta);
  virtual int32_t VrniVrednostiGesla(int32_t idGesla, int32_t* vrednost);
  virtual int32_t VrniSorodneLeme(int32_t idLeme, int32_t* idLem, int32_t* kode, int32_t kapaciteta);
  virtual const char* NajdiVnosST(const char* beseda);
  virtual int32_t DodajVnosST(const char* beseda, const char* zamenjava, PrZbirka* zbirka);
  virtual const char* NajdiVnosBE(const char* kljuc);
  virtual int32_t DodajVnosBE(const char* kljuc, const char* vrednost, PrZbirka* zbirka);
  virtual const char* NajdiVnosGE(int32_t idGesla, int32_t idOznake);
  virtual int32_t DodajVnosGE(int32_t idGesla, const char* vrednost, PrZbirka* zbirka);
  // Dictionary look-ups at a word of a sentence (the user and shared
  // dictionaries' operations of the same names).
  virtual int32_t NajdiVecbesedniVnos(const PrPodatkiBesedila* podatki, int32_t stavek, int32_t prvaBeseda,
                                      char* besediloEnote, char* oznaka);
  virtual int32_t NajdiVzorcniVnos(const char* besedilo, const PrPodatkiBesedila* podatki, int32_t stavek,
                                   int32_t prvaBeseda, const int32_t** vrste, const int32_t** polozaji,
                                   const int32_t** vrednosti);
  virtual int32_t VrniSeznamVnosov(const T_VNOSSEZNAMA** seznam);
  virtual int32_t PreslikajId(int32_t id);
  virtual int32_t VrniGeslaBesede(const char* beseda, int32_t* idGesel, uint64_t kapaciteta,
                                  uint64_t* prviIndeksi, uint64_t* stevila, int32_t* idOpisov,
                                  uint64_t kapacitetaOpisov);
  virtual int32_t VrniBesediloGesla(int32_t idGesla, char* medpomnilnik, int32_t dolzina, const char* oblika,
                                    int32_t dolzinaOblike);
  virtual int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake);
  virtual int32_t VrniPareLeme(int32_t idLeme, int32_t* vrednost, void* rezervirano, int32_t* idLem,
                               int32_t* idOznak);
  virtual int32_t VrniVezaveGesla(int32_t idGesla, T_VEZAVEGESLA* vezave);
  virtual int32_t VrniVezaveLeme(int32_t idLeme, T_VEZAVEGESLA* vezave);
  virtual int32_t VrniLastnostiOpisa(int32_t idOpisa, int32_t* vrsta, uint8_t* bajt, char* razred,
                                     int32_t* zastavice, int32_t* cetrta, int32_t* peta);
  virtual int32_t VrniSorodneOpise(int32_t idOpisa, int32_t* kode, int32_t* idOpisov, int32_t kapaciteta);
  virtual int32_t VrniLemoGesla(uint32_t idGesla);
  virtual int32_t VrniPosebniId(int32_t polozaj);
  virtual int32_t RazstaviKrcitev(const char* beseda, T_KRCITEV* zapisi);
  virtual const char* SestaviKrcitev(const char* prvi, const char* drugi);
  virtual int32_t VrniDatumZbirke();
  virtual int32_t VrniOznakeBesede(const char* besedilo, int32_t* idGesel, uint64_t kapaciteta,
                                   uint64_t* prviIndeksi, uint64_t* stevila, int32_t* idOpisov,
                                   uint64_t kapacitetaOpisov);
  virtual int32_t VrniPrviSeznamOpisa(int32_t idOpisa, int32_t* idji, int32_t kapaciteta);
  virtual int32_t VrniDrugiSeznamOpisa(int32_t idOpisa, int32_t* drugi, int32_t* prvi, int32_t kapaciteta);
  virtual int32_t NajdiOpisPoBesedilu(const char* besedilo);
  // Related-item lists: item k is the text at position k of the buffer.
  virtual int32_t VrniKrajevneZveze(int32_t idOpisa, uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta,
                                    char* medpomnilnik, uint64_t dolzina);
  virtual int32_t VrniSorodneBesede(int32_t idGesla, uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta,
                                    char* medpomnilnik, uint64_t dolzina);

  // Fields that the stages read directly.
  int32_t stanje = V_IZDELAVI;          // 0 when usable; anything else: do not use
  T_LTXNASTAVITVE* nastavitve;          // the engine object's settings, not owned
  int32_t izvornaKoda;                  // KODA_SL ...
  int32_t ciljnaKoda;

 protected:
  uint64_t identitetaPodatkov = NovaIdentiteta();
};
