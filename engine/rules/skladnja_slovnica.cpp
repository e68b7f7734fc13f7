// The rules of grammar over a parsed sentence: the future tense of "biti",
// the subject's features, the clause rules (auxiliary, imperative, negation,
// a subject in an infinitive clause), the passive with an object, negation
// with the accusative, "kateri" for "ki" and the superfluous possessive;
// and the helpers the word-form rules (skladnja_oblike.cpp) share.
#include <cstring>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/skupine.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"
#include "engine/rules/skladnja.h"

namespace {

constexpr int32_t kBrez = 0;     // replacement kind: no suggestion
constexpr int32_t kPredlog = 1;  // the suggestion replaces the words
constexpr int32_t kOznaci = 2;   // flags the words

bool EnakoBrezVelikosti(const char* a, int32_t n, const char* b, int32_t m) {
  if (n != m) return false;
  for (int32_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool Ena(char c, const char* nabor) { return c != 0 && std::strchr(nabor, c) != nullptr; }

}  // namespace

// --- helpers

const char* RSkladnja::Od(const char* v, int32_t i) {
  if (v == nullptr || i < 0) return "";
  for (int32_t k = 0; k < i; ++k)
    if (v[k] == 0) return "";
  return v + i;
}

int32_t RSkladnja::Id(const char* t) const {
  if (t == nullptr || t < a_ || t >= konec_) return 0;
  const uint32_t id = PreberiSestnajstisko(t, konec_, nullptr);
  return id <= 0x7FFFFFFFu ? static_cast<int32_t>(id) : 0;
}

int32_t RSkladnja::Lema(int32_t w) {
  return besede::Branje(analiza_, w, 0) ? p_.VrniLemoBranja(analiza_, analiza_, w, 0) : 0;
}

const char* RSkladnja::Oblika(int32_t lema, const char* oznaka) {
  if (lema <= 0 || p_.zbirka == nullptr) return nullptr;
  char t[20];
  besede::KopirajOznako(t, oznaka);
  const char* o = p_.zbirka->TvoriObliko(lema, t, nullptr);
  return besede::ImaObliko(o) ? o : nullptr;
}

int32_t RSkladnja::LemaVzorca(const char* vzorec) {
  int32_t geslo = 0, oznaka = 0;
  if (p_.zbirka == nullptr || p_.zbirka->NajdiGesloPoVzorcu(vzorec, &geslo, &oznaka) < 0 || geslo <= 0) return 0;
  return p_.zbirka->VrniLemoGesla(static_cast<uint32_t>(geslo));
}

void RSkladnja::OznaciBranja(int32_t prva, int32_t n, int32_t koda, bool brezK) {
  for (int32_t w = prva; w < prva + n && BesedaKosa(w); ++w) {
    for (int32_t k = 0; k < besede::SteviloBranj(analiza_, w); ++k) {
      const int32_t i = besede::IndeksBranja(analiza_, w, k);
      if (!p_.JeZivo(i)) continue;
      if (brezK && Znak(besede::Oznaka(p_.zbirka, besede::Branje(analiza_, w, k)), 18) == 'k') continue;
      p_.Oznaci(i, koda);
    }
  }
}

bool RSkladnja::DrugacenOdBesed(const char* v) {
  RPredlog lastne;
  p_.KopirajBesede(lastne, v, besedilo_, analiza_);
  return !EnakoBrezVelikosti(predlog_.Besedilo(), predlog_.Dolzina(), lastne.Besedilo(), lastne.Dolzina());
}

bool RSkladnja::ImaGlagol(const char* v) {
  const int32_t n = Zberi(v);
  for (int32_t i = 0; i < n; ++i)
    if (Znak(Oznaka(besede_[i]), 0) == 'G') return true;
  return false;
}

bool RSkladnja::ZanikanGlagol() const {
  const int32_t od = p_.prvaBesedaStavka, n = p_.steviloBesedStavka;
  for (int32_t w = od; w < od + n; ++w) {
    const char* t = Oznaka(w);
    if ((t[0] == 'G' && Znak(t, 8) == 'd') || (Je(w, "ne") && Znak(Oznaka(w + 1), 0) == 'G')) return true;
  }
  return false;
}

void RSkladnja::NapakaSPredlogom(int32_t koda, int32_t raven, int32_t prva, int32_t stevilo) {
  if (predlog_.Prazen() || predlog_.Prepoln()) Napaka(koda, raven, prva, stevilo, kBrez);
  else Napaka(koda, raven, prva, stevilo, kPredlog, predlog_.Besedilo());
}

bool RSkladnja::GlagolBiti(const char* pvd) {
  if (pvd == nullptr || !Zacne(pvd, 0, "(0PVD:(-GGL") || p_.zbirka == nullptr) return false;
  const int32_t biti = IdPosebnegaVzorca("biti+G*");
  T_VEZAVEGESLA vezave = {};
  const int32_t id = Id(Od(pvd, 13));
  return biti != 0 && id != 0 && p_.zbirka->VrniVezaveGesla(id, &vezave) >= 0 && vezave.drugaVrednost == biti;
}

const char* RSkladnja::Nadrejeno(const char* v) const {
  if (v == nullptr || v <= a_ || v >= konec_) return nullptr;
  int32_t globina = 0;
  for (const char* p = v - 1; p >= a_; --p) {
    if (*p == ')') ++globina;
    else if (*p == '(' && globina-- == 0) return p;
  }
  return nullptr;
}

const char* RSkladnja::GlavniPovedek(const char* v) const {
  const int32_t n = Dolzina(v);
  int32_t globina = 0;
  for (int32_t i = 1; i < n && v + i < konec_; ++i) {
    if (v[i] == ')') --globina;
    else if (v[i] == '(' && globina++ == 0 && Kategorija(v + i, "PVD") && Znak(v + i, 1) == '0') return v + i;
  }
  return nullptr;
}

bool RSkladnja::PredmetNedolocnikaKopule(const char* v) {
  const char* nedolocnik = Nadrejeno(v);
  if (nedolocnik == nullptr || !Kategorija(nedolocnik, "DST")) return false;
  const char* stavek = Nadrejeno(nedolocnik);
  return stavek != nullptr && GlagolBiti(GlavniPovedek(stavek));
}

// --- 133: "bo" with a superfluous l-participle of "biti".
void RSkladnja::PrihodnjikDeleznik() {
  if (Znak(a_, 11) != 'A' || CrkaOznake(4) != 'p' || CrkaOznake(6) != 'r') return;
  const char* pvd = Najdi(a_, "(0PVD:(-GGL");
  if (!GlagolBiti(pvd)) return;
  if (Zberi(pvd) == 0) return;
  const char* t = Oznaka(Prva());
  if (Znak(t, 0) == 'G' && Znak(t, 2) == 'd' && Znak(t, 3) == 'r') Napaka(133, 7, Prva(), 1, kOznaci);
}

// The subject's person, number and gender, from the first object-like
// group of the label that carries them.
void RSkladnja::LastnostiOsebka(const char* v) {
  vrstaOsebka_ = 1;
  const char* skupina = nullptr;
  for (const char* p = v + 1; p < konec_ && *p; ++p)
    if (*p == '(' && (Kategorija(p, "PR4") || Kategorija(p, "PR2"))) {
      skupina = p;
      break;
    }
  if (skupina == nullptr || p_.zbirka == nullptr) return;
  std::memset(lastnostiOsebka_, '-', DOLZINA_LASTNOSTI);
  lastnostiOsebka_[DOLZINA_LASTNOSTI] = 0;
  DolociLastnostiSkupineEnostavno(Od(skupina, 6), lastnostiOsebka_, p_.zbirka, 1, 1, 0);
  const auto nastavi = [](char& cilj, char c) {
    if (c != '-' && c != 0) cilj = c;
  };
  nastavi(osebaOsebka_, lastnostiOsebka_[LASTNOST_OSEBA]);
  nastavi(steviloOsebka_, lastnostiOsebka_[LASTNOST_STEVILO]);
  nastavi(spolOsebka_, lastnostiOsebka_[LASTNOST_SPOL]);
  if ((osebaOsebka_ == 'p' || osebaOsebka_ == 'd') && spolOsebka_ == 0) spolOsebka_ = 'm';
  if (lastnostiOsebka_[LASTNOST_CLOVESKO] == 'd') vrstaOsebka_ = 2;
}

bool RSkladnja::PravilaStavka(const char* v) {
  return PomozniGlagol(v) || VelelnikVOdvisniku(v) || Zanikanje(v) || VrivekPriredja(v) || VrivekZaVeznikom(v) ||
         OsebekNedolocnika(v);
}

// 84: a subordinate clause with a participle and no auxiliary.
bool RSkladnja::PomozniGlagol(const char* v) {
  if (!Ena(Atribut(v, 1), "djopr") || Atribut(v, 4) != 'b') return false;
  if (const char* vez = VVozliscu(v, "VEZo")) {
    const int32_t id = Id(Od(vez, 8));
    const int32_t kot = IdPosebnegaVzorca("kot+V*"), kakor = IdPosebnegaVzorca("kakor+V*");
    if (id != 0 && (id == kot || id == kakor)) return true;
    const char* oklepaj = std::strchr(vez, '[');
    if (oklepaj && oklepaj < konec_ && oklepaj[1] == '/') return true;
  }
  if (NajdiVozlisce(v, "[/]", "ORI", nullptr, nullptr, 0) != 0) return true;
  const char* pvd = Najdi(v, "(0PVD");
  const int32_t n = Zberi(pvd);
  if (n > 0) Napaka(84, 4, Prva(), n, kBrez);
  return true;
}

// 86: an imperative in a subordinate clause. Not in a clause of comparison
// (kind 'd', letter 'n'): "kot tudi" with an imperative goes on with the
// imperatives before it ("Dodajte ..., kot tudi preimenujte ...").
bool RSkladnja::VelelnikVOdvisniku(const char* v) {
  if (!(Ena(Atribut(v, 1), "djopr") || Atribut(v, 3) == 'o') || Atribut(v, 5) != 'v') return false;
  if (Atribut(v, 1) == 'd' && Atribut(v, 2) == 'n') return false;
  if (Atributi(v, "dio")) {
    const int32_t od = p_.prviStavekOdstavka, n = p_.steviloStavkovOdstavka;
    for (int32_t s = od < 0 ? 0 : od; s < od + n && s < analiza_->steviloStavkov; ++s)
      if (analiza_->analizaStavka[s] != 0 && std::strstr(analiza_->VrniNiz(analiza_->analizaStavka[s]), "GOV:(-ODVp"))
        return true;
  }
  const int32_t n = Zberi(Najdi(v, "(0PVD"));
  if (n == 0) return true;
  const int32_t f = Prva();
  char t[20];
  besede::KopirajOznako(t, Oznaka(f));
  t[18] = '-';
  // The label's imperative came from a reading the word does not have
  // first ("ko dodate"): the clause is not judged.
  if (t[0] != 'G' || t[2] != 'v') return true;
  const int32_t lema = Lema(f);
  const char* oblika = nullptr;
  if (lema != 0) {
    t[2] = 'p';
    oblika = Oblika(lema, t);
  }
  if (oblika && Je(f, oblika)) return true;
  if (oblika) Napaka(86, 4, f, n, kPredlog, oblika);
  else Napaka(86, 4, f, n, kBrez);
  return true;
}

// 73: the clause asks for a negation its verb does not have.
bool RSkladnja::Zanikanje(const char* v) {
  const char a4 = Atribut(v, 4);
  if (Atribut(v, 16) != 'n' || !((a4 != '-' && a4 != 'b') || Atribut(v, 5) == 'v' || Atribut(v, 6) == 's'))
    return false;
  const char* g = Najdi(v, "(*PVD:(-GPO");
  if (g == nullptr) g = Najdi(v, "(0PVD:(-GGL");
  if (g == nullptr) {
    Napaka(73, 3, p_.prvaBesedaStavka, p_.steviloBesedStavka, kBrez);
    return true;
  }
  const int32_t n = Zberi(g);
  if (n == 0) return true;
  const int32_t f = Prva();
  char t[20];
  besede::KopirajOznako(t, Oznaka(f));
  t[18] = '-';
  const int32_t lema = Lema(f);
  predlog_.Pocisti();
  if (lema != 0) {
    const char* oblika = nullptr;
    if (t[0] == 'G' && t[8] == 'n') {
      t[8] = 'd';
      oblika = Oblika(lema, t);
    }
    if (oblika) {
      predlog_.Dodaj(oblika);
    } else {
      t[8] = '-';
      if ((oblika = Oblika(lema, t)) != nullptr) {
        predlog_.Dodaj("ne ");
        predlog_.Dodaj(oblika);
      }
    }
  }
  NapakaSPredlogom(73, 5, f, n);
  return true;
}

// 106: an infinitive clause with a subject of its own.
bool RSkladnja::OsebekNedolocnika(const char* v) {
  if (Atribut(v, 1) != 'l' || Atribut(v, 2) != 'n') return false;
  const char* osb = Najdi(v, "OSB:");
  if (osb == nullptr || NajdiVozlisce(osb + 4, "NOZ", nullptr, nullptr, nullptr, 0) != 0) return true;
  const char* pvd = Najdi(v, "(0PVD");
  if (pvd == nullptr) pvd = Najdi(v, "(*PVD");
  const int32_t n = Zberi(pvd);
  if (n > 0) Napaka(106, 2, Prva(), n, kBrez);
  return true;
}

// 62, 91: the predicate of a passive sentence whose object stands for the
// subject agrees with that object.
void RSkladnja::TrpnikPovedek(const char* v) {
  predlog_.Pocisti();
  if (p_.PredlagajGlagol(predlog_, v, osebaOsebka_, steviloOsebka_, spolOsebka_, besedilo_, analiza_, analiza_) < 1)
    return;
  if (!DrugacenOdBesed(v)) return;
  const int32_t n = Zberi(v);
  if (n == 0) return;
  OznaciBranja(Prva(), n, 62, false);
  NapakaSPredlogom(vrstaOsebka_ == 2 ? 91 : 62, 7, Prva(), n);
}

// 62, 91: the object of such a sentence goes into the nominative.
void RSkladnja::TrpnikPredmet(const char* v) {
  if (Zacne(v, 8, "ZBR") || Zacne(v, 8, "ODV") || ImaGlagol(v)) return;
  predlog_.Pocisti();
  if (p_.PredlagajSklon(predlog_, v, Kategorija(v, "PR2") ? 'r' : 't', 'i', besedilo_, analiza_, analiza_) < 1) return;
  if (!DrugacenOdBesed(v)) return;
  const int32_t n = Zberi(v);
  if (n == 0) return;
  OznaciBranja(Prva(), n, 62, true);
  const int32_t koda = vrstaOsebka_ == 2 ? 91 : 62;
  if (lastnostiOsebka_[LASTNOST_JEDRO] == 'o') Napaka(koda, 7, Prva(), n, predlog_.Prazen() ? kBrez : kOznaci);
  else NapakaSPredlogom(koda, 7, Prva(), n);
}

// 4: a negated verb takes the genitive, not the accusative. The object of
// an infinitive that is the subject of a negated "biti" ("dobiti podpis ni
// lahko", "knjigo ni mogoce dobiti") is not under the negation: only
// "biti" is negated, and the infinitive keeps its accusative.
void RSkladnja::ZanikanjeTozilnik(const char* v) {
  if (ImaGlagol(v) || !ZanikanGlagol() || PredmetNedolocnikaKopule(v)) return;
  predlog_.Pocisti();
  if (p_.PredlagajSklon(predlog_, v, 't', 'r', besedilo_, analiza_, analiza_) < 1) return;
  // The words already in the genitive need nothing, however many.
  if (!DrugacenOdBesed(v)) return;
  const int32_t n = Zberi(v);
  if (n == 0) return;
  OznaciBranja(Prva(), n, 4, false);
  NapakaSPredlogom(4, 7, Prva(), n);
}

// A genitive of the relative pronoun at f before the noun it possesses
// ("celico, katere vrednost", "avtor, katerega prvo delo"): "whose", which
// "ki" cannot say. With an antecedent noun before the comma the genitive
// must agree with it in gender and number.
bool RSkladnja::RodilnikSvojine(int32_t f) {
  if (!BesedaPovedi(f + 1)) return false;
  const char* naslednja = Oznaka(f + 1);
  const bool samostalnik =
      naslednja[0] == 'S' || (naslednja[0] == 'P' && BesedaPovedi(f + 2) && Oznaka(f + 2)[0] == 'S');
  if (!samostalnik) return false;
  char rod = 0, stevilo = 0;
  if (f >= 2 && Vejica(f - 1)) {
    const char* t = Oznaka(f - 2);
    if (t[0] == 'S') rod = Znak(t, 2), stevilo = Znak(t, 3);
  }
  for (int32_t r = 0; r < besede::SteviloBranj(analiza_, f); ++r) {
    const char* o = besede::Oznaka(p_.zbirka, besede::Branje(analiza_, f, r));
    if (o[0] != 'Z' || Znak(o, 5) != 'r') continue;
    if ((rod == 0 || Znak(o, 3) == rod) && (stevilo == 0 || Znak(o, 4) == stevilo)) return true;
  }
  return false;
}

// 105: "kateri" that opens a relative clause where "ki" belongs; in an
// oblique case "ki" takes the auxiliary and the pronoun clitic after it.
bool RSkladnja::Kateri(const char* v) {
  if (Znak(a_, 9) != 'S' || Znak(a_, 11) != 'A' || CrkaOznake(1) != 'r' || Znak(v, 1) != CrkaOznake(2)) return false;
  const bool osebek = Kategorija(v, "OSB");
  const char sklon = Znak(v, 4);
  if (!osebek && !(Kategorija(v, "PR2") || Kategorija(v, "PR3") || Kategorija(v, "PR4"))) return false;
  if (!Zacne(v, 5, ":(-SFR:(-DSF:(-JED:(-PRZ")) return false;
  if (Zberi(v) != 1) return true;
  const int32_t f = Prva();
  // "katere od teh" picks out of a set: a question word, no stand-in for
  // "ki".
  if (Je(f + 1, "od")) return true;
  if (RodilnikSvojine(f)) return true;
  if (p_.prvaBesedaStavka > 0) {
    const char* const vprasanje[] = {"vpra&scaron;anje", "vpra&scaron;anja",   "vpra&scaron;anju",
                                     "vpra&scaron;anj",  "vpra&scaron;anjih", "vpra&scaron;anjem", nullptr};
    if (JeEna(p_.prvaBesedaStavka - 1, vprasanje)) return true;
  }
  if (osebek) {
    Napaka(105, 4, f, 1, kPredlog, "ki");
    return true;
  }
  predlog_.Pocisti();
  predlog_.Dodaj("ki");
  int32_t w = f + 1;
  const auto naslonka = [&](const char* const* seznam) {
    for (; *seznam; ++seznam)
      if (BesedaPovedi(w) && Je(w, *seznam)) {
        predlog_.Dodaj(" ");
        predlog_.Dodaj(*seznam);
        ++w;
        return;
      }
  };
  const char* const pomozni[] = {"sem", "so", "smo", "sva", "sta", "ste", "si", nullptr};
  const char* const povratni[] = {"si", "se", nullptr};
  if (Najdi(v, "(-GPO")) naslonka(pomozni);
  if (Najdi(v, "(-GSE")) naslonka(povratni);
  const char stevilo = Znak(v, 29);
  char spol = Znak(v, 30);
  // The pronoun takes the gender of its antecedent, the noun before its
  // comma, when one of the word's readings has it: the parse may have kept
  // a reading of another gender ("celica, katero" read neuter).
  if (const int32_t z = f - 1; z >= 1 && Je(z, "!,")) {
    const char* t = Oznaka(z - 1);
    const char rod = t[0] == 'S' ? Znak(t, 2) : 0;
    for (int32_t r = 0; rod != 0 && rod != spol && r < besede::SteviloBranj(analiza_, f); ++r) {
      const char* o = besede::Oznaka(p_.zbirka, besede::Branje(analiza_, f, r));
      if (o[0] == 'Z' && Znak(o, 3) == rod && Znak(o, 4) == stevilo) spol = rod;
    }
  }
  const char* zaimek = nullptr;
  if (stevilo == 'e') {
    if (sklon == '2') zaimek = spol == 'z' ? "je" : "ga";
    else if (sklon == '3') zaimek = spol == 'z' ? "ji" : "mu";
    else zaimek = spol == 'z' ? "jo" : "ga";
  } else if (stevilo == 'd') {
    zaimek = sklon == '3' ? "jima" : "ju";
  } else if (stevilo == 'm') {
    zaimek = sklon == '3' ? "jim" : "jih";
  }
  if (zaimek) {
    predlog_.Dodaj(" ");
    predlog_.Dodaj(zaimek);
  }
  NapakaSPredlogom(105, 4, f, w - f);
  return true;
}

// 96: a possessive that repeats the person of a dative or of "si".
void RSkladnja::OdvecniSvojilni() {
  const char* prvi = Najdi(a_, "PR3:(-SFR:(-DSF:(-JED:(-OSZ");
  const bool povratni = prvi == nullptr;
  if (povratni) prvi = Najdi(a_, "(-GSEi:");
  if (prvi == nullptr) return;
  const char* svp = Najdi(a_, "(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ");
  if (svp == nullptr) return;
  bool enaka = true;
  for (int32_t i = 0; i < 4 && enaka; ++i) enaka = Znak(prvi, 27 + i) != 0 && Znak(prvi, 27 + i) == Znak(svp, 30 + i);
  if (!enaka && !(povratni && Znak(svp, 30) == 'p')) return;
  const int32_t n = Zberi(svp);
  if (n > 0) Napaka(96, 1, Prva(), n, kOznaci);
}
