// Reading pruning of units: unit nouns that need a number before them,
// multi-word units that win over the single words they cover (with the fixed
// expressions that keep their words' readings), and the pronoun after
// ", ki" that agrees with the noun before the comma.
#include "engine/parser/ciscenje.h"

#include <algorithm>
#include <cstring>

namespace ciscenje {

namespace {

// Words after which a unit noun ("km", "EUR") may stand besides a number.
constexpr const char* kPredEnotoSL[] = {
    "v",         "tiso&ccaron;", "milijon",  "milijone", "milijona", "milijonov", "mio",
    "mio.",      "milijarda",    "milijarde", "milijardo", "milijardi", "milijard", "mrd",
    "mrd.",      "bilijon",      "bilijona", "bilijone", "bilijonov",
};
constexpr const char* kPredEnotoEN[] = {"in", "thousand", "million", "billion", "trillion"};

// Conditions of a fixed expression on the word after it.
enum : int32_t {
  POGOJ_NOBEN = 0,
  POGOJ_TRETJA_BESEDA = 1,  // a third word follows in the sentence
  POGOJ_BREZ_STEVILA = 2,   // the third word does not begin with a digit
};

// A fixed expression whose words keep their own readings although a
// multi-word unit starts at its first word: up to three words from that
// word on, each a list of alternatives ("a|b"; "*" is any word).
struct StalnaZvezaBesed {
  const char* besede[3];
  int32_t pogoj;
};

constexpr StalnaZvezaBesed kStalneZvezeSL[] = {
    {{"ni"}, POGOJ_NOBEN},
    {{"dela"}, POGOJ_NOBEN},
    {{"prihodnji"}, POGOJ_NOBEN},
    {{"prihodnje"}, POGOJ_NOBEN},
    {{"*", "pogodbe"}, POGOJ_NOBEN},
    {{"na", "primer"}, POGOJ_NOBEN},
    {{"dav&ccaron;na", "vida"}, POGOJ_NOBEN},
    {{"v", "teku"}, POGOJ_NOBEN},
    {{"iz", "lesa"}, POGOJ_NOBEN},
    {{"iz", "leta"}, POGOJ_NOBEN},
    {{"v", "tetu"}, POGOJ_NOBEN},
    {{"za", "vas"}, POGOJ_NOBEN},
    {{"za", "rojstni"}, POGOJ_NOBEN},
    {{"in", "to"}, POGOJ_NOBEN},
    {{"brez", "pomo&ccaron;i"}, POGOJ_NOBEN},
    {{"po", "zaslugi"}, POGOJ_NOBEN},
    {{"v", "splo&scaron;nem"}, POGOJ_NOBEN},
    {{"in", "podobno"}, POGOJ_NOBEN},
    {{"in", "drugo"}, POGOJ_NOBEN},
    {{"velike", "potrebe"}, POGOJ_NOBEN},
    {{"velikih", "potreb"}, POGOJ_NOBEN},
    {{"na", "zdravje"}, POGOJ_NOBEN},
    {{"*", "vlade"}, POGOJ_NOBEN},
    {{"samo", "da"}, POGOJ_NOBEN},
    {{"med", "drugim|drugimi|njimi"}, POGOJ_NOBEN},
    {{"!T.", "!J."}, POGOJ_NOBEN},
    {{"s", "tem", "ko"}, POGOJ_NOBEN},
    {{"ne"}, POGOJ_NOBEN},
    {{"sploh", "ne"}, POGOJ_NOBEN},
    {{"ampak"}, POGOJ_NOBEN},
    {{"temve&ccaron;"}, POGOJ_NOBEN},
    {{"pol", "resnice"}, POGOJ_NOBEN},
    {{"na", "vrhu"}, POGOJ_NOBEN},
    {{"*", "barve|oblike|vas|vrtu|Dunaj|Martin|drugo"}, POGOJ_NOBEN},
    {{"&scaron;e", "posebno"}, POGOJ_NOBEN},
    {{"konec", "meseca|tedna"}, POGOJ_NOBEN},
    {{"odvisno"}, POGOJ_NOBEN},
    {{"vse", "to"}, POGOJ_NOBEN},
    {{"vsega", "tega"}, POGOJ_NOBEN},
    {{"vsemu", "temu"}, POGOJ_NOBEN},
    {{"vsem", "tem"}, POGOJ_NOBEN},
    {{"na", "drugi", "strani"}, POGOJ_NOBEN},
    {{"po", "drugi", "strani"}, POGOJ_NOBEN},
    {{"pogodba", "o", "zaposlitvi"}, POGOJ_NOBEN},
    {{"brez", "ljubezni"}, POGOJ_NOBEN},
    {{"vseh", "slovenskih"}, POGOJ_NOBEN},
    {{"po", "svoje"}, POGOJ_NOBEN},
    {{"do", "kolen"}, POGOJ_NOBEN},
    {{"zdravljenje|zdravljenju|zdravljenja", "bolezni"}, POGOJ_NOBEN},
    {{"na&ccaron;in|na&ccaron;inom|na&ccaron;ina|na&ccaron;inu", "zdravljenja"}, POGOJ_NOBEN},
    {{"v", "javnosti"}, POGOJ_NOBEN},
    {{"in", "pol"}, POGOJ_NOBEN},
    {{"na", "svidenje"}, POGOJ_NOBEN},
    {{"Romeo|Romeom|Romeu|Romea", "in"}, POGOJ_TRETJA_BESEDA},
    {{"pa", "nam"}, POGOJ_NOBEN},
    {{"*", "zakona"}, POGOJ_NOBEN},
    {{"med", "temi"}, POGOJ_NOBEN},
    {{"ve&ccaron;", "kot"}, POGOJ_BREZ_STEVILA},
    {{"manj", "kot"}, POGOJ_BREZ_STEVILA},
    {{"tudi", "&ccaron;e|o&ccaron;e"}, POGOJ_NOBEN},
    {{"na", "lepem"}, POGOJ_NOBEN},
    {{"brez", "nadzora"}, POGOJ_NOBEN},
    {{"kot", "pa"}, POGOJ_NOBEN},
    {{"starim", "letom"}, POGOJ_NOBEN},
};

constexpr StalnaZvezaBesed kStalneZvezeEN[] = {
    {{"next"}, POGOJ_NOBEN},         {{"the"}, POGOJ_NOBEN},        {{"plane"}, POGOJ_NOBEN},
    {{"a", "little"}, POGOJ_NOBEN},  {{"up", "to"}, POGOJ_NOBEN},   {{"in", "part"}, POGOJ_NOBEN},
    {{"so", "long"}, POGOJ_NOBEN},   {{"*", "white"}, POGOJ_NOBEN}, {{"large"}, POGOJ_NOBEN},
    {{"of", "late"}, POGOJ_NOBEN},   {{"that", "way"}, POGOJ_NOBEN}, {{"short", "skirt"}, POGOJ_NOBEN},
};

// The longest alternative of the tables, with room to spare.
constexpr size_t NAJDALJSA_BESEDA = 40;

// Description property of a unit that must not win over its words.
constexpr int32_t OPIS_BREZ_PREDNOSTI = 4;

}  // namespace

// --- unit nouns after numbers ---

void RCiscenje::EnoteZaStevili() {
  if (n < 2) return;
  for (int32_t c = 0; c < n; ++c) {
    const int32_t p = c - 1;
    const bool zStevilom = c > 0 && (ImaZivo(p, "K") || Je(p, "!/") ||
                                     (jezik == KODA_SL && JeEnaOd(p, kPredEnotoSL)) ||
                                     (jezik == KODA_EN && JeEnaOd(p, kPredEnotoEN)));
    if (zStevilom) continue;
    for (int32_t r = Branj(c) - 1; r >= 0; --r)
      if (Zivo(c, r) && Ustreza(T(c, r), "Sq")) OdstraniBranje(c, r);
  }
}

// --- multi-word units ---

bool RCiscenje::JeIzmed(int32_t p, const char* alternative) const {
  if (std::strcmp(alternative, "*") == 0) return a.Beseda(p) >= 0;
  char beseda[NAJDALJSA_BESEDA + 1];
  for (const char* z = alternative;;) {
    const char* konec = std::strchr(z, '|');
    const size_t d = konec ? static_cast<size_t>(konec - z) : std::strlen(z);
    if (d <= NAJDALJSA_BESEDA) {
      std::memcpy(beseda, z, d);
      beseda[d] = 0;
      if (a.JeBeseda(p, beseda)) return true;
    }
    if (konec == nullptr) return false;
    z = konec + 1;
  }
}

bool RCiscenje::StalnaZveza(int32_t y) const {
  const StalnaZvezaBesed* zveze = nullptr;
  size_t stevilo = 0;
  if (jezik == KODA_SL) {
    zveze = kStalneZvezeSL;
    stevilo = std::size(kStalneZvezeSL);
  } else if (jezik == KODA_EN) {
    zveze = kStalneZvezeEN;
    stevilo = std::size(kStalneZvezeEN);
  }
  for (size_t i = 0; i < stevilo; ++i) {
    const StalnaZvezaBesed& z = zveze[i];
    int32_t besed = 0;
    bool ustreza = true;
    for (; besed < 3 && z.besede[besed] != nullptr && ustreza; ++besed)
      ustreza = VPovedi(y + besed) && JeIzmed(y + besed, z.besede[besed]);
    if (!ustreza) continue;
    if (z.pogoj == POGOJ_TRETJA_BESEDA && !VPovedi(y + 2)) continue;
    if (z.pogoj == POGOJ_BREZ_STEVILA && Je(y + 2, "#")) continue;
    return true;
  }
  return false;
}

void RCiscenje::VecbesedneEnote() {
  for (int32_t y = 0; y < n; ++y) {
    if (a.VrstaBesede(y + 1) == BESEDA_PIKA || Branj(y) == 0) continue;
    // Only a word with a live multi-word reading has a unit that could win;
    // the fixed expressions are tested after that (the answer is the same,
    // and most words have none).
    bool vecbesedna = false;
    for (int32_t r = 0, k = Branj(y); r < k && !vecbesedna; ++r) vecbesedna = Zivo(y, r) && B(y, r)->steviloBesed > 1;
    if (!vecbesedna || StalnaZveza(y) || (jezik == KODA_DE && Je(y, "von"))) continue;
    // The longest unit that may win: a date of three tokens, a number unit,
    // or a described unit that is not an adverb, not a conjunction (but
    // after "in"), not a similar word and not marked to give way.
    int32_t najdaljsa = 1;
    for (int32_t r = 0, k = Branj(y); r < k; ++r) {
      if (!Zivo(y, r)) continue;
      const TOznakaBesede& b = *B(y, r);
      if (b.steviloBesed <= najdaljsa) continue;
      const char* t = T(y, r);
      const int32_t opis = b.opisi[0];
      bool sprejeta = (b.steviloBesed == 3 && opis == 0 && Ustreza(t, "Od")) || Ustreza(t, "K");
      if (!sprejeta && opis != 0) {
        const char m = oznaka::Crka(t, oznaka::NACIN_BRANJA);
        int32_t lastnosti = 0;
        zbirka->VrniLastnostiOpisa(opis, nullptr, nullptr, nullptr, &lastnosti, nullptr, nullptr);
        sprejeta = !Ustreza(t, "R") && !(jezik == KODA_SL && Ustreza(t, "S") && y > 0 && Je(y - 1, "in")) &&
                   m != 'y' && m != 'Y' && (!Ustreza(t, "V") || Je(y, "in")) &&
                   (lastnosti & OPIS_BREZ_PREDNOSTI) == 0;
      }
      if (sprejeta) najdaljsa = b.steviloBesed;
    }
    if (najdaljsa < 2 || Zacetek(y + 1) == Zacetek(y)) continue;
    // The unit's length comes from the lexicon: its words are taken only
    // as far as the sentence goes.
    const int32_t konec = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(y) + najdaljsa, n));
    for (int32_t j = y; j < konec; ++j) {
      for (int32_t r = Branj(j) - 1; r >= 0; --r) {
        if (!Zivo(j, r)) continue;
        const int32_t tokov = B(j, r)->steviloBesed;
        if (tokov == 1 || (Ustreza(T(j, r), "K") && tokov < najdaljsa)) OdstraniBranje(j, r);
      }
    }
  }
}

// --- "ki" clauses ---

void RCiscenje::OdvisniKi() {
  if (jezik != KODA_SL) return;
  // ", ki jih" / ", ki so jih": the pronoun agrees in gender with the noun
  // (or nominal pronoun) before the comma when that is plural.
  constexpr const char* kPomozni[] = {"sem", "bi", "so"};
  for (int32_t z = 3; z + 1 < n; ++z) {
    if (!Je(z - 2, "!,") || !Je(z - 1, "ki")) continue;
    int32_t cilj = -1;
    if (Je(z, "jih")) cilj = z;
    else if (JeEnaOd(z, kPomozni) && Je(z + 1, "jih")) cilj = z + 1;
    if (cilj < 0) continue;
    auto spol = [](char c) { return c == 'm' ? 1 : c == 'z' ? 2 : c == 's' ? 4 : 0; };
    int32_t spoli = 0;
    const int32_t p = z - 3;
    for (int32_t r = 0, k = Branj(p); r < k; ++r) {
      if (!Zivo(p, r)) continue;
      if (Crka(p, r, 0) == 'S' && Crka(p, r, 3) == 'm') spoli |= spol(Crka(p, r, 2));
      if (Crka(p, r, 0) == 'Z' && Crka(p, r, 4) == 'm' && Crka(p, r, 10) == 's') spoli |= spol(Crka(p, r, 3));
    }
    if (spoli == 0) continue;
    for (int32_t r = 0, k = Branj(cilj); r < k; ++r) {
      if (!Zivo(cilj, r) || Crka(cilj, r, 0) != 'Z' || Crka(cilj, r, 4) != 'm') continue;
      const int32_t s = spol(Crka(cilj, r, 3));
      if (s != 0 && (spoli & s) == 0) OdstraniBranje(cilj, r);
    }
  }
}

}  // namespace ciscenje
