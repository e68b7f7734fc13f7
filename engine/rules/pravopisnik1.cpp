/*
 * Checks an analysed chunk sentence by sentence and gathers the findings in the caller's error
 * list. Preveri sets up the list and a zeroed mark for each reading, judges whether a paragraph is
 * foreign, and hands its sentences in order to PreveriPoved, which runs the rule families and ends
 * with PreveriLocila. The current text, analysis and sentence bounds are kept in fields that these
 * steps share, so one checker object serves one check at a time. The constructor fills lemma id
 * tables shared by the whole process.
 */
#include "engine/rules/pravopisnik1.h"

#include <cstring>
#include <new>

#include "base/core/kazalnik_napredka.h"
#include "base/core/sinhronizator.h"
#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/lexicon/globalni_objekti.h"
#include "engine/rules/besede.h"
#include "engine/rules/skladnja.h"

// A pattern's place here is also the place of its id in IdiVzorcevLem. The groups lie at 0-10,
// 11-17, 18-29, 30-41, 42-59 and 60-71, so an insertion shifts every later id, and
// STEVILO_VZORCEV_LEM must change with it.
const char* const VzorciLem[STEVILO_VZORCEV_LEM] = {
    // Language nouns.
    "sloven&scaron;&ccaron;ina+Soz*", "angle&scaron;&ccaron;ina+Soz*", "nem&scaron;&ccaron;ina+Soz*",
    "franco&scaron;&ccaron;ina+Soz*", "italijan&scaron;&ccaron;ina+Soz*", "hrva&scaron;&ccaron;ina+Soz*",
    "srb&scaron;&ccaron;ina+Soz*", "latin&scaron;&ccaron;ina+Soz*", "nizozem&scaron;&ccaron;ina+Soz*",
    "&scaron;pan&scaron;&ccaron;ina+Soz*", "arab&scaron;&ccaron;ina+Soz*",
    // Weekdays.
    "ponedeljek+Som*", "torek+Som*", "sreda+Soz*", "&ccaron;etrtek+Som*", "petek+Som*", "sobota+Soz*",
    "nedelja+Soz*",
    // Months in the genitive, as in a date.
    "januarja+R*", "februarja+R*", "marca+R*", "aprila+R*", "maja+R*", "junija+R*", "julija+R*", "avgusta+R*",
    "septembra+R*", "oktobra+R*", "novembra+R*", "decembra+R*",
    // Month nouns.
    "januar+Som*", "februar+Som*", "marec+Som*", "april+Som*", "maj+Som*", "junij+Som*", "julij+Som*",
    "avgust+Som*", "september+Som*", "oktober+Som*", "november+Som*", "december+Som*",
    // Language names.
    "angle&scaron;ki jezik+Som*", "slovenski jezik+Som*", "arabski jezik+Som*", "bolgarski jezik+Som*",
    "&ccaron;e&scaron;ki jezik+Som*", "finski jezik+Som*", "francoski jezik+Som*", "gr&scaron;ki jezik+Som*",
    "hebrejski jezik+Som*", "hrva&scaron;ki jezik+Som*", "hrvatski jezik+Som*", "irski jezik+Som*",
    "italijanski jezik+Som*", "japonski jezik+Som*", "kitajski jezik+Som*", "latinski jezik+Som*",
    "nem&scaron;ki jezik+Som*", "srbski jezik+Som*",
    // Others written small inside a sentence.
    "jaz+Z*", "evro+Som*", "bo&zcaron;i&ccaron;+Som*", "martinovo+Sos*", "silvestrovo+Sos*", "valentinovo+Sos*",
    "gregorjevo+Sos*", "novo leto+Sos*", "bo&zcaron;i&ccaron;ni prazniki+Som*", "sv.+P*", "silvester+Som*",
    "martinovanje/2martinovati+Sos*"};
int32_t IdiVzorcevLem[STEVILO_VZORCEV_LEM] = {};

const char* const PosebniVzorci[STEVILO_POSEBNIH_VZORCEV] = {
    "v (m)+D*",  "v (t)+D*",   "iz (r)+D*",     "na (m)+D*",      "na (t)+D*",     "z (r)+D*",     "oziroma+V*",
    "oz.+V*",    "odstavek+S*", "kot+V*",       "kakor+V*",       "nebo+Sos*",     "pod (t)+D*",   "za (t)+D*",
    "pred (t)+D*", "ob (t)+D*", "&ccaron;ez (t)+D*", "med (t)+D*", "med d (t)+D*",  "med m (t)+D*", "nad (t)+D*",
    "po (t)+D*", "skozi (t)+D*", "ta (s)+Zk*",  "biti+G*"};
int32_t IdiPosebnihVzorcev[STEVILO_POSEBNIH_VZORCEV] = {};

namespace {

// The patterns' places by hash, built once: the rules ask for these ids per
// reading. One pass over the text hashes it (no length first), and a slot
// holds the place + 1 of the first of equal patterns; 0 is empty.
struct PolozajiVzorcev {
  static constexpr uint32_t VELIKOST = 64;  // a power of two, over twice the patterns
  // At most 25 of the 64 slots fill up, so a probe for an unknown pattern ends at an empty slot;
  // in a full table it would never end.
  static_assert(VELIKOST >= 2 * STEVILO_POSEBNIH_VZORCEV, "the table needs free slots");
  int32_t mesta[VELIKOST] = {};

  static uint32_t Razprsi(const char* t) {
    uint32_t h = 2166136261u;
    for (; *t; ++t) h = (h ^ static_cast<unsigned char>(*t)) * 16777619u;
    return h;
  }
  PolozajiVzorcev() {
    for (int32_t i = 0; i < STEVILO_POSEBNIH_VZORCEV; ++i) {
      uint32_t h = Razprsi(PosebniVzorci[i]) & (VELIKOST - 1);
      // A slot taken by a different pattern sends the search to the next one, and the mask wraps
      // 63 back to 0.
      while (mesta[h] != 0 && std::strcmp(PosebniVzorci[mesta[h] - 1], PosebniVzorci[i]) != 0)
        h = (h + 1) & (VELIKOST - 1);
      if (mesta[h] == 0) mesta[h] = i + 1;
    }
  }
  // The place of the pattern, or -1.
  int32_t Najdi(const char* vzorec) const {
    // Must probe just as the constructor does, or a pattern moved on by a collision would be
    // missed. The pattern at place 0 is stored as 1 and returned as 0.
    for (uint32_t h = Razprsi(vzorec) & (VELIKOST - 1); mesta[h] != 0; h = (h + 1) & (VELIKOST - 1))
      if (std::strcmp(PosebniVzorci[mesta[h] - 1], vzorec) == 0) return mesta[h] - 1;
    return -1;
  }
};

}  // namespace

int32_t IdPosebnegaVzorca(const char* vzorec) {
  // Built on the first call, even with several threads. It holds places, not ids, so it stays
  // valid when a later checker refills IdiPosebnihVzorcev.
  static const PolozajiVzorcev kPolozaji;
  if (vzorec == nullptr) return 0;
  const int32_t i = kPolozaji.Najdi(vzorec);
  // A known pattern gives 0 too while its id is still 0, as before the first checker has filled
  // the table.
  return i >= 0 ? IdiPosebnihVzorcev[i] : 0;
}

namespace {

int32_t Razresi(PrZbirka* zbirka, const char* vzorec) {
  int32_t idGesla = 0, idOznake = 0;
  zbirka->NajdiGesloPoVzorcu(vzorec, &idGesla, &idOznake);
  return idGesla;
}

// The identity of the lexicon data the shared lemma tables were last filled
// from (under OdsekPravopisnika); 0 never filled.
uint64_t identitetaTabel = 0;


}  // namespace

PrPravopisnik1::PrPravopisnik1(PrZbirka* zbirka) : PrPravopisnik(zbirka) {
  stanje = 99;
  if (zbirka) {
    // The tables are shared by every checker; OdsekPravopisnika guards them.
    // The look-ups use this checker's own lexicon object, so they run
    // before the lock, and checkers opened at once do not wait on each
    // other's look-ups.
    // Each connection opens its own checker; when the tables were last
    // filled from the same lexicon data they are left as they are.
    const uint64_t identiteta = zbirka->IdentitetaPodatkov();
    RNevarenOdsek& odsek = OdsekPravopisnika;
    odsek.Cakaj();
    const bool veljavne = identitetaTabel == identiteta;
    odsek.Sprosti();
    if (!veljavne) {
      int32_t lem[STEVILO_VZORCEV_LEM], posebni[STEVILO_POSEBNIH_VZORCEV];
      for (int32_t i = 0; i < STEVILO_VZORCEV_LEM; ++i) lem[i] = Razresi(zbirka, VzorciLem[i]);
      for (int32_t i = 0; i < STEVILO_POSEBNIH_VZORCEV; ++i) posebni[i] = Razresi(zbirka, PosebniVzorci[i]);
      odsek.Cakaj();
      std::memcpy(IdiVzorcevLem, lem, sizeof lem);
      std::memcpy(IdiPosebnihVzorcev, posebni, sizeof posebni);
      // Set under the same lock as the two copies, so a checker that finds its own identity here
      // can count on both tables being filled.
      identitetaTabel = identiteta;
      odsek.Sprosti();
    }
  }
  stanje = 0;
}

// The marks belong to this checker alone, as copying is deleted in the base; before the first
// Preveri the pointer is null, which delete[] accepts.
PrPravopisnik1::~PrPravopisnik1() { delete[] OznakeBranj; }

// The options are written into the lexicon's settings, so other readers of those settings see the
// change too. Without a lexicon idLemeBiti stays 0.
void PrPravopisnik1::NastaviJezik(const char* lemaBiti) {
  if (zbirka == nullptr) return;
  if (zbirka->nastavitve)
    for (int32_t& moznost : zbirka->nastavitve->moznostiPravopisnika) moznost = 1;
  idLemeBiti = zbirka->NajdiLemo(lemaBiti, 'G');
}

// The text and analysis come from the fields that Preveri and PreveriPoved set, so a rule may call
// this only while a check is running.
int32_t PrPravopisnik1::Dodaj(PrNapakeBesedila* napake, int32_t koda, int32_t raven, int32_t prva,
                              int32_t stevilo, int32_t vrsta, const char* predlog) {
  if (napake == nullptr) return 0;
  return napake->DodajNapako(koda, raven, prva, stevilo, vrsta, predlog, zbirka ? zbirka->nastavitve : nullptr,
                             besediloPreverjanja, analizaPreverjanja);
}

// Each word votes through its first reading only. A word with no reading counts as foreign;
// punctuation and readings with a negative tag id have no vote. Otherwise the tag decides, by its
// letter at 18 or its beginning.
void PrPravopisnik1::JeTujOdstavek(const PrPodatkiBesedila* analiza, int32_t prvaBeseda, int32_t steviloBesed) {
  int32_t tuje = 0, domace = 0;
  for (int32_t i = prvaBeseda; i < prvaBeseda + steviloBesed && i < analiza->steviloBesed; ++i) {
    if (besede::JeLocilo(analiza, i)) continue;
    const TOznakaBesede* b = besede::Branje(analiza, i, 0);
    if (b == nullptr) {
      ++tuje;
      continue;
    }
    if (static_cast<int32_t>(b->idOznake) < 0) continue;
    const char* t = besede::Oznaka(zbirka, b);
    const char c18 = besede::Znak(t, 18);
    if (c18 == 'y' || c18 == 'Y' || c18 == 'x' || t[0] == 'E' || std::strncmp(t, "Ox", 2) == 0 ||
        std::strncmp(t, "D-", 2) == 0)
      ++tuje;
    else
      ++domace;
  }
  // Foreign words must be more than double the native ones, or a plain majority once there are
  // over three. With 5 against 4 the second test gives 1; with 3 against 2 both fail; one foreign
  // word alone gives 1.
  TujOdstavek = (tuje > 2 * domace || (tuje > 3 && tuje > domace)) ? 1 : 0;
}

T_KODA PrPravopisnik1::Preveri(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                               PrPodatkiBesedila* zetoni) {
  if (analiza == nullptr || napake == nullptr || besedilo == nullptr) return Koda(0x80000003);
  RKazalnikNapredka* kazalnik = zbirka && zbirka->nastavitve ? zbirka->nastavitve->kazalnik : nullptr;
  if (kazalnik) {
    if (kazalnik->AliPrekini()) return KODA_PRAVOPISNIK_USTAVLJEN;
    kazalnik->NastaviObseg(0, analiza->steviloStavkov);
    kazalnik->NastaviPolozaj(0);
  }
  if (napake->Vzpostavi(analiza->steviloStavkov + 2, 10000, 100) < 0) return Koda(0x80A00001);

  // The families rely on one mark per reading; without them the check
  // cannot run, and says so rather than reporting a clean chunk.
  delete[] OznakeBranj;
  // The trailing () zeroes the marks, so every reading starts live. The extra element keeps the
  // array non-empty when there are no readings, and a failed allocation leaves null here, not a
  // pointer to the freed array.
  OznakeBranj = new (std::nothrow) int32_t[static_cast<size_t>(analiza->steviloOznak) + 1]();
  steviloOznakBranj = OznakeBranj ? analiza->steviloOznak + 1 : 0;
  if (OznakeBranj == nullptr) return Koda(0x80A00001);

  besediloPreverjanja = besedilo;
  analizaPreverjanja = analiza;
  int32_t indeksi[2000];
  for (int32_t o = 0; o < analiza->steviloOdstavkov; ++o) {
    const int32_t prvi = analiza->prviStavekOdstavka[o];
    const int32_t n = analiza->steviloStavkovOdstavka[o];
    // Skips a paragraph that does not fit the chunk, without the overflow that prvi + n could
    // bring: with 10 sentences, prvi 8 and n 3, 3 > 2 skips it.
    if (prvi < 0 || n <= 0 || prvi >= analiza->steviloStavkov || n > analiza->steviloStavkov - prvi) continue;
    prviStavekOdstavka = prvi;
    steviloStavkovOdstavka = n;
    const int32_t zadnji = prvi + n - 1;
    const int32_t prvaBeseda = analiza->prvaBesedaStavka[prvi];
    JeTujOdstavek(analiza, prvaBeseda,
                  analiza->prvaBesedaStavka[zadnji] + analiza->steviloBesedStavka[zadnji] - prvaBeseda);
    std::memset(PokritePovedi, 0, sizeof PokritePovedi);

    for (int32_t j = prvi; j <= zadnji; ++j) {
      if (kazalnik) {
        if (kazalnik->AliPrekini()) return KODA_PRAVOPISNIK_USTAVLJEN;
        kazalnik->NastaviPolozaj(j);
      }
      const int32_t prejNapak = napake->steviloNapak;
      const T_KODA koda = PreveriPoved(besedilo, analiza, napake, j, zetoni);
      if (koda != 0) return koda;
      const char* a = besede::AnalizaStavka(analiza, j);
      if (a[0] == '*') {
        const int32_t m = ZberiIndekseBesed(a, indeksi, 2000, 0);
        // The parse may hold words of later sentences. One such word is enough to mark a sentence
        // as covered: with od 12 and 5 words, index 14 falls within 12 to 16. Sentences with
        // oznakaStavka set are passed over, and those from index 100 on have no place in
        // PokritePovedi.
        for (int32_t k = j + 1; k <= zadnji && k < NAJVEC_POKRITIH_POVEDI; ++k) {
          if (PokritePovedi[k] || analiza->oznakaStavka[k]) continue;
          const int32_t od = analiza->prvaBesedaStavka[k], doBesede = od + analiza->steviloBesedStavka[k];
          for (int32_t x = 0; x < m; ++x)
            if (indeksi[x] >= od && indeksi[x] < doBesede) {
              PokritePovedi[k] = 1;
              break;
            }
        }
      }
      napake->DodajPovzetekStavka(prejNapak, napake->steviloNapak - prejNapak);
    }
  }
  return 0;
}

// The sentence fields are set before any family runs, since JeBesedaNaMestu counts its words from
// prvaBesedaStavka.
T_KODA PrPravopisnik1::PreveriPoved(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                    int32_t stavek, PrPodatkiBesedila* zetoni) {
  if (analiza == nullptr || stavek < 0 || stavek >= analiza->steviloStavkov) return 0;
  besediloPreverjanja = besedilo;
  analizaPreverjanja = analiza;
  prvaBesedaStavka = analiza->prvaBesedaStavka[stavek];
  steviloBesedStavka = analiza->steviloBesedStavka[stavek];
  PreveriVejiceMedStavki(besedilo, analiza, napake, stavek, zetoni);
  const bool razclenjen = besede::AnalizaStavka(analiza, stavek)[0] == '*';
  if (razclenjen) {
    PreveriZacetnice(besedilo, analiza, stavek, zetoni);
    // With oznakaStavka set, a parsed sentence also skips the word-level families, because
    // PreveriSkladnjo is what calls them.
    if (!analiza->oznakaStavka[stavek]) PreveriSkladnjo(besedilo, analiza, napake, stavek, zetoni);
  } else {
    PreveriZacetnice(besedilo, analiza, stavek, zetoni);
    PreveriBesede(besedilo, analiza, napake, stavek, zetoni);
  }
  PreveriDatume(besedilo, analiza, napake, stavek, zetoni);
  // Taken after the dates, so only what PreveriLocila adds counts below; a record made directly by
  // an earlier step does not hold back error 20.
  const int32_t prej = napake ? napake->steviloNapak : 0;
  PreveriLocila(besedilo, analiza, napake, stavek, zetoni);
  const bool dodano = napake && napake->steviloNapak != prej;
  const bool samoLocilo = steviloBesedStavka == 1 && besede::JeLocilo(analiza, prvaBesedaStavka);
  // The fallback for an unparsed sentence on which PreveriLocila reported nothing: error 20 over
  // all its words. An empty sentence or a lone punctuation mark gets none, nor does a KODA_SQ
  // lexicon.
  if (!dodano && !razclenjen && !samoLocilo && steviloBesedStavka > 0 && zbirka && zbirka->izvornaKoda != KODA_SQ)
    Dodaj(napake, 20, 1, prvaBesedaStavka, steviloBesedStavka, 0, nullptr);
  return 0;
}

// The word-level families in their order: implausible readings and comma
// candidates, then the marks, then agreement.
void PrPravopisnik1::PreveriBesede(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                   int32_t stavek, PrPodatkiBesedila* zetoni) {
  for (const int32_t nacin : {1, 0, 2}) PreveriBrezAnalize(besedilo, analiza, napake, stavek, zetoni, nacin);
}

// A parsed clause: the rules over its analysis, then the same word-level
// families as for a clause without a parse, over the readings the analysis
// wrote (its preferred ones first), since the rules over the parse do not
// yet cover agreement and government word by word.
int32_t PrPravopisnik1::PreveriSkladnjo(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                        int32_t stavek, PrPodatkiBesedila* zetoni) {
  const int32_t koda = RSkladnja(*this, besedilo, analiza, napake, stavek).Preveri();
  PreveriBesede(besedilo, analiza, napake, stavek, zetoni);
  return koda;
}
int32_t PrPravopisnik1::PrijaviJezikovnoNapako(int32_t, int32_t, int32_t, const char*, PrPodatkiBesedila*,
                                               PrNapakeBesedila*, int32_t, PrPodatkiBesedila*) {
  return 0;
}
int32_t PrPravopisnik1::PreveriVejiceMedStavki(const char*, PrPodatkiBesedila*, PrNapakeBesedila*, int32_t,
                                               PrPodatkiBesedila*) {
  return 0;
}
int32_t PrPravopisnik1::OznaciUjemanje(int32_t, const char*, PrPodatkiBesedila*, PrNapakeBesedila*, int32_t,
                                       int32_t) {
  return 0;
}
void PrPravopisnik1::OznaciDeleznike(const char*, PrPodatkiBesedila*, PrNapakeBesedila*, int32_t, int32_t, int32_t,
                                     int32_t, int32_t) {}

// Position a is checked against the chunk's words, not the sentence's, so it can reach into a
// neighbouring sentence.
int32_t PrPravopisnik1::JeBesedaNaMestu(int32_t a, const char* t, const char* besedilo,
                                        const PrPodatkiBesedila* analiza, int32_t n) const {
  if (t == nullptr || analiza == nullptr || besedilo == nullptr) return 0;
  if (n < 1) n = 1;
  const int32_t prva = prvaBesedaStavka + a, zadnja = prva + n - 1;
  if (prva < 0 || zadnja >= analiza->steviloBesed) return 0;
  const bool tocno = t[0] == '!' || n > 1;
  if (t[0] == '!') ++t;
  // The span includes the blanks between the words, so the spacing must match as well: starts 10
  // and 14 with a last length of 2 give 6, which fits "kot da", while a second blank gives 7 and
  // fails.
  const int32_t dolzina = analiza->zacetekBesede[zadnja] + analiza->dolzinaBesede[zadnja] -
                          analiza->zacetekBesede[prva];
  if (dolzina < 0 || static_cast<size_t>(dolzina) != std::strlen(t)) return 0;
  const char* w = besedilo + analiza->zacetekBesede[prva];
  for (int32_t k = 0; k < dolzina; ++k) {
    char x = w[k], y = t[k];
    if (!tocno) {
      if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
      if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) return 0;
  }
  return 1;
}
