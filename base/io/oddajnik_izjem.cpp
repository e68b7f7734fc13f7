/*
 * Uploads stored crash files over HTTPS: OdpriNalaganje prepares the request without connecting,
 * then PosljiDatoteko connects, streams one file as the body and deletes it only after an accepted
 * answer.
 */
#include "base/io/oddajnik_izjem.h"

#include "base/io/sis_tok.h"
#include "platform/crash_store.h"

namespace {

const char16_t* const kVrste[] = {u"text/plain", nullptr};

}  // namespace

ROddajnikIzjem::ROddajnikIzjem() {
  vrstaOdgovora.Rezerviraj(256, false);
  odgovor.Rezerviraj(4096, false);
}

T_KODA ROddajnikIzjem::OdpriNalaganje(const char16_t* streznik, uint16_t vrata) {
  T_KODA r = Odpri(streznik, vrata, true, u"/VoplerSprejem/sprejem/", u"POST", u"Vopler/10.0", kVrste);
  if (r >= 0) r = DodajGlavo(u"Content-Type", -1, u"application/x-voplerz", -1);
  return r;
}

T_KODA ROddajnikIzjem::PosljiDatoteko(int mapa, const char* ime, uint64_t* status) {
  *status = 0;
  // Opened before Poslji, so a file that cannot be opened costs no connection and leaves *status
  // at 0.
  const plat::HANDLE h = plat::OpenCrashFile(mapa, ime);
  if (h == plat::INVALID_HANDLE_VALUE) return PretvoriZadnjoNapako(KODA_NAPAKAODPIRANJA);
  RSisTokPodatkov datoteka(h);
  T_KODA r = Poslji();
  if (r >= 0) {
    PrepisiTok(this, &datoteka, UINT64_MAX);
    r = stanje;
  }
  if (r >= 0) r = Zakljuci();
  if (r >= 0) r = PreberiOdgovor(u"text/plain", status, vrstaOdgovora, odgovor);
  datoteka.Zapri();
  // Until here r tells only that an answer was read; a status such as 500 must turn negative to
  // skip the delete.
  if (r >= 0 && !PorociloSprejeto(*status)) r = KODA_NAPAKAODGOVORAHTTP;
  if (r >= 0) plat::DeleteCrashFile(mapa, ime);
  return r;
}
