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
#include <string>
#include <vector>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/analiza.h"
#include "engine/parser/clen_analize.h"
#include "engine/parser/del_povedi.h"
#include "engine/parser/delovno_polje.h"
#include "engine/parser/leme.h"
#include "engine/parser/meje.h"
#include "engine/parser/ocenjevalnik.h"
#include "engine/parser/poved_analize.h"
#include "engine/parser/rezultat_analize.h"
#include "engine/parser/skupine.h"
#include "engine/parser/spomin_nizov.h"
#include "engine/parser/stanje_analize.h"
#include "engine/parser/stanje_analize_s.h"
#include "engine/parser/stavek_povedi.h"
#include "engine/parser/tabela_clenov.h"
#include "engine/parser/vozlisce_analize.h"
#include "engine/parser/zacetki_clenov.h"
#include "engine/parser/zaloga_kandidatov.h"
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

  // --- stages of the parse: the grammar pieces (phrase builder, node grammar,
  // clause-sequence search, part builders, cross-clause references, noun-
  // phrase roles). Virtual so that tests can stand in for them. ---
  // Phrase builder: joins a stored constituent that begins where the state's
  // span ends to the phrase the state holds.
  virtual void ZgradiZveze(int32_t polozaj, T_STANJE_ANALIZE_S* stanje, int32_t clen, int32_t vozlisce,
                           int32_t prvaBesedaClena, int32_t moznost);
  // Node grammar of phrase-level nodes: 1 when the node was entered into the
  // state, 0 refused.
  virtual int32_t VstaviBesednoZvezo(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);
  // Clause-sequence assembly from a position with a candidate; 1 when the
  // candidate was finished at the sentence end, else 0.
  virtual int32_t PoveziStavke(int32_t zacetekStavka, int32_t polozaj, T_STANJE_ANALIZE* kandidat);
  // Part builders of a clause chain; 0.
  virtual int32_t ZgradiDele(int32_t nacin, int32_t stavek, int32_t preneseno, int32_t odpiranje, uint8_t b1,
                             uint8_t b2, uint8_t b3, uint8_t b4, const char* t1, int32_t dodatno, const char* t2,
                             int32_t povezava);
  virtual int32_t DopolniDele(int32_t prviDel, int32_t doDela, int32_t enkrat);
  virtual int32_t DodajOdvisneStavke(int32_t prviDel, int32_t doDela);
  // Cross-clause references over the best sequence; 0 done, non-zero stop.
  virtual int32_t PoveziSklice(int32_t nacin, char* delovniNiz, int64_t najboljsaOcena, int32_t najboljsaDolzina,
                               const int32_t* najboljsiDeli, T_ALTERNATIVA_DELA* alternative);
  // Noun-phrase roles of a complete noun-like constituent (the last branch
  // of the extension of a clause candidate).
  virtual int32_t VlogeSamostalniskeZveze(int32_t polozaj, T_STANJE_ANALIZE* kandidat, int32_t clen,
                                          int32_t vozlisce, int32_t stavek, int32_t samoPoDrugemPredmetu);

  // --- the node grammar of phrase-level nodes ---
  // Each returns 1 when the node was entered into the state, 0 refused.
  int32_t VstaviJED(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);      // noun-phrase heads
  int32_t VstaviPRS(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);      // modifier heads
  int32_t VstaviPRV(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);      // adverbial and preposition heads
  int32_t VstaviVEZ(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);      // conjunctions
  int32_t VstaviStevilo(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // numbers, dates, times
  // Steps they share (besedna_zveza_koraki.cpp).
  // Takes final ")" back while the open-bracket count is below n.
  static void UravnovesiNa(T_STANJE_ANALIZE_S* s, int32_t n);
  // Appends ")" while the open-bracket count is above n; false on overflow.
  bool ZapriNa(T_STANJE_ANALIZE_S* s, int32_t n);
  // Stacks the current group's letters (member count, second or third
  // group); false when the members are already as many as the language
  // allows.
  bool NaloziSkupino(T_STANJE_ANALIZE_S* s);
  static void OznaciTockoVstavljanja(T_STANJE_ANALIZE_S* s) { s->TockaVstavljanja = s->Dolzina; }
  // Writes t in front of the string; false (overflow flag set, string
  // unchanged) when it would pass the string's limit.
  bool Predpni(T_STANJE_ANALIZE_S* s, const char* t);
  // Writes t at the insertion point; false as Predpni.
  bool VstaviNaTocko(T_STANJE_ANALIZE_S* s, uint64_t tocka, const char* t);
  // The node's leaf appended to the state's string with the leaf writer,
  // its score change added; false when it does not fit.
  bool DodajList(int32_t vozlisce, T_STANJE_ANALIZE_S* s, int32_t nacin, int32_t element = -1,
                 const T_VOZLISCE_ANALIZE* drugo = nullptr, int32_t filterId = 0,
                 const T_VOZLISCE_ANALIZE* dodatno = nullptr, uint16_t* znacilke = nullptr);
  // @@ block: phrase node grammar
  // A modifier group is open in front of a head (flag byte A or B has 0x04):
  // the modifiers set the flag word's head bit, yet the head's opening rule
  // closes exactly this group, so a noun head is admitted then.
  static bool SkupinaDolocilOdprta(const T_STANJE_ANALIZE_S& s) {
    return ((s.ZastavicaA | s.ZastavicaB) & 0x04) != 0;
  }
  // Noun-phrase heads (jedro_zveze*.cpp), modifier and preposition heads
  // (dolocila_zveze*.cpp). The head group of a JED node (by d16) and of a
  // PRV node (by d21), with what it sets; false refuses the node.
  bool GlavaJED(int32_t vozlisce, T_STANJE_ANALIZE_S* s);
  bool GlavaPRV(int32_t vozlisce, T_STANJE_ANALIZE_S* s);
  // The tag text of the reading element e of node v matched; "" without one.
  const char* OznakaElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const;
  // Whether word p lies inside the sentence and is not an ellipsis.
  bool BesedaNiTropicje(int32_t p);
  // Whether c is one of the letters (never for 0).
  static bool CrkaMed(char c, const char* crke);
  // Letter 17 of a state admits a dependent phrase: unset, '-' or 'o'.
  static bool DopuscaOdvisno(char crka17) { return crka17 == 0 || crka17 == '-' || crka17 == 'o'; }
  // A reading of the input whose first description id and entry id a head
  // replaces by related ones for its leaves; both are put back when the
  // object goes, also when the head refuses.
  class RSorodnoBranje {
   public:
    RSorodnoBranje(PrZbirka* zbirka, const TOznakaBesede* branje);
    ~RSorodnoBranje();
    RSorodnoBranje(const RSorodnoBranje&) = delete;
    RSorodnoBranje& operator=(const RSorodnoBranje&) = delete;
    // The first description id becomes the first id of its related list
    // when that list's first relation code is one of the two; true then.
    bool ZamenjajOpis(int32_t koda, int32_t drugaKoda = -1);
    // The entry id becomes the entry's value when the lexicon gives one.
    void ZamenjajGeslo();

   private:
    PrZbirka* zbirka_;
    TOznakaBesede* branje_;
    int32_t opis_ = 0, geslo_ = 0;
  };
  // The entry tests of VstaviBesednoZvezo: whether the state's stage and
  // kind let the node's category be tried at all.
  bool DopustiBesednoZvezo(const T_VOZLISCE_ANALIZE& v, const T_STANJE_ANALIZE_S& s);
  // The categories that VstaviBesednoZvezo rules on itself
  // (besedna_zveza_*.cpp); each 1 entered, 0 refused.
  int32_t VstaviLOC(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // punctuation
  int32_t VstaviPRD(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // relative predicative groups
  int32_t VstaviPRP(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // prepositional predicative groups
  int32_t VstaviCLN(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // determiners
  int32_t VstaviCLE(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // particles
  int32_t VstaviPRE(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // prepositions
  int32_t VstaviDPR(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje);  // dependent phrases after a head
  // Descriptor letter n (1 to 23) of a node; '-' past the descriptor's end,
  // so a short descriptor says nothing there.
  static char CrkaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t n);
  // Unifies 12 agreement letters with the node's d4-d15; false on conflict
  // (the letters filled before it stay).
  static bool ZdruziSVozliscem(char* crke, const T_VOZLISCE_ANALIZE& v);
  // Whether the state's used string holds t.
  static bool NizZvezeVsebuje(const T_STANJE_ANALIZE_S& s, const char* t);
  // Whether the state's kind is one of the listed.
  template <class... T>
  static bool VrstaZvezeMed(const T_STANJE_ANALIZE_S& s, T... vrste) {
    return ((s.Vrsta == vrste) || ...);
  }
  // Appends to the state's string; false (overflow flag set) when it is full.
  bool DodajVZvezo(T_STANJE_ANALIZE_S* s, const char* t) { return s->DodajNiz(t, &prekoracitev) == 0; }
  bool DodajCrkoVZvezo(T_STANJE_ANALIZE_S* s, char c) { return s->DodajZnak(c, &prekoracitev) == 0; }
  // Conjunctions (vezniki_zveze.cpp) and numbers, dates and times
  // (stevila_zveze*.cpp). The reading that element e of node v matched:
  // null for a literal element and for an element or reading index outside
  // the node or the input.
  const TOznakaBesede* BranjeElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const;
  // The lemma of that reading's entry; null without a reading or entry.
  const char* LemaElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const;
  // The text after the first "'" of that lemma ("dva'2" gives "2"); null
  // without a lemma or without "'".
  const char* VrednostElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const;
  // Word k of the node (not terminated) and its length; false when the node
  // has no word k.
  bool BesedaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t k, const char** t, int32_t* n) const;
  // The text from the node's first word to the end of its last (not
  // terminated) and its length; false when a word is outside the input or
  // the words do not follow each other in the text.
  bool BesediloVozlisca(const T_VOZLISCE_ANALIZE& v, const char** t, int32_t* n) const;
  // The number, date and time families of VstaviStevilo.
  int32_t VstaviStevilko(int32_t vozlisce, T_STANJE_ANALIZE_S* s);  // PCP, SCP
  int32_t VstaviDatum(int32_t vozlisce, T_STANJE_ANALIZE_S* s);     // DXP, DXD, DXM, DXL, DXT
  int32_t VstaviCas(int32_t vozlisce, T_STANJE_ANALIZE_S* s);       // DXE, DXC, DXN
  // A number, date or time group may open: closing flags 0, or 65 with the
  // flag word and flag bytes A and B all 0.
  static bool SkupinaSeLahkoOdpre(const T_STANJE_ANALIZE_S& s);
  // Writes "(-PDOc:", at the insertion point when a wrapper is due there;
  // false refuses the node.
  bool ZapisiOdpiranjeSkupine(T_STANJE_ANALIZE_S* s);

  // --- clause candidate extension (RazsiriStanje and its steps) ---
  // @@ block: clause candidate extension
  // Extends the clause candidate by stored constituent `clen`, which begins
  // at chart node `vozlisce`, in every role that fits it: each role writes
  // the constituent into a copy of the candidate and continues the clause
  // search (PoveziStavke) from `polozaj`. The candidate is never changed.
  // 0, or -1 when `clen` names no entry or a role meets a reference to none.
  virtual int32_t RazsiriStanje(int32_t polozaj, T_STANJE_ANALIZE* kandidat, int32_t clen, int32_t vozlisce,
                                int32_t stavek);
  // The stored text of chart entry n; null when n names no entry or its
  // offset leads to no terminated text in the pool.
  const char* BesediloStanjaClena(int64_t n) const;
  // The text of the entry a continuation is handed: entry 0 is the scratch
  // entry, which the clause-sequence search hands on holding an
  // alternatives reference; null when it names nothing (as above).
  const char* BesediloPodanegaClena(int64_t n) const {
    if (n != 0) return BesediloStanjaClena(n);
    const char* t = cleni.p != nullptr ? NizClena(cleni[0]) : "";
    return *t != 0 ? t : nullptr;
  }
  // A text that is a reference "(" marker "#" n ... stands for entry n's
  // text: 0 with *izhod set to it (any other text stands for itself), or
  // -1 when the reference has no digits, names 0 or no entry of the table.
  int32_t RazresiSklicClena(const char* besedilo, const char** izhod) const;
  // Steps of the clause grammar shared by the clause-node rules and the
  // extension. Order step: false (refused) when the order is closed.
  bool KorakZaporedja(T_STANJE_ANALIZE* s);
  // Separator: "," before every member but the first; -1 on overflow.
  int32_t DodajLocilo(T_STANJE_ANALIZE* s);
  static void ZakljuciClen(T_STANJE_ANALIZE* s) { s->Polozaj = s->Pricakovanje = 0; }
  static bool JeOdprt(const T_STANJE_ANALIZE& s) { return s.Polozaj == 0 || s.Polozaj == 0x41; }
  // Agreement of the predicate (Opis1) with a 12-letter descriptor.
  static bool UjemanjePovedka(T_STANJE_ANALIZE* s, const char* opis) {
    return ZdruziLastnosti(s->Opis1, opis, 12) != 0;
  }
  // Letters 1, 2 and 4 of a descriptor are those an impersonal predicate
  // allows (unset or "s", "e", "t").
  static bool BrezosebniOpis(const char* opis);
  // Impersonal check: with feature 0x400 the predicate must be impersonal.
  static bool BrezosebnoUjemanje(const T_STANJE_ANALIZE& s) {
    return (s.Lastnosti & 0x400) == 0 || BrezosebniOpis(s.Opis1);
  }
  // One call of the extension: the constituent, the input candidate, the one
  // copy the roles reuse, and the steps the roles are written in
  // (engine/parser/razsiri_stanje*.cpp; the noun-phrase roles use them too).
  struct T_RAZSIRITEV_STANJA {
    enum : int32_t { NAPREJ = 0, KONEC = 1, NAPAKA = -1 };  // a role's answer: try the next role, stop, bad reference
    PrAnaliza1* a;
    T_STANJE_ANALIZE* kandidat;  // read only
    T_STANJE_ANALIZE* kopija;
    const T_CLEN_ANALIZE* c;
    const char* besedilo;        // the constituent's stored text
    int32_t polozaj, clen, vozlisce, stavek;
    int32_t prvaBeseda;          // the first word of the chart node, -1 without one
    mutable int8_t zaimenski = -1;  // ZaimenskiOsebek's answer once asked, -1 before

    bool Param(int32_t koda) const { return a->VrniParameterJezika(koda) != 0; }
    T_STANJE_ANALIZE* Kopiraj() { *kopija = *kandidat; return kopija; }
    const char* Opis() const { return c->SteviloClanov ? c->CrkeClana : c->Crke1; }
    // Letters of the first group: number, case, predicate-object, first leaf.
    char Stevilo() const { return c->Crke1[1]; }
    char Sklon() const { return c->Crke1[2]; }
    char PovedkovaCrka() const { return c->Crke1[12]; }
    char ListnaCrka() const { return c->Crke1[13]; }
    bool BesediloVsebuje(const char* iskano) const;
    // The subject's agreement letters (12) as the predicate agrees with them:
    // an override number or case makes the subject neuter, in Slovenian
    // neuter singular (with 0x100 in the features, singular nominative).
    void OsebekZaPovedek(const T_STANJE_ANALIZE& s, char* d) const;
    // The subject's own letters with the override number and case in place.
    void OsebekSPrepisom(char* d) const;
    // Whether the chart node's first word is the literal (JeBeseda).
    bool PrvaBesedaJe(const char* literal) const { return prvaBeseda >= 0 && a->JeBeseda(prvaBeseda, literal); }
    static bool NizVsebuje(const T_STANJE_ANALIZE& s, const char* iskano);
    bool Dodaj(const char* t) { return kopija->DodajNiz(t, &a->prekoracitev) == 0; }
    bool DodajZnak(char z) { return kopija->DodajZnak(z, &a->prekoracitev) == 0; }
    bool Zapri(int32_t n);
    bool Zapisi(const char* glava);  // separator, head, text and one ")" more than the open brackets
    void DvigniOznacevalce(uint64_t od);
    void KorakCrk();
    void KorakPredmeta();
    void KorakRazreda();
    void StejOsebek(int64_t kazen);
    bool SkupinaPRZ() const;
    static bool PredmetniTest(const T_STANJE_ANALIZE& s);
    static bool OdprtoDopolnilo(const T_STANJE_ANALIZE& s);
    static bool Blokira(uint8_t e) { return e >= 4 && e <= 7; }
    void Nadaljuj();
    // Noun-phrase roles (engine/parser/vloge_zveze*.cpp); `drugi` marks a
    // pending second object. The case letter of the chosen group; the
    // subject kind the text gives (4 a personal-pronoun head, else 1);
    // whether the group's features say "not a person"; the vocative's tests
    // of mark, group selector and person.
    char SklonZveze() const { return Opis()[2]; }
    uint8_t VrstaOsebka() const;
    bool NeCloveska(const char* t) const;
    bool ZvalniskaOblika() const;
    int32_t VlogeZveze(bool drugi);
    int32_t DrugiPredmetZveze();
    int32_t VlogaOsebka();
    // A modifier phrase of one pronoun that may stand for a noun as the
    // subject: an interrogative, indefinite or quantifying pronoun
    // ("kdo", "nihce", "vse") with a nominative reading. Worked out once per
    // constituent: the extension asks before it hands the group to the
    // subject role, which asks again.
    bool ZaimenskiOsebek() const;
    int32_t VlogaPovedkovnika();
    int32_t VlogaZvalnika();
    int32_t VlogaRodilnika(bool drugi);
    int32_t VlogaDajalnika(bool drugi);
    int32_t VlogaTozilnika(bool drugi);
    int32_t VlogeOstalihJezikov();
    int32_t VlogaPR1b();
    int32_t VlogaPRI();
    int32_t VlogaPRD();
    // The roles, by the constituent's stage.
    int32_t PovedkoviPredmet();
    int32_t Zveza();
    int32_t VrinjeniStavek();
    int32_t StavcneVloge();
    int32_t DelStavka();
  };

  // --- clause nodes: verbal heads, particles, conjunctions, question words,
  // interjections and punctuation entering a clause candidate ---
  // 1 when chart node `vozlisce` was entered into the candidate (the caller's
  // copy, updated), 0 refused (the copy may be partly changed and is dropped).
  virtual int32_t VstaviStavcniClen(int32_t vozlisce, T_STANJE_ANALIZE* kandidat);
  // Steps the clause-node rules share (engine/parser/stavcni_clen_koraki.cpp).
  // Expectation codes that block most clause members.
  static bool BlokirajocePricakovanje(uint8_t e) { return e == 4 || e == 5 || e == 6 || e == 7 || e == 17; }
  // The candidate is a subordinate clause (feature bits 0x1, 0x2, 0x4, 0x8
  // without 0x40, or 0x40 with 0x20).
  static bool PodrejenostniTest(const T_STANJE_ANALIZE& s);
  // The refusals every verbal head shares.
  static bool GlagolskaZavrnitev(const T_STANJE_ANALIZE& s);
  // The node's own notation appended with detail mode `nacin` (0, 1, 2),
  // its score change added; false when it does not fit (overflow flag set).
  // `element` >= 0 writes only that word of the node.
  bool DodajBesediloVozlisca(int32_t vozlisce, T_STANJE_ANALIZE* s, int32_t nacin, int32_t element = -1);
  // Appends a text; false on overflow.
  bool DodajBesedilo(T_STANJE_ANALIZE* s, const char* t) { return s->DodajNiz(t, &prekoracitev) == 0; }
  bool DodajCrko(T_STANJE_ANALIZE* s, char c) { return s->DodajZnak(c, &prekoracitev) == 0; }
  // The common ending: node text m, the closing text, P and E cleared; 1, or
  // 0 on overflow.
  int32_t KoncajStavcniClen(int32_t vozlisce, T_STANJE_ANALIZE* s, int32_t nacin, const char* zapiranje);
  // Label letter n (1 to 8) and agreement letter n (1 to 12) of a node; '-'
  // past a short descriptor.
  static char CrkaL(const T_VOZLISCE_ANALIZE& v, int32_t n) { return CrkaVozlisca(v, 15 + n); }
  static char CrkaD(const T_VOZLISCE_ANALIZE& v, int32_t n) { return CrkaVozlisca(v, 3 + n); }
  // Reading index of element e (R1 for 0, R2 for 1); -1 for a literal
  // element or one the node does not have.
  static int32_t BranjeElementa(const T_VOZLISCE_ANALIZE& v, int32_t e) {
    return e >= 0 && e < v.SteviloElementov && e < T_VOZLISCE_ANALIZE::ELEMENTOV ? v.Branja[e] : -1;
  }
  // Letter k of the tag of element e's reading ('-' without one), and that
  // reading's entry id (0 without one).
  char CrkaOznakeElementa(const T_VOZLISCE_ANALIZE& v, int32_t e, int32_t k) const;
  int32_t GesloElementa(const T_VOZLISCE_ANALIZE& v, int32_t e) const;
  // @@ block: clause nodes A
  // The expectation filter: whether a node may follow the expectation code
  // e that the previous member left (before its category is looked at).
  static bool PricakovanjeDopusca(uint8_t e, const T_VOZLISCE_ANALIZE& v);
  // The valency check for element e's reading (a missing element is a
  // literal: nothing to check); true when the node's valency fits.
  bool VezavaElementa(int32_t vozlisce, int32_t e, T_STANJE_ANALIZE* s);
  // Agreement of the predicate with the node's D1 to D12.
  static bool UjemanjeVozlisca(T_STANJE_ANALIZE* s, const T_VOZLISCE_ANALIZE& v) {
    return ZdruziSVozliscem(s->Opis1, v);
  }
  // Counts one more member; a count stays at its largest value.
  static void Povecaj(uint8_t* n) {
    if (*n < UINT8_MAX) ++*n;
  }
  // Rules by category (engine/parser/stavcni_clen_*.cpp): 1 entered, 0 refused.
  int32_t StavcniPRV(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniPRS(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniCLK(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniPVP(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGOS(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGVE(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGPO(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniIGP(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniIGR(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniIGS(int32_t vozlisce, T_STANJE_ANALIZE* s);
  // GPO: a later node of the clause (GDE, PRS or PRV with a head reading and
  // a valency record) has a slot for the pending complement letter.
  bool KasnejeGostiDopolnilo(const T_VOZLISCE_ANALIZE& v, uint8_t crka) const;
  // @@ block: clause nodes B
  // (The node letter and reading helpers CrkaL, CrkaD, BranjeElementa,
  // CrkaOznakeElementa ('-' without a reading) and GesloElementa are shared:
  // declared with the common steps above, defined in stavcni_clen_koraki.cpp.)
  // Appends the first n characters of t (not terminated); false on overflow.
  bool DodajDelBesedila(T_STANJE_ANALIZE* s, const char* t, int32_t n);
  // The pending group that a VEZ "p" node (veznik) or a LOC "z","v" node
  // takes over: its conjunction letters, then the group itself with its word
  // indexes dropped. False refuses the node.
  bool PrevzemiCakajocoSkupino(T_STANJE_ANALIZE* s, bool veznik);
  // A relative conjunction marks the clause: state 1 becomes 200, any other
  // state in or past the automaton refuses (false).
  static bool OznaciOdnosniStavek(T_STANJE_ANALIZE* s);
  // Rules by category (engine/parser/stavcni_clen_*.cpp): 1 entered, 0 refused.
  int32_t StavcniGDE(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGND(int32_t vozlisce, T_STANJE_ANALIZE* s);  // GND and GNP
  // A finite verb or a participle from position od to the next comma,
  // semicolon or colon (stavcni_clen_deleznik.cpp).
  bool GlagolDoVejice(int32_t od);
  int32_t StavcniGNL(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGPR(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGDB(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGSE(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGPT(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGDX(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniGNE(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniPDX(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniVEZ(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniVPR(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniMED(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniNOS(int32_t vozlisce, T_STANJE_ANALIZE* s);
  int32_t StavcniLOC(int32_t vozlisce, T_STANJE_ANALIZE* s);
  // @@ block: valency check
  // The valency check of a node without a valency record: the default mask
  // (widened for a few known verbs of the language); 0 fits, 1 does not.
  int32_t PrivzetaVezava(const TOznakaBesede& branje, T_STANJE_ANALIZE* s);
  // Whether the candidate already holds a complement class that its
  // Dovoljeno excludes (predicative, dative, direct object, POD, PDL, GPT).
  static bool IzkljucenoDopolnilo(const T_STANJE_ANALIZE& s);
  // Valency of verbal node `vozlisce` (its reading `branje`) against the
  // candidate: 0 fits (also for a negative reading index), 1 does not, -1
  // the frame it would use is already filled or the reading has no
  // description. Callers refuse the node on any non-zero answer.
  int32_t PreveriVezavo(int32_t branje, T_STANJE_ANALIZE* kandidat, int32_t vozlisce);
  // @@ block: noun-phrase roles
  // @@ block: clause typing
  // Types a finished clause candidate: a labelled main or subordinate clause
  // goes to OceniStavek, a complement clause ("(-STC:") straight to the
  // evaluator. 0 not typed, 2 a complement, else OceniStavek's result. The
  // default runs the common rules and, when none applies, the fallback.
  virtual int32_t DolociVrstoStavka(T_STANJE_ANALIZE* kandidat);
  // The common rules: as above, or -1 when none of them applies.
  int32_t DolociVrstoStavkaSplosno(T_STANJE_ANALIZE* kandidat);
  // The fallback labels by predicate kind: 0, or OceniStavek's result.
  int32_t DolociVrstoStavkaNadomestno(T_STANJE_ANALIZE* kandidat);
  // A clause label being typed: a copy of one of the fixed label texts whose
  // single attributes the typing rules change.
  struct T_OZNAKA_STAVKA {
    explicit T_OZNAKA_STAVKA(const char* predloga);
    void Atribut(int32_t i, char c);
    // Attribute 6: 'd' for Zastavice3 1, 'n' for 2, otherwise unchanged.
    void PoZastavicah3(const T_STANJE_ANALIZE& k);
    // Attribute 8 'n' for a candidate with feature 0x10000.
    void OznaciLastnost10000(const T_STANJE_ANALIZE& k);
    char t[23];  // "(-STA", 16 attribute letters, ':' and the NUL
  };
  // The candidate's string terminated at its length ("" without a buffer).
  static const char* NizKandidata(T_STANJE_ANALIZE* kandidat);
  // Whether language parameter `koda` is set (non-zero).
  bool ParameterJezika(int32_t koda) { return VrniParameterJezika(koda) != 0; }
  // Empties the analysis of the current result entry (the scratch entry).
  void IzprazniTrenutniRezultat();
  // @@ block: clause scoring
  // The final check of a typed clause candidate (engine/parser/oceni_stavek*.cpp,
  // state in engine/parser/ocena_stavka.h): rewrites its string into the
  // final analysis and hands it to the evaluator. 0 refused (or, without a
  // frame, not stored), 1 stored (no frame), 2 handed on (with a frame).
  // `oznaka` is the label text ("(-STA" + 16 letters + ':'); the rules edit
  // a copy of it, which becomes the head of the result.
  virtual int32_t OceniStavek(T_STANJE_ANALIZE* kandidat, const char* oznaka, int32_t zastavicaOznake);
  // Whether the head of node text `vozlisce` (a six-character member head
  // then its group) fits slot `mesto` of frame `okvir` (a T_PoDaTkIpReDlOgE):
  // 1 fits, 0 does not, 2 the test does not apply.
  int32_t PreveriVzorecJedra(const char* vozlisce, const T_VEZAVEGESLA* okvir, int32_t mesto);
  // Marks the multi-word readings covered by the words of `vozlisce` as used
  // (the evaluator's split test passes over them); `nacin` is the word-index
  // mode of ZberiIndekseBesed. The number of readings marked.
  int32_t OznaciPokriteBesede(const char* vozlisce, int32_t nacin);
  // The finishing steps after the frame check; the result of OceniStavek.
  int32_t KoncajOcenoZOkvirjem(struct T_OCENA_STAVKA* o);
  // Subject agreement of the work text `niz` with the candidate (the
  // evaluator's check of personal-pronoun subjects; it may lower `ocena`):
  // 0 agrees, non-zero a mismatch that refuses the candidate.
  virtual int32_t PreveriUjemanjeOsebkaStavka(char* niz, const T_STANJE_ANALIZE* kandidat, const char* oznaka,
                                              int64_t* ocena);
  // @@ block: frame check
  // The valency-frame road of OceniStavek: matches the members of o->W
  // against the frame(s). 0 refuses the candidate; 1 passed, OceniStavek
  // goes on with its finishing steps (o->V, o->cakajoce, o->steviloPDO and
  // o->zastaviceOkvirja filled).
  int32_t PreveriOkvirStavka(struct T_OCENA_STAVKA* o);

  // --- clause-sequence assembly (engine/parser/povezi_stavke*.cpp) ---
  // @@ block: clause sequence
  // Prepares the scratch result entry (index steviloRezultatov) for typing
  // candidate k over positions [s, p) with the four-byte label class: the
  // candidate (its string pointer cleared), the unit tables up to p, and the
  // multi-word use marks of the readings on the way cleared. With
  // `doPolozaja` >= 0 the walk stops at a position whose unit is that far or
  // further (false then); false also without a result area.
  bool PripraviRezultat(const T_STANJE_ANALIZE& k, const uint8_t* razred, int32_t s, int32_t p,
                        int32_t doPolozaja = -1);
  // The members at position p (chart constituents through RazsiriStanje,
  // clause-level nodes through VstaviStavcniClen), each continuing the
  // search after it.
  void ClaniPolozaja(int32_t s, int32_t p, T_STANJE_ANALIZE* k);

  // @@ block: part builders
  // Parts from the ranked results of the last clause-sequence run, best
  // score first (equal scores in ranked order), each asking for link
  // `povezava`; results without text make none.
  void ZgradiDeleRezultatov(int32_t povezava);
  // Makes a part of ranked result r: true when it was counted, false when
  // the result is malformed, an area is full or the question rule drops it.
  bool DodajDelRezultata(int32_t r, int32_t povezava);
  // The preposition fronting before the clause-sequence run (languages with
  // parameter 7): a preposition node found from the clause end back to its
  // start is tried at the start, then every table it moved is put back.
  void PremakniPredlogNaprej(int32_t nacin, T_STANJE_ANALIZE* kandidat);
  // Room for n more entries in both part reading arrays, or n more bytes in
  // the part text pool, grown up to their caps; false past the cap or when
  // memory runs out. A moved text pool takes the pending-text pointers of
  // the parts and ranked results with it.
  bool ZagotoviSkliceDelov(int64_t n);
  bool ZagotoviBesedilaDelov(int64_t n);
  // @@ block: cross-clause references
  // The cross-clause step (PoveziSklice, engine/parser/povezi_sklice*.cpp)
  // turns the best sequence of parts into clause groups and their analysis
  // texts. Group marking: part `del` and, through its part references, the
  // parts its text names take group numbers from *skupina, which each visit
  // raises by one; `vloga` and `podedovana` are the role letter and the
  // letter handed down to the part. A part already visited on the current
  // chain of references is not visited again, so cyclic references end. 0.
  int32_t OznaciSkupino(int32_t del, int32_t* skupina, char vloga, char podedovana);
  // The work text of the step: a NUL-terminated text in a table of
  // `kapaciteta` bytes, which the step empties for each group.
  struct T_NIZ_SKLICEV {
    char* t;
    int32_t kapaciteta;
    int32_t Dolzina() const;
    // Inserts n bytes of s at `kje` (inside the text or at its NUL); false,
    // with the text unchanged, when the text and its NUL would not fit.
    bool Vstavi(char* kje, const char* s, size_t n);
    bool Dodaj(const char* s, size_t n) { return Vstavi(t + Dolzina(), s, n); }
  };
  // Limits of the step: alternatives per group, the free room a part needs
  // in the work text, the clause text that gets a context pass (and that a
  // referent may not reach), the referent candidates tried per pronoun, the
  // score that accepts one, group numbers that are final, the depth and the
  // visits of the group marking per mode.
  static constexpr int32_t ALTERNATIV_SKUPINE = 20;
  static constexpr int32_t ROB_DELOVNEGA_NIZA = 100;
  static constexpr int32_t NIZ_KONTEKSTA = 5000;
  static constexpr int32_t KANDIDATOV_NANOSNIKA = 5;
  static constexpr int32_t OCENA_NANOSNIKA = -1000;
  static constexpr int32_t KONCNA_SKUPINA = 5;
  static constexpr int32_t GLOBINA_SKUPIN = 64;
  static constexpr int32_t OBISKOV_SKUPIN = 100000;
  // Whether the text has s at position i (never read past its NUL).
  static bool NizNa(const char* t, size_t i, const char* s);
  // The four-byte context key of a three-letter text ("OSB", "PDj" ...).
  static int32_t KljucKonteksta(const char* crke);
  // The context pool a clause of the current sentence uses: the second one
  // inside quotation marks (emptied first when a quotation opens in the
  // sentence), else the first.
  PrKontekst* KontekstStavka();
  // The part a clause start takes when there is no best sequence: its
  // longest part with a text; -1 none.
  int32_t NajdaljsiDelStavka(int32_t k) const;
  // Output clause entry that will hold group `skupina` of the sentence.
  int32_t IzhodniStavekSkupine(int32_t skupina) const;
  // The readings of part q: preferred readings, chosen description ids (-1
  // for a word index outside the part's sentence, else 0), kept marks set
  // and, for a connective part, cleared.
  void ZapisiPrednostnaBranja(int32_t q);
  int32_t ZapisiIzbraneOpise(int32_t q);
  void OznaciOhranjenaBranja(int32_t q);
  void PocistiOhranjenaBranja(int32_t q);
  // Alternative a of group S in clause k: readings, then (mode 1) the text.
  // 0, or -1 when a word index is outside the sentence.
  int32_t ObdelajAlternativo(int32_t nacin, T_NIZ_SKLICEV* niz, int32_t q, int32_t a, int32_t k);
  // Appends "*" or "&", "(-POV:", part q's text with its part references
  // rewritten to output clause entries, and ")"; the start of q's copy, or
  // null when it was not written.
  char* ZapisiAlternativo(T_NIZ_SKLICEV* niz, int32_t q);
  // Referents and the context pools over the copy t of part q (to the end
  // of the work text).
  void VstaviOdnosniNanosnik(T_NIZ_SKLICEV* niz, char* t, int32_t q);
  void PrehodKonteksta(T_NIZ_SKLICEV* niz, char* t);
  // The pronoun referent of pronoun node p in noun phrase n: the offset in t
  // after the accepted referent, 0 none accepted, -1 the pass ends.
  int32_t ZaimenskiNanosnik(T_NIZ_SKLICEV* niz, char* t, char* n, char* p, int32_t kljuc, PrKontekst* kontekst);
  // A PDO node q with letter x: the possessive referent when q is a
  // possessive of the lexicon's possessive ids, else q remembered in the
  // context; -1 the pass ends, else 0.
  int32_t SvojilniNanosnik(T_NIZ_SKLICEV* niz, char* t, char* q, char x, PrKontekst* kontekst);
  void ZapisiOsebekAliPredmet(const char* t);

  // --- multi-word patterns (candidate nodes) ---
  // @@ block: multi-word patterns
  // One path of a pattern match, passed by value so that alternatives never
  // see each other's choices: the letter bound to each agreement digit (0
  // unbound) and the reading each matched pattern word took (-1 literal).
  struct T_POT_VZORCA {
    char vezave[10];
    int32_t branja[T_VOZLISCE_ANALIZE::ELEMENTOV];
  };
  // Adds the candidate nodes of every pattern that starts at the position,
  // then orders the new nodes: more words first, then the smaller first
  // reading index, equal keys in the order found. 0.
  int32_t DodajVecbesednaVozlisca(int32_t polozaj);
  // Matches word `beseda` of pattern `vzorec` at the position and goes on
  // with the rest of the pattern; a complete match becomes a node whose unit
  // is `zacetek`. `prvihLem` counts the words matched so far through a
  // reading of their token's first entry. True when a node was made and the
  // node area still has room.
  bool NajdiVecbesedniVzorec(int32_t polozaj, int32_t vzorec, int32_t beseda, T_POT_VZORCA pot, int32_t zacetek,
                             int32_t prvihLem);
  // The pattern's descriptor with each agreement digit replaced by its bound
  // letter, '-' when unbound; `izhod` holds DOLZINA_OPISA + 1 bytes. 0.
  int32_t IzpolniOpisVzorca(int32_t vzorec, char* izhod, const char* vezave) const;
  // Writes the node of a complete match at the node count and counts it.
  bool ZakljuciVecbesedniVzorec(int32_t vzorec, const T_POT_VZORCA& pot, int32_t zacetek, int32_t konec,
                                int32_t prvihLem);

  // --- constituent chart ---
  // @@ block: constituent chart
  // Writes the alternatives reference "(-#t#k...)" of entry t into scratch
  // entry 0: the later entries of t's unit that `enakovreden` accepts, at
  // most `najvecSklicev` of them, looking at most `najvecKorakov` steps
  // (each entry looked at is a step, each one written another). The number
  // of entries written after t. Only kept, joinable entries with t's end
  // and class are offered to `enakovreden`: every equivalence asks that.
  // The later entries are those up to the first entry of another unit; with
  // no step limit they come from the side index's chain of t's unit and end.
  int32_t ZgradiSklicAlternativ(int32_t t, int32_t najvecSklicev, int32_t najvecKorakov,
                                bool (*enakovreden)(const T_CLEN_ANALIZE& k, const T_CLEN_ANALIZE& t,
                                                    const void* kontekst),
                                const void* kontekst);
  // The clause search's alternatives reference of entry t: the later entries
  // with t's end (within the sentence), class and agreement letters, kept
  // and joinable, class-1 entries only when `razred1`, at most 30. The
  // search asks it of the same entry many times while the chart stays as it
  // is: the bytes are kept per entry with the chart change count, the entry
  // count and the sentence end they were built under, and written again
  // while all of them hold.
  void SklicAlternativIskanja(int32_t t, bool razred1);
  // The unit tables of entry t loaded into the sentence for a continuation
  // from position p: where the continuation goes on (N) and what to put back.
  struct T_NALOZENE_ENOTE {
    int32_t zacetek, konec, razpon, N, spremenjenih;
    // The continuation may be handed on: it ends at or after the entry's end
    // and the units on the way are the entry's own.
    bool Predaj(const PrAnaliza1& a, int32_t p) const;
  };
  T_NALOZENE_ENOTE NaloziEnoteClena(int32_t t, int32_t p);
  // The position after entry c's units walked from its start through its
  // own unit-table copies (T_CLEN_ANALIZE::KonecEnot), 0 when the walk
  // leaves them. DodajClen sets it once the copies are final.
  int32_t KonecEnotKopije(const T_CLEN_ANALIZE& c) const;
  // Puts back the sentence's units that the load changed.
  void ObnoviEnoteClena(const T_NALOZENE_ENOTE& n);
  // Expansion: continues the constituent that began at word `zacetek` and
  // whose state reaches word `polozaj`, storing every completed constituent.
  // `nacinPredloga` 1: the constituent must begin with a "PRE" node;
  // `prviClen` >= 0: only entries from that index on are continued (and no
  // node is entered). The state's score is scratch and restored; always 0.
  int32_t NadaljujClen(int32_t zacetek, int32_t polozaj, T_STANJE_ANALIZE_S* stanje, int32_t nacinPredloga,
                       int32_t prviClen);
  // Stores a completed constituent over [zacetek, konec) with its wrappers
  // and variants: 0 stored or refused, 1 the cap of entries with the same
  // unit and end is reached, -1 memory, the pool limit or a chart cap. Only a
  // NUL after the state's string is written.
  int32_t DodajClen(int32_t zacetek, int32_t konec, T_STANJE_ANALIZE_S* stanje, int32_t vozlisce, int32_t del,
                    int32_t drugiDel, int32_t nacinPredloga, int32_t raven);
  // The closing wrappers of a constituent before it is stored: 0 store the
  // unwrapped constituent, 1 do not, -1 after an overflow.
  int32_t ZakljuciClen(int32_t zacetek, int32_t konec, T_STANJE_ANALIZE_S* stanje, int32_t vozlisce, int32_t del,
                       int32_t drugiDel, int32_t nacinPredloga, int32_t raven);
  // The unit tables of sentence part `del` (its entries in the two part
  // reading arrays); false when there is no such part or its entries lie
  // outside the arrays.
  virtual bool TabeleDela(int32_t del, T_TABELE_DELA* tabele);
  // Node f of the sentence, null outside the nodes.
  const T_VOZLISCE_ANALIZE* VozlisceRazclenitve(int32_t f) const;
  // Words of the unit at position p through its chosen node (1 for a plain
  // word); units walked from `od` until the position reaches `doPolozaja`.
  int32_t BesedEnote(int32_t p) const;
  int32_t PrestejEnote(int32_t od, int32_t doPolozaja) const;
  // The stored string of an entry ("" when its offset is outside the pool).
  const char* NizClena(const T_CLEN_ANALIZE& c) const;
  // A stored string that no fallback item may use: it refers to another
  // entry ('@') or holds an "IGP" node.
  static bool PrepovedanVNadomestku(const char* niz);

  // --- the per-sentence driver ---
  // @@ block: driver
  // Keeps in the input exactly the readings the constituent's nodes use; 0.
  int32_t OhraniBranjaClena(int32_t clen);
  // A cancel poll of the parse: true (and the cancelled flag set) when the
  // work is stopped or the sentence's time budget is spent.
  bool PrekiniRazclenitev();
  // The steps of the driver (engine/parser/razclenitev_*.cpp).
  bool PopisBesedDovoliRazclenitev();
  void ZdruziStavekSPrejsnjim(int32_t k);
  void ZdruziPrimerjalneStavke();
  // Whether the sentence of output paragraph o got a complete analysis (a
  // sequence of parts, not "?").
  bool PopolnaAnaliza(int32_t odstavek) const;
  // Whether clause k holds a word with a live verb reading.
  bool StavekZGlagolom(int32_t k) const;
  // Joins the verbless clauses of a sentence without a complete analysis
  // (razclenitev_povedi.cpp); stops where the output is full. `razdvoumi`:
  // whether the clause disambiguation runs on the clauses after the parse.
  void ZdruziStavkeBrezGlagola(bool razdvoumi);
  // Takes the subjects from the analyses of verbless clauses: those after
  // the first, and all in a sentence without a verb.
  void OsebkiBrezGlagola();
  bool RazclenjujOdZadaj();
  bool ZgradiDeleZacetkaStavka(int32_t p, int32_t k);
  int32_t DodajPovezovalniDel(int32_t p, int32_t k);
  void UvrstiDele();
  bool NaslovPredDvopicjem(int32_t s);
  void IzlociDopolnilneDele(uint8_t* oznake);
  bool PredOdnosnimStavkom(int32_t p) const;
  void OznaciPodvojeneDele(uint8_t* oznake);
  void NajdiNajboljseZaporedje(const uint8_t* oznake, T_NAJBOLJSE_ZAPOREDJE* najboljse);
  int32_t ZapisiNajboljseZaporedje(T_NAJBOLJSE_ZAPOREDJE* najboljse);
  int32_t ZdruziPoSklicih();
  int32_t NadomestneAnalize();
  int64_t OcenaStika(int32_t q, int32_t p) const;
  // The furthest position that chains of usable parts reach from the
  // sentence start (see dosezenaBeseda); the sentence end when they cover it.
  int32_t DosezeniPolozaj(const uint8_t* oznake) const;
  void UrediOznakeStikov(const T_NAJBOLJSE_ZAPOREDJE& najboljse);
  void RazvrstiAlternative(T_NAJBOLJSE_ZAPOREDJE* najboljse);
  void NadomestniClen(int32_t k, int32_t q, const int32_t* kandidati, int32_t steviloKandidatov, int32_t* najboljsi,
                      int32_t* zadnjiStavek);
  // One item of a clause's fallback: the chosen entry, the entries of its
  // unit, and the wrapper its clause chose (null: by the entry's case).
  struct T_NADOMESTNI_KOS {
    int32_t clen;
    const int32_t* kandidati;
    int32_t steviloKandidatov;
    const char* ovoj;
  };
  void VlogeNadomestnihKosov(int32_t k, std::vector<T_NADOMESTNI_KOS>* kosi);
  int32_t ZapisiNadomestniKos(int32_t c, struct RBesediloStavka* besedilo, char* kos, char* razsirjeno,
                              const char* vloga);
  // The text of part d in the parts' text pool ("" when it has none).
  const char* BesediloDela(int32_t d) const;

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
  // Whether word p has a live reading whose tag begins with the letters.
  bool ImaZivoBranje(int32_t p, const char* zacetek) const;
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
  // Entries below this index belong to the chart a temporary pass (the
  // fronted preposition) gives back when it ends: the pass may not replace
  // them as clause-label rivals, since their strings and unit tables would
  // then lie past the marks it restores.
  int32_t prviZamenljiviClen = 1;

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

  // @@ fields: clause candidate extension
  // @@ fields: clause nodes A
  // @@ fields: clause nodes B
  // @@ fields: valency check
  // @@ fields: clause typing
  // @@ fields: clause scoring
  // @@ fields: frame check
  // @@ fields: clause sequence
  // Set by the final check of a typed clause when it refuses the candidate
  // for good; the clause record of the sequence search reads it.
  int32_t zavrnjenaVrsta = 0;
  // The group features by the group's text (through its node's end), the
  // record handed in and the flags: they depend on nothing else but the
  // lexicon, so the memo is emptied only at each call of Analiziraj.
  struct T_LASTNOSTI_SKUPINE {
    char lastnosti[DOLZINA_LASTNOSTI];
    int32_t odgovor;
  };
  RSpominNizov<T_LASTNOSTI_SKUPINE> spominLastnosti{2u << 20};
  // NajdiPosebnoLemo's answers by text: they follow the references into the
  // chart, so they hold while izmeneClenov stays.
  RSpominNizov<int32_t> spominPosebnihLem{1u << 20};
  std::string kljucSpomina;  // the key being built, kept for its room
  // @@ fields: part builders
  // @@ fields: cross-clause references
  // The chain of parts the group marking is visiting, and its visits in the
  // current mode.
  int32_t skladSkupin[GLOBINA_SKUPIN] = {};
  int32_t globinaSkupin = 0;
  int32_t obiskovSkupin = 0;
  // @@ fields: multi-word patterns
  // @@ fields: constituent chart
  RKazaloClenov kazaloClenov;     // entries by unit and end
  std::vector<int32_t> kandidatiSklica;  // ZgradiSklicAlternativ's entries of one key, kept between calls
  // Raised by every write of a stored entry (DodajClen, the withdrawal of
  // nested entries) and by every reset of the chart: the groupings of
  // zacetkiClenov that were read before it no longer hold.
  uint64_t izmeneClenov = 0;
  // SklicAlternativIskanja's references by entry, with what they were built under.
  struct T_SKLIC_ISKANJA {
    uint64_t izmena = 0;
    int32_t n = -1, konec = -1;
    bool razred1 = false;
    std::string niz;  // with its NUL
  };
  std::vector<T_SKLIC_ISKANJA> skliciIskanja;
  RZacetkiClenov zacetkiClenov;  // entries of a unit by their first node, for ClaniPolozaja
  RZalogaStanjS zalogaStanj;      // heap copies of constituent states
  RZalogaKandidatov zalogaKandidatov;  // copies of clause candidates of the state extension
  int32_t globinaRazsiritve = 0;  // nesting of NadaljujClen
  // @@ fields: driver
  // Sentence parts: records, the two reading arrays (chosen node and unit
  // per position) and the text pool. Allocated when a sentence first makes
  // a part; the part builders grow them up to their caps.
  RDelovnoPolje<T_DEL_POVEDI> deli{meje::DELOV};
  RDelovnoPolje<int32_t> vozliscaDelov{meje::PRVI_SKLICI_DELOV};
  RDelovnoPolje<int32_t> enoteDelov{meje::PRVI_SKLICI_DELOV};
  RDelovnoPolje<char> besedilaDelov{meje::PRVI_BAJTI_DELOV};
  // Time limits of the parse (monotonic ms): the sentence's budget and the
  // deadline of all parsing in the current request (0: none); the clock can
  // be replaced by tests.
  uint32_t casPovediMs = meje::CAS_POVEDI_MS;
  uint64_t rokRazclenitve = 0;
  uint64_t rokPovedi = 0;            // set while a sentence is parsed
  mutable bool casPotekel = false;   // the last poll that stopped was the budget
  uint64_t (*ura)() = nullptr;
  int32_t povediCezProracun = 0;     // sentences whose parse ran out of time
  int64_t ocenaZaporedja = 0;        // score of the last sentence's best sequence (smallest: none)
  // When the last sentence got no sequence of parts: the input word at the
  // furthest position that a chain of usable parts reaches from its start
  // (its first word when no part starts there), where the clause the search
  // could not pass begins; -1 when a sequence was found, the search did not
  // run to its end, or the chains reach the sentence end.
  int32_t dosezenaBeseda = -1;
  int32_t clenovPovedi = 0;          // constituents the last sentence's chart held
  // The driver's work tables, kept from sentence to sentence: a mark per
  // part (also the cross-clause step's work text) and the fallback step's
  // clause text, piece and expansion buffers.
  RDelovnoPolje<uint8_t> oznakeDelov{meje::OZNAK_DELOV};
  RDelovnoPolje<char> medpomnilnikNadomestkov{meje::BESEDILO_STAVKA + meje::KOS_STAVKA + meje::RAZSIRJENA_ANALIZA};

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

// The node and unit accessors the clause-sequence search asks at every
// position it tries, inline for that reason.
inline char PrAnaliza1::CrkaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t n) {
  if (n < 1 || n > T_VOZLISCE_ANALIZE::DOLZINA_OPISA) return '-';
  for (int32_t i = 0; i < n; ++i)
    if (v.Opis[i] == 0) return '-';
  return v.Opis[n - 1];
}

inline const T_VOZLISCE_ANALIZE* PrAnaliza1::VozlisceRazclenitve(int32_t f) const {
  if (f < 0 || f >= steviloVozlisc || f >= vozlisca.kapaciteta || vozlisca.p == nullptr) return nullptr;
  return &vozlisca[f];
}

inline int32_t PrAnaliza1::BesedEnote(int32_t p) const {
  if (p < 0 || p >= meje::POLOZAJEV) return 1;
  const int32_t u = poved.EnotaPolozaja[p];
  if (u < 0 || u >= meje::POLOZAJEV) return 1;
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(poved.IzbranoVozlisce[u]);
  return v && v->SteviloBesed > 1 ? v->SteviloBesed : 1;
}

// Tags the analyser's constructor looks up (the numeral tags of the
// two-word rules), in the order of PrAnaliza1::oznakeStevnikov.
enum : int32_t { OZNAKA_K_A = 0, OZNAKA_KV_A = 1, OZNAKA_KGMMIR = 2, OZNAKA_KVZEIR = 3, OZNAKA_KVZETR = 4 };
