// Usages in a sentence: a verb's sense whose frame is advised against is
// reported only where the parsed clause uses that frame, with the clause's
// member rebuilt in the correct frame; every other use stays silent.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/rules/pravopisnik_sl.h"
#include "engine/rules/tests/primer.h"

namespace {

// Entry ids (equal to lemma ids in the test lexicon), in hex in the analyses.
enum : int32_t {
  kVeseliti = 100, kVeselitiNa = 101, kPravilnoVeseliti = 102,       // 0x65: the sense
  kNaT = 110, kZO = 111, kOM = 112, kNaM = 113,                       // 0x6e, 0x6f, 0x70, 0x71
  kIzlet = 120, kModel = 121, kSestanek = 122, kVoznja = 123,        // 0x78, 0x79, 0x7a, 0x7b
  kSeznaniti = 130, kSeznanitiO = 131, kPravilnoSeznaniti = 132,     // 0x83: the sense
};
constexpr int32_t kOpisVeseliti = 7, kOpisSeznaniti = 8, kBrez = 0;

// A place of a record: role digit, kind, word.
struct Mesto {
  uint8_t vloga, vrsta;
  int32_t beseda;
};

T_VEZAVEGESLA Vezave(int32_t zastavice, int32_t druga, const std::vector<Mesto>& mesta) {
  T_VEZAVEGESLA v = {};
  v.zastavice = zastavice;
  v.drugaVrednost = druga;
  for (const Mesto& m : mesta) {
    v.vloge[v.steviloMest] = m.vloga;
    v.vrste[v.steviloMest] = m.vrsta;
    v.idBesede[v.steviloMest] = m.beseda;
    v.zastaviceMest[v.steviloMest] = m.vrsta == 13 ? 0x1 : 0;
    ++v.steviloMest;
  }
  return v;
}

// A lexicon laid out as the data build writes a usage: "seznaniti koga o
// čem" for "seznaniti koga s čim", and for a frame that drops its
// preposition, "veseliti se na kaj" for "veseliti se česa".
class Zbirka : public TestnaZbirka {
 public:
  Zbirka() {
    gesla_[kVeselitiNa] = Vezave(0x8, kVeseliti, {{1, 1, 0}, {4, 9, 0}, {4, 13, kNaT}});
    gesla_[kSeznanitiO] = Vezave(0, kSeznaniti, {{1, 1, 0}, {2, 5, 0}, {4, 9, 0}, {4, 13, kOM}});
    gesla_[kSeznaniti] = Vezave(0, kSeznaniti, {{1, 1, 0}, {2, 5, 0}, {4, 9, 0}, {4, 13, kZO}});
    leme_[kPravilnoVeseliti] = Vezave(0x8, kVeseliti, {{1, 1, 0}, {4, 3, 0}});
    leme_[kPravilnoSeznaniti] = Vezave(0, kSeznaniti, {{1, 1, 0}, {2, 5, 0}, {4, 9, 0}, {4, 13, kZO}});
    opisi_[kOpisVeseliti] = {"veseliti{8000:0:0}", kPravilnoVeseliti};
    opisi_[kOpisSeznaniti] = {"seznaniti{1:0:0}", kPravilnoSeznaniti};
    const std::vector<std::tuple<int32_t, const char*, const char*>> oblike = {
        {kIzlet, "Somer", "izleta"}, {kModel, "Sommo", "modeli"},
        {kSestanek, "Someo", "sestankom"},        {kZO, "Dpeo", "z"},
    };
    for (const auto& [lema, oznaka, oblika] : oblike) Oblika(lema, oznaka, oblika);
  }
  int32_t VrniVezaveGesla(int32_t id, T_VEZAVEGESLA* v) override { return Najdi(gesla_, id, v); }
  int32_t VrniVezaveLeme(int32_t id, T_VEZAVEGESLA* v) override { return Najdi(leme_, id, v); }
  const char* VrniBesediloOpisa(int32_t id) override {
    auto it = opisi_.find(id);
    return it == opisi_.end() ? "*" : it->second.first.c_str();
  }
  int32_t VrniLemeOpisa(int32_t id, int32_t* leme, uint64_t kapaciteta) override {
    auto it = opisi_.find(id);
    if (it == opisi_.end() || kapaciteta == 0) return 0;
    leme[0] = it->second.second;
    return 1;
  }
  // A preposition's form for any tag of its class, with its own tag.
  const char* TvoriObliko(int32_t lema, const char* oznaka, int32_t* idOznake) override {
    if (lema == kZO && oznaka[0] == 'D') return TestnaZbirka::TvoriObliko(lema, "Dpeo----------------", idOznake);
    return TestnaZbirka::TvoriObliko(lema, oznaka, idOznake);
  }
  void Razred(int32_t opis, const std::string& besedilo) { opisi_[opis].first = besedilo; }

 private:
  static int32_t Najdi(const std::map<int32_t, T_VEZAVEGESLA>& m, int32_t id, T_VEZAVEGESLA* v) {
    auto it = m.find(id);
    if (it == m.end()) return -1;
    if (v) *v = it->second;
    return 0;
  }
  std::map<int32_t, T_VEZAVEGESLA> gesla_, leme_;
  std::map<int32_t, std::pair<std::string, int32_t>> opisi_;
};

// A word's readings: (entry, tag, description).
using Branja = std::vector<std::tuple<int32_t, const char*, int32_t>>;

const std::set<int32_t> kKode = {2, 28, 29, 30, 60, 67, 69, 70, 71, 72};

// "code@first+count Llevel=suggestion" of the replaceable-word findings of
// one parsed sentence.
std::string Preveri(Zbirka& zbirka, const std::string& besedilo, const std::map<int32_t, Branja>& branja,
                    const std::string& analiza) {
  std::vector<TestniZeton> zetoni = Zetoni(besedilo);
  for (const auto& [w, b] : branja) {
    zetoni[static_cast<size_t>(w)].branja.clear();
    for (const auto& [geslo, oznaka, opis] : b) zetoni[static_cast<size_t>(w)].branja.push_back({geslo, oznaka});
  }
  auto p = Zgradi(zbirka, besedilo, {zetoni});
  if (!p) return "no tokens";
  for (const auto& [w, b] : branja)
    for (size_t k = 0; k < b.size(); ++k) p->oznake[p->prvaOznakaBesede[w] + static_cast<int32_t>(k)].opisi[0] =
        std::get<2>(b[k]);
  p->analizaStavka[0] = analiza.empty() ? 0 : p->DodajNiz(analiza.c_str());
  PrPravopisnikSL pravopisnik(&zbirka);
  PrNapakeBesedila napake;
  EXPECT_EQ(pravopisnik.Preveri(besedilo.c_str(), p.get(), &napake, p.get()), 0);
  std::string s;
  for (int32_t i = 0; i < napake.steviloNapak; ++i) {
    if (!kKode.count(napake.kodaNapake[i])) continue;
    s += std::to_string(napake.kodaNapake[i]) + "@" + std::to_string(napake.prvaBesedaNapake[i]) + "+" +
         std::to_string(napake.steviloBesedNapake[i]) + " L" + std::to_string(napake.ravenNapake[i]) + "=" +
         napake.VrniPredlog(napake.predlogNapake[i]) + " ";
  }
  return s;
}

// "Veselim se na izlet ." and its parse; the verb's node names the
// entry the parse read.
const Branja kVeselim = {{kVeseliti, "Gppspe--n-----n", kBrez}, {kVeselitiNa, "Gppspe--n-----n", kOpisVeseliti}};
const std::string kNaIzlet =
    "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{65;}[0]<1>)),(*PVD:(-GSEe:[1])),"
    "(4PDO-:(-PZV:(-PRE:{6e;0}[2]<1>),(-SFR:(-DSF:(-JED:(-SAMm:{78;}[3]<1>)))))),(-LOCkt:[4])))";

TEST(RabaVStavku, TheAdvisedAgainstFrameIsRebuilt) {
  Zbirka zbirka;
  // A prepositional object for a genitive one: the phrase loses its
  // preposition and takes the genitive.
  EXPECT_EQ(Preveri(zbirka, "Veselim se na izlet .",
                    {{0, kVeselim}, {2, {{kNaT, "Dpet", kBrez}}}, {3, {{kIzlet, "Somet", kBrez}}}}, kNaIzlet),
            "71@2+2 L7=izleta ");
  // A subordinate clause's own analysis: its clause node has a role mark.
  std::string podredni = kNaIzlet;
  podredni.replace(podredni.find("=STA"), 1, "-");
  EXPECT_EQ(Preveri(zbirka, "Veselim se na izlet .",
                    {{0, kVeselim}, {2, {{kNaT, "Dpet", kBrez}}}, {3, {{kIzlet, "Somet", kBrez}}}}, podredni),
            "71@2+2 L7=izleta ");
  // One preposition for another: "o" with the locative becomes "z" with the
  // instrumental, written "s" before a voiceless letter.
  const Branja seznanil = {{kSeznaniti, "Gpdr-emt------d", kBrez}, {kSeznanitiO, "Gpdr-emt------d", kOpisSeznaniti}};
  const std::string analiza =
      "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{83;}[0]<1>)),(2PR4:(-SFR:(-DSF:(-JED:(-NOZ:[1]))))),"
      "(4PDO-:(-PZV:(-PRE:{70;0}[3]<1>),(-SFR:(-DSF:(-JED:(-SAMm:{%x;}[4]<1>)))))),(-LOCkt:[5])))";
  auto z = [&](int32_t geslo) {
    char a[512];
    std::snprintf(a, sizeof a, analiza.c_str(), geslo);
    return std::string(a);
  };
  EXPECT_EQ(Preveri(zbirka, "Seznanil nas je o modelih .",
                    {{0, seznanil}, {3, {{kOM, "Dpem", kBrez}}}, {4, {{kModel, "Sommm", kBrez}}}}, z(kModel)),
            "67@3+2 L7=z modeli ");
  EXPECT_EQ(Preveri(zbirka, "Seznanil nas je o sestanku .",
                    {{0, seznanil}, {3, {{kOM, "Dpem", kBrez}}}, {4, {{kSestanek, "Somem", kBrez}}}}, z(kSestanek)),
            "67@3+2 L7=s sestankom ");
}

TEST(RabaVStavku, EachClassHasItsSentenceTwin) {
  const std::pair<const char*, const char*> razredi[] = {{"{1:0:0}", "67"},   {"{2:0:0}", "69"},
                                                         {"{40:0:0}", "70"},  {"{8000:0:0}", "71"},
                                                         {"{400000:0:0}", "72"}};
  for (const auto& [razred, koda] : razredi) {
    Zbirka zbirka;
    zbirka.Razred(kOpisVeseliti, std::string("veseliti") + razred);
    EXPECT_EQ(Preveri(zbirka, "Veselim se na izlet .",
                      {{0, kVeselim}, {2, {{kNaT, "Dpet", kBrez}}}, {3, {{kIzlet, "Somet", kBrez}}}},
                      kNaIzlet),
              std::string(koda) + "@2+2 L7=izleta ")
        << razred;
  }
}

TEST(RabaVStavku, OtherUsesOfTheVerbStaySilent) {
  struct Primer {
    const char* ime;
    std::string besedilo;
    std::map<int32_t, Branja> branja;
    std::string analiza;
  };
  const Primer primeri[] = {
      {"the correct frame", "Veselim se počitnic .", {{0, kVeselim}, {2, {{kIzlet, "Somer", kBrez}}}},
       "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{64;}[0]<1>)),(*PVD:(-GSEe:[1])),"
       "(4PR2:(-SFR:(-DSF:(-JED:(-SAMm:{78;}[2]<1>))))),(-LOCkt:[3])))"},
      {"a place with another preposition", "Veselim se na izletu .",
       {{0, kVeselim}, {2, {{kNaM, "Dpem", kBrez}}}, {3, {{kIzlet, "Somem", kBrez}}}},
       "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{65;}[0]<1>)),(*PVD:(-GSEe:[1])),"
       "(4PDO-:(-PZV:(-PRE:{71;0}[2]<1>),(-SFR:(-DSF:(-JED:(-SAMm:{78;}[3]<1>)))))),(-LOCkt:[4])))"},
      {"the preposition inside a noun phrase", "Veselim se voznje na izlet .",
       {{0, kVeselim}, {2, {{kVoznja, "Sozer", kBrez}}}, {3, {{kNaT, "Dpet", kBrez}}},
        {4, {{kIzlet, "Somet", kBrez}}}},
       "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{65;}[0]<1>)),(*PVD:(-GSEe:[1])),"
       "(4PR2:(-SFR:(-DSF:(-JED:(-SAMz:{7b;}[2]<1>)),(-PZV:(-PRE:{6e;0}[3]<1>),"
       "(-SFR:(-DSF:(-JED:(-SAMm:{78;}[4]<1>)))))))),(-LOCkt:[5])))"},
      {"the verb outside the clause's predicate", "Rekel je veselim na izlet .",
       {{2, kVeselim}, {3, {{kNaT, "Dpet", kBrez}}}, {4, {{kIzlet, "Somet", kBrez}}}},
       "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{1;}[0]<1>)),(*PVD:(-GPO:[1])),(-PDO-:(-PRSo:{65;}[2]<1>)),"
       "(4PDO-:(-PZV:(-PRE:{6e;0}[3]<1>),(-SFR:(-DSF:(-JED:(-SAMm:{78;}[4]<1>)))))),(-LOCkt:[5])))"},
      {"the phrase a free adverbial, not in the verb's frame", "Veselim se na izlet .",
       {{0, kVeselim}, {2, {{kNaT, "Dpet", kBrez}}}, {3, {{kIzlet, "Somet", kBrez}}}},
       "*(-POV:(=STAg-n-ps-vt-------:(0PVD:(-GGL:{64;}[0]<1>)),(*PVD:(-GSEe:[1])),"
       "(-PDO-:(-PZV:(-PRE:{6e;0}[2]<1>),(-SFR:(-DSF:(-JED:(-SAMm:{78;}[3]<1>)))))),(-LOCkt:[4])))"},
      {"no parse", "Veselim se na izlet .",
       {{0, kVeselim}, {2, {{kNaT, "Dpet", kBrez}}}, {3, {{kIzlet, "Somet", kBrez}}}}, ""},
      {"a fallback parse", "Veselim se na izlet .",
       {{0, kVeselim}, {2, {{kNaT, "Dpet", kBrez}}}, {3, {{kIzlet, "Somet", kBrez}}}},
       "/(-STC:(-PDO-:(-PZV:(-PRE:{6e;0}[2]<1>),(-SFR:(-DSF:(-JED:(-SAMm:{78;}[3]<1>)))))))"},
  };
  for (const Primer& p : primeri) {
    Zbirka zbirka;
    EXPECT_EQ(Preveri(zbirka, p.besedilo, p.branja, p.analiza), "") << p.ime;
  }
}

}  // namespace
