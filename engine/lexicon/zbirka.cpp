// The default answers of the lexicon interface.
#include "engine/lexicon/zbirka.h"

#include <atomic>

namespace {

// With its closing 0 the text takes 20 bytes, the size the dictionary look-ups give for a tag
// buffer. Both texts have static storage, so the pointers handed out stay valid and must not be
// freed.
const char kPrazenTag[] = "-------------------";  // 19 dashes
const char kZvezdica[] = "*";

}  // namespace

PrZbirka::~PrZbirka() = default;

// A count of 0 means no readings. The output array is left as the caller had it, so callers must
// go by the count.
int32_t PrZbirka::NajdiPogostoBesedo(const char*, TOznakaBesede*, uint64_t) { return 0; }
int32_t PrZbirka::NajdiBesedo(const char*, TOznakaBesede*, uint64_t, int32_t, int32_t) { return 0; }
int32_t PrZbirka::NajdiVecbesedneEnote(uint32_t, const TOznakaBesede*, const int32_t*, const int32_t*,
                                       TOznakaBesede*, int32_t, int32_t, const PrPodatkiBesedila*,
                                       const char*) {
  return 0;
}
int32_t PrZbirka::VrniIdOznake(const char*) { return 0; }
int32_t PrZbirka::UgibajPoKoncnici(const char*, TOznakaBesede*, uint64_t) { return 0; }
// This and the other text answers down to TvoriObliko return a placeholder instead of null: the
// result can be read at once, but a caller has to recognise the placeholder to know there was no
// answer.
const char* PrZbirka::VrniOznako(uint32_t) { return kPrazenTag; }
const char* PrZbirka::VrniLemo(int32_t, const char*, int32_t, int32_t) { return kZvezdica; }
const char* PrZbirka::VrniBesediloOpisa(int32_t) { return kZvezdica; }
const char* PrZbirka::TvoriObliko(int32_t, const char*, int32_t*) { return kZvezdica; }
// Unlike VrniBesediloGesla, this default does not put a 0 into the buffer, so after a return of 0
// the buffer still holds whatever the caller left there.
int32_t PrZbirka::TvoriOblikoVMedpomnilnik(int32_t, const char*, char*, uint64_t, int32_t*, uint64_t) {
  return 0;
}
int32_t PrZbirka::VrniPovezaneLeme(int32_t, int32_t*, int32_t*) { return 0; }
int32_t PrZbirka::VrniZastaviceGesla(int32_t) { return 0; }
int32_t PrZbirka::VrniDodatneZastaviceGesla(int32_t) { return 0; }
int32_t PrZbirka::NajdiLemo(const char*, char) { return 0; }
int32_t PrZbirka::VrniLemeOpisa(int32_t, int32_t*, uint64_t) { return 0; }
int32_t PrZbirka::VrniVrednostiGesla(int32_t, int32_t*) { return 0; }
int32_t PrZbirka::VrniSorodneLeme(int32_t, int32_t*, int32_t*, int32_t) { return 0; }
// The ST, BE and GE look-ups report a missing entry as null, not as "*", so the result must be
// tested before it is read.
const char* PrZbirka::NajdiVnosST(const char*) { return nullptr; }
int32_t PrZbirka::DodajVnosST(const char*, const char*, PrZbirka*) { return 0; }
const char* PrZbirka::NajdiVnosBE(const char*) { return nullptr; }
int32_t PrZbirka::DodajVnosBE(const char*, const char*, PrZbirka*) { return 0; }
const char* PrZbirka::NajdiVnosGE(int32_t, int32_t) { return nullptr; }
int32_t PrZbirka::DodajVnosGE(int32_t, const char*, PrZbirka*) { return 0; }
int32_t PrZbirka::NajdiVecbesedniVnos(const PrPodatkiBesedila*, int32_t, int32_t, char*, char*) { return 0; }
int32_t PrZbirka::NajdiVzorcniVnos(const char*, const PrPodatkiBesedila*, int32_t, int32_t, const int32_t**,
                                   const int32_t**, const int32_t**) {
  return 0;
}
int32_t PrZbirka::VrniSeznamVnosov(const T_VNOSSEZNAMA** seznam) {
  // Clearing the pointer keeps a caller from following an old list address; a null argument is
  // accepted and just yields the count 0.
  if (seznam) *seznam = nullptr;
  return 0;
}
// The answer is 0 for any id, not the id passed in.
int32_t PrZbirka::PreslikajId(int32_t) { return 0; }
int32_t PrZbirka::VrniGeslaBesede(const char*, int32_t*, uint64_t, uint64_t*, uint64_t*, int32_t*, uint64_t) {
  return 0;
}
int32_t PrZbirka::VrniBesediloGesla(int32_t, char* medpomnilnik, int32_t dolzina, const char*, int32_t) {
  // The buffer becomes an empty text, which needs one byte of room: with a length of 0 or less
  // nothing is written.
  if (medpomnilnik && dolzina > 0) medpomnilnik[0] = 0;
  return 0;
}
int32_t PrZbirka::NajdiGesloPoVzorcu(const char*, int32_t*, int32_t*) { return 0; }
int32_t PrZbirka::VrniPareLeme(int32_t, int32_t*, void*, int32_t*, int32_t*) { return 0; }
int32_t PrZbirka::VrniVezaveGesla(int32_t, T_VEZAVEGESLA*) { return 0; }
int32_t PrZbirka::VrniVezaveLeme(int32_t, T_VEZAVEGESLA*) { return 0; }
int32_t PrZbirka::VrniLastnostiOpisa(int32_t, int32_t*, uint8_t*, char*, int32_t*, int32_t*, int32_t*) {
  return 0;
}
int32_t PrZbirka::VrniSorodneOpise(int32_t, int32_t*, int32_t*, int32_t) { return 0; }
int32_t PrZbirka::VrniLemoGesla(uint32_t) { return 0; }
int32_t PrZbirka::VrniPosebniId(int32_t) { return 0; }
int32_t PrZbirka::RazstaviKrcitev(const char*, T_KRCITEV*) { return 0; }
const char* PrZbirka::SestaviKrcitev(const char*, const char*) { return nullptr; }
int32_t PrZbirka::VrniDatumZbirke() { return 0; }
int32_t PrZbirka::VrniOznakeBesede(const char*, int32_t*, uint64_t, uint64_t*, uint64_t*, int32_t*, uint64_t) {
  return 0;
}
int32_t PrZbirka::VrniPrviSeznamOpisa(int32_t, int32_t*, int32_t) { return 0; }
int32_t PrZbirka::VrniDrugiSeznamOpisa(int32_t, int32_t*, int32_t*, int32_t) { return 0; }
int32_t PrZbirka::NajdiOpisPoBesedilu(const char*) { return 0; }
int32_t PrZbirka::VrniKrajevneZveze(int32_t, uint64_t*, uint64_t*, int32_t, char*, uint64_t) { return 0; }
int32_t PrZbirka::VrniSorodneBesede(int32_t, uint64_t*, uint64_t*, int32_t, char*, uint64_t) { return 0; }

uint64_t PrZbirka::NovaIdentiteta() {
  // Counting starts at 1, so 0 is not handed out: the first call returns 1 and leaves 2. Every
  // PrZbirka takes a number through its identitetaPodatkov initialiser, possibly on several
  // threads; the atomic add keeps the numbers distinct, and relaxed order is enough because no
  // other data is published through the counter.
  static std::atomic<uint64_t> naslednja{1};
  return naslednja.fetch_add(1, std::memory_order_relaxed);
}
