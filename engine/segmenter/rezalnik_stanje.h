// The state of one segmentation call and the small text tests the loop and
// the word rules share. Internal to the segmenter.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/segmenter/rezalnik1.h"

// How far a special-token element or the word look-ahead may read from its
// start. Bounding both keeps segmentation linear in the text: without it,
// a long run that the word rules cut into many short words (such as
// "aa-aa-aa-...") would be rescanned from every word.
constexpr uint64_t OKNO_POSEBNEGA_ZETONA = 512;

// The first byte at or after a position that belongs to a set or ends a
// run (white space, NUL, the end of the text), remembered so that asking
// again from a later position of the same run costs nothing: the scans of a
// whole call add up to one pass over the text.
struct NaslednjiZnak {
  uint64_t od = 1;
  uint64_t najden = 0;  // od > najden: nothing remembered

  template <class Clan>
  uint64_t Poisci(const char* t, uint64_t p, uint64_t meja, Clan clan) {
    if (p < od || p > najden) {
      od = p;
      najden = p;
      while (najden < meja && !clan(t[najden]) && t[najden] != ' ' && t[najden] != '\t' && t[najden] != '\n' &&
             t[najden] != '\r' && t[najden] != '\v' && t[najden] != '\f')
        ++najden;
    }
    return najden;
  }
};

struct PrRezalnik1::Stanje {
  PrPodatkiBesedila* pb;
  const char* t;
  uint64_t meja;        // bytes to segment; the text ends there
  int64_t najvecStavkov;
  const T_DoLoCeNiRaZrEz* razrezi;
  T_LTXNASTAVITVE* nastavitve;
  int32_t jezik;

  uint64_t polozaj = 0;
  bool vBesedi = false;
  uint64_t zacetekBesede = 0;
  bool stavek = false;
  int narekovaj = 0;        // 0 none, 1 the sentence began with a quotation mark, 2 quoted speech goes on
  bool narekovajPreverjen = false;
  bool vseStevke = false, vseVelike = false, samoCrke = false;
  uint64_t zascitenKonec = 0;

  // Quick tests that rule out a URL, an e-mail address or a protected word
  // before their elements scan the run.
  NaslednjiZnak znakURL, znakEPoste, pika;

  // A token entry (the further int the tagger owns is cleared).
  void ShraniZeton(uint64_t zacetek, uint64_t dolzina, int32_t razred, int32_t vrsta) {
    const int32_t i = pb->steviloBesed;
    pb->zacetekBesede[i] = static_cast<int32_t>(zacetek);
    pb->dolzinaBesede[i] = static_cast<int32_t>(dolzina);
    pb->vrstaBesede[i] = razred;
    pb->vrstaZetona[i] = vrsta;
    pb->rezervaBesede[i] = 0;
    pb->DodajBesedo();
  }
  // Stores the open word up to `konec` (an ordinary word token) and closes it.
  void ZapriBesedo(uint64_t konec) {
    if (!vBesedi) return;
    vBesedi = false;
    ShraniZeton(zacetekBesede, konec - zacetekBesede, BESEDA_BESEDA, VB_NAVADNA);
  }
  // Opens a sentence at the current token count unless one is open.
  void OdpriStavek() {
    if (stavek) return;
    stavek = true;
    pb->prvaBesedaStavka[pb->steviloStavkov] = pb->steviloBesed;
  }
  // Stores the open sentence (when it has a token) and its segment entry, and
  // closes it.
  void ShraniStavek(uint8_t zastavice) {
    if (!stavek) return;
    stavek = false;
    const int32_t i = pb->steviloStavkov;
    const int32_t besed = pb->steviloBesed - pb->prvaBesedaStavka[i];
    if (besed <= 0) return;
    pb->steviloBesedStavka[i] = besed;
    pb->DodajStavek();
    const int32_t j = pb->steviloOdstavkov;
    pb->prviStavekOdstavka[j] = i;
    pb->steviloStavkovOdstavka[j] = 1;
    pb->zastaviceOdstavka[j] = zastavice;
    pb->DodajOdstavek();
  }
  // Segment flags of a sentence that ends without a closing quotation mark.
  uint8_t ZastaviceKonca() const { return narekovaj == 0 ? 0 : narekovaj == 1 ? 3 : 1; }

  // The byte at i, 0 at and beyond the end.
  char B(uint64_t i) const { return i < meja ? t[i] : 0; }
  bool Zacne(uint64_t i, const char* s) const {
    for (; *s; ++s, ++i)
      if (B(i) != *s) return false;
    return true;
  }
};

inline bool JeStevka(char c) { return c >= '0' && c <= '9'; }
inline bool JeAsciiCrka(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool JeAsciiCrkaAliStevka(char c) { return JeAsciiCrka(c) || JeStevka(c); }
