// The head group of a noun-phrase head (JED node), chosen by d16: a
// pronoun-like head "(-SAZ", a numeral "(-STSg" with its value, a relative
// standing for a noun "(-PRZ", a head with a related entry, a personal pronoun "(-OSZ", a
// relative "(-VPRp"/"(-VPRs", a capitalised name "(-PRVo", or the plain
// head "(-SAM".
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/records/znaki_entitet.h"
#include "engine/parser/oznaka.h"

namespace {

bool Med(char c, const char* crke) { return PrAnaliza1::CrkaMed(c, crke); }

// Description properties the plain head reads of its reading.
enum : int32_t {
  OPIS_DOPOLNILO_40 = 0x40,
  OPIS_DOPOLNILO_2000 = 0x2000,
  OPIS_DOPOLNILO_100000 = 0x100000,
};
// Kind of a description whose related description and entry a head writes.
constexpr int32_t VRSTA_SORODNEGA_OPISA = 2;
// Relation code of the description written for such a head.
constexpr int32_t KODA_SORODNEGA_JEDRA = 252;

class RGlavaJED {
 public:
  RGlavaJED(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), s_(s), v_(a.vozlisca[f]) {}

  bool Zapisi() {
    const char d16 = d(16);
    if (d16 == 'v') {
      s_->Ocena -= a_.kodaJezika == KODA_SL ? 675000 : 100000;
      if (d(9) == 'd') s_->Ocena -= 10000000;
    }
    switch (d16) {
      case 'e': case 'k': case 'z': {
        const char crke[] = {d16, d(9), d(4), ':', 0};
        if (!Dodaj("(-JED:(-SAZ") || !Dodaj(crke) || !a_.DodajList(f_, s_, 1) || !Dodaj("))")) return false;
        s_->Zastavice2 |= 0x0001;
        return true;
      }
      case 'g': return Stevnik();
      case 'l': {
        if (s_->OznakaL == 'l') return false;
        // A relative standing for a noun gives way to the same word as the
        // modifier of a noun after it ("katere stvari se jim zdijo ...").
        s_->Ocena -= 1000000;
        s_->OznakaL = 'l';
        const char crke[] = {d(9), d(4), ':', 0};
        return Dodaj("(-JED:(-PRZ") && Dodaj(crke) && a_.DodajList(f_, s_, 1) && Dodaj("))");
      }
      case 'm': case 'n': return SSorodnim(d16 == 'n');
      case 'o': return OsebniZaimek();
      case 'q': case 'r': {
        if (s_->ZastavicaA & 0x04) return false;
        if (d16 == 'q') s_->Ocena -= d(6) == 'i' ? 15000000 : 1000000;
        s_->Oznaka = '*';
        const char crke[] = {d(9), ':', 0};
        return Dodaj(d16 == 'q' ? "(-JED:(-VPRp" : "(-JED:(-VPRs") && Dodaj(crke) && a_.DodajList(f_, s_, 1) &&
               Dodaj("))");
      }
      case 'u':
        if (a_.DolzinaBesede(v_.Enota) <= 0 || !JeVelikaCrka(a_.BesediloBesede(v_.Enota))) return false;
        s_->Ocena -= 10000000;
        return Dodaj("(-JED:(-PRVo:") && a_.DodajList(f_, s_, 1) && Dodaj("))");
      default: return Samostalnik();
    }
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  bool Dodaj(const char* t) { return a_.DodajVZvezo(s_, t); }
  bool DodajZnak(char c) { return a_.DodajCrkoVZvezo(s_, c); }
  const char* Oznaka() const { return a_.OznakaElementaVozlisca(v_, 0); }

  // A numeral: "a" and the word itself without a lexicon entry, "b" and the
  // value after the "'" of the entry's lemma ("dva'2") with one.
  bool Stevnik() {
    const TOznakaBesede* b = a_.BranjeElementaVozlisca(v_, 0);
    const bool zGeslom = b != nullptr && b->idGesla != 0;
    const char crke[] = {zGeslom ? 'b' : 'a', d(4), d(7), ':', '{', 0};
    if (!Dodaj("(-JED:(-STSg") || !Dodaj(crke)) return false;
    if (zGeslom) {
      const char* vrednost = a_.VrednostElementaVozlisca(v_, 0);
      if (!Dodaj(vrednost != nullptr ? vrednost : "0")) return false;
    } else {
      // The word is copied within the string's limit; English writes the
      // decimal comma and the thousands point the other way round.
      const char* t = a_.BesediloBesede(v_.Enota);
      for (int32_t i = 0, n = a_.DolzinaBesede(v_.Enota); i < n; ++i) {
        char c = t[i];
        if (a_.kodaJezika == KODA_EN && (c == ',' || c == '.')) c = c == ',' ? '.' : ',';
        if (!DodajZnak(c)) return false;
      }
    }
    if (!DodajZnak('}') || !a_.DodajList(f_, s_, 0) || !Dodaj("))")) return false;
    s_->Lastnosti |= 0x01;
    return true;
  }

  // A head written with the related description and entry of its last
  // element's reading (whose description must be of the related kind); the
  // reading's own ids are put back whatever the outcome.
  bool SSorodnim(bool dvojni) {
    const TOznakaBesede* r = a_.BranjeElementaVozlisca(v_, v_.SteviloElementov - 1);
    const int32_t i = r != nullptr ? r->opisi[0] : 0;
    int32_t vrsta = 0;
    if (i == 0 || a_.zbirka == nullptr ||
        a_.zbirka->VrniLastnostiOpisa(i, &vrsta, nullptr, nullptr, nullptr, nullptr, nullptr) < 0 ||
        vrsta != VRSTA_SORODNEGA_OPISA)
      return false;
    PrAnaliza1::RSorodnoBranje sorodno(a_.zbirka, r);
    sorodno.ZamenjajOpis(KODA_SORODNEGA_JEDRA);
    sorodno.ZamenjajGeslo();
    const char sam[] = {d(9), ':', 0};
    if (!dvojni) {
      s_->Ocena -= 300000;
      return Dodaj("(-JED:(-SAM") && Dodaj(sam) && a_.DodajList(f_, s_, 2) && Dodaj("))");
    }
    return Dodaj("(-JED:(-SAM") && Dodaj(sam) && a_.DodajList(f_, s_, 1, 0) && Dodaj(")),(-IMPd:(-SAM") &&
           Dodaj(sam) && a_.DodajList(f_, s_, 2, 1) && Dodaj("))");
  }

  // A personal pronoun; a clitic (tag letter 9 'd') cannot stand where a
  // closing wrapper is due nor inside an open prepositional phrase.
  bool OsebniZaimek() {
    const char* t = Oznaka();
    const bool naslonka = oznaka::Crka(t, 8) == 'd';
    const uint8_t zak = s_->ZastaviceZakljucka;
    if (zak & (0x08 | 0x40)) {
      if (naslonka) return false;
    } else if (naslonka) {
      s_->ZastaviceBesede |= 0x1000;
      if ((zak & 0x40) || (s_->ZastavicaA & 0x04) || (s_->ZastavicaB & 0x04)) return false;
    }
    const bool nemskiVikanje = a_.kodaJezika == KODA_DE && d(7) == 'v';
    if (nemskiVikanje && a_.steviloStavkov > 0 && v_.Enota > a_.stavki[0].Zacetek) s_->Ocena += 10;
    const char vrsta = a_.VrniParameterJezika(16) == 0 ? '-' : oznaka::Crka(t, 1) == 'o' ? 'n' : 'p';
    const char crke[] = {vrsta, d(9), d(4), d(7), ':', 0};
    if (!Dodaj("(-JED:(-OSZ") || !Dodaj(crke) || !a_.DodajList(f_, s_, 0) || !Dodaj("))")) return false;
    if (nemskiVikanje && v_.Enota > 0 && a_.DolzinaBesede(v_.Enota - 1) > 0 &&
        Med(a_.BesediloBesede(v_.Enota - 1)[0], ",;"))
      s_->Ocena += 1;
    return true;
  }

  // The plain head.
  bool Samostalnik() {
    const char d21 = d(21), d19 = d(19);
    if (d21 != '-' && d(4) == 'm' && d(5) == 'e' && d(6) == 'i') return false;
    if (a_.kodaJezika == KODA_DE) {
      const char t2 = oznaka::Crka(Oznaka(), 1);
      if ((Med(t2, "nk") && d(4) == 's') || Med(t2, "im")) {
        if ((s_->ZastaviceZakljucka & 0x10) || s_->ZastavicaA != 0) s_->Ocena -= 100000;
      } else if (t2 == 'o') {
        s_->Ocena -= 1000;
      }
    }
    const char sam[] = {d(9), d21 == 'm' && d19 == 'i' ? ';' : ':', 0};
    if (!Dodaj("(-JED:(-SAM") || !Dodaj(sam)) return false;
    bool list;
    if (v_.SteviloElementov >= 2 && d19 == 'm') list = a_.DodajList(f_, s_, 2, d21 == 'i' ? 0 : -1);
    else if (d21 == '-') list = a_.DodajList(f_, s_, 1, -1, nullptr, 0, nullptr, &s_->Zastavice2);
    else list = a_.DodajList(f_, s_, 1, 0);
    if (!list || !Dodaj("))")) return false;

    // What the head's descriptions say of the complements it takes.
    if (const TOznakaBesede* b = a_.BranjeElementaVozlisca(v_, 0); b != nullptr && a_.zbirka != nullptr) {
      for (uint64_t k = 0;; ++k) {
        const int32_t id = b->VrniId(k);
        if (id == 0) break;
        char razred = '-';
        int32_t lastnosti = 0;
        a_.zbirka->VrniLastnostiOpisa(id, nullptr, nullptr, &razred, &lastnosti, nullptr, nullptr);
        if (razred == 'c' || razred == 'C') {
          s_->ZastaviceBesede |= razred == 'c' ? 0x0080 : 0x0180;
          break;
        }
        if (lastnosti & OPIS_DOPOLNILO_40) s_->Zastavice2 |= 0x0020;
        if (lastnosti & OPIS_DOPOLNILO_2000) s_->Zastavice2 |= 0x0040;
        if (lastnosti & OPIS_DOPOLNILO_100000) s_->Zastavice2 |= 0x0080;
      }
    }
    // After a particle that asks for a head of its own (kind 3) only a
    // singular accusative head with a description of class 'c' goes on.
    if (s_->Vrsta == 3) {
      if (!(s_->ZastaviceBesede & 0x0080) || d(5) != 'e' || d(6) != 't') return false;
      s_->ZastaviceBesede |= 0x0100;
      s_->Vrsta = 0;
    }
    return true;
  }

  PrAnaliza1& a_;
  int32_t f_;
  T_STANJE_ANALIZE_S* s_;
  const T_VOZLISCE_ANALIZE& v_;
};

}  // namespace

bool PrAnaliza1::GlavaJED(int32_t f, T_STANJE_ANALIZE_S* s) {
  if (s == nullptr || VozlisceRazclenitve(f) == nullptr) return false;
  return RGlavaJED(*this, f, s).Zapisi();
}
