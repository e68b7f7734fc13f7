// The lexicon over a data file: opening, header checks, bounded reads and
// the loader of a pair's shared data.
#include "engine/lexicon/zbirka2.h"

#include <cstring>
#include <string>

#include "base/core/kopica.h"
#include "base/io/fiz_datoteka.h"
#include "base/io/med_fiz_datoteka.h"
#include "base/io/pom_datoteka.h"
#include "engine/lexicon/deljeni_bloki.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/preveritev_zbirke.h"
#include "engine/lexicon/uporabniski_slovar.h"

namespace {

constexpr uint64_t kBlok = 4096;
constexpr size_t kDolzinaImena = 1024;

// The data file's path: the lexicon folder followed by "PRxxyy.QDX"; false
// when a code is unknown or the path does not fit.
bool ImeDatoteke(const T_LTXNASTAVITVE* nastavitve, int32_t izvor, int32_t cilj, char16_t* pot) {
  char ime[16];
  if (!zbirka::ImeZbirke(izvor, cilj, ime, sizeof ime)) return false;
  size_t n = 0;
  const char16_t* mapa = nastavitve != nullptr ? nastavitve->potZbirke : nullptr;
  for (; mapa != nullptr && mapa[n] != 0; ++n) {
    if (n + 1 >= kDolzinaImena) return false;
    pot[n] = mapa[n];
  }
  for (const char* c = ime; *c != 0; ++c) {
    if (n + 1 >= kDolzinaImena) return false;
    pot[n++] = char16_t(static_cast<unsigned char>(*c));
  }
  pot[n] = 0;
  return true;
}

uint32_t Beri32(RDatoteka& d, uint64_t polozaj) {
  uint8_t b[4] = {};
  if (d.Premakni(int64_t(polozaj), IZHODISCE_ZACETEK) != polozaj || d.Preberi(b, 4) != 4) return 0;
  return zbirka::Beri32(b);
}

// The whole file in private memory, in one read (a private copy, so that a
// file replaced or rewritten later never changes what the lexicon objects
// read); null with size 0 when there is no memory or the read fails.
uint8_t* PreberiSliko(RDatoteka& d, uint64_t* velikost) {
  const uint64_t n = d.VrniVelikost();
  uint8_t* blok = n != UINT64_MAX && n > 0 && n <= SIZE_MAX
                      ? static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, size_t(n)))
                      : nullptr;
  if (blok != nullptr && !PreberiVseIzToka(d, 0, blok, n)) {
    SprostiPomnilnik(blok);
    blok = nullptr;
  }
  *velikost = blok != nullptr ? n : 0;
  return blok;
}

}  // namespace

PrZbirka2::PrZbirka2(T_LTXNASTAVITVE* nastavitve, int32_t izvornaKoda, int32_t ciljnaKoda,
                     const char* const* pogosteBesede, uint64_t* prviIndeksi, uint64_t* stevilaBranj,
                     TOznakaBesede* pogostaBranja, uint8_t* slika, uint64_t velikostSlike,
                     const T_KONCNICA* koncnice)
    : PrZbirka0(nastavitve, izvornaKoda, ciljnaKoda, pogosteBesede, prviIndeksi, stevilaBranj, pogostaBranja,
                koncnice) {
  stanje = -1;
  char16_t pot[kDolzinaImena];
  const bool imaIme = ImeDatoteke(nastavitve, izvornaKoda, ciljnaKoda, pot);
  if (slika != nullptr && velikostSlike != 0) {
    auto* pomnilnik = new RPomDatoteka();
    pomnilnik->PripniPomnilnik(slika, velikostSlike, false);
    tok_ = pomnilnik;
    slika_ = slika;
  } else if (imaIme) {
    medpomnilnik_ = new RMedFizDatoteka(pot, DATOTEKA_BRANJE | DATOTEKA_DELJENOBRANJE | DATOTEKA_NAKLJUCNO, kBlok);
    tok_ = medpomnilnik_;
  }
  if (tok_ == nullptr || JeNapaka(tok_->stanje)) {
    delete tok_;
    tok_ = nullptr;
    medpomnilnik_ = nullptr;
    slika_ = nullptr;
    stanje = NI_DATOTEKE;
    return;
  }
  velikost_ = tok_->VrniVelikost();
  if (velikost_ == UINT64_MAX) velikost_ = 0;
  auto zavrni = [&](int32_t koda) {
    tok_->Zapri();
    delete tok_;
    tok_ = nullptr;
    medpomnilnik_ = nullptr;
    slika_ = nullptr;
    velikost_ = 0;
    stanje = koda;
  };
  dan_ = int32_t(Beri32(*tok_, zbirka::ODMIK_DNEVA));
  if (Beri32(*tok_, zbirka::ODMIK_CAROVNIJE) != zbirka::CAROVNIJA) {
    zavrni(NAPACNA_CAROVNIJA);
    return;
  }
  if (Beri32(*tok_, zbirka::ODMIK_RAZLICICE) != zbirka::RAZLICICA) {
    zavrni(NAPACNA_RAZLICICA);
    return;
  }
  zastavice_ = Beri32(*tok_, zbirka::ODMIK_ZASTAVIC);
  if (Beri32(*tok_, zbirka::ODMIK_IZVORA) != uint32_t(izvornaKoda) ||
      Beri32(*tok_, zbirka::ODMIK_CILJA) != uint32_t(ciljnaKoda)) {
    zavrni(NAPACNA_RAZLICICA);
    return;
  }
  for (int i = 0; i < zbirka::STEVILO_ODSEKOV; ++i) odseki_[i] = Beri32(*tok_, zbirka::ODMIK_ODSEKOV + 4 * i);
  for (int i = 0; i < zbirka::STEVILO_ODSEKOV; ++i) {
    if (zbirka::JeObvezenOdsek(i) && odseki_[i] == 0) {
      zavrni(MANJKA_ODSEK);
      return;
    }
  }
  if (!OdsekiVDatoteki()) {
    zavrni(POSKODOVANA);
    return;
  }
  if (odseki_[zbirka::ODSEK_POSEBNI] != 0) {
    Bralnik b = Na(odseki_[zbirka::ODSEK_POSEBNI]);
    uint32_t stevilo = b.U32();
    if (stevilo > zbirka::STEVILO_POSEBNIH) stevilo = zbirka::STEVILO_POSEBNIH;
    for (uint32_t i = 0; i < stevilo && b.ok; ++i) {
      const uint32_t id = b.U32();
      if (b.ok) posebniId[i] = int32_t(id);
    }
  }
  stanje = 0;
}

bool PrZbirka2::OdsekiVDatoteki() {
  using namespace zbirka;
  // n bytes at a position lie inside the file.
  auto znotraj = [&](uint64_t polozaj, uint64_t n) { return polozaj <= velikost_ && n <= velikost_ - polozaj; };
  // Reads straight from the stream: the object's block cache is not taken
  // for a few header reads.
  auto beri8 = [&](uint64_t polozaj) {
    uint8_t v = 0;
    return PreberiVseIzToka(*tok_, polozaj, &v, 1) ? v : -1;
  };
  auto beri32 = [&](uint64_t polozaj, uint64_t* v) {
    uint8_t b[4];
    if (!znotraj(polozaj, 4) || !PreberiVseIzToka(*tok_, polozaj, b, 4)) return false;
    *v = zbirka::Beri32(b);
    return true;
  };
  if (velikost_ < VELIKOST_GLAVE) return false;
  for (int i = 0; i < STEVILO_ODSEKOV; ++i) {
    if (i == ODSEK_REZERVA || odseki_[i] == 0) continue;  // the reserved offset is never read
    if (odseki_[i] < VELIKOST_GLAVE || odseki_[i] >= velikost_) return false;
  }
  // The tag table: its length word and a block that fits the pair's table.
  uint64_t n = 0;
  const uint64_t oznake = odseki_[ODSEK_OZNAKE];
  if (!beri32(oznake, &n) || n == 0 || n >= ::VELIKOST_TABELE_OZNAK - VELIKOST_VNOSA_OZNAKE ||
      !znotraj(oznake + 4, n)) {
    return false;
  }
  // The roots of the word trie and of the lemma index, with their child
  // tables.
  const int trie = beri8(odseki_[ODSEK_TRIE]);
  const uint64_t rezi = (trie & TRIE_42) != 0 ? 42 : 32;
  if (trie < 0 || ((trie & TRIE_NOTRANJE) != 0 && !znotraj(odseki_[ODSEK_TRIE], 1 + 4 * rezi))) {
    return false;
  }
  const int indeks = beri8(odseki_[ODSEK_INDEKS_LEM]);
  if (indeks < 0 || ((indeks & 0x80) != 0 && !znotraj(odseki_[ODSEK_INDEKS_LEM], 1 + 4ull * REZ_INDEKSA))) {
    return false;
  }
  // The special list with all the ids its count names.
  if (odseki_[ODSEK_POSEBNI] != 0 &&
      (!beri32(odseki_[ODSEK_POSEBNI], &n) || !znotraj(odseki_[ODSEK_POSEBNI] + 4ull, 4 * n))) {
    return false;
  }
  // The description index's bucket table.
  return odseki_[ODSEK_INDEKS_OPISOV] == 0 || (zastavice_ & Z_INDEKS_OPISOV) == 0 ||
         znotraj(odseki_[ODSEK_INDEKS_OPISOV], uint64_t(STEVILO_VEDER) * VELIKOST_VEDRA);
}

bool PrZbirka2::IndeksOpisovVDatoteki() {
  using namespace zbirka;
  const uint64_t indeks = odseki_[ODSEK_INDEKS_OPISOV];
  if (tok_ == nullptr || indeks == 0 || (zastavice_ & Z_INDEKS_OPISOV) == 0) return true;
  constexpr uint64_t kVelikost = uint64_t(STEVILO_VEDER) * VELIKOST_VEDRA;
  if (indeks > velikost_ || kVelikost > velikost_ - indeks) return false;
  // The bucket table in one piece: from the image, else read once.
  const uint8_t* vedra = slika_ != nullptr ? slika_ + indeks : nullptr;
  uint8_t* kopija = nullptr;
  if (vedra == nullptr) {
    kopija = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, kVelikost));
    if (kopija == nullptr || !PreberiVseIzToka(*tok_, indeks, kopija, kVelikost)) {
      SprostiPomnilnik(kopija);
      return false;
    }
    vedra = kopija;
  }
  bool ok = true;
  for (uint32_t i = 0; i < STEVILO_VEDER && ok; ++i) {
    const uint64_t odmik = zbirka::Beri32(vedra + VELIKOST_VEDRA * i);
    const uint64_t stevilo = zbirka::Beri16(vedra + VELIKOST_VEDRA * i + 4);
    if (odmik == 0 || stevilo == 0) continue;  // an empty bucket
    ok = indeks + odmik <= velikost_ && 4 * stevilo <= velikost_ - (indeks + odmik);
  }
  SprostiPomnilnik(kopija);
  return ok;
}

PrZbirka2::~PrZbirka2() {
  SprostiPomnilnik(bloki_);
  if (tok_ != nullptr) {
    tok_->Zapri();
    delete tok_;
  }
}

int32_t PrZbirka2::VrniDatumZbirke() { return dan_; }

bool PrZbirka2::Beri(uint64_t polozaj, void* cilj, uint64_t n) {
  if (tok_ == nullptr || polozaj > velikost_ || n > velikost_ - polozaj) return false;
  if (slika_ != nullptr) {
    std::memcpy(cilj, slika_ + polozaj, n);
    return true;
  }
  // Most reads fall inside a shared block read lately.
  if (const uint8_t* q = Neposredno(polozaj, n)) {
    std::memcpy(cilj, q, n);
    return true;
  }
  if (deljeniBloki_ != nullptr) {
    const uint8_t* blok = deljeniBloki_->Blok(*tok_, polozaj);
    if (blok != nullptr) {
      const uint64_t stevilka = polozaj / RDeljeniBloki::VELIKOST_BLOKA;
      znaniBloki_[stevilka % ZNANIH_BLOKOV] = blok;
      stevilkeZnanih_[stevilka % ZNANIH_BLOKOV] = stevilka + 1;
      const uint64_t v = polozaj % RDeljeniBloki::VELIKOST_BLOKA;
      if (n <= RDeljeniBloki::VELIKOST_BLOKA - v) {
        std::memcpy(cilj, blok + v, n);
        return true;
      }
    }
    // Across two blocks, or a block another object is reading now.
    return PreberiVseIzToka(*tok_, polozaj, cilj, n);
  }
  // Most reads fall inside the buffered file's cached block: they are
  // served from it without the stream calls.
  if (medpomnilnik_ != nullptr && medpomnilnik_->stanjeBloka != RMedpomnilnik::BLOK_NI &&
      medpomnilnik_->zacetekBloka <= polozaj && polozaj < medpomnilnik_->konecBloka &&
      n <= medpomnilnik_->konecBloka - polozaj) {
    std::memcpy(cilj, medpomnilnik_->blok + (polozaj - medpomnilnik_->zacetekBloka), n);
    return true;
  }
  return BeriIzBloka(polozaj, cilj, n) || PreberiVseIzToka(*tok_, polozaj, cilj, n);
}

void PrZbirka2::UporabiDeljeneBloke(RDeljeniBloki* bloki) {
  deljeniBloki_ = medpomnilnik_ != nullptr && bloki != nullptr && bloki->Pripravi(velikost_) ? bloki : nullptr;
}

bool PrZbirka2::BeriIzBloka(uint64_t polozaj, void* cilj, uint64_t n) {
  const uint64_t zacetek = polozaj - polozaj % kBlok;
  if (n == 0 || medpomnilnik_ == nullptr || polozaj + n > zacetek + kBlok) return false;
  if (bloki_ == nullptr) {
    bloki_ = static_cast<uint8_t*>(PrilagodiPomnilnik(nullptr, BLOKOV_V_PREDPOMNILNIKU * kBlok));
    if (bloki_ == nullptr) return false;
  }
  const uint64_t mesto = (zacetek / kBlok) % BLOKOV_V_PREDPOMNILNIKU;
  uint8_t* blok = bloki_ + mesto * kBlok;
  if (zacetkiBlokov_[mesto] != zacetek + 1) {
    // The last block of the file may be shorter; the read lies inside the
    // file (Beri checked), so inside what is read here.
    const uint64_t dolzina = velikost_ - zacetek < kBlok ? velikost_ - zacetek : kBlok;
    zacetkiBlokov_[mesto] = 0;
    if (!PreberiVseIzToka(*tok_, zacetek, blok, dolzina)) return false;
    zacetkiBlokov_[mesto] = zacetek + 1;
  }
  std::memcpy(cilj, blok + (polozaj - zacetek), n);
  return true;
}

bool PrZbirka2::Polozaj(int odsek, int64_t id, uint64_t* polozaj) const {
  if (id < 0) return false;
  *polozaj = uint64_t(odseki_[odsek]) + uint64_t(id);
  return *polozaj < velikost_;
}

int32_t PrZbirka2::NaloziSkupnePodatke(T_LTXNASTAVITVE* nastavitve, int32_t izvornaKoda, int32_t ciljnaKoda,
                                       char* tabelaOznak, RNevarenOdsek* zaklepOznak,
                                       PrUporabniskiSlovar* skupniSlovar, PrUporabniskiSlovar* uporabniskiSlovar,
                                       void*, int32_t* stanjeNalaganja, const char* const* pogosteBesede,
                                       uint64_t* prviIndeksi, uint64_t* stevilaBranj, TOznakaBesede* pogostaBranja,
                                       uint8_t** slika, uint64_t* velikostSlike, const T_KONCNICA* koncnice) {
  std::memset(tabelaOznak, 0, VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK);
  char16_t pot[kDolzinaImena];
  const bool imaIme = ImeDatoteke(nastavitve, izvornaKoda, ciljnaKoda, pot);
  bool slovarIzDatoteke = false;
  bool odprta = false;
  // A refused file leaves nothing behind: no image, no dictionary from its
  // section and, once the file has opened, an empty tag table (a missing
  // file leaves the all-dash tag). A later attempt starts clean.
  auto zavrni = [&]() {
    SprostiPomnilnik(*slika);
    *slika = nullptr;
    *velikostSlike = 0;
    if (slovarIzDatoteke) skupniSlovar->Pocisti();
    if (odprta) std::memset(tabelaOznak, 0, VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK);
    return -1;
  };
  RMedFizDatoteka datoteka(imaIme ? pot : u"", DATOTEKA_BRANJE | DATOTEKA_DELJENOBRANJE | DATOTEKA_ZAPOREDNO, kBlok);
  if (!imaIme || JeNapaka(datoteka.stanje)) {
    std::memset(tabelaOznak, '-', zbirka::DOLZINA_OZNAKE);
    tabelaOznak[zbirka::DOLZINA_OZNAKE] = 0;
  } else {
    odprta = true;
    if (Beri32(datoteka, zbirka::ODMIK_CAROVNIJE) != zbirka::CAROVNIJA ||
        Beri32(datoteka, zbirka::ODMIK_RAZLICICE) != zbirka::RAZLICICA) {
      datoteka.Zapri();
      return zavrni();
    }
    // With the in-memory setting the whole file comes first, in one read,
    // so that the check below runs over it.
    if (nastavitve != nullptr && nastavitve->slovarVPomnilniku != 0) {
      *slika = PreberiSliko(datoteka, velikostSlike);
    }
    if (!PreveriVsotoZbirke(datoteka, *slika, *velikostSlike)) {
      datoteka.Zapri();
      return zavrni();
    }
    // The block must fit the table with the empty text that ends it.
    const uint32_t odmikOznak = Beri32(datoteka, zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_OZNAKE);
    const uint32_t dolzina = Beri32(datoteka, odmikOznak);
    if (odmikOznak == 0 || dolzina == 0 || dolzina >= VELIKOST_TABELE_OZNAK - zbirka::VELIKOST_VNOSA_OZNAKE ||
        !PreberiVseIzToka(datoteka, uint64_t(odmikOznak) + 4, tabelaOznak, dolzina)) {
      datoteka.Zapri();
      return zavrni();
    }
    zbirka::PremesajOznake(reinterpret_cast<uint8_t*>(tabelaOznak), dolzina);
    std::memset(tabelaOznak + dolzina, 0, VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK - dolzina);
    // Every entry ends with its NUL, whatever the file holds there.
    for (uint32_t p = 0; tabelaOznak[p] != 0 && p + zbirka::VELIKOST_VNOSA_OZNAKE <= VELIKOST_TABELE_OZNAK;
         p += zbirka::VELIKOST_VNOSA_OZNAKE) {
      tabelaOznak[p + zbirka::DOLZINA_OZNAKE] = 0;
    }
    // The pair's own dictionary from the file's section, when it has one.
    const uint32_t odmikSlovarja = Beri32(datoteka, zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_SLOVAR);
    if (odmikSlovarja != 0 && skupniSlovar != nullptr &&
        datoteka.Premakni(odmikSlovarja, IZHODISCE_ZACETEK) == odmikSlovarja) {
      slovarIzDatoteke = skupniSlovar->PreberiIzZbirke(&datoteka, 1) == 0;
    }
    datoteka.Zapri();
  }
  *stanjeNalaganja = 1;
  auto* zacasna = new PrZbirka2(nastavitve, izvornaKoda, ciljnaKoda, pogosteBesede, prviIndeksi, stevilaBranj,
                                pogostaBranja, *slika, *velikostSlike, nullptr);
  if (zacasna->stanje != 0 || !zacasna->IndeksOpisovVDatoteki()) {
    delete zacasna;
    return zavrni();
  }
  zacasna->skupniSlovar = skupniSlovar;
  zacasna->uporabniskiSlovar = uporabniskiSlovar;
  zacasna->tabelaOznak = tabelaOznak;
  zacasna->zaklepOznak = zaklepOznak;
  zacasna->stanjeNalaganja = *stanjeNalaganja;
  zacasna->NapolniPogosteBesede(pogosteBesede, prviIndeksi, stevilaBranj, pogostaBranja);
  // The dictionary files: the shared one unless the section gave it, then
  // the user's. Missing files leave a dictionary empty; results are not
  // looked at (the files' bad lines are reported by the readers).
  if (skupniSlovar != nullptr && !slovarIzDatoteke) {
    skupniSlovar->Nalozi(nastavitve, izvornaKoda, ciljnaKoda, zacasna, 1);
  }
  if (uporabniskiSlovar != nullptr) uporabniskiSlovar->Nalozi(nastavitve, izvornaKoda, ciljnaKoda, zacasna, 2);
  zacasna->PripraviKoncnice(const_cast<T_KONCNICA*>(koncnice));
  delete zacasna;
  *stanjeNalaganja = 2;
  return 0;
}
