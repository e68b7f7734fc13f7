#include "engine/records/podatki_besedila.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "base/core/kopica.h"

namespace {

// Adds a word entry the way the segmenter does: fill index count, commit.
void DodajBesedo(PrPodatkiBesedila& p, int32_t zacetek, int32_t dolzina) {
  const int32_t i = p.steviloBesed;
  p.zacetekBesede[i] = zacetek;
  p.dolzinaBesede[i] = dolzina;
  p.steviloOznakBesede[i] = 0;
  p.prvaOznakaBesede[i] = 0;
  ASSERT_EQ(p.DodajBesedo(), 0);
}

int32_t* Nadaljevanje(std::initializer_list<int32_t> idi) {
  auto* blok = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, (idi.size() + 1) * 4));
  int32_t i = 0;
  for (int32_t id : idi) blok[i++] = id;
  blok[i] = 0;
  return blok;
}

}  // namespace

TEST(PodatkiBesedila, SetUpLeavesOnlyTheEmptyText) {
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(), 0);
  EXPECT_EQ(p.dolzinaNizov, 1);
  EXPECT_EQ(p.nizi[0], 0);
  EXPECT_EQ(p.DodajNiz(""), 1);
  EXPECT_EQ(p.DodajNiz("(-SFR:[0])"), 2);
  EXPECT_STREQ(p.VrniNiz(2), "(-SFR:[0])");
  EXPECT_STREQ(p.VrniNiz(0), "");
  EXPECT_STREQ(p.VrniNiz(5000), "");  // outside the pool: no read past it
}

TEST(PodatkiBesedila, LevelsGrowByAHundredBeforeTheNextEntryIsNeeded) {
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(100, 100, 100, 10, 100), 0);
  for (int32_t i = 0; i < 100; ++i) {
    EXPECT_LT(p.steviloBesed, p.kapacitetaBesed);
    DodajBesedo(p, i, 1);
    p.prviStavekOdstavka[p.steviloOdstavkov] = i;
    ASSERT_EQ(p.DodajOdstavek(), 0);
    p.analizaStavka[p.steviloStavkov] = 0;
    ASSERT_EQ(p.DodajStavek(), 0);
  }
  EXPECT_EQ(p.kapacitetaBesed, 200);
  EXPECT_EQ(p.kapacitetaOdstavkov, 200);
  EXPECT_EQ(p.kapacitetaStavkov, 200);
  // Contents survive the growth and the entry at index count is writable.
  EXPECT_EQ(p.zacetekBesede[99], 99);
  EXPECT_EQ(p.prviStavekOdstavka[99], 99);
  p.zacetekBesede[p.steviloBesed] = 7;

  // A level that cannot grow any further reports it and keeps its count.
  const int32_t kapaciteta = p.kapacitetaBesed;
  const int32_t stevilo = p.steviloBesed;
  p.kapacitetaBesed = INT32_MAX - 10;
  p.steviloBesed = INT32_MAX - 11;
  EXPECT_EQ(p.DodajBesedo(), KODA_BESEDILONIPOMNILNIKA);
  EXPECT_EQ(p.steviloBesed, INT32_MAX - 11);
  p.kapacitetaBesed = kapaciteta;
  p.steviloBesed = stevilo;
}

TEST(PodatkiBesedila, SetUpWithTheSameCapacitiesReusesArraysAndFreesContinuations) {
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(10, 10, 10, 10, 100), 0);
  DodajBesedo(p, 5, 3);
  p.vrstaBesede[0] = 1;
  p.vrstaZetona[0] = -1;  // the chunk's first predefined cut
  p.oznake[0] = {};
  p.oznake[0].nadaljevanje = Nadaljevanje({7, 8});
  p.steviloOznak = 1;
  int32_t* besede = p.zacetekBesede;
  TOznakaBesede* oznake = p.oznake;

  ASSERT_EQ(p.Vzpostavi(10, 10, 10, 10, 100), 0);
  EXPECT_EQ(p.zacetekBesede, besede);
  EXPECT_EQ(p.oznake, oznake);
  EXPECT_EQ(p.steviloBesed, 0);
  EXPECT_EQ(p.steviloOznak, 0);
  EXPECT_EQ(p.oznake[0].nadaljevanje, nullptr);  // freed (a leak would show)
  EXPECT_EQ(p.zacetekBesede[0], 5);  // stale, as only the kinds are cleared
  EXPECT_EQ(p.vrstaBesede[0], 0);
  EXPECT_EQ(p.vrstaZetona[0], 0);

  // Capacities below one entry still keep the entry at index count.
  ASSERT_EQ(p.Vzpostavi(0, 0, 0, 0, 0), 0);
  EXPECT_EQ(p.kapacitetaBesed, 1);
  EXPECT_EQ(p.kapacitetaNizov, 1);
  DodajBesedo(p, 0, 1);
  EXPECT_EQ(p.kapacitetaBesed, 101);
}

TEST(PodatkiBesedila, SmallerSetUpsAndCopiesKeepTheLargerArrays) {
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(), 0);
  TOznakaBesede* oznake = p.oznake;
  int32_t* besede = p.zacetekBesede;
  char* nizi = p.nizi;
  EXPECT_EQ(p.oznake[PrPodatkiBesedila::PRIVZETO_OZNAK - 1].nadaljevanje, nullptr);  // zero-filled

  // Readings a stage wrote past the count own their continuations until a
  // copy overwrites them or the record is freed, whatever capacity the
  // record has by then (a leak would show).
  p.oznake[5] = {};
  p.oznake[5].nadaljevanje = Nadaljevanje({3});
  p.oznake[7] = {};
  p.oznake[7].nadaljevanje = Nadaljevanje({4});

  ASSERT_EQ(p.Vzpostavi(1, 1, 1, 1, 1), 0);
  EXPECT_EQ(p.kapacitetaBesed, 1);
  EXPECT_EQ(p.kapacitetaOznak, 1);
  EXPECT_EQ(p.kapacitetaNizov, 1);
  EXPECT_EQ(p.oznake, oznake);
  EXPECT_EQ(p.zacetekBesede, besede);
  EXPECT_EQ(p.nizi, nizi);
  // Growth within the room moves nothing and shows the usual capacities.
  DodajBesedo(p, 0, 1);
  EXPECT_EQ(p.kapacitetaBesed, 101);
  EXPECT_EQ(p.zacetekBesede, besede);
  EXPECT_EQ(p.DodajNiz("abc"), 1);
  EXPECT_EQ(p.kapacitetaNizov, 10005);
  EXPECT_EQ(p.nizi, nizi);
  EXPECT_STREQ(p.VrniNiz(1), "abc");

  PrPodatkiBesedila izvor;
  ASSERT_EQ(izvor.Vzpostavi(), 0);
  DodajBesedo(izvor, 4, 2);
  izvor.steviloOznak = 6;  // zero-filled readings, over the one at index 5
  ASSERT_EQ(p.Kopiraj(izvor, 1), 0);
  EXPECT_EQ(p.oznake[5].nadaljevanje, nullptr);
  EXPECT_EQ(p.kapacitetaBesed, 11);
  EXPECT_EQ(p.zacetekBesede, besede);
  EXPECT_EQ(p.zacetekBesede[0], 4);

  // Back to the defaults: the same arrays, cleared as before.
  ASSERT_EQ(p.Vzpostavi(), 0);
  EXPECT_EQ(p.kapacitetaOznak, PrPodatkiBesedila::PRIVZETO_OZNAK);
  EXPECT_EQ(p.oznake, oznake);
  EXPECT_EQ(p.zacetekBesede, besede);
  EXPECT_EQ(p.steviloBesed, 0);
  EXPECT_EQ(p.vrstaBesede[0], 0);
  EXPECT_EQ(p.dolzinaNizov, 1);

  // More than the room: a new, zero-filled readings array.
  ASSERT_EQ(p.Vzpostavi(1, 1, 1, PrPodatkiBesedila::PRIVZETO_OZNAK + 1, 1), 0);
  EXPECT_EQ(p.kapacitetaOznak, PrPodatkiBesedila::PRIVZETO_OZNAK + 1);
  EXPECT_EQ(p.oznake[PrPodatkiBesedila::PRIVZETO_OZNAK].nadaljevanje, nullptr);
}

TEST(PodatkiBesedila, CopyWithoutTextsKeepsLevelsOnly) {
  PrPodatkiBesedila izvor;
  ASSERT_EQ(izvor.Vzpostavi(), 0);
  izvor.vrstaOdstavka = 2;
  for (int32_t i = 0; i < 3; ++i) DodajBesedo(izvor, i * 2, 1);
  izvor.analizaStavka[0] = izvor.DodajNiz("*(-POV:)");
  ASSERT_EQ(izvor.DodajStavek(), 0);

  PrPodatkiBesedila kopija;
  ASSERT_EQ(kopija.Kopiraj(izvor, 0), 0);
  EXPECT_EQ(kopija.vrstaOdstavka, 2u);
  EXPECT_EQ(kopija.steviloBesed, 3);
  EXPECT_EQ(kopija.kapacitetaBesed, 13);
  EXPECT_EQ(kopija.kapacitetaStavkov, 31);
  EXPECT_EQ(kopija.zacetekBesede[2], 4);
  EXPECT_EQ(kopija.dolzinaNizov, 1);
  EXPECT_EQ(kopija.steviloOznak, 0);
  EXPECT_EQ(kopija.kapacitetaOznak, PrPodatkiBesedila::PRIVZETO_OZNAK);
  // The analysis offset came along, but the pool did not: it reads as empty.
  EXPECT_STREQ(kopija.VrniNiz(kopija.analizaStavka[0]), "");
}

TEST(PodatkiBesedila, CopyWithTextsOwnsItsContinuations) {
  PrPodatkiBesedila izvor;
  ASSERT_EQ(izvor.Vzpostavi(), 0);
  DodajBesedo(izvor, 0, 4);
  izvor.oznake[0] = {11, 20, 1, {1, 2, 3, 4, 5}, Nadaljevanje({6, 7})};
  izvor.oznake[1] = {12, 40, 1, {9, 0, 0, 0, 0}, nullptr};
  izvor.steviloOznak = 2;
  const int32_t odmik = izvor.DodajNiz("besedilo");

  {
    PrPodatkiBesedila kopija;
    ASSERT_EQ(kopija.Kopiraj(izvor, 1), 0);
    EXPECT_STREQ(kopija.VrniNiz(odmik), "besedilo");
    ASSERT_EQ(kopija.steviloOznak, 2);
    ASSERT_NE(kopija.oznake[0].nadaljevanje, nullptr);
    EXPECT_NE(kopija.oznake[0].nadaljevanje, izvor.oznake[0].nadaljevanje);
    kopija.oznake[0].nadaljevanje[0] = 99;
    EXPECT_EQ(izvor.oznake[0].VrniId(5), 6);
    EXPECT_EQ(kopija.oznake[0].VrniId(5), 99);
    EXPECT_EQ(kopija.oznake[1].nadaljevanje, nullptr);
    // Copying onto itself changes nothing.
    EXPECT_EQ(kopija.Kopiraj(kopija, 1), 0);
    EXPECT_EQ(kopija.oznake[0].VrniId(6), 7);
  }  // both records free their own blocks: no double free
  EXPECT_EQ(izvor.oznake[0].VrniId(6), 7);
}

TEST(PodatkiBesedila, PoolGrowthThatCannotHappenFailsAndKeepsThePool) {
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(1, 1, 1, 0, 16), 0);
  const int32_t odmik = p.DodajNiz("0123456789abcdefXYZ");  // grows past 16
  EXPECT_EQ(odmik, 1);
  EXPECT_GE(p.kapacitetaNizov, 10000);
  EXPECT_EQ(p.ZagotoviProstor(INT32_MAX), KODA_BESEDILONIPOMNILNIKA);
  EXPECT_STREQ(p.VrniNiz(odmik), "0123456789abcdefXYZ");
  EXPECT_EQ(p.DodajNiz("x"), 21);
}

// The readings array of a new record is not written when it is made (its
// pages come back as zero pages on first use) and releasing it reads only
// the pages in use: readings anywhere in the array, on the first page, one
// in the middle and the last, must still read as zeros when new and give
// back their continuations when released (a leak would show).
TEST(PodatkiBesedila, ReadingsAnywhereInALazyArrayStartAtZeroAndAreFreed) {
  constexpr int32_t R = PrPodatkiBesedila::PRIVZETO_OZNAK;
  const int32_t mesta[] = {0, 1, R / 2, R / 2 + 1, R - 2, R - 1};
  // A block the heap has had before, full of other bytes, most likely comes
  // back as the array: it must read as zeros all the same.
  void* prej = PrilagodiPomnilnik(nullptr, size_t(R) * sizeof(TOznakaBesede));
  ASSERT_NE(prej, nullptr);
  std::memset(prej, 0xA5, size_t(R) * sizeof(TOznakaBesede));
  SprostiPomnilnik(prej);

  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(), 0);
  for (int32_t i = 0; i < R; i += 97) {
    ASSERT_EQ(p.oznake[i].idGesla, 0) << i;
    ASSERT_EQ(p.oznake[i].nadaljevanje, nullptr) << i;
  }
  for (int32_t i : mesta) {
    EXPECT_EQ(p.oznake[i].idOznake, 0u) << i;
    EXPECT_EQ(p.oznake[i].nadaljevanje, nullptr) << i;
    p.oznake[i].idGesla = i + 1;
    p.oznake[i].nadaljevanje = Nadaljevanje({i + 1});
  }
  p.steviloOznak = 2;

  // The next chunk frees the readings in use and keeps those past the count.
  ASSERT_EQ(p.Vzpostavi(), 0);
  EXPECT_EQ(p.oznake[0].nadaljevanje, nullptr);
  EXPECT_EQ(p.oznake[1].nadaljevanje, nullptr);
  ASSERT_NE(p.oznake[R / 2].nadaljevanje, nullptr);
  EXPECT_EQ(p.oznake[R / 2].nadaljevanje[0], R / 2 + 1);

  // Growing past the first block: the old array's readings are freed, the
  // new one reads as zeros everywhere, its last reading included.
  ASSERT_EQ(p.Vzpostavi(1, 1, 1, R + 1000, 1), 0);
  ASSERT_EQ(p.kapacitetaOznak, R + 1000);
  for (int32_t i : mesta) EXPECT_EQ(p.oznake[i].nadaljevanje, nullptr) << i;
  EXPECT_EQ(p.oznake[R + 999].nadaljevanje, nullptr);
  EXPECT_EQ(p.oznake[R + 999].idGesla, 0);
  p.oznake[R + 999].nadaljevanje = Nadaljevanje({5});
  p.oznake[R / 3].nadaljevanje = Nadaljevanje({6});
}  // released here with two readings past the count in use

// Records that come and go one after another (a connection's checker each)
// behave as one record reused: every new one starts cleared.
TEST(PodatkiBesedila, ANewRecordAfterAReleasedOneStartsCleared) {
  for (int krog = 0; krog < 3; ++krog) {
    PrPodatkiBesedila p;
    ASSERT_EQ(p.Vzpostavi(), 0);
    EXPECT_EQ(p.dolzinaNizov, 1);
    for (int32_t i = 0; i < 200; ++i) {
      ASSERT_EQ(p.oznake[i].idGesla, 0) << krog << " " << i;
      ASSERT_EQ(p.oznake[i].nadaljevanje, nullptr) << krog << " " << i;
      p.oznake[i] = {i + 1, 7, 1, {1, 2, 3, 4, 5}, Nadaljevanje({6})};
    }
    p.steviloOznak = 150;  // 50 more past the count
    DodajBesedo(p, 0, 1);
  }
}
