// PrUporabniskiSlovar: one dictionary of a language pair, the shared
// (read-only) or the user's (writable) one. Every pair's shared data hold two,
// built empty when the process starts and destroyed when it ends.
//
// All texts of all tables sit in one string pool (8-bit entity text, each
// ended by a 0); a table refers to a text by its pool offset, -1 meaning no
// text. Searches scan a table in load order and the first fitting entry
// wins. Pool and tables are blocks of the private heap.
//
// The files and the lexicon data file's dictionary section that fill the
// tables, and the writers that add entries, are in slovar_datoteke.cpp and
// slovar_odsek.cpp.
#pragma once

#include <cstdint>

class PrZbirka;
class PrPodatkiBesedila;
class RDatoteka;
class RMedFizDatoteka;
class RTokPodatkov;
struct T_LTXNASTAVITVE;

// One phrase pattern: the same 188-byte layout in memory and in the
// lexicon data file's dictionary section.
struct T_VNOSSEZNAMA {
  char ime[24];                // at most 23 characters and a 0
  int32_t steviloElementov;    // 1 to 5
  char elementi[5][20];        // at most 19 characters and a 0 each
  int32_t idOznak[5];          // -1 none
  int32_t idGesel[5];          // 0 plain word, -1 exact form, else a lemma pattern's entry
  int32_t rezervirano[5];      // 0
};
static_assert(sizeof(T_VNOSSEZNAMA) == 188, "the stored layout");

// A growable table of plain records with an int32 count and capacity.
template <typename T>
struct TTabelaSlovarja {
  T* v = nullptr;
  int32_t stevilo = 0;
  int32_t kapaciteta = 0;
  // Makes room for `kapaciteta` records (content kept, new ones zero):
  // false when memory runs out (the table is unchanged).
  bool Povecaj(int32_t novaKapaciteta);
  void Sprosti();
};

class PrUporabniskiSlovar {
 public:
  static constexpr int32_t PRAZEN = -99;  // nothing loaded, or cleared
  static constexpr int32_t DOLZINA_POTI = 1024;
  static constexpr int32_t NAJDALJSE_BESEDILO = 4095;

  // Table entries.
  struct T_PAR {
    int32_t kljuc;      // word or key text
    int32_t vrednost;   // replacement or value text, -1 none
  };
  struct T_GE {
    int32_t idGesla;    // 0 unresolved
    int32_t idOznake;   // -1 any tag
    int32_t kljuc;      // -1 in the shared dictionary
    int32_t vrednost;
  };
  struct T_ZV {
    int32_t steviloBesed;
    int32_t pari[5][2];  // entry id, tag id per word
    int32_t besedilo;
    int32_t oznaka;
  };
  struct T_SI {
    uint8_t koda;
    int32_t izvor;
    int32_t cilj;
  };
  struct T_SK {
    int32_t prviElement;
    int32_t steviloElementov;
    int32_t prvaAkcija;
    int32_t steviloAkcij;
  };
  struct T_ELEMENT {
    int32_t natancno;   // 1 exact case, 0 ignore ASCII case
    int32_t besedilo;
  };
  // Kinds of SK actions.
  enum : int32_t { AKCIJA_NIC = 0, AKCIJA_OZNAKA = 1, AKCIJA_GESLO = 2, AKCIJA_VZOREC = 3 };

  PrUporabniskiSlovar() = default;
  // Clears the dictionary (Pocisti).
  virtual ~PrUporabniskiSlovar();
  PrUporabniskiSlovar(const PrUporabniskiSlovar&) = delete;
  PrUporabniskiSlovar& operator=(const PrUporabniskiSlovar&) = delete;

  // Frees the pool and every table and makes the dictionary empty again
  // (status PRAZEN, mode 0, counts and capacities 0). Paths and file stamps
  // stay. Safe on an empty dictionary.
  void Pocisti();

  // Appends a text to the pool: its offset, or -1 when the pool cannot grow
  // (the pool is then unchanged).
  int32_t DodajNiz(const char* besedilo);
  int32_t DodajNiz(const char* besedilo, int32_t n);
  // The pool text at an offset; null for -1 or an offset outside the pool.
  const char* Niz(int32_t odmik) const;

  // Look-ups.
  const char* NajdiVnosST(const char* beseda) const;
  const char* NajdiVnosBE(const char* kljuc) const;
  const char* NajdiVnosGE(int32_t idGesla, int32_t idOznake) const;
  // The word count of the first unit that fits at a word of a sentence, 0
  // when none. `besediloEnote` receives the unit's text (at most
  // NAJDALJSE_BESEDILO + 1 bytes), `oznaka` (20 bytes) its tag.
  int32_t NajdiVecbesedniVnos(const PrPodatkiBesedila* podatki, int32_t stavek, int32_t prvaBeseda,
                              char* besediloEnote, char* oznaka, PrZbirka* zbirka) const;
  // The action count of the first pattern that fits at a word of a
  // sentence (0 when none); the outputs point at its first action.
  int32_t NajdiVzorcniVnos(const char* besedilo, const PrPodatkiBesedila* podatki, int32_t stavek,
                           int32_t prvaBeseda, const int32_t** vrste, const int32_t** polozaji,
                           const int32_t** vrednosti, PrZbirka* zbirka) const;
  int32_t VrniSeznamVnosov(const T_VNOSSEZNAMA** seznam) const;
  int32_t PreslikajId(int32_t idGesla) const;

  // Dictionary files (slovar_datoteke.cpp).
  // Opens a file into a buffered disk file made without a handle: for
  // reading one attempt, for writing up to 10 with short random pauses.
  // 0 opened, -1 not.
  static int32_t OdpriDatoteko(RMedFizDatoteka* datoteka, const char16_t* pot, int32_t zaPisanje);
  // Loads the shared (mode 1, ".TXT" files in the lexicon folder) or the
  // user dictionary (mode 2, ".DIC" files in the shared-dictionary folder).
  // 0; -1 bad mode; -2 the dictionary already holds tables; -3 out of
  // memory; -5 the pool cannot take a text.
  int32_t Nalozi(const T_LTXNASTAVITVE* nastavitve, int32_t izvor, int32_t cilj, PrZbirka* zbirka, int32_t nacin);
  // Line readers over an open file; with `preskoci` a file whose stamp is
  // unchanged since its last parse is not read again. 0, or -5.
  int32_t PreberiST(RDatoteka* datoteka, PrZbirka* zbirka, int32_t preskoci);
  int32_t PreberiBE(RDatoteka* datoteka, PrZbirka* zbirka, int32_t preskoci);
  int32_t PreberiGE(RDatoteka* datoteka, PrZbirka* zbirka, int32_t preskoci);
  int32_t PreberiZV(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot);
  int32_t PreberiSI(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot);
  int32_t PreberiSK(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot);
  int32_t PreberiAN(RDatoteka* datoteka, PrZbirka* zbirka, const char16_t* pot);
  // Writers of the user dictionary: add or replace one entry, then rewrite
  // the whole file (a new file renamed over the old one, under a lock file
  // shared with other processes). 0 written; 1 added in memory only (the
  // file could not be locked or written; the old file stays); -1 shared
  // dictionary or a table that cannot grow; -2/-3 the pool cannot take the
  // key/value; -4 (GE) entry id 0 or no text for the entry; or a re-read's failure.
  int32_t DodajST(const char* beseda, const char* zamenjava, PrZbirka* zbirka);
  int32_t DodajBE(const char* kljuc, const char* vrednost, PrZbirka* zbirka);
  int32_t DodajGE(int32_t idGesla, const char* vrednost, PrZbirka* zbirka);

  // The lexicon data file's dictionary section (slovar_odsek.cpp).
  // Reads the shared dictionary from a file positioned at the section: 0;
  // -1 mode not 1; -2 already holds tables; -3 out of memory; -4 the
  // section is cut or its counts and references do not fit together (the
  // dictionary is cleared).
  int32_t PreberiIzZbirke(RDatoteka* datoteka, int32_t nacin);
  // Writes the shared dictionary as a section at the file's position: 0, or
  // -1 unless this is the shared dictionary.
  int32_t ZapisiVZbirko(RDatoteka* datoteka);

  int32_t stanje = PRAZEN;  // PRAZEN; -1 loading or failed part-way; 0 loaded
  int32_t nacin = 0;        // 0 none, 1 shared dictionary, 2 user dictionary
  char16_t potST[DOLZINA_POTI] = {};
  char16_t potBE[DOLZINA_POTI] = {};
  char16_t potGE[DOLZINA_POTI] = {};
  // Stamps of the ST, BE and GE files at their last parse (modification
  // time in nanoseconds mixed with size and file identity; 0 unknown).
  int64_t casST = 0;
  int64_t casBE = 0;
  int64_t casGE = 0;
  // String pool: every text of every table, each ended by a 0.
  char* nizi = nullptr;
  int32_t dolzinaNizov = 0;
  int32_t kapacitetaNizov = 0;

  TTabelaSlovarja<T_PAR> tabelaST;
  TTabelaSlovarja<T_PAR> tabelaBE;
  TTabelaSlovarja<T_GE> tabelaGE;
  TTabelaSlovarja<T_ZV> tabelaZV;
  TTabelaSlovarja<T_SI> tabelaSI;
  TTabelaSlovarja<T_SK> tabelaSK;
  TTabelaSlovarja<T_ELEMENT> elementiSK;
  // SK actions as three parallel arrays (the look-up hands out pointers
  // into them); count and capacity are shared.
  int32_t* vrsteAkcij = nullptr;
  int32_t* polozajiAkcij = nullptr;
  int32_t* vrednostiAkcij = nullptr;
  int32_t steviloAkcij = 0;
  int32_t kapacitetaAkcij = 0;
  TTabelaSlovarja<T_VNOSSEZNAMA> tabelaAN;

 protected:
  // The file a writer writes the new contents into before it replaces the
  // old file; tests put a failing stream here.
  virtual RDatoteka* UstvariZacasno(const char16_t* pot);

 private:
  enum Vrsta { ST = 0, BE = 1, GE = 2 };
  int32_t PreberiPare(RDatoteka* datoteka, PrZbirka* zbirka, int32_t preskoci, Vrsta vrsta);
  int32_t Dodaj(Vrsta vrsta, const char* kljuc, const char* vrednost, int32_t idGesla, PrZbirka* zbirka);
  bool PovecajAkcije(int32_t kapaciteta);
  bool HraniTabele() const;
};
