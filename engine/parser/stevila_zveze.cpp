// Number groups, dates, intervals and times of day: the categories of phrase
// nodes that no other rule family handles, the steps the families share,
// and the number groups (PCP, SCP).
//
// A PCP node writes a number or amount group under a
// "(-PDOc:(-SFR:(-DSF:(-PFR:(-DPF:" frame; an SCP node completes it with a
// "(-JED:(-SAM" head. Word and lemma texts are copied through the state's
// bounded appends, so a number that does not fit refuses the node.
#include <cstring>
#include <initializer_list>

#include "engine/parser/analiza1.h"

namespace {

bool JeKategorija(const T_VOZLISCE_ANALIZE& v, const char* k) { return std::strncmp(v.Opis, k, 3) == 0; }

}  // namespace

int32_t PrAnaliza1::VstaviStevilo(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || stanje == nullptr) return 0;
  if (JeKategorija(*v, "PCP") || JeKategorija(*v, "SCP")) return VstaviStevilko(vozlisce, stanje);
  for (const char* k : {"DXP", "DXD", "DXM", "DXL", "DXT"})
    if (JeKategorija(*v, k)) return VstaviDatum(vozlisce, stanje);
  for (const char* k : {"DXE", "DXC", "DXN"})
    if (JeKategorija(*v, k)) return VstaviCas(vozlisce, stanje);
  return 0;
}

// --- steps shared with the conjunctions and the date and time rules ---

const TOznakaBesede* PrAnaliza1::BranjeElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const {
  if (vhod == nullptr || e < 0 || e >= v.SteviloElementov || e >= T_VOZLISCE_ANALIZE::ELEMENTOV) return nullptr;
  const int32_t r = v.Branja[e];
  return r < 0 || r >= vhod->steviloOznak ? nullptr : &vhod->oznake[r];
}

const char* PrAnaliza1::LemaElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const {
  const TOznakaBesede* b = BranjeElementaVozlisca(v, e);
  if (b == nullptr || b->idGesla == 0 || zbirka == nullptr) return nullptr;
  return zbirka->VrniLemo(b->idGesla, nullptr, 0, 0);
}

const char* PrAnaliza1::VrednostElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const {
  const char* lema = LemaElementaVozlisca(v, e);
  const char* narekovaj = lema ? std::strchr(lema, '\'') : nullptr;
  return narekovaj ? narekovaj + 1 : nullptr;
}

bool PrAnaliza1::BesedaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t k, const char** t, int32_t* n) const {
  if (k < 0 || k >= v.SteviloBesed) return false;
  const int64_t p = static_cast<int64_t>(v.Enota) + k;
  if (p > INT32_MAX || Beseda(static_cast<int32_t>(p)) < 0) return false;
  *t = BesediloBesede(static_cast<int32_t>(p));
  *n = DolzinaBesede(static_cast<int32_t>(p));
  return true;
}

bool PrAnaliza1::BesediloVozlisca(const T_VOZLISCE_ANALIZE& v, const char** t, int32_t* n) const {
  const char* prva = nullptr;
  const char* zadnja = nullptr;
  int32_t dolzina = 0, dolzinaZadnje = 0;
  if (!BesedaVozlisca(v, 0, &prva, &dolzina) || !BesedaVozlisca(v, v.SteviloBesed - 1, &zadnja, &dolzinaZadnje))
    return false;
  if (zadnja < prva) return false;
  const int64_t skupaj = (zadnja - prva) + static_cast<int64_t>(dolzinaZadnje);
  if (skupaj > INT32_MAX) return false;
  *t = prva;
  *n = static_cast<int32_t>(skupaj);
  return true;
}

bool PrAnaliza1::SkupinaSeLahkoOdpre(const T_STANJE_ANALIZE_S& s) {
  return s.ZastaviceZakljucka == 0 ||
         (s.ZastaviceZakljucka == 65 && s.ZastaviceBesede == 0 && s.ZastavicaA == 0 && s.ZastavicaB == 0);
}

bool PrAnaliza1::ZapisiOdpiranjeSkupine(T_STANJE_ANALIZE_S* s) {
  if ((s->ZastaviceZakljucka & ZAKLJUCEK_VSTAVI_40) == 0) return DodajVZvezo(s, "(-PDOc:");
  if (s->Vrsta == 3 || s->Vrsta == 21) return false;
  return VstaviNaTocko(s, s->TockaVstavljanja, "(-PDOc:") && DodajCrkoVZvezo(s, ',');
}

// --- number groups ---

namespace {

// One PCP or SCP node entered into one state.
class RStevilka {
 public:
  RStevilka(PrAnaliza1& a, int32_t f, const T_VOZLISCE_ANALIZE& v, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), v_(v), s_(s) {}

  bool Stevilka() {
    if (!PrAnaliza1::SkupinaSeLahkoOdpre(*s_) || s_->ZastaviceBesede != 0 || s_->ZastavicaA != 0 ||
        s_->ZastavicaB != 0 || s_->Blokada != 0 || !PrAnaliza1::ZdruziSVozliscem(s_->Crke1, v_))
      return false;
    if (d(23) == 'a') s_->Ocena -= 100000;
    bool ok;
    if (s_->ZastaviceZakljucka & ZAKLJUCEK_VSTAVI_40) {
      if (s_->Vrsta == 3 || s_->Vrsta == 21) return false;
      ok = a_.VstaviNaTocko(s_, s_->TockaVstavljanja, "(-PDOc:(-SFR:(-DSF:") && Dodaj(",(-PFR:(-DPF:");
    } else {
      ok = Dodaj("(-PDOc:(-SFR:(-DSF:(-PFR:(-DPF:");
    }
    if (!ok) return false;
    const int32_t elementov = v_.SteviloElementov;
    const int32_t zadnji = elementov == 2 ? 1 : -1;  // the element a number's leaf covers
    switch (d(17)) {
      case 'g':
        if (a_.kodaJezika == KODA_DE) s_->Ocena += 2000000;
        ok = IzLeksikona("(-STVgb:{") || (!ImaGeslo() && Dodaj("(-STVga:{") && Glavnik());
        ok = ok && Znak('}') && a_.DodajList(f_, s_, 0, zadnji);
        break;
      case 'v':
        if (!ImaGeslo() && a_.kodaJezika == KODA_SL) s_->Ocena -= 2000000;
        ok = IzLeksikona("(-STVvb:{") || (!ImaGeslo() && Dodaj("(-STVva:{") && Vrstilni());
        ok = ok && Znak('}') && a_.DodajList(f_, s_, 0, zadnji);
        break;
      default:
        ok = Dodaj("(-PRV") && Znak(d(16)) && Znak(':') && a_.DodajList(f_, s_, 1, d(18) == 'a' ? 0 : zadnji);
        break;
    }
    if (ok && d(18) == 'a') ok = Dodaj("),(-PRV") && Znak(d(16)) && Znak(':') && a_.DodajList(f_, s_, 1, 1);
    if (!ok || !Dodaj(")))")) return false;
    s_->Crke1[12] = 'a';
    s_->ZastaviceZakljucka = ZAKLJUCEK_LIST;
    s_->ZastaviceBesede = 1;
    s_->ZastavicaA = s_->ZastavicaB = 1;
    return true;
  }

  bool Samostalnik() {
    if (s_->ZastaviceZakljucka != ZAKLJUCEK_LIST || s_->Crke1[12] != 'a' || s_->Blokada != 0 ||
        !PrAnaliza1::ZdruziSVozliscem(s_->Crke1, v_))
      return false;
    s_->ZastaviceZakljucka = 0;
    if (!Dodaj(",(-JED:(-SAM") || !Znak(d(9)) || !Znak(':') || !a_.DodajList(f_, s_, 1) || !Dodaj(")))))"))
      return false;
    if (a_.kodaJezika == KODA_SL) s_->Ocena += 800000;
    s_->Stopnja = 1;
    return true;
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  bool Dodaj(const char* t) { return a_.DodajVZvezo(s_, t); }
  bool Znak(char z) { return a_.DodajCrkoVZvezo(s_, z); }

  bool ImaGeslo() const {
    const TOznakaBesede* b = a_.BranjeElementaVozlisca(v_, 0);
    return b != nullptr && b->idGesla != 0;
  }

  // The lexicon's value of the number: the text after "'" of the first
  // element's lemma, "0" without one. False (not written) without an entry.
  bool IzLeksikona(const char* glava) {
    if (!ImaGeslo()) return false;
    const char* vrednost = a_.VrednostElementaVozlisca(v_, 0);
    return Dodaj(glava) && Dodaj(vrednost ? vrednost : "0");
  }

  // A cardinal as written: "&fracNM;" as "N/M", other texts whole (English
  // decimal points and thousands commas swapped).
  bool Glavnik() {
    const char* t = "";
    int32_t n = 0;
    if (!a_.BesedaVozlisca(v_, 0, &t, &n)) return false;
    if (n >= 7 && std::strncmp(t, "&frac", 5) == 0) return Znak(t[5]) && Znak('/') && Znak(t[6]);
    for (int32_t i = 0; i < n; ++i) {
      char c = t[i];
      if (a_.kodaJezika == KODA_EN && (c == ',' || c == '.')) c = c == ',' ? '.' : ',';
      if (!Znak(c)) return false;
    }
    return true;
  }

  // An ordinal as written; a Slovenian ordinal's final '.' is left out.
  bool Vrstilni() {
    const char* t = "";
    int32_t n = 0;
    if (!a_.BesedaVozlisca(v_, 0, &t, &n)) return false;
    if (a_.kodaJezika == KODA_SL && n >= 2 && t[n - 1] == '.') --n;
    return s_->DodajZnake(t, static_cast<uint64_t>(n), &a_.prekoracitev) == 0;
  }

  PrAnaliza1& a_;
  int32_t f_;
  const T_VOZLISCE_ANALIZE& v_;
  T_STANJE_ANALIZE_S* s_;
};

}  // namespace

int32_t PrAnaliza1::VstaviStevilko(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || stanje == nullptr) return 0;
  RStevilka r(*this, vozlisce, *v, stanje);
  return (std::strncmp(v->Opis, "PCP", 3) == 0 ? r.Stevilka() : r.Samostalnik()) ? 1 : 0;
}
