// Dictionary forwarding of the common lexicon base. Look-ups ask the user's
// dictionary first, then the pair's shared one, and skip a dictionary the
// lexicon has not got; the unit, pattern, list and id-map look-ups belong to
// the shared dictionary alone. Additions go to the user's dictionary, which
// rewrites its file.
//
// Additions change the user dictionary's tables and string pool in place,
// and the lexicon objects of all connections of a pair share that
// dictionary, so every use of it holds the pair's dictionary lock: shared
// for look-ups, alone for additions. A text found in the user dictionary is
// copied into this object's buffers before the lock is let go. The shared
// dictionary never changes after loading and is read in place.
#include <cstring>
#include <mutex>

#include "engine/lexicon/uporabniski_slovar.h"
#include "engine/lexicon/zbirka0.h"

static_assert(DOLZINA_VNOSA_SLOVARJA == PrUporabniskiSlovar::NAJDALJSE_BESEDILO + 1,
              "a buffer holds the longest dictionary text");

namespace {

std::shared_lock<std::shared_mutex> Bralec(std::shared_mutex* zaklep) {
  return zaklep != nullptr ? std::shared_lock<std::shared_mutex>(*zaklep) : std::shared_lock<std::shared_mutex>();
}

std::unique_lock<std::shared_mutex> Pisec(std::shared_mutex* zaklep) {
  return zaklep != nullptr ? std::unique_lock<std::shared_mutex>(*zaklep) : std::unique_lock<std::shared_mutex>();
}

// Appends a value to the joined texts in `medpomnilnik` (`dolzina` bytes),
// after a "$" when it already holds one. A value that does not fit whole is
// left out, so that no value is ever handed out cut.
void Pripni(char* medpomnilnik, size_t dolzina, const char* vrednost) {
  if (vrednost == nullptr) return;
  const size_t imamo = std::strlen(medpomnilnik);
  const size_t locilo = imamo > 0 ? 1 : 0;
  const size_t n = std::strlen(vrednost);
  if (imamo + locilo + n + 1 > dolzina) return;
  if (locilo != 0) medpomnilnik[imamo] = '$';
  std::memcpy(medpomnilnik + imamo + locilo, vrednost, n + 1);
}

}  // namespace

const char* PrZbirka0::NajdiVnosST(const char* beseda) {
  if (uporabniskiSlovar != nullptr) {
    auto zaklep = Bralec(zaklepSlovarja);
    const char* zamenjava = uporabniskiSlovar->NajdiVnosST(beseda);
    if (zamenjava != nullptr && std::strlen(zamenjava) < sizeof vnosST_) {
      std::memcpy(vnosST_, zamenjava, std::strlen(zamenjava) + 1);
      return vnosST_;
    }
  }
  return skupniSlovar != nullptr ? skupniSlovar->NajdiVnosST(beseda) : nullptr;
}

const char* PrZbirka0::NajdiVnosBE(const char* kljuc) {
  vnosiBE_[0] = 0;
  if (uporabniskiSlovar != nullptr) {
    auto zaklep = Bralec(zaklepSlovarja);
    Pripni(vnosiBE_, sizeof vnosiBE_, uporabniskiSlovar->NajdiVnosBE(kljuc));
  }
  if (skupniSlovar != nullptr) Pripni(vnosiBE_, sizeof vnosiBE_, skupniSlovar->NajdiVnosBE(kljuc));
  return vnosiBE_[0] != 0 ? vnosiBE_ : nullptr;
}

const char* PrZbirka0::NajdiVnosGE(int32_t idGesla, int32_t idOznake) {
  vnosiGE_[0] = 0;
  if (uporabniskiSlovar != nullptr) {
    auto zaklep = Bralec(zaklepSlovarja);
    Pripni(vnosiGE_, sizeof vnosiGE_, uporabniskiSlovar->NajdiVnosGE(idGesla, idOznake));
  }
  if (skupniSlovar != nullptr) Pripni(vnosiGE_, sizeof vnosiGE_, skupniSlovar->NajdiVnosGE(idGesla, idOznake));
  return vnosiGE_[0] != 0 ? vnosiGE_ : nullptr;
}

int32_t PrZbirka0::NajdiVecbesedniVnos(const PrPodatkiBesedila* podatki, int32_t stavek, int32_t prvaBeseda,
                                       char* besediloEnote, char* oznaka) {
  if (uporabniskiSlovar != nullptr) {
    auto zaklep = Bralec(zaklepSlovarja);
    const int32_t n = uporabniskiSlovar->NajdiVecbesedniVnos(podatki, stavek, prvaBeseda, besediloEnote, oznaka, this);
    if (n != 0) return n;
  }
  return skupniSlovar != nullptr
             ? skupniSlovar->NajdiVecbesedniVnos(podatki, stavek, prvaBeseda, besediloEnote, oznaka, this)
             : 0;
}

int32_t PrZbirka0::NajdiVzorcniVnos(const char* besedilo, const PrPodatkiBesedila* podatki, int32_t stavek,
                                    int32_t prvaBeseda, const int32_t** vrste, const int32_t** polozaji,
                                    const int32_t** vrednosti) {
  return skupniSlovar != nullptr ? skupniSlovar->NajdiVzorcniVnos(besedilo, podatki, stavek, prvaBeseda, vrste,
                                                                   polozaji, vrednosti, this)
                                 : 0;
}

int32_t PrZbirka0::VrniSeznamVnosov(const T_VNOSSEZNAMA** seznam) {
  return skupniSlovar != nullptr ? skupniSlovar->VrniSeznamVnosov(seznam) : 0;
}

int32_t PrZbirka0::PreslikajId(int32_t id) { return skupniSlovar != nullptr ? skupniSlovar->PreslikajId(id) : 0; }

int32_t PrZbirka0::DodajVnosST(const char* beseda, const char* zamenjava, PrZbirka* zbirka) {
  if (uporabniskiSlovar == nullptr) return -1;
  auto zaklep = Pisec(zaklepSlovarja);
  return uporabniskiSlovar->DodajST(beseda, zamenjava, zbirka != nullptr ? zbirka : this);
}

int32_t PrZbirka0::DodajVnosBE(const char* kljuc, const char* vrednost, PrZbirka* zbirka) {
  if (uporabniskiSlovar == nullptr) return -1;
  auto zaklep = Pisec(zaklepSlovarja);
  return uporabniskiSlovar->DodajBE(kljuc, vrednost, zbirka != nullptr ? zbirka : this);
}

int32_t PrZbirka0::DodajVnosGE(int32_t idGesla, const char* vrednost, PrZbirka* zbirka) {
  if (uporabniskiSlovar == nullptr) return -1;
  auto zaklep = Pisec(zaklepSlovarja);
  return uporabniskiSlovar->DodajGE(idGesla, vrednost, zbirka != nullptr ? zbirka : this);
}
