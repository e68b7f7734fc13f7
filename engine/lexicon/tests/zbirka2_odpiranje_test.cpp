// Opening a lexicon data file: header checks, the special-id list, the
// memory image, and every format branch answering alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"

namespace {

using fiksna::Zbirka;

TEST(PrZbirka2Odpiranje, FixtureOpensWithHeaderValues) {
  Zbirka f;
  ASSERT_EQ(f.nalozeno, 0);
  // State 2 is what a complete load leaves; the loader test below sees 1 for a missing file.
  EXPECT_EQ(f.skupni.stanjeNalaganja, 2);
  ASSERT_EQ(f.z->stanje, 0);
  EXPECT_EQ(f.z->VrniDatumZbirke(), 2460000);
  // Tag id 0 is the empty tag, 19 hyphens.
  EXPECT_STREQ(f.z->VrniOznako(0), "-------------------");
  // Slots run from 0 to 88. An unset slot such as 2 and an index outside the range, 89 or -1, both
  // answer 0.
  EXPECT_NE(f.z->VrniPosebniId(0), 0);
  EXPECT_NE(f.z->VrniPosebniId(22), 0);
  EXPECT_EQ(f.z->VrniPosebniId(2), 0);
  EXPECT_NE(f.z->VrniPosebniId(88), 0);
  EXPECT_EQ(f.z->VrniPosebniId(89), 0);
  EXPECT_EQ(f.z->VrniPosebniId(-1), 0);
}

// Each header check has its own status; the file is patched after
// compiling.
TEST(PrZbirka2Odpiranje, HeaderChecksGiveTheirStatus) {
  // Each case overwrites one 32-bit header field at `odmik`. The section offsets stand there four
  // bytes apart, and 0 means that the section is absent: fatal for the trie, the lemma index and
  // the descriptions, accepted for the special ids. The reserved slot is not checked, so 77
  // passes.
  struct Primer {
    const char* ime;
    uint32_t odmik, vrednost;
    int32_t stanje;
  } primeri[] = {
      {"magic", zbirka::ODMIK_CAROVNIJE, 0x3F4A98CC, PrZbirka2::NAPACNA_CAROVNIJA},
      {"version", zbirka::ODMIK_RAZLICICE, 15, PrZbirka2::NAPACNA_RAZLICICA},
      {"source", zbirka::ODMIK_IZVORA, 1, PrZbirka2::NAPACNA_RAZLICICA},
      {"target", zbirka::ODMIK_CILJA, 2, PrZbirka2::NAPACNA_RAZLICICA},
      {"trie", zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_TRIE, 0, PrZbirka2::MANJKA_ODSEK},
      {"lemma index", zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_INDEKS_LEM, 0, PrZbirka2::MANJKA_ODSEK},
      {"descriptions", zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_OPISI, 0, PrZbirka2::MANJKA_ODSEK},
      {"reserved", zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_REZERVA, 77, 0},
      {"special ids", zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_POSEBNI, 0, 0},
  };
  Zbirka f;
  const std::string pot = f.mapa.Pot("PRSLSL.QDX");
  // The untouched bytes are kept so that each case starts from a good file and the damage does not
  // add up.
  const std::vector<uint8_t> izvirnik = fiksna::Preberi(pot);
  for (const Primer& p : primeri) {
    std::vector<uint8_t> d = izvirnik;
    zbirka::Pisi32(d.data() + p.odmik, p.vrednost);
    fiksna::Zapisi(pot, d);
    // The object is opened straight over the patched file, without the loader. It does not compare
    // the check record, which no longer fits after the patch; otherwise the last two cases could
    // not give status 0.
    auto z = f.Odpri();
    EXPECT_EQ(z->stanje, p.stanje) << p.ime;
    // A refused file answers like the interface's defaults.
    EXPECT_EQ(fiksna::Branja(*z, "hi&scaron;a").size(), p.stanje == 0 ? 1u : 0u) << p.ime;
  }
  std::remove(pot.c_str());
  EXPECT_EQ(f.Odpri()->stanje, PrZbirka2::NI_DATOTEKE);
  // A file too short for its header.
  fiksna::Zapisi(pot, std::vector<uint8_t>(izvirnik.begin(), izvirnik.begin() + 100));
  // A header that cannot be read whole shares the status of a wrong magic.
  EXPECT_EQ(f.Odpri()->stanje, PrZbirka2::NAPACNA_CAROVNIJA);
}

TEST(PrZbirka2Odpiranje, SpecialIdsBeyond89AreIgnored) {
  ZacasnaMapa mapa;
  // Each row is a slot and its id. Slot 199 stretches the list to 200, of which the object keeps 0
  // to 88; slot 87 is not named and reads 0.
  mapa.Zapisi("fixed_ids.tsv", "0\t5\n88\t7\n199\t9\n");
  // The fixture's own special list is replaced by one of 200 ids.
  const std::string pot = mapa.Pot("PRSLSL.QDX");
  ASSERT_EQ(fiksna::Prevedi(pot, "--special '" + mapa.Pot("fixed_ids.tsv") + "'"), 0);
  T_LTXNASTAVITVE nastavitve;
  const std::u16string mapaU = mapa.PotU("");
  // The settings hold a bare pointer, so `mapaU` has to live as long as they are used.
  nastavitve.potZbirke = mapaU.c_str();
  // With null shared data the object reads the file itself, which is enough for the header and the
  // special ids.
  PrZbirka2 z(&nastavitve, KODA_SL, KODA_SL, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
  ASSERT_EQ(z.stanje, 0);
  EXPECT_EQ(z.VrniPosebniId(0), 5);
  EXPECT_EQ(z.VrniPosebniId(88), 7);
  EXPECT_EQ(z.VrniPosebniId(87), 0);
}

TEST(PrZbirka2Odpiranje, MemoryImageOutlivesTheFile) {
  Zbirka f("", true);
  ASSERT_EQ(f.nalozeno, 0);
  ASSERT_NE(f.skupni.slika, nullptr);
  EXPECT_EQ(f.skupni.velikostSlike, fiksna::Preberi(f.mapa.Pot("PRSLSL.QDX")).size());
  // The file goes before the second object is opened, so whatever that object answers can come
  // from the shared image alone.
  std::remove(f.mapa.Pot("PRSLSL.QDX").c_str());
  auto z = f.Odpri();
  ASSERT_EQ(z->stanje, 0);
  EXPECT_EQ(fiksna::Branja(*z, "hi&scaron;a"), std::vector<std::string>{"hi&scaron;a+S|Sozei---e----------"});
  // The tag may be shorter than 19 characters; these five already pick the instrumental plural.
  EXPECT_STREQ(z->TvoriObliko(z->NajdiLemo("hi&scaron;a", 'S'), "Sozmo", nullptr), "hi&scaron;ami");
}

TEST(PrZbirka2Odpiranje, LoaderRefusesWrongMagicAndMissingFile) {
  Zbirka f;
  const std::string pot = f.mapa.Pot("PRSLSL.QDX");
  std::vector<uint8_t> d = fiksna::Preberi(pot);
  zbirka::Pisi32(d.data() + zbirka::ODMIK_CAROVNIJE, 1);
  fiksna::Zapisi(pot, d);
  // Fresh shared data, because the fixture's own was already filled by its successful load.
  fiksna::Skupni s;
  // 7 is a marker that the loader does not set in either case: a wrong magic leaves it in place, a
  // missing file replaces it with 1. Both calls return -1, so a caller tells them apart by this
  // state.
  s.stanjeNalaganja = 7;
  // The lambda works on the same `s` both times, so the second call starts from what the first one
  // left.
  auto nalozi = [&]() {
    return PrZbirka2::NaloziSkupnePodatke(&f.nastavitve, KODA_SL, KODA_SL, s.tabela.data(), &s.zaklep, nullptr,
                                          nullptr, nullptr, &s.stanjeNalaganja, VrniPogosteBesede(KODA_SL), s.prvi,
                                          s.stevila, s.branja.data(), &s.slika, &s.velikostSlike,
                                          VrniTabeloKoncnic(KODA_SL));
  };
  EXPECT_EQ(nalozi(), -1);
  EXPECT_EQ(s.stanjeNalaganja, 7);
  EXPECT_EQ(s.tabela[0], 0);
  std::remove(pot.c_str());
  EXPECT_EQ(nalozi(), -1);
  EXPECT_EQ(s.stanjeNalaganja, 1);
  // For a missing file the table still gets the empty tag: 19 hyphens and a terminator fill bytes
  // 0 to 19, and the 0 at byte 20 ends the table. After the wrong magic the table is empty from
  // its first byte.
  EXPECT_STREQ(s.tabela.data(), "-------------------");
  EXPECT_EQ(s.tabela[20], 0);
}

// Every reading of the fixture is found through every format branch the
// compiler can write, with its entry text and tag.
TEST(PrZbirka2Odpiranje, EveryFormatBranchFindsEveryReading) {
  const char* moznosti[] = {"",          "--trie12",         "--count16",    "--leaf 1",
                            "--leaf 127", "--no-fourth --hash", "--reserved 5", "--trie12 --count16 --leaf 1"};
  // The source rows do not depend on the compiler options, so they are read once and serve as the
  // expected answers for each format.
  const std::vector<fiksna::Vrstica> vrstice = fiksna::Oblike();
  for (const char* m : moznosti) {
    Zbirka f(m);
    ASSERT_EQ(f.z->stanje, 0) << m;
    for (const auto& v : vrstice) {
      const auto branja = fiksna::Branja(*f.z, v.oblika);
      const std::string iskano = v.geslo + "|" + v.oznaka;
      // The row is searched for among the readings and not compared with the whole list, since one
      // form can have several, as "je" does.
      EXPECT_NE(std::find(branja.begin(), branja.end(), iskano), branja.end()) << m << ": " << v.oblika << " " << iskano;
    }
  }
}

}  // namespace
