// Usages in a sentence: a verb read in a sense of its own whose frame the
// usage guides advise against ("seznaniti koga o čem", "veseliti se na
// kaj"). The sense is an entry whose valency record is that frame and names
// the verb's entry as its second value; its description offers a derived
// lemma with the correct frame, whose places carry the same digits. The
// sense is marked only where the clause's parse uses its frame (the verb in
// the predicate, the sense's preposition opening a member with the place's
// digit), and the suggestion rebuilds the members whose place differs.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/records/napake_besedila.h"
#include "engine/records/podatki_besedila.h"
#include "engine/records/vozlisca.h"
#include "engine/lexicon/zbirka.h"
#include "engine/rules/besede.h"
#include "engine/rules/pravopisnik1.h"

namespace {

constexpr uint8_t kPredlog = 13;  // place kind: the preposition of a prepositional object

// The place of one digit in a record: the kind of its member (the first
// place of the digit that is no preposition) and its preposition entry
// (0 none).
struct Mesto {
  int32_t vrsta = 0;
  int32_t predlog = 0;
  bool operator==(const Mesto& m) const { return vrsta == m.vrsta && predlog == m.predlog; }
};

Mesto MestoVloge(const T_VEZAVEGESLA& v, uint8_t vloga) {
  Mesto m;
  const int32_t n = std::clamp(v.steviloMest, 0, 10);
  for (int32_t k = 0; k < n; ++k) {
    if (v.vloge[k] != vloga) continue;
    if (v.vrste[k] == kPredlog) {
      if (m.predlog == 0) m.predlog = v.idBesede[k];
    } else if (m.vrsta == 0) {
      m.vrsta = v.vrste[k];
    }
  }
  return m;
}

// Calls f(member, depth) for each member node of the clause in the analysis
// (before its first '&'): the nodes right under its "STA" node; f returns
// true to stop the walk.
template <class F>
void ZaVsakClan(const char* analiza, F f) {
  if (analiza == nullptr || analiza[0] == '/') return;
  int32_t globina = 0, stavek = -1;
  for (const char* c = analiza; *c && *c != '&'; ++c) {
    if (*c == ')') {
      if (globina == stavek) return;
      --globina;
      continue;
    }
    if (*c != '(') continue;
    ++globina;
    if (stavek < 0 && c[1] != 0 && std::strncmp(c + 2, "STA", 3) == 0)
      stavek = globina;
    else if (stavek >= 0 && globina == stavek + 1 && f(c))
      return;
  }
}

// The end of the node that opens at c (its closing bracket), or of the text.
const char* KonecVozlisca(const char* c) {
  int32_t globina = 0;
  for (; *c && *c != '&'; ++c) {
    if (*c == '(') ++globina;
    if (*c == ')' && --globina == 0) return c;
  }
  return c;
}

// The word index of the preposition that opens a prepositional phrase which
// is a member of the clause in the verb's frame, with the place digit
// ("(4PDO-:(-PZV:(-PRE:{id;...}[w]"); -1 when there is none. A free
// adverbial ("(-PDO-") is no place of the frame: "na" or "o" with a noun
// is as often one of time or manner.
int32_t PredlogClana(const char* analiza, int32_t idPredloga, uint8_t vloga) {
  int32_t beseda = -1;
  if (idPredloga == 0 || vloga == 0 || vloga > 9) return beseda;
  ZaVsakClan(analiza, [&](const char* c) {
    if (c[1] != static_cast<char>('0' + vloga)) return false;
    const char* z = std::strchr(c + 1, '(');
    if (z == nullptr || z > KonecVozlisca(c) || z[1] == 0 || std::strncmp(z + 2, "PZV:(", 5) != 0 || z[7] == 0 ||
        std::strncmp(z + 8, "PRE:{", 5) != 0)
      return false;
    char* konec = nullptr;
    const long id = std::strtol(z + 13, &konec, 16);
    if (konec == nullptr || id != idPredloga || konec[0] != ';') return false;
    const char* oklepaj = std::strchr(konec, '[');
    const char* zaklepaj = std::strchr(konec, ')');
    if (oklepaj == nullptr || (zaklepaj != nullptr && zaklepaj < oklepaj)) return false;
    beseda = static_cast<int32_t>(std::strtol(oklepaj + 1, nullptr, 10));
    return true;
  });
  return beseda;
}

// Word w stands in the clause's predicate (a "PVD" member).
bool VPovedku(const char* analiza, int32_t w) {
  bool najden = false;
  ZaVsakClan(analiza, [&](const char* c) {
    if (c[1] == 0 || std::strncmp(c + 2, "PVD", 3) != 0) return false;
    najden = besede::IndeksBesede(c, KonecVozlisca(c), w) != nullptr;
    return najden;
  });
  return najden;
}

// One rebuilt stretch of the clause: its first word, its word count and its
// text.
struct Kos {
  int32_t prva;
  int32_t stevilo;
  RPredlog besedilo;
};

}  // namespace

int32_t PrPravopisnik1::RabaVStavku(int32_t idGesla, int32_t beseda, const char* analiza) {
  T_VEZAVEGESLA o = {};
  if (zbirka == nullptr || zbirka->VrniVezaveGesla(idGesla, &o) < 0 || o.drugaVrednost == 0 ||
      o.drugaVrednost == idGesla)
    return -1;
  if (analiza == nullptr || analiza[0] != '*' || !VPovedku(analiza, beseda)) return 0;
  const int32_t n = std::clamp(o.steviloMest, 0, 10);
  for (int32_t k = 0; k < n; ++k)
    if (o.vrste[k] == kPredlog && PredlogClana(analiza, o.idBesede[k], o.vloge[k]) >= 0) return 1;
  return 0;
}

int32_t PrPravopisnik1::PredlagajVezavo(int32_t koda, int32_t b, const T_VEZAVEGESLA& o, const T_VEZAVEGESLA& l,
                                        const char* besedilo, PrPodatkiBesedila* analiza, PrNapakeBesedila* napake,
                                        int32_t stavek, PrPodatkiBesedila* zetoni) {
  const char* analizaStavka = besede::AnalizaStavka(analiza, stavek);
  const char c19 = besede::Znak(analizaStavka, 19), c20 = besede::Znak(analizaStavka, 20);
  std::vector<Kos> kosi;
  bool obdelana[10] = {};
  const int32_t mest = std::clamp(l.steviloMest, 0, 10);
  for (int32_t m = 0; m < mest; ++m) {
    const uint8_t vloga = l.vloge[m];
    if (vloga == 0 || vloga > 9 || obdelana[vloga]) continue;
    obdelana[vloga] = true;
    const Mesto staro = MestoVloge(o, vloga), novo = MestoVloge(l, vloga);
    if (staro == novo) continue;
    // Only a member opened by the sense's preposition is rebuilt: that is
    // how the clause shows the frame.
    const int32_t p = PredlogClana(analizaStavka, staro.predlog, vloga);
    if (p < 0 || !besede::Obstaja(analiza, p)) return 0;
    const char izSklona = besede::Znak(besede::OznakaPrvega(zbirka, analiza, p), 3);
    char vSklon = VrniSklonNapake(novo.vrsta, c20, nullptr, c19);
    char novPredlog[64] = "";
    if (novo.predlog != 0) {
      char oznaka[20];
      besede::KopirajOznako(oznaka, "D");
      int32_t idOznake = 0;
      const char* oblika =
          zbirka->TvoriObliko(zbirka->VrniLemoGesla(static_cast<uint32_t>(novo.predlog)), oznaka, &idOznake);
      if (!besede::ImaObliko(oblika) || std::strlen(oblika) >= sizeof novPredlog) return 0;
      std::strcpy(novPredlog, oblika);
      vSklon = besede::Znak(zbirka->VrniOznako(static_cast<uint32_t>(idOznake)), 3);
    }
    if (izSklona == 0 || vSklon == 0) return 0;
    RPredlog zveza;
    const int32_t besed =
        PredlagajSklon(zveza, besede::VozlisceZaBesedo(analizaStavka, p), izSklona, vSklon, besedilo, analiza, zetoni);
    if (besed <= 0 || zveza.Prazen()) return 0;
    Kos kos{p, 1 + besed, {}};
    if (novPredlog[0]) {
      // "z" is written "s" and "k" written "h" before the letters that ask
      // for it.
      const char prva = zveza.Besedilo()[0];
      if (std::strcmp(novPredlog, "z") == 0 && besede::ZahtevaS(zveza.Besedilo()))
        std::strcpy(novPredlog, "s");
      else if (std::strcmp(novPredlog, "k") == 0 && std::strchr("gkGK", prva) && prva)
        std::strcpy(novPredlog, "h");
      kos.besedilo.Dodaj(novPredlog);
      kos.besedilo.Dodaj(" ");
    }
    kos.besedilo.Dodaj(zveza.Besedilo());
    kosi.push_back(kos);
  }
  if (kosi.empty()) return 0;

  // The pieces in the order of their words, the clause's own text between.
  std::sort(kosi.begin(), kosi.end(), [](const Kos& a, const Kos& c) { return a.prva < c.prva; });
  RPredlog predlog;
  for (size_t k = 0; k < kosi.size(); ++k) {
    if (k > 0) {
      const Kos& pred = kosi[k - 1];
      const int32_t zadnja = pred.prva + pred.stevilo - 1;
      if (kosi[k].prva <= zadnja) return 0;
      const int32_t od = besede::Zacetek(analiza, zadnja) + besede::Dolzina(analiza, zadnja);
      predlog.Dodaj(besedilo + od, besede::Zacetek(analiza, kosi[k].prva) - od);
    }
    predlog.Dodaj(kosi[k].besedilo.Besedilo(), kosi[k].besedilo.Dolzina());
  }
  if (predlog.Prepoln()) return -1;
  const int32_t prva = kosi.front().prva;
  const int32_t stevilo = kosi.back().prva + kosi.back().stevilo - prva;
  if (prva + stevilo > analiza->steviloBesed) return 0;
  const int32_t dvojcek = koda == 2 ? 67 : koda == 28 ? 69 : koda == 29 ? 70 : koda == 30 ? 71 : 72;
  Dodaj(napake, dvojcek, 7, prva, stevilo, 1, predlog.Besedilo());
  return b >= prva && b < prva + stevilo ? prva + stevilo - b : 1;
}
