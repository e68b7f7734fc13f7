// ROdjemalecHTTP: the server side of one HTTP/1.x connection over any data
// stream. Strezi reads requests one after the other, parses each head with
// the header grammar, and lets the derived class check (PreveriZahtevo) and
// handle (ObdelajZahtevo) every request; HTTP/1.1 peers keep the connection
// until they send "Connection: close". A per-connection timer closes the
// stream when the head time-out or the handling time-out runs out; it fires
// in the connection's own thread, during its blocked reads and writes.
//
// The connection is read through a buffer (RVhodHTTP) that lives as long as
// the connection: a head arrives in one or a few receives, and whatever
// came with it (its body, the next request) stays in the buffer for the
// reads that want it. Heads are limited to 65,535 bytes; a longer one is
// answered 431 (414 while the request line is still open) and the
// connection ends. A request line whose protocol is "HTTP" but whose
// version is not two decimal parts of at most 255 ("HTTP/1.1x",
// "HTTP/256.0") is answered 400. An HTTP/1.1 request with a body that
// carries "Expect: 100-continue" gets the interim "100 Continue" after its
// head and before its body is read; no other request gets one. Request
// bodies are kept apart from the next request: a declared body larger than
// NAJVECJE_TELO_HTTP is answered 413, a negative or overflowing length, two
// lengths that differ or a transfer coding other than chunked 400 (all close
// the connection); a chunked body is read and checked before the handler
// runs (its framing bounded as well) and then served to it from memory;
// the handler's reads stop at the body's end, and what it leaves unread of
// a declared body is discarded. An HTTP/1.1 request with neither a length
// nor chunks has no body; below HTTP/1.1 such a body runs to the end of the
// connection. When the request's end cannot be told (the handler read past
// the body, or the head held a 0 byte), the connection closes after the
// response.
//
// Every interval of the parsed request is a pair of byte positions in
// `medpomnilnik`, valid until the next request begins.
#pragma once

#include <cstdint>

#include "base/core/casomer.h"
#include "base/core/niz.h"
#include "base/core/seznam.h"
#include "base/io/http_piskotek.h"
#include "base/io/http_vhod.h"
#include "base/io/http_zahteva.h"
#include "base/io/pom_datoteka.h"
#include "base/io/tok_zahteve_http.h"

// The largest request body the server takes (declared or chunked).
constexpr uint64_t NAJVECJE_TELO_HTTP = uint64_t{4} << 20;
// A request head reaches this size: it is refused and the connection ends
// (0x80000071).
constexpr uint64_t MEJA_GLAVE_HTTP = 65536;

class ROdjemalecHTTP : public RElement {
 public:
  class RCasomerZahteve : public RCasomer {
   public:
    ROdjemalecHTTP* lastnik;
    explicit RCasomerZahteve(ROdjemalecHTTP* l) : RCasomer(0, nullptr), lastnik(l) {}
    // Closes the owner's stream, which makes its blocked call fail.
    void ObPoteku(uint64_t cas) override;
  };

  RCasomerZahteve casomer;
  RTokPodatkov* tok = nullptr;  // set while Strezi runs
  RPomDatoteka medpomnilnik;    // the raw bytes of the current head
  RRegElHTTPZahteva zahteva;
  RSeznam<RRegElHTTPGlava> glave{64};
  uint16_t verzijaOdgovora = RRegElHTTPProtokol::kBrezVerzije;
  RSeznam<RRegElHTTPPiskotkiParameterRFC2109> piskotkiParametri{64};
  RSeznam<RRegElHTTPPiskotekRFC2109> piskotki{64};

  ROdjemalecHTTP();
  ROdjemalecHTTP(const ROdjemalecHTTP&) = delete;
  ROdjemalecHTTP& operator=(const ROdjemalecHTTP&) = delete;
  ~ROdjemalecHTTP() override;

  // Checks a parsed request line before any header line is read; a negative
  // result ends the connection (a refusing class writes its answer first).
  virtual T_KODA PreveriZahtevo() = 0;
  // Handles a request: reads its body, if any, and writes the whole response
  // to `tok`. The base reads and discards the body.
  virtual T_KODA ObdelajZahtevo();
  // Status line, standard headers, the caller's header lines (complete
  // lines, ending at the first 0 byte or at `dolzina`), empty line.
  virtual T_KODA ZapisiGlavoOdgovora(uint32_t status, const char* glave, uint64_t dolzina);
  // "Date", "Last-Modified" (`zadnjaSprememba`, RDatum milliseconds; 0: the
  // same time as "Date"), then the caller's header text.
  virtual T_KODA ZapisiGlave(const char* glave, uint64_t dolzina, int64_t zadnjaSprememba);
  // The reason text of a status code ("(Unknown)" for codes without one).
  virtual void VrniOpisStatusa(uint32_t status, RNizA* opis);

  // Serves requests on the stream until the connection ends: 0 when the peer
  // asked to close or the request was below HTTP/1.1, else the code that
  // ended it. The time-outs go to RCasomer::Nastavi (negative: relative ms).
  T_KODA Strezi(RTokPodatkov* t, int64_t casGlave, int64_t casObdelave);
  // "HTTP/major.minor code reason" (nothing below HTTP/1.0).
  T_KODA ZapisiStatusnoVrstico(uint32_t status);
  // Parses the "Cookie" headers into `piskotkiParametri` and `piskotki`.
  T_KODA RazcleniPiskotke();
  // Asks the connection to end, from its own thread (for example a routine
  // queued to it that runs while it is blocked): while it waits for a
  // request's head it ends at once (the stream is closed, as on a
  // time-out); a request being handled gets its whole answer, and the
  // connection ends after it. Strezi then returns.
  void Zaustavi();

  // The first header line of that name (without regard to case), or null.
  RRegElHTTPGlava* NajdiGlavo(const char* ime);
  // Whether a header's whole value equals the text without regard to case.
  bool JeVrednostGlave(const RRegElHTTPGlava* glava, const char* vrednost) const;

 private:
  RVhodHTTP vhod;             // the connection, read through a buffer
  RTokZahteveHTTP tokZahteve;  // over `vhod`
  bool zapriPoZahtevi = false;
  bool zaustavljen_ = false;  // Zaustavi was called
  bool beremGlavo_ = false;   // a head is awaited
  bool kosovnoTelo = false;     // the current body is chunked
  uint64_t dolzinaTelesa = 0;   // its declared length otherwise

  T_KODA PreberiGlavo();
  void RazcleniGlave();
  T_KODA PripraviTelo();
  T_KODA PreberiKosovnoTelo();
  T_KODA PosljiNadaljuj();
  T_KODA ZakljuciTelo();
  // Answers a request whose body cannot be taken and ends the connection.
  T_KODA Zavrni(uint32_t status, T_KODA koda);
  const char* Glava() const { return reinterpret_cast<const char*>(medpomnilnik.pomnilnik); }
};
