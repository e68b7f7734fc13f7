// The head group of a preposition-like node (PRV), chosen by d21: a number
// group "(-STV" with its value, a preposition with a related description,
// "(-PRK", "(-VPRp", a complete "(-SVPo" pronoun group, and the default
// heads ("(-SVP" groups, "(-PZA", "(-PRV" with an optional "(-DOL" before
// it). The caller closes the group and puts back the node's d12.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

bool Med(char c, const char* crke) { return PrAnaliza1::CrkaMed(c, crke); }
bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// Relation codes of the related description a head writes in place of its
// reading's own.
constexpr int32_t KODA_PREDLOG_J = 251;
constexpr int32_t KODA_SAMOSTALNIK_L = 252;
constexpr int32_t KODA_SAMOSTALNIK_L2 = 253;
constexpr int32_t KODA_SAMOSTALNIK = 250;

// A value above this is not a number any rule tells apart.
constexpr int64_t NAJVECJA_VREDNOST = 100000000000LL;

// The number the leading digits of t (at most n characters) give.
int64_t VodilneStevke(const char* t, int64_t n) {
  int64_t v = 0;
  for (int64_t i = 0; i < n && JeStevka(t[i]) && v <= NAJVECJA_VREDNOST; ++i) v = v * 10 + (t[i] - '0');
  return v;
}

// 10, 100, ... up to 1000000000: the round amounts a K-21 number head takes.
bool JeOkroglo(int64_t v) {
  for (int64_t p = 10; p <= 1000000000; p *= 10)
    if (v == p) return true;
  return false;
}

class RGlavaPRV {
 public:
  RGlavaPRV(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), s_(s), v_(a.vozlisca[f]) {}

  bool Zapisi() {
    const char d21 = d(21);
    switch (d21) {
      case 'g': case 'p': case 'v': return Stevilo();
      case 'j': {
        if (a_.kodaJezika == KODA_DE) s_->Ocena += 500;
        PrAnaliza1::RSorodnoBranje sorodno(a_.zbirka, Zadnje());
        sorodno.ZamenjajOpis(KODA_PREDLOG_J);
        return Dodaj("(-PRV") && Znak(d(16)) && Znak(':') && a_.DodajList(f_, s_, 2);
      }
      case 'k':
        if (!Dodaj("(-PRK")) return false;
        l(14) = s_->Globina == 1 && d(16) == 'o' ? 'k' : 'f';
        if (!Znak(d(16)) || !Znak(':') || !a_.DodajList(f_, s_, 2)) return false;
        if (s_->Vrsta == 3 || s_->Vrsta == 21) {
          if (!OpisZVrednostjo()) return false;
          s_->Vrsta = 0;
        }
        if (!(s_->ZastaviceBesede & 0x0010)) s_->ZastaviceBesede |= 0x0200;
        return true;
      case 'r':
        if (!Dodaj("(-VPRp")) return false;
        s_->Oznaka = '*';
        return Znak(d(16)) && Znak(':') && a_.DodajList(f_, s_, 2);
      case 's': return OsebniZaimek();
      default:
        if (d(22) == 'y' || oznaka::Crka(a_.OznakaElementaVozlisca(v_, 0), 0) != 'S') return Drugo();
        return Samostalnik();
    }
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  char& l(int32_t n) { return s_->Crke1[n - 1]; }
  bool Dodaj(const char* t) { return a_.DodajVZvezo(s_, t); }
  bool Znak(char c) { return a_.DodajCrkoVZvezo(s_, c); }
  int32_t Zadnji() const { return v_.SteviloElementov - 1; }
  const TOznakaBesede* Zadnje() const { return a_.BranjeElementaVozlisca(v_, Zadnji()); }
  const char* OznakaZadnjega() const { return a_.OznakaElementaVozlisca(v_, Zadnji()); }

  // The first description of the first element names a number: its text
  // holds "'" and a digit.
  bool OpisZVrednostjo() {
    const TOznakaBesede* b = a_.BranjeElementaVozlisca(v_, 0);
    if (b == nullptr || b->opisi[0] == 0 || a_.zbirka == nullptr) return false;
    const char* t = a_.zbirka->VrniBesediloOpisa(b->opisi[0]);
    for (; t != nullptr && *t; ++t)
      if (t[0] == '\'' && JeStevka(t[1])) return true;
    return false;
  }

  // A number group: "(-STV" + d21 + 'b' or 'r' (an ordinal tag) with the
  // value after the "'" of the entry's lemma, or 'a' with the word itself.
  bool Stevilo() {
    const char d21 = d(21), d22 = d(22);
    const bool okroglo = s_->Vrsta == 21;
    if (d21 == 'g' && s_->Vrsta == 3) s_->Ocena += 1000000;
    const TOznakaBesede* prvo = a_.BranjeElementaVozlisca(v_, 0);
    if (prvo != nullptr && prvo->idGesla != 0) {
      const bool vrstilni = oznaka::Crka(OznakaZadnjega(), 5) == 'r';
      if (!Dodaj("(-STV") || !Znak(d21) || !Dodaj(vrstilni ? "r:{" : "b:{") || (d22 != '-' && !Znak(d22)))
        return false;
      if (d21 == 'p') {
        if (!Dodaj("1-2")) return false;
      } else {
        const char* vrednost = a_.VrednostElementaVozlisca(v_, 0);
        if (vrednost == nullptr && okroglo) return false;
        if (!Dodaj(vrednost != nullptr ? vrednost : "0")) return false;
        const int64_t n = vrednost != nullptr ? VodilneStevke(vrednost, static_cast<int64_t>(std::strlen(vrednost))) : 0;
        if (okroglo) {
          if (!JeOkroglo(n)) return false;
          s_->Ocena += 800000000;
        }
        if (d21 == 'v' && vrstilni && n > 49) s_->Ocena -= 100000000;
        else if (n > 2 && a_.kodaJezika == KODA_SL) s_->Ocena += 8500000;
        if (d21 == 'v' && a_.kodaJezika == KODA_DE) s_->Ocena += 100000;
      }
    } else {
      if (!Dodaj("(-STV") || !Znak(d21) || !Dodaj("a:{") || (d22 != '-' && !Znak(d22))) return false;
      if (!BesedaStevila(d21, okroglo)) return false;
    }
    if (!Znak('}') || !a_.DodajList(f_, s_, 0)) return false;
    if (d21 == 'p' || (d21 == 'g' && !(s_->ZastaviceBesede & 0x0010))) s_->ZastaviceBesede |= 0x0200;
    if (d21 == 'g') s_->Lastnosti |= 0x01;
    s_->Vrsta = 0;
    return true;
  }

  // The value of a number without a lexicon entry: the word itself, a
  // fraction entity ("&frac12;") as "1/2", an ordinal's leading digits.
  bool BesedaStevila(char d21, bool okroglo) {
    const char* t = a_.BesediloBesede(v_.Enota);
    const int32_t n = a_.DolzinaBesede(v_.Enota);
    if (s_->Dolzina + static_cast<uint64_t>(n) > static_cast<uint64_t>(T_STANJE_ANALIZE_S::NIZ)) {
      a_.prekoracitev = 1;
      return false;
    }
    if (n >= 7 && std::strncmp(t, "&frac", 5) == 0) return Znak(t[5]) && Znak('/') && Znak(t[6]);
    if (d21 == 'v') {
      for (int32_t i = 0; i < n && JeStevka(t[i]); ++i)
        if (!Znak(t[i])) return false;
      return true;
    }
    if (okroglo) {
      // Points group the thousands; a decimal comma makes it no amount.
      int64_t v = 0;
      for (int32_t i = 0; i < n; ++i) {
        if (t[i] == ',') return false;
        if (JeStevka(t[i]) && v <= NAJVECJA_VREDNOST) v = v * 10 + (t[i] - '0');
      }
      if (!JeOkroglo(v)) return false;
      s_->Ocena += 800000000;
    }
    for (int32_t i = 0; i < n; ++i) {
      char c = t[i];
      if (a_.kodaJezika == KODA_EN && (c == ',' || c == '.')) c = c == ',' ? '.' : ',';
      if (!Znak(c)) return false;
    }
    return true;
  }

  // A pronoun after a preposition that forms one word with it: a whole
  // "(-SVPo" group with the pronoun's person, number and case.
  bool OsebniZaimek() {
    if (a_.kodaJezika == KODA_DE) s_->Ocena += 2000500;
    if (a_.kodaJezika == KODA_EN && (s_->ZastaviceBesede & 0x0010)) s_->Ocena += 1500000;
    const char* t = OznakaZadnjega();
    const char vrsta = a_.VrniParameterJezika(15) == 0 ? '-' : oznaka::Crka(t, 1) == 's' ? 'n' : 'p';
    const char crke[] = {vrsta, oznaka::Crka(t, 6), oznaka::Crka(t, 7), oznaka::Crka(t, 2), ':', 0};
    if (!Dodaj("(-SVPo:(-SFR:(-DSF:(-JED:(-OSZ") || !Dodaj(crke) || !a_.DodajList(f_, s_, 0) || !Dodaj("))))"))
      return false;
    if (a_.kodaJezika == KODA_DE && oznaka::Crka(t, 2) == 'v' && a_.steviloStavkov > 0 &&
        v_.Enota > a_.stavki[0].Zacetek)
      s_->Ocena += 10;
    return true;
  }

  // A preposition whose first element is a noun: written with the related
  // description of its last element's reading.
  bool Samostalnik() {
    const bool sl = a_.kodaJezika == KODA_SL;
    if (!Dodaj("(-PRV") || !Znak(d(16)) || !Znak(sl ? ';' : ':')) return false;
    if (sl) s_->Ocena -= 780000;
    PrAnaliza1::RSorodnoBranje sorodno(a_.zbirka, Zadnje());
    if (sorodno.ZamenjajOpis(KODA_SAMOSTALNIK) && a_.kodaJezika == KODA_EN) s_->Ocena += 10000000;
    if (!a_.DodajList(f_, s_, 2)) return false;
    s_->ZastavicaA |= 0x20;
    return true;
  }

  // Slovenian: "(-DOL" + d12 + the node's words before the head for d12
  // 'd', 'n' or 'v'; the node's d12 then reads '-' until the call ends.
  bool Dolocilo(char d12) {
    if (a_.kodaJezika != KODA_SL) return true;
    if (Med(d12, "dnv")) {
      const char crke[] = {d12, ':', 0};
      if (!Dodaj("(-DOL") || !Dodaj(crke) || !a_.DodajList(f_, s_, 0) || !Dodaj("),")) return false;
    }
    if (strnlen(v_.Opis, sizeof v_.Opis) >= 12) a_.vozlisca[f_].Opis[11] = '-';
    return true;
  }

  bool Drugo() {
    const char d16 = d(16), d22 = d(22);
    const TOznakaBesede* zadnje = Zadnje();
    if (d(21) == 'l' && a_.zbirka != nullptr && a_.zbirka->ciljnaKoda == KODA_EN && zadnje != nullptr &&
        zadnje->opisi[0] != 0) {
      if (!Dodaj("(-SVP") || !Znak(d16) || !Dodaj(":(-SFR:(-DSF:(-JED:(-SAMe:")) return false;
      PrAnaliza1::RSorodnoBranje sorodno(a_.zbirka, zadnje);
      sorodno.ZamenjajOpis(KODA_SAMOSTALNIK_L, KODA_SAMOSTALNIK_L2);
      sorodno.ZamenjajGeslo();
      return a_.DodajList(f_, s_, 2) && Dodaj("))))");
    }
    if (d22 == 'r') {
      if (s_->OznakaL == 'l') return false;
      const char* t = OznakaZadnjega();
      const char crke[] = {oznaka::Crka(t, 4), oznaka::Crka(t, 3), ':', 0};
      if (!Dodaj("(-SVP") || !Znak(d16) || !Dodaj(":(-SFR:(-DSF:(-JED:(-PRZ") || !Dodaj(crke) ||
          !a_.DodajList(f_, s_, 2) || !Dodaj("))))"))
        return false;
      s_->OznakaL = 'l';
      s_->Razred = 1;
      s_->Ocena += 3000000;
      return true;
    }
    if (Med(d16, "ps") && v_.SteviloElementov > 1) s_->Ocena += 100;
    const char* t = a_.OznakaElementaVozlisca(v_, d22 == 'y' ? Zadnji() - 1 : Zadnji());
    if (oznaka::Zacne(t, "Pg")) s_->Ocena += 5000000;
    if (oznaka::Crka(t, 0) == 'Z') {
      if (!Dodaj("(-PZA") || !Znak(oznaka::Crka(t, 1))) return false;
      if (oznaka::Crka(t, 1) == 'z') s_->Razred = 1;
    } else {
      const char d12 = d(12);
      if (!Dolocilo(d12) || !Dodaj("(-PRV")) return false;
      if (d22 == 'X') {
        // Three elements: a preposition, "nie", a preposition of a phrase
        // of its own.
        if (!Znak(d16) || !Znak(':') || !a_.DodajList(f_, s_, 1, 0) || !Dodaj(")),(-VEZnie:") ||
            !a_.DodajList(f_, s_, 0, 1) || !Dodaj("),(-DPF:") || !Dolocilo(d12) || !Dodaj("(-PRV"))
          return false;
      }
    }
    if (!Znak(d16) || !Znak(':')) return false;
    if (d22 == 'X') return a_.DodajList(f_, s_, 2, 2);
    if (d22 == 'y') return a_.DodajList(f_, s_, 2, 1);
    return a_.DodajList(f_, s_, 2, -1, nullptr, 0, nullptr, &s_->Zastavice2);
  }

  PrAnaliza1& a_;
  int32_t f_;
  T_STANJE_ANALIZE_S* s_;
  const T_VOZLISCE_ANALIZE& v_;
};

}  // namespace

bool PrAnaliza1::GlavaPRV(int32_t f, T_STANJE_ANALIZE_S* s) {
  if (s == nullptr || VozlisceRazclenitve(f) == nullptr) return false;
  return RGlavaPRV(*this, f, s).Zapisi();
}
