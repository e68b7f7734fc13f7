// Verbal heads of a clause: the auxiliary (GOS), the finite verb (GVE), the
// conditional and other compound forms (GPO), and the predicative adverb
// (PRV) and inserted predicative (PRS) heads. Each checks what the clause
// already holds, records what the head sets (auxiliary, verb kind, mood, the
// first-member marker), checks the head's valency and agreement, and writes
// the head as a predicate node.
#include "engine/parser/analiza1.h"
#include "engine/parser/leme.h"

namespace {

// Enters a verbal head into a clause candidate: a rule tests what the candidate holds, records the
// head in its fields, has valency and agreement checked, and appends an opening text that
// KoncajStavcniClen completes. The rules steer one another through shared fields: VrstaGlagola,
// Nacin, Glagol, Pomoznik and the Zastavice bits decide which head may still come. Fields and
// score change before the last tests and nothing here restores them, so after a 0 the candidate
// may be half changed.
bool Nastavljena(uint8_t c) { return c != 0; }

// Whether the candidate's first member may still count as the verb: nothing
// or only a question word before it, no conjunction, and no subordinating
// feature (English clauses skip that test).
bool PrviClenGlagol(const T_STANJE_ANALIZE& s, bool angleski) {
  // Both callers ask before they raise SteviloDelov, so the count excludes the head itself. With
  // one member entered, the answer is true only if Vprasalnica is set too.
  return (s.SteviloDelov == 0 || (s.SteviloDelov == 1 && s.Vprasalnica != 0)) && s.Veznik == 0 &&
         (angleski || (s.Lastnosti & 0xF) == 0);
}

}  // namespace

int32_t PrAnaliza1::StavcniPRV(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  if ((s->Polozaj & 0x04) || BlokirajocePricakovanje(s->Pricakovanje) || CrkaL(v, 6) == 'r' || CrkaL(v, 3) != 'p')
    return 0;

  // Marker w: the predicative fills an open complement of the frame ("r"
  // or "n"), 0 when it stands as the predicate itself.
  uint8_t w = 0;
  // Without a first frame the adverb is the predicate itself, so no auxiliary or participle may be
  // there. With one, it must match a complement already found: Zahteva1 'n' with Dopolnilo1 'N'
  // (the capital StavcniGND writes for a GNP node) gives w = 'n', and 'r' with 'r' gives w = 'r'.
  if (s->ImaOkvir1 == 0) {
    if (s->Pomoznik != 0 || s->Deleznik != 0 || (s->Zastavice & 0x1)) return 0;
  } else {
    const bool nN = s->Zahteva1 == 'n' && s->Dopolnilo1 == 'N';
    const bool rr = s->Zahteva1 == 'r' && s->Dopolnilo1 == 'r';
    if (s->ImaOkvir2 != 0 || !(nN || rr)) return 0;
    w = s->Dopolnilo1 == 'r' ? 'r' : 'n';
    s->Dopolnilo1 = 'r';
  }

  // VezavaElementa has to run while Dopolnilo1 still reads 'r'; the next line then puts w in its
  // place, so a former 'N' ends as 'n', equal to Zahteva1.
  if (CrkaL(v, 1) != 'o' || !KorakZaporedja(s) || !VezavaElementa(f, 0, s)) return 0;
  if (w != 0) s->Dopolnilo1 = w;

  const char d3 = CrkaD(v, 3);
  // The 0x1 bit is tested again because the earlier test covers only candidates without a first
  // frame.
  if ((s->Zastavice & 0x1) || CrkaL(v, 2) == 'p' || !(d3 == 'i' || d3 == '-') || (s->Polozaj & 0x10)) return 0;
  // With this parameter set, the clause needs a subject or finite verb, and also a GPO mood or
  // Glagol exactly 2, which StavcniGVE stores for letter 1 'b' when letter 2 is not 'n'.
  if (VrniParameterJezika(2) != 0 &&
      ((s->Osebek == 0 && s->Glagol == 0) || (s->Nacin == 0 && s->Glagol != 2)))
    return 0;

  Povecaj(&s->SteviloDelov);
  // 0x1 keeps out a further PRV or PRS head; 0x80 keeps out a later GOS or GVE.
  s->Zastavice |= 0x81;
  if (!UjemanjeVozlisca(s, v)) return 0;
  if (s->VrstaGlagola == 0) s->Ocena -= 40000;
  if (DodajLocilo(s) != 0 ||
      !DodajBesedilo(s, w != 0 ? "(0NPD:(-PFR:(-DPF:(-PRVo:" : "(0POD:(-PFR:(-DPF:(-PRVo:"))
    return 0;
  // Four brackets close the four groups opened above; a change to either opening text must keep
  // the two in step.
  return KoncajStavcniClen(f, s, 2, "))))");
}

// Accepts the predicative only as the clause's own predicate: a first frame, an auxiliary, a
// participle or an earlier PRV head refuses it.
int32_t PrAnaliza1::StavcniPRS(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  if ((s->Polozaj & 0x04) || BlokirajocePricakovanje(s->Pricakovanje) || CrkaL(v, 1) != 'o' || CrkaL(v, 3) != 'q' ||
      s->ImaOkvir1 != 0 || s->Pomoznik != 0 || s->Deleznik != 0 || (s->Zastavice & 0x1))
    return 0;
  if (!KorakZaporedja(s) || !VezavaElementa(f, 0, s) || (s->Polozaj & 0x10)) return 0;

  Povecaj(&s->SteviloDelov);
  // Counted both as a member and as an insertion; the second count is what later triggers score
  // deductions in StavcniGVE and StavcniGPO.
  Povecaj(&s->SteviloVstavkov);
  s->Zastavice |= 0x80;
  if (!UjemanjeVozlisca(s, v) || DodajLocilo(s) != 0 || !DodajBesedilo(s, "(0PDOo:(-PRF:(-PRSo:")) return 0;
  return KoncajStavcniClen(f, s, 2, ")))");
}

int32_t PrAnaliza1::StavcniGOS(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  const bool param2 = VrniParameterJezika(2) != 0;
  if (!JeOdprt(*s) || s->Pomoznik != 0 || s->VrstaGlagola != 0 || s->Deleznik != 0 || (s->Zastavice & 0x80) ||
      BlokirajocePricakovanje(s->Pricakovanje) || (s->Lastnosti & 0x1000) ||
      (param2 && s->Vprasalnica == 0 && PodrejenostniTest(*s)) || (s->Zastavice & 0x40))
    return 0;
  if (!KorakZaporedja(s)) return 0;
  // Lastnosti 0x10000 is the bit StavcniGNE sets, and 0x41 the open position a particle leaves;
  // the two together refuse the auxiliary when parameter 8 is set.
  if (s->Polozaj == 0x41 && (s->Lastnosti & 0x10000) && VrniParameterJezika(8) != 0) return 0;

  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2);
  // A 'd' head claims the same bit as StavcniGNE, so whichever of the two comes second is refused.
  if (l1 == 'd') {
    if (s->Lastnosti & 0x10000) return 0;
    s->Lastnosti |= 0x10000;
  }
  // "biti" after a "k" conjunction inside a clause is seldom its auxiliary.
  if (s->Veznik == 'k' && kodaJezika == KODA_SL && s->SteviloDelov > 0 && v.NajdenaVezava != 0 &&
      idPomoznika != 0 && v.Vezave.drugaVrednost == idPomoznika)
    s->Ocena -= 80000000;
  // A verb with a detached particle waits for it.
  if (CrkaOznakeElementa(v, 0, 10) == 'p') s->CakajocaLema = GesloElementa(v, 0);

  s->Pomoznik = 1;
  // Any non-zero kind bars a later GOS or GPO head and is what StavcniGPT and StavcniGDX require,
  // so unlisted letters still need the default 1.
  switch (l2) {
    case 'p': s->VrstaGlagola = 3; break;
    case 'r': s->VrstaGlagola = 2; break;
    case 'g': s->VrstaGlagola = 4; break;
    case 'k': s->VrstaGlagola = 6; break;
    case 'o': s->VrstaGlagola = 7; break;
    default: s->VrstaGlagola = 1; break;
  }

  // If the head is not first, an earlier marker 1 survives only when Zahteva1 is 'r'. Example:
  // StavcniGPR as first member sets both, so an auxiliary after it finds SteviloDelov 1 and keeps
  // PrviClen at 1.
  if (PrviClenGlagol(*s, kodaJezika == KODA_EN) && s->Osebek != 2)
    s->PrviClen = 1;
  else if (s->SteviloDelov != 0 && s->PrviClen == 1)
    s->PrviClen = s->Zahteva1 == 'r' ? 1 : 0;

  Povecaj(&s->SteviloDelov);
  if (!VezavaElementa(f, 0, s)) return 0;
  // Compared only after the valency check: a complement entered before the head must equal the
  // form now demanded, while an empty place passes.
  if ((Nastavljena(s->Dopolnilo1) && s->Dopolnilo1 != s->Zahteva1) ||
      (Nastavljena(s->Dopolnilo2) && s->Dopolnilo2 != s->Zahteva2) ||
      (s->ImaOkvir1 != 0 && s->Okvir1 != nullptr && (s->Okvir1->zastavice & 0x1000)))
    return 0;

  if (kodaJezika == KODA_EN) {
    const int32_t e = s->ImaOkvir1 != 0 && s->Okvir1 != nullptr ? s->Okvir1->drugaVrednost : GesloElementa(v, 0);
    // Without the test for zero, a lemma value of 0 on both sides would count as a match.
    const bool modalni = e != 0 && (e == LemaOstalih(LEMA_EN_BE) || e == LemaOstalih(LEMA_EN_MAY) ||
                                    e == LemaOstalih(LEMA_EN_CAN) || e == LemaOstalih(LEMA_EN_MUST));
    if (modalni) {
      s->Pomoznik = 2;
      if (s->Lastnosti & 0x40000) return 0;
    } else if (VrniParameterJezika(3) != 0 && s->Osebek == 0) {
      return 0;
    }
  }

  if (!UjemanjeVozlisca(s, v) || !BrezosebnoUjemanje(*s) || DodajLocilo(s) != 0 ||
      !DodajBesedilo(s, "(0PVD:(-GGL:"))
    return 0;
  return KoncajStavcniClen(f, s, 1, "))");
}

// Accepts a finite verb only while Osebek is 0 or 4. Unlike the other heads, it lets poor
// agreement through for a deduction: with expectation 4 that is 10000000 at the start plus
// 300000000 on disagreement.
int32_t PrAnaliza1::StavcniGVE(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  // A finite verb may follow a GPO head of mood 2 (VrstaGlagola 1).
  const bool poNacinu2 = s->VrstaGlagola == 1 && s->Nacin == 2;
  if (!JeOdprt(*s) || s->Glagol != 0 || (s->VrstaGlagola != 0 && !poNacinu2) || (s->Osebek != 0 && s->Osebek != 4) ||
      s->Deleznik != 0 || (s->Zastavice & 0xC0))
    return 0;

  const uint8_t e = s->Pricakovanje;
  if (e == 4) s->Ocena -= 10000000;
  if (s->Veznik != 0) s->Ocena -= 100000;
  if (poNacinu2) {
    if (s->Osebek == 4 && s->PrviClen != 0) return 0;
    s->PrviClen = 0;
  }

  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2), l3 = CrkaL(v, 3);
  // Against the subject already entered: its person (Opis1 letter 4).
  if (s->Osebek != 0) {
    // Person 't', or 'p' with number 'e', demands letter 2 'n'. Otherwise '-' on either side, or
    // no stored person, fits anything, and two set letters must be equal.
    const char oseba = s->Opis1[3], d4 = CrkaD(v, 4);
    if ((oseba == 'p' && s->Opis1[1] == 'e' && l2 != 'n') || (oseba == 't' && l2 != 'n') ||
        (d4 != '-' && oseba != 0 && oseba != '-' && d4 != oseba))
      return 0;
  }

  if (!KorakZaporedja(s)) return 0;
  if (kodaJezika == KODA_EN && s->SteviloVstavkov != 0 && T_RAZSIRITEV_STANJA::NizVsebuje(*s, "ODV"))
    s->Ocena -= 4000000;

  // Letter 3 'b' means that the node's second element is the verb, so tag, lemma and valency are
  // all read from element r.
  const int32_t r = l3 == 'b' ? 1 : 0;
  if (CrkaOznakeElementa(v, r, 10) == 'p') s->CakajocaLema = GesloElementa(v, r);
  if (s->SteviloDelov != 0) s->Ocena -= 400000;
  if (s->Lastnosti & 0x2000) s->Ocena -= 90000;

  // The values are 1, 2 or 4, plus 16 for letter 2 'n': 'b' with 'n' gives 18, an ordinary verb
  // with 'n' gives 17. Bit 0x1 therefore still singles out the ordinary verb, the only one whose
  // valency is checked below.
  s->Glagol = l1 == 'b' ? 2 : l1 == 'c' ? 4 : 1;
  if (l2 == 'n') {
    s->Glagol = static_cast<uint8_t>(s->Glagol + 16);
    if (s->Lastnosti & 0x1000) return 0;
  }
  s->VrstaGlagola = 1;
  Povecaj(&s->SteviloDelov);
  if ((s->Glagol & 0x1) && !VezavaElementa(f, r, s)) return 0;

  // A verb that does not agree is still entered, at a price.
  if (!UjemanjeVozlisca(s, v)) s->Ocena -= e == 4 ? 300000000 : 10000000;

  // Tests for exactly 1, so a verb stored as 17 is not refused for this frame flag.
  if (s->Glagol == 1 && s->ImaOkvir1 != 0 && s->Okvir1 != nullptr && (s->Okvir1->zastavice & 0x1000)) return 0;
  if (!BrezosebnoUjemanje(*s) || DodajLocilo(s) != 0) return 0;
  if (l1 == 'b' || l1 == 'c') {
    if (!DodajBesedilo(s, "(*PVD:(-GPO:")) return 0;
    return KoncajStavcniClen(f, s, 0, "))");
  }
  if (!DodajBesedilo(s, "(0PVD:(-GGL:")) return 0;
  return KoncajStavcniClen(f, s, l2 == 'n' || l3 == 'b' ? 2 : 1, "))");
}

// Looks from the position after v to the end of the sentence for a PRS, PRV or GDE node with a
// valency slot that can take the complement `crka`.
bool PrAnaliza1::KasnejeGostiDopolnilo(const T_VOZLISCE_ANALIZE& v, uint8_t crka) const {
  // Slot kinds that host a complement of each form letter.
  int32_t vrsti[2] = {-1, -1};
  switch (crka) {
    case 'n': vrsti[0] = 14; vrsti[1] = 32; break;
    case 'a': vrsti[0] = 15; break;
    case 't': vrsti[0] = 20; break;
    case 'z': vrsti[0] = 36; break;
    case 'i': vrsti[0] = 16; break;
    case 'p': vrsti[0] = 17; break;
    // Capital letters end here too, so a complement that StavcniGND stored from a GNP node, such
    // as 'N', finds no host.
    default: return false;
  }
  const int32_t p = v.Enota + v.SteviloBesed;
  if (p < 0 || p > meje::POLOZAJEV) return false;
  // A negative first node skips the loop and gives false. Stopping at the first node beyond
  // poved.Konec relies on nodes being ordered by position.
  for (int32_t u = poved.PrvoVozlisce[p]; u >= 0; ++u) {
    const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(u);
    if (n == nullptr || n->Enota >= poved.Konec) break;
    if (BranjeElementaVozlisca(*n, 0) == nullptr || n->NajdenaVezava == 0) continue;
    const char k[3] = {CrkaVozlisca(*n, 1), CrkaVozlisca(*n, 2), CrkaVozlisca(*n, 3)};
    const bool kategorija = k[0] == 'P' && k[1] == 'R' && (k[2] == 'S' || k[2] == 'V');
    if (!kategorija && !(k[0] == 'G' && k[1] == 'D' && k[2] == 'E')) continue;
    const int32_t mest = n->Vezave.steviloMest < 10 ? n->Vezave.steviloMest : 10;
    for (int32_t i = 0; i < mest; ++i)
      if (n->Vezave.vrste[i] == vrsti[0] || n->Vezave.vrste[i] == vrsti[1]) return true;
  }
  return false;
}

int32_t PrAnaliza1::StavcniGPO(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2), l3 = CrkaL(v, 3);
  const bool param2 = VrniParameterJezika(2) != 0;
  if (!JeOdprt(*s) || s->Nacin != 0 || s->VrstaGlagola != 0 || ((s->Lastnosti & 0x40000) && l3 != 'g') ||
      (s->Zastavice & 0x40) || BlokirajocePricakovanje(s->Pricakovanje) || (s->Lastnosti & 0x1000) ||
      (param2 && s->Vprasalnica == 0 && PodrejenostniTest(*s)))
    return 0;
  if (!KorakZaporedja(s)) return 0;

  const bool sl = kodaJezika == KODA_SL, en = kodaJezika == KODA_EN;
  // Deductions add up: a Slovenian candidate with three members, an insertion, Deleznik 2 and
  // Osebek 1 loses 200000000 here and, unless letter 1 is 'd', at least 5000000 more below.
  if (sl && s->SteviloDelov > 2 && s->SteviloVstavkov != 0 && s->Deleznik == 2 && s->Osebek == 1)
    s->Ocena -= 200000000;
  if (en && s->Deleznik != 0) s->Ocena -= 200000000;
  if (sl && s->SteviloDelov > 1 && s->SteviloVstavkov != 0 && l1 != 'd') {
    if (s->Lastnosti & 0x100000)
      s->Ocena -= 5100000;
    else if (s->Osebek == 1)
      s->Ocena -= 5000000;
  }

  // A complement found before the head must have a later host.
  if (s->Deleznik == 0) {
    // Only the first complement may wait for a later host; a second one other than 'r' refuses the
    // head at once.
    if (Nastavljena(s->Dopolnilo1) && s->Dopolnilo1 != 'r' && !KasnejeGostiDopolnilo(v, s->Dopolnilo1)) return 0;
    if (Nastavljena(s->Dopolnilo2) && s->Dopolnilo2 != 'r') return 0;
  }

  if (l1 == 'd') {
    if (s->Lastnosti & 0x10000) return 0;
    s->Lastnosti |= 0x10000;
  }
  // Nacin must end non-zero, since that is what bars a second GPO, so an unlisted letter refuses
  // the node. Letter 'd' gives 2, which together with VrstaGlagola 1 lets StavcniGVE add a finite
  // verb afterwards.
  switch (l3) {
    case 'b': s->Nacin = 1; break;
    case 'd': s->Nacin = 2; break;
    case 'h': s->Nacin = 3; break;
    case 'c': s->Nacin = 4; break;
    case 'w': s->Nacin = 5; break;
    case 'g': s->Nacin = 6; break;
    case 'l': s->Nacin = 7; break;
    default: return 0;
  }
  switch (l2) {
    case 'r': s->VrstaGlagola = 2; break;
    case 'p': s->VrstaGlagola = 3; break;
    case 'g': s->VrstaGlagola = 4; break;
    case 'i': s->VrstaGlagola = 5; break;
    case 'k': s->VrstaGlagola = 6; break;
    default: s->VrstaGlagola = 1; break;
  }

  if (PrviClenGlagol(*s, en) && s->Osebek == 0) {
    s->PrviClen = 1;
  } else {
    // An earlier marker is cleared here whatever Zahteva1 holds, unlike in StavcniGOS.
    if (s->SteviloDelov != 0 && s->PrviClen == 1) s->PrviClen = 0;
    if (param2 && s->Osebek == 0) return 0;
  }

  Povecaj(&s->SteviloDelov);
  // Disagreement refuses this head outright, where StavcniGVE only lowers the score.
  if (!UjemanjeVozlisca(s, v) || !BrezosebnoUjemanje(*s) || DodajLocilo(s) != 0 ||
      !DodajBesedilo(s, "(*PVD:(-GPO:"))
    return 0;
  return KoncajStavcniClen(f, s, 0, "))");
}
