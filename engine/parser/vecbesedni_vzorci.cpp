// Candidate nodes from the multi-word patterns of the lexicon.
//
// Every candidate node of a sentence comes from one pattern of one to five
// words (T_VNOSSEZNAMA, the lexicon's phrase list). A pattern word matches a
// live reading of a token by entry id, tag id and a test of the reading's tag
// text, or, as a literal, a punctuation token by its text. A digit in a
// word's text is an agreement variable: the first word that reaches it binds
// the tag letter there, and later words must show the same letter. The
// descriptor of a complete match is the pattern's descriptor with each digit
// replaced by its bound letter.
//
// The walk is a recursion over the pattern's words, so it is at most five
// deep. Each path carries its own copy of the bindings and of the readings
// chosen so far (T_POT_VZORCA by value), so alternatives never see each
// other's choices. Everything read from the pattern list (word count, texts,
// the descriptor) and from the text data (reading indexes, token spans) is
// bounded before use: the list comes from a data file.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/parser/analiza1.h"

namespace {

// A token this long or longer is never matched.
constexpr int32_t NAJDALJSI_ZETON = 512;
// Pattern words; also the recursion depth.
constexpr int32_t BESED_VZORCA = T_VOZLISCE_ANALIZE::ELEMENTOV;
constexpr int32_t DOLZINA_BESEDILA = static_cast<int32_t>(sizeof(T_VNOSSEZNAMA::elementi[0]));
constexpr int32_t DOLZINA_IMENA = static_cast<int32_t>(sizeof(T_VNOSSEZNAMA::ime));
static_assert(DOLZINA_IMENA == T_VOZLISCE_ANALIZE::DOLZINA_OPISA + 1, "a pattern's descriptor fills a node's");

// Word entry of a literal word (it matches a punctuation token by its text).
constexpr int32_t GESLO_DOBESEDNO = -1;
// Word entry and tag of a word without that constraint.
constexpr int32_t GESLO_KATEROKOLI = 0;
constexpr int32_t OZNAKA_KATEROKOLI = -1;
// In a word's text: any tag letter.
constexpr char POLJUBNA_CRKA = '?';
// A tag letter past the tag's end reads as this: the tag layout leaves a
// letter the form does not depend on as '-', or ends the tag before it.
constexpr char PRAZNA_CRKA = '-';
// An agreement digit that no word bound.
constexpr char NEVEZANO = '-';

// Descriptor positions, counted from 0: the category is letters 0-2, the
// agreement letters 3-14, the attribute letters from 15 on.
constexpr int32_t DOLZINA_KATEGORIJE = 3;
constexpr int32_t ATRIBUT_1 = 15;  // sort of head, conjunction or punctuation
constexpr int32_t ATRIBUT_2 = 16;
constexpr int32_t ATRIBUT_3 = 17;
constexpr int32_t ATRIBUT_6 = 20;
constexpr int32_t ATRIBUT_8 = 22;

// A node of a word standing for a noun takes this letter at ATRIBUT_3 and
// its case at SKLON_OPISA: a general or indefinite pronoun as a noun head
// (JED: "vse", "drugih"), or a free adverb (CLK) of a preposition and an
// adjective ("od starejših", "za starejše").
constexpr char SAMOSTALNISKA_RABA = 'n';
constexpr int32_t SKLON_OPISA = 5;

// A noun head that takes this letter at ATRIBUT_8 stands only right after a
// word of quantity: an adjective standing for a noun in the genitive
// singular ("nekaj slabega", "nič posebnega", "kaj novega"). Anywhere else
// such genitive nodes only multiplied the readings of every adjective
// without its noun (treebank dev parse time about +15 %).
constexpr char PO_KOLICINI = 'k';
constexpr const char* kBesedeKolicine[] = {"nekaj",  "ni&ccaron;", "ni&ccaron;esar", "kaj",   "marsikaj",
                                           "veliko", "malo",       "ve&ccaron;",      "manj",  "dosti",
                                           "precej", "mnogo",      "toliko",          "koliko"};

// Whether the word at p lets a node with the letter `po` at ATRIBUT_8 follow.
bool PredhodnikDovoli(PrAnaliza1& a, char po, int32_t p) {
  if (po != PO_KOLICINI) return true;
  if (p < 0) return false;
  for (const char* beseda : kBesedeKolicine)
    if (a.JeBeseda(p, beseda)) return true;
  return false;
}

// Letter i of a descriptor, 0 past its end.
char Crka(const char* opis, int32_t i) {
  for (int32_t k = 0; k < i; ++k)
    if (opis[k] == 0) return 0;
  return opis[i];
}

bool JeKategorija(const char* opis, const char* kategorija) {
  return std::strncmp(opis, kategorija, DOLZINA_KATEGORIJE) == 0;
}

// Length of a text in a fixed field that a 0 may or may not end.
int32_t DolzinaPolja(const char* polje, int32_t velikost) {
  const void* konec = std::memchr(polje, 0, static_cast<size_t>(velikost));
  return konec ? static_cast<int32_t>(static_cast<const char*>(konec) - polje) : velikost;
}

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// The text test of a pattern word against a tag text: '?' takes any letter,
// a digit binds the letter or must meet the letter it is bound to, any other
// character must be equal. Bindings change only when the test succeeds.
bool UstrezaOznaki(const char* besedilo, int32_t dolzina, const char* oznaka, char* vezave) {
  char nove[10];
  std::memcpy(nove, vezave, sizeof nove);
  bool konecOznake = false;
  for (int32_t i = 0; i < dolzina; ++i) {
    konecOznake = konecOznake || oznaka[i] == 0;
    const char t = konecOznake ? PRAZNA_CRKA : oznaka[i];
    const char v = besedilo[i];
    if (v == POLJUBNA_CRKA) continue;
    if (JeStevka(v)) {
      char& vez = nove[v - '0'];
      if (vez == 0) vez = t;
      if (vez != t) return false;
      continue;
    }
    if (v != t) return false;
  }
  std::memcpy(vezave, nove, sizeof nove);
  return true;
}

// Node flags of a filled descriptor: which categories may enter a
// hypothesis as phrase-level units.
uint32_t ZastaviceOpisa(const char* opis) {
  const char a1 = Crka(opis, ATRIBUT_1), a2 = Crka(opis, ATRIBUT_2), a3 = Crka(opis, ATRIBUT_3);
  bool fraza = false;
  if (JeKategorija(opis, "PRV")) {
    fraza = a3 != 'p';
  } else if (JeKategorija(opis, "PRS")) {
    fraza = a3 != 'q';
  } else if (JeKategorija(opis, "VEZ")) {
    fraza = a1 == 'v';
  } else if (JeKategorija(opis, "LOC")) {
    fraza = a1 == 'v' && a2 != 'x' && a2 != 'y' && a2 != 'z' && a2 != 'q';
  } else {
    static const char* const kFraze[] = {"JED", "DPR", "PRE", "CLN", "PRP", "PRD", "PCP", "SCP", "POU", "CLE"};
    for (const char* k : kFraze) fraza = fraza || JeKategorija(opis, k);
    fraza = fraza || std::strncmp(opis, "DX", 2) == 0;
  }
  return fraza ? VOZLISCE_FRAZA : 0u;
}

// Whether the word at p has a live reading in the case as a noun, or also
// as an adjective when `pridevnik`.
bool ImaImenskoBranje(const PrAnaliza1& a, int32_t p, char sklon, bool pridevnik) {
  if (p < 0 || p >= a.steviloBesed || a.VrstaBesede(p) != BESEDA_BESEDA) return false;
  for (int32_t i = 0, n = a.SteviloBranj(p); i < n; ++i) {
    const TOznakaBesede& b = *a.Branje(p, i);
    if (!PrAnaliza1::Zivo(b)) continue;
    const char* t = a.Oznaka(b);
    const int32_t mesto = t[0] == 'S' ? 4 : t[0] == 'P' && pridevnik ? 5 : -1;
    if (mesto > 0 && Crka(t, mesto) == sklon) return true;
  }
  return false;
}

// Pattern class of the pattern's own descriptor: 1 for the patterns that
// link (conjunctions, question words and their kin).
int32_t RazredOpisa(const char* opis) {
  const char a1 = Crka(opis, ATRIBUT_1);
  const bool povezuje = JeKategorija(opis, "VEZ") || JeKategorija(opis, "VPR") ||
                        (JeKategorija(opis, "PRS") && a1 == 'v') ||
                        (JeKategorija(opis, "PRV") && Crka(opis, ATRIBUT_6) == 'r') ||
                        (JeKategorija(opis, "JED") && (a1 == 'r' || a1 == 'e'));
  return povezuje ? 1 : 0;
}

// The element whose reading gives a node its word bindings: 0 or 1 for the
// verbal heads and their kin, the last element for the complement forms;
// -1 for a node without bindings.
int32_t GlavaVezav(const char* opis, int32_t elementov) {
  const char a1 = Crka(opis, ATRIBUT_1), a3 = Crka(opis, ATRIBUT_3);
  if (JeKategorija(opis, "GND") || JeKategorija(opis, "GNL")) return elementov - 1;
  if (JeKategorija(opis, "GVE")) return a3 == 'b' ? 1 : 0;
  static const char* const kPrvi[] = {"GOS", "GDE", "IGP", "IGR", "IGS", "GPR"};
  for (const char* k : kPrvi)
    if (JeKategorija(opis, k)) return 0;
  if (JeKategorija(opis, "PRV") && a3 == 'p') return 0;
  if (JeKategorija(opis, "PRS") && a3 == 'q') return 0;
  if (JeKategorija(opis, "VEZ") && a1 == 'v' && Crka(opis, ATRIBUT_6) == 'v') return 0;
  return -1;
}

}  // namespace

int32_t PrAnaliza1::IzpolniOpisVzorca(int32_t vzorec, char* izhod, const char* vezave) const {
  std::memset(izhod, 0, DOLZINA_IMENA);
  if (vzorci == nullptr || vzorec < 0 || vzorec >= steviloVzorcev) return 0;
  const char* ime = vzorci[vzorec].ime;
  const int32_t n = std::min(DolzinaPolja(ime, DOLZINA_IMENA), DOLZINA_IMENA - 1);
  for (int32_t i = 0; i < n; ++i) {
    const char c = ime[i];
    izhod[i] = !JeStevka(c) ? c : vezave[c - '0'] != 0 ? vezave[c - '0'] : NEVEZANO;
  }
  return 0;
}

bool PrAnaliza1::NajdiVecbesedniVzorec(int32_t polozaj, int32_t vzorec, int32_t beseda, T_POT_VZORCA pot,
                                       int32_t zacetek, int32_t prvihLem) {
  const int32_t kapaciteta = static_cast<int32_t>(std::min<int64_t>(meje::VOZLISC, vozlisca.kapaciteta));
  if (steviloVozlisc >= kapaciteta) return false;
  if (vzorci == nullptr || vzorec < 0 || vzorec >= steviloVzorcev) return false;
  const T_VNOSSEZNAMA& v = vzorci[vzorec];
  if (v.steviloElementov < 1 || v.steviloElementov > BESED_VZORCA || beseda < 0 || beseda > v.steviloElementov)
    return false;
  if (beseda == v.steviloElementov) return ZakljuciVecbesedniVzorec(vzorec, pot, zacetek, polozaj, prvihLem);

  const int32_t n = steviloBesed;
  if (polozaj < 0 || polozaj >= n || Beseda(polozaj) < 0 || DolzinaBesede(polozaj) >= NAJDALJSI_ZETON) return false;
  const char* besedilo = v.elementi[beseda];
  const int32_t dolzina = DolzinaPolja(besedilo, DOLZINA_BESEDILA);
  const int32_t geslo = v.idGesel[beseda];
  const int32_t oznaka = v.idOznak[beseda];

  if (geslo == GESLO_DOBESEDNO) {
    // A literal word: a punctuation token with exactly this text. It
    // starts the first-lemma count again.
    if (VrstaBesede(polozaj) == BESEDA_BESEDA || DolzinaBesede(polozaj) != dolzina ||
        std::memcmp(BesediloBesede(polozaj), besedilo, static_cast<size_t>(dolzina)) != 0)
      return false;
    pot.branja[beseda] = -1;
    NajdiVecbesedniVzorec(polozaj + 1, vzorec, beseda + 1, pot, zacetek, 0);
    return false;
  }
  // A word without any constraint would match every reading: it matches none.
  if (geslo == GESLO_KATEROKOLI && oznaka == OZNAKA_KATEROKOLI && v.rezervirano[beseda] == 0 && dolzina == 0)
    return false;

  const int32_t branj = SteviloBranj(polozaj);
  const int32_t prvo = vhod->prvaOznakaBesede[Beseda(polozaj)];
  bool istoGeslo = true;  // readings 0 to i all share the first reading's entry
  for (int32_t i = 0; i < branj; ++i) {
    const TOznakaBesede& b = *Branje(polozaj, i);
    istoGeslo = istoGeslo && b.idGesla == Branje(polozaj, 0)->idGesla;
    if (!Zivo(b)) continue;
    if (geslo != GESLO_KATEROKOLI && b.idGesla != geslo) continue;
    // The kept mark (bit 30) is no part of the tag.
    if (oznaka != OZNAKA_KATEROKOLI && static_cast<uint32_t>(oznaka) != (b.idOznake & MASKA_OZNAKE)) continue;
    T_POT_VZORCA naprej = pot;
    if (!UstrezaOznaki(besedilo, dolzina, Oznaka(b), naprej.vezave)) continue;
    naprej.branja[beseda] = prvo + i;
    // A reading covers at least its own token, so the walk always moves on.
    const int64_t naslednji = static_cast<int64_t>(polozaj) + std::max(b.steviloBesed, 1);
    if (naslednji > n) continue;
    NajdiVecbesedniVzorec(static_cast<int32_t>(naslednji), vzorec, beseda + 1, naprej, zacetek,
                          prvihLem + (istoGeslo ? 1 : 0));
  }
  return false;
}

bool PrAnaliza1::ZakljuciVecbesedniVzorec(int32_t vzorec, const T_POT_VZORCA& pot, int32_t zacetek, int32_t konec,
                                          int32_t prvihLem) {
  const T_VNOSSEZNAMA& v = vzorci[vzorec];
  char opis[DOLZINA_IMENA];
  IzpolniOpisVzorca(vzorec, opis, pot.vezave);
  // A word standing for a noun (a pronoun as a head: "za vse", "z drugimi";
  // a preposition with an adjective as a free adverb: "od starejših") is no
  // node where a noun or an adjective of its case follows ("za vse ljudi",
  // "od drugih ljudi"): the word is then that noun's modifier. The free
  // adverb is neither where its word is also a noun ("na Japonskem"): the
  // prepositional phrase stands then.
  if (Crka(opis, ATRIBUT_3) == SAMOSTALNISKA_RABA) {
    const char sklon = Crka(opis, SKLON_OPISA);
    if (ImaImenskoBranje(*this, konec, sklon, true)) return true;
    if (JeKategorija(opis, "CLK") && ImaImenskoBranje(*this, konec - 1, sklon, false)) return true;
  }
  if (JeKategorija(opis, "JED") && !PredhodnikDovoli(*this, Crka(opis, ATRIBUT_8), zacetek - 1)) return true;
  T_VOZLISCE_ANALIZE& z = vozlisca[steviloVozlisc];
  std::memset(&z, 0, sizeof z);
  std::memcpy(z.Opis, opis, sizeof z.Opis);
  z.Zastavice = ZastaviceOpisa(z.Opis);
  z.RazredVzorca = RazredOpisa(v.ime);
  z.Enota = zacetek;
  z.SteviloElementov = static_cast<int16_t>(v.steviloElementov);
  z.SteviloBesed = static_cast<int16_t>(konec - zacetek);
  z.VrednostIskanja = static_cast<int16_t>(prvihLem);
  for (int32_t e = 0; e < BESED_VZORCA; ++e) z.Branja[e] = e < v.steviloElementov ? pot.branja[e] : -1;

  // Word bindings of the head reading. The head must be one of the
  // pattern's elements and matched through a reading, not literally.
  const int32_t glava = GlavaVezav(z.Opis, v.steviloElementov);
  if (glava >= 0 && glava < v.steviloElementov && zbirka != nullptr) {
    const int32_t r = z.Branja[glava];
    if (r >= 0 && r < vhod->steviloOznak) {
      const TOznakaBesede& b = vhod->oznake[r];
      if (zbirka->VrniVezaveGesla(b.idGesla, &z.Vezave) >= 0) {
        z.NajdenaVezava = 1;
        if (b.opisi[0] != 0)
          zbirka->VrniLastnostiOpisa(b.opisi[0], nullptr, nullptr, nullptr, &z.LastnostiOpisa, nullptr, nullptr);
      } else {
        z.Vezave = T_VEZAVEGESLA{};
      }
    }
  }
  ++steviloVozlisc;
  return steviloVozlisc < static_cast<int32_t>(std::min<int64_t>(meje::VOZLISC, vozlisca.kapaciteta));
}

int32_t PrAnaliza1::DodajVecbesednaVozlisca(int32_t polozaj) {
  const int32_t prvo = steviloVozlisc;
  for (int32_t j = 0; vzorci != nullptr && j < steviloVzorcev; ++j) {
    const int32_t w = vzorci[j].steviloElementov;
    if (w < 1 || w > BESED_VZORCA) continue;
    if (polozaj + w > poved.Konec || polozaj + w > steviloBesed) continue;
    T_POT_VZORCA pot = {};
    std::fill(std::begin(pot.branja), std::end(pot.branja), -1);
    NajdiVecbesedniVzorec(polozaj, j, 0, pot, polozaj, 0);
  }
  if (steviloVozlisc - prvo > 1) {
    std::stable_sort(vozlisca.p + prvo, vozlisca.p + steviloVozlisc,
                     [](const T_VOZLISCE_ANALIZE& a, const T_VOZLISCE_ANALIZE& b) {
                       if (a.SteviloBesed != b.SteviloBesed) return a.SteviloBesed > b.SteviloBesed;
                       return a.Branja[0] < b.Branja[0];
                     });
  }
  return 0;
}
