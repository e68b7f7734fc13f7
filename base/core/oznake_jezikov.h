// The names the web's protocols use for languages and character sets, mapped
// to Windows identifiers: language tags ("sl-si", "en") to language
// identifiers (LANGID), charset names ("utf-8") to code pages and back.
// Tags match on their beginning and without regard to case: "en-GB", "en_gb"
// and even "english" find their rows; a country the table lacks falls back to
// the language's own row.
#pragma once

#include <cstdint>

// One row of a language-tag table: the identifier, the lower-case tag, and
// the table of the language's countries (sorted by tag; none: 0 and null). A
// row with countries carries the primary-language identifier alone.
struct T_OZNAKAJEZIKA {
  uint32_t jezik;
  const char* oznaka;
  uint64_t steviloDrzav;
  const T_OZNAKAJEZIKA* drzave;
};

// One row of the charset table: code page and lower-case name.
struct T_NABORZNAKOV {
  uint32_t kodnaTabela;
  const char* ime;
};

constexpr uint64_t STEVILO_JEZIKOV = 59;
constexpr uint64_t STEVILO_NABOROV = 28;
constexpr int32_t JEZIK_NEZNAN = 127;              // unknown tag
constexpr uint32_t KODNA_TABELA_NEZNANA = 0xFFFFFFFFu;  // unknown charset

extern const T_OZNAKAJEZIKA TabelaJezikov[STEVILO_JEZIKOV];
extern const T_NABORZNAKOV TabelaNaborov[STEVILO_NABOROV];

// Binary search of one table level; a matching row with countries goes on
// into its country table when punctuation ("-", "_") follows the row's tag.
// The tag ends at the length or a 0. JEZIK_NEZNAN when nothing matches.
int32_t NajdiJezikVTabeli(const T_OZNAKAJEZIKA* tabela, uint64_t n, const char* oznaka,
                          uint64_t dolzina);
int32_t NajdiJezikVTabeli(const T_OZNAKAJEZIKA* tabela, uint64_t n, const char16_t* oznaka,
                          uint64_t dolzina);

// The language identifier of a tag over the main table.
int32_t NajdiJezikOznake(const char* oznaka, uint64_t dolzina);
int32_t NajdiJezikOznake(const char16_t* oznaka, uint64_t dolzina);

// The code page of the first charset whose name equals the given one without
// regard to case (the name ends at the length or a 0); KODNA_TABELA_NEZNANA
// when none.
uint32_t NajdiKodnoTabelo(const char* ime, uint64_t dolzina);
uint32_t NajdiKodnoTabelo(const char16_t* ime, uint64_t dolzina);

// The name of the first charset with the code page, or null.
const char* NajdiImeNabora(uint32_t kodnaTabela);
