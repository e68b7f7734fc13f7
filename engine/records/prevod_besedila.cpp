/*
 * Collects a translator's target text in one NUL-terminated buffer, with arrays of unit starts and
 * lengths and lists of source-to-target links beside it. Vzpostavi has to size the arrays first,
 * because a list of capacity 0 keeps nothing. An append writes at the index equal to the count and
 * raises the count afterwards, so entries below a count are complete. PrevediBesedilo drives the
 * whole path: it packs the analyses into a text data record, lets the translator fill the target
 * record, resolves the control bytes into a work buffer and writes the caller's text from there.
 */
#include "engine/records/prevod_besedila.h"

#include <cstring>
#include <memory>
#include <new>

#include "base/core/kopica.h"
#include "engine/records/klic_zbirke.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/premik_besed.h"
#include "engine/records/pretvorbe_entitet.h"
#include "engine/records/vzporedna_polja.h"
#include "engine/lexicon/zbirka.h"

namespace {

constexpr int32_t kRastBesed = 1000;
constexpr int32_t kRastPovezav = 1000;
constexpr int32_t kRastRazponov = 10;

// Replaces a list's arrays when its capacity changes (none for 0).
bool Prilagodi(const T_VZPOREDNOPOLJE* polja, size_t k, int32_t& kapaciteta, int32_t n,
               bool nicle) {
  if (n < 0) n = 0;
  // With an unchanged capacity the arrays stay and are wiped only on request; otherwise old values
  // remain, hidden by the counts that Vzpostavi sets to 0.
  if (n != kapaciteta) {
    if (!ZamenjajPolja(polja, k, n, nicle)) return false;
    kapaciteta = n;
  } else if (nicle) {
    for (size_t i = 0; i < k; ++i) {
      if (*polja[i].polje != nullptr) std::memset(*polja[i].polje, 0, polja[i].velikost * n);
    }
  }
  return true;
}

// Makes sure index stevilo + 1 exists, growing by `korak` unless fixed.
T_KODA ZagotoviNaslednjega(int32_t stevilo, int32_t& kapaciteta, const T_VZPOREDNOPOLJE* polja,
                           size_t k, int32_t korak, bool fiksno) {
  // The caller has already written entry `stevilo`; this makes sure the entry after it has a slot
  // too. With capacity 10, entry 8 passes (9 < 10), but entry 9 makes the list grow or, when
  // fixed, is refused. A fixed list of 10 therefore holds 9 entries.
  if (stevilo + 1 < kapaciteta) return 0;
  if (fiksno) return KODA_BESEDILONIPOMNILNIKA;
  const int32_t nova = NovaKapaciteta(kapaciteta, korak);
  if (nova < 0 || !PovecajPolja(polja, k, nova)) return KODA_BESEDILONIPOMNILNIKA;
  // Raised only once the arrays have grown, so the capacity does not promise slots that a failed
  // growth did not provide.
  kapaciteta = nova;
  return 0;
}

}  // namespace

PrPrevodBesedila::~PrPrevodBesedila() {
  SprostiPomnilnik(besedilo);
  const T_VZPOREDNOPOLJE polja[] = {
      Polje(zacetekOdstavka), Polje(dolzinaOdstavka), Polje(zacetekStavka),
      Polje(dolzinaStavka),   Polje(zacetekBesede),   Polje(dolzinaBesede),
      Polje(povezaveOdstavkov), Polje(povezaveStavkov), Polje(povezaveBesed)};
  SprostiPolja(polja, sizeof polja / sizeof polja[0]);
}

void PrPrevodBesedila::PocistiDodatek() { std::memset(dodatek, 0, sizeof dodatek); }

// Counts are cleared before any allocation. A failure stops at the list concerned: those before it
// already have their new sizes, those after it keep the old ones.
T_KODA PrPrevodBesedila::Vzpostavi(int32_t bajtov, int32_t povezavBesed, int32_t besed,
                                   int32_t povezavStavkov, int32_t stavkov,
                                   int32_t povezavOdstavkov, int32_t odstavkov, uint32_t fiksno_) {
  fiksno = fiksno_;
  PocistiDodatek();
  steviloBesed = steviloStavkov = steviloOdstavkov = 0;
  steviloPovezavBesed = steviloPovezavStavkov = steviloPovezavOdstavkov = 0;
  dolzinaBesedila = 0;

  const T_VZPOREDNOPOLJE tekst[] = {Polje(besedilo)};
  // Arrays listed together share one capacity, so an index valid for a start is valid for its
  // length as well.
  const T_VZPOREDNOPOLJE pBesed[] = {Polje(povezaveBesed)};
  const T_VZPOREDNOPOLJE rBesed[] = {Polje(zacetekBesede), Polje(dolzinaBesede)};
  const T_VZPOREDNOPOLJE pStavkov[] = {Polje(povezaveStavkov)};
  const T_VZPOREDNOPOLJE rStavkov[] = {Polje(zacetekStavka), Polje(dolzinaStavka)};
  const T_VZPOREDNOPOLJE pOdstavkov[] = {Polje(povezaveOdstavkov)};
  const T_VZPOREDNOPOLJE rOdstavkov[] = {Polje(zacetekOdstavka), Polje(dolzinaOdstavka)};
  if (!Prilagodi(tekst, 1, kapacitetaBesedila, bajtov, true) ||
      !Prilagodi(pBesed, 1, kapacitetaPovezavBesed, povezavBesed, true) ||
      !Prilagodi(rBesed, 2, kapacitetaBesed, besed, false) ||
      !Prilagodi(pStavkov, 1, kapacitetaPovezavStavkov, povezavStavkov, true) ||
      !Prilagodi(rStavkov, 2, kapacitetaStavkov, stavkov, false) ||
      !Prilagodi(pOdstavkov, 1, kapacitetaPovezavOdstavkov, povezavOdstavkov, true) ||
      !Prilagodi(rOdstavkov, 2, kapacitetaOdstavkov, odstavkov, false)) {
    return KODA_BESEDILONIPOMNILNIKA;
  }
  return 0;
}

T_KODA PrPrevodBesedila::ZagotoviProstor(int32_t n) {
  if (n < 0) n = 0;
  // The sum is taken in 64 bits so that a large n cannot wrap it. The strict comparison keeps one
  // byte spare: at length 490 and capacity 500, n = 9 fits and n = 10 does not.
  if (besedilo != nullptr && static_cast<int64_t>(dolzinaBesedila) + n < kapacitetaBesedila) {
    return 0;
  }
  if (fiksno) return KODA_BESEDILONIPOMNILNIKA;
  int32_t nova = NovaKapaciteta(kapacitetaBesedila, n);
  if (nova >= 0) nova = NovaKapaciteta(nova, 10);
  if (nova < 0) return KODA_BESEDILONIPOMNILNIKA;
  auto* novo = static_cast<char*>(PrilagodiPomnilnik(besedilo, static_cast<size_t>(nova)));
  // The member is replaced only after success; a null result must not overwrite the pointer to the
  // text.
  if (novo == nullptr) return KODA_BESEDILONIPOMNILNIKA;
  if (besedilo == nullptr) novo[0] = 0;
  besedilo = novo;
  kapacitetaBesedila = nova;
  return 0;
}

// The text is appended first, then the span is recorded, then the links. A null word counts as an
// empty one, which still adds its separator.
int32_t PrPrevodBesedila::DodajBesedo(const char* beseda, int32_t prvaIzvorna, int32_t stevilo,
                                      char locilo) {
  if (beseda == nullptr) beseda = "";
  const size_t dolzina = std::strlen(beseda);
  // Leaves room for the separator and the closing 0, so that n + 2 stays within int32_t.
  if (dolzina > static_cast<size_t>(INT32_MAX) - 2) return -1;
  const auto n = static_cast<int32_t>(dolzina);
  if (JeNapaka(ZagotoviProstor(n + (locilo != 0 ? 2 : 1)))) return -1;
  const int32_t zacetek = dolzinaBesedila;
  std::memcpy(besedilo + zacetek, beseda, dolzina);
  dolzinaBesedila += n;
  if (locilo != 0) besedilo[dolzinaBesedila++] = locilo;
  besedilo[dolzinaBesedila] = 0;

  // Without a source the bytes join the text, but no word is counted.
  if (prvaIzvorna == -1) return 0;
  if (kapacitetaPovezavBesed == 0 || kapacitetaBesed == 0) {
    ++steviloBesed;  // counted, but no offsets are kept
    return 0;
  }
  // This slot exists because the capacity is not 0 and the previous append made sure of one more
  // entry.
  const int32_t indeks = steviloBesed;
  zacetekBesede[indeks] = zacetek;
  // The span includes the separator: "abc" with a blank added at offset 10 gets start 10 and
  // length 4, and the closing 0 lands at 14.
  dolzinaBesede[indeks] = n + (locilo != 0 ? 1 : 0);
  const T_VZPOREDNOPOLJE razponi[] = {Polje(zacetekBesede), Polje(dolzinaBesede)};
  const T_KODA koda =
      ZagotoviNaslednjega(steviloBesed, kapacitetaBesed, razponi, 2, kRastBesed, fiksno != 0);
  if (JeNapaka(koda)) return koda;
  ++steviloBesed;
  return PoveziBesedo(indeks, prvaIzvorna, stevilo) == 0 ? indeks : -1;
}

// Writes one link per source word: prvaIzvorna 4, stevilo 3 and cilj 7 give {4,7}, {5,7} and
// {6,7}. Links stored before a failure stay counted.
int32_t PrPrevodBesedila::PoveziBesedo(int32_t cilj, int32_t prvaIzvorna, int32_t stevilo) {
  if (kapacitetaPovezavBesed == 0) return 0;
  for (int32_t i = 0; i < stevilo; ++i) {
    povezaveBesed[steviloPovezavBesed] = {prvaIzvorna + i, cilj};
    if (JeNapaka(DodajPovezavo())) return -1;
  }
  return 0;
}

T_KODA PrPrevodBesedila::DodajPovezavo() {
  const T_VZPOREDNOPOLJE polja[] = {Polje(povezaveBesed)};
  const T_KODA koda = ZagotoviNaslednjega(steviloPovezavBesed, kapacitetaPovezavBesed, polja, 1,
                                          kRastPovezav, fiksno != 0);
  if (JeNapaka(koda)) return koda;
  ++steviloPovezavBesed;
  return 0;
}

// Shared by paragraphs and sentences. The arrays, their capacity and the counts come by reference
// because growth and counting must change the record's own members; the link list comes by value
// since it keeps its size.
T_KODA PrPrevodBesedila::DodajRazpon(int32_t& stevilo, int32_t& kapaciteta, int32_t*& zacetki,
                                     int32_t*& dolzine, int32_t& steviloPovezav,
                                     int32_t kapacitetaPovezav, T_POVEZAVA* povezave,
                                     int32_t zacetek, int32_t dolzina, int32_t prvaIzvorna,
                                     int32_t steviloIzvornih) {
  if (kapaciteta == 0 || kapacitetaPovezav == 0) return 0;
  zacetki[stevilo] = zacetek;
  dolzine[stevilo] = dolzina;
  const T_VZPOREDNOPOLJE polja[] = {Polje(zacetki), Polje(dolzine)};
  const T_KODA koda =
      ZagotoviNaslednjega(stevilo, kapaciteta, polja, 2, kRastRazponov, fiksno != 0);
  if (JeNapaka(koda)) return koda;
  // The link list does not grow here: a link beyond it is refused, never
  // written past its end.
  for (int32_t i = 0; i < steviloIzvornih; ++i) {
    // Unlike the word links, this list has no spare entry: a capacity of 20 takes 20 links.
    if (steviloPovezav >= kapacitetaPovezav) return KODA_BESEDILONIPOMNILNIKA;
    povezave[steviloPovezav++] = {prvaIzvorna + i, stevilo};
  }
  // Comes after the loop because the links store `stevilo` as their target index.
  ++stevilo;
  return 0;
}

T_KODA PrPrevodBesedila::DodajOdstavek(int32_t zacetek, int32_t dolzina, int32_t prvaIzvorna,
                                       int32_t stevilo) {
  return DodajRazpon(steviloOdstavkov, kapacitetaOdstavkov, zacetekOdstavka, dolzinaOdstavka,
                     steviloPovezavOdstavkov, kapacitetaPovezavOdstavkov, povezaveOdstavkov,
                     zacetek, dolzina, prvaIzvorna, stevilo);
}

T_KODA PrPrevodBesedila::DodajStavek(int32_t zacetek, int32_t dolzina, int32_t prvaIzvorna,
                                     int32_t stevilo) {
  return DodajRazpon(steviloStavkov, kapacitetaStavkov, zacetekStavka, dolzinaStavka,
                     steviloPovezavStavkov, kapacitetaPovezavStavkov, povezaveStavkov, zacetek,
                     dolzina, prvaIzvorna, stevilo);
}

int32_t PrPrevodBesedila::PretvoriIzEntitet(int32_t nacin) {
  if (besedilo == nullptr) return 0;
  // The count can exceed the capacity when DodajBesedo counted words without keeping spans; then
  // no span is touched.
  const int32_t n = steviloBesed < kapacitetaBesed ? steviloBesed : kapacitetaBesed;
  // DodajBesedo uses dolzinaBesedila as a byte offset, so all appending has to be done before this
  // turns it into a UTF-16 length.
  dolzinaBesedila = PretvoriBesedeIzEntitet(besedilo, nacin, zacetekBesede, dolzinaBesede, n);
  return 0;
}

int32_t PrPrevodBesedila::RazresiEntitete() {
  if (besedilo == nullptr) return 0;
  // Each reference of the engine's table becomes one byte, exactly as the
  // remapping in mode 0 counts it, so every span follows the text.
  auto premakni = [&](int32_t* zacetki, int32_t* dolzine, int32_t stevilo, int32_t kapaciteta) {
    PretvoriBesedeIzEntitet(besedilo, 0, zacetki, dolzine,
                            stevilo < kapaciteta ? stevilo : kapaciteta);
  };
  premakni(zacetekOdstavka, dolzinaOdstavka, steviloOdstavkov, kapacitetaOdstavkov);
  premakni(zacetekStavka, dolzinaStavka, steviloStavkov, kapacitetaStavkov);
  premakni(zacetekBesede, dolzinaBesede, steviloBesed, kapacitetaBesed);
  // Decoding comes last: the remapping above reads the references that this call removes from the
  // text.
  dolzinaBesedila = ::PretvoriIzEntitet(besedilo, besedilo, kapacitetaBesedila, -1);
  return 0;
}

namespace {

// Also limits the resolved target text to 40959 bytes and its closing 0.
constexpr int32_t kDelovniBajti = 40960;

struct T_DELOVNIMEDPOMNILNIK {
  char* blok = static_cast<char*>(PrilagodiPomnilnik(nullptr, kDelovniBajti));
  ~T_DELOVNIMEDPOMNILNIK() { SprostiPomnilnik(blok); }
};

// Resolves the translator's control bytes while copying the target text.
int32_t RazresiKrmilneZnake(const char* vhod, int32_t dolzina, char* izhod, int32_t velikost,
                            bool variante) {
  int32_t n = 0;
  // Skipping state: 0 copies, 1 skips from 0x01 to 0x02, 2 skips from 0x03 to 0x04 and ignores
  // 0x01 and 0x02 meanwhile. With `variante`, a 01 b 02 c gives "ac"; without it the state stays 0
  // and the result is "a|bc".
  int32_t g = 0;
  auto pisi = [&](char c) {
    // Keeps the last byte for the closing 0; characters that no longer fit are dropped without an
    // error.
    if (n + 1 < velikost) izhod[n++] = c;
  };
  auto navpicnica = [&]() {
    if (n > 0 && izhod[n - 1] == ' ') --n;  // replaces a space written just before
    pisi('|');
  };
  for (int32_t i = 0; i < dolzina && vhod[i] != 0; ++i) {
    const auto c = static_cast<unsigned char>(vhod[i]);
    switch (c) {
      case 0x01:
        if (!variante) navpicnica();
        else if (g != 2) g = 1;
        break;
      case 0x02:
        if (!variante || g != 2) g = 0;
        break;
      case 0x03:
        if (!variante) navpicnica();
        else g = 2;
        break;
      case 0x04:
        g = 0;
        break;
      case 0x12:
        pisi('\xAB');
        break;
      case 0x13:
        pisi('\xBB');
        break;
      case 0x14:
      case 0x1C:
      case 0x1D:
      case 0x1E:
        break;
      case 0x1F:
        if (g == 0) pisi(' ');
        break;
      default:
        if (g == 0) pisi(static_cast<char>(c));
    }
  }
  izhod[n] = 0;
  return n;
}

}  // namespace

KLICE_ZBIRKO int32_t PrevediBesedilo(PrPrevajalnik* prevajalnik, const char* izvor, int32_t steviloStavkov,
                        const char* analize, char* izhod, int32_t velikost, int32_t variante,
                        int32_t ohraniEntitete) {
  // One byte is the least that holds the closing 0. On every nonzero return `izhod` is left
  // unwritten.
  if (prevajalnik == nullptr || izhod == nullptr || velikost < 1) return -1;
  T_DELOVNIMEDPOMNILNIK delovni;
  std::unique_ptr<PrPodatkiBesedila> podatki(new (std::nothrow) PrPodatkiBesedila);
  std::unique_ptr<PrPrevodBesedila> prevod(new (std::nothrow) PrPrevodBesedila);
  if (delovni.blok == nullptr || !podatki || !prevod) return -1;

  if (JeNapaka(podatki->Vzpostavi())) return -1;
  // A missing analysis list or a count below 1 still goes on, with a paragraph of no sentences.
  const int32_t n = steviloStavkov > 0 && analize != nullptr ? steviloStavkov : 0;
  const char* analiza = analize;
  for (int32_t i = 0; i < n; ++i) {
    // Stops at the NUL, so it tests the current analysis alone, and it looks for the hexadecimal
    // form only.
    if (std::strstr(analiza, "&#x") != nullptr) return -3;
    const int32_t odmik = podatki->DodajNiz(analiza);
    if (odmik < 0) return -1;
    podatki->prvaBesedaStavka[i] = 0;
    podatki->steviloBesedStavka[i] = 0;
    podatki->analizaStavka[i] = odmik;
    podatki->oznakaStavka[i] = 0;
    podatki->vezStavka[i] = 0;
    if (JeNapaka(podatki->DodajStavek())) return -1;
    // Steps over the NUL to the next analysis; `analize` must really hold n terminated strings, as
    // nothing else bounds the walk.
    analiza += std::strlen(analiza) + 1;
  }
  const int32_t izvorOdmik = podatki->DodajNiz(izvor);
  if (izvorOdmik < 0) return -1;
  podatki->prviStavekOdstavka[0] = 0;
  podatki->steviloStavkovOdstavka[0] = n;
  podatki->besediloOdstavka[0] = izvorOdmik;
  podatki->zastaviceOdstavka[0] = 0;
  if (JeNapaka(podatki->DodajOdstavek())) return -1;

  const PrZbirka* zbirka = prevajalnik->zbirka;
  // A missing lexicon or missing settings count as spans wanted; only an explicit 0 turns them
  // off.
  const bool zRazponi =
      zbirka == nullptr || zbirka->nastavitve == nullptr || zbirka->nastavitve->moznostPrevoda != 0;
  T_KODA koda;
  if (zRazponi) {
    const int32_t odstavkov = podatki->steviloOdstavkov + 20;
    const int32_t stavkov = podatki->steviloStavkov + 20;
    // The last argument fixes all sizes. Text added with DodajBesedo can reach 498 bytes, since
    // its closing 0 and the spare byte of ZagotoviProstor also come out of the 500.
    koda = prevod->Vzpostavi(500, 1000, podatki->steviloBesed + 1000, stavkov, stavkov, odstavkov,
                             odstavkov, 1);
  } else {
    // With these zero capacities the translator can make the same calls: words are just counted,
    // and sentences and paragraphs succeed without being stored.
    koda = prevod->Vzpostavi(500, 0, 0, 0, 0, 0, 0, 1);
  }
  if (JeNapaka(koda)) return -1;

  // A translator that fails has produced nothing to write.
  if (prevajalnik->Prevedi(0, podatki.get(), prevod.get(), 1) < 0) return -1;

  RazresiKrmilneZnake(prevod->besedilo, prevod->dolzinaBesedila, delovni.blok, kDelovniBajti,
                      variante != 0);
  if (ohraniEntitete) {
    const size_t dolzina = std::strlen(delovni.blok);
    // Cuts to the caller's buffer: 12 bytes of text with velikost 10 give 9 bytes and the closing
    // 0.
    const size_t k = dolzina < static_cast<size_t>(velikost) ? dolzina : velikost - 1;
    std::memcpy(izhod, delovni.blok, k);
    izhod[k] = 0;
  } else {
    ::PretvoriIzEntitet(delovni.blok, izhod, velikost, -1);
  }
  return 0;
}
