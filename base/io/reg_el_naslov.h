// Address pattern elements: IPv4 address, IPv6 address (with "::" and an
// optional zone), host name. Digits and separators are elements the user
// supplies, so the same code reads plain text and the engine's entity text.
#pragma once

#include "base/io/reg_el_stevnik.h"
#include "base/io/reg_el_znak.h"

// Four decimal parts of at most 255 separated by the dot element; leading
// zeros are taken, and digits that would push a part above 255 stay outside
// it. What follows the fourth part is not examined.
template <class T>
class RRegElIPv4NaslovP : public RRegElementP<T> {
 public:
  T_INTERVAL deli[4];
  uint32_t vrednost = 0;
  RRegElementP<T>* stevke[10];
  RRegElementP<T>* pika;

  RRegElIPv4NaslovP(RRegElementP<T>* const (&s)[10], RRegElementP<T>* p) : pika(p) {
    for (int i = 0; i < 10; ++i) stevke[i] = s[i];
  }

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    uint64_t konec = p;
    vrednost = 0;
    for (int k = 0; k < 4; ++k) {
      if (k > 0) {
        if (!pika->Razcleni(besedilo, konec, meja, zastavice)) return Neuspeh(p);
        konec = pika->Konec();
      }
      deli[k].zacetek = konec;
      if (konec >= meja) return Neuspeh(p);
      uint32_t del = 0;
      bool branaStevka = false;
      while (konec < meja && besedilo[konec] != 0) {
        const int d = PoskusiStevke(stevke, 10, besedilo, konec, meja, zastavice);
        if (d < 0 || del * 10 + static_cast<uint32_t>(d) > 255) break;
        del = del * 10 + static_cast<uint32_t>(d);
        konec = stevke[d]->Konec();
        branaStevka = true;
      }
      if (!branaStevka) return Neuspeh(p);
      deli[k].konec = konec;
      vrednost = vrednost * 256 + del;
    }
    return this->Uspeh(p, konec);
  }

  void Ponastavi() override {
    PonastaviDele();
    RRegElementP<T>::Ponastavi();
  }
  void Sprosti() override {
    for (RRegElementP<T>* s : stevke)
      if (s) s->Sprosti();
    if (pika) pika->Sprosti();
    delete this;
  }

 private:
  void PonastaviDele() {
    for (T_INTERVAL& d : deli) d = T_INTERVAL{};
    vrednost = 0;
  }
  bool Neuspeh(uint64_t p) {
    PonastaviDele();
    return RRegElementP<T>::Neuspeh(p);
  }
};

// Eight hexadecimal groups separated by the colon element, one "::" standing
// for a run of zero groups, optionally followed by a zone separator and zone
// identifier. The match never ends in a single colon.
template <class T>
class RRegElIPv6NaslovP : public RRegElementP<T> {
 public:
  T_INTERVAL skupine[8];
  uint16_t vrednosti[8] = {};
  RRegElementP<T>* stevke[16];
  RRegElementP<T>* dvopicje;
  RRegElementP<T>* lociloObmocja;
  RRegElementP<T>* obmocje;

  RRegElIPv6NaslovP(RRegElementP<T>* const (&s)[16], RRegElementP<T>* d, RRegElementP<T>* l,
                    RRegElementP<T>* o)
      : dvopicje(d), lociloObmocja(l), obmocje(o) {
    for (int i = 0; i < 16; ++i) stevke[i] = s[i];
  }

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    uint64_t konec = p;
    for (uint16_t& v : vrednosti) v = 0;
    int dvojno = -1;          // groups read before the "::"
    uint64_t drugoDvopicje = 0;  // where the "::"'s second colon stands
    int prebranih = 0;
    while (prebranih < 8) {
      bool enojno = false;
      uint64_t predDvopicjem = konec;
      if (dvopicje->Razcleni(besedilo, konec, meja, zastavice)) {
        const uint64_t poPrvem = dvopicje->Konec();
        if (dvopicje->Razcleni(besedilo, poPrvem, meja, zastavice)) {
          if (dvojno >= 0) break;  // a second "::" is not part of the address
          dvojno = prebranih;
          drugoDvopicje = poPrvem;
          konec = dvopicje->Konec();
        } else {
          if (prebranih == 0) return Neuspeh(p);
          enojno = true;
          konec = poPrvem;
        }
      } else if (prebranih > 0) {
        break;
      }

      const uint64_t zacetek = konec;
      uint32_t vrednost = 0;
      bool branaStevka = false;
      while (konec < meja && besedilo[konec] != 0) {
        const int d = PoskusiStevke(stevke, 16, besedilo, konec, meja, zastavice);
        if (d < 0 || vrednost * 16 + static_cast<uint32_t>(d) > 0xFFFF) break;
        vrednost = vrednost * 16 + static_cast<uint32_t>(d);
        konec = stevke[d]->Konec();
        branaStevka = true;
      }
      if (!branaStevka) {
        if (dvojno < 0) return Neuspeh(p);
        if (enojno) konec = predDvopicjem;
        break;
      }
      skupine[prebranih] = T_INTERVAL{zacetek, konec};
      vrednosti[prebranih] = static_cast<uint16_t>(vrednost);
      ++prebranih;
    }

    if (dvojno < 0) {
      if (prebranih < 8) return Neuspeh(p);
    } else {
      // The groups after the "::" move to the end; the gap is zero groups
      // with an empty interval at the "::".
      const int zamik = 8 - prebranih;
      for (int i = prebranih - 1; i >= dvojno; --i) {
        skupine[i + zamik] = skupine[i];
        vrednosti[i + zamik] = vrednosti[i];
      }
      for (int i = dvojno; i < dvojno + zamik; ++i) {
        skupine[i] = T_INTERVAL{drugoDvopicje, drugoDvopicje};
        vrednosti[i] = 0;
      }
    }

    if (lociloObmocja && obmocje && lociloObmocja->Razcleni(besedilo, konec, meja, zastavice) &&
        obmocje->Razcleni(besedilo, lociloObmocja->Konec(), meja, zastavice)) {
      konec = obmocje->Konec();
    } else if (obmocje) {
      obmocje->Ponastavi();
    }
    return this->Uspeh(p, konec);
  }

  void Ponastavi() override {
    PonastaviSkupine();
    RRegElementP<T>::Ponastavi();
  }
  void Sprosti() override {
    for (RRegElementP<T>* s : stevke)
      if (s) s->Sprosti();
    if (dvopicje) dvopicje->Sprosti();
    if (lociloObmocja) lociloObmocja->Sprosti();
    if (obmocje) obmocje->Sprosti();
    delete this;
  }

 private:
  void PonastaviSkupine() {
    for (T_INTERVAL& s : skupine) s = T_INTERVAL{};
    for (uint16_t& v : vrednosti) v = 0;
    if (obmocje) obmocje->Ponastavi();
  }
  bool Neuspeh(uint64_t p) {
    PonastaviSkupine();
    return RRegElementP<T>::Neuspeh(p);
  }
};

// Labels of host-name characters separated by the dot element; a label
// starts with a letter or digit, and a hyphen belongs to the match only when
// a letter or digit follows it. With `koncnaPika` a final dot is part of the
// match. At most 127 labels.
template <class T>
class RRegElDNSNaslovP : public RRegElementP<T> {
 public:
  uint8_t koncnaPika;
  RRegElDNSNaslovZnakP<T>* znak;
  RRegElementP<T>* pika;

  RRegElDNSNaslovP(bool k, RRegElDNSNaslovZnakP<T>* z, RRegElementP<T>* p) : koncnaPika(k), znak(z), pika(p) {}

  bool Razcleni(const T* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) override {
    if (p >= meja) return this->Neuspeh(p);
    int oznak = 0;
    uint64_t c = p;
    uint64_t konec = p;
    while (besedilo[c] != 0 && oznak < 127) {
      if (!znak->Razcleni(besedilo, c, meja, zastavice) || !znak->crkaAliStevka) break;
      c = znak->Konec();
      konec = c;
      while (c < meja && besedilo[c] != 0) {
        if (znak->crkaAliStevka && pika->Razcleni(besedilo, c, meja, zastavice)) {
          if (koncnaPika) konec = pika->Konec();
          c = pika->Konec();
          break;
        }
        if (!znak->Razcleni(besedilo, c, meja, zastavice)) return this->Uspeh(p, konec);
        c = znak->Konec();
        if (znak->crkaAliStevka) konec = c;
      }
      ++oznak;
      if (c >= meja) break;
    }
    return oznak > 0 ? this->Uspeh(p, konec) : this->Neuspeh(p);
  }

  void Sprosti() override {
    if (znak) znak->Sprosti();
    if (pika) pika->Sprosti();
    delete this;
  }
};
