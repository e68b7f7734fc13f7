// The members of one position in the clause-sequence search: every chart
// constituent that begins at the position with the node being tried enters
// the candidate through the state extension (RazsiriStanje), and the node
// itself through the clause-node rules (VstaviStavcniClen); each accepted
// member continues the search after it. Equivalent constituents are tried
// once, through one alternatives reference.
#include <algorithm>
#include <cstring>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/clen_analize.h"
#include "engine/parser/tabela_clenov.h"

using namespace tabela_clenov;

namespace {

// Pool bytes of the scratch references kept and put back around a node loop.
constexpr int32_t SHRANJENIH_BAJTOV = 1000;

// Letter by letter, not through the C library: the search asks it of every
// node at every position it tries. k is a three-letter category name.
bool JeKategorija(const T_VOZLISCE_ANALIZE& v, const char* k) {
  return v.Opis[0] == k[0] && v.Opis[1] == k[1] && v.Opis[2] == k[2];
}
char Crka(const T_VOZLISCE_ANALIZE& v, int32_t n) { return PrAnaliza1::CrkaVozlisca(v, n); }

// Whether node v may be tried at all at this point of the candidate.
bool Dovoljeno(const PrAnaliza1& a, const T_VOZLISCE_ANALIZE& v, int32_t p, const T_STANJE_ANALIZE& k) {
  const T_POVED_ANALIZE& poved = a.poved;
  const int32_t zamik = (k.Zastavice2 & 0x40) ? 1 : 0;
  if (poved.MocnoOdprt != 0 && p == poved.Zacetek && v.RazredVzorca == 0) return false;
  if ((k.Zastavice2 & 0x80) && p == poved.Zacetek + zamik && !JeKategorija(v, "PRE")) return false;
  const bool odprt = PrAnaliza1::JeOdprt(k);
  if (JeKategorija(v, "GDE") && !(v.Zastavice & 0x04) &&
      !(odprt && !(k.Glagol & 0x01) && k.Pomoznik == 0 && k.Deleznik == 0 && !(k.Zastavice & 0x80)))
    return false;
  if (JeKategorija(v, "GOS") &&
      !(odprt && k.Pomoznik == 0 && k.VrstaGlagola == 0 && k.Deleznik == 0 && !(k.Zastavice & 0x80)))
    return false;
  if (JeKategorija(v, "GND")) {
    const char oblika = Crka(v, 16);
    const bool brezGlagola = k.ImaOkvir1 == 0 && k.Deleznik == 0 && k.Glagol == 0 && k.Pomoznik == 0;
    if (!(odprt && (k.Dopolnilo1 == 0 || k.Dopolnilo2 == 0) &&
          (brezGlagola || oblika == k.Zahteva1 || oblika == k.Zahteva2)))
      return false;
  }
  return true;
}

// Inside the clause automaton only the nodes that move it are tried, each
// when the state allows its kind.
bool DovoljenoVAvtomatu(const T_VOZLISCE_ANALIZE& v, uint8_t stanje) {
  const char l16 = Crka(v, 16), l17 = Crka(v, 17);
  if (JeKategorija(v, "IGP"))
    return (l16 == 't' && DovoljenaVrsta(stanje, avtomat::VRSTA_IGP_T)) ||
           ((l16 == 'n' || l16 == 'p') && DovoljenaVrsta(stanje, avtomat::VRSTA_IGP_NP));
  if (JeKategorija(v, "IGR")) return DovoljenaVrsta(stanje, avtomat::VRSTA_IGR);
  if (JeKategorija(v, "IGS")) return l16 == 'n' && DovoljenaVrsta(stanje, avtomat::VRSTA_IGS_N);
  if (JeKategorija(v, "GSE")) return DovoljenaVrsta(stanje, avtomat::VRSTA_GSE);
  if (JeKategorija(v, "LOC")) return l16 == 'z' && l17 == 'v' && DovoljenaVrsta(stanje, avtomat::VRSTA_VEZ);
  if (JeKategorija(v, "VEZ")) return DovoljenaVrsta(stanje, avtomat::VRSTA_VEZ);
  return false;
}

}  // namespace

void PrAnaliza1::ClaniPolozaja(int32_t s, int32_t p, T_STANJE_ANALIZE* K) {
  if (p < 0 || p >= meje::POLOZAJEV || p >= poved.Konec) return;
  const int32_t f0 = poved.PrvoVozlisce[p];
  const T_VOZLISCE_ANALIZE* prvo = VozlisceRazclenitve(f0);
  // A position without a node of its own (it shares the next position's
  // first node) has no member to try.
  if (prvo == nullptr || (p + 1 < poved.Konec && poved.PrvoVozlisce[p + 1] == f0)) return;
  const int32_t h = prvo->Enota;
  if (h < 0 || h >= meje::POLOZAJEV) return;
  const int32_t zamik = (K->Zastavice2 & 0x40) ? 1 : 0;
  const bool poZacetku = !(K->Zastavice2 & 0x80) || p >= poved.Zacetek + zamik;
  // Class-1 entries may be taken while the clause has no member and no
  // question word yet.
  const bool razred1 = K->SteviloDelov == 0 && K->Vprasalnica == 0;

  // Scratch entry 0 and the pool bytes of its reference are put back when
  // the node loop ends, so that an outer search keeps its own reference.
  bool shranjeno = false;
  T_CLEN_ANALIZE shranjenClen{};
  char shranjeniBajti[SHRANJENIH_BAJTOV];

  for (int32_t u = f0; u < steviloVozlisc && vozlisca[u].Enota == h; ++u) {
    if (prekoracitev || prekinjeno) break;
    const T_VOZLISCE_ANALIZE& v = vozlisca[u];
    if (!Dovoljeno(*this, v, p, *K)) continue;
    poved.IzbranoVozlisce[h] = u;
    const int32_t q = std::min(p + std::max<int32_t>(v.SteviloBesed, 1), poved.Konec);

    // The chart's constituents that begin with this node.
    if ((v.Zastavice & (VOZLISCE_FRAZA | 0x04)) && poZacetku && K->Pricakovanje != 18 && JeOdprt(*K)) {
      const int64_t o = K->Ocena;
      const int32_t g = poved.EnotaPolozaja[p];
      const int32_t n = static_cast<int32_t>(std::min<int64_t>(steviloClenov, cleni.kapaciteta));
      RClaniVozlisca clani(*this, g, u, n);
      for (int32_t t = clani.Prvi(); t < n && !prekoracitev && !prekinjeno; t = clani.Naslednji(t)) {
        const T_CLEN_ANALIZE& ct = cleni[t];
        if (ct.Razred == 1 && (K->SteviloDelov != 0 || K->Vprasalnica != 0)) continue;
        int32_t podano = t;
        if (!(ct.Oznake & CLEN_ZDRUZLJIV)) {
          if (avtomat::VAvtomatu(K->StanjeAvtomata) && ct.Stopnja == 0 && (ct.ZastaviceBesede & 0x02) &&
              (ct.ZastaviceBesede & 0x1000))
            continue;
        } else {
          if (!(ct.Oznake & CLEN_PRVI_VRSTE)) continue;
          if (!shranjeno && nizi.kapaciteta > SHRANJENIH_BAJTOV) {
            shranjenClen = cleni[0];
            std::memcpy(shranjeniBajti, &nizi[1], SHRANJENIH_BAJTOV);
            shranjeno = true;
          }
          SklicAlternativIskanja(t, razred1);
          podano = 0;
        }
        K->Ocena = o + cleni[t].Ocena;
        const T_NALOZENE_ENOTE nalozene = NaloziEnoteClena(t, p);
        if (nalozene.Predaj(*this, p)) RazsiriStanje(nalozene.N, K, podano, u, s);
        ObnoviEnoteClena(nalozene);
      }
      K->Ocena = o;
      if (v.Zastavice & VOZLISCE_FRAZA) continue;
    }

    // The node itself as a clause-level member.
    if (v.Zastavice != VOZLISCE_FRAZA || poZacetku) {
      if (avtomat::VAvtomatu(K->StanjeAvtomata) && !DovoljenoVAvtomatu(v, K->StanjeAvtomata)) continue;
      if (K->Pricakovanje == 16 && !(JeKategorija(v, "LOC") && Crka(v, 16) == 'v' && Crka(v, 17) == 'x')) continue;
      T_STANJE_ANALIZE T = *K;
      if (K->SteviloDelov != 0) T.ZahtevaGlagola = 0;
      if (VstaviStavcniClen(u, &T) != 0) PoveziStavke(s, q, &T);
    }
  }
  if (shranjeno) {
    cleni[0] = shranjenClen;
    std::memcpy(&nizi[1], shranjeniBajti, SHRANJENIH_BAJTOV);
  }
}
