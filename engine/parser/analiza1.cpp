#include "engine/parser/analiza1.h"

#include <initializer_list>
#include <new>

#include "base/core/kazalnik_napredka.h"
#include "engine/parser/skupine.h"
#include "platform/clock.h"

namespace {

constexpr const char* kOznakeStevnikov[5] = {"K----a", "Kv---a", "Kgmmir", "Kvzeir", "Kvzetr"};

}  // namespace

PrAnaliza1::PrAnaliza1(PrZbirka* z) : PrAnaliza(z) {
  stanje = 0;
  kodaJezika = zbirka ? zbirka->izvornaKoda : 0;
  for (PrKontekst* k : {&kontekst1, &kontekst2}) {
    k->Vzpostavi(zbirka);
    k->dolociLastnosti = &::DolociLastnostiSkupine;
  }
  if (zbirka) {
    const T_VNOSSEZNAMA* seznam = nullptr;
    const int32_t n = zbirka->VrniSeznamVnosov(&seznam);
    if (n > 0 && seznam) {
      steviloVzorcev = n;
      vzorci = seznam;
    }
    for (int i = 0; i < 5; ++i) oznakeStevnikov[i] = zbirka->VrniIdOznake(kOznakeStevnikov[i]);
  }
}

PrAnaliza1::~PrAnaliza1() { delete ocenjevalnik; }

PrOcenjevalnik* PrAnaliza1::UstvariOcenjevalnik() { return new (std::nothrow) PrNevtralniOcenjevalnik(this); }

T_KODA PrAnaliza1::Analiziraj(const char* b, PrPodatkiBesedila* v, PrPodatkiBesedila* iz, uint32_t meja,
                              int32_t vrstaAnalize) {
  if (ZahtevaPrekinitev()) return KODA_ANALIZATOR_USTAVLJEN;
  if (stanje != 0 || v == nullptr || iz == nullptr || v == iz) return -1;
  delete ocenjevalnik;
  ocenjevalnik = UstvariOcenjevalnik();
  if (ocenjevalnik == nullptr) return -1;
  const int32_t rezultat =
      AnalizirajBesedilo(b, v, iz, meja == UINT32_MAX || meja > INT32_MAX ? -1 : static_cast<int32_t>(meja),
                         vrstaAnalize);
  delete ocenjevalnik;
  ocenjevalnik = nullptr;
  // The memos hold texts of this call and the lexicon's answers to them.
  spominLastnosti.Izprazni();
  spominPosebnihLem.Izprazni();
  return rezultat;
}

int32_t PrAnaliza1::Ponastavi() {
  kontekst1.Pocisti();
  kontekst2.Pocisti();
  return 0;
}

bool PrAnaliza1::ZahtevaPrekinitev() const {
  const T_LTXNASTAVITVE* n = Nastavitve();
  if (n && n->kazalnik && n->kazalnik->AliPrekini()) return true;
  // While a sentence is parsed its time budget counts as a stop of the parse
  // only; the driver then keeps what was found and the text goes on.
  if (rokPovedi != 0 && (ura ? ura() : plat::GetTickCount64()) >= rokPovedi) {
    casPotekel = true;
    return true;
  }
  return false;
}

bool PrAnaliza1::ZagotoviObmocjaRazclenitve() {
  const bool vse = vozlisca.Zagotovi() && cleni.Zagotovi() && nizi.Zagotovi() && izbranaVozliscaKopij.Zagotovi() &&
                   enoteKopij.Zagotovi() && povzetki.Zagotovi() && rezultati.Zagotovi();
  if (!vse) return false;
  nizi[0] = 0;
  izbranaVozliscaKopij[0] = 0;
  enoteKopij[0] = 0;
  return true;
}

void PrAnaliza1::SkrciObmocja() {
  // The chart of the sentence is done with: its entries (whose content a
  // shrunk area loses), their index and the idle state copies go.
  kazaloClenov.Pocisti();
  zalogaStanj.Sprosti();
  steviloClenov = 1;
  ++izmeneClenov;
  uporabljenoNizov = meje::ZACETEK_BAJTOV_CLENOV;
  uporabljenoKopij = 1;
  uporabljenoPovzetkov = 0;
  cleni.Skrci();
  nizi.Skrci();
  izbranaVozliscaKopij.Skrci();
  enoteKopij.Skrci();
  povzetki.Skrci();
}

// --- bounds-checked reads ---

const char* PrAnaliza1::Oznaka(const TOznakaBesede& b) const {
  const char* t = zbirka ? zbirka->VrniOznako(b.idOznake & MASKA_OZNAKE) : nullptr;
  return t ? t : "";
}

int32_t PrAnaliza1::SteviloZivihBranj(int32_t p) const {
  int32_t n = 0;
  for (int32_t r = 0, k = SteviloBranj(p); r < k; ++r)
    if (Zivo(*Branje(p, r))) ++n;
  return n;
}
