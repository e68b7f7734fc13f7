// Two services of the final clause check for the valency-frame matching:
// whether a member's head is the word a frame slot asks for
// (PreveriVzorecJedra), and marking the multi-word readings a member uses
// (OznaciPokriteBesede).
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/ocena_stavka.h"
#include "engine/records/vozlisca.h"

namespace {

// A node text read only inside its length.
struct RBranje {
  const char* t;
  int32_t n;
  char Zn(int32_t i) const { return i >= 0 && i < n ? t[i] : 0; }
  bool Na(int32_t i, const char* lit) const {
    const size_t d = strlen(lit);
    return i >= 0 && i <= n && static_cast<size_t>(n - i) >= d && memcmp(t + i, lit, d) == 0;
  }
  // The hexadecimal number at i (after a '{' there).
  uint32_t Hex(int32_t i) const {
    if (i < 0 || i >= n) return 0;
    if (t[i] == '{') ++i;
    return PreberiSestnajstisko(t + i, t + n, nullptr);
  }
};

constexpr int32_t NAJDALJSE_VOZLISCE = 1 << 20;

// The head node at `glava` closes the group: its ")" is followed by one more
// ")" and then the end of the text or ")))". 0 when not; otherwise the tag
// id after the last '<' in the head (0 without one), plus one.
int64_t ZakljucekJedra(const RBranje& b, int32_t glava) {
  if (b.Zn(glava) != '(') return 0;
  const int32_t d = VrniDolzinoVozlisca(b.t + glava, 0);
  const int32_t c = glava + d - 1;  // the head's ")"
  if (d <= 0 || b.Zn(c) != ')' || b.Zn(c + 1) != ')') return 0;
  if (!(c + 2 == b.n || b.Na(c + 2, ")))"))) return 0;
  uint32_t oznaka = 0;
  for (int32_t i = c - 1; i > glava; --i)
    if (b.t[i] == '<') {
      oznaka = b.Hex(i + 1);
      break;
    }
  return static_cast<int64_t>(oznaka) + 1;
}

}  // namespace

int32_t PrAnaliza1::PreveriVzorecJedra(const char* vozlisce, const T_VEZAVEGESLA* okvir, int32_t mesto) {
  if (vozlisce == nullptr || okvir == nullptr || mesto < 0 || mesto >= ocena_stavka::OKVIR_MEST) return 2;
  const RBranje b{vozlisce, static_cast<int32_t>(strnlen(vozlisce, NAJDALJSE_VOZLISCE))};
  const uint32_t zastavice = static_cast<uint32_t>(okvir->zastaviceMest[mesto]);
  const uint32_t id = static_cast<uint32_t>(okvir->idBesede[mesto]);
  const uint32_t idOznake = static_cast<uint32_t>(okvir->idOznake[mesto]);
  const auto OznakaUstreza = [&](int64_t z) { return idOznake == 0 || static_cast<uint32_t>(z - 1) == idOznake; };

  int32_t a = 20;
  if (b.Na(6, "(-SFR:(-DSF:(-PFR:(-DPF:(+SVPo:(")) {
    const char* j = strstr(vozlisce + 6, ")),(-JED:");
    a = j != nullptr ? static_cast<int32_t>(j - vozlisce) + 5 : 0;
  }

  // 1. A head led by a particle (CLN) that the slot names.
  if (zastavice & (0x400 | 0x800 | 0x800000 | 0x1000)) {
    const char vrsta = b.Zn(23);
    const bool clen = b.Na(20, "CLN") && ((vrsta == 'd' && (zastavice & 0x1000)) ||
                                          (vrsta == 'n' && (zastavice & (0x400 | 0x800))) ||
                                          (vrsta == 'i' && (zastavice & 0x800000)));
    if (!clen || b.Zn(25) != '[') return 2;
    int32_t znakov = 0;
    while (znakov <= 4 && b.Zn(26 + znakov) != ']' && b.Zn(26 + znakov) != 0) ++znakov;
    if (znakov < 1 || znakov > 4 || b.Zn(26 + znakov) != ']') return 2;
    const int32_t i = znakov - 1;
    if (!b.Na(32 + i, "JED") || !b.Na(38 + i, "SAM")) return 2;
    if (b.Hex(44 + i) != id) return 2;
    const int64_t z = ZakljucekJedra(b, 36 + i);
    return z != 0 && OznakaUstreza(z) ? 1 : 0;
  }

  // 2. A noun head (SAM, SAZ) with the slot's lexicon id.
  if (b.Na(a, "JED") && (b.Na(a + 6, "SAM") || b.Na(a + 6, "SAZ"))) {
    const bool saz = b.Na(a + 6, "SAZ");
    if (b.Hex(a + (saz ? 14 : 12)) == id) {
      const int64_t z = ZakljucekJedra(b, a + 4);
      if (z == 0 || !OznakaUstreza(z)) return 0;
      const char stevilo = b.Zn(a + (saz ? 10 : 9));
      if (((zastavice & 0x40) && stevilo == 'e') || ((zastavice & 0x80) && stevilo == 'd') ||
          ((zastavice & 0x100) && stevilo == 'm'))
        return 0;
      return 1;
    }
  }

  // 3. A personal pronoun for a slot that names one.
  if (b.Na(a, "JED") && b.Na(a + 6, "OSZ")) {
    const bool zaimek = id != 0 && (id == static_cast<uint32_t>(idZaimka1) || id == static_cast<uint32_t>(idZaimka2) ||
                                    id == static_cast<uint32_t>(idZaimka3));
    if (!zaimek) return 2;
    if (idOznake == 0) return 1;
    const char* oznaka = zbirka != nullptr ? zbirka->VrniOznako(idOznake) : nullptr;
    if (oznaka == nullptr || strnlen(oznaka, 5) < 5) return 0;
    return b.Zn(a + 10) == oznaka[4] && b.Zn(a + 11) == oznaka[3] && b.Zn(a + 12) == oznaka[2] ? 1 : 0;
  }
  return 2;
}

int32_t PrAnaliza1::OznaciPokriteBesede(const char* vozlisce, int32_t nacin) {
  if (vozlisce == nullptr || rezultati.p == nullptr || steviloRezultatov < 0 ||
      steviloRezultatov >= rezultati.kapaciteta || vozlisca.p == nullptr)
    return 0;
  int32_t indeksi[ocena_stavka::INDEKSOV_BESED];
  const int32_t stevilo = ZberiIndekseBesed(vozlisce, indeksi, ocena_stavka::INDEKSOV_BESED, nacin);
  const T_REZULTAT_ANALIZE& e = rezultati[steviloRezultatov];
  int32_t oznacenih = 0;
  for (int32_t j = 0; j < stevilo && j < ocena_stavka::INDEKSOV_BESED; ++j) {
    const int64_t r = static_cast<int64_t>(indeksi[j]) - prvaBeseda;
    for (int64_t u = zacetekZaporedja < 0 ? 0 : zacetekZaporedja; u <= r && u < meje::POLOZAJEV;) {
      const int32_t pi = e.Polozaji[u];
      const int32_t v = pi >= 0 && pi < meje::POLOZAJEV ? e.Vozlisca[pi] : -1;
      if (v < 0 || v >= steviloVozlisc || v >= vozlisca.kapaciteta) {
        ++u;
        continue;
      }
      const T_VOZLISCE_ANALIZE& n = vozlisca[v];
      if (u == r) {
        const int32_t elementov =
            n.SteviloElementov < T_VOZLISCE_ANALIZE::ELEMENTOV ? n.SteviloElementov : T_VOZLISCE_ANALIZE::ELEMENTOV;
        for (int32_t el = 0; el < elementov; ++el) {
          if (n.Branja[el] == -1) continue;
          TOznakaBesede* b = Branje(n.Enota, n.Branja[el]);
          // A multi-word reading keeps its second and third description
          // slots 0 until it is used; the mark goes into the second, where
          // the evaluator's split test looks for it.
          if (b == nullptr || b->steviloBesed <= 1 || b->opisi[1] != 0 || b->opisi[2] != 0) continue;
          b->opisi[1] = 1;
          ++oznacenih;
        }
      }
      u += n.SteviloBesed > 0 ? n.SteviloBesed : 1;
    }
  }
  return oznacenih;
}
