// The valency-frame check of a clause candidate (PrAnaliza1::PreveriOkvirStavka):
// the frame of the candidate's predicate is prepared against the label, the
// clause's top-level members in the work text W are matched to its slots in
// passes, and a dependent clause that a slot takes is split off into the
// result string as a DST group and checked against the next frame.
//
// ROkvirStavka runs one check over the state of one OceniStavek call
// (T_OCENA_STAVKA). It owns nothing: it writes the candidate, the label, W,
// R, the adjustment and the working frame record of that state. Every
// failed test refuses the candidate (false); the texts are read within their
// NUL and their members within the member's length, and a frame's slot count
// is read clamped to the ten slots a record holds.
//
// The frame preparation, the pass driver and the split are in
// okvir_stavka.cpp; one pass over the members in okvir_clani*.cpp.
#pragma once

#include <cstdint>

#include "engine/parser/ocena_stavka.h"
#include "engine/parser/skupine.h"

class PrAnaliza1;

namespace okvir {

constexpr int32_t MEST = ocena_stavka::OKVIR_MEST;
constexpr int32_t VLOG = 10;  // role digits '0' to '9'
// A pass runs per dependent clause; a clause has fewer members than W has
// characters, so this is never reached by well-formed text.
constexpr int32_t NAJVEC_PREHODOV = 1000;

// Slot kinds and member kinds (the codes slots and members are compared by).
enum : int32_t {
  OSEBEK = 1,
  PREDMET1 = 2,
  PREDMET2 = 3,
  PREDMET3 = 4,
  PREDMET4 = 5,
  PRD = 8,
  PRI = 9,
  CLENEK = 10,
  LEKS = 11,           // lexicalised group, any letter
  CLENEK_SL = 12,      // particle; also lexical match A in Slovenian
  PREDLOZNA = 13,      // prepositional complement of lexical match B
  ODVISNI = 14,        // dependent clause (GND/GNL default)
  ODVISNI_A = 15,
  ODVISNI_I = 16,
  ODVISNI_P = 17,
  LEKS_A = 18,
  POD = 19,
  ODVISNI_T = 20,
  PDL = 21,
  LEKS_J = 22,
  ODVISNI_24 = 24,     // the PVD clause-opening form
  LEKS_C = 25,
  LEKS_N = 27,
  GOVOR = 28,          // GOV group
  ODVISNI_32 = 32,
  ODVISNI_Z = 36,
  LEKS_K = 40,
  PDO_Y = 1000,
  PDO_VPRASAJ = 1001,
  PDO_KLIC = 1002,
};

// Frame flags and slot flags tested by name in more than one place.
enum : uint32_t {
  MESTO_NEOBVEZNO = 0x1,
  MESTO_IZKLJUCENO = 0x4,
  MESTO_NEOBVEZNO2 = 0x40000,
  MESTO_LEKS_Y = 0x200000,
};

// One slot of a frame, read out of the record.
struct T_MESTO {
  uint8_t vloga = 0;
  uint8_t vrsta = 0;
  uint32_t zastavice = 0;
  uint32_t id = 0;
  uint32_t idOznake = 0;
};

// Slot count of a frame, clamped to 0..MEST.
int32_t SteviloMest(const T_VEZAVEGESLA& f);
T_MESTO Mesto(const T_VEZAVEGESLA& f, int32_t i);
void ZapisiMesto(T_VEZAVEGESLA* f, int32_t i, const T_MESTO& m);
inline uint32_t Zastavice(const T_VEZAVEGESLA& f) { return static_cast<uint32_t>(f.zastavice); }
// Kind of slot i; 0 outside the slots in use.
int32_t VrstaMesta(const T_VEZAVEGESLA& f, int32_t i);
// Whether some slot in use has kind v.
bool ImaVrsto(const T_VEZAVEGESLA& f, int32_t v);
// The marker character of a role number; roles above 9 are written as '9'.
inline char CrkaVloge(int32_t vloga) { return static_cast<char>('0' + (vloga < 0 ? 0 : vloga > 9 ? 9 : vloga)); }
inline int32_t IndeksVloge(int32_t vloga) { return vloga < 0 ? 0 : vloga > 9 ? 9 : vloga; }

// Whether v is one of the listed values.
template <class T, class... U>
bool Med(T v, U... vrednosti) {
  return ((v == static_cast<T>(vrednosti)) || ...);
}

// Character i of a text of length n; 0 outside it.
inline char Znak(const char* t, int32_t n, int32_t i) { return i >= 0 && i < n ? t[i] : 0; }
// Whether the text of length n holds `s` at position i (within n). Letter
// by letter and inline: the member classification asks this of every member
// with many short literals, most of which differ in their first letters.
inline bool JeNa(const char* t, int32_t n, int32_t i, const char* s) {
  if (t == nullptr || i < 0) return false;
  if (s[0] == 0) return i <= n;
  for (int32_t j = 0; s[j] != 0; ++j)
    if (i + j >= n || t[i + j] != s[j]) return false;
  return true;
}
// Whether the first n characters of t hold s.
bool Vsebuje(const char* t, int32_t n, const char* s);
// The hexadecimal number at position i, read no further than n.
uint32_t SestnajstiskoNa(const char* t, int32_t n, int32_t i);
// Length of the node at t within the first n characters: through its
// matching ")" or to n.
int32_t DolzinaVozlisca(const char* t, int32_t n);
// The same for a NUL-terminated text of at most n characters from t: an
// unclosed node runs to the text's end, and nothing past the node is read.
int32_t DolzinaVozliscaVBesedilu(const char* t, int32_t n);
// Replaces n characters at `od` of the NUL-terminated text (capacity bytes
// with the NUL) by m characters of s; false, and nothing changed, when the
// range is outside the text or the result would not fit.
bool Zamenjaj(char* t, int32_t kapaciteta, int32_t od, int32_t n, const char* s, int32_t m);
// The member kind of a lexicalised letter: 'a' 18, 'j' 22, 'c' 25, 'n' 27,
// 'k' 40, any other 11.
int32_t VrstaPoCrki(char c);
// Whether slot kind `mesto` (flags `zastaviceMesta`, the next slot's kind
// `naslednja`) accepts member kind `clan` with member flags `zastaviceClana`
// besides equal kinds.
bool SprejmeVrsto(int32_t mesto, uint32_t zastaviceMesta, int32_t naslednja, int32_t clan, int32_t zastaviceClana);

}  // namespace okvir

// What one pass over the members leaves for the checks after it.
struct T_PREHOD_OKVIRJA {
  int32_t uporabe[okvir::MEST] = {};  // members that took each slot
  int32_t vloge[okvir::VLOG] = {};    // members given each role digit
  char clan[DOLZINA_LASTNOSTI] = {};  // the member record, compared with a later PDL
  int32_t drugiStavek = 0;            // role of the slot a dependent clause took, 0 none
  int32_t odpiranja = 0;              // clause-opening members counted (c)
  int32_t pdo = 0;                    // '-'-marked PDO members
  int32_t caka = 0;                   // a member found no slot while a form is expected
  int32_t pricakovanaOblika = 0;      // the expected-form mark
  int32_t nedolocniku[okvir::MEST] = {};  // members left to each slot of the infinitive's frame
};

class ROkvirStavka {
 public:
  ROkvirStavka(PrAnaliza1* a, T_OCENA_STAVKA* o);

  // The whole check: the frame prepared against the label, then passes
  // with their checks and splits.
  // False refuses the candidate. The candidate's frame pointers are put back
  // as they were on every exit (the working record dies with the call).
  bool Preveri();

  // --- frame preparation (okvir_stavka.cpp) ---
  bool PreveriPredKopijo();  // label, special lemma and reflexives against the first frame
  bool IzberiOkvir();        // the frame to match by M, rearranged per language
  bool PreveriProtiOznaki(); // frame flags against the label
  // --- after a pass ---
  bool PreveriPrehod();      // use counts, elided objects, repeated roles
  bool PredlogPredmetaZaseden(const T_VEZAVEGESLA& okv, uint8_t vloga) const;  // kind 13 of the role used
  bool LociDrugiStavek();    // the split and the next frame

  // --- one pass (okvir_clani*.cpp) ---
  bool Prehod();

  // The frame the candidate's first frame pointer designates.
  T_VEZAVEGESLA& Okvir() const;

  T_PREHOD_OKVIRJA prehod;

 private:
  enum class Izid { NAPREJ, ZAVRNI, KONEC };

  // Pieces of the frame preparation.
  bool PreurediSlovensko(T_VEZAVEGESLA* f);
  bool PreurediAngl(T_VEZAVEGESLA* f);
  bool PreveriPonovljeneVloge();
  bool PremakniClaneVR();
  bool NaslednjiOkvir();

  // Pieces of a pass: each handles one member at W + *p, may rewrite W, and
  // leaves in *p the position of the member's end (the walk goes on after
  // it); KONEC ends the walk.
  Izid Clan(int32_t* p, bool prvi);
  Izid OdpiraStavek(int32_t* p, bool gnp, bool vrsta24);
  Izid LeksikalnoA(int32_t zacetek, int32_t prs, bool* ujemanje);
  Izid LeksikalnoB(int32_t* p, bool* ujemanje);
  Izid Clenek(int32_t p);
  Izid NajdiMesto(int32_t p, int32_t vrsta, int32_t zastavice, bool prvi, bool prekoPZV);
  int32_t MestoNedolocnika(int32_t vrsta, int32_t zastavice) const;
  Izid Oceni(int32_t p, int32_t mesto, int32_t vrsta, int32_t zastavice, bool prvi);
  int32_t VprasalnaBeseda(const char* odv, int32_t n) const;
  bool ProstiDajalnik(int32_t p, int32_t vrsta);
  bool PovedkovniPridevnik() const;
  // Fit of the member at slot i: 1 taken, 0 the search goes on, -1 refuse.
  int32_t Ustreza(int32_t p, int32_t mesto, int32_t vrsta, bool prekoPZV);
  int32_t UstrezaLeksikalno(int32_t p, int32_t mesto, int32_t vrsta);
  int32_t UstrezaPOD(int32_t p, int32_t mesto);
  int32_t UstrezaBrezId(int32_t p, int32_t mesto, int32_t vrsta, bool prekoPZV);
  int32_t UstrezaZId(int32_t p, int32_t mesto);
  bool PrepisiY(int32_t p);
  bool ZdruziPredlozni(int32_t p, int32_t skupina, int32_t vez, int32_t drugi);
  // The member kind and flags of the member at p and the action its row
  // takes; `cilj` the node the slot search fits (the member itself, or the
  // node after the preposition of a PDO's "(+PZV" prefix); `dolzina` the
  // member's length as measured here, -1 after a row rewrote the member.
  int32_t Razvrsti(int32_t p, int32_t* vrsta, int32_t* zastavice, int32_t* cilj, int32_t* dolzina);

  // Helpers over W and the candidate.
  int32_t DolzinaW() const;
  int32_t DolzinaClana(int32_t p) const;
  // W was rewritten beyond its marker letters (text moved, replaced or
  // appended): member lengths measured before no longer hold.
  void PrepisanW() { izmerjeniClen_ = -1; }
  void Oznaci(int32_t p, char oznacevalec);
  void Vloga(int32_t p, int32_t mesto);
  bool Parameter(int32_t k) const;
  char Atribut(int32_t i) const;
  int32_t StMest() const;
  bool ProstoMestoVrste(int32_t v) const;
  bool NadaljujePrekinjeni() const;
  bool PriredniNedolocnik() const;

  PrAnaliza1* a_;
  T_OCENA_STAVKA* o_;
  T_STANJE_ANALIZE* k_;
  T_VEZAVEGESLA* prvi_ = nullptr;  // the candidate's frame pointers at the start
  T_VEZAVEGESLA* drugi_ = nullptr;
  T_VEZAVEGESLA* tretji_ = nullptr;
  // The member DolzinaClana measured last and its length: the walk asks for
  // one member's length many times (its row, each slot it tries, its end).
  // The rows' letter rewrites keep every bracket, so only PrepisanW clears it.
  mutable int32_t izmerjeniClen_ = -1;
  mutable int32_t izmerjenaDolzina_ = 0;
};
