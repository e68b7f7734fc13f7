/*
 * Checks a folder watcher against real changes in a temporary tree. A watcher is armed when
 * constructed, a matching change signals it, and it stays signalled until Sprosti arms it again.
 * Waits use time-out 0, so each one only asks for the present state.
 */
#include "base/core/nadzornik_imenika.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/zacasna_mapa.h"

namespace {

// inotify queues an event before the call that caused it returns, so a
// wait with time-out 0 right after a change sees it.
constexpr int32_t kPodrejene = 1 << 16;
constexpr int32_t kImenaDatotek = 1 << 17, kImenaMap = 1 << 18, kVelikost = 1 << 20;

class NadzornikImenika : public ::testing::Test {
 protected:
  // The nested folders exist before any watcher does, so the first test covers folders found at
  // construction as well as those made later.
  void SetUp() override { std::filesystem::create_directories(mapa.Pot("a/b/c")); }
  ZacasnaMapa mapa;
};

TEST_F(NadzornikImenika, VidiSpremembeTriMapeNizje) {
  RNadzornikImenika nadzornik(mapa.PotU("").c_str(), kPodrejene | kImenaDatotek);
  ASSERT_TRUE(nadzornik.ImaRocaj());
  EXPECT_EQ(nadzornik.Cakaj(0), KODA_POTEKELCAS);
  mapa.Zapisi("a/b/c/nova", "x");
  EXPECT_EQ(nadzornik.Cakaj(0), 0);
  EXPECT_EQ(nadzornik.Cakaj(0), 0) << "stays signalled until re-armed";
  // Clears the signal and arms the watcher for the next change.
  EXPECT_EQ(nadzornik.Sprosti(), 0);
  EXPECT_EQ(nadzornik.Cakaj(0), KODA_POTEKELCAS);

  // Folders made later are watched as well (making them is no file-name
  // change, so it does not signal).
  std::filesystem::create_directories(mapa.Pot("d/e/f"));
  EXPECT_EQ(nadzornik.Cakaj(0), KODA_POTEKELCAS);
  mapa.Zapisi("d/e/f/druga", "x");
  EXPECT_EQ(nadzornik.Cakaj(0), 0);
}

TEST_F(NadzornikImenika, FilterInBrezPodrejenih) {
  RNadzornikImenika samoMapa(mapa.PotU("").c_str(), kImenaDatotek);
  RNadzornikImenika mape(mapa.PotU("a").c_str(), kImenaMap);
  // All three watchers must exist before the first write, since each reports only changes made
  // after it was armed.
  RNadzornikImenika velikost(mapa.PotU("").c_str(), kVelikost);
  mapa.Zapisi("a/b/c/nova", "x");
  EXPECT_EQ(samoMapa.Cakaj(0), KODA_POTEKELCAS) << "a change below is not watched";
  mapa.Zapisi("a/datoteka", "x");
  EXPECT_EQ(mape.Cakaj(0), KODA_POTEKELCAS) << "a file name is no folder name";
  EXPECT_EQ(velikost.Cakaj(0), KODA_POTEKELCAS);
  // One write signals two watchers: the new name reaches samoMapa and the written content reaches
  // velikost.
  mapa.Zapisi("tu", "x");
  EXPECT_EQ(samoMapa.Cakaj(0), 0);
  EXPECT_EQ(velikost.Cakaj(0), 0) << "written";
  ASSERT_EQ(mkdir(mapa.Pot("a/nova").c_str(), 0700), 0);
  EXPECT_EQ(mape.Cakaj(0), 0);
}

TEST_F(NadzornikImenika, ZapiranjeInNapake) {
  RNadzornikImenika nadzornik(mapa.PotU("a").c_str(), kImenaDatotek);
  EXPECT_EQ(nadzornik.Zapri(), 0);
  // Closing twice is harmless, but the second call reports that there was nothing to do.
  EXPECT_EQ(nadzornik.Zapri(), KODA_NICNEDELA);

  // Construction does not throw for a missing folder. The failure shows as an absent handle and as
  // negative codes from later calls.
  RNadzornikImenika manjka(mapa.PotU("ni").c_str(), kImenaDatotek);
  EXPECT_FALSE(manjka.ImaRocaj());
  EXPECT_LT(manjka.Sprosti(), 0);
  EXPECT_LT(manjka.Cakaj(0), 0);
  mapa.Zapisi("datoteka", "");
  EXPECT_FALSE(RNadzornikImenika(mapa.PotU("datoteka").c_str(), kImenaDatotek).ImaRocaj());
  // The subfolder bit only sets the depth, so on its own it leaves nothing to watch for.
  EXPECT_FALSE(RNadzornikImenika(mapa.PotU("a").c_str(), kPodrejene).ImaRocaj()) << "no kind of change";
}

}  // namespace
