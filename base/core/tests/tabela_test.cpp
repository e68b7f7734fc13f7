/*
 * Checks the growable array, the fixed array and the single-block pointer: their capacities, their
 * failure codes and the lifetimes of their elements. The growable array keeps its capacity apart
 * from its count of constructed elements, so a helper appends by reserving room, constructing in
 * the free slot and then raising the count. A counter of living objects, reset before and checked
 * after each fixture test, shows elements destroyed too rarely or too often.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/core/din_tabela.h"
#include "base/core/kazalec.h"
#include "base/core/niz.h"
#include "base/core/tabela.h"

namespace {

// Knows its own address: a byte-wise move or a double destruction shows.
struct Samo {
  static int zivih;
  Samo* jaz;
  int v;
  Samo(int x = -1) : jaz(this), v(x) { ++zivih; }
  Samo(const Samo& d) : jaz(this), v(d.v) { ++zivih; }
  // A moved-from object is still alive until its own destructor runs, so a move raises the count
  // as well.
  Samo(Samo&& d) noexcept : jaz(this), v(d.v) { d.v = -2; ++zivih; }
  // jaz is left alone, because it must keep naming the object assigned to.
  Samo& operator=(const Samo& d) { v = d.v; return *this; }
  ~Samo() {
    EXPECT_EQ(jaz, this) << "moved as bytes";
    // A second destructor call at this address would then fail the check above.
    jaz = nullptr;
    --zivih;
  }
};
int Samo::zivih = 0;

class DinTabelaTest : public ::testing::Test {
 protected:
  void SetUp() override { Samo::zivih = 0; }
  // The arrays are locals of the test body and already destroyed here, so an element still counted
  // was leaked.
  void TearDown() override { EXPECT_EQ(Samo::zivih, 0); }
};

// Slots from stevilo upwards are raw memory, hence placement new instead of assignment. v must not
// refer to an element of t, since growing can release the buffer it lies in.
template <class T>
void Pripni(RDinTabela<T>& t, const T& v) {
  if (t.kapaciteta < t.stevilo + 1) {
    ASSERT_EQ(t.Rezerviraj(t.stevilo + 1, false), 0);
  }
  ::new (static_cast<void*>(t.tabela + t.stevilo)) T(v);
  ++t.stevilo;
}

TEST_F(DinTabelaTest, GrowthSteps) {
  struct Primer { uint64_t kapaciteta, n; bool natancno; uint64_t nova; };
  // Inexact growth gives n plus 128, or plus a tenth for a large n: 10 becomes 138 and 2000
  // becomes 2200. It happens already when n equals the capacity, while 5 of 10 changes nothing.
  // Exact requests set the capacity to n, downwards too, and 0 frees the buffer.
  for (Primer p : {Primer{0, 0, false, 128}, Primer{10, 5, false, 10}, Primer{10, 10, false, 138},
                   Primer{2000, 2000, false, 2200}, Primer{200, 3, true, 3}, Primer{5, 0, true, 0}}) {
    RDinTabela<int> t(p.kapaciteta);
    EXPECT_EQ(t.Rezerviraj(p.n, p.natancno), 0);
    EXPECT_EQ(t.kapaciteta, p.nova) << p.kapaciteta << " " << p.n;
    EXPECT_EQ(t.tabela == nullptr, p.nova == 0);
  }
  RDinTabela<int> t;
  for (int i = 0; i < 130; ++i) Pripni(t, i);
  EXPECT_EQ(t.kapaciteta, 258u);  // 129, then 258 for the 130th
  for (int i = 0; i < 130; ++i) ASSERT_EQ(t[i], i);
}

TEST_F(DinTabelaTest, OverflowingSizesFailAndChangeNothing) {
  RDinTabela<Samo> t;
  Pripni(t, Samo(1));
  Samo* prej = t.tabela;
  // Adding spare room to this count would pass 64 bits; in the next call the count fits but its
  // size in bytes does not.
  EXPECT_EQ(t.Rezerviraj(UINT64_MAX - 5, false), KODA_NIPOMNILNIKA);
  EXPECT_EQ(t.Rezerviraj(UINT64_MAX / 2, true), KODA_NIPOMNILNIKA);
  EXPECT_EQ(t.tabela, prej);
  EXPECT_EQ(t.stevilo, 1u);
  EXPECT_EQ(t.kapaciteta, 129u);
  EXPECT_EQ(t[0].v, 1);
}

TEST_F(DinTabelaTest, ObjectsMoveByConstructionAndShrinkDestroysTheRest) {
  RDinTabela<Samo> t;
  // The capacity goes from 129 to 258 and then to 387.
  for (int i = 0; i < 300; ++i) Pripni(t, Samo(i));  // two moves to bigger buffers
  EXPECT_EQ(Samo::zivih, 300);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(t[i].v, i);
  EXPECT_EQ(t.Rezerviraj(3, true), 0);
  EXPECT_EQ(t.stevilo, 3u);
  EXPECT_EQ(t.kapaciteta, 3u);
  EXPECT_EQ(Samo::zivih, 3);
  EXPECT_EQ(t[2].v, 2);
  // Pocisti destroys the elements but keeps the buffer; the exact reservation of 0 below is what
  // frees it.
  t.Pocisti();
  EXPECT_EQ(Samo::zivih, 0);
  EXPECT_EQ(t.kapaciteta, 3u);
  EXPECT_EQ(t.Rezerviraj(0, true), 0);
  EXPECT_EQ(t.tabela, nullptr);
}

TEST_F(DinTabelaTest, CopyingDropsAndDestroysTheExcess) {
  RDinTabela<Samo> a, b;
  for (int i = 0; i < 3; ++i) Pripni(a, Samo(i));
  for (int i = 0; i < 7; ++i) Pripni(b, Samo(10 + i));
  EXPECT_EQ(b.KopirajIzTabele(a, 5), 3u);  // only 3 in the source
  EXPECT_EQ(b.stevilo, 3u);
  EXPECT_EQ(Samo::zivih, 6);  // b's four extra elements are gone
  EXPECT_EQ(b[1].v, 1);
  RDinTabela<Samo> c(a, 2);
  EXPECT_EQ(c.stevilo, 2u);
  RDinTabela<Samo> d(a);
  EXPECT_EQ(d.stevilo, 3u);
  EXPECT_EQ(d[2].v, 2);
  EXPECT_EQ(d.KopirajIzTabele(d, 1), 1u);  // from itself: only shortens
  EXPECT_EQ(d[0].v, 0);
}

TEST_F(DinTabelaTest, KopirajPlainElements) {
  RDinTabela<char> t;
  // Copying nothing allocates nothing, unlike an inexact reservation of 0, which makes room for
  // 128.
  EXPECT_EQ(t.Kopiraj("abc", 0), 0u);
  EXPECT_EQ(t.tabela, nullptr);
  EXPECT_EQ(t.Kopiraj("abcdef", 6), 6u);
  EXPECT_EQ(std::memcmp(t.tabela, "abcdef", 6), 0);
  EXPECT_EQ(t.kapaciteta, 134u);
  RDinTabela<char> u(t);
  EXPECT_EQ(u.stevilo, 6u);
}

TEST(Tabela, CreateAndRelease) {
  RTabela<int32_t> t;
  EXPECT_EQ(t.Ustvari(0), 0);
  EXPECT_EQ(t.tabela, nullptr);
  EXPECT_EQ(t.Sprosti(), KODA_NICNIBILO);
  EXPECT_EQ(t.Ustvari(UINT64_MAX / 2), KODA_NIPOMNILNIKA);  // byte size overflows
  EXPECT_EQ(t.tabela, nullptr);
  EXPECT_EQ(t.stevilo, 0u);
  // Byte sizes that fit 64 bits but exceed the largest array new[] accepts
  // (it would throw), with and without a count stored in front.
  RTabela<uint64_t> osem;
  RTabela<RNizA> nizi;
  // With 8-byte elements these counts come to 2^64 - 16, 2^63 - 8 and 2^63 - 16 bytes.
  for (uint64_t n : {UINT64_MAX / 8 - 1, uint64_t{PTRDIFF_MAX} / 8, uint64_t{PTRDIFF_MAX} / 8 - 1}) {
    EXPECT_EQ(osem.Ustvari(n), KODA_NIPOMNILNIKA) << n;
    EXPECT_EQ(osem.tabela, nullptr);
    EXPECT_EQ(nizi.Ustvari(n / 4), KODA_NIPOMNILNIKA) << n;
    EXPECT_EQ(nizi.tabela, nullptr);
  }
  RTabela<char[3]> v(100);
  ASSERT_NE(v.tabela, nullptr);
  EXPECT_EQ(v.stevilo, 100u);
  // The last of the 300 bytes, so the write reaches the very end of the block.
  v[99][2] = 'x';
  EXPECT_EQ(v.Sprosti(), 0);
  EXPECT_EQ(v.Sprosti(), KODA_NICNIBILO);
}

TEST(Kazalec, HoldsOneBlockOfTheRecordsSize) {
  struct Zapis { int64_t a[5]; };
  RKazalec<Zapis> k(true);
  ASSERT_NE(k.kazalec, nullptr);
  // Five 64-bit numbers make 40 bytes, and a[4] below is the last of them.
  EXPECT_EQ(VelikostBloka(k.kazalec), sizeof(Zapis));
  k->a[4] = 7;
  EXPECT_EQ(k.Sprosti(), 0);
  EXPECT_EQ(k.Sprosti(), KODA_NICNIBILO);
  RKazalec<Zapis> prazen;
  EXPECT_EQ(prazen.kazalec, nullptr);
}

}  // namespace
