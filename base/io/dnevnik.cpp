/*
 * Formats messages with a level and delivers them either to the Windows event log or as text lines
 * to a stream. On the event-log path the finished text goes through a variadic helper, which turns
 * it into a null-ended list of insertion strings for one ReportEventW call. That path works on the
 * source handle stored by opening the log, while registering and removing a source touch only the
 * registry and need no handle. The stream path needs its stream set beforehand and holds the lock
 * while a line is written.
 */
#include "base/io/dnevnik.h"

#include "base/core/datum.h"
#include "base/core/din_tabela.h"
#include "base/core/kopica.h"
#include "base/core/niz.h"
#include "base/core/register.h"
#include "base/io/tok_podatkov.h"
#include "platform/event_log.h"
#include "platform/heap.h"
#include "platform/last_error.h"

RDnevnik::RDnevnik(uint16_t k, const char16_t* ime, const void* p, uint32_t v)
    : kategorija(k), imeVira(nullptr), podatki(p), vrednost(v) {
  const uint64_t dolzina = DolzinaDo(ime, RNizU::VSE);
  // One extra unit holds the terminator: a name of 3 characters takes (3 + 1) * 2 = 8 bytes. If
  // the allocation fails, imeVira stays null, which RDnevnikDat::Zapisi prints as an empty name.
  imeVira = static_cast<char16_t*>(plat::HeapAlloc(VrniKopico(), 0, (dolzina + 1) * sizeof(char16_t)));
  if (imeVira) {
    for (uint64_t i = 0; i < dolzina; ++i) imeVira[i] = ime[i];
    imeVira[dolzina] = 0;
  }
}

RDnevnik::~RDnevnik() { SprostiPomnilnik(imeVira); }

RDnevnikNT::RDnevnikNT(uint16_t k, const char16_t* ime, const void* p, uint32_t v, plat::HANDLE h)
    : RDnevnik(k, ime, p, v), RSisElement(h) {}

T_KODA RDnevnikNT::Odpri(const char16_t* streznik) {
  plat::HANDLE h = plat::RegisterEventSourceW(streznik, imeVira);
  // Both failure values are caught before the assignment, so a failed open leaves rocaj as it was.
  if (h == nullptr || h == plat::INVALID_HANDLE_VALUE) return PretvoriZadnjoNapako(KODA_NAPAKAODPIRANJA);
  rocaj = h;
  return 0;
}

T_KODA RDnevnikNT::Zapri() {
  if (!ImaRocaj()) return KODA_NICNEDELA;
  if (plat::DeregisterEventSource(rocaj)) {
    rocaj = plat::INVALID_HANDLE_VALUE;
    return 0;
  }
  // The handle is given up here as well, so a later call finds nothing to close. After any other
  // error it is kept and the close can be tried again.
  if (plat::GetLastError() == plat::RPC_S_UNKNOWN_IF) {
    rocaj = plat::INVALID_HANDLE_VALUE;
    return KODA_NICNEDELA;
  }
  return PretvoriZadnjoNapako(KODA_NAPAKAZAPIRANJA);
}

T_KODA RDnevnikNT::ZapisiDogodek(int32_t nivo, const void* p, uint32_t velikost, uint32_t id, va_list nizi) {
  plat::WORD vrsta = plat::EVENTLOG_SUCCESS;
  if (nivo <= 3) vrsta = plat::EVENTLOG_ERROR_TYPE;
  else if (nivo == 4) vrsta = plat::EVENTLOG_WARNING_TYPE;
  else if (nivo == 5) vrsta = plat::EVENTLOG_INFORMATION_TYPE;

  // Only the pointers are gathered, so the strings must stay valid until ReportEventW has
  // returned.
  RDinTabela<const char16_t*> seznam;
  for (const char16_t* niz = va_arg(nizi, const char16_t*); niz; niz = va_arg(nizi, const char16_t*)) {
    if (JeNapaka(seznam.Rezerviraj(seznam.stevilo + 1, false))) return KODA_NIPOMNILNIKA;
    seznam.tabela[seznam.stevilo++] = niz;
  }
  // The count is passed as a 16-bit WORD; without this test 65536 strings would be reported as 0.
  if (seznam.stevilo > 0xFFFF) return KODA_NAPACENPARAMETER;
  if (plat::ReportEventW(rocaj, vrsta, kategorija, id, nullptr, static_cast<plat::WORD>(seznam.stevilo), velikost,
                         seznam.tabela, p))
    return 0;
  return PretvoriZadnjoNapako(KODA_NAPAKADNEVNIKA);
}

T_KODA ZapisiVDnevnik(RDnevnikNT* dnevnik, int32_t nivo, uint32_t id, ...) {
  va_list nizi;
  va_start(nizi, id);
  // The result is kept in a local so that va_end runs before the return.
  const T_KODA koda = dnevnik->ZapisiDogodek(nivo, nullptr, 0, id, nizi);
  va_end(nizi);
  return koda;
}

T_KODA RDnevnikNT::Zapisi(int32_t nivo, const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  RNizU sporocilo;
  sporocilo.FormatirajV(oblika, lokal, argumenti);
  // The text travels as an insertion string of event 0. The null has to be pointer-sized because
  // ZapisiDogodek reads each argument as a pointer until it meets one.
  return ZapisiVDnevnik(this, nivo, 0, sporocilo.Besedilo(), static_cast<const char16_t*>(nullptr));
}

namespace {

constexpr char16_t kDnevniki[] = u"SYSTEM\\CurrentControlSet\\Services\\Eventlog\\";

}  // namespace

T_KODA RDnevnikNT::RegistrirajVir(const char16_t* dnevnik, const char16_t* vir, uint32_t vrste,
                                  const char16_t* datotekaSporocil, const char16_t* datotekaParametrov,
                                  const char16_t* datotekaKategorij, uint32_t steviloKategorij) {
  RNizU pot;
  // Log "Application" and source "App" give the key path kDnevniki followed by "Application\App".
  pot.Formatiraj(u"%s%s\\%s", nullptr, kDnevniki, dnevnik, vir);
  RRegister kljuc;
  const T_KODA koda = kljuc.Ustvari(plat::HKEY_LOCAL_MACHINE, pot.Besedilo(), plat::KEY_WRITE);
  if (JeNapaka(koda)) return koda;
  if (datotekaSporocil) kljuc.ZapisiNiz(u"EventMessageFile", datotekaSporocil, true);
  if (datotekaParametrov) kljuc.ZapisiNiz(u"ParameterMessageFile", datotekaParametrov, true);
  if (datotekaKategorij) {
    kljuc.ZapisiNiz(u"CategoryMessageFile", datotekaKategorij, true);
    kljuc.ZapisiDWORD(u"CategoryCount", steviloKategorij);
  }
  kljuc.ZapisiDWORD(u"TypesSupported", vrste);
  kljuc.Zapri();
  return koda;
}

T_KODA RDnevnikNT::OdregistrirajVir(const char16_t* dnevnik, const char16_t* vir) {
  RNizU pot;
  // Opens the key of the log, not of the source, because the source is then deleted by name as a
  // subkey of it.
  pot.Formatiraj(u"%s%s", nullptr, kDnevniki, dnevnik);
  RRegister kljuc;
  const T_KODA koda = kljuc.Odpri(plat::HKEY_LOCAL_MACHINE, pot.Besedilo(), plat::KEY_WRITE);
  if (JeNapaka(koda)) return koda;
  const T_KODA izbris = kljuc.IzbrisiKljuc(vir);
  kljuc.Zapri();
  return izbris;
}

RDnevnikDat::RDnevnikDat(uint16_t k, const char16_t* ime, const void* p, uint32_t v)
    : RDnevnik(k, ime, p, v), zaklep(0), tok(nullptr) {}

T_KODA RDnevnikDat::Zapisi(int32_t nivo, const char16_t* oblika, const plat::CrtLocale* lokal, va_list argumenti) {
  if (!tok) return KODA_NAPACENPARAMETER;
  RNizU sporocilo;
  // The message and the line are built before the lock is taken, so other writers wait only for
  // the output itself.
  sporocilo.FormatirajV(oblika, lokal, argumenti);
  int32_t dan, mesec, leto, ure, minute, sekunde, ms;
  RazcleniCas(RDatum::Zdaj(), &dan, &mesec, &leto, &ure, &minute, &sekunde, &ms);
  RNizU vrstica;
  vrstica.Formatiraj(u"%04I32i-%02I32u-%02I32u\t%02I32u:%02I32u:%02I32u\t%I32u\t%s: %s\n", nullptr, leto, mesec,
                     dan, ure, minute, sekunde, nivo, imeVira ? imeVira : u"", sporocilo.Besedilo());
  // Lives until the method returns, so the write, the look at the stream's status and the flush
  // all happen before another thread can use the stream through this log.
  RCakalnik cakalnik(&zaklep);
  // The stream counts bytes, not characters, and the terminator is left out: a line of 40 units is
  // 80 bytes.
  const uint64_t bajtov = vrstica.Dolzina() * sizeof(char16_t);
  if (tok->Zapisi(vrstica.Besedilo(), bajtov) < bajtov)
    // A stream that took part of the line without saying why still lost it.
    return JeNapaka(tok->stanje) ? tok->stanje : KODA_NAPAKAPISANJA;
  tok->Izplakni();
  return 0;
}
