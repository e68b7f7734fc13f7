/*
 * Checks that a default-constructed PrPodatkiBesedila can be set up with result 0.
 */
#include "engine/interface/records/podatki_besedila.h"

#include <gtest/gtest.h>

TEST(PodatkiBesedila, Builds) {
  PrPodatkiBesedila p;
  ASSERT_EQ(p.Vzpostavi(), 0);
}
