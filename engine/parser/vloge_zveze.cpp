// Noun-phrase roles of the extension of a clause candidate: a complete
// noun-like constituent enters the clause as second object, subject,
// predicative, vocative or one of the objects. Every role that fits writes
// the constituent into its own copy of the candidate and starts its own
// continuation, so one noun phrase may enter in several roles at once.
//
// Slovenian and Croatian (language option 13) name the objects by case
// ("(-PR2:", "(-PR3:", "(-PR4:"); the other languages have an indirect and
// a direct object ("(-PRI:", "(-PRD:", vloge_zveze_ostale.cpp).
#include <cstring>
#include <initializer_list>

#include "base/core/kazalec.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/parser/skupine.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// Flag word bit: a group that may come first.
constexpr uint16_t BESEDA_PRVA = 0x1000;

bool Imenovalnik(char c) { return c == 0 || c == '-' || c == 'i'; }

}  // namespace

int32_t PrAnaliza1::VlogeSamostalniskeZveze(int32_t polozaj, T_STANJE_ANALIZE* kandidat, int32_t clen,
                                            int32_t vozlisce, int32_t stavek, int32_t samoPoDrugemPredmetu) {
  if (kandidat == nullptr) return 0;
  const char* besedilo = BesediloPodanegaClena(clen);
  if (besedilo == nullptr) return -1;
  RKandidat kopija(zalogaKandidatov);
  if (kopija.get() == nullptr) return 0;
  const bool imaVozlisce = vozlisca.p != nullptr && vozlisce >= 0 && vozlisce < steviloVozlisc &&
                           vozlisce < vozlisca.kapaciteta;
  T_RAZSIRITEV_STANJA r{this,   kandidat, kopija.get(), &cleni[clen], besedilo, polozaj, clen, vozlisce, stavek,
                        imaVozlisce ? vozlisca[vozlisce].Enota : -1};
  return r.VlogeZveze(samoPoDrugemPredmetu != 0) == R::NAPAKA ? -1 : 0;
}

uint8_t R::VrstaOsebka() const { return BesediloVsebuje("(-JED:(-OSZ") ? 4 : 1; }

bool R::NeCloveska(const char* t) const {
  char f[DOLZINA_LASTNOSTI];
  std::memset(f, '-', sizeof f);
  a->DolociLastnostiSkupine(t, f, 0, SKUPINA_CELA, 0, 0, 0);
  return f[LASTNOST_CLOVESKO] == 'n';
}

bool R::ZvalniskaOblika() const {
  const char oseba = Opis()[3];
  if (c->Oznaka == '*' || c->SteviloClanov != 0 || oseba == 'P' || oseba == 'D') return false;
  return oseba == (BesediloVsebuje("(-OSZ") ? 'd' : 't');
}

int32_t R::VlogeZveze(bool drugi) {
  int32_t izid = NAPREJ;
  if (!drugi) {
    izid = DrugiPredmetZveze();
    if (izid != NAPREJ) return izid;
  }
  if (!Param(13)) return VlogeOstalihJezikov();

  const char c = SklonZveze();
  const bool prenos = (kandidat->Lastnosti & 0x100) != 0;
  // A nominative, or a genitive standing in for one; a pending second
  // object in the genitive goes straight to the genitive object.
  if ((Imenovalnik(c) && !prenos) || (c == 'r' && prenos && !drugi)) {
    for (int32_t (R::*vloga)() : {&R::VlogaOsebka, &R::VlogaPovedkovnika, &R::VlogaZvalnika}) {
      izid = (this->*vloga)();
      if (izid != NAPREJ) return izid;
    }
  }
  // A genitive may be the subject of a negated "biti" ("Denarja ni"); the
  // final clause check keeps it only there.
  if (c == 'r' && !prenos && !drugi) {
    izid = VlogaOsebka();
    if (izid != NAPREJ) return izid;
  }
  if ((c == 'r' && (!prenos || drugi)) || c == 0 || c == '-') {
    izid = VlogaRodilnika(drugi);
    if (izid != NAPREJ) return izid;
  }
  if (c == 'd' || c == 0 || c == '-') {
    izid = VlogaDajalnika(drugi);
    if (izid != NAPREJ) return izid;
  }
  return VlogaTozilnika(drugi);
}

int32_t R::DrugiPredmetZveze() {
  const uint8_t oznaka = kandidat->OznakaZaprtja;
  if (oznaka == 0 || oznaka == '*' || static_cast<uint8_t>(SklonZveze()) != oznaka ||
      (c->ZastaviceBesede & BESEDA_PRVA) == 0 || c->Crke1[0] != 'm')
    return NAPREJ;
  T_STANJE_ANALIZE& s = *Kopiraj();
  if (!Zapisi("(*PR4:")) return KONEC;
  s.OznakaZaprtja = '*';
  PrAnaliza1::ZakljuciClen(&s);
  s.Lastnosti &= ~0x100u;
  KorakRazreda();
  Nadaljuj();
  return NAPREJ;
}
