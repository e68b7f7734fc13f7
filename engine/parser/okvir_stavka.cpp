// The valency-frame road of the final clause check: the frame is prepared
// against the label (reflexive particles, mode, per-language slot 0), the
// members are matched in passes, and each dependent clause that a slot took
// is split off into the result string before the next frame is matched.
#include "engine/parser/okvir_stavka.h"

#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/odvisni_zacetek.h"
#include "engine/records/vozlisca.h"

namespace okvir {

int32_t SteviloMest(const T_VEZAVEGESLA& f) { return f.steviloMest < 0 ? 0 : f.steviloMest > MEST ? MEST : f.steviloMest; }

T_MESTO Mesto(const T_VEZAVEGESLA& f, int32_t i) {
  T_MESTO m;
  if (i < 0 || i >= MEST) return m;
  m.vloga = f.vloge[i];
  m.vrsta = f.vrste[i];
  m.zastavice = static_cast<uint32_t>(f.zastaviceMest[i]);
  m.id = static_cast<uint32_t>(f.idBesede[i]);
  m.idOznake = static_cast<uint32_t>(f.idOznake[i]);
  return m;
}

void ZapisiMesto(T_VEZAVEGESLA* f, int32_t i, const T_MESTO& m) {
  if (i < 0 || i >= MEST) return;
  f->vloge[i] = m.vloga;
  f->vrste[i] = m.vrsta;
  f->zastaviceMest[i] = static_cast<int32_t>(m.zastavice);
  f->idBesede[i] = static_cast<int32_t>(m.id);
  f->idOznake[i] = static_cast<int32_t>(m.idOznake);
}

int32_t VrstaMesta(const T_VEZAVEGESLA& f, int32_t i) { return i >= 0 && i < SteviloMest(f) ? f.vrste[i] : 0; }

bool ImaVrsto(const T_VEZAVEGESLA& f, int32_t v) {
  for (int32_t i = 0; i < SteviloMest(f); ++i)
    if (f.vrste[i] == v) return true;
  return false;
}

bool Vsebuje(const char* t, int32_t n, const char* s) {
  for (int32_t i = 0; i < n && t[i] != 0; ++i)
    if (JeNa(t, n, i, s)) return true;
  return false;
}

uint32_t SestnajstiskoNa(const char* t, int32_t n, int32_t i) {
  if (t == nullptr || i < 0 || i >= n) return 0;
  return PreberiSestnajstisko(t + i, t + n, nullptr);
}

namespace {

// The bracket walk of the node at t (t[0] is "("): its length through the
// matching ")", or -1 - i when the text ends first at i (a NUL or n).
int32_t ZapriVozlisce(const char* t, int32_t n) {
  int32_t globina = 0;
  int32_t i = 0;
  for (; i < n; ++i) {
    // Letters and digits, the bulk of a node, sort above both brackets and
    // the NUL: one test passes them.
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c > ')') continue;
    if (c == 0) break;
    if (c == '(') ++globina;
    if (c == ')' && --globina == 0) return i + 1;
  }
  return -1 - i;
}

}  // namespace

int32_t DolzinaVozlisca(const char* t, int32_t n) {
  if (t == nullptr || n <= 0 || t[0] != '(') return 0;
  const int32_t d = ZapriVozlisce(t, n);
  return d >= 0 ? d : n;
}

int32_t DolzinaVozliscaVBesedilu(const char* t, int32_t n) {
  if (t == nullptr || n <= 0 || t[0] != '(') return 0;
  const int32_t d = ZapriVozlisce(t, n);
  return d >= 0 ? d : -1 - d;
}

bool Zamenjaj(char* t, int32_t kapaciteta, int32_t od, int32_t n, const char* s, int32_t m) {
  const int32_t d = ocena_stavka::Dolzina(t, kapaciteta);
  if (od < 0 || n < 0 || m < 0 || od > d || n > d - od) return false;
  if (static_cast<int64_t>(d) - n + m > kapaciteta - 1) return false;
  std::memmove(t + od + m, t + od + n, static_cast<size_t>(d - od - n + 1));
  if (m > 0) std::memmove(t + od, s, static_cast<size_t>(m));
  return true;
}

int32_t VrstaPoCrki(char c) {
  switch (c) {
    case 'a': return LEKS_A;
    case 'j': return LEKS_J;
    case 'c': return LEKS_C;
    case 'n': return LEKS_N;
    case 'k': return LEKS_K;
    default: return LEKS;
  }
}

bool SprejmeVrsto(int32_t mesto, uint32_t zm, int32_t naslednja, int32_t clan, int32_t zc) {
  const bool brezY = (zm & MESTO_LEKS_Y) == 0;
  if (mesto == LEKS && ((brezY && Med(clan, LEKS_A, LEKS_J, LEKS_C, LEKS_N, LEKS_K)) || clan == PDO_Y)) return true;
  if (Med(mesto, LEKS, LEKS_J, LEKS_C, LEKS_N, LEKS_K) && clan == PDO_VPRASAJ && brezY) return true;
  if (Med(mesto, LEKS, LEKS_J, LEKS_C, LEKS_N) && clan == PDO_KLIC && brezY) return true;
  if (Med(mesto, 28, 30, 31, 39) && Med(clan, PREDMET4, PRD)) return true;
  if (mesto == 33 && ((clan == PREDMET1 && (zc & 3) == 0) || (clan == LEKS_N && zc == 2))) return true;
  if (Med(mesto, 34, 35) && ((Med(clan, PREDMET4, PRD) && (zc & 3) == 0) || (clan == LEKS_K && zc == 6))) return true;
  if (mesto == PREDMET4 && clan == GOVOR && !Med(naslednja, 28, 29, 30, 39)) return true;
  if (Med(mesto, 28, 29, 30, 39) && clan == GOVOR) return true;
  return mesto == 31;
}

}  // namespace okvir

using namespace okvir;

namespace {

// The free reflexive dative "si" weighs its clause down a little, so that
// where "si" also reads as the auxiliary ("kaj si naredil?") that reading
// wins.
constexpr int64_t KAZEN_PROSTEGA_SI = -1000000;

// Opis1 letters 0, 1 and 3 say nothing or third person singular neuter.
bool OpisTretjaEdnina(const char* opis) {
  return (opis[0] == 0 || opis[0] == 's') && (opis[1] == 0 || opis[1] == 'e') && (opis[3] == 0 || opis[3] == 't');
}

// A working copy of a frame's slots with room for the one slot a
// rearrangement inserts before it removes one.
struct T_MESTA {
  T_MESTO m[MEST + 1];
  int32_t n = 0;

  explicit T_MESTA(const T_VEZAVEGESLA& f) : n(SteviloMest(f)) {
    for (int32_t i = 0; i < n; ++i) m[i] = Mesto(f, i);
  }
  // The first slot from 1 on of one of the kinds whose flags lack 0x4; -1 none.
  template <class... V>
  int32_t Prvo(V... vrste) const {
    for (int32_t i = 1; i < n; ++i)
      if (Med<int32_t>(m[i].vrsta, vrste...) && (m[i].zastavice & MESTO_IZKLJUCENO) == 0) return i;
    return -1;
  }
  // Removes slot i; with `kind21` a later kind 21 becomes 19 as it moves.
  void Odstrani(int32_t i, bool kind21) {
    for (int32_t j = i; j + 1 < n; ++j) {
      m[j] = m[j + 1];
      if (kind21 && m[j].vrsta == PDL) m[j].vrsta = POD;
    }
    --n;
  }
  void Vstavi0() {
    for (int32_t j = n; j > 0; --j) m[j] = m[j - 1];
    m[0] = T_MESTO{};
    m[0].vrsta = OSEBEK;
    ++n;
  }
  // Slot 0 takes role, flags, id and tag of slot i (its kind stays).
  void Prevzemi(int32_t i) {
    m[0].vloga = m[i].vloga;
    m[0].zastavice = m[i].zastavice;
    m[0].id = m[i].id;
    m[0].idOznake = m[i].idOznake;
  }
  void Zapisi(T_VEZAVEGESLA* f) const {
    const int32_t k = n > MEST ? MEST : n;
    for (int32_t i = 0; i < k; ++i) ZapisiMesto(f, i, m[i]);
    f->steviloMest = k;
  }
};

// The frame of a pass after a split without a next frame: a subject, then
// an object of kind 9 (or 4) and one of kind 8 (or 5), all optional.
void PrivzetiOkvir(T_VEZAVEGESLA* f, bool parameter13) {
  std::memset(f, 0, sizeof *f);
  f->zastavice = 0x40;
  f->steviloMest = 3;
  const uint8_t vloge[3] = {1, 3, 2};
  const uint8_t vrste[3] = {OSEBEK, static_cast<uint8_t>(parameter13 ? PREDMET3 : PRI),
                            static_cast<uint8_t>(parameter13 ? PREDMET4 : PRD)};
  for (int32_t i = 0; i < 3; ++i) {
    f->vloge[i] = vloge[i];
    f->vrste[i] = vrste[i];
    f->zastaviceMest[i] = MESTO_NEOBVEZNO;
  }
}

// The frame's flags test of a complement clause code 4 to 6.
bool KodaClenaUstreza(uint8_t koda, uint32_t f) {
  return !((koda == 4 && (f & 0x40) == 0) || (koda == 5 && (f & 0x80) == 0) || (koda == 6 && (f & 0x100) == 0));
}

}  // namespace

ROkvirStavka::ROkvirStavka(PrAnaliza1* a, T_OCENA_STAVKA* o) : a_(a), o_(o), k_(o->kandidat) {
  prvi_ = k_->Okvir1;
  drugi_ = k_->Okvir2;
  tretji_ = k_->Okvir3;
}

T_VEZAVEGESLA& ROkvirStavka::Okvir() const { return *k_->Okvir1; }
bool ROkvirStavka::Parameter(int32_t k) const { return a_->VrniParameterJezika(k) != 0; }
char ROkvirStavka::Atribut(int32_t i) const { return o_->oznaka[ocena_stavka::PRVI_ATRIBUT + i]; }
int32_t ROkvirStavka::StMest() const { return SteviloMest(Okvir()); }
int32_t ROkvirStavka::DolzinaW() const { return ocena_stavka::Dolzina(o_->W, ocena_stavka::KAPACITETA_W); }

bool ROkvirStavka::Preveri() {
  if (k_->Okvir1 == nullptr || o_->okvir == nullptr) return false;
  bool v = PreveriPredKopijo() && IzberiOkvir() && PreveriProtiOznaki();
  o_->V = 0;
  prehod.pricakovanaOblika = k_->Zahteva1;
  while (v) {
    v = Prehod() && PreveriPrehod();
    o_->cakajoce = prehod.caka;
    o_->steviloPDO = prehod.pdo;
    o_->zastaviceOkvirja = Okvir().zastavice;
    if (!v || prehod.drugiStavek == 0) break;
    v = o_->V + 1 < NAJVEC_PREHODOV && LociDrugiStavek();
  }
  k_->Okvir1 = prvi_;
  k_->Okvir2 = drugi_;
  k_->Okvir3 = tretji_;
  return v;
}

// The first frame against the label, the special lemma and the
// reflexive particles.
bool ROkvirStavka::PreveriPredKopijo() {
  const uint32_t f = Zastavice(Okvir());
  const char a8 = Atribut(8);
  const int32_t koda = a_->kodaJezika;
  if (a8 == 't' && ImaPrislovnoOznako(o_->W, a_->zbirka) != 0) return false;
  if (a8 == 'n' && (f & 0x4) != 0) return false;
  if ((f & 0x2000000) != 0 && a8 == 't' && (koda == 0 || a_->NajdiPosebnoLemo(o_->W) != 1)) return false;
  if (koda == 0) {
    char& r8 = o_->AtributR(8);
    if (r8 == 't' && a_->NajdiPosebnoLemo(o_->W) != 0) {
      if (o_->WIma("(*LOCy")) return false;
      if (o_->AtributR(3) != '-') o_->popravek -= 500000000;
      o_->AtributR(15) = 'n';
    } else if (r8 == 'n' && a_->NajdiPosebnoLemo(o_->W) == 1) {
      r8 = 't';
    }
  }
  if ((f & 0x2) != 0) o_->AtributR(8) = o_->AtributR(8) == 't' ? 'n' : 't';
  // Frame flag 0x8 goes with particle bit 1 (moved to bit 4), 0x10 with bit 2 (to 8).
  // A "si" the frame lacks, with no infinitive to take it, is the free
  // reflexive dative any verb admits ("naredil si je pas", "smo si
  // pomagali"), as on the road without a frame; an extra "se" is not.
  struct {
    uint32_t okvir;
    uint8_t bit, premaknjen;
    bool prost;
  } const povratni[2] = {{0x8, 1, 4, false}, {0x10, 2, 8, true}};
  for (const auto& p : povratni) {
    const bool okvir = (f & p.okvir) != 0, clenek = (k_->Povratni & p.bit) != 0;
    if (okvir && !clenek && !(Atribut(0) == 'l' && Atribut(1) == 's')) return false;
    if (!okvir && clenek && p.prost && k_->Dopolnilo1 == 0) {
      o_->popravek = SestejOceni(o_->popravek, KAZEN_PROSTEGA_SI);
      continue;
    }
    if (!okvir && clenek) {
      if (k_->Dopolnilo1 == 0 || (k_->Povratni & p.premaknjen) != 0) return false;
      k_->Povratni = static_cast<uint8_t>((k_->Povratni & ~p.bit) | p.premaknjen);
    }
  }
  return !((k_->Povratni & (4 | 8)) != 0 && k_->Dopolnilo1 == 0);
}

// The frame to match by the mode, copied into the working record and
// rearranged so that slot 0 is the subject slot of this clause.
bool ROkvirStavka::IzberiOkvir() {
  o_->R6 = '-';
  const bool ima2 = k_->ImaOkvir2 != 0 && drugi_ != nullptr;
  T_VEZAVEGESLA* w = o_->okvir;
  if (o_->M == 0) {
    if ((Zastavice(*prvi_) & 0x1000) != 0 || (ima2 && (Zastavice(*drugi_) & 0x1000) != 0)) return false;
  } else {
    if (o_->M == 2) {
      if ((Zastavice(*prvi_) & 0x1000) != 0 || !ima2) return false;
      std::memmove(w, drugi_, sizeof *w);
    } else {
      if (ima2 && (Zastavice(*drugi_) & 0x1000) != 0) return false;
      std::memmove(w, prvi_, sizeof *w);
    }
    k_->Okvir1 = w;
    const uint32_t f = Zastavice(*w);
    const uint8_t kc = k_->KodaClena;
    if ((f & 0x2000) != 0 || (kc == 1 && (f & 0x30000) != 0) || (kc == 2 && (f & 0x10000) == 0) ||
        (kc == 3 && (f & 0x20000) == 0))
      return false;
    const int32_t koda = a_->kodaJezika;
    if (koda == 0 || koda == 1) {
      if (!PreurediSlovensko(w)) return false;
    } else if (koda == 2 || koda == 4) {
      if (!PreurediAngl(w)) return false;
    } else {
      return false;
    }
    if (o_->M == 2) {
      k_->Okvir1 = prvi_;
      k_->Okvir2 = w;
    }
  }
  if (o_->S == 2) o_->R[notacija::POLOZAJ_LOCILA_STAVKA] = ';';
  if (k_->KodaClena > 3 && (k_->Lastnosti & 0x4) != 0) return false;
  return k_->Dopolnilo1 != 0 || KodaClenaUstreza(k_->KodaClena, Zastavice(Okvir()));
}

// Slot 0 in language codes 0 and 1: a subject slot takes over the first
// free object slot; a frame without one falls back to an impersonal clause.
bool ROkvirStavka::PreurediSlovensko(T_VEZAVEGESLA* w) {
  const uint32_t L = k_->Lastnosti;
  bool nadomestno = false;
  if ((L & 0x2) != 0) {
    auto primeren = [&](const T_VEZAVEGESLA* f) {
      return ImaVrsto(*f, PREDMET2) || ((L & 0x10000) != 0 && ImaVrsto(*f, PREDMET4));
    };
    const bool ima2 = k_->ImaOkvir2 != 0 && drugi_ != nullptr, ima3 = k_->ImaOkvir3 != 0 && tretji_ != nullptr;
    nadomestno = !(ImaVrsto(*w, PREDMET2) || (o_->M != 2 && ((ima2 && primeren(drugi_)) || (ima3 && primeren(tretji_)))));
  }
  if (!nadomestno && ((L & 0x8) == 0 || (k_->Dopolnilo1 != 0 && o_->M != 2))) {
    T_MESTA s(*w);
    if (s.n == 0 || s.m[0].vrsta != OSEBEK) {
      if (!((Zastavice(*w) & 0x1000) != 0 && s.n > 0 && s.m[0].vrsta == PREDMET4)) return false;
      o_->Atribut(7) = 'v';
      s.m[0].vrsta = OSEBEK;
      for (int32_t i = 1; i < s.n; ++i)
        if (s.m[i].vrsta == PDL) s.m[i].vrsta = POD;
    } else {
      if (s.m[0].vloga != 0) o_->R6 = CrkaVloge(s.m[0].vloga);
      const int32_t j = s.Prvo(PREDMET4, 28, 30, 39);
      if (j < 0) return false;
      s.Prevzemi(j);
      s.Odstrani(j, true);
    }
    s.Zapisi(w);
    return true;
  }
  const char* opis = k_->Opis1;
  if (a_->kodaJezika == 0 && o_->S == 1 && k_->Osebek == 0 && OpisTretjaEdnina(opis)) {
    o_->S = 2;
    return true;
  }
  return false;
}

// Slot 0 in language codes 2 and 4.
bool ROkvirStavka::PreurediAngl(T_VEZAVEGESLA* w) {
  T_MESTA s(*w);
  bool izjema = true;
  if ((k_->Lastnosti & 0x8) != 0) {
    const char* prd = std::strstr(o_->W, "PRD");
    const char* gnd = std::strstr(o_->W, "GND");
    const bool dopolnilo = k_->Dopolnilo1 == 't' && prd != nullptr && (gnd == nullptr || gnd < prd);
    const bool dvaPRD = s.n > 1 && s.m[0].vrsta == PRD && (s.m[0].zastavice & MESTO_IZKLJUCENO) == 0 &&
                        s.m[1].vrsta == PRD;
    izjema = dopolnilo || dvaPRD;
    if (!izjema) {
      if (s.n == 0 || s.m[0].vrsta != OSEBEK) return false;
      if (s.m[0].vloga != 0) {
        if ((s.m[0].zastavice & 0x10000) != 0) return false;
        o_->R6 = CrkaVloge(s.m[0].vloga);
      }
      const int32_t j = s.Prvo(PRI);
      if (j < 0) return false;
      s.Prevzemi(j);
      s.Odstrani(j, false);
    }
  }
  if (izjema) {
    if (s.n > 0 && s.m[0].vrsta == OSEBEK) {
      if ((s.m[0].zastavice & 0x10000) != 0) return false;
      o_->R6 = CrkaVloge(s.m[0].vloga);
    } else {
      s.Vstavi0();
    }
    const int32_t j = s.Prvo(PRD, 28, 30, 39);
    if (j < 0 || (s.m[j].vloga == 0 && s.m[j].id == 0)) return false;
    s.Prevzemi(j);
    s.Odstrani(j, true);
  }
  s.Zapisi(w);
  return true;
}

// The frame's flags against the label.
bool ROkvirStavka::PreveriProtiOznaki() {
  const T_VEZAVEGESLA& okv = Okvir();
  const uint32_t f = Zastavice(okv);
  const char a0 = Atribut(0), a4 = Atribut(4), a5 = Atribut(5), a6 = Atribut(6);
  if (a4 == 'v' ? (f & 0x40000) != 0 : (f & 0x80000) != 0) return false;
  if ((a5 == 's' && (f & 0x800000) != 0) || (Med(a5, 'p', 'e') && (f & 0x100000) != 0) ||
      (Med(a5, 'r', 'j') && (f & 0x200) != 0))
    return false;
  if (((f & 0x400) != 0 && a6 != 'c') || ((f & 0x800) != 0 && !Med(a6, 's', '-'))) return false;
  if (a0 == 'v' ? (f & 0x200000) != 0 : (f & 0x4000000) != 0) return false;
  if ((f & 0x8000000) != 0) {
    if (!Med(a4, 'p', 'v')) return false;
    o_->AtributR(4) = 'g';
  }
  if (a4 == 'g' ? (f & 0x1000000) != 0 : (f & 0x10000000) != 0) return false;
  if (k_->Deleznik != 100 && (StMest() == 0 || !Med<int32_t>(VrstaMesta(okv, 0), OSEBEK, 24)) &&
      !ImaVrsto(okv, OSEBEK) && !OpisTretjaEdnina(k_->Opis1))
    return false;
  if ((k_->Lastnosti & 0x200) != 0 && k_->Opis1[1] == 'm' && k_->Opis1[3] == 'd') o_->popravek -= 10;
  if (k_->Dopolnilo1 != 0) {
    for (int32_t i = 0; i < StMest(); ++i) {
      const T_MESTO m = Mesto(okv, i);
      if (Med<int32_t>(m.vrsta, 14, 15, 16, 17, 20, 32, 36) && m.id != 0) {
        k_->Dopolnilo1 = 0;
        k_->Dopolnilo2 = 0;
        break;
      }
    }
  }
  return true;
}

// Whether a slot of a prepositional object's preposition (kind 13, the
// object's role) took a member: the member that names one of the object's
// prepositions is the prepositional object itself.
bool ROkvirStavka::PredlogPredmetaZaseden(const T_VEZAVEGESLA& okv, uint8_t vloga) const {
  for (int32_t j = 0; j < StMest(); ++j) {
    const T_MESTO m = Mesto(okv, j);
    if (m.vrsta == PREDLOZNA && m.vloga == vloga && prehod.uporabe[j] != 0) return true;
  }
  return false;
}

// Whether the clause continues a main clause whose verbless first members a
// dependent clause interrupted ("Knjigo, ki jo je kupil, je prebral."): the
// nearest clause of the splitter before it that opens as a dependent clause
// follows one without a verb (the clauses between are the dependent
// clause's tentative cuts), and the continuation starts with the subject
// carried over from before the interruption, an empty group without words
// ("(-NOZn", three letters, ":[/]"). Those first members may hold the
// verb's object.
bool ROkvirStavka::NadaljujePrekinjeni() const {
  if (a_->kodaJezika != KODA_SL || k_->Niz == nullptr) return false;
  const int32_t s = a_->trenutniStavek;
  if (s < 2 || s >= a_->steviloStavkov) return false;
  int32_t odvisni = s - 1;
  while (odvisni >= 1 && !OdpiraOdvisniStavek(*a_, odvisni)) --odvisni;
  if (odvisni < 1 || a_->StavekZGlagolom(odvisni - 1)) return false;
  const int32_t n = static_cast<int32_t>(std::min<uint64_t>(k_->Dolzina, T_STANJE_ANALIZE::NAJDALJSI_NIZ));
  constexpr char kPrenesen[] = "(-NOZn";
  constexpr int32_t kCrk = 3;
  for (int32_t i = 0; i < n && k_->Niz[i] != 0; ++i) {
    if (JeNa(k_->Niz, n, i, kPrenesen) && JeNa(k_->Niz, n, i + static_cast<int32_t>(sizeof kPrenesen) - 1 + kCrk, ":[/]"))
      return true;
  }
  return false;
}

// Whether the clause is an infinitive after a coordinating conjunction that
// shares the verb governing the infinitive before it (Slovenian, participle
// kind 5, which only that clause gets): it shares that infinitive's object
// too ("Pravila moramo poznati in upostevati", "Janez se mora uciti in
// razvijati").
bool ROkvirStavka::PriredniNedolocnik() const {
  constexpr uint8_t PRIREDNI_NEDOLOCNIK = 5;
  return a_->kodaJezika == KODA_SL && k_->Deleznik == PRIREDNI_NEDOLOCNIK;
}

// What the pass left. Each slot taken at most once; an obligatory slot
// left empty becomes an elided object where it may (an object the clause
// shares or continues), else refuses; an
// obligatory prepositional object is filled by the member that took the
// slot of its preposition.
bool ROkvirStavka::PreveriPrehod() {
  const T_VEZAVEGESLA& okv = Okvir();
  for (int32_t i = 0; i < StMest(); ++i) {
    if (prehod.uporabe[i] > 1) return false;
    const T_MESTO m = Mesto(okv, i);
    if ((m.zastavice & (MESTO_NEOBVEZNO | MESTO_NEOBVEZNO2)) != 0 || prehod.uporabe[i] != 0) continue;
    if (m.vrsta == PRI && PredlogPredmetaZaseden(okv, m.vloga)) continue;
    const bool predmet = m.vloga != 0 && Med<int32_t>(m.vrsta, 5, 8, 28, 29, 30, 31, 39);
    const bool v = predmet && (Atribut(4) == 'v' || NadaljujePrekinjeni() || PriredniNedolocnik());
    if (predmet && (v || o_->WIma("PDOk:") || o_->WIma("PDO?:"))) {
      char skupina[sizeof notacija::kIzpuscenPredmet4];
      std::memcpy(skupina, Parameter(13) ? notacija::kIzpuscenPredmet4 : notacija::kIzpuscenPredmetD, sizeof skupina);
      skupina[2] = CrkaVloge(m.vloga);
      PrepisanW();
      if (!o_->DodajW(o_->W[0] == 0 ? skupina + 1 : skupina)) return false;
      o_->popravek -= v ? 1000000 : 500000;
      if (!o_->WIma("PDOk:")) {
        if (char* q = std::strstr(o_->W, "PDO?:")) {
          q[3] = 'k';
          q[4] = ';';
        }
      }
    } else if (!(i == 0 && m.vrsta == OSEBEK && prehod.drugiStavek != 0 && prehod.pricakovanaOblika != 0 &&
                 o_->V <= 1)) {
      return false;
    }
  }
  return PreveriPonovljeneVloge();
}

// Two members with one role digit pass only as two pronoun subjects that
// agree, or when the second is an OSZ group marked '=' or 'p'.
bool ROkvirStavka::PreveriPonovljeneVloge() {
  static constexpr char kOSZ[] = "SFR:(-DSF:(-JED:(-OSZ", kNOZ[] = "SFR:(-DSF:(-JED:(-NOZ";
  constexpr int32_t ZAIMEK = 18;  // the OSZ or NOZ node inside the group
  const int32_t n = DolzinaW();
  const char* w = o_->W;
  for (int32_t d = 0; d < VLOG; ++d) {
    if (prehod.vloge[d] <= 1) continue;
    int32_t skupine[2], najdenih = 0;
    for (int32_t i = 0; i + 1 < n && najdenih < 2; ++i)
      if (w[i] == '(' && w[i + 1] == '0' + d) skupine[najdenih++] = JeNa(w, n, i + 2, "SFR") ? i : i + 6;
    if (najdenih < 2) return false;
    bool zaimka = true;
    for (int32_t g : skupine) zaimka = zaimka && (JeNa(w, n, g + 2, kOSZ) || JeNa(w, n, g + 2, kNOZ));
    const int32_t g1 = skupine[0] + ZAIMEK, g2 = skupine[1] + ZAIMEK;
    const bool enako = zaimka && g1 + 9 <= n && g2 + 9 <= n && std::memcmp(w + g1 + 6, w + g2 + 6, 3) == 0;
    if (!enako && !JeNa(w, n, skupine[1] + 2, "SFR:(-DSF:(-JED:(-OSZ=") &&
        !JeNa(w, n, skupine[1] + 2, "SFR:(-DSF:(-JED:(-OSZp"))
      return false;
  }
  return true;
}

// The split of the dependent clause and the frame of the next pass.
bool ROkvirStavka::LociDrugiStavek() {
  if (!PremakniClaneVR()) return false;
  char dst[] = ",(-DST-tv--:";
  dst[2] = CrkaVloge(prehod.drugiStavek);
  if (k_->Zastavice3 & 0x4) dst[6] = 'd';
  if (k_->Zastavice3 & 0x8) dst[6] = 'n';
  if (o_->M == 2) {
    dst[8] = 't';
    o_->AtributR(7) = 'v';
  }
  const int32_t dr = ocena_stavka::Dolzina(o_->R, ocena_stavka::KAPACITETA_R);
  const bool zacetek = dr > 0 && Med(o_->R[dr - 1], ':', ';');
  if (!o_->DodajR(zacetek ? dst + 1 : dst)) return false;
  if (k_->ImaOkvir2 != 0 && k_->Okvir2 != nullptr && (Zastavice(*k_->Okvir2) & 0x400) != 0 && dst[6] != 'c') return false;
  return NaslednjiOkvir();
}

// The members fitted or marked in this pass (and the '-'-marked ones that
// belong to the clause around the dependent one) move behind the label in R;
// the dependent clause stays in W for the next pass.
bool ROkvirStavka::PremakniClaneVR() {
  PrepisanW();
  char* w = o_->W;
  const int32_t n = DolzinaW();
  const bool p2 = Parameter(2);
  const bool brezGSE = (Zastavice(Okvir()) & 0x8) == 0;
  bool pvd = false, prejsnjiOstane = false;
  int32_t pisi = 0;  // end of the compacted W
  int32_t p = 0;
  while (p < n && w[p] == '(') {
    const int32_t d = DolzinaVozlisca(w + p, n - p);
    const char* m = w + p;
    const char o = m[1];
    const bool jePVD = JeNa(m, d, 2, "PVD");
    bool premakni = o != '-';
    if (o == '-') {
      premakni = (JeNa(m, d, 2, "LOC") && (Znak(m, d, 5) == 'z' || (Znak(m, d, 5) == 'x' && !pvd))) ||
                 JeNa(m, d, 2, "VPR") || (JeNa(m, d, 2, "PDO") && JeNa(m, d, 9, "ODV")) ||
                 (JeNa(m, d, 2, "VEZ") && Znak(m, d, 5) != ':' && Znak(m, d, 5) != 0);
    }
    if (brezGSE && JeNa(m, d, 0, "(*PVD:(-GSE")) premakni = false;
    if (p2 && pvd && o == '*') premakni = false;
    if (prejsnjiOstane && JeNa(m, d, 0, "(*LOCr")) premakni = false;
    if (!premakni && !pvd && p2 && (JeNa(m, d, 2, "PR1") || JeNa(m, d, 2, "POD") || JeNa(m, d, 2, "PRD") || JeNa(m, d, 2, "PRI"))) {
      if (!JeNa(m, d, 8, "ZBR") && !JeNa(m, d, 6, "(-SFR:(-DSF:(-JED:(-VPR") && !JeNa(m, d, 6, "(-SFR:(-DSF:(-PFR:(-DPF:(-VPR"))
        return false;
    }
    if (premakni) {
      const int32_t dr = ocena_stavka::Dolzina(o_->R, ocena_stavka::KAPACITETA_R);
      if (dr > 0 && !Med(o_->R[dr - 1], ':', ';') && !o_->DodajR(",")) return false;
      if (!ocena_stavka::Dodaj(o_->R, ocena_stavka::KAPACITETA_R, m, d)) return false;
    } else {
      // Compacting moves text only towards the start of W.
      if (pisi > 0) w[pisi++] = ',';
      std::memmove(w + pisi, m, static_cast<size_t>(d));
      pisi += d;
    }
    prejsnjiOstane = !premakni;
    if (jePVD && o != '*') pvd = true;
    p += d;
    if (p >= n || w[p] != ',') break;
    ++p;
  }
  // Text after W's top level (its closing ")") stays behind the members.
  if (p < n && p > pisi) std::memmove(w + pisi, w + p, static_cast<size_t>(n - p));
  w[pisi + (p < n ? n - p : 0)] = 0;
  return true;
}

// The frame of the next pass: the second frame after pass 0, the third after
// later ones, else the default frame; the label and reflexive checks again for it.
bool ROkvirStavka::NaslednjiOkvir() {
  const int32_t V = o_->V;
  prehod.pricakovanaOblika = V == 0 && k_->Zahteva2 != 0 ? 2 : 0;
  T_VEZAVEGESLA* w = o_->okvir;
  const T_VEZAVEGESLA* izvor = nullptr;
  if (V == 0 && k_->ImaOkvir2 != 0) izvor = k_->Okvir2;
  if (V > 0 && k_->ImaOkvir3 != 0) izvor = tretji_;
  const uint8_t P = k_->Povratni;
  if (izvor != nullptr) {
    if (izvor != w) std::memmove(w, izvor, sizeof *w);
    const uint32_t f = Zastavice(*w);
    if (V == 0) {
      const bool tretji8 = k_->Zahteva2 != 0 && k_->ImaOkvir3 != 0 && tretji_ != nullptr && (Zastavice(*tretji_) & 0x8);
      const bool tretji10 = k_->Zahteva2 != 0 && k_->ImaOkvir3 != 0 && tretji_ != nullptr && (Zastavice(*tretji_) & 0x10);
      if (((f & 0x8) && !(P & (0x4 | 0x1))) || (!(f & 0x8) && (P & 0x4) && !tretji8) || ((f & 0x10) && !(P & 0x8)) ||
          (!(f & 0x10) && (P & 0x8) && !tretji10))
        return false;
    } else if (((f & 0x8) && !(P & (0x10 | 0x4 | 0x1))) || (!(f & 0x8) && (P & 0x10)) || ((f & 0x10) && !(P & 0x20)) ||
               (!(f & 0x10) && (P & 0x20))) {
      return false;
    }
    if (!((f & 0x20) != 0 || (V == 0 && (o_->M == 0 || o_->M == 2) && (Zastavice(*prvi_) & 0x20) != 0)))
      k_->Dovoljeno |= 0x80;
    if (Atribut(8) == 'n' && (f & 0x4) != 0) return false;
    if ((f & 0x2000000) != 0 && Atribut(8) == 't' && (a_->kodaJezika == 0 || a_->NajdiPosebnoLemo(o_->W) == 0))
      return false;
    if ((f & 0x2) != 0) o_->AtributR(8) = o_->AtributR(8) == 't' ? 'n' : 't';
  } else {
    if ((Zastavice(Okvir()) & 0x20) == 0) k_->Dovoljeno |= 0x80;
    PrivzetiOkvir(w, Parameter(13));
  }
  k_->Okvir1 = w;
  if (!KodaClenaUstreza(k_->KodaClena, Zastavice(*w))) return false;
  ++o_->V;
  return true;
}

int32_t PrAnaliza1::PreveriOkvirStavka(T_OCENA_STAVKA* o) {
  if (o == nullptr || o->kandidat == nullptr || o->W == nullptr || o->R == nullptr || o->oznaka == nullptr) return 0;
  ROkvirStavka okvir(this, o);
  return okvir.Preveri() ? 1 : 0;
}
