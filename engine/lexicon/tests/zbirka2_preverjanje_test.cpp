// A cut or damaged data file is refused before use: the loader checks the
// file's check record and every section against the file, the lexicon
// object every section's offset and fixed-size start.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/lexicon/crc32c.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/tests/fiksna_zbirka.h"
#include "engine/lexicon/uporabniski_slovar.h"

namespace {

using Bajti = std::vector<uint8_t>;

uint32_t U32(const Bajti& d, uint64_t p) { return zbirka::Beri32(d.data() + p); }
void P32(Bajti& d, uint64_t p, uint32_t v) { zbirka::Pisi32(d.data() + p, v); }
uint32_t Odsek(const Bajti& d, int i) { return U32(d, zbirka::ODMIK_ODSEKOV + 4 * i); }

// The loader over the folder of `f`, with or without the memory image; its
// result. What it took is given back by the shared data's destructor.
int32_t Nalozi(const fiksna::Zbirka& f, bool vPomnilniku, PrUporabniskiSlovar* slovar = nullptr) {
  fiksna::Skupni s;
  T_LTXNASTAVITVE n = f.nastavitve;
  n.slovarVPomnilniku = vPomnilniku ? 1 : 0;
  const int32_t r = PrZbirka2::NaloziSkupnePodatke(
      &n, KODA_SL, KODA_SL, s.tabela.data(), &s.zaklep, slovar, nullptr, nullptr, &s.stanjeNalaganja,
      VrniPogosteBesede(KODA_SL), s.prvi, s.stevila, s.branja.data(), &s.slika, &s.velikostSlike,
      VrniTabeloKoncnic(KODA_SL));
  if (r != 0) {
    // A refused file leaves nothing behind: no image, an empty tag table.
    EXPECT_EQ(s.slika, nullptr);
    EXPECT_EQ(s.velikostSlike, 0u);
    EXPECT_EQ(s.tabela[0], 0);
  }
  return r;
}

// A lexicon object straight over the file (no loader); its status.
int32_t Odpri(const fiksna::Zbirka& f) {
  PrZbirka2 z(const_cast<T_LTXNASTAVITVE*>(&f.nastavitve), KODA_SL, KODA_SL, nullptr, nullptr, nullptr, nullptr,
              nullptr, 0, nullptr);
  return z.stanje;
}

TEST(PreverjanjeZbirke, IntactFilesLoadWithAndWithoutTheRecord) {
  for (const char* moznosti : {"--hash", "--hash --no-checksum", ""}) {
    fiksna::Zbirka f(moznosti);
    const Bajti d = fiksna::Preberi(f.mapa.Pot("PRSLSL.QDX"));
    const bool zZapisom = std::strstr(moznosti, "--no-checksum") == nullptr;
    EXPECT_EQ(U32(d, zbirka::ODMIK_PREVERITVE), zZapisom ? zbirka::OZNAKA_PREVERITVE : 0u) << moznosti;
    if (zZapisom) {
      EXPECT_EQ(U32(d, zbirka::ODMIK_PREVERITVE + 4), d.size());
    }
    EXPECT_EQ(Nalozi(f, true), 0) << moznosti;
    EXPECT_EQ(Nalozi(f, false), 0) << moznosti;
    EXPECT_EQ(Odpri(f), 0) << moznosti;
  }
}

// The file cut at every tenth of its size, and each section moved outside
// the file or given a size that runs past its end: the loader refuses all
// of them, from the image and from the disk. The layout cases are written
// with a fresh check record as well, so that the layout checks refuse them
// on their own; the lexicon object refuses those too.
TEST(PreverjanjeZbirke, CutFilesAndSectionsOutsideTheFileAreRefused) {
  fiksna::Zbirka f("--hash");
  ASSERT_EQ(f.nalozeno, 0);
  const std::string pot = f.mapa.Pot("PRSLSL.QDX");
  const Bajti izvirnik = fiksna::Preberi(pot);
  const uint32_t velikost = uint32_t(izvirnik.size());

  for (int desetina = 0; desetina < 10; ++desetina) {
    const size_t dolzina = izvirnik.size() * desetina / 10;
    fiksna::Zapisi(pot, Bajti(izvirnik.begin(), izvirnik.begin() + long(dolzina)));
    EXPECT_EQ(Nalozi(f, true), -1) << "cut at " << desetina << "/10";
    EXPECT_EQ(Nalozi(f, false), -1) << "cut at " << desetina << "/10";
  }

  struct Primer {
    std::string ime;
    std::function<void(Bajti&)> poskodba;
    bool objekt = true;  // the lexicon object refuses it too (the buckets are the loader's)
  };
  std::vector<Primer> primeri;
  for (int i = 0; i < zbirka::STEVILO_ODSEKOV; ++i) {
    if (i == zbirka::ODSEK_REZERVA) continue;
    primeri.push_back({"section " + std::to_string(i) + " at the end",
                       [i, velikost](Bajti& d) { P32(d, zbirka::ODMIK_ODSEKOV + 4 * i, velikost); }});
    primeri.push_back({"section " + std::to_string(i) + " far past the end",
                       [i](Bajti& d) { P32(d, zbirka::ODMIK_ODSEKOV + 4 * i, 0xFFFFFFF0u); }});
  }
  primeri.push_back({"trie inside the header", [](Bajti& d) { P32(d, zbirka::ODMIK_ODSEKOV + 8, 20); }});
  primeri.push_back({"tag table longer than the file", [velikost](Bajti& d) {
                       P32(d, Odsek(d, zbirka::ODSEK_OZNAKE), velikost);
                     }});
  primeri.push_back({"special list longer than the file",
                     [](Bajti& d) { P32(d, Odsek(d, zbirka::ODSEK_POSEBNI), 0x40000000u); }});
  // The last byte made an inner node (42 slots) and a root of both tries.
  for (int i : {zbirka::ODSEK_TRIE, zbirka::ODSEK_INDEKS_LEM}) {
    primeri.push_back({"root of section " + std::to_string(i) + " cut", [i, velikost](Bajti& d) {
                         d.back() = 0x80 | zbirka::TRIE_42;
                         P32(d, zbirka::ODMIK_ODSEKOV + 4 * i, velikost - 1);
                       }});
  }
  primeri.push_back({"description index cut", [velikost](Bajti& d) {
                       P32(d, zbirka::ODMIK_ODSEKOV + 4 * zbirka::ODSEK_INDEKS_OPISOV,
                           velikost - zbirka::STEVILO_VEDER * zbirka::VELIKOST_VEDRA + 1);
                     }});
  primeri.push_back({"a bucket's ids past the end", [](Bajti& d) {
                       const uint32_t indeks = Odsek(d, zbirka::ODSEK_INDEKS_OPISOV);
                       for (uint32_t v = 0; v < zbirka::STEVILO_VEDER; ++v) {
                         const uint32_t p = indeks + zbirka::VELIKOST_VEDRA * v;
                         if (U32(d, p) != 0) {
                           d[p + 4] = 0xFF;
                           d[p + 5] = 0xFF;
                           return;
                         }
                       }
                       ADD_FAILURE() << "no bucket in use";
                     },
                     false});

  for (const Primer& p : primeri) {
    Bajti d = izvirnik;
    p.poskodba(d);
    fiksna::Zapisi(pot, d);
    EXPECT_EQ(Nalozi(f, true), -1) << p.ime;
    zbirka::ZapisiPreveritev(d.data(), d.size());
    fiksna::Zapisi(pot, d);
    EXPECT_EQ(Nalozi(f, true), -1) << p.ime << ", record renewed";
    EXPECT_EQ(Nalozi(f, false), -1) << p.ime << ", record renewed";
    if (p.objekt) {
      EXPECT_EQ(Odpri(f), PrZbirka2::POSKODOVANA) << p.ime;
    }
  }
  fiksna::Zapisi(pot, izvirnik);
  EXPECT_EQ(Nalozi(f, true), 0);
}

// One changed byte, which the layout cannot show: refused by the record,
// loaded without one.
TEST(PreverjanjeZbirke, AChangedByteIsRefusedByTheRecord) {
  for (const char* moznosti : {"", "--no-checksum"}) {
    fiksna::Zbirka f(moznosti);
    const std::string pot = f.mapa.Pot("PRSLSL.QDX");
    Bajti d = fiksna::Preberi(pot);
    const int32_t pricakovano = std::strlen(moznosti) == 0 ? -1 : 0;
    for (size_t i : {size_t(0), d.size() / 2, d.size() - 1}) {
      Bajti e = d;
      e[i] ^= 0x01;
      fiksna::Zapisi(pot, e);
      EXPECT_EQ(Nalozi(f, true), pricakovano) << moznosti << " byte " << i;
      EXPECT_EQ(Nalozi(f, false), pricakovano) << moznosti << " byte " << i;
    }
  }
}

// The maintenance writer's mode 2 appends the dictionary to the pair's own
// file: the record is renewed, so the file still loads, now with its
// dictionary section.
TEST(PreverjanjeZbirke, AppendingTheDictionaryRenewsTheRecord) {
  fiksna::Zbirka f("", true);  // the object reads the image: the file is free
  ASSERT_EQ(f.nalozeno, 0);
  f.mapa.Zapisi("PRSLSLST.TXT", "abc#x\n");
  PrUporabniskiSlovar slovar;
  ASSERT_EQ(slovar.Nalozi(&f.nastavitve, KODA_SL, KODA_SL, f.z.get(), 1), 0);
  f.z->skupniSlovar = &slovar;
  const size_t prej = fiksna::Preberi(f.mapa.Pot("PRSLSL.QDX")).size();
  ASSERT_EQ(f.z->ZapisiZbirko(2), 0);
  const Bajti d = fiksna::Preberi(f.mapa.Pot("PRSLSL.QDX"));
  ASSERT_GT(d.size(), prej);
  EXPECT_EQ(U32(d, zbirka::ODMIK_PREVERITVE + 4), d.size());
  std::remove(f.mapa.Pot("PRSLSLST.TXT").c_str());
  PrUporabniskiSlovar iz;
  EXPECT_EQ(Nalozi(f, false, &iz), 0);
  EXPECT_STREQ(iz.NajdiVnosST("abc"), "x");
}

TEST(PreverjanjeZbirke, Crc32cOfKnownTextsAndInPieces) {
  const auto* devet = reinterpret_cast<const uint8_t*>("123456789");
  EXPECT_EQ(zbirka::Crc32c(0, devet, 9), 0xE3069283u);
  EXPECT_EQ(zbirka::Crc32cPoBajtih(0, devet, 9), 0xE3069283u);
  EXPECT_EQ(zbirka::Crc32c(0, nullptr, 0), 0u);
  Bajti d(13 * 4096);
  for (size_t i = 0; i < d.size(); ++i) d[i] = uint8_t(i * 131 + (i >> 3));
  // Every start and length around the 8-byte steps, and any cut into two
  // pieces, agree with the byte table.
  for (size_t zacetek = 0; zacetek < 9; ++zacetek) {
    // Lengths from 12,288 bytes on run as three streams.
    for (size_t n : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(63), size_t(990),
                     size_t(3 * 4096), size_t(3 * 4096 + 5), size_t(12 * 4096 + 13)}) {
      const uint32_t pricakovano = zbirka::Crc32cPoBajtih(0, d.data() + zacetek, n);
      EXPECT_EQ(zbirka::Crc32c(0, d.data() + zacetek, n), pricakovano) << zacetek << "+" << n;
      const size_t pol = n / 3;
      EXPECT_EQ(zbirka::Crc32c(zbirka::Crc32c(0, d.data() + zacetek, pol), d.data() + zacetek + pol, n - pol),
                pricakovano);
    }
  }
  // The file's sum leaves the record's bytes out, whatever the pieces.
  const uint32_t cela = zbirka::DodajVsoti(0, 0, d.data(), d.size());
  Bajti brez(d.begin(), d.begin() + zbirka::ODMIK_PREVERITVE);
  brez.insert(brez.end(), d.begin() + zbirka::ODMIK_PREVERITVE + zbirka::DOLZINA_PREVERITVE, d.end());
  EXPECT_EQ(cela, zbirka::Crc32cPoBajtih(0, brez.data(), brez.size()));
  for (size_t rez : {size_t(1), size_t(112), size_t(113), size_t(120), size_t(124), size_t(500)}) {
    EXPECT_EQ(zbirka::DodajVsoti(zbirka::DodajVsoti(0, 0, d.data(), rez), rez, d.data() + rez, d.size() - rez), cela)
        << rez;
  }
}

}  // namespace
