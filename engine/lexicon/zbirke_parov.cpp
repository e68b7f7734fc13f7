/*
 * Counts the users of a language pair's shared lexicon block, loads the data for the first and
 * frees it after the last, and builds lexicon objects that borrow it. Acquire and release both
 * work under zaklepUporabnikov. Building an object neither takes that lock nor counts as a use, so
 * the acquire has to come before the object is built and the matching release after the object is
 * gone.
 */
#include "engine/lexicon/zbirke_parov.h"

#include "base/core/kopica.h"
#include "engine/lexicon/globalni_objekti.h"
#include "engine/lexicon/pogoste_besede.h"

int32_t PridobiSkupnePodatkeZbirke(T_SKUPNIPODATKIZBIRKE& blok, const T_LTXNASTAVITVE& nastavitve,
                                   int32_t izvornaKoda, int32_t ciljnaKoda) {
  RCakalnik zaklep(&blok.zaklepUporabnikov);
  // The lock is held through the whole load, so a second caller waits, raises the count from 1 to
  // 2 and gets 0 for finished data; its own settings are not read.
  if (++blok.steviloUporabnikov > 1) return 0;
  // The loader's temporary lexicon keeps a settings pointer; it gets a copy.
  T_LTXNASTAVITVE kopija = nastavitve;
  // The table is read anew: the index starts over.
  blok.indeksOznak.Pocisti();
  if (blok.branja == nullptr) {
    blok.branja = static_cast<TOznakaBesede*>(DodeliPocisceno(STEVILO_POGOSTIH_BRANJ * sizeof(TOznakaBesede)));
  }
  if (blok.branja == nullptr) {
    blok.steviloUporabnikov = 0;
    return -1;
  }
  const int32_t r = PrZbirka2::NaloziSkupnePodatke(
      &kopija, izvornaKoda, ciljnaKoda, blok.tabelaOznak, &blok.zaklepOznak, &blok.skupniSlovar,
      &blok.uporabniskiSlovar, nullptr, &blok.stanjeNalaganja, VrniPogosteBesede(izvornaKoda), blok.prviIndeksi,
      blok.stevila, blok.branja, &blok.slikaZbirke, &blok.velikostSlike, VrniTabeloKoncnic(izvornaKoda));
  if (r != 0) {
    // The count is exactly 1 here, so 0 takes back just this call's use.
    blok.steviloUporabnikov = 0;
    blok.stanjeNalaganja = 0;
    // The entries are released through the array, so this comes before the array itself goes; the
    // null afterwards makes the next acquire allocate again.
    PrZbirka0::SprostiPogosteBesede(blok.branja);
    SprostiPomnilnik(blok.branja);
    blok.branja = nullptr;
    return r;
  }
  // After loading, before any lexicon object exists: the ids come out as
  // the first object's own would.
  blok.idOznakKoncnic =
      PrZbirka0::ZgradiIdeKoncnic(VrniTabeloKoncnic(izvornaKoda), blok.tabelaOznak, &blok.zaklepOznak,
                                  &blok.indeksOznak);
  // Drawn once per successful load, not per acquire: a full release followed by a reload asks for
  // another identity.
  blok.identiteta = PrZbirka::NovaIdentiteta();
  return 0;
}

int32_t SprostiSkupnePodatkeZbirke(T_SKUPNIPODATKIZBIRKE& blok) {
  RCakalnik zaklep(&blok.zaklepUporabnikov);
  // A surplus release must not push the count to -1: the next acquire would then load at count 0,
  // and its release would be refused here with the data still held.
  if (blok.steviloUporabnikov <= 0) return -1;
  if (--blok.steviloUporabnikov > 0) return 0;
  blok.stanjeNalaganja = 0;
  if (blok.skupniSlovar.stanje != PrUporabniskiSlovar::PRAZEN) blok.skupniSlovar.Pocisti();
  if (blok.uporabniskiSlovar.stanje != PrUporabniskiSlovar::PRAZEN) blok.uporabniskiSlovar.Pocisti();
  if (blok.branja != nullptr) PrZbirka0::SprostiPogosteBesede(blok.branja);
  SprostiPomnilnik(blok.branja);
  blok.branja = nullptr;
  SprostiPomnilnik(blok.idOznakKoncnic);
  blok.idOznakKoncnic = nullptr;
  blok.bloki.Sprosti();
  blok.velikostSlike = 0;
  SprostiPomnilnik(blok.slikaZbirke);
  blok.slikaZbirke = nullptr;
  return 0;
}

template <T_JEZIKOVNIPAR Par, int32_t Izvor, int32_t Cilj>
T_SKUPNIPODATKIZBIRKE& PrZbirka2Par<Par, Izvor, Cilj>::Blok() {
  return SkupniPodatkiZbirk[Par];
}

// The inherited members can only be assigned in the body, once the PrZbirka2 constructor has run.
// The load state is copied, so an object does not follow later changes of the block.
template <T_JEZIKOVNIPAR Par, int32_t Izvor, int32_t Cilj>
PrZbirka2Par<Par, Izvor, Cilj>::PrZbirka2Par(T_LTXNASTAVITVE* nastavitve)
    : PrZbirka2(nastavitve, Izvor, Cilj, VrniPogosteBesede(Izvor), Blok().prviIndeksi, Blok().stevila,
                Blok().branja, Blok().slikaZbirke, Blok().velikostSlike, VrniTabeloKoncnic(Izvor)) {
  T_SKUPNIPODATKIZBIRKE& blok = Blok();
  skupniSlovar = &blok.skupniSlovar;
  uporabniskiSlovar = &blok.uporabniskiSlovar;
  tabelaOznak = blok.tabelaOznak;
  zaklepOznak = &blok.zaklepOznak;
  indeksOznak = &blok.indeksOznak;
  zaklepSlovarja = &blok.zaklepSlovarja;
  stanjeNalaganja = blok.stanjeNalaganja;
  // Objects over one load share its identity.
  if (blok.stanjeNalaganja == 2 && blok.identiteta != 0) identitetaPodatkov = blok.identiteta;
  // The pair's shared ids; an object over data that did not load builds
  // its own.
  idOznakKoncnic = blok.idOznakKoncnic;
  // Takes no arguments, so the tag table, its lock and the ending ids have to be in the members
  // before this call.
  IndeksirajKoncnice();
  UporabiDeljeneBloke(&blok.bloki);
}

// The member templates are defined in this source file, so other files can link only the pairs
// instantiated here; a new pair needs its line.
template class PrZbirka2Par<PAR_SLSL, KODA_SL, KODA_SL>;
template class PrZbirka2Par<PAR_SLEN, KODA_SL, KODA_EN>;
template class PrZbirka2Par<PAR_SLSQ, KODA_SL, KODA_SQ>;
template class PrZbirka2Par<PAR_SLDE, KODA_SL, KODA_DE>;
template class PrZbirka2Par<PAR_ENSL, KODA_EN, KODA_SL>;
template class PrZbirka2Par<PAR_ENEN, KODA_EN, KODA_EN>;
template class PrZbirka2Par<PAR_ENSQ, KODA_EN, KODA_SQ>;
template class PrZbirka2Par<PAR_SQSL, KODA_SQ, KODA_SL>;
template class PrZbirka2Par<PAR_SQEN, KODA_SQ, KODA_EN>;
template class PrZbirka2Par<PAR_SQSQ, KODA_SQ, KODA_SQ>;
template class PrZbirka2Par<PAR_FRSL, KODA_FR, KODA_SL>;
template class PrZbirka2Par<PAR_FREN, KODA_FR, KODA_EN>;
template class PrZbirka2Par<PAR_FRFR, KODA_FR, KODA_FR>;
template class PrZbirka2Par<PAR_DESL, KODA_DE, KODA_SL>;
template class PrZbirka2Par<PAR_DEEN, KODA_DE, KODA_EN>;
template class PrZbirka2Par<PAR_DEDE, KODA_DE, KODA_DE>;
template class PrZbirka2Par<PAR_HRSL, KODA_HR, KODA_SL>;
template class PrZbirka2Par<PAR_HRHR, KODA_HR, KODA_HR>;
