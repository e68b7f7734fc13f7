// Source form of the built-in ending tables: row sequences (suffixes with
// their tags) and runs (lemma ending, stem, sequence) in table order.
#pragma once

namespace koncnice {

struct T_ZAPOREDJE {
  const char* ime;
  const char* vrstice;  // "suffix: tag tag; suffix: tag"
};

struct T_TEK {
  const char* osnovaLeme;
  const char* osnova;
  const char* zaporedje;
};

extern const T_ZAPOREDJE Zaporedja[];  // ended by a null name
extern const T_TEK TekiSL[];           // ended by a null lemma ending
extern const T_TEK TekiDE[];

}  // namespace koncnice
