#include "engine/rules/besede.h"

#include <cstring>

#include "engine/interface/records/podatki_besedila.h"
#include "engine/lexicon/zbirka.h"

namespace besede {

namespace {

char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Enako(const char* a, const char* b, int32_t n, bool tocno) {
  for (int32_t k = 0; k < n; ++k)
    if (tocno ? a[k] != b[k] : Mala(a[k]) != Mala(b[k])) return false;
  return true;
}

bool Primerjaj(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t, bool tocno) {
  if (!Obstaja(p, i) || besedilo == nullptr || t == nullptr) return false;
  const int32_t n = p->dolzinaBesede[i];
  if (static_cast<size_t>(n) != std::strlen(t)) return false;
  return Enako(besedilo + p->zacetekBesede[i], t, n, tocno);
}

}  // namespace

bool Obstaja(const PrPodatkiBesedila* p, int32_t i) { return p && i >= 0 && i < p->steviloBesed; }

bool JeLocilo(const PrPodatkiBesedila* p, int32_t i) { return Obstaja(p, i) && p->vrstaBesede[i] != 0; }

int32_t Zacetek(const PrPodatkiBesedila* p, int32_t i) { return Obstaja(p, i) ? p->zacetekBesede[i] : 0; }

int32_t Dolzina(const PrPodatkiBesedila* p, int32_t i) { return Obstaja(p, i) ? p->dolzinaBesede[i] : 0; }

int32_t SteviloBranj(const PrPodatkiBesedila* p, int32_t i) {
  if (!Obstaja(p, i)) return 0;
  const int32_t prvo = p->prvaOznakaBesede[i], n = p->steviloOznakBesede[i];
  if (prvo < 0 || n <= 0 || prvo > p->steviloOznak || n > p->steviloOznak - prvo) return 0;
  return n;
}

int32_t IndeksBranja(const PrPodatkiBesedila* p, int32_t i, int32_t k) {
  return k >= 0 && k < SteviloBranj(p, i) ? p->prvaOznakaBesede[i] + k : -1;
}

const TOznakaBesede* Branje(const PrPodatkiBesedila* p, int32_t i, int32_t k) {
  const int32_t j = IndeksBranja(p, i, k);
  return j < 0 ? nullptr : &p->oznake[j];
}

const char* Besedilo(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  return Obstaja(p, i) && besedilo ? besedilo + p->zacetekBesede[i] : "";
}

bool Je(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t) {
  return Primerjaj(besedilo, p, i, t, false);
}

bool JeTocno(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t) {
  return Primerjaj(besedilo, p, i, t, true);
}

bool Sosednji(const PrPodatkiBesedila* p, int32_t i, int32_t j) {
  return Obstaja(p, i) && Obstaja(p, j) && p->zacetekBesede[i] + p->dolzinaBesede[i] == p->zacetekBesede[j];
}

const char* Oznaka(PrZbirka* zbirka, const TOznakaBesede* b) {
  if (zbirka == nullptr || b == nullptr || static_cast<int32_t>(b->idOznake) < 0) return "";
  const char* t = zbirka->VrniOznako(b->idOznake & 0x3FFFFFFFu);
  return t ? t : "";
}

const char* OznakaPrvega(PrZbirka* zbirka, const PrPodatkiBesedila* p, int32_t i) {
  return Oznaka(zbirka, Branje(p, i, 0));
}

char Znak(const char* t, int32_t n) {
  if (t == nullptr || n < 0) return 0;
  for (int32_t k = 0; k < n; ++k)
    if (t[k] == 0) return 0;
  return t[n];
}

bool ImaObliko(const char* oblika) { return oblika && oblika[0] && std::strcmp(oblika, "*") != 0; }

void KopirajOznako(char* cilj, const char* oznaka) {
  std::memset(cilj, '-', 19);
  cilj[19] = 0;
  for (int32_t k = 0; k < 19 && oznaka[k]; ++k) cilj[k] = oznaka[k];
}

}  // namespace besede
