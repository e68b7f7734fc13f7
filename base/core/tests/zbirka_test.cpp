/*
 * Exercises the linked collections with a value type that counts its live instances. A fixture
 * test starts that count at 0 and must be back at 0 once its local collections are gone, so a
 * value destroyed twice or not at all fails even when the order is right. Naprej and Nazaj follow
 * the links from either end, which exposes a node linked in one direction only. DodajVse hands
 * copy nodes to the collection's own Dodaj, so the collection decides where they land.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/core/urejen_seznam.h"

namespace {

// A value that counts its live instances, so leaks and double destruction show.
struct Stetje {
  static int zivih;
  int v = 0;
  int oznaka = 0;
  Stetje() { ++zivih; }
  Stetje(int x, int o = 0) : v(x), oznaka(o) { ++zivih; }
  // Counted because the implicit copy would skip the increment while the destructor still
  // decrements.
  Stetje(const Stetje& d) : v(d.v), oznaka(d.oznaka) { ++zivih; }
  ~Stetje() { --zivih; }
};
int Stetje::zivih = 0;

class Urejen : public RUrejenSeznam<Stetje> {
 public:
  // Ignores oznaka, so values that differ only there compare equal and can show their order of
  // arrival.
  int64_t Primerjaj(const Stetje* a, const Stetje* b) override { return a->v - b->v; }
};

template <class Z>
std::vector<int> Naprej(const Z& z) {
  std::vector<int> r;
  for (auto* n = z.prvi; n; n = n->naslednji) r.push_back(n->vrednost.v);
  return r;
}

template <class Z>
std::vector<int> Nazaj(const Z& z) {
  // Needs the last node and the back links, which stacks do not use, so it serves lists only.
  std::vector<int> r;
  for (auto* n = z.zadnji; n; n = n->prejsnji) r.push_back(n->vrednost.v);
  return r;
}

template <class Z>
void DodajVse(Z& z, std::initializer_list<int> vrednosti) {
  for (int v : vrednosti) z.Dodaj(z.UstvariKopijo(Stetje(v)));
}

class ZbirkaTest : public ::testing::Test {
 protected:
  void SetUp() override { Stetje::zivih = 0; }
  // Runs after the test body has returned, when its local collections are already destroyed.
  void TearDown() override { EXPECT_EQ(Stetje::zivih, 0); }
};

TEST_F(ZbirkaTest, StackPushesInFrontListAppends) {
  RSklad<Stetje> s;
  DodajVse(s, {1, 2, 3});
  EXPECT_EQ(Naprej(s), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(s.stevilo, 3u);
  RSeznam<Stetje> l;
  DodajVse(l, {1, 2, 3});
  EXPECT_EQ(Naprej(l), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Nazaj(l), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Stetje::zivih, 6);
}

TEST_F(ZbirkaTest, NodesComeInBlocksInAddressOrderAndAreReused) {
  // The nodes made here are not linked; their memory goes back with the list's heap.
  RSeznam<int> l(64);
  auto* prvi = l.Ustvari();
  auto* prejsnji = prvi;
  for (int i = 1; i < 64; ++i) {
    auto* n = l.Ustvari();
    EXPECT_EQ(reinterpret_cast<char*>(n) - reinterpret_cast<char*>(prejsnji),
              static_cast<ptrdiff_t>(sizeof(*n)));
    prejsnji = n;
  }
  EXPECT_EQ(l.prosti, nullptr);  // one block used up; the 65th node needs a second
  auto* drugi = l.Ustvari();
  ASSERT_NE(drugi, nullptr);
  EXPECT_TRUE(l.PreveriNaslov(drugi));
  l.Sprosti(drugi);
  EXPECT_EQ(l.Ustvari(), drugi);  // the most recently released node comes back first
  EXPECT_TRUE(l.PreveriNaslov(prvi));
  int naSkladu = 0;
  EXPECT_FALSE(l.PreveriNaslov(&naSkladu));
}

TEST_F(ZbirkaTest, InsertBeforeAndAfterKeepBothDirections) {
  RSeznam<Stetje> l;
  DodajVse(l, {2, 3});
  l.VstaviZa(l.UstvariKopijo(Stetje(1)), nullptr);  // in front
  EXPECT_EQ(l.prvi->naslednji->prejsnji, l.prvi);
  l.VstaviPred(l.UstvariKopijo(Stetje(4)), nullptr);  // at the end
  l.VstaviPred(l.UstvariKopijo(Stetje(0)), l.prvi);   // new first
  // The list is 0, 1, 2, 3, 4 at this point, so 9 goes between 1 and 2.
  l.VstaviZa(l.UstvariKopijo(Stetje(9)), l.prvi->naslednji);
  EXPECT_EQ(Naprej(l), (std::vector<int>{0, 1, 9, 2, 3, 4}));
  EXPECT_EQ(Nazaj(l), (std::vector<int>{4, 3, 2, 9, 1, 0}));
  l.Odstrani(l.prvi->naslednji->naslednji);
  l.Odstrani(l.zadnji);
  l.OdstraniPrvega();
  EXPECT_EQ(Naprej(l), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Nazaj(l), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(l.prvi->prejsnji, nullptr);
  EXPECT_EQ(Stetje::zivih, 3);
}

TEST_F(ZbirkaTest, EmptyingLeavesNoDanglingEnds) {
  RSeznam<Stetje> l;
  l.Pocisti();
  DodajVse(l, {7});
  // Removing the only node has to clear both ends, or a later append would link to a released
  // node.
  l.OdstraniPrvega();
  EXPECT_EQ(l.prvi, nullptr);
  EXPECT_EQ(l.zadnji, nullptr);
  l.OdstraniPrvega();  // empty: nothing happens
  DodajVse(l, {1, 2});
  l.Pocisti();
  EXPECT_EQ(l.prvi, nullptr);
  EXPECT_EQ(l.zadnji, nullptr);
  EXPECT_EQ(l.stevilo, 0u);
  EXPECT_EQ(Stetje::zivih, 0);
}

TEST_F(ZbirkaTest, SortedInsertIsStableAndOrdered) {
  Urejen u;
  // Each 2 goes behind the 2s already there and in front of 3; the final 3 equals the last value
  // and is appended after one comparison.
  for (auto [v, o] : {std::pair{3, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 0}, {3, 1}})
    u.Dodaj(u.UstvariKopijo(Stetje(v, o)));
  std::vector<std::pair<int, int>> r;
  for (auto* n = u.prvi; n; n = n->naslednji) r.emplace_back(n->vrednost.v, n->vrednost.oznaka);
  EXPECT_EQ(r, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}}));
  EXPECT_EQ(Nazaj(u), (std::vector<int>{3, 3, 2, 2, 2, 1, 0}));
}

TEST_F(ZbirkaTest, UniqueInsertReturnsTheEqualNode) {
  Urejen u;
  DodajVse(u, {1, 3, 5});
  struct Primer { int v; int predNodom; bool nov; };
  // 5 matches the last node at once and 3 is met on the walk back. 4 stops at 3 and goes after it,
  // 0 passes all nodes to the front, and 9 is appended.
  for (Primer p : {Primer{5, 5, false}, Primer{3, 3, false}, Primer{4, 4, true}, Primer{0, 0, true},
                   Primer{9, 9, true}}) {
    auto* n = u.Ustvari();
    n->vrednost.v = p.v;
    auto* r = u.DodajEnolicno(n);
    EXPECT_EQ(r == n, p.nov) << p.v;
    EXPECT_EQ(r->vrednost.v, p.predNodom);
    // The list cannot reach an unlinked node, so without this its value would stay counted.
    if (r != n) u.Sprosti(n);
  }
  EXPECT_EQ(Naprej(u), (std::vector<int>{0, 1, 3, 4, 5, 9}));
  EXPECT_EQ(u.stevilo, 6u);
}

TEST_F(ZbirkaTest, FindStopsWhenTheOrderRulesTheKeyOut) {
  Urejen u;
  DodajVse(u, {1, 3, 5});
  Stetje k3(3), k4(4), k2(2);
  EXPECT_EQ(u.Najdi(u.prvi, &k3, true), u.prvi->naslednji);
  // The walk passes 1 and 3 and gives up at 5, which is already beyond 4.
  EXPECT_EQ(u.Najdi(u.prvi, &k4, true), nullptr);
  EXPECT_EQ(u.Najdi(nullptr, &k3, true), nullptr);
  EXPECT_EQ(u.Najdi(u.zadnji, &k3, false), u.prvi->naslednji);
  // Going backward the stop is reversed: 5 and 3 are passed, and 1 lies below 2.
  EXPECT_EQ(u.Najdi(u.zadnji, &k2, false), nullptr);
}

TEST_F(ZbirkaTest, CopiesAreIndependent) {
  auto* izvor = new RSeznam<Stetje>(8);
  DodajVse(*izvor, {1, 2, 3});
  RSeznam<Stetje> kopija(*izvor);
  RSklad<Stetje> sklad;
  DodajVse(sklad, {1, 2, 3});
  RSklad<Stetje> kopijaSklada(sklad);
  // The source goes first, so a copy that shared its nodes would be left pointing at freed memory.
  delete izvor;
  // The copy has the default block size, not the source's 8.
  EXPECT_EQ(kopija.blok, 64u);
  EXPECT_EQ(Naprej(kopija), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Nazaj(kopija), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Naprej(kopijaSklada), (std::vector<int>{3, 2, 1}));
}

TEST_F(ZbirkaTest, PointerValuesAreNotDeleted) {
  Stetje* objekt = new Stetje(5);
  {
    RSeznam<Stetje*> l;
    auto* n = l.Ustvari();
    n->vrednost = objekt;
    l.Dodaj(n);
  }
  // The list and its node are gone, but the object still lives and is the test's to delete.
  EXPECT_EQ(Stetje::zivih, 1);
  delete objekt;
}

}  // namespace
