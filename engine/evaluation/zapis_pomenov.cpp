// Writing the choices back into the analysis: aspect letters, id lists in
// the order of their scores, and the expansion of "#n" references into the
// stored strings of the parser's constituents.
//
// A reference is "(" + marker + "#" n ("#" n)* and the ")" that closes it;
// it stands for the stored string of entry n with the reference's marker,
// followed by the closing brackets the stored string lacks. Expansions are
// bounded twice: the text never passes 4,999 characters, and a call expands
// at most kRazsiritev references, which every text of that length built
// from an acyclic chart stays below (each expansion leaves at least its
// own ")" in the final text), so a chart whose entries refer to themselves
// fails instead of running forever.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

enum : uint8_t { ODPRT = 0, IZBRAN = 1, BREZ_IDJEV = 2, IZKLJUCEN = 3 };

constexpr int32_t kMejaNiza = meje::NIZ_STANJA;  // 4,999 characters
constexpr int32_t kRazsiritev = meje::NIZ_STANJA + 1;
constexpr int64_t kKaznPredmeta = -1000000000;

// One reference chain in a text.
struct T_VERIGA {
  static constexpr int32_t STEVILK = notacija::T_SKLIC_CLENA::ALTERNATIV;
  int32_t zacetek = 0;   // its "("
  int32_t lojtra = 0;    // its first "#"
  int32_t konec = 0;     // after its last number
  char oznacevalec = 0;
  int32_t stevilo = 0;   // numbers read; the first STEVILK are kept
  int32_t stevilke[STEVILK] = {};
  int32_t PrvaNenicelna() const {
    for (int32_t i = 0; i < stevilo && i < STEVILK; ++i)
      if (stevilke[i] != 0) return stevilke[i];
    return 0;
  }
  bool Vsebuje(int32_t n) const {
    for (int32_t i = 0; i < stevilo && i < STEVILK; ++i)
      if (stevilke[i] == n) return true;
    return false;
  }
};

// The chain whose first "#" is at niz[h]; false when it is not a reference
// (no "(" and marker before it, or a "#" without digits).
bool PreberiVerigo(const char* niz, int32_t h, T_VERIGA* v) {
  if (h < 2 || niz[h - 2] != '(') return false;
  v->zacetek = h - 2;
  v->lojtra = h;
  v->oznacevalec = niz[h - 1];
  v->stevilo = 0;
  int32_t q = h;
  while (niz[q] == '#') {
    ++q;
    if (niz[q] < '0' || niz[q] > '9') return false;
    int64_t n = 0;
    for (; niz[q] >= '0' && niz[q] <= '9'; ++q)
      if (n <= INT32_MAX) n = n * 10 + (niz[q] - '0');
    if (v->stevilo < T_VERIGA::STEVILK) v->stevilke[v->stevilo] = n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
    ++v->stevilo;
  }
  v->konec = q;
  return true;
}

bool Med(const char* p, const char* od, const char* do_) {
  std::less_equal<const char*> le;
  std::less<const char*> lt;
  return p != nullptr && od != nullptr && le(od, p) && lt(p, do_);
}

}  // namespace

// A position of the current text or of the parser's pool as a writable
// pointer; null for any other.
char* PrAnalizaOcenjevalnik::Zapisljivo(const char* p, char* niz) const {
  if (niz != nullptr && Med(p, niz, niz + strlen(niz))) return niz + (p - niz);
  if (trenutniNiz != nullptr && Med(p, trenutniNiz, trenutniNiz + strlen(trenutniNiz))) return trenutniNiz + (p - trenutniNiz);
  if (lastnik != nullptr && lastnik->nizi.p != nullptr &&
      Med(p, lastnik->nizi.p, lastnik->nizi.p + lastnik->uporabljenoNizov))
    return lastnik->nizi.p + (p - lastnik->nizi.p);
  return nullptr;
}

// Writes the constituent's ids over its list at `seznam`: the chosen id
// first, the others by falling score (equal scores keep their order). A
// list whose new text would not have the length of the old one (a list not
// written as the parser writes it) is left as it is.
int32_t PrAnalizaOcenjevalnik::PrepisiIdje(char*, char* seznam, int32_t clen) const {
  if (seznam == nullptr || clen < 0 || clen >= steviloClenov) return 0;
  const T_CLEN_GRAFA& c = cleni[clen];
  const char* konec = strchr(seznam, '}');
  if (konec == nullptr || c.SteviloId <= 0) return 0;
  const int32_t dolzina = static_cast<int32_t>(konec - seznam) + 1;
  std::vector<int32_t> red;
  red.reserve(static_cast<size_t>(c.SteviloId));
  const int32_t izbrani = PolozajIzbranega(clen);
  if (izbrani >= 0) red.push_back(izbrani);
  for (int32_t i = 0; i < c.SteviloId; ++i)
    if (i != izbrani) red.push_back(i);
  std::stable_sort(red.begin() + (izbrani >= 0 ? 1 : 0), red.end(),
                   [&](int32_t x, int32_t y) { return oceneId[c.PrviId + x] > oceneId[c.PrviId + y]; });
  std::vector<char> nov(static_cast<size_t>(dolzina) + 16);
  int32_t n = 0;
  for (size_t i = 0; i < red.size(); ++i) {
    char stevilka[16];
    const int32_t k = snprintf(stevilka, sizeof stevilka, "%x", idji[c.PrviId + red[i]]);
    if (n + k + 1 > dolzina) return 0;
    memcpy(nov.data() + n, stevilka, static_cast<size_t>(k));
    n += k;
    nov[static_cast<size_t>(n++)] = i + 1 < red.size() ? ',' : '}';
  }
  if (n == dolzina) memcpy(seznam, nov.data(), static_cast<size_t>(n));
  return 0;
}

// The aspect letters of PDO nodes take the class letter of their PRE's
// chosen id.
void PrAnalizaOcenjevalnik::ZapisiCrkeVida(char* niz) {
  for (int32_t c = 0; c < steviloClenov; ++c) {
    const T_CLEN_GRAFA& k = cleni[c];
    char* l = k.CrkaVida;
    if (l == nullptr || l[0] == 0 || k.IzbraniId == 0) continue;
    const char razred = OpisId(k.IzbraniId).razred;
    // Only a letter or "-" may stand there; anything else would break the
    // notation.
    if (!((razred >= 'a' && razred <= 'z') || (razred >= 'A' && razred <= 'Z') || razred == '-')) continue;
    if (l[0] == '!' || l[0] == '?' || l[0] == 'n') l[0] = razred;
    if (l[0] == '?') continue;
    if (l[1] == ';') {
      l[1] = ':';
      continue;
    }
    if (l[1] != '?') continue;
    l[1] = ':';
    if (razred == l[0]) continue;
    l[0] = razred;
    // The PDO node of the letter loses its role marker; a PRF under it
    // costs the analysis.
    const char* meja = Med(l, niz, niz + strlen(niz)) ? niz : nullptr;
    for (char* q = l - 1;; --q) {
      if (meja != nullptr ? q < meja : (*q == 0)) break;
      if (*q != '(') continue;
      if (notacija::JeKategorija(q, notacija::kat::PDO)) {
        q[1] = '-';
        if (NajdiVozlisce(q, "PRF", nullptr, nullptr, nullptr, 0) != 0) ocena = Pristej(ocena, kKaznPredmeta);
        break;
      }
      if (notacija::JeKategorija(q, notacija::kat::STA) || notacija::JeKategorija(q, notacija::kat::STC)) break;
      if (meja == nullptr && lastnik && lastnik->nizi.p && q == lastnik->nizi.p) break;
    }
  }
}

int32_t PrAnalizaOcenjevalnik::ZapisiPomene(char* niz, int32_t nacinRazsiritve) {
  if (niz == nullptr || cleni == nullptr || !Pripravljen()) return 0;
  SestejOcene();
  ZapisiCrkeVida(niz);
  for (int32_t c = 0; c < steviloClenov; ++c) {
    const T_CLEN_GRAFA& k = cleni[c];
    if (!k.Preuredi || k.SeznamId == nullptr || k.Sklic != 0) continue;
    PrepisiIdje(niz, Zapisljivo(k.SeznamId, niz), c);
  }
  return nacinRazsiritve == 1 ? RazsiriVModu1(niz) : RazsiriVModu0(niz);
}

// Every reference is expanded, to the alternative whose constituent was
// chosen when there is one; the result entry takes the nodes' positions.
int32_t PrAnalizaOcenjevalnik::RazsiriVModu1(char* niz) {
  T_VERIGA v;
  for (int32_t korak = 0; korak < kRazsiritev; ++korak) {
    const char* h = strchr(niz, '#');
    if (h == nullptr) return 0;
    if (!PreberiVerigo(niz, static_cast<int32_t>(h - niz), &v)) return -1;
    int32_t izbran = -1, n = 0;
    for (int32_t c = 0; c < steviloClenov && izbran < 0; ++c) {
      const T_CLEN_GRAFA& k = cleni[c];
      if (k.Sklic != 0 && v.Vsebuje(k.Sklic) && (k.IzbraniId != 0 || k.Stanje == IZBRAN) && k.Stanje != IZKLJUCEN)
        izbran = c;
    }
    const int32_t prva = v.stevilo > 0 ? v.stevilke[0] : 0;
    if (izbran >= 0) {
      n = cleni[izbran].Sklic;
    } else if (prva != 0) {
      for (int32_t c = 0; c < steviloClenov && n == 0; ++c)
        if (cleni[c].Sklic == prva) n = prva;
    }
    if (n == 0) n = v.PrvaNenicelna();
    const T_CLEN_GRAFA* k = izbran >= 0 ? &cleni[izbran] : nullptr;
    const bool prepisi = k != nullptr && k->Preuredi && k->SeznamId != nullptr && k->SteviloId > 1;
    char* mesto = nullptr;
    if (RazsiriSklic(niz, v.zacetek, v.konec, n, prva, v.oznacevalec, true, prepisi ? k->SeznamId : nullptr,
                     &mesto) < 0)
      return -1;
    if (prepisi && mesto != nullptr) PrepisiIdje(niz, mesto, izbran);
  }
  return -1;
}

// Only the references whose chosen alternative was reordered are expanded;
// a chain whose first alternative was excluded in favour of a later one
// gets that one in front.
int32_t PrAnalizaOcenjevalnik::RazsiriVModu0(char* niz) {
  T_VERIGA v;
  int32_t od = niz[0] != 0 ? 1 : 0;
  PrAnaliza1* a = lastnik;
  for (int32_t korak = 0; korak < kRazsiritev; ++korak) {
    const char* h = strchr(niz + od, '#');
    if (h == nullptr) return 0;
    const int32_t ih = static_cast<int32_t>(h - niz);
    if (!PreberiVerigo(niz, ih, &v)) {
      od = ih + 1;
      continue;
    }
    const int32_t prva = v.stevilo > 0 ? v.stevilke[0] : 0;
    int32_t izbran = -1;
    for (int32_t c = 0; c < steviloClenov && izbran < 0; ++c) {
      const T_CLEN_GRAFA& k = cleni[c];
      if (k.PrviSklic == prva && k.Preuredi && k.SteviloId > 0 && k.Stanje != IZKLJUCEN &&
          (k.IzbraniId != 0 || k.Stanje == IZBRAN))
        izbran = c;
    }
    if (izbran >= 0) {
      const int32_t n = cleni[izbran].Sklic;
      const int32_t dolzina = RazsiriSklic(niz, v.zacetek, v.konec, n, prva, v.oznacevalec, true);
      if (dolzina < 0) return -1;
      if (a != nullptr) KopirajRezino(n, a->poved.IzbranoVozlisce, a->poved.EnotaPolozaja);
      od = ih + 1 < dolzina ? ih + 1 : dolzina;
      continue;
    }
    od = v.konec;
    if (v.stevilo < 2 || v.stevilo > T_VERIGA::STEVILK || niz[v.konec] != ')') continue;
    int32_t r0 = -1;
    for (int32_t c = 0; c < steviloClenov && r0 < 0; ++c)
      if (cleni[c].Sklic == prva) r0 = c;
    if (r0 < 0 || cleni[r0].Stanje != IZKLJUCEN) continue;
    int32_t naprej = -1;
    for (int32_t c = r0 + 1; c < steviloClenov && naprej < 0; ++c) {
      const T_CLEN_GRAFA& k = cleni[c];
      if (k.PrviSklic == cleni[r0].PrviSklic && (k.Stanje == IZBRAN || k.Stanje == BREZ_IDJEV)) naprej = c;
    }
    if (naprej < 0) continue;
    const int32_t nova = cleni[naprej].Sklic;
    int32_t j = 1;
    while (j < v.stevilo && v.stevilke[j] != nova) ++j;
    if (j >= v.stevilo) continue;
    // The chosen number goes in front; the numbers before it move back.
    for (int32_t i = j; i > 0; --i) v.stevilke[i] = v.stevilke[i - 1];
    v.stevilke[0] = nova;
    std::vector<char> nov;
    for (int32_t i = 0; i < v.stevilo; ++i) {
      char s[16];
      const int32_t k = snprintf(s, sizeof s, "#%d", v.stevilke[i]);
      nov.insert(nov.end(), s, s + k);
    }
    nov.push_back(')');
    if (static_cast<int32_t>(nov.size()) != v.konec + 1 - v.lojtra) continue;
    memcpy(niz + v.lojtra, nov.data(), nov.size());
    ocena = Pristej(Pristej(ocena, -OcenaClenaAnalize(prva)), OcenaClenaAnalize(nova));
    if (a != nullptr) KopirajRezino(nova, a->poved.IzbranoVozlisce, a->poved.EnotaPolozaja);
    od = v.konec + 1;
  }
  return -1;
}

int32_t PrAnalizaOcenjevalnik::RazsiriSklic(char* niz, int32_t zacetek, int32_t konec, int32_t clen, int32_t prvi,
                                            char oznacevalec, bool vRezultat, const char* seznam, char** mesto) {
  if (mesto != nullptr) *mesto = nullptr;
  const T_CLEN_ANALIZE* ca = ClenAnalize(clen);
  const char* t = NizClenaAnalize(clen);
  if (ca == nullptr || t == nullptr) return -1;
  // A stored string that lies inside the text's own buffer (a corrupt
  // chart) cannot be copied into it.
  if (Med(t, niz, niz + kMejaNiza + 1) || Med(niz, t, t + strlen(t) + 1)) return -1;
  PrAnaliza1* a = lastnik;
  if (vRezultat && a != nullptr && a->rezultati.p != nullptr && a->steviloRezultatov >= 0 &&
      a->steviloRezultatov < a->rezultati.kapaciteta) {
    T_REZULTAT_ANALIZE& e = a->rezultati[a->steviloRezultatov];
    KopirajRezino(clen, e.Vozlisca, e.Polozaji);
  }
  const int32_t dolzinaNiza = static_cast<int32_t>(strlen(niz));
  // A stored string's open-bracket count includes its outermost node, so
  // its closing brackets close it whole: the reference's own ")" goes with
  // the reference, or every expansion would close one node too many.
  if (konec >= zacetek && konec < dolzinaNiza && niz[konec] == notacija::ZAPRI) ++konec;
  int32_t dolzina = static_cast<int32_t>(strnlen(t, kMejaNiza + 1));
  int32_t zaklepajev = ca->OdprtihOklepajev > 0 ? ca->OdprtihOklepajev : 0;
  if (static_cast<int64_t>(dolzinaNiza) + dolzina + zaklepajev + 1 > kMejaNiza + 1) return -1;

  // The copied text: one or two pieces of the stored string, then the
  // closing brackets.
  const char* kos1 = t;
  int32_t n1 = dolzina, o1 = 0, n2 = 0, o2 = 0;
  if (oznacevalec == notacija::VSTAVLJEN) {
    if (zaklepajev == 1) zaklepajev = 2, dolzina -= 1;
    else if (zaklepajev == 0) zaklepajev = 2, dolzina -= 2;
    if (dolzina < 0) dolzina = 0;
    const int32_t ovoj = notacija::DOLZINA_OVOJA;
    if (dolzina >= ovoj && strncmp(t, notacija::kPredponaPriredja, static_cast<size_t>(ovoj)) == 0) {
      // A coordination keeps its CLE node in front.
      o1 = ovoj / 2;
      n1 = VrniDolzinoVozlisca(t + o1, 0);
      if (n1 > dolzina - o1) n1 = dolzina - o1;
      o2 = n1 + ovoj;
      n2 = dolzina > o2 ? dolzina - o2 : 0;
    } else {
      o1 = ovoj;
      n1 = dolzina > ovoj ? dolzina - ovoj : 0;
    }
    zaklepajev -= 2;
  }
  kos1 = t + o1;
  const int32_t nova = n1 + n2 + zaklepajev;
  const int32_t razlika = nova - (konec - zacetek);
  if (dolzinaNiza + razlika > kMejaNiza) return -1;
  memmove(niz + konec + razlika, niz + konec, static_cast<size_t>(dolzinaNiza - konec + 1));
  memcpy(niz + zacetek, kos1, static_cast<size_t>(n1));
  if (n2 > 0) memcpy(niz + zacetek + n1, t + o2, static_cast<size_t>(n2));
  memset(niz + zacetek + n1 + n2, ')', static_cast<size_t>(zaklepajev));
  if (oznacevalec != notacija::VSTAVLJEN && n1 >= 2) niz[zacetek + 1] = oznacevalec;

  // Constituents after the reference move with the text.
  const char* stari = niz + konec;
  const char* staraMeja = niz + dolzinaNiza + 1;
  for (int32_t c = 0; c < steviloClenov; ++c) {
    T_CLEN_GRAFA& k = cleni[c];
    if (Med(k.SeznamId, stari, staraMeja)) k.SeznamId += razlika;
    if (Med(k.Vozlisce, stari, staraMeja)) k.Vozlisce += razlika;
    if (Med(k.CrkaVida, stari, staraMeja)) k.CrkaVida += razlika;
  }
  if (seznam != nullptr && mesto != nullptr && Med(seznam, t, t + dolzina)) {
    const int32_t o = static_cast<int32_t>(seznam - t);
    if (o >= o1 && o < o1 + n1) *mesto = niz + zacetek + (o - o1);
    else if (n2 > 0 && o >= o2 && o < o2 + n2) *mesto = niz + zacetek + n1 + (o - o2);
  }
  ocena = Pristej(Pristej(ocena, OcenaClenaAnalize(clen)), -OcenaClenaAnalize(prvi));
  return dolzinaNiza + razlika;
}

// The node's positions as the parser stored them for entry `clen`.
void PrAnalizaOcenjevalnik::KopirajRezino(int32_t clen, int32_t* vozlisca, int32_t* polozaji) const {
  const T_CLEN_ANALIZE* ca = ClenAnalize(clen);
  const PrAnaliza1* a = lastnik;
  if (ca == nullptr || a == nullptr || a->izbranaVozliscaKopij.p == nullptr || a->enoteKopij.p == nullptr) return;
  for (int64_t w = ca->Zacetek; w < ca->KonecRazpona; ++w) {
    const int64_t i = static_cast<int64_t>(ca->OdmikTabele) + (w - ca->Zacetek);
    if (w < 0 || w >= meje::POLOZAJEV || i < 0 || i >= a->izbranaVozliscaKopij.kapaciteta ||
        i >= a->enoteKopij.kapaciteta)
      break;
    vozlisca[w] = a->izbranaVozliscaKopij[i];
    polozaji[w] = a->enoteKopij[i];
  }
}

int32_t PrAnalizaOcenjevalnik::RazsiriSklice(char* cilj, const char* izvor) {
  if (cilj == nullptr) return -1;
  const size_t n = izvor ? strnlen(izvor, kMejaNiza + 1) : 0;
  if (n > static_cast<size_t>(kMejaNiza)) {
    cilj[0] = 0;
    return -1;
  }
  if (n > 0) memmove(cilj, izvor, n);
  cilj[n] = 0;
  T_VERIGA v;
  for (int32_t korak = 0; korak < kRazsiritev; ++korak) {
    const char* h = strchr(cilj, '#');
    if (h == nullptr) return 0;
    if (!PreberiVerigo(cilj, static_cast<int32_t>(h - cilj), &v)) return -1;
    const int32_t prva = v.stevilo > 0 ? v.stevilke[0] : 0;
    const int32_t clen = v.PrvaNenicelna();
    if (RazsiriSklic(cilj, v.zacetek, v.konec, clen != 0 ? clen : prva, prva, v.oznacevalec, false) < 0) return -1;
  }
  return -1;
}
