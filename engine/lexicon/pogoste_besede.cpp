// The source languages' 100 most frequent words in entity text, lower case,
// in the order of their frequency.
#include "engine/lexicon/pogoste_besede.h"

namespace {

// Letters outside ASCII are written as entities ("&scaron;e"), so a word matches only text in the
// same entity form. The position matters as well as the word, because T_SKUPNIPODATKIZBIRKE has
// one place per frequent word in its arrays of counts and first readings. The bound is fixed: a
// word too many does not compile, a word too few leaves a null pointer at the end.
const char* const kSlovenske[STEVILO_POGOSTIH] = {
    "je", "in", "v", "se", "da", "na", "so", "ki", "ne", "za", "pa", "bi", "z", "ni", "s", "po",
    "ga", "to", "&scaron;e", "sem", "kot", "&ccaron;e", "ko", "ali", "tako", "tudi", "si", "od",
    "iz", "bo", "bil", "pri", "mu", "bilo", "lahko", "o", "&zcaron;e", "kaj", "bila", "jo", "vse",
    "jih", "rekel", "do", "sta", "kar", "tem", "med", "mi", "naj", "samo", "nekaj", "kako", "tega",
    "ker", "ve&ccaron;", "ob", "pred", "ta", "k", "prav", "le", "ti", "zdaj", "vendar", "me",
    "potem", "te", "zaradi", "ji", "a", "kakor", "zato", "smo", "saj", "bom", "zelo", "bili",
    "toda", "ni&ccaron;", "vedno", "brez", "svoje", "bolj", "bodo", "proti", "niso", "ste", "jim",
    "spet", "vam", "ima", "ampak", "pod", "dobro", "ter", "sam", "zakaj", "&ccaron;len", "vsi"};

const char* const kAngleske[STEVILO_POGOSTIH] = {
    "the", "and", "of", "to", "a", "i", "in", "was", "it", "that", "he", "you", "his", "with",
    "had", "her", "for", "is", "not", "as", "on", "at", "be", "said", "she", "my", "him", "have",
    "me", "this", "by", "all", "but", "from", "which", "they", "were", "so", "or", "them", "one",
    "would", "out", "are", "up", "we", "an", "been", "could", "no", "there", "their", "will",
    "what", "if", "do", "when", "your", "into", "who", "more", "very", "like", "time", "some",
    "then", "about", "know", "see", "down", "now", "man", "any", "than", "its", "can", "did",
    "little", "only", "must", "over", "other", "back", "us", "again", "before", "thought", "our",
    "has", "two", "through", "way", "go", "never", "much", "where", "made", "day", "came",
    "should"};

// "sie" stands at indexes 5 and 30, so code that maps a word back to its place must allow for
// duplicates.
const char* const kNemske[STEVILO_POGOSTIH] = {
    "und", "die", "der", "in", "den", "sie", "zu", "sich", "mit", "auf", "das", "von", "nicht",
    "war", "er", "an", "ein", "dem", "es", "ich", "eine", "des", "als", "auch", "f&uuml;r",
    "hatte", "ist", "noch", "dass", "wie", "sie", "aus", "so", "nach", "einen", "ihr", "um",
    "ihre", "vor", "aber", "wurde", "einem", "wieder", "du", "einer", "werden", "&uuml;ber", "nur",
    "mir", "bei", "was", "sein", "mich", "bis", "mehr", "ihren", "seine", "waren", "ihn", "dann",
    "durch", "schon", "wird", "wir", "immer", "hat", "oder", "ihm", "konnte", "sind", "seinen",
    "wenn", "wurden", "haben", "jetzt", "ihrer", "man", "sagte", "unter", "zeit", "sehr", "diese",
    "etwas", "nun", "w&uuml;rde", "seiner", "ab", "meine", "doch", "kam", "uns", "hatten",
    "da&szlig;", "ihrem", "dich", "dir", "w&auml;hrend", "habe", "gegen", "dieser"};

// Albanian, French and Croatian have placeholder lists: one word in every
// place.
struct Ponovljena {
  const char* besede[STEVILO_POGOSTIH];
  // Storing one pointer in every place lets a caller walk a placeholder list like a full one,
  // without meeting a null.
  explicit Ponovljena(const char* beseda) {
    for (const char*& b : besede) b = beseda;
  }
};

const Ponovljena kAlbanske("lis");
const Ponovljena kFrancoske("est");

}  // namespace

// The arrays are static, so the caller frees nothing. They have no closing null: a loop must stop
// after STEVILO_POGOSTIH words, and the result must be tested for null first.
const char* const* VrniPogosteBesede(int32_t jezik) {
  switch (jezik) {
    case KODA_SL: return kSlovenske;
    case KODA_EN: return kAngleske;
    case KODA_DE: return kNemske;
    case KODA_SQ: return kAlbanske.besede;
    case KODA_FR:
    // Croatian shares the French case, so both codes return the same pointer.
    case KODA_HR: return kFrancoske.besede;
    default: return nullptr;
  }
}
