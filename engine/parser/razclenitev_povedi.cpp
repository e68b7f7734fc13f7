// The parse of one sentence, the driver: whether the sentence is worth
// parsing, the candidate nodes of every position, the chart and the clause
// candidates grown from the last position to the first, the sentence parts
// built at every clause start, and then (razclenitev_zaporedje.cpp) the best
// sequence of parts and (razclenitev_nadomestki.cpp) the fallback analyses.
//
// Every poll of the driver (PrekiniRazclenitev) also checks the sentence's
// time budget. A sentence whose budget runs out keeps what the chart found:
// its clauses get the fallback analyses of the largest constituents, and the
// text goes on as if the sentence had not been parsed further.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "base/core/kazalnik_napredka.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/odvisni_zacetek.h"
#include "platform/clock.h"

namespace {

// Word pronouns and forms that open an English clause with an implicit
// subject.
constexpr const char* kZaimkiEN[] = {
    "i",          "we",          "he",          "it",        "her",          "this",      "my",
    "that",       "that's",      "you're",      "i'm",       "he's",         "she's",     "you&rsquo;re",
    "i&rsquo;m",  "he&rsquo;s",  "she&rsquo;s", "she",       "you",          "they",      "i've",
    "that&rsquo;s", "she'd",     "you'd",       "anyone",    "your",         "i&rsquo;ve", "there"};

constexpr char kOsebekEN13[] = "(-PR4:(-ZBR:())),";
constexpr char kOsebekEN[] = "(-PRD:(-SFR:(-DSF:(-JED:(-OSZ----:[])))))";

// An empty constituent state: the fields and the tail cleared, the string
// empty (what lies past its length is never read).
void PocistiStanje(T_STANJE_ANALIZE_S* s) {
  std::memset(s, 0, offsetof(T_STANJE_ANALIZE_S, Niz));
  s->Niz[0] = 0;
  std::memset(s->Rep, 0, sizeof s->Rep);
}

}  // namespace

bool PrAnaliza1::PrekiniRazclenitev() {
  if (prekinjeno || ZahtevaPrekinitev()) {
    prekinjeno = 1;
    return true;
  }
  return false;
}

// The word census: a sentence mostly of unknown, foreign or marked words is
// not parsed; a long one of them gets "?" as its analysis.
bool PrAnaliza1::PopisBesedDovoliRazclenitev() {
  int32_t tuje = 0, oznacene = 0, druge = 0, dobre = 0;
  for (int32_t p = 0; p < steviloBesed; ++p) {
    if (VrstaBesede(p) != BESEDA_BESEDA) continue;
    if (SteviloBranj(p) == 0) {
      ++druge;
      continue;
    }
    const TOznakaBesede& b = *Branje(p, 0);
    if (!Zivo(b)) {
      ++dobre;
      continue;
    }
    const char* t = Oznaka(b);
    const size_t n = strnlen(t, 20);
    const char c18 = n > 18 ? t[18] : 0;
    if (c18 == 'y' || c18 == 'Y') {
      ++tuje;
    } else if (c18 == 'x') {
      ++oznacene;
    } else if (t[0] == 'O' && t[1] == 'x') {
      ++druge;
    } else if (kodaJezika == KODA_SL && (t[0] == 'D' || t[0] == 'E') && t[1] == '-') {
      ++druge;
    } else {
      ++dobre;
    }
  }
  const int32_t slabe = tuje + oznacene + druge;
  const bool dovoli = slabe <= 2 * dobre && ((dobre < 3 && slabe + dobre < 3) || slabe < 2 * dobre) &&
                      (dobre < 6 || slabe + 1 < dobre) && (dobre < 11 || slabe + 2 < dobre);
  if (!dovoli) {
    if (slabe + dobre > 2 && izhod != nullptr && izhodniStavek >= 0 && izhodniStavek < izhod->kapacitetaOdstavkov) {
      const int32_t odmik = izhod->DodajNiz("?");
      if (odmik > 0) izhod->besediloOdstavka[izhodniStavek] = odmik;
    }
    return false;
  }
  return tuje < 3;
}

void PrAnaliza1::ZdruziStavekSPrejsnjim(int32_t k) {
  if (k < 1 || k >= steviloStavkov) return;
  stavki[k - 1].Konec = stavki[k].Konec;
  stavki[k - 1].VrstaReza = stavki[k].VrstaReza;
  std::memmove(&stavki[k], &stavki[k + 1], sizeof(T_STAVEK_POVEDI) * static_cast<size_t>(steviloStavkov - k - 1));
  --steviloStavkov;
}

// A comparison clause ("kot ...", "tako kot ...") without a verb node in its
// chain of tentative clauses belongs to the clause before it; so does one
// that follows a word (no punctuation between) of a clause without a verb
// node: "Tako Janez kot Metka sta prisla", "Podobno kot pri X so vsi ...",
// where the verb after the comparison is the whole clause's.
void PrAnaliza1::ZdruziPrimerjalneStavke() {
  auto kot = [&](int32_t p) { return JeBeseda(p, "kot") || JeBeseda(p, "kakor"); };
  auto glagolMed = [&](int32_t od, int32_t doKonca) {
    for (int32_t q = std::max(od, 0); q < doKonca && q < meje::POLOZAJEV; ++q) {
      for (int32_t v = poved.PrvoVozlisce[q]; v < poved.PrvoVozlisce[q + 1]; ++v) {
        const char* o = vozlisca[v].Opis;
        if (o[0] == 'G' && std::strncmp(o, "GSE", 3) != 0 && std::strncmp(o, "GNE", 3) != 0 &&
            std::strncmp(o, "GPR", 3) != 0)
          return true;
      }
    }
    return false;
  };
  for (int32_t k = 1; k < steviloStavkov;) {
    const int32_t z = stavki[k].Zacetek;
    const bool primerjava = kot(z) || (JeBeseda(z, "tako") && z + 1 < steviloBesed && kot(z + 1));
    bool glagol = false;
    for (int32_t m = k; primerjava && !glagol && m < steviloStavkov; ++m) {
      glagol = glagolMed(stavki[m].Zacetek, stavki[m].Konec);
      if (stavki[m].VrstaReza == 0) break;
    }
    const bool poBrezglagolnem = primerjava && glagol && z > 0 && VrstaBesede(z - 1) == BESEDA_BESEDA &&
                                 !glagolMed(stavki[k - 1].Zacetek, stavki[k - 1].Konec);
    if (primerjava && (!glagol || poBrezglagolnem)) {
      ZdruziStavekSPrejsnjim(k);
    } else {
      ++k;
    }
  }
}

bool PrAnaliza1::PopolnaAnaliza(int32_t odstavek) const {
  if (izhod == nullptr || odstavek < 0 || odstavek >= izhod->kapacitetaOdstavkov) return false;
  const int32_t odmik = izhod->besediloOdstavka[odstavek];
  const char* t = odmik > 0 ? izhod->VrniNiz(odmik) : nullptr;
  return t != nullptr && *t != 0 && std::strcmp(t, "?") != 0;
}

// Whether the clause holds a word with a live verb reading.
bool PrAnaliza1::StavekZGlagolom(int32_t k) const {
  for (int32_t p = stavki[k].Zacetek; p < stavki[k].Konec; ++p)
    if (VrstaBesede(p) == BESEDA_BESEDA && ImaZivoBranje(p, "G")) return true;
  return false;
}

// One past the ")" that closes the node whose "(" is at t[p]; -1 when the
// text ends first.
static int32_t KonecVozlisca(const std::string& t, size_t p) {
  int32_t globina = 0;
  for (size_t i = p; i < t.size(); ++i) {
    if (t[i] == notacija::ODPRI) {
      ++globina;
    } else if (t[i] == notacija::ZAPRI && --globina == 0) {
      return static_cast<int32_t>(i + 1);
    }
  }
  return -1;
}

// The clause's analysis as fallback items ("/(-STC:" members ")"), for a
// join: none gives "", fallback items stay as they are, and a clause
// analysis gives the members of its first alternative's clause node. False
// when the analysis has no such form.
static bool KosiZaZdruzitev(const PrAnaliza1& a, int32_t k, std::string* kosi) {
  kosi->clear();
  if (a.stavki[k].Analiza <= 0) return true;
  if (a.izhod == nullptr) return false;
  const char* niz = a.izhod->VrniNiz(a.stavki[k].Analiza);
  if (niz == nullptr) return false;
  const std::string t(niz);
  if (t.empty() || t.rfind(notacija::kNadomestnaAnaliza, 0) == 0) {
    *kosi = t;
    return true;
  }
  // "*(-POV:(-ST..:members))": the clause node within the first alternative,
  // its label of any prefix ("(=STA" a candidate with a mode or form).
  constexpr size_t kGlava = 7;  // "*(-POV:"
  if (t.size() <= kGlava + 3 || t[0] != notacija::PRVA_ALTERNATIVA || t.compare(1, 6, "(-POV:") != 0 ||
      t[kGlava] != notacija::ODPRI || t.compare(kGlava + 2, 2, "ST") != 0)
    return false;
  const int32_t konec = KonecVozlisca(t, kGlava);
  const size_t dvopicje = t.find(':', kGlava);
  if (konec < 0 || dvopicje == std::string::npos || dvopicje + 1 >= static_cast<size_t>(konec)) return false;
  const std::string clani = t.substr(dvopicje + 1, static_cast<size_t>(konec) - 1 - (dvopicje + 1));
  if (!clani.empty()) *kosi = std::string(notacija::kNadomestnaAnaliza) + clani + notacija::ZAPRI;
  return true;
}

// A clause's analysis without its subjects: every "(-OSB:" node (of any
// prefix letter) gives way to what it holds.
static std::string BrezOsebkov(std::string t) {
  for (size_t p = t.find("OSB:"); p != std::string::npos; p = t.find("OSB:", p)) {
    if (p < 2 || t[p - 2] != notacija::ODPRI) {
      p += 4;
      continue;
    }
    const int32_t konec = KonecVozlisca(t, p - 2);
    if (konec < 0) break;
    t.erase(static_cast<size_t>(konec) - 1, 1);
    t.erase(p - 2, 6);
    p -= 2;
  }
  return t;
}

// Whether a clause continues a group after other clauses: its clauses are
// not joined.
static bool SkupinaSeNadaljuje(const PrAnaliza1& a) {
  for (int32_t k = 0; k < a.steviloStavkov; ++k)
    if (a.stavki[k].Zdruzitev == ZDRUZITEV_KASNEJE) return true;
  return false;
}

// The analysis of clause k, "" without one.
static const char* AnalizaStavka(const PrAnaliza1& a, int32_t k) {
  const char* t = a.stavki[k].Analiza > 0 && a.izhod != nullptr ? a.izhod->VrniNiz(a.stavki[k].Analiza) : nullptr;
  return t != nullptr ? t : "";
}

constexpr char kSklicDela[] = {notacija::ODPRI, notacija::SKLIC_DELA, 0};

// The highest output clause that an analysis of the sentence refers to by
// number ("(@c.i,c.i)"), -1 when none. A join shifts the output clauses
// from the joined one on, so the clauses a reference names stay before it.
static int64_t NajvisjiSklicaniStavek(const PrAnaliza1& a) {
  int64_t najvisji = -1;
  for (int32_t k = 0; k < a.steviloStavkov; ++k) {
    for (const char* p = std::strstr(AnalizaStavka(a, k), kSklicDela); p != nullptr; p = std::strstr(p + 2, kSklicDela)) {
      for (const char* q = p + 2;;) {
        int64_t c = 0;
        for (; *q >= '0' && *q <= '9'; ++q) c = std::min<int64_t>(c * 10 + (*q - '0'), INT32_MAX);
        najvisji = std::max(najvisji, c);
        if (*q == notacija::LOCILO_DELA_IZHODA)
          for (++q; *q >= '0' && *q <= '9'; ++q) {
          }
        if (*q != notacija::LOCILO_SOROJENCEV) break;
        ++q;
      }
    }
  }
  return najvisji;
}

// Clause c's readings are chosen now as the clause disambiguation would
// choose them later (when `razdvoumi`), and those left are marked kept, as
// the cross-clause step marks the readings of its clauses: the clause then
// writes its readings that step's way, so it can join a clause whose
// readings that step chose.
static void BranjaKotNadomestna(PrAnaliza1* a, int32_t c, bool razdvoumi) {
  T_STAVEK_POVEDI& s = a->stavki[c];
  const int32_t prva = a->prvaBeseda, besed = a->steviloBesed, odstranjenih = a->odstranjenaBranja;
  a->prvaBeseda = prva + s.Zacetek;
  a->steviloBesed = s.Konec - s.Zacetek;
  a->odstranjenaBranja = 0;
  if (razdvoumi && s.OznakaBranj != BRANJA_BREZ_BESED) a->RazdvoumiOznakeStavka(c);
  for (int32_t p = 0; p < a->steviloBesed; ++p)
    for (int32_t r = 0, n = a->SteviloBranj(p); r < n; ++r) {
      TOznakaBesede& b = *a->Branje(p, r);
      if (PrAnaliza1::Zivo(b)) b.idOznake |= BRANJE_OHRANJENO;
    }
  s.NadomestnaAnaliza = 1;
  a->prvaBeseda = prva;
  a->steviloBesed = besed;
  a->odstranjenaBranja = odstranjenih;
}

// Whether the first clause, verbless, stays apart from the clause after it:
// it is the start of a main clause that a dependent clause or an aside
// interrupts ("Vsebina poročila, ki je namenjeno ..., ni ..."), or a heading
// before a colon that a clause with a verb follows.
static bool PrviKosOstaneSam(PrAnaliza1& a) {
  if (OdpiraOdvisniStavek(a, 1)) return true;
  return a.JeBeseda(a.stavki[0].Konec - 1, ":") && a.StavekZGlagolom(1);
}

// In a sentence left without a complete analysis, the cuts of the clause
// splitter stand as its clauses; a piece without a verb (an aside between
// commas or in brackets, an apposition, a list's member, a heading's part)
// is no clause of its own and joins the clause before it (the first piece,
// the clause after it, unless PrviKosOstaneSam). A cut at a sentence-internal full stop stays; the
// two analyses join as fallback items, and a clause analysis that has no
// such form keeps its clause apart. Such a piece after the first loses its
// subjects (OsebkiBrezGlagola).
void PrAnaliza1::ZdruziStavkeBrezGlagola(bool razdvoumi) {
  if (SkupinaSeNadaljuje(*this)) return;
  const int64_t sklican = NajvisjiSklicaniStavek(*this);
  const int64_t prviIzhodni = izhod != nullptr ? izhod->steviloStavkov : 0;  // the output entry of clause 0
  std::string prvi, drugi;
  for (int32_t k = 0; k < steviloStavkov && steviloStavkov > 1;) {
    const int32_t j = k == 0 ? 1 : k;  // the clause that joins the one before it
    const bool pika = VrstaBesede(stavki[j].Zacetek - 1) == BESEDA_PIKA;
    // Clauses that refer to others' parts, or that a reference names or
    // follows, keep their numbers.
    const bool sklici = sklican >= prviIzhodni + j - 1 ||
                        std::strstr(AnalizaStavka(*this, j - 1), kSklicDela) != nullptr ||
                        std::strstr(AnalizaStavka(*this, j), kSklicDela) != nullptr;
    if (StavekZGlagolom(k) || pika || sklici || (k == 0 && PrviKosOstaneSam(*this)) ||
        !KosiZaZdruzitev(*this, j - 1, &prvi) || !KosiZaZdruzitev(*this, j, &drugi)) {
      ++k;
      continue;
    }
    // The joined analysis must fit a clause's text, as every fallback does.
    if (prvi.size() + drugi.size() >= static_cast<size_t>(meje::BESEDILO_STAVKA)) {
      ++k;
      continue;
    }
    if (k > 0) drugi = BrezOsebkov(drugi);
    // A joined clause writes every word's readings one way: where the
    // cross-clause step chose one side's readings, the other side's are
    // chosen now and marked as that step marks them.
    if (stavki[j - 1].NadomestnaAnaliza != stavki[j].NadomestnaAnaliza)
      BranjaKotNadomestna(this, stavki[j - 1].NadomestnaAnaliza == 0 ? j - 1 : j, razdvoumi);
    int32_t odmik = 0;
    if (!prvi.empty() || !drugi.empty()) {
      odmik = izhod->DodajNiz((prvi + drugi).c_str());
      if (odmik <= 0) return;  // the output is full: the clauses stay as they are
    }
    stavki[j - 1].Analiza = odmik;
    const int32_t brez = stavki[j - 1].OznakaBranj, z = stavki[j].OznakaBranj;
    stavki[j - 1].OznakaBranj = brez == BRANJA_MANJKAJO || z == BRANJA_MANJKAJO ? BRANJA_MANJKAJO
                                : brez == BRANJA_BREZ_BESED && z == BRANJA_BREZ_BESED ? BRANJA_BREZ_BESED
                                                                                        : BRANJA_VSA;
    stavki[j - 1].OdstranjenaBranja += stavki[j].OdstranjenaBranja;
    ZdruziStavekSPrejsnjim(j);
    if (k > 0) --k;
  }
}

// A clause without a verb has no predicate that a nominative could be the
// subject of: a piece after the first (an apposition, a list's member, an
// aside that stayed apart), whatever the form of its analysis, and every
// clause of a sentence without any verb (a heading, a reference, a list)
// lose their subjects. The first clause of a sentence with a verb keeps its
// own, which is often the subject of the clause after an inserted clause.
void PrAnaliza1::OsebkiBrezGlagola() {
  if (izhod == nullptr) return;
  bool glagol = false;
  for (int32_t k = 0; k < steviloStavkov && !glagol; ++k) glagol = StavekZGlagolom(k);
  for (int32_t k = 0; k < steviloStavkov; ++k) {
    const bool prvi = k == 0 || VrstaBesede(stavki[k].Zacetek - 1) == BESEDA_PIKA;
    if ((prvi && glagol) || stavki[k].Analiza <= 0 || StavekZGlagolom(k)) continue;
    const char* t = izhod->VrniNiz(stavki[k].Analiza);
    if (t == nullptr) continue;
    const std::string brez = BrezOsebkov(t);
    if (brez == t) continue;
    const int32_t odmik = izhod->DodajNiz(brez.c_str());
    if (odmik <= 0) return;  // the output is full: the analyses stay as they are
    stavki[k].Analiza = odmik;
  }
}

int32_t PrAnaliza1::AnalizirajPoved() {
  stevecZaporedij2 = 0;
  stevecOcen = 0;
  stevecKandidatov = 0;
  stevecPovezav = 0;
  steviloDelov = 0;
  steviloSklicevDelov = 0;
  uporabljenoBesedilDelov = 0;
  prekoracitev = 0;
  ocenaZaporedja = std::numeric_limits<int64_t>::min();
  dosezenaBeseda = -1;
  clenovPovedi = 0;
  // Every candidate node comes from a multi-word pattern: without patterns
  // there is nothing to parse. Sentences longer than the work record are
  // not parsed either.
  if (steviloVzorcev == 0 || steviloStavkov == 0) return 0;
  if (stavki[steviloStavkov - 1].Konec - stavki[0].Zacetek > meje::NAJDALJSA_POVED) return 0;
  if (!PopisBesedDovoliRazclenitev()) return 0;

  std::memset(&poved, 0, sizeof poved);
  poved.Zacetek = stavki[0].Zacetek;
  poved.Konec = stavki[steviloStavkov - 1].Konec;
  if (poved.Konec >= meje::POLOZAJEV || poved.Zacetek < 0) return 0;
  if (!ZagotoviObmocjaRazclenitve()) return 0;

  // The time limits: the host's (through the progress indicator) or ours.
  const uint64_t zdaj = ura ? ura() : plat::GetTickCount64();
  uint32_t cas = casPovediMs;
  RKazalnikNapredka* kazalnik = Nastavitve() ? Nastavitve()->kazalnik : nullptr;
  uint64_t rok = rokRazclenitve;
  if (kazalnik) {
    if (kazalnik->CasPovediMs() != 0) cas = kazalnik->CasPovediMs();
    if (kazalnik->RokRazclenitve() != 0) rok = kazalnik->RokRazclenitve();
  }
  if (rok != 0 && zdaj >= rok) {
    ++povediCezProracun;
    return 0;
  }
  rokPovedi = cas != 0 ? zdaj + cas : 0;
  if (rok != 0 && (rokPovedi == 0 || rok < rokPovedi)) rokPovedi = rok;
  casPotekel = false;

  int32_t rezultat = 0;
  // The cross-clause step's stop ends the sentence without fallbacks.
  if (RazclenjujOdZadaj() && ZdruziPoSklicih() == 0 && !prekinjeno) rezultat = NadomestneAnalize();
  if (prekinjeno && casPotekel) {
    // The budget, not a stop: end the parse with what the chart holds.
    rokPovedi = 0;
    casPotekel = false;
    if (!ZahtevaPrekinitev()) {
      prekinjeno = 0;
      ++povediCezProracun;
      rezultat = NadomestneAnalize();
    }
  }
  rokPovedi = 0;
  clenovPovedi = steviloClenov - 1;
  return rezultat;
}

// Steps from the candidate nodes to the parts of every clause start; false
// when the parse ends early (cancelled, budget spent or out of memory).
bool PrAnaliza1::RazclenjujOdZadaj() {
  steviloVozlisc = 0;
  for (int32_t p = poved.Zacetek; p < poved.Konec; ++p) {
    poved.StevilkaStavka[p] = 0;
    poved.VrstaRezaStavka[p] = 0;
    poved.PrvoVozlisce[p] = steviloVozlisc;
    const int32_t prej = steviloVozlisc;
    DodajVecbesednaVozlisca(p);
    bool dxm = false;
    for (int32_t v = prej; v < steviloVozlisc; ++v) dxm = dxm || std::strncmp(vozlisca[v].Opis, "DXM", 3) == 0;
    // Beside a date or time node a PRS node of kind "c" is not a unit.
    for (int32_t v = prej; dxm && v < steviloVozlisc; ++v) {
      char* o = vozlisca[v].Opis;
      if (std::strncmp(o, "PRS", 3) == 0 && o[17] == 'c') std::memcpy(o, "xxx", 3);
    }
  }
  poved.PrvoVozlisce[poved.Konec] = steviloVozlisc;
  if (kodaJezika == KODA_SL) ZdruziPrimerjalneStavke();

  for (int32_t k = 0; k < steviloStavkov; ++k) {
    const int32_t z = stavki[k].Zacetek, e = stavki[k].Konec;
    if (z >= 0 && z < meje::POLOZAJEV) poved.StevilkaStavka[z] = static_cast<uint8_t>(k + 1);
    if (e >= 0 && e < meje::POLOZAJEV) poved.VrstaRezaStavka[e] = static_cast<uint8_t>(stavki[k].VrstaReza);
  }
  steviloRezultatov = 0;
  shranjenihOcen = 0;
  klicevRazsiritve = 0;
  steviloClenov = 1;
  ++izmeneClenov;
  uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
  uporabljenoKopij = 1;
  uporabljenoPovzetkov = 0;
  zacetekZaporedja = poved.Zacetek;
  for (int32_t p = 0; p < meje::POLOZAJEV; ++p) {
    poved.EnotaPolozaja[p] = p;
    poved.IzbranoVozlisce[p] = -1;
  }

  std::unique_ptr<T_STANJE_ANALIZE_S> stanje(new (std::nothrow) T_STANJE_ANALIZE_S);
  std::unique_ptr<T_STANJE_ANALIZE> kandidat(new (std::nothrow) T_STANJE_ANALIZE);
  if (!stanje || !kandidat) return false;
  auto svezKandidat = [&](uint8_t stanjeAvtomata) {
    std::memset(kandidat.get(), 0, sizeof(T_STANJE_ANALIZE));
    kandidat->Okvir1 = &poved.Okvirji[0];
    kandidat->Okvir2 = &poved.Okvirji[1];
    kandidat->Okvir3 = &poved.Okvirji[2];
    kandidat->Niz = poved.Niz;
    kandidat->StanjeAvtomata = stanjeAvtomata;
    trenutniStavek = meje::STAVKOV;
    stevecZaporedij1 = 0;
    steviloRezultatov = 0;
    shranjenihOcen = 0;
    prekoracitev = 0;
  };

  const int32_t zacetekPovedi = poved.Zacetek;
  for (int32_t p = poved.Konec - 1; p >= zacetekPovedi; --p) {
    if (PrekiniRazclenitev()) return false;
    prviClenEnote[p] = steviloClenov;
    PocistiStanje(stanje.get());
    dodanihClenov = 0;
    stevecOcen = 0;
    NadaljujClen(p, p, stanje.get(), 0, -1);
    const int32_t poPrvem = steviloClenov;
    if (PrekiniRazclenitev()) return false;
    poved.Zacetek = p;

    if (!(p >= 1 && VrstaBesede(p - 1) != BESEDA_BESEDA && JeBeseda(p - 1, "!,") && kodaJezika == KODA_SL &&
          JeBeseda(p, "ki"))) {
      poved.MocnoOdprt = 0;
      svezKandidat(1);
      zacetekZaporedja = p;
      PoveziStavke(p, p, kandidat.get());
      if (PrekiniRazclenitev()) return false;
    }

    if (kodaJezika == KODA_EN) {
      bool zaimek = false;
      for (const char* z : kZaimkiEN) zaimek = zaimek || JeBeseda(p, z);
      for (int32_t r = 0, n = SteviloBranj(p); !zaimek && r < n; ++r) {
        const TOznakaBesede& b = *Branje(p, r);
        zaimek = Zivo(b) && Oznaka(b)[0] == 'S' && Oznaka(b)[1] == 'i';
      }
      if (zaimek) {
        svezKandidat(200);
        kandidat->Veznik = 'r';
        kandidat->Lastnosti |= 8 | 64;
        if (kandidat->DodajNiz(VrniParameterJezika(13) ? kOsebekEN13 : kOsebekEN, &prekoracitev) != 0) return false;
        const bool that = JeBeseda(p, "that") || JeBeseda(p, "that's");
        if (!that && !JeBeseda(p, "there")) {
          PoveziStavke(p, p, kandidat.get());
          if (PrekiniRazclenitev()) return false;
        }
        const int32_t k = poved.StevilkaStavka[p] - 1;
        if (p >= 1 && k >= 0) {
          const int32_t prvi = steviloDelov;
          ZgradiDele(1, k, 0, 0, 0, 0, 0, 0, nullptr, 1, nullptr, 0);
          if (PrekiniRazclenitev()) return false;
          if (JeBeseda(p, "that"))
            for (int32_t d = prvi; d < steviloDelov; ++d) deli[d].Ocena -= 10000000;
          DodajOdvisneStavke(prvi, steviloDelov);
          if (PrekiniRazclenitev()) return false;
        }
      }
    }

    if (steviloClenov > poPrvem) {
      PocistiStanje(stanje.get());
      NadaljujClen(p, p, stanje.get(), 0, poPrvem);
      if (PrekiniRazclenitev()) return false;
    }

    const int32_t k = poved.StevilkaStavka[p] - 1;
    if (k >= 0 && k < steviloStavkov) {
      if (!ZgradiDeleZacetkaStavka(p, k)) return false;
    }
    poved.Zacetek = zacetekPovedi;
  }
  return true;
}

// At a clause start: nested constituents withdrawn, the two passes of the
// part builders, the connective part; false when the parse ends early.
bool PrAnaliza1::ZgradiDeleZacetkaStavka(int32_t p, int32_t k) {
  // A wide complete constituent hides the complete ones nested in it.
  int32_t najsirsi = -1;
  for (int32_t c = 1; c < steviloClenov; ++c) {
    const T_CLEN_ANALIZE& e = cleni[c];
    if (e.Stopnja != STOPNJA_CLENA_KONCAN || (e.ZastaviceBesede & (2 | 32 | 64)) != (2 | 32 | 64) || e.Raven <= 3)
      continue;
    if (najsirsi < 0 || e.Konec - e.Zacetek > cleni[najsirsi].Konec - cleni[najsirsi].Zacetek) najsirsi = c;
  }
  if (najsirsi >= 0 && cleni[najsirsi].Konec - cleni[najsirsi].Zacetek > 10) {
    const int32_t z = cleni[najsirsi].Zacetek, e = cleni[najsirsi].Konec;
    for (int32_t c = 1; c < steviloClenov; ++c) {
      T_CLEN_ANALIZE& n = cleni[c];
      if (n.Stopnja == STOPNJA_CLENA_KONCAN && (n.ZastaviceBesede & CLEN_POPOLN) && n.Zacetek > z && n.Konec < e)
        n.Stopnja = STOPNJA_CLENA_UMAKNJEN;
    }
    ++izmeneClenov;
  }

  const int32_t odpiranje =
      p == stavki[0].Zacetek && vhodniStavek >= 1 && vhodniStavek - 1 < vhod->steviloOdstavkov &&
              (vhod->zastaviceOdstavka[vhodniStavek - 1] & 4)
          ? 2
          : 0;
  const int32_t prvi = steviloDelov;
  for (int32_t nacin = 1; nacin <= 2; ++nacin) {
    poved.Zacetek = p;
    poved.MocnoOdprt = stavki[k].MocnoOdprt;
    zacetekZaporedja = p;
    const int32_t prej = steviloDelov;
    ZgradiDele(nacin, k, 0, odpiranje, 0, 0, 0, 0, nullptr, 0, nullptr, 0);
    if (PrekiniRazclenitev()) return false;
    DopolniDele(prej, steviloDelov, nacin == 1 ? 1 : 0);
    if (PrekiniRazclenitev()) return false;
    DodajOdvisneStavke(prej, steviloDelov);
    if (PrekiniRazclenitev()) return false;
  }
  if (steviloDelov == prvi && kodaJezika == KODA_SL) DodajPovezovalniDel(p, k);
  DodajOdvisneStavke(prvi, steviloDelov);
  return !PrekiniRazclenitev();
}
