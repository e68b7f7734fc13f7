// Word lookup in the data file's trie, with the optional passes over the
// caron variants of c, s and z, and the tag rewriting of multi-word units.
#include <cstring>

#include "base/core/kopica.h"
#include "engine/lexicon/format_zbirke.h"
#include "engine/lexicon/zbirka2.h"

namespace {

// Longest key: every byte of a 100-byte word a "c" that becomes the eight
// codes of "&cacute;".
constexpr size_t kNajvecKod = zbirka::NAJDALJSA_BESEDA * 8;

// The codes of one pass: `prehod` picks each varied letter's variant, the
// running factor advancing per varied letter while it is at most 127. The
// final factor (the number of passes the word needs) goes to `faktor`.
// -1 when a character has no code.
int KljucPrehoda(const char* beseda, size_t n, bool variante, uint32_t prehod, uint8_t* kode, uint32_t* faktor) {
  static const uint8_t kCacute[] = {32, 4, 2, 4, 22, 21, 6, 32};  // "&cacute;"
  uint32_t f = 1;
  int stevilo = 0;
  for (size_t i = 0; i < n;) {
    const int karonska = beseda[i] == '&' ? zbirka::KodaKaronske(beseda + i, n - i) : -1;
    if (karonska >= 0) {
      kode[stevilo++] = uint8_t(karonska);  // a caron entity: never varied
      i += 8;
      continue;
    }
    const char c = beseda[i];
    const int osnovna = zbirka::KodaZnaka(static_cast<unsigned char>(c));
    if (osnovna < 0) return -1;
    ++i;
    if (variante && f <= 127 && (c == 'c' || c == 'C')) {
      const uint32_t izbira = (prehod / f) % 3;
      f *= 3;
      if (izbira == 1) {
        kode[stevilo++] = 31;
      } else if (izbira == 2) {
        for (uint8_t k : kCacute) kode[stevilo++] = k;
      } else {
        kode[stevilo++] = uint8_t(osnovna);
      }
      continue;
    }
    if (variante && f <= 127 && (c == 's' || c == 'S' || c == 'z' || c == 'Z')) {
      const uint32_t izbira = (prehod / f) % 2;
      f *= 2;
      kode[stevilo++] = izbira == 1 ? ((c == 's' || c == 'S') ? 28 : 1) : uint8_t(osnovna);
      continue;
    }
    kode[stevilo++] = uint8_t(osnovna);
  }
  *faktor = f;
  return stevilo;
}

}  // namespace

void PrZbirka2::BeriOpise(Bralnik& b, uint32_t stevilo, TOznakaBesede* o, bool brez) {
  if (brez) {
    b.Preskoci(4ull * stevilo);
    o->opisi[0] = 0;
    return;
  }
  uint32_t i = 0;
  for (; i < stevilo && i < 5; ++i) o->opisi[i] = int32_t(b.U32());
  if (i < 5) o->opisi[i] = 0;
  if (stevilo <= 5) return;
  auto* nadaljevanje = static_cast<int32_t*>(PrilagodiPomnilnik(nullptr, (size_t(stevilo) - 5 + 1) * sizeof(int32_t)));
  if (nadaljevanje == nullptr) {
    b.Preskoci(4ull * (stevilo - 5));
    return;
  }
  for (uint32_t k = 0; k < stevilo - 5; ++k) nadaljevanje[k] = int32_t(b.U32());
  nadaljevanje[stevilo - 5] = 0;
  o->nadaljevanje = nadaljevanje;
}

int32_t PrZbirka2::NajdiBesedo(const char* beseda, TOznakaBesede* oznake, uint64_t kapaciteta,
                               int32_t brezOpisov, int32_t brezOznakZEna) {
  if (beseda == nullptr || tok_ == nullptr) return 0;
  const size_t n = strnlen(beseda, zbirka::NAJDALJSA_BESEDA + 1);
  if (n > zbirka::NAJDALJSA_BESEDA) return 0;
  const bool variante = nastavitve != nullptr && nastavitve->iskanjeVariant != 0;
  const uint64_t trie = odseki_[zbirka::ODSEK_TRIE];
  const uint32_t velikostVnosa = zastavice_ & zbirka::Z_TRIE12 ? 12 : 8;
  uint64_t zapisanih = 0;
  uint32_t prehodov = 1;
  for (uint32_t prehod = 0; prehod < prehodov; ++prehod) {
    uint8_t kode[kNajvecKod];
    static_assert(kNajvecKod <= NAJVEC_KOD, "a key's path must fit the remembered path");
    uint32_t faktor = 1;
    const int stevilo = KljucPrehoda(beseda, n, variante, prehod, kode, &faktor);
    if (stevilo < 0) return 0;
    if (prehod == 0 && variante) prehodov = faktor;

    // Walk down to the node where the key ends or to a leaf; every step
    // consumes one code, so the walk is as long as the key at most. The
    // nodes of the codes this key shares with the last walked one are known
    // (the same codes lead to the same nodes).
    size_t skupnih = 0;
    while (skupnih < dolzinaPoti_ && skupnih < size_t(stevilo) && kodePoti_[skupnih] == kode[skupnih]) ++skupnih;
    dolzinaPoti_ = skupnih;
    uint64_t vozel = vozliPoti_[skupnih];
    int uporabljenih = int(skupnih);
    Bralnik b = Na(trie);
    uint8_t skupin = 0;
    for (;;) {
      b = Na(trie + vozel);
      const uint8_t f = b.U8();
      if (!b.ok) break;
      if ((f & zbirka::TRIE_NOTRANJE) == 0) {
        skupin = f & 0x7F;
        break;
      }
      const uint32_t rez = f & zbirka::TRIE_42 ? 42 : 32;
      if (uporabljenih == stevilo) {
        b.Preskoci(4ull * rez);
        skupin = f & zbirka::TRIE_SKUPINA;
        break;
      }
      const uint8_t koda = kode[uporabljenih];
      if (koda > zbirka::KODA_PRESLEDEK && (f & zbirka::TRIE_42) == 0) break;
      b.Preskoci(4ull * (koda - 1));
      const uint32_t otrok = b.U32();
      if (!b.ok || otrok == 0) break;
      vozel = otrok;
      kodePoti_[uporabljenih] = koda;
      ++uporabljenih;
      vozliPoti_[uporabljenih] = vozel;
      dolzinaPoti_ = size_t(uporabljenih);
    }

    // The groups: the one whose tail is the rest of the key holds the
    // readings; the others are skipped with their entries.
    const int ostanek = stevilo - uporabljenih;
    for (uint8_t g = 0; g < skupin && b.ok; ++g) {
      const uint8_t rep = b.U8();
      bool ustreza = rep == ostanek;
      for (uint8_t k = 0; k < rep; ++k) {
        const uint8_t bajt = b.U8() ^ zbirka::KLJUC_A;
        if (ustreza && bajt != kode[uporabljenih + k] + zbirka::ZAMIK_REPA) ustreza = false;
      }
      const uint8_t stevec = b.U8();
      uint32_t vnosov = stevec & 0x7F;
      if (vnosov == 0) vnosov = b.U16();
      const bool opisi = (stevec & zbirka::TRIE_OPISI) != 0;
      if (!ustreza) {
        for (uint32_t e = 0; e < vnosov && b.ok; ++e) {
          b.Preskoci(velikostVnosa);
          if (opisi) b.Preskoci(4ull * b.U8());
        }
        continue;
      }
      for (uint32_t e = 0; e < vnosov && b.ok; ++e) {
        if (zapisanih >= kapaciteta) return int32_t(zapisanih);
        TOznakaBesede& o = oznake[zapisanih];
        const uint32_t idGesla = b.U32();
        const uint32_t idOznake = b.U32();
        b.Preskoci(velikostVnosa - 8);
        const uint8_t steviloOpisov = opisi ? b.U8() : 0;
        if (!b.ok) break;
        if (brezOznakZEna != 0 && std::strchr(VrniOznako(idOznake), '1') != nullptr) {
          b.Preskoci(4ull * steviloOpisov);
          continue;
        }
        o.idGesla = int32_t(idGesla);
        o.idOznake = idOznake;
        if (opisi) {
          BeriOpise(b, steviloOpisov, &o, brezOpisov != 0);
        } else {
          o.opisi[0] = 0;
        }
        o.steviloBesed = 1;
        ++zapisanih;
      }
      break;  // at most one group matches
    }
  }
  return int32_t(zapisanih);
}

int32_t PrZbirka2::NadomestiOznako(char* t) {
  if (izvornaKoda == KODA_EN || izvornaKoda == KODA_FR || izvornaKoda == KODA_SQ) return 0;
  auto je = [&](int i, const char* moznosti) { return t[i] != 0 && std::strchr(moznosti, t[i]) != nullptr; };
  auto zamenjaj = [&](int i, char c, char oznaka18) {
    t[i] = c;
    t[18] = oznaka18;
    return 1;
  };
  auto pravilo8 = [&]() { return t[0] == 'V' && je(1, "dpv") && t[2] == 'e' && t[5] == 'd'; };
  if (izvornaKoda == KODA_DE) return pravilo8() ? zamenjaj(5, 'n', 'k') : 0;
  // Rules 1 and 2: the same conditions with 'd' or 'm' in position 5.
  auto zaimek = [&](char c5) {
    const bool p = t[0] == 'P' && (t[3] == 'm' || t[3] == 's') && t[4] == 'e' && t[5] == c5;
    const bool z1 = t[0] == 'Z' && t[3] == 'm' && t[4] == 'e' && t[5] == c5 && t[10] == 'p';
    const bool z2 = t[0] == 'Z' && t[1] == 'v' && t[3] == 'm' && t[4] == '-' && t[5] == c5 && t[10] == 's';
    const bool z3 = t[0] == 'Z' && t[1] == 'c' && t[3] == 'm' && t[4] == 'e' && t[5] == c5 && t[10] == 's';
    return p || z1 || z2 || z3;
  };
  if (zaimek('d')) return zamenjaj(5, 'm', 'h');
  if (zaimek('m')) return zamenjaj(5, 'd', 'w');
  if (t[0] == 'S' && je(2, "zs") && t[3] == 'm' && t[8] == 'm' && je(4, "it") && t[18] != 'z') {
    t[8] = 'd';
    return zamenjaj(3, 'd', 'g');
  }
  if (t[0] == 'K' && t[1] == 'g' && t[2] == 'm' && t[3] == 'd' && je(4, "it") && t[5] == 'b') {
    return zamenjaj(2, 's', 'g');
  }
  if (t[0] == 'P' && je(3, "zs") && t[4] == 'm' && je(5, "it") && t[18] != 'z') return zamenjaj(4, 'd', 'g');
  if (t[0] == 'G' && t[2] == 'n') return zamenjaj(2, 'm', 'j');
  if (t[0] == 'G' && t[2] == 'm') return zamenjaj(2, 'n', 'i');
  if (pravilo8()) return zamenjaj(5, 'n', 'k');
  if (t[0] == 'V' && je(1, "dp") && t[2] == 'e' && t[5] == 'o') return zamenjaj(5, 'n', 'v');
  if (t[0] == 'G' && je(2, "pd") && t[5] == 'm' && je(4, "t-")) return zamenjaj(5, 'd', 'g');
  const bool zet = t[3] == 'z' && t[4] == 'e' && t[5] == 't';
  if ((t[0] == 'P' && zet) || (t[0] == 'Z' && zet && t[10] == 'p')) return zamenjaj(3, 's', 'l');
  if (t[0] == 'G' && je(1, "pn") && t[2] == 'd' && t[3] == 'r' && t[5] == 'e' && t[6] == 'm' && t[7] == 't' &&
      t[18] == '-') {
    return zamenjaj(5, 'm', 'O');
  }
  return 0;
}
