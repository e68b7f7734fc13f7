// The treebank measure's parts: reading CoNLL-U, a gold tag against ours,
// and the typos it makes.
#include "tools/lexcov/drevesnica.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Drevesnica, ReadsSentencesAndSkipsRangesAndEmptyNodes) {
  std::istringstream vhod(
      "# sent_id = 1\n# text = V domu je.\n"
      "1\tV\tv\tADP\tSl\tCase=Loc\t2\tcase\t_\t_\n"
      "2-3\tdomu je\t_\t_\t_\t_\t_\t_\t_\t_\n"
      "2\tdomu\tdom\tNOUN\tNcmsl\t_\t0\troot\t_\t_\n"
      "2.1\tx\tx\tX\tX\t_\t_\t_\t_\t_\n"
      "3\tje\tbiti\tAUX\tVa-r3s-n\t_\t2\tcop\t_\tSpaceAfter=No\n"
      "4\t.\t.\tPUNCT\tZ\t_\t2\tpunct\t_\t_\n"
      "\n\n"
      "# text = Kratka.\n1\tKratka\tkratek\tADJ\tAgpfsn\t_\t0\troot\t_\t_\nnot a token line\n");
  const std::vector<lexcov::ZlataPoved> p = lexcov::PreberiConllu(vhod);
  // The doubled blank line adds no empty sentence, and the second sentence is returned although no
  // blank line closes it. Its trailing line without columns is passed over.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].besedilo, "V domu je.");
  ASSERT_EQ(p[0].zetoni.size(), 4u);
  EXPECT_EQ(p[0].zetoni[1].oblika, "domu");
  EXPECT_EQ(p[0].zetoni[1].lema, "dom");
  EXPECT_EQ(p[0].zetoni[1].xpos, "Ncmsl");
  ASSERT_EQ(p[1].zetoni.size(), 1u);
  EXPECT_EQ(p[1].zetoni[0].upos, "ADJ");
}

// The two tag sets use different letters, and a letter's meaning depends on its position: in
// "Somem" the first m answers the gold gender m and the last one the gold case l, while in "Sozmi"
// m answers the gold number p. Most false rows differ from a true one in a single letter, so each
// isolates one feature. An empty tag of ours agrees with nothing.
TEST(Drevesnica, GoldTagAgreesInClassCaseNumberAndGender) {
  const struct {
    const char* zlata;
    const char* nasa;
    bool ustreza;
  } primeri[] = {
      {"Ncmsl", "Somem", true},        {"Ncmsl", "Somer", false},       // case
      {"Ncfpn", "Sozmi", true},        {"Ncfpn", "Sozei", false},       // number
      {"Npmsn", "Snmei", true},        {"Npmsn", "Snzei", false},       // gender
      {"Agpfsl", "Pkozem", true},      {"Agpfsl", "Pkozer", false},
      {"Vmpr3s", "Gp-s3e", true},      {"Vmpr3s", "Gp-s3m", false},     // number
      {"Sl", "Dpem", true},            {"Sl", "Dpet", false},           // governed case
      {"Mlc-pn", "Kg-mi", true},       {"Cs", "Vd", true},
      {"Ncmsl", "Pkomem", false},      {"Q", "L", true},                // class
      {"Ncmsl", "", false},
  };
  for (const auto& p : primeri) EXPECT_EQ(lexcov::OznakaUstreza(p.zlata, p.nasa), p.ustreza) << p.zlata << " " << p.nasa;
  EXPECT_EQ(lexcov::Skupina("Npmsn"), "proper noun");
  EXPECT_EQ(lexcov::Skupina("Ncmsn"), "noun");
  EXPECT_EQ(lexcov::Skupina("Z"), "other");
}

// An empty result means the typo cannot be made: "miza" has no mark to drop, and swapping the
// letters of "mm" changes nothing.
TEST(Drevesnica, TyposOfEachKind) {
  using lexcov::Tipkarska;
  // Positions count letters, not bytes: omitting at 2 removes the whole two-byte "š", and swapping
  // at 1 exchanges "i" and "š". For BREZ_STRESICE the number may exceed the word's length: 7 still
  // turns "hiša" into "hisa".
  const struct {
    const char* beseda;
    Tipkarska vrsta;
    uint32_t mesto;
    const char* izid;
  } primeri[] = {
      {"hiša", Tipkarska::IZPUSCENA, 2, "hia"},        {"hiša", Tipkarska::PODVOJENA, 0, "hhiša"},
      {"hiša", Tipkarska::ZAMENJANA, 1, "hšia"},       {"hiša", Tipkarska::SOSEDNJA, 2, "hiđa"},
      {"hiša", Tipkarska::BREZ_STRESICE, 7, "hisa"},   {"miza", Tipkarska::BREZ_STRESICE, 0, ""},
      {"mm", Tipkarska::ZAMENJANA, 0, ""},             {"ulica", Tipkarska::SOSEDNJA, 0, "ilica"},
      {"mnm", Tipkarska::SOSEDNJA, 2, "mnn"},          // the last key of its row: the one before it
  };
  for (const auto& p : primeri)
    EXPECT_EQ(lexcov::NarediTipkarsko(p.beseda, p.vrsta, p.mesto), p.izid) << p.beseda << " " << int(p.vrsta);
}

}  // namespace
