#include "service/tavrin_odjemalec_http.h"

#include <cstring>

#include "base/core/jeziki_virov.h"
#include "base/core/oznake_jezikov.h"
#include "base/core/primerjava.h"
#include "base/io/bralnik_http.h"
#include "base/io/http_vrsta_podatkov.h"
#include "base/io/omejen_tok.h"
#include "engine/interface/ltx.h"
#include "engine/interface/ltx_kode.h"
#include "engine/interface/ltx_meje.h"
#include "engine/interface/ltx_zaloga.h"
#include "platform/clock.h"
#include "platform/malloc_tuning.h"
#include "service/izbira_preverjanja.h"
#include "service/odgovor_json.h"
#include "service/tavrin_register.h"

void (*KljukaOdprtegaPravopisnika)(RLTXPravopisnik* pravopisnik) = nullptr;

namespace {

constexpr T_KODA KODA_NIJEZIKA = Koda(0x82600021);
constexpr T_KODA KODA_NIBESEDILA = Koda(0x82600022);
constexpr T_KODA KODA_NIPRAVOPISNIKA = Koda(0x82600023);
constexpr T_KODA KODA_NIPARA = Koda(0x82600024);
constexpr T_KODA KODA_NAPAKAPREVERJANJA = Koda(0x82600025);
constexpr T_KODA KODA_PREDOLGOBESEDILO = Koda(0x82600028);
constexpr T_KODA KODA_PREVERJANJEUSTAVLJENO = Koda(0x82600029);
constexpr T_KODA KODA_NAPAKAODGOVORA = Koda(0x8260002A);

const char kGlaveBrezTelesa[] = "Content-Type: text/plain\r\nContent-Length: 0\r\n";
const char kGlave405[] = "Allow: GET, HEAD, POST\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n";
const char kGlave405Post[] = "Allow: POST\r\nContent-Type: text/plain\r\nContent-Length: 0\r\n";

bool Enako(const char* a, uint64_t n, const char* b) {
  return PrimerjajBrezVelikosti(a, n, b, std::strlen(b), 0) == 0;
}

// Texts of the answers from the engine's string tables.
class RBesedilaPogona : public RBesedilaOdgovora {
 public:
  const char16_t* ImeJezika(uint16_t jezik, uint16_t jezikOdgovora) override {
    const char16_t* ime = nullptr;
    return LTXVrniImeJezika(jezik, &ime, jezikOdgovora) >= 0 ? ime : nullptr;
  }
  const char16_t* BesediloNapake(uint32_t vrsta, int vrstaBesedila, uint16_t jezikOdgovora) override {
    const char16_t* besedilo = nullptr;
    return LTXVrniBesediloNapake(vrsta, vrstaBesedila, &besedilo, jezikOdgovora) >= 0 ? besedilo : nullptr;
  }
};

const char16_t* Vrednost(const T_HTTPPARAMETER* p) { return p ? p->vrednost.Besedilo() : nullptr; }
uint64_t Dolzina(const T_HTTPPARAMETER* p) { return p ? p->vrednost.Dolzina() : 0; }

}  // namespace

RTavrinOdjemalecHTTP::RTavrinOdjemalecHTTP(RTavrinServis* s) : servis(s) { rezultati.Vzpostavi(); }

RTavrinOdjemalecHTTP::~RTavrinOdjemalecHTTP() {
  OdloziPravopisnik();
  rezultati.Sprosti();
}

void RTavrinOdjemalecHTTP::OdloziPravopisnik() {
  if (!pravopisnik) return;
  // A checker whose checks all ended normally serves a later connection.
  if (pravopisnikVRedu) {
    LTXOdloziPravopisnik(pravopisnik, parPravopisnika);
  } else {
    LTXSprostiModul(pravopisnik);
  }
  pravopisnik = nullptr;
}

const char* RTavrinOdjemalecHTTP::Bajti(const T_INTERVAL& i) const {
  return reinterpret_cast<const char*>(medpomnilnik.pomnilnik) + i.zacetek;
}

T_KODA RTavrinOdjemalecHTTP::PreveriZahtevo() {
  const char* m = Bajti(zahteva.metoda);
  const uint64_t n = zahteva.metoda.Dolzina();
  if (Enako(m, n, "GET")) {
    metoda = 0;
    return 0;
  }
  if (Enako(m, n, "HEAD") && verzijaOdgovora >= 0x0100) {
    metoda = 1;
    return 0;
  }
  if (Enako(m, n, "POST")) {
    metoda = 2;
    return 0;
  }
  ZapisiGlavoOdgovora(405, kGlave405, UINT64_MAX);
  return KODA_HTTPMETODANIDOVOLJENA;
}

T_KODA RTavrinOdjemalecHTTP::ZapisiGlave(const char* besedilo, uint64_t dolzina, int64_t casSpremembe) {
  T_KODA koda = ROdjemalecHTTP::ZapisiGlave(nullptr, 0, casSpremembe);
  if (JeNapaka(koda)) return koda;
  if (JeNapaka(tok->stanje)) return tok->stanje;
  tok->Izpisi("Server: %hs/%hs\r\nAccess-Control-Allow-Origin: *\r\n", nullptr, "Tavrin", "4.16");
  const uint64_t n = DolzinaDo(besedilo, dolzina);
  if (n) tok->Zapisi(besedilo, n);
  return 0;
}

T_KODA RTavrinOdjemalecHTTP::ObdelajZahtevo() {
  static const RJezikiVirov kBrezJezikov;
  const RTavrinRegisterServisov* reg = RTavrinRegisterServisov::Procesni();
  jezikOdgovora = IzberiJezikOdgovora(reinterpret_cast<const char*>(medpomnilnik.pomnilnik), glave,
                                      reg ? reg->jezikiVirov : kBrezJezikov);

  const T_INTERVAL& pot = zahteva.url.pot.interval;
  if (Enako(Bajti(pot), pot.Dolzina(), "/api/v2/languages")) return VrniJezike();
  if (Enako(Bajti(pot), pot.Dolzina(), "/api/v2/check")) return PreveriBesedilo();
  const T_KODA koda = ZapisiGlavoOdgovora(404, kGlaveBrezTelesa, UINT64_MAX);
  if (JeNapaka(koda)) return koda;
  return ROdjemalecHTTP::ObdelajZahtevo();
}

T_KODA RTavrinOdjemalecHTTP::PreberiParametre() {
  parametri.Pocisti();
  if (verzijaOdgovora < 0x0100) return 0;
  const RRegElHTTPGlava* vrsta = NajdiGlavo("Content-Type");
  if (!vrsta) return 0;
  const char* b = reinterpret_cast<const char*>(medpomnilnik.pomnilnik);
  RRegElHTTPVrstaPodatkovRFC2616 medij;
  if (!medij.Razcleni(b, vrsta->vrednost.zacetek, vrsta->vrednost.konec, 0)) return 0;
  const bool obrazec = Enako(Bajti(medij.vrsta.interval), medij.vrsta.interval.Dolzina(), "application") &&
                       Enako(Bajti(medij.podvrsta.interval), medij.podvrsta.interval.Dolzina(),
                             "x-www-form-urlencoded");
  const bool besedilo = Enako(Bajti(medij.vrsta.interval), medij.vrsta.interval.Dolzina(), "text") &&
                        Enako(Bajti(medij.podvrsta.interval), medij.podvrsta.interval.Dolzina(), "plain");
  if (!obrazec && !besedilo) return 0;

  uint32_t kodnaTabela = 65001;
  for (auto* p = medij.parametri.prvi; p; p = p->naslednji) {
    const T_INTERVAL& ime = p->vrednost.ime.interval;
    if (!Enako(Bajti(ime), ime.Dolzina(), "charset")) continue;
    const T_INTERVAL& v = p->vrednost.vrednost.interval;
    const uint32_t k = KodnaTabelaNabora(Bajti(v), v.Dolzina());
    if (k != KODNA_TABELA_NEZNANA) {
      kodnaTabela = k;
      break;
    }
  }

  // The body: chunked, of a declared length, or up to the end of the
  // connection. A declared length over the cap is refused unread.
  RBralnikHTTP* kosi = nullptr;
  ROmejenTokPodatkov* omejen = nullptr;
  RTokPodatkov* telo = tok;
  const RRegElHTTPGlava* prenos = verzijaOdgovora > 0x0100 ? NajdiGlavo("Transfer-Encoding") : nullptr;
  if (prenos && JeVrednostGlave(prenos, "chunked")) {
    telo = kosi = new (std::nothrow) RBralnikHTTP(tok);
  } else if (const RRegElHTTPGlava* dolzina = NajdiGlavo("Content-Length")) {
    const uint64_t n = VrednostStevila(Bajti(dolzina->vrednost), dolzina->vrednost.Dolzina());
    if (n > NAJVEC_BAJTOV_PARAMETROV) return KODA_PREVELIKOTELO;
    telo = omejen = new (std::nothrow) ROmejenTokPodatkov(tok, n, 0);
  }
  if (!telo) return KODA_NIPOMNILNIKA;
  const T_KODA koda = PreberiParametreToka(telo, kodnaTabela, &parametri, NAJVEC_BAJTOV_PARAMETROV);
  delete kosi;
  delete omejen;
  return koda;
}

T_KODA RTavrinOdjemalecHTTP::Zavrni(uint32_t status, T_KODA koda) {
  ZapisiGlavoOdgovora(status, nullptr, 0);
  return koda;
}

T_KODA RTavrinOdjemalecHTTP::PosljiJSON(const RNizU& json) {
  const RNizA utf8 = json.PretvoriVUTF8();
  // Every answer is a non-empty text, so an empty conversion is a refused
  // block: nothing of the answer has been written yet.
  if (json.Dolzina() && !utf8.Dolzina()) {
    ZapisiNapakoPogona(u"Za odgovor ni bilo pomnilnika (%I64u znakov).", json.Dolzina());
    return Zavrni(500, KODA_NAPAKAODGOVORA);
  }
  // A simple (HTTP/0.9) answer is the body alone, without a head.
  if (verzijaOdgovora >= 0x0100) {
    T_KODA koda = ZapisiStatusnoVrstico(200);
    if (JeNapaka(koda)) return koda;
    koda = ZapisiGlave(nullptr, 0, 0);
    if (JeNapaka(koda)) return koda;
    if (JeNapaka(tok->stanje)) return tok->stanje;
    tok->Izpisi("Content-Type: application/json\r\nContent-Length: %I64u\r\n\r\n", nullptr, utf8.Dolzina());
    if (metoda == 1) return 0;
  }
  if (JeNapaka(tok->stanje)) return tok->stanje;
  tok->Zapisi(utf8.Besedilo(), utf8.Dolzina());
  return 0;
}

T_KODA RTavrinOdjemalecHTTP::VrniJezike() {
  PocakajNaPogon(plat::INFINITE);
  const T_KODA koda = ROdjemalecHTTP::ObdelajZahtevo();
  if (JeNapaka(koda)) {
    ZapisiGlavoOdgovora(400, kGlaveBrezTelesa, UINT64_MAX);
    return koda;
  }
  uint16_t jeziki[64];
  const uint64_t n = JezikiPogona(jeziki, 64);
  RBesedilaPogona besedila;
  RNizU json;
  if (ZgradiSeznamJezikov(jeziki, n, jezikOdgovora, besedila, &json) != 0) {
    ZapisiNapakoPogona(u"Za seznam jezikov ni bilo pomnilnika.");
    return Zavrni(500, KODA_NAPAKAODGOVORA);
  }
  return PosljiJSON(json);
}

T_KODA RTavrinOdjemalecHTTP::PreveriBesedilo() {
  // The check's time counts from here: reading the body is part of it.
  const uint64_t zacetek = plat::GetTickCount64();
  if (metoda != 2) {
    ZapisiGlavoOdgovora(405, kGlave405Post, UINT64_MAX);
    return KODA_HTTPMETODANIDOVOLJENA;
  }
  T_KODA koda = PreberiParametre();
  if (koda == KODA_PREVELIKOTELO || koda == KODA_PREVECPARAMETROV) return Zavrni(413, koda);
  if (JeNapaka(koda)) return Zavrni(500, koda);
  PocakajNaPogon(plat::INFINITE);

  const T_HTTPPARAMETER* besedilo = parametri.NajdiParameter(u"text");
  if (!besedilo) return Zavrni(400, KODA_NIBESEDILA);
  T_LTXODSTAVEK odstavek;
  odstavek.besedilo = besedilo->vrednost.Besedilo();
  odstavek.konec = besedilo->vrednost.Dolzina();
  const T_LTXMEJE meje = LTXVrniMeje();
  if (odstavek.konec > meje.najvecZnakov) {
    koda = ZavrniPredolgo(odstavek.konec, meje.najvecZnakov);
    VrniPomnilnik();
    return koda;
  }
  const T_HTTPPARAMETER* jezikParameter = parametri.NajdiParameter(u"language");
  if (!jezikParameter) return Zavrni(400, KODA_NIJEZIKA);
  const T_HTTPPARAMETER* variante = parametri.NajdiParameter(u"preferredVariants");
  int32_t jezik = IzberiJezik(Vrednost(jezikParameter), Dolzina(jezikParameter), Vrednost(variante),
                              Dolzina(variante));

  // The pair: exactly this language, else the same primary language.
  const T_LTXJEZIKOVNIPAR* par = nullptr;
  const T_LTXJEZIKOVNIPAR* pari = nullptr;
  uint64_t steviloParov = 0;
  if (LTXVrniJezikovnePare(&pari, &steviloParov) >= 0)
    for (uint64_t i = 0; i < steviloParov && !par; ++i)
      if (pari[i].izvorniJezik == jezik && pari[i].ciljniJezik == jezik) par = &pari[i];
  if (!par) {
    PocakajNaPogon(plat::INFINITE);
    par = NajdiParPogona(static_cast<uint16_t>(jezik));
    if (par) jezik = par->izvorniJezik;
  }
  if (!par) {
    // With no pair at all the engine could not be set up: the server's
    // fault, not the client's.
    if (!ImaPogonPare()) {
      ZapisiNapakoPogona(u"Pogon nima nobenega jezikovnega para; preverjanje ni mogo\u010de.");
      return Zavrni(500, KODA_NIPARA);
    }
    return Zavrni(400, KODA_NIPARA);
  }

  if (pravopisnik && std::memcmp(parPravopisnika, par->identifikator, 16) != 0) OdloziPravopisnik();
  std::memcpy(parPravopisnika, par->identifikator, 16);
  if (!pravopisnik) {
    // A checker an earlier connection left, else a new one.
    koda = LTXVzemiPravopisnik(&pravopisnik, par);
    if (JeNapaka(koda) || !pravopisnik) {
      pravopisnik = nullptr;
      ZapisiNapakoPogona(u"Preverjevalnika ni bilo mogo\u010de odpreti (koda %#010x).", static_cast<uint32_t>(koda));
      return Zavrni(500, KODA_NIPRAVOPISNIKA);
    }
    if (koda == 0 && KljukaOdprtegaPravopisnika) KljukaOdprtegaPravopisnika(pravopisnik);
    LTXNastaviNacin(pravopisnik, 1);
    pravopisnikVRedu = true;
  }

  uint8_t stikala[STEVILO_VRST_NAPAK];
  const T_HTTPPARAMETER* samoIzbrana = parametri.NajdiParameter(u"enabledOnly");
  const T_HTTPPARAMETER* vklopljena = parametri.NajdiParameter(u"enabledRules");
  const T_HTTPPARAMETER* izklopljena = parametri.NajdiParameter(u"disabledRules");
  NastaviStikala(stikala, VeljaSamoIzbrana(Vrednost(samoIzbrana), Dolzina(samoIzbrana)), Vrednost(vklopljena),
                 Dolzina(vklopljena), Vrednost(izklopljena), Dolzina(izklopljena));
  LTXNastaviIzkljucenaPravila(pravopisnik, stikala, STEVILO_VRST_NAPAK);

  rezultati.Pocisti();
  LTXPonastaviKontekst(pravopisnik);
  // Parsing has its own, shorter limits: a sentence that runs out of them is
  // checked unparsed, so a long check still answers well within its own.
  LTXNastaviMejeObjekta(pravopisnik, meje.najvecNapak, zacetek + meje.najvecCasaMs, zacetek + meje.casRazclenitveMs,
                        meje.casPovediMs);
  pravopisnikVRedu = false;
  koda = LTXPreveriOdstavek(pravopisnik, &rezultati, &odstavek);
  const uint32_t status = StatusPreverjanja(koda, 0);
  pravopisnikVRedu = status == 200;
  if (status != 200) {
    if (status == 503) {
      ZapisiNapakoPogona(u"Preverjanje besedila (%I64u znakov) je bilo ustavljeno: storitev se ustavlja ali pa "
                         u"je preverjanje trajalo dlje od %u ms.",
                         odstavek.konec, meje.najvecCasaMs);
      return Zavrni(503, KODA_PREVERJANJEUSTAVLJENO);
    }
    ZapisiNapakoPogona(u"Preverjanje besedila ni uspelo (koda %#010x).", static_cast<uint32_t>(koda));
    return Zavrni(500, KODA_NAPAKAPREVERJANJA);
  }
  const T_PREVERJANJEODGOVORA vhod{odstavek.besedilo, odstavek.konec,        rezultati.besede,
                                  rezultati.steviloBesed, rezultati.napake,     rezultati.steviloNapak,
                                  rezultati.predlogi,    rezultati.dolzinaPredlogov, static_cast<uint16_t>(jezik),
                                  jezikOdgovora};
  RBesedilaPogona besedila;
  uint64_t dolzinaOdgovora = 0;
  {
    RNizU json;
    const T_KODA zgrajeno = ZgradiOdgovorPreverjanja(vhod, besedila, &json);
    if (zgrajeno != 0) {
      ZapisiNapakoPogona(u"Odgovora na preverjanje (%I64u napak) ni bilo mogo\u010de zgraditi (koda %#010x).",
                         rezultati.steviloNapak, static_cast<uint32_t>(zgrajeno));
      koda = Zavrni(500, KODA_NAPAKAODGOVORA);
    } else {
      dolzinaOdgovora = json.Dolzina();
      koda = PosljiJSON(json);
    }
  }
  if (JeVelikoPreverjanje(odstavek.konec, dolzinaOdgovora)) VrniPomnilnik();
  return koda;
}

T_KODA RTavrinOdjemalecHTTP::ZavrniPredolgo(uint64_t dolzina, uint64_t najvec) {
  RNizA telo("Text too long: one check takes at most %I64u characters (UTF-16 units), this text has %I64u.\n",
             nullptr, najvec, dolzina);
  RNizA glave("Content-Type: text/plain; charset=utf-8\r\nContent-Length: %I64u\r\n", nullptr, telo.Dolzina());
  if (ZapisiGlavoOdgovora(413, glave.Besedilo(), glave.Dolzina()) >= 0 && !JeNapaka(tok->stanje))
    tok->Zapisi(telo.Besedilo(), telo.Dolzina());
  return KODA_PREDOLGOBESEDILO;
}

void RTavrinOdjemalecHTTP::VrniPomnilnik() {
  // The request's text and the results of a large check would otherwise stay
  // with the connection until its next request.
  parametri.Pocisti();
  rezultati.Sprosti();
  rezultati.Vzpostavi();
  plat::TrimMalloc();
}
