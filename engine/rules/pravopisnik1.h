// PrPravopisnik1: the rule checker shared by every language. It checks a
// chunk sentence by sentence: the rule families run in a fixed order, hand
// their findings to each other through one mark per reading (OznakeBranj),
// and PreveriLocila, which runs last for each sentence, turns the marks and
// the readings' own word findings into error records and then checks the
// punctuation and spacing of the raw text.
//
// Marks: 0 the reading is live and unmarked, -1 it is rejected for the rule
// families, a positive value is the error type to report on its word. The
// first family to mark a reading wins.
#pragma once

#include <cstdint>

#include "engine/rules/pravopisnik.h"
#include "engine/rules/predlog.h"

class PrPodatkiBesedila;

// Process-wide lemma tables, resolved by every checker's constructor under
// one lock and only read afterwards.
constexpr int32_t STEVILO_VZORCEV_LEM = 72;
constexpr int32_t STEVILO_POSEBNIH_VZORCEV = 25;
extern const char* const VzorciLem[STEVILO_VZORCEV_LEM];
extern int32_t IdiVzorcevLem[STEVILO_VZORCEV_LEM];
extern const char* const PosebniVzorci[STEVILO_POSEBNIH_VZORCEV];
extern int32_t IdiPosebnihVzorcev[STEVILO_POSEBNIH_VZORCEV];
// The entry id of a special pattern by its text (0 when the text is not one).
int32_t IdPosebnegaVzorca(const char* vzorec);

// "koli" pronouns and adverbs: the joined and the separate pattern, the
// entry id of the joined form and the lemma id of the separate form (filled
// by the Slovenian checker's constructor). An empty row ends the table.
struct T_VRSTICAKOLI {
  const char* skupaj;
  const char* narazen;
  int32_t idGeslaSkupaj;
  int32_t idLemeNarazen;
};
constexpr int32_t STEVILO_VRSTIC_KOLI = 11;
extern T_VRSTICAKOLI TabelaKoli[STEVILO_VRSTIC_KOLI + 1];

// Sentences (by index within the chunk) that an earlier analysis can cover.
constexpr int32_t NAJVEC_POKRITIH_POVEDI = 100;

// An assembled suggestion never passes this many bytes.
constexpr int32_t NAJVEC_PREDLOGA = 7100;

class PrPravopisnik1 : public PrPravopisnik {
 public:
  explicit PrPravopisnik1(PrZbirka* zbirka);
  ~PrPravopisnik1() override;

  T_KODA Preveri(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                 PrPodatkiBesedila* zetoni) override;

  // One sentence: every family in order; 0.
  virtual T_KODA PreveriPoved(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                              int32_t stavek, PrPodatkiBesedila* zetoni);
  // Rules over the sentence's parse; nothing without a parser.
  virtual int32_t PreveriSkladnjo(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                  int32_t stavek, PrPodatkiBesedila* zetoni);
  // Rules on unparsed sentences (modes 1, 0, 2 in turn).
  virtual int32_t PreveriBrezAnalize(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                     int32_t stavek, PrPodatkiBesedila* zetoni, int32_t nacin);
  // The three modes of PreveriBrezAnalize in turn: a clause's word-level
  // families, with or without a parse.
  void PreveriBesede(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                     PrPodatkiBesedila* zetoni);
  virtual int32_t PreveriZacetnice(const char* besedilo, PrPodatkiBesedila* analiza, int32_t stavek,
                                   PrPodatkiBesedila* zetoni);
  virtual int32_t PreveriDatume(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                int32_t stavek, PrPodatkiBesedila* zetoni);
  // The case letter a valency place kind asks for.
  virtual char VrniSklonNapake(int32_t vrstaMesta, char c, const char* zastavice, char t);
  // Reports marks and word findings, then the raw-text rules.
  virtual int32_t PreveriLocila(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                int32_t stavek, PrPodatkiBesedila* zetoni);
  // Language hooks: non-zero when the language recorded the finding itself.
  virtual int32_t PrijaviJezikovnoNapako(int32_t koda, int32_t beseda, int32_t branje, const char* besedilo,
                                         PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                                         PrPodatkiBesedila* zetoni);
  virtual int32_t PreveriVejiceMedStavki(const char* besedilo, PrPodatkiBesedila* analiza,
                                         PrNapakeBesedila* napake, int32_t stavek, PrPodatkiBesedila* zetoni);
  // Agreement marks between word a and a + 1 of the sentence.
  virtual int32_t OznaciUjemanje(int32_t a, const char* besedilo, PrPodatkiBesedila* analiza,
                                 PrNapakeBesedila* napake, int32_t stavek, int32_t nacin);
  // Participle marks over the clause-like span [od, do_) of the sentence.
  virtual void OznaciDeleznike(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                               int32_t stavek, int32_t od, int32_t do_, int32_t nacin, int32_t odZacetka);
  // Suggestions built from the words of an analysis node.
  virtual int32_t PredlagajSklon(RPredlog& predlog, const char* vozlisce, char izSklona, char vSklon,
                                 const char* besedilo, PrPodatkiBesedila* analiza, PrPodatkiBesedila* zetoni);
  virtual int32_t PredlagajGlagol(RPredlog& predlog, const char* vozlisce, char c4, char c5, char c6,
                                  const char* besedilo, PrPodatkiBesedila* analiza, PrPodatkiBesedila* zetoni);
  virtual int32_t KopirajBesede(RPredlog& predlog, const char* vozlisce, const char* besedilo,
                                PrPodatkiBesedila* analiza);

  // 1 when the n words (n <= 1: one) from the sentence's first word + a read
  // as the text: exactly when it begins with '!' (which is not compared) or
  // n > 1, else ignoring ASCII case.
  int32_t JeBesedaNaMestu(int32_t a, const char* t, const char* besedilo, const PrPodatkiBesedila* analiza,
                          int32_t n = 1) const;
  // The lemma of a word's reading, through its valency record where there is one.
  int32_t VrniLemoBranja(const PrPodatkiBesedila* analiza, const PrPodatkiBesedila* zetoni, int32_t beseda,
                         int32_t branje);

  // Chunk and sentence being checked.
  int32_t prviStavekOdstavka = 0;
  int32_t steviloStavkovOdstavka = 0;
  int32_t TujOdstavek = 0;
  int32_t prvaBesedaStavka = 0;
  int32_t steviloBesedStavka = 0;
  int32_t idLemeBiti = 0;
  uint8_t PokritePovedi[NAJVEC_POKRITIH_POVEDI] = {};
  int32_t* OznakeBranj = nullptr;  // one per reading of the analysis, plus one
  // The clock that dates without a year are compared against (null: the
  // system clock, RDatum::Zdaj); tests set their own.
  int64_t (*ura)() = nullptr;
  int32_t steviloOznakBranj = 0;

 protected:
  // The rules over a parse record their errors through Dodaj.
  friend class RSkladnja;
  // Records an error with the lexicon's settings, the chunk text and the
  // analysis of the check in progress.
  int32_t Dodaj(PrNapakeBesedila* napake, int32_t koda, int32_t raven, int32_t prva, int32_t stevilo,
                int32_t vrsta, const char* predlog);
  // The mark of a reading (0 for an index outside the array).
  int32_t Oznaka(int32_t branje) const {
    return OznakeBranj && branje >= 0 && branje < steviloOznakBranj ? OznakeBranj[branje] : 0;
  }
  // A live reading: unmarked (by its index in the reading array).
  bool JeZivo(int32_t branje) const { return OznakeBranj && Oznaka(branje) == 0; }
  void Oznaci(int32_t branje, int32_t vrednost) {
    if (OznakeBranj && branje >= 0 && branje < steviloOznakBranj) OznakeBranj[branje] = vrednost;
  }
  // Sets the three checker options of the settings to 1 and looks up the
  // language's "to be" lemma.
  void NastaviJezik(const char* lemaBiti);

 private:
  // Word b is "naj" with no verb before it in its sentence ("S tem naj bi
  // bila ...", "Ob tem naj omenimo"): the particle, which opens no clause.
  bool NajBrezGlagola(int32_t b, const char* besedilo, const PrPodatkiBesedila* p);
  // Word w has a part of a two-part conjunction marked as unpaired (35:
  // "bolj" of "Bolj ko je ..., bolj ...", judged in the clause before). It
  // is still a conjunction in contact with the word after it, and no comma
  // goes between them.
  bool NeparniVeznik(int32_t w, const PrPodatkiBesedila* p);
  // Word w is a focus particle or an adverb that forms one conjunction with
  // the conjunction after it ("tudi če", "takoj ko", "kot da").
  bool PoudarjaVeznik(int32_t w, const char* besedilo, const PrPodatkiBesedila* analiza,
                      const PrPodatkiBesedila* zetoni);
  int32_t SporociOznake(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                        PrPodatkiBesedila* zetoni);
  void PreveriSurovoBesedilo(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                             int32_t stavek);
  // Reports one chosen finding; the number of words to move on by, or -1
  // when the sentence's reporting must end.
  int32_t Sporoci(int32_t koda, int32_t beseda, int32_t branje, const char* besedilo, PrPodatkiBesedila* analiza,
                  PrNapakeBesedila* napake, int32_t stavek, PrPodatkiBesedila* zetoni);
  void VejicaVStavku(int32_t beseda, const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake);
  int32_t PredlagajObliko(int32_t koda, int32_t beseda, int32_t branje, const char* besedilo,
                          PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, PrPodatkiBesedila* zetoni);
  int32_t PredlagajZamenjavo(int32_t koda, int32_t beseda, int32_t branje, const char* besedilo,
                             PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                             PrPodatkiBesedila* zetoni);
  // A reading's entry as a sense of its verb whose frame the usage guides
  // advise against (its valency record names another entry as its second
  // value): 1 when the clause's analysis uses that frame (word beseda in its
  // predicate, a member opened by the sense's preposition), 0 when it does
  // not, -1 when the entry is no such sense.
  int32_t RabaVStavku(int32_t idGesla, int32_t beseda, const char* analiza);
  // The clause rebuilt from the places of the sense's record o that differ
  // from the correct frame l; reports the sentence-usage twin of code and
  // returns the words to move on by, 0 when nothing could be rebuilt, -1
  // when the suggestion passes its limit.
  int32_t PredlagajVezavo(int32_t koda, int32_t beseda, const T_VEZAVEGESLA& o, const T_VEZAVEGESLA& l,
                          const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t stavek,
                          PrPodatkiBesedila* zetoni);
  void PreveriKoli(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake);
  void JeTujOdstavek(const PrPodatkiBesedila* analiza, int32_t prvaBeseda, int32_t steviloBesed);

  const char* besediloPreverjanja = nullptr;
  const PrPodatkiBesedila* analizaPreverjanja = nullptr;
};
