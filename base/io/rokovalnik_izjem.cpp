/*
 * Carries one crash from the platform's snapshot to a sent or stored report. ObdelajIzjemo copies
 * the snapshot into members, and PripraviPorocilo settles whether the operation text goes along,
 * tries PosljiPorocilo and falls back on ShraniPorocilo. Both write through ZapisiPorocilo into
 * the one deflate stream of oddajnik, so each must attach its own target first and detach it
 * before that target goes away. The texts for the user are put together piece by piece in
 * sporocilo.
 */
#include "base/io/rokovalnik_izjem.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>

#include "base/core/okolje.h"
#include "base/core/register.h"
#include "base/core/viri.h"
#include "base/io/izravnalnik.h"
#include "base/io/sis_tok.h"
#include "platform/crash_store.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/registry.h"
#include "platform/sync.h"
#include "platform/wait.h"
#include "platform/win_error.h"

namespace {

constexpr char16_t kKljucNastavitev[] = u"SOFTWARE\\Korvel\\Tarvek\\PorocilaIzjem";
constexpr plat::LANGID kJezik = 0x400;  // the user's default language
// Limits what the question shows, not what is attached: ZapisiPorocilo passes the whole of
// besedilo.
constexpr uint64_t kPrikazanihZnakov = 100;
constexpr uint64_t kNajvecStevilk = 100000;  // stored reports that can pile up

enum : uint32_t {
  NIZ_NAPAKA = 28658,
  NIZ_VPRASANJE = 28659,
  NIZ_VPRASANJE_SKRAJSANO = 28660,
  NIZ_ODGOVOR = 28661,
  NIZ_TEZAVA = 28662,
  NIZ_NEPOSLANO = 28663,
  NIZ_SHRANJENO = 28664,
  NIZ_NESHRANJENO = 28665,
  NIZ_OPRAVICILO = 28666,
};

constexpr uint32_t MB_YESNO_ICONERROR = 0x14;
constexpr uint32_t MB_OK_ICONERROR = 0x10;

// Copies the handle under the process mutex and lets go before the caller loads a text from it.
plat::HMODULE ModulBesedil() {
  plat::WaitForSingleObject(ProcesniMutex(), plat::INFINITE);
  const plat::HMODULE m = OkoljeProcesa.modulBesedil;
  plat::ReleaseMutex(ProcesniMutex());
  return m;
}

// Writes one report form into a new file of the crash folder through the
// deflate stream.
T_KODA ZapisiDatoteko(RRokovalnikIzjem& r, plat::HANDLE datoteka, bool polno, bool priloga) {
  RSisTokPodatkov tok(datoteka);
  T_KODA koda = r.oddajnik.stiskanje.NastaviTok(&tok);
  if (koda >= 0) koda = r.ZapisiPorocilo(polno, priloga);
  // Detached on failure too, because tok is local while the deflate stream lives on. The stream's
  // state is read after this, so an error left by the detach still counts; an earlier failure wins
  // over one from closing the file.
  r.oddajnik.stiskanje.OdklopiTok();
  if (koda >= 0 && r.oddajnik.stiskanje.stanje < 0) koda = r.oddajnik.stiskanje.stanje;
  const T_KODA zapiranje = tok.Zapri();
  return koda < 0 ? koda : zapiranje < 0 ? zapiranje : 0;
}

}  // namespace

RRokovalnikIzjem::RRokovalnikIzjem() {
  char16_t pot[4096];
  const plat::DWORD n = plat::GetModuleFileNameW(nullptr, pot, 4096);
  uint64_t zacetek = 0;
  // A result of 4096 means the path was cut off, and imePrograma then stays empty. For
  // /opt/app/run n is 12 and zacetek 9, so the three characters of run are taken.
  for (uint64_t i = 0; i < n && n < 4096; ++i)
    if (pot[i] == u'/' || pot[i] == u'\\') zacetek = i + 1;
  if (n < 4096) imePrograma.DodajN(pot + zacetek, n - zacetek);

  RRegister kljuc;
  if (kljuc.Odpri(plat::HKEY_LOCAL_MACHINE, kKljucNastavitev, plat::KEY_READ) >= 0) {
    if (kljuc.PreberiNiz(u"Streznik", streznik) < 0) streznik.Dodeli(u"");
    uint32_t vrednost = 0;
    // Checked before the cast, which would wrap: 70000 would turn into port 4464. A value out of
    // range keeps the default.
    if (kljuc.PreberiDWORD(u"Vrata", &vrednost) >= 0 && vrednost > 0 && vrednost < 65536)
      vrata = static_cast<uint16_t>(vrednost);
    RNizU ca;
    if (kljuc.PreberiNiz(u"DatotekaCA", ca) >= 0) oddajnik.datotekaCA.Dodeli(ca.PretvoriVUTF8().podatki);
    if (kljuc.PreberiDWORD(u"PolnoPorocilo", &vrednost) >= 0) polnoDovoljeno = vrednost != 0;
    kljuc.Zapri();
  }
}

// Appends one text resource, filled with the arguments, to sporocilo; a resource that cannot be
// loaded is left out. The compiler cannot check the arguments against the loaded format, so their
// order and types must be kept in step with it: a text goes as an int length followed by its
// pointer.
void RRokovalnikIzjem::DodajBesedilo(uint32_t id, ...) {
  RNizU oblika;
  if (PreberiNizVira(ModulBesedil(), id, oblika, kJezik) < 0) return;
  va_list argumenti;
  va_start(argumenti, id);
  sporocilo.DodajFormatV(oblika.podatki, nullptr, argumenti);
  va_end(argumenti);
}

T_KODA RRokovalnikIzjem::ObdelajIzjemo(const plat::CrashInfo& izjema) {
  plat::ExceptionFromCrash(izjema, &zapis, &kontekst);
  if (zapis.ExceptionCode == plat::STATUS_SXS_EARLY_DEACTIVATION) return 0;
  steviloOkvirjev = 0;
  // There is no bounds check here: frameCount must not exceed kMaxCrashFrames, the size of
  // okvirji.
  for (int i = 0; i < izjema.frameCount; ++i) {
    const plat::CrashFrame& f = izjema.frames[i];
    okvirji[steviloOkvirjev++] = {f.instruction, f.frame, f.stack, true};
  }
  besedilo.Dodeli(u"");
  // The text may fill the whole array without a terminator, so the array's size bounds the count
  // as well.
  uint64_t n = 0;
  while (n < sizeof izjema.operationText / sizeof izjema.operationText[0] && izjema.operationText[n]) ++n;
  besedilo.DodajN(izjema.operationText, n);
  PripraviPorocilo();
  return 0;
}

void RRokovalnikIzjem::PripraviPorocilo() {
  const bool vprasaj = pogovor != nullptr;
  bool priloga;
  sporocilo.Dodeli(u"");
  if (vprasaj) {
    DodajBesedilo(NIZ_NAPAKA, static_cast<int>(imePrograma.dolzina), imePrograma.podatki);
    sporocilo.DodajZnak(u'\n');
    priloga = false;
    if (besedilo.dolzina > 0) {
      const bool skrajsano = besedilo.dolzina > kPrikazanihZnakov;
      const uint64_t prikazano = skrajsano ? kPrikazanihZnakov : besedilo.dolzina;
      DodajBesedilo(skrajsano ? NIZ_VPRASANJE_SKRAJSANO : NIZ_VPRASANJE, static_cast<int>(prikazano),
                    besedilo.podatki);
      priloga = pogovor(sporocilo.podatki, MB_YESNO_ICONERROR) == ODGOVOR_DA;
      // Clears the question so that the outcome starts a fresh message. Without an operation text
      // no question is asked, and the error line stays as the start of the single message shown at
      // the end.
      sporocilo.Dodeli(u"");
    }
  } else {
    priloga = besedilo.dolzina > 0 && prilogaBrezVprasanja;
  }

  uint64_t status = 0;
  rezultat = PosljiPorocilo(false, priloga, &status);
  if (rezultat < 0) {
    // From here on rezultat tells whether storing worked; the send error is dropped.
    rezultat = ShraniPorocilo(priloga);
    if (vprasaj) {
      DodajBesedilo(NIZ_NEPOSLANO);
      sporocilo.DodajZnak(u' ');
      if (rezultat >= 0) DodajBesedilo(NIZ_SHRANJENO);
      else DodajBesedilo(NIZ_NESHRANJENO, static_cast<uint32_t>(rezultat));
    }
  } else {
    // This is reached only if PorociloSprejeto accepts 449, since PosljiPorocilo otherwise returns
    // a failure. The second call sets status to 0 first, so the 200 tested below belongs to the
    // answer to the full report.
    if (status == 449 && polnoDovoljeno) rezultat = PosljiPorocilo(true, priloga, &status);
    if (vprasaj)
      DodajBesedilo(rezultat >= 0 && status == 200 ? NIZ_ODGOVOR : NIZ_TEZAVA,
                    static_cast<int>(oddajnik.odgovor.dolzina), oddajnik.odgovor.podatki);
  }

  if (vprasaj) {
    sporocilo.Dodaj(u"\n\n");
    DodajBesedilo(NIZ_OPRAVICILO);
    pogovor(sporocilo.podatki, MB_OK_ICONERROR);
  }
}

T_KODA RRokovalnikIzjem::ZapisiPorocilo(bool polno, bool priloga) {
  // Borrows the members without copying them, so they must not change until the report is written.
  const T_PODATKIIZJEME podatki{&kazalci, besedilo.podatki, besedilo.dolzina, okvirji, steviloOkvirjev, poisciModul};
  return ZapisiPorociloIzjeme(&oddajnik.stiskanje, podatki, polno, priloga);
}

T_KODA RRokovalnikIzjem::ShraniPorocilo(bool priloga) {
  const int mapa = plat::OpenCrashFolder();
  if (mapa < 0) return PretvoriZadnjoNapako(KODA_NAPAKAODPIRANJA);
  char ime[32];
  // Remains the result when every number up to kNajvecStevilk is taken.
  T_KODA koda = KODA_NAPAKAODPIRANJA;
  for (uint64_t n = 0; n < kNajvecStevilk; ++n) {
    snprintf(ime, sizeof ime, "%llu.vpo", static_cast<unsigned long long>(n));
    const plat::HANDLE h = plat::CreateCrashFile(mapa, ime, false);
    if (h == plat::INVALID_HANDLE_VALUE) {
      // A taken number moves on to the next, so with 0.vpo and 1.vpo present the report becomes
      // 2.vpo. Any other error ends the search, as a further number would not help.
      if (plat::GetLastError() == plat::ERROR_FILE_EXISTS) continue;
      koda = PretvoriZadnjoNapako(KODA_NAPAKAODPIRANJA);
      break;
    }
    koda = ZapisiDatoteko(*this, h, false, priloga);
    // The full report reuses n so that the two files can be matched. If it fails, the short one
    // stays on disk although a failure is returned.
    if (koda >= 0 && polnoDovoljeno) {
      snprintf(ime, sizeof ime, "%llu.vpr", static_cast<unsigned long long>(n));
      const plat::HANDLE p = plat::CreateCrashFile(mapa, ime, true);
      koda = p == plat::INVALID_HANDLE_VALUE ? PretvoriZadnjoNapako(KODA_NAPAKAODPIRANJA)
                                             : ZapisiDatoteko(*this, p, true, priloga);
    }
    break;
  }
  close(mapa);
  return koda;
}

T_KODA RRokovalnikIzjem::PosljiPorocilo(bool polno, bool priloga, uint64_t* status) {
  *status = 0;
  if (streznik.dolzina == 0) return KODA_NIPODPRTO;  // store only
  T_KODA r = oddajnik.OdpriNalaganje(streznik.podatki, vrata);
  if (r < 0) return r;
  r = oddajnik.Poslji();
  if (r >= 0) {
    // report -> deflate -> 4 KiB buffer -> chunks of the request body
    RIzravnalnik medpomnilnik(nullptr, 4096, 4096);
    r = medpomnilnik.NastaviTok(&oddajnik);
    if (r >= 0) r = oddajnik.stiskanje.NastaviTok(&medpomnilnik);
    if (r >= 0) r = ZapisiPorocilo(polno, priloga);
    // The chain is taken apart from the report's end: first the deflate stream, then the buffer,
    // so that anything a detach still writes finds its target attached. Each state is read after
    // its detach for the same reason. This also runs after a failure, because medpomnilnik ends
    // with this block while the deflate stream does not.
    oddajnik.stiskanje.OdklopiTok();
    if (r >= 0) r = oddajnik.stiskanje.stanje;
    medpomnilnik.OdklopiTok();
    if (r >= 0) r = medpomnilnik.stanje;
  }
  if (r >= 0) r = oddajnik.Zakljuci();
  if (r >= 0) r = oddajnik.PreberiOdgovor(u"text/plain", status, oddajnik.vrstaOdgovora, oddajnik.odgovor);
  // An answer that does not take the report is a failure: the report is
  // stored rather than lost.
  if (r >= 0 && !PorociloSprejeto(*status)) r = KODA_NAPAKAODGOVORAHTTP;
  oddajnik.Zapri();
  return r;
}
