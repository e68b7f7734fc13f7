// One alternative of a clause group: its readings, then (mode 1) its text in
// the group's analysis with each part reference "(@n,m)" rewritten to the
// output clause entries "(@c.i,c.i)" that will hold the named groups, the
// role letters of a named clause, its relative referent and the context
// pass over it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

int32_t PrAnaliza1::ObdelajAlternativo(int32_t nacin, T_NIZ_SKLICEV* niz, int32_t q, int32_t a, int32_t k) {
  if (a == 0) {
    ZapisiPrednostnaBranja(q);
    if (nacin == 1 && ZapisiIzbraneOpise(q) < 0) return -1;
  }
  const T_LTXNASTAVITVE* n = Nastavitve();
  const int32_t ohrani = n ? n->moznostOznacevalnika : 0;
  if (ohrani == 0 || a < ohrani) OznaciOhranjenaBranja(q);
  if (nacin == 0) {
    niz->t[0] = notacija::PRVA_ALTERNATIVA;
    niz->t[1] = 0;
    return 0;
  }

  const bool prva = niz->t[0] == 0;
  char* t = ZapisiAlternativo(niz, q);
  if (t == nullptr) return 0;
  const T_DEL_POVEDI& d = deli[q];
  if (notacija::ZnakNiza(t, 4) == 'A') {
    if (d.VlogaSklica != '-' && d.VlogaSklica != 0 && notacija::ZnakNiza(t, 7) != 0) t[7] = static_cast<char>(d.VlogaSklica);
    // In English a clause named inside a quoted-speech node takes the tense
    // letter of reported speech.
    if (kodaJezika == KODA_EN && d.VlogaSklica == 'o' && (d.PodedovanaCrka == 'p' || d.PodedovanaCrka == 'e') &&
        notacija::ZnakNiza(t, 10) != 0) {
      if (t[10] == 'p')
        t[10] = 's';
      else if (t[10] == 'e')
        t[10] = 'p';
      else if (t[10] == 'j')
        t[10] = 'r';
    }
    if (notacija::ZnakNiza(t, 5) == 'r' && k != 0) VstaviOdnosniNanosnik(niz, t, q);
    if (prva && std::strlen(t) < static_cast<size_t>(NIZ_KONTEKSTA)) PrehodKonteksta(niz, t);
  } else if (prva) {
    ZapisiOsebekAliPredmet(t);
  }
  return 0;
}

char* PrAnaliza1::ZapisiAlternativo(T_NIZ_SKLICEV* niz, int32_t q) {
  const char* b = BesediloDela(q);
  const int64_t dolzina = niz->Dolzina();
  if (dolzina + static_cast<int64_t>(std::strlen(b)) + ROB_DELOVNEGA_NIZA >= niz->kapaciteta) return nullptr;

  std::string z;
  z += dolzina == 0 ? notacija::PRVA_ALTERNATIVA : notacija::NADALJNJA_ALTERNATIVA;
  z += notacija::kAlternativaSkupine;
  const size_t zacetek = static_cast<size_t>(dolzina) + z.size();
  for (size_t i = 0; b[i] != 0;) {
    if (!(b[i] == '(' && b[i + 1] == '@')) {
      z += b[i++];
      continue;
    }
    z += "(@";
    i += 2;
    while (b[i] >= '0' && b[i] <= '9') {
      const size_t od = i;
      int64_t n = 0;
      for (; b[i] >= '0' && b[i] <= '9'; ++i) n = std::min<int64_t>(n * 10 + (b[i] - '0'), INT32_MAX);
      const int32_t g = n < steviloDelov ? deli[n].Indeks : -1;
      if (g < 0 || g >= steviloDelov) {
        // A number that names no part is kept as it stands.
        z.append(b + od, i - od);
      } else {
        T_DEL_POVEDI& dg = deli[g];
        if (dg.SklicujociDel == 0) dg.SklicujociDel = q;
        char c[32];
        std::snprintf(c, sizeof c, "%d.%d", IzhodniStavekSkupine(dg.Obdelan), dg.IndeksVSkupini);
        z += c;
      }
      if (b[i] != ',') break;
      z += b[i++];
    }
  }
  z += ')';
  if (!niz->Dodaj(z.data(), z.size())) return nullptr;
  return niz->t + zacetek;
}
