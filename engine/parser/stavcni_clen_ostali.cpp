// Clause members outside the verbal predicate: lexicalised adverbials with a
// quoted word (PDX), question words (VPR), interjections (MED) and a
// predicate that stands without a verb (NOS).
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

// Works straight on the candidate: a return of 0 after the counters have moved leaves them and any
// text already written in place, as nothing here rolls back.
int32_t PrAnaliza1::StavcniPDX(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (s->Polozaj != 0 || BlokirajocePricakovanje(s->Pricakovanje)) return 0;
  // The quoted word is named by its distance from the node's first word
  // (L3, "a" for 0); the pattern data may name any word, so it must lie in
  // the sentence.
  const int64_t p = static_cast<int64_t>(v.Enota) + (CrkaL(v, 3) - 'a');
  // With the node at word 5 and L3 "c", p is 5 + 2 = 7, which a sentence of seven words refuses
  // because its last index is 6.
  if (p < 0 || p >= steviloBesed) return 0;
  const int32_t beseda = static_cast<int32_t>(p);
  Povecaj(&s->SteviloVstavkov);
  Povecaj(&s->SteviloDelov);
  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2), l4 = CrkaL(v, 4), l5 = CrkaL(v, 5);
  const char glava[] = {'(', '-', 'P', 'D', 'O', l1, ':', '(', '-', 'X', 'L', 'E', l2, ':', '{', 0};
  int32_t dolzina = DolzinaBesede(beseda);
  // L4 "a" drops the last character of the quoted word, so a length of 6 writes 5; an empty word
  // stays at 0 instead of going negative.
  if (l4 == 'a' && dolzina > 0) --dolzina;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, glava) || !DodajDelBesedila(s, BesediloBesede(beseda), dolzina))
    return 0;
  if (l2 == 'b') {
    const char dodatek[] = {notacija::LOCILO_SOROJENCEV, l4, l5, 0};
    if (!DodajBesedilo(s, dodatek)) return 0;
  }
  if (!DodajCrko(s, notacija::ZAPRI_IDJE)) return 0;
  return KoncajStavcniClen(vozlisce, s, 0, "))");
}

int32_t PrAnaliza1::StavcniVPR(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  if (s->Polozaj != 0 || BlokirajocePricakovanje(s->Pricakovanje) || s->SteviloDelov != 0 || s->Vprasalnica != 0 ||
      !KorakZaporedja(s))
    return 0;
  const char l1 = CrkaL(v, 1), d1 = CrkaD(v, 1), d2 = CrkaD(v, 2), d3 = CrkaD(v, 3);
  s->Vprasalnica = static_cast<uint8_t>(l1);

  if (l1 == 'o') {
    // A question word that is the subject: third person, its gender and
    // number.
    if (s->Osebek != 0) return 0;
    // A subject question word is recorded through Osebek alone, so later tests of Vprasalnica see
    // none.
    s->Vprasalnica = 0;
    Povecaj(&s->SteviloDelov);
    s->Osebek = 1;
    const char opis[12] = {d1, d2, 0, 't', 0, 0, 0, 0, 0, 0, 0, 0};
    if (!UjemanjePovedka(s, opis)) return 0;
    // Number is told apart only for gender "m": "m" with "d" gives VPRod, while any other gender
    // gives VPRop whatever its number.
    const char* glava = d1 != 'm' ? "(-OSB:(-VPRop:"
                        : d2 == 'm' ? "(-OSB:(-VPRom:"
                        : d2 == 'd' ? "(-OSB:(-VPRod:"
                                    : "(-OSB:(-VPRoo:";
    if (DodajLocilo(s) != 0 || !DodajBesedilo(s, glava) || !DodajBesediloVozlisca(vozlisce, s, 1) ||
        !DodajBesedilo(s, "))"))
      return 0;
    return 1;
  }

  Povecaj(&s->SteviloDelov);
  if (l1 == 'p') {
    // PodrejenostniTest reads these bits. "d", "r" and "i" set one of the low three, which makes
    // the clause subordinate; "t" sets 0x8 together with 0x40, which does not, until 0x20 is
    // added.
    switch (d3) {
      case 't': s->Lastnosti |= 0x48; break;
      case 'd': s->Lastnosti |= 0x4; break;
      case 'r': s->Lastnosti |= 0x2; break;
      case 'i': s->Lastnosti |= 0x1; break;
      default: return 0;
    }
  }
  const char oznacevalec = s->Vprasalnica == 'v' || s->Vprasalnica == 'a' ? notacija::NADALJNJI_DEL : notacija::NAVADNO;
  // The last letter of the label is D3 for kind "p" and L2 otherwise, so "p" with D3 "d" writes
  // VPRpd.
  const char glava[] = {'(', oznacevalec, 'V', 'P', 'R', l1, l1 == 'p' ? d3 : CrkaL(v, 2), ':', 0};
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, glava)) return 0;
  return KoncajStavcniClen(vozlisce, s, 2, ")");
}

int32_t PrAnaliza1::StavcniMED(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  if (VozlisceRazclenitve(vozlisce) == nullptr || s == nullptr) return 0;
  if (s->Polozaj != 0 || BlokirajocePricakovanje(s->Pricakovanje) || s->SteviloDelov != 0 || s->Vprasalnica != 0 ||
      s->Osebek != 0 || !KorakZaporedja(s))
    return 0;
  Povecaj(&s->SteviloDelov);
  ZakljuciClen(s);
  // A nonzero Polozaj makes the other members here refuse the candidate, while StavcniLOC still
  // accepts 0x80 for marks other than the question, exclamation, fronting-comma and
  // complement-colon ones.
  s->Polozaj = 0x80;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(-MED:") || !DodajBesediloVozlisca(vozlisce, s, 1) ||
      !DodajBesedilo(s, ")"))
    return 0;
  return 1;
}

int32_t PrAnaliza1::StavcniNOS(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  if (VozlisceRazclenitve(vozlisce) == nullptr || s == nullptr) return 0;
  if (s->Polozaj != 0 || s->SteviloDelov != 0 || BlokirajocePricakovanje(s->Pricakovanje)) return 0;
  s->SteviloDelov = 1;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(*GGL:(-ZBR:") || KoncajStavcniClen(vozlisce, s, 0, "))") == 0)
    return 0;
  // Charged on top of whatever writing the leaf did to Ocena, so a verbless reading ranks below an
  // otherwise equal one.
  s->Ocena -= 2000000;
  return 1;
}
