// Test stages that drive the results path end to end: a segmenter that
// splits the chunk at blanks into words of one sentence, an analyser that
// passes the tagged chunk through, and a checker that reports one error
// (type 5, level 3, on the first word, with a suggestion). The segmenter and
// the checker can be told to answer a stop or a failure.
#pragma once

#include <cstring>

#include "engine/interface/ltx_stopnje.h"
#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"

class LazniRezalnik : public PrRezalnik {
 public:
  explicit LazniRezalnik(PrZbirka* zbirka) : PrRezalnik(zbirka) {}
  int32_t VrniStanje() override { return 0; }
  T_KODA Razrezi(PrPodatkiBesedila* p, const char* besedilo, uint32_t dolzina, uint32_t meja, uint32_t,
                 const T_DoLoCeNiRaZrEz*) override {
    ++klicev;
    zadnjaMeja = meja;
    if (odgovor != 0) return odgovor;
    int32_t prva = p->steviloBesed;
    for (uint32_t i = 0; i < dolzina;) {
      if (besedilo[i] == ' ' || besedilo[i] == '\n') {
        ++i;
        continue;
      }
      uint32_t j = i;
      while (j < dolzina && besedilo[j] != ' ' && besedilo[j] != '\n') ++j;
      const int32_t k = p->steviloBesed;
      p->zacetekBesede[k] = static_cast<int32_t>(i);
      p->dolzinaBesede[k] = static_cast<int32_t>(j - i);
      p->vrstaBesede[k] = besedilo[i] == '.' ? BESEDA_LOCILO : BESEDA_BESEDA;
      p->vrstaZetona[k] = 0;
      p->steviloOznakBesede[k] = 0;
      p->prvaOznakaBesede[k] = p->steviloOznak;
      if (p->DodajBesedo() < 0) return Koda(0x80A00001);
      i = j;
    }
    const int32_t s = p->steviloStavkov;
    p->prvaBesedaStavka[s] = prva;
    p->steviloBesedStavka[s] = p->steviloBesed - prva;
    p->analizaStavka[s] = 0;
    p->DodajStavek();
    const int32_t o = p->steviloOdstavkov;
    p->prviStavekOdstavka[o] = s;
    p->steviloStavkovOdstavka[o] = 1;
    p->DodajOdstavek();
    return 0;
  }
  T_KODA odgovor = 0;
  int klicev = 0;
  uint32_t zadnjaMeja = 0;
};

class LazniPravopisnik : public PrPravopisnik {
 public:
  explicit LazniPravopisnik(PrZbirka* zbirka) : PrPravopisnik(zbirka) {}
  T_KODA Preveri(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                 PrPodatkiBesedila*) override {
    ++klicev;
    if (odgovor != 0) return odgovor;
    if (analiza->steviloBesed == 0) return 0;
    const int32_t prva = napake->steviloNapak;
    napake->DodajNapako(5, raven, 0, 1, 1, "=&ccaron;e", zbirka->nastavitve, besedilo, analiza);
    napake->DodajPovzetekStavka(prva, napake->steviloNapak - prva);
    return 0;
  }
  const int32_t* VrniSkupinePravil() override { return kSkupine; }
  static constexpr int32_t kSkupine[] = {5, -2, 7, 0};
  T_KODA odgovor = 0;
  int32_t raven = 3;
  int klicev = 0;
};

class LazniAnalizator : public PrAnaliza {
 public:
  explicit LazniAnalizator(PrZbirka* zbirka) : PrAnaliza(zbirka) {}
  int32_t VrniStanje() override { return 0; }
  T_KODA Analiziraj(const char*, PrPodatkiBesedila* zetoni, PrPodatkiBesedila* analiza, uint32_t, int32_t) override {
    return analiza->Kopiraj(*zetoni, 1) < 0 ? -1 : 0;
  }
};

// Puts a stage in place of the object's own.
template <class Stopnja, class Vmesnik>
Stopnja* Zamenjaj(Vmesnik*& mesto, PrZbirka* zbirka) {
  delete mesto;
  auto* nova = new Stopnja(zbirka);
  mesto = nova;
  return nova;
}
