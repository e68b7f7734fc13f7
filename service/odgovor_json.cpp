#include "service/odgovor_json.h"

#include <algorithm>

#include "base/core/znaki.h"
#include "platform/locale_info.h"

namespace {

constexpr uint64_t OKNO_KONTEKSTA = 40;

bool JeVisjiNadomestek(char16_t z) { return z >= 0xD800 && z <= 0xDBFF; }
bool JeNizjiNadomestek(char16_t z) { return z >= 0xDC00 && z <= 0xDFFF; }

void DodajASCII(RNizU& niz, const char* besedilo) {
  while (*besedilo) niz.DodajZnak(static_cast<char16_t>(*besedilo++));
}

void DodajStevilo(RNizU& niz, uint64_t vrednost) {
  char stevke[24];
  int i = 0;
  do {
    stevke[i++] = static_cast<char>('0' + vrednost % 10);
    vrednost /= 10;
  } while (vrednost);
  while (i) niz.DodajZnak(static_cast<char16_t>(stevke[--i]));
}

// "key":"escaped text"
void DodajKljucNiz(RNizU& json, const char* kljuc, const char16_t* besedilo, uint64_t n) {
  json.DodajZnak(u'"');
  DodajASCII(json, kljuc);
  DodajASCII(json, "\":\"");
  DodajNizJSON(json, besedilo, n);
  json.DodajZnak(u'"');
}

void DodajKljucStevilo(RNizU& json, const char* kljuc, uint64_t vrednost) {
  json.DodajZnak(u'"');
  DodajASCII(json, kljuc);
  DodajASCII(json, "\":");
  DodajStevilo(json, vrednost);
}

// An item of the platform's locale data for a language; false when it has none.
bool PodatekJezika(uint16_t jezik, plat::LCTYPE vrsta, char16_t* izhod, int velikost) {
  return plat::GetLocaleInfoW(jezik, vrsta, izhod, velikost) > 0;
}

// The ISO 639 name, followed by "-" and the ISO 3166 name when the language
// has a sublanguage and the locale data know the country.
bool DolgaKodaJezika(uint16_t jezik, RNizU* koda) {
  char16_t ime[16];
  if (!PodatekJezika(jezik, plat::LOCALE_SISO639LANGNAME, ime, 16)) return false;
  koda->Dodeli(ime);
  char16_t drzava[16];
  if ((jezik & 0xFC00) && PodatekJezika(jezik, plat::LOCALE_SISO3166CTRYNAME, drzava, 16)) {
    koda->DodajZnak(u'-');
    koda->Dodaj(drzava);
  }
  return true;
}

// Slice of T from `od` to `do_`, clamped to the text; empty when reversed.
void DodajOdsek(RNizU& cilj, const T_PREVERJANJEODGOVORA& p, uint64_t od, uint64_t do_) {
  do_ = std::min(do_, p.dolzina);
  if (od < do_) cilj.DodajN(p.besedilo + od, do_ - od);
}

// The suggestion of an entry: the pool's text at its offset, empty when the
// offset lies outside the pool.
const char16_t* Predlog(const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n) {
  if (!p.predlogi || n.predlog >= p.dolzinaPredlogov) return u"";
  return p.predlogi + n.predlog;
}

uint64_t ZacetekBesede(const T_PREVERJANJEODGOVORA& p, uint64_t i) {
  return i < p.steviloBesed ? std::min(p.besede[i].zacetek, p.dolzina) : p.dolzina;
}
uint64_t KonecBesede(const T_PREVERJANJEODGOVORA& p, uint64_t i) {
  return i < p.steviloBesed ? std::min(p.besede[i].konec, p.dolzina) : p.dolzina;
}

void DodajKontekst(RNizU& json, const T_PREVERJANJEODGOVORA& p, uint64_t o, uint64_t e) {
  RNizU okno;
  uint64_t odmik;
  if (o > OKNO_KONTEKSTA) {
    // A window that would begin inside a surrogate pair begins after it.
    uint64_t od = o - OKNO_KONTEKSTA;
    if (JeNizjiNadomestek(p.besedilo[od])) ++od;
    okno.Dodaj(u"...");
    DodajOdsek(okno, p, od, o);
    odmik = 3 + (o - od);
  } else {
    DodajOdsek(okno, p, 0, o);
    odmik = o;
  }
  DodajOdsek(okno, p, o, e);
  if (e + OKNO_KONTEKSTA < p.dolzina) {
    uint64_t do_ = e + OKNO_KONTEKSTA;
    if (JeVisjiNadomestek(p.besedilo[do_ - 1])) --do_;
    DodajOdsek(okno, p, e, do_);
    okno.Dodaj(u"...");
  } else {
    DodajOdsek(okno, p, e, p.dolzina);
  }
  DodajASCII(json, "\"context\":{");
  DodajKljucNiz(json, "text", okno.Besedilo(), okno.Dolzina());
  json.DodajZnak(u',');
  DodajKljucStevilo(json, "offset", odmik);
  json.DodajZnak(u',');
  DodajKljucStevilo(json, "length", e - o);
  json.DodajZnak(u'}');
}

}  // namespace

void DodajNizJSON(RNizU& niz, const char16_t* besedilo, uint64_t najvec) {
  if (!besedilo) return;
  static const char kHex[] = "0123456789abcdef";
  for (uint64_t i = 0; i < najvec && besedilo[i]; ++i) {
    const char16_t z = besedilo[i];
    switch (z) {
      case u'\t': niz.Dodaj(u"\\t"); break;
      case u'\n': niz.Dodaj(u"\\n"); break;
      case u'\r': niz.Dodaj(u"\\r"); break;
      case u'"': niz.Dodaj(u"\\\""); break;
      case u'\\': niz.Dodaj(u"\\\\"); break;
      default:
        if (z < 0x20) {
          const char16_t ubeg[] = {u'\\', u'u', u'0', u'0', static_cast<char16_t>(kHex[z >> 4]),
                                   static_cast<char16_t>(kHex[z & 15]), 0};
          niz.Dodaj(ubeg);
        } else {
          niz.DodajZnak(z);
        }
    }
  }
}

bool ObsegNapake(const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n, uint64_t* zacetek,
                 uint64_t* konec) {
  const uint64_t a = n.prvaBeseda, b = n.konecBesed;
  if (!(a < b && b <= p.steviloBesed)) return false;
  switch (n.vrstaZamenjave) {
    case 3:
    case 4:
      *zacetek = ZacetekBesede(p, a);
      *konec = KonecBesede(p, a);
      break;
    case 5:
    case 10:
    case 15:
    case 16:
      *zacetek = a == 0 ? ZacetekBesede(p, 0) : KonecBesede(p, a - 1);
      *konec = KonecBesede(p, b - 1);
      break;
    case 12:
    case 14:
      *zacetek = ZacetekBesede(p, a);
      *konec = ZacetekBesede(p, b);  // the end of the text after the last word
      break;
    default:
      *zacetek = ZacetekBesede(p, a);
      *konec = KonecBesede(p, b - 1);
  }
  return true;
}

bool DodajZamenjavo(RNizU& json, const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n,
                    uint64_t o, uint64_t e) {
  const char16_t* s = Predlog(p, n);
  const uint64_t a = n.prvaBeseda, b = n.konecBesed;
  RNizU v;
  switch (n.vrstaZamenjave) {
    case 1: v.Dodaj(s); break;
    case 3: v.Dodaj(s); v.DodajZnak(u' '); DodajOdsek(v, p, o, e); break;
    case 4: DodajOdsek(v, p, o, e); v.DodajZnak(u' '); v.Dodaj(s); break;
    case 5: v.DodajZnak(u','); DodajOdsek(v, p, o, e); break;
    case 6:
      DodajOdsek(v, p, o, e);
      VVelikeCrke(v.podatki, v.Dolzina(), p.jezik);
      break;
    case 7:
      DodajOdsek(v, p, o, e);
      if (v.Dolzina()) VVelikeCrke(v.podatki, 1, p.jezik);
      break;
    case 8:
      DodajOdsek(v, p, o, e);
      if (v.Dolzina()) v.podatki[0] = VMaloCrko(v.podatki[0], p.jezik);
      break;
    case 9: v.DodajZnak(u' '); DodajOdsek(v, p, o, e); break;
    case 10:
    case 12: DodajOdsek(v, p, ZacetekBesede(p, a), KonecBesede(p, b - 1)); break;
    case 11: DodajOdsek(v, p, o, e); v.DodajZnak(u' '); break;
    case 13: DodajOdsek(v, p, o, e); v.DodajZnak(u','); break;
    case 14: DodajOdsek(v, p, ZacetekBesede(p, a), KonecBesede(p, b - 1) + 1); break;
    case 15:
      v.DodajZnak(u',');
      if (b - 1 > a) DodajOdsek(v, p, o, KonecBesede(p, b - 2));
      break;
    case 16: v.DodajZnak(u'\u00a0'); DodajOdsek(v, p, ZacetekBesede(p, a), e); break;
    default: return false;  // 0, 2 and kinds above 16 have no replacement
  }
  DodajNizJSON(json, v.Besedilo(), v.Dolzina());
  return true;
}

RNizU ZgradiOdgovorPreverjanja(const T_PREVERJANJEODGOVORA& p, RBesedilaOdgovora& besedila) {
  RNizU json;
  json.Dodaj(u"{\"software\":{\"name\":\"Korvel Tarvek\",\"version\":\"4.16\","
             u"\"buildDate\":\"2017-12-04 10:52\",\"apiVersion\":1},\"language\":{");
  bool prvi = true;
  if (const char16_t* ime = besedila.ImeJezika(p.jezik, p.jezikOdgovora)) {
    DodajKljucNiz(json, "name", ime, RNizU::VSE);
    prvi = false;
  }
  RNizU koda;
  if (DolgaKodaJezika(p.jezik, &koda)) {
    if (!prvi) json.DodajZnak(u',');
    DodajKljucNiz(json, "code", koda.Besedilo(), koda.Dolzina());
  }
  json.Dodaj(u"},\"matches\":[");
  bool prvaNapaka = true;
  for (uint64_t i = 0; i < p.steviloNapak; ++i) {
    const T_LTXREZNAPAKA& n = p.napake[i];
    uint64_t o, e;
    if (!ObsegNapake(p, n, &o, &e)) continue;
    if (e < o) e = o;  // a reversed span is an empty match
    if (!prvaNapaka) json.DodajZnak(u',');
    prvaNapaka = false;
    json.DodajZnak(u'{');
    DodajKljucStevilo(json, "offset", o);
    json.DodajZnak(u',');
    DodajKljucStevilo(json, "length", e - o);
    if (const char16_t* razlaga = besedila.BesediloNapake(static_cast<uint32_t>(n.vrstaNapake), 1, p.jezikOdgovora)) {
      json.DodajZnak(u',');
      DodajKljucNiz(json, "message", razlaga, RNizU::VSE);
    }
    const char16_t* ime = besedila.BesediloNapake(static_cast<uint32_t>(n.vrstaNapake), 0, p.jezikOdgovora);
    if (ime) {
      json.DodajZnak(u',');
      DodajKljucNiz(json, "shortMessage", ime, RNizU::VSE);
    }
    json.Dodaj(u",\"replacements\":[");
    const uint64_t pred = json.Dolzina();
    json.Dodaj(u"{\"value\":\"");
    if (DodajZamenjavo(json, p, n, o, e)) {
      json.Dodaj(u"\"}");
    } else {
      json.dolzina = pred;
      json.podatki[pred] = 0;
    }
    json.Dodaj(u"],");
    DodajKontekst(json, p, o, e);
    json.Dodaj(u",\"rule\":{\"id\":\"");
    DodajStevilo(json, static_cast<uint32_t>(n.vrstaNapake));
    json.Dodaj(u"\",");
    DodajKljucNiz(json, "description", ime ? ime : u"", RNizU::VSE);
    json.Dodaj(u",\"category\":{}}}");
  }
  json.Dodaj(u"]}");
  return json;
}

RNizU ZgradiSeznamJezikov(const uint16_t* jeziki, uint64_t n, uint16_t jezikOdgovora,
                          RBesedilaOdgovora& besedila) {
  RNizU json;
  json.DodajZnak(u'[');
  for (uint64_t i = 0; i < n; ++i) {
    if (i) json.DodajZnak(u',');
    json.DodajZnak(u'{');
    bool prvi = true;
    if (const char16_t* ime = besedila.ImeJezika(jeziki[i], jezikOdgovora)) {
      DodajKljucNiz(json, "name", ime, RNizU::VSE);
      prvi = false;
    }
    char16_t koda[16];
    RNizU dolga;
    if (PodatekJezika(jeziki[i], plat::LOCALE_SISO639LANGNAME, koda, 16) &&
        DolgaKodaJezika(jeziki[i], &dolga)) {
      if (!prvi) json.DodajZnak(u',');
      DodajKljucNiz(json, "code", koda, RNizU::VSE);
      json.DodajZnak(u',');
      DodajKljucNiz(json, "longCode", dolga.Besedilo(), dolga.Dolzina());
    }
    json.DodajZnak(u'}');
  }
  json.DodajZnak(u']');
  return json;
}
