/*
 * Runs engine work on background threads: a loader thread prepares the engine and the pair table,
 * and stage threads serve an owner by messages. A request arrives as a pointer in the LPARAM,
 * passes down the ObdelajSporocilo chain to the class that knows its code, and goes back to the
 * owner as the same pointer with rezultat filled in, so it must live until its answer arrives.
 * Progress takes its own path, through PovratniKlicNapredkaNiti to the owner's queue.
 */
#include "engine/interface/ltx_niti.h"

#include <cstring>

#include "base/core/kopica.h"
#include "engine/interface/jezikovni_pari.h"
#include "engine/interface/ltx_besedila.h"
#include "engine/interface/ltx_kode.h"
#include "platform/message_queue.h"

// Loader thread.

T_KODA RLTXGlobalnaNit::Zazeni(plat::HMODULE m, uint32_t zastavice, size_t sklad) {
  modul = m;
  RNizU kljuc(u"SOFTWARE\\Korvel\\%s\\LTXOdj", nullptr, u"Tarvek");
  LTXSprostiNastavitve(&nastavitve);
  LTXPreberiNastavitve(kljuc.Besedilo(), nullptr, &nastavitve);
  LTXNastaviMeje(nastavitve.meje);
  pari.Pocisti();
  rezultat = ZazeniNit(0, zastavice, sklad);
  return rezultat;
}

uint32_t RLTXGlobalnaNit::Izvedi(uintptr_t) {
  rezultat = LTXVzpostavi(modul, nastavitve.potZbirke, nastavitve.potSlovarja, nastavitve.potUporabniskegaSlovarja,
                          nastavitve.slovarVPomnilniku);
  if (rezultat < 0) return 1;
  // Set as soon as LTXVzpostavi succeeds, because the later steps can still end with exit code 1
  // and Zapri must then shut the engine down all the same.
  vzpostavljen_.store(true);
  const T_LTXJEZIKOVNIPAR* tabela = nullptr;
  uint64_t stevilo = 0;
  rezultat = LTXVrniJezikovnePare(&tabela, &stevilo);
  if (rezultat < 0) return 1;
  if (stevilo == 0) {
    rezultat = LTX_ZBIRKA_NI_NALOZENA;
    return 1;
  }
  if (pari.Kopiraj(tabela, stevilo) != stevilo) {
    rezultat = LTX_NIPOMNILNIKA;
    return 1;
  }
  pari.Rezerviraj(pari.stevilo, true);
  return 0;
}

T_KODA RLTXGlobalnaNit::Zapri() {
  const T_KODA koda = RNit::Zapri();
  // The exchange makes a second Zapri skip the shutdown until a new run has set the engine up
  // again.
  if (vzpostavljen_.exchange(false)) LTXZakljuci();
  pari.Pocisti();
  pari.Rezerviraj(0, true);
  LTXSprostiNastavitve(&nastavitve);
  modul = nullptr;
  return koda;
}

// Stage threads.

RLTXNit::RLTXNit() : dogodek(2) {}

T_KODA RLTXNit::Zazeni(uint32_t l, uint64_t argument, uint32_t zastavice, size_t sklad) {
  // Stored before the start, since the new thread posts its answers to this id.
  lastnik = l;
  return ZazeniNit(argument, zastavice, sklad);
}

void RLTXNit::Odgovori(uint32_t sporocilo, plat::WPARAM w, plat::LPARAM l) {
  plat::PostThreadMessageW(lastnik, sporocilo, w, l);
}

T_KODA RLTXNit::Vzpostavi(uint64_t argument) {
  stopnja = nullptr;
  zahtevaUstavitve.store(0);
  dogodek.Sprosti();
  return RDogNit::Vzpostavi(argument);
}

// Closes the stage here because a destructor of this base could no longer reach the subclass's
// ZapriModul. The owner is told last, so ODGOVOR_KONEC_NITI means that the stage has already been
// closed.
void RLTXNit::Zakljuci(uint64_t argument) {
  RDogNit::Zakljuci(argument);
  dogodek.Ponastavi();
  if (stopnja) {
    ZapriModul(stopnja);
    stopnja = nullptr;
  }
  Odgovori(ODGOVOR_KONEC_NITI, 0, 0);
}

// Subclasses take their own code and pass the rest to their base, so a checker thread serves codes
// 1 to 6. Returning 0 says only that the message was handled; the outcome of an opening is in the
// request's rezultat.
T_KODA RLTXNit::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  switch (koda) {
    case NIT_ODPRI:
      OdpriInNastavi(w, reinterpret_cast<T_LTXZAHTEVAODPRI*>(l));
      return 0;
    case NIT_SPROSTI_MEDPOMNILNIKE:
      if (stopnja) stopnja->SprostiMedpomnilnike();
      return 0;
    default:
      return RDogNit::ObdelajSporocilo(koda, w, l);
  }
}

T_KODA RLTXNit::OdpriInNastavi(plat::WPARAM w, T_LTXZAHTEVAODPRI* z) {
  T_KODA koda = 0;
  // An open stage for the same 16-byte pair is kept, and only the options below are applied.
  if ((z->zastavice & ZAHTEVA_ODPRI) && !(stopnja && std::memcmp(par, z->par, 16) == 0)) {
    T_LTXJEZIKOVNIPAR vnos{};
    std::memcpy(vnos.identifikator, z->par, 16);
    RLTXZbirka* nova = nullptr;
    koda = OdpriModul(&nova, &vnos);
    // The old stage is closed only after the new one is open, so a failed opening leaves it in
    // place, still under its old pair.
    if (koda >= 0 && nova) {
      LTXNastaviPovratniKlic(nova, PovratniKlicNapredkaNiti, this);
      if (stopnja) ZapriModul(stopnja);
      stopnja = nova;
      std::memcpy(par, z->par, 16);
    }
  }
  if (stopnja == nullptr) {
    koda = LTX_NIVZPOSTAVLJEN;
  } else {
    auto* s = static_cast<RLTXRezalnik*>(stopnja);
    // The options are set in order; the first failure skips the rest, though those already set
    // stay. Its error replaces the code of the opening, which is otherwise kept, a remark
    // included.
    T_KODA moznost = 0;
    if (moznost >= 0 && (z->zastavice & ZAHTEVA_KONEC_ODSTAVKA)) moznost = LTXNastaviKonecOdstavka(s, z->nacinKonca);
    if (moznost >= 0 && (z->zastavice & ZAHTEVA_NACIN)) moznost = LTXNastaviNacin(s, z->nacin);
    if (moznost >= 0 && (z->zastavice & ZAHTEVA_VRSTA_ANALIZE)) moznost = LTXNastaviVrstoAnalize(s, z->vrstaAnalize);
    // The request holds the threshold minus one: 0 sets 1, 49 sets 50.
    if (moznost >= 0 && (z->zastavice & ZAHTEVA_PRAG)) moznost = LTXNastaviPrag(s, static_cast<int32_t>(z->prag + 1));
    if (moznost >= 0 && (z->zastavice & ZAHTEVA_PRAVILA))
      moznost = LTXNastaviIzkljucenaPravila(s, z->pravila, STEVILO_VRST_NAPAK);
    if (moznost < 0) koda = moznost;
  }
  z->rezultat = koda;
  // Must come before the answer is posted: from then on the owner may reuse or free the request.
  if (z->zastavice & ZAHTEVA_SPROSTI_BLOK) {
    SprostiPomnilnik(z->blok);
    z->blok = nullptr;
  }
  Odgovori(ODGOVOR_ODPRI, w, reinterpret_cast<plat::LPARAM>(z));
  return koda;
}

// The static_cast checks nothing: Objekt fits because a stage comes from the thread's own
// OdpriModul, which opens an object of the code's level or above.
template <class Objekt>
void RLTXNit::ObdelajOdstavek(uint32_t koda, plat::WPARAM w, T_LTXZAHTEVAODSTAVKA* z,
                              T_KODA (*obdelaj)(Objekt*, T_LTXREZULTATI*, const T_LTXODSTAVEK*)) {
  if (stopnja == nullptr) {
    z->rezultat = LTX_NIVZPOSTAVLJEN;
  } else {
    z->rezultati->Pocisti();
    auto* objekt = static_cast<Objekt*>(stopnja);
    // Only codes 5 and 6 reset the context, so segmenting and tagging leave it as it is.
    if (koda == NIT_ANALIZIRAJ || koda == NIT_PREVERI) LTXPonastaviKontekst(static_cast<RLTXAnalizator*>(stopnja));
    z->rezultat = obdelaj(objekt, z->rezultati, z->odstavek);
  }
  // Code 3 gives 27395 + 3 - 2 = 27396 and code 6 gives 27399, so the message number tells the
  // owner which kind of request is done.
  Odgovori(ODGOVOR_ODPRI + koda - 2, w, reinterpret_cast<plat::LPARAM>(z));
}

T_KODA RLTXRezalnikNit::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  if (koda != NIT_RAZREZI) return RLTXNit::ObdelajSporocilo(koda, w, l);
  ObdelajOdstavek<RLTXRezalnik>(koda, w, reinterpret_cast<T_LTXZAHTEVAODSTAVKA*>(l), LTXRazreziOdstavek);
  return 0;
}

T_KODA RLTXOznacevalnikNit::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  if (koda != NIT_OZNACI) return RLTXRezalnikNit::ObdelajSporocilo(koda, w, l);
  ObdelajOdstavek<RLTXOznacevalnik>(koda, w, reinterpret_cast<T_LTXZAHTEVAODSTAVKA*>(l), LTXOznaciOdstavek);
  return 0;
}

T_KODA RLTXAnalizatorNit::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  if (koda != NIT_ANALIZIRAJ) return RLTXOznacevalnikNit::ObdelajSporocilo(koda, w, l);
  ObdelajOdstavek<RLTXAnalizator>(koda, w, reinterpret_cast<T_LTXZAHTEVAODSTAVKA*>(l), LTXAnalizirajOdstavek);
  return 0;
}

T_KODA RLTXPravopisnikNit::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  if (koda != NIT_PREVERI) return RLTXAnalizatorNit::ObdelajSporocilo(koda, w, l);
  ObdelajOdstavek<RLTXPravopisnik>(koda, w, reinterpret_cast<T_LTXZAHTEVAODSTAVKA*>(l), LTXPreveriOdstavek);
  return 0;
}

T_KODA RLTXPrevajalnikNit::ObdelajSporocilo(uint32_t koda, plat::WPARAM w, plat::LPARAM l) {
  if (koda != NIT_PREVEDI) return RLTXAnalizatorNit::ObdelajSporocilo(koda, w, l);
  auto* z = reinterpret_cast<T_LTXZAHTEVAODSTAVKA*>(l);
  z->rezultat = LTX_NIPODPRTO;
  Odgovori(ODGOVOR_ODPRI + koda - 2, w, l);
  return 0;
}

namespace {

template <class Objekt, class Odpri>
T_KODA OdpriKot(RLTXZbirka** objekt, const T_LTXJEZIKOVNIPAR* par, Odpri odpri) {
  // The opener needs a pointer of its own type, as a pointer to RLTXRezalnik* does not convert to
  // RLTXZbirka**; the plain pointer does convert on assignment.
  Objekt* nov = nullptr;
  const T_KODA koda = odpri(&nov, par);
  *objekt = nov;
  return koda;
}

}  // namespace

T_KODA RLTXRezalnikNit::OdpriModul(RLTXZbirka** o, const T_LTXJEZIKOVNIPAR* par) {
  return OdpriKot<RLTXRezalnik>(o, par, LTXOdpriRezalnik);
}
T_KODA RLTXRezalnikNit::ZapriModul(RLTXZbirka* o) { return LTXSprostiRezalnik(o); }
T_KODA RLTXOznacevalnikNit::OdpriModul(RLTXZbirka** o, const T_LTXJEZIKOVNIPAR* par) {
  return OdpriKot<RLTXOznacevalnik>(o, par, LTXOdpriOznacevalnik);
}
T_KODA RLTXOznacevalnikNit::ZapriModul(RLTXZbirka* o) { return LTXSprostiOznacevalnik(o); }
T_KODA RLTXAnalizatorNit::OdpriModul(RLTXZbirka** o, const T_LTXJEZIKOVNIPAR* par) {
  return OdpriKot<RLTXAnalizator>(o, par, LTXOdpriAnalizator);
}
T_KODA RLTXAnalizatorNit::ZapriModul(RLTXZbirka* o) { return LTXSprostiAnalizator(o); }
T_KODA RLTXPravopisnikNit::OdpriModul(RLTXZbirka** o, const T_LTXJEZIKOVNIPAR* par) {
  return OdpriKot<RLTXPravopisnik>(o, par, LTXOdpriPravopisnik);
}
T_KODA RLTXPravopisnikNit::ZapriModul(RLTXZbirka* o) { return LTXSprostiModul(o); }
T_KODA RLTXPrevajalnikNit::OdpriModul(RLTXZbirka** o, const T_LTXJEZIKOVNIPAR*) {
  *o = nullptr;
  return LTX_NIPODPRTO;
}
T_KODA RLTXPrevajalnikNit::ZapriModul(RLTXZbirka*) { return LTX_NIPODPRTO; }

// Runs inside the engine call that reports the step, so it only posts and does not wait for the
// owner. Announcements and flags fall to the default and are dropped.
void PovratniKlicNapredkaNiti(T_LTXKORAKNAPREDKA* k) {
  auto* nit = static_cast<RLTXNit*>(k->uporabniskaVrednost);
  if (nit == nullptr) return;
  switch (k->vrsta) {
    case KORAK_POROCILO:
      plat::PostThreadMessageW(nit->lastnik, ODGOVOR_POROCILO, k->vrednost, static_cast<plat::LPARAM>(k->vrednostOdstavka));
      break;
    case KORAK_OBSEG:
      plat::PostThreadMessageW(nit->lastnik, ODGOVOR_OBSEG, k->vrednost, static_cast<plat::LPARAM>(k->drugaVrednost));
      break;
    case KORAK_POLOZAJ:
      plat::PostThreadMessageW(nit->lastnik, ODGOVOR_POLOZAJ, k->vrednost, static_cast<plat::LPARAM>(k->vrednostOdstavka));
      break;
    case KORAK_ALIPREKINI:
      // The request is read, not used up: it stops later work too until ZahtevajUstavitev(false)
      // or the next Vzpostavi clears it. Only the low byte changes, the part that AliPrekini
      // reads.
      k->vrednost = (k->vrednost & ~uint64_t{0xFF}) | nit->zahtevaUstavitve.load();
      break;
    default:
      break;
  }
}
