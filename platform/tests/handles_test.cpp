/*
 * Checks the handle table that stands between HANDLE values and shared objects: insertion, lookup,
 * duplication and closing. A Probe adds one to a counter in the test when it is destroyed, so the
 * tests can tell the moment the last reference went away.
 */
#include "platform/handles.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

struct Probe : KernelObject {
  explicit Probe(int* d) : destroyed(d) {}
  ~Probe() override { ++*destroyed; }
  int* destroyed;
};
struct Other : KernelObject {};

TEST(Handles, ValuesAreNeverZeroOrMinusOne) {
  int destroyed = 0;
  for (int i = 0; i < 4; ++i) {
    HANDLE h = InsertHandle(std::make_shared<Probe>(&destroyed));
    EXPECT_NE(h, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_NE(h, GetCurrentThread());
    EXPECT_TRUE(CloseHandle(h));
  }
  EXPECT_EQ(destroyed, 4);
}

TEST(Handles, UnknownHandlesFailWithInvalidHandle) {
  // Null, the all-ones value, a small number and one that needs more than 32 bits: lookups must
  // reject them by value, without treating them as pointers.
  for (HANDLE h : {HANDLE(nullptr), INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(uintptr_t{3}),
                   reinterpret_cast<HANDLE>(uintptr_t{1} << 40)}) {
    SetLastError(0);
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(ReferenceHandle(h), nullptr);
  }
}

TEST(Handles, DuplicateKeepsObjectAliveUntilLastClose) {
  int destroyed = 0;
  HANDLE a = InsertHandle(std::make_shared<Probe>(&destroyed));
  HANDLE b = nullptr;
  ASSERT_TRUE(DuplicateHandle(a, &b, false));
  EXPECT_NE(a, b);
  // Both references are temporaries gone by the end of this statement, so they do not delay the
  // destruction counted below.
  EXPECT_EQ(ReferenceHandle(a), ReferenceHandle(b));
  EXPECT_TRUE(CloseHandle(a));
  EXPECT_FALSE(CloseHandle(a));  // second close of the same value fails
  EXPECT_EQ(destroyed, 0);
  EXPECT_TRUE(CloseHandle(b));
  EXPECT_EQ(destroyed, 1);
}

TEST(Handles, TypedReferenceRejectsOtherKinds) {
  int destroyed = 0;
  HANDLE h = InsertHandle(std::make_shared<Probe>(&destroyed));
  EXPECT_NE(ReferenceHandleAs<Probe>(h), nullptr);
  SetLastError(0);
  // The handle itself is valid here; the wrong type alone gives null and the same error as an
  // unknown handle.
  EXPECT_EQ(ReferenceHandleAs<Other>(h), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  CloseHandle(h);
}

}  // namespace
}  // namespace plat
