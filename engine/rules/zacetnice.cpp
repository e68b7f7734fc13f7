// Capital letters: words that must be written in capitals (11), a missing
// capital on a name or at the start of a sentence or paragraph (9, 103,
// 104), and a capital on a word written small inside a sentence (10). The
// findings are marks on the live readings.
#include <cstring>

#include "engine/records/podatki_besedila.h"
#include "engine/records/znaki_entitet.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

namespace {

// Capital Roman digits only ("VIII").
bool RimskaStevilka(const char* w, int32_t d) {
  if (d <= 0) return false;
  for (int32_t k = 0; k < d; ++k)
    if (std::strchr("IVXLCDM", w[k]) == nullptr || w[k] == 0) return false;
  return true;
}

// A small initial with a capital after it ("pH", "mRNA", "eUprava"): the
// writer chose each letter's case, so neither all capitals nor a capital
// initial is missing.
bool MesaneCrke(const char* w, int32_t d) {
  if (d <= 0 || JeMalaCrka(w) == 0) return false;
  for (int32_t k = VrniDolzinoZnaka(w); k > 0 && k < d;) {
    if (JeVelikaCrka(w + k)) return true;
    const int32_t n = VrniDolzinoZnaka(w + k);
    if (n <= 0) break;
    k += n;
  }
  return false;
}

// The word (its d bytes) is a form other than the lemma, letter case
// aside: an inflected form. The lemma ends at its sense mark ("'") or a
// blank and bracket; an unknown lemma ("*") tells nothing.
bool DrugaOblika(const char* lema, const char* w, int32_t d) {
  if (lema == nullptr || lema[0] == 0 || std::strcmp(lema, "*") == 0) return false;
  auto mala = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  auto konec = [&](int32_t k) { return lema[k] == 0 || lema[k] == '\'' || (lema[k] == ' ' && lema[k + 1] == '('); };
  int32_t k = 0;
  for (; k < d && !konec(k); ++k)
    if (mala(lema[k]) != mala(w[k])) return true;
  return k != d || !konec(k);
}

// A word in small letters joined without blanks to a hyphen and a part in
// capitals or digits ("es-ES", "iso-8859-1") or to "::" ("com::sun::star"):
// a code or an identifier, whose letters are not a name's or an acronym's.
bool DelKode(const char* besedilo, const PrPodatkiBesedila* p, int32_t b) {
  auto kodna = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  if (!besede::Sosednji(p, b, b + 1)) return false;
  const char* za = besede::Besedilo(besedilo, p, b + 1);
  // The segmenter may take the hyphen with the digits after it ("-8859").
  if (za[0] == '-' && besede::Dolzina(p, b + 1) > 1) return kodna(za[1]);
  if (!besede::Sosednji(p, b + 1, b + 2)) return false;
  const char* naslednja = besede::Besedilo(besedilo, p, b + 2);
  if (besede::JeTocno(besedilo, p, b + 1, "-")) return kodna(naslednja[0]);
  return besede::JeTocno(besedilo, p, b + 1, ":") && naslednja[0] == ':';
}

// After a question or exclamation mark the sentence may go on in small
// letters ("za prihodnje rodove? ki naj bi", "naši mrtvi! v organizaciji
// koalicije, ..."): a relative "ki", or words up to the first comma or the
// end without a verb of their own, continue it rather than open a new one.
bool NadaljujePoved(PrZbirka* zbirka, const char* besedilo, const PrPodatkiBesedila* p, int32_t prva, int32_t konec) {
  if (besede::Je(besedilo, p, prva, "ki")) return true;
  for (int32_t w = prva; w < konec && !besede::JeTocno(besedilo, p, w, ","); ++w)
    for (int32_t r = 0; r < besede::SteviloBranj(p, w); ++r)
      if (besede::Oznaka(zbirka, besede::Branje(p, w, r))[0] == 'G') return false;
  return true;
}

}  // namespace

int32_t PrPravopisnik1::PreveriZacetnice(const char* besedilo, PrPodatkiBesedila* analiza, int32_t,
                                         PrPodatkiBesedila*) {
  if (OznakeBranj == nullptr || zbirka == nullptr) return 0;
  const PrPodatkiBesedila* p = analiza;
  const int32_t prva = prvaBesedaStavka;
  const int32_t konec = prva + steviloBesedStavka < p->steviloBesed ? prva + steviloBesedStavka : p->steviloBesed;

  // Whether the paragraph ends in punctuation (a heading does not).
  bool odstavekSLocilom = true;
  for (int32_t o = 0; o < p->steviloOdstavkov; ++o) {
    const int32_t s0 = p->prviStavekOdstavka[o], n = p->steviloStavkovOdstavka[o];
    const int32_t stavek = s0 + n - 1;
    if (prva >= p->prvaBesedaStavka[s0] && stavek < p->steviloStavkov &&
        prva < p->prvaBesedaStavka[stavek] + p->steviloBesedStavka[stavek]) {
      const int32_t zadnja = p->prvaBesedaStavka[stavek] + p->steviloBesedStavka[stavek] - 1;
      odstavekSLocilom = besede::JeLocilo(p, zadnja);
      break;
    }
  }

  for (int32_t b = prva; b < konec; ++b) {
    const int32_t n = besede::SteviloBranj(p, b);
    const char* w = besede::Besedilo(besedilo, p, b);
    const int32_t d = besede::Dolzina(p, b);
    const bool locilo = besede::JeLocilo(p, b);

    // All capitals expected. An acronym read as a word may be written
    // with a capital initial and declined as a word ("članica Nata",
    // "med Natom"): a form with an ending of its own, no hyphen and a
    // capital initial is that use, and its capitals would not be the
    // letters written ("NATO-a", not "NATA").
    const bool mesane = !locilo && MesaneCrke(w, d);
    const bool navedena =
        !locilo && (besede::NavedenaBeseda(besedilo, p, b) || (JeMalaCrka(w) && DelKode(besedilo, p, b)));
    if (!locilo && n > 0 && PrestejVseVelike(w, d) == 0 && !mesane && !navedena) {
      int32_t k = 0;
      while (k < d && w[k] != '-' && w[k] != '.') ++k;
      const bool kotBeseda = k == d && PrestejZVelikoZacetnico(w, d) != 0;
      for (int32_t r = 0; r < n; ++r) {
        const int32_t j = besede::IndeksBranja(p, b, r);
        if (!JeZivo(j)) continue;
        const TOznakaBesede* br = besede::Branje(p, b, r);
        if (zbirka->izvornaKoda == KODA_EN) {
          const char* lema = zbirka->VrniLemo(br->idGesla, w, d, 0);
          if (lema && std::strcmp(lema, "I") == 0) continue;
        }
        if ((zbirka->VrniZastaviceGesla(br->idGesla) & 2) == 0) continue;
        if (kotBeseda && DrugaOblika(zbirka->VrniLemo(br->idGesla, w, d, 0), w, d)) continue;
        if (k == d || PrestejVseVelike(w, k) == 0) Oznaci(j, 11);
      }
    }

    // A missing capital.
    const bool zaklepaj = b + 1 < p->steviloBesed && besede::JeLocilo(p, b + 1) && besede::JeTocno(besedilo, p, b + 1, ")");
    if (!locilo && n > 0 && JeMalaCrka(w) && !zaklepaj && !mesane && !navedena) {
      for (int32_t r = 0; r < n; ++r) {
        const int32_t j = besede::IndeksBranja(p, b, r);
        if (!JeZivo(j)) continue;
        const TOznakaBesede* br = besede::Branje(p, b, r);
        if (besede::Znak(besede::Oznaka(zbirka, br), 18) == 'n') continue;
        const int32_t zastavice = zbirka->VrniZastaviceGesla(br->idGesla) & 7;
        if (zastavice & 3) {
          Oznaci(j, 9);
          continue;
        }
        if (b != prva || zastavice == 4 || !odstavekSLocilom) continue;
        if (prva > 0) {
          // A period after an initial ("P. D. iz Pirana") or a Roman
          // numeral ("Klemena VIII. je") need not end the sentence: the
          // segmenter's cut there is no evidence of a missing capital.
          const bool pika = besede::JeTocno(besedilo, p, prva - 1, ".");
          const char* pred = besede::Besedilo(besedilo, p, prva - 2);
          const int32_t dolzinaPred = besede::Dolzina(p, prva - 2);
          const bool okrajsava = pika && prva >= 2 && !besede::JeLocilo(p, prva - 2) &&
                                 (PrestejVseVelike(pred, dolzinaPred) == 1 || RimskaStevilka(pred, dolzinaPred));
          if (!okrajsava && (pika || ((besede::JeTocno(besedilo, p, prva - 1, "!") ||
                                       besede::JeTocno(besedilo, p, prva - 1, "?")) &&
                                      !NadaljujePoved(zbirka, besedilo, p, prva, konec))))
            Oznaci(j, 103);
        } else if (p->vrstaOdstavka != 2 && p->vrstaOdstavka != 3) {
          Oznaci(j, 104);
        }
      }
    }

    // A capital on a word written small inside a sentence.
    if (b > prva && !locilo && !besede::JeLocilo(p, b - 1) && besede::Zacetek(p, b - 1) != besede::Zacetek(p, b) &&
        JeVelikaCrka(w) && PrestejVseVelike(w, d) == 0) {
      for (int32_t r = 0; r < n; ++r) {
        const int32_t j = besede::IndeksBranja(p, b, r);
        if (!JeZivo(j)) continue;
        const int32_t geslo = besede::Branje(p, b, r)->idGesla;
        for (int32_t v = 0; v < STEVILO_VZORCEV_LEM; ++v)
          if (IdiVzorcevLem[v] != 0 && IdiVzorcevLem[v] == geslo) {
            Oznaci(j, 10);
            break;
          }
      }
    }

    // "Odstavek" after an ordinal is written small.
    const TOznakaBesede* prvo = besede::Branje(p, b, 0);
    const char* oznaka = besede::Oznaka(zbirka, prvo);
    if (prvo && oznaka[0] == 'K' && oznaka[1] == 'v') {
      const int32_t naslednja = b + (prvo->steviloBesed > 1 ? prvo->steviloBesed : 1);
      const TOznakaBesede* o = naslednja < konec ? besede::Branje(p, naslednja, 0) : nullptr;
      const int32_t idOdstavka = IdPosebnegaVzorca("odstavek+S*");
      if (o && idOdstavka != 0 && o->idGesla == idOdstavka && JeZivo(besede::IndeksBranja(p, naslednja, 0)) &&
          PrestejZVelikoZacetnico(besede::Besedilo(besedilo, p, naslednja), besede::Dolzina(p, naslednja)) != 0)
        Oznaci(besede::IndeksBranja(p, naslednja, 0), 10);
    }
  }
  return 0;
}
