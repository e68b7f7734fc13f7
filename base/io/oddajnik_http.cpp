/*
 * Sends an HTTP/1.1 request with a chunked body and reads the answer as a stream. Odpri builds the
 * request line and headers, DodajGlavo and NastaviPoverilnice adjust the headers, Poslji connects
 * and sends them, Zapisi sends body chunks, and Zakljuci ends the body and reads the head of the
 * answer. The header queries and Preberi then work on that answer; status 0 means there is none.
 * Line and body reads share the buffer vhod, while telo, preostanek and konecTelesa tell Preberi
 * where the body ends. Outcomes are kept in stanje.
 */
#include "base/io/oddajnik_http.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/core/kopica.h"
#include "base/core/okolje.h"
#include "base/core/pretvorba.h"
#include "base/core/primerjava.h"
#include "base/io/base64.h"
#include "base/io/sis_tok.h"
#include "platform/crash_store.h"
#include "platform/last_error.h"
#include "platform/sync.h"
#include "platform/system_locale.h"
#include "platform/wait.h"

namespace {

constexpr uint32_t kNizJezika = 28656;
constexpr uint64_t kNajvecGlave = 65536;
constexpr uint64_t kNajvecVrstice = 4096;
// In bytes; this is the stack buffer of PreberiOdgovor and so bounds the text it returns.
constexpr uint64_t kNajvecBesedila = 520;
constexpr uint64_t kKosShranjevanja = 65536;
// A saved unexpected answer is cut here: a server cannot fill the disk.
constexpr uint64_t kNajvecShranjenega = 1u << 20;

// A negative n means the text ends at its NUL, and s must then not be null.
uint64_t Dolzina(const char16_t* s, int64_t n) {
  if (n >= 0) return static_cast<uint64_t>(n);
  uint64_t k = 0;
  while (s[k]) ++k;
  return k;
}

// UTF-8 of a wide text; false when it holds a line break or a NUL, which
// would let it end the line it is written into.
bool VUTF8(const char16_t* s, uint64_t n, RNizA& izhod) {
  // Checked before izhod is touched, so a refused text leaves it as it was.
  for (uint64_t i = 0; i < n; ++i)
    if (s[i] == u'\r' || s[i] == u'\n' || s[i] == 0) return false;
  izhod = PretvoriVUTF8(s, n);
  return true;
}

bool JePresledek(char z) { return z == ' ' || z == '\t'; }

// Preberi uses the -1 to find where a chunk size ends.
int HexVrednost(char z) {
  if (z >= '0' && z <= '9') return z - '0';
  if (z >= 'a' && z <= 'f') return z - 'a' + 10;
  if (z >= 'A' && z <= 'F') return z - 'A' + 10;
  return -1;
}

// Case-insensitive ASCII comparison of a header name.
bool EnakoIme(const char* a, uint64_t n, const char* b) {
  // The length is compared first because a points into a longer buffer, with no NUL after its n
  // characters.
  if (strlen(b) != n) return false;
  for (uint64_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// Callers treat null as a header that was not found.
const char* ImeGlave(uint32_t raven) {
  switch (raven) {
    case HTTP_POIZVEDBA_VRSTA_VSEBINE: return "Content-Type";
    case HTTP_POIZVEDBA_DOLZINA_VSEBINE: return "Content-Length";
    default: return nullptr;
  }
}

// The handle is copied while the process mutex is held, and the mutex is released before the
// handle is used.
plat::HMODULE ModulBesedil() {
  plat::WaitForSingleObject(ProcesniMutex(), plat::INFINITE);
  const plat::HMODULE m = OkoljeProcesa.modulBesedil;
  plat::ReleaseMutex(ProcesniMutex());
  return m;
}

void DodajF(RNizA& niz, const char* oblika, ...) {
  va_list argumenti;
  va_start(argumenti, oblika);
  niz.DodajFormatV(oblika, nullptr, argumenti);
  va_end(argumenti);
}

}  // namespace

ROddajnikHTTP::ROddajnikHTTP() {
  niz.Rezerviraj(260, false);
  casi.connectMs = 10000;
  casi.sendMs = 10000;
  casi.receiveMs = 15000;
}

ROddajnikHTTP::~ROddajnikHTTP() { povezava.Close(); }

// Stores the code in stanje as well as returning it. Callers that find bad data themselves call
// plat::Fail just before, so that the last error describes that failure.
T_KODA ROddajnikHTTP::Napaka(T_KODA privzeta) { return stanje = PretvoriZadnjoNapako(privzeta); }

// Starts from the closed state and checks each text before it enters the request. Host, method and
// path must not be empty, and method and path may hold no space or tab, since spaces separate the
// parts of the request line. A null streznik is refused, but metoda and pot must not be null.
// Nothing is sent before Poslji.
T_KODA ROddajnikHTTP::Odpri(const char16_t* streznik, uint16_t v, bool vr, const char16_t* pot,
                             const char16_t* metoda, const char16_t* agent, const char16_t* const* vrste) {
  Zapri();
  RNizA m, p, a;
  if (!streznik || !VUTF8(streznik, Dolzina(streznik, -1), gostitelj) || gostitelj.dolzina == 0)
    return stanje = KODA_NAPAKAPOVEZAVEHTTP;
  if (!VUTF8(metoda, Dolzina(metoda, -1), m) || !VUTF8(pot, Dolzina(pot, -1), p) || m.dolzina == 0 ||
      p.dolzina == 0 || strpbrk(m.podatki, " \t") || strpbrk(p.podatki, " \t")) {
    gostitelj.Dodeli("");
    return stanje = KODA_NAPAKAZAHTEVKAHTTP;
  }
  const char16_t* ua = agent ? agent : u"Sevo/10.0";
  if (!VUTF8(ua, Dolzina(ua, -1), a)) return stanje = KODA_NAPAKAODJEMALCAHTTP;
  vrata = v;
  varno = vr;
  vrstica.Formatiraj("%s %s HTTP/1.1\r\n", nullptr, m.podatki, p.podatki);
  glave.Dodeli("");
  // Host omits the port when it is the default, 443 with varno and 80 without. A host with a colon
  // is an IPv6 address and gets brackets, so ::1 on port 8080 becomes "[::1]:8080".
  const bool privzeta = vrata == (varno ? 443 : 80);
  DodajF(glave, "Host: %s%s%s", strchr(gostitelj.podatki, ':') ? "[" : "", gostitelj.podatki,
                    strchr(gostitelj.podatki, ':') ? "]" : "");
  if (!privzeta) DodajF(glave, ":%u", static_cast<unsigned>(vrata));
  DodajF(glave, "\r\nUser-Agent: %s\r\n", a.podatki);
  if (vrste && vrste[0]) {
    glave.Dodaj("Accept: ");
    // The list ends with a null pointer.
    for (uint64_t i = 0; vrste[i]; ++i) {
      RNizA t;
      if (!VUTF8(vrste[i], Dolzina(vrste[i], -1), t)) return stanje = KODA_NAPAKAZAHTEVKAHTTP;
      if (i) glave.Dodaj(", ");
      glave.Dodaj(t.podatki);
    }
    glave.Dodaj("\r\n");
  }
  // Must precede the calls below, because DodajGlavo refuses while odprt is false.
  odprt = true;
  RNizU jezik(ModulBesedil(), kNizJezika, 0x400);
  T_KODA r = DodajGlavo(u"Accept-Language", -1, jezik.podatki, static_cast<int64_t>(jezik.dolzina));
  // Announces the framing that Zapisi and Zakljuci write; no body length has to be known in
  // advance.
  if (r >= 0) r = DodajGlavo(u"Transfer-Encoding", -1, u"chunked", -1);
  if (r < 0) {
    // Zapri sets stanje to 0, so the failure is kept in r and stored afterwards.
    Zapri();
    return stanje = r;
  }
  return stanje = 0;
}

// Rebuilds glave without the lines of this name and appends the new one. A negative length means
// the text ends at its NUL. The name may not be empty or hold a colon, space or tab; as neither
// text can hold a line break, one call adds exactly one line.
T_KODA ROddajnikHTTP::DodajGlavo(const char16_t* ime, int64_t dolzinaImena, const char16_t* vrednost,
                                 int64_t dolzinaVrednosti) {
  if (!odprt) return stanje = KODA_NAPAKAGLAVHTTP;
  RNizA i, v;
  if (!VUTF8(ime, Dolzina(ime, dolzinaImena), i) || !VUTF8(vrednost, Dolzina(vrednost, dolzinaVrednosti), v) ||
      i.dolzina == 0 || strpbrk(i.podatki, ": \t"))
    return stanje = KODA_NAPAKAGLAVHTTP;
  // A header of the same name is replaced, so that sending again with the
  // same headers never doubles one.
  RNizA nove;
  // Each stored line ends with CRLF, so konec is never null and konec + 2 is the next line or the
  // final NUL.
  for (const char* vr = glave.podatki; *vr;) {
    const char* konec = strstr(vr, "\r\n");
    const char* dvopicje = strchr(vr, ':');
    if (!(dvopicje && dvopicje < konec && EnakoIme(vr, static_cast<uint64_t>(dvopicje - vr), i.podatki)))
      nove.DodajN(vr, static_cast<uint64_t>(konec + 2 - vr));
    vr = konec + 2;
  }
  DodajF(nove, "%s: %s\r\n", i.podatki, v.podatki);
  glave = nove;
  niz.Formatiraj(u"%.*s: %.*s", nullptr, static_cast<int>(Dolzina(ime, dolzinaImena)), ime,
                 static_cast<int>(Dolzina(vrednost, dolzinaVrednosti)), vrednost);
  return stanje = 0;
}

bool ROddajnikHTTP::PosljiBajte(const void* p, uint64_t n) { return povezava.Send(p, n); }

// Opens a new connection for each request and sends only the request line and headers. Buffered
// bytes of an earlier answer are dropped first, or they would be read as the start of the next
// one. vrstica and glave are not changed, so the same request can be sent again.
T_KODA ROddajnikHTTP::Poslji() {
  if (!odprt) return stanje = KODA_NAPAKAPOSILJANJAHTTP;
  povezava.Close();
  vhodZacetek = vhodKonec = 0;
  telo = Telo::NIC;
  konecTelesa = false;
  odgovor.Dodeli("");
  status = 0;
  if (!povezava.Connect(gostitelj.podatki, vrata, varno, casi, datotekaCA.podatki))
    return Napaka(KODA_NAPAKAPOSILJANJAHTTP);
  RNizA glava = vrstica;
  glava.Dodaj(glave.podatki);
  // The empty line ends the headers.
  glava.Dodaj("\r\n");
  if (!PosljiBajte(glava.podatki, glava.dolzina)) return Napaka(KODA_NAPAKAPOSILJANJAHTTP);
  return stanje = 0;
}

// Sends n bytes as one chunk: size in hexadecimal, CRLF, data, CRLF. For 26 bytes the size line is
// "1A". With n == 0 nothing may be sent, because a chunk of size 0 would end the body.
uint64_t ROddajnikHTTP::Zapisi(const void* podatki, uint64_t n) {
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  // Needs at most 19 characters: 16 digits, CRLF and the NUL.
  char velikost[23];
  const int k = snprintf(velikost, sizeof velikost, "%llX\r\n", static_cast<unsigned long long>(n));
  if (!povezava.Connected() || !PosljiBajte(velikost, static_cast<uint64_t>(k))) {
    Napaka(KODA_NAPAKAPISANJA);
    return 0;
  }
  if (!PosljiBajte(podatki, n)) {
    Napaka(KODA_NAPAKAPISANJA);
    return 0;
  }
  // The data has been handed over by now, so n is returned even though stanje holds the failure.
  if (!PosljiBajte("\r\n", 2)) {
    Napaka(KODA_NAPAKAPISANJA);
    return n;
  }
  stanje = 0;
  return n;
}

// Gives 1 when vhod has unread bytes, 0 when the connection was closed and -1 on failure. It
// receives only once the buffer is used up, so unread bytes are not overwritten.
int ROddajnikHTTP::Dopolni() {
  if (vhodZacetek < vhodKonec) return 1;
  const int64_t k = povezava.Receive(vhod, sizeof vhod);
  if (k <= 0) return k == 0 ? 0 : -1;
  vhodZacetek = 0;
  vhodKonec = static_cast<uint64_t>(k);
  return 1;
}

// Reads up to a line feed and drops it together with a carriage return before it, so a bare line
// feed ends a line too. A close in the middle of a line gives false.
bool ROddajnikHTTP::PreberiVrstico(RNizA& v, uint64_t najvec) {
  v.Dodeli("");
  for (;;) {
    if (Dopolni() <= 0) return false;
    const char z = static_cast<char>(vhod[vhodZacetek++]);
    if (z == '\n') {
      if (v.dolzina && v.podatki[v.dolzina - 1] == '\r') v.podatki[--v.dolzina] = 0;
      return true;
    }
    // Checked before the character is added, so v never grows past najvec. A carriage return
    // counts until it is dropped.
    if (v.dolzina >= najvec) return plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
    v.DodajZnak(z);
  }
}

T_KODA ROddajnikHTTP::PreberiGlavo() {
  RNizA v;
  for (;;) {
    if (!PreberiVrstico(v, kNajvecVrstice)) return Napaka(KODA_NAPAKAPRENOSAHTTP);
    // "HTTP/1.x SSS reason"
    unsigned glavna = 0, podrazlicica = 0, s = 0;
    int konec = 0;
    // %n does not count in the result, so 3 means that all three numbers were read. For "HTTP/1.1
    // 200 OK" konec is 12, the space, and the reason starts at 13.
    if (sscanf(v.podatki, "HTTP/%1u.%1u %3u%n", &glavna, &podrazlicica, &s, &konec) != 3 || glavna != 1 ||
        s < 100 || s > 999 || (v.podatki[konec] && v.podatki[konec] != ' ')) {
      plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
      return Napaka(KODA_NAPAKAPRENOSAHTTP);
    }
    status = s;
    besediloStatusa.Dodeli(v.podatki[konec] ? v.podatki + konec + 1 : "");
    odgovor.Dodeli("");
    for (;;) {
      if (!PreberiVrstico(v, kNajvecVrstice)) return Napaka(KODA_NAPAKAPRENOSAHTTP);
      if (v.dolzina == 0) break;
      // PoisciGlavo relies on a colon in each stored line, so a line without one is refused here.
      if (odgovor.dolzina + v.dolzina > kNajvecGlave || !strchr(v.podatki, ':')) {
        plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
        return Napaka(KODA_NAPAKAPRENOSAHTTP);
      }
      odgovor.Dodaj(v.podatki);
      odgovor.Dodaj("\r\n");
    }
    if (status >= 200 || status == 101) break;  // interim answers are passed over
  }
  uint64_t dolzinaTE = 0, n = 0;
  const char* te = PoisciGlavo("Transfer-Encoding", &dolzinaTE);
  const char* cl = PoisciGlavo("Content-Length", &n);
  const bool kosi = te && std::string_view(te, dolzinaTE).find("chunked") != std::string_view::npos;
  konecTelesa = false;
  // The order matters: a status without a body outranks both headers, and chunked outranks
  // Content-Length.
  if (status == 204 || status == 304 || (status >= 100 && status < 200)) {
    telo = Telo::NIC;
    konecTelesa = true;
  } else if (kosi) {
    telo = Telo::KOSI;
    // With 0 left, Preberi starts by reading a chunk size.
    preostanek = 0;
  } else if (cl) {
    // Digits only: a sign or an empty value is no length.
    bool veljavna = n > 0;
    preostanek = 0;
    for (uint64_t i = 0; i < n && veljavna; ++i) {
      // The bound keeps preostanek * 10 + 9 within 64 bits.
      veljavna = cl[i] >= '0' && cl[i] <= '9' && preostanek <= (UINT64_MAX - 9) / 10;
      preostanek = preostanek * 10 + static_cast<uint64_t>(cl[i] - '0');
    }
    if (!veljavna) {
      plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
      return Napaka(KODA_NAPAKAPRENOSAHTTP);
    }
    telo = Telo::DOLZINA;
    // A body of length 0 is already complete; otherwise Preberi would wait for bytes that never
    // come.
    konecTelesa = preostanek == 0;
  } else {
    // Without a length, the close of the connection ends the body.
    telo = Telo::DO_ZAPRTJA;
  }
  return stanje = 0;
}

// Ends the request body and waits for the answer. It is needed even when Zapisi was never called,
// since the headers announce a chunked body.
T_KODA ROddajnikHTTP::Zakljuci() {
  if (!povezava.Connected()) return stanje = KODA_NAPAKAPRENOSAHTTP;
  // The last chunk must arrive, or the server would wait for the body.
  if (!PosljiBajte("0\r\n\r\n", 5)) return Napaka(KODA_NAPAKAPRENOSAHTTP);
  return PreberiGlavo();
}

// Finds the first header of this name and returns its value without surrounding spaces and tabs.
// The result points into odgovor, ends after *dolzina characters rather than at a NUL, and holds
// only until odgovor changes. When null is returned, *dolzina is not set.
const char* ROddajnikHTTP::PoisciGlavo(const char* ime, uint64_t* dolzina) const {
  for (const char* v = odgovor.podatki; *v;) {
    const char* konec = strstr(v, "\r\n");
    const char* dvopicje = strchr(v, ':');
    if (dvopicje < konec && EnakoIme(v, static_cast<uint64_t>(dvopicje - v), ime)) {
      const char* z = dvopicje + 1;
      while (z < konec && JePresledek(*z)) ++z;
      const char* k = konec;
      while (k > z && JePresledek(k[-1])) --k;
      *dolzina = static_cast<uint64_t>(k - z);
      return z;
    }
    v = konec + 2;
  }
  return nullptr;
}

// *vrednost stays all-ones unless the call succeeds.
T_KODA ROddajnikHTTP::VrniStevilcnoGlavo(uint32_t raven, uint64_t* vrednost) {
  *vrednost = UINT64_MAX;
  if (status == 0) return stanje = KODA_NAPAKAODGOVORAHTTP;
  if (raven == HTTP_POIZVEDBA_STATUS) {
    *vrednost = status;
    return stanje = 0;
  }
  uint64_t n;
  const char* ime = ImeGlave(raven);
  const char* v = ime ? PoisciGlavo(ime, &n) : nullptr;
  // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum below.
  if (!v || n == 0 || n > 10) {
    plat::Fail(plat::ERROR_WINHTTP_HEADER_NOT_FOUND);
    return Napaka(KODA_NAPAKAODGOVORAHTTP);
  }
  uint64_t x = 0;
  for (uint64_t i = 0; i < n; ++i) {
    if (v[i] < '0' || v[i] > '9') return stanje = KODA_NAPAKAODGOVORAHTTP;
    x = x * 10 + static_cast<uint64_t>(v[i] - '0');
  }
  if (x > UINT32_MAX) return stanje = KODA_NAPAKAODGOVORAHTTP;  // the value is a 32-bit number
  *vrednost = x;
  return stanje = 0;
}

// izhod is emptied first, so it is empty after a failure. The reason text comes from the status
// line, other values from odgovor.
T_KODA ROddajnikHTTP::VrniGlavo(uint32_t raven, RNizU& izhod) {
  izhod.Dodeli(u"");
  if (status == 0) return stanje = KODA_NAPAKAODGOVORAHTTP;
  const char* v = nullptr;
  uint64_t n = 0;
  if (raven == HTTP_POIZVEDBA_BESEDILO_STATUSA) {
    v = besediloStatusa.podatki;
    n = besediloStatusa.dolzina;
  } else if (const char* ime = ImeGlave(raven)) {
    v = PoisciGlavo(ime, &n);
  }
  if (!v) {
    plat::Fail(plat::ERROR_WINHTTP_HEADER_NOT_FOUND);
    return Napaka(KODA_NAPAKAODGOVORAHTTP);
  }
  // Header bytes outside ASCII are taken as ISO-8859-1, as HTTP has them.
  for (uint64_t i = 0; i < n; ++i) izhod.DodajZnak(static_cast<char16_t>(static_cast<uint8_t>(v[i])));
  return stanje = 0;
}

// Copies buffered bytes, receiving once when there are none, so it may return fewer than n. When
// the result is 0, zaprto tells a close from a failure.
uint64_t ROddajnikHTTP::PreberiSurovo(uint8_t* cilj, uint64_t n, bool* zaprto) {
  const int d = Dopolni();
  *zaprto = d == 0;
  if (d <= 0) return 0;
  const uint64_t k = vhodKonec - vhodZacetek < n ? vhodKonec - vhodZacetek : n;
  std::memcpy(cilj, vhod + vhodZacetek, k);
  vhodZacetek += k;
  return k;
}

// Returns the next body bytes without the chunk framing. One call stays within one chunk and may
// return fewer than n bytes, so a short count is not the end; stanje tells that.
uint64_t ROddajnikHTTP::Preberi(void* medpomnilnik, uint64_t n) {
  if (n == 0) {
    stanje = 0;
    return 0;
  }
  if (status == 0) {
    stanje = KODA_NAPAKABRANJA;
    return 0;
  }
  auto* cilj = static_cast<uint8_t*>(medpomnilnik);
  if (konecTelesa || telo == Telo::NIC) {
    stanje = KODA_KONECPODATKOV;
    return 0;
  }
  if (telo == Telo::KOSI && preostanek == 0) {
    RNizA v;
    if (!PreberiVrstico(v, kNajvecVrstice)) return Napaka(KODA_NAPAKABRANJA), 0;
    uint64_t velikost = 0;
    uint64_t i = 0;
    for (; i < v.dolzina && HexVrednost(v.podatki[i]) >= 0; ++i) {
      // If any of the top four bits is set, the next digit would push it out of the 64 bits.
      if (velikost >> 60) return plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE), Napaka(KODA_NAPAKABRANJA), 0;
      velikost = velikost * 16 + static_cast<uint64_t>(HexVrednost(v.podatki[i]));
    }
    // At least one digit is required, and only a blank or an extension may follow: "1A;x=1" gives
    // 26.
    if (i == 0 || (i < v.dolzina && v.podatki[i] != ';' && !JePresledek(v.podatki[i])))
      return plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE), Napaka(KODA_NAPAKABRANJA), 0;
    if (velikost == 0) {
      // Trailers up to the empty line.
      do {
        if (!PreberiVrstico(v, kNajvecVrstice)) return Napaka(KODA_NAPAKABRANJA), 0;
      } while (v.dolzina > 0);
      konecTelesa = true;
      stanje = KODA_KONECPODATKOV;
      return 0;
    }
    preostanek = velikost;
  }
  uint64_t zeli = n;
  // Leaves bytes beyond the chunk or the declared length in vhod. With n 1000 and 300 left, 300
  // are asked for.
  if (telo != Telo::DO_ZAPRTJA && preostanek < zeli) zeli = preostanek;
  bool zaprto = false;
  const uint64_t k = PreberiSurovo(cilj, zeli, &zaprto);
  if (k == 0) {
    // Only for this kind of body is a close the normal end.
    if (telo == Telo::DO_ZAPRTJA && zaprto) {
      konecTelesa = true;
      stanje = KODA_KONECPODATKOV;
      return 0;
    }
    if (zaprto) plat::Fail(plat::ERROR_WINHTTP_CONNECTION_ERROR);  // closed before the body ended
    return Napaka(KODA_NAPAKABRANJA), 0;
  }
  if (telo != Telo::DO_ZAPRTJA) {
    preostanek -= k;
    if (preostanek == 0) {
      if (telo == Telo::DOLZINA) {
        konecTelesa = true;
      } else {
        RNizA v;  // the CRLF after the chunk's data
        if (!PreberiVrstico(v, 2) || v.dolzina != 0) {
          plat::Fail(plat::ERROR_WINHTTP_INVALID_SERVER_RESPONSE);
          // The k bytes are already in cilj, so they are returned together with the failure in
          // stanje.
          Napaka(KODA_NAPAKABRANJA);
          return k;
        }
      }
    }
  }
  stanje = 0;
  return k;
}

// Checks the media type and then reads a short text from the body. st is filled first and stays
// valid when a later step fails. An answer without Content-Type ends with the error of VrniGlavo.
T_KODA ROddajnikHTTP::PreberiOdgovor(const char16_t* pricakovanaVrsta, uint64_t* st, RNizU& vrstaVsebine,
                                     RNizU& besedilo) {
  T_KODA r = VrniStevilcnoGlavo(HTTP_POIZVEDBA_STATUS, st);
  if (r < 0) return r;
  r = VrniGlavo(HTTP_POIZVEDBA_VRSTA_VSEBINE, vrstaVsebine);
  if (r < 0) return r;

  const char16_t* vv = vrstaVsebine.podatki;
  uint64_t dolzinaVrste = vrstaVsebine.dolzina;
  const char16_t* naboj = nullptr;
  uint64_t dolzinaNaboja = 0;
  // Splits the value at the first semicolon and looks for charset right after it. For "text/html;
  // charset=utf-8" dolzinaVrste is 9, and naboj points at the last 5 characters.
  for (uint64_t i = 0; i < vrstaVsebine.dolzina; ++i) {
    if (vv[i] != u';') continue;
    dolzinaVrste = i;
    uint64_t j = i + 1;
    while (j < vrstaVsebine.dolzina && (vv[j] == u' ' || vv[j] == u'\t')) ++j;
    if (vrstaVsebine.dolzina - j >= 7 && PrimerjajBrezVelikosti(vv + j, 7, u"charset", 7, 0x400) == 0) {
      j += 7;
      while (j < vrstaVsebine.dolzina && (vv[j] == u' ' || vv[j] == u'\t')) ++j;
      if (j < vrstaVsebine.dolzina && vv[j] == u'=') {
        ++j;
        while (j < vrstaVsebine.dolzina && (vv[j] == u' ' || vv[j] == u'\t')) ++j;
        naboj = vv + j;
        dolzinaNaboja = vrstaVsebine.dolzina - j;
      }
    }
    break;
  }

  const uint64_t dolzinaPricakovane = Dolzina(pricakovanaVrsta, -1);
  if (dolzinaVrste != dolzinaPricakovane ||
      PrimerjajBrezVelikosti(vv, dolzinaVrste, pricakovanaVrsta, dolzinaPricakovane, 0) != 0) {
    // Kept for inspection in the private crash folder, never in a shared one.
    const int mapa = plat::OpenCrashFolder();
    if (mapa >= 0) {
      const plat::HANDLE h = plat::CreateCrashFile(mapa, "ODGOVOR.HTM", true);
      // The folder is needed only for creating the file.
      close(mapa);
      if (h != plat::INVALID_HANDLE_VALUE) {
        RSisTokPodatkov datoteka(h);
        void* blok = PrilagodiPomnilnik(nullptr, kKosShranjevanja);
        for (uint64_t shranjeno = 0; blok && shranjeno < kNajvecShranjenega;) {
          // Read through Preberi, so the file gets the body without chunk framing. These bytes are
          // then gone for the caller.
          const uint64_t k = Preberi(blok, kKosShranjevanja);
          if (stanje < 0) break;
          datoteka.Zapisi(blok, k);
          if (datoteka.stanje < 0) break;
          shranjeno += k;
        }
        SprostiPomnilnik(blok);
        datoteka.Zapri();
      }
    }
    // Set last, because Preberi has overwritten stanje. The result is the same whether or not a
    // copy was saved.
    return stanje = KODA_NAPACNAVRSTAVSEBINE;
  }

  // Used when no charset was found or it is none of the three names below.
  uint32_t kodnaStran = 1250;
  auto je = [&](const char16_t* ime) {
    const uint64_t n = Dolzina(ime, -1);
    return naboj && dolzinaNaboja == n && PrimerjajBrezVelikosti(naboj, n, ime, n, 0x400) == 0;
  };
  if (je(u"utf-7")) kodnaStran = 65000;
  else if (je(u"utf-8")) kodnaStran = 65001;
  else if (je(u"utf-16")) kodnaStran = 1200;

  char bajti[kNajvecBesedila];
  const uint64_t k = Preberi(bajti, sizeof bajti);
  besedilo.Dodeli(u"");
  if (kodnaStran == 1200) {
    // Low byte first: 0x41 0x00 gives "A". An odd last byte is left out, and a zero character ends
    // the text.
    for (uint64_t i = 0; i + 1 < k; i += 2) {
      const char16_t z = static_cast<char16_t>(static_cast<uint8_t>(bajti[i]) | (static_cast<uint8_t>(bajti[i + 1]) << 8));
      if (z == 0) break;
      besedilo.DodajZnak(z);
    }
  } else if (k > 0) {
    PretvoriVSiroki(besedilo, bajti, k, kodnaStran);
  }
  niz.Dodeli(u"");
  return stanje = 0;
}

// Accepts only scheme 1 on a connection opened with varno, since Basic merely encodes the password
// and does not hide it. A colon in the user name is refused because the first colon separates name
// from password.
T_KODA ROddajnikHTTP::NastaviPoverilnice(const char16_t* uporabnik, const char16_t* geslo, uint32_t shema) {
  if (shema != 1 || !varno) return stanje = KODA_NAPAKAPOVERILNIC;
  RNizA u, g;
  if (!VUTF8(uporabnik, Dolzina(uporabnik, -1), u) || !VUTF8(geslo, Dolzina(geslo, -1), g) ||
      strchr(u.podatki, ':'))
    return stanje = KODA_NAPAKAPOVERILNIC;
  u.DodajZnak(':');
  u.Dodaj(g.podatki);
  RNizA kodirano("Basic ");
  RBase64 b64;
  b64.KodirajVNiz(u.podatki, u.dolzina, &kodirano, true);
  RNizU vrednost;
  PretvoriVSiroki(vrednost, kodirano.podatki, kodirano.dolzina, 65001);
  // DodajGlavo needs a successful Odpri before this and replaces credentials set earlier.
  const T_KODA r = DodajGlavo(u"Authorization", -1, vrednost.podatki, static_cast<int64_t>(vrednost.dolzina));
  return stanje = r < 0 ? KODA_NAPAKAPOVERILNIC : 0;
}

// Drops the connection, headers and answer but keeps host, port and request line. Because odprt is
// false afterwards, Poslji refuses until the next Odpri.
T_KODA ROddajnikHTTP::Zapri() {
  povezava.Close();
  odprt = false;
  status = 0;
  telo = Telo::NIC;
  vhodZacetek = vhodKonec = 0;
  glave.Dodeli("");
  odgovor.Dodeli("");
  return stanje = 0;
}
