// Punctuation entering a clause candidate: the question and exclamation
// marks that end a clause ("v","q"), the comma after a fronted member
// ("v","y"), the colon before a complement ("v","z") and every other mark
// (commas, dashes, quotation marks, brackets) with the expectation it leaves.
#include <cstring>
#include <initializer_list>

#include "engine/parser/analiza1.h"
#include "engine/parser/avtomat_stavka.h"
#include "engine/parser/notacija.h"
#include "engine/parser/okvir_stavka.h"
#include "engine/records/vozlisca.h"
#include "engine/records/znaki_entitet.h"

namespace {

using R = PrAnaliza1::T_RAZSIRITEV_STANJA;

// Character i of the candidate's string, 0 past its length.
char ZnakKandidata(const T_STANJE_ANALIZE& s, uint64_t i) { return i < s.Dolzina ? s.Niz[i] : 0; }

bool ZacneZ(const T_STANJE_ANALIZE& s, const char* t) {
  const size_t n = std::strlen(t);
  return s.Niz != nullptr && s.Dolzina >= n && std::strncmp(s.Niz, t, n) == 0;
}

// The last node of the string is an adverbial phrase that may not be cut off
// by a question or exclamation mark ("(" marker "PDO" with "u", "v", "!" or
// "n" and not "F").
bool ZadnjiJeVezanoDolocilo(T_STANJE_ANALIZE* s) {
  if (s->Niz == nullptr || s->Dolzina == 0 || s->Dolzina > T_STANJE_ANALIZE::NAJDALJSI_NIZ) return false;
  s->Niz[s->Dolzina] = 0;
  const int32_t konec = static_cast<int32_t>(s->Dolzina) - 1;
  const int32_t dolzina = VrniDolzinoVozliscaNazaj(s->Niz, konec);
  if (dolzina <= 0 || dolzina > konec + 1) return false;
  const uint64_t z = static_cast<uint64_t>(konec + 1 - dolzina);
  const T_STANJE_ANALIZE& k = *s;
  if (ZnakKandidata(k, z) != notacija::ODPRI || ZnakKandidata(k, z + 1) == 0 || ZnakKandidata(k, z + 2) != 'P' ||
      ZnakKandidata(k, z + 3) != 'D' || ZnakKandidata(k, z + 4) != 'O')
    return false;
  const char sesti = ZnakKandidata(k, z + 5);
  return sesti == 'u' || sesti == 'v' || sesti == '!' || (sesti == 'n' && ZnakKandidata(k, z + 11) != 'F');
}

// The text's next segment (the entry of the next input sentence) begins at
// word p of the current sentence and opens a quotation.
bool ZacneOdstavekGovora(const PrAnaliza1& a, int32_t p) {
  const PrPodatkiBesedila* t = a.vhod;
  if (t == nullptr || a.vhodniStavek < 0) return false;
  const int64_t o = static_cast<int64_t>(a.vhodniStavek) + 1;
  if (o >= t->steviloOdstavkov || !(t->zastaviceOdstavka[o] & ODSTAVEK_ODPRE_NAREKOVAJ)) return false;
  const int32_t stavek = t->prviStavekOdstavka[o];
  if (stavek < 0 || stavek >= t->steviloStavkov) return false;
  return t->prvaBesedaStavka[stavek] == static_cast<int64_t>(a.prvaBeseda) + p;
}

// The predicate's frame has a slot for what is said (a verb of saying):
// the quotation after its colon is what it says, whatever other slots the
// verb has.
bool ImaMestoGovora(const T_STANJE_ANALIZE& s) {
  return s.ImaOkvir1 != 0 && s.Okvir1 != nullptr && okvir::ImaVrsto(*s.Okvir1, okvir::GOVOR);
}

}  // namespace

int32_t PrAnaliza1::StavcniLOC(int32_t vozlisce, T_STANJE_ANALIZE* s) {
  const T_VOZLISCE_ANALIZE* n = VozlisceRazclenitve(vozlisce);
  if (n == nullptr || s == nullptr) return 0;
  const T_VOZLISCE_ANALIZE& v = *n;
  const char l1 = CrkaL(v, 1), l2 = CrkaL(v, 2), l8 = CrkaL(v, 8);
  const uint8_t e = s->Pricakovanje;
  const bool sl = kodaJezika == KODA_SL;
  auto glava = [&](const char* zacetek, char locilo) {
    return DodajLocilo(s) == 0 && DodajBesedilo(s, zacetek) && DodajCrko(s, l8) && DodajCrko(s, locilo) &&
           DodajBesediloVozlisca(vozlisce, s, 0) && DodajCrko(s, notacija::ZAPRI);
  };

  if (e == 16 && !(l1 == 'v' && l2 == 'x' && l8 == 'n')) return 0;

  // Question and exclamation marks.
  if (l1 == 'v' && l2 == 'q') {
    if (e == 11 || e == 21) {
      if (s->Polozaj != 0 || s->StanjeAvtomata != 0 || !glava("(*LOCv", notacija::LOCILO)) return 0;
      s->Pricakovanje = 0;
      s->Ocena += sl ? 10000000 : 1000000;
      s->Ocena -= 100000000;
      return 1;
    }
    if (s->Polozaj != 0 || BlokirajocePricakovanje(e) || e == 9 || e == 12 || s->SteviloDelov == 0) return 0;
    const bool q = s->StanjeAvtomata == 0 && s->VrstaGlagola != 0;
    char locilo = notacija::LOCILO;
    if (ZadnjiJeVezanoDolocilo(s)) {
      if (!q) return 0;
      locilo = notacija::LOCILO_RAZLICICE;
    }
    if (!glava(q ? "(*LOCq" : "(*LOCv", locilo)) return 0;
    s->Pricakovanje = q ? 10 : 20;
    s->Ocena -= sl ? 10000000 : 1000000;
    return 1;
  }

  // The comma after a fronted member.
  if (l1 == 'v' && l2 == 'y') {
    if (s->Polozaj != 0 || BlokirajocePricakovanje(e) || s->StanjeAvtomata != 0) return 0;
    if (e == 9 || e == 12) {
      if (!glava("(*LOCr", notacija::LOCILO)) return 0;
      s->Pricakovanje = 0;
      if (e == 9) {
        if (sl) s->Ocena += 100000;
      } else {
        Povecaj(&s->SteviloDelov);
        s->Ocena += 500000000;
      }
      return 1;
    }
    if (s->SteviloDelov != 1) return 0;
    const int32_t zacetek = zacetekZaporedja;
    if (s->SteviloVstavkov == 0 && (s->Lastnosti & 0xE) == 0) {
      const bool osebek = s->Osebek == 1 || (s->Osebek == 4 && s->Opis2[3] == 'p' && s->Opis2[1] == 'm');
      const bool dalec = v.Enota > zacetek + 2 || (v.Enota >= zacetek + 1 && VrstaBesede(zacetek) == BESEDA_BESEDA);
      if (!sl || !osebek || !dalec) return 0;
    }
    if (s->Veznik != 0 || ZacneZ(*s, "(-PDOk") || !glava("(*LOCy", notacija::LOCILO)) return 0;
    s->Pricakovanje = 0;
    Povecaj(&s->SteviloDelov);
    if (!sl) return 1;
    if (s->Osebek == 1 && R::NizVsebuje(*s, "(-LOCza")) return 0;
    if (s->Lastnosti & 0x4) {
      s->Ocena -= 400000000;
      if (!(s->Lastnosti & 0x100000)) s->Ocena -= 4000000000LL;
      const int32_t prej = v.Enota - 1;
      for (const char* b : {"mislim", "!Adam", "prsti", "letom", "!)"})
        if (JeBeseda(prej, b)) return 0;
    }
    const int32_t potem = v.Enota + v.SteviloBesed;
    if (potem < steviloBesed && (JeBeseda(potem, "dodajmo") || JeBeseda(potem, "izraz"))) return 0;
    if (v.Enota == zacetek + 1 && (s->Osebek == 1 || s->Osebek == 4)) {
      s->Ocena -= R::NizVsebuje(*s, "(-LOCwv:[]),") ? 600000000 : 400000000;
    } else if (R::NizVsebuje(*s, "-SAZzd")) {
      s->Ocena -= 600000000;
    } else {
      // A clause that begins at a clause boundary of the sentence costs less
      // than one that begins inside a clause.
      const bool naZacetku = zacetek >= 0 && zacetek < meje::POLOZAJEV && poved.StevilkaStavka[zacetek] != 0;
      s->Ocena -= naZacetku ? 28000000 : 400000000;
    }
    return 1;
  }

  // The colon before a complement the verb requires.
  if (l1 == 'v' && l2 == 'z') {
    if (s->Polozaj != 0 || BlokirajocePricakovanje(e) || kodaJezika != KODA_DE ||
        !((s->Zahteva1 == 'z' && s->Dopolnilo1 == 0) || (s->Zahteva2 == 'z' && s->Dopolnilo2 == 0)) ||
        !glava("(*LOCx", notacija::LOCILO))
      return 0;
    s->Pricakovanje = 0;
    return 1;
  }

  // Every other mark.
  const bool vx = l1 == 'v' && l2 == 'x';
  if (s->Polozaj != 0 && s->Polozaj != 0x80 && s->Polozaj != 0x41) return 0;
  if ((s->Polozaj & 0x40) && !vx) {
    if (l1 != 'k') return 0;
    s->Ocena -= kodaJezika == KODA_EN ? 1000 : 10000000;
    s->Polozaj = 0;
  }
  if (l1 == 'z' && (s->SteviloDelov != 0 || s->Veznik != 0)) return 0;
  // Inside the automaton only the comma that opens a clause (kind 0)
  // follows; the marker states 200 and 201 are outside it.
  if (avtomat::VAvtomatu(s->StanjeAvtomata) &&
      !(DovoljenaVrsta(s->StanjeAvtomata, avtomat::VRSTA_VEZ) && l1 == 'z' && l2 == 'v'))
    return 0;
  const int32_t potem = v.Enota + v.SteviloBesed;
  if (l1 == 'z' && CrkaL(v, 3) == 'o') {
    if (v.Enota != 0) return 0;
    if (DolzinaBesede(potem) > 0 && JeVelikaCrka(BesediloBesede(potem))) s->Ocena += 2000000;
  }
  const bool zapiraGovor = (zastaviceStavka & ODSTAVEK_ZAPRE_NAREKOVAJ) != 0;
  if (l1 == 'k') {
    if (e == 5 || e == 6 || e == 17) return 0;
    if (e == 9) {
      s->Ocena += 10000000;
      s->Pricakovanje = 0;
    }
    if (l8 == 't') s->Ocena -= 10000000;
    if (l2 == 'x') {
      if (!zapiraGovor) return 0;
      s->Pricakovanje = 16;
    } else if (zapiraGovor) {
      s->Pricakovanje = 16;
    } else {
      s->Polozaj |= 0x04;
    }
    if (s->PrviClen != 0 && s->Vprasalnica == 0 && !VrniParameterJezika(2) && (l8 == 'p' || l8 == 'k'))
      s->PrviClen = 0;
  } else if (l1 == 's') {
    if (e == 5 || e == 6 || e == 7 || e == 17) return 0;
    if (e == 4 || s->Glagol != 0 || s->Pomoznik != 0 || s->Deleznik != 0) {
      s->Pricakovanje = e == 4 ? 5 : 6;
    } else {
      const bool clen = s->Osebek == 1 || s->Osebek == 4 || (s->Lastnosti & 0x8) || s->SteviloVstavkov == 1 ||
                        (s->Zastavice == 1 && s->Veznik == 0 && !(s->Lastnosti & 0x40) && s->Opis2[2] != 'r');
      if (s->SteviloDelov != 1 || !clen) return 0;
      s->Pricakovanje = 17;
    }
  } else {
    if (BlokirajocePricakovanje(s->Pricakovanje)) return 0;
    if (s->Pricakovanje == 16) {
      s->Pricakovanje = 0;
      s->Polozaj |= 0x04;
    }
  }

  if (DodajLocilo(s) != 0) return 0;
  char locilo = notacija::LOCILO;
  if (vx) {
    if (!DodajBesedilo(s, "(-LOCx") || !DodajCrko(s, l8)) return 0;
  } else {
    if (l1 == 'k') {
      if (CrkaL(v, 7) == 'v') {
        locilo = notacija::LOCILO_RAZLICICE;
        s->Ocena -= 10000;
      } else if (l8 == 't' && v.Enota != 0 && VrstaBesede(v.Enota - 1) != BESEDA_BESEDA &&
                 DolzinaBesede(v.Enota - 1) > 0 && BesediloBesede(v.Enota - 1)[0] == ',') {
        locilo = notacija::LOCILO_RAZLICICE;
        s->Ocena -= 100000;
      }
    } else if (l1 == 'z' && (ZacneZ(*s, "(-VEZpv") || ZacneZ(*s, "(-VEZpo"))) {
      locilo = notacija::LOCILO_RAZLICICE;
      s->Ocena -= 10000;
    }
    const char glavaLOC[] = {'(', '-', 'L', 'O', 'C', l1, l8, 0};
    if (!DodajBesedilo(s, glavaLOC)) return 0;
  }
  if (!DodajCrko(s, locilo) || !DodajBesediloVozlisca(vozlisce, s, 0) || !DodajCrko(s, notacija::ZAPRI)) return 0;

  if (l1 == 'z' && l8 == 'v' && (s->Zastavice2 & 0x10) && s->CakajociNiz != nullptr &&
      !PrevzemiCakajocoSkupino(s, false))
    return 0;
  if (l1 != 's' && s->Pricakovanje != 16) s->Pricakovanje = 0;

  // A quotation that follows a comma of a verb of saying stays outside the
  // clause: its place is marked by an empty quoted part.
  const bool govor = !(s->Dovoljeno & 0x4) || (sl && ImaMestoGovora(*s));
  if (l1 == 'k' && ((l8 == 'd' && sl) || (l8 == 'v' && kodaJezika == KODA_EN)) && govor &&
      !(s->Lastnosti & 0x20) && ZacneOdstavekGovora(*this, potem)) {
    if (DodajLocilo(s) != 0 || !DodajBesedilo(s, notacija::kGovorZunaj)) return 0;
    s->Lastnosti |= (s->Lastnosti & 0x8) ? 0x20 : 0x8;
  }
  return PremakniAvtomat(&s->StanjeAvtomata, avtomat::VRSTA_VEZ, kodaJezika) ? 1 : 0;
}
