// The part builder of one clause start: the clause-sequence search is run
// from the start (after an optional preposition fronting), and its ranked
// results become sentence parts: records, reading entries and texts in the
// part areas, which grow on demand up to their caps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

namespace {

// Sequence counter 1 at the start of a run: a carried continuation and a
// sentence that already used much of its budget start with little left.
constexpr int32_t ZAPOREDIJ_PRENESENO = 142500;
constexpr int32_t ZAPOREDIJ2_PRVA_MEJA = 1450000;
constexpr int32_t ZAPOREDIJ2_DRUGA_MEJA = 1530000;
constexpr int32_t ZAPOREDIJ_PO_PRVI_MEJI = 120000;

bool Vsebuje(const char* t, const char* s) { return std::strstr(t, s) != nullptr; }

// A part area grows to twice its size (at least to what is needed), never
// past its cap; false when the need passes the cap or memory runs out.
template <class T>
bool PovecajObmocje(RDelovnoPolje<T>* polje, int64_t potrebno, int64_t najvec) {
  if (!polje->Zagotovi()) return false;
  if (potrebno <= polje->kapaciteta) return true;
  // Past the cap the area still grows to it, for what fits there.
  const int64_t nova = std::min(najvec, std::max(potrebno, polje->kapaciteta * 2));
  if (nova > polje->kapaciteta && !polje->Povecaj(nova)) return false;
  return potrebno <= polje->kapaciteta;
}

// A pointer into the old block of the text pool follows the pool to its new
// block (only the pointer's value is compared, nothing is read through it).
void Prestavi(const char** kazalec, uintptr_t stari, int64_t velikost, char* nov) {
  const uintptr_t k = reinterpret_cast<uintptr_t>(*kazalec);
  if (*kazalec != nullptr && k >= stari && k - stari < static_cast<uint64_t>(velikost)) *kazalec = nov + (k - stari);
}

// Whether the token at p is a punctuation token that is exactly ",".
bool JeVejica(PrAnaliza1& a, int32_t p) {
  return a.VrstaBesede(p) != BESEDA_BESEDA && a.DolzinaBesede(p) == 1 && a.BesediloBesede(p)[0] == ',';
}

}  // namespace

bool PrAnaliza1::ZagotoviSkliceDelov(int64_t n) {
  const int64_t potrebno = int64_t{steviloSklicevDelov} + n;
  // Both arrays grow, also when the first cannot take all that is needed.
  const bool vozlisc = PovecajObmocje(&vozliscaDelov, potrebno, meje::SKLICEV_DELOV);
  const bool enot = PovecajObmocje(&enoteDelov, potrebno, meje::SKLICEV_DELOV);
  return vozlisc && enot;
}

bool PrAnaliza1::ZagotoviBesedilaDelov(int64_t n) {
  const uintptr_t stari = reinterpret_cast<uintptr_t>(besedilaDelov.p);
  const int64_t velikost = besedilaDelov.kapaciteta;
  if (!PovecajObmocje(&besedilaDelov, int64_t{std::max(uporabljenoBesedilDelov, 1)} + n, meje::BAJTOV_DELOV))
    return false;
  if (stari == 0 || reinterpret_cast<uintptr_t>(besedilaDelov.p) == stari) return true;
  // The pending texts handed to continuations point into the pool.
  for (int32_t d = 0; d < steviloDelov && d < deli.kapaciteta; ++d) {
    Prestavi(&deli[d].Stanje.CakajociNiz, stari, velikost, besedilaDelov.p);
    Prestavi(&deli[d].Stanje.CakajociNiz2, stari, velikost, besedilaDelov.p);
  }
  for (int32_t r = 0; r <= steviloRezultatov && r < rezultati.kapaciteta; ++r) {
    Prestavi(&rezultati[r].Kandidat.CakajociNiz, stari, velikost, besedilaDelov.p);
    Prestavi(&rezultati[r].Kandidat.CakajociNiz2, stari, velikost, besedilaDelov.p);
  }
  return true;
}

int32_t PrAnaliza1::ZgradiDele(int32_t nacin, int32_t stavek, int32_t preneseno, int32_t odpiranje, uint8_t b1,
                               uint8_t b2, uint8_t b3, uint8_t b4, const char* t1, int32_t dodatno, const char* t2,
                               int32_t povezava) {
  if (PrekiniRazclenitev()) return 0;
  stevecOcen = 0;
  // A clause with a word token without readings gets no parts.
  if (stavek >= steviloStavkov) return 0;
  if (stavek >= 0 && stavki[stavek].OznakaBranj != BRANJA_VSA) return 0;

  trenutniStavek = stavek;
  T_STANJE_ANALIZE kandidat{};
  kandidat.Okvir1 = &poved.Okvirji[0];
  kandidat.Okvir2 = &poved.Okvirji[1];
  kandidat.Okvir3 = &poved.Okvirji[2];
  kandidat.Niz = poved.Niz;
  steviloRezultatov = 0;
  shranjenihOcen = 0;

  if (preneseno != 0)
    stevecZaporedij1 = ZAPOREDIJ_PRENESENO;
  else
    stevecZaporedij1 = stevecZaporedij2 < ZAPOREDIJ2_PRVA_MEJA    ? 0
                       : stevecZaporedij2 < ZAPOREDIJ2_DRUGA_MEJA ? ZAPOREDIJ_PO_PRVI_MEJI
                                                                  : ZAPOREDIJ_PRENESENO;
  if (preneseno != 0) {
    kandidat.Zastavice2 |= 0x01;
    kandidat.ShranjenNacin = b1;
    kandidat.ShranjenoDolocilo = b2;
    kandidat.ShranjeniPovratni = b3;
    kandidat.ShranjenaVrstaGlagola = b4;
    kandidat.CakajociNiz = t1;
    if (t1 != nullptr) kandidat.Zastavice2 |= 0x10;
    kandidat.CakajociNiz2 = t2;
  }
  if (odpiranje & 1) kandidat.Zastavice2 |= 0x02;
  if (odpiranje & 2) kandidat.Zastavice2 |= 0x04;

  if (poved.Konec >= meje::POLOZAJEV || poved.Zacetek < 0 || poved.Zacetek > poved.Konec) return 0;
  if (VrniParameterJezika(7) != 0 && dodatno == 0) PremakniPredlogNaprej(nacin, &kandidat);
  if (PrekiniRazclenitev()) return 0;

  for (int32_t p = poved.Zacetek; p < poved.Konec; ++p) poved.EnotaPolozaja[p] = p;
  kandidat.ZahtevaGlagola = static_cast<uint8_t>(nacin);
  if (dodatno != 0) kandidat.Veznik = 'g';
  prekoracitev = 0;
  PoveziStavke(poved.Zacetek, poved.Zacetek, &kandidat);
  if (PrekiniRazclenitev()) return 0;
  ZgradiDeleRezultatov(povezava);
  return 0;
}

void PrAnaliza1::PremakniPredlogNaprej(int32_t nacin, T_STANJE_ANALIZE* kandidat) {
  const int32_t z = poved.Zacetek, konec = poved.Konec;
  for (int32_t q = konec - 1; q > z; --q) {
    bool predlog = false, locilo = false;
    for (int32_t v = poved.PrvoVozlisce[q]; v < poved.PrvoVozlisce[q + 1] && v < steviloVozlisc; ++v) {
      if (v < 0 || vozlisca[v].Enota != q) continue;
      predlog = predlog || std::strncmp(vozlisca[v].Opis, "PRE", 3) == 0;
      locilo = locilo || std::strncmp(vozlisca[v].Opis, "LOC", 3) == 0;
    }
    if (!predlog) {
      if (locilo) continue;
      return;
    }

    // Past a leading comma unit the preposition goes after it.
    int32_t s = z;
    if (JeVejica(*this, z)) {
      const T_VOZLISCE_ANALIZE* prvo = VozlisceRazclenitve(poved.PrvoVozlisce[z]);
      s += prvo != nullptr ? std::max<int32_t>(prvo->SteviloBesed, 0) : 0;
    }
    if (s >= q) return;
    for (int32_t p = z; p < konec; ++p) poved.EnotaPolozaja[p] = p;
    int32_t prvaVozlisca[meje::POLOZAJEV];
    std::copy(poved.PrvoVozlisce + s, poved.PrvoVozlisce + q + 1, prvaVozlisca);
    for (int32_t p = q; p > s; --p) {
      poved.PrvoVozlisce[p] = prvaVozlisca[p - 1 - s];
      poved.EnotaPolozaja[p] = p - 1;
    }
    poved.PrvoVozlisce[s] = prvaVozlisca[q - s];
    poved.EnotaPolozaja[s] = q;

    const int32_t clenov = steviloClenov, nizov = uporabljenoNizov, kopij = uporabljenoKopij,
                  povzetkov = uporabljenoPovzetkov, oznaka = prviClenEnote[q], zamenljivi = prviZamenljiviClen;
    RStanjeS stanje(zalogaStanj);
    if (stanje) {
      std::memset(static_cast<void*>(stanje.get()), 0, offsetof(T_STANJE_ANALIZE_S, Niz));
      stanje->Niz[0] = 0;
      stanje->Rep[0] = 0;
      prviClenEnote[q] = steviloClenov;
      prviZamenljiviClen = steviloClenov;
      dodanihClenov = 0;
      NadaljujClen(s, s, stanje.get(), 1, -1);
      const uint8_t zastavice = kandidat->Zastavice2;
      kandidat->Zastavice2 |= 0x80;
      if (s != z) kandidat->Zastavice2 |= 0x40;
      kandidat->ZahtevaGlagola = static_cast<uint8_t>(nacin);
      prekoracitev = 0;
      PoveziStavke(z, z, kandidat);
      kandidat->Zastavice2 = zastavice;
    }
    // The fronting's chart entries are dropped and the tables put back.
    steviloClenov = clenov;
    ++izmeneClenov;
    uporabljenoNizov = nizov;
    uporabljenoKopij = kopij;
    uporabljenoPovzetkov = povzetkov;
    prviClenEnote[q] = oznaka;
    prviZamenljiviClen = zamenljivi;
    std::copy(prvaVozlisca, prvaVozlisca + (q - s + 1), poved.PrvoVozlisce + s);
    for (int32_t p = z; p < konec; ++p) poved.EnotaPolozaja[p] = p;
    return;
  }
}

void PrAnaliza1::ZgradiDeleRezultatov(int32_t povezava) {
  if (steviloRezultatov <= 0 || rezultati.p == nullptr) return;
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(steviloRezultatov, rezultati.kapaciteta));
  std::vector<int32_t> red;
  red.reserve(static_cast<size_t>(n));
  for (int32_t r = 0; r < n; ++r)
    if (rezultati[r].Analiza[0] != 0) red.push_back(r);
  std::stable_sort(red.begin(), red.end(),
                   [this](int32_t x, int32_t y) { return rezultati[x].Ocena > rezultati[y].Ocena; });
  for (const int32_t r : red) {
    if (steviloDelov >= meje::DELOV) break;
    DodajDelRezultata(r, povezava);
  }
}

bool PrAnaliza1::DodajDelRezultata(int32_t r, int32_t povezava) {
  const T_REZULTAT_ANALIZE& e = rezultati[r];
  if (e.Zacetek < 0 || e.Konec < e.Zacetek || e.Konec > meje::POLOZAJEV) return false;
  if (!deli.Zagotovi() || steviloDelov >= deli.kapaciteta) return false;
  const size_t dolzina = strnlen(e.Analiza, sizeof e.Analiza);
  // The pool grows before the record takes the result's candidate: a moved
  // pool takes the pending texts of the counted parts and of the results.
  const bool prostor = ZagotoviBesedilaDelov(static_cast<int64_t>(dolzina) + 1);

  T_DEL_POVEDI& d = deli[steviloDelov];
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  d.Zacetek = e.Zacetek;
  d.ShranjeniZacetek = e.Zacetek;
  d.Konec = e.Konec;
  std::memcpy(d.Koda, e.RazredOznake, sizeof d.Koda);
  d.Ocena = e.Ocena;
  d.Stanje = e.Kandidat;
  d.Stanje.Niz = nullptr;
  d.PrvaReferenca = steviloSklicevDelov;
  d.Povezava1 = povezava;

  // A result's text is terminated within its field; one that is not is
  // taken up to the field's end.
  const char* t = e.Analiza;
  const std::string besedilo(t, dolzina);
  const bool locilo = Vsebuje(besedilo.c_str(), "(-LOCzv");
  if (locilo)
    d.VrstaVeze = notacija::ZnakNiza(besedilo.c_str(), 5) == 'g' && Vsebuje(besedilo.c_str(), "(-VEZpv-") ? 2 : 1;

  // Reading entries for the positions Zacetek to Konec inclusive; the
  // result recorded its tables up to its end only.
  ZagotoviSkliceDelov(int64_t{e.Konec} - e.Zacetek + 1);
  const int64_t sklicev = std::min(vozliscaDelov.kapaciteta, enoteDelov.kapaciteta);
  for (int32_t q = e.Zacetek; q <= e.Konec && steviloSklicevDelov < sklicev; ++q) {
    const bool zapisano = q < e.Konec && q < meje::POLOZAJEV;
    vozliscaDelov[steviloSklicevDelov] = zapisano ? e.Vozlisca[q] : -1;
    enoteDelov[steviloSklicevDelov] = zapisano ? e.Polozaji[q] : q;
    ++steviloSklicevDelov;
  }
  najvecSklicevDelov = std::max(najvecSklicevDelov, steviloSklicevDelov);

  // The text; offset 0 of the pool means "no text".
  if (!prostor) return false;
  const int32_t odmik = std::max(uporabljenoBesedilDelov, 1);
  std::memcpy(&besedilaDelov[odmik], besedilo.c_str(), dolzina + 1);
  d.Besedilo = odmik;
  uporabljenoBesedilDelov = odmik + static_cast<int32_t>(dolzina) + 1;

  // A question word the label does not carry: a "j" or "d" clause with one
  // is not a part of its own.
  if (d.Stanje.Vprasalnica == 0 && Vsebuje(besedilo.c_str(), "-VPR")) {
    d.Stanje.Vprasalnica = 'o';
    const char c = notacija::ZnakNiza(besedilo.c_str(), 5);
    if (c == 'j' || c == 'd') return false;
  }
  if (d.Stanje.Vprasalnica == 1) d.Stanje.Vprasalnica = 0;

  d.Zaporedna = static_cast<uint16_t>(steviloDelov);
  d.Indeks = d.Zaporedna;
  ++steviloDelov;
  najvecDelov = std::max(najvecDelov, steviloDelov);
  return true;
}
