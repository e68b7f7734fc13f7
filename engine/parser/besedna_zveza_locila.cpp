// Punctuation inside phrases (LOC nodes). d17 gives the sort of the unit,
// d23 a letter copied into its label: 'r' after a clause-like opening, 't'
// and 'w' after a phrase that may close, 'v' where the phrase waits for
// punctuation, 'd' before a further noun-phrase member, 'p' inside an open
// wrapper.
#include <cstring>

#include "engine/parser/analiza1.h"

namespace {

// Flag word: a noun-like group is complete.
constexpr uint16_t W_ZAKLJUCENA = 0x0002;
// The last ")" of the string belongs to a group that punctuation may reopen.
constexpr uint16_t W_ODPRTO_ZAPIRANJE = 0x0800;

// A group with 0x40 but not 0x20 still waits for its head.
bool CakaNaJedro(uint16_t w) { return (w & 0x0040) && !(w & 0x0020); }

// Takes back the two characters of a group's closing ("))") so that the
// punctuation goes inside it.
void OdpriZapiranje(T_STANJE_ANALIZE_S* s) {
  if ((s->ZastaviceBesede & W_ODPRTO_ZAPIRANJE) && s->Dolzina > 2) {
    s->Dolzina -= 2;
    s->OdprtihOklepajev = static_cast<int16_t>(s->OdprtihOklepajev + 2);
    s->ZastaviceBesede &= static_cast<uint16_t>(~W_ODPRTO_ZAPIRANJE);
  }
}

}  // namespace

int32_t PrAnaliza1::VstaviLOC(int32_t f, T_STANJE_ANALIZE_S* s) {
  const T_VOZLISCE_ANALIZE& v = vozlisca[f];
  const char vrsta = CrkaVozlisca(v, 17), d23 = CrkaVozlisca(v, 23);
  const uint8_t k = s->Vrsta;
  const uint16_t w = s->ZastaviceBesede;
  const uint8_t a = s->ZastavicaA, b = s->ZastavicaB;
  // ",(-LOC" + sort + d23 + ":" + the node's words + ")".
  auto zapisi = [&](const char* glava, int32_t nacin) {
    const char konec[] = {d23, ':', 0};
    return DodajVZvezo(s, glava) && DodajVZvezo(s, konec) && DodajList(f, s, nacin) && DodajCrkoVZvezo(s, ')');
  };

  if (k == 27 && vrsta != 'v') return 0;
  switch (vrsta) {
    case 'r':
      if (k != 4 && k != 13) return 0;
      if (!DodajVZvezo(s, ",(-LOCrv:") || !DodajList(f, s, 0) || !DodajCrkoVZvezo(s, ')')) return 0;
      s->Vrsta = k == 13 || (w & 0x0004) ? 19 : 0;
      s->Ocena += 80000000;
      return 1;

    case 't': {
      const bool zapira = ((a & 0x04) && (a & 0x02) && w == 0) || ((w & 0x0004) && (w & W_ZAKLJUCENA)) ||
                          ((b & 0x04) && (b & 0x02) && (w == 0 || w == 1) && a == 0);
      if (s->Blokada != 0 || !VrstaZvezeMed(*s, 0, 10, 11, 12) || !zapira || s->Oznaka == '*' || s->OznakaL == 'l')
        return 0;
      UravnovesiNa(s, (w & W_ZAKLJUCENA) || (a & 0x02) ? 2 : 1);
      if (!zapisi(",(-LOCt", 0)) return 0;
      s->Vrsta = 36;
      s->Ocena -= 2000;
      return 1;
    }

    case 'w': {
      if (s->Blokada != 0 || !(w & W_ZAKLJUCENA) || !VrstaZvezeMed(*s, 0, 10, 11, 12, 13) || CakaNaJedro(w) ||
          (s->Oznaka == '*' && d23 != 'l') || s->OznakaL == 'l')
        return 0;
      // Slovenian: the phrase does not close before "saj" or "vas".
      const int32_t naslednja = v.Enota + 1;
      if (kodaJezika == KODA_SL && k == 13 && naslednja < steviloBesed &&
          (JeBeseda(naslednja, "saj") || JeBeseda(naslednja, "vas")))
        return 0;
      if (k != 13) OdpriZapiranje(s);
      if (k == 13 && ((s->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) || !NizZvezeVsebuje(*s, "PLO") ||
                      NizZvezeVsebuje(*s, "PZV")))
        return 0;
      if (!zapisi(",(-LOCw", 0)) return 0;
      if (k == 13) s->Ocena -= 500000000;
      s->Vrsta = d23 == 'l' ? 26 : 5;
      s->Ocena -= 510100000;
      return 1;
    }

    case 'v':
      if (s->Blokada != 0 || !(w & W_ZAKLJUCENA) || k != 27 || CakaNaJedro(w)) return 0;
      OdpriZapiranje(s);
      if (!ZapriNa(s, 2) || !zapisi(",(-LOCv", 0)) return 0;
      s->Vrsta = 10;
      s->Ocena += 510000000;
      return 1;

    default:
      break;
  }

  if (s->Blokada != 0) return 0;
  if (vrsta == 'd') {
    const char sklon = s->SteviloClanov != 0 ? s->Crke2[2] : s->Crke1[2];
    if (!(w & W_ZAKLJUCENA) || !VrstaZvezeMed(*s, 0, 10, 11, 12) || CakaNaJedro(w) ||
        (sklon != '-' && sklon != 'i' && sklon != 0))
      return 0;
    // After a dependent phrase its closing is reopened for the punctuation.
    for (int32_t i = 0; i < 2 && w == 0x803 && s->Dolzina > 0 && s->Niz[s->Dolzina - 1] == ')'; ++i) {
      --s->Dolzina;
      ++s->OdprtihOklepajev;
    }
    if (!ZapriNa(s, 1) || !zapisi(",(-LOCd", 0) || !DodajVZvezo(s, ",(-DSF:")) return 0;
    ++s->OdprtihOklepajev;
    s->Vrsta = 32;
    s->Ocena += 10000;
    return 1;
  }
  if (vrsta != 'p' || !(s->ZastaviceZakljucka & ZAKLJUCEK_OVOJ)) return 0;

  if (!(a & 0x04)) {
    // A further member of the noun phrase opens inside the wrapper.
    if (!(w & 0x0004) || (w & 0x0008) || (w & 0x0020) || s->SteviloClanov != 0) return 0;
    if (!DodajCrkoVZvezo(s, ')')) return 0;
    --s->OdprtihOklepajev;
    if (!zapisi(",(-LOCv", 2) || !DodajVZvezo(s, ",(-DSF:")) return 0;
    ++s->OdprtihOklepajev;
    std::memcpy(s->ShranjeneCrke, s->Crke1, 12);
    std::memset(s->Crke1, 0, 12);
    s->Crke1[2] = s->ShranjeneCrke[2];
    s->ZastaviceBesede = static_cast<uint16_t>((w & 0xffec) | 0x48);
    s->ZastavicaA = s->ZastavicaB = 0;
    s->Globina = 0;
    s->ZastaviceZakljucka = static_cast<uint8_t>((s->ZastaviceZakljucka & 0xaf) | ZAKLJUCEK_OVOJ);
    return 1;
  }
  // Inside an open prepositional group.
  if (a & 0x08) return 0;
  if (!zapisi(",(-LOCv", 0)) return 0;
  s->ZastaviceBesede = static_cast<uint16_t>((w & ~W_ZAKLJUCENA) | 0x0001);
  s->ZastavicaB = static_cast<uint8_t>(b & ~0x02);
  s->ZastavicaA = static_cast<uint8_t>((a & ~0x02) | 0x08);
  s->ZastaviceZakljucka &= static_cast<uint8_t>(~ZAKLJUCEK_VSTAVI_40);
  s->Globina = 0;
  return 1;
}
