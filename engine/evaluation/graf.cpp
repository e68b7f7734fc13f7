// The analysis graph: the constituents of one evaluated analysis with their
// semantic ids, the possible pairs between them, and the construction scores
// of ids. ZgradiGraf walks the analysis once, character by character, and
// follows "#n" references into the parser's constituent strings.
//
// The walk trusts nothing in the text: every position it reads is inside a
// NUL-terminated string, references are followed only to existing entries,
// at most kSklicev deep and never into an entry already being walked, and
// the number of characters walked per call is bounded, so a chart whose
// alternatives multiply cannot make one evaluation run away.
#include <cstring>
#include <initializer_list>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

constexpr int32_t kSklicev = 19;          // nested references followed
constexpr int32_t kRavni = 15;            // clause levels
constexpr int32_t kClanovRavni = 30;      // members of one level
constexpr int32_t kSamostalniskih = 15;   // noun-phrase members: the 15th fails
constexpr int32_t kClanovOsebka = 120;    // subject members
// Characters walked per call, references included. A sentence of 300
// positions with every alternative walked stays far below it; past it the
// walk ends as with a full pair table and the graph so far is evaluated.
constexpr int64_t kKorakov = 2000000;
// Pseudo id of a pronoun constituent: the top bit and its kind.
constexpr uint32_t kPsevdoId = 0x80000000u;
// Attribute bits of descriptions that the construction scores read.
constexpr int32_t kBitSamostalniskiGlagol = 0x2000;
constexpr int32_t kBitDejanje = 0x200000;

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// Whether the text at t holds s at offset i; nothing past t's NUL is read.
bool Na(const char* t, int32_t i, const char* s) {
  if (strnlen(t, static_cast<size_t>(i)) < static_cast<size_t>(i)) return false;
  return strncmp(t + i, s, strlen(s)) == 0;
}
// The category of the node at t.
bool Kat(const char* t, const char* k) { return notacija::JeKategorija(t, k); }
// The character at offset i, 0 when the text ends before it.
char Znak(const char* t, int32_t i) { return strnlen(t, static_cast<size_t>(i) + 1) > static_cast<size_t>(i) ? t[i] : 0; }

// The text at offset i of t, null when t ends before it.
char* Od(char* t, int32_t i) { return strnlen(t, static_cast<size_t>(i)) == static_cast<size_t>(i) ? t + i : nullptr; }

// The id list after the next ";" from g, null when a ")", a "}" or the end
// comes first (or g is null).
char* SeznamPo(char* g) {
  if (g == nullptr) return nullptr;
  for (; *g != 0; ++g) {
    if (*g == ';') return g + 1;
    if (*g == ')' || *g == '}') return nullptr;
  }
  return nullptr;
}
bool NiPrazen(const char* s) { return s != nullptr && *s != 0 && *s != '}'; }

// A mark opened by a node and cleared when the depth falls below the node's.
struct T_ZNAK {
  bool odprt = false;
  int32_t globina = 0;
  int32_t vrednost = 0;
  void Odpri(int32_t g, int32_t v = 0) { odprt = true, globina = g, vrednost = v; }
  void Pocisti(int32_t g) {
    if (odprt && globina > g) odprt = false;
  }
};

struct T_RAVEN {
  int32_t globina;
  int32_t clani[kClanovRavni];
  int32_t steviloClanov;
  int32_t pripeti;             // attach constituent, -1 none
  int32_t globinaPripetega;    // the pending attach's depth when it was taken
  bool zaprtaPZV;
};

struct T_SKLIC {
  char* vrnitev;           // where the walk goes on after the reference number
  char* zacetekBesedila;   // start of the text it returns to
  int32_t prvi;            // first reference of the chain
  int32_t clen;            // the reference being followed
  int32_t manjka;          // closing brackets the walked string leaves open
  char oznacevalec;
};

// NADALJUJ: a constituent that stands whole for its reference is done and
// the next alternative of its chain follows.
enum : int32_t { NAPREJ = 0, USTAVI = 1, NADALJUJ = 2, NAPAKA = -1 };

class RHojaGrafa {
 public:
  RHojaGrafa(PrAnalizaOcenjevalnik& o, int32_t nacin, int32_t del)
      : o_(o), a_(o.lastnik), nacin_(nacin), del_(del), jedro_(o.jedroPovedka[del]) {}

  int32_t Hodi(char* niz);

 private:
  PrZbirka* Zbirka() const { return a_ ? a_->zbirka : nullptr; }
  int32_t DodajClen(const char* seznam, int32_t cel, const char* vozlisce) {
    return o_.DodajClen(seznam, steviloSklicev_, trenutni_, prvi_, cel, vozlisce);
  }
  bool Par(int32_t a, int32_t b, int32_t r, int32_t del) {
    return o_.DodajPar(a, b, static_cast<uint8_t>(r), static_cast<uint8_t>(del)) == 0;
  }
  uint8_t& ZnakVloge(int32_t d) { return o_.znakiVlog[del_][d - 1]; }

  int32_t Sklic(char* h, int32_t prviVerige, char oznacevalec);
  int32_t Alternative(int32_t prviVerige, char oznacevalec);
  int32_t KonecSklica();
  int32_t Vozlisce(char* v);
  int32_t PovedkovoDolocilo(char* v, bool* obdelano);
  int32_t Kategorija(char* v);
  int32_t Jedro(char* v);
  int32_t Zaimek(char* v);
  int32_t ClanSamostalnika(char* g);
  int32_t ClanPodVloge(int32_t y);
  int32_t DodajSamostalniskega(int32_t y);
  int32_t Registriraj(int32_t y);
  int32_t OdpriRaven(int32_t globina);
  void ZapriRaven();
  void ZapisiSkupino(int32_t raven);
  void Zapri();

  PrAnalizaOcenjevalnik& o_;
  PrAnaliza1* a_;
  const int32_t nacin_, del_, jedro_;

  char* p_ = nullptr;
  char* zacetek_ = nullptr;
  int32_t globina_ = 1;
  int64_t korakov_ = 0;

  T_SKLIC sklici_[kSklicev] = {};
  int32_t trenutni_[kSklicev] = {};
  int32_t prvi_[kSklicev] = {};
  int32_t steviloSklicev_ = 0;

  T_RAVEN ravni_[kRavni] = {};
  int32_t trenutna_ = -1;
  int32_t najgloblja_ = -1;

  T_ZNAK vloga_, podVloga_, samostalnik_, osebek_, glagolska_, pripeti_;
  int32_t samostalniski_[kSamostalniskih] = {};
  int32_t steviloSamostalniskih_ = 0;
  int32_t zadnjeJedro_ = -1;
  int32_t cakajoci_ = 0;
  int32_t prs_ = -1;
  int32_t clanOsebka_[kClanovOsebka] = {};
  int32_t steviloClanovOsebka_ = 0;
  bool videnSVP_ = false;
};

int32_t RHojaGrafa::Hodi(char* niz) {
  p_ = zacetek_ = niz;
  for (;;) {
    if (++korakov_ > kKorakov) return 0;
    const char c = *p_;
    int32_t r = NAPREJ;
    if (c == 0) {
      if (steviloSklicev_ == 0) return 0;
      r = KonecSklica();
    } else if (c == '#') {
      r = Sklic(p_, 0, p_ > zacetek_ ? p_[-1] : 0);
      if (r == NADALJUJ) r = Alternative(sklici_[steviloSklicev_].prvi, sklici_[steviloSklicev_].oznacevalec);
    } else if (c == ')') {
      --globina_;
      Zapri();
      ++p_;
    } else if (c == '(') {
      r = Vozlisce(p_);
    } else {
      ++p_;
    }
    if (r == NAPAKA) return -1;
    if (r == USTAVI || o_.steviloParov >= PAROV) return 0;
  }
}

// A reference chain at h ("#" n ("#" n)*): the first non-zero number is
// followed; a chain of zeros is passed over. `prviVerige` is the chain's
// first reference when h is a further alternative of a chain already
// followed, else 0.
int32_t RHojaGrafa::Sklic(char* h, int32_t prviVerige, char oznacevalec) {
  char* q = h;
  int64_t n = 0;
  char* poStevilki = nullptr;
  while (*q == '#' && n == 0) {
    ++q;
    if (!JeStevka(*q)) break;
    int64_t v = 0;
    for (; JeStevka(*q); ++q)
      if (v <= INT32_MAX) v = v * 10 + (*q - '0');
    n = v;
    poStevilki = q;
  }
  if (n == 0) {
    // Nothing to follow: go on after the chain.
    while (*q == '#' || JeStevka(*q)) ++q;
    p_ = q > h ? q : h + 1;
    return NAPREJ;
  }
  // A reference to no entry of the table is refused.
  char* besedilo = o_.NizClenaAnalize(n);
  if (besedilo == nullptr) return NAPAKA;
  const int32_t clen = static_cast<int32_t>(n);
  const T_CLEN_ANALIZE& ca = *o_.ClenAnalize(clen);
  if (steviloSklicev_ >= kSklicev) return NAPAKA;
  for (int32_t i = 0; i < steviloSklicev_; ++i)
    if (trenutni_[i] == clen) return NAPAKA;  // an entry that refers to itself
  const size_t dolzina = strlen(besedilo);

  const bool vstavljen = oznacevalec == notacija::VSTAVLJEN;
  T_SKLIC& s = sklici_[steviloSklicev_];
  s.vrnitev = poStevilki;
  s.zacetekBesedila = zacetek_;
  s.prvi = prviVerige != 0 ? prviVerige : clen;
  s.clen = clen;
  s.oznacevalec = oznacevalec;
  // The reference's own "(" stands for the outermost "(" of the stored
  // string, which the walk meets again: one more than the stored count.
  s.manjka = ca.OdprtihOklepajev - (vstavljen ? 2 : 0) + 1;
  trenutni_[steviloSklicev_] = clen;
  prvi_[steviloSklicev_] = s.prvi;
  ++steviloSklicev_;

  if (ca.OdmikSeznamaId > 0 && static_cast<size_t>(ca.OdmikSeznamaId) < dolzina) {
    // An evaluated constituent stands whole for its first id list.
    const int32_t y = DodajClen(besedilo + ca.OdmikSeznamaId, 1, nullptr);
    if (y < 0) return NAPAKA;
    if (!vstavljen && OdpriRaven(globina_) == NAPAKA) return NAPAKA;
    const int32_t r = Registriraj(y);
    if (r != NAPREJ) return r;
    if (trenutna_ >= 0) ZapisiSkupino(trenutna_);
    if (!vstavljen) ZapriRaven();
    --steviloSklicev_;
    p_ = s.vrnitev;
    zacetek_ = s.zacetekBesedila;
    return *p_ == '#' ? NADALJUJ : NAPREJ;
  }
  zacetek_ = besedilo;
  p_ = besedilo + (vstavljen ? (dolzina < 12 ? dolzina : 12) : 0);
  return NAPREJ;
}

// The further alternatives of a chain at p_, one after the other at the same
// stack level, as long as each stands whole for its reference.
int32_t RHojaGrafa::Alternative(int32_t prviVerige, char oznacevalec) {
  int32_t r = NADALJUJ;
  while (r == NADALJUJ && *p_ == '#') r = Sklic(p_, prviVerige, oznacevalec);
  return r == NADALJUJ ? NAPREJ : r;
}

// The end of a referenced string: back to the reference, and on to the next
// alternative of its chain when one follows.
int32_t RHojaGrafa::KonecSklica() {
  const T_SKLIC s = sklici_[--steviloSklicev_];
  globina_ -= s.manjka;
  Zapri();
  p_ = s.vrnitev;
  zacetek_ = s.zacetekBesedila;
  return *p_ == '#' ? Alternative(s.prvi, s.oznacevalec) : NAPREJ;
}

// Closing rules, after the depth has fallen.
void RHojaGrafa::Zapri() {
  for (T_ZNAK* z : {&samostalnik_, &vloga_, &podVloga_, &pripeti_, &osebek_, &glagolska_}) z->Pocisti(globina_);
  while (trenutna_ >= 0 && globina_ < ravni_[trenutna_].globina) {
    ZapisiSkupino(trenutna_);
    ZapriRaven();
  }
}

void RHojaGrafa::ZapisiSkupino(int32_t raven) {
  const T_RAVEN& r = ravni_[raven];
  if (r.steviloClanov <= 1 || o_.steviloSkupin >= SKUPIN || o_.dolzinaClanov + r.steviloClanov > CLANOV) return;
  T_SKUPINA_CLENOV& s = o_.skupine[o_.steviloSkupin++];
  s = T_SKUPINA_CLENOV{};
  s.PrviClan = o_.dolzinaClanov;
  s.SteviloClanov = r.steviloClanov;
  for (int32_t i = 0; i < r.steviloClanov; ++i) o_.clani[o_.dolzinaClanov++] = r.clani[i];
}

int32_t RHojaGrafa::OdpriRaven(int32_t globina) {
  if (trenutna_ + 1 >= kRavni) return NAPAKA;
  T_RAVEN& r = ravni_[++trenutna_];
  r.globina = globina;
  r.steviloClanov = 0;
  r.pripeti = pripeti_.odprt ? pripeti_.vrednost : -1;
  r.globinaPripetega = pripeti_.odprt ? pripeti_.globina : 0;
  r.zaprtaPZV = false;
  pripeti_.odprt = false;
  if (najgloblja_ < trenutna_) najgloblja_ = trenutna_;
  return NAPREJ;
}

// The current level closes; its members stay visible to the enclosing one
// as the next deeper level.
void RHojaGrafa::ZapriRaven() {
  const int32_t zaprta = trenutna_--;
  if (najgloblja_ > zaprta) najgloblja_ = zaprta;
}

int32_t RHojaGrafa::Vozlisce(char* v) {
  // In score mode the children of the outermost node are skipped unless
  // they hold a referent under trial.
  if (nacin_ != 0 && globina_ == 2 && NajdiVozlisce(v, "ORI;", nullptr, nullptr, nullptr, 0) == 0) {
    p_ = v + VrniDolzinoVozlisca(v, 0);
    return NAPREJ;
  }
  globina_ += 1;
  if (Na(v, 0, "(-ORI") && Na(v, 8, "SFR") && Znak(v, 11) != 0 && Znak(v, 12) == '(') {
    // A referent stands for its noun phrase: the walk goes on with the
    // SFR's first child, without a level for the SFR.
    v += 12;
    globina_ += 2;
  }
  p_ = v + 1;
  const char m = v[1];

  if (jedro_ >= 0) {
    if (!glagolska_.odprt && m >= '1' && m <= '9') {
      if (Kat(v, notacija::kat::DST)) return NAPREJ;
      const int32_t d = m - '0';
      if (Kat(v, notacija::kat::POD) || Kat(v, notacija::kat::PDL)) podVloga_.Odpri(globina_, d);
      else vloga_.Odpri(globina_, d);
      ZnakVloge(d) |= VLOGA_ZAPOLNJENA;
      o_.vozliscaVlog[del_][d - 1] = v;
    }
    if (!vloga_.odprt && Kat(v, notacija::kat::ZVA)) vloga_.Odpri(globina_, VLOG);
    if (Kat(v, notacija::kat::PDO) && (JeStevka(m) || m == '-')) {
      bool obdelano = false;
      const int32_t r = PovedkovoDolocilo(v, &obdelano);
      if (r != NAPREJ || obdelano) return r;
    }
  }
  return Kategorija(v);
}

// A predicate-object node under the predicate head: its PRS or PRE child
// becomes an argument of the head.
int32_t RHojaGrafa::PovedkovoDolocilo(char* v, bool* obdelano) {
  const char m = v[1];
  const bool prf = Na(v, 9, "PRF");
  char* seznam = nullptr;
  if (prf && Na(v, 15, "VPR")) {
    if (m < '1' || m > '9') return NAPREJ;
    *obdelano = true;
    ZnakVloge(m - '0') |= VLOGA_Z_IDJI | VLOGA_ZAPOLNJENA | VLOGA_V_PARU;
    return NAPREJ;
  }
  if (prf && Na(v, 15, "PRS")) {
    *obdelano = true;
    seznam = SeznamPo(Od(v, 20));
  } else if (prf && Na(v, 15, "CLE")) {
    *obdelano = true;
    const int32_t dolzina = VrniDolzinoVozlisca(v, 0);
    for (int32_t i = 20; i + 1 < dolzina; ++i)
      if (v[i] == ',' && v[i + 1] == '(') {
        if (Kat(v + i + 1, notacija::kat::PRS)) seznam = SeznamPo(v + i + 1);
        break;
      }
  } else if (Na(v, 9, "PZV") && Na(v, 15, "PRE")) {
    *obdelano = true;
    char* s = SeznamPo(Od(v, 20));
    if (s == nullptr) return NAPREJ;
    const int32_t y = DodajClen(s, 0, nullptr);
    if (y < 0) return NAPAKA;
    o_.cleni[y].CrkaVida = v + notacija::POLOZAJ_LASTNOSTI;
    return Par(jedro_, y, RELACIJA_PDO_PRE, del_ + 1) ? NAPREJ : USTAVI;
  } else {
    return NAPREJ;
  }
  if (seznam == nullptr) return NAPREJ;
  const int32_t y = DodajClen(seznam, 0, nullptr);
  if (y < 0) return NAPAKA;
  if (m == '-') return Par(jedro_, y, RELACIJA_PDO_PRS, 0) ? NAPREJ : USTAVI;
  if (!vloga_.odprt) return NAPREJ;
  const int32_t d = vloga_.vrednost;
  ZnakVloge(d) |= VLOGA_ZAPOLNJENA | VLOGA_V_PARU | (NiPrazen(seznam) ? VLOGA_Z_IDJI : 0);
  return Par(jedro_, y, RELACIJA_VLOGA + 8 * d, del_ + 1) ? NAPREJ : USTAVI;
}

int32_t RHojaGrafa::Kategorija(char* v) {
  namespace k = notacija::kat;
  const int32_t globina = globina_;
  if (Kat(v, k::SFR)) {
    if (!glagolska_.odprt) return OdpriRaven(globina);
    return NAPREJ;
  }
  if (Kat(v, k::VEZ)) {
    if (trenutna_ >= 0 && trenutna_ < najgloblja_) najgloblja_ = trenutna_;
    return NAPREJ;
  }
  if (Kat(v, k::DSF)) {
    if (glagolska_.odprt) return NAPREJ;
    if (!samostalnik_.odprt) {
      samostalnik_.Odpri(globina);
      zadnjeJedro_ = -1;
    }
    prs_ = -1;
    steviloSamostalniskih_ = 0;
    cakajoci_ = 0;
    videnSVP_ = false;
    return NAPREJ;
  }
  if (Kat(v, k::DPF)) {
    prs_ = -1;
    return NAPREJ;
  }
  if (Kat(v, k::OSB)) {
    osebek_.Odpri(globina);
    steviloClanovOsebka_ = 0;
    return NAPREJ;
  }
  if (Kat(v, k::SVP)) {
    glagolska_.Odpri(globina);
    videnSVP_ = true;
    return NAPREJ;
  }
  if (Kat(v, k::PZV)) {
    const bool pre = Na(v, 8, "PRE"), cle = Na(v, 8, "CLE");
    if (!pre && !cle) return NAPREJ;
    if (Znak(v, 7) != '*') {
      char* od = v + 8;
      if (cle) {
        char* z = Od(v, 12) ? strchr(v + 12, ')') : nullptr;
        od = z ? z + 1 : nullptr;
      }
      if (char* s = SeznamPo(od)) {
        const int32_t y = DodajClen(s, 0, nullptr);
        if (y < 0) return NAPAKA;
        pripeti_.Odpri(globina, y);
        // The aspect letter of the nearest enclosing PDO node.
        for (char* q = v - 1; q >= zacetek_; --q) {
          if (*q != '(') continue;
          if (Kat(q, k::JED) || Kat(q, k::SFR)) break;
          if (Kat(q, k::PDO)) {
            o_.cleni[y].CrkaVida = q + notacija::POLOZAJ_LASTNOSTI;
            break;
          }
        }
      }
    }
    if (pripeti_.odprt && trenutna_ >= 0 && ravni_[trenutna_].steviloClanov > 0) {
      const T_RAVEN& r = ravni_[trenutna_];
      if (!Par(r.clani[r.steviloClanov - 1], pripeti_.vrednost, RELACIJA_PZV, 0)) return USTAVI;
    }
    samostalnik_.odprt = false;
    prs_ = -1;
    steviloSamostalniskih_ = 0;
    zadnjeJedro_ = -1;
    videnSVP_ = false;
    vloga_.odprt = false;
    if (trenutna_ >= 0) ravni_[trenutna_].zaprtaPZV = true;
    return NAPREJ;
  }
  const bool vprP = Kat(v, k::VPR) && Znak(v, 5) == 'p';
  if (Kat(v, k::PRV) || Kat(v, k::PRK) || Kat(v, k::PZA) || vprP) {
    if (steviloSamostalniskih_ < kSamostalniskih && (samostalnik_.odprt || podVloga_.odprt || prs_ >= 0))
      return ClanSamostalnika(Od(v, Kat(v, k::PRV) || Kat(v, k::PRK) ? 8 : 9));
    return NAPREJ;
  }
  if (Kat(v, k::PRS)) {
    char* s = SeznamPo(v + 1);
    if (!NiPrazen(s)) return NAPREJ;
    const int32_t y = DodajClen(s, 0, nullptr);
    if (y < 0) return NAPAKA;
    prs_ = y;
    return NAPREJ;
  }
  if (Kat(v, k::STV)) {
    if (steviloSamostalniskih_ >= kSamostalniskih || !(samostalnik_.odprt || podVloga_.odprt)) return NAPREJ;
    const char a = Znak(v, 5);
    const char* pripona = a == 'v' ? o_.pripona56 : a == 'g' ? o_.pripona55 : nullptr;
    if (pripona == nullptr) return NAPREJ;
    const int32_t y = DodajClen(pripona + 1, 0, nullptr);
    if (y < 0) return NAPAKA;
    const int32_t r = DodajSamostalniskega(y);
    return r != NAPREJ ? r : ClanPodVloge(y);
  }
  if (Kat(v, k::JED)) return Jedro(v);
  return NAPREJ;
}

int32_t RHojaGrafa::Jedro(char* v) {
  if (Na(v, 6, "(-SFR:(-DSF")) {
    // The noun phrase of the head is entered directly, without a level.
    globina_ += 2;
    p_ = v + 17;
    return NAPREJ;
  }
  if (!samostalnik_.odprt) return NAPREJ;
  char* otrok = v + 6;
  const bool sam = Na(v, 8, "SAM"), saz = Na(v, 8, "SAZ"), vpr = Na(v, 8, "VPR"), sts = Na(v, 8, "STS");
  if (sam || saz || vpr || sts) {
    char* g = sts ? (Znak(v, 11) == 'v' ? o_.pripona56 : o_.pripona55) : Od(v, sam ? 14 : 15);
    if (g == nullptr) return NAPREJ;
    if (glagolska_.odprt) return ClanSamostalnika(g);
    if (trenutna_ < 0) return NAPREJ;
    char* s = SeznamPo(g);
    if (s == nullptr) return NAPREJ;
    const int32_t y = DodajClen(s, 0, nullptr);
    if (y < 0) return NAPAKA;
    const T_CLEN_GRAFA& c = o_.cleni[y];
    auto Lastnosti = [&](uint32_t id) { return o_.OpisId(id).zastavice; };
    if (sts) o_.cleni[y].SeznamId = nullptr;
    if (sam) {
      char* q = strchr(s, ')');
      const char imp = q && Na(q, 1, "),(") && Na(q, 5, "IMP") ? Znak(q, 8) : 0;
      if (imp == 'i' || imp == 'm')
        for (int32_t i = 0; i < c.SteviloId; ++i) {
          const uint32_t id = o_.idji[c.PrviId + i];
          const int32_t b = Lastnosti(id);
          if (b & kBitSamostalniskiGlagol) o_.DodajOceno(id, imp == 'm' ? 60000 : 50000);
          else if ((b & kBitDejanje) && imp == 'i') o_.DodajOceno(id, 50000);
        }
    }
    if (videnSVP_)
      for (int32_t i = 0; i < c.SteviloId; ++i) {
        const uint32_t id = o_.idji[c.PrviId + i];
        if (Lastnosti(id) & kBitDejanje) o_.DodajOceno(id, 5000);
      }
    return Registriraj(y);
  }
  if (Na(v, 8, "IGS")) {
    if (glagolska_.odprt) return ClanSamostalnika(Od(v, 14));
    if (trenutna_ < 0) return NAPREJ;
    char* s = SeznamPo(otrok);
    if (s == nullptr) return NAPREJ;
    const int32_t y = DodajClen(s, 0, nullptr);
    if (y < 0) return NAPAKA;
    return Registriraj(y);
  }
  if ((Na(v, 8, "OSZ") || Na(v, 8, "NOZ")) && !pripeti_.odprt && zadnjeJedro_ < 0 && vloga_.odprt &&
      !glagolska_.odprt)
    return Zaimek(v);
  return NAPREJ;
}

// A personal pronoun as an argument: it stands for its referent when one
// is attached, else for a pseudo id of its kind.
int32_t RHojaGrafa::Zaimek(char* v) {
  char* otrok = v + 6;
  if (*otrok != '(') return NAPREJ;
  const int32_t dolzina = VrniDolzinoVozlisca(otrok, 0);
  char* za = otrok + dolzina;
  if (Na(za, 0, ",(") && Kat(za + 1, notacija::kat::ORI)) {
    char* ori = za + 1;
    if (!Na(ori, 6, "(-SFR:(-DSF:(-JED:")) {
      p_ = za;
      return NAPREJ;
    }
    globina_ += 3;
    p_ = ori + 6 + 12;
    return NAPREJ;
  }
  // The child's third and fourth attribute letters (counted from the JED).
  const char tretja = Znak(v, 13), cetrta = Znak(v, 14);
  uint8_t vrsta = 0;
  if (cetrta == 'd' || cetrta == 'p' || cetrta == 'v' ||
      ((tretja == 'm' || tretja == 'z') && a_ != nullptr && a_->kodaJezika == KODA_EN))
    vrsta = 16;
  else if (tretja == 's')
    vrsta = 32;
  const int32_t y = DodajClen(nullptr, 0, otrok);
  if (y < 0) return NAPAKA;
  T_CLEN_GRAFA& c = o_.cleni[y];
  c.VrstaZaimka = vrsta;
  o_.idji[c.PrviId] = kPsevdoId + vrsta;
  if (o_.prviZgornjiClen < 0) o_.prviZgornjiClen = y;
  return Par(jedro_, y, RELACIJA_VLOGA + 8 * vloga_.vrednost, del_ + 1) ? NAPREJ : USTAVI;
}

int32_t RHojaGrafa::DodajSamostalniskega(int32_t y) {
  if (steviloSamostalniskih_ + 1 >= kSamostalniskih) return NAPAKA;
  samostalniski_[steviloSamostalniskih_++] = y;
  return NAPREJ;
}

// Step 4 of a noun member: a member of a POD role is an argument of the
// head and is paired with the subject's members.
int32_t RHojaGrafa::ClanPodVloge(int32_t y) {
  if (!podVloga_.odprt) return NAPREJ;
  if (jedro_ >= 0) {
    const int32_t d = podVloga_.vrednost;
    ZnakVloge(d) |= VLOGA_ZAPOLNJENA | VLOGA_V_PARU | (NiPrazen(o_.cleni[y].SeznamId) ? VLOGA_Z_IDJI : 0);
    if (!Par(jedro_, y, RELACIJA_VLOGA + 8 * d, del_ + 1)) return USTAVI;
  }
  for (int32_t i = 0; i < steviloClanovOsebka_; ++i)
    if (!Par(y, clanOsebka_[i], RELACIJA_SAMOSTALNIK, 0)) break;
  return NAPREJ;
}

int32_t RHojaGrafa::ClanSamostalnika(char* g) {
  if (g == nullptr) return NAPREJ;
  char* s = SeznamPo(g);
  if (!NiPrazen(s)) return NAPREJ;
  const int32_t y = DodajClen(s, 0, nullptr);
  if (y < 0) return NAPAKA;
  int32_t r = DodajSamostalniskega(y);
  if (r != NAPREJ) return r;
  if (trenutna_ >= 0) {
    const T_RAVEN& raven = ravni_[trenutna_];
    for (int32_t i = 0; i < raven.steviloClanov; ++i)
      if (!Par(y, raven.clani[i], RELACIJA_SAMOSTALNIK, 0)) break;
  }
  if (prs_ >= 0 && !Par(prs_, y, RELACIJA_PRS, 0)) return USTAVI;
  r = ClanPodVloge(y);
  if (r != NAPREJ) return r;
  // A pronoun's tag raises the score.
  for (const char* q = s; *q != 0 && *q != ')'; ++q)
    if (*q == '<') {
      const uint32_t oznaka = PreberiSestnajstisko(q + 1, nullptr, nullptr);
      PrZbirka* z = Zbirka();
      if (z != nullptr && z->VrniOznako(oznaka)[0] == 'Z') o_.ocena = Pristej(o_.ocena, 200000);
      break;
    }
  return NAPREJ;
}

// A constituent of the current level joins the level's relations.
int32_t RHojaGrafa::Registriraj(int32_t y) {
  const int32_t l = trenutna_;
  if (l >= 0) {
    if (l < najgloblja_ && l + 1 < kRavni) {
      const T_RAVEN& globlja = ravni_[l + 1];
      for (int32_t i = 0; i < globlja.steviloClanov; ++i)
        if (!Par(y, globlja.clani[i], RELACIJA_GLOBLJA, 0)) break;
    }
    if (l > 0) {
      const T_RAVEN& zunanja = ravni_[l - 1];
      if (zunanja.steviloClanov > 0 && !zunanja.zaprtaPZV &&
          !Par(zunanja.clani[zunanja.steviloClanov - 1], y, RELACIJA_GLOBLJA, 0))
        return USTAVI;
    }
    if (ravni_[l].pripeti >= 0 && !Par(ravni_[l].pripeti, y, RELACIJA_PRIPETA, 0)) return USTAVI;
    if (l == 0) {
      if (o_.prviZgornjiClen < 0) o_.prviZgornjiClen = y;
      if (vloga_.odprt && jedro_ >= 0) {
        const char* s = o_.cleni[y].SeznamId;
        const int32_t d = vloga_.vrednost;
        ZnakVloge(d) |= (NiPrazen(s) ? VLOGA_Z_IDJI : 0) | (s ? VLOGA_ZAPOLNJENA : 0) | VLOGA_V_PARU;
        if (!Par(jedro_, y, RELACIJA_VLOGA + 8 * d, del_ + 1)) return USTAVI;
      }
      if (osebek_.odprt && steviloClanovOsebka_ < kClanovOsebka) clanOsebka_[steviloClanovOsebka_++] = y;
    }
    T_RAVEN& raven = ravni_[l];
    if (raven.steviloClanov >= kClanovRavni) return NAPAKA;
    raven.clani[raven.steviloClanov++] = y;
  }
  if (zadnjeJedro_ < 0) {
    for (int32_t i = 0; i < steviloSamostalniskih_; ++i)
      if (!Par(samostalniski_[i], y, RELACIJA_SAMOSTALNIK, 0)) break;
    cakajoci_ = steviloSamostalniskih_;
  } else {
    for (int32_t i = cakajoci_; i < steviloSamostalniskih_; ++i)
      if (!Par(samostalniski_[i], y, RELACIJA_SAMOSTALNIK, 0)) break;
  }
  zadnjeJedro_ = y;
  return o_.steviloParov >= PAROV ? USTAVI : NAPREJ;
}

}  // namespace

int32_t PrAnalizaOcenjevalnik::ZgradiGraf(char* niz, int32_t nacin, int32_t del) {
  if (niz == nullptr || del < 0 || del >= DELOV || cleni == nullptr || !Pripravljen()) return 0;
  RHojaGrafa hoja(*this, nacin, del);
  return hoja.Hodi(niz);
}
