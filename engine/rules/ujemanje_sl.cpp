// Slovenian agreement between neighbouring words, left as marks: the case a
// preposition governs (12), modifier and noun (14, 15), first name and
// surname (16, 17), a locative or instrumental nothing licenses (79); and
// the report of a wrong preposition before a place name (13, 81).
#include <cstring>
#include <vector>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik_sl.h"

namespace {

char Z(const char* t, int32_t i) { return besede::Znak(t, i); }

// Gender, number and case of a noun-like tag, by its part of speech.
char Spol(const char* t) { return t[0] == 'P' || t[0] == 'Z' ? Z(t, 3) : Z(t, 2); }
char Stevilo(const char* t) {
  switch (t[0]) {
    case 'P': return Z(t, 11) != '-' && Z(t, 11) ? Z(t, 11) : Z(t, 4);
    case 'K': return Z(t, 10) != '-' && Z(t, 10) ? Z(t, 10) : Z(t, 3);
    case 'Z': return Z(t, 14) != '-' && Z(t, 14) ? Z(t, 14) : Z(t, 4);
    default: return Z(t, 3);
  }
}
char Sklon(const char* t) {
  switch (t[0]) {
    case 'P': return Z(t, 12) != '-' && Z(t, 12) ? Z(t, 12) : Z(t, 5);
    case 'K': return Z(t, 11) != '-' && Z(t, 11) ? Z(t, 11) : Z(t, 4);
    case 'Z': return Z(t, 15) != '-' && Z(t, 15) ? Z(t, 15) : Z(t, 5);
    case 'D': return Z(t, 3);
    default: return Z(t, 4);
  }
}

bool AliEnako(char a, char b) { return a == '-' || a == b; }

// Numbers agree: the same, or dual and plural in the genitive or the
// locative, where the dual has the plural's forms ("dveh oken", "v dveh
// oknih").
bool StevilaSeUjemata(char a, char b, char sklon) {
  return a == b || ((sklon == 'r' || sklon == 'm') && ((a == 'd' && b == 'm') || (a == 'm' && b == 'd')));
}

// A modifier reading M agrees with a noun reading N.
bool Ujema(const char* m, const char* n) {
  switch (m[0]) {
    case 'P':
      return (Spol(m) == '-' || Spol(n) == '-' || Spol(m) == Spol(n)) &&
             StevilaSeUjemata(Stevilo(m), Stevilo(n), Sklon(n)) && Sklon(m) == Sklon(n) && Z(m, 8) == Z(n, 7);
    case 'K':
      return AliEnako(Spol(m), Spol(n)) && (Stevilo(m) == '-' || StevilaSeUjemata(Stevilo(m), Stevilo(n), Sklon(n))) &&
             AliEnako(Sklon(m), Sklon(n)) && AliEnako(Z(m, 9), Z(n, 7));
    case 'Z':
      return AliEnako(Spol(m), Spol(n)) && (Stevilo(m) == '-' || StevilaSeUjemata(Stevilo(m), Stevilo(n), Sklon(n))) &&
             AliEnako(Sklon(m), Sklon(n)) && AliEnako(Z(m, 8), Z(n, 7));
    default: return false;
  }
}

bool ImeUjema(const char* ime, const char* priimek) {
  if (Z(ime, 2) == 'z') return Z(priimek, 3) == 'e' && Z(priimek, 4) == 'i';
  return Z(priimek, 3) == Z(ime, 3) && Z(priimek, 4) == Z(ime, 4);
}

struct Branje {
  int32_t indeks;
  const TOznakaBesede* b;
  const char* t;
};

}  // namespace

int32_t PrPravopisnikSL::OznaciUjemanje(int32_t a, const char* besedilo, PrPodatkiBesedila* analiza,
                                        PrNapakeBesedila*, int32_t, int32_t) {
  if (OznakeBranj == nullptr || zbirka == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t wa = prvaBesedaStavka + a, wb = wa + 1;
  if (wb >= prvaBesedaStavka + steviloBesedStavka || !besede::Obstaja(p, wb)) return 0;
  if (besede::JeLocilo(p, wa) || besede::JeLocilo(p, wb) || besede::SteviloBranj(p, wa) == 0 ||
      besede::SteviloBranj(p, wb) == 0)
    return 0;
  // Tag texts are copied: the lexicon's buffer may be reused between calls.
  std::vector<std::string> hramba;
  // "nebi" is "ne bi" written together (95, marked later): its reading as
  // the noun "nebo" takes no part in agreement, which would otherwise put
  // its own finding on it and on the word before it.
  const int32_t nebo = IdPosebnegaVzorca("nebo+Sos*");
  // A similar-word reading is a guess at another word (reported as a
  // spelling finding): it takes no part in agreement either.
  auto zive = [&](int32_t w) {
    std::vector<Branje> v;
    const bool nebi = nebo != 0 && besede::Je(besedilo, p, w, "nebi");
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      if (nebi && besede::Branje(p, w, r)->idGesla == nebo) continue;
      if (besede::JePodobnica(besede::Oznaka(zbirka, besede::Branje(p, w, r)))) continue;
      if (JeZivo(j)) v.push_back({j, besede::Branje(p, w, r), nullptr});
    }
    return v;
  };
  std::vector<Branje> A = zive(wa), B = zive(wb);
  std::vector<std::string> ta, tb;
  for (auto& x : A) ta.emplace_back(besede::Oznaka(zbirka, x.b));
  for (auto& x : B) tb.emplace_back(besede::Oznaka(zbirka, x.b));
  for (size_t i = 0; i < A.size(); ++i) A[i].t = ta[i].c_str();
  for (size_t i = 0; i < B.size(); ++i) B[i].t = tb[i].c_str();
  auto zivo = [&](int32_t j) { return JeZivo(j); };
  // Word w has a reading of its own, not only similar-word guesses.
  auto lastnaBranja = [&](int32_t w) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r)
      if (!besede::JePodobnica(besede::Oznaka(zbirka, besede::Branje(p, w, r)))) return true;
    return false;
  };
  // Word w may be an adverb formed from an adjective (the neuter singular in
  // -o: "uporabniško določeni", "obojestransko poravnanih") before the
  // adjective or participle that follows it.
  auto prislov = [&](int32_t w) {
    const int32_t d = besede::Dolzina(p, w);
    if (d < 2 || besede::Besedilo(besedilo, p, w)[d - 1] != 'o' || !besede::Obstaja(p, w + 1) ||
        w + 1 >= prvaBesedaStavka + steviloBesedStavka)
      return false;
    bool srednji = false, pridevnik = false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const std::string t = besede::Oznaka(zbirka, besede::Branje(p, w, r));
      if (t[0] == 'P' && Spol(t.c_str()) == 's' && Stevilo(t.c_str()) == 'e' &&
          (Sklon(t.c_str()) == 'i' || Sklon(t.c_str()) == 't'))
        srednji = true;
    }
    for (int32_t r = 0; r < besede::SteviloBranj(p, w + 1); ++r) {
      const std::string t = besede::Oznaka(zbirka, besede::Branje(p, w + 1, r));
      if (t[0] == 'P' && t[1] != 'g' && JeZivo(besede::IndeksBranja(p, w + 1, r))) pridevnik = true;
    }
    return srednji && pridevnik;
  };

  // A preposition and the case that follows. A Roman numeral read from its
  // form has no case ('-'): it fits any preposition, as a pronoun without
  // case does.
  std::string skloni;
  bool vsiPredlogi = !A.empty(), predlog = false;
  for (const Branje& x : A) {
    if (x.t[0] == 'D') {
      skloni += Z(x.t, 3);
      predlog = true;
    } else {
      vsiPredlogi = false;
    }
  }
  auto vSklonih = [&](char c) { return c != 0 && skloni.find(c) != std::string::npos; };
  // Not judged: a word in capitals read as a preposition before a word that
  // is not ("Datoteke PO so"): an acronym, since a preposition is written in
  // capitals only in text written all so; and an adverb in -o between the
  // preposition and its adjective ("pri uporabniško določeni funkciji").
  if (predlog && besede::SameVelike(besedilo, p, wa) && !besede::SameVelike(besedilo, p, wb)) predlog = false;
  if (predlog && prislov(wb)) predlog = false;
  // Nor one before a word with a capital initial inside the sentence that
  // reads only as a common noun or adjective written small (its lemma), in
  // the nominative or in a non-standard form the tagger guessed: a name the
  // lexicon lacks ("na Godota") or the name of a command or a page ("v
  // Podatki – Določi obseg", "z Datoteka – Nov").
  if (predlog && besede::JeNapis(besedilo, p, wb) && !besede::SameVelike(besedilo, p, wb) && !B.empty()) {
    bool obcno = true, imenovalnik = false, ugibano = true;
    for (const Branje& x : B) {
      const char* lema =
          zbirka->VrniLemo(x.b->idGesla, besede::Besedilo(besedilo, p, wb), besede::Dolzina(p, wb), 0);
      obcno = obcno && lema && JeMalaCrka(lema) && ((x.t[0] == 'S' && x.t[1] == 'o') || x.t[0] == 'P');
      imenovalnik = imenovalnik || Sklon(x.t) == 'i';
      ugibano = ugibano && Z(x.t, 18) == 'n';
    }
    if (obcno && (imenovalnik || ugibano)) predlog = false;
  }
  // Nor a preposition the tagger cut from an unknown word ("Kone" read as
  // "K one"): the cut is a guess, reported as such.
  for (const Branje& x : A)
    if (x.t[0] == 'D' && Z(x.t, 18) == 'Q') predlog = false;
  // An l-participle after a preposition is used as an adjective ("po
  // uspeli režiji") when a word in a case the preposition governs follows.
  bool pridevniskiDeleznik = false;
  if (predlog && besede::Obstaja(p, wb + 1) && wb + 1 < prvaBesedaStavka + steviloBesedStavka)
    for (int32_t r = 0; r < besede::SteviloBranj(p, wb + 1); ++r) {
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, wb + 1, r));
      if ((t[0] == 'S' && vSklonih(Z(t, 4))) || (t[0] == 'P' && vSklonih(Z(t, 5)))) pridevniskiDeleznik = true;
    }
  // A preposition that ends the name of a field or a command ("v polju
  // Išči v izberite ...", "V polje Za vnesite ..."), with the instruction
  // after it: the name has a capital inside the sentence, at the
  // preposition or at the word before it.
  const bool oznakaPredUkazom =
      besede::JeNapis(besedilo, p, wa) || (wa > prvaBesedaStavka && besede::JeNapis(besedilo, p, wa - 1));
  bool zadnjiNeoznacen = false;
  if (predlog && vsiPredlogi) {
    for (const Branje& x : B) {
      const char* t = x.t;
      bool oznaci = false;
      if (t[0] == 'S') oznaci = !vSklonih(Z(t, 4));
      else if (t[0] == 'P') oznaci = !vSklonih(Z(t, 5)) || t[1] == 'g';
      else if (t[0] == 'K' && (t[1] == 'v' || t[1] == 'd') && Z(t, 5) == 'r' && Z(t, 4) != '-')
        oznaci = !vSklonih(Z(t, 4));
      else if (t[0] == 'Z' && (Z(t, 10) == 'p' || Z(t, 10) == 's') && Z(t, 5) != '-')
        oznaci = !vSklonih(Z(t, 5)) || Z(t, 8) == 'd';
      else if (t[0] == 'G')
        oznaci = !besede::JeNapis(besedilo, p, wb) && !(pridevniskiDeleznik && Z(t, 2) == 'd' && Z(t, 3) == 'r') &&
                 !(Z(t, 2) == 'v' && oznakaPredUkazom);
      if (oznaci && zivo(x.indeks)) Oznaci(x.indeks, 12);
      zadnjiNeoznacen = !oznaci;
    }
  }
  if (predlog && (!vsiPredlogi || B.empty() || zadnjiNeoznacen)) {
    std::string nasledji;
    bool vsiSklon = !B.empty();
    for (const Branje& x : B) {
      const char* t = x.t;
      char c = 0;
      if (t[0] == 'S') c = Z(t, 4);
      else if (t[0] == 'P' && t[1] != 'g') c = Z(t, 5);
      else if (t[0] == 'K' && (t[1] == 'v' || t[1] == 'd') && Z(t, 5) == 'r' && Z(t, 4) != '-') c = Z(t, 4);
      else if (t[0] == 'Z' && (Z(t, 10) == 'p' || Z(t, 10) == 's') && Z(t, 5) != '-') c = Z(t, 5);
      if (c == 0) vsiSklon = false;
      else nasledji += c;
    }
    if (vsiSklon)
      for (const Branje& x : A)
        if (x.t[0] == 'D' && nasledji.find(Z(x.t, 3)) == std::string::npos && zivo(x.indeks)) Oznaci(x.indeks, 12);
  }

  // Modifier and noun. A unit of measure (S q: "5 MB", "30 °C") has no
  // gender, number or case to agree in.
  auto enota = [](const char* t) { return t[0] == 'S' && t[1] == 'q'; };
  const bool leto = besede::Dolzina(p, wa) == 4;
  // A number in digits opening the paragraph before a word with a capital
  // initial labels a list item ("53 Datoteke ni mogoče najti"): it counts
  // nothing.
  const char* prvi = besede::Besedilo(besedilo, p, wa);
  const bool oznakaSeznama = wa == 0 && prvi[0] >= '0' && prvi[0] <= '9' &&
                             JeVelikaCrka(besede::Besedilo(besedilo, p, wb)) != 0;
  // A number in digits with a decimal comma ("2,9") is read aloud in more
  // than one way ("2,9 odstotka", "185,00 tolarjev"): it takes no part in
  // agreement.
  bool decimalno = false;
  for (int32_t k = 0; k < besede::Dolzina(p, wa); ++k) decimalno = decimalno || prvi[k] == ',';
  auto locila = [&](const char* t) { return decimalno && t[0] == 'K' && Z(t, 5) == 'a'; };
  auto dolocilo = [&](const char* t) {
    return (t[0] == 'P' && t[1] != 'g') || (t[0] == 'Z' && Z(t, 10) == 'p' && t[1] != 'z') ||
           (t[0] == 'K' && !locila(t) && !(t[1] == 'g' && Z(t, 5) == 'a' && (leto || oznakaSeznama)));
  };
  bool vsaDolocila = !A.empty();
  for (const Branje& x : A) vsaDolocila = vsaDolocila && dolocilo(x.t);
  // The noun (word b) reads as a dependent of the modifier, not as its
  // head: one of its readings has a case none of the modifier's readings
  // has, and none is a nominative or accusative that can be its head: one
  // in a number the modifier has (a head in the same number and case,
  // differing in gender, is an error: "nova računalnik", "nov hišo"). A
  // dual or plural nominative or accusative that is also a singular dative
  // or genitive (the forms many feminine nouns share: "velikosti",
  // "barvi", "funkciji") is a head only if it also agrees in gender:
  // "je enaka velikosti", "je podobna barvi" are an adjective with its
  // complement.
  auto odvisniSklon = [&](const std::string& skloniDolocila, const std::string& stevilaDolocila) {
    bool drug = false, ednina = false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, wb); ++r) {
      if (Oznaka(besede::IndeksBranja(p, wb, r)) == -1) continue;
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, wb, r));
      if (t[0] == 'S' && !besede::JePodobnica(t) && Stevilo(t) == 'e' && (Sklon(t) == 'd' || Sklon(t) == 'r'))
        ednina = true;
    }
    for (int32_t r = 0; r < besede::SteviloBranj(p, wb); ++r) {
      if (Oznaka(besede::IndeksBranja(p, wb, r)) == -1) continue;
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, wb, r));
      if (t[0] != 'S' || besede::JePodobnica(t)) continue;
      if ((Sklon(t) == 'i' || Sklon(t) == 't') && stevilaDolocila.find(Stevilo(t)) != std::string::npos) {
        bool glava = Stevilo(t) == 'e' || !ednina;
        for (const Branje& m : A)
          glava = glava || (dolocilo(m.t) && Stevilo(m.t) == Stevilo(t) &&
                            (Spol(m.t) == '-' || Spol(t) == '-' || Spol(m.t) == Spol(t)));
        if (glava) return false;
      }
      drug = drug || skloniDolocila.find(Sklon(t)) == std::string::npos;
    }
    return drug;
  };
  // The nearest form of "biti" before the modifier in its clause (no
  // separator and no word that is only a conjunction between): whether there
  // is one, and the numbers of its live readings.
  auto bitiPred = [&](std::string* stevila) {
    for (int32_t w = wa - 1; w >= prvaBesedaStavka; --w) {
      if (besede::JeLocilo(p, w)) return false;
      bool biti = false, veznik = true, branj = false;
      for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
        const int32_t j = besede::IndeksBranja(p, w, r);
        if (!JeZivo(j)) continue;
        const TOznakaBesede* b = besede::Branje(p, w, r);
        const char* t = besede::Oznaka(zbirka, b);
        branj = true;
        veznik = veznik && t[0] == 'V';
        if (t[0] == 'G' && (t[1] == 'v' || (idLemeBiti > 0 && zbirka->VrniLemoGesla(b->idGesla) == idLemeBiti))) {
          biti = true;
          if (stevila) *stevila += Z(t, 5);
        }
      }
      if (biti) return true;
      if (branj && veznik) return false;
    }
    return false;
  };
  // A predicative adjective or participle: after a form of "biti" in the
  // same clause, a modifier that may be in the nominative is followed by a
  // noun in an oblique case it cannot be in ("so namenjeni urejanju", "je
  // podoben jeziku", "ni identična vsebini"). The noun is then the
  // adjective's complement or the next phrase, not its head, and the two
  // are not judged together.
  auto povedkovno = [&]() {
    std::string skloniDolocila, stevilaDolocila;
    bool imenovalnik = false;
    for (const Branje& m : A) {
      if (!dolocilo(m.t)) continue;
      skloniDolocila += Sklon(m.t);
      stevilaDolocila += Stevilo(m.t);
      imenovalnik = imenovalnik || Sklon(m.t) == 'i';
    }
    // Every reading of the noun not set aside counts, also one an earlier
    // pass marked as a bare locative: that mark is the same question.
    if (!imenovalnik || !odvisniSklon(skloniDolocila, stevilaDolocila)) return false;
    return bitiPred(nullptr);
  };
  // A predicate before a coordinated subject: after a dual or plural form
  // of "biti", an adjective or participle in the nominative of that number
  // is the predicate, and a noun in the nominative singular after it is the
  // first of the coordinated subjects ("bosta predstavljena področje ... in
  // vloga", "so bili izvoljeni predsednik in člani"). A coordinating
  // conjunction must follow in the sentence.
  auto povedekPredOsebkom = [&]() {
    std::string stevila;
    if (!bitiPred(&stevila)) return false;
    bool povedek = false, ednina = false, priredje = false;
    for (const Branje& m : A)
      povedek = povedek || (m.t[0] == 'P' && dolocilo(m.t) && Sklon(m.t) == 'i' &&
                            (Stevilo(m.t) == 'd' || Stevilo(m.t) == 'm') &&
                            stevila.find(Stevilo(m.t)) != std::string::npos);
    for (const Branje& n : B) ednina = ednina || (n.t[0] == 'S' && Sklon(n.t) == 'i' && Stevilo(n.t) == 'e');
    for (int32_t w = wb + 1; w < prvaBesedaStavka + steviloBesedStavka && besede::Obstaja(p, w) && !priredje; ++w)
      for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
        const char* t = besede::Oznaka(zbirka, besede::Branje(p, w, r));
        priredje = priredje || (t[0] == 'V' && t[1] == 'p' && JeZivo(besede::IndeksBranja(p, w, r)));
      }
    return povedek && ednina && priredje;
  };
  // A participle followed by a noun in the dative or instrumental that no
  // reading of the participle has: the noun is the participle's object
  // ("dodeljeni naborom", "namenjenih določanju", "izpostavljen vlomu").
  auto predmetDeleznika = [&]() {
    std::string skloniDolocila, stevilaDolocila;
    bool deleznik = false;
    for (const Branje& m : A) {
      if (!dolocilo(m.t)) continue;
      skloniDolocila += Sklon(m.t);
      stevilaDolocila += Stevilo(m.t);
      deleznik = deleznik || (m.t[0] == 'P' && m.t[1] == 'd');
    }
    if (!deleznik || !odvisniSklon(skloniDolocila, stevilaDolocila)) return false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, wb); ++r) {
      if (Oznaka(besede::IndeksBranja(p, wb, r)) == -1) continue;
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, wb, r));
      if (t[0] == 'S' && !besede::JePodobnica(t) && (Sklon(t) == 'd' || Sklon(t) == 'o') &&
          skloniDolocila.find(Sklon(t)) == std::string::npos)
        return true;
    }
    return false;
  };
  // An adjective in the nominative or accusative followed by a noun of
  // another gender that can only be a dative or a locative: the noun is the
  // adjective's complement ("podoben volni", "zvesto registru",
  // "ekvivalenten deljenju"), as no preposition stands before it to make it
  // a locative. A noun of the adjective's gender ("lepa hiši": a wrong
  // ending keeps the gender) or with a reading that could head the
  // adjective is still judged.
  // The adjective may also read as a genitive ("enake pogoju": the
  // feminine singular genitive is the form of the plural nominative), and
  // the noun as a dual nominative or accusative, the form of the feminine
  // singular dative ("identičen vsebini"): neither of these readings pairs
  // the two. A noun's gender counts as the adjective's only in a number the
  // adjective has in that gender ("enake" is a masculine plural, "pogoju"
  // a masculine singular).
  auto dopolniloPridevnika = [&]() {
    std::string spoliInStevila;  // gender and number of each reading
    bool imenovalnik = false;
    for (const Branje& m : A) {
      if (!dolocilo(m.t)) continue;
      if (m.t[0] != 'P' || (Sklon(m.t) != 'i' && Sklon(m.t) != 't' && Sklon(m.t) != 'r') || Spol(m.t) == '-')
        return false;
      imenovalnik = imenovalnik || Sklon(m.t) != 'r';
      spoliInStevila += Spol(m.t);
      spoliInStevila += Stevilo(m.t);
    }
    auto istiSpol = [&](const char* t) {
      for (size_t k = 0; k + 1 < spoliInStevila.size(); k += 2)
        if (spoliInStevila[k] == Spol(t) && StevilaSeUjemata(spoliInStevila[k + 1], Stevilo(t), Sklon(t)))
          return true;
      return false;
    };
    bool dajalnik = false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, wb); ++r) {
      if (Oznaka(besede::IndeksBranja(p, wb, r)) == -1) continue;
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, wb, r));
      if (t[0] == 'S' && Stevilo(t) == 'd' && (Sklon(t) == 'i' || Sklon(t) == 't') && !istiSpol(t)) continue;
      if (t[0] != 'S' || besede::JePodobnica(t) || (Sklon(t) != 'd' && Sklon(t) != 'm') || Spol(t) == '-' ||
          istiSpol(t))
        return false;
      dajalnik = dajalnik || Sklon(t) == 'd';
    }
    return imenovalnik && dajalnik;
  };
  // The noun is the complement of an adjective or participle that follows
  // it and agrees with the modifier: the modifier, the complement, then the
  // adjective and its noun ("vsi metodam posredovani parametri", "en sam
  // uporabniku prijazen niz"). The noun has no case of the modifier's and
  // no reading that could head it; the next word has an adjective reading
  // in the gender, number and case of one of the modifier's.
  auto dopolniloNaslednjega = [&]() {
    const int32_t wc = wb + 1;
    if (wc >= prvaBesedaStavka + steviloBesedStavka || !besede::Obstaja(p, wc) || besede::JeLocilo(p, wc))
      return false;
    std::string skloniDolocila, stevilaDolocila;
    for (const Branje& m : A)
      if (dolocilo(m.t)) {
        skloniDolocila += Sklon(m.t);
        stevilaDolocila += Stevilo(m.t);
      }
    if (skloniDolocila.empty() || !odvisniSklon(skloniDolocila, stevilaDolocila)) return false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, wc); ++r) {
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, wc, r));
      if (t[0] != 'P' || t[1] == 'g' || besede::JePodobnica(t)) continue;
      for (const Branje& m : A)
        if (dolocilo(m.t) && (Spol(m.t) == '-' || Spol(m.t) == Spol(t)) && Stevilo(m.t) == Stevilo(t) &&
            Sklon(m.t) == Sklon(t))
          return true;
    }
    return false;
  };
  // A pronoun without gender or in the neuter singular stands alone as
  // often as it modifies ("vprašal bi, komu hiša pripada", "poročajo to
  // vladi"): followed by a noun in a case none of its readings has and
  // that cannot be its head, it is not judged with the noun. Other
  // pronouns are ("Ta možnosti je ...").
  auto samostojniZaimek = [&]() {
    std::string skloniDolocila, stevilaDolocila;
    bool samostojen = false;
    for (const Branje& m : A) {
      if (!dolocilo(m.t)) continue;
      if (m.t[0] != 'Z') return false;
      samostojen = samostojen || Spol(m.t) == '-' || (Spol(m.t) == 's' && Stevilo(m.t) == 'e');
      skloniDolocila += Sklon(m.t);
      stevilaDolocila += Stevilo(m.t);
    }
    return samostojen && odvisniSklon(skloniDolocila, stevilaDolocila);
  };
  // An uninflected noun used as a modifier ("kratkih video intervjujev",
  // "v tuš kabinah") stands between a modifier and its noun: a word whose
  // every reading is a masculine noun in the nominative or accusative
  // singular (as the lexicon reads such loans), with a noun after it that
  // agrees with the modifier.
  auto nesklonljivo = [&](int32_t w, auto&& ujemaZ) {
    if (w + 1 >= prvaBesedaStavka + steviloBesedStavka || !besede::Obstaja(p, w + 1) || besede::JeLocilo(p, w + 1))
      return false;
    bool samoImenovalnik = besede::SteviloBranj(p, w) > 0;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, w, r));
      samoImenovalnik = samoImenovalnik && t[0] == 'S' && t[1] == 'o' && Spol(t) == 'm' && Stevilo(t) == 'e' &&
                        (Sklon(t) == 'i' || Sklon(t) == 't');
    }
    if (!samoImenovalnik) return false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w + 1); ++r) {
      const char* t = besede::Oznaka(zbirka, besede::Branje(p, w + 1, r));
      if (t[0] == 'S' && !besede::JePodobnica(t) && ujemaZ(t)) return true;
    }
    return false;
  };
  const bool predNesklonljivim = nesklonljivo(wb, [&](const char* t) {
    for (const Branje& m : A)
      if (dolocilo(m.t) && Ujema(m.t, t)) return true;
    return false;
  });
  // An adjective set off by a comma after a noun it agrees with qualifies
  // that noun ("k sosedu, potrebnemu pomoči", "mesto, polno turistov"):
  // the noun after the adjective is its complement, not its head.
  // The comma may open the adjective's clause: the noun before it is then in
  // the clause before, in the same sentence.
  auto zaVejico = [&]() {
    if (wa < 2 || !besede::Obstaja(p, wa - 2) || !besede::JeTocno(besedilo, p, wa - 1, ",")) return false;
    const std::vector<Branje> pred = zive(wa - 2);
    std::vector<std::string> oznake;
    for (const Branje& x : pred) oznake.emplace_back(besede::Oznaka(zbirka, x.b));
    for (const Branje& m : A) {
      if (m.t[0] != 'P' || !dolocilo(m.t)) continue;
      for (const std::string& t : oznake)
        if (t[0] == 'S' && Ujema(m.t, t.c_str())) return true;
    }
    return false;
  };
  // An acronym in capitals takes the gender and number of the words it
  // stands for or of the way it is read ("vsa JRE", "Sproščeno DLL",
  // "integriranega IDE"), which its readings do not tell: it is not
  // judged with its modifier.
  const bool kratica = besede::SameVelike(besedilo, p, wb);
  const bool odvisno =
      kratica || povedkovno() || povedekPredOsebkom() || predmetDeleznika() || dopolniloPridevnika() ||
      samostojniZaimek() || predNesklonljivim || zaVejico() || dopolniloNaslednjega();
  // An adjective with a soft stem (c, č, j, š, ž) has the neuter singular
  // nominative and accusative in -e ("prejšnje stanje", "zadnje mesto",
  // "plavajoče okno"), the form of its feminine and masculine plurals;
  // where the lexicon gives the form only those readings it still agrees
  // with a neuter singular noun in those cases.
  bool mehkiSrednji = false;
  {
    const char* m = besede::Besedilo(besedilo, p, wa);
    const int32_t d = besede::Dolzina(p, wa);
    bool pridevnik = !A.empty();
    for (const Branje& x : A) pridevnik = pridevnik && x.t[0] == 'P';
    auto konca = [&](const char* k) {
      const int32_t n = static_cast<int32_t>(std::strlen(k));
      return d > n && std::strncmp(m + d - n, k, n) == 0;
    };
    mehkiSrednji = pridevnik && (konca("je") || konca("ce") || konca("&ccaron;e") || konca("&scaron;e") ||
                                 konca("&zcaron;e"));
  }
  auto srednjiEdnine = [&](const char* n) {
    return mehkiSrednji && n[0] == 'S' && Spol(n) == 's' && Stevilo(n) == 'e' && (Sklon(n) == 'i' || Sklon(n) == 't');
  };
  if (vsaDolocila && !odvisno)
    for (const Branje& n : B) {
      if (n.t[0] != 'S' || enota(n.t) || !zivo(n.indeks)) continue;
      bool ujema = srednjiEdnine(n.t);
      for (const Branje& m : A) ujema = ujema || Ujema(m.t, n.t);
      if (!ujema) Oznaci(n.indeks, 15);
    }
  bool vsiSamostalniki = !B.empty();
  for (const Branje& x : B) vsiSamostalniki = vsiSamostalniki && x.t[0] == 'S' && !enota(x.t);
  if (vsiSamostalniki && !odvisno)
    for (const Branje& m : A) {
      if (!dolocilo(m.t) || !zivo(m.indeks)) continue;
      bool ujema = false;
      for (const Branje& n : B)
        ujema = ujema || (m.t[0] == 'Z' && m.t[1] == 'z') || Ujema(m.t, n.t) || srednjiEdnine(n.t);
      if (!ujema) Oznaci(m.indeks, 14);
    }

  // A locative or instrumental needs a preposition or a word that agrees.
  // A word with a capital initial inside the sentence that reads only as a
  // common noun is a name the lexicon lacks ("vodji Osami bin Ladnu" read
  // as "osa"): the case of the common noun is no case of the name.
  bool imeBrezBranj = besede::JeNapis(besedilo, p, wb) && !besede::SameVelike(besedilo, p, wb) && !B.empty();
  for (const Branje& x : B) imeBrezBranj = imeBrezBranj && x.t[0] == 'S' && x.t[1] == 'o';
  bool rodilnikPred = false;  // the word before may be a genitive noun
  for (const Branje& x : A) rodilnikPred = rodilnikPred || (x.t[0] == 'S' && Sklon(x.t) == 'r');
  for (const Branje& r : B) {
    const char* t = r.t;
    const char sklon = (t[0] == 'S' || t[0] == 'K') ? Z(t, 4) : (t[0] == 'P' || t[0] == 'Z') ? Z(t, 5) : 0;
    const char c18 = Z(t, 18);
    if (imeBrezBranj || (sklon != 'm' && sklon != 'o') || !(c18 == '-' || (c18 >= 'a' && c18 <= 'd')) ||
        !zivo(r.indeks))
      continue;
    bool dovoljeno = false;
    auto preveri = [&](int32_t w, bool samoDvojna) {
      for (int32_t k = 0; k < besede::SteviloBranj(p, w) && !dovoljeno; ++k) {
        const TOznakaBesede* b = besede::Branje(p, w, k);
        if (samoDvojna && b->steviloBesed != 2) continue;
        // A reading already marked 79 licenses the next word of its phrase:
        // the phrase's error is reported once, at its first word.
        const int32_t o = Oznaka(besede::IndeksBranja(p, w, k));
        if (o != 0 && o != 104 && o != -1 && o != 79) continue;
        const std::string s = besede::Oznaka(zbirka, b);
        const char* m = s.c_str();
        // A conjunction licenses the case of the conjunct before it ("v
        // seznamskem ali ikonskem pogledu"); our coordinating conjunctions
        // are 'Vp' (docs/TAGS.md).
        // So does a comparing "kot"/"kakor" ("z nič kot historično
        // vrednostjo"): the compared phrase takes the case of the other.
        if (m[0] == 'L' || m[0] == 'R' || (m[0] == 'V' && (m[1] == 'n' || m[1] == 'p')) ||
            (m[0] == 'V' && (Z(m, 5) == 'o' || Z(m, 5) == 'n')) || (m[0] == 'D' && Z(m, 3) == sklon))
          dovoljeno = true;
        else if ((m[0] == 'P' || (m[0] == 'Z' && Z(m, 10) == 'p') || m[0] == 'S') && Spol(m) == Spol(t) &&
                 Stevilo(m) == Stevilo(t) && Sklon(m) == Sklon(t))
          dovoljeno = true;
        else if (m[0] == 'K' && Spol(m) == Spol(t) &&
                 ((Z(m, 10) == Stevilo(t) && Z(m, 11) == sklon) || (Z(m, 3) == Stevilo(t) && Z(m, 4) == sklon)))
          dovoljeno = true;
      }
    };
    preveri(wa, false);
    if (wa > 0) preveri(wa - 1, true);
    // An adverb in -o before an adjective ("v uporabniško določenih mapah")
    // or a genitive noun that is the adjective's own complement ("z zaupanja
    // vrednimi žigi", "s pomoči potrebnimi ljudmi") passes the licence on
    // from the word before it; as the analyser may have kept only the
    // preposition's reading that fits the word between, any preposition
    // there licenses.
    if (!dovoljeno && wa > 0 && t[0] == 'P' && (prislov(wa) || rodilnikPred)) {
      preveri(wa - 1, false);
      for (int32_t k = 0; k < besede::SteviloBranj(p, wa - 1); ++k)
        dovoljeno = dovoljeno || besede::Oznaka(zbirka, besede::Branje(p, wa - 1, k))[0] == 'D';
    }
    // So do a number in digits ("na 20 odstotnem klancu"), an abbreviation
    // ("z npr. kmetijskimi skladi") and an l-participle used as an
    // adjective ("po uspeli režiji").
    bool vmesna = !A.empty();
    for (const Branje& x : A)
      vmesna = vmesna && ((x.t[0] == 'K' && Z(x.t, 5) == 'a') || x.t[0] == 'O' ||
                          (x.t[0] == 'G' && Z(x.t, 2) == 'd' && Z(x.t, 3) == 'r'));
    if (!dovoljeno && wa > 0 && vmesna) preveri(wa - 1, false);
    // So does an uninflected noun used as a modifier ("v savnah in tuš
    // kabinah").
    if (!dovoljeno && wa > 0 && nesklonljivo(wa, [](const char*) { return true; })) preveri(wa - 1, false);
    // A word without readings of its own (unknown, only similar-word
    // guesses) may be the licensing word: nothing is judged after it.
    if (!lastnaBranja(wa)) dovoljeno = true;
    if (!dovoljeno) Oznaci(r.indeks, 79);
  }

  // First name and surname.
  auto vsi = [](const std::vector<Branje>& v, char c1) {
    bool da = !v.empty();
    for (const Branje& x : v) da = da && x.t[0] == 'S' && x.t[1] == c1;
    return da;
  };
  if (vsi(A, 'i'))
    for (const Branje& s : B) {
      if (s.t[0] != 'S' || s.t[1] != 'm' || !zivo(s.indeks)) continue;
      bool ujema = false;
      for (const Branje& f : A) ujema = ujema || ImeUjema(f.t, s.t);
      if (!ujema) Oznaci(s.indeks, 17);
    }
  if (vsi(B, 'i'))
    for (const Branje& s : A)
      if (s.t[0] == 'S' && s.t[1] == 'm' && zivo(s.indeks)) Oznaci(s.indeks, 16);
  if (vsi(B, 'm'))
    for (const Branje& f : A) {
      if (f.t[0] != 'S' || f.t[1] != 'i' || !zivo(f.indeks)) continue;
      bool ujema = false;
      for (const Branje& s : B) ujema = ujema || ImeUjema(f.t, s.t);
      if (!ujema) Oznaci(f.indeks, 17);
    }
  // Two first names before a word with a capital initial are a double
  // first name with the surname after them ("Anton Martin Slomšek").
  const bool priimekZa = wb + 1 < prvaBesedaStavka + steviloBesedStavka && besede::Obstaja(p, wb + 1) &&
                         !besede::JeLocilo(p, wb + 1) && JeVelikaCrka(besede::Besedilo(besedilo, p, wb + 1)) != 0;
  if (vsi(A, 'i') && !priimekZa)
    for (const Branje& f : B)
      if (f.t[0] == 'S' && f.t[1] == 'i' && zivo(f.indeks)) Oznaci(f.indeks, 16);
  return 0;
}

int32_t PrPravopisnikSL::PrijaviJezikovnoNapako(int32_t koda, int32_t i, int32_t r, const char* besedilo,
                                                PrPodatkiBesedila* analiza, PrNapakeBesedila* napake, int32_t,
                                                PrPodatkiBesedila* zetoni) {
  const int32_t w = prvaBesedaStavka + i;
  if (koda == 12 || koda == 14 || koda == 15 || koda == 18)
    return PredlagajUjemanje(koda, w, r, besedilo, analiza, napake, zetoni);
  if (koda != 13 && koda != 81) return 0;
  const TOznakaBesede* b = besede::Branje(analiza, w, r);
  if (b == nullptr) return 1;
  int32_t pokritih = b->steviloBesed > 1 ? b->steviloBesed : 1;
  if (w + pokritih > analiza->steviloBesed) pokritih = analiza->steviloBesed - w;
  const int32_t g = b->idGesla;
  auto je = [&](const char* vzorec) {
    const int32_t id = IdPosebnegaVzorca(vzorec);
    return id != 0 && id == g;
  };
  const char* predlog = nullptr;
  if (je("v (m)+D*") || je("v (t)+D*")) {
    predlog = "na";
  } else if (je("na (m)+D*") || je("na (t)+D*")) {
    predlog = "v";
  } else if (je("z (r)+D*")) {
    predlog = "iz";
  } else if (je("iz (r)+D*")) {
    const char* naslednja = besede::Obstaja(analiza, w + 1) ? besede::Besedilo(besedilo, analiza, w + 1) : "";
    static const char kCrke[] = "cfhkpqstCFHKPQST";
    bool s = naslednja[0] && std::strchr(kCrke, naslednja[0]) != nullptr;
    for (const char* e : {"&ccaron;", "&scaron;", "&Ccaron;", "&Scaron;"})
      s = s || std::strncmp(naslednja, e, std::strlen(e)) == 0;
    predlog = s ? "s" : "z";
  }
  if (predlog)
    Dodaj(napake, koda, 6, w, pokritih, 1, predlog);
  else
    Dodaj(napake, koda, 4, w, pokritih, 0, nullptr);
  return 1;
}

char PrPravopisnikSL::VrniZacetnicoStevnika(uint32_t n) {
  if (n == 0) return 'n';
  static const char kD[] = "nedtspssod";
  static const char kSkupine[] = {'e', 't', 'm', 'm'};
  uint32_t g = n;
  int32_t k = 0;
  while (g >= 1000) {
    g /= 1000;
    ++k;
  }
  if (g == 1) return kSkupine[k];
  if (g == 10) return 'd';
  if (g < 100) return g % 10 != 0 ? kD[g % 10] : kD[g / 10];
  if (g < 200) return 's';
  return kD[g / 100];
}

int32_t PrPravopisnikSL::VrniRimskoStevilo(const char* t) {
  if (t == nullptr || t[0] == 0 || t[0] == '.' || t[0] == ' ') return 0;
  static const char kRed[] = "mdclxvi";
  static const int32_t kVrednosti[] = {1000, 500, 100, 50, 10, 5, 1};
  auto mesto = [](char c) -> int32_t {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const char* x = c ? std::strchr(kRed, c) : nullptr;
    return x ? static_cast<int32_t>(x - kRed) : -1;
  };
  auto veljavenNiz = [](int32_t m, int32_t dolzina) {
    if (m != 0 && dolzina > 3) return false;
    if ((m == 1 || m == 3 || m == 5) && dolzina > 1) return false;
    return true;
  };
  int32_t vsota = 0, prejsnje = -1, niz = 0, meja = -1;
  for (const char* c = t; *c && *c != '.' && *c != ' '; ++c) {
    const int32_t m = mesto(*c);
    if (m < 0) return 0;
    // The letter after a subtraction is below the subtracted one.
    if (meja >= 0 && m <= meja) return 0;
    meja = -1;
    if (prejsnje < 0 || m == prejsnje) {
      prejsnje = m;
      ++niz;
      continue;
    }
    if (m > prejsnje) {  // a smaller value: close the run
      if (!veljavenNiz(prejsnje, niz)) return 0;
      vsota += kVrednosti[prejsnje] * niz;
      prejsnje = m;
      niz = 1;
      continue;
    }
    // A larger value: a subtraction.
    if (niz > 1 || prejsnje == 1 || prejsnje == 3 || prejsnje == 5 || prejsnje - m > 2) return 0;
    vsota += kVrednosti[m] - kVrednosti[prejsnje];
    meja = prejsnje;
    prejsnje = -1;
    niz = 0;
  }
  if (prejsnje >= 0) {
    if (!veljavenNiz(prejsnje, niz)) return 0;
    vsota += kVrednosti[prejsnje] * niz;
  }
  return vsota;
}
