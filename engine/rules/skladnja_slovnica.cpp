// The rules of grammar and word forms over a parsed sentence.
#include "engine/rules/skladnja.h"

void RSkladnja::PrihodnjikDeleznik() {}
void RSkladnja::LastnostiOsebka(const char*) {}
bool RSkladnja::PravilaStavka(const char* v) { return VrivekPriredja(v) || VrivekZaVeznikom(v); }
void RSkladnja::TrpnikPovedek(const char*) {}
void RSkladnja::TrpnikPredmet(const char*) {}
void RSkladnja::ZanikanjeTozilnik(const char*) {}
const char* RSkladnja::Povratni(const char* v, bool* obdelano) {
  *obdelano = false;
  return v;
}
void RSkladnja::Podjetje(const char*) {}
void RSkladnja::FazniGlagol(const char*) {}
void RSkladnja::DolocnaOblika(const char*) {}
void RSkladnja::SkupinaDSF(const char*) {}
void RSkladnja::Datum(const char*) {}
void RSkladnja::DvojniPrimernik(const char*) {}
void RSkladnja::Ura(const char*) {}
void RSkladnja::ImeInPriimek(const char*) {}
void RSkladnja::SpolOsebka(const char*) {}
bool RSkladnja::Kateri(const char*) { return false; }
void RSkladnja::OdvecniSvojilni() {}
