/*
 * Checks who owns a handle held by the wrapper. Closing is explicit: it returns 0 the first time,
 * 1 when nothing is left to close, and leaves the invalid value in the field. Copying makes a
 * second handle, while attaching, detaching and destruction close nothing. ReferenceHandle is the
 * probe, giving null once a handle is closed.
 */
#include "base/core/sis_element.h"

#include <gtest/gtest.h>

#include "platform/handles.h"

namespace {

struct Objekt : plat::KernelObject {};

plat::HANDLE NovRocaj() { return plat::InsertHandle(std::make_shared<Objekt>()); }

TEST(RSisElement, ZapriWithoutHandleDoesNothing) {
  for (plat::HANDLE h : {plat::INVALID_HANDLE_VALUE, plat::HANDLE(nullptr)}) {
    RSisElement e(h);
    EXPECT_EQ(e.Zapri(), 1);
  }
}

TEST(RSisElement, ZapriClosesOnceThenReportsNothingToDo) {
  RSisElement e(NovRocaj());
  plat::HANDLE h = e.rocaj;
  EXPECT_EQ(e.Zapri(), 0);
  EXPECT_EQ(e.rocaj, plat::INVALID_HANDLE_VALUE);
  EXPECT_EQ(plat::ReferenceHandle(h), nullptr);
  EXPECT_EQ(e.Zapri(), 1);
}

TEST(RSisElement, HandleTheSystemCallsInvalidCountsAsClosed) {
  plat::HANDLE h = NovRocaj();
  RSisElement e(h);
  plat::CloseHandle(h);  // closed behind the object's back
  EXPECT_EQ(e.Zapri(), 1);
  EXPECT_EQ(e.rocaj, plat::INVALID_HANDLE_VALUE);
}

TEST(RSisElement, OdpniAndPripniNeverClose) {
  plat::HANDLE a = NovRocaj(), b = NovRocaj();
  RSisElement e(a);
  e.Pripni(b);  // a is not closed
  EXPECT_NE(plat::ReferenceHandle(a), nullptr);
  EXPECT_EQ(e.Odpni(), b);
  EXPECT_EQ(e.rocaj, plat::INVALID_HANDLE_VALUE);
  EXPECT_NE(plat::ReferenceHandle(b), nullptr);
  {
    RSisElement f(a);
  }  // the destructor leaves the handle open
  EXPECT_NE(plat::ReferenceHandle(a), nullptr);
  plat::CloseHandle(a);
  plat::CloseHandle(b);
}

TEST(RSisElement, CopyDuplicatesTheHandle) {
  RSisElement a(NovRocaj());
  RSisElement b(a);
  EXPECT_NE(b.rocaj, a.rocaj);
  // Two handle values lead to one object, so closing a does not take b's handle away and both
  // closes return 0.
  EXPECT_EQ(plat::ReferenceHandle(a.rocaj), plat::ReferenceHandle(b.rocaj));
  EXPECT_EQ(a.Zapri(), 0);
  EXPECT_EQ(b.Zapri(), 0);
  RSisElement prazen;
  RSisElement kopija(prazen);  // duplication fails: -1
  EXPECT_EQ(kopija.rocaj, plat::INVALID_HANDLE_VALUE);
}

TEST(PodvojiRocaj, FailureGivesMinusOneAndMappedCode) {
  // Starts as null, so finding -1 afterwards proves that the output is written on failure too.
  plat::HANDLE izhod = nullptr;
  EXPECT_EQ(PodvojiRocaj(plat::INVALID_HANDLE_VALUE, false, &izhod), KODA_NEVELJAVNAROCICA);
  EXPECT_EQ(izhod, plat::INVALID_HANDLE_VALUE);
}

}  // namespace
