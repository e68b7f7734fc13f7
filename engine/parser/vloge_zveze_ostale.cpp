// Noun-phrase roles of the languages without case-named objects (every
// language but Slovenian and Croatian): subject, vocative, predicative, and
// the indirect ("(-PRI:") and direct ("(-PRD:") object. The Slovenian
// vocative hands groups that are no vocative to the predicative and object
// roles of this list.
#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

bool Nedoloceno(char c) { return c == 0 || c == '-'; }
bool Prepovedano(uint8_t d) { return d == 'N' || d == 'T'; }

// A clause without a finite verb whose non-finite head (code 5) stands for
// an elided subject's predicate.
bool SamoDeleznik(const T_STANJE_ANALIZE& k) {
  return k.Nacin == 0 && k.Deleznik == 5 && k.Dolocilo == 0 && k.Osebek == 2;
}
// The clause has some part of the predicate, or no mood head alone.
bool ImaPovedek(const T_STANJE_ANALIZE& k) {
  // False only when Nacin is set and the other four fields are all zero: Nacin 1 alone gives
  // false, Nacin 1 with Glagol 2 gives true.
  return k.Nacin == 0 || k.Deleznik != 0 || k.Dolocilo != 0 || k.Glagol != 0 || k.ImaOkvir1 != 0;
}

// Objects take the accusative, or no case at all.
bool PredmetniSklon(char c) { return c == 't' || Nedoloceno(c); }

// Expects the member's text to be in the copy already. It leaves bit 0x100 of Lastnosti alone, so
// a role that must drop it does so before this call.
void Koncaj(R& r) {
  PrAnaliza1::ZakljuciClen(r.kopija);
  r.KorakRazreda();
  r.Nadaljuj();
}

// NAPREJ comes back both when the role does not fit and when its continuation has run, so the
// later roles are tried either way; KONEC ends the list for this constituent.
int32_t Osebek(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  // Bit 0x4 is the one VlogaPRI sets, so a clause that already has its indirect object takes no
  // subject after it.
  if (k.Osebek != 0 || k.Glagol != 0 || k.Deleznik != 0 || k.Dolocilo != 0 || (k.Lastnosti & 0x40004)) return R::NAPREJ;
  if (avtomat::VAvtomatu(k.StanjeAvtomata) || !R::PredmetniTest(k)) return R::NAPREJ;
  if (!(k.VrstaGlagola == 0 || k.PrviClen == 1 || k.PrviClen == 3 || (k.VrstaGlagola & 0x80))) return R::NAPREJ;
  if (R::Blokira(k.Pricakovanje)) return R::NAPREJ;
  // A clause of inserted members only takes no subject.
  if (k.SteviloVstavkov >= 2 && k.SteviloVstavkov == k.SteviloDelov) return R::KONEC;

  T_STANJE_ANALIZE& s = *r.Kopiraj();
  if (!r.a->KorakZaporedja(&s)) return R::KONEC;
  r.KorakCrk();
  if (s.Vprasalnica != 0 && r.c->Oznaka != '*' && s.Pomoznik == 1) s.PrviClen = 2;
  if (r.c->Oznaka == '*') s.Vprasalnica = 0;
  ++s.SteviloDelov;
  s.Osebek = r.VrstaOsebka();
  s.VrstaGlagola &= ~0x80u;
  // Both letter sets take the same unaltered descriptor, without the override that the Slovenian
  // subject applies. A clash in either drops only this reading.
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis1, r.Opis(), 12) || !PrAnaliza1::ZdruziLastnosti(s.Opis2, r.Opis(), 12))
    return R::NAPREJ;
  if (!r.Zapisi("(-OSB:")) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  if (r.kandidat->Pricakovanje == 8) s.Ocena -= 10000000;
  r.KorakRazreda();
  r.Nadaljuj();
  return R::NAPREJ;
}

// The vocative; *prestopljen when its tests send the group on to the
// predicative role.
int32_t Zvalnik(R& r, bool* prestopljen) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  *prestopljen = true;
  if ((k.Lastnosti & 0x1000) || k.Osebek != 0 || avtomat::VAvtomatu(k.StanjeAvtomata)) return R::NAPREJ;
  // A vocative may open the clause, stand where state 6 expects it, or follow a verb whose 0x10
  // bit is clear; in the last case a text with "(-OSZ" is refused.
  if (!(k.SteviloDelov == 0 || k.Pricakovanje == 6 ||
        (k.Glagol != 0 && !(k.Glagol & 0x10) && !r.BesediloVsebuje("(-OSZ"))))
    return R::NAPREJ;
  if (!r.ZvalniskaOblika()) return R::NAPREJ;
  // The tests below search for markers, which a bare reference would not show, so they run on the
  // resolved text. A failed lookup is the one outcome here that the entry method reports as -1.
  const char* t = nullptr;
  if (r.a->RazresiSklicClena(r.besedilo, &t) < 0) return R::NAPAKA;
  if (std::strstr(t, "(-CLN") || std::strstr(t, "(-SAZ") || std::strstr(t, "(-IGS") || std::strstr(t, "(-ODV") ||
      r.NeCloveska(t))
    return R::NAPREJ;
  *prestopljen = false;
  // The group has passed as a vocative, so prestopljen is already false; KONEC also keeps it from
  // the object roles.
  if (k.Pricakovanje == 17) return R::KONEC;

  T_STANJE_ANALIZE& s = *r.Kopiraj();
  if (!r.a->KorakZaporedja(&s)) return R::KONEC;
  r.KorakCrk();
  char d[12];
  // The person letter is blanked in a local copy so that the vocative's own person is not merged
  // into Opis1. A clash in the remaining letters costs score but does not drop the reading.
  std::memcpy(d, r.Opis(), sizeof d);
  d[3] = 0;
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis1, d, 12)) s.Ocena -= 10000000;
  ++s.SteviloDelov;
  s.Lastnosti |= 0x1000;
  // Written by hand because the resolved text t must go in, not besedilo. The extra bracket closes
  // "(-ZVA:" itself: a constituent with 2 open brackets gets 3, one with a negative count gets 1.
  if (r.a->DodajLocilo(&s) != 0 || !r.Dodaj("(-ZVA:") || !r.Dodaj(t) ||
      !r.Zapri(std::max<int32_t>(r.c->OdprtihOklepajev, 0) + 1))
    return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  // State 6 moves to 7 at no cost. Otherwise Glagol 0 or 0x12 gives 4, while Glagol 0x2 gives 7
  // with a penalty.
  if (k.Pricakovanje == 6) {
    s.Pricakovanje = 7;
  } else if (s.Glagol == 0 || (s.Glagol & 0x10)) {
    s.Pricakovanje = 4;
  } else {
    s.Ocena -= 10000000;
    s.Pricakovanje = 7;
  }
  r.Nadaljuj();
  return R::NAPREJ;
}

}  // namespace

int32_t R::VlogeOstalihJezikov() {
  const T_STANJE_ANALIZE& k = *kandidat;
  if (Prepovedano(k.Dopolnilo1) || Prepovedano(k.Dopolnilo2)) return NAPREJ;
  const char sklon = SklonZveze();
  int32_t izid = NAPREJ;
  // Case 'i' reaches only the roles in this block, 't' only the two objects below, and an unknown
  // case may enter in both groups.
  if (Nedoloceno(sklon) || sklon == 'i') {
    izid = Osebek(*this);
    if (izid != NAPREJ) return izid;
    bool prestopljen = true;
    izid = Zvalnik(*this, &prestopljen);
    if (izid != NAPREJ) return izid;
    if (prestopljen) {
      izid = VlogaPR1b();
      if (izid != NAPREJ) return izid;
    }
  }
  izid = VlogaPRI();
  if (izid != NAPREJ) return izid;
  return VlogaPRD();
}

// Also called from VlogaZvalnika, which has by then pointed besedilo at the resolved text of a
// reference.
int32_t R::VlogaPR1b() {
  const T_STANJE_ANALIZE& k = *kandidat;
  // Mask 0x5 joins the predicative (0x1) and the indirect object (0x4): either one already present
  // shuts this role out. A set bit in Dovoljeno blocks the role too.
  if ((k.Lastnosti & 0x5) || (k.Dovoljeno & 0x1) || avtomat::VAvtomatu(k.StanjeAvtomata) || !ImaPovedek(k))
    return NAPREJ;
  if (!(k.Osebek != 0 || k.ImaOkvir1 == 0 || k.Glagol != 0) || !PredmetniTest(k)) return NAPREJ;
  if (!(k.VrstaGlagola != 0 || k.Glagol != 0 || c->Oznaka == '*' || SamoDeleznik(k))) return NAPREJ;
  if (Blokira(k.Pricakovanje)) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  if (!a->KorakZaporedja(&s)) return KONEC;
  KorakCrk();
  if (Param(2) && OdprtoDopolnilo(s)) return NAPREJ;
  if (c->Oznaka == '*') s.Vprasalnica = 'p';
  ++s.SteviloDelov;
  KorakPredmeta();
  s.Lastnosti |= 0x1;
  if (a->kodaJezika == KODA_EN) {
    const bool kaj = PrvaBesedaJe("what");
    if (kaj || PrvaBesedaJe("there")) {
      // VlogaTozilnika accepts an object beside a predicative only with this bit; VlogaPRD refuses
      // after 0x1 whatever this bit says.
      s.Lastnosti |= 0x8000;
      if (kaj && c->Oznaka == '*') s.Ocena += 200100;
    }
  }
  if (!Zapisi("(-PR1:")) return KONEC;
  s.Lastnosti &= ~0x100u;
  Koncaj(*this);
  return NAPREJ;
}

int32_t R::VlogaPRI() {
  const T_STANJE_ANALIZE& k = *kandidat;
  if (!PredmetniSklon(SklonZveze())) return NAPREJ;
  // Bit 0x8 is not tested, so an indirect object may still follow a direct one.
  if ((k.Lastnosti & 0x5) || (k.Dovoljeno & 0x4) || avtomat::VAvtomatu(k.StanjeAvtomata) || !ImaPovedek(k))
    return NAPREJ;
  if (!PredmetniTest(k) || c->Oznaka == '*' || (k.Veznik == 'r' && (k.Lastnosti & 0x40))) return NAPREJ;
  if (!(k.VrstaGlagola != 0 || k.Glagol != 0 || SamoDeleznik(k)) || Blokira(k.Pricakovanje)) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  if (!a->KorakZaporedja(&s)) return KONEC;
  KorakCrk();
  ++s.SteviloDelov;
  KorakPredmeta();
  s.Lastnosti |= 0x4;
  // NAPREJ rather than KONEC, so that VlogaPRD still gets a group holding "(-VEZ:".
  if (BesediloVsebuje("(-VEZ:")) return NAPREJ;
  if (!Zapisi("(-PRI:")) return KONEC;
  Koncaj(*this);
  return NAPREJ;
}

int32_t R::VlogaPRD() {
  const T_STANJE_ANALIZE& k = *kandidat;
  if (!PredmetniSklon(SklonZveze())) return NAPREJ;
  if ((k.Lastnosti & 0x21) || (k.Dovoljeno & 0x208)) return NAPREJ;
  const bool vAvtomatu = avtomat::VAvtomatu(k.StanjeAvtomata);
  // The exact opposite of ImaPovedek, kept as a value because a candidate inside the automaton is
  // exempt from it.
  const bool samoNacin = k.Nacin != 0 && k.Deleznik == 0 && k.Dolocilo == 0 && k.Glagol == 0 && k.ImaOkvir1 == 0;
  if (samoNacin && !vAvtomatu) return NAPREJ;
  if (k.VrstaGlagola == 0 && k.Glagol == 0 && c->Oznaka != '*' && !vAvtomatu && !SamoDeleznik(k)) return NAPREJ;
  // One indirect and one direct object fill the clause, so bits 0x4 and 0x8 together refuse a
  // further direct object.
  if ((k.Lastnosti & 0xC) == 0xC || Blokira(k.Pricakovanje)) return NAPREJ;

  T_STANJE_ANALIZE& s = *Kopiraj();
  if (!a->KorakZaporedja(&s)) return NAPREJ;
  KorakCrk();
  // Unlike the other roles of this list, this one may enter inside the automaton; the state moves
  // on in the copy, and a refused step drops the reading.
  if (!PremakniAvtomat(&s.StanjeAvtomata, avtomat::VRSTA_PREDMET4, a->kodaJezika)) return NAPREJ;
  if ((s.Dovoljeno & 0x400) && !BesediloVsebuje("OSZ") && !BesediloVsebuje("NOZ")) return NAPREJ;
  if ((s.Dovoljeno & 0x800) && !BesediloVsebuje("SVP")) return NAPREJ;
  // A frame whose subject slot requires a word takes no object before the
  // subject.
  const T_VEZAVEGESLA* okvir = s.Okvir1;
  if (s.Osebek == 0 && s.ImaOkvir1 != 0 && okvir != nullptr && okvir->steviloMest > 0 && okvir->vrste[0] == 1 &&
      okvir->idBesede[0] != 0)
    return NAPREJ;
  if ((s.Lastnosti & 0x4) && (s.Zastavice & 0x40)) return NAPREJ;
  if (c->Oznaka == '*') {
    // Bit 0x40 records a direct object marked '*', so a second such object is refused.
    if (s.Lastnosti & 0x40) return NAPREJ;
    s.Lastnosti |= 0x40;
    s.Vprasalnica = 'p';
  }
  // Only the first direct object is merged into Opis3; a second one need not agree with those
  // letters.
  if (!(s.Lastnosti & 0x8) && !PrAnaliza1::ZdruziLastnosti(s.Opis3, Opis(), 12)) return NAPREJ;
  ++s.SteviloDelov;
  KorakPredmeta();
  // The first object turns 0x0 into 0x8, the second 0x8 into 0x28, and the 0x21 test at the top
  // then refuses a third. Dovoljeno bit 0x100 already forbids the second.
  if (s.Lastnosti & 0x8) {
    if (s.Dovoljeno & 0x100) return NAPREJ;
    s.Lastnosti |= 0x20;
  } else {
    s.Lastnosti |= 0x8;
  }
  if (!Zapisi("(-PRD:")) return KONEC;
  Koncaj(*this);
  return NAPREJ;
}
