// Clause-like roles of a stored constituent: a clause or clause-like group
// (stages 21 and 23, or a stage-0 group with flag byte A 0x2) entered as a
// predicative complement (PPR), an adverbial of manner (POD) or an object
// complement (PDL). They are tried in this order; some tests end the whole
// extension, so that a stage-0 group does not go on to the noun-phrase roles.
#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// Property word bit of a description that makes a predicative complement.
constexpr int32_t OPIS_POVEDKOVNIK = 0x4000;

bool JeNastavljena(char c) { return c != 0 && c != '-'; }
bool NeNastavljena(char c) { return !JeNastavljena(c); }

// A genitive case letter admitted as the nominative's stand-in (Slovenian,
// not a dual, not after a relative conjunction).
bool Rodilnik(const R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  return r.Sklon() == 'r' && r.Stevilo() != 'd' && r.a->kodaJezika == KODA_SL && k.Osebek != 3 && k.Veznik != 'r';
}

// Counts the description ids with the predicative property in the id group
// "{entry;id,id...}" that follows the first `kljuc` of the text; 0 when
// there is no such group.
int32_t StejPovedkovneOpise(const R& r, const char* kljuc) {
  const char* t = std::strstr(r.besedilo, kljuc);
  if (t == nullptr || r.a->zbirka == nullptr) return 0;
  const char* zacetek = std::strchr(t, notacija::ODPRI_IDJE);
  if (zacetek == nullptr) return 0;
  const char* konec = std::strchr(zacetek, notacija::ZAPRI_IDJE);
  if (konec == nullptr) return 0;
  const char* p = std::find(zacetek, konec, notacija::LOCILO_IDJEV);
  int32_t n = 0;
  while (p < konec) {
    const char* naprej = nullptr;
    const uint32_t id = PreberiSestnajstisko(p + 1, konec, &naprej);
    if (id != 0) {
      int32_t lastnosti = 0;
      r.a->zbirka->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, nullptr, &lastnosti, nullptr,
                                      nullptr);
      if (lastnosti & OPIS_POVEDKOVNIK) ++n;
    }
    p = naprej != nullptr && naprej > p ? naprej : p + 1;
  }
  return n;
}

// Whether a JED node starts at a position from `od` up to `do_` whose
// gender, number and case letters fit the constituent's: all equal, or
// (when `strogo` is false) equal where both are set.
bool JedVozlisce(const R& r, int32_t od, int32_t do_, bool strogo) {
  const PrAnaliza1& a = *r.a;
  if (a.vozlisca.p == nullptr) return false;
  od = std::max(od, 0);
  do_ = std::min(do_, meje::POLOZAJEV);
  const int32_t vseh = static_cast<int32_t>(std::min<int64_t>(a.steviloVozlisc, a.vozlisca.kapaciteta));
  for (int32_t p = od; p < do_; ++p) {
    const int32_t prvo = std::max(a.poved.PrvoVozlisce[p], 0);
    const int32_t zadnje = std::min(a.poved.PrvoVozlisce[p + 1], vseh);
    for (int32_t i = prvo; i < zadnje; ++i) {
      const T_VOZLISCE_ANALIZE& v = a.vozlisca[i];
      const size_t dolzina = strnlen(v.Opis, sizeof v.Opis);
      if (dolzina < 3 || std::memcmp(v.Opis, notacija::kat::JED, 3) != 0) continue;
      bool ujema = true;
      for (int32_t j = 0; j < 3 && ujema; ++j) {
        const char n = static_cast<size_t>(3 + j) < dolzina ? v.Opis[3 + j] : 0, s = r.c->Crke1[j];
        ujema = strogo ? n == s : (NeNastavljena(n) || NeNastavljena(s) || n == s);
      }
      if (ujema) return true;
    }
  }
  return false;
}

// Writes the role's head and the constituent; a stage-21 clause goes inside
// the wrapper of a participial group, its markers raised when `dvigni`.
bool ZapisiVlogo(R& r, const char* glava, bool dvigni, int64_t ocena21) {
  T_STANJE_ANALIZE& s = *r.kopija;
  if (r.a->DodajLocilo(&s) != 0 || !r.Dodaj(glava)) return false;
  if (r.c->Stopnja == STOPNJA_STAVEK_21) {
    if (!r.Dodaj(notacija::kOvojStopnje21)) return false;
    s.Ocena += ocena21;
    const uint64_t zacetek = s.Dolzina;
    if (!r.Dodaj(r.besedilo)) return false;
    if (dvigni) r.DvigniOznacevalce(zacetek);
    if (!r.Zapri(3)) return false;
  } else if (!r.Dodaj(r.besedilo)) {
    return false;
  }
  return r.Zapri(std::max<int32_t>(r.c->OdprtihOklepajev, 0) + 1);
}

// The agreement of a subject-like constituent with the copy: an impersonal
// frame refuses it outright (KONEC), a subject or predicate that does not
// agree passes to the next role (NAPREJ); *ujema when it fits.
int32_t UjemanjeOsebka(R& r, char sklon, bool* ujema) {
  T_STANJE_ANALIZE& s = *r.kopija;
  *ujema = false;
  if ((s.Lastnosti & 0x400) && !PrAnaliza1::BrezosebniOpis(r.c->Crke1)) return R::KONEC;
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis2, r.c->Crke1, 12)) return R::NAPREJ;
  if (sklon != 'r' && !PrAnaliza1::UjemanjePovedka(&s, r.c->Crke1)) return R::NAPREJ;
  *ujema = true;
  return R::NAPREJ;
}

int32_t VlogaPPR(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  const char sklon = r.Sklon();
  if (!(NeNastavljena(sklon) || sklon == 'i' || Rodilnik(r)) || R::Blokira(k.Pricakovanje)) return R::NAPREJ;
  if (r.Param(2)) {
    bool f = k.Osebek != 0 || k.Glagol != 0;
    if (r.ListnaCrka() == 'p') f = f && k.Nacin != 0;
    else if (k.Pomoznik == 0 && k.Deleznik == 0) f = f && k.Glagol != 0;
    if (!f || (R::OdprtoDopolnilo(k) && (k.Dovoljeno & 0x10))) return R::NAPREJ;
  }
  if (r.BesediloVsebuje("VPR")) return R::NAPREJ;
  int32_t w = -1;
  if (!r.BesediloVsebuje("(-PZAco")) {
    w = StejPovedkovneOpise(r, r.c->Stopnja == STOPNJA_STAVEK_21 ? "(0PVD:(-IPP" : "(-PRV");
    if (w == 0) return R::NAPREJ;
  }

  T_STANJE_ANALIZE& s = *r.Kopiraj();
  r.KorakCrk();
  r.StejOsebek(1000000000);
  if (w == -1) s.Ocena -= 900000000;
  else if (s.Glagol) s.Ocena -= 800000000;
  else if (r.a->kodaJezika != KODA_SL) s.Ocena -= 700000000;
  else if (r.PrvaBesedaJe("gol") || r.PrvaBesedaJe("gola") || r.PrvaBesedaJe("goli")) s.Ocena -= 10000;
  else s.Ocena -= 700000000;
  s.Lastnosti |= 0x2000;
  bool ujema = false;
  if (const int32_t odgovor = UjemanjeOsebka(r, sklon, &ujema); !ujema) return odgovor;
  if (!ZapisiVlogo(r, "(-PPR:", true, 0)) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  s.Pricakovanje = 8;
  r.Nadaljuj();
  return R::NAPREJ;
}

int32_t VlogaPOD(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  const char sklon = r.Sklon();
  const int32_t jezik = r.a->kodaJezika;
  const uint8_t stopnja = r.c->Stopnja;
  if (!(NeNastavljena(sklon) || sklon == 'i' || stopnja == STOPNJA_STAVEK_23 || Rodilnik(r))) return R::NAPREJ;
  if (R::Blokira(k.Pricakovanje)) return R::NAPREJ;
  const bool vpr = r.BesediloVsebuje("VPR");
  if (r.Param(2)) {
    if (!vpr && k.SteviloDelov != 0) {
      const bool glagol = r.ListnaCrka() == 'p' ? k.Nacin != 0 : (k.Pomoznik || k.Deleznik || k.Glagol);
      if (!((k.Osebek || k.Glagol) && glagol) || (R::OdprtoDopolnilo(k) && (k.Dovoljeno & 0x10))) return R::KONEC;
    }
    if (k.SteviloDelov == 0 && r.BesediloVsebuje("STVg")) return R::KONEC;
    if (vpr && (k.Osebek || k.Glagol)) return R::KONEC;
  }
  if (jezik == KODA_DE && (k.Lastnosti & 0x1)) return R::KONEC;

  T_STANJE_ANALIZE& s = *r.Kopiraj();
  r.StejOsebek(200000000);
  if (!r.a->KorakZaporedja(&s)) return R::KONEC;
  r.KorakCrk();
  if (r.ListnaCrka() == 'd' && sklon != 'r' && r.BesediloVsebuje("(-PRVo"))
    s.Ocena -= jezik == KODA_EN && r.BesediloVsebuje("(-VEZ") ? 100000000 : 1000000;
  if (stopnja == STOPNJA_STAVEK_23) s.Ocena += 10000;
  if (r.c->Oznaka == '*') s.Vprasalnica = 'r';
  s.Zastavice |= 0x1;
  // A participle group ("p") is an adverbial of manner only: it enters no role.
  if (r.ListnaCrka() == 'p') return R::KONEC;
  if (s.Osebek == 0 && sklon == 'r' && jezik == KODA_SL &&
      !JedVozlisce(r, r.c->Konec, r.a->poved.Konec, true))
    return R::KONEC;
  bool ujema = false;
  if (const int32_t odgovor = UjemanjeOsebka(r, sklon, &ujema); !ujema) return odgovor;
  if (s.VrstaGlagola == 0) s.Ocena -= 40000;
  if (!ZapisiVlogo(r, "(-POD:", true, jezik != KODA_SL ? 800000 : 140000000)) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  s.Pricakovanje = 8;
  if (r.Param(2) && s.SteviloDelov == 1 && !vpr) {
    s.Polozaj |= 0x04;
    s.Ocena -= 100000000;
  }
  r.Nadaljuj();
  return R::NAPREJ;
}

int32_t VlogaPDL(R& r) {
  const T_STANJE_ANALIZE& k = *r.kandidat;
  const char sklon = r.Sklon();
  const int32_t jezik = r.a->kodaJezika;
  const uint8_t stopnja = r.c->Stopnja;
  if (!(NeNastavljena(sklon) || sklon == 't' || sklon == 'r' || stopnja == STOPNJA_STAVEK_23)) return R::NAPREJ;
  if (R::Blokira(k.Pricakovanje) || (jezik == KODA_DE && r.ListnaCrka() == 'f')) return R::NAPREJ;
  if (!r.Param(2)) {
    if ((k.Lastnosti & 0xA) == 0) return R::KONEC;
  } else if (!((k.Osebek || k.Glagol) && (k.Pomoznik || k.Deleznik || k.Glagol) && (k.Lastnosti & 0x8))) {
    return R::KONEC;
  }

  T_STANJE_ANALIZE& s = *r.Kopiraj();
  ++s.SteviloDelov;
  if (!r.a->KorakZaporedja(&s)) return R::NAPREJ;
  r.KorakCrk();
  if (r.c->Oznaka == '*') s.Vprasalnica = 'r';
  s.Zastavice |= 0x2;
  const char prisiljen = r.c->Crke1[7];
  if (JeNastavljena(prisiljen) && prisiljen != s.Opis3[2]) return R::KONEC;
  if (!PrAnaliza1::ZdruziLastnosti(s.Opis3, r.c->Crke1, 12)) return R::NAPREJ;
  // A noun that agrees with the group right after it makes it its attribute.
  if (jezik == KODA_SL && JedVozlisce(r, r.c->Konec, r.c->Konec + 1, false)) return R::KONEC;
  if (r.ListnaCrka() == 'd') s.Ocena -= 7500000;
  if (!ZapisiVlogo(r, "(-PDL:", false, -8000000)) return R::KONEC;
  PrAnaliza1::ZakljuciClen(&s);
  r.Nadaljuj();
  return R::NAPREJ;
}

}  // namespace

int32_t R::StavcneVloge() {
  const uint8_t stopnja = c->Stopnja;
  const bool stavek = stopnja == STOPNJA_STAVEK_21 || stopnja == STOPNJA_STAVEK_23;
  const bool podoben = (c->ZastavicaA & 0x2) && !(c->ZastaviceBesede & 0x4) && !(c->ZastavicaB & 0x4) &&
                       ListnaCrka() != 'f';
  if (!stavek && !podoben) return NAPREJ;
  const T_STANJE_ANALIZE& k = *kandidat;
  const auto Oblikovno = [](uint8_t d) { return d == 'N' || d == 'T'; };
  if (avtomat::VAvtomatu(k.StanjeAvtomata) || Oblikovno(k.Dopolnilo1) || Oblikovno(k.Dopolnilo2) ||
      (a->kodaJezika == KODA_SL && (c->ZastaviceZakljucka & 0x10)))
    return KONEC;

  int32_t izid = NAPREJ;
  if (!(k.Lastnosti & 0x2000) && stopnja != STOPNJA_STAVEK_23) izid = VlogaPPR(*this);
  if (izid == NAPREJ && !(k.Zastavice & 0x1) && (!(k.Dovoljeno & 0x10) || ListnaCrka() == 'p')) izid = VlogaPOD(*this);
  if (izid == NAPREJ && !(k.Zastavice & 0x2) && !(k.Dovoljeno & 0x20) && ListnaCrka() != 'p') izid = VlogaPDL(*this);
  return izid;
}
