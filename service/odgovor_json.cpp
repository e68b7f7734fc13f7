/*
 * Builds the JSON answers in a growing UTF-16 string, with RIzhod holding the first failure so
 * that a run of appends needs no check after each one. For a match, ObsegNapake turns the entry's
 * word range into the text positions o and e, which DodajZamenjavo and DodajKontekst then share.
 * The replacement must fit exactly the span chosen for its kind, so the two switches over
 * vrstaZamenjave have to be changed together. Positions and lengths count UTF-16 units of the
 * unescaped text. When building fails, the output is emptied before the failure is returned.
 */
#include "service/odgovor_json.h"

#include <algorithm>

#include "base/core/znaki.h"
#include "platform/locale_info.h"

namespace {

constexpr uint64_t OKNO_KONTEKSTA = 40;

bool JeVisjiNadomestek(char16_t z) { return z >= 0xD800 && z <= 0xDBFF; }
bool JeNizjiNadomestek(char16_t z) { return z >= 0xDC00 && z <= 0xDFFF; }

// A text being built whose first refused append ends the building: later
// appends do nothing (so nothing is retried piece by piece) and `stanje`
// keeps the failure for the caller.
class RIzhod {
 public:
  explicit RIzhod(RNizU& n) : niz(n) {}
  void Znak(char16_t z) {
    if (stanje == 0) stanje = niz.DodajZnakPreverjeno(z);
  }
  void Besedilo(const char16_t* b, uint64_t n = RNizU::VSE) {
    if (stanje == 0) stanje = niz.DodajPreverjeno(b, n);
  }
  // Each byte is widened on its own, so this suits only 7-bit text.
  void ASCII(const char* b) {
    while (*b && stanje == 0) Znak(static_cast<char16_t>(*b++));
  }
  void Stevilo(uint64_t vrednost) {
    // The digits are filled in from the end. The largest 64-bit value has 20 of them, so 24 places
    // also hold the closing 0, and the do loop still writes one digit for the value 0.
    char16_t stevke[24];
    int i = 24;
    stevke[--i] = 0;
    do {
      stevke[--i] = static_cast<char16_t>(u'0' + vrednost % 10);
      vrednost /= 10;
    } while (vrednost);
    Besedilo(stevke + i);
  }
  void NizJSON(const char16_t* besedilo, uint64_t najvec) {
    if (stanje == 0) stanje = DodajNizJSON(niz, besedilo, najvec);
  }
  // Slice of T from `od` to `do_`, clamped to the text; empty when reversed.
  void Odsek(const T_PREVERJANJEODGOVORA& p, uint64_t od, uint64_t do_) {
    // Only the end is clamped; a start beyond the text then fails the comparison below and nothing
    // is appended.
    do_ = std::min(do_, p.dolzina);
    if (od < do_) Besedilo(p.besedilo + od, do_ - od);
  }
  // "key":"escaped text"
  void KljucNiz(const char* kljuc, const char16_t* besedilo, uint64_t n) {
    Znak(u'"');
    // The key goes in without escaping, so it must contain no quote, backslash or control
    // character.
    ASCII(kljuc);
    ASCII("\":\"");
    NizJSON(besedilo, n);
    Znak(u'"');
  }
  void KljucStevilo(const char* kljuc, uint64_t vrednost) {
    Znak(u'"');
    ASCII(kljuc);
    ASCII("\":");
    Stevilo(vrednost);
  }

  RNizU& niz;
  T_KODA stanje = 0;
};

// Empties a string and gives its block back.
void Izprazni(RNizU* niz) {
  niz->Pripravi(0, true);
  niz->dolzina = 0;
  niz->podatki[0] = 0;
}

// An item of the platform's locale data for a language; false when it has none.
bool PodatekJezika(uint16_t jezik, plat::LCTYPE vrsta, char16_t* izhod, int velikost) {
  // The platform call returns 0 on failure, so an item too long for the buffer is treated like a
  // missing one.
  return plat::GetLocaleInfoW(jezik, vrsta, izhod, velikost) > 0;
}

// The ISO 639 name, followed by "-" and the ISO 3166 name when the language
// has a sublanguage and the locale data know the country. False when there
// is no ISO 639 name; a refused append is left in `stanje`.
bool DolgaKodaJezika(uint16_t jezik, RNizU* koda, T_KODA* stanje) {
  char16_t ime[16];
  if (!PodatekJezika(jezik, plat::LOCALE_SISO639LANGNAME, ime, 16)) return false;
  RIzhod izhod(*koda);
  izhod.Besedilo(ime);
  char16_t drzava[16];
  // The bits above the low ten hold the sublanguage: 0x0424 has one and can give "sl-SI", while
  // 0x0024 has none and stays "sl".
  if ((jezik & 0xFC00) && PodatekJezika(jezik, plat::LOCALE_SISO3166CTRYNAME, drzava, 16)) {
    izhod.Znak(u'-');
    izhod.Besedilo(drzava);
  }
  *stanje = izhod.stanje;
  // True says only that the language has a name; the caller must still look at the state, as the
  // code may be cut short.
  return true;
}

// The suggestion of an entry: the pool's text at its offset, empty when the
// offset lies outside the pool.
const char16_t* Predlog(const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n) {
  // The empty text is still a usable suggestion: for kind 1 it yields a replacement by nothing.
  if (!p.predlogi || n.predlog >= p.dolzinaPredlogov) return u"";
  return p.predlogi + n.predlog;
}

uint64_t ZacetekBesede(const T_PREVERJANJEODGOVORA& p, uint64_t i) {
  // An index equal to the word count stands for the end of the text, which kinds 12 and 14 need
  // when the entry includes the last word.
  return i < p.steviloBesed ? std::min(p.besede[i].zacetek, p.dolzina) : p.dolzina;
}
uint64_t KonecBesede(const T_PREVERJANJEODGOVORA& p, uint64_t i) {
  return i < p.steviloBesed ? std::min(p.besede[i].konec, p.dolzina) : p.dolzina;
}

// The window is put together unescaped in its own string, because "offset" has to count its plain
// characters and not the longer escaped form.
void DodajKontekst(RIzhod& json, const T_PREVERJANJEODGOVORA& p, uint64_t o, uint64_t e) {
  if (json.stanje != 0) return;
  RNizU niz;
  RIzhod okno(niz);
  uint64_t odmik;
  if (o > OKNO_KONTEKSTA) {
    // A window that would begin inside a surrogate pair begins after it.
    uint64_t od = o - OKNO_KONTEKSTA;
    if (JeNizjiNadomestek(p.besedilo[od])) ++od;
    okno.Besedilo(u"...");
    okno.Odsek(p, od, o);
    // The three dots count towards the offset. With o = 100 the window starts at 60 and the offset
    // is 43; if it had to start at 61 to spare a pair, the offset is 42.
    odmik = 3 + (o - od);
  } else {
    okno.Odsek(p, 0, o);
    odmik = o;
  }
  okno.Odsek(p, o, e);
  // With exactly 40 or fewer units left after the match, the rest of the text goes in whole and no
  // dots follow.
  if (e + OKNO_KONTEKSTA < p.dolzina) {
    uint64_t do_ = e + OKNO_KONTEKSTA;
    // The second half of this pair would fall outside the window, so the first half is left out
    // too.
    if (JeVisjiNadomestek(p.besedilo[do_ - 1])) --do_;
    okno.Odsek(p, e, do_);
    okno.Besedilo(u"...");
  } else {
    okno.Odsek(p, e, p.dolzina);
  }
  // The window has its own state; without this step a window cut short by a refused append would
  // be sent as if complete.
  if (okno.stanje != 0 && json.stanje == 0) json.stanje = okno.stanje;
  json.ASCII("\"context\":{");
  json.KljucNiz("text", niz.Besedilo(), niz.Dolzina());
  json.Znak(u',');
  json.KljucStevilo("offset", odmik);
  json.Znak(u',');
  json.KljucStevilo("length", e - o);
  json.Znak(u'}');
}

}  // namespace

T_KODA DodajNizJSON(RNizU& niz, const char16_t* besedilo, uint64_t najvec) {
  if (!besedilo) return 0;
  static const char16_t kHex[] = u"0123456789abcdef";
  uint64_t i = 0;
  while (i < najvec && besedilo[i]) {
    // A run of characters that need no escape goes in at once.
    uint64_t j = i;
    while (j < najvec && besedilo[j] >= 0x20 && besedilo[j] != u'"' && besedilo[j] != u'\\') ++j;
    if (j > i) {
      if (const T_KODA koda = niz.DodajPreverjeno(besedilo + i, j - i); koda != 0) return koda;
      i = j;
      continue;
    }
    const char16_t z = besedilo[i++];
    // The unused places stay 0, so the two-character escapes end after the second one, and the
    // seventh place closes the longest form.
    char16_t ubeg[7] = {u'\\', 0, 0, 0, 0, 0, 0};
    switch (z) {
      case u'\t': ubeg[1] = u't'; break;
      case u'\n': ubeg[1] = u'n'; break;
      case u'\r': ubeg[1] = u'r'; break;
      case u'"': ubeg[1] = u'"'; break;
      case u'\\': ubeg[1] = u'\\'; break;
      default:
        ubeg[1] = u'u';
        ubeg[2] = u'0';
        ubeg[3] = u'0';
        ubeg[4] = kHex[z >> 4];
        ubeg[5] = kHex[z & 15];
    }
    if (const T_KODA koda = niz.DodajPreverjeno(ubeg); koda != 0) return koda;
  }
  return 0;
}

bool ObsegNapake(const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n, uint64_t* zacetek,
                 uint64_t* konec) {
  const uint64_t a = n.prvaBeseda, b = n.konecBesed;
  // This guarantees b >= 1 and valid indexes a and b - 1, so the subtractions below and in
  // DodajZamenjavo do not wrap.
  if (!(a < b && b <= p.steviloBesed)) return false;
  switch (n.vrstaZamenjave) {
    // The suggestion goes beside the first word, so only that word is covered, however many the
    // entry spans.
    case 3:
    case 4:
      *zacetek = ZacetekBesede(p, a);
      *konec = KonecBesede(p, a);
      break;
    // The span starts at the end of the word before, so that the gap can be replaced too. In "abc
    // def" with a = 1 and b = 2 it is 3 to 7, and kind 5 turns " def" into ", def".
    case 5:
    case 10:
    case 15:
    case 16:
      *zacetek = a == 0 ? ZacetekBesede(p, 0) : KonecBesede(p, a - 1);
      *konec = KonecBesede(p, b - 1);
      break;
    // The span runs on to the next word, taking in the gap. For words at 0 to 3 and 5 to 8 with a
    // = 0 and b = 1 it is 0 to 5; kind 12 keeps 0 to 3 and kind 14 keeps 0 to 4.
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

// The value is composed unescaped in a local string and escaped in one go at the end, so the case
// changes work on plain text and a kind without a value returns before the output is touched.
T_KODA DodajZamenjavo(RNizU& json, const T_PREVERJANJEODGOVORA& p, const T_LTXREZNAPAKA& n,
                      uint64_t o, uint64_t e) {
  const char16_t* s = Predlog(p, n);
  const uint64_t a = n.prvaBeseda, b = n.konecBesed;
  RNizU niz;
  RIzhod v(niz);
  switch (n.vrstaZamenjave) {
    case 1: v.Besedilo(s); break;
    case 3: v.Besedilo(s); v.Znak(u' '); v.Odsek(p, o, e); break;
    case 4: v.Odsek(p, o, e); v.Znak(u' '); v.Besedilo(s); break;
    case 5: v.Znak(u','); v.Odsek(p, o, e); break;
    case 6:
      v.Odsek(p, o, e);
      VVelikeCrke(niz.podatki, niz.Dolzina(), p.jezik);
      break;
    case 7:
      v.Odsek(p, o, e);
      if (niz.Dolzina()) VVelikeCrke(niz.podatki, 1, p.jezik);
      break;
    case 8:
      v.Odsek(p, o, e);
      if (niz.Dolzina()) niz.podatki[0] = VMaloCrko(niz.podatki[0], p.jezik);
      break;
    case 9: v.Znak(u' '); v.Odsek(p, o, e); break;
    case 10:
    case 12: v.Odsek(p, ZacetekBesede(p, a), KonecBesede(p, b - 1)); break;
    case 11: v.Odsek(p, o, e); v.Znak(u' '); break;
    case 13: v.Odsek(p, o, e); v.Znak(u','); break;
    case 14: v.Odsek(p, ZacetekBesede(p, a), KonecBesede(p, b - 1) + 1); break;
    case 15:
      v.Znak(u',');
      // The last word is dropped from the value: in "abc def ghi" with a = 1 and b = 3, the span "
      // def ghi" becomes ", def". A single word leaves just the comma, and the test keeps b - 2
      // from falling below a.
      if (b - 1 > a) v.Odsek(p, o, KonecBesede(p, b - 2));
      break;
    // The span begins with the old gap; copying from the word's own start lets the no-break space
    // take its place.
    case 16: v.Znak(u'\u00a0'); v.Odsek(p, ZacetekBesede(p, a), e); break;
    default: return BREZ_ZAMENJAVE;  // 0, 2 and kinds above 16 have no replacement
  }
  if (v.stanje != 0) return v.stanje;
  return DodajNizJSON(json, niz.Besedilo(), niz.Dolzina());
}

T_KODA ZgradiOdgovorPreverjanja(const T_PREVERJANJEODGOVORA& p, RBesedilaOdgovora& besedila, RNizU* izhod) {
  Izprazni(izhod);
  RIzhod json(*izhod);
  json.Besedilo(u"{\"software\":{\"name\":\"Korvel Tarvek\",\"version\":\"4.16\","
                u"\"buildDate\":\"2017-12-04 10:52\",\"apiVersion\":1},\"language\":{");
  bool prvi = true;
  if (const char16_t* ime = besedila.ImeJezika(p.jezik, p.jezikOdgovora)) {
    json.KljucNiz("name", ime, RNizU::VSE);
    prvi = false;
  }
  RNizU koda;
  T_KODA stanjeKode = 0;
  if (DolgaKodaJezika(p.jezik, &koda, &stanjeKode)) {
    if (stanjeKode != 0 && json.stanje == 0) json.stanje = stanjeKode;
    if (!prvi) json.Znak(u',');
    json.KljucNiz("code", koda.Besedilo(), koda.Dolzina());
  }
  json.Besedilo(u"},\"matches\":[");
  bool prvaNapaka = true;
  for (uint64_t i = 0; i < p.steviloNapak && json.stanje == 0; ++i) {
    const T_LTXREZNAPAKA& n = p.napake[i];
    uint64_t o, e;
    // Skipping comes before the comma is written, so a dropped entry leaves no stray separator.
    if (!ObsegNapake(p, n, &o, &e)) continue;
    if (e < o) e = o;  // a reversed span is an empty match
    if (!prvaNapaka) json.Znak(u',');
    prvaNapaka = false;
    json.Znak(u'{');
    json.KljucStevilo("offset", o);
    json.Znak(u',');
    json.KljucStevilo("length", e - o);
    if (const char16_t* razlaga = besedila.BesediloNapake(static_cast<uint32_t>(n.vrstaNapake), 1, p.jezikOdgovora)) {
      json.Znak(u',');
      json.KljucNiz("message", razlaga, RNizU::VSE);
    }
    const char16_t* ime = besedila.BesediloNapake(static_cast<uint32_t>(n.vrstaNapake), 0, p.jezikOdgovora);
    if (ime) {
      json.Znak(u',');
      json.KljucNiz("shortMessage", ime, RNizU::VSE);
    }
    json.Besedilo(u",\"replacements\":[");
    if (json.stanje == 0) {
      // The length is remembered because only DodajZamenjavo can tell whether the kind has a
      // value; if not, the opened object is cut off again and the array stays empty.
      const uint64_t pred = izhod->Dolzina();
      json.Besedilo(u"{\"value\":\"");
      const T_KODA zamenjava = json.stanje == 0 ? DodajZamenjavo(*izhod, p, n, o, e) : json.stanje;
      if (zamenjava == 0) {
        json.Besedilo(u"\"}");
      } else if (zamenjava == BREZ_ZAMENJAVE) {
        izhod->dolzina = pred;
        izhod->podatki[pred] = 0;
      } else if (json.stanje == 0) {
        // DodajZamenjavo writes to the string directly, past the writer, so its failure has to be
        // handed over for the later appends to stop.
        json.stanje = zamenjava;
      }
    }
    json.Besedilo(u"],");
    DodajKontekst(json, p, o, e);
    json.Besedilo(u",\"rule\":{\"id\":\"");
    json.Stevilo(static_cast<uint32_t>(n.vrstaNapake));
    json.Besedilo(u"\",");
    json.KljucNiz("description", ime ? ime : u"", RNizU::VSE);
    json.Besedilo(u",\"category\":{}}}");
  }
  json.Besedilo(u"]}");
  if (json.stanje != 0) Izprazni(izhod);  // nothing of a half-built answer may be sent
  return json.stanje;
}

T_KODA ZgradiSeznamJezikov(const uint16_t* jeziki, uint64_t n, uint16_t jezikOdgovora,
                           RBesedilaOdgovora& besedila, RNizU* izhod) {
  Izprazni(izhod);
  RIzhod json(*izhod);
  json.Znak(u'[');
  for (uint64_t i = 0; i < n && json.stanje == 0; ++i) {
    // The index is enough to place commas here, because each language yields an object, even an
    // empty one when neither name nor code is known.
    if (i) json.Znak(u',');
    json.Znak(u'{');
    bool prvi = true;
    if (const char16_t* ime = besedila.ImeJezika(jeziki[i], jezikOdgovora)) {
      json.KljucNiz("name", ime, RNizU::VSE);
      prvi = false;
    }
    char16_t koda[16];
    RNizU dolga;
    T_KODA stanjeKode = 0;
    if (PodatekJezika(jeziki[i], plat::LOCALE_SISO639LANGNAME, koda, 16) &&
        DolgaKodaJezika(jeziki[i], &dolga, &stanjeKode)) {
      if (stanjeKode != 0 && json.stanje == 0) json.stanje = stanjeKode;
      if (!prvi) json.Znak(u',');
      json.KljucNiz("code", koda, RNizU::VSE);
      json.Znak(u',');
      json.KljucNiz("longCode", dolga.Besedilo(), dolga.Dolzina());
    }
    json.Znak(u'}');
  }
  json.Znak(u']');
  if (json.stanje != 0) Izprazni(izhod);
  return json.stanje;
}
