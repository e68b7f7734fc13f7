// Noun-phrase roles of the Slovenian and Croatian list after the subject:
// the predicative ("(-PR1:"), the vocative ("(-ZVA:") and the genitive,
// dative and accusative objects ("(-PR2:", "(-PR3:", "(-PR4:").
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// Flag word bit: a group that may come first.
constexpr uint16_t BESEDA_PRVA = 0x1000;

bool Nedoloceno(char c) { return c == 0 || c == '-'; }
using notacija::ZacneZ;

// Texts that the vocative leaves to the predicative and object roles of the
// other list.
bool NiZvalnik(const char* t) {
  return std::strstr(t, "(-CLN") || std::strstr(t, "(-SAZ") || std::strstr(t, "(-IGS") || std::strstr(t, "(-ODV");
}

// The first steps of an object role: a relative-pronoun group of the
// automaton (PRZ) enters only outside the automaton (false), and an
// unknown case costs.
bool ZacetekPredmeta(R& r) {
  T_STANJE_ANALIZE& s = *r.kopija;
  if (r.SkupinaPRZ()) {
    if (s.StanjeAvtomata != 0) return false;
    s.Veznik = 'x';
    if (r.a->kodaJezika == KODA_DE) s.Ocena -= 100000000;
    s.Ocena -= 10000;
  }
  if (Nedoloceno(r.SklonZveze())) s.Ocena -= 10000000;
  return true;
}

// The first member of a clause that begins with an object.
void PrviClenPredmeta(R& r) {
  T_STANJE_ANALIZE& s = *r.kopija;
  if (s.SteviloDelov == 0 && s.Veznik == 0 && s.Osebek != 2)
    s.PrviClen = (r.c->ZastaviceBesede & BESEDA_PRVA) ? 3 : 1;
}

// The end of an object role: the pending second object's mark, and the copy
// goes on.
void KoncajPredmet(R& r, bool drugi, char oznaka) {
  T_STANJE_ANALIZE& s = *r.kopija;
  if (drugi) s.OznakaZaprtja = static_cast<uint8_t>(oznaka);
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  r.KorakRazreda();
  r.Nadaljuj();
}

// The first word of the chart node is a word that may stand as a
// predicative pronoun ("strah", "kaj"; "what", "there"); *vprasalna when it
// is the question word.
bool PosebenPovedkovnik(const R& r, bool* vprasalna) {
  *vprasalna = false;
  if (r.a->kodaJezika == KODA_SL) {
    *vprasalna = r.PrvaBesedaJe("kaj");
    return *vprasalna || r.PrvaBesedaJe("strah");
  }
  if (r.a->kodaJezika == KODA_EN) {
    *vprasalna = r.PrvaBesedaJe("what");
    return *vprasalna || r.PrvaBesedaJe("there");
  }
  return false;
}

}  // namespace

int32_t R::VlogaPovedkovnika() {
  const T_STANJE_ANALIZE& k = *kandidat;
  const char oseba = c->Crke1[3];
  if ((k.Lastnosti & 0x1) || (k.Dovoljeno & 0x1) || oseba == 'P' || oseba == 'D') return NAPREJ;
  if (a->kodaJezika == KODA_DE && k.Osebek == 0 && c->Oznaka != '*') return NAPREJ;
  // A dual group after a verb that is not dual is rather the subject.
  const bool dvojina = !(k.Lastnosti & 0x400) && k.Osebek == 0 && k.VrstaGlagola != 0 &&
                       !avtomat::VAvtomatu(k.StanjeAvtomata) && Opis()[5] == 'd' && k.Opis1[1] != 'd';
  if (dvojina || Blokira(k.Pricakovanje)) return NAPREJ;
  if (!DovoljenaVrsta(k.StanjeAvtomata, avtomat::VRSTA_POVEDKOVNIK)) return KONEC;

  T_STANJE_ANALIZE& s = *Kopiraj();
  if (!a->KorakZaporedja(&s)) return NAPREJ;
  KorakCrk();
  if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_POVEDKOVNIK, a->kodaJezika)) return NAPREJ;
  if (Nedoloceno(SklonZveze())) s.Ocena -= 10000000;
  if (s.SteviloDelov == 1 && s.Veznik == 'x') s.Ocena -= 1000000000;
  if (c->Oznaka == '*') s.Vprasalnica = 'p';
  ++s.SteviloDelov;
  KorakPredmeta();
  s.Lastnosti |= 0x1;
  bool vprasalna = false;
  if (PosebenPovedkovnik(*this, &vprasalna)) {
    s.Lastnosti |= 0x8000;
    if (vprasalna && c->Oznaka == '*') s.Ocena += 200100;
  } else if ((s.Lastnosti & 0x8) && !(s.Dovoljeno & 0x2000)) {
    return KONEC;
  }
  if (!Zapisi("(-PR1:")) return KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  KorakRazreda();
  Nadaljuj();
  return NAPREJ;
}

int32_t R::VlogaZvalnika() {
  const T_STANJE_ANALIZE& k = *kandidat;
  if ((k.Lastnosti & 0x1000) || k.Osebek != 0 || k.Nacin != 0) return NAPREJ;
  if (!(k.SteviloDelov == 0 || k.Pricakovanje == 6 || (k.Glagol != 0 && !(k.Glagol & 0x10)))) return NAPREJ;
  if (!ZvalniskaOblika()) return NAPREJ;
  if (avtomat::VAvtomatu(k.StanjeAvtomata)) return KONEC;

  // A reference stands for the referenced constituent's text, in the tests
  // and in the string; the other roles keep the constituent's own text.
  const char* t = nullptr;
  if (a->RazresiSklicClena(besedilo, &t) < 0) return NAPAKA;
  const char* lastno = besedilo;
  besedilo = t;
  struct Povrni {
    const char*& b;
    const char* v;
    ~Povrni() { b = v; }
  } povrni{besedilo, lastno};

  if (NiZvalnik(t)) {
    int32_t izid = VlogaPR1b();
    if (izid == NAPREJ) izid = VlogaPRI();
    if (izid == NAPREJ) izid = VlogaPRD();
    return izid == NAPAKA ? NAPAKA : KONEC;
  }
  if (ZacneZ(t, "(-SFR:(-DSF:(-CLE") || k.Pricakovanje == 17) return KONEC;

  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  if (c->Crke1[10] == 'x' || c->Crke1[10] == 'n') s.Ocena -= 100000000;
  if (ZacneZ(t, "(-SFR") && NeCloveska(t)) s.Ocena -= 100000000;
  if (!a->KorakZaporedja(&s)) return NAPREJ;
  if (Nedoloceno(SklonZveze())) s.Ocena -= 10000000;
  if (Stevilo() == 'd') s.Ocena -= 100000000;
  else if (Stevilo() == 'm') s.Ocena -= 10000000;
  ++s.SteviloDelov;
  s.Lastnosti |= 0x1000;
  char d[12];
  std::memcpy(d, Opis(), sizeof d);
  d[3] = 0;
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis1, d, 12)) s.Ocena -= 100000000;
  if (!Zapisi("(-ZVA:")) return KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  // Without a verb yet the clause expects one; after it the vocative closes
  // the clause's members.
  const uint8_t e = k.Pricakovanje;
  if (e != 6 && (s.Glagol == 0 || (s.Glagol & 0x10))) {
    s.Pricakovanje = 4;
  } else {
    if (e != 6) s.Ocena -= 10000000;
    if (!PrAnaliza1::ZdruziLastnosti(s.Opis1, c->Crke1, 2)) return KONEC;
    s.Pricakovanje = 7;
  }
  Nadaljuj();
  return NAPREJ;
}

int32_t R::VlogaRodilnika(bool drugi) {
  const T_STANJE_ANALIZE& k = *kandidat;
  const uint32_t l = k.Lastnosti;
  const uint16_t d = k.Dovoljeno;
  if (Blokira(k.Pricakovanje) || ((l & 0x2) && ((l & 0x10) || k.Dopolnilo1 == 0)) ||
      ((d & 0x2) && (a->kodaJezika != KODA_SL || (d & 0x8))))
    return NAPREJ;
  if (!DovoljenaVrsta(k.StanjeAvtomata, avtomat::VRSTA_PREDMET2)) return KONEC;
  if ((l & 0x8) && (d & 0x2) && ((d & 0x100) || k.Dopolnilo1 != 0)) return KONEC;
  if (k.Deleznik == 2 && (d & 0x2) && k.Dopolnilo1 == 0) return KONEC;

  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  if (!ZacetekPredmeta(*this)) return KONEC;
  if (!a->KorakZaporedja(&s)) return KONEC;
  if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_PREDMET2, a->kodaJezika)) return KONEC;
  if (c->Oznaka == '*') s.Vprasalnica = 'p';
  PrviClenPredmeta(*this);
  if (!(s.Lastnosti & 0xA) && !PrAnaliza1::ZdruziLastnosti(s.Opis3, Opis(), 12)) return KONEC;
  if (s.Lastnosti & 0x20) return KONEC;
  ++s.SteviloDelov;
  KorakPredmeta();
  s.Lastnosti |= (s.Lastnosti & 0x2) ? 0x10 : 0x2;
  if (!Zapisi("(-PR2:")) return KONEC;
  KoncajPredmet(*this, drugi, 'r');
  return NAPREJ;
}

int32_t R::VlogaDajalnika(bool drugi) {
  const T_STANJE_ANALIZE& k = *kandidat;
  if (Blokira(k.Pricakovanje) || (k.Lastnosti & 0x4) || (k.Dovoljeno & 0x4)) return NAPREJ;
  if (!DovoljenaVrsta(k.StanjeAvtomata, avtomat::VRSTA_PREDMET3)) return KONEC;

  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  if (!ZacetekPredmeta(*this)) return KONEC;
  if (!a->KorakZaporedja(&s)) return KONEC;
  if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_PREDMET3, a->kodaJezika)) return KONEC;
  if (c->Oznaka == '*') s.Vprasalnica = 'p';
  PrviClenPredmeta(*this);
  ++s.SteviloDelov;
  KorakPredmeta();
  s.Lastnosti |= 0x4;
  if (!Zapisi("(-PR3:")) return KONEC;
  KoncajPredmet(*this, drugi, 'd');
  return NAPREJ;
}

int32_t R::VlogaTozilnika(bool drugi) {
  const T_STANJE_ANALIZE& k = *kandidat;
  const uint32_t l = k.Lastnosti;
  const uint16_t d = k.Dovoljeno;
  const char sklon = SklonZveze();
  const bool tozilnik = ((sklon == 't' || Nedoloceno(sklon)) && !(l & 0x100)) || (sklon == 'r' && (l & 0x100));
  if (!tozilnik) return KONEC;
  if ((l & 0x20) || (d & 0x8) || ((l & 0x1) && !(l & 0x8000)) || Blokira(k.Pricakovanje) ||
      !DovoljenaVrsta(k.StanjeAvtomata, avtomat::VRSTA_PREDMET4))
    return NAPREJ;
  if (a->kodaJezika == KODA_SL && (l & 0x2) && (d & 0x2) && k.Dopolnilo1 == 0) return NAPREJ;
  if ((d & 0x400) && !BesediloVsebuje("OSZ") && !BesediloVsebuje("NOZ")) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  KorakCrk();
  if (!ZacetekPredmeta(*this)) return NAPREJ;
  if (!a->KorakZaporedja(&s)) return NAPREJ;
  if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_PREDMET4, a->kodaJezika)) return NAPREJ;
  if (c->Oznaka == '*') s.Vprasalnica = 'p';
  PrviClenPredmeta(*this);
  if (!(s.Lastnosti & 0xA) && !PrAnaliza1::ZdruziLastnosti(s.Opis3, Opis(), 12)) return NAPREJ;
  ++s.SteviloDelov;
  KorakPredmeta();
  if (s.Lastnosti & 0x8) {
    if ((s.Dovoljeno & 0x100) || (s.Lastnosti & 0x4)) return NAPREJ;
    s.Lastnosti |= 0x20;
  } else {
    s.Lastnosti |= 0x8;
  }
  if (!Zapisi("(-PR4:")) return KONEC;
  KoncajPredmet(*this, drugi, 't');
  return NAPREJ;
}
