// Word forms the lexicon does not list, recognised by rewriting them into a
// form it knows: an abbreviation without its period, o/e alternations,
// colloquial endings, possessive adjectives, fleeting vowels, an ending
// table and acronyms (Slovenian), and the German "'s" genitive. Kept
// readings are marked at tag position 18 so later stages see how they were
// obtained. Every variant is built in a buffer of its own; the word is
// never changed.
#include <cstring>
#include <initializer_list>
#include <string>

#include "engine/records/znaki_entitet.h"
#include "engine/tagger/delo.h"
#include "engine/tagger/oznacevalnik1.h"

using oznacevalnik::Obdrzi;
using oznacevalnik::Znak;
using oznacevalnik::ZacneZ;

namespace {

struct T_ZAMENJAVAKONCNICE {
  const char* koncnica;
  const char* zamenjava;
  const char* oznaka;
  char znak;
};

const T_ZAMENJAVAKONCNICE ZamenjaveKoncnicSL[] = {
    {"kija", "kega", "Smmer---e", 'n'},   {"kiju", "kemu", "Smmed---e", 'n'},  {"kija", "kega", "Smmet--de", 'n'},
    {"kiju", "kem", "Smmem---e", 'n'},    {"kijem", "kim", "Smmeo---e", 'n'},  {"arja", "ara", "Smmer---e", 'n'},
    {"arju", "aru", "Smmed---e", 'n'},    {"arja", "ara", "Smmet--de", 'n'},   {"arju", "aru", "Smmem---e", 'n'},
    {"arjem", "arom", "Smmeo---e", 'n'},  {"ara", "arja", "Smmer---e", 'n'},   {"aru", "arju", "Smmed---e", 'n'},
    {"ara", "arja", "Smmet--de", 'n'},    {"aru", "arju", "Smmem---e", 'n'},   {"arom", "arjem", "Smmeo---e", 'n'},
    {"kea", "ka", "Smmer---e", 'n'},      {"keu", "ku", "Smmed---e", 'n'},     {"kea", "ka", "Smmet--de", 'n'},
    {"keu", "ku", "Smmem---e", 'n'},      {"keom", "kom", "Smmeo---e", 'n'},   {"ka", "aka", "Smmer---e", 'n'},
    {"ku", "aku", "Smmed---e", 'n'},      {"ka", "aka", "Smmet--de", 'n'},     {"ku", "aku", "Smmem---e", 'n'},
    {"kom", "akom", "Smmeo---e", 'n'},    {"ella", "lla", "Smmer---e", 'n'},   {"ellu", "llu", "Smmed---e", 'n'},
    {"ella", "lla", "Smmet--de", 'n'},    {"ellu", "llu", "Smmem---e", 'n'},   {"ellom", "llom", "Smmeo---e", 'n'},
    {"vga", "vega", "Psomer", 'n'},       {"vga", "vega", "Psomet--d", 'n'},   {"vga", "vega", "Psoser", 'n'},
    {"vga", "vega", "Pvomer", 'n'},       {"vga", "vega", "Pvomet--d", 'n'},   {"vga", "vega", "Pvoser", 'n'},
    {"leca", "lca", "Smmer---e", 'n'},    {"lecu", "lcu", "Smmed---e", 'n'},   {"leca", "lca", "Smmet--de", 'n'},
    {"lecu", "lcu", "Smmem---e", 'n'},    {"lecem", "lcem", "Smmeo---e", 'n'}, {"ena", "na", "Smmer---e", 'n'},
    {"enu", "nu", "Smmed---e", 'n'},      {"ena", "na", "Smmet--de", 'n'},     {"enu", "nu", "Smmem---e", 'n'},
    {"enom", "nom", "Smmeo---e", 'n'},    {"ca", "cea", "Smmer---e", 'n'},     {"cu", "ceu", "Smmed---e", 'n'},
    {"ca", "cea", "Smmet--de", 'n'},      {"cu", "ceu", "Smmem---e", 'n'},     {"cem", "ceom", "Smmeo---e", 'n'},
    {"ca", "cea", "Simer---e", 'n'},      {"cu", "ceu", "Simed---e", 'n'},     {"ca", "cea", "Simet--de", 'n'},
    {"cu", "ceu", "Simem---e", 'n'},      {"cem", "ceom", "Simeo---e", 'n'},   {"ovim", "ovom", "Smmeo---e", 'n'},
    {"oj", "i", "Zp-zed---sp", 'n'},      {"oj", "i", "Zp-zem---sp", 'n'},     {nullptr, nullptr, nullptr, 0},
};

const T_ZAMENJAVAKONCNICE ZamenjaveKoncnicDE[] = {
    {"'s", "s", "Simer---e", 'n'}, {"'s", "s", "Sizer---e", 'n'}, {"'s", "s", "Smmer---e", 'n'},
    {nullptr, nullptr, nullptr, 0},
};

// The endings of possessive adjectives in -in, in the order they are tried.
const char* const kKoncniceIn[] = {"in",  "ina", "ine", "inega", "inem", "inemu",
                                   "ini", "inih", "inim", "inima", "inimi", "ino"};

// Endings that share a length condition (L > najmanj).
struct SkupinaKoncnic {
  int32_t najmanj;
  const char* koncnice[4];
};

// The tag text padded with '-' to 19 letters.
std::string Polna(const char* t) {
  std::string s(t ? t : "");
  if (s.size() < 19) s.resize(19, '-');
  return s;
}

bool Med(char c, const char* nabor) { return c != 0 && std::strchr(nabor, c) != nullptr; }

// One run of the rules over one word.
class Pravila {
 public:
  Pravila(PrZbirka* z, const char* w, TOznakaBesede* izhod, uint64_t kap, uint64_t r)
      : z(z), w(w), celo(int32_t(std::strlen(w))), L(celo), izhod(izhod), kap(kap), r(r) {}

  // The first L characters end in e.
  bool Konca(const char* e, int32_t dolzina) const {
    const int32_t n = int32_t(std::strlen(e));
    return dolzina >= n && std::memcmp(w + dolzina - n, e, size_t(n)) == 0;
  }
  bool Konca(const char* e) const { return Konca(e, L); }
  bool CeloKonca(const char* e) const { return L == celo && Konca(e, celo); }

  // The first L characters with `odrezi` cut off the end and `dodaj` put on.
  const char* Oblika(int32_t odrezi, const char* dodaj, int32_t dolzina = -1) {
    const int32_t n = (dolzina < 0 ? L : dolzina) - odrezi;
    std::memcpy(b, w, size_t(n));
    std::strcpy(b + n, dodaj);
    return b;
  }

  // Looks the form up after R, keeps the readings that pass, and lets
  // `spremeni` rewrite each kept tag (padded text; return false to drop).
  template <class Spremeni>
  int64_t Poisci(const char* oblika, Spremeni spremeni) {
    if (r >= kap) return 0;
    TOznakaBesede* o = izhod + r;
    int64_t n = z->NajdiBesedo(oblika, o, kap - r, 0, 1);
    if (n <= 0) return 0;
    n = Obdrzi(o, n, [&](TOznakaBesede& ozn) {
      const std::string prej = Polna(z->VrniOznako(ozn.idOznake));
      std::string t = prej;
      if (!spremeni(t)) return false;
      // Only a changed tag is resolved again; an unchanged one keeps its id.
      if (t != prej) ozn.idOznake = uint32_t(z->VrniIdOznake(t.c_str()));
      return true;
    });
    r += uint64_t(n);
    return n;
  }

  // Tags kept and marked with `znak`.
  template <class Test>
  int64_t PoisciZZnakom(const char* oblika, char znak, Test test) {
    return Poisci(oblika, [&](std::string& t) {
      if (!test(t)) return false;
      t[18] = znak;
      return true;
    });
  }

  // Exact tags replaced by their marked form.
  int64_t PoisciTocno(const char* oblika, std::initializer_list<const char*> oznake) {
    return Poisci(oblika, [&](std::string& t) {
      for (const char* o : oznake)
        if (t == Polna(o)) {
          t[18] = 'n';
          return true;
        }
      return false;
    });
  }

  PrZbirka* z;
  const char* w;
  int32_t celo;  // the word's length
  int32_t L;     // the length the rules see
  TOznakaBesede* izhod;
  uint64_t kap;
  uint64_t r;
  char b[PrOznacevalnik1::NAJDALJSA_OBLIKA + 16];
};

bool Je(const std::string& t, int32_t od, const char* besedilo) {
  return t.compare(size_t(od), std::strlen(besedilo), besedilo) == 0;
}

// Colloquial endings: the first row that yields readings ends the search.
int64_t PogovorneKoncnice(Pravila& p) {
  const int32_t L = p.L;
  const char* w = p.w;
  auto gppsp = [](char spol) {
    return [spol](std::string& t) {
      if (!Je(t, 0, "Gppsp") || t[5] != spol || t[8] != 'n') return false;
      t[6] = 'z';
      t[18] = 'n';
      return true;
    };
  };
  if (L > 1 && p.Konca("u")) {
    for (const char* k : {"al", "el", "il"}) {
      const int64_t n = p.PoisciZZnakom(p.Oblika(1, k), 'n', [](const std::string& t) {
        return Je(t, 0, "Gpdr") && Je(t, 5, "emt");
      });
      if (n > 0) return n;
    }
  }
  if (L > 3 && p.Konca("ima") && p.PoisciTocno(p.Oblika(3, "ma"), {"Sozdd---d", "Sozdo---d"}) > 0) return 1;
  if (L > 3 && p.Konca("ijo") && p.PoisciTocno(p.Oblika(3, "jo"), {"Sozeo---e"}) > 0) return 1;
  if (L > 3 && p.Konca("imi") && p.PoisciTocno(p.Oblika(3, "mi"), {"Sozmo---m"}) > 0) return 1;
  if (L > 2 && p.Konca("me") && p.Poisci(p.Oblika(2, "mo"), gppsp('m')) > 0) return 1;
  if (L > 2 && (p.Konca("ve") || p.Konca("vi")) && p.Poisci(p.Oblika(2, "va"), gppsp('d')) > 0) return 1;
  if (L > 3 && (std::strncmp(w, "ne", 2) == 0 || std::strncmp(w, "Ne", 2) == 0)) {
    std::memcpy(p.b, w + 2, size_t(L - 2));
    p.b[L - 2] = 0;
    const int64_t n = p.Poisci(p.b, [](std::string& t) {
      if (t[0] != 'G' || !Med(t[1], "pn") || !Je(t, 2, "ps") || t[8] != 'n') return false;
      t[8] = 'd';
      t[18] = 'n';
      return true;
    });
    if (n > 0) return n;
  }
  struct Vrstica {
    int32_t najmanj;
    const char* koncnica;
    int32_t odrezi;
    const char* dodaj;
    bool (*test)(const std::string&);
  };
  const Vrstica vrstice[] = {
      {2, "ma", 2, "va", [](const std::string& t) { return Je(t, 0, "Gppsp") && t[5] == 'd'; }},
      {3, "ota", 3, "a",
       [](const std::string& t) {
         return t[0] == 'S' && t[2] == 'm' && (Je(t, 3, "er") || Je(t, 3, "et") || Je(t, 3, "di"));
       }},
      {3, "otu", 3, "u", [](const std::string& t) { return t[0] == 'S' && Je(t, 2, "me") && Med(t[4], "dm"); }},
      {4, "otom", 4, "om",
       [](const std::string& t) { return t[0] == 'S' && t[2] == 'm' && (Je(t, 3, "eo") || Je(t, 3, "md")); }},
  };
  for (const Vrstica& v : vrstice)
    if (L > v.najmanj && p.Konca(v.koncnica) && p.PoisciZZnakom(p.Oblika(v.odrezi, v.dodaj), 'n', v.test) > 0)
      return 1;
  // "otov" in possessive adjectives becomes "ov".
  const SkupinaKoncnic otov[] = {
      {4, {"otov"}}, {5, {"otova", "otove", "otovi", "otovo"}}, {6, {"otovih", "otovim"}}, {7, {"otovega", "otovemu"}}};
  for (const SkupinaKoncnic& skupina : otov)
    for (const char* k : skupina.koncnice)
      if (k != nullptr && L > skupina.najmanj && p.Konca(k)) {
        const int32_t n = int32_t(std::strlen(k));
        const char* oblika = p.Oblika(n, ("ov" + std::string(k + 4)).c_str());
        if (p.PoisciZZnakom(oblika, 'n', [](const std::string& t) { return Je(t, 0, "Ps"); }) > 0) return 1;
      }
  const Vrstica vrstice2[] = {
      {3, "ata", 3, "a", [](const std::string& t) { return Je(t, 0, "Sime") && Med(t[4], "rt"); }},
      {3, "atu", 3, "u", [](const std::string& t) { return Je(t, 0, "Sime") && Med(t[4], "dm"); }},
      {4, "atom", 4, "om", [](const std::string& t) { return Je(t, 0, "Simeo"); }},
      {2, "ya", 2, "yja", [](const std::string& t) { return t[0] == 'S' && t[1] != 'o' && Je(t, 2, "me"); }},
      {2, "yu", 2, "yju", [](const std::string& t) { return t[0] == 'S' && t[1] != 'o' && Je(t, 2, "me"); }},
      {3, "yem", 3, "yjem", [](const std::string& t) { return t[0] == 'S' && t[1] != 'o' && Je(t, 2, "me"); }},
  };
  for (const Vrstica& v : vrstice2)
    if (L > v.najmanj && p.Konca(v.koncnica) && p.PoisciZZnakom(p.Oblika(v.odrezi, v.dodaj), 'n', v.test) > 0)
      return 1;
  if (L > 3 && p.Konca("c") && w[L - 2] != 'e' && p.PoisciTocno(p.Oblika(1, "ec"), {"Somei---e"}) > 0) return 1;
  if (L > 3 && p.Konca("ren") && p.PoisciTocno(p.Oblika(3, "rn"), {"Sozmr---m", "Sozdr---d"}) > 0) return 1;
  if (L > 10 && p.Konca("&ccaron;ti") &&
      p.PoisciZZnakom(p.Oblika(2, "i"), 'n', [](const std::string& t) { return Je(t, 0, "Gpn"); }) > 0)
    return 1;
  if (L > 9 && p.Konca("&ccaron;t") &&
      p.PoisciZZnakom(p.Oblika(1, ""), 'n', [](const std::string& t) { return Je(t, 0, "Gp") && Med(t[2], "mn"); }) >
          0)
    return 1;
  return 0;
}

// Ending-table rows: they add up.
int64_t KoncniceIzTabele(Pravila& p, const T_ZAMENJAVAKONCNICE* tabela) {
  const bool mala = JeMalaCrka(p.w) != 0;
  int64_t skupaj = 0;
  for (const T_ZAMENJAVAKONCNICE* v = tabela; v->koncnica != nullptr && p.r < p.kap; ++v) {
    const int32_t n = int32_t(std::strlen(v->koncnica));
    if (p.celo <= n || !p.CeloKonca(v->koncnica)) continue;
    skupaj += p.PoisciZZnakom(p.Oblika(n, v->zamenjava, p.celo), v->znak, [&](const std::string& t) {
      if (!ZacneZ(t.c_str(), v->oznaka)) return false;
      return !(mala && t[0] == 'S' && t[1] != 'o');
    });
  }
  return skupaj;
}

}  // namespace

int32_t PrOznacevalnik1::NestandardneOblike(char* w, TOznakaBesede* izhod, uint64_t kapaciteta, uint64_t r,
                                            char naslednji) {
  Pravila p(zbirka, w, izhod, kapaciteta, r);
  if (Jezik() == KODA_DE) {
    if (std::strchr(w, '.') == nullptr) KoncniceIzTabele(p, ZamenjaveKoncnicDE);
    return int32_t(p.r);
  }
  if (Jezik() != KODA_SL) return int32_t(r);
  const auto vrni = [&] { return int32_t(p.r); };

  // 1. An abbreviation written without its period. The lexicon finds a
  // form in any case, but an abbreviation that takes a period is written in
  // lower case or with a capital initial ("dr", "Dr"); a word of two or more
  // letters all in capitals ("DR") is an acronym, left to the last rule.
  if (!(p.L >= 2 && PrestejVseVelike(w, p.L) >= 2)) {
    const uint64_t prej = p.r;
    const int64_t n = p.Poisci(p.Oblika(0, "."), [](std::string& t) { return t[18] != 'n'; });
    for (int64_t k = 0; k < n; ++k) {
      TOznakaBesede& o = izhod[prej + uint64_t(k)];
      if (naslednji == '.') o.steviloBesed += 1;
      else o.idOznake = Oznaci18(o.idOznake, 'n');
    }
  }
  if (p.r >= kapaciteta) return vrni();
  // 2. A final "a" after "om" is left out of the rules below.
  if (p.L > 4 && p.Konca("oma")) --p.L;
  const int32_t L = p.L;

  // 3. o/e alternation after a soft consonant (stricom: stricem).
  if (p.r == r && L >= 4 && (p.Konca("om") || p.Konca("ov"))) {
    const char pred = w[L - 3];
    const bool mehka = Med(pred, "cjirt") || (pred == 'e' && L >= 4 && w[L - 4] == 'g') ||
                       (pred == 'n' && L >= 4 && w[L - 4] == 'o') ||
                       (L > 10 && (p.Konca("&ccaron;om") || p.Konca("&scaron;om") || p.Konca("&zcaron;om") ||
                                   p.Konca("&ccaron;ov") || p.Konca("&scaron;ov") || p.Konca("&zcaron;ov")));
    if (mehka) {
      const char* oblika = p.Oblika(2, p.Konca("om") ? "em" : "ev");
      p.PoisciZZnakom(oblika, 'l', [](const std::string& t) {
        if (t[0] != 'S' || t[2] != 'm' || t[18] != '-') return false;
        return (Je(t, 3, "eo") && t[8] == 'e') || (t[3] == 'm' && Med(t[4], "dr") && t[8] == 'm') ||
               (t[3] == 'd' && Med(t[4], "dor") && t[8] == 'd');
      });
    }
  }
  // 4. Possessive adjectives in -ov looked up in -ev.
  {
    const SkupinaKoncnic ov[] = {
        {3, {"ov"}}, {4, {"ova", "ove", "ovi", "ovo"}}, {5, {"ovim", "ovem", "ovih"}},
        {6, {"ovega", "ovemu", "ovima", "ovimi"}}};
    for (const SkupinaKoncnic& skupina : ov)
      for (const char* k : skupina.koncnice)
        if (k != nullptr && L > skupina.najmanj && p.Konca(k)) {
          const int32_t n = int32_t(std::strlen(k));
          if (p.PoisciZZnakom(p.Oblika(n, ("ev" + std::string(k + 2)).c_str()), 'l',
                              [](const std::string& t) { return Je(t, 0, "Ps"); }) > 0)
            return vrni();
        }
  }
  // 5. e/o alternation after a hard consonant (Petrem: Petrom).
  if (p.r == r && L > 3 && (p.Konca("em") || p.Konca("ev")) && w[L - 3] != 'j' &&
      !p.Konca("&ccaron;em") && !p.Konca("&scaron;em") && !p.Konca("&zcaron;em") && !p.Konca("&ccaron;ev") &&
      !p.Konca("&scaron;ev") && !p.Konca("&zcaron;ev")) {
    const bool velika = JeVelikaCrka(w) != 0;
    const int64_t n = p.Poisci(p.Oblika(2, p.Konca("em") ? "om" : "ov"), [&](std::string& t) {
      for (const char* o : {"Someo---e", "Sommd---m", "Sommr---m", "Somdr---d", "Somdd---d", "Somdo---d"})
        if (t == Polna(o)) {
          t[18] = 's';
          return true;
        }
      if (velika && t[0] == 'S' && t[2] == 'm' && t[18] == '-') {
        t[18] = 's';
        return true;
      }
      return false;
    });
    if (n > 0) return vrni();
  }
  // 6. Colloquial endings; 7. whatever was found so far ends the rules.
  if (p.r == r) PogovorneKoncnice(p);
  if (p.r > r || p.r >= kapaciteta) return vrni();

  // 8. Possessive adjectives in -in (looked up in -ov, then -ev); 9. of
  // nouns in -ija.
  for (const char* e : kKoncniceIn) {
    const int32_t n = int32_t(std::strlen(e));
    if (p.celo < n + 2 || !p.CeloKonca(e)) continue;
    for (const char* ov : {"ov", "ev"})
      if (p.PoisciZZnakom(p.Oblika(n, (ov + std::string(e + 2)).c_str(), p.celo), 'u',
                          [](const std::string& t) { return Je(t, 0, "Ps"); }) > 0)
        return vrni();
  }
  for (const char* e : kKoncniceIn) {
    if (!p.CeloKonca(e)) continue;
    const int32_t n = int32_t(std::strlen(e));
    if (p.PoisciZZnakom(p.Oblika(n, ("ij" + std::string(e)).c_str(), p.celo), 'n',
                        [](const std::string& t) { return Je(t, 0, "Ps"); }) > 0)
      return vrni();
  }
  // 10. Fleeting vowels and soft stems.
  {
    const auto samoS = [](const std::string& t) { return t[0] == 'S'; };
    const auto moski = [](const std::string& t) { return t[0] == 'S' && t[1] != 'o' && Je(t, 2, "me"); };
    for (const char* k : {"erja", "erje", "erji", "erju"})
      if (L > 4 && p.Konca(k) && p.PoisciZZnakom(p.Oblika(4, ("r" + std::string(k + 3)).c_str()), 'n', samoS) > 0)
        return vrni();
    if (L > 5 && p.Konca("erjem") && p.PoisciZZnakom(p.Oblika(5, "rom"), 'n', samoS) > 0) return vrni();
    for (const char* k : {"sna", "sne", "sni", "snu"})
      if (L > 4 && p.Konca(k) && p.PoisciZZnakom(p.Oblika(3, ("sen" + std::string(k + 2)).c_str()), 'n', samoS) > 0)
        return vrni();
    if (L > 5 && p.Konca("snom") && p.PoisciZZnakom(p.Oblika(4, "senom"), 'n', samoS) > 0) return vrni();
    for (const char* k : {"ja", "ju"})
      if (L > 2 && p.Konca(k) &&
          p.PoisciZZnakom(p.Oblika(2, k + 1), 'n', [](const std::string& t) { return t[0] == 'S' && Je(t, 2, "me"); }) >
              0)
        return vrni();
    if (L > 4 && p.Konca("yjem") && p.PoisciZZnakom(p.Oblika(4, "yem"), 'n', moski) > 0) return vrni();
    for (const char* k : {"ca", "cu", "ga", "gu"})
      if (L > 2 && p.Konca(k)) {
        const char vmes[3] = {'e', k[1], 0};
        if (p.PoisciZZnakom(p.Oblika(1, vmes), 'n',
                            [&](const std::string& t) { return moski(t) && Med(t[4], "rt"); }) > 0)
          return vrni();
      }
  }
  // 11. The ending table.
  if (KoncniceIzTabele(p, ZamenjaveKoncnicSL) > 0) return vrni();
  // 12. Acronyms.
  if (L >= 2 && VrniDolzinoKratice(w, L) != 0)
    for (int32_t k = 31; k <= 36 && p.r < kapaciteta; ++k) Zapisi(izhod[p.r++], idOznak[k]);
  return vrni();
}
