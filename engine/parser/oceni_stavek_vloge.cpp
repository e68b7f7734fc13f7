// The road without a valency frame: the candidate's last refusals and the
// fixed role digits of its members (subject 1, indirect object 3, direct
// object 2, ...), written as the members' markers.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/records/vozlisca.h"

namespace ocena_stavka {

// Settles a clause candidate that has no valency frame. One check goes through a list of
// exemptions and answers true only when none applies and KodaClena is below 2. The other walks the
// members of W, writes role digits over their markers and, for a relative clause, notes one role
// in attribute 1 of R. The two answer in opposite senses: false from the walk is the refusal, and
// it can leave W with some digits already written.
bool ZavrniBrezOkvirja(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  const uint32_t L = k.Lastnosti;
  const uint32_t P = k.Povratni;
  if ((L & 0x1) || (L & 0x20) || ((L & 0x2) && (L & 0x8)) || k.Zastavice != 0) return false;
  if (((P & 1) && (L & 0x8)) || ((P & 2) && (L & 0x4)) || ((P & 1) && (P & 2)) || (P & (4 | 8))) return false;
  if ((L & 0x80) && (k.Dovoljeno & 0x80)) return false;
  if (k.Dopolnilo1 != 0 || o.M == 2) return false;
  if (a.kodaJezika == 4 && (L & 0x4)) return false;
  if (o.Atribut(0) == 'l' && o.Atribut(1) == 's') return false;
  return k.KodaClena < 2;
}

bool VlogeBrezOkvirja(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  char* W = o.W;
  const int32_t n = Dolzina(W, KAPACITETA_W);
  // With both a PRI and a PRD member in language 2, PRD is accepted even when M is not 0, and an
  // OSB member then gets 3 instead of 2.
  const bool P = a.kodaJezika == 2 && o.WIma("(-PRI") && o.WIma("(-PRD");
  const bool p14 = a.VrniParameterJezika(14) != 0;
  const bool dov08 = (k.Dovoljeno & 0x08) != 0;
  const bool l10000 = (k.Lastnosti & 0x10000) != 0;
  const bool r = k.Veznik == 'r', l = k.Veznik == 'l';
  // A reference into R, so each write below takes effect at once; '-' means no role has been noted
  // yet.
  char& a1 = o.AtributR(1);

  RClani clani(W, n);
  for (RClen m; clani.Naslednji(&m);) {
    char* marker = W + m.od + 1;
    const bool osz = m.Na(6, "(-SFR:(-DSF:(-JED:(-OSZ");
    const bool prz = m.Na(6, "(-SFR:(-DSF:(-JED:(-PRZ");
    // A relative clause takes the role of its pronoun as attribute 1: with
    // 'r' from a personal pronoun (only once), with 'l' from a PRZ head.
    const auto PoOsebnem = [&](char d) {
      if (!(r && k.Osebek != 3 && osz)) return true;
      if (a1 != '-') return false;
      a1 = d;
      return true;
    };
    const auto PoOziralnem = [&](char d) {
      if (l && prz && a1 == '-') a1 = d;
    };
    const char c5 = m.Zn(5), c6 = m.Zn(6);
    if (m.Kategorija("OSB")) {
      const char d = o.M == 0 ? '1' : P ? '3' : '2';
      *marker = d;
      // Overwrites attribute 1 even when it is already set, while the two helpers above write only
      // over '-'.
      if ((r && k.Osebek == 3) || (l && prz)) a1 = d;
    } else if (m.Kategorija("PR3")) {
      *marker = '3';
      if (!PoOsebnem('3')) return false;
      PoOziralnem('3');
    } else if (m.Kategorija("VPR") && c5 == 'p' && c6 == 'd') {
      *marker = '3';
    } else if (m.Kategorija("PR2")) {
      if (!(l10000 && p14) || dov08 || o.M != 0) return false;
      *marker = '2';
      if (!PoOsebnem('2')) return false;
      PoOziralnem('2');
    } else if (m.Kategorija("VPR") && c5 == 'p' && c6 == 'r') {
      if (!(a.kodaJezika == 0 && !dov08 && l10000 && o.M == 0)) return false;
      *marker = '2';
    } else if (m.Kategorija("PR4")) {
      if (l10000 && p14) {
        if (!(k.Lastnosti & 0x40) && m.n > 5) W[m.od + 5] = ';';
        *marker = '2';
        // PoOziralnem is not called in this branch, so an 'l' clause depends on another member or
        // on the 'q' step after the walk.
        if (!PoOsebnem('2')) return false;
      } else {
        if (dov08 || o.M != 0) return false;
        *marker = '2';
        if (!PoOsebnem('2')) return false;
        PoOziralnem('2');
      }
    } else if (m.Kategorija("VPR") && c5 == 'p' && c6 == 't') {
      if (dov08) return false;
      if (a.kodaJezika == 0 && (l10000 || o.M != 0)) return false;
      if (a.kodaJezika == 2 && o.M != 0 && !P) return false;
      *marker = '2';
    } else if (m.Kategorija("PRI")) {
      if (o.M != 0) return false;
      *marker = '3';
    } else if (m.Kategorija("PRD")) {
      if (o.M != 0 && !P) return false;
      *marker = '2';
    } else if (m.Kategorija("GOV")) {
      return false;
    } else if (m.Kategorija("PDO") && (c5 == 'l' || c5 == 'y')) {
      return false;
    } else if (m.Kategorija("PDO") && o.M != 0 && k.KodaClena != 0 && m.Na(7, "(+PZV") && m.Na(15, "PRE")) {
      // A complement clause opened by a preposition: the node after the
      // PZV group becomes the subject of the complement.
      const int32_t pzv = m.od + 7;
      // For a PZV group of 20 characters, konec is m.od + 27: the ',' must stand there, the '('
      // one further, and the marker to rewrite at m.od + 29.
      const int32_t konec = pzv + VrniDolzinoVozlisca(W + pzv, 0);
      if (konec + 2 >= m.od + m.n || W[konec] != ',' || W[konec + 1] != '(') return false;
      W[konec + 2] = '1';
      *marker = '+';
    }
  }

  // The end of the walk.
  if (l && a1 == '-') {
    const int32_t p = Najdi(W, "(-PRZ");
    if (p >= 0) {
      W[p + 1] = 'q';
      a1 = 'q';
    }
  }
  if ((r || l) && k.Osebek != 3 && a1 == '-') return false;
  // Has to follow the walk, because the scan credits a lemma to the role digits written there; a
  // hit can turn this 'g' into 'o'.
  if (o.AtributR(0) == 'g') PosebnaLema(a, o);
  if (k.Nacin != 0 || k.VrstaGlagola != 0 || k.Deleznik != 0) o.R[1] = '=';
  return true;
}

}  // namespace ocena_stavka
