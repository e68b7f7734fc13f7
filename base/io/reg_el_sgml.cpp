/*
 * Matches pattern elements against 8-bit text one decoded character at a time, so a complete
 * reference and the character it stands for are treated alike. Elements with a pattern text decode
 * it once, in the constructor. The tests for single characters go through EnZnak, which reads the
 * character at p, applies the test and sets the interval. Literals and alternations walk the text
 * themselves, and the run boundaries look at both sides of p without consuming anything.
 * LahkoZacne is a prefilter for Razcleni, so it may let through too much but must not refuse a
 * possible match.
 */
#include "base/io/reg_el_sgml.h"

#include <cstring>

#include "base/core/entitete.h"
#include "base/core/primerjava.h"
#include "base/core/znaki.h"

namespace {

// Entity text (up to its first 0 within the length) decoded into a string.
void PretvoriVNiz(RNizU& cilj, const char* besedilo, uint64_t dolzina) {
  // A null text, or a buffer that cannot be prepared below, leaves the target as it was.
  if (!besedilo) return;
  uint64_t n = 0;
  while (n < dolzina && besedilo[n] != 0) ++n;
  RNizU medpomnilnik;
  // A reference never decodes to more units than its bytes, except a numeric
  // one above U+FFFF (two units for at least four bytes).
  if (medpomnilnik.Pripravi(n + 1, true) < 0) return;
  char16_t* izhod = const_cast<char16_t*>(medpomnilnik.Besedilo());
  const uint64_t zapisanih = PretvoriAvUZEntitetami(izhod, n + 1, besedilo, n, 0);
  cilj.Dodeli(izhod, zapisanih);
}

// Line feed and form feed are settled by the flag before the class test, because C1_SPACE contains
// both and would accept them without it. A carriage return still counts as white space either way.
bool JeBelaEnota(char16_t c, uint32_t zastavice) {
  if (c == 10 || c == 12) return (zastavice & REGEL_PRELOMJEPRESLEDEK) != 0;
  return JeZnakVrste(c, plat::C1_SPACE);
}

constexpr plat::WORD CRKA_ALI_STEVKA = plat::C1_ALPHA | plat::C1_UPPER | plat::C1_LOWER | plat::C1_DIGIT;

bool JeCrkaAliStevka(char16_t c) { return JeZnakVrste(c, CRKA_ALI_STEVKA); }

// The second unit must be 0, so an allowed sign followed by a combining mark is refused. The empty
// character fails too, since the loop ends before it compares the closing 0.
bool EnaEnotaIzMed(const char16_t* znak, const char* dovoljeni) {
  if (znak[1] != 0 || znak[0] >= 0x80) return false;
  for (const char* d = dovoljeni; *d; ++d)
    if (znak[0] == static_cast<char16_t>(*d)) return true;
  return false;
}

// Decodes the character at p for a one-character element; false at the limit
// or a 0 byte.
bool Preberi(const char* besedilo, uint64_t p, uint64_t meja, uint64_t* konec, char16_t (&znak)[4]) {
  // On false neither the end nor the character is written, so callers must check the result before
  // using them.
  if (p >= meja || besedilo[p] == 0) return false;
  DekodirajZnakSGML(besedilo, p, meja, konec, znak);
  return true;
}

// One-character elements that only test the decoded character share this.
template <class Test>
bool EnZnak(RRegElementP<char>& e, const char* besedilo, uint64_t p, uint64_t meja, Test test) {
  // The test runs only when a character was read, so a negated element cannot match at a 0 byte or
  // at the limit. For "&amp;" at p = 5 a passed test gives the interval {5, 10}, a failed one {6,
  // 5}.
  uint64_t konec;
  char16_t znak[4];
  if (Preberi(besedilo, p, meja, &konec, znak) && test(znak)) {
    e.interval = {p, konec};
    return true;
  }
  e.interval = {p + 1, p};
  return false;
}

// The buffers hold four units; at most three are counted, so a full character without a 0 among
// them still ends within the buffer.
uint64_t Dolzina(const char16_t* znak) {
  uint64_t n = 0;
  while (n < 3 && znak[n] != 0) ++n;
  return n;
}

// The lower case of the bytes 1 to 127 under a locale. Every element asks
// for the same two locales (its own and the neutral one), so each thread
// keeps the last few tables rather than work them out per element.
const char16_t* MaleCrkeASCII(plat::LCID jezik) {
  // The flag is needed beside the locale because 0 is itself a locale that is asked for, and an
  // unused slot also holds 0.
  struct T_TABELA {
    bool izracunana = false;
    plat::LCID jezik = 0;
    char16_t mala[128] = {};
  };
  thread_local T_TABELA tabele[4];
  thread_local unsigned naslednja = 0;
  for (const T_TABELA& t : tabele)
    if (t.izracunana && t.jezik == jezik) return t.mala;
  // Slots are replaced in turn, so a table pointer is good only until later calls on the same
  // thread reuse its slot.
  T_TABELA& t = tabele[naslednja++ % 4];
  for (unsigned b = 1; b < 128; ++b) t.mala[b] = VMaloCrko(static_cast<char16_t>(b), jezik);
  t.jezik = jezik;
  t.izracunana = true;
  return t.mala;
}

}  // namespace

// Only plain ASCII bytes other than '&' are decided: such a byte decodes to
// itself as the character's first unit, which the elements compare with a
// unit as it is or with both lower-cased under the element's locale; a byte
// is in when either could hold under that locale, the user default or plain
// ASCII case. An entity or a code-page letter may decode to anything.
bool RZacetniBajtiSGML::Vsebuje(char znak, const char16_t* enote, uint64_t n, plat::LCID jezik) {
  // The table is tied to the locale alone. The units passed in must therefore stay the same after
  // the first question, or the answers would describe the old ones.
  if (!izracunano || jezikTabele != jezik) {
    auto ascii = [](char16_t c) { return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c - 'A' + 'a') : c; };
    std::memset(biti, 0, sizeof biti);
    auto dodaj = [&](unsigned b) { biti[b / 8] = static_cast<uint8_t>(biti[b / 8] | (1u << (b % 8))); };
    dodaj(0);
    dodaj('&');
    for (unsigned b = 0x80; b < 256; ++b) dodaj(b);
    const plat::LCID lokali[2] = {jezik, 0};
    char16_t mala[2][128];
    // Both tables are copied because the second call may reuse the slot that the first one
    // returned.
    for (int l = 0; l < 2; ++l) std::memcpy(mala[l], MaleCrkeASCII(lokali[l]), sizeof mala[l]);
    for (uint64_t i = 0; i < n; ++i) {
      // The same replacement is made when literals are compared without case, before the
      // lower-casing.
      const char16_t u = enote[i] == 0x01D1 ? 0x01D2 : enote[i];
      const char16_t mu[2] = {VMaloCrko(u, lokali[0]), VMaloCrko(u, lokali[1])};
      // For the unit 'K' (75) this sets bit 3 of biti[9], and for its small form 'k' (107) bit 3
      // of biti[13]. Both are set whatever the match flags, as LahkoZacne is not given them.
      for (unsigned b = 1; b < 128; ++b)
        if (u == b || ascii(u) == ascii(static_cast<char16_t>(b)) || mu[0] == mala[0][b] || mu[1] == mala[1][b])
          dodaj(b);
    }
    jezikTabele = jezik;
    izracunano = true;
  }
  // Without the unsigned cast a byte from 0x80 up could become a huge index where char is signed.
  const auto b = static_cast<unsigned char>(znak);
  return (biti[b / 8] >> (b % 8)) & 1u;
}

RRegElZnakSGML::RRegElZnakSGML(const char* besedilo, uint64_t dolzina, bool n) : negacija(n) {
  if (dolzina == 0 || !besedilo || besedilo[0] == 0) return;
  uint64_t konec;
  char16_t kode[4];
  DekodirajZnakSGML(besedilo, 0, dolzina, &konec, kode);
  znak.Dodeli(kode, Dolzina(kode));
}

bool RRegElZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) {
  return EnZnak(*this, besedilo, p, meja, [&](const char16_t* kode) {
    // The whole character is compared with its length, so a letter with a combining mark does not
    // equal the bare letter.
    const uint64_t n = Dolzina(kode);
    const bool enako = (zastavice & REGEL_BREZVELIKOSTI)
                           ? PrimerjajBrezVelikosti(kode, n, znak.Besedilo(), znak.Dolzina(), jezik) == 0
                           : PrimerjajBinarno(kode, n, znak.Besedilo(), znak.Dolzina()) == 0;
    return enako != (negacija != 0);
  });
}

bool RRegElZnakSGML::LahkoZacne(char z) const {
  // A negated element accepts nearly everything, so the table of its own character cannot rule out
  // a byte.
  return negacija != 0 || zacetni.Vsebuje(z, znak.Besedilo(), znak.Dolzina(), jezik);
}

RRegElNizSGML::RRegElNizSGML(const char* besedilo, uint64_t dolzina) { PretvoriVNiz(niz, besedilo, dolzina); }

bool RRegElNizSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) {
  const uint64_t n = niz.Dolzina();
  const char16_t* l = niz.Besedilo();
  // An empty literal succeeds with an empty match, even at the limit.
  if (n == 0) return Uspeh(p, p);
  // The shortcut below is left out when case is ignored, because there unequal first units may
  // still be equal once lower-cased.
  const bool brez = (zastavice & REGEL_BREZVELIKOSTI) != 0;
  // A plain byte that differs from the first unit cannot start the literal
  // (alternations of many literals ask this at every position).
  if (!brez && p < meja && besedilo[p] != '&' && besedilo[p] != 0 &&
      static_cast<char16_t>(static_cast<int16_t>(static_cast<signed char>(besedilo[p]))) != l[0])
    return Neuspeh(p);
  uint64_t konec = p;
  uint64_t i = 0;
  while (konec < meja && besedilo[konec] != 0) {
    char16_t znak[4];
    // The decoder moves konec past the whole character. If the literal ends inside a character of
    // several units, the match still covers all of that character, so it never stops in the middle
    // of a reference.
    DekodirajZnakSGML(besedilo, konec, meja, &konec, znak);
    for (int j = 0; j < 3 && znak[j] != 0 && i < n; ++j, ++i) {
      const char16_t a = brez ? VMaloCrko(znak[j] == 0x01D1 ? 0x01D2 : znak[j], jezik) : znak[j];
      const char16_t b = brez ? VMaloCrko(l[i] == 0x01D1 ? 0x01D2 : l[i], jezik) : l[i];
      if (a != b) return Neuspeh(p);
    }
    if (i == n) return Uspeh(p, konec);
  }
  // The text ended before the literal did.
  return Neuspeh(p);
}

RRegElMaskaSGML::RRegElMaskaSGML(const char* besedilo, uint64_t dolzina, bool n) : RRegElMaskaOsnP<char>(n) {
  PretvoriVNiz(mnozica, besedilo, dolzina);
}

bool RRegElMaskaSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) {
  indeks = -1;
  // The position is held back until the outcome is known, so a failed match leaves indeks at -1. A
  // negated success also gives -1, since no member was found.
  int64_t najden = -1;
  const bool ok = EnZnak(*this, besedilo, p, meja, [&](const char16_t* kode) {
    const char16_t* m = mnozica.Besedilo();
    const char16_t* f = (zastavice & REGEL_BREZVELIKOSTI)
                            ? NajdiZnakVMnoziciBrezVelikosti(m, kode, mnozica.Dolzina(), jezik)
                            : NajdiZnakVMnozici(m, kode, mnozica.Dolzina());
    if (f) najden = f - m;
    return (f != nullptr) != (negacija != 0);
  });
  if (ok) indeks = najden;
  return ok;
}

bool RRegElMaskaSGML::LahkoZacne(char z) const {
  return negacija != 0 || zacetni.Vsebuje(z, mnozica.Besedilo(), mnozica.Dolzina(), jezik);
}

RRegElVejitevNizovSGML::RRegElVejitevNizovSGML(const char* medpomnilnik, uint64_t dolzina)
    : RRegElVejitevP<char>(nullptr, 0) {
  // Two passes: count the texts, then make one literal per text.
  uint64_t stevilo = 0;
  // Each outer step swallows one text with its 0. For "ab", 0, "cd", 0, 0 the index goes 0, 3, 6
  // and stops at the second 0 in a row, with a count of 2.
  for (uint64_t i = 0; medpomnilnik && i < dolzina && medpomnilnik[i] != 0; ++stevilo)
    while (i < dolzina && medpomnilnik[i++] != 0) {
    }
  RDinTabela<const char*> nizi(stevilo);
  RDinTabela<uint64_t> dolzine(stevilo);
  if (nizi.kapaciteta < stevilo || dolzine.kapaciteta < stevilo) return;
  uint64_t i = 0;
  for (uint64_t k = 0; k < stevilo; ++k) {
    // The last text may end at the length without a 0, which is why the lengths are passed on to
    // Ustvari.
    uint64_t n = 0;
    while (i + n < dolzina && medpomnilnik[i + n] != 0) ++n;
    nizi.tabela[k] = medpomnilnik + i;
    dolzine.tabela[k] = n;
    i += n + 1;
  }
  Ustvari(nizi.tabela, dolzine.tabela, stevilo);
}

bool RRegElVejitevNizovSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) {
  uint64_t konec;
  // The zeroed buffer stands for no character at the end of the text: literals with content are
  // then failed, while an empty one is still asked and matches.
  char16_t znak[4] = {};
  if (p < meja && besedilo[p] != 0) DekodirajZnakSGML(besedilo, p, meja, &konec, znak);
  const bool brez = (zastavice & REGEL_BREZVELIKOSTI) != 0;
  auto mala = [&](char16_t c) { return brez ? VMaloCrko(c == 0x01D1 ? 0x01D2 : c, jezik) : c; };
  const char16_t prvi = mala(znak[0]);
  const uint64_t n = elementi.stevilo;
  for (uint64_t i = 0; i < n; ++i) {
    // The cast relies on elementi holding nothing but the literals made by Ustvari.
    auto* literal = static_cast<RRegElNizSGML*>(elementi[i]);
    if (literal->niz.Dolzina() != 0 && (znak[0] == 0 || mala(literal->niz.Besedilo()[0]) != prvi)) {
      // A skipped literal gets the failure interval, so no match from an earlier call remains in
      // it.
      literal->interval = {p + 1, p};
      continue;
    }
    if (literal->Razcleni(besedilo, p, meja, zastavice)) {
      izbrana = static_cast<int64_t>(i);
      // The literals before this one have just failed, so resetting the later ones leaves the
      // chosen literal as the only one holding a match.
      for (uint64_t j = i + 1; j < n; ++j) elementi[j]->Ponastavi();
      interval = literal->interval;
      return true;
    }
  }
  izbrana = -1;
  return Neuspeh(p);
}

// The literals are freed here and not in Sprosti, so they also go when the alternation is not on
// the heap.
RRegElVejitevNizovSGML::~RRegElVejitevNizovSGML() {
  for (uint64_t i = 0; i < elementi.stevilo; ++i) delete elementi[i];
}

void RRegElVejitevNizovSGML::Ustvari(const char* const* nizi, const uint64_t* dolzine, uint64_t n) {
  RDinTabela<RRegElementP<char>*> literali(n);
  // Nothing has been created yet at this point, so the alternation simply stays empty.
  if (literali.kapaciteta < n) return;
  for (uint64_t k = 0; k < n; ++k)
    literali.tabela[k] = new RRegElNizSGML(nizi[k], dolzine ? dolzine[k] : RNizU::VSE);
  if (elementi.Kopiraj(literali.tabela, n) != n)
    for (uint64_t k = 0; k < n; ++k) delete literali.tabela[k];
}

bool RRegElPresledekSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) {
  return EnZnak(*this, besedilo, p, meja,
                [&](const char16_t* z) { return JeBelaEnota(z[0], zastavice) != (negacija != 0); });
}

bool RRegElLociloSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja,
                [&](const char16_t* z) { return JeZnakVrste(z[0], plat::C1_PUNCT) != (negacija != 0); });
}

bool RRegElPresledekAliLociloSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t zastavice) {
  return EnZnak(*this, besedilo, p, meja, [&](const char16_t* z) {
    // The flag alone decides for line feed and form feed, as in JeBelaEnota; the combined mask
    // would accept them as white space.
    const bool da = (z[0] == 10 || z[0] == 12) ? (zastavice & REGEL_PRELOMJEPRESLEDEK) != 0
                                               : JeZnakVrste(z[0], plat::C1_SPACE | plat::C1_PUNCT);
    return da != (negacija != 0);
  });
}

bool RRegElDNSNaslovZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja, [&](const char16_t* z) {
    const char16_t c = z[0];
    // An ASCII letter with a combining mark does not pass here; it can only match through the
    // extended test, which looks at the first unit. crkaAliStevka changes only on success, so
    // after a failure it still describes the last character matched.
    if (z[1] == 0 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
      crkaAliStevka = 1;
      return true;
    }
    if (z[1] == 0 && c == '-') {
      crkaAliStevka = 0;
      return true;
    }
    if (razsirjeno && JeCrkaAliStevka(c)) {
      crkaAliStevka = 1;
      return true;
    }
    return false;
  });
}

bool RRegElIPv6IDObmocjaZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja,
                [](const char16_t* z) { return EnaEnotaIzMed(z, "-:_") || JeCrkaAliStevka(z[0]); });
}

namespace {
// The lists are compared with decoded characters, so "&amp;" passes through the '&' in them.
constexpr const char* UPORABNIK = "-._~%!$&'*+,;=";
constexpr const char* GESLO = "-._~%!$&'*+,;=():";
constexpr const char* POT = "-._~%!$&'*+,;=():/?#@";
}  // namespace

bool RRegElURLUporabnikZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja,
                [](const char16_t* z) { return EnaEnotaIzMed(z, UPORABNIK) || JeCrkaAliStevka(z[0]); });
}

bool RRegElURLGesloZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja,
                [](const char16_t* z) { return EnaEnotaIzMed(z, GESLO) || JeCrkaAliStevka(z[0]); });
}

bool RRegElURLPotZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja,
                [](const char16_t* z) { return EnaEnotaIzMed(z, POT) || JeCrkaAliStevka(z[0]); });
}

bool RRegElPoljubenZnakSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  if (p >= meja || besedilo[p] == 0) return Neuspeh(p);
  if (besedilo[p] == '&') {
    // In "&amp;x" the scan finds the ';' at 4 and the match ends at 5. In "&a&lt;" it stops at the
    // second '&', so only the first byte matches and the following reference stays whole.
    for (uint64_t s = p + 1; s < meja; ++s) {
      const char c = besedilo[s];
      if (c == ';') return Uspeh(p, s + 1);
      if (c == 0 || c == '&' || JeZnakVrsteRegEl(c, plat::C1_SPACE, 0)) break;
    }
  }
  return Uspeh(p, p + 1);
}

bool RRegElCrkaAliStevkaSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  return EnZnak(*this, besedilo, p, meja,
                [&](const char16_t* z) { return JeCrkaAliStevka(z[0]) != (negacija != 0); });
}

namespace {

// The bits are tried in order, so a value of 3 tests white space only. A value with none of the
// four bits puts each character outside the class. Match flags do not reach this test, so a line
// feed is white space here regardless.
bool VRazredu(char16_t c, uint64_t razred) {
  if (razred & ZAPOREDJE_PRESLEDKI) return JeZnakVrste(c, plat::C1_SPACE);
  if (razred & ZAPOREDJE_LOCILA) return JeZnakVrste(c, plat::C1_PUNCT);
  if (razred & ZAPOREDJE_STEVKE) return JeZnakVrste(c, plat::C1_DIGIT);
  if (razred & ZAPOREDJE_LOCILA2) return JeZnakVrste(c, plat::C1_PUNCT);
  return false;
}

// -1: no character; else whether the character is in the class.
int SosedVRazredu(const char* besedilo, uint64_t p, uint64_t meja, uint64_t razred, bool prejsnji) {
  char16_t znak[4];
  uint64_t mesto;
  if (prejsnji) {
    // Only index 0 counts as having nothing before it; a match tried further on sees the real
    // character that precedes p.
    if (p == 0) return -1;
    DekodirajPrejsnjiZnakSGML(besedilo, p, &mesto, znak);
  } else {
    if (p >= meja || besedilo[p] == 0) return -1;
    DekodirajZnakSGML(besedilo, p, meja, &mesto, znak);
  }
  return VRazredu(znak[0], razred) ? 1 : 0;
}

}  // namespace

bool RRegElZacetekZaporedjaSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  const int prej = SosedVRazredu(besedilo, p, meja, razred, true);
  const int potem = SosedVRazredu(besedilo, p, meja, razred, false);
  // The value -1 counts as a boundary before p but not at p, so no run starts at the end of the
  // text. With ZAPOREDJE_PRESLEDKI, "ab cd" has starts at 0 and 3.
  const bool zacetek = prej != 0 && potem == 0;
  return zacetek != (negacija != 0) ? Uspeh(p, p) : Neuspeh(p);
}

bool RRegElKonecZaporedjaSGML::Razcleni(const char* besedilo, uint64_t p, uint64_t meja, uint32_t) {
  const int prej = SosedVRazredu(besedilo, p, meja, razred, true);
  const int potem = SosedVRazredu(besedilo, p, meja, razred, false);
  // The mirror case: a character outside the class must precede p, and the end of the text closes
  // a run. "ab cd" has ends at 2 and 5.
  const bool konec = prej == 0 && potem != 0;
  return konec != (negacija != 0) ? Uspeh(p, p) : Neuspeh(p);
}
