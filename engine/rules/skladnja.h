// RSkladnja: the rules over one parsed sentence. It walks the sentence's
// analysis text (bracket notation, the first analysis only: up to the first
// '&') node by node and hands every node to the first rule whose pattern
// matches it: the comma rules (skladnja_vejice.cpp) and the rules of grammar
// and word forms (skladnja_slovnica.cpp). A few rules run before and after
// the walk over the whole text.
//
// Words are chunk word indexes as the analysis writes them in its "[...]"
// groups; every read of the analysis text, of a word or of a tag is bounded,
// so a malformed analysis never reads past its data.
#pragma once

#include <cstdint>

#include "engine/rules/predlog.h"

class PrPodatkiBesedila;
class PrNapakeBesedila;
class PrPravopisnik1;

class RSkladnja {
 public:
  RSkladnja(PrPravopisnik1& pravopisnik, const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
            int32_t stavek);

  // Checks the sentence: 0, or -2 when its analysis is not a parse ('*').
  int32_t Preveri();

  // The word lists of one node share this buffer.
  static constexpr int32_t NAJVEC_BESED = 2000;

 private:
  // --- the walk (skladnja.cpp)
  void Sprehod();
  // Tries the rules on the node at v in their order; the position from which
  // the walk goes on (v + 1 unless a rule moves it).
  const char* ObdelajVozlisce(const char* v);

  // --- reading the analysis
  // Character i of the node (or text) at v; 0 past its end.
  static char Znak(const char* v, int32_t i);
  // The text from character i of v begins with niz (bounded).
  static bool Zacne(const char* v, int32_t i, const char* niz);
  // The node at v has category k (three letters at characters 2 to 4).
  static bool Kategorija(const char* v, const char* k);
  // Attribute letters from character 5 begin with the text a.
  static bool Atributi(const char* v, const char* a);
  // Label letter k (from 1) of the sentence's clause label.
  char CrkaOznake(int32_t k) const;
  // The node's length in characters (to its ')'), bounded by the text.
  static int32_t Dolzina(const char* v);
  // The first occurrence of niz from od on, before the first '&'; null.
  const char* Najdi(const char* od, const char* niz) const;
  // The first occurrence of niz inside the node at v; null.
  static const char* VVozliscu(const char* v, const char* niz);
  // The node at v holds niz (before its end).
  static bool Vsebuje(const char* v, const char* niz) { return VVozliscu(v, niz) != nullptr; }
  // A decimal number at *t of at most nine digits, advancing past them; -1
  // without digits or with more.
  static int32_t BeriStevilo(const char** t);
  // The analysis part that a reference "S.P" at t names (sentence S of the
  // chunk, after its P-th '&'), ended by ')' or ','; null when the number
  // is malformed, the sentence does not exist or has no parse, or the part
  // does not. *konecDela gets the part's end (its '&' or the text's end).
  const char* DelSklica(const char* t, const char** konecDela) const;
  // The node's words into besede_ (mode of ZberiIndekseBesed); their count.
  int32_t Zberi(const char* v, int32_t nacin = 0);
  int32_t Prva() const { return stBesed_ > 0 ? besede_[0] : -1; }
  int32_t Zadnja() const { return stBesed_ > 0 ? besede_[stBesed_ - 1] : -1; }

  // --- words (chunk indexes)
  bool BesedaKosa(int32_t w) const;
  bool BesedaPovedi(int32_t w) const;
  bool Locilo(int32_t w) const;
  // Word w reads as t (ignoring ASCII case; exactly when t begins with '!').
  bool Je(int32_t w, const char* t) const;
  // Word w is a comma.
  bool Vejica(int32_t w) const { return Je(w, "!,"); }
  // Word w is a mark that opens a parenthetical or a quotation in place of
  // a comma: a dash, an opening bracket or an opening (or undirected)
  // quotation mark. After a closing one a comma may still be missing.
  bool OdpiraVrivek(int32_t w) const;
  // The punctuation node at v is a comma (its first word), not a bracket,
  // dash, quotation mark, colon or semicolon that the parse put where a
  // comma could stand; the comma rules judge comma nodes only.
  bool VejicaVozlisca(const char* v);
  // Word w is one of the texts of the list (ended by null).
  bool JeEna(int32_t w, const char* const* seznam) const;
  // The tag of word w's first reading ("" without one).
  const char* Oznaka(int32_t w) const;
  // Whether a reading of word w has a tag the test accepts (the parse may
  // have chosen another reading).
  template <class F>
  bool KateroBranje(int32_t w, F&& test) const;
  // Records an error on the sentence.
  void Napaka(int32_t koda, int32_t raven, int32_t prva, int32_t stevilo, int32_t vrsta,
              const char* predlog = nullptr);

  // --- comma rules (skladnja_vejice.cpp)
  void VejicaPoVezniku();             // 111, 112, 113: before the walk
  // 131 and 132 (labels with attribute 16 'm' or 'o'); true when the
  // label is one.
  bool VrivekPriredja(const char* v);    // 131
  bool VrivekZaVeznikom(const char* v);  // 132
  void Ogovor(const char* v);          // 80
  void PoPristavku(const char* v);     // 115
  void PoPrilastkovem(const char* v);  // 117 (PLO)
  void PredPrimerjavo(const char* v);  // 82 (LOC t)
  void PoUvodu(const char* v);         // 74, 89
  bool VrinjenoPorocanje(int32_t w) const;  // a reporting clause opens at w
  void PredKot(const char* v);         // 82 (VEZ o d n)
  void VNastevanju(const char* v);     // 83
  void PredVeznikom(const char* v);    // 107
  void Nedolocnik(const char* v);      // 5, 6, 117 (IGP)
  void Tropicje(const char* v);        // 100
  void PoPriredjem(const char* v);     // 116
  void ZSklicem(const char* v);        // 123, 124, 5
  void VejicaKot(const char* v);       // 82, 129 (LOC q v)
  // The tag is a clause's verb form: finite, imperative, conditional or an
  // l-participle.
  static bool OsebnaOblika(const char* t);
  // The tag is a noun or an adjective in the nominative.
  static bool Imenovalnik(const char* t);
  // A reading of a word from od to konec - 1 is one (the parse may have
  // chosen another reading of a verb form).
  bool ImaOsebnoObliko(int32_t od, int32_t konec) const;
  // "kot" before word w opens a clause (a reading of a word up to the next
  // punctuation mark is a clause's verb form) or an insertion that a comma
  // closes.
  bool OdpiraStavek(int32_t w) const;
  // The comma c closes a subordinate clause that an earlier comma of the
  // sentence opened.
  bool ZapiraOdvisniStavek(int32_t c) const;
  void PredDatumom();                  // 5: after the walk

  // --- rules of grammar and word forms (skladnja_slovnica.cpp)
  void PrihodnjikDeleznik();              // 133: before the walk
  void LastnostiOsebka(const char* v);    // subject features (STA with ';')
  // 84, 86, 73, then 131 and 132, then 106; true when one handled the label.
  bool PravilaStavka(const char* v);
  void TrpnikPovedek(const char* v);      // 62, 91 (PVD)
  void TrpnikPredmet(const char* v);      // 62, 91 (PR4, PR2)
  void ZanikanjeTozilnik(const char* v);  // 4
  // 50, 51 (SVP, OSZ), 49 (OSB); the position the walk goes on from.
  const char* Povratni(const char* v, bool* obdelano);
  void Podjetje(const char* v);           // 76
  void FazniGlagol(const char* v);        // 98
  void DolocnaOblika(const char* v);      // 92, 94, 99 (PFR)
  void SkupinaDSF(const char* v);         // 93, 16, 125 (DSF)
  void Datum(const char* v);              // 101
  void DvojniPrimernik(const char* v);    // 102
  void Ura(const char* v);                // 122
  void ImeInPriimek(const char* v);       // 17
  void SpolOsebka(const char* v);         // 120
  // 105: the relative "kateri" for "ki"; true when the node is one.
  bool Kateri(const char* v);
  // Word f, a relative pronoun, has a genitive reading that possesses the
  // noun after it ("katere vrednost") and agrees with the antecedent.
  bool RodilnikSvojine(int32_t f);
  void OdvecniSvojilni();                 // 96: after the walk

  // The clause rules one by one; each true when the label is its own.
  bool PomozniGlagol(const char* v);       // 84
  bool VelelnikVOdvisniku(const char* v);  // 86
  bool Zanikanje(const char* v);           // 73
  bool OsebekNedolocnika(const char* v);   // 106
  bool SvojilniPovratni(const char* v);    // 50, 51 (SVP)
  bool OsebniPovratni(const char* v);      // 50, 51 (OSZ)
  bool DrugaOsebaStavka(int32_t w, const char* t) const;
  void UjemanjeOdvisnika(const char* v);   // 125
  // The definite form of the adjective of the DOL node under "(-DPF:" at
  // v into predlog_; true when the word does not already read so. With
  // drugacna the form must also differ from the tag's own form.
  bool DolocniPridevnik(const char* v, bool drugacna);

  // --- helpers of the grammar rules (skladnja_slovnica.cpp)
  // Attribute letter k (from 1) of the node at v.
  static char Atribut(const char* v, int32_t k) { return Znak(v, 4 + k); }
  // v + i when the text at v has at least i characters, else "".
  static const char* Od(const char* v, int32_t i);
  // A hexadecimal id at t (read no further than the walked text); 0 when
  // there is none or it is not a valid id.
  int32_t Id(const char* t) const;
  // The lemma of word w's first reading (0 without one).
  int32_t Lema(int32_t w);
  // The form of the lemma with the tag; null when the lexicon has none.
  const char* Oblika(int32_t lema, const char* oznaka);
  // The lemma of a lexicon entry pattern ("svoj+Z*"); 0 when unknown.
  int32_t LemaVzorca(const char* vzorec);
  // Marks every live reading of words prva to prva + n - 1 with the code;
  // with brezK not those whose tag letter 18 is 'k'.
  void OznaciBranja(int32_t prva, int32_t n, int32_t koda, bool brezK);
  // A word of the node at v reads first as a verb: an object group that
  // holds one is a clause the parse took for the object, and its case is
  // not judged.
  bool ImaGlagol(const char* v);
  // The sentence has a negated verb: a negated form or "ne" before a verb.
  bool ZanikanGlagol() const;
  // The clause head at pvd ("(0PVD:(-GGL:{id}...") is an entry of "biti".
  bool GlagolBiti(const char* pvd);
  // The node that encloses the node at v in the analysis; null at the top.
  const char* Nadrejeno(const char* v) const;
  // The head predicate ("(0PVD") among the direct members of the clause at
  // v; null without one.
  const char* GlavniPovedek(const char* v) const;
  // The object group at v belongs to an infinitive clause that is a member
  // of a clause headed by "biti": the infinitive is the copula's subject.
  bool PredmetNedolocnikaKopule(const char* v);
  // predlog_ differs (ignoring case) from the words of the node at v.
  bool DrugacenOdBesed(const char* v);
  // The error with predlog_ as its suggestion (kind 1), or with none
  // (kind 0) when predlog_ is empty or overflowed.
  void NapakaSPredlogom(int32_t koda, int32_t raven, int32_t prva, int32_t stevilo);

  PrPravopisnik1& p_;
  const char* besedilo_;
  PrPodatkiBesedila* analiza_;
  PrNapakeBesedila* napake_;
  int32_t stavek_;
  const char* a_ = "";        // the analysis text (from its '*')
  const char* konec_ = "";    // its first '&' or its end
  int32_t plo_ = 0;           // PLO counter
  int32_t besede_[NAJVEC_BESED] = {};
  int32_t stBesed_ = 0;
  // Subject features: person, number, gender letters and the subject kind
  // (0 none, 1, 2); the group's feature record.
  char osebaOsebka_ = 0, steviloOsebka_ = 0, spolOsebka_ = 0;
  int32_t vrstaOsebka_ = 0;
  char lastnostiOsebka_[10] = {};
  RPredlog predlog_;
  // The head of the possessive judged last (50, 51): not judged again as a
  // personal pronoun when the walk reaches it.
  const char* svojilni_ = nullptr;
};
