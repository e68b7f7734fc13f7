// Related-item lists of the common lexicon base: the prepositional phrases
// of a place name and the related words of an entry. Item k is the text at
// position k of the caller's buffer; the buffer starts with a 0 and the
// first text at position 1.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "engine/lexicon/zbirka0.h"

namespace {

// Both queries return -1 for a smaller buffer before building a Postavke, so its constructor can
// write the leading 0 unchecked and the space left in Dodaj starts well above zero.
constexpr uint64_t kNajmanjsiMedpomnilnik = 1000;

// Appends texts to memory the caller owns; nothing here is allocated or freed. razredi_ and
// polozaji_ run in parallel, and konec_ is the next free byte, just past the last text's NUL.
class Postavke {
 public:
  Postavke(uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta, char* m, uint64_t dolzina)
      : razredi_(razredi), polozaji_(polozaji), kapaciteta_(kapaciteta), m_(m), dolzina_(dolzina) {
    m_[0] = 0;
  }
  // 0, -2 (more items than the capacity) or -3 (the buffer is full). A
  // generated form's leading '=' is not part of the text.
  int32_t Dodaj(uint64_t razred, const char* besedilo) {
    if (besedilo[0] == '=') ++besedilo;
    if (stevilo_ >= kapaciteta_) return -2;
    const size_t n = std::strlen(besedilo);
    // konec_ never passes dolzina_, so the unsigned difference cannot wrap. With 1000 bytes and
    // konec_ at 995, a text of 4 characters still fits with its NUL; one of 5 gives -3 and leaves
    // the list as it was.
    if (n + 1 > dolzina_ - konec_) return -3;
    std::memcpy(m_ + konec_, besedilo, n + 1);
    razredi_[stevilo_] = razred;
    polozaji_[stevilo_++] = konec_;
    konec_ += n + 1;
    return 0;
  }
  bool ImaRazredInBesedilo(uint64_t razred, const char* besedilo) const {
    // Stored texts have lost their '=', so a raw form must lose it too before the comparison.
    if (besedilo[0] == '=') ++besedilo;
    for (int32_t i = 0; i < stevilo_; ++i) {
      if (razredi_[i] == razred && std::strcmp(m_ + polozaji_[i], besedilo) == 0) return true;
    }
    return false;
  }
  int32_t stevilo() const { return stevilo_; }

 private:
  uint64_t* razredi_;
  uint64_t* polozaji_;
  int32_t kapaciteta_;
  char* m_;
  uint64_t dolzina_;
  uint64_t konec_ = 1;
  int32_t stevilo_ = 0;
};

// The all-dash tag with the given characters at the given positions.
struct Oznaka {
  char t[20];
  // Positions are not checked and must be 0 to 18, as 19 holds the NUL. {4,'i'} and {8,'e'} give
  // "----i---e----------".
  Oznaka(std::initializer_list<std::pair<int, char>> znaki) {
    std::memset(t, '-', 19);
    t[19] = 0;
    for (const auto& [i, c] : znaki) t[i] = c;
  }
};

bool ZacneZ(const char* t, const char* z) { return std::strncmp(t, z, std::strlen(z)) == 0; }

}  // namespace

// Returns the number of items, or a negative code. After -2 or -3 the items added before the
// failure stay in the arrays, but their count is not reported.
int32_t PrZbirka0::VrniSorodneBesede(int32_t idGesla, uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta,
                                     char* medpomnilnik, uint64_t dolzina) {
  if (medpomnilnik == nullptr || razredi == nullptr || polozaji == nullptr || dolzina < kNajmanjsiMedpomnilnik) {
    return -1;
  }
  Postavke p(razredi, polozaji, kapaciteta, medpomnilnik, dolzina);
  const int32_t lema = VrniLemoGesla(uint32_t(idGesla));
  int32_t leme[20] = {}, kode[20] = {};
  const int32_t n = VrniSorodneLeme(lema, leme, kode, 20);
  for (int32_t i = 0; i < n && i < 20; ++i) {
    // -1 marks a relation code that has no class here; such relations are skipped without using
    // capacity.
    int32_t razred = -1;
    switch (kode[i]) {
      case 0: razred = 0; break;
      case 2: case 4: razred = 1; break;
      case 18: razred = 2; break;
      case 8: case 16: razred = 3; break;
      case 6: razred = 4; break;
      case 10: razred = 5; break;
      default: break;
    }
    if (razred < 0) continue;
    // Tested before the form is generated, so a full list gives -2 even when this lemma would turn
    // out to have no form.
    if (p.stevilo() >= kapaciteta) return -2;
    const char* oblika = TvoriObliko(leme[i], nullptr, nullptr);
    if (oblika == nullptr) continue;
    const int32_t r = p.Dodaj(uint64_t(razred), oblika);
    if (r < 0) return r;
  }
  return p.stevilo();
}

// Settles on a place first, writes classes 0 to 8 for it, then adds classes 9 to 15 from the
// descriptions related through povezan.
int32_t PrZbirka0::VrniKrajevneZveze(int32_t idOpisa, uint64_t* razredi, uint64_t* polozaji, int32_t kapaciteta,
                                     char* medpomnilnik, uint64_t dolzina) {
  if (medpomnilnik == nullptr || razredi == nullptr || polozaji == nullptr || dolzina < kNajmanjsiMedpomnilnik) {
    return -1;
  }
  Postavke p(razredi, polozaji, kapaciteta, medpomnilnik, dolzina);
  int32_t vrsta = 0, povezan = 0;
  VrniLastnostiOpisa(idOpisa, &vrsta, nullptr, nullptr, nullptr, nullptr, &povezan);
  // Several calls below refill these two arrays, so what is needed from one result must be taken
  // out before the next call.
  int32_t kode[100] = {}, idji[100] = {};
  int32_t kraj = 0;
  if (vrsta == 4) {
    kraj = idOpisa;
  } else if (vrsta == 5) {
    // A kind-5 description stands for the target of its first code-13 relation. Without one, or
    // when the target is not of kind 4, the answer is an empty list.
    const int32_t n = VrniSorodneOpise(idOpisa, kode, idji, 100);
    for (int32_t i = 0; i < n && i < 100 && kraj == 0; ++i) {
      if (kode[i] == 13) kraj = idji[i];
    }
    int32_t vrstaKraja = 0;
    if (kraj == 0) return 0;
    // Replaces povezan as well, so the related words at the end come from the place and not from
    // idOpisa.
    VrniLastnostiOpisa(kraj, &vrstaKraja, nullptr, nullptr, nullptr, nullptr, &povezan);
    if (vrstaKraja != 4) return 0;
  }
  if (kraj != 0) {
    char besedilo[512];
    std::snprintf(besedilo, sizeof besedilo, "%s", VrniBesediloOpisa(kraj));
    int32_t r = p.Dodaj(0, "1");
    if (r == 0) r = p.Dodaj(2, std::strstr(besedilo, "(+P)") != nullptr ? "pokrajina" : "naselje");
    if (r < 0) return r;
    char ime[512];
    std::memcpy(ime, besedilo, sizeof ime);
    // A '{' is looked for only when there is no " (". "Kranj (+P)" becomes "Kranj".
    if (char* c = std::strstr(ime, " (")) {
      *c = 0;
    } else if (char* c2 = std::strchr(ime, '{')) {
      *c2 = 0;
    }
    // The kind of preposition from the first code-42 relation with a known text.
    int k = 0;
    const int32_t n = VrniSorodneOpise(kraj, kode, idji, 100);
    // The order is tied to kMesto, kSmer and the tests on k below: k is the matching row plus 1,
    // and 0 means no known preposition.
    static const char* const kVrste[] = {"v (mestu)%j{0:0:0}", "na (kam)%a{0:0:0}", "pri (bli&zcaron;ina)%j{0:0:0}",
                                         "za (kraj)%a{0:0:0}"};
    for (int32_t i = 0; i < n && i < 100 && k == 0; ++i) {
      if (kode[i] != 42) continue;
      const char* t = VrniBesediloOpisa(idji[i]);
      for (int v = 0; v < 4 && k == 0; ++v) {
        if (t != nullptr && std::strcmp(t, kVrste[v]) == 0) k = v + 1;
      }
    }
    static const char* const kMesto[] = {"v", "na", "pri", "za"};
    static const char* const kSmer[] = {"v", "na", "k", "za"};
    int32_t leme[50] = {};
    const int32_t nl = VrniLemeOpisa(kraj, leme, 50);
    for (int32_t i = 0; i < nl && i < 50; ++i) {
      auto oblika = [&](char sklon) { return TvoriObliko(leme[i], Oznaka({{4, sklon}, {8, 'e'}}).t, nullptr); };
      // A missing form counts as success, so the item is left out and the group goes on.
      auto dodajObliko = [&](uint64_t razred, char sklon) {
        const char* o = oblika(sklon);
        return o == nullptr ? 0 : p.Dodaj(razred, o);
      };
      const char* imenovalnik = oblika('i');
      // The cut description text stands in for a missing nominative, so a lemma's group still
      // opens with a class 1 item.
      r = p.Dodaj(1, imenovalnik != nullptr ? imenovalnik : ime);
      // For k = 3 the group continues with "pri", the 'm' form, "k", the 'd' form, "od" and the
      // 'r' form. With k = 0 the prepositions drop out and the forms remain.
      if (r == 0 && k > 0) r = p.Dodaj(3, kMesto[k - 1]);
      if (r == 0) r = dodajObliko(4, k == 4 ? 'o' : 'm');
      if (r == 0 && k > 0) r = p.Dodaj(5, kSmer[k - 1]);
      if (r == 0) r = dodajObliko(6, k == 3 ? 'd' : 't');
      if (r == 0 && k > 0) {
        const char* izvor = "iz";
        if (k == 2) {
          // strchr also finds the terminating NUL, so an empty name needs its own test. Letters
          // with a caron are stored as entities and are matched as prefixes. "Ptuj" gives "s",
          // "Bled" gives "z".
          izvor = (std::strchr("CFHKPQST", ime[0]) != nullptr && ime[0] != 0) || ZacneZ(ime, "&Ccaron;") ||
                          ZacneZ(ime, "&Scaron;")
                      ? "s"
                      : "z";
        } else if (k == 3) {
          izvor = "od";
        } else if (k == 4) {
          izvor = "izza";
        }
        r = p.Dodaj(7, izvor);
      }
      if (r == 0) r = dodajObliko(8, 'r');
      // Later steps run only while r is 0, so the first error reaches this test unchanged.
      if (r < 0) return r;
    }
  }
  // Related words of the place (or of the description itself).
  const int32_t n = VrniSorodneOpise(povezan, kode, idji, 100);
  int32_t x = 0, m = 0;
  for (int32_t i = 0; i < n && i < 100; ++i) {
    // The last relation with a code wins here, unlike the searches that stop at their first match.
    if (kode[i] == 250) x = idji[i];
    if (kode[i] == 12) m = idji[i];
  }
  int32_t leme[50] = {};
  if (x != 0) {
    const int32_t nl = VrniLemeOpisa(x, leme, 50);
    for (int32_t i = 0; i < nl && i < 50; ++i) {
      const char* o = TvoriObliko(leme[i], Oznaka({{2, 'o'}, {3, 'm'}, {4, 'e'}, {5, 'i'}}).t, nullptr);
      // Different lemmas can generate the same form; class 9 keeps it once.
      if (o == nullptr || p.ImaRazredInBesedilo(9, o)) continue;
      const int32_t r = p.Dodaj(9, o);
      if (r < 0) return r;
    }
  }
  if (m != 0) {
    int32_t o = 0;
    const int32_t no = VrniSorodneOpise(m, kode, idji, 100);
    for (int32_t i = 0; i < no && i < 100 && o == 0; ++i) {
      if (kode[i] == 251) o = idji[i];
    }
    int32_t lemeO[50] = {};
    // With no code-251 description nlo stays 0, which turns off the adjective step below.
    const int32_t nlo = o != 0 ? VrniLemeOpisa(o, lemeO, 50) : 0;
    const int32_t nl = VrniLemeOpisa(m, leme, 50);
    for (int32_t i = 0; i < nl && i < 50; ++i) {
      int32_t r = 0;
      // The masculine nominative decides the branch: the feminine forms, classes 13 and 14, are
      // tried only when it is missing.
      const char* f = TvoriObliko(leme[i], Oznaka({{0, 'S'}, {2, 'm'}, {4, 'i'}, {8, 'e'}}).t, nullptr);
      if (f != nullptr) {
        r = p.Dodaj(10, f);
        const char* g = TvoriObliko(leme[i], Oznaka({{0, 'S'}, {2, 'm'}, {4, 'r'}, {8, 'e'}}).t, nullptr);
        if (r == 0 && g != nullptr) r = p.Dodaj(11, g);
      } else {
        const char* z = TvoriObliko(leme[i], Oznaka({{0, 'S'}, {2, 'z'}, {4, 'i'}, {8, 'e'}}).t, nullptr);
        if (z != nullptr) r = p.Dodaj(13, z);
        const char* g = TvoriObliko(leme[i], Oznaka({{0, 'S'}, {2, 'z'}, {4, 'r'}, {8, 'e'}}).t, nullptr);
        if (r == 0 && g != nullptr) r = p.Dodaj(14, g);
      }
      // Lemmas of m and o are paired by index, so a lemma of m beyond the end of the other list
      // gets no adjective.
      if (r == 0 && i < nlo && i < 50) {
        const char* pr =
            TvoriObliko(lemeO[i], Oznaka({{0, 'P'}, {1, 's'}, {2, 'o'}, {3, 'm'}, {4, 'e'}, {5, 'i'}}).t, nullptr);
        if (pr != nullptr) {
          const size_t l = std::strlen(pr);
          // The final letter picks the class: "ljubljanski" goes to 12, a form ending in 'n' to
          // 15. The length test keeps an empty form from being read before its start.
          r = p.Dodaj(l > 0 && pr[l - 1] == 'n' ? 15 : 12, pr);
        }
      }
      if (r < 0) return r;
    }
  }
  return p.stevilo();
}
