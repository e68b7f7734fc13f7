// PrAnalizaOcenjevalnik: the evaluator of bracketed analyses (notation of
// engine/parser/notacija.h). The sentence analyser creates one per call and
// hands it constituent strings to score (OceniNiz) and finished clause
// analyses to score or to store as ranked results (OceniKandidata).
//
// An evaluation builds a small graph of the analysis (constituents with their
// semantic ids and the possible pairs between them), scores the relations
// with what the lexicon knows of the ids, chooses one id per constituent,
// writes the choices back into the string and adds the scores of the clause
// label and of the structure. Every evaluation starts with Ponastavi; only
// the summary record of the last one survives until the next.
//
// All tables have fixed capacities and refuse what does not fit. The large
// arrays live on the heap; one that could not be allocated makes both entry
// points return 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/tabela.h"
#include "engine/evaluation/graf_analize.h"
#include "engine/parser/ocenjevalnik.h"
#include "engine/parser/rezultat_analize.h"
#include "engine/parser/stanje_analize.h"

namespace ocenjevalnik {

constexpr int32_t CLENOV = 80;             // constituents of one evaluation
constexpr int32_t PAROV = 100;             // possible pairs
constexpr int32_t IDJEV = 2500;            // semantic ids of all constituents
constexpr int32_t OCEN_PAROV = 50;         // first size and growth of the pair-score list
constexpr int32_t POMENSKIH_OCEN = 40;     // construction scores of ids
constexpr int32_t SKUPIN = 10;             // coordination groups
constexpr int32_t CLANOV = 120;            // members of all groups
constexpr int32_t POVZETKOV = 100;         // slots of the summary table
constexpr int32_t DELOV = 2;               // parts of an analysis (before and from a DST group)
constexpr int32_t VLOG = 10;               // argument roles: digits 1 to 9, ZVA 10
constexpr int32_t IDJEV_JEDRA = 150;       // ids of a predicate head with valency flags
constexpr int32_t SORODNIH = 300;          // related descriptions read per id
constexpr int32_t DELOVNI_NIZ = 50000;     // work copy of a clause analysis
constexpr int32_t NAJVEC_KANDIDATOV = 200000;  // OceniKandidata calls per sentence
constexpr int32_t NAJVEC_OCEN = 100000;        // candidate count above which scoring stops
constexpr int64_t MEJA_OCENE = 1000000000;     // score mode clamps to +-this
constexpr int64_t NAJNIZJA_OCENA = -2000000000;  // results below it are not kept
constexpr int32_t V_SKUPINI = 10;          // results kept per group

// Score sums saturate at the ends of the 64-bit range instead of wrapping:
// a sum that overflowed would otherwise rank a hopeless analysis first.
inline int64_t Pristej(int64_t a, int64_t b) {
  int64_t v;
  if (!__builtin_add_overflow(a, b, &v)) return v;
  return b > 0 ? INT64_MAX : INT64_MIN + 1;
}

}  // namespace ocenjevalnik

// Valency flag values of (part, head id, role).
enum : uint8_t {
  VALENCA_CLOVESKO = 1,     // special id 10, code 8r + 97
  VALENCA_STVARNO = 2,      // special id 11, code 8r + 97
  VALENCA_CLOVESKO_3 = 4,   // special id 10, code 8r + 99
  VALENCA_STVARNO_3 = 8,    // special id 11, code 8r + 99
  VALENCA_PREPOVEDANO = 16, // special id 58, code 8r + 97
};
// Role flag values of (part, role).
enum : uint8_t {
  VLOGA_Z_IDJI = 1,     // filled by a constituent with ids
  VLOGA_ZAPOLNJENA = 2, // a node or an id list fills it (or an implied subject)
  VLOGA_V_PARU = 4,     // a filling constituent was paired with the head
};

class PrAnalizaOcenjevalnik final : public PrOcenjevalnik {
 public:
  explicit PrAnalizaOcenjevalnik(PrAnaliza1* lastnik);
  ~PrAnalizaOcenjevalnik() override;

  // --- entry points ---
  int32_t Ponastavi() override;
  int64_t OceniNiz(char* niz, const uint8_t** povzetek, int32_t* dolzinaPovzetka, uint16_t* odmikSeznama,
                   int32_t nacinRazsiritve) override;
  int32_t OceniKandidata(const char* niz, int64_t osnova, T_STANJE_ANALIZE* kandidat, int32_t nacinOcene,
                         int32_t poskus, int32_t zastavicaOznake) override;
  // Stores the owner's scratch result (index = result count) with the
  // analysis and score: 0 stored (or dropped as the weakest of a full
  // group), 1 refused (list full, budget, sentence kind), 2 a multi-word
  // reading split, 3 a score below the floor.
  int32_t ShraniRezultat(const char* niz, int64_t ocena, const T_STANJE_ANALIZE* kandidat, int32_t zastavicaOznake);

  // --- the analysis graph ---
  int32_t DodajClen(const char* seznamId, int32_t raven, const int32_t* sklici, const int32_t* prviSklici,
                    int32_t celSklic, const char* vozlisce);
  int32_t DodajPar(int32_t prvi, int32_t drugi, uint8_t relacija, uint8_t del);
  int32_t DodajOceno(uint32_t id, int64_t ocena);
  int32_t ZgradiGraf(char* niz, int32_t nacin, int32_t del);

  // --- relation scoring, sense choice, write-back ---
  int32_t OceniRelacije(int32_t nacin);
  int32_t DodajOcenoPara(uint32_t prvi, uint32_t drugi, uint8_t relacija, int64_t ocena, int16_t par);
  int32_t ZapisiPovzetek();
  int32_t IzberiPomene();
  int32_t DolociPomen(int32_t clen, int32_t izbrani);
  int32_t SestejOcene();
  int32_t ZapisiPomene(char* niz, int32_t nacinRazsiritve);
  int32_t RazsiriSklice(char* cilj, const char* izvor) override;

  // --- clause-label and structure scores ---
  int64_t OceniOznakoStavka(char* niz, int32_t indeksStavka, int32_t zastavicaOznake);
  int64_t OceniZgradbo(const char* niz);
  int32_t PreveriUjemanjeOsebka(char* niz, const T_STANJE_ANALIZE* kandidat, const char* oznaka,
                                int64_t* ocena) override;

  // --- fields (public for the tests, like the analyser's) ---
  char* trenutniNiz = nullptr;                 // the string being evaluated
  int32_t steviloClenov = 0;
  T_CLEN_GRAFA* cleni = nullptr;               // CLENOV entries
  int32_t steviloParov = 0;
  RTabela<T_MoZnIpAr> pari;                    // PAROV entries
  int32_t kapacitetaId = 0;
  int32_t steviloId = 0;
  uint32_t* idji = nullptr;                    // IDJEV each
  int64_t* oceneId = nullptr;
  int64_t* delovneOceneId = nullptr;
  int32_t steviloOcenParov = 0;
  int32_t kapacitetaOcenParov = 0;
  T_OCENA_PARA* oceneParov = nullptr;          // grows by OCEN_PAROV
  int32_t steviloPomenskihOcen = 0;
  RTabela<T_PoMeNsKaOcEnA> pomenskeOcene;      // POMENSKIH_OCEN entries
  int32_t steviloSkupin = 0;
  T_SKUPINA_CLENOV skupine[ocenjevalnik::SKUPIN] = {};
  int32_t clani[ocenjevalnik::CLANOV] = {};
  int32_t steviloPovzetkov = 0;
  RTabela<uint8_t*> povzetki;                  // slot 0: the current summary record (owned)
  int32_t dolzinaPovzetka = 0;
  uint8_t valencniZnaki[ocenjevalnik::DELOV][ocenjevalnik::IDJEV_JEDRA][ocenjevalnik::VLOG] = {};
  uint8_t znakiVlog[ocenjevalnik::DELOV][ocenjevalnik::VLOG] = {};      // role r at index r - 1
  const char* vozliscaVlog[ocenjevalnik::DELOV][ocenjevalnik::VLOG] = {};
  RTabela<int32_t> kodeRelacij;                // SORODNIH entries
  RTabela<int32_t> sorodniIdji;                // SORODNIH entries
  int32_t jedroPovedka[ocenjevalnik::DELOV] = {-1, -1};
  int32_t prviZgornjiClen = -1;
  int32_t dolzinaClanov = 0;
  int64_t ocena = 0;
  char pripona56[16] = {};                     // ";" + special id 56 in hex + "}"
  char pripona55[16] = {};
  char* delovniNiz = nullptr;                  // DELOVNI_NIZ characters for OceniKandidata

 private:
  bool Pripravljen() const { return idji != nullptr && oceneId != nullptr && delovneOceneId != nullptr; }
  // Steps of OceniKandidata.
  bool OceniDele(int32_t nacinOcene, const char** drugiDel, const char** tretjiDel);
  bool NajdiJedroPovedka(char* t, int32_t del);
  void NastaviValenco(const char* t, int32_t del, int32_t nacinOcene);
  void PrenesiOsebek(const T_STANJE_ANALIZE* kandidat, const char* zacetek);
  void OznaciIzpuscenOsebek();
  // Steps of ShraniRezultat.
  int32_t PreveriVrstoStavka(const char* niz, size_t n, int32_t stanje, int32_t k1, int32_t k0) const;
  int32_t PreveriRazcepBranj(const T_REZULTAT_ANALIZE& e) const;
  void OznaciVid(char* analiza) const;
  void DolociRazred(T_REZULTAT_ANALIZE& e) const;
  void UvrstiVSkupino(T_REZULTAT_ANALIZE* rezultati, int32_t& stevilo) const;
  // Steps of OceniOznakoStavka.
  int64_t OceniPravilaOznake(const char* niz, int32_t indeksStavka, bool* dopolnilo);
  int64_t OceniVozlisca(char* niz, bool dopolnilo, int64_t ocenaOznake);


  // --- helpers of the graph and relation scoring ---
 public:
  // What the lexicon says of a description id; id 0, pseudo ids (top bit)
  // and a missing lexicon give the neutral answer.
  struct T_OPIS_ID {
    char razred = '-';      // class letter
    int32_t zastavice = 0;  // property bits
    int32_t povezan = 0;    // parent (associated) id
    int32_t kljuc = 0;      // key of its description list
  };
  T_OPIS_ID OpisId(uint32_t id) const;
  // Entry n of the parser's constituent table and its stored string; null
  // when n names no entry (0 is the scratch entry) or the string does not
  // lie terminated inside the pool.
  const struct T_CLEN_ANALIZE* ClenAnalize(int64_t n) const;
  char* NizClenaAnalize(int64_t n) const;
  // The entry's score, 0 for a number that names none.
  int64_t OcenaClenaAnalize(int64_t n) const;

 private:
  // Passes of OceniRelacije.
  void OceniValenco();
  void OceniLastnosti();
  void OceniPare();
  void OceniSkupine();
  // Sense choice and write-back.
  int32_t PolozajIzbranega(int32_t clen) const;
  void UjemanjeCrk(bool vOceno);
  char* Zapisljivo(const char* p, char* niz) const;
  int32_t PrepisiIdje(char* niz, char* seznam, int32_t clen) const;
  void ZapisiCrkeVida(char* niz);
  int32_t RazsiriVModu1(char* niz);
  int32_t RazsiriVModu0(char* niz);
  // Replaces the reference niz[zacetek, konec) by the stored string of
  // entry `clen` (marker `oznacevalec`); `prvi` is the chain's first number.
  // With `seznam` (an id list inside the stored string), `mesto` gets where
  // that list lies in the expanded text (null when it was left out). The
  // new length, or -1 when the text would pass its limit.
  int32_t RazsiriSklic(char* niz, int32_t zacetek, int32_t konec, int32_t clen, int32_t prvi, char oznacevalec,
                       bool vRezultat, const char* seznam = nullptr, char** mesto = nullptr);
  void KopirajRezino(int32_t clen, int32_t* vozlisca, int32_t* polozaji) const;
};
