// Storing a completed constituent in the chart: the refusals, the closing
// wrappers, the caps on entries with the same keys, the growth of the areas,
// the entry's fields and marks, its evaluation, and the number and genitive
// variants that are stored beside it.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

namespace {

using namespace tabela_clenov;

bool JeV(int32_t v, std::initializer_list<int32_t> vrednosti) {
  return std::find(vrednosti.begin(), vrednosti.end(), v) != vrednosti.end();
}

using notacija::ZacneZ;

// Strings that may not be grouped into alternatives: a clause label with a
// PLO ... STA chain, and the openings below.
constexpr const char* kNeZdruzljiveZacetke[] = {
    "(-GOV",
    "(-SFR:(-DSF:(-JED:(-OSZ",
    "(-SFR:(-DSF:(-JED:(-PRZ",
    "(-SFR:(-DSF:(-JED:(-SAZe",
    "(-SFR:(-DSF:(-JED:(-SAZk",
    "(-SFR:(-DSF:(-JED:(-SAZz",
    "(-SFR:(-DSF:(-PFR:(-DPF:(-SVP",
    "(-SFR:(-DSF:(-PFR:(-DPF:(-VPR",
    "(-SFR:(-DSF:(-PFR:(-DPF:(-PRF:(-VPR",
    "(-SFR:(-DSF:(-PFR:(-DPF:(-PZAz",
    "(-SFR:(-DSF:(-JED:(-VPR",
};

// Mark bit 0: the entry may be grouped with equivalent entries.
bool Zdruzljiv(const T_STANJE_ANALIZE_S& s, const char* niz) {
  const uint16_t w = s.ZastaviceBesede;
  // Only a finished phrase at stage 0 passes; flag 0x80 or 0x400 rules it out whatever its string
  // holds.
  if (s.Stopnja != 0 || !(w & 0x2) || (w & 0x80) || (w & 0x400)) return false;
  // Either bit of 0x4020 is enough here, and 0x20 marks a coordinated group. The label may stand
  // anywhere in the string, unlike the openings below, which must match from the first character.
  if ((w & 0x4020) && std::strstr(niz, "(-VEZna")) return false;
  if (std::strstr(niz, "(-PLO:(-STA")) return false;
  for (const char* z : kNeZdruzljiveZacetke)
    if (ZacneZ(niz, z)) return false;
  if (ZacneZ(niz, "(-SFR:(-DSF:(-CLE") && (std::strstr(niz, "(-VPR") || std::strstr(niz, "(-JED:(-OSZ")))
    return false;
  return true;
}

}  // namespace

// Returns 0 both when the entry is stored and when it is refused, 1 when its key is full, and -1
// when an area is missing, memory runs out or a size limit is hit. A size limit also sets
// prekoracitev. The entry is built in a local record and copied into the table near the end, after
// which the function calls itself for the variants.
int32_t PrAnaliza1::DodajClen(int32_t s, int32_t e, T_STANJE_ANALIZE_S* S, int32_t vozlisce, int32_t del,
                              int32_t drugiDel, int32_t m, int32_t raven) {
  if (S == nullptr) return 0;
  if (S->Blokada != 0 || JeV(S->Vrsta, {14, 16, 23, 24, 26, 27, 31, 32, 34, 35})) return 0;
  const char* niz = S->ZakljucenNiz();
  const int32_t dolzina = static_cast<int32_t>(S->DolzinaNiza());
  // Stages from 200 up are the copies the closing step wraps, so they go past it and are not
  // wrapped a second time. A non-zero answer ends the call with nothing stored here.
  if (S->Stopnja < 200 && ZakljuciClen(s, e, S, vozlisce, del, drugiDel, m, raven) != 0) return 0;

  // s indexes the position tables and must lie below POLOZAJEV, while e is the position after the
  // last word and may equal it.
  if (s < 0 || s >= meje::POLOZAJEV || e < s || e > meje::POLOZAJEV) return 0;
  // The key is the unit of the start word together with the end position, so constituents that
  // start at different words of one unit share a key.
  const int32_t enota = poved.EnotaPolozaja[s];
  if (!RKazaloClenov::VeljavenKljuc(enota, e)) return 0;
  if (cleni.p == nullptr || nizi.p == nullptr || izbranaVozliscaKopij.p == nullptr || enoteKopij.p == nullptr ||
      povzetki.p == nullptr)
    return -1;
  if (steviloClenov < 1 || steviloClenov > cleni.kapaciteta) return -1;
  // The index must agree with the table before the counts and chain walks below rely on it.
  if (!kazaloClenov.Uskladi(cleni.p, steviloClenov)) return -1;

  // Same-key cap.
  const int32_t istih = kodaJezika == KODA_EN ? ISTIH_KLJUCEV_EN : ISTIH_KLJUCEV;
  // This test comes before the search for rivals, so a full key refuses a clause label even if it
  // would only replace an entry.
  if (kazaloClenov.Stevilo(enota, e) >= istih) return 1;

  // Clause-label rivals: past the cap the new entry replaces the lowest
  // scored rival (the later one on equal scores) when it scores higher;
  // entries a temporary pass will give back are no rivals.
  int32_t cilj = steviloClenov;
  if (dolzina >= 6 && (ZacneZ(niz, "(-STAr") || ZacneZ(niz, "(-STAl"))) {
    int32_t rivalov = 0, najslabsi = 0;
    for (int32_t i = kazaloClenov.Zadnji(enota, e); i > 0; i = kazaloClenov.Prejsnji(i)) {
      // Six characters are compared, so "(-STAr" and "(-STAl" entries compete only with their own
      // label.
      if (i < prviZamenljiviClen || std::strncmp(NizClena(cleni[i]), niz, 6) != 0) continue;
      ++rivalov;
      if (najslabsi == 0 || cleni[i].Ocena < cleni[najslabsi].Ocena) najslabsi = i;
    }
    if (rivalov > RIVALOV) {
      if (cleni[najslabsi].Ocena >= S->Ocena) return 0;
      cilj = najslabsi;
    }
  }
  // A replacement reuses a slot that already has this key, so neither the table nor the index
  // needs to grow for it.
  const bool dodan = cilj == steviloClenov;

  // Growth of the entry table and the pool.
  if (dodan && steviloClenov >= cleni.kapaciteta) {
    if (cleni.kapaciteta >= NAJVEC_CLENOV) {
      prekoracitev = 1;
      return -1;
    }
    if (!cleni.Povecaj(std::min<int64_t>(cleni.kapaciteta + RAST_CLENOV, NAJVEC_CLENOV))) return -1;
  }
  // The fill levels at entry, which razveljavi puts back if a later step fails.
  const int32_t shranjenoNizov = uporabljenoNizov, shranjenoKopij = uporabljenoKopij,
                shranjenoPovzetkov = uporabljenoPovzetkov;
  auto zagotoviNize = [this](int64_t potrebno) {
    if (potrebno < nizi.kapaciteta) return 0;
    // The pool grows by one step at most per request; a need that one step cannot meet counts as
    // overflow. Growing may move the pool, so pointers into it must be taken afterwards.
    const int64_t nova = nizi.kapaciteta + meje::RAST_BAJTOV_CLENOV;
    if (nova > meje::NAJVEC_BAJTOV_CLENOV || potrebno >= nova) {
      prekoracitev = 1;
      return -1;
    }
    return nizi.Povecaj(nova) ? 0 : -1;
  };
  if (dolzina > 0 && zagotoviNize(int64_t{uporabljenoNizov} + dolzina + 1) != 0) return -1;

  // Zeroed fields carry meaning: offset 0 is no string, and PosebnaLema 0 is not yet known.
  T_CLEN_ANALIZE c{};
  c.Zacetek = s;
  c.Enota = enota;
  c.Konec = e;
  c.KonecRazpona = std::max(e, enota + 1);

  // Unit tables: the parts' when given, else the sentence's; a part that
  // covers fewer positions than the span is completed from the sentence.
  T_TABELE_DELA dela[2];
  int32_t delov = 0;
  // The second part counts only when the first is given. An unusable part refuses the constituent
  // before any pool space is taken.
  for (const int32_t d : {del, del >= 0 ? drugiDel : -1}) {
    if (d < 0) continue;
    T_TABELE_DELA& t = dela[delov];
    if (!TabeleDela(d, &t) || t.vozlisca == nullptr || t.enote == nullptr || t.zacetek < 0 || t.konec < t.zacetek ||
        t.konec > meje::POLOZAJEV)
      return 0;
    ++delov;
  }
  int32_t iz = 0;
  for (int32_t i = 0; i < delov; ++i) iz += dela[i].konec - dela[i].zacetek;
  // The table must hold both the parts' cells and the span. With s = 4, KonecRazpona = 9 and parts
  // of 2 and 1 cells, it gets max(3, 5) = 5 cells, and the last two are filled from sentence
  // positions 7 and 8.
  const int32_t dolzinaTabele = std::max(iz, c.KonecRazpona - s);
  // Both arrays share one offset, so the smaller capacity decides. If only one of them manages to
  // grow, the next call still measures by the other.
  if (int64_t{uporabljenoKopij} + dolzinaTabele > std::min(izbranaVozliscaKopij.kapaciteta, enoteKopij.kapaciteta)) {
    const int64_t nova = std::min(izbranaVozliscaKopij.kapaciteta, enoteKopij.kapaciteta) +
                         std::max(dolzinaTabele, RAST_KOPIJ);
    if (nova > NAJVEC_KOPIJ) {
      prekoracitev = 1;
      return -1;
    }
    if (!izbranaVozliscaKopij.Povecaj(nova) || !enoteKopij.Povecaj(nova)) return -1;
  }
  c.OdmikTabele = uporabljenoKopij;
  c.OdmikPovzetka = uporabljenoPovzetkov;
  c.DolzinaPovzetka = 0;
  int32_t* kv = &izbranaVozliscaKopij[c.OdmikTabele];
  int32_t* ke = &enoteKopij[c.OdmikTabele];
  auto besed = [this](int32_t f) {
    const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(f);
    return v ? v->SteviloBesed : 1;
  };
  int32_t n = 0;
  if (delov > 0) {
    // q carries the position reached in the first part into the walk of the second; the first is
    // bounded by its own end, the second by e.
    int32_t q = s;
    for (int32_t i = 0; i < delov; ++i) {
      const T_TABELE_DELA& t = dela[i];
      const int32_t besedDela = t.konec - t.zacetek;
      std::copy(t.vozlisca, t.vozlisca + besedDela, kv + n);
      std::copy(t.enote, t.enote + besedDela, ke + n);
      n += besedDela;
      c.SteviloEnot += PrehodiEnote(t.vozlisca, t.enote, t.zacetek, besedDela, q, i == 0 ? t.konec : e, besed, &q);
    }
  }
  for (; n < dolzinaTabele; ++n) {
    const int32_t w = s + n;
    kv[n] = w < meje::POLOZAJEV ? poved.IzbranoVozlisce[w] : -1;
    ke[n] = w < meje::POLOZAJEV ? poved.EnotaPolozaja[w] : w;
  }
  if (delov == 0) c.SteviloEnot = PrestejEnote(s, e);
  uporabljenoKopij += dolzinaTabele;

  // The state's fields.
  c.ZastaviceZakljucka = S->ZastaviceZakljucka;
  c.Stopnja = S->Stopnja;
  c.ZastavicaA = S->ZastavicaA;
  c.ZastavicaB = S->ZastavicaB;
  c.ZastaviceBesede = S->ZastaviceBesede;
  c.SteviloClanov = S->SteviloClanov;
  std::memcpy(c.Crke1, S->Crke1, sizeof c.Crke1);
  std::memcpy(c.CrkeClana, S->Crke2, sizeof c.CrkeClana);
  c.Oznaka = S->Oznaka;
  c.KodaClena = S->KodaClena;
  c.MaskaClanov = S->MaskaClanov;
  c.OdprtihOklepajev = S->OdprtihOklepajev;
  c.OdpiralnoVozlisce = S->OdpiralnoVozlisce;
  c.Lastnosti = S->Lastnosti;
  // The deduction is made on the entry alone; the state keeps its score, from which the variants
  // below start.
  c.Ocena = S->Ocena - (S->Vrsta == 6 ? KAZEN_VRSTE_6 : 0);
  if (S->Vrsta == 6)
    c.Razred = 6;
  else if (S->Vrsta == 13 || (S->Vrsta == 4 && (kodaJezika == KODA_SL || kodaJezika == KODA_DE)))
    c.Razred = 7;
  else
    c.Razred = S->Razred;
  c.Vozlisce = vozlisce;
  c.Raven = static_cast<uint8_t>(std::clamp(raven, 0, 255));
  // Overwrites a letter copied above, so it has to follow the memcpy.
  if ((S->ZastavicaA & 0x2) && S->Globina > 1) c.Crke1[13] = 'f';
  if (dolzina > 0) {
    c.OdmikNiza = uporabljenoNizov;
    std::memcpy(&nizi[c.OdmikNiza], niz, static_cast<size_t>(dolzina));
    nizi[c.OdmikNiza + dolzina] = 0;
    uporabljenoNizov += dolzina + 1;
  }
  const uint64_t rep = std::min<uint64_t>(S->DolzinaRepa, T_STANJE_ANALIZE_S::REP);
  std::memcpy(c.Rep, S->Rep, rep);
  c.Rep[rep] = 0;
  c.OcenaPredOceno = c.Ocena;

  // Marks.
  if (Zdruzljiv(*S, niz)) {
    c.Oznake |= CLEN_ZDRUZLJIV;
    bool prvi = true;
    for (int32_t i = kazaloClenov.Zadnji(enota, e); i > 0 && prvi; i = kazaloClenov.Prejsnji(i)) {
      const T_CLEN_ANALIZE& d = cleni[i];
      // Only entries with a lower number than the target can take the first-of-its-kind mark away,
      // and only with the same class and matching agreement letters.
      if (i >= cilj || d.Stopnja == STOPNJA_CLENA_UMAKNJEN || !(d.Oznake & CLEN_ZDRUZLJIV) || d.Razred != c.Razred)
        continue;
      if (IstoUjemanje(CrkeUjemanja(d), CrkeUjemanja(c))) prvi = false;
    }
    if (prvi) c.Oznake |= CLEN_PRVI_VRSTE;
  }
  if (dolzina > 0 && (S->Zastavice2 & 0x4)) c.Oznake |= CLEN_ZASTAVICA_4;
  if (dolzina > 0 && (S->Zastavice2 & 0x200)) c.Oznake |= CLEN_ZASTAVICA_200;

  // Evaluation of a complete constituent; its summary is kept beside it.
  auto razveljavi = [&]() {
    uporabljenoNizov = shranjenoNizov;
    uporabljenoKopij = shranjenoKopij;
    uporabljenoPovzetkov = shranjenoPovzetkov;
    return -1;
  };
  if (S->Stopnja == 0 && (S->ZastaviceBesede & 0x2) && dolzina > 0 && ocenjevalnik != nullptr) {
    // The evaluator works on the string in place, so PROSTOR_OCENE bytes are reserved from its
    // start, not just its present length.
    if (zagotoviNize(int64_t{c.OdmikNiza} + PROSTOR_OCENE) != 0) return razveljavi();
    char* t = &nizi[c.OdmikNiza];
    const uint8_t* povzetek = nullptr;
    int32_t dolzinaPovzetka = 0;
    uint16_t odmikSeznama = 0;
    const int64_t ocena = ocenjevalnik->OceniNiz(t, &povzetek, &dolzinaPovzetka, &odmikSeznama, 0);
    // The forced terminator bounds the strlen that follows. The unused reserve is then given back:
    // a string at offset 100 that ends up 40 long leaves the next free byte at 141.
    t[PROSTOR_OCENE - 1] = 0;
    uporabljenoNizov = c.OdmikNiza + static_cast<int32_t>(std::strlen(t)) + 1;
    c.OdmikSeznamaId = static_cast<int16_t>(std::min<uint16_t>(odmikSeznama, INT16_MAX));
    c.Ocena += ocena;
    if (povzetek != nullptr && dolzinaPovzetka > 0) {
      const int64_t potrebno = int64_t{uporabljenoPovzetkov} + dolzinaPovzetka;
      if (potrebno > povzetki.kapaciteta) {
        const int64_t nova = povzetki.kapaciteta + dolzinaPovzetka + RAST_POVZETKOV;
        if (nova > NAJVEC_BAJTOV_POVZETKOV) {
          prekoracitev = 1;
          return razveljavi();
        }
        if (!povzetki.Povecaj(nova)) return razveljavi();
      }
      std::memcpy(&povzetki[uporabljenoPovzetkov], povzetek, static_cast<size_t>(dolzinaPovzetka));
      c.OdmikPovzetka = uporabljenoPovzetkov;
      c.DolzinaPovzetka = dolzinaPovzetka;
      uporabljenoPovzetkov += dolzinaPovzetka;
    }
    // The count is taken from the sentence's tables before the swap, because those values become
    // the entry's own, while the copies made above go back into the sentence.
    c.SteviloEnot = PrestejEnote(s, e);
    for (int32_t w = s; w < c.KonecRazpona; ++w) {
      std::swap(kv[w - s], poved.IzbranoVozlisce[w]);
      std::swap(ke[w - s], poved.EnotaPolozaja[w]);
    }
  }

  // Done before the entry is written and counted, so a failure leaves the table as it was.
  if (dodan && !kazaloClenov.Dodaj(cilj, enota, e)) return razveljavi();
  // Walks the entry's own copies, so it must come after the swap has settled them.
  c.KonecEnot = KonecEnotKopije(c);
  cleni[cilj] = c;
  ++izmeneClenov;
  ++dodanihClenov;
  if (dodan) {
    ++steviloClenov;
    najvecClenov = std::max(najvecClenov, steviloClenov);
  }

  // Variants of a complete constituent, each stored like the constituent.
  if (S->Stopnja == 0 && (S->ZastaviceBesede & 0x2)) {
    const bool ednina = S->Crke1[1] == 'e' && S->Crke1[5] == 'e';
    // Flag 0x8 asks for 'd' and 0x10 for 'm'; 0x8 wins when both are set. The copy no longer has
    // 'e' in these letters, so the nested call makes no further variants. Its result is ignored,
    // since the constituent itself is already stored.
    if ((S->Zastavice2 & 0x18) && ednina) {
      RStanjeS v(zalogaStanj);
      if (v) {
        v->Kopiraj(S);
        const bool dvojina = (S->Zastavice2 & 0x8) != 0;
        v->Crke1[1] = v->Crke1[5] = dvojina ? 'd' : 'm';
        v->Zastavice2 = static_cast<uint16_t>(v->Zastavice2 & ~(dvojina ? 0x8 : 0x10));
        v->Ocena -= KAZEN_STEVILA;
        DodajClen(s, e, v.get(), vozlisce, del, drugiDel, m, raven);
      }
    }
    if ((S->Zastavice2 & 0x80) && ednina && S->Crke1[2] == 'r' && kodaJezika == KODA_SL &&
        std::strstr(S->ZakljucenNiz(), "PFR") && !std::strstr(S->Niz, "IMP")) {
      constexpr int32_t ovoj = sizeof notacija::kOvojRodilnika - 1;
      // The string, the wrapper and one closing bracket must fit the state's buffer.
      if (dolzina + ovoj + 1 > T_STANJE_ANALIZE_S::NIZ) {
        // The wrapped copy cannot be held: the chart overflows.
        prekoracitev = 1;
      } else {
        RStanjeS v(zalogaStanj);
        if (v) {
          v->Kopiraj(S);
          v->Zastavice2 = static_cast<uint16_t>(v->Zastavice2 & ~0x80);
          // Stage 23 keeps the wrapped copy out of the evaluation and of this variant block, both
          // of which require stage 0, so the nesting ends here.
          v->Stopnja = 23;
          v->Crke1[0] = v->Crke1[1] = v->Crke1[2] = v->Crke1[5] = 0;
          // The text is shifted before the wrapper is written over its old start, and the ranges
          // may overlap, hence memmove. For length n and wrapper k, the text ends at n + k - 1,
          // the bracket sits at n + k and the new length is n + k + 1.
          std::memmove(v->Niz + ovoj, v->Niz, static_cast<size_t>(dolzina));
          std::memcpy(v->Niz, notacija::kOvojRodilnika, ovoj);
          v->Niz[dolzina + ovoj] = notacija::ZAPRI;
          v->Dolzina = static_cast<uint64_t>(dolzina + ovoj + 1);
          v->Ocena += BONUS_RODILNIKA;
          DodajClen(s, e, v.get(), vozlisce, del, drugiDel, m, raven);
        }
      }
    }
  }
  return 0;
}
