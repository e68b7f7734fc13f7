// Slovenian agreement between neighbouring words, left as marks: the case a
// preposition governs (12), modifier and noun (14, 15), first name and
// surname (16, 17), a locative or instrumental nothing licenses (79); and
// the report of a wrong preposition before a place name (13, 81).
#include <cstring>
#include <vector>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik_sl.h"

namespace {

char Z(const char* t, int32_t i) { return besede::Znak(t, i); }

// Gender, number and case of a noun-like tag, by its part of speech.
char Spol(const char* t) { return t[0] == 'P' || t[0] == 'Z' ? Z(t, 3) : Z(t, 2); }
char Stevilo(const char* t) {
  switch (t[0]) {
    case 'P': return Z(t, 11) != '-' && Z(t, 11) ? Z(t, 11) : Z(t, 4);
    case 'K': return Z(t, 10) != '-' && Z(t, 10) ? Z(t, 10) : Z(t, 3);
    case 'Z': return Z(t, 14) != '-' && Z(t, 14) ? Z(t, 14) : Z(t, 4);
    default: return Z(t, 3);
  }
}
char Sklon(const char* t) {
  switch (t[0]) {
    case 'P': return Z(t, 12) != '-' && Z(t, 12) ? Z(t, 12) : Z(t, 5);
    case 'K': return Z(t, 11) != '-' && Z(t, 11) ? Z(t, 11) : Z(t, 4);
    case 'Z': return Z(t, 15) != '-' && Z(t, 15) ? Z(t, 15) : Z(t, 5);
    case 'D': return Z(t, 3);
    default: return Z(t, 4);
  }
}

bool AliEnako(char a, char b) { return a == '-' || a == b; }

// A modifier reading M agrees with a noun reading N.
bool Ujema(const char* m, const char* n) {
  switch (m[0]) {
    case 'P':
      return (Spol(m) == '-' || Spol(n) == '-' || Spol(m) == Spol(n)) && Stevilo(m) == Stevilo(n) &&
             Sklon(m) == Sklon(n) && Z(m, 8) == Z(n, 7);
    case 'K':
      return AliEnako(Spol(m), Spol(n)) && AliEnako(Stevilo(m), Stevilo(n)) && AliEnako(Sklon(m), Sklon(n)) &&
             AliEnako(Z(m, 9), Z(n, 7));
    case 'Z':
      return AliEnako(Spol(m), Spol(n)) && AliEnako(Stevilo(m), Stevilo(n)) && AliEnako(Sklon(m), Sklon(n)) &&
             AliEnako(Z(m, 8), Z(n, 7));
    default: return false;
  }
}

bool ImeUjema(const char* ime, const char* priimek) {
  if (Z(ime, 2) == 'z') return Z(priimek, 3) == 'e' && Z(priimek, 4) == 'i';
  return Z(priimek, 3) == Z(ime, 3) && Z(priimek, 4) == Z(ime, 4);
}

struct Branje {
  int32_t indeks;
  const TOznakaBesede* b;
  const char* t;
};

}  // namespace

int32_t PrPravopisnikSL::OznaciUjemanje(int32_t a, const char* besedilo, PrPodatkiBesedila* analiza,
                                        PrNapakeBesedila*, int32_t, int32_t) {
  if (OznakeBranj == nullptr || zbirka == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t wa = prvaBesedaStavka + a, wb = wa + 1;
  if (wb >= prvaBesedaStavka + steviloBesedStavka || !besede::Obstaja(p, wb)) return 0;
  if (besede::JeLocilo(p, wa) || besede::JeLocilo(p, wb) || besede::SteviloBranj(p, wa) == 0 ||
      besede::SteviloBranj(p, wb) == 0)
    return 0;
  // Tag texts are copied: the lexicon's buffer may be reused between calls.
  std::vector<std::string> hramba;
  // "nebi" is "ne bi" written together (95, marked later): its reading as
  // the noun "nebo" takes no part in agreement, which would otherwise put
  // its own finding on it and on the word before it.
  const int32_t nebo = IdPosebnegaVzorca("nebo+Sos*");
  auto zive = [&](int32_t w) {
    std::vector<Branje> v;
    const bool nebi = nebo != 0 && besede::Je(besedilo, p, w, "nebi");
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      if (nebi && besede::Branje(p, w, r)->idGesla == nebo) continue;
      if (JeZivo(j)) v.push_back({j, besede::Branje(p, w, r), nullptr});
    }
    return v;
  };
  std::vector<Branje> A = zive(wa), B = zive(wb);
  std::vector<std::string> ta, tb;
  for (auto& x : A) ta.emplace_back(besede::Oznaka(zbirka, x.b));
  for (auto& x : B) tb.emplace_back(besede::Oznaka(zbirka, x.b));
  for (size_t i = 0; i < A.size(); ++i) A[i].t = ta[i].c_str();
  for (size_t i = 0; i < B.size(); ++i) B[i].t = tb[i].c_str();
  auto zivo = [&](int32_t j) { return JeZivo(j); };

  // A preposition and the case that follows. A Roman numeral read from its
  // form has no case ('-'): it fits any preposition, as a pronoun without
  // case does.
  std::string skloni;
  bool vsiPredlogi = !A.empty(), predlog = false;
  for (const Branje& x : A) {
    if (x.t[0] == 'D') {
      skloni += Z(x.t, 3);
      predlog = true;
    } else {
      vsiPredlogi = false;
    }
  }
  auto vSklonih = [&](char c) { return c != 0 && skloni.find(c) != std::string::npos; };
  bool zadnjiNeoznacen = false;
  if (predlog && vsiPredlogi) {
    for (const Branje& x : B) {
      const char* t = x.t;
      bool oznaci = false;
      if (t[0] == 'S') oznaci = !vSklonih(Z(t, 4));
      else if (t[0] == 'P') oznaci = !vSklonih(Z(t, 5)) || t[1] == 'g';
      else if (t[0] == 'K' && (t[1] == 'v' || t[1] == 'd') && Z(t, 5) == 'r' && Z(t, 4) != '-')
        oznaci = !vSklonih(Z(t, 4));
      else if (t[0] == 'Z' && (Z(t, 10) == 'p' || Z(t, 10) == 's') && Z(t, 5) != '-')
        oznaci = !vSklonih(Z(t, 5)) || Z(t, 8) == 'd';
      else if (t[0] == 'G') oznaci = true;
      if (oznaci && zivo(x.indeks)) Oznaci(x.indeks, 12);
      zadnjiNeoznacen = !oznaci;
    }
  }
  if (predlog && (!vsiPredlogi || B.empty() || zadnjiNeoznacen)) {
    std::string nasledji;
    bool vsiSklon = !B.empty();
    for (const Branje& x : B) {
      const char* t = x.t;
      char c = 0;
      if (t[0] == 'S') c = Z(t, 4);
      else if (t[0] == 'P' && t[1] != 'g') c = Z(t, 5);
      else if (t[0] == 'K' && (t[1] == 'v' || t[1] == 'd') && Z(t, 5) == 'r' && Z(t, 4) != '-') c = Z(t, 4);
      else if (t[0] == 'Z' && (Z(t, 10) == 'p' || Z(t, 10) == 's') && Z(t, 5) != '-') c = Z(t, 5);
      if (c == 0) vsiSklon = false;
      else nasledji += c;
    }
    if (vsiSklon)
      for (const Branje& x : A)
        if (x.t[0] == 'D' && nasledji.find(Z(x.t, 3)) == std::string::npos && zivo(x.indeks)) Oznaci(x.indeks, 12);
  }

  // Modifier and noun. A unit of measure (S q: "5 MB", "30 °C") has no
  // gender, number or case to agree in.
  auto enota = [](const char* t) { return t[0] == 'S' && t[1] == 'q'; };
  const bool leto = besede::Dolzina(p, wa) == 4;
  // A number in digits opening the paragraph before a word with a capital
  // initial labels a list item ("53 Datoteke ni mogoče najti"): it counts
  // nothing.
  const char* prvi = besede::Besedilo(besedilo, p, wa);
  const bool oznakaSeznama = wa == 0 && prvi[0] >= '0' && prvi[0] <= '9' &&
                             JeVelikaCrka(besede::Besedilo(besedilo, p, wb)) != 0;
  auto dolocilo = [&](const char* t) {
    return (t[0] == 'P' && t[1] != 'g') || (t[0] == 'Z' && Z(t, 10) == 'p' && t[1] != 'z') ||
           (t[0] == 'K' && !(t[1] == 'g' && Z(t, 5) == 'a' && (leto || oznakaSeznama)));
  };
  bool vsaDolocila = !A.empty();
  for (const Branje& x : A) vsaDolocila = vsaDolocila && dolocilo(x.t);
  if (vsaDolocila)
    for (const Branje& n : B) {
      if (n.t[0] != 'S' || enota(n.t) || !zivo(n.indeks)) continue;
      bool ujema = false;
      for (const Branje& m : A) ujema = ujema || Ujema(m.t, n.t);
      if (!ujema) Oznaci(n.indeks, 15);
    }
  bool vsiSamostalniki = !B.empty();
  for (const Branje& x : B) vsiSamostalniki = vsiSamostalniki && x.t[0] == 'S' && !enota(x.t);
  if (vsiSamostalniki)
    for (const Branje& m : A) {
      if (!dolocilo(m.t) || !zivo(m.indeks)) continue;
      bool ujema = false;
      for (const Branje& n : B) ujema = ujema || (m.t[0] == 'Z' && m.t[1] == 'z') || Ujema(m.t, n.t);
      if (!ujema) Oznaci(m.indeks, 14);
    }

  // A locative or instrumental needs a preposition or a word that agrees.
  for (const Branje& r : B) {
    const char* t = r.t;
    const char sklon = (t[0] == 'S' || t[0] == 'K') ? Z(t, 4) : (t[0] == 'P' || t[0] == 'Z') ? Z(t, 5) : 0;
    const char c18 = Z(t, 18);
    if ((sklon != 'm' && sklon != 'o') || !(c18 == '-' || (c18 >= 'a' && c18 <= 'd')) || !zivo(r.indeks)) continue;
    bool dovoljeno = false;
    auto preveri = [&](int32_t w, bool samoDvojna) {
      for (int32_t k = 0; k < besede::SteviloBranj(p, w) && !dovoljeno; ++k) {
        const TOznakaBesede* b = besede::Branje(p, w, k);
        if (samoDvojna && b->steviloBesed != 2) continue;
        const int32_t o = Oznaka(besede::IndeksBranja(p, w, k));
        if (o != 0 && o != 104 && o != -1) continue;
        const std::string s = besede::Oznaka(zbirka, b);
        const char* m = s.c_str();
        // A conjunction licenses the case of the conjunct before it ("v
        // seznamskem ali ikonskem pogledu"); our coordinating conjunctions
        // are 'Vp' (docs/TAGS.md).
        if (m[0] == 'L' || m[0] == 'R' || (m[0] == 'V' && (m[1] == 'n' || m[1] == 'p')) ||
            (m[0] == 'D' && Z(m, 3) == sklon))
          dovoljeno = true;
        else if ((m[0] == 'P' || (m[0] == 'Z' && Z(m, 10) == 'p') || m[0] == 'S') && Spol(m) == Spol(t) &&
                 Stevilo(m) == Stevilo(t) && Sklon(m) == Sklon(t))
          dovoljeno = true;
        else if (m[0] == 'K' && Spol(m) == Spol(t) &&
                 ((Z(m, 10) == Stevilo(t) && Z(m, 11) == sklon) || (Z(m, 3) == Stevilo(t) && Z(m, 4) == sklon)))
          dovoljeno = true;
      }
    };
    preveri(wa, false);
    if (wa > 0) preveri(wa - 1, true);
    if (!dovoljeno) Oznaci(r.indeks, 79);
  }

  // First name and surname.
  auto vsi = [](const std::vector<Branje>& v, char c1) {
    bool da = !v.empty();
    for (const Branje& x : v) da = da && x.t[0] == 'S' && x.t[1] == c1;
    return da;
  };
  if (vsi(A, 'i'))
    for (const Branje& s : B) {
      if (s.t[0] != 'S' || s.t[1] != 'm' || !zivo(s.indeks)) continue;
      bool ujema = false;
      for (const Branje& f : A) ujema = ujema || ImeUjema(f.t, s.t);
      if (!ujema) Oznaci(s.indeks, 17);
    }
  if (vsi(B, 'i'))
    for (const Branje& s : A)
      if (s.t[0] == 'S' && s.t[1] == 'm' && zivo(s.indeks)) Oznaci(s.indeks, 16);
  if (vsi(B, 'm'))
    for (const Branje& f : A) {
      if (f.t[0] != 'S' || f.t[1] != 'i' || !zivo(f.indeks)) continue;
      bool ujema = false;
      for (const Branje& s : B) ujema = ujema || ImeUjema(f.t, s.t);
      if (!ujema) Oznaci(f.indeks, 17);
    }
  if (vsi(A, 'i'))
    for (const Branje& f : B)
      if (f.t[0] == 'S' && f.t[1] == 'i' && zivo(f.indeks)) Oznaci(f.indeks, 16);
  (void)besedilo;
  return 0;
}

int32_t PrPravopisnikSL::PrijaviJezikovnoNapako(int32_t koda, int32_t i, int32_t r, const char* besedilo,
                                                PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t,
                                                PrPodatkiBesedila*) {
  if (koda != 13 && koda != 81) return 0;
  const int32_t w = prvaBesedaStavka + i;
  const TOznakaBesede* b = besede::Branje(analiza, w, r);
  if (b == nullptr) return 1;
  int32_t pokritih = b->steviloBesed > 1 ? b->steviloBesed : 1;
  if (w + pokritih > analiza->steviloBesed) pokritih = analiza->steviloBesed - w;
  const int32_t g = b->idGesla;
  auto je = [&](const char* vzorec) {
    const int32_t id = IdPosebnegaVzorca(vzorec);
    return id != 0 && id == g;
  };
  const char* predlog = nullptr;
  if (je("v (m)+D*") || je("v (t)+D*")) {
    predlog = "na";
  } else if (je("na (m)+D*") || je("na (t)+D*")) {
    predlog = "v";
  } else if (je("z (r)+D*")) {
    predlog = "iz";
  } else if (je("iz (r)+D*")) {
    const char* naslednja = besede::Obstaja(analiza, w + 1) ? besede::Besedilo(besedilo, analiza, w + 1) : "";
    static const char kCrke[] = "cfhkpqstCFHKPQST";
    bool s = naslednja[0] && std::strchr(kCrke, naslednja[0]) != nullptr;
    for (const char* e : {"&ccaron;", "&scaron;", "&Ccaron;", "&Scaron;"})
      s = s || std::strncmp(naslednja, e, std::strlen(e)) == 0;
    predlog = s ? "s" : "z";
  }
  if (predlog)
    Dodaj(napake, koda, 6, w, pokritih, 1, predlog);
  else
    Dodaj(napake, koda, 4, w, pokritih, 0, nullptr);
  return 1;
}

char PrPravopisnikSL::VrniZacetnicoStevnika(uint32_t n) {
  if (n == 0) return 'n';
  static const char kD[] = "nedtspssod";
  static const char kSkupine[] = {'e', 't', 'm', 'm'};
  uint32_t g = n;
  int32_t k = 0;
  while (g >= 1000) {
    g /= 1000;
    ++k;
  }
  if (g == 1) return kSkupine[k];
  if (g == 10) return 'd';
  if (g < 100) return g % 10 != 0 ? kD[g % 10] : kD[g / 10];
  if (g < 200) return 's';
  return kD[g / 100];
}

int32_t PrPravopisnikSL::VrniRimskoStevilo(const char* t) {
  if (t == nullptr || t[0] == 0 || t[0] == '.' || t[0] == ' ') return 0;
  static const char kRed[] = "mdclxvi";
  static const int32_t kVrednosti[] = {1000, 500, 100, 50, 10, 5, 1};
  auto mesto = [](char c) -> int32_t {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const char* x = c ? std::strchr(kRed, c) : nullptr;
    return x ? static_cast<int32_t>(x - kRed) : -1;
  };
  auto veljavenNiz = [](int32_t m, int32_t dolzina) {
    if (m != 0 && dolzina > 3) return false;
    if ((m == 1 || m == 3 || m == 5) && dolzina > 1) return false;
    return true;
  };
  int32_t vsota = 0, prejsnje = -1, niz = 0, meja = -1;
  for (const char* c = t; *c && *c != '.' && *c != ' '; ++c) {
    const int32_t m = mesto(*c);
    if (m < 0) return 0;
    // The letter after a subtraction is below the subtracted one.
    if (meja >= 0 && m <= meja) return 0;
    meja = -1;
    if (prejsnje < 0 || m == prejsnje) {
      prejsnje = m;
      ++niz;
      continue;
    }
    if (m > prejsnje) {  // a smaller value: close the run
      if (!veljavenNiz(prejsnje, niz)) return 0;
      vsota += kVrednosti[prejsnje] * niz;
      prejsnje = m;
      niz = 1;
      continue;
    }
    // A larger value: a subtraction.
    if (niz > 1 || prejsnje == 1 || prejsnje == 3 || prejsnje == 5 || prejsnje - m > 2) return 0;
    vsota += kVrednosti[m] - kVrednosti[prejsnje];
    meja = prejsnje;
    prejsnje = -1;
    niz = 0;
  }
  if (prejsnje >= 0) {
    if (!veljavenNiz(prejsnje, niz)) return 0;
    vsota += kVrednosti[prejsnje] * niz;
  }
  return vsota;
}
