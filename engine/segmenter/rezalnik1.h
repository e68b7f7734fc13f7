// PrRezalnik1: the segmenter. It cuts one chunk of entity text into tokens,
// sentences and segment entries of a text-data record.
//
// Tokens that word rules would tear apart (URLs, addresses, smileys,
// fractions, decimal numbers, times, telephone numbers, chemical formulas)
// are recognised first by a tree of pattern elements built once per object
// from the language's settings; every other position goes through the word
// and sentence rules (abbreviations, ordinals, units, quoted speech).
//
// The elements keep the state of their last match, so one object segments
// one text at a time.
#pragma once

#include <cstdint>

#include "base/core/din_tabela.h"
#include "base/io/reg_el_naslov.h"
#include "base/io/reg_el_sgml.h"
#include "engine/segmenter/nastavitve_rezalnika.h"
#include "engine/segmenter/reg_el_naslovi.h"
#include "engine/segmenter/reg_el_posebni.h"
#include "engine/segmenter/reg_el_stevila.h"
#include "engine/segmenter/rezalnik.h"

// Compares at most n bytes of two texts with both sides lower-cased under the
// locale (0: the user default): 0 when equal (or both end together), i + 1
// when a is greater at byte i, -(i + 1) when smaller; bytes compare signed.
int32_t PrimerjajNBrezVelikosti(const char* a, const char* b, uint64_t n, uint32_t lokal);

class PrRezalnik1 : public PrRezalnik {
 public:
  PrRezalnik1(PrZbirka* zbirka, const char* const* kratice, const char* const* koncneKratice,
              const T_NASTAVITVEREZALNIKA& nastavitve);
  ~PrRezalnik1() override;

  int32_t VrniStanje() override { return stanje; }
  // `dolzina`: bytes to segment (all ones: up to the NUL); `meja`: stop once
  // this many sentences are stored (all ones: no limit).
  T_KODA Razrezi(PrPodatkiBesedila* podatki, const char* besedilo, uint32_t dolzina, uint32_t meja, uint32_t vrsta,
                 const T_DoLoCeNiRaZrEz* razrezi) override;

  int32_t stanje = 99;
  const char* const* seznamKratic;
  const char* const* seznamKoncnihKratic;

  // The elements the segmentation calls directly (all owned by `lastni`).
  RRegElPresledekSGML* presledek = nullptr;
  RRegElLociloSGML* locilo = nullptr;
  RRegElPresledekAliLociloSGML* presledekAliLocilo = nullptr;
  RRegElStevnikRimskiP* rimsko = nullptr;
  RRegElDatumP* datum = nullptr;
  RRegElIPv4NaslovP<char>* ipv4 = nullptr;
  RRegElIPv6NaslovP<char>* ipv6 = nullptr;     // zone after "%"
  RRegElIPv6NaslovP<char>* ipv6URL = nullptr;  // zone after "%25"
  RRegElDNSNaslovP<char>* gostitelj = nullptr;
  RRegElURLNaslovP* url = nullptr;
  RRegElEPostaNaslovP* eposta = nullptr;
  RRegElSmeskoP* smesko = nullptr;
  RRegElSteviloRacionalnoP* racionalno = nullptr;
  RRegElSteviloDecimalnoP* decimalno = nullptr;
  RRegElCasP* cas = nullptr;
  RRegElTelefonskaStevilkaP* telefon = nullptr;
  RRegElKemijskaSpojinaP* spojina = nullptr;

  // The bytes a pattern can begin with, asked of its elements once the tree
  // is built: the special tokens are tried at every word start, and most
  // word starts cannot begin a number, a date or a time.
  struct ZacetniZnaki {
    bool moze[256];
    // Every byte for a missing element.
    void Izracunaj(const RRegElementP<char>* e) {
      for (int b = 0; b < 256; ++b) moze[b] = e == nullptr || e->LahkoZacne(static_cast<char>(b));
    }
    bool operator()(char c) const { return moze[static_cast<unsigned char>(c)]; }
  };
  ZacetniZnaki zacetekRimskega, zacetekDatuma, zacetekRacionalnega, zacetekDecimalnega, zacetekCasa;

  // The state of one call (internal).
  struct Stanje;

 private:
  // Creates an element, records it for destruction (in reverse order) and
  // returns it; null (and the object never becomes usable) when memory runs out.
  template <class E, class... A>
  E* Ustvari(A&&... argumenti);
  void ZgradiDrevo(const T_NASTAVITVEREZALNIKA& n);

  // The special token at the position, or false.
  bool PosebniZeton(Stanje& s);
  bool JeMeja(const Stanje& s, uint64_t konec);
  bool JeDecimalnaMeja(const Stanje& s, uint64_t konec);
  bool SprejmiURL(const Stanje& s, uint64_t& konec);
  // One pass of the word and sentence rules; 0, or the stop code.
  T_KODA Pravila(Stanje& s);
  // The sentence-end decision at a point.
  T_KODA Pika(Stanje& s, uint64_t dolzinaEnote);
  bool JeKratica(const Stanje& s, const char* beseda, uint64_t n, bool koncne, bool* koncna);

  RDinTabela<RRegElementP<char>*> lastni;
  bool manjka = false;
};
