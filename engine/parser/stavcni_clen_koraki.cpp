// Steps that the rules of clause-level nodes share: the subordination test,
// the refusals of verbal heads, the bounded writes of a node's text into the
// clause candidate's string, the readers of a node's readings, and the
// valency check of one of them.
#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

bool PrAnaliza1::PodrejenostniTest(const T_STANJE_ANALIZE& s) {
  const uint32_t l = s.Lastnosti;
  return (l & 0x7) != 0 || ((l & 0x8) != 0 && (l & 0x40) == 0) || ((l & 0x60) == 0x60);
}

bool PrAnaliza1::GlagolskaZavrnitev(const T_STANJE_ANALIZE& s) {
  return !JeOdprt(s) || (s.Glagol & 0x1) != 0 || s.Pomoznik != 0 || s.Deleznik != 0 ||
         (s.Zastavice & 0xC0) != 0 || BlokirajocePricakovanje(s.Pricakovanje) || (s.Lastnosti & 0x1000) != 0;
}

bool PrAnaliza1::DodajBesediloVozlisca(int32_t vozlisce, T_STANJE_ANALIZE* s, int32_t nacin, int32_t element) {
  if (vozlisce < 0 || vozlisce >= steviloVozlisc || s->Niz == nullptr ||
      s->Dolzina > T_STANJE_ANALIZE::NAJDALJSI_NIZ) {
    prekoracitev = 1;
    return false;
  }
  // The candidate's buffer holds NAJDALJSI_NIZ characters and a NUL; the
  // writer ends what it writes with a NUL inside its capacity and writes
  // nothing when the leaf does not fit.
  char* polozaj = s->Niz + s->Dolzina;
  int64_t ocena = s->Ocena;
  if (ZapisiOznakoBesede(&vozlisca[vozlisce], s->Niz, static_cast<int32_t>(T_STANJE_ANALIZE::NAJDALJSI_NIZ + 1),
                         &polozaj, &ocena, nacin, element, nullptr, 0, nullptr, nullptr) != 0) {
    prekoracitev = 1;
    return false;
  }
  s->Dolzina = static_cast<uint64_t>(polozaj - s->Niz);
  s->Ocena = ocena;
  return true;
}

int32_t PrAnaliza1::KoncajStavcniClen(int32_t vozlisce, T_STANJE_ANALIZE* s, int32_t nacin, const char* zapiranje) {
  if (!DodajBesediloVozlisca(vozlisce, s, nacin) || !DodajBesedilo(s, zapiranje)) return 0;
  ZakljuciClen(s);
  return 1;
}

char PrAnaliza1::CrkaOznakeElementa(const T_VOZLISCE_ANALIZE& v, int32_t e, int32_t k) const {
  const TOznakaBesede* b = BranjeElementaVozlisca(v, e);
  return b == nullptr ? '-' : oznaka::Crka(Oznaka(*b), k);
}

int32_t PrAnaliza1::GesloElementa(const T_VOZLISCE_ANALIZE& v, int32_t e) const {
  const TOznakaBesede* b = BranjeElementaVozlisca(v, e);
  return b == nullptr ? 0 : b->idGesla;
}

bool PrAnaliza1::VezavaElementa(int32_t vozlisce, int32_t e, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  return v != nullptr && PreveriVezavo(BranjeElementa(*v, e), s, vozlisce) == 0;
}
