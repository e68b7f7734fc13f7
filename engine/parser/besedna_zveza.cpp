// The node grammar of phrase-level nodes: entry tests, the kind gate and the
// dispatch by category, and the helpers the category rules share.
//
// The chart hands every phrase-level candidate node to VstaviBesednoZvezo
// with a copy of the state of the phrase it is building. A node that cannot
// continue that phrase is refused (0) and the copy is dropped, so a rule may
// change the copy before it refuses. Which categories may follow at all is
// decided first by the state's kind (what has been built so far); the rule
// of the node's category then decides the rest.
#include <cstring>
#include <string_view>

#include "engine/parser/analiza1.h"
#include "engine/parser/clen_analize.h"
#include "engine/parser/notacija.h"

namespace {

// A state at this stage takes no node; the other clause-constituent stages
// below STOPNJA_OVITA (engine/parser/clen_analize.h) only the date and time
// continuations, and wrapped constituents every node.
constexpr uint8_t STOPNJA_ZAPRTA = 4;
// A state of this kind takes the date and time continuations at every stage.
constexpr uint8_t VRSTA_ODPRT_DATUM = 25;

// The date and time continuations a clause-constituent stage admits.
struct T_NADALJEVANJE_STOPNJE {
  uint8_t stopnja;
  const char* kategorija;
};
constexpr T_NADALJEVANJE_STOPNJE kNadaljevanjaStopenj[] = {
    {2, "DXE"}, {3, "DXN"}, {5, "DXN"}, {5, "DXC"}, {6, "DXC"}, {7, "DXN"},
};

// --- the kind gate ---

// What else an admitted category needs.
enum T_POGOJ : uint8_t {
  POGOJ_NOBEN,      // nothing
  POGOJ_CRKA_17,    // d17 is one of the row's letters
  POGOJ_PARAMETER,  // the language parameter of the row is not 0
  POGOJ_PRILEPLJEN, // d23 'd' (always continues the phrase), flag byte A 0x10 or parameter 11
};

struct T_DOVOLJENA {
  const char* kategorija;
  T_POGOJ pogoj = POGOJ_NOBEN;
  const char* crke = nullptr;  // POGOJ_CRKA_17
  int32_t parameter = 0;       // POGOJ_PARAMETER
};

constexpr int32_t DOVOLJENIH = 8;
struct T_VRATA_VRSTE {
  uint8_t vrsta;
  T_DOVOLJENA dovoljene[DOVOLJENIH];  // ends at the first null category
};

constexpr T_DOVOLJENA kLocilo(const char* crke) { return {"LOC", POGOJ_CRKA_17, crke, 0}; }

// Kinds not listed admit every category; a listed kind with no category
// admits none.
constexpr T_VRATA_VRSTE kVrata[] = {
    {5, {}}, {14, {}}, {16, {}}, {20, {}}, {23, {}}, {26, {}},
    {31, {}}, {32, {}}, {34, {}}, {35, {}}, {36, {}},
    {8, {{"DPR"}, {"VEZ"}}},
    {10,
     {kLocilo("wd"), {"CLE"}, {"PRE"}, {"DPR"}, {"VEZ"}, {"JED", POGOJ_PARAMETER, nullptr, 17},
      {"PRS", POGOJ_PRILEPLJEN}, {"PRV", POGOJ_PRILEPLJEN}}},
    {11, {kLocilo("wd"), {"VEZ"}, {"CLE"}, {"PRE"}, {"DPR"}}},
    {12, {kLocilo("wd"), {"VEZ"}, {"PRE"}, {"DPR"}}},
    {13, {{"VEZ"}, kLocilo("wr")}},
    {15, {{"DPR"}}},
    {17, {{"PRE"}}},
    {33, {{"PRE"}}},
    {18, {{"DPR"}, {"VEZ"}, kLocilo("wd")}},
    {19, {{"VEZ"}}}, {22, {{"VEZ"}}}, {24, {{"VEZ"}}}, {25, {{"VEZ"}}},
    {27, {{"LOC"}}},
    {29, {{"VEZ"}, kLocilo("wd")}},
};
bool JeKategorija(const T_VOZLISCE_ANALIZE& v, const char* kategorija) {
  return std::strncmp(v.Opis, kategorija, notacija::DOLZINA_KATEGORIJE) == 0;
}

// Whether the state's kind admits the node's category.
bool VrataVrste(PrAnaliza1& a, const T_VOZLISCE_ANALIZE& v, const T_STANJE_ANALIZE_S& s) {
  const T_VRATA_VRSTE* vrata = nullptr;
  for (const T_VRATA_VRSTE& r : kVrata)
    if (r.vrsta == s.Vrsta) vrata = &r;
  if (vrata == nullptr) return true;
  for (const T_DOVOLJENA& d : vrata->dovoljene) {
    if (d.kategorija == nullptr) break;
    if (!JeKategorija(v, d.kategorija)) continue;
    switch (d.pogoj) {
      case POGOJ_NOBEN:
        return true;
      case POGOJ_CRKA_17:
        if (std::strchr(d.crke, PrAnaliza1::CrkaVozlisca(v, 17)) != nullptr) return true;
        break;
      case POGOJ_PARAMETER:
        if (a.VrniParameterJezika(d.parameter) != 0) return true;
        break;
      case POGOJ_PRILEPLJEN:
        if (PrAnaliza1::CrkaVozlisca(v, 23) == 'd' || (s.ZastavicaA & 0x10) || a.VrniParameterJezika(11) != 0)
          return true;
        break;
    }
  }
  return false;
}

}  // namespace

bool PrAnaliza1::ZdruziSVozliscem(char* crke, const T_VOZLISCE_ANALIZE& v) {
  // The node's letters are copied so that the bytes after a short
  // descriptor's end read as unset.
  char opis[12];
  for (int32_t i = 0; i < 12; ++i) opis[i] = CrkaVozlisca(v, 4 + i);
  return ZdruziLastnosti(crke, opis, 12) != 0;
}

bool PrAnaliza1::NizZvezeVsebuje(const T_STANJE_ANALIZE_S& s, const char* t) {
  return std::string_view(s.Niz, s.DolzinaNiza()).find(t) != std::string_view::npos;
}

int32_t PrAnaliza1::VstaviBesednoZvezo(int32_t f, T_STANJE_ANALIZE_S* s) {
  if (s == nullptr || f < 0 || f >= steviloVozlisc) return 0;
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];

  if (JeKategorija(v, "POU")) {
    if (s->Dolzina == 0) s->Vrsta = 30;
    const char d23 = CrkaVozlisca(v, 23);
    s->Ocena -= d23 == 'l' || d23 == 'z' ? 100000000 : 10000000;
    return 1;
  }

  if (!DopustiBesednoZvezo(v, *s)) return 0;

  if (JeKategorija(v, "LOC")) return VstaviLOC(f, s);
  if (JeKategorija(v, "PRD")) return VstaviPRD(f, s);
  if (JeKategorija(v, "PRP")) return VstaviPRP(f, s);
  if (JeKategorija(v, "CLN")) return VstaviCLN(f, s);
  if (JeKategorija(v, "CLE")) return VstaviCLE(f, s);
  if (JeKategorija(v, "PRE")) return VstaviPRE(f, s);
  if (JeKategorija(v, "DPR")) return VstaviDPR(f, s);
  if (JeKategorija(v, "JED")) return VstaviJED(f, s);
  if (JeKategorija(v, "PRS")) return VstaviPRS(f, s);
  if (JeKategorija(v, "PRV")) return VstaviPRV(f, s);
  if (JeKategorija(v, "VEZ")) return VstaviVEZ(f, s);
  return VstaviStevilo(f, s);
}

bool PrAnaliza1::DopustiBesednoZvezo(const T_VOZLISCE_ANALIZE& v, const T_STANJE_ANALIZE_S& s) {
  if (s.Stopnja == STOPNJA_ZAPRTA) return false;
  if (s.Stopnja > 0 && s.Stopnja < STOPNJA_OVITA && s.Vrsta != VRSTA_ODPRT_DATUM) {
    bool nadaljuje = false;
    for (const T_NADALJEVANJE_STOPNJE& n : kNadaljevanjaStopenj)
      nadaljuje = nadaljuje || (n.stopnja == s.Stopnja && JeKategorija(v, n.kategorija));
    if (!nadaljuje) return false;
  }
  return VrataVrste(*this, v, s);
}
