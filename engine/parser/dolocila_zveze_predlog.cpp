// Preposition-like heads (PRV nodes): a node opens a prepositional phrase
// "(-PFR:(-DPF:", a further "(-DPF:" level inside an open one, or a
// dependent phrase of the current head; then its head group is written
// (dolocila_zveze_glave.cpp) and the phrase's agreement letters are unified
// with the node's. The phrase keeps its sort in letter 14 and the head's
// d21 in letter 18; the depth count is the number of "(-DPF:" levels.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

namespace {

bool Med(char c, const char* crke) { return PrAnaliza1::CrkaMed(c, crke); }

// (sort of the open phrase, d21) pairs with which a preposition of d20 'd'
// nests inside a phrase that is already nested.
constexpr const char* kGnezdenja[] = {"gs", "vg", "dg", "-g", "va", "ag", "ak", "ns"};

class RPredlog {
 public:
  RPredlog(PrAnaliza1& a, int32_t f, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), s_(s), v_(a.vozlisca[f]) {}

  int32_t Vstavi() {
    if ((s_->ZastaviceZakljucka & 0x04) || (s_->ZastavicaA & 0x01)) return 0;
    if (d(21) == 'r') {
      if ((s_->ZastavicaA & 0x04) || (s_->ZastaviceBesede & (0x0040 | 0x0020))) return 0;
      s_->Razred = 1;
    }
    bool g = false;
    const bool vTejZvezi = !(s_->ZastaviceBesede & 0x0010) || P(11) || d(23) == 'd' || (s_->ZastavicaA & 0x10);
    if (vTejZvezi ? !((s_->ZastavicaA & 0x04) ? Gnezdi() : Odpri(&g)) : !OdvisnaZveza()) return 0;

    if (d(21) == 'p' && (s_->ZastaviceBesede == 0 || (l(2) != 'e' && !(s_->ZastaviceBesede & 0x0200)))) return 0;
    l(18) = d(21);
    if (!a_.GlavaPRV(f_, s_) || !a_.DodajVZvezo(s_, "))")) return 0;
    Odprtih(-1);
    if (!Zdruzi()) return 0;
    if (g) s_->ZastavicaB |= 0x01;
    if (d(18) == 'v') s_->Ocena -= 500000;
    if (s_->Vrsta == 10) s_->Vrsta = 11;
    return 1;
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  char& l(int32_t n) { return s_->Crke1[n - 1]; }
  bool P(int32_t koda) { return a_.VrniParameterJezika(koda) != 0; }
  void Odprtih(int32_t n) { s_->OdprtihOklepajev = static_cast<int16_t>(s_->OdprtihOklepajev + n); }
  // After an open modifier group the preposition must be of the sort the
  // group named (d22 of its last modifier; '-' admits 'o' and 'p').
  bool UstrezaDolocilom() { return l(15) == d(16) || (l(15) == '-' && Med(d(16), "op")); }

  // Parameter 10: d23 'd' requires a wrapper due at the insertion point,
  // 'n' none. False refuses.
  bool PreveriVrivanje() {
    const bool vstavi = (s_->ZastaviceZakljucka & 0x10) != 0;
    return !((d(23) == 'd' && !vstavi) || (d(23) == 'n' && vstavi));
  }

  // A further "(-DPF:" level inside the open prepositional phrase.
  bool Gnezdi() {
    const int32_t globina = s_->Globina;
    if (globina >= a_.VrniParameterJezika(5)) return false;
    const char l14 = l(14), d21 = d(21);
    const bool sl = a_.kodaJezika == KODA_SL;
    const bool vSkupini = (s_->ZastavicaA & 0x08) != 0;
    if (d(20) == 'd' && l14 != 'c') {
      bool dovoljeno = (l14 == 'k' && d21 == 'k' && d(16) == 'p');
      if (globina != 0) {
        for (const char* par : kGnezdenja) dovoljeno = dovoljeno || (l14 == par[0] && d21 == par[1]);
        dovoljeno = dovoljeno || (s_->Razred == 1 && d21 == 's');
      } else {
        dovoljeno = dovoljeno || (l14 == 'g' && d21 == 'g') || (l14 == 'v' && d21 == 'v' && vSkupini);
      }
      if (!dovoljeno) return false;
      if (globina != 0 && d21 == 'g') {
        if (l14 == 'd') s_->Ocena -= 30000000;
        else if (l14 == '-') s_->Ocena -= 100000;
      }
    }
    if (sl && d(12) == 'n' && l14 == 'l') s_->Ocena -= 15000;
    if (l14 == 'v' && d21 == 'v' && vSkupini) s_->Ocena += 300000;
    else if (sl && d(18) != 'd') s_->Ocena += 5;
    if (l14 == '-' && d(18) != '-' && d(18) != 'd') l(14) = d(18) == 'v' ? 's' : d(18);

    if (s_->ZastavicaB & 0x04) {
      if (!UstrezaDolocilom() || (l(13) == 'm' && d(17) == 'n')) return false;
      if (!a_.DodajCrkoVZvezo(s_, ')')) return false;
      Odprtih(-1);
      if (!a_.DodajCrkoVZvezo(s_, ',')) return false;
      s_->ZastavicaB = 1;
      if (vSkupini && s_->SteviloClanov == 0) s_->TockaVstavljanja = 0;
      s_->ZastaviceBesede &= ~0x0001;
    } else if ((s_->ZastaviceZakljucka & 0x40) && vSkupini) {
      if (!a_.VstaviNaTocko(s_, s_->TockaVstavljanja, "(-DPF:")) return false;
      Odprtih(1);
      if (!a_.DodajCrkoVZvezo(s_, ',')) return false;
      s_->ZastaviceZakljucka &= ~0x40;
      s_->TockaVstavljanja = 0;
    } else {
      if (!a_.DodajVZvezo(s_, ",(-DPF:")) return false;
      Odprtih(1);
    }

    ++s_->Globina;
    const bool prazno = s_->SteviloClanov == 0;
    if (s_->Globina < 2) {
      if (P(10)) {
        if (!PreveriVrivanje()) return false;
        if (Med(d(23), "dn")) NastaviA2(prazno);
      } else {
        NastaviA2(!(s_->ZastaviceZakljucka & 0x10) && prazno);
      }
    } else {
      if (l(14) == 's' || d(19) == 's') return false;
      NastaviA2(false);
    }
    s_->ZastaviceBesede &= ~0x0001;
    s_->ZastavicaB &= ~0x01;
    s_->ZastavicaA &= ~0x08;
    return true;
  }

  void NastaviA2(bool da) {
    if (da) s_->ZastavicaA |= 0x02;
    else s_->ZastavicaA &= ~0x02;
  }

  // A new prepositional phrase. *g: the mark that closes the phrase's head
  // (B 0x01) at the end.
  bool Odpri(bool* g) {
    const uint8_t zak = s_->ZastaviceZakljucka;
    const uint16_t w = s_->ZastaviceBesede;
    *g = P(9) && d(16) == 's' && (!(zak & 0x10) || !PrAnaliza1::NizZvezeVsebuje(*s_, "(-CLNd"));
    if (s_->ZastavicaB & 0x04) {
      if (!UstrezaDolocilom()) return false;
      if ((l(13) == 'm' && d(17) == 'n') || (Med(l(13), "ja") && d(19) != 'd')) return false;
      if (Med(d(21), "jls")) s_->Ocena -= a_.kodaJezika == KODA_DE ? 2000000 : 1000;
      if (!a_.VstaviNaTocko(s_, s_->TockaVstavljanja, notacija::kOvojPredloga) || !a_.DodajCrkoVZvezo(s_, ')')) return false;
      Odprtih(1);
      if (!a_.DodajCrkoVZvezo(s_, ',')) return false;
      s_->ZastavicaB = 1;
      s_->ZastaviceBesede &= ~0x0001;
    } else if (!(zak & 0x40) || (w & (0x0008 | 0x0004)) || s_->Dolzina == 0) {
      if (s_->Dolzina > 0 && (!(w & 0x0008) || (zak & 0x10)) && !a_.DodajCrkoVZvezo(s_, ',')) return false;
      if (!(zak & 0x10)) PrAnaliza1::OznaciTockoVstavljanja(s_);
      if (!a_.DodajVZvezo(s_, notacija::kOvojPredloga)) return false;
      Odprtih(2);
    } else {
      if ((s_->Vrsta == 3 || s_->Vrsta == 21) && !Med(d(21), "gk")) return false;
      if (!a_.VstaviNaTocko(s_, s_->TockaVstavljanja, notacija::kOvojPredloga)) return false;
      Odprtih(2);
      if (!a_.DodajCrkoVZvezo(s_, ',')) return false;
      s_->ZastaviceBesede &= ~0x0001;
    }
    s_->Globina = 1;
    s_->ZastavicaA |= 0x04;
    s_->ZastaviceZakljucka |= 0x01;
    const bool prazno = s_->SteviloClanov == 0;
    if (P(10)) {
      if (!PreveriVrivanje()) return false;
      if (Med(d(23), "dn") && prazno) s_->ZastavicaA |= 0x02;
    } else if (prazno && (!(s_->ZastaviceZakljucka & 0x10) || d(16) == 's')) {
      s_->ZastavicaA |= 0x02;
    }
    l(14) = Med(d(21), "acglnv") ? d(21) : d(18) == 'v' ? 's' : d(18);
    return true;
  }

  // A prepositional phrase that depends on the current head.
  bool OdvisnaZveza() {
    if (!P(1) || Med(d(18), "sv") || d(21) == 'r') return false;
    if (!PrAnaliza1::DopuscaOdvisno(l(17))) s_->Ocena -= 10000000;
    if (!a_.NaloziSkupino(s_)) return false;
    l(3) = 'r';
    if (s_->Dolzina > 0 && !a_.DodajCrkoVZvezo(s_, ',')) return false;
    PrAnaliza1::OznaciTockoVstavljanja(s_);
    if (!a_.DodajVZvezo(s_, notacija::kOvojPredloga)) return false;
    Odprtih(2);
    s_->Globina = 1;
    s_->ZastaviceZakljucka = (s_->ZastaviceZakljucka & 0x08) | 0x01;
    s_->ZastavicaB = 0;
    s_->ZastaviceBesede = 0;
    s_->ZastavicaA = 4;
    return true;
  }

  // The phrase's agreement letters after the head. A genitive-like phrase
  // (A 0x10) of a singular head in the nominative or accusative agrees as a
  // genitive; a numeral or quantity head nested in a phrase gives its
  // number to nobody (Slovenian unifies it the other way round).
  bool Zdruzi() {
    const bool prilepljen = P(11) || d(23) == 'd' || (s_->ZastavicaA & 0x10);
    if (prilepljen) {
      if (s_->ZastaviceBesede & 0x0004) {
        s_->ZastaviceBesede |= 0x0002;
        s_->ZastavicaA &= ~0x02;
      }
      s_->ZastavicaB |= 0x01;
      if ((s_->ZastavicaA & 0x10) && l(1) == 's' && Med(l(3), "it")) {
        const char l3 = l(3);
        l(3) = 'r';
        const bool ujema = PrAnaliza1::ZdruziSVozliscem(s_->Crke1, v_);
        l(3) = l3;
        return ujema;
      }
    }
    const int32_t globina = s_->Globina;
    if ((l(14) != 'g' || globina == 1) && (globina > 1 || (globina == 1 && (s_->ZastaviceZakljucka & 0x40))) &&
        Med(d(21), "gk") && a_.kodaJezika == KODA_SL) {
      l(2) = '-';
      char opis[12] = {};
      if (!PrAnaliza1::ZdruziSVozliscem(opis, v_) || !PrAnaliza1::ZdruziLastnosti(opis, s_->Crke1, 12)) return false;
      std::memcpy(s_->Crke1, opis, sizeof opis);
      return true;
    }
    if (l(14) == 'g' && d(21) == 'g') l(2) = '-';
    return PrAnaliza1::ZdruziSVozliscem(s_->Crke1, v_);
  }

  PrAnaliza1& a_;
  int32_t f_;
  T_STANJE_ANALIZE_S* s_;
  const T_VOZLISCE_ANALIZE& v_;
};

}  // namespace

int32_t PrAnaliza1::VstaviPRV(int32_t f, T_STANJE_ANALIZE_S* s) {
  if (s == nullptr || VozlisceRazclenitve(f) == nullptr) return 0;
  // A head may set the node's d12 to '-' while it is written (the leaf and
  // the unification then see no letter there); it is put back here.
  const char d12 = vozlisca[f].Opis[11];
  const int32_t r = RPredlog(*this, f, s).Vstavi();
  vozlisca[f].Opis[11] = d12;
  return r;
}
