// The leaf writer: one reading of a candidate node written into a node of the
// bracket notation as "{entry;ids}[words]<tag>", with the score changes that
// the reading's lemma, descriptions and tag marks bring.
//
// The writer never writes past the caller's capacity. A leaf that does not
// fit changes nothing: the position, the score and the feature word stay as
// they were and the text ends where it ended before the call, so a caller
// that refuses the node keeps no half-written leaf.
#include <cstdint>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/oznaka.h"

namespace {

// A lemma weight lowers the score by this much per unit.
constexpr int64_t KRAT_UTEZI_LEME = 200000;

// Special-id slots of the descriptions whose associated id marks a group
// (feature bit 2).
constexpr int32_t kPosebniIdjiZdruzenih[] = {73, 74, 76, 77, 86, 75};

// Reporting verbs: a reading marked 'O' on one of them is all but never
// right in Slovenian.
constexpr const char* kGlagoliPorocanja[] = {"dejal", "povedal", "rekel", "ponovil", "zapisal"};
// Colloquial "imam"/"imamo": a reading marked 'm' on them is costly.
constexpr const char* kPogovorniMam[] = {"mam", "mamo"};

// Bits of the feature word that the first written description id sets.
enum : uint16_t {
  ZNACILKA_10000 = 1u << 0,
  ZNACILKA_20000 = 1u << 1,
  ZNACILKA_ZDRUZEN = 1u << 2,
  ZNACILKA_800000 = 1u << 8,
  ZNACILKA_OSEBE_8000 = 1u << 9,
};

// Description property bits the writer reads.
enum : int32_t {
  OPIS_KAZEN = 0x4,
  OPIS_MANJSA_KAZEN = 0x8,
  OPIS_OSEBE = 0x10,
  OPIS_8000 = 0x8000,
  OPIS_10000 = 0x10000,
  OPIS_20000 = 0x20000,
  OPIS_800000 = 0x800000,
};

// Appends into the caller's buffer. One character always stays free for the
// closing NUL, and a number is written only when ten characters fit, so a
// check per item bounds the whole leaf. Once a write fails every later one
// fails too.
class RPisalo {
 public:
  static constexpr int32_t MESTA_STEVILA = 10;

  RPisalo(char* besedilo, int32_t kapaciteta, int32_t dolzina)
      : besedilo_(besedilo), kapaciteta_(kapaciteta), dolzina_(dolzina) {}

  bool Znak(char c) {
    if (!Prostor(1)) return false;
    besedilo_[dolzina_++] = c;
    return true;
  }
  bool Sestnajstisko(uint32_t v) { return Stevilo(v, 16); }
  bool Desetisko(uint32_t v) { return Stevilo(v, 10); }

  bool Uspel() const { return uspel_; }
  int32_t Dolzina() const { return dolzina_; }
  // Whether the text written so far (the caller's and this leaf's) holds s.
  bool Vsebuje(const char* s) const {
    const size_t n = std::strlen(s);
    for (int32_t i = 0; i + static_cast<int64_t>(n) <= dolzina_; ++i)
      if (std::memcmp(besedilo_ + i, s, n) == 0) return true;
    return false;
  }

 private:
  bool Prostor(int32_t n) {
    uspel_ = uspel_ && static_cast<int64_t>(dolzina_) + n < kapaciteta_;
    return uspel_;
  }
  bool Stevilo(uint32_t v, uint32_t osnova) {
    if (!Prostor(MESTA_STEVILA)) return false;
    char stevke[MESTA_STEVILA];
    int32_t k = 0;
    do {
      stevke[k++] = "0123456789abcdef"[v % osnova];
      v /= osnova;
    } while (v != 0);
    while (k > 0) besedilo_[dolzina_++] = stevke[--k];
    return true;
  }

  char* besedilo_;
  int32_t kapaciteta_;
  int32_t dolzina_;
  bool uspel_ = true;
};

// The words a leaf covers (sentence positions, end exclusive) and the reading
// whose groups and score changes it carries.
struct T_LIST {
  int64_t prva = 0;
  int64_t konec = 0;
  const TOznakaBesede* branje = nullptr;
};

// The reading of element e: an index into the input's readings, or none for
// a literal element (-1) and for an index outside them.
const TOznakaBesede* BranjeElementa(const PrPodatkiBesedila* vhod, const T_VOZLISCE_ANALIZE& v, int32_t e) {
  const int32_t r = v.Branja[e];
  if (vhod == nullptr || r < 0 || r >= vhod->steviloOznak) return nullptr;
  return &vhod->oznake[r];
}

// Words an element covers: those of its reading, one without a reading.
int64_t Pokritje(const TOznakaBesede* b) { return b != nullptr && b->steviloBesed > 1 ? b->steviloBesed : 1; }

bool Prepusti(int32_t filter, char razred) {
  switch (filter) {
    case 1: return razred == 'x' || razred == 'X';
    case 2: return razred == 'y';
    case 3: return razred == 'q';
    default: return true;
  }
}

// The parts of one leaf that need the analyser's words and lexicon.
class RZapisLista {
 public:
  RZapisLista(PrAnaliza1& a, const T_VOZLISCE_ANALIZE& v, RPisalo& pis) : a_(a), v_(v), pis_(pis) {}

  bool VBesedilu(int64_t p) const {
    return p >= INT32_MIN && p <= INT32_MAX && a_.Beseda(static_cast<int32_t>(p)) >= 0;
  }

  // The leaf's words and reading; false for a node that does not describe
  // words of the text (a bad element index or element count, words outside
  // the input, a span that runs backwards).
  bool DolociList(int32_t nacin, int32_t element, const T_VOZLISCE_ANALIZE* drugo, T_LIST* l) const {
    const int32_t elementov = v_.SteviloElementov;
    if (elementov < 1 || elementov > T_VOZLISCE_ANALIZE::ELEMENTOV || v_.SteviloBesed < 1) return false;
    if (element == -1) {
      l->prva = v_.Enota;
      l->konec = static_cast<int64_t>(v_.Enota) + v_.SteviloBesed;
      l->branje = BranjeElementa(a_.vhod, v_, nacin == 2 ? elementov - 1 : 0);
    } else if (element >= 0 && element < elementov) {
      l->prva = v_.Enota;
      for (int32_t e = 0; e < element; ++e) l->prva += Pokritje(BranjeElementa(a_.vhod, v_, e));
      l->branje = BranjeElementa(a_.vhod, v_, element);
      l->konec = l->prva + Pokritje(l->branje);
    } else {
      return false;
    }
    if (drugo != nullptr) l->prva = drugo->Enota;
    return l->prva < l->konec && VBesedilu(l->prva) && VBesedilu(l->konec - 1);
  }

  // "[" + the span's absolute word indexes, then the further node's, + "]".
  bool ZapisiBesede(const T_LIST& l, const T_VOZLISCE_ANALIZE* dodatno) {
    if (dodatno != nullptr) {
      const int64_t konec = static_cast<int64_t>(dodatno->Enota) + dodatno->SteviloBesed;
      if (dodatno->SteviloBesed < 1 || !VBesedilu(dodatno->Enota) || !VBesedilu(konec - 1)) return false;
    }
    bool prva = true;
    auto beseda = [&](int64_t p) {
      if (!prva && !pis_.Znak(notacija::LOCILO_SOROJENCEV)) return false;
      prva = false;
      return pis_.Desetisko(static_cast<uint32_t>(a_.Beseda(static_cast<int32_t>(p))));
    };
    if (!pis_.Znak(notacija::ODPRI_BESEDE)) return false;
    for (int64_t p = l.prva; p < l.konec; ++p)
      if (!beseda(p)) return false;
    if (dodatno != nullptr)
      for (int64_t p = dodatno->Enota; p < static_cast<int64_t>(dodatno->Enota) + dodatno->SteviloBesed; ++p)
        if (!beseda(p)) return false;
    return pis_.Znak(notacija::ZAPRI_BESEDE);
  }

  // "{" entry ";" ids "}" with the lemma weight, the matcher value and the
  // properties of the first id written.
  bool ZapisiIdje(const TOznakaBesede& b, int32_t filter, int64_t* sprememba, uint16_t* znacilke) {
    if (!pis_.Znak(notacija::ODPRI_IDJE) || !pis_.Sestnajstisko(static_cast<uint32_t>(b.idGesla))) return false;
    *sprememba -= UtezLeme(b.idGesla);
    *sprememba += v_.VrednostIskanja;
    if (!pis_.Znak(notacija::LOCILO_IDJEV)) return false;
    bool prvi = true;
    for (uint64_t i = 0;; ++i) {
      const int32_t id = b.VrniId(i);
      if (id == 0) break;
      char razred = '-';
      int32_t lastnosti = 0, povezan = 0;
      if (filter != 0 || prvi) Lastnosti(id, &razred, &lastnosti, &povezan);
      if (!Prepusti(filter, razred)) continue;
      if (!prvi && !pis_.Znak(notacija::LOCILO_SOROJENCEV)) return false;
      if (!pis_.Sestnajstisko(static_cast<uint32_t>(id))) return false;
      if (prvi) {
        if (lastnosti & OPIS_KAZEN)
          *sprememba -= oznaka::Crka(a_.Oznaka(b), oznaka::VRSTA) == 'V' && v_.NajdenaVezava != 0 ? 800000000
                                                                                                  : 10000000;
        if (lastnosti & OPIS_MANJSA_KAZEN) *sprememba -= 900000;
        *znacilke |= Znacilke(lastnosti, povezan);
      }
      prvi = false;
    }
    return pis_.Znak(notacija::ZAPRI_IDJE);
  }

  // Mode 0 with a state: the lemma weight, the matcher value (Slovenian) and
  // the penalties of the first description.
  int64_t OcenaBrezIdjev(const TOznakaBesede& b) {
    int64_t s = -UtezLeme(b.idGesla);
    if (a_.kodaJezika == KODA_SL) s += v_.VrednostIskanja;
    if (b.opisi[0] != 0) {
      char razred = '-';
      int32_t lastnosti = 0, povezan = 0;
      Lastnosti(b.opisi[0], &razred, &lastnosti, &povezan);
      if (lastnosti & OPIS_KAZEN) s -= 10000000;
      if (lastnosti & OPIS_MANJSA_KAZEN) s -= 1000000;
    }
    return s;
  }

  // Score change of a tag written in a tag group, by its letters and its
  // usage mark. The name-number rows, the "Dperd" row and the mark rows test
  // different letters and add up; of the mark rows one applies.
  int64_t OcenaOznake(const char* t) {
    const bool sl = a_.kodaJezika == KODA_SL;
    const char c0 = oznaka::Crka(t, 0), c1 = oznaka::Crka(t, 1);
    int64_t s = 0;
    if (c0 == 'S' && (c1 == 'i' || c1 == 'm')) {
      if (oznaka::Crka(t, 8) == 'm') s -= 100000;
      else if (oznaka::Crka(t, 8) == 'd') s -= 1000000;
    }
    if (oznaka::Zacne(t, "Dperd")) s -= 1000;
    const char z = oznaka::Crka(t, oznaka::NACIN_BRANJA);
    switch (z) {
      case 'i':
        s -= 20000000;
        if (sl && PrvaBesedaJe("brat")) s -= 350000000;
        break;
      case 'k':
        s -= a_.kodaJezika == KODA_DE ? 1000000000 : 100000000;
        break;
      case 'g': case 'h': case 'j': case 'l': case 'm': case 'n': case 'w': case 'Z':
        s -= z == 'm' ? 9850000 : 10000000;
        if (z == 'g') {
          if (c0 == 'S' && !pis_.Vsebuje("(-STVg")) s -= 100000000;
          else if (c0 == 'P' && c1 == 'g') s -= 50000000;
          else s -= 500000;
        }
        if (z == 'h') s -= 1000;
        if (z == 'w') s -= 10100;
        if (sl && z == 'n' && PrvaBesedaJe("&ccaron;e")) s -= 250000000;
        if (sl && z == 'm' && PrvaBesedaMed(kPogovorniMam)) s -= 90000000;
        if (sl && z == 'n' && c0 == 'G' && DveBesediNi()) s -= 1000000000;
        break;
      case 'O':
        s -= sl && PrvaBesedaMed(kGlagoliPorocanja) ? 2000000000 : 20000000;
        break;
      case 'Y': s -= 100000; break;
      case 'y': s -= 1000000000; break;
      case 'v':
        if (oznaka::Zacne(t, "Vdedn")) s -= 50000000;
        break;
      case 'I': s -= 100000; break;
      default: break;
    }
    return s;
  }

  // Score change of the reading's tag in mode 0 (no tag group).
  int64_t OcenaOznakeBrezSkupin(const char* t) {
    const char z = oznaka::Crka(t, oznaka::NACIN_BRANJA);
    int64_t s = 0;
    if (oznaka::Zacne(t, "Zs") && oznaka::Crka(t, 4) == 'd' && oznaka::Crka(t, 6) == 'd') s += 1000;
    if (z >= 'g' && z <= 'm') s -= 10000000;
    if (a_.kodaJezika == KODA_SL && oznaka::Crka(t, 0) == 'G' && z == 'n' && DveBesediNi()) s -= 1000000000;
    return s;
  }

 private:
  int64_t UtezLeme(int32_t idGesla) { return static_cast<int64_t>(a_.VrniUtezLeme(idGesla)) * KRAT_UTEZI_LEME; }

  void Lastnosti(int32_t id, char* razred, int32_t* lastnosti, int32_t* povezan) {
    if (a_.zbirka != nullptr) a_.zbirka->VrniLastnostiOpisa(id, nullptr, nullptr, razred, lastnosti, povezan, nullptr);
  }

  uint16_t Znacilke(int32_t lastnosti, int32_t povezan) {
    uint16_t z = 0;
    if (lastnosti & OPIS_10000) z |= ZNACILKA_10000;
    if (lastnosti & OPIS_20000) z |= ZNACILKA_20000;
    if (lastnosti & OPIS_800000) z |= ZNACILKA_800000;
    if ((lastnosti & OPIS_OSEBE) && (lastnosti & OPIS_8000)) z |= ZNACILKA_OSEBE_8000;
    // An id without an association has associated id 0, and a special id
    // the lexicon does not list is 0 as well: neither names a group.
    if (povezan != 0 && a_.zbirka != nullptr) {
      for (const int32_t k : kPosebniIdjiZdruzenih) {
        const int32_t posebni = a_.zbirka->VrniPosebniId(k);
        if (posebni != 0 && posebni == povezan) z |= ZNACILKA_ZDRUZEN;
      }
    }
    return z;
  }

  bool PrvaBesedaJe(const char* beseda) { return a_.JeBeseda(v_.Enota, beseda) != 0; }
  template <size_t N>
  bool PrvaBesedaMed(const char* const (&besede)[N]) {
    for (const char* b : besede)
      if (PrvaBesedaJe(b)) return true;
    return false;
  }
  // A two-word node whose first word begins "ni" ("ni so" read as "niso").
  bool DveBesediNi() const {
    return v_.SteviloBesed == 2 && a_.DolzinaBesede(v_.Enota) >= 2 &&
           std::strncmp(a_.BesediloBesede(v_.Enota), "ni", 2) == 0;
  }

  PrAnaliza1& a_;
  const T_VOZLISCE_ANALIZE& v_;
  RPisalo& pis_;
};

}  // namespace

int32_t PrAnaliza1::ZapisiOznakoBesede(const T_VOZLISCE_ANALIZE* vozlisce, char* izhod, int32_t kapaciteta,
                                       char** polozaj, int64_t* ocena, int32_t nacin, int32_t element,
                                       const T_VOZLISCE_ANALIZE* drugo, int32_t filterId,
                                       const T_VOZLISCE_ANALIZE* dodatno, uint16_t* znacilke) {
  if (vozlisce == nullptr || izhod == nullptr || polozaj == nullptr || kapaciteta <= 0) return -1;
  if (nacin < 0 || nacin > 2 || filterId < 0 || filterId > 3) return -1;
  // The position must lie inside the buffer.
  const uintptr_t zacetekBufferja = reinterpret_cast<uintptr_t>(izhod);
  const uintptr_t tu = reinterpret_cast<uintptr_t>(*polozaj);
  if (tu < zacetekBufferja || tu - zacetekBufferja >= static_cast<uintptr_t>(kapaciteta)) return -1;
  const int32_t zacetek = static_cast<int32_t>(tu - zacetekBufferja);

  RPisalo pis(izhod, kapaciteta, zacetek);
  RZapisLista zapis(*this, *vozlisce, pis);
  T_LIST list;
  if (!zapis.DolociList(nacin, element, drugo, &list)) return -1;

  int64_t sprememba = 0;
  uint16_t noveZnacilke = 0;
  const TOznakaBesede* b = list.branje;
  bool uspel = true;
  if (nacin != 0 && b != nullptr) {
    uspel = zapis.ZapisiIdje(*b, filterId, &sprememba, &noveZnacilke);
  } else if (b != nullptr && ocena != nullptr) {
    sprememba += zapis.OcenaBrezIdjev(*b);
  }
  uspel = uspel && zapis.ZapisiBesede(list, dodatno);
  if (uspel && b != nullptr) {
    if (nacin != 0) {
      sprememba += zapis.OcenaOznake(Oznaka(*b));
      uspel = pis.Znak(notacija::ODPRI_OZNAKO) && pis.Sestnajstisko(b->idOznake & MASKA_OZNAKE) &&
              pis.Znak(notacija::ZAPRI_OZNAKO);
    } else if (ocena != nullptr) {
      sprememba += zapis.OcenaOznakeBrezSkupin(Oznaka(*b));
    }
  }
  if (!uspel) {
    izhod[zacetek] = 0;
    return -1;
  }
  izhod[pis.Dolzina()] = 0;
  *polozaj = izhod + pis.Dolzina();
  if (ocena != nullptr) *ocena = SestejOceni(*ocena, sprememba);
  if (znacilke != nullptr) *znacilke = static_cast<uint16_t>(*znacilke | noveZnacilke);
  return 0;
}
