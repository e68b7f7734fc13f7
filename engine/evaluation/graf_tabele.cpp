// The tables of the analysis graph (constituents with their ids, pairs,
// construction scores of ids) and the evaluator's reads of the lexicon and
// of the parser's constituent table.
#include <cstring>

#include "engine/evaluation/ocenjevalnik.h"
#include "engine/parser/analiza1.h"
#include "engine/records/vozlisca.h"

using namespace ocenjevalnik;

namespace {

// Pseudo ids (a pronoun's kind) have the top bit; the lexicon knows none.
constexpr uint32_t kPsevdoId = 0x80000000u;

}  // namespace

// Returns the constituent's index, or -1 when the evaluator is not ready or a table is full. Only
// the pointer to the id list is kept, so the text behind it must outlive the graph.
int32_t PrAnalizaOcenjevalnik::DodajClen(const char* seznamId, int32_t raven, const int32_t* sklici,
                                         const int32_t* prviSklici, int32_t celSklic, const char* vozlisce) {
  if (cleni == nullptr || !Pripravljen()) return -1;
  // Identity is the address of the list, not its text: a second visit to the same node yields the
  // first index, even with a full table, while an equal list elsewhere gets its own constituent.
  if (seznamId != nullptr)
    for (int32_t i = 0; i < steviloClenov; ++i)
      if (cleni[i].SeznamId == seznamId) return i;
  if (steviloClenov >= CLENOV) return -1;
  T_CLEN_GRAFA& c = cleni[steviloClenov];
  c = T_CLEN_GRAFA{};
  c.SeznamId = seznamId;
  c.Vozlisce = vozlisce;
  c.CelSklic = celSklic != 0;
  // Levels count from 1 here, so level 2 reads entry 1 of both arrays; level 0 leaves both
  // references 0.
  if (raven > 0 && sklici != nullptr && prviSklici != nullptr) {
    c.Sklic = sklici[raven - 1];
    c.PrviSklic = prviSklici[raven - 1];
  }
  c.PrviId = steviloId;
  auto Dodaj = [&](uint32_t id) {
    if (steviloId >= kapacitetaId) return false;
    idji[steviloId] = id;
    oceneId[steviloId] = 0;
    ++steviloId;
    return true;
  };
  bool polno = false;
  if (seznamId != nullptr) {
    // Hexadecimal ids, each followed by one separator; the list ends at its
    // "}", or at a character that cannot belong to it in a malformed text.
    for (const char* q = seznamId; *q != 0 && *q != '}' && !polno;) {
      const char* za = q;
      const uint32_t id = PreberiSestnajstisko(q, nullptr, &za);
      if (za == q) {
        // No digits were read: a bracket ends the list, and anything else is stepped over so that
        // the loop advances.
        if (strchr("()[]<>{", *q) != nullptr) break;
        ++q;
        continue;
      }
      polno = !Dodaj(id);
      q = za;
      if (*q != 0 && strchr("()[]<>{", *q) != nullptr) break;
      if (*q != 0 && *q != '}') ++q;
    }
    // An empty list reached through a reference still gets one slot, holding id 0; without a
    // reference SteviloId stays 0.
    if (!polno && steviloId == c.PrviId && c.Sklic != 0) polno = !Dodaj(0);
  } else {
    polno = !Dodaj(0);
  }
  // Takes back the ids already appended; steviloClenov has not moved yet, so a failed call leaves
  // both counts unchanged.
  if (polno) {
    steviloId = c.PrviId;
    return -1;
  }
  c.SteviloId = steviloId - c.PrviId;
  return steviloClenov++;
}

int32_t PrAnalizaOcenjevalnik::DodajPar(int32_t prvi, int32_t drugi, uint8_t relacija, uint8_t del) {
  if (pari.tabela == nullptr || steviloParov >= PAROV) return -1;
  pari[steviloParov++] = T_MoZnIpAr{prvi, drugi, relacija, del, 0};
  return 0;
}

// An id has at most one positive and one negative entry, each the strongest seen: 5 then 3 keeps
// 5, and -1000000 then -10000000 keeps -10000000. Opposite signs do not cancel here.
int32_t PrAnalizaOcenjevalnik::DodajOceno(uint32_t id, int64_t vrednost) {
  if (pomenskeOcene.tabela == nullptr) return -1;
  for (int32_t i = 0; i < steviloPomenskihOcen; ++i) {
    T_PoMeNsKaOcEnA& e = pomenskeOcene[i];
    if (e.Id != id) continue;
    if (vrednost > 0 && e.Ocena > 0) {
      if (vrednost > e.Ocena) e.Ocena = vrednost;
      return 0;
    }
    if (vrednost < 0 && e.Ocena < 0) {
      if (vrednost < e.Ocena) e.Ocena = vrednost;
      return 0;
    }
  }
  if (steviloPomenskihOcen >= POMENSKIH_OCEN) return -1;
  pomenskeOcene[steviloPomenskihOcen++] = T_PoMeNsKaOcEnA{id, vrednost};
  return 0;
}

PrAnalizaOcenjevalnik::T_OPIS_ID PrAnalizaOcenjevalnik::OpisId(uint32_t id) const {
  T_OPIS_ID o;
  PrZbirka* z = lastnik ? lastnik->zbirka : nullptr;
  // Pseudo ids would turn negative in the cast below; they and id 0 get the default description.
  if (z == nullptr || id == 0 || (id & kPsevdoId)) return o;
  int32_t povezan = 0, kljuc = 0;
  if (z->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, &o.razred, &o.zastavice, &povezan, &kljuc) < 0)
    return T_OPIS_ID{};
  o.povezan = povezan;
  o.kljuc = kljuc;
  return o;
}

const T_CLEN_ANALIZE* PrAnalizaOcenjevalnik::ClenAnalize(int64_t n) const {
  const PrAnaliza1* a = lastnik;
  // Index 0 is refused just like one out of range.
  if (a == nullptr || a->cleni.p == nullptr || n <= 0 || n >= a->steviloClenov || n >= a->cleni.kapaciteta)
    return nullptr;
  return &a->cleni[n];
}

char* PrAnalizaOcenjevalnik::NizClenaAnalize(int64_t n) const {
  const T_CLEN_ANALIZE* c = ClenAnalize(n);
  if (c == nullptr || lastnik->nizi.p == nullptr) return nullptr;
  const int64_t odmik = c->OdmikNiza;
  if (odmik < 0 || odmik >= lastnik->nizi.kapaciteta) return nullptr;
  char* t = lastnik->nizi.p + odmik;
  // A terminator must lie within the rest of the buffer, or callers' string functions could run
  // past its end.
  if (memchr(t, 0, static_cast<size_t>(lastnik->nizi.kapaciteta - odmik)) == nullptr) return nullptr;
  return t;
}

int64_t PrAnalizaOcenjevalnik::OcenaClenaAnalize(int64_t n) const {
  const T_CLEN_ANALIZE* c = ClenAnalize(n);
  return c != nullptr ? c->Ocena : 0;
}
