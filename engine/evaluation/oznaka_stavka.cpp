// Scores that read the bracketed analysis itself: the clause label with the
// sentence's final punctuation and the kinds of nodes the clause holds
// (OceniOznakoStavka), the structure of a constituent string (OceniZgradbo),
// and the agreement of personal-pronoun nodes with the predicate
// (PreveriUjemanjeOsebka).
//
// Positions count from the string's "(": 1 the marker, 2 to 4 the category;
// a clause label's attribute letters follow from 5 and its first child opens
// at 22. Every read goes through Znak/Na, which see 0 past the end.
#include <cstring>
#include <initializer_list>

#include "engine/evaluation/besedilo_analize.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/skupine.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

// The sentence-end facts the label rules read.
struct KonecStavka {
  int32_t zadnja = -1;           // L: the clause's last word position
  bool zadnjiStavek = true;      // the clause is the sentence's last
  int32_t naslednjaZadnja = -1;  // the next clause's last word, -1 none
  bool naZacetku = false;        // the clause starts at the sentence's first word
};

// An index outside the clause table keeps the defaults: no last word, so the tests on that word
// fail, and the clause counts as the sentence's last. Konec lies one past the last word: with
// Konec 8 the last word is 7, or 6 when the sentence closes a quotation.
KonecStavka DolociKonec(const PrAnaliza1& a, int32_t indeks) {
  KonecStavka k;
  if (indeks < 0 || indeks >= a.steviloStavkov || indeks >= meje::STAVKOV) return k;
  const T_STAVEK_POVEDI& s = a.stavki[indeks];
  k.zadnja = s.Konec - 1;
  // A sentence that closes a quotation ends with the quotation mark.
  if ((a.zastaviceStavka & ODSTAVEK_ZAPRE_NAREKOVAJ) && s.Konec - 1 > 0) k.zadnja = s.Konec - 2;
  k.zadnjiStavek = indeks + 1 >= a.steviloStavkov;
  if (!k.zadnjiStavek && indeks + 1 < meje::STAVKOV) k.naslednjaZadnja = a.stavki[indeks + 1].Konec - 1;
  k.naZacetku = s.Zacetek == 0;
  return k;
}

}  // namespace

// Builds a base from the label's marker, adds the label rules, then hands the sum to
// OceniVozlisca, which walks the nodes and returns the total. With zastavicaOznake set the label
// rules are skipped, so dopolnilo stays false and the walk treats the clause as no complement. The
// string must be writable, because the walk can change a letter in it.
int64_t PrAnalizaOcenjevalnik::OceniOznakoStavka(char* niz, int32_t indeksStavka, int32_t zastavicaOznake) {
  if (niz == nullptr || lastnik == nullptr) return 0;
  const BesediloAnalize t(niz);
  const int32_t jezik = lastnik->kodaJezika;
  int64_t s = 0;
  bool dopolnilo = false;
  if (zastavicaOznake) {
    s = t[1] == '=' ? -1000 : 0;
  } else {
    if (t[1] == '-') {
      s = 10000000;
    } else {
      s = t.Vsebuje("(*PVD:(-GSE") ? -800000 : 0;
      // The "=" penalty comes on top of the one for "(*PVD:(-GSE". In a language other than
      // English, a "=" label with "t" at 12 and that node starts at -1400000.
      if (t[1] == '=') {
        if (jezik == KODA_EN)
          s -= t[9] == 'v' ? 1100000 : 1000000;
        else if (t[12] == 't')
          s -= 600000;
      }
    }
    Dodaj(s, OceniPravilaOznake(niz, indeksStavka, &dopolnilo));
  }
  if (jezik == KODA_EN && PreveriPovedkovoDolocilo(niz, lastnik->zbirka))
    Dodaj(s, t[14] == 'p' ? 100000 : -10000000);
  return OceniVozlisca(niz, dopolnilo, s);
}

// The label rules; `dopolnilo` is set for a complement clause.
int64_t PrAnalizaOcenjevalnik::OceniPravilaOznake(const char* niz, int32_t indeksStavka, bool* dopolnilo) {
  PrAnaliza1& a = *lastnik;
  const BesediloAnalize t(niz);
  const int32_t jezik = a.kodaJezika;
  const bool sta = t.Na(2, "STA"), stc = t.Na(2, "STC");
  const KonecStavka k = DolociKonec(a, indeksStavka);
  const int32_t L = k.zadnja;
  // L is -1 when the clause has no known last word; the guard keeps that index from reaching
  // JeBeseda.
  auto jeL = [&](const char* literal) { return L >= 0 && a.JeBeseda(L, literal) != 0; };
  auto naslednjaJeVprasaj = [&] { return k.naslednjaZadnja >= 0 && a.JeBeseda(k.naslednjaZadnja, "!?") != 0; };
  int64_t s = 0;

  if (sta && t[5] == 'd' && (t[6] == 'y' || t[6] == 'q')) Dodaj(s, -1010000000);
  if (sta && t[5] == 'd' && t.Na(24, "LOCzo")) Dodaj(s, -10000000000);
  if (sta && t[5] == 'r') Dodaj(s, t.Vsebuje("(-PRZ") ? -1000 : -100000000);
  if (sta && t[9] == 'v') {
    Dodaj(s, jeL("!!") ? 10000000 : jezik == KODA_EN ? -6500000 : -10000000);
    if (Med(t[5], "doprj") || t[7] == 'o') Dodaj(s, -1000000000);
  }
  // A possible question. It counts as a statement when its last word is not "!?", something speaks
  // for a statement (option off or no settings, "!." or "!!" at the end, or the "(*PVD:(-GPO"
  // pattern) and a following clause ending in "!?" does not claim it. A statement loses points
  // only at the sentence's start; later in the sentence it scores nothing here.
  if (sta && t[7] == 'n' && (t[5] == 'v' || t.Vsebuje("(-VPR"))) {
    const T_LTXNASTAVITVE* nastavitve = a.Nastavitve();
    const bool brezMoznosti = nastavitve == nullptr || nastavitve->moznostAnalize == 0;
    const bool izjavna =
        !jeL("!?") &&
        (brezMoznosti || jeL("!.") || jeL("!!") ||
         (t.Vsebuje("(*PVD:(-GPO") && !t.Vsebuje(":(*PVD:(-GPO") && !t.Vsebuje("(-VPR"))) &&
        (k.zadnjiStavek || jeL("!.") || !naslednjaJeVprasaj());
    if (izjavna) {
      if (k.naZacetku) Dodaj(s, -10000000);
    } else if (t.Na(24, "OSB") || t.Vsebuje("(-VPRs")) {
      Dodaj(s, 20000000);
    } else {
      Dodaj(s, t.Vsebuje("(-VPRp") ? 10100000 : 10000000);
    }
  }
  if (stc && t.Vsebuje("(-VPR")) {
    // Without its own "!?" the clause still gains a little when the next clause ends in one,
    // provided this is not the last clause and does not end in "!.".
    if (jeL("!?"))
      Dodaj(s, 10000000);
    else
      Dodaj(s, !k.zadnjiStavek && !jeL("!.") && naslednjaJeVprasaj() ? 10000 : -10000);
  }
  // Adds to the earlier rule for "r": the two together give -999 with a "(-PRZ" node and -99999999
  // without one.
  if (sta && t[5] == 'r') Dodaj(s, 1);
  if (sta && t.Na(8, "bppstt")) Dodaj(s, -10);
  if (sta && t.Na(8, "bp") && t.Vsebuje("(*LOCyv")) Dodaj(s, -1000000);
  if (sta && t.Na(8, "bppdtt") && t.Vsebuje("(-PDOn:(-ODVd")) Dodaj(s, -10000000);
  if (sta && t[12] == 't' && t.Vsebuje("(*PVD:(-GSE")) Dodaj(s, -500000);
  if (sta && t[20] == 'n') Dodaj(s, -100000);
  if (sta && t[5] == 'l') Dodaj(s, -25000000);
  // In these rules an STC label has its child's category at 8, so the child opens at 6; for STA
  // the same position holds an attribute letter.
  if (stc) {
    *dopolnilo = true;
    const int32_t beseda = L >= 0 ? a.Beseda(L) : -1;
    const bool brezVrednosti = beseda >= 0 && a.vhod->rezervaBesede[beseda] == 0;
    // Applies only in the sentence's last clause, and more strongly when the whole input is a
    // single word. The "!." and "!," bonus is an alternative to it, never an addition.
    if (brezVrednosti && k.zadnjiStavek)
      Dodaj(s, a.vhod->steviloBesed == 1 ? 20000000 : 13000000);
    else if (jeL("!.") || jeL("!,"))
      Dodaj(s, 100000);
    if (t.Na(8, "MED") || (t.Na(8, "LOC") && t.Vsebuje("MED"))) Dodaj(s, jeL("!!") ? 30000000 : 10000000);
    if (t.Na(8, "OSB")) {
      if (t.Vsebuje("(-PLO"))
        Dodaj(s, -50000);
      else if (t.Vsebuje("(-IGP"))
        Dodaj(s, -250000);
    }
    if (t.Na(8, "ZVA") && (t.Vsebuje("(-PLO") || t.Vsebuje("(-IGP"))) Dodaj(s, -100000000);
  }
  // Five word indices under the first child are still accepted; from six on, a PDO child without a
  // VPR node costs more than a 32-bit score could hold.
  if (jezik == KODA_EN && sta && t[22] == '(' && t.Na(24, "PDO") && !t.Vsebuje("(*LOCyv")) {
    const char* otrok = t.Od(22);
    if (NajdiVozlisce(otrok, "VPR", nullptr, nullptr, nullptr, 0) == 0 && ZberiIndekseBesed(otrok, nullptr, 0, 0) > 5)
      Dodaj(s, -5000000000);
  }
  if (jezik == KODA_SL && sta && t[8] == 'b' && t.Na(24, "OSB") && t.Vsebuje("(*LOCyv")) Dodaj(s, -2000000000);
  // Adds to the rule above when both hold. The pair "dn" at 5 and 6 is exempt.
  if (jezik == KODA_SL && sta && Med(t[5], "doprj") && t[8] == 'b' && !(t[5] == 'd' && t[6] == 'n'))
    Dodaj(s, -10000000);
  return s;
}

// The walk over every node of the clause: zones of the predicate, XLE, "+"
// and SFR nodes and of the first argument, word-index groups within them,
// and the rules of single node kinds. Starts from the score s; returns it.
namespace {

struct SprehodVozlisc {
  SprehodVozlisc(char* niz, const PrAnaliza1& a, bool dopolnilo, int64_t ocena)
      : b(niz), t(niz), jezik(a.kodaJezika), predpona(a.vzorecJezika), s(ocena), O(dopolnilo ? 1 : 0) {
    // The position of the first DST decides what a "*PVD:(-GSE" node earns: 510000 with no DST at
    // all, 600000 before it, nothing after it.
    prviDST = t.Najdi("DST");
    // Selects which NOZ letter earns the small bonus in Pomisljaj: 1 looks for "p", 2 for "d", 0
    // for neither.
    C = t.Na(2, "STA") && t[9] == 'g' ? (t[5] == 'v' ? 2 : 1) : 0;
  }

  int64_t Sprehodi() {
    // One pass from left to right. An ORI node is jumped over whole, so neither of its brackets
    // touches the depth; a length of 0 still moves on by one character, which keeps the loop
    // finite.
    for (int64_t i = 0, konec = t.Dolzina(); i < konec;) {
      const char c = t[i];
      if (c == '(') {
        if (t.Na(i + 2, "ORI:")) {
          const int32_t d = VrniDolzinoVozlisca(t.Od(i), 0);
          i += d > 0 ? d : 1;
          continue;
        }
        Odpri(i);
      } else if (c == ')') {
        Zapri();
      } else if (c == '[') {
        // w counts the elements of the open group, so "[3,4,5]" gives 3. n counts them across the
        // groups of the argument zone, but only while zatiranje is 0. Commas outside a group are
        // ignored.
        w = 1;
        vSkupini = true;
        if (zatiranje == 0) ++n;
      } else if (c == ',' && vSkupini) {
        ++w;
        if (zatiranje == 0) ++n;
      } else if (c == ']') {
        KonecSkupine();
      }
      ++i;
    }
    // OSZ and NOZ nodes of two different kinds.
    if (znaki != 0 && znaki != 1 && znaki != 2 && znaki != 4) Dodaj(s, -1);
    return s;
  }

  // The general rules come first and apply whatever the marker; then exactly one branch is taken.
  // XLE is tested before "-", so an XLE node marked "-" opens its zone and skips Pomisljaj. A zone
  // variable is set only when it is 0, so a nested node of the same kind does not move the start.
  void Odpri(int64_t i) {
    ++globina;
    const int64_t m = i + 1;  // the marker
    const int64_t kat = i + 2;
    const char oznacevalec = t[m];
    if (t.Na(kat, "SFR") && zs == 0) zs = globina;
    if (t.Na(kat, "PR4;")) Dodaj(s, -10000000);
    if (t.Na(kat, "PR3:")) Dodaj(s, -1);
    if (t.Na(kat, "STS")) Dodaj(s, -20000000);
    if (t.Na(kat, "POD:(-PFR:(-DPF:(-STV") || t.Na(kat, "NPD:(-PFR:(-DPF:(-STV")) Dodaj(s, -40000000);
    if (jezik == KODA_SL && t.Na(kat, "PDO") && t.Na(m + 8, "PZV") && t.Na(m + 14, "PRE")) {
      const int64_t jed = t.Najdi("JED", m);
      if (jed >= 0 && t.Na(jed + 6, "SAMd")) Dodaj(s, -10000000);
    }
    // O is also nonzero after the first scored "-PDOa:", so an IGP node that follows one is
    // penalised in a clause that is no complement too.
    if (O && t.Na(kat, "IGP")) Dodaj(s, -2000000);
    // Stays set for the rest of the walk: the PR4 penalties below reach only nodes that open
    // before the first OSB.
    if (t.Na(kat, "OSB")) osebek = true;
    if (!osebek) {
      if (jezik == KODA_DE && t.Na(kat, "PR4:")) Dodaj(s, -1);
      if (jezik == KODA_SL && t.Na(kat, "PR4:(-SFR:(-DSF:(-JED:(-SAZ")) Dodaj(s, -1);
    }
    if (oznacevalec == '+') {
      if (jezik == KODA_DE && t.Na(kat, "SVP")) Dodaj(s, 2000000);
      if (zp == 0) zp = globina;
      zatiranje = 0;
    } else if (oznacevalec == '0') {
      if (z0 == 0) z0 = globina;
      zatiranje = 0;
      if (jezik == KODA_SL && osebek) Dodaj(s, 200000);
    } else if (oznacevalec == '*') {
      if (z0 == 0) z0 = globina;
      if (t.Na(m, "*LOCy")) {
        if (jezik == KODA_SL) Dodaj(s, -400000);
      } else if (t.Na(m, "*PVD:(-GSE")) {
        if (prviDST < 0)
          Dodaj(s, 510000);
        else if (i < prviDST)
          Dodaj(s, 600000);
      } else if (t.Na(m, "*PDL")) {
        Dodaj(s, 500000);
      }
      if (t.Na(m, "*PVD:(-GPT:")) Dodaj(s, 350000);
      zatiranje = 0;
    } else if (t.Na(kat, "XLE") && !(t[i + 5] == 'b' && jezik == KODA_SL)) {
      if (zx == 0) zx = globina;
      zatiranje = 0;
    } else if (oznacevalec == '-') {
      Pomisljaj(i);
    } else if (oznacevalec == '=') {
      // nothing
    } else if (t.Na(kat, "DST")) {
      Dodaj(s, -100000);
    } else {
      Argument(i);
    }
  }

  // A node with a role digit (or another marker): its weight, and the first
  // one opens the argument zone.
  void Argument(int64_t i) {
    const int64_t m = i + 1, kat = i + 2;
    int64_t v = 0;
    if (t.Na(kat, "POD:") || t.Na(kat, "NPD:")) {
      v = 300000;
      // Reads the first ";" after the PRV category; when "}" follows at once, the node loses
      // 400000 instead of gaining 300000.
      if (jezik == KODA_DE && t.Na(kat + 4, "(-PFR:(-DPF:(-PRV")) {
        const int64_t podpicje = t.Najdi(";", m + 22);
        if (podpicje >= 0 && t[podpicje + 1] == '}') v = -400000;
      }
    } else if (t.Na(kat, "PDOa:") && (jezik == KODA_EN || jezik == KODA_SL || jezik == KODA_FR)) {
      v = 500000;
    } else if (t.Na(kat, "PDOj:") && jezik == KODA_EN) {
      v = 350000;
    } else if (t.Na(kat, "PR4;")) {
      // Odpri has already taken 10000000 for this node, so it costs 10001000 in all.
      v = -1000;
    } else if (t.Na(kat, "GOV:")) {
      v = jezik == KODA_DE ? 20000000 : 1000000;
    } else if (t.Na(kat, "PDL:")) {
      v = 300000;
    }
    Dodaj(s, v);
    // The first node marked "1" is free; each later one adds 100000.
    if (t[m] == '1') {
      if (k != 0) Dodaj(s, 100000);
      ++k;
    }
    // n starts at 1, not 0, so the bonus in Zapri needs at least one counted element. A PDO whose
    // first child is a PZV starts at -1, and the "-PZV:" child raises it to 0, which lets counting
    // begin; a further PZV makes it 1 and stops counting again.
    if (za == 0) {
      n = 1;
      za = globina;
      zatiranje = t.Na(kat, "PDO") && t.Na(m + 8, "PZV") ? -1 : 0;
    }
  }

  // Rules of the nodes marked "-".
  void Pomisljaj(int64_t i) {
    const int64_t m = i + 1;
    if (za == 0 && t.Na(m, "-PDO") && t.Na(m + 8, "PZV")) zatiranje = -1;
    if (t.Na(m, "-PZV:")) ++zatiranje;

    // B is the score the chain below builds on, so this penalty and one rule of the chain add up.
    // In English a "-PDOn:(-PRF:(-PRSo:{" node with nothing after its ";" and two word indices
    // gets -300000 + 200000 = -100000.
    int64_t B = s;
    if (t.Na(m, "-PDO") && t.Na(m + 5, ":(-PRF:(-PRSo:{")) {
      int64_t p = i + 21;
      while (t[p] != 0 && t[p] != ';' && t[p] != '}') ++p;
      if (t[p] == ';' && t[p + 1] == '}' && ZberiIndekseBesed(t.Od(m + 12), nullptr, 0, 0) > 1)
        B = Pristej(s, -300000);
    }
    // The first match wins, so the longer PDOc patterns must stay ahead of the plain
    // "-PDOc:(-SFR:".
    if (t.Na(m, "-PDOc:(-SFR:(-DSF:(-PFR:(-DPF:(-PRVo:{1;}"))
      s = Pristej(B, 100000);
    else if (t.Na(m, "-PDOc:(-SFR:(-DSF:(-PFR:(-DPF:(-STVgb"))
      s = Pristej(B, 6200011);
    else if (t.Na(m, "-PDOc:(-SFR:"))
      s = Pristej(B, 1100000);
    else if (t.Na(m, "-PDOc:(-PRF"))
      s = Pristej(B, 300000 + 700000 * VejiceSkupine(i + 12));
    else if (t.Na(m, "-PDOa:") && (jezik == KODA_EN || jezik == KODA_SL || jezik == KODA_FR) && O != 2) {
      // Only the first PDOa gets here, because O becomes 2 even when the language's prefix matches
      // and no points are given.
      const size_t d = strnlen(predpona, meje::VZOREC_JEZIKA);
      s = d > 0 && t.Na(i, predpona) ? B : Pristej(B, 400100);
      O = 2;
    } else if (t.Na(m, "-PDOp:") && jezik == KODA_EN) {
      s = Pristej(B, 300000);
    } else if (t.Na(m, "-PDOw:")) {
      // Changes the caller's string, one letter for one letter, so positions stay valid. Outside
      // English a second scoring of the same string finds "p" and no longer gives these points.
      b[m + 4] = 'p';
      s = Pristej(B, 300000);
    } else if (t.Na(m, "-PDO-:") && jezik == KODA_SL) {
      s = Pristej(B, -30000);
    } else if ((t.Na(m, "-PDOn:(-PRF") || t.Na(m, "-PDOi:(-PRF")) && jezik == KODA_EN) {
      s = Pristej(B, 200000);
    } else if (t.Na(m, "-PDOm:") && jezik == KODA_DE) {
      s = Pristej(B, -10000);
    } else if (t.Na(m, "-CLE:")) {
      s = Pristej(B, 50000);
    } else if (t.Na(m, "-NOZ") && jezik == KODA_SL) {
      s = Pristej(B, t[m + 5] == 'd' ? -1500000 : -500000);
    } else if (t.Na(m, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZ=")) {
      s = Pristej(B, 20);
    } else if (t.Na(m, "-DOL")) {
      // Takes back the element that the "[" or comma before it counted.
      s = B;
      --w;
      --n;
    } else if (t.Na(m, "-VEZnp")) {
      s = Pristej(B, 9000000);
    } else {
      s = B;
    }
    if (t.Na(m, "-OSZ") || t.Na(m, "-NOZ")) {
      const char a2 = t[m + 5], a4 = t[m + 7];
      if (a4 == 'd' && a2 == 'e') znaki |= 2;
      if (a4 == 'd' && a2 == 'm') znaki |= 4;
      if (a4 == 'v') znaki |= 1;
    }
    // Position 33 is the pronoun's fifth attribute, where PreveriUjemanjeOsebka writes ";", just
    // as the "=" tested above is its first. Both marks count only if that method ran on the string
    // earlier.
    if (t.Na(m, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZ") && t[m + 33] == ';') Dodaj(s, -1);
    if (t.Na(m, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZnest")) Dodaj(s, -10);
    if (t.Na(m, "-NOZ") && ((C == 1 && t[m + 7] == 'p') || (C == 2 && t[m + 7] == 'd'))) Dodaj(s, 1000);
  }

  // Commas inside the first "[...]" group from position p.
  int64_t VejiceSkupine(int64_t p) const {
    const int64_t z = t.Najdi("[", p);
    if (z < 0) return 0;
    int64_t v = 0;
    for (int64_t q = z + 1; t[q] != 0 && t[q] != ']'; ++q)
      if (t[q] == ',') ++v;
    return v;
  }

  // A zone ends at the first ")" that brings the depth down to its stored value, so one opened at
  // depth 3 ends when its first direct child closes. The argument zone then pays for its elements:
  // one group of three makes n 4 and adds 200000.
  void Zapri() {
    --globina;
    for (int32_t* z : {&z0, &zx, &zp, &zs})
      if (*z != 0 && *z >= globina) *z = 0;
    if (za != 0 && za >= globina) {
      za = 0;
      if (n > 1) Dodaj(s, 50000 * static_cast<int64_t>(n));
    }
  }

  // The zones are not exclusive; a group inside several collects from each. In an XLE zone three
  // elements give 1800000 + 22500000, four give 2400000 + 800000000. Outside an SFR node, two
  // elements add 220000, and 800000 more in Slovene. W is 64-bit so that the large products cannot
  // wrap.
  void KonecSkupine() {
    const int64_t W = w;
    if (z0) Dodaj(s, 10000000 * W);
    if (zx) {
      Dodaj(s, 600000 * W);
      if (W >= 4)
        Dodaj(s, 200000000 * W);
      else if (W == 2 || W == 3)
        Dodaj(s, 7500000 * W);
    }
    if (za) Dodaj(s, 10000 * W);
    if (zp) Dodaj(s, 100 * W);
    if (W > 1 && zs == 0) {
      Dodaj(s, 110000 * W);
      if (jezik == KODA_SL) Dodaj(s, 400000 * W);
    }
    w = 0;
    vSkupini = false;
  }

  char* b;  // the analysis (one rule rewrites a letter)
  const BesediloAnalize t;
  const int32_t jezik;
  const char* predpona;  // the language's preposition prefix, "" for most
  int64_t s;
  int32_t O;             // complement mark: 1 a complement clause, 2 after the first "PDOa"
  int64_t prviDST = -1;
  int32_t C = 0;
  int32_t globina = 0, n = 0, w = 0, zatiranje = 0, k = 0, znaki = 0;
  int32_t z0 = 0, zx = 0, zp = 0, zs = 0, za = 0;  // zone depths, 0 outside
  bool osebek = false, vSkupini = false;
};

}  // namespace

// Relies on the caller's null checks of niz and lastnik. The walker lives only for this
// expression, so its borrowed pointers never outlive their owners.
int64_t PrAnalizaOcenjevalnik::OceniVozlisca(char* niz, bool dopolnilo, int64_t ocenaOznake) {
  return SprehodVozlisc(niz, *lastnik, dopolnilo, ocenaOznake).Sprehodi();
}

// The structure of a constituent string: coordinated word lists and a few
// node kinds. ORI nodes, and SFR nodes inside another node, are passed over.
int64_t PrAnalizaOcenjevalnik::OceniZgradbo(const char* niz) {
  if (niz == nullptr || lastnik == nullptr) return 0;
  const BesediloAnalize t(niz);
  const int32_t jezik = lastnik->kodaJezika;
  int64_t s = 0;
  int32_t globina = 0, m = 0;
  for (int64_t i = 0, konec = t.Dolzina(); i < konec;) {
    const char c = t[i];
    if (c == '(') {
      // An SFR at the top level is still entered; only one inside another node is skipped. Since
      // both brackets of a skipped node are passed, globina stays balanced.
      if (t.Na(i + 2, "ORI:") || (globina > 0 && t.Na(i + 2, "SFR"))) {
        const int32_t d = VrniDolzinoVozlisca(t.Od(i), 0);
        i += d > 0 ? d : 1;
        continue;
      }
      ++globina;
      const int64_t p = i + 1;  // the marker
      if (t.Na(i + 2, "STS")) Dodaj(s, -20000000);
      // One rule per node, the first that matches. The long "-SVPo:" patterns read the pronoun's
      // letters from the outer node, because the SFR between them is skipped and the OSZ under it
      // is never visited.
      if (t[p] == '-') {
        if (t.Na(p, "-CLE:"))
          Dodaj(s, 50000);
        else if (t.Na(p, "-PRK"))
          Dodaj(s, 100000);
        else if ((t.Na(p, "-CLN") && jezik == KODA_FR) || t.Na(p, "-CLNi"))
          Dodaj(s, 105000);
        else if (t.Na(p, "-OSZ") && t[i + 9] == ';' && !Med(t[i + 8], "tpdv"))
          Dodaj(s, -300000);
        else if (t.Na(p, "-SAMd:") || t.Na(p, "-SAZd:"))
          Dodaj(s, -500000);
        else if (t.Na(p, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZp"))
          Dodaj(s, 50);
        else if (t.Na(p, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZ-"))
          Dodaj(s, 10);
        else if (t.Na(p, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZ="))
          Dodaj(s, 20);
        else if (t.Na(p, "-PZAk"))
          Dodaj(s, jezik == KODA_SL ? 300000 : 100000);
        else if (t.Na(p, "-PZAc"))
          Dodaj(s, 50000);
        else if (t.Na(p, "-IMP"))
          Dodaj(s, jezik == KODA_DE ? 2500000 : 10000);
        else if (t.Na(p, "-DOL"))
          --m;
        else if (t.Na(p, "-VEZnp"))
          Dodaj(s, 9000000);
        else if (t.Na(p, "-DPF:(-VPR"))
          Dodaj(s, 100000);
        // Kept outside the chain so that they add to the rule chosen there.
        if (t.Na(p, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZ") && t[p + 33] == ';') Dodaj(s, -1);
        if (t.Na(p, "-SVPo:(-SFR:(-DSF:(-JED:(-OSZnest")) Dodaj(s, -10);
      }
    } else if (c == ')') {
      --globina;
    } else if (c == '[') {
      m = 1;
    } else if (c == ',') {
      if (m != 0) ++m;
    } else if (c == ']') {
      // A list of one element earns nothing. Three elements give 495000, and in Slovene 1200000 +
      // 250000 more, 1945000 in all.
      if (m > 1) {
        Dodaj(s, 165000 * static_cast<int64_t>(m));
        if (jezik == KODA_SL) {
          Dodaj(s, 400000 * static_cast<int64_t>(m));
          if (m > 2) Dodaj(s, 250000);
        }
      }
      m = 0;
    }
    ++i;
  }
  return s;
}
