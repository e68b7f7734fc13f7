// The readers of a part's clause text that rank verbless readings: which
// texts are verbless readings, and whether a part reads a clause's subject
// and finite verb as one member that is not a predicate.
#include "engine/parser/glagol_dela.h"

#include <gtest/gtest.h>

namespace {

TEST(GlagolDela, VerblessReadingsAreComplementClausesWithoutPredicateOrPartReference) {
  const struct {
    const char* besedilo;
    bool brez;
  } primeri[] = {
      {"(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-SFR:(-DSF:(-JED:(-SAMe:[1]))))))),(-LOCkt:[2]))", true},
      {"(-STC:(-PR4:(-SFR:(-DSF:(-JED:(-SAMe:[0]))))),(-PDOx:(-ODVd:(@1,2))))", false},
      {"(-STC:(-PR4:(-SFR:(-DSF:(-JED:(-SAMe:[0]))))),(0PVD:(-GGL:[1])))", false},
      {"(-STAg-n-psdvt-------:(1OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0]))))),(0PVD:(-GGL:[1])))", false},
      {"", false},
      {"(-STC", false},  // the label cut short
  };
  for (const auto& p : primeri) EXPECT_EQ(BrezglagolskiDel(p.besedilo), p.brez) << p.besedilo;
}

// Clause "Janez(0) dela(1)" against parts that read its words otherwise.
TEST(GlagolDela, SubjectAndVerbInOneMemberThatIsNoPredicate) {
  const T_GLAGOL_Z_OSEBKOM janezDela{1, 0};
  const struct {
    const char* besedilo;
    int32_t prva;  // the sentence's first word
    bool zveza;
  } primeri[] = {
      // One object member "Janez dela" of a verb further on.
      {"(-STAg-n-psdvt-------:(2PR4:(-SFR:(-DSF:(-JED:(-SAMe:[0])),(-SFR:(-DSF:(-JED:(-SAMe:[1]))))))),"
       "(*LOCyv:[2]),(0PVD:(-GGL:[3])))",
       0, true},
      // The same words further into a text: indexes count from its first word.
      {"(-STAg-n-psdvt-------:(2PR4:(-SFR:(-DSF:(-JED:(-SAMe:[40])),(-SFR:(-DSF:(-JED:(-SAMe:[41]))))))),"
       "(0PVD:(-GGL:[43])))",
       40, true},
      // The verb read as the predicate, before the subject the final check
      // inserted over the verb's word.
      {"(-STAg-n-psdvt-------:(0PVD:(-GGL:[1])),(1OSB:(-SFR:(-DSF:(-JED:(-NOZne-t:[1]))))))", 0, false},
      // Subject and verb in two members.
      {"(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0]))))),(-PDO-:(-PRF:(-PRSo:[1]))))", 0, false},
      // The verb's word in no member, and a text that is no node.
      {"(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe:[0]))))))", 0, false},
      {"(-STC:(-OSB:", 0, false},
  };
  for (const auto& p : primeri) {
    RClaniBesed clani;
    clani.Preberi(p.besedilo, p.prva);
    const T_GLAGOL_Z_OSEBKOM g{janezDela.glagol + p.prva, janezDela.osebek + p.prva};
    EXPECT_EQ(clani.BereKotZvezo(g), p.zveza) << p.besedilo;
  }
  RClaniBesed clani;
  clani.Preberi("(-STAg-n-psdvt-------:(2PR4:(-SFR:(-DSF:(-JED:(-SAMe:[0]))))))", 0);
  EXPECT_FALSE(clani.BereKotZvezo(T_GLAGOL_Z_OSEBKOM{}));
}

}  // namespace
