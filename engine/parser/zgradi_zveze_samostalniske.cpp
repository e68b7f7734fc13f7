// The phrase builder's rules inside noun-like phrases: a head after an open
// determiner part, capitalised name parts, agreeing modifiers and members,
// further modifiers, phrases and clause constituents that complete a clause
// constituent, and the apposition.
#include <cstring>

#include "engine/parser/notacija.h"
#include "engine/parser/zgradi_zveze.h"

using namespace zgradi_zveze;

namespace {

// The size leaves out the terminating zero, so this is the wrapper's length in characters as
// PonovnoOdpri needs it. It holds only while the wrapper constant is a character array; sizeof a
// pointer would give the pointer's size.
constexpr int32_t kDolzinaOvoja = sizeof notacija::kOvojSamostalniski - 1;  // 12

// One side marks persons and the other non-persons.
bool NasprotniLjudje(char a, char b) { return (a == 'd' && b == 'n') || (a == 'n' && b == 'd'); }

}  // namespace

// Puts the noun wrapper into the copied state through Vstavi, then appends the member as a sibling
// inside its own kJedro group. A step that fails returns before Shrani, so a half-built copy is
// not stored.
void T_GRADNJA_ZVEZE::GlavaZaDolocilom() {
  const uint8_t z = S->ZastaviceZakljucka;
  if ((z & ZAKLJUCEK_RAZRED_4) || S->Blokada != 0 || !(z & ZAKLJUCEK_OVOJ) || S->Crke1[CRKA_VRSTA] == 's' ||
      ((z & ZAKLJUCEK_VSTAVI_40) && S->TockaVstavljanja != 0) || ImaOznako(CLEN_ZDRUZLJIV))
    return;
  Kopiraj();
  if (!Vstavi(notacija::kOvojSamostalniski) || !DodajZnak(notacija::ZAPRI)) return;
  ++K->OdprtihOklepajev;
  // Two closings follow the member: Zapri ends the brackets the member left open, and the single
  // sign after it ends the kJedro group.
  if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !Dodaj(notacija::kJedro) || !DodajNizClena() ||
      !Zapri(k.OdprtihOklepajev) || !DodajZnak(notacija::ZAPRI))
    return;
  // The merge writes into the copy's letters, so it has to follow Kopiraj. A false result drops
  // the reading although its text is already complete.
  if (!PrAnaliza1::ZdruziLastnosti(K->Crke1, k.Crke1, CRK_UJEMANJA)) return;
  K->ZastaviceBesede |= 0x0004 | 0x0002;
  K->ZastaviceZakljucka |= ZAKLJUCEK_OVOJ;
  K->ZastavicaA = K->ZastavicaB = 0;
  K->Ocena -= 500000;
  K->Lastnosti |= k.Lastnosti;
  Shrani(k.Raven);
}

// Joins a name part by reopening the noun wrapper, and only when both the member and the state's
// first word begin with a capital. A member that is itself a coordination is refused before the
// reopening.
void T_GRADNJA_ZVEZE::DelImena() {
  const uint16_t kw = k.ZastaviceBesede;
  const char* niz = NizClena();
  if (!(kw & 0x0002) || k.Razred != 0 || (kw & 0x1000) || k.Stopnja != 0 ||
      ((kw & 0x0040) && !(kw & 0x0020) && !ImaOznako(CLEN_ZASTAVICA_4)) || ((k.Lastnosti | S->Lastnosti) & 0x02) ||
      Vsebuje(niz, "(-SAZ") || !VelikaZacetnica(k.Zacetek) || !VelikaZacetnica(prvaBeseda))
    return;
  const char* L = Crke();
  if (!JeCrka(L[CRKA_SKLON], "-i", true) || IzlocenClen() || (L[CRKA_OSEBA] != 't' && S->Crke1[CRKA_OSEBA] == 't'))
    return;
  Kopiraj();
  if (ZacneZ(niz, notacija::kPredponaPriredja) || !PonovnoOdpri(kDolzinaOvoja)) return;
  // The member may come with '-' as its case letter; the copy gets a definite 'i' either way.
  CrkeKopije()[CRKA_SKLON] = 'i';
  // The 0x04 mark steers other rules: UjemajociDolocilo refuses it on either side, and Pristavek
  // reads it on the member to relax its number and capital tests.
  K->Lastnosti |= k.Lastnosti | 0x04;
  K->Vrsta = 0;
  Shrani(k.Raven + 1);
}

// Appends a member that agrees with the state. The checks first settle t, which then selects the
// change of the placeholder and the score. A state of kind 26 has looser agreement tests and is
// continued as kind 27, while other states are stored one level above the member.
void T_GRADNJA_ZVEZE::UjemajociDolocilo() {
  const uint16_t kw = k.ZastaviceBesede;
  const bool clan26 = S->Vrsta == 26;
  const char* niz = NizClena();
  // The marks of both sides are pooled, so 0x02 or 0x04 on either one refuses the join. The result
  // gets 0x02 itself, which keeps this rule from applying to it again.
  const uint8_t lastnosti = S->Lastnosti | k.Lastnosti;
  if (!(kw & 0x0002) || (k.Razred != 0 && !(clan26 && S->Oznaka == '*' && k.Oznaka == '*')) || (kw & 0x1000) ||
      k.Stopnja != 0 || (!clan26 && (kw & 0x0040) && !(kw & 0x0020) && !ImaOznako(CLEN_ZASTAVICA_4)) ||
      (lastnosti & 0x02) || Vsebuje(niz, "(-SAZ") || (lastnosti & 0x04) ||
      (clan26 && S->Oznaka == '*' && k.Oznaka != '*'))
    return;

  // Agreement mark t: -1 a modifier of a predicate's subject, 1 agreement
  // in case only, 0 full agreement.
  const char* s = S->Crke1;
  const char* c = k.Crke1;
  const char* m = k.CrkeClana;
  const bool clani = k.SteviloClanov != 0;
  const bool osebek = !clani && c[CRKA_SKLON] == 'i' && c[CRKA_OSEBA] == 't' && !(lastnosti & 0x03) &&
                      !((S->ZastaviceBesede | kw) & 0x0060) && Vsebuje(NizStanja(), "(-OSZn");
  int32_t t = 0;
  // With the state's person 'd' or 'v' the persons' numbers must be equal. Person 'p' below also
  // lets a member's 'e' meet the state's 'm', provided CLEN_ZASTAVICA_200 is set.
  if (osebek && (s[CRKA_OSEBA] == 'd' || s[CRKA_OSEBA] == 'v') && c[CRKA_STEVILO2] == s[CRKA_STEVILO2]) {
    t = -1;
  } else if (osebek && s[CRKA_OSEBA] == 'p') {
    if (c[CRKA_STEVILO2] != s[CRKA_STEVILO2] &&
        !(c[CRKA_STEVILO2] == 'e' && s[CRKA_STEVILO2] == 'm' && ImaOznako(CLEN_ZASTAVICA_200)))
      return;
    if (JeNa(niz, notacija::POLOZAJ_KATEGORIJE, notacija::kat::SFR) && Ljudje(niz) == 'n') return;
    t = -1;
  } else {
    const char s2 = s[CRKA_STEVILO], s3 = s[CRKA_SKLON];
    if (!clani && !clan26) {
      const char c2 = c[CRKA_STEVILO];
      const bool ujemanje = s2 == c2 || (ImaOznako(CLEN_ZASTAVICA_4) && ((c2 == 'e' && (s2 == 'm' || s2 == 'd')) ||
                                                                       (c2 == 'd' && s2 == 'm')));
      // Without CLEN_ZASTAVICA_4, state 'm' with member 'e' gives t = 1, and so does state 'd'
      // with member 'e'. State 'e' with member 'm' is refused, as is state 'd' with member 'm'.
      if (!ujemanje) {
        if (s2 == 'e' || (c2 == 'm' && s2 == 'd')) return;
        t = 1;
      }
      if (s3 != c[CRKA_SKLON]) return;
    } else if (!clani) {
      if (s3 != c[CRKA_SKLON] && c[CRKA_SKLON] != 'i') return;
    } else if (!clan26) {
      // Full agreement needs number and case from the same set of letters, either the inner
      // member's or the constituent's own; one from each does not count.
      const bool ujemanje = (s2 == m[CRKA_STEVILO] && s3 == m[CRKA_SKLON]) ||
                            (s2 == c[CRKA_STEVILO] && s3 == c[CRKA_SKLON]);
      if (!ujemanje) {
        if (s2 == 'e' || (m[CRKA_STEVILO] == 'm' && s2 == 'd')) return;
        t = 1;
      }
    } else if (m[CRKA_SKLON] != s3 && m[CRKA_SKLON] != 'i' && c[CRKA_SKLON] != s3 && c[CRKA_SKLON] != 'i') {
      return;
    }
    if (IzlocenClen() || (Crke()[CRKA_OSEBA] != 't' && s[CRKA_OSEBA] == 't')) return;
  }

  Kopiraj();
  if (!clan26 && NasprotniLjudje(Ljudje(NizStanja()), Ljudje(niz))) K->Ocena -= 10000000;
  if (t == -1) {
    // The predicate's placeholder "(-LOCwv" becomes "(-LOCav".
    char* loc = std::strstr(NizKopije(), "(-LOCwv");
    // Without the placeholder there is nowhere to record the subject, so the reading ends here.
    // Index 5 is the 'w' in "(-LOCwv".
    if (loc == nullptr) return;
    loc[5] = 'a';
  }
  if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !DodajNizClena()) return;
  // The member is not closed here: its open brackets are added to the copy's count, so later parts
  // can still go inside it.
  K->OdprtihOklepajev = static_cast<int16_t>(K->OdprtihOklepajev + k.OdprtihOklepajev);
  K->Lastnosti |= k.Lastnosti | 0x02;
  if (ImaOznako(CLEN_ZASTAVICA_4)) K->Ocena += 550000000;
  if (t == -1) {
    K->Ocena -= 10000;
  } else if (t == 1) {
    // The search runs after the member was appended, so a "(-LOCwd" from either side rejects
    // agreement of this weaker kind.
    if (Vsebuje(NizKopije(), "(-LOCwd") || (lastnosti & 0x01)) return;
    K->Ocena -= 5000000;
  }
  if (clan26) {
    K->Vrsta = 27;
    Nadaljuj();
  } else {
    RazredLOC(niz);
    K->Vrsta = 0;
    Shrani(k.Raven + 1);
  }
}

// Appends a further phrase and yields two outcomes from one copy: the stored constituent, and a
// continuation that may first close the last inner member.
void T_GRADNJA_ZVEZE::NadaljnjeDolocilo() {
  const uint16_t kw = k.ZastaviceBesede;
  if (!(kw & 0x0002) || !JeV(k.Razred, {0, 1, 5, 7}) || S->Blokada != 0 || k.Stopnja != 0 || (kw & 0x1000) ||
      (S->ZastaviceBesede & 0x0001))
    return;
  const char* L = Crke();
  const char* niz = NizClena();
  const char s3 = S->Crke1[CRKA_SKLON], s6 = S->Crke1[CRKA_STEVILO2];
  // A case letter of 0 on either side matches anything. For the persons' number only the state's 0
  // does; a member's 0 against a set letter is refused.
  if ((L[CRKA_SKLON] != 0 && s3 != 0 && L[CRKA_SKLON] != s3) || (s6 != 0 && L[CRKA_STEVILO2] != s6) ||
      (k.SteviloClanov != 0 && IzlocenClen()) ||
      (S->Vrsta == 28 && ZacneZ(niz, "(-SFR:(-DSF:(-JED:(-OSZ")))
    return;
  // A relative pronoun heads a member of its own clause ("prijatelj, s
  // katerim sem se srečal"): it is never the object of a preposition that
  // depends on the phrase before it.
  if (Vsebuje(niz, "(-JED:(-PRZ") && Vsebuje(NizStanja(), ",(-PZV:")) return;
  Kopiraj();
  // The constituent's members join the copy's: each takes the next member
  // number (the mask has bits for the first sixteen).
  constexpr int32_t bitovMaske = 16;
  // Only members whose mask bit is set take a number. With a copy of 2 members and mask 0b01, a
  // constituent of 3 with mask 0b101 sets bits 2 and 3, giving 4 members and mask 0b1101. Past
  // sixteen the count still grows, up to UINT8_MAX, but no bit is set.
  for (int32_t i = 0; i < k.SteviloClanov && i < bitovMaske; ++i) {
    if (!(k.MaskaClanov & (1u << i))) continue;
    if (K->SteviloClanov < bitovMaske) K->MaskaClanov = static_cast<uint16_t>(K->MaskaClanov | (1u << K->SteviloClanov));
    if (K->SteviloClanov < UINT8_MAX) ++K->SteviloClanov;
  }
  if (!DodajZnak(notacija::LOCILO_SOROJENCEV) || !DodajNizClena()) return;
  if ((S->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) && Vsebuje(niz, "(-DSF:(-SFR:")) K->Ocena += 19990000;
  if (!Zapri(k.OdprtihOklepajev)) return;
  RazredClenPrvi();
  K->Lastnosti |= k.Lastnosti & 0x08;
  K->Oznaka = k.Oznaka;
  K->ZastaviceBesede |= kw | 0x0002;
  if (L[CRKA_SKLON] == 'i') K->Ocena += 1000;
  if ((K->ZastaviceBesede & 0x0400) && (kw & 0x0080)) K->Ocena += 1000;
  if (k.Razred == 7) K->Vrsta = 13;
  Shrani(0);

  const char* t = NizKopije();
  if (ZacneZ(t, "(-PZV") || ZacneZ(t, "(+PZV")) return;
  K->Vrsta = k.Razred == 7 ? 13 : 18;
  // With 3 open brackets and 1 member, the copy goes on with 2 and 0. The agreement letters must
  // then come from Crke2, since Crke1 described the member just closed.
  if (K->OdprtihOklepajev > 2 && K->SteviloClanov != 0) {
    // The last member is closed: the copy goes on with the member group's letters.
    if (!DodajZnak(notacija::ZAPRI)) return;
    --K->OdprtihOklepajev;
    --K->SteviloClanov;
    std::memcpy(K->Crke1, K->Crke2, CRK_UJEMANJA);
  }
  Nadaljuj();
}

// Completes the state with a phrase of stage 0, where a case letter of 0 on either side counts as
// a match. The result has stage 24, so as a member it no longer passes the rules that ask for
// stage 0.
void T_GRADNJA_ZVEZE::DopolniloClena() {
  const uint16_t kw = k.ZastaviceBesede;
  const char c3 = k.Crke1[CRKA_SKLON], s3 = S->Crke1[CRKA_SKLON], s6 = S->Crke1[CRKA_STEVILO2];
  if (!(kw & 0x0002) || !JeV(k.Razred, {0, 1, 5, 7}) || S->Blokada != 0 || k.Stopnja != 0 || (kw & 0x1000) ||
      (S->ZastaviceBesede & 0x0001) || !(c3 == s3 || c3 == 0 || s3 == 0) || (s6 != 0 && s6 != k.Crke1[CRKA_STEVILO2]))
    return;
  Kopiraj();
  if (!DodajClen()) return;
  RazredClenPrvi();
  K->Lastnosti |= k.Lastnosti & 0x08;
  K->Oznaka = k.Oznaka;
  K->Stopnja = 24;
  K->Ocena += 2000000;
  if (c3 == 'i') K->Ocena += 1000;
  K->Vrsta = 0;
  Shrani(0);
}

// Takes a member of clause stage without comparing any agreement letters.
void T_GRADNJA_ZVEZE::ClenZaClenom() {
  if (!StavcnaStopnja(k.Stopnja) || !JeV(k.Razred, {0, 1, 5, 7, 8})) return;
  Kopiraj();
  if (!DodajClen()) return;
  RazredClenPrvi();
  K->Lastnosti |= k.Lastnosti & 0x08;
  K->Oznaka = k.Oznaka;
  // Assigned rather than added, so closing flags copied from the state do not survive.
  K->ZastaviceZakljucka = 1;
  K->ZastavicaA = 6;
  K->Stopnja = 24;
  K->Ocena += 2000000;
  K->Vrsta = 0;
  Shrani(0);
}

// Adds an apposition, wrapped in kPristavek when its case is 'i' and bare when it is 'r' or '-'.
// The reading is stored and then continued from the same copy.
void T_GRADNJA_ZVEZE::Pristavek() {
  if (!JeV(k.Razred, {0, 1, 5, 7}) || (k.ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8) || S->Blokada != 0 ||
      a.VrniParameterJezika(17) != 0 || a.VrniParameterJezika(1) == 0)
    return;
  const T_VOZLISCE_ANALIZE* v = VozliscePrveEnote();
  constexpr int32_t crkaVrsteJedra = 15;  // descriptor letter 16: the head's sort
  const char vrsta = v ? v->Opis[crkaVrsteJedra] : 0;
  if (JeCrka(vrsta, "rql") || !JeCrka(S->Crke1[CRKA_IZLOCENA], "-oqz", true)) return;

  // A head that is a personal noun-like word: not after a reading tagged
  // 'd' in its ninth letter; marked P unless its attributes read "ne-p".
  const char* niz = NizClena();
  bool p = false;
  if (ZacneZ(niz, "(-SFR:(-DSF:(-JED:(-OSZ")) {
    if (a.kodaJezika == KODA_DE) return;
    // The first reading may be absent (-1), and its tag may be too short to have a ninth letter;
    // both are checked before the letter is read.
    if (v != nullptr && v->Branja[0] != -1) {
      const TOznakaBesede* b = a.Branje(v->Enota, v->Branja[0]);
      constexpr size_t crkaOznake = 8;
      if (b != nullptr) {
        const char* oznaka = a.Oznaka(*b);
        if (std::strlen(oznaka) > crkaOznake && oznaka[crkaOznake] == 'd') return;
      }
    }
    // The prefix tested above is 23 characters long (three heads of 6 and "(-OSZ" of 5), so
    // position 23 is where the attributes start.
    p = !JeNa(niz, 23, "ne-p");
  }

  const char L3 = Crke()[CRKA_SKLON];
  const bool sip = L3 == 'i';  // an apposition in "(-SIP:"
  if (!sip && L3 != 'r' && L3 != '-') return;
  if (IzlocenClen()) return;
  const bool q = (k.Lastnosti & 0x04) != 0;
  if (sip) {
    if (!q) {
      // When the state has inner members, the singular is required of the group's letters in
      // Crke2, not of the last member's.
      const char stevilo = S->SteviloClanov ? S->Crke2[CRKA_STEVILO] : S->Crke1[CRKA_STEVILO];
      if (stevilo != 'e' || !JeCrka(k.Crke1[CRKA_IZLOCENA], "-o", true)) return;
    }
    if (!(S->Zastavice2 & 0x0100) && (!VelikaZacetnica(k.Zacetek) || (!q && DrugaVelika(k.Zacetek)))) return;
  }

  Kopiraj();
  if (!JeCrka(S->Crke1[CRKA_IZLOCENA], "-o", true)) K->Ocena -= 10000000;
  if (vrsta == 'k') K->Ocena -= 10000000;
  if (p && a.kodaJezika == KODA_SL) K->Ocena -= 10000000;
  // Tested before the member is appended, so only the state's own text can refuse here.
  if (Vsebuje(NizKopije(), "(-SAZ")) return;
  if (a.kodaJezika == KODA_SL) K->Ocena += 50000;
  if (!DodajZnak(notacija::LOCILO_SOROJENCEV)) return;
  if (sip) {
    // In Slovenian an unmarked apposition in 'i' thus nets -50000 (50000 - 100000) before any of
    // the larger deductions.
    if (!q) K->Ocena -= 100000;
    if (!Dodaj(notacija::kPristavek)) return;
  }
  if (!DodajNizClena() || (sip && !DodajZnak(notacija::ZAPRI)) || !Zapri(k.OdprtihOklepajev)) return;
  if (k.Razred == 7) K->Vrsta = 13;
  RazredStanjePrvi();
  K->Lastnosti |= k.Lastnosti;
  Shrani(k.Raven, true);
  K->Vrsta = k.Razred == 7 ? 13 : 11;
  Nadaljuj();
}
