// The driver after the chart: the parts ordered, complement parts excluded,
// duplicates hidden, the best sequence of parts that covers the sentence
// searched depth-first, its text written with the Slovenian label edits of
// its junctions, the alternatives of a single best part, then the
// cross-clause step and the joins of tentative clauses.
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/glagol_dela.h"
#include "engine/parser/notacija.h"
#include "engine/parser/vozlisca_dela.h"
#include "engine/records/vozlisca.h"

namespace {

constexpr int64_t NAJMANJ = std::numeric_limits<int64_t>::min();
// What a sequence pays for a part before its last one, and for going on.
constexpr int64_t KAZEN_NEKONCNEGA_DELA = 100000000;
constexpr int64_t KAZEN_NADALJEVANJA = 10000000;

bool Vsebuje(const char* t, const char* s) { return std::strstr(t, s) != nullptr; }

// A text with the label of a complement clause holds these below it.
bool ImaPovezavoLOCz(const char* t) { return Vsebuje(t, "(-LOCz") || Vsebuje(t, "(-VEZpv-"); }

// A dash with a blank on either side at word p ("Celje - Od petka"), not
// one that joins two words or numbers ("40&ndash;50").
bool LocenPomisljaj(PrAnaliza1& a, int32_t p) {
  if (p < 1 || !(a.JeBeseda(p, "!-") || a.JeBeseda(p, "!&ndash;") || a.JeBeseda(p, "!&mdash;"))) return false;
  const char* t = a.BesediloBesede(p);
  const char* prej = a.BesediloBesede(p - 1);
  const char* potem = a.BesediloBesede(p + 1);
  return t > prej + a.DolzinaBesede(p - 1) && (a.DolzinaBesede(p + 1) == 0 || potem > t + a.DolzinaBesede(p));
}

// The score of a part that counts for duplicates and sequences: an "A" label
// of kind "o" weighs less.
int64_t UcinkovitaOcena(const T_DEL_POVEDI& d, const char* t) {
  return notacija::ZnakNiza(t, 4) == 'A' && notacija::ZnakNiza(t, 7) == 'o' ? SestejOceni(d.Ocena, -100000000) : d.Ocena;
}

bool EnakKljuc(const T_DEL_POVEDI& a, const T_DEL_POVEDI& b) {
  return a.Zacetek == b.Zacetek && a.Konec == b.Konec && a.Povezava1 == b.Povezava1 && a.Povezava2 == b.Povezava2 &&
         a.VrstaVeze == b.VrstaVeze && a.Stanje.Pricakovanje == b.Stanje.Pricakovanje &&
         std::memcmp(a.Koda, b.Koda, sizeof a.Koda) == 0;
}

bool ManjsiKljuc(const T_DEL_POVEDI& a, const T_DEL_POVEDI& b) {
  if (a.Zacetek != b.Zacetek) return a.Zacetek < b.Zacetek;
  if (a.Konec != b.Konec) return a.Konec < b.Konec;
  if (a.Povezava1 != b.Povezava1) return a.Povezava1 < b.Povezava1;
  if (a.Povezava2 != b.Povezava2) return a.Povezava2 < b.Povezava2;
  if (a.VrstaVeze != b.VrstaVeze) return a.VrstaVeze < b.VrstaVeze;
  if (a.Stanje.Pricakovanje != b.Stanje.Pricakovanje) return a.Stanje.Pricakovanje < b.Stanje.Pricakovanje;
  return std::memcmp(a.Koda, b.Koda, sizeof a.Koda) < 0;
}

// Marks of the parts.
enum : uint8_t { DEL_NEOZNACEN = 0, DEL_PODVOJEN = 1, DEL_UPORABEN = 2, DEL_IZLOCEN = 3 };

// A verbless reading of words ranks below a clause of the same words with a
// finite verb and a subject of its own words: "Janez dela." is Janez who
// works, not Janez of the work. Over the same span the verbless parts move
// down together, the best one to one below that clause, so they keep their
// order and stay as alternatives where the clause cannot stand. A longer
// part from the same start that reads that subject and verb as one phrase
// ("Janez dela vsak dan, pociva pa ..." with "Janez dela" the subject of the
// verb after the comma) pays what a sequence pays for its
// further part, so that it meets the clause and the part after it on their
// own scores. Parts are grouped by their first position (UvrstiDele put
// those together).
void UmakniBrezglagolskeDele(PrAnaliza1& a) {
  if (a.kodaJezika != KODA_SL) return;
  struct Konec {
    int32_t konec = 0;
    int64_t glagolski = NAJMANJ;      // the best clause with a verb and a subject
    int64_t brezglagolski = NAJMANJ;  // the best verbless reading
    std::vector<T_GLAGOL_Z_OSEBKOM> glagoli;  // the words of those clauses
  };
  std::vector<Konec> konci;
  std::vector<uint8_t> brez;
  std::vector<uint8_t> zacetki(meje::POLOZAJEV + 1, 0);  // a part starts there
  RClaniBesed clani;
  for (int32_t s = 0; s < a.steviloDelov; ++s)
    if (a.deli[s].Zacetek >= 0 && a.deli[s].Zacetek <= meje::POLOZAJEV) zacetki[a.deli[s].Zacetek] = 1;
  auto poKoncu = [&](int32_t konec) -> Konec& {
    for (Konec& k : konci)
      if (k.konec == konec) return k;
    konci.emplace_back();
    konci.back().konec = konec;
    return konci.back();
  };
  for (int32_t i = 0; i < a.steviloDelov;) {
    int32_t j = i;
    while (j < a.steviloDelov && a.deli[j].Zacetek == a.deli[i].Zacetek) ++j;
    konci.clear();
    brez.assign(static_cast<size_t>(j - i), 0);
    for (int32_t s = i; s < j && a.deli[i].Zacetek >= 0; ++s) {
      const char* t = a.BesediloDela(s);
      T_GLAGOL_Z_OSEBKOM glagol;
      if (BrezglagolskiDel(t)) {
        brez[static_cast<size_t>(s - i)] = 1;
        Konec& k = poKoncu(a.deli[s].Konec);
        k.brezglagolski = std::max(k.brezglagolski, a.deli[s].Ocena);
      } else if ((glagol = GlagolZOsebkom(a, t)).glagol >= 0) {
        Konec& k = poKoncu(a.deli[s].Konec);
        k.glagolski = std::max(k.glagolski, UcinkovitaOcena(a.deli[s], t));
        if (std::find(k.glagoli.begin(), k.glagoli.end(), glagol) == k.glagoli.end()) k.glagoli.push_back(glagol);
      }
    }
    for (const Konec& k : konci) {
      if (k.glagolski == NAJMANJ || k.brezglagolski == NAJMANJ || k.brezglagolski < k.glagolski) continue;
      // At least 1, at most the largest value (a difference that overflows).
      int64_t premik;
      if (__builtin_sub_overflow(k.brezglagolski, k.glagolski, &premik)) premik = INT64_MAX;
      premik = SestejOceni(premik, 1);
      for (int32_t s = i; s < j; ++s)
        if (brez[static_cast<size_t>(s - i)] && a.deli[s].Konec == k.konec)
          a.deli[s].Ocena = SestejOceni(a.deli[s].Ocena, -premik);
    }
    for (int32_t s = i; s < j; ++s) {
      const T_DEL_POVEDI& d = a.deli[s];
      auto krajsi = [&](const Konec& k) {
        return k.konec < d.Konec && k.konec <= meje::POLOZAJEV && zacetki[k.konec] && !k.glagoli.empty();
      };
      if (std::none_of(konci.begin(), konci.end(), krajsi)) continue;
      clani.Preberi(a.BesediloDela(s), a.prvaBeseda);
      const bool zveza = std::any_of(konci.begin(), konci.end(), [&](const Konec& k) {
        return krajsi(k) && std::any_of(k.glagoli.begin(), k.glagoli.end(),
                                         [&](const T_GLAGOL_Z_OSEBKOM& g) { return clani.BereKotZvezo(g); });
      });
      if (zveza) a.deli[s].Ocena = SestejOceni(d.Ocena, -(KAZEN_NEKONCNEGA_DELA + KAZEN_NADALJEVANJA));
    }
    i = j;
  }
}

// An agreement letter that is set, and two letters that do not clash (one
// of them unset, or both the same).
bool Nastavljena(char c) { return c != 0 && c != '-'; }
bool Skladni(char x, char y) { return !Nastavljena(x) || !Nastavljena(y) || x == y; }

// The start of a subject piece.
constexpr char kOsebek[] = "(-STC:(-OSB:";
// A prepositional phrase as a verbless piece ("K sosedu").
constexpr char kPredloznaZveza[] = "(-STC:(-PDO-:(-PZV:(-PRE:";

// The subject of a verbless first piece must agree with the verb after the
// dependent clause that interrupts its main clause: "Pismo, ki ga je
// napisal, je poslal." has no neuter subject for "je poslal", so the piece
// is its object. A subject piece (Slovenian, "(-STC:(-OSB:") that ends where
// a part offering a continuation link starts, and whose gender or number
// (both set) differ from those of every part asking for that link, moves
// one below the best other verbless reading of its span with the same
// links, which then wins the duplicates step; where one continuation
// agrees, the subject reading keeps its rank.
void PodrediNeskladneOsebke(PrAnaliza1& a) {
  if (a.kodaJezika != KODA_SL) return;
  struct T_NADALJEVANJE {
    int32_t zacetek;  // where the part offering the link starts
    const char* opis;   // the asking part's predicate agreement
  };
  std::vector<std::pair<int32_t, int32_t>> ponudbe;  // link, start of the part offering it
  for (int32_t s = 0; s < a.steviloDelov; ++s) {
    const T_DEL_POVEDI& d = a.deli[s];
    if (d.Zacetek < 0) continue;
    for (const int32_t l : {d.Povezava1, d.Povezava2})
      if (l < 0) ponudbe.emplace_back(-l, d.Zacetek);
  }
  if (ponudbe.empty()) return;
  std::vector<T_NADALJEVANJE> nadaljevanja;
  for (int32_t s = 0; s < a.steviloDelov; ++s) {
    const T_DEL_POVEDI& d = a.deli[s];
    if (d.Zacetek < 0 || d.Povezava1 <= 0) continue;
    for (const auto& [l, z] : ponudbe)
      if (l == d.Povezava1) nadaljevanja.push_back({z, d.Stanje.Opis1});
  }
  for (int32_t s = 0; s < a.steviloDelov; ++s) {
    T_DEL_POVEDI& d = a.deli[s];
    if (d.Zacetek < 0 || std::strncmp(a.BesediloDela(s), kOsebek, sizeof kOsebek - 1) != 0) continue;
    bool najdeno = false, ujema = false;
    for (const T_NADALJEVANJE& n : nadaljevanja) {
      if (n.zacetek != d.Konec) continue;
      najdeno = true;
      ujema = ujema || (Skladni(d.Stanje.Opis1[0], n.opis[0]) && Skladni(d.Stanje.Opis1[1], n.opis[1]));
    }
    if (!najdeno || ujema) continue;
    int64_t druga = NAJMANJ;
    for (int32_t t = 0; t < a.steviloDelov; ++t) {
      const T_DEL_POVEDI& o = a.deli[t];
      if (t == s || !EnakKljuc(o, d) || !BrezglagolskiDel(a.BesediloDela(t)) ||
          std::strncmp(a.BesediloDela(t), kOsebek, sizeof kOsebek - 1) == 0)
        continue;
      druga = std::max(druga, o.Ocena);
    }
    if (druga != NAJMANJ && d.Ocena >= druga) d.Ocena = druga - 1;
  }
}

// A participle or adjective phrase between commas that interrupts a main
// clause after its first members: "Clovek, rojen v Kranju, je prisel.",
// "Knjigo, napisano lani, je prodal." The parts are a verbless first piece,
// the piece between the commas (only "PDO" members after its comma) and a
// clause at the second comma; the piece agrees with the first piece's head
// (for a prepositional phrase its last noun: "Z ocetom, utrujenim od dela,
// smo sli domov.") in gender, number and case (all set), and a subject
// first piece also with the clause's predicate. Both verbless pieces are marked to stay, as the
// first members before an inserted relative clause do.
std::vector<uint8_t> VrinjeniDoloci(PrAnaliza1& a) {
  std::vector<uint8_t> ostane(static_cast<size_t>(std::max(a.steviloDelov, 0)), 0);
  if (a.kodaJezika != KODA_SL) return ostane;
  // Gender, number and case all set.
  auto polno = [](const char* o) { return Nastavljena(o[0]) && Nastavljena(o[1]) && Nastavljena(o[2]); };
  auto odPolozaja = [&](int32_t p, auto&& f) {
    if (p < 0 || p >= meje::CELIC_TABELE) return;
    for (int32_t s = a.tabela[p]; s < a.steviloDelov && a.deli[s].Zacetek == p; ++s) f(s);
  };
  for (int32_t v = 0; v < a.steviloDelov; ++v) {
    const T_DEL_POVEDI& dv = a.deli[v];
    if (dv.Zacetek < 1 || !a.JeBeseda(dv.Zacetek, "!,") || !a.JeBeseda(dv.Konec, "!,") ||
        !VrinjeniDolociloDel(a.BesediloDela(v)))
      continue;
    const char* ov = dv.Stanje.Opis1;
    if (!polno(ov)) continue;
    // Inside a clause: the clause part before the piece offers the link that
    // a continuation after it asks for (DopolniDele made it for an agreeing
    // piece: "Vceraj je Janez, utrujen od dela, zaspal.").
    for (int32_t s = 0; s < a.steviloDelov && !ostane[static_cast<size_t>(v)]; ++s) {
      const T_DEL_POVEDI& ds = a.deli[s];
      if (ds.Konec != dv.Zacetek || ds.Zacetek < 0 || notacija::ZnakNiza(a.BesediloDela(s), 4) != 'A') continue;
      for (const int32_t l : {ds.Povezava1, ds.Povezava2}) {
        if (l >= 0) continue;
        odPolozaja(dv.Konec, [&](int32_t k) {
          if (a.deli[k].Povezava1 == -l) ostane[static_cast<size_t>(v)] = 1;
        });
      }
    }
    for (int32_t s = 0; s < a.steviloDelov; ++s) {
      const T_DEL_POVEDI& ds = a.deli[s];
      const char* ts = a.BesediloDela(s);
      if (ds.Konec != dv.Zacetek || ds.Zacetek < 0 || !BrezglagolskiDel(ts) ||
          notacija::ZacneZ(ts, kVrinjeniDel))
        continue;
      // The head's letters: the subject's agreement, else the object's,
      // else, in a prepositional phrase, those of its last noun ("K sosedu,
      // potrebnemu pomoci, ...").
      char glava[3] = {};
      if (polno(ds.Stanje.Opis2) || polno(ds.Stanje.Opis3)) {
        std::memcpy(glava, polno(ds.Stanje.Opis2) ? ds.Stanje.Opis2 : ds.Stanje.Opis3, 3);
      } else if (std::strncmp(ts, kPredloznaZveza, sizeof kPredloznaZveza - 1) == 0) {
        ZaVozliscaDela(a, s, [&](int32_t, const T_VOZLISCE_ANALIZE& n) {
          // A noun, or the head group of a noun phrase.
          if (std::strncmp(n.Opis, "SAM", 3) != 0 && std::strncmp(n.Opis, "JED", 3) != 0) return;
          for (int32_t i = 0; i < 3; ++i) glava[i] = PrAnaliza1::CrkaVozlisca(n, 4 + i);
        });
      }
      if (std::memcmp(glava, ov, 3) != 0) continue;
      const bool osebek = std::strncmp(ts, kOsebek, sizeof kOsebek - 1) == 0;
      bool stavek = false;
      odPolozaja(dv.Konec, [&](int32_t k) {
        const char* tk = a.BesediloDela(k);
        if (notacija::ZnakNiza(tk, 4) != 'A' || notacija::ZnakNiza(tk, 5) == 'r') return;
        const char* ok = a.deli[k].Stanje.Opis1;
        if (!osebek || (Skladni(ov[0], ok[0]) && Skladni(ov[1], ok[1]))) stavek = true;
      });
      if (!stavek) continue;
      ostane[static_cast<size_t>(s)] = 1;
      ostane[static_cast<size_t>(v)] = 1;
    }
  }
  return ostane;
}

}  // namespace

int32_t PrimerjajDele(const T_DEL_POVEDI* a, const T_DEL_POVEDI* b) {
  if (a->Zacetek != b->Zacetek) return a->Zacetek > b->Zacetek ? -1 : 1;
  if (a->Zaporedna != b->Zaporedna) return a->Zaporedna < b->Zaporedna ? -1 : 1;
  return 0;
}

bool PrAnaliza1::TabeleDela(int32_t del, T_TABELE_DELA* tabele) {
  if (del < 0 || del >= steviloDelov || deli.p == nullptr || tabele == nullptr) return false;
  const T_DEL_POVEDI& d = deli[del];
  const int32_t zacetek = d.Zacetek >= 0 ? d.Zacetek : d.ShranjeniZacetek;
  const int64_t n = static_cast<int64_t>(d.Konec) - zacetek + 1;
  if (zacetek < 0 || n < 1 || d.PrvaReferenca < 0 || d.PrvaReferenca + n > steviloSklicevDelov ||
      d.PrvaReferenca + n > vozliscaDelov.kapaciteta || d.PrvaReferenca + n > enoteDelov.kapaciteta)
    return false;
  tabele->zacetek = zacetek;
  tabele->konec = d.Konec;
  tabele->vozlisca = &vozliscaDelov[d.PrvaReferenca];
  tabele->enote = &enoteDelov[d.PrvaReferenca];
  return true;
}

const char* PrAnaliza1::BesediloDela(int32_t d) const {
  const int32_t o = deli[d].Besedilo;
  return o > 0 && o < besedilaDelov.kapaciteta ? &besedilaDelov[o] : "";
}

// The connective part of a clause start that the part builders gave
// nothing: "da ..." (kind 1) or ", kot ..." (kind 2) over the chain of
// tentative clauses from clause k.
int32_t PrAnaliza1::DodajPovezovalniDel(int32_t p, int32_t k) {
  int32_t vrsta = 0;
  const bool naslednja = p + 1 < steviloBesed;
  if (JeBeseda(p, "da") || (JeBeseda(p, "!,") && naslednja && JeBeseda(p + 1, "da"))) vrsta = 1;
  if (JeBeseda(p, "!,") && naslednja && JeBeseda(p + 1, "kot")) vrsta = 2;
  if (vrsta == 0 || steviloDelov >= meje::DELOV) return 0;
  if (!deli.Zagotovi() || !vozliscaDelov.Zagotovi() || !enoteDelov.Zagotovi() || !besedilaDelov.Zagotovi()) return 0;
  int32_t m = k;
  while (m < steviloStavkov - 1 && stavki[m].VrstaReza != 0) ++m;

  const char* besedilo = vrsta == 1 ? notacija::kPovezovalniDelI : notacija::kPovezovalniDelN;
  const int64_t dolzina = static_cast<int64_t>(std::strlen(besedilo)) + 1;
  // Offset 0 of the pool means "no text".
  const int64_t odmik = std::max<int64_t>(uporabljenoBesedilDelov, 1);
  if (odmik + dolzina > besedilaDelov.kapaciteta) return 0;

  T_DEL_POVEDI& d = deli[steviloDelov];
  std::memset(&d, 0, sizeof d);
  d.Zacetek = stavki[k].Zacetek;
  d.ShranjeniZacetek = d.Zacetek;
  d.Konec = stavki[m].Konec;
  d.Koda[0] = 'd';
  d.Koda[1] = vrsta == 1 ? 'i' : 'n';
  d.Ocena = -100000;
  d.Veznik = 1;
  d.PrvaReferenca = steviloSklicevDelov;
  std::memcpy(&besedilaDelov[odmik], besedilo, static_cast<size_t>(dolzina));
  d.Besedilo = static_cast<int32_t>(odmik);
  uporabljenoBesedilDelov = static_cast<int32_t>(odmik + dolzina);

  static constexpr char kVez[] = "VEZ------------zodi----";
  static constexpr char kLoc[] = "LOC------------zv-----v";
  auto zacne = [](const char* opis, const char* s) { return std::strncmp(opis, s, std::strlen(s)) == 0; };
  int32_t naZacetku = -1, naDrugem = -1;
  for (int32_t v = poved.PrvoVozlisce[p]; v < steviloVozlisc; ++v) {
    if (vozlisca[v].Enota != p) continue;
    const char* o = vozlisca[v].Opis;
    if ((vrsta == 1 && zacne(o, kVez)) || zacne(o, kLoc)) naZacetku = v;
  }
  if (vrsta == 1 && p + 1 < meje::POLOZAJEV) {
    for (int32_t v = poved.PrvoVozlisce[p + 1]; v < steviloVozlisc; ++v) {
      if (vozlisca[v].Enota == p + 1 && zacne(vozlisca[v].Opis, kVez)) {
        naDrugem = v;
        break;
      }
    }
  }
  for (int32_t q = d.Zacetek; q <= d.Konec && steviloSklicevDelov < vozliscaDelov.kapaciteta; ++q) {
    vozliscaDelov[steviloSklicevDelov] = q == d.Zacetek ? naZacetku : q == d.Zacetek + 1 ? naDrugem : -1;
    enoteDelov[steviloSklicevDelov] = q < meje::POLOZAJEV ? poved.EnotaPolozaja[q] : q;
    ++steviloSklicevDelov;
  }
  najvecSklicevDelov = std::max(najvecSklicevDelov, steviloSklicevDelov);
  d.Zaporedna = static_cast<uint16_t>(steviloDelov);
  d.Indeks = d.Zaporedna;
  ++steviloDelov;
  najvecDelov = std::max(najvecDelov, steviloDelov);
  return 0;
}

// Sorts the parts and fills the table of the first part per position.
void PrAnaliza1::UvrstiDele() {
  std::sort(&deli[0], &deli[0] + steviloDelov,
            [](const T_DEL_POVEDI& a, const T_DEL_POVEDI& b) { return PrimerjajDele(&a, &b) < 0; });
  const int32_t n = std::min<int32_t>(meje::CELIC_TABELE, vhod ? vhod->steviloBesed : 0);
  for (int32_t i = 0; i < n; ++i) tabela[i] = steviloDelov;
  for (int32_t s = 0; s < steviloDelov; ++s) {
    const T_DEL_POVEDI& d = deli[s];
    if (d.Zacetek == -1) continue;
    if (d.Zaporedna < steviloDelov) deli[d.Zaporedna].Indeks = static_cast<uint16_t>(s);
    if (d.Zacetek >= 0 && d.Zacetek < n && tabela[d.Zacetek] == steviloDelov) tabela[d.Zacetek] = s;
  }
}

// Whether a relative clause part that its clause's continuation links to
// starts at position p: the words before it are the main clause's first
// members, which the continuation after the relative clause completes
// ("Moz, ki je prisel, je utrujen.").
bool PrAnaliza1::PredOdnosnimStavkom(int32_t p) const {
  if (p < 0 || p >= meje::CELIC_TABELE) return false;
  for (int32_t s = tabela[p]; s < steviloDelov && deli[s].Zacetek == p; ++s) {
    const T_DEL_POVEDI& d = deli[s];
    const char* t = BesediloDela(s);
    if ((d.Povezava1 < 0 || d.Povezava2 < 0) && t[0] != 0 && t[1] != 0 && std::strncmp(t + 2, "STAr", 4) == 0)
      return true;
  }
  return false;
}

// A verbless part that ends at a colon which another part follows: a
// heading or a lead-in ("Recept: jajca stepemo ...", "Tragika te zenske: na
// koncu ..."), which stands at the sentence start as a clause of its own.
bool PrAnaliza1::NaslovPredDvopicjem(int32_t s) {
  const T_DEL_POVEDI& d = deli[s];
  // A part ends where the next one starts: the colon is its last word.
  return d.Konec > d.Zacetek && d.Konec < poved.Konec && JeBeseda(d.Konec - 1, "!:");
}

// Complement clauses ("(-STC") that cannot stand where they are; one that a
// relative clause with a continuation follows stays, so do the first piece
// and an agreeing participle or adjective phrase between commas after it
// (VrinjeniDoloci), and a heading before a colon at the sentence start.
void PrAnaliza1::IzlociDopolnilneDele(uint8_t* oznake) {
  const int32_t zacetek = poved.Zacetek, konec = poved.Konec;
  const std::vector<uint8_t> vrinjeni = VrinjeniDoloci(*this);
  for (int32_t s = 0; s < steviloDelov; ++s) {
    const T_DEL_POVEDI& d = deli[s];
    const char* b = BesediloDela(s);
    if (notacija::ZnakNiza(b, 4) != 'C' || notacija::ZnakNiza(b, 5) == 0) continue;
    const char* t = b + 6;
    bool locZv = false;
    if (std::strncmp(t, "(-LOCxn", 7) == 0 || std::strncmp(t, "(-LOCzv", 7) == 0) {
      locZv = t[5] == 'z';
      const char* z = std::strchr(t, ')');
      t = z ? z : t + std::strlen(t);
      if (t[0] == ')' && t[1] == ',' && t[2] == '(') t += 2;
    }
    if (std::strncmp(t, "(-VEZ", 5) == 0) {
      const int32_t n = VrniDolzinoVozlisca(t, 0);
      t += std::min<size_t>(static_cast<size_t>(n) + 1, std::strlen(t));
    }
    const bool celaPoved = d.Zacetek == zacetek && d.Konec == konec;
    const bool predOdnosnim = (d.Konec != konec && PredOdnosnimStavkom(d.Konec)) || vrinjeni[static_cast<size_t>(s)];
    // A verbless part at the sentence start before a dash: a dateline or a
    // heading ("Celje - Od petka ...").
    const bool naslov =
        d.Zacetek == zacetek && (NaslovPredDvopicjem(s) || (d.Konec > d.Zacetek && LocenPomisljaj(*this, d.Konec)));
    if (!(Vsebuje(t, "MED") || (Vsebuje(t, "ZVA") && d.Zacetek == zacetek))) {
      const bool pdo = notacija::ZnakNiza(t, 2) == 'P' && std::strncmp(t + 2, "PDOc", 4) == 0;
      if (d.Konec != konec && !(pdo && d.Zacetek == zacetek) && !predOdnosnim && !naslov) oznake[s] = DEL_IZLOCEN;
    } else if (locZv) {
      if (notacija::ZnakNiza(t, 2) != 'P') continue;
      if (notacija::ZnakNiza(t, 3) == 'D' && notacija::ZnakNiza(t, 4) == 'O' && !celaPoved) oznake[s] = DEL_IZLOCEN;
    }
    if (oznake[s] != DEL_IZLOCEN && notacija::ZnakNiza(t, 2) == 'P' && notacija::ZnakNiza(t, 3) == 'R' && notacija::ZnakNiza(t, 4) == '4' && !celaPoved &&
        !predOdnosnim)
      oznake[s] = DEL_PODVOJEN;
  }
}

// Of parts with equal span, links, link kind, expectation and code only the
// best keeps the usable mark. Groups are found by sorting, not by comparing
// every pair, with the same answer: the first unmarked part of a group in
// the sorted order holds the mark until a later one scores strictly higher.
void PrAnaliza1::OznaciPodvojeneDele(uint8_t* oznake) {
  std::vector<int32_t> red(static_cast<size_t>(steviloDelov));
  std::iota(red.begin(), red.end(), 0);
  std::stable_sort(red.begin(), red.end(), [&](int32_t a, int32_t b) { return ManjsiKljuc(deli[a], deli[b]); });
  for (size_t i = 0; i < red.size();) {
    size_t j = i + 1;
    while (j < red.size() && EnakKljuc(deli[red[i]], deli[red[j]])) ++j;
    // Within a group the indexes are ascending (a stable sort of 0..n-1).
    int32_t nosilec = -1;
    for (size_t g = i; g < j; ++g) {
      const int32_t s = red[g];
      if (nosilec < 0) {
        if (oznake[s] == DEL_NEOZNACEN && deli[s].Zacetek != -1) {
          nosilec = s;
          oznake[s] = DEL_UPORABEN;
        }
        continue;
      }
      if (UcinkovitaOcena(deli[s], BesediloDela(s)) > UcinkovitaOcena(deli[nosilec], BesediloDela(nosilec))) {
        oznake[nosilec] = DEL_PODVOJEN;
        oznake[s] = DEL_UPORABEN;
        nosilec = s;
      } else {
        oznake[s] = DEL_PODVOJEN;
      }
    }
    i = j;
  }
}

// The depth-first search of the best sequence of usable parts from the
// sentence start to its end, bounded in steps and levels.
void PrAnaliza1::NajdiNajboljseZaporedje(const uint8_t* oznake, T_NAJBOLJSE_ZAPOREDJE* najboljse) {
  najboljse->dolzina = 0;
  najboljse->ocena = NAJMANJ;
  const int32_t konec = poved.Konec;
  int32_t izbran[meje::NIVOJEV_ISKANJA];
  int32_t polozaj[meje::NIVOJEV_ISKANJA];
  int64_t ocena[meje::NIVOJEV_ISKANJA];
  int32_t naslednji[meje::NIVOJEV_ISKANJA];  // next candidate to try per level
  polozaj[0] = poved.Zacetek;
  ocena[0] = 0;
  auto prvi = [&](int32_t p) { return p >= 0 && p < meje::CELIC_TABELE ? tabela[p] : steviloDelov; };
  int32_t d = 1;
  naslednji[1] = prvi(polozaj[0]);
  int32_t korakov = 0;
  while (d >= 1) {
    const int32_t od = polozaj[d - 1];
    int32_t s = naslednji[d];
    bool globlje = false;
    for (; s < steviloDelov && deli[s].Zacetek == od; ++s) {
      if (oznake[s] != DEL_UPORABEN) continue;
      if (++korakov > meje::KORAKOV_ISKANJA) return;
      const T_DEL_POVEDI& del = deli[s];
      if (del.Povezava1 > 0) {
        bool partner = false;
        for (int32_t l = 1; l < d && !partner; ++l)
          partner = deli[izbran[l]].Povezava1 == -del.Povezava1 || deli[izbran[l]].Povezava2 == -del.Povezava1;
        if (!partner) continue;
      }
      // A part that covers nothing cannot move the search on.
      if (del.Konec <= od) continue;
      const char* t = BesediloDela(s);
      if (del.Konec < konec) {
        int64_t v = SestejOceni(SestejOceni(ocena[d - 1], del.Ocena), -KAZEN_NEKONCNEGA_DELA);
        if (notacija::ZnakNiza(t, 4) == 'A' && notacija::ZnakNiza(t, 7) == 'o') v = SestejOceni(v, -100000000);
        if (kodaJezika == KODA_SL && notacija::ZnakNiza(t, 4) == 'C' && notacija::ZnakNiza(t, 8) != 'M' && !JeBeseda(del.Konec, "!-") &&
            !(od == poved.Zacetek && NaslovPredDvopicjem(s)))
          v = SestejOceni(v, -400000000);
        v = SestejOceni(v, -KAZEN_NADALJEVANJA);
        if (d + 1 >= meje::NIVOJEV_ISKANJA) return;
        izbran[d] = s;
        polozaj[d] = del.Konec;
        ocena[d] = v;
        naslednji[d] = s + 1;
        ++d;
        naslednji[d] = prvi(del.Konec);
        globlje = true;
        break;
      }
      int64_t skupaj = SestejOceni(ocena[d - 1], UcinkovitaOcena(del, t));
      if (d >= 2) skupaj = SestejOceni(skupaj, OcenaStika(izbran[d - 1], s));
      if (skupaj > najboljse->ocena) {
        najboljse->ocena = skupaj;
        for (int32_t l = 1; l < d; ++l) najboljse->deli[l - 1] = izbran[l];
        najboljse->deli[d - 1] = s;
        najboljse->dolzina = d;
      }
    }
    if (globlje) continue;
    if (PrekiniRazclenitev()) return;
    --d;
  }
}

// The adjustment of a sequence's total at the junction of part q and the
// part p that follows it and reaches the sentence end.
int64_t PrAnaliza1::OcenaStika(int32_t q, int32_t p) const {
  const T_DEL_POVEDI& dq = deli[q];
  const T_DEL_POVEDI& dp = deli[p];
  const char* tq = BesediloDela(q);
  const char* tp = BesediloDela(p);
  const bool enakaKoda = std::memcmp(dp.Koda, dq.Koda, sizeof dp.Koda) == 0;
  const bool loc = ImaPovezavoLOCz(tp);
  int64_t v = 0;
  if (enakaKoda && loc) v += 1;
  if (!loc) v -= 100000000;
  if (!enakaKoda && dp.Koda[2] == 'v' && dq.Koda[2] != 'v' && loc) v -= 20000000;
  if (!enakaKoda && dp.Koda[0] == 'v' && dq.Koda[0] != 'v' && dq.Koda[0] != 'c') v -= 10000000;
  if (std::strncmp(tp, "(-STA", 5) == 0 && std::strncmp(tq, "(-STA", 5) == 0 && notacija::ZnakNiza(tq, 10) == 's' &&
      notacija::ZnakNiza(tp, 8) == 'b' && notacija::ZnakNiza(tp, 10) != 's')
    v -= 500000000;
  if (kodaJezika == KODA_SL) {
    if (notacija::ZnakNiza(tp, 4) == 'C' && notacija::ZnakNiza(tq, 4) == 'C' && Vsebuje(tq, "MED") && Vsebuje(tp, "ZVA"))
      v += 4000000;
    else if (notacija::ZnakNiza(tp, 4) == 'C' && !Vsebuje(tp, "MED") && !Vsebuje(tp, "ZVA"))
      v -= 400000000;
  }
  if (notacija::ZnakNiza(tp, 4) == 'A' && notacija::ZnakNiza(tp, 5) == 'l' && notacija::ZnakNiza(tp, 8) == '-') v -= 50000000;
  if (dq.Stanje.Pricakovanje == 12 || dq.Stanje.Pricakovanje == 9) {
    if (dp.VrstaVeze == 2) v += kodaJezika == KODA_SL ? 10000000 : 100;
    if (dp.VrstaVeze == 0 && !Vsebuje(tp, "(-LOCz")) v -= 200000000;
  } else if (dp.VrstaVeze == 2) {
    v -= 100000000;
  }
  return v;
}

// Positions are visited in order and every part of a reached position marks
// its end, so each part is looked at once at most: linear in the parts.
int32_t PrAnaliza1::DosezeniPolozaj(const uint8_t* oznake) const {
  const int32_t zacetek = poved.Zacetek;
  // The table of first parts holds the positions UvrstiDele filled.
  const int32_t polozajev = std::min<int32_t>(meje::CELIC_TABELE, vhod ? vhod->steviloBesed : 0);
  const int32_t konec = std::min<int32_t>(poved.Konec, polozajev);
  if (zacetek < 0 || zacetek > konec) return zacetek;
  std::vector<uint8_t> dosezen(static_cast<size_t>(konec - zacetek + 1), 0);
  dosezen[0] = 1;
  int32_t najdlje = zacetek;
  for (int32_t p = zacetek; p < konec; ++p) {
    if (dosezen[static_cast<size_t>(p - zacetek)] == 0) continue;
    najdlje = p;
    for (int32_t s = tabela[p]; s < steviloDelov && deli[s].Zacetek == p; ++s) {
      if (oznake[s] != DEL_UPORABEN || deli[s].Konec <= p) continue;
      dosezen[static_cast<size_t>(std::min(deli[s].Konec, konec) - zacetek)] = 1;
    }
  }
  return dosezen[static_cast<size_t>(konec - zacetek)] != 0 ? konec : najdlje;
}

namespace {

// Position of the first node of the text (passing over IGP and IGR nodes)
// whose category text begins `kategorija`; 0 none.
int32_t Vozlisce(const char* t, const char* kategorija) {
  return t[0] == 0 ? 0 : NajdiPrvoVozlisce(t, kategorija, "IGP", "IGR", nullptr);
}

}  // namespace

// The Slovenian label edits at the junctions of the best sequence: a clause
// coordinated by "in", "ter", "oziroma" after another gets the coordination
// letter "m" or "o" in its label.
void PrAnaliza1::UrediOznakeStikov(const T_NAJBOLJSE_ZAPOREDJE& najboljse) {
  constexpr size_t CRKA = 20;
  for (int32_t j = 1; j < najboljse.dolzina; ++j) {
    const int32_t q = najboljse.deli[j - 1], p = najboljse.deli[j];
    const T_DEL_POVEDI& dq = deli[q];
    const T_DEL_POVEDI& dp = deli[p];
    char* tp = dp.Besedilo > 0 && dp.Besedilo < besedilaDelov.kapaciteta ? &besedilaDelov[dp.Besedilo] : nullptr;
    if (tp == nullptr) continue;
    const char* tq = BesediloDela(q);
    if (VrstaBesede(dp.Zacetek - 1) == BESEDA_PIKA || (dp.Stanje.Lastnosti & 0x800) == 0) continue;
    const int32_t vez = Vozlisce(tp, "VEZpv-");
    if (vez < 2) continue;
    int32_t indeksi[1];
    if (ZberiIndekseBesed(tp + vez - 2, indeksi, 1, 0) < 1) continue;
    const int32_t beseda = indeksi[0] - prvaBeseda;
    const bool in = JeBeseda(beseda, "in");
    if (!in && !JeBeseda(beseda, "ter") && !JeBeseda(beseda, "oziroma") && !JeBeseda(beseda, "oz.")) continue;
    const bool obeG = std::strncmp(tp, "(-STAg", 6) == 0 && std::strncmp(tq, "(-STAg", 6) == 0;
    if (!obeG || notacija::ZnakNiza(tp, CRKA) != '-') continue;
    const uint8_t e = dq.Stanje.Pricakovanje;
    if (e == 9 || e == 12 || e == 22) {
      if (Vozlisce(tp, "LOCz") == 0) tp[CRKA] = 'm';
      continue;
    }
    if (e == 11 || dp.Stanje.Osebek != 2) continue;
    if (notacija::ZnakNiza(tp, 13) == 'n' && notacija::ZnakNiza(tq, 13) == 't' && in && (dq.Stanje.Lastnosti & 0x10000) == 0) continue;
    if (in && JeBeseda(beseda + 1, "tako")) continue;
    if (j >= 2 && Vozlisce(tq, "VEZpp") != 0) continue;
    if (Vozlisce(tp, "LOCzv") == 0 || Vozlisce(tq, "LOCkz") != 0) continue;
    const int32_t prvaVez = Vozlisce(tp, "VEZp");
    if (prvaVez < 2) continue;
    const char* za = tp + prvaVez - 2 + VrniDolzinoVozlisca(tp + prvaVez - 2, 0);
    if (za[0] == ',' && za[1] == '(' && za[2] != 0 && std::strncmp(za + 3, "ODV", 3) != 0) tp[CRKA] = 'o';
  }
}

// The parts with the span of the single best part, ranked into the
// alternatives list after it.
void PrAnaliza1::RazvrstiAlternative(T_NAJBOLJSE_ZAPOREDJE* najboljse) {
  const int32_t b = najboljse->deli[0];
  T_ALTERNATIVA_DELA* a = najboljse->alternative;
  a[0] = {b, UcinkovitaOcena(deli[b], BesediloDela(b))};
  int32_t n = 1;
  for (int32_t s = 0; s < steviloDelov; ++s) {
    if (s == b || deli[s].Zacetek != deli[b].Zacetek || deli[s].Konec != deli[b].Konec) continue;
    const int64_t v = UcinkovitaOcena(deli[s], BesediloDela(s));
    // Insert after the entries that score at least as much (the earlier part
    // stays ahead of an equal one); the tenth place is the last.
    int32_t i = n;
    while (i > 1 && a[i - 1].Ocena < v) --i;
    if (i >= meje::ALTERNATIV) continue;
    for (int32_t k = std::min(n, meje::ALTERNATIV - 1); k > i; --k) a[k] = a[k - 1];
    a[i] = {s, v};
    n = std::min(n + 1, meje::ALTERNATIV);
  }
}

// The result of the search: the sequence's text as the sentence's analysis,
// or, without a sequence, the parts at tentative cuts taken out. 0, or -1
// when the output cannot take the text.
int32_t PrAnaliza1::ZapisiNajboljseZaporedje(T_NAJBOLJSE_ZAPOREDJE* najboljse) {
  if (najboljse->dolzina == 0) {
    for (int32_t s = 0; s < steviloDelov; ++s) {
      T_DEL_POVEDI& d = deli[s];
      if (d.Stanje.StanjeAvtomata != 0 || d.Zacetek < 0) continue;
      auto rez = [&](int32_t p) { return p >= 0 && p < meje::POLOZAJEV && poved.VrstaRezaStavka[p] != 0; };
      if (rez(d.Konec) || rez(d.Zacetek)) {
        d.ShranjeniZacetek = d.Zacetek;
        d.Zacetek = -1;
      }
    }
    return 0;
  }
  std::string besedilo = "(";
  for (int32_t j = 0; j < najboljse->dolzina; ++j) {
    const int32_t s = najboljse->deli[j];
    if (j > 0) besedilo += VrstaBesede(deli[s].Zacetek - 1) == BESEDA_PIKA ? ")/(" : ",";
    besedilo += std::to_string(s);
  }
  besedilo += ")";
  const int32_t odmik = izhod->DodajNiz(besedilo.c_str());
  if (odmik <= 0) return -1;
  if (izhodniStavek >= 0 && izhodniStavek < izhod->kapacitetaOdstavkov) izhod->besediloOdstavka[izhodniStavek] = odmik;
  if (kodaJezika == KODA_SL) UrediOznakeStikov(*najboljse);
  const T_LTXNASTAVITVE* n = Nastavitve();
  const int32_t nacin = n ? n->moznostOznacevalnika : 0;
  if (najboljse->dolzina == 1 && (nacin == 0 || nacin > 1)) RazvrstiAlternative(najboljse);
  return 0;
}

// Steps after the chart: order, exclusions, duplicates, the search and its
// result, the cross-clause references and the clause joins. 0 to go on to
// the fallback analyses; non-zero when the cross-clause step stopped.
int32_t PrAnaliza1::ZdruziPoSklicih() {
  if (!oznakeDelov.Zagotovi()) return -1;
  uint8_t* oznake = oznakeDelov.p;
  std::memset(oznake, 0, static_cast<size_t>(std::min<int64_t>(steviloDelov, oznakeDelov.kapaciteta)));
  T_NAJBOLJSE_ZAPOREDJE zaporedje{};
  T_NAJBOLJSE_ZAPOREDJE* najboljse = &zaporedje;
  najboljse->ocena = NAJMANJ;
  for (T_ALTERNATIVA_DELA& a : najboljse->alternative) a = {-1, NAJMANJ};
  if (steviloDelov > 0) {
    UvrstiDele();
    UmakniBrezglagolskeDele(*this);
    PodrediNeskladneOsebke(*this);
    IzlociDopolnilneDele(oznake);
    if (!prekinjeno) OznaciPodvojeneDele(oznake);
    if (!prekinjeno) NajdiNajboljseZaporedje(oznake, najboljse);
    if (prekinjeno) return -1;
    if (najboljse->dolzina == 0) dosezenaBeseda = Beseda(DosezeniPolozaj(oznake));
    if (ZapisiNajboljseZaporedje(najboljse) != 0) return -1;
  }
  ocenaZaporedja = najboljse->ocena;
  // The marks are done with: the table becomes the cross-clause step's work
  // text, which it empties for each group.
  char* delovniNiz = reinterpret_cast<char*>(oznake);
  delovniNiz[0] = 0;
  int32_t r = PoveziSklice(0, delovniNiz, najboljse->ocena, najboljse->dolzina, najboljse->deli,
                           najboljse->alternative);
  if (r == 0)
    r = PoveziSklice(1, delovniNiz, najboljse->ocena, najboljse->dolzina, najboljse->deli, najboljse->alternative);
  if (r != 0) return r;

  // A tentative cut before a clause that the cross-clause step analysed with
  // its group is kept; the others join their clauses.
  for (int32_t k = 0; k + 1 < steviloStavkov; ++k) {
    if (stavki[k].VrstaReza != 0 && stavki[k + 1].NadomestnaAnaliza != 0 && stavki[k + 1].Analiza != 0)
      stavki[k].VrstaReza = -stavki[k].VrstaReza;
  }
  for (int32_t k = 1; k < steviloStavkov;) {
    if (stavki[k - 1].VrstaReza > 0) {
      ZdruziStavekSPrejsnjim(k);
    } else {
      ++k;
    }
  }
  return 0;
}
