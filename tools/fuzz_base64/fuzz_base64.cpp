// Differential fuzzing of Base64 decoding: the text decoded at once, decoded
// in two pieces, and read through RBase64Tok must give the same bytes (up to
// the first padded group, where each of them stops).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/io/base64.h"
#include "base/io/pom_datoteka.h"

namespace {

std::string Dekodiraj(RBase64& b, const std::string& besedilo, bool* konec) {
  std::string izhod(besedilo.size() + 3, 0);
  izhod.resize(b.Dekodiraj(besedilo.c_str(), izhod.data(), konec));
  return izhod;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string besedilo(reinterpret_cast<const char*>(data), size);
  besedilo = besedilo.substr(0, besedilo.find('\0'));
  bool konec;
  RBase64 naenkrat;
  const std::string celo = Dekodiraj(naenkrat, besedilo, &konec);

  // In two pieces: the second piece only when the first did not stop at a
  // padded group (the first call then used up its text).
  const size_t pol = besedilo.size() / 2;
  RBase64 poKosih;
  std::string kosi = Dekodiraj(poKosih, besedilo.substr(0, pol), &konec);
  if (!konec) kosi += Dekodiraj(poKosih, besedilo.substr(pol), &konec);
  if (kosi != celo) abort();

  RPomDatoteka vir;
  vir.Zapisi(besedilo.data(), besedilo.size());
  vir.Premakni(0, IZHODISCE_ZACETEK);
  RBase64Tok tok(19, &vir);
  std::string prebrano(besedilo.size() + 3, 0);
  prebrano.resize(tok.Preberi(prebrano.data(), prebrano.size()));
  if (prebrano != celo) abort();
  tok.OdklopiTok();
  return 0;
}
