/*
 * Checks what a bare lexicon base object answers, and how a word record hands out ids by index.
 * The base look-ups have to give a placeholder text, null or 0. The record test fills five slots
 * by hand, then attaches a 0-terminated list that carries the numbering on from index 5.
 */
#include "engine/lexicon/zbirka.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(PrZbirka, DefaultAnswersAreHarmless) {
  PrZbirka zbirka;
  EXPECT_EQ(zbirka.stanje, PrZbirka::V_IZDELAVI);
  EXPECT_STREQ(zbirka.VrniOznako(0), "-------------------");
  EXPECT_EQ(std::strlen(zbirka.VrniOznako(0xC0000014u)), 19u);
  EXPECT_STREQ(zbirka.VrniLemo(5, nullptr, 0, 0), "*");
  EXPECT_STREQ(zbirka.VrniBesediloOpisa(3), "*");
  EXPECT_STREQ(zbirka.TvoriObliko(3, "*", nullptr), "*");
  EXPECT_EQ(zbirka.NajdiVnosST("x"), nullptr);
  EXPECT_EQ(zbirka.NajdiVnosGE(1, 2), nullptr);
  EXPECT_EQ(zbirka.SestaviKrcitev("za", "mene"), nullptr);
  // The buffer starts non-empty, so a 0 in its first byte proves that the call wrote the empty
  // text itself.
  char medpomnilnik[4] = {'x', 'y', 'z', 0};
  EXPECT_EQ(zbirka.VrniBesediloGesla(1, medpomnilnik, 4, nullptr, -1), 0);
  EXPECT_EQ(medpomnilnik[0], 0);
  TOznakaBesede oznake[2];
  EXPECT_EQ(zbirka.NajdiBesedo("beseda", oznake, 2, 0, 0), 0);
  EXPECT_EQ(zbirka.VrniIdOznake("Somei"), 0);
  EXPECT_EQ(zbirka.VrniVezaveGesla(1, nullptr), 0);
  EXPECT_EQ(zbirka.VrniPosebniId(22), 0);
}

TEST(TOznakaBesede, FurtherIdsRunFromTheRecordIntoTheContinuation) {
  int32_t nadaljevanje[] = {16, 17, 0};
  TOznakaBesede oznaka;
  for (int i = 0; i < 5; ++i) oznaka.opisi[i] = 11 + i;
  EXPECT_EQ(oznaka.VrniId(4), 15);
  EXPECT_EQ(oznaka.VrniId(5), 0);  // no continuation
  oznaka.nadaljevanje = nadaljevanje;
  EXPECT_EQ(oznaka.VrniId(5), 16);
  EXPECT_EQ(oznaka.VrniId(6), 17);
  EXPECT_EQ(oznaka.VrniId(7), 0);
  EXPECT_EQ(oznaka.VrniId(9), 0);  // never reads past the terminating 0
  // A 0 in a middle slot ends the list, so index 5 must not reach the continuation's 16.
  oznaka.opisi[2] = 0;
  oznaka.opisi[3] = oznaka.opisi[4] = 0;
  EXPECT_EQ(oznaka.VrniId(5), 0);  // the list ended inside the record
}

}  // namespace
