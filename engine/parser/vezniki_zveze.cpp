// Conjunctions in phrases (VEZ nodes): two-part conjunctions, clause-level
// and group coordination.
//
// A VEZ node either announces the first part of a two-part conjunction (the
// state then waits for the second part and may not be stored), completes
// such a pair (both parts become one leaf), joins a finished phrase to what
// follows at clause level, or coordinates: after a copied clause constituent,
// inside an open modifier group, between two noun-like groups (the next
// conjunct opens a new "(-DSF:" level) or inside an open prepositional
// phrase. Every append is bounded by the state string's limit; a text or
// leaf that does not fit refuses the node.
#include <cstring>

#include "engine/parser/analiza1.h"

namespace {

// Descriptor letters of a VEZ node (positions count from 1).
enum : int32_t {
  D_OBLIKA = 17,     // 'k' the clause-level form
  D_VEZNIK = 18,     // the conjunction's letter
  D_RABA = 20,       // 'a' coordinating, 'b' "(-LOCw" after a clause copy
  D_PAR = 21,        // '-' plain, 'v' first part of a pair, 'd' its second part
  D_ZAPIS = 22,      // 't' "(-LOCvt", 'v' "(-LOCvv:", 'n' ";", 's' stronger penalty
  D_LOCILO = 23,     // 'v' ";" in the clause-level form
};

// The slot kind that names the second part of a two-part conjunction.
constexpr uint8_t VRSTA_DRUGEGA_DELA = 37;

// Flag word values and bits the rules test.
constexpr uint16_t W_ZAPRTA_SKUPINA = 0x803;
constexpr uint16_t W_STAVEK = 3;
// Phrase flag: the open modifier group's conjunctions so far are commas.
constexpr uint8_t B_NIZ_Z_VEJICAMI = 0x80;

constexpr int64_t NAGRADA_PARA = 100000;
constexpr int64_t NAGRADA_NITI = 900000000;

// Bracket depth of the string: "(" minus ")". Kept as a signed byte in the
// state; a depth outside its range is clamped so that it stays comparable.
int32_t GlobinaOklepajev(const T_STANJE_ANALIZE_S& s) {
  int32_t g = 0;
  for (uint64_t i = 0, n = s.DolzinaNiza(); i < n; ++i) {
    if (s.Niz[i] == '(') ++g;
    else if (s.Niz[i] == ')') --g;
  }
  return g;
}

int8_t OmejenaGlobina(int32_t g) { return static_cast<int8_t>(g < -128 ? -128 : g > 127 ? 127 : g); }

bool ZacneZ(const T_STANJE_ANALIZE_S& s, const char* t) {
  const uint64_t n = std::strlen(t);
  return s.DolzinaNiza() >= n && std::memcmp(s.Niz, t, n) == 0;
}

// One VEZ node entered into one state.
class RVeznik {
 public:
  RVeznik(PrAnaliza1& a, int32_t f, const T_VOZLISCE_ANALIZE& v, T_STANJE_ANALIZE_S* s) : a_(a), f_(f), v_(v), s_(s) {}

  bool Vstavi() {
    const char par = d(D_PAR);
    if (par == '-' && s_->Blokada != 0) return false;
    if (par == 'v') return PrviDel();
    if (par == 'd' && !DrugiDel()) return false;
    // Every use but a first part needs an open wrapper or a copied clause
    // constituent.
    const uint8_t k = s_->Vrsta;
    if ((s_->ZastaviceZakljucka & ZAKLJUCEK_OVOJ) == 0 && k != 24 && k != 25) return false;
    if (C() && (s_->ZastaviceBesede & 0x1000)) return false;
    if (d(D_OBLIKA) == 'k') return Stavcna();
    if (k == 24 || k == 25) return PoKopiji();
    const bool predlozna = s_->ZastavicaA & 0x04, prilastkova = s_->ZastavicaB & 0x04;
    if (!predlozna && prilastkova) return VPrilastku();
    if (!predlozna) return C() && PriredjeSkupin();
    return VPredlozni();
  }

 private:
  char d(int32_t n) const { return PrAnaliza1::CrkaVozlisca(v_, n); }
  uint16_t& W() { return s_->ZastaviceBesede; }
  // The group before the conjunction is closed: a complete noun-like group,
  // a closed modifier group or a clause.
  bool C() const {
    const uint16_t w = s_->ZastaviceBesede;
    return (w & 0x0004) || w == W_ZAPRTA_SKUPINA || w == W_STAVEK;
  }

  bool Dodaj(const char* t) { return s_->DodajNiz(t, &a_.prekoracitev) == 0; }
  bool Znak(char z) { return s_->DodajZnak(z, &a_.prekoracitev) == 0; }

  // A closed group's final ")" (at most two) are taken back so that the
  // conjunction is written inside it.
  void VzemiNazaj() {
    if (W() != W_ZAPRTA_SKUPINA) return;
    for (int i = 0; i < 2 && s_->Dolzina > 0 && s_->Niz[s_->Dolzina - 1] == ')'; ++i) {
      --s_->Dolzina;
      ++s_->OdprtihOklepajev;
    }
  }

  bool PreizkusPara() const { return d(D_PAR) != 'd' || s_->SteviloClanov == s_->PosnetekClanov; }

  // Rule 2: the first part is remembered; the second part's entry comes from
  // the node's one binding slot.
  bool PrviDel() {
    const T_VEZAVEGESLA& b = v_.Vezave;
    if (s_->Blokada != 0 || v_.NajdenaVezava == 0) return false;
    if ((s_->ZastavicaA & 0x08) || (s_->ZastavicaB & 0x08) || (W() & 0x000C)) return false;
    if (b.steviloMest != 1 || b.vrste[0] != VRSTA_DRUGEGA_DELA || b.idBesede[0] == 0) return false;
    s_->Blokada = b.idBesede[0];
    s_->ZapomnjenoVozlisce = f_;
    s_->PosnetekClanov = s_->SteviloClanov;
    s_->PosnetekGlobine = OmejenaGlobina(GlobinaOklepajev(*s_));
    if (d(D_RABA) != 'a') return true;
    if (s_->ZastavicaA != 0 || s_->ZastavicaB != 0 || W() != 0) return false;
    s_->Vrsta = 16;
    return true;
  }

  // Rule 3: the second part must carry the awaited entry; the marker stays
  // until a conjunction leaf writes both parts.
  bool DrugiDel() {
    const TOznakaBesede* b = a_.BranjeElementaVozlisca(v_, v_.SteviloElementov - 1);
    if (s_->Blokada == 0 || b == nullptr || b->idGesla != s_->Blokada) return false;
    if (s_->Vrsta == 24) s_->ZastavicaB |= 0x40;
    else if (C()) W() |= 0x4000;
    return true;
  }

  // The conjunction's leaf: with a pending first part both parts as one
  // word group (and the pair's score change), else the node alone.
  bool ListVeznika(bool priredjeSkupin) {
    if (s_->Blokada == 0) return a_.DodajList(f_, s_, 2);
    if (!a_.DodajList(s_->ZapomnjenoVozlisce, s_, 2, -1, nullptr, 0, &v_)) return false;
    if (priredjeSkupin && s_->Ocena < -10000000) s_->Ocena -= 50000000;
    else s_->Ocena += NAGRADA_PARA;
    s_->Blokada = 0;
    return true;
  }

  bool Oznaka(char locilo, bool priredjeSkupin = false) {
    if (d(D_ZAPIS) == 'v') return Dodaj(",(-LOCvv:") && a_.DodajList(f_, s_, 0);
    return Dodaj(",(-VEZn") && Znak(d(D_VEZNIK)) && Znak('-') && Znak(locilo) && ListVeznika(priredjeSkupin);
  }

  void BonusNiti() {
    if (a_.kodaJezika != KODA_SL || d(D_PAR) != 'd') return;
    const int32_t p = v_.Enota;
    if (a_.JeBeseda(p, "niti") || (p + 1 < a_.steviloBesed && a_.JeBeseda(p + 1, "niti")))
      s_->Ocena += NAGRADA_NITI;
  }

  // The flags after a conjunction inside a copied constituent or an open
  // modifier group.
  void ZastaviceClanka() {
    W() = static_cast<uint16_t>((W() & ~0x0002) | 0x0001);
    s_->ZastavicaA = static_cast<uint8_t>((s_->ZastavicaA & ~0x02) | 0x01);
    s_->ZastavicaB = static_cast<uint8_t>((s_->ZastavicaB & 0xfc) | 0x08 | (d(D_ZAPIS) == 'v' ? 0x20 : 0x10));
    s_->ZastaviceZakljucka &= static_cast<uint8_t>(~ZAKLJUCEK_VSTAVI_40);
  }

  void ShraniCrke() {
    std::memcpy(s_->ShranjeneCrke, s_->Crke1, 12);
    std::memset(s_->Crke1, 0, 12);
    s_->Crke1[2] = s_->ShranjeneCrke[2];
  }

  bool ZapisiStavcno() {
    bool ok;
    if (d(D_ZAPIS) == 't') {
      const bool podpicje = d(D_LOCILO) == 'v';
      ok = Dodaj(podpicje ? ",(-LOCvt;" : ",(-LOCvt:");
      if (podpicje) s_->Ocena += 600000000;
      ok = ok && a_.DodajList(f_, s_, 0);
    } else {
      ok = Dodaj(",(-VEZnu-") && Znak(d(D_LOCILO) == 'v' ? ';' : ':') && a_.DodajList(f_, s_, 2);
    }
    return ok && Znak(')');
  }

  // Rule 5: the clause-level form after a finished phrase (form 1) or a
  // wrapped copy (form 2).
  bool Stavcna() {
    const uint16_t w = W();
    if ((s_->Stopnja == 0 && (w & 0x0004)) || w == W_ZAPRTA_SKUPINA || w == W_STAVEK) {
      if (w & 0x0008) return false;
      if (s_->Vrsta == 8) {
        if ((s_->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) || d(D_RABA) != 'b') return false;
        s_->Vrsta = 0;
      }
      ShraniCrke();
      if (s_->Vrsta == 13) s_->Ocena -= 1000000;
      VzemiNazaj();
      PrAnaliza1::UravnovesiNa(s_, 2);
      if (!a_.ZapriNa(s_, 2) || !ZapisiStavcno()) return false;
      s_->ShranjeneCrke[11] = d(D_VEZNIK);
      W() = static_cast<uint16_t>((W() & 0xf7ef) | 0x0023);
      s_->ZastavicaA = s_->ZastavicaB = 1;
      s_->Globina = 0;
      s_->ZastaviceZakljucka = static_cast<uint8_t>((s_->ZastaviceZakljucka & 0xaf) | ZAKLJUCEK_OVOJ);
    } else {
      if (s_->Stopnja < 200 || (s_->ZastavicaB & 0x08) || s_->Vrsta != 25) return false;
      PrAnaliza1::UravnovesiNa(s_, 1);
      if (!a_.ZapriNa(s_, 1) || !ZapisiStavcno()) return false;
    }
    s_->Vrsta = 20;
    s_->Razred = d(D_ZAPIS) == 't' ? 8 : 0;
    return true;
  }

  // Rule 6: after a copied clause constituent (kind 24) or a stored and
  // continued wrapped copy (kind 25).
  bool PoKopiji() {
    if (d(D_RABA) == 'b' && d(D_ZAPIS) == 'v' && d(D_PAR) != 'd') {
      PrAnaliza1::UravnovesiNa(s_, 1);
      if (!a_.ZapriNa(s_, 1) || !Dodaj(",(-LOCwv.") || !a_.DodajList(f_, s_, 2) || !Znak(')')) return false;
      s_->Vrsta = 31;
      s_->Ocena -= 510100000;
      return true;
    }
    if (d(D_RABA) != 'a') return false;
    if (d(D_ZAPIS) == 's') s_->Ocena -= 100000000;
    if (d(D_PAR) == 'd' && (s_->Vrsta != 24 || s_->SteviloClanov != s_->PosnetekClanov)) return false;
    PrAnaliza1::UravnovesiNa(s_, 1);
    if (!a_.ZapriNa(s_, 1)) return false;
    char locilo = ':';
    if (d(D_ZAPIS) == 'n') {
      locilo = ';';
      s_->Ocena -= 40000000;
    } else if (s_->Razred == 5) {
      s_->Ocena -= 70000000;
    }
    if (!Oznaka(locilo) || !Znak(')')) return false;
    BonusNiti();
    ZastaviceClanka();
    s_->Vrsta = 23;
    return true;
  }

  // Separator of a coordinating label inside an open group: ';' for a
  // negative conjunction (not after a clause-level comma, kinds 4 and 13).
  bool LociloVSkupini(char* locilo) const {
    *locilo = ':';
    if (d(D_ZAPIS) != 'n') return true;
    if (s_->Vrsta == 4 || s_->Vrsta == 13) return false;
    *locilo = ';';
    return true;
  }

  // Rule 7: inside an open modifier group; no bracket is closed. Modifiers
  // listed with commas take a further comma or a closing conjunction after
  // the next modifier ("velike, lepe in rdece"); after a conjunction word
  // the group takes no further one.
  bool VPrilastku() {
    if (d(D_RABA) != 'a') return false;
    if (d(D_ZAPIS) == 's') s_->Ocena -= 100000000;
    uint8_t& b = s_->ZastavicaB;
    const bool seznam = (b & B_NIZ_Z_VEJICAMI) && v_.Enota > 0 && !a_.JeBeseda(v_.Enota - 1, "!,");
    if (((b & 0x08) && !seznam) || s_->Vrsta == 8 || !PreizkusPara()) return false;
    char locilo;
    if (!LociloVSkupini(&locilo) || !Oznaka(locilo) || !Znak(')')) return false;
    BonusNiti();
    ZastaviceClanka();
    const bool vejica = d(D_PAR) == '-' && a_.JeBeseda(v_.Enota, "!,");
    b = static_cast<uint8_t>(vejica ? b | B_NIZ_Z_VEJICAMI : b & ~B_NIZ_Z_VEJICAMI);
    return true;
  }

  // Rule 8: between two noun-like groups; the next conjunct opens a new
  // "(-DSF:" level with empty agreement letters but the case.
  bool PriredjeSkupin() {
    const uint8_t k = s_->Vrsta;
    if (k != 10 && k != 11 && k != 12 && k != 13 && k != 18 && k != 19 && k != 22) return false;
    if (s_->SteviloClanov != 0 || s_->KodaClena != 0 || ZacneZ(*s_, "(+PZV:") || d(D_VEZNIK) == 'p' ||
        (W() & 0x0008) || d(D_RABA) != 'a')
      return false;
    // After a clause-level comma a plain coordination is unlikely.
    const bool poVejici = k == 13 && d(D_ZAPIS) != 'v';
    if (poVejici) s_->Ocena -= 12000000;
    ShraniCrke();
    s_->Vrsta = 14;
    VzemiNazaj();
    if (d(D_PAR) == 'd') {
      const int32_t clanov = s_->SteviloClanov;
      if ((s_->PosnetekClanov != clanov && s_->PosnetekClanov != clanov - 1) ||
          GlobinaOklepajev(*s_) != s_->PosnetekGlobine + 2)
        return false;
    }
    if (!a_.ZapriNa(s_, 1)) return false;
    char locilo = ':';
    if (d(D_ZAPIS) == 'n') {
      if (d(D_VEZNIK) == 'a' && d(D_PAR) == '-' && v_.Enota + 1 < a_.steviloBesed && a_.JeBeseda(v_.Enota + 1, "ali"))
        return false;
      locilo = ';';
      if (d(D_PAR) != 'd') s_->Ocena -= 450000000;
      if (s_->ShranjeneCrke[1] == 'd') s_->Ocena -= 450000000;
    } else if (poVejici) {
      locilo = '!';
      s_->Ocena -= 660000000;
    }
    if (!Oznaka(locilo, true) || !Dodaj("),(-DSF:")) return false;
    ++s_->OdprtihOklepajev;
    s_->ShranjeneCrke[11] = d(D_VEZNIK);
    W() = static_cast<uint16_t>((W() & 0xf7ec) | 0x000c | (d(D_ZAPIS) == 'v' ? 0x0040 : 0x0020));
    if (d(D_ZAPIS) == 's') W() |= 0x8000;
    BonusNiti();
    s_->ZastavicaA = s_->ZastavicaB = 0;
    s_->Globina = 0;
    s_->ZastaviceZakljucka = static_cast<uint8_t>((s_->ZastaviceZakljucka & 0xaf) | ZAKLJUCEK_OVOJ);
    return true;
  }

  // Rule 10: inside an open prepositional phrase.
  bool VPredlozni() {
    if (d(D_RABA) != 'a') return false;
    if (d(D_ZAPIS) == 's') s_->Ocena -= 100000000;
    if ((s_->ZastavicaA & 0x28) || s_->Vrsta == 8 || !PreizkusPara()) return false;
    if (d(D_ZAPIS) != 'v' && d(D_VEZNIK) == 'p' && ZacneZ(*s_, "(-PFR:(-DPF:(-PZA")) return false;
    char locilo;
    if (!LociloVSkupini(&locilo) || !Oznaka(locilo) || !Znak(')')) return false;
    BonusNiti();
    W() = static_cast<uint16_t>((W() & ~0x0002) | 0x0001);
    s_->ZastavicaB &= static_cast<uint8_t>(~0x02);
    const uint8_t stevilo = d(D_ZAPIS) == 'v' || d(D_VEZNIK) == 'i' ? 0x40 : 0;
    s_->ZastavicaA = static_cast<uint8_t>((s_->ZastavicaA & ~0x02) | 0x08 | stevilo);
    s_->ZastaviceZakljucka &= static_cast<uint8_t>(~ZAKLJUCEK_VSTAVI_40);
    if (static_cast<int8_t>(s_->Globina) > 1) s_->Crke1[13] = 'f';
    s_->Globina = 0;
    return true;
  }

  PrAnaliza1& a_;
  int32_t f_;
  const T_VOZLISCE_ANALIZE& v_;
  T_STANJE_ANALIZE_S* s_;
};

}  // namespace

int32_t PrAnaliza1::VstaviVEZ(int32_t vozlisce, T_STANJE_ANALIZE_S* stanje) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || stanje == nullptr) return 0;
  return RVeznik(*this, vozlisce, *v, stanje).Vstavi() ? 1 : 0;
}
