#include "engine/lexicon/indeks_oznak.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/core/sinhronizator.h"
#include "engine/lexicon/zbirka0.h"

namespace {

// Two lexicon objects over one tag table, one with the index and one
// without (a pass over the table), as a pair's objects and its loader are.
struct Tabela {
  std::vector<char> tabela = std::vector<char>(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK, 0);
  RNevarenOdsek zaklep{0};
  RIndeksOznak indeks;
  PrZbirka0 z{nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr};
  PrZbirka0 brez{nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr};
  Tabela() {
    for (PrZbirka0* o : {&z, &brez}) {
      o->tabelaOznak = tabela.data();
      o->zaklepOznak = &zaklep;
    }
    z.indeksOznak = &indeks;
  }
  void Zapisi(uint32_t odmik, const char* oznaka) {
    std::string t(oznaka);
    t.resize(19, '-');
    std::copy(t.begin(), t.end(), tabela.begin() + odmik);
  }
};

TEST(IndeksOznak, AgreesWithAPassOverTheTable) {
  Tabela a, b;  // a answers through the index, b by passing over the table
  // A loaded table with a repeated entry: the first keeps answering.
  for (Tabela* t : {&a, &b}) {
    t->Zapisi(0, "-------------------");
    t->Zapisi(20, "Somei");
    t->Zapisi(40, "Gvpste--n");
    t->Zapisi(60, "Somei");
  }
  const char* const kOznake[] = {"Somei", "Somei-------------", "Gvpste--n", "Somer", "", "Somei", "Somer",
                                 "Pvomdi------------x", "Somei-------------xyz"};
  for (const char* o : kOznake) EXPECT_EQ(a.z.VrniIdOznake(o), b.brez.VrniIdOznake(o)) << o;
  EXPECT_EQ(a.z.VrniIdOznake("Somei"), 20);
  EXPECT_EQ(a.z.VrniIdOznake("Somer"), 80);  // appended once, after the four
  EXPECT_EQ(a.tabela, b.tabela);
}

TEST(IndeksOznak, CatchesUpWithEntriesAppendedWithoutIt) {
  Tabela t;
  EXPECT_EQ(t.z.VrniIdOznake("Somei"), 0);
  EXPECT_EQ(t.brez.VrniIdOznake("Gvpste--n"), 20);  // past what the index saw
  EXPECT_EQ(t.z.VrniIdOznake("Gvpste--n"), 20);
  EXPECT_EQ(t.z.VrniIdOznake("Somer"), 40);
  EXPECT_EQ(t.brez.VrniIdOznake("Somer"), 40);
  // Loaded anew: the index forgets the old entries.
  std::fill(t.tabela.begin(), t.tabela.end(), 0);
  t.indeks.Pocisti();
  EXPECT_EQ(t.z.VrniIdOznake("Somer"), 0);
}

TEST(IndeksOznak, AFullTableAnswersZeroAsThePassDoes) {
  Tabela a, b;
  uint32_t n = 0;
  for (Tabela* t : {&a, &b}) {
    for (n = 0; (n + 1) * 20 + 21 < VELIKOST_TABELE_OZNAK; ++n) t->Zapisi(n * 20, std::to_string(n).c_str());
  }
  EXPECT_EQ(a.z.VrniIdOznake("new"), int32_t(n * 20));
  EXPECT_EQ(b.brez.VrniIdOznake("new"), int32_t(n * 20));
  EXPECT_EQ(a.z.VrniIdOznake("newer"), 0);
  EXPECT_EQ(b.brez.VrniIdOznake("newer"), 0);
  EXPECT_EQ(a.z.VrniIdOznake("77"), 77 * 20);
  EXPECT_EQ(a.tabela, b.tabela);
}

TEST(IndeksOznak, ObjectsOpenedAtOnceGetOneIdPerTag) {
  // Eight objects over one table, half of them with the index, resolve the
  // same tags in different orders at once: every tag ends up once in the
  // table and every object got its id.
  Tabela t;
  std::vector<std::unique_ptr<PrZbirka0>> objekti;
  for (int i = 0; i < 8; ++i) {
    objekti.push_back(std::make_unique<PrZbirka0>(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    objekti.back()->tabelaOznak = t.tabela.data();
    objekti.back()->zaklepOznak = &t.zaklep;
    if (i % 2 == 0) objekti.back()->indeksOznak = &t.indeks;
  }
  std::vector<std::vector<int32_t>> idi(8, std::vector<int32_t>(300));
  std::vector<std::thread> niti;
  for (int i = 0; i < 8; ++i) {
    niti.emplace_back([&, i] {
      for (int k = 0; k < 300; ++k) {
        static const int kKoraki[8] = {1, 7, 11, 13, 17, 19, 23, 29};  // prime to 300: each order visits all
        const int oznaka = (k * kKoraki[i] + 37 * i) % 300;
        idi[size_t(i)][size_t(oznaka)] = objekti[size_t(i)]->VrniIdOznake(("T" + std::to_string(oznaka)).c_str());
      }
    });
  }
  for (std::thread& n : niti) n.join();
  std::set<std::string> vnosi;
  uint32_t p = 0;
  for (; t.tabela[p] != 0; p += 20) vnosi.insert(std::string(t.tabela.data() + p, 19));
  EXPECT_EQ(p, 300u * 20);
  EXPECT_EQ(vnosi.size(), 300u);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(idi[size_t(i)], idi[0]);
  for (int k = 0; k < 300; ++k) EXPECT_EQ(t.z.VrniIdOznake(("T" + std::to_string(k)).c_str()), idi[0][size_t(k)]);
}

}  // namespace
