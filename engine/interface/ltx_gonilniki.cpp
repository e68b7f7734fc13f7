/*
 * Drives UTF-16 paragraphs through one engine level, which the flat operations pick by passing a
 * member function to one of two templates. The single-paragraph driver converts, runs and appends
 * chunk by chunk, so it can end early on a stop, a deadline or a limit. The batch driver cuts all
 * paragraphs first, runs the level once over all chunks, and then appends each chunk to its own
 * paragraph's results. Both hang a temporary progress indicator into the object's settings while
 * they work.
 */
#include "engine/interface/ltx_gonilniki.h"

#include <new>

#include "base/core/din_tabela.h"
#include "base/core/kazalnik_napredka.h"
#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_kode.h"

namespace {

// Puts a driver's progress indicator in place of the settings' one: the
// parent sees the given range, each chunk its window of it.
class KazalnikGonilnika {
 public:
  // The new indicator takes the settings' present one as its parent, so the settings may be
  // redirected only in the body, after the members are built.
  KazalnikGonilnika(RLTXRezalnik& o, uint64_t vrednost, int64_t od, int64_t do_)
      : o_(o), stars_(o.nastavitve.kazalnik), kazalnik(o.nastavitve.kazalnik) {
    o_.kazalnik.korak.vrednostOdstavka = vrednost;
    kazalnik.zacetekStarsa = od;
    kazalnik.konecStarsa = do_;
    if (stars_) stars_->NastaviObseg(od, do_);
    o_.nastavitve.kazalnik = &kazalnik;
  }
  // Restores the parent on every way out of a driver, early returns included; otherwise the
  // settings would point to an indicator that no longer exists.
  ~KazalnikGonilnika() { o_.nastavitve.kazalnik = stars_; }
  KazalnikGonilnika(const KazalnikGonilnika&) = delete;
  KazalnikGonilnika& operator=(const KazalnikGonilnika&) = delete;

 private:
  RLTXRezalnik& o_;
  RKazalnikNapredka* stars_;

 public:
  RGlobalniKazalnikNapredka kazalnik;
};

// The paragraph with its end moved to its first 0 character.
T_LTXODSTAVEK Omejen(const T_LTXODSTAVEK& odstavek) {
  T_LTXODSTAVEK o = odstavek;
  // Works on a copy, so the caller's paragraph keeps its end. A 0 at the very start, or a start at
  // or past the end, gives an empty range and the drivers cut no chunk from it.
  uint64_t konec = o.zacetek;
  while (konec < o.konec && o.besedilo[konec] != 0) ++konec;
  o.konec = konec;
  return o;
}

// The next chunk's end, always beyond p.
uint64_t KonecKosa(const T_LTXODSTAVEK& o, uint64_t p, int32_t nacin) {
  // The drivers go on from the returned end, so an end that does not advance would loop forever.
  // The rest of the paragraph is taken instead: with p = 40, q = 40 and a paragraph end of 75 the
  // result is 75.
  const uint64_t q = o.NajdiKonecKosa(p, nacin);
  return q > p ? q : o.konec;
}

template <class Objekt, class Kos>
T_KODA ObdelajOdstavek(Objekt* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek, Kos kos) {
  RLTXRezalnik& o = *objekt;
  const T_LTXODSTAVEK p = Omejen(*odstavek);
  // The number of paragraphs still allowed, passed to the level and lowered after each chunk.
  // UINT64_MAX means no limit; 0 skips the loop and returns 0.
  uint64_t meja = p.meja;
  KazalnikGonilnika kazalnik(o, p.uporabniskaVrednost, static_cast<int64_t>(p.zacetek),
                             static_cast<int64_t>(p.konec));
  T_KODA koda = 0;
  for (uint64_t zacetek = p.zacetek; zacetek < p.konec && meja != 0;) {
    // A stop of the process or a passed deadline ends the work here too, not
    // only at the stages' questions.
    if (o.kazalnik.JeKonecDela()) return LTX_USTAVLJENO;
    const uint64_t konec = KonecKosa(p, zacetek, o.nacinKonca);
    kazalnik.kazalnik.zacetekOkna = static_cast<int64_t>(zacetek);
    kazalnik.kazalnik.konecOkna = static_cast<int64_t>(konec);
    // Fills the object's reusable text and cut buffers, which hold one chunk at a time. The length
    // comes back as 64 bits and must fit the 32 bits the level takes.
    const int64_t dolzina = PretvoriKos(o.besediloKosa, o.razrezi, p.besedilo, zacetek, konec, p.razponi,
                                        p.steviloRazponov);
    if (dolzina < 0 || dolzina > UINT32_MAX) return LTX_NIPOMNILNIKA;
    koda = (objekt->*kos)(o.besediloKosa.Besedilo(), static_cast<uint32_t>(dolzina), p.vrsta, meja,
                          o.razrezi.tabela);
    // The stop code is positive, so the sign test alone would miss it. This chunk's results are
    // not appended.
    if (koda < 0 || koda == LTX_USTAVLJENO) break;
    // The level's positions refer to the internal entity text and are mapped back before they are
    // appended. The chunk length, in UTF-16 units of the paragraph, is set after the mapping, so
    // it holds whatever the mapping leaves there.
    o.podatkiOdstavka.PretvoriIzEntitet(o.besediloKosa.Besedilo(), 1);
    o.podatkiOdstavka.dolzinaKosa = konec - zacetek;
    const T_KODA dodano = DodajRezultateKosa(&o, zacetek, o.podatkiOdstavka, *rezultati);
    if (dodano < 0) return dodano;
    // The count includes entries the caller's results held before the call. A chunk can overshoot:
    // with a limit of 10, 8 entries and 5 new ones make 13, which are cut back to 10.
    if (rezultati->steviloNapak >= o.najvecNapak) {
      rezultati->OdreziNapake(o.najvecNapak);
      break;
    }
    // The subtraction is unsigned and must not pass zero. From a limit of 3, a chunk with 2
    // paragraphs leaves 1, and another with 2 leaves 0 and ends the loop.
    if (meja != UINT64_MAX) {
      const uint64_t odstavkov = static_cast<uint64_t>(o.podatkiOdstavka.analiza.steviloOdstavkov);
      meja = odstavkov >= meja ? 0 : meja - odstavkov;
    }
    zacetek = konec;
  }
  return koda;
}

// Owns the chunk records of a batch.
class Kosi {
 public:
  ~Kosi() {
    for (uint64_t i = 0; i < seznam.stevilo; ++i) delete seznam[i];
  }
  T_LTXODSTAVEK_INT* Dodaj() {
    // Room is reserved before the record is created, so a new record has a place in the list at
    // once and the destructor will free it.
    if (seznam.Rezerviraj(seznam.stevilo + 1, false) < 0) return nullptr;
    auto* kos = new (std::nothrow) T_LTXODSTAVEK_INT();
    if (kos) seznam[seznam.stevilo++] = kos;
    return kos;
  }
  RDinTabela<T_LTXODSTAVEK_INT*> seznam;
};

// Works in three passes: cut and convert, run, append. The caller's results are not touched until
// the level has finished the whole batch without a failure or stop.
template <class Objekt, class Vec>
T_KODA ObdelajOdstavke(Objekt* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki, uint64_t n,
                       uint64_t vrednost, Vec vec) {
  RLTXRezalnik& o = *objekt;
  KazalnikGonilnika kazalnik(o, vrednost, 0, 200 * static_cast<int64_t>(n));
  Kosi kosi;
  for (uint64_t i = 0; i < n; ++i) {
    const T_LTXODSTAVEK p = Omejen(odstavki[i]);
    for (uint64_t zacetek = p.zacetek; zacetek < p.konec;) {
      const uint64_t konec = KonecKosa(p, zacetek, o.nacinKonca);
      T_LTXODSTAVEK_INT* kos = kosi.Dodaj();
      // The record already belongs to the list here, so a failed conversion needs no clean-up of
      // its own. The length check makes the later cast to 32 bits lossless.
      if (kos == nullptr || kos->Nastavi(p.besedilo, zacetek, konec, p.razponi, p.steviloRazponov) < 0 ||
          kos->besedilo.Dolzina() > UINT32_MAX)
        return LTX_NIPOMNILNIKA;
      // Ties the chunk to its paragraph, since the flat list no longer shows where one paragraph
      // ends. An empty paragraph has no chunk and its results stay as they are.
      kos->indeksOdstavka = i;
      kos->zacetek = zacetek;
      kos->podatki.dolzinaKosa = konec - zacetek;
      zacetek = konec;
    }
  }
  const uint64_t m = kosi.seznam.stevilo;
  RDinTabela<RLTXPodatkiOdstavka*> podatki(m);
  RDinTabela<const char*> besedila(m);
  RDinTabela<uint32_t> dolzine(m);
  RDinTabela<T_LTXVRSTAODSTAVKA> vrste(m);
  RDinTabela<const T_DoLoCeNiRaZrEz*> razrezi(m);
  // Without chunks a null table is no failure, so the check applies only when m is not 0; the
  // level is then still called with a count of 0.
  if (m && (!podatki.tabela || !besedila.tabela || !dolzine.tabela || !vrste.tabela || !razrezi.tabela))
    return LTX_NIPOMNILNIKA;
  for (uint64_t k = 0; k < m; ++k) {
    T_LTXODSTAVEK_INT* kos = kosi.seznam[k];
    // The tables run in parallel, entry k of each describing chunk k. They point into the records,
    // which must outlive the call below.
    podatki[k] = &kos->podatki;
    besedila[k] = kos->besedilo.Besedilo();
    dolzine[k] = static_cast<uint32_t>(kos->besedilo.Dolzina());
    vrste[k] = odstavki[kos->indeksOdstavka].vrsta;
    razrezi[k] = kos->razrezi.tabela;
  }
  // Without paragraphs the formula would start at -100, hence the 0; for n = 3 the window is 200
  // to 300.
  kazalnik.kazalnik.zacetekOkna = n ? 100 * (static_cast<int64_t>(n) - 1) : 0;
  kazalnik.kazalnik.konecOkna = 100 * static_cast<int64_t>(n);
  const T_KODA koda = (objekt->*vec)(m, podatki.tabela, besedila.tabela, dolzine.tabela, vrste.tabela, nullptr,
                                     razrezi.tabela);
  if (koda < 0 || koda == LTX_USTAVLJENO) return koda;
  for (uint64_t k = 0; k < m; ++k) {
    T_LTXODSTAVEK_INT* kos = kosi.seznam[k];
    // The length stored while cutting is kept aside and written back, so the mapping cannot change
    // it.
    const uint64_t dolzinaKosa = kos->podatki.dolzinaKosa;
    kos->podatki.PretvoriIzEntitet(kos->besedilo.Besedilo(), 1);
    kos->podatki.dolzinaKosa = dolzinaKosa;
    // Chunks were listed in text order, so each paragraph's results are appended in that order
    // too.
    const T_KODA dodano = DodajRezultateKosa(&o, kos->zacetek, kos->podatki, rezultati[kos->indeksOdstavka]);
    if (dodano < 0) return dodano;
  }
  return koda;
}

}  // namespace

T_KODA LTXRazreziOdstavek(RLTXRezalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek) {
  // The member function is all that differs between the levels; the buffers, limits and progress
  // come from the common base RLTXRezalnik.
  return ObdelajOdstavek(objekt, rezultati, odstavek, &RLTXRezalnik::Razrezi);
}
T_KODA LTXOznaciOdstavek(RLTXOznacevalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek) {
  return ObdelajOdstavek(objekt, rezultati, odstavek, &RLTXOznacevalnik::Oznaci);
}
T_KODA LTXAnalizirajOdstavek(RLTXAnalizator* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek) {
  return ObdelajOdstavek(objekt, rezultati, odstavek, &RLTXAnalizator::Analiziraj);
}
T_KODA LTXPreveriOdstavek(RLTXPravopisnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavek) {
  return ObdelajOdstavek(objekt, rezultati, odstavek, &RLTXPravopisnik::Preveri);
}

T_KODA LTXNastaviMejeObjekta(RLTXRezalnik* objekt, uint64_t najvecNapak, uint64_t rokMs,
                             uint64_t rokRazclenitveMs, uint32_t casPovediMs) {
  // The values stay until the next call. The deadlines are clock readings, not durations: to allow
  // 2 seconds from a reading of 50000, pass 52000. The budget per sentence is a duration.
  objekt->najvecNapak = najvecNapak;
  objekt->kazalnik.rok = rokMs;
  objekt->kazalnik.rokRazclenitve = rokRazclenitveMs;
  objekt->kazalnik.casPovediMs = casPovediMs;
  return 0;
}

T_KODA LTXRazreziOdstavke(RLTXRezalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                          uint64_t n, uint64_t vrednost) {
  return ObdelajOdstavke(objekt, rezultati, odstavki, n, vrednost, &RLTXRezalnik::RazreziVec);
}
T_KODA LTXOznaciOdstavke(RLTXOznacevalnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                         uint64_t n, uint64_t vrednost) {
  return ObdelajOdstavke(objekt, rezultati, odstavki, n, vrednost, &RLTXOznacevalnik::OznaciVec);
}
T_KODA LTXAnalizirajOdstavke(RLTXAnalizator* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                             uint64_t n, uint64_t vrednost) {
  return ObdelajOdstavke(objekt, rezultati, odstavki, n, vrednost, &RLTXAnalizator::AnalizirajVec);
}
T_KODA LTXPreveriOdstavke(RLTXPravopisnik* objekt, T_LTXREZULTATI* rezultati, const T_LTXODSTAVEK* odstavki,
                          uint64_t n, uint64_t vrednost) {
  return ObdelajOdstavke(objekt, rezultati, odstavki, n, vrednost, &RLTXPravopisnik::PreveriVec);
}

// The type of the pointer to fill tells LTXUstvariObjekt which level to create.
T_KODA LTXOdpriRezalnik(RLTXRezalnik** objekt, const T_LTXJEZIKOVNIPAR* par) { return LTXUstvariObjekt(objekt, par); }
T_KODA LTXOdpriRezalnikZaJezik(RLTXRezalnik** objekt, uint16_t izvorni, uint16_t ciljni) {
  // An unknown language pair is looked up as null and passed on as it is, so the caller gets the
  // code LTXUstvariObjekt returns for it.
  return LTXUstvariObjekt(objekt, LTXNajdiJezikovniPar(izvorni, ciljni));
}
T_KODA LTXOdpriOznacevalnik(RLTXOznacevalnik** objekt, const T_LTXJEZIKOVNIPAR* par) {
  return LTXUstvariObjekt(objekt, par);
}
T_KODA LTXOdpriOznacevalnikZaJezik(RLTXOznacevalnik** objekt, uint16_t izvorni, uint16_t ciljni) {
  return LTXUstvariObjekt(objekt, LTXNajdiJezikovniPar(izvorni, ciljni));
}
T_KODA LTXOdpriAnalizator(RLTXAnalizator** objekt, const T_LTXJEZIKOVNIPAR* par) {
  return LTXUstvariObjekt(objekt, par);
}
T_KODA LTXOdpriAnalizatorZaJezik(RLTXAnalizator** objekt, uint16_t izvorni, uint16_t ciljni) {
  return LTXUstvariObjekt(objekt, LTXNajdiJezikovniPar(izvorni, ciljni));
}
T_KODA LTXOdpriPravopisnik(RLTXPravopisnik** objekt, const T_LTXJEZIKOVNIPAR* par) {
  return LTXUstvariObjekt(objekt, par);
}
T_KODA LTXOdpriPravopisnikZaJezik(RLTXPravopisnik** objekt, uint16_t izvorni, uint16_t ciljni) {
  return LTXUstvariObjekt(objekt, LTXNajdiJezikovniPar(izvorni, ciljni));
}
T_KODA LTXSprostiRezalnik(RLTXZbirka* objekt) { return LTXSprostiObjekt(objekt); }
T_KODA LTXSprostiOznacevalnik(RLTXZbirka* objekt) { return LTXSprostiObjekt(objekt); }
T_KODA LTXSprostiAnalizator(RLTXZbirka* objekt) { return LTXSprostiObjekt(objekt); }
T_KODA LTXSprostiModul(RLTXZbirka* objekt) { return LTXSprostiObjekt(objekt); }
