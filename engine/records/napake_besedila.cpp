/*
 * Collects the errors of a chunk in parallel arrays, with suggestion texts in a pool of fixed
 * size. Vzpostavi must run first, since it sizes the pool and the summaries; the error arrays can
 * still grow later. DodajNapako checks the arguments, filters, makes room, copies the suggestion
 * and fits its capitals, and raises the count last, so an early return adds no error. Errors are
 * appended and not moved, which keeps the indexes held by the summaries valid until the next
 * Vzpostavi.
 */
#include "engine/records/napake_besedila.h"

#include <cstring>

#include "base/core/kopica.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/vzporedna_polja.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/nastavitve.h"

namespace {

T_POLJARAVNI<2> PoljaPovzetkov(PrNapakeBesedila& z) {
  return {Polje(z.prvaNapakaPovzetka), Polje(z.steviloNapakPovzetka)};
}
T_POLJARAVNI<6> PoljaNapak(PrNapakeBesedila& z) {
  return {Polje(z.kodaNapake),         Polje(z.ravenNapake),    Polje(z.prvaBesedaNapake),
          Polje(z.steviloBesedNapake), Polje(z.vrstaZamenjave), Polje(z.predlogNapake)};
}

// Error types whose repeats over the same words are dropped, and the type
// that also stands in for type 5.
constexpr int32_t kPonovljivo[] = {5, 77, 78};
// This works one way: a 5 is dropped where an 85 covers the same words, but an 85 after a 5 is
// recorded, as is a repeated 85.
constexpr int32_t kNadomestekZa5 = 85;

}  // namespace

PrNapakeBesedila::~PrNapakeBesedila() {
  SprostiPomnilnik(predlogi);
  SprostiPolja(PoljaPovzetkov(*this));
  SprostiPolja(PoljaNapak(*this));
}

T_KODA PrNapakeBesedila::Vzpostavi(int32_t povzetkov, int32_t bajtovPredlogov, int32_t napak) {
  const int32_t a = povzetkov > 0 ? povzetkov : 0;
  const int32_t t = bajtovPredlogov > 1 ? bajtovPredlogov : 1;
  const int32_t e = napak > 0 ? napak : 0;
  steviloPovzetkov = steviloNapak = 0;
  if (predlogi != nullptr) {
    predlogi[0] = 0;
    dolzinaPredlogov = 1;
  }

  // The capacity starts at 0 and t is at least 1, so the first call always allocates. The new pool
  // is obtained before the old one is freed, so a failure leaves the old one in place.
  if (t != kapacitetaPredlogov) {
    char* novi = nullptr;
    const T_VZPOREDNOPOLJE pool[] = {Polje(novi)};
    if (!ZamenjajPolja(pool, 1, t, false)) return KODA_BESEDILONIPOMNILNIKA;
    SprostiPomnilnik(predlogi);
    predlogi = novi;
    kapacitetaPredlogov = t;
  }
  std::memset(predlogi, 0, static_cast<size_t>(t));
  dolzinaPredlogov = 1;

  const auto povzetki = PoljaPovzetkov(*this);
  // Any change of size replaces the arrays, a smaller one too. The capacity is updated only after
  // success, so it keeps matching the arrays.
  if (a != kapacitetaPovzetkov) {
    if (!ZamenjajPolja(povzetki, a, false)) return KODA_BESEDILONIPOMNILNIKA;
    kapacitetaPovzetkov = a;
  }
  const auto napake = PoljaNapak(*this);
  if (e != kapacitetaNapak) {
    if (!ZamenjajPolja(napake, e, false)) return KODA_BESEDILONIPOMNILNIKA;
    kapacitetaNapak = e;
  }
  return 0;
}

int32_t PrNapakeBesedila::DodajNapako(int32_t koda, int32_t raven, int32_t prvaBeseda,
                                      int32_t steviloBesed, int32_t vrsta, const char* predlog,
                                      const T_LTXNASTAVITVE* nastavitve, const char* besedilo,
                                      const PrPodatkiBesedila* podatki) {
  // A type outside the table or a span that covers no word of the chunk is
  // a fault of the caller; it is refused rather than written.
  if (koda < 0 || koda >= static_cast<int32_t>(STEVILO_VRST_NAPAK)) return KODA_NAPACENPARAMETER;
  if (prvaBeseda < 0 || steviloBesed < 1) return KODA_NAPACENPARAMETER;
  // The sum is 64-bit so that it cannot wrap. With 10 words, first word 8 and count 2 pass, count
  // 3 is refused; the word lookups for the capitals below rely on this.
  if (podatki != nullptr &&
      static_cast<int64_t>(prvaBeseda) + steviloBesed > podatki->steviloBesed) {
    return KODA_NAPACENPARAMETER;
  }

  if (nastavitve != nullptr) {
    // Threshold 0 lets every level through, and an error at the threshold itself is kept. Filtered
    // errors return 0 just like recorded ones.
    if (nastavitve->prag != 0 && raven < nastavitve->prag) return 0;
    if (nastavitve->izkljucenaPravila[koda] != 0) return 0;
  }

  for (const int32_t ponovljiva : kPonovljivo) {
    if (koda != ponovljiva) continue;
    for (int32_t i = 0; i < steviloNapak; ++i) {
      // Both start and length must match; overlapping spans are no duplicates. Level and
      // suggestion are not compared, so the first error recorded stays.
      if (prvaBesedaNapake[i] != prvaBeseda || steviloBesedNapake[i] != steviloBesed) continue;
      if (kodaNapake[i] == koda || (koda == 5 && kodaNapake[i] == kNadomestekZa5)) return 0;
    }
  }

  // Growing comes before the pool is touched, so a failure here uses up no suggestion bytes.
  if (steviloNapak >= kapacitetaNapak) {
    const int32_t nova = NovaKapaciteta(kapacitetaNapak, KORAK_RASTI);
    const auto napake = PoljaNapak(*this);
    if (nova < 0 || !PovecajPolja(napake, nova)) return KODA_BESEDILONIPOMNILNIKA;
    kapacitetaNapak = nova;
  }

  int32_t odmik = 0;
  if (predlog != nullptr) {
    if (*predlog == '=') ++predlog;
    const size_t m = std::strlen(predlog) + 1;
    // The closing 0 is counted in m and one byte stays spare: a fresh pool of 10 takes a text of 7
    // characters, not 8. An empty suggestion still gets its own offset, unlike a null one.
    if (predlogi == nullptr ||
        static_cast<uint64_t>(dolzinaPredlogov) + m >= static_cast<uint64_t>(kapacitetaPredlogov)) {
      return -1;
    }
    odmik = dolzinaPredlogov;
    std::memcpy(predlogi + odmik, predlog, m);
    dolzinaPredlogov += static_cast<int32_t>(m);
  }

  // The capitals are changed in the pool copy, not in the caller's text. The pool length is
  // already set, so the change must stay within the bytes copied.
  if (odmik != 0 && vrsta == 1 && besedilo != nullptr && podatki != nullptr) {
    char* kopija = predlogi + odmik;
    const int32_t z = podatki->zacetekBesede[prvaBeseda];
    const int32_t d = podatki->dolzinaBesede[prvaBeseda];
    const int32_t zadnja = prvaBeseda + steviloBesed - 1;
    if (z >= 0 && d >= 0) {
      const char* beseda = besedilo + z;
      auto vseVelike = [&](int32_t w) {
        const int32_t zw = podatki->zacetekBesede[w];
        return zw >= 0 && PrestejVseVelike(besedilo + zw, podatki->dolzinaBesede[w]) != 0;
      };
      // Only the first and last words are tested, not those between. A first word of length 1 does
      // not count as all capitals and goes on to the first-letter test.
      if (d > 1 && PrestejVseVelike(beseda, d) != 0 && (steviloBesed < 2 || vseVelike(zadnja))) {
        PretvoriVVelike(kopija);
      } else if (JeVelikaCrka(beseda) && kopija[0] != 0 &&
                 (prvaBeseda == 0 || kopija[1] != ' ' || kopija[2] != beseda[0])) {
        // Past the first word of the chunk, a suggestion that puts one character and a space
        // before the same initial is left alone: for "Dom", "v Dom" stays as it is.
        PretvoriPrvoVVeliko(kopija);
      }
    }
  }

  kodaNapake[steviloNapak] = koda;
  ravenNapake[steviloNapak] = raven;
  prvaBesedaNapake[steviloNapak] = prvaBeseda;
  steviloBesedNapake[steviloNapak] = steviloBesed;
  vrstaZamenjave[steviloNapak] = vrsta;
  predlogNapake[steviloNapak] = odmik;
  ++steviloNapak;
  return 0;
}

// The range is stored as given, without a check against the errors recorded.
int32_t PrNapakeBesedila::DodajPovzetekStavka(int32_t prvaNapaka, int32_t steviloNapak_) {
  if (steviloPovzetkov >= kapacitetaPovzetkov) return -1;
  prvaNapakaPovzetka[steviloPovzetkov] = prvaNapaka;
  steviloNapakPovzetka[steviloPovzetkov] = steviloNapak_;
  ++steviloPovzetkov;
  return 0;
}

const char* PrNapakeBesedila::VrniPredlog(int32_t odmik) const {
  // Adding errors does not move the pool, so the returned text stays valid until the next
  // Vzpostavi.
  if (predlogi == nullptr || odmik <= 0 || odmik >= dolzinaPredlogov) return "";
  return predlogi + odmik;
}
