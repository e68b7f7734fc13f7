// Dates in phrases (DXP, DXD, DXM, DXL, DXT nodes).
//
// A date is written as "(-PDOc:" and a "(-XLEa:{" group: the sort letter,
// the day ('a' and two digits, or "---"), the month ('b' and its letter, or
// "--") and the year after the year node's d16. It is opened by an
// introducing word, a day, a month or the year, stays open (closing flags
// 32, letter 13 'b') while the day and the month are entered, and is
// completed by the year (DXL) or by a whole date in figures (DXT). The day's
// two digits wait in the state's tail until the year writes them.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/records/znaki_entitet.h"

namespace {

// Letters of the state's first block that a date keeps (index = letter - 1).
enum : int32_t {
  C_STEVILO = 1,   // letter 2, 'e' in a date
  C_SKLON = 2,     // letter 3, 'r' or 'i'
  C_SKUPINA = 12,  // letter 13: 'b' while a date is open
  C_VRSTA = 13,    // letter 14: the date's sort letter
  C_DAN = 14,      // letter 15: '-' no day, 'a' the day's digits are in the tail
  C_MESEC = 15,    // letter 16: '-' no month, else its letter
  C_LETO = 16,     // letter 17: '-' no year, 'a' written
};

// A year read from a word has at most this many characters.
constexpr int32_t NAJDALJSA_BESEDA_LETA = 99;
// A date in figures written as one word has at most this many characters.
constexpr int32_t NAJDALJSI_DATUM = 64;

bool JeStevka(char c) { return c >= '0' && c <= '9'; }
bool JeLocilo(char c) { return c == '.' || c == '-' || c == '/'; }
char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One date node entered into one state.
class RDatum {
 public:
  RDatum(PrAnaliza1& a, int32_t f, const T_VOZLISCE_ANALIZE& v, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), v_(v), s_(s) {}

  bool Vstavi() {
    const char* k = v_.Opis;
    if (std::strncmp(k, "DXP", 3) == 0) return Uvod();
    if (std::strncmp(k, "DXD", 3) == 0) return Dan();
    if (std::strncmp(k, "DXM", 3) == 0) return Mesec();
    if (std::strncmp(k, "DXL", 3) == 0) return Leto();
    if (std::strncmp(k, "DXT", 3) == 0) return Stevke();
    return false;
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  char& C(int32_t i) { return s_->Crke1[i]; }
  bool Dodaj(const char* t) { return a_.DodajVZvezo(s_, t); }
  bool Znak(char z) { return a_.DodajCrkoVZvezo(s_, z); }
  bool Lahko() const { return PrAnaliza1::SkupinaSeLahkoOdpre(*s_); }
  bool Zdruzi() { return PrAnaliza1::ZdruziSVozliscem(s_->Crke1, v_); }
  bool Odprt() const { return s_->ZastaviceZakljucka == ZAKLJUCEK_LIST && s_->Crke1[C_SKUPINA] == 'b'; }

  bool Odpri(char vrsta, bool padez, char sklon) {
    s_->OdpiralnoVozlisce = f_;
    C(C_SKUPINA) = 'b';
    C(C_VRSTA) = vrsta;
    C(C_DAN) = C(C_MESEC) = C(C_LETO) = '-';
    if (padez) {
      C(C_STEVILO) = 'e';
      C(C_SKLON) = sklon;
    }
    s_->ZastaviceBesede = 1;
    s_->ZastavicaA = s_->ZastavicaB = 1;
    if (!a_.ZapisiOdpiranjeSkupine(s_)) return false;
    s_->ZastaviceZakljucka = ZAKLJUCEK_LIST;
    return true;
  }
  bool OdpriDatum(char sklon = 'r') { return Odpri('a', true, sklon); }

  // '}', the leaf from the date's first word to the node's last, "))".
  bool List() {
    const T_VOZLISCE_ANALIZE* prvo = a_.VozlisceRazclenitve(s_->OdpiralnoVozlisce);
    if (prvo == nullptr || !Znak('}') || !a_.DodajList(f_, s_, 0, -1, prvo) || !Dodaj("))")) return false;
    s_->Stopnja = 1;
    return true;
  }

  // DXP: a word that introduces a date; its d16 is the date's sort letter.
  bool Uvod() {
    if (!Lahko() || s_->ZastaviceBesede != 0 || s_->ZastavicaA != 0 || s_->ZastavicaB != 0 || s_->Blokada != 0 ||
        !Zdruzi())
      return false;
    return Odpri(d(16), false, 0);
  }

  // DXD: the day, before the month in Slovenian, after it in English.
  bool Dan() {
    if (s_->Blokada != 0) return false;
    if (a_.kodaJezika == KODA_SL && Lahko() && !OdpriDatum(d(6) == 'i' ? 'i' : 'r')) return false;
    if (!Odprt() || C(C_DAN) != '-' || C(C_LETO) != '-') return false;
    if (a_.kodaJezika == KODA_SL && C(C_MESEC) != '-') return false;
    if (a_.kodaJezika == KODA_EN && (C(C_MESEC) == '-' || C(C_VRSTA) == 'q')) return false;
    if (!Zdruzi()) return false;
    char dan[3];
    int32_t n = 0;
    if (d(16) == 'z') {
      // The day from the lexicon: the value after "'", or the whole lemma.
      const char* lema = a_.LemaElementaVozlisca(v_, 0);
      if (lema == nullptr) return false;
      const char* narekovaj = std::strchr(lema, '\'');
      const char* t = narekovaj ? narekovaj + 1 : lema;
      if (std::strlen(t) > 2) return false;
      for (; t[n]; ++n) dan[n] = t[n];
    } else {
      const char* t = "";
      int32_t dolzina = 0;
      if (!a_.BesedaVozlisca(v_, 0, &t, &dolzina) || dolzina == 0) return false;
      while (n < dolzina && JeStevka(t[n])) {
        if (n == 2) return false;
        dan[n] = t[n];
        ++n;
      }
      if (n == 0) return false;
      if (a_.kodaJezika == KODA_SL && n < dolzina && t[n] == '.' && n + 1 < dolzina) return false;
    }
    // The digits join the tail (empty in a fresh date).
    if (s_->DolzinaRepa > static_cast<uint64_t>(T_STANJE_ANALIZE_S::REP) ||
        s_->DolzinaRepa + n > static_cast<uint64_t>(T_STANJE_ANALIZE_S::REP))
      return false;
    std::memcpy(s_->Rep + s_->DolzinaRepa, dan, static_cast<size_t>(n));
    s_->DolzinaRepa += static_cast<uint64_t>(n);
    int32_t vrednost = 0;
    for (uint64_t i = 0; i < s_->DolzinaRepa && JeStevka(s_->Rep[i]) && vrednost <= 32; ++i)
      vrednost = vrednost * 10 + (s_->Rep[i] - '0');
    // 32, not 31: the tagger's day readings go that far.
    if (vrednost < 1 || vrednost > 32) return false;
    if (s_->DolzinaRepa == 1) {
      s_->Rep[1] = s_->Rep[0];
      s_->Rep[0] = '0';
      s_->DolzinaRepa = 2;
    }
    if (s_->DolzinaRepa != 2) return false;
    C(C_DAN) = 'a';
    return true;
  }

  // DXM: the month, by name (d16 'a', its letter in d17) or in figures
  // (d16 'b', 1 to 12 with an optional final '.').
  bool Mesec() {
    if (s_->Blokada != 0) return false;
    char crka = 0;
    if (d(16) == 'b') {
      const char* t = "";
      int32_t n = 0;
      if (!a_.BesedaVozlisca(v_, 0, &t, &n)) return false;
      if (n > 0 && t[n - 1] == '.') --n;
      if (n < 1 || n > 2) return false;
      uint8_t vrednost = 0;
      for (int32_t i = 0; i < n; ++i) vrednost = static_cast<uint8_t>(vrednost * 10 + (t[i] - '0'));
      if (vrednost < 1 || vrednost > 12) return false;
      crka = static_cast<char>('@' + vrednost);
    }
    if (a_.kodaJezika == KODA_SL && Lahko() && d(16) != 'b' && !OdpriDatum()) return false;
    if (!Odprt() || C(C_MESEC) != '-' || C(C_LETO) != '-') return false;
    if (a_.kodaJezika == KODA_EN && C(C_DAN) != '-') return false;
    if (!Zdruzi()) return false;
    if (d(16) == 'a') crka = d(17);
    else if (d(16) != 'b') return false;
    C(C_MESEC) = crka;
    return true;
  }

  // The year's text: a word of the node, or the value in an element's lemma.
  bool BesediloLeta(char* leto, int32_t* dolzina) {
    const int32_t k = d(19) - 'a';
    if (d(20) == 'b') {
      // A year lemma without "'" has no value to write.
      const char* t = a_.VrednostElementaVozlisca(v_, k);
      if (t == nullptr) return false;
      const size_t n = std::strlen(t);
      if (n > NAJDALJSA_BESEDA_LETA) return false;
      std::memcpy(leto, t, n);
      *dolzina = static_cast<int32_t>(n);
      return true;
    }
    const char* t = "";
    int32_t n = 0;
    if (!a_.BesedaVozlisca(v_, k, &t, &n) || n > NAJDALJSA_BESEDA_LETA) return false;
    if (d(20) == 'a' && n > 0) --n;
    for (int32_t i = 0; i < n; ++i)
      if (t[i] == ',' || t[i] == '.') return false;
    if (n > 5) return false;
    if (n != 4) s_->Ocena -= 10000000;
    std::memcpy(leto, t, static_cast<size_t>(n));
    *dolzina = n;
    return true;
  }

  // DXL: the year, which completes the date (or opens and completes it).
  bool Leto() {
    if ((s_->ZastaviceZakljucka == 0 && s_->Vrsta == 1) || s_->Blokada != 0) return false;
    char leto[NAJDALJSA_BESEDA_LETA + 1];
    int32_t n = 0;
    if (!BesediloLeta(leto, &n)) return false;
    leto[n] = 0;
    if (d(18) == 'a' && s_->ZastaviceZakljucka == ZAKLJUCEK_LIST) return false;
    if (Lahko() && (d(18) == 'a' || d(18) == 'c')) {
      if (d(17) == 'c' && d(18) == 'c' && d(19) == 'a' && n != 4) return false;
      for (int32_t i = 0; i < n; ++i)
        if (!JeStevka(leto[i]) && !(i == n - 1 && leto[i] == '.')) return false;
      if (!OdpriDatum()) return false;
      if (d(19) == 'b' && a_.kodaJezika == KODA_SL && n == 4) s_->Ocena += 1000000;
    }
    if (!Odprt() || C(C_LETO) != '-' || !Zdruzi()) return false;
    C(C_LETO) = 'a';
    if (!Dodaj("(-XLEa:{") || !Znak(C(C_VRSTA) == 'q' ? 'a' : C(C_VRSTA)) || !Znak(',')) return false;
    if (C(C_DAN) == '-') {
      if (!Dodaj("---")) return false;
    } else {
      const uint64_t rep = s_->DolzinaRepa < 2 ? s_->DolzinaRepa : 2;
      if (!Znak(C(C_DAN)) || s_->DodajZnake(s_->Rep, rep, &a_.prekoracitev) != 0) return false;
      s_->Ocena += 10000000;
    }
    if (!Znak(',')) return false;
    if (C(C_MESEC) == '-' ? !Dodaj("--") : !(Znak('b') && Znak(Mala(C(C_MESEC))))) return false;
    if (!Znak(',') || !Znak(d(16)) || !Znak('-') || !Dodaj(leto)) return false;
    if (n != 4 || (leto[0] != '1' && leto[0] != '2')) s_->Ocena -= 10000000;
    if (n < 3) {
      if (C(C_MESEC) == '-') return false;
      s_->Ocena -= 10010000;
    }
    return List();
  }

  // DXT: a whole date in figures ("3.5.2021", "12-12-21"), in one word or
  // over the words of a unit that the tagger read as one date ("31. 12. 2026":
  // the text from the first word to the last, spaces included).
  bool Stevke() {
    if (s_->Blokada != 0 || C(C_VRSTA) == 'q') return false;
    if ((a_.kodaJezika == KODA_SL || a_.kodaJezika == KODA_DE) && Lahko() && !OdpriDatum()) return false;
    if (!Odprt() || C(C_DAN) != '-' || C(C_MESEC) != '-' || C(C_LETO) != '-') return false;
    const char* beseda = "";
    int32_t n = 0;
    if (!a_.BesediloVozlisca(v_, &beseda, &n) || n < 2 || n > NAJDALJSI_DATUM) return false;
    // A terminated copy: every read past the word sees its NUL.
    char t[NAJDALJSI_DATUM + 3] = {};
    std::memcpy(t, beseda, static_cast<size_t>(n));
    int32_t i = 0;
    auto presledek = [&] {
      if (t[i] != 0 && VrniVrstoZnaka(t + i) == ZNAK_PRESLEDEK) i += VrniDolzinoZnaka(t + i);
    };
    if (!Dodaj("(-XLEa:{") || !Znak(C(C_VRSTA)) || !Znak(',') || !Znak('a')) return false;
    if (JeLocilo(t[1])) {
      if (!Znak('0') || !Znak(t[0])) return false;
      i = 2;
    } else {
      if (!Znak(t[0]) || !Znak(t[1])) return false;
      i = t[2] != 0 ? 3 : 2;
    }
    presledek();
    // The month's one or two characters must be digits: a word that ends
    // after one digit has no second digit to read.
    int32_t mesec;
    if (JeLocilo(t[i + 1])) {
      if (!JeStevka(t[i])) return false;
      mesec = t[i] - '0';
      i += 1;
    } else {
      if (!JeStevka(t[i]) || !JeStevka(t[i + 1])) return false;
      mesec = (t[i] - '0') * 10 + (t[i + 1] - '0');
      i += 2;
    }
    if (mesec < 1 || mesec > 12) return false;
    if (!Znak(',') || !Znak('a') || !Znak(static_cast<char>('`' + mesec))) return false;
    if (t[i] != 0) ++i;
    presledek();
    if (!Znak(',') || !Znak(JeStevka(t[i]) ? 'a' : '-') || !Znak('-')) return false;
    for (; JeStevka(t[i]); ++i)
      if (!Znak(t[i])) return false;
    return List();
  }

  PrAnaliza1& a_;
  int32_t f_;
  const T_VOZLISCE_ANALIZE& v_;
  T_STANJE_ANALIZE_S* s_;
};

}  // namespace

int32_t PrAnaliza1::VstaviDatum(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || stanje == nullptr) return 0;
  return RDatum(*this, vozlisce, *v, stanje).Vstavi() ? 1 : 0;
}
