#include "service/tavrin_sprejemnik.h"

#include "service/tavrin_servis.h"

uint32_t RTavrinSprejemnik::Izvedi(uintptr_t vozlisce) {
  while (servis->dogodekUstavi.Cakaj(0) != 0) {
    RTavrinOdjemalec* odjemalec = nullptr;
    if (JeNapaka(Sprejmi(&odjemalec)) || !odjemalec) continue;  // stopping closes the socket
    if (JeNapaka(servis->Poslji(SERVIS_ODJEMALEC_SPREJET, odjemalec))) {
      // Nobody will serve the connection: end it here.
      odjemalec->Ustavi();
      odjemalec->VrniTok()->Zapri();
      delete odjemalec;
    }
  }
  servis->Poslji(SERVIS_SPREJEMNIK_KONCAN, reinterpret_cast<const void*>(vozlisce));
  return 0;
}

T_KODA RTavrinSprejemnikVtic::OdpriVticnico(const T_SOCKADDR& naslov) {
  T_KODA koda = vticnica.Ustvari(naslov.VrniNaslov()->sa_family, plat::SOCK_STREAM);
  if (JeNapaka(koda)) return koda;
  // Connections of an earlier run that linger after their close must not
  // keep a restarted service from its port (a listener in use still does).
  const int32_t da = 1;
  vticnica.NastaviMoznost(plat::SO_REUSEADDR, &da, sizeof da);
  koda = vticnica.Vezi(naslov);
  // The largest backlog the system allows.
  if (!JeNapaka(koda)) koda = vticnica.Poslusaj(UINT32_MAX);
  if (JeNapaka(koda)) vticnica.Zapri();
  return koda;
}
