// RTokZahteveHTTP: the stream an HTTP connection hands to its handler. It
// passes everything through to the connection stream and lets the request
// loop keep requests apart:
// - a chunked body that the loop has already read (and checked) is served
//   from memory first, so the handler reads it as if from the connection;
// - reads from the connection while a body is handled are counted, so that
//   the loop can discard a body the handler left unread, or see that the
//   handler read past it;
// - those reads stop at the body's end when the loop knows it, so that a
//   handler can neither wait for bytes the client never sends nor take the
//   start of the next request as body;
// - small writes are gathered and sent together, before the next read from
//   the connection, a flush (Izplakni, Oddaj), detaching or closing, so that
//   an answer's status line, headers and body leave in one send rather
//   than one each.
// Closing it closes the connection stream (the request timer does that).
#pragma once

#include "base/io/pom_datoteka.h"
#include "base/io/tok_podatkov.h"

class RTokZahteveHTTP : public RTokPodatkov {
 public:
  // Writes of at least this many bytes go straight to the connection.
  static constexpr uint64_t VELIKOST_IZHODA = 16384;

  RTokZahteveHTTP() = default;
  ~RTokZahteveHTTP() override;
  RTokZahteveHTTP(const RTokZahteveHTTP&) = delete;
  RTokZahteveHTTP& operator=(const RTokZahteveHTTP&) = delete;

  RTokPodatkov* tok = nullptr;
  RPomDatoteka zapis;      // a body read ahead, served before the connection
  uint64_t prebrano = 0;   // bytes read from the connection since ZacniTelo
  uint64_t meja = UINT64_MAX;  // of those, the most a body may take
  bool steje = false;

  void Pripni(RTokPodatkov* t);
  // Head reading: nothing read ahead, nothing counted.
  void ZacniGlavo();
  // Body handling: counting starts (after any read-ahead body); reads from
  // the connection end after `meja` bytes (UINT64_MAX: at its end).
  void ZacniTelo(uint64_t meja);
  // Bytes of the read-ahead body not yet served.
  uint64_t NeprebranoVZapisu() const { return zapis.velikost - zapis.polozaj; }
  // Sends the gathered writes: 0, or the connection's failure.
  T_KODA Oddaj();

  uint64_t Preberi(void* medpomnilnik, uint64_t n) override;
  uint64_t Zapisi(const void* medpomnilnik, uint64_t n) override;
  T_KODA Zapri() override;
  T_KODA Izplakni() override;

 private:
  char* izhod_ = nullptr;   // gathered writes, VELIKOST_IZHODA bytes
  uint64_t vIzhodu_ = 0;
  bool oddaja_ = false;     // Oddaj is sending (a close from the timer may come meanwhile)
};
