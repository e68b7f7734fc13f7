// Intervals (DXE) and times of day (DXC, DXN) in phrases.
//
// An interval is a "(-PDOc:(-XLEb:{a" group of a start and an end letter,
// written by a start node and completed by an end node (whose leaf then
// covers both), or by one node. A time of day is "(-PDOc:" and a "(-XLEc:{"
// group of one or two components, each a component letter and two number
// fields ("h,a-07,e30,---"); a second DXC node may continue it and a DXN
// node writes a qualifier letter into it. The stage field tells which
// continuation the group still admits.
#include <cstring>
#include <string_view>

#include "engine/parser/analiza1.h"

namespace {

// Stages of the interval and time groups.
enum : uint8_t {
  STOPNJA_NIC = 0,
  STOPNJA_KONEC = 1,          // complete
  STOPNJA_ZACETEK = 2,        // an interval's start is written
  STOPNJA_CAS = 3,            // a time is complete
  STOPNJA_CAS_KVALIFIKATOR = 4,
  STOPNJA_CAS_ODPRT = 5,      // a time awaits its continuation
  STOPNJA_ODPRT_KVALIFIKATOR = 6,
  STOPNJA_CAS_DVA = 7,        // a time of two components
};

constexpr const char* GLAVA_INTERVALA = "(-PDOc:(-XLEb:{a";
constexpr const char* GLAVA_CASA = "(-XLEc:{";
// Offsets inside the groups, from their "(": the end letter after the
// start's letter; the qualifier after the first and the second component's
// first number letter.
constexpr uint64_t ODMIK_KONCA = 10;
constexpr uint64_t ODMIK_PRVEGA = 11;
constexpr uint64_t ODMIK_DRUGEGA = 26;

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// The last two decimal digits of the number that the leading digits of t
// spell (0 without digits); the value is kept modulo 100 as it is read.
int32_t ZadnjiStevki(std::string_view t) {
  int32_t n = 0;
  for (size_t i = 0; i < t.size() && JeStevka(t[i]); ++i) n = (n * 10 + (t[i] - '0')) % 100;
  return n;
}

// The first occurrence of t in the state's used string.
bool Najdi(const T_STANJE_ANALIZE_S& s, const char* t, uint64_t* kje) {
  const size_t k = std::string_view(s.Niz, s.DolzinaNiza()).find(t);
  if (k == std::string_view::npos) return false;
  *kje = k;
  return true;
}

// The last occurrence of c; the string is cut there.
bool OdreziPri(T_STANJE_ANALIZE_S* s, char c) {
  const size_t k = std::string_view(s->Niz, s->DolzinaNiza()).rfind(c);
  if (k == std::string_view::npos) return false;
  s->Dolzina = k;
  return true;
}

// One interval or time node entered into one state.
class RCas {
 public:
  RCas(PrAnaliza1& a, int32_t f, const T_VOZLISCE_ANALIZE& v, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), v_(v), s_(s) {}

  bool Vstavi() {
    const char* k = v_.Opis;
    if (std::strncmp(k, "DXE", 3) == 0) return Interval();
    if (std::strncmp(k, "DXC", 3) == 0) return Cas();
    if (std::strncmp(k, "DXN", 3) == 0) return Kvalifikator();
    return false;
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  bool Dodaj(const char* t) { return a_.DodajVZvezo(s_, t); }
  bool Znak(char z) { return a_.DodajCrkoVZvezo(s_, z); }
  bool Dvomestno(int32_t n) { return Znak(static_cast<char>('0' + n / 10)) && Znak(static_cast<char>('0' + n % 10)); }

  // The leaf from the group's first node to this one.
  bool ListOdZacetka() {
    const T_VOZLISCE_ANALIZE* prvo = a_.VozlisceRazclenitve(s_->OdpiralnoVozlisce);
    return prvo != nullptr && a_.DodajList(f_, s_, 0, -1, prvo);
  }

  bool Interval() {
    if (s_->ZastaviceZakljucka != 0 || s_->Blokada != 0) return false;
    switch (d(16)) {
      case 'a':  // the start
        if (s_->Stopnja != STOPNJA_NIC) return false;
        if (!Dodaj(GLAVA_INTERVALA) || !Znak(d(17)) || !Dodaj("-}") || !a_.DodajList(f_, s_, 0) || !Dodaj("))"))
          return false;
        s_->Stopnja = STOPNJA_ZACETEK;
        return true;
      case 'b':  // the end
        if (s_->Stopnja != STOPNJA_ZACETEK || !KonecIntervala()) return false;
        s_->Stopnja = STOPNJA_KONEC;
        return true;
      case 'c':  // start and end in one node
        if (s_->Stopnja != STOPNJA_NIC) return false;
        if (!Dodaj(GLAVA_INTERVALA) || !Znak(d(17)) || !Znak(d(18)) || !Znak('}') || !a_.DodajList(f_, s_, 0) ||
            !Dodaj("))"))
          return false;
        s_->Stopnja = STOPNJA_KONEC;
        return true;
      default:
        return false;
    }
  }

  // The end letter goes into the open start; the start's leaf is rewritten
  // to run from the node chosen before this one to this node's last word.
  bool KonecIntervala() {
    if (s_->Dolzina == 0)
      return Znak(',') && Dodaj(GLAVA_INTERVALA) && Znak('-') && Znak(d(17)) && Znak('}') && a_.DodajList(f_, s_, 0) &&
             Dodaj("))");
    uint64_t k;
    if (!Najdi(*s_, "(-XLEb:{", &k)) return true;
    if (k + ODMIK_KONCA < s_->DolzinaNiza()) s_->Niz[k + ODMIK_KONCA] = d(17);
    const size_t oklepaj = std::string_view(s_->Niz, s_->DolzinaNiza()).find('[', k);
    if (oklepaj == std::string_view::npos || v_.Enota == 0) return true;
    // Without a node chosen at the position before, the words the leaf
    // should begin with are unknown: the end is refused.
    const int32_t p = v_.Enota - 1;
    if (p < 0 || p >= meje::POLOZAJEV) return false;
    const int32_t prejsnje = a_.poved.IzbranoVozlisce[p];
    if (a_.VozlisceRazclenitve(prejsnje) == nullptr) return false;
    s_->Dolzina = oklepaj;
    return a_.DodajList(prejsnje, s_, 0, -1, nullptr, 0, &v_) && Dodaj("))");
  }

  bool Cas() {
    if (!PrAnaliza1::SkupinaSeLahkoOdpre(*s_) || s_->Blokada != 0) return false;
    const uint8_t stopnja = s_->Stopnja;
    if (stopnja != STOPNJA_NIC && stopnja != STOPNJA_CAS_ODPRT && stopnja != STOPNJA_ODPRT_KVALIFIKATOR) return false;
    const bool nadaljevanje = d(16) == 'i' || d(16) == 'k';
    if (nadaljevanje) {
      if (stopnja == STOPNJA_NIC || d(20) != '-') return false;
      // The open time's "}" becomes the separator of the next component.
      if (!OdreziPri(s_, '}')) return false;
      s_->Niz[s_->Dolzina++] = ';';
    } else {
      if (stopnja != STOPNJA_NIC || !a_.ZapisiOdpiranjeSkupine(s_) || !Dodaj(GLAVA_CASA)) return false;
    }
    for (int32_t c = 0; c < 2; ++c) {
      if (d(16 + 4 * c) == '-') break;
      if ((c > 0 && !Znak(';')) || !Komponenta(16 + 4 * c)) return false;
    }
    if (!Znak('}')) return false;
    if (!(nadaljevanje ? ListOdZacetka() : a_.DodajList(f_, s_, 0)) || !Dodaj("))")) return false;
    if (!nadaljevanje) s_->OdpiralnoVozlisce = f_;
    const bool odprt = d(16) == 'h' || d(16) == 'j';
    if (odprt && d(20) == '-') s_->Stopnja = STOPNJA_CAS_ODPRT;
    else if (!nadaljevanje && !odprt) s_->Stopnja = STOPNJA_CAS;
    else s_->Stopnja = STOPNJA_CAS_DVA;
    return true;
  }

  // Word (w - 'a') of the node; false when the node has no such word.
  bool BesedaKomponente(char w, std::string_view* t) const {
    const char* b = "";
    int32_t n = 0;
    if (!a_.BesedaVozlisca(v_, w - 'a', &b, &n)) return false;
    *t = std::string_view(b, static_cast<size_t>(n));
    return true;
  }

  // The value after "'" in the lemma of element (w - 'a'), modulo 100;
  // false without one.
  bool VrednostLeme(char w, int32_t* n) const {
    const char* t = a_.VrednostElementaVozlisca(v_, w - 'a');
    if (t == nullptr) return false;
    *n = ZadnjiStevki(t);
    return true;
  }

  // One component described by letters z to z + 3: the component letter,
  // the kind, the word and the extra letter.
  bool Komponenta(int32_t z) {
    const char l = d(z), k = d(z + 1), w = d(z + 2), x = d(z + 3);
    char m1 = '-', m2 = '-';
    int32_t n1 = 0, n2 = 0;
    std::string_view t;
    const bool besedilo = k == 'a' || k == 'b' || k == 'c' || k == 'f' || k == 'g';
    if (besedilo && !BesedaKomponente(w, &t)) return false;
    // A lexicon value must come from an element the node has.
    if ((k == 'd' || k == 'e') && (w < 'a' || w - 'a' >= v_.SteviloElementov)) return false;
    switch (k) {
      case 'a':
      case 'g': {
        m1 = k == 'a' ? 'e' : 'E';
        m2 = 'e';
        n1 = ZadnjiStevki(t);
        size_t i = 0;
        while (i < t.size() && JeStevka(t[i])) ++i;
        if (i + 1 < t.size()) n2 = ZadnjiStevki(t.substr(i + 1));
        if (k == 'g') s_->Ocena -= 5000000;
        break;
      }
      case 'b':
        m1 = 'd';
        n1 = ZadnjiStevki(t);
        break;
      case 'c':
        m1 = !t.empty() && t[0] == '0' ? 'A' : 'a';
        n1 = ZadnjiStevki(t);
        s_->Ocena += 10000000;
        break;
      case 'd': {
        // Half, a quarter or three quarters before an hour: the minutes
        // count from the hour before it (an hour of 0 gives 99).
        m1 = 'b';
        const int32_t minut = x == 'a' ? 30 : x == 'b' ? 15 : x == 'c' ? 45 : -1;
        if (minut >= 0) {
          m2 = 'd';
          n2 = minut;
        }
        if (VrednostLeme(w, &n1) && minut >= 0) n1 = (n1 + 99) % 100;
        break;
      }
      case 'e':
        m1 = 'c';
        VrednostLeme(w, &n1);
        break;
      case 'f':
        m1 = 'A';
        n1 = ZadnjiStevki(t);
        s_->Ocena -= 10000000;
        break;
      default:
        break;
    }
    if (!Znak(l) || !Znak(',') || !Znak(m1) || !Znak('-')) return false;
    if (m1 == '-' ? !Dodaj("--") : !Dvomestno(n1)) return false;
    if (!Znak(',') || !Znak(m2)) return false;
    if (m2 == '-' ? !Dodaj("--") : !Dvomestno(n2)) return false;
    return Dodaj(",---");
  }

  bool Kvalifikator() {
    const uint8_t stopnja = s_->Stopnja;
    if (stopnja != STOPNJA_CAS && stopnja != STOPNJA_CAS_ODPRT && stopnja != STOPNJA_CAS_DVA) return false;
    uint64_t k;
    if (!Najdi(*s_, GLAVA_CASA, &k)) return false;
    const uint64_t mesto = k + (stopnja == STOPNJA_CAS_DVA ? ODMIK_DRUGEGA : ODMIK_PRVEGA);
    if (mesto >= s_->DolzinaNiza()) return false;
    s_->Niz[mesto] = d(16);
    if (!OdreziPri(s_, '[') || !ListOdZacetka() || !Dodaj("))")) return false;
    s_->Stopnja = stopnja == STOPNJA_CAS_ODPRT ? STOPNJA_ODPRT_KVALIFIKATOR : STOPNJA_CAS_KVALIFIKATOR;
    return true;
  }

  PrAnaliza1& a_;
  int32_t f_;
  const T_VOZLISCE_ANALIZE& v_;
  T_STANJE_ANALIZE_S* s_;
};

}  // namespace

int32_t PrAnaliza1::VstaviCas(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || stanje == nullptr) return 0;
  return RCas(*this, vozlisce, *v, stanje).Vstavi() ? 1 : 0;
}
