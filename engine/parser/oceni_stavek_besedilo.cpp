// The rewrites of the work text in the final clause check: particles moved
// into the nodes that asked for them, the elided subject, the subject's
// letters, the order penalties and the result label.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/records/vozlisca.h"

namespace ocena_stavka {

namespace {

int32_t DolzinaW(const char* W) { return Dolzina(W, KAPACITETA_W); }

bool Na(const char* t, int32_t n, int32_t i, const char* lit) {
  const size_t d = strlen(lit);
  return i >= 0 && i <= n && static_cast<size_t>(n - i) >= d && memcmp(t + i, lit, d) == 0;
}

// Nearest "(" before position p, -1 none.
int32_t OklepajPred(const char* t, int32_t p) {
  for (int32_t i = p - 1; i >= 0; --i)
    if (t[i] == '(') return i;
  return -1;
}

// The node at q is the sibling right before the node at p: it closes at the
// "," in front of p. Nodes nested in a sibling never qualify, so a move
// cannot tear a node apart.
bool JeSosedPred(const char* t, int32_t q, int32_t p) {
  return q >= 0 && p >= 2 && t[p - 1] == ',' && q + VrniDolzinoVozlisca(t + q, 0) == p - 1;
}

// Character i lies among the attribute letters of the node at `glava`:
// between its category and its first ':' or ';'.
bool JeAtribut(const char* t, int32_t n, int32_t glava, int32_t i) {
  if (i < glava + 5 || i >= n) return false;
  for (int32_t j = glava + 5; j <= i; ++j)
    if (t[j] == 0 || strchr(":;()[]{},<#", t[j]) != nullptr) return false;
  return true;
}

int32_t SteviloMest(const T_VEZAVEGESLA* f) {
  return f == nullptr ? 0 : std::clamp<int32_t>(f->steviloMest, 0, OKVIR_MEST);
}
int32_t MestoVrste(const T_VEZAVEGESLA* f, int32_t vrsta) {
  for (int32_t i = 0; i < SteviloMest(f); ++i)
    if (f->vrste[i] == vrsta) return i;
  return -1;
}

// Whether an elided subject goes into the clause: 1 yes, 0 no, -1 the
// candidate is refused (the frame wants its subject in a later slot).
int32_t VstaviOsebek(const PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  if (!k.ImaOkvir1 || o.M == 1) {
    if (o.S == 0) return 1;
    if (k.Lastnosti & (0x2 | 0x8)) return 0;
    o.popravek = SestejOceni(o.popravek, -2000);
    return 1;
  }
  const int32_t s = MestoVrste(k.Okvir1, 1);
  if (s > 0) return -1;
  if (s == 0) {
    const T_VEZAVEGESLA* f2 = k.Okvir2;
    const bool drugiBrez = a.kodaJezika == 0 && k.Dopolnilo1 != 0 && k.ImaOkvir2 &&
                           (SteviloMest(f2) == 0 || f2->vrste[0] != 1);
    if (!drugiBrez) return 1;
  }
  if (k.Dopolnilo1 == 0) return 0;
  for (int32_t i = 0; i < SteviloMest(k.Okvir1); ++i) {
    const uint8_t v = k.Okvir1->vrste[i];
    if ((v == 14 || v == 15 || v == 16 || v == 17 || v == 20 || v == 32 || v == 36) && k.Okvir1->idBesede[i] != 0)
      return 0;
  }
  const T_VEZAVEGESLA* f = k.ImaOkvir3 ? k.Okvir3 : k.ImaOkvir2 ? k.Okvir2 : nullptr;
  if (f == nullptr) return 1;
  const int32_t t = MestoVrste(f, 1);
  return t == 0 ? 1 : t > 0 ? -1 : 0;
}

// Appends the elided subject "(-OSB:(-SFR:(-DSF:(-JED:(-NOZn...:[...])))))"
// with the predicate's word indexes; false when it is refused or does not fit.
bool ZapisiOsebek(T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  char* W = o.W;
  int32_t p = Najdi(W, "(0");
  if (p < 0) return true;
  const char* opis = k.Opis1;
  if (opis[3] == 'v' && (opis[0] == 'z' || opis[0] == 's')) return false;
  if (Na(W, DolzinaW(W), p, "(0PDO")) {
    const int32_t q = Najdi(W, "(*PVD:(-GPO");
    if (q >= 0) p = q;
  }
  int32_t indeksi[INDEKSOV_BESED];
  const int32_t n = ZberiIndekseBesed(W + p, indeksi, INDEKSOV_BESED, 0);

  char stevilo = '-', spol = '-', oseba = '-';
  if (opis[3] == 'v') {
    stevilo = 'e';
    spol = 'm';
  } else {
    if (opis[1] != 0) stevilo = opis[1];
    if (opis[0] != 0) spol = opis[0];
    if (stevilo == 'd') o.popravek = SestejOceni(o.popravek, -1000);
  }
  if (opis[3] != 0) oseba = opis[3];

  std::string t;
  if (W[0] != 0) t += ',';
  t += "(-OSB:(-SFR:(-DSF:(-JED:(-NOZn";
  t += stevilo;
  t += spol;
  t += oseba;
  t += ":[";
  for (int32_t i = 0; i < n && i < INDEKSOV_BESED; ++i) {
    if (i) t += ',';
    t += std::to_string(indeksi[i]);
  }
  t += "])))))";
  return o.DodajW(t.c_str());
}

// The predicate's letters into an explicit subject pronoun (OSZ: gender) or
// an STS head (gender and person).
void PopraviOsebek(T_OCENA_STAVKA& o) {
  const char* opis = o.kandidat->Opis1;
  char* W = o.W;
  const int32_t n = DolzinaW(W);
  const int32_t p = Najdi(W, "(-OSB:");
  if (p < 0) return;
  const int32_t glava = p + 24;  // the node under OSB, SFR, DSF and JED
  if (Na(W, n, p + 6, "(-SFR:(-DSF:(-JED:(-OSZ") && opis[0] != 0) {
    if (JeAtribut(W, n, glava, glava + 7)) W[glava + 7] = opis[0];
  } else if (Na(W, n, p + 8, "SFR") && Na(W, n, p + 14, "DSF") && Na(W, n, p + 20, "JED") &&
             Na(W, n, p + 26, "STS")) {
    if (opis[0] != 0 && JeAtribut(W, n, glava, glava + 7)) W[glava + 7] = opis[0];
    if (opis[3] != 0 && JeAtribut(W, n, glava, glava + 8)) W[glava + 8] = opis[3];
  }
}

}  // namespace

void PremakniClenke(char* W) {
  for (int32_t p = Najdi(W, "(!"); p >= 0; p = Najdi(W, "(!", p + 1)) {
    W[p + 1] = '-';
    int32_t q = OklepajPred(W, p);
    int32_t naslednji = p;
    while (JeSosedPred(W, q, naslednji) && Na(W, DolzinaW(W), q + 2, "LOCx")) {
      naslednji = q;
      q = OklepajPred(W, q);
    }
    if (!JeSosedPred(W, q, naslednji) || !Na(W, DolzinaW(W), q + 2, "CLE")) continue;
    int32_t prvi = q;
    for (int32_t r = OklepajPred(W, prvi); JeSosedPred(W, r, prvi) && Na(W, DolzinaW(W), r + 2, "CLE");
         r = OklepajPred(W, r))
      prvi = r;
    // The marked node's head, through its first ':' or ';'.
    int32_t konec = p;
    while (W[konec] != 0 && W[konec] != ':' && W[konec] != ';') ++konec;
    if (W[konec] == 0 || konec - p + 1 > 9) continue;
    std::rotate(W + prvi, W + p, W + konec + 1);
  }
}

bool DodajOsebek(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  T_STANJE_ANALIZE& k = *o.kandidat;
  if (k.Osebek == 0 || k.Osebek == 3) {
    const int32_t v = VstaviOsebek(a, o);
    if (v < 0) return false;
    return v == 0 || ZapisiOsebek(o);
  }
  if (k.Osebek == 2 && a.kodaJezika == 0 && k.ImaOkvir1) {
    const T_VEZAVEGESLA* f1 = k.Okvir1;
    if (SteviloMest(f1) == 0 || f1->vrste[0] != 1) return false;
    const T_VEZAVEGESLA* f2 = k.Okvir2;
    if (k.Dopolnilo1 != 0 && k.ImaOkvir2 && SteviloMest(f2) > 0 && f2->vrste[0] != 1) return false;
  }
  PopraviOsebek(o);
  return true;
}

void KaznujVrstniRed(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  if (a.kodaJezika == 1 && (o.Atribut(4) == 'p' || o.Atribut(4) == 'g') && k.Vprasalnica == 0) {
    // A verb-second language: the predicate belongs in second place.
    int32_t stevec = 0;
    RClani clani(k.Niz, static_cast<int32_t>(k.Dolzina));
    for (RClen m; clani.Naslednji(&m);) {
      if (!m.Na(2, "OSB:(-SFR:(-DSF:(-JED:(-NOZ")) ++stevec;
      const bool pvd = m.Kategorija("PVD");
      if ((stevec == 1 && pvd) || (stevec == 2 && !pvd)) o.popravek = SestejOceni(o.popravek, -10000000);
    }
  }
  if (a.kodaJezika == 0) {
    // Predicate, PZV predicative, subject or object, then a LOC 'k'.
    int32_t stanje = 0;
    RClani clani(o.W, DolzinaW(o.W));
    for (RClen m; clani.Naslednji(&m);) {
      if (stanje == 3) {
        if (m.Kategorija("LOC") && m.Zn(5) == 'k') o.popravek = SestejOceni(o.popravek, -80000);
        break;
      }
      if (m.Na(0, "(0PVD")) stanje = 1;
      else if (stanje == 1) stanje = m.Kategorija("PDO") && m.Na(9, "PZV") ? 2 : 0;
      else if (stanje == 2)
        stanje = m.Kategorija("OSB") || (m.Kategorija("PR") && m.Zn(4) >= '1' && m.Zn(4) <= '4') ? 3 : 0;
      if (!m.zVejico) break;
    }
  }
}

bool OznaciRezultat(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  memcpy(o.R, o.oznaka, DOLZINA_OZNAKE + 1);
  char& a0 = o.AtributR(0);
  char& a1 = o.AtributR(1);
  char& a2 = o.AtributR(2);
  if (a0 == 'd' && a1 == 'g') {
    a0 = 'j';
    a1 = '-';
  }
  if (k.Veznik == 'g') {
    a2 = 'o';
    if (k.PrviClen == 2) return false;
  } else if (k.PrviClen == 2 && !(k.Zastavice2 & 0x80)) {
    a2 = 'o';
  }
  const bool vprasanje = (k.Zastavice2 & 0x8) != 0;
  if (a0 == 'v' && o.WIma("(*VPRa")) {
    a2 = 'o';
    char skupina[16];
    snprintf(skupina, sizeof skupina, "[%d]", a.prvaBeseda);
    const bool prvaSama = a.kodaJezika == 0 && o.WIma(skupina);
    o.popravek = SestejOceni(o.popravek, prvaSama ? -5002001000LL : -2001000);
  } else if (a.kodaJezika == 2 && Na(o.W, DolzinaW(o.W), 0, "(-OSB:(-SFR:(-DSF:(-JED:(-OSZ") && vprasanje) {
    a2 = 'o';
    o.popravek = SestejOceni(o.popravek, 100000);
  } else if (a.kodaJezika == 0 || a.kodaJezika == 1) {
    const bool vprV = o.WIma("(*VPRv");
    if (a0 == 'v' && vprasanje) {
      if (!vprV) a2 = 'o';
      o.popravek = SestejOceni(o.popravek, vprV ? -10000000 : 11000000);
    } else if (a.kodaJezika == 1 && o.WIma("JED:(-VPR") && vprasanje) {
      o.popravek = SestejOceni(o.popravek, vprV ? -10000000 : 11000000);
    }
  }
  if (a.kodaJezika == 1 && o.AtributR(4) == 'k') o.popravek = SestejOceni(o.popravek, -20000000);
  return true;
}

}  // namespace ocena_stavka
