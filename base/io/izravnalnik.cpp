/*
 * Gathers small transfers in two independent buffers in front of the attached stream. Unread input
 * lies in bralni from polozajBranja up to polnjenje; output still to be sent lies in pisalni from
 * oznaka up to zapolnjeno. Writes drain through OddajCakajoce, also ahead of a direct write, so
 * bytes keep their order. NastaviTok resets these four counters, and OdklopiTok drains before it
 * lets the stream go. A direction without a buffer is served by the base class.
 */
#include "base/io/izravnalnik.h"

#include "base/core/kopica.h"

RIzravnalnik::RIzravnalnik(RTokPodatkov* t, uint64_t velikostBranja, uint64_t velikostPisanja)
    : velikostBralnega(velikostBranja), velikostPisalnega(velikostPisanja) {
  if (t) RIzravnalnik::NastaviTok(t);
}

RIzravnalnik::~RIzravnalnik() { SprostiMedpomnilnika(); }

void RIzravnalnik::SprostiMedpomnilnika() {
  SprostiPomnilnik(bralni);
  SprostiPomnilnik(pisalni);
  bralni = pisalni = nullptr;
}

T_KODA RIzravnalnik::NastaviTok(RTokPodatkov* t) {
  SprostiMedpomnilnika();
  if (velikostBralnega && !(bralni = static_cast<unsigned char*>(PrilagodiPomnilnik(nullptr, velikostBralnega))))
    return stanje = KODA_NIPOMNILNIKA;
  if (velikostPisalnega &&
      !(pisalni = static_cast<unsigned char*>(PrilagodiPomnilnik(nullptr, velikostPisalnega)))) {
    SprostiMedpomnilnika();
    return stanje = KODA_NIPOMNILNIKA;
  }
  polnjenje = polozajBranja = zapolnjeno = oznaka = 0;
  const T_KODA r = RPretvornikToka::NastaviTok(t);
  if (r < 0) SprostiMedpomnilnika();
  return r;
}

RTokPodatkov* RIzravnalnik::OdklopiTok() {
  // Drained while tok is still attached; the code is kept aside and put back below, so the base
  // call cannot hide a failed write-out.
  const T_KODA izpis = tok ? IzpisiMedpomnilnik() : 0;
  RTokPodatkov* t = RPretvornikToka::OdklopiTok();
  SprostiMedpomnilnika();
  if (izpis < 0) stanje = izpis;
  return t;
}

bool RIzravnalnik::OddajCakajoce() {
  // If the stream takes 60 of 100 pending bytes, oznaka moves to 60 and the result is false; the
  // next call sends just the last 40. Both counters return to 0 once everything is taken.
  if (zapolnjeno != oznaka) {
    oznaka += tok->Zapisi(pisalni + oznaka, zapolnjeno - oznaka);
    stanje = tok->stanje;
    if (oznaka != zapolnjeno) return false;
  }
  zapolnjeno = oznaka = 0;
  return true;
}

T_KODA RIzravnalnik::IzpisiMedpomnilnik() {
  if (pisalni && tok && !OddajCakajoce()) return stanje;
  return stanje = 0;
}

uint64_t RIzravnalnik::Preberi(void* medpomnilnik, uint64_t n) {
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  if (!bralni || !tok) return RPretvornikToka::Preberi(medpomnilnik, n);
  auto* cilj = static_cast<unsigned char*>(medpomnilnik);
  stanje = 0;
  uint64_t dostavljeno = 0;
  uint64_t na_voljo = polnjenje - polozajBranja;
  bool naravnost = false;
  // With a 100-byte buffer that still holds 30, a read of 250 copies the 30 and fetches 220
  // directly; a read of 80 copies the 30, refills and takes 50 from the new fill.
  while (n > na_voljo) {
    KopirajVrednost(cilj + dostavljeno, bralni + polozajBranja, na_voljo);
    dostavljeno += na_voljo;
    n -= na_voljo;
    polozajBranja = polnjenje = 0;
    if (n > velikostBralnega) {
      dostavljeno += tok->Preberi(cilj + dostavljeno, n);
      naravnost = true;
      break;
    }
    polnjenje = tok->Preberi(bralni, velikostBralnega);
    // A short fill cuts the request to what arrived, so the loop ends instead of asking the stream
    // again.
    if (polnjenje < velikostBralnega && polnjenje < n) n = polnjenje;
    na_voljo = polnjenje;
  }
  if (!naravnost) {
    KopirajVrednost(cilj + dostavljeno, bralni + polozajBranja, n);
    polozajBranja += n;
    dostavljeno += n;
  }
  // A partial read counts as success; the stream's status shows once nothing could be delivered.
  if (dostavljeno == 0) stanje = tok->stanje;
  return dostavljeno;
}

uint64_t RIzravnalnik::Zapisi(const void* medpomnilnik, uint64_t n) {
  if (!pisalni || !tok) return RPretvornikToka::Zapisi(medpomnilnik, n);
  if (n == 0) {
    if (!OddajCakajoce()) return 0;
    tok->Zapisi(medpomnilnik, 0);
    stanje = tok->stanje;
    return 0;
  }
  const auto* izvor = static_cast<const unsigned char*>(medpomnilnik);
  uint64_t sprejeto = 0;
  uint64_t prostor = velikostPisalnega - zapolnjeno;
  while (n > prostor) {
    KopirajVrednost(pisalni + zapolnjeno, izvor + sprejeto, prostor);
    zapolnjeno += prostor;
    sprejeto += prostor;
    n -= prostor;
    if (!OddajCakajoce()) return sprejeto;
    // The buffer is empty here, so a direct write cannot overtake older bytes. With 70 of 100
    // bytes filled, a write of 150 tops up 30 and sends the other 120 directly.
    if (n > velikostPisalnega) {
      sprejeto += tok->Zapisi(izvor + sprejeto, n);
      stanje = tok->stanje;
      return sprejeto;
    }
    prostor = velikostPisalnega - zapolnjeno;
  }
  KopirajVrednost(pisalni + zapolnjeno, izvor + sprejeto, n);
  zapolnjeno += n;
  return sprejeto + n;
}

T_KODA RIzravnalnik::Izplakni() {
  const T_KODA r = IzpisiMedpomnilnik();
  if (r < 0) return r;
  return RPretvornikToka::Izplakni();
}
