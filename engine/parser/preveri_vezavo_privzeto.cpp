// The valency check of a verbal node without a valency record: a default
// mask of excluded complement classes, widened for the few frequent verbs
// the analyser knows to take no direct object or no clause of a certain
// kind.
#include <initializer_list>

#include "engine/parser/analiza1.h"
#include "engine/parser/oznaka.h"

namespace {

// Tag letter that marks a negated verb form.
constexpr int32_t CRKA_ZANIKANJA = 8;

// Verbs without a direct object, and verbs that take no clause introduced by
// the conjunctions of mask bit 0x80.
constexpr IndeksLemeSL kBrezPredmetaSL[] = {
    LEMA_DRVETI, LEMA_PADATI, LEMA_PRITI,    LEMA_POMAGATI, LEMA_ITI,    LEMA_IZITI,
    LEMA_ODITI,  LEMA_GORETI, LEMA_SEDETI,   LEMA_STRINJATI, LEMA_STATI, LEMA_OSTATI,
    LEMA_LETETI, LEMA_PONEHATI, LEMA_SVETITI, LEMA_RAZMISLJATI,
};
constexpr IndeksLemeSL kBrezVeznikaSL[] = {
    LEMA_BRATI, LEMA_MISLITI, LEMA_JESTI, LEMA_SKUHATI, LEMA_NASTATI, LEMA_OPISATI, LEMA_POJAVLJATI, LEMA_KUPITI,
};
constexpr IndeksLemeOstalih kBrezPredmetaEN[] = {LEMA_EN_SKI, LEMA_EN_STEP};
constexpr IndeksLemeOstalih kBrezVeznikaEN[] = {LEMA_EN_BUY};

// An entry the lexicon did not resolve is 0 in the tables, as is the entry
// of a guessed reading: 0 is never a match.
template <class T, size_t N, class L>
bool MedLemami(int32_t geslo, const T (&indeksi)[N], L lema) {
  if (geslo == 0) return false;
  for (const T i : indeksi)
    if (lema(i) == geslo) return true;
  return false;
}

}  // namespace

int32_t PrAnaliza1::PrivzetaVezava(const TOznakaBesede& branje, T_STANJE_ANALIZE* s) {
  // After a subject-like member (POD, PDL) a verb without a record does not
  // come.
  if (s->Zastavice & 0x3) return 1;
  uint16_t d = s->DovoljenoPrej != 0 ? static_cast<uint16_t>(s->DovoljenoPrej & 0x173) : 0x173;
  const int32_t geslo = branje.idGesla;
  if (kodaJezika == KODA_SL) {
    if (MedLemami(geslo, kBrezPredmetaSL, LemaSL)) d |= 0x08;
    if (MedLemami(geslo, kBrezVeznikaSL, LemaSL)) d |= 0x80;
  } else if (kodaJezika == KODA_EN) {
    if (MedLemami(geslo, kBrezPredmetaEN, LemaOstalih)) d |= 0x08;
    if (MedLemami(geslo, kBrezVeznikaEN, LemaOstalih)) d |= 0x80;
  }
  s->Dovoljeno = d;
  if (oznaka::Crka(Oznaka(branje), CRKA_ZANIKANJA) == 'd') s->Lastnosti |= 0x10000;

  if (s->Zahteva1 == 0 && s->Zahteva2 == 0 && (s->Lastnosti & 0x80) && (d & 0x80)) return 1;
  if ((d & 0x2) && (d & 0x8) && (s->Lastnosti & 0x2)) return 1;
  return IzkljucenoDopolnilo(*s) ? 1 : 0;
}
