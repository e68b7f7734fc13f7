// PrAnaliza1: the common sentence analyser, the stage between the tagger and
// the rule checker.
//
// One call analyses one chunk: the tagged input text data is copied into the
// output text data, and per sentence the readings are pruned, the sentence is
// cut into clauses and parsed, and each clause is written to the output with
// the readings that survived clause-level disambiguation and with its
// analysis in the bracket notation. The rule checker reads the output.
//
// The object owns its work areas (clause records, the sentence work record,
// the chart of constituents, ...); the big ones are allocated when a sentence
// first needs them (engine/parser/delovno_polje.h). It holds the lexicon and
// the text data of the current call without owning them, and two context
// pools that remember recent analyses until Ponastavi. An analyser belongs to
// one checker and is used by one thread at a time; nothing in it is locked.
//
// Language classes (engine/evaluation) derive from it and override the
// language hooks: reading rules, clause typing, language parameters and the
// evaluator. Failures are result codes: -1 a failed step, 0xE00001 stopped
// through the progress indicator.
#pragma once

#include <cstdint>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/analiza.h"
#include "engine/parser/clen_analize.h"
#include "engine/parser/delovno_polje.h"
#include "engine/parser/leme.h"
#include "engine/parser/meje.h"
#include "engine/parser/ocenjevalnik.h"
#include "engine/parser/poved_analize.h"
#include "engine/parser/rezultat_analize.h"
#include "engine/parser/stavek_povedi.h"
#include "engine/parser/vozlisce_analize.h"
#include "engine/records/kontekst.h"
#include "engine/records/podatki_besedila.h"

// A reading removed by the analyser, and a reading kept by a rule (also the
// analyser's temporary keep mark).
constexpr uint32_t BRANJE_ODSTRANJENO = 0x80000000u;
constexpr uint32_t BRANJE_OHRANJENO = 0x40000000u;
constexpr uint32_t MASKA_OZNAKE = 0x3FFFFFFFu;

// Bits of the settings' option word that the analyser reads.
enum : uint32_t {
  MOZNOST_PREVERJANJE = 1,        // reading pruning in its checking variants
  MOZNOST_VSA_BRANJA_DELOV = 2,   // the part builders keep all readings of a part
  MOZNOST_BREZ_ZACETNIC = 16,     // capitalisation rules of the pruning off
};

// Analysis types: how much of the analysis runs (0 everything).
enum : int32_t {
  ANALIZA_BREZ_CISCENJA = 1,     // clauses and the tagger's readings only
  ANALIZA_CISCENJE = 2,          // pruning, no parse or disambiguation
  ANALIZA_BREZ_RAZCLENITVE = 3,  // everything but the parse
};

class PrAnaliza1 : public PrAnaliza {
 public:
  explicit PrAnaliza1(PrZbirka* zbirka);
  ~PrAnaliza1() override;

  // --- the stage ---
  int32_t VrniStanje() override { return stanje; }
  // Analyses one text: 0 done, -1 failed, 0xE00001 stopped.
  T_KODA Analiziraj(const char* besedilo, PrPodatkiBesedila* vhod, PrPodatkiBesedila* izhod, uint32_t meja,
                    int32_t vrstaAnalize) override;
  // Empties both context pools; 0.
  int32_t Ponastavi() override;

  // --- language hooks (defaults: no rules, parameter 0, no weight) ---
  virtual int32_t RazdvoumiStavek() { return 0; }
  virtual int32_t RazdvoumiPar(int32_t) { return 0; }
  virtual int32_t RazdvoumiTrojico(int32_t) { return 0; }
  virtual int32_t OznaciSestavljeneOblike(int32_t) { return 0; }
  virtual int32_t VrniParameterJezika(int32_t) { return 0; }
  virtual int32_t VrniUtezLeme(int32_t idLeme);
  // The evaluator of one call; null only when memory runs out. This class
  // gives a neutral one (every score 0, nothing stored).
  virtual PrOcenjevalnik* UstvariOcenjevalnik();

  // --- analysis of one text ---
  int32_t AnalizirajBesedilo(const char* besedilo, PrPodatkiBesedila* vhod, PrPodatkiBesedila* izhod,
                             int32_t meja, int32_t vrstaAnalize);
  // The parse of the current sentence; 0, or -1 when a fallback piece fails.
  int32_t AnalizirajPoved();

  // --- word and reading helpers over the current sentence or clause ---
  // Positions count from the first word; a position outside the input's
  // words has no text and no readings.
  int32_t JeBeseda(int32_t p, const char* literal);
  int32_t ImaOznako(int32_t p, int32_t idOznake);
  int32_t ImaLemo(int32_t p, int32_t indeksLeme, int32_t vse);
  int32_t OdstraniLemo(int32_t p, int32_t indeksLeme);
  int32_t OdstraniOznako(int32_t p, const char* oznaka);
  int32_t OdstraniOznakoBesede(int32_t p, int32_t branje, int32_t prisilno);
  static int32_t ZdruziLastnosti(char* cilj, const char* izvor, int32_t dolzina);

  // --- reading pruning, clause splitting, clause-level disambiguation ---
  int32_t OcistiOznake();
  int32_t RazdeliNaStavke();
  int32_t RazdvoumiOznakeStavka(int32_t stavek);
  int32_t IzberiPomeneSosedov();
  int32_t ZapisiOznakeStavka(int32_t stavek);
  // Slovenian helpers of the clause rules: keep the readings of word p that
  // fit one of the case letters; agreement between word p and the next.
  int32_t ObdrziSklone(int32_t p, const char* skloni);
  int32_t OdstraniNeujemanje(int32_t p);

  // --- group features and special lemmas over the chart ---
  int32_t DolociLastnostiSkupine(const char* vozlisce, char* lastnosti, int32_t steviloIzOznake, int32_t vrsta,
                                 int32_t soglasno, int32_t brezIzvora, int32_t brezSpolaOpisa);
  int32_t DolociLastnostiSkupineEnostavno(const char* vozlisce, char* lastnosti, int32_t steviloIzOznake,
                                          int32_t brezIzvora, int32_t brezSpolaOpisa);
  int32_t NajdiPosebnoLemo(const char* besedilo);

  // --- the leaf writer of the bracket notation ---
  int32_t ZapisiOznakoBesede(const T_VOZLISCE_ANALIZE* vozlisce, char* izhod, int32_t kapaciteta, char** polozaj,
                             int64_t* ocena, int32_t nacin, int32_t element, const T_VOZLISCE_ANALIZE* drugo,
                             int32_t filterId, const T_VOZLISCE_ANALIZE* dodatno, uint16_t* znacilke);

  // --- bounds-checked reads of the input text data ---
  // Every rule calls these for every word and reading, so they are inline.
  // Absolute word index of position p, -1 outside the input's words.
  int32_t Beseda(int32_t p) const {
    if (vhod == nullptr) return -1;
    const int64_t a = static_cast<int64_t>(prvaBeseda) + p;
    return a >= 0 && a < vhod->steviloBesed ? static_cast<int32_t>(a) : -1;
  }
  // The word's text (not terminated) and its length in bytes; "" and 0 outside.
  const char* BesediloBesede(int32_t p) const {
    const int32_t a = Beseda(p);
    return a < 0 || besedilo == nullptr ? "" : besedilo + vhod->zacetekBesede[a];
  }
  int32_t DolzinaBesede(int32_t p) const {
    const int32_t a = Beseda(p);
    return a < 0 || besedilo == nullptr ? 0 : vhod->dolzinaBesede[a];
  }
  // Token class (0 word, 1 punctuation, 2 sentence-internal full stop); 1 outside.
  int32_t VrstaBesede(int32_t p) const {
    const int32_t a = Beseda(p);
    return a < 0 ? BESEDA_LOCILO : vhod->vrstaBesede[a];
  }
  int32_t SteviloBranj(int32_t p) const {
    const int32_t a = Beseda(p);
    if (a < 0) return 0;
    const int32_t prvo = vhod->prvaOznakaBesede[a], n = vhod->steviloOznakBesede[a];
    if (prvo < 0 || n <= 0 || prvo > vhod->steviloOznak || n > vhod->steviloOznak - prvo) return 0;
    return n;
  }
  // Reading r of the word, null outside its readings.
  TOznakaBesede* Branje(int32_t p, int32_t r) const {
    if (r < 0 || r >= SteviloBranj(p)) return nullptr;
    return &vhod->oznake[vhod->prvaOznakaBesede[prvaBeseda + p] + r];
  }
  // The tag text of a reading (never null; the marks are masked off).
  const char* Oznaka(const TOznakaBesede& b) const;
  static bool Zivo(const TOznakaBesede& b) { return (b.idOznake & BRANJE_ODSTRANJENO) == 0; }
  int32_t SteviloZivihBranj(int32_t p) const;
  // The settings record, null when the lexicon has none.
  T_LTXNASTAVITVE* Nastavitve() const { return zbirka ? zbirka->nastavitve : nullptr; }
  // A pending stop request of the progress indicator.
  bool ZahtevaPrekinitev() const;

  // --- fields ---
  int32_t stanje = 99;       // 99 while constructing, 0 ready, -1 a work area failed
  int32_t kodaJezika = 0;    // the lexicon's source-language code
  const char* besedilo = nullptr;
  PrPodatkiBesedila* vhod = nullptr;
  PrPodatkiBesedila* izhod = nullptr;
  int32_t vhodniStavek = 0;
  int32_t izhodniStavek = 0;
  int32_t prvaBeseda = 0;
  int32_t steviloBesed = 0;
  uint8_t zastaviceStavka = 0;  // quotation flags of the current input sentence

  T_STAVEK_POVEDI stavki[meje::STAVKOV] = {};
  int32_t steviloStavkov = 0;
  int32_t trenutniStavek = meje::STAVKOV;  // the clause whose parts are built; STAVKOV none
  T_POVED_ANALIZE poved = {};

  // Chart of the current sentence (engine/parser/clen_analize.h).
  RDelovnoPolje<T_VOZLISCE_ANALIZE> vozlisca{meje::VOZLISC};
  int32_t steviloVozlisc = 0;
  RDelovnoPolje<T_CLEN_ANALIZE> cleni{meje::CLENOV};
  int32_t steviloClenov = 1;
  int32_t najvecClenov = 0;
  RDelovnoPolje<char> nizi{meje::BAJTOV_CLENOV};
  int32_t uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
  RDelovnoPolje<int32_t> izbranaVozliscaKopij{meje::KOPIJ_ENOT};
  RDelovnoPolje<int32_t> enoteKopij{meje::KOPIJ_ENOT};
  int32_t uporabljenoKopij = 1;
  RDelovnoPolje<uint8_t> povzetki{meje::BAJTOV_POVZETKOV};
  int32_t uporabljenoPovzetkov = 0;
  int32_t prviClenEnote[meje::POLOZAJEV] = {};
  int32_t dodanihClenov = 0;

  // Ranked results and parts (filled by the parse). The result area holds
  // REZULTATOV entries; the one at index steviloRezultatov is the scratch
  // entry the clause search fills before the evaluator stores it.
  RDelovnoPolje<T_REZULTAT_ANALIZE> rezultati{meje::REZULTATOV};
  int32_t steviloRezultatov = 0;
  int32_t shranjenihOcen = 0;  // results stored (or tried) in the current sentence
  int32_t stevecPovezav = 0;
  int32_t steviloDelov = 0;
  int32_t najvecDelov = 0;
  int32_t steviloSklicevDelov = 0;
  int32_t najvecSklicevDelov = 0;
  int32_t uporabljenoBesedilDelov = 0;

  // Multi-word pattern list of the shared dictionary (not owned).
  int32_t steviloVzorcev = 0;
  const T_VNOSSEZNAMA* vzorci = nullptr;

  // Budgets and counters of the current sentence.
  int32_t klicevRazsiritve = 0, najvecKlicevRazsiritve = 0;
  int32_t stevecZaporedij1 = 0, najvecZaporedij1 = 0;
  int32_t stevecZaporedij2 = 0, najvecZaporedij2 = 0;
  int32_t stevecOcen = 0;
  int32_t stevecKandidatov = 0;
  int32_t prekinjeno = 0;    // a stop was seen during the current call
  int32_t prekoracitev = 0;  // a limit was reached; the chart expansion stops
  int32_t odstranjenaBranja = 0;  // readings removed in the current sentence or clause
  int32_t zacetekZaporedja = 0;

  // Tag ids of "K----a", "Kv---a", "Kgmmir", "Kvzeir", "Kvzetr".
  int32_t oznakeStevnikov[5] = {};
  // Entry ids of the personal pronouns and the auxiliary verb.
  int32_t idZaimka1 = 0, idZaimka2 = 0, idZaimka3 = 0, idPomoznika = 0;
  T_UTEZENE_LEME utezeneLeme;

  PrKontekst kontekst1;
  PrKontekst kontekst2;
  PrOcenjevalnik* ocenjevalnik = nullptr;  // only during Analiziraj
  int32_t tabela[meje::CELIC_TABELE] = {};
  char vzorecJezika[meje::VZOREC_JEZIKA] = {};

 protected:
  // Allocates the areas the parse of a sentence needs; false when memory runs
  // out. After a sentence, areas it grew go back to their first size.
  bool ZagotoviObmocjaRazclenitve();
  void SkrciObmocja();

 private:
  void PoveziPremiGovor();
  int32_t KonecBesedila();
};

// Tags the analyser's constructor looks up (the numeral tags of the
// two-word rules), in the order of PrAnaliza1::oznakeStevnikov.
enum : int32_t { OZNAKA_K_A = 0, OZNAKA_KV_A = 1, OZNAKA_KGMMIR = 2, OZNAKA_KVZEIR = 3, OZNAKA_KVZETR = 4 };
