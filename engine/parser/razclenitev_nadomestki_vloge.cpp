// The roles of a fallback clause's noun phrases that read both as the
// nominative and the accusative: the clause's predicate decides them
// (nadomestne_vloge.h), and the entry of the chosen case takes the item's
// place, so that the readings kept are the ones of the role written.
#include <cstring>
#include <vector>

#include "engine/parser/analiza1.h"
#include "engine/parser/nadomestne_vloge.h"
#include "engine/parser/oznaka.h"
#include "engine/parser/tabela_clenov.h"

namespace {

using nadomestne_vloge::T_POVEDEK;
using nadomestne_vloge::T_ZVEZA;
using nadomestne_vloge::Vloga;

// The predicate of positions [od, do_): the words whose first live reading
// is a verb, and a reflexive "se". "biti" with no other verb, in any of its
// forms ("je", "je bil", "bi bila"), is a copula.
T_POVEDEK Povedek(const PrAnaliza1& a, int32_t od, int32_t do_) {
  T_POVEDEK p;
  bool biti = false, deleznik = false, glavni = false;
  for (int32_t q = od; q < do_; ++q) {
    const char* prvi = nullptr;
    for (int32_t r = 0, n = a.SteviloBranj(q); r < n; ++r) {
      const TOznakaBesede* b = a.Branje(q, r);
      if (b == nullptr || !PrAnaliza1::Zivo(*b)) continue;
      const char* t = a.Oznaka(*b);
      if (oznaka::Crka(t, 0) == 'Z' && oznaka::Crka(t, 1) == 'p' && oznaka::Crka(t, 5) == 't' &&
          oznaka::Crka(t, 8) == 'd')
        p.se = true;
      if (prvi == nullptr) prvi = t;
    }
    if (prvi == nullptr || oznaka::Crka(prvi, 0) != 'G') continue;
    const char oblika = oznaka::Crka(prvi, 2);
    const bool pomozni = oznaka::Crka(prvi, 1) == 'v';
    if (oblika == 'p' && p.oseba == '-') {
      p.oseba = oznaka::Crka(prvi, 4);
      p.stevilo = oznaka::Crka(prvi, 5);
    } else if (oblika == 'd' && oznaka::Crka(prvi, 3) == 'r' && !deleznik) {
      // The participle places the predicate: a subject stands between it
      // and its auxiliary ("je društvo razpolagalo", "bi hlače pripadale").
      deleznik = true;
      p.polozaj = q;
      p.spolDeleznika = oznaka::Crka(prvi, 6);
      p.steviloDeleznika = oznaka::Crka(prvi, 5);
    } else if (oblika != 'g' && oblika != 'p' && oblika != 'd') {
      glavni = true;
    }
    if (pomozni) biti = true;
    else glavni = true;
    if (p.polozaj < 0) p.polozaj = q;
  }
  p.vez = biti && !glavni;
  return p;
}

// The word before position q reads as a comparing "kot" or "kakor".
bool PoPrimerjalnem(const PrAnaliza1& a, int32_t q) {
  for (int32_t r = 0, n = q > 0 ? a.SteviloBranj(q - 1) : 0; r < n; ++r) {
    const TOznakaBesede* b = a.Branje(q - 1, r);
    if (b == nullptr || !PrAnaliza1::Zivo(*b)) continue;
    const char* t = a.Oznaka(*b);
    const char c5 = oznaka::Crka(t, 5);
    if (oznaka::Crka(t, 0) == 'V' && oznaka::Crka(t, 1) == 'd' && (c5 == 'o' || c5 == 'n')) return true;
  }
  return false;
}

// The one word at position q reads as a demonstrative pronoun in the
// nominative ("to", "tisto", "ta").
bool Kazalni(const PrAnaliza1& a, int32_t q) {
  for (int32_t r = 0, n = a.SteviloBranj(q); r < n; ++r) {
    const TOznakaBesede* b = a.Branje(q, r);
    if (b == nullptr || !PrAnaliza1::Zivo(*b)) continue;
    const char* t = a.Oznaka(*b);
    if (oznaka::Crka(t, 0) == 'Z' && oznaka::Crka(t, 1) == 'k' && oznaka::Crka(t, 5) == 'i') return true;
  }
  return false;
}

// The complete entry of unit kos's candidates that ends where e does, at
// e's stage, in the given case; -1 when there is none.
int32_t Drugi(const PrAnaliza1& a, const PrAnaliza1::T_NADOMESTNI_KOS& kos, char sklon) {
  const T_CLEN_ANALIZE& e = a.cleni[kos.clen];
  int32_t najboljsi = -1;
  for (int32_t i = 0; i < kos.steviloKandidatov; ++i) {
    const int32_t c = kos.kandidati[i];
    const T_CLEN_ANALIZE& d = a.cleni[c];
    if (d.Konec != e.Konec || d.Stopnja != e.Stopnja || (d.ZastaviceBesede & CLEN_POPOLN) == 0 || d.Ocena < 0 ||
        d.Razred != 0 || tabela_clenov::CrkeUjemanja(d)[2] != sklon)
      continue;
    if (PrAnaliza1::PrepovedanVNadomestku(a.NizClena(d))) continue;
    if (najboljsi < 0 || d.Ocena > a.cleni[najboljsi].Ocena) najboljsi = c;
  }
  return najboljsi;
}

}  // namespace

void PrAnaliza1::VlogeNadomestnihKosov(int32_t k, std::vector<T_NADOMESTNI_KOS>* kosi) {
  if (kodaJezika != KODA_SL || kosi->empty()) return;
  // The noun phrases of the nominative or accusative, with the entries of
  // both cases.
  std::vector<T_ZVEZA> zveze;
  std::vector<size_t> mesta;
  std::vector<int32_t> imenovalniki, tozilniki;
  int32_t konec = stavki[k].Konec;
  for (size_t i = 0; i < kosi->size(); ++i) {
    const T_NADOMESTNI_KOS& kos = (*kosi)[i];
    const T_CLEN_ANALIZE& e = cleni[kos.clen];
    konec = std::max(konec, e.Konec);
    if ((e.ZastaviceBesede & CLEN_POPOLN) == 0 || e.Stopnja != STOPNJA_CLENA_KONCAN) continue;
    const char* c = tabela_clenov::CrkeUjemanja(e);
    if (c[2] != 'i' && c[2] != 't') continue;
    T_ZVEZA z;
    z.polozaj = e.Zacetek;
    z.spol = c[0];
    z.stevilo = c[1];
    z.oseba = c[3];
    const int32_t im = c[2] == 'i' ? kos.clen : Drugi(*this, kos, 'i');
    const int32_t to = c[2] == 't' ? kos.clen : Drugi(*this, kos, 't');
    z.primerjava = PoPrimerjalnem(*this, e.Zacetek);
    z.kazalni = e.Konec == e.Zacetek + 1 && Kazalni(*this, e.Zacetek);
    z.imenovalnik = im >= 0;
    z.tozilnik = to >= 0;
    zveze.push_back(z);
    mesta.push_back(i);
    imenovalniki.push_back(im);
    tozilniki.push_back(to);
  }
  if (zveze.empty()) return;
  const std::vector<Vloga> vloge = nadomestne_vloge::Razporedi(zveze, Povedek(*this, stavki[k].Zacetek, konec));
  const bool p13 = VrniParameterJezika(13) != 0;
  for (size_t j = 0; j < zveze.size(); ++j) {
    T_NADOMESTNI_KOS& kos = (*kosi)[mesta[j]];
    switch (vloge[j]) {
      case Vloga::OSEBEK:
        kos.clen = imenovalniki[j];
        kos.ovoj = "(-OSB:";
        break;
      case Vloga::POVEDKOVNIK:
        kos.clen = imenovalniki[j];
        kos.ovoj = "(-PR1:";
        break;
      case Vloga::PREDMET:
        kos.clen = tozilniki[j];
        kos.ovoj = p13 ? "(-PR4:" : "(-PRD:";
        break;
      case Vloga::BREZ:
        kos.ovoj = "";
        break;
      case Vloga::PO_SKLONU:
        break;
    }
  }
}
