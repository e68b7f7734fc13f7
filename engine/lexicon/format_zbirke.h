// The lexicon data file: the one description of its layout shared by the
// reader (PrZbirka2), the header writer and the compiler tools/lexc.
//
// All integers are little-endian and unaligned. Header offsets are absolute;
// a record id is a byte offset inside its section, 0 meaning none. Texts are
// the engine's 8-bit entity text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zbirka {

// Header (T_GLAVAZBIRKE): 188 bytes, the first 124 reserved (zero).
constexpr uint32_t VELIKOST_GLAVE = 188;
constexpr uint32_t ODMIK_DNEVA = 124;
constexpr uint32_t ODMIK_CAROVNIJE = 128;
constexpr uint32_t ODMIK_RAZLICICE = 132;
constexpr uint32_t ODMIK_ZASTAVIC = 136;
constexpr uint32_t ODMIK_IZVORA = 140;
constexpr uint32_t ODMIK_CILJA = 144;
constexpr uint32_t ODMIK_ODSEKOV = 148;  // ten 4-byte section offsets follow
constexpr uint32_t CAROVNIJA = 0x3F4A98CD;
constexpr uint32_t RAZLICICA = 16;

// Check record, in the reserved first part of the header: a mark, the
// file's length and the CRC-32C (crc32c.h) of every byte of the file except
// the record's own twelve. lexc writes it; a file without it has zeros there
// (ZapisiZbirko writes none) and is checked by its layout alone. The loader
// refuses a file whose record does not match: a cut or damaged file.
constexpr uint32_t ODMIK_PREVERITVE = 112;
constexpr uint32_t DOLZINA_PREVERITVE = 12;
constexpr uint32_t OZNAKA_PREVERITVE = 0x31534B43;  // "CKS1"
static_assert(ODMIK_PREVERITVE + DOLZINA_PREVERITVE <= ODMIK_DNEVA, "the record lies in the reserved bytes");

// Continues the CRC-32C `vsota` (0 to start) over the file's n bytes that
// start at `polozaj`, leaving out the check record's bytes.
uint32_t DodajVsoti(uint32_t vsota, uint64_t polozaj, const uint8_t* p, size_t n);

// The check record of a whole file in memory (at least VELIKOST_GLAVE
// bytes, at most 4 GiB), written into its header.
void ZapisiPreveritev(uint8_t* datoteka, size_t n);

// The ten section offsets, in header order.
enum Odsek : int {
  ODSEK_OZNAKE = 0,      // tag table (mandatory)
  ODSEK_SLOVAR = 1,      // embedded dictionary (optional)
  ODSEK_TRIE = 2,        // word trie (mandatory)
  ODSEK_LEME = 3,        // lemma records (mandatory)
  ODSEK_GESLA = 4,       // entry records (mandatory)
  ODSEK_OPISI = 5,       // description records (mandatory)
  ODSEK_INDEKS_LEM = 6,  // lemma index (mandatory)
  ODSEK_REZERVA = 7,     // never read
  ODSEK_POSEBNI = 8,     // special-id list (optional)
  ODSEK_INDEKS_OPISOV = 9,  // description hash index (optional)
  STEVILO_ODSEKOV = 10
};

// True for the six sections a file must have.
constexpr bool JeObvezenOdsek(int i) {
  return i == ODSEK_OZNAKE || i == ODSEK_TRIE || i == ODSEK_LEME || i == ODSEK_GESLA ||
         i == ODSEK_OPISI || i == ODSEK_INDEKS_LEM;
}

// Header flag bits.
constexpr uint32_t Z_TRIE12 = 1u << 0;          // trie entries carry a skipped 4-byte value
constexpr uint32_t Z_OPIS_BESEDILO = 1u << 1;   // description records carry a text
constexpr uint32_t Z_GESLO_LEMA = 1u << 2;      // entry records carry a lemma id
constexpr uint32_t Z_OPIS_CETRTA = 1u << 3;     // description records carry the fourth value
constexpr uint32_t Z_OPIS_SEZNAMA = 1u << 4;    // description records carry two extra lists
constexpr uint32_t Z_INDEKS_OPISOV = 1u << 5;   // the description hash index is present

// Scrambling. The tag-table block is XORed with a running key that advances
// after every byte; the other parts with one fixed byte each.
constexpr uint8_t KLJUC_OZNAK_ZACETEK = 0x5A;
constexpr uint8_t KLJUC_OZNAK_KRAT = 0x6D;
constexpr uint8_t KLJUC_OZNAK_PLUS = 0x3B;
constexpr uint8_t KLJUC_A = 0x2C;  // trie tails, entry texts, lemma texts
constexpr uint8_t KLJUC_B = 0x35;  // kind-0 endings; bit 7 must stay clear
constexpr uint8_t KLJUC_C = 0x71;  // description texts
static_assert((KLJUC_B & 0x80) == 0, "the ending key keeps the end bit");

// Scrambles or descrambles (the same steps) a tag-table block in place.
void PremesajOznake(uint8_t* blok, size_t n);

// Tag table: entries of 19 characters and a NUL; ended by an empty text.
constexpr uint32_t DOLZINA_OZNAKE = 19;
constexpr uint32_t VELIKOST_VNOSA_OZNAKE = 20;
constexpr uint32_t VELIKOST_TABELE_OZNAK = 340000;

// Word trie.
constexpr uint8_t TRIE_NOTRANJE = 0x80;     // inner node
constexpr uint8_t TRIE_42 = 0x10;           // inner: 42 child slots (codes 1-42), else 32
constexpr uint8_t TRIE_SKUPINA = 0x01;      // inner: one group follows the child table
constexpr uint8_t TRIE_OPISI = 0x80;        // count byte: every entry has a description list
constexpr uint8_t ZAMIK_REPA = 0x5F;        // stored tail byte = code + 0x5F, then key A
constexpr int KODA_PRESLEDEK = 32;          // space and the separators
constexpr int NAJVEC_KOD = 42;
constexpr size_t NAJDALJSA_BESEDA = 100;    // longer words are never looked up

// Trie codes of a word in entity text. Writes at most `kapaciteta` codes and
// returns their count, or -1 when a character has no code or the codes do
// not fit. Case is folded; the caron entities of c, s and z are one code each;
// any other entity is keyed character by character.
int KodirajBesedo(const char* beseda, size_t n, uint8_t* kode, size_t kapaciteta);

// The code of one ASCII character, or -1.
int KodaZnaka(unsigned char znak);

// The single code of a caron entity of c, s or z (8 bytes) at the start of
// the text, or -1.
int KodaKaronske(const char* besedilo, size_t ostane);

// Entry-record flag bits.
constexpr uint8_t G_VEZAVE = 0x20;     // a government block follows the text
constexpr uint8_t G_ENOTE = 0x40;      // multi-word unit records follow
constexpr uint8_t G_VREDNOST = 0x80;   // a value byte and a 4-byte value follow

// Government block: 4-byte flags, 4-byte second value, item count, items of
// 14 bytes (two bytes and three 4-byte values); readers keep 10.
constexpr uint32_t VELIKOST_VEZAVE = 14;
constexpr uint32_t NAJVEC_VEZAV = 10;

// Lemma records.
constexpr uint8_t LEMA_PREGIBNA = 0;     // kind 0: form groups
constexpr uint8_t LEMA_SESTAVLJENA = 1;  // kind 1: parts
constexpr uint8_t LEMA_POVEZANA = 2;     // kind 2: id pairs
constexpr uint8_t LEMA_IZPELJANA = 3;    // kind 3: government block, base lemma
constexpr uint32_t LEMA_SAMO_BESEDILO = 1u << 12;  // kind 3 flag: the text is the only form
constexpr uint32_t NAJVEC_DELOV = 40;
constexpr uint32_t NAJVEC_PAROV = 10;
constexpr uint8_t KONEC_KONCNICE = 0x80;

// Lemma index: a trie over the low four bits of the key bytes.
constexpr uint32_t REZ_INDEKSA = 16;

// Part-of-speech class of a lemma-index key (1-12), or -1.
int RazredBesedneVrste(char crka);

// Special ids: readers take at most this many.
constexpr uint32_t STEVILO_POSEBNIH = 89;

// Description hash index.
constexpr uint32_t STEVILO_VEDER = 16384;
constexpr uint32_t VELIKOST_VEDRA = 6;

// The 14-bit signature of a description text.
uint32_t IzracunajPodpisBesede(const char* besedilo, size_t n);

// Two-letter codes of the language codes 0-10.
constexpr int STEVILO_JEZIKOV = 11;
extern const char* const KodeJezikov[STEVILO_JEZIKOV];

// "PR" + source code + target code + ".QDX", e.g. "PRSLSL.QDX"; writes at
// most `kapaciteta` bytes with the NUL. False for an unknown code or no room.
bool ImeZbirke(int izvor, int cilj, char* ime, size_t kapaciteta);

// Little-endian helpers.
inline uint32_t Beri32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t Beri16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline void Pisi32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

}  // namespace zbirka
