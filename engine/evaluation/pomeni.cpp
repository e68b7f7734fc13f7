// The choice of one semantic id per constituent and the final score of the
// choices. The choice is greedy: constituents with one id (and first
// alternatives of their chain) are fixed at once, then, round by round, the
// open constituent whose id has the best score with the support of its
// open neighbours is fixed, and fixing it passes its pair scores on.
// Every round fixes one constituent, so at most 80 rounds run.

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/povzetek_ocene.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

// IzberiPomene starts a constituent as ODPRT, or as BREZ_IDJEV when it has no ids. DolociPomen
// moves it to IZBRAN and its open alternatives to IZKLJUCEN. Nothing here returns to ODPRT within
// a run, which is what lets the rounds end.
enum : uint8_t { ODPRT = 0, IZBRAN = 1, BREZ_IDJEV = 2, IZKLJUCEN = 3 };

// The penalty is five million times the bonus, so a mismatch under ";" outweighs a great many
// agreements, while "?" gives only a mild preference.
constexpr int64_t kUjemanjeVida = 100000;
constexpr int64_t kNeujemanjeVida = -500000000000;

// The summary record of the current evaluation.
povzetek::RPogled Povzetek(const PrAnalizaOcenjevalnik& o) {
  const uint8_t* r = o.povzetki.tabela && o.povzetki.stevilo > 0 ? o.povzetki[0] : nullptr;
  return povzetek::RPogled(r, o.dolzinaPovzetka);
}

// The pair score of (prvi, drugi) under the relation; false when there is
// none.
bool OcenaPara(const povzetek::RPogled& pz, uint8_t relacija, uint32_t prvi, uint32_t drugi, int64_t* ocena) {
  // The first matching entry wins. On false *ocena keeps its old value, so callers that reuse one
  // variable must test the result before reading it.
  for (int32_t e = 0; e < pz.Parov(); ++e)
    if (pz.ParRelacija(e) == relacija && pz.ParPrvi(e) == prvi && pz.ParDrugi(e) == drugi) {
      *ocena = pz.ParOcena(e);
      return true;
    }
  return false;
}

// Class letters that carry no aspect count as 'n'.
char RazredVida(char c) { return c == '-' || c == 'g' || c == 'i' || c == 'u' || c == 'v' ? 'n' : c; }

// Position of id among the constituent's ids, -1 when it has none such.
int32_t Polozaj(const PrAnalizaOcenjevalnik& o, const T_CLEN_GRAFA& c, uint32_t id) {
  // An id listed twice is reported at its first position.
  for (int32_t i = 0; i < c.SteviloId; ++i)
    if (o.idji[c.PrviId + i] == id) return i;
  return -1;
}

}  // namespace

// Also gives -1 when IzbraniId is not among the constituent's own ids, so callers must check the
// result before indexing oceneId.
int32_t PrAnalizaOcenjevalnik::PolozajIzbranega(int32_t clen) const {
  if (clen < 0 || clen >= steviloClenov) return -1;
  return Polozaj(*this, cleni[clen], cleni[clen].IzbraniId);
}

// Agreement of the aspect letter of a PDO node with the class letters of
// the ids of its PRE constituent: "?" after the letter asks for it, ";"
// demands it.
void PrAnalizaOcenjevalnik::UjemanjeCrk(bool vOceno) {
  for (int32_t c = 0; c < steviloClenov; ++c) {
    const T_CLEN_GRAFA& k = cleni[c];
    // Reading the second character below is in bounds because the first is known not to be the
    // terminator. A leading "?" has no letter to compare and is passed over.
    if (k.CrkaVida == nullptr || k.CrkaVida[0] == 0 || k.CrkaVida[0] == '?') continue;
    const char l = k.CrkaVida[0], n = k.CrkaVida[1];
    if (n != '?' && n != ';') continue;
    for (int32_t i = 0; i < k.SteviloId; ++i) {
      const uint32_t id = idji[k.PrviId + i];
      // Only the id's class letter is folded, not the node's letter. An id of class 'g' therefore
      // agrees with the text "n?" and gains 100000, but it can never agree with "g?".
      const bool enak = RazredVida(OpisId(id).razred) == l;
      int64_t d = 0;
      if (n == '?' && enak) d = kUjemanjeVida;
      if (n == ';' && !enak) d = kNeujemanjeVida;
      if (d == 0) continue;
      oceneId[k.PrviId + i] = Pristej(oceneId[k.PrviId + i], d);
      // IzberiPomene passes false because nothing is chosen yet. SestejOcene passes true, and then
      // only the chosen id's agreement reaches the total.
      if (vOceno && id == k.IzbraniId) ocena = Pristej(ocena, d);
    }
  }
}

// Two score arrays are at work: oceneId holds what lasts from round to round, delovneOceneId what
// holds for one round only. Scores that depend on which constituents are still open go to the
// second, or they would be added again in every round.
int32_t PrAnalizaOcenjevalnik::IzberiPomene() {
  if (cleni == nullptr || !Pripravljen()) return 0;
  const povzetek::RPogled pz = Povzetek(*this);
  for (int32_t i = 0; i < steviloId; ++i) oceneId[i] = 0;
  for (int32_t c = 0; c < steviloClenov; ++c) {
    T_CLEN_GRAFA& k = cleni[c];
    k.Stanje = k.SteviloId > 0 ? ODPRT : BREZ_IDJEV;
    if (k.SteviloId == 0) continue;
    // A small head start for the first two ids, 2 and 1 points, which settles near ties in favour
    // of the listed order. Later alternatives of a chain do not get it.
    if (k.Sklic == 0 || k.Sklic == k.PrviSklic) {
      oceneId[k.PrviId] += 2;
      if (k.SteviloId > 1) oceneId[k.PrviId + 1] += 1;
    }
    // With CelSklic the score of the constituent's analysis is added once, to the lasting scores.
    // The others with a nonzero Sklic get theirs afresh in each round's working copy, where
    // CelSklic is skipped so that it does not count twice.
    if (k.CelSklic) {
      const int64_t s = OcenaClenaAnalize(k.Sklic);
      if (s != 0)
        for (int32_t i = 0; i < k.SteviloId; ++i) oceneId[k.PrviId + i] = Pristej(oceneId[k.PrviId + i], s);
    }
  }
  UjemanjeCrk(false);
  for (int32_t e = 0; e < pz.Pomenov(); ++e)
    for (int32_t i = 0; i < steviloId; ++i)
      if (idji[i] == pz.PomenId(e)) oceneId[i] = Pristej(oceneId[i], pz.PomenOcena(e));

  // Constituents without a choice are fixed at once.
  for (int32_t c = 0; c < steviloClenov; ++c) {
    const T_CLEN_GRAFA& k = cleni[c];
    if (k.Stanje != ODPRT || k.SteviloId != 1) continue;
    // A single id is fixed early only if no rival can displace it: either Sklic is 0, or the
    // constituent heads its chain and no later constituent shares its PrviSklic. Otherwise it
    // stays open and competes with its alternatives in the rounds.
    bool sam = k.Sklic == 0;
    if (!sam && k.Sklic == k.PrviSklic) {
      sam = true;
      for (int32_t d = c + 1; d < steviloClenov && sam; ++d) sam = cleni[d].PrviSklic != k.PrviSklic;
    }
    if (sam) DolociPomen(c, 0);
  }

  for (;;) {
    // The working scores start again from oceneId, since the last choice may have closed
    // constituents whose support no longer counts.
    for (int32_t i = 0; i < steviloId; ++i) delovneOceneId[i] = oceneId[i];
    auto Dodaj = [&](int32_t polozaj, int64_t d) { delovneOceneId[polozaj] = Pristej(delovneOceneId[polozaj], d); };
    for (int32_t c = 0; c < steviloClenov; ++c) {
      const T_CLEN_GRAFA& k = cleni[c];
      if (k.Stanje != ODPRT || k.CelSklic || k.Sklic == 0) continue;
      const int64_t s = OcenaClenaAnalize(k.Sklic);
      if (s != 0)
        for (int32_t i = 0; i < k.SteviloId; ++i) Dodaj(k.PrviId + i, s);
    }
    // Support of the pairs between open constituents: for C on one side,
    // the scores its ids have with the ids of the other side (and of the
    // other side's alternatives in later pairs of the same kind).
    for (int32_t m = 0; m < steviloParov; ++m) {
      const T_MoZnIpAr& par = pari[m];
      if (par.Prvi < 0 || par.Prvi >= steviloClenov || par.Drugi < 0 || par.Drugi >= steviloClenov) continue;
      for (int32_t stran = 0; stran < 2; ++stran) {
        const bool drugi = stran == 0;  // C is the pair's second constituent
        const int32_t ic = drugi ? par.Drugi : par.Prvi, io = drugi ? par.Prvi : par.Drugi;
        const T_CLEN_GRAFA& c = cleni[ic];
        const T_CLEN_GRAFA& o = cleni[io];
        if (c.Stanje != ODPRT || o.Stanje != ODPRT) continue;
        // A later alternative is not a source of support by itself. Its ids are gathered below
        // together with those of the first alternative, so that one chain gives its support once.
        if (o.Sklic != 0 && o.Sklic != o.PrviSklic) continue;
        // The other side's ids, and those of its alternatives in later pairs.
        int32_t strani[PAROV + 1] = {io};
        int32_t steviloStrani = 1;
        for (int32_t m2 = m + 1; m2 < steviloParov; ++m2) {
          const T_MoZnIpAr& p2 = pari[m2];
          if (p2.Relacija != par.Relacija) continue;
          const int32_t i2c = drugi ? p2.Drugi : p2.Prvi, i2o = drugi ? p2.Prvi : p2.Drugi;
          if (i2c != ic || i2o < 0 || i2o >= steviloClenov || i2o == io) continue;
          // Each later pair adds at most one entry after io, so PAROV + 1 places are enough as
          // long as steviloParov does not exceed PAROV.
          if (o.PrviSklic != 0 && cleni[i2o].PrviSklic == o.PrviSklic) strani[steviloStrani++] = i2o;
        }
        for (int32_t j = 0; j < c.SteviloId; ++j) {
          const uint32_t id = idji[c.PrviId + j];
          auto Ocena = [&](uint32_t drug, int64_t* s) {
            return drugi ? OcenaPara(pz, par.Relacija, drug, id, s) : OcenaPara(pz, par.Relacija, id, drug, s);
          };
          // Over all ids of the other side, e becomes the best pair score, g the number of ids
          // that have one, and pogledanih the number looked at.
          int64_t e = INT64_MIN, s = 0;
          int32_t g = 0, pogledanih = 0;
          for (int32_t q = 0; q < steviloStrani; ++q)
            for (int32_t i = 0, x = strani[q]; i < cleni[x].SteviloId; ++i, ++pogledanih)
              if (Ocena(idji[cleni[x].PrviId + i], &s)) {
                ++g;
                if (s > e) e = s;
              }
          // A negative score with the other side's first id costs 3 points, with its second id 1
          // point, whatever its size. These two ids are the ones given the head start at the
          // beginning.
          int64_t d = 0;
          if (o.SteviloId > 0 && Ocena(idji[o.PrviId], &s) && s < 0) d += 3;
          if (o.SteviloId > 1 && Ocena(idji[o.PrviId + 1], &s) && s < 0) d += 1;
          Dodaj(c.PrviId + j, -d);
          // A positive best score counts twice. A negative one counts only if every id looked at
          // has a score, since otherwise an unscored id is still a way out. With scores -5 and 7
          // the id gets -3 + 14 = 11; with -5 and -2 it gets -4 - 2 = -6; with -5 and no score
          // only -3.
          if (g > 0 && e > 0) Dodaj(c.PrviId + j, Pristej(e, e));
          else if (g > 0 && g == pogledanih && e < 0) Dodaj(c.PrviId + j, e);
        }
      }
    }
    // Support of the chosen coordination groups.
    for (int32_t sg = 0; sg < pz.Skupin(); ++sg)
      for (int32_t g = 0; g < steviloSkupin; ++g) {
        const T_SKUPINA_CLENOV& s = skupine[g];
        if (s.SteviloClanov != pz.SkupinaClanov(sg) || s.PrviClan + s.SteviloClanov > dolzinaClanov) continue;
        bool vsi = true;
        for (int32_t j = 0; j < s.SteviloClanov && vsi; ++j) {
          const T_CLEN_GRAFA& k = cleni[clani[s.PrviClan + j]];
          // A member that is already chosen or excluded rules the group out here. DolociPomen
          // passes the group's score into oceneId when the first member is fixed, so adding it
          // again would count it twice.
          vsi = (k.Stanje == ODPRT || k.Stanje == BREZ_IDJEV) && (k.SteviloId == 0 || Polozaj(*this, k, pz.SkupinaId(sg, j)) >= 0);
        }
        if (!vsi) continue;
        for (int32_t j = 0; j < s.SteviloClanov; ++j) {
          const T_CLEN_GRAFA& k = cleni[clani[s.PrviClan + j]];
          const int32_t i = Polozaj(*this, k, pz.SkupinaId(sg, j));
          if (i >= 0) Dodaj(k.PrviId + i, pz.SkupinaOcena(sg));
        }
      }
    // The best open id is fixed.
    int32_t najC = -1, najI = 0;
    // The first open id is taken whatever its score, so a choice is made even when all are
    // negative. The strict comparison leaves ties to the earlier constituent and the earlier id.
    for (int32_t c = 0; c < steviloClenov; ++c) {
      const T_CLEN_GRAFA& k = cleni[c];
      if (k.Stanje != ODPRT) continue;
      for (int32_t i = 0; i < k.SteviloId; ++i)
        if (najC < 0 || delovneOceneId[k.PrviId + i] > delovneOceneId[cleni[najC].PrviId + najI]) najC = c, najI = i;
    }
    if (najC < 0) break;
    DolociPomen(najC, najI);
  }
  return 0;
}

// An index out of range changes nothing. The order of the steps matters: the state and the
// exclusions come first, so that excluded alternatives receive none of the scores passed on below.
int32_t PrAnalizaOcenjevalnik::DolociPomen(int32_t clen, int32_t izbrani) {
  if (clen < 0 || clen >= steviloClenov || izbrani < 0 || izbrani >= cleni[clen].SteviloId) return 0;
  T_CLEN_GRAFA& c = cleni[clen];
  const povzetek::RPogled pz = Povzetek(*this);
  c.Stanje = IZBRAN;
  c.IzbraniId = idji[c.PrviId + izbrani];
  if (izbrani != 0) c.Preuredi = 1;
  if (c.PrviSklic != 0)
    for (int32_t d = 0; d < steviloClenov; ++d)
      if (d != clen && cleni[d].Stanje == ODPRT && cleni[d].PrviSklic == c.PrviSklic) cleni[d].Stanje = IZKLJUCEN;

  // A pronoun subject of a head whose first role takes things: an
  // unmarked third-person pronoun is taken as neuter.
  for (int32_t m = 0; m < steviloParov; ++m) {
    const T_MoZnIpAr& par = pari[m];
    // Del counts from 1 and is checked before it indexes valencniZnaki. The first pair that passes
    // this test and the valency test ends the search, even if the text is then left as it is.
    if (par.Drugi != clen || par.Relacija != RELACIJA_VLOGA + 8 || par.Del < 1 || par.Del > DELOV) continue;
    if (!(valencniZnaki[par.Del - 1][0][0] & (VALENCA_STVARNO | VALENCA_STVARNO_3))) continue;
    char* v = c.Vozlisce ? Zapisljivo(c.Vozlisce, trenutniNiz) : nullptr;
    // The length test makes positions up to 7 readable. For example "(-NOZte-" becomes "(-NOZtes",
    // while "(-NOZtm-" keeps its last character, as does any text when position 9 of trenutniNiz
    // is 'v'.
    if (v != nullptr && strnlen(v, 8) == 8 && strncmp(v, "(-NOZ", 5) == 0 && v[7] == '-' && v[6] != 'm' &&
        !(trenutniNiz && strnlen(trenutniNiz, 10) == 10 && trenutniNiz[9] == 'v'))
      v[7] = 's';
    break;
  }

  // The chosen id's pair scores pass to the ids of open neighbours.
  for (int32_t m = 0; m < steviloParov; ++m) {
    const T_MoZnIpAr& par = pari[m];
    const bool prvi = par.Prvi == clen;
    if (!prvi && par.Drugi != clen) continue;
    const int32_t id = prvi ? par.Drugi : par.Prvi;
    if (id < 0 || id >= steviloClenov || cleni[id].Stanje != ODPRT) continue;
    T_CLEN_GRAFA& d = cleni[id];
    // When C is first in its pairs, a positive score is credited back to C only from the first
    // listed pair of that relation, so several partners of one kind do not add up. As second
    // constituent C is credited from each pair.
    bool prviTeVrste = true;
    if (prvi)
      for (int32_t m0 = 0; m0 < m && prviTeVrste; ++m0)
        prviTeVrste = !(pari[m0].Prvi == clen && pari[m0].Relacija == par.Relacija);
    for (int32_t e = 0; e < pz.Parov(); ++e) {
      if (pz.ParRelacija(e) != par.Relacija || (prvi ? pz.ParPrvi(e) : pz.ParDrugi(e)) != c.IzbraniId) continue;
      const uint32_t drug = prvi ? pz.ParDrugi(e) : pz.ParPrvi(e);
      const int64_t s = pz.ParOcena(e);
      for (int32_t i = 0; i < d.SteviloId; ++i) {
        if (idji[d.PrviId + i] != drug) continue;
        oceneId[d.PrviId + i] = Pristej(oceneId[d.PrviId + i], s);
        // The count stops at its limit instead of wrapping round to 0.
        if (d.Preuredi < UINT8_MAX) ++d.Preuredi;
        if (s > 0 && (!prvi || prviTeVrste))
          oceneId[c.PrviId + izbrani] = Pristej(oceneId[c.PrviId + izbrani], s);
      }
    }
  }

  // A chosen coordination group that C's choice agrees with.
  for (int32_t sg = 0; sg < pz.Skupin(); ++sg)
    for (int32_t g = 0; g < steviloSkupin; ++g) {
      const T_SKUPINA_CLENOV& s = skupine[g];
      if (s.SteviloClanov != pz.SkupinaClanov(sg) || s.PrviClan + s.SteviloClanov > dolzinaClanov) continue;
      int32_t jc = -1;
      bool vsi = true;
      for (int32_t j = 0; j < s.SteviloClanov && vsi; ++j) {
        const int32_t k = clani[s.PrviClan + j];
        if (k == clen) {
          jc = j;
          // The group counts only if C's chosen id is the one the group has at C's place. The
          // other members must still be undecided, so the score is passed on when the first of
          // them is fixed and not again later.
          vsi = c.IzbraniId == pz.SkupinaId(sg, j);
          continue;
        }
        const T_CLEN_GRAFA& o = cleni[k];
        vsi = (o.Stanje == ODPRT || o.Stanje == BREZ_IDJEV) &&
              (o.SteviloId == 0 || Polozaj(*this, o, pz.SkupinaId(sg, j)) >= 0);
      }
      if (jc < 0 || !vsi) continue;
      for (int32_t j = 0; j < s.SteviloClanov; ++j) {
        const T_CLEN_GRAFA& o = cleni[clani[s.PrviClan + j]];
        const int32_t i = clani[s.PrviClan + j] == clen ? izbrani : Polozaj(*this, o, pz.SkupinaId(sg, j));
        if (i >= 0) oceneId[o.PrviId + i] = Pristej(oceneId[o.PrviId + i], pz.SkupinaOcena(sg));
      }
    }
  return 0;
}

// Runs after the choice, as it reads Stanje and IzbraniId. The id scores are rebuilt from zero,
// but ocena is not reset: everything is added to the value it already holds.
int32_t PrAnalizaOcenjevalnik::SestejOcene() {
  if (cleni == nullptr || !Pripravljen()) return 0;
  const povzetek::RPogled pz = Povzetek(*this);
  for (int32_t i = 0; i < steviloId; ++i) oceneId[i] = 0;
  UjemanjeCrk(true);
  for (int32_t e = 0; e < pz.Pomenov(); ++e)
    for (int32_t c = 0; c < steviloClenov; ++c) {
      const T_CLEN_GRAFA& k = cleni[c];
      if (k.Stanje == IZKLJUCEN || k.IzbraniId != pz.PomenId(e)) continue;
      for (int32_t i = 0; i < k.SteviloId; ++i)
        if (idji[k.PrviId + i] == k.IzbraniId) {
          oceneId[k.PrviId + i] = Pristej(oceneId[k.PrviId + i], pz.PomenOcena(e));
          ocena = Pristej(ocena, pz.PomenOcena(e));
        }
    }
  auto Koncan = [](const T_CLEN_GRAFA& k) { return k.Stanje == IZBRAN || k.Stanje == BREZ_IDJEV; };
  for (int32_t m = 0; m < steviloParov; ++m) {
    const T_MoZnIpAr& par = pari[m];
    if (par.Prvi < 0 || par.Prvi >= steviloClenov || par.Drugi < 0 || par.Drugi >= steviloClenov) continue;
    const T_CLEN_GRAFA& a = cleni[par.Prvi];
    const T_CLEN_GRAFA& b = cleni[par.Drugi];
    if (!Koncan(a) || !Koncan(b)) continue;
    const int32_t ia = PolozajIzbranega(par.Prvi), ib = PolozajIzbranega(par.Drugi);
    for (int32_t e = 0; e < pz.Parov(); ++e) {
      if (pz.ParRelacija(e) != par.Relacija || pz.ParPrvi(e) != a.IzbraniId || pz.ParDrugi(e) != b.IzbraniId) continue;
      const int64_t s = pz.ParOcena(e);
      // The total takes the pair score once for each side, matching the single share each chosen
      // id gets: a score of 40 adds 80 to ocena and 40 to each of the two ids. A side without ids
      // has no share of its own, yet the total still takes both.
      ocena = Pristej(Pristej(ocena, s), s);
      if (ia >= 0) oceneId[a.PrviId + ia] = Pristej(oceneId[a.PrviId + ia], s);
      if (ib >= 0) oceneId[b.PrviId + ib] = Pristej(oceneId[b.PrviId + ib], s);
    }
  }
  for (int32_t sg = 0; sg < pz.Skupin(); ++sg)
    for (int32_t g = 0; g < steviloSkupin; ++g) {
      const T_SKUPINA_CLENOV& s = skupine[g];
      if (s.SteviloClanov != pz.SkupinaClanov(sg) || s.PrviClan + s.SteviloClanov > dolzinaClanov) continue;
      bool vsi = true;
      for (int32_t j = 0; j < s.SteviloClanov && vsi; ++j) {
        const T_CLEN_GRAFA& k = cleni[clani[s.PrviClan + j]];
        const uint32_t id = pz.SkupinaId(sg, j);
        // An id of 0 in the record accepts any settled member; another value must equal the
        // member's choice.
        vsi = Koncan(k) && (id == 0 || k.IzbraniId == id);
      }
      if (!vsi) continue;
      for (int32_t j = 0; j < s.SteviloClanov; ++j) {
        const int32_t c = clani[s.PrviClan + j];
        // The group's score is added once per member, so a group of three with score 30 raises the
        // total by 90.
        ocena = Pristej(ocena, pz.SkupinaOcena(sg));
        const int32_t i = PolozajIzbranega(c);
        if (i >= 0) oceneId[cleni[c].PrviId + i] = Pristej(oceneId[cleni[c].PrviId + i], pz.SkupinaOcena(sg));
      }
    }
  return 0;
}
