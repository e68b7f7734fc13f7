// Conjunctions entering a clause candidate, the pending group that a
// coordinating conjunction (or a comma before one) takes over from the
// clause-sequence assembly, and the bounded append the other clause-node
// rules share.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"

bool PrAnaliza1::DodajDelBesedila(T_STANJE_ANALIZE* s, const char* t, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!DodajCrko(s, t[i])) return false;
  return true;
}

bool PrAnaliza1::OznaciOdnosniStavek(T_STANJE_ANALIZE* s) {
  if (s->StanjeAvtomata == avtomat::ZACETNO) {
    s->StanjeAvtomata = avtomat::OZNAKA_VEZNIKA;
    return true;
  }
  return s->StanjeAvtomata == 0;
}

namespace {

// Characters of the pending group that belong to its node: from the
// category through the ")" that closes the node (to the text's end when it
// is not closed). The group is read from its category on, so nothing in
// front of the pointer is touched.
int32_t DolzinaSkupine(const char* g) {
  int32_t globina = 1, n = 0;
  while (g[n] != 0 && globina > 0) {
    if (g[n] == notacija::ODPRI) ++globina;
    if (g[n] == notacija::ZAPRI) --globina;
    ++n;
  }
  return n;
}

bool VsebujeDo(const char* g, int32_t n, const char* iskano) {
  const int32_t m = static_cast<int32_t>(std::strlen(iskano));
  for (int32_t i = 0; i + m <= n; ++i)
    if (std::strncmp(g + i, iskano, static_cast<size_t>(m)) == 0) return true;
  return false;
}

}  // namespace

bool PrAnaliza1::PrevzemiCakajocoSkupino(T_STANJE_ANALIZE* s, bool veznik) {
  s->Zastavice2 &= static_cast<uint8_t>(~0x10u);
  const char* g = s->CakajociNiz;
  // The node without its closing ")"; the copy is bounded by it.
  const int32_t dolzina = DolzinaSkupine(g);
  const int32_t kopija = dolzina > 0 ? dolzina - 1 : 0;
  const char peti = dolzina >= 5 ? g[4] : 0;
  if (VsebujeDo(g, dolzina, "(-VPR")) {
    s->Vprasalnica = 100;
  } else {
    s->Veznik = static_cast<uint8_t>(peti);
    if (std::strncmp(g, notacija::kat::VEZ, 3) == 0 && dolzina >= 3) {
      if (peti == 'd' && dolzina >= 6 && g[5] == 'a') s->Lastnosti |= 0x80;
      if (veznik && peti == 'q') {
        if (s->Osebek != 0) return false;
        s->Osebek = 3;
        s->Veznik = 'r';
        if (!OznaciOdnosniStavek(s)) return false;
      }
    } else if ((dolzina >= 3 && std::strncmp(g, notacija::kat::PDO, 3) == 0) ||
               (dolzina >= 8 && std::strncmp(g + 3, "(-SFR", 5) == 0)) {
      s->Veznik = 'l';
    }
  }
  if (DodajLocilo(s) != 0 || !DodajBesedilo(s, "(-")) return false;
  for (int32_t i = 0; i < kopija; ++i) {
    const char c = g[i];
    if (!DodajCrko(s, c)) return false;
    if (c == notacija::ODPRI_BESEDE) {
      // Word indexes belong to the clause the group came from.
      if (!DodajCrko(s, notacija::ALTERNATIVA_BESED)) return false;
      while (i + 1 < kopija && g[i + 1] != notacija::ZAPRI_BESEDE) ++i;
    } else if (c == notacija::ODPRI && veznik && i + 1 < kopija && g[i + 1] != notacija::NAVADNO &&
               notacija::JeOznacevalec(g[i + 1])) {
      // Only a marker is replaced: "()" and part references stay whole.
      if (!DodajCrko(s, notacija::NAVADNO)) return false;
      ++i;
    }
  }
  return DodajCrko(s, notacija::ZAPRI);
}

int32_t PrAnaliza1::StavcniVEZ(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2), l3 = CrkaL(v, 3), l4 = CrkaL(v, 4);
  const uint8_t e = s->Pricakovanje;
  if ((e == 18 && (l2 != 'o' || l3 != 'd')) || (e == 19 && l2 == 'p') || !JeOdprt(*s) ||
      BlokirajocePricakovanje(e) || (l1 == 'z' && s->SteviloDelov != 0) || (s->Polozaj == 0x41 && e == 14))
    return 0;
  if (l2 == 'z' && !KorakZaporedja(s)) return 0;
  if (l2 == 'o') {
    s->Veznik = static_cast<uint8_t>(l3);
    if (l3 == 'd' && l4 == 'a') s->Lastnosti |= 0x80;
    if (l3 == 'd' && l4 == 'n' && (CrkaOznakeElementa(v, 0, 5) == 'o' || CrkaOznakeElementa(v, 0, 18) == 'v'))
      s->Veznik = 'k';
    if (s->Pricakovanje == 18) s->Pricakovanje = 0;
  } else if (l2 == 'p') {
    if ((s->Lastnosti & 0x800) || s->Veznik != 0) return 0;
    s->Lastnosti |= 0x800;
  }
  if (DodajLocilo(s) != 0) return 0;

  if (s->Veznik == 'r') {
    if (s->Osebek != 0 || !OznaciOdnosniStavek(s)) return 0;
    if (kodaJezika != KODA_SL) {
      // The relative pronoun stands for an object the clause lacks.
      if (s->Lastnosti & 0x8) return 0;
      if (!DodajBesedilo(s, VrniParameterJezika(13) ? "(-PR4:(-ZBR:()))," : "(-PRD:(-SFR:(-DSF:(-JED:(-OSZ----:[]))))),"))
        return 0;
      s->Lastnosti |= 0x48;
    }
  } else if (s->Veznik == 'q') {
    if (s->Osebek != 0) return 0;
    s->Osebek = 3;
    s->Veznik = 'r';
    if (!OznaciOdnosniStavek(s)) return 0;
  } else if (s->StanjeAvtomata != 0) {
    return 0;
  }
  if (l2 == 'p' && (s->Polozaj & 0x40)) return 0;

  const char glava[] = {'(', '-', 'V', 'E', 'Z', l2, l3, l4, ':', 0};
  if (!DodajBesedilo(s, glava) || KoncajStavcniClen(vozlisce, s, 2, ")") == 0) return 0;

  if (l2 == 'p' && (s->Zastavice2 & 0x10) && s->CakajociNiz != nullptr && !PrevzemiCakajocoSkupino(s, true))
    return 0;
  return 1;
}
