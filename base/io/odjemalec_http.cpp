#include "base/io/odjemalec_http.h"

#include <cstring>

#include "base/core/datum.h"
#include "base/core/okolje.h"
#include "base/core/primerjava.h"
#include "base/io/http_cas.h"
#include "base/io/http_vrstica.h"

namespace {

constexpr uint16_t kHTTP10 = 0x0100;
constexpr uint16_t kHTTP11 = 0x0101;

const plat::CrtLocale* LokalC() { return OkoljeProcesa.lokalnoC; }

struct OpisStatusa {
  uint32_t status;
  const char* opis;
};

constexpr OpisStatusa kOpisi[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "(Unused)"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request-URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Requested Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
};

// Reads one byte, repeating a read that brings nothing without a failure a
// few times; false when the stream fails or stays silent.
bool PreberiBajt(RTokPodatkov* tok, char* bajt) {
  for (int poskus = 0; poskus < 16; ++poskus) {
    if (tok->Preberi(bajt, 1) == 1) return true;
    if (tok->stanje < 0) return false;
  }
  return false;
}

// A failure that keeps a response from being written: the end of the
// request's data (a body read to its end, a client that closed its sending
// side) is none, as the response still goes out.
T_KODA NapakaPisanja(const RTokPodatkov* tok) {
  return tok->stanje < 0 && tok->stanje != KODA_KONECPODATKOV ? tok->stanje : 0;
}

bool KoncaSeZ(const RPomDatoteka& d, const char* konec) {
  const uint64_t n = std::strlen(konec);
  return d.velikost >= n && std::memcmp(d.pomnilnik + d.velikost - n, konec, n) == 0;
}

}  // namespace

void ROdjemalecHTTP::RCasomerZahteve::ObPoteku(uint64_t) {
  if (lastnik->tok) lastnik->tok->Zapri();
}

void ROdjemalecHTTP::Zaustavi() {
  zaustavljen_ = true;
  if (beremGlavo_ && tok) tok->Zapri();
}

ROdjemalecHTTP::ROdjemalecHTTP() : casomer(this) {}

ROdjemalecHTTP::~ROdjemalecHTTP() {
  glave.Pocisti();
  piskotkiParametri.Pocisti();
  piskotki.Pocisti();
  casomer.Preklici();
}

RRegElHTTPGlava* ROdjemalecHTTP::NajdiGlavo(const char* ime) {
  const uint64_t dolzina = std::strlen(ime);
  for (auto* n = glave.prvi; n; n = n->naslednji) {
    // Case mapping is one character to one, so only names of the same
    // length can be equal; the costly comparison runs only for those.
    const T_INTERVAL& i = n->vrednost.ime;
    if (i.Dolzina() == dolzina &&
        (dolzina == 0 || PrimerjajBrezVelikosti(Glava() + i.zacetek, dolzina, ime, dolzina, 0) == 0))
      return &n->vrednost;
  }
  return nullptr;
}

bool ROdjemalecHTTP::JeVrednostGlave(const RRegElHTTPGlava* glava, const char* vrednost) const {
  if (!glava) return false;
  const T_INTERVAL& v = glava->vrednost;
  const uint64_t dolzina = std::strlen(vrednost);
  if (v.Dolzina() != dolzina) return false;
  return dolzina == 0 || PrimerjajBrezVelikosti(Glava() + v.zacetek, dolzina, vrednost, dolzina, 0) == 0;
}

T_KODA ROdjemalecHTTP::Strezi(RTokPodatkov* t, int64_t casGlave, int64_t casObdelave) {
  vhod.Pripni(t);
  tokZahteve.Pripni(&vhod);
  tok = &tokZahteve;
  T_KODA koda = 0;
  for (;;) {
    // A new request.
    verzijaOdgovora = RRegElHTTPProtokol::kBrezVerzije;
    medpomnilnik.polozaj = medpomnilnik.velikost = 0;
    medpomnilnik.Rezerviraj(MEJA_GLAVE_HTTP, false);
    piskotkiParametri.Pocisti();
    piskotki.Pocisti();
    zapriPoZahtevi = false;
    tokZahteve.ZacniGlavo();
    if (zaustavljen_) break;
    casomer.Nastavi(casGlave, 0);

    beremGlavo_ = true;
    koda = PreberiGlavo();
    beremGlavo_ = false;
    if (koda < 0) break;
    medpomnilnik.Rezerviraj(medpomnilnik.velikost, true);
    RazcleniGlave();

    casomer.Nastavi(casObdelave, 0);
    if ((koda = PripraviTelo()) < 0) break;
    if ((koda = ObdelajZahtevo()) < 0) break;
    if ((koda = ZakljuciTelo()) < 0) break;
    casomer.Preklici();

    koda = 0;
    if (zahteva.protokol.verzija < kHTTP11 || zapriPoZahtevi) break;
    if (JeVrednostGlave(NajdiGlavo("Connection"), "close")) break;
    // The answer leaves before the next head is awaited, so that a stop
    // that closes an idle connection never cuts an answer short.
    if ((koda = tokZahteve.Oddaj()) < 0) break;
  }
  casomer.Preklici();
  tok = nullptr;
  tokZahteve.Pripni(nullptr);
  vhod.Pripni(nullptr);
  return koda;
}

// Reads the head byte by byte from the connection's buffer: the request
// line (checked as soon as it is complete), then, from HTTP/1.0, header
// lines up to the empty line. A head that reaches the limit is refused
// with 414 while its request line is still open, else 431; a protocol
// "HTTP" with a malformed version with 400; both end the connection.
T_KODA ROdjemalecHTTP::PreberiGlavo() {
  bool zahtevaCaka = true;
  for (;;) {
    char bajt;
    if (!PreberiBajt(tok, &bajt)) return KODA_NAPAKABRANJAHTTP;
    // A byte that cannot be kept would leave a corrupt head behind.
    if (medpomnilnik.Zapisi(&bajt, 1) != 1) return KODA_NIPOMNILNIKA;
    if (medpomnilnik.velikost >= MEJA_GLAVE_HTTP) {
      // Without a parsed request line the answer is given as HTTP/1.1.
      if (zahtevaCaka) verzijaOdgovora = kHTTP11;
      return Zavrni(zahtevaCaka ? 414 : 431, KODA_HTTPGLAVAPREDOLGA);
    }
    if (zahtevaCaka) {
      if (bajt != '\n') continue;
      zahtevaCaka = false;
      if (!zahteva.Razcleni(Glava(), 0, medpomnilnik.velikost, 0)) return KODA_HTTPBREZHTTP;
      const T_INTERVAL& ime = zahteva.protokol.ime;
      if (ime.Dolzina() != 4 || std::memcmp(Glava() + ime.zacetek, "HTTP", 4) != 0) return KODA_HTTPBREZHTTP;
      if (!zahteva.protokol.veljavna) {
        verzijaOdgovora = kHTTP11;
        return Zavrni(400, KODA_HTTPBREZHTTP);
      }
      const uint16_t verzija = zahteva.protokol.verzija;
      verzijaOdgovora = verzija < kHTTP11 ? verzija : kHTTP11;
      const T_KODA r = PreveriZahtevo();
      if (r < 0) return r;
      if (verzija < kHTTP10) return 0;  // no header lines
      continue;
    }
    if (bajt == '\n' && (KoncaSeZ(medpomnilnik, "\r\n\r\n") || KoncaSeZ(medpomnilnik, "\n\n"))) return 0;
  }
}

void ROdjemalecHTTP::RazcleniGlave() {
  glave.Pocisti();
  if (zahteva.protokol.verzija < kHTTP10) return;
  const char* b = Glava();
  const uint64_t konec = medpomnilnik.velikost;
  RRegElHTTPPrelomVrstice prelom;
  uint64_t p = zahteva.Konec();
  while (p < konec && !prelom.Razcleni(b, p, konec, 0)) {
    auto* n = glave.Ustvari();
    if (!n) break;
    if (n->vrednost.Razcleni(b, p, konec, 0)) {
      p = n->vrednost.Konec();
      glave.Dodaj(n);
      continue;
    }
    glave.Sprosti(n);
    // An unparsable line is skipped. A 0 byte ends the scan: the lines after
    // it are not seen, so the end of this request's body cannot be trusted.
    while (p < konec && b[p] != 0 && !prelom.Razcleni(b, p, konec, 0)) ++p;
    if (p >= konec || b[p] == 0) {
      zapriPoZahtevi = p < konec;
      break;
    }
    p = prelom.Konec();
  }
}

// The interim answer "100 Continue", for an HTTP/1.1 request that asks for
// it ("Expect: 100-continue") and has a body: such a client may hold the
// body back until it sees the answer. No other request gets it; a client
// that did not ask need not understand one.
T_KODA ROdjemalecHTTP::PosljiNadaljuj() {
  if (verzijaOdgovora < kHTTP11 || !JeVrednostGlave(NajdiGlavo("Expect"), "100-continue")) return 0;
  const T_KODA s = ZapisiStatusnoVrstico(100);
  if (s < 0) return s;
  if (tok->stanje < 0) return tok->stanje;
  tok->Zapisi("\r\n", 2);
  return tok->stanje < 0 ? tok->stanje : 0;
}

T_KODA ROdjemalecHTTP::Zavrni(uint32_t status, T_KODA koda) {
  ZapisiGlavoOdgovora(status, "Content-Length: 0\r\nConnection: close\r\n", UINT64_MAX);
  return koda;
}

// Checks the body's framing before the handler runs and reads a chunked
// body ahead. The handler's reads from the connection end where the body
// does: after the declared length, at once after a chunked body (it is all
// in memory), and at once for an HTTP/1.1 request with neither, whose body
// is empty. Only a request below HTTP/1.1 without a length has its body
// run to the end of the connection.
T_KODA ROdjemalecHTTP::PripraviTelo() {
  dolzinaTelesa = 0;
  kosovnoTelo = false;
  if (verzijaOdgovora < kHTTP10) {
    tokZahteve.ZacniTelo(0);
    return 0;
  }
  if (verzijaOdgovora >= kHTTP11) {
    if (const RRegElHTTPGlava* prenos = NajdiGlavo("Transfer-Encoding")) {
      // Only the chunked coding is known; under any other the body's end
      // cannot be found.
      if (!JeVrednostGlave(prenos, "chunked")) return Zavrni(400, KODA_HTTPNAPACNOTELO);
      kosovnoTelo = true;
      T_KODA r = PosljiNadaljuj();
      if (r >= 0) r = PreberiKosovnoTelo();
      tokZahteve.ZacniTelo(0);
      return r;
    }
  }
  const RRegElHTTPGlava* dolzina = nullptr;
  for (auto* n = glave.prvi; n; n = n->naslednji) {
    const T_INTERVAL& i = n->vrednost.ime;
    if (i.Dolzina() != 14 || PrimerjajBrezVelikosti(Glava() + i.zacetek, 14, "Content-Length", 14, 0) != 0)
      continue;
    // Two lengths that differ leave the body's end open to either reading.
    const T_INTERVAL& v = n->vrednost.vrednost;
    if (dolzina && (dolzina->vrednost.Dolzina() != v.Dolzina() ||
                    std::memcmp(Glava() + dolzina->vrednost.zacetek, Glava() + v.zacetek, v.Dolzina()) != 0))
      return Zavrni(400, KODA_HTTPNAPACNOTELO);
    if (!dolzina) dolzina = &n->vrednost;
  }
  if (!dolzina) {
    tokZahteve.ZacniTelo(verzijaOdgovora >= kHTTP11 ? 0 : UINT64_MAX);
    return 0;
  }
  const T_INTERVAL& v = dolzina->vrednost;
  bool veljavna = true;
  const uint64_t n = v.JePrazen() ? 0 : PreberiSteviloGlave(Glava() + v.zacetek, v.Dolzina(), 10, &veljavna);
  if (!veljavna) return Zavrni(400, KODA_HTTPNAPACNOTELO);
  if (n > NAJVECJE_TELO_HTTP) return Zavrni(413, KODA_HTTPTELOPREVELIKO);
  dolzinaTelesa = n;
  tokZahteve.ZacniTelo(n);
  return n ? PosljiNadaljuj() : 0;
}

// Reads the raw chunked body (size lines, data, line ends, trailers) into
// the request stream's memory, checking each size and each line end after
// data; the handler then reads the same bytes as if from the connection.
// The data is capped at NAJVECJE_TELO_HTTP and the framing around it (size
// lines with their extensions, trailers) at as much again, so that memory
// stays bounded whatever the client sends.
T_KODA ROdjemalecHTTP::PreberiKosovnoTelo() {
  RPomDatoteka& zapis = tokZahteve.zapis;
  // The body is read past the request stream: what it gathered (an interim
  // answer the client may wait for) goes out first.
  if (const T_KODA koda = tokZahteve.Oddaj(); koda < 0) return koda;
  RTokPodatkov* vir = tokZahteve.tok;
  uint64_t skupaj = 0;
  // One line of framing: 0 when read and within the cap.
  auto vrstica = [&]() -> T_KODA {
    const T_KODA r = PreberiVrsticoHTTP(vir, &zapis);
    if (r == KODA_HTTPVRSTICAKOSAPREDOLGA) return Zavrni(400, r);
    if (r < 0) return r;
    if (zapis.velikost - skupaj > NAJVECJE_TELO_HTTP) return Zavrni(413, KODA_HTTPTELOPREVELIKO);
    return 0;
  };
  auto prazna = [&](uint64_t zacetek) {
    const uint64_t d = zapis.velikost - zacetek;
    return d == 1 || (d == 2 && zapis.pomnilnik[zacetek] == '\r');
  };
  for (;;) {
    const uint64_t zacetekVrstice = zapis.velikost;
    T_KODA r = vrstica();
    if (r < 0) return r;
    bool veljavna = true;
    const uint64_t velikost = PreberiSteviloGlave(reinterpret_cast<const char*>(zapis.pomnilnik) + zacetekVrstice,
                                                  zapis.velikost - zacetekVrstice, 16, &veljavna);
    if (!veljavna) return Zavrni(400, KODA_HTTPNAPACNOTELO);
    if (velikost == 0) break;
    if (velikost > NAJVECJE_TELO_HTTP - skupaj) return Zavrni(413, KODA_HTTPTELOPREVELIKO);
    skupaj += velikost;
    if (zapis.PreberiIzToka(vir, velikost) != velikost) return zapis.stanje < 0 ? KODA_NIPOMNILNIKA : KODA_NAPAKAKOSAHTTP;
    // The line end after the data, and nothing else.
    const uint64_t zacetekKonca = zapis.velikost;
    if ((r = vrstica()) < 0) return r;
    if (!prazna(zacetekKonca)) return Zavrni(400, KODA_HTTPNAPACNOTELO);
  }
  // Trailer lines up to the empty one.
  for (;;) {
    const uint64_t zacetekVrstice = zapis.velikost;
    const T_KODA r = vrstica();
    if (r < 0) return r;
    if (prazna(zacetekVrstice)) break;
  }
  zapis.polozaj = 0;
  return 0;
}

// After the handler: what it left of a declared body is discarded; when it
// read past the body, the next request's start is unknown and the
// connection ends after this response.
T_KODA ROdjemalecHTTP::ZakljuciTelo() {
  const uint64_t prebrano = tokZahteve.prebrano;
  tokZahteve.ZacniGlavo();
  if (zapriPoZahtevi || verzijaOdgovora < kHTTP10) return 0;
  if (kosovnoTelo) {
    if (prebrano > 0) zapriPoZahtevi = true;
    return 0;
  }
  if (prebrano > dolzinaTelesa) {
    zapriPoZahtevi = true;
  } else if (prebrano < dolzinaTelesa) {
    // The answer goes out first: a client that waits for "100 Continue"
    // sends the rest of the body only after it has seen it.
    if (const T_KODA r = tokZahteve.Oddaj(); r < 0) return r;
    RTokPodatkov* vir = tokZahteve.tok;
    const T_KODA r = vir->Preskoci(dolzinaTelesa - prebrano);
    if (r < 0) return r;
  }
  return 0;
}

T_KODA ROdjemalecHTTP::ObdelajZahtevo() {
  if (verzijaOdgovora < kHTTP10) return 0;
  if (!NajdiGlavo("Content-Type")) return 0;
  if (verzijaOdgovora == kHTTP11 && JeVrednostGlave(NajdiGlavo("Transfer-Encoding"), "chunked")) {
    RPomDatoteka vrstica;
    for (;;) {
      vrstica.polozaj = vrstica.velikost = 0;
      T_KODA r = PreberiVrsticoHTTP(tok, &vrstica);
      if (r < 0) return r;
      const uint64_t velikost =
          PreberiSteviloGlave(reinterpret_cast<const char*>(vrstica.pomnilnik), vrstica.velikost, 16);
      if (velikost == 0) {
        for (;;) {
          vrstica.polozaj = vrstica.velikost = 0;
          if ((r = PreberiVrsticoHTTP(tok, &vrstica)) < 0) return r;
          if (vrstica.velikost == 1 || (vrstica.velikost == 2 && vrstica.pomnilnik[0] == '\r')) return 0;
        }
      }
      tok->Preskoci(velikost);
      vrstica.polozaj = vrstica.velikost = 0;
      if ((r = PreberiVrsticoHTTP(tok, &vrstica)) < 0) return r;
    }
  }
  if (const RRegElHTTPGlava* g = NajdiGlavo("Content-Length")) {
    const uint64_t n = g->vrednost.JePrazen()
                           ? 0
                           : PreberiSteviloGlave(Glava() + g->vrednost.zacetek, g->vrednost.Dolzina(), 10);
    return tok->Preskoci(n);
  }
  return 0;
}

T_KODA ROdjemalecHTTP::ZapisiStatusnoVrstico(uint32_t status) {
  if (verzijaOdgovora < kHTTP10) return 0;
  RNizA opis;
  VrniOpisStatusa(status, &opis);
  if (const T_KODA r = NapakaPisanja(tok)) return r;
  tok->Izpisi("HTTP/%u.%u %u %.*hs\r\n", LokalC(), static_cast<uint32_t>(verzijaOdgovora >> 8),
              static_cast<uint32_t>(verzijaOdgovora & 0xFF), status, static_cast<int>(opis.Dolzina()),
              opis.Besedilo());
  return 0;
}

T_KODA ROdjemalecHTTP::ZapisiGlavoOdgovora(uint32_t status, const char* glave, uint64_t dolzina) {
  if (verzijaOdgovora >= kHTTP10) {
    T_KODA r = ZapisiStatusnoVrstico(status);
    if (r < 0) return r;
    if ((r = ZapisiGlave(glave, dolzina, 0)) < 0) return r;
    if (const T_KODA r = NapakaPisanja(tok)) return r;
    tok->Zapisi("\r\n", 2);
    return 0;
  }
  RNizA opis;
  VrniOpisStatusa(status, &opis);
  tok->Izpisi("%u %.*hs\r\n", LokalC(), status, static_cast<int>(opis.Dolzina()), opis.Besedilo());
  return NapakaPisanja(tok);
}

T_KODA ROdjemalecHTTP::ZapisiGlave(const char* glave, uint64_t dolzina, int64_t zadnjaSprememba) {
  if (const T_KODA r = NapakaPisanja(tok)) return r;
  RNizA cas;
  FormatirajCas(RDatum::Zdaj(), &cas, OBLIKA_CASA_HTTP, LokalC());
  tok->Izpisi("Date: %.*hs\r\n", LokalC(), static_cast<int>(cas.Dolzina()), cas.Besedilo());
  if (zadnjaSprememba != 0) FormatirajCas(zadnjaSprememba, &cas, OBLIKA_CASA_HTTP, LokalC());
  tok->Izpisi("Last-Modified: %.*hs\r\n", LokalC(), static_cast<int>(cas.Dolzina()), cas.Besedilo());
  uint64_t n = 0;
  if (glave)
    while (n < dolzina && glave[n] != 0) ++n;
  if (n) {
    if (const T_KODA r = NapakaPisanja(tok)) return r;
    tok->Zapisi(glave, n);
  }
  return 0;
}

void ROdjemalecHTTP::VrniOpisStatusa(uint32_t status, RNizA* opis) {
  const char* besedilo = "(Unknown)";
  for (const OpisStatusa& o : kOpisi)
    if (o.status == status) besedilo = o.opis;
  opis->Dodeli(besedilo);
}

T_KODA ROdjemalecHTTP::RazcleniPiskotke() {
  const char* b = Glava();
  for (auto* g = glave.prvi; g; g = g->naslednji) {
    const RRegElHTTPGlava& glava = g->vrednost;
    if (glava.ime.JePrazen() ||
        PrimerjajBrezVelikosti(b + glava.ime.zacetek, glava.ime.Dolzina(), "Cookie", 6, 0) != 0 ||
        glava.vrednost.JePrazen())
      continue;
    uint64_t p = glava.vrednost.zacetek;
    const uint64_t konec = glava.vrednost.konec;
    while (p < konec) {
      p = http::PreskociPresledke(b, p, konec);
      if (p < konec && (b[p] == ',' || b[p] == ';')) p = http::PreskociPresledke(b, p + 1, konec);
      if (p >= konec) break;
      if (auto* n = piskotkiParametri.Ustvari()) {
        if (n->vrednost.Razcleni(b, p, konec, 0)) {
          p = n->vrednost.Konec();
          piskotkiParametri.Dodaj(n);
          continue;
        }
        piskotkiParametri.Sprosti(n);
      }
      auto* n = piskotki.Ustvari();
      if (!n) break;
      if (!n->vrednost.Razcleni(b, p, konec, 0)) {
        piskotki.Sprosti(n);
        break;
      }
      p = n->vrednost.Konec();
      piskotki.Dodaj(n);
    }
  }
  return 0;
}
