// Test surroundings of the graph and relation tests: a hand-built lexicon,
// an analyser that owns a constituent table the tests fill, the evaluator
// over it, and a one-line description of the graph an evaluation built.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "tests/support/testna_analiza.h"

namespace testna {

class OkoljeOcenjevalnika : public ::testing::Test {
 protected:
  void SetUp() override {
    z.posebniIdji[56] = 0x56;
    z.posebniIdji[55] = 0x55;
    a = std::make_unique<PrAnaliza1>(&z);
    ASSERT_TRUE(a->cleni.Zagotovi());
    ASSERT_TRUE(a->nizi.Zagotovi());
    ASSERT_TRUE(a->izbranaVozliscaKopij.Zagotovi());
    ASSERT_TRUE(a->enoteKopij.Zagotovi());
    a->steviloClenov = 1;
    a->cleni[0] = T_CLEN_ANALIZE{};
    a->nizi[0] = 0;
    a->uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
    a->uporabljenoKopij = 1;
    o = std::make_unique<PrAnalizaOcenjevalnik>(a.get());
    ASSERT_NE(o->idji, nullptr);
  }

  // Adds a parser constituent with its stored string; its number. The id
  // list offset is where `seznam` (text after a ";") begins, when given;
  // positions zacetek to konec get the chosen nodes 100 n + position.
  int32_t ClenAnalize(const std::string& niz, int16_t odprtih, int64_t ocena = 0, const char* seznam = nullptr,
                      int32_t zacetek = 0, int32_t konec = 0) {
    const int32_t n = a->steviloClenov++;
    T_CLEN_ANALIZE& c = a->cleni[n];
    c = T_CLEN_ANALIZE{};
    c.OdmikNiza = a->uporabljenoNizov;
    memcpy(a->nizi.p + a->uporabljenoNizov, niz.c_str(), niz.size() + 1);
    a->uporabljenoNizov += static_cast<int32_t>(niz.size()) + 1;
    c.OdprtihOklepajev = odprtih;
    c.Ocena = ocena;
    if (seznam != nullptr) c.OdmikSeznamaId = static_cast<int16_t>(niz.find(seznam));
    c.Zacetek = zacetek;
    c.KonecRazpona = konec;
    c.Konec = konec;
    c.OdmikTabele = a->uporabljenoKopij;
    for (int32_t w = zacetek; w < konec; ++w) {
      a->izbranaVozliscaKopij[a->uporabljenoKopij] = 100 * n + w;
      a->enoteKopij[a->uporabljenoKopij++] = w;
    }
    return n;
  }

  // The text under evaluation, in a buffer of 5,000 characters that lives
  // as long as the test, with the predicate head of "(0PVD:{e;ids}" added
  // as constituent 0 of part 0 when the text has one.
  char* Besedilo(const std::string& niz, bool zJedrom = true) {
    o->Ponastavi();
    memset(besedilo, 0, sizeof besedilo);
    memcpy(besedilo, niz.c_str(), niz.size() + 1);
    o->trenutniNiz = besedilo;
    memset(o->znakiVlog, 0, sizeof o->znakiVlog);
    memset(o->valencniZnaki, 0, sizeof o->valencniZnaki);
    memset(o->vozliscaVlog, 0, sizeof o->vozliscaVlog);
    const char* h = zJedrom ? strstr(besedilo, "(0PVD:") : nullptr;
    if (h != nullptr) o->jedroPovedka[0] = o->DodajClen(strchr(h, ';') + 1, 0, nullptr, nullptr, 0, nullptr);
    return besedilo;
  }

  // "0 C0{a,b}@3/3* ... | 0>1:96/1 ... | g[0,1] | v1=7 | s=..." :
  // constituents with their ids (and reference numbers, '*' for a whole
  // reference), pairs with relation and part byte, groups, role flags of
  // part 0 and the evaluator's score when not 0.
  std::string Opis() const {
    std::string s;
    char b[64];
    for (int32_t c = 0; c < o->steviloClenov; ++c) {
      const T_CLEN_GRAFA& k = o->cleni[c];
      snprintf(b, sizeof b, "%sC%d{", c ? " " : "", c);
      s += b;
      for (int32_t i = 0; i < k.SteviloId; ++i) {
        snprintf(b, sizeof b, "%s%x", i ? "," : "", o->idji[k.PrviId + i]);
        s += b;
      }
      s += "}";
      if (k.Sklic != 0) {
        snprintf(b, sizeof b, "@%d/%d%s", k.Sklic, k.PrviSklic, k.CelSklic ? "*" : "");
        s += b;
      }
    }
    s += " |";
    for (int32_t m = 0; m < o->steviloParov; ++m) {
      const T_MoZnIpAr& p = o->pari[m];
      snprintf(b, sizeof b, " %d>%d:%d", p.Prvi, p.Drugi, p.Relacija);
      s += b;
      if (p.Del) s += "/" + std::to_string(p.Del);
    }
    for (int32_t g = 0; g < o->steviloSkupin; ++g) {
      s += g ? " [" : " | g[";
      for (int32_t j = 0; j < o->skupine[g].SteviloClanov; ++j)
        s += (j ? "," : "") + std::to_string(o->clani[o->skupine[g].PrviClan + j]);
      s += "]";
    }
    for (int32_t r = 0; r < ocenjevalnik::VLOG; ++r)
      if (o->znakiVlog[0][r]) s += " | v" + std::to_string(r + 1) + "=" + std::to_string(o->znakiVlog[0][r]);
    if (o->ocena != 0) s += " | s=" + std::to_string(o->ocena);
    return s;
  }

  testna::Zbirka z;
  std::unique_ptr<PrAnaliza1> a;
  std::unique_ptr<PrAnalizaOcenjevalnik> o;
  char besedilo[meje::RAZSIRJENA_ANALIZA + 16] = {};
};

}  // namespace testna
