#include "base/io/tok_zahteve_http.h"

#include <gtest/gtest.h>

#include <string>

#include "base/io/pom_datoteka.h"

namespace {

std::string Vsebina(const RPomDatoteka& d) {
  return std::string(reinterpret_cast<const char*>(d.pomnilnik), static_cast<size_t>(d.velikost));
}

}  // namespace

// Small writes wait in the stream and leave in order before anything is read
// from the connection (the peer may wait for an interim answer), on a flush
// and on detaching; a large write goes out after what was gathered.
TEST(TokZahteveHTTP, GathersSmallWritesUntilAReadAFlushOrDetaching) {
  RPomDatoteka povezava;
  RTokZahteveHTTP t;
  t.Pripni(&povezava);
  EXPECT_EQ(t.Zapisi("HTTP/1.1 100 ", 13), 13u);
  EXPECT_EQ(t.Zapisi("Continue\r\n\r\n", 12), 12u);
  EXPECT_EQ(t.stanje, 0);
  EXPECT_EQ(povezava.velikost, 0u);
  char b[8];
  t.Preberi(b, sizeof b);
  EXPECT_EQ(Vsebina(povezava), "HTTP/1.1 100 Continue\r\n\r\n");

  EXPECT_EQ(t.Zapisi("a", 1), 1u);
  const std::string velik(RTokZahteveHTTP::VELIKOST_IZHODA, 'x');
  EXPECT_EQ(t.Zapisi(velik.data(), velik.size()), velik.size());
  EXPECT_EQ(Vsebina(povezava).substr(25), "a" + velik);

  EXPECT_EQ(t.Zapisi("b", 1), 1u);
  EXPECT_EQ(t.Izplakni(), 0);
  EXPECT_EQ(Vsebina(povezava).back(), 'b');
  EXPECT_EQ(t.Zapisi("c", 1), 1u);
  t.Pripni(nullptr);
  EXPECT_EQ(Vsebina(povezava).back(), 'c');
  EXPECT_EQ(t.Zapisi("d", 1), 0u);  // detached: nothing gathered
  EXPECT_EQ(t.stanje, KODA_NIOBJEKTA);
}
