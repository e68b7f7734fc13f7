#include "engine/parser/skupine.h"

#include <cstring>

#include "engine/lexicon/zbirka.h"
#include "engine/parser/oznaka.h"
#include "engine/records/vozlisca.h"

// Every reader here works on a pointer into a longer analysis text that may
// be cut short (stored constituent strings lack their closing brackets, the
// rule checker hands in whatever it found). So every scan stops at the first
// NUL, every look-ahead search is bounded by the end of the node it belongs
// to, and a letter copied from a node's attributes reads '-' when the text
// ends before it, so the record never receives a NUL.

namespace {

// A referent copy may itself hold a head with a referent; following them
// recurses. Real chains are a pronoun referring to a pronoun or two; the
// bound keeps a malformed or hostile text from exhausting the stack. Past it
// the referent is not followed, as with brezIzvora.
constexpr int32_t kNajvecGnezdenihIzvorov = 16;

// Property bits of a description: it denotes persons, or (without the
// first bit) non-persons; a description with neither is neutral.
constexpr int32_t kOpisOseb = 0x10;
constexpr int32_t kOpisNeoseb = 0x20;

// The caller's flags, as engine/parser/skupine.h describes them.
struct T_ZASTAVICE {
  int32_t steviloIzOznake;
  int32_t soglasno;
  int32_t brezIzvora;
  int32_t brezSpolaOpisa;
};

// Character k of a text, 0 when the text ends before it.
char Na(const char* t, int32_t k) {
  for (int32_t i = 0; i < k; ++i)
    if (t[i] == 0) return 0;
  return t[k];
}

// The node at t ("(", a marker, three letters) has the category.
bool JeKategorija(const char* t, const char* kategorija) {
  return t[0] == '(' && t[1] != 0 && std::strncmp(t + 2, kategorija, 3) == 0;
}

void Pocisti(char* lastnosti) { std::memset(lastnosti, '-', DOLZINA_LASTNOSTI); }

// First occurrence of c in [t, konec), null when none.
const char* Najdi(const char* t, const char* konec, char c) {
  if (t >= konec) return nullptr;
  return static_cast<const char*>(std::memchr(t, c, static_cast<size_t>(konec - t)));
}

// The tag text of the first "<" in [t, konec), null when there is none.
// Never an invalid pointer: without a lexicon the tag is empty.
const char* OznakaZa(const char* t, const char* konec, PrZbirka* zbirka) {
  const char* lp = Najdi(t, konec, '<');
  if (lp == nullptr) return nullptr;
  if (zbirka == nullptr) return "";
  const char* oznaka = zbirka->VrniOznako(PreberiSestnajstisko(lp + 1, konec, nullptr));
  return oznaka ? oznaka : "";
}

// The property word of a description id; 0 for an id the lexicon does not
// know (which makes the description neutral).
int32_t ZastaviceOpisa(uint32_t id, PrZbirka* zbirka) {
  if (zbirka == nullptr || id == 0 || id > INT32_MAX) return 0;
  int32_t z = 0;
  if (zbirka->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, nullptr, &z, nullptr, nullptr) < 0)
    return 0;
  return z;
}

// The person letter of a tag, 't' where the tag leaves it open.
char OsebaOznake(const char* oznaka) {
  const char o = oznaka::Crka(oznaka, 2);
  return o == '-' ? 't' : o;
}

// The description list after a ';': hexadecimal ids separated by ',' up to
// '}' (or `konec` when the '}' is missing). Sets the persons flag and tells
// whether any id was a description of persons or of non-persons.
bool OdlociCloveskoPoSeznamu(const char* seznam, const char* konec, char* lastnosti, PrZbirka* zbirka,
                             int32_t soglasno) {
  int32_t osebe = 0, neosebe = 0, nevtralni = 0, stevilo = 0;
  char prvi = 0;  // 'd', 'n' or '-' for the first id's class
  const char* p = seznam;
  while (p < konec && *p != '}' && *p != 0) {
    const int32_t z = ZastaviceOpisa(PreberiSestnajstisko(p, konec, &p), zbirka);
    const char razred = (z & kOpisOseb) ? 'd' : (z & kOpisNeoseb) ? 'n' : '-';
    if (razred == 'd') ++osebe;
    else if (razred == 'n') ++neosebe;
    else ++nevtralni;
    if (stevilo++ == 0) prvi = razred;
    if (p < konec && *p == ',') ++p;
    else break;
  }
  if (stevilo == 0) return false;
  if (osebe == stevilo) {
    lastnosti[LASTNOST_CLOVESKO] = 'd';
  } else if (neosebe > 0 && osebe == 0 && nevtralni == 0) {
    lastnosti[LASTNOST_CLOVESKO] = 'n';
  } else if (!soglasno && prvi != '-') {
    lastnosti[LASTNOST_CLOVESKO] = prvi;
  }
  return osebe > 0 || neosebe > 0;
}

// The gender that a description's text gives: the second field inside its
// braces, 1 masculine, 2 feminine; 0 when it gives none.
char SpolOpisa(uint32_t id, PrZbirka* zbirka) {
  if (zbirka == nullptr || id == 0 || id > INT32_MAX) return 0;
  const char* t = zbirka->VrniBesediloOpisa(static_cast<int32_t>(id));
  if (t == nullptr) return 0;
  t = std::strchr(t, '{');
  if (t == nullptr) return 0;
  for (++t; *t != 0 && *t != '}'; ++t) {
    if (*t != ':') continue;
    if (t[1] == '1' && t[2] == ':') return 'm';
    if (t[1] == '2' && t[2] == ':') return 'z';
    return 0;
  }
  return 0;
}

bool JeStevka(char c) { return c >= '0' && c <= '9'; }

// A decimal count at t (the numeral's value text). Thousands written in
// groups ("2.000", also English "2,000", whose separators the value text has
// exchanged) are one number, not 2. Only what the record needs is kept: the
// value up to a small ceiling and the value modulo 100.
struct T_STEVEC {
  int32_t vrednost = 0;  // stops growing at 1000
  int32_t ostanek = 0;   // modulo 100
};
T_STEVEC CitajStevilo(const char* t) {
  T_STEVEC s;
  for (const char* z = t; *t != 0; ++t) {
    if (*t == '.' && t > z && JeStevka(t[1]) && JeStevka(t[2]) && JeStevka(t[3]) && !JeStevka(t[4])) continue;
    if (!JeStevka(*t)) break;
    const int32_t d = *t - '0';
    s.ostanek = (s.ostanek * 10 + d) % 100;
    if (s.vrednost < 1000) s.vrednost = s.vrednost * 10 + d;
  }
  return s;
}

char StevilcnaCrka(int32_t n) { return n == 1 ? 'e' : n == 2 ? 'd' : 'm'; }

int32_t LastnostiSkupine(const char* t, char* lastnosti, PrZbirka* zbirka, int32_t vrsta, const T_ZASTAVICE& z,
                         int32_t globina);

// --- one DSF node ---

// Reads the record of one DSF node in one pass. The first node, in text
// order and at any depth, that names the head decides (JED with a referent,
// a numeral, a pronoun, a noun ...); some heads write what they know and let
// the scan go on when their tag does not settle it. The insides of nested
// SFR, SVP and IGP groups are never looked at: they are groups of their own.
// After the decision the scan only counts brackets to find the node's end.
class RBralnikDSF {
 public:
  RBralnikDSF(const char* t, char* lastnosti, PrZbirka* zbirka, const T_ZASTAVICE& z, int32_t globina)
      : t_(t), konec_(t + VrniDolzinoVozlisca(t, 0)), l_(lastnosti), zbirka_(zbirka), z_(z), globina_(globina) {}

  int32_t Beri() {
    enum { NIC, JED, KONCANO } stanje = NIC;
    int32_t raven = 1;
    int32_t preskokSFR = 0;  // depth of an SFR/SVP node whose insides are passed over, 0 none
    int32_t preskokIGP = 0;
    for (int32_t i = 1;; ++i) {
      const char c = t_[i];
      if (c == 0) return i;
      if (c == ')') {
        --raven;
        if (preskokSFR && raven < preskokSFR) preskokSFR = 0;
        if (preskokIGP && raven < preskokIGP) preskokIGP = 0;
        if (raven == 0) return i + 1;
        continue;
      }
      if (c != '(') continue;
      ++raven;
      if (stanje == KONCANO || preskokSFR || preskokIGP) continue;
      const char* v = t_ + i;
      if (stanje == NIC && JeKategorija(v, "JED")) {
        stanje = SlediIzvoru(v) ? KONCANO : JED;
      } else if (JeKategorija(v, "SFR") || JeKategorija(v, "SVP")) {
        preskokSFR = raven;
      } else if (JeKategorija(v, "IGP")) {
        preskokIGP = raven;
      } else if (Odloci(v)) {
        stanje = KONCANO;
      }
    }
  }

 private:
  // The referent after a head's first child (",(-ORI" right after it) gives
  // the whole record; true when it was followed.
  bool SlediIzvoru(const char* v) {
    if (z_.brezIzvora || globina_ >= kNajvecGnezdenihIzvorov) return false;
    if (Na(v, 5) != ':' && Na(v, 5) != ';') return false;
    const char* otrok = v + 6;
    if (*otrok != '(') return false;
    const char* za = otrok + VrniDolzinoVozlisca(otrok, 0);
    if (std::strncmp(za, ",(-ORI", 6) != 0 || za[6] == 0) return false;
    T_ZASTAVICE brez = z_;
    brez.brezIzvora = 0;
    LastnostiSkupine(za + 7, l_, zbirka_, SKUPINA_CELA, brez, globina_ + 1);
    return true;
  }

  // The node rows of the scan; true when the node decided the record.
  bool Odloci(const char* v) {
    if (JeKategorija(v, "PRK")) {
      if (!z_.steviloIzOznake) return false;
      Nastavi(LASTNOST_OSEBA, 't');
      Nastavi(LASTNOST_STEVILO, 'e');
      Nastavi(LASTNOST_SPOL, 's');
      Nastavi(LASTNOST_STEVILO_PO_STETJU, 'm');
      return true;
    }
    if (JeKategorija(v, "STS")) return Stevnik(v);
    if (JeKategorija(v, "OSZ") || JeKategorija(v, "NOZ")) return OsebniZaimek(v);
    if (JeKategorija(v, "SAZ")) return Zaimenski(v, 6);
    if (JeKategorija(v, "PRZ")) return Zaimenski(v, 5);
    if (JeKategorija(v, "IGS")) return Igs(v);
    if (JeKategorija(v, "VPR") && Na(v, 5) == 's') return Vprasalni(v);
    if (JeKategorija(v, "SAM")) return Samostalnik(v);
    return false;
  }

  void Nastavi(int32_t k, char c) { l_[k] = c; }
  void NastaviStevilo(char c) {
    l_[LASTNOST_STEVILO] = c;
    l_[LASTNOST_STEVILO_PO_STETJU] = c;
  }

  bool Stevnik(const char* v) {
    Nastavi(LASTNOST_OSEBA, oznaka::Crka(v, 8));
    Nastavi(LASTNOST_SPOL, oznaka::Crka(v, 7));
    const T_STEVEC n = Na(v, 10) != 0 ? CitajStevilo(v + 11) : T_STEVEC{};
    Nastavi(LASTNOST_STEVILO_PO_STETJU, StevilcnaCrka(n.vrednost));
    // Slovenian agrees with the last two digits (101 is singular, 102 dual).
    Nastavi(LASTNOST_STEVILO, zbirka_ && zbirka_->izvornaKoda != KODA_SL
                                  ? (n.vrednost == 1 ? 'e' : 'm')
                                  : StevilcnaCrka(n.ostanek));
    return true;
  }

  bool OsebniZaimek(const char* v) {
    const char spol = oznaka::Crka(v, 7);
    const char oseba = oznaka::Crka(v, 8);
    Nastavi(LASTNOST_JEDRO, 'o');
    NastaviStevilo(oznaka::Crka(v, 6));
    Nastavi(LASTNOST_SPOL, spol);
    Nastavi(LASTNOST_OSEBA, oseba);
    if (oseba == 'p' || oseba == 'd' || oseba == 'v') Nastavi(LASTNOST_CLOVESKO, 'd');
    if (spol == 's') Nastavi(LASTNOST_CLOVESKO, 'n');
    if ((spol == 'm' || spol == 'z') && zbirka_ && zbirka_->izvornaKoda == KODA_EN) Nastavi(LASTNOST_CLOVESKO, 'd');
    return true;
  }

  // SAZ (number at 6) and PRZ (number at 5), gender right after the number.
  bool Zaimenski(const char* v, int32_t stevilo) {
    const char spol = oznaka::Crka(v, stevilo + 1);
    Nastavi(LASTNOST_JEDRO, 's');
    Nastavi(LASTNOST_OSEBA, 't');
    NastaviStevilo(oznaka::Crka(v, stevilo));
    Nastavi(LASTNOST_SPOL, spol);
    if (spol == 's') Nastavi(LASTNOST_CLOVESKO, 'n');
    return true;
  }

  bool Igs(const char* v) {
    Nastavi(LASTNOST_JEDRO, 'n');
    Nastavi(LASTNOST_OSEBA, 't');
    Nastavi(LASTNOST_CLOVESKO, 'n');
    NastaviStevilo(oznaka::Crka(v, 5));
    const char* oznaka = OznakaZa(v, konec_, zbirka_);
    if (oznaka == nullptr) return false;
    Nastavi(LASTNOST_SPOL, oznaka[0] == 'S' ? oznaka::Crka(oznaka, 2) : '-');
    return true;
  }

  bool Vprasalni(const char* v) {
    NastaviStevilo(oznaka::Crka(v, 6));
    Nastavi(LASTNOST_OSEBA, 't');
    const char* oznaka = OznakaZa(v, konec_, zbirka_);
    if (oznaka == nullptr || oznaka[0] != 'Z') return false;
    const char spol = oznaka::Crka(oznaka, 3);
    Nastavi(LASTNOST_OSEBA, OsebaOznake(oznaka));
    Nastavi(LASTNOST_SPOL, spol);
    if (Na(v, 8) == '{') {
      // The group's own description list decides; without one the scan goes on.
      const char* skupina = v + 8;
      const char* zaklepaj = Najdi(skupina, konec_, '}');
      const char* podpicje = Najdi(skupina, zaklepaj ? zaklepaj : konec_, ';');
      if (podpicje == nullptr) return false;
      OdlociCloveskoPoSeznamu(podpicje + 1, konec_, l_, zbirka_, z_.soglasno);
      return true;
    }
    Nastavi(LASTNOST_CLOVESKO, spol == 's' ? 'n' : oznaka::Crka(oznaka, 12));
    return true;
  }

  bool Samostalnik(const char* v) {
    NastaviStevilo(oznaka::Crka(v, 5));
    if (Na(v, 7) == '[') return false;
    const char* podpicje = Najdi(v, konec_, ';');
    if (podpicje && podpicje + 1 < konec_ && podpicje[1] == '{') podpicje = Najdi(podpicje + 1, konec_, ';');
    if (podpicje == nullptr) return false;
    const char* seznam = podpicje + 1;
    char spolOpisa = 0;
    if (seznam < konec_ && *seznam != '}') {
      opisan_ = OdlociCloveskoPoSeznamu(seznam, konec_, l_, zbirka_, z_.soglasno) || opisan_;
      if (!z_.brezSpolaOpisa) spolOpisa = SpolOpisa(PreberiSestnajstisko(seznam, konec_, nullptr), zbirka_);
    }
    const char* oznaka = OznakaZa(v, konec_, zbirka_);
    if (oznaka == nullptr) return false;
    switch (oznaka[0]) {
      case 'Z':
        Nastavi(LASTNOST_JEDRO, 's');
        Nastavi(LASTNOST_OSEBA, OsebaOznake(oznaka));
        Nastavi(LASTNOST_SPOL, oznaka::Crka(oznaka, 3));
        Nastavi(LASTNOST_CLOVESKO, oznaka::Crka(oznaka, 3) == 's' ? 'n' : oznaka::Crka(oznaka, 12));
        Nastavi(LASTNOST_SKLON, oznaka::Crka(oznaka, 5));
        break;
      case 'S':
        Nastavi(LASTNOST_JEDRO, 'n');
        Nastavi(LASTNOST_OSEBA, 't');
        Nastavi(LASTNOST_SPOL, oznaka::Crka(oznaka, 2));
        CloveskoPoVrstiSamostalnika(oznaka);
        Nastavi(LASTNOST_SKLON, oznaka::Crka(oznaka, 4));
        if (z_.steviloIzOznake) {
          NastaviStevilo(oznaka::Crka(oznaka, 3));
        } else if ((l_[LASTNOST_STEVILO] == 'e' || l_[LASTNOST_STEVILO] == 'd') && oznaka::Crka(oznaka, 3) == 'm') {
          Nastavi(LASTNOST_STEVILO, 'm');
        }
        break;
      case 'P':
        if (oznaka::Crka(oznaka, 1) != 's') break;  // other adjectives give nothing here
        Nastavi(LASTNOST_JEDRO, 'n');
        Nastavi(LASTNOST_OSEBA, 't');
        Nastavi(LASTNOST_CLOVESKO, 'd');
        Nastavi(LASTNOST_SPOL, oznaka::Crka(oznaka, 3));
        Nastavi(LASTNOST_SKLON, oznaka::Crka(oznaka, 5));
        if (z_.steviloIzOznake) NastaviStevilo(oznaka::Crka(oznaka, 4));
        break;
      case 'O':
        Nastavi(LASTNOST_OSEBA, 't');
        Nastavi(LASTNOST_CLOVESKO, 'n');
        Nastavi(LASTNOST_SPOL, 'm');
        break;
      case 0:
        break;  // an empty tag gives nothing
      default:
        return false;  // numerals and the rest: the scan goes on
    }
    if (l_[LASTNOST_SPOL] == '-' && spolOpisa != 0) Nastavi(LASTNOST_SPOL, spolOpisa);
    return true;
  }

  // Names of persons denote persons; acronyms, derived and name-class nouns
  // say nothing; a common noun keeps what its descriptions said, and only
  // without them takes its tag's letter.
  void CloveskoPoVrstiSamostalnika(const char* oznaka) {
    switch (oznaka::Crka(oznaka, 1)) {
      case 'i':
      case 'm':
      case 'b':
        Nastavi(LASTNOST_CLOVESKO, 'd');
        break;
      case 'd':
      case 'z':
      case 'k':
      case 'r':
        Nastavi(LASTNOST_CLOVESKO, '-');
        break;
      case 'o':
      case '-':
        if (l_[LASTNOST_CLOVESKO] == '-' && !opisan_) Nastavi(LASTNOST_CLOVESKO, oznaka::Crka(oznaka, 7));
        break;
      default:
        Nastavi(LASTNOST_CLOVESKO, 'n');
        break;
    }
  }

  const char* t_;
  const char* konec_;  // end of the DSF node (of the text when it is not closed)
  char* l_;
  PrZbirka* zbirka_;
  T_ZASTAVICE z_;
  int32_t globina_;
  bool opisan_ = false;  // a description list named persons or non-persons
};

int32_t LastnostiDSF(const char* t, char* lastnosti, PrZbirka* zbirka, const T_ZASTAVICE& z, int32_t globina) {
  Pocisti(lastnosti);
  if (!JeKategorija(t, "DSF")) return -1;
  return RBralnikDSF(t, lastnosti, zbirka, z, globina).Beri();
}

// --- PFR: an adjective group, described by its PRV head's tag ---

int32_t LastnostiPridevniske(const char* t, char* l, PrZbirka* zbirka) {
  const char* konec = t + VrniDolzinoVozlisca(t, 0);
  const char* prv = nullptr;
  for (const char* p = t; p < konec && (p = Najdi(p, konec, '(')) != nullptr; ++p) {
    if (std::strncmp(p, "(-PRV", 5) == 0) {
      prv = p;
      break;
    }
  }
  if (prv == nullptr) return -1;
  const char* oznaka = OznakaZa(prv, konec, zbirka);
  if (oznaka == nullptr) return -1;
  if (oznaka[0] == 'Z') {
    const char spol = oznaka::Crka(oznaka, 3);
    l[LASTNOST_JEDRO] = 'p';
    l[LASTNOST_OSEBA] = OsebaOznake(oznaka);
    l[LASTNOST_SPOL] = spol;
    l[LASTNOST_CLOVESKO] = spol == 's' ? 'n' : oznaka::Crka(oznaka, 12);
  } else if (oznaka[0] == 'P') {
    l[LASTNOST_JEDRO] = 'n';
    l[LASTNOST_OSEBA] = 't';
    l[LASTNOST_SPOL] = oznaka::Crka(oznaka, 3);
    l[LASTNOST_CLOVESKO] = oznaka::Crka(oznaka, 8);
  } else {
    return -1;
  }
  l[LASTNOST_SKLON] = oznaka::Crka(oznaka, 5);
  l[LASTNOST_STEVILO] = oznaka::Crka(oznaka, 4);
  l[LASTNOST_STEVILO_PO_STETJU] = oznaka::Crka(oznaka, 4);
  return 0;
}

// --- SFR: a noun group, its conjuncts merged by the kind of coordination ---

// Conjuncts joined by "in", a comma and the like: the group is dual or
// plural, and feminine only when every conjunct is; two singulars of which
// one counts as many (a quantity) stay singular neuter by count.
void ZdruziPriradje(char* r, const char* l) {
  if (r[LASTNOST_STEVILO] == 'e' && l[LASTNOST_STEVILO] == 'e' &&
      (r[LASTNOST_STEVILO_PO_STETJU] == 'm' || l[LASTNOST_STEVILO_PO_STETJU] == 'm')) {
    r[LASTNOST_STEVILO_PO_STETJU] = 'm';
    r[LASTNOST_STEVILO] = 'e';
    r[LASTNOST_SPOL] = 's';
    return;
  }
  r[LASTNOST_STEVILO] = r[LASTNOST_STEVILO] == 'e' && l[LASTNOST_STEVILO] == 'e' ? 'd' : 'm';
  r[LASTNOST_STEVILO_PO_STETJU] =
      r[LASTNOST_STEVILO_PO_STETJU] == 'e' && l[LASTNOST_STEVILO_PO_STETJU] == 'e' ? 'd' : 'm';
  const char a = r[LASTNOST_SPOL], b = l[LASTNOST_SPOL];
  r[LASTNOST_SPOL] = (a == 'z' && b == 'z') ? 'z' : (a == 's' && b == 's') ? 's' : 'm';
}

void ZdruziClovesko(char* r, const char* l) {
  char& a = r[LASTNOST_CLOVESKO];
  const char b = l[LASTNOST_CLOVESKO];
  if ((a == 'd' && b == 'n') || (a == 'n' && b == 'd')) {
    a = 'x';
  } else if (a != 'n' && b == 'd') {
    a = 'd';
  }
}

// Skips a leaf-like child up to and including its first ')'; the position
// of the end of the text when there is none.
int32_t ZaPrvimZaklepajem(const char* t, int32_t p) {
  const char* z = std::strchr(t + p, ')');
  return z ? static_cast<int32_t>(z - t) + 1 : p + static_cast<int32_t>(std::strlen(t + p));
}

int32_t LastnostiSamostalniske(const char* t, char* l, PrZbirka* zbirka, int32_t vrsta, const T_ZASTAVICE& z,
                               int32_t globina) {
  enum { BREZ = 0, PRIREDNO = 1, LOCNO = 2 } nacin = BREZ;
  char shranjen[DOLZINA_LASTNOSTI];
  bool imaShranjen = false;
  char clen[DOLZINA_LASTNOSTI];
  auto Shrani = [&](const char* izvor) {
    std::memcpy(shranjen, izvor, DOLZINA_LASTNOSTI);
    imaShranjen = true;
  };

  int32_t p = 5;  // children begin after the separator
  while (t[p] != 0 && t[p] != ':' && t[p] != '(' && t[p] != ')') ++p;
  if (t[p] == ':') ++p;
  for (;;) {
    if (t[p] == ',') ++p;
    const char* v = t + p;
    if (*v == 0 || *v == ')') break;
    if (*v != '(') return -1;
    if (JeKategorija(v, "SFR") || JeKategorija(v, "SIP")) break;
    if (JeKategorija(v, "CLE")) {
      p = ZaPrvimZaklepajem(t, p);
    } else if (JeKategorija(v, "VEZ")) {
      nacin = Na(v, 6) == 'a' ? LOCNO : PRIREDNO;
      p = ZaPrvimZaklepajem(t, p);
    } else if (JeKategorija(v, "LOC")) {
      nacin = PRIREDNO;
      p = ZaPrvimZaklepajem(t, p);
    } else if (JeKategorija(v, "DSF")) {
      char* cilj = nacin == BREZ ? l : clen;
      const int32_t n = LastnostiDSF(v, cilj, zbirka, z, globina);
      if (n < 1) return -1;
      p += n;
      // Kind 1 keeps the first conjunct, also when the group opens with
      // its conjunction ("ali A ali B"); kind 2 keeps the last one.
      if (nacin == BREZ ? vrsta != SKUPINA_CELA
                        : (vrsta == SKUPINA_ZADNJI_CLEN || (vrsta == SKUPINA_PRVI_CLEN && !imaShranjen)))
        Shrani(cilj);
      if (nacin == BREZ) continue;
      if (nacin == PRIREDNO) {
        ZdruziPriradje(l, clen);
      } else {
        l[LASTNOST_STEVILO] = clen[LASTNOST_STEVILO];
        l[LASTNOST_SPOL] = clen[LASTNOST_SPOL];
        l[LASTNOST_STEVILO_PO_STETJU] = clen[LASTNOST_STEVILO_PO_STETJU];
      }
      ZdruziClovesko(l, clen);
    } else {
      return -1;
    }
  }

  if (vrsta == SKUPINA_CELA) return 0;
  if (nacin != LOCNO || !imaShranjen) return -2;
  std::memcpy(l, shranjen, DOLZINA_LASTNOSTI);
  return 0;
}

int32_t LastnostiSkupine(const char* t, char* l, PrZbirka* zbirka, int32_t vrsta, const T_ZASTAVICE& z,
                         int32_t globina) {
  Pocisti(l);
  if (t[0] != '(') return -1;
  if (t[1] == 0 || t[2] == '#') return -1;
  if (JeKategorija(t, "PRV") || JeKategorija(t, "ZBR") || JeKategorija(t, "ISP")) return -1;
  if (JeKategorija(t, "ODV") || JeKategorija(t, "CLE")) {
    // Subordinate clauses and particles denote no persons.
    const char prva = Na(t, 5);
    if (prva == 'p' || prva == 'v') l[LASTNOST_CLOVESKO] = 'n';
    return -1;
  }
  if (JeKategorija(t, "PFR")) return LastnostiPridevniske(t, l, zbirka);
  if (JeKategorija(t, "SFR")) {
    const int32_t v = (vrsta == SKUPINA_PRVI_CLEN || vrsta == SKUPINA_ZADNJI_CLEN) ? vrsta : SKUPINA_CELA;
    return LastnostiSamostalniske(t, l, zbirka, v, z, globina);
  }
  return -1;
}

}  // namespace

int32_t DolociLastnostiSkupine(const char* vozlisce, char* lastnosti, PrZbirka* zbirka, int32_t steviloIzOznake,
                               int32_t vrsta, int32_t soglasno, int32_t brezIzvora, int32_t brezSpolaOpisa) {
  if (lastnosti == nullptr) return -1;
  if (vozlisce == nullptr) {
    Pocisti(lastnosti);
    return -1;
  }
  return LastnostiSkupine(vozlisce, lastnosti, zbirka, vrsta,
                          {steviloIzOznake, soglasno, brezIzvora, brezSpolaOpisa}, 0);
}

int32_t DolociLastnostiSkupineEnostavno(const char* vozlisce, char* lastnosti, PrZbirka* zbirka,
                                        int32_t steviloIzOznake, int32_t brezIzvora, int32_t brezSpolaOpisa) {
  if (lastnosti == nullptr) return -1;
  if (vozlisce != nullptr && vozlisce[0] != 0 && vozlisce[1] != 0) {
    // A question word of case 't' or 'r' ("koga", "česa") gives its case only.
    if (std::strncmp(vozlisce + 2, "VPRpt", 5) == 0) {
      lastnosti[LASTNOST_SKLON] = 't';
      return 1;
    }
    if (std::strncmp(vozlisce + 2, "VPRpr", 5) == 0) {
      lastnosti[LASTNOST_SKLON] = 'r';
      return 1;
    }
  }
  return DolociLastnostiSkupine(vozlisce, lastnosti, zbirka, steviloIzOznake, SKUPINA_CELA, 0, brezIzvora,
                                brezSpolaOpisa);
}

int32_t DolociLastnostiSkupineDSF(const char* vozlisce, char* lastnosti, PrZbirka* zbirka, int32_t steviloIzOznake,
                                  int32_t soglasno, int32_t brezIzvora, int32_t brezSpolaOpisa) {
  if (lastnosti == nullptr) return -1;
  if (vozlisce == nullptr) {
    Pocisti(lastnosti);
    return -1;
  }
  return LastnostiDSF(vozlisce, lastnosti, zbirka, {steviloIzOznake, soglasno, brezIzvora, brezSpolaOpisa}, 0);
}
