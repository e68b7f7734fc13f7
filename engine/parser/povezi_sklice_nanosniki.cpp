// Referents of a clause group's text, each written as ",(-ORI:" + a copy +
// ")" right after the node it explains: the noun phrase a relative clause
// modifies, and, from the context pools (the weighted memory of earlier
// noun phrases), the referents of personal pronouns and possessives. The
// context pass also adds the clause's noun phrases to the pool it uses.
//
// The texts live at the end of the step's work text; every insertion is
// bounded by the work text's table, and the pronoun and possessive
// referents also keep the clause text below NIZ_KONTEKSTA characters.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"
#include "engine/records/vozlisca.h"

namespace {

constexpr char kZacetekNanosnika[] = ",(-ORI:";
constexpr char kPoskusniNanosnik[] = ",(-ORI;";  // a pronoun referent being scored
constexpr int32_t DOLZINA_NANOSNIKA = 8;          // ",(-ORI:" and ")"
constexpr int32_t NAJDALJSA_GLAVA = 1000;         // head-group texts compared with the clause
// Relation codes of related descriptions and special ids of possessives.
constexpr int32_t SORODNI_ZENSKI_1 = 16, SORODNI_MOSKI = 17, SORODNI_ZENSKI_2 = 18;
constexpr int32_t POSEBNI_SVOJILNI[] = {66, 65, 67};

// Whether node t holds a node that begins with s.
bool Ima(const char* t, const char* s) { return NajdiVozlisce(t, s, nullptr, nullptr, nullptr, 0) != 0; }

// The text's length with each word group's content counted as one
// character.
size_t DolzinaVsebine(const std::string& t) { return static_cast<size_t>(VrniDolzinoVozlisca(t.c_str(), 1)); }

// The end of the node at t (after its ")"), never past the text's NUL.
char* KonecVozlisca(char* t) { return t + std::max(VrniDolzinoVozlisca(t, 0), 1); }

}  // namespace

// The relative clause q modifies a noun phrase of the clause that names it:
// that phrase, without the modifier that holds the reference, becomes the
// referent of the relative pronoun.
void PrAnaliza1::VstaviOdnosniNanosnik(T_NIZ_SKLICEV* niz, char* t, int32_t q) {
  const T_DEL_POVEDI& d = deli[q];
  if (d.SklicujociDel < 0 || d.SklicujociDel >= steviloDelov) return;
  const char* r = BesediloDela(d.SklicujociDel);
  const int64_t zaporedna = d.Zaporedna;

  // The first digit of q's number in a part reference of R.
  int64_t stevka = -1;
  for (const char* s = std::strstr(r, "(@"); s != nullptr && stevka < 0; s = std::strstr(s + 2, "(@")) {
    for (const char* c = s + 2; *c >= '0' && *c <= '9';) {
      const char* zacetek = c;
      int64_t n = 0;
      for (; *c >= '0' && *c <= '9'; ++c) n = std::min<int64_t>(n * 10 + (*c - '0'), INT32_MAX);
      if (n == zaporedna && (*c == ',' || *c == ')')) {
        stevka = zacetek - r;
        break;
      }
      if (*c != ',') break;
      ++c;
    }
  }
  if (stevka < 0) return;

  // Back from there: the first PFR node is the modifier, the first SFR node
  // deeper than five brackets the antecedent.
  int64_t m = -1, a = -1;
  int32_t globina = 0;
  for (int64_t i = stevka - 1; i > 0; --i) {
    if (r[i] == ')') --globina;
    if (r[i] != '(') continue;
    ++globina;
    if (m < 0 && NizNa(r + i, 2, notacija::kat::PFR)) m = i;
    if (globina > 5 && NizNa(r + i, 2, notacija::kat::SFR)) {
      a = i;
      break;
    }
  }
  if (a < 0 || m < 0) return;
  const int64_t konecA = a + VrniDolzinoVozlisca(r + a, 0);
  if (m >= konecA) return;
  const int64_t konecM = m + VrniDolzinoVozlisca(r + m, 0);  // after M's ")"
  // A run of nodes that follows M's parent goes with M.
  int64_t od = konecM, do_ = konecM;
  if (konecM < konecA && r[konecM] != 0 && r[konecM + 1] == ',' && r[konecM + 2] == '(') {
    od = do_ = konecM + 1;
    while (do_ < konecA && r[do_] == ',' && r[do_ + 1] == '(') do_ += 1 + VrniDolzinoVozlisca(r + do_ + 1, 0);
    do_ = std::min(do_, konecA);
  }
  std::string antecedent;
  for (int64_t i = a; i < konecA; ++i) {
    if (i == m - 1 || (i >= m && i < konecM) || (i >= od && i < do_)) continue;
    antecedent += r[i];
  }

  // The relative pronoun in q's text: under the node of q's role.
  const char vloga = notacija::ZnakNiza(t, 6);
  if (vloga == 0) return;
  const std::string kljuc = vloga == '0' ? std::string("(-PDO") : std::string("(") + vloga;
  char* p = nullptr;
  char* mesto = std::strstr(t, kljuc.c_str());
  for (int32_t poskus = 0; poskus < 2 && mesto != nullptr && p == nullptr; ++poskus) {
    for (const char* kat : {"(-OSZ", "(-NOZ", "(-PRZ"}) {
      const int32_t o = NajdiVozlisce(mesto, kat, nullptr, nullptr, nullptr, 0);
      if (o != 0) {
        p = mesto + o;
        break;
      }
    }
    if (p == nullptr) mesto = std::strstr(mesto + 1, kljuc.c_str());
  }
  if (p == nullptr) return;
  char* za = KonecVozlisca(p);
  if (za[0] == ',' && NizNa(za + 1, 2, notacija::kat::ORI)) return;
  const std::string z = kZacetekNanosnika + notacija::KopijaTujegaVozlisca(antecedent.c_str(), antecedent.size()) + ")";
  niz->Vstavi(za, z.data(), z.size());
}

void PrAnaliza1::PrehodKonteksta(T_NIZ_SKLICEV* niz, char* t) {
  PrKontekst* kontekst = KontekstStavka();
  int32_t kljuc = 0;
  for (size_t i = 0; t[i] != 0;) {
    char* x = t + i;
    if (x[0] != '(') {
      ++i;
      continue;
    }
    if (x[1] == notacija::NADALJNJI_DEL) {
      i = static_cast<size_t>(KonecVozlisca(x) - t);
      continue;
    }
    if (NizNa(x, 2, notacija::kat::PDO) && (x[5] == 'j' || x[5] == 'a' || x[5] == 'c')) {
      const char crke[3] = {'P', 'D', x[5]};
      kljuc = KljucKonteksta(crke);
      if (SvojilniNanosnik(niz, t, x, x[5], kontekst) < 0) return;
    }
    static constexpr const char* kKljuci[][2] = {{"OSB", "OSB"}, {"PR1", "PR1"}, {"PR2", "PR2"}, {"PR3", "PR3"},
                                                  {"PR4", "PR4"}, {"PRI", "PR3"}, {"PRD", "PR4"}, {"PDO", "PDO"}};
    for (const auto& k : kKljuci)
      if (NizNa(x, 2, k[0])) kljuc = KljucKonteksta(k[1]);
    if (i != 0 && NizNa(x, 2, notacija::kat::STA)) {
      i = static_cast<size_t>(KonecVozlisca(x) - t);
      continue;
    }
    if (NizNa(x, 2, notacija::kat::SFR)) {
      // The pronoun of the noun phrase, outside nested phrases and clauses.
      int32_t o = NajdiVozlisce(x, "(-OSZ", notacija::kat::SFR, notacija::kat::STA, nullptr, 0);
      if (o == 0) o = NajdiVozlisce(x, "(-NOZ", notacija::kat::SFR, notacija::kat::STA, nullptr, 0);
      if (o == 0 && !Ima(x, "(-STA") && !Ima(x, "(-IMP") && !Ima(x, "(-SFR"))
        o = NajdiVozlisce(x, "(-SAM", notacija::kat::SFR, notacija::kat::STA, notacija::kat::IMP, 0);
      if (o != 0) {
        if (!Ima(x, "(-ORI") && notacija::ZnakNiza(x + o, 5) != 'd') {
          const int32_t r = ZaimenskiNanosnik(niz, t, x, x + o, kljuc, kontekst);
          if (r < 0) return;
          if (r > 0) {
            i = static_cast<size_t>(r);
            continue;
          }
        }
      } else if (!Ima(x, "(-ORI") && !Ima(x, "(-VPR")) {
        kontekst->DodajOpis(&kljuc, x);
      }
    }
    ++i;
  }
}

int32_t PrAnaliza1::ZaimenskiNanosnik(T_NIZ_SKLICEV* niz, char* t, char* n, char* p, int32_t kljuc,
                                      PrKontekst* kontekst) {
  const std::string kopija = t;
  const size_t odmikP = static_cast<size_t>(p - t);
  const bool sam = NizNa(p, 2, notacija::kat::SAM);
  const char crka7 = notacija::ZnakNiza(p, 7);
  const bool d = (kodaJezika == KODA_EN && (crka7 == 'm' || crka7 == 'z')) ||
                 (kodaJezika == KODA_SL && NizNa(p, 2, notacija::kat::OSZ) && kljuc == KljucKonteksta("OSB"));
  for (int32_t i = 0; i < KANDIDATOV_NANOSNIKA; ++i) {
    const char* opis = sam ? kontekst->NajdiOpis(i, &kljuc, 'M', '-', '-', 'd', p)
                           : kontekst->NajdiOpis(i, &kljuc, notacija::ZnakNiza(p, 8), crka7,
                                                 notacija::ZnakNiza(p, 6), d ? 'd' : '-', nullptr);
    if (opis == nullptr) {
      kontekst->DodajOpis(&kljuc, n);
      return 0;
    }
    // A description whose head group the clause already holds does not
    // explain the pronoun.
    if (const char* j = std::strstr(opis, "(-JED"); j != nullptr && strnlen(j, NAJDALJSA_GLAVA) < NAJDALJSA_GLAVA) {
      if (const char* s = std::strchr(j, ';'); s != nullptr && Ima(t, std::string(j, s + 1).c_str())) continue;
    }
    const std::string z = kPoskusniNanosnik + notacija::KopijaTujegaVozlisca(opis, std::strlen(opis)) + ")";
    if (std::strlen(t) + DolzinaVsebine(opis) + DOLZINA_NANOSNIKA >= static_cast<size_t>(NIZ_KONTEKSTA)) return -1;
    char* za = KonecVozlisca(t + odmikP);
    if (!niz->Vstavi(za, z.data(), z.size())) return -1;
    const int32_t ocena =
        ocenjevalnik ? ocenjevalnik->OceniKandidata(t, 0, nullptr, 1, 0, 0) : OCENA_NANOSNIKA - 1;
    if (ocena >= OCENA_NANOSNIKA) {
      za[6] = notacija::LOCILO;
      return static_cast<int32_t>(za - t + static_cast<int64_t>(z.size()));
    }
    std::memcpy(t, kopija.c_str(), kopija.size() + 1);
  }
  return 0;
}

int32_t PrAnaliza1::SvojilniNanosnik(T_NIZ_SKLICEV* niz, char* t, char* q, char x, PrKontekst* kontekst) {
  const int32_t kljuc = KljucKonteksta((std::string("PD") + x).c_str());
  // A possessive with a description of one of the special possessive ids.
  bool svojilni = false;
  const int32_t dolzinaQ = VrniDolzinoVozlisca(q, 0);
  if (zbirka != nullptr && NizNa(q, 6, ":(-PRF:(-PRSo:{") && dolzinaQ > 22 && !Ima(q, "(-VEZ")) {
    const char* s = static_cast<const char*>(std::memchr(q + 22, ';', static_cast<size_t>(dolzinaQ - 22)));
    const int32_t id = s ? static_cast<int32_t>(PreberiSestnajstisko(s + 1, q + dolzinaQ, nullptr)) : 0;
    int32_t povezan = 0;
    if (id != 0) zbirka->VrniLastnostiOpisa(id, nullptr, nullptr, nullptr, nullptr, &povezan, nullptr);
    if (povezan != 0)
      for (const int32_t k : POSEBNI_SVOJILNI) svojilni = svojilni || povezan == zbirka->VrniPosebniId(k);
  }
  if (!svojilni) {
    if (!Ima(q, "(-ORI") && !Ima(q, "(-VPR")) kontekst->DodajOpis(&kljuc, q);
    return 0;
  }

  const char* opis = kontekst->NajdiOpis(0, &kljuc, 'P', x == 'a' ? 'j' : x, '-', '-', nullptr);
  if (opis == nullptr) return 0;
  std::string nanosnik = opis;
  const char spol = notacija::ZnakNiza(opis, 5);
  if ((x == 'j' && spol == 'a') || (x == 'a' && spol == 'j')) {
    // The other gender's form: the preposition ids of the description become
    // their related ids of this form.
    nanosnik.clear();
    int32_t globina = 0;
    for (const char* c = opis; *c != 0;) {
      if (*c == ')') --globina;
      if (*c != '(') {
        nanosnik += *c++;
        continue;
      }
      ++globina;
      if (globina != 3 || !NizNa(c, 2, notacija::kat::PRE)) {
        nanosnik += *c++;
        continue;
      }
      const char* s = c;
      while (*s != 0 && *s != ';' && *s != ')') ++s;
      if (*s != ';') return 0;
      nanosnik.append(c, static_cast<size_t>(s - c + 1));
      c = s + 1;
      bool idji = false;
      while (*c != '}') {
        if (*c == 0) return 0;
        const char* naprej = c;
        const uint32_t id = PreberiSestnajstisko(c, nullptr, &naprej);
        if (naprej == c) {
          nanosnik += *c++;  // a separator
          continue;
        }
        int32_t kode[meje::SORODNIH_OPISOV], sorodni[meje::SORODNIH_OPISOV];
        const int32_t k = zbirka->VrniSorodneOpise(static_cast<int32_t>(id), kode, sorodni, meje::SORODNIH_OPISOV);
        int32_t najden = 0;
        for (int32_t i = 0; i < std::min(k, meje::SORODNIH_OPISOV) && najden == 0; ++i) {
          const bool ustreza = spol == 'a' ? kode[i] == SORODNI_ZENSKI_1 || kode[i] == SORODNI_ZENSKI_2
                                           : kode[i] == SORODNI_MOSKI;
          if (ustreza) najden = sorodni[i];
        }
        if (najden == 0) return 0;
        char h[16];
        std::snprintf(h, sizeof h, "%x", static_cast<uint32_t>(najden));
        nanosnik += h;
        idji = true;
        c = naprej;
      }
      if (!idji) return 0;
    }
    if (nanosnik.size() > 5) nanosnik[5] = x;
  }

  if (Ima(q, "PRP")) return 0;
  if (std::strlen(t) + DolzinaVsebine(nanosnik) + DOLZINA_NANOSNIKA >= static_cast<size_t>(NIZ_KONTEKSTA)) return -1;
  const std::string z = kZacetekNanosnika + notacija::KopijaTujegaVozlisca(nanosnik.c_str(), nanosnik.size()) + ")";
  niz->Vstavi(KonecVozlisca(q + 13), z.data(), z.size());
  return 0;
}

void PrAnaliza1::ZapisiOsebekAliPredmet(const char* t) {
  PrKontekst* kontekst = KontekstStavka();
  static constexpr const char* kVloge[][2] = {
      {"(-OSB", "OSB"}, {"(-PR4", "PR4"}, {"(-PR3", "PR3"}, {"(-PRD", "PR4"}, {"(-PRI", "PR3"}};
  for (const auto& v : kVloge) {
    const char* x = std::strstr(t, v[0]);
    if (x == nullptr) continue;
    const int32_t kljuc = KljucKonteksta(v[1]);
    const int32_t o = NajdiVozlisce(x, "(-SFR", nullptr, nullptr, nullptr, 0);
    if (o == 0) return;
    const char* s = x + o;
    if (!Ima(s, "(-ORI") && !Ima(s, "(-VPR") && !Ima(s, "(-OSZ") && !Ima(s, "(-NOZ")) kontekst->DodajOpis(&kljuc, s);
    return;
  }
}
