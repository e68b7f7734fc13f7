// The fallback analyses of the driver: a clause that the best sequence and
// the cross-clause step left without an analysis is covered, left to right,
// by the largest constituents of the chart that start at each position, each
// written as a "/(-STC:...)" item; the readings those constituents used are
// the ones kept.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/besedilo_stavka.h"
#include "engine/parser/notacija.h"

namespace {

bool StopnjaOdprta(uint8_t s) { return (s >= 1 && s <= 4) || (s >= 7 && s <= 9); }

// A finished noun phrase of one or two words enters the fallback in a case
// that gives it a clause role: a subject or an object ("Uporabniki so ...").
bool KratkaZveza(char sklon) { return sklon == 'i' || sklon == 't' || sklon == 'd' || sklon == 'r'; }

// No word of [od, do_) reads as a verb, preposition, conjunction, particle,
// adverb or interjection as well: such a short phrase ("kot", "biti") is
// rather the other word.
bool SamoImenska(const PrAnaliza1& a, int32_t od, int32_t do_) {
  for (int32_t q = od; q < do_; ++q)
    for (int32_t r = 0, n = a.SteviloBranj(q); r < n; ++r) {
      const TOznakaBesede* b = a.Branje(q, r);
      if (b != nullptr && PrAnaliza1::Zivo(*b) && std::strchr("GDVLRM", a.Oznaka(*b)[0]) != nullptr) return false;
    }
  return true;
}

}  // namespace

bool PrAnaliza1::PrepovedanVNadomestku(const char* t) {
  return std::strchr(t, '@') != nullptr || std::strstr(t, "IGP") != nullptr;
}

int32_t PrAnaliza1::OhraniBranjaClena(int32_t clen) {
  const T_LTXNASTAVITVE* n = Nastavitve();
  if ((n && (n->zastavice & MOZNOST_VSA_BRANJA_DELOV)) || clen < 1 || clen >= steviloClenov) return 0;
  const T_CLEN_ANALIZE& e = cleni[clen];
  int32_t odmik = 0;
  for (int32_t u = 0; u < e.SteviloEnot; ++u) {
    const int64_t i = static_cast<int64_t>(e.OdmikTabele) + odmik;
    if (i < 0 || i >= uporabljenoKopij) break;
    const int32_t v = izbranaVozliscaKopij[i];
    if (v < 0 || v >= steviloVozlisc) {
      ++odmik;
      continue;
    }
    const T_VOZLISCE_ANALIZE& voz = vozlisca[v];
    for (int32_t el = 0; el < voz.SteviloElementov && el < T_VOZLISCE_ANALIZE::ELEMENTOV; ++el) {
      const int32_t r = voz.Branja[el];
      if (r >= 0 && r < vhod->steviloOznak) vhod->oznake[r].idOznake |= BRANJE_OHRANJENO;
    }
    odmik += std::max<int32_t>(voz.SteviloBesed, 1);
  }
  for (int32_t p = e.Zacetek; p < e.KonecRazpona; ++p) {
    for (int32_t r = 0, k = SteviloBranj(p); r < k; ++r) {
      TOznakaBesede& b = *Branje(p, r);
      if (b.idOznake & BRANJE_OHRANJENO)
        b.idOznake &= ~BRANJE_OHRANJENO;
      else
        b.idOznake |= BRANJE_ODSTRANJENO;
    }
  }
  return 0;
}

// Whether the entry's end fits the chain of clauses from clause k; the
// clause where the walk stopped goes to *zadnji.
static bool UstrezaVerigi(const PrAnaliza1& a, int32_t k, int32_t konec, int32_t* zadnji) {
  for (int32_t m = k; m < a.steviloStavkov; ++m) {
    const T_STAVEK_POVEDI& s = a.stavki[m];
    if (s.NadomestnaAnaliza != 0) {
      const char* t = s.Analiza > 0 ? a.izhod->VrniNiz(s.Analiza) : "";
      if (t == nullptr || std::strncmp(t, "*(-POV:(-STC", 12) != 0 || std::strchr(t, '@') != nullptr) return false;
      int32_t z = m;
      while (z + 1 < a.steviloStavkov && a.stavki[z + 1].Zdruzitev == ZDRUZITEV_NEPOSREDNO) ++z;
      if (konec < a.stavki[z].Konec) return false;
      if (konec == a.stavki[z].Konec) {
        *zadnji = z;
        return true;
      }
      m = z;
      continue;
    }
    if (s.Konec >= konec) {
      *zadnji = m;
      return true;
    }
  }
  return false;
}

int32_t PrAnaliza1::NadomestneAnalize() {
  // Without constituents there is nothing to cover a clause with.
  if (ocenjevalnik == nullptr || !vhod || steviloClenov <= 1) return 0;
  // The entries of every unit, in table order.
  std::vector<int32_t> poEnotah;
  std::vector<int32_t> prviEnote(meje::POLOZAJEV + 1, 0);
  {
    std::vector<int32_t> stevilo(meje::POLOZAJEV + 1, 0);
    for (int32_t c = 1; c < steviloClenov; ++c)
      if (cleni[c].Enota >= 0 && cleni[c].Enota < meje::POLOZAJEV) ++stevilo[cleni[c].Enota + 1];
    for (int32_t u = 0; u < meje::POLOZAJEV; ++u) prviEnote[u + 1] = prviEnote[u] + stevilo[u + 1];
    poEnotah.resize(static_cast<size_t>(prviEnote[meje::POLOZAJEV]));
    std::vector<int32_t> naslednji(prviEnote.begin(), prviEnote.end() - 1);
    for (int32_t c = 1; c < steviloClenov; ++c)
      if (cleni[c].Enota >= 0 && cleni[c].Enota < meje::POLOZAJEV) poEnotah[naslednji[cleni[c].Enota]++] = c;
  }
  if (!medpomnilnikNadomestkov.Zagotovi()) return 0;
  char* const stavek = medpomnilnikNadomestkov.p;
  char* const kos = stavek + meje::BESEDILO_STAVKA;
  char* const razsirjeno = kos + meje::KOS_STAVKA;

  for (int32_t k = 0; k < steviloStavkov; ++k) {
    if (stavki[k].NadomestnaAnaliza != 0 || stavki[k].Zdruzitev >= 1) continue;
    if (PrekiniRazclenitev()) return 0;
    RBesediloStavka besedilo{stavek, meje::BESEDILO_STAVKA};
    besedilo.b[0] = 0;
    std::vector<T_NADOMESTNI_KOS> kosi;
    for (int32_t q = stavki[k].Zacetek; q < stavki[k].Konec;) {
      int32_t najboljsi = -1, zadnji = k;
      const int32_t* kandidati = poEnotah.data() + (q >= 0 && q < meje::POLOZAJEV ? prviEnote[q] : 0);
      const int32_t steviloKandidatov = q >= 0 && q < meje::POLOZAJEV ? prviEnote[q + 1] - prviEnote[q] : 0;
      NadomestniClen(k, q, kandidati, steviloKandidatov, &najboljsi, &zadnji);
      if (najboljsi < 0) {
        ++q;
        continue;
      }
      for (int32_t m = k + 1; m <= zadnji && m < steviloStavkov; ++m) {
        stavki[m].Zdruzitev = ZDRUZITEV_NEPOSREDNO;
        stavki[m].Analiza = 0;
      }
      kosi.push_back({najboljsi, kandidati, steviloKandidatov, nullptr});
      q = std::max(cleni[najboljsi].Konec, q + 1);
    }
    VlogeNadomestnihKosov(k, &kosi);
    for (const T_NADOMESTNI_KOS& p : kosi) {
      const int32_t r = ZapisiNadomestniKos(p.clen, &besedilo, kos, razsirjeno, p.ovoj);
      if (r < 0) return r;
    }
    if (besedilo.n > 0) {
      const int32_t odmik = izhod->DodajNiz(besedilo.b);
      if (odmik > 0) stavki[k].Analiza = odmik;
    }
  }
  return 0;
}

// The largest qualifying constituent that starts at q (its unit) and fits
// the clause chain from clause k.
void PrAnaliza1::NadomestniClen(int32_t k, int32_t q, const int32_t* kandidati, int32_t steviloKandidatov,
                                int32_t* najboljsi, int32_t* zadnjiStavek) {
  int32_t g = 0;
  for (int32_t r = 0, n = SteviloBranj(q); r < n; ++r) {
    const TOznakaBesede& b = *Branje(q, r);
    if (Zivo(b)) g = std::max(g, b.steviloBesed);
  }
  int64_t najOcena = 0;
  for (int32_t i = 0; i < steviloKandidatov; ++i) {
    const int32_t c = kandidati[i];
    const T_CLEN_ANALIZE& e = cleni[c];
    const int32_t razpon = e.Konec - q;
    const bool popoln = (e.ZastaviceBesede & CLEN_POPOLN) != 0;
    const char sklon = e.SteviloClanov != 0 ? e.CrkeClana[2] : e.Crke1[2];
    int64_t ocena = e.Ocena;
    if (popoln && e.Stopnja == STOPNJA_CLENA_KONCAN && (sklon == 0 || sklon == '-' || sklon == 'i' || sklon == 't'))
      ++ocena;
    if (!(razpon > g || (razpon == g && (StopnjaOdprta(e.Stopnja) || ocena > najOcena)))) continue;
    if (e.Ocena < 0 || e.Razred != 0) continue;
    const char* niz = NizClena(e);
    auto crka = [&](size_t i) {
      const char z = notacija::ZnakNiza(niz, i);
      return z != 0 && z != '-';
    };
    const bool vrsta = e.Stopnja == STOPNJA_OVITA_202 || (StopnjaOdprta(e.Stopnja) && (crka(17) || crka(21))) ||
                       (e.ZastaviceZakljucka == ZAKLJUCEK_LIST && e.Crke1[12] == 'b' && e.Crke1[15] != '-') ||
                       (popoln && (razpon >= 3 || (e.Stopnja == STOPNJA_CLENA_KONCAN && KratkaZveza(sklon) &&
                                                   SamoImenska(*this, q, e.Konec))));
    if (!vrsta || PrepovedanVNadomestku(niz)) continue;
    int32_t zadnji = k;
    if (!UstrezaVerigi(*this, k, e.Konec, &zadnji)) continue;
    *najboljsi = c;
    *zadnjiStavek = zadnji;
    g = razpon;
    najOcena = ocena;
  }
}

// Appends the fallback item of constituent c to the clause text; 0, or -1
// when references cannot be expanded or a word cannot be written.
int32_t PrAnaliza1::ZapisiNadomestniKos(int32_t c, RBesediloStavka* cilj, char* kos, char* razsirjeno,
                                        const char* vloga) {
  RBesediloStavka& besedilo = *cilj;
  const T_CLEN_ANALIZE& e = cleni[c];
  const char* niz = NizClena(e);
  constexpr char kZacetek[] = "/(-STC:";
  if (e.Stopnja == STOPNJA_OVITA_202) {
    const size_t n = strnlen(niz, meje::NIZ_STANJA);
    std::memcpy(kos, niz, n);
    kos[n] = 0;
    ocenjevalnik->OceniNiz(kos, nullptr, nullptr, nullptr, 1);
    const size_t m = std::strlen(kos);
    if (m == 0 || besedilo.n + sizeof kZacetek - 1 + m + 2 >= meje::BESEDILO_STAVKA) return 0;
    if (ocenjevalnik->RazsiriSklice(razsirjeno, kos) != 0) return -1;
    const size_t prej = besedilo.n;
    // An expanded item that no longer fits is left out.
    if (!besedilo.Dodaj(kZacetek) || !besedilo.Dodaj(razsirjeno) || !besedilo.Dodaj(')') ||
        PrepovedanVNadomestku(besedilo.b + prej)) {
      besedilo.Skrajsaj(prej);
      return 0;
    }
    OhraniBranjaClena(c);
    return 0;
  }
  if (ocenjevalnik->RazsiriSklice(razsirjeno, niz) != 0) return -1;
  RBesediloStavka k{kos, meje::KOS_STAVKA};
  kos[0] = 0;
  bool ok = true;
  if (e.ZastaviceBesede & CLEN_POPOLN) {
    const char sklon = e.SteviloClanov != 0 ? e.CrkeClana[2] : e.Crke1[2];
    const bool p13 = VrniParameterJezika(13) != 0;
    // The clause's own choice first; else by the case: a locative or an
    // instrumental without a preposition is an adverbial, never an object.
    const char* ovoj = vloga != nullptr                              ? vloga
                       : (sklon == 0 || sklon == '-' || sklon == 'i') ? "(-OSB:"
                       : sklon == 'd'                                 ? (p13 ? "(-PR3:" : "(-PRI:")
                       : sklon == 'r'                                 ? "(-PR2:"
                       : (sklon == 'm' || sklon == 'o')               ? "(-PDO-:"
                                                                      : (p13 ? "(-PR4:" : "(-PRD:");
    // The entry's open-bracket count closes its own string whole; one more
    // closes the wrapper. An empty wrapper leaves the phrase without a role.
    const int32_t ovojev = ovoj[0] != 0 ? 1 : 0;
    ok = k.Dodaj(ovoj) && k.Dodaj(razsirjeno);
    for (int32_t i = 0; ok && i < e.OdprtihOklepajev + ovojev; ++i) ok = k.Dodaj(')');
    if (!ok || PrepovedanVNadomestku(kos)) kos[0] = 0;
  } else if (e.Stopnja >= 1 && e.Stopnja <= 9) {
    ok = k.Dodaj(razsirjeno);
    if (!ok) kos[0] = 0;
  } else if (e.ZastaviceZakljucka == ZAKLJUCEK_LIST) {
    const char l1 = e.Crke1[13] == 'q' ? 'a' : e.Crke1[13];
    const char l2 = e.Crke1[14], l3 = e.Crke1[15];
    ok = k.Dodaj(razsirjeno) && k.Dodaj("(-XLEa:{") && k.Dodaj(l1) && k.Dodaj(',');
    if (ok) ok = l2 == '-' ? k.Dodaj("---") : (k.Dodaj(l2) && k.Dodaj(e.Rep));
    ok = ok && k.Dodaj(',');
    if (ok) {
      if (l3 == '-')
        ok = k.Dodaj("--");
      else if (std::isupper(static_cast<unsigned char>(l3)))
        ok = k.Dodaj('a') && k.Dodaj(static_cast<char>(std::tolower(static_cast<unsigned char>(l3))));
      else
        ok = k.Dodaj('b') && k.Dodaj(l3);
    }
    ok = ok && k.Dodaj(",--}");
    if (!ok) return 0;
    if (e.Vozlisce < 0 || e.Vozlisce >= steviloVozlisc) return -1;
    const T_VOZLISCE_ANALIZE* drugo =
        e.OdpiralnoVozlisce >= 0 && e.OdpiralnoVozlisce < steviloVozlisc ? &vozlisca[e.OdpiralnoVozlisce] : nullptr;
    char* polozaj = kos + k.n;
    if (ZapisiOznakoBesede(&vozlisca[e.Vozlisce], kos, meje::KOS_STAVKA, &polozaj, nullptr, 0, -1, drugo, 0, nullptr,
                           nullptr) != 0)
      return -1;
    k.n = static_cast<size_t>(polozaj - kos);
    if (!k.Dodaj("))")) kos[0] = 0;
  }
  if (kos[0] == 0) return 0;
  const size_t prej = besedilo.n;
  if (!besedilo.Dodaj(kZacetek) || !besedilo.Dodaj(kos) || !besedilo.Dodaj(')')) {
    besedilo.Skrajsaj(prej);
    return 0;
  }
  OhraniBranjaClena(c);
  return 0;
}
