/*
 * Exercises the bracket-text scanners on short literal analyses: measuring nodes, searching inside
 * them, collecting word indexes, checking depth, and the queries that consult a lexicon. Several
 * cases share the text T, so their expected positions are offsets into that literal. Index
 * collection goes through a helper that owns the buffer, while the lexicon queries run against a
 * LaznaZbirka filled with a few tags.
 */
#include "engine/records/vozlisca.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/records/tests/lazna_zbirka.h"

namespace {

// Offsets used below: "[12]" starts at 6, the inner node runs from 10 to 19, its "[3]" starts at
// 16, and the outer ")" is at 20, which makes 21 characters.
constexpr const char* T = "(-SFR:[12](-OSZ:[3]))";

std::vector<int32_t> Indeksi(const char* t, int32_t kapaciteta, int32_t nacin, int32_t* rezultat) {
  // At least one entry is allocated so that data() is not null, since a null buffer would switch
  // the call to counting only.
  std::vector<int32_t> a(kapaciteta > 0 ? kapaciteta : 1, -7);
  *rezultat = ZberiIndekseBesed(t, a.data(), kapaciteta, nacin);
  a.resize(*rezultat > 0 ? *rezultat : 0);
  return a;
}

}  // namespace

TEST(Vozlisca, NodeLengthsForwardAndBackward) {
  EXPECT_EQ(VrniDolzinoVozlisca(T, 0), 21);
  // Only "[12]" shrinks, from four characters to three; "[3]" already holds a single character.
  EXPECT_EQ(VrniDolzinoVozlisca(T, 1), 20);
  EXPECT_EQ(VrniDolzinoVozlisca("(-A:[])x", 1), 7);   // an empty group adds nothing
  EXPECT_EQ(VrniDolzinoVozlisca("(-SFR:(x)", 0), 9);  // not closed: to the end
  EXPECT_EQ(VrniDolzinoVozlisca("", 0), 0);
  EXPECT_EQ(VrniDolzinoVozlisca("(-A:[1", 1), 6);     // nor the group
  EXPECT_EQ(VrniDolzinoVozliscaNazaj(T, 20), 21);
  EXPECT_EQ(VrniDolzinoVozliscaNazaj(T, 19), 10);
  EXPECT_EQ(VrniDolzinoVozliscaNazaj(T, 0), 0);
  EXPECT_EQ(VrniDolzinoVozliscaNazaj(T, 21), 0);     // on the text's end
}

TEST(Vozlisca, FindsCategoriesInsideTheNode) {
  EXPECT_EQ(NajdiVozlisce(T, "(-OSZ", nullptr, nullptr, nullptr, 0), 10);
  EXPECT_EQ(NajdiVozlisce(T, "(-OSZ", nullptr, nullptr, nullptr, 1), 0);
  EXPECT_EQ(NajdiVozlisce(T, "(-OSZ", "OSZ", nullptr, nullptr, 0), 0);
  EXPECT_EQ(NajdiVozlisce(T, "(-OSZ", nullptr, "XYZ", "OSZ", 0), 0);
  EXPECT_EQ(NajdiVozlisce(T, "[3]", nullptr, nullptr, nullptr, 0), 16);  // not only at "("
  EXPECT_EQ(NajdiVozlisce(T, "(-OSZ:[3]", nullptr, nullptr, nullptr, 0), 10);  // longer than five
  EXPECT_EQ(NajdiVozlisce(T, "(-OSZ:[4]", nullptr, nullptr, nullptr, 0), 0);
  // The search stays inside the node; the first-match form goes on into
  // the rest of the parent.
  const char* dva = "(-A:(-B:x),(-C:y))";
  // dva + 4 is the "(" of the B node, which closes at offset 5; the C node begins at 7, outside B
  // but still inside A.
  EXPECT_EQ(NajdiVozlisce(dva + 4, "(-C", nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(NajdiPrvoVozlisce(dva + 4, "(-C", nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(NajdiPrvoVozlisce(dva + 4, "(-Q", nullptr, nullptr, nullptr), 0);
}

TEST(Vozlisca, CollectsWordIndexes) {
  int32_t r;
  EXPECT_EQ(Indeksi(T, 10, 0, &r), (std::vector<int32_t>{3, 12}));
  EXPECT_EQ(r, 2);
  EXPECT_EQ(Indeksi(T, 10, 1, &r), (std::vector<int32_t>{3, 12}));
  // The buffer is full after 12, so 3 is not stored: a short buffer keeps the first indexes met,
  // not the lowest.
  EXPECT_EQ(Indeksi(T, 1, 0, &r), (std::vector<int32_t>{12}));
  EXPECT_EQ(Indeksi("(-A:[5,2,5,9])", 10, 0, &r), (std::vector<int32_t>{2, 5, 9}));
  EXPECT_EQ(Indeksi("(-A:[3/4])", 10, 0, &r), (std::vector<int32_t>{3}));
  Indeksi("(-A:[/])", 10, 0, &r);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(Indeksi("(-A:[1](-SFR:[2])(-PLO:[3]))", 10, 1, &r), (std::vector<int32_t>{1}));
  EXPECT_EQ(Indeksi("(-A:[1](-SFR:[2])(-PLO:[3]))", 10, 2, &r), (std::vector<int32_t>{1, 2}));
  // Without a buffer there is nothing to compare with, so the repeated 1 counts twice.
  EXPECT_EQ(ZberiIndekseBesed("(-A:[1,1,2])", nullptr, 0, 0), 3);  // counting only
  EXPECT_EQ(ZberiIndekseBesed(nullptr, nullptr, 0, 0), 0);
  EXPECT_EQ(Indeksi("(-A:[99999999999])", 10, 0, &r), (std::vector<int32_t>{INT32_MAX}));
}

TEST(Vozlisca, DepthAndLexiconTests) {
  EXPECT_EQ(PreveriGlobinoVozlisca("(-A:(-B:", 2), 1);
  EXPECT_EQ(PreveriGlobinoVozlisca("(-A:(-B:", 3), 0);
  EXPECT_EQ(PreveriGlobinoVozlisca(T, 0), 1);
  EXPECT_EQ(PreveriGlobinoVozlisca(nullptr, 1), 0);

  LaznaZbirka z;
  // The keys are decimal but the texts use hexadecimal: <14> is 20, <28> is 40 and <3c> is 60.
  z.oznake[20] = "Rsxxxxn------------";
  z.oznake[40] = "Rsxxxxd------------";
  z.oznake[60] = "Ssxxxxn------------";
  EXPECT_EQ(PreveriPovedkovoDolocilo("(-STA:(-PDOp:(-PRF:(-PRS:{x;1016}))))", &z), 1);
  EXPECT_EQ(PreveriPovedkovoDolocilo("(-STA:(-PDOp:(-PRF:(-PRS:{x;1015}))))", &z), 0);
  // The first "}" comes before any ";", so the id in the second description is not reached.
  EXPECT_EQ(PreveriPovedkovoDolocilo("(-STA:(-PDOp:(-PRF:(-PRS:{x}{;1016}))))", &z), 0);
  EXPECT_EQ(PreveriPovedkovoDolocilo("(-STA:(-X:(-PDOp:(-PRF:(-PRS:{x;1016})))))", &z), 0);
  EXPECT_EQ(ImaPrislovnoOznako("(-A:<28>,<14>)", &z), 1);
  EXPECT_EQ(ImaPrislovnoOznako("(-A:<28>,<0>,<3c>)", &z), 0);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:{x;1009})", &z), 1);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:{x;1032})", &z), 2);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:{x;1016})", &z), 0);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:(-ORI:{x;1009}))", &z), 0);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:(*B:{x;1009}))", &z), 0);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:(-CLNi:x))", &z), 1);
  EXPECT_EQ(VrniVrstoPosebnegaOpisa("(-A:(-PLO:{x;1009}", &z), 0);
}
