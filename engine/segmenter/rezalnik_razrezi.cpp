// The segmentation loop: predefined cuts, special tokens with their
// acceptance tests, and storing tokens, sentences and segment entries.
#include <algorithm>

#include "base/core/kazalnik_napredka.h"
#include "engine/segmenter/rezalnik_stanje.h"

namespace {

// The text's length up to the byte limit (all ones: no limit).
uint64_t DolzinaBesedila(const char* t, uint32_t dolzina) {
  const uint64_t najvec = dolzina == UINT32_MAX ? UINT64_MAX : dolzina;
  uint64_t n = 0;
  while (n < najvec && t[n] != 0) ++n;
  return n;
}

// The predefined cut that starts at the position: its index, -1 for none.
// A cut is clipped to the end of the text; an empty or misplaced one is skipped.
int64_t NajdiRazrez(const T_DoLoCeNiRaZrEz* razrezi, uint64_t polozaj, uint64_t meja, uint64_t* dolzina) {
  for (int64_t i = 0; razrezi[i].dolzina != 0; ++i) {
    const T_DoLoCeNiRaZrEz& r = razrezi[i];
    if (r.odmik < 0 || r.dolzina < 0 || static_cast<uint64_t>(r.odmik) != polozaj) continue;
    *dolzina = std::min<uint64_t>(static_cast<uint64_t>(r.dolzina), meja - polozaj);
    return i;
  }
  return -1;
}

}  // namespace

T_KODA PrRezalnik1::Razrezi(PrPodatkiBesedila* podatki, const char* besedilo, uint32_t dolzina, uint32_t meja,
                            uint32_t vrsta, const T_DoLoCeNiRaZrEz* razrezi) {
  T_LTXNASTAVITVE* nastavitve = zbirka ? zbirka->nastavitve : nullptr;
  if (nastavitve && nastavitve->kazalnik && nastavitve->kazalnik->AliPrekini()) return KODA_REZALNIK_USTAVLJEN;
  const T_KODA koda = podatki->Vzpostavi();
  if (koda < 0) return koda;
  podatki->vrstaOdstavka = vrsta;
  if (stanje != 0 || !besedilo) return 0;

  Stanje s;
  s.pb = podatki;
  s.t = besedilo;
  s.meja = DolzinaBesedila(besedilo, dolzina);
  s.najvecStavkov = meja == UINT32_MAX ? -1 : static_cast<int64_t>(meja);
  s.razrezi = razrezi;
  s.nastavitve = nastavitve;
  s.jezik = zbirka ? zbirka->izvornaKoda : KODA_SL;

  for (;;) {
    if (s.polozaj >= s.meja || (s.najvecStavkov >= 0 && podatki->steviloStavkov >= s.najvecStavkov)) {
      s.ZapriBesedo(s.polozaj);
      s.ShraniStavek(s.ZastaviceKonca());
      return 0;
    }
    if (razrezi) {
      uint64_t d = 0;
      const int64_t i = NajdiRazrez(razrezi, s.polozaj, s.meja, &d);
      if (i >= 0) {
        s.ZapriBesedo(s.polozaj);
        s.OdpriStavek();
        s.ShraniZeton(s.polozaj, d, BESEDA_BESEDA, static_cast<int32_t>(~i));
        s.polozaj += d;
        continue;
      }
    }
    if (!s.vBesedi && besedilo[s.polozaj] != 0x12 && !presledek->Razcleni(besedilo, s.polozaj, s.meja, 0) &&
        PosebniZeton(s))
      continue;
    const T_KODA k = Pravila(s);
    if (k != 0) return k;
  }
}

bool PrRezalnik1::JeMeja(const Stanje& s, uint64_t konec) {
  return konec >= s.meja || presledekAliLocilo->Razcleni(s.t, konec, s.meja, REGEL_PRELOMJEPRESLEDEK);
}

bool PrRezalnik1::JeDecimalnaMeja(const Stanje& s, uint64_t konec) {
  if (konec >= s.meja) return true;
  if (presledek->Razcleni(s.t, konec, s.meja, REGEL_PRELOMJEPRESLEDEK)) return true;
  if (!locilo->Razcleni(s.t, konec, s.meja, 0)) return false;
  const uint64_t k = locilo->Konec();
  return k >= s.meja || presledek->Razcleni(s.t, k, s.meja, REGEL_PRELOMJEPRESLEDEK);
}

bool PrRezalnik1::SprejmiURL(const Stanje& s, uint64_t& konec) {
  bool sprejet = url->ImaShemo() || ipv4->ImaUjemanje() || ipv6URL->ImaUjemanje();
  if (!sprejet && gostitelj->ImaUjemanje()) {
    const char* g = s.t + gostitelj->Zacetek();
    const uint64_t n = gostitelj->Konec() - gostitelj->Zacetek();
    auto konca = [&](const char* k, uint64_t d) { return n >= d && PrimerjajNBrezVelikosti(g + n - d, k, d, 0) == 0; };
    static const char* const KONCNICE3[] = {".si", ".uk", ".it", ".eu", ".hr", ".de", ".co", ".jp", ".hu", ".at"};
    static const char* const KONCNICE4[] = {".biz", ".com", ".edu", ".net"};
    if (n >= 3) {
      for (const char* k : KONCNICE3) sprejet |= konca(k, 3);
      sprejet |= PrimerjajNBrezVelikosti(g, "www", 3, 0) == 0;
      for (const char* k : KONCNICE4) sprejet |= konca(k, 4);
      sprejet |= konca(".info", 5);
    }
  }
  if (!sprejet) return false;
  const char zadnji = s.t[konec - 1];
  if (zadnji == '.' || zadnji == ',' || zadnji == ':' || zadnji == '!' || zadnji == '?') --konec;
  return true;
}

bool PrRezalnik1::PosebniZeton(Stanje& s) {
  const char* t = s.t;
  const uint64_t p = s.polozaj;
  const uint64_t okno = std::min(s.meja, p + OKNO_POSEBNEGA_ZETONA);
  auto ob = [&](RRegElementP<char>* e) { return e->Razcleni(t, p, okno, 0) && JeMeja(s, e->Konec()); };
  // A pattern that cannot begin with this byte is not tried (the patterns'
  // states are read only after their own match).
  const char prvi = t[p];

  if ((zacetekRimskega(prvi) && ob(rimsko)) || (zacetekDatuma(prvi) && ob(datum))) return false;
  int32_t vrsta = -1;
  uint64_t konec = 0;
  // A URL is accepted only with a scheme (":"), an IPv4 host ("."), a
  // bracketed IPv6 host ("["), a listed ending (".") or a host beginning with
  // "www"; an e-mail address needs its "@". An entity may stand for any of
  // them. None of them holds white space, so a run without such a byte
  // before its end cannot hold either token.
  auto doseze = [&](NaslednjiZnak& n, auto clan) {
    const uint64_t i = n.Poisci(t, p, s.meja, clan);
    return i < okno && i < s.meja && clan(t[i]);
  };
  const bool mozenURL =
      doseze(s.znakURL, [](char c) { return c == '.' || c == ':' || c == '[' || c == '&'; }) ||
      ((s.B(p) | 0x20) == 'w' && (s.B(p + 1) | 0x20) == 'w' && (s.B(p + 2) | 0x20) == 'w');
  const bool moznaEPosta = doseze(s.znakEPoste, [](char c) { return c == '@' || c == '&'; });
  if (mozenURL && url->Razcleni(t, p, okno, 0) && JeMeja(s, url->Konec())) {
    konec = url->Konec();
    if (SprejmiURL(s, konec)) vrsta = VB_URL;
  }
  if (vrsta < 0 && ob(ipv4)) vrsta = VB_IP, konec = ipv4->Konec();
  if (vrsta < 0 && ob(ipv6)) vrsta = VB_IP, konec = ipv6->Konec();
  if (vrsta < 0 && moznaEPosta && ob(eposta)) vrsta = VB_EPOSTA, konec = eposta->Konec();
  if (vrsta < 0 && ob(smesko)) vrsta = VB_SMESKO, konec = smesko->Konec();
  if (vrsta < 0 && ob(telefon)) {
    const uint64_t n = telefon->stevke.Dolzina();
    const char prvi = n ? telefon->stevke.Besedilo()[0] : 0;
    if (n >= 6 && n <= 15 && (prvi == '+' || prvi == '0')) vrsta = VB_TELEFON, konec = telefon->Konec();
  }
  if (vrsta < 0 && zacetekRacionalnega(prvi) && racionalno->Razcleni(t, p, okno, 0) &&
      racionalno->ulomek->ImaUjemanje()) {
    const uint64_t k = racionalno->Konec();
    if (k >= s.meja || (t[k] != '/' && presledekAliLocilo->Razcleni(t, k, s.meja, REGEL_PRELOMJEPRESLEDEK)))
      vrsta = VB_ULOMEK, konec = k;
  }
  if (vrsta < 0 && zacetekDecimalnega(prvi) && decimalno->Razcleni(t, p, okno, 0) &&
      JeDecimalnaMeja(s, decimalno->Konec()) &&
      (decimalno->celo->locenaSkupina || decimalno->decimalke->ImaUjemanje() ||
       decimalno->stevkeEksponenta->ImaUjemanje()))
    vrsta = VB_DECIMALNO, konec = decimalno->Konec();
  if (vrsta < 0 && zacetekCasa(prvi) && ob(cas)) vrsta = VB_CAS, konec = cas->Konec();
  if (vrsta < 0 && ob(spojina) && spojina->Konec() - p >= 3 && (spojina->imaStevke || spojina->imaNaboj))
    vrsta = VB_FORMULA, konec = spojina->Konec();
  if (vrsta < 0) return false;

  s.OdpriStavek();
  s.ShraniZeton(p, konec - p, BESEDA_BESEDA, vrsta);
  s.polozaj = konec;
  return true;
}
