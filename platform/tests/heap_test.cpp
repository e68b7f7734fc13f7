/*
 * Exercises the heap functions on two kinds of heap: those from HeapCreate, which can be walked
 * and destroyed, and the unlisted kind, which can be neither. The fixture gives its tests a fresh
 * growable heap and destroys it afterwards, so blocks a test leaves allocated go with it. The
 * tests follow blocks through allocation, resizing and freeing, look at the refusal of impossible
 * sizes, and end with several threads working on one heap.
 */
#include "platform/heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/last_error.h"
#include "platform/win_error.h"

namespace plat {
namespace {

class HeapTest : public ::testing::Test {
 protected:
  void SetUp() override { heap_ = HeapCreate(0, 0, 0); ASSERT_NE(heap_, nullptr); }
  void TearDown() override { EXPECT_TRUE(HeapDestroy(heap_)); }
  HANDLE heap_ = nullptr;
};

TEST_F(HeapTest, SizeIsExactlyWhatWasAskedForThroughReallocation) {
  void* p = HeapAlloc(heap_, 0, 13);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(HeapSize(heap_, 0, p), 13u);
  std::memcpy(p, "abcdefghijklm", 13);
  // Growing may move the block, so p is replaced; the first 13 bytes must come along. Shrinking to
  // 3 below must report 3, not the larger room the block may still have.
  p = HeapReAlloc(heap_, 0, p, 1000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(HeapSize(heap_, 0, p), 1000u);
  EXPECT_EQ(std::memcmp(p, "abcdefghijklm", 13), 0);
  p = HeapReAlloc(heap_, 0, p, 3);
  EXPECT_EQ(HeapSize(heap_, 0, p), 3u);
  EXPECT_EQ(std::memcmp(p, "abc", 3), 0);
  EXPECT_TRUE(HeapFree(heap_, 0, p));
}

TEST_F(HeapTest, ZeroMemoryAlsoZeroesGrownPart) {
  auto* p = static_cast<unsigned char*>(HeapAlloc(heap_, HEAP_ZERO_MEMORY, 8));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0);
  // A nonzero byte in the old part shows that growth zeroes just bytes 8 to 63 and does not clear
  // the whole block.
  p[0] = 7;
  p = static_cast<unsigned char*>(HeapReAlloc(heap_, HEAP_ZERO_MEMORY, p, 64));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], 7);
  for (int i = 8; i < 64; ++i) EXPECT_EQ(p[i], 0);
}

TEST_F(HeapTest, OverflowingSizeIsRefusedNotWrapped) {
  // A header of more than four bytes added to this size would wrap round to a small number, and
  // the caller would get a tiny block for a huge request.
  EXPECT_EQ(HeapAlloc(heap_, 0, SIZE_MAX - 4), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  // Larger than any object can be, though the header still fits 64 bits.
  EXPECT_EQ(HeapAlloc(heap_, 0, SIZE_MAX / 2), nullptr);
  EXPECT_EQ(HeapAlloc(heap_, 0, SIZE_MAX - 64), nullptr);
  void* p = HeapAlloc(heap_, 0, 16);
  // The result is not stored in p: a failed reallocation leaves the old block with the caller, and
  // overwriting p would lose it.
  EXPECT_EQ(HeapReAlloc(heap_, 0, p, SIZE_MAX), nullptr);
  EXPECT_EQ(HeapSize(heap_, 0, p), 16u);  // old block intact
}

TEST_F(HeapTest, MaximumSizeLimitsTheHeap) {
  HANDLE small = HeapCreate(0, 0, 100);
  void* a = HeapAlloc(small, 0, 60);
  ASSERT_NE(a, nullptr);
  // 60 + 60 = 120 is over the limit of 100. Once the first block is freed the same request fits
  // again, so freeing must give its bytes back to the allowance.
  EXPECT_EQ(HeapAlloc(small, 0, 60), nullptr);
  EXPECT_TRUE(HeapFree(small, 0, a));
  EXPECT_NE(HeapAlloc(small, 0, 60), nullptr);
  EXPECT_TRUE(HeapDestroy(small));  // frees the remaining block
}

TEST_F(HeapTest, WalkVisitsEveryAllocatedBlockOnce) {
  // Sizes 1, 2 and 3 make the sum tell which blocks were seen: with the middle one freed, two
  // blocks and 1 + 3 = 4 bytes remain.
  void* blocks[3] = {HeapAlloc(heap_, 0, 1), HeapAlloc(heap_, 0, 2), HeapAlloc(heap_, 0, 3)};
  HeapFree(heap_, 0, blocks[1]);
  PROCESS_HEAP_ENTRY entry;
  size_t seen = 0, bytes = 0;
  // The lock keeps other threads from changing the block list between two steps of the walk.
  ASSERT_TRUE(HeapLock(heap_));
  while (HeapWalk(heap_, &entry)) {
    EXPECT_EQ(entry.wFlags, PROCESS_HEAP_ENTRY_BUSY);
    ++seen;
    bytes += entry.cbData;
  }
  // HeapWalk returns false both at the end and on failure, so the error code is what proves that
  // the walk was complete. It is read before HeapUnlock can replace it.
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
  ASSERT_TRUE(HeapUnlock(heap_));
  EXPECT_EQ(seen, 2u);
  EXPECT_EQ(bytes, 4u);
}

TEST_F(HeapTest, ReallocInPlaceOnlyRefusesToGrow) {
  void* p = HeapAlloc(heap_, 0, 32);
  EXPECT_EQ(HeapReAlloc(heap_, HEAP_REALLOC_IN_PLACE_ONLY, p, 64), nullptr);
  // Shrinking with the in-place flag must return the same pointer. The refused growth before it
  // left p valid at 32 bytes.
  EXPECT_EQ(HeapReAlloc(heap_, HEAP_REALLOC_IN_PLACE_ONLY, p, 16), p);
  EXPECT_EQ(HeapSize(heap_, 0, p), 16u);
}

TEST(UnlistedHeap, BlocksKeepExactSizesButAreNeitherListedNorDestroyed) {
  // Static, so that running the test again in one process uses the same heap instead of making
  // another that cannot be destroyed.
  static HANDLE heap = HeapCreateUnlisted();  // lives for the process, as it must
  ASSERT_NE(heap, nullptr);
  auto* p = static_cast<unsigned char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 10));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(HeapSize(heap, 0, p), 10u);
  EXPECT_EQ(p[9], 0);
  p[0] = 7;
  p = static_cast<unsigned char*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, p, 5000));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(HeapSize(heap, 0, p), 5000u);
  EXPECT_EQ(p[0], 7);
  // The last byte of the grown block, far beyond the first 10, shows that zeroing reaches the new
  // end.
  EXPECT_EQ(p[4999], 0);
  EXPECT_EQ(HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, p, 6000), nullptr);
  EXPECT_EQ(HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, p, 4), p);
  EXPECT_EQ(HeapSize(heap, 0, p), 4u);
  EXPECT_EQ(HeapAlloc(heap, 0, SIZE_MAX - 4), nullptr);

  // A block of another heap is refused, not freed.
  HANDLE other = HeapCreate(0, 0, 0);
  void* foreign = HeapAlloc(other, 0, 8);
  EXPECT_FALSE(HeapFree(heap, 0, foreign));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(HeapDestroy(other));

  PROCESS_HEAP_ENTRY entry;
  // The block p is still allocated here, yet the walk ends at once, because this kind of heap
  // keeps no list to visit.
  EXPECT_FALSE(HeapWalk(heap, &entry));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_ITEMS);
  EXPECT_FALSE(HeapDestroy(heap));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_TRUE(HeapFree(heap, 0, p));
}

// Threads allocating and freeing at once on one heap, listed or not (the
// sanitizers judge).
TEST(HeapThreads, OneHeapSharedByThreads) {
  static HANDLE unlisted = HeapCreateUnlisted();
  HANDLE listed = HeapCreate(0, 0, 0);
  for (HANDLE heap : {unlisted, listed}) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([heap, t] {
        void* blocks[16] = {};
        for (int i = 0; i < 2000; ++i) {
          // Sixteen slots used in rotation: at i = 16 slot 0 comes round again and its block from
          // i = 0 is freed first. Up to 16 blocks per thread are thus alive while the others
          // allocate.
          void*& b = blocks[i % 16];
          if (b) {
            // The first byte carries the thread's number. A block handed to two threads at once
            // would show the wrong number here.
            EXPECT_EQ(static_cast<unsigned char*>(b)[0], static_cast<unsigned char>(t));
            EXPECT_TRUE(HeapFree(heap, 0, b));
          }
          // Sizes run from 1 to 300, so there is room for the mark byte even in the smallest
          // block.
          b = HeapAlloc(heap, 0, 1 + static_cast<size_t>(i % 300));
          ASSERT_NE(b, nullptr);
          static_cast<unsigned char*>(b)[0] = static_cast<unsigned char>(t);
        }
        for (void* b : blocks) HeapFree(heap, 0, b);
      });
    }
    for (auto& t : threads) t.join();
  }
  PROCESS_HEAP_ENTRY entry;
  EXPECT_FALSE(HeapWalk(listed, &entry));  // every block freed
  EXPECT_TRUE(HeapDestroy(listed));
}

}  // namespace
}  // namespace plat
