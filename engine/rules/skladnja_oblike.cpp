// The rules of word forms over a parsed sentence: reflexive possessives and
// pronouns, politeness with a neuter form, company names as attributes,
// aspect after a phase verb, definite adjectives, names and surnames,
// agreement in an attributive relative clause, dates, double comparatives,
// times of day and the gender of a compound subject.
#include <cstring>
#include <string>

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

bool Ena(char c, const char* nabor) { return c != 0 && std::strchr(nabor, c) != nullptr; }
bool Stevka(char c) { return c >= '0' && c <= '9'; }

// Sets a tag letter to a feature letter that is known.
void Nastavi(char* oznaka, int32_t k, char c) {
  if (c != 0 && c != '-') oznaka[k] = c;
}

bool Prestopno(int32_t leto) { return (leto % 4 == 0 && leto % 100 != 0) || leto % 400 == 0; }

}  // namespace

// 50, 51 and 49: the node patterns of the possessive, the personal pronoun
// and a polite plural with a neuter form.
const char* RSkladnja::Povratni(const char* v, bool* obdelano) {
  *obdelano = true;
  if (Kategorija(v, "SVP") && Zacne(v, 9, "SFR") && Zacne(v, 15, "DSF") && Zacne(v, 21, "JED") && Znak(v, 25) == '(' &&
      Zacne(v, 27, "OSZ") && Znak(v, 34) == ';') {
    SvojilniPovratni(v);
    // The walk goes on at the possessive's own head, the OSZ node, which
    // the possessive's finding covers already.
    svojilni_ = v + 25;
    return v + 25;
  }
  if (Kategorija(v, "OSZ") && Znak(v, 9) == ';') {
    if (v != svojilni_) OsebniPovratni(v);
    return v + 1;
  }
  const bool izpusceni = Zacne(v, 6, "(-SFR:(-DSF:(-JED:(-NOZnmsd");
  if (Kategorija(v, "OSB") && Znak(v, 5) == ':' && (Zacne(v, 6, "(-SFR:(-DSF:(-JED:(-OSZnmsd") || izpusceni)) {
    // An omitted subject has its neuter from the verb: only a verb form
    // that shows the neuter itself says so.
    const int32_t n = Zberi(v);
    bool srednji = !izpusceni;
    for (int32_t i = 0; i < n && !srednji; ++i) {
      const char* t = Oznaka(besede_[i]);
      srednji = Znak(t, 0) == 'G' && Znak(t, 6) == 's';
    }
    if (n > 0 && srednji) Napaka(49, 3, Prva(), n, kBrez);
    return v + 1;
  }
  *obdelano = false;
  return v;
}

// 50, 51: "moj" and the like where the possessive refers to the subject.
bool RSkladnja::SvojilniPovratni(const char* v) {
  int32_t koda = 51;
  if (Ena(Znak(v, 33), "dpv")) {
    koda = 50;
    if (CrkaOznake(5) == 'g') {
      const char* prvi = Najdi(a_, "SFR:(-DSF:(-JED:(-OSZ");
      if (prvi == nullptr || prvi == v + 9) koda = 51;
    }
  }
  const int32_t n = Zberi(v);
  if (n == 0) return true;
  const int32_t f = Prva();
  const char* t = Oznaka(f);
  if (Znak(t, 5) == 'i') return true;
  predlog_.Pocisti();
  if (Znak(t, 0) == 'Z' && Znak(t, 1) == 's' && Znak(t, 10) == 'p') {
    char oznaka[20];
    besede::KopirajOznako(oznaka, t);
    oznaka[1] = 'p', oznaka[2] = '-', oznaka[6] = '-', oznaka[7] = '-';
    if (const char* o = Oblika(LemaVzorca("svoj+Z*"), oznaka)) {
      if (Je(f, o)) return true;
      predlog_.Dodaj(o);
    }
  }
  NapakaSPredlogom(koda, koda == 50 ? 7 : 2, f, n);
  return true;
}

// 50, 51: a personal pronoun where the reflexive "se" belongs; a pronoun
// contracted with its preposition ("zame") is suggested contracted.
bool RSkladnja::OsebniPovratni(const char* v) {
  int32_t koda = 51;
  if (Ena(Znak(v, 8), "dpv")) {
    koda = 50;
    if (CrkaOznake(5) == 'g' && Najdi(a_, "SFR:(-DSF:(-JED:(-OSZ") == nullptr) koda = 51;
  }
  const int32_t n = Zberi(v);
  if (n == 0) return true;
  const int32_t f = Prva();
  const char* t = Oznaka(f);
  if (Znak(t, 5) == 'i' || (Znak(t, 8) == 'd' && koda == 51)) return true;
  if (DrugaOsebaStavka(f, t)) return true;
  predlog_.Pocisti();
  if (Znak(t, 0) == 'Z' && Znak(t, 1) == 'o' && Znak(t, 10) == 's') {
    char oznaka[20];
    besede::KopirajOznako(oznaka, t);
    oznaka[1] = 'p', oznaka[2] = '-', oznaka[6] = '-', oznaka[7] = '-';
    const char* o = Oblika(LemaVzorca("se+Z*"), oznaka);
    if (o && Je(f, o)) return true;
    const std::string zaimek = o ? o : "";
    if (o && BesedaKosa(f - 1) && besede::Zacetek(analiza_, f - 1) == besede::Zacetek(analiza_, f)) {
      // One written form split into a preposition and the pronoun.
      std::string predlog;
      for (int32_t k = 0; k < besede::SteviloBranj(analiza_, f - 1) && predlog.empty(); ++k) {
        const TOznakaBesede* r = besede::Branje(analiza_, f - 1, k);
        if (r->steviloBesed != 1) continue;
        if (const char* d = Oblika(p_.VrniLemoBranja(analiza_, analiza_, f - 1, k), "D")) predlog = d;
      }
      const char* krcitev = predlog.empty() ? nullptr : p_.zbirka->SestaviKrcitev(predlog.c_str(), zaimek.c_str());
      if (krcitev && *krcitev) predlog_.Dodaj(krcitev);
    } else {
      predlog_.Dodaj(zaimek.c_str());
    }
  }
  NapakaSPredlogom(koda, koda == 50 ? 7 : 2, f, n);
  return true;
}

// The personal pronoun at w (tag t) is of a person that no finite verb of
// its clause (the words between the commas around it) has: the clause's
// subject is another ("kar vas veseli", "ki nas čaka"), and the pronoun
// cannot stand for the reflexive.
bool RSkladnja::DrugaOsebaStavka(int32_t w, const char* t) const {
  const char oseba = Znak(t, 0) == 'Z' ? Znak(t, 2) : 0;
  if (oseba != 'p' && oseba != 'd') return false;
  int32_t zacetek = w, konec = w;
  while (BesedaPovedi(zacetek - 1) && !Je(zacetek - 1, "!,")) --zacetek;
  while (BesedaPovedi(konec + 1) && !Je(konec + 1, "!,")) ++konec;
  bool glagol = false;
  for (int32_t k = zacetek; k <= konec; ++k)
    for (int32_t r = 0; r < besede::SteviloBranj(analiza_, k); ++r) {
      const char* o = besede::Oznaka(p_.zbirka, besede::Branje(analiza_, k, r));
      if (o[0] != 'G' || Znak(o, 2) != 'p') continue;
      if (Znak(o, 4) == oseba) return false;
      glagol = true;
    }
  return glagol;
}

// 76: a company name as an attribute, for the possessive adjective.
void RSkladnja::Podjetje(const char* v) {
  const int32_t n = Zberi(v);
  if (n == 0) return;
  const int32_t f = Prva();
  if (!BesedaPovedi(f + 1) || p_.zbirka == nullptr) return;
  int32_t leme[30] = {};
  const int32_t id = Id(Od(v, 7));
  const int32_t k = id != 0 ? p_.zbirka->VrniLemeOpisa(id, leme, 30) : 0;
  const char* t = Oznaka(f + 1);
  predlog_.Pocisti();
  if (k >= 1 && Znak(t, 0) == 'S') {
    char oznaka[20];
    besede::KopirajOznako(oznaka, "P");
    oznaka[3] = Znak(t, 2), oznaka[4] = Znak(t, 3), oznaka[5] = Znak(t, 4);
    for (int32_t i = 3; i <= 5; ++i)
      if (oznaka[i] == 0) oznaka[i] = '-';
    if (const char* o = Oblika(leme[0], oznaka)) {
      if (Je(f, o)) return;
      predlog_.Dodaj(o);
    }
  }
  NapakaSPredlogom(76, 5, f, n);
}

// 98: a phase verb takes the imperfective; the suggestion is the verb's
// imperfective twin.
void RSkladnja::FazniGlagol(const char* v) {
  if (Znak(v, 6) != ';') return;
  const int32_t n = Zberi(v);
  if (n == 0) return;
  const int32_t f = Prva();
  const TOznakaBesede* r = besede::Branje(analiza_, f, 0);
  const char* t = besede::Oznaka(p_.zbirka, r);
  predlog_.Pocisti();
  if (r && t[0] == 'G') {
    if (Znak(t, 14) != 'd') return;
    char oznaka[20];
    besede::KopirajOznako(oznaka, t);
    oznaka[14] = 'n';
    T_VEZAVEGESLA vezave = {};
    if (p_.zbirka->VrniVezaveGesla(r->idGesla, &vezave) >= 0) {
      const int32_t lema = p_.zbirka->VrniLemoGesla(static_cast<uint32_t>(vezave.drugaVrednost));
      int32_t leme[10] = {}, kode[10] = {};
      const int32_t parov = lema > 0 ? p_.zbirka->VrniPovezaneLeme(lema, leme, kode) : 0;
      for (int32_t i = 0; i < parov && i < 10; ++i) {
        const char* o = kode[i] == 1 ? Oblika(leme[i], oznaka) : nullptr;
        if (o) {
          predlog_.Dodaj(o);
          break;
        }
      }
    }
  }
  NapakaSPredlogom(98, 5, f, n);
}

bool RSkladnja::DolocniPridevnik(const char* v, bool drugacna) {
  if (Zberi(v) == 0) return false;
  const int32_t f = Prva();
  const char* t = Oznaka(f);
  if (Znak(t, 0) != 'P' || Znak(t, 6) != 'n') return false;
  const int32_t lema = Lema(f);
  char oznaka[20];
  besede::KopirajOznako(oznaka, t);
  const char* a = Oblika(lema, oznaka);
  const std::string nedolocna = a ? a : "";
  oznaka[1] = '-', oznaka[6] = 'd';
  const char* b = Oblika(lema, oznaka);
  if (b == nullptr || (drugacna && nedolocna == b) || Je(f, b)) return false;
  predlog_.Pocisti();
  predlog_.Dodaj(b);
  return true;
}

// 92, 94, 99: after a determiner the adjective takes its definite form.
void RSkladnja::DolocnaOblika(const char* v) {
  const int32_t dolzina = Dolzina(v);
  int32_t dolocilo = 0;
  for (int32_t i = 1; i < dolzina; ++i) {
    const char* p = v + i;
    if (*p != '(') continue;
    if (Zacne(p, 0, "(-DPF:(-PZA")) {
      const char c = Znak(p, 11);
      if (c == 'k') {
        dolocilo = 1;
      } else if (c == 'c' && Zberi(p) > 0) {
        const char* b = besede::Besedilo(besedilo_, analiza_, Prva());
        const bool vsak = besede::Dolzina(analiza_, Prva()) >= 4 && (b[0] == 'v' || b[0] == 'V') &&
                          std::strncmp(b + 1, "sak", 3) == 0;
        if (!vsak) dolocilo = 1;
      }
    } else if (Zacne(p, 0, "(-DPF:(-SVP")) {
      dolocilo = 2;
    } else if (Zacne(p, 0, "(-DPF:(-STVv")) {
      dolocilo = 3;
    } else if (Zacne(p, 0, "(-DPF:(-PRV")) {
      const char* lt = std::strchr(p, '<');
      const int32_t id = lt && lt < konec_ ? Id(lt + 1) : 0;
      const char* t = id != 0 && p_.zbirka ? p_.zbirka->VrniOznako(static_cast<uint32_t>(id)) : nullptr;
      if (Znak(t, 0) == 'P' && Znak(t, 1) == 's') dolocilo = 2;
    } else if (Zacne(p, 0, "(-DPF:(-DOLn") && dolocilo != 0 && DolocniPridevnik(p, true)) {
      NapakaSPredlogom(dolocilo == 2 ? 94 : dolocilo == 3 ? 99 : 92, 5, Prva(), stBesed_);
    }
  }
}

// 93, 16, 125: a noun group: the definite adjective before a name, the
// surname before the first name, agreement of its relative clause.
void RSkladnja::SkupinaDSF(const char* v) {
  const int32_t dolzina = Dolzina(v);
  bool ime = false;
  for (int32_t i = 1, globina = 1; i < dolzina && !ime; ++i) {
    if (v[i] == ')') --globina;
    if (v[i] != '(') continue;
    if (++globina != 2) continue;
    const char* p = v + i;
    if (Zacne(p, 0, "(-IMP")) {
      ime = true;
    } else if (Zacne(p, 0, "(-JED:(-SAM")) {
      const char* lt = VVozliscu(p, "<");
      const int32_t id = lt ? Id(lt + 1) : 0;
      const char* t = id != 0 && p_.zbirka ? p_.zbirka->VrniOznako(static_cast<uint32_t>(id)) : nullptr;
      ime = Znak(t, 0) == 'S' && Znak(t, 1) == 'i';
    }
  }
  for (int32_t i = 1; ime && i < dolzina; ++i)
    if (v[i] == '(' && Zacne(v + i, 0, "(-DPF:(-DOLn") && DolocniPridevnik(v + i, false))
      NapakaSPredlogom(93, 5, Prva(), stBesed_);

  const int32_t n = Zberi(v, 1);
  for (int32_t k = 0; k + 1 < n; ++k) {
    const int32_t a = besede_[k], b = besede_[k + 1];
    const char *ta = Oznaka(a), *tb = Oznaka(b);
    if (b == a + 1 && Znak(ta, 0) == 'S' && Znak(ta, 1) == 'm' && Znak(tb, 0) == 'S' && Znak(tb, 1) == 'i')
      Napaka(16, 3, a, n - k, kBrez);
  }
  UjemanjeOdvisnika(v);
}

// 125: the relative pronoun (and with a participle the verbs) of an
// attributive clause agree with the antecedent.
void RSkladnja::UjemanjeOdvisnika(const char* v) {
  const int32_t mesto = NajdiVozlisce(v, "(-PFR:(-DPF:(-PLO;(-ODV", "DSF", nullptr, nullptr, 0);
  if (mesto == 0 || Znak(v + mesto, 26) != '@' || p_.zbirka == nullptr) return;
  const char* konecDela = nullptr;
  const char* d = DelSklica(Od(v + mesto, 27), &konecDela);
  if (d == nullptr || d[0] != '*' || Znak(d, 11) == 'C') return;
  // The pronoun node of the clause.
  const char* zaimek = nullptr;
  const char oznacevalec = Znak(d, 13);
  for (const char* p = d; p < konecDela && zaimek == nullptr; ++p) {
    if (*p != '(') continue;
    if (oznacevalec == '-' ? Zacne(p, 0, "(-PRZ") : (p[1] == oznacevalec && !Kategorija(p, "DST"))) zaimek = p;
  }
  if (zaimek == nullptr || Zberi(zaimek) == 0) return;
  char lastnosti[DOLZINA_LASTNOSTI + 1];
  std::memset(lastnosti, '-', DOLZINA_LASTNOSTI);
  lastnosti[DOLZINA_LASTNOSTI] = 0;
  DolociLastnostiSkupineDSF(v, lastnosti, p_.zbirka, 1, 0, 0, 0);
  const char stevilo = lastnosti[LASTNOST_STEVILO], spol = lastnosti[LASTNOST_SPOL];
  const int32_t w = Zadnja();
  const TOznakaBesede* r = besede::Branje(analiza_, w, 0);
  if (r == nullptr || r->idGesla == 0) return;
  const char* t0 = Oznaka(w);
  const bool delezje = t0[0] == 'G' && t0[2] == 'd', brezPredloga = t0[0] == 'P' && t0[1] == 'g';
  // The pronoun's form for an antecedent of that number and gender; null
  // for a word that takes none.
  const auto oblika = [&](char st, char sp) -> const char* {
    char t[20];
    besede::KopirajOznako(t, t0);
    if (t[0] == 'G' && t[2] == 'p') Nastavi(t, 5, st);
    else if (delezje) Nastavi(t, 5, st), Nastavi(t, 6, sp);
    else if (brezPredloga) Nastavi(t, 3, sp), Nastavi(t, 4, st);
    else if (t[0] == 'Z') Nastavi(t, 3, sp), Nastavi(t, 4, st), Nastavi(t, 17, st);
    else return nullptr;
    return Oblika(Lema(w), t);
  };
  const char* o = oblika(stevilo, spol);
  if (o == nullptr || Je(w, o)) return;
  const std::string predlog = o;
  // A lexicon that does not give the word back for its own reading
  // cannot say which form agrees.
  const char* lastna = Oblika(Lema(w), t0);
  if (lastna == nullptr || !Je(w, lastna)) return;
  // The clause may belong to the group's last noun rather than to its
  // head ("the end of the string, which ..."): a pronoun that agrees with
  // that noun is left alone.
  const int32_t n = Zberi(v);
  for (int32_t i = n - 1; i >= 0; --i) {
    const char* ts = Oznaka(besede_[i]);
    if (besede_[i] >= w || ts[0] != 'S') continue;
    const char* ob = oblika(Znak(ts, 3), Znak(ts, 2));
    if (ob && Je(w, ob)) return;
    break;
  }
  o = predlog.c_str();
  if (brezPredloga) {
    Napaka(125, 3, w, 1, kBrez);
    return;
  }
  Napaka(125, 5, w, 1, kPredlog, o);
  if (!delezje) return;
  for (const char* p = std::strstr(d, "(*PVD:("); p && p < konecDela; p = std::strstr(p + 1, "(*PVD:(")) {
    if (!Zacne(p, 8, "GPO") || Zberi(p) == 0) continue;
    const int32_t x = Zadnja();
    const TOznakaBesede* rx = besede::Branje(analiza_, x, 0);
    char tx[20];
    besede::KopirajOznako(tx, Oznaka(x));
    if (rx == nullptr || tx[0] != 'G') continue;
    const char s5 = tx[5], s6 = tx[6];
    if (tx[2] == 'p') Nastavi(tx, 5, stevilo);
    else if (tx[2] == 'd') Nastavi(tx, 5, stevilo), Nastavi(tx, 6, spol);
    else continue;
    if (tx[5] == s5 && tx[6] == s6) continue;
    const char* ox = Oblika(p_.zbirka->VrniLemoGesla(static_cast<uint32_t>(rx->idGesla)), tx);
    if (ox && !Je(x, ox)) Napaka(125, 5, x, 1, kPredlog, ox);
  }
}

// 101: a date that does not exist.
void RSkladnja::Datum(const char* v) {
  const int32_t n = Zberi(v);
  if (n == 0) return;
  int32_t dan = -1, mesec = -1, leto = -1;
  if (Znak(v, 10) != '-' && Stevka(Znak(v, 11)))
    dan = Stevka(Znak(v, 12)) ? (Znak(v, 11) - '0') * 10 + (Znak(v, 12) - '0') : Znak(v, 11) - '0';
  if (Znak(v, 14) != '-' && Znak(v, 15) >= 'a' && Znak(v, 15) <= 'z') mesec = Znak(v, 15) - 'a' + 1;
  if (Znak(v, 17) != '-') {
    const char* t = Od(v, 19);
    const int32_t l = BeriStevilo(&t);
    if (*t == '}') leto = l;
  }
  if (mesec < 0) return;
  bool nemogoc = mesec > 12;
  if (!nemogoc && dan >= 0) {
    const bool kratek = mesec == 4 || mesec == 6 || mesec == 9 || mesec == 11;
    nemogoc = dan == 0 || dan > 31 || (dan == 31 && kratek) || (mesec == 2 && dan >= 30) ||
              (mesec == 2 && dan == 29 && leto >= 1500 && !Prestopno(leto));
  }
  if (nemogoc) Napaka(101, 6, Prva(), n, kBrez);
}

// 102: a double comparative.
void RSkladnja::DvojniPrimernik(const char* v) {
  if (Zberi(v) > 0) Napaka(102, 8, Prva(), 1, kOznaci);
}

// 122: an hour written with a leading zero or without its period.
void RSkladnja::Ura(const char* v) {
  const int32_t n = Zberi(v);
  const auto preveri = [&](int32_t w) {
    const char* b = besede::Besedilo(besedilo_, analiza_, w);
    int32_t d = besede::Dolzina(analiza_, w);
    if (d <= 0 || d > 32) return;
    if (d >= 2 && b[0] == '0' && Stevka(b[1])) ++b, --d;
    std::string ura(b, static_cast<size_t>(d));
    if (ura.back() != '.') ura += '.';
    const char* zapis = besedilo_ + besede::Zacetek(analiza_, w);
    if (std::strncmp(zapis, ura.c_str(), ura.size()) != 0) Napaka(122, 5, w, 1, kPredlog, ura.c_str());
  };
  const int32_t besede[5] = {n > 0 ? besede_[0] : -1, n > 1 ? besede_[1] : -1, n > 2 ? besede_[2] : -1,
                             n > 3 ? besede_[3] : -1, n > 4 ? besede_[4] : -1};
  const bool drugaUra = Znak(v, 22) == ';' && Znak(v, 25) == 'A';
  if (Znak(v, 10) == 'A') {
    if (n != 3 && n != 5) return;
    preveri(besede[1]);
    if (n == 5 && drugaUra) preveri(besede[3]);
  } else if (drugaUra) {
    if (n == 5) preveri(besede[3]);
  }
  if (Znak(v, 10) == 'E' && n == 3) Napaka(122, 5, besede[2], 1, kOznaci);
}

// 17: a name and a surname that do not agree.
void RSkladnja::ImeInPriimek(const char* v) {
  if (const int32_t n = Zberi(v); n > 0) Napaka(17, 3, Prva(), n, kBrez);
}

// 120: a compound subject takes the masculine.
void RSkladnja::SpolOsebka(const char* v) {
  const int32_t n = Zberi(v);
  if (n == 0) return;
  const int32_t f = Prva();
  const char* t = Oznaka(f);
  if (Znak(t, 0) != 'G' || !Ena(Znak(t, 6), "zs")) return;
  char oznaka[20];
  besede::KopirajOznako(oznaka, t);
  oznaka[1] = '-', oznaka[6] = 'm';
  const char* o = Oblika(Lema(f), oznaka);
  if (o && !Je(f, o)) Napaka(120, 4, f, n, kPredlog, o);
}
