// PrAnaliza1::OceniStavek: the last gate of a typed clause candidate. The
// candidate's bracketed string is checked against the clause rules, rewritten
// into the final analysis in the work text W, labelled in the result string R
// and handed to the evaluator, either directly (no valency frame) or after
// the frame check. The rule steps live in oceni_stavek_*.cpp.
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"

using namespace ocena_stavka;

namespace {

// The candidate's frame pointers, put back on every exit: the frame check
// may point them at the working record, which lives only during the call.
class RShranjeniOkvirji {
 public:
  explicit RShranjeniOkvirji(T_STANJE_ANALIZE* k) : k_(k), o1_(k->Okvir1), o2_(k->Okvir2), o3_(k->Okvir3) {}
  ~RShranjeniOkvirji() {
    k_->Okvir1 = o1_;
    k_->Okvir2 = o2_;
    k_->Okvir3 = o3_;
  }
  RShranjeniOkvirji(const RShranjeniOkvirji&) = delete;
  RShranjeniOkvirji& operator=(const RShranjeniOkvirji&) = delete;

 private:
  T_STANJE_ANALIZE* k_;
  T_VEZAVEGESLA* o1_;
  T_VEZAVEGESLA* o2_;
  T_VEZAVEGESLA* o3_;
};

}  // namespace

int32_t PrAnaliza1::PreveriUjemanjeOsebkaStavka(char* niz, const T_STANJE_ANALIZE* kandidat, const char* oznaka,
                                                int64_t* ocena) {
  return ocenjevalnik != nullptr ? ocenjevalnik->PreveriUjemanjeOsebka(niz, kandidat, oznaka, ocena) : 0;
}

int32_t PrAnaliza1::OceniStavek(T_STANJE_ANALIZE* kandidat, const char* oznakaKlica, int32_t zastavicaOznake) {
  if (kandidat == nullptr || kandidat->Niz == nullptr || oznakaKlica == nullptr) return 0;
  if (strnlen(oznakaKlica, DOLZINA_OZNAKE) < static_cast<size_t>(DOLZINA_OZNAKE)) return 0;
  if (kandidat->Dolzina > static_cast<uint64_t>(meje::NIZ_STANJA)) return 0;
  // A frame the candidate claims must be there to be read.
  if ((kandidat->ImaOkvir1 && kandidat->Okvir1 == nullptr) || (kandidat->ImaOkvir2 && kandidat->Okvir2 == nullptr) ||
      (kandidat->ImaOkvir3 && kandidat->Okvir3 == nullptr))
    return 0;
  if (rezultati.p == nullptr || steviloRezultatov < 0 || steviloRezultatov >= rezultati.kapaciteta) return 0;

  // Set-up: the rules edit a copy of the label; the work text and the
  // working frame record live for this call only.
  char oznaka[DOLZINA_OZNAKE + 1];
  memcpy(oznaka, oznakaKlica, DOLZINA_OZNAKE);
  oznaka[DOLZINA_OZNAKE] = 0;
  char W[KAPACITETA_W];
  W[0] = 0;
  T_PoDaTkIpReDlOgE okvir{};
  kandidat->Niz[kandidat->Dolzina] = 0;

  T_OCENA_STAVKA o;
  o.kandidat = kandidat;
  o.oznaka = oznaka;
  o.zastavicaOznake = zastavicaOznake;
  o.W = W;
  o.R = rezultati[steviloRezultatov].Analiza;
  o.okvir = &okvir;
  o.poskus = kandidat->StanjeAvtomata == 200 ? 1 : zastavicaOznake;
  RShranjeniOkvirji shranjeni(kandidat);

  if (!VstopnaPravila(*this, o) || !DolociNacin(*this, o) || !PreveriSkladnost(o) || !PreveriVrstniRed(*this, o))
    return 0;
  // The work text: a copy of the string, with particles moved into the
  // nodes that asked for them.
  memcpy(W, kandidat->Niz, kandidat->Dolzina + 1);
  PremakniClenke(W);
  if (!DodajOsebek(*this, o)) return 0;
  if (PreveriUjemanjeOsebkaStavka(W, kandidat, oznaka, &o.popravek) != 0) return 0;
  KaznujVrstniRed(*this, o);
  KazalniOsebek(*this, o);
  OsamljenaBeseda(*this, o);
  if (!OznaciRezultat(*this, o)) return 0;

  if (kandidat->ImaOkvir1) {
    if (PreveriOkvirStavka(&o) == 0) return 0;
    return KoncajOcenoZOkvirjem(&o);
  }
  if (!ZavrniBrezOkvirja(*this, o) || !VlogeBrezOkvirja(*this, o)) return 0;
  return Predaj(*this, o, 1, 0) == 0 ? 1 : 0;  // 0: the evaluator stored it
}
