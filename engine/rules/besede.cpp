/*
 * Answers the rule families' questions about single words of a text data record: what a word reads
 * as, whether it is quoted, capitalized or joined with "koli", and where it stands in an analysis
 * text. Je and JeTocno share Primerjaj, which checks the entry and the length before it compares
 * bytes, because a word is a slice of the chunk with no NUL of its own. The functions keep no
 * state between calls, and a missing word gives false or "".
 */
#include "engine/rules/besede.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/records/znaki_entitet.h"


namespace besede {

namespace {

char Mala(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool Enako(const char* a, const char* b, int32_t n, bool tocno) {
  for (int32_t k = 0; k < n; ++k)
    if (tocno ? a[k] != b[k] : Mala(a[k]) != Mala(b[k])) return false;
  return true;
}

bool Primerjaj(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t, bool tocno) {
  if (!Obstaja(p, i) || besedilo == nullptr || t == nullptr) return false;
  const int32_t n = p->dolzinaBesede[i];
  // Equal lengths are required first, so "da" does not match the start of "dan" and the byte loop
  // stays inside the word. In the loose mode case is ignored in reference names too, so
  // "&Ccaron;e" matches "&ccaron;e".
  if (static_cast<size_t>(n) != std::strlen(t)) return false;
  return Enako(besedilo + p->zacetekBesede[i], t, n, tocno);
}

}  // namespace

const char* Besedilo(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  return Obstaja(p, i) && besedilo ? besedilo + p->zacetekBesede[i] : "";
}

bool Je(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t) {
  return Primerjaj(besedilo, p, i, t, false);
}

bool JeTocno(const char* besedilo, const PrPodatkiBesedila* p, int32_t i, const char* t) {
  return Primerjaj(besedilo, p, i, t, true);
}

bool Sosednji(const PrPodatkiBesedila* p, int32_t i, int32_t j) {
  return Obstaja(p, i) && Obstaja(p, j) && p->zacetekBesede[i] + p->dolzinaBesede[i] == p->zacetekBesede[j];
}

bool JeNarekovaj(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  for (const char* q : {"&quot;", "\"", "&raquo;", "&laquo;", "&bdquo;", "&ldquo;", "&rdquo;", "&sbquo;", "&lsquo;",
                        "&rsaquo;", "&lsaquo;"})
    if (JeTocno(besedilo, p, i, q)) return true;
  return false;
}

bool NavedenaBeseda(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  return i > 0 && Sosednji(p, i - 1, i) && Sosednji(p, i, i + 1) && JeNarekovaj(besedilo, p, i - 1) &&
         JeNarekovaj(besedilo, p, i + 1);
}

bool JeNapis(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  if (!Obstaja(p, i) || besedilo == nullptr) return false;
  // Capitals count at any position, while a capital initial counts only after a word, since at
  // index 0 or after a separator it may just open a sentence.
  if (SameVelike(besedilo, p, i)) return true;
  if (i == 0 || JeLocilo(p, i - 1)) return false;
  return JeVelikaCrka(Besedilo(besedilo, p, i)) != 0;
}

bool SameVelike(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  if (!Obstaja(p, i) || besedilo == nullptr) return false;
  return PrestejVseVelike(Besedilo(besedilo, p, i), Dolzina(p, i)) >= 2;
}

bool JeZKoli(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  const int32_t d = Dolzina(p, i);
  // The joined form needs at least one byte before the ending, so "koli" alone fails here. The
  // separate form is looked for in the next word, and a separator before it does not qualify.
  if (d > 4 && std::strncmp(Besedilo(besedilo, p, i) + d - 4, "koli", 4) == 0) return true;
  return !JeLocilo(p, i) && Je(besedilo, p, i + 1, "koli");
}

bool ZahtevaS(const char* w) {
  static const char kCrke[] = "cfhkpqstCFHKPQST";
  if (w == nullptr) return false;
  // The test of w[0] is needed because strchr also finds the terminating 0, which would make an
  // empty word match.
  if (w[0] && std::strchr(kCrke, w[0])) return true;
  for (const char* e : {"&ccaron;", "&Ccaron;", "&scaron;", "&Scaron;"})
    if (std::strncmp(w, e, std::strlen(e)) == 0) return true;
  return false;
}

const char* IndeksBesede(const char* od, const char* konec, int32_t w) {
  if (od == nullptr || w < 0) return nullptr;
  char iskano[2][16];
  // The closing "]" or "," ends the number, so word 1 is not found in "[12]".
  std::snprintf(iskano[0], sizeof iskano[0], "[%d]", w);
  std::snprintf(iskano[1], sizeof iskano[1], "[%d,", w);
  for (const char* niz : iskano) {
    const char* z = std::strstr(od, niz);
    if (z != nullptr && z < konec) return z;
  }
  return nullptr;
}

const char* VozlisceZaBesedo(const char* analiza, int32_t w) {
  if (analiza == nullptr) return nullptr;
  const char* amp = std::strchr(analiza, '&');
  const char* konec = amp ? amp : analiza + std::strlen(analiza);
  const char* z = IndeksBesede(analiza, konec, w);
  const char* v = z ? std::strchr(z, '(') : nullptr;
  return v && v < konec ? v : nullptr;
}

bool ImaObliko(const char* oblika) { return oblika && oblika[0] && std::strcmp(oblika, "*") != 0; }

void KopirajOznako(char* cilj, const char* oznaka) {
  // A tag shorter than 19 letters keeps the dashes behind it, and a longer one is cut at 19.
  std::memset(cilj, '-', 19);
  cilj[19] = 0;
  for (int32_t k = 0; k < 19 && oznaka[k]; ++k) cilj[k] = oznaka[k];
}

bool DaSestavljenegaVeznika(const char* besedilo, const PrPodatkiBesedila* p, int32_t i) {
  if (!Je(besedilo, p, i, "da")) return false;
  for (const char* t : {"&ccaron;e&scaron;", "namesto", "kot", "ne", "samo", "le", "tako"})
    if (Je(besedilo, p, i - 1, t)) return true;
  return false;
}

}  // namespace besede
