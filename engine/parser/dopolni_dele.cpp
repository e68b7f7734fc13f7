// Continuations of parts that an interrupting clause leaves open: a clause
// part that ends before the sentence end becomes (or joins) a continuation
// key, and the clause that starts at its end is analysed again with the
// key's predicate carried over; the open part offers a link number that the
// continuation's parts ask for. At most ten keys are made per call.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/glagol_dela.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

constexpr int32_t NAJVEC_KLJUCEV = 10;
// Bonus of a part at a "v" key's end with the key's predicate letters.
constexpr int64_t BONUS_NADALJEVANJA = 10010000;
// The text position where a "(-STAr" label with a "(-PRZ" group holds the
// continuation point, and where the first member after a label begins.
constexpr size_t TOCKA_PRZ = 24;
constexpr size_t PRVI_CLAN = 22;
constexpr char kBrezOsebka[] = "(-SFR:(-DSF:(-JED:(-NOZ";
constexpr char kOsebekBrezOsebka[] = "OSB:(-SFR:(-DSF:(-JED:(-NOZ";

struct T_KLJUC_NADALJEVANJA {
  int32_t konec;
  char opis[14];  // the part's Opis1, then its Nacin and VrstaGlagola
  uint8_t nacin, dolocilo, povratni, vrstaGlagola;
  int32_t tocka;   // pool offset of the continuation point, -1 none
  int32_t osebek;  // pool offset of the subject text, -1 none
  bool v, r;
  int32_t povezava;
};

// Whether s stands at position i of t (n characters).
bool Na(const char* t, size_t n, size_t i, const char* s) {
  const size_t m = std::strlen(s);
  return i <= n && n - i >= m && std::strncmp(t + i, s, m) == 0;
}

bool Vsebuje(const char* t, const char* s) { return std::strstr(t, s) != nullptr; }

// Past the node at i when it is a copy from another clause (its words are
// only an alternative): its length and the "," after it.
size_t PrekoKopije(const char* t, size_t n, size_t i) {
  if (i >= n || ZberiIndekseBesed(t + i, nullptr, 0, 0) != -1) return i;
  return std::min(n, i + static_cast<size_t>(std::max(VrniDolzinoVozlisca(t + i, 0), 0)) + 1);
}

// The continuation point of a clause part's text: the offset where the
// continuation takes up the open group, -1 none.
int64_t TockaNadaljevanja(const char* t) {
  const size_t n = std::strlen(t);
  int64_t p = -1;
  if (Na(t, n, 0, "(-STAr") && Vsebuje(t, "(-PRZ")) {
    if (Na(t, n, TOCKA_PRZ, "PDO")) p = TOCKA_PRZ;
  } else if (const char* f = std::strstr(t, "VEZod")) {
    p = f - t;
  } else if (const char* g = std::strstr(t, "VEZog")) {
    p = g - t;
  }
  if (p < 0 && Vsebuje(t, "(-VPR")) {
    size_t i = PrekoKopije(t, n, PRVI_CLAN);
    if (Na(t, n, i, "(-LOC")) i = PrekoKopije(t, n, i);
    i += 2;
    if (Na(t, n, i, "PDO")) p = static_cast<int64_t>(i);
  }
  if (p < 0) {
    if (const char* f = std::strstr(t, "VEZoq")) p = f - t;
  }
  if (p >= 0 && Na(t, n, static_cast<size_t>(p), "PDO")) {
    const size_t u = static_cast<size_t>(p);
    if (u < 2 || NajdiVozlisce(t + u - 2, "VPR", "ORI", nullptr, nullptr, 0) == 0 || Na(t, n, u + 5, "(-IGR"))
      p = -1;
  }
  return p;
}

// Offers link l in the part's first free link field.
void PonudiPovezavo(T_DEL_POVEDI* d, int32_t l) {
  if (d->Povezava1 == 0)
    d->Povezava1 = -l;
  else
    d->Povezava2 = -l;
}

}  // namespace

int32_t PrAnaliza1::DopolniDele(int32_t prviDel, int32_t doDela, int32_t enkrat) {
  if (PrekiniRazclenitev() || deli.p == nullptr) return 0;
  int32_t od = std::max(prviDel, 0), doD = std::min(doDela, steviloDelov);
  if (od >= doD) return 0;

  const int32_t zacetek = poved.Zacetek, mocnoOdprt = poved.MocnoOdprt, zacetekZap = zacetekZaporedja;
  char preneseniOpis[sizeof poved.PreneseniOpis];
  uint8_t preneseniPar[sizeof poved.PreneseniPar];
  std::memcpy(preneseniOpis, poved.PreneseniOpis, sizeof preneseniOpis);
  std::memcpy(preneseniPar, poved.PreneseniPar, sizeof preneseniPar);

  T_KLJUC_NADALJEVANJA kljuci[NAJVEC_KLJUCEV];
  int32_t steviloKljucev = 0;
  // The offset of a pool text, -1 for none.
  auto odmik = [this](int32_t d, int64_t i) {
    return i < 0 ? -1 : static_cast<int32_t>(deli[d].Besedilo + i);
  };
  auto besedilo = [this](int32_t o) -> const char* {
    return o > 0 && o < besedilaDelov.kapaciteta && o < uporabljenoBesedilDelov ? &besedilaDelov[o] : nullptr;
  };

  int32_t zadnjiOd = od;
  while (od < doD) {
    zadnjiOd = od;
    // Keys of the new parts.
    const int32_t noviKljuci = steviloKljucev;
    for (int32_t d = od; d < doD && steviloKljucev < NAJVEC_KLJUCEV; ++d) {
      T_DEL_POVEDI& del = deli[d];
      const char* t = BesediloDela(d);
      if (del.Konec >= poved.Konec || notacija::ZnakNiza(t, 4) != 'A') continue;
      const int32_t tocka = odmik(d, TockaNadaljevanja(t));
      const bool v = notacija::ZnakNiza(t, 9) == 'v', r = notacija::ZnakNiza(t, 10) == 'r';
      const char* tt = besedilo(tocka);
      int32_t kljuc = -1;
      for (int32_t k = 0; k < steviloKljucev && kljuc < 0; ++k) {
        const T_KLJUC_NADALJEVANJA& K = kljuci[k];
        const char* kt = besedilo(K.tocka);
        const bool istaTocka = (kt == nullptr && tt == nullptr) ||
                               (kt != nullptr && tt != nullptr && std::strncmp(kt, tt, 8) == 0);
        if (K.konec == del.Konec && K.nacin == del.Stanje.Nacin && K.vrstaGlagola == del.Stanje.VrstaGlagola &&
            K.v == v && istaTocka && std::memcmp(K.opis, del.Stanje.Opis1, sizeof del.Stanje.Opis1) == 0)
          kljuc = k;
      }
      if (kljuc >= 0) {
        PonudiPovezavo(&del, kljuci[kljuc].povezava);
        continue;
      }
      T_KLJUC_NADALJEVANJA& K = kljuci[steviloKljucev++];
      K.povezava = ++stevecPovezav;
      PonudiPovezavo(&del, K.povezava);
      K.konec = del.Konec;
      std::memcpy(K.opis, del.Stanje.Opis1, sizeof del.Stanje.Opis1);
      K.opis[12] = static_cast<char>(del.Stanje.Nacin);
      K.opis[13] = static_cast<char>(del.Stanje.VrstaGlagola);
      K.nacin = del.Stanje.Nacin;
      K.dolocilo = del.Stanje.Dolocilo;
      K.povratni = del.Stanje.Povratni;
      K.vrstaGlagola = del.Stanje.VrstaGlagola;
      K.tocka = tocka;
      K.v = v;
      K.r = r;
      K.osebek = -1;
      if (const char* o = std::strstr(t, "OSB:(-SFR")) {
        if (std::strncmp(o + 4, kBrezOsebka, sizeof kBrezOsebka - 1) != 0) K.osebek = odmik(d, o + 4 - t);
      }
    }

    // Continuations of the new keys at the clause that starts at their end,
    // and, in Slovenian, at the clause after a participle or adjective
    // phrase between commas there that agrees with the key's subject
    // ("Vceraj je Janez, utrujen od dela, zaspal."): parts that start
    // earlier were built first, so such a piece is already there.
    const int32_t prej = steviloDelov;
    auto nadaljuj = [&](const T_KLJUC_NADALJEVANJA& K, int32_t polozaj) {
      if (polozaj < 0 || polozaj >= meje::POLOZAJEV || poved.StevilkaStavka[polozaj] == 0) return;
      const int32_t stavek = poved.StevilkaStavka[polozaj] - 1;
      if (stavek >= steviloStavkov) return;
      for (int32_t nacin = 1; nacin <= (enkrat ? 1 : 2); ++nacin) {
        poved.Zacetek = stavki[stavek].Zacetek;
        poved.MocnoOdprt = stavki[stavek].MocnoOdprt;
        zacetekZaporedja = poved.Zacetek;
        std::memcpy(poved.PreneseniOpis, K.opis, sizeof poved.PreneseniOpis);
        std::memcpy(poved.PreneseniPar, K.opis + 12, sizeof poved.PreneseniPar);
        // The pool may have moved since the key was made: its texts are
        // looked up by offset for every run.
        ZgradiDele(nacin, stavek, 1, 0, K.nacin, K.dolocilo, K.povratni, K.vrstaGlagola,
                   nacin == 1 ? besedilo(K.tocka) : nullptr, 0, besedilo(K.osebek), K.povezava);
      }
    };
    for (int32_t k = noviKljuci; k < steviloKljucev && !PrekiniRazclenitev(); ++k) {
      const T_KLJUC_NADALJEVANJA K = kljuci[k];
      if (K.v || K.konec < 0) continue;
      nadaljuj(K, K.konec);
      // The key's subject: gender and number set, the nominative.
      const bool osebek = K.opis[0] != 0 && K.opis[0] != '-' && K.opis[1] != 0 && K.opis[1] != '-' && K.opis[2] == 'i';
      if (kodaJezika != KODA_SL || K.osebek < 0 || !osebek || K.konec >= meje::CELIC_TABELE ||
          !JeBeseda(K.konec, "!,"))
        continue;
      std::vector<int32_t> konci;
      for (int32_t d = 0; d < prej; ++d) {
        const T_DEL_POVEDI& del = deli[d];
        if (del.Zacetek != K.konec || !JeBeseda(del.Konec, "!,") ||
            std::find(konci.begin(), konci.end(), del.Konec) != konci.end() ||
            std::memcmp(del.Stanje.Opis1, K.opis, 3) != 0 || !VrinjeniDolociloDel(BesediloDela(d)))
          continue;
        konci.push_back(del.Konec);
      }
      for (const int32_t konec : konci) nadaljuj(K, konec);
    }
    if (prekinjeno) break;
    od = prej;
    doD = steviloDelov;
  }

  // Slovenian label fixes of the parts at the keys' ends.
  if (kodaJezika == KODA_SL && !prekinjeno) {
    for (int32_t k = 0; k < steviloKljucev; ++k) {
      const T_KLJUC_NADALJEVANJA& K = kljuci[k];
      for (int32_t d = 0; d < zadnjiOd; ++d) {
        T_DEL_POVEDI& del = deli[d];
        if (del.Zacetek != K.konec || del.Besedilo <= 0 || del.Besedilo >= besedilaDelov.kapaciteta) continue;
        char* t = &besedilaDelov[del.Besedilo];
        const size_t n = strnlen(t, static_cast<size_t>(besedilaDelov.kapaciteta - del.Besedilo));
        if (K.r && n > 10 && t[8] == 'b' && t[10] == 'p' && !Vsebuje(t, kOsebekBrezOsebka)) {
          t[10] = 'r';
          t[8] = '-';
        }
        if (K.v && n > 9 && t[9] == 'v' && std::memcmp(del.Stanje.Opis1, K.opis, sizeof del.Stanje.Opis1) == 0)
          del.Ocena = SestejOceni(del.Ocena, BONUS_NADALJEVANJA);
      }
    }
  }

  poved.Zacetek = zacetek;
  poved.MocnoOdprt = mocnoOdprt;
  zacetekZaporedja = zacetekZap;
  std::memcpy(poved.PreneseniOpis, preneseniOpis, sizeof preneseniOpis);
  std::memcpy(poved.PreneseniPar, preneseniPar, sizeof preneseniPar);
  return 0;
}
