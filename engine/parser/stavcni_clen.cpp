// Clause-level nodes entering a clause candidate: the expectation that the
// previous member left decides which nodes may follow at all, then the node's
// category picks its rule (engine/parser/stavcni_clen_*.cpp).
#include "engine/parser/analiza1.h"

namespace {

using Pravilo = int32_t (PrAnaliza1::*)(int32_t, T_STANJE_ANALIZE*);

struct T_PRAVILO_KATEGORIJE {
  const char* kategorija;
  Pravilo pravilo;
};

// Every category with a rule; a node of any other category is refused.
const T_PRAVILO_KATEGORIJE kPravila[] = {
    {"PRV", &PrAnaliza1::StavcniPRV}, {"PRS", &PrAnaliza1::StavcniPRS}, {"CLK", &PrAnaliza1::StavcniCLK},
    {"PVP", &PrAnaliza1::StavcniPVP}, {"GOS", &PrAnaliza1::StavcniGOS}, {"GVE", &PrAnaliza1::StavcniGVE},
    {"GPO", &PrAnaliza1::StavcniGPO}, {"IGP", &PrAnaliza1::StavcniIGP}, {"IGR", &PrAnaliza1::StavcniIGR},
    {"IGS", &PrAnaliza1::StavcniIGS}, {"GDE", &PrAnaliza1::StavcniGDE}, {"GND", &PrAnaliza1::StavcniGND},
    {"GNP", &PrAnaliza1::StavcniGND}, {"GNL", &PrAnaliza1::StavcniGNL}, {"GPR", &PrAnaliza1::StavcniGPR},
    {"GDB", &PrAnaliza1::StavcniGDB}, {"GSE", &PrAnaliza1::StavcniGSE}, {"GPT", &PrAnaliza1::StavcniGPT},
    {"GDX", &PrAnaliza1::StavcniGDX}, {"GNE", &PrAnaliza1::StavcniGNE}, {"PDX", &PrAnaliza1::StavcniPDX},
    {"VEZ", &PrAnaliza1::StavcniVEZ}, {"VPR", &PrAnaliza1::StavcniVPR}, {"MED", &PrAnaliza1::StavcniMED},
    {"NOS", &PrAnaliza1::StavcniNOS}, {"LOC", &PrAnaliza1::StavcniLOC},
};

bool JeKategorija(const T_VOZLISCE_ANALIZE& v, const char* k) {
  return PrAnaliza1::CrkaVozlisca(v, 1) == k[0] && PrAnaliza1::CrkaVozlisca(v, 2) == k[1] &&
         PrAnaliza1::CrkaVozlisca(v, 3) == k[2];
}

}  // namespace

bool PrAnaliza1::PricakovanjeDopusca(uint8_t e, const T_VOZLISCE_ANALIZE& v) {
  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2);
  const bool loc = JeKategorija(v, "LOC");
  const bool locVQ = loc && l1 == 'v' && l2 == 'q';
  switch (e) {
    case 10:  // a clause-level "q"/"v" mark ended the clause: the
    case 20:  // constituent step continues, not a clause node
      return false;
    case 11:
      return loc && (l1 == 'k' || (l1 == 'v' && l2 == 'q'));
    case 21:
      return locVQ;
    case 22:
      return loc && l1 == 'k';
    case 16:
      return loc;
    case 17:
      return JeKategorija(v, "PVP");
    case 18:
    case 19:
      return JeKategorija(v, "VEZ");
    default:
      return true;
  }
}

int32_t PrAnaliza1::VstaviStavcniClen(int32_t vozlisce, T_STANJE_ANALIZE* kandidat) {
  const T_VOZLISCE_ANALIZE* v = VozlisceRazclenitve(vozlisce);
  if (v == nullptr || kandidat == nullptr) return 0;
  if (!PricakovanjeDopusca(kandidat->Pricakovanje, *v)) return 0;
  for (const T_PRAVILO_KATEGORIJE& p : kPravila)
    if (JeKategorija(*v, p.kategorija)) return (this->*p.pravilo)(vozlisce, kandidat);
  return 0;
}
