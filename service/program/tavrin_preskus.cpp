// A test build of the service program: every checker it opens gets a
// segmenter that splits the text at blanks and a rule checker that reports
// one error of each replacement kind, so that an end-to-end test sees every
// kind of match in the answer. Never installed; the service program has no
// such stages.
#include "engine/interface/tests/lazne_stopnje.h"
#include "service/glavni_program.h"
#include "service/tavrin_odjemalec_http.h"

namespace {

// Replacement kind k (0 to 17) on word k (kinds 10, 12, 14, 15 and 16 on
// words k and k + 1), error type k + 1, level 3, one suggestion for all.
class RPravopisnikVsehVrst : public PrPravopisnik {
 public:
  explicit RPravopisnikVsehVrst(PrZbirka* zbirka) : PrPravopisnik(zbirka) {}
  T_KODA Preveri(const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                 PrPodatkiBesedila*) override {
    const int32_t prva = napake->steviloNapak;
    for (int32_t vrsta = 0; vrsta <= 17; ++vrsta) {
      const bool dveBesedi = vrsta == 10 || vrsta == 12 || vrsta == 14 || vrsta == 15 || vrsta == 16;
      const int32_t steviloBesed = dveBesedi ? 2 : 1;
      if (vrsta + steviloBesed > analiza->steviloBesed) break;
      napake->DodajNapako(vrsta + 1, 3, vrsta, steviloBesed, vrsta, "=&ccaron;e", zbirka->nastavitve, besedilo,
                          analiza);
    }
    napake->DodajPovzetekStavka(prva, napake->steviloNapak - prva);
    return 0;
  }
  const int32_t* VrniSkupinePravil() override { return kSkupine; }
  static constexpr int32_t kSkupine[] = {1, 0};
};

void VstaviPreskusneStopnje(RLTXPravopisnik* pravopisnik) {
  Zamenjaj<LazniRezalnik>(pravopisnik->rezalnik, pravopisnik->zbirka);
  Zamenjaj<RPravopisnikVsehVrst>(pravopisnik->pravopisnik, pravopisnik->zbirka);
}

}  // namespace

int main(int argc, char** argv) {
  KljukaOdprtegaPravopisnika = VstaviPreskusneStopnje;
  return GlavniProgram(argc, argv);
}
