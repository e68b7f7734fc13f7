// The cross-clause step: the best sequence of parts (or, without one, the
// longest part of each clause start) becomes clause groups. Every part of
// the sequence and every part that its text names through a part reference
// gets a group number; a clause takes the highest number of a part that
// covers it, so that a subordinate clause built as a part of its own forms a
// group inside the group of its clause. Each group gets one analysis text,
// its alternatives as "*(-POV:...)&(-POV:...)...", stored as the analysis of
// its first clause; its other clauses are joined to that one.
//
// Mode 0 settles the groups, the join marks and the readings and writes no
// text; mode 1 repeats the grouping and writes the texts, whose references
// to other groups need the join marks of the whole sentence.
#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// A decimal number at t[*i] (its digits passed); a value past the int range
// stays at the largest value.
int32_t PreberiStevilo(const char* t, size_t* i) {
  int64_t v = 0;
  for (; JeStevka(t[*i]); ++*i) v = std::min<int64_t>(v * 10 + (t[*i] - '0'), std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(v);
}

}  // namespace

bool PrAnaliza1::NizNa(const char* t, size_t i, const char* s) {
  if (t == nullptr) return false;
  for (size_t j = 0; j < i; ++j)
    if (t[j] == 0) return false;
  return std::strncmp(t + i, s, std::strlen(s)) == 0;
}

int32_t PrAnaliza1::KljucKonteksta(const char* crke) {
  char b[4] = {};
  for (int32_t i = 0; i < 3 && crke[i] != 0; ++i) b[i] = crke[i];
  int32_t k;
  std::memcpy(&k, b, sizeof k);
  return k;
}

int32_t PrAnaliza1::T_NIZ_SKLICEV::Dolzina() const {
  return static_cast<int32_t>(strnlen(t, static_cast<size_t>(kapaciteta)));
}

bool PrAnaliza1::T_NIZ_SKLICEV::Vstavi(char* kje, const char* s, size_t n) {
  const size_t dolzina = static_cast<size_t>(Dolzina());
  if (kje < t || kje > t + dolzina || dolzina + n + 1 > static_cast<size_t>(kapaciteta)) return false;
  std::memmove(kje + n, kje, static_cast<size_t>(t + dolzina - kje) + 1);
  std::memcpy(kje, s, n);
  return true;
}

PrKontekst* PrAnaliza1::KontekstStavka() {
  if ((zastaviceStavka & ODSTAVEK_V_NAREKOVAJU) == 0) return &kontekst1;
  if (zastaviceStavka & ODSTAVEK_ODPRE_NAREKOVAJ) kontekst2.Pocisti();
  return &kontekst2;
}

int32_t PrAnaliza1::OznaciSkupino(int32_t del, int32_t* skupina, char vloga, char podedovana) {
  if (del < 0 || del >= steviloDelov || skupina == nullptr || deli.p == nullptr) return 0;
  T_DEL_POVEDI& p = deli[del];
  if (p.Obdelan > KONCNA_SKUPINA) return 0;
  // A part that names itself, directly or through others, is marked once
  // on each chain; the depth and the visits of a mode are bounded too.
  if (globinaSkupin >= GLOBINA_SKUPIN || obiskovSkupin >= OBISKOV_SKUPIN) return 0;
  for (int32_t i = 0; i < globinaSkupin; ++i)
    if (skladSkupin[i] == del) return 0;
  ++obiskovSkupin;

  const int32_t g = *skupina;
  if (p.Obdelan == 0 || p.Obdelan == g) p.Obdelan = g;
  // The clauses take the number the part keeps: a part named again keeps
  // its first group, and its clauses must stay in that group.
  const int32_t zacetek = p.Zacetek >= 0 ? p.Zacetek : p.ShranjeniZacetek;
  for (int32_t k = 0; k < steviloStavkov; ++k) {
    T_STAVEK_POVEDI& s = stavki[k];
    if (s.Zacetek >= zacetek && s.Konec <= p.Konec && (s.Skupina == 0 || s.Skupina < p.Obdelan))
      s.Skupina = p.Obdelan;
  }
  p.IndeksVSkupini = 0;
  p.VlogaSklica = static_cast<uint8_t>(vloga);
  p.PodedovanaCrka = static_cast<uint8_t>(podedovana);
  if (g < std::numeric_limits<int32_t>::max()) *skupina = g + 1;

  const char* t = BesediloDela(del);
  // A clause hands its letter down to the clauses it names.
  char h = podedovana;
  if (NizNa(t, 2, notacija::kat::STA) && h == '-') h = notacija::ZnakNiza(t, 10);

  skladSkupin[globinaSkupin++] = del;
  char vl = '-';
  for (size_t i = 0; t[i] != 0;) {
    if (t[i] == '(' && NizNa(t + i, 0, "(-ORI")) {
      i += static_cast<size_t>(std::max(1, VrniDolzinoVozlisca(t + i, 0)));
      continue;
    }
    if (t[i] == '(' && t[i + 1] == '@') {
      // The parts of one list are alternatives: one group number, indexes
      // in the group one after another.
      const int32_t f = *skupina;
      int32_t c = -1;
      size_t j = i + 2;
      while (JeStevka(t[j])) {
        const int32_t n = PreberiStevilo(t, &j);
        const int32_t gd = n < steviloDelov ? deli[n].Indeks : -1;
        if (gd >= 0 && gd < steviloDelov) {
          if (c < 0) {
            const T_DEL_POVEDI& d = deli[gd];
            if (d.Obdelan != 0) {
              c = d.IndeksVSkupini;
            } else {
              c = 0;
              for (int32_t s = 0; s < steviloDelov; ++s) {
                const T_DEL_POVEDI& e = deli[s];
                if (s != gd && e.Obdelan != 0 && e.Zacetek == d.Zacetek && e.Konec == d.Konec)
                  c = std::max(c, e.IndeksVSkupini + 1);
              }
            }
          }
          *skupina = f;
          OznaciSkupino(gd, skupina, vl, h);
          deli[gd].IndeksVSkupini = c;
          if (c < std::numeric_limits<int32_t>::max()) ++c;
        }
        if (t[j] != ',') break;
        ++j;
      }
      i = j;
      continue;
    }
    if (t[i] == '(' && (NizNa(t + i, 2, notacija::kat::GOV) || NizNa(t + i, 2, "ODVp") || NizNa(t + i, 2, "ODVv")))
      vl = 'o';
    if (vl != '-' && t[i] == ')' && t[i + 1] == ')') vl = '-';
    ++i;
  }
  --globinaSkupin;
  return 0;
}

int32_t PrAnaliza1::NajdaljsiDelStavka(int32_t k) const {
  int32_t najboljsi = -1;
  for (int32_t s = 0; s < steviloDelov; ++s) {
    const T_DEL_POVEDI& d = deli[s];
    if (d.Zacetek != stavki[k].Zacetek || BesediloDela(s)[0] == 0) continue;
    if (najboljsi < 0 || d.Konec > deli[najboljsi].Konec ||
        (d.Konec == deli[najboljsi].Konec && d.Ocena > deli[najboljsi].Ocena))
      najboljsi = s;
  }
  return najboljsi;
}

int32_t PrAnaliza1::IzhodniStavekSkupine(int32_t skupina) const {
  int64_t c = izhod ? izhod->steviloStavkov : 0;
  for (int32_t k = 0; k < steviloStavkov && stavki[k].Skupina != skupina; ++k) {
    const T_STAVEK_POVEDI& s = stavki[k];
    if (s.Zdruzitev != ZDRUZITEV_NEPOSREDNO && (k == 0 || stavki[k - 1].VrstaReza == 0 || s.NadomestnaAnaliza != 0))
      ++c;
  }
  return static_cast<int32_t>(std::min<int64_t>(c, std::numeric_limits<int32_t>::max()));
}

int32_t PrAnaliza1::PoveziSklice(int32_t nacin, char* delovniNiz, int64_t najboljsaOcena, int32_t najboljsaDolzina,
                                 const int32_t* najboljsiDeli, T_ALTERNATIVA_DELA* alternative) {
  if (delovniNiz == nullptr) return -1;
  // The driver hands its part-marks table; any other work text is taken to
  // have the size the step is designed for.
  const int64_t kapaciteta = delovniNiz == reinterpret_cast<char*>(oznakeDelov.p)
                                 ? std::min<int64_t>(oznakeDelov.kapaciteta, meje::DELOVNI_NIZ_SKLICEV)
                                 : meje::DELOVNI_NIZ_SKLICEV;
  T_NIZ_SKLICEV niz{delovniNiz, static_cast<int32_t>(kapaciteta)};
  if (steviloDelov > 0 && deli.p == nullptr) return 0;

  for (int32_t k = 0; k < steviloStavkov; ++k) stavki[k].Skupina = 0;
  for (int32_t s = 0; s < steviloDelov; ++s) deli[s].Obdelan = 0;
  obiskovSkupin = 0;
  int32_t skupina = 1;
  int32_t polozaj = 0;
  // The sequence's end is its length (bounded by the search's levels).
  const bool zaporedje = najboljsaOcena != std::numeric_limits<int64_t>::min() && najboljsiDeli != nullptr;
  const int32_t dolzina = std::clamp(najboljsaDolzina, 0, meje::NIVOJEV_ISKANJA);
  // The alternatives list counts only for the group of its best part.
  const bool seznam = alternative != nullptr && alternative[0].Del >= 0 && alternative[0].Del < steviloDelov;

  for (int32_t k = 0; k < steviloStavkov; ++k) {
    if (PrekiniRazclenitev()) return -1;
    T_STAVEK_POVEDI& stavek = stavki[k];
    if (stavek.Analiza != 0 || stavek.Zdruzitev > 0) continue;

    if (stavek.Skupina == 0) {
      int32_t p = -1;
      if (zaporedje) {
        if (polozaj < dolzina) p = najboljsiDeli[polozaj++];
      } else {
        p = NajdaljsiDelStavka(k);
      }
      if (p < 0 || p >= steviloDelov || deli[p].Konec == 0) continue;
      globinaSkupin = 0;
      OznaciSkupino(p, &skupina, '-', '-');
      if (!zaporedje) {
        int32_t indeks = 1;
        for (int32_t s = 0; s < steviloDelov; ++s) {
          T_DEL_POVEDI& d = deli[s];
          if (s == p || d.Zacetek != deli[p].Zacetek || d.Konec != deli[p].Konec) continue;
          d.Obdelan = deli[p].Obdelan;
          d.IndeksVSkupini = indeks++;
        }
      }
    }
    const int32_t S = stavek.Skupina;
    // A part that covers no clause from here gives no group.
    if (S <= 0) continue;

    stavek.Zdruzitev = ZDRUZITEV_PRVI;
    for (int32_t m = k + 1, prejsnji = k; m < steviloStavkov; ++m) {
      if (stavki[m].Skupina != S) continue;
      stavki[m].Zdruzitev = m == prejsnji + 1 ? ZDRUZITEV_NEPOSREDNO : ZDRUZITEV_KASNEJE;
      prejsnji = m;
    }

    niz.t[0] = 0;
    const int32_t a0 = seznam && deli[alternative[0].Del].Obdelan == S ? alternative[0].Del : -1;
    for (int32_t a = 0; a < ALTERNATIV_SKUPINE; ++a) {
      bool obdelan = false, brezDela = false;
      for (int32_t s = 0; s < steviloDelov && !obdelan && !brezDela; ++s) {
        const T_DEL_POVEDI& d = deli[s];
        if (d.Zacetek == -1) continue;
        int32_t q = -1;
        if (a >= 1 && a0 >= 0 && d.Zacetek == deli[a0].Zacetek && d.Konec == deli[a0].Konec) {
          // The list ranks the alternatives of the best single part.
          if (a >= meje::ALTERNATIV || alternative[a].Del < 0 || alternative[a].Del >= steviloDelov) {
            brezDela = true;
            continue;
          }
          q = alternative[a].Del;
        } else if (d.Obdelan == S && d.IndeksVSkupini == a) {
          q = s;
        }
        if (q < 0) continue;
        if (deli[q].Veznik) {
          PocistiOhranjenaBranja(q);
          continue;
        }
        if (ObdelajAlternativo(nacin, &niz, q, a, k) < 0) return -1;
        obdelan = true;
      }
      if (!obdelan && !brezDela) break;
    }

    if (niz.t[0] == 0) {
      if (nacin == 1) {
        kontekst1.Pocisti();
        kontekst2.Pocisti();
      }
      continue;
    }
    if (nacin == 1) {
      kontekst1.UveljaviUtezi();
      kontekst2.UveljaviUtezi();
      stavek.Analiza = izhod ? izhod->DodajNiz(niz.t) : -1;
      if (stavek.Analiza < 0) return -1;
    }
    stavek.NadomestnaAnaliza = 1;
    stavek.Zdruzitev = ZDRUZITEV_PRVI;
    for (int32_t m = k + 1, prejsnji = k; m < steviloStavkov; ++m) {
      T_STAVEK_POVEDI& s = stavki[m];
      if (s.Skupina != S) continue;
      s.NadomestnaAnaliza = 1;
      if (m == prejsnji + 1) {
        s.Zdruzitev = ZDRUZITEV_NEPOSREDNO;
      } else {
        s.Zdruzitev = ZDRUZITEV_KASNEJE;
        s.Analiza = stavek.Analiza;
      }
      prejsnji = m;
    }
  }
  return 0;
}
