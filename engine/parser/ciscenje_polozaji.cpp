// Reading pruning, position by position: the language's two-word and
// three-word rules, two fixed three-token rules, the reading patterns of the
// shared dictionary, and a woman's first name before a man's surname.
#include "engine/parser/ciscenje.h"

namespace ciscenje {

namespace {

// Kinds of the shared dictionary's actions.
enum : int32_t { DEJANJE_OZNAKA = 1, DEJANJE_GESLO = 2, DEJANJE_VZOREC_OZNAKE = 3 };

// A tag pattern of the shared dictionary: '?' matches any letter and '*'
// ends the pattern with a match. A pattern that ends without '*' matches
// nothing: the lexicon pads every tag text to full length, so such a
// pattern would otherwise name one whole tag, which kind 1 does.
bool UstrezaVzorcuSlovarja(const char* oznakaBesede, const char* vzorec) {
  if (vzorec == nullptr) return false;
  for (int32_t k = 0;; ++k) {
    const char c = vzorec[k];
    if (c == '*') return true;
    if (c == 0) return false;
    if (c != '?' && oznaka::Crka(oznakaBesede, k) != c) return false;
  }
}

}  // namespace

void RCiscenje::PoPolozajih() {
  for (int32_t w = 0; w + 1 < n; ++w) {
    a.RazdvoumiPar(w);
    if (w + 2 < n && (Beseda(w + 2) || jezik == KODA_EN)) a.RazdvoumiTrojico(w);
    PraviDaJe(w);
    VzorciSlovarja(w);
    ZenskoImePredPriimkom(w);
  }
}

void RCiscenje::PraviDaJe(int32_t w) {
  // Both rules are applied (the choice is ours): before ", da" the word
  // "pravi" is the verb (he says), not the adjective; in ", da je" the word
  // "da" is the conjunction, not the verb "dati". The lemmas are Slovenian
  // and only the Slovenian analyser resolves them.
  if (jezik != KODA_SL || w + 2 >= n) return;
  if (Beseda(w) && !Beseda(w + 1) && Beseda(w + 2) && Je(w, "pravi") && Je(w + 1, "!,") && Je(w + 2, "da"))
    a.OdstraniLemo(w, LEMA_PRAVI);
  if (!Beseda(w) && Beseda(w + 1) && Beseda(w + 2) && Je(w, "!,") && Je(w + 1, "da") && Je(w + 2, "je"))
    a.OdstraniLemo(w + 1, LEMA_DATI);
}

void RCiscenje::VzorciSlovarja(int32_t w) {
  const int32_t* vrste = nullptr;
  const int32_t* odmiki = nullptr;
  const int32_t* vrednosti = nullptr;
  const int32_t dejanj = zbirka->NajdiVzorcniVnos(a.besedilo, a.vhod, a.vhodniStavek, w, &vrste, &odmiki, &vrednosti);
  if (dejanj <= 0 || vrste == nullptr || odmiki == nullptr || vrednosti == nullptr) return;
  for (int32_t i = 0; i < dejanj; ++i) {
    // The offset comes from dictionary data: an action outside the sentence
    // is passed over.
    const int64_t cilj = static_cast<int64_t>(w) + odmiki[i];
    if (cilj < 0 || cilj >= n) continue;
    const int32_t p = static_cast<int32_t>(cilj);
    const int32_t vrednost = vrednosti[i];
    // Value 0 names no tag and no entry (an unresolved id); it removes nothing.
    if (vrednost == 0) continue;
    const char* vzorec =
        vrste[i] == DEJANJE_VZOREC_OZNAKE ? zbirka->VrniOznako(static_cast<uint32_t>(vrednost)) : nullptr;
    for (int32_t r = 0, k = Branj(p); r < k; ++r) {
      if (!Zivo(p, r)) continue;
      const TOznakaBesede& b = *B(p, r);
      bool ustreza = false;
      switch (vrste[i]) {
        case DEJANJE_OZNAKA: ustreza = b.idOznake == static_cast<uint32_t>(vrednost); break;
        case DEJANJE_GESLO: ustreza = b.idGesla == vrednost; break;
        case DEJANJE_VZOREC_OZNAKE: ustreza = UstrezaVzorcuSlovarja(T(p, r), vzorec); break;
        default: break;
      }
      if (ustreza) OdstraniBranje(p, r);
    }
  }
}

void RCiscenje::ZenskoImePredPriimkom(int32_t w) {
  // When the next word can only be a masculine surname, and not in the
  // nominative singular, the word is not a woman's first name.
  bool imaZivo = false;
  for (int32_t r = 0, k = Branj(w + 1); r < k; ++r) {
    if (!Zivo(w + 1, r)) continue;
    imaZivo = true;
    if (!Ustreza(T(w + 1, r), "Smm") || Ustreza(T(w + 1, r), "Smmei")) return;
  }
  if (imaZivo) Odstrani(w, "Siz");
}

}  // namespace ciscenje
