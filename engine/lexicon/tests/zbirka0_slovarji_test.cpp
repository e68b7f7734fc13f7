// A pair lexicon forwards the dictionary look-ups and additions to the
// pair's user and shared dictionaries: the user's answers first, values of
// both are joined, additions reach the user's file and survive a reload.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/records/podatki_besedila.h"
#include "engine/lexicon/globalni_objekti.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"
#include "engine/lexicon/zbirke_parov.h"

namespace {

struct Datoteka {
  const char* ime;
  std::string vsebina;
};

// The Slovenian-German pair over the fixture lexicon, with the shared
// dictionary's files beside the data file and the user's in a folder of
// their own. This test program uses that pair only.
class Par {
 public:
  Par(const std::vector<Datoteka>& skupne, const std::vector<Datoteka>& uporabnikove) {
    EXPECT_EQ(fiksna::Prevedi(zbirka.Pot("PRSLDE.QDX"), "--target 1"), 0);
    for (const auto& d : skupne) zbirka.Zapisi(d.ime, d.vsebina);
    for (const auto& d : uporabnikove) uporabnik.Zapisi(d.ime, d.vsebina);
    nastavitve.potZbirke = potZbirke.c_str();
    nastavitve.potSlovarja = potUporabnika.c_str();
  }
  ~Par() {
    while (SkupniPodatkiZbirk[PAR_SLDE].steviloUporabnikov > 0) PrZbirka2SLDE::SprostiSkupnePodatke();
  }
  int32_t Id(const char* vzorec, PrZbirka& z) {
    int32_t e = 0, t = 0;
    EXPECT_EQ(z.NajdiGesloPoVzorcu(vzorec, &e, &t), 0) << vzorec;
    return e;
  }

  ZacasnaMapa zbirka, uporabnik;
  std::u16string potZbirke = zbirka.PotU(""), potUporabnika = uporabnik.PotU("");
  T_LTXNASTAVITVE nastavitve;
};

std::string Besedilo(const char* t) { return t != nullptr ? t : "(null)"; }

const std::vector<Datoteka> kSkupne = {
    {"PRSLDEST.TXT", "skupna#S\nobe#s-obe\n"},
    {"PRSLDEBE.TXT", "skupni:S\nobe:s-obe\n"},
    {"PRSLDEGE.TXT", "hi&scaron;a+S*:s-hisa\nbiti+G*:s-biti\n"}};
const std::vector<Datoteka> kUporabnikove = {
    {"PRSLDEST.DIC", "moja#U\nobe#u-obe\n$\n"},
    {"PRSLDEBE.DIC", "moj:U\nobe:u-obe\n$\n"},
    {"PRSLDEGE.DIC", "biti+G*:u-biti\non+Zo*:u-on\nneznano+X*:u-neznano\n$\n"}};

TEST(PosredovanjeSlovarjev, TheUserDictionaryAnswersFirstAndValuesAreJoined) {
  Par p(kSkupne, kUporabnikove);
  ASSERT_EQ(PrZbirka2SLDE::PridobiSkupnePodatke(p.nastavitve), 0);
  PrZbirka2SLDE lex(&p.nastavitve);
  ASSERT_EQ(lex.stanje, 0);
  PrZbirka& z = lex;

  const struct {
    const char* kljuc;
    const char* st;
    const char* be;
  } kPari[] = {
      {"moj", nullptr, "U"},              // user only
      {"moja", "U", nullptr},
      {"skupna", "S", nullptr},           // shared only
      {"skupni", nullptr, "S"},
      {"obe", "u-obe", "u-obe$s-obe"},    // both: the user's first
      {"nobena", nullptr, nullptr},       // neither
  };
  for (const auto& c : kPari) {
    EXPECT_EQ(Besedilo(z.NajdiVnosST(c.kljuc)), Besedilo(c.st)) << c.kljuc;
    EXPECT_EQ(Besedilo(z.NajdiVnosBE(c.kljuc)), Besedilo(c.be)) << c.kljuc;
  }

  const int32_t gTag = z.VrniIdOznake("Gvpste--n");
  const struct {
    const char* vzorec;
    const char* ge;
  } kGesla[] = {{"biti+G*", "u-biti$s-biti"}, {"on+Zo*", "u-on"}, {"hi&scaron;a+S*", "s-hisa"},
                {"v (m)+D*", nullptr}};
  for (const auto& c : kGesla) {
    EXPECT_EQ(Besedilo(z.NajdiVnosGE(p.Id(c.vzorec, z), gTag)), Besedilo(c.ge)) << c.vzorec;
  }
  EXPECT_EQ(z.NajdiVnosGE(0, gTag), nullptr);
  EXPECT_EQ(z.NajdiVnosST(nullptr), nullptr);
  EXPECT_EQ(z.NajdiVnosBE(nullptr), nullptr);
}

// The longest texts the dictionaries keep are joined whole.
TEST(PosredovanjeSlovarjev, TheLongestValuesJoinWhole) {
  const std::string u(PrUporabniskiSlovar::NAJDALJSE_BESEDILO, 'u'), s(PrUporabniskiSlovar::NAJDALJSE_BESEDILO, 's');
  Par p({{"PRSLDEBE.TXT", "k:" + s + "\n"}}, {{"PRSLDEBE.DIC", "k:" + u + "\n"}});
  ASSERT_EQ(PrZbirka2SLDE::PridobiSkupnePodatke(p.nastavitve), 0);
  PrZbirka2SLDE z(&p.nastavitve);
  EXPECT_EQ(Besedilo(z.NajdiVnosBE("k")), u + "$" + s);
}

// Text data of one sentence whose words carry the lexicon's readings.
void Stavek(PrZbirka& z, PrPodatkiBesedila& p, const std::vector<std::pair<int32_t, const char*>>& besede) {
  ASSERT_EQ(p.Vzpostavi(), 0);
  for (const auto& [zacetek, beseda] : besede) {
    const int32_t w = p.steviloBesed;
    p.zacetekBesede[w] = zacetek;
    p.dolzinaBesede[w] = int32_t(std::strlen(beseda));
    p.prvaOznakaBesede[w] = p.steviloOznak;
    TOznakaBesede o[16];
    const int32_t n = z.NajdiBesedo(beseda, o, 16, 1, 0);
    for (int32_t i = 0; i < n; ++i) {
      SprostiPomnilnik(o[i].nadaljevanje);
      p.oznake[p.steviloOznak].idGesla = o[i].idGesla;
      p.oznake[p.steviloOznak++].idOznake = o[i].idOznake;
    }
    p.steviloOznakBesede[w] = n;
    ASSERT_EQ(p.DodajBesedo(), 0);
  }
  p.prvaBesedaStavka[0] = 0;
  p.steviloBesedStavka[0] = int32_t(besede.size());
  ASSERT_EQ(p.DodajStavek(), 0);
}

// Units, patterns, the phrase list and the id map come from the shared
// dictionary, resolved and matched through the calling lexicon.
TEST(PosredovanjeSlovarjev, UnitsPatternsListAndIdMapComeFromTheSharedDictionary) {
  Par p({{"PRSLDEZV.TXT", "biti+G*#hi&scaron;a+S*=Sozei+enota\n"},
         {"PRSLXXSK.TXT", "je_hi&scaron;a:m1Sozei\n"},
         {"PRSLXXAN.TXT", "#ime\n!,\n$\n"},
         {"PRSLXXSI.TXT", "biti+G*:ahi&scaron;a+S*\n"}},
        {});
  ASSERT_EQ(PrZbirka2SLDE::PridobiSkupnePodatke(p.nastavitve), 0);
  PrZbirka2SLDE lex(&p.nastavitve);
  PrZbirka& z = lex;
  PrPodatkiBesedila podatki;
  const char* besedilo = "je hi&scaron;a";
  Stavek(z, podatki, {{0, "je"}, {3, "hi&scaron;a"}});

  char enota[PrUporabniskiSlovar::NAJDALJSE_BESEDILO + 1], oznaka[20];
  EXPECT_EQ(z.NajdiVecbesedniVnos(&podatki, 0, 0, enota, oznaka), 2);
  EXPECT_STREQ(enota, "enota");
  EXPECT_EQ(z.NajdiVecbesedniVnos(&podatki, 0, 1, enota, oznaka), 0);

  const int32_t *vrste = nullptr, *polozaji = nullptr, *vrednosti = nullptr;
  ASSERT_EQ(z.NajdiVzorcniVnos(besedilo, &podatki, 0, 0, &vrste, &polozaji, &vrednosti), 1);
  EXPECT_EQ(vrste[0], PrUporabniskiSlovar::AKCIJA_OZNAKA);
  EXPECT_EQ(polozaji[0], 1);
  EXPECT_STREQ(z.VrniOznako(uint32_t(vrednosti[0])), "Sozei--------------");

  const T_VNOSSEZNAMA* seznam = nullptr;
  ASSERT_EQ(z.VrniSeznamVnosov(&seznam), 1);
  EXPECT_STREQ(seznam[0].ime, "ime");
  EXPECT_EQ(z.PreslikajId(p.Id("biti+G*", z)), p.Id("hi&scaron;a+S*", z));
  EXPECT_EQ(z.PreslikajId(p.Id("on+Zo*", z)), 0);
}

TEST(PosredovanjeSlovarjev, ALexiconWithoutDictionariesAnswersNothing) {
  fiksna::Zbirka f;
  ASSERT_EQ(f.nalozeno, 0);
  PrZbirka& z = *f.z;
  EXPECT_EQ(z.NajdiVnosST("je"), nullptr);
  EXPECT_EQ(z.NajdiVnosBE("je"), nullptr);
  EXPECT_EQ(z.NajdiVnosGE(1, 0), nullptr);
  EXPECT_EQ(z.DodajVnosST("a", "b", &z), -1);
  EXPECT_EQ(z.DodajVnosBE("a", "b", &z), -1);
  EXPECT_EQ(z.DodajVnosGE(1, "b", &z), -1);
  const T_VNOSSEZNAMA* seznam = nullptr;
  EXPECT_EQ(z.VrniSeznamVnosov(&seznam), 0);
  EXPECT_EQ(z.PreslikajId(1), 0);
  char enota[8], oznaka[20];
  EXPECT_EQ(z.NajdiVecbesedniVnos(nullptr, 0, 0, enota, oznaka), 0);
}

TEST(PosredovanjeSlovarjev, AdditionsReachTheUserFileAndSurviveAReload) {
  Par p(kSkupne, kUporabnikove);
  ASSERT_EQ(PrZbirka2SLDE::PridobiSkupnePodatke(p.nastavitve), 0);
  {
    PrZbirka2SLDE lex(&p.nastavitve), drugi(&p.nastavitve);
    PrZbirka& z = lex;
    const int32_t biti = p.Id("biti+G*", z), hisa = p.Id("hi&scaron;a+S*", z);
    EXPECT_EQ(z.DodajVnosST("nova", "n1", &z), 0);
    EXPECT_EQ(z.DodajVnosST("skupna", "u-skupna", nullptr), 0);  // null: the lexicon itself
    EXPECT_EQ(z.DodajVnosBE("kljuc", "v1", &z), 0);
    EXPECT_EQ(z.DodajVnosBE("obe", "u-obe2", nullptr), 0);         // replaces the user's value
    EXPECT_EQ(z.DodajVnosGE(hisa, "u-hisa", nullptr), 0);
    // The dictionary's refusals come through.
    EXPECT_EQ(z.DodajVnosST("a#b", "x", &z), -2);
    EXPECT_EQ(z.DodajVnosBE("k", "line\nbreak", &z), -3);
    EXPECT_EQ(z.DodajVnosGE(0, "x", &z), -4);  // names no entry, takes no unknown key's line

    // Every lexicon object of the pair sees the additions at once.
    for (PrZbirka* o : {static_cast<PrZbirka*>(&lex), static_cast<PrZbirka*>(&drugi)}) {
      EXPECT_STREQ(o->NajdiVnosST("nova"), "n1");
      EXPECT_STREQ(o->NajdiVnosST("skupna"), "u-skupna");
      EXPECT_STREQ(o->NajdiVnosBE("kljuc"), "v1");
      EXPECT_STREQ(o->NajdiVnosBE("obe"), "u-obe2$s-obe");
      EXPECT_STREQ(o->NajdiVnosGE(hisa, 0), "u-hisa$s-hisa");
      EXPECT_STREQ(o->NajdiVnosGE(biti, 0), "u-biti$s-biti");
    }
  }
  // The user's files hold the additions; the shared files are untouched.
  EXPECT_EQ(p.uporabnik.Preberi("PRSLDEST.DIC"), "moja#U\r\nobe#u-obe\r\nnova#n1\r\nskupna#u-skupna\r\n$\r\n");
  EXPECT_EQ(p.uporabnik.Preberi("PRSLDEBE.DIC"), "moj:U\r\nobe:u-obe2\r\nkljuc:v1\r\n$\r\n");
  EXPECT_EQ(p.uporabnik.Preberi("PRSLDEGE.DIC"), "biti+G*:u-biti\r\non+Zo*:u-on\r\nneznano+X*:u-neznano\r\nhi&scaron;a+S*:u-hisa\r\n$\r\n");
  EXPECT_EQ(p.zbirka.Preberi("PRSLDEST.TXT"), "skupna#S\nobe#s-obe\n");

  // The last release clears the pair; the next acquire reads the files again.
  ASSERT_EQ(PrZbirka2SLDE::SprostiSkupnePodatke(), 0);
  ASSERT_EQ(SkupniPodatkiZbirk[PAR_SLDE].uporabniskiSlovar.stanje, PrUporabniskiSlovar::PRAZEN);
  ASSERT_EQ(PrZbirka2SLDE::PridobiSkupnePodatke(p.nastavitve), 0);
  PrZbirka2SLDE z(&p.nastavitve);
  EXPECT_STREQ(z.NajdiVnosST("nova"), "n1");
  EXPECT_STREQ(z.NajdiVnosST("skupna"), "u-skupna");
  EXPECT_STREQ(z.NajdiVnosBE("kljuc"), "v1");
  EXPECT_STREQ(z.NajdiVnosBE("obe"), "u-obe2$s-obe");
  EXPECT_STREQ(z.NajdiVnosGE(p.Id("biti+G*", z), 0), "u-biti$s-biti");
  EXPECT_STREQ(z.NajdiVnosGE(p.Id("hi&scaron;a+S*", z), 0), "u-hisa$s-hisa");  // its key finds the entry
}

// Additions grow and move the user dictionary's tables and texts while
// other lexicon objects of the pair look words up in their own threads; the
// look-ups only ever see whole answers (the sanitizer build checks that no
// read touches moved memory).
TEST(PosredovanjeSlovarjev, LookupsRunWhileAnotherObjectAdds) {
  Par p(kSkupne, kUporabnikove);
  ASSERT_EQ(PrZbirka2SLDE::PridobiSkupnePodatke(p.nastavitve), 0);
  std::atomic<bool> konec{false};
  std::atomic<int> napake{0};
  std::vector<std::thread> bralci;
  for (int n = 0; n < 3; ++n) {
    bralci.emplace_back([&] {
      PrZbirka2SLDE z(&p.nastavitve);
      const int32_t biti = p.Id("biti+G*", z);
      const std::string dolga(300, 'd');
      do {
        if (Besedilo(z.NajdiVnosST("moja")) != "U") ++napake;
        if (Besedilo(z.NajdiVnosBE("obe")) != "u-obe$s-obe") ++napake;
        if (Besedilo(z.NajdiVnosGE(biti, 0)) != "u-biti$s-biti") ++napake;
        const std::string st = Besedilo(z.NajdiVnosST("beseda7"));
        if (st != "(null)" && st != dolga) ++napake;
      } while (!konec);
    });
  }
  {
    PrZbirka2SLDE z(&p.nastavitve);
    const std::string dolga(300, 'd');
    for (int i = 0; i < 150; ++i) {
      EXPECT_EQ(z.DodajVnosST(("beseda" + std::to_string(i)).c_str(), dolga.c_str(), &z), 0);
    }
  }
  konec = true;
  for (auto& b : bralci) b.join();
  EXPECT_EQ(napake, 0);
}

}  // namespace
