#include "engine/rules/osebni_zaimek.h"

#include <cstring>

namespace {

// Columns: reflexive, 1st sing., 1st pl., 2nd sing., 2nd pl. and polite,
// 3rd masc. sing., 3rd fem. sing., 3rd neut. sing., 3rd pl.; a short form
// after '|' where the case has one.
constexpr const char* kZaimki[6][9] = {
    {"sebe", "mene|me", "nas", "tebe|te", "vas", "njega|ga", "nje|je", "onega", "njih|jih"},       // r
    {"sebi|si", "meni|mi", "nam", "tebi|ti", "vam", "njemu|mu", "njej|ji", "onemu", "njim|jim"},   // d
    {"sebe|se", "mene|me", "nas", "tebe|te", "vas", "njega|ga", "njo|jo", "ono", "njih|jih"},      // t
    {"sebi", "meni", "nas", "tebi", "vas", "njem", "njej", "njem", "njih"},                        // m
    {"sabo", "mano", "nami", "tabo", "vami", "njim", "njo", "njim", "njimi"},                      // o
    {"se", "jaz", "mi", "ti", "vi", "on", "ona", "ono", "oni"},                                    // i
};

}  // namespace

void DodajOsebniZaimek(RPredlog& predlog, const char* opis) {
  if (opis == nullptr || std::strlen(opis) < 11) return;
  const char oseba = opis[0], spol = opis[1], sklon = opis[4];
  const bool ednina = opis[2] == 'e', kratka = opis[9] == 'd', povratni = opis[10] == 's';
  const int32_t vrstica = sklon == 'r' ? 0 : sklon == 'd' ? 1 : sklon == 't' ? 2 : sklon == 'm' ? 3 : sklon == 'o' ? 4 : 5;
  int32_t stolpec;
  if (povratni)
    stolpec = 0;
  else if (oseba == 'p')
    stolpec = ednina ? 1 : 2;
  else if (oseba == 'd')
    stolpec = ednina ? 3 : 4;
  else if (oseba == 'v')
    stolpec = 4;
  else if (!ednina)
    stolpec = 8;
  else
    stolpec = spol == 'm' ? 5 : spol == 'z' ? 6 : 7;
  if (vrstica == 5 && !ednina && spol == 'z' && (stolpec == 2 || stolpec == 8)) {
    predlog.Dodaj(stolpec == 2 ? "me" : "one");
    return;
  }
  const char* oblika = kZaimki[vrstica][stolpec];
  const char* crta = std::strchr(oblika, '|');
  if (crta == nullptr)
    predlog.Dodaj(oblika);
  else if (kratka)
    predlog.Dodaj(crta + 1);
  else
    predlog.Dodaj(oblika, static_cast<int32_t>(crta - oblika));
}
