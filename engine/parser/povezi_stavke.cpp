// The clause-sequence search: clause candidates grow from left to right,
// member by member (engine/parser/povezi_stavke_clani.cpp tries the members
// of a position). A candidate whose clause automaton reaches a state where a
// clause may end is typed and stored in the chart as a clause constituent of
// its own; at the sentence end, and where the next clause of the clause list
// begins, it is typed as a whole-sentence result. Pending insertions that the
// clause grammar leaves (an elided subject, an empty quoted group, an empty
// object) are tried here as variants. Budgets per sentence bound the work and
// pruning rules drop candidates that cannot be finished.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/clen_analize.h"
#include "engine/parser/notacija.h"
#include "engine/parser/tabela_clenov.h"
#include "engine/parser/zaloga_stanj_s.h"
#include "engine/records/vozlisca.h"

using namespace tabela_clenov;

namespace {

// Budgets of the search (per clause start for counter 1, per sentence for
// the others).
constexpr int32_t ZAPOREDIJ_1 = 150000;
constexpr int32_t ZAPOREDIJ_2 = 1650000;
constexpr int32_t NAJVEC_REZULTATOV = 1499;
constexpr int32_t NAJVEC_SHRANJENIH = 3999;
constexpr int32_t KORAKOV_MED_VPRASANJI = 16;
constexpr int32_t ZAPOREDIJ_PREKINJENO = 0x70000001;
// The longest string a clause constituent takes.
constexpr uint64_t NAJDALJSI_CLEN = 3999;

// Letters of a descriptor, '-' past its NUL (as the node rules read them).
char Crka(const T_VOZLISCE_ANALIZE& v, int32_t n) { return PrAnaliza1::CrkaVozlisca(v, n); }

// Letter by letter, not through the C library: the search asks it of every
// node at every position it tries. k is a three-letter category name.
bool JeKategorija(const T_VOZLISCE_ANALIZE& v, const char* k) {
  return v.Opis[0] == k[0] && v.Opis[1] == k[1] && v.Opis[2] == k[2];
}

// A zeroed constituent state: every field 0, the string empty.
void PocistiStanje(T_STANJE_ANALIZE_S* c) {
  std::memset(static_cast<void*>(c), 0, offsetof(T_STANJE_ANALIZE_S, Niz));
  c->Niz[0] = 0;
  c->Rep[0] = 0;
}

// The candidate's string, terminated at its length (the byte after the
// string is the candidate's own to write).
const char* Zakljuci(const T_STANJE_ANALIZE& k) {
  if (k.Niz == nullptr) return "";
  k.Niz[std::min<uint64_t>(k.Dolzina, T_STANJE_ANALIZE::NAJDALJSI_NIZ)] = 0;
  return k.Niz;
}

bool Vsebuje(const T_STANJE_ANALIZE& k, const char* t) { return std::strstr(Zakljuci(k), t) != nullptr; }

// Clause types at which a clause constituent is stored or the search ends.
bool KoncnaVrsta(int32_t vrsta) { return vrsta == 1 || vrsta == 2 || (vrsta >= 4 && vrsta <= 7); }

// The obligatory-complement test of the completions: no pending dative slot,
// or the clause allows it.
bool BrezObveznegaDajalnika(const T_STANJE_ANALIZE& k) {
  return (k.ObveznaDopolnila & 0x04) == 0 || (k.Lastnosti & 0x04) != 0;
}

}  // namespace

bool PrAnaliza1::PripraviRezultat(const T_STANJE_ANALIZE& k, const uint8_t* razred, int32_t s, int32_t p,
                                  int32_t doPolozaja) {
  if (!rezultati.Zagotovi() || steviloRezultatov < 0 || steviloRezultatov >= rezultati.kapaciteta || p < 0 ||
      p > meje::POLOZAJEV)
    return false;
  T_REZULTAT_ANALIZE& e = rezultati[steviloRezultatov];
  std::memcpy(e.RazredOznake, razred, sizeof e.RazredOznake);
  e.Zacetek = s;
  e.Konec = p;
  e.Analiza[0] = 0;
  e.Kandidat = k;
  e.Kandidat.Niz = nullptr;
  Zakljuci(k);
  std::memcpy(e.Vozlisca, poved.IzbranoVozlisce, sizeof(int32_t) * static_cast<size_t>(p));
  std::memcpy(e.Polozaji, poved.EnotaPolozaja, sizeof(int32_t) * static_cast<size_t>(p));
  // Clear the multi-word use marks that the final check sets on readings.
  for (int32_t q = std::max(poved.Zacetek, 0); q < p;) {
    const int32_t u = e.Polozaji[q];
    if (doPolozaja >= 0 && u >= doPolozaja) return false;
    const T_VOZLISCE_ANALIZE* v = u >= 0 && u < p ? VozlisceRazclenitve(e.Vozlisca[u]) : nullptr;
    if (v == nullptr) {
      ++q;
      continue;
    }
    for (int32_t i = 0; i < v->SteviloElementov && i < T_VOZLISCE_ANALIZE::ELEMENTOV; ++i) {
      const int32_t r = v->Branja[i];
      if (r < 0 || vhod == nullptr || r >= vhod->steviloOznak) continue;
      TOznakaBesede& b = vhod->oznake[r];
      if (b.steviloBesed > 1 && b.opisi[0] == 0) b.opisi[1] = 0;
    }
    q += std::max<int32_t>(v->SteviloBesed, 1);
  }
  return true;
}

namespace {

// One call of the search: the steps that need the analyser and the call's
// arguments.
struct RPovezava {
  PrAnaliza1& a;
  int32_t s, p;
  T_STANJE_ANALIZE* K;

  bool Param(int32_t koda) const { return a.VrniParameterJezika(koda) != 0; }
  const T_POVED_ANALIZE& Poved() const { return a.poved; }
  bool KonecPovedi() const { return p == a.poved.Konec; }

  // Types a copy of the candidate with the sentence's end moved to p for
  // the time of the typing.
  int32_t Doloci(T_STANJE_ANALIZE* t) {
    const int32_t konec = a.poved.Konec;
    a.poved.Konec = p;
    const int32_t r = a.DolociVrstoStavka(t);
    a.poved.Konec = konec;
    return r;
  }

  // Marks the node at the clause's first position: a clause starting there
  // was stored (2), of the types that the chart treats apart (4 as well).
  void OznaciZacetek(bool posebna) {
    if (s < 0 || s >= meje::POLOZAJEV) return;
    const int32_t enota = a.poved.EnotaPolozaja[s];
    if (enota < 0 || enota >= meje::POLOZAJEV) return;
    const int32_t n = a.poved.IzbranoVozlisce[enota];
    if (n < 0 || n >= a.steviloVozlisc) return;
    a.vozlisca[n].Zastavice |= posebna ? 6u : 2u;
  }

  // Stores constituent C over [s, p); a refusal of the chart stops the
  // sentence's search.
  void Shrani(T_STANJE_ANALIZE_S* C, int32_t vozlisce) {
    if (a.DodajClen(s, p, C, vozlisce, -1, -1, -1, 0) != 0) a.prekoracitev = 1;
  }

  bool ZakljuciVAvtomatu();
  bool ZakljuciOznacenega();
  void Cakajoce();
  bool Proracun();
  bool Obrezi() const;
  bool VozlisceNaprej(int32_t meja, bool (*ustreza)(const T_VOZLISCE_ANALIZE&, const T_STANJE_ANALIZE&)) const;
  bool VClenu(int32_t i) const;
  int32_t Zapis();
};

// Step: a clause ends in an end state of the automaton; it is typed and
// stored as a clause constituent. False ends the call.
bool RPovezava::ZakljuciVAvtomatu() {
  const int32_t vrsta = VrstaStavkaStanja(K->StanjeAvtomata);
  static const uint8_t kRazred[4] = {'i', 0, 0, 0};
  if (!a.PripraviRezultat(*K, kRazred, s, p)) return true;
  const int32_t indeks = a.steviloRezultatov;
  T_STANJE_ANALIZE T = *K;
  const int32_t t = Doloci(&T);
  if (vrsta <= 2 ? t <= 0 : t <= 1) return true;

  RStanjeS C(a.zalogaStanj);
  if (!C) {
    a.prekoracitev = 1;
    return false;
  }
  PocistiStanje(C.get());
  // The typed clause is in the entry that was the scratch entry when the
  // typing began (a typing that stores it advances the count).
  const T_REZULTAT_ANALIZE& e = a.rezultati[indeks];
  C->Ocena = e.Ocena - (t == 1 ? 100000000 : 0);
  uint8_t stopnja;
  if (K->KodaClena >= 1 && K->KodaClena <= 3) {
    if (vrsta != 1 && vrsta != 2) return false;
    stopnja = 11;
  } else {
    switch (vrsta) {
      case 1: stopnja = 10; break;
      case 2: stopnja = K->Deleznik == 100 ? 21 : K->Deleznik == 1 ? 16 : 13; break;
      case 7: stopnja = K->Deleznik == 100 ? 22 : K->Deleznik == 1 ? 17 : 14; break;
      case 4: stopnja = 18; break;
      case 5: stopnja = 19; break;
      default: stopnja = 12; break;
    }
  }
  // Clauses of types 4 and 5 end the search here.
  if (stopnja == 18 || stopnja == 19) return false;
  C->Stopnja = stopnja;
  std::memcpy(C->Crke1, K->Opis1, sizeof K->Opis1);
  // The typed analysis without its first 22 and its last 2 characters.
  const size_t n = strnlen(e.Analiza, sizeof e.Analiza);
  if (n < 24) return true;
  const size_t dolzina = n - 24;
  if (dolzina > NAJDALJSI_CLEN) return false;
  if (C->DodajZnake(e.Analiza + 22, dolzina, &a.prekoracitev) != 0) return false;
  if (a.kodaJezika == KODA_EN && K->Deleznik != 1 && (vrsta == 2 || vrsta == 7)) C->Ocena -= 31000000;
  if (stopnja == 16 || stopnja == 21) C->Ocena += 1000000;
  const int32_t vozlisce = p >= 0 && p < meje::POLOZAJEV + 1 ? a.poved.PrvoVozlisce[p] : -1;
  Shrani(C.get(), vozlisce);
  OznaciZacetek(vrsta == 6 || vrsta == 7 || stopnja == 21);
  return true;
}

// Step: the marker states of a relative conjunction (200) and an elided
// subject (201): the clause is evaluated on trial and stored. False ends the
// call.
bool RPovezava::ZakljuciOznacenega() {
  static const uint8_t kRazred[4] = {'i', 0, 0, 0};
  if (!a.PripraviRezultat(*K, kRazred, s, p)) return true;
  const int32_t indeks = a.steviloRezultatov;
  T_STANJE_ANALIZE T = *K;
  if (Doloci(&T) <= 0) return true;
  RStanjeS C(a.zalogaStanj);
  if (!C) {
    a.prekoracitev = 1;
    return false;
  }
  PocistiStanje(C.get());
  const bool oznaka200 = K->StanjeAvtomata == avtomat::OZNAKA_VEZNIKA;
  C->Stopnja = oznaka200 ? 20 : 15;
  if (!(oznaka200 && K->Osebek != 3)) std::memcpy(C->Crke1, K->Opis1, sizeof K->Opis1);
  T_REZULTAT_ANALIZE& e = a.rezultati[indeks];
  const size_t n = strnlen(e.Analiza, sizeof e.Analiza);
  if (n > NAJDALJSI_CLEN) return false;
  C->Ocena = T.Ocena;
  if (n > 1 && e.Analiza[1] == '=') {
    C->Ocena -= 1000000;
    e.Analiza[1] = '-';
  }
  C->Ocena -= 10000000;
  if (C->DodajZnake(e.Analiza, n, &a.prekoracitev) != 0) return false;
  if (a.ocenjevalnik == nullptr) return false;
  if (a.ocenjevalnik->OceniKandidata(C->ZakljucenNiz(), C->Ocena, K, 0, 1, 1) != 0) return false;
  // The evaluated clause stays in the scratch entry.
  const T_REZULTAT_ANALIZE& ocenjen = a.rezultati[a.steviloRezultatov];
  const size_t m = strnlen(ocenjen.Analiza, sizeof ocenjen.Analiza);
  if (m > NAJDALJSI_CLEN) return false;
  C->Dolzina = 0;
  C->Ocena = ocenjen.Ocena;
  if (C->DodajZnake(ocenjen.Analiza, m, &a.prekoracitev) != 0) return false;
  Shrani(C.get(), 0);
  OznaciZacetek(!oznaka200);
  return true;
}

// Step: the pending insertions, as variants searched from the same position.
void RPovezava::Cakajoce() {
  const bool sl = a.kodaJezika == KODA_SL, en = a.kodaJezika == KODA_EN;
  auto dodaj = [&](T_STANJE_ANALIZE& t, const char* besedilo) {
    return t.DodajNiz(besedilo, &a.prekoracitev) == 0;
  };
  auto locilo = [&](T_STANJE_ANALIZE& t) { return t.Dolzina == 0 || t.DodajZnak(',', &a.prekoracitev) == 0; };
  auto ponastavi = [](T_STANJE_ANALIZE& t) { t.Polozaj = t.Pricakovanje = 0; };

  if (K->Zastavice2 & 0x01) {
    K->Zastavice2 &= static_cast<uint8_t>(~0x01);
    // The elided subject: "(-OSB:(-SFR:(-DSF:(-JED:(-NOZn" with number,
    // gender and person from the carried descriptor, and the referent of a
    // relative clause when there is one.
    auto osebek = [&](T_STANJE_ANALIZE& t, bool nanosnik) {
      if (!(t.CakajociNiz != nullptr && std::strncmp(t.CakajociNiz, "VEZoq", 5) == 0)) {
        std::memcpy(t.Opis1, a.poved.PreneseniOpis, sizeof t.Opis1);
        std::memcpy(t.Opis2, a.poved.PreneseniOpis, sizeof t.Opis2);
      }
      ponastavi(t);
      if (!locilo(t) || !dodaj(t, "(-OSB:(-SFR:(-DSF:(-JED:(-NOZn")) return false;
      const char stevilo = t.Opis1[5] ? t.Opis1[5] : t.Opis1[1] ? t.Opis1[1] : '-';
      const char spol = t.Opis1[0] ? t.Opis1[0] : '-';
      const char oseba = t.Opis1[3] ? t.Opis1[3] : '-';
      if (oseba == '-') t.Ocena -= 100;
      const char crke[] = {stevilo, spol, oseba, ':', '[', '/', ']', 0};
      if (!dodaj(t, crke)) return false;
      if (nanosnik && t.CakajociNiz2 != nullptr) {
        if (!dodaj(t, "),(-ORI:")) return false;
        // The referent's group with its word indexes left out.
        const char* r = t.CakajociNiz2;
        const int32_t dolzina = VrniDolzinoVozlisca(r, 0);
        bool vOklepaju = false;
        for (int32_t i = 0; i < dolzina && r[i] != 0; ++i) {
          if (r[i] == ']') vOklepaju = false;
          if (vOklepaju) continue;
          if (t.DodajZnak(r[i], &a.prekoracitev) != 0) return false;
          if (r[i] == '[') vOklepaju = true;
        }
      }
      if (!dodaj(t, ")))))")) return false;
      t.Osebek = 2;
      return true;
    };
    T_STANJE_ANALIZE T = *K;
    if (!osebek(T, true)) return;
    T.Ocena += en ? (a.poved.PreneseniPar[0] == 0 && a.poved.PreneseniPar[1] == 0 ? 90000000 : 80000000) : 1000;
    const uint8_t povratniPrvega = T.ShranjeniPovratni;
    a.PoveziStavke(s, p, &T);
    ponastavi(*K);
    const bool prenesen = a.poved.PreneseniPar[0] != 0 || a.poved.PreneseniPar[1] != 0;
    if (en && prenesen) {
      T = *K;
      if (!osebek(T, false)) return;
      T.Nacin = T.ShranjenNacin;
      T.VrstaGlagola = T.ShranjenaVrstaGlagola;
      T.Dolocilo = T.ShranjenoDolocilo;
      T.Povratni = T.ShranjeniPovratni;
      T.Ocena += 70000000;
      a.PoveziStavke(s, p, &T);
    } else if (sl && povratniPrvega != 0) {
      T = *K;
      if (!osebek(T, true)) return;
      T.Nacin = T.ShranjenNacin;
      if (T.ShranjenNacin != 0) T.VrstaGlagola = T.ShranjenaVrstaGlagola;
      T.Dolocilo = T.ShranjenoDolocilo;
      T.Povratni = T.ShranjeniPovratni;
      T.Ocena += 1000;
      a.PoveziStavke(s, p, &T);
    }
    return;
  }
  // An empty quoted group, then an empty object.
  if (K->Zastavice2 & 0x04) {
    K->Zastavice2 &= static_cast<uint8_t>(~0x04);
    T_STANJE_ANALIZE T = *K;
    ponastavi(T);
    T.Zastavice2 &= static_cast<uint8_t>(~0x02);
    if (!locilo(T) || !dodaj(T, notacija::kGovorZunaj)) return;
    T.Lastnosti |= 0x08 | 0x40;
    a.PoveziStavke(s, p, &T);
    ponastavi(*K);
  }
  if (K->Zastavice2 & 0x02) {
    K->Zastavice2 &= static_cast<uint8_t>(~0x02);
    T_STANJE_ANALIZE T = *K;
    ponastavi(T);
    T.Zastavice2 &= static_cast<uint8_t>(~0x04);
    if (!locilo(T) || !dodaj(T, Param(13) ? "(-PR4:(-ZBR:()))" : "(-PRD:(-ZBR:()))")) return;
    T.Lastnosti |= 0x08 | 0x40;
    a.PoveziStavke(s, p, &T);
    ponastavi(*K);
  }
}

// Step: the budgets. False ends the call.
bool RPovezava::Proracun() {
  int32_t korak = 1;
  if (a.kodaJezika == KODA_EN) {
    const uint64_t d = K->Dolzina;
    korak += d > 2500 ? 20 : d > 1300 ? 12 : d > 700 ? 4 : d > 400 ? 1 : 0;
  }
  a.stevecZaporedij1 = a.stevecZaporedij1 > INT32_MAX - korak ? INT32_MAX : a.stevecZaporedij1 + korak;
  a.najvecZaporedij1 = std::max(a.najvecZaporedij1, a.stevecZaporedij1);
  if (a.stevecZaporedij2 < INT32_MAX) ++a.stevecZaporedij2;
  a.najvecZaporedij2 = std::max(a.najvecZaporedij2, a.stevecZaporedij2);
  if (a.stevecZaporedij1 % KORAKOV_MED_VPRASANJI == 0 && a.ZahtevaPrekinitev()) {
    a.stevecZaporedij1 = ZAPOREDIJ_PREKINJENO;
    a.prekinjeno = 1;
    return false;
  }
  const int64_t z1 = static_cast<int64_t>(a.stevecZaporedij1) + 10LL * a.stevecOcen;
  const int64_t z2 = static_cast<int64_t>(a.stevecZaporedij2) + 10LL * a.stevecKandidatov;
  if (z1 > ZAPOREDIJ_1 || z2 > ZAPOREDIJ_2) return false;
  if (K->StanjeAvtomata == 0 && a.steviloRezultatov + 1 > NAJVEC_REZULTATOV) return false;
  if (a.shranjenihOcen + 1 > NAJVEC_SHRANJENIH) return false;
  return true;
}

// Whether a node that `ustreza` accepts lies ahead: from the first node of
// position p, nodes whose unit is before `meja` and whose first element has
// a reading.
bool RPovezava::VozlisceNaprej(int32_t meja,
                               bool (*ustreza)(const T_VOZLISCE_ANALIZE&, const T_STANJE_ANALIZE&)) const {
  if (p < 0 || p > meje::POLOZAJEV) return false;
  for (int32_t f = std::max(a.poved.PrvoVozlisce[p], 0); f < a.steviloVozlisc; ++f) {
    const T_VOZLISCE_ANALIZE& v = a.vozlisca[f];
    if (v.Enota >= meja) break;
    if (v.SteviloElementov > 0 && v.Branja[0] >= 0 && ustreza(v, *K)) return true;
  }
  return false;
}

// Whether position i lies inside a chart entry (an inserted clause, a part's
// clause or a class-5 entry also when i is its end).
bool RPovezava::VClenu(int32_t i) const {
  const int64_t n = std::min<int64_t>(a.steviloClenov, a.cleni.kapaciteta);
  for (int64_t c = 1; c < n; ++c) {
    const T_CLEN_ANALIZE& t = a.cleni[c];
    if (t.Stopnja == STOPNJA_CLENA_UMAKNJEN || t.Zacetek > i) continue;
    const bool doKonca = t.Stopnja == STOPNJA_VRINJEN_STAVEK || t.Stopnja == 101 || t.Razred == 5;
    if (i < t.Konec || (doKonca && i == t.Konec)) return true;
  }
  return false;
}

// Step: the pruning rules. True ends the call.
bool RPovezava::Obrezi() const {
  const T_STANJE_ANALIZE& k = *K;
  const int32_t konec = a.poved.Konec;
  const bool naKoncu = KonecPovedi();
  // 1. A clause of more than two members without a verb form needs one ahead.
  if (k.SteviloDelov > 2 && k.VrstaGlagola == 0 && k.Deleznik == 0 && k.Glagol == 0 &&
      (k.Dopolnilo1 == 0 || k.Osebek != 0) && !(k.Zastavice & 0x80) && !naKoncu) {
    const bool glagol = VozlisceNaprej(konec, [](const T_VOZLISCE_ANALIZE& v, const T_STANJE_ANALIZE& t) {
      return JeKategorija(v, "GOS") || JeKategorija(v, "GPO") || JeKategorija(v, "GDE") || JeKategorija(v, "GVE") ||
             (JeKategorija(v, "GND") && t.Osebek == 0) || (JeKategorija(v, "PRV") && Crka(v, 14) == 'p');
    });
    if (!glagol) return true;
    if (a.kodaJezika == KODA_SL && k.SteviloDelov > 3 && k.Vprasalnica == 0 && k.Nacin == 0 && k.Povratni == 0 &&
        !(k.Lastnosti & 0x10000) && k.SteviloVstavkov > 2 && (k.Lastnosti & 0x23))
      return true;
  }
  // 2. A mood without a participle or finite verb needs one before the next
  // ";" or free ",".
  if (k.SteviloDelov > 2 && k.Nacin != 0 && k.Deleznik == 0 && k.Glagol == 0 && !(k.Zastavice & 0x80) && !naKoncu) {
    int32_t meja = konec;
    for (int32_t i = p; i < konec; ++i) {
      if (a.VrstaBesede(i) == BESEDA_BESEDA) continue;
      if (a.JeBeseda(i, "!;")) {
        meja = i;
        break;
      }
      if (a.JeBeseda(i, "!,") && !VClenu(i)) {
        meja = i;
        break;
      }
    }
    const bool glagol = VozlisceNaprej(meja, [](const T_VOZLISCE_ANALIZE& v, const T_STANJE_ANALIZE&) {
      return JeKategorija(v, "GDE") || JeKategorija(v, "GDB") || (JeKategorija(v, "PRS") && Crka(v, 18) == 'q') ||
             (JeKategorija(v, "PRV") && Crka(v, 18) == 'p');
    });
    if (!glagol) return true;
  }
  // 3. A reflexive predicate without a reflexive frame must be impersonal.
  if (k.SteviloDelov > 2 && (k.Povratni & 0x01) && k.ImaOkvir1 && !k.ImaOkvir2 && k.Okvir1 != nullptr &&
      !(k.Okvir1->zastavice & 0x08) && k.Pomoznik != 0 && k.VrstaGlagola != 0 && (k.Lastnosti & 0x08) && !naKoncu &&
      ((k.Opis1[0] != 's' && k.Opis1[0] != 0) || (k.Opis1[1] != 'e' && k.Opis1[1] != 0) ||
       (k.Opis1[3] != 't' && k.Opis1[3] != 0)))
    return true;
  // 4. German: a clause of members without any verb or marker.
  if (a.kodaJezika == KODA_DE && k.SteviloDelov > 2 && k.Nacin == 0 && k.VrstaGlagola == 0 && k.Glagol == 0 &&
      k.Veznik == 0 && k.Dolocilo == 0 && k.ShranjenNacin == 0 && k.ShranjenoDolocilo == 0 &&
      k.ShranjeniPovratni == 0 && k.ShranjenaVrstaGlagola == 0 && k.Pomoznik == 0 && k.Vprasalnica == 0 &&
      !(k.Zastavice & 0x80) && !Vsebuje(k, "(-VPR"))
    return true;
  // 5. English: too many inserted members.
  if (a.kodaJezika == KODA_EN && ((k.SteviloDelov == 3 && k.SteviloVstavkov == 3) ||
                                  (k.SteviloDelov == 4 && k.SteviloVstavkov == 3 && k.Osebek != 0)))
    return true;
  // 6. Slovenian: an obligatory dative still missing needs a dative noun ahead.
  if (a.kodaJezika == KODA_SL && k.SteviloDelov > 3 && !BrezObveznegaDajalnika(k)) {
    const bool dajalnik = VozlisceNaprej(konec, [](const T_VOZLISCE_ANALIZE& v, const T_STANJE_ANALIZE&) {
      return JeKategorija(v, "JED") && Crka(v, 6) == 'd';
    });
    if (!dajalnik) return true;
  }
  // 7. Too many inserted members.
  return k.SteviloVstavkov > 5;
}

// Step: the clause record at the sentence end or at the start of the next
// clause of the clause list. 1 done at the sentence end, 0 go on, -1 end the
// call.
int32_t RPovezava::Zapis() {
  const bool naKoncu = KonecPovedi();
  const T_POVED_ANALIZE& v = a.poved;
  const bool naslednji = !(K->Zastavice2 & 0x80) && s >= 0 && s + 1 < meje::POLOZAJEV && v.EnotaPolozaja[s] == s &&
                         v.EnotaPolozaja[s + 1] == s + 1 && s < p && p < meje::POLOZAJEV && v.StevilkaStavka[p] != 0;
  if (!naKoncu && !naslednji) return 0;
  const uint8_t P = K->Polozaj, E = K->Pricakovanje;
  if (K->StanjeAvtomata == 0 && (P == 0 || P == 4 || P == 128 || P == 132) && E != 6 && E != 10 && E != 20 &&
      E != 21 && BrezObveznegaDajalnika(*K)) {
    if ((K->Lastnosti & 0x4000) && !naKoncu) return -1;
    T_STANJE_ANALIZE T = *K;
    if (K->Vprasalnica != 0 && K->PrviClen == 0) {
      if (Param(2)) T.PrviClen = 2;
    } else if (K->Vprasalnica == 0 && K->PrviClen != 0 &&
               (K->Deleznik != 0 || K->VrstaGlagola != 0 || K->Nacin != 0)) {
      T.PrviClen = 0;
      if (!Param(2)) {
        a.PoveziStavke(s, p, &T);
        T = *K;
      }
      T.Vprasalnica = 1;
    }
    static const uint8_t kRazred[4] = {0, 0, 0, 0};
    if (a.PripraviRezultat(T, kRazred, s, p, p)) {
      a.zavrnjenaVrsta = 0;
      if (a.DolociVrstoStavka(&T) == 0 && a.zavrnjenaVrsta != 0) return -1;
    }
  }
  return naKoncu ? 1 : 0;
}

}  // namespace

int32_t PrAnaliza1::PoveziStavke(int32_t s, int32_t p, T_STANJE_ANALIZE* K) {
  if (K == nullptr || prekoracitev || prekinjeno) return 0;
  if (p < 0 || p > meje::POLOZAJEV || s < 0 || s > p) return 0;
  RPovezava r{*this, s, p, K};

  // A clause that still waits for its verb, or that may no longer have one.
  if (p != s && K->ZahtevaGlagola != 0 && K->SteviloDelov != 0) {
    const bool vpr = Vsebuje(*K, "VPR");
    if (K->ZahtevaGlagola == 1 && K->Veznik == 0 && K->Vprasalnica == 0 && !vpr && !(K->Lastnosti & 0x20000)) return 0;
    if (K->ZahtevaGlagola == 2 && (K->Veznik != 0 || K->Vprasalnica != 0 || vpr || (K->Lastnosti & 0x20000)))
      return 0;
  }

  const uint8_t stanje = K->StanjeAvtomata;
  if (stanje != 0) {
    if (avtomat::VAvtomatu(stanje) && KoncnaVrsta(VrstaStavkaStanja(stanje)) && BrezObveznegaDajalnika(*K)) {
      if (!r.ZakljuciVAvtomatu()) return 0;
    } else if ((stanje == avtomat::OZNAKA_VEZNIKA || stanje == avtomat::OZNAKA_IGR) &&
               (K->Pomoznik != 0 || K->Deleznik != 0) &&
               (stanje == avtomat::OZNAKA_VEZNIKA || K->SteviloDelov > 1) && BrezObveznegaDajalnika(*K)) {
      if (!r.ZakljuciOznacenega()) return 0;
    }
  }
  if (prekoracitev) return 0;
  if (JeSlepaUlica(stanje)) return 0;

  if (K->Zastavice2 & 0x07) {
    // An elided subject is searched only in its variants; an empty quoted
    // group or object is a variant beside the candidate, which goes on.
    const bool samoRazlicice = (K->Zastavice2 & 0x01) != 0;
    r.Cakajoce();
    if (samoRazlicice || prekoracitev) return 0;
  }
  if (p > poved.Konec) return 0;
  if (!r.Proracun() || r.Obrezi()) return 0;

  const int32_t zapis = r.Zapis();
  if (zapis != 0) return zapis > 0 ? 1 : 0;
  ClaniPolozaja(s, p, K);
  return 0;
}
