/*
 * Cuts a line into letter-run tokens, classifies how a token is capitalised, and answers questions
 * about a word from a lexicon loaded once. The constructor loads the data into buffers held in
 * Podatki, builds a PrZbirka2 over them and sets ok_; the queries give a failure result when it is
 * false. Each query converts its UTF-8 word with lexc::VEntitete, looks it up into the shared
 * branja buffer and filters the readings by case flag, lemma or tag. Every lookup overwrites that
 * buffer, so one Leksikon must not serve two threads at once.
 */
#include "tools/lexcov/pokritost.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/core/kopica.h"
#include "base/core/sinhronizator.h"
#include "base/core/znaki.h"
#include "engine/lexicon/koncnice.h"
#include "engine/lexicon/pogoste_besede.h"
#include "engine/lexicon/zbirka2.h"
#include "tools/lexc/vir.h"

namespace lexcov {
namespace {

// Decodes one UTF-8 character at `i` (advancing it); malformed bytes give
// U+FFFD, characters beyond the BMP too (no word letter lies there).
char16_t Znak(const std::string& s, size_t* i) {
  const unsigned char b = s[*i];
  // The lead byte gives the length; a stray continuation byte gets length 1 and is turned into
  // U+FFFD at the end, as is a sequence cut off by the end of the string.
  size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
  if (*i + n > s.size()) n = 1;
  uint32_t z = n == 1 ? b : n == 2 ? (b & 0x1Fu) : n == 3 ? (b & 0x0Fu) : (b & 0x07u);
  for (size_t k = 1; k < n; ++k) {
    const unsigned char c = s[*i + k];
    // Only the lead byte is consumed here, so decoding resumes at the byte that broke the sequence
    // and a letter standing there is not lost.
    if ((c & 0xC0) != 0x80) {
      *i += 1;
      return u'\uFFFD';
    }
    // Each continuation byte adds six bits: "š" is C5 A1, so 0x05 shifted by six plus 0x21 gives
    // 0x161.
    z = (z << 6) | (c & 0x3Fu);
  }
  *i += n;
  if (n == 1 && b >= 0x80) return u'\uFFFD';
  return z < 0x10000 ? char16_t(z) : u'\uFFFD';
}

bool JeCrka(char16_t z) { return z != u'\uFFFD' && JeZnakVrste(z, plat::C1_ALPHA); }
bool JeVelika(char16_t z) { return JeZnakVrste(z, plat::C1_UPPER); }

// Every decoded character becomes exactly one unit, so the size of the result is a character
// count, which VrniZapis relies on.
std::u16string Siroko(const std::string& s) {
  std::u16string izhod;
  for (size_t i = 0; i < s.size();) izhod.push_back(Znak(s, &i));
  return izhod;
}

}  // namespace

std::vector<Beseda> Besede(const std::string& vrstica) {
  std::vector<Beseda> besede;
  Beseda trenutna;
  for (size_t i = 0; i < vrstica.size();) {
    // Znak moves `i` past the character, so the bytes from here to `i` are the letter as it stood
    // in the line and are copied without re-encoding.
    const size_t zacetek = i;
    const char16_t z = Znak(vrstica, &i);
    if (JeCrka(z)) {
      trenutna.besedilo.append(vrstica, zacetek, i - zacetek);
    } else if (!trenutna.besedilo.empty()) {
      // The character that ends the run decides the flag, so "npr." sets it and "npr ." does not.
      // A run that reaches the end of the line is added after the loop with the flag false.
      trenutna.pika = z == u'.';
      besede.push_back(std::move(trenutna));
      trenutna = Beseda();
    }
  }
  if (!trenutna.besedilo.empty()) besede.push_back(std::move(trenutna));
  return besede;
}

Zapis VrniZapis(const std::string& beseda) {
  const std::u16string s = Siroko(beseda);
  size_t velikih = 0;
  for (char16_t z : s) velikih += JeVelika(z) ? 1 : 0;
  if (velikih == 0) return Zapis::MALE;
  // A single capital such as "Č" is left to the next test and counts as capitalised, not as all
  // capitals. An empty string has already returned MALE, so s[0] below exists.
  if (velikih == s.size() && s.size() > 1) return Zapis::VSE_VELIKE;
  if (velikih == 1 && JeVelika(s[0])) return Zapis::VELIKA_ZACETNICA;
  return Zapis::MESANO;
}

// Owns the memory that the loader fills and PrZbirka2 is given pointers to, so these buffers must
// not be resized or moved while `z` lives. `branja` is scratch space for one lookup, at most 400
// readings.
struct Leksikon::Podatki {
  std::vector<char> tabela = std::vector<char>(VELIKOST_TABELE_OZNAK + REZERVA_TABELE_OZNAK);
  RNevarenOdsek zaklep{0};
  std::vector<TOznakaBesede> pogosta = std::vector<TOznakaBesede>(STEVILO_POGOSTIH_BRANJ);
  uint64_t prvi[STEVILO_POGOSTIH] = {}, stevila[STEVILO_POGOSTIH] = {};
  uint8_t* slika = nullptr;
  uint64_t velikostSlike = 0;
  int32_t stanje = 0;
  std::u16string mapa;
  T_LTXNASTAVITVE nastavitve;
  std::unique_ptr<PrZbirka2> z;
  std::vector<TOznakaBesede> branja = std::vector<TOznakaBesede>(400);
};

Leksikon::Leksikon(const std::string& mapa) : p_(std::make_unique<Podatki>()) {
  p_->mapa = Siroko(mapa);
  if (!p_->mapa.empty() && p_->mapa.back() != u'/') p_->mapa += u'/';
  // The settings keep a bare pointer into `mapa`, so the string is completed with its slash first
  // and must not change afterwards.
  p_->nastavitve.potZbirke = p_->mapa.c_str();
  p_->nastavitve.slovarVPomnilniku = 1;
  const auto zacetek = std::chrono::steady_clock::now();
  const int32_t r = PrZbirka2::NaloziSkupnePodatke(
      &p_->nastavitve, KODA_SL, KODA_SL, p_->tabela.data(), &p_->zaklep, nullptr, nullptr, nullptr, &p_->stanje,
      VrniPogosteBesede(KODA_SL), p_->prvi, p_->stevila, p_->pogosta.data(), &p_->slika, &p_->velikostSlike,
      VrniTabeloKoncnic(KODA_SL));
  p_->z = std::make_unique<PrZbirka2>(&p_->nastavitve, KODA_SL, KODA_SL, VrniPogosteBesede(KODA_SL), p_->prvi,
                                      p_->stevila, p_->pogosta.data(), p_->slika, p_->velikostSlike,
                                      VrniTabeloKoncnic(KODA_SL));
  // The time covers loading and construction, not the IndeksirajKoncnice call below.
  sekunde_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacetek).count();
  p_->z->tabelaOznak = p_->tabela.data();
  p_->z->zaklepOznak = &p_->zaklep;
  p_->z->stanjeNalaganja = p_->stanje;
  p_->z->IndeksirajKoncnice();
  // Both the loader's result and the state of the constructed object must be zero.
  ok_ = r == 0 && p_->z->stanje == 0;
}

Leksikon::~Leksikon() {
  // `z` was built over `pogosta` and `slika`, so it has to go before the next two calls release
  // what they hold.
  p_->z.reset();
  PrZbirka0::SprostiPogosteBesede(p_->pogosta.data());
  SprostiPomnilnik(p_->slika);
}

std::vector<int32_t> Leksikon::Zastavice(const std::string& beseda) {
  std::vector<int32_t> zastavice;
  std::string entitete;
  if (!ok_ || !lexc::VEntitete(beseda, &entitete)) return zastavice;
  const int32_t n = p_->z->NajdiBesedo(entitete.c_str(), p_->branja.data(), p_->branja.size(), 1, 0);
  // A result of zero or less leaves the list empty. There is one flag per reading, so the same
  // flag can repeat.
  for (int32_t i = 0; i < n; ++i) zastavice.push_back(p_->z->VrniZastaviceGesla(p_->branja[size_t(i)].idGesla));
  return zastavice;
}

// Whatever passes the strict check also passes the lenient one, which lets the coverage count add
// a strict hit to both totals.
bool Leksikon::Sprejeta(const std::string& beseda, bool prvaVPovedi, bool strogo) {
  const std::vector<int32_t> zastavice = Zastavice(beseda);
  if (zastavice.empty()) return false;
  const Zapis zapis = VrniZapis(beseda);
  // Lower case is treated alike in both modes: "ljubljana" is refused even leniently when its
  // entry is a proper name.
  if (zapis == Zapis::MALE) {
    for (int32_t z : zastavice)
      if (z == 0) return true;
    return false;
  }
  if (!strogo || (prvaVPovedi && zapis == Zapis::VELIKA_ZACETNICA)) return true;
  // Inside a sentence the flag must match the spelling: "Nato" needs 1, so an entry written in
  // capitals, flag 2, does not answer. A one-byte token such as "A" is classed as capitalised, so
  // flag 2 is taken for it too.
  const int32_t potrebna = zapis == Zapis::VELIKA_ZACETNICA ? 1 : zapis == Zapis::VSE_VELIKE ? 2 : 4;
  for (int32_t z : zastavice)
    if (z == potrebna || (zapis == Zapis::VELIKA_ZACETNICA && z == 2 && beseda.size() == 1)) return true;
  return false;
}

// The first reading whose lemma and tag both fit decides the result: with `tvori` a wrong
// generated form is reported at once and later readings are not tried.
std::string Leksikon::Preveri(const std::string& oblika, const std::string& lema, const std::string& vzorec,
                              bool tvori) {
  std::string e, l;
  if (!ok_ || !lexc::VEntitete(oblika, &e) || !lexc::VEntitete(lema, &l)) return "not a valid word";
  const int32_t n = p_->z->NajdiBesedo(e.c_str(), p_->branja.data(), p_->branja.size(), 1, 0);
  if (n <= 0) return "unknown";
  std::string najdene;
  for (int32_t i = 0; i < n; ++i) {
    const TOznakaBesede& b = p_->branja[size_t(i)];
    const char* lemaBranja = p_->z->VrniLemo(b.idGesla, nullptr, 0, 0);
    const char* oznaka = p_->z->VrniOznako(b.idOznake);
    if (lemaBranja == nullptr || oznaka == nullptr) continue;
    najdene += std::string(" ") + lexc::VUtf8(lemaBranja) + "/" + oznaka;
    if (l != lemaBranja) continue;
    // A pattern longer than the tag fails here, which also keeps the index within the tag. "Some-"
    // needs a tag of at least five letters that starts with "Some".
    bool ustreza = std::strlen(oznaka) >= vzorec.size();
    for (size_t k = 0; ustreza && k < vzorec.size(); ++k) ustreza = vzorec[k] == '-' || vzorec[k] == oznaka[k];
    if (!ustreza) continue;
    if (!tvori) return "";
    int32_t idOznake = -1;
    const char* tvorjena = p_->z->TvoriObliko(p_->z->VrniLemoGesla(uint32_t(b.idGesla)), oznaka, &idOznake);
    if (tvorjena != nullptr && e == tvorjena) return "";
    return std::string("generates ") + (tvorjena ? lexc::VUtf8(tvorjena) : "nothing") + " for " + oznaka;
  }
  return "no such reading; readings:" + najdene;
}

std::vector<std::pair<std::string, std::string>> Leksikon::Branja(const std::string& beseda) {
  std::vector<std::pair<std::string, std::string>> branja;
  std::string e;
  if (!ok_ || !lexc::VEntitete(beseda, &e)) return branja;
  const int32_t n = p_->z->NajdiBesedo(e.c_str(), p_->branja.data(), p_->branja.size(), 1, 0);
  for (int32_t i = 0; i < n; ++i) {
    const TOznakaBesede& b = p_->branja[size_t(i)];
    const char* lema = p_->z->VrniLemo(b.idGesla, nullptr, 0, 0);
    const char* oznaka = p_->z->VrniOznako(b.idOznake);
    if (lema != nullptr && oznaka != nullptr) branja.emplace_back(lexc::VUtf8(lema), oznaka);
  }
  return branja;
}

bool Leksikon::RazresiVzorec(const std::string& vzorec) {
  // The pattern is "lemma+tag pattern"; the word looked up is the lemma
  // without its sense ("v (m)" -> "v", "med d (t)" -> "med"). A reading
  // answers when its entry's lemma is the whole lemma part and its tag
  // begins with the tag pattern up to its '*'.
  std::string e;
  if (!ok_ || !lexc::VEntitete(vzorec, &e)) return false;
  const size_t plus = e.find('+');
  if (plus == std::string::npos || plus == 0) return false;
  const std::string lema = e.substr(0, plus);
  // Without a '*' the length wraps to a huge value and substr stops at the end, so the whole rest
  // is the tag. In "v (m)+D*" the plus is at 5 and the star at 7, giving length 1 and "D".
  const std::string oznaka = e.substr(plus + 1, e.find('*', plus) - plus - 1);
  size_t konec = lema.size();
  // The earliest marker wins and a missing one, being npos, changes nothing: in "med d (t)" " ("
  // is at 5 and " d " at 3, so "med" is looked up.
  for (const char* rez : {" (", " d ", " m "}) konec = std::min(konec, lema.find(rez));
  const std::string beseda = lema.substr(0, konec);
  const int32_t n = p_->z->NajdiBesedo(beseda.c_str(), p_->branja.data(), p_->branja.size(), 1, 0);
  for (int32_t i = 0; i < n; ++i) {
    const TOznakaBesede& b = p_->branja[size_t(i)];
    const char* lemaBranja = p_->z->VrniLemo(b.idGesla, nullptr, 0, 0);
    const char* t = p_->z->VrniOznako(b.idOznake);
    if (lemaBranja != nullptr && t != nullptr && lema == lemaBranja && std::strncmp(t, oznaka.c_str(), oznaka.size()) == 0)
      return true;
  }
  return false;
}

}  // namespace lexcov
