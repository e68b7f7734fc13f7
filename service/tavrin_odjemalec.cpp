#include "service/tavrin_odjemalec.h"

#include "platform/wait.h"
#include "service/povratni_naslov.h"
#include "service/tavrin_odjemalec_http.h"
#include "service/tavrin_servis.h"

namespace {

constexpr int64_t CAS_POVEZAVE = -120000;  // ms from now, once
constexpr int64_t CAS_GLAVE = -60000;     // ms to read a request's head
constexpr int64_t CAS_OBDELAVE = -60000;  // ms to handle it

constexpr int64_t CAS_ODTEKANJA = -2000;                // ms
constexpr uint64_t NAJVEC_ODTEKANJA = uint64_t{8} << 20;  // bytes

// Closes the stream when the draining of a connection takes too long.
class RCasomerOdtekanja : public RCasomer {
 public:
  explicit RCasomerOdtekanja(RTokPodatkov* t) : RCasomer(0, nullptr), tok(t) {}
  void ObPoteku(uint64_t) override { tok->Zapri(); }
  RTokPodatkov* tok;
};

// After the send side is shut down: reads and drops what the peer still
// sends (a body that was refused, say) until it closes its side, for a
// bounded time and amount. Closing a socket with unread data would reset
// the connection, and the reset can destroy the answer before the peer
// has read it.
void Odtekaj(RTokPodatkov* tok) {
  RCasomerOdtekanja casomer(tok);
  casomer.Nastavi(CAS_ODTEKANJA, 0);
  char blok[4096];
  for (uint64_t skupaj = 0; skupaj < NAJVEC_ODTEKANJA;) {
    const uint64_t n = tok->Preberi(blok, sizeof blok);
    if (n == 0) break;
    skupaj += n;
  }
}

}  // namespace

void RTavrinOdjemalecCasomer::ObPoteku(uint64_t) { odjemalec->Ustavi(); }

// Runs in the connection's thread, during one of its waits; the object
// lives until that thread has ended.
void RTavrinOdjemalec::ObZahteviKonca(uintptr_t odjemalec) {
  auto* o = reinterpret_cast<RTavrinOdjemalec*>(odjemalec);
  o->konec_ = true;
  if (o->http_) o->http_->Zaustavi();
}

void RTavrinOdjemalec::ZahtevajKonec() {
  // A thread that has ended already needs nothing.
  plat::QueueUserAPC(&RTavrinOdjemalec::ObZahteviKonca, rocaj, reinterpret_cast<uintptr_t>(this));
}

uint32_t RTavrinOdjemalec::Izvedi(uintptr_t vozlisce) {
  RTokPodatkov* tok = VrniTok();
  {
    RTavrinOdjemalecCasomer casomer(this);
    RTavrinOdjemalecHTTP http(servis);
    casomer.Nastavi(CAS_POVEZAVE, 0);
    http_ = &http;
    if (konec_) http.Zaustavi();
    http.Strezi(tok, CAS_GLAVE, CAS_OBDELAVE);
    http_ = nullptr;
    if (!JeNapaka(tok->stanje)) tok->Izplakni();
    Ustavi();
    Odtekaj(tok);
    servis->Poslji(SERVIS_ODJEMALEC_KONCAN, reinterpret_cast<const void*>(vozlisce));
  }
  return 0;
}

uint32_t RTavrinOdjemalecVtic::Izvedi(uintptr_t vozlisce) {
  T_SOCKADDR_STORAGE sogovornik;
  if (!JeNapaka(vticnica.VrniNaslovSogovornika(&sogovornik)) &&
      JePovratniNaslov(sogovornik.VrniNaslov(), static_cast<uint64_t>(sogovornik.VrniVelikost()))) {
    // An answer goes out in several writes (status line, header lines,
    // body); waiting for the peer's acknowledgement between them would add
    // the peer's delayed-acknowledgement time to every request.
    const int32_t da = 1;
    vticnica.NastaviMoznost(plat::TCP_NODELAY, &da, sizeof da, plat::IPPROTO_TCP);
    return RTavrinOdjemalec::Izvedi(vozlisce);
  }
  Ustavi();
  servis->Poslji(SERVIS_ODJEMALEC_KONCAN, reinterpret_cast<const void*>(vozlisce));
  return 0;
}
