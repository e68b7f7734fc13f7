// The final check of a clause candidate: which candidates are refused, which
// reach the evaluator and in what form (label attributes, role digits, the
// elided subject, particle moves), the score handed on, the finishing steps
// after the frame check, and the two services of the frame matching.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/parser/tests/testna_glava.h"
#include "tests/support/testna_analiza.h"

namespace {

constexpr char kOznaka[] = "(-STAg-n-p--t--------:";  // attribute 7 't': mode 1
// A '-' in attribute 7 gives mode 0. This is the label Oceni uses when a test names none.
constexpr char kOznakaM0[] = "(-STAg-n-p-----------:";

// Records what the final check hands to the evaluator.
class Zapisovalec : public PrOcenjevalnik {
 public:
  using PrOcenjevalnik::PrOcenjevalnik;
  int64_t OceniNiz(char*, const uint8_t**, int32_t*, uint16_t*, int32_t) override { return 0; }
  int32_t OceniKandidata(const char* niz, int64_t osnova, T_STANJE_ANALIZE*, int32_t nacinOcene, int32_t poskus,
                         int32_t zastavicaOznake) override {
    // The text is copied into a string, so what was handed over can still be compared after the
    // analyser has reused its buffer.
    predano.push_back({niz, osnova, nacinOcene, poskus, zastavicaOznake});
    return odgovor;
  }
  int32_t RazsiriSklice(char*, const char*) override { return 0; }
  int32_t Ponastavi() override { return 0; }

  struct Predaja {
    std::string niz;
    int64_t ocena;
    int32_t nacinOcene, poskus, zastavica;
  };
  std::vector<Predaja> predano;
  // The reply to the final check. Zero counts as stored and lets OceniStavek return 1; with 1 the
  // candidate is not counted.
  int32_t odgovor = 0;
};

class Analiza : public testna_glava::AnalizaSParametri {
 public:
  explicit Analiza(PrZbirka* z) : AnalizaSParametri(z) { parametri = {{14, 1}}; }
  // Stands in for the real agreement check, so that the tests decide its outcome. It keeps the
  // text it was given, adds popravekUjemanja to the score and returns neujemanje, where 0 lets the
  // candidate pass and -1 refuses it.
  int32_t PreveriUjemanjeOsebkaStavka(char* niz, const T_STANJE_ANALIZE*, const char*, int64_t* ocena) override {
    ujemanje.push_back(niz);
    *ocena += popravekUjemanja;
    return neujemanje;
  }
  std::vector<std::string> ujemanje;
  int64_t popravekUjemanja = 0;
  int32_t neujemanje = 0;
};

class OceniStavek : public ::testing::Test {
 protected:
  // Table tests call this again for each row to get a new analyser and a zeroed candidate. It does
  // not touch predano, the collection or the contents of the frames, so a row must clear predano
  // before it expects nothing handed on, and must set the frame fields it relies on.
  void SetUp() override {
    // On a repeated call the old analyser is destroyed by the assignment below. The evaluator is a
    // member of the fixture and not on the heap, so it has to be detached first or it would be
    // deleted.
    if (a) a->ocenjevalnik = nullptr;  // the analyser deletes its evaluator
    a = std::make_unique<Analiza>(&zbirka);
    ASSERT_TRUE(a->rezultati.Zagotovi());
    a->steviloRezultatov = 0;
    a->ocenjevalnik = &ocenjevalnik;
    // Zeroing also clears the pointers and the frame flags, so a test starts on the road without a
    // frame until it sets ImaOkvir1 or ImaOkvir2. The buffer and frame pointers must be set after
    // this.
    std::memset(&k, 0, sizeof k);
    k.Niz = niz;
    k.Okvir1 = &okvirji[0];
    k.Okvir2 = &okvirji[1];
    k.Okvir3 = &okvirji[2];
    k.Osebek = 1;  // an explicit subject: no elided one
  }
  // The fixture's members are destroyed after this, the analyser among them, and it must not find
  // the evaluator still attached.
  void TearDown() override { a->ocenjevalnik = nullptr; }

  int32_t Oceni(const std::string& s, const char* oznaka = kOznakaM0, int32_t zastavica = 0) {
    // No NUL is copied, so the end of an earlier, longer text can remain in the buffer and
    // k.Dolzina is what tells where this one ends. The text may be at most meje::NIZ_STANJA
    // characters long.
    std::memcpy(niz, s.data(), s.size());
    k.Dolzina = s.size();
    return a->OceniStavek(&k, oznaka, zastavica);
  }
  std::string Predano() const { return ocenjevalnik.predano.empty() ? "" : ocenjevalnik.predano.back().niz; }
  // Attribute i of the label at the head of the analysis handed on.
  char Atribut(int32_t i) const {
    // The attributes begin after the five characters "(-STA". Zero is returned when nothing was
    // handed on or the label is too short, so a missing result fails the comparison rather than
    // reading out of range.
    const std::string s = Predano();
    return s.size() > static_cast<size_t>(5 + i) ? s[5 + i] : 0;
  }

  testna::Zbirka zbirka;
  std::unique_ptr<Analiza> a;
  Zapisovalec ocenjevalnik{nullptr};
  T_STANJE_ANALIZE k;
  T_VEZAVEGESLA okvirji[3] = {};
  // One character more than the longest candidate text, for the terminating NUL.
  char niz[meje::NIZ_STANJA + 1] = {};
};

// A predicate without subject or object. Where the tests use it alone, the outcome depends on the
// state and the label and not on the members.
constexpr char kPovedek[] = "(0PVD:(-GPO:[1]))";

TEST_F(OceniStavek, EntryRulesRefuseOrRelabel) {
  struct Primer {
    const char* ime;
    // Runs on the state that SetUp has just zeroed, so a row lists its differences from a
    // candidate that passes. Conjunction 'k' alone turns attribute 0 from 'g' into 'd', but
    // together with question word 'k' it refuses the candidate.
    std::function<void(T_STANJE_ANALIZE&)> nastavi;
    const char* oznaka;
    int32_t rezultat;
    char atribut0;
  };
  const Primer primeri[] = {
      {"closing mark '*' passes", [](T_STANJE_ANALIZE& s) { s.OznakaZaprtja = '*'; }, kOznakaM0, 1, 'g'},
      {"closing mark 'x' refuses", [](T_STANJE_ANALIZE& s) { s.OznakaZaprtja = 'x'; }, kOznakaM0, 0, 0},
      {"neuter plural with subject kind 2",
       [](T_STANJE_ANALIZE& s) {
         s.Opis1[0] = 's';
         s.Opis1[3] = 'p';
         s.Osebek = 2;
       },
       kOznakaM0, 0, 0},
      {"question word with conjunction k", [](T_STANJE_ANALIZE& s) { s.Vprasalnica = 'k', s.Veznik = 'k'; },
       kOznakaM0, 0, 0},
      {"question word makes attribute 0 'v'", [](T_STANJE_ANALIZE& s) { s.Vprasalnica = 'k'; },
       "(-STAl-n-p-----------:", 1, 'v'},
      {"question word keeps 'a'", [](T_STANJE_ANALIZE& s) { s.Vprasalnica = 'k'; }, "(-STAa-n-p-----------:", 1,
       'a'},
      {"0x80000 without 0x10000", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x80000; }, kOznakaM0, 0, 0},
      {"conjunction k gives 'd'", [](T_STANJE_ANALIZE& s) { s.Veznik = 'k'; }, kOznakaM0, 1, 'd'},
      {"conjunction x gives 'r'", [](T_STANJE_ANALIZE& s) { s.Veznik = 'x'; }, kOznakaM0, 1, 'r'},
      {"conjunction on an 'l' label", [](T_STANJE_ANALIZE& s) { s.Veznik = 'p'; }, "(-STAl-n-p-----------:", 0, 0},
      {"0x1000 without a verb", [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x1000; }, kOznakaM0, 0, 0},
      {"0x1000 with verb 0x10",
       [](T_STANJE_ANALIZE& s) {
         s.Lastnosti = 0x1000;
         s.Glagol = 0x11;
       },
       kOznakaM0, 0, 0},
      {"person letter 'P'", [](T_STANJE_ANALIZE& s) { s.Opis1[3] = 'P'; }, kOznakaM0, 0, 0},
      {"complement differs from requirement", [](T_STANJE_ANALIZE& s) { s.Dopolnilo2 = 'r'; }, kOznakaM0, 0, 0},
      {"obligatory complement missing", [](T_STANJE_ANALIZE& s) { s.ObveznaDopolnila = 2; }, kOznakaM0, 0, 0},
      {"complement clause code without mode", [](T_STANJE_ANALIZE& s) { s.KodaClena = 2; }, kOznakaM0, 0, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    p.nastavi(k);
    // Without this a refused row would still see the text handed on by an accepted row before it.
    ocenjevalnik.predano.clear();
    EXPECT_EQ(Oceni(kPovedek, p.oznaka), p.rezultat);
    if (p.rezultat) {
      EXPECT_EQ(Atribut(0), p.atribut0);
    } else {
      // A refusal by the entry rules comes before the evaluator is called, so a return value of 0
      // is not enough here: the evaluator could also have turned the candidate down.
      EXPECT_TRUE(ocenjevalnik.predano.empty());
    }
  }
}

// An obligatory prepositional object is met by a prepositional-phrase
// member, whatever its markers, and by nothing else (a phrase inside
// another member does not count).
TEST_F(OceniStavek, ObligatoryPrepositionalObjectNeedsAPrepositionalMember) {
  struct Primer {
    const char* clen;
    int32_t rezultat;
  } const primeri[] = {
      {"", 0},
      {",(-PDO-:(-PZV:(-PRE:{1f}[2]),(-SFR:[3])))", 1},
      {",(+PDO-:(+PZV:(*PRE:{1f}[2]),(4SFR:[3])))", 1},
      {",(-PR4:(-SFR:[2],(-PFR:(-DPF:(-PRE:{1f}[3]),(-SFR:[4])))))", 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.clen);
    SetUp();
    // The flag asks for the object, and the text appended below has to supply it. The third row
    // repeats the second with other markers, which shows that the character after the bracket
    // plays no part; in the last row the phrase lies inside a PR4 member and does not count.
    k.ObveznaDopolnila = DOPOLNILO_PREDLOZNI;
    EXPECT_EQ(Oceni(std::string(kPovedek) + p.clen), p.rezultat);
  }
}

TEST_F(OceniStavek, CoordinatedSubjectSetsAttribute14) {
  struct Primer {
    char a14;
    const char* niz;
    char pricakovan;
    int64_t ocena;
  };
  // The letters 'x' and 'y' are settled by the predicate: 'x' becomes 'e' or 'g', and 'y' becomes
  // 'd' or 'f'. For example, "(0PVD:(-GPR:" gives 'g' for 'x' but 'f' for 'y'. A 'c' stays as it
  // is and costs 100000000.
  const Primer primeri[] = {
      {'x', "(0PVD:(-POD:[1]))", 'e', 0},
      {'x', "(0PVD:(-GPR:[1]))", 'g', 0},
      {'y', "(0NPD:(-GPO:[1]))", 'd', 0},
      {'y', "(0PVD:(-GPR:[1]))", 'f', 0},
      {'c', kPovedek, 'c', -100000000},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.niz);
    SetUp();
    k.NacinUjemanja = 1;
    std::string oznaka = kOznakaM0;
    // Attribute 14 stands at index 19 of the label, after the five opening characters.
    oznaka[5 + 14] = p.a14;
    ASSERT_EQ(Oceni(p.niz, oznaka.c_str()), 1);
    EXPECT_EQ(Atribut(14), p.pricakovan);
    EXPECT_EQ(ocenjevalnik.predano.back().ocena, p.ocena);
  }
}

// A subject of the third person beside a predicate of the first or second
// costs the candidate, unless it is a masculine plural ("Novinarji smo").
TEST_F(OceniStavek, ThirdPersonSubjectOfAFirstOrSecondPersonPredicatePays) {
  struct Primer {
    const char* ime;
    char oseba, spol, stevilo;  // the predicate's person, the subject's gender and number
    uint8_t osebek;
    int64_t ocena;
  };
  // The last three rows each differ from the first in one value: the gender 'm' for 'z', the
  // person 't' for 'p', and the subject kind 4 for 1. Each change alone takes away the cost of
  // 1000000.
  const Primer primeri[] = {
      {"'Zivali cepimo'", 'p', 'z', 'm', 1, -1000000},
      {"'Darilo izrocis'", 'd', 's', 'e', 1, -1000000},
      {"'Novinarji smo'", 'p', 'm', 'm', 1, 0},
      {"third person", 't', 'z', 'm', 1, 0},
      {"a personal pronoun subject", 'p', 'z', 'm', 4, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    k.Opis1[3] = p.oseba;
    k.Opis2[0] = p.spol;
    k.Opis2[1] = p.stevilo;
    k.Osebek = p.osebek;
    ASSERT_EQ(Oceni(kPovedek), 1);
    EXPECT_EQ(ocenjevalnik.predano.back().ocena, p.ocena);
  }
}

// The road without a frame: role digits by member kind and mode.
TEST_F(OceniStavek, RoleDigitsWithoutFrame) {
  struct Primer {
    const char* ime;
    const char* clani;
    const char* oznaka;
    uint32_t lastnosti;
    // The members as they should be handed on, without label and closing bracket. The role digit
    // replaces the marker after the opening bracket, so "(-PR3:" becomes "(3PR3:". A negated verb,
    // bit 0x10000, also changes the separator of a PR4 object from ':' to ';'.
    const char* pricakovano;  // null: refused
  };
  const Primer primeri[] = {
      {"subject 1, indirect object 3", "(0PVD:(-GPO:[1])),(-OSB:(-SFR:[0])),(-PR3:(-SFR:[2]))", kOznakaM0, 0,
       "(0PVD:(-GPO:[1])),(1OSB:(-SFR:[0])),(3PR3:(-SFR:[2]))"},
      {"mode 1: the subject takes 2", "(0PVD:(-GPO:[1])),(-OSB:(-SFR:[0]))", kOznaka, 0,
       "(0PVD:(-GPO:[1])),(2OSB:(-SFR:[0]))"},
      {"plain genitive object refused", "(0PVD:(-GPO:[1])),(-PR2:(-SFR:[2]))", kOznakaM0, 0, nullptr},
      {"genitive object of a negated verb", "(0PVD:(-GPO:[1])),(-PR2:(-SFR:[2]))", kOznakaM0, 0x10000,
       "(0PVD:(-GPO:[1])),(2PR2:(-SFR:[2]))"},
      {"direct object", "(0PVD:(-GPO:[1])),(-PR4:(-SFR:[2]))", kOznakaM0, 0, "(0PVD:(-GPO:[1])),(2PR4:(-SFR:[2]))"},
      {"accusative of a negated verb gets ';'", "(0PVD:(-GPO:[1])),(-PR4:(-SFR:[2]))", kOznakaM0, 0x10000,
       "(0PVD:(-GPO:[1])),(2PR4;(-SFR:[2]))"},
      {"direct object in mode 1 refused", "(0PVD:(-GPO:[1])),(-PR4:(-SFR:[2]))", kOznaka, 0, nullptr},
      {"PRI 3, PRD 2", "(0PVD:(-GPO:[1])),(-PRI:(-SFR:[2])),(-PRD:(-SFR:[3]))", kOznakaM0, 0,
       "(0PVD:(-GPO:[1])),(3PRI:(-SFR:[2])),(2PRD:(-SFR:[3]))"},
      {"GOV refused", "(0PVD:(-GPO:[1])),(-GOV:(-SFR:[2]))", kOznakaM0, 0, nullptr},
      {"PDO 'l' refused", "(0PVD:(-GPO:[1])),(-PDOl:(-SFR:[2]))", kOznakaM0, 0, nullptr},
      {"VPR pd takes 3", "(0PVD:(-GPO:[1])),(-VPRpd:[2])", kOznakaM0, 0, "(0PVD:(-GPO:[1])),(3VPRpd:[2])"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    k.Lastnosti = p.lastnosti;
    ocenjevalnik.predano.clear();
    const int32_t r = Oceni(p.clani, p.oznaka);
    if (p.pricakovano == nullptr) {
      EXPECT_EQ(r, 0);
      EXPECT_TRUE(ocenjevalnik.predano.empty());
      continue;
    }
    ASSERT_EQ(r, 1);
    // The first 22 characters are the label: five opening characters, sixteen attributes and the
    // separator. The added bracket closes the clause node, which the candidate's own text leaves
    // to the final check.
    EXPECT_EQ(Predano().substr(22), std::string(p.pricakovano) + ")");
  }
}

TEST_F(OceniStavek, NoFrameRefusals) {
  // Each entry spoils a candidate that would otherwise pass, and no frame flag is set. In the
  // entry with the 'r' complement the requirement is set to the same letter, so the refusal does
  // not come from a mismatch between the two.
  const std::vector<std::function<void(T_STANJE_ANALIZE&)>> primeri = {
      [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x1; },
      [](T_STANJE_ANALIZE& s) { s.Lastnosti = 0x20; },
      [](T_STANJE_ANALIZE& s) { s.Zastavice = 1; },
      [](T_STANJE_ANALIZE& s) { s.Povratni = 3; },
      [](T_STANJE_ANALIZE& s) { s.Povratni = 4; },
      [](T_STANJE_ANALIZE& s) { s.Dopolnilo1 = s.Zahteva1 = 'r'; },
      [](T_STANJE_ANALIZE& s) {
        s.Lastnosti = 0x80;
        s.Dovoljeno = 0x80;
      },
  };
  for (size_t i = 0; i < primeri.size(); ++i) {
    SCOPED_TRACE(i);
    SetUp();
    primeri[i](k);
    EXPECT_EQ(Oceni(kPovedek), 0);
    // Nothing has to be cleared between the rows, because not one of them may reach the evaluator.
    EXPECT_TRUE(ocenjevalnik.predano.empty());
  }
}

TEST_F(OceniStavek, HandOffWithoutFrame) {
  k.Ocena = 500;
  k.StanjeAvtomata = 200;
  // With Nacin 1 the label handed on opens with "(=STA", although the one passed in opens with
  // "(-STA".
  k.Nacin = 1;
  ASSERT_EQ(Oceni(kPovedek), 1);
  const Zapisovalec::Predaja& p = ocenjevalnik.predano.back();
  EXPECT_EQ(p.niz, "(=STAg-n-p-----------:(0PVD:(-GPO:[1])))");
  EXPECT_EQ(p.ocena, 500);
  EXPECT_EQ(p.poskus, 1);  // automaton state 200 is a trial
  EXPECT_EQ(p.zastavica, 0);
  EXPECT_EQ(p.nacinOcene, 0);
  // The agreement check saw the work text and may lower the score.
  ASSERT_EQ(a->ujemanje.size(), 1u);
  // The agreement check gets the members before the label is put in front and the clause bracket
  // is added.
  EXPECT_EQ(a->ujemanje[0], kPovedek);

  // Result 1 only when the evaluator stored the analysis.
  ocenjevalnik.odgovor = 1;
  EXPECT_EQ(Oceni(kPovedek), 0);
  ocenjevalnik.odgovor = 0;
  // With the evaluator willing again, a refusal can now come from the agreement check alone, and
  // it must stop the candidate before the hand-off.
  a->neujemanje = -1;
  ocenjevalnik.predano.clear();
  EXPECT_EQ(Oceni(kPovedek), 0);
  EXPECT_TRUE(ocenjevalnik.predano.empty());
}

TEST_F(OceniStavek, OverflowedScoreIsHandedAsLowest) {
  // Five above the lowest value, so subtracting 100000000 would wrap round to a large positive
  // score and make the worst candidate the best.
  k.Ocena = INT64_MIN + 5;
  k.NacinUjemanja = 1;
  std::string oznaka = kOznakaM0;
  oznaka[5 + 14] = 'c';  // adjustment -100000000
  ASSERT_EQ(Oceni(kPovedek, oznaka.c_str()), 1);
  EXPECT_EQ(ocenjevalnik.predano.back().ocena, -9223372036854775807LL);

  // The sum is kept within range. Above the top it stays at INT64_MAX, and below the bottom it
  // becomes INT64_MIN + 1. INT64_MIN itself comes back when nothing overflows, as in the last
  // line.
  EXPECT_EQ(ocena_stavka::OcenaPredaje(-5, -7), -12);
  EXPECT_EQ(ocena_stavka::OcenaPredaje(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(ocena_stavka::OcenaPredaje(INT64_MIN, -1), -9223372036854775807LL);
  EXPECT_EQ(ocena_stavka::OcenaPredaje(INT64_MIN, 0), INT64_MIN);
}

TEST_F(OceniStavek, ElidedSubjectWithoutFrame) {
  struct Primer {
    const char* opis;  // letters 0 gender, 1 number, 3 person
    const char* clani;
    const char* dodano;  // null: refused
    int64_t ocena;
  };
  // The added subject repeats the words of the predicate, so "[3,4]" appears in both. Its letters
  // after 'n' are number, gender and person: gender 'm', number 'e' and person 't' give "NOZnemt".
  // A missing number becomes 'e', as in "NOZnemv". The row with gender 'z' and number 'd' costs
  // 1000.
  const Primer primeri[] = {
      {"me-t", "(0PVD:(-GPO:[3,4]))", ",(-OSB:(-SFR:(-DSF:(-JED:(-NOZnemt:[3,4])))))", 0},
      {"m--v", "(0PVD:(-GPO:[3]))", ",(-OSB:(-SFR:(-DSF:(-JED:(-NOZnemv:[3])))))", 0},
      {"zd-t", "(0PVD:(-GPO:[3]))", ",(-OSB:(-SFR:(-DSF:(-JED:(-NOZndzt:[3])))))", -1000},
      {"z--v", "(0PVD:(-GPO:[3]))", nullptr, 0},
      // A PDO predicate takes the words of its GPO part.
      {"me-p", "(0PDOa:(-PZV:[1])),(*PVD:(-GPO:[2]))", ",(-OSB:(-SFR:(-DSF:(-JED:(-NOZnemp:[2])))))", 0},
      // Without a predicate nothing is added.
      {"me-t", "(-PR4:(-SFR:[2]))", "", 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.clani);
    SetUp();
    k.Osebek = 0;
    // A '-' in the row stands for a letter that was not determined, which the candidate stores as
    // zero.
    for (int i = 0; i < 4; ++i) k.Opis1[i] = p.opis[i] == '-' ? 0 : p.opis[i];
    ocenjevalnik.predano.clear();
    const int32_t r = Oceni(p.clani);
    if (p.dodano == nullptr) {
      EXPECT_EQ(r, 0);
      continue;
    }
    ASSERT_EQ(r, 1);
    std::string cakano = std::string(p.clani) + p.dodano;
    // Role digits: the elided subject is a subject, the object 2.
    for (auto [od, v] : {std::pair<const char*, const char*>{"(-OSB", "(1OSB"}, {"(-PR4", "(2PR4"}}) {
      const size_t i = cakano.find(od);
      if (i != std::string::npos) cakano.replace(i, 5, v);
    }
    EXPECT_EQ(Predano().substr(22), cakano + ")");
    EXPECT_EQ(ocenjevalnik.predano.back().ocena, p.ocena);
  }
}

// The elided-subject decision against the frames, on the step itself.
TEST_F(OceniStavek, ElidedSubjectByFrame) {
  struct Primer {
    const char* ime;
    // Kind 1 is the subject slot, and its place decides: first inserts the subject, later refuses
    // the candidate, absent adds nothing. Thus {1, 4} gives 1, {4, 1} gives -1 and {4} gives 0. In
    // the rows with a second frame, that frame's list gives the outcome.
    std::vector<uint8_t> vrste1, vrste2;
    uint8_t dopolnilo;
    int32_t pricakovano;  // 1 inserted, 0 not, -1 refused
  };
  const Primer primeri[] = {
      {"subject slot first", {1, 4}, {}, 0, 1},
      {"subject slot later", {4, 1}, {}, 0, -1},
      {"no subject slot, no complement", {4}, {}, 0, 0},
      {"no subject slot, second frame has it first", {4}, {1}, 'r', 1},
      {"no subject slot, second frame has it later", {4}, {5, 1}, 'r', -1},
      {"subject first but second frame lacks it", {1}, {5}, 'r', 0},
      {"subject first and complement frame has it", {1}, {1}, 'r', 1},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    k.Osebek = 0;
    k.Opis1[0] = 'm';
    k.ImaOkvir1 = 1;
    k.ImaOkvir2 = p.vrste2.empty() ? 0 : 1;
    k.Dopolnilo1 = p.dopolnilo;
    // The frames survive SetUp, so the slot counts are written in each row, zero included. Kinds
    // left over from a longer earlier row then lie beyond the count.
    okvirji[0].steviloMest = static_cast<int32_t>(p.vrste1.size());
    for (size_t i = 0; i < p.vrste1.size(); ++i) okvirji[0].vrste[i] = p.vrste1[i];
    okvirji[1].steviloMest = static_cast<int32_t>(p.vrste2.size());
    for (size_t i = 0; i < p.vrste2.size(); ++i) okvirji[1].vrste[i] = p.vrste2[i];
    // The step writes the new member into this buffer, so it needs the full working capacity and
    // not just the length of the text.
    char W[ocena_stavka::KAPACITETA_W] = "(0PVD:(-GPO:[1]))";
    char oznaka[] = "(-STAg-n-p-----------:";
    T_OCENA_STAVKA o;
    o.kandidat = &k;
    o.oznaka = oznaka;
    o.W = W;
    const bool r = ocena_stavka::DodajOsebek(*a, o);
    EXPECT_EQ(r, p.pricakovano >= 0);
    if (r) {
      // A subject that was not added is still a success of the step, so the return value alone
      // does not tell the two apart and the text has to be searched.
      EXPECT_EQ(std::strstr(W, "(-OSB:") != nullptr, p.pricakovano == 1);
    }
  }
}

// Label attribute 7 and the mode: a reflexive particle that the frames do
// not take makes the clause reflexive.
TEST_F(OceniStavek, ModeFromAttribute7) {
  struct Primer {
    const char* ime;
    uint8_t okvir1, okvir2;
    int32_t zastavice1;
    uint8_t dopolnilo1, povratni;
    uint16_t dovoljeno;
    char a7;
    bool sprejet;
    int32_t M, S;
    char a7Po;
  };
  // M is the mode and S tells whether the particle made the clause reflexive. A loose particle
  // gives mode 1, or mode 2 when there is a complement and a second frame. A frame with flag 0x8
  // takes the particle itself, which leaves mode, label and score as they were.
  const Primer primeri[] = {
      {"particle without a complement", 1, 0, 0, 0, 1, 0, '-', true, 1, 1, 't'},
      {"particle with a complement", 1, 1, 0, 'r', 1, 0, '-', true, 2, 1, 't'},
      {"complement but one frame only", 1, 0, 0, 'r', 1, 0, '-', true, 0, 0, '-'},
      {"particle, complement of the second frame", 1, 1, 0, 'p', 1, 0, '-', true, 2, 1, 't'},
      {"particle where none is allowed", 1, 0, 0, 0, 1, 0x08, '-', false, 0, 0, '-'},
      {"particle on a reflexive label", 1, 0, 0, 0, 1, 0, 't', false, 0, 0, '-'},
      {"the frame takes the particle", 1, 0, 0x8, 0, 1, 0, '-', true, 0, 0, '-'},
      {"no frame, 'r' complement on 't'", 0, 0, 0, 'r', 0, 0, 't', true, 2, 0, 't'},
      {"no frame, plain 't'", 0, 0, 0, 0, 0, 0, 't', true, 1, 0, 't'},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    SetUp();
    k.ImaOkvir1 = p.okvir1;
    k.ImaOkvir2 = p.okvir2;
    okvirji[0].zastavice = p.zastavice1;
    k.Dopolnilo1 = p.dopolnilo1;
    k.Povratni = p.povratni;
    k.Dovoljeno = p.dovoljeno;
    char oznaka[] = "(-STAg-n-p-----------:";
    oznaka[5 + 7] = p.a7;
    T_OCENA_STAVKA o;
    o.kandidat = &k;
    o.oznaka = oznaka;
    ASSERT_EQ(ocena_stavka::DolociNacin(*a, o), p.sprejet);
    // After a refusal the mode, label and adjustment have no meaning and are not compared.
    if (!p.sprejet) continue;
    EXPECT_EQ(o.M, p.M);
    EXPECT_EQ(o.S, p.S);
    EXPECT_EQ(o.Atribut(7), p.a7Po);
    EXPECT_EQ(o.popravek, p.S ? -20 : 0);
    // A particle that made the clause reflexive is used up: bit 0 of Povratni is cleared in the
    // candidate itself. Otherwise it stays for the later steps.
    EXPECT_EQ(k.Povratni & 1, p.S ? 0 : p.povratni & 1);
  }
}

TEST_F(OceniStavek, SubjectLettersFromPredicate) {
  k.Osebek = 1;
  k.Opis1[0] = 'z';
  k.Opis1[3] = 't';
  // The gender goes to the third letter of the head. An OSZ head changes from "p-m-" to "p-z-" and
  // keeps its person letter, while the STS head below takes gender and person and becomes "m-zt".
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-OSB:(-SFR:(-DSF:(-JED:(-OSZp-m-:[0])))))"), 1);
  EXPECT_NE(Predano().find("(-OSZp-z-:[0]"), std::string::npos) << Predano();
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-OSB:(-SFR:(-DSF:(-JED:(-STSm---:[0])))))"), 1);
  EXPECT_NE(Predano().find("(-STSm-zt:[0]"), std::string::npos) << Predano();
  // A head too short for the letters keeps its structure.
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-OSB:(-SFR:(-DSF:(-JED:(-STS:[0])))))"), 1);
  EXPECT_NE(Predano().find("(-STS:[0]"), std::string::npos) << Predano();
}

TEST_F(OceniStavek, ParticlesMoveIntoMarkedNode) {
  struct Primer {
    const char* vhod;
    const char* izhod;
  };
  // The '!' marks the node that takes in the particles standing directly before it, and it turns
  // into '-' whether or not any move. Brackets and commas only change places, so the length stays
  // the same: the first row has 29 characters before and after.
  const Primer primeri[] = {
      {"(-CLE:[1]),(!PDOa:(-PZV:[2]))", "(-PDOa:(-CLE:[1]),(-PZV:[2]))"},
      {"(-CLE:[1]),(-CLE:[2]),(!PDOa:[3])", "(-PDOa:(-CLE:[1]),(-CLE:[2]),[3])"},
      {"(-CLE:[1]),(-LOCx:[2]),(!PDOa:[3])", "(-PDOa:(-CLE:[1]),(-LOCx:[2]),[3])"},
      // A particle nested in the sibling before stays where it is.
      {"(-PR4:(-CLE:[1])),(!PDOa:[3])", "(-PR4:(-CLE:[1])),(-PDOa:[3])"},
      // A head longer than nine characters does not move.
      {"(-CLE:[1]),(!PDOabcd:[3])", "(-CLE:[1]),(-PDOabcd:[3])"},
      {"(-PR4:[1]),(!PDOa:[3])", "(-PR4:[1]),(-PDOa:[3])"},
      {"(!PDOa:[3])", "(-PDOa:[3])"},
  };
  for (const Primer& p : primeri) {
    char W[ocena_stavka::KAPACITETA_W];
    // The move is done in place, so the text is copied into a writable buffer first.
    std::strcpy(W, p.vhod);
    ocena_stavka::PremakniClenke(W);
    EXPECT_STREQ(W, p.izhod) << p.vhod;
  }
}

TEST_F(OceniStavek, MemberOrderAroundVerbalGroups) {
  // This parameter and the count below are set once for the whole table. SetUp is therefore not
  // called per row, since it would make a new analyser and zero the candidate.
  a->parametri[6] = 1;
  k.SteviloVstavkov = 1;
  struct Primer {
    const char* niz;
    int32_t rezultat;
    int64_t ocena;
  };
  // A PDO group between two other members costs by its first attribute: 50000000 for 'a', 100000
  // for 'n' and 300000 for the 'c' group with a PRF inside. Standing first it costs nothing. An
  // 'a' group that holds a PZV node is refused in the same place, as is one after a member with an
  // ODVp node.
  const Primer primeri[] = {
      {"(-PR4:[0]),(-PDOa:[1]),(-PRI:[2])", 1, -50000000},
      {"(-PR4:[0]),(-PDOn:[1]),(-PRI:[2])", 1, -100000},
      {"(-PR4:[0]),(-PDOc:(-PRF:(-PRS:[1]))),(-PRI:[2])", 1, -300000},
      {"(-PR4:[0]),(-PDOa:(-PZV:[1])),(-PRI:[2])", 0, 0},
      {"(-PR4:(-ODVp:[0])),(-PDOa:[1])", 0, 0},
      {"(-PDOa:[1]),(-PRI:[2])", 1, 0},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.niz);
    ocenjevalnik.predano.clear();
    k.Lastnosti = 0x10000;  // PR4 passes the role table with its ';'
    ASSERT_EQ(Oceni(p.niz), p.rezultat);
    if (p.rezultat) {
      EXPECT_EQ(ocenjevalnik.predano.back().ocena, p.ocena);
    }
  }
}

TEST_F(OceniStavek, ResultLabelRules) {
  // Conjunction 'g' with first member 2 is refused; 'd','g' becomes 'j','-'.
  k.Veznik = 'g';
  k.PrviClen = 2;
  EXPECT_EQ(Oceni(kPovedek), 0);
  SetUp();
  ASSERT_EQ(Oceni(kPovedek, "(-STAdg-p-----------:"), 0);  // short label
  // One dash more than the label above brings it to sixteen attributes and 22 characters, so it is
  // now accepted and relabelled.
  ASSERT_EQ(Oceni(kPovedek, "(-STAdg-p------------:"), 1);
  EXPECT_EQ(Atribut(0), 'j');
  EXPECT_EQ(Atribut(1), '-');
  // A question with a leading "(*VPRa": -2001000, or -5002001000 when the
  // first word of the sentence stands alone.
  a->prvaBeseda = 7;
  k.Vprasalnica = 'a';
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(*VPRa:[8])"), 1);
  EXPECT_EQ(Atribut(2), 'o');
  EXPECT_EQ(ocenjevalnik.predano.back().ocena, -2001000);
  // Word 7 is the first word of the sentence, and standing alone it adds 5000000000 to the 2001000
  // that the leading question word costs anyway.
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(*VPRa:[7])"), 1);
  EXPECT_EQ(ocenjevalnik.predano.back().ocena, -5002001000LL);
}

TEST_F(OceniStavek, RelativeClauseTakesPronounRole) {
  k.Veznik = 'r';
  // A personal pronoun object of a relative clause gives attribute 1.
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-PR3:(-SFR:(-DSF:(-JED:(-OSZ:[2])))))"), 1);
  EXPECT_EQ(Atribut(0), 'r');
  EXPECT_EQ(Atribut(1), '3');
  // Without one, attribute 1 stays '-' and the clause is refused.
  EXPECT_EQ(Oceni(kPovedek), 0);
  // With 'l', the first PRZ node gets 'q'.
  SetUp();
  k.Veznik = 'l';
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-PDOa:(-PRZ:[2]))"), 1);
  EXPECT_EQ(Atribut(1), 'q');
  EXPECT_NE(Predano().find("(qPRZ"), std::string::npos);
}

TEST_F(OceniStavek, SpecialLemmaRelabelsResult) {
  zbirka.posebniIdji[25] = 0x77;
  // The description carries the special id as a link. The ids in braces are hexadecimal, so "31"
  // in the text finds this entry, and through povezan the word counts as the special lemma
  // although 0x77 does not appear in the text.
  zbirka.DodajOpis(0x31, 0).povezan = 0x77;
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-PR4:(-SFR:(-JED:(-SAM:{12;31}[2]))))"), 1);
  EXPECT_EQ(Atribut(0), 'o');
  // The digit is the role of the PR4 member in which the lemma was found.
  EXPECT_EQ(Atribut(1), '2');
  // A member marked '*' is passed over.
  ASSERT_EQ(Oceni("(0PVD:(-GPO:[1])),(-VPRpd:(*SAM:{12;31}[2]))"), 1);
  EXPECT_EQ(Atribut(0), 'g');
}

TEST_F(OceniStavek, TextsThatDoNotFitAreRefused) {
  // A label shorter than 22 characters is never read past its end.
  EXPECT_EQ(Oceni(kPovedek, "(-STAg"), 0);
  // A string filling the candidate's buffer: the elided subject cannot be
  // added, and the result string cannot take the label as well.
  std::string dolg = "(0PVD:(-GPO:[1])),(-PR4:[";
  // The filler leaves room for the two closing characters, so the text comes to exactly
  // meje::NIZ_STANJA characters.
  dolg += std::string(meje::NIZ_STANJA - dolg.size() - 2, '1') + "])";
  ASSERT_EQ(dolg.size(), static_cast<size_t>(meje::NIZ_STANJA));
  k.Osebek = 0;
  EXPECT_EQ(Oceni(dolg), 0);
  k.Osebek = 1;
  EXPECT_EQ(Oceni(dolg), 0);
  EXPECT_TRUE(ocenjevalnik.predano.empty());
  // No evaluator: refused.
  a->ocenjevalnik = nullptr;
  EXPECT_EQ(Oceni(kPovedek), 0);
}

// Cut-off and malformed strings are read only up to their end.
TEST_F(OceniStavek, MalformedStringsStayInBounds) {
  const char* const nizi[] = {
      "(",
      "(!",
      "(-CLE:[1]),(!",
      "(-CLE:[1]),(!PDOa",
      "(0PVD:(-GPO:[1]",
      "(0PVD:(-GPO:[1])),(-PR4:(-SFR:(-JED:(-SAM:{12;",
      "(0PVD:(-GPO:[1])),(-OSB:(-SFR:(-DSF:(-JED:(-OSZ",
      "(0PVD:(-GPO:[1])),(-OSB:(-SFR:(-DSF:(-JED:(-STS",
      "(0PVD:(-GPO:[1])),(-PDOa:(+PZV:(-PRE",
      "(0PVD:(-GPO:[1])),(-PDOa:(+PZV:(-PRE:[2]))",
      "(-PR4:(-ODVp",
      "(-VEZo",
  };
  // The same id as in the string cut off after "{12;", so the search for the special lemma has
  // something to find right before the text ends.
  zbirka.posebniIdji[25] = 0x12;
  for (const char* s : nizi) {
    for (const uint8_t veznik : {uint8_t{0}, uint8_t{'k'}, uint8_t{'l'}}) {
      SCOPED_TRACE(s);
      SetUp();
      // Without a conjunction the subject is left out, which sends the cut text through the step
      // that adds one. The rows with 'k' and 'l' have an explicit subject and go through the
      // conjunction rules.
      k.Osebek = veznik == 0 ? 0 : 1;
      k.Veznik = veznik;
      k.KodaClena = 1;
      const int32_t r = Oceni(s, kOznaka);
      // Which of the two values comes back is left open. The row is there for the reads near the
      // end of the text, not for the verdict on a broken clause.
      EXPECT_TRUE(r == 0 || r == 1);
    }
  }
}

TEST_F(OceniStavek, HeadPatternOnCutOffText) {
  const std::string cel = "(-PR4:(-SFR:(-DSF:(-CLNd:[5]),(-JED:(-SAMez:{1a}<5>[6])))))";
  T_VEZAVEGESLA f{};
  f.steviloMest = 1;
  f.idBesede[0] = 0x1a;
  // The flag 0x1000 lets a slot accept a head that is led by a particle. With it the full text
  // matches and gives 1; without it the CLNd node stands in the way and the answer is 2.
  for (const int32_t zastavice : {0, 0x1000}) {
    f.zastaviceMest[0] = zastavice;
    // Runs through every prefix, from the empty text to the whole one, so the cut falls once
    // inside each head, group and bracket.
    for (size_t d = 0; d <= cel.size(); ++d) {
      const std::string del = cel.substr(0, d);
      const int32_t r = a->PreveriVzorecJedra(del.c_str(), &f, 0);
      EXPECT_TRUE(r >= 0 && r <= 2) << del;
      if (d == cel.size()) {
        EXPECT_EQ(r, zastavice ? 1 : 2);
      }
    }
  }
}

TEST_F(OceniStavek, FramePointersAreRestored) {
  k.ImaOkvir1 = 1;
  okvirji[0].steviloMest = 1;
  okvirji[0].vrste[0] = 1;
  T_VEZAVEGESLA* const prej[3] = {k.Okvir1, k.Okvir2, k.Okvir3};
  const int32_t r = Oceni(kPovedek);
  // With a frame the success value is 2 and not 1, so 1 would mean that the candidate took the
  // road without a frame.
  EXPECT_TRUE(r == 0 || r == 2);
  EXPECT_EQ(k.Okvir1, prej[0]);
  EXPECT_EQ(k.Okvir2, prej[1]);
  EXPECT_EQ(k.Okvir3, prej[2]);
  // A frame the candidate claims but does not have refuses it.
  k.Okvir2 = nullptr;
  k.ImaOkvir2 = 1;
  EXPECT_EQ(Oceni(kPovedek), 0);
}

// The finishing steps after the frame check, on a prepared state.
class KoncajZOkvirjem : public OceniStavek {
 protected:
  // Prepares the state that the earlier steps would leave: the members in W, a writable label, and
  // a result text R that so far holds the label. These are rewritten on each call, while the
  // counters and flags in o keep what the test set before.
  int32_t Koncaj(const char* w, const char* oznaka = "(-STAg-n-p---t-------:") {
    std::strcpy(W, w);
    std::strcpy(oznakaR, oznaka);
    std::strcpy(a->rezultati[0].Analiza, oznaka);
    o.kandidat = &k;
    o.oznaka = oznakaR;
    o.W = W;
    // The analysis is put together in the first result entry, behind the label already copied
    // there.
    o.R = a->rezultati[0].Analiza;
    return a->KoncajOcenoZOkvirjem(&o);
  }
  T_OCENA_STAVKA o;
  char W[ocena_stavka::KAPACITETA_W] = {};
  char oznakaR[ocena_stavka::DOLZINA_OZNAKE + 1] = {};
};

TEST_F(KoncajZOkvirjem, HandsOnWithOneBracketPerClause) {
  ocenjevalnik.odgovor = 1;  // refused by the evaluator: still 2
  EXPECT_EQ(Koncaj("(0PVD:[1])"), 2);
  EXPECT_EQ(Predano(), "(-STAg-n-p---t-------:(0PVD:[1]))");
  EXPECT_EQ(ocenjevalnik.predano.back().zastavica, 1);
  // V adds closing brackets after the one that closes the clause, but no more than two: 0 gives
  // one bracket, 1 gives two, and both 2 and 5 give three.
  for (auto [V, konec] : {std::pair<int32_t, const char*>{1, "))"}, {2, ")))"}, {5, ")))"}}) {
    o.V = V;
    EXPECT_EQ(Koncaj("(0PVD:[1])"), 2);
    EXPECT_EQ(Predano(), std::string("(-STAg-n-p---t-------:(0PVD:[1])") + konec);
  }
}

TEST_F(KoncajZOkvirjem, Refusals) {
  ocenjevalnik.predano.clear();
  // The four letters stand in attributes 0, 2, 3 and 7.
  EXPECT_EQ(Koncaj("(0PVD:[1])", "(-STAv-ob---t--------:"), 0);  // v, o, b, t
  o.cakajoce = 1;
  EXPECT_EQ(Koncaj("(0PVD:[1])"), 0);
  // Each condition is undone before the next one is set, so that every refusal has a single cause.
  o.cakajoce = 0;
  o.steviloPDO = 1;
  o.zastaviceOkvirja = 0x1;
  EXPECT_EQ(Koncaj("(0PVD:[1])"), 0);
  o.zastaviceOkvirja = 0;
  k.Veznik = 'r';
  EXPECT_EQ(Koncaj("(0PVD:[1])"), 0);  // relative clause without a role
  EXPECT_TRUE(ocenjevalnik.predano.empty());
}

TEST_F(KoncajZOkvirjem, RelativePronounRole) {
  struct Primer {
    const char* w;
    char a1;
  };
  // The role comes from the marker of the member concerned: '3' from "(3PR3:", and '4' from the
  // SFR node around the PRZ. A PRZ directly in a PDO group gives 'a'. With conjunction 'x' a
  // clause that has none of these gets '1', where 'r' would refuse it.
  const Primer primeri[] = {
      {"(0PVD:[1]),(3PR3:[2])", '3'},
      {"(2DST:[1]),(3PR4:[2])", '3'},
      {"(0PVD:[1]),(-PDOa:(-PRZ:[2]))", 'a'},
      {"(0PVD:[1]),(+PDOa:(4SFR:(-PRZ:[2])))", '4'},
      {"(0PVD:[1])", '1'},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.w);
    k.Veznik = 'x';
    ASSERT_EQ(Koncaj(p.w), 2);
    EXPECT_EQ(Atribut(1), p.a1);
  }
}

// The head of a member against a frame slot.
TEST_F(OceniStavek, HeadPatternAgainstSlot) {
  // A pronoun head matches a slot whose word id equals this one. The rows with 0x40 therefore
  // reach the pronoun rules, and 0x41 is a slot for something else.
  a->idZaimka1 = 0x40;
  const uint32_t tag5 = zbirka.Oznaka("Zoo");  // letters 2..4: 'o', '-', '-'
  struct Primer {
    const char* ime;
    const char* vozlisce;
    int32_t zastavice, id, oznaka;
    // 1 means that the head fits the slot, 2 that it is not the word the slot names, and 0 that it
    // is ruled out. A noun with id 1a and tag 5 gives 1 for a slot with that id and tag; another
    // id gives 2 and another tag gives 0. A slot tag of 0 asks for none.
    int32_t pricakovano;
  };
  const Primer primeri[] = {
      {"noun with the slot's id", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMez:{1a}[3])))))", 0, 0x1a, 0, 1},
      {"noun with another id", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMez:{1b}[3])))))", 0, 0x1a, 0, 2},
      {"noun with the slot's tag", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMez:{1a}<5>[3])))))", 0, 0x1a, 5, 1},
      {"noun with another tag", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMez:{1a}<6>[3])))))", 0, 0x1a, 5, 0},
      {"singular refused by 0x40", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMez:{1a}[3])))))", 0x40, 0x1a, 0, 0},
      {"plural passes 0x40", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMmz:{1a}[3])))))", 0x40, 0x1a, 0, 1},
      {"head not last in its group", "(-PR4:(-SFR:(-DSF:(-JED:(-SAMez:{1a}[3]),(-X:[4])))))", 0, 0x1a, 0, 0},
      {"SAZ head", "(-PR4:(-SFR:(-DSF:(-JED:(-SAZkez:{1a}[3])))))", 0, 0x1a, 0, 1},
      {"particle-led head", "(-PR4:(-SFR:(-DSF:(-CLNd:[5]),(-JED:(-SAMez:{1a}[6])))))", 0x1000, 0x1a, 0, 1},
      {"particle of the wrong kind", "(-PR4:(-SFR:(-DSF:(-CLNn:[5]),(-JED:(-SAMez:{1a}[6])))))", 0x1000, 0x1a, 0, 2},
      {"particle-led, other id", "(-PR4:(-SFR:(-DSF:(-CLNd:[15]),(-JED:(-SAMez:{1b}[6])))))", 0x1000, 0x1a, 0, 2},
      {"pronoun slot", "(-PR4:(-SFR:(-DSF:(-JED:(-OSZpoo--:[3])))))", 0, 0x40, 0, 1},
      {"pronoun for another slot", "(-PR4:(-SFR:(-DSF:(-JED:(-OSZpoo--:[3])))))", 0, 0x41, 0, 2},
      {"pronoun with the slot's tag", "(-PR4:(-SFR:(-DSF:(-JED:(-OSZp--o-:[3])))))", 0, 0x40,
       static_cast<int32_t>(tag5), 1},
      {"pronoun with another tag", "(-PR4:(-SFR:(-DSF:(-JED:(-OSZp--x-:[3])))))", 0, 0x40,
       static_cast<int32_t>(tag5), 0},
      {"short text", "(-PR4:", 0x1000, 0x1a, 0, 2},
      {"empty text", "", 0, 0x1a, 0, 2},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.ime);
    T_VEZAVEGESLA f{};
    // The slot under test is the second one. The first stays zero, so reading the wrong slot would
    // not find the id or the flags of the row.
    f.steviloMest = 2;
    f.zastaviceMest[1] = p.zastavice;
    f.idBesede[1] = p.id;
    f.idOznake[1] = p.oznaka;
    EXPECT_EQ(a->PreveriVzorecJedra(p.vozlisce, &f, 1), p.pricakovano);
  }
  T_VEZAVEGESLA f{};
  // A slot number past the end and a missing text give the same answer as a head that does not
  // fit, so neither has to be ruled out by the caller.
  EXPECT_EQ(a->PreveriVzorecJedra("(-PR4:", &f, 10), 2);
  EXPECT_EQ(a->PreveriVzorecJedra(nullptr, &f, 0), 2);
}

TEST_F(OceniStavek, CoveredMultiWordReadingsAreMarked) {
  testna::Zbirka z;
  auto vhod = testna::Zgradi(z, "na primer tu sta",
                             {testna::Poved{{{"na", {{1, "Dd", 2, {9}}, {2, "Dd", 2, {9, 8}}}},
                                             {"primer", {{3, "Sometn"}}},
                                             {"tu", {{4, "Rsn", 2}}},
                                             {"sta", {{5, "Gp"}}}}}});
  ASSERT_TRUE(vhod);
  a->vhod = vhod.get();
  a->prvaBeseda = 0;
  a->steviloBesed = vhod->steviloBesed;
  ASSERT_TRUE(a->vozlisca.Zagotovi());
  // Node 0: words 0-1, its element readings 0 and 1; node 1: word 2 alone.
  T_VOZLISCE_ANALIZE& v0 = a->vozlisca[0];
  v0 = T_VOZLISCE_ANALIZE{};
  v0.Enota = 0;
  v0.SteviloBesed = 2;
  v0.SteviloElementov = 2;
  v0.Branja[0] = 0;
  v0.Branja[1] = 1;
  T_VOZLISCE_ANALIZE& v1 = a->vozlisca[1];
  v1 = T_VOZLISCE_ANALIZE{};
  v1.Enota = 2;
  v1.SteviloBesed = 1;
  v1.SteviloElementov = 1;
  v1.Branja[0] = 0;
  a->steviloVozlisc = 2;
  T_REZULTAT_ANALIZE& e = a->rezultati[0];
  // -1 marks an empty entry in both tables. Zero cannot serve for that, because node 0 is a real
  // node.
  for (int32_t i = 0; i < meje::POLOZAJEV; ++i) e.Polozaji[i] = e.Vozlisca[i] = -1;
  e.Polozaji[0] = 0;
  e.Vozlisca[0] = 0;
  // Word 2 leads to node 1. Entry 1 of Polozaji stays at -1, since word 1 is covered by node 0 but
  // does not start it.
  e.Polozaji[2] = 1;
  e.Vozlisca[1] = 1;

  // Word 1 is inside node 0, not its start: nothing is marked.
  EXPECT_EQ(a->OznaciPokriteBesede("(-PR4:[1])", 0), 0);
  // Word 0 starts node 0: its multi-word reading with one description gets
  // the used mark; the one with a second description is left alone.
  EXPECT_EQ(a->OznaciPokriteBesede("(-PR4:[0,1])", 0), 1);
  // The mark goes into the second description slot, which is free in a reading with the single
  // description 9. The other reading already keeps 8 there, and marking it would destroy that
  // description.
  EXPECT_EQ(vhod->oznake[0].opisi[1], 1);
  EXPECT_EQ(vhod->oznake[1].opisi[1], 8);
  EXPECT_EQ(a->OznaciPokriteBesede("(-PR4:[0,1])", 0), 0);  // already marked
  // Word 2: the reading spans two words and is marked too.
  EXPECT_EQ(a->OznaciPokriteBesede("(-PR4:[2])", 0), 1);
  // Indexes past the position table are not walked.
  EXPECT_EQ(a->OznaciPokriteBesede("(-PR4:[100000])", 0), 0);
  // The input is local to this test and is gone before the fixture destroys the analyser, so the
  // pointer must not be left behind.
  a->vhod = nullptr;
}

}  // namespace
