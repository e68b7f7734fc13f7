// What the noun, modifier and preposition heads read of a node's readings
// and words, and the related ids some heads write in place of a reading's
// own for the time of their leaves.
#include <cstring>

#include "engine/parser/analiza1.h"

bool PrAnaliza1::CrkaMed(char c, const char* crke) { return c != 0 && std::strchr(crke, c) != nullptr; }

const char* PrAnaliza1::OznakaElementaVozlisca(const T_VOZLISCE_ANALIZE& v, int32_t e) const {
  const TOznakaBesede* b = BranjeElementaVozlisca(v, e);
  return b == nullptr ? "" : Oznaka(*b);
}

bool PrAnaliza1::BesedaNiTropicje(int32_t p) {
  return p >= 0 && p < steviloBesed && !JeBeseda(p, "!...") && !JeBeseda(p, "!&hellip;");
}

// The reading belongs to the input text data, which the analyser may change;
// the accessor hands it out read-only because most rules only read it.
PrAnaliza1::RSorodnoBranje::RSorodnoBranje(PrZbirka* zbirka, const TOznakaBesede* branje)
    : zbirka_(zbirka), branje_(const_cast<TOznakaBesede*>(branje)) {
  if (branje_ != nullptr) {
    opis_ = branje_->opisi[0];
    geslo_ = branje_->idGesla;
  }
}

PrAnaliza1::RSorodnoBranje::~RSorodnoBranje() {
  if (branje_ != nullptr) {
    branje_->opisi[0] = opis_;
    branje_->idGesla = geslo_;
  }
}

bool PrAnaliza1::RSorodnoBranje::ZamenjajOpis(int32_t koda, int32_t drugaKoda) {
  if (branje_ == nullptr || zbirka_ == nullptr || branje_->opisi[0] == 0) return false;
  // Only the first related description counts.
  int32_t kode[1] = {}, sorodni[1] = {};
  if (zbirka_->VrniSorodneOpise(branje_->opisi[0], kode, sorodni, 1) < 1) return false;
  if (kode[0] != koda && kode[0] != drugaKoda) return false;
  branje_->opisi[0] = sorodni[0];
  return true;
}

void PrAnaliza1::RSorodnoBranje::ZamenjajGeslo() {
  if (branje_ == nullptr || zbirka_ == nullptr) return;
  int32_t vrednost = 0;
  if (zbirka_->VrniVrednostiGesla(branje_->idGesla, &vrednost) != 0) branje_->idGesla = vrednost;
}
