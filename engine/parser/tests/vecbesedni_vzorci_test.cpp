// Candidate nodes from multi-word patterns: the matcher over hand-built
// sentences and pattern lists, the node fields it fills, the order of a
// position's nodes, the full node area, and the Slovenian phrase list as it
// is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/parser/analiza1.h"
#include "platform/event_log.h"
#include "tests/support/podatki_sl.h"
#include "tests/support/testna_analiza.h"
#include "tests/support/zacasna_mapa.h"

namespace {

using testna::B;
using testna::L;

// The test lexicon, optionally handing out tags without their trailing
// '-' (a tag may end before the letters the form does not depend on).
class Zbirka : public testna::Zbirka {
 public:
  // Returns the base class's pointer unless kratke is set. Otherwise the trimmed text is kept in
  // kratke_ under the tag id, so the returned pointer outlives the call, and adding other ids does
  // not move it.
  const char* VrniOznako(uint32_t id) override {
    const char* t = testna::Zbirka::VrniOznako(id);
    if (!kratke) return t;
    std::string& k = kratke_[id];
    k = t;
    // For a tag of nothing but '-' the search gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    k.erase(k.find_last_not_of('-') + 1);
    return k.c_str();
  }
  bool kratke = false;

  // With `vsakaLema`, every lemma pattern resolves to an entry of its own,
  // above the test words' entries, as in a lexicon that knows the lemmas
  // of the list (an unresolved one would leave its word to the tag text).
  int32_t NajdiGesloPoVzorcu(const char* vzorec, int32_t* idGesla, int32_t* idOznake) override {
    // The base lookup goes first and 0 means found. Only a failed lookup with vsakaLema set falls
    // through to a made-up entry.
    const int32_t r = testna::Zbirka::NajdiGesloPoVzorcu(vzorec, idGesla, idOznake);
    if (r == 0 || !vsakaLema) return r;
    *idGesla = leme_.emplace(vzorec, kPrvaLema + static_cast<int32_t>(leme_.size())).first->second;
    return 0;
  }
  bool vsakaLema = false;

 private:
  static constexpr int32_t kPrvaLema = 100000;
  std::map<uint32_t, std::string> kratke_;
  std::map<std::string, int32_t> leme_;
};

// One pattern word: a tag-text test, an entry, a tag id; "!x" is a literal.
struct Beseda {
  std::string besedilo;
  // 0 leaves the entry open and -1 marks a literal, which Vzorec sets itself for a text starting
  // with '!'.
  int32_t geslo = 0;
  // -1 means no tag constraint.
  int32_t oznaka = -1;
  int32_t vrednost = 0;
};

// Builds a list record in the form the matcher reads. The record starts all zero and each copy
// stops one short of its field, so the texts end with a 0 even when cut. Only five words can be
// stored, but the count is taken from the full vector, so pass no more than five.
T_VNOSSEZNAMA Vzorec(const std::string& opis, const std::vector<Beseda>& besede) {
  T_VNOSSEZNAMA v = {};
  std::strncpy(v.ime, opis.c_str(), sizeof v.ime - 1);
  v.steviloElementov = static_cast<int32_t>(besede.size());
  for (size_t i = 0; i < besede.size() && i < 5; ++i) {
    std::string t = besede[i].besedilo;
    int32_t geslo = besede[i].geslo;
    // The '!' is only notation of these tests. It is removed before the text is stored, and the -1
    // overrides any entry given with the word.
    if (!t.empty() && t[0] == '!') {
      t.erase(0, 1);
      geslo = -1;
    }
    std::strncpy(v.elementi[i], t.c_str(), sizeof v.elementi[i] - 1);
    v.idGesel[i] = geslo;
    v.idOznak[i] = besede[i].oznaka;
    v.rezervirano[i] = besede[i].vrednost;
  }
  return v;
}

// One sentence with a pattern list, ready for the matcher.
struct Poved {
  // The analyser gets raw pointers to the pattern list, the text and the input, all owned by this
  // struct. A test that assigns a new vector to vzorci must therefore set a->vzorci and
  // a->steviloVzorcev again.
  Poved(const std::vector<testna::Zeton>& zetoni, std::vector<T_VNOSSEZNAMA> seznam) : vzorci(std::move(seznam)) {
    for (const auto& z : zetoni) besedilo += z.besedilo + " ";
    vhod = testna::Zgradi(zbirka, besedilo, {testna::Poved{zetoni}});
    a = std::make_unique<PrAnaliza1>(&zbirka);
    a->vzorci = vzorci.data();
    a->steviloVzorcev = static_cast<int32_t>(vzorci.size());
    // On this early exit the patterns are already attached, but the text, the input and the
    // sentence range are not.
    if (!vhod || !a->vozlisca.Zagotovi()) return;
    a->besedilo = besedilo.c_str();
    a->vhod = vhod.get();
    a->prvaBeseda = 0;
    a->steviloBesed = vhod->steviloBesed;
    // Konec is exclusive: it is the index just after the last token that a match may use.
    a->poved.Konec = vhod->steviloBesed;
    a->steviloVozlisc = 0;
  }

  // The nodes made at a position: "descriptor/words/readings" each, the
  // descriptor without its trailing '-'.
  std::string Vozlisca(int32_t p) {
    // New nodes are appended to those already there, so the old count marks where this position's
    // nodes begin. Calls for several positions can follow each other without clearing the area.
    const int32_t prvo = a->steviloVozlisc;
    a->DodajVecbesednaVozlisca(p);
    std::string s;
    for (int32_t i = prvo; i < a->steviloVozlisc; ++i) {
      const T_VOZLISCE_ANALIZE& z = a->vozlisca[i];
      std::string opis = z.Opis;
      opis.erase(opis.find_last_not_of('-') + 1);
      // The number of words counts tokens, not pattern elements: two elements cover three tokens
      // when one reading spans two.
      s += (s.empty() ? "" : " ") + opis + "/" + std::to_string(z.SteviloBesed) + "/";
      // Readings are numbered through the whole sentence, not per word. If the first word has two
      // readings, the second word's first one is 2. A literal shows as -1.
      for (int32_t e = 0; e < z.SteviloElementov; ++e) s += (e ? "," : "") + std::to_string(z.Branja[e]);
    }
    return s;
  }

  // The declaration order matters: the input and the analyser are built on the lexicon and
  // destroyed before it.
  Zbirka zbirka;
  std::string besedilo;
  std::vector<T_VNOSSEZNAMA> vzorci;
  std::unique_ptr<PrPodatkiBesedila> vhod;
  std::unique_ptr<PrAnaliza1> a;
};

struct Primer {
  const char* opis;
  std::vector<testna::Zeton> zetoni;
  std::vector<T_VNOSSEZNAMA> vzorci;
  // Token index at which the match starts.
  int32_t polozaj;
  // Expected text in the form Poved::Vozlisca gives; an empty string means no node.
  const char* vozlisca;
};

// Each case compares the complete node text of one position, so a surplus node or a changed order
// fails as well as a missing one.
TEST(VecbesedniVzorci, MatchesWordsByTagTextEntryTagAndLiteralText) {
  const std::vector<Primer> primeri = {
      {"'?' takes any second letter, and only after the first",
       {B("x", {{1, "Somei"}, {1, "Pkomei"}, {1, "Sz"}})},
       {Vzorec("JED", {{"S?"}})},
       0,
       "JED/1/0 JED/1/2"},
      {"a digit used twice must meet the same letter; an unbound one gives '-'",
       {B("lep", {{1, "Pkomei"}, {1, "Pkozei"}}), B("park", {{2, "Somei"}})},
       {Vzorec("JED1234X", {{"P??123"}, {"S?123"}})},
       0,
       "JEDmei-X/2/0,2"},
      {"the same digit at two places of one word",
       {B("x", {{1, "Kgmm"}, {1, "Kgme"}})},
       {Vzorec("K1", {{"K?11"}})},
       0,
       "Km/1/0"},
      {"a literal matches punctuation by its exact text, never a word",
       {L(","), B(",", {{1, "Somei"}}), L(";")},
       {Vzorec("LOCv", {{"!,"}})},
       0,
       "LOCv/1/-1"},
      {"a literal word never matches a word token with that text",
       {L(","), B(",", {{1, "Somei"}}), L(";")},
       {Vzorec("LOCv", {{"!,"}})},
       1,
       ""},
      {"an entry constraint keeps the readings of that entry",
       {B("je", {{8, "Gppste"}, {7, "Gvpste"}})},
       {Vzorec("GOS", {{"G", 7}})},
       0,
       "GOS/1/1"},
      {"a word with no constraint at all matches nothing; a value alone is one",
       {B("x", {{1, "Somei"}})},
       {Vzorec("A", {{""}}), Vzorec("B", {{"", 0, -1, 3}})},
       0,
       "B/1/0"},
      {"a reading over two tokens moves the match two positions on",
       {B("na", {{1, "Rsk", 2}}), B("primer", {{2, "Somei"}}), B("lep", {{3, "Pkomei"}})},
       {Vzorec("AB", {{"R"}, {"P"}})},
       0,
       "AB/3/0,2"},
      {"a pattern never runs past the sentence's last token",
       {B("a", {{1, "Rs"}}), B("b", {{1, "Rsk", 2}})},
       {Vzorec("AB", {{"R"}, {"R"}}), Vzorec("B", {{"R"}})},
       1,
       ""},
      {"longer nodes first, then the smaller first reading, equal keys as found",
       {B("a", {{1, "Somei"}, {1, "Pkomei"}}), B("b", {{2, "Somei"}})},
       {Vzorec("ENA", {{"P"}}), Vzorec("DVE", {{"?"}, {"S"}}), Vzorec("TRI", {{"S"}}), Vzorec("STI", {{"S"}})},
       0,
       "DVE/2/0,2 DVE/2/1,2 TRI/1/0 STI/1/0 ENA/1/1"},
  };
  for (const Primer& p : primeri) {
    SCOPED_TRACE(p.opis);
    Poved s(p.zetoni, p.vzorci);
    ASSERT_TRUE(s.vhod);
    EXPECT_EQ(s.Vozlisca(p.polozaj), p.vozlisca);
  }
}

// Reading 1 is removed and drops out of both patterns. Reading 2 has the same tag with the kept
// mark and still satisfies the tag constraint, so the comparison has to leave the mark bits out.
TEST(VecbesedniVzorci, TagConstraintsSkipRemovedReadingsAndIgnoreTheKeptMark) {
  Poved s({B("x", {{1, "Sozei"}, {1, "Somei"}, {1, "Somei"}})}, {});
  // The id must come from this sentence's own lexicon, which is why the patterns are made after
  // the Poved.
  const int32_t somei = static_cast<int32_t>(s.zbirka.Oznaka("Somei"));
  s.vzorci = {Vzorec("JED", {{"S"}}), Vzorec("TAG", {{"", 0, somei}})};
  s.a->vzorci = s.vzorci.data();
  s.a->steviloVzorcev = 2;
  // The marks are bits in the same field as the tag id.
  s.a->Branje(0, 1)->idOznake |= BRANJE_ODSTRANJENO;
  s.a->Branje(0, 2)->idOznake |= BRANJE_OHRANJENO;
  EXPECT_EQ(s.Vozlisca(0), "JED/1/0 JED/1/2 TAG/1/2");
}

// The tag So has no third letter: the digit in So1 binds to '-', So-- matches, and Som fails
// because it needs an m there.
TEST(VecbesedniVzorci, ATagThatEndsEarlyReadsAsDashFromThereOn) {
  Poved s({B("x", {{1, "So"}})}, {Vzorec("JED1X", {{"So1"}}), Vzorec("D", {{"So--"}}), Vzorec("M", {{"Som"}})});
  s.zbirka.kratke = true;
  // Makes sure the lexicon really hands out the short form; with padded tags the expected nodes
  // would not prove anything about an early end.
  ASSERT_STREQ(s.zbirka.VrniOznako(s.a->Branje(0, 0)->idOznake), "So");
  EXPECT_EQ(s.Vozlisca(0), "JED-X/1/0 D/1/0");
}

TEST(VecbesedniVzorci, GuardsTheSentenceEndAndTheWorkRange) {
  Poved s({B("a", {{1, "Somei"}}), B("b", {{1, "Somei"}}), B("c", {{1, "Somei"}})},
          {Vzorec("DVE", {{"S"}, {"S"}}), Vzorec("ENA", {{"S"}})});
  s.a->poved.Konec = 2;  // the work range ends before the last token
  // DVE would need tokens 1 and 2, but token 2 lies outside the range, so only the one-word
  // pattern fits. From position 0 it uses tokens 0 and 1 and fits.
  EXPECT_EQ(s.Vozlisca(1), "ENA/1/1");
  EXPECT_EQ(s.Vozlisca(0), "DVE/2/0,1 ENA/1/0");
}

// For reading 0 the SLS node counts 1 for the first word, starts again at the comma and counts 1
// for the last, giving 1 and not 2. With reading 2 the first word adds nothing, yet the last word
// still gives 1. The one-word node of reading 2 is the only 0.
TEST(VecbesedniVzorci, CountsWordsMatchedThroughTheFirstEntry) {
  // Readings 0 and 1 share the first entry; reading 2 has another, and a
  // literal in between starts the count again.
  Poved s({B("a", {{5, "Somei"}, {5, "Sozei"}, {6, "Sosei"}}), L(","), B("b", {{9, "Somei"}})},
          {Vzorec("S", {{"S"}}), Vzorec("SLS", {{"S"}, {"!,"}, {"S"}})});
  // Called only to make the nodes; the returned text is not needed.
  s.Vozlisca(0);
  std::vector<int32_t> vrednosti;
  for (int32_t i = 0; i < s.a->steviloVozlisc; ++i) vrednosti.push_back(s.a->vozlisca[i].VrednostIskanja);
  // SLS nodes first (three words), then the one-word nodes by reading.
  EXPECT_EQ(vrednosti, (std::vector<int32_t>{1, 1, 1, 1, 1, 0}));
}

// The two words are told apart by their data: the first has two binding slots and description
// properties 0x4010, the second three slots and no description. The slot count in each row thus
// shows which word was taken as the head.
TEST(VecbesedniVzorci, FlagsClassesAndWordBindingsFollowTheDescriptor) {
  Poved s({B("a", {{7, "Gppste", 1, {0x51}}}), B("b", {{8, "Gpn"}}), L(",")}, {});
  s.zbirka.gesla[7].imaVezave = true;
  s.zbirka.gesla[7].vezave.steviloMest = 2;
  s.zbirka.gesla[8].imaVezave = true;
  s.zbirka.gesla[8].vezave.steviloMest = 3;
  s.zbirka.DodajOpis(0x51, 0x4010);
  struct Vrstica {
    const char* opis;
    std::vector<Beseda> besede;
    uint32_t zastavice;
    int32_t razred;
    // 1 when the head word's bindings were found; a literal head leaves it 0.
    int32_t najdena;
    int32_t mest;       // slots of the bindings filled
    int32_t lastnosti;  // description properties
  };
  const std::vector<Vrstica> vrstice = {
      {"JED12", {{"G"}}, VOZLISCE_FRAZA, 0, 0, 0, 0},
      {"JED------------e", {{"G"}}, VOZLISCE_FRAZA, 1, 0, 0, 0},
      {"PRV--------------p", {{"G"}}, 0, 0, 1, 2, 0x4010},
      {"PRS--------------q", {{"G"}}, 0, 0, 1, 2, 0x4010},
      {"PRS------------v", {{"G"}}, VOZLISCE_FRAZA, 1, 0, 0, 0},
      {"LOC------------v", {{"G"}}, VOZLISCE_FRAZA, 0, 0, 0, 0},
      {"LOC------------vx", {{"G"}}, 0, 0, 0, 0, 0},
      {"VEZ------------v----v", {{"G"}}, VOZLISCE_FRAZA, 1, 1, 2, 0x4010},
      {"GVE", {{"G"}, {"G"}}, 0, 0, 1, 2, 0x4010},
      {"GVE--------------b", {{"G"}, {"G"}}, 0, 0, 1, 3, 0},  // the second word is the head
      {"GND", {{"G"}, {"G"}}, 0, 0, 1, 3, 0},                 // the last word is the head
      {"GND", {{"G"}, {"G"}, {"!,"}}, 0, 0, 0, 0, 0},         // a literal head has no bindings
      {"GOS", {{"G"}}, 0, 0, 1, 2, 0x4010},
      {"DXM", {{"G"}}, VOZLISCE_FRAZA, 0, 0, 0, 0},
  };
  for (const Vrstica& v : vrstice) {
    SCOPED_TRACE(v.opis);
    s.vzorci = {Vzorec(v.opis, v.besede)};
    // Assigning the vector may move its storage, so the analyser is pointed at it again for every
    // row.
    s.a->vzorci = s.vzorci.data();
    s.a->steviloVzorcev = 1;
    // Every row writes to node 0 again. A row that expects 0 slots after one with 3 therefore also
    // shows that no values of the previous node remain.
    s.a->steviloVozlisc = 0;
    s.a->DodajVecbesednaVozlisca(0);
    // Each word has a single reading, so one pattern can give just one node.
    ASSERT_EQ(s.a->steviloVozlisc, 1);
    const T_VOZLISCE_ANALIZE& z = s.a->vozlisca[0];
    EXPECT_EQ(z.Enota, 0);
    EXPECT_EQ(z.SteviloElementov, static_cast<int16_t>(v.besede.size()));
    EXPECT_EQ(z.Zastavice, v.zastavice);
    EXPECT_EQ(z.RazredVzorca, v.razred);
    EXPECT_EQ(z.NajdenaVezava, v.najdena);
    EXPECT_EQ(z.Vezave.steviloMest, v.mest);
    EXPECT_EQ(z.LastnostiOpisa, v.lastnosti);
  }
}

// A digit in the descriptor is an index into the bound letters. In JED1x2-9, 1 becomes m, 2 is
// unbound and becomes '-', 9 becomes q, and the other letters are copied, giving JEDmx--q.
TEST(VecbesedniVzorci, DescriptorDigitsTakeTheBoundLetterOrADash) {
  Poved s({}, {Vzorec("JED1x2-9", {{"S1"}})});
  char opis[T_VOZLISCE_ANALIZE::DOLZINA_OPISA + 1];
  const char vezave[10] = {0, 'm', 0, 0, 0, 0, 0, 0, 0, 'q'};
  EXPECT_EQ(s.a->IzpolniOpisVzorca(0, opis, vezave), 0);
  EXPECT_STREQ(opis, "JEDmx--q");
  // A descriptor field without its closing 0 is cut at 23 letters.
  std::memset(s.vzorci[0].ime, 'A', sizeof s.vzorci[0].ime);
  s.a->IzpolniOpisVzorca(0, opis, vezave);
  EXPECT_EQ(std::string(opis), std::string(23, 'A'));
}

TEST(VecbesedniVzorci, AFullNodeAreaRefusesFurtherNodes) {
  Poved s({B("x", {{1, "Somei"}, {1, "Sozei"}, {1, "Sosei"}})}, {Vzorec("JED", {{"S"}})});
  // Leaves room for two nodes while three readings match, so the third one meets the limit. Moving
  // the counter avoids having to fill the area first.
  s.a->steviloVozlisc = meje::VOZLISC - 2;
  EXPECT_EQ(s.Vozlisca(0), "JED/1/0 JED/1/1");
  EXPECT_EQ(s.a->steviloVozlisc, meje::VOZLISC);
  // Nothing more fits, and nothing is written past the area.
  EXPECT_FALSE(s.a->NajdiVecbesedniVzorec(0, 0, 0, {}, 0, 0));
  EXPECT_EQ(s.a->steviloVozlisc, meje::VOZLISC);
}

// Patterns with no words or with six are passed over without stopping the search, as the nodes of
// the later patterns show. The text that fills its field without a 0 still matches a tag of 19
// S's, so reading must stop at the field's size.
TEST(VecbesedniVzorci, MalformedPatternsAndLongTokensAreNeverMatched) {
  T_VNOSSEZNAMA prazen = Vzorec("NIC", {});
  T_VNOSSEZNAMA prevec = Vzorec("SEST", {{"S"}, {"S"}, {"S"}, {"S"}, {"S"}});
  // Set by hand because the record has room for only five words; trusting this count would read
  // past them.
  prevec.steviloElementov = 6;
  T_VNOSSEZNAMA brezNicle = Vzorec("X", {{"S"}});
  std::memset(brezNicle.elementi[0], 'S', sizeof brezNicle.elementi[0]);  // text without its 0
  brezNicle.elementi[0][19] = '?';
  const std::string dolga(600, 'a');
  Poved s({B("a", {{1, std::string(19, 'S')}}), B(dolga, {{1, "Somei"}})}, {prazen, prevec, brezNicle,
                                                                              Vzorec("JED", {{"S"}})});
  EXPECT_EQ(s.Vozlisca(0), "X/1/0 JED/1/0");
  // The tag Somei would satisfy JED, so it is the 600-letter token alone that prevents a node.
  EXPECT_EQ(s.Vozlisca(1), "");
}

// --- the Slovenian phrase list ---

std::filesystem::path Seznam() { return PodatkiSl("phrases.txt"); }

// Captures what the dictionary readers report.
struct Porocila {
  // The sink holds a pointer to this object, so the object must stay in place while registered.
  // The destructor clears the sink and does not restore an earlier one, so use one capture at a
  // time.
  Porocila() { plat::SetEventLogSink(&Porocila::Zajemi, this); }
  ~Porocila() { plat::SetEventLogSink(nullptr, nullptr); }
  // The text is stored as a string of its own, so it can be read after the callback has returned.
  static void Zajemi(void* k, const plat::EventLogEntry& e) { static_cast<Porocila*>(k)->besedila.push_back(e.text); }
  std::vector<std::string> besedila;
};

// The list as the shared dictionary of the Slovenian pair reads it from the
// lexicon folder.
struct NalozenSeznam {
  // Copies the list into a temporary folder under the name the dictionary looks for, then loads it
  // from there. If the source cannot be opened, besedilo stays empty, which the test reports
  // before it looks at anything else.
  NalozenSeznam() {
    std::ifstream f(Seznam(), std::ios::binary);
    besedilo.assign(std::istreambuf_iterator<char>(f), {});
    mapa.Zapisi("PRSLXXAN.TXT", besedilo);
    pot = mapa.PotU("");
    // The settings only borrow this pointer. That is why the path is a member and not a local: it
    // has to live as long as the dictionary may use it.
    zbirka.nastavitve->potZbirke = pot.c_str();
    // Must be set before loading, because the lemmas are looked up while the list is read.
    zbirka.vsakaLema = true;
    rezultat = slovar.Nalozi(zbirka.nastavitve, KODA_SL, KODA_SL, &zbirka, 1);
    stevilo = slovar.VrniSeznamVnosov(&zapisi);
  }
  // Declared first, so the capture is still in place while the dictionary below it is being
  // destroyed.
  Porocila porocila;
  std::string besedilo;
  ZacasnaMapa mapa;
  std::u16string pot;
  Zbirka zbirka;
  PrUporabniskiSlovar slovar;
  const T_VNOSSEZNAMA* zapisi = nullptr;
  // Starts at a value that cannot be mistaken for the 0 of a successful load.
  int32_t rezultat = -100;
  int32_t stevilo = 0;
};

TEST(SlovenskiVzorci, TheListLoadsWholeWithoutARejectedLine) {
  NalozenSeznam s;
  ASSERT_FALSE(s.besedilo.empty()) << Seznam();
  // Where char is signed, bytes from 0x80 up are negative and fail this test; a 0 byte fails too.
  EXPECT_TRUE(std::all_of(s.besedilo.begin(), s.besedilo.end(), [](char c) { return c > 0; }))
      << "the list is read as entity text: ASCII only";
  EXPECT_EQ(s.rezultat, 0);
  // Any message from loading counts as a failure, and its text is printed, so a rejected line can
  // be found.
  for (const std::string& p : s.porocila.besedila) ADD_FAILURE() << p;
  int32_t zapisov = 0;
  std::istringstream vrstice(s.besedilo);
  // Counts entries independently of the reader: each one has a single line beginning with '#'. The
  // check for an empty line comes before its first letter is read.
  for (std::string v; std::getline(vrstice, v);) zapisov += !v.empty() && v[0] == '#';
  // Without this, an empty list would pass as 0 equal to 0.
  ASSERT_GT(zapisov, 0);
  EXPECT_EQ(s.stevilo, zapisov);
  for (int32_t i = 0; i < s.stevilo; ++i) {
    const T_VNOSSEZNAMA& v = s.zapisi[i];
    SCOPED_TRACE(v.ime);
    // 23 letters are 3 for the category, 12 for agreement and 8 for attributes.
    EXPECT_EQ(std::strlen(v.ime), 23u) << "every descriptor has all its letters";
    for (int32_t e = 0; e < v.steviloElementov; ++e) {
      // A literal passes through its entry of -1. A value alone is not accepted here, although the
      // matcher takes it as a constraint.
      const bool omejen = v.idGesel[e] != 0 || v.idOznak[e] != -1 || v.elementi[e][0] != 0;
      EXPECT_TRUE(omejen) << "a word without any constraint matches nothing";
    }
  }
}

// The candidate nodes the list gives two sentences, with the tags our
// lexicon writes for their words.
TEST(SlovenskiVzorci, GiveCandidateNodesForSimpleSentences) {
  NalozenSeznam seznam;
  ASSERT_GT(seznam.stevilo, 0);
  // Lemmas given a made-up entry have ids from 100000 up, while the words below use 1 to 11. A
  // pattern word tied to such a lemma therefore matches none of them.
  std::vector<T_VNOSSEZNAMA> vzorci(seznam.zapisi, seznam.zapisi + seznam.stevilo);
  struct Stavek {
    std::vector<testna::Zeton> zetoni;
    std::vector<const char*> vozlisca;  // per token, the node descriptors in node order
  };
  // For example, lep has the readings Pkometn-n and Pkomein. The first gives one PRS node with the
  // letters met, the second gives two with mei, one of them carrying an extra q, and the nodes
  // stay in the order of the readings.
  const std::vector<Stavek> stavki = {
      {{B("Mama", {{1, "Sozei---e"}}), B("kuha", {{2, "Sozei---e"}, {3, "Gppste--n-----n"}}),
        B("kosilo", {{4, "Soset---e"}, {4, "Sosei---e"}}), L(".")},
       {"JEDzei--e", "JEDzei--e GOS-e-t", "JEDset--e JEDsei--e", "LOC------------k------t"}},
      {{B("V", {{5, "Dpem"}, {6, "Dpet"}}), B("mestu", {{7, "Sosed---e"}, {7, "Sosem---e"}}),
        B("je", {{8, "Gvpste--n"}, {8, "Gppste--n"}, {9, "Zotzer--d-s------e"}}),
        B("lep", {{10, "Pkometn-n"}, {10, "Pkomein"}}), B("park", {{11, "Somet--ne"}, {11, "Somei---e"}}), L(".")},
       {"PRE--m PRE--t", "JEDsed--e JEDsem--e",
        "GOS-e-t GPO-e-t---------rb GOS-e-t JEDzert-e------o",
        "PRSmet---------o PRSmei---------o PRSmei---------o-q", "JEDmet--e JEDmei--e", "LOC------------k------t"}},
  };
  for (const Stavek& st : stavki) {
    // The constructor takes the list by value, so each sentence works on its own copy.
    Poved s(st.zetoni, vzorci);
    ASSERT_TRUE(s.vhod);
    for (int32_t p = 0; p < static_cast<int32_t>(st.zetoni.size()); ++p) {
      SCOPED_TRACE(st.zetoni[static_cast<size_t>(p)].besedilo);
      // Nodes of earlier tokens stay in the area, so only those from this count on belong to token
      // p.
      const int32_t prvo = s.a->steviloVozlisc;
      s.a->DodajVecbesednaVozlisca(p);
      std::string opisi;
      for (int32_t i = prvo; i < s.a->steviloVozlisc; ++i) {
        std::string o = s.a->vozlisca[i].Opis;
        // The length is checked before the trailing '-' are cut, since the shortened text could no
        // longer show it.
        EXPECT_EQ(o.size(), 23u);
        o.erase(o.find_last_not_of('-') + 1);
        opisi += (opisi.empty() ? "" : " ") + o;
      }
      EXPECT_EQ(opisi, st.vozlisca[static_cast<size_t>(p)]);
    }
  }
}

}  // namespace
