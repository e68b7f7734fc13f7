// Multi-word units: the readings of the fixed expressions and multi-word
// names that start at a token of a tagged text.
#include <cstring>

#include "base/core/kopica.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/zbirka2.h"

namespace {

// Matches the multi-word units stored with a lexicon entry against the tokens that follow and
// writes a reading for each combination of word readings that agrees. Each distinct entry among
// the current token's readings leads to its unit list in the data file. A unit is read whole, its
// words are laid over the tokens, and a backtracking search then binds the variables that fill the
// digits of the unit's tag. Derived entries and a rewritten tag can add further readings, until
// the caller's array is full.
constexpr int32_t kNajvecBranjZetona = 2500;

bool Med(char c, const char* moznosti) { return c != 0 && std::strchr(moznosti, c) != nullptr; }
constexpr uint32_t kNajvecBesed = 127;  // the word count has seven bits

struct Beseda {
  int32_t geslo;
  // Case rule: 1 marks the unit when the token starts with a small letter; 0 marks it, for source
  // KODA_SL, when a later word starts with a capital but PrestejVseVelike gives 0.
  uint32_t pravilo;
  char vzorec[20];
  int32_t zeton;     // token offset from the current token
  int32_t pokrije;   // tokens the word covers
};

struct Izpeljano {
  int32_t geslo;
  uint64_t opisi;    // file position of its description ids
  uint32_t steviloOpisov;
};

// Stores description ids into a reading as the trie lookup does: five in
// the record, the rest in a continuation ended by 0.
void ZapisiOpise(const int32_t* opisi, uint32_t n, TOznakaBesede* o) {
  uint32_t i = 0;
  for (; i < n && i < 5; ++i) o->opisi[i] = opisi[i];
  // Five or more ids fill the record and leave no 0 in it. Seven ids give five here and a block of
  // three: two ids and the closing 0.
  if (i < 5) o->opisi[i] = 0;
  if (n <= 5) return;
  auto* nadaljevanje = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, (size_t(n) - 5 + 1) * sizeof(int32_t)));
  if (nadaljevanje == nullptr) return;
  std::memcpy(nadaljevanje, opisi + 5, (size_t(n) - 5) * sizeof(int32_t));
  nadaljevanje[n - 5] = 0;
  o->nadaljevanje = nadaljevanje;
}

}  // namespace

int32_t PrZbirka2::NajdiVecbesedneEnote(uint32_t preostaloBesed, const TOznakaBesede* oznake,
                                        const int32_t* prveOznake, const int32_t* steviloOznak,
                                        TOznakaBesede* izhod, int32_t kapaciteta, int32_t indeksBesede,
                                        const PrPodatkiBesedila* podatki, const char* nizi) {
  if (preostaloBesed < 2 || oznake == nullptr || prveOznake == nullptr || steviloOznak == nullptr ||
      podatki == nullptr || nizi == nullptr || izhod == nullptr || kapaciteta <= 0 || steviloOznak[0] <= 0 ||
      steviloOznak[1] <= 0 || steviloOznak[0] > kNajvecBranjZetona) {
    return 0;
  }
  int32_t zapisanih = 0;
  // The token at an offset from the current one: its text and length.
  auto besedilo = [&](int32_t zeton) { return nizi + podatki->zacetekBesede[indeksBesede + zeton]; };
  auto dolzina = [&](int32_t zeton) { return podatki->dolzinaBesede[indeksBesede + zeton]; };
  auto zapisi = [&](int32_t geslo, const char* oznaka, int32_t besed, const int32_t* opisi, uint32_t n) {
    // No bounds check here: kapaciteta is above 0 on entry, and each call is followed by a test
    // that returns when the array is full. A new call needs the same test.
    TOznakaBesede& o = izhod[zapisanih++];
    o.idGesla = geslo;
    o.idOznake = uint32_t(VrniIdOznake(oznaka));
    o.steviloBesed = besed;
    ZapisiOpise(opisi, n, &o);
  };

  const int32_t prva = prveOznake[0];
  for (int32_t r = 0; r < steviloOznak[0]; ++r) {
    const int32_t geslo = oznake[prva + r].idGesla;
    if (geslo <= 0) continue;
    bool videno = false;
    // Entries 7, 9, 7 are handled at r = 0 and r = 1 only: the search for r = 0 also tries the
    // third reading, so taking it again would write the same units twice.
    for (int32_t q = 0; q < r && !videno; ++q) videno = oznake[prva + q].idGesla == geslo;
    if (videno) continue;
    Bralnik b{this, 0};
    uint8_t zastavice = 0, n = 0;
    if (!PojdiNaBesediloGesla(geslo, &b, &zastavice, &n) || (zastavice & zbirka::G_ENOTE) == 0) continue;
    uint64_t p = 0;
    Polozaj(zbirka::ODSEK_GESLA, geslo, &p);
    // The unit count sits in the entry's head, before the text: after the flag and length bytes
    // and the five value bytes if present, so at offset 2 or 7.
    const uint32_t enot = Na(p + 2 + (zastavice & zbirka::G_VREDNOST ? 5 : 0)).U16();
    b.Preskoci(n);

    for (uint32_t u = 0; u < enot && b.ok; ++u) {
      const int32_t gesloEnote = int32_t(b.U32());
      const uint8_t w = b.U8();
      const uint32_t besed = w & 0x7F;
      char vzorecEnote[20];
      std::memcpy(vzorecEnote, VrniOznako(b.U32()), 20);
      const uint32_t steviloOpisov = b.U8();
      int32_t opisi[255];
      for (uint32_t i = 0; i < steviloOpisov; ++i) opisi[i] = int32_t(b.U32());
      Beseda besede[kNajvecBesed];
      for (uint32_t i = 0; i < besed; ++i) {
        besede[i].geslo = int32_t(b.U32());
        besede[i].pravilo = b.U32();
        std::memcpy(besede[i].vzorec, VrniOznako(b.U32()), 20);
      }
      Izpeljano izpeljana[255];
      uint32_t steviloIzpeljanih = 0;
      if (w & 0x80) {
        steviloIzpeljanih = b.U8();
        for (uint32_t i = 0; i < steviloIzpeljanih; ++i) {
          izpeljana[i].geslo = int32_t(b.U32());
          izpeljana[i].steviloOpisov = b.U8();
          izpeljana[i].opisi = b.p;
          b.Preskoci(4ull * izpeljana[i].steviloOpisov);
        }
      }
      // Checked only after the whole unit has been read, so that b stands at the next unit when
      // this one is passed over.
      if (!b.ok || besed == 0 || besed > preostaloBesed) continue;

      // Where the words lie: each starts after the tokens the earlier ones
      // cover; a later word needs a reading with its entry.
      besede[0].zeton = 0;
      besede[0].pokrije = oznake[prva + r].steviloBesed > 0 ? oznake[prva + r].steviloBesed : 1;
      bool najdena = true;
      for (uint32_t k = 1; k < besed && najdena; ++k) {
        const int32_t t = besede[k - 1].zeton + besede[k - 1].pokrije;
        najdena = t < int32_t(preostaloBesed) && indeksBesede + t < podatki->steviloBesed;
        if (!najdena) break;
        besede[k].zeton = t;
        najdena = false;
        for (int32_t i = 0; i < steviloOznak[t] && !najdena; ++i) {
          const TOznakaBesede& o = oznake[prveOznake[t] + i];
          if (o.idGesla == besede[k].geslo) {
            najdena = true;
            besede[k].pokrije = o.steviloBesed > 0 ? o.steviloBesed : 1;
          }
        }
      }
      if (!najdena) continue;
      const int32_t pokritih = besede[besed - 1].zeton + besede[besed - 1].pokrije;

      bool oznacena = false;
      for (uint32_t k = 0; k < besed && !oznacena; ++k) {
        const char* t = besedilo(besede[k].zeton);
        if (besede[k].pravilo == 1 && JeMalaCrka(t)) oznacena = true;
        if (k > 0 && izvornaKoda == KODA_SL && besede[k].pravilo == 0 && JeVelikaCrka(t) &&
            PrestejVseVelike(t, dolzina(besede[k].zeton)) == 0) {
          oznacena = true;
        }
      }

      // Backtracking over the words' readings under agreement variables;
      // word k works on a copy of word k-1's variables.
      int32_t izbira[kNajvecBesed];
      char spremenljivke[kNajvecBesed + 1][11];
      // Only level 0 needs clearing: level k + 1 is copied from level k before word k binds
      // anything. Slots 0 to 9 serve the digits of the unit's tag, slot 10 its position 18.
      std::memset(spremenljivke[0], '-', 11);
      int32_t k = 0;
      izbira[0] = r - 1;
      bool izpeljanaZapisana = false;
      // After a complete combination k stays at the last word, so the next round tries that word's
      // next reading. The search ends when word 0 runs out and k reaches -1.
      while (k >= 0) {
        const int32_t t = besede[k].zeton;
        const int32_t od = k == 0 ? r : 0;
        bool naprej = false;
        for (int32_t i = izbira[k] + 1; i < steviloOznak[t]; ++i) {
          if (i < od) continue;
          const TOznakaBesede& o = oznake[prveOznake[t] + i];
          if (o.idGesla != besede[k].geslo) continue;
          izbira[k] = i;
          // Copied afresh for each reading tried, so bindings from a failed or earlier try do not
          // carry over.
          std::memcpy(spremenljivke[k + 1], spremenljivke[k], 11);
          if (ZdruziOznaki(VrniOznako(o.idOznake), besede[k].vzorec, spremenljivke[k + 1]) != 0) {
            naprej = true;
            break;
          }
        }
        if (!naprej) {
          --k;  // this word's readings are used up
          continue;
        }
        if (k + 1 < int32_t(besed)) {
          ++k;
          izbira[k] = -1;
          continue;
        }
        // A complete combination: the unit's tag with its digits bound.
        const char* v = spremenljivke[besed];
        char oznaka[20];
        std::memcpy(oznaka, vzorecEnote, 20);
        for (int j = 0; j < 19; ++j) {
          // A digit names a variable: '2' is replaced by v[2], which is '-' if no word bound it.
          if (oznaka[j] >= '0' && oznaka[j] <= '9') oznaka[j] = v[oznaka[j] - '0'];
        }
        if (oznaka[18] == '-' && v[10] != '-') oznaka[18] = v[10];
        // The case mark overrides what the variables gave, and it also keeps the rewritten reading
        // below from being added.
        if (oznacena) oznaka[18] = 'n';
        oznaka[19] = 0;
        zapisi(gesloEnote, oznaka, pokritih, opisi, steviloOpisov);
        if (zapisanih >= kapaciteta) return zapisanih;
        if (!izpeljanaZapisana && steviloIzpeljanih > 0) {
          izpeljanaZapisana = true;
          bool zavrzi = false;
          // A 'P' tag needs 'o' at position 2 and '-', 'i' or 'r' at 5; an 'R' tag needs 'o' at 2
          // unless position 1 is 'l'. Otherwise the derived entries are dropped. "Rso" becomes
          // "Rqo".
          if (oznaka[0] == 'P') {
            if (Med(oznaka[5], "-ir") && oznaka[2] == 'o') oznaka[1] = 'g';
            else zavrzi = true;
          } else if (oznaka[0] == 'R' && oznaka[1] != 'l') {
            if (oznaka[2] == 'o') oznaka[1] = 'q';
            else zavrzi = true;
          }
          for (uint32_t i = 0; i < steviloIzpeljanih && !zavrzi; ++i) {
            int32_t idji[255];
            Bralnik bo = Na(izpeljana[i].opisi);
            for (uint32_t j = 0; j < izpeljana[i].steviloOpisov; ++j) idji[j] = int32_t(bo.U32());
            if (!bo.ok) break;
            zapisi(izpeljana[i].geslo, oznaka, pokritih, idji, izpeljana[i].steviloOpisov);
            if (zapisanih >= kapaciteta) return zapisanih;
          }
        }
        // NadomestiOznako edits the tag in place and returns 0 when no rule fits, so the reading
        // added here carries the changed tag.
        if (!Med(oznaka[18], "yYnz") && NadomestiOznako(oznaka) != 0) {
          zapisi(gesloEnote, oznaka, pokritih, opisi, steviloOpisov);
          if (zapisanih >= kapaciteta) return zapisanih;
        }
      }
    }
  }
  return zapisanih;
}
