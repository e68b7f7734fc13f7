#include "engine/evaluation/ocenjevalnik.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/parser/analiza1.h"
#include "engine/parser/skupine.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

// ";" + the special id in lower-case hexadecimal + "}".
void PriponaPosebnegaId(PrAnaliza1* lastnik, int32_t polozaj, char* cilj, size_t velikost) {
  const int32_t id = lastnik && lastnik->zbirka ? lastnik->zbirka->VrniPosebniId(polozaj) : 0;
  snprintf(cilj, velikost, ";%x}", static_cast<uint32_t>(id));
}

}  // namespace

PrAnalizaOcenjevalnik::PrAnalizaOcenjevalnik(PrAnaliza1* l) : PrOcenjevalnik(l) {
  cleni = new (std::nothrow) T_CLEN_GRAFA[CLENOV]();
  pari.Ustvari(PAROV);
  kapacitetaId = IDJEV;
  idji = new (std::nothrow) uint32_t[IDJEV]();
  oceneId = new (std::nothrow) int64_t[IDJEV]();
  delovneOceneId = new (std::nothrow) int64_t[IDJEV]();
  oceneParov = new (std::nothrow) T_OCENA_PARA[OCEN_PAROV]();
  kapacitetaOcenParov = oceneParov ? OCEN_PAROV : 0;
  pomenskeOcene.Ustvari(POMENSKIH_OCEN);
  kodeRelacij.Ustvari(SORODNIH);
  sorodniIdji.Ustvari(SORODNIH);
  steviloPovzetkov = 0;
  if (povzetki.Ustvari(POVZETKOV) == 0)
    for (int32_t i = 0; i < POVZETKOV; ++i) povzetki[i] = nullptr;
  delovniNiz = new (std::nothrow) char[DELOVNI_NIZ];
  PriponaPosebnegaId(lastnik, 56, pripona56, sizeof pripona56);
  PriponaPosebnegaId(lastnik, 55, pripona55, sizeof pripona55);
  // Every table the evaluation writes counts as a required array: an
  // evaluator without one scores nothing rather than write past it.
  if (cleni == nullptr || pari.tabela == nullptr || pomenskeOcene.tabela == nullptr ||
      kodeRelacij.tabela == nullptr || sorodniIdji.tabela == nullptr || povzetki.tabela == nullptr ||
      delovniNiz == nullptr || oceneParov == nullptr) {
    delete[] idji;
    idji = nullptr;
  }
  Ponastavi();
}

PrAnalizaOcenjevalnik::~PrAnalizaOcenjevalnik() {
  if (povzetki.tabela)
    for (uint64_t i = 0; i < povzetki.stevilo; ++i) delete[] povzetki[i];
  delete[] cleni;
  delete[] idji;
  delete[] oceneId;
  delete[] delovneOceneId;
  delete[] oceneParov;
  delete[] delovniNiz;
}

int32_t PrAnalizaOcenjevalnik::Ponastavi() {
  jedroPovedka[0] = jedroPovedka[1] = -1;
  prviZgornjiClen = -1;
  steviloClenov = 0;
  steviloId = 0;
  steviloOcenParov = 0;
  steviloPomenskihOcen = 0;
  steviloSkupin = 0;
  steviloParov = 0;
  dolzinaClanov = 0;
  ocena = 0;
  if (cleni)
    for (int32_t i = 0; i < CLENOV; ++i) cleni[i].SeznamId = nullptr;
  if (povzetki.tabela) {
    for (uint64_t i = 0; i < povzetki.stevilo; ++i) {
      delete[] povzetki[i];
      povzetki[i] = nullptr;
    }
    steviloPovzetkov = 1;
  }
  dolzinaPovzetka = 0;
  return 0;
}

int64_t PrAnalizaOcenjevalnik::OceniNiz(char* niz, const uint8_t** povzetek, int32_t* dolzina, uint16_t* odmikSeznama,
                                        int32_t nacinRazsiritve) {
  if (!Pripravljen() || lastnik == nullptr || niz == nullptr) return 0;
  trenutniNiz = niz;
  if (lastnik->stevecOcen < INT32_MAX) ++lastnik->stevecOcen;
  if (lastnik->stevecKandidatov > NAJVEC_OCEN) {
    if (dolzina) *dolzina = 0;
    if (povzetek) *povzetek = nullptr;
    return -1;
  }
  Ponastavi();
  ZgradiGraf(niz, 0, 0);
  OceniRelacije(0);
  ZapisiPovzetek();
  IzberiPomene();
  if (ZapisiPomene(niz, nacinRazsiritve) < 0) return -1;
  ocena = Pristej(ocena, OceniZgradbo(niz));
  if (dolzina) {
    *dolzina = dolzinaPovzetka;
    if (povzetek) *povzetek = povzetki[0];
  }
  if (odmikSeznama) {
    *odmikSeznama = 0;
    if (prviZgornjiClen >= 0 && prviZgornjiClen < steviloClenov) {
      const char* s = cleni[prviZgornjiClen].SeznamId;
      const size_t n = strnlen(niz, meje::NIZ_REZULTATA);
      if (s > niz && s < niz + n) *odmikSeznama = static_cast<uint16_t>(s - niz);
    }
  }
  return ocena;
}

int32_t PrAnalizaOcenjevalnik::OceniKandidata(const char* niz, int64_t osnova, T_STANJE_ANALIZE* kandidat,
                                              int32_t nacinOcene, int32_t poskus, int32_t zastavicaOznake) {
  if (!Pripravljen() || lastnik == nullptr) return 0;
  const size_t n = niz ? strnlen(niz, DELOVNI_NIZ) : 0;
  if (n >= static_cast<size_t>(DELOVNI_NIZ)) return -1;  // longer than the work copy holds
  memcpy(delovniNiz, niz ? niz : "", n);
  delovniNiz[n] = 0;

  // The counter stops one above its cap, so that it never wraps.
  if (lastnik->stevecKandidatov > NAJVEC_KANDIDATOV) return -1;
  if (++lastnik->stevecKandidatov > NAJVEC_KANDIDATOV) return -1;
  if (lastnik->stevecOcen < INT32_MAX) ++lastnik->stevecOcen;
  if (lastnik->stevecKandidatov > NAJVEC_OCEN) return -1;

  trenutniNiz = delovniNiz;
  Ponastavi();
  const char* tretjiDel = nullptr;
  const char* drugiDel = nullptr;
  if (!OceniDele(nacinOcene, &drugiDel, &tretjiDel)) return 0;
  PrenesiOsebek(kandidat, tretjiDel ? tretjiDel : drugiDel);
  OceniRelacije(0);
  ZapisiPovzetek();
  IzberiPomene();
  ocena = osnova;

  if (nacinOcene) {
    if (ZapisiPomene(delovniNiz, 0) < 0) return -1;
    return static_cast<int32_t>(ocena > MEJA_OCENE ? MEJA_OCENE : ocena < -MEJA_OCENE ? -MEJA_OCENE : ocena);
  }
  if (poskus) {
    if (ZapisiPomene(delovniNiz, 0) < 0) return -1;
    // A trial leaves the entry in the scratch slot: the count goes back
    // only when this call raised it (a full group keeps the count as it
    // was, and lowering it then would hand a kept result to the scratch).
    const int32_t prej = lastnik->steviloRezultatov;
    const int32_t r = ShraniRezultat(delovniNiz, ocena, kandidat, zastavicaOznake);
    if (r == 0 && lastnik->steviloRezultatov > prej) lastnik->steviloRezultatov = prej;
    return r;
  }
  if (ZapisiPomene(delovniNiz, 1) < 0) return -1;
  if (PreveriUjemanjeOsebka(delovniNiz, kandidat, delovniNiz, &ocena) < 0) return 2;
  return ShraniRezultat(delovniNiz, ocena, kandidat, zastavicaOznake);
}

// Walks part 0 (up to the first DST group outside ORI, PLO and IGR groups)
// and part 1 (from that group on): predicate head, valency flags, graph.
// False when the head's constituent cannot be added.
bool PrAnalizaOcenjevalnik::OceniDele(int32_t nacinOcene, const char** drugiDel, const char** tretjiDel) {
  char* t = delovniNiz;
  for (int32_t del = 0; del < DELOV; ++del) {
    char* rez = nullptr;
    char shranjen = 0;
    int32_t k = NajdiPrvoVozlisce(t, "DST", "ORI", "PLO", "IGR");
    if (k == 2) {  // the text itself is the DST group: look on behind its category
      const int32_t dalje = NajdiPrvoVozlisce(t + 2, "DST", "ORI", "PLO", "IGR");
      k = dalje > 0 ? dalje + 2 : 0;
    }
    if (k > 2) {
      rez = t + k - 2;
      shranjen = *rez;
      *rez = 0;
    }
    if (!NajdiJedroPovedka(t, del)) {
      if (rez) *rez = shranjen;
      return false;
    }
    if (jedroPovedka[del] >= 0) {
      memset(znakiVlog[del], 0, sizeof znakiVlog[del]);
      for (const char*& v : vozliscaVlog[del]) v = nullptr;
      NastaviValenco(t, del, nacinOcene);
    }
    ZgradiGraf(t, nacinOcene, del);
    if (rez == nullptr) break;
    *rez = shranjen;
    if (del == 0) {
      t = rez;
      *drugiDel = rez;
    } else {
      *tretjiDel = rez;  // part 1 was cut again: the rest is not walked
    }
  }
  return true;
}

// The predicate head of a part: the id list of its first PVD, POD, PDO or
// NPD node marked "0" becomes a constituent. False when it cannot be added.
bool PrAnalizaOcenjevalnik::NajdiJedroPovedka(char* t, int32_t del) {
  static constexpr const char* kJedra[] = {"(0PVD:", "(0POD:", "(0PDO", "(0NPD:"};
  char* h = nullptr;
  for (const char* j : kJedra)
    if ((h = strstr(t, j)) != nullptr) break;
  if (h == nullptr) return true;
  const char* zaklepaj = strchr(h, ')');
  char* zavit = strchr(h, '{');
  if (zavit == nullptr || (zaklepaj != nullptr && zavit > zaklepaj)) return true;
  char* podpicje = strchr(zavit, ';');
  if (podpicje == nullptr || podpicje[1] == '}' || podpicje[1] == 0) return true;
  const int32_t c = DodajClen(podpicje + 1, 0, nullptr, nullptr, 0, nullptr);
  if (c < 0) return false;
  jedroPovedka[del] = c;
  return true;
}

// Valency flags of each id of part del's head from the lexicon's related
// descriptions, the ids' own penalties, and the vocative's persons test.
void PrAnalizaOcenjevalnik::NastaviValenco(const char* t, int32_t del, int32_t nacinOcene) {
  PrZbirka* z = lastnik->zbirka;
  const T_CLEN_GRAFA& jedro = cleni[jedroPovedka[del]];
  const int32_t posebni58 = z ? z->VrniPosebniId(58) : 0;
  const int32_t posebni10 = z ? z->VrniPosebniId(10) : 0;
  const int32_t posebni11 = z ? z->VrniPosebniId(11) : 0;

  // The vocative: a non-person ZVA argument rules every sense out (the same
  // node for every id, so its features are derived once).
  bool neosebniZvalnik = false;
  if (!nacinOcene) {
    if (const char* zva = strstr(t, "(-ZVA")) {
      const char* v = strnlen(zva, 7) == 7 && zva[6] == '(' ? zva + 6 : zva;
      if (strnlen(v, 5) == 5 && (strncmp(v + 2, "SFR", 3) == 0 || v[2] == '#')) {
        char lastnosti[DOLZINA_LASTNOSTI];
        memset(lastnosti, '-', sizeof lastnosti);
        lastnik->DolociLastnostiSkupine(v, lastnosti, 0, SKUPINA_PRVI_CLEN, 0, 0, 0);
        neosebniZvalnik = lastnosti[LASTNOST_CLOVESKO] == 'n';
      }
    }
  }

  const int32_t idjev = jedro.SteviloId < IDJEV_JEDRA ? jedro.SteviloId : IDJEV_JEDRA;
  for (int32_t k = 0; k < idjev; ++k) {
    const int64_t indeks = static_cast<int64_t>(jedro.PrviId) + k;
    if (indeks < 0 || indeks >= steviloId || indeks >= kapacitetaId) break;
    const uint32_t id = idji[indeks];
    int32_t zastavice = 0;
    if (z) z->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, nullptr, &zastavice, nullptr, nullptr);
    if (!nacinOcene) {
      if (zastavice & 4) DodajOceno(id, -10000000);
      if (zastavice & 8) DodajOceno(id, -1000000);
    }
    uint8_t* znaki = valencniZnaki[del][k];
    memset(znaki, 0, VLOG);
    int32_t m = z ? z->VrniSorodneOpise(static_cast<int32_t>(id), kodeRelacij.tabela, sorodniIdji.tabela, SORODNIH)
                  : 0;
    if (m > SORODNIH) m = SORODNIH;
    for (int32_t i = 0; i < m; ++i) {
      const int32_t c = kodeRelacij[i];
      if (c < 96) continue;
      const int32_t r = (c - 96) / 8;
      if (r >= VLOG) continue;  // codes past the last role name no role
      const int32_t s = sorodniIdji[i];
      if (s == 0) continue;
      if (s == posebni58 && c == 8 * r + 97) znaki[r] |= VALENCA_PREPOVEDANO;
      if (s == posebni10) {
        if (c == 8 * r + 97) znaki[r] |= VALENCA_CLOVESKO;
        if (c == 8 * r + 99) znaki[r] |= VALENCA_CLOVESKO_3;
      } else if (s == posebni11) {
        if (c == 8 * r + 97) znaki[r] |= VALENCA_STVARNO;
        if (c == 8 * r + 99) znaki[r] |= VALENCA_STVARNO_3;
      }
    }
    if (neosebniZvalnik) {
      DodajOceno(id, -100000000);
      break;
    }
  }
}

// The subject of the clause after a DST group is carried over to the main
// predicate when the predicate's frame says so (first slot of kind 1).
void PrAnalizaOcenjevalnik::PrenesiOsebek(const T_STANJE_ANALIZE* kandidat, const char* zacetek) {
  if (jedroPovedka[1] < 0 || kandidat == nullptr || !kandidat->ImaOkvir1 || kandidat->Okvir1 == nullptr ||
      zacetek == nullptr || zacetek[0] == 0)
    return;
  const T_VEZAVEGESLA& okvir = *kandidat->Okvir1;
  const uint8_t c = okvir.vloge[0];
  if (okvir.steviloMest <= 0 || okvir.vrste[0] != 1 || c == 0) return;
  if (lastnik->kodaJezika != KODA_SL && c != 1) return;

  const char* osb = nullptr;
  for (const char* p = strstr(zacetek + 1, "OSB"); p; p = strstr(p + 1, "OSB"))
    if (p[-1] >= '0' && p[-1] <= '9') {
      osb = p;
      break;
    }
  if (osb == nullptr) {
    OznaciIzpuscenOsebek();
    return;
  }
  const int32_t d = osb[-1] - '0';
  if (d != 0 && znakiVlog[1][d - 1] && !znakiVlog[0][0]) {
    znakiVlog[0][0] = znakiVlog[1][d - 1];
    vozliscaVlog[0][0] = vozliscaVlog[1][d - 1];
    if (jedroPovedka[0] < 0) return;
    const uint8_t relacija = static_cast<uint8_t>(RELACIJA_VLOGA + 8 * d);
    for (int32_t i = 0, n = steviloParov; i < n; ++i)
      if (pari[i].Prvi == jedroPovedka[1] && pari[i].Relacija == relacija)
        DodajPar(jedroPovedka[0], pari[i].Drugi, relacija, 1);
    return;
  }
  // The test byte is part 1's role-d flag (the flag the copy above reads);
  // with d = 0 there is none. Either way an unfilled role 1 of part 0
  // becomes an implied subject.
  if (d != 0 && znakiVlog[1][d - 1] && znakiVlog[0][0]) return;
  OznaciIzpuscenOsebek();
}

void PrAnalizaOcenjevalnik::OznaciIzpuscenOsebek() {
  if (znakiVlog[0][0] == 0) {
    znakiVlog[0][0] = VLOGA_ZAPOLNJENA;
    vozliscaVlog[0][0] = nullptr;
  }
}
