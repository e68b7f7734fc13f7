// The word and sentence rules: every position that no predefined cut and no
// special token claims. One pass reads one unit (a character, an entity, a
// run of points or a marker span), decides whether it continues the word,
// begins one, is a token of its own or is skipped, and where sentences and
// segments end.
#include "base/core/kazalnik_napredka.h"
#include "engine/records/znaki_entitet.h"
#include "engine/segmenter/rezalnik_stanje.h"

namespace {

constexpr uint64_t NAJVEC_OZNAKE = 91;    // a marker span 0x12 ... 0x13
constexpr uint64_t NAJVEC_ENTITETE = 51;  // "&" ... ";"

// A unit and its text as its own 0-terminated string (an entity cut short
// gets its ";").
struct Enota {
  uint64_t dolzina = 1;
  char besedilo[NAJVEC_OZNAKE + 2];

  bool Je(const char* s) const { return std::strcmp(besedilo, s) == 0; }
};

uint64_t DolzinaEnote(const PrRezalnik1::Stanje& s, uint64_t p) {
  const char c = s.t[p];
  const uint64_t ostane = s.meja - p;
  if (c == 0x12) {
    for (uint64_t i = 1; i < NAJVEC_OZNAKE && i < ostane; ++i)
      if (s.t[p + i] == 0x13) return i + 1;
    return ostane < NAJVEC_OZNAKE ? ostane : NAJVEC_OZNAKE;
  }
  if (c == '&') {
    for (uint64_t i = 1; i < NAJVEC_ENTITETE && i < ostane; ++i)
      if (s.t[p + i] == ';' || s.t[p + i] == ' ') return i + 1;
    return ostane < NAJVEC_ENTITETE ? ostane : NAJVEC_ENTITETE;
  }
  if (c == '.') {
    uint64_t n = 1;
    while (n < 5 && s.B(p + n) == '.') ++n;
    if (n == 4) return 4;
    if (n >= 3) return 3;
    if (n == 2 && (p == 0 || s.t[p - 1] != '.')) return 2;
    return 1;
  }
  return 1;
}

void PreberiEnoto(const PrRezalnik1::Stanje& s, uint64_t p, Enota& e) {
  e.dolzina = DolzinaEnote(s, p);
  std::memcpy(e.besedilo, s.t + p, e.dolzina);
  uint64_t n = e.dolzina;
  if (s.t[p] == '&' && e.besedilo[n - 1] != ';') e.besedilo[n++] = ';';
  e.besedilo[n] = 0;
}

// Quotation marks that open quoted speech (the whole unit).
bool JeOdpiralniNarekovaj(const Enota& e) {
  return e.Je("&quot;") || e.Je("&bdquo;") || e.Je("\"") || e.Je("&raquo;") || e.Je("&ldquo;") || e.Je("&rdquo;");
}

// The length of a closing quotation mark at i (0: none).
uint64_t ZakljucniNarekovaj(const PrRezalnik1::Stanje& s, uint64_t i) {
  if (s.B(i) == '"') return 1;
  for (const char* z : {"&quot;", "&ldquo;", "&laquo;", "&rdquo;"})
    if (s.Zacne(i, z)) return std::strlen(z);
  return 0;
}

// A quotation mark after a colon or comma and a space.
bool NarekovajPoLocilu(const PrRezalnik1::Stanje& s, uint64_t i) {
  if (s.B(i) == '"') return true;
  for (const char* z : {"&quot;", "&laquo;", "&raquo;", "&rsquo;", "&lsquo;", "&rdquo;", "&ldquo;", "&bdquo;",
                        "&lsqb;", "&rsqb;"})
    if (s.Zacne(i, z)) return true;
  return false;
}

// A stop mark from p to za stands alone between an opening and a closing
// quotation mark (the sign &raquo;!&laquo;, the button &raquo;...&laquo;): it
// is quoted, and ends nothing.
bool NavedenZnak(const PrRezalnik1::Stanje& s, uint64_t p, uint64_t za) {
  if (ZakljucniNarekovaj(s, za) == 0) return false;
  for (const char* z : {"&raquo;", "&bdquo;", "&ldquo;", "&quot;", "\""}) {
    const uint64_t n = std::strlen(z);
    if (p >= n && s.Zacne(p - n, z)) return true;
  }
  return false;
}

bool JeVeznaCrtica(const Enota& e) { return e.Je("-"); }
bool JeApostrof(const Enota& e) { return e.Je("'") || e.Je("\x92") || e.Je("&rsquo;"); }

// The length of the longest ending of the list that the text at i begins
// with (0: none).
uint64_t NajdaljsaKoncnica(const PrRezalnik1::Stanje& s, uint64_t i, const char* const* koncnice, uint64_t n) {
  uint64_t najdaljsa = 0;
  for (uint64_t k = 0; k < n; ++k) {
    const uint64_t d = std::strlen(koncnice[k]);
    if (d > najdaljsa && s.Zacne(i, koncnice[k])) najdaljsa = d;
  }
  return najdaljsa;
}

bool JeIzMed(char c, const char* nabor) {
  if (c == 0) return true;  // every list of ending bytes holds the end of the text
  return std::strchr(nabor, c) != nullptr;
}

}  // namespace

// ---- language rules ----

namespace {

int32_t PravilaSL(PrRezalnik1::Stanje& s, uint64_t p, const Enota& e, int32_t razred) {
  if (!s.vBesedi) return razred;
  const uint64_t za = p + e.dolzina;
  const char* beseda = s.t + s.zacetekBesede;
  const uint64_t dolzina = p - s.zacetekBesede;
  if (JeApostrof(e)) {
    const char c = s.B(za);
    if (!JeIzMed(c, ".,?! ')\x92") && !JeStevka(c) && !s.Zacne(za, "&hell")) return 2;
  } else if (JeVeznaCrtica(e)) {
    const uint64_t L = dolzina + 1;
    auto je = [&](const char* x) { return dolzina == std::strlen(x) && std::memcmp(beseda, x, dolzina) == 0; };
    if ((L == 2 && s.samoCrke) ||
        ((L == 3 || L == 4) && s.vseVelike && !je("LJ") && !je("MB") && !je("PH") && !je("HIP") && !je("USB")))
      razred = 2;
    static const char* const KONCNICE[] = {
        "a",     "u",     "e",     "ja",     "ju",     "je",     "ji",     "ih",   "ov",    "om",   "jev",
        "jem",   "jih",   "ova",   "ove",    "ovi",    "jeva",   "jeve",   "jevi", "ovih",  "ovim", "ovem",
        "jevih", "jevim", "jevem", "ovima",  "ovimi",  "ovemu",  "ovega",  "jevima", "jevimi", "jevemu", "jevega"};
    static const char* const STEVILSKE[] = {"tih", "tim", "timi", "tima"};
    uint64_t d = NajdaljsaKoncnica(s, za, KONCNICE, sizeof KONCNICE / sizeof *KONCNICE);
    if (s.vseStevke) {
      const uint64_t ds = NajdaljsaKoncnica(s, za, STEVILSKE, 4);
      if (ds > d) d = ds;
    }
    if (d > 0 && JeIzMed(s.B(za + d), ".,;?! ")) razred = 2;
  } else if (e.Je(".")) {
    if (dolzina == 2 && beseda[0] == 'S' && beseda[1] == 'i' && s.B(za) == 'm') return 22;
  } else if (e.Je(":")) {
    if (s.B(za) == ' ' && NarekovajPoLocilu(s, za + 1)) return 5;
  }
  return razred;
}

int32_t PravilaDE(PrRezalnik1::Stanje& s, uint64_t p, const Enota& e, int32_t razred) {
  if (!s.vBesedi) return razred;
  const uint64_t za = p + e.dolzina;
  if (JeApostrof(e)) {
    const char c = s.B(za);
    if (!JeIzMed(c, ".,?! ')\x92") && !JeStevka(c) && !s.Zacne(za, "&hell")) return 2;
  } else if (JeVeznaCrtica(e)) {
    const uint64_t L = p - s.zacetekBesede + 1;
    if ((L == 2 && s.samoCrke) || ((L == 3 || L == 4) && s.vseVelike) || s.vseStevke) return 2;
  } else if (e.Je(":")) {
    if (s.B(za) == ' ' && NarekovajPoLocilu(s, za + 1)) return 5;
  }
  return razred;
}

int32_t PravilaEN(PrRezalnik1::Stanje& s, uint64_t p, const Enota& e, int32_t razred) {
  if (!s.vBesedi) return razred;
  const uint64_t za = p + e.dolzina;
  if (JeApostrof(e)) {
    if (!(JeIzMed(s.B(za), ".,  ") && s.B(p - 1) != 's')) return 2;
  } else if (JeVeznaCrtica(e)) {
    if (s.B(za) != '-') return 2;
  } else if (e.Je(",")) {
    if (s.B(za) == ' ' && NarekovajPoLocilu(s, za + 1)) return 5;
  }
  return razred;
}

int32_t PravilaSQ(PrRezalnik1::Stanje& s, uint64_t p, const Enota& e, int32_t razred) {
  if (!s.vBesedi || !JeVeznaCrtica(e)) return razred;
  static const char* const KONCNICE[] = {"i",  "n",  "s",  "t",  "in", "it", "ja", "je", "sh", "ve", "&euml;",
                                         "&euml;t", "n&euml;", "s&euml;", "t&euml;", "&euml;sh", "&euml;ve"};
  const uint64_t za = p + e.dolzina;
  const uint64_t d = NajdaljsaKoncnica(s, za, KONCNICE, sizeof KONCNICE / sizeof *KONCNICE);
  if (d > 0 && JeIzMed(s.B(za + d), ".,?! ")) return 2;
  return razred;
}

}  // namespace

// ---- the pass ----

namespace {

// Begins a word at the unit: flags from the unit and, for a word that begins
// with an ASCII letter, the look-ahead that protects URL-like words (with
// points and "@") from being cut at their points.
void ZacniBesedo(PrRezalnik1::Stanje& s, uint64_t p, const Enota& e) {
  s.vBesedi = true;
  s.zacetekBesede = p;
  s.zascitenKonec = 0;
  s.vseStevke = JeStevka(e.besedilo[0]);
  if (JeVelikaCrka(e.besedilo)) {
    s.vseVelike = s.samoCrke = true;
  } else {
    s.vseVelike = false;
    s.samoCrke = JeMalaCrka(e.besedilo) != 0;
  }
  if (!JeAsciiCrka(s.t[p])) return;
  // Without a point before the end of the run no span is possible.
  const uint64_t pika = s.pika.Poisci(s.t, p, s.meja, [](char c) { return c == '.'; });
  if (pika >= s.meja || s.t[pika] != '.' || pika >= p + OKNO_POSEBNEGA_ZETONA) return;
  uint64_t i = p;
  bool shema = false;
  for (const char* sh : {"http://", "https://", "ftp://"})
    if (s.Zacne(i, sh)) {
      i += std::strlen(sh);
      shema = true;
      break;
    }
  const uint64_t okno = p + OKNO_POSEBNEGA_ZETONA;
  uint64_t pike = 0;
  bool afna = false;
  for (;; ) {
    if (i >= okno && i < s.meja) return;  // too long to protect
    const char c = s.B(i);
    if (c == '.' && JeAsciiCrkaAliStevka(s.B(i + 1))) {
      ++pike;
      i += 2;
    } else if (c == '@') {
      if (afna || !JeAsciiCrkaAliStevka(s.B(i + 1))) return;
      afna = true;
      ++i;
    } else if (JeAsciiCrkaAliStevka(c) || c == '-' || c == '_') {
      ++i;
    } else if (JeIzMed(c, " \n,;.!?")) {
      break;
    } else {
      return;
    }
  }
  if (pike >= 1 && i - p > 4 && (shema || pike >= 2 || afna)) s.zascitenKonec = i;
}

bool JeKoncnikEnote(const PrRezalnik1::Stanje& s, uint64_t i) {
  const char c = s.B(i);
  return JeIzMed(c, " \t\v\f,!;?.:/)\"") || s.Zacne(i, "&quot;");
}

}  // namespace

bool PrRezalnik1::JeKratica(const Stanje& s, const char* beseda, uint64_t n, bool koncne, bool* koncna) {
  const uint64_t pika = s.polozaj;
  for (const char* const* k = koncne ? seznamKoncnihKratic : seznamKratic; *k; ++k) {
    const char* x = *k;
    const bool predpona = *x == '!' || (!koncne && *x == '#');
    const bool lojtra = *x == '#';
    if (predpona) ++x;
    const bool zVelikostjo = *x == '=';
    if (zVelikostjo) ++x;
    if (std::strlen(x) != n) continue;
    const bool enako =
        zVelikostjo ? std::memcmp(x, beseda, n) == 0 : PrimerjajNBrezVelikosti(x, beseda, n, 0) == 0;
    if (!enako) continue;
    if (predpona && s.B(pika + 1) == 0) return false;
    if (lojtra && !koncne && !zVelikostjo && !(s.B(pika + 1) == ' ' && JeStevka(s.B(pika + 2)))) return false;
    if (koncne) *koncna = true;
    return true;
  }
  return false;
}

// The mark that closes quoted speech after final punctuation: stored with the
// sentence and its segment entry (flags 5, or 7 when the quoted speech began
// with this sentence); the position moves past it.
static void ZapriNarekovaj(PrRezalnik1::Stanje& s, uint64_t mesto, uint64_t dolzina) {
  s.ShraniZeton(mesto, dolzina, BESEDA_LOCILO, VB_NAVADNA);
  s.ShraniStavek(s.narekovaj == 1 ? 7 : 5);
  s.narekovaj = 0;
  s.polozaj = mesto + dolzina;
}

// The end of a sentence without a closing quotation mark.
static void KonecStavka(PrRezalnik1::Stanje& s) {
  if (!s.stavek) return;
  const uint8_t z = s.ZastaviceKonca();
  if (s.narekovaj == 1) s.narekovaj = 2;
  s.ShraniStavek(z);
}

T_KODA PrRezalnik1::Pika(Stanje& s, uint64_t dolzinaEnote) {
  if (s.nastavitve && s.nastavitve->kazalnik && s.nastavitve->kazalnik->AliPrekini()) return KODA_REZALNIK_USTAVLJEN;
  const uint64_t p = s.polozaj;
  bool kratica = false, brezKonca = false, koncna = false;
  if (s.vBesedi) {
    const char* beseda = s.t + s.zacetekBesede;
    const uint64_t n = p - s.zacetekBesede;
    if (s.jezik == KODA_DE && s.vseStevke) kratica = true;
    if (s.jezik == KODA_SL) {
      auto zacetek = [&](const char* x) { return n >= 1 && n <= std::strlen(x) && std::memcmp(beseda, x, n) == 0; };
      if ((n == 2 && std::memcmp(beseda, "ga", 2) == 0) || (n == 1 && beseda[0] == 'g') || zacetek("slov") ||
          zacetek("nem"))
        brezKonca = true;
      const char pred = s.zacetekBesede > 0 ? s.t[s.zacetekBesede - 1] : 0;
      if (s.vseStevke && n < 4 && beseda[0] != '-' && pred != '-' && pred != '/') {
        if (s.Zacne(p + 1, "&nbsp;"))
          kratica = true;
        else
          brezKonca = true;
      }
    }
    if (rimsko->Razcleni(s.t, s.zacetekBesede, s.meja, 0) && rimsko->Konec() == p) brezKonca = true;
    if (JeKratica(s, beseda, n, false, &koncna) || JeKratica(s, beseda, n, true, &koncna)) kratica = true;
    if (n == 1 && beseda[0] >= 'A' && beseda[0] <= 'Z') kratica = true;
    s.ZapriBesedo(kratica ? p + 1 : p);
    if (kratica && !koncna) {
      s.polozaj = p + 1;
      return 0;
    }
  }
  if (!kratica) s.ShraniZeton(p, dolzinaEnote, brezKonca ? BESEDA_PIKA : BESEDA_LOCILO, VB_NAVADNA);
  s.polozaj = p + dolzinaEnote;
  if (brezKonca || !s.stavek) return 0;
  // A point followed by a closing quotation mark ends the quoted speech too.
  if (const uint64_t z = s.narekovaj != 0 ? ZakljucniNarekovaj(s, s.polozaj) : 0) {
    ZapriNarekovaj(s, s.polozaj, z);
    return 0;
  }
  KonecStavka(s);
  return 0;
}

T_KODA PrRezalnik1::Pravila(Stanje& s) {
  const uint64_t p = s.polozaj;
  const char* t = s.t;
  Enota e;
  PreberiEnoto(s, p, e);
  int32_t razred = VrniVrstoZnaka(e.besedilo);
  const uint64_t za = p + e.dolzina;

  // Language rules.
  switch (s.jezik) {
    case KODA_SL:
      razred = PravilaSL(s, p, e, razred);
      break;
    case KODA_DE:
      razred = PravilaDE(s, p, e, razred);
      break;
    case KODA_EN:
      razred = PravilaEN(s, p, e, razred);
      break;
    case KODA_FR:
      if (s.vBesedi && JeApostrof(e)) {
        s.ZapriBesedo(za);
        s.polozaj = za;
        return 0;
      }
      if (s.vBesedi && JeVeznaCrtica(e) && s.B(za) != '-') razred = 2;
      break;
    case KODA_SQ:
      razred = PravilaSQ(s, p, e, razred);
      break;
    default:
      break;
  }

  // Sentence start and quoted speech: only the first unit of a sentence that
  // is not white space is examined.
  if (!s.stavek) {
    s.OdpriStavek();
    s.narekovajPreverjen = false;
  }
  if (!s.narekovajPreverjen) {
    if (JeOdpiralniNarekovaj(e)) {
      if (s.narekovaj == 0) s.narekovaj = 1;
    } else if (s.narekovaj == 1) {
      s.narekovaj = 2;
    }
    if (razred != ZNAK_PRESLEDEK) s.narekovajPreverjen = true;
  }

  // A unit written against a number ("5km", "20&percnt;") becomes a word of its own.
  if (s.vBesedi && razred == ZNAK_CRKA &&
      (s.vseStevke || (p > 0 && JeStevka(t[p - 1]) && (s.Zacne(p, "&percnt;") || s.Zacne(p, "&deg;"))))) {
    for (const char* const* enota = SeznamEnot; *enota; ++enota) {
      if (!s.Zacne(p, *enota) || !JeKoncnikEnote(s, p + std::strlen(*enota))) continue;
      s.ZapriBesedo(p);
      ZacniBesedo(s, p, e);
      s.polozaj = za;
      return 0;
    }
  }

  if (s.nastavitve && s.nastavitve->posebneBesede == 1 && !s.vBesedi && (e.Je("#") || e.Je("@")))
    razred = ZNAK_CRKA;

  // Inside a protected span every unit belongs to the word.
  if (s.zascitenKonec != 0 && p < s.zascitenKonec && s.vBesedi) {
    s.polozaj = za;
    return 0;
  }

  if (s.vBesedi) {
    const char pred = p > 0 ? t[p - 1] : 0;
    // Digits with a point or comma between them.
    if ((t[p] == '.' || t[p] == ',') && JeStevka(pred)) {
      if (JeStevka(s.B(za))) {
        s.polozaj = za;
        return 0;
      }
      if (s.jezik == KODA_SL && s.B(za) == 0 && s.vseStevke && p > 2 && (t[p - 2] == '.' || t[p - 3] == '.')) {
        if (t[p] == '.') {
          s.ZapriBesedo(p);
          s.ShraniZeton(p, e.dolzina, BESEDA_PIKA, VB_NAVADNA);
        }
        s.polozaj = za;
        return 0;
      }
    }
    // Colon and slash between digits.
    if ((e.Je(":") && JeStevka(pred) && JeStevka(s.B(za))) ||
        (e.Je("/") && JeStevka(pred) && JeStevka(s.B(za)) && !(p >= 2 && t[p - 2] == ','))) {
      s.polozaj = za;
      return 0;
    }
    // File and domain endings.
    if (e.Je(".") && p != 0) {
      bool konec = s.Zacne(za, "si") || s.Zacne(za, "SI");
      for (const char* k : {"BAT", "EXE", "CPP", "DOC", "net", "com", "org", "NET", "COM", "ORG"}) konec |= s.Zacne(za, k);
      if (konec) {
        s.polozaj = za;
        return 0;
      }
    }
    // A point joined to its word (an ordinal, an abbreviation before a small letter).
    if (t[p] == '.' && razred != 22 && s.B(za) != '-') {
      const uint64_t L = (p - s.zacetekBesede) + e.dolzina;
      const bool stevkaPred = JeStevka(pred);
      auto mala = [&](uint64_t i) { return i < s.meja && JeMalaCrka(t + i); };
      auto velika = [&](uint64_t i) { return i < s.meja && JeVelikaCrka(t + i); };
      const bool pridruzi =
          (s.B(za) == ' ' && (L < 5 || stevkaPred) && (mala(za + 1) || (JeStevka(s.B(za + 1)) && stevkaPred))) ||
          s.B(za) == ',' || mala(za) || (s.vseStevke && L <= 3 && velika(za));
      if (pridruzi) {
        uint64_t konec = za;
        if (s.jezik == KODA_SL && s.vseStevke && e.Je(".") && mala(za)) {
          const uint64_t poCrki = za + static_cast<uint64_t>(VrniDolzinoZnaka(t + za));
          Enota naslednja;
          bool presledek = false;
          if (poCrki < s.meja) {
            PreberiEnoto(s, poCrki, naslednja);
            presledek = VrniVrstoZnaka(naslednja.besedilo) == ZNAK_PRESLEDEK;
          }
          if (presledek || s.B(poCrki) == ')') konec = poCrki;
        }
        s.ZapriBesedo(konec);
        s.polozaj = konec;
        return 0;
      }
    }
  }

  switch (razred) {
    case ZNAK_CRKA:
    case 22:
      if (s.vBesedi) {
        if (!JeStevka(e.besedilo[0])) s.vseStevke = false;
        const bool velika = JeVelikaCrka(e.besedilo) != 0;
        if (!velika) s.vseVelike = false;
        if (!velika && !JeMalaCrka(e.besedilo)) s.samoCrke = false;
      } else {
        ZacniBesedo(s, p, e);
      }
      s.polozaj = za;
      return 0;
    case ZNAK_OZNAKA:
    case ZNAK_PRESLEDEK:
      s.ZapriBesedo(p);
      s.polozaj = za;
      return 0;
    case ZNAK_DRUGO: {
      s.ZapriBesedo(p);
      uint64_t dolzina = e.dolzina;
      if (JeVeznaCrtica(e)) {
        const char pred = p > 0 ? t[p - 1] : 0;
        const char pred2 = p > 1 ? t[p - 2] : 0;
        const char naslednji = s.B(za);
        if (JeStevka(naslednji) && (pred == '.' || (pred == ' ' && pred2 == '.'))) {
          // a token like any other
        } else if (JeStevka(naslednji) && !JeStevka(pred)) {
          // A minus sign before a number begins the number's word; the word
          // flags stay as the previous word left them.
          s.vBesedi = true;
          s.zacetekBesede = p;
          s.zascitenKonec = 0;
          s.polozaj = za;
          return 0;
        } else if (naslednji == '-') {
          dolzina = 2;
        }
      }
      s.ShraniZeton(p, dolzina, BESEDA_LOCILO, VB_NAVADNA);
      s.polozaj = p + dolzina;
      if (s.stavek && s.narekovaj != 0 && e.Je(","))
        if (const uint64_t z = ZakljucniNarekovaj(s, s.polozaj)) ZapriNarekovaj(s, s.polozaj, z);
      return 0;
    }
    case ZNAK_PIKA:
      return Pika(s, e.dolzina);
    default: {
      s.ZapriBesedo(p);
      s.ShraniZeton(p, e.dolzina, BESEDA_LOCILO, VB_NAVADNA);
      s.polozaj = za;
      if (!s.stavek) return 0;
      const bool zakljucno = e.Je(",") || e.Je("!") || e.Je("?") || e.Je(".") || e.Je("...") || e.Je("....") ||
                             e.Je("&hellip;");
      if (zakljucno && !e.Je(",") && NavedenZnak(s, p, za)) return 0;
      if (s.narekovaj != 0 && zakljucno)
        if (const uint64_t z = ZakljucniNarekovaj(s, za)) {
          ZapriNarekovaj(s, za, z);
          return 0;
        }
      KonecStavka(s);
      return 0;
    }
  }
}
