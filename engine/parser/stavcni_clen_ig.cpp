// Non-finite verbal heads that open a clause of their own kind (IGP
// participles, IGR with an elided subject, IGS supines and gerunds). They
// are members of the clause automaton: each requires its kind in the
// candidate's state and moves the state on.
#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"

namespace {

// The head's code for a participle that is really an adjective-like form.
constexpr uint8_t DELEZNIK_PRIDEVNISKI = 100;

}  // namespace

int32_t PrAnaliza1::StavcniIGP(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  if (GlagolskaZavrnitev(*s) || !KorakZaporedja(s)) return 0;

  const char l1 = CrkaL(v, 1);
  const bool imaVezavo = v.NajdenaVezava != 0;
  int32_t vrsta;
  if (l1 == 't') {
    vrsta = avtomat::VRSTA_IGP_T;
    if (!ZahtevanaVrsta(s->StanjeAvtomata, vrsta)) return 0;
    s->Deleznik = 2;
  } else if (l1 == 'n') {
    vrsta = avtomat::VRSTA_IGP_NP;
    if (!ZahtevanaVrsta(s->StanjeAvtomata, vrsta)) return 0;
    s->Deleznik = 3;
  } else if (l1 == 'p') {
    vrsta = avtomat::VRSTA_IGP_NP;
    if (!ZahtevanaVrsta(s->StanjeAvtomata, vrsta) || !imaVezavo || v.Vezave.steviloMest < 1) return 0;
    // A verbal description (second output "G") needs a second slot.
    const TOznakaBesede* b = BranjeElementaVozlisca(v, 0);
    uint8_t bajt = 0;
    if (b != nullptr && b->opisi[0] != 0 && zbirka != nullptr)
      zbirka->VrniLastnostiOpisa(b->opisi[0], nullptr, &bajt, nullptr, nullptr, nullptr, nullptr);
    if (bajt == 'G') {
      if (v.Vezave.steviloMest < 2) return 0;
      s->Deleznik = 1;
    } else {
      s->Deleznik = DELEZNIK_PRIDEVNISKI;
    }
  } else {
    return 0;
  }

  if (!imaVezavo) s->Ocena -= 10000;
  if (!PremakniAvtomat(&s->StanjeAvtomata, vrsta, kodaJezika)) return 0;
  Povecaj(&s->SteviloDelov);
  if (!VezavaElementa(f, 0, s) || s->Zahteva1 != 0 || !UjemanjeVozlisca(s, v)) return 0;
  if (s->Deleznik != DELEZNIK_PRIDEVNISKI && !BrezosebnoUjemanje(*s)) return 0;
  if (DodajLocilo(s) != 0 ||
      !DodajBesedilo(s, s->Deleznik == DELEZNIK_PRIDEVNISKI ? "(0PVD:(-IPP:" : "(0PVD:(-IGG:"))
    return 0;
  return KoncajStavcniClen(f, s, 1, "))");
}

int32_t PrAnaliza1::StavcniIGR(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  if (GlagolskaZavrnitev(*s) || !ZahtevanaVrsta(s->StanjeAvtomata, avtomat::VRSTA_IGR) || !KorakZaporedja(s))
    return 0;

  const bool l2n = CrkaL(v, 2) == 'n';
  s->Deleznik = 3;
  if (l2n) s->Lastnosti |= 0x10000;
  if (s->Osebek != 0 || s->Pomoznik != 0) return 0;

  // The subject is elided: an empty subject group stands in front of the
  // verb, and the candidate leaves the automaton.
  s->StanjeAvtomata = avtomat::OZNAKA_IGR;
  s->Pomoznik = 99;
  s->VrstaGlagola = 99;
  s->Osebek = 2;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(-OSB:(-ZBR:()))")) return 0;

  if (v.NajdenaVezava == 0) s->Ocena -= 10000;
  Povecaj(&s->SteviloDelov);
  if (!VezavaElementa(f, l2n ? 1 : 0, s) || s->Zahteva1 != 0) return 0;
  if (!UjemanjeVozlisca(s, v) || !BrezosebnoUjemanje(*s)) return 0;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(0PVD:(-IGG:")) return 0;
  return KoncajStavcniClen(f, s, l2n ? 2 : 1, "))");
}

int32_t PrAnaliza1::StavcniIGS(int32_t f, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* pv = VozlisceRazclenitve(f);
  if (pv == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *pv;
  if (GlagolskaZavrnitev(*s) || !KorakZaporedja(s)) return 0;

  const char l1 = CrkaL(v, 1);
  int32_t vrsta;
  if (l1 == 'n') {
    vrsta = avtomat::VRSTA_IGS_N;
    s->Deleznik = 3;
  } else if (l1 == 'd') {
    vrsta = avtomat::VRSTA_IGS_D;
    s->Deleznik = 1;
  } else {
    return 0;
  }
  if (!ZahtevanaVrsta(s->StanjeAvtomata, vrsta)) return 0;

  if (v.NajdenaVezava == 0) s->Ocena -= 10000;
  if (!PremakniAvtomat(&s->StanjeAvtomata, vrsta, kodaJezika)) return 0;
  Povecaj(&s->SteviloDelov);
  if (!VezavaElementa(f, 0, s) || s->Zahteva1 != 0) return 0;
  if (!UjemanjeVozlisca(s, v) || !BrezosebnoUjemanje(*s)) return 0;
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(0PVD:(-IGG:")) return 0;
  return KoncajStavcniClen(f, s, 1, "))");
}
