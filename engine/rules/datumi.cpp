// Marks over a sentence's words for the report half: "nebi", a preposition
// with a clitic pronoun, replaceable and doubtful words the lexicon flags, a
// wrong preposition before a place name, likely missing commas, spacing in
// dates, commas around a date and around "prosim", and the style rules of
// legal texts. A weekday that does not match the date after it is recorded
// at once (77, 78), with the right weekday as suggestion.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/core/datum.h"
#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

namespace {

// Accusative forms, as they stand after "v". Index 0 is Monday and kKratkiDnevi keeps the same
// order, because one index is used for both lists. The full names also serve as the suggested
// correction.
const char* const kDnevi[7] = {"ponedeljek", "torek", "sredo", "&ccaron;etrtek", "petek", "soboto", "nedeljo"};
const char* const kKratkiDnevi[7] = {"pon.", "tor.", "sre.", "&ccaron;et.", "pet.", "sob.", "ned."};
// Genitive forms, as in "5. marca"; the month number is the index plus one.
const char* const kMeseci[12] = {"januarja", "februarja", "marca",     "aprila",  "maja",     "junija",
                                 "julija",   "avgusta",   "septembra", "oktobra", "novembra", "decembra"};

// The number read from the first n digits of a text (n up to 4).
int32_t Stevke(const char* t, int32_t n) {
  int32_t v = 0;
  for (int32_t k = 0; k < n; ++k) {
    // A NUL is not a digit either, so a short text ends the loop here. The result 0 stands for "no
    // number", which callers test for: "12" with n 2 gives 12, "1a" gives 0.
    if (t[k] < '0' || t[k] > '9') return 0;
    v = v * 10 + (t[k] - '0');
  }
  return v;
}

// The hexadecimal number after the last '{' of a description text; false
// when there is no '{'.
bool Razred(const char* opis, uint32_t* stevilo) {
  // strtoul stops at the first character that is no hexadecimal digit, so "v (mestu)%j{0:0:0}"
  // yields 0 and still counts as having a number.
  const char* z = opis ? std::strrchr(opis, '{') : nullptr;
  if (z == nullptr) return false;
  *stevilo = static_cast<uint32_t>(std::strtoul(z + 1, nullptr, 16));
  return true;
}

// The first word index after each "(*PRE:{" node of an analysis.
bool VodiPRE(const char* analiza, int32_t beseda) {
  for (const char* a = std::strstr(analiza, "(*PRE:{"); a; a = std::strstr(a + 1, "(*PRE:{")) {
    const char* o = std::strchr(a, '[');
    // atoi stops at "]" or ",", so a single index and the first of a group are read alike. Later
    // indices in the node are not looked at.
    if (o && std::atoi(o + 1) == beseda) return true;
  }
  return false;
}

}  // namespace

// Runs a series of passes over the sentence's words. Most of them only mark readings through
// Oznaci; the weekday pass also adds findings to napake through Dodaj. The order of passes
// matters, since later ones skip readings by their current mark or by JeZivo: the weekday pass,
// for example, looks for the 128 that the date spacing pass sets. The result is 0 on every path.
int32_t PrPravopisnik1::PreveriDatume(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                      int32_t stavek, PrPodatkiBesedila*) {
  if (OznakeBranj == nullptr || zbirka == nullptr || besedilo == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  // The sentence is cut off at the end of the record: with prva 10, 8 words and a record of 15,
  // konec is 15 and not 18.
  const int32_t konec = prva + steviloBesedStavka < p->steviloBesed ? prva + steviloBesedStavka : p->steviloBesed;
  const char* analizaStavka = besede::AnalizaStavka(p, stavek);
  auto je = [&](int32_t w, const char* t) { return besede::Je(besedilo, p, w, t); };
  auto oznaka = [&](int32_t w, int32_t r) { return besede::Oznaka(zbirka, besede::Branje(p, w, r)); };
  auto posebni = [](const char* v) { return IdPosebnegaVzorca(v); };
  auto jeGeslo = [&](int32_t geslo, const char* v) {
    const int32_t id = posebni(v);
    // An id of 0 means that the pattern has none. Without this test a reading whose headword id is
    // 0 would match every such pattern.
    return id != 0 && geslo == id;
  };

  // Words of the starred nodes of the parse.
  int32_t zvezdice[2000];
  int32_t stZvezdic = 0;
  if (analizaStavka[0] == '*' && std::strlen(analizaStavka) > 2) {
    // The search starts behind the leading "*" of the analysis. Nodes that begin with "(*VPR" add
    // no words, and the loop ends once the buffer is full. The word-form pass below leaves the
    // collected words alone, apart from its checks for "nebi" and for clitic pronouns.
    for (const char* a = std::strstr(analizaStavka + 2, "(*"); a && stZvezdic < 2000; a = std::strstr(a + 2, "(*")) {
      if (std::strncmp(a + 2, "VPR", 3) == 0) continue;
      const int32_t n = ZberiIndekseBesed(a, zvezdice + stZvezdic, 2000 - stZvezdic, 0);
      if (n > 0) stZvezdic += n;
    }
  }
  auto vZvezdicah = [&](int32_t w) {
    for (int32_t k = 0; k < stZvezdic; ++k)
      if (zvezdice[k] == w) return true;
    return false;
  };

  // Word forms and replaceable words.
  static const char* const kPredlogiZaimkov[] = {"pod (t)+D*", "za (t)+D*",    "pred (t)+D*",  "ob (t)+D*",
                                                 "&ccaron;ez (t)+D*", "med (t)+D*", "med d (t)+D*", "med m (t)+D*",
                                                 "nad (t)+D*", "po (t)+D*",    "skozi (t)+D*", "v (t)+D*",
                                                 "na (t)+D*"};
  // Their ids once per sentence, not per reading.
  constexpr size_t kPredlogov = sizeof kPredlogiZaimkov / sizeof kPredlogiZaimkov[0];
  int32_t idiPredlogovZaimkov[kPredlogov];
  for (size_t i = 0; i < kPredlogov; ++i) idiPredlogovZaimkov[i] = posebni(kPredlogiZaimkov[i]);
  for (int32_t w = prva; w < konec; ++w) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      const TOznakaBesede* b = besede::Branje(p, w, r);
      const int32_t m = Oznaka(j);
      // Mark 79, the one for a bare locative that opens the text, is let through as well, so
      // "Nebi" as the first word can still get 95.
      if ((m == 0 || m == 79) && jeGeslo(b->idGesla, "nebo+Sos*") && je(w, "nebi")) {
        Oznaci(j, 95);
        continue;
      }
      const char* t = oznaka(w, r);
      const char c18 = besede::Znak(t, 18);
      // Readings that already carry a mark stop here, and so do those with another letter at place
      // 18, such as the 'y' of a similar-word guess.
      if (m != 0 || !(c18 == '-' || c18 == 'a' || c18 == 'b' || c18 == 'c')) continue;
      if (b->steviloBesed <= 1 && w + 1 < konec) {
        bool predlog = false;
        // The ids were looked up once before the loop, and one of 0 is skipped for the same reason
        // as in jeGeslo.
        for (const int32_t id : idiPredlogovZaimkov) predlog = predlog || (id != 0 && b->idGesla == id);
        bool naslonski = false;
        for (int32_t q = 0; predlog && q < besede::SteviloBranj(p, w + 1); ++q) {
          if (!JeZivo(besede::IndeksBranja(p, w + 1, q))) continue;
          const char* z = oznaka(w + 1, q);
          naslonski = naslonski || (z[0] == 'Z' && (z[1] == 'o' || (z[1] == 'p' && besede::Znak(z, 9) == 'o')) &&
                                    besede::Znak(z, 5) == 't' && besede::Znak(z, 8) == 'n' &&
                                    besede::Znak(z, 10) == 's');
        }
        // One live clitic reading of the next word is enough. The mark goes on the preposition's
        // reading, and the lexicon checks below are then skipped for it.
        if (naslonski) {
          Oznaci(j, 97);
          continue;
        }
      }
      if (vZvezdicah(w)) continue;
      int32_t razred = 0;
      bool blokiran = false, opisi = false;
      // Walks the reading's descriptions until an id whose low 24 bits are 0. Bit 0x1 sets class 1
      // whatever was found before; for the other classes the first one found stays. A first
      // description with none of the bits blocks the reading, even if a later one has a class.
      for (uint64_t k = 0;; ++k) {
        const int32_t id = b->VrniId(k);
        if ((id & 0xFFFFFF) == 0) break;
        opisi = true;
        uint32_t stevilo = 0;
        if (!Razred(zbirka->VrniBesediloOpisa(id), &stevilo)) {
          blokiran = true;
          // When the very first description has no number, opisi becomes false and the headword's
          // extra flags decide in the switch below. When a later one has none, the reading just
          // stays unmarked.
          opisi = k > 0;
          break;
        }
        if (stevilo & 0x1) {
          razred = 1;
        } else {
          // The place in this list gives the class, and the class picks the mark in kOznake: 0x20
          // gives class 2 and mark 27, 0x400000 gives class 6 and mark 60. With several bits the
          // earlier entry wins, so 0x42 is taken as 0x2, class 3, mark 28. Reordering either array
          // changes the marks.
          const uint32_t biti[] = {0x20, 0x2, 0x40, 0x8000, 0x400000};
          int32_t najden = 0;
          for (int32_t x = 0; x < 5 && najden == 0; ++x)
            if (stevilo & biti[x]) najden = x + 2;
          if (najden && razred == 0) razred = najden;
          if (najden == 0 && k == 0) blokiran = true;
        }
      }
      if (b->VrniId(0) != 0 && (b->VrniId(0) & 0xFFFFFF) != 0 && opisi) {
        // A preposition that leads a "(*PRE:{" node of the parse is spared classes 2 to 6; class 1
        // still marks it.
        if (razred >= 2 && t[0] == 'D' && VodiPRE(analizaStavka, w)) blokiran = true;
        static const int32_t kOznake[] = {0, 2, 27, 28, 29, 30, 60};
        // A verb's sense whose frame is advised against counts only where the
        // clause uses that frame; there the parse read the verb in it, and
        // the word's other readings give way with what marks they had.
        const int32_t raba = !blokiran && razred > 0 ? RabaVStavku(b->idGesla, w, analizaStavka) : -1;
        // The value 0 leaves the reading without a mark. The value 1 also sets the word's other
        // readings to -1. Anything else, including the -1 used when the question was not asked,
        // goes straight on to the marking.
        if (raba == 0) continue;
        if (raba == 1)
          for (int32_t q = 0; q < besede::SteviloBranj(p, w); ++q)
            if (q != r) Oznaci(besede::IndeksBranja(p, w, q), -1);
        if (!blokiran && razred > 0) Oznaci(j, kOznake[razred]);
      } else {
        switch (zbirka->VrniDodatneZastaviceGesla(b->idGesla)) {
          case 1: Oznaci(j, 3); break;
          case 2: Oznaci(j, 31); break;
          case 3: Oznaci(j, 32); break;
          default: break;
        }
      }
    }
  }

  // Prepositions before place names.
  for (int32_t w = prva; w + 1 < konec; ++w) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      if (!JeZivo(j)) continue;
      const int32_t g = besede::Branje(p, w, r)->idGesla;
      // The two groups are opposites: "v" and "iz" go with one kind of place, "na" and "z" with
      // the other. A preposition is marked when the noun after it belongs to the other group.
      const bool a = jeGeslo(g, "v (m)+D*") || jeGeslo(g, "v (t)+D*") || jeGeslo(g, "iz (r)+D*");
      const bool bb = jeGeslo(g, "na (m)+D*") || jeGeslo(g, "na (t)+D*") || jeGeslo(g, "z (r)+D*");
      if (!a && !bb) continue;
      if (VodiPRE(analizaStavka, w)) continue;
      bool pridevniki = false, kaksno = false;
      for (int32_t q = 0; q < besede::SteviloBranj(p, w + 1); ++q) {
        if (!JeZivo(besede::IndeksBranja(p, w + 1, q))) continue;
        if (!kaksno) pridevniki = true;
        kaksno = true;
        pridevniki = pridevniki && oznaka(w + 1, q)[0] == 'P';
      }
      // If each live reading of the next word has a tag in P, that word is stepped over and the
      // noun is looked for at w + 2. Just one such word is skipped.
      const int32_t samostalnik = kaksno && pridevniki ? w + 2 : w + 1;
      if (samostalnik >= konec || besede::SteviloBranj(p, samostalnik) == 0) continue;
      // "na" with the accusative of a place that takes "v" is mostly no
      // place at all but the object of a noun or verb ("vpliv na
      // Slovenijo", "meji na Avstrijo"): only its locative is judged.
      if (bb) {
        bool tozilnik = false;
        for (int32_t q = 0; q < besede::SteviloBranj(p, samostalnik); ++q)
          if (JeZivo(besede::IndeksBranja(p, samostalnik, q)) && oznaka(samostalnik, q)[0] == 'S' &&
              besede::Znak(oznaka(samostalnik, q), 4) == 't')
            tozilnik = true;
        if (tozilnik) continue;
      }
      // Which of "na (kam)" and "v (mestu)" a reading's descriptions link to.
      auto zveze = [&](const TOznakaBesede* b, int32_t kapaciteta, bool* na, bool* v) {
        *na = *v = false;
        for (uint64_t k = 0;; ++k) {
          const int32_t id = b->VrniId(k);
          if ((id & 0xFFFFFF) == 0) break;
          int32_t kode[100] = {}, opisi[100] = {};
          const int32_t n = zbirka->VrniSorodneOpise(id, kode, opisi, kapaciteta);
          // The count returned may exceed what was asked for, so the loop is bound by both
          // numbers. kapaciteta must not be above 100, the size of the arrays. Only the first link
          // with code 42 counts for each description.
          for (int32_t x = 0; x < n && x < kapaciteta; ++x) {
            if (kode[x] != 42) continue;
            const char* t = zbirka->VrniBesediloOpisa(opisi[x]);
            if (t && std::strcmp(t, "na (kam)%a{0:0:0}") == 0) *na = true;
            if (t && std::strcmp(t, "v (mestu)%j{0:0:0}") == 0) *v = true;
            break;
          }
        }
      };
      // All live readings of the noun must speak against the preposition, and the first that does
      // not ends the loop. zivih is needed because a noun with no live reading would leave vsi
      // true and get the preposition marked.
      bool vsi = true, zadnjeIme = false, zivih = false;
      for (int32_t q = 0; q < besede::SteviloBranj(p, samostalnik) && vsi; ++q) {
        if (!JeZivo(besede::IndeksBranja(p, samostalnik, q))) continue;
        zivih = true;
        const TOznakaBesede* b = besede::Branje(p, samostalnik, q);
        const char* t = oznaka(samostalnik, q);
        const bool ime = t[0] == 'S' && t[1] && std::strchr("agjknr", t[1]) != nullptr;
        bool na = false, v = false;
        if (a) {
          if (ime) {
            zveze(b, 100, &na, &v);
            // A name linked to both patterns, or to neither, is accepted with either preposition.
            vsi = na && !v;
            zadnjeIme = true;
          } else if (t[0] == 'S' && t[1] == 'o') {
            bool dovoli = false, prepove = false;
            for (uint64_t k = 0;; ++k) {
              const int32_t id = b->VrniId(k);
              if ((id & 0xFFFFFF) == 0) break;
              int32_t zastavice = 0;
              zbirka->VrniLastnostiOpisa(id, nullptr, nullptr, nullptr, &zastavice, nullptr, nullptr);
              // Flag 0x800 counts on any description, 0x1000 on the first one only, and a single
              // 0x400 overrules both.
              if ((zastavice & 0x800) || (k == 0 && (zastavice & 0x1000))) dovoli = true;
              if (zastavice & 0x400) prepove = true;
            }
            vsi = dovoli && !prepove;
            zadnjeIme = false;
          } else {
            vsi = false;
          }
        } else {
          vsi = ime && besede::Znak(t, 2) != 's';
          if (vsi) {
            zveze(b, 50, &na, &v);
            vsi = v && !na;
          }
        }
      }
      // For "v" and "iz" the noun's last live reading chooses the mark: 13 for a name, 81 for a
      // common noun. For "na" and "z" it is always 13.
      if (vsi && zivih) Oznaci(j, a ? (zadnjeIme ? 13 : 81) : 13);
    }
  }

  // Likely missing commas.
  for (int32_t w = prva; w < konec; ++w) {
    if (w == 0 || besede::JeLocilo(p, w - 1)) continue;
    // When the sentence begins inside the record with no separator before it, the word in front
    // belongs to the preceding span. After one of these words no comma is expected.
    if (w == prva) {
      bool izjema = false;
      for (const char* t : {"prav", "ravno", "zato", "ter", "da", "a"}) izjema = izjema || je(w - 1, t);
      if (izjema) continue;
    }
    if (w >= 2 && ((je(w - 2, "in") && (je(w - 1, "sicer") || je(w - 1, "to"))) ||
                   (je(w - 2, "&scaron;e") && (je(w - 1, "posebej") || je(w - 1, "posebno")))))
      continue;
    bool ustavi = false, predlog = false;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w - 1); ++r) {
      const int32_t m = Oznaka(besede::IndeksBranja(p, w - 1, r));
      // Of the previous word's readings only those unmarked or marked 104 have a say, so a
      // rejected conjunction reading does not hold back the comma.
      if (m != 0 && m != 104) continue;
      const char* t = oznaka(w - 1, r);
      if (t[0] == 'V' || (t[0] == 'L' && t[1] != 'p')) ustavi = true;
      if (t[0] == 'D') predlog = true;
    }
    if (ustavi || NeparniVeznik(w - 1, p) || besede::DaSestavljenegaVeznika(besedilo, p, w)) continue;
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      if (!JeZivo(j)) continue;
      const char* t = oznaka(w, r);
      if ((t[0] == 'V' && besede::Znak(t, 5) == 'd') || (t[0] == 'L' && besede::Znak(t, 2) == 'd')) {
        Oznaci(j, 5);
      } else if (t[0] == 'Z' && t[1] == 'z' && besede::Znak(t, 5) != 'r' && !besede::JeZKoli(besedilo, p, w)) {
        // A relative pronoun opens a clause; an indefinite one in "koli"
        // ("v kateri koli celici") does not.
        if (!predlog) {
          Oznaci(j, 5);
        } else if (w > 2 && !besede::JeLocilo(p, w - 2)) {
          // With a preposition before the relative pronoun the comma belongs in front of the
          // preposition, so the mark goes there: in "To je hiša v kateri živim" it is set on "v",
          // not on "kateri". A live V or L reading of the word before the preposition prevents it.
          bool vezni = false;
          for (int32_t q = 0; q < besede::SteviloBranj(p, w - 2); ++q)
            if (JeZivo(besede::IndeksBranja(p, w - 2, q)) && (oznaka(w - 2, q)[0] == 'V' || oznaka(w - 2, q)[0] == 'L'))
              vezni = true;
          if (!vezni)
            for (int32_t q = 0; q < besede::SteviloBranj(p, w - 1); ++q)
              if (JeZivo(besede::IndeksBranja(p, w - 1, q)) && oznaka(w - 1, q)[0] == 'D')
                Oznaci(besede::IndeksBranja(p, w - 1, q), 5);
        }
      }
    }
  }

  // Spacing inside date tokens.
  for (int32_t w = prva; w < konec; ++w)
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      const char* t = oznaka(w, r);
      if (!JeZivo(j) || t[0] != 'O' || t[1] != 'd') continue;
      const TOznakaBesede* b = besede::Branje(p, w, r);
      const char* x = besede::Besedilo(besedilo, p, w);
      if (b->steviloBesed <= 1) {
        // The word's text has no terminator, so the search is limited to its length.
        if (std::memchr(x, '.', static_cast<size_t>(besede::Dolzina(p, w)))) Oznaci(j, 54);
      } else {
        const int32_t zadnja = w + b->steviloBesed - 1 < p->steviloBesed ? w + b->steviloBesed - 1 : p->steviloBesed - 1;
        // Measures from the start of the first word to the end of the last, so that the gaps
        // between the words are included: "5. 3. 2020" contains spaces and gets 128, "5.3.2020"
        // split into three words does not.
        const int32_t dolzina = besede::Zacetek(p, zadnja) + besede::Dolzina(p, zadnja) - besede::Zacetek(p, w);
        if (dolzina > 0 && std::memchr(x, ' ', static_cast<size_t>(dolzina))) Oznaci(j, 128);
      }
    }

  // A weekday before a date.
  auto oznaciNeoznacene = [&](int32_t w, bool tudi128) {
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      // Readings with other marks are left as they are. With tudi128 those that the spacing pass
      // marked 128 are taken too, so a date written with spaces can still report the missing
      // comma.
      if (Oznaka(j) == 0 || (tudi128 && Oznaka(j) == 128)) Oznaci(j, 61);
    }
  };
  // Gives 0 to 6 and is used as an index into kDnevi, so 0 must be Monday. The weekday found in
  // the text is q, counted from 1, hence the comparison with w + 1: "sredo" is q 3 and fits
  // remainder 2.
  auto tedna = [](int32_t dan, int32_t mesec, int32_t leto) { return IzracunajStevilkoDneva(dan, mesec, leto) % 7; };
  // A sentence in the past tense (a present form of "biti" with an
  // l-participle, "so napadli", "sem hotel"): a date in it without its year
  // may be of any year gone by, so only a written year can show that its
  // weekday is wrong.
  auto preteklik = [&]() {
    bool pomozni = false, delezje = false;
    for (int32_t w = prva; w < konec; ++w)
      for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
        const char* t = besede::Oznaka(zbirka, besede::Branje(p, w, r));
        if (t[0] != 'G') continue;
        pomozni = pomozni || (t[1] == 'v' && besede::Znak(t, 2) == 'p' && besede::Znak(t, 3) == 's');
        delezje = delezje || (besede::Znak(t, 2) == 'd' && besede::Znak(t, 3) == 'r');
      }
    // The two forms may come from different words and from any readings, marked ones included. The
    // test leans towards "past", which only means fewer reports.
    return pomozni && delezje;
  };
  // The weekday names are Slovenian; an Albanian text is not searched for
  // them.
  if (p->steviloBesed - prva >= 3 && zbirka->izvornaKoda != KODA_SQ)
    for (int32_t f = prva; f < konec && f + 2 < p->steviloBesed; ++f) {
      if (!je(f, "v")) continue;
      int32_t q = 0;
      for (int32_t k = 0; k < 7 && q == 0; ++k)
        if (je(f + 1, kDnevi[k]) || je(f + 1, kKratkiDnevi[k])) q = k + 1;
      if (q == 0) continue;
      // c is 1 when a comma already follows the weekday, which moves the date's first word d from
      // f + 2 to f + 3.
      const int32_t c = je(f + 2, ",") && f + 3 < p->steviloBesed ? 1 : 0;
      const int32_t d = f + 2 + c;
      if (besede::SteviloBranj(p, d) == 0) continue;
      const char* t = besede::OznakaPrvega(zbirka, p, d);
      auto popravi = [&](int32_t w, int32_t koda, int32_t raven) {
        Dodaj(napake, koda, raven, f + 1, 1, 1, kDnevi[w]);
      };
      if (t[0] == 'K' && t[1] == 'v' && d + 2 < p->steviloBesed) {
        const int32_t m = d + 1;
        const char* tm = besede::OznakaPrvega(zbirka, p, m);
        int32_t mesec = 0;
        if (tm[0] == 'K' && tm[1] == 'v' && besede::JeTocno(besedilo, p, d + 2, ",")) {
          // The value -1 says that the month is a number whose digits are read further down. It is
          // accepted only with a comma behind it, as in "v torek, 5. 3., ..."; otherwise the month
          // must be one of the names.
          mesec = -1;
        } else {
          for (int32_t k = 0; k < 12 && mesec == 0; ++k)
            if (je(m, kMeseci[k])) mesec = k + 1;
          if (mesec == 0) continue;
        }
        if (c == 0) oznaciNeoznacene(f + 2, false);
        const bool zLetom = besede::SteviloBranj(p, d + 2) > 0 &&
                            std::strncmp(besede::OznakaPrvega(zbirka, p, d + 2), "Kg", 2) == 0;
        const int32_t dd = besede::Dolzina(p, d);
        // The token includes its period, so one digit is dropped from the length: "15." has length
        // 3 and two digits are read. Any other length gives 0, and the date is then not checked.
        const int32_t dan = dd == 2 || dd == 3 ? Stevke(besede::Besedilo(besedilo, p, d), dd - 1) : 0;
        if (mesec < 0 || (tm[0] == 'K' && tm[1] == 'v')) {
          const int32_t dm = besede::Dolzina(p, m);
          mesec = dm == 2 || dm == 3 ? Stevke(besede::Besedilo(besedilo, p, m), dm - 1) : 0;
        }
        int32_t leto = 0;
        if (zLetom) {
          leto = besede::Dolzina(p, d + 2) == 4 ? Stevke(besede::Besedilo(besedilo, p, d + 2), 4) : 0;
        } else {
          int32_t l = 0;
          // The year is taken from the clock function ura when one is set, else from the current
          // time.
          RazcleniCas(ura ? ura() : RDatum::Zdaj(), nullptr, nullptr, &l, nullptr, nullptr, nullptr, nullptr);
          leto = l;
        }
        if (dan && mesec && mesec <= 12 && leto && (zLetom || !preteklik())) {
          const int32_t w = tedna(dan, mesec, leto);
          // A weekday contradicted by a written year is reported as 77 at level 8. With an assumed
          // year it is 78 at level 4, and not at all in a past-tense sentence.
          if (q != w + 1) popravi(w, zLetom ? 77 : 78, zLetom ? 8 : 4);
        }
        // The word right after the date: d + 3 with a year, d + 2 without. If it is no separator,
        // the closing comma is missing and that word is marked.
        const int32_t e = zLetom ? d + 3 : d + 2;
        if (e < p->steviloBesed && !besede::JeLocilo(p, f) && !besede::JeLocilo(p, e)) oznaciNeoznacene(e, false);
      } else if (t[0] == 'O' && t[1] == 'd') {
        if (c == 0 && !besede::JeLocilo(p, f + 2)) oznaciNeoznacene(f + 2, true);
        int32_t dan = 0, mesec = 0, leto = 0, razpon = 1;
        const TOznakaBesede* prvo = besede::Branje(p, d, 0);
        auto del = [&](int32_t w) {
          const int32_t n = besede::Dolzina(p, w);
          return n == 2 || n == 3 ? Stevke(besede::Besedilo(besedilo, p, w), n - 1) : 0;
        };
        if (prvo->steviloBesed == 3 && d + 2 < p->steviloBesed) {
          dan = del(d);
          mesec = del(d + 1);
          leto = besede::Dolzina(p, d + 2) == 4 ? Stevke(besede::Besedilo(besedilo, p, d + 2), 4) : 0;
          razpon = 3;
        } else {
          // One token "d.m.yyyy" with one or two digits for day and month.
          const char* x = besede::Besedilo(besedilo, p, d);
          const int32_t n = besede::Dolzina(p, d);
          // k1 and k2 are the places of the two periods. In "5.12.2020" they are 1 and 4, and the
          // length 9 equals k2 + 5, so exactly four characters are left for the year. This reads
          // day 5, month 12 and year 2020; a part that is not all digits clears the three values.
          int32_t k1 = x[1] == '.' ? 1 : (n > 2 && x[2] == '.') ? 2 : 0;
          int32_t k2 = 0;
          if (k1 && n > k1 + 2) k2 = x[k1 + 2] == '.' ? k1 + 2 : (n > k1 + 3 && x[k1 + 3] == '.') ? k1 + 3 : 0;
          if (k1 && k2 && n == k2 + 5) {
            dan = Stevke(x, k1);
            mesec = Stevke(x + k1 + 1, k2 - k1 - 1);
            leto = Stevke(x + k2 + 1, 4);
            if (!dan || !mesec || !leto) dan = mesec = leto = 0;
          }
        }
        if (dan && mesec && mesec <= 12 && leto) {
          const int32_t w = tedna(dan, mesec, leto);
          if (q != w + 1) popravi(w, 77, 8);
        }
        // razpon is 3 for a date in three words and otherwise 1, so e is the first word behind the
        // date in both cases.
        const int32_t e = d + razpon;
        if (e < p->steviloBesed && !besede::JeLocilo(p, f) && !besede::JeLocilo(p, e)) oznaciNeoznacene(e, false);
      }
    }

  // Commas around "prosim".
  for (int32_t w = prva; w < konec; ++w)
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
      const int32_t j = besede::IndeksBranja(p, w, r);
      const char* t = oznaka(w, r);
      if (!JeZivo(j) || t[0] != 'L' || t[1] != 'c' || besede::Znak(t, 5) != 'v') continue;
      // One side without a separator is enough. At the start of the record only the right side is
      // tested, and at the end of the sentence only the left.
      if ((w > 0 && !besede::JeLocilo(p, w - 1)) || (w + 1 < konec && !besede::JeLocilo(p, w + 1))) Oznaci(j, 118);
    }

  // Style of legal texts.
  if (zbirka->izvornaKoda == KODA_SL)
    for (int32_t w = prva; w < konec; ++w)
      for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r) {
        const int32_t j = besede::IndeksBranja(p, w, r);
        if (!JeZivo(j)) continue;
        const TOznakaBesede* b = besede::Branje(p, w, r);
        const char* t = oznaka(w, r);
        int32_t m = 0;
        // The tests run from weakest to strongest: each later one that holds replaces m, so a
        // reading gets at most one mark here.
        if (t[0] == 'G' && besede::Znak(t, 3) == 'p' && besede::Znak(t, 18) != 'n') m = 56;
        if (jeGeslo(b->idGesla, "oziroma+V*") || jeGeslo(b->idGesla, "oz.+V*")) m = 58;
        if (t[0] == 'O' && t[1] == 'd' && b->steviloBesed > 1) m = 57;
        // Leads to the first word behind the reading, so that a numeral spanning several words is
        // still checked against the "odstavek" that follows it.
        const int32_t n = b->steviloBesed > 1 ? b->steviloBesed : 1;
        if (w + n < konec && besede::SteviloBranj(p, w + n) > 0 && t[0] == 'K' && t[1] == 'v' &&
            besede::Znak(t, 5) == 'a' && jeGeslo(besede::Branje(p, w + n, 0)->idGesla, "odstavek+S*"))
          m = 59;
        if (m) Oznaci(j, m);
      }
  return 0;
}
