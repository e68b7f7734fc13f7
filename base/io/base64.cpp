/*
 * Converts between bytes and Base64 text, keeping an unfinished group in the object so that input
 * may be cut anywhere. KodirajZ and DekodirajZ hold the loops once, and the public forms differ
 * only in the output function they pass: buffer, string or stream. RBase64Tok works on the same
 * group fields but has its own loops, since it also breaks lines and holds decoded bytes that did
 * not fit a read. Encoding and decoding use separate fields and do not disturb each other.
 */
#include "base/io/base64.h"

#include <array>

#include "base/core/niz.h"

namespace {

constexpr char kAbeceda[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kZapolnilo = 64;

constexpr std::array<int8_t, 256> NarediTabelo() {
  std::array<int8_t, 256> t{};
  // Without this, characters outside the alphabet would keep 0, the value of 'A', and be decoded
  // instead of skipped.
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAbeceda[i])] = static_cast<int8_t>(i);
  t['='] = kZapolnilo;
  return t;
}

constexpr std::array<int8_t, 256> kTabela = NarediTabelo();

// The four characters of a group of `n` bytes (1 to 3), padded when short.
void KodirajSkupino(const uint8_t* b, uint64_t n, char* izhod) {
  // Missing bytes count as 0 bits. "Man" (77, 97, 110) gives the values 19, 22, 5, 46 and so
  // "TWFu"; "M" alone gives 19, 16 and two pads, "TQ==".
  const uint8_t b1 = n > 1 ? b[1] : 0;
  const uint8_t b2 = n > 2 ? b[2] : 0;
  izhod[0] = kAbeceda[b[0] >> 2];
  izhod[1] = kAbeceda[((b[0] & 3) << 4) | (b1 >> 4)];
  izhod[2] = n > 1 ? kAbeceda[((b1 & 15) << 2) | (b2 >> 6)] : '=';
  izhod[3] = n > 2 ? kAbeceda[b2 & 63] : '=';
}

}  // namespace

int8_t RBase64::Vrednost(uint8_t znak) { return kTabela[znak]; }

// A full group leaves when the next byte needs its place, or after the loop. Four bytes with
// `zakljuci` give one group in the loop and a padded one after it, 8 characters; without it 4 are
// returned and the fourth byte waits.
template <typename Izpis>
uint64_t RBase64::KodirajZ(const void* podatki, uint64_t n, bool zakljuci, Izpis izpisi) {
  const auto* p = static_cast<const uint8_t*>(podatki);
  uint64_t znakov = 0;
  char znaki[4];
  for (uint64_t i = 0; i < n; ++i) {
    if (dolzinaSkupine == 3) {
      KodirajSkupino(skupina, 3, znaki);
      izpisi(znaki);
      znakov += 4;
      dolzinaSkupine = 0;
    }
    skupina[dolzinaSkupine++] = p[i];
  }
  if (dolzinaSkupine == 3 || (zakljuci && dolzinaSkupine > 0)) {
    KodirajSkupino(skupina, dolzinaSkupine, znaki);
    izpisi(znaki);
    znakov += 4;
    dolzinaSkupine = 0;
  }
  return znakov;
}

uint64_t RBase64::Kodiraj(const void* podatki, uint64_t n, char* besedilo, bool zakljuci) {
  char* konec = besedilo;
  const uint64_t znakov = KodirajZ(podatki, n, zakljuci, [&](const char* z) {
    for (int i = 0; i < 4; ++i) *konec++ = z[i];
  });
  *konec = 0;
  return znakov;
}

uint64_t RBase64::KodirajVNiz(const void* podatki, uint64_t n, RNizA* niz, bool zakljuci) {
  return KodirajZ(podatki, n, zakljuci, [&](const char* z) { niz->DodajN(z, 4); });
}

uint64_t RBase64::KodirajVTok(const void* podatki, uint64_t n, RTokPodatkov* tok, bool zakljuci) {
  return KodirajZ(podatki, n, zakljuci, [&](const char* z) {
    for (int i = 0; i < 4 && tok->stanje >= 0; ++i) tok->Zapisi(z + i, 1);
  });
}

uint64_t RBase64::PretvoriVrednosti(uint8_t* izhod) {
  // A pad value in the first two places is not checked: its bits enter the
  // arithmetic like any other value's.
  const uint8_t p = vrednosti[0], q = vrednosti[1], r = vrednosti[2], s = vrednosti[3];
  uint64_t k = 0;
  // The casts drop the bits already used by the byte before: 19, 22, 5, 46 give 77, then 353 cut
  // to 97, then 366 cut to 110.
  izhod[k++] = static_cast<uint8_t>((p << 2) | (q >> 4));
  // A pad in third place ends the group after one byte, whatever the fourth value is.
  if (r < kZapolnilo) {
    izhod[k++] = static_cast<uint8_t>((q << 4) | (r >> 2));
    if (s < kZapolnilo) izhod[k++] = static_cast<uint8_t>((r << 6) | s);
  }
  steviloVrednosti = 0;
  return k;
}

template <typename Izpis>
uint64_t RBase64::DekodirajZ(const char* besedilo, bool* konec, Izpis izpisi) {
  *konec = false;
  uint64_t bajtov = 0;
  for (;;) {
    // Tested before the next character is taken, so a group completed just ahead of the NUL is
    // still decoded. "TWFuTQ==" yields 3 bytes and 1 byte and sets `konec`; "TWFuTQ" yields 3 and
    // leaves two values waiting for the next call.
    if (steviloVrednosti == 4) {
      uint8_t b[3];
      const uint64_t k = PretvoriVrednosti(b);
      izpisi(b, k);
      bajtov += k;
      if (k < 3) {
        *konec = true;
        return bajtov;
      }
    }
    const uint8_t znak = static_cast<uint8_t>(*besedilo++);
    if (znak == 0) return bajtov;
    const int8_t v = kTabela[znak];
    // The pad's 64 is stored like a letter's value, so it counts towards the four.
    if (v >= 0) vrednosti[steviloVrednosti++] = static_cast<uint8_t>(v);
  }
}

uint64_t RBase64::Dekodiraj(const char* besedilo, void* podatki, bool* konec) {
  auto* izhod = static_cast<uint8_t*>(podatki);
  return DekodirajZ(besedilo, konec, [&](const uint8_t* b, uint64_t k) {
    for (uint64_t i = 0; i < k; ++i) *izhod++ = b[i];
  });
}

uint64_t RBase64::DekodirajVTok(const char* besedilo, RTokPodatkov* tok, bool* konec) {
  return DekodirajZ(besedilo, konec, [&](const uint8_t* b, uint64_t k) {
    for (uint64_t i = 0; i < k && tok->stanje >= 0; ++i) tok->Zapisi(b + i, 1);
  });
}

RBase64Tok::RBase64Tok(uint64_t skupin, RTokPodatkov* t) : RPretvornikToka(t), skupinNaVrstico(skupin) {}

T_KODA RBase64Tok::NastaviTok(RTokPodatkov* t) {
  skupinVVrstici = 0;
  steviloDekodiranih = 0;
  naslednji = 0;
  return RPretvornikToka::NastaviTok(t);
}

bool RBase64Tok::ZapisiVTok(const void* podatki, uint64_t n) {
  tok->Zapisi(podatki, n);
  stanje = tok->stanje;
  return stanje >= 0;
}

RTokPodatkov* RBase64Tok::OdklopiTok() {
  if (tok && dolzinaSkupine > 0) {
    char znaki[4];
    KodirajSkupino(skupina, dolzinaSkupine, znaki);
    // The group is given up only once it is written; after a failure its bytes stay in the object.
    if (ZapisiVTok(znaki, 4)) dolzinaSkupine = 0;
  }
  const T_KODA koncano = stanje < 0 ? stanje : 0;
  RTokPodatkov* t = RPretvornikToka::OdklopiTok();
  stanje = koncano;  // a failed final group reaches Zapri's result
  return t;
}

uint64_t RBase64Tok::Zapisi(const void* podatki, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  stanje = 0;
  const auto* p = static_cast<const uint8_t*>(podatki);
  // One pass more than there are bytes: the last one writes a group that the final byte completed,
  // and the test before the store keeps it from reading past the input. With `n` 0 it retries a
  // full group left by a failed write.
  for (uint64_t i = 0; i <= n; ++i) {
    if (dolzinaSkupine == 3) {
      // The line feed goes out ahead of the group that no longer fits, so the text does not end
      // with one. With 19 groups to a line it comes after 76 characters, before the 20th group.
      if (skupinVVrstici + 1 > skupinNaVrstico) {
        if (!ZapisiVTok("\n", 1)) return n;
        skupinVVrstici = 0;
      }
      char znaki[4];
      KodirajSkupino(skupina, 3, znaki);
      if (!ZapisiVTok(znaki, 4)) return n;  // the group waits for a later write
      ++skupinVVrstici;
      dolzinaSkupine = 0;
    }
    if (i < n) skupina[dolzinaSkupine++] = p[i];
  }
  return n;
}

uint64_t RBase64Tok::Preberi(void* medpomnilnik, uint64_t n) {
  if (!tok) {
    stanje = KODA_NIOBJEKTA;
    return 0;
  }
  stanje = 0;
  auto* izhod = static_cast<uint8_t*>(medpomnilnik);
  uint64_t dostavljeno = 0;
  bool zapolnjeno = false;  // a padded group ends the read once delivered
  while (dostavljeno < n) {
    if (steviloDekodiranih == 0) {
      if (zapolnjeno) break;
      // Values gathered before the stream ended or failed stay counted, and a later call completes
      // the group from there.
      while (steviloVrednosti < 4) {
        uint8_t znak;
        const uint64_t k = tok->Preberi(&znak, 1);
        stanje = tok->stanje;
        // A read that brings nothing without a failure ends the data too,
        // so a misbehaving stream cannot spin this loop.
        if (stanje < 0 || k == 0) return dostavljeno;
        const int8_t v = Vrednost(znak);
        if (v >= 0) vrednosti[steviloVrednosti++] = static_cast<uint8_t>(v);
      }
      steviloDekodiranih = PretvoriVrednosti(dekodirano);
      naslednji = 0;
      // Three bytes come only from four alphabet values, so fewer mean that the group had a pad.
      zapolnjeno = steviloDekodiranih < 3;
    }
    izhod[dostavljeno++] = dekodirano[naslednji++];
    --steviloDekodiranih;
  }
  return dostavljeno;
}
