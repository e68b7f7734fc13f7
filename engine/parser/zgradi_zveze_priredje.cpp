// The phrase builder's rule for a coordinated member: the member after a
// conjunction joins the coordination, and the coordination's letters are
// derived from the letters kept before it and the member's (gender, number
// with the dual of two singular members, person, persons).
#include <cstring>

#include "engine/parser/notacija.h"
#include "engine/parser/zgradi_zveze.h"

using namespace zgradi_zveze;

namespace {

constexpr int32_t kDolzinaOvoja = sizeof notacija::kOvojSamostalniski - 1;  // 12
constexpr int32_t kShranjenaCrka12 = 11;  // 'a' keeps the letters outside Slovenian

// The coordination's letters c from the member's K and those kept before
// it, B, under language `koda`; true when two singular members of the same
// gender in the nominative also allow a singular reading (mark d).
bool LastnostiPriredja(int32_t koda, char zapomnjena, const char* K, const char* B, char* c) {
  const char K1 = K[CRKA_SPOL], K2 = K[CRKA_STEVILO], K3 = K[CRKA_SKLON], K4 = K[CRKA_OSEBA], K6 = K[CRKA_STEVILO2];
  const char B1 = B[CRKA_SPOL], B2 = B[CRKA_STEVILO], B4 = B[CRKA_OSEBA], B6 = B[CRKA_STEVILO2];
  bool d = false;
  auto dvojinaEdnin = [&]() {
    if (K2 != 'e' || B2 != 'e') return false;
    c[CRKA_STEVILO] = 'd';
    d = K1 == B1 && K3 == 'i';
    return true;
  };
  auto osebaInStevilo2 = [&](bool vikanje) {
    if (K4 == 'p') c[CRKA_OSEBA] = 'p';
    else if ((K4 == 'd' || (vikanje && K4 == 'v')) && B4 != 'p') c[CRKA_OSEBA] = 'd';
    else if (vikanje && B4 == 'v') c[CRKA_OSEBA] = 'd';
    else if (c[CRKA_OSEBA] == '-' || c[CRKA_OSEBA] == 0) c[CRKA_OSEBA] = K4;
    c[CRKA_STEVILO2] = K6 == 'e' && B6 == 'e' ? 'd' : 'm';
  };
  if (koda == KODA_SL) {
    if (!dvojinaEdnin()) {
      const bool dvojina = (K2 == 'e' && B2 == 'm' && B4 == 'v') || (K2 == 'm' && K4 == 'v' && B2 == 'e');
      c[CRKA_STEVILO] = dvojina ? 'd' : 'm';
    }
    if (K1 != B1) c[CRKA_SPOL] = 'm';
    osebaInStevilo2(true);
  } else if (JeV(koda, {KODA_DE, KODA_EN, KODA_FR, KODA_HR, KODA_SQ}) && zapomnjena != 'a') {
    if (koda != KODA_HR || !dvojinaEdnin()) c[CRKA_STEVILO] = 'm';
    if ((koda == KODA_DE || koda == KODA_HR) && K1 != B1) c[CRKA_SPOL] = 'm';
    osebaInStevilo2(false);
  }
  return d;
}

}  // namespace

void T_GRADNJA_ZVEZE::PriredniClen() {
  const uint16_t kw = k.ZastaviceBesede, w = S->ZastaviceBesede;
  if (!(kw & 0x0002) || !JeV(k.Razred, {0, 1, 5, 7, 8}) || (k.ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) ||
      S->Blokada != 0 || (kw & 0x1000) || k.Stopnja != 0 || (w & 0x1000))
    return;
  const char* niz = NizClena();
  const char* s = NizStanja();
  if ((S->Oznaka != 0) != (k.Oznaka != 0) || Vsebuje(s, notacija::kat::PRZ) || Vsebuje(niz, notacija::kat::PRZ) ||
      ((w & 0x0040) && !(kw & 0x0060) && Vsebuje(niz, notacija::kat::OSZ) && !Vsebuje(niz, notacija::kat::SVP)) ||
      (w & 0x0001))
    return;
  const char* L = Crke();
  const char* B = S->ShranjeneCrke;
  if (L[CRKA_SKLON] != 0 && B[CRKA_SKLON] != 0 && L[CRKA_SKLON] != B[CRKA_SKLON]) return;
  if ((B[CRKA_OSEBA] == 'P') != (L[CRKA_OSEBA] == 'P') || (B[CRKA_OSEBA] == 'D') != (L[CRKA_OSEBA] == 'D')) return;

  Kopiraj();
  if (ZacneZ(niz, notacija::kPredponaPriredja) || !PonovnoOdpri(kDolzinaOvoja)) return;
  if ((w & 0x0040) && !(kw & 0x0020)) {
    if (kw & 0x0040) {
      K->Ocena += 60000000;
    } else {
      K->Ocena -= 80000000;
      if (Vsebuje(niz, "SAZk")) K->Ocena -= 600000000;
    }
  }
  if (w & 0x8000) {
    if (kw & 0x0060) return;
    K->Ocena -= 800000000;
  }
  if (kw & 0x8000) K->Ocena += 800000000;
  RazredClena8();
  K->Oznaka = k.Oznaka;
  K->ZastaviceBesede |= kw | 0x0002;
  if (kw & 0x8000) K->ZastaviceBesede ^= 0x8000;
  if (kw & 0x4000) K->Ocena -= 80000000;
  K->ZastaviceBesede &= static_cast<uint16_t>(~0x0008);

  const char zapomnjena = K->ShranjeneCrke[kShranjenaCrka12];
  K->ShranjeneCrke[kShranjenaCrka12] = 0;
  std::memcpy(K->Crke1, S->ShranjeneCrke, 11);
  const bool d = LastnostiPriredja(a.kodaJezika, zapomnjena, k.Crke1, S->ShranjeneCrke, K->Crke1);
  const char ls = Ljudje(s), lc = Ljudje(niz);
  if ((ls == 'd' && lc == 'n') || (ls == 'n' && lc == 'd')) K->Crke1[CRKA_LJUDJE] = 'x';
  else if (ls == 'n' || lc == 'n') K->Crke1[CRKA_LJUDJE] = 'n';

  K->Vrsta = 20;
  K->Lastnosti |= k.Lastnosti;
  Shrani(k.Raven + 1);
  K->Vrsta = 33;
  Nadaljuj();
  K->Vrsta = 20;

  // Two singular members may also be read as one thing: the singular
  // variant when the conjunction is "(-VEZni".
  if (d && !(kw & 0x0060)) {
    K->Crke1[CRKA_STEVILO] = 'e';
    K->Ocena -= 4000000;
    char* vez = std::strstr(NizKopije(), "(-VEZni");
    if (vez != nullptr) {
      vez[6] = 'e';
      Shrani(k.Raven + 1);
      Nadaljuj();
    }
  }
}
