// PreveriUjemanjeOsebka: the personal-pronoun nodes ("(-OSZ") of a clause
// against the predicate's agreement letters. Depending on the language a
// pronoun that agrees becomes the elided subject (its fifth attribute ";"),
// changes its first attribute (p pronoun, n no subject, = agreeing), lowers
// the score, or a clash rules the clause out.
#include <cstring>

#include "engine/evaluation/besedilo_analize.h"
#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/skupine.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

// The extent of a node from its "(" through its ")"; empty when absent.
struct Obseg {
  int64_t od = -1, do_ = -1;
  bool Vsebuje(int64_t p) const { return od >= 0 && p > od && p < do_; }
};

Obseg ObsegVozlisca(const BesediloAnalize& t, int64_t zacetek) {
  Obseg o;
  if (zacetek < 0) return o;
  o.od = zacetek;
  o.do_ = zacetek + VrniDolzinoVozlisca(t.Od(zacetek), 0) - 1;
  return o;
}

}  // namespace

int32_t PrAnalizaOcenjevalnik::PreveriUjemanjeOsebka(char* niz, const T_STANJE_ANALIZE* kandidat,
                                                     const char* oznaka, int64_t* ocenaUjemanja) {
  if (niz == nullptr || lastnik == nullptr) return 0;
  int64_t lokalna = 0;
  int64_t& s = ocenaUjemanja ? *ocenaUjemanja : lokalna;
  const BesediloAnalize t(niz);
  const int32_t jezik = lastnik->kodaJezika;
  // The predicate's letters: number, gender and person.
  const char P = kandidat ? kandidat->Opis1[1] : 0;
  const char G = kandidat ? kandidat->Opis1[0] : 0;
  const char N = kandidat ? kandidat->Opis1[3] : 0;
  const char oznaka9 = oznaka && strnlen(oznaka, 10) == 10 ? oznaka[9] : 0;
  // Only the pronoun nodes are changed or refuse the clause: a clause
  // without one needs none of the subject, predicate and apposition
  // extents below.
  const int64_t prviZaimek = t.Najdi("(-OSZ");
  if (prviZaimek < 0) return 0;

  // The subject, whether it blocks an elided one, and its own pronoun.
  const int64_t osb = t.Najdi("OSB:(");
  const Obseg osebek = ObsegVozlisca(t, osb >= 2 ? osb - 2 : -1);
  bool blokiran = false;
  int64_t atributiOsebka = -1;
  if (osb >= 2) {
    char lastnosti[DOLZINA_LASTNOSTI];
    memset(lastnosti, '-', sizeof lastnosti);
    lastnik->DolociLastnostiSkupine(t.Od(osb + 4), lastnosti, 0, SKUPINA_CELA, 0, 0, 0);
    blokiran = lastnosti[LASTNOST_CLOVESKO] == 'n' || t.Na(osb, "OSB:(-SFR:(-DSF:(-JED:(-SAZk");
    static constexpr char kZaimek[] = "(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ";
    const int64_t z = t.Najdi(kZaimek, osb);
    if (z >= 0 && z < osebek.do_) atributiOsebka = z + static_cast<int64_t>(sizeof kZaimek) - 1;
  }
  int64_t pod = t.Najdi("POD:(");
  if (pod < 0) pod = t.Najdi("NPD:(");
  const Obseg povedek = ObsegVozlisca(t, pod >= 2 ? pod - 2 : -1);
  const int64_t plo = t.Najdi("PLO");
  const Obseg pristavek = ObsegVozlisca(t, plo >= 2 ? plo - 2 : -1);

  for (int64_t i = prviZaimek; i >= 0; i = t.Najdi("(-OSZ", i + 1)) {
    char* a = niz + i + 5;  // a[0] is a1 ... a[4] is a5 (0 past the end)
    const char a1 = t[i + 5], a2 = t[i + 6], a3 = t[i + 7], a4 = t[i + 8], a5 = t[i + 9];
    const bool vOsebku = osebek.Vsebuje(i), vPovedku = povedek.Vsebuje(i), vPristavku = pristavek.Vsebuje(i);
    const bool znotraj = vOsebku || vPovedku || vPristavku;
    // The agreement of a '-' pronoun in German, English and French.
    const bool ujema = a2 == P && !blokiran && (a3 == G || G == 0 || (a3 == '-' && a2 == 'm')) && a4 == N;
    if (jezik == KODA_SL) {
      if (a1 == 'p') {
        if (P && t[i + 6]) a[1] = N == 'v' ? 'e' : P;
        if (G && t[i + 7]) a[2] = G;
        if (N && t[i + 8]) a[3] = N;
      } else if (a1 == 'n') {
        if ((a2 == P || (N == 'v' && a2 == 'e')) && (a3 == G || a3 == '-' || (N == 'v' && a3 == 'm')) && a4 == N &&
            !blokiran && a5 != ';' && a5 != 0 && !(t.Vsebuje("OSB:(-SFR:(-DSF:(-JED:(-NOZ") && oznaka9 == 'g') &&
            !znotraj) {
          a[4] = ';';
          if (a2 == 'e' && a4 == 'd') Dodaj(s, -10);
          if (a2 == 'm' && a4 == 'p') Dodaj(s, -200000);
        }
      }
    } else if (jezik == KODA_DE) {
      if (a1 == 'p') {
        if ((P && a2 != '-' && a2 != P) || (G && a3 != '-' && a3 != G) || (N && a4 != '-' && a4 != N)) return -1;
      } else if (a1 == 'n') {
        if (a2 == P && (a3 == G || a3 == '-') && a4 == N && !blokiran && a5 != ';' && a5 != 0 && !znotraj) {
          a[4] = ';';
          Dodaj(s, -10000);
        }
      } else if (a1 == '-') {
        if (!ujema)
          a[0] = 'n';
        else if (vOsebku || vPovedku)
          a[0] = 'n';
        else if (vPristavku)
          ;
        else if (a4 == 'p' || a4 == 'd')
          a[0] = 'p';
        else if ((a3 == G && a3 != '-') || a2 == 'm')
          a[0] = '=';
      }
    } else if (jezik == KODA_EN || jezik == KODA_FR) {
      if (a1 == 'p') {
        if ((a2 != '-' && a2 != P) || (G && a3 != '-' && a3 != G) || (a4 != '-' && a4 != N)) return -1;
      } else if (a1 == '-') {
        if (!ujema) {
          a[0] = 'n';
          if (G == 0 && a2 == 'd') Dodaj(s, -1000);
        } else if (vOsebku || vPovedku) {
          a[0] = 'n';
        } else if (vPristavku) {
        } else if (a4 == 'p' || a4 == 'd') {
          a[0] = 'p';
        } else if (atributiOsebka >= 0 && t[atributiOsebka + 1] == a2 && t[atributiOsebka + 2] == a3 &&
                   t[atributiOsebka + 3] == a4) {
        } else if ((a3 == G && a3 != '-') || a2 == 'm') {
          a[0] = '=';
          if (G == 0) Dodaj(s, -1000);
        } else if (G != 0) {
        } else if (a3 == 'm' || a3 == 's') {
          a[0] = '=';
          Dodaj(s, -1000);
        } else if (a2 == 'd') {
          Dodaj(s, -1000);
        }
      }
    }
  }
  return 0;
}
