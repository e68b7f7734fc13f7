/*
 * Splits a paragraph into chunks of limited size and turns a chunk from UTF-16 into the internal
 * 8-bit text, where special characters become entities. NajdiKonecKosa finds where a chunk ends;
 * PretvoriKos converts such a span, first making chunk-relative cuts from the caller's ranges and
 * then moving them as entities lengthen the text. Spans are half-open: the end is the first unit
 * not included.
 */
#include "engine/interface/ltx_odstavek.h"

#include <cstdio>
#include <cstring>

#include "base/core/entitete.h"
#include "engine/records/premik_besed.h"
#include "platform/char_type.h"

namespace {

bool JeBel(char16_t znak) {
  plat::WORD vrsta = 0;
  return plat::GetStringTypeW(plat::CT_CTYPE1, &znak, 1, &vrsta) && (vrsta & plat::C1_SPACE) != 0;
}

// Class of the last unit, so that a run counts once: three full stops in a row add one sentence
// end, not three.
enum class Zadnji { DRUGO, PRESLEDEK, KONEC_STAVKA, VRSTICA };

}  // namespace

// Walks forward, counting, until the text ends, the mode's line break comes or a limit is reached.
// Only a limit makes it cut back, to the last line break, sentence end or word end, in that order.
// The ranges must be sorted, since razpon only moves forward.
uint64_t T_LTXODSTAVEK::NajdiKonecKosa(uint64_t p, int32_t nacin) const {
  const uint64_t zacetekKosa = p;
  uint64_t znakov = 0, besed = 0, koncev = 0, vrsticVVrsti = 0;
  Zadnji zadnji = Zadnji::DRUGO;
  uint64_t razpon = 0;
  bool imaS = false, imaB = false, imaL = false;
  uint64_t S = 0, B = 0, L = 0;
  bool meja = false;

  while (p < konec && besedilo[p] != 0) {
    // Tested only while text remains, so a text that ends exactly at a limit is returned whole.
    if (znakov >= NAJVEC_ZNAKOV_KOSA || besed >= NAJVEC_BESED_KOSA || koncev >= NAJVEC_KONCEV_STAVKOV_KOSA) {
      meja = true;
      break;
    }
    while (razpon < steviloRazponov && razponi[razpon].konec <= p) ++razpon;
    // A range is stepped over whole, so no cut falls inside it. Its length is added in one go and
    // may carry znakov past the limit.
    if (razpon < steviloRazponov && razponi[razpon].zacetek <= p) {
      if (zadnji != Zadnji::PRESLEDEK && zadnji != Zadnji::KONEC_STAVKA) ++besed;
      const uint64_t do_ = razponi[razpon].konec < konec ? razponi[razpon].konec : konec;
      znakov += do_ - p;
      p = do_;
      zadnji = Zadnji::DRUGO;
      vrsticVVrsti = 0;
      ++razpon;
      continue;
    }
    const char16_t c = besedilo[p];
    if (c == u'\n') {
      if (zadnji != Zadnji::VRSTICA) {
        L = p;
        imaL = true;
      }
      zadnji = Zadnji::VRSTICA;
      ++vrsticVVrsti;
      // Spaces do not reset the line count: in a, break, space, break, b the second break makes
      // two, and under KONEC_OB_PRAZNI the chunk ends at 4, the position of b, past all the white
      // space.
      if (nacin == KONEC_OB_VRSTICI || (nacin == KONEC_OB_PRAZNI && vrsticVVrsti >= 2)) {
        while (p < konec && besedilo[p] != 0 && JeBel(besedilo[p])) ++p;
        return p;
      }
    } else if (c == 0x12) {
      // A run from 0x12 to 0x13 is taken whole without testing the limits, so no cut falls inside
      // it.
      ++znakov;
      ++p;
      while (p < konec && besedilo[p] != 0 && besedilo[p] != 0x13) {
        ++znakov;
        ++p;
      }
      if (p < konec && besedilo[p] == 0x13) {
        ++znakov;
        ++p;
      }
      zadnji = Zadnji::DRUGO;
      continue;
    } else if (JeBel(c)) {
      if (zadnji != Zadnji::PRESLEDEK && zadnji != Zadnji::KONEC_STAVKA) {
        ++besed;
        B = p;
        imaB = true;
      }
      zadnji = Zadnji::PRESLEDEK;
    } else if (c == u'.' || c == u'!' || c == u'?') {
      if (zadnji != Zadnji::KONEC_STAVKA) {
        ++koncev;
        ++besed;
        S = B = p;
        imaS = imaB = true;
      }
      zadnji = Zadnji::KONEC_STAVKA;
      vrsticVVrsti = 0;
    } else {
      zadnji = Zadnji::DRUGO;
      vrsticVVrsti = 0;
    }
    ++znakov;
    ++p;
  }
  if (!meja) return p;
  // Cut back; a chunk that began at its only line break goes on to the next
  // rule so that it never ends where it began.
  if (nacin != KONEC_NIKOLI && imaL && L > zacetekKosa) return L;
  if (imaS) return S + 1;
  if (imaB) return B + 1;
  return p;
}

// All three parts are reset even when an earlier one fails; the first error is the one returned.
T_KODA RLTXPodatkiOdstavka::Pocisti() {
  T_KODA koda = analiza.Vzpostavi();
  const T_KODA k2 = zetoni.Vzpostavi();
  const T_KODA k3 = napake.Vzpostavi(100, 10000, 100);
  dolzinaKosa = 0;
  if (koda >= 0) koda = k2;
  if (koda >= 0) koda = k3;
  return koda;
}

void RLTXPodatkiOdstavka::PretvoriIzEntitet(const char* besedilo, int32_t nacin) {
  PretvoriBesedeIzEntitet(besedilo, nacin, analiza.zacetekBesede, analiza.dolzinaBesede, analiza.steviloBesed);
}

namespace {

int32_t V32(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

bool DodajRazrez(RDinTabela<T_DoLoCeNiRaZrEz>& razrezi, const T_DoLoCeNiRaZrEz& razrez) {
  if (razrezi.Rezerviraj(razrezi.stevilo + 1, false) < 0) return false;
  razrezi[razrezi.stevilo++] = razrez;
  return true;
}

}  // namespace

int64_t PretvoriRazponeVRazreze(RDinTabela<T_DoLoCeNiRaZrEz>& razrezi, const T_LTXRAZPON* razponi,
                                uint64_t steviloRazponov, uint64_t zacetek, uint64_t konec) {
  razrezi.Pocisti();
  int64_t n = 0;
  for (uint64_t i = 0; razponi && i < steviloRazponov; ++i) {
    const T_LTXRAZPON& r = razponi[i];
    if (r.konec <= zacetek || r.zacetek >= konec || r.konec <= r.zacetek) continue;
    T_DoLoCeNiRaZrEz razrez{};
    // A range that began before the chunk gets a negative offset: with zacetek 100, a range from
    // 90 to 110 gives odmik -10 and dolzina 20, not clipped.
    razrez.odmik = V32(static_cast<int64_t>(r.zacetek) - static_cast<int64_t>(zacetek));
    razrez.dolzina = V32(static_cast<int64_t>(r.konec - r.zacetek));
    for (int k = 0; k < 19 && r.ime[k]; ++k) razrez.ime[k] = r.ime[k];
    if (!DodajRazrez(razrezi, razrez)) {
      razrezi.Pocisti();
      return -1;
    }
    ++n;
  }
  // A zeroed entry closes the list; it is not part of the returned count.
  if (!DodajRazrez(razrezi, T_DoLoCeNiRaZrEz{})) {
    razrezi.Pocisti();
    return -1;
  }
  return n;
}

namespace {

// Appends one sequence of units as internal text; false when the string
// could not grow.
bool DodajZaporedje(RNizA& izhod, const char16_t* kode, uint64_t k) {
  const uint64_t prej = izhod.Dolzina();
  const char16_t c = kode[0];
  if (k == 1 && c < 0x80 && c != u'"' && c != u'$' && c != u'%' && c != u'&') {
    izhod.DodajZnak(static_cast<char>(c));
  } else if (const char* ime = NajdiEntitetoPoKodi(kode, k)) {
    izhod.DodajZnak('&');
    izhod.Dodaj(ime);
    izhod.DodajZnak(';');
  } else if (k == 1) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "&#x%x;", static_cast<unsigned>(c));
    izhod.Dodaj(hex);
  } else {
    for (uint64_t i = 0; i < k; ++i) DodajEnotoZEntiteto(izhod, kode[i]);
  }
  return izhod.Dolzina() > prej && izhod.Besedilo() != nullptr;
}

}  // namespace

// Returns the length of the converted text, or -1 on failure, when izhod may hold only part of the
// chunk.
int64_t PretvoriKos(RNizA& izhod, RDinTabela<T_DoLoCeNiRaZrEz>& razrezi, const char16_t* besedilo,
                    uint64_t zacetek, uint64_t konec, const T_LTXRAZPON* razponi, uint64_t steviloRazponov) {
  const int64_t steviloRazrezov = PretvoriRazponeVRazreze(razrezi, razponi, steviloRazponov, zacetek, konec);
  if (steviloRazrezov < 0) return -1;
  // The cuts' spans in characters relative to the chunk, before any growth.
  RDinTabela<int64_t> meje(2 * static_cast<uint64_t>(steviloRazrezov));
  if (steviloRazrezov > 0 && meje.tabela == nullptr) return -1;
  for (int64_t i = 0; i < steviloRazrezov; ++i) {
    meje[2 * i] = razrezi[i].odmik;
    meje[2 * i + 1] = static_cast<int64_t>(razrezi[i].odmik) + razrezi[i].dolzina;
  }

  izhod.Dodeli("");
  uint64_t p = zacetek;
  while (p < konec && besedilo[p] != 0) {
    uint64_t k = DolzinaSestavljenegaZnaka(besedilo + p, konec - p);
    // A zero ends the text, so a composed character is shortened to stop before it.
    for (uint64_t i = 1; i < k; ++i)
      if (besedilo[p + i] == 0) k = i;
    const uint64_t prej = izhod.Dolzina();
    if (!DodajZaporedje(izhod, besedilo + p, k)) return -1;
    // Growth moves the cuts, but positions are tested against the source bounds in meje, because
    // the cuts already hold output positions. If one unit becomes 7 characters, rast is 6: for a
    // cut at 5 of length 4, such a unit at 2 moves odmik to 11, and one at 6 makes dolzina 10.
    const int64_t rast = static_cast<int64_t>(izhod.Dolzina() - prej) - static_cast<int64_t>(k);
    const int64_t r = static_cast<int64_t>(p - zacetek);
    for (int64_t i = 0; i < steviloRazrezov && rast != 0; ++i) {
      if (r < meje[2 * i]) {
        razrezi[i].odmik = V32(static_cast<int64_t>(razrezi[i].odmik) + rast);
      } else if (r < meje[2 * i + 1]) {
        razrezi[i].dolzina = V32(static_cast<int64_t>(razrezi[i].dolzina) + rast);
      }
    }
    p += k;
  }
  return static_cast<int64_t>(izhod.Dolzina());
}

int64_t T_LTXODSTAVEK_INT::Nastavi(const char16_t* vir, uint64_t od, uint64_t do_, const T_LTXRAZPON* razponi,
                                   uint64_t steviloRazponov) {
  return PretvoriKos(besedilo, razrezi, vir, od, do_, razponi, steviloRazponov);
}
