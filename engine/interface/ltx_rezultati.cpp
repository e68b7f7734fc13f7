/*
 * Appends the analysis of one text chunk after another to a flat result record whose paragraphs,
 * sentences, words, readings and errors refer to each other by index. An append first counts what
 * it will write, then grows the arrays, then fills them with indexes shifted by the counts already
 * in the record, and raises most of those counts last. The counts, not the block sizes, say what
 * is valid, so a record can be emptied and refilled on the same blocks. Trimming the errors and
 * correcting word positions work on the filled record. Sentence types are decoded from the
 * analysis strings while the sentences are written.
 */
#include "engine/interface/ltx_rezultati.h"

#include <algorithm>
#include <cstring>

#include "base/core/din_tabela.h"
#include "base/core/entitete.h"
#include "base/core/kopica.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_odstavek.h"
#include "engine/interface/ltx_zbirka.h"

namespace {

// Resizes an array block to exactly n elements; false when memory runs out
// (the old block stays).
template <class T>
bool Prilagodi(T*& blok, uint64_t n) {
  // Nothing to hold: the block stays as it is, possibly null, and a resize to 0 bytes is not asked
  // for.
  if (n == 0) return true;
  size_t bajtov;
  // A product that does not fit size_t is refused; wrapped round, it would give a block far too
  // small for n elements.
  if (__builtin_mul_overflow(n, sizeof(T), &bajtov)) return false;
  void* nov = PrilagodiPomnilnik(blok, bajtov);
  if (nov == nullptr) return false;
  blok = static_cast<T*>(nov);
  return true;
}

template <class T>
void SprostiBlok(T*& blok) {
  SprostiPomnilnik(blok);
  blok = nullptr;
}

// Clamps to 0..najvec, which must not be negative. Counts are limited to what remains after the
// clamped first index: with 10 sentences, first 8 and count 5 give 2, so first + count stays
// inside the array.
int32_t Omeji(int32_t v, int32_t najvec) { return v < 0 ? 0 : v > najvec ? najvec : v; }

}  // namespace

// The assignment drops the old block pointers without freeing them, so a record that holds blocks
// has to go through Sprosti first.
T_KODA T_LTXREZULTATI::Vzpostavi() {
  *this = T_LTXREZULTATI{};
  predlogi = static_cast<char16_t*>(PrilagodiPomnilnik(nullptr, sizeof(char16_t)));
  if (predlogi == nullptr) return LTX_NIPOMNILNIKA;
  predlogi[0] = 0;
  dolzinaPredlogov = 1;
  return 0;
}

T_KODA T_LTXREZULTATI::Pocisti() {
  steviloOdstavkov = steviloStavkov = steviloBesed = steviloOznak = steviloIdOpisov = steviloNapak = 0;
  if (predlogi) predlogi[0] = 0;
  dolzinaPredlogov = 1;
  return 0;
}

void T_LTXREZULTATI::OdreziNapake(uint64_t n) {
  if (steviloNapak <= n) return;
  steviloNapak = n;
  // Ranges reaching past n are shortened and those wholly beyond it become empty at n: with n = 5,
  // 3..8 becomes 3..5 and 7..9 becomes 5..5. The suggestion texts of the dropped errors stay in
  // the pool.
  for (uint64_t i = 0; i < steviloStavkov; ++i) {
    stavki[i].prvaNapaka = std::min(stavki[i].prvaNapaka, n);
    stavki[i].konecNapak = std::min(stavki[i].konecNapak, n);
  }
}

T_KODA T_LTXREZULTATI::Sprosti() {
  SprostiBlok(odstavki);
  SprostiBlok(stavki);
  SprostiBlok(besede);
  SprostiBlok(oznake);
  SprostiBlok(idOpisov);
  SprostiBlok(napake);
  SprostiBlok(predlogi);
  steviloOdstavkov = steviloStavkov = steviloBesed = steviloOznak = steviloIdOpisov = steviloNapak = 0;
  // At length 0 the next suggestion would get offset 0, which means "none"; Vzpostavi puts the
  // empty text back there.
  dolzinaPredlogov = 0;
  return 0;
}

T_KODA T_LTXREZULTATI::PopraviOdmike(const T_LTXPARODMIKOV* pari, uint64_t n) {
  // The shift is that of the last pair passed, not a sum. With 20 -> 15 and 40 -> 30, position 25
  // becomes 20 and 45 becomes 35. Since j never goes back, one pass serves all words, but only if
  // their positions ascend.
  int64_t premik = 0;
  uint64_t j = 0;
  auto popravi = [&](uint64_t& polozaj) {
    while (j < n && pari[j].stari < polozaj) {
      premik = static_cast<int64_t>(pari[j].novi) - static_cast<int64_t>(pari[j].stari);
      ++j;
    }
    polozaj = static_cast<uint64_t>(static_cast<int64_t>(polozaj) + premik);
  };
  for (uint64_t i = 0; i < steviloBesed; ++i) {
    popravi(besede[i].zacetek);
    popravi(besede[i].konec);
  }
  return 0;
}

int32_t VrstaStavka(const char* a) {
  if (a == nullptr) return 0;
  if (a[0] != '*') return 1;
  if (std::strncmp(a + 1, "(-POV:(-STC", 11) == 0) return 3;
  if (std::strncmp(a + 1, "(-POV:(", 7) != 0 || (a[8] != '-' && a[8] != '=') || std::strncmp(a + 9, "STA", 3) != 0)
    return 1;
  // The tests above matched the first 12 characters, so a[12] can be read, if only as the closing
  // 0.
  int32_t vrsta = 1;
  switch (a[12]) {
    case 'a': vrsta = 13; break;
    case 'd': vrsta = 23; break;
    case 'g': vrsta = 5; break;
    case 'j': vrsta = 9; break;
    case 'l': vrsta = 11; break;
    case 'o': vrsta = 17; break;
    case 'p': vrsta = 19; break;
    case 'r': vrsta = 21; break;
    case 'v': vrsta = 7; break;
    default: break;
  }
  if (a[12] == 0) return vrsta;  // too short for a 17th character
  // Places 13 to 15 are tested in order so that the read stops at a closing 0. The second letter
  // adds bits above the first letter's values, which are all below 0x20: 'd' at 12 and 'k' at 16
  // give 23 | 0xC0 = 215.
  switch (a[13] && a[14] && a[15] ? a[16] : 0) {
    case 'g': vrsta |= 0x60; break;
    case 'k': vrsta |= 0xC0; break;
    case 'o': vrsta |= 0xA0; break;
    case 'p': vrsta |= 0x20; break;
    case 'v': vrsta |= 0x40; break;
    case 'z': vrsta |= 0x80; break;
    default: break;
  }
  return vrsta;
}

T_KODA DodajRezultateKosa(RLTXZbirka* objekt, uint64_t a, RLTXPodatkiOdstavka& podatki, T_LTXREZULTATI& r) {
  const PrPodatkiBesedila& t = podatki.analiza;
  const PrNapakeBesedila& e = podatki.napake;
  const int32_t nBesed = t.steviloBesed > 0 ? t.steviloBesed : 0;
  const int32_t nStavkov = t.steviloStavkov > 0 ? t.steviloStavkov : 0;
  const int32_t nOdstavkov = t.steviloOdstavkov > 0 ? t.steviloOdstavkov : 0;
  const int32_t nOznak = t.steviloOznak > 0 ? t.steviloOznak : 0;
  const int32_t nNapak = e.steviloNapak > 0 ? e.steviloNapak : 0;

  // Errors whose words lie outside the chunk are dropped; `ohranjene[i]` is
  // the number of kept errors before error i, so that clause summaries keep
  // pointing at the right entries.
  RDinTabela<uint64_t> ohranjene(static_cast<uint64_t>(nNapak) + 1);
  if (ohranjene.tabela == nullptr) return LTX_NIPOMNILNIKA;
  uint64_t steviloOhranjenih = 0;
  uint64_t predlogovDo = 0;
  for (int32_t i = 0; i < nNapak; ++i) {
    // With four errors of which the second is dropped, the table becomes 0, 1, 1, 2, 3.
    ohranjene[i] = steviloOhranjenih;
    // Widened to 64 bits so that the sum in the range test cannot overflow.
    const int64_t prva = e.prvaBesedaNapake[i], stevilo = e.steviloBesedNapake[i];
    if (prva < 0 || stevilo <= 0 || prva + stevilo > nBesed) continue;
    ++steviloOhranjenih;
    // Reserves one UTF-16 unit for each byte of the suggestion, plus its 0.
    if (e.predlogNapake[i] != 0) predlogovDo += std::strlen(e.VrniPredlog(e.predlogNapake[i])) + 1;
  }
  ohranjene[nNapak] = steviloOhranjenih;

  uint64_t steviloIdjev = 0;
  for (int32_t i = 0; i < nOznak; ++i) {
    const TOznakaBesede& o = t.oznake[i];
    // A reading's id list ends at the first 0; the fill loop further down uses the same test, so
    // it writes just the number counted here.
    uint64_t k = 0;
    while (o.VrniId(k) != 0) ++k;
    steviloIdjev += k;
  }

  // Grow every array first, so that a failure leaves the record as it was.
  if (!Prilagodi(r.odstavki, r.steviloOdstavkov + nOdstavkov) || !Prilagodi(r.stavki, r.steviloStavkov + nStavkov) ||
      !Prilagodi(r.besede, r.steviloBesed + nBesed) || !Prilagodi(r.oznake, r.steviloOznak + nOznak) ||
      !Prilagodi(r.idOpisov, r.steviloIdOpisov + steviloIdjev) ||
      !Prilagodi(r.napake, r.steviloNapak + steviloOhranjenih) ||
      !Prilagodi(r.predlogi, r.dolzinaPredlogov + predlogovDo))
    return LTX_NIPOMNILNIKA;

  // Paragraphs.
  for (int32_t j = 0; j < nOdstavkov; ++j) {
    const int32_t prvi = Omeji(t.prviStavekOdstavka[j], nStavkov);
    const int32_t stevilo = Omeji(t.steviloStavkovOdstavka[j], nStavkov - prvi);
    T_LTXREZODSTAVEK& o = r.odstavki[r.steviloOdstavkov + j];
    o.prviStavek = r.steviloStavkov + prvi;
    o.konecStavkov = o.prviStavek + stevilo;
  }
  // Sentences.
  const bool imaPovzetke = e.steviloPovzetkov > 0 && e.prvaNapakaPovzetka && e.steviloNapakPovzetka;
  for (int32_t k = 0; k < nStavkov; ++k) {
    const int32_t prva = Omeji(t.prvaBesedaStavka[k], nBesed);
    const int32_t stevilo = Omeji(t.steviloBesedStavka[k], nBesed - prva);
    T_LTXREZSTAVEK& s = r.stavki[r.steviloStavkov + k];
    s.prvaBeseda = r.steviloBesed + prva;
    s.konecBesed = s.prvaBeseda + stevilo;
    // Without a summary the error range is empty, placed at the error count from before this
    // chunk.
    s.prvaNapaka = s.konecNapak = r.steviloNapak;
    if (imaPovzetke && k < e.steviloPovzetkov && e.steviloNapakPovzetka[k] != 0) {
      const int32_t od = Omeji(e.prvaNapakaPovzetka[k], nNapak);
      const int32_t do_ = Omeji(od + e.steviloNapakPovzetka[k], nNapak);
      // Translates chunk error numbers into kept ones: in a table 0, 1, 1, 2, 3 the errors 1..3
      // become 1..2, one kept error.
      s.prvaNapaka = r.steviloNapak + ohranjene[od];
      s.konecNapak = r.steviloNapak + ohranjene[do_];
    }
    s.vrstaStavka = t.analizaStavka && t.analizaStavka[k] ? VrstaStavka(t.VrniNiz(t.analizaStavka[k])) : 0;
  }
  // Errors.
  uint64_t n = r.steviloNapak;
  for (int32_t i = 0; i < nNapak; ++i) {
    // An error that did not raise the count was dropped.
    if (ohranjene[i + 1] == ohranjene[i]) continue;
    T_LTXREZNAPAKA& z = r.napake[n++];
    z.vrstaNapake = e.kodaNapake[i];
    z.prvaBeseda = r.steviloBesed + static_cast<uint64_t>(e.prvaBesedaNapake[i]);
    z.konecBesed = z.prvaBeseda + static_cast<uint64_t>(e.steviloBesedNapake[i]);
    z.raven = static_cast<uint8_t>(e.ravenNapake[i]);
    z.vrstaZamenjave = e.vrstaZamenjave[i];
    z.predlog = 0;
    if (e.predlogNapake[i] != 0) {
      const char* predlog = e.VrniPredlog(e.predlogNapake[i]);
      const uint64_t dolzina = std::strlen(predlog);
      const uint64_t zapisano =
          PretvoriAvUZEntitetami(r.predlogi + r.dolzinaPredlogov, dolzina + 1, predlog, dolzina, 0);
      r.predlogi[r.dolzinaPredlogov + zapisano] = 0;
      z.predlog = r.dolzinaPredlogov;
      // Unlike the other counts, the pool length moves on inside the loop, because each text
      // starts right behind the previous one.
      r.dolzinaPredlogov += zapisano + 1;
    }
  }
  // Words.
  PrZbirka* zbirka = objekt ? objekt->zbirka : nullptr;
  // A word without readings gets an empty range at the end of the previous word's range.
  uint64_t konecPrejsnje = r.steviloOznak;
  for (int32_t k = 0; k < nBesed; ++k) {
    T_LTXREZBESEDA& b = r.besede[r.steviloBesed + k];
    b.zacetek = a + static_cast<uint64_t>(t.zacetekBesede[k] > 0 ? t.zacetekBesede[k] : 0);
    b.konec = b.zacetek + static_cast<uint64_t>(t.dolzinaBesede[k] > 0 ? t.dolzinaBesede[k] : 0);
    const int32_t prva = Omeji(t.prvaOznakaBesede[k], nOznak);
    const int32_t stevilo = Omeji(t.steviloOznakBesede[k], nOznak - prva);
    if (stevilo > 0) {
      b.prvaOznaka = r.steviloOznak + prva;
      b.konecOznak = b.prvaOznaka + stevilo;
      konecPrejsnje = b.konecOznak;
    } else {
      b.prvaOznaka = b.konecOznak = konecPrejsnje;
    }
    b.zastavice = t.vrstaBesede[k] != 0 ? BESEDA_ZNAK : BESEDA_BREZ_OZNAKE;
  }
  // Needs its own pass after all flags are set: a reading can cover later words, whose flags the
  // loop above would overwrite. Without an engine object each word that is not a sign keeps
  // BESEDA_BREZ_OZNAKE.
  if (zbirka) {
    for (int32_t k = 0; k < nBesed; ++k) {
      if (t.vrstaBesede[k] != 0) continue;
      const int32_t prva = Omeji(t.prvaOznakaBesede[k], nOznak);
      const int32_t stevilo = Omeji(t.steviloOznakBesede[k], nOznak - prva);
      for (int32_t i = prva; i < prva + stevilo; ++i) {
        const char* oznaka = zbirka->VrniOznako(t.oznake[i].idOznake);
        if (oznaka == nullptr || std::strlen(oznaka) < 19 || oznaka[18] == 'x') continue;
        // The reading clears the flag on all the words it covers: one at word 5 covering 3 words
        // clears 5, 6 and 7.
        const int32_t do_ = Omeji(k + (t.oznake[i].steviloBesed > 0 ? t.oznake[i].steviloBesed : 0), nBesed);
        for (int32_t w = k; w < do_; ++w) r.besede[r.steviloBesed + w].zastavice &= ~BESEDA_BREZ_OZNAKE;
      }
    }
  }
  // Readings and their further description ids.
  uint64_t id = r.steviloIdOpisov;
  for (int32_t i = 0; i < nOznak; ++i) {
    const TOznakaBesede& o = t.oznake[i];
    T_LTXREZOZNAKA& z = r.oznake[r.steviloOznak + i];
    z.idGesla = o.idGesla;
    z.idOznake = static_cast<int32_t>(o.idOznake);
    z.steviloBesed = o.steviloBesed > 0 ? static_cast<uint64_t>(o.steviloBesed) : 0;
    z.prviId = id;
    for (uint64_t k = 0; o.VrniId(k) != 0; ++k) r.idOpisov[id++] = o.VrniId(k);
    z.konecId = id;
  }

  // Raised last, since the indexes written above are based on the old counts.
  r.steviloOdstavkov += nOdstavkov;
  r.steviloStavkov += nStavkov;
  r.steviloNapak = n;
  r.steviloBesed += nBesed;
  r.steviloOznak += nOznak;
  r.steviloIdOpisov = id;
  return 0;
}

T_KODA LTXPripraviOznake(TOznakaBesede* oznake, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) {
    oznake[i] = TOznakaBesede{};
    // Becomes -1 when the id is read as a signed number, as in the result record.
    oznake[i].idOznake = 0xFFFFFFFFu;
  }
  return 0;
}

T_KODA LTXSprostiOznake(TOznakaBesede* oznake, uint64_t n) {
  for (uint64_t i = 0; i < n; ++i) {
    // Frees the continuation blocks alone; the array itself stays with the caller.
    SprostiPomnilnik(oznake[i].nadaljevanje);
    oznake[i].nadaljevanje = nullptr;
  }
  return 0;
}
