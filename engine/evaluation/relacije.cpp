// Relation scoring: what the lexicon knows of the ids of the graph turned
// into scores. Valency of the predicate heads against the roles the walk
// found filled, attribute penalties of ids, scored id pairs from related
// descriptions and roles, and the common description lists of coordinated
// members.
#include <cstring>
#include <memory>
#include <new>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/skupine.h"

using namespace ocenjevalnik;

namespace {

// Ids with this bit set are not looked up as lexicon entries: the sense and group passes skip
// them, and the pair pass treats them as pseudo ids when they stand second.
constexpr uint32_t kVrhnjiBit = 0x80000000u;
// Property bits of descriptions read here.
constexpr int32_t kVecPomenov = 4;     // one of several senses, weak
constexpr int32_t kRedekPomen = 8;     // a rare sense
constexpr int32_t kOsebe = 16;         // denotes persons
constexpr int32_t kNeosebe = 32;       // denotes non-persons
// Role pairs run from the first role code to the vocative's.
constexpr int32_t kPrvaVloga = RELACIJA_VLOGA + 8;  // 96
constexpr int32_t kZadnjaVloga = 175;
// Description lists read per id (position 0 is the key itself), and the
// distinct ids of one group's lists.
constexpr int32_t kSeznama = 200;
// When a table of this size is full, further new ids are dropped, while those already in it go on
// being counted.
constexpr int32_t kIdjevSkupine = 300;
// The summary record counts its pair scores in 16 bits.
constexpr int32_t kNajvecOcenParov = 65535;

bool JeCrkaC(char c) { return c == 'c' || c == 'C'; }

}  // namespace

// Records a score for two ids under a relation, found by linear search. Returns 0 when the entry
// exists or was added, -1 when there is no table or it cannot grow.
int32_t PrAnalizaOcenjevalnik::DodajOcenoPara(uint32_t prvi, uint32_t drugi, uint8_t relacija, int64_t vrednost,
                                              int16_t par) {
  if (oceneParov == nullptr) return -1;
  for (int32_t i = 0; i < steviloOcenParov; ++i) {
    T_OCENA_PARA& e = oceneParov[i];
    if (e.Prvi == prvi && e.Drugi == drugi && e.Relacija == relacija) {
      // The entry belongs to the constituent pair that created it. If pair 3 stored 400, another
      // 400 from pair 3 is added, but the same ids met again through pair 7 leave the score as it
      // is.
      if (e.Par == par) e.Ocena = Pristej(e.Ocena, vrednost);
      return 0;
    }
  }
  if (steviloOcenParov >= kapacitetaOcenParov) {
    if (kapacitetaOcenParov + OCEN_PAROV > kNajvecOcenParov) return -1;
    // The old table is released after the new one has been allocated and filled, so a failed
    // allocation loses no stored score.
    T_OCENA_PARA* nov = new (std::nothrow) T_OCENA_PARA[kapacitetaOcenParov + OCEN_PAROV]();
    if (nov == nullptr) return -1;
    for (int32_t i = 0; i < steviloOcenParov; ++i) nov[i] = oceneParov[i];
    delete[] oceneParov;
    oceneParov = nov;
    kapacitetaOcenParov += OCEN_PAROV;
  }
  oceneParov[steviloOcenParov++] = T_OCENA_PARA{prvi, drugi, vrednost, relacija, par};
  return 0;
}

int32_t PrAnalizaOcenjevalnik::OceniRelacije(int32_t) {
  if (cleni == nullptr || !Pripravljen()) return 0;
  // The order matters: OceniPare can set VLOGA_Z_IDJI in znakiVlog, and OceniValenco tests that
  // flag, so it has to run before it.
  OceniValenco();
  OceniLastnosti();
  OceniPare();
  OceniSkupine();
  return 0;
}

// Pass 1: a predicate sense whose role the analysis fills with the wrong
// kind of group, or leaves to a node the lexicon excludes, loses score.
void PrAnalizaOcenjevalnik::OceniValenco() {
  PrAnaliza1* a = lastnik;
  const int32_t koda = a ? a->kodaJezika : 0;
  for (int32_t del = 0; del < DELOV; ++del) {
    const int32_t h = jedroPovedka[del];
    if (h < 0 || h >= steviloClenov) continue;
    const T_CLEN_GRAFA& jedro = cleni[h];
    // Senses past IDJEV_JEDRA have no row in valencniZnaki; OceniPare gives them valency 0 for the
    // same reason.
    const int32_t idjev = jedro.SteviloId < IDJEV_JEDRA ? jedro.SteviloId : IDJEV_JEDRA;
    for (int32_t k = 0; k < idjev; ++k) {
      const uint32_t id = idji[jedro.PrviId + k];
      for (int32_t r = 1; r <= VLOG; ++r) {
        const uint8_t v = valencniZnaki[del][k][r - 1], f = znakiVlog[del][r - 1];
        const bool zapolnjena = (f & VLOGA_ZAPOLNJENA) != 0;
        // A forbidden role filled by something without ids. The amount does not fit 32 bits, and
        // the loop goes on, so several such roles add up.
        if ((v & VALENCA_PREPOVEDANO) && zapolnjena && !(f & VLOGA_Z_IDJI)) DodajOceno(id, -6000000000);
        const char* n = vozliscaVlog[del][r - 1];
        // What follows judges a filled role by its node text. Roles filled with ids or taking part
        // in a pair are left out here; OceniPare scores id pairs itself.
        if (!(v & 15) || !zapolnjena || (f & (VLOGA_Z_IDJI | VLOGA_V_PARU)) || n == nullptr) continue;
        int64_t rezultat = 0;
        if (notacija::JeKategorija(n, notacija::kat::GOV)) {
          if (v & VALENCA_CLOVESKO) rezultat = -100000000;
        }
        if (rezultat == 0 && a != nullptr) {
          // Steps over a five-character wrapper to the node inside: "(-PZV:(-PRE:" is read from
          // "(-PRE:". The length test guarantees that n[6] lies within the text.
          if (n[0] == '(' && n[1] != 0 && strnlen(n, 7) == 7 && n[6] == '(' &&
              !notacija::JeKategorija(n, notacija::kat::SFR))
            n += 6;
          // Prefilled with dashes, so a letter that stays unset matches neither 'n' nor 'd' and
          // brings no penalty.
          char l[DOLZINA_LASTNOSTI + 1] = "---------";
          if (notacija::JeKategorija(n, notacija::kat::SFR)) {
            a->DolociLastnostiSkupine(n, l, 0, SKUPINA_PRVI_CLEN, 0, 0, 0);
            const char c = l[LASTNOST_CLOVESKO];
            // 'n' clashes with a role that wants a person, 'd' with one that wants a thing.
            if ((c == 'n' && (v & VALENCA_CLOVESKO)) || (c == 'd' && (v & VALENCA_STVARNO))) {
              // Penalty by what the group is: personal pronouns and plain
              // nouns of the wrong kind differ.
              if (del == 1 && r == 1) rezultat = -1;
              else if (l[LASTNOST_JEDRO] == 'o') {
                if (koda != KODA_SL) rezultat = -80000000;
                else if (l[0] == 'd' && l[1] == 'm' && l[2] == 's') rezultat = -10000000;
                else if (l[0] == 't' && l[2] == 's' && trenutniNiz && strncmp(trenutniNiz, "(-STAr", 6) == 0)
                  rezultat = -1000000;
                else rezultat = -80000000;
              } else {
                // A person filling a thing's role costs five times as much when the first letter
                // is 'p': -50000000 against -10000000.
                rezultat = l[0] == 'p' && c == 'd' ? -50000000 : -10000000;
              }
            } else if ((c == 'n' && (v & VALENCA_CLOVESKO_3)) || (c == 'd' && (v & VALENCA_STVARNO_3))) {
              rezultat = -1;
            }
          }
          // Second look, at the properties of the whole group instead of its first member. Nodes
          // outside the SFR category get just this check, and a clash costs 1.
          if (rezultat == 0) {
            char l0[DOLZINA_LASTNOSTI + 1] = "---------";
            a->DolociLastnostiSkupine(n, l0, 0, SKUPINA_CELA, 0, 0, 0);
            const char c = l0[LASTNOST_CLOVESKO];
            if ((c == 'n' && (v & VALENCA_CLOVESKO)) || (c == 'd' && (v & VALENCA_STVARNO))) rezultat = -1;
          }
        }
        if (rezultat != 0) {
          DodajOceno(id, rezultat);
          // One mismatch per sense: later roles are not examined, not even for the forbidden-role
          // penalty above.
          break;
        }
      }
    }
  }
}

// Pass 2: rare and weak senses.
void PrAnalizaOcenjevalnik::OceniLastnosti() {
  for (int32_t c = 0; c < steviloClenov; ++c)
    for (int32_t i = 0; i < cleni[c].SteviloId; ++i) {
      const uint32_t id = idji[cleni[c].PrviId + i];
      if (id == 0 || (id & kVrhnjiBit)) continue;
      const int32_t b = OpisId(id).zastavice;
      // The two bits add up: a sense with both gets -101000. OceniPare charges the same bits
      // again, far more heavily, where a constituent has several senses.
      const int64_t s = ((b & kVecPomenov) ? -100000 : 0) + ((b & kRedekPomen) ? -1000 : 0);
      if (s != 0) DodajOceno(id, s);
    }
}

// Pass 3: every id pair of every possible pair of constituents.
void PrAnalizaOcenjevalnik::OceniPare() {
  PrZbirka* z = lastnik ? lastnik->zbirka : nullptr;
  const int32_t koda = lastnik ? lastnik->kodaJezika : 0;
  // What the lexicon says of each id, read once.
  std::unique_ptr<T_OPIS_ID[]> opisi(new (std::nothrow) T_OPIS_ID[steviloId > 0 ? steviloId : 1]);
  if (!opisi || kodeRelacij.tabela == nullptr || sorodniIdji.tabela == nullptr) return;
  for (int32_t i = 0; i < steviloId; ++i) opisi[i] = OpisId(idji[i]);

  for (int32_t n = 0; n < steviloParov; ++n) {
    const T_MoZnIpAr& par = pari[n];
    if (par.Prvi < 0 || par.Prvi >= steviloClenov || par.Drugi < 0 || par.Drugi >= steviloClenov) continue;
    const T_CLEN_GRAFA& ca = cleni[par.Prvi];
    const T_CLEN_GRAFA& cb = cleni[par.Drugi];
    // Two constituents that both carry a Sklic are not scored against each other.
    if ((ca.Sklic != 0 && cb.Sklic != 0) || ca.SteviloId == 0 || cb.SteviloId == 0) continue;
    const int32_t rel = par.Relacija;
    const int16_t indeks = static_cast<int16_t>(n);
    for (int32_t j = 0; j < cb.SteviloId; ++j) {
      const uint32_t b = idji[cb.PrviId + j];
      const bool psevdo = b == 0 || (b & kVrhnjiBit);
      int32_t sorodnih = 0;
      if (!psevdo && z != nullptr)
        sorodnih = z->VrniSorodneOpise(static_cast<int32_t>(b), kodeRelacij.tabela, sorodniIdji.tabela, SORODNIH);
      if (sorodnih < 0) sorodnih = 0;
      if (sorodnih > SORODNIH) sorodnih = SORODNIH;
      const char razredB = psevdo ? '-' : opisi[cb.PrviId + j].razred;
      // A pseudo id has no description, so the constituent's VrstaZaimka supplies the person and
      // non-person bits tested further down.
      const int32_t bitiB = psevdo ? cb.VrstaZaimka : opisi[cb.PrviId + j].zastavice;
      for (int32_t i = 0; i < ca.SteviloId; ++i) {
        const uint32_t id = idji[ca.PrviId + i];
        if (id == 0) continue;
        const T_OPIS_ID& oa = opisi[ca.PrviId + i];
        // Class letters.
        if (JeCrkaC(oa.razred) && JeCrkaC(razredB)) DodajOcenoPara(id, b, par.Relacija, 400, indeks);
        else if (rel == RELACIJA_PRIPETA && JeCrkaC(oa.razred)) DodajOcenoPara(id, b, par.Relacija, -10100, indeks);
        // Weak and rare senses among several.
        if (ca.SteviloId > 1) {
          // This runs once per id of the other constituent: against three ids, a weak sense is
          // charged 3 times 1200000. A lone sense is spared, having no rival.
          if (oa.zastavice & kVecPomenov) DodajOceno(id, -1200000);
          if (oa.zastavice & kRedekPomen) DodajOceno(id, -200000);
        }
        if (cb.SteviloId > 1 && !psevdo) {
          if (bitiB & kVecPomenov) DodajOceno(b, -1200000);
          if (bitiB & kRedekPomen) DodajOceno(b, -200000);
        }
        // Related descriptions of b that name a's parent under this relation.
        const uint32_t x = oa.povezan != 0 ? static_cast<uint32_t>(oa.povezan) : id;
        for (int32_t s = 0; s < sorodnih; ++s) {
          // Offsets from the relation code grade the evidence: +0 strongly for, +2 mildly for, +4
          // mildly against, +6 strongly against. Other codes are ignored.
          const int32_t c = kodeRelacij[s];
          if (static_cast<uint32_t>(sorodniIdji[s]) != x) continue;
          int64_t v;
          int32_t krat;
          if (c == rel) v = 10000000, krat = 5;
          else if (c == rel + 2) v = 600000, krat = 2;
          else if (c == rel + 4) v = -600000, krat = 2;
          else if (c == rel + 6) v = -10000000, krat = 5;
          else continue;
          // Two equal neighbours count as one stronger hit, and the second is consumed. A third
          // equal one would be scored separately, as a single.
          if (s + 1 < sorodnih && sorodniIdji[s + 1] == sorodniIdji[s] && kodeRelacij[s + 1] == c) {
            v *= krat;
            ++s;
          }
          // Reached just by a doubled exact match: 10000000 * 5 = 50000000, raised to 250000000. A
          // doubled +2 gives 1200000 and gets no bonus.
          if (v > 20000000) v += 200000000;
          DodajOcenoPara(id, b, par.Relacija, v, indeks);
        }
        // Roles of a predicate head.
        if (rel < kPrvaVloga || rel > kZadnjaVloga || par.Del < 1 || par.Del > DELOV) continue;
        const int32_t del = par.Del - 1;
        // Role codes come in blocks of eight: 96 to 103 give role 1, 104 to 111 role 2. From
        // RELACIJA_ZVA on, the last role is taken.
        const int32_t vloga = rel >= RELACIJA_ZVA ? VLOG : (rel - kPrvaVloga) / 8 + 1;
        uint8_t v;
        if (rel >= RELACIJA_ZVA) {
          // The vocative asks for a person whatever the head's own valency says.
          v = VALENCA_CLOVESKO;
          // The flag makes zapolnjena true below, so in English a non-person vocative costs
          // -300000000 instead of -600000.
          if (koda == KODA_EN) znakiVlog[del][VLOG - 1] |= VLOGA_Z_IDJI;
        } else {
          // Row i is the head's i-th sense, so this relies on par.Prvi being the predicate head of
          // this del.
          v = i < IDJEV_JEDRA ? valencniZnaki[del][i][vloga - 1] : 0;
        }
        if (v & (VALENCA_CLOVESKO | VALENCA_STVARNO | VALENCA_PREPOVEDANO)) {
          bool pozitivna = false;
          // A positive score already stored for the same ids and relation waives the valency
          // penalties, the mild ones included. The class and related-description scores must
          // therefore be added before this point.
          for (int32_t e = 0; e < steviloOcenParov && !pozitivna; ++e) {
            const T_OCENA_PARA& o = oceneParov[e];
            pozitivna = o.Relacija == par.Relacija && o.Prvi == id && o.Drugi == b && o.Ocena > 0;
          }
          if (pozitivna) continue;
        }
        if (v & VALENCA_PREPOVEDANO) DodajOcenoPara(id, b, par.Relacija, -2000000000, indeks);
        // A sense with both bits or neither is undecided and causes no clash.
        const bool osebe = (bitiB & kOsebe) && !(bitiB & kNeosebe);
        const bool neosebe = (bitiB & kNeosebe) && !(bitiB & kOsebe);
        const bool zapolnjena = (znakiVlog[del][vloga - 1] & VLOGA_Z_IDJI) != 0;
        if (((v & VALENCA_CLOVESKO) && neosebe) || ((v & VALENCA_STVARNO) && osebe)) {
          // Mismatch cost: -10000 for role 1 of the second predicate, -300000000 where the role is
          // already filled with ids, -600000 otherwise.
          const int64_t s = del == 1 && rel >= kPrvaVloga && rel <= kPrvaVloga + 7 ? -10000
                            : zapolnjena                                          ? -300000000
                                                                                  : -600000;
          DodajOcenoPara(id, b, par.Relacija, s, indeks);
        } else if (((v & VALENCA_CLOVESKO_3) && neosebe) || ((v & VALENCA_STVARNO_3) && osebe)) {
          DodajOcenoPara(id, b, par.Relacija, zapolnjena ? -3000 : -600, indeks);
        }
      }
    }
  }
}

// Pass 4: coordinated members that share a description list; the id listed
// by all members (or all but one) is each member's preferred sense.
void PrAnalizaOcenjevalnik::OceniSkupine() {
  PrZbirka* z = lastnik ? lastnik->zbirka : nullptr;
  struct T_VNOS {
    // clanov counts the members whose lists hold the id; vsota sums its best position in each of
    // those lists, so a smaller sum means a closer description.
    int32_t id, clanov, vsota;
  };
  std::unique_ptr<T_VNOS[]> skupni(new (std::nothrow) T_VNOS[kIdjevSkupine]);
  std::unique_ptr<T_VNOS[]> clana(new (std::nothrow) T_VNOS[kIdjevSkupine]);
  int32_t seznam[kSeznama];
  if (!skupni || !clana) return;
  // The list of id: its key at position 0, then the lexicon's list.
  auto Seznam = [&](uint32_t id) {
    const int32_t kljuc = OpisId(id).kljuc;
    // The buffer is shared: each call overwrites the previous list, so callers must finish with
    // one before asking for the next.
    seznam[0] = kljuc;
    int32_t n = z ? z->VrniPrviSeznamOpisa(kljuc, seznam + 1, kSeznama - 1) : 0;
    if (n < 0) n = 0;
    if (n > kSeznama - 1) n = kSeznama - 1;
    return n + 1;
  };
  for (int32_t g = 0; g < steviloSkupin; ++g) {
    T_SKUPINA_CLENOV& s = skupine[g];
    // Reset before the range check, so a group that is skipped still holds a defined result.
    s.Ocena = 100;
    s.Izbrana = 0;
    if (s.PrviClan < 0 || s.SteviloClanov <= 0 || s.PrviClan + s.SteviloClanov > dolzinaClanov) continue;
    int32_t steviloSkupnih = 0;
    for (int32_t m = 0; m < s.SteviloClanov; ++m) {
      const int32_t c = clani[s.PrviClan + m];
      // A member skipped here still counts in SteviloClanov and so uses up the one absence
      // tolerated below.
      if (c < 0 || c >= steviloClenov) continue;
      int32_t steviloClana = 0;
      for (int32_t i = 0; i < cleni[c].SteviloId; ++i) {
        const uint32_t id = idji[cleni[c].PrviId + i];
        if (id == 0 || (id & kVrhnjiBit)) continue;
        const int32_t n = Seznam(id);
        for (int32_t p = 0; p < n; ++p) {
          int32_t k = 0;
          while (k < steviloClana && clana[k].id != seznam[p]) ++k;
          if (k < steviloClana) {
            // Within one member an id is kept once, at its smallest position, so several senses
            // listing it do not inflate the member count.
            if (p < clana[k].vsota) clana[k].vsota = p;
          } else if (steviloClana < kIdjevSkupine) {
            clana[steviloClana++] = T_VNOS{seznam[p], 1, p};
          }
        }
      }
      for (int32_t k = 0; k < steviloClana; ++k) {
        int32_t q = 0;
        while (q < steviloSkupnih && skupni[q].id != clana[k].id) ++q;
        if (q < steviloSkupnih) {
          ++skupni[q].clanov;
          // With the id at position 0 in one member and 2 in another, the entry becomes clanov 2,
          // vsota 2.
          skupni[q].vsota += clana[k].vsota;
        } else if (steviloSkupnih < kIdjevSkupine) {
          skupni[steviloSkupnih++] = clana[k];
        }
      }
    }
    if (steviloSkupnih == 0) continue;
    int32_t naj = 0;
    for (int32_t q = 1; q < steviloSkupnih; ++q) {
      const T_VNOS& e = skupni[q];
      const T_VNOS& b = skupni[naj];
      // A zero sum means the id was met just as a key, and such an entry yields to the first one
      // with a nonzero sum. Among the rest, more members win, then the smaller sum; 3 members with
      // sum 5 beat 2 with sum 1. Full ties keep the earlier entry.
      if (e.vsota != 0 &&
          (b.vsota == 0 || e.clanov > b.clanov || (e.clanov == b.clanov && e.vsota < b.vsota)))
        naj = q;
    }
    const T_VNOS& b = skupni[naj];
    // Two members must both list the id; of three, two are enough, and of four, three.
    if (b.clanov < 2 || b.clanov < s.SteviloClanov - 1) continue;
    s.Izbrana = 1;
    for (int32_t m = 0; m < s.SteviloClanov && m < T_SKUPINA_CLENOV::IZBRANIH; ++m) {
      // 0 stays for a member none of whose senses lists the chosen id, or whose constituent index
      // is out of range.
      s.IzbraniId[m] = 0;
      const int32_t c = clani[s.PrviClan + m];
      if (c < 0 || c >= steviloClenov) continue;
      // The first matching sense in constituent order is taken, even if a later one lists the id
      // nearer the front.
      for (int32_t i = 0; i < cleni[c].SteviloId && s.IzbraniId[m] == 0; ++i) {
        const uint32_t id = idji[cleni[c].PrviId + i];
        if (id == 0 || (id & kVrhnjiBit)) continue;
        const int32_t n = Seznam(id);
        for (int32_t p = 0; p < n; ++p)
          if (seznam[p] == b.id) {
            s.IzbraniId[m] = id;
            break;
          }
      }
    }
  }
}
