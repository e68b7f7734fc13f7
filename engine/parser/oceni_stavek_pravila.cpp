// The first rules of the final clause check, on the candidate's own string:
// the entry rules, the mode M from label attribute 7, the consistency of the
// complements, and the order of members around verbal groups.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/parser/rodilniski_osebek.h"

namespace ocena_stavka {

namespace {

bool JeVeznikOdvisnika(uint8_t v) { return v != 0 && strchr("ropdlkx", v) != nullptr; }
bool Ima(const T_STANJE_ANALIZE& k, const char* lit) { return strstr(k.Niz, lit) != nullptr; }
bool Bit08Dovoljeno(const T_STANJE_ANALIZE& k) { return (k.Dovoljeno & 0x08) != 0; }
int32_t Zastavice(const T_VEZAVEGESLA* f) { return f ? f->zastavice : 0; }
// The subject member is a lone pronoun written as a modifier phrase ("ta").
bool ZaimekZaOsebek(const T_STANJE_ANALIZE& k) {
  const char* osb = strstr(k.Niz, "OSB:(");
  return osb != nullptr && notacija::ZacneZ(osb + 5, "-PRF:(-PRSo:");
}

// Whether a member of the clause is a prepositional phrase: a "PDO" wrapper
// whose first constituent is a "PZV" group, any markers ("(-PDO-:(-PZV:").
bool ImaPredloznoZvezo(const char* t) {
  if (t == nullptr) return false;
  for (const char* p = t; (p = std::strstr(p, "PDO")) != nullptr; p += 3) {
    if (p - t < 2 || p[-2] != '(' || p[3] == 0 || p[4] != ':' || p[5] != '(' || p[6] == 0) continue;
    if (std::strncmp(p + 7, "PZV:", 4) == 0) return true;
  }
  return false;
}

// Adverbs of quantity that leave the quantified noun in the genitive as the
// subject wherever it stands in the clause ("Veliko je novih hiš", "Ljudi
// je prišlo malo").
constexpr const char* kKolicinskiPrislovi[] = {"veliko", "ve&ccaron;", "najve&ccaron;", "malo",    "manj",
                                               "najmanj", "dosti",     "precej",          "mnogo",   "ogromno",
                                               "toliko",  "koliko",    "preve&ccaron;",   "premalo"};

// The first word "[p]" at or after t within n characters, -1 when none.
int32_t PrvaBeseda(const char* t, int32_t n) {
  const std::string_view v(t, static_cast<size_t>(n));
  const size_t z = v.find(notacija::ODPRI_BESEDE);
  return z == std::string_view::npos ? -1 : BesedaNa(v, z);
}

// A free adverb or particle of the clause is one word of quantity, apart
// from the genitive subject: a one-word adverb member "(-PDO-:(-PRF:(-PRS"
// or a particle "(-CLE:" whose word is in the list and does not stand right
// before the subject's first word (there the two are one quantity group,
// "Veliko ljudi je prišlo", which the noun-phrase rules build).
bool ImaKolicinskiPrislov(PrAnaliza1& a, const T_STANJE_ANALIZE& k) {
  const int32_t n = static_cast<int32_t>(std::min<uint64_t>(k.Dolzina, T_STANJE_ANALIZE::NAJDALJSI_NIZ));
  // The subject's content, a stored constituent's text in place of a
  // reference to it.
  int32_t prvaOsebka = -1;
  if (const char* osebek = strstr(k.Niz, "OSB:(")) {
    const char* vsebina = nullptr;
    if (a.RazresiSklicClena(osebek + 4, &vsebina) >= 0 && vsebina != nullptr)
      prvaOsebka = vsebina == osebek + 4 ? PrvaBeseda(vsebina, n - static_cast<int32_t>(vsebina - k.Niz))
                                         : PrvaBeseda(vsebina, static_cast<int32_t>(std::strlen(vsebina)));
  }
  // The member heads and where the one-word leaf starts in each.
  struct T_GLAVA {
    const char* besedilo;
    size_t list;
  };
  static constexpr T_GLAVA kGlave[] = {{"(-PDO-:(-PRF:(-PRS", sizeof "(-PDO-:(-PRF:" - 1}, {"(-CLE:", 0}};
  for (const T_GLAVA& glava : kGlave) {
    for (const char* p = k.Niz; (p = strstr(p, glava.besedilo)) != nullptr; ++p) {
      const char* list = p + glava.list;
      notacija::T_PREBRANO_VOZLISCE v;
      const int32_t d = notacija::PreberiVozlisce(list, n - static_cast<int32_t>(list - k.Niz), &v);
      if (d < 0 || !v.besede.Je()) continue;
      const int32_t w = PrvaBeseda(list + v.besede.zacetek, v.besede.dolzina);
      if (w < 0 || w + 1 == prvaOsebka) continue;
      for (const char* beseda : kKolicinskiPrislovi)
        if (a.JeBeseda(w, beseda)) return true;
    }
  }
  return false;
}

}  // namespace

bool VstopnaPravila(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  // E1: a neuter dual or plural predicate with a subject of kind 2.
  if (a.kodaJezika == 0 && k.Opis1[0] == 's' && (k.Opis1[3] == 'p' || k.Opis1[3] == 'd') && k.Osebek == 2)
    return false;
  // E2: agreement with a coordinated subject.
  if (k.NacinUjemanja != 0) {
    const bool povedek = Ima(k, "GPO:") || Ima(k, "POD:") || Ima(k, "NPD:");
    char& a14 = o.Atribut(14);
    if (a14 == 'x') a14 = povedek ? 'e' : 'g';
    else if (a14 == 'y') a14 = povedek ? 'd' : 'f';
    if (a14 == 'c' || a14 == 'b') o.popravek = -100000000;
  }
  // E3: a question word.
  if (k.Vprasalnica != 0) {
    if (JeVeznikOdvisnika(k.Veznik)) return false;
    if (o.Atribut(0) != 'a') o.Atribut(0) = 'v';
  }
  // E4, E5.
  if ((k.Lastnosti & 0x80000) && !(k.Lastnosti & 0x10000)) return false;
  if (k.OznakaZaprtja != 0 && k.OznakaZaprtja != '*') return false;
  // E6: a subordinating conjunction types the clause.
  if (JeVeznikOdvisnika(k.Veznik)) {
    if (o.Atribut(0) == 'l') return false;
    const uint8_t v = k.Veznik;
    o.Atribut(0) = v == 'l' || v == 'x' ? 'r' : v == 'k' ? 'd' : static_cast<char>(v);
    if (v == 'd' || v == 'k') {
      const char* vez = strstr(k.Niz, "(-VEZo");
      if (vez != nullptr && strnlen(vez, 8) == 8) o.Atribut(1) = vez[7];
    }
    if (o.Atribut(4) == 'v') o.popravek = SestejOceni(o.popravek, -1000000);
  }
  // A genitive subject stands only with a negated "biti" ("Denarja ni",
  // "Ljudi ni bilo") or beside a free adverb of quantity ("Veliko je novih
  // hiš", "Ljudi je prišlo malo"), and with no predicative in the
  // nominative; an infinitive there is the subject itself ("Tega ni mogoce
  // reci": the genitive is its object).
  if (k.Lastnosti & RODILNISKI_OSEBEK) {
    if ((k.Lastnosti & DOPOLNILO_POVEDKOVNIK) || Ima(k, "(-GND")) return false;
    const bool biti = k.ImaOkvir1 && k.Okvir1 != nullptr && k.Okvir1->drugaVrednost == a.idPomoznika;
    if (!((k.Lastnosti & 0x10000) && biti) && !ImaKolicinskiPrislov(a, k)) return false;
  }
  // E7, E8.
  if ((k.Lastnosti & 0x1000) && (k.Glagol == 0 || (k.Glagol & 0x10))) return false;
  if (k.Opis1[3] == 'P' || k.Opis1[3] == 'D') return false;
  // E9: a noun subject of a first- or second-person predicate. It names
  // "we" or "you" in the plural, nearly always with the masculine plural
  // ("Novinarji smo ...", "Delodajalci zelimo ..."), whose form is a
  // nominative only. Any other such subject is far more often an object or
  // a genitive attribute that the nominative reading of the same form took
  // ("Zivali cepimo", "izvir vode imamo", "darilo izrocim"), so the candidate
  // pays and the other reading wins where there is one. A pronoun standing
  // alone as the subject ("ta", "vse") is left to the pronoun rules.
  if (a.kodaJezika == 0 && k.Osebek == 1 && (k.Opis1[3] == 'p' || k.Opis1[3] == 'd') &&
      !(k.Opis2[0] == 'm' && k.Opis2[1] == 'm') && !ZaimekZaOsebek(k))
    o.popravek = SestejOceni(o.popravek, -1000000);
  return true;
}

bool DolociNacin(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  T_STANJE_ANALIZE& k = *o.kandidat;
  char& a7 = o.Atribut(7);
  const int32_t f1 = k.ImaOkvir1 ? Zastavice(k.Okvir1) : 0;
  const int32_t f2 = k.ImaOkvir2 ? Zastavice(k.Okvir2) : 0;
  const int32_t f3 = k.ImaOkvir3 ? Zastavice(k.Okvir3) : 0;
  const bool povratniSl = a.kodaJezika == 0 && (k.Povratni & 1);
  // A reflexive particle the frames do not take makes the clause reflexive
  // ('t', or 'T' with a complement); 0 not applicable, 1 done, -1 refused.
  const auto Povratno = [&](char crka) {
    if (a7 == 't' || a7 == 'T' || Bit08Dovoljeno(k)) return -1;
    k.Povratni &= static_cast<uint8_t>(~1u);
    o.S = 1;
    a7 = crka;
    o.popravek = SestejOceni(o.popravek, -20);
    return 1;
  };
  int32_t r = 0;
  if (k.ImaOkvir1) {
    const bool prvi = k.Dopolnilo1 == 0 && !(f1 & 0x8);
    const bool drugi = k.ImaOkvir2 && (k.Dopolnilo1 == 'r' || k.Dopolnilo2 == 'r') && !(f1 & 0x8) && !(f2 & 0x8);
    if ((prvi || drugi) && povratniSl) {
      r = Povratno(k.Dopolnilo1 == 0 ? 't' : 'T');
    } else if (k.ImaOkvir2 && ((k.Dopolnilo1 != 0 && k.Dopolnilo1 != 'r') || (k.Dopolnilo2 != 0 && k.Dopolnilo2 != 'r')) &&
               !(f1 & 0x8) && !(f2 & 0x8) && !(f3 & 0x8) && povratniSl) {
      r = Povratno('T');
    }
  }
  if (r < 0) return false;
  if (r == 0) {
    if ((k.Dopolnilo1 == 'r' || k.Dopolnilo2 == 'r') && a7 == 't')
      a7 = 'T';
    else if (k.Dopolnilo1 != 0 && Ima(k, "(*PVD:(-GNP") && !Ima(k, "(0NPD:(-PFR:"))
      a7 = 'T';
  }
  if (a7 == 'T') {
    a7 = 't';
    o.M = 2;
  } else if (a7 == 't') {
    o.M = 1;
  } else {
    o.M = 0;
    if (k.KodaClena >= 1 && k.KodaClena <= 3) return false;
  }
  return true;
}

bool PreveriSkladnost(T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  if (k.Dopolnilo1 != 0 && k.Dopolnilo1 != k.Zahteva1) return false;
  if (k.Dopolnilo2 != 0 && k.Dopolnilo2 != k.Zahteva2) return false;
  if ((k.Lastnosti & 0x8) && Bit08Dovoljeno(k)) return false;
  for (const uint32_t b : {1u, 2u, 4u})
    if ((k.ObveznaDopolnila & b) && !(k.Lastnosti & b)) return false;
  if ((k.ObveznaDopolnila & DOPOLNILO_PREDLOZNI) && !ImaPredloznoZvezo(k.Niz)) return false;
  return !(o.Atribut(0) == 'v' && o.Atribut(3) == 'b' && o.Atribut(7) == 't');
}

bool PreveriVrstniRed(PrAnaliza1& a, T_OCENA_STAVKA& o) {
  const T_STANJE_ANALIZE& k = *o.kandidat;
  if (a.VrniParameterJezika(6) == 0 || k.SteviloVstavkov == 0) return true;
  int32_t D = 0, C = 0, N = 0;
  bool E = false;
  RClani clani(k.Niz, static_cast<int32_t>(k.Dolzina));
  for (RClen m; clani.Naslednji(&m);) {
    if (m.Kategorija("LOC") || m.Kategorija("PPR") || (m.Kategorija("VEZ") && m.Zn(5) == 'z')) continue;
    const char crka = m.Zn(5);
    if (m.Kategorija("PDO") && crka != 'p' && crka != 'o' && crka != 'w') {
      // A verbal group.
      if (E) return false;
      if (N == 0) continue;
      if (m.Zn(7) == '(' && m.Na(9, "PZV")) D = 3;
      if (crka == 'n' && D == 0) {
        D = 1;
      } else if (D != 3) {
        D = 2;
        if (crka == 'c') C = m.Na(7, "(-PRF:(-PRS") ? 1 : 2;
      }
      continue;
    }
    if (m.Na(2, "PR") && m.Na(8, "ODVp")) E = true;
    else if (m.Na(0, "(0PVD")) E = false;
    if (D == 3 && !E) return false;
    if (!E) {
      if (D == 2) o.popravek = SestejOceni(o.popravek, C == 1 ? -300000 : C == 2 ? -40000000 : -50000000);
      else if (D == 1) o.popravek = SestejOceni(o.popravek, -100000);
    }
    ++N;
  }
  return true;
}

}  // namespace ocena_stavka
