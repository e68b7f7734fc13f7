/*
 * Runs a chunk of text, or a batch of chunks, through the language stages up to a chosen level:
 * segmenter, tagger, analyser and checker. Each level's object adds one stage to the level below,
 * so set-up climbs from the lexicon upwards and closing goes back down. The public calls of all
 * levels end in two shared drivers, one for a single chunk and one for a batch, which clear the
 * paragraph data, run the stages in order and leave at the first failure or stop. While they run,
 * a temporary progress indicator gives each stage its share of the whole range.
 */
#include "engine/interface/ltx_stopnje.h"

#include <new>

#include "base/core/din_tabela.h"
#include "base/core/kazalnik_napredka.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_pogon.h"
#include "engine/interface/stopnje.h"
#include "engine/interface/ustvari_pravopisnik.h"

namespace {

// Levels, lowest first.
enum Raven { REZALNIK, OZNACEVALNIK, ANALIZATOR, PRAVOPISNIK };

// Indexed by Raven, so the order must follow the enum.
constexpr T_KODA kManjkajoca[] = {LTX_NAPAKAREZALNIKA, LTX_NAPAKAOZNACEVALNIKA, LTX_NAPAKAANALIZATORJA,
                                  LTX_NAPAKAPRAVOPISNIKA};

// The band of the progress range 0..1000 that each stage owns at a level.
struct Pas {
  int64_t od, do_;
};
// Rows are levels and columns are stages; the bands of a row join up and end at 1000. At the
// checker level the tagger reports within 100..300. Stages a level does not run have empty
// entries.
constexpr Pas kPasovi[4][4] = {
    {{0, 1000}, {}, {}, {}},
    {{0, 333}, {333, 1000}, {}, {}},
    {{0, 142}, {142, 428}, {428, 1000}, {}},
    {{0, 100}, {100, 300}, {300, 700}, {700, 1000}},
};

// Saturates instead of truncating: "no limit" (all ones) stays the largest value, while a plain
// cast would turn 0x100000005 into a limit of 5.
uint32_t Meja32(uint64_t meja) { return meja > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(meja); }

// The stage's answer in the engine's terms: a failure becomes the level's
// code, the stop code 0x01200020, anything else 0 (go on).
T_KODA Preslikaj(T_KODA odgovor, T_KODA napaka, T_KODA ustavitev) {
  // Failures are negative. The stop code is positive, so the drivers test for anything but 0 to
  // end a run, not just for negative codes.
  if (odgovor < 0) return napaka;
  if (odgovor == ustavitev) return LTX_USTAVLJENO;
  return 0;
}

// Installs a progress indicator of the level's own in place of the settings'
// one for the time of a call (not at the segmenter level) and sets the
// window of each stage's band.
class KazalnikRavni {
 public:
  // The indicator is built on the settings' current one, which is also remembered so that it can
  // be put back. At the segmenter level the settings are not touched and the stage reports
  // straight to the caller's indicator.
  KazalnikRavni(T_LTXNASTAVITVE& nastavitve, Raven raven)
      : nastavitve_(nastavitve), raven_(raven), kazalnik_(nastavitve.kazalnik), stars_(nastavitve.kazalnik) {
    if (raven_ == REZALNIK) return;
    kazalnik_.zacetekStarsa = 0;
    kazalnik_.konecStarsa = 1000;
    if (stars_) stars_->NastaviObseg(0, 1000);
    nastavitve_.kazalnik = &kazalnik_;
  }
  // Runs on every way out of a driver, early returns included; without it the settings would keep
  // pointing at a local object that no longer exists.
  ~KazalnikRavni() {
    if (raven_ != REZALNIK) nastavitve_.kazalnik = stars_;
  }
  KazalnikRavni(const KazalnikRavni&) = delete;
  KazalnikRavni& operator=(const KazalnikRavni&) = delete;

  // Must be called before the stage it names starts. At the segmenter level it changes an
  // indicator that is not installed, so it has no effect there.
  void Stopnja(int stopnja) {
    kazalnik_.zacetekOkna = kPasovi[raven_][stopnja].od;
    kazalnik_.konecOkna = kPasovi[raven_][stopnja].do_;
  }

 private:
  T_LTXNASTAVITVE& nastavitve_;
  Raven raven_;
  RGlobalniKazalnikNapredka kazalnik_;
  RKazalnikNapredka* stars_;
};

// Borrowed pointers for one call; the level objects own the stages. A level passes null for the
// stages above it.
struct Stopnje {
  PrRezalnik* rezalnik;
  PrOznacevalnik* oznacevalnik;
  PrAnaliza* analizator;
  PrPravopisnik* pravopisnik;
};

// Checks every stage up to the level and ignores higher ones: the analyser level needs three
// pointers and does not look at the checker.
bool ImaStopnje(const Stopnje& s, Raven raven) {
  return s.rezalnik && (raven < OZNACEVALNIK || s.oznacevalnik) && (raven < ANALIZATOR || s.analizator) &&
         (raven < PRAVOPISNIK || s.pravopisnik);
}

// Runs one chunk and leaves its results in the object's own podatkiOdstavka. Whatever the level,
// the final words and sentences are in `analiza`; `napake` is filled at the checker level alone.
T_KODA IzvediKos(RLTXRezalnik& o, const Stopnje& s, Raven raven, const char* besedilo, uint32_t dolzina,
                 T_LTXVRSTAODSTAVKA vrsta, uint64_t meja, const T_DoLoCeNiRaZrEz* razrezi) {
  // Tested before anything is cleared, so the previous results survive this refusal. The code is
  // that of the requested level, even when it is a lower stage that is missing.
  if (!ImaStopnje(s, raven)) return kManjkajoca[raven];
  RLTXPodatkiOdstavka& p = o.podatkiOdstavka;
  const T_KODA ponastavljeno = p.Pocisti();
  if (ponastavljeno < 0) return ponastavljeno;
  KazalnikRavni kazalnik(o.nastavitve, raven);
  // The segmenter and tagger write the analysis record at their own levels
  // and the token record when a later stage follows.
  PrPodatkiBesedila* zetoni = raven >= ANALIZATOR ? &p.zetoni : &p.analiza;
  // The limit belongs to the last stage that writes `analiza`'s segmentation: the segmenter
  // applies it at the two lower levels, while from the analyser up it runs unlimited and the
  // analyser gets the limit.
  const uint32_t mejaRezalnika = raven >= ANALIZATOR ? UINT32_MAX : Meja32(meja);

  kazalnik.Stopnja(0);
  T_KODA koda = Preslikaj(s.rezalnik->Razrezi(zetoni, besedilo, dolzina, mejaRezalnika, vrsta, razrezi),
                          raven == REZALNIK ? LTX_OZNACEVALNIKSPODLETEL : LTX_REZALNIKSPODLETEL,
                          KODA_REZALNIK_USTAVLJEN);
  // A failure and a stop both end the run here; what the stage has already written stays in the
  // records.
  if (koda != 0 || raven == REZALNIK) return koda;
  kazalnik.Stopnja(1);
  koda = Preslikaj(s.oznacevalnik->Oznaci(zetoni, besedilo, razrezi), LTX_OZNACEVALNIKSPODLETEL,
                   KODA_OZNACEVALNIK_USTAVLJEN);
  if (koda != 0 || raven == OZNACEVALNIK) return koda;
  kazalnik.Stopnja(2);
  // Reads the token record and writes the analysis record, which is why the two must be separate
  // from this level on.
  koda = Preslikaj(s.analizator->Analiziraj(besedilo, &p.zetoni, &p.analiza, Meja32(meja), o.vrstaAnalize),
                   LTX_ANALIZATORSPODLETEL, KODA_ANALIZATOR_USTAVLJEN);
  if (koda != 0 || raven == ANALIZATOR) return koda;
  kazalnik.Stopnja(3);
  return Preslikaj(s.pravopisnik->Preveri(besedilo, &p.analiza, &p.napake, &p.zetoni), LTX_PRAVOPISNIKSPODLETEL,
                   KODA_PRAVOPISNIK_USTAVLJEN);
}

// The batch form of IzvediKos. It goes stage by stage, not chunk by chunk: all chunks are
// segmented before the first is tagged. There is one code for the whole batch, so a failure does
// not tell which chunk caused it.
T_KODA IzvediVec(RLTXRezalnik& o, const Stopnje& s, Raven raven, uint64_t n, RLTXPodatkiOdstavka* const* podatki,
                 const char* const* besedila, const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste,
                 const uint64_t* meje, const T_DoLoCeNiRaZrEz* const* razrezi) {
  if (!ImaStopnje(s, raven)) return kManjkajoca[raven];
  // The stages take a 32-bit count; a larger batch is refused before anything is allocated or
  // cleared.
  if (n > UINT32_MAX) return LTX_NIPOMNILNIKA;
  const uint32_t n32 = static_cast<uint32_t>(n);
  RDinTabela<PrPodatkiBesedila*> analize(n), zetoni(n);
  RDinTabela<PrNapakeBesedila*> napake(n);
  // `meje` may be null, meaning no limits at all; the table then stays empty and the stages get
  // null.
  RDinTabela<uint32_t> meje32(meje ? n : 0);
  // For an empty batch, null tables are not an error.
  if (n && (!analize.tabela || !zetoni.tabela || !napake.tabela || (meje && !meje32.tabela)))
    return LTX_NIPOMNILNIKA;
  for (uint64_t i = 0; i < n; ++i) {
    const T_KODA ponastavljeno = podatki[i]->Pocisti();
    // Records before this one are already cleared at this point, later ones are not.
    if (ponastavljeno < 0) return ponastavljeno;
    analize[i] = &podatki[i]->analiza;
    zetoni[i] = raven >= ANALIZATOR ? &podatki[i]->zetoni : &podatki[i]->analiza;
    napake[i] = &podatki[i]->napake;
    if (meje) meje32[i] = Meja32(meje[i]);
  }
  const uint32_t* mejeStopnje = meje ? meje32.tabela : nullptr;
  KazalnikRavni kazalnik(o.nastavitve, raven);

  kazalnik.Stopnja(0);
  T_KODA koda = Preslikaj(s.rezalnik->RazreziVec(n32, zetoni.tabela, besedila, dolzine,
                                                 raven >= ANALIZATOR ? nullptr : mejeStopnje, vrste, razrezi),
                          raven == REZALNIK ? LTX_OZNACEVALNIKSPODLETEL : LTX_REZALNIKSPODLETEL,
                          KODA_REZALNIK_USTAVLJEN);
  if (koda != 0 || raven == REZALNIK) return koda;
  kazalnik.Stopnja(1);
  koda = Preslikaj(s.oznacevalnik->OznaciVec(n32, zetoni.tabela, besedila, razrezi), LTX_OZNACEVALNIKSPODLETEL,
                   KODA_OZNACEVALNIK_USTAVLJEN);
  if (koda != 0 || raven == OZNACEVALNIK) return koda;
  kazalnik.Stopnja(2);
  koda = Preslikaj(s.analizator->AnalizirajVec(n32, besedila, zetoni.tabela, analize.tabela, mejeStopnje,
                                               o.vrstaAnalize),
                   LTX_ANALIZATORSPODLETEL, KODA_ANALIZATOR_USTAVLJEN);
  if (koda != 0 || raven == ANALIZATOR) return koda;
  kazalnik.Stopnja(3);
  return Preslikaj(s.pravopisnik->PreveriVec(n32, besedila, analize.tabela, napake.tabela, zetoni.tabela),
                   LTX_PRAVOPISNIKSPODLETEL, KODA_PRAVOPISNIK_USTAVLJEN);
}

template <class Stopnja>
void Izbrisi(Stopnja*& stopnja) {
  // Deleting null does nothing, so closing twice is harmless, and the null makes ImaStopnje report
  // the stage as missing.
  delete stopnja;
  stopnja = nullptr;
}

// Builds a level's stage with `ustvari` (null when memory runs out): 0,
// 0x81200001 or the level's code when the stage is not ready (it is then
// deleted).
template <class Vmesnik, class Ustvari, class Stanje>
T_KODA ZgradiZ(Vmesnik*& stopnja, Ustvari ustvari, T_KODA napaka, Stanje stanje) {
  // The old stage goes first, so after a failed build the pointer is null and not a leftover of an
  // earlier set-up.
  Izbrisi(stopnja);
  Vmesnik* nova = ustvari();
  if (nova == nullptr) return LTX_NIPOMNILNIKA;
  // Any state but 0 means not ready. The caller's pointer is set only after this test, so it never
  // shows a half-built stage.
  if (stanje(*nova) != 0) {
    delete nova;
    return napaka;
  }
  stopnja = nova;
  return 0;
}

// The same for a stage of one class on the object's lexicon.
template <class Stopnja, class Vmesnik, class Stanje>
T_KODA Zgradi(Vmesnik*& stopnja, PrZbirka* zbirka, T_KODA napaka, Stanje stanje) {
  // The non-throwing form of new returns null on failure, which ZgradiZ turns into its
  // out-of-memory code.
  return ZgradiZ(
      stopnja, [zbirka]() -> Vmesnik* { return new (std::nothrow) Stopnja(zbirka); }, napaka, stanje);
}

}  // namespace

// Segmenter level.

T_KODA RLTXRezalnik::Vzpostavi(const T_LTXJEZIKOVNIPAR* par) {
  if (par == nullptr) return LTX_NIPARA;
  T_KODA koda = RLTXZbirka::Vzpostavi(par);
  if (koda < 0) return koda;
  // Only the Slovenian-Slovenian pair has a segmenter here. Other pairs are refused after the
  // lexicon level is already set up, so the failure path below has to close it again.
  koda = JeParSLSL(par->identifikator)
             ? Zgradi<PrRezalnikSL>(rezalnik, zbirka, LTX_NAPAKAREZALNIKA, [](PrRezalnik& r) { return r.VrniStanje(); })
             : LTX_NIPODPRTO;
  if (koda < 0) RLTXZbirka::Zapri();
  return koda;
}

T_KODA RLTXRezalnik::Zapri() {
  // The stage was built on the lexicon, so it is deleted before the lexicon level closes. The
  // levels above keep the same order.
  Izbrisi(rezalnik);
  return RLTXZbirka::Zapri();
}

T_KODA RLTXRezalnik::Razrezi(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                             const T_DoLoCeNiRaZrEz* razrezi) {
  return IzvediKos(*this, {rezalnik, nullptr, nullptr, nullptr}, REZALNIK, besedilo, dolzina, vrsta, meja, razrezi);
}

T_KODA RLTXRezalnik::RazreziVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                                const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                                const T_DoLoCeNiRaZrEz* const* razrezi) {
  return IzvediVec(*this, {rezalnik, nullptr, nullptr, nullptr}, REZALNIK, n, podatki, besedila, dolzine, vrste,
                   meje, razrezi);
}

// Tagger level.

T_KODA RLTXOznacevalnik::Vzpostavi(const T_LTXJEZIKOVNIPAR* par) {
  if (par == nullptr) return LTX_NIPARA;
  T_KODA koda = RLTXRezalnik::Vzpostavi(par);
  // The lower level has undone its own work by now, so there is nothing to close here.
  if (koda < 0) return koda;
  koda = Zgradi<PrOznacevalnikSL>(oznacevalnik, zbirka, LTX_NAPAKAOZNACEVALNIKA,
                                  [](PrOznacevalnik& o) { return o.VrniStanje(); });
  // The qualified call closes the levels below this one and nothing above it; each level undoes a
  // failed set-up this way.
  if (koda < 0) RLTXRezalnik::Zapri();
  return koda;
}

T_KODA RLTXOznacevalnik::Zapri() {
  Izbrisi(oznacevalnik);
  return RLTXRezalnik::Zapri();
}

T_KODA RLTXOznacevalnik::Oznaci(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                                const T_DoLoCeNiRaZrEz* razrezi) {
  // No analyser follows, so segmenter and tagger both work on `analiza` and the segmenter applies
  // the limit.
  return IzvediKos(*this, {rezalnik, oznacevalnik, nullptr, nullptr}, OZNACEVALNIK, besedilo, dolzina, vrsta, meja,
                   razrezi);
}

T_KODA RLTXOznacevalnik::OznaciVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                                   const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                                   const T_DoLoCeNiRaZrEz* const* razrezi) {
  return IzvediVec(*this, {rezalnik, oznacevalnik, nullptr, nullptr}, OZNACEVALNIK, n, podatki, besedila, dolzine,
                   vrste, meje, razrezi);
}

// Analyser level.

T_KODA RLTXAnalizator::Vzpostavi(const T_LTXJEZIKOVNIPAR* par) {
  if (par == nullptr) return LTX_NIPARA;
  T_KODA koda = RLTXOznacevalnik::Vzpostavi(par);
  if (koda < 0) return koda;
  // The analyser of the lexicon's source language.
  koda = ZgradiZ(
      analizator, [this] { return static_cast<PrAnaliza*>(UstvariAnalizator(zbirka)); }, LTX_NAPAKAANALIZATORJA,
      [](PrAnaliza& a) { return a.VrniStanje(); });
  if (koda < 0) RLTXOznacevalnik::Zapri();
  return koda;
}

T_KODA RLTXAnalizator::Zapri() {
  // Analyser, tagger, segmenter, lexicon: the reverse of the set-up order.
  Izbrisi(analizator);
  return RLTXOznacevalnik::Zapri();
}

T_KODA RLTXAnalizator::Analiziraj(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                                  const T_DoLoCeNiRaZrEz* razrezi) {
  return IzvediKos(*this, {rezalnik, oznacevalnik, analizator, nullptr}, ANALIZATOR, besedilo, dolzina, vrsta, meja,
                   razrezi);
}

T_KODA RLTXAnalizator::AnalizirajVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                                     const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                                     const T_DoLoCeNiRaZrEz* const* razrezi) {
  return IzvediVec(*this, {rezalnik, oznacevalnik, analizator, nullptr}, ANALIZATOR, n, podatki, besedila, dolzine,
                   vrste, meje, razrezi);
}

// Checker level.

T_KODA RLTXPravopisnik::Vzpostavi(const T_LTXJEZIKOVNIPAR* par) {
  if (par == nullptr) return LTX_NIPARA;
  // Set before the lower levels, so that their whole set-up already runs with these flags.
  nastavitve.zastavice = 3;
  T_KODA koda = RLTXAnalizator::Vzpostavi(par);
  if (koda < 0) return koda;
  // The rule checker of the lexicon's source language.
  koda = ZgradiZ(
      pravopisnik, [this] { return UstvariPravopisnik(zbirka); }, LTX_NAPAKAPRAVOPISNIKA,
      [](PrPravopisnik& p) { return p.stanje; });
  // Takes down all three lower stages and the lexicon, so a failed set-up leaves no usable part
  // behind.
  if (koda < 0) RLTXAnalizator::Zapri();
  return koda;
}

T_KODA RLTXPravopisnik::Zapri() {
  Izbrisi(pravopisnik);
  return RLTXAnalizator::Zapri();
}

T_KODA RLTXPravopisnik::Preveri(const char* besedilo, uint32_t dolzina, T_LTXVRSTAODSTAVKA vrsta, uint64_t meja,
                                const T_DoLoCeNiRaZrEz* razrezi) {
  return IzvediKos(*this, {rezalnik, oznacevalnik, analizator, pravopisnik}, PRAVOPISNIK, besedilo, dolzina, vrsta,
                   meja, razrezi);
}

T_KODA RLTXPravopisnik::PreveriVec(uint64_t n, RLTXPodatkiOdstavka* const* podatki, const char* const* besedila,
                                   const uint32_t* dolzine, const T_LTXVRSTAODSTAVKA* vrste, const uint64_t* meje,
                                   const T_DoLoCeNiRaZrEz* const* razrezi) {
  // The only batch call that passes all four stages, and so the only one that fills the error
  // records of `podatki`.
  return IzvediVec(*this, {rezalnik, oznacevalnik, analizator, pravopisnik}, PRAVOPISNIK, n, podatki, besedila,
                   dolzine, vrste, meje, razrezi);
}

T_KODA LTXPonastaviKontekst(RLTXAnalizator* objekt) {
  // A null object or one whose analyser is not built is accepted and nothing is reset. Checker
  // objects can be passed too, as they contain the analyser level.
  if (objekt && objekt->analizator) objekt->analizator->Ponastavi();
  return 0;
}
