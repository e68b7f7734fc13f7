// The first Slovenian family of every sentence: the variants s/z and k/h of
// the prepositions before the next word as it is spoken (1), the comma at
// the border with the previous clause (6, 110, 85), the comma that closes a
// relative clause which took in the predicate around it (6), and the comma
// inside "S tem, ko" (114).
#include <cstring>
#include <initializer_list>

#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik_sl.h"

namespace {

bool Zveneci(char c) { return c != 0 && std::strchr("cfhkpqstCFHKPQST", c) != nullptr; }

bool ZacneSSicnikom(const char* t) {
  for (const char* e : {"&ccaron;", "&scaron;", "&Ccaron;", "&Scaron;"})
    if (std::strncmp(t, e, std::strlen(e)) == 0) return true;
  return false;
}

// The outer clause's predicate inside a relative clause, found from the
// words alone: after the connective ("ki", "kateri", or a preposition with
// "kateri") and a verb of the relative clause's own, a finite form of the
// auxiliary "biti" (not its participle "bil"). The relative clause has its
// clitics right after the connective, so a later auxiliary with no
// conjunction or punctuation between opens another clause. The words are
// judged by all the readings the tagger gave them (p is the token data),
// since a clause without a parse may have kept the wrong ones ("je" as the
// pronoun); a word that may also be something other than a verb or a
// clitic ("sem" the adverb) is no sure auxiliary. -1 when there is none.
int32_t PovedekZaOdnosnimPoBesedah(PrZbirka* zbirka, const char* besedilo, const PrPodatkiBesedila* p,
                                   int32_t prva, int32_t konec) {
  auto branje = [&](int32_t w, auto&& pogoj) { return besede::KateroBranje(zbirka, p, w, pogoj); };
  auto odnosni = [&](int32_t w) {
    return besede::Je(besedilo, p, w, "ki") ||
           branje(w, [](const char* t) { return t[0] == 'Z' && (t[1] == 'z' || t[1] == 'v'); });
  };
  auto pomozni = [&](int32_t w) {
    return branje(w, [](const char* t) { return t[0] == 'G' && t[1] == 'v' && besede::Znak(t, 2) != 'd'; }) &&
           !branje(w, [](const char* t) { return t[0] != 'G' && !(t[0] == 'Z' && besede::Znak(t, 8) == 'd'); });
  };
  int32_t w = prva;
  while (w < konec && besede::JeLocilo(p, w)) ++w;
  if (w >= konec) return -1;
  if (!odnosni(w)) {
    if (!branje(w, [](const char* t) { return t[0] == 'D'; }) || w + 1 >= konec || !odnosni(w + 1)) return -1;
    ++w;
  }
  bool glagol = false;
  for (++w; w < konec; ++w) {
    if (besede::JeLocilo(p, w) || branje(w, [](const char* t) { return t[0] == 'V'; })) return -1;
    if (pomozni(w)) {
      if (glagol) return w;
    } else if (branje(w, [](const char* t) { return t[0] == 'G'; })) {
      glagol = true;
    }
  }
  return -1;
}

// A relative clause right after a clause that holds nothing but its
// antecedent (a subject without a predicate) may, with no comma to close
// it, have taken in the predicate of the clause around it: "Prijatelj, s
// katerim sem se srečal je odšel." reads "sem" as an adverb and "je" as a
// second auxiliary of the relative clause, "Človek, s katerim je Janez
// govoril je odšel." reads "govoril je" as nouns, and "Hiša, v kateri
// živimo je stara." gets no parse at all, since the outer clause's
// continuation after a relative clause needs the comma. A relative clause
// has its clitics right after the connective, before its own verb, so an
// auxiliary that follows the clause's main verb with no conjunction or
// punctuation between them opens the outer clause's predicate. The parse
// names that verb when it read the clause so; otherwise the words tell.
// The word the missing comma goes before; -1 when there is none.
int32_t ZacetekPovedkaZaOdnosnim(PrZbirka* zbirka, const char* besedilo, const PrPodatkiBesedila* p,
                                 const PrPodatkiBesedila* z, int32_t stavek, int32_t prviOdstavka, int32_t prva,
                                 int32_t konecStavka) {
  if (stavek <= prviOdstavka) return -1;
  constexpr char kSamoOsebek[] = "*(-POV:(-STC:(-OSB:";
  const char* prej = besede::AnalizaStavka(p, stavek - 1);
  if (std::strncmp(prej, kSamoOsebek, sizeof kSamoOsebek - 1) != 0) return -1;
  const char* osebek = prej + 13;
  if (osebek[VrniDolzinoVozlisca(osebek, 0)] != ')') return -1;
  const char* a = besede::AnalizaStavka(p, stavek);
  if (a[0] != '*') return PovedekZaOdnosnimPoBesedah(zbirka, besedilo, z, prva, konecStavka);
  if (besede::Znak(a, 9) != 'S' || besede::Znak(a, 10) != 'T' || besede::Znak(a, 11) != 'A' ||
      besede::Znak(a, 12) != 'r')
    return -1;
  const char* amp = std::strchr(a, '&');
  const char* konec = amp ? amp : a + std::strlen(a);
  auto najdi = [konec](const char* od, const char* niz) -> const char* {
    const char* z = std::strstr(od, niz);
    return z && z < konec ? z : nullptr;
  };
  const char* glagol = najdi(a, "(0PVD:(-GGL:");
  if (glagol == nullptr) return -1;
  int32_t besede[64];
  int32_t n = ZberiIndekseBesed(glagol, besede, 64, 0);
  if (n <= 0) return -1;
  const int32_t zadnjaGlagola = besede[n - 1];
  const char* za = glagol + VrniDolzinoVozlisca(glagol, 0);
  const char* pomozni = za < konec ? najdi(za, "(*PVD:(-GPO:") : nullptr;
  if (pomozni == nullptr) return PovedekZaOdnosnimPoBesedah(zbirka, besedilo, z, prva, konecStavka);
  for (const char* vmes : {"(-VEZ", "(-LOC"})
    if (const char* x = najdi(za, vmes); x && x < pomozni) return -1;
  n = ZberiIndekseBesed(pomozni, besede, 64, 0);
  if (n <= 0 || besede[0] <= zadnjaGlagola || !besede::Obstaja(p, besede[0]) || besede::JeLocilo(p, besede[0] - 1))
    return -1;
  return besede[0];
}

}  // namespace

int32_t PrPravopisnikSL::PreveriVejiceMedStavki(const char* besedilo, PrPodatkiBesedila* analiza,
                                                PrNapakeBesedila* napake, int32_t stavek, PrPodatkiBesedila* zetoni) {
  if (zbirka == nullptr || besedilo == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t konec = prva + steviloBesedStavka < p->steviloBesed ? prva + steviloBesedStavka : p->steviloBesed;
  auto oznaka = [&](int32_t b, int32_t r) { return besede::Oznaka(zbirka, besede::Branje(p, b, r)); };
  auto veljavno = [&](int32_t b, int32_t r) {
    const TOznakaBesede* x = besede::Branje(p, b, r);
    return x && static_cast<int32_t>(x->idOznake) >= 0;
  };

  // Prepositions s/z and k/h. The letters s and h are also units (second,
  // hour); such a reading counts only after a number written in digits. A
  // one-letter word's reading as the letter itself (class 'O') counts only
  // for a capital inside the sentence ("os Z"): every letter has one, and a
  // preposition is written in capitals only at the sentence's start.
  for (int32_t b = prva; b < konec && b + 1 < p->steviloBesed; ++b) {
    char varianta = 0;
    int32_t k = 1;
    bool predlog = false, ena = true;
    const bool zaStevilom = b > 0 && !besede::JeLocilo(p, b - 1) && besede::Besedilo(besedilo, p, b - 1)[0] >= '0' &&
                            besede::Besedilo(besedilo, p, b - 1)[0] <= '9';
    for (int32_t r = 0; r < besede::SteviloBranj(p, b); ++r) {
      if (!veljavno(b, r)) continue;
      const char* t = oznaka(b, r);
      if (t[0] == 'S' && t[1] == 'q' && !zaStevilom) continue;
      if (t[0] == 'O' && besede::Dolzina(p, b) == 1 &&
          (b == prva || besede::Besedilo(besedilo, p, b)[0] < 'A' || besede::Besedilo(besedilo, p, b)[0] > 'Z'))
        continue;
      const char c5 = besede::Znak(t, 5);
      if (t[0] != 'D' || c5 == '-' || c5 == 0 || (varianta && c5 != varianta)) {
        ena = false;
        break;
      }
      varianta = c5;
      predlog = true;
      k = besede::Branje(p, b, r)->steviloBesed > 1 ? besede::Branje(p, b, r)->steviloBesed : 1;
    }
    if (!predlog || !ena || (varianta != 's' && varianta != 'z' && varianta != 'k' && varianta != 'h')) continue;
    // After a number in digits and before punctuation or a conjunction
    // ("2 s ali 500 ms", "po 3 h."), "s" and "h" are the units, though the
    // parse may have kept only the preposition.
    if (zaStevilom && (besede::JeTocno(besedilo, p, b, "s") || besede::JeTocno(besedilo, p, b, "h"))) {
      bool veznik = besede::JeLocilo(p, b + 1);
      for (int32_t r = 0; r < besede::SteviloBranj(p, b + 1) && !veznik; ++r)
        veznik = veljavno(b + 1, r) && oznaka(b + 1, r)[0] == 'V';
      if (veznik) continue;
    }
    const int32_t zadnjiZeton = b + k - 1;
    int32_t x = b + k;
    if (besede::JeLocilo(p, x) && (besede::Besedilo(besedilo, p, x)[0] == '(' || besede::JeNarekovaj(besedilo, p, x))) ++x;
    if (!besede::Obstaja(p, x)) continue;
    const char* w = besede::Besedilo(besedilo, p, x);
    const int32_t d = besede::Dolzina(p, x);
    char tip = 0;
    for (int32_t r = 0; r < besede::SteviloBranj(p, x); ++r) {
      if (!veljavno(x, r)) continue;
      const char* t = oznaka(x, r);
      if (t[0] == 'K' && t[1] == 'v' && besede::Znak(t, 5) == 'r') tip = 'r';
      else if (t[0] == 'O' && t[1] == 'd') tip = 'o';
      break;
    }
    char izgovor = w[0];
    if (tip == 'r') {
      char rimsko[32] = {};
      std::memcpy(rimsko, w, static_cast<size_t>(d < 31 ? d : 31));
      const int32_t v = VrniRimskoStevilo(rimsko);
      izgovor = v == 1 ? 'p' : v == 0 ? w[0] : VrniZacetnicoStevnika(static_cast<uint32_t>(v));
    } else if (w[0] >= '0' && w[0] <= '9') {
      // The digits up to the first comma (or, for an abbreviation, period);
      // more than ten digits saturate.
      uint64_t stevilo = 0;
      int32_t stevk = 0;
      for (int32_t c = 0; c < d; ++c) {
        if (w[c] == ',' || (tip == 'o' && w[c] == '.')) break;
        if (w[c] == '.') continue;
        if (w[c] < '0' || w[c] > '9') break;
        if (++stevk > 10) {
          stevilo = UINT32_MAX;
          break;
        }
        stevilo = stevilo * 10 + static_cast<uint64_t>(w[c] - '0');
      }
      if (stevilo > UINT32_MAX) stevilo = UINT32_MAX;
      izgovor = VrniZacetnicoStevnika(static_cast<uint32_t>(stevilo));
      if (izgovor == 'e' && d == 2 && w[1] == '.') izgovor = 'p';
    } else if (w[0] == '-') {
      izgovor = 'm';
    }
    // An acronym or a letter with a number spoken letter by letter may begin
    // with a letter whose name begins with a vowel although the letter is a
    // voiceless consonant (F "ef", S "es", Š "eš", X "iks"): "z SQL-izjavo"
    // and "kot z F8" are as right as "s SQL-izjavo", so s/z is not judged.
    if (varianta == 's' || varianta == 'z') {
      const int32_t za = ZacneSSicnikom(w) && w[1] == 'S' ? 8 : 1;
      const char c = w[0] == '&' ? (za == 8 ? 'S' : 0) : w[0];
      const char naslednji = za < d ? w[za] : 0;
      const bool crkovano = naslednji == 0 || naslednji == '-' || (naslednji >= '0' && naslednji <= '9') ||
                            JeVelikaCrka(w + za) != 0;
      if ((c == 'F' || c == 'S' || c == 'X') && crkovano) continue;
    }
    const bool crka = VrniVrstoZnakaN(w, 16) == ZNAK_CRKA || (w[0] == '-' && w[1] >= '0' && w[1] <= '9');
    const char* predlagaj = nullptr;
    switch (varianta) {
      case 's':
        if (crka && !Zveneci(izgovor) && !ZacneSSicnikom(w)) predlagaj = "z";
        break;
      case 'z':
        if (Zveneci(izgovor) || ZacneSSicnikom(w)) predlagaj = "s";
        break;
      case 'k':
        if (izgovor == 'k' || izgovor == 'g' || izgovor == 'K' || izgovor == 'G') predlagaj = "h";
        break;
      default:
        if (crka && !(izgovor == 'k' || izgovor == 'g' || izgovor == 'K' || izgovor == 'G')) predlagaj = "k";
        break;
    }
    if (predlagaj) Dodaj(napake, 1, 8, zadnjiZeton, 1, 1, predlagaj);
  }

  const bool pokrita = stavek < NAJVEC_POKRITIH_POVEDI && PokritePovedi[stavek];
  const int32_t odnosniPovedek =
      pokrita ? -1 : ZacetekPovedkaZaOdnosnim(zbirka, besedilo, p, zetoni ? zetoni : p, stavek,
                                                       prviStavekOdstavka, prva, konec);

  // The comma at the border with the previous clause (only over a parse,
  // or over a relative clause that took in the predicate around it, which
  // then has none).
  do {
    const int32_t prviOdstavka = prviStavekOdstavka;
    if (stavek == prviOdstavka || pokrita) break;
    const char* a = besede::AnalizaStavka(p, stavek);
    const uint8_t vez = p->vezStavka[stavek];
    if ((a[0] != '*' && odnosniPovedek < 0) || (p->oznakaStavka[stavek] && vez == 3) || std::strncmp(a, "*(-POV:(-STC:(-PR", 17) == 0 ||
        std::strncmp(a, "*(-POV:(-STC:(-PD", 17) == 0)
      break;
    int32_t d = 0;
    bool pravilo = true;
    for (;;) {
      const int32_t w = prva + d;
      if (besede::JeLocilo(p, w)) {
        pravilo = false;
        break;
      }
      if (d == 0 && prva > 0 && besede::JeLocilo(p, prva - 1) && !besede::JeTocno(besedilo, p, prva - 1, "\"") &&
          !besede::JeTocno(besedilo, p, prva - 1, "&quot;") && !besede::JeTocno(besedilo, p, prva - 1, "&rdquo;")) {
        pravilo = false;
        break;
      }
      if (d == 0 && besede::Je(besedilo, p, w, "kar")) break;
      bool veznik = false, clenek = false, veljavna = false;
      for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
        if (!veljavno(w, r)) continue;
        veljavna = true;
        const char* t = oznaka(w, r);
        if (t[0] == 'V') veznik = true;
        if (t[0] == 'L' && t[1] != 'n' && t[1] != 'k') clenek = true;
      }
      if (veznik || !veljavna) {
        pravilo = false;
        break;
      }
      if (!clenek) break;
      if (w + 1 >= p->steviloBesed) break;
      ++d;
    }
    if (!pravilo) break;
    if (d > 0 && std::strncmp(besede::AnalizaStavka(p, stavek - 1), "*(-POV:(-STC:(-MED", 18) == 0) d = 0;
    const int32_t w = prva + d;
    if (w == 0) break;
    bool izjema = false;
    // Nor does one go between a conjunction and its clause ("kot so USB
    // ključki").
    for (const char* t : {"in", "kajti", "ampak", "a", "saj", "zato", "kot", "kakor"})
      izjema = izjema || besede::Je(besedilo, p, w - 1, t);
    if (izjema || (vez == 0 && besede::Je(besedilo, p, w - 1, "da"))) break;
    const char* pred = besede::Besedilo(besedilo, p, w - 1);
    const int32_t dp = besede::Dolzina(p, w - 1);
    if (JeVelikaCrka(besede::Besedilo(besedilo, p, w)) && dp > 0 && pred[dp - 1] == '.') break;
    // A capitalised verb inside a sentence is a label ("kliknete Namesti"),
    // not the start of a clause; nor does one end the clause before ("Meni
    // Vstavi vsebuje", "V polje Išči vnesite").
    auto napisGlagol = [&](int32_t b) {
      return besede::JeNapis(besedilo, p, b) && besede::SteviloBranj(p, b) > 0 &&
             besede::Oznaka(zbirka, besede::Branje(p, b, 0))[0] == 'G';
    };
    if (prva > 0 && JeVelikaCrka(besede::Besedilo(besedilo, p, prva)) && besede::SteviloBranj(p, prva) > 0 &&
        besede::Oznaka(zbirka, besede::Branje(p, prva, 0))[0] == 'G')
      break;
    if (d == 0 && prva > 0 && napisGlagol(prva - 1)) break;
    // Nor does a label of more words that opens with a capitalised verb
    // ("Če polje Razširi robove ni označeno"): such a verb before the
    // border, back to the punctuation (a dash or a slash inside the label
    // aside), leaves the border unjudged.
    {
      bool napis = false;
      for (int32_t z = prva - 1; z >= 0 && !napis; --z) {
        if (besede::JeLocilo(p, z) && !besede::JeTocno(besedilo, p, z, "/") &&
            !besede::JeTocno(besedilo, p, z, "-") && !besede::JeTocno(besedilo, p, z, "&ndash;"))
          break;
        napis = napisGlagol(z);
      }
      if (napis) break;
    }
    const char c31 = besede::Znak(a, 31), c32 = besede::Znak(a, 32), c33 = besede::Znak(a, 33);
    const bool pvd = c31 == 'P' && c32 == 'V' && c33 == 'D', gov = c31 == 'G' && c32 == 'O' && c33 == 'V';
    if (vez == 1 || vez == 5 || vez == 6 || vez == 7) {
      if (pvd && vez != 6) {
        Dodaj(napake, 6, 2, prva, 1, 5, nullptr);
      } else {
        const bool naLocilo = gov && d == 0 && prva > 0 && besede::JeLocilo(p, prva - 1);
        Dodaj(napake, 110, 3, naLocilo ? prva - 1 : prva, 1, 5, nullptr);
      }
    } else if (vez == 4 || vez == 9) {
      bool glagoli = prva > 0 && besede::SteviloBranj(p, prva - 1) > 0;
      for (int32_t r = 0; r < besede::SteviloBranj(p, prva - 1) && glagoli; ++r)
        if (veljavno(prva - 1, r) && oznaka(prva - 1, r)[0] != 'G') glagoli = false;
      Dodaj(napake, glagoli ? 110 : 6, 2, prva, 1, 5, nullptr);
    } else if (besede::Obstaja(p, w) && !besede::JeZKoli(besedilo, p, w) &&
               !besede::Je(besedilo, p, w - 1, "&ccaron;e") && !BrezVejicePred(besedilo, p, w, konec)) {
      // An indefinite pronoun ("katera koli", "kar koli") and a pronoun
      // after "če" ("če katera od teh") open no relative clause.
      Dodaj(napake, 85, 4, w, 1, 5, nullptr);
    }
  } while (false);

  if (odnosniPovedek >= 0) Dodaj(napake, 6, 2, odnosniPovedek, 1, 5, nullptr);

  // "S tem, ko": no comma inside the conjunction.
  if (besede::Obstaja(p, prva + 4) && besede::JeTocno(besedilo, p, prva, "S") && besede::Je(besedilo, p, prva + 1, "tem") &&
      besede::JeTocno(besedilo, p, prva + 2, ",") && besede::Je(besedilo, p, prva + 3, "ko"))
    Dodaj(napake, 114, 5, prva + 2, 1, 2, nullptr);
  return 0;
}

bool PrPravopisnikSL::BrezVejicePred(const char* besedilo, const PrPodatkiBesedila* p, int32_t w, int32_t konec) {
  auto vsaj = [&](int32_t b, auto&& pogoj) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, b); ++r) {
      const TOznakaBesede* x = besede::Branje(p, b, r);
      if (x && static_cast<int32_t>(x->idOznake) >= 0 && pogoj(besede::Oznaka(zbirka, x))) return true;
    }
    return false;
  };
  // A relative or interrogative clause has a verb of its own ("vem, kdo je
  // prišel"); without one the word is a pronoun or adverb of the clause
  // before ("ali je v družini kdo policaj", "čim večji dobiček", "če so
  // bili kateri izbrani, je ..."). The clause is looked at up to the next
  // punctuation; a word that may also be a noun ("nameni") is no sure
  // verb.
  bool glagol = false;
  for (int32_t b = w; b < konec && !glagol && !besede::JeLocilo(p, b); ++b)
    glagol = vsaj(b, [](const char* t) { return t[0] == 'G'; }) && !vsaj(b, [](const char* t) { return t[0] == 'S'; });
  if (!glagol) return true;
  // A coordinating conjunction joins the clause without a comma ("kaj si
  // želijo oziroma katere stvari so jim pomembne"); a comma is never due
  // between a preposition and the pronoun it governs ("glede na katero").
  if (vsaj(w - 1, [](const char* t) { return t[0] == 'V' && t[1] == 'p'; })) return true;
  // The preposition may span words ("glede na"): its readings sit on its
  // first word and cover the rest; a reading that spans them as a
  // preposition is enough there, a word of its own must read as nothing
  // else.
  int32_t k = w - 1;
  while (k > 0 && !besede::JeLocilo(p, k) && besede::SteviloBranj(p, k) == 0) --k;
  bool predlog = false, drugo = false;
  for (int32_t r = 0; r < besede::SteviloBranj(p, k); ++r) {
    const TOznakaBesede* x = besede::Branje(p, k, r);
    if (!x || static_cast<int32_t>(x->idOznake) < 0 || k + (x->steviloBesed > 1 ? x->steviloBesed : 1) < w) continue;
    (besede::Oznaka(zbirka, x)[0] == 'D' ? predlog : drugo) = true;
  }
  if (predlog && (!drugo || k < w - 1)) return true;
  // A pronoun in the genitive after a preposition and its noun, with a
  // comma before the preposition: the preposition and noun open the clause
  // ("preiskave, s pomočjo katerih", "poizvedbo, na podlagi katere").
  if (w >= 3 && besede::JeTocno(besedilo, p, w - 3, ",") && vsaj(w - 2, [](const char* t) { return t[0] == 'D'; }) &&
      vsaj(w - 1, [](const char* t) { return t[0] == 'S'; }) &&
      vsaj(w, [](const char* t) { return t[0] == 'Z' && besede::Znak(t, 5) == 'r'; }))
    return true;
  // Clitics stand second in their clause. When only clitics and
  // particles come between the word and a conjunction or a separator, the
  // clause before has nothing but them, and the word belongs to the clause
  // they open ("če se kdo vmešava", "ali pa je kdo poskušal", ", sem še kar
  // drezala").
  int32_t b = w - 1;
  auto naslonka = [](const char* t) {
    const char c2 = besede::Znak(t, 2);
    return (t[0] == 'Z' && besede::Znak(t, 8) == 'd') || (t[0] == 'G' && t[1] == 'v' && (c2 == 'p' || c2 == 'g')) ||
           t[0] == 'L';
  };
  bool naslonk = false;
  while (b >= 0 && !besede::JeLocilo(p, b) && vsaj(b, naslonka)) {
    naslonk = true;
    --b;
  }
  // So do the clitics after a relative or interrogative pronoun that opens
  // the clause ("s katerimi bi kar tako podirala", "kdo bi kaj naredil").
  return naslonk && (b < 0 || besede::JeLocilo(p, b) || vsaj(b, [](const char* t) {
                       return t[0] == 'V' || (t[0] == 'Z' && (t[1] == 'z' || t[1] == 'v'));
                     }));
}
