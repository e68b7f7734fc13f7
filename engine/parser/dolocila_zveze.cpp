// Modifier heads (PRS nodes): a modifier opens or continues a modifier
// group "(-PRF:" in front of a noun, or starts a dependent phrase
// "(-PFR:(-DPF:(-PRF:" after a head that asks for one. The group keeps the
// modifier's d18 as its letter 13 and d22 as its letter 15, which the next
// modifier and a following preposition (PRV) must fit.
//
// The preposition heads are in dolocila_zveze_predlog.cpp.
#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

bool Med(char c, const char* crke) { return PrAnaliza1::CrkaMed(c, crke); }

class RDolocilo {
 public:
  RDolocilo(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), s_(s), v_(a.vozlisca[f]) {}

  int32_t Vstavi() {
    const uint8_t zak = s_->ZastaviceZakljucka;
    if ((zak & 0x04) || (s_->ZastavicaB & 0x01)) return 0;
    if (d(18) == 'l' && a_.DolzinaBesede(v_.Enota) > 0 && Med(a_.BesediloBesede(v_.Enota)[0], "lL")) return 0;
    if (d(16) == 'v') s_->Razred = 1;
    if (d(18) != 'm' && ((zak & 0x10) || s_->Vrsta == 10)) return 0;

    const bool vTejZvezi = !(s_->ZastaviceBesede & 0x0010) || a_.VrniParameterJezika(11) != 0 || d(23) == 'd' ||
                           (s_->ZastavicaA & 0x10);
    if (vTejZvezi ? !((s_->ZastavicaB & 0x04) ? Nadaljuj() : Odpri()) : !OdvisnaZveza()) return 0;

    l(13) = d(18);
    l(15) = d(22);
    if (d(16) == 'v') {
      if (!Dodaj("(-VPRro")) return 0;
      s_->Oznaka = '*';
    } else {
      const char* t = a_.OznakaElementaVozlisca(v_, 0);
      if (!Dodaj("(-PRS") || !a_.DodajCrkoVZvezo(s_, d(16))) return 0;
      if (d(18) == 'c' && oznaka::Crka(t, 0) == 'R' && oznaka::Crka(t, 6) == 'n') s_->Lastnosti |= 0x10;
    }
    if (!a_.DodajCrkoVZvezo(s_, ':') || !a_.DodajList(f_, s_, 2) || !a_.DodajCrkoVZvezo(s_, ')')) return 0;
    return PrAnaliza1::ZdruziSVozliscem(s_->Crke1, v_) ? 1 : 0;
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  char& l(int32_t n) { return s_->Crke1[n - 1]; }
  bool Dodaj(const char* t) { return a_.DodajVZvezo(s_, t); }
  void Odprtih(int32_t n) { s_->OdprtihOklepajev = static_cast<int16_t>(s_->OdprtihOklepajev + n); }

  // A further modifier of the open group.
  bool Nadaljuj() {
    if (d(17) == 'n' || (l(15) == 'n' && d(20) == 'n') || (l(13) == 'm' && l(15) != d(16)) ||
        (l(18) == 'n' && l(13) != 'm'))
      return false;
    if (!a_.DodajCrkoVZvezo(s_, ',')) return false;
    uint8_t& b = s_->ZastavicaB;
    // The group may end here unless it waits for a word that follows.
    const bool caka = (b & 0x20) && !(b & 0x10) && a_.BesedaNiTropicje(v_.Enota + 1);
    if (!caka && s_->SteviloClanov == 0 && l(15) != 'n' && !(s_->ZastaviceBesede & 0x0004)) b |= 0x02;
    else b &= ~0x02;
    if ((b & 0x10) && l(13) != d(18)) s_->Ocena -= 500000000;
    if (d(20) == 'n') s_->ZastavicaA |= 0x01;
    if (d(21) == 'n') b |= 0x01;
    s_->ZastaviceBesede |= 0x0001;
    return true;
  }

  // A new modifier group: inside an open prepositional phrase, after a
  // wrapper to be inserted, or in front of the noun to come.
  bool Odpri() {
    const uint8_t zak = s_->ZastaviceZakljucka;
    uint16_t& w = s_->ZastaviceBesede;
    uint8_t &za = s_->ZastavicaA, &zb = s_->ZastavicaB;
    if (za & 0x04) {
      if (d(20) == 'n' || !Dodaj(",(-DPF:(-PRF:")) return false;
      Odprtih(2);
      // The group stays open for a further modifier ("v zelo lepi veliki
      // hiši"): the phrase's head is closed by the noun, not by this one.
      zb = zb & ~0x02;
      if (s_->Globina > 0 && !Med(l(18), "salgn")) s_->Ocena -= 80000;
    } else {
      if (zak & 0x10) {
        if ((l(16) == 'n' && d(21) == 'n') || !Dodaj(",(-PFR:(-DPF:(-PRF:")) return false;
        Odprtih(3);
        za |= 0x04;
      } else if (!(zak & 0x40) || (w & 0x0004) || s_->Dolzina == 0) {
        if (s_->Dolzina > 0 && !(w & 0x0008) && !a_.DodajCrkoVZvezo(s_, ',')) return false;
        PrAnaliza1::OznaciTockoVstavljanja(s_);
        if (!Dodaj("(-PRF:")) return false;
        Odprtih(1);
      } else {
        if (!a_.VstaviNaTocko(s_, s_->TockaVstavljanja, "(-PRF:") || !a_.DodajCrkoVZvezo(s_, ',')) return false;
        Odprtih(1);
      }
      if (w & 0x0002) {
        if (d(20) == 'n') return false;
        w &= ~0x0002;
        zb = (zb & ~0x02) | 0x01;
      } else {
        if (s_->SteviloClanov == 0 && d(19) != 'n' && !(w & 0x0004)) zb |= 0x02;
        if (d(20) == 'n') za |= 0x01;
        if (d(21) == 'n') zb |= 0x01;
      }
    }
    w |= 0x0001;
    zb |= 0x04;
    s_->ZastaviceZakljucka |= 0x01;
    return true;
  }

  // A modifier that starts a dependent phrase of the current head.
  bool OdvisnaZveza() {
    if (a_.VrniParameterJezika(1) == 0 || d(16) == 'v' || (d(20) == 'n' && d(21) == 'n')) return false;
    if (!PrAnaliza1::DopuscaOdvisno(l(17))) s_->Ocena -= 10000000;
    if (!a_.NaloziSkupino(s_)) return false;
    l(3) = 'r';
    if (!a_.DodajCrkoVZvezo(s_, ',')) return false;
    PrAnaliza1::OznaciTockoVstavljanja(s_);
    if (!Dodaj("(-PFR:(-DPF:(-PRF:")) return false;
    Odprtih(3);
    s_->Globina = 1;
    s_->ZastaviceZakljucka = (s_->ZastaviceZakljucka & 0x08) | 0x01;
    s_->ZastavicaB = 4;
    s_->ZastaviceBesede = 1;
    s_->ZastavicaA = 4;
    return true;
  }

  PrAnaliza1& a_;
  int32_t f_;
  T_STANJE_ANALIZE_S* s_;
  const T_VOZLISCE_ANALIZE& v_;
};

}  // namespace

int32_t PrAnaliza1::VstaviPRS(int32_t f, T_STANJE_ANALIZE_S* s) {
  if (s == nullptr || VozlisceRazclenitve(f) == nullptr) return 0;
  return RDolocilo(*this, f, s).Vstavi();
}
