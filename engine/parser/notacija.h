// The bracket notation of analyses: one description of its characters,
// positions, markers, categories and fixed forms, shared by every writer and
// reader of analyses (the node grammar, the chart, the evaluator, the rule
// checker), so that no rule spells a bare literal or a bare offset.
//
// A node is "(" + marker + three-letter category + attribute letters + a
// separator + a body + ")". The body is child nodes separated by ",", or a
// leaf: an optional value group "{...}", an optional id group
// "{entry;id,id}", a word group "[i,j]" and an optional tag group "<id>";
// or nothing. "()" is an empty slot. "(" marker "#" n ("#" n)* ")" refers to
// constituent n of the chart (further numbers are alternatives), "(@" n
// ("," n)* ")" to sentence parts. There is no escaping and there are no
// blanks; only '(' and ')' change the bracket depth.
//
// The readers here never read past the text's length bound or its NUL, and
// answer -1 on text that does not have the form; they never crash on
// arbitrary input (tools/fuzz_notacija feeds them such input). The text
// limits of the notation are in engine/parser/meje.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/parser/meje.h"

namespace notacija {

// --- characters ---
constexpr char ODPRI = '(';
constexpr char ZAPRI = ')';
constexpr char LOCILO_SOROJENCEV = ',';  // between sibling nodes and list items
constexpr char ODPRI_IDJE = '{';         // id group or value group
constexpr char ZAPRI_IDJE = '}';
constexpr char LOCILO_IDJEV = ';';       // between the entry id and the description ids
constexpr char ODPRI_BESEDE = '[';       // word group
constexpr char ZAPRI_BESEDE = ']';
constexpr char ALTERNATIVA_BESED = '/';  // "[/]": the words belong to another copy
constexpr char ODPRI_OZNAKO = '<';       // tag group
constexpr char ZAPRI_OZNAKO = '>';
constexpr char SKLIC_CLENA = '#';
constexpr char SKLIC_DELA = '@';
constexpr char LOCILO_DELA_IZHODA = '.';  // "@c.i" in the analyses written to the output

// --- separators: the character that ends a node's head ---
constexpr char LOCILO = ':';           // the plain node
constexpr char LOCILO_RAZLICICE = ';'; // a variant with its own score
constexpr char LOCILO_KAZNI = '!';     // a conjunction under a penalty
constexpr char LOCILO_PIKE = '.';      // the punctuation unit after a clause copy
constexpr char LOCILO_PLUS = '+';      // subordinate-clause reference, the plus form
constexpr char LOCILO_MINUS = '-';     // the same, the minus form

// --- positions inside a node, counted from its "(" ---
constexpr int32_t POLOZAJ_OZNACEVALCA = 1;
constexpr int32_t POLOZAJ_KATEGORIJE = 2;
constexpr int32_t DOLZINA_KATEGORIJE = 3;
constexpr int32_t POLOZAJ_LASTNOSTI = 5;
// Length of "(" + marker + category: the prefix that readers compare.
constexpr int32_t DOLZINA_GLAVE = 5;

// --- markers (position 1) ---
constexpr char NAVADNO = '-';
constexpr char POVEDEK = '0';           // head of a clause's predicate
constexpr char PRVA_VLOGA = '1';        // '1' to '9': argument role of the predicate
constexpr char ZADNJA_VLOGA = '9';
constexpr char NADALJNJI_DEL = '*';     // further part; skipped by the special-lemma scans
constexpr char RAZLICICA = '+';
constexpr char PO_ZASTAVICI = '!';      // written after a position flag; turned back into '-'
constexpr char KANDIDAT = '=';          // clause label of a candidate with a mode or form
constexpr char PRZ_VEZNIKA = 'q';
constexpr char PDO_VEZNIKA = 'a';
constexpr char VSTAVLJEN = 'n';         // a reference expanded without its wrapper
// A digit marker of a clause or group written inside another group is
// shifted 17 places, so that '0' to '9' read 'A' to 'J' there.
constexpr int32_t ZAMIK_VGNEZDENIH = 'A' - '0';

constexpr bool JeStevkaOznacevalca(char c) { return c >= '0' && c <= '9'; }
constexpr bool JePremaknjenOznacevalec(char c) { return c >= 'A' && c <= 'J'; }
// '0'-'9' to 'A'-'J'; any other marker stays.
constexpr char Premakni(char c) { return JeStevkaOznacevalca(c) ? static_cast<char>(c + ZAMIK_VGNEZDENIH) : c; }
// 'A'-'J' back to '0'-'9'; any other marker stays.
constexpr char Odmakni(char c) { return JePremaknjenOznacevalec(c) ? static_cast<char>(c - ZAMIK_VGNEZDENIH) : c; }
// The role number 1-9 of a role marker, shifted or not; 0 for any other.
constexpr int32_t VlogaOznacevalca(char c) {
  const char d = Odmakni(c);
  return d >= PRVA_VLOGA && d <= ZADNJA_VLOGA ? d - '0' : 0;
}
// Whether the character may stand at position 1 of a node.
bool JeOznacevalec(char c);

// --- categories (positions 2 to 4) ---
namespace kat {
constexpr char SFR[] = "SFR", DSF[] = "DSF", JED[] = "JED", PFR[] = "PFR", DPF[] = "DPF", PRE[] = "PRE";
constexpr char SIP[] = "SIP", SVP[] = "SVP", ISP[] = "ISP", PRK[] = "PRK", PRV[] = "PRV", PRF[] = "PRF";
constexpr char PRS[] = "PRS", PRP[] = "PRP", PZA[] = "PZA", PZV[] = "PZV", IGP[] = "IGP", IGS[] = "IGS";
constexpr char IGG[] = "IGG", IPP[] = "IPP", IGR[] = "IGR", PLO[] = "PLO", SAM[] = "SAM", SAZ[] = "SAZ";
constexpr char OSZ[] = "OSZ", NOZ[] = "NOZ", PRZ[] = "PRZ", VPR[] = "VPR", STS[] = "STS", STV[] = "STV";
constexpr char XLE[] = "XLE", DOL[] = "DOL", IMP[] = "IMP", CLN[] = "CLN", CLE[] = "CLE", MED[] = "MED";
constexpr char LOC[] = "LOC", VEZ[] = "VEZ", ODV[] = "ODV", OSB[] = "OSB", PR1[] = "PR1", PR2[] = "PR2";
constexpr char PR3[] = "PR3", PR4[] = "PR4", PRI[] = "PRI", PRD[] = "PRD", ZVA[] = "ZVA", PPR[] = "PPR";
constexpr char POD[] = "POD", PDL[] = "PDL", PVD[] = "PVD", NPD[] = "NPD", GGL[] = "GGL", GPO[] = "GPO";
constexpr char GPT[] = "GPT", GSE[] = "GSE", GNE[] = "GNE", GNP[] = "GNP", GNL[] = "GNL", GND[] = "GND";
constexpr char GPR[] = "GPR", PDO[] = "PDO", PVP[] = "PVP", GOV[] = "GOV", ZBR[] = "ZBR", ORI[] = "ORI";
constexpr char DST[] = "DST", POV[] = "POV", STA[] = "STA", STC[] = "STC";
}  // namespace kat

// Character i of a NUL-terminated text, 0 past its end (the text is not
// read beyond its NUL).
inline char ZnakNiza(const char* t, size_t i) {
  for (size_t j = 0; j < i; ++j)
    if (t[j] == 0) return 0;
  return t[i];
}

// Whether the text t begins with the literal p (never read past t's NUL).
inline bool ZacneZ(const char* t, const char* p) { return std::strncmp(t, p, std::strlen(p)) == 0; }

// Whether the node at t (its "(") has the category: bounded by the text's
// NUL, so a short text is simply not that node.
bool JeKategorija(const char* t, const char* kategorija);
// Categories whose first brace group is a value group, not an id group.
bool ImaVrednost(const char* kategorija);

// --- clause label: "(-STA" + 16 attribute letters + ':' (22 characters) ---
constexpr char kOznakaStavka[] = "(-STA";
constexpr char kOznakaDopolnila[] = "(-STC:";  // label of a complement clause
constexpr int32_t ATRIBUTOV_STAVKA = 16;
constexpr int32_t POLOZAJ_LOCILA_STAVKA = POLOZAJ_LASTNOSTI + ATRIBUTOV_STAVKA;  // 21
constexpr int32_t DOLZINA_OZNAKE_STAVKA = POLOZAJ_LOCILA_STAVKA + 1;           // 22
// Position of attribute i (from 0) in the label.
constexpr int32_t PolozajAtributa(int32_t i) { return POLOZAJ_LASTNOSTI + i; }
// Whether the text begins with a whole clause label (any marker).
bool JeOznakaStavka(const char* t);
// Attribute i of the label, 0 when i is outside 0-15 or the text ends first.
char AtributStavka(const char* t, int32_t i);
// Sets attribute i; false (nothing written) when i is outside 0-15 or the
// text ends before the attribute.
bool NastaviAtributStavka(char* t, int32_t i, char c);

// --- fixed forms ---
constexpr char kOvojSamostalniski[] = "(-SFR:(-DSF:";  // noun-phrase wrapper
constexpr char kJedro[] = "(-JED:";                    // its head group
constexpr char kPredponaPriredja[] = "(-SFR:(-CLE:";   // coordination constituent
constexpr char kOvojPredloga[] = "(-PFR:(-DPF:";       // prepositional-phrase wrapper
constexpr char kClenPredloga[] = "(-DPF:";
constexpr char kPristavek[] = "(-SIP:";
constexpr char kOvojPovedkovegaDolocila[] = "(-PDOc:";
constexpr char kOvojRodilnika[] = "(-ISP:";
constexpr char kSklicAlternativ[] = "(-#";
constexpr char kNanosnik[] = ",(-ORI:";
constexpr char kGovorZunaj[] = "(-GOV:(-ZBR:()))";      // quoted part outside the clause
constexpr char kIzpuscenOsebek[] = "(-OSB:(-ZBR:()))";
constexpr char kIzpuscenPredmet4[] = ",(-PR4:(-ZBR:()))";
constexpr char kIzpuscenPredmetD[] = ",(-PRD:(-ZBR:()))";
constexpr char kPrazenClen[] = "(-ZBR:())";
constexpr char kVstavljenOsebek[] = "(-OSB:(-SFR:(-DSF:(-JED:(-NOZ";
constexpr char kOsebekGlagola[] = "(-SFR:(-DSF:(-JED:(-OSZn";
constexpr char kOsebekGlagolaKonec[] = ":[])),(-LOCwv:[]),";
constexpr char kVrinjenStavek[] = "(-PDOn:(-IGR:";
constexpr char kOvojStopnje21[] = "(-PFR:(-DPF:(-IGPdb-c:";
constexpr char kPovedkovoDolociloPredloga[] = "(-PDOn:(-PZV:(-PRE:";
constexpr char kOdvisniStavek[] = "DST-tv--:";  // after ",(" + role digit
constexpr char kAlternativaSkupine[] = "(-POV:";
constexpr char kNadomestnaAnaliza[] = "/(-STC:";
constexpr char kPovezovalniDelI[] = "(-STAdio-------------:)";
constexpr char kPovezovalniDelN[] = "(-STAdnn-------------:)";
constexpr char kPrazneBesede[] = "[]";
constexpr char kTujeBesede[] = "[/]";
// A copy of the node t (n characters, never past its NUL) that stands for
// words of another clause: marker '-', every word group with content
// becomes "[/]", an empty one stays "[]".
std::string KopijaTujegaVozlisca(const char* t, size_t n);
constexpr char PRVA_ALTERNATIVA = '*';   // before the first "(-POV:" item of a group
constexpr char NADALJNJA_ALTERNATIVA = '&';
// Characters of the noun-phrase and prepositional-phrase wrappers, which a
// reference with marker 'n' leaves out.
constexpr int32_t DOLZINA_OVOJA = sizeof kOvojSamostalniski - 1;
static_assert(DOLZINA_OVOJA == 12 && sizeof kOvojPredloga - 1 == 12, "the wrappers a reference with marker n leaves out");

// --- reading a node ---

// A span of the text: offset from the node's "(" of the group's opening
// character and its length through the closing one; offset -1 when absent.
struct T_RAZPON {
  int32_t zacetek = -1;
  int32_t dolzina = 0;
  bool Je() const { return zacetek >= 0; }
};

enum : int32_t {
  VOZLISCE_NAVADNO = 0,
  VOZLISCE_PRAZNO = 1,       // "()"
  VOZLISCE_SKLIC_CLENA = 2,  // "(" marker "#" ...
  VOZLISCE_SKLIC_DELA = 3,   // "(@" ...
};

// One node as read by PreberiVozlisce. Offsets count from the node's "(".
struct T_PREBRANO_VOZLISCE {
  static constexpr int32_t OTROK = 64;

  int32_t vrsta = VOZLISCE_NAVADNO;
  char oznacevalec = 0;             // 0 for "()" and part references
  char kategorija[DOLZINA_KATEGORIJE + 1] = {};
  int32_t steviloLastnosti = 0;     // attribute letters from POLOZAJ_LASTNOSTI
  char locilo = 0;                  // the separator character
  int32_t polozajLocila = 0;
  T_RAZPON vrednost, idji, besede, oznaka;  // the leaf's groups
  int32_t steviloOtrok = 0;         // every child node
  int32_t otroci[OTROK] = {};       // offsets of the first OTROK children
  int32_t dolzina = 0;              // through the node's closing ")"
};

// Reads the head of the node at t (at most `dolzina` characters, stopping at
// a NUL): marker, category, attributes and separator. The offset after the
// separator, or -1 when the text does not begin with a node head.
int32_t PreberiGlavo(const char* t, int32_t dolzina, T_PREBRANO_VOZLISCE* v);
// Reads the whole node at t within the bound: its head, then either a run of
// groups ("{...}" at most twice, "[...]", "<...>", in that order), or child
// nodes separated by ",", or nothing, then its ")". A reference is read by
// the reference readers below. The node's length, or -1 when the text is not
// one whole node (unclosed, a stray character, a group left open).
int32_t PreberiVozlisce(const char* t, int32_t dolzina, T_PREBRANO_VOZLISCE* v);

// --- references ---

struct T_SKLIC_CLENA {
  static constexpr int32_t ALTERNATIV = 160;  // the chart writes at most 150

  char oznacevalec = 0;
  int32_t clen = 0;                  // the first non-zero number
  int32_t steviloAlternativ = 0;     // non-zero numbers after it
  int32_t alternative[ALTERNATIV] = {};  // the first ALTERNATIV of them
};

// Reads "(" marker "#" n ("#" n)* ")" at t within the bound. Numbers are
// decimal; 0 is a placeholder and is passed over. Every non-zero number
// must be below `steviloClenov` (the table's entry count). The reference's
// length, or -1: no digits after a "#", a number past 2^31 - 1 or not below
// the table's count, no non-zero number, or no closing ")".
int32_t PreberiSklicClena(const char* t, int32_t dolzina, int32_t steviloClenov, T_SKLIC_CLENA* s);

struct T_SKLIC_DELA {
  static constexpr int32_t DELOV = 30;

  int32_t stevilo = 0;       // every number of the list
  int32_t deli[DELOV] = {};  // the first DELOV of them
};

// Reads "(@" n ("," n)* ")" at t within the bound; every number must be
// below `steviloDelov`. The reference's length, or -1 (an empty item, a
// number too large, a stray character, no closing ")").
int32_t PreberiSklicDela(const char* t, int32_t dolzina, int32_t steviloDelov, T_SKLIC_DELA* s);

}  // namespace notacija
