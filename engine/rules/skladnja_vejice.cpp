// The comma rules over a parsed sentence: commas around inserted clauses,
// vocatives, appositions, attributive and infinitive clauses, comparisons,
// initial phrases, enumerations and clause borders, and before a date.
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"
#include "engine/rules/skladnja.h"

namespace {

// Replacement kinds.
constexpr int32_t kOznaci = 2;       // flags the word: a superfluous comma
constexpr int32_t kVejicaPred = 5;   // a comma in front of the word
constexpr int32_t kVejicaZa = 13;    // a comma after the word
constexpr int32_t kPremakni = 15;    // moves a comma

// The marks before a conjunction that stand for the comma there.
const char* const kLocilaPred[] = {"!,", "!;", "!-", "!&ndash;", "!&mdash;", nullptr};

}  // namespace

template <class F>
bool RSkladnja::KateroBranje(int32_t w, F&& test) const {
  return besede::KateroBranje(p_.zbirka, analiza_, w, test);
}

bool RSkladnja::Imenovalnik(const char* t) {
  return (t[0] == 'S' && Znak(t, 4) == 'i') || (t[0] == 'P' && Znak(t, 5) == 'i');
}

// 111, 112, 113: a clause inserted after a coordinating conjunction.
void RSkladnja::VejicaPoVezniku() {
  const char* vez = Najdi(a_, "(-VEZpv-:");
  if (vez == nullptr || CrkaOznake(1) != 'g') return;
  const int32_t prviStavek = p_.prviStavekOdstavka;
  if (stavek_ != prviStavek) {
    if (stavek_ < 1 || analiza_->analizaStavka[stavek_ - 1] == 0) return;
    const char* prej = analiza_->VrniNiz(analiza_->analizaStavka[stavek_ - 1]);
    if (prej[0] != '*' || Znak(prej, 11) != 'A' || (Znak(prej, 12) == 'l' && Znak(prej, 13) == 'n')) return;
  }
  const char* za = vez + Dolzina(vez);
  if (za >= konec_ || (!Zacne(za, 0, ",(-PDO") && !Zacne(za, 0, ",(2PDO")) || !Zacne(za, 8, "(-ODV")) return;
  const int32_t n = Zberi(vez);
  if (n == 0) return;
  const int32_t f = Prva(), l = Zadnja();
  // A dash, bracket or quotation mark that opens the inserted clause after
  // the conjunction sets it off by itself: no comma is missing or
  // superfluous there.
  if (OdpiraVrivek(l + 1)) return;
  const int32_t prvaOdstavka =
      prviStavek >= 0 && prviStavek < analiza_->steviloStavkov ? analiza_->prvaBesedaStavka[prviStavek] : 0;
  const bool pred = f > prvaOdstavka && JeEna(f - 1, kLocilaPred);
  const bool po = BesedaKosa(l + 1) && (Vejica(l + 1) || Je(l + 1, "!;"));
  const bool vmes = f > prvaOdstavka && stavek_ > 0;
  if (!pred && po) {
    if (vmes) Napaka(111, 6, f, n + 1, kPremakni);
    else Napaka(113, 7, l + 1, 1, kOznaci);
  } else if (!pred && !po) {
    if (vmes) Napaka(112, 3, f, n, kVejicaPred);
  } else if (pred && po) {
    Napaka(113, 7, l + 1, 1, kOznaci);
  }
}

bool RSkladnja::VrivekPriredja(const char* v) {
  if (Znak(v, 20) != 'm') return false;
  const char* vez = Najdi(v, "(-VEZp");
  if (vez && Zberi(vez) > 0 && !OdpiraVrivek(Prva() - 1)) Napaka(131, 5, Prva(), 1, kVejicaPred);
  return true;
}

bool RSkladnja::VrivekZaVeznikom(const char* v) {
  if (Znak(v, 20) != 'o') return false;
  // Only a comma there is superfluous: a bracket or dash opens a
  // parenthetical.
  const char* loc = Najdi(v, "(-LOCz");
  if (loc && VejicaVozlisca(loc)) Napaka(132, 3, Prva(), 1, kOznaci);
  return true;
}

// 80: commas around a vocative.
void RSkladnja::Ogovor(const char* v) {
  if (std::strncmp(a_ + 1, "(-POV:(-STA", 11) != 0 || std::strstr(a_, "(-LOCzv") || std::strstr(a_, "(-LOCsv"))
    return;
  if (Zberi(v) == 0) return;
  const int32_t f = Prva();
  if (Vejica(f - 1)) return;
  if (v > a_ && v[-1] == ':') {
    Napaka(80, 7, Zadnja(), 1, kVejicaZa);
    return;
  }
  // A dash, bracket or quotation mark before it sets it off already.
  if (OdpiraVrivek(f - 1)) return;
  const char* const glej[] = {"glej", "gl.", nullptr};
  if (JeEna(f - 1, glej) || JeEna(f - 2, glej)) return;
  Napaka(80, 7, f, 1, kVejicaPred);
}

// 115: the comma that closes an apposition.
void RSkladnja::PoPristavku(const char* v) {
  if (Vsebuje(v, "(*LOCrv") || Zberi(v) == 0) return;
  const char* za = v + Dolzina(v);
  const char* p = za;
  while (p < konec_ && p[0] == ',' && p[1] == '(') {
    const int32_t n = Dolzina(p + 1);
    if (n <= 0) return;
    p += 1 + n;
  }
  while (p < konec_ && *p == ')') ++p;
  const char* naslednje = p < konec_ ? std::strchr(p, '(') : nullptr;
  if (naslednje && naslednje < konec_ && Kategorija(naslednje, "LOC") && Znak(naslednje, 5) == 'k') return;
  if (za >= konec_ || za[0] != ',' || za[1] != '(' || (Kategorija(za + 1, "XLE") && Znak(za + 1, 5) == 'a')) return;
  if (Zberi(za + 1) == 0) return;
  const int32_t w = Zadnja();
  if (BesedaKosa(w + 1) && !Locilo(w) && !Locilo(w + 1)) Napaka(115, 2, w + 1, 1, kVejicaPred);
}

// 117: the comma that closes an attributive clause.
void RSkladnja::PoPrilastkovem(const char* v) {
  if (Vsebuje(v, "(-LOCrv") || Zberi(v) == 0) return;
  const int32_t l = Zadnja();
  if (BesedaPovedi(l + 1) && !Locilo(l) && !Locilo(l + 1)) Napaka(117, 2, l + 1, 1, kVejicaPred);
}

// 82: no comma before a comparison.
void RSkladnja::PredPrimerjavo(const char* v) {
  const int32_t n = Zberi(v);
  if (n == 0) return;
  const int32_t c = Prva();
  if (!BesedaPovedi(c + 2)) return;
  const char* const primeri[] = {"npr.", "denimo", "recimo", nullptr};
  if (JeEna(c + 2, primeri) || (Je(c + 2, "na") && Je(c + 3, "primer"))) return;
  Napaka(82, 4, c, n, kOznaci);
}

// A reporting clause inserted after the comma, its subject after the verb
// and a comma closing it later ("Od leta 1989 dalje, piše novinar Peter
// Novak, si morajo ..."): the comma opens the insertion.
bool RSkladnja::VrinjenoPorocanje(int32_t w) const {
  const char* const glagoli[] = {"pi&scaron;e", "pravi", "meni", "trdi", "poudarja", "dodaja", "pojasnjuje",
                                 "opozarja", "ugotavlja", "poro&ccaron;a", "pi&scaron;ejo", "pravijo", "menijo",
                                 "trdijo", "poudarjajo", "dodajajo", "opozarjajo", "poro&ccaron;ajo", nullptr};
  if (!JeEna(w, glagoli) || !BesedaPovedi(w + 1)) return false;
  if (!KateroBranje(w + 1, Imenovalnik)) return false;
  // The closing comma may end the clause that the parse gives.
  for (int32_t k = w + 2; BesedaKosa(k) && !Je(k, "!.") && !Je(k, "!?") && !Je(k, "!!"); ++k)
    if (Je(k, "!,")) return true;
  return false;
}

// 74, 89: no comma after an initial phrase.
void RSkladnja::PoUvodu(const char* v) {
  const int32_t n = Zberi(v);
  if (n == 0) return;
  const int32_t c = Prva();
  if (!BesedaPovedi(c + 1)) return;
  const int32_t zacetek = p_.prvaBesedaStavka;
  // 1. The phrase is the clause's own adverbial that the next member goes on.
  if (const char* z = std::strchr(v, ')'); z && z < konec_ && std::strncmp(z + 1, ",(-PDO", 6) == 0) {
    const char* pdo = std::strstr(a_, "PDO");
    if ((pdo == nullptr || pdo[3] == z[7]) && !Je(zacetek, "kljub") && !Je(c + 1, "lahko") && !Je(c + 1, "&scaron;e"))
      return;
  }
  // 2. Only in the paragraph's first sentence.
  if (stavek_ != p_.prviStavekOdstavka || (c != zacetek && Je(c - 1, "pravi"))) return;
  // 3. and 4. Words that open a clause or stand as a sentence adverb, and
  // the adversative conjunctions, which a comma always precedes ("V EU, pa
  // tudi v Nemčiji, se to izvaja").
  const char* const potem[] = {"!&laquo;", "!&quot;", "!,", "da", "kateri", "katere", "katera", "katero",
                               "katerih", "kar", "kako", "kak&scaron;ne", "kakr&scaron;ne", "kakr&scaron;ni",
                               "recimo", "zato", "pa", "ampak", "temve&ccaron;", "vendar", "toda", nullptr};
  if (JeEna(c + 1, potem) || (Je(zacetek, "kar") && Je(zacetek + 1, "se"))) return;
  if (VrinjenoPorocanje(c + 1)) return;
  const char* const prej[] = {"dobro", "preprosto", "edino", "previdno", "skratka", "mimogrede", "kakorkoli", "vse",
                              "resni&ccaron;no", "prvi&ccaron;", "drugi&ccaron;", "tretji&ccaron;",
                              "&ccaron;etrti&ccaron;", "peti&ccaron;", "prvo", "to&ccaron;neje",
                              "napa&ccaron;no", "nasprotno", "trenutek", "kako", "najprej", "po&ccaron;asi",
                              "odvisno", "ok", "res", "prav", nullptr};
  if (JeEna(c - 1, prej) || (Je(c - 1, "&zcaron;al") && !Je(c - 2, "a"))) return;
  static const char* const pari[][2] = {{"a", "res"},        {"kot", "prvo"},   {"kot", "zanimivost"},
                                        {"konec", "koncev"}, {"na", "primer"},  {"&scaron;e", "ve&ccaron;"},
                                        {"in", "nasprotno"}, {"in", "res"},     {"in", "kon&ccaron;no"},
                                        {"ali", "druga&ccaron;e"}, {"tako", "res"}};
  for (const auto& par : pari)
    if (Je(c - 2, par[0]) && Je(c - 1, par[1])) return;
  if (Je(c - 3, "z") && ((Je(c - 2, "drugimi") && Je(c - 1, "besedami")) || (Je(c - 2, "eno") && Je(c - 1, "besedo"))))
    return;
  // Or the words before the comma are a clause (a finite verb or an
  // l-participle among them) or close an insertion (another comma among
  // them): the comma is required there, though the parse may read those
  // words as an initial phrase.
  // Nor is a phrase in the nominative that opens the sentence an initial
  // adverbial: it is an address or a topic ("Draga Mojca, z dietami ...").
  // The parse may give the first word another case ("Draga" as a form of
  // the name "Drago"): a phrase whose every word can be a nominative noun
  // or adjective is one too.
  {
    const char* t = Oznaka(zacetek);
    const char sklon = t[0] == 'S' ? Znak(t, 4) : t[0] == 'P' ? Znak(t, 5) : 0;
    if (sklon == 'i') return;
    bool imenovalnik = c > zacetek;
    for (int32_t w = zacetek; w < c && imenovalnik; ++w) imenovalnik = KateroBranje(w, Imenovalnik);
    if (imenovalnik) return;
  }
  for (int32_t w = zacetek; w < c; ++w)
    if (Je(w, "!,")) return;
  if (ImaOsebnoObliko(zacetek, c)) return;
  // 5.
  if (Je(c + 1, "kot")) return;
  const char* osb = std::strstr(a_, "OSB");
  const char* pdo = std::strstr(a_, "PDO");
  if (osb == nullptr || osb >= v || (pdo && pdo < v)) Napaka(74, 4, c, n, kOznaci);
  else if (!Vsebuje(v, "(0POD")) Napaka(89, 3, c, n, kOznaci);
}

// 82: no comma before "kot" that compares.
void RSkladnja::PredKot(const char* v) {
  if (CrkaOznake(4) != 'b' || Zberi(v) == 0) return;
  const int32_t k = Prva();
  if (!Je(k - 1, "!,")) return;
  const char* const potem[] = {"naprimer", "re&ccaron;eno", "trdi", "pravi", "npr.", nullptr};
  if (JeEna(k + 1, potem) || (Je(k + 1, "na") && Je(k + 2, "primer")) ||
      (Je(k + 1, "&zcaron;e") && Je(k + 2, "re&ccaron;eno")))
    return;
  const char* t = Oznaka(k);
  if (Znak(t, 5) == 'o' && Znak(t, 18) == '-') Napaka(82, 4, k - 1, 1, kOznaci);
}

// 83: no comma before the conjunction of an enumeration.
void RSkladnja::VNastevanju(const char* v) {
  const int32_t n = Zberi(v);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t s = besede_[i];
    if (!Vejica(s)) continue;
    if (BesedaPovedi(s + 1) && BesedaPovedi(s + 2) && Je(s + 1, "pa") && Je(s + 2, "tudi")) return;
    Napaka(83, 6, s, 1, kOznaci);
    return;
  }
}

// 107: a comma before a conjunction.
void RSkladnja::PredVeznikom(const char* v) {
  const int32_t n = Zberi(v);
  if (n == 0 || OdpiraVrivek(Prva() - 1)) return;
  // A capital "Ali" inside a sentence after a capitalised word is a part of
  // the name ("Nusrat Fateh Ali Khan"), not the conjunction.
  const int32_t f = Prva();
  auto velika = [&](int32_t w) { return JeVelikaCrka(besede::Besedilo(besedilo_, analiza_, w)) != 0; };
  if (f > p_.prvaBesedaStavka && BesedaKosa(f - 1) && !Locilo(f - 1) && velika(f) && velika(f - 1)) return;
  Napaka(107, 4, f, n, kVejicaPred);
}

// 5, 6, 117: commas around an infinitive clause.
void RSkladnja::Nedolocnik(const char* v) {
  if (!Zacne(v, 10, "(-LOCz") && Zberi(v) > 0) {
    const int32_t f = Prva();
    if (f == p_.prvaBesedaStavka || (!Vejica(f - 1) && !Je(f - 1, "!;") && !OdpiraVrivek(f - 1)))
      Napaka(5, 5, f, 1, kVejicaPred);
  }
  const char* za = v + Dolzina(v);
  while (za < konec_ && *za == ')') ++za;
  if (za < konec_ && za[0] == ',' && Kategorija(za + 1, "PVD")) {
    if (Zberi(za + 1) == 0) return;
    const int32_t p = Prva();
    if (p != 0 && !Locilo(p - 1)) Napaka(6, 2, p, 1, kVejicaPred);
    return;
  }
  if (Vsebuje(v, "(-LOCrv") || Zberi(v) == 0) return;
  const int32_t l = Zadnja();
  if (BesedaKosa(l + 1) && !Locilo(l + 1)) Napaka(117, 2, l + 1, 1, kVejicaPred);
}

// 100: a comma next to closing dots.
void RSkladnja::Tropicje(const char* v) {
  if (Zberi(v) == 0) return;
  const int32_t f = Prva();
  if (Je(f, "!,")) Napaka(100, 4, f, 1, kOznaci);
  else if (Je(f - 1, "!,")) Napaka(100, 4, f - 1, 1, kOznaci);
}

// 116: no comma after a coordinating conjunction.
void RSkladnja::PoPriredjem(const char* v) {
  if (Zberi(v) == 0) return;
  const int32_t f = Prva();
  if (Znak(a_, 11) != 'A' && !(Je(f - 2, "in") && Je(f - 1, "sicer"))) return;
  if ((f == p_.prvaBesedaStavka + 1 && Je(f - 1, "tj.")) || Je(f - 1, "namre&ccaron;")) return;
  Napaka(116, 3, f, 1, kOznaci);
}

// 123, 124, 5: commas of a clause the reference points to.
void RSkladnja::ZSklicem(const char* v) {
  const char* konecDela = nullptr;
  const char* d = DelSklica(v + 9, &konecDela);
  if (d == nullptr) return;
  const char* osnova = d[0] == '*' ? d + 1 : d;
  if (Znak(v, 6) == '+') {
    const char* loc = std::strstr(d, "(-LOCzv");
    if (loc && loc < konecDela && Zberi(loc) > 0) Napaka(123, 3, Prva(), 1, kOznaci);
  } else if (Znak(v, 6) == '-' && Znak(osnova, 10) != 'C') {
    const char* otrok = osnova;
    for (int32_t i = 0; i < 28 && *otrok; ++i) ++otrok;
    if (otrok >= konecDela) return;
    // A clause set off by a dash, bracket or quotation mark before its
    // conjunction wants no comma there.
    if (std::strncmp(otrok, "(-VEZpv", 7) == 0) {
      if (Zberi(otrok) > 0 && !OdpiraVrivek(Prva() - 1)) Napaka(124, 4, Prva(), 1, kVejicaPred);
    } else if (std::strncmp(otrok, "(-VEZod", 7) == 0) {
      if (Zberi(otrok) > 0 && !OdpiraVrivek(Prva() - 1)) Napaka(5, 4, Prva(), 1, kVejicaPred);
    }
  }
}

bool RSkladnja::OsebnaOblika(const char* t) {
  const char oblika = Znak(t, 2);
  return Znak(t, 0) == 'G' &&
         (oblika == 'p' || oblika == 'v' || oblika == 'g' || (oblika == 'd' && Znak(t, 3) == 'r'));
}

bool RSkladnja::ImaOsebnoObliko(int32_t od, int32_t konec) const {
  for (int32_t w = od; w < konec; ++w)
    if (KateroBranje(w, OsebnaOblika)) return true;
  return false;
}

// "kot" before word w opens a part of the sentence that its comma sets off
// rightly: a clause, when a word up to the next punctuation mark has a
// clause's verb form among its readings (", kot je prikazano", ", kot smo
// rekli"; the parse may have read the verb as a noun, ", kot sledi"), or an
// insertion that a second comma closes inside the sentence (", kot Milko
// Novak, ...").
bool RSkladnja::OdpiraStavek(int32_t w) const {
  int32_t konec = w;
  while (BesedaPovedi(konec) && !Locilo(konec)) ++konec;
  return ImaOsebnoObliko(w, konec) || (Vejica(konec) && BesedaKosa(konec + 1));
}

// The piece from the comma before c to c opens with a subordinating
// conjunction or a relative pronoun (after a preposition too: ", iz
// katerega bo izveden obrazec, kot niz") in one of the readings, and a
// clause's verb form stands in it: the comma c closes that clause, and
// whatever follows, it is required.
bool RSkladnja::ZapiraOdvisniStavek(int32_t c) const {
  int32_t j = c - 1;
  while (BesedaPovedi(j) && !Vejica(j)) --j;
  if (!Vejica(j)) return false;
  auto branje = [&](int32_t w, char c0, char c1) {
    return BesedaPovedi(w) && KateroBranje(w, [&](const char* t) { return t[0] == c0 && (c1 == 0 || t[1] == c1); });
  };
  auto odpira = [&](int32_t w) { return branje(w, 'V', 'd') || branje(w, 'Z', 'z'); };
  return (odpira(j + 1) || (branje(j + 1, 'D', 0) && odpira(j + 2))) && ImaOsebnoObliko(j + 1, c);
}

// 82, 129: the comma at a clause border before "kot" or a preposition; no
// 82 when "kot" opens a clause of its own, or when the comma closes a
// subordinate clause.
void RSkladnja::VejicaKot(const char* v) {
  if (Zberi(v) == 0) return;
  const int32_t c = Prva();
  bool izjema = false;
  if (Je(c + 1, "kot") || Je(c + 1, "kakor")) {
    const char* const drugo[] = {"naprimer", "pravi", "trdi", "npr.", nullptr};
    izjema = (Je(c + 2, "na") && Je(c + 3, "primer")) || (Je(c + 2, "&zcaron;e") && Je(c + 3, "re&ccaron;eno")) ||
             JeEna(c + 2, drugo) || OdpiraStavek(c + 2) || ZapiraOdvisniStavek(c);
    if (!izjema) {
      Napaka(82, 4, c, 1, kOznaci);
      return;
    }
  }
  const char* za = v + Dolzina(v);
  if (za < konec_ &&
      (std::strncmp(za, ",(-PDOu:(-PZV:(-PRE", 19) == 0 || std::strncmp(za, ",(-PDOv:(-PZV:(-PRE", 19) == 0) &&
      Znak(v, 7) != ';')
    Napaka(129, 2, c, 1, kOznaci);
}

// 5: a comma before a date that follows a name (a one-sentence chunk).
void RSkladnja::PredDatumom() {
  if (analiza_->steviloOdstavkov != 1 || analiza_->steviloStavkov != 1) return;
  constexpr char kZacetek[] = "*(-POV:(-STC:(-OSB:(-SFR:(-DSF:(-JED:(-SAMe";
  if (std::strncmp(a_, kZacetek, sizeof kZacetek - 1) != 0) return;
  const char* osb = a_ + 13;
  if (Zberi(osb) == 0) return;
  const char* t = Oznaka(Prva());
  const char c1 = Znak(t, 1);
  if (t[0] != 'S' || (c1 != 'a' && c1 != 'e' && c1 != 'n' && c1 != 's')) return;
  const char* za = osb + Dolzina(osb);
  constexpr char kDatum[] = ",(-PDOc:(-XLEa:";
  constexpr char kBrezDneva[] = ",(-PDOc:(-XLEa:{a,---,--,";
  if (za >= konec_ || std::strncmp(za, kDatum, sizeof kDatum - 1) != 0 ||
      std::strncmp(za, kBrezDneva, sizeof kBrezDneva - 1) == 0)
    return;
  const char* pdo = za + 1;
  if (Zberi(pdo) == 0) return;
  const char* poPdo = pdo + Dolzina(pdo);
  if (poPdo < konec_ && *poPdo == ')') Napaka(5, 3, Prva(), 1, kVejicaPred);
}
