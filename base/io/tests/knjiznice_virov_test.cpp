/*
 * Checks how language resource libraries are found, chosen and kept. The fixture puts a Slovenian
 * and an English library beside the test executable, and Nalozi asks for a language among the
 * files with this process's prefix. Every accepted library becomes an entry in the list held by
 * baza, and izhod points at the chosen one. The tests cover the choice of language, the files that
 * are passed over, and the limit to the program's folder.
 */
#include "base/io/knjiznice_virov.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/core/viri.h"
#include "tests/support/zacasna_mapa.h"

namespace {

namespace fs = std::filesystem;

// Widens byte by byte without decoding UTF-8, so it suits ASCII paths only.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }
// A null pointer becomes visible text, so a comparison fails with a readable message instead of
// reading through null.
std::u16string Besedilo(const char16_t* p) { return p ? std::u16string(p) : std::u16string(u"(null)"); }

// Copies of the two test libraries in the program's folder (the test
// program's), named for this process.
class KnjizniceVirov : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resolving this link gives the executable's real folder. The process id in the prefix keeps
    // test runs at the same time from touching each other's copies.
    mapa_ = fs::canonical("/proc/self/exe").parent_path().string();
    predpona_ = "tvr" + std::to_string(getpid()) + "_";
    Kopiraj(TAVRIN_VIRI_SL, "sl.so");
    Kopiraj(TAVRIN_VIRI_EN, "en.so");
  }
  void TearDown() override {
    // The libraries are released before their files are deleted. Deleting by prefix also removes
    // the extra copies and links that single tests add.
    baza.SprostiVse();
    for (const auto& e : fs::directory_iterator(mapa_))
      if (e.path().filename().string().rfind(predpona_, 0) == 0) fs::remove(e.path());
  }
  std::string Pot(const std::string& ime) const { return mapa_ + "/" + predpona_ + ime; }
  void Kopiraj(const char* vir, const std::string& ime) {
    fs::copy_file(vir, Pot(ime), fs::copy_options::overwrite_existing);
    // copy_file carries over the permissions of the source, and a group-writable copy would be
    // refused, so the mode is set explicitly.
    chmod(Pot(ime).c_str(), 0644);
  }
  T_KODA Nalozi(uint32_t jezik, T_KNJIZNICAVIROV** izhod) {
    return NaloziKnjizniceVirov(&baza, U(mapa_).c_str(), U(predpona_ + "*.so").c_str(), jezik, izhod);
  }
  int Stevilo() const {
    int n = 0;
    for (auto* v = baza.prvi; v; v = v->naslednji) ++n;
    return n;
  }

  std::string mapa_, predpona_;
  RBazaVirov baza;
};

TEST_F(KnjizniceVirov, ZeleniJezikOstaneNalozen) {
  T_KNJIZNICAVIROV* izhod = nullptr;
  ASSERT_EQ(Nalozi(5, &izhod), 0);
  ASSERT_NE(izhod, nullptr);
  EXPECT_EQ(Besedilo(izhod->opis), u"Slovenski viri");
  EXPECT_EQ(izhod->langid, 0x0424u);
  ASSERT_NE(izhod->modul, nullptr);
  const char16_t* opis = nullptr;
  // The library stores this string with a count of 15, closing 0 included; the 14 returned here
  // leaves that 0 out.
  EXPECT_EQ(PoisciNizVira(izhod->modul, 0, &opis, 0), 14u) << "the library's own strings";
  ASSERT_EQ(Stevilo(), 2);
  // In path order: the English one first, unloaded again.
  EXPECT_EQ(Besedilo(baza.prvi->vrednost.opis), u"English resources");
  EXPECT_EQ(baza.prvi->vrednost.modul, nullptr);
  // The flag asks for loading (true) or unloading (false). Asking for the state the library is
  // already in changes nothing and gives a code of its own, so the four calls go: already loaded,
  // unload, already unloaded, load again.
  EXPECT_EQ(baza.NaloziKnjiznico(izhod, true), KODA_ZENALOZENO);
  EXPECT_EQ(baza.NaloziKnjiznico(izhod, false), 0);
  EXPECT_EQ(baza.NaloziKnjiznico(izhod, false), KODA_NICNIBILO);
  EXPECT_EQ(baza.NaloziKnjiznico(izhod, true), 0);
}

TEST_F(KnjizniceVirov, BrezZelenegaJezikaIzbereUporabnikov) {
  T_KNJIZNICAVIROV* izhod = nullptr;
  // The libraries report languages 5 and 7, so 99 fits neither. The code is nonzero, yet izhod is
  // still set to a usable library.
  ASSERT_EQ(Nalozi(99, &izhod), KODA_DRUGJEZIKVIRA);
  ASSERT_NE(izhod, nullptr);
  EXPECT_EQ(izhod->langid, 0x0424u) << "the user's default language is Slovenian";
  EXPECT_NE(izhod->modul, nullptr);
  baza.SprostiVse();
  fs::remove(Pot("sl.so"));
  ASSERT_EQ(Nalozi(99, &izhod), KODA_DRUGJEZIKVIRA);
  EXPECT_EQ(izhod->langid, 0x0409u) << "then English";
  baza.SprostiVse();
  fs::remove(Pot("en.so"));
  // With both files gone, izhod must be reset to null, since its old value pointed into the list
  // just released.
  EXPECT_EQ(Nalozi(5, &izhod), KODA_NIVIRAZAJEZIK);
  EXPECT_EQ(izhod, nullptr);
}

// Files that someone else could have planted or changed are skipped and
// reported; the others still load.
TEST_F(KnjizniceVirov, NevarneDatotekeSoPreskocene) {
  Kopiraj(TAVRIN_VIRI_SL, "pisljiva.so");
  chmod(Pot("pisljiva.so").c_str(), 0666);
  Kopiraj(TAVRIN_VIRI_SL, "skupina.so");
  // Mode 0664 gives write access to the group only, and that alone is enough for a refusal.
  chmod(Pot("skupina.so").c_str(), 0664);
  fs::create_symlink(Pot("sl.so"), Pot("povezava.so"));
  const bool koren = geteuid() == 0;
  // Only root may give a file to another user, so this case is left out in ordinary runs.
  if (koren) {
    Kopiraj(TAVRIN_VIRI_SL, "tuja.so");
    ASSERT_EQ(chown(Pot("tuja.so").c_str(), 54321, 54321), 0);
  }
  testing::internal::CaptureStderr();
  T_KNJIZNICAVIROV* izhod = nullptr;
  const T_KODA koda = Nalozi(5, &izhod);
  const std::string napake = testing::internal::GetCapturedStderr();
  EXPECT_EQ(koda, 0);
  EXPECT_EQ(Stevilo(), 2) << "only the two sound libraries";
  EXPECT_NE(napake.find(predpona_ + "pisljiva.so refused: writable by others"), std::string::npos) << napake;
  EXPECT_NE(napake.find(predpona_ + "skupina.so refused: writable by others"), std::string::npos) << napake;
  EXPECT_NE(napake.find(predpona_ + "povezava.so refused: a symbolic link"), std::string::npos) << napake;
  if (koren) {
    EXPECT_NE(napake.find(predpona_ + "tuja.so refused: owned by another user"), std::string::npos) << napake;
  }
}

TEST_F(KnjizniceVirov, SamoIzMapePrograma) {
  ZacasnaMapa drugje;
  fs::copy_file(TAVRIN_VIRI_SL, drugje.Pot("viri.so"));
  // The file and its mode are the same as in the fixture, so only its location can explain the
  // refusal.
  chmod(drugje.Pot("viri.so").c_str(), 0644);
  T_KNJIZNICAVIROV* izhod = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_EQ(NaloziKnjizniceVirov(&baza, U(drugje.Koren()).c_str(), u"*.so", 5, &izhod), KODA_NIVIRAZAJEZIK);
  EXPECT_EQ(NaloziKnjiznicoVirov(&baza, drugje.PotU("viri.so").c_str(), 5, &izhod), KODA_NAPAKANALAGANJA);
  // A pattern cannot lead out of the folder either.
  const std::string ven = "../" + fs::path(mapa_).filename().string() + "/" + predpona_ + "*.so";
  // The pattern climbs to the parent and comes back to the fixture's own copies, so files do exist
  // there; it is the path inside the pattern that yields nothing.
  EXPECT_EQ(NaloziKnjizniceVirov(&baza, U(mapa_).c_str(), U(ven).c_str(), 5, &izhod), KODA_NIVIRAZAJEZIK);
  const std::string napake = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Stevilo(), 0);
  EXPECT_EQ(izhod, nullptr);
  EXPECT_NE(napake.find("not in the program's folder"), std::string::npos) << napake;
}

}  // namespace
