// The closing step before a constituent is stored: an open constituent is
// closed and continued, a lexical leaf gets its XLE wrapper, a complete
// phrase its predicate-object wrappers (one per semantic-id class of its
// first id list when the state asks for that). Every wrapped copy is stored
// and continued as a constituent of its own; the result says whether the
// unwrapped constituent is stored too.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>

#include "engine/parser/analiza1.h"
#include "engine/parser/notacija.h"

namespace {

using namespace tabela_clenov;

// The closing brackets a wrapper needs: the state's open ones and its own.
int32_t DodajZaklepaje(T_STANJE_ANALIZE_S* w, int32_t odprtih, int32_t* prekoracitev) {
  // Writes odprtih + 1 brackets, so a caller with no wrapper of its own passes one less than it
  // needs.
  for (int32_t i = 0; i < odprtih; ++i)
    if (w->DodajZnak(notacija::ZAPRI, prekoracitev) != 0) return -1;
  return w->DodajZnak(notacija::ZAPRI, prekoracitev);
}

// Digits are gathered lowest first and written back to front: 0x1a3 fills b with 3, a, 1 and comes
// out as 1a3. The do-while makes zero come out as 0, and a 32-bit value takes at most 8 of the 12
// places.
int32_t DodajSestnajstisko(T_STANJE_ANALIZE_S* w, uint32_t v, int32_t* prekoracitev) {
  char b[12];
  int32_t n = 0;
  do {
    b[n++] = "0123456789abcdef"[v & 0xF];
    v >>= 4;
  } while (v);
  while (n > 0)
    if (w->DodajZnak(b[--n], prekoracitev) != 0) return -1;
  return 0;
}

// One id of a class wrapper: the id and its class letter.
struct T_ID_RAZREDA {
  uint32_t id;
  char razred;
};

}  // namespace

// The tests run in a fixed order: level, leaf flag, wrapper flag, class flag. A result of 1 has
// the unwrapped constituent stored as well, 0 does not, and -1 reports a leaf wrapper that could
// not be allocated or written.
int32_t PrAnaliza1::ZakljuciClen(int32_t s, int32_t e, T_STANJE_ANALIZE_S* S, int32_t vozlisce, int32_t del,
                                 int32_t drugiDel, int32_t m, int32_t raven) {
  if (S == nullptr) return 1;
  const char* niz = S->ZakljucenNiz();
  const int32_t n = static_cast<int32_t>(S->DolzinaNiza());
  const int32_t odprtih = S->OdprtihOklepajev > 0 ? S->OdprtihOklepajev : 0;
  const uint16_t zastavice = S->ZastaviceBesede;

  // Stores a wrapped copy and continues it.
  auto shraniInNadaljuj = [&](T_STANJE_ANALIZE_S* w) {
    // Callers have already written the closing brackets, so the open count must drop to zero
    // before storing. Vrsta becomes 25 only after DodajClen, so the entry is stored with the
    // copied Vrsta and only the continuation sees 25.
    w->OdprtihOklepajev = 0;
    w->ZastaviceZakljucka = 0;
    DodajClen(s, e, w, vozlisce, del, drugiDel, m, raven);
    w->Vrsta = 25;
    NadaljujClen(s, e, w, m, -1);
  };

  // Wrapped copies made below carry levels such as 200 and 201, so one that came back here would
  // not be wrapped a second time.
  if (S->Stopnja >= 10) return 0;
  if (S->Stopnja >= 1) {
    // An open constituent: closed and continued, stored unwrapped.
    RStanjeS k(zalogaStanj);
    if (!k) return 0;
    k->Kopiraj(S);
    // The helper adds a bracket of its own, hence the minus one: 2 open brackets pass 1 and get 2.
    // The guard matters because passing -1 for none open would still write one.
    if (odprtih > 0 && DodajZaklepaje(k.get(), odprtih - 1, &prekoracitev) != 0) return 0;
    k->OdprtihOklepajev = 0;
    k->ZastaviceZakljucka = 0;
    k->Crke1[12] = 'c';
    k->Vrsta = 25;
    NadaljujClen(s, e, k.get(), m, -1);
    return 0;
  }

  if (S->ZastaviceZakljucka == ZAKLJUCEK_LIST) {
    const char l1 = S->Crke1[13], l2 = S->Crke1[14], l3 = S->Crke1[15];
    const bool malaCrka = l3 >= 'a' && l3 <= 'z';
    // With 'b' in place 12, a second letter 'a' always passes. Otherwise the third letter must not
    // be '-', and if the second is '-' the third must be lowercase: '-' with 'm' passes, '-' with
    // 'M' is stored unwrapped only.
    if (!(S->Crke1[12] == 'b' && (l2 == 'a' || (l3 != '-' && !(l2 == '-' && !malaCrka))))) return 1;
    RStanjeS w(zalogaStanj);
    if (!w) return -1;
    w->Kopiraj(S);
    int32_t* p = &prekoracitev;
    // The text of S is kept here and the wrapper is appended to it. Letters q, -, m give
    // (-XLEa:{a,---,bm,--} and letters s, a, B with the tail xy give (-XLEa:{s,axy,ab,--}.
    bool v = w->DodajNiz("(-XLEa:{", p) == 0 && w->DodajZnak(l1 == 'q' ? 'a' : l1, p) == 0 &&
             w->DodajZnak(',', p) == 0;
    if (v && l2 == '-')
      v = w->DodajNiz("---", p) == 0;
    else if (v)
      v = w->DodajZnak(l2, p) == 0 &&
          w->DodajZnake(S->Rep, std::min<uint64_t>(S->DolzinaRepa, T_STANJE_ANALIZE_S::REP), p) == 0;
    v = v && w->DodajZnak(',', p) == 0;
    if (v && l3 >= 'A' && l3 <= 'Z')
      v = w->DodajZnak('a', p) == 0 && w->DodajZnak(static_cast<char>(l3 - 'A' + 'a'), p) == 0;
    else if (v && l3 == '-')
      v = w->DodajNiz("--", p) == 0;
    else if (v)
      v = w->DodajZnak('b', p) == 0 && w->DodajZnak(l3, p) == 0;
    v = v && w->DodajNiz(",--}", p) == 0;
    if (!v) return -1;
    // Only a second letter 'a' gets here without a third letter. The constituent must then match
    // m, e, any letter, t, with r as the third when l1 is 'a'; otherwise neither form is stored.
    if (l3 == '-') {
      if (!(w->Crke1[0] == 'm' && w->Crke1[1] == 'e' && w->Crke1[3] == 't' && (l1 != 'a' || w->Crke1[2] == 'r')))
        return 0;
      w->Ocena -= KAZEN_LISTA;
    }
    std::unique_ptr<char[]> list(new (std::nothrow) char[ZAPIS_LISTA]);
    if (!list) return -1;
    char* konec = list.get();
    list[0] = 0;
    // Mode 0 writes just the bracketed word indexes, without ids or tag, and adjusts the copy's
    // score. The span runs from the opening node's first word to this node's last. konec must
    // start inside the buffer; the writer moves it past the text, which gives the length below.
    if (ZapisiOznakoBesede(VozlisceRazclenitve(vozlisce), list.get(), ZAPIS_LISTA, &konec, &w->Ocena, 0, -1,
                           VozlisceRazclenitve(S->OdpiralnoVozlisce), 0, nullptr, nullptr) != 0)
      return -1;
    if (w->DodajZnake(list.get(), static_cast<uint64_t>(konec - list.get()), p) != 0 || w->DodajNiz("))", p) != 0)
      return -1;
    w->ZastaviceZakljucka = 0;
    w->Stopnja = 200;
    // The copy takes its letter from the text, three places after the start of the first match, or
    // 'c' when there is no match or the text ends there.
    const char* pdo = std::strstr(w->ZakljucenNiz(), notacija::kat::PDO);
    w->Crke1[12] = pdo && pdo[3] ? pdo[3] : 'c';
    shraniInNadaljuj(w.get());
    return 1;
  }

  if (!(S->ZastaviceZakljucka & ZAKLJUCEK_OVOJ)) return 0;

  if (!(S->ZastaviceZakljucka & ZAKLJUCEK_RAZRED_8)) {
    if ((zastavice & 0x2) && (kodaJezika == KODA_SL || kodaJezika == KODA_DE || (zastavice & 0x400)) &&
        (zastavice & 0x80)) {
      // A predicate-object wrapper of a noun phrase in the instrumental.
      char sklon = S->SteviloClanov ? S->Crke2[2] : S->Crke1[2];
      if (sklon == 0 && VrniParameterJezika(13) == 0) sklon = 't';
      if (sklon == 't' && ((zastavice & 0x700) || std::strstr(niz, "(-STSgb"))) {
        RStanjeS w(zalogaStanj);
        if (!w) return 0;
        w->Kopiraj(S);
        // Only the copy's text is restarted; its letters and score stay. niz points into S, so it
        // can still be appended.
        w->Dolzina = 0;
        if (w->DodajNiz(notacija::kOvojPovedkovegaDolocila, &prekoracitev) != 0 ||
            w->DodajZnake(niz, static_cast<uint64_t>(n), &prekoracitev) != 0 ||
            DodajZaklepaje(w.get(), odprtih, &prekoracitev) != 0)
          return 0;
        w->Stopnja = 201;
        w->Crke1[12] = 'c';
        if (kodaJezika == KODA_SL) w->Ocena += BONUS_PDO_SL;
        shraniInNadaljuj(w.get());
      }
      return 0;
    }
    if ((S->ZastavicaB & 0x2) && S->Crke1[13] != 'q') {
      RStanjeS w(zalogaStanj);
      if (!w) return 0;
      w->Kopiraj(S);
      w->Dolzina = 0;
      // A missing letter would end the string early; it reads as 'c'.
      const char crka = S->Crke1[12] ? S->Crke1[12] : 'c';
      if (w->DodajNiz("(-PDO", &prekoracitev) != 0 || w->DodajZnak(crka, &prekoracitev) != 0 ||
          w->DodajZnak(notacija::LOCILO, &prekoracitev) != 0 ||
          w->DodajZnake(niz, static_cast<uint64_t>(n), &prekoracitev) != 0 ||
          DodajZaklepaje(w.get(), odprtih, &prekoracitev) != 0)
        return 0;
      w->Stopnja = STOPNJA_OVITA_203;
      // The text keeps the capital 'C' just written; only the state's letter is lowered.
      if (w->Crke1[12] == 'C') w->Crke1[12] = 'c';
      shraniInNadaljuj(w.get());
    }
    return 0;
  }

  // One wrapper per semantic-id class of the first id list.
  if (!(zastavice & 0x2)) return 1;
  int32_t od = 0;
  // With a bracket at index 6 and 'C' at index 8 the first id separator is passed over, so the
  // list used is the one after the next separator.
  if (n > 8 && niz[6] == '(' && niz[8] == 'C') {
    const char* p = static_cast<const char*>(std::memchr(niz, notacija::LOCILO_IDJEV, static_cast<size_t>(n)));
    if (p) od = static_cast<int32_t>(p - niz) + 1;
  }
  const char* podpicje =
      static_cast<const char*>(std::memchr(niz + od, notacija::LOCILO_IDJEV, static_cast<size_t>(n - od)));
  // The text is later rebuilt as niz[0, K), the chosen ids, then niz from R. For {1a;2f,30} K is
  // 4, just after the semicolon, and R ends at 9, on the closing brace.
  const int32_t K = podpicje ? static_cast<int32_t>(podpicje - niz) + 1 : n;
  int32_t R = -1;
  T_ID_RAZREDA idji[IDJEV_OVOJA];
  int32_t ohranjenih = 0, prebranih = 0;
  if (n > 1 && niz[1] != notacija::RAZLICICA && podpicje) {
    R = K;
    int32_t i = K;
    for (int32_t k = 0; k < IDJEV_OVOJA; ++k) {
      uint32_t id = 0;
      int32_t j = i, stevk = 0;
      // A ninth digit is read only so that an overlong id can be told from one of 8 digits, the
      // most that 32 bits hold.
      while (j < n && std::isxdigit(static_cast<unsigned char>(niz[j])) && stevk < 9) {
        const char c = niz[j];
        id = id << 4 | static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        ++j;
        ++stevk;
      }
      const bool koncan = j == n || niz[j] == notacija::LOCILO_SOROJENCEV || niz[j] == notacija::ZAPRI_IDJE;
      if (!koncan) break;
      // R moves only past an id that ends properly. After a foreign character, or once IDJEV_OVOJA
      // ids are read, it still marks the end of the last id, and the rest is copied unchanged.
      R = j;
      if (stevk == 0 || stevk > 8 || id == 0) break;
      ++prebranih;
      char razred = '-';
      if (zbirka) zbirka->VrniLastnostiOpisa(static_cast<int32_t>(id), nullptr, nullptr, &razred, nullptr, nullptr,
                                             nullptr);
      // Five classes fold into 'n', including the '-' left when there is no lexicon, so their ids
      // share a wrapper. Ids of class x, y, q or X are dropped.
      if (razred == 'i' || razred == '-' || razred == 'v' || razred == 'g' || razred == 'u') razred = 'n';
      if (razred != 'x' && razred != 'y' && razred != 'q' && razred != 'X') idji[ohranjenih++] = {id, razred};
      if (j == n || niz[j] == notacija::ZAPRI_IDJE) break;
      i = j + 1;
    }
  }
  // When ids were read but all dropped, no wrapper is made. When none could be read, a placeholder
  // with id 0 lets the loop below run once.
  if (ohranjenih == 0) {
    if (prebranih > 0) return 1;
    idji[ohranjenih++] = {0, '-'};
  }
  // Stays 0 when all classes other than 'C' and 'a' agree, else becomes 1, or 3 once 'k' is among
  // the differing ones. Classes n and c give the letter '!', n and k give '?'.
  int32_t mesanica = 0;
  if (!(zastavice & 0x80)) {
    for (int32_t a = 0; a < ohranjenih; ++a)
      for (int32_t b = a + 1; b < ohranjenih; ++b) {
        const char x = idji[a].razred, y = idji[b].razred;
        if (x == 'C' || x == 'a' || y == 'C' || y == 'a' || x == y) continue;
        mesanica = x == 'k' || y == 'k' ? 3 : std::max(mesanica, 1);
      }
  }
  bool porabljen[IDJEV_OVOJA] = {};
  // Each round takes the first unused id and gathers its companions. Without flag 0x80 but with
  // 0x400, classes n, k, C, a, n give three wrappers: '?' with ids 0, 1 and 4, then 'c', then 'a'.
  // With 0x80 nothing mixes and there are four.
  for (int32_t j = 0; j < ohranjenih; ++j) {
    if (porabljen[j]) continue;
    porabljen[j] = true;
    const char r = idji[j].razred;
    int64_t bonus = 0;
    if (r == 'C' && !(zastavice & 0x80)) {
      if (!(zastavice & 0x400)) continue;
      bonus = BONUS_RAZREDA_C_400;
    } else if (r == 'C') {
      if (zastavice & 0x300) bonus += BONUS_RAZREDA_C_80;
      if (zastavice & 0x400) bonus += BONUS_RAZREDA_400;
    } else if (r == 'c' && (zastavice & 0x80)) {
      bonus = BONUS_RAZREDA_400;
    }
    const char znak = r == 'C' ? 'c' : mesanica == 0 || r == 'a' ? r : mesanica == 3 ? '?' : '!';
    RStanjeS w(zalogaStanj);
    if (!w) return 1;
    w->Kopiraj(S);
    w->Dolzina = 0;
    int32_t* p = &prekoracitev;
    bool v = w->DodajNiz("(-PDO", p) == 0 && w->DodajZnak(znak, p) == 0 && w->DodajZnak(notacija::LOCILO, p) == 0 &&
             w->DodajZnake(niz, static_cast<uint64_t>(K), p) == 0 && DodajSestnajstisko(w.get(), idji[j].id, p) == 0;
    // An id of class 'C' is always wrapped alone, even beside another 'C'.
    if (r != 'C') {
      for (int32_t k = j + 1; k < ohranjenih && v; ++k) {
        const char q = idji[k].razred;
        if (porabljen[k] || !(q == r || (mesanica != 0 && r != 'a' && q != 'C' && q != 'a'))) continue;
        porabljen[k] = true;
        v = w->DodajZnak(notacija::LOCILO_SOROJENCEV, p) == 0 && DodajSestnajstisko(w.get(), idji[k].id, p) == 0;
      }
    }
    if (v && R >= 0) v = w->DodajZnake(niz + R, static_cast<uint64_t>(n - R), p) == 0;
    v = v && DodajZaklepaje(w.get(), odprtih, p) == 0;
    // Wrappers stored in earlier rounds remain, and the unwrapped constituent is still stored.
    if (!v) return 1;
    w->Stopnja = STOPNJA_OVITA_202;
    w->Crke1[12] = r == 'C' ? 'c' : znak;
    w->Ocena += bonus;
    shraniInNadaljuj(w.get());
  }
  return 1;
}
