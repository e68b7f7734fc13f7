// The two lowest levels of an engine object: RLTXNastavitve carries the
// settings record, the analysis type and the progress indicator;
// RLTXZbirka adds the lexicon, the chunk text buffer and the predefined-cut
// table. Higher levels (ltx_stopnje.h) add one stage each. Engine objects are
// released by calling Zapri and then deleting them.
#pragma once

#include <cstdint>
#include <new>

#include "base/core/din_tabela.h"
#include "base/core/koda.h"
#include "base/core/niz.h"
#include "engine/interface/ltx_kazalnik.h"
#include "engine/lexicon/jezikovni_par.h"
#include "engine/lexicon/nastavitve.h"
#include "engine/lexicon/zbirka.h"
#include "engine/segmenter/dolocen_razrez.h"

class RLTXNastavitve {
 public:
  // Defaults: the engine state's folders (pointers, not copies), translation
  // option 1, the own progress indicator without callback, analysis type 0.
  RLTXNastavitve();
  // Frees the locales still held.
  virtual ~RLTXNastavitve();
  RLTXNastavitve(const RLTXNastavitve&) = delete;
  RLTXNastavitve& operator=(const RLTXNastavitve&) = delete;

  T_LTXNASTAVITVE nastavitve;
  int32_t vrstaAnalize = 0;
  RLTXKazalnikNapredka kazalnik;

 protected:
  void SprostiLokale();
};

class RLTXZbirka : public RLTXNastavitve {
 public:
  RLTXZbirka() = default;
  ~RLTXZbirka() override = default;

  // Sets the lexicon level up for the pair: 0; 0x81200002 no entry;
  // 0x81200003 not the Slovenian-Slovenian pair (no locale made);
  // 0x81200001 no memory for the lexicon; 0x81200021 the lexicon's status is
  // not 0 (deleted again).
  T_KODA Vzpostavi(const T_LTXJEZIKOVNIPAR* par);
  // Releases both chunk buffers, both locales and the lexicon; 0. Each level
  // closes its stage first, then runs the level before's.
  virtual T_KODA Zapri();
  // Frees both chunk buffers and the cut table's storage; 0.
  virtual T_KODA SprostiMedpomnilnike();

  PrZbirka* zbirka = nullptr;      // owned
  RNizA besediloKosa;              // the current chunk's internal text
  RNizA besediloKosa2;             // a second chunk buffer, unused here
  RDinTabela<T_DoLoCeNiRaZrEz> razrezi;  // the chunk's predefined cuts
};

// Creating an engine object of any level: allocate, construct and set up;
// on failure the object is closed, deleted and *objekt is null.
template <class Objekt>
T_KODA LTXUstvariObjekt(Objekt** objekt, const T_LTXJEZIKOVNIPAR* par);

T_KODA LTXOdpriZbirko(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par);
T_KODA LTXOdpriZbirkoZaPar(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par);
T_KODA LTXOdpriZbirkoZaJezik(RLTXZbirka** objekt, uint16_t izvorni, uint16_t ciljni);
// Releases an engine object of any level: Zapri, then delete; 0.
T_KODA LTXSprostiObjekt(RLTXZbirka* objekt);

template <class Objekt>
T_KODA LTXUstvariObjekt(Objekt** objekt, const T_LTXJEZIKOVNIPAR* par) {
  *objekt = nullptr;
  auto* nov = new (std::nothrow) Objekt();
  if (nov == nullptr) return Koda(0x81200001);  // out of memory
  const T_KODA koda = nov->Vzpostavi(par);
  if (koda < 0) {
    nov->Zapri();
    delete nov;
    return koda;
  }
  *objekt = nov;
  return 0;
}
