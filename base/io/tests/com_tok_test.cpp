/*
 * Runs the COM stream adapter and the ASP connection against fake components and checks how
 * results, byte counts and thrown exceptions become return values and stanje codes. The fakes are
 * plain local objects: a test sets their answer or their vrzi switch, makes the call and then
 * reads what they recorded. Their reference count starts at one, so a count of one after closing
 * shows that the adapter gave back just what it took.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/io/com_tok.h"
#include "base/io/povezava_asp.h"

namespace {

// Counts references like a component would.
template <class I>
class Stetje : public I {
 public:
  plat::ULONG AddRef() override { return ++reference; }
  // Only counts and never deletes, so the fakes can live on the stack.
  plat::ULONG Release() override { return --reference; }
  int reference = 1;
};

class LazniTok : public Stetje<plat::ISequentialStream> {
 public:
  std::string vir, zapisano;
  plat::HRESULT odgovor = plat::S_OK;
  bool vrzi = false;
  plat::HRESULT Read(void* m, plat::ULONG n, plat::ULONG* prebrano) override {
    if (vrzi) throw std::runtime_error("fault");
    *prebrano = static_cast<plat::ULONG>(std::min<size_t>(n, vir.size()));
    vir.copy(static_cast<char*>(m), *prebrano);
    vir.erase(0, *prebrano);
    // Bytes and count are delivered even when this is a failure code, which lets a test check that
    // the adapter drops them.
    return odgovor;
  }
  plat::HRESULT Write(const void* m, plat::ULONG n, plat::ULONG* zapisanih) override {
    if (vrzi) throw std::runtime_error("fault");
    // A refused write leaves both the recorded text and the caller's count untouched.
    if (plat::FAILED(odgovor)) return odgovor;
    zapisano.append(static_cast<const char*>(m), n);
    *zapisanih = n;
    return plat::S_OK;
  }
};

TEST(RISequentialStream, MapsResultsAndFaults) {
  LazniTok t;
  RISequentialStream s;
  EXPECT_EQ(s.PripniTok(&t), 0);
  EXPECT_EQ(t.reference, 2);
  char b[8];
  // In these rows only S_FALSE without bytes is an end: S_FALSE with two bytes is a normal read,
  // and S_OK with none leaves stanje at 0. For E_FAIL the fake still hands over two bytes, but the
  // result must be 0.
  struct Primer {
    plat::HRESULT odgovor;
    std::string vir;
    uint64_t pricakovano;
    T_KODA stanje;
  } primeri[] = {
      {plat::S_FALSE, "", 0, KODA_KONECPODATKOV},
      {plat::S_FALSE, "ab", 2, 0},
      {plat::S_OK, "", 0, 0},
      {plat::E_FAIL, "ab", 0, KODA_NAPAKABRANJA},
  };
  for (const Primer& p : primeri) {
    t.odgovor = p.odgovor;
    t.vir = p.vir;
    EXPECT_EQ(s.Preberi(b, 8), p.pricakovano);
    EXPECT_EQ(s.stanje, p.stanje);
  }
  t.odgovor = plat::S_OK;
  EXPECT_EQ(s.Zapisi("xyz", 3), 3u);
  EXPECT_EQ(t.zapisano, "xyz");
  t.odgovor = plat::E_FAIL;
  EXPECT_EQ(s.Zapisi("xyz", 3), 0u);
  EXPECT_EQ(s.stanje, KODA_NAPAKAPISANJA);
  // The exceptions must not leave the adapter; reading and writing each have their own code for
  // them.
  t.vrzi = true;
  EXPECT_EQ(s.Preberi(b, 8), 0u);
  EXPECT_EQ(s.stanje, KODA_IZJEMAPRIBRANJU);
  EXPECT_EQ(s.Zapisi("x", 1), 0u);
  EXPECT_EQ(s.stanje, KODA_IZJEMAPRIPISANJU);

  EXPECT_EQ(s.Zapri(), 0);
  EXPECT_EQ(t.reference, 1);
  EXPECT_EQ(s.Zapri(), KODA_NICNEDELA);
  s.PripniTok(&t);
  // Hands the pointer back and gives up the reference taken on attaching, so the count drops from
  // 2 to 1.
  EXPECT_EQ(s.OdpniTok(), &t);
  EXPECT_EQ(t.reference, 1);
}

class LaznaZahteva : public Stetje<plat::IRequest> {
 public:
  std::string telo;
  plat::HRESULT odgovor = plat::S_OK;
  // stevilo goes both ways: in comes the number of bytes wanted, out goes the number delivered.
  // The new array belongs to the caller, who has to clear the variant.
  plat::HRESULT BinaryRead(plat::VARIANT* stevilo, plat::VARIANT* rezultat) override {
    if (plat::FAILED(odgovor)) return odgovor;
    const uint32_t n = std::min<uint32_t>(stevilo->lVal, static_cast<uint32_t>(telo.size()));
    rezultat->vt = plat::VT_ARRAY | plat::VT_UI1;
    rezultat->parray = plat::SafeArrayCreateVector(plat::VT_UI1, 0, n);
    telo.copy(static_cast<char*>(rezultat->parray->data), n);
    telo.erase(0, n);
    stevilo->lVal = static_cast<int32_t>(n);
    return plat::S_OK;
  }
};

class LazenOdgovor : public Stetje<plat::IResponse> {
 public:
  std::string poslano;
  int koncev = 0, praznjenj = 0;
  bool vrzi = false;
  plat::HRESULT odgovor = plat::S_OK;
  plat::HRESULT BinaryWrite(plat::VARIANT v) override {
    if (vrzi) throw std::runtime_error("fault");
    EXPECT_EQ(v.vt, plat::VT_BSTR);
    // The length is taken in bytes, since a count of 16-bit characters could not express an odd
    // length such as the three bytes of "odd".
    poslano.append(reinterpret_cast<const char*>(v.bstrVal), plat::SysStringByteLen(v.bstrVal));
    return odgovor;
  }
  plat::HRESULT End() override {
    // Counted before the throw, so that a test can tell a faulting call from one that was never
    // made.
    ++koncev;
    if (vrzi) throw std::runtime_error("fault");
    return plat::S_OK;
  }
  plat::HRESULT Flush() override {
    ++praznjenj;
    if (vrzi) throw std::runtime_error("fault");
    return odgovor;
  }
};

TEST(RPovezavaASP, ReadsTheRequestAndWritesTheAnswer) {
  RPovezavaASP p;
  char b[8];
  EXPECT_EQ(p.Preberi(b, 8), 0u);
  EXPECT_EQ(p.stanje, KODA_NIOBJEKTA);
  EXPECT_EQ(p.Zapisi("x", 1), 0u);
  EXPECT_EQ(p.stanje, KODA_NIOBJEKTA);
  EXPECT_EQ(p.Izplakni(), KODA_NIOBJEKTA);

  LaznaZahteva z;
  LazenOdgovor o;
  z.telo = "hello";
  p.PripniZahtevo(&z);
  p.PripniOdgovor(&o);
  EXPECT_EQ(p.Preberi(b, 3), 3u);
  EXPECT_EQ(std::string(b, 3), "hel");
  EXPECT_EQ(p.Preberi(b, 8), 2u);
  EXPECT_EQ(p.Preberi(b, 8), 0u);
  EXPECT_EQ(p.stanje, KODA_KONECPODATKOV);
  z.odgovor = plat::E_FAIL;
  EXPECT_EQ(p.Preberi(b, 8), 0u);
  EXPECT_EQ(p.stanje, KODA_NAPAKABRANJA);

  EXPECT_EQ(p.Zapisi("odd", 3), 3u);
  EXPECT_EQ(p.Zapisi("", 0), 0u);  // an empty string still goes out
  // A failed write returns 0 as well, so stanje is what tells the two apart.
  EXPECT_EQ(p.stanje, 0);
  EXPECT_EQ(o.poslano, "odd");
  EXPECT_EQ(p.Izplakni(), 0);
  o.odgovor = plat::E_FAIL;
  EXPECT_EQ(p.Zapisi("x", 1), 0u);
  EXPECT_EQ(p.stanje, KODA_NAPAKAPISANJA);
  EXPECT_EQ(p.Izplakni(), KODA_NAPAKAPRAZNJENJA);
  o.vrzi = true;
  EXPECT_EQ(p.Zapisi("x", 1), 0u);
  EXPECT_EQ(p.stanje, KODA_IZJEMAPRIPISANJU);
  // Cleared by hand so that a code stored by the next call would show.
  p.stanje = 0;
  EXPECT_EQ(p.Izplakni(), KODA_NAPAKAPRAZNJENJA);
  EXPECT_EQ(p.stanje, 0);  // a fault in Flush is returned, not stored

  EXPECT_EQ(p.Zapri(), 0);  // End faults, both objects are released all the same
  EXPECT_EQ(o.koncev, 1);
  EXPECT_EQ(o.reference, 1);
  EXPECT_EQ(z.reference, 1);
}

}  // namespace
