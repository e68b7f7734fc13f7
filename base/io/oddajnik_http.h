// ROddajnikHTTP: sends one HTTP/1.1 request and reads its answer; a data
// stream whose writes are the request body (each write one chunk of the
// chunked transfer coding, so a body of unknown length can be streamed)
// and whose reads are the answer body.
//
// The request head and the chunk framing are written here byte by byte; the
// answer head is parsed here. The transport (TCP, TLS with certificate and
// host checks that cannot be turned off, a proxy from the environment) is
// platform/http_transport.h. Connect, send and receive waits have explicit
// time-outs (`casi`).
//
// Calling order: Odpri, DodajGlavo any number of times, Poslji, writes,
// Zakljuci, PreberiOdgovor (or header queries and reads), Zapri. After the
// answer, the same request may be sent again from Poslji on (over a new
// connection).
#pragma once

#include <cstdint>

#include "base/core/niz.h"
#include "base/io/tok_podatkov.h"
#include "platform/http_transport.h"

// Header query levels.
constexpr uint32_t HTTP_POIZVEDBA_VRSTA_VSEBINE = 1;
constexpr uint32_t HTTP_POIZVEDBA_DOLZINA_VSEBINE = 5;
constexpr uint32_t HTTP_POIZVEDBA_STATUS = 19;
constexpr uint32_t HTTP_POIZVEDBA_BESEDILO_STATUSA = 20;

class ROddajnikHTTP : public virtual RTokPodatkov {
 public:
  ROddajnikHTTP();
  // Closes a connection still open.
  ~ROddajnikHTTP() override;
  ROddajnikHTTP(const ROddajnikHTTP&) = delete;
  ROddajnikHTTP& operator=(const ROddajnikHTTP&) = delete;

  // Prepares the request: user agent "Sevo/10.0" when none is given,
  // accepted media types as a null-terminated list (may be null), and the
  // headers "Accept-Language" (string 28656) and "Transfer-Encoding:
  // chunked". Nothing goes out yet.
  T_KODA Odpri(const char16_t* streznik, uint16_t vrata, bool varno, const char16_t* pot, const char16_t* metoda,
               const char16_t* agent, const char16_t* const* vrste);
  // Adds "name: value" (a length of -1: up to the 0). A header of the same
  // name is replaced. Text with a line break is refused.
  T_KODA DodajGlavo(const char16_t* ime, int64_t dolzinaImena, const char16_t* vrednost, int64_t dolzinaVrednosti);
  // Connects and sends the request head.
  T_KODA Poslji();
  // One chunk: the size in upper-case hexadecimal, the bytes, CRLF. A write
  // of 0 bytes sends nothing.
  uint64_t Zapisi(const void* podatki, uint64_t n) override;
  // Sends the last chunk and reads the answer head (interim 1xx answers are
  // passed over).
  T_KODA Zakljuci();
  // A header as a number (the status code, a length); all bits set when it
  // is missing.
  T_KODA VrniStevilcnoGlavo(uint32_t raven, uint64_t* vrednost);
  // A header as text; emptied when it is missing.
  T_KODA VrniGlavo(uint32_t raven, RNizU& niz);
  // Status code, content type and up to 520 bytes of answer text in its
  // character set. An answer not of the expected media type is saved (its
  // first MiB) as ODGOVOR.HTM in the crash folder and gives
  // KODA_NAPACNAVRSTAVSEBINE.
  T_KODA PreberiOdgovor(const char16_t* pricakovanaVrsta, uint64_t* status, RNizU& vrstaVsebine, RNizU& besedilo);
  // Reads the answer body (Content-Length, chunked, or up to the close).
  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  // Basic authentication for the server (scheme 1); only over TLS, so that
  // the password never travels in clear.
  T_KODA NastaviPoverilnice(const char16_t* uporabnik, const char16_t* geslo, uint32_t shema);
  // Closes the connection and forgets the request. 0.
  T_KODA Zapri() override;
  T_KODA Izplakni() override { return 0; }

  RNizU niz;  // work string
  plat::HttpTimeouts casi;
  // Trusted certificates in place of the system's (tests).
  RNizA datotekaCA;

 private:
  enum class Telo { NIC, DOLZINA, KOSI, DO_ZAPRTJA };

  T_KODA Napaka(T_KODA privzeta);
  bool PosljiBajte(const void* p, uint64_t n);
  // Refills the input buffer: 1 bytes are there, 0 the peer closed, -1 a
  // failure or time-out (last error set).
  int Dopolni();
  // One line of the answer (without CRLF), at most `najvec` bytes.
  bool PreberiVrstico(RNizA& vrstica, uint64_t najvec);
  T_KODA PreberiGlavo();
  const char* PoisciGlavo(const char* ime, uint64_t* dolzina) const;
  uint64_t PreberiSurovo(uint8_t* cilj, uint64_t n, bool* zaprto);

  plat::HttpConnection povezava;
  bool odprt = false;
  RNizA gostitelj;
  uint16_t vrata = 0;
  bool varno = false;
  RNizA vrstica;   // request line
  RNizA glave;     // "Name: value\r\n" each
  RNizA odgovor;   // answer head lines after the status line, "Name: value\r\n" each
  uint64_t status = 0;
  RNizA besediloStatusa;
  Telo telo = Telo::NIC;
  uint64_t preostanek = 0;  // of the body or of the current chunk
  bool konecTelesa = false;
  uint8_t vhod[16384];
  uint64_t vhodZacetek = 0, vhodKonec = 0;
};
