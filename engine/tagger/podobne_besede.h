// PrSeznamPodobnihBesed: words one or two typing slips away from a word, in
// a fixed order (the first ones are the likeliest), for the tagger to try
// when the lexicon does not know the word or knows it only as another word.
// Both lists are fixed blocks allocated once, so generating allocates nothing
// and the work per word is bounded; each word clears only what the word
// before it used, so one list serves any number of words.
//
// PrPosojeniSeznamPodobnih lends a tagging call its thread's list, made at
// the thread's first word that needs one and kept for the thread's later
// calls, so a check does not pay for the list's blocks. When a thread ends
// its list is kept (up to 16 of them) for the next thread that needs one.
#pragma once

#include <cstdint>

class PrSeznamPodobnihBesed {
 public:
  static constexpr int32_t VELIKOST_PODOBNIH = 80000;
  static constexpr int32_t VELIKOST_KANDIDATOV = 50000;

  PrSeznamPodobnihBesed();
  virtual ~PrSeznamPodobnihBesed();
  PrSeznamPodobnihBesed(const PrSeznamPodobnihBesed&) = delete;
  PrSeznamPodobnihBesed& operator=(const PrSeznamPodobnihBesed&) = delete;

  // Appends the 8-bit text to the working list unless it is there already:
  // 0, or -1 when it does not fit.
  int32_t Dodaj(const char* besedilo);
  // Appends the candidates of an 8-bit word (full: also the general edits);
  // 0, or -1 when the word is too long or the working list is full.
  int32_t TvoriKandidate(const char* beseda, int32_t jezik, int32_t polno);
  // Fills podobneBesede with the similar words of a word in entity text: 0,
  // or -1 when a block is missing. Mode 100 gives the apostrophe variants.
  int32_t Ustvari(const char* beseda, int32_t jezik, int32_t nacin);

  // Result: entity-text words, each ended by 0, the list by an empty word.
  char* podobneBesede = nullptr;
  int32_t kapacitetaPodobnih = 0;
  // Working list: 8-bit (code page 1250) words; the first is the word itself.
  char* kandidati = nullptr;
  int32_t kapacitetaKandidatov = 0;

 private:
  // Offsets (+1) of the working list's strings by hash, so that a new
  // candidate is checked against the list in constant time; the list keeps
  // its order. Without this table the list is walked. An offset of the
  // 50,000-byte list and a slot of the 65,536 both fit 16 bits.
  static constexpr uint32_t VELIKOST_RAZPRSITVE = 1u << 16;
  static_assert(VELIKOST_KANDIDATOV < 0xFFFF && VELIKOST_RAZPRSITVE <= 0x10000);
  uint16_t* razprsitev = nullptr;
  // The slots written since the table was last cleared, so that clearing
  // touches only them (a word fills a few hundred of the 65,536).
  uint16_t* zasedena = nullptr;
  int32_t steviloZasedenih = 0;
  int64_t konec = 0;  // offset of the working list's closing empty string
  void Pocisti();
  bool Vpisi(const char* t, int64_t odmik);
};

// The calling thread's similar-word list for the length of one tagging call
// (or a list of its own when the thread's is lent already, to a call that
// runs inside another). Made at the first Seznam.
class PrPosojeniSeznamPodobnih {
 public:
  PrPosojeniSeznamPodobnih() = default;
  ~PrPosojeniSeznamPodobnih();
  PrPosojeniSeznamPodobnih(const PrPosojeniSeznamPodobnih&) = delete;
  PrPosojeniSeznamPodobnih& operator=(const PrPosojeniSeznamPodobnih&) = delete;

  // The list; null when memory runs out.
  PrSeznamPodobnihBesed* Seznam();

 private:
  PrSeznamPodobnihBesed* seznam_ = nullptr;
  bool nitni_ = false;  // the thread's list, given back at the end
};
