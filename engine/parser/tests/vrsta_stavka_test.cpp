// Clause typing: which label (and label flag) a finished clause candidate is
// scored with, which candidates become complement clauses for the evaluator
// (their text and score), and which are not typed. The final check is stood
// in for by a recorder, the evaluator by another.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/lexicon/nastavitve.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "tests/support/testna_analiza.h"

namespace {

// One recorded call. The score is copied at the moment of the call, so a test can see what a rule
// did to it before the check ran, whatever happens to the candidate later.
struct Klic {
  std::string oznaka;
  int32_t zastavica;
  int64_t ocena;
};

// Records every call of the final check; answers `odgovor`.
class Opazovalec : public PrAnaliza1 {
 public:
  using PrAnaliza1::PrAnaliza1;
  // Returning `odgovor` unconditionally lets a test tell the check's own answer apart from the
  // typing's: with the default 1, a labelled candidate comes back as 1, and a test that sets 2
  // expects 2.
  int32_t OceniStavek(T_STANJE_ANALIZE* k, const char* oznaka, int32_t zastavica) override {
    klici.push_back({oznaka, zastavica, k->Ocena});
    return odgovor;
  }
  // A code missing from the map reads as 0, so every language parameter is off unless a row turns
  // it on.
  int32_t VrniParameterJezika(int32_t koda) override {
    auto it = parametri.find(koda);
    return it == parametri.end() ? 0 : it->second;
  }
  std::vector<Klic> klici;
  int32_t odgovor = 1;
  std::map<int32_t, int32_t> parametri;
};

// Records every complement handed to it; refuses them all (3).
class Ocenjevalnik : public PrOcenjevalnik {
 public:
  using PrOcenjevalnik::PrOcenjevalnik;
  struct Kandidat {
    std::string niz;
    int64_t osnova;
    int32_t nacin, poskus, zastavica;
  };
  int64_t OceniNiz(char*, const uint8_t**, int32_t*, uint16_t*, int32_t) override { return 0; }
  // The answer 3 differs from the 2 that the complement tests expect, which shows that the typing
  // does not pass the evaluator's answer on. The text is copied into a string here, so the
  // caller's buffer need not outlive the call.
  int32_t OceniKandidata(const char* niz, int64_t osnova, T_STANJE_ANALIZE*, int32_t nacin, int32_t poskus,
                         int32_t zastavica) override {
    kandidati.push_back({niz, osnova, nacin, poskus, zastavica});
    return 3;
  }
  int32_t RazsiriSklice(char*, const char*) override { return 0; }
  int32_t Ponastavi() override { return 0; }
  std::vector<Kandidat> kandidati;
};

// A state of the automaton whose clause type is `vrsta` (the table has no
// state of type 5).
uint8_t StanjeVrste(int32_t vrsta) {
  // The search starts at 1, so state 0 is never a match and can serve as the answer for a type the
  // table lacks.
  for (int32_t s = 1; s < avtomat::STANJ; ++s)
    if (VrstaStavkaStanja(static_cast<uint8_t>(s)) == vrsta) return static_cast<uint8_t>(s);
  return 0;
}

// The members are declared in dependency order: the analyser is built on `z` and the evaluator on
// the analyser. The candidate's text lives in the fixture's own buffer, to which `k.Niz` points.
class VrstaStavka : public ::testing::Test {
 protected:
  // The table tests also call this by hand before each row. It renews the candidate and the first
  // result entry, but not the recorded calls, parameters, language or parser option; the loops
  // reset those that their rows change.
  void SetUp() override {
    ASSERT_TRUE(a.rezultati.Zagotovi());
    a.ocenjevalnik = &ocenjevalnik;
    // This also wipes the `Niz` pointer, so the pointer has to be set afterwards and before the
    // first text is written through the fixture.
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    Niz("(-XXX:x)");
    // A stale text in the first result entry, so that a test can see whether the typing emptied
    // it.
    std::strcpy(a.rezultati[0].Analiza, "stara");
  }
  // Members are destroyed in reverse order, the evaluator before the analyser. Unhooking it first
  // keeps the analyser from holding a pointer to a destroyed object.
  void TearDown() override { a.ocenjevalnik = nullptr; }
  // There is no bounds check, so the text may be at most `meje::NIZ_STANJA` characters long. Bytes
  // left from a longer earlier text stay behind the '#', and only `Dolzina` tells where the
  // candidate ends.
  void Niz(const std::string& s) {
    std::memcpy(niz, s.data(), s.size());
    niz[s.size()] = '#';  // the typing terminates the string itself
    k.Dolzina = s.size();
  }

  testna::Zbirka z;
  Opazovalec a{&z};
  Ocenjevalnik ocenjevalnik{&a};
  T_STANJE_ANALIZE k;
  // The extra byte leaves room for a terminator behind a text of the full permitted length.
  char niz[meje::NIZ_STANJA + 1] = {};
};

using Nastavi = std::function<void(T_STANJE_ANALIZE&, Opazovalec&)>;

// One row per rule that labels: the candidate, the result of the default
// typing and the label and flag passed to the final check ("" for none).
struct Primer {
  const char* ime;
  Nastavi nastavi;
  int32_t rezultat;
  const char* oznaka;
  // The rows typed by the automaton's clause type pass 1 explicitly; the conjunction and fallback
  // rows rely on this default of 0.
  int32_t zastavica = 0;
};

TEST_F(VrstaStavka, LabelsByRule) {
  // Hides the fixture's `Niz` helper in purpose, not in name: it writes through the candidate's
  // pointer and uses strcpy, so these texts end in a zero byte and not in '#'.
  const auto niz = [](const char* t) {
    return [t](T_STANJE_ANALIZE& k, Opazovalec&) {
      std::strcpy(k.Niz, t);
      k.Dolzina = std::strlen(t);
    };
  };
  // Runs the steps in the order given, so a later step can overwrite what an earlier one set. The
  // vector is copied into the closure because the row outlives the call that builds it.
  const auto vse = [](std::vector<Nastavi> v) {
    return [v](T_STANJE_ANALIZE& k, Opazovalec& a) {
      for (const auto& f : v) f(k, a);
    };
  };
  // The state is looked up when the row is applied, not when the table is built.
  const auto stanje = [](int32_t vrsta) {
    return [vrsta](T_STANJE_ANALIZE& k, Opazovalec&) { k.StanjeAvtomata = StanjeVrste(vrsta); };
  };
  // Changes the analyser and not the candidate, so the effect survives SetUp and must be undone by
  // the loop before the next row.
  const auto jezik = [](int32_t koda) { return [koda](T_STANJE_ANALIZE&, Opazovalec& a) { a.kodaJezika = koda; }; };
  const auto param = [](int32_t p) { return [p](T_STANJE_ANALIZE&, Opazovalec& a) { a.parametri[p] = 1; }; };
  const auto polje = [](std::function<void(T_STANJE_ANALIZE&)> f) {
    return [f](T_STANJE_ANALIZE& k, Opazovalec&) { f(k); };
  };
  // One verbless member with the 0x10000 mark after a conjunction "d".
  const auto r3 = [&](const char* t) {
    // Only the text varies between the R3 rows, so their different results come from the
    // conjunction code in it: "(-VEZodg" and "(-VEZodp" get a label, "(-VEZodv" does not.
    return vse({niz(t), polje([](auto& k) {
                  k.SteviloDelov = 1;
                  k.Veznik = 100;
                  k.Lastnosti = 0x10000;
                })});
  };
  // Attributes are counted from 0 after "(-STA". In "(-STAlrnbp-dtn-------:" attribute 6 is 'd',
  // from `Zastavice3` = 1 under parameter 12; with `Zastavice3` = 2 it is 'n', and without the
  // parameter it stays '-'. Attribute 8 is 'n' there because of the 0x10000 mark and 't' in the
  // rows without it. The type 4 row sets the mark and still expects 't'.
  const std::vector<Primer> primeri = {
      // By the automaton's clause type; label flag 1.
      {"type 3, attribute 6 by Zastavice3, the 0x10000 mark",
       vse({stanje(3), param(12), polje([](auto& k) { k.Zastavice3 = 1; k.Lastnosti = 0x10000; })}), 1,
       "(-STAlrnbp-dtn-------:", 1},
      {"type 3 without parameter 12 keeps attribute 6",
       vse({stanje(3), polje([](auto& k) { k.Zastavice3 = 1; })}), 1, "(-STAlrnbp--tt-------:", 1},
      {"type 3 in English", vse({stanje(3), jezik(KODA_EN), param(12)}), 1, "(-STAlrnbp-stt-------:", 1},
      {"type 1", vse({stanje(1), param(12), polje([](auto& k) { k.Zastavice3 = 2; })}), 1,
       "(-STAldnbp-ntt-------:", 1},
      {"type 6", vse({stanje(6), jezik(KODA_FR)}), 1, "(-STAldnbp-stt-------:", 1},
      {"type 2 with a participle", vse({stanje(2), polje([](auto& k) { k.Deleznik = 100; })}), 1,
       "(-STAlpnbp-nvt-------:", 1},
      {"type 2 with a participle in English",
       vse({stanje(2), jezik(KODA_EN), polje([](auto& k) { k.Deleznik = 100; })}), 1, "(-STAlpnbp-cvt-------:", 1},
      {"type 7 with the 0x10000 mark", vse({stanje(7), polje([](auto& k) { k.Lastnosti = 0x10000; })}), 1,
       "(-STAldnbp-nvn-------:", 1},
      {"type 4 has no 0x10000 mark", vse({stanje(4), polje([](auto& k) { k.Lastnosti = 0x10000; })}), 1,
       "(-STAlsnbp-nvt-------:", 1},
      {"type 4 in French", vse({stanje(4), jezik(KODA_FR)}), 1, "(-STAlsnbp-cvt-------:", 1},
      {"state 201 in French keeps attribute 6",
       vse({jezik(KODA_FR), polje([](auto& k) { k.StanjeAvtomata = 201; k.Zastavice3 = 2; })}), 1,
       "(-STAlrnbp--vt-------:", 1},
      {"state 201 in French with parameter 12",
       vse({jezik(KODA_FR), param(12), polje([](auto& k) { k.StanjeAvtomata = 201; k.Zastavice3 = 2; })}), 1,
       "(-STAlrnbp-nvt-------:", 1},
      {"state 201 in English", vse({jezik(KODA_EN), param(12), polje([](auto& k) { k.StanjeAvtomata = 201; })}), 1,
       "(-STAlrnbp-cvt-------:", 1},
      // R2, R3, R4, R10: the conjunction "d"; label flag 0.
      {"R2", vse({niz("(-VEZodg:x)"), polje([](auto& k) { k.SteviloDelov = 1; k.Osebek = 1; k.Veznik = 100; })}), 1,
       "(-STAg-nbp---t-------:"},
      {"R2 without VEZodg", vse({polje([](auto& k) { k.SteviloDelov = 1; k.Osebek = 4; k.Veznik = 100; })}), 0, ""},
      {"R2 with (-VPRr",
       vse({niz("(-VEZodg:x),(-VPRr:y)"), polje([](auto& k) { k.SteviloDelov = 1; k.Osebek = 1; k.Veznik = 100; })}),
       0, ""},
      {"R2 unfinished without (-VPR", vse({niz("(-VEZodg:x)"), polje([](auto& k) {
                                             // The unfinished rows of R1, R2 and R11 combine the
                                             // 0x10000 mark with one more part than the finished
                                             // rows of the same rule: 2 instead of 1 here, 3
                                             // instead of 2 for R11.
                                             k.SteviloDelov = 2;
                                             k.Osebek = 1;
                                             k.Veznik = 100;
                                             k.Lastnosti = 0x10000;
                                           })}),
       0, ""},
      {"R2 unfinished with (-VPRs", vse({niz("(-VEZodg:x),(-VPRs:y)"), polje([](auto& k) {
                                           // The fields equal those of the row above; only
                                           // ",(-VPRs:y)" is added to the text, and that turns the
                                           // refusal into a label with 'n' at attribute 8. The
                                           // code "(-VPRr" has the opposite effect on a finished
                                           // R2 candidate.
                                           k.SteviloDelov = 2;
                                           k.Osebek = 1;
                                           k.Veznik = 100;
                                           k.Lastnosti = 0x10000;
                                         })}),
       1, "(-STAg-nbp---n-------:"},
      {"R3", r3("(-VEZodg:x)"), 1, "(-STAg-nbp---n-------:"},
      {"R3 with a concessive conjunction", r3("(-VEZodp:x)"), 1, "(-STAg-nbp---n-------:"},
      {"R3 with a causal conjunction", r3("(-VEZodv:x)"), 0, ""},
      {"R4", vse({niz("(0PVD:(-GPRx)"), polje([](auto& k) {
                    k.SteviloDelov = 1;
                    k.Veznik = 100;
                    // Both letters are set alike. R4ClearsTheComplementLetters checks that the
                    // rule resets both to 0 once it has applied.
                    k.Dopolnilo1 = k.Zahteva1 = 'r';
                  })}),
       1, "(-STAg-n-p---t-------:"},
      {"R4 is Slovenian only: the fallback finds nothing", vse({jezik(KODA_EN), niz("(0PVD:(-GPRx)"),
                                                               polje([](auto& k) {
                                                                 // The same candidate as in the R4 row, so the
                                                                 // language alone accounts for the 0.
                                                                 k.SteviloDelov = 1;
                                                                 k.Veznik = 100;
                                                                 k.Dopolnilo1 = k.Zahteva1 = 'r';
                                                               })}),
       0, ""},
      {"R10", vse({niz("(-VEZodg:x)"), polje([](auto& k) {
                     k.SteviloDelov = 1;
                     k.Veznik = 100;
                     // The text and the label are those of the R2 row. What leads to R10 is this
                     // flag in place of a subject in `Osebek`.
                     k.Zastavice = 1;
                   })}),
       1, "(-STAg-nbp---t-------:"},
      {"R10 refuses (-VPR", vse({niz("(-VEZodg:x),(-VPRs:y)"), polje([](auto& k) {
                                   k.SteviloDelov = 1;
                                   k.Veznik = 100;
                                   // The text is the one that lets an unfinished R2 candidate
                                   // through; for R10 the same "(-VPRs" member is a reason to
                                   // refuse.
                                   k.Zastavice = 1;
                                 })}),
       0, ""},
      // Not typed at all.
      {"a waiting particle", vse({stanje(3), polje([](auto& k) { k.CakajocaLema = 5; })}), 0, ""},
      {"refused and finished", vse({stanje(3), polje([](auto& k) { k.Lastnosti = 0x80000; })}), 0, ""},
      {"a subordinate candidate fits no common rule",
       vse({polje([](auto& k) { k.SteviloDelov = 1; k.Osebek = 1; k.Lastnosti = 0x40; })}), 0, ""},
      // The fallback (no common rule applies), label flag 0.
      {"A1 by verb kind 3", polje([](auto& k) { k.Zastavice = 0x80; k.Nacin = 1; k.VrstaGlagola = 3; k.Osebek = 1; }),
       1, "(-STAg-nppr-vt-------:"},
      {"A1 kind 2, attribute 6 by Zastavice3", vse({param(12), polje([](auto& k) {
                                                      k.Zastavice = 0x80;
                                                      k.Nacin = 1;
                                                      // The verb kind decides attribute 5: kind 2 gives
                                                      // 'p' here, kind 3 gives 'r' in the row before and
                                                      // kind 1 gives 's' in the next. `Zastavice3` = 1
                                                      // with parameter 12 then puts 'd' at attribute 6.
                                                      k.VrstaGlagola = 2;
                                                      k.Zastavice3 = 1;
                                                    })}),
       1, "(-STAg-npppdvt-------:"},
      {"A1 other kind in English", vse({jezik(KODA_EN), polje([](auto& k) {
                                          k.Zastavice = 0x80;
                                          k.Nacin = 1;
                                          k.VrstaGlagola = 1;
                                        })}),
       1, "(-STAg-nppssvt-------:"},
      {"A1 with a GDB head and kind 4",
       polje([](auto& k) { k.Zastavice = 0x80; k.Nacin = 1; k.VrstaGlagola = 4; k.Dolocilo = 2; }), 1,
       "(-STAg-npgp-vt-------:"},
      {"A1 needs a subject under parameter 3",
       vse({param(3), polje([](auto& k) { k.Zastavice = 0x80; k.Nacin = 1; k.VrstaGlagola = 3; })}), 0, ""},
      {"A2", polje([](auto& k) { k.Zastavice = 0x80; k.Zastavice3 = 2; }), 1, "(-STAg-nbpsnvt-------:"},
      {"A2 only in Slovenian", vse({jezik(KODA_EN), polje([](auto& k) { k.Zastavice = 0x80; })}), 0, ""},
      {"A4", polje([](auto& k) { k.Zastavice = 0x80; k.Nacin = 5; k.Dolocilo = 5; k.Osebek = 1; }), 1,
       "(-STAg-npprsvt-------:"},
      {"A5 with the 0x10000 mark", polje([](auto& k) { k.Zastavice = 0x80; k.Glagol = 2; k.Lastnosti = 0x10000; }), 1,
       "(-STAg-npv--vn-------:"},
      {"B1 by verb kind 6", polje([](auto& k) { k.Pomoznik = 1; k.VrstaGlagola = 6; }), 1, "(-STAg-n-ks-vt-------:"},
      {"B1 kind 7, attribute 6 by Zastavice3", vse({param(12), polje([](auto& k) {
                                                      k.Pomoznik = 1;
                                                      // Kind 7 gives "kp" at attributes 4 and 5, where
                                                      // kind 6 gives "ks".
                                                      k.VrstaGlagola = 7;
                                                      k.Zastavice3 = 1;
                                                    })}),
       1, "(-STAg-n-kpdvt-------:"},
      {"B1 in English with a second-kind subject", vse({jezik(KODA_EN), polje([](auto& k) {
                                                          k.Pomoznik = 1;
                                                          k.VrstaGlagola = 4;
                                                          // The subject value 2 shows at attribute 3, which is
                                                          // 'b' here and '-' in the other labelled B1 rows.
                                                          k.Osebek = 2;
                                                        })}),
       1, "(-STAg-nbgssvt-------:"},
      {"B1 in English refuses a question", vse({jezik(KODA_EN), polje([](auto& k) {
                                                  k.Pomoznik = 1;
                                                  k.Osebek = 1;
                                                  // This row and the next differ only in `Pomoznik`:
                                                  // with 1 the question is refused, with 2 it is
                                                  // labelled.
                                                  k.Vprasalnica = 'k';
                                                })}),
       0, ""},
      {"B1 in English, a question with auxiliary kind 2", vse({jezik(KODA_EN), polje([](auto& k) {
                                                                 k.Pomoznik = 2;
                                                                 k.Osebek = 1;
                                                                 k.Vprasalnica = 'k';
                                                               })}),
       1, "(-STAg-n-pssvt-------:"},
      {"B2", polje([](auto& k) { k.Glagol = 1; k.Osebek = 4; }), 1, "(-STAg-n-v--vt-------:"},
      {"B2 refuses a question", polje([](auto& k) { k.Glagol = 1; k.Vprasalnica = 'k'; }), 0, ""},
      {"B3 with a question word", polje([](auto& k) { k.Glagol = 17; k.Vprasalnica = 'k'; }), 1,
       "(-STAann-p--vt-------:"},
      {"B3 without one", polje([](auto& k) { k.Glagol = 17; }), 1, "(-STAlnn-p--vt-------:"},
      {"B3 refuses 'v'", polje([](auto& k) { k.Glagol = 17; k.Vprasalnica = 'v'; }), 0, ""},
      {"nothing fits", polje([](auto&) {}), 0, ""},
  };
  for (const Primer& p : primeri) {
    // The order matters: the candidate is renewed, then the analyser's settings are cleared, and
    // only then is the row applied. Applying it earlier would lose its parameters and language.
    SetUp();
    a.klici.clear();
    a.parametri.clear();
    // Some rows switch to English or French, and SetUp does not switch back.
    a.kodaJezika = KODA_SL;
    p.nastavi(k, a);
    // The default typing is called, so a row passes through the common rules and, where none
    // applies, through the fallback.
    EXPECT_EQ(a.DolociVrstoStavka(&k), p.rezultat) << p.ime;
    if (*p.oznaka) {
      // An assertion and not an expectation, because the next lines index the first call. A
      // failure here ends the whole test, including the rows still to come.
      ASSERT_EQ(a.klici.size(), 1u) << p.ime;
      EXPECT_EQ(a.klici[0].oznaka, p.oznaka) << p.ime;
      EXPECT_EQ(a.klici[0].zastavica, p.zastavica) << p.ime;
    } else {
      EXPECT_TRUE(a.klici.empty()) << p.ime;
    }
    // The evaluator's list is not cleared between rows, so a single unexpected hand-off makes this
    // fail for that row and for all later ones.
    EXPECT_TRUE(ocenjevalnik.kandidati.empty()) << p.ime;
  }
}

// The score changes the labelling rules make before the final check.
TEST_F(VrstaStavka, LabelScoreChanges) {
  // R2 weighs its deduction by the sign of the score: from -5 it takes 800000000, giving
  // -800000005, but from 0 only 10000000. The row starting at INT64_MIN + 5 checks that the
  // deduction stops at INT64_MIN and does not overflow.
  struct {
    const char* ime;
    std::function<void(T_STANJE_ANALIZE&)> nastavi;
    const char* niz;
    // The score before the typing, and the one the final check must see. For A3, 100 becomes
    // -9900, a deduction of 10000; R10 takes 5000 after a prepositional opening and 10000000
    // otherwise.
    int64_t ocena, pricakovana;
  } primeri[] = {
      {"R2 negative", [](auto& k) { k.SteviloDelov = 1; k.Osebek = 1; k.Veznik = 100; }, "(-VEZodg:x)", -5,
       -800000005},
      {"R2 zero", [](auto& k) { k.SteviloDelov = 1; k.Osebek = 1; k.Veznik = 100; }, "(-VEZodg:x)", 0, -10000000},
      {"R2 at the bottom saturates", [](auto& k) { k.SteviloDelov = 1; k.Osebek = 1; k.Veznik = 100; },
       "(-VEZodg:x)", INT64_MIN + 5, INT64_MIN},
      {"R3", [](auto& k) { k.SteviloDelov = 1; k.Veznik = 100; k.Lastnosti = 0x10000; }, "(-VEZodg:x)", 7,
       7 - 10000000},
      {"R10 after a prepositional opening", [](auto& k) { k.SteviloDelov = 1; k.Veznik = 100; k.Zastavice = 1; },
       "(-VEZodg:x),(-POD:(-PFR:(-DPF:(-STVga:y)))", 0, -5000},
      {"R10", [](auto& k) { k.SteviloDelov = 1; k.Veznik = 100; k.Zastavice = 1; }, "(-VEZodg:x)", 0, -10000000},
      {"A3", [](auto& k) { k.Zastavice = 0x80; k.Osebek = 1; }, "(-XXX:x)", 100, -9900},
  };
  for (const auto& p : primeri) {
    SetUp();
    a.klici.clear();
    p.nastavi(k);
    // Here the text comes from the table and is written with the fixture's helper, so it ends in
    // '#'. SetUp has put the default text in place, and this replaces it.
    Niz(p.niz);
    k.Ocena = p.ocena;
    EXPECT_EQ(a.DolociVrstoStavka(&k), 1) << p.ime;
    ASSERT_EQ(a.klici.size(), 1u) << p.ime;
    // Compares the copy taken when the check was called, so the deduction must come before the
    // call and not after it.
    EXPECT_EQ(a.klici[0].ocena, p.pricakovana) << p.ime;
  }
}

TEST_F(VrstaStavka, R4ClearsTheComplementLetters) {
  Niz("(0PVD:(-GPRx)");
  k.SteviloDelov = 1;
  k.Veznik = 100;
  k.Dopolnilo1 = k.Zahteva1 = 'r';
  k.Ocena = 0;
  // Calling the common rules directly shows that R4 belongs to them and not to the fallback.
  EXPECT_EQ(a.DolociVrstoStavkaSplosno(&k), 1);
  EXPECT_EQ(k.Dopolnilo1, 0);
  EXPECT_EQ(k.Zahteva1, 0);
  // A label rule changes the candidate's own score, unlike the complement rules, which pass a
  // changed score to the evaluator and leave the candidate's as it was.
  EXPECT_EQ(k.Ocena, -10000000);
}

// One row per complement rule: the candidate, its string and score, and the
// score the evaluator gets (the text is "(-STC:" + string + ")"), or no
// hand-off (the row's result 0).
TEST_F(VrstaStavka, Complements) {
  struct {
    const char* ime;
    std::function<void(T_STANJE_ANALIZE&, Opazovalec&)> nastavi;
    const char* niz;
    int32_t rezultat;
    // Each row starts from a score of 0, so this is the sum of the rule's adjustments. R1 with
    // "(-VPRr" takes 1000000000, and a further "(-VPRp" another 30000000, giving -1030000000.
    int64_t ocena;
  } primeri[] = {
      {"R1 with (-VPRr", [](auto& k, auto&) { k.SteviloDelov = 1; k.Osebek = 4; }, "(-VPRr:x)", 2, -1000000000},
      {"R1 with (-VPRr and (-VPRp", [](auto& k, auto&) { k.SteviloDelov = 1; k.Osebek = 4; }, "(-VPRr:x),(-VPRp:y)",
       2, -1030000000},
      {"R1 with (-VPRp after a comma", [](auto& k, auto&) { k.SteviloDelov = 1; k.Osebek = 1; },
       "(-LOCzv:,),(-VPRp:y)", 2, 0},
      {"R1 unfinished without a predicate part",
       [](auto& k, auto&) { k.SteviloDelov = 2; k.Osebek = 1; k.Lastnosti = 0x10000; }, "(-XXX:x)", 2, -100000000},
      {"R1 refuses a first-person subject",
       [](auto& k, auto&) { k.SteviloDelov = 1; k.Osebek = 1; k.Opis2[3] = 'P'; }, "(-XXX:x)", 0, 0},
      {"R1 refuses OSB:(-ODVo", [](auto& k, auto&) { k.SteviloDelov = 1; k.Osebek = 1; }, "(-OSB:(-ODVo:x))", 0, 0},
      {"R5", [](auto& k, auto&) { k.SteviloDelov = 1; k.Lastnosti = 0x8; }, "(-LOCkk:x)", 2, 10000 - 1000000},
      {"R5 refuses speech", [](auto& k, auto&) { k.SteviloDelov = 1; k.Lastnosti = 0x8; }, "(-GOV:x)", 0, 0},
      {"R6", [](auto& k, auto&) { k.SteviloDelov = 1; k.Lastnosti = 0x1000; }, "(-LOCsv:x)", 2, 10000},
      {"R6 refuses ZVA:(-ODVo", [](auto& k, auto&) { k.SteviloDelov = 1; k.Lastnosti = 0x1000; }, "(-ZVA:(-ODVo:x))",
       0, 0},
      {"R7", [](auto& k, auto&) { k.SteviloDelov = 1; k.SteviloVstavkov = 1; }, "(-XLE:x),(-VEZn:y)", 2, 100000000},
      {"R7 refuses (-PDOy first", [](auto& k, auto&) { k.SteviloDelov = 1; k.SteviloVstavkov = 1; }, "(-PDOy:x)", 0,
       0},
      {"R7 refuses a lone (-ODV", [](auto& k, auto&) { k.SteviloDelov = 1; k.SteviloVstavkov = 1; }, "(-ODVs:x)", 0,
       0},
      {"R7 takes ,(-ODV", [](auto& k, auto&) { k.SteviloDelov = 1; k.SteviloVstavkov = 1; }, "(-A:x),(-ODVs:x)", 2,
       0},
      {"R7 refuses a constituent code", [](auto& k, auto&) { k.SteviloDelov = 1; k.SteviloVstavkov = 1; k.KodaClena = 2; },
       "(-XXX:x)", 0, 0},
      {"R8", [](auto& k, auto&) { k.SteviloDelov = 1; k.Polozaj = 0x80; }, "(-XXX:x)", 2, 0},
      {"R8 refuses a subject", [](auto& k, auto&) { k.SteviloDelov = 1; k.Polozaj = 0x80; k.Osebek = 2; }, "(-XXX:x)",
       0, 0},
      {"R9 after a prepositional opening", [](auto& k, auto&) { k.SteviloDelov = 1; k.Zastavice = 1; },
       "(-POD:(-PFR:(-DPF:(-STVga:x))))", 2, 50000000},
      {"R9", [](auto& k, auto&) { k.SteviloDelov = 1; k.Zastavice = 1; }, "(-XXX:x)", 2, -1000000},
      {"R11 with (-XLE and the parser option",
       [](auto& k, auto& a) {
         k.SteviloDelov = 2;
         k.SteviloVstavkov = 1;
         k.Osebek = 1;
         // The option accounts for the +10000000 term, which no other R11 row has: -1000000 +
         // 10000000 = 9000000. It is written to the settings shared through `z`, so it outlasts
         // the row.
         a.Nastavitve()->moznostRazclenjevalnika = 1;
       },
       "(-XLE:x)", 2, -1000000 + 10000000},
      {"R11 without (-XLE", [](auto& k, auto&) { k.SteviloDelov = 2; k.SteviloVstavkov = 1; k.Osebek = 4; },
       "(-IGR:x),(-ODVd:y)", 2, -18000000 - 150000000 - 300000000},
      {"R11 unfinished with (-VPRr and (-PDOn",
       [](auto& k, auto&) {
         k.SteviloDelov = 3;
         k.SteviloVstavkov = 1;
         k.Osebek = 1;
         // The deductions add up: -1000000 - 100000000 - 1000000000 = -1101000000. The middle term
         // is the same 100000000 that the unfinished R1 row loses.
         k.Lastnosti = 0x10000;
       },
       "(-XLE:x),(-VPRr:y),(-PDOn:z)", 2, -1000000 - 100000000 - 1000000000},
      {"R11 refuses (!PDO", [](auto& k, auto&) { k.SteviloDelov = 2; k.SteviloVstavkov = 1; k.Osebek = 1; },
       "(!PDO:x)", 0, 0},
      {"R12 in Slovenian", [](auto& k, auto&) { k.SteviloDelov = 2; k.SteviloVstavkov = 2; }, "(-XXX:x)", 2,
       -5000000},
      {"R12 in English",
       [](auto& k, auto& a) {
         k.SteviloDelov = 3;
         k.SteviloVstavkov = 3;
         // With equal part and insertion counts in both R12 rows, the English one loses 1000000
         // where the Slovenian one loses 5000000.
         a.kodaJezika = KODA_EN;
       },
       "(-XXX:x)", 2, -1000000},
      {"R12 refuses (-ODV twice", [](auto& k, auto&) { k.SteviloDelov = 2; k.SteviloVstavkov = 2; },
       "(-ODVs:x),(-ODVd:y)", 0, 0},
  };
  for (const auto& p : primeri) {
    SetUp();
    // Every accepted row expects exactly one hand-off, so those of earlier rows must go first.
    ocenjevalnik.kandidati.clear();
    a.klici.clear();
    a.kodaJezika = KODA_SL;
    // Undoes the option that one R11 row sets; SetUp does not touch the settings.
    z.nastavitve_.moznostRazclenjevalnika = 0;
    p.nastavi(k, a);
    Niz(p.niz);
    k.Ocena = 0;
    // The common rules are called without the fallback. A refusing row expects 0 and not -1, since
    // -1 is the answer that sends the default typing on to the fallback.
    EXPECT_EQ(a.DolociVrstoStavkaSplosno(&k), p.rezultat) << p.ime;
    EXPECT_TRUE(a.klici.empty()) << p.ime;
    if (p.rezultat == 2) {
      ASSERT_EQ(ocenjevalnik.kandidati.size(), 1u) << p.ime;
      const auto& c = ocenjevalnik.kandidati[0];
      // The text is wrapped whole: "(-XXX:x)" becomes "(-STC:(-XXX:x))".
      EXPECT_EQ(c.niz, std::string("(-STC:") + p.niz + ")") << p.ime;
      EXPECT_EQ(c.osnova, p.ocena) << p.ime;
      EXPECT_EQ(c.nacin, 0) << p.ime;
      EXPECT_EQ(c.poskus, 0) << p.ime;
      EXPECT_EQ(c.zastavica, 0) << p.ime;
      EXPECT_EQ(k.Ocena, 0) << p.ime << ": the candidate's own score stays";
    } else {
      EXPECT_TRUE(ocenjevalnik.kandidati.empty()) << p.ime;
    }
  }
}

TEST_F(VrstaStavka, ComplementClosesEveryOpenSubjectButNotTheCandidate) {
  // The '-' after "OSZ" is the open mark that the hand-off must turn into 'n'.
  const std::string osebek = "(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ-:x))))";
  // Two subjects, so that replacing only the first would be noticed.
  const std::string t = osebek + "," + osebek;
  Niz(t);
  k.SteviloDelov = 1;
  k.Osebek = 1;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 2);
  ASSERT_EQ(ocenjevalnik.kandidati.size(), 1u);
  const std::string zaprt = "(-SVPo:(-SFR:(-DSF:(-JED:(-OSZn:x))))";
  EXPECT_EQ(ocenjevalnik.kandidati[0].niz, "(-STC:" + zaprt + "," + zaprt + ")");
  // The closing is done on a copy. Reading by length compares just the candidate's own characters
  // and leaves out whatever terminator follows them.
  EXPECT_EQ(std::string(k.Niz, k.Dolzina), t);
}

TEST_F(VrstaStavka, ComplementWithoutEvaluatorIsStillHandedOn) {
  // The result 2 stands for the complement rule having applied, so it must not depend on an
  // evaluator being attached, and a null pointer must not be called through.
  a.ocenjevalnik = nullptr;
  k.SteviloDelov = 1;
  k.Osebek = 1;
  EXPECT_EQ(a.DolociVrstoStavkaSplosno(&k), 2);
}

TEST_F(VrstaStavka, ResultEntryIsEmptiedOnlyWhenTypingStarts) {
  // A waiting particle stops the typing before it touches the results, so the old text survives.
  k.CakajocaLema = 1;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 0);
  EXPECT_STREQ(a.rezultati[0].Analiza, "stara");
  k.CakajocaLema = 0;
  // With the default text and no fields set no common rule applies, yet the entry is already
  // emptied: the clearing comes before the rules are tried.
  EXPECT_EQ(a.DolociVrstoStavkaSplosno(&k), -1);
  EXPECT_STREQ(a.rezultati[0].Analiza, "");
  // The stale text is put back because the previous call removed it; the fallback must clear the
  // entry by itself when it is called directly.
  std::strcpy(a.rezultati[0].Analiza, "stara");
  EXPECT_EQ(a.DolociVrstoStavkaNadomestno(&k), 0);
  EXPECT_STREQ(a.rezultati[0].Analiza, "");
}

TEST_F(VrstaStavka, CommonRulesAnswerMinusOneAndTheDefaultTakesTheFallback) {
  // This fits rule B2 of the fallback but no common rule, so the common pass must answer -1
  // without calling the final check.
  k.Glagol = 1;
  EXPECT_EQ(a.DolociVrstoStavkaSplosno(&k), -1);
  EXPECT_TRUE(a.klici.empty());
  // A value other than the usual 1 shows that the default typing returns the check's answer as it
  // is.
  a.odgovor = 2;
  EXPECT_EQ(a.DolociVrstoStavka(&k), 2);
  ASSERT_EQ(a.klici.size(), 1u);
  EXPECT_EQ(a.klici[0].oznaka, "(-STAg-n-v--vt-------:");
}

// A5: a first frame whose first word has bit 0x8000 rules the GVE label out.
TEST_F(VrstaStavka, FallbackGveLabelYieldsToItsFrame) {
  T_VEZAVEGESLA okvir = {};
  okvir.zastavice = 0x8000;
  // The candidate only points to the frame, so the local has to live until the last call.
  k.Okvir1 = &okvir;
  k.Zastavice = 0x80;
  k.Glagol = 2;
  k.ImaOkvir1 = 1;
  EXPECT_EQ(a.DolociVrstoStavkaNadomestno(&k), 0);
  // The pointer and its bit are still set here; `ImaOkvir1` alone decides whether the frame
  // counts.
  k.ImaOkvir1 = 0;
  EXPECT_EQ(a.DolociVrstoStavkaNadomestno(&k), 1);
  // Another bit in the same word does not block the label, so the test is for 0x8000 and not for
  // any non-zero value.
  okvir.zastavice = 0x4000;
  k.ImaOkvir1 = 1;
  EXPECT_EQ(a.DolociVrstoStavkaNadomestno(&k), 1);
  // Three calls but two checks: the blocked one must not reach the final check at all.
  EXPECT_EQ(a.klici.size(), 2u);
}

// A length past the candidate's limit is read only up to the limit.
TEST_F(VrstaStavka, OverlongLengthIsBounded) {
  // Fills the whole buffer, the terminator's byte included, so no end mark remains and only the
  // limit can stop the reading.
  std::memset(niz, 'x', sizeof niz);
  // The largest possible length also exposes arithmetic that would wrap round if it added to the
  // length before bounding it.
  k.Dolzina = UINT64_MAX;
  k.SteviloDelov = 1;
  k.Osebek = 1;
  EXPECT_EQ(a.DolociVrstoStavkaSplosno(&k), 2);
  ASSERT_EQ(ocenjevalnik.kandidati.size(), 1u);
  // The 7 is the wrapping: six characters of "(-STC:" and the closing bracket around a text cut to
  // the limit.
  EXPECT_EQ(ocenjevalnik.kandidati[0].niz.size(), meje::NIZ_STANJA + 7u);
}

}  // namespace
